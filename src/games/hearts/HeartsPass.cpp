// The computer player's pass planner: every card gets a pass value from 0 (keep) to 4 (pass
// first); cards are taken level by level, demoting candidates when a level offers too many.
#include "card/CardCodes.h"
#include "games/hearts/HeartsAI.h"
#include "games/hearts/HeartsAIFallback.h"
#include "games/hearts/HeartsState.h"
#include "base/RandomNumbers.h"
#include "base/Assert.h"

namespace {

constexpr const char* SRC = "card\\heartsai";
// Values of 10 and above are no longer candidates.
constexpr int OUT_OF_PLAY = 10;

// The position is the number of lower hearts held, so a high heart with little below it scores
// most. Rank 13 gets 4 with none or one below, 3 with two, 1 with three and 0 with more.
int HeartValue(int position, int rank)
{
    int v = 0;
    switch (position) {
    case 0:
        v = (rank > 4 ? 2 : 0) + (rank > 6) + (rank > 9);
        break;
    case 1:
        v = (rank > 6 ? 2 : 0) + (rank > 9) + (rank > 12);
        break;
    case 2:
        v = (rank > 9 ? 2 : 0) + (rank > 12);
        break;
    case 3:
        v = rank > 12 ? 1 : 0;
        break;
    default:
        v = 0;
        break;
    }
    return v > 4 ? 4 : v;
}

} // namespace

int HeartsAI::CountWithValue(int value) const
{
    int n = 0;
    for (int i = 0; i < HEARTS_HAND_SIZE; ++i)
        if (m_hand[i] != EMPTY_CARD && m_passValue[i] == value)
            ++n;
    return n;
}

// Calls beyond the third pick are ignored, so callers may offer more cards than there are slots.
void HeartsAI::Pick(int position, int newValue)
{
    if (m_pickedCount >= 3)
        return;
    m_picked[m_pickedCount++] = position;
    m_passValue[position] = newValue;
}

void HeartsAI::PickAllWithValue(int value)
{
    for (int i = 0; i < HEARTS_HAND_SIZE; ++i)
        if (m_hand[i] != EMPTY_CARD && m_passValue[i] == value)
            Pick(i, value);
}

// Demotes cards of the suit with the value, in hand order, until the level's candidates and the
// picks made so far fit the three slots.
void HeartsAI::Demote(int suit, int value)
{
    for (int i = 0; i < HEARTS_HAND_SIZE; ++i) {
        // Checked before every card, so no more are demoted than needed: with one pick made and
        // three candidates, a single card goes, and the other two fill the slots.
        if (CountWithValue(value) + m_pickedCount <= 3)
            return;
        if (m_hand[i] != EMPTY_CARD && GetSuit(m_hand[i]) == suit && m_passValue[i] == value)
            m_passValue[i] = OUT_OF_PLAY + value;
    }
}

int HeartsAI::PassValue(int position) const
{
    u16 c = m_hand[position];
    if (c == EMPTY_CARD)
        return OUT_OF_PLAY;
    int suit = GetSuit(c);
    int rank = GetRank(c);
    if (suit == CLUBS || suit == DIAMONDS) {
        int n = m_count[suit];
        // The division rounds down: ranks 5, 8, 10, 11 and 13 add up to 47, so the average is 9
        // and the suit just qualifies.
        int average = n ? SumRanksInSuit(m_hand, HEARTS_HAND_SIZE, suit) / n : 0;
        return n >= 5 && average >= 9 ? 1 : 0;
    }
    if (suit == HEARTS) {
        int below = 0;
        for (int r = 2; r < rank; ++r)
            below += Mine(HEARTS, r);
        return HeartValue(below, rank);
    }
    if (rank < QUEEN)
        return 0;
    bool q = Mine(SPADES, QUEEN), k = Mine(SPADES, KING), a = Mine(SPADES, ACEHIGH);
    // The more top spades are held together, the fewer low ones are asked for. King and ace
    // without the queen still count as class 1.
    int topClass = (q && k && a) ? 3 : (q && (k || a)) ? 2 : (q || k || a) ? 1 : 0;
    // A lone queen needs three low spades: with four she is kept, with two she is passed first,
    // and with exactly three the value is 3, less one for each minor suit the hand lacks.
    int t = 4 - topClass;
    int low = 0;
    for (int r = 2; r < QUEEN; ++r)
        low += Mine(SPADES, r);
    if (low > t)
        return 0;
    if (low < t)
        return 4;
    int v = 3 - (m_count[CLUBS] == 0) - (m_count[DIAMONDS] == 0);
    return v < 0 ? 0 : v;
}

// Analyse comes first because PassValue reads the hand and suit counts of the current analysis.
void HeartsAI::GetPassValues(int p, int values[13])
{
    Analyse(p);
    for (int i = 0; i < HEARTS_HAND_SIZE; ++i)
        values[i] = PassValue(i);
}

