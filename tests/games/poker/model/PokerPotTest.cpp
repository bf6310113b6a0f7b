// The pot's ante and betting rounds as scripted hands with the exact codes each action answers,
// the refund when betting stops, bonus chips, and what it does with indices and calls it must
// not act on.
#include "games/poker/PokerPotScript.h"
#include "games/poker/PokerTestSupport.h"

#include <functional>

namespace {
// One hand: the script plays it and checks each answer on the way, then check looks at the state
// left behind. A new case needs only a new row.
struct BettingCase {
    const char* name;
    i16 players;
    // Each action names its amount, if it has one, and after > the answer expected from the pot:
    // the next player's index or a letter for an ending.
    const char* script;
    std::function<void(const PokerPot&)> check;
};

const BettingCase kBettingCases[] = {
    {"three antes of 5", 3, "ante5@0 pay>1 pay>2 pay>E",
     [](const PokerPot& pot) {
         EXPECT_EQ(pot.GetTotalPot(), 15);
         EXPECT_EQ(pot.ActivePlayersLeft(), 3);
     }},
    {"a short ante heads-up stops the betting", 2, "ante5@0 pay>1 part3>N",
     [](const PokerPot& pot) {
         // Player 1 has only 3 of the 5 chips, so 2 of player 0's ante are unmatched and go back,
         // leaving 3 from each.
         EXPECT_TRUE(pot.IsAllIn(1));
         EXPECT_EQ(pot.GetRefundPlayer(), 0);
         EXPECT_EQ(pot.GetRefundChips(), 2);
         EXPECT_EQ(pot.GetChipsInPot(0), 3);
         EXPECT_EQ(pot.GetTotalPot(), 6);
     }},
    {"a partial ante of 0 is the whole ante", 3, "ante5@2 part0>0 pay>1 pay>E",
     [](const PokerPot& pot) {
         // Player 2 pays first and is all in for the full 5, yet the round goes on, as two others
         // can still bet.
         EXPECT_EQ(pot.GetChipsInPot(2), 5);
         EXPECT_TRUE(pot.IsAllIn(2));
         EXPECT_EQ(pot.GetTotalPot(), 15);
     }},
    // Raises run out while four are active; heads-up raising is open again, and unlimited.
    {"raises used up", 4,
     "round@0r3 bet10>1 raise10>2 raise10>3 raise10>0 noraise fold>1 noraise fold>2 canraise "
     "raise10>3 canraise raise10>2 canraise call>E",
     [](const PokerPot& pot) {
         // Three raises bring the count to 0 and the two made heads-up take it below, so a
         // negative count is a valid state. Player 2 puts in 30, then 20 more for his second
         // raise, then 10 to call.
         EXPECT_EQ(pot.GetRaisesLeft(), -2);
         EXPECT_EQ(pot.GetChipsInPot(2), 60);
         EXPECT_EQ(pot.GetChipsInPot(3), 60);
         EXPECT_EQ(pot.GetTotalBetsOrRaises(0), 1);
         EXPECT_EQ(pot.GetTotalBetsOrRaises(2), 2);
         EXPECT_EQ(pot.GetTotalCalls(2), 1);
     }},
    {"everyone checks", 3, "round@1 check>2 check>0 check>E",
     [](const PokerPot& pot) {
         for (i16 p = 0; p < 3; ++p) {
             EXPECT_EQ(pot.GetTotalChecks(p), 1);
             EXPECT_EQ(pot.GetTotalBetsOrRaises(p), 0);
             EXPECT_EQ(pot.GetTotalCalls(p), 0);
         }
         // Checks add nothing, so without antes the bet to match stays 0.
         EXPECT_EQ(pot.GetCurrentBet(), 0);
         EXPECT_EQ(pot.GetTotalPot(), 0);
     }},
    {"a bet called round the table", 3, "round@0 bet10>1 call>2 call>E",
     [](const PokerPot& pot) {
         EXPECT_EQ(pot.GetTotalPot(), 30);
         // Nobody owes anything now, but the round has ended, so checking is not offered either.
         EXPECT_FALSE(pot.IsCheckOrBetPossible());
     }},
    {"a raise reopens the round for the callers", 4, "round@0 bet10>1 call>2 raise10>3 call>0 call>1 call>E",
     [](const PokerPot& pot) {
         for (i16 p = 0; p < 4; ++p)
             EXPECT_EQ(pot.GetChipsInPot(p), 20);
         // Player 1 called the bet of 10 and then the raise, so he has two calls, while the raiser
         // has one raise and no call.
         EXPECT_EQ(pot.GetTotalCalls(1), 2);
         EXPECT_EQ(pot.GetTotalBetsOrRaises(2), 1);
         EXPECT_EQ(pot.GetTotalPot(), 80);
     }},
    {"two folds of three", 3, "round@0 fold>1 fold>O",
     [](const PokerPot& pot) {
         EXPECT_EQ(pot.TotalPlayersLeft(), 1);
         // Once the others have folded, the last player is known without a showdown.
         EXPECT_EQ(pot.GetLastPlayer(), 2);
     }},
    {"B bets 10, C folds, A calls all in with 6", 3, "round@1 bet10>2 fold>0 callallin6>N",
     [](const PokerPot& pot) {
         // A can match only 6 of B's 10, so 4 go back and the pot holds 6 from each.
         EXPECT_EQ(pot.GetRefundPlayer(), 1);
         EXPECT_EQ(pot.GetRefundChips(), 4);
         EXPECT_EQ(pot.GetChipsInPot(1), 6);
         EXPECT_EQ(pot.GetTotalPot(), 12);
         EXPECT_TRUE(pot.IsAllIn(0));
     }},
    // The blind is not the player's own bet and leaves him to act on it.
    {"a forced bet still to act", 3, "round@0 fbet2s>1 call>2 call>0",
     [](const PokerPot& pot) {
         // Both others have called and the turn is back at player 0, who may check or raise his
         // own blind. Had he counted as having acted, the second call would have ended the round.
         EXPECT_FALSE(pot.HasActedThisRound(0));
         EXPECT_EQ(pot.GetBetsOrRaisesThisRound(0), 0);
         EXPECT_EQ(pot.GetTotalBetsOrRaises(0), 0);
         EXPECT_TRUE(pot.IsCheckOrBetPossible());
         EXPECT_EQ(pot.GetTotalPot(), 6);
     }},
    {"a forced bet that has acted", 3, "round@0 fbet2>1 call>2 call>E",
     [](const PokerPot& pot) { EXPECT_EQ(pot.GetTotalBetsOrRaises(0), 0); }},
    {"a forced raise uses up a raise", 3, "round@0r1 bet2>1 fraise2>2 noraise",
     [](const PokerPot& pot) {
         // The forced raise takes the only raise allowed, so player 2 can just call 2 + 2 = 4 or
         // fold. It marks its player as having acted but adds nothing to his count of raises.
         EXPECT_EQ(pot.GetRaisesLeft(), 0);
         EXPECT_EQ(pot.GetBetsOrRaisesThisRound(1), 0);
         EXPECT_TRUE(pot.HasActedThisRound(1));
         EXPECT_EQ(pot.GetChipsToCall(), 4);
     }},
    {"a forced raise still to act", 2, "round@0r2 bet2>1 fraise2s>0 call>1 check>E",
     [](const PokerPot& pot) { EXPECT_EQ(pot.GetTotalChecks(1), 1); }},
    // The last call heads-up against an all-in bet ends the hand's betting with no refund.
    {"a call against an all-in bet", 2, "round@0 betallin10>1 call>N",
     [](const PokerPot& pot) {
         EXPECT_EQ(pot.GetRefundChips(), 0);
         EXPECT_EQ(pot.GetTotalPot(), 20);
     }},
    {"an all-in raise called heads-up", 3, "round@0 bet10>1 fold>2 raiseallin20>0 call>N",
     [](const PokerPot& pot) {
         // The raise is 20 on top of the 10 to call, so player 2 has 30 in. Player 0 matches it
         // fully, and there is nothing to return.
         EXPECT_EQ(pot.GetChipsInPot(2), 30);
         EXPECT_EQ(pot.GetRefundChips(), 0);
     }},
    {"a short all-in call leaves the others to finish", 3, "round@0 bet10>1 callallin4>2 call>E",
     [](const PokerPot& pot) {
         EXPECT_EQ(pot.GetChipsInPot(1), 4);
         // Two players still have chips to bet with, so the end of this round does not end the
         // hand's betting.
         EXPECT_EQ(pot.ActivePlayersLeft(), 2);
     }},
    {"the big stack folds to an all-in bet", 3, "round@0 betallin8>1 call>2 fold>N",
     [](const PokerPot& pot) {
         // Players 0 and 1 have 8 in each, so nothing is unmatched. A refund player is named all
         // the same, and callers must look at the chips.
         EXPECT_EQ(pot.GetRefundPlayer(), 0);
         EXPECT_EQ(pot.GetRefundChips(), 0);
     }},
    // The refund player is the one with most in; a folded player's chips above his new level go too.
    {"a refund takes in folded players' chips", 3, "ante5@0 pay>1 part3>2 pay>E round@0 bet10>2 fold>N",
     [](const PokerPot& pot) {
         EXPECT_EQ(pot.GetRefundPlayer(), 0);
         // Player 0 has 15 in and the all-in player 3, so 12 go back. The folded player's 5 are
         // cut to 3 as well, which adds 2 and makes 14.
         EXPECT_EQ(pot.GetRefundChips(), 14);
         EXPECT_EQ(pot.GetChipsInPot(0), 3);
         EXPECT_EQ(pot.GetChipsInPot(2), 3);
         EXPECT_EQ(pot.GetTotalPot(), 9);
     }},
    {"all in outside a round", 3, "ante5@0 pay>1 pay>2 pay>E setallin0>E setallin2>N",
     [](const PokerPot& pot) {
         // After the first all-in two players can still bet; the second leaves one, which stops
         // the betting. All contributions are equal, so the refund is 0.
         EXPECT_EQ(pot.ActivePlayersLeft(), 1);
         EXPECT_EQ(pot.GetRefundChips(), 0);
         EXPECT_EQ(pot.GetRefundPlayer(), 0);
     }},
    {"the next round starts from the contributions", 3,
     "ante2@0 pay>1 pay>2 pay>E round@2 bet4>0 call>1 call>E round@1 check>2",
     [](const PokerPot& pot) {
         // The bet to match covers the whole hand: 2 from the ante and 4 from the earlier round.
         // The new round resets the counters of this round but not the hand's totals.
         EXPECT_EQ(pot.GetCurrentBet(), 6);
         EXPECT_EQ(pot.GetChecksThisRound(1), 1);
         EXPECT_EQ(pot.GetCallsThisRound(0), 0);
         EXPECT_EQ(pot.GetTotalCalls(0), 1);
     }},
};
}  // namespace

