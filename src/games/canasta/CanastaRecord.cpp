/*
 * Turns a Canasta record into its fixed block of bytes, turns such a block back into a record, and
 * judges whether a record makes sense. The writer and the reader walk the fields in the same order
 * through paired helpers, so a change to one side needs the same change on the other and in the
 * size constants. Reading checks only the size and the end position; CheckCanastaRecord looks at
 * the values, cards first and single fields after.
 */
#include "games/canasta/CanastaRecord.h"

#include "base/LittleEndian.h"

#include <initializer_list>

namespace {

// Writes all n entries, empty ones included, so a list takes the same room however few cards it
// holds: 216 bytes for 108 entries.
void WriteList(LittleEndianWriter& out, const CardCode* cards, int n)
{
    for (int i = 0; i < n; ++i)
        out.U16(cards[i]);
}

void ReadList(LittleEndianReader& in, CardCode* cards, int n)
{
    for (int i = 0; i < n; ++i)
        cards[i] = in.U16();
}

// Five lists make 1080 bytes; four flags, the count, one flag with three zeros and the answer add
// 16, giving the 1096 of CANASTA_SEAT_RECORD_SIZE.
void WriteSeat(LittleEndianWriter& out, const CanastaSeatRecord& s)
{
    for (const CardCode* list : {s.hand, s.meldedHistory, s.discardedHistory, s.takenFromPile, s.passedCards})
        WriteList(out, list, CANASTA_CARDS);
    out.U8(s.hasDrawn);
    out.U8(s.mustReplaceRedThree);
    out.U8(s.takingPile);
    out.U8(s.askedPartner);
    out.I32(s.pileRankPlayed);
    out.U8(s.hasMeldedEarlier);
    // Fills up the single flag to four bytes, so that partnerAnswer starts at byte 1092 of the
    // seat.
    out.Zeros(3);
    out.I32(s.partnerAnswer);
}

// Must mirror WriteSeat field for field, since the block carries no tags to tell the fields apart.
void ReadSeat(LittleEndianReader& in, CanastaSeatRecord& s)
{
    for (CardCode* list : {s.hand, s.meldedHistory, s.discardedHistory, s.takenFromPile, s.passedCards})
        ReadList(in, list, CANASTA_CARDS);
    s.hasDrawn = in.U8();
    s.mustReplaceRedThree = in.U8();
    s.takingPile = in.U8();
    s.askedPartner = in.U8();
    s.pileRankPlayed = in.I32();
    s.hasMeldedEarlier = in.U8();
    in.Skip(3);
    s.partnerAnswer = in.I32();
}

}  // namespace

// The caller provides the full CANASTA_SAVE_BLOCK_SIZE bytes; nothing here can tell if the block
// is shorter.
void WriteCanastaRecord(const CanastaRecord& r, u8* block)
{
    LittleEndianWriter out(block, CANASTA_SAVE_BLOCK_SIZE);
    out.Zeros(CANASTA_RESERVED_SIZE);
    WriteList(out, r.stock, CANASTA_CARDS);
    WriteList(out, r.discardPile, CANASTA_CARDS);
    for (const CanastaSeatRecord& s : r.seats)
        WriteSeat(out, s);
    for (i32 v : r.score)
        out.I32(v);
    for (i32 v : r.initialMeldMinimum)
        out.I32(v);
    // The three dimensions go out as one run of 330 codes, by partnership, then slot, then place:
    // the second partnership's slot 2 starts at entry (15 + 2) * 11 = 187.
    WriteList(out, &r.melds[0][0][0], 2 * CANASTA_SLOTS * CANASTA_SLOT_SIZE);
    // From here on come the last 48 bytes: 4 of flags and seats, 8 of numbers, 4 of flags, 16 of
    // numbers, 8 of flags and 8 for the table talk, the zeros included.
    out.U8(r.hasInitialMeld[0]);
    out.U8(r.hasInitialMeld[1]);
    out.I8(r.currentSeat);
    out.I8(r.dealer);
    out.I32(r.gameNumber);
    out.I32(r.handNumber);
    out.U8(r.upCardSettled);
    out.U8(r.humanMeldedThisTurn);
    out.U8(r.handEndedByStock);
    out.Zeros(1);
    out.I32(r.pileRank);
    out.I32(r.drawCount);
    out.I32(r.actingSeat);
    out.I32(r.askPartnerState);
    out.U8(r.humanHasMoved);
    out.U8(r.handScored);
    out.U8(r.statsRecorded);
    out.U8(r.thinkPause);
    out.U8(r.standingsShown);
    out.Zeros(3);
    out.I32(r.talkEvent);
    out.I32(r.talkSeat);
}

