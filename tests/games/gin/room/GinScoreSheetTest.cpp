// The score sheet as a table of cases: each deal is knocked and scored on the room's table from
// the score figures a case starts with, and the sheet shows its rows, labels and status line.
#include "../GinTableSupport.h"
#include "GinRoomTestSupport.h"

#include "base/MessageTexts.h"
#include "card/TableContext.h"
#include "card/TableText.h"
#include "games/gin/GinResources.h"
#include "support/ExpectTidy.h"
#include "veklib/vekText.h"

#include <algorithm>
#include <string>

namespace {

// Row numbers for sheet.Cell(row, column). Column 0 holds the label, column 1 seat 0's figure and
// column 2 seat 1's.
enum Row { BONUS = 4, SPADES_ROW = 5, GAME_BONUS = 9, SHUTOUT = 10, GAME_TOTAL = 11 };

// Seat 0 has every card in a run, while seat 1 is left with KS QC KC for 30. The hand is worth 25
// + 30 = 55, or 110 when a spade up card doubles it, so it ends a game from 50 points, or from
// zero when doubled.
constexpr const char* GIN0 = "AS 2S 3S 4C 5C 6C 7C 8S 9S 10S";
constexpr const char* AGAINST30 = "AD 2D 3D 4H 5H 6H 7H KS QC KC";

// The deal, the standings before it and what the sheet must then show. Column and winner fields
// follow the seats: bonusColumn is 1 for seat 0's gin and 2 for seat 1's undercut.
struct SheetCase {
    const char* what;
    u8 variant;
    u8 matchKind;
    const char* hand0;  // seat 0 knocks with the up card
    const char* hand1;
    const char* up;
    i32 gameScore0, boxes0, gameScore1, boxes1, gamesWon;  // before the hand; gamesWon for each
    bool equalTotals;   // the match totals made equal before the sheet opens
    i32 bonusLabel;     // row 4's label, 0 for none
    i32 bonusColumn;    // the column of row 4's figure
    const char* bonus;
    bool spades;        // row 5 shown
    const char* gameBonus0;  // row 9, "" when the game goes on
    const char* gameBonus1;
    bool shutout;
    i32 statusWinner;   // -1 for the tie
    // The text id of what was won, a hand, a game or the match; unused for a tie.
    i32 word;
    // The marker shows only when the match has a winner, so neither a won game nor a tied match
    // brings it up.
    bool marker;
};

// The starting figures decide how far each hand reaches against the target of 300. From 50 to 20
// with boxes 2 to 1, the game is worth (105 - 20) + 100 + (3 - 1) x 25 = 235, so the match goes
// on. From 50 to 0 without a box for the loser, 105 + 100 + 75 = 280 would still fall short, and
// the shutout bonus carries it over.
const SheetCase sheetCases[] = {
    {"a plain knock", 1, GIN_MATCH_POINTS, "AS 2S 3S 4C 5C 6C 8S 9S 10S AH", "AD 2D 3D 4H 5H 6H 8D 9D 10D 9H", "KD",
     0, 0, 0, 0, 0, false, 0, 1, "", false, "", "", false, 0, GIN_TEXT_WORD_HAND, false},
    {"gin", 1, GIN_MATCH_POINTS, GIN0, AGAINST30, "KD", 0, 0, 0, 0, 0, false, GIN_TEXT_GIN_BONUS, 1, "25", false, "",
     "", false, 0, GIN_TEXT_WORD_HAND, false},
    {"an undercut", 1, GIN_MATCH_POINTS, "AS 2S 3S 4C 5C 6C 7C AH 2C 5D", "AD 2D 3D 4D 4H 5H 6H 7H 8H 8D", "KD", 0,
     0, 0, 0, 0, false, GIN_TEXT_UNDERCUT_BONUS, 2, "25", false, "", "", false, 1, GIN_TEXT_WORD_HAND, false},
    {"gin doubled by a spade up card ends the game and the match at once", 2, GIN_MATCH_POINTS, GIN0, AGAINST30,
     "JS", 0, 0, 0, 0, 0, false, GIN_TEXT_GIN_BONUS, 1, "25", true, "100 + (1 x 25)", "0", true, 0,
     GIN_TEXT_WORD_MATCH, true},
    {"three boxes against one", 1, GIN_MATCH_POINTS, GIN0, AGAINST30, "KD", 50, 2, 20, 1, 0, false,
     GIN_TEXT_GIN_BONUS, 1, "25", false, "100 + (3 x 25)", "1 x 25", false, 0, GIN_TEXT_WORD_GAME, false},
    {"a shutout ends the points match", 1, GIN_MATCH_POINTS, GIN0, AGAINST30, "KD", 50, 2, 0, 0, 0, false,
     GIN_TEXT_GIN_BONUS, 1, "25", false, "100 + (3 x 25)", "0", true, 0, GIN_TEXT_WORD_MATCH, true},
    {"a games match ending in equal totals", 1, GIN_MATCH_GAMES, GIN0, AGAINST30, "KD", 50, 2, 20, 1, 1, true,
     GIN_TEXT_GIN_BONUS, 1, "25", false, "100 + (3 x 25)", "1 x 25", false, -1, 0, false},
};

class GinScoreSheetTest : public GinRoomTest {};

}  // namespace

