/*
 * Builds the tray, the scoreboard and the score display once, out of widgets on the main plane,
 * then refills and shows them on demand. Each Init returns early without a main plane, so Show,
 * Hide and Update test one pointer set there (m_view, board or m_panel) and use the other widgets
 * unchecked. Init must therefore run first, or nothing appears. The tray remembers the card laid
 * in it and wakes its OK button to match; the other two boards keep no game state and read it from
 * the EuchreGame passed in.
 */
#include "games/euchre/EuchreBoards.h"
#include "shell/WholeText.h"
#include "card/TeamScoreBox.h"

#include "card/CardDisplay.h"
#include "card/TableScript.h"
#include "card/TableText.h"
#include "games/euchre/EuchreGame.h"
#include "games/euchre/EuchreResources.h"
#include "base/MessageTexts.h"
#include "shell/Shell.h"
#include "veklib/vekButton.h"
#include "veklib/vekPlane.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <cstdlib>
#include <string>

namespace {

vekPlane* MainPlane() { return shell ? shell->pMainPlane : nullptr; }
// The tray's word keeps this far in from its frame.
constexpr i32 kTitleInset = 8;

constexpr u32 kCentred = kAlignHCenter | kAlignVCenter;

// The scoreboard's children, from its corner.
struct BoardChild {
    i32 dx, dy, width, height, font, priority;
};
// Inside the board's gold rule (8 to 158): the two columns centred at 47 and 119.
constexpr BoardChild kMakerText{32, 9, 124, 15, 4, 2};
// A header and the count below it share a centre: 12 + 70 / 2 = 47 and 32 + 30 / 2 = 47. A changed
// width needs dx moved by half the difference.
constexpr BoardChild kHeaders[2] = {{12, 33, 70, 15, 31, 5}, {84, 33, 70, 15, 31, 5}};
constexpr BoardChild kTricks[2] = {{32, 48, 30, 15, 31, 5}, {104, 48, 30, 15, 31, 5}};
constexpr i32 kIconDx = 13, kIconDy = 11;

// The offsets serve as plane coordinates for now, so the text stays hidden until
// EuchreScoreBoard::Show adds the board's corner to them.
vekText* AddBoardText(vekPlane* plane, const BoardChild& child, const char* text)
{
    vekText* t = plane->AddText(nullptr, -1, text, child.font, child.width, child.height, child.dx, child.dy,
                                child.priority, kCentred, -1);
    t->Hide();
    return t;
}

void Place(vekFeature* feature, i32 x, i32 y, i32 dx, i32 dy)
{
    if (feature)
        feature->SetPosition(x + dx, y + dy);
}

}  // namespace

// ---- The discard tray ----

void EuchreDiscardTray::Init()
{
    vekPlane* plane = MainPlane();
    if (!plane)
        return;
    m_view = plane->AddView(nullptr, -1, EUCHRE_VIEW_DISCARD_TRAY, kX, kY, 1, 0, 255, false);
    m_ok = plane->AddButton(nullptr, EUCHRE_BUTTON_TRAY_OK, EUCHRE_VIEW_OK_BUTTON, 263, 268, 2, ::GetText(EUCHRE_TEXT_OK),
                            72, 75, 74, -1, 'o');
    // What the tray is for, above the place the card goes.
    m_title = plane->AddText(nullptr, -1, ::GetText(EUCHRE_TEXT_TRAY_TITLE), 72, kWidth - 2 * kTitleInset, 24,
                             kX + kTitleInset, kY + 6, 2, kAlignHCenter | kAlignVCenter, -1);
    Hide();
}

// The card and the flag are reset before the view is tested, so IsShown and GetCard answer
// correctly even when Init found no plane. OK starts disabled, since there is nothing to confirm
// until AddCard.
void EuchreDiscardTray::Show()
{
    m_card = EMPTY_CARD;
    m_shown = true;
    if (!m_view)
        return;
    m_view->Show();
    m_title->Show();
    m_ok->Show();
    m_ok->SetEnabled(false);
}

void EuchreDiscardTray::Hide()
{
    m_card = EMPTY_CARD;
    m_shown = false;
    if (!m_view)
        return;
    m_view->Hide();
    m_title->Hide();
    m_ok->Hide();
}

