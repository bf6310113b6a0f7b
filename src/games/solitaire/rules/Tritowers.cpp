#include "games/solitaire/rules/Tritowers.h"

#include "base/LittleEndian.h"
#include "games/solitaire/core/SolArcade.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolSave.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"
#include "games/solitaire/rules/SolArcadeRound.h"
#include "veklib/vekProp.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <vector>
#include <cstring>

namespace {

constexpr u8 kNoCard = 0xFF;
constexpr i32 kBackdropView = 1014;
constexpr i32 kMarkerView = 1011;
constexpr i32 kFaceDownCards = 18;
constexpr i32 kTowerTopY = 120;
constexpr i32 kTowerTopX[3] = {110, 290, 470};
constexpr i32 kMarkerX[3] = {0, 180, 360};

const SolArcadeRound& Round() { return *FindSolArcadeRound(TRITOWERS_GAME_ID); }

i32 Triangle(i32 n) { return n * (n + 1) / 2; }

vekProp* MakeRunDigit(i32 x)
{
    auto* prop = new vekProp;
    prop->InitView(SOL_VIEW_DIGITS, x, 32, 10, -1);
    prop->SetCel(0);
    return prop;
}

}  // namespace

Solitaire_Game* MakeTritowers() { return new Tritowers; }

Tritowers::Tritowers()
{
    runUnitsDigit = MakeRunDigit(435);
    runTensDigit = MakeRunDigit(421);
    runUnitsDigit->Hide();
    runTensDigit->Hide();
    GetSolTable().SetDoubleClicks(false);
}

Tritowers::~Tritowers()
{
    delete backdrop;
    for (vekView*& marker : towerMarkers) {
        delete marker;
        marker = nullptr;
    }
    delete runUnitsDigit;
    delete runTensDigit;
    GetSolTable().SetDoubleClicks(true);
}

SolPoint Tritowers::PlaceOf(i32 n)
{
    if (n < 3)
        return {kTowerTopX[n], kTowerTopY};
    if (n < 9) {
        constexpr i32 kRow2[6] = {80, 140, 260, 320, 440, 500};
        return {kRow2[n - 3], 150};
    }
    if (n < 18)
        return {50 + 60 * (n - 9), 180};
    return {20 + 60 * (n - 18), 210};
}

void Tritowers::CoveringCards(i32 n, i32* left, i32* right)
{
    i32 first = -1;
    if (n < 3)
        first = 2 * n + 3;
    else if (n < 5)
        first = n + 6;
    else if (n < 7)
        first = n + 7;
    else if (n < 9)
        first = n + 8;
    else if (n < 18)
        first = n + 9;
    *left = first;
    *right = first < 0 ? -1 : first + 1;
}

void Tritowers::InitGame()
{
    cardsPerDeal = 1;
    stockSize = kStockCards;
    if (undoButton)
        undoButton->Hide();
    Round().Advance(*this);
    std::fill(std::begin(runLengths), std::end(runLengths), 0);
    arcadeRunValue = 0;
    arcadeStockDeals = 0;
    roundEnded = false;
    ResetArcadeClock();
}

void Tritowers::CreateHands() { piles.Create(TRITOWERS_GAME_ID); }

void Tritowers::CreateExtraViews()
{
    if (!backdrop) {
        backdrop = new vekView;
        backdrop->InitView(kBackdropView, 0, 0, 2, -1);
    }
    backdrop->Show();
    for (i32 k = 0; k < 3; ++k) {
        if (!towerMarkers[k]) {
            towerMarkers[k] = new vekView;
            towerMarkers[k]->InitView(kMarkerView, 0, 0, 3, -1);
            towerMarkers[k]->SetCel(k);
        }
        towerMarkers[k]->Hide();
    }
    runUnitsDigit->SetCel(0);
    runTensDigit->SetCel(0);
    runUnitsDigit->Show();
    runTensDigit->Hide();
    if (newGameButton)
        newGameButton->Disable();
}

bool Tritowers::IsDealtFaceUp(SolHand* hand, SolCard*)
{
    return !(hand == piles[kTowers] && hand->Size() <= kFaceDownCards);
}

