#pragma once
// The poker table's game object: the eight seats and the table's own card record, the deck and
// the discards, the pot, the dealer and the player to act, the variant's rules, the stakes, and
// what the table shows of the pot as data. It asks its table for everything on the screen
// through PokerHost; rules and computer players read it, never their own copies.
#include "games/poker/model/PokerDeck.h"
#include "games/poker/ai/PokerAIDecision.h"
#include "games/poker/ai/PokerPlayer.h"
#include "games/poker/model/PokerPot.h"
#include "games/poker/table/PokerSettings.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class PokerHost;
class PokerGame;

// The table's one game while it is set up.
extern PokerGame* pokerGame;

// One player's move: kind 1 an action (bytes 1..4 the amount, low byte first, byte 5 the
// action code), kind 2 the discards (bytes 1..5 the flags of hand slots 0..4).
struct PokerMove {
    i8 kind = 0;
    i8 data[5] = {0, 0, 0, 0, 0};
};
static_assert(sizeof(PokerMove) == 6);

// A pile of chips laid in the pot.
struct PokerChipPile {
    i32 view = 0;
    i32 x = 0;
    i32 y = 0;
    i16 priority = 0;
    bool shown = false;
};

class PokerGame : public PokerGameRules, public PokerAITable {
public:
    // Variant ids the table knows (0..6 their twins without fixed limit).
    static constexpr int TEXAS_HOLDEM = 7;
    static constexpr int FIVE_CARD_DRAW = 12;
    static constexpr int DEALERS_CHOICE = 23;
    // Game numbers and types.
    static constexpr int DRAW_5_CARD = 0;
    static constexpr int STUDPOKER = 1;
    static constexpr int BOARDPOKER = 2;
    static constexpr int LOW = 1;
    // Action codes of a move.
    static constexpr i8 ACTION_FOLD = 0;
    static constexpr i8 ACTION_CHECK = 1;
    static constexpr i8 ACTION_BET = 2;
    static constexpr i8 ACTION_CALL = 3;
    static constexpr i8 ACTION_RAISE = 4;

    static constexpr int MAX_CHIP_PILES = 50;
    static constexpr i32 STARTING_CHIPS = 5000;

    explicit PokerGame(PokerHost& host);
    ~PokerGame() override;
    PokerGame(const PokerGame&) = delete;
    PokerGame& operator=(const PokerGame&) = delete;

    // ---- Seats and players ----
    void CreatePlayers();
    void SetNumberOfPlayers(i16 n);
    void ResetChips();
    void ShowPlayers();
    void ShowSeat(int seat);
    PokerPlayer* GetPlayer(int seat) const override;
    PokerPlayer* GetWidow() const { return theWidow.get(); }
    PokerPlayer* GetHumanPlayer() const;
    bool IsHumanPlayer(const PokerPlayer* p) const;
    int FindSeatByPotIndex(int potIndex) const;
    bool IsWellAhead(const PokerPlayer* p) const;
    bool IsWellBehind(const PokerPlayer* p) const;
    bool IsOccupied(int seat) const;

    // ---- Seats, dealer and player to act ----
    static int NextSeat(int seat) { return seat >= 7 ? 0 : seat + 1; }
    static int PrevSeat(int seat) { return seat <= 0 ? 7 : seat - 1; }
    int NextActiveSeat(int seat) const;
    void SetCurrentPlayer(int seat) { nCurrentPlayer = seat; }
    int GetCurrentPlayer() const override { return nCurrentPlayer; }
    int AdvanceCurrentPlayer() { return nCurrentPlayer = NextSeat(nCurrentPlayer); }
    void SetDealer(int seat);
    int GetDealer() const { return nDealer; }
    void AdvanceDealer();
    void ShowDealerMarker();
    void HideDealerMarker();
    i32 GetDealOriginX() const { return nDealOriginX; }
    i32 GetDealOriginY() const { return nDealOriginY; }
    int GetFirstButton() const { return nFirstButton; }
    int GetLimitButton() const { return nLimitButton; }
    int GetNoLimitButton() const { return nNoLimitButton; }

