// Planes: cast order for drawing and input, the event snapshot, title-bar dragging, modal
// nesting, background pictures and the redraw through planes.
#include "SceneSupport.h"

#include <string>

#include "veklib/vekDialogBox.h"
#include "veklib/vekEvent.h"
#include "veklib/vekFeature.h"
#include "veklib/vekRect.h"

using namespace scene;

namespace {

constexpr i32 kBackground = 1;
constexpr i32 kDialogPicture = 2;  // 440 x 360 placed at (100, 60), corners cut
constexpr i32 kPlainPicture = 3;   // 200 x 100 without offset
constexpr i32 kEmptyPicture = 4;   // a cel of no size

// A feature that notes its draws and events, and may claim or delete another feature.
class NotingFeature : public vekFeature {
public:
    // The log belongs to the test and is shared by its features, so the order of letters in it is
    // the order of calls across them. It must outlive each feature.
    NotingFeature(std::string* log, char tag) : m_log(log), m_tag(tag) {}
    void Draw(const Rect&) override { *m_log += m_tag; }
    void OnLeftMouseDown(vekEvent* e) override
    {
        *m_log += m_tag;
        // The base handler runs before the claim and the deletion, while this object certainly
        // still exists.
        vekFeature::OnLeftMouseDown(e);
        if (claim)
            e->claimed = true;
        // The pointer is copied and cleared first because after the delete this object's own
        // members may be gone.
        if (vekFeature* doomed = victim) {
            victim = nullptr;
            delete doomed;  // may be this feature: nothing touches it afterwards
        }
    }
    // Moves are logged in upper case to tell them from draws and presses: tag 'a' gives "A".
    void OnMouseMove(vekEvent*) override { *m_log += static_cast<char>(m_tag - 'a' + 'A'); }

    bool claim = false;
    vekFeature* victim = nullptr;

private:
    std::string* m_log;
    char m_tag;
};

// The coordinates are relative to the given plane, not to the window.
vekEvent Event(i32 type, i32 modifiers, i32 x, i32 y, vekPlane* plane)
{
    vekEvent e;
    e.type = type;
    e.modifiers = modifiers;
    e.x = x;
    e.y = y;
    e.plane = plane;
    return e;
}

class PlaneTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        bank.AddSolid(kBackground, 640, 480, 200);
        bank.Add(kDialogPicture, MakeSprite({{{440, 360, 100, 60, Bevelled(440, 360, 12, 40)}}}));
        bank.AddSolid(kPlainPicture, 200, 100, 60);
        bank.Add(kEmptyPicture, MakeSprite({{{0, 0, 0, 0, Solid(0)}}}));
        // The room's picture is set after the sprites are in the bank, because it refers to one of
        // them.
        room->SetPicture(kBackground);
    }
    // With the default rectangle all features cover the same area, so a press at (20,20) hits each
    // of them and only the cast order decides. The caller deletes the feature, unless its plane or
    // another feature does.
    NotingFeature* Make(vekPlane* plane, char tag, i32 priority, Rect rect = {10, 10, 60, 40})
    {
        auto* f = new NotingFeature(&log, tag);
        f->AssignPlane(plane);
        f->SetSize(RectWidth(rect), RectHeight(rect));
        f->InitAt(rect.left, rect.top, priority, -1);
        f->Show();
        return f;
    }
    // Through the room, addressed as the event builders address it (window coordinates).
    void Deliver(i32 type, i32 modifiers, i32 x, i32 y)
    {
        // The shell picks the plane, so a captured plane keeps getting moves that fall outside it.
        vekPlane* plane = shell->GetEventPlane(x, y, main->GetWindow());
        // Window coordinates become plane coordinates using the plane's present position. For a
        // dialog at (100,100), (110,105) becomes (10,5); once a drag has moved the dialog, the
        // same window point converts differently.
        vekEvent e = Event(type, modifiers, x - plane->GetX(), y - plane->GetY(), plane);
        room->HandleEvent(&e);
    }

    std::string log;
};