// The right and bottom edges are outside: x runs 227 to 374 and y 145 to 298. The test ignores
// m_shown, so a hidden tray still contains its points and callers must ask IsShown as well.
bool EuchreDiscardTray::Contains(i32 x, i32 y) const
{
    return x >= kX && x < kX + kWidth && y >= kY && y < kY + kHeight;
}

// Keeps only the card's code, not the CardDisplay. A card already in the tray is not moved away
// here, so it has to be taken out first.
void EuchreDiscardTray::AddCard(CardDisplay* card)
{
    m_card = card->GetCard();
    card->SetPriority(11);
    card->SetPosition(kDropX, kDropY);
    PlayTableSound(EUCHRE_SOUND_CARD);
    if (m_ok)
        m_ok->SetEnabled(true);
}

// Forgets the code and puts OK back to sleep; the card's picture stays at the drop place until the
// caller moves it.
void EuchreDiscardTray::RemoveCard()
{
    m_card = EMPTY_CARD;
    PlayTableSound(EUCHRE_SOUND_CARD);
    if (m_ok)
        m_ok->SetEnabled(false);
}

// ---- The scoreboard ----

// One corner whoever makes trump, so that neither board wanders between hands: below West's
// cards, clear of South's hand and the score display at the top left.
void EuchreScoreBoard::GetPlace(i32* x, i32* y)
{
    *x = 14;
    *y = 300;
}

void EuchreScoreBoard::Init()
{
    vekPlane* plane = MainPlane();
    if (!plane)
        return;
    board = plane->AddView(nullptr, -1, EUCHRE_VIEW_SCOREBOARD, 447, 340, 1, 0, 255, false);
    // The clubs icon only fills the slot; Show picks the view for the actual trump.
    icon = plane->AddView(nullptr, -1, EUCHRE_VIEW_TRUMP_ICON_CLUBS, kIconDx, kIconDy, 2, 0, 255, false);
    maker = AddBoardText(plane, kMakerText, "");
    headers[0] = AddBoardText(plane, kHeaders[0], ::GetText(EUCHRE_TEXT_MAKERS));
    headers[1] = AddBoardText(plane, kHeaders[1], ::GetText(EUCHRE_TEXT_DEFENDERS));
    tricks[0] = AddBoardText(plane, kTricks[0], "");
    tricks[1] = AddBoardText(plane, kTricks[1], "");
    Hide();
}

// Chooses between two sets of texts by tricksPlayed: who plays, up to four tricks, and the outcome
// from the fifth on. The lone texts are reached by adding the seat to EUCHRE_TEXT_SOUTH_ALONE, so
// those ids must stay consecutive in seat order.
std::string EuchreMakerStatus(int maker, bool alone, int tricksPlayed, int makersTricks)
{
    // The second modulo brings negative values into range: with four seats, -1 becomes 3 and 5
    // becomes 1. The seat is then fit to index kSeatName, and its parity tells the team.
    const int seat = ((maker % EUCHRE_SEATS) + EUCHRE_SEATS) % EUCHRE_SEATS;
    if (tricksPlayed < 5) {
        // A lone hand is named by its seat: the partner sits it out.
        if (alone)
            return ::GetText(EUCHRE_TEXT_SOUTH_ALONE + seat);
        return ::GetText(seat % 2 == 1 ? EUCHRE_TEXT_MAKER_EAST_WEST : EUCHRE_TEXT_MAKER_NORTH_SOUTH);
    }
    // The hand is over: what became of the makers.
    const int result = makersTricks == 5   ? EUCHRE_TEXT_RESULT_MARCH
                       : makersTricks >= 3 ? EUCHRE_TEXT_RESULT_MADE
                                           : EUCHRE_TEXT_RESULT_EUCHRED;
    // Seats run South, West, North, East; the seat names North, East, South, West.
    constexpr int kSeatName[EUCHRE_SEATS] = {EUCHRE_TEXT_SEAT_SOUTH, EUCHRE_TEXT_SEAT_WEST, EUCHRE_TEXT_SEAT_NORTH,
                                             EUCHRE_TEXT_SEAT_EAST};
    const char* who = alone ? ::GetText(kSeatName[seat])
                            : ::GetText(seat % 2 == 1 ? EUCHRE_TEXT_WEST_EAST : EUCHRE_TEXT_SOUTH_NORTH);
    // Each lone result text lies EUCHRE_RESULT_ALONE_OFFSET after its team text. West making four
    // tricks with a partner gives the "made" text with the West-East name; alone, the shifted id
    // with West's own name.
    return FormatTableText(::GetText(alone ? result + EUCHRE_RESULT_ALONE_OFFSET : result), {who});
}

