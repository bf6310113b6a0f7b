/*
 * Pins down the byte order, bounds handling and validity checks of the little-endian record reader
 * and writer. Values are written and read back, then cursors are driven past their end to show
 * that a failure is permanent. The remaining tests feed the seat, flag and card checks with values
 * on both sides of their limits, and use a tally to detect a card that turns up twice.
 */
#include "base/LittleEndian.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(LittleEndian, EveryWidthRoundTripsLowByteFirst)
{
    u8 bytes[32] = {};
    LittleEndianWriter w(bytes, sizeof bytes);
    w.U8(0xA1);
    w.I8(-2);
    w.U16(0xB2C3);
    w.I16(-3);
    w.U32(0xD4E5F607);
    w.I32(-4);
    w.F64(-1.5);
    w.Bytes("xy", 2);
    w.Zeros(2);
    ASSERT_TRUE(w.Ok());
    // The fields take 1 + 1 + 2 + 2 + 4 + 4 + 8 + 2 + 2 = 26 bytes.
    EXPECT_EQ(w.Position(), 26u);
    // The first ten bytes cover the fields up to the U32. Negative values are in two's complement:
    // -2 is FE, and -3 is FFFD, stored as FD FF.
    const std::vector<u8> head(bytes, bytes + 10);
    EXPECT_EQ(head, (std::vector<u8>{0xA1, 0xFE, 0xC3, 0xB2, 0xFD, 0xFF, 0x07, 0xF6, 0xE5, 0xD4}));

    // The reader gets exactly the bytes written, so reading the same fields in the same order must
    // leave nothing over.
    LittleEndianReader r(bytes, 26);
    EXPECT_EQ(r.U8(), 0xA1);
    EXPECT_EQ(r.I8(), -2);
    EXPECT_EQ(r.U16(), 0xB2C3);
    EXPECT_EQ(r.I16(), -3);
    EXPECT_EQ(r.U32(), 0xD4E5F607u);
    EXPECT_EQ(r.I32(), -4);
    EXPECT_EQ(r.F64(), -1.5);
    char text[2];
    r.Bytes(text, 2);
    EXPECT_EQ(text[1], 'y');
    r.Skip(2);
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(r.Remaining(), 0u);
}

// A cursor that would run past the end stops: nothing more is written, every read answers 0.
TEST(LittleEndian, RunningPastTheEndStopsTheCursor)
{
    const u8 in[5] = {1, 2, 3, 4, 5};
    {
        LittleEndianReader r(in, sizeof in);
        EXPECT_EQ(r.U32(), 0x04030201u);
        EXPECT_EQ(r.U16(), 0);  // one byte left is not enough
        EXPECT_FALSE(r.Ok());
        EXPECT_EQ(r.U8(), 0);   // stopped for good, though a byte is left
        // Filled with 9 beforehand, so a zero proves that a stopped reader clears the caller's
        // block instead of leaving it alone.
        u8 block[3] = {9, 9, 9};
        r.Bytes(block, 3);
        EXPECT_EQ(block[0], 0);
        // Once stopped, the reader reports nothing left, even though the fifth byte was never
        // read.
        EXPECT_EQ(r.Remaining(), 0u);
    }
    {
        LittleEndianReader r(in, sizeof in);
        r.Skip(6);
        EXPECT_FALSE(r.Ok());
    }
    {
        LittleEndianReader r(nullptr, 0);
        r.Bytes(nullptr, 0);  // an empty block needs no storage
        EXPECT_TRUE(r.Ok());
        // The empty read above is allowed at the end; asking for a single byte is what stops the
        // reader.
        r.U8();
        EXPECT_FALSE(r.Ok());
    }
    {
        // A block that is not there, with the size it would have: no arithmetic on the null
        // pointer, every field 0 and the reader stopped.
        LittleEndianReader r(nullptr, 48);
        EXPECT_EQ(r.Remaining(), 0u);
        EXPECT_EQ(r.I32(), 0);
        EXPECT_EQ(r.U8(), 0);
        EXPECT_FALSE(r.Ok());
        LittleEndianWriter w(nullptr, 48);
        w.U32(1);
        w.Zeros(4);
        EXPECT_FALSE(w.Ok());
        EXPECT_EQ(w.Position(), 0u);
    }
    // The writer is told of only two of the three bytes, so the last 7 would reveal a write past
    // the limit.
    u8 out[3] = {7, 7, 7};
    LittleEndianWriter w(out, 2);
    w.U8(1);
    w.U16(0x0302);  // does not fit: nothing of it is written
    // One byte would still fit here, but the failed U16 has stopped the writer: the position stays
    // 1 and out[1] keeps its 7.
    w.U8(4);
    EXPECT_FALSE(w.Ok());
    EXPECT_EQ(w.Position(), 1u);
    EXPECT_EQ(out[1], 7);
    EXPECT_EQ(out[2], 7);
}

