#pragma once
// Everything that describes the Skat games at the table: the current record, the copy taken at the
// start of the hand, the ten trick snapshots and the record put aside during a review; the rules
// of bidding and play; points, scoring and the statistics. It acts only when called: the flow,
// the dialogs, the scripts, the computer player and the display ask it.
#include "games/skat/SkatRecord.h"
#include "games/skat/SkatSettings.h"
#include "base/Assert.h"

#include <string>
#include <vector>

// What GetBidInfo answers of a bid.
struct SkatBidInfo {
    i32 previous = 0;
    i32 next = 0;
    i32 minimum = 0;
    i32 maximum = 0;
    i32 status = 0;  // the ladder index, 0 for no bid, -1 off the ladder
};

// The figures behind a hand's score lines, for the simulator's transcript and the tests.
struct SkatScoreFigures {
    // Suit games and Grand.
    i32 matadors = 0;
    bool withMatadors = false;
    i32 levelSteps[5] = {};  // game, hand, Schneider, Schwarz, open: what each added
    i32 level = 0;
    i32 baseValue = 0;
    i32 gameValue = 0;
    bool won = false;
    bool made = false;
    // Ramsch.
    i32 ranking[SKAT_NUM_PLAYERS] = {};
    i32 rankedCount = 0;
    i32 loserPoints = 0;
    i32 jungfrauFactor = 1;
    i32 schiebeFactor = 1;
    // Each player's change.
    i32 changes[SKAT_NUM_PLAYERS] = {};
};

class SkatState {
public:
    SkatState() = default;
    virtual ~SkatState() = default;

    // --- Set-up and the stage machine.
    void ResetGames();
    void NewGame();
    void NewHand();
    void NextTrick();
    void ShuffleDeck();
    // The deal: card k of the deck goes to this player, -1 the skat.
    static int GetDealRecipient(int k);
    // Deals card k of the deck to its recipient (the player after the dealer first).
    void DealCard(int k);
    // After the 32nd card: the dealt hands recorded, the auction opened at middlehand.
    void EndDeal();
    // Every card and the deal's end, as the deal script does card by card.
    void DealAll();
    void RecordDealtHands();
    bool IsCurrentPlayerHuman() const;
    static int PlayerToSeat(int p);
    static int SeatToPlayer(int seat);

    // --- Records.
    const SkatStateRecord& GetRecord() const { return m_record; }
    SkatStateRecord& GetRecord() { return m_record; }
    const SkatStateRecord& GetHandStartRecord() const { return m_handStartRecord; }
    const SkatStateRecord& GetTrickRecord(int trick) const;  // 1..10
    void LoadTrickRecord(int trick, bool fromHandStart);
    void EndReview();
    // The current record, the start of the hand and the ten trick snapshots.
    void WriteSaveBlock(u8* block) const;
    // Only a sound block (IsSkatSaveBlockSound) is taken; false leaves the state as it was.
    bool RestoreSaveBlock(const u8* block, size_t size);
    // The debug switch: every player counts 40 card points in the Ramsch ranking.
    void SetForceRamschTie(bool on) { m_forceRamschTie = on; }

    // --- Settings of the logged-in player's block.
    i32 GetSkillLevel() const;
    void SetSkillLevel(i32 level);
    i32 GetGameType() const;
    void SetGameType(i32 type);
    i32 GetNumHands() const;
    void SetNumHands(i32 hands);
    i32 GetPointsToWin() const;
    void SetPointsToWin(i32 points);
    i32 GetRamschVersion() const;
    void SetRamschVersion(i32 version);
    // The option bytes, SKAT_RAMSCH_SKAT_TO_LAST_TRICK .. SKAT_SHOW_PLAYING_HINTS.
    bool GetOption(SkatSettingsField option) const;
    void SetOption(SkatSettingsField option, bool on);
    // A statistics counter.
    i32 GetStatistic(SkatSettingsField counter) const;
    void SetStatistic(SkatSettingsField counter, i32 value);

