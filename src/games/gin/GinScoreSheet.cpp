/*
 * Builds, fills and arranges the score sheet. Setup makes the controls once; for each showing
 * ShowSheet blanks the cells, Fill writes the texts that apply and LayOut places the rows. The
 * first column links the two: a row whose label is empty takes no space. Fill must run before
 * LayOut, because it also sets the title and m_markerColumn, from which LayOut places the winner's
 * star.
 */
#include "games/gin/GinScoreSheet.h"

#include "base/MessageTexts.h"
#include "card/CardDisplay.h"
#include "card/TableContext.h"
#include "card/TableScript.h"
#include "card/TableText.h"
#include "games/gin/GinDisplay.h"
#include "games/gin/GinResources.h"
#include "games/gin/GinTable.h"
#include "shell/DialogFrame.h"
#include "shell/WholeText.h"
#include "veklib/vekButton.h"
#include "veklib/vekRect.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

constexpr i32 OK_ID = 1;
constexpr i32 SCREEN_WIDTH = 640;
// With the widths below, the columns span 14 to 174, 184 to 294 and 304 to 414, which leaves the
// right side free for the up card, its label and OK.
constexpr i32 COLUMN_X[GinScoreSheet::COLUMNS] = {14, 184, 304};
constexpr i32 COLUMN_WIDTH[GinScoreSheet::COLUMNS] = {160, 110, 110};
constexpr i32 CELL_HEIGHT = 14;
// The players' names stand right-aligned over their figures and reach further left than the
// figures do, so that a long name in the small print fits whole.
constexpr i32 NAME_CELL_WIDTH = 124;
constexpr i32 UP_CARD_X = 445, UP_CARD_Y = 40, LABEL_X = 435, LABEL_Y = 119;
constexpr i32 OK_X = 440;

// The rows stand below the title band, one after the other with nothing left empty; an etched
// line parts each group of rows from the next.
constexpr i32 NAMES_Y = 34;
constexpr i32 FIRST_ROW_Y = 50;
constexpr i32 ROW_STEP = 14;
constexpr i32 GROUP_GAP = 5;
constexpr i32 BOTTOM_MARGIN = 14;
constexpr i32 STAR_GAP = 6;
constexpr i32 DIVIDER_INSET = 10;
// The sheet's pictures, the shortest first; the sheet takes the shortest its rows fit.
constexpr i32 PICTURES[] = {GIN_VIEW_SCORE_SHEET_SHORT, GIN_VIEW_SCORE_SHEET_MIDDLE, GIN_VIEW_SCORE_SHEET_TALL};
// Heights of PICTURES, in the same order; both arrays must stay in step and ascending for the
// search in LayOut.
constexpr i32 PICTURE_HEIGHTS[] = {210, 240, 265};
// Between the two spreads of the table: South's melds begin at 300, North's end at 87 with
// their indices in the first 25 rows from 10.
constexpr i32 SPREADS_MIDDLE = 193;
constexpr i32 SOUTH_SPREAD_TOP = 300;
constexpr i32 TOP_LIMIT = 35;

// The order is that of the sheet from top to bottom. LAYOFF to GAMES_WON are also the offsets 1 to
// 13 from GIN_TEXT_ROW_LABELS, so a row cannot move without its text.
enum Row { NAMES, LAYOFF, DEADWOOD, POINTS, BONUS, SPADES_ROW, HAND_TOTAL, GAME_SCORE, BOXES, GAME_BONUS, SHUTOUT,
           GAME_TOTAL, MATCH_TOTAL, GAMES_WON };
// Indexed by Row. A change of number between two labelled rows draws a dividing line, so the
// groups 1 to 6 need at most five.
constexpr i32 GROUP[GinScoreSheet::ROWS] = {0, 1, 1, 2, 2, 2, 3, 4, 4, 4, 4, 5, 6, 6};

std::string Number(i32 n) { return std::to_string(n); }

// A name cell keeps the right edge of its column but is wider: column 1 ends at 184 + 110 = 294,
// so its name begins at 294 - 124 = 170. That reaches into the label column, whose cell in this
// row stays empty.
i32 CellX(i32 row, i32 column)
{
    return row == NAMES && column > 0 ? COLUMN_X[column] + COLUMN_WIDTH[column] - NAME_CELL_WIDTH : COLUMN_X[column];
}

}  // namespace

GinScoreSheet::~GinScoreSheet() { delete m_upCard; }

