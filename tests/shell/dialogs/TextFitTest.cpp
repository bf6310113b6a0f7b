// The text-fit check itself, on a dialog of the program's art with one text of each fault: it
// must name every one and nothing that fits. An etched line is two lines, each crossed.
#include "shell/dialogs/ShellDialogTestSupport.h"
#include "support/TextFit.h"
#include "veklib/vekText.h"

namespace {

using namespace dialogtest;

class TextFitTest : public ShellDialogTest {};

TEST_F(TextFitTest, NamesEachTextThatDoesNotFitAndNothingElse)
{
    vekDialogBox dialog(true, nullptr);
    dialog.SetBackgroundView(3100243, 0);
    ASSERT_EQ(dialog.GetWidth(), 256);
    // Fits: one line in a box of one line, right-aligned in a box wider than the frame allows
    // (only the lines are drawn, not the box).
    dialog.AddText(nullptr, 1, "Fits", 31, 100, 14, 20, 40, 1, kAlignLeft | kAlignTop, -1);
    dialog.AddText(nullptr, 2, "Right", 31, 240, 14, 0, 60, 1, kAlignRight | kAlignTop, -1);
    // Faults: more lines than the box holds; a word wider than its box; lines past the frame.
    dialog.AddText(nullptr, 3, "Two words wrap", 31, 60, 14, 20, 80, 1, kAlignLeft | kAlignTop, -1);
    dialog.AddText(nullptr, 4, "Unbreakable", 31, 30, 60, 20, 100, 1, kAlignLeft | kAlignTop, -1);
    dialog.AddText(nullptr, 5, "Edge", 31, 100, 14, 4, 140, 1, kAlignLeft | kAlignTop, -1);
    // A dividing line, and a text whose lines cross it.
    dialog.DrawEtchedVLine(200, 40, 60);
    dialog.AddText(nullptr, 6, "Crossing", 31, 60, 14, 180, 40, 1, kAlignLeft | kAlignTop, -1);

    const std::vector<std::string> found = textfit::FindOverflows(&dialog, "fixture");
    std::string all;
    for (const std::string& line : found)
        all += line + "\n";
    ASSERT_EQ(found.size(), 5u) << all;
    EXPECT_NE(found[0].find("\"Two words wrap\""), std::string::npos) << all;
    EXPECT_NE(found[0].find("needs 3 lines"), std::string::npos) << all;
    EXPECT_NE(found[1].find("\"Unbreakable\""), std::string::npos) << all;
    EXPECT_NE(found[1].find("cuts a word"), std::string::npos) << all;
    EXPECT_NE(found[2].find("\"Edge\""), std::string::npos) << all;
    EXPECT_NE(found[2].find("reaches past the frame"), std::string::npos) << all;
    for (i32 line = 3; line < 5; ++line) {
        EXPECT_NE(found[line].find("\"Crossing\""), std::string::npos) << all;
        EXPECT_NE(found[line].find("crosses the dividing line"), std::string::npos) << all;
    }
    for (const std::string& line : found)
        EXPECT_EQ(line.rfind("fixture: ", 0), 0u) << line;
}

}  // namespace
