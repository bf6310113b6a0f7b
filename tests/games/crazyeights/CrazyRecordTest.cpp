// The game record and the options block as file formats, and the check that refuses damaged
// saved games.
#include "CrazyTestSupport.h"

#include <functional>

namespace {

// Writes v at byte offset at, lowest byte first: 300 becomes 2C 01 00 00. The cast to u32 comes
// before the shift, so a negative value gives its two's complement bytes, -1 being four times FF.
void Put32(std::vector<u8>& b, int at, i32 v)
{
    for (int i = 0; i < 4; ++i)
        b[static_cast<size_t>(at + i)] = static_cast<u8>(static_cast<u32>(v) >> (8 * i));
}

// A card code takes two bytes, low byte first, so neighbouring cards of an array lie 2 bytes
// apart.
void Put16(std::vector<u8>& b, int at, CardCode v)
{
    b[static_cast<size_t>(at)] = static_cast<u8>(v);
    b[static_cast<size_t>(at + 1)] = static_cast<u8>(v >> 8);
}

// Byte offset of a seat's record: 280 for seat 0, 424 for seat 1. The numbers are literal here and
// in GoldenBytes, so a layout constant changed by mistake shows up as a mismatch instead of moving
// the expected bytes along with it.
int SeatAt(int seat) { return 280 + 144 * seat; }

// A two-seat hand in progress, laid out byte by byte from the file format: West holds 3C,
// South AC 2C, the discard pile is 4C under the upcard 8D with hearts named, the rest is stock.
std::vector<u8> GoldenBytes()
{
    // Starting from zeros leaves every slot not written below empty, and the padding zero as well.
    std::vector<u8> b(CRAZY_RECORD_SIZE, 0);
    // Hearts may stand as the named suit only because the upcard is an eight; the damaged cases
    // below put a four on top to break this.
    const i32 header[] = {3, 2, 1, 0, HEARTS, 0, 1, 2};  // game, hand, dealer, current, suit, penalty, direction, passes
    for (int i = 0; i < 8; ++i)
        Put32(b, 4 * i, header[i]);
    b[32] = 1;  // a human has moved
    // The check wants each of the 52 cards exactly once, so whatever is listed here must be placed
    // in a hand or the discard pile below, and everything else goes to the stock.
    const std::vector<CardCode> used = Cards("AC 2C 3C 4C 8D");
    int stock = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        for (int rank = ACELOW; rank <= KING; ++rank) {
            // Cards enter the stock suit by suit from the ace up. The first four clubs are used,
            // so slot 0 holds 5C, and the last of the 47 cards, KS, lands in slot 46.
            const CardCode card = MakeCard(rank, suit);
            if (std::find(used.begin(), used.end(), card) == used.end())
                Put16(b, 36 + 2 * stock++, card);
        }
    // The tops are indexes of the last card, not counts: 47 stock cards give 46, and the two
    // discards give 1 further down. An empty pile has -1.
    Put32(b, 140, stock - 1);
    Put16(b, 144, Card("4C"));
    Put16(b, 146, Card("8D"));
    Put32(b, 248, 1);
    b[252] = 0;
    b[254] = 1;  // the computer's pause
    const i32 flow[] = {0, CRAZY_TALK_SUIT_NAMED, 1, 0, CRAZY_MESSAGE_NONE};  // turn, talk, talk seat, draws, message
    for (int i = 0; i < 5; ++i)
        Put32(b, 256 + 4 * i, flow[i]);
    // Within a seat record the hand fills the first 104 bytes, two per card, without gaps. Scores
    // follow at 104 and 108, the two rows of suit flags at 112 and 117, indexed by suit from 1 to
    // 4.
    Put16(b, SeatAt(0), Card("AC"));
    Put16(b, SeatAt(0) + 2, Card("2C"));
    Put16(b, SeatAt(1), Card("3C"));
    Put32(b, SeatAt(0) + 104, 40);
    Put32(b, SeatAt(0) + 108, 12);
    // A previous score equal to the score is still valid; only a higher one is refused.
    Put32(b, SeatAt(1) + 104, 77);
    Put32(b, SeatAt(1) + 108, 77);
    b[static_cast<size_t>(SeatAt(1) + 112 + HEARTS)] = 1;  // West named hearts
    b[static_cast<size_t>(SeatAt(0) + 117 + CLUBS)] = 1;   // South drew on a club
    // The reserved numbers are filled at all four seats, also the two that do not play, so a
    // reader or writer that drops them fails the byte comparison.
    for (int seat = 0; seat < CRAZY_NUM_SEATS; ++seat)
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            Put32(b, SeatAt(seat) + 124 + 4 * suit, 5);
    return b;
}

CrazyEightsSaveBlock GoldenRecord()
{
    // EXPECT is used since a function that returns a value cannot hold a gtest ASSERT. If the read
    // fails, the test goes on with whatever r holds and the reason is printed.
    CrazyEightsSaveBlock r{};
    const char* error = nullptr;
    EXPECT_TRUE(ReadCrazyRecord(GoldenBytes().data(), &r, &error)) << (error ? error : "");
    return r;
}

} // namespace

