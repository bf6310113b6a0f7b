/*
 * Converts a saved game between CribSaveRecord and its fixed block, and decides whether a block
 * may be used. Writer and reader walk the fields in the same order and share the member tables
 * below, so a change to one side needs the same change on the other. The reader fills a local
 * record and passes it through CheckCribSaveRecord before the caller sees it. Those checks run
 * from single ranges to relations between fields, and later ones index with values that earlier
 * ones have bounded.
 */
#include "games/cribbage/CribSaveBlock.h"

#include "base/LittleEndian.h"
#include "games/cribbage/CribCard.h"

#include <algorithm>
#include <bitset>
#include <vector>

namespace {

template <size_t N>
void WriteBytes(LittleEndianWriter& w, const std::array<u8, N>& bytes)
{
    w.Bytes(bytes.data(), N);
}

template <size_t N>
void ReadBytes(LittleEndianReader& r, std::array<u8, N>& bytes)
{
    r.Bytes(bytes.data(), N);
}

// Each player's byte of a field, player 0 first.
template <class Field>
void WritePair(LittleEndianWriter& w, const CribSaveRecord& record, Field field)
{
    for (const CribSavePlayer& player : record.players)
        w.U8(static_cast<u8>(player.*field));
}

template <class Field>
void ReadPair(LittleEndianReader& r, CribSaveRecord& record, Field field)
{
    // The cast goes back to the field's own type, so a stored 0xFF becomes -1 in the signed pass1
    // and pass2.
    for (CribSavePlayer& player : record.players)
        player.*field = static_cast<std::remove_reference_t<decltype(player.*field)>>(r.U8());
}

// The per-player fields from offset 92 to 115, in their order.
constexpr u8 CribSavePlayer::*kBytes[] = {&CribSavePlayer::saidGo, &CribSavePlayer::cribDone,
                                          &CribSavePlayer::unplayed, &CribSavePlayer::curPeg};
// These take offsets 104 to 115. The two signed passes sit before them at 100 to 103 and are
// written separately, since an i8 member doesn't fit a table of u8 member pointers.
constexpr u8 CribSavePlayer::*kLaterBytes[] = {&CribSavePlayer::trackSide, &CribSavePlayer::seat,
                                               &CribSavePlayer::score, &CribSavePlayer::rank1,
                                               &CribSavePlayer::rank2, &CribSavePlayer::gamesWon};
// Three fields for two players fill offsets 132 to 137, right after the 16 bytes of peg values and
// priorities.
constexpr u8 CribSavePlayer::*kHandBytes[] = {&CribSavePlayer::goLimit, &CribSavePlayer::handScore,
                                              &CribSavePlayer::lastCardPoint};

// The cards of a list up to its first empty slot; false when a card follows an empty slot or
// an index is out of the deck.
template <size_t N>
bool Packed(const std::array<u8, N>& slots, std::vector<u8>* cards)
{
    cards->clear();
    bool ended = false;
    for (u8 slot : slots) {
        // The empty mark is tested before the range, because 0xFF would fail as an index. Slots 5,
        // 7, 0xFF, 0xFF give the cards 5 and 7, while 5, 0xFF, 7, 0xFF is refused.
        if (slot == CRIB_NO_CARD) {
            ended = true;
            continue;
        }
        if (ended || slot >= 52)
            return false;
        cards->push_back(slot);
    }
    return true;
}

bool Flag(u8 value) { return value <= 1; }

// The unsigned fields need just an upper bound where zero is allowed; pass1 and pass2 are signed
// and are held to -1 through 5.
bool CheckPlayer(const CribSavePlayer& p)
{
    const bool flags = Flag(p.saidGo) && Flag(p.cribDone) && Flag(p.curPeg) && Flag(p.trackSide) &&
                       Flag(p.lastCardPoint) && (p.seat == 0 || p.seat == 2);
    const bool counts = p.unplayed <= 6 && p.pass1 >= -1 && p.pass1 < 6 && p.pass2 >= -1 && p.pass2 < 6 &&
                        p.score <= 121 && p.rank1 <= 13 && p.rank2 <= 13 && p.gamesWon <= 7 && p.goLimit >= 1 &&
                        p.goLimit <= 32 && p.handScore <= 29;
    bool pegs = true;
    for (u8 value : p.pegValues)
        pegs = pegs && value <= 120;
    return flags && counts && pegs;
}

// The pegging replayed: no count passes 31.
bool CheckCounts(const CribSaveRecord& r, const std::vector<u8>& pegged)
{
    i32 count = 0;
    for (size_t i = 0; i < pegged.size(); ++i) {
        const i32 value = CribCard::CountValueOfRank(r.deck[pegged[i]] & 0x0F);
        // With stored starts, the bits alone open a new count; with none, a card that would pass
        // 31 opens one. Card values 10, 10, 10, 5 without starts count 10, 20, 30 and then 5. If
        // the starts are stored but the fourth card's bit is clear, the count reaches 35 and the
        // record is refused.
        if ((r.countStarts >> i & 1) || (r.countStarts == 0 && count + value > 31))
            count = 0;
        count += value;
        if (count > 31)
            return false;
    }
    return true;
}

} // namespace

