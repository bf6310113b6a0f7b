/*
 * Turns the pile tables into live piles. MakeSolPile finds a game's entry by id and calls its
 * maker; InitSolPile then fills one pile from the row whose number range holds it. Both search the
 * first list before the second, so an id present in both would resolve to the first. The offset of
 * a pile within its row, index minus first, drives both its place and its stepped counts.
 */
#include "games/solitaire/core/SolPileRow.h"

#include "base/Assert.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolSettings.h"

namespace {

constexpr const char* kSource = "card\\solhand";

const SolPileGame* FindIn(SolPileGameList list, i32 gameId)
{
    for (i32 i = 0; i < list.count; ++i)
        if (list.games[i].id == gameId)
            return &list.games[i];
    return nullptr;
}

// Picks one value for the n-th pile of a row. An empty list gives 0, and a list too short for the
// row is reported and then repeats its last value, so the read stays inside the array.
i32 Place(const SolPlaces& places, i32 n, i32 columns)
{
    if (places.count == 0)
        return 0;
    i32 at = 0;
    switch (places.rule) {
    case SOL_PLACE_BY_COLUMN:
        at = columns > 0 ? n % columns : 0;
        break;
    case SOL_PLACE_BY_ROW:
        at = columns > 0 ? n / columns : 0;
        break;
    default:
        at = places.count == 1 ? 0 : n;
        break;
    }
    if (at >= places.count) {
        VEK_ASSERT(false, kSource);
        at = places.count - 1;
    }
    return places.at[at];
}

void SetIfGiven(i32& field, i16 value)
{
    if (value != SOL_NOT_SET)
        field = value;
}

}  // namespace

const SolPileGame* FindSolPileGame(i32 gameId)
{
    if (const SolPileGame* game = FindIn(GetSolPileGamesFirst(), gameId))
        return game;
    return FindIn(GetSolPileGamesSecond(), gameId);
}

const SolPileRow* FindSolPileRow(i32 gameId, i32 index)
{
    const SolPileGame* game = FindSolPileGame(gameId);
    for (i32 r = 0; game && r < game->numRows; ++r)
        if (index >= game->rows[r].first && index <= game->rows[r].last)
            return &game->rows[r];
    return nullptr;
}

i32 SolPileRowX(const SolPileRow& row, i32 index) { return Place(row.x, index - row.first, row.x.count); }

// The divisor is the length of the x list here too, since a square's row number depends on its
// width: with four columns, pile offset 6 gives 6 / 4 = 1, the second y.
i32 SolPileRowY(const SolPileRow& row, i32 index) { return Place(row.y, index - row.first, row.x.count); }

void InitSolPile(SolHand& pile, i32 gameId, i32 index)
{
    pile.SetHandNumber(index);
    const SolPileRow* row = FindSolPileRow(gameId, index);
    if (!row) {
        VEK_ASSERT(false, kSource);
        return;
    }
    const i32 n = index - row->first;
    pile.SetX(SolPileRowX(*row, index));
    pile.SetY(SolPileRowY(*row, index));
    pile.SetLayout(row->kind);
    switch (row->fan) {
    case SOL_FAN_RIGHT:
        pile.SetDirection(1);
        pile.SetFlag(1);
        break;
    case SOL_FAN_STACKED:
        pile.SetDirection(-1);
        pile.SetFlag(0);
        break;
    default:
        pile.SetDirection(0);
        pile.SetFlag(1);
        break;
    }
    // Klondike's pile 3 has n = 3, so it gets 0 + 3 x 1 = 3 cards face down and a capacity of 13 +
    // 3 = 16.
    pile.numFaceDown = row->faceDown + n * row->faceDownStep;
    pile.numFaceUp = row->faceUp;
    pile.capacity = row->capacity + n * row->capacityStep;
    SetIfGiven(pile.buildRule, row->build);
    SetIfGiven(pile.emptyRule, row->empty);
    pile.emptyRank = row->emptyRank;
    pile.sequenceRule = row->sequence;
    SetIfGiven(pile.moveOutRule, row->moveOut);
    pile.rankStep = row->rankStep;
    pile.wrap = row->wrap;
    bool stackImage = row->stackImage;
    // An option number replaces the row's own stackImage flag altogether; without a current game
    // the image is off.
    if (row->stackImageOption >= 0)
        stackImage = solGame && solGame->GetRuleOption(row->stackImageOption);
    pile.Setup(stackImage, row->outline);
}

SolHand* MakeSolPile(i32 gameId)
{
    if (gameId < 0 || gameId >= SOL_NUM_GAMES) {
        VEK_ASSERT(false, kSource);
        return nullptr;
    }
    const SolPileGame* game = FindSolPileGame(gameId);
    return game && game->make ? game->make() : nullptr;
}
