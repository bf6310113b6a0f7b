// The room base: event routing to the dialog, the capture plane and the planes, the per-tick
// work, menus closed by a press elsewhere; dialog boxes and the print plane.
#include "SceneSupport.h"

#include <string>

#include "base/MemoryAllocator.h"
#include "veklib/vekDialogBox.h"
#include "veklib/vekEvent.h"
#include "veklib/vekFeature.h"
#include "veklib/vekPrintPlane.h"
#include "veklib/vekProp.h"
#include "veklib/vekRect.h"
#include "veklib/vekScript.h"

using namespace scene;

namespace {

// A plane-wide feature that notes each event with the coordinates it arrived in.
class Listener : public vekFeature {
public:
    Listener(vekPlane* plane, std::string* log, char tag) : m_log(log), m_tag(tag)
    {
        // The plane is assigned before InitAt; features initialised without one land in the main
        // plane, as the plain rectangles in these tests do.
        AssignPlane(plane);
        // Covers -1000 to 1999 on both axes, so that events with negative coordinates, from a
        // pointer left of or above the plane, still hit.
        SetSize(3000, 3000);
        InitAt(-1000, -1000, 1, -1);
        Show();
    }
    void OnLeftMouseDown(vekEvent* e) override { Note('d', e); }
    void OnMouseMove(vekEvent* e) override { Note('m', e); }
    void OnKeyPress(vekEvent* e) override { Note('k', e); }
    bool claim = false;

private:
    // An entry is the listener's tag, the kind of event and the position: "Ud50,50 " is a press on
    // U at (50, 50).
    void Note(char what, vekEvent* e)
    {
        *m_log += m_tag;
        *m_log += what;
        *m_log += std::to_string(e->x) + "," + std::to_string(e->y) + " ";
        // Set after logging, so the claiming listener shows up in the log itself and just the
        // later ones can be missing.
        if (claim)
            e->claimed = true;
    }
    // Shared by the listeners of a test, which makes the order of delivery visible in one string.
    // The string must outlive them.
    std::string* m_log;
    char m_tag;
};

// Logs each notification in place of handling it, to show that it reached the room with its id
// intact.
class NotifiedRoom : public vekRoom {
public:
    void OnButtonClicked(i32 id) override { log += "click" + std::to_string(id) + " "; }
    void OnButtonRightClicked(i32 id) override { log += "right" + std::to_string(id) + " "; }
    void OnCheckBoxChanged(i32 id) override { log += "check" + std::to_string(id) + " "; }
    void OnSelectionChanged(i32 id) override { log += "select" + std::to_string(id) + " "; }
    void DoMenuCommand(i32 id, i32 word) override { log += "menu" + std::to_string(id) + "/" + std::to_string(word); }
    std::string log;
};

class RoomBaseTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        bank.AddSolid(1, 640, 480, 200);
        room->SetPicture(1);
    }
    // Declared before the features put in it, so that it is deleted after them.
    std::unique_ptr<vekDialogBox> Dialog(bool modal, Rect at)
    {
        // The right and bottom of the rectangle are exclusive: {100, 100, 300, 200} makes a dialog
        // of 200 by 100 at (100, 100).
        auto d = std::make_unique<vekDialogBox>(modal, nullptr);
        d->SetSize(RectWidth(at), RectHeight(at));
        d->MoveTo(at.left, at.top);
        d->Open();
        return d;
    }
    // As the event builders address it: to the plane under the point (or the capture plane or
    // dialog), relative to it.
    vekEvent Deliver(i32 type, i32 modifiers, i32 x, i32 y, i32 keyCode = 0)
    {
        // A capture plane or modal dialog is returned even for a point outside it, so the relative
        // position may be negative: (10, 10) becomes (-190, -140) for a dialog at (200, 150).
        vekPlane* plane = shell->GetEventPlane(x, y, main->GetWindow());
        vekEvent e;
        e.type = type;
        e.modifiers = modifiers;
        e.x = x - plane->GetX();
        e.y = y - plane->GetY();
        e.keyCode = static_cast<u8>(keyCode);
        e.plane = plane;
        room->HandleEvent(&e);
        // Returned after handling, so that the caller can look at the claimed flag.
        return e;
    }

    std::string log;
};

