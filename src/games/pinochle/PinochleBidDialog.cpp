/*
 * Builds the bid box once and refits it for the current player at each opening, then turns a
 * button press into a bid move. Build creates the controls, so it must come before
 * ShowForCurrentPlayer, which sets them from the game's high bid. A click goes by button id to
 * Bid, which checks the value, closes the box and sends the move. The high bid is read here but
 * not changed.
 */
#include "games/pinochle/PinochleBidDialog.h"

#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "card/TableText.h"
#include "games/pinochle/PinochleDialogResources.h"
#include "games/pinochle/PinochleGame.h"
#include "games/pinochle/PinochleResources.h"
#include "shell/DialogFrame.h"
#include "veklib/vekButton.h"
#include "veklib/vekSpinBox.h"
#include "veklib/vekText.h"

#include <string>

namespace {

constexpr i32 kSpinId = 1;
constexpr i32 kDragBar = 25;
// With no high bid to name, the bid line stands in the middle between the title and the rule.
constexpr i32 kOpeningDrop = 12;

}  // namespace

PinochleBidDialog::PinochleBidDialog(PinochleGame& game) : vekDialogBox(false, nullptr), m_game(game) {}

void PinochleBidDialog::Build()
{
    SetBackgroundView(PIN_VIEW_BID_DIALOG, 0);
    SetTitleBarHeight(kDragBar);
    AddDialogTitle(this, -1, ::GetText(PIN_TEXT_BID));
    m_label =
        AddText(nullptr, -1, ::GetText(PIN_TEXT_YOUR_BID), PIN_FONT_TEXT, 60, 15, 23, 59, 3, kAlignLeft | kAlignTop, -1);
    m_status = AddText(nullptr, -1, "", PIN_FONT_TEXT, 150, 15, 9, 103, 3, kAlignHCenter, -1);
    // The order matters: the index becomes the button's id and its slot in m_buttons, where 0 is
    // Bid and 1 is Pass.
    const i32 labels[2] = {PIN_TEXT_BID, PIN_TEXT_PASS};
    const i32 places[2] = {kBidX, kPassX};
    for (int i = 0; i < 2; ++i)
        m_buttons[i] = AddButton(nullptr, i, PIN_VIEW_SMALL_BUTTON, places[i], kButtonY, 3, ::GetText(labels[i]),
                                 PIN_FONT_BUTTON, PIN_FONT_BUTTON_PRESSED, PIN_FONT_BUTTON_DISABLED, -1, 0);
    // The box's lowest bid is set each time it opens.
    m_spin = AddSpinBox(nullptr, kSpinId, PIN_VIEW_SPIN_FRAME, 87, 50, 1, PIN_VIEW_SPIN_DOWN, 44, 20, PIN_VIEW_SPIN_UP,
                        44, 4, "", PIN_FONT_TEXT, 66, 33, 16, 7, 10, 0, kMaximum, kStep, kAlignHCenter);
    AddDialogDivider(this, 133);
    // Right of the top seat's plate, which stays in view through the auction.
    MoveTo(268, 95);
}

void PinochleBidDialog::ShowForCurrentPlayer()
{
    PinochlePlayer* mover = m_game.CurrentPlayer();
    if (mover == nullptr)
        return;
    const PinochlePlayer* partner =
        m_game.GetGameType() == PGT_FOURHANDPINOCHLE ? mover : mover->GetPartner();
    if (m_game.highBidder != -1) {
        const int text = partner != nullptr && m_game.highBidder == partner->seat ? PIN_TEXT_PARTNER_HIGH
                                                                                  : PIN_TEXT_HIGH_BID;
        m_status->SetText(FormatTableText(::GetText(text), {std::to_string(m_game.highBid)}).c_str());
    } else {
        m_status->SetText("");
    }
    // Controls move by the difference from the last drop, so repeated openings do not add up: the
    // first opening without a high bidder moves them 12 down, the next such one 0, and one with a
    // high bidder 12 back up.
    const i32 drop = m_game.highBidder != -1 ? 0 : kOpeningDrop;
    if (drop != m_bidLineDrop) {
        m_label->SetPosition(m_label->GetLeft(), m_label->GetTop() + drop - m_bidLineDrop);
        m_spin->MoveBy(0, drop - m_bidLineDrop);
        m_bidLineDrop = drop;
    }
    Open();
    for (vekButton* button : m_buttons) {
        button->Enable();
        button->Show();
    }
    m_status->Show();
    // Every bid must pass the high bid: the box never goes below the step above it (at an
    // opening that is the variant's least bid).
    m_spin->SetMin(m_game.highBid + kStep);
    m_spin->SetValue(mover->bid);
    m_spin->Show();
    // Both flags start afresh for this turn, so the player's earlier bid or pass is not counted in
    // BiddingDone while the box is open.
    mover->hasBid = false;
    mover->passed = false;
}

void PinochleBidDialog::OnButtonClicked(i32 id)
{
    if (id >= 0 && id < 2)
        Bid(m_buttons[id]);
}

// The role is read from the button's position, so a button moved from kButtonY, kBidX or kPassX
// does nothing. A refused bid returns before Close and leaves the box open for another try.
void PinochleBidDialog::Bid(vekButton* button)
{
    PinochlePlayer* mover = m_game.CurrentPlayer();
    if (mover == nullptr || button->GetY() != kButtonY)
        return;
    const bool bid = button->GetX() == kBidX;
    if (!bid && button->GetX() != kPassX)
        return;
    if (bid) {
        mover->bid = static_cast<i16>(m_spin->GetValue());
        if (mover->bid == m_game.highBid) {
            m_game.host.DoMessageBox(PIN_TEXT_BID_REFUSED, PIN_TEXT_BID_REFUSED_CAPTION, MB_OK);
            return;
        }
        if (m_game.GetGameType() == PGT_DOUBLEPACK && !mover->hand.HoldsAnyMarriage()) {
            m_game.host.DoMessageBox(PIN_TEXT_NO_MARRIAGE_BID, PIN_TEXT_BID_REFUSED_CAPTION, MB_OK);
            return;
        }
    } else if (m_game.highBid != mover->bid) {
        // A pass brings the player's own figure up to the high bid, which the spin box is given at
        // the next opening. The move itself carries 0 for a pass: with a high bid of 240,
        // mover->bid is 240 and the payload 0.
        mover->bid = m_game.highBid;
    }
    // The same button serves the next bid, so its pressed look is reset before the box closes.
    button->SetState(kButtonNormal);
    Close();
    u8 values[PIN_MOVE_PAYLOAD] = {};
    PinWriteBid(values, bid ? mover->bid : 0);
    m_game.SendMove128(GMPI_BID, values);
}
