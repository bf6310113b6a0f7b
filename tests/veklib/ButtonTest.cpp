// Push buttons: press and release, hover, hotkeys, auto-repeat, enabling, labels and rollover sounds.
#include "WidgetSupport.h"

#include "veklib/vekButton.h"
#include "veklib/vekRolloverButton.h"
#include "veklib/vekSound.h"

namespace {

using namespace widgets;

// Drives push buttons with simulated pointer moves, presses, key events and ticks, and checks the
// state, cel and label they end in. Clicks are read back from the room's log as text such as
// "click 7" and look changes from the shell's list of states, so a test can check both what
// happened and in which order. Both lists grow through a whole test, so a test with several passes
// either clears them or counts on from what is there.
constexpr i32 kButtonView = 1000;

class ButtonTest : public WidgetTestT<WidgetShell, RecordingRoom> {
protected:
    void AddResources() override
    {
        // Four cels of 80 x 24 with a frame of 2 pixels, one for each look: 0 normal, 1 pressed, 2
        // disabled, 3 hover. For a button at (100, 100) the point (110, 110) therefore lies inside
        // and (300, 300) outside.
        AddSprite(kButtonView, MakeFramedCels(4, 80, 24, 2, 10));
        AddLabelFonts({2100031, 2100066, 2100069});
    }

