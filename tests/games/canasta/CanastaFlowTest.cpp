// The game flow at the headless table with four computer seats: red threes laid and replaced
// before the up card, an up card that freezes the pile, the stock running out, the question and
// answer between computer partners as boxes with speech off, and the celebration only for
// partnership 0.
#include "CanastaTestSupport.h"
#include "games/canasta/CanastaAI.h"
#include "games/canasta/CanastaGame.h"
#include "games/canasta/CanastaHeadless.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "support/TempFolder.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// A host that deals a given deck (in the deal's order) and notes each move as a line.
class FlowHost : public CanastaHeadlessHost {
public:
    using CanastaHeadlessHost::CanastaHeadlessHost;

    // Keeps every box as "caption|text", so a test can compare both parts in one string. A yes/no
    // box is answered from the answer field and does not reach the base class, while other boxes
    // are recorded and then handled there.
    int DoMessageBox(const char* text, const char* caption, u32 flags) override
    {
        boxes.push_back(std::string(caption) + "|" + text);
        if (flags == MB_YESNO)
            return answer;
        return CanastaHeadlessHost::DoMessageBox(text, caption, flags);
    }

    void PlaySound(int sound) override { sounds.push_back(sound); }
    void Trace(const char* line) override { traces.push_back(line); }

    // In the deal's order: entries 0 to 43 are the hands and 44 to 107 the stock, so a deck set
    // here needs 108 cards. Left empty, the base class deals.
    std::vector<CardCode> deck;
    int answer = IDYES;
    std::vector<int> sounds;
    std::vector<std::string> traces;
    std::vector<std::string> log;
    std::vector<std::string> boxes;

protected:
    void DealHands() override
    {
        if (deck.empty()) {
            CanastaHeadlessHost::DealHands();
            return;
        }
        CanastaRecord& r = m_state.Current();
        // Eleven rounds of one card a seat, beginning with the seat after the dealer. With dealer
        // 3, pass 2 and i = 3 give seat (3 + 3) % 4 = 2 the card at 2 x 4 + 3 - 1 = 10. Another
        // dealer shifts which seat gets a place, so the rule pass x 4 + seat used by Deck holds
        // for dealer 3 only.
        for (int pass = 0; pass < 11; ++pass)
            for (int i = 1; i <= CANASTA_SEATS; ++i)
                AddCardToArray(r.seats[(r.dealer + i) % CANASTA_SEATS].hand, CANASTA_CARDS,
                               deck[static_cast<size_t>(pass * CANASTA_SEATS + i - 1)]);
        // The 44 cards dealt leave 108 - 44 = 64. The flow draws from entry 0 upward, so deck[44]
        // is the first card drawn.
        for (int k = 0; k < 64; ++k)
            r.stock[k] = deck[static_cast<size_t>(44 + k)];
        for (CanastaSeatRecord& seat : r.seats)
            SortHand(seat.hand, CANASTA_CARDS);
    }
    void Drew(int seat, CardCode card, bool replacement) override
    {
        Note(std::string(replacement ? "replace " : "draw ") + std::to_string(seat) + " " + Text(card));
    }
    void TurnedUp(CardCode card) override { Note("upcard " + Text(card)); }
    void WillMeld(int seat, CardCode card, int slot) override
    {
        Note("meld " + std::to_string(seat) + " " + Text(card) + " " + std::to_string(slot));
    }

private:
    static std::string Text(CardCode card)
    {
        char text[CARD_TEXT_SIZE];
        GetCardText(text, GetRank(card), GetSuit(card), false);
        return text;
    }
    void Note(const std::string& line) { log.push_back(line); }
};