bool ReadCanastaRecord(const u8* block, size_t size, CanastaRecord* record)
{
    if (size != CANASTA_SAVE_BLOCK_SIZE)
        return false;
    // Filled in a local record, so that the caller's stays untouched when the block is refused.
    CanastaRecord r{};
    LittleEndianReader in(block, size);
    in.Skip(CANASTA_RESERVED_SIZE);
    ReadList(in, r.stock, CANASTA_CARDS);
    ReadList(in, r.discardPile, CANASTA_CARDS);
    for (CanastaSeatRecord& s : r.seats)
        ReadSeat(in, s);
    for (i32& v : r.score)
        v = in.I32();
    for (i32& v : r.initialMeldMinimum)
        v = in.I32();
    ReadList(in, &r.melds[0][0][0], 2 * CANASTA_SLOTS * CANASTA_SLOT_SIZE);
    r.hasInitialMeld[0] = in.U8();
    r.hasInitialMeld[1] = in.U8();
    r.currentSeat = in.I8();
    r.dealer = in.I8();
    r.gameNumber = in.I32();
    r.handNumber = in.I32();
    r.upCardSettled = in.U8();
    r.humanMeldedThisTurn = in.U8();
    r.handEndedByStock = in.U8();
    in.Skip(1);
    r.pileRank = in.I32();
    r.drawCount = in.I32();
    r.actingSeat = in.I32();
    r.askPartnerState = in.I32();
    r.humanHasMoved = in.U8();
    r.handScored = in.U8();
    r.statsRecorded = in.U8();
    r.thinkPause = in.U8();
    r.standingsShown = in.U8();
    in.Skip(3);
    r.talkEvent = in.I32();
    r.talkSeat = in.I32();
    // Catches a reader that has drifted from the layout: the fields must use up the block exactly,
    // with nothing left over.
    if (!in.Ok() || in.Remaining() != 0)
        return false;
    *record = r;
    return true;
}

// Thirteen ranks in four suits and two jokers: 54 codes, each of which the double deck holds
// twice.
bool IsCanastaCard(CardCode card)
{
    const int rank = GetRank(card);
    const int suit = GetSuit(card);
    if (rank == JOKER)
        return suit == CLUBS || suit == DIAMONDS;
    return rank >= TWO && rank <= ACEHIGH && suit >= CLUBS && suit <= SPADES;
}

namespace {

bool IsCardOrEmpty(CardCode c) { return c == EMPTY_CARD || IsCanastaCard(c); }

// Codes first, then packing, so that a bad code is named as such.
const char* CheckList(const CardCode* cards, int n)
{
    for (int i = 0; i < n; ++i)
        if (!IsCardOrEmpty(cards[i]))
            return "card code out of range";
    if (!AreRecordCardsPacked(cards, n, IsCanastaCard))
        return "card list not packed";
    return nullptr;
}

bool IsWild(CardCode c) { return GetRank(c) == TWO || GetRank(c) == JOKER; }

// From FOUR up a slot's index is its rank, so slot 7 takes sevens, twos and jokers. The slots of
// threes take no wild cards, and slots 0 and 1 must stay empty because nothing fits there. Empty
// places are passed over, as the packing is CheckList's concern.
const char* CheckSlot(const CardCode* slot, int index)
{
    for (int i = 0; i < CANASTA_SLOT_SIZE; ++i) {
        const CardCode c = slot[i];
        if (c == EMPTY_CARD)
            continue;
        const int rank = GetRank(c);
        const bool fits = index == CANASTA_BLACK_THREE_SLOT ? rank == THREE && IsBlackCard(c)
                          : index == CANASTA_RED_THREE_SLOT ? rank == THREE && IsRedCard(c)
                          : index >= FOUR                   ? rank == index || IsWild(c)
                                                            : false;
        if (!fits)
            return "card in the wrong meld slot";
    }
    return nullptr;
}

// Each of the 54 codes of one pack twice, or no card at all.
const char* CheckDeck(const CanastaRecord& r)
{
    // Every code is a Canasta card by now.
    int copies[JOKER + 1][SPADES + 1] = {};
    int total = 0;
    // Only the stock, the pile, the hands and the melds are counted, as together they make up the
    // deck; the histories and the other lists of a seat stay out.
    auto add = [&](const CardCode* cards, int n) {
        for (int i = 0; i < n; ++i)
            if (cards[i] != EMPTY_CARD) {
                ++copies[GetRank(cards[i])][GetSuit(cards[i])];
                ++total;
            }
    };
    add(r.stock, CANASTA_CARDS);
    add(r.discardPile, CANASTA_CARDS);
    for (const CanastaSeatRecord& s : r.seats)
        add(s.hand, CANASTA_CARDS);
    add(&r.melds[0][0][0], 2 * CANASTA_SLOTS * CANASTA_SLOT_SIZE);
    // A record without a single card passes, so this test has to come before the one for 108.
    if (total == 0)
        return nullptr;
    if (total != CANASTA_CARDS)
        return "not the 108 cards of the deck";
    // The total alone is not enough: three 10C and one 9C still add up to 108, but give counts of
    // 3 and 1.
    for (int rank = TWO; rank <= JOKER; ++rank)
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (IsCanastaCard(static_cast<CardCode>(MakeCard(rank, suit))) && copies[rank][suit] != 2)
                return "a card is not there twice";
    return nullptr;
}

bool AreFlags(std::initializer_list<u8> flags)
{
    for (u8 f : flags)
        if (!IsRecordFlag(f))
            return false;
    return true;
}

bool InRange(i32 v, i32 low, i32 high) { return v >= low && v <= high; }

}  // namespace

