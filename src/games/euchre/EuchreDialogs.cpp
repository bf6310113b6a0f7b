/*
 * Lays out the two bidding dialogs, the standings and the win dialog, and carries the player's bid
 * back to the game. Both bidding dialogs turn a clicked button id into a bid and end in Answer,
 * which detaches and disposes of the dialog before submitting. The standings and win dialogs work
 * in two steps: Build creates empty cells, then Fill writes the game's figures into them and opens
 * the dialog, so Build must come first.
 */
#include "games/euchre/EuchreDialogs.h"

#include "card/TableText.h"
#include "games/euchre/EuchreDisplay.h"
#include "games/euchre/EuchreGame.h"
#include "games/euchre/EuchreResources.h"
#include "base/MessageTexts.h"
#include "shell/DialogFrame.h"
#include "shell/Shell.h"
#include "veklib/vekButton.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <string>

namespace {

constexpr u32 kCentred = kAlignHCenter | kAlignVCenter;
// Carriage return: the Enter key presses the pass button in both bidding dialogs.
constexpr char kEnter = 13;
constexpr i32 kBoardGap = 4;

vekCheckBox* AddAloneBox(vekDialogBox* dialog, i32 x, i32 y)
{
    return dialog->AddCheckBox(nullptr, -1, EUCHRE_VIEW_CHECK_BOX, x, y, 6, ::GetText(EUCHRE_TEXT_GO_ALONE), 31, -1, 7,
                               4, 20, 0);
}

vekButton* AddLabelButton(vekDialogBox* dialog, i32 id, i32 view, i32 x, i32 y, i32 text, char hotkey)
{
    return dialog->AddButton(nullptr, id, view, x, y, 3, ::GetText(text), 72, 75, 74, -1, hotkey);
}

// The bid goes to the game, which wakes the room script; the dialog goes.
void Answer(vekDialogBox* dialog, int bid, bool alone)
{
    // Cleared before Dispose so that the display is not left pointing at a disposed dialog; the
    // comparison spares a different dialog that may have taken the slot.
    if (euchreDisplay && euchreDisplay->bidDialog == dialog)
        euchreDisplay->bidDialog = nullptr;
    dialog->Dispose();
    // Submitted last, once the dialog is detached. The alone flag was read from the check box by
    // the caller, so nothing here touches the disposed dialog, and a pass drops the flag.
    if (euchreGame)
        euchreGame->SubmitBid(bid, bid != EUCHRE_PASS && alone);
}

}  // namespace

// ---- First round ----

void EuchreOrderDialog::Build(bool dealerBids)
{
    SetBackgroundView(EUCHRE_VIEW_ORDER_DIALOG, 0);
    AddDialogTitle(this, 0, ::GetText(EUCHRE_TEXT_BID_TITLE));
    // The buttons centred between the gold rules.
    alone = AddAloneBox(this, 26, 35);
    // The same button and id serve both cases, since the bid is EUCHRE_ORDER_UP either way; only
    // the wording differs when the dealer is the one to bid.
    takeItUp = AddLabelButton(this, kTakeItUp, EUCHRE_VIEW_TAKE_BUTTON, 26, 60,
                              dealerBids ? EUCHRE_TEXT_PICK_IT_UP : EUCHRE_TEXT_ORDER_IT_UP, 127);
    pass = AddLabelButton(this, kPass, EUCHRE_VIEW_PASS_BUTTON, 41, 92, EUCHRE_TEXT_PASS, kEnter);
    // Above East's cards and right of North's, where it covers no hand and no figure.
    MoveTo(392, 20);
}

void EuchreOrderDialog::OnButtonClicked(i32 id)
{
    if (id == kPass)
        Answer(this, EUCHRE_PASS, false);
    else if (id == kTakeItUp)
        Answer(this, EUCHRE_ORDER_UP, alone && alone->IsChecked());
}

// ---- Second round ----

int EuchreTrumpDialog::SuitAt(i32 x, i32 y)
{
    // Reads the suit from a button's corner: spades and hearts in the upper row (y 82), diamonds
    // and clubs in the lower. It must agree with kPlaces in Build; an x in neither column falls
    // through to 0.
    if (x == 28)
        return y == 82 ? 0 : 2;
    if (x == 82)
        return y == 82 ? 3 : 1;
    return 0;
}

