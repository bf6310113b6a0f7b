// The saved record's file layout, its reader's checks, and the settings block.
#include "TarotTestSupport.h"

#include "base/LittleEndian.h"

#include <vector>

namespace {

// Checks the byte layout of the saved Tarot record and of the settings block, both stored with the
// low byte first. PlayedHand fills the record by playing one real trick, Written turns it into
// bytes, and the two readers here pick values out at fixed offsets. The tests then compare single
// fields, write and read the record back, and damage one field at a time to see it refused. The
// offsets are the saved format itself, so moving a field makes older saves unreadable.
u16 U16At(const std::vector<u8>& b, size_t at) { return static_cast<u16>(b[at] | (b[at + 1] << 8)); }
// The top byte is widened to unsigned before the shift, so that a negative number such as -62 is
// rebuilt without shifting into the sign bit.
i32 I32At(const std::vector<u8>& b, size_t at)
{
    return static_cast<i32>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<u32>(b[at + 3]) << 24));
}

std::vector<u8> Written(const TarotRecord& r)
{
    // The buffer starts out full of 0xEE, so a byte the writer leaves alone cannot pass for a
    // zero.
    std::vector<u8> bytes(TAROT_RECORD_SIZE, 0xEE);
    WriteTarotRecord(r, bytes.data());
    return bytes;
}

class TarotRecordTest : public TarotTable {
protected:
    // A hand in play with every kind of field set: the deal, bids, the taker, a trick recorded, a
    // won pile, a score line.
    void PlayedHand()
    {
        state.NewGame();
        R().trickNumber = 1;
        state.DistributeDeck();
        for (int seat = 0; seat < 4; ++seat)
            state.SortHand(seat);
        // With a garde sans the chien stays aside, so the hands keep 18 cards and play can start
        // at once.
        R().players[0].bid = TAROT_GARDE_SANS;
        R().players[1].bid = TAROT_PASS;
        state.SetTaker(0);
        R().phase = TAROT_PHASE_PLAY;
        // The seats play in turn from the leader, since each choice of card depends on what
        // already lies on the table.
        for (int seat = R().leader, i = 0; i < 4; ++i, seat = TarotState::GetNextSeat(seat)) {
            const CardCode card = decisions.ChooseCard(seat, 1);
            state.PlayCard(seat, card);
        }
        bool o, t, w;
        int p;
        state.CollectTrick(&o, &t, &w, &p);
        state.ClearCardsPlayed();
        R().trickNumber = 2;
        std::snprintf(R().scoreLines[3], TAROT_SCORE_LINE_SIZE, "line three");
        // A negative score shows that the sign survives the writing.
        R().handScores[2] = -62;
        R().players[3].score = 1234;
    }
};

TEST_F(TarotRecordTest, FieldsLieAtTheirFileOffsets)
{
    PlayedHand();
    const TarotRecord& r = R();
    const std::vector<u8> b = Written(r);
    EXPECT_EQ(I32At(b, 0), r.gamesStarted);
    EXPECT_EQ(I32At(b, 4), 1);
    EXPECT_EQ(I32At(b, 8), 2);
    EXPECT_EQ(I32At(b, 12), r.dealer);
    EXPECT_EQ(I32At(b, 20), 0);
    EXPECT_EQ(I32At(b, 48), TAROT_PHASE_PLAY);
    // 78 cards of two bytes run from 122 to 277. Two bytes of padding follow, so the tricks start
    // at 280, a multiple of four.
    for (int i = 0; i < TAROT_DECK_SIZE; ++i)
        ASSERT_EQ(U16At(b, 122 + 2 * i), r.deck[i]) << i;
    EXPECT_EQ(b[278], 0);
    EXPECT_EQ(b[279], 0);
    EXPECT_EQ(I32At(b, 280), r.tricks[0].leader);
    for (int seat = 0; seat < 4; ++seat) {
        // Eighteen tricks of 12 bytes, the leader and four cards, fill 280 to 495. Four player
        // records of 252 bytes then end where the score lines begin, at 1504.
        const size_t base = 496 + 252 * seat;
        EXPECT_EQ(I32At(b, base), r.players[seat].score);
        EXPECT_EQ(static_cast<i8>(b[base + 4]), r.players[seat].bid);
        EXPECT_EQ(U16At(b, base + 6), r.players[seat].hand[0]);
        EXPECT_EQ(U16At(b, base + 84), r.players[seat].cardPlayed);
        for (int i = 0; i < TAROT_DECK_SIZE; ++i)
            ASSERT_EQ(U16At(b, base + 86 + 2 * i), r.players[seat].won[i]) << seat << " " << i;
        EXPECT_EQ(I32At(b, base + 244), r.players[seat].poigneeLevel);
    }
    // The trick's winner holds its cards from byte 86 of its player record.
    const int winner = r.leader;
    EXPECT_NE(U16At(b, 496 + 252 * winner + 86), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[1504 + 3 * 128])), "line three");
    EXPECT_EQ(I32At(b, 3168 + 8), -62);
    // Padding is written as zeros.
    for (size_t at : {29u, 30u, 31u, 45u, 46u, 47u, 61u})
        EXPECT_EQ(b[at], 0) << at;
}

