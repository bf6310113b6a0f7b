/*
 * Turns a CrazyEightsSaveBlock into file bytes and back, and refuses bytes that cannot be a game.
 * The writer and the reader walk the same fields in the same order, so a change to one needs the
 * same change in the other. ReadCrazyRecord fills a local record and passes it to
 * CheckCrazyRecord, which checks the header and then runs both piles and the four hands through
 * one shared CardTally. The checkers return the text of the first fault they meet, or nullptr.
 */
#include "games/crazyeights/CrazyRecord.h"

#include "base/LittleEndian.h"

#include <initializer_list>

namespace {

// Low byte first: 0x1234 is written as 0x34, 0x12.
void WriteU16(LittleEndianWriter& w, u16 v)
{
    w.U8(static_cast<u8>(v));
    w.U8(static_cast<u8>(v >> 8));
}

u16 ReadU16(LittleEndianReader& r)
{
    // The low byte is read in its own statement because C++ does not fix the order in which the
    // two operands of | are evaluated; a single expression could swap the bytes.
    const u16 low = r.U8();
    return static_cast<u16>(low | (r.U8() << 8));
}

void WriteCards(LittleEndianWriter& w, const u16* cards)
{
    for (int i = 0; i < CRAZY_PILE_SIZE; ++i)
        WriteU16(w, cards[i]);
}

void ReadCards(LittleEndianReader& r, u16* cards)
{
    for (int i = 0; i < CRAZY_PILE_SIZE; ++i)
        cards[i] = ReadU16(r);
}

bool IsDeckCard(u16 card)
{
    const int rank = GetRank(card);
    const int suit = GetSuit(card);
    return rank >= ACELOW && rank <= KING && suit >= CLUBS && suit <= SPADES;
}

bool IsSeat(i32 seat) { return seat >= 0 && seat < CRAZY_NUM_SEATS; }
bool IsSeatOrNone(i32 seat) { return seat == -1 || IsSeat(seat); }
bool IsFlag(u8 v) { return v <= 1; }

// Accepts 0, the even values -2 to -8, 1 to 7, and 101 to 105. The base value 100 itself is
// refused, since the queen's last forced draw is counted as 101.
bool IsPenalty(i32 p)
{
    return p == 0 || p == -2 || p == -4 || p == -6 || p == -8 || (p >= 1 && p <= 7) ||
           (p > CRAZY_QUEEN_BASE && p <= CRAZY_QUEEN_PENALTY);
}

// The numbering has a gap: 9 is no event and is refused.
bool IsTalkEvent(i32 e)
{
    return e == CRAZY_TALK_NONE || (e >= CRAZY_TALK_SUIT_NAMED && e <= CRAZY_TALK_PASS) ||
           e == CRAZY_TALK_BLOCKED || e == CRAZY_TALK_OUT;
}

// Every card of the deck seen at most once.
class CardTally {
public:
    // The card must already have passed IsDeckCard, or the index could fall outside m_seen. ACELOW
    // of CLUBS gets index 0 and each further suit starts KING places later. Returns false for a
    // card already seen, leaving the count as it was.
    bool Add(u16 card)
    {
        const int index = (GetSuit(card) - CLUBS) * KING + GetRank(card) - ACELOW;
        if (m_seen[index])
            return false;
        m_seen[index] = true;
        ++m_count;
        return true;
    }
    int Count() const { return m_count; }

private:
    bool m_seen[CRAZY_PILE_SIZE] = {};
    int m_count = 0;
};

// Cards 0..top are of the deck, the slots above are empty; each card goes into the tally.
const char* CheckPile(const u16* cards, i32 top, CardTally& tally)
{
    // The bounds are checked first; -1 is valid and means an empty pile, for which all slots must
    // be empty.
    if (top < -1 || top >= CRAZY_PILE_SIZE)
        return "pile top out of range";
    for (int i = 0; i < CRAZY_PILE_SIZE; ++i) {
        if (i > top) {
            if (cards[i] != EMPTY_CARD)
                return "pile not packed";
        } else if (!IsDeckCard(cards[i])) {
            return "card code out of range";
        } else if (!tally.Add(cards[i])) {
            return "card twice";
        }
    }
    return nullptr;
}

const char* CheckHand(const u16* hand, CardTally& tally)
{
    // A hand stores no top, so it is taken from the first empty slot. Cards in slots 0, 1 and 3
    // give a top of 1, and CheckPile then reports slot 3 as not packed. A hand of all 52 cards
    // stops at the array's end with top 51.
    int n = 0;
    while (n < CRAZY_PILE_SIZE && hand[n] != EMPTY_CARD)
        ++n;
    return CheckPile(hand, n - 1, tally);
}

const char* CheckSeat(const CrazySeatRecord& s, CardTally& tally)
{
    if (s.score < 0 || s.previousScore < 0 || s.previousScore > s.score)
        return "score out of range";
    // The flags are indexed by the suit's own number, so slot 0 belongs to no suit and is left out
    // of the check.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (!IsFlag(s.namedSuits[suit]) || !IsFlag(s.drawnOnSuits[suit]))
            return "suit flag out of range";
    return CheckHand(s.hand, tally);
}

const char* CheckHeader(const CrazyEightsSaveBlock& r)
{
    if (r.gameNumber < 0 || r.handNumber < 0)
        return "game or hand number out of range";
    if (!IsSeat(r.dealer) || !IsSeat(r.currentSeat) || !IsSeatOrNone(r.turnSeat) || !IsSeatOrNone(r.talkSeat))
        return "seat out of range";
    if (r.chosenSuit < CRAZY_NO_SUIT || r.chosenSuit > SPADES)
        return "chosen suit out of range";
    if (!IsPenalty(r.penalty))
        return "penalty out of range";
    if (r.direction != 0 && r.direction != 1)
        return "direction out of range";
    if (r.passes < 0 || r.passes > CRAZY_NUM_SEATS)
        return "passes out of range";
    if (!IsTalkEvent(r.talkEvent))
        return "talk event out of range";
    if (r.drawsInARow < 0 || r.drawsInARow > CRAZY_PILE_SIZE)
        return "draws in a row out of range";
    if (r.moveMessage < CRAZY_MESSAGE_NONE || r.moveMessage > CRAZY_MESSAGE_BLOCKED)
        return "move message out of range";
    for (u8 flag : {r.humanMoved, r.gameEndRecorded, r.pause, r.resultsShown, r.special, r.hideHands, r.noticeShown})
        if (!IsFlag(flag))
            return "flag out of range";
    return nullptr;
}

} // namespace