    // ---- Variant ----
    void SetGameChoice(int choice);
    int GetGameChoice() const { return nGameChoice; }
    void SetGame(int variant);
    int GetGame() const { return nVariant; }
    void SetGameNumber(int n) { nGameNumber = n; }
    int GetGameNumber() const override { return nGameNumber; }
    void SetGameType(int n) { nGameType = n; }
    int GetGameType() const override { return nGameType; }
    void SetHighlowType(int n) { nHighLowType = n; }
    int GetHighlowType() const { return nHighLowType; }
    void SetHighLowQualifier(int n) { nHighLowQualifier = n; }
    int GetHighLowQualifier() const { return nHighLowQualifier; }
    void SetLimitType(int n) { nLimitType = n; }
    int GetLimitType() const override { return nLimitType; }
    void SetWildCardType(int n) { nWildCardType = n; }
    i16 GetWildCardType() const override { return static_cast<i16>(nWildCardType); }
    void SetJacksToOpen(int n) { nJacksToOpen = n; }
    int GetJacksToOpen() const { return nJacksToOpen; }

    // ---- Stakes ----
    void SetMultiplier(int nMultiplierIn);
    i32 GetMultiplier() const override { return nMultiplier; }
    void SetStakes(int stakes);
    int GetStakes() const { return nStakes; }
    void SetChipValue(int nAmount);
    i32 GetChipValue() const override { return nChipValue; }
    i32 GetAnte() const { return nAnte; }
    i32 GetSmallBlind() const { return nSmallBlind; }
    i32 GetBetBeforeDraw() const override { return nBetBeforeDraw; }
    i32 GetBetAfterDraw() const override { return nBetAfterDraw; }
    i32 GetLimitMinimumBet() const { return nLimitMinimumBet; }
    i32 GetLimitMaximumBeforeDraw() const { return nLimitMaximumBeforeDraw; }
    i32 GetLimitMaximumAfterDraw() const { return nLimitMaximumAfterDraw; }
    void AdjustStakes();

    // ---- Table setup and game flow ----
    void SetupTable();
    void StartGame();
    void NewGame();
    bool CanStartHand() const { return true; }
    void StartHand();
    void ClearTable(bool clearPot);
    void ShowHandsText();
    // "No hand limit", or the hand under way of the limit.
    std::string HandsLineText() const;
    void HideHandsText();
    bool IsGameOver(std::string* message, bool* humanWon) const;
    bool CheckGameOver();
    void RecordGameStatistics(bool humanWon);
    void TalkAtGameEnd();
    // The chosen player count, kept within 2..8.
    int GetPokerPlayerCount() const;
    int GetHandsPlayed() const { return nHandsPlayed; }
    void SetHandsPlayed(int n) { nHandsPlayed = n; }
    // The game-length choice of the logged-in player's block and its hand limit.
    int GetGameLength() const;
    int GetHandLimit() const { return GetGameLength() == 1 ? 25 : 50; }

    // ---- Cards and discards ----
    short DealCards(PokerPlayer* player, int numCards, bool faceUp, bool faceDownFlag, int spare, bool toUpperRow);
    void ArrangeHands(i16 seat, bool sort);
    void ShuffleForDeal(bool bShuffle);
    void ReshuffleDiscards();
    void ResetDeckPosition() { nDeckPosition = 0; }
    void ClearDiscardPile();
    // A thrown card goes to the end of the pile; a fold throws positions 4 down to 0.
    void DiscardCard(PokerCard* card) { discardPile.push_back(card); }
    void DiscardFolded(const PokerPlayer& player);
    int GetReshuffleCount() const { return nReshuffles; }
    PokerDeck* GetDeck() const { return deck.get(); }
    int GetDeckPosition() const { return nDeckPosition; }
    const std::vector<PokerCard*>& GetDiscardPile() const { return discardPile; }
    int GetDiscardPileCounter() const { return nDiscardPileCounter; }
    int GetDiscardPileDealtSize() const { return nDiscardPileDealtSize; }

