// The game flow on the headless host: a turn's steps, nobody left to ask, the game's end with its
// statistics and the snapshot that a save during the game-over remark holds, and the preset deal
// kept a permutation of the deck.
#include "GoFishTestSupport.h"

#include "games/gofish/GoFishGame.h"
#include "games/gofish/GoFishHeadless.h"

#include <set>

namespace {

// Seats are numbered in the order of play, so the seat after dealer d is (d + 1) % 4: when EAST,
// 3, deals, SOUTH, 0, has the first turn.
constexpr int SOUTH = 0, WEST = 1, NORTH = 2, EAST = 3;

class GoFishFlow : public GoFishTable {
protected:
    GoFishFlow() : game(host)
    {
        // The game takes the host in its constructor, so the host can be told of the game only
        // once both exist.
        host.SetFlow(&game);
        goFishGame = &game;
        game.Init();
    }
    // The global pointer is cleared in the destructor's body, which runs before the member game is
    // destroyed, so it does not outlive its target.
    ~GoFishFlow() override { goFishGame = nullptr; }

    // Loads the settings block afresh at each call, so a check sees what the game has stored by
    // then and not an earlier copy.
    GoFishGameSettings Block() { return GoFishGameSettings::Load(context.Settings()); }

    // The order of these two members matters: game is built from host, so host must be constructed
    // first and destroyed last.
    GoFishHeadlessHost host;
    GoFishGame game;
};

TEST_F(GoFishFlow, ANewGameDealsAndTheOpeningRoundNeverAsks)
{
    game.StartNewGame();
    EXPECT_EQ(state.GetTurnNumber(), 1);
    EXPECT_EQ(state.GetDealer(), EAST);
    EXPECT_FALSE(state.IsHandOver());  // untouched while the hands are still empty
    host.Run(1);
    EXPECT_EQ(state.GetCardsInHands(), GOFISH_DEAL_SIZE);
    EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_DEALT);
    // The opening round lays down books only; the first question waits for South on turn 5.
    host.Run(1000);
    // Turns 1 to 4 are one for each seat. South leads because East deals, so turn 5 is South's
    // again and the first one that may ask.
    EXPECT_EQ(state.GetTurnNumber(), 5);
    EXPECT_EQ(state.GetCurrentPlayer(), SOUTH);
    EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_ASKING_FOR_CARDS);
    EXPECT_EQ(host.fishStarts, 1);
    // Nothing is pending while the table waits for South, so the 1000 steps are an upper bound and
    // not a count the flow has to use up.
    EXPECT_FALSE(host.pending);
}

TEST_F(GoFishFlow, TheHumansQuestionStartsOnlyWhenPlayerAndCardAreBothChosen)
{
    for (bool cardFirst : {false, true}) {
        // The whole position is set again in each pass, because the first pass has already moved
        // the 7S to South.
        SetTurn(SOUTH, 9, GOFISH_GS_ASKING_FOR_CARDS, GOFISH_GS_CHECKING_FOR_BOOKS);
        SetHand(SOUTH, "3C 7D");
        SetHand(WEST, "7S 9H");
        SetHand(NORTH, "4D");
        SetHand(EAST, "5D");
        // The second argument is the slot of the next draw: the two cards named fill 30 and 31,
        // the last of the 32 stock slots.
        SetStock("2C 2D", 30);
        if (cardFirst)
            game.ChooseCard(1);
        else
            game.ChoosePlayer(WEST);
        // South still has two cards after one choice, whichever came first. A question would
        // already have brought in the 7S.
        EXPECT_EQ(state.GetPlayerHandSize(SOUTH), 2) << cardFirst;
        if (cardFirst)
            game.ChoosePlayer(WEST);
        else
            game.ChooseCard(1);
        // Card index 1 is the 7D, so South asks for sevens: the 7S comes over and the 9H stays
        // with West.
        EXPECT_EQ(Hand(SOUTH), "3C 7D 7S") << cardFirst;
        EXPECT_EQ(Hand(WEST), "9H") << cardFirst;
        EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_CHECKING_FOR_BOOKS);
    }
}

