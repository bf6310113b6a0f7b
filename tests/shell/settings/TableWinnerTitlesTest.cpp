// The titles of the games' game-over and standings dialogs that name players: each laid out in
// its own dialog's title band, as the dialogs set their titles, with the widest names the table
// can seat (the longest human name among them): whole on its line and inside the band.
#include "support/TableHarness.h"
#include "support/TableTextFit.h"

#include "base/MessageTexts.h"
#include "card/TableText.h"
#include "games/crazyeights/CrazyResources.h"
#include "games/euchre/EuchreResources.h"
#include "games/gin/GinResources.h"
#include "games/gofish/GoFishResources.h"
#include "games/hearts/HeartsResources.h"
#include "games/memory/MemoryResources.h"
#include "games/oldmaid/OldMaidResources.h"
#include "games/pinochle/PinochleDialogResources.h"
#include "games/pitch/PitchResources.h"
#include "games/skat/SkatDialogResources.h"
#include "games/tarot/TarotDisplayResources.h"
#include "shell/DialogFrame.h"
#include "veklib/vekDialogBox.h"

#include <string>
#include <vector>

namespace {

struct WinnerTitle {
    const char* what;
    i32 picture;
    i32 lead;  // a text the title starts with, or 0
    i32 text;
    i32 names;
    i32 word;  // the text's last argument after the names, or 0
};

const WinnerTitle kTitles[] = {
    {"Hearts game over", HEARTS_VIEW_STANDINGS, HEARTS_TEXT_GAME_OVER, HEARTS_TEXT_WINNER, 1, 0},
    {"Crazy Eights game over", CRAZY_VIEW_STANDINGS, 0, CRAZY_TEXT_GAME_WON, 1, 0},
    {"Go Fish game over", GOFISH_VIEW_STANDINGS, 0, GOFISH_TEXT_WINNER, 1, 0},
    {"Memory game over", MEMORY_VIEW_STANDINGS_TWO, 0, MEMORY_TEXT_WINNER, 1, 0},
    {"Old Maid game over", OLDMAID_VIEW_STANDINGS, 0, OLDMAID_TEXT_LOSER_TITLE, 1, 0},
    {"Pitch game over", PITCH_VIEW_STANDINGS, 0, PITCH_TEXT_STANDINGS_WINNER, 1, 0},
    {"Pinochle partners' win", PIN_VIEW_STANDINGS, 0, PIN_TEXT_PARTNERS_WIN, 2, 0},
    {"Pinochle two-hand win", PIN_VIEW_STANDINGS, 0, PIN_TEXT_PLAYER_WINS, 1, 0},
    {"Pinochle four-hand win", PIN_VIEW_FOUR_HAND_STANDINGS, PIN_TEXT_GAME_OVER, PIN_TEXT_FOUR_WINS, 1, 0},
    {"Tarot game over", TAROT_VIEW_STANDINGS, 0, TAROT_TEXT_WINNER, 1, 0},
    {"Skat game over", SKAT_VIEW_SCORE_SHEET, 0, SKAT_TEXT_GAME_WINNER, 1, 0},
    {"Gin match over, short sheet", GIN_VIEW_SCORE_SHEET_SHORT, 0, GIN_TEXT_WINS, 1, GIN_TEXT_WORD_MATCH},
    {"Gin match over, middle sheet", GIN_VIEW_SCORE_SHEET_MIDDLE, 0, GIN_TEXT_WINS, 1, GIN_TEXT_WORD_MATCH},
    {"Gin match over, tall sheet", GIN_VIEW_SCORE_SHEET_TALL, 0, GIN_TEXT_WINS, 1, GIN_TEXT_WORD_MATCH},
    {"Euchre game over", EUCHRE_VIEW_WIN_DIALOG, 0, EUCHRE_TEXT_WINNERS, 2, 0},
};

class TableWinnerTitles : public TableHarness {};

TEST_F(TableWinnerTitles, EachTitleHoldsTheWidestNamesWhole)
{
    StartShell();
    for (const WinnerTitle& title : kTitles) {
        SCOPED_TRACE(title.what);
        vekDialogBox dialog(true, nullptr);
        dialog.SetBackgroundView(title.picture, 0);
        ASSERT_GT(dialog.GetWidth(), 0);
        vekText* line = AddDialogTitle(&dialog, -1, "");
        const std::vector<std::string> widest = WidestNames(line);
        const std::string word = title.word ? ::GetText(title.word) : "";
        const std::string formatted =
            title.names == 2 ? FormatTableText(::GetText(title.text), {widest[0], widest[1], word})
                             : FormatTableText(::GetText(title.text), {widest[0], word});
        const std::string whole = (title.lead ? std::string(::GetText(title.lead)) : std::string()) + formatted;
        SetDialogTitleWhole(line, whole.c_str());
        const Rect band = {kDialogInset, kDialogInset, dialog.GetWidth() - kDialogInset, kDialogTitleBandEnd};
        for (const std::string& finding : NamedTextOverflow(line, whole, band, title.what))
            ADD_FAILURE() << finding;
    }
}

}  // namespace
