/*
 * Follows one trick card by card, keeping the winner so far and noting suits the players turn out
 * to lack. AddCard judges each card as it falls, and CompleteTrick books the trick and clears the
 * led suit and best ranks. The cards themselves stay until ClearCards, which must come before the
 * next lead, because AddCard knows a lead by the list holding one card.
 */
#include "games/euchre/EuchreTrick.h"

#include <algorithm>

void EuchreTrick::Reset()
{
    *this = EuchreTrick();
    // Overrides the declared 4, so the count must be set for the hand: with no players and no
    // cards IsFull would answer true.
    numPlayers = 0;
}

void EuchreTrick::AddCard(CardCode card, int seat, EuchrePlayer* players, int playerSkill)
{
    const int rank = EuchreRank(card, trump);
    m_cards.push_back({card, seat});
    if (m_cards.size() == 1) {
        ledSuit = EuchreEffectiveSuit(card, trump);
        if (ledSuit == trump)
            bestTrumpRank = rank;
        bestLedRank = rank;
        winnerSeat = seat;
        winningCard = card;
        suitLeaders[ledSuit] = seat;
    } else if (IsEuchreTrump(card, trump)) {
        if (ledSuit != trump)
            players[seat].SetVoid(ledSuit);
        if (rank > bestTrumpRank) {
            bestTrumpRank = rank;
            if (ledSuit == trump)
                bestLedRank = rank;
            winningCard = card;
            winnerSeat = seat;
        }
    } else if (EuchreSuitOf(card) == ledSuit) {
        // Once a trump is in, bestTrumpRank is above zero and no card of a plain led suit can win.
        if (bestTrumpRank == 0 && rank > bestLedRank) {
            bestLedRank = rank;
            winningCard = card;
            winnerSeat = seat;
        }
    } else {
        players[seat].SetVoid(ledSuit);
        if (playerSkill > 1 && winnerSeat != EuchrePartnerSeat(seat) && ledSuit != trump)
            players[seat].SetVoid(trump);
    }
    lastWinnerSeat = winnerSeat;
}

bool EuchreTrick::Follows(CardCode card) const
{
    // Tested before the printed suit, which is not the suit this card counts as: with hearts as
    // trump, the jack of diamonds follows hearts and not diamonds.
    if (IsEuchreLeftBower(card, trump))
        return ledSuit == trump;
    return EuchreSuitOf(card) == ledSuit;
}

bool EuchreTrick::IsLegalPlay(CardCode card, const EuchreHand& hand) const
{
    if (ledSuit < 0 || Follows(card))
        return true;
    const std::vector<CardCode>& cards = hand.Cards();
    return std::none_of(cards.begin(), cards.end(), [&](CardCode held) { return Follows(held); });
}

bool EuchreTrick::CompleteTrick(EuchrePlayer* players)
{
    EuchrePlayer& winner = players[lastWinnerSeat];
    // Summed before the increment below, since 2 is the side's count without this trick.
    const bool deciding = winner.tricks + players[EuchrePartnerSeat(lastWinnerSeat)].tricks == 2;
    ++winner.tricks;
    ledSuit = -1;
    bestLedRank = 0;
    bestTrumpRank = 0;
    winningCard = EMPTY_CARD;
    ++tricksPlayed;
    return deciding;
}