void GinScoreSheet::Setup()
{
    // Gives the sheet a width to be centred by; LayOut chooses the picture and the place anew at
    // each showing.
    SetBackgroundView(GIN_VIEW_SCORE_SHEET_TALL, 0);
    // Centred across: the shared sheet is wider than the table's left margin allows.
    MoveTo((SCREEN_WIDTH - GetWidth()) / 2, TOP_LIMIT);
    for (i32 row = 0; row < ROWS; ++row)
        for (i32 column = 0; column < COLUMNS; ++column) {
            const u32 alignment = (column == 0 ? kAlignLeft : kAlignRight) | kAlignVCenter;
            const i32 width = row == NAMES && column > 0 ? NAME_CELL_WIDTH : COLUMN_WIDTH[column];
            // All rows start at NAMES_Y, and LayOut moves the labelled ones to their own heights.
            m_cells[row][column] = AddCell(-1, CellX(row, column), NAMES_Y, width, CELL_HEIGHT, 1, alignment);
        }
    const vekEtchedColours colours = GetDialogEtchedColours();
    // The lines part the rows only, leaving the up card and OK beside them.
    const i32 length = COLUMN_X[COLUMNS - 1] + COLUMN_WIDTH[COLUMNS - 1] + 6 - DIVIDER_INSET;
    // Each divider is a dark line with a light one a pixel to the right and below, which makes it
    // look etched. It runs 410 pixels, from 10 to 420, and so ends before the up card's label at
    // 435.
    for (auto& divider : m_dividers) {
        divider[0] = AddRect(nullptr, -1, length, 1, DIVIDER_INSET, 0, 1, colours.shadow[0], colours.shadow[1],
                             colours.shadow[2], 0, 0, 0);
        divider[1] = AddRect(nullptr, -1, length, 1, DIVIDER_INSET + 1, 1, 1, colours.highlight[0],
                             colours.highlight[1], colours.highlight[2], 0, 0, 0);
    }
    AddOkButton(OK_ID, GIN_VIEW_OK_BUTTON, OK_X, 231, {72, 75, 74, 72});
    AddWinnerMarker(-1, 0, 0);
    AddTitleLine(-1);
    // Call Setup once: this pointer is overwritten here and deleted only in the destructor.
    m_upCard = new CardDisplay(0, this);
    m_upCard->SetPriority(2);
    m_upCard->Hide();
    m_upCardLabel = AddText(nullptr, -1, ::GetText(GIN_TEXT_UP_CARD_LABEL), 31, 74, 18, LABEL_X, LABEL_Y, 4,
                            kAlignHCenter | kAlignVCenter, -1);
    CloseStandings();
}

// Setup ends with this call, so the sheet starts out hidden. The cells are hidden without a null
// test and must have been made before.
void GinScoreSheet::CloseStandings()
{
    Close();
    if (GetOkButton())
        GetOkButton()->Hide();
    if (GetWinnerMarker())
        GetWinnerMarker()->Hide();
    for (auto& row : m_cells)
        for (vekText* cell : row)
            cell->Hide();
    for (auto& divider : m_dividers)
        for (vekRect* line : divider)
            if (line)
                line->Hide();
    if (m_upCard)
        m_upCard->Hide();
    if (m_upCardLabel)
        m_upCardLabel->Hide();
}

void GinScoreSheet::ShowSheet()
{
    // Fill writes only the cells that apply, so figures of the last showing would stay behind, and
    // an old label would keep its row on the sheet.
    for (auto& row : m_cells)
        for (vekText* cell : row)
            cell->SetText("");
    Fill();
    LayOut();
    Open();
    GetOkButton()->Show();
}

