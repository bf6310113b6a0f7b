#pragma once
// One seat of the poker table as data: its kind, its status in the hand, its chips and pot
// index, its two rows of cards with the place and face of each, and what the seat shows (chip
// text, plaque, win markers, card tags). The seat's views are drawn from this state; nothing
// here draws. Eight seats 0..7 and a dealer record with seat -1, which holds cards only.
#include "base/Types.h"
#include "games/poker/PokerAIStats.h"
#include "games/poker/PokerHand.h"

#include <string>
#include <vector>

// What a seat reads of its game's stakes and variant.
class PokerGameRules {
public:
    virtual ~PokerGameRules() = default;
    virtual i32 GetBetAfterDraw() const = 0;
    virtual i32 GetMultiplier() const = 0;
    // Dollars per pot unit.
    virtual i32 GetChipValue() const = 0;
    // 0 no wild cards, 1 threes and nines wild, 2 the queen of spades wild.
    virtual i16 GetWildCardType() const = 0;
    // A casino tournament and where a seat stands in it (1 the most chips; the gap to the
    // largest other stack). Outside a tournament the table answers false and nothing.
    virtual bool IsCasinoTournamentInProgress() const { return false; }
    virtual void GetTournamentPosition(i16 shSeat, i16* pshPosition, i32* plGap) const
    {
        (void)shSeat;
        *pshPosition = 1;
        *plGap = 0;
    }
    virtual i32 GetTournamentRound() const { return 0; }
    virtual i32 GetTournamentRounds() const { return 0; }
};

// Where a card of a row lies and how it shows.
struct PokerCardPlace {
    i32 x = 0;
    i32 y = 0;
    i16 priority = 0;
    bool faceUp = false;
    bool shown = false;
};

// A tag laid over a card.
struct PokerTagPlace {
    i32 x = 0;
    i32 y = 0;
    i16 cel = 0;
    bool shown = false;
};

class PokerPlayer {
public:
    static constexpr int MAX_POKER_PLAYERS = 8;
    static constexpr int MAX_TAGS = 2;
    static constexpr int MAX_HOLE_TAGS = 3;

    // Kinds.
    static constexpr int EMPTYSEAT = 0;
    static constexpr int COMPUTERPLAYER = 1;
    static constexpr int HUMANPLAYER = 2;
    // Statuses in the hand.
    static constexpr int NOTPLAYING = 0;
    static constexpr int ACTIVE = 1;
    static constexpr int ALLIN = 2;
    static constexpr int FOLDED = 3;

    static constexpr i32 SHOWDOWN_MARKER_VIEW = 27692;
    static constexpr i32 LOW_WIN_MARKER_VIEW = 31020;
    static constexpr i32 HIGH_WIN_MARKER_VIEW = 31019;

    explicit PokerPlayer(const PokerGameRules& rules);

    void SetSeatNumber(int seat);
    int GetSeatNumber() const { return nSeatNumber; }
    // Empties both rows; a seat (not the dealer record) starts its count of hands again.
    void SetupPlayer(bool bDealer);
    // The seat's points from the anchor its character's plaque gives, by the table's half.
    void PlaceFromAnchor(i32 px, i32 py);

    int GetPlayerType() const { return nPlayerType; }
    void SetPlayerType(int kind);
    int GetPlayerStatus() const { return nPlayerStatus; }
    void SetPlayerStatus(int status) { nPlayerStatus = status; }
    int GetPotIndex() const { return nPotIndex; }
    void SetPotIndex(int index) { nPotIndex = index; }
    void UpdateStatusFromChips();

    i32 GetChips() const { return lChips; }
    void SetChips(i32 chips) { lChips = chips; }
    i32 AddChips(i32 chips) { return lChips += chips; }
    i32 SubtractChips(i32 chips) { return lChips -= chips; }
    i32 GetSavedChips() const { return lSavedChips; }
    void SetSavedChips(i32 chips) { lSavedChips = chips; }
    i32 GetAltChips() const { return lAltChips; }
    void SetAltChips(i32 chips) { lAltChips = chips; }
    i32 AddAltChips(i32 chips) { return lAltChips += chips; }
    i32 SubtractAltChips(i32 chips) { return lAltChips -= chips; }
    bool HasEnoughChips() const;
    // The chip count under the seat; with bShowBrokeText a player of no chips reads as broke.
    void ShowChips(bool bShowBrokeText);
    void RefreshChips() { ShowChips(false); }
    void HideChips() { bChipsShown = false; }
    const std::string& GetChipsText() const { return chipsText; }
    bool IsChipsShown() const { return bChipsShown; }
    void CountHandDealt() { ++lHandsDealt; }
    i32 GetHandsDealt() const { return lHandsDealt; }

