// The War record and settings block as file formats, the check a restore makes, and the
// snapshot a saved game holds.
#include "WarTestSupport.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// Low byte first, whatever the byte order of the machine running the test: 300 (0x012C) becomes 2C
// 01.
void Put16(std::vector<u8>& b, size_t at, u16 v)
{
    b[at] = static_cast<u8>(v);
    b[at + 1] = static_cast<u8>(v >> 8);
}

// The value goes through u32 so that a negative one shifts as plain bits: -2 is written as FE FF
// FF FF, lowest byte first.
void Put32(std::vector<u8>& b, size_t at, i32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<u8>(static_cast<u32>(v) >> (8 * i));
}

// A war in progress, laid out byte by byte at the offsets of the file format: seat 0 has turned
// up 7C and put down 2C 3C 4C, seat 1 matched it and turned up the next card; the other cards
// fill the stocks alternately in deck order.
std::vector<u8> GoldenBytes()
{
    // Zeros stand for every slot not filled below, since a card code of 0 is EMPTY_CARD and ends a
    // pile.
    std::vector<u8> b(WAR_RECORD_SIZE, 0);
    Put32(b, 0, 12);   // dealCount
    Put32(b, 4, 37);   // roundNumber
    Put32(b, 8, 0);    // result
    b[14] = 1;         // pauseDone
    const char* up[2] = {"7C", "7D KD"};
    const char* down[2] = {"2C 3C 4C", "2D 3D 4D"};
    const i32 wars[2] = {5, 300};
    const u8 hit[2][3] = {{1, 0, 1}, {0, 1, 0}};
    const i32 aim[2][3] = {{0, 1, -2}, {2, -1, 0}};
    // Collects the nine cards laid on the table, so that the deal at the end skips them and no
    // card occurs twice.
    std::vector<CardCode> onTable;
    for (int s = 0; s < 2; ++s) {
        // The two seats follow the 16-byte header, 332 bytes each, so seat 0 starts at 16 and seat
        // 1 at 348. Within a seat the stock is at 0, the face-up pile at 104 and the face-down
        // pile at 208, each with room for 52 two-byte codes.
        const size_t seat = 16 + 332 * s;
        int i = 0;
        for (CardCode c : WarCards(up[s])) {
            Put16(b, seat + 104 + 2 * i++, c);
            onTable.push_back(c);
        }
        i = 0;
        for (CardCode c : WarCards(down[s])) {
            Put16(b, seat + 208 + 2 * i++, c);
            onTable.push_back(c);
        }
        Put32(b, seat + 312, wars[s]);
        for (int k = 0; k < 3; ++k) {
            // The three hit flags are single bytes at 316 to 318. Byte 319 is padding, which puts
            // the four-byte aims at 320.
            b[seat + 316 + k] = hit[s][k];
            Put32(b, seat + 320 + 4 * k, aim[s][k]);
        }
    }
    int dealt = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        for (int rank = TWO; rank <= ACEHIGH; ++rank) {
            const CardCode c = MakeCard(rank, suit);
            if (std::find(onTable.begin(), onTable.end(), c) != onTable.end())
                continue;
            // 43 cards are left, dealt to seat 0 first: it gets 22 of them, from 5C to the ace of
            // spades in slot 21, and seat 1 gets 21.
            const int s = dealt % 2;
            Put16(b, 16 + 332 * s + 2 * (dealt / 2), c);
            ++dealt;
        }
    return b;
}

WarRecord GoldenRecord()
{
    const std::vector<u8> bytes = GoldenBytes();
    WarRecord r{};
    const char* error = nullptr;
    // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns void.
    EXPECT_TRUE(ReadWarRecord(bytes.data(), bytes.size(), &r, &error)) << (error ? error : "");
    return r;
}

std::vector<u8> Written(const WarRecord& r)
{
    // The filler shows up a byte the writer leaves alone: it would stay 0xAA and fail the
    // comparison with the expected bytes.
    std::vector<u8> bytes(WAR_RECORD_SIZE, 0xAA);
    EXPECT_TRUE(WriteWarRecord(r, bytes.data(), bytes.size()));
    return bytes;
}

// Moves the last card of a pile to the end of another.
void MoveLast(WarRecord& r, int fromSeat, int fromType, int toSeat, int toType)
{
    // Both loops look for the zero that ends a pile: n stops at the last card of the source, m at
    // the first free slot of the target. No card is lost or doubled, so a record damaged this way
    // breaks only the rules on where cards may lie.
    u16* from = r.seats[fromSeat].piles[fromType];
    u16* to = r.seats[toSeat].piles[toType];
    int n = 0, m = 0;
    while (from[n + 1] != 0)
        ++n;
    while (to[m] != 0)
        ++m;
    to[m] = from[n];
    from[n] = 0;
}

} // namespace

