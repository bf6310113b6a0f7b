// Message texts filled with arguments without handing the outside text to printf.
#include "SpadesTestSupport.h"

#include "games/spades/SpadesText.h"

TEST(SpadesText, FillsOnlyTheConversionsItKnows)
{
    struct Case {
        const char* format;
        const char* expected;
    };
    // The arguments are Ann and 7 in every case. They are taken in order whatever the letter says,
    // so %s accepts a number and %d a text; a third %s finds none left and yields nothing.
    const Case cases[] = {
        {"%s led, %s won", "Ann led, 7 won"},
        {"%d%% of %i", "Ann% of 7"},
        {"[%5s|%-4d]", "[  Ann|7   ]"},
        {"%n %x %p %.3s", "%n %x %p %.3s"},
        {"%s %s %s", "Ann 7 "},
        {"trailing %", "trailing %"},
        {"", ""},
    };
    for (const Case& c : cases) {
        char out[64];
        FormatText(out, sizeof out, c.format, {"Ann", 7});
        EXPECT_STREQ(out, c.expected) << c.format;
    }
    // Room for five letters and the terminator, so the name is cut to Annab and the text after it
    // is lost.
    char small[6];
    FormatText(small, sizeof small, "%s and more", {"Annabel"});
    EXPECT_STREQ(small, "Annab");
    char out[16];
    FormatText(out, sizeof out, nullptr, {});
    EXPECT_STREQ(out, "");
    FormatText(out, sizeof out, "%s", {static_cast<const char*>(nullptr)});
    EXPECT_STREQ(out, "");
}

TEST_F(SpadesTable, TrickWinnerTextNamesLeaderAndWinner)
{
    StartHand(0);
    SetBids(3, 3, 3, 3);
    AddTrick(1, "2H AH 3H 4H");
    char text[SPADES_SCORE_LINE_SIZE];
    // Seat 1 leads 2H and the second card, AH, comes from seat 2, hence 2.
    EXPECT_EQ(state.GetTrickWinner(1, text), 2);
    EXPECT_STREQ(text, "West led this trick and North won it.");
    EXPECT_EQ(spadesAssertsSeen, 0);
    EXPECT_EQ(state.GetTrickWinner(2, text), -1);
    EXPECT_EQ(spadesAssertsSeen, 1);
}
