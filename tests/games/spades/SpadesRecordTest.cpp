// The game record, the saved-game block and the settings block as file formats.
#include "SpadesTestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <iterator>

namespace {

// Reads the whole file in binary mode. Without the environment variable the path is relative to
// the working directory. A file that cannot be opened gives an empty vector and no error here; the
// size check in GoldenRecord reports it.
std::vector<u8> ReadGolden()
{
    const char* dir = std::getenv("ZELBO_TEST_DATA");
    std::string path = std::string(dir ? dir : "tests/data") + "/spades/record.bin";
    std::ifstream in(path, std::ios::binary);
    return std::vector<u8>(std::istreambuf_iterator<char>(in), {});
}

// Assembles the value from single bytes, lowest first, so the result does not depend on the host's
// byte order. The top byte is widened to u32 before the shift, since 0x80 or more shifted by 24
// would not fit a signed int. Bytes D4 FE FF FF give -300.
i32 ReadI32(const std::vector<u8>& b, int at)
{
    return static_cast<i32>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<u32>(b[at + 3]) << 24));
}

u16 ReadU16(const std::vector<u8>& b, int at) { return static_cast<u16>(b[at] | (b[at + 1] << 8)); }

// Uses EXPECT, as gtest's ASSERT macros need a function returning void. After a refused read the
// caller therefore still runs, with a zeroed record.
SpadesRecord GoldenRecord()
{
    std::vector<u8> bytes = ReadGolden();
    SpadesRecord r{};
    const char* error = nullptr;
    EXPECT_EQ(bytes.size(), size_t(SPADES_RECORD_SIZE));
    EXPECT_TRUE(ReadSpadesRecord(bytes.data(), &r, &error)) << (error ? error : "");
    return r;
}

} // namespace

TEST(SpadesRecordLayout, SizesAndOffsets)
{
    // The numbers are written out because they are the file format: changing one makes existing
    // saves unreadable. They also fit together: 13 tricks of 12 bytes take the tricks from 1620 to
    // 1776, four players of 30 bytes end at 1896, and a save block is two records, 3792.
    EXPECT_EQ(SPADES_RECORD_SIZE, 1896);
    EXPECT_EQ(SPADES_SAVE_BLOCK_SIZE, 3792);
    EXPECT_EQ(SPADES_SETTINGS_SIZE, 44);
    EXPECT_EQ(SPADES_TRICK_RECORD_SIZE, 12);
    EXPECT_EQ(SPADES_PLAYER_RECORD_SIZE, 30);
    EXPECT_EQ(SPADES_OFFSET_TRICKS, 1620);
    EXPECT_EQ(SPADES_OFFSET_PLAYERS, 1776);
    EXPECT_EQ(SPADES_OFFSET_SCORE_VALUES, 1572);
}

TEST(SpadesRecordLayout, GoldenFileReadsFieldByField)
{
    SpadesRecord r = GoldenRecord();
    // The position is the middle of trick 7. Six tricks are complete, so tricks[5] is the last one
    // filled and tricks[6] still has leader -1. West led and has played, so seat 2 acts next; West
    // holds six cards (hand[6] is empty) while East still holds seven.
    EXPECT_EQ(r.gamesStarted, 3u);
    EXPECT_EQ(r.handNumber, 5u);
    EXPECT_EQ(r.trickNumber, 7);
    EXPECT_EQ(r.dealer, 2);
    EXPECT_EQ(r.leader, 1);
    EXPECT_EQ(r.teamBags[0], 4);
    EXPECT_EQ(r.teamBags[1], 7);
    EXPECT_EQ(r.teamScore[0], 123);
    EXPECT_EQ(r.teamScore[1], -45);
    EXPECT_EQ(r.claimOffered, 1);
    EXPECT_EQ(r.trickTalkStep, 1);
    EXPECT_EQ(r.playPause, 1);
    EXPECT_EQ(r.seatToAct, 2);
    EXPECT_STREQ(r.scoreLines[1][4], "team 1 line 4");
    EXPECT_EQ(r.scoreValues[1][5], 105);
    EXPECT_EQ(r.scoreValues[0][3], SPADES_NO_VALUE);
    EXPECT_EQ(r.tricks[5].leader, 2);
    EXPECT_EQ(r.tricks[5].cards[3], MakeCard(7, SPADES));
    EXPECT_EQ(r.tricks[6].leader, -1);
    EXPECT_EQ(r.players[2].bid, 0);
    EXPECT_EQ(r.players[2].blind, 1);
    EXPECT_EQ(r.players[1].cardPlayed, MakeCard(8, DIAMONDS));
    EXPECT_EQ(r.players[3].hand[6], MakeCard(ACEHIGH, SPADES));
    EXPECT_EQ(r.players[1].hand[6], EMPTY_CARD);
}

