/*
 * Creates the room and looks after the per-player settings block. Each change to a block loads it
 * whole, alters some fields and stores it back, so the remaining fields survive.
 */
#include "games/oldmaid/OldMaidRoomInterface.h"

#include "base/MessageTexts.h"
#include "games/oldmaid/OldMaidRecord.h"
#include "games/oldmaid/OldMaidRoom.h"
#include "games/oldmaid/OldMaidSettings.h"
#include "shell/StatisticsDialog.h"

namespace {

// Must agree with the row indexes 0 and 1 that AddStatisticRows fills.
constexpr i32 kStatisticRows = 2;

}  // namespace

OldMaidRoomInterface::OldMaidRoomInterface() : TrickRoomInterface(OLDMAID_TEXT_BASE, OLDMAID_GAME_ID, kStatisticRows) {}

CardRoom* OldMaidRoomInterface::CreateRoom() { return new OldMaidRoom; }

i32 OldMaidRoomInterface::GetSizeOfSettings() { return OLDMAID_SETTINGS_SIZE; }

void OldMaidRoomInterface::InitOptions(u8* block)
{
    OldMaidGameSettings settings = OldMaidGameSettings::Load(block);
    settings.showHints = 1;
    settings.Store(block);
}

void OldMaidRoomInterface::CopyOptions(const u8* from, u8* to)
{
    OldMaidGameSettings settings = OldMaidGameSettings::Load(to);
    // The target block is loaded first and only this field comes from the source, so the target's
    // game counts stay as they were.
    settings.showHints = OldMaidGameSettings::Load(from).showHints;
    settings.Store(to);
}

void OldMaidRoomInterface::ResetStatisticsIn(u8* block)
{
    // Loading first keeps the hints switch while the two counts go to zero.
    OldMaidGameSettings settings = OldMaidGameSettings::Load(block);
    settings.gamesPlayed = 0;
    settings.timesTroll = 0;
    settings.Store(block);
}

bool OldMaidRoomInterface::AddStatisticRows(StatisticsDialog* dialog, const u8* block)
{
    OldMaidGameSettings settings;
    if (block)
        settings = OldMaidGameSettings::Load(block);
    dialog->AddStatisticInt(0, GetText(OLDMAID_TEXT_GAMES_PLAYED), block ? settings.gamesPlayed : 0);
    dialog->AddStatisticInt(1, GetText(OLDMAID_TEXT_TIMES_TROLL), block ? settings.timesTroll : 0);
    return true;
}
