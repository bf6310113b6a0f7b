/*
 * Rebuilds each Old Maid game from the observer calls and holds the result against OldMaidState.
 * BeginGame must precede a game's calls; OnDeck then deals into m_hands, OnPair and OnDraw move
 * cards there, and OnStep compares those hands with the state's. OnTurn first closes the turn
 * before it through EndOfTurn, then resets the draw and pair marks that the later checks rely on.
 * Violations are counted and printed while watching goes on, and OnGameOver adds the game to the
 * totals.
 */
#include "SimTable.h"

#include "SimTranscript.h"
#include "games/oldmaid/OldMaidDeck.h"
#include "games/oldmaid/OldMaidState.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// One turn for each seat; turns count from 1, so a turn number up to and including this one
// belongs to the first round.
constexpr int kFirstRound = OLDMAID_NUM_PLAYERS;
// After its first-round turn a hand holds one card of a rank at the most, plus the card it draws.
constexpr int kMostInPlay = OLDMAID_ANIMALS + 2;

// The player count is added before the remainder is taken so that it cannot be negative: with four
// seats, seat 0 gives 3.
int Previous(int seat) { return (seat + OLDMAID_NUM_PLAYERS - 1) % OLDMAID_NUM_PLAYERS; }
int Next(int seat) { return (seat + 1) % OLDMAID_NUM_PLAYERS; }

}  // namespace

SimTable::SimTable(const OldMaidState& state, SimTranscript& transcript) : m_state(state), m_transcript(transcript) {}

void SimTable::BeginGame(int game)
{
    m_game = game;
    // The hands are not emptied here; OnStep does that when a record shows the deal pending.
    m_dealt = false;
    m_turn = 0;
    m_seat = -1;
    m_transcript.Print("game %d\n", game);
}

void SimTable::Violation(const char* what)
{
    ++counts.violations;
    std::fprintf(stderr, "violation: %s (game %d turn %d)\n", what, m_game, m_turn);
}

void SimTable::WriteCards(const CardCode* cards, int n)
{
    for (int i = 0; i < n; ++i)
        m_transcript.Print(" %s", GetOldMaidCardText(cards[i]).c_str());
}

bool SimTable::HoldsPair(const Hand& hand) const
{
    for (size_t i = 0; i < hand.size(); ++i)
        for (size_t j = i + 1; j < hand.size(); ++j)
            if (GetRank(hand[i]) == GetRank(hand[j]))
                return true;
    return false;
}

void SimTable::CheckHandsMatch()
{
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; ++seat) {
        const Hand& hand = m_hands[seat];
        // Unequal sizes stop the loop before it starts, so neither hand is read past its cards.
        // The order must agree too, because a draw names its card by slot.
        bool same = static_cast<int>(hand.size()) == m_state.GetCardCount(seat);
        for (size_t i = 0; same && i < hand.size(); ++i)
            same = m_state.GetRecord().hands[seat][i] == hand[i];
        if (!same)
            Violation("the state's hand is not the one the moves made");
        if (m_dealt && static_cast<int>(hand.size()) > kMostInPlay)
            Violation("a hand holds more cards than play allows");
    }
}

void SimTable::OnStep(const OldMaidRecord& snapshot)
{
    // Every record the game reaches is one a saved game may hold.
    u8 bytes[OLDMAID_RECORD_SIZE];
    WriteOldMaidRecord(snapshot, bytes);
    OldMaidRecord back{};
    const char* fault = nullptr;
    u8 again[OLDMAID_RECORD_SIZE];
    if (!ReadOldMaidRecord(bytes, sizeof bytes, &back, &fault)) {
        Violation(fault);
    } else {
        // Writing the record a second time and comparing bytes finds a field that reading accepts
        // but changes.
        WriteOldMaidRecord(back, again);
        if (std::memcmp(bytes, again, sizeof bytes) != 0)
            Violation("a record does not read back as written");
    }
    // The flow's first step of a new game still shows the last one's troll; the next has the
    // hands emptied for the deal.
    if (snapshot.dealPending)
        for (Hand& hand : m_hands)
            hand.clear();
    CheckHandsMatch();
}

void SimTable::OnDeck(const CardCode* cards)
{
    const int dealer = m_state.GetDealer();
    m_transcript.Print("dealer %d\ndeck", dealer);
    WriteCards(cards, OLDMAID_DECK_SIZE);
    m_transcript.Print("\n");
    // Sorting a copy puts equal cards side by side for adjacent_find and leaves the deck's own
    // order for the deal below.
    CardCode sorted[OLDMAID_DECK_SIZE];
    std::copy(cards, cards + OLDMAID_DECK_SIZE, sorted);
    std::sort(sorted, sorted + OLDMAID_DECK_SIZE);
    if (std::adjacent_find(sorted, sorted + OLDMAID_DECK_SIZE) != sorted + OLDMAID_DECK_SIZE ||
        !std::all_of(sorted, sorted + OLDMAID_DECK_SIZE, IsOldMaidCard))
        Violation("the deck is not the animal deck");
    // One card at a time, from the seat after the dealer round the table.
    for (int k = 0; k < OLDMAID_DECK_SIZE; ++k)
        m_hands[(dealer + 1 + k) % OLDMAID_NUM_PLAYERS].push_back(cards[k]);
}

