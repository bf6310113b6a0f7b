// The game flow on the headless table: the phases of a hand by contract, the redeals, the
// computer's pauses, the end of a hand entered again, the debug preset deal and the replay.
#include "TarotTestSupport.h"

#include "card/LogicalDeck.h"
#include "card/TableText.h"

#include <algorithm>
#include <sstream>

namespace {

// Drives whole hands through the game flow on a table without a screen and checks the phases met,
// the table's log and the record left behind. A test usually starts a game, scripts the bids,
// resumes the table and lets RunToStandings step it to the end. The bids are scripted after
// NewGame because they depend on the dealer. Replays are judged by comparing the whole record with
// a copy taken earlier, and tests end by checking that no engine assertion was counted.
class TarotFlowTest : public TarotTable {
protected:
    // Steps the flow, pressing continue where it waits for one, until the standings open or the
    // flow waits on something else; the phases met, each once in a row.
    std::vector<int> RunToStandings(int maxSteps = 5000)
    {
        // The phase is noted before each step and repeats in a row are dropped, so a phase that
        // lasts many steps appears once, while one entered again later appears again.
        std::vector<int> phases;
        // The limit on steps ends the loop if the flow never reaches the standings.
        for (int i = 0; i < maxSteps && !table.standingsOpen; ++i) {
            if (phases.empty() || phases.back() != R().phase)
                phases.push_back(R().phase);
            if (table.Step())
                continue;
            // A step that returns false means the flow is waiting. Only the three phases that show
            // cards are passed by pressing continue; a wait in another phase ends the run.
            const int phase = R().phase;
            if (phase != TAROT_PHASE_CHIEN_SHOWN && phase != TAROT_PHASE_TRUMPS_SHOWN && phase != TAROT_PHASE_POIGNEE_SHOWN)
                break;
            game.PressContinue();
        }
        // The last step may have changed the phase after it was noted at the top of the loop, so
        // the final phase is added here.
        if (phases.back() != R().phase)
            phases.push_back(R().phase);
        return phases;
    }
    // Matches whole entries, so counting "resume 18" would not pick up "resume 180". Logged
    // compares only the start of an entry.
    int Count(const std::string& entry) const { return static_cast<int>(std::count(table.log.begin(), table.log.end(), entry)); }
    bool Logged(const std::string& prefix) const
    {
        return std::any_of(table.log.begin(), table.log.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
    }
    // The seat bidding first in this hand bids `bid`, the others pass.
    void FirstBidderTakes(int bid)
    {
        decisions.bids.assign(4, TAROT_PASS);
        // The bids are indexed by seat and the first bidder sits next to the dealer, so the record
        // must already hold this hand's dealer.
        decisions.bids[TarotState::GetNextSeat(R().dealer)] = bid;
    }
    // The preset keys of a deal in which seat 2 holds the petit as its only trump.
    void PresetPetitSec()
    {
        LogicalDeck deck;
        deck.Create(DECK_TAROT);
        // The 78 cards split into 56 plain ones and 22 others, the 21 trumps and the Excuse.
        std::vector<CardCode> plain, others;
        while (!deck.IsEmpty()) {
            const CardCode c = deck.DealCard();
            (GetSuit(c) <= SPADES ? plain : others).push_back(c);
        }
        // The petit is taken out here because seat 2 gets it by hand below; left in, it would be
        // dealt twice.
        others.erase(std::find(others.begin(), others.end(), TAROT_PETIT));
        std::vector<CardCode> hands[4];
        hands[2].push_back(TAROT_PETIT);
        // The petit and 17 plain cards make a full hand of 18 with no other trump and no Excuse.
        hands[2].insert(hands[2].end(), plain.begin(), plain.begin() + 17);
        // 39 plain cards and 21 others remain, 60 in all: 54 fill the other three hands and the
        // last 6 become the chien.
        std::vector<CardCode> rest(plain.begin() + 17, plain.end());
        rest.insert(rest.end(), others.begin(), others.end());
        // The keys stand in seat order, so index 2 is North, the name the petit sec message must
        // show.
        const char* keys[4] = {"TarotSouthHand", "TarotWestHand", "TarotNorthHand", "TarotEastHand"};
        size_t at = 0;
        for (int seat = 0; seat < 4; ++seat) {
            while (seat != 2 && hands[seat].size() < 18)
                hands[seat].push_back(rest[at++]);
            std::string text;
            for (CardCode c : hands[seat])
                text += GetTarotCardText(c) + " ";
            table.presetKeys[keys[seat]] = text;
        }
        std::string chien;
        while (at < rest.size())
            chien += GetTarotCardText(rest[at++]) + " ";
        table.presetKeys["TarotChien"] = chien;
    }
};

TEST_F(TarotFlowTest, APriseShowsTakesAndExchangesTheChienAndEveryComputerDecisionPauses)
{
    context.playSpeed = 3;
    const int pause = context.GetPlayDelay(2);
    // The pause has to be positive, so that the entries counted below differ from a resume without
    // delay.
    ASSERT_GT(pause, 0);
    state.NewGame();
    FirstBidderTakes(TAROT_PRISE);
    table.Resume(0);
    const std::vector<int> phases = RunToStandings();
    // Five opening phases, the play and the end of the hand make seven. The assertion also guards
    // the range of five taken on the next line.
    ASSERT_GE(phases.size(), 7u);
    EXPECT_EQ(std::vector<int>(phases.begin(), phases.begin() + 5), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(phases.back(), TAROT_PHASE_END_OF_HAND);
    EXPECT_NE(std::find(phases.begin(), phases.end(), TAROT_PHASE_PLAY), phases.end());
    EXPECT_EQ(Count("chien in"), 1);
    EXPECT_EQ(Count("chien out"), 1);
    EXPECT_EQ(Count("standings"), 1);
    // Four bids, the discard, each declaration asked and 72 cards: each after the thinking pause.
    EXPECT_EQ(Count("resume " + std::to_string(pause)), 4 + 1 + decisions.declarationsAsked + 72);
    EXPECT_EQ(R().trickNumber, TAROT_HAND_OVER);
    EXPECT_EQ(tarotAssertsSeen, 0);
}

TEST_F(TarotFlowTest, AGardeSansGoesFromTheBiddingToTheDeclarations)
{
    state.NewGame();
    FirstBidderTakes(TAROT_GARDE_SANS);
    table.Resume(0);
    const std::vector<int> phases = RunToStandings();
    EXPECT_EQ(std::vector<int>(phases.begin(), phases.begin() + 2), (std::vector<int>{1, 2}));
    // The phases that show, take and exchange the chien must not appear at all, at whatever point
    // of the hand.
    for (int skipped : {3, 4, 5, 6})
        EXPECT_EQ(std::find(phases.begin(), phases.end(), skipped), phases.end()) << skipped;
    EXPECT_EQ(phases.back(), TAROT_PHASE_END_OF_HAND);
    EXPECT_EQ(Count("chien in"), 0);
    // The chien counted for the taker at the scoring.
    for (u16 c : R().chien)
        EXPECT_EQ(state.GetCardWinner(c), R().taker);
    EXPECT_EQ(tarotAssertsSeen, 0);
}

TEST_F(TarotFlowTest, FourPassesShowTheChienAndTheNextDealerDealsTheSameHand)
{
    state.NewGame();
    const int dealer = R().dealer;
    table.Resume(0);
    // No bids are scripted here and all four seats pass. The loop stops at the first wait of 180,
    // before the new deal begins, so the checks see the record between the two deals.
    for (int i = 0; i < 100 && Count("resume 180") == 0; ++i)
        ASSERT_TRUE(table.Step());
    // The deal moves on to the next dealer but the hand number stays 1, since a passed hand is not
    // counted as played. Trick number 0 marks a hand not yet dealt.
    EXPECT_EQ(R().handNumber, 1);
    EXPECT_EQ(R().dealer, TarotState::GetNextSeat(dealer));
    EXPECT_EQ(R().trickNumber, 0);
    EXPECT_EQ(R().phase, TAROT_PHASE_DEAL);
    EXPECT_EQ(table.lastWait, 180);
    EXPECT_EQ(tarotAssertsSeen, 0);
}

TEST_F(TarotFlowTest, APetitSecIsAnnouncedAndRedealtWithTheSameHandNumber)
{
    PresetPetitSec();
    state.NewGame();
    const int dealer = R().dealer;
    table.Resume(0);
    // The loop stops as soon as a message is logged, so the record is read before the hand is
    // dealt again.
    for (int i = 0; i < 10 && !Logged("message "); ++i)
        ASSERT_TRUE(table.Step());
    // The expected entry is built from the same text numbers the game uses, so the test does not
    // depend on the wording.
    const std::string expected =
        std::string("message ") + FormatTableText(GetText(3117016), {"North"}) + " | " + GetText(3117017);
    EXPECT_NE(std::find(table.log.begin(), table.log.end(), expected), table.log.end());
    EXPECT_EQ(R().handNumber, 1);
    EXPECT_EQ(R().dealer, TarotState::GetNextSeat(dealer));
    EXPECT_EQ(R().trickNumber, 0);
    EXPECT_EQ(tarotAssertsSeen, 0);
}

TEST_F(TarotFlowTest, TheEndOfAHandIsRecordedOnceWhateverReentersIt)
{
    // With one hand to a game, the end of the first hand is also the end of the game, which is
    // when the counters and the celebration come in.
    TarotSettings::SetNumberOfHands(1);
    state.NewGame();
    // Seat 0 takes a garde contre and wins: whatever happens, seat 0 leads after one hand only
    // when it made the contract; make the scores decide by setting them after the scoring.
    FirstBidderTakes(TAROT_GARDE);
    table.Resume(0);
    // Stops as soon as the hand is scored, so that the score set below is already in place when
    // the game's end is handled.
    for (int i = 0; i < 5000 && R().handScored == TAROT_HAND_NOT_SCORED; ++i) {
        if (!table.Step())
            game.PressContinue();
    }
    ASSERT_EQ(R().handScored, TAROT_HAND_SCORED);
    R().players[0].score = 500;  // seat 0 leads: the celebration follows the game's end
    RunToStandings();
    ASSERT_TRUE(table.standingsOpen);
    EXPECT_EQ(Count("celebration"), 1);
    EXPECT_EQ(TarotSettings::GetGamesPlayed(), 1);
    EXPECT_EQ(TarotSettings::GetGamesWon(), 1);
    const int saves = context.saves;
    EXPECT_EQ(saves, 2);
    // A restore, a seat change or the celebration's end enter the end of the hand again.
    for (int again = 0; again < 3; ++again)
        game.DoNextAction();
    EXPECT_EQ(context.saves, saves);
    EXPECT_EQ(Count("celebration"), 1);
    EXPECT_EQ(TarotSettings::GetGamesPlayed(), 1);
    EXPECT_EQ(R().gameEndHandled, 1);
    EXPECT_EQ(tarotAssertsSeen, 0);
}

TEST_F(TarotFlowTest, PastedSummaryLinesReproduceTheDealAndABadPresetIsIgnored)
{
    state.NewGame();
    R().trickNumber = 1;
    table.RunDealScript();
    // A copy of the record, because the next hand overwrites the one R() refers to.
    const TarotRecord dealt = R();
    std::istringstream lines(GetTarotDealSummary(dealt));
    std::string line;
    while (std::getline(lines, line)) {
        // Each line is split at its first equals sign into key and value; lines without one are
        // not preset keys and are skipped.
        const size_t eq = line.find('=');
        if (eq != std::string::npos)
            table.presetKeys[line.substr(0, eq)] = line.substr(eq + 1);
    }
    // The new hand brings its own deck and dealer, so a match with the copy can only come from the
    // preset keys.
    state.NewHand();
    R().trickNumber = 1;
    table.RunDealScript();
    // Comparing the raw arrays checks the order of the cards and the empty slots as well as which
    // cards are held.
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(std::memcmp(R().players[seat].hand, dealt.players[seat].hand, sizeof dealt.players[seat].hand), 0);
    EXPECT_EQ(std::memcmp(R().chien, dealt.chien, sizeof dealt.chien), 0);
    EXPECT_EQ(R().dealer, dealt.dealer);
    EXPECT_EQ(R().leader, dealt.leader);

    // A card twice, or a dealer that is no seat: the shuffled deal and the dealer stand.
    std::string south = table.presetKeys["TarotSouthHand"];
    const std::string first = south.substr(0, south.find(' '));
    // West's first card is replaced by South's first. West keeps the right number of cards, so the
    // duplicate is what makes the preset bad.
    table.presetKeys["TarotWestHand"] = first + " " + table.presetKeys["TarotWestHand"].substr(
                                                          table.presetKeys["TarotWestHand"].find(' ') + 1);
    // Seats run from 0 to 3, so 7 is out of range, and x is not a number at all.
    table.presetKeys["TarotDealer"] = "7";
    table.presetKeys["TarotLeader"] = "x";
    state.NewHand();
    // Read before the deal runs, so the checks at the end can tell whether the bad keys changed
    // either seat.
    const int dealer = R().dealer, leader = R().leader;
    R().trickNumber = 1;
    table.RunDealScript();
    CardCode expected[4][TAROT_MAX_HAND] = {};
    for (int i = 0; i < TAROT_DECK_SIZE; ++i) {
        // The target is a seat for values below 4; other positions belong to the chien and are
        // left out of the expected hands.
        const int target = GetTarotDealTarget(dealer, i);
        if (target < 4)
            AddCardToArray(expected[target], TAROT_MAX_HAND, R().deck[i]);
    }
    for (int seat = 0; seat < 4; ++seat) {
        // The dealt hands are sorted, so the expected ones need the same suit order before their
        // bytes can be compared.
        SortCardsBySuitOrder(expected[seat], TAROT_MAX_HAND, 5);
        EXPECT_EQ(std::memcmp(R().players[seat].hand, expected[seat], sizeof expected[seat]), 0) << seat;
    }
    EXPECT_EQ(R().dealer, dealer);
    EXPECT_EQ(R().leader, leader);
    EXPECT_EQ(tarotAssertsSeen, 0);
}

TEST_F(TarotFlowTest, AReplayStandsBeforeTheTrickAndEndsWhereTheGameWas)
{
    TarotSettings::SetAllowMisere(true);
    state.NewGame();
    FirstBidderTakes(TAROT_GARDE);
    // A declared poignee gives the replay a level it has to bring back; the loop below compares it
    // for each seat.
    decisions.poigneeLevel = 3;
    table.Resume(0);
    RunToStandings();
    ASSERT_TRUE(table.standingsOpen);
    const TarotRecord game = R();

    // The first, second, a middle and the last trick cover an empty pile, a single trick, many
    // tricks and hands of one card.
    for (int n : {1, 2, 9, 18}) {
        state.ReplayToTrick(n, false);
        EXPECT_EQ(R().trickNumber, n);
        EXPECT_EQ(R().taker, game.taker);
        int won = 0;
        for (int seat = 0; seat < 4; ++seat) {
            // Before trick n a seat has played n - 1 of its 18 cards, so it holds 19 - n: ten
            // before trick 9.
            EXPECT_EQ(state.CountHand(seat), 19 - n) << n;
            // The pile ends at its first empty slot. A card found there must also be in the same
            // seat's pile at the end of the real game.
            for (int i = 0; i < TAROT_DECK_SIZE && R().players[seat].won[i] != EMPTY_CARD; ++i, ++won)
                EXPECT_TRUE(ContainsCard(game.players[seat].won, TAROT_DECK_SIZE, R().players[seat].won[i]));
            EXPECT_EQ(R().players[seat].poigneeLevel, game.players[seat].poigneeLevel);
        }
        // Four cards for each finished trick, 32 before trick 9. The taker's discard is not part
        // of this count.
        EXPECT_EQ(won, 4 * (n - 1)) << n;
        EXPECT_EQ(R().leader, game.tricks[n - 1].leader);
        state.EndReplay();
        EXPECT_EQ(std::memcmp(&R(), &game, sizeof game), 0) << n;
    }

    // With the second argument true the replay starts at the bidding: no taker, no bids, and 18
    // cards in each hand because the chien has not been taken.
    state.ReplayToTrick(1, true);
    EXPECT_EQ(R().trickNumber, 1);
    EXPECT_EQ(R().taker, -1);
    EXPECT_EQ(state.GetNextBidder(), TarotState::GetNextSeat(R().dealer));
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(R().players[seat].bid, TAROT_NO_BID);
        EXPECT_EQ(state.CountHand(seat), TAROT_HAND_SIZE);
    }
    state.EndReplay();
    EXPECT_EQ(std::memcmp(&R(), &game, sizeof game), 0);
    EXPECT_EQ(tarotAssertsSeen, 0);
}

TEST_F(TarotFlowTest, AHumanTakerMovesCardsInAndOutOfTheDiscardAndIsToldWhatIsRefused)
{
    context.seats[0] = HeadlessSeat::Human;
    StartHand(1);
    R().players[0].bid = TAROT_GARDE;
    state.SetTaker(0);
    R().phase = TAROT_PHASE_DISCARD;
    // These are 24 cards, the 18 dealt and the 6 of the chien. Eighteen of them are small plain
    // cards, so the discard needs no trump and 2T is refused.
    SetHand(0, "2C 3C 4C 5C 6C 7C RC 2T 3T 1T 21T 1E 2H 3H 4H 5H 6H 7H 8H 9H 10H 2S 3S 4S");
    game.TransferChienCard(TarotCard("RC"), true);
    game.TransferChienCard(TarotCard("2T"), true);
    EXPECT_EQ(table.refusals, (std::vector<int>{TAROT_REFUSE_OUDLER_OR_KING, TAROT_REFUSE_TRUMP_DISCARD}));
    EXPECT_TRUE(table.sounds.empty());
    for (const char* card : {"4C", "2C", "3C", "5C", "6C"})
        game.TransferChienCard(TarotCard(card), true);
    // Five cards are out and six are needed, so the exchange cannot be finished yet.
    game.FinishChienExchange();
    EXPECT_EQ(table.refusals.back(), TAROT_REFUSE_DISCARD_INCOMPLETE);
    // A card taken back, another put in: the hand stays sorted.
    game.TransferChienCard(TarotCard("4C"), true);
    // Moving a card that is already in the discard brings it back: 24 - 5 + 1 = 20 cards in hand.
    EXPECT_EQ(state.CountHand(0), 20);
    for (int i = 0; i + 1 < state.CountHand(0); ++i)
        EXPECT_FALSE(IsGreaterBySuitOrder(R().players[0].hand[i], R().players[0].hand[i + 1], 5));
    game.TransferChienCard(TarotCard("7C"), true);
    game.TransferChienCard(TarotCard("4C"), true);
    game.FinishChienExchange();
    EXPECT_EQ(R().phase, TAROT_PHASE_DECLARATIONS);
    // Five cards out, one back and two more out make eight moves. The refused cards made no sound.
    EXPECT_EQ(table.sounds.size(), 8u);

    // Its poignee: too few cards shown is refused, enough is recorded when accepted.
    SetHand(0, "2T 3T 4T 5T 6T 7T 8T 9T 10T 11T 2H 3H 4H 5H 6H 7H 8H 9H");
    // The phase, the showing seat and the level are set directly, so the poignee is tested without
    // going through the declarations.
    R().phase = TAROT_PHASE_POIGNEE_SHOWN;
    R().poigneeShownSeat = 0;
    R().poigneeShownLevel = 1;
    game.TransferPoigneeCard(TarotCard("2H"));
    EXPECT_EQ(table.refusals.back(), TAROT_REFUSE_POIGNEE_TRUMPS_ONLY);
    for (const char* card : {"2T", "3T", "4T", "5T", "6T", "7T", "8T", "9T", "10T"})
        game.TransferPoigneeCard(TarotCard(card));
    // Nine trumps are shown and level 1 needs ten, so the view stays open until 11T is added.
    game.FinishPoigneeView();
    EXPECT_EQ(table.refusals.back(), TAROT_REFUSE_POIGNEE_SHORT);
    EXPECT_EQ(R().phase, TAROT_PHASE_POIGNEE_SHOWN);
    game.TransferPoigneeCard(TarotCard("11T"));
    game.FinishPoigneeView();
    EXPECT_EQ(R().phase, TAROT_PHASE_DECLARATIONS);
    EXPECT_EQ(R().players[0].poigneeLevel, 1);
    // The shown trumps return to the hand, which is back to 18 cards for the play.
    EXPECT_EQ(state.CountHand(0), 18);
    EXPECT_EQ(R().poigneeShownSeat, -1);
    EXPECT_EQ(tarotAssertsSeen, 0);
}

TEST_F(TarotFlowTest, AReplayedHandRecordsNothingAndReturnsToTheRealGame)
{
    state.NewGame();
    FirstBidderTakes(TAROT_GARDE);
    table.Resume(0);
    RunToStandings();
    ASSERT_TRUE(table.standingsOpen);
    const TarotRecord real = R();
    const int saves = context.saves;

    // Played again from trick 5: scored, not recorded; the standings' OK brings the game back.
    state.ReplayToTrick(5, false);
    table.SetReplaying(true);
    // The real game's standings are still open. Without clearing the flag RunToStandings would
    // return before its first step.
    table.standingsOpen = false;
    table.Resume(0);
    RunToStandings();
    ASSERT_TRUE(table.standingsOpen);
    EXPECT_EQ(R().trickNumber, TAROT_HAND_OVER);
    EXPECT_EQ(context.saves, saves);
    table.standingsOpen = false;
    // Closing the standings of a replay ends it and opens those of the real game, whose record
    // must come back byte for byte.
    game.CloseStandings();
    EXPECT_FALSE(table.IsReplaying());
    EXPECT_TRUE(table.standingsOpen);
    EXPECT_EQ(std::memcmp(&R(), &real, sizeof real), 0);

    // Replayed from the bidding, where everyone now passes: back to the real game at once.
    state.ReplayToTrick(1, true);
    table.SetReplaying(true);
    table.standingsOpen = false;
    // Outside a replay four passes lead to a new deal; here they end the replay and bring the real
    // game back.
    decisions.bids.assign(4, TAROT_PASS);
    table.Resume(0);
    RunToStandings();
    EXPECT_TRUE(table.standingsOpen);
    EXPECT_FALSE(table.IsReplaying());
    EXPECT_EQ(std::memcmp(&R(), &real, sizeof real), 0);
    EXPECT_EQ(tarotAssertsSeen, 0);
}

} // namespace
