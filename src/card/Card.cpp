#include "card/Card.h"

#include "shell/Shell.h"
#include "base/RandomNumbers.h"
#include "base/Assert.h"

namespace {
constexpr const char* kSource = "card\\card\\oldcard";
constexpr i32 kRaisedPriority = 100;
constexpr i32 kLoweredPriority = 9;
// A thrown card lands with its corner anywhere in this area.
constexpr i32 kThrowWidth = 580;
constexpr i32 kThrowHeight = 380;
} // namespace

Card::~Card() { delete m_poView; }

void Card::CreateView()
{
    if (m_poView)
        return;
    m_poView = new CardView;
    m_poView->SetCard(this);
    m_poView->Hide();
    m_poView->SetView(m_iFaceView);
    m_poView->SetCel(0);
    m_poView->Init();
}

void Card::ShowFace(i32 cel)
{
    CreateView();
    m_poView->SetView(m_iFaceView);
    m_poView->SetPriority(kRaisedPriority);
    m_poView->SetCel(cel == -1 ? 0 : cel);
    m_poView->Show();
}

void Card::ShowBack(bool raised)
{
    CreateView();
    if (VEK_ASSERT(shell, kSource))
        m_poView->SetView(shell->GetCardBackView());
    m_poView->SetPriority(raised ? kRaisedPriority : kLoweredPriority);
    m_poView->SetCel(0);
    m_poView->Show();
}

void Card::Reset()
{
    m_bFlag1 = false;
    m_bFlag2 = false;
    m_uFlag = 0;
    m_iOwner = -1;
}

void CardView::HandleEvent(vekEvent* event)
{
    if (!HandleClassicDrag(*this, m_oDrag, event))
        return;
    // x is drawn first.
    const i32 x = RandomBelow(kThrowWidth);
    const i32 y = RandomBelow(kThrowHeight);
    SetPosition(x, y);
}
