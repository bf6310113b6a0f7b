#pragma once
// The flow of a game of Cribbage between player 0 (the bottom seat) and player 1 (the top seat):
// one numbered step of the room's state machine at a time (deal, crib, cut, pegging, show, end),
// each naming the next and asking the host for a pause, a script or a human's move. A peg move
// runs as steps of its own between two room steps. Every move of a human or a computer passes
// through ApplyMove.
#include "games/cribbage/CribDeck.h"
#include "games/cribbage/CribHost.h"
#include "games/cribbage/CribPlayer.h"
#include "games/cribbage/CribSaveBlock.h"
#include "games/cribbage/CribTrick.h"
#include "veklib/vekObject.h"

#include <array>
#include <vector>

// What a game reports as it goes, for the simulator's transcript and checks.
class CribGameLog {
public:
    virtual ~CribGameLog() = default;
    virtual void OnDeal(i32 deal, i32 dealer, const CribDeck& deck) { (void)deal, (void)dealer, (void)deck; }
    virtual void OnCribCards(i32 player, const CribCard& first, const CribCard& second) { (void)player, (void)first, (void)second; }
    virtual void OnStarter(const CribCard& starter) { (void)starter; }
    virtual void OnPlay(i32 player, const CribCard& card, i32 count, i32 points, const CribPegBreakdown& parts)
    {
        (void)player, (void)card, (void)count, (void)points, (void)parts;
    }
    virtual void OnGo(i32 player) { (void)player; }
    virtual void OnGoPoint(i32 player) { (void)player; }
    virtual void OnNewCount() {}
    virtual void OnShow(i32 player, bool isCrib, const CribHand& hand, i32 points, const CribShowBreakdown& parts)
    {
        (void)player, (void)isCrib, (void)hand, (void)points, (void)parts;
    }
    virtual void OnDealEnd() {}
    virtual void OnGameOver(i32 winner, i32 skunk) { (void)winner, (void)skunk; }
    virtual void OnPoints(i32 player, i32 points) { (void)player, (void)points; }
    // A peg sets off on the board with these points.
    virtual void OnPegMove(i32 player, i32 points) { (void)player, (void)points; }
};

// The states of the room's machine.
enum CribState : i32 {
    kCribStartDeal, kCribRecordDeal, kCribDeal, kCribHub, kCribComputerToCrib, kCribHumanToCrib, kCribCut,
    kCribPegTurn, kCribGo, kCribScorePlay, kCribNextPegTurn, kCribPeggingDone, kCribQuickHand, kCribQuickCrib,
    kCribQuickShow, kCribQuickEnd, kCribShowHand, kCribShowCrib, kCribDealEnd, kCribDealPause, kCribEndGame,
    kCribNewGamePause, kCribWinAnimation, kCribStates
};

// The score events of the pegging and the remarks.
enum CribEvent : i32 {
    kCribEventNone = -1, kCribEventStart, kCribEventHeels, kCribEventFifteen, kCribEventPair, kCribEventTriple,
    kCribEventFour, kCribEventRun3, kCribEventRun7 = kCribEventRun3 + 4, kCribEventThirtyOne, kCribEventGo,
    kCribEventLastCard, kCribEventSkunk, kCribEventDoubleSkunk, kCribEventMuggins, kCribEventCloseGame,
    kCribEventPositive, kCribEventNegative, kCribEventGameWon, kCribEventAhead, kCribEventBehind
};

// The move records: DEAL (52 packed cards), PLAY (kind 0 to the crib, 1 to the count, 2 go).
enum CribMoveType : u8 { kCribMoveNone, kCribMoveSeed, kCribMoveDeal, kCribMovePlay };
enum CribPlayKind : u8 { kCribToCrib, kCribToCount, kCribSayGo };
struct CribMoveRecord {
    u8 type = kCribMoveNone;
    std::array<u8, CribDeck::kSize> data{};
};

struct CribRect {
    i32 left, top, right, bottom;
    bool Contains(i32 x, i32 y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};
// Where a dragged card is let go: the crib tray, and each player's play area.
constexpr CribRect CRIB_TRAY_RECT{227, 162, 376, 317};
constexpr CribRect CRIB_PLAY_RECTS[2] = {{220, 252, 360, 332}, {220, 120, 360, 200}};

// What the pegging bubble shows.
struct CribBubble {
    bool shown = false;
    i32 top = 0;             // 165 or 265
    std::vector<i32> texts;  // message numbers, one a line
    std::vector<i32> values; // each line's number
};

class CribGame : public vekObject, public TableFlow {
public:
    explicit CribGame(CribHost& host) : m_host(host) {}
    ~CribGame() override = default;

    void NextAction() override;
    void SetLog(CribGameLog* log) { m_log = log; }

    // The room's state machine.
    i32 GetState() const { return m_state; }
    // The step that ran last, which a human's move answers.
    i32 GetRunningState() const { return m_running; }
    void SetState(i32 state) { m_state = state; }

