// The picture piles of Tritowers, Eleven Up and Take Two: pile 0 lays its cards on fixed slots,
// and in the two games that send cards back to the picture each returning card takes the first
// free slot, covers the cards its slot overlaps and is drawn at its slot's priority.
#include "games/solitaire/core/SolPileClasses2.h"

#include "base/Assert.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileRow.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"

namespace {

constexpr const char* kSource = "card\\solhand";
constexpr i32 kTritowers = 45;
constexpr i32 kTakeTwo = 48;
constexpr i32 kElevenUp = 49;

constexpr SolPoint kElevenUpSlots[] = {
    {290, 89},
    {170, 119}, {260, 119}, {320, 119}, {410, 119},
    {140, 149}, {200, 149}, {290, 149}, {380, 149}, {440, 149},
    {110, 179}, {170, 179}, {230, 179}, {350, 179}, {410, 179}, {470, 179},
    {140, 209}, {200, 209}, {380, 209}, {440, 209},
    {170, 239}, {410, 239},
};

constexpr SolPoint kTakeTwoSlots[] = {
    {143, 91}, {203, 91}, {263, 91}, {323, 91}, {383, 91}, {443, 91},
    {173, 121}, {233, 121}, {293, 121}, {353, 121}, {413, 121},
    {143, 151}, {203, 151}, {263, 151}, {323, 151}, {383, 151}, {443, 151},
    {173, 181}, {233, 181}, {293, 181}, {353, 181}, {413, 181},
    {143, 211}, {203, 211}, {263, 211}, {323, 211}, {383, 211}, {443, 211},
    {173, 241}, {233, 241}, {293, 241}, {353, 241}, {413, 241},
};

constexpr i32 kElevenUpCount = sizeof(kElevenUpSlots) / sizeof(kElevenUpSlots[0]);
constexpr i32 kTakeTwoCount = sizeof(kTakeTwoSlots) / sizeof(kTakeTwoSlots[0]);

// The cards a card on a slot lies over: as first and as second cover; (0, 0) none.
struct Cover {
    SolPoint at;
    SolPoint first;
    SolPoint second;
};

constexpr Cover kElevenUpCovers[] = {
    {{260, 119}, {290, 89}, {0, 0}},    {{320, 119}, {0, 0}, {290, 89}},
    {{140, 149}, {170, 119}, {0, 0}},   {{200, 149}, {0, 0}, {170, 119}},
    {{290, 149}, {320, 119}, {260, 119}}, {{380, 149}, {410, 119}, {0, 0}},
    {{440, 149}, {0, 0}, {410, 119}},   {{110, 179}, {140, 149}, {0, 0}},
    {{170, 179}, {200, 149}, {140, 149}}, {{230, 179}, {260, 119}, {200, 149}},
    {{350, 179}, {380, 149}, {320, 119}}, {{410, 179}, {440, 149}, {380, 149}},
    {{470, 179}, {0, 0}, {440, 149}},   {{140, 209}, {170, 179}, {110, 179}},
    {{200, 209}, {230, 179}, {170, 179}}, {{380, 209}, {410, 179}, {350, 179}},
    {{440, 209}, {470, 179}, {410, 179}}, {{170, 239}, {200, 209}, {140, 209}},
    {{410, 239}, {440, 209}, {380, 209}},
};

bool Same(SolPoint a, SolPoint b) { return a.x == b.x && a.y == b.y; }

void TritowerStep(Hand& pile, i32 n)
{
    i32 x = pile.GetNextX();
    i32 y;
    if (n < 3) {
        x = n == 1 ? 110 + 180 : x + 180;
        y = 120;
    } else if (n <= 8) {
        x = n == 3 ? 80 : n == 5 ? 260 : n == 7 ? 440 : x + 60;
        y = 150;
    } else if (n <= 17) {
        x = n == 9 ? 50 : x + 60;
        y = 180;
    } else {
        x = n == 18 ? 20 : x + 60;
        y = 210;
    }
    pile.SetNextX(x);
    pile.SetNextY(y);
}

// The place the pile's next card takes is the slot whose index is its size; past the last slot
// it is where the last row's step would lead. Worked out from the size alone, so cards coming
// and going at the last slots do not carry the place off the table.
void SlotPlace(Hand& pile, const SolPoint* slots, i32 count, i32 lastStep, i32 n)
{
    const SolPoint p = n < count ? slots[n] : SolPoint{slots[count - 1].x + lastStep, slots[count - 1].y};
    pile.SetNextX(p.x);
    pile.SetNextY(p.y);
}

void ElevenUpStep(Hand& pile, i32 n)
{
    // An emptied picture keeps its place's x, in the middle row.
    if (n == 0) {
        pile.SetNextY(149);
        return;
    }
    SlotPlace(pile, kElevenUpSlots, kElevenUpCount, 240, n);
}

void TakeTwoStep(Hand& pile, i32 n) { SlotPlace(pile, kTakeTwoSlots, kTakeTwoCount, 60, n); }

void SlotStepOrPlain(SolHand& pile, void (*step)(Hand&, i32), bool adding)
{
    if (!pile.GetFlag())
        return;
    if (pile.GetLayout() != SOL_PILE_TABLEAU) {
        if (adding)
            pile.Hand::AddCardOffset();
        else
            pile.Hand::RemoveCardOffset();
        return;
    }
    step(pile, pile.Size());
}

// The waste keeps one card: the one it held goes back to the picture while a slot is free,
// else under the stock.
void PassOldWasteCard(SolHand& waste, i32 slotCount)
{
    Solitaire_Game* game = solGame;
    if (!game || game->undoing || waste.GetLayout() != SOL_PILE_WASTE || waste.Size() == 0)
        return;
    game->ClearSelection();
    SolCard* old = waste.GetTopCard();
    waste.RemoveCard(old);
    GetSolTable().PlaySound(SOL_SOUND_CARD);
    SolHand* picture = game->GetHand(0);
    if (picture && picture->Size() < slotCount) {
        picture->AddCard(old);
        return;
    }
    old->Hide();
    old->hand = nullptr;
    old->SetOwner(-1);
    game->deck->Remove(old);
    game->deck->AddToFront(old);
    game->deck->SetTop(game->deck->GetTop() + 1);
    old->inPlay = false;
    if (game->stock) {
        game->stock->SetSize(game->stock->Size() + 1);
        game->stock->Redraw();
    }
}

}  // namespace

