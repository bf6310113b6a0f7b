// What the Gin Rummy table tells and shows a player: a discard before the draw is refused with
// the reason; the score sheet keeps its rows below the title band, leaves no row without a
// label, and stands clear of the spreads; the match box says what its numbers count; the
// up card's suit stands beside its rank; the longest names read whole in the match box and on
// the score sheet.
#include "GinRoomTestSupport.h"

#include "shell/DialogFrame.h"
#include "shell/ShellDialogs.h"
#include "support/ExpectTidy.h"
#include "support/TableTextFit.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <string>
#include <vector>

namespace {

class GinTableLook : public GinRoomTest {
protected:
    // South plays the hand until its score sheet opens.
    bool PlayToTheSheet()
    {
        Moves moves;
        const bool open = RunUntil(
            [&] {
                if (SheetOpen())
                    return true;
                if (SouthToMove())
                    SouthMoves(moves);
                return false;
            },
            60000);
        Ticks(2);
        return open;
    }
};

bool Mentions(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST_F(GinTableLook, ADiscardBeforeTheDrawIsRefusedWithTheReasonAndTheCardStays)
{
    MakeShell();
    EnterGin();
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
    Moves moves;
    // Once in the first-move offer and once in an ordinary draw, by right click and by a drop.
    bool sawOffer = false, sawDraw = false;
    for (int turn = 0; turn < 200 && !(sawOffer && sawDraw); ++turn) {
        ASSERT_TRUE(RunUntil([] { return SouthToMove() || SheetOpen(); }));
        if (SheetOpen()) {
            Click(ginDisplay->ScoreSheet()->GetOkButton());
            Tick();
            continue;
        }
        const i32 phase = T().Phase();
        if (phase == GIN_PHASE_FIRST_MOVE || phase == GIN_PHASE_DRAW) {
            const bool offer = phase == GIN_PHASE_FIRST_MOVE;
            if (!(offer ? sawOffer : sawDraw)) {
                SCOPED_TRACE(offer ? "first move" : "draw");
                GinCard* card = T().Player(0).hand.Cards().Cards().front();
                GinCardView* view = ginDisplay->View(card);
                for (const bool drop : {false, true}) {
                    const size_t before = recordedBoxes.size();
                    if (drop)
                        DropShownCard(view, GinDisplay::PILE_X, GinDisplay::PILE_Y);
                    else
                        RightClickShownCard(view);
                    Tick();
                    ASSERT_EQ(recordedBoxes.size(), before + 1) << (drop ? "drop" : "right click");
                    const std::string& text = recordedBoxes.back().text;
                    EXPECT_TRUE(offer ? Mentions(text, "Pass") : Mentions(text, "Draw")) << text;
                    EXPECT_EQ(T().Player(0).hand.Size(), 10);
                    EXPECT_GE(T().Player(0).hand.Cards().IndexOf(card), 0);
                    EXPECT_EQ(T().Phase(), phase);
                }
                (offer ? sawOffer : sawDraw) = true;
            }
        }
        SouthMoves(moves);
        Tick();
    }
    EXPECT_TRUE(sawOffer);
    EXPECT_TRUE(sawDraw);
}

TEST_F(GinTableLook, TheSheetTheMatchBoxAndTheUpCardPanelReadPlainly)
{
    GinGameSettings options = GinGameSettings::Defaults();
    options.variant = 2;
    options.matchKind = GIN_MATCH_GAMES;
    options.games = 3;
    MakeShell(options);
    EnterGin();
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
    // The up card's suit stands just after its rank's line.
    vekText* rank = ginDisplay->UpCardText();
    vekView* icon = ginDisplay->SuitIcon();
    ASSERT_TRUE(rank->IsVisible() && icon->IsVisible());
    // Laid out again, the line keeps its whole text.
    ginDisplay->Refresh();
    ginDisplay->Refresh();
    const std::string whole = rank->GetText();
    const Rect box = rank->GetRect();
    rank->SetWidth(300);
    i32 width = 0, height = 0;
    rank->MeasureText(whole.c_str(), &width, &height);
    rank->SetWidth(box.right - box.left);
    EXPECT_GE(box.right - box.left, width) << "the rank's line is cut: " << whole;
    const i32 textRight = (box.left + box.right + width) / 2;
    EXPECT_GE(icon->GetRect().left, textRight);
    EXPECT_LE(icon->GetRect().left - textRight, 6) << "the suit beside the rank";
    // The match box counts games won, the plates the game's score.
    for (i32 seat = 0; seat < 2; ++seat)
        EXPECT_TRUE(Mentions(ginDisplay->MatchScore(seat)->GetText(), "won")) << ginDisplay->MatchScore(seat)->GetText();
    ASSERT_TRUE(PlayToTheSheet());
    EXPECT_TRUE(WriteFrame("gin-score-sheet-laid-out"));
    GinScoreSheet& sheet = *ginDisplay->ScoreSheet();
    ExpectTidy(&sheet, "gin score sheet");
    const Rect sheetRect{sheet.GetX(), sheet.GetY(), sheet.GetX() + sheet.GetWidth(), sheet.GetY() + sheet.GetHeight()};
    std::vector<Rect> rows;
    for (i32 row = 0; row < GinScoreSheet::ROWS; ++row) {
        vekText* label = sheet.Cell(row, 0);
        bool anyShown = false;
        for (i32 column = 0; column < GinScoreSheet::COLUMNS; ++column) {
            vekText* cell = sheet.Cell(row, column);
            if (!cell->IsVisible() || !cell->GetText()[0])
                continue;
            anyShown = true;
            EXPECT_GE(cell->GetRect().top, kDialogTitleBandEnd) << "row " << row << " under the title band";
            EXPECT_LE(cell->GetRect().bottom, sheet.GetHeight() - kDialogInset) << "row " << row;
        }
        if (!anyShown)
            continue;
        if (row > 0) {
            EXPECT_TRUE(label->GetText()[0]) << "row " << row << " has no label";
        }
        for (const Rect& other : rows)
            EXPECT_TRUE(label->GetRect().top >= other.bottom || label->GetRect().bottom <= other.top) << "row " << row;
        rows.push_back(label->GetRect());
    }
    // The knocker's melds and the lay-offs keep their indices in sight.
    for (i32 seat = 0; seat < 2; ++seat)
        for (GinCard* card : T().Player(seat).hand.Cards().Cards()) {
            const Rect& r = ginDisplay->View(card)->GetRect();
            const bool coversIndex = r.left + 12 > sheetRect.left && r.left < sheetRect.right &&
                                     r.top + 25 > sheetRect.top && r.top < sheetRect.bottom;
            EXPECT_FALSE(coversIndex) << "seat " << seat << " card at " << r.left << "," << r.top;
        }
}

// The longest human names, the widest accented capitals among them: whole in the match box (only
// a word too wide for it even in the small print ends with the mark), clear of the score beside
// it, and whole over the human's figures on the score sheet.
TEST_F(GinTableLook, TheLongestNamesReadWholeInTheMatchBoxAndOnTheScoreSheet)
{
    const std::string names[] = {kWideAccentedName, "MWMWMWMWMWMWMW", "Bartholom\xE4us W", "\xD3l\xF6" "f V\xE4\xE4n\xE4nen",
                                 "Kunigunde \xD6hrn", kLongHumanName, kAccentedHumanName};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        if (m_shell)
            DeleteShell();
        MakeShell(GinGameSettings::Defaults(), name.c_str());
        EnterGin();
        ASSERT_TRUE(RunUntil([] { return SouthToMove() || SheetOpen(); }));
        const vekView* panel = ginDisplay->MatchPanel();
        const Rect box{panel->GetX() + 2, panel->GetY() + 2, panel->GetX() + panel->GetWidth() - 2,
                       panel->GetY() + panel->GetHeight() - 2};
        for (const std::string& finding :
             WholeOrMarkedNameOverflow(ginDisplay->MatchName(0), name, box, "the match box's name"))
            ADD_FAILURE() << finding;
        for (i32 seat = 0; seat < 2; ++seat) {
            EXPECT_LE(ginDisplay->MatchName(seat)->GetRect().right, ginDisplay->MatchScore(seat)->GetRect().left);
            std::vector<std::string> found;
            const Rect ink = textfit::CheckText(ginDisplay->MatchScore(seat), &found);
            EXPECT_TRUE(found.empty() && ink.right <= box.right) << "seat " << seat << "'s score";
        }
        const bool widest = name == kWideAccentedName || name == "MWMWMWMWMWMWMW";
        if (widest) {
            EXPECT_TRUE(WriteFrame(std::string("gin-match-box-") + (name == kWideAccentedName ? "accented" : "wide"), 2));
        }
        ASSERT_TRUE(PlayToTheSheet());
        GinScoreSheet& sheet = *ginDisplay->ScoreSheet();
        const Rect inside{kDialogInset, kDialogTitleBandEnd, sheet.GetWidth() - kDialogInset, sheet.GetHeight() - kDialogInset};
        for (const std::string& finding : NamedTextOverflow(sheet.Cell(0, 1), name, inside, "the score sheet's name"))
            ADD_FAILURE() << finding;
        ExpectTidy(&sheet, "gin score sheet");
        if (widest) {
            EXPECT_TRUE(WriteFrame(std::string("gin-score-sheet-") + (name == kWideAccentedName ? "accented" : "wide"), 2));
        }
    }
}

// A remark or a sound ending behind a modal dialog does not play the computer's turn.
TEST_F(GinTableLook, TheTableWaitsBehindTheStatisticsDialog)
{
    MakeShell();
    EnterGin();
    Moves moves;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (T().CurrentSeat() == 1 && T().Phase() >= GIN_PHASE_DRAW && !SheetOpen())
                return true;
            if (SheetOpen())
                Click(ginDisplay->ScoreSheet()->GetOkButton());
            else if (SouthToMove())
                SouthMoves(moves);
            return false;
        },
        60000));
    OpenStatisticsDialog();
    ASSERT_NE(shell->GetDialog(), nullptr);
    const i32 phase = T().Phase();
    const i32 stock = T().Player(1).hand.Size();
    ginRoom->GetScript()->Cue();
    Ticks(1500);
    EXPECT_EQ(T().Phase(), phase);
    EXPECT_EQ(T().Player(1).hand.Size(), stock);
    EXPECT_EQ(T().CurrentSeat(), 1);
    CloseStatisticsDialog();
    EXPECT_TRUE(RunUntil([&] { return T().Phase() != phase || T().CurrentSeat() != 1; }, 5000)) << "the table goes on";
}
