/*
 * Turns a Spades game into little-endian bytes and back, and refuses bytes that could not be a
 * game. WriteSpadesRecord and ReadSpadesRecord walk the same fields in the same order, so a change
 * to one needs the same change in the other and in the header's offsets. What is read goes into a
 * local record, passes through CheckRecord and only then reaches the caller. The save block is two
 * such records back to back, and the settings block is reached through field descriptors of offset
 * and width.
 */
#include "games/spades/SpadesRecord.h"

#include "base/LittleEndian.h"

#include <cstring>

namespace {

bool IsSeat(int seat) { return IsRecordSeat(seat, SPADES_NUM_PLAYERS); }

// Codes that are cards of the deck or empty.
bool AreCardsOrEmpty(const u16* cards, int n) { return AreRecordCardsOrEmpty(cards, n, IsRecordStandardCard); }

// Counts up to the first empty slot, so the result is right only for a packed hand; CheckRecord
// tests the packing before it calls this. The size bound ends the count for a full hand, which has
// no empty slot.
int CountHand(const SpadesPlayerRecord& player)
{
    int n = 0;
    while (n < SPADES_HAND_SIZE && player.hand[n] != EMPTY_CARD)
        ++n;
    return n;
}

// Answers null for a possible game, or the text of the first fault found. The order matters: seats
// and the trick number are checked before they serve as indexes, and packing before hands are
// counted.
const char* CheckRecord(const SpadesRecord& r)
{
    const int trick = r.trickNumber;
    if (trick < 0 || trick > SPADES_HAND_OVER)
        return "trick number out of range";
    if (!IsSeat(r.dealer) || !IsSeat(r.leader))
        return "dealer or leader is not a seat";
    if (!IsRecordSeatOrNone(r.seatToAct, SPADES_NUM_PLAYERS))
        return "seat to act is not a seat";
    for (int team = 0; team < 2; ++team)
        for (int line = 0; line < SPADES_SCORE_LINES; ++line)
            if (std::memchr(r.scoreLines[team][line], 0, SPADES_SCORE_LINE_SIZE) == nullptr)
                return "score line not terminated";

    // Bids are made in turn from the dealer: those made form one run starting there.
    int bidsMade = 0;
    // With dealer 2 the seats are visited 2, 3, 0, 1. Bids of 3, 4, -1, -1 in that order pass; 3,
    // -1, 4, -1 fail at seat 0, because seat 3 opened the gap.
    bool gap = false;
    for (int i = 0; i < SPADES_NUM_PLAYERS; ++i) {
        const SpadesPlayerRecord& p = r.players[(r.dealer + i) % SPADES_NUM_PLAYERS];
        if (p.bid < -1 || p.bid > SPADES_HAND_SIZE || !IsRecordFlag(p.blind))
            return "bid out of range";
        if (p.bid == -1) {
            gap = true;
        } else {
            if (gap)
                return "bids not made in turn";
            ++bidsMade;
        }
    }

    // Every card code is a card of the deck, and each hand is packed.
    for (const SpadesPlayerRecord& p : r.players) {
        // Packed whatever the codes: they are checked next.
        if (!AreRecordCardsPacked(p.hand, SPADES_HAND_SIZE, [](u16) { return true; }))
            return "hand not packed";
        if (!AreCardsOrEmpty(p.hand, SPADES_HAND_SIZE) || !AreCardsOrEmpty(&p.cardPlayed, 1))
            return "card code out of range";
    }

    // Trick records: the completed ones are full, the later ones empty; the one in progress may
    // already hold its cards (recorded, not yet swept).
    const int completed = trick == 0 ? 0 : trick - 1;
    // On trick 5 records 1 to 4 must be full, 5 may be full or empty, and 6 to 13 must be empty.
    // At 0 all must be empty, at 14 all must be full, and the middle case does not arise.
    for (int t = 1; t <= SPADES_NUM_TRICKS; ++t) {
        const SpadesTrickRecord& tr = r.tricks[t - 1];
        if (!AreCardsOrEmpty(tr.cards, SPADES_NUM_PLAYERS))
            return "card code out of range";
        int cards = 0;
        for (u16 c : tr.cards)
            cards += c != EMPTY_CARD;
        // A half-filled record, or cards without a leader, is neither empty nor full and so fails
        // in whichever branch it reaches.
        bool empty = tr.leader == -1 && cards == 0;
        bool full = IsSeat(tr.leader) && cards == SPADES_NUM_PLAYERS;
        if (t <= completed) {
            if (!full)
                return "completed trick incomplete";
        } else if (t == trick) {
            if (!empty && !full)
                return "trick in progress damaged";
        } else if (!empty) {
            return "future trick not empty";
        }
    }

    if (trick == 0 || trick == SPADES_HAND_OVER) {
        // Before the deal nothing is held; after the hand only a claim leaves cards in hand
        // (it plays the tricks out of copies). Nothing lies on the table.
        for (const SpadesPlayerRecord& p : r.players)
            if (p.cardPlayed != EMPTY_CARD || (trick == 0 && CountHand(p) != 0))
                return "cards out of place";
        // Two tallies, because after a claim the same card can be both in a hand and in a trick
        // record; only a repeat within one group is a fault.
        RecordCardTally hands(IsRecordStandardCard), tricks(IsRecordStandardCard);
        for (const SpadesPlayerRecord& p : r.players)
            for (int i = 0; i < CountHand(p); ++i)
                if (!hands.Add(p.hand[i]))
                    return "card held twice";
        for (int t = 0; t < completed; ++t)
            for (u16 c : r.tricks[t].cards)
                if (!tricks.Add(c))
                    return "card played twice";
        return nullptr;
    }

    // A hand in progress: each seat holds what it has not played yet, and no card is anywhere twice.
    RecordCardTally tally(IsRecordStandardCard);
    int played = 0;
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; ++seat) {
        const SpadesPlayerRecord& p = r.players[seat];
        // A card on the table still counts as held, since its trick is not completed. On trick 5
        // completed is 4, so a seat needs 9: nine in hand, or eight in hand and one played.
        int held = CountHand(p) + (p.cardPlayed != EMPTY_CARD);
        bool dealt = held + completed == SPADES_HAND_SIZE;
        bool notDealt = trick == 1 && held == 0;
        if (!dealt && !notDealt)
            return "hand size does not match the trick";
        for (int i = 0; i < CountHand(p); ++i)
            if (!tally.Add(p.hand[i]))
                return "card held twice";
        if (!tally.Add(p.cardPlayed))
            return "card held twice";
        played += p.cardPlayed != EMPTY_CARD;
    }
    // The record of the trick in progress stays out: its cards are tallied through cardPlayed, and
    // adding a record already filled would report them as played twice.
    for (int t = 0; t < completed; ++t)
        for (u16 c : r.tricks[t].cards)
            if (!tally.Add(c))
                return "card played twice";
    if (played > 0 && bidsMade != SPADES_NUM_PLAYERS)
        return "card played before the bidding ended";
    // Cards on the table form one run from the leader.
    bool open = false;
    // With leader 3 the order is 3, 0, 1, 2: cards from seats 3 and 0 pass, while cards from 3 and
    // 1 fail, as seat 0 left the run open.
    for (int i = 0; i < SPADES_NUM_PLAYERS; ++i) {
        bool has = r.players[(r.leader + i) % SPADES_NUM_PLAYERS].cardPlayed != EMPTY_CARD;
        if (!has)
            open = true;
        else if (open)
            return "cards played out of turn";
    }
    return nullptr;
}

} // namespace

