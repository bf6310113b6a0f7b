/*
 * Fills two money sheets from the state of a PokerGame and runs what follows when they close.
 * PokerTableDialogs makes a sheet, calls its Fill, then its Open; Fill must come first because it
 * creates the texts and buttons that Open shows. The game-over sheet is built anew for each
 * showing, while an open standings sheet is refilled in place. On closing, both routes ask
 * IsGameOver again and call StartGame only while the game is still over.
 */
#include "games/poker/table/PokerDialogs.h"

#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "card/TableContext.h"
#include "card/TableText.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerResources.h"
#include "shell/DialogFrame.h"
#include "shell/WholeText.h"
#include "veklib/vekGroupBox.h"
#include "veklib/vekText.h"

#include <string>

namespace {
constexpr const char* kDialogSource = "card\\pkrdlgs";
constexpr i32 kTableFont = 31;
constexpr i32 kSmallFont = 4;
constexpr i32 kPressedFont = 69;
constexpr i32 kDisabledFont = 66;
// The dialogs' push buttons: every OK reads in the bold button face.
constexpr i32 kButtonFont = 72;
constexpr i32 kButtonPressedFont = 75;
constexpr i32 kButtonDisabledFont = 74;
constexpr char kEnter = 13;
constexpr int kSeats = PokerPlayer::MAX_POKER_PLAYERS;

// The game-over sheet by the number of occupied seats less two: where the name and chip
// columns start and the rows' step; then the frame, the OK button and the etched line of the
// two-player sheet and of every larger one.
struct GameOverRows {
    i32 nameX, chipsX, firstY, step;
};
// Three occupied seats take entry 1, so the rows stand at y 55, 109 and 163.
constexpr GameOverRows kGameOverRows[7] = {
    {12, 188, 45, 40}, {8, 228, 55, 54}, {8, 228, 45, 44}, {8, 228, 43, 35},
    {8, 228, 37, 30},  {8, 228, 37, 25}, {8, 228, 35, 22},
};
struct GameOverFrame {
    i32 picture, okX, okY, lineY;
};
constexpr GameOverFrame kGameOverFrames[2] = {
    {POKER_VIEW_GAME_OVER_SMALL, 87, 132, 125},
    {POKER_VIEW_GAME_OVER, 125, 226, 218},
};
constexpr i32 kNameWidth = 175;
// The names stand this far right of their column, clear of the sheet's frame; their boxes end
// where the column's did, so a long name is shortened before the chips.
constexpr i32 kNameInset = 8;
constexpr i32 kChipsWidth = 55;
constexpr i32 kRowHeight = 20;
constexpr i32 kMessageId = 2;

// The standings sheet.
constexpr i32 kInfoX = 33;
// The lines are 16 apart and 15 high, so neighbours do not overlap.
constexpr i32 kInfoY[4] = {35, 51, 67, 83};
constexpr i32 kInfoWidth = 200;
constexpr i32 kInfoHeight = 15;
constexpr i32 kBoxX = 22;
constexpr i32 kBoxY = 110;
constexpr i32 kBoxWidth = 200;
constexpr i32 kBoxHeight = 165;
constexpr i32 kRowX = 33;
constexpr i32 kRowY = 125;
// The eighth row starts at 125 + 7 * 18 = 251 and ends at 266, inside the box, whose lower edge is
// 110 + 165 = 275.
constexpr i32 kRowStep = 18;
constexpr i32 kStandingsRowWidth = 175;
constexpr i32 kStandingsRowHeight = 15;
constexpr i32 kStandingsOkX = 153;
constexpr i32 kStandingsOkY = 293;

// A null name becomes an empty string, since a std::string must not be built from a null pointer.
std::string SeatName(int seat)
{
    const char* name = GetTableContext().GetPlayerName(seat);
    return name ? name : "";
}

// Lets a Fill run again on the same sheet: a text is added once and afterwards only moved and
// given its font. Width, height, priority and alignment count only at creation. The caller must
// keep the returned pointer, or the next fill adds a second text; it also sets the words, as a new
// text starts empty.
vekText* SetOrAddText(vekDialogBox* dialog, vekText* text, i32 font, i32 width, i32 height, i32 x, i32 y,
                      i32 priority, u32 alignment)
{
    if (!text)
        return dialog->AddText(nullptr, -1, "", font, width, height, x, y, priority, alignment, -1);
    if (text->GetFont() != font)
        text->SetFont(font);
    text->SetPosition(x, y);
    return text;
}
}  // namespace

