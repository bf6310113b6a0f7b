// The pond at the table: with the stock empty the fish leave at their next edge, none comes back
// and a click on one is refused; a click on a fish while the asked seat's bottle still plays its
// go fish cuts the animation short; the crab rises while South must fish; a seat with nobody left
// to ask fishes unasked, computer or South, and the table goes on; the table's line of words
// stands in front of every fish.
#include "GoFishTableSupport.h"

#include "base/MessageTexts.h"
#include "card/TableText.h"
#include "shell/Character.h"
#include "support/TableCoverage.h"
#include "support/TableTextFit.h"

namespace {

class GoFishTablePond : public GoFishTableTest {
protected:
    // The window's pixels inside the rectangle, row by row.
    static std::vector<u8> Pixels(const Rect& r)
    {
        const std::vector<u8> rgb = FrameRgb();
        std::vector<u8> part;
        for (i32 y = r.top; y < r.bottom; ++y)
            part.insert(part.end(), rgb.begin() + (y * 640 + r.left) * 3, rgb.begin() + (y * 640 + r.right) * 3);
        return part;
    }

    // South asks West for nines; West has none and sends South fishing.
    void AskWestForNines()
    {
        ASSERT_EQ(WaitForSouth(), Turn::Ask);
        const std::string hands[4] = {"5C 9C", "5D 6C 6D", "5H 6H", "5S 6S"};
        const int books[4] = {3, 3, 2, 2};
        SetTable(0, GOFISH_GS_ASKING_FOR_CARDS, hands, "9D 9H 9S", books);
        ASSERT_EQ(WaitForSouth(600), Turn::Ask);
        AskByClicks(1, 1, false, false);
    }

    int FishOnScreen()
    {
        int n = 0;
        for (int i = 0; i < GOFISH_NUM_FISH; ++i)
            n += D().GetFish(i)->IsOnScreen();
        return n;
    }
};

TEST_F(GoFishTablePond, WithTheStockEmptyTheFishLeaveForGoodAndAreNotCaught)
{
    MakeGoFishShell();
    EnterGoFish();
    ASSERT_EQ(WaitForSouth(), Turn::Ask);
    ASSERT_GT(FishOnScreen(), 0);
    // South must fish, but the pond is empty: the flow is not told yet.
    const std::string hands[4] = {"3C 3D", "3H", "3S", "-"};
    const int books[4] = {3, 3, 3, 3};
    SetTable(0, GOFISH_GS_GO_FISH, hands, "", books, false);
    ASSERT_GT(FishOnScreen(), 0);
    GoFishFish* fish = nullptr;
    for (int i = 0; i < GOFISH_NUM_FISH && !fish; ++i)
        if (D().GetFish(i)->IsOnScreen())
            fish = D().GetFish(i);
    vekEvent press;
    press.type = kEventButtonDown;
    press.modifiers = kModLeftButton;
    press.x = fish->GetRect().left + fish->GetWidth() / 2;
    press.y = fish->GetRect().top + fish->GetHeight() / 2;
    EXPECT_FALSE(fish->AcceptsEvent(&press)) << "no fish is caught from an empty pond";
    ClickAFish();
    Tick();
    EXPECT_EQ(Stage(), GOFISH_GS_GO_FISH);
    EXPECT_FALSE(goFishRoom->IsScriptBusy());
    // Each leaves at its next edge; none comes back.
    ASSERT_TRUE(TableHarness::RunUntil([&] { return FishOnScreen() == 0; }, 4000));
    Ticks(1500);
    EXPECT_EQ(FishOnScreen(), 0);
    EXPECT_EQ(D().GetCrab()->GetView(), GOFISH_VIEW_CRAB) << "the crab rises only while a fish can be caught";
}

TEST_F(GoFishTablePond, WhileSouthMustFishAFishTurnsAwayFromThePointerAndFlees)
{
    MakeGoFishShell();
    EnterGoFish();
    ASSERT_EQ(WaitForSouth(), Turn::Ask);
    const std::string hands[4] = {"5C 9C", "5D 6C 6D", "5H 6H", "5S 6S"};
    const int books[4] = {3, 3, 2, 2};
    SetTable(0, GOFISH_GS_GO_FISH, hands, "9D 9H 9S", books, false);
    GoFishFish* fish = nullptr;
    ASSERT_TRUE(TableHarness::RunUntil(
        [&] {
            for (int i = 0; i < GOFISH_NUM_FISH && !fish; ++i) {
                GoFishFish* f = D().GetFish(i);
                if (f->IsOnScreen() && f->GetFishScript()->GetDirection() > 0 && f->GetX() > 60 && f->GetX() < 350)
                    fish = f;
            }
            return fish != nullptr;
        },
        2000));
    // The pointer just ahead of it.
    const int hw = fish->GetWidth() / 2, hh = fish->GetHeight() / 2;
    MouseMove(fish->GetX() + hw + 40, fish->GetY() + hh);
    ASSERT_TRUE(TableHarness::RunUntil([&] { return fish->GetFishScript()->GetDirection() < 0; }, 200));
    EXPECT_TRUE(fish->GetFishScript()->IsNearMouse());
    // Fleeing: five pixels a stroke and more, away from the pointer.
    const int x = fish->GetX();
    Ticks(40);
    EXPECT_LE(fish->GetX(), x - 10);
}

TEST_F(GoFishTablePond, AFishClickDuringTheBottlesGoFishRestsTheBottlesAndStopsTheirSounds)
{
    MakeGoFishShell(0, true);
    EnterGoFish();
    AskWestForNines();
    GoFishBottle* bottle = D().GetPlayer(1)->GetBottle();
    ASSERT_TRUE(TableHarness::RunUntil([&] { return bottle->GetCycle() != nullptr; }, 600));
    Ticks(2);
    EXPECT_TRUE(IsSounding(GOFISH_SOUND_BOTTLE));
    EXPECT_EQ(Stage(), GOFISH_GS_GO_FISH);
    ASSERT_TRUE(goFishGame->IsBusy());
    ASSERT_TRUE(ClickAFish());
    EXPECT_EQ(Stage(), GOFISH_GS_FISHING);
    EXPECT_FALSE(IsSounding(GOFISH_SOUND_BOTTLE));
    EXPECT_FALSE(IsSounding(GOFISH_SOUND_BOTTLE_REST));
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; ++seat) {
        GoFishBottle* b = D().GetPlayer(seat)->GetBottle();
        EXPECT_EQ(b->GetCycle(), nullptr) << seat;
        EXPECT_EQ(b->GetCel(), b->GetLastCel() - 1) << seat;
        EXPECT_FALSE(b->IsFlashing()) << seat;
    }
    ASSERT_TRUE(TableHarness::RunUntil([&] { return S().GetPlayerHandSize(0) == 3; }, 600)) << "South's catch";
}