void EuchreScoreBoard::Hide()
{
    if (!board)
        return;
    board->Hide();
    icon->Hide();
    maker->Hide();
    for (int i = 0; i < 2; ++i) {
        headers[i]->Hide();
        tricks[i]->Hide();
    }
}

// Places and fills all the widgets before showing them, so no old trump or count is seen. Trump 2
// gives the clubs icon plus 1, which is diamonds.
void EuchreScoreBoard::Show(const EuchreGame& game)
{
    // A negative maker or trump means trump is not made yet; the board is then taken down rather
    // than left with the last hand's figures.
    if (!board || game.maker < 0 || game.trump < 0) {
        Hide();
        return;
    }
    i32 x = 0, y = 0;
    GetPlace(&x, &y);
    board->SetPosition(x, y);
    Place(icon, x, y, kIconDx, kIconDy);
    Place(maker, x, y, kMakerText.dx, kMakerText.dy);
    for (int i = 0; i < 2; ++i) {
        Place(headers[i], x, y, kHeaders[i].dx, kHeaders[i].dy);
        Place(tricks[i], x, y, kTricks[i].dx, kTricks[i].dy);
    }
    // The icons run clubs, diamonds, hearts, spades; the classic suits spades, clubs, diamonds, hearts.
    icon->SetView(game.trump == 0 ? EUCHRE_VIEW_TRUMP_ICON_SPADES : EUCHRE_VIEW_TRUMP_ICON_CLUBS + game.trump - 1);
    // Counted for the maker's whole team, so the left column is the makers' whichever side they
    // sit on.
    const int makers = game.TeamTricks(game.maker);
    maker->SetText(EuchreMakerStatus(game.maker, game.alone, game.trick.tricksPlayed, makers).c_str());
    tricks[0]->SetNumber(makers);
    // The defenders have what the makers did not take: after four tricks with three to the makers,
    // 1.
    tricks[1]->SetNumber(std::abs(game.trick.tricksPlayed - makers));
    board->Show();
    icon->Show();
    maker->Show();
    for (int i = 0; i < 2; ++i) {
        headers[i]->Show();
        tricks[i]->Show();
    }
}

// ---- The score display ----

void EuchreScoreDisplay::Init()
{
    vekPlane* plane = MainPlane();
    if (!plane)
        return;
    m_panel = plane->AddView(nullptr, -1, EUCHRE_VIEW_SCORE_PANEL, kTeamScoreBoxX, kTeamScoreBoxY, 1, 0, 255, false);
    const i32 left = kTeamScoreTextArea.left;
    for (int row = 0; row < 2; ++row) {
        const i32 y = kTeamScoreRowY[row];
        // The names end where the score column begins, at 108, so their width follows from the
        // left edge of the text area.
        m_names[row] = plane->AddText(nullptr, -1, "", kSmallPrintFont, 108 - left, kTeamScoreRowHeight, left, y, 10, 5, 12);
        m_scores[row] = plane->AddText(nullptr, -1, "", 4, 35, kTeamScoreRowHeight, 108, y, 10, 5, 12);
    }
}

// Uses shell unchecked: m_panel is set only if the shell existed at Init.
void EuchreScoreDisplay::Update(const EuchreGame& game)
{
    if (!m_panel)
        return;
    const int target = game.GetTargetScore();
    // A row is a team, and partners sit two seats apart: row 0 joins seats 0 and 2, row 1 seats 1
    // and 3. The team's score is read from its first seat.
    for (int row = 0; row < 2; ++row) {
        const char* first = shell->GetPlayerName(row);
        const char* second = shell->GetPlayerName(row + 2);
        shell->SetTwoLineNameTagText(first ? first : "", second ? second : "", m_names[row]);
        m_scores[row]->SetText(
            FormatTableText(::GetText(EUCHRE_TEXT_SCORE), {std::to_string(game.players[row].GetScore(target))}).c_str());
    }
}