TEST_F(GoFishFlow, ASeatWithNobodyToAskFishesAndTheTableGoesOn)
{
    // South and West stand for the two kinds of seat: the human, who has to click, and a computer
    // seat, which goes on by itself.
    for (int seat : {SOUTH, WEST}) {
        SetTurn(seat, 12, GOFISH_GS_ASKING_FOR_CARDS, GOFISH_GS_CHECKING_FOR_BOOKS);
        for (int other = 0; other < GOFISH_NUM_PLAYERS; ++other)
            SetHand(other, other == seat ? "9C 9D" : "-");
        SetStock("4H 9S", 30);
        // The position was written straight into the state, so the flow is resumed by hand before
        // it is stepped.
        host.Resume(0);
        host.Run(1);
        EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_GO_FISH) << seat;
        // With all the other hands empty the asking stage leads straight to fishing, and the
        // chosen player stays -1 because no question was put.
        EXPECT_EQ(state.GetChosenPlayer(), -1);
        host.Run(1);
        if (seat == SOUTH) {
            // South clicks a fish.
            EXPECT_FALSE(host.pending);
            game.CatchFish(2);
        }
        host.Run(1);
        // The catch is the 4H, the next card of the stock, for both seats. The 2 passed to
        // CatchFish does not change which card South gets.
        EXPECT_EQ(Hand(seat), "4H 9C 9D") << seat;
        // An unasked fish is never lucky: the turn passes.
        host.Run(2);
        EXPECT_NE(state.GetCurrentPlayer(), seat);
        EXPECT_TRUE(goFishAsserts.empty());
    }
}

TEST_F(GoFishFlow, TheGameEndCountsOnceAndASaveDuringTheRemarkRestoresAtTheEnd)
{
    // Each row shares out all thirteen books. South wins when no seat has more, and the
    // celebration also needs that no seat has as many.
    struct Case {
        int books[4];
        bool won;
        bool celebration;
    };
    const Case cases[] = {
        {{5, 3, 3, 2}, true, true},    // South alone
        {{4, 4, 3, 2}, true, false},   // a shared lead counts as won, no celebration
        {{3, 5, 3, 2}, false, false},
    };
    // The settings live on from pass to pass, so the expected counts are running totals: after the
    // three rows 3 games are played and 2 won.
    int played = 0, won = 0;
    for (const Case& c : cases) {
        SetTurn(EAST, 40, GOFISH_GS_CHECKING_FOR_BOOKS, GOFISH_GS_CHECKING_FOR_BOOKS);
        for (int seat = 0; seat < GOFISH_NUM_PLAYERS; ++seat) {
            SetHand(seat, "-");
            state.SetBooks(seat, c.books[seat]);
        }
        SetStock("2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC AC 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD AD 2H 3H 4H 5H 6H 7H",
                 0);
        // The position one past the last slot means the stock is drawn out. With empty hands and
        // thirteen books down, the next step has to end the game.
        state.SetStockPosition(GOFISH_STOCK_SIZE);
        // The host's count runs on over the passes, so the check below compares the difference
        // with this starting value.
        const int celebrations = host.celebrations;
        host.Resume(0);
        host.Run(1);
        ++played;
        won += c.won;
        EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_GAME_OVER);
        // The game is already counted when the game-over stage begins, before its remark is done.
        // This is why a save taken now must not lead to a second count.
        EXPECT_EQ(Block().gamesPlayed, played);
        EXPECT_EQ(Block().gamesWon, won);
        // The snapshot a save now takes is the game at its end: restored, it is not counted again.
        u8 saved[GOFISH_RECORD_SIZE];
        game.SaveRecord(saved);
        GoFishSaveBlock record;
        const char* error = nullptr;
        ASSERT_TRUE(ReadGoFishRecord(saved, sizeof saved, &record, &error)) << error;
        EXPECT_EQ(record.stage, GOFISH_GS_GAME_OVER);
        // The restored game goes on from the game-over stage to the standings. The counts stay as
        // they were, and the celebration comes once over both runs together, not once for each.
        game.RestoreRecord(record);
        host.Run(3);
        EXPECT_EQ(Block().gamesPlayed, played);
        EXPECT_EQ(host.celebrations - celebrations, c.celebration ? 1 : 0);
        EXPECT_TRUE(host.standingsOpen);
        EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_STANDINGS);
        // Closing the standings deals the next game.
        host.CloseStandings();
        host.Run(1);
        EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_DEALING);
        EXPECT_EQ(state.GetTurnNumber(), 1);
        // Cleared by hand, so that the next pass shows the standings opening again and not a value
        // left over from this one.
        host.standingsOpen = false;
    }
}

