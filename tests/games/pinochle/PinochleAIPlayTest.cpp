/*
 * Plays constructed positions through the AI's card choice and checks both the card and the name
 * of the rule that decided it, which the table records in rules.last. A position gives the game
 * type, skill, trump, trick number and hands from South round to East, and optionally the leading
 * seat, the cards already on the table and a human's seat. South always makes the choice. Later
 * tests capture the debug lines on stderr, or look at the meld marks left on the hand afterwards.
 */
#include "PinochleAITestSupport.h"

#include <gtest/gtest.h>

// Constructed positions through ChooseCard: the card and the rule that decided it.
TEST(PinochleAIPlay, RuleSetsInConstructedPositions)
{
    struct Case {
        const char* what;
        PinPosition position;
        std::string card;
        std::string rule;
    };
    // South has four hearts, West and North a jack each and East a nine: 4 of 7 is a majority.
    const std::vector<std::string> sevenTrumps = {"AH 10H KH QH 9C 9D", "JH 10C 10D 9S", "JH QC QD 10S", "9H KC KD KS"};
    // A second 9H with East makes it 4 of 8, which is not a majority, so rule 0 passes. The lead
    // falls to rule 4, whose answer is the queen because ace, ten and king are counters.
    const std::vector<std::string> eightTrumps = {"AH 10H KH QH 9C 9D", "JH 10C 10D 9S", "JH QC QD 10S", "9H 9H KC KD"};
    const std::vector<std::string> third = {"AS KS 9C 9D", "10S QS JH 9H", "AS 10C 10D QC", "9S KC KD QD"};
    // Seven counts the spades still in all four hands, South's own two included, once the three on
    // the table are gone: AS QS, 10S KS, QS, 10S KS.
    const std::vector<std::string> lastSeven = {"AS QS 9C 9D", "9S 10S KS JH 9H", "AS QS 10C QC", "JS 10S KS KH"};
    // North has the KC in place of the second queen of spades, which brings the count to 6. That
    // one card turns the choice from the QS to the AS.
    const std::vector<std::string> lastSix = {"AS QS 9C 9D", "9S 10S KS JH 9H", "AS KC 10C QC", "JS 10S KS KH"};
    const std::vector<std::string> individual = {"AH KH 9C JD", "AC 10C 9H 9H", "KC QC AS 10S", "AD 10D KD QD"};
    // Where cards are already played, the seat number is the leader's: from seat 2, North and East
    // have played and South is third; from seat 1, South is last. In the two-card case, leading
    // the 9C gives the trick to the KC but keeps the AS to beat the 10S at the end. In the trick
    // 12 cases KS QS is the meld at hand; with the 9D in place of the queen there is none.
    const Case cases[] = {
        {"rule 0: 4 of the 7 trumps out and the top one", {PGT_TEAMAUCTION, 3, HEARTS, 5, sevenTrumps}, "AH",
         "PartnershipLead: 0"},
        {"rule 0 not with exactly half the trumps", {PGT_TEAMAUCTION, 3, HEARTS, 5, eightTrumps}, "QH",
         "PartnershipLead: 4"},
        {"rule 2: a singleton plain ace",
         {PGT_TEAMAUCTION, 3, HEARTS, 5, {"AC 9H 10H KS QS 9D", "AH JH 10C 9S", "QH 9C JD 10S", "KH KC KD AS"}}, "AC",
         "PartnershipLead: 2"},
        {"rule 2b: an ace with a second card",
         {PGT_TEAMAUCTION, 3, HEARTS, 5, {"AC 9C 9H 10H KS 9D", "AH JH 10C 9S", "QH 9C JD 10S", "KH KC KD AS"}}, "AC",
         "PartnershipLead: 2b"},
        {"third hand throws the king under the partner's top card", {PGT_TEAMAUCTION, 3, HEARTS, 5, third, 2, {"AS", "9S"}},
         "KS", "PartnershipThird: throw a counter"},
        {"last hand keeps the ace with 7 of the suit out", {PGT_TEAMAUCTION, 3, HEARTS, 5, lastSeven, 1, {"9S", "AS", "JS"}},
         "QS", "PartnershipLast: keep the ace"},
        {"last hand throws the ace with 6 out", {PGT_TEAMAUCTION, 3, HEARTS, 5, lastSix, 1, {"9S", "AS", "JS"}}, "AS",
         "PartnershipLast: throw a counter"},
        {"skill 2 third hand: the ace over the partner's king",
         {PGT_TEAMAUCTION, 2, HEARTS, 5, {"AS 9S 9C 9D", "10S QS JH 9H", "KS 10C 10D QC", "9S KC KD QD"}, 2, {"KS", "9S"}},
         "AS", "PartnershipThirdBasic: ace"},
        {"skill 2 third hand, void, a jack of trump over a led nine: the lowest trump",
         {PGT_TEAMAUCTION, 2, HEARTS, 5, {"9H KH 9C 9D", "10S QS JC 9H", "9S 10C 10D QC", "JH KC KD QD"}, 2, {"9S", "JH"}},
         "9H", "PartnershipThirdBasic: low trump, little at stake"},
        {"four-hand skill 3 leads the top trump while an opponent may hold trumps",
         {PGT_FOURHANDPINOCHLE, 3, HEARTS, 5, individual}, "AH", "IndividualLead: top trump"},
        {"two-hand trick 12: the unmarked top trump with a meld at hand",
         {PGT_TWOHANDPINOCHLE, 3, HEARTS, 12, {"AH KS QS 9C", "10H 9S 10C JD"}}, "AH",
         "TwoHandStockLead: top trump last stock trick"},
        {"two-hand trick 12 without a meld: the lowest card",
         {PGT_TWOHANDPINOCHLE, 3, HEARTS, 12, {"AH KS 9D 9C", "10H 9S 10C JD"}}, "9C",
         "TwoHandStockLead: lowest last stock trick"},
        {"two-hand, two cards each: the two-card lead",
         {PGT_TWOHANDPINOCHLE, 3, HEARTS, 23, {"9C AS", "KC 10S"}}, "9C", "TwoHandLateLead: two-card lead"},
        {"two-hand skill 1 after the stock leads the highest card",
         {PGT_TWOHANDPINOCHLE, 1, HEARTS, 14, {"9C AS 10D", "KC 10S JD"}}, "AS", "TwoHandHighest: highest"},
        {"two-hand skill 1 in the stock leads the lowest card",
         {PGT_TWOHANDPINOCHLE, 1, HEARTS, 12, {"9C AS 10D", "KC 10S JD"}}, "9C", "TwoHandLowest: lowest"},
        {"skill 1 leads the ace of trump", {PGT_TEAMAUCTION, 1, HEARTS, 5, sevenTrumps}, "AH", "LeadAce: trump ace"},
        {"skill 1 partnered with a human plays skill 3",
         {PGT_TEAMAUCTION, 1, HEARTS, 5, sevenTrumps, 0, {}, 2}, "AH", "PartnershipLead: 0"},
        {"four-hand skill 1 with a human partner seat follows the setting",
         {PGT_FOURHANDPINOCHLE, 1, HEARTS, 5, individual, 0, {}, 2}, "AH", "LeadAce: trump ace"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PinAITable table(c.position);
        EXPECT_EQ(table.Choose(), c.card);
        // The card alone would not tell some cases apart. With seven trumps, skill 1 leads the AH
        // by LeadAce, and with a human partner it leads the same AH by rule 0 of PartnershipLead.
        EXPECT_EQ(table.rules.last, c.rule);
        // The message is built only when the check fails, so front() is not reached on an empty
        // list.
        EXPECT_TRUE(PinAsserts().empty()) << PinAsserts().front();
    }
}

// With every opponent believed out of trumps (here all trumps out are mine) the top trump is not
// led; the lowest plain card is.
TEST(PinochleAIPlay, FourHandNoTopTrumpIntoVoids)
{
    // South holds the only two hearts in the four hands, so leading the AH could draw no trump. Of
    // the plain cards the 9C ranks below the JD.
    PinAITable table({PGT_FOURHANDPINOCHLE, 3, HEARTS, 5, {"AH KH 9C JD", "AC 10C KS QS", "KC QC AS 10S", "AD 10D KD QD"}});
    EXPECT_EQ(table.Choose(), "9C");
    EXPECT_EQ(table.rules.last, "IndividualLead: lowest non-trump");
}

// A last card goes at once: no rule, no debug line.
TEST(PinochleAIPlay, LoneCardPlayedWithoutRule)
{
    PinAITable table({PGT_TEAMAUCTION, 3, HEARTS, 12, {"QS", "9C", "9D", "9H"}});
    // The capture has to start before the choice, or lines written during it would be missed.
    testing::internal::CaptureStderr();
    EXPECT_EQ(table.Choose(), "QS");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(table.rules.last, "");
}

// After a two-hand stock decision no card of the hand keeps its meld mark.
TEST(PinochleAIPlay, TwoHandStockClearsMarks)
{
    // All three tricks are still in the stock phase, 12 being its last. The hand holds a royal
    // marriage, four aces and the nine of trump, so there are cards worth marking, and a mark left
    // behind would still be on the card at the next decision.
    for (int trick : {3, 10, 12})
        for (int skill : {2, 3}) {
            PinAITable table({PGT_TWOHANDPINOCHLE, skill, HEARTS, trick, {"KH QH AC AD AH AS 9H", "10H 9S 10C JD KS"}});
            EXPECT_NE(table.Choose(), "-");
            for (i32 i = 0; i < table.game.Player(0)->hand.Size(); ++i)
                EXPECT_FALSE(table.game.Player(0)->hand.CardAt(i)->keepForMeld);
        }
}

// A skill-3 lead writes the line of every rule it tries, in order, ending with the one that
// decides (rule 4 here), with the pickers' lines between.
TEST(PinochleAIPlay, PartnershipLeadTrace)
{
    // The same hands as the eight-trump case, where the early rules all pass and rule 4 decides,
    // so the trace runs through every rule before it.
    PinAITable table({PGT_TEAMAUCTION, 3, HEARTS, 5, {"AH 10H KH QH 9C 9D", "JH 10C 10D 9S", "JH QC QD 10S", "9H 9H KC KD"}});
    testing::internal::CaptureStderr();
    EXPECT_EQ(table.Choose(), "QH");
    std::istringstream lines(testing::internal::GetCapturedStderr());
    std::vector<std::string> trace;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("ai: ", 0) == 0)
            trace.push_back(line);
    // Order and number both count. Rules 2 and 2b each try the three plain suits and so write
    // three picker lines; one more or one fewer picker call changes the trace even when the card
    // stays the same.
    const std::vector<std::string> expected = {
        "ai: 0) If you have a high trump and majority of trumps, play it",
        "ai: 1) If you have a lone high trump, play it",
        "ai: trying to play the highest card in suit",
        "ai: 2) Win with a lone non-trump ACEHIGH",
        "ai: trying to play the highest card in suit",
        "ai: trying to play the highest card in suit",
        "ai: trying to play the highest card in suit",
        "ai: 2b) Win with a high non-trump",
        "ai: trying to play the highest card in suit",
        "ai: trying to play the highest card in suit",
        "ai: trying to play the highest card in suit",
        "ai: 3) Try to pass lead to partner",
        "ai: ..play a non-trump suit that opponents don't have and can't trump",
        "ai: trying to play the lowest card in suit",
        "ai: trying to play the lowest card in suit",
        "ai: trying to play the lowest card in suit",
        "ai: trying to play the lowest card in suit",
        "ai: Play a suit that partner should win",
        "ai: Play a card/suit that your partner is void in so that he can trump",
        "ai: Play a trump suit that opponent should win, but avoid 2 for 1",
        "ai: 4) Play the highest non-counter trump to force out opponents trumps",
    };
    EXPECT_EQ(trace, expected);
}
