// Hands of five-card draw played out on the headless table: the deal's antes and order, the
// human's questions and answers, folds, the talk tests, a tie's talker, the openers rule with
// nobody opening, and the side levels when all but one are all in.
#include "games/poker/PokerGameSupport.h"
#include "games/poker/ai/PokerAIDecision.h"
#include "games/poker/table/PokerFlow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// The deck's first cards as given, then every other card in a fixed order.
std::string PresetDeck(const std::vector<std::string>& first)
{
    // Each word is followed by a space, the last one too, which is the form DeckOrderText gives
    // and the PokerDeck key takes.
    std::string text;
    // Cards already named are left out of the rest, so distinct and correctly written words give
    // exactly 52. A repeated card would make the game ignore the whole preset and deal at random.
    std::set<std::string> used(first.begin(), first.end());
    for (const std::string& word : first)
        text += word + " ";
    for (const char* suit : {"C", "D", "H", "S"})
        for (const char* rank : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"})
            if (!used.count(std::string(rank) + suit))
                text += std::string(rank) + suit + " ";
    return text;
}

// Turns each call of the flow into a short line of text, so a test can ask whether something
// happened, by the whole line, and in what order, by comparing indices. Script states are kept
// apart from the events. It holds a reference to the game and must not outlive it.
struct Recorder : PokerFlowListener {
    explicit Recorder(PokerGame& game) : game(game) {}
    // Script 0 is the deal; states of any other script go to the hand flow's list.
    void OnState(int script, int state) override { (script == 0 ? deal : flow).push_back(state); }
    void OnAnte(int seat, i32 paid, bool allIn) override
    {
        // The plaque is read during the call, so the line holds what it showed at the ante and not
        // at the end of the hand.
        events.push_back("ante " + std::to_string(seat) + " " + std::to_string(paid) + (allIn ? " allin" : "") +
                         " plaque " + std::to_string(game.GetPlayer(seat)->GetPlaqueCode()));
    }
    void OnDealt(int seat) override
    {
        // Keeps the receivers of the first deal only: seats that really hold cards, at most 5 * 8
        // = 40, and nothing once the hand flow has reported a state, which leaves out the cards of
        // the draw.
        if (!game.GetPlayer(seat)->GetHand().empty() && dealtSeats.size() < 40 && deal.size() && flow.empty())
            dealtSeats.push_back(seat);
        events.push_back("card " + std::to_string(seat));
    }
    void OnRoundStart(int round, int first) override
    {
        events.push_back("round " + std::to_string(round) + " " + std::to_string(first));
    }
    void OnAction(int seat, int action, i32 paid, i32, bool allIn) override
    {
        // The pile changes with later throws, so the last five cards are copied at the moment the
        // human folds.
        const std::vector<PokerCard*>& pile = game.GetDiscardPile();
        if (seat == 0 && action == PokerGame::ACTION_FOLD && pile.size() >= 5)
            pileAtFold.assign(pile.end() - 5, pile.end());
        events.push_back("action " + std::to_string(seat) + " " + std::to_string(action) + " " + std::to_string(paid) +
                         (allIn ? " allin" : ""));
    }
    void OnRoundEnd(int round, int how) override
    {
        events.push_back("roundend " + std::to_string(round) + " " + std::to_string(how));
    }
    void OnRefund(int seat, i32 chips, bool) override
    {
        events.push_back("refund " + std::to_string(seat) + " " + std::to_string(chips));
    }
    void OnDraw(int seat, const std::vector<PokerCard>& thrown, const std::vector<PokerCard>&) override
    {
        // Only the number thrown is kept; 0 means the player stood pat, which still counts as a
        // draw.
        events.push_back("draw " + std::to_string(seat) + " " + std::to_string(thrown.size()));
    }
    void OnLevel(const std::vector<int>&) override { events.push_back("level"); }
    void OnWin(int seat, i32 chips, bool uncontested) override
    {
        events.push_back((uncontested ? "uncontested " : "win ") + std::to_string(seat) + " " + std::to_string(chips));
    }
    void OnPassedIn() override { events.push_back("passedin"); }
    void OnUnpaid(int potIndex, i32 chips) override
    {
        events.push_back("unpaid " + std::to_string(potIndex) + " " + std::to_string(chips));
    }
    bool Has(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }
    // Finds the first line that starts with the prefix. With no match it returns the number of
    // events, so a result below events.size() means it happened and an equal one that it never
    // did.
    size_t IndexOf(const std::string& prefix) const
    {
        for (size_t i = 0; i < events.size(); ++i)
            if (events[i].rfind(prefix, 0) == 0)
                return i;
        return events.size();
    }

    PokerGame& game;
    std::vector<int> deal, flow, dealtSeats;
    std::vector<std::string> events;
    std::vector<PokerCard*> pileAtFold;
};

// A table whose cues reach a real flow, with a computer player for the other seats and a recorder
// listening. The flow is built from ai, so ai has to stay declared before it. The host and the
// flow keep pointers to members, so the object must stay where it was made.
struct FlowTable : PokerTable {
    explicit FlowTable(int players, i32 seed = 1234) : PokerTable(players, seed), ai(*game), flow(*game, ai), rec(*game)
    {
        host.flow = &flow;
        flow.listener = &rec;
    }

    // The human's answers: check or call, stand pat, unless the test answers itself.
    std::function<void(PokerFlow&)> answer = [](PokerFlow& f) {
        // Each kind of question needs its own answer call, so a test that replaces this function
        // has to handle the discard question too if its human is still in at the draw.
        if (f.Question().kind == POKER_DIALOG_DISCARD) {
            const bool none[5] = {false, false, false, false, false};
            f.AnswerDiscards(none);
        } else if (f.Question().kind == POKER_DIALOG_BET) {
            f.AnswerBet(true, f.Question().minimum);
        } else {
            f.AnswerMakePlay(POKER_ANSWER_CHECKCALL);
        }
    };

    // Plays one hand to its end. Run returns false when it stops for the human, whose answer lets
    // the next Run go on, and true when the hand is over.
    void PlayHand(bool bAnte = true)
    {
        flow.AnswerAnte(bAnte);
        // The guard ends a hand that keeps asking without getting anywhere; the check below then
        // fails instead of the test hanging.
        for (int guard = 0; guard < 200 && !flow.Run(); ++guard)
            answer(flow);
        ASSERT_FALSE(flow.IsRunning());
        ASSERT_EQ(flow.Stalls(), 0);
    }
    i32 TotalChips()
    {
        // Chips in the pot are not counted, so the sum equals the starting chips only when
        // everything has been paid out or given back.
        i32 sum = 0;
        for (int seat = 0; seat < 8; ++seat)
            sum += game->IsOccupied(seat) ? Seat(seat).GetChips() : 0;
        return sum;
    }

    PokerComputerPlayer ai;
    PokerFlow flow;
    Recorder rec;
};

TEST(PokerFlowDeal, AnteOfExactlyTheChipsGoesAllIn)
{
    FlowTable t(3);
    // Seats start with 5000 and the ante is 100, so this seat pays in full and is left with
    // nothing, which must count as all in.
    t.Seat(1).SetChips(100);
    t.PlayHand();
    EXPECT_TRUE(t.rec.Has("ante 1 100 allin plaque 9"));
    EXPECT_EQ(t.TotalChips(), 2 * 5000 + 100);
}

TEST(PokerFlowDeal, HeadsUpShortOfTheAnteRefundsBeforeTheCardsAndShowsDownWithoutBetting)
{
    FlowTable t(2);
    t.Seat(1).SetChips(60);
    t.PlayHand();
    // Seat 1 can match only 60 of the 100, so 40 of seat 0's ante goes back.
    const size_t refund = t.rec.IndexOf("refund 0 40");
    ASSERT_LT(refund, t.rec.events.size());
    EXPECT_LT(refund, t.rec.IndexOf("card "));
    // A negative round number with first seat -1 marks a betting round that is passed over. Both
    // are, so no action may be recorded, yet both players still draw.
    EXPECT_TRUE(t.rec.Has("round -1 -1"));
    EXPECT_TRUE(t.rec.Has("round -2 -1"));
    EXPECT_EQ(t.rec.IndexOf("action "), t.rec.events.size());
    EXPECT_LT(t.rec.IndexOf("draw 0"), t.rec.events.size());
    EXPECT_LT(t.rec.IndexOf("draw 1"), t.rec.events.size());
    EXPECT_LT(t.rec.IndexOf("level"), t.rec.events.size());
    EXPECT_EQ(t.TotalChips(), 5000 + 60);
    // With betting over, a round goes from 3 to 14 after 30 ticks.
    t.flow.hs.bBettingOver = true;
    const PokerFlowStep step = t.flow.HandState(3);
    EXPECT_EQ(step.next, 14);
    EXPECT_EQ(step.ticks, 30);
    EXPECT_FALSE(step.cue);
}

TEST(PokerFlowDeal, TheDealerGetsTheLastCardOfEveryRound)
{
    // All eight seats are filled, so a round is exactly eight entries and the dealer's cards are
    // entries 7, 15, 23, 31 and 39.
    FlowTable t(8);
    t.PlayHand();
    ASSERT_EQ(t.rec.dealtSeats.size(), 40u);
    const int dealer = t.game->GetDealer();
    for (size_t round = 0; round < 5; ++round) {
        EXPECT_EQ(t.rec.dealtSeats[round * 8 + 7], dealer);
        EXPECT_EQ(t.rec.dealtSeats[round * 8], PokerGame::NextSeat(dealer));
    }
}

TEST(PokerFlowDeal, TheDealerChoiceSelectionKeepsTheDealer)
{
    for (const bool bKeep : {false, true}) {
        FlowTable t(4);
        if (bKeep) {
            // Any report made by choosing the game this way is not what is tested, so it is taken
            // and dropped.
            PokerAssertions asserts;
            t.game->SetGameChoice(PokerGame::DEALERS_CHOICE);
            asserts.Take();
            t.game->SetGame(PokerGame::FIVE_CARD_DRAW);
        }
        const int before = t.game->GetDealer();
        t.PlayHand();
        // One comparison serves both cases: the dealer must stay after the selection and must move
        // on in an ordinary hand.
        EXPECT_EQ(t.game->GetDealer() == before, bKeep);
    }
}

TEST(PokerFlowBetting, CancellingTheAmountAsksTheSameAgain)
{
    FlowTable t(3);
    PokerQuestion first, again;
    // Stage 0 waits for a question that allows a bet or raise, 1 for the amount to cancel, 2 takes
    // whatever is asked next, and 3 plays the hand out.
    int stage = 0;
    t.answer = [&](PokerFlow& f) {
        const PokerQuestion& q = f.Question();
        if (stage == 0 && q.kind == POKER_DIALOG_MAKEPLAY && (q.checkOrBetPossible || q.raisePossible)) {
            first = q;
            stage = 1;
            f.AnswerMakePlay(POKER_ANSWER_BETRAISE);
        } else if (stage == 1 && q.kind == POKER_DIALOG_BET) {
            stage = 2;
            // False cancels, so the 0 is not a bet of nothing.
            f.AnswerBet(false, 0);
        } else if (stage == 2) {
            // Taken without looking at its kind, so a wrong next question is caught by the
            // comparison below and not passed over.
            again = q;
            stage = 3;
            f.AnswerMakePlay(POKER_ANSWER_FOLD);
        } else if (q.kind == POKER_DIALOG_DISCARD) {
            const bool none[5] = {};
            f.AnswerDiscards(none);
        } else {
            f.AnswerMakePlay(POKER_ANSWER_CHECKCALL);
        }
    };
    t.PlayHand();
    // If the steps never happened, both questions would hold their starting values and compare
    // equal, so the stage is checked first.
    ASSERT_EQ(stage, 3);
    EXPECT_EQ(again.kind, POKER_DIALOG_MAKEPLAY);
    EXPECT_EQ(again.chips, first.chips);
    EXPECT_EQ(again.toCall, first.toCall);
    EXPECT_EQ(again.raisePossible, first.raisePossible);
    EXPECT_EQ(again.checkOrBetPossible, first.checkOrBetPossible);
    EXPECT_EQ(again.raiseLimit, first.raiseLimit);
}

// A computer with four aces bets into a human left with less than the bet.
TEST(PokerFlowBetting, ACallOfAllTheChipsGivesRaiseLimitZero)
{
    bool bSeen = false;
    // Whether the computer bets depends on the seed, so several are tried until one brings the
    // case about.
    for (i32 seed = 1; seed <= 30 && !bSeen; ++seed) {
        FlowTable t(2, seed);
        t.host.debugKeys["PokerDealer"] = "0";
        // With dealer 0 the first card goes to seat 1, which takes every other word: AS, AH, AD,
        // AC and 2C. The human gets 4D, 6H, 8S, 10C and QD.
        t.host.debugKeys["PokerDeck"] = PresetDeck({"AS", "4D", "AH", "6H", "AD", "8S", "AC", "10C", "2C", "QD"});
        // The ante of 100 leaves the human 50.
        t.Seat(0).SetChips(150);
        t.answer = [&](PokerFlow& f) {
            const PokerQuestion& q = f.Question();
            if (q.kind == POKER_DIALOG_MAKEPLAY && !q.checkOrBetPossible) {
                EXPECT_GE(q.toCall, q.chips);
                // A limit of 0 means no raise is possible, while -1, expected in the other
                // questions here, is a different answer and must not be mixed up with it.
                EXPECT_EQ(q.raiseLimit, 0);
                bSeen = true;
                f.AnswerMakePlay(POKER_ANSWER_FOLD);
            } else if (q.kind == POKER_DIALOG_DISCARD) {
                const bool none[5] = {};
                f.AnswerDiscards(none);
            } else {
                if (q.kind == POKER_DIALOG_MAKEPLAY) {
                    EXPECT_EQ(q.raiseLimit, -1);
                }
                f.AnswerMakePlay(POKER_ANSWER_CHECKCALL);
            }
        };
        t.PlayHand();
    }
    // Without this the test would pass when no seed led to the question at all.
    EXPECT_TRUE(bSeen);
}

TEST(PokerFlowBetting, AFoldPilesTheCardsFromTheLastPosition)
{
    FlowTable t(3);
    std::vector<PokerCard*> hand;
    t.answer = [&](PokerFlow& f) {
        if (f.Question().kind == POKER_DIALOG_MAKEPLAY && hand.empty()) {
            // Copied before the answer, since folding takes the cards out of the hand.
            hand = t.Seat(0).GetHand();
            f.AnswerMakePlay(POKER_ANSWER_FOLD);
        } else {
            f.AnswerMakePlay(POKER_ANSWER_CHECKCALL);
        }
    };
    t.PlayHand();
    ASSERT_EQ(hand.size(), 5u);
    ASSERT_EQ(t.rec.pileAtFold.size(), 5u);
    for (size_t k = 0; k < 5; ++k)
        EXPECT_EQ(t.rec.pileAtFold[k], hand[4 - k]);
    EXPECT_EQ(t.Seat(0).GetPlayerStatus(), PokerPlayer::FOLDED);
}

TEST(PokerFlowTalk, TheSmallAndBigTestsDrawTheirMultiples)
{
    FlowTable t(8);
    const i32 bet = t.game->GetBetBeforeDraw();
    const i32 most = t.game->GetLimitMaximumAfterDraw();
    for (int n = 2; n <= 7; ++n) {
        // The tests read the number of players dealt in from the hand state, so it is set directly
        // without playing a hand.
        t.flow.hs.nPlayersDealtIn = n;
        for (int trial = 0; trial < 50; ++trial) {
            // The small test passes below three times the bet and fails at exactly that amount.
            // Fifty trials for each number of players check that no draw moves this edge.
            EXPECT_TRUE(t.flow.PassesSmallTest(3 * bet - 1));
            EXPECT_FALSE(t.flow.PassesSmallTest(3 * bet));
        }
    }
    t.flow.hs.nPlayersDealtIn = 2;
    int passed = 0;
    for (int trial = 0; trial < 400; ++trial) {
        // The big test passes above a drawn multiple of the limit: never at 5 times, surely just
        // past 11 times, and at 8 times only on some draws.
        EXPECT_FALSE(t.flow.PassesBigTest(5 * most));
        EXPECT_TRUE(t.flow.PassesBigTest(11 * most + 1));
        passed += t.flow.PassesBigTest(8 * most);
    }
    // Both outcomes must turn up in the 400 trials, which shows that the multiple is drawn and not
    // fixed.
    EXPECT_GT(passed, 0);
    EXPECT_LT(passed, 400);
}

TEST(PokerFlowTalk, ATiesTalkerIsItsComputerWinnerAndASecondTakesOverOnACoin)
{
    FlowTable t(3);
    const auto talker = [&](std::initializer_list<int> winners) {
        // Talker and code are cleared for each tie, while bSeen is shared by its winners, so the
        // second computer winner can be told from the first.
        t.flow.hs.nTalker = -1;
        t.flow.hs.nTalkCode = 0;
        bool bSeen = false;
        for (int seat : winners)
            t.flow.PayTiedTalker(t.Seat(seat), &bSeen);
        return t.flow.hs.nTalker;
    };
    // Seat 0 is the human, who never becomes the talker and leaves the code untouched.
    EXPECT_EQ(talker({0}), -1);
    EXPECT_EQ(t.flow.hs.nTalkCode, 0);
    EXPECT_EQ(talker({0, 2}), 2);
    EXPECT_EQ(t.flow.hs.nTalkCode, 13);
    int second = 0;
    for (int trial = 0; trial < 400; ++trial)
        second += talker({1, 2}) == 2;
    // A fair coin gives about 200 of 400 with a spread of 10, so these limits lie six spreads out
    // and chance will hardly ever break them.
    EXPECT_GT(second, 140);
    EXPECT_LT(second, 260);
}

// Nobody holds jacks or better: with the openers rule on, nobody opens and the hand is passed in.
TEST(PokerFlowBetting, NobodyOpeningPassesTheHandIn)
{
    FlowTable t(3);
    t.game->SetJacksToOpen(1);
    // Dealer 2 makes seat 0 the first receiver. Seat 0 then has no pair, seat 1 a pair of threes
    // and seat 2 a pair of fours, all below jacks.
    t.host.debugKeys["PokerDealer"] = "2";
    t.host.debugKeys["PokerDeck"] =
        PresetDeck({"2C", "3D", "4H", "5S", "7C", "8D", "9H", "10S", "2D", "7H", "3C", "4D", "8H", "9S", "10C"});
    const i32 before[3] = {t.Seat(0).GetChips(), t.Seat(1).GetChips(), t.Seat(2).GetChips()};
    t.PlayHand();
    EXPECT_TRUE(t.rec.Has("passedin"));
    ASSERT_GE(t.rec.flow.size(), 2u);
    EXPECT_EQ(t.rec.flow.back(), 44);
    // The hand flow must end through state 27 and then 44.
    EXPECT_EQ(t.rec.flow[t.rec.flow.size() - 2], 27);
    // The counts were taken before the antes, so equality means each ante went back to its own
    // seat.
    for (int seat = 0; seat < 3; ++seat)
        EXPECT_EQ(t.Seat(seat).GetChips(), before[seat]);
    EXPECT_FALSE(t.game->thePot.IsInitialized());
}

// The human bets the most; both computers can only call all in, for different amounts. The draw
// is held, the second round skipped, and each level goes to the best hand among its players.
TEST(PokerFlowShowdown, AllButOneAllInHoldsTheDrawAndPaysTheSideLevels)
{
    FlowTable t(3);
    t.host.debugKeys["PokerDealer"] = "2";
    // Dealt from seat 0 in turn, this gives the human queen high, seat 1 four kings and seat 2
    // four aces. The strongest hand has the fewest chips, so the two levels must have different
    // winners.
    t.host.debugKeys["PokerDeck"] = PresetDeck(
        {"4D", "KS", "AS", "6H", "KH", "AH", "8S", "KD", "AD", "10C", "KC", "AC", "QD", "3C", "2C"});
    t.Seat(1).SetChips(180);
    t.Seat(2).SetChips(150);
    bool bBet = false;
    t.answer = [&](PokerFlow& f) {
        const PokerQuestion& q = f.Question();
        if (q.kind == POKER_DIALOG_MAKEPLAY && !bBet && (q.checkOrBetPossible || q.raisePossible)) {
            // The human bets once; after that the default answers follow, so no second raise
            // disturbs the amounts.
            bBet = true;
            f.AnswerMakePlay(POKER_ANSWER_BETRAISE);
        } else if (q.kind == POKER_DIALOG_BET) {
            f.AnswerBet(true, q.maximum);
        } else if (q.kind == POKER_DIALOG_DISCARD) {
            const bool none[5] = {};
            f.AnswerDiscards(none);
        } else {
            f.AnswerMakePlay(POKER_ANSWER_CHECKCALL);
        }
    };
    t.PlayHand();
    // After the ante of 100, seats 1 and 2 have 80 and 50 left and call with all of it.
    EXPECT_TRUE(t.rec.Has("action 1 3 80 allin"));
    EXPECT_TRUE(t.rec.Has("action 2 3 50 allin"));
    EXPECT_TRUE(t.rec.Has("roundend 1 -3"));
    // The human's bet was 250 and seat 1, the larger caller, matched 80 of it, so 170 comes back.
    EXPECT_TRUE(t.rec.Has("refund 0 170"));
    for (int seat = 0; seat < 3; ++seat)
        EXPECT_LT(t.rec.IndexOf("draw " + std::to_string(seat)), t.rec.events.size());
    EXPECT_TRUE(t.rec.Has("round -2 -1"));
    // Put in: the human 180, seat 1 180, seat 2 150. The top level (the human and seat 1) goes
    // to seat 1's kings, the one below (all three) to seat 2's aces.
    const size_t top = t.rec.IndexOf("level");
    ASSERT_LT(top + 3, t.rec.events.size());
    // The top level holds the 30 above 150 from two players, 60 in all; the one below holds 150
    // from three, 450.
    EXPECT_EQ(t.rec.events[top + 1], "win 1 60");
    EXPECT_EQ(t.rec.events[top + 2], "level");
    EXPECT_EQ(t.rec.events[top + 3], "win 2 450");
    EXPECT_EQ(t.TotalChips(), 5000 + 180 + 150);
}

}  // namespace

