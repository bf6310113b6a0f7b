#pragma once
// The room Memory Match is played in: it owns the game, the game timer and the turn banner, and
// its room script runs a whole game: each grid's sound and deal, the peek or (every third grid)
// the blackout of a two-player game, the turns, the end of grids and games, the standings and
// the next game. It answers the shell about the game and builds the settings page.
#include "card/CardRoom.h"
#include "veklib/vekProp.h"
#include "veklib/vekScript.h"

class MemoryGame;
class MemoryPlayer;
class vekText;
class vekView;

// The room script's states.
enum MemoryRoomState : i32 {
    MEMORY_ROOM_START = 0,
    MEMORY_ROOM_GRID_SOUND = 1,
    MEMORY_ROOM_TIMER_RESET = 2,
    MEMORY_ROOM_DEAL = 3,
    MEMORY_ROOM_GRID_START = 4,
    MEMORY_ROOM_PEEK = 5,
    MEMORY_ROOM_FACES_DOWN = 6,
    MEMORY_ROOM_AFTER_MISS = 7,
    MEMORY_ROOM_PLAY = 8,
    MEMORY_ROOM_WAIT_TURN = 9,
    MEMORY_ROOM_AFTER_MATCH = 10,
    MEMORY_ROOM_GAME_OVER = 11,
    MEMORY_ROOM_AFTER_STANDINGS = 12,
    MEMORY_ROOM_NEXT_GAME = 13,
};

// Counts the frames of play while it runs.
class MemoryTimer : public vekProp {
public:
    void Doit() override;

    i32 ticks = 0;
    bool running = false;
};

// The banner that names the player to turn at the start of a grid of two players.
class MemoryPlayerStart : public vekObject {
public:
    MemoryPlayerStart();
    ~MemoryPlayerStart() override;

    // mode 0 the name alone, 1 with the peek's line, 2 with the blackout's (the reduced banner).
    void Show(const MemoryPlayer* player, bool withSecondView, int mode);
    void Hide();

    vekView* GetBackdrop() const { return m_backdrop; }
    vekText* GetNameLine() const { return m_name; }
    vekText* GetSecondLine() const { return m_second; }

private:
    vekView* m_backdrop;
    vekView* m_secondView;
    vekText* m_name;
    vekText* m_second;
};

class MemoryRoomScript : public vekScript {
public:
    void HandleState() override;

    bool gettingStartedShown = false;

private:
    void StartGrid();
    void Peek();
    void AfterMatch();
};

class MemoryRoom : public CardRoom {
public:
    MemoryRoom();
    ~MemoryRoom() override;

    void Init() override;
    void DisableCurrentGameMenuItem() override;
    bool CanDiscardGame() override;
    void NewGame(bool confirmed) override;
    // Saving waits for a turn: the save command is greyed while cards are turned.
    u32 GetSaveGameSize() override;
    void SaveGame(u8* state) override;
    bool IsBadSavedGame(const u8* state, u32 size) override;
    void RestoreGame(const u8* state, u32 size) override;
    void BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase) override;
    void ApplySettingsPage(SettingsDialog* dialog, i32 idBase) override;
    bool SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase) override;
    bool HasFixedCardBacks() override { return true; }
    void OnPlayersChanged(bool restart) override;
    void FillGettingStarted(GettingStartedDialog* dialog) override;
    i32 GetPlaqueView(bool highlighted) override;
    Character* GetCharacterToMove() override;

    void StartNewGame();
    void RestartGame();

    MemoryGame* GetGame() const { return m_game; }
    MemoryTimer* GetTimer() const { return m_timer; }
    MemoryPlayerStart* GetPlayerStart() const { return m_playerStart; }
    int GetPlayersOnPage() const { return m_playersOnPage; }

private:
    int m_playersOnPage = 1;
    MemoryGame* m_game = nullptr;
    MemoryTimer* m_timer = nullptr;
    MemoryPlayerStart* m_playerStart = nullptr;
};

// The live Memory Match room, else null.
extern MemoryRoom* memoryRoom;
