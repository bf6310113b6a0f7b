/*
 * Describes Cribbage to the card shell: seat limits, the menus of the players page, the option
 * defaults and the statistics. Options and statistics share one settings block, reached field by
 * field through GetCribSetting and SetCribSetting, so options can be reset or copied without
 * disturbing the counts. GetCribStatisticRows turns the block into text without needing a dialog,
 * and AddStatisticRows passes those rows on to one.
 */
#include "games/cribbage/CribRoomInterface.h"

#include "games/cribbage/CribResources.h"
#include "games/cribbage/CribRoom.h"
#include "games/cribbage/CribSettings.h"
#include "base/MessageTexts.h"
#include "shell/StatisticsDialog.h"

#include <cstdio>

namespace {

// Has to equal the number of rows GetCribStatisticRows builds, since the constructor hands it to
// the base class.
constexpr i32 kRowCount = 9;

// The players page's lists of each seat.
const MenuRecord kMenus[] = {
    {CRIB_MENU_PEG_COLOUR, {CRIB_ITEM_RED_PEGS, CRIB_ITEM_RED_PEGS + 1, MENU_END}},
    {CRIB_MENU_PEG_COLOUR + 1, {CRIB_ITEM_RED_PEGS, CRIB_ITEM_RED_PEGS + 1, MENU_END}},
    {CRIB_MENU_TRACK, {CRIB_ITEM_INNER_TRACK, CRIB_ITEM_INNER_TRACK + 1, MENU_END}},
    {CRIB_MENU_TRACK + 1, {CRIB_ITEM_INNER_TRACK, CRIB_ITEM_INNER_TRACK + 1, MENU_END}},
    {MENU_END, {MENU_END}}};
// The menus of both seats refer to these same items, so a change of text here shows in both lists.
const MenuItemRecord kItems[] = {{CRIB_ITEM_RED_PEGS, CRIB_TEXT_RED_PEGS, -1, 0},
                                 {CRIB_ITEM_RED_PEGS + 1, CRIB_TEXT_BLUE_PEGS, -1, 0},
                                 {CRIB_ITEM_INNER_TRACK, CRIB_TEXT_INNER_TRACK, -1, 0},
                                 {CRIB_ITEM_INNER_TRACK + 1, CRIB_TEXT_INNER_TRACK + 1, -1, 0},
                                 {MENU_END, 0, -1, 0}};
constexpr i32 kTextGamesPlayed = 95;
constexpr i32 kTextGamesWon = 96;

// The whole must not be zero; callers test that first. The cast comes before the division, as
// integers would drop the fraction: 1 of 3 gives "33.33%".
std::string Share(i32 part, i32 whole)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(part) / whole * 100.0);
    return text;
}

} // namespace

std::vector<CribStatisticRow> GetCribStatisticRows(const u8* block)
{
    // A null block reads as zero in each field, which gives a table of zeros with an empty share.
    const auto value = [block](CribSettingsField field) { return block ? GetCribSetting(block, field) : 0; };
    const i32 played = value(CRIB_GAMES_PLAYED), won = value(CRIB_GAMES_WON);
    const i32 matches = value(CRIB_MATCHES_PLAYED), matchesWon = value(CRIB_MATCHES_WON);
    // With 3 wins in 4 games the second row reads "3 (75.00%)"; with no games it is a plain
    // number. The matches-won share stays in the list as an empty string when no match was played,
    // so the vector keeps its nine entries and the dialog code decides what to skip.
    std::vector<CribStatisticRow> rows = {
        {kTextGamesPlayed, std::to_string(played)},
        {kTextGamesWon, played > 0 ? std::to_string(won) + " (" + Share(won, played) + ")" : std::to_string(won)},
        {CRIB_TEXT_BEST_HAND, std::to_string(value(CRIB_BEST_HAND))},
        {CRIB_TEXT_BEST_CRIB, std::to_string(value(CRIB_BEST_CRIB))},
        {CRIB_TEXT_MATCHES_PLAYED, std::to_string(matches)},
        {CRIB_TEXT_MATCHES_WON, std::to_string(matchesWon)},
        {CRIB_TEXT_MATCHES_WON_SHARE, matches > 0 ? Share(matchesWon, matches) : std::string()},
        {CRIB_TEXT_SKUNKS, std::to_string(value(CRIB_SKUNKS))},
        {CRIB_TEXT_DOUBLE_SKUNKS, std::to_string(value(CRIB_DOUBLE_SKUNKS))},
    };
    return rows;
}

CribRoomInterface::CribRoomInterface() : TrickRoomInterface(CRIB_TEXT_BASE, CRIB_GAME_ID, kRowCount) {}

CardRoom* CribRoomInterface::CreateRoom() { return new CribRoom; }

bool CribRoomInterface::GetPlayerLimits(i32* limits, i32 variant)
{
    (void)variant;
    if (!limits)
        return false;
    // Players 2..2, humans 1..2, computer players 0..1.
    const i32 values[6] = {2, 2, 1, 2, 0, 1};
    // Slots 1 to 6 are filled and slot 0 is left as it was, so the caller's array needs at least
    // seven entries.
    for (i32 i = 0; i < 6; ++i)
        limits[i + 1] = values[i];
    return true;
}

i32 CribRoomInterface::GetSizeOfSettings() { return CRIB_SETTINGS_SIZE; }

const MenuRecord* CribRoomInterface::GetMenuDefs() { return kMenus; }

const MenuItemRecord* CribRoomInterface::GetMenuItemDefs() { return kItems; }

void CribRoomInterface::InitOptions(u8* block)
{
    // The defaults are built in a scratch block and copied over by option, because initialising
    // the caller's block directly would also touch its statistics.
    u8 defaults[CRIB_SETTINGS_SIZE];
    InitCribSettings(defaults);
    CopyOptions(defaults, block);
}

void CribRoomInterface::CopyOptions(const u8* from, u8* to)
{
    // The list decides what counts as an option: a field missing here is neither copied nor reset
    // by InitOptions.
    for (CribSettingsField field : {CRIB_SKILL, CRIB_MUGGINS, CRIB_FIRST_DEALER, CRIB_HAND_ORDER, CRIB_PEG_COLOUR,
                                    CRIB_TRACK_SIDE, CRIB_MATCH, CRIB_QUICK_COUNT})
        SetCribSetting(to, field, GetCribSetting(from, field));
}

void CribRoomInterface::ResetStatisticsIn(u8* block) { ResetCribStatistics(block); }

bool CribRoomInterface::AddStatisticRows(StatisticsDialog* dialog, const u8* block)
{
    // With no match played the share row is left out and the rows below close up.
    i32 shown = 0;
    // The position advances only for a row that is added. Without matches, the share at position 6
    // is skipped and the skunks take 6 instead of 7.
    for (const CribStatisticRow& row : GetCribStatisticRows(block))
        if (!row.value.empty())
            dialog->AddStatistic(shown++, GetText(row.label), row.value.c_str());
    return true;
}