TEST(WarRecordFormat, GoldenBytesReadAndWriteBack)
{
    const std::vector<u8> golden = GoldenBytes();
    const WarRecord r = GoldenRecord();
    EXPECT_EQ(r.dealCount, 12u);
    EXPECT_EQ(r.roundNumber, 37);
    EXPECT_EQ(r.pauseDone, 1);
    EXPECT_EQ(r.gameOverTalkDone, 0);
    EXPECT_EQ(r.seats[0].warsWon, 5);
    EXPECT_EQ(r.seats[1].warsWon, 300);
    EXPECT_EQ(r.seats[1].piles[WAR_FACE_UP][1], MakeCard(KING, DIAMONDS));
    EXPECT_EQ(r.seats[0].piles[WAR_FACE_DOWN][2], MakeCard(FOUR, CLUBS));
    EXPECT_EQ(r.seats[0].piles[WAR_STOCK][0], MakeCard(FIVE, CLUBS));
    EXPECT_EQ(r.seats[0].piles[WAR_STOCK][21], MakeCard(ACEHIGH, SPADES));
    EXPECT_EQ(r.seats[1].piles[WAR_STOCK][21], EMPTY_CARD);
    EXPECT_EQ(r.seats[0].pieceHit[2], 1);
    EXPECT_EQ(r.seats[0].pieceAim[2], -2);
    EXPECT_EQ(r.seats[1].pieceAim[0], 2);
    // Reading and writing back must give the same 680 bytes, which also covers the fields not
    // checked one by one above.
    EXPECT_EQ(Written(r), golden);
    // Seat 1's wars won at 16 + 332 + 312, little-endian.
    EXPECT_EQ(golden[660], 0x2C);
    // 300 is 0x012C, so the four bytes are 2C 01 00 00.
    EXPECT_EQ(golden[661], 0x01);
    EXPECT_EQ(golden[662] | golden[663], 0);
}

TEST(WarRecordFormat, PaddingIsIgnoredAndWrittenAsZeros)
{
    std::vector<u8> bytes = GoldenBytes();
    // Byte 15 ends the header's flags and byte 319 of each seat follows its hit flags; a reader
    // must accept any value in them.
    bytes[15] = 0x5A;
    bytes[16 + 319] = 0x77;
    bytes[16 + 332 + 319] = 0x01;
    WarRecord r{};
    const char* error = nullptr;
    ASSERT_TRUE(ReadWarRecord(bytes.data(), bytes.size(), &r, &error)) << error;
    // The padding is also set in the record itself, so the writer has to put zeros there and not
    // copy the members.
    r.padding = 0x33;
    r.seats[1].padding = 0x44;
    EXPECT_EQ(Written(r), GoldenBytes());
    std::vector<u8> shortBlock(WAR_RECORD_SIZE - 1);
    EXPECT_FALSE(WriteWarRecord(r, shortBlock.data(), shortBlock.size()));
}

