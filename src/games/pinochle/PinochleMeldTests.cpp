// The meld finder's tests of a player's hand: the cards a kind needs, free in its class (and in
// two-hand one of them not yet shown where every card could be on show already), and for a
// human first the selection: the selected cards must form that meld, or whole copies of it.
#include "games/pinochle/PinochleGame.h"

namespace {

constexpr int kRunRanks[5] = {ACEHIGH, TEN, KING, QUEEN, JACK};
constexpr int kAroundSuits[4] = {DIAMONDS, CLUBS, HEARTS, SPADES};

}  // namespace

void PinochlePlayer::SelectAll(bool on)
{
    for (i32 i = 0; i < hand.Size(); ++i)
        hand.CardAt(i)->selected = on;
}

// Clears the marks through SetMarked, whereas SelectAll writes the selected field directly.
void PinochlePlayer::UnselectAll()
{
    for (i32 i = 0; i < hand.Size(); ++i)
        hand.CardAt(i)->SetMarked(false);
}

int PinochlePlayer::CountSelected() const
{
    int n = 0;
    for (i32 i = 0; i < hand.Size(); ++i)
        n += hand.CardAt(i)->selected ? 1 : 0;
    return n;
}

int PinochlePlayer::CountSelectedInSuit(int suit) const
{
    int n = 0;
    for (i32 i = 0; i < hand.Size(); ++i)
        n += hand.CardAt(i)->selected && hand.CardAt(i)->suit == suit ? 1 : 0;
    return n;
}

int PinochlePlayer::CountSelectedOfRank(int rank) const
{
    int n = 0;
    for (i32 i = 0; i < hand.Size(); ++i)
        n += hand.CardAt(i)->selected && hand.CardAt(i)->rank == rank ? 1 : 0;
    return n;
}

// Asks only for one selected copy of each rank and ignores other selected cards. SelectionIsRuns
// adds the strict count, while the test for a run on a royal marriage uses this looser one.
bool PinochlePlayer::RunSelected() const
{
    for (int rank : kRunRanks)
        if (hand.FindSelected(rank, m_game.trumpSuit) == nullptr)
            return false;
    return true;
}

// The run's five cards selected, whole runs of them and nothing else.
bool PinochlePlayer::SelectionIsRuns() const
{
    const int n = CountSelected();
    // RunSelected also rejects an empty selection, for which all the counts below would agree at
    // 0.
    if (!RunSelected() || n % 5 != 0 || CountSelectedInSuit(m_game.trumpSuit) != n)
        return false;
    // Ten selected trumps must hold exactly two of each rank. Five trumps with a second jack in
    // place of the ten have already failed above.
    for (int rank : kRunRanks)
        if (CountSelectedOfRank(rank) != n / 5)
            return false;
    return true;
}

// A king and queen of the suit selected, pairs of them and nothing else.
bool PinochlePlayer::SelectionIsPairs(int suit) const
{
    // Needed for the empty selection too: with n at 0 every comparison below would hold.
    if (hand.FindSelected(KING, suit) == nullptr || hand.FindSelected(QUEEN, suit) == nullptr)
        return false;
    const int n = CountSelected();
    return n % 2 == 0 && CountSelectedInSuit(suit) == n && CountSelectedOfRank(KING) == n / 2 &&
           CountSelectedOfRank(QUEEN) == n / 2;
}

// Each suit must be there and nothing of another rank, in multiples of four: four or eight kings
// can pass, five cannot.
bool PinochlePlayer::SelectionIsAround(int rank) const
{
    for (int suit : kAroundSuits)
        if (hand.FindSelected(rank, suit) == nullptr)
            return false;
    const int n = CountSelected();
    return n % 4 == 0 && CountSelectedOfRank(rank) == n;
}

// Use is recorded by class, so a king already shown in a marriage (SEQUENCE) is still free for an
// around.
bool PinochlePlayer::AroundFree(int rank) const
{
    for (int suit : kAroundSuits)
        if (hand.HasCard(rank, suit, AROUND) == nullptr)
            return false;
    return true;
}

// In two-hand an around of kings or queens must bring at least one card not yet shown, as all four
// could already be on the table in marriages. One suit with an unmelded copy is enough; the other
// games have no such rule.
bool PinochlePlayer::AroundTwoHandFresh(int rank) const
{
    if (m_game.GetGameType() != PGT_TWOHANDPINOCHLE)
        return true;
    for (int suit : kAroundSuits)
        if (hand.HasUnmelded(rank, suit))
            return true;
    return false;
}

namespace {

// In two-hand a selected copy of one of the cards that has not been shown.
bool SelectedFresh(const PinochleHand& hand, int rank1, int suit1, int rank2, int suit2)
{
    for (i32 i = 0; i < hand.Size(); ++i) {
        const PinochleCard* card = hand.CardAt(i);
        // One new card is enough. A king already shown in kings around can still make a marriage
        // with a queen whose meldGroup is 0.
        if (card->selected && card->meldGroup == 0 && (card->Is(rank1, suit1) || card->Is(rank2, suit2)))
            return true;
    }
    return false;
}

bool SelectedFreshOfRank(const PinochleHand& hand, int rank)
{
    for (i32 i = 0; i < hand.Size(); ++i)
        if (hand.CardAt(i)->selected && hand.CardAt(i)->meldGroup == 0 && hand.CardAt(i)->rank == rank)
            return true;
    return false;
}

}  // namespace

