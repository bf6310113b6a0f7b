// The quick count: the hands and the crib counted together into one summary, a human counting
// his own hand with muggins on in one short dialog, then the pegs moving one count after the
// other; a non-dealer who wins with his hand ends the summary at one row.
#include "CribFlowSupport.h"

#include <vector>

namespace {

// Notes where the peg moves stood when each summary opened.
class SummaryHost : public CribHeadlessHost {
public:
    void ShowQuickCounts() override
    {
        moversAtSummary.push_back(pegMovers.size());
        CribHeadlessHost::ShowQuickCounts();
    }
    std::vector<size_t> moversAtSummary;
};

// Puts the non-dealer one point from home as its hand is counted.
class NearlyHome : public CribGameLog {
public:
    explicit NearlyHome(CribGame& game) : m_game(game) {}
    void OnShow(i32 player, bool isCrib, const CribHand&, i32 points, const CribShowBreakdown&) override
    {
        if (!isCrib && points > 0 && !m_game.Player(player).isDealer && m_game.IsQuickCount() && !m_game.HasWonGame())
            m_game.Player(player).SetScore(120);
    }

private:
    CribGame& m_game;
};

class CribQuickCount : public ::testing::Test {
protected:
    CribQuickCount() : context(CRIB_GAME_ID, CRIB_SETTINGS_SIZE, 5)
    {
        InitCribSettings(context.Settings());
        SetCribSetting(context.Settings(), CRIB_QUICK_COUNT, 1);
        SetCribSetting(context.Settings(), CRIB_FIRST_DEALER, 1);  // the computer deals first
        context.seats[0] = HeadlessSeat::Human;
        context.seats[2] = context.seats[3] = HeadlessSeat::Empty;
        host.SetGame(&game);
    }
    // The human's plain moves until the first summary has closed and the next deal begun.
    void PlayFirstDeal()
    {
        host.Resume(0);
        host.Run(kMaxSteps);
        for (int moves = 0; moves < 200 && game.GetDealNumber() == 1 && !host.standingsOpen; ++moves)
            if (!MakePlainHumanMove(game) || host.Run(kMaxSteps) == 0)
                break;
    }

    static constexpr int kMaxSteps = 1000000;
    HeadlessTableContext context;
    SummaryHost host;
    CribGame game{host};
};

TEST_F(CribQuickCount, WithMugginsOneDialogThenASummaryOfThreeThenThePegsInOrder)
{
    SetCribSetting(context.Settings(), CRIB_MUGGINS, 1);
    PlayFirstDeal();
    ASSERT_EQ(host.quickSummaries.size(), 1u);
    EXPECT_EQ(host.quickDialogs, 1);
    EXPECT_EQ(host.quickSummaries[0], 3u);
    const std::vector<CribGame::QuickRow>& rows = game.GetQuickRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].player, 0);
    EXPECT_EQ(rows[1].player, 1);
    EXPECT_EQ(rows[2].player, 1);
    EXPECT_TRUE(rows[2].isCrib);
    // After the summary the counts peg one after the other, the human's own first.
    std::vector<int> expected;
    for (const CribGame::QuickRow& row : rows)
        if (row.points > 0)
            expected.push_back(row.player);
    const size_t from = host.moversAtSummary[0];
    ASSERT_GE(host.pegMovers.size(), from + expected.size());
    EXPECT_EQ(std::vector<int>(host.pegMovers.begin() + static_cast<long>(from),
                               host.pegMovers.begin() + static_cast<long>(from + expected.size())),
              expected);
}

TEST_F(CribQuickCount, ANonDealerWhoWinsWithHisHandEndsTheSummaryAtOneRow)
{
    NearlyHome log(game);
    game.SetLog(&log);
    for (int deal = 0; deal < 10 && host.quickSummaries.empty(); ++deal)
        PlayFirstDeal();
    ASSERT_FALSE(host.quickSummaries.empty());
    EXPECT_EQ(host.quickSummaries[0], 1u);
    EXPECT_EQ(host.quickDialogs, 0);
    EXPECT_TRUE(host.standingsOpen);
    EXPECT_EQ(game.Player(game.GetTurnIndex()).GetScore(), 121);
}

} // namespace
