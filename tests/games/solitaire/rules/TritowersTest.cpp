// Tritowers through its rule object: the deal and its covers, the plays a free card may make and
// what they score, the towers in the order they fall, the clock from the first play, the rounds
// to the end of a game, and the saved round with its checks.
#include "games/solitaire/core/SolArcade.h"
#include "games/solitaire/rules/SolArcadeRound.h"
#include "games/solitaire/rules/SolFoundDeal.h"
#include "games/solitaire/rules/SolRuleFrame.h"
#include "games/solitaire/rules/SolRulesHarness.h"
#include "games/solitaire/rules/Tritowers.h"
#include "veklib/vekProp.h"
#include "veklib/vekShell.h"
#include "veklib/vekView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace {

// Clicks through rounds in which free tower cards go to the waste one rank up or down, and checks
// score, clock, sounds and saved bytes after the clicks. Most tests build a known deal with Dealt
// or Chain, which also records the tower cards by dealing place, so that At(n) still finds a card
// after others have left the pile. Press then plays a card and StockClick turns one from the
// stock. After a Restore the recorded pointers are out of date, so the tests look cards up again
// by rank and suit.
constexpr i32 kTowers = Tritowers::kTowers, kWaste = Tritowers::kWaste;
constexpr i32 C = 1, D = 2, H = 3, S = 4;
constexpr i32 kWasteCard = 28;
// Dealing places 0 to 51 split into 28 tower cards, one waste card and 23 stock cards, so the
// first card turned from the stock is place 29 and the last is place 51.
constexpr i32 StockCard(i32 k) { return 29 + k; }

// The places in the order the chain deal plays them: row 4, row 3, row 2, then the tops at
// x 470, 110 and 290.
std::vector<i32> ChainOrder()
{
    // Rows go from the bottom up because a card is free once both cards covering it are gone; with
    // this order every card is uncovered by the time its turn comes.
    std::vector<i32> order;
    for (i32 n = 18; n < 28; ++n)
        order.push_back(n);
    for (i32 n = 9; n < 18; ++n)
        order.push_back(n);
    for (i32 n = 3; n < 9; ++n)
        order.push_back(n);
    for (i32 n : {2, 0, 1})
        order.push_back(n);
    return order;
}

class TritowersTest : public SolRulesTest {
public:
    Tritowers& Tt() { return static_cast<Tritowers&>(*game); }
    // A deal laid from the chosen cards (rank, suit by dealing place: 0-27 the towers, 28 the
    // waste, then the stock in turning order).
    Tritowers& Dealt(const std::map<int, std::pair<int, int>>& fixed)
    {
        Make(TRITOWERS_GAME_ID);
        // The seeded new game sets up the round, then the chosen cards are laid in place of its
        // deal. Remember comes last because it reads the finished tower pile.
        engine->App().Seed(1);
        game->NewGame(true);
        const std::vector<CardCode> codes = SolDealOrder(fixed);
        LayFoundDeal(*game, codes.data(), 52);
        DealLaid();
        Remember();
        return Tt();
    }
    // The waste starts with the ace of clubs and the towers climb from it one rank a play in
    // ChainOrder, turning from king to ace.
    Tritowers& Chain()
    {
        std::map<int, std::pair<int, int>> fixed{{kWasteCard, {1, C}}};
        // Counts how often each rank has been used, which gives the next copy its suit number from
        // 1 to 4. The ace on the waste already takes suit 1, so the first ace in the towers gets
        // suit 2.
        i32 used[14] = {};
        used[1] = 1;
        const std::vector<i32> order = ChainOrder();
        for (size_t p = 0; p < order.size(); ++p) {
            // The first play (p = 0) is a two on the ace, p = 11 is a king, p = 12 gives 13 % 13 +
            // 1 = 1, an ace again, and the last play, p = 27, is a three.
            const i32 rank = static_cast<i32>(p + 1) % 13 + 1;
            fixed[order[p]] = {rank, 1 + used[rank]++};
        }
        return Dealt(fixed);
    }
    // Call this while the tower pile is whole if At is to take dealing places: once cards have
    // been played, the pile's indexes no longer match them.
    void Remember()
    {
        placed.clear();
        for (i32 n = 0; n < P(kTowers).Size(); ++n)
            placed.push_back(P(kTowers).At(n));
    }
    // A left press and release on the card, as a player clicks it.
    void Press(SolCard* card)
    {
        card->Press(card->GetX() + 1, card->GetY() + 1, false);
        card->Release();
        Settle();
    }
    SolCard* At(i32 n) { return placed[static_cast<size_t>(n)]; }
    // Looks through everything heard since the list was last cleared, so a test that asks about
    // one press clears soundsPlayed first.
    bool Played(i32 sound) const
    {
        return std::find(table->soundsPlayed.begin(), table->soundsPlayed.end(), sound) != table->soundsPlayed.end();
    }
    std::vector<SolCard*> placed;
};

