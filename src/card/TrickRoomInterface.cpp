#include "card/TrickRoomInterface.h"

#include "base/MessageTexts.h"

#include <cstdio>

namespace {

const char* const kNoNames[] = {""};
const MenuItemRecord kNoItems[] = {{MENU_END, 0, -1, 0}};

}  // namespace

TrickRoomInterface::TrickRoomInterface(i32 textBase)
    : m_iTextBase(textBase), m_aGamesEntry{{textBase, textBase, -1, 0}, {MENU_END, 0, -1, 0}}
{
}

const char* TrickRoomInterface::GetTitle() { return GetText(m_iTextBase); }

bool TrickRoomInterface::CopyTitle(char* buffer, i32 size)
{
    if (!buffer || size <= 0)
        return false;
    std::snprintf(buffer, static_cast<size_t>(size), "%s", GetTitle());
    return true;
}

RoomNameList TrickRoomInterface::GetResourceFolders() { return kNoNames; }

RoomNameList TrickRoomInterface::GetPrfFiles() { return kNoNames; }

bool TrickRoomInterface::GetPlayerLimits(i32* limits, i32 variant)
{
    (void)variant;
    if (!limits)
        return false;
    // Players 4..4, humans 1..1, computer players 3..3.
    const i32 values[6] = {4, 4, 1, 1, 3, 3};
    for (i32 i = 0; i < 6; ++i)
        limits[i + 1] = values[i];
    return true;
}

bool TrickRoomInterface::OnStatisticsCheckBoxChanged(i32 id)
{
    (void)id;
    return false;
}

bool TrickRoomInterface::OnStatisticsSpinBoxChanged(i32 id)
{
    (void)id;
    return false;
}

const MenuItemRecord* TrickRoomInterface::GetMenuItemDefs() { return kNoItems; }
