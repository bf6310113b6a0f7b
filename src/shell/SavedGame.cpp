/*
 * Turns a saved game into bytes and back, reads save files whole, checks player file names and
 * formats save dates. BuildSavedGame and ParseSavedGame share one block order (header, seats,
 * optional background record, sized settings, sized state), so a change to one must be matched in
 * the other. Parsing works on local objects and moves them into the result at the end, so a
 * refused file leaves the caller's contents as they were. The Store and Load functions expect a
 * buffer of the record's full size.
 */
#include "shell/SavedGame.h"
#include "base/LittleEndian.h"

#include <cstdio>
#include <cstring>

#include <locale.h>

namespace {

// The background's record: its tag, then the picture's number.
constexpr char kBackgroundTag[4] = {'B', 'K', 'G', 'D'};
constexpr size_t kBackgroundRecordSize = sizeof kBackgroundTag + 4;

// The last byte is overwritten with zero, so a 16-byte name yields at most 15 characters. The size
// must be at least 1.
void LoadTerminated(LittleEndianReader& r, char* text, size_t size)
{
    r.Bytes(text, size);
    text[size - 1] = 0;
}

}  // namespace

void StoreSavedGameHeader(const SavedGameHeader& h, u8* out)
{
    LittleEndianWriter w(out, SAVED_GAME_HEADER_SIZE);
    w.I8(h.whichGame);
    w.Bytes(h.description, sizeof h.description);
    w.Bytes(h.thumbnail, sizeof h.thumbnail);
}

void LoadSavedGameHeader(const u8* in, SavedGameHeader& h)
{
    LittleEndianReader r(in, SAVED_GAME_HEADER_SIZE);
    h.whichGame = r.I8();
    LoadTerminated(r, h.description, sizeof h.description);
    r.Bytes(h.thumbnail, sizeof h.thumbnail);
}

void StoreSavedSeatRecord(const SavedSeatRecord& s, u8* out)
{
    LittleEndianWriter w(out, SAVED_SEAT_RECORD_SIZE);
    w.U8(s.kind);
    w.U8(s.characterId);
    w.Bytes(s.name, sizeof s.name);
    w.Bytes(s.userFile, sizeof s.userFile);
}

void LoadSavedSeatRecord(const u8* in, SavedSeatRecord& s)
{
    LittleEndianReader r(in, SAVED_SEAT_RECORD_SIZE);
    s.kind = r.U8();
    s.characterId = r.U8();
    LoadTerminated(r, s.name, sizeof s.name);
    LoadTerminated(r, s.userFile, sizeof s.userFile);
}

SavedGameContents::SavedGameContents() : header(std::make_unique<SavedGameHeader>()) {}

std::vector<u8> BuildSavedGame(const SavedGameContents& c)
{
    // Each 4 is a length word. With 4 seats, 100 settings bytes, 50 state bytes and no background
    // this gives 135702 + 124 + 4 + 100 + 4 + 50 = 135984 bytes, which the writes below fill
    // exactly.
    std::vector<u8> bytes(SAVED_GAME_HEADER_SIZE + c.seats.size() * SAVED_SEAT_RECORD_SIZE + 4 +
                          c.settings.size() + 4 + c.state.size() + (c.background != 0 ? kBackgroundRecordSize : 0));
    u8* p = bytes.data();
    StoreSavedGameHeader(*c.header, p);
    p += SAVED_GAME_HEADER_SIZE;
    for (const SavedSeatRecord& seat : c.seats) {
        StoreSavedSeatRecord(seat, p);
        p += SAVED_SEAT_RECORD_SIZE;
    }
    LittleEndianWriter w(p, static_cast<size_t>(bytes.data() + bytes.size() - p));
    if (c.background != 0) {
        w.Bytes(kBackgroundTag, sizeof kBackgroundTag);
        w.U32(static_cast<u32>(c.background));
    }
    w.U32(static_cast<u32>(c.settings.size()));
    w.Bytes(c.settings.data(), c.settings.size());
    w.U32(static_cast<u32>(c.state.size()));
    w.Bytes(c.state.data(), c.state.size());
    return bytes;
}