TEST(CrazyRecordLayout, SizesAndOffsets)
{
    // The sizes add up: 280 bytes before the seats and 4 * 144 for them make 856.
    EXPECT_EQ(CRAZY_RECORD_SIZE, 856);
    EXPECT_EQ(CRAZY_SEAT_RECORD_SIZE, 144);
    EXPECT_EQ(CRAZY_OFFSET_SEATS, 280);
    EXPECT_EQ(CRAZY_OFFSET_SEATS + CRAZY_SEAT_RECORD_SIZE * 3 + CRAZY_SEAT_OFFSET_SCORE, 280 + 144 * 3 + 104);
    EXPECT_EQ(CRAZY_SETTINGS_SIZE, 24);
}

// Reads back distinct values from every region of the record. The last one, reserved[4] of seat 3,
// sits at 712 + 140 = 852 and so covers the final four bytes.
TEST(CrazyRecordLayout, GoldenBytesReadFieldByField)
{
    CrazyEightsSaveBlock r = GoldenRecord();
    EXPECT_EQ(r.gameNumber, 3);
    EXPECT_EQ(r.handNumber, 2);
    EXPECT_EQ(r.dealer, 1);
    EXPECT_EQ(r.chosenSuit, HEARTS);
    EXPECT_EQ(r.direction, 1);
    EXPECT_EQ(r.passes, 2);
    EXPECT_EQ(r.humanMoved, 1);
    EXPECT_EQ(r.stockTop, 46);
    EXPECT_EQ(r.stock[0], Card("5C"));
    EXPECT_EQ(r.stock[46], Card("KS"));
    EXPECT_EQ(r.discardTop, 1);
    EXPECT_EQ(r.discard[1], Card("8D"));
    EXPECT_EQ(r.pause, 1);
    EXPECT_EQ(r.turnSeat, 0);
    EXPECT_EQ(r.talkEvent, CRAZY_TALK_SUIT_NAMED);
    EXPECT_EQ(r.talkSeat, 1);
    EXPECT_EQ(r.seats[0].hand[1], Card("2C"));
    EXPECT_EQ(r.seats[0].score, 40);
    EXPECT_EQ(r.seats[0].previousScore, 12);
    EXPECT_EQ(r.seats[1].score, 77);
    EXPECT_EQ(r.seats[1].namedSuits[HEARTS], 1);
    EXPECT_EQ(r.seats[0].drawnOnSuits[CLUBS], 1);
    EXPECT_EQ(r.seats[3].reserved[4], 5);
}

TEST(CrazyRecordLayout, GoldenBytesWriteBackIdentical)
{
    // The 0xAA fill makes a byte that the writer skips differ from the golden bytes, where a
    // zeroed buffer would hide it.
    std::vector<u8> out(CRAZY_RECORD_SIZE, 0xAA);
    WriteCrazyRecord(GoldenRecord(), out.data());
    EXPECT_EQ(out, GoldenBytes());
    // Padding is written as zeros whatever the memory held.
    CrazyEightsSaveBlock r = GoldenRecord();
    r.padding1 = r.padding2 = 0x5C;
    r.seats[2].padding[0] = 0x5C;
    WriteCrazyRecord(r, out.data());
    EXPECT_EQ(out, GoldenBytes());
}