    // --- Record accessors. An index out of range is reported and ignored: a setter stores
    // nothing, a getter answers 0 (or -1 for a player).
    i32 GetGameStage() const { return m_record.gameStage; }
    void SetGameStage(i32 stage);
    i32 GetRamschStage() const;
    void SetRamschStage(i32 stage);
    int GetDealer() const { return m_record.dealer; }
    // Who named the standing bid (-1 when not known, as after a restore): his plate keeps it
    // while the other holds. Not part of the record.
    int GetLastRaiser() const { return m_lastRaiser; }
    void SetLastRaiser(int p) { m_lastRaiser = p; }
    void SetDealer(int p);
    int GetDeclarer() const { return m_record.declarer; }
    void SetDeclarer(int p);
    int GetCurrentPlayer() const { return m_record.currentPlayer; }
    void SetCurrentPlayer(int p);
    int GetPlayerToMove() const { return m_record.playerToMove; }
    void SetPlayerToMove(int p);
    i32 GetContract() const { return m_record.contract; }
    void SetContract(i32 contract);
    i32 GetAnnouncements() const { return m_record.announcements; }
    void SetAnnouncements(i32 announcements);
    bool IsAnnounced(i32 announcement) const;
    bool IsSchneiderAnnounced() const { return (m_record.announcements & 1) != 0; }
    bool IsSchwarzAnnounced() const { return (m_record.announcements & 2) != 0; }
    bool IsOpenAnnounced() const { return (m_record.announcements & 4) != 0; }
    bool IsHandGame() const { return m_record.handGame != 0; }
    void SetHandGame(bool hand) { m_record.handGame = hand ? 1 : 0; }
    i32 GetMultiplier() const;
    void SetMultiplier(i32 n);
    i32 GetBid() const { return m_record.bid; }
    void SetBid(i32 bid);
    bool HasPassed(int p) const;
    void SetPassed(int p, bool passed);
    int GetNumPassed() const;
    i32 GetScore(int p) const;
    void SetScore(int p, i32 score);
    int GetTrickNumber() const { return m_record.trickNumber; }
    void SetTrickNumber(int trick);
    i32 GetGameNumber() const { return m_record.gameNumber; }
    void SetGameNumber(i32 n) { m_record.gameNumber = n; }
    i32 GetHandNumber() const { return m_record.handNumber; }
    void SetHandNumber(i32 n) { m_record.handNumber = n; }
    int GetConcededPlayer() const { return m_record.concededPlayer; }
    void SetConcededPlayer(int p);
    bool GetRequestedFinishHandEarly() const { return m_record.requestedFinishHandEarly != 0; }
    void SetRequestedFinishHandEarly(bool asked) { m_record.requestedFinishHandEarly = asked ? 1 : 0; }
    // The pending event; its situation is SKAT_LE_NONE when there is none.
    SkatLastEvent GetLastEvent() const;
    void SetLastEvent(i32 situation, i32 player, bool updatePlaques, bool auctionOver);
    const CardCode* GetSkat() const { return m_record.skat; }
    void SetSkat(CardCode c1, CardCode c2);
    const CardCode* GetOriginalSkat() const { return m_record.originalSkat; }
    // Also the received skat.
    void SetOriginalSkat(CardCode c1, CardCode c2);
    const CardCode* GetReceivedSkat() const { return m_record.receivedSkat; }
    void SetReceivedSkat(CardCode c1, CardCode c2);
    // The 12-slot hand; a player out of range answers an empty hand.
    const CardCode* GetPlayerHand(int p) const;
    int GetPlayerHandSize(int p) const;
    CardCode GetHandCard(int p, int slot) const;
    void SetHandCard(int p, int slot, CardCode card);
    CardCode GetDealtCard(int p, int index) const;
    // Trick 0 is the current trick.
    CardCode GetTrickCard(int p, int trick) const;
    void SetTrickCard(int p, CardCode card, int trick);
    int GetTrickWinner(int trick) const;
    // Trick -1 is the current trick.
    void SetTrickWinner(int p, int trick);
    i32 GetPlayerSortContract(int p) const;
    void SetPlayerSortContract(int p, i32 contract);
    i32 GetSortOrder() const;
    void SetSortOrder(i32 contract) { SetPlayerSortContract(0, contract); }
    bool HasTakenSkat(int p) const;
    void SetTakenSkat(int p, bool taken);
    bool GetTookRamschSkat(int p) const;
    // Pushing unseen (false) doubles the multiplier.
    void SetTookRamschSkat(int p, bool took);
    bool GetDeclinedToTrump(int p) const;
    void SetDeclinedToTrump(int p, bool declined);
    u8 GetPlayerFlag(int p) const;
    void SetPlayerFlag(int p, u8 flag);
    // Of the current player.
    bool HasBid() const;
    bool HasBid(int p) const;
    void SetHasBid(int p, bool bid);
    i32 GetDoubledInTrick(int p) const;
    void SetDoubledInTrick(int p, i32 trick);
    bool IsVoid(int p, int suit) const;
    void SetVoid(int p, int suit, int trick);
    i32 GetVoidTrick(int p, int suit) const;
    bool GetSkatLowersMatadors() const { return m_record.skatLowersMatadors != 0; }
    void SetSkatLowersMatadors(bool lowers) { m_record.skatLowersMatadors = lowers ? 1 : 0; }
    // False while the room replays a reviewed hand.
    bool IsFreshGame() const;
    void SetFreshGame(bool fresh) { m_record.freshGame = fresh ? 1 : 0; }

