#pragma once
// Pinochle's ranks, strengths, meld kinds and classes, the card byte of moves and saved games,
// and what each variant changes in the size of the table.
#include "base/Types.h"
#include "card/CardCodes.h"

#include <string>

// Strength within a suit: 9 = 1, jack 2, queen 3, king 4, ten 5, ace 6; another rank asserts and
// is 0.
i16 PinStrength(int rank);
// A counter is a card of strength 4 or more (king, ten, ace).
inline bool PinIsCounter(int rank) { return PinStrength(rank) >= 4; }

// rank in bits 0-3, suit in bits 4-7; 0 names no card.
u8 PinCardByte(int rank, int suit);
void PinDecodeCardByte(u8 byte, int* rank, int* suit);
// " A", " K", " Q", " J", else "%2hd", then the suit letter C, D, H or S (none outside 1-4).
constexpr int PIN_LOG_TEXT_SIZE = 8;
void GetCardLogText(int rank, int suit, char* buffer, size_t size);

// The card as the transcripts write it: "10H", "QS".
std::string PinCardText(int rank, int suit);
// A meld entry as kind:suit:count ("run:H:1", "aces:-:2"); kinds dix, dixx, pinochle, aces,
// kings, queens, jacks, marriage, royal, run, runroyal, none.
std::string PinMeldEntryText(int kind, int suit, int count);

// The meld classes: a card serves in at most one meld of each.
enum PinMeldClass { SEQUENCE = 1, AROUND = 2, SPECIAL = 3 };

enum PinMeldKind {
    mtNone = 0,
    mtDix = 1,
    mtDixExchanged = 2,
    mtPinochle = 3,
    mtAcesAround = 4,
    mtKingsAround = 5,
    mtQueensAround = 6,
    mtJacksAround = 7,
    mtMarriage = 8,
    mtRoyalMarriage = 9,
    mtRun = 10,
    mtRunOnRoyalMarriage = 11,
    mtLast = 12,
};
constexpr int MELD_TILES = 12;

// The value of count (1-4) melds of a kind held together; a kind outside 0-11 or a count outside
// 1-4 asserts and is 0. A run on a royal marriage outside two-hand asserts and keeps its value.
int PinMeldValue(int kind, int count, int gameType);

// The table by variant (PinochleGameType); a type outside 1-5 asserts and answers 0.
i16 PinNumberOfPlayers(int gameType);
i16 PinCardsPerHand(int gameType);
i16 PinDeckSize(int gameType);
// Trump is won in the auction (team auction, double pack).
bool PinIsAuctionGame(int gameType);
// Partners sit opposite (team auction, double pack, team pinochle).
bool PinIsPartnership(int gameType);
// The score a game ends at: 3550 in double pack, else 1000.
int PinGameTarget(int gameType);
