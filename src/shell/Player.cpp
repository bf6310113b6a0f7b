/*
 * Keeps one seat's occupant in memory and moves it to and from a player file. The data has three
 * parts: the settings record, a product block and one block per game, with the block sizes asked
 * of the shell. Reset fills them with defaults, Load replaces them only after the whole file has
 * been checked, and Save builds the complete image in memory before it touches the disk. The
 * figure is made and deleted separately from these parts. Without a shell the number of games and
 * the block sizes count as 0.
 */
#include "shell/Player.h"

#include "veklib/platform/AtomicFile.h"
#include "shell/Character.h"
#include "base/LittleEndian.h"
#include "base/MessageTexts.h"
#include "shell/Plaque.h"
#include "shell/PlayerFile.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "base/MessageBox.h"
#include "base/Assert.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/Paths.h"
#include "veklib/platform/VWindow.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* kSource = "card\\shell\\player";

i32 NumGameRooms() { return shell ? shell->GetNumGameRooms() : 0; }

i32 GameSettingsSize(i32 game) { return shell ? shell->GetGameSettingsSize(game) : 0; }

i32 ProductSettingsSize() { return shell ? shell->GetSizeOfProductSpecificSettings() : 0; }

const char* ProductTitle() { return productTitle[0] ? productTitle : GetText(3100001); }

void ShowFileMessage(i32 textNumber, const char* fileName)
{
    char message[512];
    FormatTextWithStrings(message, sizeof message, GetText(textNumber), fileName);
    ShowMessageBox(message, ProductTitle(), MB_OK);
}

// A damaged file in the way of a new one of its name is kept under the damaged suffix; false
// when it is damaged and no copy could be made (it is then not written over either).
bool KeepDamagedFile(const std::string& path)
{
    if (!IsDamagedPlayerFile(path))
        return true;
    std::vector<u8> bytes;
    ReadPlayerFileBytes(path, bytes);
    return KeepDamagedCopy(path, bytes.data(), bytes.size());
}

// The low byte goes first: 300 (0x12C) is appended as 2C 01 00 00.
void AppendU32(std::vector<u8>& out, u32 value)
{
    u8 word[4];
    LittleEndianWriter(word, sizeof word).U32(value);
    out.insert(out.end(), word, word + 4);
}

}  // namespace

Player::Player() { std::memset(&m_oSettings, 0, sizeof m_oSettings); }

Player::~Player()
{
    // The figure was given a pointer to this player, so it goes before the data it may read.
    delete m_poCharacter;
    m_poCharacter = nullptr;
    FreeSettings();
}

void Player::Reset(i32 seat, i32 kind)
{
    m_iSeat = seat;
    m_iCharacterId = -1;
    m_iPictureOverride = -1;
    m_szUserFileName[0] = 0;
    SetDefaultSettings();
    // The kind is set after the defaults, because SetDefaultSettings clears the front of the
    // record.
    m_oSettings.seatKind = kind;
    for (i32 game = 0; game < NumGameRooms(); ++game)
        SetDefaultGameSettings(game);
    delete[] m_pProductBlock;
    m_iProductBlockSize = ProductSettingsSize();
    // The block is zeroed and its size recorded before the virtual call below, so an override
    // finds a block it can fill.
    m_pProductBlock = new u8[static_cast<size_t>(m_iProductBlockSize)]();
    SetDefaultProductSettings();
}

void Player::SetDefaultSettings()
{
    // Only the fields before blockReferences are cleared; that field and whatever follows it keep
    // their values.
    std::memset(&m_oSettings, 0, offsetof(GameSettings, blockReferences));
    GameSettings& s = m_oSettings;
    s.animationsOn = 1;
    s.soundOn = 1;
    s.speechOn = 1;
    s.playDelay = 3;
    s.colorFactor = displayGamma;
    s.chattiness = 5;
    // Two limits apply: the shell's number of games and the fixed length of the arrays in the
    // record.
    for (i32 game = 0; game < NumGameRooms() && game < MAX_POSSIBLE_GAMES; ++game) {
        s.playerCount[game] = static_cast<i8>(shell->GetMinPlayers(game));
        s.showGettingStarted[game] = 1;
    }
    s.musicOn = 1;
    s.music = shell ? shell->GetMusicTrack(0) : 0;
    s.cardBack = shell ? shell->GetDefaultCardBack() : 0;
    s.cardFace = shell ? shell->GetDefaultCardFace() : 0;
    s.background = -1;
}