TEST(SpadesRecordLayout, GoldenFileWritesBackByteForByte)
{
    std::vector<u8> golden = ReadGolden();
    SpadesRecord r = GoldenRecord();
    // The 0xAA fill exposes bytes the writer skips, which a zeroed buffer would hide wherever the
    // format expects zeros.
    std::vector<u8> out(SPADES_RECORD_SIZE, 0xAA);
    WriteSpadesRecord(r, out.data());
    EXPECT_EQ(out, golden);
    // The tables sit where the file format puts them.
    EXPECT_EQ(ReadI32(out, SPADES_OFFSET_TRICKS), 1);                          // trick 1 leader
    // A trick is a four-byte leader followed by four two-byte cards in seat order, so trick 2
    // starts 12 bytes in and West's card, the second, lies 4 + 2 bytes further on.
    EXPECT_EQ(ReadU16(out, SPADES_OFFSET_TRICKS + 12 + 4 + 2), MakeCard(3, 2)); // trick 2, West's card
    // The bid is one signed byte at the start of a player's 30 bytes; the cast matters because -1
    // stands for no bid yet.
    EXPECT_EQ(static_cast<i8>(out[SPADES_OFFSET_PLAYERS + 30 * 3]), 2);         // East's bid
    // The card played sits at offset 2 and the hand at 4, where 13 two-byte cards fill the record
    // up to 30.
    EXPECT_EQ(ReadU16(out, SPADES_OFFSET_PLAYERS + 30 + 2), MakeCard(8, 2));    // West's card played
    EXPECT_EQ(ReadU16(out, SPADES_OFFSET_PLAYERS + 4), MakeCard(8, CLUBS));     // South's first card
}

TEST(SpadesRecordLayout, PaddingIsWrittenAsZeros)
{
    SpadesRecord r = GoldenRecord();
    // Both the record's padding and the output buffer hold junk, so zeros can only come from the
    // writer itself. Otherwise equal records could produce different files.
    std::memset(r.padding, 0x5C, sizeof r.padding);
    std::vector<u8> out(SPADES_RECORD_SIZE, 0xAA);
    WriteSpadesRecord(r, out.data());
    EXPECT_EQ(out[13] | out[14] | out[15], 0);
}

TEST(SpadesRecordLayout, SaveBlockHoldsCurrentThenHandStart)
{
    SpadesRecord current = GoldenRecord();
    SpadesRecord start = current;
    // Turns the copy into a hand not yet dealt. Trick number, tricks, hands and bids have to be
    // reset together, because the reader checks them against each other: a filled trick beyond the
    // trick number, for instance, is refused.
    start.trickNumber = 0;
    for (SpadesTrickRecord& t : start.tricks) {
        t.leader = -1;
        std::memset(t.cards, 0, sizeof t.cards);
    }
    for (SpadesPlayerRecord& p : start.players) {
        std::memset(p.hand, 0, sizeof p.hand);
        p.cardPlayed = 0;
        p.bid = -1;
    }
    std::vector<u8> block(SPADES_SAVE_BLOCK_SIZE);
    WriteSpadesSaveBlock(current, start, block.data());
    EXPECT_EQ(std::vector<u8>(block.begin(), block.begin() + SPADES_RECORD_SIZE), ReadGolden());
    SpadesRecord c2{}, s2{};
    const char* error = nullptr;
    ASSERT_TRUE(ReadSpadesSaveBlock(block.data(), &c2, &s2, &error)) << error;
    // Compares padding as well, which works because both records started zeroed and were filled by
    // the same reader.
    EXPECT_EQ(std::memcmp(&c2, &current, sizeof c2), 0);
    EXPECT_EQ(s2.trickNumber, 0);
}