    // Cards. A dealt card goes to the front of its row, shown as it flew in.
    void DealCard(PokerCard* card, bool bFaceUp, bool bSecondRow);
    // Where a card of a row lies (the deal's flight sets it before the row is laid out).
    void SetCardPoint(bool bSecondRow, int index, i32 x, i32 y, i16 priority);
    void RemoveCard(int index);
    void ClearCards();
    const std::vector<PokerCard*>& GetHand() const { return hand; }
    const std::vector<PokerCard*>& GetSecondRow() const { return handSecondRow; }
    const PokerCardPlace& GetCardPlace(int index) const { return handPlaces[static_cast<size_t>(index)]; }
    const PokerCardPlace& GetSecondRowPlace(int index) const { return secondRowPlaces[static_cast<size_t>(index)]; }
    void HideCards(i16 n);
    void SortCards();
    void SortAndShowCards();
    void ArrangeCards(bool bTurnFaceUp);
    void ShowCards(bool bFaceUp);
    void ArrangeStudCards(bool bShowAll, bool bHideHoleTags);
    void ArrangeBoardCards(bool bShowAll);
    void TagCards(const PokerHand& cards, i16 shType);
    void HideTags();
    const PokerTagPlace& GetCardTag(int index) const { return cardTags[index]; }
    const PokerTagPlace& GetCardTag2(int index) const { return cardTags2[index]; }
    const PokerTagPlace& GetHoleTag(int index) const { return holeTags[index]; }

    // What the seat shows.
    void ShowAll();
    void HideAll(i16 n);
    bool IsPlaqueShown() const { return bPlaqueShown; }
    // The action plaque's two lines and the hand names, as their texts are chosen.
    void SetPlaqueText(const std::string& line1, const std::string& line2);
    void HidePlaque() { bPlaqueTextShown = false; }
    bool IsPlaqueTextShown() const { return bPlaqueTextShown; }
    const std::string& GetPlaqueLine(int line) const { return plaqueLines[line == 0 ? 0 : 1]; }
    void SetHandName(const std::string& name, bool bSecond);
    void HideHandName() { bHandNameShown = false; }
    void HideSecondHandName() { bSecondHandNameShown = false; }
    bool IsHandNameShown() const { return bHandNameShown; }
    bool IsSecondHandNameShown() const { return bSecondHandNameShown; }
    const std::string& GetHandName(bool bSecond) const { return bSecond ? secondHandName : handName; }
    void ShowShowdownMarker() { bShowdownMarkerShown = true; }
    void HideShowdownMarker() { bShowdownMarkerShown = false; }
    bool IsShowdownMarkerShown() const { return bShowdownMarkerShown; }
    void ShowLowWinMarker(i16 shType);
    void HideLowWinMarker() { bLowWinMarkerShown = false; }
    bool IsLowWinMarkerShown() const { return bLowWinMarkerShown; }
    i32 GetLowWinMarkerView() const { return nLowWinMarkerView; }
    void ShowHighWinMarker() { bHighWinMarkerShown = true; }
    void HideHighWinMarker() { bHighWinMarkerShown = false; }
    bool IsHighWinMarkerShown() const { return bHighWinMarkerShown; }

    i32 nSeatX = 0;
    i32 nSeatY = 0;
    i32 nCardX = 0;
    i32 nCardY = 0;
    // Entry 0 the plaque point, entry 1 the second hand-name line's.
    i32 nNameX[2] = {0, 0};
    i32 nNameY[2] = {0, 0};
    // The showdown, low-win and high-win markers' points.
    i32 nMarkerX[3] = {0, 0, 0};
    i32 nMarkerY[3] = {0, 0, 0};
    // Cards exchanged at the draw; -1 before it.
    i32 lDiscardCount = -1;
    bool bOpened = false;
    // The last move stored for the seat: its action code and amount.
    i8 cMoveAction = 0;
    i32 lMoveChips = 0;
    i16 shTournamentAttitude = 0;
    i32 lDesiredLimitBetOrRaiseChips = 0;
    i16 shLimitBetOrRaiseAggressiveness = 0;
    i16 shMinimumBetChance[3] = {0, 0, 0};
    i16 shLowishBetChance[3] = {0, 0, 0};
    i16 shMedianBetChance[3] = {0, 0, 0};
    i16 shHighishBetChance[3] = {0, 0, 0};
    i16 shMaximumBetChance[3] = {0, 0, 0};