// Creates the tables of block pointers and sizes once, with null pointers and zero sizes. The
// number of games is fixed at that moment, and later calls do nothing until FreeBlocks has dropped
// the tables.
void Player::MakeBlockArray()
{
    if (m_ppGameBlocks)
        return;
    m_iNumGameBlocks = NumGameRooms();
    m_ppGameBlocks = new u8*[static_cast<size_t>(m_iNumGameBlocks)]();
    m_piGameBlockSizes = new i32[static_cast<size_t>(m_iNumGameBlocks)]();
}

void Player::SetDefaultGameSettings(i32 game)
{
    MakeBlockArray();
    if (!VEK_ASSERT(game >= 0 && game < m_iNumGameBlocks, kSource))
        return;
    // An earlier block of this game is released first, so the call also serves to reset a single
    // game. Pointers obtained from GetGameBlock before it are then no longer valid.
    delete[] m_ppGameBlocks[game];
    i32 size = GameSettingsSize(game);
    if (size < 0)
        size = 0;
    m_ppGameBlocks[game] = new u8[static_cast<size_t>(size)]();
    m_piGameBlockSizes[game] = size;
    if (shell)
        shell->InitGameBlock(game, m_ppGameBlocks[game]);
}

// Releases the blocks before the table that points to them, and the count last, since the loop
// needs it. Pointers and counts end up null and zero, so a second call does no harm and
// MakeBlockArray can start afresh.
void Player::FreeBlocks()
{
    delete[] m_pProductBlock;
    m_pProductBlock = nullptr;
    m_iProductBlockSize = 0;
    for (i32 game = 0; game < m_iNumGameBlocks; ++game)
        delete[] m_ppGameBlocks[game];
    delete[] m_ppGameBlocks;
    delete[] m_piGameBlockSizes;
    m_ppGameBlocks = nullptr;
    m_piGameBlockSizes = nullptr;
    m_iNumGameBlocks = 0;
}

bool Player::FreeSettings()
{
    FreeBlocks();
    std::memset(&m_oSettings, 0, sizeof m_oSettings);
    return true;
}

// Copies the seat, character id and file name, and drops this player's figure without making a new
// one. With a file name the data is read from disk, so changes the other player has not saved are
// not carried over. Without one only the settings record is copied and this player is left with no
// blocks.
Player* Player::Assign(const Player& other)
{
    if (&other == this)
        return this;
    m_iSeat = other.m_iSeat;
    m_iCharacterId = other.m_iCharacterId;
    SetUserFileName(other.m_szUserFileName);
    DeleteCharacter();
    if (m_szUserFileName[0] == 0) {
        FreeBlocks();
        m_oSettings = other.m_oSettings;
        // The references came from the other player's record and must not be shared with this one.
        std::memset(m_oSettings.blockReferences, 0, sizeof m_oSettings.blockReferences);
    } else {
        Load(m_szUserFileName);
    }
    return this;
}

u8* Player::GetGameBlock(i32 game)
{
    if (game == -1 && shell)
        game = shell->GetCurrentRoomNum();
    // Without a shell a game of -1 stays -1 and ends here as null, as does a game beyond the
    // table.
    if (!m_ppGameBlocks || game < 0 || game >= m_iNumGameBlocks)
        return nullptr;
    return m_ppGameBlocks[game];
}

i32 Player::GetGameBlockSize(i32 game) const
{
    if (!m_ppGameBlocks || game < 0 || game >= m_iNumGameBlocks)
        return 0;
    return m_piGameBlockSizes[game];
}

void Player::CopyGameSettingsToGame(i32 game)
{
    if (game == -1 && shell)
        game = shell->GetCurrentRoomNum();
    if (shell)
        shell->CopyGameSettings(game, GetGameBlock(game));
}