    // --- Texts.
    static const char* GetContractName(i32 contract);
    std::string GetContractString(bool longForm) const;

    // --- Turn order and the auction.
    int GetForehand() const { return (m_record.dealer + 1) % SKAT_NUM_PLAYERS; }
    int GetNextPlayer(int p) const;
    void AdvanceCurrentPlayer();
    int GetLeader(int trick) const;
    static SkatBidInfo GetBidInfo(i32 bid);
    SkatBidInfo GetCurrentBidInfo() const { return GetBidInfo(m_record.bid); }
    static bool IsLegalBid(i32 bid);
    static i32 GetNextBid(i32 bid);
    static i32 GetPreviousBid(i32 bid);
    static i32 GetMinBid() { return 18; }
    static i32 GetMaxBid() { return 264; }
    void RaiseBid();
    bool IsBidding(int p) const;
    bool IsAnswering(int p) const;
    int GetBiddingOpponent(int p) const;

    // --- Cards in hand and the skat.
    bool IsCardInHand(int p, int rank, int suit, bool includeSkat = false) const;
    int FindCardInHand(int p, CardCode card, bool includeSkat = false) const;
    int CountRankInHand(int p, int rank) const;
    bool HadCard(int p, CardCode card, bool includeSkat) const;
    bool LacksClubJack(int p, bool includeSkat) const;
    void PickUpSkat(int p);
    void PickUpSkat() { PickUpSkat(m_record.declarer); }
    bool Discard(int p, CardCode c1, CardCode c2);
    bool Discard(CardCode c1, CardCode c2) { return Discard(m_record.declarer, c1, c2); }
    bool DiscardByIndex(int slot1, int slot2);

    // --- Trumps and the order of cards.
    static int GetTrumpSuit(i32 contract);
    static i32 GetContractForSuit(int suit);
    bool IsTrump(CardCode card) const { return IsTrumpIn(card, m_record.contract); }
    static bool IsTrumpIn(CardCode card, i32 contract);
    static int GetRankOrder(int rank, bool isNull);
    int GetLedSuit(bool resolveTrump, int trick = 0) const;
    static bool Beats(CardCode card1, CardCode card2, i32 contract, int ledSuit, bool sortMode);
    static void SortCards(CardCode* cards, int n, i32 contract);
    // The player's hand sorted by GetSortOrder, as the displays show it.
    void SortPlayerHand(int p);

    // --- Playing.
    bool IsLegalPlay(int p, CardCode card, int ledSuit = 0) const;
    bool PlayCard(int p, CardCode card);
    bool PlayCard(int p, int rank, int suit);
    // The winner of the current trick once three cards lie.
    int GetTrickWinnerOfCards() const;
    void UpdateVoids();
    bool WouldWinTrick(int p, CardCode card) const;
    bool WasCardPlayed(int rank, int suit) const;
    int GetTrickOfCard(int p, CardCode card) const;
    bool IsTrickOver() const;
    bool IsHandOver() const;
    bool IsGameOver() const;
    int GetGameWinner() const;