// Reports one fault at most, the first in the order of the tests. That order matters: the card
// codes must be known good before CheckDeck uses their rank and suit as array indexes.
const char* CheckCanastaRecord(const CanastaRecord& r)
{
    const char* fault = nullptr;
    // Keeps the first message and drops later ones, which lets the loops below run on without a
    // test after each call.
    auto check = [&fault](const char* f) {
        if (fault == nullptr)
            fault = f;
    };
    check(CheckList(r.stock, CANASTA_CARDS));
    check(CheckList(r.discardPile, CANASTA_CARDS));
    for (const CanastaSeatRecord& s : r.seats)
        for (const CardCode* list : {s.hand, s.meldedHistory, s.discardedHistory, s.takenFromPile, s.passedCards})
            check(CheckList(list, CANASTA_CARDS));
    for (int p = 0; p < 2; ++p)
        for (int slot = 0; slot < CANASTA_SLOTS; ++slot) {
            check(CheckList(r.melds[p][slot], CANASTA_SLOT_SIZE));
            check(CheckSlot(r.melds[p][slot], slot));
        }
    // The gate before CheckDeck: a code out of range must not get past this point.
    if (fault != nullptr)
        return fault;
    if ((fault = CheckDeck(r)) != nullptr)
        return fault;

    if (!IsRecordSeat(r.currentSeat, CANASTA_SEATS) || !IsRecordSeat(r.dealer, CANASTA_SEATS))
        return "current seat or dealer is not a seat";
    // Unlike the current seat and the dealer, these two may also stand for no seat.
    if (!IsRecordSeatOrNone(r.actingSeat, CANASTA_SEATS) || !IsRecordSeatOrNone(r.talkSeat, CANASTA_SEATS))
        return "acting or talk seat is not a seat";
    if (!InRange(r.askPartnerState, 0, 2) || !InRange(r.talkEvent, -1, CANASTA_LAST_TALK_EVENT))
        return "question or talk event out of range";
    // -1 is accepted beside the ranks from two to joker.
    if (r.pileRank != -1 && !InRange(r.pileRank, TWO, JOKER))
        return "pile rank out of range";
    if (!InRange(r.drawCount, 0, CANASTA_CARDS))
        return "draw count out of range";
    for (i32 minimum : r.initialMeldMinimum)
        if (minimum != 15 && minimum != 50 && minimum != 90 && minimum != 120)
            return "initial-meld minimum out of range";
    if (!AreFlags({r.hasInitialMeld[0], r.hasInitialMeld[1], r.upCardSettled, r.humanMeldedThisTurn,
                   r.handEndedByStock, r.humanHasMoved, r.handScored, r.statsRecorded, r.thinkPause,
                   r.standingsShown}))
        return "flag out of range";
    for (const CanastaSeatRecord& s : r.seats) {
        if (!AreFlags({s.hasDrawn, s.mustReplaceRedThree, s.takingPile, s.askedPartner, s.hasMeldedEarlier}))
            return "seat flag out of range";
        if (!InRange(s.partnerAnswer, -1, 1))
            return "partner answer out of range";
        // In spite of its name the field is held to the bounds of a count, 0 to 108, not to those
        // of a rank.
        if (!InRange(s.pileRankPlayed, 0, CANASTA_CARDS))
            return "pile rank count out of range";
    }
    return nullptr;
}