void Player::CreateCharacter(i32 characterId, vekPlane* plane, bool showPlaque)
{
    if (!plane && shell)
        plane = shell->pMainPlane;
    if (characterId != -1)
        m_oSettings.seatKind = SEAT_KIND_COMPUTER;
    // This comes before the old figure is deleted so that its speech can be stopped, and before
    // the new one is initialised so that the record already holds the character's name. An id of
    // -1 leaves the seat kind and name alone.
    SetCharacter(characterId);
    DeleteCharacter();
    m_poCharacter = new Character;
    m_poCharacter->Init(this, plane, showPlaque);
    i32 x = 0;
    i32 y = 0;
    if (shell && room && shell->IsGameRoom(-1)) {
        i32 limits[NUM_PLAYER_LIMITS] = {};
        shell->GetPlayerLimits(shell->GetCurrentRoomNum(), limits, -1);
        // Seats outside the game's limit stay at 0, 0. With a maximum of 4 players, seats 0 to 3
        // get a place from the room.
        if (m_iSeat >= 0 && m_iSeat < limits[LIMIT_PLAYERS_MAX]) {
            x = room->GetSeatX(m_iSeat);
            y = room->GetSeatY(m_iSeat);
        }
    }
    m_poCharacter->SetPosition(x, y);
    if (room && room->ShowsCharacters())
        m_poCharacter->Show(false, 0);
}

void Player::DeleteCharacter()
{
    if (!m_poCharacter)
        return;
    m_poCharacter->Hide(true);
    delete m_poCharacter;
    m_poCharacter = nullptr;
}

bool Player::IsCharacterTalking()
{
    return m_poCharacter && IsComputer() && m_poCharacter->IsTalking();
}

// Needs a figure with a plaque, so CreateCharacter must come first. A plaque that has no second
// line yet drops the text quietly.
void Player::SetPlaqueText(const char* text)
{
    if (!VEK_ASSERT(m_poCharacter && m_poCharacter->GetPlaque(), kSource))
        return;
    if (vekText* line = m_poCharacter->GetPlaque()->GetSecondLine())
        line->SetText(text);
}

void Player::SetCharacter(i32 characterId)
{
    if (m_poCharacter)
        m_poCharacter->StopSpeech(true);
    m_iCharacterId = characterId;
    if (characterId != -1 && shell)
        shell->CopyCharacterName(characterId, m_oSettings.name, sizeof m_oSettings.name);
}

void Player::SetCharacterPreferred(i32 characterId, bool preferred)
{
    // The flags are stored by the shell's index for the character, not by its id; an index outside
    // the array is ignored here and reads as not preferred below.
    i32 index = shell ? shell->GetAICharacterIndex(characterId) : 0;
    if (index >= 0 && index < MAX_POSSIBLE_CHARACTERS)
        m_oSettings.preferredCharacter[index] = preferred ? 1 : 0;
}

bool Player::IsCharacterPreferred(i32 characterId)
{
    VEK_ASSERT(!IsEmpty(), kSource);
    i32 index = shell ? shell->GetAICharacterIndex(characterId) : 0;
    return index >= 0 && index < MAX_POSSIBLE_CHARACTERS && m_oSettings.preferredCharacter[index] != 0;
}

void Player::SetUserFileName(const char* fileName)
{
    // A null name becomes the empty string, which marks a player without a file. The longest valid
    // name, "user99.log", takes 11 of the 16 bytes with its terminator.
    std::snprintf(m_szUserFileName, sizeof m_szUserFileName, "%s", fileName ? fileName : "");
}

bool Player::IsUserFileName(const char* fileName)
{
    if (!fileName || std::strncmp(fileName, "user", 4) != 0)
        return false;
    const char* digits = fileName + 4;
    size_t count = 0;
    while (digits[count] >= '0' && digits[count] <= '9')
        ++count;
    // One or two digits without a leading zero, so that each number has a single spelling:
    // "user7.log" and "user10.log" pass, "user07.log" and "user100.log" do not.
    if (count == 0 || count > 2 || (count == 2 && digits[0] == '0'))
        return false;
    return std::strcmp(digits + count, ".log") == 0;
}

