#pragma once
// One hand of partnership Canasta as a fixed record, and its 5,556-byte file layout: written and
// read field by field in little-endian order, and checked whole before a restored one is used.
#include "card/CardCodes.h"
#include "base/Types.h"

#include <cstddef>

// Canasta in the shell's table of games.
constexpr int CANASTA_GAME_ID = 1;
constexpr int CANASTA_TEXT_BASE = 3115000;

constexpr int CANASTA_SEATS = 4;
// Every list (stock, pile, hands, histories) has room for the whole double deck.
constexpr int CANASTA_CARDS = 108;
constexpr int CANASTA_SLOTS = 15;
constexpr int CANASTA_SLOT_SIZE = 11;
// The slots of threes: black threes melded going out, and red threes laid down.
constexpr int CANASTA_BLACK_THREE_SLOT = 2;
constexpr int CANASTA_RED_THREE_SLOT = 3;
// The highest table-talk event code.
constexpr int CANASTA_LAST_TALK_EVENT = 11;

struct CanastaSeatRecord {
    CardCode hand[CANASTA_CARDS];
    CardCode meldedHistory[CANASTA_CARDS];
    CardCode discardedHistory[CANASTA_CARDS];
    CardCode takenFromPile[CANASTA_CARDS];
    CardCode passedCards[CANASTA_CARDS];
    u8 hasDrawn;
    u8 mustReplaceRedThree;
    u8 takingPile;
    u8 askedPartner;
    i32 pileRankPlayed;
    u8 hasMeldedEarlier;
    i32 partnerAnswer;  // -1 none, 0 no, 1 yes
};

struct CanastaRecord {
    CardCode stock[CANASTA_CARDS];
    CardCode discardPile[CANASTA_CARDS];
    CanastaSeatRecord seats[CANASTA_SEATS];
    i32 score[2];
    i32 initialMeldMinimum[2];
    CardCode melds[2][CANASTA_SLOTS][CANASTA_SLOT_SIZE];
    u8 hasInitialMeld[2];
    i8 currentSeat;
    i8 dealer;
    i32 gameNumber;
    i32 handNumber;
    u8 upCardSettled;
    u8 humanMeldedThisTurn;
    u8 handEndedByStock;
    i32 pileRank;
    i32 drawCount;
    i32 actingSeat;
    i32 askPartnerState;
    u8 humanHasMoved;
    u8 handScored;
    u8 statsRecorded;
    u8 thinkPause;
    u8 standingsShown;
    i32 talkEvent;
    i32 talkSeat;
};

// The file layout.
constexpr size_t CANASTA_SEAT_RECORD_SIZE = 1096;
constexpr size_t CANASTA_SAVE_BLOCK_SIZE = 5556;
constexpr size_t CANASTA_RESERVED_SIZE = 16;
constexpr size_t CANASTA_OFFSET_STOCK = CANASTA_RESERVED_SIZE;
constexpr size_t CANASTA_OFFSET_PILE = CANASTA_OFFSET_STOCK + 2 * CANASTA_CARDS;
constexpr size_t CANASTA_OFFSET_SEATS = CANASTA_OFFSET_PILE + 2 * CANASTA_CARDS;
constexpr size_t CANASTA_OFFSET_SCORE = CANASTA_OFFSET_SEATS + CANASTA_SEATS * CANASTA_SEAT_RECORD_SIZE;
constexpr size_t CANASTA_OFFSET_MINIMUM = CANASTA_OFFSET_SCORE + 8;
constexpr size_t CANASTA_OFFSET_MELDS = CANASTA_OFFSET_MINIMUM + 8;
constexpr size_t CANASTA_OFFSET_FLAGS = CANASTA_OFFSET_MELDS + 2 * 2 * CANASTA_SLOTS * CANASTA_SLOT_SIZE;
static_assert(CANASTA_RESERVED_SIZE == 16);
static_assert(CANASTA_OFFSET_PILE == 232 && CANASTA_OFFSET_SEATS == 448);
static_assert(CANASTA_OFFSET_SCORE == 4832 && CANASTA_OFFSET_MINIMUM == 4840);
static_assert(CANASTA_OFFSET_MELDS == 4848 && CANASTA_OFFSET_FLAGS == 5508);
static_assert(5 * 2 * CANASTA_CARDS + 4 + 4 + 4 + 4 == CANASTA_SEAT_RECORD_SIZE);
static_assert(CANASTA_OFFSET_FLAGS + 48 == CANASTA_SAVE_BLOCK_SIZE);

// Writes the record into a block of CANASTA_SAVE_BLOCK_SIZE bytes; reserved bytes and padding
// are zeros.
void WriteCanastaRecord(const CanastaRecord& record, u8* block);
// Reads a block of the given size; false when it is not a whole block. The fields still need
// CheckCanastaRecord.
bool ReadCanastaRecord(const u8* block, size_t size, CanastaRecord* record);
// The first fault of a record from outside, nullptr when it is sound.
const char* CheckCanastaRecord(const CanastaRecord& record);

// A card of the double deck: ranks 2 to 14 in the four suits, or a joker of suit 1 or 2.
bool IsCanastaCard(CardCode card);
