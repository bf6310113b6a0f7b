#pragma once
// The room of Poker: it owns the table's game, its computer player, the hand flow and the
// table display, runs the game through its room script (a new game, then an ante, a deal and a
// hand's flow for each hand, then the end of the game), keeps the human's answers for the flow,
// saves and restores a game between hands, and builds the Poker page of the settings dialog.
#include "card/CardRoom.h"
#include "games/poker/table/PokerRoomHost.h"
#include "games/poker/table/PokerTranscript.h"
#include "veklib/vekScript.h"

#include <memory>

class AnteDialog;
class BetDialog;
class DiscardDialog;
class MakePlayDialog;
class PokerComputerPlayer;
class PokerFlow;
struct PokerQuestion;
class PokerGame;
class PokerTableDialogs;
class PokerTableDisplay;

// The game's states: 0 the game made, 1 a hand dealt, 2 a hand over, 3 the game's end
// celebrated, 4 the game-over sheet.
class PokerRoomScript : public vekScript {
public:
    void HandleState() override;
};

// Runs the deal or the hand's flow, one state at a time, waiting on the screen's clock or for
// the flow's cue between states; ends when its part of the hand is over.
class PokerHandScript : public vekScript {
public:
    void HandleState() override;

private:
    bool m_waitingOnCue = false;
};

// The room's part of a saved game, 44 bytes.
struct PokerSavedState {
    u16 shDealer = 0;
    u16 shGameLength = 0;
    u16 shMultiplier = 1;
    u32 nHandsPlayed = 0;
    i32 lSeatChips[8] = {};
};
constexpr u32 POKER_SAVED_STATE_SIZE = 44;

void WritePokerSavedState(const PokerSavedState& state, u8* block);
// False when the block is not a state this table can resume.
bool ReadPokerSavedState(const u8* block, u32 size, PokerSavedState* state);

class PokerRoom;
// The room while it lives.
extern PokerRoom* pokerRoom;
// Set while the table waits for the human's ante.
extern bool bAntePending;

// The game-length option of the logged-in player's block.
int GetPokerGameLength();
void SetPokerGameLength(int length);

class PokerRoom : public CardRoom {
public:
    PokerRoom();
    ~PokerRoom() override;

    void Init() override;
    void Doit() override;
    void DisableCurrentGameMenuItem() override;
    void RefreshDisplay() override;
    bool CanDiscardGame() override;
    void NewGame(bool confirmed) override;
    u32 GetSaveGameSize() override { return POKER_SAVED_STATE_SIZE; }
    void SaveGame(u8* state) override;
    // A block that is not a game between hands is refused before anything changes.
    bool IsBadSavedGame(const u8* state, u32 size) override;
    void RestoreGame(const u8* state, u32 size) override;
    void BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase) override;
    void ApplySettingsPage(SettingsDialog* dialog, i32 idBase) override;
    bool SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase) override;
    void OnCardBacksChanged() override;
    bool CanChangePlayer(i32 seat, Player* player, bool fromSeatMenu) override;
    void OnPlayersChanged(bool restart) override;
    void FillGettingStarted(GettingStartedDialog* dialog) override;
    i32 GetPlaqueView(bool highlighted) override;
    i32 GetSeatX(i32 seat) override;
    i32 GetSeatY(i32 seat) override;
    bool IsAtStartOfHand() override { return false; }
    Character* GetCharacterToMove() override;

    // ---- The game's and the dialogs' requests ----
    // Kinds 1 to 4: make-play, bet, discard, ante. Each is made on first use and kept.
    void PrepareDialog(i16 kind);
    // Every question's dialog closed, nothing answered.
    void CloseDialogs();
    // The dialog of the question the hand's flow has put to the human, opened.
    void AskHuman(const PokerQuestion& question);
    void SetSeatToMove(int seat);
    void CreateGame();
    void ShowGameOver();
    // The ante dialog's two answers: ante (true) or sit the hand out; the deal starts.
    void AnswerAnte(bool bAnte);
    // Whether the ante is on the table now (it waits behind the getting-started dialog).
    bool IsAnteShown() const;
    AnteDialog* GetAnteDialog() const { return m_anteDialog; }
    MakePlayDialog* GetMakePlayDialog() const { return m_makePlayDialog; }
    BetDialog* GetBetDialog() const { return m_betDialog; }
    DiscardDialog* GetDiscardDialog() const { return m_discardDialog; }
    // The game has ended (the human won or not): its last line in the transcript.
    void OnGameOver(bool humanWon);
    // The hand script's part is over: the deal ended (the room goes to the hand) or the hand.
    void OnHandScriptEnded();

    // The hands played here written as the simulator writes them, line by line to the sink (an
    // empty one writes none). Its checks' findings are the writer's.
    void SetTranscript(PokerTranscriptWriter::Sink sink);
    PokerTranscriptWriter* GetTranscript() const { return m_transcript.get(); }

    PokerGame* GetGame() const { return m_game.get(); }
    PokerFlow* GetFlow() const { return m_flow.get(); }
    PokerComputerPlayer* GetAI() const { return m_ai.get(); }
    PokerTableDisplay* GetDisplay() const { return m_display.get(); }
    PokerTableDialogs* GetTableDialogs() const { return m_dialogs.get(); }
    PokerRoomHost& GetHost() { return m_host; }
    int GetEmptiedSeat() const { return nEmptiedSeat; }

    i16 shDialogAnswer[20] = {};
    bool bDiscardMarks[5] = {};

private:
    PokerRoomHost m_host;
    std::unique_ptr<PokerGame> m_game;
    std::unique_ptr<PokerComputerPlayer> m_ai;
    std::unique_ptr<PokerFlow> m_flow;
    std::unique_ptr<PokerTableDisplay> m_display;
    std::unique_ptr<PokerTableDialogs> m_dialogs;
    int nSeatToMove = -1;
    int nEmptiedSeat = -1;
    void MakeTranscript();
    PokerTranscriptWriter::Sink m_transcriptSink;
    PokerTranscriptCounts m_transcriptCounts;
    std::unique_ptr<PokerTranscriptWriter> m_transcript;
    bool m_transcriptGameWritten = false;
    AnteDialog* m_anteDialog = nullptr;
    MakePlayDialog* m_makePlayDialog = nullptr;
    BetDialog* m_betDialog = nullptr;
    DiscardDialog* m_discardDialog = nullptr;
};
