#pragma once
// The Skat table as a fixed record: its constants, the 552-byte layout that a saved game holds
// twelve times (the current record, the start of the hand and the ten trick snapshots), written
// and read field by field in little-endian order, and the check a restored block must pass.
#include "card/CardCodes.h"
#include "base/Types.h"

#include <cstddef>

constexpr int SKAT_NUM_PLAYERS = 3;
constexpr int SKAT_HAND_SIZE = 10;
constexpr int SKAT_SKAT_SIZE = 2;
constexpr int SKAT_HAND_SLOTS = SKAT_HAND_SIZE + SKAT_SKAT_SIZE;
constexpr int SKAT_DECK_SIZE = 32;
constexpr int SKAT_VOID_SUITS = 5;  // clubs .. spades, then the trump pseudo-suit
constexpr int TRUMPS = 5;

constexpr int SKAT_DECLARER_PILE = 0;
constexpr int SKAT_OPPONENT_PILE = 1;

constexpr int SKAT_GAMETYPE_HANDS = 1;
constexpr int SKAT_GAMETYPE_POINTS = 2;
constexpr int SKILL_POOR = 1;
constexpr int SKILL_AVERAGE = 2;
constexpr int SKILL_EXPERT = 3;

constexpr int SKATCT_NONE = 0;
constexpr int SKATCT_NULL = 1;
constexpr int SKATCT_CLUBS = 2;
constexpr int SKATCT_SPADES = 3;
constexpr int SKATCT_HEARTS = 4;
constexpr int SKATCT_DIAMONDS = 5;
constexpr int SKATCT_GRAND = 6;
constexpr int SKATCT_RAMSCH = 7;

constexpr int SKATA_SCHNEIDER = 1;
constexpr int SKATA_SCHWARZ = 3;
constexpr int SKATA_OPEN = 7;
constexpr int SKATA_NULL_OPEN = 4;

constexpr int SKATR_NONE = 0;
constexpr int SKATR_RAMSCH = 1;
constexpr int SKATR_SCHIEBERAMSCH = 2;

constexpr int SKAT_LE_NONE = 0;
constexpr int SKAT_LE_GAME_OVER = 11;

constexpr int SKAT_GS_DEAL_CARDS = 0;
constexpr int SKAT_GS_AUCTION_FM = 1;
constexpr int SKAT_GS_AUCTION_MR = 2;
constexpr int SKAT_GS_NO_BIDS_YET = 3;
constexpr int SKAT_GS_RAMSCH_GRAND_BID = 4;
constexpr int SKAT_GS_PICKUP_SKAT = 5;
constexpr int SKAT_GS_EXCHANGE_SKAT = 6;
constexpr int SKAT_GS_CHOOSE_CONTRACT = 7;
constexpr int SKAT_GS_PLAYING = 8;
constexpr int SKAT_GS_SCORING = 9;
constexpr int SKAT_GS_GAME_OVER = 10;

constexpr int RAMSCH_GS_NONE = 0;
constexpr int RAMSCH_GS_GRAND_BID = 1;
constexpr int RAMSCH_GS_EXCHANGE_SKAT = 2;
constexpr int RAMSCH_GS_GRAND = 3;
constexpr int RAMSCH_GS_PLAYING = 4;
constexpr int RAMSCH_GS_SCORING = 5;

struct SkatLastEvent {
    i32 situation = 0;
    i32 player = 0;
    u8 updatePlaques = 0;
    u8 auctionOver = 0;
};

struct SkatVoid {
    u8 known = 0;
    i32 trick = 0;
};

struct SkatPlayerRecord {
    CardCode hand[SKAT_HAND_SLOTS] = {};
    CardCode dealtHand[SKAT_HAND_SIZE] = {};
    CardCode playedCards[SKAT_HAND_SIZE] = {};
    i32 score = 0;
    i32 sortContract = 0;
    u8 declinedToTrump = 0;
    u8 playerFlag = 0;
    u8 passed = 0;
    u8 hasBid = 0;
    u8 tookRamschSkat = 0;
    u8 tookSkat = 0;
    i32 doubledInTrick = 0;
};

struct SkatStateRecord {
    u8 freshGame = 0;
    i32 gameNumber = 0;
    i32 handNumber = 0;
    i8 trickNumber = 0;
    u8 requestedFinishHandEarly = 0;
    i32 concededPlayer = 0;
    i8 dealer = 0;
    i8 declarer = 0;
    i8 currentPlayer = 0;
    i8 playerToMove = 0;
    SkatLastEvent lastEvent;
    i32 contract = 0;
    u8 announcements = 0;
    u8 handGame = 0;
    i32 multiplier = 0;
    u8 skatLowersMatadors = 0;
    i32 bid = 0;
    SkatVoid voids[SKAT_NUM_PLAYERS][SKAT_VOID_SUITS] = {};
    i32 gameStage = 0;
    i32 ramschStage = 0;
    CardCode skat[SKAT_SKAT_SIZE] = {};
    CardCode originalSkat[SKAT_SKAT_SIZE] = {};
    CardCode receivedSkat[SKAT_SKAT_SIZE] = {};
    CardCode deck[SKAT_DECK_SIZE] = {};
    i32 trickWinner[SKAT_HAND_SIZE] = {};
    SkatPlayerRecord players[SKAT_NUM_PLAYERS];
};