class CanastaFlowTest : public CanastaQuietTest {
public:
    void SetUp() override
    {
        CanastaQuietTest::SetUp();
        context.seats[0] = HeadlessSeat::Computer;
        host.SetFlow(&game);
        // Dealer 3: seat s gets the deck's cards pass x 4 + s.
        R().dealer = 3;
        R().currentSeat = 0;
    }
    // The unshuffled deck with the given cards moved to the given places of the deal's order
    // (hands: pass x 4 + seat; stock entry k: 44 + k).
    void Deck(const std::vector<std::pair<int, const char*>>& placed)
    {
        LogicalDeck logical;
        logical.Create(DECK_CANASTA);
        std::vector<CardCode> deck;
        while (!logical.IsEmpty())
            deck.push_back(logical.DealCard());
        // Places already filled are passed over, because the deck holds each card twice: with {1,
        // "3D"} and then {44, "3D"}, the second search must skip place 1 and find the other copy,
        // or it would move the first one away.
        std::set<size_t> fixed;
        for (const auto& [index, text] : placed) {
            const CardCode card = Card(text);
            for (size_t j = 0; j < deck.size(); ++j)
                if (deck[j] == card && !fixed.count(j)) {
                    std::swap(deck[j], deck[static_cast<size_t>(index)]);
                    break;
                }
            fixed.insert(static_cast<size_t>(index));
        }
        host.deck = deck;
    }
    // Starts the flow unless it is already due, then steps it until the condition holds, the
    // standings open or it waits (at most 2,000 steps).
    template <typename Until>
    void Run(Until until)
    {
        // A step may still be due from an earlier Run that stopped on its condition; the flow then
        // carries on from there.
        if (!host.pending)
            game.NextAction();
        // The condition is tested before each step, so a Run stops right after the step that made
        // it true and leaves later steps undone. Step answers false when the flow waits, which is
        // how a Run whose condition is never true stops at the human's turn. Standings left open
        // stop it before its first step.
        for (int step = 0; step < 2000 && !until() && !host.standingsOpen; ++step)
            if (!host.Step())
                break;
    }
    void Settings()
    {
        InitCanastaSettings(context.Settings());
        ResetCanastaStatistics(context.Settings());
    }
    // Seat 1 can go out beside computer seat 3 (two cards, a canasta of tens made); every
    // other seat holds eight cards that meld nothing.
    void SeatOneCanGoOut()
    {
        R().upCardSettled = 1;
        R().currentSeat = 1;
        R().hasInitialMeld[1] = 1;
        R().seats[1].hasDrawn = 1;
        Meld(1, TEN, "10C 10C 10D 10D 10H 10H 10S");
        Pile("5C");
        Stock("4D 4H 4S 6C");
        // The 10S fits the tens already down and the 9D is left to discard, which empties the
        // hand; the canasta above makes that allowed.
        Hand(1, "10S 9D");
        for (int seat : {0, 2, 3})
            Hand(seat, "4C 5D 6H 7S 8C 9C JH QS");
    }

    // Members are built in the order they are declared. The game is given ai and host, so both
    // must stand above it, and the host can learn of the game only afterwards, through SetFlow.
    CanastaAI ai{*state};
    FlowHost host{*state};
    CanastaGame game{*state, ai, host};
};

TEST_F(CanastaFlowTest, RedThreesAreLaidAndReplacedBeforeTheUpCard)
{
    // Seats 1 and 2 are each dealt a red three, and the first stock card is another, so seat 1 has
    // to replace twice: 3D, then 9C. Seat 2 gets 9D and KS turns up. The last 3H is put at the end
    // of the stock, where it cannot fall into a hand and add lines to the log.
    Deck({{1, "3D"}, {2, "3H"}, {44, "3D"}, {45, "9C"}, {46, "9D"}, {47, "KS"}, {107, "3H"}});
    Run([&] { return R().upCardSettled != 0; });
    const std::vector<std::string> expected = {"meld 1 3D 3", "replace 1 3D", "meld 1 3D 3", "replace 1 9C",
                                               "meld 2 3H 3", "replace 2 9D", "upcard KS"};
    EXPECT_EQ(host.log, expected);
    EXPECT_EQ(state->CountSlot(1, CANASTA_RED_THREE_SLOT), 2);
    EXPECT_EQ(state->GetStockCount(), 60);
}

TEST_F(CanastaFlowTest, AWildUpCardIsCoveredAndFreezesThePile)
{
    Deck({{44, "2C"}, {45, "JoD"}, {46, "8H"}, {104, "3D"}, {105, "3D"}, {106, "3H"}, {107, "3H"}});
    Run([&] { return R().upCardSettled != 0; });
    const std::vector<std::string> expected = {"upcard 2C", "upcard JoD", "upcard 8H"};
    EXPECT_EQ(host.log, expected);
    const std::vector<std::string> traces = {"DISCARD: : 2C\n", "DISCARD: : JoD\n", "DISCARD: : 8H\n"};
    EXPECT_EQ(host.traces, traces);
    EXPECT_EQ(state->GetDiscardCount(), 3);
    EXPECT_TRUE(state->IsPileFrozen());
}