TEST_F(PlaneTest, CastOrderDrawsLowPriorityFirstAndOffersEventsHighFirst)
{
    NotingFeature* first5 = Make(main, 'a', 5);
    NotingFeature* ten = Make(main, 'b', 10);
    NotingFeature* second5 = Make(main, 'c', 5);
    main->DrawCast({0, 0, 640, 480}, false);
    // Priority 5 is drawn before 10, and within a priority the newer feature comes first: c, a, b.
    // The older one thus ends up on top.
    EXPECT_EQ(log, "cab");
    log.clear();
    vekEvent e = Event(kEventButtonDown, kModLeftButton, 20, 20, main);
    main->HandleEvent(&e);
    // Events go in exactly the reverse order, so the feature drawn last is asked first.
    EXPECT_EQ(log, "bac");
    // A hidden feature stays in the cast but is skipped when drawing.
    ten->Hide();
    log.clear();
    main->DrawCast({0, 0, 640, 480}, false);
    EXPECT_EQ(log, "ca");
    delete first5;
    delete ten;
    delete second5;
}

TEST_F(PlaneTest, AFeatureDeletedDuringTheEventIsNotOfferedIt)
{
    NotingFeature* front = Make(main, 'a', 10);
    NotingFeature* behind = Make(main, 'b', 5);
    // The front feature is offered the press first and deletes the other before its turn comes.
    // The plane must notice this instead of calling the deleted object from its snapshot.
    front->victim = behind;
    vekEvent e = Event(kEventButtonDown, kModLeftButton, 20, 20, main);
    main->HandleEvent(&e);
    EXPECT_EQ(log, "a");
    EXPECT_EQ(main->GetCastSize(), 1);
    // A feature that deletes itself in its own handler is safe too.
    front->victim = front;
    log.clear();
    vekEvent again = Event(kEventButtonDown, kModLeftButton, 20, 20, main);
    // The press state is reset so that the second press starts out like the first.
    front->SetPressed(false);
    main->HandleEvent(&again);
    EXPECT_EQ(log, "a");
    EXPECT_EQ(main->GetCastSize(), 0);
}

TEST_F(PlaneTest, FeaturesAddedDuringTheEventDoNotGetIt)
{
    class Adder : public vekFeature {
    public:
        void OnMouseMove(vekEvent*) override
        {
            ++moves;
            if (!added) {
                // The new feature sits under the mouse with a lower priority than its creator, so
                // it would be next in line if the plane walked the live cast. Zero moves shows
                // that the plane works from a snapshot.
                added = new Adder;
                added->SetSize(10, 10);
                added->InitAt(0, 0, 1, -1);
                added->Show();
            }
        }
        Adder* added = nullptr;
        int moves = 0;
    };
    Adder adder;
    adder.SetSize(10, 10);
    adder.InitAt(0, 0, 5, -1);
    adder.Show();
    vekEvent e = Event(kEventMouseMove, 0, 1, 1, main);
    main->HandleEvent(&e);
    ASSERT_NE(adder.added, nullptr);
    EXPECT_EQ(adder.added->moves, 0);
    // The inner feature was made with new and has no other owner in this test; the outer one lives
    // on the stack.
    delete adder.added;
}

TEST_F(PlaneTest, TitleBarPressStartsADragEvenWhenAButtonThereClaimsIt)
{
    vekDialogBox dialog(false, nullptr);
    dialog.SetSize(200, 100);
    dialog.MoveTo(100, 100);
    dialog.Open();
    vekDialogBox other(false, nullptr);
    other.SetSize(50, 50);
    other.MoveTo(500, 400);
    // Opened last, this dialog is on top at first, so the later order check shows that the press
    // really raised the other one.
    other.Open();
    ASSERT_EQ(shell->GetPlane(shell->GetPlaneCount() - 1), &other);
    NotingFeature* button = Make(&dialog, 'a', 5, {0, 0, 30, 20});
    // A claimed press would normally be finished, but the title bar must still react to it.
    button->claim = true;

    // The press is at (10,5) in the dialog, inside both the button and the title bar.
    Deliver(kEventButtonDown, kModLeftButton, 110, 105);
    EXPECT_EQ(log, "a");
    EXPECT_TRUE(dialog.IsDragging());
    EXPECT_EQ(shell->GetPlane(shell->GetPlaneCount() - 1), &dialog);  // brought to the top
    EXPECT_EQ(shell->GetCapturePlane(), &dialog);

    Deliver(kEventMouseMove, 0, 150, 125);
    // The grab point stays under the mouse: 150 - 10 = 140 and 125 - 5 = 120.
    EXPECT_EQ(dialog.GetX(), 140);
    EXPECT_EQ(dialog.GetY(), 120);
    Deliver(kEventButtonUp, kModLeftButton, 150, 125);
    EXPECT_FALSE(dialog.IsDragging());
    EXPECT_EQ(shell->GetCapturePlane(), nullptr);
    // The button goes before the dialog leaves scope, since a plane destroyed with features left
    // in its cast reports an assertion.
    delete button;
}

