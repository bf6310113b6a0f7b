// The showdown level by level: who shows first, the side pots and what each winner is paid,
// ties and odd chips, low qualifiers and high/low declarations.
#include "games/poker/PokerPotScript.h"
#include "games/poker/PokerTestSupport.h"

namespace {
// Plays scripted betting into a poker pot and checks who shows in what order, who wins each level
// and how its chips are divided. Cards turns card text into a high value, a low value and a
// declaration, and the tables pair a betting script with the text expected from the showdown.
// Control follows one cycle: start a level, let the pot name each player to show, determine the
// winners, and repeat until StartShowdown returns false. Each test also takes the list of recorded
// assertions, which must be empty unless a call was made out of turn or nobody could win.
ShownHand Cards(const char* cards, PokerDeclaration decl = NODECLARATION)
{
    const PokerHand hand = PokerHandFrom(cards);
    return {EvaluateHigh(hand), EvaluateLowball(hand), decl};
}

// The limit itself does not qualify: with no further cards given, 9-6-5-3-2 already fails against
// it, while 8-5-4-3-2 passes.
const PokerHandValue kNineLow(NoPair, NineValue);

// One hand played from the bets to the last payment. Players are written as letters by index, A
// being player 0.
struct ShowdownCase {
    const char* name;
    i16 players;
    const char* betting;
    // Indexed by player, so a player who folds keeps an entry to hold the later positions in
    // place.
    std::vector<ShownHand> hands;
    ShowdownKind kind;
    // Matters for the low half only; the High and Low cases pass kGreatestLowValue.
    PokerHandValue qualifier;
    // Levels run from the highest down, each as level:players in showing order=winners and
    // payments; hl gives high/low winners, and L:- means that no low was paid.
    const char* transcript;
};

// In the folded player's case A has put in 20, B and C 60, D 40. D's chips form no level of their
// own: the 60 level pays 40+40+20=100 and the 20 level 4*20=80. In the two-level high/low case the
// 10 level holds 5+5 and the 5 level 3*5=15, split as 8 high and 7 low. With two low winners for a
// pool of 11, the low pays 2+2 and the high takes the other 7.
const ShowdownCase kShowdownCases[] = {
    // B and C share the side pot above A's all-in, the later bettor showing first; then A
    // alone is asked at the main pot.
    {"A all in for 50, B and C 100 each", 3, "round@0 betallin50>1 raise50>2 call>E",
     {Cards("AS AH AD 4C 9S"), Cards("QS JH 3D 4C 9S"), Cards("KS KH 3D 4C 9S")}, ShowdownKind::High,
     kGreatestLowValue, "100:BC=C C100 | 50:A=A A150 | closed"},
    {"a tie over 101", 3, "ante1@0 pay>1 pay>2 pay>E round@1 bet49>2 fold>0 call>E",
     {Cards("KS KH 3D 4C 9S"), Cards("KD KC 3S 4H 9D"), Cards("AS AH 3D 4C 9S")}, ShowdownKind::High,
     kGreatestLowValue, "50:BA=tie A50 B51 | closed"},
    {"a folded player's chips above the next level", 4,
     "round@0 betallin20>1 call>2 call>3 call>E round@1 bet20>2 call>3 call>E round@1 bet20>2 call>3 fold>E",
     {Cards("AS AH AD 4C 9S"), Cards("KS KH 3D 4C 9S"), Cards("QS QH 3D 4C 9S"), Cards("2S 2H 3D 4C 9S")},
     ShowdownKind::High, kGreatestLowValue, "60:BC=B B100 | 20:A=A A80 | closed"},
    {"the lowest hand wins a low pot", 2, "round@0 bet10>1 call>E",
     {Cards("8S 5H 4D 3C 2S"), Cards("7S 5H 4D 3C 2S")}, ShowdownKind::Low, kGreatestLowValue,
     "10:AB=B B20 | closed"},
    {"an eight-high low qualifies", 2, "round@0 bet10>1 call>E",
     {Cards("8S 5H 4D 3C 2S"), Cards("9S 6H 4D 3C 2H")}, ShowdownKind::HighLow, kNineLow,
     "10:AB=hl B/A H:B10 L:A10 | closed"},
    {"nine-high lows do not qualify", 2, "round@0 bet10>1 call>E",
     {Cards("9S 7H 4D 3C 2D"), Cards("9H 6S 5D 3S 2H")}, ShowdownKind::HighLow, kNineLow,
     "10:AB=hl A/none H:A20 L:- | closed"},
    {"a declarer of both halves best only in the high", 3, "round@0 bet10>1 call>2 call>E",
     {Cards("AS AH 3D 4C 9S", DECLAREBOTH), Cards("7S 5H 4D 3C 2S", DECLARELOW),
      Cards("KS KH 8D 6C 2D", NODECLARATION)},
     ShowdownKind::HighLow, kGreatestLowValue, "10:ABC=hl C/B H:C15 L:B15 | closed"},
    {"a declarer of both halves best in both", 3, "round@0 bet10>1 call>2 call>E",
     {Cards("AS 2H 3D 4C 5S", DECLAREBOTH), Cards("7S 5H 4D 3C 2S", DECLARELOW),
      Cards("KS KH 8D 6C 2D", DECLAREHIGH)},
     ShowdownKind::HighLow, kGreatestLowValue, "10:ABC=hl A/A H:A15 L:A15 | closed"},
    // Everybody declared both and nobody won both: each half to its best declarer.
    {"all declare both, nobody wins both", 2, "round@0 bet10>1 call>E",
     {Cards("AS AH 3D 4C 9S", DECLAREBOTH), Cards("7S 5H 4D 3C 2S", DECLAREBOTH)}, ShowdownKind::HighLow,
     kGreatestLowValue, "10:AB=hl A/B H:A10 L:B10 | closed"},
    {"one player wins both halves", 2, "round@0 bet10>1 call>E",
     {Cards("AS 2H 3D 4C 5S"), Cards("KS KH 3D 4C 9S")}, ShowdownKind::HighLow, kGreatestLowValue,
     "10:AB=hl A/A H:A10 L:A10 | closed"},
    {"a pool of 11, one high and two low winners", 4,
     "round@0 bet2>1 call>2 call>3 call>E round@0 bet1>1 call>2 call>3 fold>E",
     {Cards("KS KH KD 3C 2S"), Cards("8S 5H 4D 3C 2S"), Cards("8H 5S 4C 3D 2H"), Cards("QS QH 3D 4C 9S")},
     ShowdownKind::HighLow, kGreatestLowValue, "3:ABC=hl A/tie H:A7 L:B2,C2 | closed"},
    // Two high winners and one low winner: the odd chips go to the low winner.
    {"a pool of 11, two high and one low winner", 4,
     "round@0 bet2>1 call>2 call>3 call>E round@0 bet1>1 call>2 call>3 fold>E",
     {Cards("KS KH KD 3C 2S"), Cards("KC KH KD 3S 2H"), Cards("8H 5S 4C 3D 2H"), Cards("QS QH 3D 4C 9S")},
     ShowdownKind::HighLow, kGreatestLowValue, "3:ABC=hl tie/C H:A3,B2 L:C6 | closed"},
    {"a pool of 7 between two tied highs", 3, "round@0 bet1>1 call>2 call>E round@1 bet2>2 fold>0 call>E",
     {Cards("KS KH 9D 6C 4S"), Cards("KD KC 9S 6H 4D"), Cards("QS JH 3D 4C 9S")}, ShowdownKind::HighLow,
     kNineLow, "3:BA=hl tie/none H:A3,B4 L:- | closed"},
    // Values shown at a higher level play the lower levels too, where the all-in player wins.
    {"high/low over two levels", 3, "round@0 betallin5>1 raise5>2 call>E",
     {Cards("8S 5H 4D 3C 2S"), Cards("AS AH 3D 4C 9S"), Cards("KS KH 3D 4C 9S")}, ShowdownKind::HighLow,
     kNineLow, "10:BC=hl B/none H:B10 L:- | 5:A=hl B/A H:B8 L:A7 | closed"},
};
}  // namespace

