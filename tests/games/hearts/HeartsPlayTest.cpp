// One position for each branch of the computer player's lead, follow and discard trees. Seat 0
// decides; the other hands are dealt from the rest of the deck.
#include "HeartsTestSupport.h"

namespace {

// Trick 1 won by seat 0, which then leads.
#define LEAD1 "1:2C 3C 4C 5C"
// Trick 1 won by seat 3; seat 0 played the two of clubs.
#define FOLLOW1 "0:2C 3C 4C 5C"
// Seat 1 showed a void in diamonds in trick 2 (seat 0 played the three).
#define VOID_D FOLLOW1 "|3:2D 3D 6C 4D"
// Hearts broken in trick 2: seat 0 took the point, seat 3 is void in diamonds.
#define BROKEN_MINE LEAD1 "|0:KD 6D 7D 2H"
// The same, but seat 1 took the point.
#define BROKEN_WEST LEAD1 "|0:6D KD 7D 2H"
// Seat 1 took the queen of spades in trick 2.
#define QUEEN_WEST LEAD1 "|0:3S QS 4S 5S"
// The queen trick of QUEEN_WEST put after FOLLOW1. Being a macro, it joins with neighbouring
// string literals at compile time, as FOLLOW1 does here; a const char* could not be joined that
// way. The row that uses it has 9S and KS with 2S on the table and plays KS, since the queen that
// could have fallen under it is already gone. With the queen still out, the matching row plays 9S.
#define QUEEN_WEST_F FOLLOW1 "|0:3S QS 4S 5S"
// Seat 0 took the queen of spades; hearts are broken by it.
#define QUEEN_MINE LEAD1 "|0:KS QS 2S 3S"
// Seat 2 took the first point; seat 3 is void in diamonds.
#define CANDIDATE_NORTH FOLLOW1 "|1:6D KD 2H 3D"
// Seat 2 took nine points; seats 3, 0 and 1 are void in clubs.
#define NORTH_NINE FOLLOW1 "|2:AC 2H 3H 4H|2:KC 5H 6H 7H|2:QC 8H 9H 10H"
// Seat 1 took twelve points without the queen.
#define WEST_TWELVE FOLLOW1 "|1:AC 2H 3H 4H|1:KC 5H 6H 7H|1:QC 8H 9H 10H|1:JC JH QH KH"
// Seat 1 took 25 points.
#define WEST_25 "1:AC 2C 3C 4C|1:KS QS 2S 3S|1:KC 2H 3H 4H|1:QC 5H 6H 7H|1:JC 8H 9H 10H|1:10C JH QH KH"
// Ten tricks: only spades are left; seat 2 took all 13 points.
#define LATE_SPADES                                                                                \
    "0:2C 3C 4C 5C|3:6C 7C 8C 9C|2:10C JC QC KC|1:AC 2D 3D 4D|1:5D AD 6D 7D|2:KD 8D 9D 10D|"     \
    "2:QD JD 5H 6H|2:AH 7H 8H 9H|2:KH 10H JH QH|2:4H 2H 3H 3S"
// Ten tricks: seat 3 keeps three hearts; seat 2 took all ten points.
#define LATE_HEARTS_NORTH                                                                          \
    "0:2C 3C 4C 5C|3:6C 7C 8C 9C|2:10C JC QC KC|1:AC 2D 3D 4D|1:5D AD 6D 7D|2:KD 8D 9D 10D|"     \
    "2:QD JD 5H 6H|2:AH 7H 8H 9H|2:KH 10H JH QH|2:3S 6S 7S 8S"
// The same with seat 0 taking the ten points.
#define LATE_HEARTS_MINE                                                                           \
    "0:2C 3C 4C 5C|3:6C 7C 8C 9C|2:10C JC QC KC|1:AC 2D 3D 4D|1:5D 6D 7D AD|0:KD 8D 9D 10D|"     \
    "0:QD 5H 6H JD|0:AH 7H 8H 9H|0:KH 10H JH QH|0:3S 6S 7S 8S"

// A long run of top hearts with top clubs: seat 0 can shoot the moon at skill 3.
#define MOON_HEARTS "AH KH QH JH 10H 9H 8H AC KC"

// One row of the table below: a position, the card expected from it and the branch expected to
// choose it. The fields have to agree with one another: leader and table together must bring the
// turn round to seat 0. Leader 3 with one card on the table does so, as (3 + 1) % 4 is 0.
struct Golden {
    // Compared letter for letter with GetLastRule(), so it is an expected result as well as the
    // label in failure messages. Rows may share a text, as the two called "lead: analysed" do,
    // when one branch is tried from more than one position.
    const char* rule;
    const char* card;
    // Goes both into the state and into ChooseCard. Rows without a moon belief use 1, rows that
    // suspect another seat use 2, and rows where seat 0 is shooting use 3.
    int skill;
    // The trick in progress, counted from 1. A history that is written out must hold one trick
    // fewer: FOLLOW1 alone goes with 2, the six tricks of WEST_25 with 7.
    int trick;
    const char* history; // completed tricks, "leader:cards in play order|..."
    // Leads the trick in progress, while the digits inside history belong to the earlier tricks.
    // With 0 the table is empty and seat 0 leads; 3, 2 and 1 go with one, two and three cards
    // already played.
    int leader;
    const char* table;   // in play order from the leader
    const char* hand;    // seat 0's hand
    // 0 means that seat 0 is shooting itself, 1 to 3 name the seat it suspects, and -1 is no
    // belief. It is also an expected result, because the decision must leave it as it was.
    int target;          // seat 0's moon belief, kept through the decision
    // Used by the "moon lead suspected" rows, where seat 1 is the one that has noticed. "moon lead
    // suspected: low of a safe suit" and "moon lead: low of the safest" have the same cards and
    // history and differ in this field, which is enough to take another branch.
    int suspectedBy;     // a seat that believes seat 0 shoots, -1 none
};

// Many rows are close relatives, and the small difference between them shows what turns the
// decision. In "above, clean: spade under the queen" and "above, shooter played, clean: low spade"
// seat 0 holds 5S 9S KS after seat 3 led 2S. With no belief it plays 9S, its highest below the
// queen; when it suspects seat 3 it plays 5S. In the two "mixed, shooter to play, points" rows 2D
// 9D KD gives KD, but with AD in place of KD the choice is 9D. Editing one such row can lose the
// contrast.
const Golden goldens[] = {
    {"lead: two of clubs", "2C", 1, 1, "", 0, "", "2C 9C 3D 4D 5D 6D 2S 3S 4S 5S 2H 3H 4H", -1, -1},
    {"last card", "7H", 1, 13, "", 3, "3S", "7H", -1, -1},

    // Leading, nobody suspected.
    {"lead: surplus hearts", "3H", 1, 3, BROKEN_MINE, 0, "", "6C 7C 8C 2D 3D 4D 2S 3S 4S 5S 3H", -1, -1},
    {"lead: surplus high", "9D", 1, 2, LEAD1, 0, "", "6C 7C 8C 9D 2S 3S 4S 5S 2H 3H 4H 5H", -1, -1},
    {"lead: surplus low", "2D", 1, 3, BROKEN_WEST, 0, "", "6C 7C 8C 2D 2S 3S 4S 5S 9H 10H JH", -1, -1},
    {"lead: only hearts", "2H", 1, 2, LEAD1, 0, "", "2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH", -1, -1},
    // Hearts are not broken: holding the queen beside them, the queen must lead.
    {"lead: preferred high", "QS", 1, 2, LEAD1, 0, "", "QS 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH", -1, -1},
    {"lead: hearts preferred", "5H", 1, 3, BROKEN_MINE, 0, "", "QS KS 5H 6H 8H 9H 10H JH QH KH AH", -1, -1},
    {"lead: spades under", "2S", 1, 2, LEAD1, 0, "", "2S 3S 4S 5S KS 6C 7C 8C 2D 3D 4D 5D", -1, -1},
    {"lead: preferred high", "6D", 1, 2, LEAD1, 0, "", "2D 3D 4D 5D 6D 6C 7C 8C 2S 3S 4S 5S", -1, -1},
    {"lead: analysed", "2D", 1, 2, LEAD1, 0, "", "6C 7C 8C 9C 10C 2D 3D 4D 2S 3S 4S 5S", -1, -1},
    {"lead: analysed", "10D", 1, 2, LEAD1, 0, "", "6C 7C 8C 9C 10C JC QC KC AC 10D JD QD", -1, -1},

    // Leading against a suspected shooter (seat 2, or seat 1 when it has the points).
    {"lead defend: sure winner, queen out", "7C", 2, 2, LEAD1, 0, "", "6C 7C AC 2D 3D 4D 5D 6D 2S 3S 4S 5S", 2, -1},
    {"lead defend: sure winner", "AS", 2, 3, QUEEN_WEST, 0, "", "2S 6S AS 6C 7C 8C 2D 3D 4D 5D 6D", 1, -1},
    {"lead defend: surplus high", "9D", 2, 2, LEAD1, 0, "", "6C 7C 8C 9D 2S 3S 4S 5S 2H 3H 4H 5H", 2, -1},
    {"lead defend: surplus low", "2D", 2, 3, BROKEN_WEST, 0, "", "6C 7C 8C 2D 2S 3S 4S 5S 9H 10H JH", 1, -1},
    {"lead defend: hearts preferred", "5H", 2, 3, BROKEN_WEST, 0, "", "QS KS 5H 6H 8H 9H 10H JH QH KH AH", 1, -1},
    {"lead defend: only hearts", "2H", 2, 2, LEAD1, 0, "", "2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH", 2, -1},
    {"lead defend: spades under the queen", "2S", 2, 2, LEAD1, 0, "", "2S 3S 4S 5S QS 6C 7C 8C 2D 3D 4D 5D", 2, -1},
    {"lead defend: preferred high", "6D", 2, 2, LEAD1, 0, "", "2D 3D 4D 5D 6D 6C 7C 8C 2S 3S 4S 5S", 2, -1},
    {"lead defend: analysed", "2D", 2, 2, LEAD1, 0, "", "6C 7C 8C 9C 10C 2D 3D 4D 2S 3S 4S 5S", 2, -1},

    // Leading while trying to shoot the moon.
    {"moon lead: cash hearts", "AH", 3, 3, BROKEN_MINE, 0, "", MOON_HEARTS " QC AD", 0, -1},
    {"moon lead suspected: low of a safe suit", "KC", 3, 2, LEAD1, 0, "", MOON_HEARTS " AD KD QD", 0, 1},
    {"moon lead suspected: low after hearts", "KD", 3, 3, QUEEN_MINE, 0, "", "AC AD KD AS AH KH 9H 8H 7H 6H 5H", 0, 1},
    {"moon lead suspected: high heart", "AH", 3, 4, QUEEN_MINE "|0:QD 2D 3D 6C", 0, "", "AC AD AS AH KH 9H 8H 7H 6H 5H", 0, 1},
    {"moon lead suspected: high of the last suit", "10C", 3, 2, LEAD1, 0, "", "AH KH QH JH 10H 9H 8H 6C 7C 8C 9C 10C", 0, 1},
    {"moon lead: low after hearts", "KD", 3, 3, QUEEN_MINE, 0, "", "AC AD KD AS AH KH 9H 8H 7H 6H 5H", 0, -1},
    {"moon lead: second heart", "KH", 3, 4, QUEEN_MINE "|0:QD 2D 3D 6C", 0, "", "AC AD AS AH KH 9H 8H 7H 6H 5H", 0, -1},
    {"moon lead: low of the safest", "KC", 3, 2, LEAD1, 0, "", MOON_HEARTS " AD KD QD", 0, -1},
    {"moon lead: high of the safest", "10C", 3, 2, LEAD1, 0, "", "AH KH QH JH 10H 9H 8H 6C 7C 8C 9C 10C", 0, -1},

    // Following suit.
    {"follow: single card", "9D", 1, 2, FOLLOW1, 3, "KD", "9D 6C 7C 8C 2S 3S 4S 5S 2H 3H 4H 5H", -1, -1},
    {"follow: queen under a top spade", "QS", 1, 2, FOLLOW1, 3, "AS", "QS 2S 6C 7C 8C 2D 3D 4D 2H 3H 4H 5H", -1, -1},

    // All of seat 0's cards of the led suit are below the table's highest.
    {"below, moon: clean", "2D", 3, 2, FOLLOW1, 3, "AD", "2D 3D AH KH QH JH 10H 9H 8H AC KC QC", 0, -1},
    {"below, moon: queen", "QS", 3, 11, LATE_HEARTS_MINE, 1, "KS 5S 2H", "QS 2S 4S", 0, -1},
    {"below, moon: high", "3D", 3, 2, FOLLOW1, 2, "AD 2H", "2D 3D " MOON_HEARTS " 3S", 0, -1},
    {"below: high", "3D", 1, 2, FOLLOW1, 3, "AD", "2D 3D 6C 7C 8C 2S 3S 4S 5S 2H 3H 4H", -1, -1},
    {"below: queen", "QS", 1, 11, LATE_SPADES, 1, "KS 5S 9S", "QS 2S 4S", -1, -1},
    {"below, shooter wins points: second high", "3D", 2, 2, FOLLOW1, 2, "AD 2H", "2D 3D 4D 6C 7C 8C 2S 3S 4S 5S 3H 4H", 2, -1},
    {"below, points: queen", "QS", 2, 11, LATE_HEARTS_NORTH, 1, "KS 5S 2H", "QS 2S 4S", 2, -1},
    {"below, points: high", "4D", 2, 2, FOLLOW1, 2, "AD 2H", "2D 3D 4D 6C 7C 8C 2S 3S 4S 5S 3H 4H", 1, -1},
    {"below, clean: queen", "QS", 2, 11, LATE_SPADES, 1, "KS 5S 9S", "QS 2S 4S", 2, -1},
    {"below, clean: second high", "3D", 2, 2, FOLLOW1, 3, "AD", "2D 3D 4D 6C 7C 8C 2S 3S 4S 5S 3H 4H", 1, -1},
    {"below, shooter wins clean: queen", "QS", 2, 11, LATE_SPADES, 2, "KS 5S", "QS 2S 4S", 2, -1},
    {"below, shooter wins clean: second high", "3D", 2, 2, FOLLOW1, 3, "AD", "2D 3D 4D 6C 7C 8C 2S 3S 4S 5S 3H 4H", 3, -1},

    // All above the table's highest.
    {"above, moon: last or void", "9D", 3, 2, FOLLOW1, 1, "2D 3D 4D", "9D KD " MOON_HEARTS " 3S", 0, -1},
    {"above, moon: unsafe", "AD", 3, 3, VOID_D, 3, "5D", "9D AD " MOON_HEARTS, 0, -1},
    {"above, moon: points", "AD", 3, 2, FOLLOW1, 2, "5D 2H", "9D AD " MOON_HEARTS " 3S", 0, -1},
    {"above, moon: low", "9D", 3, 2, FOLLOW1, 3, "5D", "9D AD " MOON_HEARTS " 3S", 0, -1},
    {"above, points: forced", "AD", 1, 2, FOLLOW1, 2, "5D 2H", "KD AD 6C 7C 8C 2S 3S 4S 5S 3H 4H 5H", -1, -1},
    {"above, points: low", "9D", 1, 2, FOLLOW1, 2, "5D 2H", "9D KD 6C 7C 8C 2S 3S 4S 5S 3H 4H 5H", -1, -1},
    {"above, points: last or void", "KD", 1, 2, FOLLOW1, 1, "5D 2H 6D", "9D KD 6C 7C 8C 2S 3S 4S 5S 3H 4H 5H", -1, -1},
    {"above, clean: last or void", "KD", 1, 2, FOLLOW1, 1, "5D 6D 7D", "9D KD 6C 7C 8C 2S 3S 4S 5S 3H 4H 5H", -1, -1},
    {"above, clean: unsafe", "9D", 1, 3, VOID_D, 3, "5D", "9D KD 7C 8C 9C 2S 3S 4S 5S 3H 4H", -1, -1},
    {"above, clean: spade under the queen", "9S", 1, 2, FOLLOW1, 3, "2S", "5S 9S KS 6C 7C 8C 2D 3D 4D 3H 4H 5H", -1, -1},
    {"above, clean: high", "KD", 1, 2, FOLLOW1, 3, "2D", "9D KD 6C 7C 8C 2S 3S 4S 5S 3H 4H 5H", -1, -1},
    {"above, shooter played, points: last or void", "KD", 2, 2, FOLLOW1, 1, "5D 2H 6D", "9D KD 6C 7C 8C 2S 3S 4S 5S 3H 4H 5H", 1, -1},
    {"above, shooter played, points: low", "9D", 2, 2, FOLLOW1, 2, "5D 2H", "9D KD 6C 7C 8C 2S 3S 4S 5S 3H 4H 5H", 2, -1},
    {"above, shooter played, clean: unsafe", "9D", 2, 3, VOID_D, 3, "5D", "9D KD 7C 8C 9C 2S 3S 4S 5S 3H 4H", 3, -1},
    {"above, shooter played, clean: low spade", "5S", 2, 2, FOLLOW1, 3, "2S", "5S 9S KS 6C 7C 8C 2D 3D 4D 3H 4H 5H", 3, -1},
    {"above, shooter played, clean: high", "KD", 2, 2, FOLLOW1, 3, "2D", "9D KD 6C 7C 8C 2S 3S 4S 5S 3H 4H 5H", 3, -1},
    {"above, shooter to play, points: unbeatable", "9D", 2, 2, FOLLOW1, 2, "5D 2H", "9D AD 6C 7C 8C 2S 3S 4S 5S 3H 4H 5H", 1, -1},
    {"above, shooter to play, queen: high", "KD", 2, 6, WEST_TWELVE, 2, "5D QS", "9D KD 6S 7S 8S 9S 10S JS", 1, -1},
    {"above, shooter to play, queen: low", "9D", 2, 2, FOLLOW1, 2, "5D QS", "9D KD 6C 7C 8C 2S 3S 4S 5S 3H 4H 5H", 1, -1},
    {"above, shooter to play, points: low", "9D", 2, 2, FOLLOW1, 2, "5D 2H", "9D KD 6C 7C 8C 2S 3S 4S 5S 3H 4H 5H", 1, -1},
    {"above, shooter to play, clean: unbeatable", "9D", 2, 2, FOLLOW1, 3, "5D", "9D AD 6C 7C 8C 2S 3S 4S 5S 3H 4H 5H", 1, -1},
    {"above, shooter to play, clean: safe", "9D", 2, 2, FOLLOW1, 3, "2D", "9D KD 6C 7C 8C 2S 3S 4S 5S 3H 4H 5H", 1, -1},
    {"above, shooter to play, clean: queen out", "9D", 2, 3, VOID_D, 3, "5D", "9D KD 7C 8C 9C 2S 3S 4S 5S 3H 4H", 2, -1},
    {"above, shooter to play, clean: high", "KD", 2, 3, VOID_D, 3, "5D", "9D KD QS 7C 8C 9C 2S 3S 4S 3H 4H", 2, -1},
    {"above, shooter to play, spades: queen gone", "KS", 2, 3, QUEEN_WEST_F, 3, "2S", "9S KS 6C 7C 8C 2D 3D 4D 3H 4H 5H", 1, -1},
    {"above, shooter to play, spades: holding the queen", "KS", 2, 2, FOLLOW1, 3, "2S", "9S QS KS 6C 7C 8C 2D 3D 4D 3H 4H 5H", 1, -1},
    {"above, shooter to play, spades: under the queen", "9S", 2, 2, FOLLOW1, 3, "2S", "9S KS 6C 7C 8C 2D 3D 4D 3H 4H 5H", 1, -1},

    // Some below the table's highest and some above.
    {"mixed, moon, clean: safe", "2D", 3, 2, FOLLOW1, 3, "5D", "2D KD " MOON_HEARTS " 3S", 0, -1},
    {"mixed, moon, clean: win", "KD", 3, 3, VOID_D, 3, "7D", "6D KD " MOON_HEARTS, 0, -1},
    {"mixed, moon, points: last or void", "KD", 3, 2, FOLLOW1, 1, "5D 2H 6D", "2D KD " MOON_HEARTS " 3S", 0, -1},
    {"mixed, moon, points: sure winner", "AD", 3, 2, FOLLOW1, 2, "5D 2H", "2D AD " MOON_HEARTS " 3S", 0, -1},
    {"mixed, points: unload a top spade", "KS", 1, 2, FOLLOW1, 1, "5S 2H 6S", "3S KS 6C 7C 8C 2D 3D 4D 3H 4H 5H 6H", -1, -1},
    {"mixed, points: duck", "4D", 1, 2, FOLLOW1, 2, "5D 2H", "2D 4D KD 6C 7C 8C 2S 3S 4S 5S 3H 4H", -1, -1},
    {"mixed, clean: unsafe", "6D", 1, 3, VOID_D, 3, "7D", "5D 6D KD 7C 8C 9C 2S 3S 4S 3H 4H", -1, -1},
    {"mixed, clean: high", "KD", 1, 2, FOLLOW1, 3, "5D", "2D KD 6C 7C 8C 2S 3S 4S 5S 3H 4H 5H", -1, -1},
    {"mixed, clean: queen under a top spade", "QS", 1, 11, LATE_SPADES, 3, "KS", "2S QS AS", -1, -1},
    {"mixed, clean: duck the top spade", "2S", 1, 2, FOLLOW1, 3, "KS", "2S AS 6C 7C 8C 2D 3D 4D 3H 4H 5H 6H", -1, -1},
    {"mixed, clean: spade under the queen", "9S", 1, 2, FOLLOW1, 3, "5S", "2S 9S KS 6C 7C 8C 2D 3D 4D 3H 4H 5H", -1, -1},
    {"mixed, clean, last or void: queen", "QS", 1, 11, LATE_SPADES, 1, "KS 5S 9S", "2S QS AS", -1, -1},
    {"mixed, clean, last or void: high", "KD", 1, 2, FOLLOW1, 1, "5D 6D 7D", "2D KD 6C 7C 8C 2S 3S 4S 5S 3H 4H 5H", -1, -1},
    {"mixed, shooter played, clean: beat the shooter", "9D", 2, 2, FOLLOW1, 3, "5D", "2D 9D KD 6C 7C 8C 2S 3S 4S 5S 3H 4H", 3, -1},
    {"mixed, shooter played, clean: duck", "2D", 2, 2, FOLLOW1, 2, "5D 7D", "2D 9D KD 6C 7C 8C 2S 3S 4S 5S 3H 4H", 2, -1},
    {"mixed, shooter played, points: beat the shooter", "9D", 2, 2, FOLLOW1, 2, "5D 2H", "2D 9D KD 6C 7C 8C 2S 3S 4S 5S 3H 4H", 2, -1},
    {"mixed, shooter played, points: duck", "2D", 2, 2, FOLLOW1, 1, "5D 2H 7D", "2D 9D KD 6C 7C 8C 2S 3S 4S 5S 3H 4H", 1, -1},
    {"mixed, shooter played, queen: duck", "2D", 2, 2, FOLLOW1, 2, "5D QS", "2D 9D KD 6C 7C 8C 2S 3S 4S 5S 3H 4H", 2, -1},
    {"mixed, shooter to play, clean: duck", "2D", 2, 2, FOLLOW1, 3, "5D", "2D 9D KD 6C 7C 8C 2S 3S 4S 5S 3H 4H", 1, -1},
    {"mixed, shooter to play: most points out", "KD", 2, 7, WEST_25, 2, "5D AH", "2D 9D KD 4S 5S 6S 7S", 1, -1},
    {"mixed, shooter to play, queen: duck", "2D", 2, 2, FOLLOW1, 2, "5D QS", "2D 9D KD 6C 7C 8C 2S 3S 4S 5S 3H 4H", 1, -1},
    {"mixed, shooter to play, points: sure winner", "KD", 2, 2, FOLLOW1, 2, "5D 2H", "2D 9D KD 6C 7C 8C 2S 3S 4S 5S 3H 4H", 1, -1},
    {"mixed, shooter to play, points: second high", "9D", 2, 2, FOLLOW1, 2, "5D 2H", "2D 9D AD 6C 7C 8C 2S 3S 4S 5S 3H 4H", 1, -1},

    // Discarding.
    {"discard, moon: low of the discard suit", "2S", 3, 2, FOLLOW1, 3, "5D", MOON_HEARTS " 2S 3S 4S", 0, -1},
    {"discard, first trick: longest suit", "6D", 1, 1, "", 1, "2C 3C 4C", "2D 3D 4D 5D 6D 2S 3S 4S 5S 2H 3H 4H 5H", -1, -1},
    {"discard, first trick: only hearts", "AH", 1, 1, "", 1, "2C 3C 4C", "2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH AH", -1, -1},
    {"discard: queen", "QS", 1, 2, FOLLOW1, 3, "5D", "QS 6C 7C 8C 2S 3S 2H 3H 4H 5H 6H 7H", -1, -1},
    {"discard: spade danger", "AS", 1, 2, FOLLOW1, 3, "5D", "KS AS 6C 7C 8C 9C 2H 3H 4H 5H 6H 7H", -1, -1},
    {"discard: shed hearts", "10H", 1, 2, FOLLOW1, 3, "5D", "9H 10H 6C 7C 8C 9C 10C JC 2S 3S 4S 5S", -1, -1},
    {"discard: shed hearts, moon on track", "10H", 1, 3, CANDIDATE_NORTH, 3, "5S", "9H 10H JH 6C 7C 8C 9C 7D 8D 9D 10D", -1, -1},
    {"discard: hearts, moon on track", "3H", 1, 3, CANDIDATE_NORTH, 3, "5S", "3H 6C 7C 8C 9C 10C 7D 8D 9D 10D JD", -1, -1},
    {"discard: hearts, moon on track, few above", "JH", 1, 5, NORTH_NINE, 3, "5S", "JH 2D 3D 4D 5D 6D 7D 8D 9D", -1, -1},
    {"discard: hearts past the candidate", "2H", 1, 2, FOLLOW1, 3, "5D", "2H 6C 7C 8C 9C 2S 3S 4S 5S 6S 7S 8S", -1, -1},
    {"discard: discard suit", "8S", 1, 2, FOLLOW1, 3, "5D", "6C 7C 8C 9C 10C 2S 3S 4S 5S 6S 7S 8S", -1, -1},
    {"discard, shooter to play: queen", "QS", 2, 3, VOID_D, 3, "AD", "QS 7C 8C 9C 2S 3S 2H 3H 4H 5H 6H", 1, -1},
    {"discard, shooter to play: high heart", "6H", 2, 3, VOID_D, 3, "AD", "7C 8C 9C 10C 2S 3S 2H 3H 4H 5H 6H", 1, -1},
    {"discard, shooter to play: longest suit", "9C", 2, 2, FOLLOW1, 3, "5D", "6C 7C 8C 9C 10C 2S 3S 4S 2H 3H 4H 5H", 1, -1},
    {"discard, shooter winning: longest suit", "9C", 2, 2, FOLLOW1, 3, "AD", "6C 7C 8C 9C 10C 2S 3S 4S 2H 3H 4H 5H", 3, -1},
    {"discard, shooter losing: spade danger", "AS", 2, 2, FOLLOW1, 2, "5D KD", "KS AS 6C 7C 8C 9C 2H 3H 4H 5H 6H 7H", 2, -1},
    {"discard, shooter losing: high heart", "5H", 2, 2, FOLLOW1, 2, "5D KD", "6C 7C 8C 9C 2S 3S 4S 5S 2H 3H 4H 5H", 2, -1},
    {"discard, shooter losing: queen", "QS", 2, 2, FOLLOW1, 2, "5D KD", "QS 2S 3S 4S 5S 6S 7S 6C 7C 8C 9C 10C", 2, -1},
    {"discard, shooter losing: fallback suit", "8S", 2, 2, FOLLOW1, 2, "5D KD", "2S 3S 4S 5S 6S 7S 8S 6C 7C 8C 9C 10C", 2, -1},
};

// Both tests walk the whole table inside one test body, so the fixture's SetUp runs once for all
// rows and not once for each. What a row needs has to be laid out by SetUpPosition every time.
class HeartsPlayTest : public HeartsTest {
protected:
    // Lays out the row from the past to the present: finished tricks, table, seat 0's hand, moon
    // beliefs, then the other hands. It returns void because a gtest ASSERT_ can only stand in a
    // void function.
    void SetUpPosition(const Golden& g)
    {
        state.SetSkillLevel(g.skill);
        StartPlay(g.trick, g.leader);
        std::string history = g.history;
        int trick = 1;
        // Cuts the history at each '|'. For VOID_D the first pass takes characters 0 to 12, "0:2C
        // 3C 4C 5C", and goes on from 14. The second finds no further '|', takes the rest up to 27
        // and sets start to 28, past the end, which stops the loop. An empty history runs no pass
        // at all.
        for (size_t start = 0; start < history.size();) {
            size_t end = history.find('|', start);
            if (end == std::string::npos)
                end = history.size();
            std::string one = history.substr(start, end - start);
            // The leader is a single digit before the colon, so '3' - '0' gives 3 and the cards
            // begin two characters in. Tricks are numbered from 1 in the order written.
            SetTrick(trick++, one[0] - '0', one.c_str() + 2);
            start = end + 1;
        }
        // After the loop trick is one more than the tricks read: VOID_D has two, which leaves 3
        // and must match the row. An empty history leaves 1 and is let through with any number,
        // which lets the "last card" row stand at trick 13 without writing out twelve tricks.
        ASSERT_EQ(trick == 1 ? g.trick : trick, g.trick) << g.rule << ": history length";
        SetTable(g.table);
        SetHand(0, g.hand);
        R().seats[0].moonTarget = g.target;
        // -1 has to be skipped, since it would index before the first seat.
        if (g.suspectedBy != -1)
            R().seats[g.suspectedBy].moonTarget = 0;
        // Comes last because the other hands are made from what history, table and seat 0's hand
        // leave of the deck.
        FillOtherHands();
    }
};

// The branch is checked even where the card is right. "below, clean: second high" and "below,
// shooter wins clean: second high" both give 3D from the same cards and differ in the suspected
// seat, 1 or 3, so only the rule text tells the two branches apart.
TEST_F(HeartsPlayTest, OnePositionForEachBranch)
{
    for (const Golden& g : goldens) {
        SetUpPosition(g);
        // With the wrong seat to move the other checks would mean nothing, so this one ends the
        // test, while the EXPECTs below let the remaining rows run and report too.
        ASSERT_EQ(state.GetCurrentPlayer(), 0) << g.rule;
        u16 card = ai.ChooseCard(0, g.skill);
        EXPECT_STREQ(ai.GetLastRule(), g.rule) << "expected " << g.card;
        EXPECT_EQ(CardText(card), g.card) << g.rule;
        EXPECT_EQ(state.GetMoonTarget(0), g.target) << g.rule;
        // The streamed front() is evaluated only when the check fails, and then there is at least
        // one text to take.
        EXPECT_TRUE(assertTexts.empty()) << g.rule << ": " << assertTexts.front();
        // Without this, one row's assert would be reported again for each row after it.
        assertTexts.clear();
    }
}

// Tests the positions and not the player, so a miscounted row can be told apart from a wrong
// decision.
TEST_F(HeartsPlayTest, EveryHandIsWholeInTheFixtures)
{
    for (const Golden& g : goldens) {
        SetUpPosition(g);
        int cards = 0;
        // A card on the table has left its seat's hand and is counted through cardPlayed, which is
        // EMPTY_CARD for a seat that has yet to play. NOSUIT makes the count cover all suits.
        for (const HeartsSeatRecord& s : R().seats)
            cards += CountCardsInSuit(s.hand, 13, NOSUIT) + (s.cardPlayed != EMPTY_CARD);
        // Each finished trick has taken four cards out of play. In trick 2 with one card led, 47
        // in the hands, 1 on the table and 4 * 1 gone make 52; in trick 11 with three played it is
        // 9 + 3 + 40.
        EXPECT_EQ(cards + 4 * (g.trick - 1), 52) << g.rule;
    }
}

} // namespace