// ---- Game over ----

PokerGameOverDialog::PokerGameOverDialog(PokerGame& game) : vekDialogBox(true, nullptr), m_game(game) {}

PokerGameOverDialog::~PokerGameOverDialog() = default;

void PokerGameOverDialog::Fill()
{
    std::string message;
    m_game.IsGameOver(&message, nullptr);
    short order[kSeats];
    m_game.GetStandingsOrder(order);
    int occupied = 0;
    for (short seat : order)
        occupied += seat != -1;
    // Five occupied seats give index 3, whose rows start at y 43 and step by 35: 43, 78, 113, 148,
    // 183.
    nBackground = occupied - 2;
    // Fewer than two players left take the two-player sheet.
    if (nBackground < 0 || nBackground >= 7) {
        Assert("0<=theBackground && theBackground<7", kDialogSource, __LINE__);
        nBackground = 0;
    }
    const GameOverFrame& frame = kGameOverFrames[nBackground == 0 ? 0 : 1];
    const GameOverRows& layout = kGameOverRows[nBackground];
    SetBackgroundView(frame.picture, 0);
    Center(0, 0);
    // The sheet stands above the human's last hand, which stays in view beneath it.
    const PokerPlayer* human = m_game.GetPlayer(0);
    // An empty hand gives 0, which fails the test below and leaves the sheet centred. Otherwise a
    // sheet that would cover the cards, and fits above them, is centred in that space: cards at
    // 400 and a height of 260 put it at y 70.
    const i32 ownCardsTop = human->GetHand().empty() ? 0 : human->GetCardPlace(0).y;
    if (ownCardsTop > GetHeight() && GetY() + GetHeight() > ownCardsTop)
        MoveTo(GetX(), (ownCardsTop - GetHeight()) / 2);
    if (!okButton)
        okButton = AddButton(nullptr, OK_BUTTON, POKER_VIEW_GAME_OVER_OK, frame.okX, frame.okY, 3,
                             ::GetText(POKER_TEXT_OK), kButtonFont, kButtonPressedFont, kButtonDisabledFont, -1,
                             kEnter);
    if (!messageText)
        messageText = AddDialogTitle(this, kMessageId, message.c_str());
    else
        messageText->SetText(message.c_str());
    // Rows are counted apart from the entries of the order, so a -1 entry leaves no gap on the
    // sheet.
    int row = 0;
    for (short seat : order) {
        if (seat == -1)
            continue;
        const i32 y = layout.firstY + row * layout.step;
        nameTexts[row] = SetOrAddText(this, nameTexts[row], kTableFont, kNameWidth - kNameInset, kRowHeight,
                                      layout.nameX + kNameInset, y, 1, kAlignLeft | kAlignVCenter);
        SetTextWhole(nameTexts[row], SeatName(seat).c_str(), {kTableFont, kSmallPrintFont, kSmallestPrintFont});
        chipTexts[row] = SetOrAddText(this, chipTexts[row], kTableFont, kChipsWidth, kRowHeight, layout.chipsX, y, 1,
                                      kAlignHCenter | kAlignVCenter);
        chipTexts[row]->SetText(PokerGame::FormatDollars(m_game.GetPlayer(seat)->GetChips()).c_str());
        ++row;
    }
    AddDialogDivider(this, frame.lineY);
}

void PokerGameOverDialog::Open()
{
    vekDialogBox::Open();
    if (okButton)
        okButton->Show();
}

void PokerGameOverDialog::Close()
{
    vekDialogBox::Close();
    if (okButton)
        okButton->Hide();
}

void PokerGameOverDialog::OnButtonClicked(i32)
{
    // The sheet is closed before the next game starts. Closing does not delete it:
    // PokerTableDialogs owns it until the next ShowGameOver or its own destruction.
    Close();
    if (m_game.IsGameOver(nullptr, nullptr))
        m_game.StartGame();
}

// ---- Standings ----

void PokerStandingsOKButton::Click()
{
    vekButton::Click();
    // This comes last because it disposes of the sheet that holds this button; nothing of the
    // button is used after it.
    m_owner.CloseStandings();
}

PokerStandingsDialog::PokerStandingsDialog(PokerTableDialogs& owner, bool modal)
    : vekDialogBox(modal, nullptr), m_owner(owner)
{
}

PokerStandingsDialog::~PokerStandingsDialog() = default;

