/*
 * Plays War on one record. NewDeal shuffles and deals; PlayCard then moves one card at a time to
 * the table and, once both seats have answered, hands the table to the winner or puts down cards
 * for a war. A pile is a fixed array filled from slot 0 and ended by the first EMPTY_CARD, so its
 * size is found by scanning and is stored nowhere. Play changes m_current alone, while SaveGame
 * writes m_snapshot, so a play reaches a saved game only after TakeSnapshot.
 */
#include "games/war/WarState.h"

#include "card/LogicalDeck.h"
#include "card/TableContext.h"
#include "games/war/WarSettings.h"
#include "base/Assert.h"

#include <cstdlib>
#include <cstring>

WarState* warState = nullptr;

namespace {

constexpr const char* kSource = "card\\warstate";

// The logged-in player's block, or the defaults (never written back) when there is none.
const u8* Settings()
{
    if (const u8* block = GetTableContext().GetGameSpecificSettings(WAR_GAME_ID))
        return block;
    static u8 defaults[WAR_SETTINGS_SIZE];
    static bool made = false;
    if (!made) {
        InitWarSettings(defaults);
        made = true;
    }
    return defaults;
}

// Without a logged-in block the change is dropped, and Settings goes on answering the defaults.
void SetOption(WarSettingsField field, i32 value)
{
    if (u8* block = GetTableContext().GetGameSpecificSettings(WAR_GAME_ID))
        SetWarSetting(block, field, value);
}

} // namespace

// Both records start with every pile empty; Reset has to deal before a card can be played.
WarState::WarState()
{
    std::memset(&m_current, 0, sizeof m_current);
    m_snapshot = m_current;
}

void WarState::Reset()
{
    // NewDeal raises this to 1; a later NewDeal on its own goes on counting.
    m_current.dealCount = 0;
    NewDeal();
}

void WarState::NewDeal()
{
    WarRecord& r = m_current;
    ++r.dealCount;
    r.roundNumber = 0;
    r.result = WAR_IN_PROGRESS;
    r.gameOverTalkDone = 0;
    r.celebrationDone = 0;
    r.pauseDone = 0;
    // Zeroed slots have to read as EMPTY_CARD, because AddCard looks for the end of a pile by
    // scanning. This also clears the wars each seat has won.
    std::memset(r.seats, 0, sizeof r.seats);
    LogicalDeck deck;
    deck.Create(DECK_52_ACEHIGH);
    deck.Shuffle(true, nullptr);
    // One card at a time, seat 0 first: each seat's stock in the order dealt from its top.
    for (int i = 0; i < WAR_PILE_SIZE; ++i)
        AddCard(i % WAR_NUM_SEATS, WAR_STOCK, deck.DealCard());
    StartNextRound();
}

// Level face-up piles mean that seat 1 leads. Counts of 0 and 0 give seat 1; once it has played,
// seat 0 is one behind and answers; 1 and 1 after a tie give seat 1 again.
int WarState::GetSeatToPlay() const
{
    return CountCards(1, WAR_FACE_UP) <= CountCards(0, WAR_FACE_UP) ? 1 : 0;
}

bool WarState::IsPile(int p, int type) const
{
    if (p >= 0 && p < WAR_NUM_SEATS && type >= 0 && type < WAR_NUM_PILE_TYPES)
        return true;
    Assert("false", kSource, __LINE__);
    return false;
}

int WarState::CountCards(int p, int type) const
{
    if (!IsPile(p, type))
        return 0;
    const u16* pile = m_current.seats[p].piles[type];
    int n = 0;
    // The bound is tested first because a full pile has no empty slot to stop at.
    while (n < WAR_PILE_SIZE && pile[n] != EMPTY_CARD)
        ++n;
    return n;
}

CardCode WarState::GetPlayerCard(int p, int type, int i) const
{
    if (!IsPile(p, type) || i < 0 || i >= WAR_PILE_SIZE)
        return EMPTY_CARD;
    return m_current.seats[p].piles[type][i];
}

CardCode WarState::TakeTopCard(int p)
{
    if (!IsPile(p, WAR_STOCK))
        return EMPTY_CARD;
    CardCode* stock = Pile(p, WAR_STOCK);
    const CardCode c = stock[0];
    VEK_ASSERT(c != EMPTY_CARD, kSource);
    // Slot 0 is the top, so the rest moves up by one. The move leaves the last slot as it was, and
    // it is emptied to keep the pile's end marked.
    std::memmove(stock, stock + 1, (WAR_PILE_SIZE - 1) * sizeof *stock);
    stock[WAR_PILE_SIZE - 1] = EMPTY_CARD;
    return c;
}

void WarState::AddCard(int p, int type, CardCode card)
{
    if (!IsPile(p, type))
        return;
    const int n = CountCards(p, type);
    if (n >= WAR_PILE_SIZE) {
        Assert("false", kSource, __LINE__);
        return;
    }
    Pile(p, type)[n] = card;
    // Nothing may follow the first empty slot.
    const int i = n + 1;
    // For a pile just filled, i is past the end and GetPlayerCard answers EMPTY_CARD, so the check
    // holds there too.
    VEK_ASSERT(GetPlayerCard(p, type, i) == EMPTY_CARD, kSource);
}

CardCode WarState::GetLastCard(int p, int type) const
{
    if (!IsPile(p, type))
        return EMPTY_CARD;
    const int n = CountCards(p, type);
    if (n == 0) {
        Assert("false", kSource, __LINE__);
        return EMPTY_CARD;
    }
    return m_current.seats[p].piles[type][n - 1];
}

