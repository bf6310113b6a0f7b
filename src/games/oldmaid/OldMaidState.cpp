/*
 * Applies the rules of Old Maid to the game record m_current. NewGame leads into NewHand and that
 * into NextTurn, each setting what the next one reads. Hands are fixed arrays kept packed, with
 * held cards first and EMPTY_CARD after them, so a hand's card count is also the index of its
 * first free slot. Code that empties a slot must therefore close the gap again.
 */
#include "games/oldmaid/OldMaidState.h"

#include "base/Assert.h"
#include "card/TableContext.h"
#include "games/oldmaid/OldMaidDeck.h"

#include <cstring>

OldMaidState* oldMaidState = nullptr;

namespace {

constexpr const char* kSource = "card\\OldMaidState";

bool IsSlot(int slot) { return slot >= 0 && slot < OLDMAID_HAND_SIZE; }

}  // namespace

OldMaidState::OldMaidState()
{
    Reset();
    m_snapshot = m_current;
}

bool OldMaidState::CheckSeat(int seat) const
{
    if (seat >= 0 && seat < OLDMAID_NUM_PLAYERS)
        return true;
    Assert("false", kSource, __LINE__);
    return false;
}

void OldMaidState::SetCurrentPlayer(int newPlayer)
{
    // A seat out of range is refused: it would index the hands.
    if (VEK_ASSERT(newPlayer >= 0 && newPlayer < OLDMAID_NUM_PLAYERS, kSource))
        m_current.currentPlayer = static_cast<i8>(newPlayer);
}

CardCode OldMaidState::GetCard(int seat, int slot) const
{
    if (!CheckSeat(seat) || !VEK_ASSERT(IsSlot(slot), kSource))
        return EMPTY_CARD;
    return m_current.hands[seat][slot];
}

void OldMaidState::SetCard(int seat, int slot, CardCode card)
{
    if (CheckSeat(seat) && VEK_ASSERT(IsSlot(slot), kSource))
        m_current.hands[seat][slot] = card;
}

u16* OldMaidState::GetHand(int seat) { return m_current.hands[CheckSeat(seat) ? seat : 0]; }

int OldMaidState::GetSeatAtPosition(int position)
{
    if (position >= 0 && position < OLDMAID_NUM_PLAYERS)
        return position;
    Assert("false", kSource, __LINE__);
    return 0;
}

int OldMaidState::GetPositionOfSeat(int seat)
{
    if (seat >= 0 && seat < OLDMAID_NUM_PLAYERS)
        return seat;
    Assert("false", kSource, __LINE__);
    return 0;
}

bool OldMaidState::IsPlayerHuman(int seat) const { return GetTableContext().IsPlayerHuman(seat); }

bool OldMaidState::IsPlayerAI(int seat) const { return GetTableContext().IsPlayerAI(seat); }

int OldMaidState::GetLoser() const
{
    if (!IsGameOver())
        return -1;
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; ++seat)
        if (GetCardCount(seat) == 1)
            return seat;
    return -1;
}

// Reads only as many slots as the seat has cards, so it depends on packed hands: {5, empty, troll}
// counts 2, and slot 2 with the troll would never be looked at.
int OldMaidState::GetTrollHolder() const
{
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; ++seat)
        for (int i = 0; i < GetCardCount(seat); ++i)
            if (GetRank(m_current.hands[seat][i]) == OLDMAID_TROLL)
                return seat;
    Assert("false", kSource, __LINE__);
    return -1;
}

int OldMaidState::GetCardCount(int seat) const
{
    if (!CheckSeat(seat))
        return 0;
    int n = 0;
    for (u16 card : m_current.hands[seat])
        n += card != EMPTY_CARD;
    return n;
}

int OldMaidState::GetTotalCardCount() const
{
    int n = 0;
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; ++seat)
        n += GetCardCount(seat);
    return n;
}

// Compares each slot with the later ones only, so on success first < second and second is at least
// 1. RemoveCards needs that, since it ignores a second slot of 0. On failure both references keep
// their old values.
bool OldMaidState::FindPair(int& first, int& second) const
{
    const u16* hand = m_current.hands[GetCurrentPlayer()];
    for (int i = 0; i < OLDMAID_HAND_SIZE; ++i) {
        if (hand[i] == EMPTY_CARD || GetRank(hand[i]) == OLDMAID_TROLL)
            continue;
        for (int j = i + 1; j < OLDMAID_HAND_SIZE; ++j) {
            if (hand[j] != EMPTY_CARD && GetRank(hand[j]) == GetRank(hand[i])) {
                first = i;
                second = j;
                return true;
            }
        }
    }
    return false;
}

int OldMaidState::FindPartner(int slot) const
{
    const int seat = GetCurrentPlayer();
    const int count = GetCardCount(seat);
    if (slot < 0 || slot >= count)
        return -1;
    const u16* hand = m_current.hands[seat];
    if (GetRank(hand[slot]) == OLDMAID_TROLL)
        return -1;
    for (int i = 0; i < count; ++i)
        if (i != slot && GetRank(hand[i]) == GetRank(hand[slot]))
            return i;
    return -1;
}