TEST(LittleEndian, FlagsAndExpectationsStopTheReaderWhenTheyFail)
{
    const u8 in[3] = {1, 2, 0};
    LittleEndianReader r(in, sizeof in);
    EXPECT_EQ(r.Flag(), 1);
    EXPECT_TRUE(r.Ok());
    // A bad flag is still returned as read; only Ok tells that it was refused.
    EXPECT_EQ(r.Flag(), 2);
    EXPECT_FALSE(r.Ok());

    LittleEndianReader s(in, sizeof in);
    EXPECT_TRUE(s.Expect(IsRecordSeat(s.U8(), 4)));
    // The second byte is 2, while two seats allow only 0 and 1, so the failed expectation stops
    // the reader.
    EXPECT_FALSE(s.Expect(IsRecordSeat(s.I8(), 2)));
    EXPECT_FALSE(s.Ok());
    EXPECT_EQ(s.U8(), 0);
}

TEST(LittleEndian, SeatsAndFlags)
{
    // Seats count from 0, so the highest valid one is seats - 1. Only -1 stands for no seat, and
    // with zero seats not even 0 is valid.
    const struct {
        i32 value;
        i32 seats;
        bool seat;
        bool seatOrNone;
    } cases[] = {{0, 4, true, true}, {3, 4, true, true},   {4, 4, false, false},
                 {-1, 4, false, true}, {-2, 4, false, false}, {7, 8, true, true},
                 {0, 0, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsRecordSeat(c.value, c.seats), c.seat) << c.value << " of " << c.seats;
        EXPECT_EQ(IsRecordSeatOrNone(c.value, c.seats), c.seatOrNone) << c.value << " of " << c.seats;
    }
    EXPECT_TRUE(IsRecordFlag(0));
    EXPECT_TRUE(IsRecordFlag(1));
    EXPECT_FALSE(IsRecordFlag(2));
    EXPECT_FALSE(IsRecordFlag(0xFF));
}

TEST(LittleEndian, CardCodes)
{
    // The high byte is the suit, 1 to 5, and the low byte the rank, 2 to 14. The refused codes
    // step just outside: ranks 1 and 15, suits 0 and 6.
    const struct {
        u16 code;
        bool card;
    } cases[] = {{0x0102, true},  {0x010E, true},  {0x0502, true},  {0x040E, true},
                 {0x0101, false}, {0x010F, false}, {0x0002, false}, {0x0602, false},
                 {0x0000, false}, {0xFFFF, false}, {0x0302, true}};
    for (const auto& c : cases)
        EXPECT_EQ(IsRecordCard(c.code), c.card) << std::hex << c.code;

    // Packed means that no card follows an empty slot, which is a zero. The gap array breaks only
    // that rule, so the looser check accepts it; the bad array holds a code that is no card and
    // fails both.
    const u16 packed[4] = {0x0102, 0x0203, 0, 0};
    const u16 gap[4] = {0x0102, 0, 0x0203, 0};
    const u16 bad[4] = {0x0102, 0x0601, 0, 0};
    EXPECT_TRUE(AreRecordCardsPacked(packed, 4));
    EXPECT_FALSE(AreRecordCardsPacked(gap, 4));
    EXPECT_TRUE(AreRecordCardsOrEmpty(gap, 4));
    EXPECT_FALSE(AreRecordCardsOrEmpty(bad, 4));
    EXPECT_FALSE(AreRecordCardsPacked(bad, 4));

    // A game with a narrower deck passes its own test.
    auto fourSuits = [](u16 code) { return IsRecordCard(code) && (code >> 8) <= 4; };
    const u16 fifthSuit[2] = {0x0502, 0};
    EXPECT_TRUE(AreRecordCardsPacked(fifthSuit, 2));
    EXPECT_FALSE(AreRecordCardsPacked(fifthSuit, 2, fourSuits));
    // The standard deck is the four suits' 2 to ace.
    for (const auto& c : cases)
        EXPECT_EQ(IsRecordStandardCard(c.code), c.card && (c.code >> 8) <= 4) << std::hex << c.code;
    EXPECT_FALSE(IsRecordStandardCard(0x0502));
    EXPECT_TRUE(IsRecordStandardCard(0x040E));
}

TEST(LittleEndian, ATallyRefusesACardSeenTwiceAcrossArrays)
{
    // Card 0x040E is in both arrays. Each array is fine alone, so the refusal shows that the tally
    // remembers cards between calls.
    const u16 hand[3] = {0x0102, 0x040E, 0};
    const u16 trick[2] = {0x0203, 0x040E};
    RecordCardTally tally;
    EXPECT_TRUE(tally.AddAll(hand, 3));  // empty slots are not marked
    EXPECT_TRUE(tally.Add(0));
    EXPECT_FALSE(tally.AddAll(trick, 2));
    // A code that is no card is refused even though it has not been seen before.
    EXPECT_FALSE(tally.Add(0x0101));

    // A tally can be given its own card test; this one turns away the fifth suit, which the
    // default card check accepts.
    RecordCardTally narrow([](u16 code) { return IsRecordCard(code) && (code >> 8) <= 4; });
    EXPECT_FALSE(narrow.Add(0x0502));
    EXPECT_TRUE(narrow.Add(0x0402));
}

}  // namespace
