#pragma once
// The computer player's card play for one decision: the card memory read from the state (what is
// played, who is void, who is deemed out of trumps, the known skat, an open declarer's hand), the
// card-choice rules built on it, and the routines of the dispatcher that apply those rules in
// order, by the seat's place in the trick, its role and the contract.
#include "games/skat/SkatRecord.h"

#include <initializer_list>
#include <vector>

class SkatAI;
class SkatState;

class SkatAIPlay {
public:
    SkatAIPlay(SkatAI& ai, int me, int skill);

    // The card to play; the documented fallbacks counted on the computer player.
    CardCode ChooseCard();

private:
    CardCode ChooseCardToPlay();
    CardCode FirstLegalCard() const;
    CardCode ChooseLead();
    CardCode ChooseMiddleCard();
    CardCode ChooseLastCard();
    // A place, role and contract outside the routine table.
    CardCode Outside();
    void Log(const char* text);
    // The routines that print their own name on entry.
    void Enter(const char* name) { Log(name); }
    // A rule's card with the log line that names it.
    CardCode Say(const char* text, CardCode card)
    {
        Log(text);
        return card;
    }

    // --- Leads in suit games and grands.
    CardCode GetSoloistLeadInSuitGame();
    bool DrawTrumps();
    int SureTrumpTricks();
    CardCode GetSoloistLeadInGrandGame();
    CardCode GetSoloistLeadInOpenGrandGame();
    CardCode GetDefenderLeadWhenSoloistPlaysSecondInSuitGame();
    CardCode GetDefenderLeadWhenSoloistPlaysLastInSuitGame();
    CardCode GetDefenderLeadWhenSoloistPlaysSecondInGrandGame();
    CardCode GetDefenderLeadWhenSoloistPlaysLastInGrandGame();
    CardCode GetDefenderLeadInOpenGrandGame();
    // --- Following in suit games and grands.
    CardCode GetSoloistPlaysMiddleInSuitGame();
    CardCode GetDefenderPlaysMiddleAndPartnerLedInSuitGame();
    CardCode GetDefenderPlaysMiddleHandAndSoloistLedInSuitGame();
    CardCode GetSoloistPlaysMiddleInGrandGame();
    CardCode GetDefenderPlaysMiddleAndSoloistLedInGrandGame();
    CardCode GetDefenderPlaysMiddleAndPartnerLedInGrandGame();
    CardCode GetSoloistPlaysEndInASuitGame();
    CardCode GetDefenderPlaysEndAndSoloistLedInASuitGame();
    CardCode GetDefenderPlaysEndAndPartnerLedInASuitGame();
    CardCode GetSoloistPlaysEndInAGrandGame();
    CardCode GetDefenderPlaysEndAndSoloistLedInAGrandGame();
    CardCode GetDefenderPlaysEndAndPartnerLedInAGrandGame();
    bool KeepAce(bool grand, bool partnerLed);
    // --- Null.
    CardCode GetSoloistLeadInNullGame();
    CardCode GetDefenderLeadInNullGame();
    CardCode GetDefenderLeadInOpenNullGame();
    CardCode GetSoloistPlaysMiddleInNullGame();
    CardCode GetDefenderPlaysMiddleAndPartnerLedInNullGame();
    CardCode GetDefenderPlaysMiddleAndSoloistLedInNullGame();
    CardCode GetSoloistPlaysEndInANullGame();
    CardCode GetDefenderPlaysEndAndPartnerLedInANullGame();
    CardCode GetDefenderPlaysEndAndSoloistLedInANullGame();
    CardCode GetSoloistNullDiscard();
    CardCode GetDefenderNullDiscard();
    CardCode NullVoidDiscard(bool declarer);
    // --- Ramsch.
    CardCode GetPlayerLeadInRamschGame();
    CardCode GetRamschExitCard();
    CardCode GetPlayerPlaysMiddleInRamschGame();
    CardCode GetPlayerPlaysEndInRamschGame();
    CardCode GetRamschDiscard();
    bool DurchmarschThreat() const;
    // Against a player who has taken every trick: beat his lead when possible (none: go on).
    CardCode StopDurchmarsch(int beatRank, bool middle);
    bool CanExitInSuit(int suit) const;
    int LowRunTop(int suit) const;

    // --- The cards of the seat.
    CardCode Mine(int rank, int suit) const;       // the card when held, else 0
    bool Has(int rank, int suit) const { return Mine(rank, suit) != EMPTY_CARD; }
    // The seat's cards of a suit as the contract groups them (the jacks in the trump suit).
    std::vector<CardCode> MyCards(int suit) const;
    int CountIn(int suit) const { return static_cast<int>(MyCards(suit).size()); }
    int MyJacks() const;
    int SuitOf(CardCode card) const;   // the suit as the contract groups it
    int Strength(CardCode card) const; // the order within its suit: higher is stronger
    bool IsTrumpCard(CardCode card) const;
    int Points(CardCode card) const;
    CardCode Highest(int suit) const;  // the strongest card of the suit, 0 when void
    CardCode Lowest(int suit) const;
    CardCode NextAbove(int suit, CardCode than) const;  // the weakest card stronger, 0 when none
    CardCode NextBelow(int suit, CardCode than) const;  // the strongest card weaker, 0 when none
    CardCode AnyCard(int suit, int rank) const;         // the card of that rank as the suit groups it