TEST(PokerPot, BettingScenarios)
{
    PokerAssertions asserts;
    for (const BettingCase& c : kBettingCases) {
        SCOPED_TRACE(c.name);
        PokerPot pot;
        pot.Initialize(c.players);
        RunPotScript(pot, c.script);
        c.check(pot);
        // Run after every case: contributions plus bonus chips must make up the total, also when a
        // refund has been taken out.
        i32 sum = 0;
        for (i16 p = 0; p < c.players; ++p)
            sum += pot.GetChipsInPot(p);
        EXPECT_EQ(pot.GetTotalPot(), sum + pot.GetTotalBonusChips());
        // Taking the reports empties the list, so one case's reports cannot show up in the next.
        EXPECT_EQ(asserts.Take(), std::vector<std::string>{});
    }
}

TEST(PokerPot, QuestionsFollowTheBet)
{
    PokerAssertions asserts;
    PokerPot pot;
    pot.Initialize(3);
    // Before any round the answers are plain no, and on an open pot asking is not reported.
    EXPECT_FALSE(pot.IsCheckOrBetPossible());
    EXPECT_FALSE(pot.IsCallPossible());
    RunPotScript(pot, "ante5@0 pay>1 pay>2 pay>E round@1r1");
    EXPECT_TRUE(pot.IsCheckOrBetPossible());
    EXPECT_FALSE(pot.IsCallPossible());
    // One raise is allowed, but there is no bet in this round yet to raise.
    EXPECT_FALSE(pot.IsRaisePossible());
    // The antes count toward the bet to match, and as everyone has 5 in, nothing is owed.
    EXPECT_EQ(pot.GetCurrentBet(), 5);
    RunPotScript(pot, "bet10>2");
    EXPECT_FALSE(pot.IsCheckOrBetPossible());
    EXPECT_TRUE(pot.IsCallPossible());
    EXPECT_TRUE(pot.IsRaisePossible());
    // The bet to match is now 15 and player 2 has 5 in.
    EXPECT_EQ(pot.GetChipsToCall(), 10);
    EXPECT_TRUE(pot.HasActedThisRound(1));
    EXPECT_FALSE(pot.HasActedThisRound(2));
    // Player 2's raise uses up the only one, so player 0 may no longer raise. Player 1 has to act
    // again, as the raise came after his bet.
    RunPotScript(pot, "raise5>0 noraise call>1 call>E");
    EXPECT_FALSE(pot.IsCallPossible());
    // Clears the totals kept for the hand, which the end of a round leaves alone.
    pot.ResetHandCounters();
    EXPECT_EQ(pot.GetTotalBetsOrRaises(1), 0);
    EXPECT_EQ(pot.GetTotalCalls(0), 0);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{});
}

