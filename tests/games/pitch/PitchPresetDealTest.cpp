// Preset deals from the settings file are outside input: only the 52 cards of the deck, each
// once, and only seats 0 to 3 are taken; anything else is ignored.
#include "PitchTableSupport.h"

#include <cstring>
#include <set>

namespace {

CardCode C(const char* text)
{
    int rank = 0, suit = 0;
    EXPECT_TRUE(ParseCard(text, 0, &rank, &suit)) << text;
    return MakeCard(rank, suit);
}

// A record as the deal leaves it: six cards a seat, clubs and diamonds to seats 0 and 1, hearts
// and spades to 2 and 3.
PitchStateRecord DealtRecord()
{
    PitchStateRecord r;
    std::memset(&r, 0, sizeof r);
    r.dealer = 1;
    r.leader = 2;
    for (int seat = 0; seat < 4; ++seat)
        for (int i = 0; i < 6; ++i)
            r.seats[seat].hand[i] = MakeCard(2 + (seat % 2) * 6 + i, 1 + seat / 2 * 2);
    return r;
}

std::string Hand(const PitchStateRecord& r, int seat)
{
    std::string out;
    for (CardCode c : r.seats[seat].hand) {
        char text[CARD_TEXT_SIZE] = "";
        GetCardText(text, GetRank(c), GetSuit(c), false);
        out += std::string(out.empty() ? "" : " ") + text;
    }
    return out;
}

bool AllDistinct(const PitchStateRecord& r)
{
    std::set<CardCode> seen;
    for (const PitchSeatRecord& s : r.seats)
        for (CardCode c : s.hand)
            if (c == EMPTY_CARD || !seen.insert(c).second)
                return false;
    return true;
}

TEST(PitchPresetHand, OnlyCardsOfTheDeckEachOnceAreRead)
{
    struct Case {
        const char* text;
        bool accepted;
        int count;
    };
    const Case cases[] = {
        {"AS KS QS JS 10S 9S", true, 6},
        {"2C", true, 1},
        {"  AH   3D ", true, 2},
        {"", true, 0},
        {"AS AS", false, 0},           // a card twice
        {"AS KS QS JS 10S 9S 8S", false, 0},  // more than a hand
        {"1S", false, 0},              // no such rank
        {"11S", false, 0},
        {"AX", false, 0},              // no such suit
        {"Jo", false, 0},              // the joker is no Pitch card
        {"as", false, 0},              // lower case is not read
        {"A", false, 0},
        {"AS,KS", false, 0},
        {"RS", false, 0},              // the tarot letters are not the Pitch deck's
    };
    for (const Case& c : cases) {
        CardCode out[PITCH_HAND_SIZE] = {};
        int n = -1;
        EXPECT_EQ(ParsePresetHand(c.text, out, &n), c.accepted) << c.text;
        EXPECT_EQ(n, c.count) << c.text;
    }
    CardCode out[PITCH_HAND_SIZE] = {};
    int n = 0;
    ASSERT_TRUE(ParsePresetHand("10H QD", out, &n));
    EXPECT_EQ(out[0], C("10H"));
    EXPECT_EQ(out[1], C("QD"));
}

TEST(PitchPresetHand, AcceptedHandsReplaceFromTheFrontAndTheDealStaysDistinct)
{
    struct Case {
        const char* name;
        std::string texts[4];
        int dealer;
        int taken;
        const char* south;
        const char* west;
        int expectDealer;
    };
    const Case cases[] = {
        {"no keys", {"", "", "", ""}, 1, 0, "2C 3C 4C 5C 6C 7C", "8C 9C 10C JC QC KC", 1},
        {"a whole hand", {"AS KS QS JS 10S 9S", "", "", ""}, 1, 1, "AS KS QS JS 10S 9S", "8C 9C 10C JC QC KC", 1},
        {"the front only", {"AD KD", "", "", ""}, 1, 1, "AD KD 4C 5C 6C 7C", "8C 9C 10C JC QC KC", 1},
        // South takes West's 8C: West's copy gives way to a card nobody holds.
        {"a dealt card taken", {"8C", "", "", ""}, 1, 1, "8C 3C 4C 5C 6C 7C", "2C 9C 10C JC QC KC", 1},
        {"a bad word ignores the key", {"AS KX", "", "", ""}, 1, 0, "2C 3C 4C 5C 6C 7C", "8C 9C 10C JC QC KC", 1},
        {"a later hand repeating a card", {"AS", "AS KS", "", ""}, 1, 1, "AS 3C 4C 5C 6C 7C", "8C 9C 10C JC QC KC", 1},
        {"two hands", {"AS", "KS", "", ""}, 1, 3, "AS 3C 4C 5C 6C 7C", "KS 9C 10C JC QC KC", 1},
        {"the dealer", {"", "", "", ""}, 3, 0, "2C 3C 4C 5C 6C 7C", "8C 9C 10C JC QC KC", 3},
        {"no seat as dealer", {"", "", "", ""}, 4, 0, "2C 3C 4C 5C 6C 7C", "8C 9C 10C JC QC KC", 1},
        {"a negative dealer", {"", "", "", ""}, -1, 0, "2C 3C 4C 5C 6C 7C", "8C 9C 10C JC QC KC", 1},
    };
    for (const Case& c : cases) {
        PitchStateRecord r = DealtRecord();
        EXPECT_EQ(ApplyPresetHands(r, c.texts, c.dealer), c.taken) << c.name;
        EXPECT_EQ(Hand(r, 0), c.south) << c.name;
        EXPECT_EQ(Hand(r, 1), c.west) << c.name;
        EXPECT_EQ(r.dealer, c.expectDealer) << c.name;
        EXPECT_EQ(r.leader, (c.expectDealer + 1) % 4) << c.name;
        EXPECT_TRUE(AllDistinct(r)) << c.name;
        EXPECT_TRUE(IsPitchStateRecordSound(r)) << c.name;
    }
}

class PitchPresetDealAtTheTable : public PitchTable {
protected:
    PitchPresetDealAtTheTable()
        : PitchTable("SkipMovie=1\nPitchSouthHand=AS KS QS JS 10S 9S\nPitchWestHand=2S 3D\n"
                     "PitchNorthHand=AS 4H\nPitchEastHand=ZZ\nPitchDealer=2\n")
    {
    }
};

TEST_F(PitchPresetDealAtTheTable, KeysReplaceTheDealtCardsBeforeSortingAndTheSummaryIsLogged)
{
    testing::internal::CaptureStderr();
    Enter(0);
    ASSERT_TRUE(RunUntil([] { return BidDialogOpen() || Record().seats[0].bid != PITCH_NO_BID; }, 3000));
    const std::string log = testing::internal::GetCapturedStderr();
    const std::set<CardCode> south(pitchState->GetHand(0), pitchState->GetHand(0) + 6);
    EXPECT_EQ(south, (std::set<CardCode>{C("AS"), C("KS"), C("QS"), C("JS"), C("10S"), C("9S")}));
    const CardCode* west = pitchState->GetHand(1);
    EXPECT_TRUE(ContainsCard(west, 6, C("2S")) && ContainsCard(west, 6, C("3D")));
    // North's key repeats South's ace and is ignored; East's is no card at all; the deal stays whole.
    EXPECT_EQ(Record().dealer, 2);
    EXPECT_TRUE(IsPitchStateRecordSound(Record()));
    // Sorted as any deal: the hand's cards in their shown order.
    CardCode sorted[6];
    std::memcpy(sorted, pitchState->GetHand(0), sizeof sorted);
    pitchState->SortHand(sorted, 6, 0);
    EXPECT_EQ(0, std::memcmp(sorted, pitchState->GetHand(0), sizeof sorted));

    EXPECT_NE(log.find("SUMMARY: PLAYER SCORES:\nPitchSouthHand score = 0\nPitchWestHand score = 0\n"), std::string::npos)
        << log;
    EXPECT_NE(log.find("SUMMARY: HANDS:\nPitchSouthHand="), std::string::npos) << log;
    EXPECT_NE(log.find("PitchDealer=2\n"), std::string::npos) << log;
    // The logged hands read back as the same deal.
    const size_t at = log.find("PitchSouthHand=", log.find("SUMMARY: HANDS:"));
    const std::string line = log.substr(at + 15, log.find('\n', at) - at - 15);
    CardCode again[6] = {};
    int n = 0;
    ASSERT_TRUE(ParsePresetHand(line, again, &n)) << line;
    EXPECT_EQ(std::set<CardCode>(again, again + n), south);
}

}  // namespace