    // The deal script: the player the next card goes to, and that card dealt to it; true when
    // the last card is out. FinishDeal ends the script.
    i32 FirstDealPlayer() const;
    bool DealOneCard(i32 player);
    void FinishDeal();
    // The debug keys of the settings file: the named cards swapped into the hands and onto the
    // top of the pack, the dealer changed; a bad word, a repeated card or a dealer other than 0
    // or 1 leaves that key out. The summary goes to the debug log.
    void ApplyPresetDeal();
    // The headless deal: every card at once.
    void DealAll();

    // A human's moves.
    bool IsCardClickable(const CribCard& card) const;
    // A right press: choosing the crib it moves the card between the hand and the tray; in the
    // pegging it plays the card when it fits the count.
    void OnCardClicked(CribCard& card);
    // A dragged card let go with its rectangle there and the pointer at (x, y): it goes into the
    // tray or is played onto the current player's play area; false when it goes back.
    bool OnCardReleased(CribCard& card, const CribRect& cardRect, i32 x, i32 y);
    // State 5: a card goes to the tray or comes back from it.
    void ToggleTray(CribCard& card);
    // A card the human may not move there: a box says why (the text takes the count).
    void RefuseCard(i32 text);
    void AddToTray(CribCard& card);
    void RemoveFromTray(CribCard& card);
    i32 GetTrayCount() const { return m_trayCount; }
    // The tray's OK: with two cards in the tray they go to the crib.
    void ConfirmCrib();
    // State 7: a fitting card is pegged.
    bool SubmitPlay(CribCard& card);
    // State 7 with no card that fits.
    void SubmitGo();
    void AcknowledgeHandScore();
    // Muggins: the human's claim for the count in hand. Too few scores the claim, too many the
    // true count; the opponent pegs the difference first.
    void SettleClaim(i32 claim);
    // The quick count's own claim, settled on the scores the summary shows.
    void SubmitQuickGuess(i32 claim);
    bool IsQuickCount() const { return m_quickCount; }
    // The counts the quick summary lists: player and points, in the order counted.
    struct QuickRow {
        i32 player;
        i32 points;
        bool isCrib;
    };
    const std::vector<QuickRow>& GetQuickRows() const { return m_quick.rows; }
    // The quick count's summary closed: the counts peg one after the other.
    void CloseQuickCounts() { Wait(0); }
    // The standings' OK.
    void CloseStandings();
    // The options page applied: at the start of a game the pegs stand on the chosen tracks.
    void RefreshAfterSettings();
    // A new game asked for; with force no question.
    void EndGame(bool force);

    void SubmitMove(const CribMoveRecord& move);

    // The saved game: the table as it stands, and the table rebuilt from a checked record (the
    // pegging replayed), the flow going on in state 3 or, during the pegging, 7.
    void FillSaveRecord(CribSaveRecord* record) const;
    void RestoreFromSaveRecord(const CribSaveRecord& record);
    // Speaks the event (-1 the next queued one) by the computer at the table; with wake the flow
    // goes on after it.
    void AnnounceEvent(i32 event, bool wake);
    void SetTurnIndex(i32 turn) { SetTurn(turn); }

    // The table as the display and the save see it.
    CribPlayer& Player(i32 index) { return m_players[static_cast<size_t>(index)]; }
    const CribPlayer& Player(i32 index) const { return m_players[static_cast<size_t>(index)]; }
    CribPlayer& Current() { return Player(m_turn); }
    CribPlayer& Other() { return Player(1 - m_turn); }
    i32 GetTurnIndex() const { return m_turn; }
    i32 GetDealerIndex() const;
    CribDeck& Deck() { return m_deck; }
    CribHand& Crib() { return m_crib; }
    CribTrick& Trick() { return m_trick; }
    const std::vector<CribCard*>& Pegged() const { return m_pegged; }
    // Whether the pegged card at that place of the hand's order opened a count.
    bool OpensCount(i32 index) const { return index >= 0 && index < 8 && (m_countStarts >> index & 1) != 0; }
    const CribCard* GetStarter() const { return m_starter; }
    const CribBubble& GetBubble() const { return m_bubble; }
    const CribShowBreakdown& GetShowBreakdown() const { return m_show; }
    bool IsGoEnabled() const { return m_goEnabled; }
    bool IsGoShown() const { return m_goShown; }
    bool IsCountShown() const { return m_countShown; }
    bool IsTrayShown() const { return m_trayShown; }
    bool IsInputOpen() const { return m_inputOpen; }
    bool IsSaveEnabled() const { return m_saveEnabled; }
    bool IsAtStartOfGame() const { return m_atStartOfGame; }
    bool IsDealFinished() const { return m_dealFinished; }
    bool HasWonGame() const { return m_wonGame; }
    bool IsPegMoving() const { return m_pegMove.active; }
    i32 GetGameNumber() const { return m_gameNumber; }
    i32 GetDealNumber() const { return m_dealNumber; }
    bool AreBothHuman() const;
    bool IsHuman(i32 player) const;
    i32 GetSkunkLevel() const;
    // Lines of the last show's breakdown, and the hand-score dialog's size for them.
    i32 CountScoreLines() const;
    i32 GetHandScoreDialogSize() const;

