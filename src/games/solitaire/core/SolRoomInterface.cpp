/*
 * Gives the shell the menu tables, settings block and statistics page of the solitaire games, all
 * built around a game id that starts at 0. Menu item ids and text ids are fixed offsets from that
 * id, so a menu command is turned back into a game by subtraction. A chosen game goes through
 * StartSolGame to the shell, while SelectVariant stores the game and its seat count in the
 * player's record. On the statistics page control runs from a group item to SelectStatistics, then
 * FillSolGamesList, and a selected row leads through the list box to ShowSolGameStatistics.
 */
#include "games/solitaire/core/SolRoomInterface.h"

#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "card/NotBuiltRoomInterface.h"
#include "games/solitaire/core/SolGames.h"
#include "games/solitaire/core/SolLobby.h"
#include "games/solitaire/core/SolRoom.h"
#include "games/solitaire/core/SolRuleSets.h"
#include "games/solitaire/core/SolSettings.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "veklib/vekDropListButton.h"
#include "veklib/vekText.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kSource = "card\\solroominterface";
constexpr i32 kGamesMenuEntry = SOL_TEXT_BASE;
constexpr i32 kRoomMenu = 3101001;
// Text of game 0's menu item; game id n uses this plus n, so the texts must stay in id order.
constexpr i32 kFirstMenuItemText = 3101206;
constexpr i32 kUndoCommand = 100029;
constexpr i32 kPlayedText = 95;
constexpr i32 kWonText = 96;
constexpr i32 kAverageText = 3101053;
constexpr i32 kGroupCaption = 3101051;
constexpr i32 kGamesCaption = 3101052;

const char* const kNoNames[] = {""};

// The games submenus: each holds the items of a run of game ids.
struct GamesMenu {
    i32 menuId;
    i32 textId;
    // Both ends of the run belong to it: the loops and range checks use firstGame and lastGame
    // inclusively.
    i32 firstGame;
    i32 lastGame;
};
// The runs follow each other without gap or overlap. A game id outside them would still get an
// item record in GetTables, but no submenu would list it and DoMenuCommand would refuse it.
constexpr GamesMenu kGamesMenus[] = {
    {3101002, 3101199, 0, 18},
    {3101003, 3101200, 19, 34},
    {3101004, 3101201, 35, 44},
    {3101005, 3101205, 45, 49},
};

// The array sizes are exact. The 8 menus are the games entry, four submenus, the room menu, the
// group menu and the end record; the items are four submenu entries, one per game, three groups
// and the end record. Adding a menu or item means raising the size too, as GetTables fills them
// without a bounds check.
struct Tables {
    std::array<MenuRecord, 8> menus{};
    std::array<MenuItemRecord, 4 + SOL_NUM_GAMES + 3 + 1> items{};
    MenuItemRecord gamesEntry[2] = {{kGamesMenuEntry, SOL_TEXT_BASE, kGamesMenuEntry, 0}, {MENU_END, 0, -1, 0}};
};

// The end mark takes one slot after the last item, so the list must be shorter than the record's
// item array; nothing here checks that.
MenuRecord Menu(i32 id, std::initializer_list<i32> items)
{
    MenuRecord menu{id, {}};
    i32 i = 0;
    for (i32 item : items)
        menu.items[i++] = item;
    menu.items[i] = MENU_END;
    return menu;
}

const Tables& GetTables()
{
    // Built on the first call and kept for the rest of the program, so the pointers that
    // GetMenuDefs, GetMenuItemDefs and GetGamesMenuEntry hand out stay valid.
    static const Tables tables = [] {
        Tables t;
        size_t m = 0;
        t.menus[m++] = Menu(kGamesMenuEntry, {3101002, 3101003, 3101004, 3101005});
        for (const GamesMenu& g : kGamesMenus) {
            MenuRecord menu{g.menuId, {}};
            i32 i = 0;
            for (i32 id = g.firstGame; id <= g.lastGame; ++id)
                menu.items[i++] = SolitaireRoomInterface::kFirstGameItem + id;
            menu.items[i] = MENU_END;
            t.menus[m++] = menu;
        }
        t.menus[m++] = Menu(kRoomMenu, {kUndoCommand});
        t.menus[m++] = Menu(SolitaireRoomInterface::kGroupMenu,
                            {SolitaireRoomInterface::kClassicGroupItem, SolitaireRoomInterface::kTwoDecksGroupItem,
                             SolitaireRoomInterface::kArcadeGroupItem});
        t.menus[m] = Menu(MENU_END, {});

        size_t n = 0;
        // An entry that opens a submenu carries that menu's id in its third field; plain items
        // carry -1 there.
        for (const GamesMenu& g : kGamesMenus)
            t.items[n++] = {g.menuId, g.textId, g.menuId, 0};
        for (i32 id = 0; id < SOL_NUM_GAMES; ++id)
            t.items[n++] = {SolitaireRoomInterface::kFirstGameItem + id, kFirstMenuItemText + id, -1, 0};
        t.items[n++] = {SolitaireRoomInterface::kClassicGroupItem, 3101202, -1, 0};
        t.items[n++] = {SolitaireRoomInterface::kTwoDecksGroupItem, 3101203, -1, 0};
        t.items[n++] = {SolitaireRoomInterface::kArcadeGroupItem, 3101204, -1, 0};
        t.items[n] = {MENU_END, 0, -1, 0};
        return t;
    }();
    return tables;
}

