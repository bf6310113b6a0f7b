#pragma once
// The piles of every solitaire game as data: one row a range of pile numbers, with the piles'
// places, fan, opening deal, rule codes and views; each game's pile class fills pile i from its
// game's rows in Init(i) and keeps only its own overrides as code.
//
// Where the games live: the rows and the factory entries of the games are kept in two tables,
// each in a file of its own, so that either can grow without touching the other's lines:
//   SolPileTables.cpp   games 0-8, 10-13, 15-17, 19-34, 46 and 47 (classes in SolPileClasses.h)
//   SolPileTables2.cpp  games 9, 14, 18, 35-45, 48 and 49 (classes in SolPileClasses2.h)
// A game is added by its rows and one SolPileGame entry in its own table's list, nothing else.
#include "base/Types.h"

class SolHand;

// How the cards of a pile lie.
enum SolFan : u8 {
    SOL_FAN_DOWN,     // direction 0, each card a step lower
    SOL_FAN_RIGHT,    // direction 1, each card a step to the right
    SOL_FAN_STACKED,  // direction -1, fan flag clear: every card on the origin
    SOL_FAN_SLOTS,    // direction 0, fan flag set: the class's own steps put the cards on slots
    SOL_FAN_PYRAMID,  // direction 0, fan flag set: the class's own steps lay rows of a pyramid
};

// How a row's list of places gives each pile's x or y.
enum SolPlaceRule : u8 {
    SOL_PLACE_EACH,       // one value for all the row's piles, else one per pile in order
    SOL_PLACE_BY_COLUMN,  // a square of piles: the value of pile (n mod columns)
    SOL_PLACE_BY_ROW,     // a square of piles: the value of pile (n div columns)
};

constexpr i32 SOL_MAX_ROW_PLACES = 10;
// A rule field the pile's Init leaves as the constructor made it.
constexpr i16 SOL_NOT_SET = -1;

struct SolPlaces {
    u8 rule = SOL_PLACE_EACH;
    u8 count = 0;
    i16 at[SOL_MAX_ROW_PLACES] = {};
};

template <typename... T>
constexpr SolPlaces SolEach(T... values)
{
    static_assert(sizeof...(T) >= 1 && sizeof...(T) <= SOL_MAX_ROW_PLACES);
    return {SOL_PLACE_EACH, static_cast<u8>(sizeof...(T)), {static_cast<i16>(values)...}};
}

// The square's columns (x) and rows (y); the column count is the length of the x list.
template <typename... T>
constexpr SolPlaces SolByColumn(T... values)
{
    return {SOL_PLACE_BY_COLUMN, static_cast<u8>(sizeof...(T)), {static_cast<i16>(values)...}};
}

template <typename... T>
constexpr SolPlaces SolByRow(T... values)
{
    return {SOL_PLACE_BY_ROW, static_cast<u8>(sizeof...(T)), {static_cast<i16>(values)...}};
}

struct SolPileRow {
    i16 first;
    i16 last;
    i16 kind;
    SolPlaces x;
    SolPlaces y;
    u8 fan;
    i16 faceDown;
    i16 faceUp;
    i16 capacity;
    i16 build;
    i16 empty;
    i16 emptyRank;
    i16 sequence;
    i16 moveOut;
    bool wrap;
    bool stackImage;
    bool outline;
    i16 rankStep = 1;
    // Per pile of the row, n from 0: faceDown + n x faceDownStep, capacity + n x capacityStep.
    i16 faceDownStep = 0;
    i16 capacityStep = 0;
    // When 0 or more, the squared-pile image is made only while the game's rule option of that
    // number is on.
    i16 stackImageOption = -1;
};

struct SolPileGame {
    i32 id;
    const SolPileRow* rows;
    i32 numRows;
    SolHand* (*make)();
};

struct SolPileGameList {
    const SolPileGame* games;
    i32 count;
};

template <class Pile>
SolHand* MakeSolPileOf()
{
    return new Pile;
}

// The two tables' lists.
SolPileGameList GetSolPileGamesFirst();
SolPileGameList GetSolPileGamesSecond();

// The game's entry, null for a game without one.
const SolPileGame* FindSolPileGame(i32 gameId);
// The row that holds the pile, null when none does.
const SolPileRow* FindSolPileRow(i32 gameId, i32 index);
// The pile's origin from its row.
i32 SolPileRowX(const SolPileRow& row, i32 index);
i32 SolPileRowY(const SolPileRow& row, i32 index);
// Sets pile index of the game from its row and ends with Setup; a pile no row holds is reported
// and keeps the constructor's values.
void InitSolPile(SolHand& pile, i32 gameId, i32 index);
// A new pile of the game's class (registered in the current game's table), not yet Init; null
// for an id outside 0..49 (reported) or a game whose class is not built.
SolHand* MakeSolPile(i32 gameId);