TEST(PokerShowdown, LevelsWinnersAndOddChips)
{
    PokerAssertions asserts;
    for (const ShowdownCase& c : kShowdownCases) {
        SCOPED_TRACE(c.name);
        PokerPot pot;
        pot.Initialize(c.players);
        RunPotScript(pot, c.betting);
        EXPECT_EQ(PlayShowdown(pot, c.hands, c.kind, c.qualifier), c.transcript);
        // Take also empties the list, so a failure in one case is not counted again in the next.
        EXPECT_EQ(asserts.Take(), std::vector<std::string>{});
    }
}

TEST(PokerShowdown, ResultQueries)
{
    PokerAssertions asserts;
    PokerPot pot;
    pot.Initialize(3);
    RunPotScript(pot, "round@0 bet10>1 call>2 call>E");
    ASSERT_TRUE(pot.StartShowdown());
    const ShownHand a = Cards("AS AH 3D 4C 9S");
    const ShownHand k = Cards("KS KH 3D 4C 9S");
    // The loop moves on only because each ShowHand makes the pot name another player; ENDOFROUND
    // is negative and ends it.
    for (i16 p = pot.GetShowdownPlayer(); p >= 0; p = pot.GetShowdownPlayer())
        pot.ShowHand(p, p == 1 ? a.high : k.high);
    // A single winner: no tie to announce.
    EXPECT_EQ(pot.DetermineWinners(true), 1);
    EXPECT_EQ(pot.GetNextTiedWinner(), PokerPot::ENDOFROUND);
    // Three players with 10 each make 30, all for the pair of aces.
    EXPECT_EQ(pot.GetShowdownChips(1), 30);
    EXPECT_EQ(pot.GetShowdownChips(0), 0);
    // Determining the winners has already taken the chips out of the pot.
    EXPECT_EQ(pot.GetTotalPot(), 0);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{});
    // The wrong kind of result.
    EXPECT_EQ(pot.GetHighLowWinner(true), PokerPot::NOWINNER);
    // Asking a plain showdown for a high/low winner yields NOWINNER and records the broken
    // condition.
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"bHighLowShowdownInProgress"});
    // No level is left, so this call returns false and also closes the pot, which must be
    // initialized again before reuse.
    EXPECT_FALSE(pot.StartShowdown());
    EXPECT_FALSE(pot.IsInitialized());

    // Winners sought before everyone has shown.
    pot.Initialize(2);
    RunPotScript(pot, "round@0 bet10>1 call>E");
    ASSERT_TRUE(pot.StartShowdown());
    // Only one of the two players shows, which leaves the next call too early.
    pot.ShowHighLowHand(pot.GetShowdownPlayer(), a.high, a.low, NODECLARATION);
    pot.DetermineHighLowWinners(kGreatestLowValue);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"GetShowdownPlayer() == ENDOFROUND"});

    // A high/low result answers the high/low queries, each winner once.
    PokerPot hl;
    hl.Initialize(3);
    // Player 2 folds without chips in the pot and is never asked to show.
    RunPotScript(hl, "round@0 bet10>1 call>2 fold>E");
    ASSERT_TRUE(hl.StartShowdown());
    EXPECT_EQ(hl.GetShowdownPlayer(), 0);
    hl.ShowHighLowHand(0, a.high, a.low, NODECLARATION);
    EXPECT_EQ(hl.GetShowdownPlayer(), 1);
    hl.ShowHighLowHand(1, k.high, k.low, NODECLARATION);
    EXPECT_EQ(hl.GetShowdownPlayer(), PokerPot::ENDOFROUND);
    hl.DetermineHighLowWinners(kGreatestLowValue);
    // The plain query gives 0 here even though player 0 has won; the high/low queries below hold
    // the amounts.
    EXPECT_EQ(hl.GetShowdownChips(0), 0);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"!bHighLowShowdownInProgress"});
    EXPECT_EQ(hl.GetHighLowWinner(true), 0);
    EXPECT_EQ(hl.GetHighLowWinner(false), 0);
    // GetHighLowWinner does not use up the winner: the first step of the walk returns player 0
    // again, and the second ends it.
    EXPECT_EQ(hl.GetNextHighLowWinner(true), 0);
    EXPECT_EQ(hl.GetNextHighLowWinner(true), PokerPot::ENDOFROUND);
    EXPECT_EQ(hl.GetHighLowWinner(false), 0);
    // Aces beat kings as a high pair and are also the lower pair, so player 0 takes both halves of
    // 10+10.
    EXPECT_EQ(hl.GetHighLowShowdownChips(0, true) + hl.GetHighLowShowdownChips(0, false), 20);
    EXPECT_EQ(hl.GetHighLowShowdownChips(1, true), 0);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{});
    // A player who never showed has no result: the answer is 0, with an assertion.
    EXPECT_EQ(hl.GetHighLowShowdownChips(2, true), 0);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"pbInShowdownYet[shShowdownPlayer]"});
    // Showing twice.
    hl.ShowHand(0, a.high);
    // One repeated show breaks two conditions, listed in the order they are checked.
    EXPECT_EQ(asserts.Take(), (std::vector<std::string>{"!pbInShowdownYet[shShowdownPlayer]",
                                                        "plChipsInPot[shShowdownPlayer] == lCurrentShowdownLevel"}));
    EXPECT_FALSE(hl.StartShowdown());
}