TEST_F(RoomBaseTest, RoutingTable)
{
    auto upper = Dialog(false, {100, 100, 300, 200});
    Listener onMain(main, &log, 'M');
    Listener onUpper(upper.get(), &log, 'U');

    // A press goes to the plane under the pointer only.
    Deliver(kEventButtonDown, kModLeftButton, 150, 150);  // below the title bar
    EXPECT_EQ(log, "Ud50,50 ");
    log.clear();
    // This point is outside the upper dialog, so the press belongs to the main plane.
    Deliver(kEventButtonDown, kModLeftButton, 20, 30);
    EXPECT_EQ(log, "Md20,30 ");

    // Any other event reaches every open plane, top down, each in its own coordinates, claimed
    // or not; claimed key presses are refused by the features that come later.
    log.clear();
    onUpper.claim = true;
    Deliver(kEventMouseMove, 0, 150, 120);
    EXPECT_EQ(log, "Um50,20 Mm150,120 ");
    log.clear();
    // The event is addressed to the main plane, as the dialog does not lie under (0, 0). The
    // dialog is in front and still gets it first, converted to its own (-100, -100).
    Deliver(kEventKeyPress, 0, 0, 0, 'a');
    EXPECT_EQ(log, "Uk-100,-100 ");

    // A closed plane is skipped.
    log.clear();
    upper->Close();
    Deliver(kEventMouseMove, 0, 150, 120);
    EXPECT_EQ(log, "Mm150,120 ");

    // A claimed event reaches nothing.
    log.clear();
    // Built by hand because Deliver starts with an unclaimed event.
    vekEvent claimed;
    claimed.type = kEventMouseMove;
    claimed.claimed = true;
    claimed.plane = main;
    room->HandleEvent(&claimed);
    EXPECT_EQ(log, "");
}

TEST_F(RoomBaseTest, WithADialogOpenOnlyTheDialogGetsEvents)
{
    auto modal = Dialog(true, {200, 150, 400, 300});
    Listener onMain(main, &log, 'M');
    Listener onModal(modal.get(), &log, 'D');
    Deliver(kEventMouseMove, 0, 10, 10);
    Deliver(kEventButtonDown, kModLeftButton, 10, 10);
    // Neither listener claims anything, so it is the modal dialog itself that keeps the events
    // from the main plane.
    EXPECT_EQ(log, "Dm-190,-140 Dd-190,-140 ");
}

TEST_F(RoomBaseTest, ACapturePlaneSeesEventsFirst)
{
    auto captor = Dialog(false, {300, 300, 400, 400});
    Listener onMain(main, &log, 'M');
    Listener onCaptor(captor.get(), &log, 'C');
    shell->SetCapturePlane(captor.get());

    // Unclaimed, a key press goes on to every open plane (the capture plane again among them).
    Deliver(kEventKeyPress, 0, 0, 0, 'x');
    // The first entry is the early offer to the capture plane; the other two are the usual
    // top-down pass, in which that plane takes its normal turn.
    EXPECT_EQ(log, "Ck-300,-300 Ck-300,-300 Mk0,0 ");

    // Unclaimed, a press goes on to the plane under the pointer.
    log.clear();
    Deliver(kEventButtonDown, kModLeftButton, 10, 20);
    // A press has no pass over all planes, so the captor appears once here: 10 - 300 = -290 and 20
    // - 300 = -280.
    EXPECT_EQ(log, "Cd-290,-280 Md10,20 ");

    // Claimed, it stops there.
    log.clear();
    onCaptor.claim = true;
    Deliver(kEventMouseMove, 0, 10, 20);
    EXPECT_EQ(log, "Cm-290,-280 ");
    // Released while the captor still exists, because the shell was handed a bare pointer to it.
    shell->SetCapturePlane(nullptr);
}