const char* CheckCrazyRecord(const CrazyEightsSaveBlock& r)
{
    if (const char* fault = CheckHeader(r))
        return fault;
    // One tally serves the stock, the discards and every hand, so a card lying in two different
    // places is caught as well as one repeated within a pile.
    CardTally tally;
    if (const char* fault = CheckPile(r.stock, r.stockTop, tally))
        return fault;
    if (const char* fault = CheckPile(r.discard, r.discardTop, tally))
        return fault;
    for (const CrazySeatRecord& s : r.seats)
        if (const char* fault = CheckSeat(s, tally))
            return fault;
    // Duplicates have been refused by now, so a count of 52 means the full deck, and 0 means that
    // no cards are dealt yet.
    if (tally.Count() != 0 && tally.Count() != CRAZY_PILE_SIZE)
        return "cards missing";
    if (tally.Count() != 0 && r.discardTop < 0)
        return "no upcard";
    // A named suit, or one still to be named, lies only over an eight.
    if (r.chosenSuit != CRAZY_NO_SUIT && (r.discardTop < 0 || GetRank(r.discard[r.discardTop]) != EIGHT))
        return "chosen suit without an eight";
    return nullptr;
}

void WriteCrazyRecord(const CrazyEightsSaveBlock& r, u8* out)
{
    LittleEndianWriter w(out, CRAZY_RECORD_SIZE);
    for (i32 v : {r.gameNumber, r.handNumber, r.dealer, r.currentSeat, r.chosenSuit, r.penalty, r.direction, r.passes})
        w.I32(v);
    w.U8(r.humanMoved);
    // Stands for padding1 at offset 33, which keeps reservedCard at 34.
    w.Zeros(1);
    WriteU16(w, r.reservedCard);
    WriteCards(w, r.stock);
    w.I32(r.stockTop);
    WriteCards(w, r.discard);
    w.I32(r.discardTop);
    for (u8 v : {r.gameEndRecorded, r.reserved, r.pause, r.resultsShown})
        w.U8(v);
    for (i32 v : {r.turnSeat, r.talkEvent, r.talkSeat, r.drawsInARow, r.moveMessage})
        w.I32(v);
    for (u8 v : {r.special, r.hideHands, r.noticeShown})
        w.U8(v);
    w.Zeros(1);
    for (const CrazySeatRecord& s : r.seats) {
        WriteCards(w, s.hand);
        w.I32(s.score);
        w.I32(s.previousScore);
        w.Bytes(s.namedSuits, CRAZY_SUIT_SLOTS);
        w.Bytes(s.drawnOnSuits, CRAZY_SUIT_SLOTS);
        // The two flag arrays end at offset 122 of the seat, and two zeros bring the reserved
        // values to 124. A seat then takes 144 bytes, and four of them after the 280-byte header
        // make 856.
        w.Zeros(2);
        for (i32 v : s.reserved)
            w.I32(v);
    }
}

bool ReadCrazyRecord(const u8* in, CrazyEightsSaveBlock* record, const char** error)
{
    // Starts zeroed, so the skipped padding is zero in memory whatever the file holds there.
    CrazyEightsSaveBlock r{};
    LittleEndianReader b(in, CRAZY_RECORD_SIZE);
    for (i32* v : {&r.gameNumber, &r.handNumber, &r.dealer, &r.currentSeat, &r.chosenSuit, &r.penalty, &r.direction,
                   &r.passes})
        *v = b.I32();
    r.humanMoved = b.U8();
    b.Skip(1);
    r.reservedCard = ReadU16(b);
    ReadCards(b, r.stock);
    r.stockTop = b.I32();
    ReadCards(b, r.discard);
    r.discardTop = b.I32();
    for (u8* v : {&r.gameEndRecorded, &r.reserved, &r.pause, &r.resultsShown})
        *v = b.U8();
    for (i32* v : {&r.turnSeat, &r.talkEvent, &r.talkSeat, &r.drawsInARow, &r.moveMessage})
        *v = b.I32();
    for (u8* v : {&r.special, &r.hideHands, &r.noticeShown})
        *v = b.U8();
    b.Skip(1);
    for (CrazySeatRecord& s : r.seats) {
        ReadCards(b, s.hand);
        s.score = b.I32();
        s.previousScore = b.I32();
        b.Bytes(s.namedSuits, CRAZY_SUIT_SLOTS);
        b.Bytes(s.drawnOnSuits, CRAZY_SUIT_SLOTS);
        b.Skip(2);
        for (i32& v : s.reserved)
            v = b.I32();
    }
    const char* fault = CheckCrazyRecord(r);
    // The caller may pass a null error. When the record is accepted, *error is set to nullptr, so
    // no old text is left in it.
    if (error)
        *error = fault;
    if (fault)
        return false;
    *record = r;
    return true;
}
