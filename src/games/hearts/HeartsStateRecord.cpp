#include "games/hearts/HeartsStateRecord.h"

#include "card/CardCodes.h"

#include <cstring>

namespace {

class Writer {
public:
    explicit Writer(u8* out) : m_p(out) {}
    void U8(u8 v) { *m_p++ = v; }
    void I8(i8 v) { U8(static_cast<u8>(v)); }
    void U16(u16 v)
    {
        U8(static_cast<u8>(v));
        U8(static_cast<u8>(v >> 8));
    }
    void I32(i32 v)
    {
        u32 u = static_cast<u32>(v);
        for (int i = 0; i < 4; ++i)
            U8(static_cast<u8>(u >> (8 * i)));
    }

private:
    u8* m_p;
};

class Reader {
public:
    explicit Reader(const u8* in) : m_p(in) {}
    u8 U8() { return *m_p++; }
    i8 I8() { return static_cast<i8>(U8()); }
    u16 U16()
    {
        u16 lo = U8();
        return static_cast<u16>(lo | (U8() << 8));
    }
    i32 I32()
    {
        u32 u = 0;
        for (int i = 0; i < 4; ++i)
            u |= static_cast<u32>(U8()) << (8 * i);
        return static_cast<i32>(u);
    }

private:
    const u8* m_p;
};

bool IsSeat(int s) { return s >= 0 && s < HEARTS_NUM_PLAYERS; }
bool IsSeatOrNone(int s) { return s == -1 || IsSeat(s); }
bool IsFlag(u8 v) { return v <= 1; }

bool IsHeartsCardOrEmpty(u16 c)
{
    if (c == EMPTY_CARD)
        return true;
    int rank = GetRank(c);
    int suit = GetSuit(c);
    return rank >= TWO && rank <= ACEHIGH && suit >= CLUBS && suit <= SPADES;
}

// Packed from the front: no card after the first empty slot.
bool IsPackedCards(const u16* cards, int n)
{
    bool ended = false;
    for (int i = 0; i < n; ++i) {
        if (!IsHeartsCardOrEmpty(cards[i]))
            return false;
        if (cards[i] == EMPTY_CARD)
            ended = true;
        else if (ended)
            return false;
    }
    return true;
}

bool AreCardsOrEmpty(const u16* cards, int n)
{
    for (int i = 0; i < n; ++i)
        if (!IsHeartsCardOrEmpty(cards[i]))
            return false;
    return true;
}

} // namespace

void WriteHeartsStateRecord(const HeartsStateRecord& r, u8* out)
{
    Writer w(out);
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
    for (int i = 0; i < 3; ++i)
        w.U8(0);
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
        w.U8(0);
        w.U16(s.cardPlayed);
        for (u16 c : s.hand)
            w.U16(c);
        w.I32(s.moonTarget);
    }
}

bool ReadHeartsStateRecord(const u8* in, std::size_t size, HeartsStateRecord& record)
{
    if (!in || size != HEARTS_STATE_RECORD_SIZE)
        return false;
    HeartsStateRecord r;
    std::memset(&r, 0, sizeof r);
    Reader rd(in);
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
    for (int i = 0; i < 3; ++i)
        rd.U8();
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
        rd.U8();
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
    if (r.trickNumber < 0 || r.trickNumber > HEARTS_NUM_TRICKS + 1)
        return false;
    if (!IsSeat(r.dealer) || !IsSeat(r.leader) || r.passDirection < 0 || r.passDirection > 3)
        return false;
    const u8 flags[] = {r.claimDone,      r.handScored,    r.gameEndHandled,
                        r.standingsShown, r.passExchanged, r.trickTalkDone,
                        r.sweepStarted,   r.passDelayDone, r.playDelayDone};
    for (u8 f : flags)
        if (!IsFlag(f))
            return false;
    for (const auto& seatCards : r.passedCards)
        if (!AreCardsOrEmpty(seatCards, HEARTS_PASS_COUNT))
            return false;
    for (const HeartsTrickRecord& t : r.tricks)
        if (!IsSeatOrNone(t.leader) || !AreCardsOrEmpty(t.cards, HEARTS_NUM_PLAYERS))
            return false;
    for (const HeartsSeatRecord& s : r.seats) {
        if (!AreCardsOrEmpty(s.passCards, HEARTS_PASS_COUNT) || !IsFlag(s.hasPassed))
            return false;
        if (!IsHeartsCardOrEmpty(s.cardPlayed) || !IsPackedCards(s.hand, HEARTS_HAND_SIZE))
            return false;
        if (!IsSeatOrNone(s.moonTarget))
            return false;
    }
    return true;
}
