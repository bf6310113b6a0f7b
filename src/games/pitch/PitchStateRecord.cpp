/*
 * Turns a Pitch position into its saved byte layout and back, and judges whether a position read
 * back makes sense. Writing and reading walk the same fields in the same order, because nothing in
 * the bytes names a field; a change on one side must be matched on the other. Reading fills a
 * local record, passes it through the soundness check and only then hands it to the caller.
 * Writing does not run that check.
 */
#include "games/pitch/PitchStateRecord.h"

#include "base/LittleEndian.h"
#include "card/CardCodes.h"

#include <initializer_list>

namespace {

void WriteSeat(LittleEndianWriter& w, const PitchSeatRecord& s)
{
    w.I8(s.score);
    w.I8(s.bid);
    w.U16(s.tableCard);
    for (u16 c : s.hand)
        w.U16(c);
    for (u16 c : s.taken)
        w.U16(c);
    for (u16 c : s.played)
        w.U16(c);
    for (u8 v : s.shownVoid)
        w.U8(v);
    // The padding byte brings a seat to 82 bytes (1 + 1 + 2 + 12 + 48 + 12 + 5 + 1); four seats
    // after the 52 bytes of table state make 380.
    w.Zeros(1);
}

void ReadSeat(LittleEndianReader& r, PitchSeatRecord& s)
{
    s.score = r.I8();
    s.bid = r.I8();
    s.tableCard = r.U16();
    for (u16& c : s.hand)
        c = r.U16();
    for (u16& c : s.taken)
        c = r.U16();
    for (u16& c : s.played)
        c = r.U16();
    for (u8& v : s.shownVoid)
        v = r.U8();
    // Consumed so that the next seat starts at its own score; the soundness check does not look at
    // the value.
    s.padding = r.U8();
}

bool IsSeatOrNone(i32 v) { return IsRecordSeatOrNone(v, PITCH_NUM_PLAYERS); }
bool IsSeat(i32 v) { return IsRecordSeat(v, PITCH_NUM_PLAYERS); }

// A packed array of Pitch cards, each marked in the tally: a card seen before fails.
bool TallyPacked(const u16* cards, int n, RecordCardTally& tally)
{
    return AreRecordCardsPacked(cards, n, IsRecordStandardCard) && tally.AddAll(cards, n);
}

// The gap between pass and the lowest bid matters: 1 is refused, just as -2 and 6 are.
bool IsStoredBid(i8 bid) { return bid == PITCH_NO_BID || bid == PITCH_PASS || (bid >= PITCH_MIN_BID && bid <= PITCH_SMUDGE); }

} // namespace

void WritePitchStateRecord(const PitchStateRecord& r, u8* out)
{
    LittleEndianWriter w(out, PITCH_STATE_RECORD_SIZE);
    w.I32(r.gamesStarted);
    w.I32(r.handNumber);
    w.I8(r.trickNumber);
    w.I8(r.dealer);
    w.I8(r.leader);
    w.I8(r.trumpSuit);
    for (u8 v : r.tricksLedInSuit)
        w.U8(v);
    w.U8(r.handScored);
    w.U8(r.gameOverHandled);
    w.U8(r.trickSweepStarted);
    w.U8(r.bidDelayDone);
    w.U8(r.playDelayDone);
    w.U8(r.remarkMade);
    w.U8(r.standingsShown);
    w.I32(r.currentPlayer);
    w.I32(r.highWinner);
    w.I32(r.lowWinner);
    w.I32(r.jackWinner);
    w.I32(r.gamePointWinner);
    w.I32(r.lastEvent);
    w.I32(r.lastEventSeat);
    for (const PitchSeatRecord& s : r.seats)
        WriteSeat(w, s);
}

bool ReadPitchStateRecord(const u8* in, std::size_t size, PitchStateRecord& record)
{
    if (in == nullptr)
        return false;
    PitchStateRecord r;
    LittleEndianReader rd(in, size);
    r.gamesStarted = rd.I32();
    r.handNumber = rd.I32();
    r.trickNumber = rd.I8();
    r.dealer = rd.I8();
    r.leader = rd.I8();
    r.trumpSuit = rd.I8();
    for (u8& v : r.tricksLedInSuit)
        v = rd.U8();
    r.handScored = rd.U8();
    r.gameOverHandled = rd.U8();
    r.trickSweepStarted = rd.U8();
    r.bidDelayDone = rd.U8();
    r.playDelayDone = rd.U8();
    r.remarkMade = rd.U8();
    r.standingsShown = rd.U8();
    r.currentPlayer = rd.I32();
    r.highWinner = rd.I32();
    r.lowWinner = rd.I32();
    r.jackWinner = rd.I32();
    r.gamePointWinner = rd.I32();
    r.lastEvent = rd.I32();
    r.lastEventSeat = rd.I32();
    for (PitchSeatRecord& s : r.seats)
        ReadSeat(rd, s);
    // One test after all the reads covers them together; until it passes, the values sit only in
    // the local record, so a refusal leaves the caller's position as it was.
    if (!rd.Ok() || !IsPitchStateRecordSound(r))
        return false;
    record = r;
    return true;
}

bool IsPitchStateRecordSound(const PitchStateRecord& r)
{
    if (r.gamesStarted < 0 || r.handNumber < 0)
        return false;
    // One past the last trick is valid, since 7 marks a hand whose six tricks are done.
    if (r.trickNumber < 0 || r.trickNumber > PITCH_NUM_TRICKS + 1)
        return false;
    if (!IsSeat(r.dealer) || !IsSeat(r.leader))
        return false;
    if (r.trumpSuit < NOSUIT || r.trumpSuit > SPADES)
        return false;
    for (u8 v : r.tricksLedInSuit)
        if (v > PITCH_NUM_TRICKS)
            return false;
    for (u8 f : {r.handScored, r.gameOverHandled, r.trickSweepStarted, r.bidDelayDone, r.playDelayDone,
                 r.remarkMade, r.standingsShown})
        if (!IsRecordFlag(f))
            return false;
    for (i32 s : {r.currentPlayer, r.highWinner, r.lowWinner, r.jackWinner, r.gamePointWinner, r.lastEventSeat})
        if (!IsSeatOrNone(s))
            return false;
    if (r.lastEvent < PITCH_EVENT_NONE || r.lastEvent > PITCH_EVENT_GAME_WON)
        return false;

    // Hands, table and taken cards hold each card in one place at most; each card is played by
    // one seat at most.
    RecordCardTally held(IsRecordStandardCard);
    // Plays need a tally of their own: a card just played stands both in its seat's played list
    // and on the table, and a shared tally would refuse it as a duplicate.
    RecordCardTally played(IsRecordStandardCard);
    for (const PitchSeatRecord& s : r.seats) {
        if (!IsStoredBid(s.bid))
            return false;
        for (u8 v : s.shownVoid)
            if (!IsRecordFlag(v))
                return false;
        if (!TallyPacked(s.hand, PITCH_HAND_SIZE, held) || !TallyPacked(s.taken, PITCH_TAKEN_SIZE, held)
            || !TallyPacked(s.played, PITCH_HAND_SIZE, played))
            return false;
        // Shares the tally with hands and taken cards across the seats, so a card on one seat's
        // table place cannot also lie in another's hand.
        if (!held.Add(s.tableCard))
            return false;
    }
    return true;
}
