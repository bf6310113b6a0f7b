/*
 * Checks which cards may be played, and the reason number given for a refusal, from a table of
 * small positions. For each row the test stores the three rule settings, builds the earlier
 * tricks, the cards on the table and one hand, and then asks IsLegalPlay. A second test asks about
 * cards and seats that should never be offered, which must be refused and reported as assertions.
 */
#include "HeartsTestSupport.h"

namespace {

struct LegalCase {
    const char* what;
    int trick;
    const char* table;   // cards already played this trick, from the leader (seat 0)
    const char* hand;    // the hand of the seat to play
    const char* card;
    bool twoOfClubsLeads;
    bool pointsOnFirstTrick;
    bool queenBreaksHearts;
    const char* trick2;  // trick 2's cards when trick 3 is played ("" = a plain club trick)
    bool legal;
    // 0 goes with a legal play. 1 is a heart led too early, 2 a failure to follow suit, 3 a heart
    // and 4 the queen of spades on trick 1, and 5 a first lead other than the two of clubs.
    int reason;
};

// Rows with the same hand show where an exception ends. From QS 5H 7H the queen may lead trick 1
// but a heart may not, while a seat that follows with only hearts and the queen may play either.
// One diamond more and the queen is refused again.
const LegalCase legalCases[] = {
    // Leading.
    {"2C must lead trick 1", 1, "", "2C 3C 9D", "3C", true, false, true, "", false, 5},
    {"2C leads trick 1", 1, "", "2C 3C 9D", "2C", true, false, true, "", true, 0},
    {"without 2C rule any club", 1, "", "2C 3C 9D", "3C", false, false, true, "", true, 0},
    {"no heart lead on trick 1", 1, "", "3C 9D 5H", "5H", false, false, true, "", false, 1},
    {"no queen lead on trick 1", 1, "", "3C QS 5H", "QS", false, false, true, "", false, 4},
    {"queen led from hearts and queen", 1, "", "QS 5H 7H", "QS", false, false, true, "", true, 0},
    {"heart from hearts and queen", 1, "", "QS 5H 7H", "5H", false, false, true, "", false, 1},
    {"heart led from only hearts", 1, "", "5H 7H", "5H", false, false, true, "", true, 0},
    {"hearts unbroken", 3, "", "3C 5H", "5H", true, false, true, "", false, 1},
    {"hearts broken by a heart", 3, "", "3C 5H", "5H", true, false, true, "4D 5D 2H 6D", true, 0},
    {"hearts broken by the queen", 3, "", "3C 5H", "5H", true, false, true, "4S QS 5S 6S", true, 0},
    {"the queen breaks nothing", 3, "", "3C 5H", "5H", true, false, false, "4S QS 5S 6S", false, 1},
    {"queen lead after trick 1", 3, "", "3C QS", "QS", true, false, true, "", true, 0},
    // Following (seat 1 plays after seat 0's lead).
    {"must follow suit", 3, "9C", "3C 9D", "9D", true, false, true, "", false, 2},
    {"following suit", 3, "9C", "3C 9D", "3C", true, false, true, "", true, 0},
    {"no heart on trick 1", 1, "2C", "9D 5H QS", "5H", true, false, true, "", false, 3},
    {"no queen on trick 1", 1, "2C", "9D 5H QS", "QS", true, false, true, "", false, 4},
    {"a plain discard on trick 1", 1, "2C", "9D 5H QS", "9D", true, false, true, "", true, 0},
    {"only hearts and queen: heart", 1, "2C", "5H QS", "5H", true, false, true, "", true, 0},
    {"only hearts and queen: queen", 1, "2C", "5H QS", "QS", true, false, true, "", true, 0},
    {"one other card must go", 1, "2C", "5H QS 3D", "QS", true, false, true, "", false, 4},
    {"points allowed on trick 1", 1, "2C", "9D 5H QS", "5H", true, true, true, "", true, 0},
    {"points after trick 1", 3, "9C", "9D 5H QS", "QS", true, false, true, "", true, 0},
    {"without 2C rule, trick 1 follow", 1, "4D", "3C 5H", "5H", false, false, true, "", false, 3},
};

class HeartsLegalityTest : public HeartsTest {};

TEST_F(HeartsLegalityTest, ReasonsOneToFive)
{
    for (const LegalCase& c : legalCases) {
        // Starts from the present settings and changes only the three rules of the row, so the
        // others keep their values.
        HeartsGameSettings s = Settings();
        s.twoOfClubsLeads = c.twoOfClubsLeads;
        s.pointsOnFirstTrick = c.pointsOnFirstTrick;
        s.queenBreaksHearts = c.queenBreaksHearts;
        s.Store(table.Settings());
        StartPlay(c.trick, 0);
        // Whether hearts are broken is found from the tricks already recorded. Trick 1 is all
        // clubs here, so trick 2 alone decides it. The plain trick avoids the 3C and 9C that the
        // rows use.
        if (c.trick == 3) {
            SetTrick(1, 0, "2C 5C 6C 7C");
            SetTrick(2, 0, *c.trick2 ? c.trick2 : "8C 10C JC QC");
        }
        SetTable(c.table);
        // Seat 0 leads, so the number of cards on the table is also the seat to play: none gives
        // seat 0, one gives seat 1.
        int p = static_cast<int>(Cards(c.table).size());
        SetHand(p, c.hand);
        // Starts at a value that is no reason, so a legal play must itself write 0.
        int reason = -1;
        bool legal = state.IsLegalPlay(p, C(c.card), &reason);
        EXPECT_EQ(legal, c.legal) << c.what;
        EXPECT_EQ(reason, c.reason) << c.what;
    }
    EXPECT_TRUE(assertTexts.empty());
}

TEST_F(HeartsLegalityTest, MisuseIsReportedAndRefused)
{
    StartPlay(3, 0);
    SetHand(0, "3C 9D");
    // Seat 1 really holds this card, so the first refusal below is about the turn alone.
    SetHand(1, "4C");
    int reason = -1;
    EXPECT_FALSE(state.IsLegalPlay(1, C("4C"), &reason)) << "not the seat to play";
    EXPECT_EQ(reason, 0);
    EXPECT_FALSE(state.IsLegalPlay(0, C("4C"), &reason)) << "not in the hand";
    EXPECT_FALSE(state.IsLegalPlay(0, EMPTY_CARD, &reason));
    EXPECT_FALSE(state.IsLegalPlay(0, HIDDEN_CARD, &reason));
    // One report for each of the four calls. Ordinary illegal plays, as in the table above, report
    // nothing.
    EXPECT_EQ(assertTexts.size(), 4u);
}

} // namespace