    // ---- Strategy, limit bets and tournament mood ----
    // One strategy id drawn for every block, given to the initialisers in their order.
    void ChooseStrategies();
    void UseStrategy(i16 shStrategyID);
    void InitLimitBetChances(i16 shStrategyID);
    void InitDrawStrategy(i16 shStrategyID);
    void InitLowballStrategy(i16 shStrategyID);
    void SetLimitBetOrRaiseAggressiveness(i16 shAggressiveness) { shLimitBetOrRaiseAggressiveness = shAggressiveness; }
    i32 ChooseLimitBetOrRaiseChips(i32 lMin, i32 lMax);
    i32 GetDesiredLimitBetOrRaiseChips() const;
    void SetDesiredLimitBetOrRaiseChips(i32 lChipsIn) { lDesiredLimitBetOrRaiseChips = lChipsIn; }
    void SetTournamentAttitude();
    // Copies of the first row's cards, front first.
    PokerHand MakePokerHand() const;

    // ---- Five-card draw block, read bent by the tournament attitude ----
    i16 GetDrawLooseness() const;
    double GetDrawUncontestedWinLimit() const;
    double GetDrawOldBetWeight() const;
    double GetDrawOldCallWeight() const;
    double GetDrawCurrentBetWeight() const;
    double GetDrawCurrentCallWeight() const;
    double GetDrawStandPatWeight() const;
    double GetDrawOneCardWeight() const;
    double GetDrawTwoCardWeight() const;
    double GetDrawThreeCardWeight() const;
    i16 GetDrawRaiseChance(i16 shMagnitude) const;
    i16 GetDrawReraiseChance() const;
    i16 GetDrawCalmDownChance() const;
    i16 GetDrawCheckBluffWeight() const;
    i16 GetDrawBetFear() const;
    i16 GetDrawBluffiness() const;
    i16 GetDrawKeepCallingChance() const;
    i16 GetDrawRaiseThreshold(i16 shMagnitude) const;
    i16 GetDrawThresholdJitter() const;
    i16 GetDrawCallNoise() const;
    i16 GetDrawHandStrength(i16 shHandIndex) const;
    i16 GetDrawBluffDrawChance() const;
    i16 GetDrawOpenChance() const;
    void ResetDrawSeatStats(i16 shSeat);
    void CountDrawHandDealt(i16 shSeat, i16 shPlayerCount);
    void CountDrawUncontestedWin(i16 shSeat, i16 shPlayerCount);
    void CountDrawObservation(i16 shSeat, i16 shPlayerCount);
    double GetDrawUncontestedWinRate(i16 shSeat, i16 shPlayerCount) const;

    // ---- Lowball block ----
    i16 GetLowballLooseness() const;
    double GetLowballUncontestedWinLimit() const;
    double GetLowballOldBetWeight() const;
    double GetLowballOldCallWeight() const;
    double GetLowballCurrentBetWeight() const;
    double GetLowballCurrentCallWeight() const;
    double GetLowballStandPatWeight() const;
    double GetLowballOneCardWeight() const;
    double GetLowballTwoOrMoreCardWeight() const;
    i16 GetLowballKeepCallingChance() const;
    i16 GetLowballRaiseThreshold(i16 shMagnitude) const;
    i16 GetLowballThresholdJitter() const;
    i16 GetLowballCallNoise() const;
    i16 GetLowballRaiseChance(i16 shMagnitude) const;
    i16 GetLowballReraiseChance() const;
    i16 GetLowballCalmDownChance() const;
    i16 GetLowballCheckBluffWeight() const;
    i16 GetLowballBetFear() const;
    i16 GetLowballBluffiness() const;
    i16 GetLowballHandStrength(i16 shHandIndex) const;
    void ResetLowballSeatStats(i16 shSeat);
    void CountLowballHandDealt(i16 shSeat, i16 shPlayerCount);
    void CountLowballUncontestedWin(i16 shSeat, i16 shPlayerCount);
    void CountLowballObservation(i16 shSeat, i16 shPlayerCount);
    double GetLowballUncontestedWinRate(i16 shSeat, i16 shPlayerCount) const;