void TritowerHand::Init(i32 index) { InitSolPile(*this, kTritowers, index); }

void ElevenUpHand::Init(i32 index) { InitSolPile(*this, kElevenUp, index); }

void TakeTwoHand::Init(i32 index) { InitSolPile(*this, kTakeTwo, index); }

void TritowerHand::AddCardOffset() { SlotStepOrPlain(*this, TritowerStep, true); }

void TritowerHand::RemoveCardOffset() { SlotStepOrPlain(*this, TritowerStep, false); }

void SolSlotPictureHand::AddCard(SolCard* card)
{
    PassOldWasteCard(*this, Picture().count);
    SolHand::AddCard(card);
}

void SolSlotPictureHand::AddCardOffset() { SlotStepOrPlain(*this, Picture().step, true); }

void SolSlotPictureHand::RemoveCardOffset() { SlotStepOrPlain(*this, Picture().step, false); }

i32 SolSlotPictureHand::SlotOf(SolPoint p) const
{
    for (i32 i = 0; i < Picture().count; ++i)
        if (Same(Picture().slots[i], p))
            return i;
    return -1;
}

SolPoint SolSlotPictureHand::GetNextCardPos()
{
    for (i32 s = 0; s < Picture().count; ++s) {
        const SolPoint slot = Picture().slots[s];
        bool taken = false;
        for (i32 i = 0; i < Size() && !taken; ++i)
            if (SolCard* card = At(i))
                taken = card->GetX() == slot.x && card->GetY() == slot.y;
        if (!taken)
            return slot;
    }
    return {-1, -1};
}

i32 SolSlotPictureHand::GetCardPriority(SolCard* card)
{
    const i32 slot = card ? SlotOf({card->GetX(), card->GetY()}) : -1;
    if (slot < 0) {
        VEK_ASSERT(false, kSource);
        return 0;
    }
    return 6 + slot;
}

void SolSlotPictureHand::LinkAt(SolCard* card, SolPoint first, SolPoint second)
{
    const bool hasFirst = SlotOf(first) >= 0;
    const bool hasSecond = SlotOf(second) >= 0;
    for (i32 i = 0; i < Picture().count && i < Size(); ++i) {
        SolCard* covered = At(i);
        if (!covered || covered == card)
            continue;
        const SolPoint p{covered->GetX(), covered->GetY()};
        if (hasFirst && Same(p, first)) {
            covered->coveringCard1 = card;
            covered->dealtCoveringCard1 = card;
        }
        if (hasSecond && Same(p, second)) {
            covered->coveringCard2 = card;
            covered->dealtCoveringCard2 = card;
        }
    }
}

const SolSlotPicture& ElevenUpHand::Picture() const
{
    static constexpr SolSlotPicture kPicture{kElevenUpSlots, kElevenUpCount, ElevenUpStep};
    return kPicture;
}

void ElevenUpHand::LinkCoveredCards(SolCard* card)
{
    if (!card)
        return;
    const SolPoint at{card->GetX(), card->GetY()};
    for (const Cover& cover : kElevenUpCovers)
        if (Same(cover.at, at))
            LinkAt(card, cover.first, cover.second);
}

const SolSlotPicture& TakeTwoHand::Picture() const
{
    static constexpr SolSlotPicture kPicture{kTakeTwoSlots, kTakeTwoCount, TakeTwoStep};
    return kPicture;
}

// Each row lies half a card to the side of the one above, so a card covers the two diagonal
// neighbours above it.
void TakeTwoHand::LinkCoveredCards(SolCard* card)
{
    if (!card)
        return;
    const SolPoint at{card->GetX(), card->GetY()};
    if (SlotOf(at) < 0 || at.y < 121)
        return;
    LinkAt(card, {at.x + 30, at.y - 30}, {at.x - 30, at.y - 30});
}