TEST_F(GoFishFlow, TheHumanAskedForARankHeLacksAnswersWithHisBottle)
{
    // The hands leave North one possible question: South is the sole other seat with cards, and
    // the 7D is North's sole card. South's 3C does not answer it.
    SetTurn(NORTH, 9, GOFISH_GS_ASKING_FOR_CARDS, GOFISH_GS_CHECKING_FOR_BOOKS);
    SetHand(SOUTH, "3C");
    SetHand(WEST, "-");
    SetHand(NORTH, "7D");
    SetHand(EAST, "-");
    SetStock("2C 2D", 30);
    host.Resume(0);
    host.Run(1);
    EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_WAITING_FOR_GO_FISH);
    EXPECT_EQ(host.flashingBottle, SOUTH);
    // Further steps change nothing until AnswerGoFish is called. That call stops the flashing, and
    // two steps later North has drawn the 2C.
    host.Run(5);
    EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_WAITING_FOR_GO_FISH);  // the table waits
    game.AnswerGoFish();
    EXPECT_EQ(host.flashingBottle, -1);
    host.Run(2);
    EXPECT_EQ(Hand(NORTH), "2C 7D");
}

std::string Summary(const GoFishSaveBlock& r) { return GoFishDealSummary(r); }

// A dealt record: the deck in order, 2C 2D 2H 2S 3C ... five to each seat, then the stock.
GoFishSaveBlock DealtRecord()
{
    GoFishSaveBlock r{};
    int place = 0;
    for (int rank = TWO; rank <= ACEHIGH; ++rank)
        for (int suit = CLUBS; suit <= SPADES; ++suit, ++place) {
            const CardCode card = MakeCard(rank, suit);
            // The first 20 places go to the hands, five in a row to each seat. Place 7, the 3S,
            // goes to seat 7 / 5 = 1, slot 7 % 5 = 2; place 20, the 7C, is stock slot 0.
            if (place < GOFISH_DEAL_SIZE)
                r.seats[place / GOFISH_HAND_SIZE].hand[place % GOFISH_HAND_SIZE] = card;
            else
                r.stock[place - GOFISH_DEAL_SIZE] = card;
        }
    r.dealer = 2;
    r.currentPlayer = 3;
    return r;
}

bool IsPermutation(const GoFishSaveBlock& r)
{
    // The set drops doubles, so 52 entries from 52 slots mean that no card is lost or repeated.
    // EMPTY_CARD is checked apart, since 51 cards and one empty slot would also make 52.
    std::set<CardCode> cards;
    for (const GoFishSeatRecord& s : r.seats)
        for (int i = 0; i < GOFISH_HAND_SIZE; ++i)
            cards.insert(s.hand[i]);
    for (CardCode c : r.stock)
        cards.insert(c);
    return cards.size() == 52 && !cards.count(EMPTY_CARD);
}