SavedGameCheck ParseSavedGame(const u8* data, size_t size, const SavedGameExpectation& expected,
                              SavedGameContents& out)
{
    size_t at = 0;
    // The position never passes the size, so this subtraction cannot wrap, whereas adding a large
    // declared length to the position could.
    auto has = [&](size_t n) { return n <= size - at; };
    // Reads without a check of its own and moves the position on, so a successful test for the
    // bytes must come before each use.
    auto word = [&] {
        LittleEndianReader r(data + at, 4);
        at += 4;
        return r.U32();
    };

    if (!data || expected.numSeats < 0 || !has(SAVED_GAME_HEADER_SIZE))
        return SavedGameCheck::Damaged;
    auto header = std::make_unique<SavedGameHeader>();
    LoadSavedGameHeader(data, *header);
    at += SAVED_GAME_HEADER_SIZE;
    // The game is compared before the seats are read, because the number of seats expected is that
    // of the current game.
    if (header->whichGame != expected.game)
        return SavedGameCheck::OtherGame;

    std::vector<SavedSeatRecord> seats(static_cast<size_t>(expected.numSeats));
    for (SavedSeatRecord& seat : seats) {
        if (!has(SAVED_SEAT_RECORD_SIZE))
            return SavedGameCheck::Damaged;
        LoadSavedSeatRecord(data + at, seat);
        at += SAVED_SEAT_RECORD_SIZE;
        if (seat.kind > 3)
            return SavedGameCheck::Damaged;
    }

    // The background's record, when there is one, comes before the settings: its tag can never
    // be read as a settings size, so a file without it reads as before.
    i32 background = 0;
    // The full 8 bytes must be present before the tag is compared, which also covers the number
    // read after it.
    if (has(kBackgroundRecordSize) && std::memcmp(data + at, kBackgroundTag, sizeof kBackgroundTag) == 0) {
        at += sizeof kBackgroundTag;
        background = static_cast<i32>(word());
        // BuildSavedGame leaves the record out for 0, so a stored number has to be positive.
        if (background <= 0)
            return SavedGameCheck::Damaged;
    }

    if (!has(4))
        return SavedGameCheck::Damaged;
    const u32 settingsSize = word();
    // A wrong size is reported as a mismatch even if the file is also too short, as this test
    // comes first.
    if (settingsSize != expected.settingsSize)
        return SavedGameCheck::SettingsSizeMismatch;
    if (!has(settingsSize))
        return SavedGameCheck::Damaged;
    std::vector<u8> settings(data + at, data + at + settingsSize);
    at += settingsSize;

    if (!has(4))
        return SavedGameCheck::Damaged;
    const u32 stateSize = word();
    if (expected.fixedStateSize && stateSize != expected.stateSize)
        return SavedGameCheck::StateSizeMismatch;
    // The state is the last block: nothing may follow it.
    if (stateSize != size - at)
        return SavedGameCheck::Damaged;
    // The size test has just matched the declared length with what remains, so this range ends at
    // the last byte. A state declared as 50 bytes with 49 or 51 left does not get here.
    std::vector<u8> state(data + at, data + at + stateSize);

    out.header = std::move(header);
    out.seats = std::move(seats);
    out.settings = std::move(settings);
    out.state = std::move(state);
    out.background = background;
    return SavedGameCheck::Ok;
}

// When the file cannot be opened, the vector keeps its old content; after Failed it may hold part
// of the file.
SavedGameRead ReadSavedGameFile(const std::string& path, std::vector<u8>& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return SavedGameRead::NotOpened;
    bytes.clear();
    bool ok = true;
    u8 chunk[65536];
    for (;;) {
        size_t n = std::fread(chunk, 1, sizeof chunk, file);
        // Tested before appending, so the vector never grows past the limit. A file of exactly the
        // limit is accepted.
        if (bytes.size() + n > MAX_SAVED_GAME_FILE_SIZE) {
            ok = false;
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
        // A short read means the end or an error, and ferror tells which. A file of exactly 65536
        // bytes takes a second read that returns 0.
        if (n < sizeof chunk) {
            ok = !std::ferror(file);
            break;
        }
    }
    std::fclose(file);
    return ok ? SavedGameRead::Ok : SavedGameRead::Failed;
}

// Accepts "user7.log" and "user42.log". "user07.log" fails on the leading zero, and "user100.log"
// fails because after two digits the rest is "0.log".
bool IsValidUserFileName(const char* name)
{
    if (!name || std::strncmp(name, "user", 4) != 0)
        return false;
    const char* p = name + 4;
    if (p[0] < '0' || p[0] > '9')
        return false;
    size_t digits = 1;
    if (p[1] >= '0' && p[1] <= '9') {
        if (p[0] == '0')
            return false;  // one name per number: no leading zero
        digits = 2;
    }
    return std::strcmp(p + digits, ".log") == 0;
}

std::string FormatSavedGameTime(std::time_t when)
{
    std::tm local{};
    if (!localtime_r(&when, &local))
        return std::string();
    char buffer[256];
    // Stays 0 when the locale cannot be made or the text does not fit, which gives an empty
    // string.
    size_t n = 0;
    if (locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0))) {
        n = strftime_l(buffer, sizeof buffer, "%a %b %d, %Y, %I:%M%p", &local, c);
        freelocale(c);
    }
    return std::string(buffer, n);
}