// Declarations that leave nobody a winner: every low declared fails the qualifier. It is
// reported, and the best high hand shown takes the level rather than leave it in a pot nobody
// can win.
TEST(PokerShowdown, DeclarationsWithoutAWinner)
{
    PokerAssertions asserts;
    PokerPot pot;
    pot.Initialize(2);
    RunPotScript(pot, "round@0 bet10>1 call>E");
    // Nobody declares high and both lows are king-high. As high hands they match down to the third
    // card, where A's nine beats B's eight and earns all 20.
    const std::vector<ShownHand> hands = {Cards("KS QH 9D 4C 3S", DECLARELOW), Cards("KD QC 8S 4H 3D", DECLARELOW)};
    EXPECT_EQ(PlayShowdown(pot, hands, ShowdownKind::HighLow, kNineLow), "10:AB=hl A/none H:A20 L:- | closed");
    // Both halves are reported as lacking a winner, yet the level is still paid.
    EXPECT_EQ(asserts.Take(), (std::vector<std::string>{"shHighWinners>0", "shLowWinners>0"}));
}

namespace {
// The order of the shows at each level, every hand alike.
std::string ShowOrder(PokerPot& pot)
{
    // Equal values keep the result from depending on the cards, so only the betting decides the
    // order.
    const PokerHandValue v(OnePair, TenValue);
    std::string out;
    // The guard keeps a pot that never runs out of levels from hanging the test.
    for (int guard = 0; guard < 10 && pot.StartShowdown(); ++guard) {
        std::string shown;
        i32 level = 0;
        // The size limit likewise stops a level that keeps naming players.
        for (i16 p = pot.GetShowdownPlayer(); p >= 0 && shown.size() < 10; p = pot.GetShowdownPlayer()) {
            // The first to show has put in exactly the level's amount, so that player's chips give
            // the label.
            if (shown.empty())
                level = pot.GetChipsInPot(p);
            shown += PlayerName(p);
            pot.ShowHand(p, v);
        }
        // A tie is walked through to its last winner before the next level starts.
        if (pot.DetermineWinners(true) == PokerPot::TIE)
            while (pot.GetNextTiedWinner() >= 0) {
            }
        out += (out.empty() ? "" : " ") + std::to_string(level) + ":" + shown;
    }
    return out;
}

// Here order lists level:players from the highest level down, with no winners or payments.
struct StampCase {
    const char* name;
    i16 players;
    const char* betting;
    const char* order;
};

// In the last raiser's case B raises to 20, so B starts and the turn passes by index to D and A;
// C, all in for 15, is skipped and asked only at the 15 level. With a short ante of 3, A likewise
// drops out of D-A-B-C at level 5 and shows alone at 3.
const StampCase kStampCases[] = {
    {"nobody bet: the highest index first", 4,
     "ante5@0 pay>1 pay>2 pay>3 pay>E round@0 check>1 check>2 check>3 check>E",
     "5:DABC"},
    {"a short ante, nobody bet", 4, "ante5@0 part3>1 pay>2 pay>3 pay>E", "5:DBC 3:A"},
    {"a forced bet keeps the newest stamp", 3, "round@0 fbet2s>1 call>2 call>0 check>E", "2:ABC"},
    {"the last raiser first", 4, "round@0 bet10>1 raise10>2 callallin15>3 call>0 call>E", "20:BDA 15:C"},
    {"the last bettor of the hand first", 4,
     "round@0 bet10>1 raise10>2 callallin15>3 call>0 call>E round@3 bet10>0 call>1 call>E", "30:DAB 15:C"},
    {"an all-in raiser shows first", 4, "round@1 bet10>2 call>3 raiseallin5>0 call>1 call>2 fold>E", "15:DAB"},
};
}  // namespace

TEST(PokerShowdown, FirstToShowByStamps)
{
    PokerAssertions asserts;
    for (const StampCase& c : kStampCases) {
        SCOPED_TRACE(c.name);
        PokerPot pot;
        pot.Initialize(c.players);
        RunPotScript(pot, c.betting);
        EXPECT_EQ(ShowOrder(pot), c.order);
        // ShowOrder runs until StartShowdown returns false, and that last call closes the pot.
        EXPECT_FALSE(pot.IsInitialized());
        EXPECT_EQ(asserts.Take(), std::vector<std::string>{});
    }
}