TEST_F(GoFishTablePond, AFishClickWhileTheAskedSeatStillSaysGoFishCatchesTheFishAndTheTableGoesOn)
{
    MakeGoFishShell(0, true);
    // The talk with its real length: the asked seat is still speaking when South clicks.
    GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
    settings->speechOn = 1;
    settings->chattiness = 10;
    m_shell->SaveLoggedInPlayer();
    EnterGoFish();
    AskWestForNines();
    Character* west = m_shell->GetCharacter(1);
    ASSERT_NE(west, nullptr);
    ASSERT_TRUE(TableHarness::RunUntil([&] { return Stage() == GOFISH_GS_GO_FISH && west->IsTalking(); }, 600));
    ASSERT_TRUE(goFishGame->IsBusy());
    ASSERT_TRUE(ClickAFish());
    EXPECT_EQ(Stage(), GOFISH_GS_FISHING);
    // West's line runs out while South's catch flies in; the table goes on to the next turn.
    ASSERT_TRUE(TableHarness::RunUntil([&] { return S().GetPlayerHandSize(0) == 3; }, 600)) << "South's catch";
    ASSERT_TRUE(TableHarness::RunUntil([&] { return !west->IsTalking(); }, 1200));
    EXPECT_NE(WaitForSouth(), Turn::Timeout);
    for (const std::string& assertion : recordedAsserts)
        ADD_FAILURE() << "assertion " << assertion;
}

