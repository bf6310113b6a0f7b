// A poker game saved by an earlier build between hands (tests/data/saves/poker: eight seats, two
// hands played, the ante waiting) comes back through the File menu's Restore with the same
// dealer, stakes, hands played and chips, and plays on from the ante.
#include "PokerRoomTestSupport.h"

#include "base/MessageBox.h"
#include "support/SavedFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace savedfixture;

constexpr const char* kSave = "poker0.sav";

class PokerSavedFixture : public PokerRoomTest {};

// Makes the fixture: run with --gtest_also_run_disabled_tests (see tests/data/saves/README.md).
TEST_F(PokerSavedFixture, DISABLED_MakeFixture)
{
    Enter(8, 0, 1);
    ASSERT_TRUE(RunUntil([] { return AnteWaiting(); }, 100));
    for (int hand = 0; hand < 2; ++hand) {
        pokerRoom->AnswerAnte(true);
        ASSERT_TRUE(PlayToAnte());
    }
    m_shell->SaveLoggedInPlayer();
    SaveAndKeep(m_folder, "poker", kSave, "Poker two hands in");
}

TEST_F(PokerSavedFixture, TheRecordedSaveRestoresAtTheAnteAndPlaysOn)
{
    Install(m_folder, "poker", kSave);
    Enter(8, 0, 1);
    ASSERT_TRUE(RunUntil([] { return AnteWaiting(); }, 100));
    tableBoxAnswers.push_back(IDYES);
    RestoreThroughDialog();
    ExpectRoomHoldsTheFixture("poker", kSave);
    Tick();
    EXPECT_TRUE(AnteWaiting());
    EXPECT_EQ(G().GetHandsPlayed(), 2);
    pokerRoom->AnswerAnte(true);
    EXPECT_TRUE(PlayToAnte());
    EXPECT_EQ(G().GetHandsPlayed(), 3);
    EXPECT_EQ(recordedAsserts, std::vector<std::string>{});
}

}  // namespace
