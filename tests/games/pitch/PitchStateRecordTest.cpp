/*
 * Pins down the byte layouts of the saved state record and of the settings block, and the checks
 * that refuse damaged ones. A sample record with telling values is written to bytes and each field
 * is looked up at its fixed offset, then the bytes are read back and written again. For the
 * checks, one field at a time is spoiled in an otherwise sound record or block. The last test
 * shows that the state's option setters write through to the logged-in player's block. Older saves
 * depend on these offsets, so moving a field breaks them.
 */
#include "PitchTestSupport.h"
#include "games/pitch/PitchSettings.h"
#include "games/pitch/PitchStateRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

// Puts four bytes together, lowest first, whatever the machine's own byte order. The top byte is
// widened to unsigned before the shift, because 0x80 or more shifted by 24 would not fit a signed
// int.
u32 U32At(const u8* b, std::size_t at) { return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (u32(b[at + 3]) << 24); }
u16 U16At(const u8* b, std::size_t at) { return static_cast<u16>(b[at] | (b[at + 1] << 8)); }

// Builds a record that passes every check on reading, so a test that spoils one field knows what
// the refusal is due to.
PitchStateRecord SampleRecord()
{
    PitchStateRecord r;
    // Clears the padding and the card slots not set below, so the written bytes are the same on
    // every run.
    std::memset(&r, 0, sizeof r);
    r.gamesStarted = 3;
    // Four different bytes make a wrong byte order visible, which a small number could hide.
    r.handNumber = 0x01020304;
    r.trickNumber = 2;
    r.dealer = 1;
    r.leader = 3;
    r.trumpSuit = HEARTS;
    r.tricksLedInSuit[HEARTS] = 1;
    r.handScored = 1;
    r.remarkMade = 1;
    r.standingsShown = 1;
    r.currentPlayer = 2;
    r.highWinner = -1;
    r.lowWinner = 0;
    r.jackWinner = 1;
    r.gamePointWinner = 2;
    r.lastEvent = PITCH_EVENT_TRICK_WON;
    r.lastEventSeat = 3;
    for (int s = 0; s < 4; ++s) {
        r.seats[s].score = static_cast<i8>(-3 + s);
        r.seats[s].bid = PITCH_PASS;
        // The rank grows with the seat, so no card is held twice; a repeated card would make the
        // sample itself unsound.
        r.seats[s].hand[0] = MakeCard(2 + s, CLUBS);
        r.seats[s].hand[1] = MakeCard(2 + s, DIAMONDS);
        r.seats[s].shownVoid[SPADES] = s & 1;
    }
    r.seats[2].bid = PITCH_NO_BID;
    r.seats[3].bid = 4;
    r.seats[3].tableCard = Card("AH");
    // The same card may stand on the table and in the list of played cards: that list is a
    // history, not a second holder.
    r.seats[3].played[0] = Card("AH");
    r.seats[1].taken[0] = Card("KH");
    r.seats[1].taken[23] = EMPTY_CARD;
    return r;
}

} // namespace