TEST_F(PlaneTest, DraggingStopsAtTheScreenEdges)
{
    // The position is the mouse minus the grab point (110,10), clamped so that the 200 x 100
    // dialog stays on the 640 x 480 screen. For (900,130), 790 is cut to 640 - 200 = 440 while y
    // is 120; for y 800, 790 is cut to 480 - 100 = 380.
    struct Case {
        i32 toX, toY;
        i32 expectX, expectY;
    } cases[] = {
        {-500, 130, 0, 120},    // past the left edge
        {150, -300, 40, 0},     // past the top
        {900, 130, 440, 120},   // flush with the right edge
        {150, 800, 40, 380},    // flush with the bottom
        {900, 800, 440, 380},
    };
    for (const Case& c : cases) {
        vekDialogBox dialog(false, nullptr);
        dialog.SetSize(200, 100);
        dialog.MoveTo(100, 100);
        dialog.Open();
        Deliver(kEventButtonDown, kModLeftButton, 210, 110);  // grabbed at (110, 10) of the plane
        Deliver(kEventMouseMove, 0, c.toX, c.toY);
        EXPECT_EQ(dialog.GetX(), c.expectX) << c.toX << "," << c.toY;
        EXPECT_EQ(dialog.GetY(), c.expectY) << c.toX << "," << c.toY;
        // Releasing the button ends the drag and the capture before this dialog is destroyed and
        // the next case begins.
        Deliver(kEventButtonUp, kModLeftButton, c.toX, c.toY);
    }
}

TEST_F(PlaneTest, TheTitleBarEndsFourColumnsShortAndBelowItsHeight)
{
    // The dialog is 200 wide, so column 196 still drags and 197 does not. The height is inclusive:
    // row 28 drags with a bar of 28, row 29 does not. A height of 0 or -1 means no title bar, even
    // for row 0.
    struct Case {
        i32 x, y, titleBar;
        bool drags;
    } cases[] = {
        {0, 0, 28, true},   {196, 28, 28, true}, {197, 10, 28, false},
        {10, 29, 28, false}, {10, 0, 0, false},  {10, 0, -1, false},
    };
    for (const Case& c : cases) {
        vekDialogBox dialog(false, nullptr);
        dialog.SetSize(200, 100);
        dialog.SetTitleBarHeight(c.titleBar);
        dialog.Open();
        vekEvent e = Event(kEventButtonDown, kModLeftButton, c.x, c.y, &dialog);
        // The event goes straight to the dialog with plane coordinates, so where the dialog stands
        // plays no part.
        dialog.HandleEvent(&e);
        EXPECT_EQ(dialog.IsDragging(), c.drags) << c.x << "," << c.y << " bar " << c.titleBar;
        // Starting a drag claims the press; a press outside the bar stays unclaimed here, as the
        // dialog has no features.
        EXPECT_EQ(e.claimed, c.drags);
        // No button-up is sent, so the capture is released by hand before the dialog is destroyed.
        shell->SetCapturePlane(nullptr);
    }
}

