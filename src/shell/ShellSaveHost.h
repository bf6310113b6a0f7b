/*
 * Lets saved-game code work with the shell through the SavedGameShell interface rather than
 * through Shell itself. Some calls report on the room, the games and the seats, others change a
 * seat or silence sound, and seats are passed by number throughout.
 */
#pragma once
// What the saved games ask of the shell, answered from its seats, players and current room.
#include "shell/GameSaver.h"

class Shell;

class ShellSaveHost : public SavedGameShell {
public:
    // Keeps a bare pointer and the class declares no destructor, so the host does not own the
    // shell. The shell must outlive it.
    explicit ShellSaveHost(Shell* owner) : m_poShell(owner) {}

    SavedGameRoom* GetSavedGameRoom() override;
    i32 GetCurrentRoomNum() override;
    const char* GetGameKeyName() override;
    i32 GetNumSeats() override;
    u32 GetGameSettingsSize(i32 game) override;
    bool IsComputerCharacter(i32 characterId) override;
    i32 GetSeatKind(i32 seat) override;
    i32 GetSeatCharacterId(i32 seat) override;
    const char* GetSeatName(i32 seat) override;
    const char* GetSeatUserFile(i32 seat) override;
    u8* GetLoggedInGameBlock(i32 game) override;
    void SetLoggedInPlayerCount(i32 game, i32 count) override;
    void CopyGameSettings(i32 game, const u8* block) override;
    bool IsPlayerFileOf(const char* userFile, const char* name) override;
    void DeleteSeatCharacter(i32 seat) override;
    void ResetSeat(i32 seat) override;
    void SetSeatComputer(i32 seat, i32 characterId) override;
    bool LoadSeat(i32 seat, const char* userFile) override;
    void SetSeatName(i32 seat, const char* name) override;
    i32 PickComputerCharacter(i32 seatsToFill) override;
    void CreateSeatCharacter(i32 seat) override;
    void StopAllSpeech() override;
    void StopAllSounds() override;

private:
    Shell* m_poShell;
};
