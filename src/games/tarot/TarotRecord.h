#pragma once
// The whole of one French Tarot game as a fixed record, copied in one piece (current, start of
// hand, replay backup), and the room's saved block made of two of them. The block goes to files,
// so it is written and read field by field in little-endian order; the in-memory layout happens
// to match the file, which the checks below hold to.
#include "card/CardCodes.h"
#include "base/Types.h"

#include <cstddef>

constexpr int TAROT_GAME_ID = 16;
constexpr int TAROT_TEXT_BASE = 3117000;

constexpr int TAROT_NUM_PLAYERS = 4;
constexpr int TAROT_DECK_SIZE = 78;
constexpr int TAROT_HAND_SIZE = 18;
constexpr int TAROT_CHIEN_SIZE = 6;
// The taker's hand while it holds the chien.
constexpr int TAROT_MAX_HAND = TAROT_HAND_SIZE + TAROT_CHIEN_SIZE;
constexpr int TAROT_NUM_TRICKS = 18;
constexpr int TAROT_POIGNEE_CARDS = 15;
constexpr int TAROT_SCORE_LINES = 13;
constexpr int TAROT_SCORE_LINE_SIZE = 128;
// trickNumber once the hand is played out (or claimed).
constexpr int TAROT_HAND_OVER = TAROT_NUM_TRICKS + 1;

// Plain-suit court ranks (the card framework's names are those of the 52-card deck).
constexpr int TAROT_JACK = 11;
constexpr int TAROT_KNIGHT = 12;
constexpr int TAROT_QUEEN = 13;
constexpr int TAROT_KING = 14;

// Contract codes (a seat's bid).
constexpr int TAROT_NO_BID = -1;
constexpr int TAROT_PASS = 0;
constexpr int TAROT_PRISE = 1;
constexpr int TAROT_GARDE = 2;
constexpr int TAROT_GARDE_SANS = 3;
constexpr int TAROT_GARDE_CONTRE = 4;

// Teams.
constexpr int TAROT_TEAM_NONE = 0;
constexpr int TAROT_TEAM_TAKER = 1;
constexpr int TAROT_TEAM_DEFENCE = 2;

// handScored: the hand's scoring steps, each made once however often the end of hand is entered.
constexpr u8 TAROT_HAND_NOT_SCORED = 0;
constexpr u8 TAROT_HAND_SCORED = 1;
constexpr u8 TAROT_HAND_RECORDED = 2;

enum TarotPhase : i32 {
    TAROT_PHASE_DEAL = 1,
    TAROT_PHASE_BIDDING = 2,
    TAROT_PHASE_CHIEN_SHOWN = 3,
    TAROT_PHASE_TAKE_CHIEN = 4,
    TAROT_PHASE_DISCARD = 5,
    TAROT_PHASE_TRUMPS_SHOWN = 6,
    TAROT_PHASE_DECLARATIONS = 7,
    TAROT_PHASE_POIGNEE_SHOWN = 8,
    TAROT_PHASE_PLAY = 9,
    TAROT_PHASE_END_OF_HAND = 10,
};

enum TarotTalkEvent : i32 {
    TAROT_TALK_NONE = -1,
    TAROT_TALK_BID = 1,
    TAROT_TALK_TAKER = 2,
    TAROT_TALK_SLAM = 3,
    TAROT_TALK_POIGNEE = 4,
    TAROT_TALK_MISERE = 5,
    TAROT_TALK_RICH_TRICK = 6,
    TAROT_TALK_VERY_RICH_TRICK = 7,
    TAROT_TALK_JUST_MADE = 8,
    TAROT_TALK_JUST_FAILED = 9,
    TAROT_TALK_MADE = 10,
    TAROT_TALK_FAILED = 11,
    TAROT_TALK_BIG_MADE = 12,
    TAROT_TALK_BIG_FAILED = 13,
    TAROT_TALK_GAME_OVER = 14,
};

struct TarotTrickRecord {
    i32 leader;                             // -1: not played
    u16 cards[TAROT_NUM_PLAYERS];           // by seat
};

struct TarotPlayerRecord {
    i32 score;
    i8 bid;
    u8 padding1;
    u16 hand[TAROT_MAX_HAND];
    u16 poigneeCards[TAROT_POIGNEE_CARDS];
    u16 cardPlayed;
    u16 won[TAROT_DECK_SIZE];
    u8 padding2[2];
    i32 poigneeLevel;                       // -1 not decided, 0 none, 1..3
    u8 misere;
    u8 slamAnnounced;
    u8 padding3[2];
};