    const PokerOpponentStats& GetOpponentStats() const { return opponentStats; }

    // The five-card draw block, in its order; only InitDrawStrategy writes it.
    i16 shDrawLooseness = 0;
    i16 shDrawUncontestedWinPrior = 0;
    i16 shDrawUncontestedWinLimit = 0;
    i16 shDrawUncontestedWinWeight = 0;
    i16 shDrawOldBetWeight = 0;
    i16 shDrawOldCallWeight = 0;
    i16 shDrawCurrentBetWeight = 0;
    i16 shDrawCurrentCallWeight = 0;
    i16 shDrawStandPatWeight = 0;
    i16 shDrawOneCardWeight = 0;
    i16 shDrawTwoCardWeight = 0;
    i16 shDrawThreeCardWeight = 0;
    i16 shDrawKeepCallingChance = 0;
    // Magnitudes 3, 2, 1.
    i16 shDrawRaiseThreshold[3] = {0, 0, 0};
    i16 shDrawThresholdJitter = 0;
    i16 shDrawCallNoise = 0;
    i16 shDrawRaiseChance[3] = {0, 0, 0};
    i16 shDrawReraiseChance = 0;
    i16 shDrawCalmDownChance = 0;
    i16 shDrawCheckBluffWeight = 0;
    i16 shDrawBetFear = 0;
    i16 shDrawBluffiness = 0;
    i16 shDrawHandStrength[DRAWNUMBEROFINDICES] = {};
    i16 shDrawBluffDrawChance = 0;
    i16 shDrawOpenChance = 0;

    // The lowball block, in its order; only InitLowballStrategy writes it.
    i16 shLowballLooseness = 0;
    i16 shLowballUncontestedWinPrior = 0;
    i16 shLowballUncontestedWinLimit = 0;
    i16 shLowballUncontestedWinWeight = 0;
    i16 shLowballOldBetWeight = 0;
    i16 shLowballOldCallWeight = 0;
    i16 shLowballCurrentBetWeight = 0;
    i16 shLowballCurrentCallWeight = 0;
    i16 shLowballStandPatWeight = 0;
    i16 shLowballOneCardWeight = 0;
    i16 shLowballTwoOrMoreCardWeight = 0;
    i16 shLowballKeepCallingChance = 0;
    i16 shLowballRaiseThreshold[3] = {0, 0, 0};
    i16 shLowballThresholdJitter = 0;
    i16 shLowballCallNoise = 0;
    i16 shLowballRaiseChance[3] = {0, 0, 0};
    i16 shLowballReraiseChance = 0;
    i16 shLowballCalmDownChance = 0;
    i16 shLowballCheckBluffWeight = 0;
    i16 shLowballBetFear = 0;
    i16 shLowballBluffiness = 0;
    i16 shLowballHandStrength[LOWBALLNUMBEROFINDICES] = {};

private:
    void PlaceRow(std::vector<PokerCardPlace>& places, i32 y) const;
    void HideHoleTags();

    const PokerGameRules& rules;
    std::vector<PokerCard*> hand;
    std::vector<PokerCard*> handSecondRow;
    std::vector<PokerCardPlace> handPlaces;
    std::vector<PokerCardPlace> secondRowPlaces;
    PokerTagPlace cardTags[MAX_TAGS];
    PokerTagPlace cardTags2[MAX_TAGS];
    PokerTagPlace holeTags[MAX_HOLE_TAGS];
    PokerOpponentStats opponentStats;

    i32 lHandsDealt = 0;
    i32 lChips = 5000;
    i32 lSavedChips = 0;
    int nPlayerType = HUMANPLAYER;
    int nPlayerStatus = ACTIVE;
    int nPotIndex = -1;
    i32 lAltChips = 0;
    int nSeatNumber = 1;

    std::string chipsText;
    bool bChipsShown = false;
    bool bPlaqueShown = false;
    std::string plaqueLines[2];
    bool bPlaqueTextShown = false;
    std::string handName;
    std::string secondHandName;
    bool bHandNameShown = false;
    bool bSecondHandNameShown = false;
    bool bShowdownMarkerShown = false;
    bool bLowWinMarkerShown = false;
    bool bHighWinMarkerShown = false;
    i32 nLowWinMarkerView = LOW_WIN_MARKER_VIEW;
};
