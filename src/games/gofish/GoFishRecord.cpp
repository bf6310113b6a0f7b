/*
 * Converts a Go Fish game to and from its fixed little-endian file bytes and decides whether a
 * record describes a possible game. Reading fills a local block, checks it and copies it to the
 * caller only when no fault was found; writing does no checking. The check runs in two steps:
 * field ranges first, then the cards, whose counting relies on those ranges. Writer and reader
 * must go through the fields in the same order, padding included.
 */
#include "games/gofish/GoFishRecord.h"

#include "base/LittleEndian.h"
#include "card/CardCodes.h"

namespace {

bool IsDeckCard(u16 code)
{
    const int rank = GetRank(code);
    const int suit = GetSuit(code);
    return rank >= TWO && rank <= ACEHIGH && suit >= CLUBS && suit <= SPADES;
}

// Counts filled slots wherever they are, so the result bounds an index only for a hand already
// known to be packed.
int CountHand(const GoFishSeatRecord& seat)
{
    int n = 0;
    for (u16 c : seat.hand)
        n += c != EMPTY_CARD;
    return n;
}

bool IsStage(i32 stage) { return stage >= GOFISH_GS_DEALING && stage <= GOFISH_GS_STANDINGS; }

const char* CheckFields(const GoFishSaveBlock& r)
{
    if (r.turnNumber < 0)
        return "turn number out of range";
    if (!IsRecordFlag(r.untouched) || !IsRecordFlag(r.lucky))
        return "flag out of range";
    if (!IsRecordSeat(r.dealer, GOFISH_NUM_PLAYERS) || !IsRecordSeat(r.currentPlayer, GOFISH_NUM_PLAYERS))
        return "seat out of range";
    // The current seat is known to be 0 to 3 here, so a chosen player of -1 cannot equal it.
    if (!IsRecordSeatOrNone(r.chosenPlayer, GOFISH_NUM_PLAYERS) || r.chosenPlayer == r.currentPlayer)
        return "chosen player is not another seat";
    if (!IsStage(r.stage) || r.stage == GOFISH_GS_HAND_REFILLED || !IsStage(r.previousStage))
        return "stage out of range";
    // A position of 32 is valid and means the stock is used up; the field is unsigned, so no lower
    // bound is needed.
    if (r.stockPosition > GOFISH_STOCK_SIZE)
        return "stock position out of range";
    for (const GoFishSeatRecord& s : r.seats) {
        if (s.books < 0 || s.books > GOFISH_NUM_RANKS)
            return "books out of range";
        if (!AreRecordCardsPacked(s.hand, GOFISH_MAX_HAND_SIZE, IsDeckCard))
            return "hand not packed or card code out of range";
    }
    // Comes after the packing check, so the count is also the first free slot: with 5 cards held,
    // indices 0 to 4 pass.
    const int held = CountHand(r.seats[r.currentPlayer]);
    if (r.chosenCardIndex != -1 && (r.chosenCardIndex < 0 || r.chosenCardIndex >= held))
        return "chosen card index not in the hand";
    return nullptr;
}

const char* CheckBeforeDeal(const GoFishSaveBlock& r)
{
    for (const GoFishSeatRecord& s : r.seats)
        if (CountHand(s) != 0 || s.books != 0)
            return "cards or books before the deal";
    for (u16 c : r.stock)
        if (c != EMPTY_CARD)
            return "cards or books before the deal";
    return nullptr;
}

// Hands and the undrawn stock hold each rank four times or not at all; the ranks gone are the books.
const char* CheckCards(const GoFishSaveBlock& r)
{
    // One tally covers all hands and the undrawn stock, so a card found in two places is caught as
    // well as one repeated within a hand.
    RecordCardTally tally(IsDeckCard);
    int perRank[ACEHIGH + 1] = {};
    for (const GoFishSeatRecord& s : r.seats) {
        if (!tally.AddAll(s.hand, GOFISH_MAX_HAND_SIZE))
            return "card twice";
        for (u16 c : s.hand)
            if (c != EMPTY_CARD)
                ++perRank[GetRank(c)];
    }
    for (int i = 0; i < GOFISH_STOCK_SIZE; ++i) {
        const u16 c = r.stock[i];
        // A drawn slot may be empty or still show its old card. It is not counted, because that
        // card has since gone to a hand or a book.
        if (i < r.stockPosition) {
            if (c != EMPTY_CARD && !IsDeckCard(c))
                return "card code out of range";
            continue;
        }
        if (c == EMPTY_CARD || !tally.Add(c))
            return "undrawn stock card missing or twice";
        ++perRank[GetRank(c)];
    }
    // Each rank absent from hands and stock must be matched by one book. If three ranks are gone,
    // the four seats' books must add up to 3.
    int ranksGone = 0;
    for (int rank = TWO; rank <= ACEHIGH; ++rank) {
        if (perRank[rank] != 0 && perRank[rank] != 4)
            return "rank neither whole nor laid down";
        ranksGone += perRank[rank] == 0;
    }
    int books = 0;
    for (const GoFishSeatRecord& s : r.seats)
        books += s.books;
    return books == ranksGone ? nullptr : "books differ from the ranks laid down";
}

} // namespace

