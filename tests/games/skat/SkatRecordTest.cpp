// The saved block's layout, its round trip and the check a restored block must pass.
#include "SkatTestSupport.h"

#include "base/LittleEndian.h"
#include "card/LogicalDeck.h"

#include <cstring>

namespace {

// Hands WriteSaveBlock a buffer of the full SKAT_SAVE_BLOCK_SIZE, since the call gets only a
// pointer and cannot learn the length. The vector starts zeroed, so a byte the writer skipped
// would read as 0 here.
std::vector<u8> Block(const SkatState& state)
{
    std::vector<u8> block(SKAT_SAVE_BLOCK_SIZE);
    state.WriteSaveBlock(block.data());
    return block;
}

// Copies n bytes from offset on. Nothing checks the range, so offset + n must stay within the
// block.
std::vector<u8> Bytes(const std::vector<u8>& block, size_t offset, size_t n)
{
    return std::vector<u8>(block.begin() + static_cast<long>(offset), block.begin() + static_cast<long>(offset + n));
}

// The deck as the logical deck builds it: clubs 7..A, diamonds, hearts, spades.
void UnshuffledDeck(SkatStateRecord& r)
{
    LogicalDeck deck;
    deck.Create(DECK_SKAT);
    // Filled from the last slot down, so the first card dealt goes to slot 31 and the last to slot
    // 0. The test below relies on the 7 of clubs ending up in slot 0.
    for (int k = SKAT_DECK_SIZE - 1; k >= 0; --k)
        r.deck[k] = deck.DealCard();
}

class SkatRecordTest : public SkatTest {};

TEST_F(SkatRecordTest, DealtPositionHasItsGoldenBytes)
{
    state.ResetGames();
    R().dealer = 0;  // forehand is player 1, middlehand player 2
    UnshuffledDeck(R());
    // Every golden byte below follows from this order, so a deck built the other way round stops
    // the test here.
    ASSERT_EQ(R().deck[0], MakeCard(SEVEN, CLUBS));
    state.DealAll();
    // Gives the void table one entry that is not blank. The trick number 4 comes back below as the
    // little-endian bytes 4, 0, 0, 0 at offset 132.
    state.SetVoid(1, TRUMPS, 4);
    const std::vector<u8> block = Block(state);

    std::vector<u8> deck;
    // Each card takes two bytes, rank then suit. For k = 9 the rank is 7 + 1 = 8 and the suit 1 +
    // 1 = 2, the 8 of diamonds, which is also the first skat card checked below.
    for (int k = 0; k < SKAT_DECK_SIZE; ++k) {
        deck.push_back(static_cast<u8>(SEVEN + k % 8));
        deck.push_back(static_cast<u8>(CLUBS + k / 8));
    }
    // 32 cards of two bytes each make the 64 bytes.
    EXPECT_EQ(Bytes(block, 196, 64), deck);
    // Middlehand's cards 3-5, 15-18, 26-28 of the deck, then two empty slots.
    EXPECT_EQ(Bytes(block, 468, 24), (std::vector<u8>{0x0A, 1, 0x0B, 1, 0x0C, 1, 0x0E, 2, 7, 3, 8, 3, 9, 3, 9, 4, 0x0A, 4,
                                                       0x0B, 4, 0, 0, 0, 0}));
    EXPECT_EQ(Bytes(block, 260, 8), (std::vector<u8>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Bytes(block, 128, 8), (std::vector<u8>{1, 0, 0, 0, 4, 0, 0, 0}));
    EXPECT_EQ(Bytes(block, 176, 4), (std::vector<u8>{SKAT_GS_AUCTION_FM, 0, 0, 0}));
    // The skat: deck cards 9 and 10, diamonds 8 and 9.
    EXPECT_EQ(Bytes(block, 184, 4), (std::vector<u8>{8, 2, 9, 2}));
    // The start-of-hand copy is the dealt position too.
    EXPECT_EQ(Bytes(block, SKAT_STATE_RECORD_SIZE + 468, 20), Bytes(block, 468, 20));
}

TEST_F(SkatRecordTest, NewPlayersBlockHasItsGoldenBytes)
{
    // Filling with 0xAA rather than 0 shows which bytes a call writes, because a byte it left
    // alone keeps the pattern.
    std::vector<u8> block(SKAT_SETTINGS_SIZE, 0xAA);
    InitSkatSettings(block.data());
    // Five little-endian 32-bit values fill bytes 0 to 19, and eleven one-byte flags fill 20 to
    // 30. The number of hands, 6, is the fourth value and so starts at byte 12.
    const std::vector<u8> options = {2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0,
                                     1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0};
    EXPECT_EQ(Bytes(block, 0, 31), options);
    EXPECT_EQ(block[31], 0xAA) << "the spare byte is never written";
    // Checked before the reset below, so that the zeros found after it can only come from
    // ResetSkatStatistics.
    EXPECT_EQ(Bytes(block, 32, 76), std::vector<u8>(76, 0xAA)) << "the statistics are left alone";
    ResetSkatStatistics(block.data());
    EXPECT_EQ(Bytes(block, 32, 76), std::vector<u8>(76, 0));
    EXPECT_EQ(block[31], 0xAA);
    EXPECT_EQ(GetSkatSetting(block.data(), SKAT_NUM_HANDS), 6);
    EXPECT_EQ(GetSkatSetting(block.data(), SKAT_RAMSCH_VERSION), SKATR_NONE);
    EXPECT_EQ(GetSkatSettingOffset(SKAT_SHOW_PLAYING_HINTS), 30u);
    // The statistics run from byte 32 to 107, so an offset of 104 places this one in their last
    // four bytes.
    EXPECT_EQ(GetSkatSettingOffset(SKAT_STAT_DURCHMARSCH), 104u);
}

TEST_F(SkatRecordTest, SavedBlockRoundTripsByteForByte)
{
    DealAndDeclare(SKATCT_GRAND);
    // Sixteen cards are five full tricks and one card of the sixth, so the block holds finished
    // trick records as well as a trick under way.
    for (int i = 0; i < 16; ++i)
        PlayFirstLegal();
    // This and the event below put chosen values into fields that would otherwise hold only what
    // play left there.
    state.SetVoid(2, HEARTS, 3);
    state.SetLastEvent(5, 2, true, false);
    const std::vector<u8> block = Block(state);
    ASSERT_TRUE(IsSkatSaveBlockSound(block.data(), block.size()));

    SkatState restored;
    ASSERT_TRUE(restored.RestoreSaveBlock(block.data(), block.size()));
    // Writing the restored state again compares each byte the writer produces, including fields no
    // getter below reads.
    EXPECT_EQ(Block(restored), block);
    EXPECT_EQ(restored.GetCurrentPlayer(), state.GetCurrentPlayer());
    EXPECT_EQ(restored.GetTrickRecord(5).trickNumber, 5);
    // Padding is written as zeros.
    EXPECT_EQ(Bytes(block, 1, 3), std::vector<u8>(3, 0));
    EXPECT_EQ(Bytes(block, 300 + 78, 2), std::vector<u8>(2, 0));
}

// A position of every stage, as the flow reaches them.
TEST_F(SkatRecordTest, SoundBlocksOfEveryStageAreAccepted)
{
    // The blocks are gathered first and checked together at the end. Each is a copy, so later
    // changes to the state do not reach it.
    std::vector<std::pair<std::string, std::vector<u8>>> positions;
    state.ResetGames();
    positions.push_back({"deal", Block(state)});
    // Stops with 17 of the 32 cards dealt, so that the check must accept hands of unequal and
    // unfinished size.
    for (int k = 0; k < 17; ++k)
        state.DealCard(k);
    positions.push_back({"mid-deal", Block(state)});
    for (int k = 17; k < SKAT_DECK_SIZE; ++k)
        state.DealCard(k);
    state.EndDeal();
    positions.push_back({"auction", Block(state)});
    state.SetBid(18);
    state.SetGameStage(SKAT_GS_AUCTION_MR);
    positions.push_back({"second round", Block(state)});
    // The bid of 18 from the round before is taken back first, since the next position is one
    // where nobody has bid.
    state.SetBid(0);
    state.SetGameStage(SKAT_GS_NO_BIDS_YET);
    positions.push_back({"no bids", Block(state)});
    Set(SKAT_RAMSCH_VERSION, SKATR_SCHIEBERAMSCH);
    state.SetContract(SKATCT_RAMSCH);
    state.SetRamschStage(RAMSCH_GS_GRAND_BID);
    positions.push_back({"grand bid", Block(state)});
    state.SetCurrentPlayer(0);
    state.SetRamschStage(RAMSCH_GS_EXCHANGE_SKAT);
    // Setting the Ramsch stage moves the game stage along with it, and PickUpSkat below starts
    // from there.
    EXPECT_EQ(state.GetGameStage(), SKAT_GS_PICKUP_SKAT);
    positions.push_back({"pick-up", Block(state)});
    state.PickUpSkat(0);
    positions.push_back({"exchange", Block(state)});
    // Set back so that the ordinary hands below are not dealt under the Schieberamsch rule.
    Set(SKAT_RAMSCH_VERSION, SKATR_NONE);

    DealAndDeclare(SKATCT_CLUBS);
    positions.push_back({"playing", Block(state)});
    // Five tricks and two cards, which leaves the sixth trick open.
    for (int i = 0; i < 17; ++i)
        PlayFirstLegal();
    positions.push_back({"mid-trick", Block(state)});
    for (int i = 17; i < 30; ++i)
        PlayFirstLegal();
    state.SetGameStage(SKAT_GS_SCORING);
    positions.push_back({"scoring", Block(state)});
    state.SetGameStage(SKAT_GS_GAME_OVER);
    positions.push_back({"game over", Block(state)});

    DealAndDeclare(SKATCT_NULL);
    // Fifteen cards end exactly on a trick, so the hand is finished early with five tricks played
    // and five cards left to each player.
    for (int i = 0; i < 15; ++i)
        PlayFirstLegal();
    state.SetRequestedFinishHandEarly(true);
    state.FinishHandEarly();
    state.SetGameStage(SKAT_GS_SCORING);
    positions.push_back({"finished early", Block(state)});

    for (const auto& [name, block] : positions)
        EXPECT_TRUE(IsSkatSaveBlockSound(block.data(), block.size())) << name;
    EXPECT_EQ(skatAssertsSeen, 0);
}

TEST_F(SkatRecordTest, DamagedBlocksAreRefused)
{
    DealAndDeclare(SKATCT_SPADES);
    for (int i = 0; i < 7; ++i)
        PlayFirstLegal();
    const std::vector<u8> good = Block(state);
    ASSERT_TRUE(IsSkatSaveBlockSound(good.data(), good.size()));
    const size_t hand0 = SKAT_OFFSET_PLAYERS;
    struct Damage {
        const char* what;
        size_t offset;
        std::vector<u8> bytes;
    };
    // Each case overwrites a few bytes of a good block. "A card twice" copies the second card of
    // the first hand over the first, and 19 is no bid in Skat, where 18 is followed by 20. The
    // last two cases damage later records in the block, so checking the current record alone would
    // not pass.
    const Damage cases[] = {
        {"a card twice", hand0, Bytes(good, hand0 + 2, 2)},
        {"a bad code", hand0, {6, 1}},
        {"stage 11", SKAT_OFFSET_GAME_STAGE, {11, 0, 0, 0}},
        {"trick 12", 12, {12}},
        {"bid 19", SKAT_OFFSET_BID, {19, 0, 0, 0}},
        {"multiplier 3", SKAT_OFFSET_MULTIPLIER, {3, 0, 0, 0}},
        {"a broken deck", SKAT_OFFSET_DECK, Bytes(good, SKAT_OFFSET_DECK + 2, 2)},
        {"a void trick 11", SKAT_OFFSET_VOIDS + 4, {11, 0, 0, 0}},
        {"announcement 2", 40, {2}},
        {"a dealer of 3", 20, {3}},
        {"a damaged start record", SKAT_STATE_RECORD_SIZE + SKAT_OFFSET_GAME_STAGE, {11, 0, 0, 0}},
        {"a damaged snapshot", 3 * SKAT_STATE_RECORD_SIZE + SKAT_OFFSET_BID, {19, 0, 0, 0}},
    };
    for (const Damage& d : cases) {
        // Starts from the good block each time, so a refusal is due to this one change.
        std::vector<u8> block = good;
        std::copy(d.bytes.begin(), d.bytes.end(), block.begin() + static_cast<long>(d.offset));
        EXPECT_FALSE(IsSkatSaveBlockSound(block.data(), block.size())) << d.what;
        SkatState restored;
        EXPECT_FALSE(restored.RestoreSaveBlock(block.data(), block.size())) << d.what;
    }
    // One byte short of the full 6624.
    EXPECT_FALSE(IsSkatSaveBlockSound(good.data(), good.size() - 1)) << "6623 bytes";
    EXPECT_FALSE(IsSkatSaveBlockSound(nullptr, good.size()));
}

}  // namespace

namespace {

// An index out of range is reported and ignored: a setter stores nothing, a getter answers 0 or
// -1, and nothing outside the record is reached.
TEST_F(SkatRecordTest, IndicesOutOfRangeAreReportedAndIgnored)
{
    DealAndDeclare(SKATCT_CLUBS);
    // Taken before the calls below, so that a single comparison shows none of the nine setters
    // stored anything.
    const std::vector<u8> before = Block(state);
    state.SetHandCard(3, 0, Card("AC"));
    state.SetHandCard(0, 12, Card("AC"));
    state.SetScore(-1, 50);
    state.SetVoid(0, 6, 1);
    state.SetTrickWinner(1, 11);
    state.SetTrickCard(0, Card("AC"), 11);
    state.SetPassed(3, true);
    state.SetContract(8);
    state.SetGameStage(11);
    EXPECT_EQ(Block(state), before);
    // One report for each setter above. The six getters that follow bring the count to 15, and the
    // two valid seat lookups add none.
    EXPECT_EQ(skatAssertsSeen, 9);
    EXPECT_EQ(state.GetHandCard(0, -1), EMPTY_CARD);
    EXPECT_EQ(state.GetScore(3), 0);
    EXPECT_EQ(state.GetTrickCard(2, 12), EMPTY_CARD);
    EXPECT_EQ(state.GetTrickWinner(11), -1);
    EXPECT_EQ(state.GetPlayerHandSize(7), 0);
    EXPECT_FALSE(state.IsVoid(1, 0));
    // Player 2 sits at seat 3 and seat 2 stays empty, so the two numberings differ for that
    // player.
    EXPECT_EQ(state.PlayerToSeat(2), 3);
    EXPECT_EQ(state.SeatToPlayer(3), 2);
    EXPECT_EQ(skatAssertsSeen, 15);
    EXPECT_EQ(state.SeatToPlayer(2), 2) << "the empty seat asks for a report";
    EXPECT_EQ(skatAssertsSeen, 16);
}

}  // namespace
