// The Bridge table with the program's own pictures: deal 1 laid out, for the review pictures
// (kept in <build>/review/), with every card, label and plaque inside the screen.
#include "card/CardRoom.h"
#include "card/HeadlessTable.h"
#include "games/bridge/table/BridgeDisplay.h"
#include "support/TableHarness.h"
#include "shell/Shell.h"
#include "veklib/vekView.h"

#include <gtest/gtest.h>

namespace {

// A bare card table stands in for the Bridge room, which comes later.
class BareTableShell : public TableCardShell {
public:
    Room* CreateRoom(i32 roomNumber) override
    {
        return roomNumber == BRIDGE_GAME_ID ? new CardRoom : TableCardShell::CreateRoom(roomNumber);
    }
};

class BridgeTableReview : public TableHarness {
protected:
    explicit BridgeTableReview(const std::string& settings = "SkipMovie=1\n") : TableHarness(settings) {}
    void Table(bool reverse)
    {
        tableSounds.clear();
        m_shell = std::make_unique<BareTableShell>();
        m_shell->CopyProductTexts();
        m_shell->Init();
        LogIn("Ann");
        EnterRoom(BRIDGE_GAME_ID);
        // As the room will seat them: three computer characters beside the human.
        m_shell->FillSeats();
        // The player's Bridge block comes with the room; until then the table reads this one.
        context = std::make_unique<HeadlessTableContext>(BRIDGE_GAME_ID, static_cast<int>(BRIDGE_SETTINGS_SIZE));
        context->seats[0] = HeadlessSeat::Human;
        BridgeGameSettings s;
        s.m_bReverseHandOrder = reverse ? 1 : 0;
        s.Write(context->Settings());
        game = std::make_unique<BridgeGame>();
        game->Init();
        display = std::make_unique<BridgeDisplay>(*game);
        display->LayOutSeats();
        game->bse.Initialize();
        game->bse.Advance();
        game->bse.MatchChooseSimplifiedRubber(&BridgeSeat::North);
        while (!game->bse.IsDealChoose())
            game->bse.Advance();
        game->HandleEventRecord(BridgeEventRecord::Deal(1));
        display->ArrangeForDeal(1);
        game->bse.Advance();
        display->LayOutDeal(false);
        display->ShowDummyLabel(2, true);
        display->RefreshHandFaces();
    }
    void TearDown() override
    {
        display.reset();
        game.reset();
        context.reset();
    }
    // Every shown card lies inside the screen.
    void ExpectInside()
    {
        for (i32 i = 0; i < 52; ++i) {
            const BridgeCardActor* card = display->GetDeckCard(i);
            const Rect r = card->GetRect();
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= 640 && r.bottom <= 480) << i;
        }
        for (i16 sh = 0; sh < 4; ++sh) {
            const Rect r = display->GetSeatLabel(sh)->GetRect();
            EXPECT_TRUE(!display->GetSeatLabel(sh)->IsVisible() ||
                        (r.left >= 0 && r.top >= 0 && r.right <= 640 && r.bottom <= 480))
                << sh;
        }
    }
    std::unique_ptr<HeadlessTableContext> context;
    std::unique_ptr<BridgeGame> game;
    std::unique_ptr<BridgeDisplay> display;
};

TEST_F(BridgeTableReview, DealOneLaidOut)
{
    Table(false);
    ExpectInside();
    EXPECT_TRUE(display->GetDummyLabel(2)->IsVisible());
    m_shell->pMainPlane->InvalidateAll();
    Tick();
    EXPECT_TRUE(WriteFrame("bridge_deal1"));
}

class BridgeTableReviewAllShown : public BridgeTableReview {
protected:
    BridgeTableReviewAllShown() : BridgeTableReview("SkipMovie=1\nShowAllHands=1\n") {}
};

TEST_F(BridgeTableReviewAllShown, DealOneReversed)
{
    Table(true);
    EXPECT_TRUE(GetShowAllHands());
    ExpectInside();
    m_shell->pMainPlane->InvalidateAll();
    Tick();
    EXPECT_TRUE(WriteFrame("bridge_deal1_reversed_all_shown"));
}

}  // namespace