    // ---- Moves ----
    void SendAction(i8 kind, i32 amount, i8 action);
    void SendMove(i8 kind, const i8 data[5]);
    void SendMoveByte(i8 kind, i8 value);
    void HandleMove(const PokerMove& move);
    static std::string FormatMove(const PokerMove& move);

    // ---- Pot display and hints ----
    void ShowPotTotal();
    void HidePotTotal();
    void AddToPot(int dollars);
    void ClearPotDisplay();
    void RemoveChipPiles();
    void PlayChipSound();
    void SetNormalChipLayout() { ucChipLayoutMode = 0; }
    void SetSpreadChipLayout() { ucChipLayoutMode = 1; }
    void ShowHints();
    void HideHints();
    const std::string& GetPotText() const { return potText; }
    bool IsPotTextShown() const { return bPotTextShown; }
    bool IsPotPanelShown() const { return bPotPanelShown; }
    const std::string& GetHandsText() const { return handsText; }
    bool IsHandsTextShown() const { return bHandsTextShown; }
    bool AreHintsShown() const { return bHintsShown; }
    const std::string& GetHintText() const { return hintText; }
    int GetChipPileCount() const { return shChipViewCount; }
    const std::vector<PokerChipPile>& GetChipPiles() const { return chipPiles; }
    static i32 ChipPileView(int dollars);

    // ---- Deck preset and log ----
    void ApplyDeckSettingsAndLog();
    void ApplyPresetDeck(const char* key);
    // The deck's order as the "PokerDeck" key reads it: 52 card words, each followed by a blank.
    std::string DeckOrderText() const;
    static int GetCardRankNumber(const PokerCard& card) { return card.GetRank().ucRank + 2; }
    static int GetCardSuitNumber(const PokerCard& card);
    static int RankFromCardCode(int n) { return n - 2; }
    static u8 SuitFromCardCode(int n);

    // ---- Widow cards ----
    void DealToWidow(PokerPlayer* dealToPlayer);
    void SetWidowSplitPosition(int nCardIndex);
    int GetWidowSplitPosition() const { return suitSplitPosition; }
    bool GetWidowSplitSuit(PokerCardSuit* suit) const;
    bool IsWidowSplitEightOrHigher() const;
    void HideWidowMarker();
    bool IsWidowMarkerShown() const { return bWidowMarkerShown; }
    i32 GetWidowMarkerX() const { return nWidowMarkerX; }
    i32 GetWidowMarkerY() const { return nWidowMarkerY; }

    // Dollars as the table writes them.
    static std::string FormatDollars(int amount);

    // ---- Casino tournament ----
    void StartCasinoTournament(int nRounds, int nPrizeDollars, int nEmptySeats);
    // Every computer leaves; the empty seats are filled from seat 7 down, the highest
    // nEmptySeats of them staying empty.
    void FillTable(int nEmptySeats);
    // The table cleared and the seat hidden; its player and every other seat's forget what
    // they learned of each other.
    void ForgetSeat(int seat);
    bool IsCasinoTournamentInProgress() const override { return bCasinoTournamentInProgress; }
    void CountTournamentRound();
    i32 GetTournamentRound() const override;
    i32 GetTournamentRounds() const override;
    int GetTournamentPrize() const { return nTournamentPrize; }
    int GetTournamentWinner() const { return nTournamentWinnerIndex; }
    void GetTournamentPosition(i16 shSeat, i16* shPosition, i32* behind) const override;
    // -1 while it goes on, else the winner's seat or -2 for a shared lead; place and chips
    // are the winner's high-score place (0 none) and stack.
    int CheckTournamentEnd(i16* place, i32* chips);
    i16 GetHighScorePlace(i16 seat) const;
    void EndCasinoTournament();
    void AwardTournamentPrize();
    void UpdateTournamentDisplay() {}
    void EndTournamentDisplay() {}
    // 1..6 for a prize with a high-score table, else 0.
    static int HighScorePrizeTier(int nPrizeDollars);
    // 1..10 for a game choice with a high-score table, else 0.
    static int HighScoreGameIndex(int choice);
    void LoadHighScoreTable(i16 shGame, i16 shPrize);
    void ShowHighScoreTable();
    void ClearHighScoreTable();
    const std::string& GetHighScoreTitle() const { return highScoreTitle; }
    const std::string& GetHighScoreGameName() const { return highScoreGameName; }
    const std::string& GetHighScoreText(int place) const { return highScoreTexts[place]; }
    const std::string& GetHighScoreName(int place) const { return highScoreNames[place]; }
    // Told of each statistics reset ForgetSeat makes: the variant block (0 hold'em .. 10 high
    // Chicago in the order they run), the player who forgets and the seat forgotten.
    std::function<void(int block, int player, int about)> onSeatReset;

