/*
 * Turns a name and a deal number into a 36-byte record, keeps such records in numbered files in
 * the player's folder, and deals a number out again for a preview. Records pass through the encode
 * and decode pair on their way to and from a file, at a path built by GetSavedHandPath. No cards
 * are stored: DescribeDeal seeds the deal generator with the number and shuffles, and
 * FormatHolding spaces out the letters that it produced.
 */
#include "games/bridge/model/BridgeSavedHand.h"

#include "base/MessageTexts.h"
#include "games/bridge/model/BridgeDeal.h"
#include "shell/GameSaver.h"
#include "shell/Player.h"
#include "shell/SavedGame.h"
#include "shell/Shell.h"
#include "veklib/platform/AtomicFile.h"
#include "veklib/platform/Paths.h"

#include <sys/stat.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

constexpr i32 kTextVoid = 73;
// Ace, King, Queen, Jack and Ten; Nine .. Two are digits.
constexpr i32 kTextHonours[5] = {23, 24, 25, 26, 27};

// The player's folder as the saver names it: the user file's name before its first dot.
bool GetPlayerFolder(std::string& folder)
{
    Player* pPlayer = shell ? shell->GetPlayer(0) : nullptr;
    const char* pUserFile = pPlayer ? pPlayer->GetUserFileName() : nullptr;
    if (!IsValidUserFileName(pUserFile))
        return false;
    // The copy ends at the first dot, so the check above has to let through only names that have
    // one.
    folder.assign(pUserFile, std::strchr(pUserFile, '.'));
    return true;
}

}  // namespace

BridgeSavedHand MakeSavedHand(const char* pName, u32 uDealNumber)
{
    BridgeSavedHand bsh;
    std::memset(&bsh, 0, sizeof bsh);
    // The memset leaves twelve zeros after the 20 characters, so the name stays terminated even
    // when strncpy cuts it without adding a zero.
    if (pName)
        std::strncpy(bsh.szName, pName, BRIDGE_SAVED_HAND_NAME_CHARS);
    bsh.uDealNumber = uDealNumber;
    return bsh;
}

std::string GetSavedHandName(const BridgeSavedHand& bsh) { return std::string(bsh.szName, strnlen(bsh.szName, sizeof bsh.szName)); }

void EncodeSavedHand(const BridgeSavedHand& bsh, u8 (&bytes)[BRIDGE_SAVED_HAND_SIZE])
{
    std::memset(bytes, 0, sizeof bytes);
    const std::string name = GetSavedHandName(bsh);
    // At most 31 bytes are copied, so byte 31 stays zero and the name in the file is terminated.
    std::memcpy(bytes, name.data(), std::min<size_t>(name.size(), 31));
    // Low byte first on any machine: 0x01020304 goes out as 04 03 02 01 in bytes 32 to 35.
    for (int i = 0; i < 4; ++i)
        bytes[32 + i] = static_cast<u8>(bsh.uDealNumber >> (8 * i));
}

void DecodeSavedHand(const u8 (&bytes)[BRIDGE_SAVED_HAND_SIZE], BridgeSavedHand& bsh)
{
    // All 32 bytes are taken as they come, perhaps without a zero, so read the name through
    // GetSavedHandName, which stops at 32.
    std::memcpy(bsh.szName, bytes, sizeof bsh.szName);
    bsh.uDealNumber = 0;
    for (int i = 0; i < 4; ++i)
        bsh.uDealNumber |= static_cast<u32>(bytes[32 + i]) << (8 * i);
}

bool GetSavedHandPath(i32 n, bool bMakeFolder, std::string& path)
{
    char name[24];
    std::snprintf(name, sizeof name, "bhand%hd.sav", static_cast<short>(n));
    if (bMakeFolder) {
        if (!shell)
            return false;
        std::string made = name;
        if (!shell->GetGameSaver().MakeSavePath(made))
            return false;
        path = made;
        return true;
    }
    std::string folder;
    if (!GetPlayerFolder(folder))
        return false;
    path = folder + "\\" + name;
    return true;
}

bool ReadSavedHand(const std::string& path, BridgeSavedHand& bsh)
{
    std::FILE* file = std::fopen(ResolveWritePath(path.c_str()).c_str(), "rb");
    if (!file)
        return false;
    u8 bytes[BRIDGE_SAVED_HAND_SIZE];
    // fread counts whole items, so a file shorter than 36 bytes gives 0 and bsh is left untouched.
    // Bytes after the 36th are ignored.
    const bool bRead = std::fread(bytes, sizeof bytes, 1, file) == 1;
    std::fclose(file);
    if (!bRead)
        return false;
    DecodeSavedHand(bytes, bsh);
    return true;
}

