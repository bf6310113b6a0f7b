// Name plates: the marker beside the name when both fit, else in front of the second line.
#include "support/ShellTestSupport.h"
#include "veklib/platform/TSprite.h"
#include "veklib/platform/TexTestData.h"
#include "veklib/vekPlane.h"
#include "veklib/vekText.h"
#include "shell/WholeText.h"

#include <string>

namespace {

// Font 31 with every character 6 pixels wide.
constexpr i32 kAdvance = 6;

class NameTagTest : public ShellTest {
protected:
    NameTagTest()
    {
        MakeShell();
        std::vector<textest::Cel> cels;
        for (i32 c = 0; c < 191; ++c) {
            textest::Bytes row;
            textest::AddRun(row, 2, kAdvance);
            row.insert(row.end(), kAdvance, static_cast<u8>(1 + c));
            cels.push_back({kAdvance, 10, 0, 0, std::vector<textest::Bytes>(10, row)});
        }
        textest::Bytes font = textest::MakeTex({cels});
        ResourceManager* manager = application->GetResourceManager();
        manager->AddResource(new TSprite(kResourceTypeTEX, 2100031, font.data(), font.size(), manager));
    }

    vekText* MakeText(i32 characters, i32 lines = 1)
    {
        auto* text = new vekText;
        m_shell->pMainPlane->AddWidget(kWidgetTexts, text);
        text->InitText("", 31, characters * kAdvance, 14 * lines, 0, 0, 10, kAlignLeft | kAlignTop, -1);
        return text;
    }
};

TEST_F(NameTagTest, TheMarkerStaysBesideANameThatLeavesRoomForIt)
{
    const char marker = GetText(91)[0];
    vekText* name = MakeText(12);
    vekText* second = MakeText(12);
    m_shell->SetNameTagText("Ann", "Dealer", name, second);
    EXPECT_EQ(std::string(name->GetText()), std::string("Ann ") + marker);
    EXPECT_STREQ(second->GetText(), "Dealer");

    m_shell->SetNameTagText("Bartholomew", "Dealer", name, second);
    EXPECT_EQ(std::string(name->GetText()).rfind("Bartholomew", 0), 0u) << "the name is shortened, not dropped";
    EXPECT_EQ(std::string(name->GetText()).find(marker), std::string::npos);
    EXPECT_EQ(std::string(second->GetText()), std::string(1, marker) + " Dealer");
}

TEST_F(NameTagTest, TheTwoLineFormMovesTheMarkerToTheSecondLine)
{
    const char marker = GetText(91)[0];
    vekText* tag = MakeText(12, 2);
    m_shell->SetTwoLineNameTagText("Ann", "42 points", tag);
    EXPECT_EQ(std::string(tag->GetText()), std::string("Ann ") + marker + "\n42 points");
    m_shell->SetTwoLineNameTagText("Bartholomew", "42 points", tag);
    EXPECT_EQ(std::string(tag->GetText()), std::string("Bartholomew\n") + marker + " 42 points");
}

// A name too wide for its line keeps its first letters and ends in the shortened mark, and the
// partner's line below it stays whole: never a silent cut, never a word broken across lines.
TEST_F(NameTagTest, ALineTooWideEndsInTheMarkAndThePartnerKeepsHisLine)
{
    const std::string marker(1, GetText(91)[0]);
    vekText* tag = MakeText(12, 2);
    m_shell->SetTwoLineNameTagText("MWMWMWMWMWMWMW", "Rosa", tag);
    EXPECT_EQ(std::string(tag->GetText()), std::string("MWMWMWMW") + kShortenedMark + "\n" + marker + " Rosa");
    vekText* name = MakeText(12);
    vekText* second = MakeText(12);
    // The plate's lines take the small print before either is shortened.
    m_shell->SetNameTagText("MWMWMWMWMWMWMW", "Dealer", name, second);
    EXPECT_STREQ(name->GetText(), "MWMWMWMWMWMWMW");
    EXPECT_EQ(name->GetFont(), kSmallPrintFont);
    EXPECT_EQ(std::string(second->GetText()), marker + " Dealer");
    // A text that fits no font of the list is shortened the same way, its blanks before the mark dropped.
    SetTextWhole(name, "Ann Mary Wolfe", {31});
    EXPECT_EQ(std::string(name->GetText()), std::string("Ann Mary") + kShortenedMark);
    SetTextWhole(name, "Ann", {31});
    EXPECT_STREQ(name->GetText(), "Ann");
}

}  // namespace
