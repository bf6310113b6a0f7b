/*
 * Plays a seven-column game with a stock, a waste and four foundations, from the options through
 * the deal to the offer to finish by itself. InitGame turns the options into cardsPerDeal and the
 * score display, and the deal then walks the columns with rowCounter. During play, passes counts
 * the stock resets; it decides with the draw options whether the reset button may show and whether
 * MovesLeft still sees a move. A restored game has to read passes back before the button is set,
 * since the button's state is worked out anew.
 */
#include "games/solitaire/rules/Klondike.h"

#include "base/Assert.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "card/TableText.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr const char* kSource = "card\\solgames";
constexpr i32 kScorePanelView = 3101000;
constexpr i32 kScoreFont = 31;
constexpr i32 kScoreText = 3101069;
constexpr i32 kScoreTextNegative = 3101070;
constexpr i32 kFinishQuestion = 3101185;
constexpr i32 kFinishCaption = 3101000;
// The columns take 1 + 2 + ... + 7 = 28 cards, which leaves 24 of the 52.
constexpr i32 kStockSize = 24;

// The pile of the deal's next row; kept for the whole run, as the deal order is.
i32 rowCounter = 0;

bool OneBelow(const SolCard* low, const SolCard* high) { return low->GetRank() + 1 == high->GetRank(); }
bool OtherColour(const SolCard* a, const SolCard* b) { return a->GetColor() != b->GetColor(); }

}  // namespace

Solitaire_Game* MakeKlondike() { return new Klondike; }

i32 Klondike::GetRowCounter() { return rowCounter; }
void Klondike::SetRowCounter(i32 value) { rowCounter = value; }

// The panel has to be set up first, because the text takes its size and place from it. Both stay
// hidden until InitGame finds the scored variant.
Klondike::Klondike()
{
    scorePanel = new vekView;
    scorePanel->InitView(kScorePanelView, 2, 184, 0, -1);
    scorePanel->SetCel(0);
    scorePanel->Hide();
    scoreText = new vekText;
    scoreText->InitText("", kScoreFont, scorePanel->GetWidth(), scorePanel->GetHeight(), scorePanel->GetX(),
                        scorePanel->GetY() - 2, 2, 0x11, -1);
    scoreText->Hide();
}

Klondike::~Klondike()
{
    if (resetButton) {
        resetButton->Hide();
        delete resetButton;
    }
    scoreText->Hide();
    scorePanel->Hide();
    delete scoreText;
    delete scorePanel;
}

void Klondike::InitGame()
{
    drawThree = GetOption(0);
    drawOneNoRedeal = GetOption(1);
    drawOneRedeal = GetOption(2);
    drawThreeScored = GetOption(3);
    winnableDeals = GetOption(4);
    // With no draw option set the game falls back to draw three; GetSearchFlag repeats this rule
    // for flag 0.
    if (!drawThree && !drawOneNoRedeal && !drawOneRedeal && !drawThreeScored)
        drawThree = 1;
    passes = 0;
    if (drawThree || drawThreeScored)
        cardsPerDeal = 3;
    else
        cardsPerDeal = 1;
    if (drawThreeScored) {
        scorePanel->Show();
        scoreText->Show();
    } else {
        scorePanel->Hide();
        scoreText->Hide();
    }
    stockSize = kStockSize;
}

void Klondike::CreateHands()
{
    piles.Create(KLONDIKE_GAME_ID);
    // The button is made once and kept for later deals. It needs a stock, from which its position
    // is taken.
    if (!resetButton && stock)
        resetButton = MakeSolStockResetButton(stock->GetX() - 20, stock->GetY() + 40);
    if (resetButton)
        resetButton->Hide();
}

// A deal cut short leaves the counter mid-row; starting each deal at the first row keeps the
// piles a found deal was searched for.
void Klondike::PrepareDeal() { rowCounter = 0; }

bool Klondike::IsDealFinished(SolHand* hand)
{
    return hand == piles[6] && hand->Size() == hand->numFaceDown + hand->numFaceUp;
}

i32 Klondike::GetNextDealHand(i32 i)
{
    // A row runs to pile 6, and the next one starts a pile further right: 0-6, then 1-6, and so on
    // down to pile 6 alone. The value is held in next before the counter wraps, so the last row
    // still gets 6 and not 0.
    if (i != 6)
        return i + 1;
    const i32 next = ++rowCounter;
    if (rowCounter == 6)
        rowCounter = 0;
    return next;
}

void Klondike::OnDealDone()
{
    if (stock)
        stock->Redraw();
    MarkTime(true);
    passes = 0;
}