void EuchreTrumpDialog::Build(int turnedDownSuit, bool passAllowed)
{
    SetBackgroundView(EUCHRE_VIEW_TRUMP_DIALOG, 0);
    AddDialogTitle(this, 0, ::GetText(EUCHRE_TEXT_BID_TITLE));
    AddEtchedGroupBox(nullptr, 0, ::GetText(EUCHRE_TEXT_NAME_TRUMP), 72, 144, 177, 12, 44, 3);
    alone = AddAloneBox(this, 20, 58);
    static constexpr i32 kViews[4] = {EUCHRE_VIEW_SPADES_BUTTON, EUCHRE_VIEW_CLUBS_BUTTON, EUCHRE_VIEW_DIAMONDS_BUTTON,
                                      EUCHRE_VIEW_HEARTS_BUTTON};
    // Indexed by classic suit, like kViews and kHotkeys. Entry 1, {82, 152}, comes back from
    // SuitAt as 1, so the clubs picture gets the id kFirstSuit + 1. Moving a button means changing
    // SuitAt too, or its picture and its bid part ways.
    static constexpr i32 kPlaces[4][2] = {{28, 82}, {82, 152}, {28, 152}, {82, 82}};
    static constexpr char kHotkeys[] = "scdh";
    for (int suit = 0; suit < 4; ++suit) {
        suits[suit] = AddButton(nullptr, kFirstSuit + SuitAt(kPlaces[suit][0], kPlaces[suit][1]), kViews[suit],
                                kPlaces[suit][0], kPlaces[suit][1], 5, nullptr, -1, -1, -1, -1, kHotkeys[suit]);
        // The suit turned down in the first round cannot be named; a value outside 0 to 3 disables
        // none.
        suits[suit]->SetEnabled(suit != turnedDownSuit);
    }
    pass = AddLabelButton(this, kPass, EUCHRE_VIEW_OK_BUTTON, 43, 239, EUCHRE_TEXT_PASS, kEnter);
    // With passing not allowed, naming a suit is the only answer left.
    pass->SetEnabled(passAllowed);
    AddDialogDivider(this, 230);
    // Below North's cards and between South's hand and East's: only the top of South's own
    // figure lies under it.
    MoveTo(330, 100);
}

void EuchreTrumpDialog::OnButtonClicked(i32 id)
{
    // The distance from kFirstSuit is the bid itself: kFirstSuit + 2 bids diamonds. Other ids are
    // ignored.
    if (id == kPass)
        Answer(this, EUCHRE_PASS, false);
    else if (id >= kFirstSuit && id < kFirstSuit + 4)
        Answer(this, id - kFirstSuit, alone && alone->IsChecked());
}

// ---- Standings ----

void EuchreStandingsDialog::Build()
{
    AddFrame(EUCHRE_VIEW_STANDINGS);
    // Right of the scoreboard, whose status line tells how the hand just ended while the
    // standings wait for their OK.
    if (euchreDisplay && euchreDisplay->scoreBoard.board) {
        i32 x = 0, y = 0;
        EuchreScoreBoard::GetPlace(&x, &y);
        // GetPlace is asked because the board's view stays at its Init position until it is first
        // shown. A board 160 wide would give 14 + 160 + 4 = 178; the dialog moves only if it
        // starts left of that.
        const i32 clear = x + euchreDisplay->scoreBoard.board->GetWidth() + kBoardGap;
        if (GetX() < clear)
            MoveTo(clear, GetY());
    }
    AddTitleLine(0);
    static constexpr i32 kRowTexts[3] = {EUCHRE_TEXT_ROW_TRICKS, EUCHRE_TEXT_ROW_POINTS, EUCHRE_TEXT_ROW_SCORE};
    for (int row = 0; row < 3; ++row) {
        // Rows fall at 66, 91 and 116, and the cells at 129 and 224, under the two team headings
        // added below.
        const i32 y = 66 + 25 * row;
        AddText(nullptr, -1, ::GetText(kRowTexts[row]), 31, 100, 20, 19, y, 4, kAlignLeft | kAlignVCenter, -1);
        for (int side = 0; side < 2; ++side)
            cells[row][side] = AddCell(-1, 129 + 95 * side, y, 90, 20, 4, kCentred);
    }
    AddText(nullptr, -1, ::GetText(EUCHRE_TEXT_SOUTH_NORTH), 31, 90, 20, 129, 41, 4, kCentred, -1);
    AddText(nullptr, -1, ::GetText(EUCHRE_TEXT_WEST_EAST), 31, 90, 20, 224, 41, 4, kCentred, -1);
    AddDialogDivider(this, 148);
    AddOkButton(1, EUCHRE_VIEW_OK_BUTTON, 125, 155, {72, 75, 74, -1});
}

