// Bowling through its rule object and its bowlers: the frames scored as ten-pin bowling ball by
// ball, the marks and totals on the sheet, the pins' order, the end of a ball and its count, the
// racks of the tenth frame, the turn between bowlers and its blinking marker, and the saved block.
#include "games/solitaire/rules/Bowling.h"
#include "games/solitaire/rules/SolRulesHarness.h"

#include "veklib/platform/OSHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The scoring tests feed pin counts straight to a bowler and read the totals and sheet marks,
// without any card moved. The rack tests lay cards on the pins and miss piles and call AfterMove,
// which decides whether the ball is over and records its count. The remaining tests click through
// the stock until frames, turns and the game end. The number of bowlers comes from a global that
// has to be set before a game is made, so Start sets it and TearDown puts it back to one.
constexpr i32 kSpades = 0, kClubs = 1, kHearts = 3;

class BowlingTest : public SolRulesTest {
public:
    // The global outlives the fixture. Left at 2 or 3, it would give that many bowlers to the next
    // test that makes a Bowling game without setting it.
    void TearDown() override
    {
        solBowlersWithoutShell = 1;
        SolRulesTest::TearDown();
    }
    // Valid only once Start has made a Bowling game.
    Bowling& G() { return static_cast<Bowling&>(*game); }
    Bowler& B(i32 i = 0) { return *G().bowlers[i]; }
    // A new game of that many bowlers.
    void Start(i32 bowlers = 1, i32 options = -1)
    {
        // Set before Make and Deal, so that both see the wanted number of bowlers.
        solBowlersWithoutShell = bowlers;
        Make(BOWLING_GAME_ID, options);
        Deal(7);
    }
    // The balls recorded one after another as the rule object records them, each frame passed on
    // when its bowler says it is over.
    void Bowl(const std::vector<i32>& balls)
    {
        for (const i32 pins : balls) {
            B().RecordBall(pins);
            // AdvanceBall returns false when the frame is over. The test then moves to the next
            // frame itself, because the change of turn that does this in play is not run here.
            if (!B().AdvanceBall())
                ++B().currentFrame;
        }
    }
    std::vector<i32> Totals()
    {
        std::vector<i32> totals;
        for (i32 f = 0; f < Bowler::kFrames; ++f)
            totals.push_back(B().GetFrameTotal(f));
        return totals;
    }
    // Counts how often the strike sound is among those the table has played so far, so a test that
    // wants the strikes of its own balls clears the list first.
    i32 Strikes() const
    {
        i32 n = 0;
        for (const i32 sound : table->soundsPlayed)
            n += sound == Bowler::kStrikeSound ? 1 : 0;
        return n;
    }
};

