/*
 * Lays out the closing dialog of a game from scratch on each showing, as a score sheet for one
 * player or a list of matches for two. ShowResult clears the old widgets, restarts the cell ids,
 * builds one of the two layouts and opens the dialog. Text goes in through Cell, which numbers the
 * cells as they are added. Clicking OK closes the dialog and wakes the room script, which has the
 * next move.
 */
#include "games/memory/MemoryStandingsDialog.h"

#include "base/MessageTexts.h"
#include "card/TableContext.h"
#include "card/TableText.h"
#include "games/memory/MemoryCore.h"
#include "games/memory/MemoryResources.h"
#include "games/memory/MemoryRoom.h"
#include "games/memory/MemoryScoreSheet.h"
#include "shell/DialogFrame.h"
#include "shell/WholeText.h"
#include "veklib/vekButton.h"
#include "veklib/vekGroupBox.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <string>

namespace {

constexpr i32 kOk = 1;
constexpr i32 kTitle = 2;
constexpr i32 kMarker = 3;
constexpr i32 kFirstCell = 10;
constexpr i32 kFont = 31;
constexpr i32 kGroupFont = 72;
constexpr i32 kCellHeight = 20;
constexpr i32 kNameX = 20;
constexpr u32 kLabel = kAlignLeft | kAlignVCenter;
constexpr u32 kNumber = kAlignRight | kAlignVCenter;
constexpr u32 kCentred = kAlignHCenter | kAlignVCenter;
constexpr ButtonFonts kOkFonts{72, 75, 74, -1};

}  // namespace

// Cells take consecutive ids from kFirstCell, above the ids of the button, the title and the
// marker, so the order of the calls decides a cell's id.
vekText* MemoryStandingsDialog::Cell(const char* text, i32 x, i32 y, i32 width, u32 alignment)
{
    vekText* cell = AddCell(m_nextCell++, x, y, width, kCellHeight, 30, alignment);
    cell->SetText(text);
    return cell;
}

void MemoryStandingsDialog::ShowResult(const MemoryCore& core, i32 timerTicks)
{
    // The widgets of the last showing go first, since the ids start again at kFirstCell and would
    // otherwise be used twice.
    DisposeWidgets();
    m_nextCell = kFirstCell;
    if (core.Options().players == 1)
        BuildOnePlayer(core, timerTicks);
    else
        BuildTwoPlayers(core);
    Open();
}

