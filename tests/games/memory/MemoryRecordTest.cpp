// The saved block as a file format: a mid-grid game written and read back whole, and every
// block that is no possible grid refused untouched.
#include "MemoryTestSupport.h"

#include <functional>
#include <vector>

namespace {

void Put32(std::vector<u8>& b, size_t at, i32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<u8>(static_cast<u32>(v) >> (8 * i));
}

TEST_F(MemoryRulesTest, AGameMidGridIsWrittenAtItsOffsetsAndRestoredWhole)
{
    MemorySaveBlock grid = WildGrid(2);
    grid.target = 2;
    Start(grid, 2);
    Turn(0, 1);   // player 0: the wild card, a picture and its partner in cell 8
    Turn(2, 3);   // a miss: player 1 to turn
    MemorySaveBlock block;
    core.Save(block, 1234);
    std::vector<u8> bytes(MEMORY_SAVE_SIZE + 4, 0xEE);
    ASSERT_TRUE(WriteMemorySaveBlock(block, bytes.data(), bytes.size()));
    // Deck card k is cell 15 - k: cell 0's wild card is deck card 15, cell 8 deck card 7.
    EXPECT_EQ(bytes[15 * 4], 1);
    EXPECT_EQ(bytes[144 + 15 * 4], 1);
    EXPECT_EQ(bytes[144 + 7 * 4], 1);
    EXPECT_EQ(bytes[144 + 0 * 4], 0);
    EXPECT_EQ(bytes[16 * 4], 0xFF);
    EXPECT_EQ(bytes[288], 1);   // misses
    EXPECT_EQ(bytes[292], 1);   // matches of player 1
    EXPECT_EQ(bytes[312], 1234 & 0xFF);
    EXPECT_EQ(bytes[313], 1234 >> 8);
    EXPECT_EQ(bytes[324], 2);
    EXPECT_EQ(bytes[332], 1);   // player 2 to turn
    EXPECT_EQ(bytes[341], 2);
    EXPECT_EQ(bytes[344], 1);
    EXPECT_EQ(bytes[MEMORY_SAVE_SIZE], 0xEE);

    MemorySaveBlock read;
    const char* error = nullptr;
    ASSERT_TRUE(ReadMemorySaveBlock(bytes.data(), MEMORY_SAVE_SIZE, &read, &error)) << error;
    MemoryCore restored;
    restored.Restore(read, 2);
    for (int cell = 0; cell < 16; ++cell) {
        EXPECT_EQ(restored.Rank(cell), core.Rank(cell)) << cell;
        EXPECT_EQ(restored.IsOnTable(cell), core.IsOnTable(cell)) << cell;
    }
    EXPECT_EQ(restored.CurrentPlayer(), 1);
    EXPECT_EQ(restored.Options().target, 2);
    EXPECT_EQ(restored.Matches(0), 1);
    EXPECT_EQ(restored.Misses(), 1);
    EXPECT_EQ(restored.WildPicture(), MEMORY_WILD_PICTURES[0]);
    MemorySaveBlock again;
    restored.Save(again, read.timerTicks);
    std::vector<u8> second(MEMORY_SAVE_SIZE);
    ASSERT_TRUE(WriteMemorySaveBlock(again, second.data(), second.size()));
    EXPECT_TRUE(std::equal(second.begin(), second.end(), bytes.begin()));
}

TEST_F(MemoryRulesTest, EveryBlockThatIsNoPossibleGridIsRefusedUntouched)
{
    Start(WildGrid(2), 2);
    Turn(0, 1);
    MemorySaveBlock block;
    core.Save(block, 50);
    std::vector<u8> good(MEMORY_SAVE_SIZE);
    ASSERT_TRUE(WriteMemorySaveBlock(block, good.data(), good.size()));
    const std::function<void(std::vector<u8>&)> damage[] = {
        [](std::vector<u8>& b) { Put32(b, 336, 3); },                 // grid size
        [](std::vector<u8>& b) { Put32(b, 336, 2); },                 // a 6 x 6 grid of 16 cards
        [](std::vector<u8>& b) { Put32(b, 344, 4); },                 // picture set
        [](std::vector<u8>& b) { b[341] = 3; },                       // target
        [](std::vector<u8>& b) { b[340] = 2; },                       // peek
        [](std::vector<u8>& b) { Put32(b, 0, 20); },                  // a rank past the pictures
        [](std::vector<u8>& b) { Put32(b, 4, 3); },                   // a picture three times
        [](std::vector<u8>& b) { Put32(b, 16 * 4, 2); },              // a card past the grid
        [](std::vector<u8>& b) { Put32(b, 144 + 16 * 4, 0); },        // a flag past the grid
        [](std::vector<u8>& b) { Put32(b, 144 + 3 * 4, 2); },         // a flag out of range
        [](std::vector<u8>& b) { Put32(b, 144 + 7 * 4, 0); },         // a picture without its partner
        [](std::vector<u8>& b) {                                      // every card gone
            for (int k = 0; k < 16; ++k)
                Put32(b, 144 + 4 * k, 1);
        },
        [](std::vector<u8>& b) { Put32(b, 304, 17); },                // wild picture
        [](std::vector<u8>& b) { Put32(b, 316, 3); },                 // streak
        [](std::vector<u8>& b) { Put32(b, 288, -1); },                // misses
        [](std::vector<u8>& b) { Put32(b, 296, -2); },                // matches
        [](std::vector<u8>& b) { Put32(b, 292, 20); },                // the target reached
        [](std::vector<u8>& b) { Put32(b, 312, -5); },                // timer
        [](std::vector<u8>& b) { Put32(b, 328, 0); },                 // grid number
        [](std::vector<u8>& b) { Put32(b, 332, 2); },                 // current player
        [](std::vector<u8>& b) { Put32(b, 324, 3); },                 // players
        [](std::vector<u8>& b) { Put32(b, 300, 2); },                 // wild chosen
        [](std::vector<u8>& b) { Put32(b, 308, 1); },                 // not started, with a match
    };
    for (size_t i = 0; i < std::size(damage); ++i) {
        SCOPED_TRACE(i);
        std::vector<u8> bytes = good;
        damage[i](bytes);
        MemorySaveBlock read{};
        read.misses = 77;
        const char* error = nullptr;
        EXPECT_FALSE(ReadMemorySaveBlock(bytes.data(), bytes.size(), &read, &error));
        EXPECT_NE(error, nullptr);
        EXPECT_EQ(read.misses, 77);
    }
    MemorySaveBlock read{};
    EXPECT_FALSE(ReadMemorySaveBlock(good.data(), MEMORY_SAVE_SIZE - 1, &read, nullptr));
    EXPECT_TRUE(ReadMemorySaveBlock(good.data(), good.size(), &read, nullptr));
}

}  // namespace
