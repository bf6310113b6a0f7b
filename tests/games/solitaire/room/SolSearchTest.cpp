// The winnable-deal search in the room, against a search state that wins on a chosen try: the
// dialog counts the tries, shows the count found and pauses once before the deal is laid; Cancel
// (or Escape) and a closed window end it with the ordinary shuffle; the first set-up and Same
// Deal never search.
#include "SolRoomSupport.h"
#include "support/ExpectTidy.h"
#include "games/solitaire/core/SolEndDisplay.h"
#include "games/solitaire/core/SolSearch.h"
#include "veklib/ShellLink.h"
#include "veklib/vekButton.h"
#include "veklib/vekText.h"

#include <string>
#include <vector>

namespace {

// Runs the winnable-deal search of game 21 with a search state whose win comes on a try the test
// picks. SetUp puts SearchingGame in the rule-set row, swaps RoomSolTable::sleep for a recorder
// and starts the shell; a test then enters the room and reads what happened from the shared
// logged. The onTry hook runs inside a try, so a test can make or queue input while the search is
// under way. What it queues is handled by the search's own message pump between tries.
struct SearchLog {
    i32 winOn = 3;
    i32 tries = 0;
    i32 states = 0;
    i32 applied = 0;
    std::vector<u32> pauses;
    std::vector<std::string> countsSeen;
    std::string finalCount;
    bool cancelEnabledAtPause = true;
    std::vector<i32> orderAtSearch;
    std::function<void(i32 tryNumber)> onTry;
};
SearchLog logged;

// Packs each card into one number, so two orders compare as plain vectors: rank 12 of suit 3 gives
// 123.
std::vector<i32> DeckOrder(Solitaire_Game& g)
{
    std::vector<i32> order;
    for (i32 i = 0; i < g.deck->Size(); ++i)
        order.push_back(g.deck->At(i)->GetRank() * 10 + g.deck->At(i)->GetSuit());
    return order;
}

class FakeSearchState : public SolitaireSearchState {
public:
    // The hook runs after the count goes up and before the result is known, so it sees the number
    // of the try in progress. With winOn 4, tries 1 to 3 fail and the fourth wins.
    bool PlayRandomDeal() override
    {
        ++logged.tries;
        if (logged.onTry)
            logged.onTry(logged.tries);
        return logged.tries >= logged.winOn;
    }
};

class SearchingGame : public TimedSolGame {
public:
    bool IsWinnableDealsOn() override { return true; }
    SolitaireSearchState* CreateSearchState() override
    {
        ++logged.states;
        // Taken before the first try, so a cancelled search can be checked against the shuffle it
        // started from.
        logged.orderAtSearch = DeckOrder(*this);
        return new FakeSearchState;
    }
    void ApplyFoundDeal(SolitaireSearchState*) override { ++logged.applied; }
};

class SolSearchTest : public SolRoomTable {
protected:
    void SetUp() override
    {
        SolRoomTable::SetUp();
        logged = SearchLog{};
        current = this;
        m_sleep = RoomSolTable::sleep;
        // Replaces a plain function pointer, so the lambda can't capture and reaches the fixture
        // through current. It notes the pause and returns at once; the dialog is still open here,
        // which makes this the place to read its final state.
        RoomSolTable::sleep = [](u32 ms) {
            logged.pauses.push_back(ms);
            if (SolSearchDialog* dialog = FindDialog()) {
                logged.finalCount = dialog->counter->GetText();
                logged.cancelEnabledAtPause = dialog->cancel->IsEnabled();
                current->WriteFrame("sol_search_found");
                ExpectTidy(dialog, "sol_search_found");
            }
        };
        // The displaced row goes into m_rows, from which the base TearDown puts it back.
        m_rows.emplace_back(21, SetSolRuleSetRow(21, {[]() -> Solitaire_Game* { return new SearchingGame; },
                                                      &SolTestGame::IsSoundRegion}));
        Start();
    }
    void TearDown() override
    {
        RoomSolTable::sleep = m_sleep;
        current = nullptr;
        SolRoomTable::TearDown();
    }
    static SolSearchDialog* FindDialog() { return dynamic_cast<SolSearchDialog*>(shell ? shell->GetDialog() : nullptr); }

public:
    // Input for the search's own message pump, one item a pump.
    void Later(std::function<void()> input) { Queue(std::move(input)); }
    // One queued item a pump: each notes the counter then.
    void QueueCounterReads(i32 n)
    {
        for (i32 i = 0; i < n; ++i)
            Queue([] {
                if (SolSearchDialog* dialog = FindDialog())
                    logged.countsSeen.push_back(dialog->counter->GetText());
            });
    }