// Only the rows with a label stand on the sheet, the sheet as short as they allow and centred
// between the two spreads, so that the melds and lay-offs stay in sight.
void GinScoreSheet::LayOut()
{
    i32 y = FIRST_ROW_Y;
    i32 group = -1;
    size_t divider = 0;
    for (i32 row = 0; row < ROWS; ++row) {
        const bool shown = row == NAMES || m_cells[row][0]->GetText()[0] != 0;
        for (vekText* cell : m_cells[row])
            cell->SetVisible(shown);
        if (!shown)
            continue;
        if (row == NAMES) {
            for (i32 column = 0; column < COLUMNS; ++column)
                m_cells[row][column]->SetPosition(CellX(row, column), NAMES_Y);
            continue;
        }
        // The group is still -1 at the first labelled row, so no line is drawn between the names
        // and that row.
        if (group >= 0 && GROUP[row] != group && divider < m_dividers.size()) {
            // With a gap of 5, (5 - 2) / 2 = 1 leaves one pixel free above the two-pixel line and
            // two below it.
            const i32 lineY = y + (GROUP_GAP - 2) / 2;
            m_dividers[divider][0]->SetPosition(DIVIDER_INSET, lineY);
            m_dividers[divider][1]->SetPosition(DIVIDER_INSET + 1, lineY + 1);
            for (vekRect* line : m_dividers[divider])
                line->Show();
            ++divider;
            y += GROUP_GAP;
        }
        group = GROUP[row];
        for (i32 column = 0; column < COLUMNS; ++column)
            m_cells[row][column]->SetPosition(COLUMN_X[column], y);
        y += ROW_STEP;
    }
    // Lines that an earlier, longer sheet used may still be showing.
    for (; divider < m_dividers.size(); ++divider)
        for (vekRect* line : m_dividers[divider])
            line->Hide();
    size_t picture = 0;
    // y is now the lower end of the last row. Without lay-offs, bonuses or a finished game, seven
    // rows and four gaps give 50 + 98 + 20 = 168, and with the margin 182, so the 210 picture
    // does. The search stops at the tallest picture whatever the rows ask.
    while (picture + 1 < std::size(PICTURES) && PICTURE_HEIGHTS[picture] < y + BOTTOM_MARGIN)
        ++picture;
    const i32 height = PICTURE_HEIGHTS[picture];
    SetBackgroundView(PICTURES[picture], 0);
    // The 210 picture is centred at 193 - 105 = 88. The 265 one, centred at 61, would reach down
    // to 326 and cover South's melds, so it moves up to 300 - 265 = 35.
    MoveTo((SCREEN_WIDTH - GetWidth()) / 2,
           std::max(TOP_LIMIT, std::min(SOUTH_SPREAD_TOP - height, SPREADS_MIDDLE - height / 2)));
    if (vekButton* ok = GetOkButton())
        ok->SetPosition(OK_X, height - ok->GetHeight() - 14);
    // The match winner's star stands in the title band just after the line that names him,
    // where it crosses no row and no dividing line.
    if (m_markerColumn > 0) {
        vekText* title = GetTitleLine();
        i32 width = 0, lineHeight = 0;
        title->MeasureText(title->GetText(), &width, &lineHeight);
        vekView* star = GetWinnerMarker();
        // A centred title ends at half the sum of the sheet's and the text's widths: on a sheet
        // 500 wide, a text of 200 ends at 350 and the star begins at 356.
        star->SetPosition((GetWidth() + width) / 2 + STAR_GAP,
                         kDialogInset + (kDialogTitleBandEnd - kDialogInset - star->GetHeight()) / 2);
    }
}