const GamesMenu* FindGamesMenu(i32 menuId)
{
    for (const GamesMenu& g : kGamesMenus)
        if (g.menuId == menuId)
            return &g;
    return nullptr;
}

// The inverse of kGroupItems; -1 tells SelectStatistics that the id is no group item.
i32 GroupOfItem(i32 item)
{
    switch (item) {
    case SolitaireRoomInterface::kClassicGroupItem:
        return SOL_GROUP_CLASSIC;
    case SolitaireRoomInterface::kTwoDecksGroupItem:
        return SOL_GROUP_TWO_DECKS;
    case SolitaireRoomInterface::kArcadeGroupItem:
        return SOL_GROUP_ARCADE;
    default:
        return -1;
    }
}

// Indexed by group number, so the order must match the values of the SOL_GROUP constants.
constexpr i32 kGroupItems[3] = {SolitaireRoomInterface::kClassicGroupItem, SolitaireRoomInterface::kTwoDecksGroupItem,
                                SolitaireRoomInterface::kArcadeGroupItem};

// Points into the player's own record, so CopySettings changes it in place. Null without a shell
// or a logged-in player.
u8* LoggedInBlock()
{
    Player* player = shell ? shell->GetLoggedInPlayer() : nullptr;
    return player ? player->GetGameBlock(SOL_GAME_ID) : nullptr;
}

bool InSolitaireRoom() { return shell && shell->GetCurrentRoomNum() == SOL_GAME_ID; }

}  // namespace

void StartSolGame(i32 id)
{
    // A game whose rules are not in the program yet never becomes the chosen one.
    if (!HasSolRuleSet(id)) {
        SayGameNotAvailable(GetSolGameName(id));
        return;
    }
    if (shell)
        shell->StartGame(SOL_GAME_ID, id);
}

// With 3 won of 8 played the text is "3 (37.50%)". The test on played also keeps the division from
// a zero divisor.
void FormatSolGamesWon(char* text, i32 size, i32 played, i32 won)
{
    if (played > 0)
        std::snprintf(text, static_cast<size_t>(size), "%d (%.2f%%)", static_cast<int>(won),
                      100.0 * static_cast<double>(won) / static_cast<double>(played));
    else
        std::snprintf(text, static_cast<size_t>(size), "0");
}

void StatisticsSolitaireGamesListBox::OnSelectionChanged()
{
    auto* face = dynamic_cast<SolitaireRoomInterface*>(shell ? shell->GetRoomInterface(SOL_GAME_ID) : nullptr);
    const i32 selected = GetSelection();
    if (!face || selected < 0)
        return;
    // The game id comes from the item itself, because sorting by name leaves the row number
    // unrelated to the id.
    if (auto* item = dynamic_cast<SolitaireStatsListBoxItem*>(GetItem(selected)))
        face->ShowSolGameStatistics(m_poDialog, item->gameId);
}

CardRoom* SolitaireRoomInterface::CreateRoom() { return new RoomSol; }

CardRoom* SolitaireRoomInterface::CreateOtherRoom(i32 roomNumber)
{
    return roomNumber == SOL_LOBBY_ROOM ? new Room0Sol : nullptr;
}

const char* SolitaireRoomInterface::GetTitle() { return GetText(SOL_TEXT_BASE); }

bool SolitaireRoomInterface::CopyTitle(char* buffer, i32 size)
{
    if (!buffer || size <= 0)
        return false;
    std::snprintf(buffer, static_cast<size_t>(size), "%s", GetTitle());
    return true;
}

RoomNameList SolitaireRoomInterface::GetResourceFolders() { return kNoNames; }

RoomNameList SolitaireRoomInterface::GetPrfFiles() { return kNoNames; }