    // Test bodies call Later and QueueCounterReads through this base-class pointer, which is why
    // both have to be public.
    static inline SolSearchTest* current = nullptr;

protected:
    void (*m_sleep)(u32) = nullptr;
};

TEST_F(SolSearchTest, AWinOnTheKthTryIsCountedShownAndLaidAfterOnePause)
{
    logged.winOn = 4;
    logged.onTry = [](i32 tryNumber) {
        // Ten reads are more than the search can use. One is taken after each of the three failed
        // tries; the winning fourth adds none, and reads that find no dialog note nothing.
        if (tryNumber == 1)
            current->QueueCounterReads(10);
    };
    Enter(21);
    ASSERT_TRUE(RunUntil(Resting, 400));
    EXPECT_EQ(logged.states, 1) << "the first set-up does not search";
    EXPECT_EQ(logged.tries, 4);
    EXPECT_EQ(logged.countsSeen, (std::vector<std::string>{"1", "2", "3"})) << "one pump a try";
    EXPECT_EQ(logged.finalCount, "4 - winnable");
    EXPECT_FALSE(logged.cancelEnabledAtPause);
    EXPECT_EQ(logged.pauses, (std::vector<u32>{2000}));
    EXPECT_EQ(logged.applied, 1);
    EXPECT_EQ(shell->GetDialog(), nullptr);
}

TEST_F(SolSearchTest, EscapeOrCancelEndsTheSearchWithTheOrdinaryShuffle)
{
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        logged = SearchLog{};
        logged.winOn = 1000;
        logged.onTry = [escape](i32 tryNumber) {
            // Both ways stop the search at the second try: Escape waits in the queue for the pump
            // that follows the try, while the click on Cancel is made within it.
            if (tryNumber != 2)
                return;
            if (escape)
                current->Later([] { Key(27); });
            else if (SolSearchDialog* dialog = FindDialog())
                Click(dialog->cancel);
        };
        Enter(21);
        ASSERT_TRUE(RunUntil(Resting, 400));
        EXPECT_EQ(logged.tries, 2);
        EXPECT_TRUE(logged.pauses.empty());
        EXPECT_EQ(logged.applied, 0);
        EXPECT_EQ(DeckOrder(Game()), logged.orderAtSearch) << "the shuffle stands";
        EXPECT_EQ(shell->GetDialog(), nullptr);
        // Leaves the room so that the second pass enters afresh and searches again.
        m_shell->NewRoom(1000);
        ASSERT_TRUE(RunUntil([] { return roomSol == nullptr; }, 50));
    }
}

TEST_F(SolSearchTest, ClosingTheWindowEndsTheSearchAndTheProgramQuitsInOrder)
{
    logged.winOn = 1000000;
    logged.onTry = [](i32 tryNumber) {
        if (tryNumber == 2)
            current->Later([] { RequestQuit(); });
    };
    recordedBoxes.clear();
    Enter(21);
    // The close is asked again once the search is over: the quit question, then the exit.
    ASSERT_TRUE(RunUntil([this] { return m_shell->IsLeaving() || m_shell->GetCurrentRoomNum() == 1100; }, 60));
    EXPECT_EQ(logged.tries, 2);
    EXPECT_TRUE(logged.pauses.empty());
    EXPECT_EQ(logged.applied, 0);
    EXPECT_EQ(recordedBoxes.size(), 1u);
}

TEST_F(SolSearchTest, SameDealNeverSearches)
{
    // Winning on the first try keeps each search short; states then counts the searches.
    logged.winOn = 1;
    Enter(21);
    ASSERT_TRUE(RunUntil(Resting, 400));
    ASSERT_EQ(logged.states, 1);
    Click(Game().newGameButton);
    ASSERT_TRUE(RunUntil([] { return Game().newGameDialog != nullptr; }, 20));
    Click(Game().newGameDialog->sameDeal);
    ASSERT_TRUE(RunUntil(Resting, 400));
    EXPECT_EQ(logged.states, 1);
    Click(Game().newGameButton);
    ASSERT_TRUE(RunUntil([] { return Game().newGameDialog != nullptr; }, 20));
    Click(Game().newGameDialog->newDeal);
    ASSERT_TRUE(RunUntil(Resting, 400));
    // Shows that the unchanged count after Same Deal came from the choice made, not from a search
    // that runs just once per room.
    EXPECT_EQ(logged.states, 2) << "a new deal searches again";
}

}  // namespace
