/*
 * Shows a classic card through an actor that is built when first needed and deleted with the card.
 * ShowFace and ShowBack both go through CreateView, then set picture, priority and cel before
 * making the actor visible.
 */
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

Card::~Card() { delete m_view; }

void Card::CreateView()
{
    if (m_view)
        return;
    m_view = new CardView;
    m_view->SetCard(this);
    m_view->Hide();
    m_view->SetView(m_faceView);
    m_view->SetCel(0);
    m_view->Init();
}

void Card::ShowFace(i32 cel)
{
    CreateView();
    m_view->SetView(m_faceView);
    m_view->SetPriority(kRaisedPriority);
    m_view->SetCel(cel == -1 ? 0 : cel);
    m_view->Show();
}

void Card::ShowBack(bool raised)
{
    CreateView();
    // Without a shell the actor keeps the picture it had.
    if (VEK_ASSERT(shell, kSource))
        m_view->SetView(shell->GetCardBackView());
    m_view->SetPriority(raised ? kRaisedPriority : kLoweredPriority);
    m_view->SetCel(0);
    m_view->Show();
}

void Card::Reset()
{
    m_flag1 = false;
    m_flag2 = false;
    m_flag = 0;
    m_owner = -1;
}

void CardView::HandleEvent(vekEvent* event)
{
    if (!HandleClassicDrag(*this, m_drag, event))
        return;
    // x is drawn first.
    const i32 x = RandomBelow(kThrowWidth);
    // The two draws stay in separate statements because C++ leaves the order of evaluating
    // function arguments open.
    const i32 y = RandomBelow(kThrowHeight);
    SetPosition(x, y);
}