void SimTable::OnDealt()
{
    m_dealt = true;
    CheckHandsMatch();
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; ++seat) {
        m_transcript.Print("deal %d", seat);
        WriteCards(m_hands[seat].data(), static_cast<int>(m_hands[seat].size()));
        m_transcript.Print("\n");
    }
}

void SimTable::EndOfTurn()
{
    // No seat has played yet when a game's first turn begins, so there is nothing to close.
    if (m_seat < 0)
        return;
    if (HoldsPair(m_hands[m_seat]))
        Violation("the turn passed with a pair in hand");
    // After the first round a turn may pass without a draw only if the neighbour has no cards to
    // draw from.
    if (m_turn > kFirstRound && !m_drew && !m_hands[Previous(m_seat)].empty())
        Violation("the turn passed without a draw");
}

void SimTable::OnTurn(int turn, int seat)
{
    // The closing checks read m_seat, m_turn and m_drew of the turn that ends, so they must run
    // before these are overwritten.
    EndOfTurn();
    // The seat after the dealer begins, and from there the turn goes round seat by seat; a seat
    // with an empty hand still gets its turn.
    const int expected = m_seat < 0 ? Next(m_state.GetDealer()) : Next(m_seat);
    if (turn != m_turn + 1 || seat != expected)
        Violation("the turn went to the wrong seat");
    m_turn = turn;
    m_seat = seat;
    m_drew = false;
    m_pairs = 0;
    if (turn > kFirstRound)
        for (const Hand& hand : m_hands)
            if (HoldsPair(hand))
                Violation("a pair is still held after the first round");
    m_transcript.Print("turn %d %d\n", turn, seat);
}

void SimTable::OnPair(int seat, CardCode first, CardCode second)
{
    m_transcript.Print("pair %d %s %s\n", seat, GetOldMaidCardText(first).c_str(), GetOldMaidCardText(second).c_str());
    if (seat != m_seat)
        Violation("a pair laid down out of turn");
    // The troll has no mate, and one card named twice is not a pair.
    if (GetRank(first) != GetRank(second) || GetRank(first) == OLDMAID_TROLL || first == second)
        Violation("two cards laid down that are no pair");
    // The first round sets no limit on pairs. Later the count rises only if the seat has drawn,
    // and a second pair in the same turn is a violation.
    if (m_turn > kFirstRound && (!m_drew || ++m_pairs > 1))
        Violation("a pair laid down in a later turn without its draw");
    Hand& hand = m_hands[seat];
    for (CardCode card : {first, second}) {
        auto at = std::find(hand.begin(), hand.end(), card);
        // A missing card is reported and the other one is still taken out.
        if (at == hand.end())
            Violation("a pair laid down that the hand does not hold");
        else
            hand.erase(at);
    }
}

void SimTable::OnDraw(int seat, int from, CardCode card, int slot, int count)
{
    m_transcript.Print("draw %d %d %s %d %d\n", seat, from, GetOldMaidCardText(card).c_str(), slot, count);
    if (m_turn <= kFirstRound)
        Violation("a card drawn in the first round");
    if (seat != m_seat || from != Previous(seat) || m_drew)
        Violation("a card drawn out of turn or from the wrong seat");
    Hand& source = m_hands[from];
    // The order of the tests matters: count is known to equal the hand's size before slot is held
    // against it, so source[slot] stays inside the hand. On a mismatch no card moves and the turn
    // still counts as without a draw.
    if (count != static_cast<int>(source.size()) || slot < 0 || slot >= count || source[slot] != card) {
        Violation("a card drawn that the neighbour does not hold there");
        return;
    }
    source.erase(source.begin() + slot);
    // The drawn card goes to the end of the hand, where CheckHandsMatch expects the state to hold
    // it as well.
    m_hands[seat].push_back(card);
    m_drew = true;
}

void SimTable::OnRemark(const SpeechRequest&) { ++counts.remarks; }

void SimTable::OnGameOver()
{
    const int loser = m_state.GetLoser();
    int left = 0;
    for (const Hand& hand : m_hands)
        left += static_cast<int>(hand.size());
    // The tests run from left to right: the loser's hand is looked up only for a seat that is not
    // negative, and its first card is read only when it holds exactly one. A game that fails here
    // counts as played but adds no loss.
    if (loser < 0 || left != 1 || m_hands[loser].size() != 1 || GetRank(m_hands[loser][0]) != OLDMAID_TROLL ||
        m_state.GetTrollHolder() != loser) {
        Violation("the game ended with more than the troll, or not in the loser's hand");
    } else {
        ++counts.losses[loser];
    }
    ++counts.games;
    counts.turns += m_turn;
    counts.longestGame = std::max(counts.longestGame, m_turn);
    m_transcript.Print("end loser %d turns %d\n", loser, m_turn);
}