// Bonus chips: interest for the active players, refunded above the next player's interest and
// shared with the chips of the levels they were added to.
TEST(PokerPot, BonusChips)
{
    PokerAssertions asserts;
    {
        PokerPot pot;
        pot.Initialize(3);
        RunPotScript(pot, "ante5@0 pay>1 part3>2 pay>E bonus6");
        // Antes of 5, 3 and 5 make 13, and the bonus brings the pot to 19.
        EXPECT_EQ(pot.GetTotalPot(), 19);
        EXPECT_EQ(pot.GetTotalBonusChips(), 6);
        RunPotScript(pot, "round@0 bet10>2 fold>N");
        // 12 chips above the all-in player's 3, 6 bonus chips he has no interest in, 2 from the fold.
        EXPECT_EQ(pot.GetRefundChips(), 20);
        // The bet makes 29 chips in all. With 20 of them returned, the 3 from each player remain
        // and no bonus is left.
        EXPECT_EQ(pot.GetTotalBonusChips(), 0);
        EXPECT_EQ(pot.GetTotalPot(), 9);
    }
    {
        PokerPot pot;
        pot.Initialize(3);
        RunPotScript(pot, "ante5@0 pay>1 part3>2 pay>E bonus6 round@0 check>2 check>E");
        const PokerHandValue pair(OnePair, KingValue);
        const PokerHandValue high(NoPair, AceHighValue);
        const std::vector<ShownHand> hands = {{pair, pair}, {high, high}, {high, high}};
        // The top level carries the bonus (A and C), the lower one the all-in player's 3 from each.
        EXPECT_EQ(PlayShowdown(pot, hands, ShowdownKind::High), "5:CA=A A10 | 3:B=A A9 | closed");
    }
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{});
    PokerPot pot;
    pot.Initialize(2);
    pot.AddBonusChips(0);
    // Reports are compared by the text of the asserted condition, spacing included, so rewording a
    // condition in the pot means changing it here.
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"lBonusChips>0L"});
}