TEST(CrazyRecordLayout, OptionsBlockDefaultsAndFields)
{
    u8 block[CRAZY_SETTINGS_SIZE];
    // The junk fill proves that InitCrazySettings sets all 24 bytes, the zeros included.
    std::memset(block, 0xEE, sizeof block);
    InitCrazySettings(block);
    // Bytes not listed are zero by aggregate initialization, so the only default other than zero
    // is the 2 at offset 12.
    const u8 defaults[CRAZY_SETTINGS_SIZE] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
    EXPECT_EQ(std::memcmp(block, defaults, sizeof block), 0);
    CrazyEightsGameSettings s{1, 1, 1, {0, 0}, 300, 3, 17, 9};
    s.Store(block);
    // 300 is 0x012C and is stored as 2C 01 at offset 8; the numbers after it follow at 12, 16 and
    // 20.
    const u8 stored[CRAZY_SETTINGS_SIZE] = {1, 0, 0, 0, 1, 1, 0, 0, 0x2C, 1, 0, 0, 3, 0, 0, 0, 17, 0, 0, 0, 9};
    EXPECT_EQ(std::memcmp(block, stored, sizeof block), 0);
    CrazyEightsGameSettings back = CrazyEightsGameSettings::Load(block);
    EXPECT_EQ(back.pointsToWin, 300);
    EXPECT_EQ(back.gamesWon, 9);
}

// A record with no card anywhere is a deal pending, and sound.
TEST(CrazyRecordCheck, DealPendingIsAccepted)
{
    // Scores, seats and flags of the golden hand stay as they are: an empty table is sound
    // whatever the score so far. Cards, tops and named suit have to be cleared together, as the
    // tops must agree with the cards.
    CrazyEightsSaveBlock r = GoldenRecord();
    std::memset(r.stock, 0, sizeof r.stock);
    std::memset(r.discard, 0, sizeof r.discard);
    r.stockTop = r.discardTop = -1;
    r.chosenSuit = CRAZY_NO_SUIT;
    for (CrazySeatRecord& s : r.seats)
        std::memset(s.hand, 0, sizeof s.hand);
    EXPECT_EQ(CheckCrazyRecord(r), nullptr);
}

