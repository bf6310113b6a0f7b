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

#include <cctype>
#include <string>
#include <vector>

namespace {

struct WinnerTitle {
    const char* what;
    i32 picture;
    bool gameOver;  // the title says "Game Over" before the result
    i32 text;
    i32 names;
    i32 word;  // the text's last argument after the names, or 0
};

const WinnerTitle kTitles[] = {
    {"Hearts game over", HEARTS_VIEW_STANDINGS, true, HEARTS_TEXT_WINNER, 1, 0},
    {"Crazy Eights game over", CRAZY_VIEW_STANDINGS, false, CRAZY_TEXT_GAME_WON, 1, 0},
    {"Go Fish game over", GOFISH_VIEW_STANDINGS, false, GOFISH_TEXT_WINNER, 1, 0},
    {"Memory game over", MEMORY_VIEW_STANDINGS_TWO, false, MEMORY_TEXT_WINNER, 1, 0},
    {"Old Maid game over", OLDMAID_VIEW_STANDINGS, false, OLDMAID_TEXT_LOSER_TITLE, 1, 0},
    {"Pitch game over", PITCH_VIEW_STANDINGS, false, PITCH_TEXT_STANDINGS_WINNER, 1, 0},
    {"Pinochle partners' win", PIN_VIEW_STANDINGS, false, PIN_TEXT_PARTNERS_WIN, 2, 0},
    {"Pinochle two-hand win", PIN_VIEW_STANDINGS, false, PIN_TEXT_PLAYER_WINS, 1, 0},
    {"Pinochle four-hand win", PIN_VIEW_FOUR_HAND_STANDINGS, true, PIN_TEXT_FOUR_WINS, 1, 0},
    {"Tarot game over", TAROT_VIEW_STANDINGS, false, TAROT_TEXT_WINNER, 1, 0},
    {"Skat game over", SKAT_VIEW_SCORE_SHEET, false, SKAT_TEXT_GAME_WINNER, 1, 0},
    {"Gin match over, short sheet", GIN_VIEW_SCORE_SHEET_SHORT, false, GIN_TEXT_WINS, 1, GIN_TEXT_WORD_MATCH},
    {"Gin match over, middle sheet", GIN_VIEW_SCORE_SHEET_MIDDLE, false, GIN_TEXT_WINS, 1, GIN_TEXT_WORD_MATCH},
    {"Gin match over, tall sheet", GIN_VIEW_SCORE_SHEET_TALL, false, GIN_TEXT_WINS, 1, GIN_TEXT_WORD_MATCH},
    {"Euchre game over", EUCHRE_VIEW_WIN_DIALOG, false, EUCHRE_TEXT_WINNERS, 2, 0},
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
        const std::string whole = title.gameOver ? GameOverTitle(formatted) : formatted;
        // "Game Over" and the result read as two, not run together.
        const std::string over = ::GetText(18);
        if (title.gameOver) {
            EXPECT_EQ(whole.rfind(over, 0), 0u) << whole;
            EXPECT_FALSE(whole.size() > over.size() && std::isalpha(static_cast<unsigned char>(whole[over.size()])))
                << whole;
        }
        SetDialogTitleWhole(line, whole.c_str());
        const Rect band = {kDialogInset, kDialogInset, dialog.GetWidth() - kDialogInset, kDialogTitleBandEnd};
        for (const std::string& finding : NamedTextOverflow(line, whole, band, title.what))
            ADD_FAILURE() << finding;
    }
}

}  // namespace
