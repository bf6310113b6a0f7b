#pragma once
// What sits in a seat: an empty seat, a computer character or a human. A player owns its
// record, a product block and one settings block per game, and while shown its figure. Humans
// live in the player files "user0.log" .. "user99.log" of the user's folder.
#include "shell/GameSettings.h"
#include "base/Types.h"
#include "veklib/vekObject.h"

class Character;
class vekPlane;

constexpr i32 USER_FILE_NAME_SIZE = 16;
constexpr i32 MAX_USER_FILES = 100;

// Texts shown when a player file cannot be written, or is refused as damaged.
constexpr i32 TEXT_PLAYER_FILE_NOT_SAVED = 500320;
constexpr i32 TEXT_PLAYER_FILE_DAMAGED = 500321;

class Player : public vekObject {
public:
    Player();
    ~Player() override;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // The product keeps nothing in its block.
    virtual void SetDefaultProductSettings() {}

    // A fresh player of that kind in that seat, with every block at its defaults.
    void Reset(i32 seat, i32 kind);
    void SetDefaultSettings();
    void SetDefaultGameSettings(i32 game);
    bool FreeSettings();
    // A copy of the other player in this seat: from its file when it has one.
    Player* Assign(const Player& other);

    GameSettings* GetGameSettings() { return &m_oSettings; }
    const GameSettings* GetGameSettings() const { return &m_oSettings; }
    // -1 = the current room. Null when the player holds no block for that game.
    u8* GetGameBlock(i32 game);
    i32 GetGameBlockSize(i32 game) const;
    u8* GetProductBlock() const { return m_pProductBlock; }
    void CopyGameSettingsToGame(i32 game);
    bool IsEmpty() const { return m_oSettings.seatKind == SEAT_KIND_EMPTY; }
    bool IsHuman() const
    {
        return m_oSettings.seatKind == SEAT_KIND_HUMAN_PICTURE || m_oSettings.seatKind == SEAT_KIND_HUMAN_FACE;
    }
    bool IsComputer() const { return m_oSettings.seatKind == SEAT_KIND_COMPUTER; }

    // The figure: a computer character when an id is given (the seat becomes a computer seat),
    // else this player's own picture or face. A null plane means the shell's main plane.
    void CreateCharacter(i32 characterId, vekPlane* plane, bool showPlaque);
    void DeleteCharacter();
    bool IsCharacterTalking();
    void SetPlaqueText(const char* text);
    void SetCharacter(i32 characterId);
    void SetCharacterPreferred(i32 characterId, bool preferred);
    bool IsCharacterPreferred(i32 characterId);

    // Loads a player file; a damaged one is refused with a message and left as it is.
    bool Load(const char* fileName);
    // Writes the player file in full or not at all; a failure is shown and answered false.
    bool Save();
    // Writes a human who has a player file and nobody else: an emptied seat (a deleted
    // player's among them) or a computer writes nothing.
    bool SaveIfHuman();

    i32 GetSeat() const { return m_iSeat; }
    void SetSeat(i32 seat) { m_iSeat = seat; }
    i32 GetCharacterId() const { return m_iCharacterId; }
    i32 GetPictureOverride() const { return m_iPictureOverride; }
    const char* GetUserFileName() const { return m_szUserFileName; }
    void SetUserFileName(const char* fileName);
    Character* GetCharacter() const { return m_poCharacter; }

    // "user0.log" .. "user99.log" and nothing else: names that come from outside are taken
    // only in this form.
    static bool IsUserFileName(const char* fileName);

private:
    void FreeBlocks();
    void MakeBlockArray();

    i32 m_iSeat = 0;
    i32 m_iCharacterId = -1;
    i32 m_iPictureOverride = -1;
    char m_szUserFileName[USER_FILE_NAME_SIZE] = "";
    Character* m_poCharacter = nullptr;  // owned
    GameSettings m_oSettings;
    u8* m_pProductBlock = nullptr;       // owned
    i32 m_iProductBlockSize = 0;
    u8** m_ppGameBlocks = nullptr;       // owned, with every block
    i32* m_piGameBlockSizes = nullptr;   // owned
    i32 m_iNumGameBlocks = 0;
};
