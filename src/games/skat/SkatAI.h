#pragma once
// The computer player of the Skat table: every bid, grand bid, skat decision, discard, contract,
// announcement, give-up, Kontra, Re and card, decided by fixed ordered rules from the state alone
// (no search, no random draw). One object serves every computer seat; each call names the seat
// and the skill. The names of the routines and rules it uses go to the debug log.
#include "games/skat/SkatRecord.h"
#include "veklib/platform/Object.h"

#include <string>

class SkatAI : public Object {
public:
    SkatAI() = default;
    ~SkatAI() override = default;

    i32 ChooseBid(int seat, int skill);
    bool DecideRamschGrandBid(int seat, int skill);
    bool DecidePlayHand(int seat, int skill);
    void ChooseSkatCards(int seat, int skill, CardCode* card1, CardCode* card2);
    i32 ChooseContract(int seat, int skill);
    i32 ChooseAnnouncements(int seat, int skill);
    bool DecideGiveUp(int seat, int skill);
    bool DecideKontra(int seat, int skill);
    bool DecideRe(int seat, int skill);
    CardCode ChooseCard(int seat, int skill);

    // The log lines also go here while it is set (the tests and the simulator read them).
    void SetLogCapture(std::string* log) { m_capture = log; }

    // The card play's fallbacks, counted by kind: an illegal card chosen, a routine without a
    // card, a place outside the routine table (the first legal card then plays).
    long illegalCards = 0;
    long routinesWithoutCard = 0;
    long placesOutsideTable = 0;

    // --- Hand evaluation (public for the tests; on the set player's hand).
    void SetPlayer(int seat, int skill);
    float GetJackValue() const;
    float GetSideStrength(int trumpSuit) const;
    float GetSuitStrength(int suit) const;
    float GetVoidValue() const;
    bool IsLongTrumpSuit(int suit) const;
    bool IsSuitPlayable(int suit) const;
    bool IsSuitHandPlayable(int suit) const;
    bool IsGrandPlayable() const;
    bool IsGrandHandPlayable() const;
    int GetNullLosersInSuit(int suit) const;
    int CountNullLosers() const;
    bool IsNullPlayable() const { return CountNullLosers() < 2; }
    bool IsNullOpenPlayable() const { return CountNullLosers() == 0; }
    bool IsNullHandPlayable() const;
    i32 GetMaxBid();
    i32 ChooseContractType();
    bool PassSkatUnseen() const;
    bool IsDangerousRamschSuit(int suit) const;

private:
    friend class SkatAIPlay;

    void Log(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Counts on the hand.
    int CountJacks() const;
    int CountRank(int rank) const;
    int CountMySuit(int suit, bool nullGame) const;
    bool IsForehand() const;
    bool MyHandHasCard(int rank, int suit) const;
    int GetHighestRankInSuitInHand(int suit, bool nullGame) const;
    int GetLowestRankInSuitInHand(int suit, bool nullGame) const;
    int GetNextHigherRankInHand(int suit, int rank, bool nullGame) const;
    int GetNextLowerRankInHand(int suit, int rank, bool nullGame) const;
    float TopCount() const;
    // The jack value's base by the jacks held (the defence strength's too).
    float JackBase() const;
    bool RichInJacksAndAces() const;
    bool HasLongAceTenSuit() const;
    bool HasJack(int suit) const { return MyHandHasCard(11, suit); }
    int PlainCount(int suit) const;
    bool IsContractTrumpSuit(int suit) const;
    bool IsPlayStage() const;

    // Bidding and the contract.
    bool CanAnnounceSchneiderSuit(int suit) const;
    bool CanAnnounceSchwarzSuit(int suit) const;
    bool CanAnnounceSchneiderGrand() const;
    bool CanAnnounceSchwarzGrand() const;
    bool CanAnnounceOpenGrand() const;
    i32 EstimateGameValue(i32 contract, int flags, bool withSkat) const;
    i32 GrandValue();
    i32 SuitValue(int suit);
    i32 NullGameValue() const;
    int GetSuitFlags(int suit);
    int GetGrandFlags();
    void Thresholds(bool forBid, float* jackMin, float* suitMin) const;
    i32 GetPossibleWinningGame();

    // The skat cards.
    void ChooseDiscards(int* slot1, int* slot2);
    void PickDiscards(i32 contract, int* slot1, int* slot2);
    void RateForTrumpGame(i32 contract);
    void RateForNull();
    void RateForRamsch();
    int SlotOf(int rank, int suit) const;
    void Rate(int rank, int suit, i32 rating);

    // Kontra and Re.
    int NullKontraScore() const;
    bool OpenNullKontra() const;
    float DefenceStrength() const;
    bool PlainKontra() const;
    bool AnnouncedKontra() const;

    int m_me = 0;
    int m_skill = 2;
    CardCode* m_hand = nullptr;
    i32 m_discardRating[SKAT_HAND_SLOTS] = {};
    std::string* m_capture = nullptr;
};

// The room makes it and keeps it here while it lives.
extern SkatAI* skatAI;
