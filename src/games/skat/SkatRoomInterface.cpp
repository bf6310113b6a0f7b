/*
 * Answers the card shell's questions about Skat from constant tables and a few small overrides.
 * The menu tables list entries and drop-list choices by id, and the item table ties those choices
 * to text numbers. Settings blocks pass through as raw bytes: setting up, copying and clearing
 * them goes to the Skat settings functions, while the statistics page reads its counters back with
 * GetSkatSetting. The class adds no fields of its own, so the logged-in player is looked up and
 * the settings block handed in on each call.
 */
#include "games/skat/SkatRoomInterface.h"

#include "games/skat/SkatResources.h"
#include "games/skat/SkatRoom.h"
#include "games/skat/SkatSettings.h"
#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "veklib/vekText.h"

#include <string>

namespace {

// These two ids stand in the Skat menu but have no record in kItems, which covers only the
// settings page's choices.
constexpr i32 kShellStatisticsItem = 100032;
constexpr i32 kShellSettingsItem = 100034;
// The left column of the statistics page: labels at x 50, values at x 195. Both columns start
// below the players list at y 160, and the right one's labels are wide enough for the longest.
constexpr i32 kLabelX = 50;
constexpr i32 kLabelWidth = 145;
constexpr i32 kValueX = 195;
constexpr i32 kValueWidth = 60;
constexpr i32 kRightLabelX = 262;
constexpr i32 kRightLabelWidth = 190;
constexpr i32 kRightValueX = 455;
constexpr i32 kRightValueWidth = 45;
constexpr i32 kColumnsTop = 160;
constexpr i32 kFirstRightRow = 2;
constexpr i32 kRowStep = 20;
constexpr i32 kFont = 31;
constexpr i32 kTextHeight = 15;

// The nullptr ends the list, since GetResourceFolders hands over the bare array without a count.
const char* const kFolders[] = {".\\skat", ".\\skat\\optional", nullptr};

// The Skat menu, then the settings page's three drop lists.
const MenuRecord kMenus[] = {
    {SKAT_MENU, {kShellStatisticsItem, MENU_SEPARATOR, kShellSettingsItem, MENU_END}},
    {SKAT_MENU_GAME_LENGTH,
     {SKAT_ITEM_6_HANDS, SKAT_ITEM_12_HANDS, SKAT_ITEM_24_HANDS, SKAT_ITEM_36_HANDS, SKAT_ITEM_500_POINTS,
      SKAT_ITEM_1000_POINTS, MENU_END}},
    {SKAT_MENU_SKILL, {SKAT_ITEM_SKILL_POOR, SKAT_ITEM_SKILL_AVERAGE, SKAT_ITEM_SKILL_EXPERT, MENU_END}},
    {SKAT_MENU_CARD_ORDER, {SKAT_ITEM_ORDER_ON, SKAT_ITEM_ORDER_OFF, MENU_END}},
    {MENU_END, {MENU_END}},
};

// The length items lean on consecutive text numbers: 12, 24 and 36 hands and 500 points are
// SKAT_TEXT_6_HANDS plus 1 to 4, so a text slipped in between would shift their names.
const MenuItemRecord kItems[] = {
    {SKAT_ITEM_ORDER_ON, SKAT_TEXT_ORDER_ON, -1, 0},
    {SKAT_ITEM_ORDER_OFF, SKAT_TEXT_ORDER_OFF, -1, 0},
    {SKAT_ITEM_SKILL_POOR, SKAT_TEXT_SKILL_POOR, -1, 0},
    {SKAT_ITEM_SKILL_AVERAGE, SKAT_TEXT_SKILL_AVERAGE, -1, 0},
    {SKAT_ITEM_SKILL_EXPERT, SKAT_TEXT_SKILL_EXPERT, -1, 0},
    {SKAT_ITEM_6_HANDS, SKAT_TEXT_6_HANDS, -1, 0},
    {SKAT_ITEM_12_HANDS, SKAT_TEXT_6_HANDS + 1, -1, 0},
    {SKAT_ITEM_24_HANDS, SKAT_TEXT_6_HANDS + 2, -1, 0},
    {SKAT_ITEM_36_HANDS, SKAT_TEXT_6_HANDS + 3, -1, 0},
    {SKAT_ITEM_500_POINTS, SKAT_TEXT_6_HANDS + 4, -1, 0},
    {SKAT_ITEM_1000_POINTS, SKAT_TEXT_1000_POINTS, -1, 0},
    {MENU_END, 0, -1, 0},
};

}  // namespace

