// The run of a game flow at the headless table, and the random seat's draw.
#include "SimGameLoop.h"
#include "SimRandomSeat.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Host : public HeadlessTableHost {
protected:
    void DealHands() override {}
    void ApplyPlay(int, CardCode) override {}
};

// Hands of two steps, each ending at the standings; every second hand ends a game. After
// stallAfter steps the flow stops asking to be called again.
class Flow : public TableFlow {
public:
    explicit Flow(Host& host, int stallAfter = -1) : m_host(host), m_stallAfter(stallAfter) {}
    void NextAction() override
    {
        if (++steps == m_stallAfter)
            return;
        if (steps % 2 == 0)
            m_host.ShowStandings();
        else
            m_host.Resume(0);
    }
    int steps = 0;

private:
    Host& m_host;
    int m_stallAfter;
};

class Loop : public SimGameLoop {
public:
    explicit Loop(Host& host) : m_host(host) {}
    std::vector<int> started;
    int afterSteps = 0;
    int standings = 0;

protected:
    void StartGame(int number) override
    {
        started.push_back(number);
        if (number == 1)
            m_host.Resume(0);
    }
    void AfterStep() override { ++afterSteps; }
    bool AtStandings() override { return ++standings % 2 == 0; }

private:
    Host& m_host;
};

TEST(SimGameLoop, StepsAndClosesTheStandingsUntilTheGamesAreOver)
{
    Host host;
    Flow flow(host);
    host.SetFlow(&flow);
    Loop loop(host);
    EXPECT_TRUE(loop.Run(host, 2));
    EXPECT_EQ(loop.started, (std::vector<int>{1, 2}));
    EXPECT_EQ(loop.standings, 4);
    EXPECT_EQ(flow.steps, 8);
    EXPECT_TRUE(host.standingsOpen);  // the last game's standings stay open
    EXPECT_EQ(loop.afterSteps, 1 + 8 + 3);  // the start, each step, each close
}

TEST(SimGameLoop, AFlowThatStopsOutsideTheStandingsEndsTheRun)
{
    Host host;
    Flow flow(host, 3);
    host.SetFlow(&flow);
    Loop loop(host);
    EXPECT_FALSE(loop.Run(host, 5));
    EXPECT_EQ(flow.steps, 3);
    EXPECT_EQ(loop.standings, 1);
}

// The draw is made among the legal cards only, and not at all when none is legal: a draw the
// seat did not need would shift every later one.
TEST(SimRandomLegalCard, DrawsAmongTheLegalCardsBeforeTheFirstEmptySlot)
{
    const CardCode hand[5] = {MakeCard(TWO, CLUBS), MakeCard(THREE, DIAMONDS), MakeCard(FOUR, CLUBS), EMPTY_CARD,
                              MakeCard(FIVE, CLUBS)};
    std::vector<int> draws;
    auto last = [&](int n) {
        draws.push_back(n);
        return n - 1;
    };
    auto isClub = [](CardCode c) { return GetSuit(c) == CLUBS; };
    EXPECT_EQ(SimRandomLegalCard(hand, 5, isClub, last), MakeCard(FOUR, CLUBS));
    EXPECT_EQ(draws, std::vector<int>{2});
    EXPECT_EQ(SimRandomLegalCard(hand, 5, [](CardCode) { return false; }, last), EMPTY_CARD);
    EXPECT_EQ(draws.size(), 1u);
}

}  // namespace