// Expects the hand to be scored already: the figures are copied from the players and nothing is
// added up here. A shutout also starts the fanfare, so each further call would play it again.
void GinScoreSheet::Fill()
{
    GinTable& t = *ginTable;
    // Seat 1 counts as the winner whenever seat 0 has not won, so this is always a valid seat for
    // w and winnerCell.
    const i32 winner = t.Player(0).wonHand ? 0 : 1;
    auto label = [this](i32 row, bool shown, i32 text) {
        m_cells[row][0]->SetText(shown ? ::GetText(text) : "");
    };
    auto both = [this](i32 row, i32 v0, i32 v1) {
        m_cells[row][1]->SetText(Number(v0).c_str());
        m_cells[row][2]->SetText(Number(v1).c_str());
    };
    auto winnerCell = [this, winner](i32 row, const std::string& text) { m_cells[row][1 + winner]->SetText(text.c_str()); };
    const GinPlayer& p0 = t.Player(0);
    const GinPlayer& p1 = t.Player(1);
    const GinPlayer& w = t.Player(winner);
    for (i32 seat = 0; seat < 2; ++seat)
        SetTextWhole(m_cells[NAMES][1 + seat], GetTableContext().GetPlayerName(seat), {kCellFont, kSmallPrintFont});

    label(LAYOFF, p0.layOffPoints > 0 || p1.layOffPoints > 0, GIN_TEXT_ROW_LABELS + LAYOFF);
    // A seat that laid off nothing keeps a blank cell rather than a 0.
    for (i32 seat = 0; seat < 2; ++seat)
        if (t.Player(seat).layOffPoints > 0)
            m_cells[LAYOFF][1 + seat]->SetText(Number(t.Player(seat).layOffPoints).c_str());
    label(DEADWOOD, true, GIN_TEXT_ROW_LABELS + DEADWOOD);
    both(DEADWOOD, p0.deadwoodPoints, p1.deadwoodPoints);
    label(POINTS, true, GIN_TEXT_ROW_LABELS + POINTS);
    for (i32 seat = 0; seat < 2; ++seat)
        if (t.Player(seat).handPoints != 0)
            m_cells[POINTS][1 + seat]->SetText(Number(t.Player(seat).handPoints).c_str());
    // The two bonuses share one row, which only the winner fills; the gin bonus goes first if both
    // are set.
    if (w.ginBonus || w.undercutBonus) {
        label(BONUS, true, w.ginBonus ? GIN_TEXT_GIN_BONUS : GIN_TEXT_UNDERCUT_BONUS);
        winnerCell(BONUS, Number(w.ginBonus ? w.ginBonus : w.undercutBonus));
    }
    if (w.spadeDouble) {
        label(SPADES_ROW, true, GIN_TEXT_ROW_LABELS + SPADES_ROW);
        winnerCell(SPADES_ROW, Number(w.spadeDouble));
    }
    label(HAND_TOTAL, true, GIN_TEXT_ROW_LABELS + HAND_TOTAL);
    both(HAND_TOTAL, p0.handTotal, p1.handTotal);
    label(GAME_SCORE, true, GIN_TEXT_ROW_LABELS + GAME_SCORE);
    both(GAME_SCORE, p0.gameScore, p1.gameScore);
    label(BOXES, true, GIN_TEXT_ROW_LABELS + BOXES);
    both(BOXES, p0.boxes, p1.boxes);
    // With a negative GameWinner, gw stays null and the rows that close a game get no label.
    const GinPlayer* gw = t.GameWinner() >= 0 ? &t.Player(t.GameWinner()) : nullptr;
    if (gw && gw->gameBonus) {
        const GinPlayer& gl = t.Player(1 - gw->seat);
        label(GAME_BONUS, true, GIN_TEXT_ROW_LABELS + GAME_BONUS);
        std::string text = Number(gw->gameBonus);
        // The box bonus is kept in points at 25 a box, so the division gives back the count: 75
        // points are written as " + (3 x 25)" after the winner's game bonus.
        if (gw->boxBonus)
            text += FormatTableText(" + (%d x 25)", {Number(gw->boxBonus / 25)});
        m_cells[GAME_BONUS][1 + gw->seat]->SetText(text.c_str());
        // The loser's boxes stand alone, without a game bonus before them, or as "0" when there
        // are none.
        m_cells[GAME_BONUS][1 + gl.seat]->SetText(
            gl.boxBonus ? FormatTableText("%d x 25", {Number(gl.boxBonus / 25)}).c_str() : "0");
        if (gw->shutoutBonus) {
            label(SHUTOUT, true, GIN_TEXT_ROW_LABELS + SHUTOUT);
            m_cells[SHUTOUT][1 + gw->seat]->SetText(Number(gw->shutoutBonus).c_str());
            PlayTableSound(GIN_SOUND_FANFARE);
        }
        label(GAME_TOTAL, true, GIN_TEXT_ROW_LABELS + GAME_TOTAL);
        both(GAME_TOTAL, p0.gameTotal, p1.gameTotal);
    }
    label(MATCH_TOTAL, true, GIN_TEXT_ROW_LABELS + MATCH_TOTAL);
    both(MATCH_TOTAL, p0.matchTotal, p1.matchTotal);
    label(GAMES_WON, true, GIN_TEXT_ROW_LABELS + GAMES_WON);
    both(GAMES_WON, p0.gamesWon, p1.gamesWon);

    // The status line: the hand's winner, or the match's.
    const bool matchOver = t.IsMatchOver();
    i32 named = winner;
    // A match of games may go to another player than the last hand did, or end level, which a
    // negative seat tells. A match to points names the winner of the last hand.
    if (matchOver && t.Settings().matchKind == GIN_MATCH_GAMES)
        named = t.MatchWinner();
    // The widest result wins: a hand that ends both game and match is announced as the match.
    const i32 word = matchOver ? GIN_TEXT_WORD_MATCH : t.IsGameOver() ? GIN_TEXT_WORD_GAME : GIN_TEXT_WORD_HAND;
    GetWinnerMarker()->Hide();
    m_markerColumn = -1;
    if (named < 0) {
        SetDialogTitleWhole(GetTitleLine(), ::GetText(GIN_TEXT_MATCH_TIED));
    } else {
        SetDialogTitleWhole(GetTitleLine(),
            FormatTableText(::GetText(GIN_TEXT_WINS), {GetTableContext().GetPlayerName(named), ::GetText(word)}).c_str());
        // Placed once the rows are laid out.
        if (matchOver)
            GetWinnerMarker()->Show();
        // Seat 0 gives 1 and seat 1 gives 2, while -1 means no star; LayOut tests only whether it
        // is above 0.
        m_markerColumn = matchOver ? 1 + named : -1;
    }
    // Nothing here hides the card and its label for the other variants; they stay as
    // CloseStandings left them.
    if (t.Settings().variant == 2) {
        GinCard up;
        up.rank = t.UpCardRank();
        up.suit = t.UpCardSuit();
        m_upCard->SetCard(GinCardCode(up));
        m_upCard->SetPosition(UP_CARD_X, UP_CARD_Y);
        m_upCard->Show();
        m_upCardLabel->Show();
    }
}
