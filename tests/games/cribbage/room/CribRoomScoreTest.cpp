// The breakdown panel at the table: its lines are the count's lines with their running totals, its
// picture grows with them, and a hand without points shows the one line and moves no peg.
#include "CribRoomTestSupport.h"

#include "card/TableText.h"
#include "games/cribbage/CribScoreLines.h"
#include "base/MessageTexts.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <string>
#include <vector>

namespace {

// South keeps the four lowest of its six cards; the king of spades is cut.
struct PanelCase {
    const char* hand;
    std::vector<std::string> lines;  // below the title
    i32 size;
    std::vector<std::string> pegs;  // after the OK, before North's count
};

std::string Line(i32 text, i32 value) { return FormatTableText(GetText(text), {std::to_string(value)}); }

class CribRoomScore : public CribRoomTable {
protected:

    CribRoomScore()
        : CribRoomTable("SkipMovie=1\nCribbageUpCard=KS\nCribbageDealer=1\nCribbageSouthHand=6S 6C 7D 8H QC KC\n")
    {
    }
};

TEST_F(CribRoomScore, ThePanelShowsTheCountsLinesAndNothingMovesNoPeg)
{
    const PanelCase cases[] = {
        {"6S 6C 7D 8H QC KC", {Line(CRIB_TEXT_FIFTEEN, 2), Line(CRIB_TEXT_DOUBLE_RUN, 10)}, 0, {"S+10"}},
        {"2H 4S 6C 8D QC KC", {GetText(CRIB_TEXT_NO_POINTS)}, 0, {}},
        {"AH 3S 4C 5D QC KC", {Line(CRIB_TEXT_FIFTEEN, 2), Line(CRIB_TEXT_FIFTEEN, 4), Line(CRIB_TEXT_RUN_OF_THREE, 7)},
         0, {"S+7"}},
    };
    Enter(3);
    CribPegLog log;
    cribGame->SetLog(&log);
    for (size_t c = 0; c < std::size(cases); ++c) {
        const PanelCase& panelCase = cases[c];
        SCOPED_TRACE(panelCase.hand);
        ASSERT_TRUE(RunUntil(
            [this]() -> bool {
                if (vekButton* ok = cribDisplay->GetHandScorePanel().ok) {
                    if (cribGame->GetTurnIndex() == 0 && cribGame->GetRunningState() == kCribShowHand)
                        return true;
                    Click(ok);
                }
                if (SouthToMove())
                    PlainSouthMove();
                return false;
            },
            40000));
        const CribPanel& panel = cribDisplay->GetHandScorePanel();
        std::vector<std::string> shown;
        for (size_t i = 1; i < panel.lines.size(); ++i)
            shown.push_back(panel.lines[i]->GetText());
        EXPECT_EQ(shown, panelCase.lines);
        std::vector<std::string> fromLines;
        for (const CribScoreLine& line : CribScoreLines(cribGame->GetShowBreakdown()))
            fromLines.push_back(Line(line.text, line.runningTotal));
        if (!fromLines.empty()) {
            EXPECT_EQ(shown, fromLines);
        }
        EXPECT_EQ(panel.view->GetView(), CRIB_VIEW_HAND_SCORE + panelCase.size);
        if (c == 0) {
            EXPECT_TRUE(WriteFrame("crib-double-run"));
        }
        if (c + 1 < std::size(cases))
            application->GetIniFile()->WriteString("CribbageSouthHand", cases[c + 1].hand);
        std::vector<std::string> pegs;
        log.timeline = &pegs;
        Click(panel.ok);
        ASSERT_TRUE(RunUntil([] { return cribDisplay->GetHandScorePanel().ok != nullptr; }, 3000));
        log.timeline = nullptr;
        EXPECT_EQ(pegs, panelCase.pegs);
    }
}

} // namespace
