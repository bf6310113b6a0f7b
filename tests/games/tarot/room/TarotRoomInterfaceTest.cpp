// French Tarot as the shell sees it: the interface's seats, settings block, statistics rows and
// menus, and the room's answers about the game in progress (menu items, partners, card backs).
#include "TarotRoomTestSupport.h"

#include "shell/GettingStartedDialog.h"
#include "shell/StatisticsDialog.h"
#include "veklib/vekText.h"

#include <cstring>

namespace {

// Asks the interface for its answers twice over: first with only the shell started, through the
// object registered for the game, then with a room open, through tarotRoom. The first test works
// directly on the logged-in player's block, which TarotSettings reads and writes, so its steps
// build on each other: copy, defaults, counts, display, clear, reset. The other two enter a room,
// one playing on into trick 2 for answers that depend on the game's progress, one filling and
// showing the introduction page.
class TarotRoomInterfaceTest : public TarotRoomTest {};

TEST_F(TarotRoomInterfaceTest, SeatsSettingsStatisticsAndMenusOfTheInterface)
{
    StartShell();
    RoomInterface* tarot = m_shell->GetRoomInterface(TAROT_GAME_ID);
    ASSERT_NE(dynamic_cast<TarotRoomInterface*>(tarot), nullptr);
    EXPECT_STREQ(tarot->GetTitle(), GetText(TAROT_TEXT_BASE));
    EXPECT_STREQ(tarot->GetKeyName(), "tarot");
    i32 limits[7] = {};
    ASSERT_TRUE(tarot->GetPlayerLimits(limits, 0));
    // Slot 0 is left out of the comparison; the six values checked are slots 1 to 6.
    EXPECT_EQ(std::vector<i32>(limits + 1, limits + 7), (std::vector<i32>{4, 4, 1, 1, 3, 3}));
    EXPECT_EQ(tarot->GetSizeOfSettings(), TAROT_SETTINGS_SIZE);

    // A restored save's block brings bytes 0 to 27 only: the statistics stay the player's.
    u8* own = m_shell->GetLoggedInPlayer()->GetGameBlock(TAROT_GAME_ID);
    ASSERT_NE(own, nullptr);
    // Two different fill bytes show where each byte came from: after the copy, 0x22 came from the
    // save and 0x11 was kept.
    std::memset(own, 0x11, TAROT_SETTINGS_SIZE);
    u8 saved[TAROT_SETTINGS_SIZE];
    std::memset(saved, 0x22, sizeof saved);
    ASSERT_TRUE(tarot->CopySettings(saved));
    for (int i = 0; i < TAROT_SETTINGS_SIZE; ++i)
        EXPECT_EQ(own[i], i < TAROT_OPTIONS_SIZE ? 0x22 : 0x11) << i;
    EXPECT_FALSE(tarot->CopySettings(nullptr));

    // Defaults, then the five rows; cleared, they read "0".
    ASSERT_TRUE(tarot->InitSettings(own));
    EXPECT_EQ(TarotSettings::GetNumberOfHands(), 8);
    EXPECT_EQ(TarotSettings::GetSkillLevel(), 2);
    // All five counts differ, so two rows exchanged by mistake would fail the comparison.
    const i32 counts[] = {7, 3, 2, 1, 4};
    TarotSettings::SetGamesPlayed(counts[0]);
    TarotSettings::SetGamesWon(counts[1]);
    TarotSettings::SetChelemsAnnounced(counts[2]);
    TarotSettings::SetChelemsMade(counts[3]);
    TarotSettings::SetPoigneesDeclared(counts[4]);
    const i32 labels[] = {95, 96, 3117099, 3117100, 3117101};
    StatisticsDialog dialog;
    ASSERT_TRUE(tarot->FillStatistics(&dialog, m_shell->GetLoggedInPlayer()));
    // Each row takes two texts, starting from text 1: row 2 has its label in text 5 and its count,
    // "2", in text 6.
    for (int row = 0; row < TAROT_STATISTIC_ROWS; ++row) {
        EXPECT_STREQ(dialog.GetText(2 * row + 1)->GetText(), GetText(labels[row])) << row;
        EXPECT_EQ(std::string(dialog.GetText(2 * row + 2)->GetText()), std::to_string(counts[row])) << row;
    }
    ASSERT_TRUE(tarot->ClearStatistics(&dialog));
    for (int row = 0; row < TAROT_STATISTIC_ROWS; ++row)
        EXPECT_STREQ(dialog.GetText(2 * row + 2)->GetText(), "0") << row;
    // Clearing worked on the dialog; this works on the player's block. The eight hands must
    // survive it, because the options share the block with the statistics.
    ASSERT_TRUE(tarot->ResetStatistics(own));
    EXPECT_EQ(TarotSettings::GetGamesPlayed(), 0);
    EXPECT_EQ(TarotSettings::GetPoigneesDeclared(), 0);
    EXPECT_EQ(TarotSettings::GetNumberOfHands(), 8);

    // The games-menu entry and the Tarot menu.
    const MenuItemRecord* entry = tarot->GetGamesMenuEntry();
    EXPECT_EQ(entry[0].id, TAROT_TEXT_BASE);
    // An id of -1 ends the list, here as in the menu tables below.
    EXPECT_EQ(entry[1].id, -1);
    const MenuRecord* menus = tarot->GetMenuDefs();
    EXPECT_EQ(menus[0].menuId, 3117001);
    EXPECT_EQ(std::vector<i32>(menus[0].items, menus[0].items + 4), (std::vector<i32>{100032, -2, 100034, -1}));
    EXPECT_EQ(menus[1].menuId, -1);
    ASSERT_NE(tarot->GetSubMenu(3117001), nullptr);
    EXPECT_EQ(tarot->GetSubMenu(3117001)->width, 85);
    EXPECT_EQ(tarot->GetMenuItemDefs()[0].id, -1);
    EXPECT_TRUE(tarot->SelectStatistics(TAROT_TEXT_BASE));
    EXPECT_FALSE(tarot->SelectStatistics(3104000));
    EXPECT_FALSE(tarot->DoMenuCommand(TAROT_TEXT_BASE, 100017));
}

TEST_F(TarotRoomInterfaceTest, TheRoomsMenuItemsPartnersAndCardBacksFollowTheGame)
{
    Enter(0);
    EXPECT_NE(tarotRoom->GetMenuButton(3117001), nullptr);
    EXPECT_FALSE(tarotRoom->GetMenuItemEnabled(TAROT_TEXT_BASE));
    EXPECT_TRUE(tarotRoom->HasFixedCardBacks());
    EXPECT_EQ(tarotRoom->GetPlaqueView(false), 2300600);
    EXPECT_EQ(tarotRoom->GetPlaqueView(true), 2300601);
    // Before trick 2 there is no trick to review; outside a replay nothing to stop.
    ASSERT_TRUE(RunUntil([] { return D().GetBidDialog()->IsOpen() && Idle(); }, 5000));
    EXPECT_FALSE(tarotRoom->GetMenuItemEnabled(100032));
    EXPECT_FALSE(tarotRoom->GetMenuItemEnabled(100034));
    EXPECT_EQ(tarotRoom->GetCharacterToMove(), m_shell->GetCharacter(0));
    for (i32 seat = 0; seat < TAROT_NUM_PLAYERS; ++seat)
        EXPECT_EQ(tarotRoom->GetPartner(seat), -1) << "no taker yet";
    // South passes or plays whenever it can act; only otherwise does the clock tick. The bound of
    // 5000 turns keeps a stuck game from hanging the test.
    for (i32 turn = 0; turn < 5000 && R().trickNumber < 2; ++turn)
        if (!SouthActs(TAROT_PASS, false))
            Tick();
    ASSERT_GE(R().trickNumber, 2);
    Tick();
    EXPECT_TRUE(tarotRoom->GetMenuItemEnabled(100032));
    EXPECT_FALSE(tarotRoom->GetMenuItemEnabled(100034));
    // A defender's partner is the other defender of lowest seat; the taker has none.
    const int taker = R().taker;
    ASSERT_GE(taker, 0);
    // With seat 0 as taker the defenders are 1, 2 and 3: seats 2 and 3 get 1, the lowest, while
    // seat 1 cannot be its own partner and gets 2.
    struct Case {
        int taker;
        i32 partners[TAROT_NUM_PLAYERS];
    } cases[] = {{0, {-1, 2, 1, 1}}, {1, {2, -1, 0, 0}}, {3, {1, 0, 0, -1}}};
    for (const Case& c : cases) {
        // The live record is overwritten for each case, so the real taker is put back after the
        // loop.
        R().taker = c.taker;
        for (i32 seat = 0; seat < TAROT_NUM_PLAYERS; ++seat)
            EXPECT_EQ(tarotRoom->GetPartner(seat), c.partners[seat]) << c.taker << " " << seat;
    }
    R().taker = taker;
}

TEST_F(TarotRoomInterfaceTest, TheGettingStartedPageShowsTheThreeTarotBullets)
{
    Enter(0);
    GettingStartedDialog intro(true);
    tarotRoom->FillGettingStarted(&intro);
    for (i32 bullet = 0; bullet < 3; ++bullet) {
        ASSERT_NE(intro.GetText(bullet), nullptr);
        // The three bullets use consecutive text ids, 3117118 to 3117120.
        EXPECT_STREQ(intro.GetText(bullet)->GetText(), GetText(3117118 + bullet));
        // As tall as its sentence: no blank line before the next bullet.
        EXPECT_EQ(intro.GetText(bullet)->GetHeight(), 16 * intro.GetText(bullet)->CountLines()) << bullet;
    }
    ASSERT_TRUE(tarotRoom->ShowGettingStarted(true, true));
    EXPECT_TRUE(Screenshot("tarot-room-getting-started"));
    tarotRoom->CloseGettingStarted();
}

} // namespace