// Every damaged record is refused by the fault it has, and the destination stays untouched.
TEST(WarRecordFormat, DamagedRecordsAreRefused)
{
    struct Case {
        const char* fault;
        std::function<void(WarRecord&)> damage;
    };
    const char* const kRange = "pile not packed or card code out of range";
    // Some cases break more than one rule, so the expected text also fixes which fault is reported
    // first. Copying a card over 5C doubles one card and loses another, and must be reported as a
    // card in two places. Each bad aim, added to its piece's index, leaves the range 0 to 2: 0 - 1
    // = -1, 2 + 1 = 3 and 1 - 2 = -1.
    const Case cases[] = {
        {"round number out of range", [](WarRecord& r) { r.roundNumber = 0; }},
        {"result out of range", [](WarRecord& r) { r.result = 4; }},
        {"result out of range", [](WarRecord& r) { r.result = -1; }},
        {"game flow flag out of range", [](WarRecord& r) { r.gameOverTalkDone = 2; }},
        {"game flow flag out of range", [](WarRecord& r) { r.celebrationDone = 2; }},
        {"game flow flag out of range", [](WarRecord& r) { r.pauseDone = 255; }},
        {"piece hit flag out of range", [](WarRecord& r) { r.seats[1].pieceHit[2] = 2; }},
        {"piece aim out of range", [](WarRecord& r) { r.seats[0].pieceAim[0] = -1; }},
        {"piece aim out of range", [](WarRecord& r) { r.seats[1].pieceAim[2] = 1; }},
        {"piece aim out of range", [](WarRecord& r) { r.seats[1].pieceAim[1] = -2; }},
        {"wars won out of range", [](WarRecord& r) { r.seats[0].warsWon = -1; }},
        {kRange, [](WarRecord& r) { r.seats[0].piles[WAR_STOCK][3] = MakeCard(ACELOW, HEARTS); }},
        {kRange, [](WarRecord& r) { r.seats[1].piles[WAR_STOCK][0] = MakeCard(TWO, TAROT_TRUMPS); }},
        {kRange, [](WarRecord& r) { r.seats[1].piles[WAR_FACE_UP][1] = HIDDEN_CARD; }},
        {kRange, [](WarRecord& r) { r.seats[0].piles[WAR_STOCK][5] = EMPTY_CARD; }},
        {kRange,
         [](WarRecord& r) {
             // The card is copied to the end before its slot is cleared, so all 52 cards remain
             // and the gap in the pile is the only fault.
             r.seats[0].piles[WAR_FACE_DOWN][3] = r.seats[0].piles[WAR_FACE_DOWN][1];
             r.seats[0].piles[WAR_FACE_DOWN][1] = EMPTY_CARD;
         }},
        {"card in two places", [](WarRecord& r) { r.seats[0].piles[WAR_STOCK][0] = r.seats[1].piles[WAR_STOCK][4]; }},
        {"card in two places", [](WarRecord& r) { r.seats[1].piles[WAR_FACE_DOWN][0] = r.seats[0].piles[WAR_FACE_DOWN][0]; }},
        {"card missing", [](WarRecord& r) { r.seats[0].piles[WAR_STOCK][21] = EMPTY_CARD; }},
        {"face-up cards out of turn", [](WarRecord& r) { MoveLast(r, 1, WAR_STOCK, 1, WAR_FACE_UP); }},
        {"face-up cards out of turn",
         [](WarRecord& r) {
             // Seat 1 takes KD back and seat 0 turns up the ace of spades, which leaves seat 0
             // with two cards up against one. Seat 1 plays first, so seat 0 can never be ahead.
             MoveLast(r, 1, WAR_FACE_UP, 1, WAR_STOCK);
             MoveLast(r, 0, WAR_STOCK, 0, WAR_FACE_UP);
         }},
        {"a decided comparison left on the table",
         [](WarRecord& r) { std::swap(r.seats[0].piles[WAR_STOCK][0], r.seats[0].piles[WAR_FACE_UP][0]); }},
        {"face-down cards without a tie", [](WarRecord& r) { MoveLast(r, 0, WAR_STOCK, 0, WAR_FACE_DOWN); }},
        {"face-down cards without a tie",
         [](WarRecord& r) {
             // All three face-up cards go back to the stocks, leaving three cards face down on
             // each side with no tie above them.
             MoveLast(r, 1, WAR_FACE_UP, 1, WAR_STOCK);
             MoveLast(r, 1, WAR_FACE_UP, 1, WAR_STOCK);
             MoveLast(r, 0, WAR_FACE_UP, 0, WAR_STOCK);
         }},
    };
    WarState state;
    // Gives the state a good game at round 37, which each refused restore below must leave in
    // place.
    state.RestoreGame(GoldenBytes().data(), WAR_RECORD_SIZE);
    for (const Case& c : cases) {
        WarRecord r = GoldenRecord();
        c.damage(r);
        // The writer has to accept damaged records too; checking the content is the reader's work.
        const std::vector<u8> bytes = Written(r);
        WarRecord target{};
        // A marker unlike the golden record's 12, so a reader that filled the target before
        // finding the fault would be noticed.
        target.dealCount = 77;
        const char* error = nullptr;
        EXPECT_FALSE(ReadWarRecord(bytes.data(), bytes.size(), &target, &error)) << c.fault;
        EXPECT_STREQ(error, c.fault);
        EXPECT_EQ(target.dealCount, 77u) << c.fault;
        EXPECT_TRUE(WarState::IsBadSavedGame(bytes.data(), WAR_RECORD_SIZE)) << c.fault;
        EXPECT_FALSE(state.RestoreGame(bytes.data(), WAR_RECORD_SIZE)) << c.fault;
        EXPECT_EQ(state.GetRecord().roundNumber, 37) << c.fault;
    }

    const std::vector<u8> golden = GoldenBytes();
    const char* error = nullptr;
    WarRecord target{};
    EXPECT_FALSE(ReadWarRecord(golden.data(), WAR_RECORD_SIZE - 1, &target, &error));
    EXPECT_STREQ(error, "record too short");
    EXPECT_FALSE(ReadWarRecord(nullptr, WAR_RECORD_SIZE, &target, &error));
    // A saved game must have exactly the record's size: one byte too many is refused as well.
    EXPECT_TRUE(WarState::IsBadSavedGame(golden.data(), WAR_RECORD_SIZE + 1));
    EXPECT_TRUE(WarState::IsBadSavedGame(nullptr, WAR_RECORD_SIZE));
    EXPECT_FALSE(WarState::IsBadSavedGame(golden.data(), WAR_RECORD_SIZE));
}