// Every operation that takes a player, given indices outside the pot: each is reported and
// nothing outside the arrays is read or written (the dev build runs this under AddressSanitizer).
TEST(PokerPot, PlayerIndicesOutsideThePot)
{
    PokerAssertions asserts;
    PokerPot pot;
    pot.Initialize(3);
    // A round is left open so that the index is the only thing wrong with each call.
    RunPotScript(pot, "ante5@0 pay>1 pay>2 pay>E round@0");
    const std::vector<std::pair<const char*, std::function<void(i16)>>> operations = {
        {"GetChipsInPot", [&](i16 p) { EXPECT_EQ(pot.GetChipsInPot(p), 0); }},
        {"SetChipsInPot", [&](i16 p) { pot.SetChipsInPot(p, 99); }},
        {"HasActedThisRound", [&](i16 p) { EXPECT_FALSE(pot.HasActedThisRound(p)); }},
        {"IsFolded", [&](i16 p) { EXPECT_FALSE(pot.IsFolded(p)); }},
        {"IsAllIn", [&](i16 p) { EXPECT_FALSE(pot.IsAllIn(p)); }},
        {"MarkFolded", [&](i16 p) { pot.MarkFolded(p); }},
        {"GetBetsOrRaisesThisRound", [&](i16 p) { EXPECT_EQ(pot.GetBetsOrRaisesThisRound(p), 0); }},
        {"GetCallsThisRound", [&](i16 p) { EXPECT_EQ(pot.GetCallsThisRound(p), 0); }},
        {"GetChecksThisRound", [&](i16 p) { EXPECT_EQ(pot.GetChecksThisRound(p), 0); }},
        {"GetTotalBetsOrRaises", [&](i16 p) { EXPECT_EQ(pot.GetTotalBetsOrRaises(p), 0); }},
        {"GetTotalCalls", [&](i16 p) { EXPECT_EQ(pot.GetTotalCalls(p), 0); }},
        {"GetTotalChecks", [&](i16 p) { EXPECT_EQ(pot.GetTotalChecks(p), 0); }},
    };
    for (const auto& [name, operation] : operations) {
        // Valid seats are 0 to 2, so these are the two just outside and one further below, as -1
        // is treated differently by some operations.
        for (const i16 p : {i16{-2}, i16{-1}, i16{3}}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(p));
            operation(p);
            // Reading and setting a contribution take -1 without a report; those are the two names
            // that contain ChipsInPot. Both still report -2 and 3.
            const bool quiet = p == -1 && std::string(name).find("ChipsInPot") != std::string::npos;
            EXPECT_EQ(asserts.Take().size(), quiet ? 0u : 1u);
        }
    }
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{});
    // Shows that neither MarkFolded nor the attempts to set 99 chips reached a real player or the
    // total.
    EXPECT_EQ(pot.TotalPlayersLeft(), 3);
    EXPECT_EQ(pot.GetTotalPot(), 15);

    // Starting a round or setting all in at such a player starts and changes nothing.
    PokerPot other;
    other.Initialize(3);
    for (const i16 p : {i16{-2}, i16{-1}, i16{3}}) {
        SCOPED_TRACE(p);
        // Exactly one report from each call also shows that the rejected start left no round in
        // progress, which the next call would have reported too.
        other.StartAnteRound(5, p);
        EXPECT_EQ(asserts.Take().size(), 1u);
        other.StartBettingRound(p, 3);
        EXPECT_EQ(asserts.Take().size(), 1u);
        EXPECT_EQ(other.SetAllIn(p), PokerPot::ENDOFROUND);
        EXPECT_EQ(asserts.Take().size(), 1u);
    }
    EXPECT_EQ(other.ActivePlayersLeft(), 3);
    // The same pot then plays a normal ante round, so the rejected calls left nothing behind.
    RunPotScript(other, "ante5@0 pay>1 pay>2 pay>E");
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{});

    // At the showdown.
    RunPotScript(other, "round@0 check>1 check>2 check>E");
    ASSERT_TRUE(other.StartShowdown());
    const PokerHandValue v(OnePair, TenValue);
    for (const i16 p : {i16{-2}, i16{-1}, i16{3}}) {
        SCOPED_TRACE(p);
        other.ShowHand(p, v);
        EXPECT_EQ(asserts.Take().size(), 1u);
        other.ShowHighLowHand(p, v, v, DECLAREBOTH);
        EXPECT_EQ(asserts.Take().size(), 1u);
    }
    // Without bets the highest seat shows first, and the calls with wrong indices have not moved
    // the turn.
    EXPECT_EQ(other.GetShowdownPlayer(), 2);
    // The pot keeps naming a player until he has shown, so the loop asks again after each hand.
    for (i16 p = other.GetShowdownPlayer(); p >= 0; p = other.GetShowdownPlayer())
        other.ShowHand(p, v);
    EXPECT_EQ(other.DetermineWinners(true), PokerPot::TIE);
    for (const i16 p : {i16{-2}, i16{-1}, i16{3}}) {
        SCOPED_TRACE(p);
        // Asked only once the winners are determined, so the index is the one thing wrong here.
        EXPECT_EQ(other.GetShowdownChips(p), 0);
        EXPECT_EQ(asserts.Take().size(), 1u);
        EXPECT_EQ(other.GetHighLowShowdownChips(p, true), 0);
        EXPECT_EQ(asserts.Take().size(), 2u);  // also the result's kind
    }
    // The hands are equal, so the three antes of 5 are shared out whole.
    EXPECT_EQ(other.GetShowdownChips(0) + other.GetShowdownChips(1) + other.GetShowdownChips(2), 15);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{});
}