TEST_F(BowlingTest, FramesScoreAsTenPinBowling)
{
    struct Case {
        const char* name;
        std::vector<i32> balls;
        std::vector<i32> totals;
    };
    // Balls, not frames: a perfect game takes twelve strikes, the tenth frame's two extra balls
    // included, and a game of nines and misses takes twenty balls.
    const std::vector<i32> x12(12, 10), nines = {9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0};
    // In the first case frame 1 is 10 + 10 + 7 = 27, frame 2 adds 10 + 7 + 2 for 46 and frame 3
    // adds 9 for 55. All fives need a 21st ball, because the spare in the tenth frame earns one
    // more. In the mixed game each strike adds 10 + 5 + 5 and each spare 10 + 10, so every frame
    // is worth 20. Frames not yet bowled report 0.
    const Case cases[] = {
        {"X X 7 2", {10, 10, 7, 2}, {27, 46, 55, 0, 0, 0, 0, 0, 0, 0}},
        {"a perfect game", x12, {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}},
        {"nine and a miss", nines, {9, 18, 27, 36, 45, 54, 63, 72, 81, 90}},
        {"5/ with a bonus 5", std::vector<i32>(21, 5), {15, 30, 45, 60, 75, 90, 105, 120, 135, 150}},
        {"X and 5/ in turn",
         {10, 5, 5, 10, 5, 5, 10, 5, 5, 10, 5, 5, 10, 5, 5, 10},
         {20, 40, 60, 80, 100, 120, 140, 160, 180, 200}},
        {"a spare then a gutter ball", {3, 7, 0, 0}, {10, 10, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"two gutter balls", {0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Start();
        Bowl(c.balls);
        EXPECT_EQ(Totals(), c.totals) << c.name;
    }
}

TEST_F(BowlingTest, TheTenthFrameMarksItsBallsAndSoundsItsStrikes)
{
    struct Case {
        std::vector<i32> balls;
        const char* marks[3];
        i32 strikeSounds;
        i32 total;
    };
    // Ten pins with the second ball after a 0 are a spare and not a strike. Ten pins after a spare
    // are marked X but play no strike sound.
    const Case cases[] = {
        {{10, 10, 10}, {"X", "X", "X"}, 3, 30},
        {{3, 7, 10}, {"3", "/", "X"}, 0, 20},
        {{10, 4, 6}, {"X", "4", "/"}, 1, 20},
        {{0, 10, 5}, {"0", "/", "5"}, 0, 15},
        {{4, 3}, {"4", "3", ""}, 0, 7},
    };
    for (const Case& c : cases) {
        Start();
        table->soundsPlayed.clear();
        // Starting in the tenth frame leaves the first nine at 0, so the running total is the
        // tenth frame's alone, such as 3 + 7 + 10 = 20.
        B().currentFrame = 9;
        Bowl(c.balls);
        const BowlingScoreSheet& sheet = *B().scoreSheet;
        for (i32 b = 0; b < 3; ++b)
            EXPECT_STREQ(sheet.MarkText(27 + b), c.marks[b]) << c.balls[0] << " ball " << b;
        EXPECT_EQ(Strikes(), c.strikeSounds) << c.balls[0];
        EXPECT_EQ(B().GetFrameTotal(9), c.total);
        EXPECT_STREQ(sheet.MarkText(30), std::to_string(c.total).c_str());
        EXPECT_EQ(B().currentFrame, 10) << "the frame is over";
    }
}

TEST_F(BowlingTest, TheSheetDrawsEachMarkAndTotalOnce)
{
    Start();
    // The strike is worth 10 + 3 + 7 = 20. The spare adds 10 and the next ball's 0, which makes
    // 30, and the gutter frame keeps 30.
    Bowl({10, 3, 7, 0, 0});
    const BowlingScoreSheet& sheet = *B().scoreSheet;
    EXPECT_STREQ(sheet.MarkText(0), "X");
    EXPECT_STREQ(sheet.MarkText(3), "3");
    EXPECT_STREQ(sheet.MarkText(4), "/");
    EXPECT_STREQ(sheet.MarkText(2), "20");
    EXPECT_STREQ(sheet.MarkText(5), "30");
    EXPECT_STREQ(sheet.MarkText(8), "30") << "two gutter balls still show their total";
    EXPECT_EQ(sheet.marks[0]->GetLeft(), sheet.GetX() + BowlingScoreSheet::kNameWidth + BowlingScoreSheet::kFrameWidth - 9) << "a strike's X sits in the second box";
    EXPECT_EQ(sheet.marks[3]->GetLeft(), sheet.GetX() + BowlingScoreSheet::kNameWidth + BowlingScoreSheet::kFrameWidth + 4 + 1) << "an open count sits one further right";
    vekText* shown = sheet.marks[3];
    // Showing the same ball a second time must keep the same text object, which is why the
    // pointers are compared and not the text.
    B().scoreSheet->ShowBall(1, 0, 3);
    EXPECT_EQ(sheet.marks[3], shown) << "a mark is never drawn again";
    // Reset drops the marks as well as the counts. Since a mark that exists is not drawn again,
    // one left over would stay on the sheet into the next game.
    B().Reset();
    EXPECT_EQ(sheet.marks[0], nullptr);
    EXPECT_EQ(Totals(), std::vector<i32>(10, 0));
}

// A table of the test's own for the bowler at frame f, ball b with the frame's earlier balls:
// filled pins (ranks rising from the head pin) and cards on the two miss piles.
struct Rack {
    i32 frame;
    i32 ball;
    // Pins recorded for the balls already bowled in this frame, in order.
    std::vector<i32> earlier;
    // All the pins filled on the table, including those an earlier ball filled in the same rack.
    i32 pins;
    i32 firstMiss;
    i32 secondMiss;
    bool ends;
    // What the ball is credited with. It is compared only when the ball ends.
    i32 count;
};

TEST_F(BowlingTest, ABallEndsWithTheRackOrItsMissesAndCountsItsOwnPins)
{
    // In a rack that goes on, the count is the filled pins less those of the earlier ball: 6 - 4 =
    // 2, or 10 - 4 = 6 for a spare. In the tenth frame a strike or a spare brings a fresh rack, so
    // after {10}, {3, 7} or {10, 10} all the filled pins count, and three misses on the first pile
    // end the ball. After {10, 4} the rack goes on, so 7 pins count 3 and the second miss pile has
    // to fill too.
    const Rack racks[] = {
        {0, 0, {}, 4, 3, 0, true, 4},
        {0, 0, {}, 10, 0, 0, true, 10},
        {0, 0, {}, 4, 2, 0, false, 0},
        {0, 1, {4}, 6, 3, 2, false, 0},
        {0, 1, {4}, 6, 3, 3, true, 2},
        {0, 1, {4}, 10, 3, 0, true, 6},
        {9, 1, {10}, 3, 3, 0, true, 3},
        {9, 2, {10, 4}, 7, 3, 2, false, 0},
        {9, 2, {10, 4}, 7, 3, 3, true, 3},
        {9, 2, {3, 7}, 5, 3, 0, true, 5},
        {9, 2, {0, 10}, 5, 3, 0, true, 5},
        {9, 2, {10, 10}, 2, 3, 0, true, 2},
    };
    for (const Rack& r : racks) {
        Start();
        Bare();
        Bowler& bowler = B();
        bowler.currentFrame = r.frame;
        bowler.currentBall = r.ball;
        for (size_t k = 0; k < r.earlier.size(); ++k) {
            // The earlier balls are written straight into the frame. Each needs its rolled flag as
            // well, since a count of 0 does not tell a gutter ball from one not bowled.
            bowler.frames[r.frame]->pins[k] = r.earlier[k];
            bowler.frames[r.frame]->rolled[k] = 1;
        }
        // Ranks 1 to 10 rise from the head pin, which is the order the pins have to keep.
        for (i32 p = 0; p < r.pins; ++p)
            Lay(p, p + 1, kSpades);
        for (i32 m = 0; m < r.firstMiss; ++m)
            Lay(Bowling::kFirstMiss, 11 + m, kHearts);
        for (i32 m = 0; m < r.secondMiss; ++m)
            Lay(Bowling::kSecondMiss, 11 + m, kClubs);
        // Laying cards triggers no rule by itself, so this call is what makes the game judge the
        // table.
        game->AfterMove();
        const std::string name = std::to_string(r.frame) + "/" + std::to_string(r.ball) + " pins " + std::to_string(r.pins);
        EXPECT_EQ(bowler.frames[r.frame]->rolled[r.ball] != 0, r.ends) << name;
        if (r.ends) {
            EXPECT_EQ(bowler.frames[r.frame]->pins[r.ball], r.count) << name;
        }
    }
}

TEST_F(BowlingTest, PinsRiseFromTheHeadPinAndClicksFillAPinElseTheMissPile)
{
    Start();
    Bare();
    Lay(0, 3, kSpades);
    // With 3 on the head pin and 9 on pin 4, the pins between may only take ranks that keep the
    // row rising.
    Lay(4, 9, kSpades);
    Lay(Bowling::kTurned, 3, kHearts);
    Click(Top(Bowling::kTurned));
    EXPECT_EQ(P(0).Size(), 2) << "a filled pin takes its own rank first";
    Lay(Bowling::kTurned, 5, kHearts);
    Click(Top(Bowling::kTurned));
    // Pins 1, 2 and 3 are all empty between the 3 and the 9, and the click takes the first of
    // them.
    EXPECT_EQ(P(1).Size(), 1) << "the first pin that keeps the order";
    Lay(Bowling::kTurned, 2, kHearts);
    SolCard* low = Top(Bowling::kTurned);
    EXPECT_FALSE(Drag(low, 3)) << "a pin after the head pin's 3 takes nothing lower";
    EXPECT_FALSE(Drag(low, Bowling::kSecondMiss)) << "the second miss pile waits for the first";
    Click(low);
    EXPECT_EQ(Top(Bowling::kFirstMiss), low);
    EXPECT_EQ(game->score, 1) << "a miss counts one";
    EXPECT_FALSE(Drag(low, 2)) << "a card on a miss pile stays there";
}

TEST_F(BowlingTest, ShortMissPilesEndABallAtTwoMisses)
{
    Start(1, 0x01);
    EXPECT_EQ(P(Bowling::kFirstMiss).capacity, 2);
    EXPECT_EQ(P(Bowling::kSecondMiss).capacity, 2);
    Bare();
    // No rank is higher than the king on the head pin, so the 5 and the 6 fit on no pin after it
    // and both become misses.
    Lay(0, 13, kSpades);
    Lay(Bowling::kTurned, 5, kHearts);
    Click(Top(Bowling::kTurned));
    EXPECT_FALSE(B().frames[0]->rolled[0]);
    Lay(Bowling::kTurned, 6, kHearts);
    Click(Top(Bowling::kTurned));
    EXPECT_TRUE(B().frames[0]->rolled[0]);
    // The king is the one filled pin, so the ball counts 1.
    EXPECT_EQ(B().GetPins(0, 0), 1);
    EXPECT_EQ(B().currentBall, 1);
    EXPECT_EQ(P(Bowling::kFirstMiss).Size(), 2) << "the second ball bowls at the same rack";
    EXPECT_EQ(game->deck->moveCounter, 0) << "undo never reaches back past a ball";
}

// Plays every ball by clicks on the stock and the turned card until the game ends.
void PlayOut(BowlingTest& t, Solitaire_Game& g, i32& clicks)
{
    // The limit ends the loop if a game gets stuck, and the caller then fails on gameOver and
    // prints the clicks reached.
    for (clicks = 0; clicks < 5000 && !g.gameOver; ++clicks) {
        // A turned card goes first, onto a pin or a miss pile, which frees the place for the next
        // card from the stock.
        if (SolCard* turned = g.GetHand(Bowling::kTurned)->GetTopCard())
            t.Click(turned);
        else
            t.StockClick();
    }
}

TEST_F(BowlingTest, OneBowlerPlaysTenFramesToTheEnd)
{
    Start();
    EXPECT_EQ(game->stock->Size(), 52) << "the deal lays nothing";
    EXPECT_TRUE(game->NoMovesMade());
    i32 clicks = 0;
    PlayOut(*this, *game, clicks);
    ASSERT_TRUE(game->gameOver) << clicks;
    EXPECT_EQ(ended, 1);
    // Frames are numbered from 0, so 10 means that the last one is finished.
    EXPECT_EQ(B().currentFrame, 10);
    EXPECT_EQ(game->score, B().GetFrameTotal(9));
    EXPECT_EQ(game->GetFinalScore(), B().GetFrameTotal(9));
    EXPECT_GT(B().GetFrameTotal(9), 0);
    EXPECT_FALSE(table->saveEnabled) << "Bowling never offers saving";
}

TEST_F(BowlingTest, BowlersTakeTurnsFrameByFrameAndTheMarkerBlinksBetweenThem)
{
    Start(2);
    EXPECT_EQ(G().numBowlers, 2);
    EXPECT_TRUE(B(1).scoreSheet->IsVisible());
    EXPECT_FALSE(B(2).scoreSheet->IsVisible()) << "an empty seat's sheet stays hidden";
    EXPECT_EQ(B(1).scoreSheet->GetY(), B(0).scoreSheet->GetY() + B(0).scoreSheet->GetHeight()) << "sheets stack by seat";
    Bare();
    // All ten pins filled in order with the first ball make a strike, which ends the frame at once
    // and passes the turn on.
    for (i32 p = 0; p < 10; ++p)
        Lay(p, p + 1, kSpades);
    game->AfterMove();
    EXPECT_TRUE(B(0).IsStrike(0));
    EXPECT_EQ(G().currentBowler, 1) << "a strike ends the frame";
    EXPECT_EQ(B(0).currentFrame, 1);
    EXPECT_EQ(game->stock->Size(), 52) << "a fresh rack";
    EXPECT_EQ(G().turnMarker->GetY(), B(1).scoreSheet->GetY());

    const bool shown = G().turnMarker->IsVisible();
    // The time of the last blink is moved back instead of waiting. After 200 milliseconds the
    // marker stays as it was, and after 300 it has changed, so the interval lies between the two.
    G().lastBlinkTime = GetSystemMilliseconds() - 200;
    game->Doit();
    EXPECT_EQ(G().turnMarker->IsVisible(), shown);
    G().lastBlinkTime = GetSystemMilliseconds() - 300;
    game->Doit();
    EXPECT_NE(G().turnMarker->IsVisible(), shown);

    i32 clicks = 0;
    PlayOut(*this, *game, clicks);
    ASSERT_TRUE(game->gameOver);
    EXPECT_EQ(B(0).currentFrame, 10);
    EXPECT_EQ(B(1).currentFrame, 10);
    EXPECT_EQ(game->score, B(0).GetFrameTotal(9)) << "the result is bowler 0's";

    Start(1);
    const bool alone = G().turnMarker->IsVisible();
    // A whole second is well past the interval that made the marker change with two bowlers.
    G().lastBlinkTime = GetSystemMilliseconds() - 1000;
    game->Doit();
    EXPECT_EQ(G().turnMarker->IsVisible(), alone) << "one bowler's marker never blinks";
}

TEST_F(BowlingTest, TheShortMissOptionTakesEffectOnlyBeforeTheFirstMove)
{
    Start();
    context->Settings()[SOL_OFFSET_OPTIONS + BOWLING_GAME_ID] = 0x01;
    game->RefreshHands();
    EXPECT_EQ(P(Bowling::kFirstMiss).capacity, 2) << "no move made yet";
    // The option is switched back off before the first card is placed. The capacity staying at 2
    // after the refresh shows that the game now holds to the value it took earlier.
    context->Settings()[SOL_OFFSET_OPTIONS + BOWLING_GAME_ID] = 0x00;
    StockClick();
    SolCard* placed = Top(Bowling::kTurned);
    Click(placed);
    game->RefreshHands();
    EXPECT_EQ(P(Bowling::kFirstMiss).capacity, 2) << "the game goes on as it began";
    Undo();
    EXPECT_EQ(Top(Bowling::kTurned), placed) << "a placement within a ball is taken back";
}

TEST_F(BowlingTest, AScoreAbove229Wins)
{
    Start();
    game->score = 229;
    EXPECT_FALSE(game->IsWon());
    game->score = 230;
    EXPECT_TRUE(game->IsWon());
}

TEST_F(BowlingTest, TheSavedBlockRestoresTheRackAndRefusesDamage)
{
    Start(3);
    StockClick();
    Click(Top(Bowling::kTurned));
    // The position is saved in the middle of a ball, with one card placed and another turned.
    StockClick();
    // The move history is not saved: a restored game starts its undo afresh.
    auto table = [this] {
        std::vector<std::string> lines = Dump();
        // Finding the word at position 0 means that the line starts with it, so only the move
        // counter's line is dropped.
        std::erase_if(lines, [](const std::string& line) { return line.rfind("moveCounter", 0) == 0; });
        return lines;
    };
    const std::vector<std::string> before = table();
    std::vector<u8> block = Save();
    ASSERT_EQ(block.size(), 1416u);
    EXPECT_EQ(block[Bowling::kBowlersOffset], 3);
    // The undamaged block has to be accepted first, or the refusals below would prove nothing
    // about the damage.
    EXPECT_FALSE(Bad(block));
    Restore(block);
    EXPECT_EQ(table(), before);
    EXPECT_EQ(G().numBowlers, 3);

    struct Damage {
        const char* name;
        size_t at;
        u8 value;
    };
    // The card byte written twice is taken from place 0, or from place 4 when place 0 holds 0xFF.
    const Damage damages[] = {
        {"a card byte past the deck", 0, 0xFE},
        {"no bowler", Bowling::kBowlersOffset, 0},
        {"five bowlers", Bowling::kBowlersOffset, 5},
        {"a card twice", 47 - 1, block[0] != 0xFF ? block[0] : block[4]},
    };
    for (const Damage& d : damages) {
        // Each damage goes into a new copy, so that a refusal comes from that one byte.
        std::vector<u8> bad = block;
        bad[d.at] = d.value;
        EXPECT_TRUE(Bad(bad)) << d.name;
    }
}

}  // namespace
