/*
 * Gives the card shell its Spades entry: a new room, the menu, and the handling of a player's
 * settings block. Options and statistics share that block but are set, copied and reset
 * separately, each through the field descriptors of the record code. Counts go from the block into
 * labelled rows, and from there into the statistics dialog.
 */
#include "games/spades/SpadesRoomInterface.h"
#include "games/spades/SpadesResources.h"

#include "games/spades/SpadesRecord.h"
#include "games/spades/SpadesRoom.h"
#include "base/MessageTexts.h"
#include "shell/StatisticsDialog.h"

#include <cstdio>

namespace {


// There are two levels of end marks: MENU_END closes the command list and, standing as a menu id,
// the table itself.
const MenuRecord kMenus[] = {
    {SPADES_MENU, {SPADES_COMMAND_LAST_TRICK, MENU_SEPARATOR, SPADES_COMMAND_STOP_REPLAY, MENU_END}},
    {MENU_END, {MENU_END}},
};

} // namespace

// Takes each count and its label from the same index of two parallel arrays, so a new row needs an
// entry in both. Games played must stay row 0 and games won row 1, as the percentage here and
// AddStatisticRows rely on those places.
void GetSpadesStatisticRows(const u8* block, SpadesStatisticRow rows[SPADES_STATISTIC_ROWS])
{
    const SpadesSettingsField fields[SPADES_STATISTIC_ROWS] = {SPADES_GAMES_PLAYED, SPADES_GAMES_WON,
                                                               SPADES_NIL_BIDS,     SPADES_NILS_MADE,
                                                               SPADES_BLIND_NIL_BIDS, SPADES_BLIND_NILS_MADE};
    const i32 labels[SPADES_STATISTIC_ROWS] = {SPADES_TEXT_GAMES_PLAYED,   SPADES_TEXT_GAMES_WON,
                                               SPADES_TEXT_NIL_BIDS,       SPADES_TEXT_NILS_MADE,
                                               SPADES_TEXT_BLIND_NIL_BIDS, SPADES_TEXT_BLIND_NILS_MADE};
    for (i32 i = 0; i < SPADES_STATISTIC_ROWS; ++i) {
        const i32 n = block ? GetSpadesSetting(block, fields[i]) : 0;
        rows[i] = {labels[i], n, std::to_string(n)};
    }
    const i32 played = rows[0].number, won = rows[1].number;
    // With no games played the plain count stays and a division by zero is avoided. With 20 played
    // and 7 won the text becomes 7 (35.00%).
    if (played > 0) {
        char text[64];
        std::snprintf(text, sizeof text, "%d (%.2f%%)", static_cast<int>(won),
                      static_cast<double>(won) / played * 100.0);
        rows[1].value = text;
    }
}

SpadesRoomInterface::SpadesRoomInterface() : TrickRoomInterface(SPADES_TEXT_BASE, SPADES_GAME_ID, SPADES_STATISTIC_ROWS)
{
}

CardRoom* SpadesRoomInterface::CreateRoom() { return new SpadesRoom; }

i32 SpadesRoomInterface::GetSizeOfSettings() { return SPADES_SETTINGS_SIZE; }

const MenuRecord* SpadesRoomInterface::GetMenuDefs() { return kMenus; }

// Leaves the statistics alone, unlike InitSpadesSettings, which clears the whole block first.
void SpadesRoomInterface::InitOptions(u8* block)
{
    SetSpadesSetting(block, SPADES_CLAIMS_ALLOWED, 1);
    SetSpadesSetting(block, SPADES_HAND_ORDER, 0);
    SetSpadesSetting(block, SPADES_SKILL, 2);
    SetSpadesSetting(block, SPADES_PLAY_TO, 500);
    SetSpadesSetting(block, SPADES_LOSE_AT, -300);
}

void SpadesRoomInterface::CopyOptions(const u8* from, u8* to)
{
    for (const SpadesSettingsField& field : {SPADES_CLAIMS_ALLOWED, SPADES_HAND_ORDER, SPADES_SKILL})
        SetSpadesSetting(to, field, GetSpadesSetting(from, field));
}

void SpadesRoomInterface::ResetStatisticsIn(u8* block)
{
    for (const SpadesSettingsField& field : {SPADES_GAMES_PLAYED, SPADES_GAMES_WON, SPADES_NIL_BIDS, SPADES_NILS_MADE,
                                             SPADES_BLIND_NIL_BIDS, SPADES_BLIND_NILS_MADE})
        SetSpadesSetting(block, field, 0);
}

bool SpadesRoomInterface::AddStatisticRows(StatisticsDialog* dialog, const u8* block)
{
    SpadesStatisticRow rows[SPADES_STATISTIC_ROWS];
    GetSpadesStatisticRows(block, rows);
    for (i32 i = 0; i < SPADES_STATISTIC_ROWS; ++i) {
        // The games won carry their share of the games played.
        if (i == 1)
            dialog->AddStatistic(i, GetText(rows[i].label), rows[i].value.c_str());
        else
            dialog->AddStatisticInt(i, GetText(rows[i].label), rows[i].number);
    }
    return true;
}