namespace {

// A deal that finds its next receiver out of play starts over; the antes go back first.
TEST(PokerFlowDeal, StartingTheDealOverGivesTheAntesBack)
{
    FlowTable t(3);
    t.flow.AnswerAnte(true);
    int state = 0;
    // Steps the deal script by hand, feeding each returned state back in, to stop just before
    // state 6 runs.
    for (int guard = 0; guard < 20 && state != 6; ++guard)
        state = t.flow.DealState(state).next;
    ASSERT_EQ(state, 6);
    // The three antes of 100 are in the pot now, so the equal chips at the end must come from a
    // refund.
    EXPECT_EQ(t.TotalChips(), 3 * 5000 - 300);
    t.game->GetPlayer(t.game->GetCurrentPlayer())->SetPlayerStatus(PokerPlayer::NOTPLAYING);
    EXPECT_EQ(t.flow.DealState(6).next, 0);
    for (int seat = 0; seat < 3; ++seat)
        EXPECT_EQ(t.Seat(seat).GetChips(), 5000);
    EXPECT_TRUE(t.rec.Has("refund 0 100"));
}

}  // namespace

namespace {

// A pot index that belongs to no seat is reported and goes nowhere, never to seat 0.
TEST(PokerFlowDeal, APotIndexOfNoSeatMovesNobody)
{
    FlowTable t(3);
    t.host.debugKeys["PokerDealer"] = "0";
    t.flow.AnswerAnte(true);
    int state = 0;
    for (int guard = 0; guard < 20 && state != 4; ++guard)
        state = t.flow.DealState(state).next;
    ASSERT_EQ(state, 4);
    const int current = t.game->GetCurrentPlayer();
    // The turn must not be at seat 0 already, or the check that it does not move there would prove
    // nothing.
    ASSERT_NE(current, 0);
    PokerAssertions asserts;
    // Only three players are in the pot, so index 5 matches none of them.
    t.flow.hs.nNextPlayer = 5;
    EXPECT_EQ(t.flow.DealState(5).next, 4);
    EXPECT_EQ(t.game->GetCurrentPlayer(), current);
    // The stray index is recorded with 0 chips, and the deal goes on to state 4 with the turn
    // unchanged.
    EXPECT_TRUE(t.rec.Has("unpaid 5 0"));
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"false"});
}

}  // namespace