bool Tritowers::IsDealFinished(SolHand* hand) { return hand == piles[kWaste] && hand->Size() > 0; }

i32 Tritowers::GetNextDealHand(i32) { return piles[kTowers]->Size() == kTowerCards ? kWaste : kTowers; }

void Tritowers::OnDealDone()
{
    if (stock)
        stock->Redraw();
    SolHand* towers = piles[kTowers];
    for (i32 n = 0; n < towers->Size(); ++n) {
        SolCard* card = towers->At(n);
        i32 left = -1, right = -1;
        CoveringCards(n, &left, &right);
        card->coveringCard1 = left >= 0 ? towers->At(left) : nullptr;
        card->coveringCard2 = right >= 0 ? towers->At(right) : nullptr;
        card->dealtCoveringCard1 = card->coveringCard1;
        card->dealtCoveringCard2 = card->coveringCard2;
    }
    if (newGameButton)
        newGameButton->Enable();
}

bool Tritowers::IsFree(const SolCard* card) { return card && !card->coveringCard1 && !card->coveringCard2; }

bool Tritowers::FitsWaste(const SolCard* card)
{
    const SolCard* top = piles[kWaste]->GetTopCard();
    if (!top || !card)
        return false;
    const i32 r = card->GetRank(), w = top->GetRank();
    return r == w + 1 || r == w - 1 || (r == 13 && w == 1) || (r == 1 && w == 13);
}

i32 Tritowers::TowersCleared()
{
    i32 tops = 0;
    SolHand* towers = piles[kTowers];
    for (i32 i = 0; i < towers->Size(); ++i)
        if (towers->At(i)->GetY() == kTowerTopY)
            ++tops;
    return 3 - tops;
}

i32 Tritowers::OpenRun() const
{
    if (!arcadeRunValue)
        return 0;
    for (i32 i = kRuns - 1; i >= 0; --i)
        if (runLengths[i] != 0)
            return runLengths[i];
    return 0;
}

void Tritowers::StartDrag(SolCard* card, i32, i32)
{
    if (card)
        card->beingDragged = true;
}

bool Tritowers::IsPlayable(SolCard* card)
{
    if (!card || !card->hand || card->hand != piles[kTowers] || !IsFree(card))
        return false;
    return FitsWaste(card);
}

void Tritowers::TurnTowerCards()
{
    SolHand* towers = piles[kTowers];
    for (i32 i = 0; i < towers->Size(); ++i) {
        SolCard* card = towers->At(i);
        if (IsFree(card))
            card->ShowFace();
        else
            card->ShowBack();
    }
}

void Tritowers::CountPlay()
{
    i32 last = -1;
    for (i32 i = 0; i < kRuns; ++i)
        if (runLengths[i] != 0)
            last = i;
    if (arcadeRunValue && last >= 0) {
        ++runLengths[last];
        return;
    }
    arcadeRunValue = 1;
    // Restores between plays open new runs; past the last entry the last run goes on.
    if (last == kRuns - 1)
        ++runLengths[last];
    else
        runLengths[last + 1] = 1;
}

void Tritowers::DropDragged(SolCard* card)
{
    SolHand* towers = piles[kTowers];
    SolHand* waste = piles[kWaste];
    if (!card || !card->hand || waste->Size() == 0 || card->hand->GetLayout() == SOL_PILE_WASTE)
        return;
    if (card->hand == towers && !IsFree(card))
        return;
    if (!clockStarted) {
        clockStarted = true;
        StartArcadeClock();
    }
    if (card->hand != towers || !FitsWaste(card))
        return;
    if (card->GetY() == kTowerTopY) {
        const i32 k = TowersCleared();
        for (i32 t = 0; t < 3; ++t) {
            if (card->GetX() == kTowerTopX[t] && k < 3) {
                towerMarkers[k]->SetPosition(kMarkerX[t], 0);
                towerMarkers[k]->Show();
            }
        }
        GetSolTable().PlaySound(SOL_SOUND_TOWER_FIRST + k);
    } else {
        GetSolTable().PlaySound(SOL_SOUND_ARCADE_PLAY);
    }
    for (i32 i = 0; i < towers->Size(); ++i) {
        SolCard* c = towers->At(i);
        if (c->coveringCard1 == card)
            c->coveringCard1 = nullptr;
        if (c->coveringCard2 == card)
            c->coveringCard2 = nullptr;
    }
    towers->RemoveCard(card);
    TurnTowerCards();
    waste->AddCard(card);
    CountPlay();
    AfterMove();
}

