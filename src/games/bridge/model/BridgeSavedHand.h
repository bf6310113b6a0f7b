#pragma once
// A Bridge deal kept under a name: one small file per deal in the logged-in player's folder,
// bhand0.sav .. bhand99.sav, holding the name and the deal number (the seed the deal is shuffled
// from, so the number alone brings back all 52 cards). Files are written whole or not at all, and
// read only when they hold a whole record.
#include "base/Types.h"

#include <string>
#include <vector>

struct BridgeSavedHand {
    // As typed, at most 20 characters, ended by a zero; the bytes after it are zeros.
    char szName[32];
    // Little-endian in the file.
    u32 uDealNumber;
};
static_assert(sizeof(BridgeSavedHand) == 36);

constexpr size_t BRIDGE_SAVED_HAND_SIZE = 36;
constexpr i32 BRIDGE_SAVED_HAND_NAME_CHARS = 20;
constexpr i32 BRIDGE_MAX_SAVED_HANDS = 100;

// A record with that name (cut to 20 characters) and number, the rest of the name zeros.
BridgeSavedHand MakeSavedHand(const char* pName, u32 uDealNumber);
// The name up to its first zero within the 32 bytes (all 32 when there is none).
std::string GetSavedHandName(const BridgeSavedHand& bsh);

void EncodeSavedHand(const BridgeSavedHand& bsh, u8 (&bytes)[BRIDGE_SAVED_HAND_SIZE]);
void DecodeSavedHand(const u8 (&bytes)[BRIDGE_SAVED_HAND_SIZE], BridgeSavedHand& bsh);

// The file's system path ("user3\bhand7.sav"); false when no player with a player file is
// logged in. With bMakeFolder the player's folder is made when missing.
bool GetSavedHandPath(i32 n, bool bMakeFolder, std::string& path);
// False when the file is missing, shorter than a record or unreadable.
bool ReadSavedHand(const std::string& path, BridgeSavedHand& bsh);
// Through a temporary file renamed into place: true only when the whole record went out; any
// failure leaves the old file as it was.
bool WriteSavedHand(const std::string& path, const BridgeSavedHand& bsh);
// The file's modification time in local time, "Mon Jan 05, 2026, 03:07PM"; empty when unknown.
std::string GetSavedHandDate(const std::string& path);

struct BridgeSavedHandEntry {
    std::string name;
    std::string path;
    i32 n;
};
// The readable saved hands, in file-number order.
std::vector<BridgeSavedHandEntry> ListSavedHands();

// The four hands of a deal number, South, West, North, East by Spades, Hearts, Diamonds, Clubs:
// each holding its cards' letters from the Ace down ("AQT2"). The deal generator is left seeded
// as dealing that number leaves it.
struct BridgeDealDescription {
    char aszHoldings[4][4][14];
};
void DescribeDeal(u32 uDealNumber, BridgeDealDescription& out);
// A holding as the preview shows it: letters between blanks, a Ten as "10", a void as its mark.
std::string FormatHolding(const char* pHolding);
