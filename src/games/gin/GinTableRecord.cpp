// The table's saved state: 248 bytes, little-endian, written and read field by field. Cards are
// deck indices (0xFF none) or packed values; a restore checks everything before it applies any.
#include "games/gin/GinTable.h"

#include "base/LittleEndian.h"
#include "card/TableContext.h"

#include <bitset>
#include <vector>

namespace {

constexpr u8 NONE = 0xFF;
constexpr i32 HAND_SLOTS = 11;
constexpr size_t RESERVED = 70;
constexpr size_t PHASE_AT = 70;
constexpr size_t DECK_AT = 75;
constexpr size_t PILE_AT = 127;
constexpr size_t UPCARD_AT = 179;
constexpr size_t SETTINGS_AT = 184;
constexpr size_t PLAYERS_AT = 196;
constexpr size_t PLAYER_SIZE = 26;
// The build stops if these offsets drift from the deck size, or if the two player blocks no longer
// end on the record's last byte: 196 + 2 * 26 = 248.
static_assert(PILE_AT == DECK_AT + GinDeck::SIZE && UPCARD_AT == PILE_AT + GinDeck::SIZE);
static_assert(PLAYERS_AT + 2 * PLAYER_SIZE == GIN_SAVE_SIZE);

struct SavedPlayer {
    i16 gameScore = 0, boxes = 0, gameTotal = 0, matchTotal = 0, gamesWon = 0;
    u8 firstMoveUsed = 0;
    std::vector<u8> cards;
};

struct SavedTable {
    u8 phase = 0, humanToMove = 0, current = 0, dealer = 0, top = 0;
    u8 deck[GinDeck::SIZE] = {};
    std::vector<u8> pile;
    u8 upCard = NONE, upRank = 0, upSuit = 0, superGin = 0;
    GinGameSettings settings{};
    SavedPlayer players[2];
};

// Indices 0..51 packed from the front, 0xFF after the last.
bool ReadIndices(LittleEndianReader& r, i32 n, std::vector<u8>& out)
{
    bool ended = false;
    for (i32 i = 0; i < n; ++i) {
        const u8 index = r.U8();
        if (index == NONE) {
            // From the first 0xFF on, only 0xFF may follow: 5, 9, 0xFF, 0xFF gives two cards,
            // while 5, 0xFF, 9 is refused at the 9.
            ended = true;
        } else if (ended || index >= GinDeck::SIZE) {
            return false;
        } else {
            out.push_back(index);
        }
    }
    return true;
}

bool IsSettingsValid(const GinGameSettings& s)
{
    return s.skill >= 1 && s.skill <= 3 && (s.variant == 1 || s.variant == 2) &&
           (s.matchKind == GIN_MATCH_GAMES || s.matchKind == GIN_MATCH_POINTS) &&
           (s.games == 3 || s.games == 5 || s.games == 7) &&
           (s.target == 300 || s.target == 500 || s.target == 1000) && s.manual <= 1;
}

// Decodes the block into t and touches no table state. Expect gathers the failures, so reading
// runs on through the fields and Ok is asked once; t is usable only when this returns true.
bool Read(const u8* block, SavedTable& t)
{
    LittleEndianReader r(block, GIN_SAVE_SIZE);
    r.Skip(RESERVED);
    t.phase = r.U8();
    t.humanToMove = r.Flag();
    t.current = r.U8();
    t.dealer = r.U8();
    t.top = r.U8();
    r.Expect(t.phase >= GIN_PHASE_FIRST_MOVE && t.phase <= GIN_PHASE_DISCARD);
    r.Expect(IsRecordSeat(t.current, 2) && IsRecordSeat(t.dealer, 2) && t.top < GinDeck::SIZE);
    // One bit per possible byte, because set() below runs even for a value that has just failed
    // its check, and std::bitset::set throws past its size.
    std::bitset<256> seen;
    for (u8& packed : t.deck) {
        packed = r.U8();
        // The low four bits are the rank 1..13, the bits above them the suit 0..3: 0x2B is rank 11
        // of suit 2. Only 52 such values exist, so 52 without a repeat make a full deck.
        r.Expect((packed & 0x0F) >= 1 && (packed & 0x0F) <= 13 && (packed >> 4) <= 3 && !seen[packed]);
        seen.set(packed);
    }
    r.Expect(ReadIndices(r, GinDeck::SIZE, t.pile));
    t.upCard = r.U8();
    t.upRank = r.U8();
    t.upSuit = r.U8();
    t.superGin = r.Flag();
    r.Skip(1);
    // The up card index must agree with the pile's first entry, or be 0xFF when the pile is empty.
    // Rank and suit are only checked for range, not against that card.
    r.Expect(t.upCard == (t.pile.empty() ? NONE : t.pile[0]) && t.upRank >= 1 && t.upRank <= 13 && t.upSuit <= 3);
    t.settings.skill = r.I32();
    t.settings.variant = r.U8();
    t.settings.matchKind = r.U8();
    t.settings.games = r.U8();
    r.Skip(1);
    t.settings.target = r.I16();
    t.settings.manual = r.U8();
    r.Skip(1);
    r.Expect(IsSettingsValid(t.settings));
    for (SavedPlayer& p : t.players) {
        r.Skip(2);  // the computer flag follows from the seat
        p.gameScore = r.I16();
        p.boxes = r.I16();
        p.firstMoveUsed = r.Flag();
        r.Skip(1);
        p.gameTotal = r.I16();
        p.matchTotal = r.I16();
        p.gamesWon = r.I16();
        r.Expect(ReadIndices(r, HAND_SLOTS, p.cards));
        r.Skip(1);
    }
    // Must come before the indices are used: once the checks have passed, top and the listed cards
    // lie in 0..51, as the 52-bit set below needs.
    if (!r.Ok())
        return false;

    // Every card in one place: the stock below the top index, the rest dealt out once each.
    std::bitset<GinDeck::SIZE> placed;
    // A top of 30 means 31 stock cards; with 10 in each hand the pile must then hold 1 to reach
    // 52. A card at or below top, or one seen before, is refused, so a total of 52 leaves none
    // missing.
    i32 count = t.top + 1;
    auto place = [&](const std::vector<u8>& cards) {
        for (u8 index : cards) {
            if (index <= t.top || placed[index])
                return false;
            placed.set(index);
            ++count;
        }
        return true;
    };
    if (!place(t.pile) || !place(t.players[0].cards) || !place(t.players[1].cards) || count != GinDeck::SIZE)
        return false;
    // In the two discard phases the current seat has taken a card and not yet laid one off, so it
    // holds 11 and the other seat 10. In the other phases both hold 10.
    const bool holdsEleven = t.phase == GIN_PHASE_FIRST_DISCARD || t.phase == GIN_PHASE_DISCARD;
    for (i32 seat = 0; seat < 2; ++seat) {
        const size_t expected = holdsEleven && seat == t.current ? 11 : 10;
        if (t.players[seat].cards.size() != expected)
            return false;
    }
    return true;
}

// Writes exactly n bytes whatever the length of the list, so the fields after it keep their
// offsets.
void WriteIndices(LittleEndianWriter& w, const GinDeck& deck, const GinCardList& cards, i32 n)
{
    for (i32 i = 0; i < n; ++i)
        w.U8(i < cards.Size() ? static_cast<u8>(deck.IndexOf(cards.At(i))) : NONE);
}

}  // namespace

