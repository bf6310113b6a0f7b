/*
 * Plays timed blackjack rounds on top of the shared arcade round code. OnDealDone turns the first
 * card onto the waste; after a move, AfterMove starts the clock if need be, redraws the five
 * totals and the score, and ends the round once MovesLeft finds nothing more to play. roundEnded
 * keeps AfterMove from ending the same round twice, and InitGame clears it for the next one.
 */
#include "games/solitaire/rules/Fun.h"

#include "games/solitaire/core/SolArcade.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolSave.h"
#include "games/solitaire/core/SolScripts.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"
#include "games/solitaire/rules/SolArcadeRound.h"
#include "veklib/vekProp.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr i32 kBackdropView = 1015;
constexpr i32 kBlackjack = 21;

const SolArcadeRound& Round() { return *FindSolArcadeRound(FUN_GAME_ID); }

vekProp* MakeDigit(i32 x, i32 y)
{
    auto* prop = new vekProp;
    prop->InitView(SOL_VIEW_DIGITS, x, y, 10, -1);
    prop->SetCel(0);
    prop->Hide();
    return prop;
}

// The tens digit is hidden below 10, so 7 shows as a lone 7 and 21 as a 2 and a 1.
void ShowCount(vekProp* units, vekProp* tens, i32 n)
{
    units->SetCel(n % 10);
    units->Show();
    tens->SetCel(n / 10 % 10);
    if (n >= 10)
        tens->Show();
    else
        tens->Hide();
}

}  // namespace

Solitaire_Game* MakeFun() { return new Fun; }

Fun::Fun()
{
    for (i32 i = 0; i < kHands; ++i) {
        handTotalUnits[i] = MakeDigit(175 + 73 * i, 112);
        handTotalTens[i] = MakeDigit(160 + 73 * i, 112);
    }
    // The table is shared, so the destructor turns double clicks back on.
    GetSolTable().SetDoubleClicks(false);
}

Fun::~Fun()
{
    delete backdrop;
    for (i32 i = 0; i < kHands; ++i) {
        delete handTotalUnits[i];
        delete handTotalTens[i];
    }
    GetSolTable().SetDoubleClicks(true);
}

void Fun::InitGame()
{
    cardsPerDeal = 1;
    stockSize = 52;
    if (undoButton)
        undoButton->Hide();
    Round().Advance(*this);
    roundEnded = false;
    ResetArcadeClock();
}

void Fun::CreateHands() { piles.Create(FUN_GAME_ID); }

void Fun::CreateExtraViews()
{
    if (!backdrop) {
        backdrop = new vekView;
        backdrop->InitView(kBackdropView, 0, 0, 2, -1);
    }
    backdrop->Show();
    for (i32 i = 0; i < kHands; ++i)
        ShowCount(handTotalUnits[i], handTotalTens[i], 0);
}

// Nothing is dealt: the stock turns the round's first card.
void Fun::PrepareDeal()
{
    SkipSolDealToEnd();
    dealing = false;
}

void Fun::OnDealDone()
{
    SolHand* waste = piles[kWaste];
    if (stock && waste->Size() == 0) {
        // PrepareDeal has cleared dealing, so it is raised again just for this turn of the stock.
        dealing = true;
        stock->DealCards();
        if (SolCard* card = waste->GetTopCard()) {
            card->SetPosition(waste->GetNextX(), waste->GetNextY());
            card->ShowFace();
            card->Show();
        }
    }
    dealing = false;
    if (stock)
        stock->Redraw();
    if (newGameButton)
        newGameButton->Enable();
}

i32 Fun::FindFoundationFor(SolCard* card)
{
    // Offers only the discard pile, and only to the waste's card while that pile is empty.
    // FindTableauFor gives the same answer, so neither picks a blackjack hand for the player.
    if (card && card->hand && card->hand->GetLayout() == SOL_PILE_WASTE && piles[kDiscard]->Size() == 0)
        return kDiscard;
    return -1;
}

bool Fun::MovesLeft()
{
    for (i32 h = 0; h < kHands; ++h) {
        // A hand that holds cards but totals 0 is bust. This test also plays a sound, so calling
        // MovesLeft has an effect beyond its answer.
        if (piles[h]->Size() > 0 && GetBlackjackTotal(static_cast<i16>(h)) == 0) {
            GetSolTable().PlaySound(SOL_SOUND_ARCADE_REFUSED);
            return false;
        }
    }
    if (stock && stock->Size() > 0)
        return true;
    return piles[kWaste]->Size() > 0;
}

void Fun::AfterMove()
{
    GetSolTable().EnableCommand(SOL_COMMAND_SAVE, true);
    for (i32 h = 0; h < kHands; ++h) {
        // The clock waits for the first card on a hand; a discard alone does not start it.
        if (!clockStarted && piles[h]->Size() > 0) {
            clockStarted = true;
            StartArcadeClock();
        }
        ShowCount(handTotalUnits[h], handTotalTens[h], GetBlackjackTotal(static_cast<i16>(h)));
    }
    ShowArcadeScore(GetRoundScore() + totalScore);
    if (!roundEnded && !MovesLeft())
        EndRound(false);
}

i32 Fun::GetRoundScore()
{
    if (!gameOver && NoMovesMade())
        return 0;
    i32 total = 0;
    for (i32 h = 0; h < kHands; ++h) {
        if (piles[h]->Size() == 0)
            continue;
        const i32 hand = GetBlackjackTotal(static_cast<i16>(h));
        // Hands of 21 and 18 give 2100 + 10000 + 1800 = 13900, and a bust hand adds nothing.
        total += 100 * hand + (hand == kBlackjack ? 10000 : 0);
    }
    return total;
}

void Fun::EndRound(bool quit)
{
    // Set before the round code runs, so that an AfterMove from here on does not end the round
    // again.
    roundEnded = true;
    Round().End(*this, quit);
}

bool Fun::IsWon() { return Round().IsWon(*this); }

void Fun::SaveGame(void* block)
{
    SaveCommon(savedState + kFunBlock.OwnSize());
    WriteSolBlockPiles(kFunBlock, *this, savedState);
    // This byte lies between the last card slot, at 66, and the next places, which start at 68; no
    // pile or field owns it.
    savedState[67] = 0;
    WriteSolBlockField(kFunBlock.fields[0], savedState, secondsLeft);
    WriteSolBlockField(kFunBlock.fields[1], savedState, round);
    WriteSolBlockField(kFunBlock.fields[2], savedState, totalScore);
    std::memcpy(block, savedState, sizeof savedState);
}

void Fun::RestoreGame(const void* block)
{
    std::memcpy(savedState, block, sizeof savedState);
    Solitaire_Game::RestoreGame(block);
    RestoreCommon(savedState + kFunBlock.OwnSize());
    RestoreSolBlockPiles(kFunBlock, *this, savedState);
    round = ReadSolBlockField(kFunBlock.fields[1], savedState);
    totalScore = ReadSolBlockField(kFunBlock.fields[2], savedState);
    ResetArcadeClock();
    // Set after the clock's reset so that the saved time stands. One second is given back, up to
    // the limit: 30 saved becomes 31.
    secondsLeft = std::min(ReadSolBlockField(kFunBlock.fields[0], savedState) + 1, GetArcadeTimeLimit());
    ShowArcadeTime(false);
    // AfterMove starts the clock again once it finds a card on a hand.
    clockStarted = false;
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

bool Fun::IsSoundBlock(const u8* region, size_t size) { return IsSoundSolBlock(kFunBlock, region, size); }