TEST_F(CanastaFlowTest, ARedThreeToReplaceAtAnEmptyStockEndsTheHand)
{
    R().upCardSettled = 1;
    Pile("5C");
    // With no stock, seat 1's 3D can still be laid down, but no card can replace it.
    Stock("");
    Hand(0, "4C 5D 6H");
    Hand(1, "3D 9S KH");
    Hand(2, "4D 5H 6S");
    Hand(3, "4H 5S 6C");
    Run([&] { return host.standingsOpen; });
    EXPECT_TRUE(host.standingsOpen);
    EXPECT_EQ(R().handEndedByStock, 1);
    EXPECT_EQ(R().seats[1].mustReplaceRedThree, 0);
    EXPECT_EQ(state->CountSlot(1, CANASTA_RED_THREE_SLOT), 1);
    EXPECT_EQ(R().handScored, 1);
}

TEST_F(CanastaFlowTest, WithSpeechOffTheQuestionAndAnswerAreBoxes)
{
    TempFolder folder;
    folder.Write("strings.txt", "ASK 3115002 May I go out?\nASKING 3115037 A question\nANSWER 3115038 The answer\n"
                                "YES 3115039 Yes, go out.\nNO 3115040 No, not yet.\n");
    ASSERT_TRUE(LoadStringsFromFile(folder.File("strings.txt").c_str()));
    // Each round rebuilds the position, because the one before ended with seat 1's hand empty, and
    // clears the host's lists so that only its own boxes and speech are checked.
    for (bool speech : {false, true}) {
        state->Init();
        SeatOneCanGoOut();
        host.speechOn = speech;
        host.boxes.clear();
        host.spoken.clear();
        Run([&] { return state->CountHand(1) == 0; });
        ASSERT_EQ(state->CountHand(1), 0) << "seat 1 went out after its partner's yes";
        EXPECT_EQ(R().seats[1].partnerAnswer, 1);
        if (speech) {
            EXPECT_TRUE(host.boxes.empty());
        } else {
            ASSERT_EQ(host.boxes.size(), 2u);
            EXPECT_EQ(host.boxes[0], "A question|West: May I go out?");
            EXPECT_EQ(host.boxes[1], "The answer|East: Yes, go out.");
        }
        // The question and the yes are talk events the computer characters voice.
        std::set<int> situations;
        for (const SpeechRequest& request : host.spoken)
            situations.insert(request.situation);
        EXPECT_TRUE(situations.count(2133)) << "speech " << speech;
        EXPECT_TRUE(situations.count(2135)) << "speech " << speech;
    }
    FreeStrings();
}

TEST_F(CanastaFlowTest, TheCelebrationPlaysOnlyWhenPartnershipZeroWins)
{
    for (int winner : {0, 1}) {
        state->Init();
        Settings();
        R().upCardSettled = 1;
        // The value of winner is used as a partnership and as a seat, since seat 0 plays for
        // partnership 0 and seat 1 for partnership 1. The turn stands with the next seat, as it
        // would after the winner went out.
        R().currentSeat = static_cast<i8>(GetNextSeat(winner));
        R().hasInitialMeld[winner] = 1;
        R().score[winner] = 4900;
        Meld(winner, KING, "KC KC KD KD KH KH KS");
        Pile("5C");
        Stock("4D 4H");
        for (int seat = 0; seat < CANASTA_SEATS; ++seat)
            Hand(seat, seat == winner ? "" : "4C 5D");
        host.celebrations = 0;
        Run([&] { return host.standingsOpen; });
        ASSERT_TRUE(host.standingsOpen) << "winner " << winner;
        EXPECT_TRUE(state->IsGameOver());
        EXPECT_EQ(host.celebrations, winner == 0 ? 1 : 0);
        EXPECT_EQ(ReadCanastaStatistic(context.Settings(), CANASTA_OFFSET_PLAYED), 1);
        EXPECT_EQ(ReadCanastaStatistic(context.Settings(), CANASTA_OFFSET_WON), winner == 0 ? 1 : 0);
        // Run makes no step while the standings are open, so the next round needs them closed.
        host.CloseStandings();
    }
}

}  // namespace