    // --- Counting.
    bool IsPlayed(int rank, int suit) const;
    bool IsKnownSkatCard(int rank, int suit) const;
    bool KnowsSkat() const;
    bool IsOutstanding(int rank, int suit) const;
    int NumLeftInSuit(int suit, bool nullGame) const;
    int HowManyJacksLeft() const;
    int CountMyTrumps() const;
    int HowManyTrumpLeft() const;
    bool IAmVoid(int suit) const { return CountIn(suit) == 0; }
    int GetLongestSuit() const;
    int GetShortestSuit() const;
    int GetLongSuitWithFewCards() const;
    bool HasSingletonBelowTen() const;

    // --- Who holds what.
    int Opponent1() const { return (m_me + 1) % SKAT_NUM_PLAYERS; }
    int Opponent2() const { return (m_me + 2) % SKAT_NUM_PLAYERS; }
    int Partner() const;
    bool Declined(int p) const;
    bool OpponentsMayHaveTrumps() const;
    bool IsShortOfTrumps() const;
    bool CanCashSuit(int suit) const;
    bool IsSuitStillLive(int suit, bool nullGame) const;
    bool IsSafeToLead(int suit) const;
    bool HasNone(int p, int suit, bool nullGame) const;
    bool DeclarerHasNone(int suit, bool nullGame = false) const;
    bool PartnerHasNone(int suit, bool nullGame = false) const;
    bool NextOpponentHasNone(int suit) const;
    bool NextOpponentRuffs(int suit) const;
    bool DeclarerFollows(int suit) const;
    bool PartnerCanRuff(int suit) const;
    bool PartnerPlaysLast() const;
    bool PartnerPlaysSecond() const;
    bool SoloistLed() const;
    bool OpenOrSchwarz() const;

    // --- Highest and lowest outstanding.
    CardCode HighestOutstandingCard(int suit) const;
    int GetHighestOutstandingRank(int suit) const;
    int GetLowestOutstandingRank(int suit) const;
    int GetSuitOfHighestOutstandingJack() const;
    bool IHaveHighestCardInThisSuit(int suit) const;
    bool IHaveLowestCardInThisSuit(int suit) const;
    bool IsLeadCardHighest() const;
    bool IsThisASuitGame() const;

    // --- The current trick.
    CardCode LeadCard() const;
    CardCode MiddleCard() const;
    int GetSuitOfLeadCard(bool trumpsAsSuit) const;
    int GetSuitOfMiddleCard(bool trumpsAsSuit) const;
    int GetRankOfLeadCard() const;
    int GetRankOfMiddleCard() const;
    int GetPointsOfLeadCard() const;
    int GetPointsOfMiddleCard() const;
    bool LeadCardBeatsMiddle() const;
    CardCode WinningCard() const;
    int GetHighestRankPlayed() const;
    bool MiddlemanTrumpedLead() const;

    // --- Card-choice rules.
    CardCode GetLowestCountingTrump() const;
    CardCode GetTheLowestTrumpThatStillWins() const;
    CardCode GetMyHighestCardInThisSuit(int suit) const;
    CardCode GetLowestCardInThisSuit(int suit) const;
    CardCode GetCardBelow(int suit, int rank) const;
    CardCode GetLowestNonTrumpSingletonBelowTen() const;
    CardCode GetTheLowestCard() const;
    CardCode GetTheLowestSingletonOrLowestCard() const;
    CardCode GetDefenderLowCard() const;
    CardCode GetTheHighestCountingCardInThisSuit(int suit) const;
    CardCode GetTheHighestCountingCard() const;
    CardCode GetHighestCountingUnsafeTrump() const;
    CardCode GetTheHighestCountingUnsafeCard() const;
    bool IsUnsafe(CardCode card) const;
    CardCode GetMyHighestCountingCardInThisSuitHigherThanThisRank(int suit, int rank) const;
    CardCode GetLowestCardThatWins(int suit, int rank) const;
    // The first held card of the suit, in the order given (the trump suit's jacks between the
    // two lists, lowest first), that beats the card of that rank.
    CardCode FirstBeating(int suit, int rank, std::initializer_list<int> before, std::initializer_list<int> after) const;
    CardCode GetTheLowestJackHigherThanThisSuit(int suit) const;
    CardCode GetLowestJack() const;
    bool HasJackHigherThan(int suit) const { return GetTheLowestJackHigherThanThisSuit(suit) != EMPTY_CARD; }
    bool HasJackLowerThan(int suit) const { return GetHighestJackLowerThan(suit) != EMPTY_CARD; }
    CardCode GetHighestJackLowerThan(int suit) const;
    CardCode GetHighestJack() const;
    bool CanBeat(int suit, int rank) const;
    bool HasCardBelow(int suit, int rank) const;
    bool HasCardBetween(int suit, int rank, int limitRank) const;
    CardCode GetCardBetween(int suit, int rank, int limitRank) const;
    CardCode GetHighestCardLowerThanAllOpponents(int suit) const;

    // --- Open games.
    std::vector<int> DeclarerRanks(int suit) const;  // Null order, lowest first
    std::vector<int> PartnerRanks(int suit) const;
    std::vector<int> MyRanks(int suit) const;
    void SortInSuit(std::vector<int>& ranks, int suit) const;
    int CountOutstandingBelow(int suit, int rank) const;

    SkatAI& m_ai;
    SkatState& m_state;
    int m_me;
    int m_skill;
    i32 m_contract;
    int m_trump;   // TRUMPS in grand and Ramsch, 0 in Null
    bool m_null;
    int m_declarer;
    int m_leader;
    bool m_outside = false;
};
