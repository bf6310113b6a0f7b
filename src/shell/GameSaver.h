#pragma once
// Names, writes and reads the saved games of the logged-in player and puts a restored game's
// seats, options and room state back. Saves live in the player's own folder of the user's
// folder ("user3\heart7.sav" for save 7 of Hearts of the player of "user3.log").
#include "shell/SavedGame.h"
#include "base/Types.h"
#include "veklib/vekObject.h"

#include <string>
#include <vector>

// What a save and a restore ask of the current room. The room answers for its own game; the
// state is the room's to lay out.
class SavedGameRoom {
public:
    virtual ~SavedGameRoom() = default;
    virtual bool CanDiscardGame() = 0;
    virtual bool HasFixedSaveSize() = 0;
    virtual u32 GetSaveGameSize() = 0;
    // Fills GetSaveGameSize bytes, zeroed beforehand.
    virtual void SaveGame(u8* state) = 0;
    // Asked on every restore, before anything of the save is applied; true refuses the save.
    virtual bool IsBadSavedGame(const u8* state, u32 size) = 0;
    // The same check with the game's options saved beside the state, which the restore has not
    // yet made the player's: a game whose state depends on them reads them here.
    virtual bool IsBadSavedGameFor(const u8* state, u32 size, const u8* settings, u32 settingsSize)
    {
        (void)settings;
        (void)settingsSize;
        return IsBadSavedGame(state, size);
    }
    virtual void RestoreGame(const u8* state, u32 size) = 0;
    virtual void SetReplaying(bool on) = 0;
    // The table's background as the player sees it, kept with a save; 0 when the table has no
    // choice of background. A restore checks the saved one first and then puts it back.
    virtual i32 GetTableBackground() { return 0; }
    virtual bool IsTableBackground(i32 picture)
    {
        (void)picture;
        return false;
    }
    // The saved background judged for the game the save holds, whose options are saved beside
    // it: a room that plays several games learns the saved one from them.
    virtual bool IsSavedTableBackground(i32 picture, const u8* settings, u32 settingsSize)
    {
        (void)settings;
        (void)settingsSize;
        return IsTableBackground(picture);
    }
    virtual void SetTableBackground(i32 picture) { (void)picture; }
    // Ends the win celebration; discard deletes the animation object as well.
    virtual void StopWinAnimation(bool discard) = 0;
};

// What the saver asks of the shell, its seats and its players. Seat 0 is the logged-in player.
class SavedGameShell {
public:
    virtual ~SavedGameShell() = default;
    virtual SavedGameRoom* GetSavedGameRoom() = 0;  // the current room, null when none
    virtual i32 GetCurrentRoomNum() = 0;
    virtual const char* GetGameKeyName() = 0;  // the current game's short name ("heart")
    virtual i32 GetNumSeats() = 0;
    virtual u32 GetGameSettingsSize(i32 game) = 0;
    virtual bool IsComputerCharacter(i32 characterId) = 0;

    // A seat's player record.
    virtual i32 GetSeatKind(i32 seat) = 0;
    virtual i32 GetSeatCharacterId(i32 seat) = 0;
    virtual const char* GetSeatName(i32 seat) = 0;
    virtual const char* GetSeatUserFile(i32 seat) = 0;  // "" when the player has none

    // The logged-in player's options and statistics block of a game, and its player count.
    virtual u8* GetLoggedInGameBlock(i32 game) = 0;
    virtual void SetLoggedInPlayerCount(i32 game, i32 count) = 0;
    // The game copies the options of a saved block into the logged-in player's, never the
    // statistics.
    virtual void CopyGameSettings(i32 game, const u8* block) = 0;

    // Whether a player file loads into a scratch player and holds that name.
    virtual bool IsPlayerFileOf(const char* userFile, const char* name) = 0;

    // The seat changes of a restore.
    virtual void DeleteSeatCharacter(i32 seat) = 0;
    virtual void ResetSeat(i32 seat) = 0;  // an empty seat with the defaults
    virtual void SetSeatComputer(i32 seat, i32 characterId) = 0;  // kind 1 and that character
    virtual bool LoadSeat(i32 seat, const char* userFile) = 0;    // the player from its file
    virtual void SetSeatName(i32 seat, const char* name) = 0;
    virtual i32 PickComputerCharacter(i32 seatsToFill) = 0;
    // The seat's figure with its name plate: a human's own, a computer seat's by its character.
    virtual void CreateSeatCharacter(i32 seat) = 0;

    virtual void StopAllSpeech() = 0;
    virtual void StopAllSounds() = 0;
};

// What the save and restore dialog hands the saver.
class SaveRestoreChoice {
public:
    virtual ~SaveRestoreChoice() = default;
    virtual const char* GetDescription() = 0;  // the name box's text
    virtual i32 GetNumSavedGames() = 0;        // the list's length
    // The file of the listed save with that description (compared without regard to case),
    // null when none has it.
    virtual const char* FindSavedGame(const char* description) = 0;
    virtual const u8* GetThumbnail() = 0;     // THUMBNAIL_SIZE bytes captured when it opened
    virtual const char* GetSelectedFile() = 0;  // null when nothing is selected
    virtual void ClosePlane() = 0;
};

// One save of the logged-in player, as the dialog lists it.
struct SavedGameEntry {
    std::string description;
    std::string file;  // "user3\heart7.sav"
};

class GameSaver : public vekObject {
public:
    explicit GameSaver(SavedGameShell* host = nullptr) : m_poHost(host) {}
    ~GameSaver() override = default;
    void SetHost(SavedGameShell* host) { m_poHost = host; }

    // "heart7.sav": the current game's short name, the number and ".sav".
    std::string MakeSaveName(i32 n);
    // Turns a name into the logged-in player's path and makes the folder; false (the name left
    // as it was) when the player has no proper player file or the folder cannot be made.
    bool MakeSavePath(std::string& name);
    // The path of the first save number that is not taken. False when all 100 are taken (the
    // path of save 99 is left) or there is no folder (the path is left empty).
    bool FindFreeSaveName(std::string& path);
    // Turns the name into the path; true, with the description, when the file is a save whose
    // seat 0 holds the logged-in player by name.
    bool IsOwnSave(std::string& name, std::string& description);
    // The logged-in player's saves of the current game, by number.
    std::vector<SavedGameEntry> ListOwnSaves();
    void FillSeatRecords(SavedSeatRecord* records);

    // The save dialog's OK: checks the description, then saves. True when the game was saved;
    // false leaves the dialog up (a refused check) or closed (a failed write).
    bool SaveChosen(SaveRestoreChoice& dialog);
    // Writes the current game to the file of an existing save (overwrite) or to a free number.
    bool Save(SaveRestoreChoice& dialog, const char* overwrite);
    bool RestoreChosen(SaveRestoreChoice& dialog);
    bool Restore(SaveRestoreChoice& dialog);
    // The header of a save (for its thumbnail); false, the header untouched, when the file cannot
    // be read whole or belongs to another game.
    bool ReadHeader(const char* file, SavedGameHeader& header);
    bool DeleteChosen(SaveRestoreChoice& dialog);

    void RestoreSeats(const std::vector<SavedSeatRecord>& records);
    bool IsSeatStale(const SavedSeatRecord& record);
    bool AnySeatStale(const std::vector<SavedSeatRecord>& records);
    i32 GetNumRestoredPlayers() const { return m_iNumRestoredPlayers; }

private:
    SavedGameShell* m_poHost;
    i32 m_iNumRestoredPlayers = 1;
};
