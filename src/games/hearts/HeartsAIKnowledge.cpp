// What the deciding seat knows: its hand, the cards on the table and in completed tricks, the
// voids the play has shown, and the suit safety values derived from them.
#include "card/CardCodes.h"
#include "card/TableContext.h"
#include "games/hearts/HeartsAI.h"
#include "games/hearts/HeartsState.h"

#include <algorithm>
#include <cstring>

HeartsAI* heartsAI = nullptr;

// Rebuilds every working value from the state record: the hand first, then the completed tricks,
// the table and the voids. The safety values come last because they read the counts, table flags
// and voids filled before them.
void HeartsAI::Analyse(int p)
{
    const HeartsState& st = *heartsState;
    const HeartsStateRecord& r = st.GetRecord();
    m_p = p;
    m_trick = r.trickNumber;
    HeartsGameSettings settings = HeartsGameSettings::Defaults();
    if (const u8* block = GetTableContext().GetGameSpecificSettings(HEARTS_GAME_ID))
        settings = HeartsGameSettings::Load(block);
    m_pointsOnFirstTrick = settings.pointsOnFirstTrick != 0;
    m_twoOfClubsLeads = settings.twoOfClubsLeads != 0;

    std::memcpy(m_hand, r.seats[p].hand, sizeof m_hand);
    std::memset(m_mine, 0, sizeof m_mine);
    std::memset(m_table, 0, sizeof m_table);
    std::memset(m_played, 0, sizeof m_played);
    std::memset(m_count, 0, sizeof m_count);
    std::memset(m_playedCount, 0, sizeof m_playedCount);
    std::memset(m_tableCount, 0, sizeof m_tableCount);
    std::memset(m_pointsTaken, 0, sizeof m_pointsTaken);
    // The hand is read up to its first empty slot, so its cards must stand together at the front.
    for (u16 c : m_hand) {
        if (c == EMPTY_CARD)
            break;
        m_mine[GetSuit(c)][GetRank(c)] = true;
        m_count[GetSuit(c)]++;
    }

    m_pointsPlayed = 0;
    // Trick numbers start at 1 and the records at 0. The trick in progress is left out, since its
    // cards are read from the seats below, and the cap keeps a trick number past the last trick
    // inside the array.
    for (int t = 1; t < m_trick && t <= HEARTS_NUM_TRICKS; ++t) {
        const HeartsTrickRecord& rec = r.tricks[t - 1];
        int points = 0;
        for (u16 c : rec.cards) {
            if (c == EMPTY_CARD)
                continue;
            m_played[GetSuit(c)][GetRank(c)] = true;
            m_playedCount[GetSuit(c)]++;
            points += HeartsState::GetCardPoints(c);
        }
        // Without a leader's card no winner can be worked out; such points count as played but are
        // credited to no seat.
        if (rec.leader != -1 && rec.cards[rec.leader] != EMPTY_CARD)
            m_pointsTaken[st.GetTrickWinner(rec.leader, rec.cards)] += points;
        m_pointsPlayed += points;
    }

    m_cardsOnTable = 0;
    m_pointsOnTable = 0;
    for (int q = 0; q < HEARTS_NUM_PLAYERS; ++q) {
        u16 c = r.seats[q].cardPlayed;
        m_hasPlayed[q] = c != EMPTY_CARD;
        if (c == EMPTY_CARD)
            continue;
        m_table[GetSuit(c)][GetRank(c)] = true;
        m_tableCount[GetSuit(c)]++;
        m_cardsOnTable++;
        m_pointsOnTable += HeartsState::GetCardPoints(c);
    }
    u16 led = r.seats[r.leader].cardPlayed;
    m_ledSuit = led == EMPTY_CARD ? NOSUIT : GetSuit(led);
    m_tableHigh = 0;
    m_winningSeat = -1;
    for (int q = 0; q < HEARTS_NUM_PLAYERS; ++q) {
        u16 c = r.seats[q].cardPlayed;
        // Only cards of the led suit can win. With the ten of clubs led, then the ace of hearts
        // and the queen of clubs, the queen is the table's highest and her seat is winning. Before
        // a lead the values stay 0 and -1.
        if (c != EMPTY_CARD && GetSuit(c) == m_ledSuit && GetRank(c) > m_tableHigh) {
            m_tableHigh = GetRank(c);
            m_winningSeat = q;
        }
    }
    st.GetKnownVoids(m_void);
    for (int s = CLUBS; s <= SPADES; ++s)
        m_safety[s] = ComputeSafety(s);
}

// Answers for the seat last analysed; a rank or suit out of range gives false instead of reading
// outside the array.
bool HeartsAI::MyHandHasCard(int rank, int suit) const
{
    return rank >= 0 && rank <= ACEHIGH && suit >= 0 && suit <= SPADES && m_mine[suit][rank];
}

// A card p has not seen anywhere must be in another player's hand.
bool HeartsAI::IsOutstanding(int suit, int rank) const
{
    return !Mine(suit, rank) && !OnTable(suit, rank) && !Played(suit, rank);
}

int HeartsAI::Outstanding(int suit) const { return OutstandingAbove(suit, 1); }

int HeartsAI::OutstandingAbove(int suit, int rank) const
{
    int n = 0;
    // Starting no lower than 2 lets rank 0, which RankOf gives for no card, count the whole suit.
    for (int r = std::max(rank + 1, 2); r <= ACEHIGH; ++r)
        n += IsOutstanding(suit, r);
    return n;
}