TEST_F(TritowersTest, TheDealLaysTheTowersFaceDownButTheLastRowAndLinksTheCoveringCards)
{
    Make(TRITOWERS_GAME_ID);
    Deal(7);
    EXPECT_EQ(P(kTowers).Size(), 28);
    EXPECT_EQ(P(kWaste).Size(), 1);
    EXPECT_EQ(game->stock->Size(), 23);
    EXPECT_TRUE(Top(kWaste)->IsFaceUp());
    Remember();
    struct Row {
        i32 first, last, y;
    };
    // The rows hold 3, 6, 9 and 10 cards, 28 in all, and stand 30 apart in y. Just the ten of the
    // last row start face up and free.
    for (const Row& row : {Row{0, 2, 120}, Row{3, 8, 150}, Row{9, 17, 180}, Row{18, 27, 210}})
        for (i32 n = row.first; n <= row.last; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(At(n)->GetY(), row.y);
            EXPECT_EQ(At(n)->IsFaceUp(), n >= 18);
            EXPECT_EQ(Tritowers::IsFree(At(n)), n >= 18);
            EXPECT_EQ(At(n)->GetX(), Tritowers::PlaceOf(n).x);
        }
    const i32 x3[6] = {80, 140, 260, 320, 440, 500};
    for (i32 n = 3; n < 9; ++n)
        EXPECT_EQ(At(n)->GetX(), x3[n - 3]);
    // Spot checks against plain numbers, apart from PlaceOf: place 17 is at 50 + 60 * 8 = 530 and
    // place 27 at 20 + 60 * 9 = 560.
    for (i32 n : {0, 9, 17, 18, 27})
        EXPECT_EQ(At(n)->GetX(), n < 3 ? 110 : n < 18 ? 50 + 60 * (n - 9) : 20 + 60 * (n - 18));
    // Each card of rows 1-3 lies under the two cards of the next row 30 to its left and right.
    for (i32 n = 0; n < 18; ++n) {
        SCOPED_TRACE(n);
        SolCard* left = At(n)->coveringCard1;
        SolCard* right = At(n)->coveringCard2;
        ASSERT_TRUE(left && right);
        EXPECT_EQ(left->GetX(), At(n)->GetX() - 30);
        EXPECT_EQ(right->GetX(), At(n)->GetX() + 30);
        EXPECT_EQ(left->GetY(), At(n)->GetY() + 30);
        // Both pairs of links agree at the deal. Later a play clears the live link to the card
        // that left, while the dealt link keeps it.
        EXPECT_EQ(At(n)->dealtCoveringCard1, left);
        EXPECT_EQ(At(n)->dealtCoveringCard2, right);
    }
    for (i32 n = 18; n < 28; ++n)
        EXPECT_FALSE(At(n)->coveringCard1 || At(n)->coveringCard2);
    EXPECT_FALSE(game->clockStarted);
    EXPECT_EQ(game->secondsLeft, 60);
    EXPECT_EQ(game->round, 1);
}