TEST_F(RoomBaseTest, APressOutsideTheMenuBarAndTheMenusHidesTheMenus)
{
    auto* menu = new vekPlane(false, main, 100, 100);
    menu->MoveTo(400, 300);
    menu->SetTitleBarHeight(-1);
    menu->Open();
    // The room hides and deletes the menus it finds in this list, so a menu has to be entered here
    // to take part.
    room->GetOpenMenus().AddToEnd(menu);
    auto* item = new vekRect;
    menu->AddWidget(kWidgetButtons, item);
    item->Init(50, 20, 0, 0, 1, -1);
    item->Show();
    auto* barButton = new vekRect;
    // Covers x 0 to 59 and y 455 to 479, which contains the press at (30, 460). The last argument
    // is the id by which GetMenuButton finds it.
    barButton->Init(60, 25, 0, 455, 10000, 77);
    barButton->Show();
    room->GetMenuBarButtons().AddToEnd(barButton);
    // The button is now in two lists, the room's and the main plane's, and DeleteMenus has to
    // empty both.
    main->AddWidget(kWidgetButtons, barButton);
    EXPECT_EQ(room->GetMenuButton(77), barButton);

    Deliver(kEventButtonDown, kModLeftButton, 30, 460);  // on the bar
    EXPECT_TRUE(menu->IsOpen());
    Deliver(kEventButtonDown, kModLeftButton, 410, 310);  // in the menu
    EXPECT_TRUE(menu->IsOpen());
    Deliver(kEventMouseMove, 0, 10, 10);  // not a press
    EXPECT_TRUE(menu->IsOpen());
    // Neither on the bar nor in the menu, which spans x 400 to 499 and y 300 to 399.
    Deliver(kEventButtonDown, kModLeftButton, 10, 10);
    EXPECT_FALSE(menu->IsOpen());
    // Closing the menu hides its buttons but keeps the objects, so they can still be asked for
    // their state.
    EXPECT_TRUE(item->IsHidden());

    room->HideMenuButtons();
    EXPECT_TRUE(barButton->IsHidden());
    room->ShowMenuButtons();
    EXPECT_TRUE(barButton->IsVisible());
    // Removes the menu plane and the bar buttons for good; the local pointers must not be used
    // after this.
    room->DeleteMenus();
    EXPECT_EQ(room->GetMenuBarButtons().Size(), 0);
    EXPECT_EQ(room->GetOpenMenus().Size(), 0);
    EXPECT_EQ(main->GetWidgets(kWidgetButtons).Size(), 0);
    EXPECT_EQ(shell->GetPlaneCount(), 1);
}

TEST_F(RoomBaseTest, DoitRunsTheScriptThenEveryPlaneBottomUp)
{
    std::string order;
    class NotingScript : public vekScript {
    public:
        explicit NotingScript(std::string* log) : m_log(log) {}
        void HandleState() override
        {
            *m_log += "s";
            SetValueAndWait(0, 1);
        }
        std::string* m_log;
    };
    class NotingProp : public vekProp {
    public:
        NotingProp(vekPlane* plane, std::string* log, char tag) : m_log(log), m_tag(tag)
        {
            AssignPlane(plane);
            Init();
        }
        // Replaces the per-tick work with a single mark, so the order of the letters is the order
        // in which the planes were run.
        void Doit() override { *m_log += m_tag; }
        std::string* m_log;
        char m_tag;
    };
    auto upper = Dialog(false, {0, 0, 50, 50});
    NotingProp a(main, &order, 'm'), b(upper.get(), &order, 'u');
    room->SetScript(new NotingScript(&order));
    Tick();
    // Script first, then the main plane at the bottom, then the dialog above it.
    EXPECT_EQ(order, "smu");

    // With a dialog open, only the dialog's work runs.
    auto modal = Dialog(true, {0, 0, 50, 50});
    NotingProp c(modal.get(), &order, 'd');
    order.clear();
    Tick();
    EXPECT_EQ(order, "d");
}

