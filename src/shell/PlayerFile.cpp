#include "shell/PlayerFile.h"

#include "base/LittleEndian.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "veklib/platform/VWindow.h"

#include <cerrno>
#include <cstdio>

#include <sys/stat.h>

namespace {

// A player file is a few kilobytes; anything this large is not one.
constexpr size_t kMaxPlayerFileSize = 1 << 20;
constexpr i32 kMaxPlayDelay = 10;
constexpr i32 kMaxChattiness = 10;

i32 NumGameRooms() { return shell ? shell->GetNumGameRooms() : 0; }

u32 GameSettingsSize(i32 game)
{
    const i32 size = shell ? shell->GetGameSettingsSize(game) : 0;
    return size > 0 ? static_cast<u32>(size) : 0u;
}

u32 ProductSettingsSize()
{
    const i32 size = shell ? shell->GetSizeOfProductSpecificSettings() : 0;
    return size > 0 ? static_cast<u32>(size) : 0u;
}

u8 Switch(u8 value) { return value != 0 ? 1 : 0; }

template <typename T>
T InRange(T value, i32 low, i32 high, T fallback)
{
    return value >= low && value <= high ? value : fallback;
}

// Whether value is one of the n answers of list(0) .. list(n - 1).
template <typename List>
bool IsOneOf(i32 value, i32 n, List list)
{
    for (i32 i = 0; i < n; ++i)
        if (list(i) == value)
            return true;
    return false;
}

}  // namespace

bool ReadPlayerFileBytes(const std::string& path, std::vector<u8>& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    u8 chunk[4096];
    size_t n = 0;
    bool fits = true;
    while (fits && (n = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + n);
        fits = bytes.size() <= kMaxPlayerFileSize;
    }
    const bool read = fits && std::ferror(file) == 0;
    std::fclose(file);
    return read;
}

bool FindPlayerFileParts(const std::vector<u8>& bytes, PlayerFileParts& parts)
{
    size_t pos = 0;
    // The next part, of exactly the size this program writes (or, for a game block, empty).
    auto take = [&](u32 expected, bool mayBeEmpty, size_t& at, bool* empty) {
        if (bytes.size() - pos < 4)
            return false;
        const u32 size = LittleEndianReader(bytes.data() + pos, 4).U32();
        pos += 4;
        const bool isEmpty = mayBeEmpty && size == 0 && expected > 0;
        if ((size != expected && !isEmpty) || bytes.size() - pos < size)
            return false;
        at = pos;
        pos += size;
        if (empty)
            *empty = isEmpty;
        return true;
    };
    if (!take(GAME_SETTINGS_SIZE, false, parts.settingsAt, nullptr) ||
        !take(ProductSettingsSize(), false, parts.productAt, nullptr))
        return false;
    const i32 numGames = NumGameRooms();
    parts.blocksAt.assign(static_cast<size_t>(numGames), 0);
    parts.newGames.assign(static_cast<size_t>(numGames), false);
    for (i32 game = 0; game < numGames; ++game) {
        bool empty = false;
        if (!take(GameSettingsSize(game), true, parts.blocksAt[game], &empty))
            return false;
        parts.newGames[game] = empty;
    }
    if (pos != bytes.size())
        return false;
    const u8* record = bytes.data() + parts.settingsAt;
    if (!AreStoredNamesTerminated(record))
        return false;
    GameSettings settings;
    LoadGameSettings(record, settings);
    return settings.seatKind >= SEAT_KIND_EMPTY && settings.seatKind <= SEAT_KIND_HUMAN_FACE;
}

bool IsDamagedPlayerFile(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return errno != ENOENT;
    std::vector<u8> bytes;
    PlayerFileParts parts;
    return !ReadPlayerFileBytes(path, bytes) || (!bytes.empty() && !FindPlayerFileParts(bytes, parts));
}

void BringIntoRange(GameSettings& s)
{
    if (!shell)
        return;
    // A picture index of the player pictures, else the first picture.
    s.pictureIndex = InRange(s.pictureIndex, 0, shell->GetNumPlayerPictures() - 1, 0);
    // The switches are 0 or 1; any other byte reads as on.
    s.animationsOn = Switch(s.animationsOn);
    s.soundOn = Switch(s.soundOn);
    s.speechOn = Switch(s.speechOn);
    s.musicOn = Switch(s.musicOn);
    // Play delay and chattiness 0 to 10, else their defaults 3 and 5.
    s.playDelay = InRange<i8>(s.playDelay, 0, kMaxPlayDelay, 3);
    s.chattiness = InRange<i8>(s.chattiness, 0, kMaxChattiness, 5);
    // A colour factor the colours take (0.1 to 10), else the display's.
    if (!IsColorFactorInRange(s.colorFactor))
        s.colorFactor = displayGamma;
    // Per game: a player count the game lets a player choose (else its fewest), a getting-started
    // byte of 0 or 1; past the games both are 0.
    for (i32 game = 0; game < MAX_POSSIBLE_GAMES; ++game) {
        if (game < NumGameRooms()) {
            const i32 fallback = shell->GetMinPlayers(game);
            i32 fewest = fallback, most = shell->GetMaxPlayers(game);
            if (RoomInterface* room = shell->GetRoomInterface(game))
                room->GetChosenPlayerRange(&fewest, &most);
            s.playerCount[game] = InRange<i8>(s.playerCount[game], fewest, most, static_cast<i8>(fallback));
            s.showGettingStarted[game] = Switch(s.showGettingStarted[game]);
        } else {
            s.playerCount[game] = 0;
            s.showGettingStarted[game] = 0;
        }
    }
    // A preference is 0 or 1, and only for the computer characters there are.
    for (i32 i = 0; i < MAX_POSSIBLE_CHARACTERS; ++i)
        s.preferredCharacter[i] = i < shell->GetNumAICharacters() ? Switch(s.preferredCharacter[i]) : 0;
    // A song of the music list or -1 (a random one), else the first song.
    if (s.music != -1 && !IsOneOf(s.music, shell->GetNumMusicTracks(), [](i32 i) { return shell->GetMusicTrack(i); }))
        s.music = shell->GetMusicTrack(0);
    // A card back and a face set of the shell's own lists (whatever room is current), else the
    // defaults; a background of the list or -1 (a random one), else -1.
    if (!IsOneOf(s.cardBack, shell->Shell::GetNumCardBacks(), [](i32 i) { return shell->Shell::GetCardBack(i); }))
        s.cardBack = shell->GetDefaultCardBack();
    if (!IsOneOf(s.cardFace, shell->GetNumCardFaces(), [](i32 i) { return shell->GetCardFace(i); }))
        s.cardFace = shell->GetDefaultCardFace();
    if (s.background != -1 && !IsOneOf(s.background, shell->GetNumBackgrounds(), [](i32 i) { return shell->GetBackground(i); }))
        s.background = -1;
}
