// Laying a text out in its box: wrapping, alignment, fitting, drawing lines and the caret.
#include "WidgetSupport.h"

#include <cstring>
#include <tuple>

#include "veklib/vekProp.h"
#include "veklib/vekTextCaretScript.h"

namespace {

using namespace widgets;

// Font 31 as a fixed-pitch font: every character 6 pixels wide and 10 high, lines of 14.
constexpr i32 kAdvance = 6;
constexpr i32 kLine = 14;

using Lines = std::vector<std::tuple<i32, i32, i32>>;

class TextLayoutTest : public WidgetTest {
protected:
    void AddResources() override
    {
        AddSprite(2100031, MakeCels(191, [](i32) { return static_cast<i16>(kAdvance); }, 10,
                                    [](i32 c) { return static_cast<u8>(1 + c); }));
    }

    vekText* MakeText(const char* string, i32 width, i32 height = 100, u32 alignment = kAlignLeft | kAlignTop,
                      vekPlane* plane = nullptr, i32 x = 20, i32 y = 20)
    {
        auto* text = new vekText;
        (plane ? plane : main)->AddWidget(kWidgetTexts, text);
        text->InitText(string, 31, width, height, x, y, 10, alignment, -1);
        text->Show();
        return text;
    }

    static Lines LinesOf(const vekText& text)
    {
        Lines lines;
        const i32 length = static_cast<i32>(std::strlen(const_cast<vekText&>(text).GetText()));
        i32 start = 0;
        do {
            i32 lineStart, lineEnd, width;
            text.GetLineExtent(start, &lineStart, &lineEnd, &width);
            lines.emplace_back(lineStart, lineEnd, width);
            start = lineEnd;
        } while (start < length);
        return lines;
    }

