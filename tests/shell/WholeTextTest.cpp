// A text that must read whole: it steps down to a smaller font or breaks at its blanks onto the
// lines its box holds, and only a text too long for all of them is shortened, ending with the mark.
#include "shell/WholeText.h"
#include "support/ShellTestSupport.h"
#include "veklib/platform/TSprite.h"
#include "veklib/platform/TexTestData.h"
#include "veklib/vekPlane.h"
#include "veklib/vekText.h"

#include <string>

namespace {

// Image fonts whose every character is as wide as given: the label type and the small print.
constexpr i32 kLabelFont = 31, kLabelAdvance = 6, kLabelLine = 14;
constexpr i32 kSmallAdvance = 4;

class WholeTextTest : public ShellTest {
protected:
    WholeTextTest()
    {
        MakeShell();
        AddFont(2100000 + kLabelFont, kLabelAdvance);
        AddFont(2100000 + kSmallPrintFont, kSmallAdvance);
    }
    static void AddFont(u32 number, i32 advance)
    {
        std::vector<textest::Cel> cels;
        for (i32 c = 0; c < 191; ++c) {
            textest::Bytes row;
            textest::AddRun(row, 2, advance);
            row.insert(row.end(), advance, static_cast<u8>(1 + c));
            cels.push_back({static_cast<i16>(advance), 10, 0, 0, std::vector<textest::Bytes>(10, row)});
        }
        textest::Bytes font = textest::MakeTex({cels});
        ResourceManager* manager = application->GetResourceManager();
        manager->AddResource(new TSprite(kResourceTypeTEX, number, font.data(), font.size(), manager));
    }
    vekText* MakeText(i32 width, i32 height)
    {
        auto* text = new vekText;
        m_shell->pMainPlane->AddWidget(kWidgetTexts, text);
        text->InitText("", kLabelFont, width, height, 0, 0, 10, kAlignLeft | kAlignTop, -1);
        return text;
    }
};

TEST_F(WholeTextTest, ATextStepsDownOrTakesMoreLinesBeforeItEndsWithTheMark)
{
    struct Case {
        const char* string;
        i32 width, height;
        const char* shown;
        i32 font;
    };
    const Case cases[] = {
        {"Ann", 60, kLabelLine, "Ann", kLabelFont},
        // 66 pixels of label type, 44 of small print.
        {"Bartholomew", 60, kLabelLine, "Bartholomew", kSmallPrintFont},
        // A box of two lines: the name breaks at its blank in the larger type.
        {"Wolfgang Meyer", 60, 2 * kLabelLine, "Wolfgang\nMeyer", kLabelFont},
        {"Anna Maria Lou Smith", 66, 2 * kLabelLine, "Anna Maria\nLou Smith", kLabelFont},
        // Too long for every font and line: shortened in the smallest, with the mark.
        {"Wolfgang Meyer Schmidt", 60, kLabelLine, "Wolfgang Me...", kSmallPrintFont},
        // A word wider than the box is never broken across lines.
        {"MWMWMWMWMWMWMW", 40, 2 * kLabelLine, "MWMWMW...", kSmallPrintFont},
        {"Anna Bartholomew", 40, 3 * kLabelLine, "Anna B...", kSmallPrintFont},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.string);
        vekText* text = MakeText(c.width, c.height);
        SetTextWhole(text, c.string, {kLabelFont, kSmallPrintFont});
        EXPECT_STREQ(text->GetText(), c.shown);
        EXPECT_EQ(text->GetFont(), c.font);
        EXPECT_LT(text->GetWidthByNewlines(), c.width);
        EXPECT_LE(text->GetHeightByNewlines(), c.height);
    }
}

}  // namespace