void MemoryStandingsDialog::BuildOnePlayer(const MemoryCore& core, i32 timerTicks)
{
    const MemoryOptions& o = core.Options();
    // The numbers arrive as finished strings, so the layout below does no scoring of its own.
    const MemoryScoreSheet sheet = MakeMemoryScoreSheet(o.grid, o.pictures, core.Matches(0), core.Misses(), core.Bonus());
    AddFrame(MEMORY_VIEW_STANDINGS_ONE);
    AddTitleLine(kTitle);
    SetDialogTitleWhole(GetTitleLine(), ::GetText(MEMORY_TEXT_GAME_OVER));
    auto group = [this](i32 title, i32 y, i32 height) {
        AddEtchedGroupBox(nullptr, 0, ::GetText(title), kGroupFont, 317, height, 9, y, 3);
    };
    group(MEMORY_TEXT_SHEET_OPTIONS, 48, 133);
    const std::string pictures = ::GetText(MEMORY_TEXT_PICTURE_SET + o.pictures);
    const struct {
        i32 label;
        std::string value;
    } options[] = {{MEMORY_TEXT_SHEET_GRID, sheet.gridLabel},      {MEMORY_TEXT_SHEET_PICTURES, pictures},
                   {MEMORY_TEXT_SHEET_PER_MATCH, sheet.matchPoints}, {MEMORY_TEXT_SHEET_PER_MISS, sheet.missPoints},
                   {MEMORY_TEXT_SHEET_PER_BONUS, sheet.bonusPoints}};
    // Five rows 22 apart, at 66, 88, 110, 132 and 154, inside the box that spans 48 to 181.
    i32 y = 66;
    for (const auto& row : options) {
        Cell(::GetText(row.label), 43, y, 160, kLabel);
        Cell(row.value.c_str(), 223, y, 80, kAlignLeft | kAlignVCenter);
        y += 22;
    }
    group(MEMORY_TEXT_SHEET_SCORE, 207, 145);
    const struct {
        i32 label;
        // Refers to a line of the local sheet, which outlives the loop, so no strings are copied.
        const MemorySheetLine& line;
        i32 y;
    } lines[] = {{MEMORY_TEXT_SHEET_MATCHES, sheet.matches, 225},
                 {MEMORY_TEXT_SHEET_BONUSES, sheet.bonuses, 255},
                 {MEMORY_TEXT_SHEET_MISSES, sheet.misses, 285}};
    // Each row reads as a small sum, such as 8 x 10 = 80, with its numbers aligned right so that
    // the rows line up.
    for (const auto& row : lines) {
        Cell(::GetText(row.label), 43, row.y, 100, kLabel);
        Cell(row.line.count.c_str(), 144, row.y, 22, kNumber);
        Cell("x", 172, row.y, 12, kCentred);
        Cell(row.line.points.c_str(), 185, row.y, 20, kNumber);
        Cell("=", 211, row.y, 21, kCentred);
        Cell(row.line.product.c_str(), 223, row.y, 35, kNumber);
    }
    Cell(::GetText(MEMORY_TEXT_SHEET_TOTAL), 120, 320, 70, kLabel);
    Cell(sheet.total.c_str(), 223, 320, 35, kNumber);
    AddWinnerMarker(kMarker, 262, 319);
    // Ticks run at 60 to the second and the rest is dropped: 7500 ticks are 125 seconds, passed on
    // as 2 and 5.
    const i32 seconds = timerTicks / 60;
    Cell(FormatTableText(::GetText(MEMORY_TEXT_TIME), {std::to_string(seconds / 60), std::to_string(seconds % 60)})
             .c_str(),
         11, 358, 310, kCentred);
    DrawEtchedHLine(9, 384, 316);
    AddOkButton(kOk, MEMORY_VIEW_OK_BUTTON, 122, 392, kOkFonts);
}

void MemoryStandingsDialog::BuildTwoPlayers(const MemoryCore& core)
{
    // Used as a seat number, 0 or 1, both for the name and for the marker's row.
    const int winner = core.Winner();
    AddFrame(MEMORY_VIEW_STANDINGS_TWO);
    AddTitleLine(kTitle);
    const char* winnerName = GetTableContext().GetPlayerName(winner);
    SetDialogTitleWhole(GetTitleLine(),
        FormatTableText(::GetText(MEMORY_TEXT_WINNER), {winnerName ? winnerName : ""}).c_str());
    for (int seat = 0; seat < 2; ++seat) {
        const char* name = GetTableContext().GetPlayerName(seat);
        // Seat 0 stands at 45 and seat 1 at 85. The name gets 150 - 20 - 4 = 126 of width before
        // the count begins.
        const i32 y = 45 + 40 * seat;
        // Clear of the gold rule, and of the count beside it.
        SetTextWhole(Cell("", kNameX, y, 150 - kNameX - 4, kLabel), name ? name : "", {kFont, kSmallPrintFont});
        Cell(std::to_string(core.Matches(seat)).c_str(), 150, y, 55, kNumber);
    }
    // Follows the same spacing of 40, one higher than the text, so the marker sits beside the
    // winner's count.
    AddWinnerMarker(kMarker, 212, 44 + 40 * winner);
    AddDialogDivider(this, 124);
    AddOkButton(kOk, MEMORY_VIEW_OK_BUTTON, 83, 132, kOkFonts);
}

void MemoryStandingsDialog::OnButtonClicked(i32 id)
{
    if (id != kOk)
        return;
    // Closed before the script is woken, so the dialog is out of the way when the next game
    // begins.
    Close();
    // A wait of 0 lets the room script go on without further delay; with no room or no script
    // there is nothing to wake.
    if (vekScript* script = memoryRoom ? memoryRoom->GetScript() : nullptr)
        script->Wait(0);
}