TEST(GoFishPresetDeal, KeysAreTakenSwappedOrIgnored)
{
    struct Case {
        const char* name;
        // Index 0 is South's hand, 1 West's and 4 the draw pile. An empty string leaves its key
        // out.
        std::string texts[5];
        int dealer;
        // Key k counts 1 << k: South's hand 1, West's 2, the draw pile 16, the dealer 32. A
        // dropped key leaves its bit clear.
        int taken;               // bit by key, the dealer bit 5
        const char* southHand;   // after the preset
        const char* westHand;
        const char* stockFront;  // the first stock slots
        int resultDealer;
    };
    // A named card trades places with the one in its target slot. For the draw pile "2C 3D", the
    // 2C goes to stock slot 0 and the 7C from there to South's slot 0; then the 3D and the 7D
    // trade in the same way with West's slot 0.
    const Case cases[] = {
        {"nothing given", {}, -1, 0, "2C 2D 2H 2S 3C", "3D 3H 3S 4C 4D", "7C 7D", 2},
        {"a full hand swaps with the cards' old places", {"AS KS QS JS 10S"}, -1, 1, "AS KS QS JS 10S",
         "3D 3H 3S 4C 4D", "7C 7D", 2},
        {"a short list replaces the front slots", {"", "AH"}, -1, 2, "2C 2D 2H 2S 3C", "AH 3H 3S 4C 4D", "7C 7D",
         2},
        {"a word that does not parse drops the key", {"AS XX"}, -1, 0, "2C 2D 2H 2S 3C", "3D 3H 3S 4C 4D",
         "7C 7D", 2},
        {"a rank outside the deck drops the key", {"1S"}, -1, 0, "2C 2D 2H 2S 3C", "3D 3H 3S 4C 4D", "7C 7D", 2},
        {"a card another key names drops the later key", {"AS", "AS 2C"}, -1, 1, "AS 2D 2H 2S 3C",
         "3D 3H 3S 4C 4D", "7C 7D", 2},
        {"a card named twice in one key drops it", {"AS AS"}, -1, 0, "2C 2D 2H 2S 3C", "3D 3H 3S 4C 4D", "7C 7D",
         2},
        {"the draw pile", {"", "", "", "", "2C 3D"}, -1, 16, "7C 2D 2H 2S 3C", "7D 3H 3S 4C 4D", "2C 3D", 2},
        {"a dealer in range", {}, 0, 32, "2C 2D 2H 2S 3C", "3D 3H 3S 4C 4D", "7C 7D", 0},
        {"a dealer out of range", {}, 4, 0, "2C 2D 2H 2S 3C", "3D 3H 3S 4C 4D", "7C 7D", 2},
        {"only five cards of a hand are read", {"AS KS QS JS 10S 9S"}, -1, 1, "AS KS QS JS 10S",
         "3D 3H 3S 4C 4D", "7C 7D", 2},
    };
    for (const Case& c : cases) {
        GoFishSaveBlock r = DealtRecord();
        EXPECT_EQ(ApplyGoFishPreset(r, c.texts, c.dealer), c.taken) << c.name;
        EXPECT_TRUE(IsPermutation(r)) << c.name;
        EXPECT_EQ(Text(r.seats[SOUTH].hand, GOFISH_HAND_SIZE), c.southHand) << c.name;
        EXPECT_EQ(Text(r.seats[WEST].hand, GOFISH_HAND_SIZE), c.westHand) << c.name;
        EXPECT_EQ(Text(r.stock, 2), c.stockFront) << c.name;
        EXPECT_EQ(r.dealer, c.resultDealer) << c.name;
        // The first player has no key of his own but follows the dealer: dealer 0 makes it seat 1,
        // and the untouched dealer 2 leaves it at 3.
        EXPECT_EQ(r.currentPlayer, (c.resultDealer + 1) % 4) << c.name;
    }
}

TEST(GoFishPresetDeal, TheSummaryListsTheHandsTheDrawPileAndTheDealer)
{
    const std::string summary = Summary(DealtRecord());
    EXPECT_EQ(summary.substr(0, summary.find("GoFishDrawPile")),
              "SUMMARY: HANDS:\n"
              "GoFishSouthHand=2C 2D 2H 2S 3C \n"
              "GoFishWestHand=3D 3H 3S 4C 4D \n"
              "GoFishNorthHand=4H 4S 5C 5D 5H \n"
              "GoFishEastHand=5S 6C 6D 6H 6S \n");
    EXPECT_NE(summary.find("GoFishDrawPile=7C 7D 7H 7S 8C "), std::string::npos);
    // Each card is followed by a blank, the last one too, so this text also shows that AS ends the
    // draw pile right before the dealer's line.
    EXPECT_NE(summary.find(" AS \nGoFishDealer=2\n"), std::string::npos);
}

} // namespace