TEST_F(GoFishTablePond, ASeatWithNobodyToAskFishesUnaskedAndTheTableGoesOn)
{
    MakeGoFishShell();
    EnterGoFish();
    ASSERT_EQ(WaitForSouth(), Turn::Ask);
    const int books[4] = {3, 3, 3, 3};
    for (int seat : {0, 1}) {
        SCOPED_TRACE(seat);
        if (D().GetStandings()->IsOpen()) {
            Click(D().GetStandings()->GetOkButton());
            // The next game may open with a computer asking South: answer until South asks.
            Turn turn = WaitForSouth();
            for (int answers = 0; answers < 20 && (turn == Turn::Bottle || turn == Turn::Fish); ++answers) {
                if (turn == Turn::Bottle)
                    PressFeature(D().GetPlayer(0)->GetBottle(), false, -1, -1);
                else
                    ASSERT_TRUE(ClickAFish());
                turn = WaitForSouth();
            }
            ASSERT_EQ(turn, Turn::Ask);
        }
        std::string hands[4] = {"-", "-", "-", "-"};
        hands[seat] = "8C 8D";
        SetTable(seat, GOFISH_GS_ASKING_FOR_CARDS, hands, "8H 8S", books);
        if (seat == 0) {
            ASSERT_EQ(WaitForSouth(600), Turn::Fish);
            ASSERT_TRUE(ClickAFish());
        }
        ASSERT_TRUE(TableHarness::RunUntil([&] { return S().GetPlayerHandSize(seat) == 3; }, 3000)) << "no fish";
        // The turn passes and the table goes on to the game's end.
        ASSERT_TRUE(TableHarness::RunUntil([&] { return S().GetCurrentPlayer() != seat; }, 3000));
        ASSERT_EQ(WaitForSouth(6000), Turn::Standings);
        EXPECT_EQ(S().GetBooks(0) + S().GetBooks(1) + S().GetBooks(2) + S().GetBooks(3), 13);
        EXPECT_TRUE(recordedAsserts.empty());
    }
}

// The question and the go fish said on the table stay readable while the fish swim: nothing is
// drawn over the line, and a fish anywhere across it changes none of the line's pixels (the fish
// swim behind the plank the words are written on). The longest sentences fit the line.
TEST_F(GoFishTablePond, TheTableLineStandsInFrontOfEveryFish)
{
    MakeGoFishShell(0, true);
    EnterGoFish();
    ASSERT_EQ(WaitForSouth(), Turn::Ask);
    AskByClicks(1, 0, false, false);
    vekText* line = D().GetTableLine();
    ASSERT_TRUE(TableHarness::RunUntil([&] { return line->IsVisible(); }, 200));
    Window()->UpdateAll();
    const Rect box = ScreenRectOf(line);
    for (const std::string& what : CoveringFeatures(line, box, {}))
        ADD_FAILURE() << "over the table line: " << what;
    for (int i = 0; i < GOFISH_NUM_FISH; ++i) {
        GoFishFish* fish = D().GetFish(i);
        const bool shown = fish->IsVisible();
        const i32 x = fish->GetX(), y = fish->GetY();
        // Across the line's middle, then over its left and right ends.
        const i32 room = box.right - box.left - fish->GetWidth();
        for (i32 along : {room / 2, 0, room}) {
            fish->SetPosition(box.left + along, box.top + (box.bottom - box.top - fish->GetHeight()) / 2);
            fish->Show();
            Window()->UpdateAll();
            ASSERT_TRUE(DrawsInto(fish, box)) << "fish " << i << " is not across the line";
            const std::vector<u8> over = Pixels(box);
            if (i == 3 && along == room / 2) {
                EXPECT_TRUE(WriteFrame("gofish-table-line-fish", 2));
            }
            fish->Hide();
            Window()->UpdateAll();
            EXPECT_TRUE(over == Pixels(box)) << "fish " << i << " shows through the table line at " << along;
        }
        fish->SetPosition(x, y);
        fish->SetVisible(shown);
    }
    std::string longest, rank;
    for (const std::string& name : PlayerNames())
        longest = name.size() > longest.size() ? name : longest;
    for (int r = 2; r <= 14; ++r)
        rank = std::strlen(GetText(GOFISH_TEXT_RANK_NAME + r)) > rank.size() ? GetText(GOFISH_TEXT_RANK_NAME + r) : rank;
    for (const std::string& said : {FormatTableText(GetText(GOFISH_TEXT_ASKED), {longest, longest, rank}),
                                    FormatTableText(GetText(GOFISH_TEXT_SAYS_GO_FISH), {longest})})
        for (const std::string& failure : TextOverflow(line, said, line->GetRect(), "the table line"))
            ADD_FAILURE() << failure;
}

} // namespace