void Tritowers::ShowRun()
{
    const i32 run = OpenRun();
    runUnitsDigit->SetCel(run % 10);
    runUnitsDigit->Show();
    runTensDigit->SetCel(run / 10 % 10);
    if (run >= 10)
        runTensDigit->Show();
    else
        runTensDigit->Hide();
}

void Tritowers::AfterMove()
{
    GetSolTable().EnableCommand(SOL_COMMAND_SAVE, true);
    ShowArcadeScore(GetRoundScore() + totalScore);
    ShowRun();
    if (piles[kTowers]->Size() == 0 && !roundEnded)
        EndRound(false);
    UpdateHighlights();
}

void Tritowers::EndRound(bool quit)
{
    roundEnded = true;
    Round().End(*this, quit);
}

bool Tritowers::IsWon() { return Round().IsWon(*this); }

i32 Tritowers::GetRoundScore()
{
    i32 total = 0;
    for (const i32 run : runLengths)
        total += 100 * Triangle(run);
    total += 5000 * Triangle(TowersCleared());
    return total - 100 * arcadeStockDeals;
}

void Tritowers::SaveGame(void* block)
{
    SaveCommon(savedState + kTritowersBlock.OwnSize());
    WriteSolBlockPiles(kTritowersBlock, *this, savedState);
    u8* links = savedState + kLinkBytes;
    for (i32 i = 0; i < deck->Size() && i < 52; ++i) {
        const SolCard* card = deck->At(i);
        const SolCard* linked[4] = {card->coveringCard1, card->coveringCard2, card->dealtCoveringCard1,
                                    card->dealtCoveringCard2};
        for (i32 a = 0; a < 4; ++a) {
            const i32 index = linked[a] ? deck->IndexOf(const_cast<SolCard*>(linked[a])) : -1;
            links[52 * a + i] = index < 0 ? kNoCard : static_cast<u8>(index);
        }
    }
    WriteSolBlockField(kTritowersBlock.fields[0], savedState, secondsLeft);
    WriteSolBlockField(kTritowersBlock.fields[1], savedState, round);
    for (i32 i = 0; i < kRuns; ++i)
        LittleEndianWriter(savedState + kRunsAt + 4 * i, 4).I32(runLengths[i]);
    WriteSolBlockField(kTritowersBlock.fields[2], savedState, totalScore);
    WriteSolBlockField(kTritowersBlock.fields[3], savedState, arcadeStockDeals);
    std::memcpy(block, savedState, sizeof savedState);
}

