/*
 * Shows the hand's report as one run of lines below each other, each as tall as its text is
 * estimated to need. Init makes the line texts and must come before Open, which also needs a
 * skatState. Open scores the hand without applying the result, so it leaves the scores alone. OK
 * closes the sheet first and then starts a new game or the next hand.
 */
#include "games/skat/SkatScoreSheet.h"

#include "games/skat/SkatDialogResources.h"
#include "games/skat/SkatDialogs.h"
#include "games/skat/SkatDisplay.h"
#include "games/skat/SkatDisplayResources.h"
#include "games/skat/SkatGame.h"
#include "games/skat/SkatRoom.h"
#include "games/skat/SkatState.h"
#include "games/skat/SkatText.h"
#include "base/MessageTexts.h"
#include "card/TableContext.h"
#include "shell/DialogFrame.h"
#include "veklib/vekText.h"

#include <string>

namespace {

// The table context knows seats, not player numbers, and a null name becomes an empty string.
std::string Name(int player)
{
    const char* name = GetTableContext().GetPlayerName(SkatState::PlayerToSeat(player));
    return name ? name : "";
}

constexpr i32 kLineX = 20;
constexpr i32 kLineWidth = 400;
constexpr i32 kFirstLineY = 35;
constexpr i32 kRowHeight = 20;
constexpr i32 kRuleY = 348;
// A report line wraps at about this many characters of the sheet's font, and at each line feed.
constexpr i32 kCharactersPerRow = 55;

// The rows a report line takes: each of its pieces between line feeds wraps on its own.
i32 Rows(const std::string& text)
{
    i32 rows = 0;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find_first_of("\n|", start);
        const size_t length = (end == std::string::npos ? text.size() : end) - start;
        // The + 1 gives even an empty piece a row. A piece of 60 characters, a line feed and one
        // of 10 take (60 / 55 + 1) + (10 / 55 + 1) = 3 rows.
        rows += static_cast<i32>(length) / kCharactersPerRow + 1;
        if (end == std::string::npos)
            return rows;
        start = end + 1;
    }
}

}  // namespace

void SkatScoreSheet::Init()
{
    SetBackgroundView(SKAT_VIEW_SCORE_SHEET, 0);
    Center(0, 0);
    title = AddDialogTitle(this, 0, "");
    // The ids 1 to 10 stay below kOkButton, 11. Open finds the lines by index, so they must be
    // added in this order.
    for (i32 i = 0; i < kLines; ++i)
        lines.push_back(AddText(nullptr, i + 1, "", SKAT_FONT_LABEL, kLineWidth, kRowHeight, kLineX,
                                kFirstLineY + kRowHeight * i, 4, 5, -1));
    AddDialogDivider(this, kRuleY);
    okButton = AddSkatDialogButton(this, kOkButton, SKAT_VIEW_OK_BUTTON, GetWidth() - 127, kRuleY + 4, SKAT_TEXT_OK,
                                   SKAT_KEY_ENTER);
}

void SkatScoreSheet::Open()
{
    SkatState& s = *skatState;
    if (!s.IsGameOver()) {
        title->SetText(::GetText(SKAT_TEXT_SCORE_TITLE));
    } else {
        // A negative winner means a tie.
        const int winner = s.GetGameWinner();
        title->SetText(winner < 0 ? ::GetText(SKAT_TEXT_GAME_TIED)
                                  : SkatText(SKAT_TEXT_GAME_WINNER, {Name(winner)}).c_str());
    }
    const std::string human = Name(0);
    std::vector<std::string> report;
    i32 changes[SKAT_NUM_PLAYERS] = {};
    s.ScoreHand(false, &report, changes, human.c_str());
    i32 y = kFirstLineY;
    for (i32 i = 0; i < kLines; ++i) {
        vekText* line = lines[static_cast<size_t>(i)];
        // Missing and empty report strings hide their line and leave y alone, so no gap opens
        // between the lines shown.
        const bool shown = static_cast<size_t>(i) < report.size() && !report[static_cast<size_t>(i)].empty();
        line->SetVisible(shown);
        if (!shown)
            continue;
        const std::string& text = report[static_cast<size_t>(i)];
        const i32 rows = Rows(text);
        line->SetHeight(kRowHeight * rows);
        line->SetPosition(kLineX, y);
        line->SetText(text.c_str());
        y += kRowHeight * rows;
    }
    // The base class must be named: a plain Open() would call this method again without end.
    vekDialogBox::Open();
}

void SkatScoreSheet::OnButtonClicked(i32 id)
{
    if (id != kOkButton) {
        SKAT_DISPLAY_ASSERT(false);
        return;
    }
    Close();
    if (!skatState || !skatGame)
        return;
    if (skatState->IsGameOver()) {
        if (skatRoom)
            skatRoom->NewGame(true);
    } else {
        skatGame->NextHand();
    }
}