TEST_F(PlaneTest, TheMainPlaneIsNeverDraggedOrReordered)
{
    vekDialogBox dialog(false, nullptr);
    dialog.Open();
    // With a title bar set, the press at (5,5) would start a drag on a dialog. The main plane has
    // to be exempt for what it is, not for lack of a bar.
    main->SetTitleBarHeight(28);
    vekEvent e = Event(kEventButtonDown, kModLeftButton, 5, 5, main);
    main->HandleEvent(&e);
    EXPECT_FALSE(main->IsDragging());
    EXPECT_EQ(shell->GetPlane(0), main);
    EXPECT_EQ(shell->GetPlane(1), &dialog);
}

TEST_F(PlaneTest, ModalPlanesNest)
{
    vekPlane earlier(true, main, 100, 100);
    // Set directly and not by opening, this plane stands for whatever was the dialog before.
    shell->SetDialog(&earlier);
    vekDialogBox a(true, nullptr), b(true, nullptr);
    a.Open();
    EXPECT_EQ(shell->GetDialog(), &a);
    b.Open();
    EXPECT_EQ(shell->GetDialog(), &b);
    // Each modal plane gives the role back to the one that held it when it opened, so closing in
    // reverse order walks back through b, a and earlier.
    b.Close();
    EXPECT_EQ(shell->GetDialog(), &a);
    a.Close();
    EXPECT_EQ(shell->GetDialog(), &earlier);
    // The role is cleared so that the next part starts with no dialog to return to.
    shell->SetDialog(nullptr);

    // Deleted while it is the dialog, it gives the role back too.
    auto* c = new vekDialogBox(true, nullptr);
    c->Open();
    delete c;
    EXPECT_EQ(shell->GetDialog(), nullptr);
}

TEST_F(PlaneTest, CloseForgetsTheMouseAndReleasesTheCapturePlane)
{
    vekDialogBox dialog(false, nullptr);
    dialog.Open();
    vekEvent move = Event(kEventMouseMove, 0, 33, 44, &dialog);
    dialog.HandleEvent(&move);
    EXPECT_EQ(dialog.GetMouseX(), 33);
    EXPECT_EQ(dialog.GetMouseY(), 44);
    shell->SetCapturePlane(&dialog);
    // Closing has to release the capture, or the shell would go on sending events to a plane that
    // is no longer open.
    dialog.Close();
    // -1 stands for no known mouse position.
    EXPECT_EQ(dialog.GetMouseX(), -1);
    EXPECT_EQ(dialog.GetMouseY(), -1);
    EXPECT_EQ(shell->GetCapturePlane(), nullptr);
    // A closed plane still remembers moves but hands nothing on.
    NotingFeature* f = Make(&dialog, 'a', 1);
    // The point lies inside the feature, so an empty log means the closed plane held the move
    // back, not that the mouse missed.
    vekEvent again = Event(kEventMouseMove, 0, 20, 20, &dialog);
    dialog.HandleEvent(&again);
    EXPECT_EQ(dialog.GetMouseX(), 20);
    EXPECT_EQ(log, "");
    delete f;
}

TEST_F(PlaneTest, ACaptureFeatureGetsTheEventFirstAndAgainInTheCast)
{
    NotingFeature* front = Make(main, 'a', 10);
    NotingFeature* captor = Make(main, 'b', 1);
    main->SetCapture(captor);
    // Capturing a feature also makes its plane the shell's capture plane; the two are set and
    // released together.
    EXPECT_EQ(shell->GetCapturePlane(), main);
    vekEvent e = Event(kEventMouseMove, 0, 20, 20, main);
    main->HandleEvent(&e);
    // The captor is called first, out of order, then the cast follows by priority: B, then A, B.
    // It therefore sees the same move twice.
    EXPECT_EQ(log, "BAB");

    // A capture feature that left the cast is reported and released.
    log.clear();
    // Leaving the cast does not itself end the capture. The stale capture is found at the next
    // event, which reports it, releases it and still serves the rest of the cast.
    main->RemoveFromCast(captor);
    AssertCounter asserts;
    vekEvent again = Event(kEventMouseMove, 0, 20, 20, main);
    main->HandleEvent(&again);
    EXPECT_EQ(asserts.Count(), 1);
    EXPECT_EQ(asserts.Last(), "false");
    EXPECT_EQ(main->GetCapture(), nullptr);
    EXPECT_EQ(shell->GetCapturePlane(), nullptr);
    EXPECT_EQ(log, "A");
    delete front;
    // The captor goes back into the cast so that it is deleted as an ordinary member.
    main->AddToCast(captor);
    delete captor;
}

