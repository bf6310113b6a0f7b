/*
 * Turns a game record into its file bytes and back, and checks that a record could be a real game.
 * Reading fills a local record, checks it and copies it out only when no fault is found. The
 * checks go from header to cards, because later ones rely on earlier ones. Writing does no check
 * of its own.
 */
#include "games/oldmaid/OldMaidRecord.h"

#include "base/LittleEndian.h"
#include "card/CardCodes.h"
#include "games/oldmaid/OldMaidDeck.h"

namespace {

int CountHand(const u16* hand)
{
    int n = 0;
    while (n < OLDMAID_HAND_SIZE && hand[n] != EMPTY_CARD)
        ++n;
    return n;
}

// With 5 cards held, slots 0 to 4 and -1 pass.
bool IsSelection(i32 slot, int count) { return slot == -1 || (slot >= 0 && slot < count); }

const char* CheckHeader(const OldMaidRecord& r)
{
    // Must come first: the current player indexes the hands a few lines down.
    if (!IsRecordSeat(r.dealer, OLDMAID_NUM_PLAYERS) || !IsRecordSeat(r.currentPlayer, OLDMAID_NUM_PLAYERS))
        return "seat out of range";
    if (r.turnNumber < 0)
        return "turn number out of range";
    for (u8 flag : {r.untouched, r.dealPending, r.hasDrawn, r.pairPromptGiven, r.drawPromptGiven})
        if (!IsRecordFlag(flag))
            return "flag out of range";
    const int count = CountHand(r.hands[r.currentPlayer]);
    if (!IsSelection(r.selectionA, count) || !IsSelection(r.selectionB, count))
        return "selection out of the hand";
    // Both may be -1, but two real selections must differ.
    if (r.selectionA != -1 && r.selectionA == r.selectionB)
        return "one slot selected twice";
    return nullptr;
}

const char* CheckCards(const OldMaidRecord& r)
{
    for (const auto& hand : r.hands)
        if (!AreRecordCardsPacked(hand, OLDMAID_HAND_SIZE, IsOldMaidCard))
            return "hand not packed or card code out of range";
    // The hands are known to be packed by now, so an empty first slot means an empty hand.
    if (r.dealPending) {
        for (const auto& hand : r.hands)
            if (hand[0] != EMPTY_CARD)
                return "cards held before the deal";
        return nullptr;
    }
    RecordCardTally tally(IsOldMaidCard);
    int ofRank[OLDMAID_TROLL + 1] = {};
    for (const auto& hand : r.hands) {
        if (!tally.AddAll(hand, OLDMAID_HAND_SIZE))
            return "card held twice";
        for (int i = 0; i < CountHand(hand); ++i)
            ++ofRank[GetRank(hand[i])];
    }
    if (ofRank[OLDMAID_TROLL] != 1)
        return "troll missing";
    // Zero passes too: an animal whose pairs have all been laid down is no longer in any hand.
    for (int rank = 1; rank <= OLDMAID_ANIMALS; ++rank)
        if (ofRank[rank] % 2 != 0)
            return "animal without its pair";
    return nullptr;
}

}  // namespace

void WriteOldMaidRecord(const OldMaidRecord& r, u8* out)
{
    // The order of the calls is the file format and must match ReadOldMaidRecord field for field.
    LittleEndianWriter w(out, OLDMAID_RECORD_SIZE);
    w.U32(r.gamesBegun);
    w.U32(r.handNumber);
    w.I32(r.turnNumber);
    w.U8(r.untouched);
    w.I8(r.dealer);
    w.I8(r.currentPlayer);
    w.U8(r.dealPending);
    w.U8(r.hasDrawn);
    // Three bytes after offset 16 bring selectionA to offset 20.
    w.Zeros(sizeof r.padding1);
    w.I32(r.selectionA);
    w.I32(r.selectionB);
    w.U8(r.pairPromptGiven);
    w.U8(r.drawPromptGiven);
    for (const auto& hand : r.hands)
        for (u16 card : hand)
            w.U16(card);
    // The hands end at 30 + 4 * 28 = 142; two zero bytes fill the record to 144.
    w.Zeros(sizeof r.padding2);
}

bool ReadOldMaidRecord(const u8* in, size_t size, OldMaidRecord* record, const char** error)
{
    OldMaidRecord r{};
    LittleEndianReader b(in, size);
    r.gamesBegun = b.U32();
    r.handNumber = b.U32();
    r.turnNumber = b.I32();
    r.untouched = b.U8();
    r.dealer = b.I8();
    r.currentPlayer = b.I8();
    r.dealPending = b.U8();
    r.hasDrawn = b.U8();
    b.Skip(sizeof r.padding1);
    r.selectionA = b.I32();
    r.selectionB = b.I32();
    r.pairPromptGiven = b.U8();
    r.drawPromptGiven = b.U8();
    for (auto& hand : r.hands)
        for (u16& card : hand)
            card = b.U16();
    b.Skip(sizeof r.padding2);
    // Length is tested once, after all the reads; a short block is reported as such and its fields
    // are never checked.
    const char* fault = b.Ok() ? CheckOldMaidRecord(r) : "record too short";
    // The caller may pass null; otherwise success sets the error to nullptr.
    if (error)
        *error = fault;
    if (fault)
        return false;
    *record = r;
    return true;
}

const char* CheckOldMaidRecord(const OldMaidRecord& r)
{
    if (const char* fault = CheckHeader(r))
        return fault;
    return CheckCards(r);
}
