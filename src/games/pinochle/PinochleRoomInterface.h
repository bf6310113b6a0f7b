#pragma once
// Pinochle in the card shell's table of games: on the trick games' common answers, its key, the
// settings block and statistics rows, two players or four as the logged-in player chose them
// (the variation dialog, or the two entries of its games-menu submenu), and the room.
#include "card/TrickRoomInterface.h"
#include "games/pinochle/PinochleResources.h"
#include "veklib/vekDialogBox.h"

// The games-menu submenu (its entries are PIN_MENU_TWO_HANDED and PIN_MENU_FOUR_HANDED).
constexpr i32 PIN_MENU = 3112000;

class PinochleRoomInterface : public TrickRoomInterface {
public:
    PinochleRoomInterface();

    CardRoom* CreateRoom() override;
    const char* GetKeyName() override { return "pnchl"; }
    bool GetPlayerLimits(i32* limits, i32 variant) override;
    i32 GetSizeOfSettings() override;
    bool ShowVariationDialog() override;
    const MenuItemRecord* GetGamesMenuEntry() override;
    const MenuBarRecord* GetSubMenu(i32 menuId) override;
    const MenuRecord* GetMenuDefs() override;
    const MenuItemRecord* GetMenuItemDefs() override;
    bool DoMenuCommand(i32 commandId, i32 menuId) override;
    // Variant 2 is two-hand; any other a four-handed type (two-hand becomes the team auction).
    bool SelectVariant(i32 game, i32 variant) override;

protected:
    void InitOptions(u8* block) override;
    void CopyOptions(const u8* from, u8* to) override;
    void ResetStatisticsIn(u8* block) override;
    bool AddStatisticRows(StatisticsDialog* dialog, const u8* block) override;
};

// The choice between the four-handed games and two-hand when Pinochle is picked.
class PinochleGameVariationDialog : public vekDialogBox {
public:
    static constexpr i32 kFourHanded = 0;
    static constexpr i32 kTwoHanded = 1;
    static constexpr i32 kCancel = 2;

    PinochleGameVariationDialog();
    ~PinochleGameVariationDialog() override;
    void Build();
    void OnButtonClicked(i32 id) override;
};

// The open variation dialog, else null.
extern PinochleGameVariationDialog* variationDialog;
