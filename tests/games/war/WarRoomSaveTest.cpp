// War's room and its saved games: a save in the computer's pause pauses again when restored, a
// save while its card flies plays the card at once, a save while the last card of a game moves
// holds the finished game, counted once; damaged blocks are refused and leave the table alone.
// Two humans play with no talk and each one's block counts the game. The settings page asks for
// a new game only for a change of wars to win.
#include "WarRoomSupport.h"

#include "shell/SettingsDialog.h"
#include "shell/SpeechRequest.h"

#include <vector>

namespace {

class WarRoomSave : public WarRoomTable {
public:
    static std::vector<u8> Save()
    {
        std::vector<u8> block(warRoom->GetSaveGameSize());
        warRoom->SaveGame(block.data());
        return block;
    }
    static void Restore(const std::vector<u8>& block)
    {
        ASSERT_FALSE(warRoom->IsBadSavedGame(block.data(), static_cast<u32>(block.size())));
        warRoom->RestoreGame(block.data(), static_cast<u32>(block.size()));
    }
    static bool InComputerPause() { return Record().pauseDone && !ScriptBusy() && warState->GetSeatToPlay() == 1; }
    static bool ComputerCardFlies() { return ScriptBusy() && warState->GetSeatToPlay() == 0 && !warState->IsGameOver(); }
};

TEST_F(WarRoomSave, ARestoreResumesThePauseOrTheCard)
{
    Enter(3, 6);
    ASSERT_EQ(warRoom->GetSaveGameSize(), 680u);
    EXPECT_FALSE(warRoom->SaveOnlyWhenIdle());
    ASSERT_TRUE(PlayUntil([] { return Record().roundNumber >= 3 && InComputerPause(); }, 20000));
    const std::vector<u8> inPause = Save();
    const WarRecord atPause = Record();
    ASSERT_TRUE(PlayUntil([] { return ComputerCardFlies(); }, 2000));
    const std::vector<u8> inFlight = Save();
    ASSERT_TRUE(PlayUntil([] { return HumanToPlay(); }, 2000));

    // Saved in the pause: the computer pauses again, the full pause.
    Restore(inPause);
    Tick();
    EXPECT_EQ(Record().seats[1].piles[WAR_STOCK][0], atPause.seats[1].piles[WAR_STOCK][0]);
    EXPECT_TRUE(InComputerPause());
    EXPECT_EQ(static_cast<u32>(warRoom->GetScript()->GetWakeTick()) - Now(), 15u);

    // Saved while its card flew: the card is back on top of the stock and goes at once.
    Restore(inFlight);
    EXPECT_EQ(Record().pauseDone, 1);
    EXPECT_EQ(Record().seats[1].piles[WAR_STOCK][0], atPause.seats[1].piles[WAR_STOCK][0]);
    Tick();
    EXPECT_TRUE(ScriptBusy()) << "the computer plays without a second pause";
    EXPECT_EQ(Record().pauseDone, 0);
}

TEST_F(WarRoomSave, ASaveDuringTheLastCardHoldsTheCountedGame)
{
    Enter(1, 3);
    ASSERT_TRUE(PlayUntil([] { return warState->IsGameOver(); }, 200000));
    ASSERT_TRUE(ScriptBusy());
    const i32 played = GetWarSetting(Block(), WAR_GAMES_PLAYED);
    ASSERT_EQ(played, 1);
    const std::vector<u8> last = Save();
    Restore(last);
    EXPECT_TRUE(warState->IsGameOver());
    // Through the remark and the celebration to the message: the game is not counted again.
    ASSERT_TRUE(RunUntil([] { return !warState->IsGameOver(); }, 20000));
    EXPECT_EQ(GetWarSetting(Block(), WAR_GAMES_PLAYED), 1);
}

TEST_F(WarRoomSave, DamagedBlocksAreRefusedAndTheTableStays)
{
    Enter(3, 6);
    ASSERT_TRUE(PlayUntil([] { return Record().roundNumber >= 4 && HumanToPlay(); }, 20000));
    const std::vector<u8> good = Save();
    const WarRecord before = Record();
    struct Damage {
        const char* name;
        size_t offset;
        u8 value;
    } kDamage[] = {
        {"a result out of range", 8, 9},
        {"a flag that is not 0 or 1", 14, 2},
        {"no card code", 16, 0xEE},
        {"a card twice", 17, 0},
    };
    for (const Damage& d : kDamage) {
        std::vector<u8> bad = good;
        if (d.offset == 17) {
            bad[16] = bad[18];
            bad[17] = bad[19];
        } else {
            bad[d.offset] = d.value;
        }
        EXPECT_TRUE(warRoom->IsBadSavedGame(bad.data(), static_cast<u32>(bad.size()))) << d.name;
    }
    EXPECT_TRUE(warRoom->IsBadSavedGame(good.data(), 679));
    EXPECT_TRUE(warRoom->IsBadSavedGame(nullptr, 680));
    EXPECT_EQ(std::memcmp(&before, &Record(), sizeof before), 0) << "a refused block changed the table";
    EXPECT_TRUE(HumanToPlay());
}

TEST_F(WarRoomSave, TwoHumansPlayWithoutTalkAndBothBlocksCount)
{
    Enter(1, 3, true);
    ASSERT_TRUE(shell->IsPlayerHuman(1));
    for (int seat = 0; seat < WAR_NUM_SEATS; ++seat)
        SetWarSetting(Block(seat), WAR_WARS_TO_WIN, 3);
    ASSERT_TRUE(PlayUntil([] { return warState->IsGameOver(); }, 200000));
    const i32 result = Record().result;
    for (int seat = 0; seat < WAR_NUM_SEATS; ++seat) {
        EXPECT_EQ(GetWarSetting(Block(seat), WAR_GAMES_PLAYED), 1) << seat;
        EXPECT_EQ(GetWarSetting(Block(seat), WAR_GAMES_WON), result == (seat ? WAR_SEAT1_WON : WAR_SEAT0_WON)) << seat;
        EXPECT_EQ(GetWarSetting(Block(seat), WAR_GAMES_TIED), result == WAR_DRAWN) << seat;
    }
    SpeechRequest request;
    EXPECT_FALSE(warAI->ChooseRemark(WAR_REMARK_WAR_BEGINS, request, false, -1, false, false));
}

TEST_F(WarRoomSave, OnlyAChangeOfWarsToWinAsksForANewGame)
{
    Enter(3, 6);
    SettingsDialog dialog;
    warRoom->BuildSettingsPage(nullptr, nullptr, &dialog, 50);
    EXPECT_EQ(dialog.GetSettingsRadioSelection(WAR_SETTINGS_WARS_TO_WIN), 1);
    EXPECT_TRUE(dialog.IsSettingsCheckBoxChecked(WAR_SETTINGS_CROSSING));
    // Before South's first card the deal may be left: nothing asks.
    dialog.SetSettingsRadioSelection(WAR_SETTINGS_WARS_TO_WIN, 2);
    EXPECT_FALSE(warRoom->SettingsRequireNewGame(&dialog, 50));
    ASSERT_TRUE(PlayUntil([] { return !warRoom->CanDiscardGame(); }, 20000));
    EXPECT_TRUE(warRoom->SettingsRequireNewGame(&dialog, 50)) << "6 to 9 in a game";
    dialog.SetSettingsRadioSelection(WAR_SETTINGS_WARS_TO_WIN, 1);
    EXPECT_FALSE(warRoom->SettingsRequireNewGame(&dialog, 50)) << "only the crossing box";
    const struct {
        i32 button, warsToWin;
    } kButtons[] = {{0, 3}, {1, 6}, {2, 9}, {3, 0}};
    for (const auto& b : kButtons) {
        dialog.SetSettingsRadioSelection(WAR_SETTINGS_WARS_TO_WIN, b.button);
        warRoom->ApplySettingsPage(&dialog, 50);
        EXPECT_EQ(WarState::GetWarsToWin(), b.warsToWin) << b.button;
        SettingsDialog shown;
        warRoom->BuildSettingsPage(nullptr, nullptr, &shown, 50);
        EXPECT_EQ(shown.GetSettingsRadioSelection(WAR_SETTINGS_WARS_TO_WIN), b.button);
    }
}

} // namespace
