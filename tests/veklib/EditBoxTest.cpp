// Edit boxes: typing up to the limit, the keys that move and delete, the keys left to the
// dialog, change reports, the caret and its focus, texts longer than the editing copy.
#include "BoxSupport.h"

#include <cstring>

#include "veklib/vekEditBox.h"

namespace {

using namespace boxes;

constexpr i32 kBoxX = 100;
constexpr i32 kBoxY = 100;

class EditBoxTest : public DialogTest {
protected:
    // A framed box of 120 x 16 whose text stands at (+5, +4); glyphs are 6 pixels wide.
    vekEditBox* AddBox(i32 id, i32 maxLength, const char* text = "", i32 priority = 10, i32 background = 0,
                       i32 x = kBoxX, i32 y = kBoxY)
    {
        return dialog->AddEditBox(nullptr, id, background, x, y, text, 31, 120, 16, 5, 4, priority, maxLength,
                                  kAlignLeft | kAlignVCenter);
    }
    // A key press handed to the dialog; answers whether something claimed it.
    bool Press(u8 code, i32 modifiers = 0)
    {
        vekEvent event;
        event.type = kEventKeyPress;
        event.keyCode = code;
        event.modifiers = modifiers;
        event.plane = dialog;
        dialog->HandleEvent(&event);
        return event.claimed;
    }
    bool Backspace() { return Press(kNavBackspace, kModNavigation | kModControl); }
    bool NavigationKey(u8 code) { return Press(code, kModNavigation); }
    i32 Edits() const
    {
        i32 count = 0;
        for (const std::string& line : dialog->log)
            count += line.rfind("edit ", 0) == 0;
        return count;
    }
};

TEST_F(EditBoxTest, CharacterPastTheLimitIsRefused)
{
    struct Case {
        i32 maxLength;
        i32 typed;
        size_t kept;
        i32 assertions;
    };
    const Case cases[] = {
        {20, 21, 20, 0}, {300, 260, 254, 0}, {254, 256, 254, 0}, {1, 3, 1, 0},
        // No limit set: reported, and nothing is typed; a negative one leaves only the copy's.
        {0, 3, 0, 3}, {-1, 256, 254, 256},
    };
    for (const Case& c : cases) {
        vekEditBox* box = AddBox(3, c.maxLength);
        i32 assertions = 0;
        {
            AssertRecorder asserts;
            for (i32 i = 0; i < c.typed; ++i)
                EXPECT_TRUE(Press(static_cast<u8>('a' + i % 26))) << c.maxLength << " " << i;
            assertions = asserts.count;
        }
        EXPECT_EQ(std::strlen(box->GetText()), c.kept) << c.maxLength;
        EXPECT_EQ(assertions, c.assertions) << c.maxLength;
        EXPECT_EQ(box->GetCaretIndex(), static_cast<i32>(c.kept));
        dialog->RemoveEditBox(box, -1);
    }
    AddBox(3, 0);
    AssertRecorder asserts;
    Press('x');
    EXPECT_EQ(asserts.last, "maxLength > 0 card\\veklib\\vekeditbox 142");
}

TEST_F(EditBoxTest, KeysThatEditOrMoveAreClaimedAndEnterAndEscapeAreNot)
{
    struct Case {
        const char* before;
        i32 caret;
        u8 code;
        i32 modifiers;
        const char* after;
        i32 caretAfter;
        bool claimed;
    };
    const i32 nav = kModNavigation;
    const Case cases[] = {
        {"abc", 0, kNavBackspace, nav | kModControl, "abc", 0, true},
        {"abc", 2, kNavBackspace, nav | kModControl, "ac", 1, true},
        {"abc", 3, kNavDelete, nav, "abc", 3, true},
        {"abc", 1, kNavDelete, nav, "ac", 1, true},
        {"", 0, kNavBackspace, nav | kModControl, "", 0, true},
        {"", 0, kNavDelete, nav, "", 0, true},
        {"abc", 1, kNavLeft, nav, "abc", 0, true},
        {"abc", 0, kNavLeft, nav, "abc", 0, true},
        {"abc", 2, kNavRight, nav, "abc", 3, true},
        {"abc", 3, kNavRight, nav, "abc", 3, true},
        {"abc", 2, kNavHome, nav, "abc", 0, true},
        {"abc", 1, kNavEnd, nav, "abc", 3, true},
        {"abc", 1, kNavUp, nav, "abc", 1, true},
        {"abc", 1, kNavDown, nav, "abc", 1, true},
        // Page keys are not typed as characters 7 and 8.
        {"abc", 1, kNavPageUp, nav, "abc", 1, true},
        {"abc", 1, kNavPageDown, nav, "abc", 1, true},
        // Inserting at the caret.
        {"abc", 1, 'X', 0, "aXbc", 2, true},
        {"abc", 0, 0xE9, 0, "\xE9" "abc", 1, true},
        // Enter, Escape, control characters and Ctrl+letters go on to the dialog.
        {"abc", 1, 13, kModControl, "abc", 1, false},
        {"abc", 1, 13, 0, "abc", 1, false},
        {"abc", 1, 27, 0, "abc", 1, false},
        {"abc", 1, 3, kModControl, "abc", 1, false},
        {"abc", 1, 9, kModControl, "abc", 1, false},
    };
    for (const Case& c : cases) {
        vekEditBox* box = AddBox(3, 20, c.before);
        box->SetCaretIndex(c.caret);
        EXPECT_EQ(Press(c.code, c.modifiers), c.claimed) << c.before << " " << int(c.code);
        EXPECT_STREQ(box->GetText(), c.after) << c.before << " " << int(c.code);
        EXPECT_EQ(box->GetCaretIndex(), c.caretAfter) << c.before << " " << int(c.code);
        dialog->RemoveEditBox(box, -1);
    }
}

TEST_F(EditBoxTest, EverySetTextIsReportedTypedOrNot)
{
    vekEditBox* box = AddBox(4, 20, "start");
    // The box's own initialisation sets its text too.
    EXPECT_EQ(Edits(), 1);
    box->SetText("start");
    box->SetText("other");
    dialog->SetEditBoxString(4, "third");
    EXPECT_EQ(Edits(), 4);
    NavigationKey(kNavEnd);
    Press('x');
    Backspace();
    Backspace();
    EXPECT_STREQ(box->GetText(), "thir");
    EXPECT_EQ(Edits(), 7);
    // A key that changes nothing reports nothing.
    NavigationKey(kNavLeft);
    box->SetCaretIndex(0);
    Backspace();
    EXPECT_EQ(Edits(), 7);
    EXPECT_STREQ(dialog->GetEditBoxString(4), "thir");
    EXPECT_EQ(dialog->GetEditBoxString(99), nullptr);
    dialog->SetEditBoxString(99, "nobody");
    EXPECT_EQ(dialog->log.back(), "edit 4");
}

TEST_F(EditBoxTest, LongTextSetFromOutsideIsCutToTheLimit)
{
    const std::string longText(300, 'q');
    vekEditBox* open = AddBox(5, 300);
    open->SetText(longText.c_str());
    EXPECT_EQ(std::strlen(open->GetText()), 255u);
    // The editing copy holds it: moving, deleting and typing at the end stay inside it.
    NavigationKey(kNavEnd);
    EXPECT_EQ(open->GetCaretIndex(), 255);
    Press('z');
    EXPECT_EQ(std::strlen(open->GetText()), 255u);
    Backspace();
    EXPECT_EQ(std::strlen(open->GetText()), 254u);
    dialog->RemoveEditBox(open, -1);

    vekEditBox* narrow = AddBox(5, 20);
    narrow->SetText(longText.c_str());
    EXPECT_EQ(std::string(narrow->GetText()), std::string(20, 'q'));
    // A caret left beyond a shorter text edits at the text's end.
    narrow->SetCaretIndex(200);
    narrow->SetText("ab");
    Backspace();
    EXPECT_STREQ(narrow->GetText(), "a");
}

TEST_F(EditBoxTest, ClickMovesTheCaretToTheNearestBoundary)
{
    vekEditBox* box = AddBox(3, 20, "abcd");
    const i32 left = box->GetLeft();
    const i32 y = box->GetTop() + 8;
    struct Case {
        i32 dx;
        i32 modifiers;
        i32 caret;
    };
    // Glyphs are 6 pixels wide: left of a glyph's middle before it, right of it after it.
    const Case cases[] = {{1, kModLeftButton, 0},  {4, kModLeftButton, 1},  {8, kModLeftButton, 1},
                          {10, kModLeftButton, 2}, {100, kModLeftButton, 4}, {16, kModRightButton, 3}};
    for (const Case& c : cases) {
        box->SetCaretIndex(-5);
        DialogTest::Press(left + c.dx, y, c.modifiers);
        DialogTest::Release(left + c.dx, y, c.modifiers);
        EXPECT_EQ(box->GetCaretIndex(), c.caret) << c.dx;
    }
}

TEST_F(EditBoxTest, FrontmostOfTwoBoxesTakesTheKeys)
{
    vekEditBox* back = AddBox(1, 20, "", 10);
    vekEditBox* front = AddBox(2, 20, "", 20, 0, kBoxX, kBoxY + 40);
    Type("hi");
    EXPECT_STREQ(front->GetText(), "hi");
    EXPECT_STREQ(back->GetText(), "");
    front->Deactivate();
    Type("yo");
    EXPECT_STREQ(back->GetText(), "yo");
    EXPECT_FALSE(front->IsEditable());
    front->Activate();
    EXPECT_TRUE(front->IsEditable());
    EXPECT_EQ(dialog->GetFocusText(), front);
}

TEST_F(EditBoxTest, CaretBlinksOnlyWhileTheBoxHasTheFocus)
{
    vekEditBox* box = AddBox(3, 20, "abc");
    EXPECT_EQ(dialog->GetFocusText(), box);
    ASSERT_NE(box->GetCaretProp()->GetScript(), nullptr);
    Tick(2);
    EXPECT_TRUE(box->IsCaretShown());
    EXPECT_TRUE(box->HasFocus());
    Tick(30);
    EXPECT_FALSE(box->IsCaretShown());
    Tick(30);
    EXPECT_TRUE(box->IsCaretShown());
    // Another dialog in front takes the caret away while it is open.
    {
        RecordingDialog front;
        front.Open();
        EXPECT_FALSE(box->HasFocus());
        front.Close();
    }
    EXPECT_TRUE(box->HasFocus());
    // A read-only box gives the focus up and shows no caret.
    box->Deactivate();
    EXPECT_EQ(dialog->GetFocusText(), nullptr);
    EXPECT_FALSE(box->IsCaretEnabled());
    EXPECT_EQ(box->GetCaretProp()->GetScript(), nullptr);
    Tick(40);
    EXPECT_FALSE(box->IsCaretShown());
    box->Activate();
    EXPECT_EQ(dialog->GetFocusText(), box);
    box->Hide();
    EXPECT_EQ(dialog->GetFocusText(), nullptr);
    EXPECT_FALSE(box->IsCaretEnabled());
    // A read-only box takes no clicks and no keys.
    box->Show();
    box->Deactivate();
    EXPECT_FALSE(Press('q'));
    EXPECT_STREQ(box->GetText(), "abc");
}

TEST_F(EditBoxTest, FrameOrPictureBehindTheTextStaysWhenTheBoxMoves)
{
    vekEditBox* framed = AddBox(3, 20);
    vekRect* frame = framed->GetBackgroundRect();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(framed->GetBackgroundView(), nullptr);
    EXPECT_EQ(scene::Str(frame->GetRect()), scene::Str(Rect{kBoxX, kBoxY + 1, kBoxX + 130, kBoxY + 23}));
    u32 colour = 1;
    EXPECT_TRUE(frame->GetFrameColor(&colour));
    EXPECT_EQ(colour, 0u);
    EXPECT_FALSE(frame->GetFillColor(&colour));
    EXPECT_EQ(frame->GetPriority(), 10);
    EXPECT_EQ(framed->GetPriority(), 11);
    framed->SetPosition(300, 300);
    EXPECT_EQ(framed->GetLeft(), 300);
    EXPECT_EQ(frame->GetLeft(), kBoxX);
    framed->DeleteBackgroundRect();
    EXPECT_EQ(framed->GetBackgroundRect(), nullptr);

    vekEditBox* pictured = AddBox(4, 20, "", 10, kEditBackground, 50, 200);
    ASSERT_NE(pictured->GetBackgroundView(), nullptr);
    EXPECT_EQ(pictured->GetBackgroundRect(), nullptr);
    EXPECT_EQ(pictured->GetBackgroundView()->GetX(), 50);
    EXPECT_EQ(pictured->GetBackgroundView()->GetY(), 200);
    pictured->Hide();
    EXPECT_TRUE(pictured->GetBackgroundView()->IsHidden());
}

TEST_F(EditBoxTest, DeletedBoxLeavesNoFocusBehind)
{
    AddBox(3, 20);
    dialog->DisposeWidgets();
    EXPECT_EQ(dialog->GetFocusText(), nullptr);
}

}  // namespace
