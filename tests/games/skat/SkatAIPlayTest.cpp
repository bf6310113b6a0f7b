// The computer player's card: constructed positions, one for each family of routines and for the
// edge cases of the rules, with the card and the log lines each gives.
#include "SkatTestSupport.h"

#include "games/skat/SkatAI.h"

namespace {

// Fixture for tests that lay out a position by hand and ask the computer player for one card. Lay
// fills the state record from a Position, a test may then overwrite parts of it, and Choose asks
// ai for the card of the player whose turn it is. What ai logs lands in log, so a test can check
// the card and also the routines that led to it.
class SkatAIPlayTest : public SkatTest {
public:
    void SetUp() override
    {
        SkatTest::SetUp();
        // skatState points at the fixture's state while a test runs. TearDown sets it back to
        // null, so it does not keep pointing at the state of a finished test.
        skatState = &state;
        ai.SetLogCapture(&log);
    }
    void TearDown() override
    {
        skatState = nullptr;
        SkatTest::TearDown();
    }

    // One row of a table, filled in field order by the braces, so a new field in the middle shifts
    // the rows. The hands leave out a card that already lies in the trick: on the first trick,
    // with two cards played, seats 0 and 1 list nine cards and seat 2 lists ten.
    struct Position {
        const char* name;
        i32 contract;
        int declarer;
        const char* hands[SKAT_NUM_PLAYERS];  // what each holds now
        const char* trick;                    // the cards already in the trick, from its leader (0)
        // The text becomes a card only when this is called. Tests that leave card empty state
        // their expectation themselves and do not call it.
        CardCode expected() const { return Card(card); }
        const char* card;
        const char* log;
    };

    // Trick 1 with forehand 0 leading; the skat known to a declarer who picked it up.
    void Lay(const Position& p)
    {
        // A fresh record wipes what the previous row left behind, such as played cards and trick
        // winners. It has to come before the lines that fill in the contract, the hands and the
        // trick.
        R() = SkatStateRecord{};
        // Set on each call, also to none, so that a Ramsch row does not leave the rule switched on
        // for the row after it.
        Set(SKAT_RAMSCH_VERSION, p.contract == SKATCT_RAMSCH ? SKATR_RAMSCH : SKATR_NONE);
        Playing(p.contract, p.declarer, 18);
        if (p.contract == SKATCT_RAMSCH)
            R().ramschStage = RAMSCH_GS_PLAYING;
        for (int seat = 0; seat < SKAT_NUM_PLAYERS; ++seat)
            Hand(seat, p.hands[seat]);
        Skat("7D 8D");
        const std::vector<CardCode> trick = Cards(p.trick);
        for (size_t i = 0; i < trick.size(); ++i) {
            // The table lists this card as already gone from the hand, so it is put back before it
            // is played into the trick. Seat 0 leads, which makes the index in the trick the seat
            // number too.
            AddCardToArray(R().players[i].hand, SKAT_HAND_SLOTS, trick[i]);
            state.SetTrickCard(static_cast<int>(i), trick[i], 0);
        }
        // The number of cards in the trick is the seat to move: an empty trick leaves seat 0 to
        // lead, "AH" makes seat 1 play second, and "9H 10H" makes seat 2 play last. A trick may
        // therefore hold two cards at most.
        R().currentPlayer = static_cast<i8>(trick.size());
    }
    CardCode Choose(int skill = 3)
    {
        // Emptied first, so that log holds the lines of this one call and can be compared as a
        // whole.
        log.clear();
        return ai.ChooseCard(state.GetCurrentPlayer(), skill);
    }