void Klondike::AfterMove()
{
    Solitaire_Game::AfterMove();
    if (drawThreeScored)
        ShowRunningScore();
    if (autoFinishOffered || !CanAutoFinish())
        return;
    // Set before the question is asked, so a refusal does not bring the box back after the next
    // move.
    autoFinishOffered = true;
    if (ShowMessageBox(GetText(kFinishQuestion), GetText(kFinishCaption), MB_YESNO) != IDYES)
        return;
    AutoFinish();
    if (drawThreeScored)
        ShowRunningScore();
    // The automatic moves changed the table after the first base call, so the base step runs again
    // on the final position.
    Solitaire_Game::AfterMove();
}

void Klondike::SaveGame(void* block)
{
    SaveCommon(savedState + kKlondikeBlock.OwnSize());
    WriteSolBlockPiles(kKlondikeBlock, *this, savedState);
    WriteSolBlockField(kKlondikeBlock.fields[0], savedState, passes);
    std::memcpy(block, savedState, sizeof savedState);
}

void Klondike::RestoreGame(const void* block)
{
    std::memcpy(savedState, block, sizeof savedState);
    Solitaire_Game::RestoreGame(block);
    RestoreCommon(savedState + kKlondikeBlock.OwnSize());
    RestoreSolBlockPiles(kKlondikeBlock, *this, savedState);
    passes = ReadSolBlockField(kKlondikeBlock.fields[0], savedState);
    if (resetButton) {
        // Uses the passes just read: with one card a turn, a game saved after its single redeal
        // must not show the button again.
        if (stock && stock->Size() == 0 && piles[kWaste]->Size() > 0 && RedealAllowed())
            resetButton->Show();
        else
            resetButton->Hide();
    }
    if (drawThreeScored)
        ShowRunningScore();
    MarkTime(true);
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

bool Klondike::IsSoundBlock(const u8* region, size_t size) { return IsSoundSolBlock(kKlondikeBlock, region, size); }

// An empty foundation takes only an ace; any other takes the next rank of its own suit.
bool Klondike::GoesHome(SolCard* card)
{
    for (i32 f = kFoundation; f < kWaste; ++f) {
        SolCard* top = piles[f]->GetTopCard();
        if (top ? SolHand::IsSameSuit(top, card) && OneBelow(top, card) : card->GetRank() == 1)
            return true;
    }
    return false;
}

bool Klondike::IsWorthMoving(SolCard* card, i32 handFrom, i32 index)
{
    // A king at the bottom of a column would only trade one empty column for another, while any
    // other bottom card frees a column.
    if (index == 0)
        return card->GetRank() != 13;
    SolHand* from = GetHand(handFrom);
    VEK_ASSERT(from->Size() > 1, kSource);
    VEK_ASSERT(index > 0, kSource);
    SolCard* below = from->At(index - 1);
    // Further up, a move counts only if it uncovers a face-down card or one that can go home. A
    // red 7 on a face-up black 8 is not worth moving to the other black 8 unless the first 8 could
    // then go to its foundation.
    return !below->IsFaceUp() || GoesHome(below);
}

// Branch by branch rather than a search of every legal move: a king already heading its column
// and a run that uncovers nothing do not keep the game alive.
bool Klondike::MovesLeft()
{
    if (stock && stock->Size() > 0 && StockHasPlayableCard())
        return true;
    SolHand* waste = piles[kWaste];
    // A single waste card is its own top and is tested below; only with two or more can a redeal
    // bring up something new. Draw three may redeal without limit, draw one only before its first
    // reset.
    if (waste->Size() > 1) {
        if (!drawOneNoRedeal && !drawOneRedeal)
            return true;
        if (drawOneRedeal && passes == 0)
            return true;
    }
    SolCard* w = waste->GetTopCard();
    if (w && GoesHome(w))
        return true;
    // Looping on w as well skips the columns when the waste is empty. No worth test is needed
    // here, since a card leaving the waste always brings the game on.
    for (i32 t = kTableau; t < kFoundation && w; ++t) {
        SolCard* c = piles[t]->GetTopCard();
        if (c ? OneBelow(w, c) && OtherColour(w, c) : w->GetRank() == 13)
            return true;
    }
    for (i32 t = kTableau; t < kFoundation; ++t) {
        SolCard* c = piles[t]->GetTopCard();
        if (c && GoesHome(c))
            return true;
    }
    for (i32 p = kTableau; p < kFoundation; ++p) {
        SolHand* from = piles[p];
        SolCard* c = from->GetTopCard();
        if (!c)
            continue;
        // Cards travel from q to p while q holds any: c is the receiving top card and d heads the
        // run that would land on it.
        for (i32 q = kTableau; q < kFoundation; ++q) {
            SolHand* onto = piles[q];
            if (q == p)
                continue;
            if (onto->Size() > 0) {
                for (i32 k = 0; k < onto->Size(); ++k) {
                    const i32 index = onto->Size() - 1 - k;
                    SolCard* d = onto->At(index);
                    // The run has k + 1 cards, so the size test keeps the receiving column at 25
                    // or fewer: 20 cards take a run of 5 (k = 4) but not of 6.
                    if (d->IsFaceUp() && from->Size() + k < 25 && OneBelow(d, c) && OtherColour(d, c) &&
                        (k == 0 || onto->IsMovableRun(d)) && IsWorthMoving(d, q, index))
                        return true;
                }
            } else {
                // With q empty the direction turns round: a king leaves p for q, first as the top
                // card alone, then as the head of a longer run.
                if (c->GetRank() == 13 && IsWorthMoving(c, p, from->Size() - 1))
                    return true;
                for (i32 j = 1; j < from->Size(); ++j) {
                    const i32 index = from->Size() - 1 - j;
                    SolCard* e = from->At(index);
                    if (e->GetRank() == 13 && e->IsFaceUp() && from->IsMovableRun(e) && IsWorthMoving(e, p, index))
                        return true;
                }
            }
        }
    }
    return false;
}

void Klondike::Undo()
{
    Solitaire_Game::Undo();
    if (drawThreeScored)
        ShowRunningScore();
}

bool Klondike::IsWon() { return score == 52; }

bool Klondike::CanAutoFinish()
{
    // Face-down cards lie beneath the face-up ones, so a face-up bottom card means the whole
    // column is open.
    for (i32 t = kTableau; t < kFoundation; ++t)
        if (piles[t]->Size() > 0 && !piles[t]->At(0)->IsFaceUp())
            return false;
    return (!stock || stock->Size() == 0) && piles[kWaste]->Size() == 0;
}

void Klondike::AutoFinish()
{
    auto full = [this] {
        for (i32 f = kFoundation; f < kWaste; ++f)
            if (piles[f]->Size() < 13)
                return false;
        return true;
    };
    // Each sweep plays at most one card from each column, and sweeps repeat because a card sent
    // home can make room for one in a column already passed.
    while (!full()) {
        bool moved = false;
        for (i32 t = kTableau; t < kFoundation; ++t) {
            SolCard* c = piles[t]->GetTopCard();
            if (!c)
                continue;
            for (i32 f = kFoundation; f < kWaste; ++f) {
                SolCard* top = piles[f]->GetTopCard();
                if (top ? SolHand::IsSameSuit(top, c) && OneBelow(top, c) : c->GetRank() == 1) {
                    piles[f]->TakeCard(c);
                    moved = true;
                    break;
                }
            }
        }
        // A table that is not one ordered run a column would loop for ever; it stops instead.
        if (!moved)
            break;
    }
}

i32 Klondike::RunningScore()
{
    i32 home = 0;
    for (i32 f = kFoundation; f < kWaste; ++f)
        home += piles[f]->Size();
    // No cards home gives -52, ten give -2 and eleven give 3; a full table ends at 208.
    return 5 * home - 52;
}

void Klondike::ShowRunningScore()
{
    const i32 s = RunningScore();
    // The number is passed without its sign, so the choice of text has to carry it: -52 goes in as
    // 52 with the negative text.
    const char* pattern = GetText(s >= 0 ? kScoreText : kScoreTextNegative);
    scoreText->SetText(FormatTableText(pattern, {std::to_string(std::abs(s))}).c_str());
    scorePanel->Show();
    scoreText->Show();
}

bool Klondike::RedealAllowed() const { return cardsPerDeal == 3 || (drawOneRedeal && passes == 0); }

bool Klondike::ResetShown() const { return resetButton && resetButton->IsVisible(); }

void Klondike::OnStockEmpty()
{
    if (resetButton && piles[kWaste] && piles[kWaste]->Size() > 0 && RedealAllowed())
        resetButton->Show();
}

void Klondike::OnStockReset()
{
    // Resets made while undoing are not new passes and must not use up the draw-one redeal.
    if (!undoing)
        ++passes;
    if (resetButton)
        resetButton->Hide();
}

i32 Klondike::GetSearchVariant()
{
    // Draw one with a redeal shares variant 0 with the draw-three games; only draw one without a
    // redeal gets 1. InitGame's fallback keeps the assert from being reached.
    if (drawThree || drawThreeScored)
        return 0;
    if (drawOneNoRedeal)
        return 1;
    if (drawOneRedeal)
        return 0;
    VEK_ASSERT(false, kSource);
    return 0;
}

bool Klondike::GetSearchFlag(i32 n)
{
    switch (n) {
    case 0:
        return drawThree || !(drawOneNoRedeal || drawOneRedeal || drawThreeScored);
    case 1:
        return drawOneNoRedeal;
    case 2:
        return drawOneRedeal;
    case 3:
        return drawThreeScored;
    default:
        return Solitaire_Game::GetSearchFlag(n);
    }
}