    // The options of the logged-in player's block.
    i32 GetSkill() const;
    i32 GetHandOrder() const;
    bool IsMatchOn() const;
    i32 GetTrackSide() const;
    // The bottom seat's peg colour, 0 red or 1 blue; the top seat has the other.
    i32 GetPegColour() const;
    bool IsMugginsOn() const;

private:
    // The room's steps.
    void StartDeal();
    void SetupDeal();
    void RecordDeal();
    void AdvanceHand();
    void ComputerToCrib();
    void HumanToCrib();
    void CutStarter();
    void StartPegTurn();
    void ScorePeggingPlay();
    void NextPegTurn();
    void ShowHand();
    void ShowCrib();
    // The count of the current player's hand or the crib, the starter appended once.
    i32 CountShow(bool isCrib);
    void QuickStart();
    void QuickHandPoints();
    void QuickCribPoints();
    void QuickEnd();
    // A claim settled for its claimant: too few scores the claim, too many the true count.
    i32 Settle(i32 truth, i32 claim);
    // The hand-score dialog, or in the quick count its OK at once.
    void OpenScoreDialog(bool isCrib);
    void RunState();

    void ApplyMove(const CribMoveRecord& move);
    void ApplyPlay(i32 handIndex);
    void ApplyGo();
    void SubmitCribDiscard();
    void StartCribMove();
    void NextCribCard();

    void SwitchTurn();
    void SetTurn(i32 turn);
    void SetDealer(i32 choice);
    void NewCount();
    void ShowBothBacks();
    void FaceCurrentHand();
    void ShowCribFaces();
    void Wait(i32 ticks) { m_host.Resume(ticks); }
    void WaitForMove();
    i32 MoveDelay() const;
    void ScorePoints(CribPlayer& player, i32 points, bool switchTurn, bool afterMuggins);
    void AfterShow(i32 points, bool isCrib);
    // A human's claim that differs from the count: a box says what the opponent pegs.
    void TellMuggins(i32 truth, i32 claim, bool isCrib);
    // Muggins on and the current player human: the show's points wait for the claim.
    bool CountsOwnHand() const;

    // The peg move's own steps.
    void StartPegMove(CribPlayer& player, i32 points, bool switchTurn, bool afterMuggins);
    void PegStep();
    void EndPegMove();

    // Score events and remarks.
    void ClearScoreEvents();
    void AddScoreEvent(i32 event);
    void ShowPegBubble(bool heels, bool go, i32 goSide);
    void HidePegBubble() { m_bubble.shown = false; }

    u8* Settings() const;

    CribHost& m_host;
    CribGameLog* m_log = nullptr;
    CribDeck m_deck;
    std::array<CribPlayer, 2> m_players{};
    CribHand m_crib;
    CribTrick m_trick;
    CribCard* m_starter = nullptr;
    std::vector<CribCard*> m_pegged;
    CribShowBreakdown m_show;
    CribPegBreakdown m_peg;
    CribBubble m_bubble;
    std::array<i32, 2> m_events{kCribEventNone, kCribEventNone};
    i32 m_eventCount = 0;
    i32 m_state = kCribStartDeal;
    i32 m_running = -1;
    i32 m_turn = 0;
    i32 m_dealNumber = 0;
    i32 m_gameNumber = 1;
    i32 m_trayCount = 0;
    i32 m_claimedPoints = 0;
    i32 m_truePoints = 0;
    u8 m_countStarts = 0;  // bit i: pegged card i opened a count
    i32 m_lastPrompted = -1;
    i32 m_cribCardNumber = 0;
    i32 m_cribMover = -1;
    bool m_playersMade = false;
    bool m_moveRunning = false;
    bool m_dealFinished = false;
    bool m_showStage = false;
    bool m_inputOpen = false;
    bool m_wonGame = false;
    bool m_matchWon = false;
    bool m_firstDealOfGame = true;
    bool m_atStartOfGame = true;
    bool m_lastCardPending = false;
    bool m_saveEnabled = false;
    bool m_goShown = false;
    bool m_goEnabled = false;
    bool m_countShown = false;
    bool m_trayShown = false;

    bool m_quickCount = false;
    struct Quick {
        std::array<i32, 2> scores{};
        bool firstCounted = false;
        std::vector<QuickRow> rows;
        std::array<i32, 2> guesses{-1, -1};
        i32 curGuess = 0;
        i32 savedTurn = 0;
        i32 truth = 0;
    } m_quick;

    struct PegMove {
        bool active = false;
        i32 step = 0;
        i32 player = 0;
        i32 points = 0;
        i32 skunk = 0;
        bool switchTurn = false;
        bool afterMuggins = false;
    } m_pegMove;
};

extern CribGame* cribGame;
