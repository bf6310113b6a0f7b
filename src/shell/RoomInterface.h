#pragma once
// What the shell asks a game without knowing it: its title and key, seats and player limits, its
// per-player settings block, its statistics rows, its menus and commands, and its room. Every
// game implements it once; the card shell keeps one per game for the whole run.
#include "base/Types.h"
#include "veklib/vekObject.h"

class CardRoom;
class Player;
class StatisticsDialog;
struct MenuBarRecord;
struct MenuItemRecord;
struct MenuRecord;

// A list of names ending at an empty name (or a null pointer).
using RoomNameList = const char* const*;

class RoomInterface : public vekObject {
public:
    ~RoomInterface() override = default;

    virtual CardRoom* CreateRoom() = 0;
    // A room of the game's own under a number no game has (a lobby of its games); null: none.
    virtual CardRoom* CreateOtherRoom(i32 roomNumber)
    {
        (void)roomNumber;
        return nullptr;
    }
    virtual const char* GetTitle() = 0;
    // False when there is no buffer; at most size - 1 characters, always terminated.
    virtual bool CopyTitle(char* buffer, i32 size) = 0;
    // Short lower-case key; saved-game names begin with it.
    virtual const char* GetKeyName() = 0;
    virtual RoomNameList GetResourceFolders() = 0;
    // The game's own resource packs.
    virtual RoomNameList GetPrfFiles() = 0;
    virtual i32 GetMinPlayers() = 0;
    virtual i32 GetMaxPlayers() = 0;
    // The player counts a player may choose for the game, whatever its variant: a player file
    // keeps any of them. The fewest and most players unless the game seats a count outside them.
    virtual void GetChosenPlayerRange(i32* fewest, i32* most)
    {
        *fewest = GetMinPlayers();
        *most = GetMaxPlayers();
    }
    // Fills entries 1 to 6 of the seven limits; variant -1 is the logged-in player's. False
    // without an array.
    virtual bool GetPlayerLimits(i32* limits, i32 variant) = 0;
    // Bytes of the game's block in every player file.
    virtual i32 GetSizeOfSettings() = 0;
    // The option defaults; false without a block.
    virtual bool InitSettings(u8* block) = 0;
    // Takes the options (not the statistics) of a restored saved game.
    virtual bool CopySettings(u8* block) = 0;
    virtual bool ResetStatistics(u8* block) = 0;
    // True when the game's own variation dialog takes over; false lets the shell start it.
    virtual bool ShowVariationDialog() = 0;
    virtual bool HasStatistics() { return true; }
    virtual bool FillStatistics(StatisticsDialog* dialog, Player* player) = 0;
    virtual bool ClearStatistics(StatisticsDialog* dialog) = 0;
    virtual bool SelectStatistics(i32 textId) = 0;
    virtual bool OnStatisticsCheckBoxChanged(i32 id) = 0;
    virtual bool OnStatisticsSpinBoxChanged(i32 id) = 0;
    // The game's entries of the games menus, ending with id -1.
    virtual const MenuItemRecord* GetGamesMenuEntry() = 0;
    // The bar entry of the game's own menu when the id is the game's, else null.
    virtual const MenuBarRecord* GetSubMenu(i32 menuId) = 0;
    virtual const MenuRecord* GetMenuDefs() = 0;
    virtual const MenuItemRecord* GetMenuItemDefs() = 0;
    // True when the game handled the command.
    virtual bool DoMenuCommand(i32 commandId, i32 menuId) = 0;
    // A card-face set the game imposes; 0 leaves the player's choice.
    virtual i32 GetCardFaceStyle() { return 0; }
    // The help page of the game now chosen; a game with games inside it answers the chosen one's.
    virtual i32 GetHelpTopic(i32 textBase) { return textBase; }
    // Prepares the variant before the room opens.
    virtual bool SelectVariant(i32 game, i32 variant)
    {
        (void)game;
        (void)variant;
        return true;
    }
};
