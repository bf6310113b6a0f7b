// The text-fit check itself, on a dialog of the program's art with one text of each fault: it
// must name every one and nothing that fits.
#include "shell/dialogs/ShellDialogTestSupport.h"
#include "support/TextFit.h"
#include "veklib/vekListBox.h"
#include "veklib/vekText.h"

#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace dialogtest;

class TextFitTest : public ShellDialogTest {};

TEST_F(TextFitTest, NamesEachTextThatDoesNotFitAndNothingElse)
{
    vekDialogBox dialog(true, nullptr);
    dialog.SetBackgroundView(3100215, 0);
    ASSERT_EQ(dialog.GetWidth(), 520);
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
    // A list of rows 100 wide: an item too long for a row, out of sight below the last row.
    vekListBox* list = dialog.AddListBox(nullptr, 0, 3300216, 15, 200, 1, 0, 3300204, 211, 108, 3300203, 211, 22,
                                         3300207, 210, 38, 88, 210, 39, 16, 67, 7, 24, 100, 16, 6, 31, 69, 66, 0, 0, 0,
                                         3300217);
    for (const char* item : {"Ann", "Bob", "Carla", "Dan", "Eve", "Fay", "A name far too long for the row"})
        list->AddItem(nullptr, item);

    const std::vector<std::string> found = textfit::FindOverflows(&dialog, "fixture");
    std::string all;
    for (const std::string& line : found)
        all += line + "\n";
    // In the order of the cast, then the lists, then the crossings; an etched line is two.
    const struct {
        const char* what;
        const char* fault;
    } expected[] = {
        {"\"Two words wrap\"", "needs 3 lines"},
        {"\"Unbreakable\"", "cuts a word"},
        {"\"Edge\"", "reaches past the frame"},
        {"list item \"A name far too long for the row\"", "is wider than its row"},
        {"\"Crossing\"", "crosses the dividing line"},
        {"\"Crossing\"", "crosses the dividing line"},
    };
    ASSERT_EQ(found.size(), std::size(expected)) << all;
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_NE(found[i].find(expected[i].what), std::string::npos) << all;
        EXPECT_NE(found[i].find(expected[i].fault), std::string::npos) << all;
    }
    for (const std::string& line : found)
        EXPECT_EQ(line.rfind("fixture: ", 0), 0u) << line;
}

// The even-break rule: a sentence whose last word wraps onto a line of its own is named; a one-word
// paragraph after a line break of the text's own, and lines that hold more than a word, are not.
TEST_F(TextFitTest, NamesALoneWordOfALongerSentenceOnly)
{
    vekDialogBox dialog(true, nullptr);
    dialog.SetBackgroundView(3100215, 0);
    vekText* measure = dialog.AddText(nullptr, 1, "One two", 31, 400, 14, 20, 40, 1, kAlignLeft | kAlignTop, -1);
    i32 width = 0, height = 0;
    measure->MeasureText(nullptr, &width, &height);
    vekText* widowed =
        dialog.AddText(nullptr, 2, "One two three", 31, width + 2, 40, 20, 60, 1, kAlignLeft | kAlignTop, -1);
    vekText* fits = dialog.AddText(nullptr, 3, "One two three", 31, 400, 14, 20, 100, 1, kAlignLeft | kAlignTop, -1);
    vekText* broken = dialog.AddText(nullptr, 4, "One two\nthree", 31, 400, 40, 20, 120, 1, kAlignLeft | kAlignTop, -1);
    vekText* word = dialog.AddText(nullptr, 5, "Alone", 31, 400, 14, 20, 160, 1, kAlignLeft | kAlignTop, -1);
    for (vekText* text : {measure, fits, broken, word})
        EXPECT_TRUE(textfit::FindLoneWords(text, "fixture").empty()) << text->GetText();
    const std::vector<std::string> found = textfit::FindLoneWords(widowed, "fixture");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].rfind("fixture: ", 0), 0u) << found[0];
    EXPECT_NE(found[0].find("leaves \"three\" alone on a line"), std::string::npos) << found[0];
}

}  // namespace