TEST_F(CanastaFlowTest, TheHumanTakesThePileMeldsByHandThenDiscardsAndThePlayGoesOn)
{
    context.seats[0] = HeadlessSeat::Human;
    R().upCardSettled = 1;
    R().hasInitialMeld[0] = 1;
    Meld(0, NINE, "9C 9D 9H");
    Stock("4D 4H 4S 6C");
    Pile("7C 8D KS");
    Hand(0, "KH KD 5C 6D");
    for (int seat : {1, 2, 3})
        Hand(seat, "4C 5D 6H 7S 8C 9C JH QS");
    const CardCode top = state->GetDiscardTop();
    ASSERT_EQ(GetRank(top), KING);
    const int pile = state->GetDiscardCount();

    // Taking the pile goes in stages: at first the KS alone goes to the kings, and 7C and 8D stay
    // until the meld is valid.
    game.TakeDiscardPile(0);
    Run([&] { return false; });
    EXPECT_EQ(state->CountSlot(0, KING), 1) << "the top card lies on its meld";
    EXPECT_EQ(state->GetDiscardCount(), pile - 1);
    EXPECT_EQ(state->CountHand(0), 4) << "the rest of the pile waits for the matching cards";

    game.PlayCardToMeldNow(0, Card("KH"), KING);
    Run([&] { return false; });
    EXPECT_EQ(state->GetDiscardCount(), pile - 1) << "one natural is not yet a meld";
    game.PlayCardToMeldNow(0, Card("KD"), KING);
    Run([&] { return state->GetDiscardCount() == 0; });
    EXPECT_EQ(state->CountSlot(0, KING), 3);
    EXPECT_EQ(state->GetDiscardCount(), 0) << "a valid meld picks up the rest of the pile";
    // 5C and 6D are left of the four cards, and the two from the pile make it 2 + 3 - 1 = 4.
    EXPECT_EQ(state->CountHand(0), 2 + pile - 1);
    EXPECT_EQ(state->GetCurrentPlayer(), 0);

    game.DiscardNow(0, Card("5C"));
    EXPECT_EQ(state->GetDiscardTop(), Card("5C"));
    EXPECT_NE(state->GetCurrentPlayer(), 0) << "the turn passes on";
    EXPECT_EQ(host.sounds, (std::vector<int>{4020, 4020, 4020}));
    const std::vector<std::string> traces = {"PLAY DISCARD: SOUTH: KS\n", "PLAY: SOUTH: KH\n", "PLAY: SOUTH: KD\n",
                                             "DISCARD: SOUTH: 5C\n"};
    EXPECT_EQ(host.traces, traces);
}

TEST_F(CanastaFlowTest, ASaveAfterTheHumansDrawRestoresTheTurnAsItWasAfterTheDraw)
{
    context.seats[0] = HeadlessSeat::Human;
    game.NewGame();
    Run([&] { return false; });
    ASSERT_EQ(state->GetCurrentPlayer(), 0) << "the flow waits for the human's draw";
    ASSERT_EQ(R().seats[0].hasDrawn, 0);
    game.DrawCard(0);
    Run([&] { return false; });
    ASSERT_EQ(R().seats[0].hasDrawn, 1);
    const CardCode* hand = R().seats[0].hand;
    // The deal is not fixed here, so a card has to be looked for: a rank from four to ace is
    // neither wild nor a three, and its rank is also its meld slot.
    int natural = -1;
    for (int i = 0; i < state->CountHand(0) && natural < 0; ++i)
        if (GetRank(hand[i]) >= FOUR && GetRank(hand[i]) <= ACEHIGH)
            natural = i;
    ASSERT_GE(natural, 0);
    const CardCode card = hand[natural];
    const int slot = GetRank(card);
    const int inHand = state->CountHand(0);
    // Puts the live record one move ahead of the turn snapshot, so the block shows which of the
    // two it was made from.
    game.PlayCardToMeldNow(0, card, slot);
    Run([&] { return false; });
    ASSERT_EQ(state->CountHand(0), inHand - 1);

    std::vector<u8> block(CANASTA_SAVE_BLOCK_SIZE), snapshot(CANASTA_SAVE_BLOCK_SIZE);
    state->WriteSaveBlock(block.data());
    WriteCanastaRecord(state->TurnSnapshot(), snapshot.data());
    EXPECT_EQ(block, snapshot) << "the save copy is the turn snapshot while the human is in mid-turn";

    CanastaState restored;
    ASSERT_TRUE(restored.RestoreSaveBlock(block.data(), block.size()));
    std::vector<u8> current(CANASTA_SAVE_BLOCK_SIZE);
    WriteCanastaRecord(restored.Current(), current.data());
    EXPECT_EQ(current, snapshot);
    EXPECT_EQ(restored.CountHand(0), inHand) << "the meld made after the draw is undone";
    EXPECT_EQ(restored.Seat(0).hasDrawn, 1);
}

