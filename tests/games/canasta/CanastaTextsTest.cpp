// Canasta's texts in the program's own strings file: every number of the game's range is there,
// the partner's question and the meld captions alone take fields, and every refused move has its box.
#include "games/canasta/CanastaResources.h"
#include "base/MessageTexts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

// Counts the fields of a format text, with "%%" as a plain percent sign: "100%% %d" gives 1.
int CountConversions(const std::string& text)
{
    int n = 0;
    // Written as i + 1 < size so that an empty text does not wrap the unsigned size around.
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '%') {
            n += text[i + 1] != '%';
            // Steps over the second character, or the second sign of "%%" would be read as the
            // start of a field.
            ++i;
        }
    return n;
}

class CanastaTextsTest : public testing::Test {
protected:
    void SetUp() override
    {
        const char* source = std::getenv("ZELBO_SOURCE_DIR");
        const std::string file = __FILE__;
        // Without the variable, the root is the part of this source's path before its last
        // "/tests/".
        const std::string root = source ? source : file.substr(0, file.rfind("/tests/"));
        // A fatal failure in SetUp keeps the test body from running without texts.
        ASSERT_TRUE(LoadStringsFromFile((root + "/assets/strings.txt").c_str()));
    }
};

TEST_F(CanastaTextsTest, EveryTextOfTheRangeIsThereAndOnlyTheQuestionAndTheCaptionsTakeFields)
{
    for (i32 number = CANASTA_TEXT_TITLE; number <= CANASTA_TEXT_LAST; ++number) {
        ASSERT_TRUE(HasText(number)) << number;
        const int fields = number == CANASTA_TEXT_PARTNER_ASKS || number == CANASTA_TEXT_NATURAL_CARDS ? 1
                           : number == CANASTA_TEXT_CARDS_SOME_WILD                                  ? 2
                                                                                                     : 0;
        EXPECT_EQ(CountConversions(GetText(number)), fields) << number;
    }
    EXPECT_NE(std::string(GetText(CANASTA_TEXT_PARTNER_ASKS)).find("%s"), std::string::npos);
}

TEST_F(CanastaTextsTest, EveryRefusedMoveHasItsOwnTextUnderAKnownCaption)
{
    const std::set<i32> captions = {CANASTA_TEXT_CANNOT_DISCARD, CANASTA_TEXT_CANNOT_TAKE_PILE,
                                    CANASTA_TEXT_NOT_ALLOWED};
    std::set<i32> texts;
    for (const CanastaRefusalBox& box : CANASTA_REFUSAL_BOXES) {
        EXPECT_TRUE(HasText(box.text)) << box.text;
        EXPECT_TRUE(HasText(box.caption)) << box.caption;
        EXPECT_TRUE(captions.count(box.caption)) << box.text;
        // insert reports false for a text already seen, so two refusals cannot share one.
        EXPECT_TRUE(texts.insert(box.text).second) << box.text;
    }
    // Ties the table's length to the last refusal code: a code added without its box fails here.
    EXPECT_EQ(texts.size(), static_cast<size_t>(CANASTA_LAST_REFUSAL));
}

}  // namespace