bool SolitaireRoomInterface::GetPlayerLimits(i32* limits, i32 variant)
{
    if (!limits)
        return false;
    // A variant of -1 asks about the game chosen now.
    const i32 id = variant == -1 ? GetSolGameType() : variant;
    const i32 most = id == SOL_GAME_BOWLING ? 4 : 1;
    // Players, humans and computer players, each lowest then highest.
    const i32 values[6] = {1, most, 1, most, 0, 0};
    // Fills limits[1] to limits[6] and leaves limits[0] as it was, so the caller's array needs at
    // least seven entries.
    for (i32 i = 0; i < 6; ++i)
        limits[i + 1] = values[i];
    return true;
}

i32 SolitaireRoomInterface::GetSizeOfSettings() { return SOL_SETTINGS_SIZE; }

bool SolitaireRoomInterface::InitSettings(u8* block)
{
    if (!block)
        return false;
    InitSolSettings(block);
    return true;
}

bool SolitaireRoomInterface::CopySettings(u8* block)
{
    u8* own = LoggedInBlock();
    if (!block || !own)
        return false;
    // Copies one option byte per game and nothing else of the block, which is how the statistics
    // in the player's record survive.
    std::memcpy(own + SOL_OFFSET_OPTIONS, block + SOL_OFFSET_OPTIONS, SOL_NUM_GAMES);
    SetSolGameType(GetSolGameTypeIn(block));
    return true;
}

bool SolitaireRoomInterface::ResetStatistics(u8* block)
{
    if (!block)
        return false;
    ResetSolStatistics(block);
    return true;
}

bool SolitaireRoomInterface::ShowVariationDialog()
{
    if (shell)
        shell->NewRoom(SOL_LOBBY_ROOM);
    return true;
}

bool SolitaireRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player)
{
    (void)player;  // the list's choice shows the rows, for the dialog's player
    if (!dialog)
        return false;
    dialog->AddText(nullptr, kGroupCaptionText, GetText(kGroupCaption), 72, 120, 20, 17, 167, 1,
                    kAlignLeft | kAlignTop, -1);
    vekDropListButton* groups =
        dialog->AddDropListButton(nullptr, kGroupList, 3300209, 15, 190, 1, kGroupMenu, true, "", 31, 69, 66, -1);
    dialog->AddText(nullptr, kGamesCaptionText, GetText(kGamesCaption), 72, 200, 20, 21, 227, 1,
                    kAlignLeft | kAlignTop, -1);
    dialog->AddListBox(new StatisticsSolitaireGamesListBox(dialog), kGamesList, 3300216, 15, 225, 1, 0, 3300204, 211,
                       108, 3300203, 211, 22, 3300207, 210, 38, 88, 210, 39, 16, 67, 7, 24, 200, 16, 6, 31, 69, 66, 0,
                       0, 0, 3300217);
    // Outside the solitaire room the page opens on the classic group; inside it, on the group of
    // the game being played.
    const i32 group = InSolitaireRoom() ? GetSolGameGroup(-1) : SOL_GROUP_CLASSIC;
    // Chosen after the games list has been added, because filling a group looks that list up by
    // kGamesList and asserts when it is absent.
    if (groups)
        groups->ChooseItem(kGroupItems[group], true);
    return true;
}

bool SolitaireRoomInterface::ClearStatistics(StatisticsDialog* dialog)
{
    if (!dialog)
        return false;
    for (i32 id : {2, 4, 6})
        dialog->SetTextString(id, "0");
    return true;
}

// Takes two kinds of id: the solitaire title shows the whole page, a group item refills the games
// list. Both count as handled even with no dialog open; other ids return false.
bool SolitaireRoomInterface::SelectStatistics(i32 textId)
{
    if (textId == SOL_TEXT_BASE) {
        if (statisticsDialog)
            statisticsDialog->ShowGameStatistics(SOL_GAME_ID);
        return true;
    }
    const i32 group = GroupOfItem(textId);
    if (group < 0)
        return false;
    if (statisticsDialog)
        FillSolGamesList(statisticsDialog, group);
    return true;
}

