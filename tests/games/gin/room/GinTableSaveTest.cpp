// Saving at each of the human's decisions and restoring: the same next state and buttons, a
// second save byte for byte the first; damaged blocks refused with the table unchanged.
#include "GinRoomTestSupport.h"

#include "games/gin/GinRoomInterface.h"

#include <map>
#include <vector>

namespace {

// Plays a game as South and, the first time each of four phases comes round, saves, restores onto
// the same table and saves again. Save starts from a zeroed block, so a byte SaveGame leaves alone
// is zero in both copies and whole blocks can be compared. The damaged copies go only to
// IsBadSavedGame, never to RestoreGame.
std::vector<u8> Save()
{
    std::vector<u8> block(GIN_SAVE_SIZE);
    ginRoom->SaveGame(block.data());
    return block;
}

}  // namespace

TEST_F(GinRoomTest, ASaveAtEachHumanDecisionRestoresToTheSameStateAndButtons)
{
    MakeShell();
    EnterGin();
    const std::map<i32, i32> nextState = {{GIN_PHASE_FIRST_MOVE, GIN_STATE_AFTER_FIRST_TAKE},
                                          {GIN_PHASE_FIRST_DISCARD, GIN_STATE_AFTER_FIRST_DISCARD},
                                          {GIN_PHASE_DRAW, GIN_STATE_DISCARD_TURN},
                                          {GIN_PHASE_DISCARD, GIN_STATE_AFTER_DISCARD}};
    // A phase enters the map when first met, so the size counts the phases tested; the step cap
    // ends the loop should one of them never turn up.
    std::map<i32, bool> saved;
    Moves moves;
    for (int step = 0; step < 100000 && saved.size() < 4; ++step) {
        if (SheetOpen()) {
            Click(ginDisplay->ScoreSheet()->GetOkButton());
        } else if (SouthToMove()) {
            const i32 phase = T().Phase();
            if (!saved[phase]) {
                saved[phase] = true;
                const std::vector<u8> first = Save();
                ASSERT_FALSE(ginRoom->IsBadSavedGame(first.data(), GIN_SAVE_SIZE));
                ginRoom->RestoreGame(first.data(), GIN_SAVE_SIZE);
                EXPECT_EQ(Save(), first) << "phase " << phase;
                EXPECT_EQ(ginGame->NextState(), nextState.at(phase));
                EXPECT_EQ(ginDisplay->PassButton()->IsEnabled(), phase == GIN_PHASE_FIRST_MOVE);
                EXPECT_EQ(ginDisplay->KnockButton()->IsEnabled(),
                          phase == GIN_PHASE_FIRST_DISCARD || phase == GIN_PHASE_DISCARD);
                // A card named twice, a phase out of range: refused, the table as it was.
                std::vector<u8> doubled = first;
                doubled[75] = doubled[76];
                std::vector<u8> badPhase = first;
                badPhase[70] = 9;
                for (const std::vector<u8>& bad : {doubled, badPhase}) {
                    EXPECT_TRUE(ginRoom->IsBadSavedGame(bad.data(), GIN_SAVE_SIZE));
                    EXPECT_EQ(Save(), first);
                }
                Tick();
                // No move is made in this step: South's next one is played from the restored
                // table, which must therefore be playable.
                continue;
            }
            SouthMoves(moves);
        }
        Tick();
    }
    EXPECT_EQ(saved.size(), 4u);
}

TEST(GinStatistics, MatchesWonShowTheirShareWithTwoDecimalsOnceAMatchIsPlayed)
{
    // With nothing played there is no share to work out, so the bare count stands; 1 of 3 is
    // 33.333, shown as 33.33.
    EXPECT_EQ(GinRoomInterface::MatchesWonText(0, 0), "0");
    EXPECT_EQ(GinRoomInterface::MatchesWonText(1, 3), "1 (33.33%)");
    EXPECT_EQ(GinRoomInterface::MatchesWonText(2, 2), "2 (100.00%)");
}
