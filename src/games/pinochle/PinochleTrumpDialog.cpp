/*
 * Shows four suit buttons and turns a click into the trump move. Build places them from kPlaces,
 * using one index as button id, picture offset and slot in m_suits. OnButtonClicked finds the suit
 * again from the button's position through SuitAt, so the table and SuitAt must agree. A
 * double-pack suit without a marriage is refused and the dialog stays open; an accepted one closes
 * it and is sent.
 */
#include "games/pinochle/PinochleTrumpDialog.h"

#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "games/pinochle/PinochleDialogResources.h"
#include "games/pinochle/PinochleDialogs.h"
#include "games/pinochle/PinochleGame.h"
#include "games/pinochle/PinochleResources.h"
#include "shell/DialogFrame.h"
#include "veklib/vekButton.h"
#include "veklib/vekText.h"

namespace {

constexpr i32 kDragBar = 25;
constexpr i32 kLeftX = 28;
constexpr i32 kRightX = 88;
constexpr i32 kTopY = 47;
constexpr i32 kBottomY = 119;

struct SuitPlace {
    i32 x, y;
    char hotkey;
};
// By suit, clubs first: each letter names its own suit.
constexpr SuitPlace kPlaces[4] = {{kLeftX, kTopY, 'c'}, {kRightX, kBottomY, 'd'}, {kLeftX, kBottomY, 'h'},
                                  {kRightX, kTopY, 's'}};

}  // namespace

PinochleTrumpDialog::PinochleTrumpDialog(PinochleGame& game, PinochleDialogs& dialogs)
    : vekDialogBox(true, nullptr), m_game(game), m_dialogs(dialogs)
{
}

// Matches the exact placing coordinates: button 1 stands at 88, 119 and gives DIAMONDS. A button
// moved by a single unit in x gives 0, and its click does nothing.
int PinochleTrumpDialog::SuitAt(i32 x, i32 y)
{
    if (x == kLeftX)
        return y == kTopY ? CLUBS : HEARTS;
    if (x == kRightX)
        return y == kTopY ? SPADES : DIAMONDS;
    return 0;
}

void PinochleTrumpDialog::Build()
{
    SetBackgroundView(PIN_VIEW_TRUMP_DIALOG, 0);
    SetTitleBarHeight(kDragBar);
    AddDialogTitle(this, -1, ::GetText(PIN_TEXT_TRUMP_TITLE));
    AddEtchedGroupBox(nullptr, -1, ::GetText(PIN_TEXT_TRUMP_CHOOSE), PIN_FONT_TEXT, 148, 154, 10, 38, 3);
    for (int i = 0; i < 4; ++i)
        m_suits[i] = AddButton(nullptr, i, PIN_VIEW_SUIT_BUTTON + i, kPlaces[i].x, kPlaces[i].y, 3, nullptr, -1, -1,
                               -1, -1, kPlaces[i].hotkey);
    m_caption = AddText(nullptr, -1, ::GetText(m_game.bidCaption != 0 ? m_game.bidCaption : PIN_TEXT_BID_STANDS),
                        PIN_FONT_TEXT, 150, 60, 9, 198, 3, kAlignHCenter | kAlignTop, -1);
    MoveTo(235, 5);
}

void PinochleTrumpDialog::OnButtonClicked(i32 id)
{
    if (id < 0 || id >= 4)
        return;
    vekButton* button = m_suits[id];
    const int suit = SuitAt(button->GetX(), button->GetY());
    if (suit == 0)
        return;
    // Stored before the marriage test, so a refused suit stays here until the next click replaces
    // it.
    m_game.trumpSuit = static_cast<i16>(suit);
    const PinochlePlayer* bidder = m_game.Player(m_game.highBidder);
    if (m_game.GetGameType() == PGT_DOUBLEPACK &&
        (bidder == nullptr || !bidder->hand.HoldsMarriage(suit))) {
        m_game.host.DoMessageBox(PIN_TEXT_NO_MARRIAGE_TRUMP, PIN_TEXT_NO_MARRIAGE_TRUMP_CAPTION, MB_OK);
        return;
    }
    button->SetState(kButtonNormal);
    // The shared pointer is cleared only if it still names this dialog, so that a different one is
    // not lost.
    if (m_dialogs.trumpDialog == this)
        m_dialogs.trumpDialog = nullptr;
    Dispose();
    m_game.SendMove(GMPI_CHOOSETRUMP, static_cast<u8>(suit));
}
