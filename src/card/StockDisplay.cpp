/*
 * Shows a pile as a picture chosen by its size with a separate card display on top, and turns a
 * press and release on either into OnClick. Init makes the top card and has to run before
 * SetStock, which sets card, picture and positions together. The pile owns the top card and
 * deletes it.
 */
#include "card/StockDisplay.h"

#include "card/CardDisplay.h"
#include "card/CardViews.h"
#include "shell/Shell.h"
#include "base/Assert.h"
#include "veklib/vekEvent.h"

namespace {

constexpr const char* kSource = "card\\card\\carddisplay";

// The face-set setting that picks the second set of pile pictures under a face-up top card.
constexpr i32 kAlternatePileFaceSet = 3;

struct PileLook {
    i32 minCount;
    i32 view;
    i32 alternateView;
    i32 topX; // top card relative to the pile's placement point
    i32 topY;
};

// Largest piles first; below the last row only the top card is drawn.
constexpr PileLook kPileLooks[] = {
    {11, kPileViewLarge, kPileViewLargeAlternate, 11, 0},
    {6, kPileViewMedium, kPileViewMediumAlternate, 9, 2},
    {2, kPileViewSmall, kPileViewSmallAlternate, 7, 4},
};
constexpr i32 kSingleTopX = 5;
constexpr i32 kSingleTopY = 6;

} // namespace

StockDisplay::StockDisplay(i32 unused) { (void)unused; }

StockDisplay::~StockDisplay() { delete m_topCard; }

void StockDisplay::Init()
{
    vekProp::Init();
    // A repeated Init keeps the existing card. Making it here rather than in the constructor lets
    // a derived class's CreateTopCard be the one called.
    if (!m_topCard) {
        m_topCard = CreateTopCard(GetPlane());
        m_topCard->Init();
    }
}

CardDisplay* StockDisplay::CreateTopCard(vekPlane* plane) { return new CardDisplay(0, plane); }

void StockDisplay::OnLeftMouseDown(vekEvent* event)
{
    if (!event->claimed && IsVisible() && IsClickable())
        Press(event);
}

void StockDisplay::OnLeftMouseUp(vekEvent* event)
{
    // A click needs the press to have begun on this pile and the release to fall on the pile or
    // its top card.
    if (ContainsEvent(event) && m_bPressed && IsClickable()) {
        event->claimed = true;
        OnClick();
    }
    // Released anywhere: a pile let go outside itself must not stay pressed.
    Release(event);
}

void StockDisplay::Hide()
{
    vekActor::Hide();
    if (m_topCard)
        m_topCard->Hide();
}

bool StockDisplay::ContainsEvent(vekEvent* event)
{
    return vekActor::ContainsEvent(event) || (m_topCard && m_topCard->ContainsEvent(event));
}

void StockDisplay::SetStock(i32 count, CardCode topCard)
{
    if (!VEK_ASSERT(m_topCard, kSource))
        return;
    m_topCard->SetCard(topCard);
    // One above the pile's own priority, so the card is ordered relative to the picture wherever
    // the pile stands.
    m_topCard->SetPriority(GetPriority() + 1);
    vekActor::Show();

    const bool alternate = shell && shell->GetCardFaceSet() == kAlternatePileFaceSet && topCard != HIDDEN_CARD;
    i32 topX = kSingleTopX;
    i32 topY = kSingleTopY;
    u8 level = 0;
    // The first row that fits wins, so the order of the table matters: 7 cards fail 11, pass 6 and
    // get the medium picture with the card at 9, 2. One card matches no row, leaving level 0 and
    // the offset 5, 6.
    for (const PileLook& look : kPileLooks) {
        if (count >= look.minCount) {
            SetView(alternate ? look.alternateView : look.view);
            level = 255;
            topX = look.topX;
            topY = look.topY;
            break;
        }
    }
    SetLevel(level);
    m_topCard->SetPosition(GetX() + topX, GetY() + topY);
    m_topCard->Show();
    // Comes last because the pile and the card were both shown above.
    if (count == 0)
        Hide();
}

i32 StockDisplay::GetTopCardX() const
{
    // A hidden or missing top card has no useful place, so the pile's own is given.
    return (m_topCard && m_topCard->IsVisible()) ? m_topCard->GetX() : GetX();
}

i32 StockDisplay::GetTopCardY() const
{
    return (m_topCard && m_topCard->IsVisible()) ? m_topCard->GetY() : GetY();
}
