#pragma once
// The computer players' decisions: the bid, the lone hand and the dealer's discard, made for the
// game's current player from a table of trump holdings.
#include "games/euchre/EuchreGame.h"

class EuchreAI : public EuchreChooser {
public:
    int ChooseBid(EuchreGame& game, bool* alone) override;
    int ChooseDiscard(EuchreGame& game) override;
    int ChoosePlay(EuchreGame& game) override;

    // The worth of a trump holding by its mask: 64 right bower, 32 left, 16 ace, 8 king,
    // 4 queen, 2 ten, 1 nine.
    static const int strengthTable[127];

    int RateTrump(int suit, int upcardRank, bool leftBowerBuried);
    int RateSideSuits(int trump, int turnedDownRank) const;
    int RateUpcard(CardCode upcard) const;
    int ChooseForcedTrump(int turnedDownSuit) const;

    int dealerBonus = 0;
    // Set when the maker leads its top trump with more to draw.
    bool leadTrumpAgain = false;
    // Choices no rule yielded (the first legal card was played).
    int fallbacks = 0;

private:
    void Load(EuchreGame& game);
    int RateSideSuit(int suit, int trump, int turnedDownRank) const;
    int LowestSideCard(int trump) const;
    int LowestSingleton(int trump) const;
    int LowestOf(int trump, bool singletonsOnly) const;

    EuchreGame* m_game = nullptr;
    int m_self = 0;
    int m_skill = 2;
    const EuchreHand* m_hand = nullptr;
};

// The room's computer player while the room lives.
extern EuchreAI* euchreAI;
