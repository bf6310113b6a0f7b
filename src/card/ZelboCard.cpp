#include "card/ZelboCard.h"

#include "card/CardCodes.h"
#include "card/CardViews.h"
#include "card/OldCard.h"
#include "shell/Shell.h"

namespace {

CardCode CodeOf(i32 rank, i32 oldSuit) { return MakeCard(rank, SuitFromOldSuit(oldSuit)); }

bool ShowAllHands() { return shell && shell->GetShowAllHands(); }

} // namespace

void ZelboCard::HandleEvent(vekEvent* event) { HandleClassicDrag(*this, m_oDrag, event); }

void ZelboCard::ShowFace()
{
    m_bFaceUp = true;
    const CardCode card = CodeOf(m_iRank, m_iSuit);
    const i32 view = GetCardViewNumber(card, false);
    const i32 cel = GetCardCelNumber(card);
    if (GetView() != kGapView) {
        if (view != m_iFaceView || view != GetView()) {
            SetView(view);
            m_iFaceView = view;
        }
        if (cel != GetCel())
            SetCel(cel);
    }
    Show();
}

void ZelboCard::ShowBack()
{
    if (ShowAllHands()) {
        ShowFace();
        return;
    }
    m_bFaceUp = false;
    if (m_iBackView != GetView())
        SetView(m_iBackView);
    SetCel(0);
    Show();
}

void ZelboCard::ResetFlags()
{
    m_bFaceUp = false;
    m_uFlag = 0;
}

u8 ZelboCard::GetPackedValue() const { return static_cast<u8>((m_iRank & 0x0F) | (m_iSuit & 0x0F) << 4); }

void ZelboCard::SetPackedValue(u8 value)
{
    m_iRank = value & 0x0F;
    m_iSuit = value >> 4;
    m_iFaceView = GetCardViewNumber(CodeOf(m_iRank, m_iSuit), false);
}
