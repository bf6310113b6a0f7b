/*
 * Turns ranks, suits, meld kinds and game types into numbers and text. It holds no state, so each
 * answer depends on the arguments alone. The table-size functions share one guard on the game type
 * and answer 0 when it fails; the two predicates and the target compare directly, so an unknown
 * type gets false or the default. The text functions replace a rank or suit out of range instead
 * of failing.
 */
#include "games/pinochle/PinochleCards.h"

#include "base/Assert.h"
#include "games/pinochle/PinochleSettings.h"

#include <cstdio>

namespace {

constexpr const char* kSource = "card\\pinochlecard";

// Rows follow PinMeldKind and columns are count - 1, so a kind moved or added in the enum needs
// its row moved too. Two runs read row 10, column 1: 1500.
constexpr int kValues[mtLast][4] = {
    {0, 0, 0, 0},             // none
    {10, 20, 30, 40},         // dix
    {10, 20, 30, 40},         // dix exchanged
    {40, 300, 900, 2700},     // pinochle
    {100, 1000, 2000, 4000},  // aces
    {80, 800, 1600, 3200},    // kings
    {60, 600, 1200, 2400},    // queens
    {40, 400, 800, 1600},     // jacks
    {20, 40, 60, 80},         // marriage
    {40, 80, 120, 160},       // royal marriage
    {150, 1500, 3000, 6000},  // run
    {150, 300, 450, 600},     // run on a royal marriage: what the finder credits for each
};

bool KnownType(int gameType)
{
    return VEK_ASSERT(gameType >= PGT_TEAMAUCTION && gameType <= PGT_TWOHANDPINOCHLE, kSource);
}

}  // namespace

// The ten ranks above the king here although its rank code lies below the jack's, so rank codes
// can't be compared to see which card is stronger.
i16 PinStrength(int rank)
{
    switch (rank) {
    case NINE: return 1;
    case JACK: return 2;
    case QUEEN: return 3;
    case KING: return 4;
    case TEN: return 5;
    case ACEHIGH: return 6;
    default: VEK_ASSERT(false, kSource); return 0;
    }
}

// Both halves are masked to four bits so neither spills into the other: rank 10 with suit 3 gives
// 0x3A.
u8 PinCardByte(int rank, int suit) { return static_cast<u8>((rank & 0x0F) | (suit & 0x0F) << 4); }

void PinDecodeCardByte(u8 byte, int* rank, int* suit)
{
    *rank = byte & 0x0F;
    *suit = byte >> 4;
}

// The number is padded to two places, so a nine of clubs reads " 9C" and lines up with "10H" and "
// KS".
void GetCardLogText(int rank, int suit, char* buffer, size_t size)
{
    static const char* const kCourt[] = {" J", " Q", " K", " A"};
    static const char* const kSuits[] = {"C", "D", "H", "S"};
    const char* letter = suit >= CLUBS && suit <= SPADES ? kSuits[suit - 1] : "";
    if (rank >= JACK && rank <= ACEHIGH)
        std::snprintf(buffer, size, "%s%s", kCourt[rank - JACK], letter);
    else
        std::snprintf(buffer, size, "%2hd%s", static_cast<short>(rank), letter);
}

std::string PinCardText(int rank, int suit)
{
    static const char* const kRanks[] = {"9", "10", "J", "Q", "K", "A"};
    const std::string r = rank >= NINE && rank <= ACEHIGH ? kRanks[rank - NINE] : "?";
    return r + (suit >= CLUBS && suit <= SPADES ? "CDHS"[suit - 1] : '?');
}

std::string PinMeldEntryText(int kind, int suit, int count)
{
    static const char* const kKinds[mtLast] = {"none",  "dix",   "dixx",     "pinochle", "aces",  "kings",
                                               "queens", "jacks", "marriage", "royal",    "run",   "runroyal"};
    const std::string name = kind >= mtNone && kind < mtLast ? kKinds[kind] : "none";
    const std::string s = suit >= CLUBS && suit <= SPADES ? std::string(1, "CDHS"[suit - 1]) : "-";
    return name + ":" + s + ":" + std::to_string(count);
}

// The kind is checked before it indexes the table, and the count test keeps count - 1 within the
// four columns; a count of 0 is worth 0.
int PinMeldValue(int kind, int count, int gameType)
{
    if (!VEK_ASSERT(kind >= mtNone && kind < mtLast, kSource))
        return 0;
    VEK_ASSERT(kind != mtRunOnRoyalMarriage || gameType == PGT_TWOHANDPINOCHLE, kSource);
    if (kind == mtNone || count < 1 || count > 4)
        return 0;
    return kValues[kind][count - 1];
}

i16 PinNumberOfPlayers(int gameType)
{
    if (!KnownType(gameType))
        return 0;
    return gameType == PGT_TWOHANDPINOCHLE ? 2 : 4;
}

i16 PinCardsPerHand(int gameType)
{
    if (!KnownType(gameType))
        return 0;
    return gameType == PGT_DOUBLEPACK ? 20 : 12;
}

i16 PinDeckSize(int gameType)
{
    if (!KnownType(gameType))
        return 0;
    return gameType == PGT_DOUBLEPACK ? 80 : 48;
}

bool PinIsAuctionGame(int gameType) { return gameType == PGT_TEAMAUCTION || gameType == PGT_DOUBLEPACK; }

// A range test: it holds only while the partnership types stay next to each other in the enum.
bool PinIsPartnership(int gameType) { return gameType >= PGT_TEAMAUCTION && gameType <= PGT_TEAMPINOCHLE; }

int PinGameTarget(int gameType) { return gameType == PGT_DOUBLEPACK ? 3550 : 1000; }