// The file layout.
constexpr size_t SKAT_PLAYER_RECORD_SIZE = 84;
constexpr size_t SKAT_STATE_RECORD_SIZE = 552;
constexpr size_t SKAT_SAVED_RECORDS = 12;
constexpr size_t SKAT_SAVE_BLOCK_SIZE = SKAT_SAVED_RECORDS * SKAT_STATE_RECORD_SIZE;
constexpr size_t SKAT_OFFSET_LAST_EVENT = 24;
constexpr size_t SKAT_OFFSET_CONTRACT = 36;
constexpr size_t SKAT_OFFSET_MULTIPLIER = 44;
constexpr size_t SKAT_OFFSET_BID = 52;
constexpr size_t SKAT_OFFSET_VOIDS = 56;
constexpr size_t SKAT_VOID_ENTRY_SIZE = 8;
constexpr size_t SKAT_OFFSET_GAME_STAGE = 176;
constexpr size_t SKAT_OFFSET_SKAT = 184;
constexpr size_t SKAT_OFFSET_DECK = 196;
constexpr size_t SKAT_OFFSET_TRICK_WINNER = 260;
constexpr size_t SKAT_OFFSET_PLAYERS = 300;
constexpr size_t SKAT_PLAYER_OFFSET_DEALT = 24;
constexpr size_t SKAT_PLAYER_OFFSET_PLAYED = 44;
constexpr size_t SKAT_PLAYER_OFFSET_SCORE = 64;
constexpr size_t SKAT_PLAYER_OFFSET_DOUBLED = 80;
static_assert(SKAT_OFFSET_VOIDS + SKAT_NUM_PLAYERS * SKAT_VOID_SUITS * SKAT_VOID_ENTRY_SIZE == SKAT_OFFSET_GAME_STAGE);
static_assert(SKAT_OFFSET_SKAT + 3 * 2 * SKAT_SKAT_SIZE == SKAT_OFFSET_DECK);
static_assert(SKAT_OFFSET_DECK + 2 * SKAT_DECK_SIZE == SKAT_OFFSET_TRICK_WINNER);
static_assert(SKAT_OFFSET_TRICK_WINNER + 4 * SKAT_HAND_SIZE == SKAT_OFFSET_PLAYERS);
static_assert(SKAT_OFFSET_PLAYERS + SKAT_NUM_PLAYERS * SKAT_PLAYER_RECORD_SIZE == SKAT_STATE_RECORD_SIZE);
static_assert(2 * SKAT_HAND_SLOTS == SKAT_PLAYER_OFFSET_DEALT);
static_assert(SKAT_PLAYER_OFFSET_DEALT + 2 * SKAT_HAND_SIZE == SKAT_PLAYER_OFFSET_PLAYED);
static_assert(SKAT_PLAYER_OFFSET_PLAYED + 2 * SKAT_HAND_SIZE == SKAT_PLAYER_OFFSET_SCORE);
static_assert(SKAT_PLAYER_OFFSET_SCORE + 4 + 4 + 6 + 2 == SKAT_PLAYER_OFFSET_DOUBLED);
static_assert(SKAT_PLAYER_OFFSET_DOUBLED + 4 == SKAT_PLAYER_RECORD_SIZE);
static_assert(SKAT_SAVE_BLOCK_SIZE == 6624);

// Writes one record into SKAT_STATE_RECORD_SIZE bytes; padding is zeros.
void WriteSkatStateRecord(const SkatStateRecord& record, u8* out);
// Reads one record from SKAT_STATE_RECORD_SIZE bytes; the fields still need IsSkatRecordSound.
SkatStateRecord ReadSkatStateRecord(const u8* in);
// Every field in its range and every card in one place (see the save block's check).
bool IsSkatRecordSound(const SkatStateRecord& record);
// Exactly SKAT_SAVE_BLOCK_SIZE bytes whose current and start records are sound and whose trick
// snapshots are sound or all zeros.
bool IsSkatSaveBlockSound(const u8* block, size_t size);

// A card of the 32-card deck: 7 to ace of the four suits.
bool IsSkatCard(CardCode card);
// 0 or a value of the bid ladder.
bool IsSkatLadderBid(i32 bid);
// The ladder, lowest first.
constexpr int SKAT_NUM_BIDS = 63;
extern const i32 kSkatBidLadder[SKAT_NUM_BIDS];
