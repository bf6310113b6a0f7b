// The plates and bonus marks at the table, and what a click on a card does: the one-player count
// empty until a pair was judged, six marks at the most, a right click turning a card as a left
// one does, and no click taken while the game is busy or on a card already up.
#include "MemoryRoomSupport.h"

#include "base/MessageTexts.h"
#include "card/TableText.h"
#include "veklib/vekText.h"
#include "veklib/vekTextReport.h"
#include "veklib/vekView.h"

#include <string>
#include <vector>

namespace {

TEST_F(MemoryRoomTable, TheCountWaitsForAPairAndTheMarksStopAtSix)
{
    Enter(1);
    ASSERT_TRUE(RunUntil(WaitsForCard, 2000));
    MemoryPlayer* plate = memoryGame->GetPlayer(0);
    ASSERT_NE(plate, nullptr);
    EXPECT_STREQ(plate->GetCountText()->GetText(), "");
    const int a = FirstOnTable();
    TurnCell(a);
    TurnCell(PartnerOf(a));
    Tick();
    EXPECT_EQ(std::string(plate->GetCountText()->GetText()),
              FormatTableText(GetText(MEMORY_TEXT_ONE_COUNT), {"1", "1"}));

    MemoryIndicator* marks = memoryGame->GetIndicator();
    ASSERT_NE(marks, nullptr);
    EXPECT_EQ(marks->GetMarksShown(), 0);
    for (int i = 0; i < 7; ++i)
        marks->AddMark(false);
    EXPECT_EQ(marks->GetMarksShown(), MemoryIndicator::kMarks) << "no seventh mark";
    for (int i = 0; i < MemoryIndicator::kMarks; ++i)
        EXPECT_TRUE(marks->GetMark(i)->IsVisible()) << i;
}

TEST_F(MemoryRoomTable, ARightClickTurnsACardAndBusyOrFaceUpCardsTakeNoClick)
{
    Enter(1);
    ASSERT_TRUE(RunUntil(WaitsForCard, 2000));
    const int a = FirstOnTable();
    MemoryCard* card = memoryGame->GetCard(a);
    i32 x, y;
    WindowPoint(card, -1, -1, &x, &y);
    const size_t sounds = tableSounds.size();
    Click(x, y, true);
    EXPECT_TRUE(card->IsFaceUp());
    EXPECT_EQ(Core().First(), a);
    EXPECT_EQ(tableSounds.size(), sounds + 1);
    EXPECT_EQ(tableSounds.back(), MEMORY_SOUND_TURN);
    // The same card again: nothing.
    Click(card);
    EXPECT_EQ(Core().Second(), -1);
    // While the game is busy no card turns.
    memoryGame->SetBusy(true);
    const int b = PartnerOf(a);
    Click(memoryGame->GetCard(b));
    EXPECT_FALSE(memoryGame->GetCard(b)->IsFaceUp());
    EXPECT_EQ(Core().Second(), -1);
    memoryGame->SetBusy(false);
    Click(memoryGame->GetCard(b));
    EXPECT_EQ(Core().Second(), b);
    EXPECT_TRUE(memoryGame->IsBusy()) << "from the second card";
    EXPECT_FALSE(memoryRoom->CanDiscardGame());
}

}  // namespace

namespace {

// Every text the engine reports as not seen whole.
struct ReportedTexts : vekTextObserver {
    void TextFound(const vekTextFinding& finding) override { found.push_back(DescribeTextFinding(finding)); }
    std::vector<std::string> found;
};

// Two players under the widest names a player can give: the turn banner and the sheet's rows
// hold them whole, on a second line or in a smaller font, never broken inside.
TEST_F(MemoryRoomTable, TheTurnBannerAndTheSheetHoldTheWidestNamesWhole)
{
    ReportedTexts report;
    SetTextObserver(&report);
    m_humanName = "MWMWMWMWMWMWMW";
    m_secondName = "WMWMWMWMWMWMWM";
    m_missingSeat = 1;
    Enter(2, 0, [](u8* block) { SetMemorySetting(block, MEMORY_TARGET, 0); });
    const bool ended = PlayUntil(StandingsOpen, 40000);
    Ticks(10);
    SetTextObserver(nullptr);
    ASSERT_TRUE(ended);
    EXPECT_EQ(report.found, std::vector<std::string>{});
}

}  // namespace
