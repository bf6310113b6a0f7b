/*
 * Turns a Hearts position into the 380 bytes of a saved game and back, and decides whether a
 * position is fit to use. Writer and reader go through the fields in the same order, so a field
 * added, moved or resized in one must change in the other as well. Working field by field keeps
 * the bytes little-endian on every machine. Reading ends with the range check, and only a record
 * that passes it reaches the caller.
 */
#include "games/hearts/HeartsStateRecord.h"

#include "base/LittleEndian.h"

#include <cstring>

namespace {

bool IsSeat(int s) { return IsRecordSeat(s, HEARTS_NUM_PLAYERS); }
// For the leader of a trick and the moon target, where no seat is a normal value; dealer and
// current leader must be real seats.
bool IsSeatOrNone(int s) { return IsRecordSeatOrNone(s, HEARTS_NUM_PLAYERS); }

bool AreCardsOrEmpty(const u16* cards, int n) { return AreRecordCardsOrEmpty(cards, n, IsRecordStandardCard); }

} // namespace

void WriteHeartsStateRecord(const HeartsStateRecord& r, u8* out)
{
    LittleEndianWriter w(out, HEARTS_STATE_RECORD_SIZE);
    w.I32(r.gamesBegun);
    w.I32(r.handNumber);
    w.I8(r.trickNumber);
    w.I8(r.dealer);
    w.I8(r.leader);
    w.I8(r.passDirection);
    w.U8(r.claimDone);
    w.U8(r.handScored);
    w.U8(r.gameEndHandled);
    w.U8(r.standingsShown);
    w.U8(r.passExchanged);
    w.U8(r.trickTalkDone);
    w.U8(r.sweepStarted);
    w.U8(r.passDelayDone);
    w.U8(r.playDelayDone);
    // The nine flags fill offsets 12 to 20; three zeros bring the next field to its offset, 24.
    w.Zeros(3);
    for (const auto& seatCards : r.passedCards)
        for (u16 c : seatCards)
            w.U16(c);
    for (const HeartsTrickRecord& t : r.tricks) {
        w.I32(t.leader);
        for (u16 c : t.cards)
            w.U16(c);
    }
    for (const HeartsSeatRecord& s : r.seats) {
        w.I32(s.score);
        for (u16 c : s.passCards)
            w.U16(c);
        w.U8(s.hasPassed);
        // 4 bytes of score, 6 of cards and 1 flag make 11, so one zero puts cardPlayed at offset
        // 12 of the seat.
        w.Zeros(1);
        w.U16(s.cardPlayed);
        for (u16 c : s.hand)
            w.U16(c);
        w.I32(s.moonTarget);
    }
}

bool ReadHeartsStateRecord(const u8* in, std::size_t size, HeartsStateRecord& record)
{
    // The size must match exactly; longer input is refused just like shorter.
    if (!in || size != HEARTS_STATE_RECORD_SIZE)
        return false;
    HeartsStateRecord r;
    // Clears the padding too, which the reads below skip and would otherwise leave indeterminate.
    std::memset(&r, 0, sizeof r);
    LittleEndianReader rd(in, size);
    r.gamesBegun = rd.I32();
    r.handNumber = rd.I32();
    r.trickNumber = rd.I8();
    r.dealer = rd.I8();
    r.leader = rd.I8();
    r.passDirection = rd.I8();
    r.claimDone = rd.U8();
    r.handScored = rd.U8();
    r.gameEndHandled = rd.U8();
    r.standingsShown = rd.U8();
    r.passExchanged = rd.U8();
    r.trickTalkDone = rd.U8();
    r.sweepStarted = rd.U8();
    r.passDelayDone = rd.U8();
    r.playDelayDone = rd.U8();
    rd.Skip(3);
    for (auto& seatCards : r.passedCards)
        for (u16& c : seatCards)
            c = rd.U16();
    for (HeartsTrickRecord& t : r.tricks) {
        t.leader = rd.I32();
        for (u16& c : t.cards)
            c = rd.U16();
    }
    for (HeartsSeatRecord& s : r.seats) {
        s.score = rd.I32();
        for (u16& c : s.passCards)
            c = rd.U16();
        s.hasPassed = rd.U8();
        rd.Skip(1);
        s.cardPlayed = rd.U16();
        for (u16& c : s.hand)
            c = rd.U16();
        s.moonTarget = rd.I32();
    }
    if (!IsHeartsStateRecordSound(r))
        return false;
    record = r;
    return true;
}

bool IsHeartsStateRecordSound(const HeartsStateRecord& r)
{
    if (r.gamesBegun < 0 || r.handNumber < 0)
        return false;
    // 13 + 1 = 14 is allowed, as it marks a hand whose tricks are all recorded.
    if (r.trickNumber < 0 || r.trickNumber > HEARTS_NUM_TRICKS + 1)
        return false;
    if (!IsSeat(r.dealer) || !IsSeat(r.leader) || r.passDirection < 0 || r.passDirection > 3)
        return false;
    const u8 flags[] = {r.claimDone,      r.handScored,    r.gameEndHandled,
                        r.standingsShown, r.passExchanged, r.trickTalkDone,
                        r.sweepStarted,   r.passDelayDone, r.playDelayDone};
    for (u8 f : flags)
        if (!IsRecordFlag(f))
            return false;
    for (const auto& seatCards : r.passedCards)
        if (!AreCardsOrEmpty(seatCards, HEARTS_PASS_COUNT))
            return false;
    for (const HeartsTrickRecord& t : r.tricks)
        if (!IsSeatOrNone(t.leader) || !AreCardsOrEmpty(t.cards, HEARTS_NUM_PLAYERS))
            return false;
    for (const HeartsSeatRecord& s : r.seats) {
        if (!AreCardsOrEmpty(s.passCards, HEARTS_PASS_COUNT) || !IsRecordFlag(s.hasPassed))
            return false;
        // cardPlayed is tested as an array of one card. For the hand valid codes are not enough: a
        // gap before a later card is refused as well.
        if (!AreCardsOrEmpty(&s.cardPlayed, 1) ||
            !AreRecordCardsPacked(s.hand, HEARTS_HAND_SIZE, IsRecordStandardCard))
            return false;
        if (!IsSeatOrNone(s.moonTarget))
            return false;
    }
    // True speaks for each field by itself, not for how the fields fit together.
    return true;
}