void WriteSpadesRecord(const SpadesRecord& r, u8* out)
{
    LittleEndianWriter w(out, SPADES_RECORD_SIZE);
    w.U32(r.gamesStarted);
    w.U32(r.handNumber);
    w.I8(r.trickNumber);
    w.I8(r.dealer);
    w.I8(r.leader);
    w.I8(r.teamBags[0]);
    w.I8(r.teamBags[1]);
    w.Zeros(3);
    w.I32(r.teamScore[0]);
    w.I32(r.teamScore[1]);
    w.U8(r.claimOffered);
    w.U8(r.standingsStep);
    w.U8(r.scoringStep);
    w.U8(r.gameEndStep);
    w.U8(r.trickTalkStep);
    w.U8(r.sweepStep);
    w.U8(r.bidPause);
    w.U8(r.playPause);
    w.I32(r.seatToAct);
    w.Bytes(r.scoreLines, sizeof(r.scoreLines));
    for (const auto& team : r.scoreValues)
        for (i32 v : team)
            w.I32(v);
    for (const SpadesTrickRecord& t : r.tricks) {
        w.I32(t.leader);
        for (u16 c : t.cards)
            w.U16(c);
    }
    for (const SpadesPlayerRecord& p : r.players) {
        w.I8(p.bid);
        w.U8(p.blind);
        w.U16(p.cardPlayed);
        for (u16 c : p.hand)
            w.U16(c);
    }
}

