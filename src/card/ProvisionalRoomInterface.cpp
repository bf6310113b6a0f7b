/*
 * Answers the shell's questions about a game from its copied descriptor and a text id. Methods
 * that fill a caller's buffer refuse a null one with false, and the statistics and menu requests
 * are declined with false or null.
 */
#include "card/ProvisionalRoomInterface.h"

#include "base/MessageTexts.h"

#include <cstdio>

namespace {

const char* const kNoNames[] = {""};

}  // namespace

const char* ProvisionalRoomInterface::GetTitle() { return GetText(m_textBase); }

bool ProvisionalRoomInterface::CopyTitle(char* buffer, i32 size)
{
    if (!buffer || size <= 0)
        return false;
    // A title longer than the buffer is cut and still terminated, and the answer is true all the
    // same.
    std::snprintf(buffer, static_cast<size_t>(size), "%s", GetTitle());
    return true;
}

RoomNameList ProvisionalRoomInterface::GetResourceFolders() { return kNoNames; }

RoomNameList ProvisionalRoomInterface::GetPrfFiles() { return kNoNames; }

bool ProvisionalRoomInterface::GetPlayerLimits(i32* limits, i32 variant)
{
    (void)variant;
    if (!limits)
        return false;
    // The six limits go to indexes 1 to 6, so the caller's array needs seven entries; limits[0] is
    // left as it was.
    for (i32 i = 0; i < 6; ++i)
        limits[i + 1] = m_game.limits[i];
    return true;
}

bool ProvisionalRoomInterface::InitSettings(u8* block)
{
    if (!block)
        return false;
    // Without an initializer the block keeps what the caller put there, and the call still
    // succeeds.
    if (m_game.initSettings)
        m_game.initSettings(block);
    return true;
}

bool ProvisionalRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player)
{
    (void)dialog;
    (void)player;
    return false;
}

bool ProvisionalRoomInterface::ClearStatistics(StatisticsDialog* dialog)
{
    (void)dialog;
    return false;
}

bool ProvisionalRoomInterface::SelectStatistics(i32 textId)
{
    (void)textId;
    return false;
}

bool ProvisionalRoomInterface::OnStatisticsCheckBoxChanged(i32 id)
{
    (void)id;
    return false;
}

bool ProvisionalRoomInterface::OnStatisticsSpinBoxChanged(i32 id)
{
    (void)id;
    return false;
}

const MenuBarRecord* ProvisionalRoomInterface::GetSubMenu(i32 menuId)
{
    (void)menuId;
    return nullptr;
}

bool ProvisionalRoomInterface::DoMenuCommand(i32 commandId, i32 menuId)
{
    (void)commandId;
    (void)menuId;
    return false;
}