// Every damaged record is refused, and the destination is left as it was.
TEST(CrazyRecordCheck, DamagedRecordsAreRefused)
{
    // Each damage works on its own copy of a sound record, so a refusal can only come from that
    // one change.
    struct Case {
        const char* what;
        std::function<void(CrazyEightsSaveBlock&)> damage;
    };
    const Case cases[] = {
        {"game number -1", [](CrazyEightsSaveBlock& r) { r.gameNumber = -1; }},
        {"dealer 4", [](CrazyEightsSaveBlock& r) { r.dealer = 4; }},
        {"current seat -1", [](CrazyEightsSaveBlock& r) { r.currentSeat = -1; }},
        {"turn seat 4", [](CrazyEightsSaveBlock& r) { r.turnSeat = 4; }},
        {"talk seat -2", [](CrazyEightsSaveBlock& r) { r.talkSeat = -2; }},
        {"chosen suit 5", [](CrazyEightsSaveBlock& r) { r.chosenSuit = 5; }},
        {"chosen suit -2", [](CrazyEightsSaveBlock& r) { r.chosenSuit = -2; }},
        {"penalty -3", [](CrazyEightsSaveBlock& r) { r.penalty = -3; }},
        {"penalty -10", [](CrazyEightsSaveBlock& r) { r.penalty = -10; }},
        {"penalty 8", [](CrazyEightsSaveBlock& r) { r.penalty = 8; }},
        {"penalty 100", [](CrazyEightsSaveBlock& r) { r.penalty = 100; }},
        {"penalty 106", [](CrazyEightsSaveBlock& r) { r.penalty = 106; }},
        {"direction 2", [](CrazyEightsSaveBlock& r) { r.direction = 2; }},
        {"passes 5", [](CrazyEightsSaveBlock& r) { r.passes = 5; }},
        {"talk event 9", [](CrazyEightsSaveBlock& r) { r.talkEvent = 9; }},
        {"talk event 12", [](CrazyEightsSaveBlock& r) { r.talkEvent = 12; }},
        {"move message 18", [](CrazyEightsSaveBlock& r) { r.moveMessage = 18; }},
        {"draws in a row -1", [](CrazyEightsSaveBlock& r) { r.drawsInARow = -1; }},
        {"pause flag 2", [](CrazyEightsSaveBlock& r) { r.pause = 2; }},
        {"hide-hands flag 7", [](CrazyEightsSaveBlock& r) { r.hideHands = 7; }},
        {"game-end flag 2", [](CrazyEightsSaveBlock& r) { r.gameEndRecorded = 2; }},
        {"named suit 2", [](CrazyEightsSaveBlock& r) { r.seats[1].namedSuits[SPADES] = 2; }},
        {"drawn-on suit 9", [](CrazyEightsSaveBlock& r) { r.seats[3].drawnOnSuits[CLUBS] = 9; }},
        {"score -1", [](CrazyEightsSaveBlock& r) { r.seats[2].score = -1; }},
        {"previous score above the score", [](CrazyEightsSaveBlock& r) { r.seats[0].previousScore = 41; }},
        {"stock top 52", [](CrazyEightsSaveBlock& r) { r.stockTop = 52; }},
        {"stock top -2", [](CrazyEightsSaveBlock& r) { r.stockTop = -2; }},
        {"stock top below its cards", [](CrazyEightsSaveBlock& r) { r.stockTop = 45; }},
        {"discard top beyond its cards", [](CrazyEightsSaveBlock& r) { r.discardTop = 2; }},
        {"card of no deck", [](CrazyEightsSaveBlock& r) { r.seats[1].hand[0] = MakeCard(ACEHIGH, CLUBS); }},
        {"suit 5", [](CrazyEightsSaveBlock& r) { r.stock[3] = MakeCard(3, TAROT_TRUMPS); }},
        {"face-down code", [](CrazyEightsSaveBlock& r) { r.discard[0] = HIDDEN_CARD; }},
        {"card twice", [](CrazyEightsSaveBlock& r) { r.stock[0] = Card("AC"); }},
        {"card held and discarded", [](CrazyEightsSaveBlock& r) { r.seats[1].hand[0] = Card("4C"); }},
        {"card missing", [](CrazyEightsSaveBlock& r) { r.seats[1].hand[0] = EMPTY_CARD; }},
        {"hand with a gap",
         [](CrazyEightsSaveBlock& r) {
             // South's AC 2C becomes an empty slot, 2C, AC. The same cards are held, so only the
             // gap is wrong.
             r.seats[0].hand[0] = EMPTY_CARD;
             r.seats[0].hand[2] = Card("AC");
         }},
        {"cards without an upcard",
         [](CrazyEightsSaveBlock& r) {
             // Both discards move onto the stock, whose top goes from 46 to 48. The deck stays
             // whole and the named suit is cleared, which leaves the missing upcard as the only
             // fault.
             r.stock[++r.stockTop] = r.discard[0];
             r.stock[++r.stockTop] = r.discard[1];
             r.discard[0] = r.discard[1] = EMPTY_CARD;
             r.discardTop = -1;
             r.chosenSuit = CRAZY_NO_SUIT;
         }},
        {"named suit over a four", [](CrazyEightsSaveBlock& r) { std::swap(r.discard[0], r.discard[1]); }},
        {"suit to name over a four",
         [](CrazyEightsSaveBlock& r) {
             // The swap puts 4C on top of 8D. ANY_SUIT means that a suit is still to be named,
             // which can only be so over an eight.
             std::swap(r.discard[0], r.discard[1]);
             r.chosenSuit = ANY_SUIT;
         }},
    };
    for (const Case& c : cases) {
        CrazyEightsSaveBlock r = GoldenRecord();
        c.damage(r);
        // The damage passes through bytes, as it would in a saved file, so the writer must keep
        // wrong values as they are and not correct them.
        std::vector<u8> bytes(CRAZY_RECORD_SIZE);
        WriteCrazyRecord(r, bytes.data());
        CrazyEightsSaveBlock target{};
        // 99 is a marker: the golden record has hand number 2, so a target overwritten before the
        // check would show.
        target.handNumber = 99;
        const char* error = nullptr;
        EXPECT_FALSE(ReadCrazyRecord(bytes.data(), &target, &error)) << c.what;
        EXPECT_NE(error, nullptr) << c.what;
        EXPECT_EQ(target.handNumber, 99) << c.what;
        EXPECT_NE(CrazyState::CheckSavedBlock(bytes.data(), CRAZY_RECORD_SIZE), nullptr) << c.what;
    }
}

