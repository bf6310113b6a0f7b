#include "shell/GameSaver.h"
#include "veklib/platform/AtomicFile.h"
#include "base/MessageTexts.h"
#include "base/MessageBox.h"
#include "base/Assert.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/Paths.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VWindow.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <strings.h>
#include <sys/stat.h>

namespace {

constexpr const char* kSource = "shell\\savegame";

// Message texts and their captions.
constexpr i32 kTextOverwrite = 500146;
constexpr i32 kCaptionOverwrite = 500147;
constexpr i32 kTextTooManySaves = 500148;
constexpr i32 kCaptionSave = 500149;
constexpr i32 kTextNoDescription = 500150;
constexpr i32 kTextDiscardGame = 500151;
constexpr i32 kCaptionRestore = 500152;
constexpr i32 kTextCannotRestore = 500153;
constexpr i32 kTextPlayerMissingBadState = 500154;
constexpr i32 kCaptionPlayerMissing = 500155;
constexpr i32 kTextPlayerMissing = 500156;
constexpr i32 kTextSaveFailed = 500190;
constexpr i32 kCaptionNotice = 15;

int Message(i32 text, i32 caption, u32 flags)
{
    return ShowMessageBox(GetText(text), GetText(caption), flags);
}

void CopyName(char* out, size_t size, const char* name)
{
    std::memset(out, 0, size);
    if (name)
        std::strncpy(out, name, size - 1);
}

bool IsHumanKind(i32 kind) { return kind == 2 || kind == 3; }

bool PathIsTaken(const std::string& path)
{
    struct stat st;
    return ::lstat(ResolveWritePath(path.c_str()).c_str(), &st) == 0 || errno != ENOENT;
}

}  // namespace

std::string GameSaver::MakeSaveName(i32 n)
{
    const char* key = m_poHost ? m_poHost->GetGameKeyName() : nullptr;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s%d%s", key ? key : "", n, ".sav");
    return buffer;
}