TEST_F(GinScoreSheetTest, ShowsEveryRowLabelAndStatusLineTheHandCalls)
{
    MakeShell();
    EnterGin();
    // The room has to finish its own deal and come to rest before the cases deal over its table.
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
    GinScoreSheet& sheet = *ginDisplay->ScoreSheet();
    for (const SheetCase& c : sheetCases) {
        SCOPED_TRACE(c.what);
        GinTable& t = T();
        GinGameSettings options = t.Settings();
        options.variant = c.variant;
        options.matchKind = c.matchKind;
        // With one game won by each seat beforehand, the scored hand makes the third and closes a
        // games match.
        options.games = 3;
        options.target = 300;
        t.StoreSettings(options);
        t.NewMatch();
        t.ResetGameScores();
        DealGinHands(t, 1, c.hand0, c.hand1, c.up);
        // These follow NewMatch and ResetGameScores, which would wipe them, and come before the
        // knock that builds on them.
        for (i32 seat = 0; seat < 2; ++seat) {
            t.Player(seat).gameScore = seat == 0 ? c.gameScore0 : c.gameScore1;
            t.Player(seat).boxes = seat == 0 ? c.boxes0 : c.boxes1;
            t.Player(seat).gamesWon = c.gamesWon;
        }
        ASSERT_TRUE(KnockWithUpCard(t));
        t.PrepareScoring();
        t.ScoreHand();
        // Totals are evened out between scoring and opening, so the sheet finds a finished match
        // with no winner.
        if (c.equalTotals)
            t.Player(1).matchTotal = t.Player(0).matchTotal;
        // Drops the sounds of earlier cases and of this knock, so the fanfare count below covers
        // this opening alone.
        tableSounds.clear();
        sheet.ShowSheet();

        EXPECT_EQ(sheet.Cell(BONUS, 0)->GetText(), std::string(c.bonusLabel ? GetText(c.bonusLabel) : ""));
        EXPECT_EQ(sheet.Cell(BONUS, c.bonusColumn)->GetText(), std::string(c.bonus));
        // 3 minus the column gives the other seat's: 1 becomes 2 and 2 becomes 1.
        EXPECT_EQ(sheet.Cell(BONUS, 3 - c.bonusColumn)->GetText(), std::string()) << "the winner's column only";
        // A row that does not apply has an empty label, so its first character is the terminator.
        EXPECT_EQ(sheet.Cell(SPADES_ROW, 0)->GetText()[0] == 0, !c.spades);
        EXPECT_EQ(sheet.Cell(GAME_BONUS, 1)->GetText(), std::string(c.gameBonus0));
        EXPECT_EQ(sheet.Cell(GAME_BONUS, 2)->GetText(), std::string(c.gameBonus1));
        EXPECT_EQ(sheet.Cell(GAME_TOTAL, 0)->GetText()[0] == 0, *c.gameBonus0 == 0);
        EXPECT_EQ(sheet.Cell(SHUTOUT, 0)->GetText()[0] == 0, !c.shutout);
        EXPECT_EQ(std::count(tableSounds.begin(), tableSounds.end(), GIN_SOUND_FANFARE), c.shutout ? 1 : 0);
        // The tie is picked out first, because a statusWinner of -1 names no player.
        const std::string status =
            c.statusWinner < 0
                ? GetText(GIN_TEXT_MATCH_TIED)
                : FormatTableText(GetText(GIN_TEXT_WINS), {GetTableContext().GetPlayerName(c.statusWinner), GetText(c.word)});
        EXPECT_EQ(sheet.GetTitleLine()->GetText(), status);
        EXPECT_EQ(sheet.GetWinnerMarker()->IsVisible(), c.marker);
        EXPECT_EQ(sheet.UpCardLabel()->IsVisible(), c.variant == 2);
        // Rows, star, up card and OK each inside the frame, none across a dividing line.
        ExpectTidy(&sheet, c.what);
        if (c.shutout) {
            Tick();
            EXPECT_TRUE(WriteFrame("gin-score-sheet-shutout"));
        }
        // All cases share this one sheet, so it is closed before the next hand is dealt and shown.
        sheet.CloseStandings();
    }
}