    // --- Matadors, claims, Kontra and conceding.
    int GetNumMatadors(int p, i32 contract, bool includeSkat) const;
    bool ComputeSkatLowersMatadors() const;
    bool CanWarnMatadors() const;
    bool CanFinishHandEarly(int p) const;
    bool HoldsAllRemainingTricks(int p) const;
    void FinishHandEarly();
    bool CanKontraNow(bool force) const;
    bool CanSchenkenNow() const;
    bool CanReviewLastTrick() const;
    bool DidDeclarerConcede() const;
    bool DidOpponentConcede() const;
    int GetKontraPlayer() const;
    int GetRePlayer() const;
    int GetLastSchieberamschSkatTaker() const;

    // --- Points and piles.
    static int GetCardPoints(int rank);
    int GetTrickPoints(int trick) const;
    int GetSkatPoints() const;
    int GetCardsTakenBy(int p) const;
    int GetPointsTakenBy(int p, bool withSkat) const;
    int GetPileCardCount(int pile) const;
    int GetPilePoints(int pile, bool withSkat) const;

    // --- Scoring. The text arguments may be null: the operation then only computes.
    bool DidDeclarerWin(std::string* line1, std::string* line2, bool* close, bool* clear, const char* humanName) const;
    bool IsBidMade(std::string* valueLine, std::string* bidLine, const char* humanName) const;
    i32 GetGameValue(std::string* valueLine, SkatScoreFigures* figures = nullptr) const;
    i32 GetBaseValue(i32 contract = 0) const;
    static i32 GetNullValue(bool hand, bool open);
    i32 GetHandScore(bool won, bool made) const;
    // The hand's score sheet lines and each player's change; apply adds the changes to the scores.
    void ScoreHand(bool apply, std::vector<std::string>* lines, i32 changes[SKAT_NUM_PLAYERS], const char* humanName,
                   SkatScoreFigures* figures = nullptr);
    void ChooseConcedeContract();

    // --- Ramsch.
    int GetRamschRanking(int players[SKAT_NUM_PLAYERS], bool* under46, bool* over104) const;
    int GetRamschSkatReceiver() const;
    bool IsDurchmarsch() const;
    int GetRamschLoser() const;
    int GetDurchmarschPlayer() const;
    int GetRamschLoserPoints() const;
    bool TookNoTrick(int p) const;
    int GetNumPlayersWithoutTricks() const;
    int GetJungfrauFactor() const;
    int GetRamschNumSkatPasses() const;
    int GetSchiebeFactor() const;
    void GetRamschPlayerLine(int p, std::string* line, const char* humanName) const;
    i32 GetRamschScore(std::string* line1, std::string* line2, const char* humanName,
                       SkatScoreFigures* figures = nullptr) const;

    // --- Statistics (never while the room replays a hand; the player file is saved after).
    void RecordHandStatistics();
    void RecordGameStatistics();

private:
    const u8* Settings() const;
    u8* WritableSettings();
    bool IsReplaying() const;
    // The shell's name, or humanName for a human player when one is given.
    std::string PlayerName(int p, const char* humanName) const;
    bool IsOpponentPileEmpty() const { return GetPileCardCount(SKAT_OPPONENT_PILE) == 0; }
    bool IsDeclarerPileEmpty() const { return GetPileCardCount(SKAT_DECLARER_PILE) == 0; }
    int TrickOfLoss() const;
    int RankedPoints(int p) const;
    void AddStatistic(SkatSettingsField counter) { SetStatistic(counter, GetStatistic(counter) + 1); }

    SkatStateRecord m_record;
    SkatStateRecord m_handStartRecord;
    int m_lastRaiser = -1;
    SkatStateRecord m_trickRecords[SKAT_HAND_SIZE];
    SkatStateRecord m_reviewSavedRecord;
    bool m_forceRamschTie = false;
};

// The state the flow, the computer player and the display share; the room makes it.
extern SkatState* skatState;

// The range checks of every operation report under the state's source name and answer the test.
#define SKAT_ASSERT(cond) VEK_ASSERT(cond, "card\\skatstate")

// A player index in range, reported when not.
inline bool IsSkatPlayer(int p) { return SKAT_ASSERT(p >= 0 && p < SKAT_NUM_PLAYERS); }
