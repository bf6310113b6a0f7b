// Whole games of Memory Match at the table: one player from the variation dialog and two players
// from the game's submenu, played by clicks to the standings, the statistics in each player's
// block, and the review pictures of a dealt grid, a peek, a blackout, a fading match and both
// standings.
#include "MemoryRoomSupport.h"
#include "support/ExpectTidy.h"

#include <algorithm>

namespace {

TEST_F(MemoryRoomTable, TheVariationDialogStartsAOnePlayerGamePlayedToTheScoreSheet)
{
    StartShell();
    Prepare(m_shell->GetLoggedInPlayer(), 3, {});
    Tick();
    ASSERT_TRUE(shell->GetRoomInterface(MEMORY_GAME_ID)->ShowVariationDialog());
    ASSERT_NE(memoryVariationDialog, nullptr);
    Ticks(2);
    WriteFrame("memory_variation_dialog");
    Click(memoryVariationDialog->GetButton(0));
    ASSERT_TRUE(RunUntil([] { return memoryRoom != nullptr && memoryGame != nullptr; }, 200));
    EXPECT_EQ(m_shell->GetLoggedInPlayer()->GetGameSettings()->playerCount[MEMORY_GAME_ID], 1);
    ASSERT_TRUE(RunUntil(WaitsForCard, 400));
    WriteFrame("memory_dealt_grid");
    EXPECT_EQ(Core().Options().players, 1);
    EXPECT_TRUE(memoryRoom->CanDiscardGame());
    ASSERT_TRUE(PlayUntil([] { return RoomScript()->GetSubScript() && Core().Matches(0) == 1; }, 2000));
    Ticks(70);
    WriteFrame("memory_fading_match");
    ASSERT_TRUE(PlayUntil(StandingsOpen, 20000));
    Ticks(2);
    WriteFrame("memory_standings_one_player");
    // The score sheet in the house's frames, its texts whole, its title without a trailing colon.
    ExpectTidy(memoryGame->GetStandings(), "memory_standings_one_player");
    EXPECT_STREQ(memoryGame->GetStandings()->GetTitleLine()->GetText(), "Game Over");
    const i32 score = Core().OnePlayerScore();
    EXPECT_EQ(GetMemorySetting(Block(), MEMORY_ONE_PLAYED), 1);
    EXPECT_EQ(GetMemorySetting(Block(), MEMORY_ONE_TOTAL), score);
    Player fromFile;
    ASSERT_TRUE(fromFile.Load("user0.log"));
    EXPECT_EQ(GetMemorySetting(fromFile.GetGameBlock(MEMORY_GAME_ID), MEMORY_ONE_PLAYED), 1);
    EXPECT_EQ(GetMemorySetting(fromFile.GetGameBlock(MEMORY_GAME_ID), MEMORY_ONE_BEST), std::max(score, 0));
    Click(memoryGame->GetStandings()->GetOkButton());
    ASSERT_TRUE(RunUntil(WaitsForCard, 400));
    EXPECT_EQ(Core().Matches(0), 0) << "the next game began";
}

TEST_F(MemoryRoomTable, TheSubmenuStartsATwoPlayerGamePlayedToTheTarget)
{
    Enter(2);
    ASSERT_TRUE(RunUntil(
        [] { return RoomScript()->GetSubScript() && dynamic_cast<PeekScreenScript*>(RoomScript()->GetSubScript()); },
        400));
    Ticks(5);
    WriteFrame("memory_peek_banner");
    ASSERT_TRUE(RunUntil([] { return RoomScript()->GetState() == MEMORY_ROOM_PEEK && !RoomScript()->GetSubScript(); },
                         400));
    Ticks(2);
    WriteFrame("memory_peek_faces");
    ASSERT_TRUE(PlayUntil(
        [] { return dynamic_cast<BlackOutScript*>(RoomScript()->GetSubScript()) != nullptr || StandingsOpen(); },
        200000));
    if (!StandingsOpen()) {
        Ticks(40);
        WriteFrame("memory_blackout");
    }
    ASSERT_TRUE(PlayUntil(StandingsOpen, 400000));
    Ticks(2);
    WriteFrame("memory_standings_two_players");
    ExpectTidy(memoryGame->GetStandings(), "memory_standings_two_players");
    // The names (the first cells, one a row before its count) keep clear of the frame's gold rule.
    for (const i32 cell : {10, 12}) {
        ASSERT_NE(memoryGame->GetStandings()->GetText(cell), nullptr) << cell;
        EXPECT_GE(memoryGame->GetStandings()->GetText(cell)->GetLeft(), kDialogInset + 8) << cell;
    }
    const int winner = Core().Winner();
    EXPECT_EQ(Core().Matches(winner), 20);
    EXPECT_EQ(GetMemorySetting(Block(0), MEMORY_TWO_PLAYED), 1);
    EXPECT_EQ(GetMemorySetting(Block(1), MEMORY_TWO_PLAYED), 1);
    EXPECT_EQ(GetMemorySetting(Block(winner), MEMORY_TWO_WON), 1);
    EXPECT_EQ(GetMemorySetting(Block(1 - winner), MEMORY_TWO_WON), 0);
    // Each seat's result is in its own player's file.
    const char* files[2] = {"user0.log", "user1.log"};
    for (int seat = 0; seat < 2; ++seat) {
        Player fromFile;
        ASSERT_TRUE(fromFile.Load(files[seat])) << seat;
        const u8* block = fromFile.GetGameBlock(MEMORY_GAME_ID);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(GetMemorySetting(block, MEMORY_TWO_PLAYED), 1) << seat;
        EXPECT_EQ(GetMemorySetting(block, MEMORY_TWO_WON), seat == winner ? 1 : 0) << seat;
    }
}

}  // namespace

namespace {

// Each picture set's faces on a 6 x 6 grid, for the eye; the first two sets with the wild cards.
TEST_F(MemoryRoomTable, EachPictureSetShowsEveryFaceOnTheLargeGrid)
{
    Enter(1, 3, [](u8* block) { SetMemorySetting(block, MEMORY_GRID, 2); });
    for (int set = 0; set < MEMORY_NUM_PICTURE_SETS; ++set) {
        SCOPED_TRACE(set);
        SetMemorySetting(Block(), MEMORY_PICTURES, set);
        memoryRoom->NewGame(true);
        ASSERT_TRUE(RunUntil(WaitsForCard, 2000));
        memoryGame->ShowAllFaces(true);
        for (int cell = 0; cell < Core().Cards(); ++cell) {
            const MemoryCard* card = memoryGame->GetCard(cell);
            EXPECT_EQ(card->GetView(), MEMORY_VIEW_FACES[set]);
            EXPECT_EQ(card->GetCel(), card->IsWild() ? Core().WildPicture() : card->GetRank() - 2);
        }
        Ticks(2);
        WriteFrame("memory_faces_set_" + std::to_string(set));
    }
}

}  // namespace
