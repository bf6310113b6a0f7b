// The record as a file: its bytes at their offsets, the round trip, and the check that refuses a
// damaged record.
#include "GoFishTestSupport.h"

#include "card/LogicalDeck.h"

#include <cstring>
#include <functional>

namespace {

using GoFishRecordFile = GoFishTable;

// A late position: ranks 6 to ace are books, 2 to 5 in the hands, the stock drawn out.
GoFishSaveBlock LatePosition()
{
    // Fields not set below stay zero, and so do the hand slots behind the last card.
    GoFishSaveBlock r{};
    r.gameNumber = 5;
    r.handNumber = 1;
    r.turnNumber = 37;
    r.dealer = 2;
    r.currentPlayer = 1;
    r.chosenPlayer = 3;
    // Index 4 is West's fifth and last card, the 3S, so 5 is the first index the check has to
    // refuse.
    r.chosenCardIndex = 4;
    r.stockPosition = GOFISH_STOCK_SIZE;
    r.stage = GOFISH_GS_ASKING_FOR_CARDS;
    r.previousStage = GOFISH_GS_CHECKING_FOR_BOOKS;
    r.lucky = 1;
    // The sixteen cards make the ranks 2 to 5 whole across the table, and the nine books stand for
    // 6 to ace. Moving a single card or count breaks this balance, which the damage cases rely on.
    const char* hands[] = {"2C 2D 3C", "2H 2S 3D 3H 3S", "4C 4D 4H 4S 5C", "5D 5H 5S"};
    const int books[] = {3, 2, 4, 0};
    for (int seat = 0; seat < 4; ++seat) {
        int i = 0;
        for (CardCode c : Cards(hands[seat]))
            r.seats[seat].hand[i++] = c;
        r.seats[seat].books = static_cast<i8>(books[seat]);
    }
    // Nine ranks to a suit: slot 0 is the 6C, and slot 31 has 31 % 9 = 4 and 31 / 9 = 3, the 10S.
    // All of these slots count as drawn.
    for (int pos = 0; pos < GOFISH_STOCK_SIZE; ++pos)
        r.stock[pos] = MakeCard(SIX + pos % 9, CLUBS + pos / 9);
    return r;
}

std::vector<u8> Bytes(const GoFishSaveBlock& r)
{
    // The buffer is filled with 0xEE first, so a byte the writer leaves out shows up and cannot
    // pass for a written zero.
    std::vector<u8> bytes(GOFISH_RECORD_SIZE, 0xEE);
    WriteGoFishRecord(r, bytes.data());
    return bytes;
}

// Reads the low byte first, so the file's byte order is checked whatever the machine's own is.
int U16At(const std::vector<u8>& b, int offset) { return b[offset] | b[offset + 1] << 8; }
i32 I32At(const std::vector<u8>& b, int offset)
{
    // The top byte is made unsigned before the shift, because a byte of 0x80 or more shifted by 24
    // would not fit a signed int.
    return static_cast<i32>(b[offset] | b[offset + 1] << 8 | b[offset + 2] << 16 | static_cast<u32>(b[offset + 3]) << 24);
}

TEST_F(GoFishRecordFile, GoldenBytesRoundTrip)
{
    const std::vector<u8> b = Bytes(LatePosition());
    EXPECT_EQ(I32At(b, 0), 5);
    EXPECT_EQ(I32At(b, 4), 1);
    EXPECT_EQ(I32At(b, 8), 37);
    EXPECT_EQ(b[12], 0);
    EXPECT_EQ(b[13], 2);
    EXPECT_EQ(b[14], 1);
    EXPECT_EQ(b[15], 3);
    EXPECT_EQ(b[16], 4);
    EXPECT_EQ(U16At(b, 18), Card("6C"));
    // The stock begins at 18 with two bytes a card, so slot 31 lies at 80 and the position byte
    // follows at 82.
    EXPECT_EQ(U16At(b, 18 + 2 * 31), Card("10S"));
    EXPECT_EQ(b[82], 32);
    EXPECT_EQ(I32At(b, 84), GOFISH_GS_ASKING_FOR_CARDS);
    EXPECT_EQ(I32At(b, 88), GOFISH_GS_CHECKING_FOR_BOOKS);
    EXPECT_EQ(b[92], 1);
    // A seat takes 82 bytes from offset 94: forty card slots of two bytes, the books at 80 and one
    // byte of padding. West's seat begins at 176.
    const int books[] = {3, 2, 4, 0};
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(b[94 + 82 * seat + 80], books[seat]) << seat;
    EXPECT_EQ(U16At(b, 94 + 82 * 1), Card("2H"));
    EXPECT_EQ(U16At(b, 94 + 82 * 2 + 2 * 4), Card("5C"));
    // North holds five cards, so slot 5 is the first free one and must be zero.
    EXPECT_EQ(U16At(b, 94 + 82 * 2 + 2 * 5), 0);
    // Offsets 422 and 423 follow the last seat, as 94 + 4 * 82 = 422.
    for (int padding : {17, 83, 93, 94 + 81, 94 + 82 * 3 + 81, 422, 423})
        EXPECT_EQ(b[padding], 0) << padding;

    GoFishSaveBlock back{};
    // The text starts out as not null, so the check below proves that a successful read sets it to
    // null.
    const char* error = "unset";
    ASSERT_TRUE(ReadGoFishRecord(b.data(), b.size(), &back, &error));
    EXPECT_EQ(error, nullptr);
    // Writing the copy again compares all the written bytes, including fields not checked one by
    // one above.
    EXPECT_EQ(Bytes(back), b);
}

TEST_F(GoFishRecordFile, DamagedRecordsRefused)
{
    struct Case {
        // The exact text the check must report, or null when the changed record is still valid.
        const char* fault;
        std::function<void(GoFishSaveBlock&)> damage;
    };
    // The same value can be right in one field and wrong in another: HAND_REFILLED is refused as
    // the stage, but the last row accepts it as the previous stage. Chosen player 1 fails because
    // West is the one to move.
    const Case cases[] = {
        {"turn number out of range", [](GoFishSaveBlock& r) { r.turnNumber = -1; }},
        {"flag out of range", [](GoFishSaveBlock& r) { r.untouched = 2; }},
        {"flag out of range", [](GoFishSaveBlock& r) { r.lucky = 7; }},
        {"seat out of range", [](GoFishSaveBlock& r) { r.dealer = 4; }},
        {"seat out of range", [](GoFishSaveBlock& r) { r.currentPlayer = -1; }},
        {"chosen player is not another seat", [](GoFishSaveBlock& r) { r.chosenPlayer = 1; }},
        {"chosen player is not another seat", [](GoFishSaveBlock& r) { r.chosenPlayer = 4; }},
        {"stage out of range", [](GoFishSaveBlock& r) { r.stage = GOFISH_GS_HAND_REFILLED; }},
        {"stage out of range", [](GoFishSaveBlock& r) { r.stage = 11; }},
        {"stage out of range", [](GoFishSaveBlock& r) { r.previousStage = -1; }},
        {"stock position out of range", [](GoFishSaveBlock& r) { r.stockPosition = 33; }},
        {"books out of range", [](GoFishSaveBlock& r) { r.seats[3].books = 14; }},
        {"books out of range", [](GoFishSaveBlock& r) { r.seats[3].books = -1; }},
        {"hand not packed or card code out of range", [](GoFishSaveBlock& r) { r.seats[0].hand[1] = EMPTY_CARD; }},
        {"hand not packed or card code out of range", [](GoFishSaveBlock& r) { r.seats[0].hand[0] = MakeCard(1, 1); }},
        {"hand not packed or card code out of range", [](GoFishSaveBlock& r) { r.seats[0].hand[0] = MakeCard(2, 5); }},
        {"chosen card index not in the hand", [](GoFishSaveBlock& r) { r.chosenCardIndex = 5; }},
        {"chosen card index not in the hand", [](GoFishSaveBlock& r) { r.chosenCardIndex = -2; }},
        {"card twice", [](GoFishSaveBlock& r) { r.seats[3].hand[3] = r.seats[0].hand[0]; }},
        {"rank neither whole nor laid down", [](GoFishSaveBlock& r) { r.seats[3].hand[2] = EMPTY_CARD; }},
        {"rank neither whole nor laid down", [](GoFishSaveBlock& r) { r.seats[3].hand[3] = Card("9S"); }},
        {"books differ from the ranks laid down", [](GoFishSaveBlock& r) { r.seats[3].books = 1; }},
        {"rank neither whole nor laid down", [](GoFishSaveBlock& r) { r.stockPosition = 31; }},
        {"undrawn stock card missing or twice",
         [](GoFishSaveBlock& r) {
             // At position 31 the last slot counts as undrawn. Left as it is, its 10S breaks the
             // rank of tens already laid down, as the row before shows; here the slot is emptied
             // instead.
             r.stockPosition = 31;
             r.stock[31] = EMPTY_CARD;
         }},
        {"undrawn stock card missing or twice",
         [](GoFishSaveBlock& r) {
             r.stockPosition = 31;
             // The 2C is also in South's hand, so this undrawn card would be in play twice.
             r.stock[31] = Card("2C");
         }},
        {"card code out of range", [](GoFishSaveBlock& r) { r.stock[0] = MakeCard(15, 1); }},
        {"cards or books before the deal", [](GoFishSaveBlock& r) { r.stage = GOFISH_GS_DEALING; }},
        {nullptr,
         [](GoFishSaveBlock& r) {
             // South's last card, the 3C, moves to East's first free slot. Both hands stay packed
             // and the threes stay whole, so the record is still valid.
             r.seats[3].hand[3] = r.seats[0].hand[2];
             r.seats[0].hand[2] = EMPTY_CARD;
         }},
        {nullptr, [](GoFishSaveBlock& r) { r.chosenPlayer = -1; r.chosenCardIndex = -1; }},
        {nullptr, [](GoFishSaveBlock& r) { r.stage = GOFISH_GS_WAITING_FOR_GO_FISH; r.previousStage = GOFISH_GS_HAND_REFILLED; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault ? c.fault : "accepted");
        GoFishSaveBlock r = LatePosition();
        c.damage(r);
        const std::vector<u8> bytes = Bytes(r);
        GoFishSaveBlock out = LatePosition();
        // 99 marks the target. It stays there after a refusal, and the 5 of the position replaces
        // it after a good read.
        out.gameNumber = 99;
        const char* error = nullptr;
        EXPECT_EQ(ReadGoFishRecord(bytes.data(), bytes.size(), &out, &error), c.fault == nullptr);
        // EXPECT_STREQ takes two null pointers as equal, so the accepted rows need no branch of
        // their own.
        EXPECT_STREQ(error, c.fault);
        EXPECT_EQ(out.gameNumber, c.fault ? 99u : 5u);  // a refused record leaves the target alone
    }
    const std::vector<u8> bytes = Bytes(LatePosition());
    GoFishSaveBlock out{};
    const char* error = nullptr;
    // One byte short is enough to be refused, since the size is compared before the record is
    // accepted.
    EXPECT_FALSE(ReadGoFishRecord(bytes.data(), bytes.size() - 1, &out, &error));
    EXPECT_STREQ(error, "record size differs");
}

TEST_F(GoFishRecordFile, StatesOfTheGameAccepted)
{
    // Before the deal, the fresh deal, and a game whose thirteen books are all down.
    state.NewGame();
    state.NextTurn();
    // With no card dealt the ranks are neither whole nor laid down, yet at the dealing stage this
    // empty table is valid.
    EXPECT_EQ(CheckGoFishRecord(state.GetRecord()), nullptr);
    LogicalDeck deck;
    deck.Create(DECK_52_ACEHIGH);
    deck.Shuffle(true, nullptr);
    for (int k = 0; k < GOFISH_DEAL_SIZE; ++k)
        state.DealCard(deck);
    state.FinishDeal(deck);
    EXPECT_EQ(CheckGoFishRecord(state.GetRecord()), nullptr);
    GoFishSaveBlock over = LatePosition();
    for (GoFishSeatRecord& s : over.seats)
        std::fill(std::begin(s.hand), std::end(s.hand), EMPTY_CARD);
    // East's books go from 0 to 4 for the ranks 2 to 5 just taken from the hands, which makes 3 +
    // 2 + 4 + 4 = 13.
    over.seats[3].books = 4;
    over.chosenPlayer = -1;
    // The choice has to go with the cards, as index 4 would point into an empty hand.
    over.chosenCardIndex = -1;
    over.stage = GOFISH_GS_STANDINGS;
    EXPECT_EQ(CheckGoFishRecord(over), nullptr);
}

TEST_F(GoFishRecordFile, Settings)
{
    u8 block[GOFISH_SETTINGS_SIZE];
    InitGoFishSettings(block);
    // Three numbers of four bytes each, low byte first: skill 1, no games played and none won.
    const u8 defaults[GOFISH_SETTINGS_SIZE] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(block, defaults, sizeof block), 0);
    GoFishGameSettings s{3, 258, -2};
    s.Store(block);
    // 258 is 1 * 256 + 2 and is stored as 2, 1, 0, 0; -2 becomes FE FF FF FF. The values show the
    // byte order and that the sign survives the way back.
    const u8 stored[GOFISH_SETTINGS_SIZE] = {3, 0, 0, 0, 2, 1, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(std::memcmp(block, stored, sizeof block), 0);
    const GoFishGameSettings back = GoFishGameSettings::Load(block);
    EXPECT_EQ(back.skill, 3);
    EXPECT_EQ(back.gamesPlayed, 258);
    EXPECT_EQ(back.gamesWon, -2);
}

} // namespace
