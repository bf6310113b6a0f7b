// The score sheet on the real room: after a hand it shows the state's report of that hand under
// the title, tidy inside its frame, and OK goes on to the next deal.
#include "SkatRoomSupport.h"

#include "games/skat/SkatDialogResources.h"
#include "support/ExpectTidy.h"
#include "veklib/vekText.h"

#include <string>
#include <vector>

TEST_F(SkatRoomTable, ScoreSheetShowsTheHandsReportAndOkDealsTheNextHand)
{
    Enter();
    pictures = true;
    ASSERT_TRUE(PlayUntil([] { return ScoreSheetOpen(); }, 200000, 3)) << "a hand reaches its score sheet";
    ASSERT_EQ(skatState->GetGameStage(), SKAT_GS_SCORING);
    SkatScoreDialog& sheet = *skatDialogs->score;
    EXPECT_EQ(shell->GetDialog(), &sheet) << "the sheet is modal";
    EXPECT_STREQ(sheet.GetTitleLine()->GetText(), GetText(SKAT_TEXT_SCORE_TITLE));

    // The report as the state writes it, line for line, each below the one before.
    const char* human = GetTableContext().GetPlayerName(SkatState::PlayerToSeat(0));
    std::vector<std::string> report;
    i32 changes[SKAT_NUM_PLAYERS] = {};
    skatState->ScoreHand(false, &report, changes, human);
    ASSERT_FALSE(report.empty());
    i32 shown = 0, lastY = -1;
    for (size_t i = 0; i < sheet.reportLines.size(); ++i) {
        vekText* line = sheet.reportLines[i];
        const bool expected = i < report.size() && !report[i].empty();
        EXPECT_EQ(line->IsVisible(), expected) << "line " << i;
        if (!expected)
            continue;
        EXPECT_EQ(std::string(line->GetText()), report[i]) << "line " << i;
        EXPECT_GT(line->GetTop(), lastY) << "line " << i;
        lastY = line->GetTop();
        ++shown;
    }
    EXPECT_GT(shown, 1);
    ExpectTidy(&sheet, "skat-score-sheet");
    Picture("skat-score-sheet", true);

    // OK: the sheet closes and the next hand is dealt.
    const int dealt = handsDealt;
    Click(sheet.GetOkButton());
    EXPECT_FALSE(sheet.IsOpen());
    EXPECT_NE(shell->GetDialog(), &sheet);
    ASSERT_TRUE(PlayUntil([&] { return handsDealt > dealt; }, 1000));
    EXPECT_FALSE(sheet.IsOpen());
}