int HeartsAI::OutstandingBelow(int suit, int rank) const
{
    int n = 0;
    for (int r = 2; r < rank && r <= ACEHIGH; ++r)
        n += IsOutstanding(suit, r);
    return n;
}

// With 5 cards in p's hand and 8 in completed tricks all 13 are accounted for, so no other player
// holds one.
bool HeartsAI::SuitExhausted(int suit) const { return m_count[suit] + m_playedCount[suit] == 13; }

bool HeartsAI::CannotFollow(int q, int suit) const
{
    return m_void[q][suit] || m_playedCount[suit] == 13 || SuitExhausted(suit);
}

int HeartsAI::SeatsUnableToFollow(int suit) const
{
    int n = 0;
    for (int q = 0; q < HEARTS_NUM_PLAYERS; ++q)
        if (!m_hasPlayed[q] && CannotFollow(q, suit))
            ++n;
    return n;
}

bool HeartsAI::QueenPlayed() const { return Played(SPADES, QUEEN); }
bool HeartsAI::HoldsQueen() const { return Mine(SPADES, QUEEN); }

bool HeartsAI::CannotGiveQueen(int q) const
{
    return HoldsQueen() || QueenPlayed() || CannotFollow(q, SPADES);
}

// Counts the opponents still to play who can hold neither a heart nor the queen of spades.
int HeartsAI::PointlessFollowers() const
{
    int n = 0;
    for (int q = 0; q < HEARTS_NUM_PLAYERS; ++q)
        if (q != m_p && !m_hasPlayed[q] && CannotFollow(q, HEARTS) && CannotGiveQueen(q))
            ++n;
    return n;
}

// The exact opposite of the test in PointlessFollowers: q may still hold a heart or the queen. It
// is a possibility, not knowledge of q's hand.
bool HeartsAI::CanDumpPoints(int q) const
{
    return !CannotFollow(q, HEARTS) ||
           (!HoldsQueen() && !QueenPlayed() && !CannotFollow(q, SPADES));
}

bool HeartsAI::NobodyCanDump(int suit) const
{
    // An opponent matters only when out of the suit and possibly holding points, as one who can
    // follow may not discard. With no opponent left to play the answer is true.
    for (int q = 0; q < HEARTS_NUM_PLAYERS; ++q)
        if (q != m_p && !m_hasPlayed[q] && CannotFollow(q, suit) && CanDumpPoints(q))
            return false;
    return true;
}

bool HeartsAI::SureWinner(int rank, int suit) const
{
    // Equality lets the card that is already highest on the table pass the test. Higher cards in
    // p's own hand do not count against it.
    return suit == m_ledSuit && rank >= m_tableHigh && OutstandingAbove(suit, rank) == 0;
}

// The first seat that has taken all the points played so far, or -1 once they are split. Before
// any point is taken all seats match with 0, and seat 0 is returned.
int HeartsAI::MoonCandidate() const
{
    for (int q = 0; q < HEARTS_NUM_PLAYERS; ++q)
        if (m_pointsTaken[q] == m_pointsPlayed)
            return q;
    return -1;
}

bool HeartsAI::MoonOnTrack() const
{
    int c = MoonCandidate();
    return c != -1 && (m_pointsOnTable == 0 || !m_hasPlayed[c] || c == m_winningSeat);
}

// The nth card of the suit from the bottom or the top; a second card falls back to the first when
// p holds only one.
u16 HeartsAI::NthOfSuit(int suit, bool fromTop, int nth) const
{
    u16 found = EMPTY_CARD;
    for (int i = 0; i <= ACEHIGH - 2; ++i) {
        int r = fromTop ? ACEHIGH - i : 2 + i;
        if (!Mine(suit, r))
            continue;
        // Overwritten at each hit, so running out of cards leaves the last one found; a suit
        // without cards leaves EMPTY_CARD.
        found = MakeCard(r, suit);
        if (--nth == 0)
            break;
    }
    return found;
}

int HeartsAI::RankOf(u16 card) const { return card == EMPTY_CARD ? 0 : GetRank(card); }

// The values 9, 10 and 11 mark special cases; otherwise the result falls as more unseen cards
// stand above the ones examined. On lead with 2 cards against 11 outside, 11 / 2 = 5 reaches the 4
// seats to play and gives 9.
int HeartsAI::ComputeSafety(int suit) const
{
    int mine = m_count[suit];
    int others = 13 - m_playedCount[suit] - m_tableCount[suit] - mine;
    if (suit != HEARTS && mine > 0 && others / mine >= SeatsToPlay())
        return 9;
    if (mine == 0)
        return 11;
    if (others == 0)
        return 10;
    // When p has yet to play, the 1 taken off is p itself, leaving the later opponents who can
    // follow. If there are none, 3 rounds are assumed, which also avoids dividing by zero.
    int a = std::min(SeatsToPlay() - SeatsUnableToFollow(suit) - 1, others);
    int rounds = a == 0 ? 3 : others / a;
    int limit = std::min(rounds, mine);
    int top = 0;
    int outstanding = 0;
    int counted = 0;
    for (int r = ACEHIGH; r >= 2; --r) {
        if (OnTable(suit, r))
            continue;
        // Played cards count like p's own, as neither can beat p. Leading from ace, king and five
        // with 10 unseen cards and no voids, the limit is 3: two top cards, then seven unseen from
        // queen to six, then the five ends the walk with 2 - 7 = -5.
        if (Mine(suit, r) || Played(suit, r)) {
            if (outstanding == 0)
                ++top;
            if (++counted >= limit)
                break;
        } else {
            ++outstanding;
        }
    }
    return top - outstanding;
}