TEST_F(PlaneTest, BackgroundPicturePlacesAndSizesThePlane)
{
    vekDialogBox dialog(true, nullptr);
    // The picture's offset (100,60) becomes the plane's position and its size the plane's size.
    // The background view itself then starts at (0,0) of the plane.
    dialog.SetBackgroundView(kDialogPicture, 0);
    EXPECT_EQ(dialog.GetX(), 100);
    EXPECT_EQ(dialog.GetY(), 60);
    EXPECT_EQ(dialog.GetWidth(), 440);
    EXPECT_EQ(dialog.GetHeight(), 360);
    EXPECT_EQ(Str(dialog.GetBackgroundView()->GetRect()), Str(Rect{0, 0, 440, 360}));
    // The background is kept apart from the cast, so it is not counted or treated as one of the
    // plane's features.
    EXPECT_FALSE(dialog.IsInCast(dialog.GetBackgroundView()));
    // The opaque part leaves the cut corners out.
    const Rect& opaque = dialog.GetOpaqueRect();
    EXPECT_GT(opaque.left, 0);
    EXPECT_GT(opaque.top, 0);
    EXPECT_LT(opaque.right, 440);
    EXPECT_LT(opaque.bottom, 360);

    vekDialogBox plain(false, nullptr);
    plain.MoveTo(30, 40);
    // A picture without an offset leaves the plane where it was moved to and changes just the
    // size.
    plain.SetBackgroundView(kPlainPicture, 0);
    EXPECT_EQ(plain.GetX(), 30);
    EXPECT_EQ(plain.GetY(), 40);
    EXPECT_EQ(plain.GetWidth(), 200);
    EXPECT_EQ(plain.GetHeight(), 100);

    // A picture of no size takes the main plane's size; the main plane keeps its own.
    plain.SetBackgroundView(kEmptyPicture, 0);
    EXPECT_EQ(plain.GetWidth(), 640);
    EXPECT_EQ(plain.GetHeight(), 480);
    main->SetBackgroundView(kEmptyPicture, 0);
    EXPECT_EQ(main->GetWidth(), 640);
    EXPECT_EQ(main->GetHeight(), 480);
}

TEST_F(PlaneTest, TheSameBackgroundAgainDoesNothing)
{
    // Drawing once uses up the dirty rectangles left by the setup, so any found later would come
    // from the repeated call.
    Tick();
    // An unchanged hold count shows that the picture was neither loaded again nor given an extra
    // reference.
    const i32 holds = bank.Holds(kBackground);
    main->SetBackgroundView(kBackground, 0);
    EXPECT_EQ(bank.Holds(kBackground), holds);
    EXPECT_EQ(main->GetWindow()->GetDirtyRects().Count(), 0u);
}