bool ReadSpadesRecord(const u8* in, SpadesRecord* record, const char** error)
{
    // Value-initialised so that the padding skipped below is zero.
    SpadesRecord r{};
    LittleEndianReader b(in, SPADES_RECORD_SIZE);
    r.gamesStarted = b.U32();
    r.handNumber = b.U32();
    r.trickNumber = b.I8();
    r.dealer = b.I8();
    r.leader = b.I8();
    r.teamBags[0] = b.I8();
    r.teamBags[1] = b.I8();
    b.Skip(3);
    r.teamScore[0] = b.I32();
    r.teamScore[1] = b.I32();
    r.claimOffered = b.U8();
    r.standingsStep = b.U8();
    r.scoringStep = b.U8();
    r.gameEndStep = b.U8();
    r.trickTalkStep = b.U8();
    r.sweepStep = b.U8();
    r.bidPause = b.U8();
    r.playPause = b.U8();
    r.seatToAct = b.I32();
    b.Bytes(r.scoreLines, sizeof(r.scoreLines));
    for (auto& team : r.scoreValues)
        for (i32& v : team)
            v = b.I32();
    for (SpadesTrickRecord& t : r.tricks) {
        t.leader = b.I32();
        for (u16& c : t.cards)
            c = b.U16();
    }
    for (SpadesPlayerRecord& p : r.players) {
        p.bid = b.I8();
        p.blind = b.U8();
        p.cardPlayed = b.U16();
        for (u16& c : p.hand)
            c = b.U16();
    }
    const char* fault = CheckRecord(r);
    if (error)
        *error = fault;
    if (fault)
        return false;
    *record = r;
    return true;
}

void WriteSpadesSaveBlock(const SpadesRecord& current, const SpadesRecord& handStart, u8* out)
{
    WriteSpadesRecord(current, out);
    WriteSpadesRecord(handStart, out + SPADES_RECORD_SIZE);
}

bool ReadSpadesSaveBlock(const u8* in, SpadesRecord* current, SpadesRecord* handStart, const char** error)
{
    // Both halves are decoded into locals first, so a good current record with a bad hand start
    // leaves both outputs as they were. The error is the one from the half that failed.
    SpadesRecord c, h;
    if (!ReadSpadesRecord(in, &c, error) || !ReadSpadesRecord(in + SPADES_RECORD_SIZE, &h, error))
        return false;
    *current = c;
    *handStart = h;
    return true;
}

// A byte field comes back as 0 to 255, a four-byte field as a signed value, which the lose-at
// limit of -300 needs.
i32 GetSpadesSetting(const u8* block, SpadesSettingsField field)
{
    LittleEndianReader b(block + field.offset, static_cast<size_t>(field.width));
    return field.width == 1 ? b.U8() : b.I32();
}

void SetSpadesSetting(u8* block, SpadesSettingsField field, i32 value)
{
    LittleEndianWriter w(block + field.offset, static_cast<size_t>(field.width));
    if (field.width == 1)
        w.U8(static_cast<u8>(value));
    else
        w.I32(value);
}

// Clearing the whole block first zeroes the statistics and the bytes between fields, such as 1 to
// 3. SpadesRoomInterface::InitOptions sets the same option defaults, so the two have to change
// together.
void InitSpadesSettings(u8* block)
{
    std::memset(block, 0, SPADES_SETTINGS_SIZE);
    SetSpadesSetting(block, SPADES_CLAIMS_ALLOWED, 1);
    SetSpadesSetting(block, SPADES_PLAY_TO, 500);
    SetSpadesSetting(block, SPADES_LOSE_AT, -300);
    SetSpadesSetting(block, SPADES_HAND_ORDER, 0);
    SetSpadesSetting(block, SPADES_SKILL, 2);
}