// Every damaged record is refused and leaves the destination untouched.
TEST(SpadesRecordLayout, DamagedRecordsAreRefused)
{
    struct Case {
        const char* what;
        std::function<void(SpadesRecord&)> damage;
    };
    // Each case spoils a fresh golden record, so the damage is relative to trick 7 with North to
    // act. hand[7] would be an eighth card where seven are left, tricks[9] lies beyond the current
    // trick, and a card from East comes before North's.
    const Case cases[] = {
        {"trick number 15", [](SpadesRecord& r) { r.trickNumber = 15; }},
        {"trick number -1", [](SpadesRecord& r) { r.trickNumber = -1; }},
        {"dealer 4", [](SpadesRecord& r) { r.dealer = 4; }},
        {"leader -1", [](SpadesRecord& r) { r.leader = -1; }},
        {"seat to act 4", [](SpadesRecord& r) { r.seatToAct = 4; }},
        {"bid 14", [](SpadesRecord& r) { r.players[0].bid = 14; }},
        {"bid -2", [](SpadesRecord& r) { r.players[0].bid = -2; }},
        {"blind flag 2", [](SpadesRecord& r) { r.players[0].blind = 2; }},
        {"bids out of turn", [](SpadesRecord& r) { r.players[3].bid = -1; }},
        {"card code of no deck", [](SpadesRecord& r) { r.players[0].hand[0] = MakeCard(1, CLUBS); }},
        {"suit 5", [](SpadesRecord& r) { r.players[0].hand[0] = MakeCard(5, TAROT_TRUMPS); }},
        {"hidden card in hand", [](SpadesRecord& r) { r.players[0].hand[0] = HIDDEN_CARD; }},
        {"hand with a gap", [](SpadesRecord& r) { r.players[0].hand[3] = 0; }},
        {"card twice", [](SpadesRecord& r) { r.players[0].hand[0] = r.players[2].hand[0]; }},
        {"card held and played", [](SpadesRecord& r) { r.players[0].hand[0] = r.tricks[0].cards[1]; }},
        {"completed trick without leader", [](SpadesRecord& r) { r.tricks[2].leader = -1; }},
        {"completed trick leader 4", [](SpadesRecord& r) { r.tricks[2].leader = 4; }},
        {"completed trick missing a card", [](SpadesRecord& r) { r.tricks[2].cards[0] = 0; }},
        {"later trick filled", [](SpadesRecord& r) { r.tricks[9].leader = 0; }},
        {"hand too long for the trick", [](SpadesRecord& r) { r.players[0].hand[7] = MakeCard(2, CLUBS); }},
        {"card played out of turn", [](SpadesRecord& r) { r.players[3].cardPlayed = MakeCard(2, CLUBS); }},
        {"score line not terminated",
         [](SpadesRecord& r) { std::memset(r.scoreLines[0][2], 'x', SPADES_SCORE_LINE_SIZE); }},
        {"cards on the table before the bidding ended",
         [](SpadesRecord& r) {
             // Clearing all four bids leaves none out of turn, so what clashes is the play already
             // recorded.
             for (SpadesPlayerRecord& p : r.players)
                 p.bid = -1;
         }},
    };
    for (const Case& c : cases) {
        SpadesRecord r = GoldenRecord();
        c.damage(r);
        std::vector<u8> bytes(SPADES_RECORD_SIZE);
        // The writer stores the bad values as they are; refusing them is the reader's job.
        WriteSpadesRecord(r, bytes.data());
        SpadesRecord target{};
        // 77 differs from the golden hand number 5 and from zero, so both a partly copied and a
        // cleared destination would show.
        target.handNumber = 77;
        const char* error = nullptr;
        EXPECT_FALSE(ReadSpadesRecord(bytes.data(), &target, &error)) << c.what;
        EXPECT_NE(error, nullptr) << c.what;
        EXPECT_EQ(target.handNumber, 77u) << c.what;
    }
}