    // With a null button the plane makes one itself; the rollover test passes its own object to
    // get the derived type.
    vekButton* AddButton(i32 id, i32 x, i32 y, i32 priority = 10, vekButton* button = nullptr)
    {
        // The -1 says that no hover font is given, and 'o' becomes the button's first hotkey until
        // a test sets another.
        return main->AddButton(button, id, kButtonView, x, y, priority, "OK", 31, 69, 66, -1, 'o');
    }
    const std::vector<std::string>& Log() const { return room->log; }
};

TEST_F(ButtonTest, PressAndReleaseInsideClick)
{
    vekButton* button = AddButton(7, 100, 100);
    MoveTo(110, 110);
    EXPECT_EQ(button->GetState(), kButtonHover);
    EXPECT_EQ(button->GetCel(), 3);
    Press(110, 110);
    EXPECT_EQ(button->GetState(), kButtonPressed);
    EXPECT_EQ(button->GetCel(), 1);
    EXPECT_TRUE(button->IsPressed());
    // The plane's capture keeps the pointer with the button between press and release, so a
    // release elsewhere still ends the press.
    EXPECT_EQ(main->GetCapture(), button);
    Release(110, 110);
    EXPECT_EQ(button->GetState(), kButtonHover);
    EXPECT_EQ(main->GetCapture(), nullptr);
    EXPECT_EQ(Log(), (std::vector<std::string>{"click 7"}));
    // Hover, pressed and hover again: the release returns to the hover look because the pointer is
    // still inside.
    EXPECT_EQ(shell->buttonStates, (std::vector<i32>{3, 1, 3}));
}

// A press is decided by where it ends. Leaving shows the normal look but keeps the press alive, so
// coming back shows the pressed look again and a release there clicks. The log is empty after the
// first half, so the single click comes from the second.
TEST_F(ButtonTest, ReleaseOutsideGivesNoClickAndComingBackPressesAgain)
{
    vekButton* button = AddButton(7, 100, 100);
    MoveTo(110, 110);
    Press(110, 110);
    MoveTo(300, 300);
    EXPECT_EQ(button->GetState(), kButtonNormal);
    Release(300, 300);
    EXPECT_EQ(button->GetState(), kButtonNormal);
    EXPECT_TRUE(Log().empty());
    EXPECT_FALSE(button->IsPressed());

    MoveTo(110, 110);
    Press(110, 110);
    MoveTo(300, 300);
    MoveTo(120, 110);
    EXPECT_EQ(button->GetState(), kButtonPressed);
    Release(120, 110);
    EXPECT_EQ(Log(), (std::vector<std::string>{"click 7"}));
}

// The buttons are 80 wide and start at x 100 and 140, so they overlap from 140 to 180. At x 150
// the one with priority 20 takes both hover and click; at x 110 only the other is under the
// pointer.
TEST_F(ButtonTest, OnlyTheFrontmostButtonHovers)
{
    vekButton* back = AddButton(1, 100, 100, 10);
    vekButton* front = AddButton(2, 140, 100, 20);
    MoveTo(150, 110);  // over both
    EXPECT_EQ(front->GetState(), kButtonHover);
    EXPECT_EQ(back->GetState(), kButtonNormal);
    MoveTo(110, 110);  // over the back one only
    EXPECT_EQ(front->GetState(), kButtonNormal);
    EXPECT_EQ(back->GetState(), kButtonHover);
    Press(150, 110);
    Release(150, 110);
    EXPECT_EQ(Log(), (std::vector<std::string>{"click 2"}));
}

// The typed key is lower-cased before it is compared, and so is the first hotkey, which is why 'A'
// answers to both 'a' and 'A'. The third hotkey is compared as it was set: 'q' answers to 'Q', but
// 'Q' can never match. It gives "right" instead of "click", and a key of 0 must not match a hotkey
// of 0.
TEST_F(ButtonTest, HotkeysAreLowerCasedExceptTheThird)
{
    struct Case {
        char hotkey1;
        char hotkey3;
        u8 key;
        const char* result;  // what the room hears, "" for nothing
    };
    const Case cases[] = {
        {'A', 0, 'a', "click 5"}, {'A', 0, 'A', "click 5"},   {'a', 0, 'b', ""},
        {0, 'q', 'q', "right 5"}, {0, 'q', 'Q', "right 5"},   {0, 'Q', 'Q', ""},
        {0, 0, 0, ""},
    };
    vekButton* button = AddButton(5, 100, 100);
    for (const Case& c : cases) {
        // Both records are emptied for each case, since the checks below look at the first entry
        // and at the exact list of states.
        room->log.clear();
        shell->buttonStates.clear();
        button->SetHotkey(c.hotkey1);
        button->SetHotkey3(c.hotkey3);
        Send(kEventKeyPress, 0, 0, 0, c.key);
        const std::string heard = Log().empty() ? "" : Log().front();
        EXPECT_EQ(heard, c.result) << c.hotkey1 << c.hotkey3 << c.key;
        if (*c.result) {
            // The pressed look flashes first, then the normal one.
            EXPECT_EQ(shell->buttonStates, (std::vector<i32>{1, 0}));
            EXPECT_EQ(button->GetState(), kButtonNormal);
        }
    }
}

TEST_F(ButtonTest, SecondHotkeyClicksAndDisabledOrHiddenButtonsTakeNone)
{
    vekButton* button = AddButton(5, 100, 100);
    button->SetHotkey('x');
    button->SetHotkey2('Y');
    // Draws the new button first, so that after the clearing below the presented rectangles come
    // from the key press alone.
    Tick();
    auto* window = static_cast<NullWindow*>(main->GetWindow());
    window->ClearPresented();
    Send(kEventKeyPress, 0, 0, 0, 'y');
    EXPECT_EQ(Log(), (std::vector<std::string>{"click 5"}));
    // The pressed look reached the screen at once, before the click.
    ASSERT_FALSE(window->GetPresented().empty());
    EXPECT_EQ(window->GetPresented().front().left, 100);
    EXPECT_EQ(window->GetPresented().front().top, 100);
    button->Disable();
    Send(kEventKeyPress, 0, 0, 0, 'x');
    button->Enable();
    button->Hide();
    Send(kEventKeyPress, 0, 0, 0, 'x');
    // Still the one click from 'y': neither the disabled nor the hidden button added another.
    EXPECT_EQ(Log().size(), 1u);
}

// Both buttons ask for 'k', yet one key press must give one click. It goes to button 1, which has
// the higher priority and was given the key first.
TEST_F(ButtonTest, HotkeyOfAClaimedKeyIsRefused)
{
    vekButton* first = AddButton(1, 100, 100, 20);
    AddButton(2, 300, 100, 10);
    first->SetHotkey('k');
    main->GetButton(2)->SetHotkey('k');
    Send(kEventKeyPress, 0, 0, 0, 'k');
    EXPECT_EQ(Log(), (std::vector<std::string>{"click 1"}));
}

// The delay is counted anew after each repeat and the rate comes on top of it. With 60 and 6 the
// first click falls on tick 60 and the next ones 66 later, on 126 and 192; the one after that
// would be 258, past the 200 frames.
TEST_F(ButtonTest, AutoRepeatFiresAfterTheDelayThenEveryDelayPlusRate)
{
    vekButton* button = AddButton(3, 100, 100);
    button->SetRepeat(60, 6);
    MoveTo(110, 110);
    Press(110, 110);
    std::vector<i32> fired;
    for (i32 frame = 1; frame <= 200; ++frame) {
        const size_t before = Log().size();
        Tick();
        if (Log().size() > before)
            fired.push_back(frame - 1);  // ticks after the first frame that follows the press
    }
    EXPECT_EQ(fired, (std::vector<i32>{60, 126, 192}));
    Release(110, 110);
    // Three repeats and the ordinary click of the release, which the repeats do not replace.
    EXPECT_EQ(Log().size(), 4u);
    // The repeat timer is a script on the button and must be gone once the press has ended.
    EXPECT_EQ(button->GetScript(), nullptr);
}

// Coming back inside restores the pressed look but not the repeats: 100 ticks pass without a click
// although the delay is only 20. The release still clicks once.
TEST_F(ButtonTest, LeavingWhilePressedStopsTheRepeatsForThisPress)
{
    vekButton* button = AddButton(3, 100, 100);
    button->SetRepeat(20, 10);
    MoveTo(110, 110);
    Press(110, 110);
    Tick(5);
    MoveTo(300, 300);
    MoveTo(110, 110);
    EXPECT_EQ(button->GetState(), kButtonPressed);
    Tick(100);
    EXPECT_TRUE(Log().empty());
    Release(110, 110);
    EXPECT_EQ(Log(), (std::vector<std::string>{"click 3"}));
}

// Disabling in mid-press drops the press and its repeat script at once, so 30 ticks with a delay
// of 5 stay silent. Enabling looks at where the pointer is: hover when it is over the button,
// normal when it is not.
TEST_F(ButtonTest, DisablingEndsRepeatsAndEnablingUnderThePointerHovers)
{
    vekButton* button = AddButton(3, 100, 100);
    button->SetRepeat(5, 5);
    MoveTo(110, 110);
    Press(110, 110);
    button->Disable();
    EXPECT_EQ(button->GetState(), kButtonDisabled);
    EXPECT_EQ(button->GetCel(), 2);
    EXPECT_EQ(button->GetScript(), nullptr);
    EXPECT_FALSE(button->IsPressed());
    Tick(30);
    Press(110, 110);
    Release(110, 110);
    EXPECT_TRUE(Log().empty());
    button->Enable();
    EXPECT_EQ(button->GetState(), kButtonHover);
    MoveTo(300, 300);
    button->Disable();
    button->Enable();
    EXPECT_EQ(button->GetState(), kButtonNormal);
}

// The press carries the double-click modifier. With the switch off the button ignores it and stays
// in its hover look; with the switch on the same event counts as a normal press.
TEST_F(ButtonTest, WithDoubleClicksOffTheSecondPressIsLeftAlone)
{
    vekButton* button = AddButton(3, 100, 100);
    button->SetAcceptsDoubleClick(false);
    MoveTo(110, 110);
    Press(110, 110, kModLeftButton | kModDoubleClick);
    EXPECT_EQ(button->GetState(), kButtonHover);
    EXPECT_FALSE(button->IsPressed());
    button->SetAcceptsDoubleClick(true);
    Press(110, 110, kModLeftButton | kModDoubleClick);
    EXPECT_TRUE(button->IsPressed());
}

TEST_F(ButtonTest, RightButtonDoesNothingWhileItsSwitchIsOff)
{
    vekButton* button = AddButton(3, 100, 100);
    MoveTo(110, 110);
    Press(110, 110, kModRightButton);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(button->GetState(), kButtonHover);
    Release(110, 110, kModRightButton);
    EXPECT_TRUE(Log().empty());
}

// The label follows the button in position, priority, visibility and font. Its box starts at the
// opaque part's corner, 100 + 2 = 102, and measures 76 + 1 by 20 + 1; its priority is one above
// the button's, so it is drawn over it.
TEST_F(ButtonTest, LabelLiesOverTheOpaquePartAndChangesFontWithTheState)
{
    vekButton* button = AddButton(3, 100, 100);
    vekText* label = button->GetLabel();
    ASSERT_NE(label, nullptr);
    // The cel's opaque part is (2, 2) to (78, 22); the label is one wider and higher.
    EXPECT_EQ(label->GetLeft(), 102);
    EXPECT_EQ(label->GetTop(), 102);
    EXPECT_EQ(label->GetBoxWidth(), 77);
    EXPECT_EQ(label->GetBoxHeight(), 21);
    EXPECT_EQ(label->GetPriority(), 11);
    EXPECT_EQ(label->GetAlignment(), 0x30u);
    EXPECT_STREQ(button->GetLabelText(), "OK");

    struct Case {
        i32 state;
        i32 font;
    };
    // No hover font was given: hover takes the pressed font.
    for (const Case& c : {Case{kButtonHover, 69}, Case{kButtonPressed, 69}, Case{kButtonDisabled, 66},
                          Case{kButtonNormal, 31}}) {
        button->SetState(c.state);
        EXPECT_EQ(button->GetLabelFont(), c.font) << c.state;
    }
    button->SetPosition(200, 50);
    EXPECT_EQ(label->GetLeft(), 202);
    EXPECT_EQ(label->GetTop(), 52);
    button->SetPriority(40);
    EXPECT_EQ(label->GetPriority(), 41);
    button->Hide();
    EXPECT_TRUE(label->IsHidden());
    button->Show();
    EXPECT_TRUE(label->IsVisible());
    // A locked cel keeps cel and font.
    button->LockCel();
    // The state does change here, but the lock holds cel 0 and the normal font 31 that were
    // showing when it was set.
    button->SetState(kButtonDisabled);
    EXPECT_EQ(button->GetCel(), 0);
    EXPECT_EQ(button->GetLabelFont(), 31);
}

// With -1 for all four fonts no label is made, even though a text is passed. The getters then
// answer with an empty string and -1, and the two setters at the end must do nothing.
TEST_F(ButtonTest, ButtonWithoutLabelAnswersNeutrally)
{
    vekButton* button = main->AddButton(nullptr, 4, kButtonView, 10, 10, 10, "ignored", -1, -1, -1, -1, 0);
    EXPECT_EQ(button->GetLabel(), nullptr);
    EXPECT_STREQ(button->GetLabelText(), "");
    EXPECT_EQ(button->GetLabelFont(), -1);
    button->SetLabelText("x");
    button->SetLabelHighlight(true);
}

// Ids need not be unique. An id of -1 with no button removes nothing, and removing id 7 takes just
// the first match, so a lookup then finds the second button.
TEST_F(ButtonTest, PlaneFindsAndRemovesButtonsById)
{
    AddButton(7, 10, 10);
    vekButton* second = AddButton(7, 200, 10);
    main->RemoveButton(nullptr, -1);
    EXPECT_EQ(main->GetWidgets(kWidgetButtons).Size(), 2);
    main->RemoveButton(nullptr, 7);
    EXPECT_EQ(main->GetButton(7), second);
    EXPECT_EQ(main->GetButton(8), nullptr);
}

// The three numbers are the sounds for press, hover, and hover in the shell's alternate mode. The
// sound object is shared by the class, so the test reads the last number set on it, and it is gone
// once the only rollover button is removed.
TEST_F(ButtonTest, RolloverSoundsOnHoverAndOnPressFromHover)
{
    auto* button = new vekRolloverButton(11, 12, 13);
    AddButton(9, 100, 100, 10, button);
    vekSound* sound = vekRolloverButton::GetSharedSound();
    ASSERT_NE(sound, nullptr);
    MoveTo(110, 110);
    EXPECT_EQ(sound->GetNumber(), 12);
    Press(110, 110);
    EXPECT_EQ(sound->GetNumber(), 11);
    Release(110, 110);
    MoveTo(300, 300);
    // A global switch: it is set for this one move and put back at once so that later steps and
    // tests do not see it.
    shellAlternateMode = true;
    MoveTo(110, 110);
    shellAlternateMode = false;
    EXPECT_EQ(sound->GetNumber(), 13);
    // A hotkey press does not come from the hover look: no sound.
    MoveTo(300, 300);
    // Zero marks the sound as untouched, so a number set by the key press would show up.
    sound->SetNumber(0);
    Send(kEventKeyPress, 0, 0, 0, 'o');
    EXPECT_EQ(sound->GetNumber(), 0);
    main->RemoveButton(button, -1);
    EXPECT_EQ(vekRolloverButton::GetSharedSound(), nullptr);
}

}  // namespace