struct TarotRecord {
    i32 gamesStarted;
    i32 handNumber;
    i32 trickNumber;                        // 0 before the deal, 1..18, 19 played out
    i32 dealer;
    i32 leader;
    i32 taker;
    u8 claimOffered;
    u8 handScored;
    u8 gameEndHandled;
    u8 trickCollected;
    u8 computerPaused;
    u8 padding1[3];
    i32 talkEvent;
    i32 talkSeat;
    i32 promptSeat;
    u8 excuseKept;
    u8 padding2[3];
    i32 phase;
    i32 poigneeShownSeat;
    i32 poigneeShownLevel;
    u8 coin;
    u8 padding3;
    u16 chien[TAROT_CHIEN_SIZE];
    u16 originalChien[TAROT_CHIEN_SIZE];
    u16 takerHandAtContract[TAROT_HAND_SIZE];
    u16 deck[TAROT_DECK_SIZE];
    u8 padding4[2];
    TarotTrickRecord tricks[TAROT_NUM_TRICKS];
    TarotPlayerRecord players[TAROT_NUM_PLAYERS];
    char scoreLines[TAROT_SCORE_LINES][TAROT_SCORE_LINE_SIZE];
    i32 handScores[TAROT_NUM_PLAYERS];
};

constexpr int TAROT_TRICK_RECORD_SIZE = 12;
constexpr int TAROT_PLAYER_RECORD_SIZE = 252;
constexpr int TAROT_RECORD_SIZE = 3184;
constexpr int TAROT_SAVE_BLOCK_SIZE = 2 * TAROT_RECORD_SIZE;

static_assert(sizeof(TarotTrickRecord) == TAROT_TRICK_RECORD_SIZE);
static_assert(offsetof(TarotTrickRecord, cards) == 4);
static_assert(sizeof(TarotPlayerRecord) == TAROT_PLAYER_RECORD_SIZE);
static_assert(offsetof(TarotPlayerRecord, bid) == 4);
static_assert(offsetof(TarotPlayerRecord, hand) == 6);
static_assert(offsetof(TarotPlayerRecord, poigneeCards) == 54);
static_assert(offsetof(TarotPlayerRecord, cardPlayed) == 84);
static_assert(offsetof(TarotPlayerRecord, won) == 86);
static_assert(offsetof(TarotPlayerRecord, poigneeLevel) == 244);
static_assert(offsetof(TarotPlayerRecord, misere) == 248);
static_assert(offsetof(TarotPlayerRecord, slamAnnounced) == 249);
static_assert(sizeof(TarotRecord) == TAROT_RECORD_SIZE);
static_assert(offsetof(TarotRecord, handNumber) == 4);
static_assert(offsetof(TarotRecord, trickNumber) == 8);
static_assert(offsetof(TarotRecord, dealer) == 12);
static_assert(offsetof(TarotRecord, leader) == 16);
static_assert(offsetof(TarotRecord, taker) == 20);
static_assert(offsetof(TarotRecord, claimOffered) == 24);
static_assert(offsetof(TarotRecord, handScored) == 25);
static_assert(offsetof(TarotRecord, gameEndHandled) == 26);
static_assert(offsetof(TarotRecord, trickCollected) == 27);
static_assert(offsetof(TarotRecord, computerPaused) == 28);
static_assert(offsetof(TarotRecord, talkEvent) == 32);
static_assert(offsetof(TarotRecord, talkSeat) == 36);
static_assert(offsetof(TarotRecord, promptSeat) == 40);
static_assert(offsetof(TarotRecord, excuseKept) == 44);
static_assert(offsetof(TarotRecord, phase) == 48);
static_assert(offsetof(TarotRecord, poigneeShownSeat) == 52);
static_assert(offsetof(TarotRecord, poigneeShownLevel) == 56);
static_assert(offsetof(TarotRecord, coin) == 60);
static_assert(offsetof(TarotRecord, chien) == 62);
static_assert(offsetof(TarotRecord, originalChien) == 74);
static_assert(offsetof(TarotRecord, takerHandAtContract) == 86);
static_assert(offsetof(TarotRecord, deck) == 122);
static_assert(offsetof(TarotRecord, tricks) == 280);
static_assert(offsetof(TarotRecord, players) == 496);
static_assert(offsetof(TarotRecord, scoreLines) == 1504);
static_assert(offsetof(TarotRecord, handScores) == 3168);

// A card of the Tarot deck: ranks 1..14 of the plain suits, trumps 1..21, the Excuse (1 of suit 6).
bool IsTarotCard(u16 code);

// Writes the record as its TAROT_RECORD_SIZE file bytes (padding written as zeros).
void WriteTarotRecord(const TarotRecord& record, u8* out);
// Reads and checks file bytes: a record whose seats, phases, codes or cards do not make a possible
// game is refused; the answer is false, *error names the fault and *record is untouched.
bool ReadTarotRecord(const u8* in, TarotRecord* record, const char** error);

// The saved block: the current record, then the start-of-hand snapshot.
void WriteTarotSaveBlock(const TarotRecord& current, const TarotRecord& handStart, u8* out);
bool ReadTarotSaveBlock(const u8* in, TarotRecord* current, TarotRecord* handStart, const char** error);