// Writes the fields in the order in which Read takes them. A change on one side must be made on
// the other too, gap bytes included.
void GinTable::SaveGame(u8* block) const
{
    const GinGameSettings settings = Settings();
    LittleEndianWriter w(block, GIN_SAVE_SIZE);
    w.Zeros(RESERVED);
    w.U8(static_cast<u8>(m_phase));
    w.U8(humanToMove);
    w.U8(static_cast<u8>(m_currentSeat));
    w.U8(static_cast<u8>(m_dealer));
    w.U8(static_cast<u8>(m_deck.GetTopCard()));
    for (i32 i = 0; i < GinDeck::SIZE; ++i)
        w.U8(m_deck.At(i)->GetPackedValue());
    WriteIndices(w, m_deck, m_discard, GinDeck::SIZE);
    w.U8(m_upCard != nullptr ? static_cast<u8>(m_deck.IndexOf(m_upCard)) : NONE);
    w.U8(static_cast<u8>(m_upCardRank));
    w.U8(static_cast<u8>(m_upCardSuit));
    w.U8(m_superGin);
    w.Zeros(1);
    w.I32(settings.skill);
    w.U8(settings.variant);
    w.U8(settings.matchKind);
    w.U8(settings.games);
    w.Zeros(1);
    w.I16(static_cast<i16>(settings.target));
    w.U8(settings.manual);
    w.Zeros(1);
    for (const GinPlayer& p : m_players) {
        w.U8(static_cast<u8>(p.isComputer));
        w.Zeros(1);
        w.I16(static_cast<i16>(p.gameScore));
        w.I16(static_cast<i16>(p.boxes));
        // Stored inverted: 1 means that the up card may no longer be taken. RestoreGame turns it
        // back.
        w.U8(p.hand.mayTakeUpCard ? 0 : 1);
        w.Zeros(1);
        w.I16(static_cast<i16>(p.gameTotal));
        w.I16(static_cast<i16>(p.matchTotal));
        w.I16(static_cast<i16>(p.gamesWon));
        WriteIndices(w, m_deck, p.hand.Cards(), HAND_SLOTS);
        w.Zeros(1);
    }
}