void HeartsAI::ChoosePassCards(int p, int skill, u16 cards[3])
{
    m_skill = skill;
    // At skill 1 and below this returns without analysing, so the next call cannot rely on it and
    // runs its own analysis.
    TrackMoon(p, p, skill);
    GetPassValues(p, m_passValue);
    m_pickedCount = 0;
    m_picked[0] = m_picked[1] = m_picked[2] = -1;

    // Level 4: top spades before hearts.
    if (CountWithValue(4) > 3)
        Demote(HEARTS, 4);
    PickAllWithValue(4);

    // Level 3: hearts before spades.
    if (m_pickedCount < 3) {
        Demote(SPADES, 3);
        Demote(HEARTS, 3);
        PickAllWithValue(3);
    }

    // Level 2: void a short minor suit when it fits.
    if (m_pickedCount < 3) {
        // The random order decides which minor goes first when both would fit. With two slots left
        // and two cards in each, the first suit takes both slots and the other is left alone.
        const int minors[2][2] = {{CLUBS, DIAMONDS}, {DIAMONDS, CLUBS}};
        const int* order = minors[RandomBelow(2)];
        for (int k = 0; k < 2; ++k) {
            int suit = order[k];
            int n = m_count[suit];
            if (m_pickedCount < 3 && n >= 1 && n <= 3 - m_pickedCount)
                for (int i = 0; i < HEARTS_HAND_SIZE; ++i)
                    if (m_hand[i] != EMPTY_CARD && GetSuit(m_hand[i]) == suit)
                        Pick(i, m_passValue[i] + OUT_OF_PLAY);
        }
        Demote(HEARTS, 2);
        Demote(SPADES, 2);
        PickAllWithValue(2);
    }

    // Level 1: long, high minors, thinned at random.
    if (m_pickedCount < 3) {
        // Each hit lowers the count by one, so the loop ends with the slots exactly filled. A
        // heart above rank 12 with three lower hearts also has value 1 and can be thinned out
        // here.
        while (CountWithValue(1) + m_pickedCount > 3) {
            int i = RandomBelow(HEARTS_HAND_SIZE);
            if (m_hand[i] != EMPTY_CARD && m_passValue[i] == 1)
                m_passValue[i] = OUT_OF_PLAY + 1;
        }
        PickAllWithValue(1);
    }

    // Level 0: harmless clubs or diamonds at random, preferring one suit.
    if (m_pickedCount < 3) {
        auto hasZero = [&](int suit) {
            for (int i = 0; i < HEARTS_HAND_SIZE; ++i)
                if (m_hand[i] != EMPTY_CARD && m_passValue[i] == 0 &&
                    (suit == NOSUIT || GetSuit(m_hand[i]) == suit))
                    return true;
            return false;
        };
        // Clubs come first if any has value 0, then diamonds; NOSUIT lets either minor through.
        int preferred = hasZero(CLUBS) ? CLUBS : hasZero(DIAMONDS) ? DIAMONDS : NOSUIT;
        while (m_pickedCount < 3) {
            int i = RandomBelow(HEARTS_HAND_SIZE);
            if (m_hand[i] == EMPTY_CARD) {
                HEARTS_FALLBACK(EmptyPassPosition);
                continue;
            }
            int suit = GetSuit(m_hand[i]);
            if (m_passValue[i] == 0 && suit != SPADES && suit != HEARTS &&
                (preferred == NOSUIT || suit == preferred)) {
                Pick(i, OUT_OF_PLAY);
                continue;
            }
            // The preference is dropped once its suit has no zero left, so the other minor can be
            // drawn.
            if (preferred != NOSUIT && !hasZero(preferred))
                preferred = NOSUIT;
            // A drawn card that does not qualify is retired, even a 0 of the other minor, so the
            // zeros run out and the search cannot go on forever.
            if (m_passValue[i] < OUT_OF_PLAY)
                m_passValue[i] += OUT_OF_PLAY;
            // With no zero left in any suit, the open slots are filled from the whole hand,
            // hearts, spades and demoted cards included. The check against m_picked keeps a
            // position from being chosen twice.
            if (!hasZero(NOSUIT)) {
                while (m_pickedCount < 3) {
                    int j = RandomBelow(HEARTS_HAND_SIZE);
                    bool taken = false;
                    for (int k = 0; k < m_pickedCount; ++k)
                        taken |= m_picked[k] == j;
                    if (!taken && m_hand[j] != EMPTY_CARD)
                        Pick(j, m_passValue[j]);
                }
            }
        }
    }

    // The picks are positions in the hand, and only here are they turned into cards; a slot still
    // at -1 would give EMPTY_CARD.
    int card1 = m_picked[0], card2 = m_picked[1], card3 = m_picked[2];
    VEK_ASSERT(card1 != -1 && card2 != -1 && card3 != -1, SRC);
    VEK_ASSERT(card1 != card2 && card1 != card3 && card2 != card3, SRC);
    for (int k = 0; k < 3; ++k)
        cards[k] = m_picked[k] == -1 ? EMPTY_CARD : m_hand[m_picked[k]];
}