void EuchreStandingsDialog::Fill(const EuchreGame& game)
{
    const int target = game.GetTargetScore();
    GetTitleLine()->SetText(
        FormatTableText(::GetText(EUCHRE_TEXT_STANDINGS_TITLE), {std::to_string(target)}).c_str());
    // Side 0 is South and North, side 1 West and East, matching the headings; the first seat of
    // each side supplies the team's points and score.
    for (int side = 0; side < 2; ++side) {
        const EuchrePlayer& player = game.players[side];
        cells[0][side]->SetNumber(game.TeamTricks(side));
        cells[1][side]->SetNumber(player.lastPoints);
        cells[2][side]->SetNumber(player.GetScore(target));
    }
    Open();
    GetOkButton()->Show();
}

// ---- The win ----

void EuchreWinDialog::Build()
{
    AddFrame(EUCHRE_VIEW_WIN_DIALOG);
    AddTitleLine(0);
    // The scores keep to the right, the names take the rest of the row.
    constexpr i32 kScoreWidth = 55, kNamesX = 12, kScoreMargin = 13;
    // Worked from the right edge: in a dialog 300 wide the scores start at 232 and the names run
    // from 12 to 231, leaving a gap of 1.
    const i32 scoreX = GetWidth() - kScoreMargin - kScoreWidth;
    for (int row = 0; row < 2; ++row) {
        names[row] = AddCell(-1, kNamesX, 45 + 40 * row, scoreX - 1 - kNamesX, 40, 1, kAlignLeft | kAlignVCenter);
        scores[row] = AddCell(-1, scoreX, 45 + 40 * row, kScoreWidth, 40, 1, kCentred);
    }
    AddDialogDivider(this, 125);
    AddOkButton(1, EUCHRE_VIEW_OK_BUTTON, 0, 132, {31, -1, -1, -1});
    // The x of 0 above is provisional; the button can be centred only once its width is known.
    GetOkButton()->SetPosition((GetWidth() - GetOkButton()->GetWidth()) / 2, 132);
    AddWinnerMarker(-1, 0, 0);
}

void EuchreWinDialog::Fill(const EuchreGame& game)
{
    const int target = game.GetTargetScore();
    // Only the first team is tested and the second is taken as winner otherwise, so Fill expects a
    // finished game.
    const int winners = game.players[0].GetScore(target) >= target ? 0 : 1;
    // A missing shell or name becomes an empty string, never a null pointer handed to std::string.
    auto name = [](int seat) { return std::string(shell && shell->GetPlayerName(seat) ? shell->GetPlayerName(seat) : ""); };
    for (int row = 0; row < 2; ++row) {
        shell->SetTwoLineNameTagText(name(row).c_str(), name(row + 2).c_str(), names[row]);
        scores[row]->SetNumber(game.players[row].GetScore(target));
    }
    // The picture is wide enough for the longest names in the title font.
    SetDialogTitleWhole(GetTitleLine(),
                        FormatTableText(::GetText(EUCHRE_TEXT_WINNERS), {name(winners), name(winners + 2)}).c_str());
    Open();
    GetOkButton()->Show();
    vekView* marker = GetWinnerMarker();
    // Build left the marker at 0, 0; it goes 12 left of the winners' score and 9 below its top, so
    // it follows the winning row.
    marker->SetPosition(scores[winners]->GetLeft() - 12, scores[winners]->GetTop() + 9);
    marker->Show();
}
