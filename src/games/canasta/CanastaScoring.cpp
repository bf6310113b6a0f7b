// The scoring of a hand and of the game on the current record.
#include "games/canasta/CanastaState.h"

#include "base/Assert.h"

namespace {

constexpr const char* kSource = "card\\canastastate";
constexpr int kGameTarget = 5000;

// Stops at the first EMPTY_CARD, so the cards must be packed at the front of the array.
int SumPoints(const CardCode* cards, int n)
{
    int points = 0;
    for (int i = 0; i < n && cards[i] != EMPTY_CARD; ++i)
        points += CanastaState::GetCardPoints(cards[i]);
    return points;
}

}  // namespace

int CanastaState::GetCardPoints(CardCode card)
{
    const int rank = GetRank(card);
    if (rank == JOKER)
        return 50;
    // Twos and aces are settled before the comparison below, which would give an ace only 10.
    if (rank == TWO || rank == ACEHIGH)
        return 20;
    return rank >= EIGHT ? 10 : 5;
}

int CanastaState::GetInitialMeldMinimum(int partnership) const
{
    // The limits belong to the higher bracket: 1495 needs 50, 1500 needs 90 and 3000 needs 120.
    const int score = m_current.score[partnership];
    return score < 0 ? 15 : score < 1500 ? 50 : score < 3000 ? 90 : 120;
}

int CanastaState::GetMeldPoints(int partnership) const
{
    int points = 0;
    for (int slot = FOUR; slot <= ACEHIGH; ++slot)
        points += SumPoints(Slot(partnership, slot), CANASTA_SLOT_SIZE);
    return points;
}

int CanastaState::GetInitialMeldProgress(int partnership) const
{
    // After the initial meld the stored minimum is returned, so the progress stays at the goal
    // while later melds add points.
    return m_current.hasInitialMeld[partnership] != 0 ? m_current.initialMeldMinimum[partnership]
                                                      : GetMeldPoints(partnership);
}

int CanastaState::GetHandPoints(int seat) const { return SumPoints(Seat(seat).hand, CANASTA_CARDS); }

int CanastaState::GetPartnershipOut() const
{
    // Seats 1 and 3 are partnership 1, seats 0 and 2 partnership 0; -1 means that all four still
    // hold cards.
    if (CountHand(1) == 0 || CountHand(3) == 0)
        return 1;
    if (CountHand(0) == 0 || CountHand(2) == 0)
        return 0;
    return -1;
}

CanastaHandScoreItems CanastaState::GetHandScoreItems(int p) const
{
    CanastaHandScoreItems items{};
    // GetMeldPoints starts at the fours, so the black threes are added here at 5 each.
    items.melds = GetMeldPoints(p) + 5 * CountSlot(p, CANASTA_BLACK_THREE_SLOT);
    items.hand = -(GetHandPoints(p) + GetHandPoints(p + 2));
    items.mixedCanastas = 300 * CountMixedCanastas(p);
    items.naturalCanastas = 500 * CountNaturalCanastas(p);
    const int redThrees = CountSlot(p, CANASTA_RED_THREE_SLOT);
    // Three red threes count 300, four count 800, and the sum turns negative for a side without
    // its initial meld.
    const int bonus = redThrees == 4 ? 800 : 100 * redThrees;
    items.redThrees = m_current.hasInitialMeld[p] != 0 ? bonus : -bonus;
    // Going out earns 200 when neither partner had melded earlier, otherwise 100.
    if (GetPartnershipOut() == p)
        items.goingOut = Seat(p).hasMeldedEarlier == 0 && Seat(p + 2).hasMeldedEarlier == 0 ? 200 : 100;
    return items;
}

int CanastaState::GetHandScore(int p) const
{
    const CanastaHandScoreItems items = GetHandScoreItems(p);
    return items.melds + items.hand + items.mixedCanastas + items.naturalCanastas + items.redThrees + items.goingOut;
}

void CanastaState::ScoreHand()
{
    // The totals must be raised before the remark is chosen, because IsGameOver reads them.
    for (int p = 0; p < 2; ++p)
        m_current.score[p] += GetHandScore(p);
    for (int seat = CANASTA_SEATS - 1; seat >= 0; --seat)
        if (CountHand(seat) == 0) {
            m_current.talkSeat = seat;
            break;
        }
    PostTalk(IsGameOver() ? 11 : GetPartnershipOut() >= 0 ? 10 : 9);
}

bool CanastaState::IsGameOver() const { return m_current.score[0] >= kGameTarget || m_current.score[1] >= kGameTarget; }

int CanastaState::GetWinner() const
{
    if (!IsGameOver()) {
        Assert("false", kSource, __LINE__);
        return -2;
    }
    const i32* score = m_current.score;
    // Equal scores at or above the target end the game without a winner, which is -1.
    return score[0] == score[1] ? -1 : score[0] > score[1] ? 0 : 1;
}

bool CanastaState::IsAhead(int seat) const
{
    const int p = GetPartnership(seat);
    return m_current.score[p] > m_current.score[1 - p];
}
