// Undo steps back one move number; saving writes the part of the block every game shares and
// restoring rebuilds the table from it. Move histories are not saved: a restored game cannot
// undo what was played before the save.
#include "card/CardCodes.h"
#include "card/CardViews.h"
#include "card/OldCard.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolGames.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolSave.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"
#include "veklib/vekButton.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr i32 kClock = 9;
constexpr i32 kEuchreSol = 14;

bool HasNoUndo(i32 id) { return IsArcadeSolGame(id) || id == kEuchreSol || id == kClock; }

void PutI32(u8* at, i32 value)
{
    const auto v = static_cast<u32>(value);
    for (i32 k = 0; k < 4; ++k)
        at[k] = static_cast<u8>(v >> (8 * k));
}

i32 GetI32(const u8* at)
{
    u32 v = 0;
    for (i32 k = 0; k < 4; ++k)
        v |= static_cast<u32>(at[k]) << (8 * k);
    return static_cast<i32>(v);
}

}  // namespace

void Solitaire_Game::Undo()
{
    if (HasNoUndo(GameId()))
        return;
    undoing = true;
    if (deck->moveCounter != 0) {
        // From the deck's last card down: the stock turns cards from the top index downwards, so
        // the cards a reset took from the waste go back in the order they lay there.
        const i32 number = deck->moveCounter - 1;
        for (i32 i = deck->Size() - 1; i >= 0; --i)
            if (deck->At(i)->Newest().moveNumber == number)
                deck->At(i)->UndoMove();
    }
    if (stock)
        stock->Redraw();
    if (--deck->moveCounter < 1) {
        deck->moveCounter = 0;
        ShowUndo(false);
    }
    if (undoAgain)
        Undo();
    UpdateHighlights();
    undoing = false;
    HideScoreDisplay();
}

void Solitaire_Game::UndoCommand()
{
    const i32 before = deck->moveCounter;
    Undo();
    // Undoing the move that ended the game must let play go on, as the undo button does.
    if (deck->moveCounter != before) {
        gameOver = false;
        GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
    }
}

void Solitaire_Game::SaveCommon(void* out)
{
    auto* common = static_cast<u8*>(out);
    MarkTime(false);
    PutI32(common + SOL_COMMON_TIME, endTime - startTime + earlierTime);
    common[SOL_COMMON_NO_MOVES] = NoMovesMade() ? 1 : 0;
    common[SOL_COMMON_SCORE] = static_cast<u8>(score);
    // Bits 8 to 23 go to the two bytes the block leaves free, so a score past a byte survives.
    common[SOL_COMMON_SCORE_HIGH] = static_cast<u8>(score >> 8);
    common[SOL_COMMON_SCORE_HIGH + 1] = static_cast<u8>(score >> 16);
    common[SOL_COMMON_TOP] = static_cast<u8>(deck->GetTop());
    common[SOL_COMMON_STOCK] = static_cast<u8>(stock ? stock->Size() : 0);
    for (i32 i = 0; i < SOL_MAX_CARDS; ++i) {
        SolCard* card = i < deck->Size() ? deck->At(i) : nullptr;
        common[SOL_COMMON_VALUES + i] = card ? static_cast<u8>(card->GetRank() | card->GetSuit() << 4) : 0;
        common[SOL_COMMON_VISIBLE + i] = card && card->IsVisible() ? 1 : 0;
        common[SOL_COMMON_FACE_UP + i] = card && card->IsFaceUp() ? 1 : 0;
        PutI32(common + SOL_COMMON_POSITIONS + 8 * i, card ? card->GetX() : 0);
        PutI32(common + SOL_COMMON_POSITIONS + 8 * i + 4, card ? card->GetY() : 0);
        common[SOL_COMMON_IN_PLAY + i] = card && card->inPlay ? 1 : 0;
    }
    common[SOL_COMMON_WIN] = winRecorded ? 1 : 0;
    common[SOL_COMMON_LOSS] = lossRecorded ? 1 : 0;
}

void Solitaire_Game::RestoreCommon(const void* in)
{
    const auto* common = static_cast<const u8*>(in);
    InitGame();
    noMovesBeforeRestore = common[SOL_COMMON_NO_MOVES] != 0;
    earlierTime = GetI32(common + SOL_COMMON_TIME);
    // 24 signed bits: the low byte, then bits 8 to 23.
    const u32 bits = common[SOL_COMMON_SCORE] | static_cast<u32>(common[SOL_COMMON_SCORE_HIGH]) << 8 |
                     static_cast<u32>(common[SOL_COMMON_SCORE_HIGH + 1]) << 16;
    score = static_cast<i32>(bits << 8) >> 8;
    deck->moveCounter = 0;
    deck->SetTop(static_cast<i8>(common[SOL_COMMON_TOP]));
    if (stock) {
        stock->SetSize(static_cast<i8>(common[SOL_COMMON_STOCK]));
        stock->Redraw();
    }
    for (i32 i = 0; i < deck->Size() && i < SOL_MAX_CARDS; ++i) {
        SolCard* card = deck->At(i);
        const u8 value = common[SOL_COMMON_VALUES + i];
        card->SetRank(value & 0x0F);
        card->SetSuit(value >> 4);
        card->SetFaceView(GetCardViewNumber(MakeCard(value & 0x0F, SuitFromOldSuit(value >> 4)), false));
        card->SetPosition(GetI32(common + SOL_COMMON_POSITIONS + 8 * i),
                          GetI32(common + SOL_COMMON_POSITIONS + 8 * i + 4));
        card->inPlay = common[SOL_COMMON_IN_PLAY + i] != 0;
        // A hidden card keeps its saved face too, so the game saves again as it was saved.
        if (common[SOL_COMMON_FACE_UP + i])
            card->ShowFace();
        else
            card->ShowBack();
        if (!common[SOL_COMMON_VISIBLE + i])
            card->Hide();
        std::fill(std::begin(card->history), std::end(card->history), SolMoveRecord{});
    }
    winRecorded = common[SOL_COMMON_WIN] != 0;
    lossRecorded = common[SOL_COMMON_LOSS] != 0;
}

void Solitaire_Game::RestoreGame(const void* block)
{
    (void)block;
    GetSolTable().RemoveSubScript();
    InitGame();
    ShuffleDeck(true);
    CreateStock();
    CreateHands();
    CreateExtraViews();
    CreateButtons();
    for (i32 i = 0; i < deck->Size(); ++i)
        deck->At(i)->ResetHistory();
    gameOver = undoing = undoAgain = moveInProgress = resettingStock = false;
    stockRecycled = sameDeal = autoFinishOffered = false;
    movingCard = nullptr;
    moveTarget = nullptr;
    ShowDropTargets(nullptr);
    // A restored round is a dealt one: End Round is lit as the deal leaves it. The displays start
    // from the round's full time; the rule set then puts the saved seconds on the clock.
    if (IsArcadeGame()) {
        CreateArcadeDisplays();
        if (newGameButton)
            newGameButton->Enable();
    }
}
