#pragma once
// Skat as the card shell sees it, on the trick games' common answers: three seats for one human
// and two computer players, the 108-byte settings block with its defaults and statistics, the
// statistics page's rows and places, the Skat menu and the items naming the settings page's
// choices, and the room it makes.
#include "card/TrickRoomInterface.h"

// Where a statistics counter shows: an integer row of the dialog (row >= 0) or a pair of texts
// on its plane at (x, y) with the label and value text ids.
struct SkatStatisticPlace {
    i32 counter;  // SkatSettingsField
    i32 label;    // text number
    i32 row;      // -1: placed by x and y
    i32 labelId;
    i32 valueId;
    i32 y;        // of a placed pair
};
extern const SkatStatisticPlace kSkatStatisticPlaces[19];

class SkatRoomInterface : public TrickRoomInterface {
public:
    SkatRoomInterface();
    ~SkatRoomInterface() override = default;

    const char* GetKeyName() override { return "skat"; }
    CardRoom* CreateRoom() override;
    RoomNameList GetResourceFolders() override;
    i32 GetMinPlayers() override { return 3; }
    i32 GetMaxPlayers() override { return 3; }
    bool GetPlayerLimits(i32* limits, i32 variant) override;
    i32 GetSizeOfSettings() override;
    const MenuRecord* GetMenuDefs() override;
    // The Skat menu only: the drop lists' menus never reach the menu bar.
    const MenuBarRecord* GetSubMenu(i32 menuId) override;
    const MenuItemRecord* GetMenuItemDefs() override;
    // The logged-in player's own card faces.
    i32 GetCardFaceStyle() override;

protected:
    void InitOptions(u8* block) override;
    // Offsets 0..30: the five integers and the eleven option bytes.
    void CopyOptions(const u8* from, u8* to) override;
    void ResetStatisticsIn(u8* block) override;
    // A player without a block shows zeros.
    bool AddStatisticRows(StatisticsDialog* dialog, const u8* block) override;
};
