/*
 * Checks the saved-game block in three ways: the place of its bytes, a save, restore and save
 * again in each phase, and the refusal of damaged blocks. The block stores the deck as packed
 * cards and refers to the pile and the hands by deck index. A restore therefore has to check that
 * these indices agree with each other and with the phase before it changes the table.
 */
#include "GinTableSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

using Block = std::array<u8, GIN_SAVE_SIZE>;

class GinSaveTest : public GinTableTest {
protected:
    Block Save(const GinTable& from) const
    {
        // Zeroed first, so bytes that SaveGame does not write compare equal between two saves.
        Block block{};
        from.SaveGame(block.data());
        return block;
    }

    // Variant 2 with a seven up: a knock limit of 7 that a restore must derive again.
    void DealSeven()
    {
        SetVariant(2);
        DealGinHands(table, 1, "AS 2S 3S 4C 5C 6C 8S 9S 10S AH", "AD 2D 3D 4H 5H 6H 8D 9D 10D 2H", "7C");
    }
};

TEST_F(GinSaveTest, BlockLayout)
{
    DealSeven();
    table.Player(1).gameScore = -2;
    table.Player(0).matchTotal = 300;
    const Block b = Save(table);
    for (i32 i = 0; i < 70; ++i)
        ASSERT_EQ(b[i], 0) << i;
    EXPECT_EQ(b[70], GIN_PHASE_FIRST_MOVE);
    EXPECT_EQ(b[71], 1);  // seat 0, the non-dealer, chooses first
    EXPECT_EQ(b[72], 0);
    EXPECT_EQ(b[73], 1);
    // Twenty cards come off indices 51 to 32 and the up card is 31, so the stock now ends at 30.
    EXPECT_EQ(b[74], 30);
    EXPECT_EQ(b[75 + 51], 0x01);  // the first card dealt: the ace of spades to seat 0
    EXPECT_EQ(b[75 + 31], 0x17);  // the up card
    // The pile is a list of deck indices closed by 0xFF. The up card's index is repeated at 179,
    // and its rank and suit follow at 180 and 181.
    EXPECT_EQ(b[127], 31);
    EXPECT_EQ(b[128], 0xFF);
    EXPECT_EQ(b[179], 31);
    EXPECT_EQ(b[180], 7);
    EXPECT_EQ(b[181], 1);
    EXPECT_EQ(b[182], 0);
    EXPECT_EQ(b[184], 2);
    EXPECT_EQ(b[188], 2);
    EXPECT_EQ(b[189], GIN_MATCH_POINTS);
    EXPECT_EQ(b[190], 5);
    EXPECT_EQ(b[192] | b[193] << 8, 500);
    EXPECT_EQ(b[194], 0);
    // The score is a signed 16-bit value, low byte first: 0x2C + 0x01 * 256 = 300 here, and 0xFE
    // 0xFF is -2 in the other seat. The eleven card slots start at offset 14 and follow the sorted
    // hand, not the deal. Seat 0's ace of hearts was dealt tenth, from index 51 - 2 * 9 = 33, but
    // sorts second.
    const u8 seat0[26] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x2C, 0x01, 0, 0, 51, 33, 49, 47, 45, 43, 41, 39, 37, 35, 0xFF, 0};
    const u8 seat1[26] = {1, 0, 0xFE, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 48, 32, 46, 44, 42, 40, 38, 36, 34, 0xFF, 0};
    EXPECT_TRUE(std::equal(std::begin(seat0), std::end(seat0), b.begin() + 196));
    EXPECT_TRUE(std::equal(std::begin(seat1), std::end(seat1), b.begin() + 222));
}

TEST_F(GinSaveTest, SaveRestoreSaveIsByteIdenticalInEveryPhase)
{
    // Each step starts from a fresh deal and moves the table on to the named phase. The last one
    // stays in phase 4 but has a different seat to discard, so the expected phase is capped at 4.
    const std::pair<const char*, std::function<void(GinTable&)>> steps[] = {
        {"phase 1", [](GinTable&) {}},
        {"phase 2", [](GinTable& t) { t.Draw(0); }},
        {"phase 3", [](GinTable& t) { t.Pass(); t.Pass(); }},
        {"phase 4", [](GinTable& t) { t.Pass(); t.Pass(); t.Draw(1); }},
        {"phase 4, the dealer to discard", [](GinTable& t) { t.Pass(); t.Pass(); t.Draw(1); t.Discard(t.CurrentPlayer().hand.At(0), true); t.NextPlayer(); t.SetPhase(GIN_PHASE_DRAW); t.Draw(0); }},
    };
    i32 phase = 1;
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        DealSeven();
        step(table);
        EXPECT_EQ(table.Phase(), std::min(phase++, 4));
        const Block first = Save(table);
        GinTable restored;
        ASSERT_TRUE(restored.RestoreGame(first.data()));
        EXPECT_EQ(Save(restored), first);
        // After the seven has been drawn into a hand, it is no longer on the pile, yet the limit
        // must still come out as 7.
        EXPECT_EQ(restored.KnockLimit(), 7);
        EXPECT_EQ(restored.StockCount(), table.StockCount());
        EXPECT_EQ(GinListText(restored.Player(0).hand.Cards()), GinListText(table.Player(0).hand.Cards()));
        EXPECT_EQ(restored.UpCard() == nullptr, table.UpCard() == nullptr);
    }
}