// A pot never opened, or closed by its showdown: the acting operations and the questions are
// reported and touch nothing; the plain readers answer 0 or false without a report.
TEST(PokerPot, ClosedPot)
{
    PokerAssertions asserts;
    PokerPot pot;
    // Each entry is run alone and must give exactly one report, so an operation may not go on to a
    // second check after finding the pot closed. An operation added to the pot that needs it open
    // belongs in this list.
    const std::vector<std::function<void()>> reported = {
        [&] { pot.StartAnteRound(5, 0); },
        [&] { EXPECT_EQ(pot.PayAnte(), PokerPot::ENDOFROUND); },
        [&] { pot.PayPartialAnte(1); },
        [&] { pot.StartBettingRound(0, 3); },
        [&] { pot.Check(); },
        [&] { pot.Bet(5); },
        [&] { pot.BetAllIn(5); },
        [&] { pot.ForcedBet(5, true); },
        [&] { pot.Call(); },
        [&] { pot.CallAllIn(5); },
        [&] { pot.Raise(5); },
        [&] { pot.RaiseAllIn(5); },
        [&] { pot.ForcedRaise(5, false); },
        [&] { pot.Fold(); },
        [&] { pot.AdvanceToNextBettor(); },
        [&] { pot.MarkFolded(0); },
        [&] { pot.SetAllIn(0); },
        [&] { pot.AddBonusChips(5); },
        [&] { pot.ResetHandCounters(); },
        [&] { EXPECT_FALSE(pot.IsCheckOrBetPossible()); },
        [&] { EXPECT_FALSE(pot.IsCallPossible()); },
        [&] { EXPECT_FALSE(pot.IsRaisePossible()); },
        [&] { EXPECT_EQ(pot.GetChipsToCall(), 0); },
        [&] { EXPECT_EQ(pot.ActivePlayersLeft(), 0); },
        [&] { EXPECT_EQ(pot.TotalPlayersLeft(), 0); },
        [&] { EXPECT_EQ(pot.GetTotalCalls(0), 0); },
        [&] { EXPECT_EQ(pot.GetRefundChips(), 0); },
        [&] { EXPECT_EQ(pot.GetLastPlayer(), 0); },
        [&] { EXPECT_FALSE(pot.StartShowdown()); },
        [&] { EXPECT_EQ(pot.GetShowdownPlayer(), PokerPot::ENDOFROUND); },
        [&] { pot.ShowHand(0, PokerHandValue(OnePair, TenValue)); },
        [&] { EXPECT_EQ(pot.DetermineWinners(true), PokerPot::ENDOFROUND); },
        [&] { pot.DetermineHighLowWinners(kGreatestLowValue); },
        [&] { EXPECT_EQ(pot.GetNextTiedWinner(), PokerPot::ENDOFROUND); },
        [&] { EXPECT_EQ(pot.GetHighLowWinner(true), PokerPot::NOWINNER); },
        [&] { EXPECT_EQ(pot.GetNextHighLowWinner(false), PokerPot::ENDOFROUND); },
    };
    const auto runAll = [&](const char* when) {
        SCOPED_TRACE(when);
        for (size_t i = 0; i < reported.size(); ++i) {
            // The position in the list is the only name an entry has, so it is traced to make a
            // failure traceable.
            SCOPED_TRACE(i);
            reported[i]();
            EXPECT_EQ(asserts.Take(), std::vector<std::string>{"bInitialized"});
        }
        EXPECT_EQ(pot.GetCurrentPlayer(), 0);
        EXPECT_EQ(pot.GetTotalPot(), 0);
        EXPECT_EQ(pot.GetCurrentBet(), 0);
        EXPECT_EQ(pot.GetChipsInPot(0), 0);
        EXPECT_FALSE(pot.IsFolded(0));
        EXPECT_FALSE(pot.IsAllIn(0));
        EXPECT_FALSE(pot.HasActedThisRound(0));
        // These two setters are quiet on a closed pot, unlike the operations above.
        pot.SetChipsInPot(0, 5);
        pot.SetTotalPot(5);
        EXPECT_EQ(asserts.Take(), std::vector<std::string>{});
    };
    runAll("never opened");

    pot.Initialize(2);
    RunPotScript(pot, "ante5@0 pay>1 pay>E round@0 check>1 check>E");
    PokerHandValue v(OnePair, TenValue);
    // One level of 5 chips from each player: B shows first, then A, and the tie gives both their 5
    // back.
    EXPECT_EQ(PlayShowdown(pot, {{v, v}, {v, v}}, ShowdownKind::High), "5:BA=tie A5 B5 | closed");
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{});
    // The same list again, as a pot that has been used must answer like one never opened and give
    // out nothing of the last hand.
    runAll("closed by its showdown");

    // The next hand opens it again, with fresh counters and stamps.
    pot.Initialize(3);
    EXPECT_TRUE(pot.IsInitialized());
    EXPECT_EQ(pot.GetTotalPot(), 0);
    EXPECT_EQ(pot.TotalPlayersLeft(), 3);
    // Two players are the least a pot takes; both smaller numbers are reported, and afterwards the
    // pot is not open.
    pot.Initialize(1);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"shNumberOfPlayers >= 2"});
    pot.Initialize(0);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"shNumberOfPlayers >= 2"});
    EXPECT_FALSE(pot.IsInitialized());
    // Releasing a pot that is not open is quiet, and reading it afterwards still gives 0.
    pot.ReleaseArrays();
    EXPECT_EQ(pot.GetChipsInPot(0), 0);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{});
}