    // A modal dialog at (100, 100) whose focus text is the given one, caret on and shown.
    vekPlane* FocusDialog()
    {
        auto* dialog = new vekPlane(true, main, 300, 200);
        dialog->MoveTo(100, 100);
        dialog->Open();
        return dialog;
    }
    static void Focus(vekText* text)
    {
        text->GetPlane()->SetFocusText(text);
        text->EnableCaret();
        text->ShowCaret(true);
    }
    static void Redraw(vekText* text) { text->Draw(text->GetRect()); }
};

TEST_F(TextLayoutTest, WrapsAtBlanksBreaksLongWordsAndKeepsOnlyLeadingBlanks)
{
    struct Case {
        const char* text;
        i32 width;
        Lines lines;
    };
    const Case cases[] = {
        // Two words just too wide for one line: the blank is skipped, the second line starts
        // with the second word.
        {"abc def", 5 * kAdvance, {{0, 3, 18}, {4, 7, 18}}},
        {"abc def", 7 * kAdvance, {{0, 7, 42}}},
        // A word longer than the line breaks before the first character that does not fit.
        {"abcdefghij", 5 * kAdvance, {{0, 5, 30}, {5, 10, 30}}},
        // Leading blanks stay on the first line only.
        {"  ab cd", 5 * kAdvance, {{0, 4, 24}, {5, 7, 12}}},
        {"ab    cd", 3 * kAdvance, {{0, 3, 18}, {6, 8, 12}}},
        // A newline belongs to its line and ends it.
        {"ab\ncd", 10 * kAdvance, {{0, 3, 12}, {3, 5, 12}}},
        {"a\n\nb", 10 * kAdvance, {{0, 2, 6}, {2, 3, 0}, {3, 4, 6}}},
        // The first character of a line always stays on it, even in a box narrower than it.
        {"ab", 3, {{0, 1, 0}, {1, 2, 0}}},
        // A path breaks after its slashes, never inside a name or at its dot; a name longer than
        // the line still breaks where it must.
        {"/ab/cd.html", 8 * kAdvance, {{0, 4, 24}, {4, 11, 42}}},
        {"x/y/ab.html", 10 * kAdvance, {{0, 4, 24}, {4, 11, 42}}},
        {"p /ab/cd.html", 8 * kAdvance, {{0, 1, 6}, {2, 6, 24}, {6, 13, 42}}},
        {"/abcdefghij", 5 * kAdvance, {{0, 1, 6}, {1, 6, 30}, {6, 11, 30}}},
        // A blank is still the better break.
        {"a/b cd", 4 * kAdvance, {{0, 3, 18}, {4, 6, 12}}},
    };
    for (const Case& c : cases) {
        vekText* text = MakeText(c.text, c.width);
        EXPECT_EQ(LinesOf(*text), c.lines) << c.text << " in " << c.width;
        EXPECT_EQ(text->CountLines(), static_cast<i32>(c.lines.size())) << c.text;
        main->RemoveWidget(kWidgetTexts, text, -1);
    }
}

TEST_F(TextLayoutTest, MarginsNarrowTheWrappingWidth)
{
    vekText* text = MakeText("abc def", 7 * kAdvance);
    text->SetMarginsTopLeft(2, 0);
    text->SetMarginsBottomRight(4, 0);
    EXPECT_EQ(LinesOf(*text), (Lines{{0, 3, 18}, {4, 7, 18}}));
}

TEST_F(TextLayoutTest, MeasuresByWrappingByNewlinesAndOnOneLine)
{
    vekText* text = MakeText("a\nbc", 10 * kAdvance);
    i32 width, height;
    text->MeasureText(nullptr, &width, &height);
    EXPECT_EQ(width, 12);
    EXPECT_EQ(height, 2 * kLine);
    EXPECT_EQ(text->GetHeightByNewlines(), 2 * kLine);
    EXPECT_EQ(text->GetWidthByNewlines(), 12);
    // The newline counts as a blank.
    EXPECT_EQ(text->GetSingleLineWidth(), 4 * kAdvance);
    EXPECT_EQ(text->GetFirstLineWidth(), 6);
    // An empty text is one line.
    text->SetText("");
    EXPECT_EQ(text->GetTextHeight(), kLine);
    EXPECT_EQ(text->CountLines(), 1);
}

TEST_F(TextLayoutTest, SizeToTextTakesTheNewlineExtent)
{
    vekText* text = MakeText("abc\nde", 5);
    text->SizeToText();
    EXPECT_EQ(text->GetBoxWidth(), 3 * kAdvance);
    EXPECT_EQ(text->GetBoxHeight(), 2 * kLine);
    EXPECT_EQ(text->GetWidth(), 3 * kAdvance);
}

TEST_F(TextLayoutTest, FittedTextDropsCharactersFromTheEndOrFromTheFront)
{
    vekText* left = MakeText("", 5 * kAdvance);
    left->SetTextFitted("abcdefgh");
    EXPECT_STREQ(left->GetText(), "abcd");
    vekText* right = MakeText("", 5 * kAdvance, 100, kAlignRight | kAlignTop);
    right->SetTextFitted("abcdefgh");
    EXPECT_STREQ(right->GetText(), "efgh");
    vekText* fits = MakeText("", 5 * kAdvance);
    fits->SetTextFitted("abcd");
    EXPECT_STREQ(fits->GetText(), "abcd");
}

TEST_F(TextLayoutTest, AlignmentPlacesLines)
{
    struct Case {
        u32 alignment;
        i32 caretX;  // where the caret before the second character stands
        i32 caretY;
    };
    // Box 60 x 40, margins left 2 and right 4: the right margin only narrows the wrapping.
    const Case cases[] = {
        {kAlignLeft | kAlignTop, 2 + 6, 0},
        {kAlignRight | kAlignTop, 60 - 12 + 2 + 6, 0},
        {kAlignHCenter | kAlignTop, (60 - 12) / 2 + 2 + 6, 0},
        {kAlignLeft | kAlignBottom, 2 + 6, 40 - kLine},
        {kAlignLeft | kAlignVCenter, 2 + 6, (40 - kLine) / 2},
        // Later flags of a group win.
        {kAlignLeft | kAlignRight | kAlignTop | kAlignBottom, 60 - 12 + 2 + 6, 40 - kLine},
        {kAlignRight | kAlignHCenter | kAlignBottom | kAlignVCenter, (60 - 12) / 2 + 2 + 6, (40 - kLine) / 2},
    };
    vekPlane* dialog = FocusDialog();
    for (const Case& c : cases) {
        vekText* text = MakeText("ab", 60, 40, c.alignment, dialog);
        text->SetMarginsTopLeft(2, 0);
        text->SetMarginsBottomRight(4, 0);
        Focus(text);
        text->SetCaretIndex(1);
        Redraw(text);
        EXPECT_EQ(text->GetCaretX(), c.caretX) << c.alignment;
        EXPECT_EQ(text->GetCaretY(), c.caretY) << c.alignment;
        dialog->RemoveWidget(kWidgetTexts, text, -1);
    }
}

TEST_F(TextLayoutTest, LinesThatDoNotFitTheBoxAreNotDrawn)
{
    // Five lines in a box of two: the top line starts at the top margin with either alignment,
    // since a bottom-aligned text is first cut down to the box.
    for (u32 alignment : {kAlignLeft | kAlignTop, kAlignLeft | kAlignBottom}) {
        vekText* text = MakeText("a\nb\nc\nd\ne", 60, 2 * kLine, alignment, nullptr, 40, 40);
        Tick();
        EXPECT_EQ(PixelAt(40, 40), scene::PaletteBGR(1 + 'a' - 32)) << alignment;
        EXPECT_EQ(PixelAt(40, 40 + kLine), scene::PaletteBGR(1 + 'b' - 32)) << alignment;
        EXPECT_EQ(PixelAt(40, 40 + 2 * kLine), scene::PaletteBGR(kBackgroundIndex)) << alignment;
        main->RemoveWidget(kWidgetTexts, text, -1);
        Tick();
    }
}

TEST_F(TextLayoutTest, DrawingClipsToTheBoxAndLeavesTheStringAlone)
{
    vekText* text = MakeText("abcdef\n", 4 * kAdvance, kLine, kAlignLeft | kAlignTop, nullptr, 40, 40);
    Tick();
    // The wrapped rest lies below the box and is not drawn; nothing is drawn past the box.
    EXPECT_EQ(PixelAt(40 + 3 * kAdvance, 40), scene::PaletteBGR(1 + 'd' - 32));
    EXPECT_EQ(PixelAt(40 + 4 * kAdvance, 40), scene::PaletteBGR(kBackgroundIndex));
    EXPECT_EQ(PixelAt(40, 40 + kLine), scene::PaletteBGR(kBackgroundIndex));
    EXPECT_STREQ(text->GetText(), "abcdef\n");
}

TEST_F(TextLayoutTest, BackgroundColourFillsTheBoxBehindTheGlyphs)
{
    vekText* text = MakeText("a", 4 * kAdvance, kLine, kAlignLeft | kAlignTop, nullptr, 40, 40);
    text->SetBackgroundColor(10, 20, 30);
    Tick();
    EXPECT_EQ(PixelAt(40, 40), scene::PaletteBGR(1 + 'a' - 32));
    EXPECT_EQ(PixelAt(40 + kAdvance, 40), 0x0A141Eu);  // blue, green, red
    // Black means no fill.
    text->SetBackgroundColorRGB(0);
    Tick();
    EXPECT_EQ(PixelAt(40 + kAdvance, 40), scene::PaletteBGR(kBackgroundIndex));
}

TEST_F(TextLayoutTest, CaretStandsAtCharactersWrapsAndEnds)
{
    struct Case {
        const char* text;
        i32 index;
        i32 x;
        i32 y;
    };
    // Box 30 wide: "abc def" wraps after "abc".
    const Case cases[] = {
        {"abc def", 0, -1, 0},       // before the first character, one pixel to its left
        {"abc def", 2, 12, 0},       // at a character's left edge
        {"abc def", 3, 18, 0},       // on the blank skipped at the wrap: end of the line above
        {"abc def", 4, 0, kLine},    // first character of the second line
        {"abc def", 7, 18, kLine},   // after the last character
        {"abc def", 50, 18, kLine},  // beyond the end
        {"ab\n", 3, 0, kLine},       // a text ending in a newline: start of the line below
        {"ab\n", 2, 12, 0},          // on the newline itself
    };
    vekPlane* dialog = FocusDialog();
    for (const Case& c : cases) {
        vekText* text = MakeText(c.text, 5 * kAdvance, 3 * kLine, kAlignLeft | kAlignTop, dialog);
        Focus(text);
        text->SetCaretIndex(c.index);
        Redraw(text);
        EXPECT_EQ(text->GetCaretX(), c.x) << c.text << " at " << c.index;
        EXPECT_EQ(text->GetCaretY(), c.y) << c.text << " at " << c.index;
        dialog->RemoveWidget(kWidgetTexts, text, -1);
    }
}

TEST_F(TextLayoutTest, CaretOfAnEmptyTextStandsLeftOfTheMargin)
{
    vekPlane* dialog = FocusDialog();
    vekText* text = MakeText("", 60, 20, kAlignLeft | kAlignTop, dialog, 10, 10);
    text->SetMarginsTopLeft(2, 3);
    Focus(text);
    Tick();
    EXPECT_EQ(text->GetCaretX(), 1);
    EXPECT_EQ(text->GetCaretY(), 3);
    // The caret is a black line as high as the '|' glyph, in window coordinates.
    EXPECT_EQ(PixelAt(100 + 10 + 1, 100 + 10 + 3), 0u);
    EXPECT_EQ(PixelAt(100 + 10 + 1, 100 + 10 + 3 + 9), 0u);
    EXPECT_NE(PixelAt(100 + 10 + 1, 100 + 10 + 3 + 10), 0u);
}

TEST_F(TextLayoutTest, CaretFromPointTakesTheNearestBoundary)
{
    struct Case {
        i32 x;
        i32 y;
        i32 index;
    };
    const Case cases[] = {
        {8, 2, 1},          // left of the middle of 'b'
        {9, 2, 2},          // at the middle of 'b'
        {1, 2, 0},          // on 'a'
        {25, 2, 5},         // right of a line that is not the last: the caret stays put
        {2, kLine + 2, 4},  // on 'd' of the second line
        {40, kLine + 3, 7}, // beyond the end of the last line
        {4, 200, 5},        // below every line: the last line, right half of 'd'
    };
    vekText* text = MakeText("abc def", 5 * kAdvance);
    for (const Case& c : cases) {
        text->SetCaretIndex(5);
        text->SetCaretFromPoint(c.x, c.y);
        EXPECT_EQ(text->GetCaretIndex(), c.index) << c.x << "," << c.y;
    }
}

TEST_F(TextLayoutTest, FocusNeedsTheFrontPlaneOfTheWindow)
{
    vekText* onMain = MakeText("a", 60);
    main->SetFocusText(onMain);
    // The main plane is its own outermost plane and never modal: its texts take no keys.
    EXPECT_FALSE(onMain->HasFocus());

    auto* child = new vekPlane(false, main, 200, 100);
    child->Open();
    vekText* text = MakeText("a", 60, 20, kAlignLeft | kAlignTop, child);
    EXPECT_FALSE(text->HasFocus());
    child->SetFocusText(text);
    EXPECT_TRUE(text->HasFocus());
    auto* above = new vekPlane(false, main, 50, 50);
    EXPECT_FALSE(text->HasFocus());
    delete above;
    EXPECT_TRUE(text->HasFocus());
    text->Hide();
    EXPECT_FALSE(text->HasFocus());
    text->Show();
    child->Close();
    EXPECT_FALSE(text->HasFocus());
}

TEST_F(TextLayoutTest, CaretScriptBlinksEveryThirtyTicks)
{
    vekPlane* dialog = FocusDialog();
    vekText* text = MakeText("ab", 60, 20, kAlignLeft | kAlignTop, dialog);
    Focus(text);
    text->ShowCaret(false);
    auto* prop = new vekProp;
    prop->AssignPlane(dialog);
    prop->Init();
    prop->SetScript(new CaretScript(text));
    std::vector<bool> shown;
    for (i32 t = 0; t < 92; ++t) {
        Tick();
        shown.push_back(text->IsCaretShown());
    }
    EXPECT_TRUE(shown[0]);
    EXPECT_TRUE(shown[29]);
    EXPECT_FALSE(shown[30]);
    EXPECT_FALSE(shown[59]);
    EXPECT_TRUE(shown[60]);
    EXPECT_FALSE(shown[90]);
    delete prop;
    // A reset caret neither shows nor can be shown until it is enabled again.
    text->ResetCaret();
    text->ShowCaret(true);
    EXPECT_FALSE(text->IsCaretShown());
}

}  // namespace