int WarState::PlayCard(int& winner, bool& close, CardCode& card, CardCode warCards[WAR_NUM_SEATS][WAR_MAX_DOWN])
{
    winner = -1;
    close = false;
    const int p = GetSeatToPlay();
    for (int q = 0; q < WAR_NUM_SEATS; ++q)
        for (int k = 0; k < WAR_MAX_DOWN; ++k)
            warCards[q][k] = EMPTY_CARD;
    card = TakeTopCard(p);
    AddCard(p, WAR_FACE_UP, card);
    // Unequal counts mean that seat 0 has yet to answer: nothing is compared, winner stays -1 and
    // the round does not advance.
    if (CountCards(0, WAR_FACE_UP) != CountCards(1, WAR_FACE_UP))
        return p;

    const int r0 = GetRank(GetLastCard(0, WAR_FACE_UP));
    const int r1 = GetRank(GetLastCard(1, WAR_FACE_UP));
    close = r0 != r1 && std::abs(r0 - r1) < 3;
    // Only a tie puts cards face down, so their presence marks this comparison as a war. It must
    // be read before CollectTable empties those piles.
    const bool war = CountCards(0, WAR_FACE_DOWN) + CountCards(1, WAR_FACE_DOWN) > 0;
    if (r0 != r1) {
        winner = r0 > r1 ? 0 : 1;
        if (war)
            ++m_current.seats[winner].warsWon;
        // The table is collected before StartNextRound looks at the stocks, so a seat that wins
        // with its last card is still in the game.
        CollectTable(winner);
    } else {
        // A seat that cannot fight the war has lost (both: drawn).
        CheckGameOver();
        // The tied cards stay on the table and the round number does not change.
        if (IsGameOver())
            return p;
        // Each seat keeps one card to turn up.
        for (int q = 0; q < WAR_NUM_SEATS; ++q)
            for (int k = 0; k < WAR_MAX_DOWN; ++k)
                if (CountCards(q, WAR_STOCK) > 1) {
                    // The count is taken again for each card: a seat with a stock of 3 puts down
                    // at most 2 and keeps 1.
                    warCards[q][k] = TakeTopCard(q);
                    AddCard(q, WAR_FACE_DOWN, warCards[q][k]);
                }
    }
    StartNextRound();
    return p;
}

void WarState::CollectTable(int winner)
{
    if (!IsPile(winner, WAR_STOCK))
        return;
    // Appends to the end of the winner's stock, so collected cards are played after those it
    // already holds.
    auto take = [&](u16& slot) {
        if (slot != EMPTY_CARD) {
            AddCard(winner, WAR_STOCK, slot);
            slot = EMPTY_CARD;
        }
    };
    // Never shuffled: slot by slot, face-up before face-down, seat 0 before seat 1.
    for (WarSeatRecord& seat : m_current.seats)
        for (int i = 0; i < WAR_PILE_SIZE; ++i) {
            take(seat.piles[WAR_FACE_UP][i]);
            take(seat.piles[WAR_FACE_DOWN][i]);
        }
}

void WarState::CheckGameOver()
{
    WarRecord& r = m_current;
    if (r.result != WAR_IN_PROGRESS)
        return;
    const bool out0 = CountCards(0, WAR_STOCK) == 0;
    const bool out1 = CountCards(1, WAR_STOCK) == 0;
    // Read at each check, so a changed option counts from the next one; 0 means no limit.
    const int warsToWin = GetWarsToWin();
    if (out0 && out1)
        r.result = WAR_DRAWN;
    else if (out1 || (warsToWin != 0 && r.seats[0].warsWon >= warsToWin))
        r.result = WAR_SEAT0_WON;
    else if (out0 || (warsToWin != 0 && r.seats[1].warsWon >= warsToWin))
        r.result = WAR_SEAT1_WON;
}

void WarState::StartNextRound()
{
    CheckGameOver();
    // Advances even when the check has just ended the game. NewDeal starts from 0, so a fresh deal
    // is round 1.
    ++m_current.roundNumber;
}

bool WarState::DidHumanWin() const
{
    TableContext& table = GetTableContext();
    return (m_current.result == WAR_SEAT0_WON && table.IsPlayerHuman(0)) ||
           (m_current.result == WAR_SEAT1_WON && table.IsPlayerHuman(1));
}

bool WarState::CanDiscardGame() const
{
    if (m_current.roundNumber > 1)
        return false;
    TableContext& table = GetTableContext();
    // A human who has played in round 1 holds less than half the deck in stock, and the game can
    // no longer be dropped freely.
    for (int p = 0; p < WAR_NUM_SEATS; ++p)
        if (table.IsPlayerHuman(p) && CountCards(p, WAR_STOCK) < WAR_PILE_SIZE / 2)
            return false;
    return true;
}

bool WarState::SaveGame(u8* block, u32 size) const
{
    return size == WAR_RECORD_SIZE && WriteWarRecord(m_snapshot, block, size);
}

bool WarState::RestoreGame(const u8* block, u32 size)
{
    WarRecord r;
    if (size != WAR_RECORD_SIZE || !ReadWarRecord(block, size, &r, nullptr))
        return false;
    // Both records are replaced, so saving straight after a restore writes the same game again.
    m_current = r;
    m_snapshot = r;
    return true;
}

bool WarState::IsBadSavedGame(const u8* block, u32 size)
{
    WarRecord r;
    return size != WAR_RECORD_SIZE || !ReadWarRecord(block, size, &r, nullptr);
}

int WarState::GetWarsToWin() { return GetWarSetting(Settings(), WAR_WARS_TO_WIN); }

void WarState::SetWarsToWin(int n) { SetOption(WAR_WARS_TO_WIN, n); }

bool WarState::IsCrossingOn() { return GetWarSetting(Settings(), WAR_SHOW_CROSSING) != 0; }

void WarState::SetCrossingOn(bool on) { SetOption(WAR_SHOW_CROSSING, on ? 1 : 0); }