TEST_F(CanastaFlowTest, ADamagedSavedBlockIsRefusedAndTheTableStaysAsItWas)
{
    game.NewGame();
    Run([&] { return R().upCardSettled != 0; });
    std::vector<u8> good(CANASTA_SAVE_BLOCK_SIZE);
    WriteCanastaRecord(R(), good.data());
    // Two-byte values stand low byte first in the block, so 0x0102 written at place 10 becomes 02
    // at 10 and 01 at 11.
    auto put16 = [](std::vector<u8>& b, size_t at, u16 v) {
        b[at] = static_cast<u8>(v);
        b[at + 1] = static_cast<u8>(v >> 8);
    };
    const size_t seat0 = CANASTA_OFFSET_SEATS;
    // Each entry spoils one thing in a sound block: its length, a card or a small field. The byte
    // 0xFD is -3 when read as signed. The offset of the flag passes five lists of two-byte cards,
    // and the partner answer is found by counting back from the end of the seat record.
    const std::vector<std::pair<const char*, std::function<void(std::vector<u8>&)>>> damage = {
        {"one byte short", [](std::vector<u8>& b) { b.pop_back(); }},
        {"one byte long", [](std::vector<u8>& b) { b.push_back(0); }},
        {"empty", [](std::vector<u8>& b) { b.clear(); }},
        {"a bad card code in the stock", [&](std::vector<u8>& b) { put16(b, CANASTA_OFFSET_STOCK, 0x7777); }},
        {"a card once too often", [&](std::vector<u8>& b) {
             // Seat 0's first card is written again at hand entry 11, byte 22, just behind its
             // eleven cards. The code itself is valid, so it takes a count of the copies to find
             // the damage.
             put16(b, seat0 + 2 * 11, static_cast<u16>(b[seat0] | b[seat0 + 1] << 8));
         }},
        {"a card missing from the stock", [&](std::vector<u8>& b) { put16(b, CANASTA_OFFSET_STOCK, 0); }},
        {"a current seat of 9", [&](std::vector<u8>& b) { b[CANASTA_OFFSET_FLAGS + 2] = 9; }},
        {"a dealer of -3", [&](std::vector<u8>& b) { b[CANASTA_OFFSET_FLAGS + 3] = 0xFD; }},
        {"a flag of 7", [&](std::vector<u8>& b) { b[seat0 + 5 * 2 * CANASTA_CARDS] = 7; }},
        {"a partner answer of 5", [&](std::vector<u8>& b) { b[seat0 + CANASTA_SEAT_RECORD_SIZE - 4] = 5; }},
    };
    for (const auto& [name, harm] : damage) {
        std::vector<u8> block = good;
        harm(block);
        // The whole record is compared, so a block that was copied in part before being refused
        // would show up.
        std::vector<u8> before(CANASTA_SAVE_BLOCK_SIZE), after(CANASTA_SAVE_BLOCK_SIZE);
        WriteCanastaRecord(R(), before.data());
        EXPECT_FALSE(state->RestoreSaveBlock(block.data(), block.size())) << name;
        WriteCanastaRecord(R(), after.data());
        EXPECT_EQ(after, before) << name;
    }
    EXPECT_TRUE(state->RestoreSaveBlock(good.data(), good.size()));
}

TEST_F(CanastaFlowTest, NorthsQuestionToTheHumanIsOneYesNoBoxAndTheAnswerBindsNorth)
{
    TempFolder folder;
    folder.Write("strings.txt", "ASKS 3115001 %s asks: May I go out?\nASK 3115002 May I go out?\n");
    ASSERT_TRUE(LoadStringsFromFile(folder.File("strings.txt").c_str()));
    context.seats[0] = HeadlessSeat::Human;
    for (int answer : {IDYES, IDNO}) {
        state->Init();
        R().upCardSettled = 1;
        R().currentSeat = 2;
        R().seats[2].hasDrawn = 1;
        Hand(2, "4C 5D");
        host.answer = answer;
        host.boxes.clear();
        game.AskPartner(2, true);
        // The flow stops at state 2 with the answer still -1, because the partner of seat 2 is
        // seat 0, which is human here.
        Run([&] { return R().askPartnerState == 2; });
        ASSERT_EQ(R().askPartnerState, 2);
        ASSERT_EQ(R().seats[2].partnerAnswer, -1) << "the flow waits for the human's answer";
        game.AskHumanPartnerIfDue();
        // The first call has settled the question and set the state back to 0, so the second one
        // finds nothing due and opens no box.
        game.AskHumanPartnerIfDue();
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0], "May I go out?|North asks: May I go out?");
        EXPECT_EQ(R().seats[2].partnerAnswer, answer == IDYES ? 1 : 0);
        EXPECT_EQ(R().askPartnerState, 0);
    }
}
