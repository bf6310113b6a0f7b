/*
 * Gives the card shell what it needs to offer Bridge: constant menu tables, a title, a new room,
 * and edits to the settings block that the shell holds. The block carries both options and
 * statistics, so each method that changes it reads the whole block into a BridgeGameSettings,
 * alters some fields and writes it all back. No state changes here after construction; the caller
 * owns the block.
 */
#include "games/bridge/table/BridgeRoomInterface.h"

#include "base/MessageTexts.h"
#include "games/bridge/table/BridgeRoom.h"
#include "shell/StatisticsDialog.h"

namespace {

constexpr i32 kTextCaption = 3111020;
constexpr i32 kMenuBridge = 3111001;

// MENU_END closes both the item list of a menu and the list of menus, so a new item goes before
// it.
const MenuRecord kMenus[] = {
    {kMenuBridge,
     {3100000, MENU_SEPARATOR, 3111002, MENU_SEPARATOR, 3111003, 3111004, 3111005, MENU_SEPARATOR, 3111006, 3111007,
      MENU_END}},
    {MENU_END, {MENU_END}},
};

const MenuItemRecord kItems[] = {
    {3111002, 3111100, -1, 0}, {3111003, 3111101, -1, 0}, {3111004, 3111102, -1, 0},
    {3111005, 3111103, -1, 0}, {3111006, 3111104, -1, 0}, {3111007, 3111105, -1, 0},
    {MENU_END, 0, -1, 0},
};

}  // namespace

BridgeRoomInterface::BridgeRoomInterface()
    : TrickRoomInterface(BRIDGE_TEXT_BASE, BRIDGE_GAME_ID, BRIDGE_STATISTIC_ROWS),
      m_entry{{BRIDGE_TEXT_BASE, kTextCaption, -1, 0}, {MENU_END, 0, -1, 0}}
{
}

CardRoom* BridgeRoomInterface::CreateRoom() { return new BridgeRoom; }

const char* BridgeRoomInterface::GetTitle() { return GetText(kTextCaption); }

const MenuRecord* BridgeRoomInterface::GetMenuDefs() { return kMenus; }

const MenuItemRecord* BridgeRoomInterface::GetMenuItemDefs() { return kItems; }

void BridgeRoomInterface::InitOptions(u8* block)
{
    // Starting from the stored block and not from the defaults keeps the rubbers and net points
    // already counted.
    BridgeGameSettings bgs = BridgeGameSettings::Read(block);
    const BridgeGameSettings defaults;
    bgs.m_bAutoClaim = defaults.m_bAutoClaim;
    bgs.m_bReverseHandOrder = defaults.m_bReverseHandOrder;
    bgs.m_shWhoPlays = defaults.m_shWhoPlays;
    bgs.m_nScoring = defaults.m_nScoring;
    bgs.m_nComputerSkill = defaults.m_nComputerSkill;
    bgs.Write(block);
}

void BridgeRoomInterface::CopyOptions(const u8* from, u8* to)
{
    const BridgeGameSettings given = BridgeGameSettings::Read(from);
    // The target is read as well, so its own statistics survive and only the five options come
    // from the other block.
    BridgeGameSettings own = BridgeGameSettings::Read(to);
    own.m_bAutoClaim = given.m_bAutoClaim;
    own.m_bReverseHandOrder = given.m_bReverseHandOrder;
    own.m_shWhoPlays = given.m_shWhoPlays;
    own.m_nScoring = given.m_nScoring;
    own.m_nComputerSkill = given.m_nComputerSkill;
    own.Write(to);
}

void BridgeRoomInterface::ResetStatisticsIn(u8* block)
{
    BridgeGameSettings bgs = BridgeGameSettings::Read(block);
    bgs.m_nRubbersWon = 0;
    bgs.m_nRubbersLost = 0;
    bgs.m_nNetPoints = 0;
    bgs.m_nScoring = 0;
    bgs.Write(block);
}

bool BridgeRoomInterface::AddStatisticRows(StatisticsDialog* dialog, const u8* block)
{
    // Without a block the rows show a default-constructed settings object's values. Row numbers 0
    // to 2 match BRIDGE_STATISTIC_ROWS.
    const BridgeGameSettings bgs = block ? BridgeGameSettings::Read(block) : BridgeGameSettings();
    dialog->AddStatisticInt(0, GetText(3111085), bgs.m_nRubbersWon);
    dialog->AddStatisticInt(1, GetText(3111086), bgs.m_nRubbersLost);
    dialog->AddStatisticInt(2, GetText(3111087), bgs.m_nNetPoints);
    return true;
}
