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
#include "veklib/vekButton.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <string>

namespace {

constexpr i32 OK_ID = 1;
constexpr i32 SHEET_Y = 30;
constexpr i32 SCREEN_WIDTH = 640;
constexpr i32 COLUMN_X[GinScoreSheet::COLUMNS] = {14, 184, 304};
constexpr i32 COLUMN_WIDTH[GinScoreSheet::COLUMNS] = {160, 110, 110};
constexpr i32 ROW_Y[GinScoreSheet::ROWS] = {29, 47, 63, 81, 97, 113, 131, 149, 165, 181, 197, 215, 233, 249};
constexpr i32 CELL_HEIGHT = 16;
constexpr i32 DIVIDERS[] = {77, 127, 145, 211, 229};
constexpr i32 UP_CARD_X = 445, UP_CARD_Y = 48, LABEL_X = 435, LABEL_Y = 125;

enum Row { NAMES, LAYOFF, DEADWOOD, POINTS, BONUS, SPADES_ROW, HAND_TOTAL, GAME_SCORE, BOXES, GAME_BONUS, SHUTOUT,
           GAME_TOTAL, MATCH_TOTAL, GAMES_WON };

std::string Number(i32 n) { return std::to_string(n); }

}  // namespace

GinScoreSheet::~GinScoreSheet() { delete m_upCard; }

void GinScoreSheet::Setup()
{
    SetBackgroundView(GIN_VIEW_SCORE_SHEET, 0);
    // Centred across: the shared sheet is wider than the table's left margin allows.
    MoveTo((SCREEN_WIDTH - GetWidth()) / 2, SHEET_Y);
    for (i32 row = 0; row < ROWS; ++row)
        for (i32 column = 0; column < COLUMNS; ++column) {
            const u32 alignment = (column == 0 ? kAlignLeft : kAlignRight) | kAlignVCenter;
            m_cells[row][column] =
                AddCell(-1, COLUMN_X[column], ROW_Y[row] - 2, COLUMN_WIDTH[column], CELL_HEIGHT, 1, alignment);
        }
    for (i32 y : DIVIDERS)
        AddDialogDivider(this, y);
    AddOkButton(OK_ID, GIN_VIEW_OK_BUTTON, 440, 231, {72, 75, 74, 72});
    AddWinnerMarker(-1, 0, 0);
    AddTitleLine(-1);
    m_upCard = new CardDisplay(0, this);
    m_upCard->SetPriority(2);
    m_upCard->Hide();
    m_upCardLabel = AddText(nullptr, -1, ::GetText(GIN_TEXT_UP_CARD_LABEL), 31, 74, 18, LABEL_X, LABEL_Y, 4,
                            kAlignHCenter | kAlignVCenter, -1);
    CloseStandings();
}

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
    if (m_upCard)
        m_upCard->Hide();
    if (m_upCardLabel)
        m_upCardLabel->Hide();
}

void GinScoreSheet::ShowSheet()
{
    Open();
    GetOkButton()->Show();
    for (auto& row : m_cells)
        for (vekText* cell : row) {
            cell->SetText("");
            cell->Show();
        }
    Fill();
}

void GinScoreSheet::Fill()
{
    GinTable& t = *ginTable;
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
        m_cells[NAMES][1 + seat]->SetTextFitted(GetTableContext().GetPlayerName(seat));

    label(LAYOFF, p0.layOffPoints > 0 || p1.layOffPoints > 0, GIN_TEXT_ROW_LABELS + LAYOFF);
    for (i32 seat = 0; seat < 2; ++seat)
        if (t.Player(seat).layOffPoints > 0)
            m_cells[LAYOFF][1 + seat]->SetText(Number(t.Player(seat).layOffPoints).c_str());
    label(DEADWOOD, true, GIN_TEXT_ROW_LABELS + DEADWOOD);
    both(DEADWOOD, p0.deadwoodPoints, p1.deadwoodPoints);
    label(POINTS, true, GIN_TEXT_ROW_LABELS + POINTS);
    for (i32 seat = 0; seat < 2; ++seat)
        if (t.Player(seat).handPoints != 0)
            m_cells[POINTS][1 + seat]->SetText(Number(t.Player(seat).handPoints).c_str());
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
    const GinPlayer* gw = t.GameWinner() >= 0 ? &t.Player(t.GameWinner()) : nullptr;
    if (gw && gw->gameBonus) {
        const GinPlayer& gl = t.Player(1 - gw->seat);
        label(GAME_BONUS, true, GIN_TEXT_ROW_LABELS + GAME_BONUS);
        std::string text = Number(gw->gameBonus);
        if (gw->boxBonus)
            text += FormatTableText(" + (%d x 25)", {Number(gw->boxBonus / 25)});
        m_cells[GAME_BONUS][1 + gw->seat]->SetText(text.c_str());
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
    if (matchOver && t.Settings().matchKind == GIN_MATCH_GAMES)
        named = t.MatchWinner();
    const i32 word = matchOver ? GIN_TEXT_WORD_MATCH : t.IsGameOver() ? GIN_TEXT_WORD_GAME : GIN_TEXT_WORD_HAND;
    GetWinnerMarker()->Hide();
    if (named < 0) {
        GetTitleLine()->SetText(::GetText(GIN_TEXT_MATCH_TIED));
    } else {
        GetTitleLine()->SetText(
            FormatTableText(::GetText(GIN_TEXT_WINS), {GetTableContext().GetPlayerName(named), ::GetText(word)}).c_str());
        if (matchOver) {
            const Rect& cell = m_cells[MATCH_TOTAL][1 + named]->GetRect();
            GetWinnerMarker()->SetPosition(cell.left + 60, cell.top - 7);
            GetWinnerMarker()->Show();
        }
    }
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