void SolitaireRoomInterface::FillSolGamesList(StatisticsDialog* dialog, i32 group)
{
    vekListBox* list = dialog ? dialog->GetListBox(kGamesList) : nullptr;
    if (!list) {
        VEK_ASSERT(false, kSource);
        return;
    }
    list->RemoveAllItems();
    i32 first = 0, last = 0;
    GetSolGameGroupRange(group, &first, &last);
    // -1 matches no game id, so outside the room nothing is remembered and the first row is
    // selected.
    const i32 current = InSolitaireRoom() ? GetSolGameType() : -1;
    const char* remembered = nullptr;
    for (i32 id = first; id <= last; ++id) {
        list->AddItem(new SolitaireStatsListBoxItem(id), GetSolGameName(id));
        if (id == current)
            remembered = GetSolGameName(id);
    }
    list->Sort();
    // The current game is looked up by name after the sort, since sorting moves the rows. When it
    // belongs to another group, remembered stays null and row 0 is taken.
    const i32 index = remembered ? list->FindItem(remembered) : 0;
    list->SelectItem(index >= 0 ? index : 0, true);
}

void SolitaireRoomInterface::ShowSolGameStatistics(StatisticsDialog* dialog, i32 id)
{
    if (!dialog)
        return;
    const u8* block = dialog->GetScratchPlayer().GetGameBlock(SOL_GAME_ID);
    // A block whose size differs from SOL_SETTINGS_SIZE is not read, and the rows show zero
    // instead.
    const bool whole = block && dialog->GetScratchPlayer().GetGameBlockSize(SOL_GAME_ID) == SOL_SETTINGS_SIZE;
    const i32 played = whole ? GetSolGamesPlayedIn(block, id) : 0;
    const i32 won = whole ? GetSolGamesWonIn(block, id) : 0;
    // The rows of the game shown before are removed first, as the calls below add new texts each
    // time.
    for (i32 text = 1; text <= 6; ++text)
        dialog->RemoveText(nullptr, text);
    dialog->AddStatisticInt(0, GetText(kPlayedText), played);
    // For a scored game the won figure appears as a plain number under the average label; for the
    // others it is a count with its percentage.
    if (IsScoredSolGame(id)) {
        dialog->AddStatisticInt(1, GetText(kAverageText), won);
    } else {
        char text[64];
        FormatSolGamesWon(text, sizeof text, played, won);
        dialog->AddStatistic(1, GetText(kWonText), text);
    }
}

bool SolitaireRoomInterface::OnStatisticsCheckBoxChanged(i32 id)
{
    (void)id;
    return false;
}

bool SolitaireRoomInterface::OnStatisticsSpinBoxChanged(i32 id)
{
    (void)id;
    return false;
}

const MenuItemRecord* SolitaireRoomInterface::GetGamesMenuEntry() { return GetTables().gamesEntry; }

const MenuBarRecord* SolitaireRoomInterface::GetSubMenu(i32 menuId)
{
    if (menuId != kRoomMenu)
        return nullptr;
    // m_bar starts zeroed, so the first request fills it and later ones reuse it. The returned
    // pointer refers to this object's member and lives as long as it does.
    if (m_bar.menuId != kRoomMenu)
        m_bar = {kRoomMenu, shell ? shell->GetGameMenuTextId() : 0, shell ? shell->GetMenuBarEntryWidth() : 0};
    return &m_bar;
}

const MenuRecord* SolitaireRoomInterface::GetMenuDefs() { return GetTables().menus.data(); }

const MenuItemRecord* SolitaireRoomInterface::GetMenuItemDefs() { return GetTables().items.data(); }

bool SolitaireRoomInterface::DoMenuCommand(i32 commandId, i32 menuId)
{
    const GamesMenu* menu = FindGamesMenu(menuId);
    const i32 id = commandId - kFirstGameItem;
    // The command must belong to the menu it came from. Command 3101030 gives id 24, accepted from
    // menu 3101003 (19 to 34) but refused from 3101002 (0 to 18).
    if (!menu || id < menu->firstGame || id > menu->lastGame)
        return false;
    // The command counts as handled even when StartSolGame only reports the game as not available.
    StartSolGame(id);
    return true;
}

bool SolitaireRoomInterface::SelectVariant(i32 game, i32 variant)
{
    (void)game;
    SetSolGameType(variant);
    if (Player* player = shell ? shell->GetLoggedInPlayer() : nullptr) {
        // Bowling is stored with four seats, its upper limit in GetPlayerLimits, and other games
        // with one. The count is set before the save so that the saved record includes it.
        player->GetGameSettings()->playerCount[SOL_GAME_ID] = static_cast<i8>(variant == SOL_GAME_BOWLING ? 4 : 1);
        player->SaveIfHuman();
    }
    return true;
}

i32 SolitaireRoomInterface::GetHelpTopic(i32 textBase)
{
    (void)textBase;
    // The topic follows the chosen game, whatever text base the caller passes.
    return GetSolGameHelpTopic(GetSolGameType());
}
