#pragma once
// The Gin game without its screen: the deck, the stock, the discard pile and the two players,
// the phase of the turn, every move, the knock check, the scoring and the saved state.
#include "games/gin/GinDeck.h"
#include "games/gin/GinPlayer.h"
#include "games/gin/GinSettings.h"

#include <array>

constexpr i32 GIN_SAVE_SIZE = 248;
constexpr i32 GIN_MOVE_SIZE = 57;
constexpr i32 GIN_GIN_BONUS = 25;
constexpr i32 GIN_UNDERCUT_BONUS = 25;
constexpr i32 GIN_BOX_VALUE = 25;
constexpr i32 GIN_GAME_BONUS = 100;
constexpr i32 GIN_GAME_POINTS = 100;

enum GinPhase : i32 { GIN_PHASE_DEAL = 0, GIN_PHASE_FIRST_MOVE, GIN_PHASE_FIRST_DISCARD, GIN_PHASE_DRAW, GIN_PHASE_DISCARD };
enum GinMoveKind : u8 { GIN_MOVE_NEW_GAME = 1, GIN_MOVE_DEAL, GIN_MOVE_PASS, GIN_MOVE_DRAW, GIN_MOVE_DISCARD };

struct GinMove {
    u8 kind = 0;
    u8 deal[52] = {};
    u8 variant = 0;
    u8 drawSource = 0;  // 0 the discard pile, 1 the stock
    u8 discard = 0;     // packed value
    u8 knock = 0;       // the knock discard, face down
};
static_assert(sizeof(GinMove) == GIN_MOVE_SIZE);

// The computer character's remark on a scored hand.
struct GinRemark {
    i32 situation = -1;
    i32 alternative = -1;
    double alternativeProbability = 0.0;
    double importance = 0.5;
};

class GinTable {
public:
    GinTable();

    GinGameSettings Settings() const;
    void StoreSettings(const GinGameSettings& settings);

    // Match and hand set-up: a random first dealer; a shuffled deal from the non-dealer.
    void NewMatch();
    void ResetGameScores();
    void NewHand();
    // Deals the deck as it lies (after a shuffle or a deal message) and turns the up card.
    void Deal();

    void ProcessMove(const GinMove& move);
    // The moves of either seat, applied as the messages apply them.
    void Pass();
    void Draw(i32 source);
    void Discard(GinCard* card, bool faceUp);
    void Knock();
    bool CheckKnock();
    void PrepareScoring();
    GinRemark ScoreHand();
    void RecordStatistics(bool matchOver);

    bool IsGin() const { return m_knockerHand->GetDeadwood() == 0; }
    bool IsUndercut() const { return m_otherHand->GetDeadwood() <= m_knockerHand->GetDeadwood(); }
    bool IsGameOver() const;
    bool IsMatchOver() const;
    // The seat the score sheet names as the match's winner: in a games match the larger total
    // (-1 on a tie), in a points match the one who reached the target.
    i32 MatchWinner() const;
    GinPlayer* GetKnockerPlayer();
    GinPlayer* GetNonKnockerPlayer();

    GinPlayer& NextPlayer();
    GinPlayer& CurrentPlayer() { return m_players[m_currentSeat]; }
    GinPlayer& OtherPlayer() { return m_players[1 - m_currentSeat]; }
    GinPlayer& Player(i32 seat) { return m_players[seat]; }
    const GinPlayer& Player(i32 seat) const { return m_players[seat]; }
    void SetCurrentSeat(i32 seat);
    i32 CurrentSeat() const { return m_currentSeat; }
    i32 Dealer() const { return m_dealer; }
    void SetDealer(i32 seat) { m_dealer = seat; }
    i32 Phase() const { return m_phase; }
    void SetPhase(i32 phase) { m_phase = phase; }
    i32 StockCount() const { return m_stockCount; }
    GinDeck& Deck() { return m_deck; }
    const GinCardList& DiscardPile() const { return m_discard; }
    GinCard* UpCard() const { return m_upCard; }
    i32 KnockLimit() const { return m_knockLimit; }
    i32 UpCardRank() const { return m_upCardRank; }
    i32 UpCardSuit() const { return m_upCardSuit; }
    bool IsKnocked() const { return m_knocked; }
    const GinHand* KnockerHand() const { return m_knockerHand; }
    GinCardList& KnownCards() { return m_knownCards; }
    i32 CycleCount() const { return m_cycleCount; }
    i32 SkillLevel() const { return m_skillLevel; }
    void SetSkillLevel(i32 skill) { m_skillLevel = skill; }
    i32 GameWinner() const { return m_gameWinner; }
    i32 LastDrawFromStock() const { return m_lastDrawFromStock; }

    // The 248-byte saved state. A damaged block is refused and nothing changes.
    void SaveGame(u8* block) const;
    bool RestoreGame(const u8* block);
    // Whether a block would be restored.
    static bool IsSavedGameSound(const u8* block);

    bool humanToMove = false;
    bool computerKnocked = false;

private:
    void InitGame();
    void TakeCard(GinCard* card);
    void SetKnockLimitFromUpCard(i32 variant);

    GinDeck m_deck;
    std::array<GinPlayer, 2> m_players{GinPlayer(0), GinPlayer(1)};
    GinCardList m_discard;  // the top card first
    GinCardList m_knownCards;
    GinCard* m_upCard = nullptr;
    GinHand* m_knockerHand = nullptr;
    GinHand* m_otherHand = nullptr;
    i32 m_stockCount = 0;
    i32 m_currentSeat = 0;
    i32 m_dealer = 0;
    i32 m_phase = GIN_PHASE_DEAL;
    i32 m_upCardRank = 10;
    i32 m_upCardSuit = 0;
    i32 m_knockLimit = 10;
    i32 m_lastDrawFromStock = -1;
    i32 m_cycleCount = 0;
    bool m_cycleToggle = true;
    bool m_knocked = false;
    u8 m_superGin = 0;
    i32 m_skillLevel = GIN_DEFAULT_SKILL;
    i32 m_gameWinner = -1;
};

// The room makes it and keeps it here while it lives.
extern GinTable* ginTable;