// A saved game holds the snapshot of the step that was running; a restored one becomes both
// the current record and the snapshot.
TEST_F(WarTable, SaveWritesTheSnapshotAndRestoreSetsBoth)
{
    state.Reset();
    PlayCard();
    // Taken after seat 1's first card. The next card changes only the current record, so the save
    // below must still hold one card on the table.
    state.TakeSnapshot();
    const std::vector<u8> snapshot = Written(state.GetRecord());
    PlayCard();
    std::vector<u8> saved(WAR_RECORD_SIZE);
    ASSERT_TRUE(state.SaveGame(saved.data(), WAR_RECORD_SIZE));
    EXPECT_EQ(saved, snapshot);
    EXPECT_FALSE(state.SaveGame(saved.data(), WAR_RECORD_SIZE - 1));

    WarState restored;
    ASSERT_TRUE(restored.RestoreGame(saved.data(), WAR_RECORD_SIZE));
    EXPECT_EQ(Written(restored.GetRecord()), snapshot);
    EXPECT_EQ(Written(restored.GetSnapshot()), snapshot);
    // Seat 1's card is already up in the snapshot, so it is seat 0's turn again although seat 0
    // had played before the save.
    EXPECT_EQ(restored.GetSeatToPlay(), 0);
}

// Every record whole games pass through is accepted and comes back byte for byte.
TEST_F(WarTable, RecordsOfPlayedGamesAreAccepted)
{
    for (int warsToWin : {0, 3, 6, 9}) {
        WarState::SetWarsToWin(warsToWin);
        for (int game = 0; game < 3; ++game) {
            state.NewDeal();
            // The limit of 4000 plays keeps the loop finite if a game goes on and on; reaching it
            // is not a failure. The check runs after each card, so it meets half-finished
            // comparisons, wars and the finished game.
            for (int play = 0; play < 4000 && !state.IsGameOver(); ++play) {
                PlayCard();
                const std::vector<u8> bytes = Written(state.GetRecord());
                WarRecord back{};
                const char* error = nullptr;
                ASSERT_TRUE(ReadWarRecord(bytes.data(), bytes.size(), &back, &error))
                    << error << " after play " << play << " of game " << game;
                ASSERT_EQ(Written(back), bytes);
            }
        }
    }
    EXPECT_TRUE(warAssertions.empty());
}

TEST(WarSettingsFormat, DefaultsAndFieldsSitWhereTheFormatPutsThem)
{
    // Filled with 0xAA so that the comparison proves the defaults set the whole block, zeros
    // included.
    std::vector<u8> block(WAR_SETTINGS_SIZE, 0xAA);
    InitWarSettings(block.data());
    std::vector<u8> expected(WAR_SETTINGS_SIZE, 0);
    expected[4] = 1;
    expected[8] = 6;
    EXPECT_EQ(block, expected);
    // Four different bytes make the order visible: 04 must come first, at 12, and 01 last, at 15.
    SetWarSetting(block.data(), WAR_GAMES_PLAYED, 0x01020304);
    SetWarSetting(block.data(), WAR_GAMES_WON, 7);
    SetWarSetting(block.data(), WAR_GAMES_TIED, -2);
    SetWarSetting(block.data(), WAR_RESERVED, 9);
    EXPECT_EQ(block[12], 0x04);
    EXPECT_EQ(block[15], 0x01);
    EXPECT_EQ(block[16], 7);
    // The top byte of -2 (FE FF FF FF), stored at 20 to 23.
    EXPECT_EQ(block[23], 0xFF);
    EXPECT_EQ(block[0], 9);
    EXPECT_EQ(GetWarSetting(block.data(), WAR_GAMES_TIED), -2);
    // The two defaults must survive the writes to the fields around them.
    EXPECT_EQ(GetWarSetting(block.data(), WAR_WARS_TO_WIN), 6);
    EXPECT_EQ(GetWarSetting(block.data(), WAR_SHOW_CROSSING), 1);
}