TEST_F(GinSaveTest, DamagedBlocksAreRefusedAndChangeNothing)
{
    DealSeven();
    const Block good = Save(table);
    // Some entries change two bytes so that the intended rule is the one broken. Pile index 3 is
    // also written at 179, or the mismatch with the up card would be enough to refuse the block.
    // The eleven-card hand takes index 30 and lowers the stock to 29, so no card is lost or
    // doubled and only the count is wrong for phase 1.
    const std::pair<const char*, std::function<void(Block&)>> damages[] = {
        {"phase 0", [](Block& b) { b[70] = 0; }},
        {"phase 5", [](Block& b) { b[70] = 5; }},
        {"human to move 2", [](Block& b) { b[71] = 2; }},
        {"current seat 2", [](Block& b) { b[72] = 2; }},
        {"dealer 0xFF", [](Block& b) { b[73] = 0xFF; }},
        {"no deck", [](Block& b) { b[74] = 0xFF; }},
        {"a card twice", [](Block& b) { b[75] = b[76]; }},
        {"rank 0", [](Block& b) { b[75] = 0x00; }},
        {"rank 14", [](Block& b) { b[75] = 0x0E; }},
        {"suit 4", [](Block& b) { b[75] = 0x41; }},
        {"pile index 52", [](Block& b) { b[127] = 52; b[179] = 52; }},
        {"pile card after its end", [](Block& b) { b[129] = 5; }},
        {"pile card from the stock", [](Block& b) { b[127] = 3; b[179] = 3; }},
        {"pile card also in a hand", [](Block& b) { b[128] = 51; }},
        {"up card not the pile's top", [](Block& b) { b[179] = 30; }},
        {"up rank 0", [](Block& b) { b[180] = 0; }},
        {"up suit 4", [](Block& b) { b[181] = 4; }},
        {"super gin 2", [](Block& b) { b[182] = 2; }},
        {"skill 4", [](Block& b) { b[184] = 4; }},
        {"variant 3", [](Block& b) { b[188] = 3; }},
        {"match kind 0", [](Block& b) { b[189] = 0; }},
        {"4 games", [](Block& b) { b[190] = 4; }},
        {"target 400", [](Block& b) { b[192] = 0x90; }},
        {"manual 2", [](Block& b) { b[194] = 2; }},
        {"first move flag 2", [](Block& b) { b[196 + 6] = 2; }},
        {"a hand card lost", [](Block& b) { b[196 + 14 + 9] = 0xFF; }},
        {"a hand with eleven in phase 1", [](Block& b) { b[196 + 24] = 30; b[74] = 29; }},
        {"a hand card after its end", [](Block& b) { b[222 + 14 + 9] = 0xFF; b[222 + 14 + 10] = 32; }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        Block bad = good;
        damage(bad);
        // A different deal and dealer from the saved one, so even a partly applied restore would
        // show in the comparison below.
        DealGinHands(table, 0, "AS 2S 3S 4C 5C 6C 8S 9S 10S AH", "AD 2D 3D 4H 5H 6H 8D 9D 10D 2H", "KD");
        const Block before = Save(table);
        // Copied because context.Settings() points at the live block, which a restore could
        // overwrite.
        const std::vector<u8> settings(context.Settings(), context.Settings() + GIN_SETTINGS_SIZE);
        EXPECT_FALSE(table.RestoreGame(bad.data()));
        EXPECT_EQ(Save(table), before);
        EXPECT_EQ(std::vector<u8>(context.Settings(), context.Settings() + GIN_SETTINGS_SIZE), settings);
        EXPECT_EQ(context.saves, 0);
    }
    // The undamaged block must still be accepted; otherwise a restore that refuses everything
    // would pass the loop.
    EXPECT_TRUE(table.RestoreGame(good.data()));
}

}  // namespace
