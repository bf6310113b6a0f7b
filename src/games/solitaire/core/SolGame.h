#pragma once
// The base of the fifty solitaire rule sets: the deck, the stock, the table of piles, the flags
// of a game in progress, the score and play time, and the operations each rule set answers for
// its own layout and rules. While the solitaire room lives the current game is `solGame`.
#include "base/Types.h"
#include "veklib/vekObject.h"
#include "games/solitaire/solver/SolSearchState.h"

class SolCard;
class SolHand;
class Solitaire_Deck;
class Stock;
class vekProp;
class vekRect;
class vekText;
class SolNewGameDialog;
class SolArcadeStandingsDialog;
class SolScoreDisplay;
class vekButton;
class vekScript;
class vekView;

constexpr i32 SOL_MAX_HANDS = 100;
constexpr i32 SOL_MAX_CARDS = 104;

class Solitaire_Game : public vekObject, public SolSearchRules {
public:
    Solitaire_Game();
    ~Solitaire_Game() override;
    Solitaire_Game(const Solitaire_Game&) = delete;
    Solitaire_Game& operator=(const Solitaire_Game&) = delete;

    // The rule set's own answers; the base's are those of a game with no rule of its own.
    virtual void InitGame() {}
    virtual void CreateHands() {}
    virtual bool GetRuleOption(i32 n)
    {
        (void)n;
        return true;
    }
    virtual SolHand* GetStockTarget() { return nullptr; }
    // The order of the opening deal over the piles.
    virtual i32 GetFirstDealHand() { return 0; }
    virtual i32 GetNextDealHand(i32 i) { return i + 1; }
    virtual i32 GetScore() { return score; }
    virtual SolHand* GetHand(i32 i)
    {
        (void)i;
        return nullptr;
    }
    virtual void CreateExtraViews() {}
    virtual void PrepareDeal() {}
    // A pile still owed face-down cards takes this one face down (and counts it).
    virtual bool IsDealtFaceUp(SolHand* hand, SolCard* card);
    virtual bool IsDealFinished(SolHand* hand)
    {
        (void)hand;
        return true;
    }
    virtual void OnDealDone() {}
    // The first foundation (or tableau pile), in pile order, that takes the card; -1 none.
    virtual i32 FindFoundationFor(SolCard* card);
    virtual i32 FindTableauFor(SolCard* card);
    virtual i32 GetSaveGameSize() { return 0; }
    virtual void SaveGame(void* block) { (void)block; }
    // The table made anew for a saved game; the rule set then reads its block into it.
    virtual void RestoreGame(const void* block);
    // True at the end of a game; else false once any card carries a move.
    virtual bool NoMovesMade();
    virtual bool MovesLeft() { return true; }
    virtual bool IsWon() { return false; }
    virtual bool CanAutoFinish() { return false; }
    virtual void ReDeal() {}
    virtual bool IsReDealAvailable() { return false; }
    virtual void ShowScoreDetails() {}
    virtual void Doit() {}
    virtual void ReadPlayers() {}
    virtual i32 GetFinalScore() { return 0; }
    virtual void EndRound(bool quit) { (void)quit; }
    virtual i32 GetRoundScore() { return 0; }
    virtual i32 GetStandingsValue() { return 0; }
    virtual void ResetStockHands() {}
    virtual void ClearSelection() {}
    virtual void SetShowScores(bool show) { (void)show; }
    // After the options changed: every pile laid out again, and a game not yet touched set up
    // again so that new rules take effect.
    virtual void RefreshHands();
    virtual bool IsWinnableDealsOn() { return false; }
    // The search of the games that can promise a winnable deal: its state (the caller owns it;
    // null for a game without one), and the deal it found laid into the deck.
    virtual SolitaireSearchState* CreateSearchState();
    // The game's copy of rule option n, as its search state reads it.
    bool GetSearchFlag(i32 n) override { return GetOption(n); }
    virtual void ApplyFoundDeal(SolitaireSearchState* state);
    virtual i32 GetSearchVariant() { return 4; }
    virtual void AfterMove();
    virtual void UpdateHighlights();
    virtual void OnStockEmpty() {}
    virtual void OnStockReset() {}
    virtual void OnUndoToStock() {}
    virtual void OnUndoCard(SolCard* card) { (void)card; }
    // The arcade round's clock starts at the first move.
    virtual void StartArcadeClock();
    // The player's moves on a card: a left press on a face-up card, a right press on one, the
    // release of a dragged card, and undo.
    virtual void StartDrag(SolCard* card, i32 x, i32 y);
    virtual void CardClicked(SolCard* card, i32 x, i32 y);
    virtual void DropDragged(SolCard* card);
    virtual void Undo();
    // Ctrl+Z and the room's undo command: undo, and a table it changed takes input again (even
    // after the game was found over).
    void UndoCommand();
    // The room's Undo command and the Undo button together: lit when open, grey otherwise.
    void ShowUndo(bool open);
    // The part of a saved block every game shares.
    void SaveCommon(void* common);
    void RestoreCommon(const void* common);
    // The end of a click move's flight: the card joins its target.
    virtual void CompleteAutoMove();
    // The pile the dropped card overlaps most takes it, if its rules allow.
    virtual bool DropOnBestHand(SolCard* card);
    // Whether a card has somewhere to go now.
    virtual bool IsPlayable(SolCard* card);
    virtual bool CanMoveAnywhere(SolCard* card);
    // Whether a turn of the stock would show a card that can be played.
    virtual bool StockHasPlayableCard();
    virtual bool StockMayHelp();
    virtual void ShowDropTargets(SolCard* card);
    virtual void ShowPassCount();
    // Looks for a deal that can be won, where the game offers it and its option is on: deals
    // played out one after another under a dialog that counts them and can cancel.
    virtual void FindWinnableDeal();
    // The solver's viewer in place of the search when the debug switch names this game; false
    // when it does not (or the viewer cannot be made) and the search runs.
    bool ShowSolverViewer();

