// The card and the suit a computer seat chooses.
#include "games/crazyeights/CrazyAI.h"

#include "games/crazyeights/CrazyState.h"
#include "base/RandomNumbers.h"

CrazyAI* crazyAI = nullptr;

namespace {

// A best score this low is bad enough, at high skill, to draw instead of playing.
constexpr int DRAW_INSTEAD_BELOW = -500;
// An ace's score from which its suit is named: the next seat very likely lacks it.
constexpr int NAME_ACE_SUIT_FROM = 251;
// A seat with fewer cards than this is close to going out.
constexpr int DANGER_CARDS = 3;

struct SeatWeights {
    int one;    // the seat holds one card
    int more;
};
constexpr SeatWeights WEIGHTS[3] = {{1000, 100}, {250, 15}, {100, 10}};

} // namespace

void CrazyAI::SetDecision(int seat, int skill)
{
    m_iSeat = seat;
    m_iSkill = skill;
}

bool CrazyAI::IsPenaltyCard(CardCode card) const
{
    if (crazyState->GetRules() != 1)
        return false;
    return CrazyState::IsQueenOfSpades(card) ||
           (CrazyState::HasSpecialRank(card, CRAZY_RANK_DRAWTWO) && crazyState->GetStockCount() > 0);
}

bool CrazyAI::LikelyHoldsSuit(int seat, CardCode card)
{
    if (IsPenaltyCard(card))
        return false;
    if (IsMediumSkill())
        return RandomBelow(5) == 0;
    return crazyState->GetRecord().seats[seat].namedSuits[GetSuit(card)] != 0;
}

bool CrazyAI::LikelyLacksSuit(int seat, CardCode card)
{
    if (IsPenaltyCard(card))
        return true;
    if (IsMediumSkill())
        return RandomBelow(5) == 0;
    return crazyState->GetRecord().seats[seat].drawnOnSuits[GetSuit(card)] != 0;
}

int CrazyAI::CardScore(CardCode card)
{
    const CrazyState& state = *crazyState;
    const bool special = state.GetRules() == 1;
    const int opponents = state.CountActiveSeats() - 1;
    int direction = state.GetDirection();
    if (special && CrazyState::HasSpecialRank(card, CRAZY_RANK_REVERSE))
        direction = direction == 0 ? 1 : 0;
    // The next three seats to move after this card; a skip can make s2 or s3 the own seat.
    int next[3] = {state.GetNextSeat(m_iSeat, direction), -1, -1};
    if (special && CrazyState::HasSpecialRank(card, CRAZY_RANK_SKIP))
        next[0] = state.GetNextSeat(next[0], direction);
    for (int i = 1; i < opponents && i < 3; ++i)
        next[i] = state.GetNextSeat(next[i - 1], direction);

    // Only the third seat counts the other way round when it is the own seat.
    auto weight = [&](int i) {
        const SeatWeights& w = WEIGHTS[i];
        const int value = state.CountCards(next[i]) == 1 ? w.one : w.more;
        return i == 2 && next[i] == m_iSeat ? -value : value;
    };
    int score = 0;
    for (int i = 0; i < 3; ++i)
        if (next[i] != -1 && LikelyHoldsSuit(next[i], card))
            score -= weight(i);
    for (int i = 0; i < 3; ++i)
        if (next[i] != -1 && LikelyLacksSuit(next[i], card))
            score += weight(i);

    if (special && CrazyState::IsQueenOfSpades(card))
        score += 50;
    if (CrazyState::HasSpecialRank(card, CRAZY_RANK_WILD) && state.CountCards(next[0]) > 1)
        score -= 100;
    if (IsHighSkill() && state.GetPointsToWin() != 0)
        score += 2 * CrazyState::GetCardPoints(card);
    const u16* hand = state.GetHand(m_iSeat);
    for (int i = 0; i < state.CountCards(m_iSeat); ++i)
        if (hand[i] != card && GetSuit(hand[i]) == GetSuit(card))
            score += 3;
    return score;
}

void CrazyAI::SortByScore(CardCode* cards)
{
    for (int i = 0; i < CRAZY_PILE_SIZE && cards[i] != EMPTY_CARD; ++i)
        for (int j = i + 1; j < CRAZY_PILE_SIZE && cards[j] != EMPTY_CARD; ++j) {
            // The later card's score first: at medium skill the order of the draws matters.
            const int later = CardScore(cards[j]);
            if (later > CardScore(cards[i])) {
                const CardCode swap = cards[i];
                cards[i] = cards[j];
                cards[j] = swap;
            }
        }
}

CardCode CrazyAI::ChooseCard(int seat, int skill)
{
    SetDecision(seat, skill);
    const CrazyState& state = *crazyState;
    CardCode legal[CRAZY_PILE_SIZE + 1] = {};
    int count = 0;
    const u16* hand = state.GetHand(seat);
    const int held = state.CountCards(seat);
    for (int i = 0; i < held; ++i)
        if (state.IsLegalPlay(hand[i]))
            legal[count++] = hand[i];
    if (count == 0)
        return EMPTY_CARD;
    if (IsLowSkill())
        return legal[RandomBelow(count)];

    SortByScore(legal);
    if (IsHighSkill() && CardScore(legal[0]) < DRAW_INSTEAD_BELOW && held >= 2 && state.GetStockCount() > 0)
        return EMPTY_CARD;
    // Danger: someone is close to going out in a game played to points; an eight is not saved.
    bool danger = false;
    if (state.GetPointsToWin() >= 1)
        for (int other = 0; other < CRAZY_NUM_SEATS; ++other)
            if (other != state.GetCurrentSeat() && state.IsOccupied(other) && state.CountCards(other) < DANGER_CARDS)
                danger = true;
    CardCode eight = EMPTY_CARD;
    for (int i = 0; i < count; ++i) {
        if (!CrazyState::HasSpecialRank(legal[i], CRAZY_RANK_WILD) || danger)
            return legal[i];
        eight = legal[i];
    }
    return eight;
}

int CrazyAI::MostHeldSuit() const
{
    const u16* hand = crazyState->GetHand(m_iSeat);
    int counts[SPADES + 1] = {};
    int best = 0;
    int choice = CLUBS;
    for (int i = 0; i < crazyState->CountCards(m_iSeat); ++i) {
        const int suit = GetSuit(hand[i]);
        if (++counts[suit] > best) {
            best = counts[suit];
            choice = suit;
        }
    }
    return choice;
}

int CrazyAI::ChooseSuit(int seat, int skill)
{
    SetDecision(seat, skill);
    if (IsLowSkill())
        return MostHeldSuit();
    CardCode aces[SPADES + 1] = {};
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        aces[suit - 1] = MakeCard(ACELOW, suit);
    SortByScore(aces);
    if (CardScore(aces[0]) >= NAME_ACE_SUIT_FROM)
        return GetSuit(aces[0]);
    if (IsHighSkill() && crazyState->CountCards(seat) == 1 && RandomBelow(4) == 0)
        return RandomBelow(4) + 1;
    return MostHeldSuit();
}