void OldMaidState::RemoveCards(int seat, int first, int second)
{
    if (!CheckSeat(seat))
        return;
    auto empty = [&](int slot) {
        if (!VEK_ASSERT(IsSlot(slot), kSource))
            return;
        const CardCode cardValue = m_current.hands[seat][slot];
        if (VEK_ASSERT(cardValue != EMPTY_CARD, kSource))
            m_current.hands[seat][slot] = EMPTY_CARD;
    };
    // Both slots are emptied before the hand is compacted. Closing a gap at slot 2 first would
    // move the card from slot 5 to slot 4, and second would then name the wrong card.
    empty(first);
    if (second > 0)
        empty(second);
    CompactHand(seat);
}

// Works in place: to never runs ahead of from, so no card is overwritten before it is read. {7,
// empty, 9, empty} becomes {7, 9, empty, empty}, with the order kept.
void OldMaidState::CompactHand(int seat)
{
    if (!CheckSeat(seat))
        return;
    u16* hand = m_current.hands[seat];
    int to = 0;
    for (int from = 0; from < OLDMAID_HAND_SIZE; ++from)
        if (hand[from] != EMPTY_CARD)
            hand[to++] = hand[from];
    while (to < OLDMAID_HAND_SIZE)
        hand[to++] = EMPTY_CARD;
}

// Naming a selected slot again drops it. The two fields are independent: after choosing 3 and 5
// and dropping 3, the next slot goes into selectionA while 5 stays in selectionB. A third slot is
// reported and changes nothing.
void OldMaidState::ToggleSelection(int slot)
{
    OldMaidRecord& r = m_current;
    if (slot < 0) {
        r.selectionA = r.selectionB = -1;
    } else if (r.selectionA == slot) {
        r.selectionA = -1;
    } else if (r.selectionB == slot) {
        r.selectionB = -1;
    } else if (r.selectionA == -1) {
        r.selectionA = slot;
    } else if (r.selectionB == -1) {
        r.selectionB = slot;
    } else {
        Assert("false", kSource, __LINE__);
    }
}

bool OldMaidState::IsSelected(int slot) const
{
    return slot >= 0 && (m_current.selectionA == slot || m_current.selectionB == slot);
}

int OldMaidState::GetFirstSelected() const
{
    return m_current.selectionA >= 0 ? m_current.selectionA : m_current.selectionB;
}

void OldMaidState::DealCard(int seat, CardCode card)
{
    if (CheckSeat(seat))
        AddCardToArray(m_current.hands[seat], OLDMAID_HAND_SIZE, card);
}

CardCode OldMaidState::DrawFromNeighbour(int slot)
{
    const int seat = GetCurrentPlayer();
    const int neighbour = GetPreviousSeat(seat);
    // Taken before the card moves, the count is the first free slot: with cards in slots 0 to 5
    // the drawn one goes to slot 6. A full hand is refused below.
    const int count = GetCardCount(seat);
    if (!VEK_ASSERT(slot >= 0 && slot < GetCardCount(neighbour), kSource) ||
        !VEK_ASSERT(count < OLDMAID_HAND_SIZE, kSource))
        return EMPTY_CARD;
    const CardCode card = m_current.hands[neighbour][slot];
    m_current.hands[seat][count] = card;
    RemoveCards(neighbour, slot, -1);
    SetDrawn();
    return card;
}

void OldMaidState::Reset()
{
    // Only the counter, the prompts and the hands are the Part's; the rest is set by NewGame
    // before it is read, and cleared here so that the record is a possible one meanwhile.
    std::memset(&m_current, 0, sizeof m_current);
    // Zero is a valid slot, so an unused selection has to be -1.
    m_current.selectionA = m_current.selectionB = -1;
}

void OldMaidState::NewGame()
{
    OldMaidRecord& r = m_current;
    ++r.gamesBegun;
    r.handNumber = 0;
    // NewHand moves the deal on by one seat, so starting from the last seat makes seat 0 the first
    // dealer and seat 1 the first to move. Later games carry on from the previous dealer.
    if (r.gamesBegun == 1)
        r.dealer = OLDMAID_NUM_PLAYERS - 1;
    r.untouched = 1;
    NewHand();
}

void OldMaidState::NewHand()
{
    OldMaidRecord& r = m_current;
    std::memset(r.hands, 0, sizeof r.hands);
    ++r.handNumber;
    r.dealPending = 1;
    // Zero makes NextTurn start from the dealer instead of the last player to move, so this and
    // the new dealer must both be set before that call.
    r.turnNumber = 0;
    r.dealer = static_cast<i8>(GetNextSeat(r.dealer));
    NextTurn();
}

void OldMaidState::NextTurn()
{
    // Stopping the spoken help is the table's: it plays the sounds.
    OldMaidRecord& r = m_current;
    SetCurrentPlayer(GetNextSeat(r.turnNumber == 0 ? r.dealer : r.currentPlayer));
    ++r.turnNumber;
    r.hasDrawn = 0;
    ToggleSelection(-1);
}