    // The set-up of a new deal; the deal script then deals it card by card.
    void NewGame(bool skipSearch);
    void ShuffleDeck(bool skipSearch);
    void CreateStock();
    void CreateButtons();
    // Deals the deck's next card to the pile; the script is cued when it has landed.
    void DealOneCard(SolHand* hand, vekScript* script);
    // A card just added to the pile flown there from the deal's corner (at once at play delay 0)
    // and turned as the deal wants it; the deal ends once the pile is full.
    void FlyDealtCard(SolHand* hand, SolCard* card, vekScript* script);
    // A card not on top of a tableau pile that moves with the cards above it.
    bool IsRunMove(SolCard* card);
    // Play time: start true marks its start, false its end.
    void MarkTime(bool start);
    i32 GetElapsedMinutes() const;
    i32 GetElapsedSeconds() const;

    // The end of a game: its result recorded once, shown, and (offerNewGame) the next one offered.
    // now: the player gives the game up.
    virtual void EndGame(bool now, bool offerNewGame);
    // One finished game of id in the player's statistics, saved at once.
    void UpdateStatistics(i32 id, bool won, i32 value);
    // The blackjack count of a pile, from its top card down.
    i16 GetBlackjackTotal(i16 handNumber);
    // Stops the deal and every flight and sends the room script to a new game.
    void BeginNewGame();
    SolScoreDisplay* GetScoreDisplay();
    void HideScoreDisplay();
    // Input reaches the cards only while the room script waits for the player.
    virtual bool IsInputBlocked();

    // The score as the statistics list writes it.
    void FormatScore(char* text, i32 size);
    // The current game's option bit (the player's record).
    bool GetOption(i32 bit);
    // The pile count of a game, -1 the current one.
    static i32 GetNumHands(i32 id = -1);
    // Whether a game deals from a stock, and where its stock stands.
    static bool SolGameHasStock(i32 id = -1);
    static void GetStockPlace(i32 id, i32* x, i32* y);
    static i32 GetNumCards(i32 id = -1);
    // The games that may look for a deal that can be won.
    static bool SearchesForDeals(i32 id);
    static i32 GameId();

    Solitaire_Deck* deck = nullptr;
    Stock* stock = nullptr;
    SolHand* hands[SOL_MAX_HANDS] = {};
    i32 numHands = 0;
    SolCard* movingCard = nullptr;
    SolHand* moveTarget = nullptr;
    vekButton* undoButton = nullptr;
    vekButton* newGameButton = nullptr;
    SolScoreDisplay* scoreDisplay = nullptr;
    SolNewGameDialog* newGameDialog = nullptr;

    bool noMovesBeforeRestore = true;
    bool moveInProgress = false;
    bool resettingStock = false;
    bool gameOver = false;
    bool undoing = false;
    bool undoAgain = false;
    bool chainedMove = false;
    bool dealing = false;
    bool stockRecycled = false;
    bool sameDeal = false;
    bool autoFinishOffered = false;
    bool searchCancelled = false;
    bool winRecorded = false;
    bool lossRecorded = false;

    i32 score = 0;
    i32 startTime = 0;
    i32 endTime = 0;
    i32 earlierTime = 0;
    vekText* passText = nullptr;
    vekView* cardFrames[SOL_MAX_CARDS] = {};
    vekRect* dropTargets[SOL_MAX_HANDS] = {};
    SolCard* selectedCard = nullptr;
    SolCard* selectedCard2 = nullptr;
    vekView* selectionFrame = nullptr;
    vekView* selectionFrame2 = nullptr;
    i16 trumpSuit = -1;
    bool playerLeads = false;
    i32 cardsPerDeal = 0;
    i32 stockSize = 0;
    bool clockStarted = false;
    i32 round = 0;
    i32 totalScore = 0;
    i32 bustCount = 0;
    // Kept by arcade rule sets: Tritowers' run in progress, and the stock deals of Tritowers and
    // Eleven Up (the stock raises it on a click).
    i32 arcadeRunValue = 0;
    i32 arcadeStockDeals = 0;
    // The deals the winnable-deal search tried for this game's order.
    i32 searchTries = 0;
    // Passes through the stock; -1 not shown.
    i32 passes = -1;

    // The arcade displays: the score counter (six digits, ones first, and its minus sign), the
    // seconds left (tens and ones) with the running clock beside them, the round and the board.
    void CreateArcadeDisplays();
    void ShowArcadeScore(i32 value);
    // tick: a second has gone (a ten's roll as the ones wrap to nine).
    void ShowArcadeTime(bool tick);
    void ResetArcadeClock();
    // The table's round plate shows the round the game is in.
    void ShowArcadeRound();
    i32 GetTimeBonus();
    static bool IsArcadeGame();
    static i32 GetArcadeTimeLimit(i32 id = -1);
    // The end of an arcade round: the total shown and the standings opened.
    void ShowArcadeStandings();

    vekView* roundView = nullptr;
    vekProp* timeDigit1 = nullptr;
    vekProp* timeDigit2 = nullptr;
    vekProp* clockView = nullptr;
    i32 secondsLeft = 0;
    vekView* scoreBoard = nullptr;
    vekProp* scoreDigits[6] = {};
    vekView* minusSign = nullptr;
    SolArcadeStandingsDialog* standingsDialog = nullptr;
};

// The game of the solitaire room, while it lives.
extern Solitaire_Game* solGame;
