#include "games/pitch/PitchStateRecord.h"

#include "card/CardCodes.h"

#include <initializer_list>

namespace {

class Writer {
public:
    explicit Writer(u8* out) : m_out(out) {}
    void U8(u8 v) { m_out[m_pos++] = v; }
    void I8(i8 v) { U8(static_cast<u8>(v)); }
    void U16(u16 v)
    {
        U8(static_cast<u8>(v & 0xFF));
        U8(static_cast<u8>(v >> 8));
    }
    void I32(i32 v)
    {
        u32 u = static_cast<u32>(v);
        for (int i = 0; i < 4; ++i)
            U8(static_cast<u8>((u >> (8 * i)) & 0xFF));
    }
    std::size_t Position() const { return m_pos; }

private:
    u8* m_out;
    std::size_t m_pos = 0;
};

class Reader {
public:
    explicit Reader(const u8* in) : m_in(in) {}
    u8 U8() { return m_in[m_pos++]; }
    i8 I8() { return static_cast<i8>(U8()); }
    u16 U16()
    {
        u16 lo = U8();
        u16 hi = U8();
        return static_cast<u16>(lo | (hi << 8));
    }
    i32 I32()
    {
        u32 u = 0;
        for (int i = 0; i < 4; ++i)
            u |= static_cast<u32>(U8()) << (8 * i);
        return static_cast<i32>(u);
    }
    std::size_t Position() const { return m_pos; }

private:
    const u8* m_in;
    std::size_t m_pos = 0;
};

void WriteSeat(Writer& w, const PitchSeatRecord& s)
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
    w.U8(0);
}

void ReadSeat(Reader& r, PitchSeatRecord& s)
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
    s.padding = r.U8();
}

bool IsSeatOrNone(i32 v) { return v >= -1 && v < PITCH_NUM_PLAYERS; }
bool IsSeat(i32 v) { return v >= 0 && v < PITCH_NUM_PLAYERS; }
bool IsFlag(u8 v) { return v <= 1; }

bool IsPitchCard(u16 card)
{
    int rank = GetRank(card);
    int suit = GetSuit(card);
    return rank >= TWO && rank <= ACEHIGH && suit >= CLUBS && suit <= SPADES;
}

int CardBit(u16 card) { return (GetSuit(card) - 1) * 13 + (GetRank(card) - 2); }

// A packed array of Pitch cards; each card marks its bit in `seen`, a card seen before fails.
bool CheckCards(const u16* cards, int n, u64& seen)
{
    bool ended = false;
    for (int i = 0; i < n; ++i) {
        if (cards[i] == EMPTY_CARD) {
            ended = true;
            continue;
        }
        if (ended || !IsPitchCard(cards[i]))
            return false;
        u64 bit = u64{1} << CardBit(cards[i]);
        if (seen & bit)
            return false;
        seen |= bit;
    }
    return true;
}

bool IsStoredBid(i8 bid) { return bid == PITCH_NO_BID || bid == PITCH_PASS || (bid >= PITCH_MIN_BID && bid <= PITCH_SMUDGE); }

} // namespace

void WritePitchStateRecord(const PitchStateRecord& r, u8* out)
{
    Writer w(out);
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
    if (in == nullptr || size < PITCH_STATE_RECORD_SIZE)
        return false;
    PitchStateRecord r;
    Reader rd(in);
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
    if (!IsPitchStateRecordSound(r))
        return false;
    record = r;
    return true;
}

bool IsPitchStateRecordSound(const PitchStateRecord& r)
{
    if (r.gamesStarted < 0 || r.handNumber < 0)
        return false;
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
        if (!IsFlag(f))
            return false;
    for (i32 s : {r.currentPlayer, r.highWinner, r.lowWinner, r.jackWinner, r.gamePointWinner, r.lastEventSeat})
        if (!IsSeatOrNone(s))
            return false;
    if (r.lastEvent < PITCH_EVENT_NONE || r.lastEvent > PITCH_EVENT_GAME_WON)
        return false;

    u64 held = 0;   // hands, table and taken cards: each card in one place at most
    u64 played = 0; // each card played by one seat at most
    for (const PitchSeatRecord& s : r.seats) {
        if (!IsStoredBid(s.bid))
            return false;
        for (u8 v : s.shownVoid)
            if (!IsFlag(v))
                return false;
        if (!CheckCards(s.hand, PITCH_HAND_SIZE, held) || !CheckCards(s.taken, PITCH_TAKEN_SIZE, held)
            || !CheckCards(s.played, PITCH_HAND_SIZE, played))
            return false;
        if (s.tableCard != EMPTY_CARD && !CheckCards(&s.tableCard, 1, held))
            return false;
    }
    return true;
}
