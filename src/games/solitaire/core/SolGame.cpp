/*
 * Holds the base behaviour that solitaire rule sets share: the shape table by game id, the
 * ownership of the deck, stock and table views, and the default answers about piles and moves. The
 * static queries take an id or -1 for the current game and read the table. The others go through
 * GetHand, GetScore and similar virtual methods, so a rule set changes their results by overriding
 * those. The current id comes from the settings, not from the object, and so has to be set before
 * a game is constructed.
 */
#include "games/solitaire/core/SolGame.h"

#include "base/Assert.h"
#include "games/solitaire/core/SolArcade.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolEndDisplay.h"
#include "games/solitaire/core/SolGames.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolSettings.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"
#include "veklib/vekButton.h"
#include "veklib/vekProp.h"
#include "veklib/vekRect.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <cstdio>

Solitaire_Game* solGame = nullptr;

namespace {

constexpr const char* kSource = "card\\solgame";

// By game id: the pile count, and the stock's place (x -1: no stock).
struct GameShape {
    i32 piles;
    i32 stockX;
    i32 stockY;
};
// The row's position is the game id, so rows must not be reordered. Id 0 has 6 piles and a stock
// at 77, 116; id 1 has 17 piles and no stock, and its stockY of 0 means nothing.
constexpr GameShape kShapes[SOL_NUM_GAMES] = {
    {6, 77, 116},  {17, -1, 0},   {8, 248, 298}, {12, -1, 0},   {5, 72, 167},  {13, 484, 48}, {15, 72, 308},
    {10, 49, 261}, {10, 87, 265}, {14, 253, 172}, {18, 498, 92}, {14, 71, 284}, {20, -1, 0},   {13, -1, 0},
    {8, 100, 46},  {11, -1, 0},   {14, -1, 0},   {16, -1, 0},   {10, 30, 194}, {4, -1, 0},    {8, 171, 290},
    {12, 155, 298}, {20, -1, 0},  {17, -1, 0},   {18, -1, 0},   {27, 498, 98}, {11, 434, 13}, {7, 51, 298},
    {18, -1, 0},   {22, -1, 0},   {31, 535, 307}, {7, 69, 300}, {13, 265, 298}, {19, -1, 0},  {11, -1, 0},
    {15, 70, 244}, {18, 60, 294}, {20, 25, 241}, {29, 13, 271}, {19, 13, 268}, {25, 15, 175}, {17, 23, 266},
    {10, 15, 300}, {18, 43, 266}, {19, 14, 266}, {2, 260, 315}, {7, 228, 335}, {6, 230, 315}, {2, 260, 335},
    {2, 260, 315},
};

bool IsGameId(i32 id) { return id >= 0 && id < SOL_NUM_GAMES; }

// Only -1 is replaced; other ids pass unchecked, so callers that index the table test IsGameId
// afterwards.
i32 Resolve(i32 id) { return id == -1 ? Solitaire_Game::GameId() : id; }

}  // namespace

Solitaire_Game::Solitaire_Game() : deck(new Solitaire_Deck(GameId() == 0)) {}

Solitaire_Game::~Solitaire_Game()
{
    // The table's marks leave the main plane with the game; left there, every restore would add
    // another set of hidden ones.
    delete passText;
    for (vekView* frame : cardFrames)
        delete frame;
    for (vekRect* rect : dropTargets)
        delete rect;
    delete scoreDisplay;
    // The casts give the braced list a single element type; vekProp and vekView pointers mixed
    // would not compile.
    for (vekView* view : {static_cast<vekView*>(timeDigit1), static_cast<vekView*>(timeDigit2),
                          static_cast<vekView*>(clockView), roundView, scoreBoard, minusSign})
        delete view;
    for (vekProp* digit : scoreDigits)
        delete digit;
    if (standingsDialog)
        standingsDialog->Dispose();
    delete undoButton;
    delete newGameButton;
    delete deck;
    delete stock;
    // Another game may already have taken solGame over; its pointer must survive this one's end.
    if (solGame == this)
        solGame = nullptr;
}

bool Solitaire_Game::IsInputBlocked() { return GetSolTable().GetScriptState() != SOL_SCRIPT_IDLE; }

