// The text engine's report of what a player does not see of a drawn text: each kind of fault is
// told once with its text, box, font and place; a text that fits, a hidden one, one moved off its
// plane and an edit field scrolled under its caret are not; nothing is kept while nobody listens.
#include "WidgetSupport.h"

#include "veklib/vekTextReport.h"

#include <string>
#include <vector>

namespace {

using namespace widgets;

// Font 31 as a fixed-pitch image font: 6 x 10 cels, lines of 14; the cel of 0xE4 ("a" with
// dots) is empty, as in a font made without it.
constexpr i32 kAdvance = 6;
constexpr i32 kLine = 14;
// 0xE4 is 228, which gives cel 163 of the 191 made below. Codes in this upper range need the
// offset 65: the 32 used for ASCII letters would give 196, past the last cel.
constexpr i32 kEmptyCel = 0xE4 - 65;

// Turns a rectangle into text such as "20,100-50,114", so that two can be compared and a failure
// prints all four edges.
std::string RectText(const Rect& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// Keeps a copy of each finding in the order told, so the tests can look at them after the draw is
// over.
class Collector : public vekTextObserver {
public:
    void TextFound(const vekTextFinding& finding) override { found.push_back(finding); }
    std::vector<vekTextFinding> found;
};

class TextReportTest : public WidgetTest {
protected:
    void AddResources() override
    {
        std::vector<scene::CelSpec> cels;
        // Cel c is a solid block of colour 1 + c, except the empty one, whose pixels all have
        // alpha 0.
        for (i32 c = 0; c < 191; ++c)
            cels.push_back({kAdvance, 10, 0, 0,
                            c == kEmptyCel ? scene::PixelFunction([](i32, i32) { return scene::Pixel{0, 0}; })
                                           : scene::Solid(static_cast<u8>(1 + c))});
        AddSprite(2100031, scene::MakeSprite({cels}));
    }
    void SetUp() override
    {
        WidgetTest::SetUp();
        SetTextObserver(&collector);
    }
    void TearDown() override
    {
        // The engine was given the address of a member of this fixture, so it has to be withdrawn
        // before the fixture goes away.
        SetTextObserver(nullptr);
        WidgetTest::TearDown();
    }

    vekText* MakeText(const char* string, i32 width, i32 height, i32 x = 20, i32 y = 20)
    {
        auto* text = new vekText;
        main->AddWidget(kWidgetTexts, text);
        text->InitText(string, 31, width, height, x, y, 10, kAlignLeft | kAlignTop, -1);
        text->Show();
        return text;
    }
    // The findings of one draw of everything shown.
    std::vector<vekTextFinding> Drawn()
    {
        // Emptied first, so the result holds the findings of this draw alone. Invalidating the
        // whole window makes unchanged texts draw again as well.
        collector.found.clear();
        main->GetWindow()->InvalidateAll();
        Tick();
        return collector.found;
    }

    Collector collector;
};

TEST_F(TextReportTest, EachKindOfFaultIsToldWithItsTextBoxFontAndPlace)
{
    struct Case {
        const char* what;
        const char* text;
        i32 width, height, x;
        bool fitted;
        vekTextFault fault;
        const char* reportedText;
        const char* detail;
    };
    // A box of 5 * 6 = 30 pixels holds five letters, so "one two three" wraps into three lines, of
    // which a height of 14 shows one. At x = 628 the plane has 12 pixels left, room for two
    // letters of "Ann". Fitting into 36 pixels keeps five letters, because a sixth would fill the
    // width exactly.
    const Case cases[] = {
        {"wrapped lines below the box", "one two three", 5 * kAdvance, kLine, 20, false, vekTextFault::LinesBelowBox,
         "one two three", "hides \"two three\""},
        {"a word longer than its line", "Kunigunde", 5 * kAdvance, 4 * kLine, 20, false, vekTextFault::BrokenWord,
         "Kunigunde", "breaks after \"Kunig\""},
        {"a line past the plane's edge", "Ann", 10 * kAdvance, kLine, 640 - 2 * kAdvance, false, vekTextFault::Cut,
         "Ann", "clips \"n\""},
        {"a box lower than its letters", "Ann", 10 * kAdvance, 6, 20, false, vekTextFault::Cut, "Ann",
         "clips \"Ann\""},
        {"a fitted text that dropped letters", "Bartholomew", 6 * kAdvance, kLine, 20, true,
         vekTextFault::DroppedLetters, "Bartholomew", "shows \"Barth\""},
        {"a letter without a glyph", "Bartholom\xE4us", 20 * kAdvance, kLine, 20, false, vekTextFault::BlankLetter,
         "Bartholom\xE4us", "draws 0xE4 blank"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made empty and filled afterwards, so that each case can choose between the fitted and
        // the plain way of setting its text.
        vekText* text = MakeText("", c.width, c.height, c.x, 100);
        if (c.fitted)
            text->SetTextFitted(c.text);
        else
            text->SetText(c.text);
        const std::vector<vekTextFinding> found = Drawn();
        // Exactly one finding is wanted, so a case may not show a second fault by the way. The
        // assertion also stops the test before found[0] is read from an empty vector.
        ASSERT_EQ(found.size(), 1u) << (found.empty() ? "" : DescribeTextFinding(found[0]));
        EXPECT_EQ(found[0].fault, c.fault) << DescribeTextFinding(found[0]);
        EXPECT_EQ(found[0].text, c.text);
        EXPECT_EQ(found[0].text, c.reportedText);
        EXPECT_EQ(found[0].detail, c.detail);
        EXPECT_EQ(found[0].font, 31);
        // The full box is expected even where it leaves the plane: the case at x = 628 reports a
        // right edge of 688.
        const Rect box = {c.x, 100, c.x + c.width, 100 + c.height};
        EXPECT_EQ(RectText(found[0].box), RectText(box));
        EXPECT_NE(found[0].place.find("room"), std::string::npos) << found[0].place;
        EXPECT_NE(found[0].place.find("vekPlane"), std::string::npos) << found[0].place;
        EXPECT_NE(DescribeTextFinding(found[0]).find(TextFaultName(c.fault)), std::string::npos);
        // A hidden text is not told, so this one cannot add a finding to the next case.
        text->Hide();
    }
}

TEST_F(TextReportTest, WhatAPlayerSeesWholeOrDoesNotSeeIsNotTold)
{
    struct Case {
        const char* what;
        const char* text;
        i32 width, height, x, y;
        bool hidden, caret;
    };
    // The first text has 14 characters and exactly fills its 84 pixels. The edit field has the
    // text and width of the broken word case above, so only its enabled caret keeps it from being
    // told.
    const Case cases[] = {
        {"a text that fits", "Kunigunde \xD6hrn", 14 * kAdvance, kLine, 20, 100, false, false},
        {"wrapped lines the box holds", "one two three", 5 * kAdvance, 3 * kLine, 20, 100, false, false},
        {"trailing blanks past the box", "one   ", 3 * kAdvance, kLine, 20, 100, false, false},
        {"a hidden text", "one two three", 5 * kAdvance, kLine, 20, 100, true, false},
        {"a text moved off its plane", "one two three", 5 * kAdvance, kLine, 700, 100, false, false},
        {"an edit field scrolled", "Kunigunde", 5 * kAdvance, kLine, 20, 100, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vekText* text = MakeText(c.text, c.width, c.height, c.x, c.y);
        if (c.hidden)
            text->Hide();
        if (c.caret)
            text->EnableCaret();
        // Passes when the vector is empty; otherwise each finding becomes a failure of its own,
        // with its description.
        for (const vekTextFinding& finding : Drawn())
            ADD_FAILURE() << DescribeTextFinding(finding);
        text->Hide();
    }
}

TEST_F(TextReportTest, NothingIsKeptOrToldWhileNobodyListens)
{
    SetTextObserver(nullptr);
    vekText* text = MakeText("", 6 * kAdvance, kLine);
    text->SetTextFitted("Bartholomew");
    Drawn();
    EXPECT_TRUE(collector.found.empty());
    // Listening from now on: the text shortened before is not known as such.
    SetTextObserver(&collector);
    // The text now holds only the shortened string, which fits its box, and what was dropped went
    // unrecorded. Fitting it again with the observer set gives the finding.
    EXPECT_TRUE(Drawn().empty());
    text->SetTextFitted("Bartholomew");
    ASSERT_EQ(Drawn().size(), 1u);
    // Set whole again, it is told no more.
    text->SetWidth(20 * kAdvance);
    // The 11 letters need 66 of the 120 pixels now available. Setting the text plainly also ends
    // its standing as a shortened one.
    text->SetText("Bartholomew");
    EXPECT_TRUE(Drawn().empty());
}

}  // namespace