bool WriteSavedHand(const std::string& path, const BridgeSavedHand& bsh)
{
    u8 bytes[BRIDGE_SAVED_HAND_SIZE];
    EncodeSavedHand(bsh, bytes);
    AtomicFileWriter writer(ResolveWritePath(path.c_str()));
    // The chain stops at the first failure, so Commit is reached only after the whole record was
    // written.
    return writer.Open() && writer.Write(bytes, sizeof bytes) && writer.Commit();
}

std::string GetSavedHandDate(const std::string& path)
{
    struct stat st;
    if (::stat(ResolveWritePath(path.c_str()).c_str(), &st) != 0)
        return std::string();
    std::tm local;
    if (!localtime_r(&st.st_mtime, &local))
        return std::string();
    // The English day and month names whatever the user's locale.
    locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    // This changes the calling thread only. If newlocale failed, the date is formatted in the
    // locale already in force.
    locale_t previous = c ? uselocale(c) : static_cast<locale_t>(0);
    char text[256] = "";
    std::strftime(text, sizeof text, "%a %b %d, %Y, %I:%M%p", &local);
    if (c) {
        // The old locale goes back first, because a locale must not be freed while it is in use.
        uselocale(previous);
        freelocale(c);
    }
    return text;
}

std::vector<BridgeSavedHandEntry> ListSavedHands()
{
    std::vector<BridgeSavedHandEntry> entries;
    for (i32 n = 0; n < BRIDGE_MAX_SAVED_HANDS; ++n) {
        std::string path;
        if (!GetSavedHandPath(n, false, path))
            break;
        BridgeSavedHand bsh;
        // Missing numbers are skipped, so an entry's index can differ from its n: with only files
        // 0 and 2, the second entry has n 2.
        if (ReadSavedHand(path, bsh))
            entries.push_back({GetSavedHandName(bsh), path, n});
    }
    return entries;
}

void DescribeDeal(u32 uDealNumber, BridgeDealDescription& out)
{
    SeedDeal(uDealNumber);
    BridgeDeal bd;
    bd.Shuffle();
    const BridgeSeat* seats[4] = {&BridgeSeat::South, &BridgeSeat::West, &BridgeSeat::North, &BridgeSeat::East};
    const BridgeCardSuit* suits[4] = {&BridgeCard::SpadesSuit, &BridgeCard::HeartsSuit, &BridgeCard::DiamondsSuit,
                                      &BridgeCard::ClubsSuit};
    char letters[13];
    for (int r = 0; r < 8; ++r)
        letters[r] = static_cast<char>('2' + r);
    for (int h = 0; h < 5; ++h) {
        const char* text = ::GetText(kTextHonours[h]);
        // Ace to Ten go into letters 12 down to 8, above the digits 2 to 9 in letters 0 to 7.
        letters[12 - h] = text && text[0] ? text[0] : '?';
    }
    for (int b = 0; b < 4; ++b) {
        const BridgeHand bh = bd.GetHand(*seats[b]);
        for (int j = 0; j < 4; ++j) {
            const u16 bits = bh.GetCardsInSuit(*suits[j]).GetBits();
            char* p = out.aszHoldings[b][j];
            // Bit r stands for letters[r], so counting down puts the Ace first: bits 12, 10, 8 and
            // 0 give "AQT2". Thirteen cards and the zero just fill the 14 characters.
            for (int r = 12; r >= 0; --r)
                if (bits & (1u << r))
                    *p++ = letters[r];
            *p = '\0';
        }
    }
}

std::string FormatHolding(const char* pHolding)
{
    if (!pHolding || !*pHolding)
        return ::GetText(kTextVoid);
    const char* pTen = ::GetText(kTextHonours[4]);
    const char ten = pTen && pTen[0] ? pTen[0] : 'T';
    std::string text;
    for (const char* p = pHolding; *p; ++p) {
        if (!text.empty())
            text += ' ';
        // The stored Ten is one letter and is widened only here: "AQT2" becomes "A Q 10 2".
        if (*p == ten)
            text += "10";
        else
            text += *p;
    }
    return text;
}
