/*
 * Gives the card shell access to Pitch's settings block and creates its room. Each change to a
 * block goes through PitchGameSettings, so the byte layout stays in one place, and the statistics
 * rows are built from a loaded copy.
 */
#include "games/pitch/PitchRoomInterface.h"
#include "games/pitch/PitchResources.h"

#include "games/pitch/PitchRoom.h"
#include "games/pitch/PitchSettings.h"
#include "base/MessageTexts.h"
#include "shell/StatisticsDialog.h"

#include <cstdio>

namespace {


// The options a player's block carries over; the statistics stay.
void CopyOptionsOf(const PitchGameSettings& from, PitchGameSettings& to)
{
    // InitOptions and CopyOptions both pass this function on, so a new option must be listed here
    // to be carried by either of them.
    to.handOrder = from.handOrder;
    to.targetScore = from.targetScore;
    to.skillLevel = from.skillLevel;
    to.dealerMustBid = from.dealerMustBid;
    to.dealerCanMatch = from.dealerCanMatch;
}

}  // namespace

void GetPitchStatisticRows(const PitchGameSettings& s, PitchStatisticRow rows[4])
{
    char won[64];
    // With no games played the share would divide by zero, so the count stands alone. Otherwise
    // 100.0 forces floating-point arithmetic: 3 wins in 8 games give "3 (37.50%)".
    if (s.gamesPlayed == 0)
        std::snprintf(won, sizeof won, "%d", s.gamesWon);
    else
        std::snprintf(won, sizeof won, "%d (%.2f%%)", s.gamesWon, 100.0 * s.gamesWon / s.gamesPlayed);
    rows[0] = {PITCH_TEXT_GAMES_PLAYED, std::to_string(s.gamesPlayed)};
    rows[1] = {PITCH_TEXT_GAMES_WON, won};
    rows[2] = {PITCH_TEXT_STATS_MOON_BIDS, std::to_string(s.moonBids)};
    rows[3] = {PITCH_TEXT_STATS_MOONS_MADE, std::to_string(s.moonsMade)};
}

PitchRoomInterface::PitchRoomInterface() : TrickRoomInterface(PITCH_TEXT_BASE, PITCH_GAME_ID, 4) {}

CardRoom* PitchRoomInterface::CreateRoom() { return new PitchRoom; }

i32 PitchRoomInterface::GetSizeOfSettings() { return static_cast<i32>(PITCH_SETTINGS_SIZE); }

void PitchRoomInterface::InitOptions(u8* block) { StoreOptions(PitchGameSettings::Defaults(), block, CopyOptionsOf); }

void PitchRoomInterface::CopyOptions(const u8* from, u8* to)
{
    StoreOptions(PitchGameSettings::Load(from), to, CopyOptionsOf);
}

void PitchRoomInterface::ResetStatisticsIn(u8* block)
{
    // The whole block is loaded and stored again, so the options survive while the four counters
    // return to zero.
    PitchGameSettings s = PitchGameSettings::Load(block);
    s.gamesPlayed = s.gamesWon = s.moonBids = s.moonsMade = 0;
    s.Store(block);
}

bool PitchRoomInterface::AddStatisticRows(StatisticsDialog* dialog, const u8* block)
{
    // Without a block no row is added, and the answer is false.
    if (!block)
        return false;
    PitchStatisticRow rows[4];
    GetPitchStatisticRows(PitchGameSettings::Load(block), rows);
    for (i32 i = 0; i < 4; ++i)
        dialog->AddStatistic(i, GetText(rows[i].label), rows[i].value.c_str());
    return true;
}