    PokerHost& GetHost() const { return host; }
    // The seats in the order of their chips, most first (equal chips in seat order), then -1
    // for each empty seat.
    void GetStandingsOrder(short out[PokerPlayer::MAX_POKER_PLAYERS]) const;

    PokerPot thePot;
    const PokerPot& GetPot() const override { return thePot; }
    // Read by the hand-flow script only; nothing sets it.
    bool bHandFlowSwitch = false;
    // The shell's switch that lays the computers' cards face up, taken when the game is made.
    bool bShowAllHands = false;

private:
    // The next card of the supply (deck, then the reshuffled discards), null when none is left.
    PokerCard* TakeNextCard(bool* fromDeck);
    void AfterCardSent(bool fromDeck);
    void UpdateDealOrigin();
    void AddChipPile(int dollars);
    bool ParsePresetDealer(int* dealer);
    PokerSettings ReadSettings() const;

    PokerHost& host;
    std::unique_ptr<PokerPlayer> players[PokerPlayer::MAX_POKER_PLAYERS];
    std::unique_ptr<PokerPlayer> theWidow;
    std::unique_ptr<PokerDeck> deck;
    std::vector<PokerCard*> discardPile;

    int nVariant = 0;
    int nLimitButton = -1;
    int nNoLimitButton = -1;
    int nFirstButton = 0;
    int nHandsPlayed = 0;
    int nDeckPosition = 0;
    int nStakes = 1;
    int nMultiplier = 1;
    int nCurrentPlayer = 0;
    int nChipValue = 1;
    int nAnte = 0;
    int nSmallBlind = 0;
    int nBetBeforeDraw = 0;
    int nBetAfterDraw = 500;
    int nLimitMinimumBet = 0;
    int nLimitMaximumBeforeDraw = 0;
    int nLimitMaximumAfterDraw = 0;
    int nGameChoice = 0;
    int nGameNumber = 0;
    int nGameType = 0;
    int nHighLowType = 0;
    int nHighLowQualifier = 0;
    int nLimitType = 0;
    int nWildCardType = 0;
    int nJacksToOpen = 0;
    int suitSplitPosition = 0;
    int nDealer = 0;
    i32 nDealOriginX = 60;
    i32 nDealOriginY = -40;
    int nDiscardPileCounter = 0;
    int nDiscardPileDealtSize = 0;
    int nReshuffles = 0;

    bool bCasinoTournamentInProgress = false;
    int nTournamentRound = 0;
    int nTournamentRounds = 0;
    int nTournamentPrize = 0;
    int nTournamentWinnerIndex = -1;
    int nSavedStakes = 1;
    int nSavedMultiplier = 1;
    i16 shCurrentHighScoreGame = 0;
    i16 shCurrentHighScorePrize = 0;
    std::string highScoreTitle;
    std::string highScoreGameName;
    std::string highScoreTexts[5];
    std::string highScoreNames[5];

    std::string potText = "$0";
    bool bPotTextShown = false;
    bool bPotPanelShown = false;
    std::string handsText;
    bool bHandsTextShown = false;
    std::string hintText;
    bool bHintsShown = false;
    bool bWidowMarkerShown = false;
    i32 nWidowMarkerX = 0;
    i32 nWidowMarkerY = 0;
    std::vector<PokerChipPile> chipPiles;
    i16 shChipViewCount = 0;
    u8 ucChipLayoutMode = 0;
};