    SkatAI ai;
    std::string log;
};

TEST_F(SkatAIPlayTest, ARoutineForEachPlaceRoleAndContract)
{
    // The log is compared in full, so a row with "" also demands that no line is written. An
    // example of how a row reads: with the trick "AH" and declarer 1, seat 1 is to move and must
    // follow hearts with KH, 8H or 7H. None of them beats the ace, so the seven goes, which gives
    // away nothing where the king would give away 4 points.
    const Position positions[] = {
        {"the declarer leads a suit game and draws trumps: three sure trump tricks",
         SKATCT_CLUBS, 0, {"JC JS JH AC 10C KC QC 9C AH AS", "7H 8H 9H 10H KH QH 7S 8S 9S 10S", "JD 8C 7C AD 10D KD QD 9D QS KS"},
         "", "JH", "GetSoloistLeadInSuitGame\nGetTheLowestTrumpThatStillWins\n"},
        {"a defender leads with the declarer second: the highest outstanding heart",
         SKATCT_CLUBS, 1, {"AH KH 7H AS 10S 9D 8D 7D QC 8C", "JC JS JH AC 10C KC 9C 8H 9H 10H", "JD 7C AD 10D KD QD QH 7S 8S 9S"},
         "", "AH", "GetDefenderLeadWhenSoloistPlaysSecondInSuitGame\nGetMyHighestCardInThisSuit: 3\n"},
        {"the declarer second to an ace he cannot beat",
         SKATCT_CLUBS, 1, {"KS 10H 9H 9D AD KD QD 9S 10S", "JC JS JH AC 10C KC 9C KH 8H 7H", "JD 7C 8C QC 10D QH 7S 8S AS QS"},
         "AH", "7H", ""},
        {"a defender second to the declarer's small spade takes it with the ace",
         SKATCT_CLUBS, 0, {"JC JS JH AC 10C KC 9C 8H 9H", "AS 10S 8S JD 7C 7H AH AD KD QD", "QC 8C 10D 9D QH KH 10H QS KS 9S"},
         "7S", "AS", "GetDefenderPlaysMiddleHandAndSoloistLedInSuitGame\nGetMyHighestCardInThisSuit(leadSuit)\n"},
        {"a defender second to its partner's ace throws its king on it",
         SKATCT_CLUBS, 2, {"10D 9D AH 10H AS 10S 7C 8C QH", "KD 7D 8H 9H KH 8S 9S QS KS QC", "JC JS JH JD AC 10C KC 9C QD 7S"},
         "AD", "KD", "GetDefenderPlaysMiddleAndPartnerLedInSuitGame\nGetMyHighestCardInThisSuit(leadSuit)\n"},
        {"the declarer last takes the trick with his ace",
         SKATCT_CLUBS, 2, {"AD 10D KD QD 9D AS 10S KS QS", "KH QH 8H 9S 8S 7S JD 7C 8C", "JC JS JH AC 10C KC QC 9C AH 7H"},
         "9H 10H", "AH", "GetSoloistPlaysEndInASuitGame\nGetMyHighestCardInThisSuit(leadSuit)\n"},
        {"a defender last over the declarer's ten gives its ace",
         SKATCT_CLUBS, 1, {"AD 10D KD QD 9D AH 10H KH QH", "JC JS JH AC KC QC 9C 8C 9S", "AS 8S JD 10C 7C 7H 8H 9H QS KS"},
         "7S 10S", "AS", "GetDefenderPlaysEndAndPartnerLedInASuitGame\nGetTheHighestCountingCardInThisSuit(leadSuit)\n"},
        {"a defender second to the declarer's diamonds jack overtakes with the hearts jack",
         SKATCT_GRAND, 0, {"JC AC 10C KC AS 10S KS AH 10H", "JH JS 7C 8C 7D 8D 9D 7H 8H 9H", "QC 9C QD KD AD 10D QS 9S 8S KH"},
         "JD", "JH", ""},
        {"the Null declarer leads his singleton eight", SKATCT_NULL, 0,
         {"8C 7D 9D JD 7H 9H 7S 8S 9S 10S", "7C 9C 10C JC QC 8D 10D 8H 10H QH", "KC AC QD KD AD JH KH AH JS QS"}, "", "8C", ""},
        {"a Null defender leads the lowest card of a short suit", SKATCT_NULL, 1,
         {"9C KC 7D 8D 9D 10D QH KH AH 8S", "7C 8C 10C JC 7H 8H 9H 10H 7S 9S", "QC AC JD QD KD AD JH 10S JS QS"}, "", "8S", ""},
        {"the Null declarer second stays under the lead", SKATCT_NULL, 1,
         {"7C 8C 9C 7D 8D 9D 7S 8S 9S", "7H 9H QH 10C JC QC 10D JD QD 10S", "AC KC AD KD 8H JH KH AH JS QS"}, "10H", "9H", ""},
        {"a Ramsch lead: a single queen", SKATCT_RAMSCH, 0,
         {"QC 7D 8D 9D 10D 7H 8H AS KS JS", "7C 8C 9C 10C JC QD KD 9H 10H QS", "KC AC JD AD JH QH KH AH 7S 8S"}, "", "QC",
         "GetPlayerLeadInRamschGame()\nGetLowestCardInThisSuit(Play a single Nine, Queen or King)\n"},
        {"Ramsch last: the king takes a trick of nothing in a dangerous suit", SKATCT_RAMSCH, 1,
         {"QC 7D 8D 9D 10D 8H AS KS JS", "7C 8C 9C 10C JC QD KD 10H QS", "KC AC JD AD 8H KH AH 7S 8S JH"}, "7H 9H", "KH", ""},
        {"the grand declarer second under an ace", SKATCT_GRAND, 1,
         {"KS QS 9S AD 10D KD QD 9D 8C", "JC JS JH 10S 7S AC 10C KC AH 10H", "JD 9C 7C 8S 7H 8H 9H QH KH QC"}, "AS", "7S", ""},
        {"the grand declarer last takes a king with his ace", SKATCT_GRAND, 2,
         {"AD 10D KD QD 9D AS 10S KS QS", "QH 8H JD 7C 8C 9C 7S 8S 9S", "JC JS JH AC 10C KC QC AH 7H 10H"}, "9H KH", "AH", ""},
        {"a grand defender last cannot beat the declarer's ace", SKATCT_GRAND, 0,
         {"JC JS JH AC 10C KC QC 9C AS", "KD QD 9D 7H 8H 9H QH KH AH", "10D 8D JD 7C 8C 10H 7S 8S 9S QS"}, "AD 7D", "8D", ""},
        {"a grand defender last gives its ten to its partner's ace", SKATCT_GRAND, 1,
         {"AD 10D KD QD AH KH QH 7S 8S", "JC JS JH AS 10S KS QS 9S 10H", "10C 8C JD 9C QC 9D 8H 9H 7H 9D"}, "AC 7C", "10C", ""},
        {"a grand defender second throws its ten on its partner's ace", SKATCT_GRAND, 2,
         {"AD 10D KD QD AC KC QC 7S 8S", "10H 7H 8C 9C 9D 8D 8S 9S QS KS", "JC JS JH JD AS 10S 10C 7C 7D KH"}, "AH", "10H", ""},
        {"a defender leads with the declarer last: its ace of a short suit", SKATCT_CLUBS, 2,
         {"AH KH 7H AS 10S 9D 8D 7D QC 8C", "JD 7C AD 10D KD QD QH 7S 8S 9S", "JC JS JH AC 10C KC 9C 8H 9H 10H"}, "", "AH",
         "GetMyHighestCardInThisShortSuit: 3\n"},
        {"a grand defender leads with the declarer second: its ace of its long suit", SKATCT_GRAND, 1,
         {"AC 10C KC 9C 7H 8H 9D 8D 7S 8S", "JC JS JH JD AS 10S KS AH 10H KH", "QC 8C 7C AD 10D KD QD 7D QH 9H"}, "", "AC", ""},
        {"a grand defender leads with the declarer last: the low card of its shortest suit", SKATCT_GRAND, 2,
         {"AC 10C KC 9C 7H 8H 9D 8D 7S 8S", "QC 8C 7C AD 10D KD QD 7D QH 9H", "JC JS JH JD AS 10S KS AH 10H KH"}, "", "7H", ""},
        {"the Null declarer last stays under the jack", SKATCT_NULL, 2,
         {"9D 10D 7H 8H 9H 10H 7S 8S 9S", "JD QD KD JH QH KH 10S JS QS", "10C QC 7C AD KC AC AH KS AS 8C"}, "9C JC", "10C", ""},
        {"a Null defender last stays under the declarer's ten", SKATCT_NULL, 1,
         {"7C 8C 9C 7D 8D 9D 7S 8S 9S", "10C JC QC 10D JD QD 10S JS QS", "7H 9H QH KC AC KD AD KS AS JH"}, "8H 10H", "9H", ""},
        {"a Null defender last stays under the declarer's lead", SKATCT_NULL, 0,
         {"7C 8C 9C 7D 8D 9D 7H 8H 9H", "10C JC QC 10D JD QD 10H JH QH", "8S 10S KS KC AC KD AD KH AH AS"}, "9S 7S", "8S", ""},
        {"a Null defender second stays under its partner's lead", SKATCT_NULL, 2,
         {"9D JD 7H 8H 9H 7S 8S 9S 10S", "7D 10D KD 7C 8C 9C 10C JC QC 10H", "QD AD JH QH KH AH JS QS KS AS"}, "8D", "7D", ""},
        {"the open grand declarer cashes his clubs", SKATCT_GRAND, 0,
         {"JC JS AC 10C KC AS 10S AH 10H KH", "JH JD 7C 8C 9C 7S 8S 9S 7H 8H", "QC AD 10D KD QD 9D QS KS QH 9H"}, "", "AC", ""},
        {"a defender leads against an open Null where its partner's diamonds lie under the declarer's", SKATCT_NULL, 1,
         {"8D 7H 7C 8C 9C 10C JC QC KC AC", "AD 9H QH AS KS QS JS 10S 9S 8S", "7D 9D 10D JD QD KD 8H 10H JH KH"}, "", "8D",
         ""},
    };
    for (const Position& p : positions) {
        Lay(p);
        // The row's name is data here: one that contains "open" gets the open announcement that
        // fits its contract, so rewording a name can change the position. It is set after Lay,
        // which starts from an empty record.
        if (std::string(p.name).find("open") != std::string::npos)
            state.SetAnnouncements(p.contract == SKATCT_NULL ? SKATA_NULL_OPEN : SKATA_OPEN);
        EXPECT_EQ(Choose(), p.expected()) << p.name;
        EXPECT_EQ(log, p.log) << p.name;
        // The same position gives the same card and the same lines.
        EXPECT_EQ(Choose(), p.expected()) << p.name;
        // The second call would differ if choosing a card drew a random number or left a change
        // behind in the state. Choose has emptied the log, so the same lines are expected once,
        // not twice.
        EXPECT_EQ(log, p.log) << p.name;
    }
    EXPECT_EQ(skatAssertsSeen, 0);
    // Checked once after the loop and as a sum, so a failure here names neither the row nor the
    // counter; split the sum to find out.
    EXPECT_EQ(ai.illegalCards + ai.routinesWithoutCard + ai.placesOutsideTable, 0);
}

// The only legal card plays at once: no routine is asked, no line is written.
TEST_F(SkatAIPlayTest, OneLegalCardPlaysWithoutALogLine)
{
    // Spades are led and the 8S is seat 1's only spade. Clubs are trumps and seat 1 holds no jack,
    // so following suit leaves this one card.
    Lay({"", SKATCT_CLUBS, 0,
         {"JC JS JH AC 10C KC QC 9C AH", "7H 8H 9H 10H KH QH 8S 7D 9D 10D", "JD 8C 7C AD KD QD 9S QS KS 10S"}, "AS", "",
         ""});
    EXPECT_EQ(Choose(), Card("8S"));
    EXPECT_EQ(log, "");
}

// A defender at skill 3 keeps its ace: the declarer leads a king, its partner a seven, the ten is
// still out; at skill 2 the ace takes the trick.
TEST_F(SkatAIPlayTest, ADefenderPlayingLastKeepsItsAce)
{
    const Position p = {"", SKATCT_SPADES, 0,
                        {"QC 9C AS 10S KS QS JC JS 9S", "8S 7S JH AD KD QD 9H 8H JD", "AC 8C 7H 8D 9D 10H QH 9D AH 7D"},
                        "KC 7C", "", ""};
    Lay(p);
    // Replaces the hand Lay gave to seat 2 and leaves the trick as it is. Clubs are led and only
    // AC and 8C follow, so the choice lies between these two.
    Hand(2, "AC 8C 7H 8H 9H 10H QH 9D 10D KH");
    EXPECT_EQ(Choose(3), Card("8C"));
    EXPECT_EQ(log, "GetDefenderPlaysEndAndSoloistLedInASuitGame\n");
    // The position is untouched, only the skill differs. The ace now collects 4 for the king, 0
    // for the seven and its own 11, 15 points in all. The extra log line is the routine that
    // picked it, which skill 3 did not reach.
    EXPECT_EQ(Choose(2), Card("AC"));
    EXPECT_EQ(log, "GetDefenderPlaysEndAndSoloistLedInASuitGame\nGetTheHighestCountingCardInThisSuit(leadSuit)\n");
}

// In a grand, with the clubs and spades jacks held and the hearts jack gone, the declarer's
// lowest winning trump is the spades jack (the diamonds jack is still out).
TEST_F(SkatAIPlayTest, TheLowestTrumpThatStillWinsInAGrand)
{
    Lay({"", SKATCT_GRAND, 0, {"JC JS AC 10C KC AS 10S KS AH", "JD 7C 8C 7D 8D 9D 7H 8H 9H", "QC 9C QD KD AD 10D QS 9S 8S"}, "", "", ""});
    // Lay leaves the record at trick 1, so the finished trick is written in by hand afterwards.
    // Slots count from 0: trick 1 is slot 0, and the player then leads to trick 2.
    R().players[0].playedCards[0] = Card("QH");
    R().players[1].playedCards[0] = Card("JH");
    R().players[2].playedCards[0] = Card("KH");
    R().trickWinner[0] = 0;
    R().trickNumber = 2;
    R().currentPlayer = 0;
    // Jacks are the only trumps in a grand and rank clubs, spades, hearts, diamonds. With the JH
    // gone, both jacks held beat the JD, and the JS is the lower of the two.
    EXPECT_EQ(Choose(), Card("JS"));
}

// A closed Null's defender, void in the lead: a singleton high over many unplayed cards first,
// then the high card of a pair over more than three, else its highest card.
TEST_F(SkatAIPlayTest, AClosedNullDefenderDiscards)
{
    struct Row {
        const char* hand;
        const char* card;
    };
    // One row for each step of the rule. The KH stands alone with six hearts below it outside the
    // hand. The QH is the high card of a pair with four below it outside the hand: 7, 8, 10 and
    // jack. In the last row the pair is 7H 8H with nothing outside below it, so the highest card
    // goes; a jack ranks above the ten in Null.
    for (const Row& row : {Row{"KH 7D 8D 9S 10S JS QS KS AS 7S", "KH"}, Row{"9H QH 7D 8D 9D 7S 8S 9S 10S JS", "QH"},
                           Row{"7H 8H 7D 8D 9D 7S 8S 9S 10S JS", "JS"}}) {
        // No hand in the rows holds a club, so against the 7C each of its cards is legal and the
        // choice rests on the discard rule alone.
        Lay({"", SKATCT_NULL, 0, {"8C 9C 10C QC KC AC 10D JD QD", row.hand, "JC AD KD 9H 10H JH QH AH KD QS"}, "7C", "", ""});
        EXPECT_EQ(Choose(), Card(row.card)) << row.hand;
    }
}

// Ramsch from the fifth trick, one player having taken every trick: a jack higher than the led
// one is played (the lowest such), and a suit lead is beaten by the next card above it.
TEST_F(SkatAIPlayTest, TheDurchmarschIsStopped)
{
    struct Row {
        const char* lead;
        const char* hand;
        const char* card;
    };
    // Against the JD both the JH and the JS win, and the lower one is expected. Against the 8C
    // both the 9C and the QC win, and the 9C is the next above it.
    for (const Row& row : {Row{"JD", "JH JS 7C 9C QC 7H", "JH"}, Row{"8C", "JH JS 7C 9C QC 7H", "9C"}}) {
        Lay({"", SKATCT_RAMSCH, 0, {"", row.hand, "JC AC KC 10C 8H 9H"}, row.lead, "", ""});
        const std::vector<CardCode> past = Cards("7D 8D 9D 10D QD KD AD 10H QH KH AH 7S");
        for (int t = 0; t < 4; ++t) {
            // Deals the twelve past cards out by trick and then by seat: t = 2 and p = 1 give
            // past[7], the 10H. The winner is written in directly as seat 0 for the four tricks,
            // which is what makes this a player who has taken everything so far.
            for (int p = 0; p < SKAT_NUM_PLAYERS; ++p)
                R().players[p].playedCards[t] = past[static_cast<size_t>(3 * t + p)];
            R().trickWinner[t] = 0;
        }
        R().trickNumber = 5;
        R().players[0].playedCards[0] = past[0];
        // Lay played the lead into trick 1. The position is now trick 5, whose slot is 4, so the
        // lead is entered there as well.
        R().players[0].playedCards[4] = Card(row.lead);
        R().currentPlayer = 1;
        EXPECT_EQ(Choose(), Card(row.card)) << row.lead;
    }
    EXPECT_EQ(skatAssertsSeen, 0);
}

}  // namespace