TEST(SpadesRecordLayout, DamagedHandStartRefusesTheWholeBlock)
{
    SpadesRecord current = GoldenRecord(), start = GoldenRecord();
    // Only the second record is bad. That c2 keeps its 77 shows that both halves are checked
    // before either is stored.
    start.dealer = 9;
    std::vector<u8> block(SPADES_SAVE_BLOCK_SIZE);
    WriteSpadesSaveBlock(current, start, block.data());
    SpadesRecord c2{}, s2{};
    c2.handNumber = 77;
    const char* error = nullptr;
    EXPECT_FALSE(ReadSpadesSaveBlock(block.data(), &c2, &s2, &error));
    EXPECT_EQ(c2.handNumber, 77u);
}

// Records the game itself makes at its turning points are accepted: before the deal, during the
// bidding, after a claim (hands kept, all tricks recorded) and in the sweep of a trick.
TEST_F(SpadesTable, RecordsOfEveryPhaseAreAccepted)
{
    auto accepted = [&](const char* phase) {
        std::vector<u8> bytes(SPADES_RECORD_SIZE);
        WriteSpadesRecord(R(), bytes.data());
        SpadesRecord back{};
        const char* error = nullptr;
        EXPECT_TRUE(ReadSpadesRecord(bytes.data(), &back, &error)) << phase << ": " << (error ? error : "");
    };
    state.NewGame();
    accepted("new game");
    game.NextAction(); // deal
    accepted("dealt");
    RunUntilIdle(3);
    accepted("bidding");
    // The step limit keeps a stalled table from looping forever.
    for (int i = 0; i < 400 && R().trickNumber < 5; ++i)
        table.Step();
    accepted("playing");
    // A sweep: the trick is recorded, the cards still on the table.
    while (!(state.IsTrickComplete() && R().sweepStep))
        table.Step();
    accepted("swept");
    // A claim plays the tricks out of copies and leaves the hands as they were.
    SuitPerSeat(8);
    // Stops the test here if East may not claim, since the checks below rely on the claim being
    // played out.
    ASSERT_TRUE(state.CanClaim(3));
    state.PlayOutClaim(3);
    EXPECT_EQ(R().trickNumber, SPADES_HAND_OVER);
    // After a claim the same cards are both in the hands and in the recorded tricks. The reader
    // refuses that in the middle of a hand, as in the "card held and played" case, but has to
    // accept it once the hand is over.
    EXPECT_NE(R().players[0].hand[0], EMPTY_CARD);
    accepted("claimed");
    EXPECT_EQ(spadesAssertsSeen, 0);
}

TEST(SpadesSettingsBlock, DefaultsAndFieldsAtTheirOffsets)
{
    u8 block[SPADES_SETTINGS_SIZE];
    // Junk first, so that the zeros expected below must have been written by InitSpadesSettings.
    std::memset(block, 0xEE, sizeof block);
    InitSpadesSettings(block);
    const std::vector<u8> bytes(block, block + SPADES_SETTINGS_SIZE);
    EXPECT_EQ(bytes[0], 1);                        // claims allowed
    EXPECT_EQ(ReadI32(bytes, 4), 500);             // play to
    EXPECT_EQ(ReadI32(bytes, 8), -300);            // lose at
    EXPECT_EQ(bytes[12], 0);                       // hand order
    EXPECT_EQ(ReadI32(bytes, 16), 2);              // skill
    // Bytes 20 to 43 are six four-byte counters, the last of them at 40.
    for (int at = 20; at < SPADES_SETTINGS_SIZE; ++at)
        EXPECT_EQ(bytes[at], 0) << at;             // statistics
    // Four different bytes make the order visible: the lowest, 04, must land at 40 and the
    // highest, 01, at 43.
    SetSpadesSetting(block, SPADES_BLIND_NILS_MADE, 0x01020304);
    EXPECT_EQ(block[40], 0x04);
    EXPECT_EQ(block[43], 0x01);
    EXPECT_EQ(GetSpadesSetting(block, SPADES_BLIND_NILS_MADE), 0x01020304);
    // A negative value checks that the sign survives storing and reading back.
    SetSpadesSetting(block, SPADES_LOSE_AT, -400);
    EXPECT_EQ(GetSpadesSetting(block, SPADES_LOSE_AT), -400);
}