bool Player::Load(const char* fileName)
{
    // The name is checked before it is turned into a path; the accepted form has no room for a
    // folder or a separator.
    if (!VEK_ASSERT(IsUserFileName(fileName), kSource))
        return false;
    std::string path = ResolveWritePath(fileName);
    if (!FileExists(path.c_str()))
        return false;
    std::vector<u8> bytes;
    const bool readWhole = ReadPlayerFileBytes(path, bytes);
    if (readWhole && bytes.empty()) {
        // An empty file holds nothing that could be lost.
        std::remove(path.c_str());
        return false;
    }
    // Every size must be this program's: a damaged file is refused whole and never written.
    PlayerFileParts parts;
    if (!readWhole || !FindPlayerFileParts(bytes, parts)) {
        ShowFileMessage(TEXT_PLAYER_FILE_DAMAGED, fileName);
        return false;
    }

    // The caller may pass this player's own file name, as Assign does, and SetUserFileName must
    // not print that buffer onto itself. Up to this point nothing in the player has changed, so a
    // refused file leaves the old data in place.
    char name[USER_FILE_NAME_SIZE];
    std::snprintf(name, sizeof name, "%s", fileName);
    FreeSettings();
    SetUserFileName(name);
    LoadGameSettings(bytes.data() + parts.settingsAt, m_oSettings);
    BringIntoRange(m_oSettings);

    m_iProductBlockSize = ProductSettingsSize();
    m_pProductBlock = new u8[static_cast<size_t>(m_iProductBlockSize)]();
    std::memcpy(m_pProductBlock, bytes.data() + parts.productAt, static_cast<size_t>(m_iProductBlockSize));

    MakeBlockArray();
    bool rewrite = false;
    for (i32 game = 0; game < m_iNumGameBlocks; ++game) {
        if (parts.newGames[game]) {
            // A game the file's program did not hold yet starts with its defaults.
            SetDefaultGameSettings(game);
            rewrite = true;
            continue;
        }
        const i32 size = GameSettingsSize(game);
        m_ppGameBlocks[game] = new u8[static_cast<size_t>(size)];
        m_piGameBlockSizes[game] = size;
        std::memcpy(m_ppGameBlocks[game], bytes.data() + parts.blocksAt[game], static_cast<size_t>(size));
    }
    // Saving waits until the loop is done: Save writes defaults for a game whose block is not
    // loaded, so an earlier call would overwrite the settings of later games in the file.
    if (rewrite)
        Save();
    return true;
}

bool Player::SaveIfHuman()
{
    // The name is tested here because a human without a file is an ordinary case, while Save
    // asserts on it.
    if (!IsHuman() || !IsUserFileName(m_szUserFileName))
        return false;
    return Save();
}

// Lays out the file as three kinds of section, each a 32-bit size followed by that many bytes: the
// settings record, the product block, then one block per game in room order. Load expects the same
// order.
bool Player::Save()
{
    if (!VEK_ASSERT(IsUserFileName(m_szUserFileName), kSource))
        return false;
    std::vector<u8> image;
    AppendU32(image, GAME_SETTINGS_SIZE);
    size_t at = image.size();
    image.resize(at + GAME_SETTINGS_SIZE);
    StoreGameSettings(m_oSettings, image.data() + at);

    i32 productSize = ProductSettingsSize();
    AppendU32(image, static_cast<u32>(productSize));
    // A missing or short product block is filled up with zeros: with 6 bytes held and a size of 8,
    // two zeros follow.
    for (i32 i = 0; i < productSize; ++i)
        image.push_back(m_pProductBlock && i < m_iProductBlockSize ? m_pProductBlock[i] : 0);

    for (i32 game = 0; game < NumGameRooms(); ++game) {
        i32 size = GameSettingsSize(game);
        if (size < 0)
            size = 0;
        std::vector<u8> block(static_cast<size_t>(size));
        // A block is copied only if its size is the one the shell gives now; otherwise the game's
        // defaults are written, so the size in the file matches the data after it.
        if (size > 0 && GetGameBlock(game) && GetGameBlockSize(game) == size)
            std::memcpy(block.data(), GetGameBlock(game), block.size());
        else if (size > 0 && shell)
            shell->InitGameBlock(game, block.data());
        AppendU32(image, static_cast<u32>(size));
        image.insert(image.end(), block.begin(), block.end());
    }

    const std::string path = ResolveWritePath(m_szUserFileName);
    // The order matters: if a damaged file is in the way and cannot be copied aside, the write is
    // not attempted and the failure is reported like any other.
    bool saved = KeepDamagedFile(path) && AtomicFileWriter::WriteWhole(path, image.data(), image.size());
    if (!saved)
        ShowFileMessage(TEXT_PLAYER_FILE_NOT_SAVED, m_szUserFileName);
    return saved;
}
