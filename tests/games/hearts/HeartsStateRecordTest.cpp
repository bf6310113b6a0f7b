/*
 * Pins down the byte layouts behind the saved hearts position and the player's options. The record
 * tests share one scripted position, write it to bytes, and then check fixed offsets, a round trip
 * through the reader, and the refusal of damaged copies. The offsets are spelled out as sums such
 * as 204 + 44 * 2, so moving or resizing a field shifts later checks as well. The settings test
 * works on a separate block and shows that the state's getters and setters go directly to the
 * table's bytes.
 */
#include "HeartsTestSupport.h"

#include "games/hearts/HeartsSettings.h"
#include "games/hearts/HeartsStateRecord.h"

namespace {

// Reads little-endian. The top byte is cast before its shift because a u8 promotes to int, where
// 0xFF << 24 would not fit; the cast also makes the whole result unsigned.
u32 U32At(const u8* b, size_t offset)
{
    return b[offset] | b[offset + 1] << 8 | b[offset + 2] << 16 |
           static_cast<u32>(b[offset + 3]) << 24;
}
u16 U16At(const u8* b, size_t offset) { return static_cast<u16>(b[offset] | b[offset + 1] << 8); }

class HeartsRecordTest : public HeartsTest {
protected:
    // A scripted position in the middle of a passing hand's fifth trick.
    void Script()
    {
        // NewGame must come first, since the fields below overwrite parts of the fresh record it
        // leaves.
        state.NewGame();
        HeartsStateRecord& r = R();
        r.gamesBegun = 3;
        r.handNumber = 2;
        r.dealer = 1;
        r.leader = 2;
        r.passDirection = HEARTS_PASS_ACROSS;
        r.trickNumber = 5;
        r.claimDone = 1;
        r.playDelayDone = 1;
        r.passedCards[1][0] = C("QS");
        r.passedCards[1][1] = C("AH");
        r.passedCards[1][2] = C("2C");
        SetTrick(1, 3, "2C 3C 4C 5C");
        r.seats[2].score = 57;
        r.seats[3].score = -5;
        SetHand(2, "KD 10H 3S");
        r.seats[0].cardPlayed = C("JD");
        r.seats[1].moonTarget = -1;
        r.seats[0].moonTarget = 3;
        r.seats[3].passCards[2] = C("9H");
        r.seats[3].hasPassed = 1;
    }
};

TEST_F(HeartsRecordTest, GoldenBytesOfAScriptedPosition)
{
    Script();
    u8 b[HEARTS_STATE_RECORD_SIZE];
    // The 0xCD fill makes a byte the writer skips visible: the zeros expected at 21 to 23 can only
    // come from the writer.
    std::memset(b, 0xCD, sizeof b);
    WriteHeartsStateRecord(R(), b);

    EXPECT_EQ(U32At(b, 0), 3u);
    EXPECT_EQ(U32At(b, 4), 2u);
    EXPECT_EQ(b[8], 5);  // trick number
    EXPECT_EQ(b[9], 1);  // dealer
    EXPECT_EQ(b[10], 2); // leader
    EXPECT_EQ(b[11], 2); // across
    EXPECT_EQ(b[12], 1); // claim done
    EXPECT_EQ(b[20], 1); // play delay done
    EXPECT_EQ(b[21] | b[22] | b[23], 0);
    // passedCards of seat 1 at 24 + 6.
    EXPECT_EQ(U16At(b, 30), 0x040C);
    EXPECT_EQ(U16At(b, 32), 0x030E);
    EXPECT_EQ(U16At(b, 34), 0x0102);
    // Trick 1 at 48: leader 3, then the cards by seat (seat 3 led the two of clubs).
    EXPECT_EQ(U32At(b, 48), 3u);
    EXPECT_EQ(U16At(b, 52 + 2 * 3), 0x0102);
    // The cards were scripted in playing order from seat 3, so the second one, the three of clubs,
    // belongs to seat 0 and sits in the trick's first slot.
    EXPECT_EQ(U16At(b, 52 + 2 * 0), 0x0103);
    // Trick 2 is not played.
    EXPECT_EQ(U32At(b, 60), 0xFFFFFFFFu);
    // Seats at 204 + 44 s.
    EXPECT_EQ(U32At(b, 204 + 44 * 2), 57u);
    EXPECT_EQ(U32At(b, 204 + 44 * 3), static_cast<u32>(-5));
    // Pass cards start 4 bytes into a seat, after the score, and take 2 bytes each, so slot 2 is
    // at 4 + 4.
    EXPECT_EQ(U16At(b, 204 + 44 * 3 + 4 + 4), C("9H"));
    EXPECT_EQ(b[204 + 44 * 3 + 10], 1);
    EXPECT_EQ(b[204 + 44 * 3 + 11], 0);
    EXPECT_EQ(U16At(b, 204 + 12), C("JD"));
    // Seat 2's hand sorted clubs, diamonds, spades, hearts.
    EXPECT_EQ(U16At(b, 204 + 44 * 2 + 14), C("KD"));
    EXPECT_EQ(U16At(b, 204 + 44 * 2 + 16), C("3S"));
    EXPECT_EQ(U16At(b, 204 + 44 * 2 + 18), C("10H"));
    // The hand fills from the front, and the slot after its third card reads as zero.
    EXPECT_EQ(U16At(b, 204 + 44 * 2 + 20), 0);
    EXPECT_EQ(U32At(b, 204 + 40), 3u);
    EXPECT_EQ(U32At(b, 204 + 44 + 40), 0xFFFFFFFFu);
    EXPECT_EQ(U32At(b, 376), 0xFFFFFFFFu); // seat 3's moon target, the record's last field
}

TEST_F(HeartsRecordTest, ReadsBackWhatItWrote)
{
    Script();
    u8 b[HEARTS_STATE_RECORD_SIZE];
    WriteHeartsStateRecord(R(), b);
    HeartsStateRecord back;
    ASSERT_TRUE(ReadHeartsStateRecord(b, sizeof b, back));
    u8 again[HEARTS_STATE_RECORD_SIZE];
    WriteHeartsStateRecord(back, again);
    // Comparing two written forms, rather than two structs, keeps any struct padding out of the
    // result.
    EXPECT_EQ(0, std::memcmp(b, again, sizeof b));
    // These values catch a field that writer and reader both drop, which would still give equal
    // bytes.
    EXPECT_EQ(back.seats[2].score, 57);
    EXPECT_EQ(back.tricks[0].leader, 3);
}

TEST_F(HeartsRecordTest, RefusesADamagedRecord)
{
    Script();
    u8 good[HEARTS_STATE_RECORD_SIZE];
    WriteHeartsStateRecord(R(), good);
    struct Damage {
        const char* what;
        size_t offset;
        u8 value;
    };
    // Each case changes one field of a good record, so a refusal can be put down to that field.
    // Offset 31 is the high byte of the card at 30, hence a suit; offset 306 is the low byte of a
    // hand card, hence a rank.
    const Damage cases[] = {
        {"trick number past 14", 8, 15},
        {"dealer outside the table", 9, 4},
        {"negative leader", 10, 0xFF},
        {"pass direction 4", 11, 4},
        {"a step flag of 2", 16, 2},
        {"trick leader 4", 48, 4},
        {"a passed card of suit 5", 31, 5},
        {"a hand card of rank 15", 204 + 44 * 2 + 14, 15},
        {"a gap in a hand", 204 + 44 * 2 + 16, 0},
        {"moon target 9", 204 + 40, 9},
        {"hasPassed 7", 204 + 10, 7},
    };
    for (const Damage& d : cases) {
        u8 b[HEARTS_STATE_RECORD_SIZE];
        std::memcpy(b, good, sizeof b);
        b[d.offset] = d.value;
        // Clearing only the low byte of the three of spades (03 04) would leave 00 04, a malformed
        // card instead of an empty slot, and the gap rule would not be what is tested.
        if (d.offset == 204 + 44 * 2 + 16)
            b[d.offset + 1] = 0; // the hand's second slot emptied, the third still holds a card
        HeartsStateRecord out;
        // A known pattern in the output shows whether a refused read wrote to it.
        std::memset(&out, 0x5A, sizeof out);
        EXPECT_FALSE(ReadHeartsStateRecord(b, sizeof b, out)) << d.what;
        EXPECT_EQ(out.gamesBegun, 0x5A5A5A5A) << d.what << ": refused records change nothing";
    }
    HeartsStateRecord out;
    // One byte too few is refused even though the bytes present are good.
    EXPECT_FALSE(ReadHeartsStateRecord(good, sizeof good - 1, out));
    EXPECT_FALSE(ReadHeartsStateRecord(nullptr, sizeof good, out));
}

TEST_F(HeartsRecordTest, SettingsBlockLayoutAndFreshReads)
{
    u8 block[HEARTS_SETTINGS_SIZE];
    std::memset(block, 0xEE, sizeof block);
    InitHeartsSettings(block);
    const u8 expected[HEARTS_SETTINGS_SIZE] = {1, 0, 1, 0, 1, 0, 0, 0, 1,   0, 0, 0, 2, 0, 0, 0,
                                               0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(block, expected, sizeof block));

    // Every option is read afresh from the player's block.
    EXPECT_TRUE(state.GetTwoOfClubsLeads());
    // Writes the byte behind the state's back; a getter that cached the option would still answer
    // true.
    table.settings[2] = 0;
    EXPECT_FALSE(state.GetTwoOfClubsLeads());
    table.settings[12] = 3;
    EXPECT_EQ(state.GetSkillLevel(), 3);
    state.SetPassingMode(HEARTS_PASS_NEVER);
    EXPECT_EQ(table.settings[4], 2);
    // The two setters given false act on bytes that start at 1, and the two given true on bytes
    // that start at 0, so each check below sees a real change.
    state.SetAllowClaims(false);
    state.SetHandOrder(true);
    state.SetQueenBreaksHearts(false);
    state.SetPointsOnFirstTrick(true);
    EXPECT_EQ(table.settings[8], 0);
    EXPECT_EQ(table.settings[9], 1);
    EXPECT_EQ(table.settings[0], 0);
    EXPECT_EQ(table.settings[1], 1);
    EXPECT_EQ(table.settings[24], 100); // statistics untouched
}

} // namespace