TEST(PitchStateRecordLayout, GoldenOffsetsAndStoredBid)
{
    PitchStateRecord r = SampleRecord();
    u8 bytes[PITCH_STATE_RECORD_SIZE];
    // The filler shows up any byte that the writer leaves out, such as the padding at the end of a
    // seat.
    std::memset(bytes, 0xCC, sizeof bytes);
    WritePitchStateRecord(r, bytes);

    EXPECT_EQ(U32At(bytes, 0), 3u);
    EXPECT_EQ(U32At(bytes, 4), 0x01020304u);
    EXPECT_EQ(bytes[8], 2);
    EXPECT_EQ(bytes[9], 1);
    EXPECT_EQ(bytes[10], 3);
    EXPECT_EQ(bytes[11], HEARTS);
    EXPECT_EQ(bytes[12 + HEARTS], 1);
    EXPECT_EQ(bytes[17], 1);
    EXPECT_EQ(bytes[22], 1);
    EXPECT_EQ(bytes[23], 1);
    EXPECT_EQ(U32At(bytes, 24), 2u);
    // A winner of -1 is stored in four bytes with every bit set.
    EXPECT_EQ(U32At(bytes, 28), 0xFFFFFFFFu);
    EXPECT_EQ(U32At(bytes, 40), 2u);
    EXPECT_EQ(U32At(bytes, 44), u32(PITCH_EVENT_TRICK_WON));
    EXPECT_EQ(U32At(bytes, 48), 3u);
    for (int s = 0; s < 4; ++s) {
        // Seats start at 52, 134, 216 and 298. Within a seat come the score at 0, the bid at 1,
        // the table card at 2, six hand cards from 4, 24 taken cards from 16, six played cards
        // from 64, the void flags from 76 and a padding byte at 81.
        std::size_t at = 52 + 82 * s;
        SCOPED_TRACE(s);
        EXPECT_EQ(static_cast<i8>(bytes[at]), -3 + s);
        EXPECT_EQ(U16At(bytes, at + 4), MakeCard(2 + s, CLUBS));
        EXPECT_EQ(U16At(bytes, at + 6), MakeCard(2 + s, DIAMONDS));
        EXPECT_EQ(bytes[at + 76 + SPADES], s & 1);
        EXPECT_EQ(bytes[at + 81], 0) << "padding is written as zero";
    }
    EXPECT_EQ(bytes[52 + 82 * 2 + 1], 255) << "a bid not yet made is stored as 255";
    EXPECT_EQ(bytes[52 + 82 * 3 + 1], 4);
    EXPECT_EQ(U16At(bytes, 52 + 82 * 3 + 2), Card("AH"));
    EXPECT_EQ(U16At(bytes, 52 + 82 * 3 + 64), Card("AH"));
    EXPECT_EQ(U16At(bytes, 52 + 82 * 1 + 16), Card("KH"));

    PitchStateRecord back;
    ASSERT_TRUE(ReadPitchStateRecord(bytes, sizeof bytes, back));
    u8 again[PITCH_STATE_RECORD_SIZE];
    WritePitchStateRecord(back, again);
    // The second writing is compared as bytes, which covers every stored field without depending
    // on padding in the struct.
    EXPECT_EQ(std::memcmp(bytes, again, sizeof bytes), 0);
    EXPECT_EQ(back.seats[2].bid, PITCH_NO_BID);
}

TEST(PitchStateRecordLayout, DamagedRecordsAreRefused)
{
    // Each entry spoils the sample in one way. Some values lie just outside their range, such as
    // dealer 4 or bids of 1 and 6. Others clash with the sample's cards: 2C and 2D are already in
    // seat 0's hand, and a card in slot 3 leaves slot 2 empty before it.
    struct Case {
        const char* what;
        std::function<void(PitchStateRecord&)> damage;
    } cases[] = {
        {"trick number", [](PitchStateRecord& r) { r.trickNumber = 8; }},
        {"dealer", [](PitchStateRecord& r) { r.dealer = 4; }},
        {"leader", [](PitchStateRecord& r) { r.leader = -1; }},
        {"trump", [](PitchStateRecord& r) { r.trumpSuit = 5; }},
        {"flag", [](PitchStateRecord& r) { r.handScored = 2; }},
        {"current player", [](PitchStateRecord& r) { r.currentPlayer = 4; }},
        {"winner", [](PitchStateRecord& r) { r.jackWinner = -2; }},
        {"event", [](PitchStateRecord& r) { r.lastEvent = 7; }},
        {"bid of 1", [](PitchStateRecord& r) { r.seats[0].bid = 1; }},
        {"bid of 6", [](PitchStateRecord& r) { r.seats[0].bid = 6; }},
        {"card rank", [](PitchStateRecord& r) { r.seats[0].hand[2] = MakeCard(15, CLUBS); }},
        {"card suit", [](PitchStateRecord& r) { r.seats[0].hand[2] = MakeCard(5, 5); }},
        {"gap in a hand", [](PitchStateRecord& r) { r.seats[0].hand[3] = Card("9S"); }},
        {"card held twice", [](PitchStateRecord& r) { r.seats[1].taken[1] = Card("2C"); }},
        {"table card in a hand", [](PitchStateRecord& r) { r.seats[0].tableCard = Card("2D"); }},
        {"void flag", [](PitchStateRecord& r) { r.seats[3].shownVoid[1] = 9; }},
        {"negative counter", [](PitchStateRecord& r) { r.handNumber = -1; }},
    };
    u8 good[PITCH_STATE_RECORD_SIZE];
    WritePitchStateRecord(SampleRecord(), good);
    for (const Case& c : cases) {
        PitchStateRecord bad = SampleRecord();
        c.damage(bad);
        u8 bytes[PITCH_STATE_RECORD_SIZE];
        WritePitchStateRecord(bad, bytes);
        PitchStateRecord out = SampleRecord();
        // The mark of 99 differs from the sample's 3, so a reader that fills its target before it
        // has checked everything is caught.
        out.gamesStarted = 99;
        EXPECT_FALSE(ReadPitchStateRecord(bytes, sizeof bytes, out)) << c.what;
        EXPECT_EQ(out.gamesStarted, 99) << c.what << ": the target is left unchanged";
    }
    PitchStateRecord out;
    EXPECT_FALSE(ReadPitchStateRecord(good, sizeof good - 1, out)) << "short record";
    EXPECT_FALSE(ReadPitchStateRecord(nullptr, sizeof good, out));
    EXPECT_TRUE(ReadPitchStateRecord(good, sizeof good, out));
}

