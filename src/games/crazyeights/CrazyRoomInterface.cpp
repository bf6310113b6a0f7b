/*
 * Describes the game to the card shell and edits settings blocks on its behalf. Each change to a
 * block loads it into a CrazyEightsGameSettings, alters some fields and stores it all again, so
 * fields that are not assigned keep their values. The blocks must hold CRAZY_SETTINGS_SIZE bytes.
 */
#include "games/crazyeights/CrazyRoomInterface.h"

#include "games/crazyeights/CrazyRoom.h"
#include "games/crazyeights/CrazySettings.h"
#include "base/MessageTexts.h"
#include "shell/StatisticsDialog.h"

namespace {

// Must match the rows that AddStatisticRows fills, numbered from 0.
constexpr i32 kStatisticRows = 2;
constexpr i32 kGamesPlayedText = 95;
constexpr i32 kGamesWonText = 96;

// A null block gives all zeros rather than the defaults, so the statistics rows then show 0 and 0.
CrazyEightsGameSettings Options(const u8* block)
{
    return block ? CrazyEightsGameSettings::Load(block) : CrazyEightsGameSettings{};
}

} // namespace

CrazyEightsRoomInterface::CrazyEightsRoomInterface() : TrickRoomInterface(CRAZY_TEXT_BASE, CRAZY_GAME_ID, kStatisticRows) {}

CardRoom* CrazyEightsRoomInterface::CreateRoom() { return new CrazyRoom; }

bool CrazyEightsRoomInterface::GetPlayerLimits(i32* limits, i32 variant)
{
    (void)variant;
    if (!limits)
        return false;
    // Players 2..4, humans 1..4, computer players 0..3.
    const i32 values[6] = {2, 4, 1, 4, 0, 3};
    // Filling starts at limits[1], so the caller's array needs at least seven entries and
    // limits[0] is not written. limits[1] becomes 2 and limits[6] becomes 3.
    for (i32 i = 0; i < 6; ++i)
        limits[i + 1] = values[i];
    return true;
}

i32 CrazyEightsRoomInterface::GetSizeOfSettings() { return CRAZY_SETTINGS_SIZE; }

void CrazyEightsRoomInterface::InitOptions(u8* block)
{
    // Loading first keeps the played and won counts; InitCrazySettings, by contrast, zeroes them.
    CrazyEightsGameSettings s = CrazyEightsGameSettings::Load(block);
    const CrazyEightsGameSettings defaults = CrazyEightsGameSettings::Defaults();
    s.rules = defaults.rules;
    s.autoDraw = defaults.autoDraw;
    s.reshuffle = defaults.reshuffle;
    s.pointsToWin = defaults.pointsToWin;
    s.skill = defaults.skill;
    s.Store(block);
}

void CrazyEightsRoomInterface::CopyOptions(const u8* from, u8* to)
{
    const CrazyEightsGameSettings saved = CrazyEightsGameSettings::Load(from);
    // The result starts from the receiving block, so whatever is not copied below is written back
    // unchanged.
    CrazyEightsGameSettings own = CrazyEightsGameSettings::Load(to);
    own.rules = saved.rules;
    own.autoDraw = saved.autoDraw;
    own.pointsToWin = saved.pointsToWin;
    own.skill = saved.skill;
    own.Store(to);
}

void CrazyEightsRoomInterface::ResetStatisticsIn(u8* block)
{
    CrazyEightsGameSettings s = CrazyEightsGameSettings::Load(block);
    s.gamesPlayed = s.gamesWon = 0;
    s.Store(block);
}

bool CrazyEightsRoomInterface::AddStatisticRows(StatisticsDialog* dialog, const u8* block)
{
    const CrazyEightsGameSettings s = Options(block);
    dialog->AddStatisticInt(0, GetText(kGamesPlayedText), s.gamesPlayed);
    dialog->AddStatisticInt(1, GetText(kGamesWonText), s.gamesWon);
    return true;
}