// Proves that one run can be made, not how many. The finder marks a run and asks again for each
// further copy.
bool PinochlePlayer::CanMeldRun() const
{
    if (MeldsBySelection() && !SelectionIsRuns())
        return false;
    for (int rank : kRunRanks)
        if (hand.HasCard(rank, m_game.trumpSuit, SEQUENCE) == nullptr)
            return false;
    return true;
}

bool PinochlePlayer::CanMeldRoyalMarriage() const
{
    const int trump = m_game.trumpSuit;
    if (MeldsBySelection() && !SelectionIsPairs(trump))
        return false;
    return hand.HasCard(KING, trump, SEQUENCE) != nullptr && hand.HasCard(QUEEN, trump, SEQUENCE) != nullptr;
}

bool PinochlePlayer::CanMeldAces() const
{
    if (MeldsBySelection() && !SelectionIsAround(ACEHIGH))
        return false;
    // No test for a new card is needed: outside an around, an ace is marked only in a trump run,
    // so the aces of the other three suits cannot be on show already.
    return AroundFree(ACEHIGH);
}

bool PinochlePlayer::CanMeldKings() const
{
    const bool twoHand = m_game.GetGameType() == PGT_TWOHANDPINOCHLE;
    // The new king has to be among the selected ones. AroundTwoHandFresh looks at the whole hand,
    // so by itself it would accept four shown kings while an unshown one stayed unselected.
    if (MeldsBySelection() && (!SelectionIsAround(KING) || (twoHand && !SelectedFreshOfRank(hand, KING))))
        return false;
    return AroundFree(KING) && AroundTwoHandFresh(KING);
}

bool PinochlePlayer::CanMeldQueens() const
{
    const bool twoHand = m_game.GetGameType() == PGT_TWOHANDPINOCHLE;
    if (MeldsBySelection() && (!SelectionIsAround(QUEEN) || (twoHand && !SelectedFreshOfRank(hand, QUEEN))))
        return false;
    return AroundFree(QUEEN) && AroundTwoHandFresh(QUEEN);
}

bool PinochlePlayer::CanMeldJacks() const
{
    if (MeldsBySelection() && !SelectionIsAround(JACK))
        return false;
    // Outside an around, a jack is marked only in a trump run or as the jack of diamonds in a
    // pinochle, so at least two suits' jacks are still new.
    return AroundFree(JACK);
}

bool PinochlePlayer::CanMeldPinochle() const
{
    const bool twoHand = m_game.GetGameType() == PGT_TWOHANDPINOCHLE;
    if (MeldsBySelection()) {
        if (hand.FindSelected(QUEEN, SPADES) == nullptr || hand.FindSelected(JACK, DIAMONDS) == nullptr)
            return false;
        if (twoHand && !SelectedFresh(hand, QUEEN, SPADES, JACK, DIAMONDS))
            return false;
        const int n = CountSelected();
        const int q = n / 2;
        // For n = 4, q is 2: two diamonds, two spades, two jacks and two queens. An odd number of
        // cards is refused.
        if (n % 2 != 0 || CountSelectedInSuit(DIAMONDS) != q || CountSelectedInSuit(SPADES) != q ||
            CountSelectedOfRank(JACK) != q || CountSelectedOfRank(QUEEN) != q)
            return false;
    }
    if (hand.HasCard(QUEEN, SPADES, SPECIAL) == nullptr || hand.HasCard(JACK, DIAMONDS, SPECIAL) == nullptr)
        return false;
    // In two-hand either card may come from an earlier meld, but not both: a spade queen shown in
    // a marriage still makes a pinochle with an unmelded diamond jack.
    return !twoHand || hand.HasUnmelded(QUEEN, SPADES) || hand.HasUnmelded(JACK, DIAMONDS);
}

bool PinochlePlayer::CanMeldDix() const
{
    const int trump = m_game.trumpSuit;
    if (MeldsBySelection()) {
        if (hand.FindSelected(NINE, trump) == nullptr)
            return false;
        int nines = 0;
        for (i32 i = 0; i < hand.Size(); ++i)
            nines += hand.CardAt(i)->selected && hand.CardAt(i)->Is(NINE, trump) ? 1 : 0;
        // Every selected card must be a nine of trump, so one stray card rejects the whole
        // selection.
        if (nines != CountSelected())
            return false;
    }
    return hand.HasCard(NINE, trump, SPECIAL) != nullptr;
}

bool PinochlePlayer::CanMeldMarriage(int suit) const
{
    const bool twoHand = m_game.GetGameType() == PGT_TWOHANDPINOCHLE;
    // The selection must be whole pairs of this suit, and in two-hand one of the selected cards
    // must not have been shown yet.
    if (MeldsBySelection() && (!SelectionIsPairs(suit) || (twoHand && !SelectedFresh(hand, KING, suit, QUEEN, suit))))
        return false;
    if (hand.HasCard(KING, suit, SEQUENCE) == nullptr || hand.HasCard(QUEEN, suit, SEQUENCE) == nullptr)
        return false;
    // The same two-hand rule applied to the hand itself, which also covers players who do not meld
    // by selection.
    return !twoHand || hand.HasUnmelded(KING, suit) || hand.HasUnmelded(QUEEN, suit);
}
