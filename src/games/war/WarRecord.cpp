/*
 * Turns a War game's record into little-endian bytes and back, and judges whether a record
 * describes a game that can be reached. Writing and reading go through the same fields in the same
 * order, the header first and then the seats, so a change to one side must be made to the other.
 * Reading fills a local record and hands it out once CheckWarRecord finds no fault. The checks
 * build on each other: the seats, then the tally of cards, then the table.
 */
#include "games/war/WarRecord.h"

#include "card/CardCodes.h"
#include "base/LittleEndian.h"

namespace {

// War plays the 52 cards of one deck, the ace high.
bool IsWarCard(u16 code)
{
    return GetRank(code) >= TWO && GetRank(code) <= ACEHIGH && GetSuit(code) >= CLUBS && GetSuit(code) <= SPADES;
}

int CountPile(const u16* pile)
{
    int n = 0;
    while (n < WAR_PILE_SIZE && pile[n] != EMPTY_CARD)
        ++n;
    return n;
}

const char* CheckSeat(const WarSeatRecord& seat)
{
    for (const u16* pile : seat.piles)
        if (!AreRecordCardsPacked(pile, WAR_PILE_SIZE, IsWarCard))
            return "pile not packed or card code out of range";
    if (seat.warsWon < 0)
        return "wars won out of range";
    // An aim is the target's index minus the piece's own, so piece 0 may hold 0 to 2, piece 1 -1
    // to 1 and piece 2 -2 to 0.
    for (int i = 0; i < WAR_NUM_PIECES; ++i) {
        if (!IsRecordFlag(seat.pieceHit[i]))
            return "piece hit flag out of range";
        // A piece aims at one of the opponent's three pieces.
        if (seat.pieceAim[i] < -i || seat.pieceAim[i] > WAR_NUM_PIECES - 1 - i)
            return "piece aim out of range";
    }
    return nullptr;
}

// Cards lie on the table only while a round is open: seat 1 turns up first, and every
// comparison made in the round so far was a tie, each having put at most three cards down.
const char* CheckTable(const WarRecord& r)
{
    const u16* up0 = r.seats[0].piles[WAR_FACE_UP];
    const u16* up1 = r.seats[1].piles[WAR_FACE_UP];
    const int shown0 = CountPile(up0);
    const int shown1 = CountPile(up1);
    // With two cards up for seat 0, seat 1 may show two (both comparisons tied) or three (it has
    // opened the next one).
    if (shown1 != shown0 && shown1 != shown0 + 1)
        return "face-up cards out of turn";
    for (int i = 0; i < shown0; ++i)
        if (GetRank(up0[i]) != GetRank(up1[i]))
            return "a decided comparison left on the table";
    // While seat 0 has turned nothing up, no card may lie face down; after two ties the limit is 3
    // * 2 = 6 for each seat.
    for (const WarSeatRecord& seat : r.seats)
        if (CountPile(seat.piles[WAR_FACE_DOWN]) > WAR_MAX_DOWN * shown0)
            return "face-down cards without a tie";
    return nullptr;
}

void WriteSeat(LittleEndianWriter& w, const WarSeatRecord& seat)
{
    for (const u16* pile : seat.piles)
        for (int i = 0; i < WAR_PILE_SIZE; ++i)
            w.U16(pile[i]);
    w.I32(seat.warsWon);
    for (u8 hit : seat.pieceHit)
        w.U8(hit);
    w.Zeros(1);
    for (i32 aim : seat.pieceAim)
        w.I32(aim);
}

void ReadSeat(LittleEndianReader& in, WarSeatRecord& seat)
{
    for (u16* pile : seat.piles)
        for (int i = 0; i < WAR_PILE_SIZE; ++i)
            pile[i] = in.U16();
    seat.warsWon = in.I32();
    for (u8& hit : seat.pieceHit)
        hit = in.U8();
    // The byte at offset 319 is stepped over and not kept, so whatever a file holds there does not
    // reach the record.
    in.Skip(1);
    seat.padding = 0;
    for (i32& aim : seat.pieceAim)
        aim = in.I32();
}

} // namespace

bool WriteWarRecord(const WarRecord& r, u8* out, std::size_t size)
{
    LittleEndianWriter w(out, size);
    w.U32(r.dealCount);
    w.I32(r.roundNumber);
    w.I32(r.result);
    w.U8(r.gameOverTalkDone);
    w.U8(r.celebrationDone);
    w.U8(r.pauseDone);
    w.Zeros(1);
    for (const WarSeatRecord& seat : r.seats)
        WriteSeat(w, seat);
    return w.Ok();
}

bool ReadWarRecord(const u8* in, std::size_t size, WarRecord* record, const char** error)
{
    WarRecord r{};
    // A null block counts as zero bytes and so ends up refused as too short.
    LittleEndianReader b(in, in ? size : 0);
    r.dealCount = b.U32();
    r.roundNumber = b.I32();
    r.result = b.I32();
    r.gameOverTalkDone = b.U8();
    r.celebrationDone = b.U8();
    r.pauseDone = b.U8();
    b.Skip(1);
    for (WarSeatRecord& seat : r.seats)
        ReadSeat(b, seat);
    // The values are judged only after a complete read. On success this leaves nullptr in *error.
    const char* fault = b.Ok() ? CheckWarRecord(r) : "record too short";
    if (error)
        *error = fault;
    if (fault)
        return false;
    *record = r;
    return true;
}

const char* CheckWarRecord(const WarRecord& r)
{
    if (r.roundNumber < 1)
        return "round number out of range";
    if (r.result < WAR_IN_PROGRESS || r.result > WAR_DRAWN)
        return "result out of range";
    if (!IsRecordFlag(r.gameOverTalkDone) || !IsRecordFlag(r.celebrationDone) || !IsRecordFlag(r.pauseDone))
        return "game flow flag out of range";
    for (const WarSeatRecord& seat : r.seats)
        if (const char* fault = CheckSeat(seat))
            return fault;
    // The codes are known to be War cards here, so one bit a card keeps the tally.
    u64 seen = 0;
    int cards = 0;
    for (const WarSeatRecord& seat : r.seats)
        for (const u16* pile : seat.piles)
            for (int i = 0; i < WAR_PILE_SIZE && pile[i] != EMPTY_CARD; ++i, ++cards) {
                // The two of clubs is bit 0 and the ace of clubs bit 12; the ace of the third suit
                // after clubs is 3 * 13 + 12 = 51, which still fits the 64 bits.
                const u64 bit = u64{1} << ((GetSuit(pile[i]) - CLUBS) * 13 + GetRank(pile[i]) - TWO);
                if (seen & bit)
                    return "card in two places";
                seen |= bit;
            }
    // No card was met twice, so a count of 52 means that the whole deck is there.
    if (cards != WAR_PILE_SIZE)
        return "card missing";
    return CheckTable(r);
}