TEST(PitchSettingsBlock, LayoutDefaultsAndSoundness)
{
    u8 block[PITCH_SETTINGS_SIZE];
    // A filler other than 0 makes sure that the zeros below were written by InitPitchSettings.
    std::memset(block, 0xAA, sizeof block);
    InitPitchSettings(block);
    EXPECT_EQ(block[0], 0);
    EXPECT_EQ(block[1], 11);
    EXPECT_EQ(U32At(block, 4), 2u);
    EXPECT_EQ(block[8], 0);
    EXPECT_EQ(block[9], 0);
    for (std::size_t at : {12u, 16u, 20u, 24u})
        EXPECT_EQ(U32At(block, at), 0u);
    EXPECT_TRUE(IsPitchSettingsBlockSound(block));

    PitchGameSettings s = PitchGameSettings::Load(block);
    s.handOrder = 1;
    s.targetScore = 21;
    s.skillLevel = 3;
    s.dealerMustBid = 1;
    s.gamesPlayed = 0x0A0B0C0D;
    s.moonsMade = 7;
    s.Store(block);
    EXPECT_EQ(block[0], 1);
    EXPECT_EQ(block[1], 21);
    EXPECT_EQ(U32At(block, 4), 3u);
    EXPECT_EQ(block[8], 1);
    EXPECT_EQ(U32At(block, 12), 0x0A0B0C0Du);
    EXPECT_EQ(U32At(block, 24), 7u);
    EXPECT_TRUE(IsPitchSettingsBlockSound(block));

    // Each pair puts one bad byte into a sound block. Skill must be 1 to 3, so 0 and 4 fail; a
    // target of 12 is not among the choices. Byte 27 is the top byte of the last counter, where
    // 0x80 makes the number negative.
    struct { std::size_t at; u8 value; } bad[] = {{0, 2}, {1, 12}, {4, 0}, {4, 4}, {8, 2}, {9, 3}, {27, 0x80}};
    for (auto b : bad) {
        u8 copy[PITCH_SETTINGS_SIZE];
        std::memcpy(copy, block, sizeof copy);
        copy[b.at] = b.value;
        EXPECT_FALSE(IsPitchSettingsBlockSound(copy)) << b.at;
    }
}

TEST_F(PitchTest, StateReadsAndWritesTheLoggedInPlayersBlock)
{
    EXPECT_EQ(state.GetTargetScore(), 11);
    EXPECT_EQ(state.GetSkillLevel(), 2);
    state.SetTargetScore(7);
    state.SetSkillLevel(3);
    state.SetHandOrder(1);
    state.SetDealerMustBid(true);
    state.SetDealerCanMatch(true);
    // Reading the raw block shows that the setters change the player's stored settings and not
    // just a copy inside the state.
    EXPECT_EQ(table.Settings()[1], 7);
    EXPECT_EQ(U32At(table.Settings(), 4), 3u);
    EXPECT_EQ(state.GetHandOrder(), 1);
    EXPECT_TRUE(state.GetDealerMustBid());
    EXPECT_TRUE(state.GetDealerCanMatch());
    EXPECT_EQ(pitchAsserts, 0);
}