// Asking changes the pile's count, so call it once for each card dealt. With numFaceDown 3 the
// first three calls return false and raise dealtFaceDown to 3; the fourth returns true.
bool Solitaire_Game::IsDealtFaceUp(SolHand* hand, SolCard* card)
{
    (void)card;
    if (hand && hand->numFaceDown != 0 && hand->dealtFaceDown < hand->numFaceDown) {
        ++hand->dealtFaceDown;
        return false;
    }
    return true;
}

namespace {

i32 FindPileFor(Solitaire_Game& game, SolCard* card, i32 kind)
{
    // A card already home is never sent to another foundation: an ace would only hop along the
    // empty ones.
    if (kind == SOL_PILE_FOUNDATION && card && card->hand && card->hand->GetLayout() == SOL_PILE_FOUNDATION)
        return -1;
    const i32 piles = Solitaire_Game::GetNumHands();
    // The lowest pile number wins when several piles would accept the card.
    for (i32 i = 0; i < piles; ++i) {
        SolHand* pile = game.GetHand(i);
        if (pile && pile->GetLayout() == kind && pile->CanAccept(card))
            return i;
    }
    return -1;
}

}  // namespace

i32 Solitaire_Game::FindFoundationFor(SolCard* card) { return FindPileFor(*this, card, SOL_PILE_FOUNDATION); }

i32 Solitaire_Game::FindTableauFor(SolCard* card) { return FindPileFor(*this, card, SOL_PILE_TABLEAU); }

void Solitaire_Game::RefreshHands()
{
    for (i32 i = 0; i < GetNumHands(); ++i)
        if (SolHand* pile = GetHand(i))
            pile->Layout(-1);
    // The piles are laid out before this test, so a game with moves made gets only the new layout.
    // Arcade games are not set up again here.
    if (NoMovesMade() && !IsArcadeSolGame(GameId()))
        InitGame();
}

bool Solitaire_Game::NoMovesMade()
{
    if (gameOver)
        return true;
    // Histories run newest first, so looking at one record per card is enough: -1 there means the
    // card has no move.
    for (i32 i = 0; i < deck->Size(); ++i)
        if (deck->At(i)->Newest().moveNumber != -1)
            return false;
    // With no move on any card this flag still decides, so a game can count as touched though its
    // cards carry no records.
    return noMovesBeforeRestore;
}

void Solitaire_Game::FormatScore(char* text, i32 size)
{
    // A score too long for the buffer is cut but still terminated: 12345 with size 4 gives "123".
    if (text && size > 0)
        std::snprintf(text, static_cast<size_t>(size), "%d", static_cast<int>(GetScore()));
}

bool Solitaire_Game::GetOption(i32 bit) { return GetSolOption(GameId(), bit); }

i32 Solitaire_Game::GameId() { return GetSolGameType(); }

i32 Solitaire_Game::GetNumHands(i32 id)
{
    id = Resolve(id);
    // An unknown id gives 0 piles, so loops over the piles simply do not run.
    return IsGameId(id) ? kShapes[id].piles : 0;
}

bool Solitaire_Game::SolGameHasStock(i32 id)
{
    id = Resolve(id);
    if (!IsGameId(id)) {
        VEK_ASSERT(false, kSource);
        return false;
    }
    return kShapes[id].stockX >= 0;
}

void Solitaire_Game::GetStockPlace(i32 id, i32* x, i32* y)
{
    id = Resolve(id);
    // An unknown id and a game without a stock both yield 0, 0, which callers cannot tell from a
    // place; SolGameHasStock answers that question. Either pointer may be null.
    const bool known = IsGameId(id) && kShapes[id].stockX >= 0;
    if (x)
        *x = known ? kShapes[id].stockX : 0;
    if (y)
        *y = known ? kShapes[id].stockY : 0;
}

i32 Solitaire_Game::GetNumCards(i32 id)
{
    id = Resolve(id);
    // Ids 35 to 44 play with two decks: 44 gives 104, 45 gives 52. An unknown id also gets 52, as
    // there is no IsGameId test.
    return id >= 35 && id <= 44 ? 104 : id == 14 ? 24 : 52;
}