// Runs the same checks as RestoreGame and throws the decoded copy away, so the two agree on which
// blocks are accepted.
bool GinTable::IsSavedGameSound(const u8* block)
{
    SavedTable t;
    return Read(block, t);
}

bool GinTable::RestoreGame(const u8* block)
{
    SavedTable t;
    if (!Read(block, t))
        return false;

    // Comes first so that it can't overwrite the restored values below.
    InitGame();
    m_phase = t.phase;
    humanToMove = t.humanToMove;
    m_currentSeat = t.current;
    m_dealer = t.dealer;
    m_deck.SetTop(t.top);
    m_stockCount = t.top + 1;

    // Begins with the settings in force, so a field that the record doesn't carry keeps its
    // present value.
    GinGameSettings settings = Settings();
    settings.skill = t.settings.skill;
    settings.variant = t.settings.variant;
    settings.matchKind = t.settings.matchKind;
    settings.games = t.settings.games;
    settings.target = t.settings.target;
    settings.manual = t.settings.manual;
    StoreSettings(settings);
    m_skillLevel = settings.skill;
    m_upCardRank = t.upRank;
    m_upCardSuit = t.upSuit;
    SetKnockLimitFromUpCard(settings.variant);
    m_superGin = t.superGin;
    GetTableContext().SaveLoggedInPlayer();

    if (m_phase == GIN_PHASE_DRAW && CurrentPlayer().IsHuman())
        humanToMove = true;
    // The values go in before a card is handed to the pile or to a hand, so each joins with its
    // saved rank and suit.
    for (i32 i = 0; i < GinDeck::SIZE; ++i)
        m_deck.At(i)->SetPackedValue(t.deck[i]);
    for (u8 index : t.pile)
        m_discard.Add(m_deck.At(index));
    // The saved up card index isn't needed here, as Read has matched it to the pile's first entry.
    m_upCard = m_discard.First();
    for (i32 seat = 0; seat < 2; ++seat) {
        GinPlayer& player = m_players[seat];
        const SavedPlayer& saved = t.players[seat];
        player.ResetHandScores();
        player.gameScore = saved.gameScore;
        player.boxes = saved.boxes;
        player.gameTotal = saved.gameTotal;
        player.matchTotal = saved.matchTotal;
        player.gamesWon = saved.gamesWon;
        player.hand.mayTakeUpCard = saved.firstMoveUsed == 0;
        // From the draw phase on this is false, whatever the saved flag says.
        if (m_phase >= GIN_PHASE_DRAW)
            player.hand.mayTakeUpCard = false;
        for (u8 index : saved.cards)
            player.hand.AddCard(m_deck.At(index));
    }
    return true;
}