// Actions that are not possible are reported and still carried out, as the callers ask first.
TEST(PokerPot, ImpossibleActionsAreReported)
{
    PokerAssertions asserts;
    PokerPot pot;
    pot.Initialize(3);
    RunPotScript(pot, "ante5@0 pay>1 pay>2 pay>E");
    // The antes are all paid, so two conditions fail at once: no ante round is running, and the
    // current player has already acted. The outer parentheses keep the macro from splitting the
    // list at its comma.
    pot.PayAnte();
    EXPECT_EQ(asserts.Take(), (std::vector<std::string>{"bAnteRoundInProgress", "!pbActedThisRound[shCurrentPlayer]"}));
    pot.StartAnteRound(5, 0);
    // A partial ante may be at most the ante itself, here 5.
    pot.PayPartialAnte(6);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"lPartialAnteChips <= lAnteChips"});

    PokerPot betting;
    betting.Initialize(3);
    RunPotScript(betting, "round@0 bet10>1");
    // Player 1 owes 10 and may not check, but the turn still passes to player 2, which is the
    // answer tested.
    EXPECT_EQ(betting.Check(), 2);
    betting.Bet(0);
    // The first text comes from Check. The other two come from Bet(0), which looks at the amount
    // before it asks whether a bet is possible.
    EXPECT_EQ(asserts.Take(),
              (std::vector<std::string>{"IsCheckOrBetPossible()", "lBetChips > 0", "IsCheckOrBetPossible()"}));
    // The earlier round has not ended, so starting another is reported.
    betting.StartBettingRound(0, 3);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"!bBettingRoundInProgress"});
    RunPotScript(betting, "round@0r1");
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"!bBettingRoundInProgress"});
}