void PokerStandingsDialog::Fill(const PokerGame& game)
{
    // With no button yet this is the first fill, and a title already set on the sheet is kept.
    if (!GetTitle() && !okButton)
        AddDialogTitle(this, -1, ::GetText(POKER_TEXT_STANDINGS_TITLE));
    const std::string info[4] = {
        game.HandsLineText(),
        FormatTableText(::GetText(POKER_TEXT_STANDINGS_MINIMUM), {PokerGame::FormatDollars(game.GetLimitMinimumBet())}),
        FormatTableText(::GetText(POKER_TEXT_STANDINGS_BEFORE_DRAW),
                        {PokerGame::FormatDollars(game.GetLimitMaximumBeforeDraw())}),
        FormatTableText(::GetText(POKER_TEXT_STANDINGS_AFTER_DRAW),
                        {PokerGame::FormatDollars(game.GetLimitMaximumAfterDraw())}),
    };
    for (int i = 0; i < 4; ++i) {
        infoLines[i] = SetOrAddText(this, infoLines[i], kSmallFont, kInfoWidth, kInfoHeight, kInfoX, kInfoY[i], 3,
                                    kAlignLeft | kAlignVCenter);
        infoLines[i]->SetText(info[i].c_str());
    }
    if (!okButton) {
        okButton = new PokerStandingsOKButton(m_owner);
        AddButton(okButton, -1, POKER_VIEW_STANDINGS_OK, kStandingsOkX, kStandingsOkY, 3, ::GetText(POKER_TEXT_OK),
                  kTableFont, kPressedFont, kDisabledFont, -1, kEnter);
        okButton->Enable();
    }
    if (!groupBox)
        groupBox = AddEtchedGroupBox(nullptr, -1, ::GetText(POKER_TEXT_PLAYERS), kTableFont, kBoxWidth, kBoxHeight, kBoxX,
                                     kBoxY, 3);
    short order[kSeats];
    game.GetStandingsOrder(order);
    for (int r = 0; r < kSeats; ++r) {
        const short seat = order[r];
        // The font is chosen again on each fill, so the first row stands out only when a seat
        // fills it.
        const i32 font = r == 0 && seat != -1 ? kTableFont : kSmallFont;
        rows[r] = SetOrAddText(this, rows[r], font, kStandingsRowWidth, kStandingsRowHeight, kRowX, kRowY + kRowStep * r,
                               5, kAlignLeft | kAlignVCenter);
        // All rows are written, blank ones too, so a refill wipes a name left from before.
        if (seat == -1)
            rows[r]->SetText("");
        else
            rows[r]->SetText(FormatTableText(::GetText(POKER_TEXT_STANDINGS_ROW),
                                             {SeatName(seat), PokerGame::FormatDollars(game.GetPlayer(seat)->GetChips())})
                                 .c_str());
    }
}

void PokerStandingsDialog::Open(const char* title)
{
    // A null title keeps the one that Fill put there.
    if (title)
        SetTitle(title, kTableFont, 0, 0);
    vekDialogBox::Open();
    if (okButton)
        okButton->Show();
    if (groupBox)
        groupBox->Show();
    for (vekText* line : infoLines)
        if (line)
            line->Show();
    for (vekText* row : rows)
        if (row)
            row->Show();
}

// ---- What the room keeps ----

PokerTableDialogs::~PokerTableDialogs()
{
    delete m_gameOver;
    delete m_standings;
}

PokerGameOverDialog* PokerTableDialogs::ShowGameOver()
{
    // The pointer returned by an earlier call is dead from here on; callers must not keep it
    // across calls.
    delete m_gameOver;
    m_gameOver = new PokerGameOverDialog(m_game);
    m_gameOver->Fill();
    m_gameOver->Open();
    return m_gameOver;
}

PokerStandingsDialog* PokerTableDialogs::ShowStandings()
{
    if (!m_standings) {
        m_standings = new PokerStandingsDialog(*this, true);
        m_standings->SetBackgroundView(POKER_VIEW_STANDINGS, 0);
        m_standings->Center(0, 0);
    }
    m_standings->Fill(m_game);
    m_standings->Open(nullptr);
    return m_standings;
}

void PokerTableDialogs::CloseStandings()
{
    // Clearing the pointer makes the next ShowStandings build a new sheet and keeps the destructor
    // from deleting one already handed to Dispose.
    if (m_standings) {
        m_standings->Dispose();
        m_standings = nullptr;
    }
    if (m_game.IsGameOver(nullptr, nullptr))
        m_game.StartGame();
}
