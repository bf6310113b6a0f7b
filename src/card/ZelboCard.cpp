/*
 * Shows a card's face or back and packs its rank and suit into one byte. The face path touches the
 * sprite's view and cel where they differ, and the back path can borrow it.
 */
#include "card/ZelboCard.h"

#include "card/CardCodes.h"
#include "card/CardViews.h"
#include "card/OldCard.h"
#include "shell/Shell.h"

namespace {

CardCode CodeOf(i32 rank, i32 oldSuit) { return MakeCard(rank, SuitFromOldSuit(oldSuit)); }

bool ShowAllHands() { return shell && shell->GetShowAllHands(); }

} // namespace

void ZelboCard::HandleEvent(vekEvent* event) { HandleClassicDrag(*this, m_drag, event); }

void ZelboCard::ShowFace()
{
    m_faceUp = true;
    const CardCode card = CodeOf(m_rank, m_suit);
    const i32 view = GetCardViewNumber(card, false);
    const i32 cel = GetCardCelNumber(card);
    // A card on the gap view keeps that view but is still shown.
    if (GetView() != kGapView) {
        if (view != m_faceView || view != GetView()) {
            SetView(view);
            m_faceView = view;
        }
        if (cel != GetCel())
            SetCel(cel);
    }
    Show();
}

void ZelboCard::ShowBack()
{
    if (ShowAllHands()) {
        // Seen, but still face down to the rules: a face-down card is not picked up.
        ShowFace();
        // Must come after ShowFace, which has just set it true.
        m_faceUp = false;
        return;
    }
    m_faceUp = false;
    if (m_backView != GetView())
        SetView(m_backView);
    SetCel(0);
    Show();
}

void ZelboCard::ResetFlags()
{
    m_faceUp = false;
    m_flag = 0;
}

// Rank 12 and suit 3 give 12 | 48 = 60, which SetPackedValue splits back.
u8 ZelboCard::GetPackedValue() const { return static_cast<u8>((m_rank & 0x0F) | (m_suit & 0x0F) << 4); }

void ZelboCard::SetPackedValue(u8 value)
{
    m_rank = value & 0x0F;
    m_suit = value >> 4;
    m_faceView = GetCardViewNumber(CodeOf(m_rank, m_suit), false);
}