void Tritowers::RestoreGame(const void* block)
{
    std::memcpy(savedState, block, sizeof savedState);
    Solitaire_Game::RestoreGame(block);
    RestoreCommon(savedState + kTritowersBlock.OwnSize());
    const u8* links = savedState + kLinkBytes;
    for (i32 i = 0; i < deck->Size() && i < 52; ++i) {
        SolCard* card = deck->At(i);
        SolCard** linked[4] = {&card->coveringCard1, &card->coveringCard2, &card->dealtCoveringCard1,
                               &card->dealtCoveringCard2};
        for (i32 a = 0; a < 4; ++a) {
            const u8 index = links[52 * a + i];
            *linked[a] = index < deck->Size() ? deck->At(index) : nullptr;
        }
    }
    RestoreSolBlockPiles(kTritowersBlock, *this, savedState);
    round = ReadSolBlockField(kTritowersBlock.fields[1], savedState);
    totalScore = ReadSolBlockField(kTritowersBlock.fields[2], savedState);
    arcadeStockDeals = ReadSolBlockField(kTritowersBlock.fields[3], savedState);
    for (i32 i = 0; i < kRuns; ++i)
        runLengths[i] = LittleEndianReader(savedState + kRunsAt + 4 * i, 4).I32();
    ResetArcadeClock();
    // The second given back stays within the round's time, so the next save is sound too.
    secondsLeft = std::min(ReadSolBlockField(kTritowersBlock.fields[0], savedState) + 1, GetArcadeTimeLimit());
    ShowArcadeTime(false);
    clockStarted = false;
    arcadeRunValue = 0;
    ShowClearedMarkers();
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

// The marks of a restored round. The waste keeps the played cards in order, so the towers' tops
// there come in the order the towers fell. A top is a card dealt under others that lies over none;
// its tower is the one whose first card of the front row lies three rows down its left side.
void Tritowers::ShowClearedMarkers()
{
    auto liesOver = [this](const SolCard* card, bool asRight) {
        for (i32 i = 0; i < deck->Size(); ++i) {
            const SolCard* under = deck->At(i);
            if ((!asRight && under->dealtCoveringCard1 == card) || under->dealtCoveringCard2 == card)
                return true;
        }
        return false;
    };
    // The front row from left to right: the first lies over one card only, each next one is the
    // right-hand cover of the card the one before covers on the left.
    std::vector<const SolCard*> front;
    for (i32 i = 0; i < deck->Size() && front.empty(); ++i) {
        const SolCard* card = deck->At(i);
        if (!card->dealtCoveringCard1 && liesOver(card, false) && !liesOver(card, true))
            front.push_back(card);
    }
    while (!front.empty() && front.size() < 10) {
        const SolCard* next = nullptr;
        for (i32 i = 0; i < deck->Size() && !next; ++i)
            if (deck->At(i)->dealtCoveringCard1 == front.back())
                next = deck->At(i)->dealtCoveringCard2;
        if (!next)
            break;
        front.push_back(next);
    }
    for (vekView* marker : towerMarkers)
        if (marker)
            marker->Hide();
    const SolHand* waste = piles[kWaste];
    i32 k = 0;
    for (i32 i = 0; i < waste->Size() && k < 3; ++i) {
        const SolCard* top = waste->At(i);
        if (!top->dealtCoveringCard1 || liesOver(top, false))
            continue;
        const SolCard* down = top;
        for (i32 row = 0; row < 3 && down; ++row)
            down = down->dealtCoveringCard1;
        const auto at = std::find(front.begin(), front.end(), down);
        if (at == front.end() || !towerMarkers[k])
            continue;
        const i32 tower = static_cast<i32>(at - front.begin()) / 3;
        if (tower < 3) {
            towerMarkers[k]->SetPosition(kMarkerX[tower], 0);
            towerMarkers[k]->Show();
            ++k;
        }
    }
}

bool Tritowers::IsSoundBlock(const u8* region, size_t size)
{
    if (!IsSoundSolBlock(kTritowersBlock, region, size))
        return false;
    bool inTowers[52] = {};
    i32 towerCards = 0;
    for (i32 k = 0; k < kTowerCards; ++k) {
        const u8 slot = region[kTritowersBlock.runs[0].offset + k];
        if (slot != kNoCard) {
            inTowers[slot] = true;
            ++towerCards;
        }
    }
    for (i32 a = 0; a < 4; ++a)
        for (i32 i = 0; i < 52; ++i) {
            const u8 link = region[kLinkBytes + 52 * a + i];
            // A card lies under cards still in the towers; the links of the deal stay as dealt.
            if (link != kNoCard && (link >= 52 || link == i || (a < 2 && !inTowers[link])))
                return false;
        }
    i32 sum = 0;
    bool ended = false;
    for (i32 i = 0; i < kRuns; ++i) {
        const i32 run = LittleEndianReader(region + kRunsAt + 4 * i, 4).I32();
        if (run < 0 || run > kTowerCards || (ended && run != 0))
            return false;
        ended = ended || run == 0;
        sum += run;
    }
    return sum == kTowerCards - towerCards;
}