const char* CheckGoFishRecord(const GoFishSaveBlock& r)
{
    if (const char* fault = CheckFields(r))
        return fault;
    return r.stage == GOFISH_GS_DEALING ? CheckBeforeDeal(r) : CheckCards(r);
}

// The caller provides GOFISH_RECORD_SIZE bytes at out. Each Zeros call stands for a padding field
// and keeps the next field at its offset, as the one before the stock puts it at byte 18.
void WriteGoFishRecord(const GoFishSaveBlock& r, u8* out)
{
    LittleEndianWriter w(out, GOFISH_RECORD_SIZE);
    w.U32(r.gameNumber);
    w.U32(r.handNumber);
    w.I32(r.turnNumber);
    w.U8(r.untouched);
    w.I8(r.dealer);
    w.I8(r.currentPlayer);
    w.I8(r.chosenPlayer);
    w.I8(r.chosenCardIndex);
    w.Zeros(1);
    for (u16 c : r.stock)
        w.U16(c);
    w.U8(r.stockPosition);
    w.Zeros(1);
    w.I32(r.stage);
    w.I32(r.previousStage);
    w.U8(r.lucky);
    w.Zeros(1);
    for (const GoFishSeatRecord& s : r.seats) {
        for (u16 c : s.hand)
            w.U16(c);
        w.I8(s.books);
        w.Zeros(1);
    }
    w.Zeros(2);
}

bool ReadGoFishRecord(const u8* in, size_t size, GoFishSaveBlock* record, const char** error)
{
    GoFishSaveBlock r{};
    LittleEndianReader b(in, size);
    // A wrong size does not stop the reading here; it shows at Ok() below, before any field is
    // judged.
    b.Expect(size == GOFISH_RECORD_SIZE);
    r.gameNumber = b.U32();
    r.handNumber = b.U32();
    r.turnNumber = b.I32();
    r.untouched = b.U8();
    r.dealer = b.I8();
    r.currentPlayer = b.I8();
    r.chosenPlayer = b.I8();
    r.chosenCardIndex = b.I8();
    b.Skip(1);
    for (u16& c : r.stock)
        c = b.U16();
    r.stockPosition = b.U8();
    b.Skip(1);
    r.stage = b.I32();
    r.previousStage = b.I32();
    r.lucky = b.U8();
    b.Skip(1);
    for (GoFishSeatRecord& s : r.seats) {
        for (u16& c : s.hand)
            c = b.U16();
        s.books = b.I8();
        b.Skip(1);
    }
    b.Skip(2);
    const char* fault = b.Ok() ? CheckGoFishRecord(r) : "record size differs";
    // Also set on success, to nullptr, so a caller need not clear it first.
    if (error)
        *error = fault;
    if (fault)
        return false;
    *record = r;
    return true;
}