// The buffer must hold CRIB_SAVE_SIZE bytes. The record isn't checked here, so one that breaks the
// rules is written all the same and refused on reading.
void WriteCribSaveRecord(const CribSaveRecord& r, u8* out)
{
    LittleEndianWriter w(out, CRIB_SAVE_SIZE);
    w.I32(r.gameNumber);
    w.I32(r.dealNumber);
    w.I8(r.dealer);
    w.U8(r.turn);
    w.U8(r.starter);
    w.U8(r.goEnabled);
    WriteBytes(w, r.deck);
    WriteBytes(w, r.tray);
    WriteBytes(w, r.pegged);
    WriteBytes(w, r.crib);
    for (const auto& hand : r.hands)
        WriteBytes(w, hand);
    for (auto field : kBytes)
        WritePair(w, r, field);
    WritePair(w, r, &CribSavePlayer::pass1);
    WritePair(w, r, &CribSavePlayer::pass2);
    for (auto field : kLaterBytes)
        WritePair(w, r, field);
    for (const CribSavePlayer& p : r.players)
        WriteBytes(w, p.pegValues);
    for (const CribSavePlayer& p : r.players)
        WriteBytes(w, p.pegPriorities);
    for (auto field : kHandBytes)
        WritePair(w, r, field);
    w.U8(r.countStarts);
    // Byte 139 is a spare that the reader requires to be zero.
    w.U8(0);
    // The skill takes bytes 140 to 143 and the seven options 144 to 150; one closing zero brings
    // the block to 152.
    w.I32(r.skill);
    for (u8 option : {r.muggins, r.firstDealer, r.handOrder, r.pegColour, r.trackSide, r.match, r.quickCount})
        w.U8(option);
    w.U8(0);
}

bool ReadCribSaveRecord(const u8* in, u32 size, CribSaveRecord* record)
{
    if (!in || size != CRIB_SAVE_SIZE)
        return false;
    // Filling a local record leaves the caller's untouched when any test fails.
    CribSaveRecord r;
    LittleEndianReader reader(in, size);
    r.gameNumber = reader.I32();
    r.dealNumber = reader.I32();
    r.dealer = reader.I8();
    r.turn = reader.U8();
    r.starter = reader.U8();
    r.goEnabled = reader.U8();
    ReadBytes(reader, r.deck);
    ReadBytes(reader, r.tray);
    ReadBytes(reader, r.pegged);
    ReadBytes(reader, r.crib);
    for (auto& hand : r.hands)
        ReadBytes(reader, hand);
    for (auto field : kBytes)
        ReadPair(reader, r, field);
    ReadPair(reader, r, &CribSavePlayer::pass1);
    ReadPair(reader, r, &CribSavePlayer::pass2);
    for (auto field : kLaterBytes)
        ReadPair(reader, r, field);
    for (CribSavePlayer& p : r.players)
        ReadBytes(reader, p.pegValues);
    for (CribSavePlayer& p : r.players)
        ReadBytes(reader, p.pegPriorities);
    for (auto field : kHandBytes)
        ReadPair(reader, r, field);
    r.countStarts = reader.U8();
    const bool spare = reader.Expect(reader.U8() == 0);
    r.skill = reader.I32();
    for (u8* option : {&r.muggins, &r.firstDealer, &r.handOrder, &r.pegColour, &r.trackSide, &r.match, &r.quickCount})
        *option = reader.U8();
    // The last byte is skipped without a test, so its value doesn't matter, unlike that of the
    // spare byte above.
    reader.Skip(1);
    if (!spare || !reader.Ok() || !CheckCribSaveRecord(r))
        return false;
    *record = r;
    return true;
}