TEST_F(PlaneTest, ADirtyRectangleOverATransparentCornerIsPaintedFromBelowFirst)
{
    vekDialogBox dialog(true, nullptr);
    dialog.SetBackgroundView(kDialogPicture, 0);
    dialog.Open();
    Tick();
    // The top-left corner of the dialog (window 100, 60) shows the main plane's background.
    EXPECT_EQ(PixelAt(100, 60), PaletteBGR(200));
    // At (220,180) in the dialog the pattern gives 40 + 400 % 3 = 41, the palette index expected
    // here.
    EXPECT_EQ(PixelAt(100 + 220, 60 + 180), PaletteBGR(static_cast<u8>(40 + (220 + 180) % 3)));

    // A feature of the main plane under the corner, then a dialog feature over it.
    auto* below = new vekRect;
    // The red rectangle covers window pixels from (95,55) up to but not including (115,75), so it
    // reaches under the dialog's corner.
    below->Init(20, 20, 95, 55, 1, -1);
    below->SetFillColor(255, 0, 0);
    below->Show();
    auto* above = new vekRect;
    above->AssignPlane(&dialog);
    // The blue rectangle covers just 4 x 4 pixels from the dialog's corner, window (100,60) to
    // (103,63). At (105,65) the view is therefore free down to the main plane.
    above->Init(4, 4, 0, 0, 2, -1);
    above->SetFillColor(0, 0, 255);
    above->Show();
    // The frame is filled with green, a colour neither rectangle uses, so a pixel that was not
    // repainted would stand out.
    Frame()->FillRect(0, 0, 639, 479, 0xFF00FF00u, kMixBlend);
    // Earlier dirty rectangles are dropped so that the small one added next is all that gets
    // repainted; it contains all three tested pixels.
    main->GetWindow()->ClearDirtyRects();
    main->GetWindow()->AddDirtyRect({96, 56, 106, 66});
    main->GetWindow()->UpdateDirtyRects();
    // Pixels read as blue, green, red from the low byte up.
    EXPECT_EQ(PixelAt(96, 56), 0xFF0000u);   // the main plane's red rectangle
    EXPECT_EQ(PixelAt(100, 60), 0x0000FFu);  // the dialog's blue one, over the corner
    EXPECT_EQ(PixelAt(105, 65), 0xFF0000u);  // red again: the corner is transparent there
    // Both features are deleted while their planes still exist.
    delete below;
    delete above;
}

TEST_F(PlaneTest, DeletingAPlaneWithFeaturesLeftReportsAndDeletesThem)
{
    auto* plane = new vekPlane(false, main, 100, 100);
    // The pointer is not kept, because deleting the plane is expected to delete the feature as
    // well.
    Make(plane, 'a', 1);
    AssertCounter asserts;
    delete plane;
    // The leftover feature is reported once, and the plane still finishes its clean-up.
    EXPECT_EQ(asserts.Count(), 1);
    EXPECT_EQ(asserts.Last(), "cast.Size() == 0");
}

TEST_F(PlaneTest, ClearEmptiesThePlaneButKeepsItsBackground)
{
    Make(main, 'a', 1);
    main->AddRect(nullptr, 3, 10, 10, 0, 0, 1, 1, 2, 3, 4, 5, 6);
    // This uses up the dirty rectangles made so far, so the single one counted at the end comes
    // from Clear.
    Tick();
    main->Clear();
    EXPECT_EQ(main->GetCastSize(), 0);
    // The widget list has to be emptied along with the cast, or it would keep pointers to deleted
    // rectangles.
    EXPECT_EQ(main->GetWidgets(kWidgetRects).Size(), 0);
    EXPECT_NE(main->GetBackgroundView(), nullptr);
    EXPECT_EQ(main->GetWindow()->GetDirtyRects().Count(), 1u);
}

TEST_F(PlaneTest, RectangleWidgetsAreFoundByIdAndRemoved)
{
    // Two rectangles share id 7 to show which one a look-up or a removal picks.
    vekRect* a = main->AddRect(nullptr, 7, 10, 10, 0, 0, 1, 1, 2, 3, 0, 0, 0);
    vekRect* b = main->AddRect(nullptr, 7, 10, 10, 0, 0, 1, 1, 2, 3, 0, 0, 0);
    EXPECT_TRUE(a->IsVisible());
    EXPECT_EQ(main->GetRect(7), a);
    // Neither pointer nor id names a widget here, so both stay.
    main->RemoveRect(nullptr, -1);
    EXPECT_EQ(main->GetWidgets(kWidgetRects).Size(), 2);
    // Removal by id takes the first match alone, which leaves the second to be found under the
    // same id.
    main->RemoveRect(nullptr, 7);
    EXPECT_EQ(main->GetRect(7), b);
    main->RemoveRect(b, -1);
    EXPECT_EQ(main->GetRect(7), nullptr);
    // Removing a widget takes it out of the cast too, not just out of the widget list.
    EXPECT_EQ(main->GetCastSize(), 0);
}

}  // namespace