TEST(CrazyRecordCheck, SavedBlockOfTheWrongSizeIsRefused)
{
    std::vector<u8> bytes = GoldenBytes();
    // The sound block is accepted first, so the refusals after it are due to the size or the null
    // pointer alone.
    EXPECT_EQ(CrazyState::CheckSavedBlock(bytes.data(), CRAZY_RECORD_SIZE), nullptr);
    EXPECT_NE(CrazyState::CheckSavedBlock(bytes.data(), CRAZY_RECORD_SIZE - 1), nullptr);
    EXPECT_NE(CrazyState::CheckSavedBlock(nullptr, CRAZY_RECORD_SIZE), nullptr);
}

// The records a game passes through are all accepted: after the deal, after every move of a few
// seeded hands with special cards and reshuffling, and after the hand is scored.
TEST_F(CrazyTable, RecordsOfWholeHandsAreAccepted)
{
    Options(1, true, 100);
    state.SetSkill(3);
    // Writes the live record to bytes and checks those, the way a save at this moment would be
    // checked on loading; the label tells which stage failed.
    auto accepted = [&](const char* when) {
        std::vector<u8> bytes(CRAZY_RECORD_SIZE);
        WriteCrazyRecord(R(), bytes.data());
        EXPECT_EQ(CrazyState::CheckSavedBlock(bytes.data(), CRAZY_RECORD_SIZE), nullptr) << when;
    };
    for (int seats = 2; seats <= 4; ++seats) {
        Seats(seats);
        state.NewGame();
        accepted("deal pending");
        for (int hand = 0; hand < 5; ++hand) {
            LogicalDeck deck;
            CrazyState::ShuffleDeck(deck);
            state.Deal(deck);
            accepted("dealt");
            // The limit of 500 moves keeps a hand that does not end from hanging the test.
            for (int move = 0; move < 500 && !state.IsHandOver(); ++move) {
                const int seat = state.GetCurrentSeat();
                // The order matters: a forced pass comes first, then a suit still owed after an
                // eight, and only then a card or a draw.
                if (state.MustCurrentPlayerPass()) {
                    state.Pass();
                } else if (state.GetChosenSuit() == ANY_SUIT) {
                    state.ChooseSuit(ai.ChooseSuit(seat, 3));
                } else {
                    // Under a penalty the AI is not asked at all; the empty card leads straight to
                    // a draw.
                    const CardCode card = state.GetPenalty() > 0 ? EMPTY_CARD : ai.ChooseCard(seat, 3);
                    if (card == EMPTY_CARD) {
                        // Discards go back before the draw, so that an exhausted stock can be
                        // refilled first.
                        state.ReshuffleDiscards();
                        state.DrawCard();
                    } else {
                        state.PlayCard(card);
                    }
                    state.ReshuffleDiscards();
                }
                // Runs after every kind of move, so the last call of a hand sees the finished one
                // before NewHand replaces it.
                accepted("in play");
            }
            state.NewHand();
        }
    }
    EXPECT_EQ(crazyAssertsSeen, 0) << crazyLastAssert;
}
