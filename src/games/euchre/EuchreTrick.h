#pragma once
// The trick in play: who is winning it with the bowers and trumps, which suits the players have
// shown they lack, and who last led each suit this hand.
#include "games/euchre/EuchrePlayer.h"

#include <vector>

struct EuchreTrickCard {
    CardCode card;
    int seat;
};

class EuchreTrick {
public:
    void Reset();  // at each hand
    // Judges the card; marks its player void in the led suit when it does not follow (in trump
    // too, at the player's skill above 1, when it throws off while an opponent is winning).
    void AddCard(CardCode card, int seat, EuchrePlayer* players, int playerSkill);
    // Follows suit or cannot (the left bower follows only trump).
    bool IsLegalPlay(CardCode card, const EuchreHand& hand) const;
    // After a full trick: the winner's trick is counted and the next trick begins. Answers whether
    // it was the deciding trick (the winner's side had exactly two tricks before).
    bool CompleteTrick(EuchrePlayer* players);
    void ClearCards() { m_cards.clear(); }

    bool IsFull() const { return Count() == numPlayers; }
    int Count() const { return static_cast<int>(m_cards.size()); }
    const std::vector<EuchreTrickCard>& Cards() const { return m_cards; }

    int trump = EUCHRE_NO_TRUMP;
    int numPlayers = 4;
    int tricksPlayed = 0;
    int ledSuit = -1;
    int bestLedRank = 0;
    int bestTrumpRank = 0;
    int winnerSeat = 0;
    int lastWinnerSeat = 0;
    CardCode winningCard = EMPTY_CARD;
    int suitLeaders[4] = {-1, -1, -1, -1};

private:
    bool Follows(CardCode card) const;

    std::vector<EuchreTrickCard> m_cards;
};