// Eight counters carry row -1 and their own y for the left column; the other eleven carry rows 2
// to 12, and AddStatisticRows ignores their y of 0. The text ids run from 1 to 38 without repeats,
// an odd one for the label and the next even one for its value, so a new counter needs a fresh
// pair.
const SkatStatisticPlace kSkatStatisticPlaces[19] = {
    {SKAT_STAT_GAMES_PLAYED, SKAT_TEXT_GAMES_PLAYED, -1, 1, 2, 160},
    {SKAT_STAT_GAMES_WON, SKAT_TEXT_GAMES_WON, -1, 3, 4, 180},
    {SKAT_STAT_NULL_PLAYED, SKAT_TEXT_STAT_NULL_PLAYED, -1, 27, 28, 200},
    {SKAT_STAT_NULL_WON, SKAT_TEXT_STAT_NULL_PLAYED + 1, -1, 29, 30, 220},
    {SKAT_STAT_SUIT_PLAYED, SKAT_TEXT_STAT_NULL_PLAYED + 2, -1, 31, 32, 240},
    {SKAT_STAT_SUIT_WON, SKAT_TEXT_STAT_NULL_PLAYED + 3, -1, 33, 34, 260},
    {SKAT_STAT_GRAND_PLAYED, SKAT_TEXT_STAT_NULL_PLAYED + 4, -1, 35, 36, 280},
    {SKAT_STAT_GRAND_WON, SKAT_TEXT_STAT_NULL_PLAYED + 5, -1, 37, 38, 300},
    {SKAT_STAT_HAND_PLAYED, SKAT_TEXT_STAT_HAND_PLAYED, 2, 5, 6, 0},
    {SKAT_STAT_HAND_WON, SKAT_TEXT_STAT_HAND_PLAYED + 1, 3, 7, 8, 0},
    {SKAT_STAT_SCHNEIDER_ANNOUNCED, SKAT_TEXT_STAT_HAND_PLAYED + 2, 4, 9, 10, 0},
    {SKAT_STAT_SCHNEIDER_ANNOUNCED_WON, SKAT_TEXT_STAT_HAND_PLAYED + 3, 5, 11, 12, 0},
    {SKAT_STAT_SCHNEIDER_MADE, SKAT_TEXT_STAT_HAND_PLAYED + 4, 6, 13, 14, 0},
    {SKAT_STAT_SCHWARZ_ANNOUNCED, SKAT_TEXT_STAT_HAND_PLAYED + 5, 7, 15, 16, 0},
    {SKAT_STAT_SCHWARZ_ANNOUNCED_WON, SKAT_TEXT_STAT_HAND_PLAYED + 6, 8, 17, 18, 0},
    {SKAT_STAT_SCHWARZ_MADE, SKAT_TEXT_STAT_HAND_PLAYED + 7, 9, 19, 20, 0},
    {SKAT_STAT_OPEN_PLAYED, SKAT_TEXT_STAT_HAND_PLAYED + 8, 10, 21, 22, 0},
    {SKAT_STAT_OPEN_WON, SKAT_TEXT_STAT_HAND_PLAYED + 9, 11, 23, 24, 0},
    {SKAT_STAT_DURCHMARSCH, SKAT_TEXT_STAT_DURCHMARSCH, 12, 25, 26, 0},
};

SkatRoomInterface::SkatRoomInterface() : TrickRoomInterface(SKAT_TEXT_BASE, SKAT_GAME_ID, SKAT_NUM_STATISTICS) {}

CardRoom* SkatRoomInterface::CreateRoom() { return new SkatRoom; }

RoomNameList SkatRoomInterface::GetResourceFolders() { return kFolders; }

bool SkatRoomInterface::GetPlayerLimits(i32* limits, i32 variant)
{
    (void)variant;
    if (!limits)
        return false;
    // Players 3..3, humans 1..1, computer players 2..2.
    const i32 values[6] = {3, 3, 1, 1, 2, 2};
    // The values go to limits[1] through limits[6]; limits[0] is left as it was, so the caller's
    // array needs at least seven entries.
    for (i32 i = 0; i < 6; ++i)
        limits[i + 1] = values[i];
    return true;
}

i32 SkatRoomInterface::GetSizeOfSettings() { return static_cast<i32>(SKAT_SETTINGS_SIZE); }

const MenuRecord* SkatRoomInterface::GetMenuDefs() { return kMenus; }

const MenuBarRecord* SkatRoomInterface::GetSubMenu(i32 menuId)
{
    return menuId == SKAT_MENU ? TrickRoomInterface::GetSubMenu(menuId) : nullptr;
}

const MenuItemRecord* SkatRoomInterface::GetMenuItemDefs() { return kItems; }

i32 SkatRoomInterface::GetCardFaceStyle()
{
    // With no shell or nobody logged in the style falls back to 0, so a caller may ask before a
    // login.
    Player* player = shell ? shell->GetLoggedInPlayer() : nullptr;
    if (!player)
        return 0;
    VEK_ASSERT(!player->IsEmpty(), "card\\skatroominterface");
    return player->GetGameSettings()->cardFace;
}

void SkatRoomInterface::InitOptions(u8* block) { InitSkatSettings(block); }

void SkatRoomInterface::CopyOptions(const u8* from, u8* to) { CopySkatOptions(from, to); }

void SkatRoomInterface::ResetStatisticsIn(u8* block) { ResetSkatStatistics(block); }

bool SkatRoomInterface::AddStatisticRows(StatisticsDialog* dialog, const u8* block)
{
    for (const SkatStatisticPlace& place : kSkatStatisticPlaces) {
        const i32 value = block ? GetSkatSetting(block, static_cast<SkatSettingsField>(place.counter)) : 0;
        const bool right = place.row >= 0;
        // Right-hand rows are counted from 2: row 2 lands on 160, level with the first left-hand
        // pair, and row 12 on 160 + 20 * 10 = 360.
        const i32 y = right ? kColumnsTop + kRowStep * (place.row - kFirstRightRow) : place.y;
        dialog->AddText(nullptr, place.labelId, GetText(place.label), kFont, right ? kRightLabelWidth : kLabelWidth,
                        kTextHeight, right ? kRightLabelX : kLabelX, y, 1, kAlignLeft | kAlignTop, -1);
        // The value's string is a temporary that dies at the end of this statement, so AddText
        // must be done with the pointer when it returns.
        dialog->AddText(nullptr, place.valueId, std::to_string(value).c_str(), kFont,
                        right ? kRightValueWidth : kValueWidth, kTextHeight, right ? kRightValueX : kValueX, y, 1,
                        kAlignLeft | kAlignTop, -1);
    }
    return true;
}
