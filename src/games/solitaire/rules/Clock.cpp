/*
 * Runs one game of Clock, where a card that reaches the pile of its own rank leaves play and
 * scores a point. AfterMove finds such a card and TakeOutOfPlay detaches it from its pile, so from
 * then on only the score accounts for it. IsSoundBlock relies on that link when it checks a saved
 * game. The clock face is a view this class creates and deletes itself.
 */
#include "games/solitaire/rules/Clock.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolSave.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"
#include "veklib/vekButton.h"
#include "veklib/vekView.h"

#include <cstring>

namespace {

constexpr i32 kFaceView = 1020;

}  // namespace

Solitaire_Game* MakeClock() { return new Clock; }

Clock::~Clock()
{
    if (clockView) {
        clockView->Hide();
        delete clockView;
    }
}

void Clock::InitGame()
{
    cardsPerDeal = 1;
    // 48 cards go round the clock and one to the centre, leaving three.
    stockSize = 3;
    winnableDeals = GetOption(0);
    if (undoButton)
        undoButton->Hide();
}

void Clock::CreateExtraViews()
{
    // The view is made once and only shown again on later calls.
    if (!clockView) {
        clockView = new vekView;
        clockView->InitView(kFaceView, 0, 0, 1, -1);
        clockView->SetCel(0);
    }
    clockView->Show();
}

i32 Clock::GetNextDealHand(i32 i)
{
    if (i == kHours - 1)
        return piles[kHours - 1]->Size() < 4 ? 0 : kCentre;
    return i + 1;
}

void Clock::OnDealDone()
{
    MarkTime(true);
    if (stock)
        stock->Redraw();
}

i32 Clock::FindTableauFor(SolCard* card)
{
    for (i32 p = 0; p < kPiles; ++p) {
        const i32 kind = piles[p]->GetLayout();
        if ((kind == SOL_PILE_TABLEAU || kind == SOL_PILE_DISCARD) && piles[p]->CanAccept(card))
            return p;
    }
    return -1;
}

void Clock::TakeOutOfPlay(i32 i)
{
    SolHand* pile = piles[i];
    SolCard* card = pile->GetTopCard();
    if (!card)
        return;
    // History is recorded while the card still belongs to its pile; after the lines below it has
    // neither hand nor owner.
    card->PushHistory();
    pile->RemoveCard(card);
    card->Hide();
    card->hand = nullptr;
    card->SetOwner(-1);
}

// One card leaves play a move: a card turned up on its own pile waits for the player.
void Clock::AfterMove()
{
    for (i32 p = 0; p < kHours; ++p) {
        const SolCard* top = piles[p]->GetTopCard();
        // Pile 0 takes aces and pile 11 queens, so a 7 leaves from pile 6. Kings lie outside this
        // loop and never score, which caps the score at 12 * 4 = 48.
        if (top && top->IsFaceUp() && top->GetRank() == p + 1) {
            TakeOutOfPlay(p);
            ++score;
            break;
        }
    }
    Solitaire_Game::AfterMove();
}

void Clock::SaveGame(void* block)
{
    SaveCommon(savedState + kClockBlock.OwnSize());
    WriteSolBlockPiles(kClockBlock, *this, savedState);
    std::memcpy(block, savedState, sizeof savedState);
}

void Clock::RestoreGame(const void* block)
{
    // The restore calls below read from savedState, so it must be filled first.
    std::memcpy(savedState, block, sizeof savedState);
    Solitaire_Game::RestoreGame(block);
    RestoreCommon(savedState + kClockBlock.OwnSize());
    RestoreSolBlockPiles(kClockBlock, *this, savedState);
    MarkTime(true);
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

// The cards out of play lie in no pile; there are as many as the score counts.
bool Clock::IsSoundBlock(const u8* region, size_t size)
{
    if (!IsSoundSolBlock(kClockBlock, region, size, 0, 48))
        return false;
    const u8* common = region + size;
    bool inPile[52] = {};
    for (i32 r = 0; r < kClockBlock.numRuns; ++r)
        for (i32 k = 0; k < kClockBlock.runs[r].slots; ++k)
            if (const u8 slot = region[kClockBlock.runs[r].offset + k]; slot < 52)
                inPile[slot] = true;
    i32 out = 0;
    // Counts cards marked in play that no pile lists. A card listed twice is marked once, so the
    // card it displaced still shows up here.
    for (i32 i = 0; i < 52; ++i)
        out += !inPile[i] && common[SOL_COMMON_IN_PLAY + i] ? 1 : 0;
    // The score is stored low byte first over three bytes. Bytes 5, 1, 0 mean 261 and not 5, so a
    // stray high byte fails the comparison.
    const i32 score = common[SOL_COMMON_SCORE] | common[SOL_COMMON_SCORE_HIGH] << 8 | common[SOL_COMMON_SCORE_HIGH + 1] << 16;
    return out == score;
}

void Clock::RefreshHands()
{
    const u8 before = winnableDeals;
    Solitaire_Game::RefreshHands();
    // A changed option brings a new deal only while no move has been made.
    if (NoMovesMade() && before != winnableDeals)
        BeginNewGame();
}

void Clock::ApplyFoundDeal(SolitaireSearchState* state)
{
    deck->Shuffle();
    Solitaire_Game::ApplyFoundDeal(state);
}