TEST_F(TarotRecordTest, WriteReadWriteGivesTheSameBytes)
{
    PlayedHand();
    const std::vector<u8> first = Written(R());
    TarotRecord back{};
    const char* error = nullptr;
    ASSERT_TRUE(ReadTarotRecord(first.data(), &back, &error)) << error;
    // The written bytes are compared rather than the structs, whose padding in memory may differ.
    EXPECT_EQ(Written(back), first);

    std::vector<u8> block(TAROT_SAVE_BLOCK_SIZE);
    // The block holds two records, the game as it stands and the start of the hand; the checks
    // below would notice if they were swapped.
    WriteTarotSaveBlock(R(), state.GetHandStart(), block.data());
    TarotRecord current{}, start{};
    ASSERT_TRUE(ReadTarotSaveBlock(block.data(), &current, &start, &error)) << error;
    EXPECT_EQ(Written(current), first);
    EXPECT_EQ(Written(start), Written(state.GetHandStart()));
}

TEST_F(TarotRecordTest, DamagedRecordsAreRefused)
{
    PlayedHand();
    const std::vector<u8> good = Written(R());
    struct Damage {
        size_t offset;
        std::vector<u8> bytes;
        const char* what;
    };
    const size_t player1 = 496 + 252;
    // Each entry overwrites one field of a valid record. Card codes have the rank in the low byte
    // and the suit in the high one: 0x0F, 0x01 reads as 0x010F, rank 15 of suit 1.
    const std::vector<Damage> cases = {
        {8, {20, 0, 0, 0}, "trick number"},
        {12, {4, 0, 0, 0}, "dealer"},
        {20, {9, 0, 0, 0}, "taker"},
        {25, {3}, "handScored"},
        {28, {2}, "computerPaused"},
        {32, {15, 0, 0, 0}, "talk event"},
        {48, {11, 0, 0, 0}, "phase"},
        {56, {4, 0, 0, 0}, "shown level"},
        {122, {0x01, 0x07}, "deck card outside the deck"},
        {player1 + 4, {5}, "bid"},
        {player1 + 6, {0x0F, 0x01}, "rank 15 of clubs"},
        {player1 + 244, {4, 0, 0, 0}, "poignee level"},
        {player1 + 248, {2}, "misere flag"},
        {1504, std::vector<u8>(TAROT_SCORE_LINE_SIZE, 'x'), "unterminated score line"},
    };
    for (const Damage& d : cases) {
        // Each case starts from the good bytes, so damage from the case before cannot cause the
        // refusal.
        std::vector<u8> bad = good;
        std::copy(d.bytes.begin(), d.bytes.end(), bad.begin() + static_cast<long>(d.offset));
        TarotRecord out{};
        const char* error = nullptr;
        EXPECT_FALSE(ReadTarotRecord(bad.data(), &out, &error)) << d.what;
        EXPECT_NE(error, nullptr) << d.what;
    }
    // A card held twice: seat 1's first card given to seat 2 as well.
    std::vector<u8> twice = good;
    // Both bytes of the code are copied. Each card is valid on its own, so only a check across the
    // hands can find the pair.
    twice[496 + 2 * 252 + 6] = good[player1 + 6];
    twice[496 + 2 * 252 + 7] = good[player1 + 7];
    TarotRecord out{};
    const char* error = nullptr;
    EXPECT_FALSE(ReadTarotRecord(twice.data(), &out, &error));
}

TEST_F(TarotRecordTest, FreshSettingsBlockHoldsTheDefaults)
{
    u8 block[TAROT_SETTINGS_SIZE];
    // A block filled with 0xAB shows that the defaults and the trailing zeros are really written.
    std::memset(block, 0xAB, sizeof block);
    InitTarotSettings(block);
    const u8 options[8] = {0, 0, 0, 0, 0, 1, 1, 0};
    EXPECT_EQ(std::memcmp(block, options, 8), 0);
    const std::vector<u8> b(block, block + TAROT_SETTINGS_SIZE);
    EXPECT_EQ(I32At(b, 8), 1);
    EXPECT_EQ(I32At(b, 12), 8);
    EXPECT_EQ(I32At(b, 16), 1000);
    EXPECT_EQ(I32At(b, 20), 3117054);
    EXPECT_EQ(I32At(b, 24), 2);
    for (int at = 28; at < TAROT_SETTINGS_SIZE; ++at)
        EXPECT_EQ(block[at], 0) << at;
}

TEST_F(TarotRecordTest, AccessorsReadAndWriteTheLoggedInPlayersBlock)
{
    TarotSettings::SetAllowClaim(true);
    TarotSettings::SetTargetScore(500);
    TarotSettings::SetPoigneesDeclared(7);
    // Reading the raw block after using the setters shows that each value lands at its offset,
    // which a getter alone would not prove.
    const std::vector<u8> b(context.Settings(), context.Settings() + TAROT_SETTINGS_SIZE);
    EXPECT_EQ(b[1], 1);
    EXPECT_EQ(I32At(b, 16), 500);
    EXPECT_EQ(I32At(b, 44), 7);
    EXPECT_TRUE(TarotSettings::GetAllowClaim());
    EXPECT_EQ(TarotSettings::GetTargetScore(), 500);
    EXPECT_EQ(TarotSettings::GetTarotCardBackView(), 3117060);
}

} // namespace