bool CheckCribSaveRecord(const CribSaveRecord& r)
{
    // A default-constructed record fails here, as its deal number is 0. The bound on the turn also
    // matters further down, where it selects a hand.
    if (r.gameNumber < 1 || r.dealNumber < 1 || r.dealer < -1 || r.dealer > 1 || r.turn > 1 || !Flag(r.goEnabled))
        return false;
    if (r.starter != CRIB_NO_CARD && r.starter >= 52)
        return false;
    std::bitset<52> deck;
    for (u8 packed : r.deck) {
        const i32 rank = packed & 0x0F, suit = packed >> 4;
        // The ranges are tested first so that the bit index stays within 0 to 51. A byte 0x2B is
        // suit 2, rank 11, which gives bit 36. As 52 entries must all differ, passing means that
        // the deck is complete.
        if (rank < 1 || rank > 13 || suit > 3 || deck[static_cast<size_t>(suit * 13 + rank - 1)])
            return false;
        deck.set(static_cast<size_t>(suit * 13 + rank - 1));
    }
    std::vector<u8> tray, pegged, crib, hands[2];
    if (!Packed(r.tray, &tray) || !Packed(r.pegged, &pegged) || !Packed(r.crib, &crib) ||
        !Packed(r.hands[0], &hands[0]) || !Packed(r.hands[1], &hands[1]))
        return false;
    // The block has ten pegged slots, but two hands of four can peg no more than eight cards.
    if (pegged.size() > 8 || crib.size() > 4)
        return false;
    // Hands, crib and starter hold each card once; pegged cards stay in their hands.
    std::bitset<52> placed;
    std::vector<u8> held = crib;
    held.insert(held.end(), hands[0].begin(), hands[0].end());
    held.insert(held.end(), hands[1].begin(), hands[1].end());
    if (r.starter != CRIB_NO_CARD)
        held.push_back(r.starter);
    for (u8 card : held) {
        if (placed[card])
            return false;
        placed.set(card);
    }
    const auto inHand = [&hands](i32 player, u8 card) {
        return std::find(hands[player].begin(), hands[player].end(), card) != hands[player].end();
    };
    std::bitset<52> played;
    for (u8 card : pegged) {
        // A pegged card must still be listed in one of the hands, and may be pegged once.
        if (played[card] || !(inHand(0, card) || inHand(1, card)))
            return false;
        played.set(card);
    }
    for (u8 card : tray)
        if (!inHand(r.turn, card) || played[card] || std::count(tray.begin(), tray.end(), card) > 1)
            return false;
    // Pegging starts after the crib is full and the starter is turned, so a pegged card without
    // both is a contradiction.
    if (!pegged.empty() && (crib.size() != 4 || r.starter == CRIB_NO_CARD))
        return false;
    // CheckPlayer accepts seat 0 or 2 for either player; this ties player 0 to seat 0 and player 1
    // to seat 2.
    for (size_t i = 0; i < r.players.size(); ++i)
        if (!CheckPlayer(r.players[i]) || r.players[i].seat != (i == 0 ? 0 : 2))
            return false;
    const bool options = r.skill >= 1 && r.skill <= 3 && Flag(r.muggins) && r.firstDealer <= 2 && r.handOrder <= 2 &&
                         Flag(r.pegColour) && Flag(r.trackSide) && Flag(r.match) && Flag(r.quickCount);
    // The pegging is replayed last because it relies on the deck and the pegged list having
    // passed.
    return options && CheckCounts(r, pegged);
}