bool GameSaver::MakeSavePath(std::string& name)
{
    const char* userFile = m_poHost ? m_poHost->GetSeatUserFile(0) : nullptr;
    if (!IsValidUserFileName(userFile))
        return false;
    const std::string folder(userFile, std::strchr(userFile, '.'));
    const std::string native = ResolveWritePath(folder.c_str());
    if (::mkdir(native.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st;
    if (::stat(native.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    name = folder + "\\" + name;
    return true;
}

bool GameSaver::FindFreeSaveName(std::string& path)
{
    path.clear();
    for (i32 n = 0; n < MAX_SAVED_GAMES; ++n) {
        std::string name = MakeSaveName(n);
        if (!MakeSavePath(name))
            return false;
        path = name;
        if (!PathIsTaken(path))
            return true;
    }
    return false;
}

bool GameSaver::IsOwnSave(std::string& name, std::string& description)
{
    if (!m_poHost || !MakeSavePath(name))
        return false;
    std::FILE* file = std::fopen(ResolveWritePath(name.c_str()).c_str(), "rb");
    if (!file)
        return false;
    u8 header[1 + SAVE_DESCRIPTION_CHARS + 1];
    u8 seat[SAVED_SEAT_RECORD_SIZE];
    bool read = std::fread(header, sizeof header, 1, file) == 1 &&
                std::fseek(file, static_cast<long>(SAVED_GAME_HEADER_SIZE), SEEK_SET) == 0 &&
                std::fread(seat, sizeof seat, 1, file) == 1;
    std::fclose(file);
    if (!read)
        return false;
    SavedSeatRecord first;
    LoadSavedSeatRecord(seat, first);
    const char* loggedIn = m_poHost->GetSeatName(0);
    if (!IsHumanKind(first.kind) || !loggedIn || std::strcmp(first.name, loggedIn) != 0)
        return false;
    header[sizeof header - 1] = 0;
    description = reinterpret_cast<const char*>(header + 1);
    return true;
}

std::vector<SavedGameEntry> GameSaver::ListOwnSaves()
{
    std::vector<SavedGameEntry> saves;
    for (i32 n = 0; n < MAX_SAVED_GAMES; ++n) {
        SavedGameEntry entry;
        entry.file = MakeSaveName(n);
        if (IsOwnSave(entry.file, entry.description))
            saves.push_back(std::move(entry));
    }
    return saves;
}

void GameSaver::FillSeatRecords(SavedSeatRecord* records)
{
    const i32 seats = m_poHost ? m_poHost->GetNumSeats() : 0;
    for (i32 seat = 0; seat < seats; ++seat) {
        SavedSeatRecord& r = records[seat];
        std::memset(&r, 0, sizeof r);
        const i32 kind = m_poHost->GetSeatKind(seat);
        r.kind = static_cast<u8>(kind);
        if (kind == 0)
            continue;
        r.characterId = static_cast<u8>(m_poHost->GetSeatCharacterId(seat));
        CopyName(r.name, sizeof r.name, m_poHost->GetSeatName(seat));
        if (IsHumanKind(kind))
            CopyName(r.userFile, sizeof r.userFile, m_poHost->GetSeatUserFile(seat));
    }
}

bool GameSaver::SaveChosen(SaveRestoreChoice& dialog)
{
    const char* description = dialog.GetDescription();
    if (!description)
        description = "";
    const char* existing = dialog.FindSavedGame(description);
    std::string overwrite;
    if (existing) {
        if (Message(kTextOverwrite, kCaptionOverwrite, MB_YESNO) != IDYES)
            return false;
        overwrite = existing;
    } else if (dialog.GetNumSavedGames() >= MAX_SAVED_GAMES) {
        Message(kTextTooManySaves, kCaptionSave, MB_OK);
        return false;
    } else if (!*description) {
        Message(kTextNoDescription, kCaptionSave, MB_OK);
        return false;
    }
    dialog.ClosePlane();
    if (application && application->GetWindow())
        application->GetWindow()->UpdateAll();
    return Save(dialog, existing ? overwrite.c_str() : nullptr);
}

bool GameSaver::Save(SaveRestoreChoice& dialog, const char* overwrite)
{
    SavedGameRoom* room = m_poHost ? m_poHost->GetSavedGameRoom() : nullptr;
    if (!room)
        return false;
    std::string path;
    if (overwrite) {
        path = overwrite;
    } else if (!FindFreeSaveName(path)) {
        // Every number taken, or no folder to save in: nothing is overwritten.
        Message(path.empty() ? kTextSaveFailed : kTextTooManySaves, kCaptionSave, MB_OK);
        return false;
    }

    const i32 game = m_poHost->GetCurrentRoomNum();
    SavedGameContents contents;
    SavedGameHeader& header = *contents.header;
    std::memset(&header, 0, sizeof header);
    header.whichGame = static_cast<i8>(game);
    const char* description = dialog.GetDescription();
    CopyName(header.description, sizeof header.description, description);
    if (const u8* thumbnail = dialog.GetThumbnail())
        std::memcpy(header.thumbnail, thumbnail, sizeof header.thumbnail);

    contents.seats.resize(static_cast<size_t>(m_poHost->GetNumSeats()));
    FillSeatRecords(contents.seats.data());

    const u32 settingsSize = m_poHost->GetGameSettingsSize(game);
    const u8* block = m_poHost->GetLoggedInGameBlock(game);
    contents.settings.assign(settingsSize, 0);
    if (block && settingsSize > 0)
        std::memcpy(contents.settings.data(), block, settingsSize);

    contents.state.assign(room->GetSaveGameSize(), 0);
    room->SaveGame(contents.state.data());
    contents.background = room->GetTableBackground();

    const std::vector<u8> bytes = BuildSavedGame(contents);
    if (!AtomicFileWriter::WriteWhole(ResolveWritePath(path.c_str()), bytes.data(), bytes.size())) {
        Message(kTextSaveFailed, kCaptionSave, MB_OK);
        return false;
    }
    return true;
}

bool GameSaver::RestoreChosen(SaveRestoreChoice& dialog)
{
    if (!dialog.GetSelectedFile())
        return false;
    return Restore(dialog);
}

bool GameSaver::Restore(SaveRestoreChoice& dialog)
{
    SavedGameRoom* room = m_poHost ? m_poHost->GetSavedGameRoom() : nullptr;
    const char* file = dialog.GetSelectedFile();
    if (!room || !file)
        return false;
    const std::string chosen = file;
    if (!room->CanDiscardGame() && Message(kTextDiscardGame, kCaptionRestore, MB_YESNO) != IDYES)
        return false;

    std::vector<u8> bytes;
    const std::string native = ResolveWritePath(chosen.c_str());
    switch (ReadSavedGameFile(native, bytes)) {
    case SavedGameRead::NotOpened:
        return false;
    case SavedGameRead::Failed:
        Message(kTextCannotRestore, kCaptionNotice, MB_OK);
        return false;
    case SavedGameRead::Ok:
        break;
    }

    // Everything is checked before the first change, so a refused save leaves the table as it was.
    const i32 game = m_poHost->GetCurrentRoomNum();
    const SavedGameExpectation expected{game, m_poHost->GetNumSeats(), m_poHost->GetGameSettingsSize(game),
                                        room->HasFixedSaveSize(), room->GetSaveGameSize()};
    SavedGameContents contents;
    SavedGameCheck check = ParseSavedGame(bytes.data(), bytes.size(), expected, contents);
    if (check == SavedGameCheck::OtherGame)
        Assert("false", kSource, __LINE__);
    for (const SavedSeatRecord& seat : contents.seats)
        if (seat.kind == 1 && !m_poHost->IsComputerCharacter(seat.characterId))
            check = SavedGameCheck::Damaged;
    if (contents.background != 0 &&
        !room->IsSavedTableBackground(contents.background, contents.settings.data(),
                                      static_cast<u32>(contents.settings.size())))
        check = SavedGameCheck::Damaged;
    if (check != SavedGameCheck::Ok) {
        Message(kTextCannotRestore, kCaptionNotice, MB_OK);
        return false;
    }

    const bool stale = AnySeatStale(contents.seats);
    const u32 stateSize = static_cast<u32>(contents.state.size());
    if (room->IsBadSavedGameFor(contents.state.data(), stateSize, contents.settings.data(),
                                static_cast<u32>(contents.settings.size()))) {
        if (stale) {
            Message(kTextPlayerMissingBadState, kCaptionPlayerMissing, MB_OK);
            std::remove(native.c_str());
        } else {
            Message(kTextCannotRestore, kCaptionNotice, MB_OK);
        }
        return false;
    }
    if (stale)
        Message(kTextPlayerMissing, kCaptionPlayerMissing, MB_OK);

    dialog.ClosePlane();
    RestoreSeats(contents.seats);
    m_poHost->SetLoggedInPlayerCount(game, m_iNumRestoredPlayers);
    room->StopWinAnimation(false);
    m_poHost->StopAllSpeech();
    m_poHost->StopAllSounds();
    m_poHost->CopyGameSettings(game, contents.settings.data());
    room->RestoreGame(contents.state.data(), stateSize);
    room->SetReplaying(false);
    if (contents.background != 0)
        room->SetTableBackground(contents.background);
    return true;
}

bool GameSaver::ReadHeader(const char* file, SavedGameHeader& header)
{
    if (!file || !m_poHost)
        return false;
    std::FILE* f = std::fopen(ResolveWritePath(file).c_str(), "rb");
    if (!f)
        return false;
    std::vector<u8> bytes(SAVED_GAME_HEADER_SIZE);
    const bool read = std::fread(bytes.data(), bytes.size(), 1, f) == 1;
    std::fclose(f);
    if (!read)
        return false;
    auto loaded = std::make_unique<SavedGameHeader>();
    LoadSavedGameHeader(bytes.data(), *loaded);
    if (!VEK_ASSERT(loaded->whichGame == m_poHost->GetCurrentRoomNum(), kSource))
        return false;
    header = *loaded;
    return true;
}

bool GameSaver::DeleteChosen(SaveRestoreChoice& dialog)
{
    if (const char* file = dialog.GetSelectedFile())
        std::remove(ResolveWritePath(file).c_str());
    return true;
}

bool GameSaver::IsSeatStale(const SavedSeatRecord& record)
{
    if (!IsHumanKind(record.kind))
        return false;
    // A name that is not one of the player files is never opened.
    return !IsValidUserFileName(record.userFile) || !m_poHost->IsPlayerFileOf(record.userFile, record.name);
}

bool GameSaver::AnySeatStale(const std::vector<SavedSeatRecord>& records)
{
    for (const SavedSeatRecord& record : records)
        if (IsSeatStale(record))
            return true;
    return false;
}

void GameSaver::RestoreSeats(const std::vector<SavedSeatRecord>& records)
{
    m_iNumRestoredPlayers = 0;
    const i32 seats = std::min(m_poHost->GetNumSeats(), static_cast<i32>(records.size()));
    for (i32 seat = 0; seat < seats; ++seat)
        m_poHost->DeleteSeatCharacter(seat);

    std::vector<bool> stale(static_cast<size_t>(seats), false);
    for (i32 seat = 0; seat < seats; ++seat) {
        const SavedSeatRecord& r = records[static_cast<size_t>(seat)];
        // Each seat starts over, so nothing of its previous player stays with a computer seat.
        m_poHost->ResetSeat(seat);
        if (r.kind == 0)
            continue;
        ++m_iNumRestoredPlayers;
        if (r.kind == 1) {
            m_poHost->SetSeatComputer(seat, r.characterId);
        } else if (IsSeatStale(r) || !m_poHost->LoadSeat(seat, r.userFile)) {
            // Another player's file is never loaded into the seat (and so never written back).
            m_poHost->ResetSeat(seat);
            stale[static_cast<size_t>(seat)] = true;
            continue;
        }
        m_poHost->SetSeatName(seat, r.name);
    }
    for (i32 seat = 0; seat < seats; ++seat)
        if (stale[static_cast<size_t>(seat)])
            m_poHost->SetSeatComputer(seat, m_poHost->PickComputerCharacter(1));
    for (i32 seat = 0; seat < seats; ++seat)
        if (m_poHost->GetSeatKind(seat) != 0)
            m_poHost->CreateSeatCharacter(seat);
}