TEST_F(RoomBaseTest, NotificationsPictureAndLifetime)
{
    delete room;
    EXPECT_EQ(currentRoom, nullptr);
    auto* notified = new NotifiedRoom;
    room = notified;
    // The constructor already makes the room current, before Init is called.
    EXPECT_EQ(currentRoom, notified);
    EXPECT_EQ(peakBytesInUse, bytesInUse);  // each room reports its own peak
    notified->SetPicture(1);
    notified->Init();
    EXPECT_EQ(main->GetBackgroundViewNumber(), 1);
    EXPECT_EQ(main->GetTitleBarHeight(), 0);
    EXPECT_TRUE(main->IsOpen());

    // A local object, so it is destroyed before TearDown runs and is no longer there when the room
    // is left.
    vekDialogBox dialog(false, nullptr);
    // The dialog does not handle these itself: its default handlers pass the id on to the current
    // room.
    dialog.OnButtonClicked(1);
    dialog.OnButtonRightClicked(2);
    dialog.OnCheckBoxChanged(3);
    dialog.OnSelectionChanged(4);
    // With no second argument the word arrives as -1, as the log shows.
    DoMenuCommand(-100);
    EXPECT_EQ(notified->log, "click1 right2 check3 select4 menu-100/-1");

    // Leaving the room deletes every plane but the main one.
    new vekDialogBox(false, nullptr);
    // The main plane, the local dialog and the one just made.
    EXPECT_EQ(shell->GetPlaneCount(), 3);
}

TEST_F(RoomBaseTest, LeavingTheRoomDeletesTheOtherPlanes)
{
    // Both are made with new and not deleted here, because leaving the room deletes them. The
    // second is modal, to show that this makes no difference.
    new vekDialogBox(false, nullptr);
    new vekDialogBox(true, nullptr);
    ASSERT_EQ(shell->GetPlaneCount(), 3);
    shell->ChangeRoom(7);
    EXPECT_EQ(shell->GetPlaneCount(), 1);
    EXPECT_EQ(shell->GetPlane(0), main);
    // The old room is gone and no other has taken its place.
    EXPECT_EQ(currentRoom, nullptr);
}

TEST_F(RoomBaseTest, DialogCentresAndSharesTheMainWindow)
{
    vekDialogBox dialog(true, nullptr);
    EXPECT_EQ(dialog.GetParent(), main);
    EXPECT_EQ(dialog.GetWindow(), main->GetWindow());
    // Before SetSize the dialog is as wide as the main plane.
    EXPECT_EQ(dialog.GetWidth(), 640);
    EXPECT_EQ(dialog.GetTitleBarHeight(), 28);
    EXPECT_TRUE(dialog.IsClosed());
    dialog.SetSize(400, 300);
    struct Case {
        i32 dx, dy, x, y;
    } cases[] = {{0, 0, 120, 90}, {0, -20, 120, 70}, {65536 + 5, 0xFFFF, 125, 89}, {-121, 3, -1, 93}};
    for (const Case& c : cases) {
        dialog.Center(c.dx, c.dy);
        EXPECT_EQ(dialog.GetX(), c.x) << c.dx << "," << c.dy;
        EXPECT_EQ(dialog.GetY(), c.y) << c.dx << "," << c.dy;
    }
    dialog.SetSize(401, 301);
    dialog.Center(0, 0);
    // Odd sizes leave half a pixel, which is dropped: (640 - 401) / 2 = 119 and (480 - 301) / 2 =
    // 89.
    EXPECT_EQ(dialog.GetX(), 119);
    EXPECT_EQ(dialog.GetY(), 89);
}