TEST_F(TritowersTest, AFreeCardPlaysARankAboveOrBelowTheWasteKingAndAceNeighbours)
{
    struct Case {
        i32 waste;
        i32 card;
        bool plays;
    };
    for (const Case& c : {Case{5, 6, true}, Case{5, 4, true}, Case{1, 13, true}, Case{13, 1, true},
                          Case{5, 5, false}, Case{5, 7, false}, Case{1, 12, false}, Case{12, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.waste << " " << c.card);
        // For equal ranks the tower card takes another suit, since the same card cannot lie in two
        // places of the deal.
        Dealt({{kWasteCard, {c.waste, C}}, {18, {c.card, c.waste == c.card ? D : S}}});
        EXPECT_EQ(game->IsPlayable(At(18)), c.plays);
        // Cleared so that the sound check below answers for this one press and not for the deal or
        // an earlier case.
        table->soundsPlayed.clear();
        Press(At(18));
        EXPECT_TRUE(game->clockStarted) << "a press on a free card starts the clock";
        EXPECT_EQ(Top(kWaste) == At(18), c.plays);
        EXPECT_EQ(P(kTowers).Size(), c.plays ? 27 : 28);
        EXPECT_EQ(Played(SOL_SOUND_ARCADE_PLAY), c.plays);
    }
}

TEST_F(TritowersTest, ACoveredCardAWasteCardAndAnEmptyWasteRefuseWithoutStartingTheClock)
{
    // Places 0 and 9 hold sixes, which would fit the five on the waste by rank, so their refusal
    // can come only from the cards that cover them.
    Dealt({{kWasteCard, {5, C}}, {0, {6, C}}, {9, {6, D}}, {18, {9, S}}});
    Press(At(0));
    Press(At(9));
    Press(Top(kWaste));
    EXPECT_FALSE(game->clockStarted);
    EXPECT_EQ(P(kTowers).Size(), 28);
    EXPECT_FALSE(game->IsPlayable(At(9)));
    EXPECT_FALSE(game->IsPlayable(Top(kWaste)));
    // A free card of the wrong rank starts the clock all the same.
    Press(At(18));
    EXPECT_TRUE(game->clockStarted);
    EXPECT_EQ(P(kTowers).Size(), 28);
}

TEST_F(TritowersTest, PlayingBothCoveringCardsTurnsTheCardUpAndOneLeavesItDown)
{
    Dealt({{kWasteCard, {5, C}}, {18, {6, C}}, {19, {5, D}}});
    // Card 9 lies under cards 18 and 19.
    Press(At(18));
    EXPECT_FALSE(At(9)->IsFaceUp());
    EXPECT_EQ(At(9)->coveringCard1, nullptr);
    EXPECT_EQ(At(9)->coveringCard2, At(19));
    Press(At(19));
    EXPECT_TRUE(At(9)->IsFaceUp());
    EXPECT_TRUE(Tritowers::IsFree(At(9)));
    // Card 10 lies under cards 19 and 20, and card 20 is still there.
    EXPECT_FALSE(At(10)->IsFaceUp());
    EXPECT_EQ(At(9)->dealtCoveringCard1, At(18)) << "the dealt links stay";
}

TEST_F(TritowersTest, RunsScoreTheirPlaysAndAStockTurnOpensANewRunForAHundred)
{
    // Five plays in a row: 100 + 200 + 300 + 400 + 500.
    Dealt({{kWasteCard, {1, C}}, {18, {2, C}}, {19, {3, C}}, {20, {4, C}}, {21, {5, C}}, {22, {6, C}}});
    for (i32 n = 18; n <= 22; ++n)
        Press(At(n));
    EXPECT_EQ(game->GetRoundScore(), 1500);
    EXPECT_EQ(Tt().runLengths[0], 5);
    EXPECT_EQ(Tt().OpenRun(), 5);
    // A run of five needs one digit, so the tens digit stays hidden.
    EXPECT_TRUE(Tt().runUnitsDigit->IsVisible());
    EXPECT_FALSE(Tt().runTensDigit->IsVisible());
    // Two plays, a stock turn, three plays: 300 + 600 - 100.
    Dealt({{kWasteCard, {1, C}}, {18, {2, C}}, {19, {3, C}}, {20, {9, C}}, {21, {10, C}}, {22, {11, C}},
           {StockCard(0), {8, C}}});
    Press(At(18));
    Press(At(19));
    // Turns up the eight of clubs, on which the nine at place 20 can go; the turn costs 100 and
    // ends the run of two.
    StockClick();
    EXPECT_EQ(Tt().OpenRun(), 0) << "the turn closed the run";
    for (i32 n = 20; n <= 22; ++n)
        Press(At(n));
    // The new run pays from 100 again: 300 - 100 + 600 = 800. Had the run gone on, its three plays
    // would have paid 300 + 400 + 500.
    EXPECT_EQ(game->GetRoundScore(), 800);
    EXPECT_EQ(Tt().runLengths[0], 2);
    EXPECT_EQ(Tt().runLengths[1], 3);
    // Digits count from the units at index 0, so 800 shows index 2 and leaves index 3 hidden.
    EXPECT_TRUE(game->scoreDigits[2]->IsVisible());
    EXPECT_FALSE(game->scoreDigits[3]->IsVisible());
    EXPECT_FALSE(game->minusSign->IsVisible());
}

TEST_F(TritowersTest, TwentyThreeTurnsAloneScoreMinusTwentyThreeHundredWithTheMinusSign)
{
    Make(TRITOWERS_GAME_ID);
    Deal(3);
    for (i32 k = 0; k < 23; ++k)
        StockClick();
    // The 23 turned cards join the one dealt to the waste, which makes 24, and at 100 a turn the
    // score falls to -2300.
    EXPECT_EQ(game->stock->Size(), 0);
    EXPECT_EQ(P(kWaste).Size(), 24);
    EXPECT_TRUE(game->clockStarted) << "a turn starts the clock";
    EXPECT_EQ(game->GetRoundScore(), -2300);
    EXPECT_TRUE(game->minusSign->IsVisible());
    EXPECT_TRUE(game->scoreDigits[3]->IsVisible());
    EXPECT_FALSE(game->scoreDigits[4]->IsVisible());
}

TEST_F(TritowersTest, TheTowersScoreAndMarkInTheOrderTheyFallAndClearingThemEndsTheRound)
{
    Chain();
    const std::vector<i32> order = ChainOrder();
    i32 plays = 0;
    // Reads plays by reference at the moment of the call, so plays must be raised before the score
    // is compared. The k-th play of a run pays 100 * k; 25 plays make 100 * 25 * 26 / 2 = 32,500.
    auto runScore = [&] { return 100 * plays * (plays + 1) / 2; };
    // Stops three short of the end: 25 plays clear the three lower rows and leave the tower tops.
    for (size_t p = 0; p + 3 < order.size(); ++p, ++plays)
        Press(At(order[p]));
    ASSERT_EQ(P(kTowers).Size(), 3);
    EXPECT_EQ(game->GetRoundScore(), runScore());
    struct Fall {
        i32 place;
        i32 sound;
        i32 markerX;
        i32 towers;
    };
    table->soundsPlayed.clear();
    // The towers figure is a running total: the tops pay 5,000, 10,000 and 15,000 in the order
    // they fall, wherever they stand. The marker's x does follow the tower, 110 less than the x of
    // its top card, as 470 - 110 = 360.
    for (const Fall& f : {Fall{2, 7009, 360, 5000}, Fall{0, 7010, 0, 15000}, Fall{1, 7011, 180, 30000}}) {
        SCOPED_TRACE(f.place);
        EXPECT_TRUE(game->IsPlayable(At(f.place)));
        // The sound numbers follow the order of falling, so the same difference picks the marker:
        // 0 for the first tower down, 2 for the last.
        const i32 k = f.sound - 7009;
        Press(At(f.place));
        ++plays;
        EXPECT_TRUE(Played(f.sound));
        EXPECT_TRUE(Tt().towerMarkers[k]->IsVisible());
        EXPECT_EQ(Tt().towerMarkers[k]->GetX(), f.markerX);
        EXPECT_EQ(game->GetRoundScore(), runScore() + f.towers);
    }
    // The list was cleared before the first of the three tops, so this shows that a play that
    // fells a tower has its own sound in place of the usual one.
    EXPECT_FALSE(Played(SOL_SOUND_ARCADE_PLAY));
    // The last card ended the round: 40,600 for the run, 30,000 for the towers, 6,000 for the
    // sixty seconds still on the clock.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(game->totalScore, 40600 + 30000 + 6000);
    // The end of a round leaves the round number as it was and the game not yet over.
    EXPECT_EQ(game->round, 1);
    EXPECT_FALSE(game->gameOver);
    EXPECT_TRUE(std::find(table->soundsStopped.begin(), table->soundsStopped.end(), SOL_SOUND_TEN_SECONDS) !=
                table->soundsStopped.end());
}

TEST_F(TritowersTest, ASavedRoundComesBackWithASecondMoreAStoppedClockAndANewRun)
{
    Dealt({{kWasteCard, {1, C}}, {18, {2, C}}, {19, {3, C}}, {20, {4, C}}});
    Press(At(18));
    Press(At(19));
    // Lets the started clock run below 60, so that the second given back on restore can be seen.
    engine->Ticks(130);
    const i32 seconds = game->secondsLeft;
    ASSERT_LT(seconds, 60);
    const std::vector<u8> block = Save();
    EXPECT_FALSE(Bad(block));
    Restore(block);
    EXPECT_EQ(game->secondsLeft, seconds + 1);
    EXPECT_FALSE(game->clockStarted);
    EXPECT_EQ(P(kTowers).Size(), 26);
    EXPECT_EQ(P(kWaste).Size(), 3);
    EXPECT_EQ(game->GetRoundScore(), 300);
    std::vector<u8> again = Save();
    // The common part lies at the end of the block, so the offset of its time field is counted
    // from there. Those four bytes are left out of the comparison.
    const size_t time = again.size() - SOL_COMMON_SIZE + SOL_COMMON_TIME;
    std::vector<u8> expected = block;
    // Writing one byte is enough, as the seconds never pass 60 and the higher bytes stay zero.
    expected[Tritowers::kSecondsAt] = static_cast<u8>(seconds + 1);
    for (size_t i = 0; i < again.size(); ++i)
        if (i < time || i >= time + 4) {
            EXPECT_EQ(again[i], expected[i]) << i;
        }
    // The next play opens a new run, and the clock waits for it.
    engine->Ticks(200);
    EXPECT_EQ(game->secondsLeft, seconds + 1);
    Remember();
    SolCard* next = nullptr;
    // Searched by rank and suit, because two cards have left the pile and place 20 is no longer
    // index 20.
    for (i32 n = 0; n < P(kTowers).Size(); ++n)
        if (P(kTowers).At(n)->GetRank() == 4 && P(kTowers).At(n)->GetSuit() == Card(4, C)->GetSuit())
            next = P(kTowers).At(n);
    ASSERT_TRUE(next);
    Press(next);
    EXPECT_TRUE(game->clockStarted);
    // The four follows the three on the waste, yet it counts as the first play of a second run:
    // 300 + 100 = 400, where a third play in the old run would have made 600.
    EXPECT_EQ(Tt().runLengths[1], 1);
    EXPECT_EQ(game->GetRoundScore(), 400);
}

TEST_F(TritowersTest, PlaysBetweenRestoresStayWithinTheRunsAndEveryBlockIsSound)
{
    Chain();
    const std::vector<i32> order = ChainOrder();
    std::vector<std::pair<i32, i32>> cards;
    // Rank and suit are noted before the first Restore, since they still name a card when the old
    // pointers do not.
    for (i32 n : order)
        cards.push_back({At(n)->GetRank(), At(n)->GetSuit()});
    // Leaves the last tower card unplayed, so the round is still open at each of the 27 saves.
    for (size_t p = 0; p + 1 < cards.size(); ++p) {
        SCOPED_TRACE(p);
        SolCard* card = nullptr;
        for (i32 n = 0; n < P(kTowers).Size(); ++n)
            if (P(kTowers).At(n)->GetRank() == cards[p].first && P(kTowers).At(n)->GetSuit() == cards[p].second)
                card = P(kTowers).At(n);
        ASSERT_TRUE(card);
        Press(card);
        ASSERT_EQ(P(kTowers).Size(), 27 - static_cast<i32>(p));
        const std::vector<u8> block = Save();
        ASSERT_FALSE(Bad(block));
        Restore(block);
        Settle();
    }
    i32 sum = 0;
    // Each restore closes the run, so 27 plays ask for 27 runs, but the array has 26 entries. The
    // first 25 hold one play each and the last holds two: 25 + 2 = 27.
    for (i32 run : Tt().runLengths) {
        EXPECT_GE(run, 1);
        sum += run;
    }
    EXPECT_EQ(sum, 27);
    EXPECT_EQ(Tt().runLengths[25], 2) << "the plays past the last entry went on its run";
}

TEST_F(TritowersTest, DamagedBlocksAreRefused)
{
    Dealt({{kWasteCard, {1, C}}, {18, {2, C}}, {19, {3, C}}});
    Press(At(18));
    const std::vector<u8> good = Save();
    // The undamaged block has to pass first, or the refusals below would prove nothing.
    ASSERT_FALSE(Bad(good));
    const i32 waste = game->deck->IndexOf(Top(kWaste));
    const i32 covered = game->deck->IndexOf(At(0));
    // Writes a 32-bit value lowest byte first, the order in which the block holds its numbers.
    auto i32At = [](std::vector<u8>& b, i32 at, i32 v) {
        for (i32 k = 0; k < 4; ++k)
            b[static_cast<size_t>(at + k)] = static_cast<u8>(static_cast<u32>(v) >> (8 * k));
    };
    struct Damage {
        const char* what;
        std::function<void(std::vector<u8>&)> apply;
    };
    // The block opens with tables of 52 bytes, one byte a card by deck index, that name covering
    // cards; 60 is past the last index, 51. One card has been played, so a run of 2 is already too
    // long, and 29 is more than the 28 tower cards. A zero run followed by a 1 breaks the rule
    // that runs fill the array from the front.
    const std::vector<Damage> damages = {
        {"a cover by a waste card", [&](std::vector<u8>& b) { b[static_cast<size_t>(covered)] = static_cast<u8>(waste); }},
        {"a cover by itself", [&](std::vector<u8>& b) { b[static_cast<size_t>(52 + covered)] = static_cast<u8>(covered); }},
        {"a cover past the deck", [&](std::vector<u8>& b) { b[static_cast<size_t>(104 + covered)] = 60; }},
        {"round 0", [&](std::vector<u8>& b) { i32At(b, Tritowers::kRoundAt, 0); }},
        {"round 4", [&](std::vector<u8>& b) { i32At(b, Tritowers::kRoundAt, 4); }},
        {"61 seconds", [&](std::vector<u8>& b) { i32At(b, Tritowers::kSecondsAt, 61); }},
        {"-1 seconds", [&](std::vector<u8>& b) { i32At(b, Tritowers::kSecondsAt, -1); }},
        {"a run of 29", [&](std::vector<u8>& b) { i32At(b, Tritowers::kRunsAt, 29); }},
        {"runs not packed", [&](std::vector<u8>& b) { i32At(b, Tritowers::kRunsAt, 0); i32At(b, Tritowers::kRunsAt + 4, 1); }},
        {"runs summing past the plays", [&](std::vector<u8>& b) { i32At(b, Tritowers::kRunsAt, 2); }},
        {"minus one draw", [&](std::vector<u8>& b) { i32At(b, Tritowers::kDrawsAt, -1); }},
        {"a tower card twice", [&](std::vector<u8>& b) { b[225] = b[224]; }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        // Each damage goes on a new copy of the good block, so a refusal is due to that one
        // change.
        std::vector<u8> bad = good;
        d.apply(bad);
        EXPECT_TRUE(Bad(bad));
    }
}

TEST_F(TritowersTest, QuickClicksArriveAsPressesWhileTheGameLives)
{
    ASSERT_TRUE(VEKshell);
    VEKshell->doubleClickEnabled = true;
    Make(TRITOWERS_GAME_ID);
    EXPECT_FALSE(VEKshell->doubleClickEnabled);
    // A restore makes the new game before the old one goes.
    Solitaire_Game* next = MakeSolRuleSet(TRITOWERS_GAME_ID);
    delete game;
    game = next;
    solGame = game;
    EXPECT_FALSE(VEKshell->doubleClickEnabled);
    delete game;
    // Both pointers are cleared at once, so neither is left on the deleted game.
    game = nullptr;
    solGame = nullptr;
    EXPECT_TRUE(VEKshell->doubleClickEnabled);
}

}  // namespace
