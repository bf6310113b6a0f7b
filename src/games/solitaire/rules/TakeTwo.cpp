/*
 * Runs a timed pair-removal game in which cards are chosen by clicks instead of being moved
 * between piles. OnDealDone links each tableau card to the cards lying over it, and a card is free
 * once both links are null. DropDragged holds the first choice in selectedCard, removes a matching
 * pair, clears the links to it and passes to AfterMove, which ends the round when the tableau is
 * empty. The pair counts feed both the digit displays and GetRoundScore. Saving turns the links
 * into deck indices, and restoring turns them back into pointers.
 */
#include "games/solitaire/rules/TakeTwo.h"

#include "games/solitaire/core/SolArcade.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolSave.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"
#include "games/solitaire/rules/SolArcadeRound.h"
#include "games/solitaire/rules/SolSelection.h"
#include "veklib/vekProp.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <cstring>

namespace {

// Marks an empty slot or link in a saved block. It lies above every index of a 52-card deck, so
// the range test in RestoreGame turns it into a null link.
constexpr u8 kNoCard = 0xFF;
constexpr i32 kBackdropView = 1017;
constexpr i32 kFramePriority = 200;
constexpr i32 kSoundRankPair = 7012;
constexpr i32 kSoundStepPair = 7013;
constexpr i32 kSoundCleared = 7006;

const SolArcadeRound& Round() { return *FindSolArcadeRound(TAKETWO_GAME_ID); }

vekProp* MakeDigit(i32 x)
{
    auto* prop = new vekProp;
    prop->InitView(SOL_VIEW_DIGITS, x, 32, 10, -1);
    prop->SetCel(0);
    prop->Hide();
    return prop;
}

// Shows the last two decimal digits and hides a leading zero: 7 gives a lone 7, 23 gives cels 2
// and 3. A game has at most 26 pairs, so two digits are enough.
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

Solitaire_Game* MakeTakeTwo() { return new TakeTwo; }

TakeTwo::TakeTwo()
{
    stepUnitsDigit = MakeDigit(352);
    stepTensDigit = MakeDigit(338);
    rankUnitsDigit = MakeDigit(465);
    rankTensDigit = MakeDigit(451);
    // This is a setting of the shared table, not of the game, so the destructor has to turn it
    // back on.
    GetSolTable().SetDoubleClicks(false);
}

TakeTwo::~TakeTwo()
{
    DeleteSolFrame(selectionFrame);
    delete backdrop;
    delete stepUnitsDigit;
    delete stepTensDigit;
    delete rankUnitsDigit;
    delete rankTensDigit;
    GetSolTable().SetDoubleClicks(true);
}

// Rows of six start at x 143, rows of five at 173; each row lies 30 below the one before.
SolPoint TakeTwo::PlaceOf(i32 n)
{
    // Two rows make a group of eleven, six cards and then five. For n = 17, 17 / 11 gives row 2
    // and the remainder 6 moves it on to row 3 with k = 0, which places the card at x 173, y 181.
    const i32 row = n / 11 * 2 + (n % 11 >= 6 ? 1 : 0);
    const i32 k = n % 11 >= 6 ? n % 11 - 6 : n % 11;
    return {(row % 2 == 0 ? 143 : 173) + 60 * k, 91 + 30 * row};
}

// Returns the place of the card over the left half of place n, or -1. Place 1 at x 203 is covered
// by places 6 and 7 at x 173 and 233, hence n + 5 here and n + 6 in RightCover. The last row, from
// 28 on, has nothing over it, and 0, 11 and 22 begin rows of six that stick out past the next row
// on the left.
i32 TakeTwo::LeftCover(i32 n)
{
    if (n >= 28 || n == 0 || n == 11 || n == 22)
        return -1;
    return n + 5;
}

i32 TakeTwo::RightCover(i32 n)
{
    if (n >= 28 || n == 5 || n == 16 || n == 27)
        return -1;
    return n + 6;
}

void TakeTwo::InitGame()
{
    cardsPerDeal = 1;
    // The 18 stock cards are what the 33 places and the one waste card leave of 52.
    stockSize = kStockCards;
    if (undoButton)
        undoButton->Hide();
    Round().Advance(*this);
    // These counts belong to one round; totalScore is kept apart and added only for display.
    rankPairs = stepPairs = 0;
    roundEnded = false;
    ResetArcadeClock();
}

void TakeTwo::CreateHands() { piles.Create(TAKETWO_GAME_ID); }

void TakeTwo::CreateExtraViews()
{
    selectedCard = nullptr;
    // The frame and the backdrop are made once and reused when this runs again; the destructor
    // frees them.
    if (!selectionFrame)
        selectionFrame = MakeSolSelectionFrame(kFramePriority);
    HideSolFrame(selectionFrame);
    if (!backdrop) {
        backdrop = new vekView;
        backdrop->InitView(kBackdropView, 0, 0, 2, -1);
    }
    backdrop->Show();
    ShowCount(stepUnitsDigit, stepTensDigit, 0);
    ShowCount(rankUnitsDigit, rankTensDigit, 0);
    // Stays disabled while cards are being dealt; OnDealDone enables it again.
    if (newGameButton)
        newGameButton->Disable();
}

bool TakeTwo::IsDealFinished(SolHand* hand) { return hand == piles[kWaste] && hand->Size() > 0; }

// Fills the tableau to its 33 places, then sends one card to the waste, which ends the deal in
// IsDealFinished.
i32 TakeTwo::GetNextDealHand(i32) { return piles[kTableau]->Size() == kPlaces ? kWaste : kTableau; }

void TakeTwo::OnDealDone()
{
    if (stock)
        stock->Redraw();
    // A card's index equals its place number only while the tableau is whole, so the links have to
    // be made before any card leaves. The dealt copies keep the original cover after play has
    // cleared the working links.
    SolHand* tableau = piles[kTableau];
    for (i32 n = 0; n < tableau->Size() && n < kPlaces; ++n) {
        SolCard* card = tableau->At(n);
        card->coveringCard1 = LeftCover(n) >= 0 ? tableau->At(LeftCover(n)) : nullptr;
        card->coveringCard2 = RightCover(n) >= 0 ? tableau->At(RightCover(n)) : nullptr;
        card->dealtCoveringCard1 = card->coveringCard1;
        card->dealtCoveringCard2 = card->coveringCard2;
    }
    if (newGameButton)
        newGameButton->Enable();
}

bool TakeTwo::IsCovered(const SolCard* card) { return card->coveringCard1 || card->coveringCard2; }

bool TakeTwo::IsChoosable(const SolCard* card)
{
    if (!card || !card->hand)
        return false;
    if (card->hand == piles[kTableau])
        return !IsCovered(card);
    return card->hand == piles[kWaste];
}

// Suits play no part. A queen and a king (12 and 13) give 1, as do a king and an ace, while a
// seven and a nine give 0. A card never matches itself.
i32 TakeTwo::Match(const SolCard* a, const SolCard* b)
{
    if (!a || !b || a == b)
        return 0;
    const i32 r = a->GetRank(), s = b->GetRank();
    if (r == s)
        return 2;
    return r - s == 1 || s - r == 1 || (r == 13 && s == 1) || (r == 1 && s == 13) ? 1 : 0;
}

void TakeTwo::ClearSelection()
{
    selectedCard = nullptr;
    HideSolFrame(selectionFrame);
}

// Nothing is moved by dragging; the choice is made in DropDragged when the card is let go.
void TakeTwo::StartDrag(SolCard* card, i32, i32)
{
    if (card)
        card->beingDragged = true;
}

void TakeTwo::DropDragged(SolCard* card)
{
    if (!card || !card->hand || (card->hand == piles[kTableau] && IsCovered(card)))
        return;
    // The first click on a free card starts the clock, so a click on a covered card costs no time.
    if (!clockStarted) {
        clockStarted = true;
        StartArcadeClock();
    }
    SolHand* tableau = piles[kTableau];
    if (!selectedCard) {
        selectedCard = card;
        FrameSolCard(selectionFrame, card);
    } else if (card == selectedCard) {
        // This test has to come before Match, which gives 0 for a card and itself and would lead
        // to the card being framed again.
        ClearSelection();
    } else if (const i32 match = Match(card, selectedCard)) {
        if (match == 2) {
            ++rankPairs;
            GetSolTable().PlaySound(kSoundRankPair);
        } else {
            ++stepPairs;
            GetSolTable().PlaySound(kSoundStepPair);
        }
        HideSolFrame(selectionFrame);
        SolCard* pair[2] = {selectedCard, card};
        // Frees the cards that lay under the pair. Without this they would stay covered by cards
        // that are no longer in the game.
        for (i32 i = 0; i < tableau->Size(); ++i) {
            SolCard* c = tableau->At(i);
            for (const SolCard* gone : pair) {
                if (c->coveringCard1 == gone)
                    c->coveringCard1 = nullptr;
                if (c->coveringCard2 == gone)
                    c->coveringCard2 = nullptr;
            }
        }
        for (SolCard* gone : pair) {
            if (gone->hand)
                gone->hand->RemoveCard(gone);
            // Out of the game: in play, in no pile, hidden.
            gone->hand = nullptr;
            gone->SetOwner(-1);
            gone->Hide();
        }
        selectedCard = nullptr;
    } else {
        // A card that does not match becomes the new choice in place of the old one.
        selectedCard = card;
        FrameSolCard(selectionFrame, card);
    }
    // An emptied waste is refilled at once while the stock lasts, so its card can take part in the
    // next pair.
    if (piles[kWaste]->Size() == 0 && stock && stock->Size() > 0) {
        stock->DealCards();
        stock->Redraw();
    }
    ShowCounts();
    AfterMove();
}

void TakeTwo::ShowCounts()
{
    ShowArcadeScore(GetRoundScore() + totalScore);
    ShowCount(stepUnitsDigit, stepTensDigit, stepPairs);
    ShowCount(rankUnitsDigit, rankTensDigit, rankPairs);
}

void TakeTwo::AfterMove()
{
    GetSolTable().EnableCommand(SOL_COMMAND_SAVE, true);
    ShowCounts();
    // roundEnded keeps the sound and the end of the round from coming twice, as AfterMove also
    // runs after clicks that remove nothing.
    if (piles[kTableau]->Size() == 0 && !roundEnded) {
        GetSolTable().PlaySound(kSoundCleared);
        EndRound(false);
    }
    UpdateHighlights();
}

bool TakeTwo::IsPlayable(SolCard* card)
{
    if (!card || !card->hand || (card->hand == piles[kTableau] && IsCovered(card)))
        return false;
    SolHand* tableau = piles[kTableau];
    // Tries the card against every other free tableau card, and after the loop against the waste's
    // top card.
    for (i32 i = 0; i < tableau->Size(); ++i) {
        const SolCard* c = tableau->At(i);
        if (c != card && !IsCovered(c) && Match(card, c))
            return true;
    }
    const SolCard* waste = piles[kWaste]->GetTopCard();
    return waste && waste != card && Match(card, waste);
}

void TakeTwo::EndRound(bool quit)
{
    roundEnded = true;
    ClearSelection();
    Round().End(*this, quit);
}

bool TakeTwo::IsWon() { return Round().IsWon(*this); }

i32 TakeTwo::GetRoundScore()
{
    // The pile pointer is tested because the score can be asked for before CreateHands has made
    // the piles. Four rank pairs, six steps and a cleared tableau give 12000 + 3000 + 10000 =
    // 25000.
    const bool cleared = piles[kTableau] && piles[kTableau]->Size() == 0;
    return 3000 * rankPairs + 500 * stepPairs + (cleared ? 10000 : 0);
}

void TakeTwo::SaveGame(void* block)
{
    SaveCommon(savedState + kTakeTwoBlock.OwnSize());
    WriteSolBlockPiles(kTakeTwoBlock, *this, savedState);
    for (i32 i = 0; i < deck->Size() && i < 52; ++i) {
        const SolCard* card = deck->At(i);
        const SolCard* linked[4] = {card->coveringCard1, card->coveringCard2, card->dealtCoveringCard1,
                                    card->dealtCoveringCard2};
        for (i32 a = 0; a < 4; ++a) {
            const i32 index = linked[a] ? deck->IndexOf(const_cast<SolCard*>(linked[a])) : -1;
            // Each kind of link has its own run of 52 bytes in deck order, so the second dealt
            // link (a = 3) of card 10 is at byte 166. The four runs end at 208, where the pile
            // data of kTakeTwoBlock begins.
            savedState[kLinkBytes + 52 * a + i] = index < 0 ? kNoCard : static_cast<u8>(index);
        }
    }
    // The waste's slots end at 309 and the seconds start at 312; these three bytes between them
    // belong to no field and are given a fixed value.
    savedState[309] = savedState[310] = savedState[311] = 0;
    WriteSolBlockField(kTakeTwoBlock.fields[0], savedState, secondsLeft);
    WriteSolBlockField(kTakeTwoBlock.fields[1], savedState, round);
    WriteSolBlockField(kTakeTwoBlock.fields[2], savedState, rankPairs);
    WriteSolBlockField(kTakeTwoBlock.fields[3], savedState, stepPairs);
    WriteSolBlockField(kTakeTwoBlock.fields[4], savedState, totalScore);
    std::memcpy(block, savedState, sizeof savedState);
}

void TakeTwo::RestoreGame(const void* block)
{
    std::memcpy(savedState, block, sizeof savedState);
    Solitaire_Game::RestoreGame(block);
    RestoreCommon(savedState + kTakeTwoBlock.OwnSize());
    // The links are deck indices, so they are looked up after the base and common parts have been
    // restored.
    for (i32 i = 0; i < deck->Size() && i < 52; ++i) {
        SolCard* card = deck->At(i);
        SolCard** linked[4] = {&card->coveringCard1, &card->coveringCard2, &card->dealtCoveringCard1,
                               &card->dealtCoveringCard2};
        for (i32 a = 0; a < 4; ++a) {
            const u8 index = savedState[kLinkBytes + 52 * a + i];
            *linked[a] = index < deck->Size() ? deck->At(index) : nullptr;
        }
    }
    RestoreSolBlockPiles(kTakeTwoBlock, *this, savedState);
    for (i32 i = 0; i < piles[kTableau]->Size(); ++i) {
        SolCard* card = piles[kTableau]->At(i);
        card->SetPriority(piles[kTableau]->GetCardPriority(card));
    }
    round = ReadSolBlockField(kTakeTwoBlock.fields[1], savedState);
    rankPairs = ReadSolBlockField(kTakeTwoBlock.fields[2], savedState);
    stepPairs = ReadSolBlockField(kTakeTwoBlock.fields[3], savedState);
    totalScore = ReadSolBlockField(kTakeTwoBlock.fields[4], savedState);
    ClearSelection();
    ResetArcadeClock();
    // Gives back one second more than was saved, up to the limit: 42 becomes 43, and 60 stays 60
    // under a limit of 60.
    secondsLeft = std::min(ReadSolBlockField(kTakeTwoBlock.fields[0], savedState) + 1, GetArcadeTimeLimit());
    ShowArcadeTime(false);
    // The clock waits for the next click on a free card, as in a new round.
    clockStarted = false;
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

bool TakeTwo::IsSoundBlock(const u8* region, size_t size)
{
    if (!IsSoundSolBlock(kTakeTwoBlock, region, size, 0, 52))
        return false;
    // Slots are used as indices here, so the general check above must have passed first.
    bool inTableau[52] = {};
    for (i32 k = 0; k < kPlaces; ++k) {
        const u8 slot = region[kTakeTwoBlock.runs[0].offset + k];
        if (slot != kNoCard)
            inTableau[slot] = true;
    }
    for (i32 a = 0; a < 4; ++a)
        for (i32 i = 0; i < 52; ++i) {
            const u8 link = region[kLinkBytes + 52 * a + i];
            // A link may be empty, or name another card of the deck. The two working links must
            // also name a card still in the tableau, since a card that has left could never be
            // removed to free the one below; the dealt links may name cards already gone.
            if (link != kNoCard && (link >= 52 || link == i || (a < 2 && !inTableau[link])))
                return false;
        }
    return true;
}