TEST_F(RoomBaseTest, ADialogThatClaimsAllLeavesOnlyMovesForThoseBehind)
{
    auto dialog = Dialog(false, {100, 100, 300, 200});
    dialog->claimsAllEvents = true;
    Listener onMain(main, &log, 'M');
    // Sent at (0, 0), outside the dialog, and still kept from the main plane.
    Deliver(kEventKeyPress, 0, 0, 0, 'q');
    EXPECT_EQ(log, "");
    Deliver(kEventMouseMove, 0, 150, 150);
    EXPECT_EQ(log, "Mm150,150 ");
    // The dialog has no features here, so the claim comes from the plane itself.
    vekEvent e = Deliver(kEventButtonUp, kModLeftButton, 150, 150);
    EXPECT_TRUE(e.claimed);
}

TEST_F(RoomBaseTest, EtchedLinesAreTwoRectanglesInTheDialogColours)
{
    auto dialog = Dialog(false, {0, 0, 640, 480});
    dialog->SetBackgroundColor(0xFFFFFF);
    dialog->DrawEtchedHLine(10, 50, 200);
    dialog->DrawEtchedVLine(300, 20, 100);
    vekList& rects = dialog->GetWidgets(kWidgetRects);
    ASSERT_EQ(rects.Size(), 4);
    // Each line is a dark rectangle followed by a light one. The light one is shifted right and
    // down for a horizontal line, but just right for a vertical one.
    const Rect expected[4] = {{10, 50, 210, 51}, {11, 51, 211, 52}, {300, 20, 301, 120}, {301, 20, 302, 120}};
    for (i32 i = 0; i < 4; ++i) {
        auto* rect = static_cast<vekRect*>(rects.At(i));
        EXPECT_EQ(Str(rect->GetRect()), Str(expected[i])) << i;
        EXPECT_EQ(rect->GetPriority(), 1);
        u32 colour;
        // The rectangles are one pixel thick, so the frame alone covers them and no fill is set.
        EXPECT_FALSE(rect->GetFillColor(&colour));
        ASSERT_TRUE(rect->GetFrameColor(&colour));
        EXPECT_EQ(colour, i % 2 == 0 ? PackRGB(40, 30, 20) : PackRGB(250, 240, 230));
    }
    Tick();
    EXPECT_EQ(PixelAt(100, 50), 0x281E14u);  // dark, read as blue, green, red from the low byte
    EXPECT_EQ(PixelAt(100, 51), 0xFAF0E6u);  // light
    EXPECT_EQ(PixelAt(10, 51), 0xFFFFFFu);   // the light line starts a pixel to the right
}

TEST_F(RoomBaseTest, ThePrintPlaneDrawsIntoItsOwnWhiteCanvas)
{
    // Draws the main plane first, so that the sampled pixel is final and any later change must
    // come from the page.
    Tick();
    const u32 mainPixel = PixelAt(20, 20);
    vekPrintPlane page(200, 100);
    EXPECT_TRUE(page.IsOpen());
    EXPECT_NE(page.GetWindow(), main->GetWindow());
    FrameBuffer* canvas = page.GetCanvas()->GetFrameBuffer();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetWidth(), 200);
    EXPECT_FALSE(page.GetCanvas()->IsFullScreen());
    vekRect rect;
    // Must come before Init, or the rectangle would land in the main plane.
    rect.AssignPlane(&page);
    // Covers 10 to 24 on both axes: (20, 20) is inside and (5, 5) is not.
    rect.Init(10, 10, 15, 15, 1, -1);
    rect.SetFillColor(255, 0, 0);
    rect.Show();
    Tick();
    // Four bytes a pixel, with blue at 0, green at 1 and red at 2.
    const u8* white = canvas->GetRow(5) + 5 * 4;
    EXPECT_EQ(white[0] + white[1] + white[2], 3 * 255);
    const u8* red = canvas->GetRow(20) + 20 * 4;
    EXPECT_EQ(red[2], 255);
    EXPECT_EQ(red[0], 0);
    // The same coordinates in the main window keep their colour, so the page drew nothing there.
    EXPECT_EQ(PixelAt(20, 20), mainPixel);
}

}  // namespace
