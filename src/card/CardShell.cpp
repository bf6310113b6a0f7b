/*
 * Answers what the general Shell asks about this product: its rooms, texts, characters, music,
 * card backs, menus and main screen. Most answers come from the tables at the top, read through
 * getters that check their index. The constructor sets up the game table and registers
 * m_tableContext, and DeleteGameObjects and the destructor undo this. CreateRoom looks for a maker
 * in that table and leaves the result in cardRoom, which PlaySound uses to report activity. Card
 * back answers depend on the current room: French Tarot has its own, and other rooms get Shell's.
 */
#include "card/CardShell.h"

#include "card/CardRoom.h"
#include "card/GameTable.h"
#include "shell/MenuRecords.h"
#include "base/MessageTexts.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"
#include "shell/SpeechRequest.h"
#include "shell/SpeechSituations.h"
#include "base/Assert.h"
#include "veklib/vekMenu.h"

CardShell* cardShell = nullptr;
// Set by CreateRoom, and null after it makes a room that no game supplied, so test it before use.
CardRoom* cardRoom = nullptr;

namespace {

constexpr const char* kSource = "card\\cardshell";
constexpr i32 kTarotRoom = 16;
// No game has this number, so CreateRoom first offers it to each game's CreateOtherRoom and then
// leaves it to Shell.
constexpr i32 kMainScreenRoom = 1000;
constexpr i32 kLeaveForMainScreenItem = 3100001;
constexpr i32 kViewMenu = 100017;
constexpr i32 kEnvironmentItem = 100018;
constexpr i32 kBackgroundsItem = 100023;
constexpr i32 kCardBacksItem = 100024;
// The French Tarot room shows its own eight backs, always the same one on its cards.
constexpr i32 kFirstTarotCardBack = 3117050;
constexpr i32 kNumTarotCardBacks = 8;
constexpr i32 kTarotCardBackView = 3117060;

const char* const kNoNames[] = {nullptr};
// The closing null marks the end of the list; kNoNames holds nothing but that mark and so is an
// empty list.
const char* const kPrfFiles[] = {"optional.prf", "bonus.prf", "fonts.prf", "habits.prf", nullptr};

// Maps a place in the list to a character id, and the two differ: index 2 gives character 6, index
// 6 gives 7. Id 11 is not offered.
constexpr i32 kAICharacters[] = {0, 1, 6, 2, 3, 4, 7, 5, 12, 8, 9, 10};
constexpr i32 kNumAICharacters = sizeof kAICharacters / sizeof kAICharacters[0];

constexpr i32 kMusicTracks[] = {2405004, 2405010, 2405003, 2405002, 2405006, 2405005, 2405007,
                                2405008, 2405001, 2405000, 2405015, 2405016, 2405017};
constexpr i32 kNumMusicTracks = sizeof kMusicTracks / sizeof kMusicTracks[0];
constexpr i32 kMainScreenMusicName = 2405012;

constexpr i32 kMenuItemViews[] = {3300005, 3300006, 3300007, 3300008, 0};
constexpr i32 kSubMenuItemViews[] = {3300005, 0};

// The record with item -1 ends the list. DoProductMenuCommand acts on the second item, 3100001.
const MenuItemRecord kProductMenuItems[] = {
    {3100000, 600040, -1, 0},
    {3100001, 600004, -1, 0},
    {-1, 0, -1, 0},
};

// A button's place in the table is not always its id: places 0 to 17 match, but place 18 has id
// 2000 and place 19 has 2001.
struct MainScreenButton {
    i32 id;
    i32 cel;
    i32 overlayCel;
    i32 rolloverSound;
    // Differs from rolloverSound for ids 13, 16, 2000 and 2001; the other buttons repeat the same
    // number.
    i32 altRolloverSound;
};

// The games in id order, then play online and the face maker.
constexpr MainScreenButton kMainScreenButtons[] = {
    {0, 10, 1, 8306, 8306},       {1, 2, 1, 8306, 8306},        {2, 30, 3, 83011, 83011},
    {3, 20, 2, 8302, 8302},       {4, 14, 1, 8306, 8306},       {5, 16, 2, 8302, 8302},
    {6, 22, 3, 83011, 83011},     {7, 6, 1, 8306, 8306},        {8, 28, 3, 83011, 83011},
    {9, 26, 3, 83011, 83011},     {10, 4, 1, 8306, 8306},       {11, 12, 1, 8306, 8306},
    {12, 18, 2, 8302, 8302},      {13, 34, 4, 8303, 8306},      {14, 0, 0, 8301, 8301},
    {15, 8, 1, 8306, 8306},       {16, 32, 4, 8303, 8306},      {17, 24, 3, 83011, 83011},
    {2000, 38, 6, 8308, 8309},    {2001, 36, 5, 8308, 8309},
};
constexpr i32 kNumMainScreenButtons = sizeof kMainScreenButtons / sizeof kMainScreenButtons[0];
constexpr i32 kMainScreenButtonView = 3100053;
constexpr i32 kMainScreenButtonPressSound = 8300;

// Takes the place in the table, not the id: 18 finds the button with id 2000, while 2000 itself
// finds nothing. The getters below turn the null into -1.
const MainScreenButton* FindButton(i32 i) { return i >= 0 && i < kNumMainScreenButtons ? &kMainScreenButtons[i] : nullptr; }

}  // namespace

CardShell::CardShell(const GameListEntry* games) : Shell(640, 480)
{
    InitGameTable(games);
    SetTableContext(&m_tableContext);
}

CardShell::~CardShell()
{
    // Both registrations are withdrawn only if they still point at this shell, so destroying one
    // shell leaves another's in place.
    if (cardShell == this)
        cardShell = nullptr;
    // The context is a member and dies with the shell, so a pointer left behind would dangle.
    if (&GetTableContext() == &m_tableContext)
        SetTableContext(nullptr);
}

bool CardShell::DeleteGameObjects()
{
    // Shell's own cleanup goes first, while the game table is still filled.
    Shell::DeleteGameObjects();
    ClearGameTable();
    return true;
}

Room* CardShell::CreateRoom(i32 roomNumber)
{
    // Cleared before anything is tried, so that a room made by Shell, or a failure, does not leave
    // the previous room's pointer here.
    cardRoom = nullptr;
    if (roomNumber >= 0 && roomNumber < GetNumberOfGames()) {
        // A game with no interface, or one whose CreateRoom gives null, falls through to
        // Shell::CreateRoom at the end. Negative numbers go there directly.
        RoomInterface* game = GetRoomInterface(roomNumber);
        if (CardRoom* made = game ? game->CreateRoom() : nullptr) {
            cardRoom = made;
            return made;
        }
    } else if (roomNumber >= 0) {
        // A number no game has may be a game's own room (the solitaire lobby): each game is asked.
        for (i32 i = 0; i < GetNumberOfGames(); ++i) {
            RoomInterface* game = gameTable[i].roomInterface;
            // The first game to return a room wins, so table order decides if two games know the
            // same number.
            if (CardRoom* made = game ? game->CreateOtherRoom(roomNumber) : nullptr) {
                cardRoom = made;
                return made;
            }
        }
    }
    return Shell::CreateRoom(roomNumber);
}

RoomInterface* CardShell::GetRoomInterface(i32 game)
{
    for (i32 i = 0; i < GetNumberOfGames(); ++i)
        if (gameTable[i].gameId == game)
            return gameTable[i].roomInterface;
    VEK_ASSERT(false, kSource);
    return nullptr;
}

i32 CardShell::GetNumberOfGames() { return NUM_GAMES; }

i32 CardShell::GetNumGameRooms() { return NUM_GAMES; }

i32 CardShell::GetGameTextBase(i32 roomNumber)
{
    // -1 stands for the current room.
    if (roomNumber == -1)
        roomNumber = GetCurrentRoomNum();
    // A game may answer another topic than its own text base: Solitaire's follows the solitaire
    // game the player chose.
    for (const GameTableEntry& entry : gameTable)
        if (entry.gameId == roomNumber)
            return entry.roomInterface ? entry.roomInterface->GetHelpTopic(entry.textBase) : entry.textBase;
    // Reached for a room that is no game's, such as the main screen; the caller then gets 0.
    VEK_ASSERT(false, kSource);
    return 0;
}

const char* CardShell::GetProductName() { return GetText(3100000); }

const char* CardShell::GetProductTitle() { return GetText(3100001); }

const char* CardShell::GetWindowTitle() { return GetText(3100002); }

const char* CardShell::GetAboutText() { return GetText(3100003); }

const char* CardShell::GetIniFileName() { return GetText(3100004); }

const char* CardShell::GetWinHelpFileName() { return GetText(3100005); }

const char* CardShell::GetMovieFileName() { return GetText(3100006); }

// GetDataPackName answers through this method, so a change here renames the data pack too.
const char* CardShell::GetPrfName() { return "Zelbo Card Games 5.prf"; }

NameList CardShell::GetResourceFolders() { return kNoNames; }

NameList CardShell::GetPrfFolders() { return kNoNames; }

NameList CardShell::GetPrfFiles() { return kPrfFiles; }

i32 CardShell::GetNumAICharacters() { return kNumAICharacters; }

i32 CardShell::GetAICharacterId(i32 index)
{
    if (index < 0 || index >= kNumAICharacters) {
        VEK_ASSERT(false, kSource);
        // 0 is a real character id, so -1 marks the bad index.
        return -1;
    }
    return kAICharacters[index];
}

bool CardShell::RemapSituation(SpeechRequest* request)
{
    if (!request)
        return false;
    // The request is rewritten in place, and the result tells the caller whether the number really
    // changed. RemapAlternativeSituation does the same for the alternative and leaves the
    // situation alone.
    i32 remapped = RemapSituationId(request->situation);
    bool changed = remapped != request->situation;
    request->situation = remapped;
    return changed;
}

bool CardShell::RemapAlternativeSituation(SpeechRequest* request)
{
    if (!request)
        return false;
    i32 remapped = RemapSituationId(request->alternative);
    bool changed = remapped != request->alternative;
    request->alternative = remapped;
    return changed;
}

i32 CardShell::GetNumMusicTracks() { return kNumMusicTracks; }

i32 CardShell::GetMusicTrack(i32 index)
{
    if (index < 0 || index >= kNumMusicTracks) {
        VEK_ASSERT(false, kSource);
        return 0;
    }
    return kMusicTracks[index];
}

const char* CardShell::GetMusicTrackName(i32 song)
{
    // The main screen's music is also track 1 of the list, so it is named from its own text there
    // as well.
    return song == GetMainScreenMusic() ? GetText(kMainScreenMusicName) : Shell::GetMusicTrackName(song);
}

i32 CardShell::PlaySound(i32 number, vekScript* client, i32 loopCount, i32 volume, i32 pan)
{
    // Rooms made by Shell leave cardRoom null, and their sounds count for nobody.
    if (cardRoom)
        cardRoom->NoteActivity();
    return Shell::PlaySound(number, client, loopCount, volume, pan);
}

i32 CardShell::GetNumCardBacks() { return IsCurrentRoom(kTarotRoom) ? kNumTarotCardBacks : Shell::GetNumCardBacks(); }

i32 CardShell::GetCardBack(i32 index)
{
    if (!IsCurrentRoom(kTarotRoom))
        return Shell::GetCardBack(index);
    if (index < 0 || index >= kNumTarotCardBacks) {
        VEK_ASSERT(false, kSource);
        return 0;
    }
    // Gives 3117050 to 3117057 for index 0 to 7.
    return kFirstTarotCardBack + index;
}

bool CardShell::HasCardFaceChoice() { return !IsCurrentRoom(kTarotRoom); }

// GetCardViewNumber takes the picture of hidden and face-down cards from here, so in the French
// Tarot room they show 3117060 whatever back the player chose elsewhere.
i32 CardShell::GetCardBackView() { return IsCurrentRoom(kTarotRoom) ? kTarotCardBackView : Shell::GetCardBackView(); }

void CardShell::SetCardBackView(i32 view)
{
    // A back chosen in the French Tarot room is not kept.
    if (!IsCurrentRoom(kTarotRoom))
        Shell::SetCardBackView(view);
}

bool CardShell::InitMenu(vekMenu* menu, i32 menuId)
{
    // The answer is true whether or not items are added. With no room object to ask, both items
    // are offered.
    if (!menu || menuId != kViewMenu || !IsGameRoom(-1))
        return true;
    // Each goes directly after the environment item, so the backgrounds end up above the backs.
    if (!room || !room->HasFixedCardBacks())
        menu->AddItemByID(kCardBacksItem, -1, kEnvironmentItem, false);
    if (!room || !room->HasFixedBackground())
        menu->AddItemByID(kBackgroundsItem, -1, kEnvironmentItem, false);
    return true;
}

i32 CardShell::GetMenuItemView(i32 index)
{
    // The count includes the closing 0, so index 4 answers 0 just as an index out of range does,
    // and a caller can stop at the first 0.
    constexpr i32 count = sizeof kMenuItemViews / sizeof kMenuItemViews[0];
    return index >= 0 && index < count ? kMenuItemViews[index] : 0;
}

i32 CardShell::GetSubMenuItemView(i32 index)
{
    constexpr i32 count = sizeof kSubMenuItemViews / sizeof kSubMenuItemViews[0];
    return index >= 0 && index < count ? kSubMenuItemViews[index] : 0;
}

ShellPoint* CardShell::GetMenuBarPosition(ShellPoint* out)
{
    if (out)
        *out = {0, 455};
    return out;
}

const MenuItemRecord* CardShell::GetProductMenuItemDefs() { return kProductMenuItems; }

bool CardShell::DoProductMenuCommand(i32 item, i32 menu)
{
    (void)menu;
    // Only a game room is asked to confirm, and a refusal keeps the player there. The test for a
    // null room must come before the call on it.
    if (item == kLeaveForMainScreenItem && (!IsGameRoom(-1) || !room || room->ConfirmLeaveGame()))
        NewRoom(kMainScreenRoom);
    // The room goes on with its own handling of every item.
    return false;
}

i32 CardShell::GetNumMainScreenButtons() { return kNumMainScreenButtons; }

i32 CardShell::GetMainScreenButtonView(i32 i) { return FindButton(i) ? kMainScreenButtonView : -1; }

i32 CardShell::GetMainScreenButtonCel(i32 i) { return FindButton(i) ? FindButton(i)->cel : -1; }

i32 CardShell::GetMainScreenButtonId(i32 i) { return FindButton(i) ? FindButton(i)->id : -1; }

i32 CardShell::GetMainScreenButtonRolloverSound(i32 i) { return FindButton(i) ? FindButton(i)->rolloverSound : -1; }

i32 CardShell::GetMainScreenButtonAltRolloverSound(i32 i)
{
    return FindButton(i) ? FindButton(i)->altRolloverSound : -1;
}

// One press sound serves all the buttons; the lookup only checks the index.
i32 CardShell::GetMainScreenButtonPressSound(i32 i) { return FindButton(i) ? kMainScreenButtonPressSound : -1; }

i32 CardShell::GetMainScreenButtonOverlayCel(i32 i) { return FindButton(i) ? FindButton(i)->overlayCel : -1; }

ShellPoint* CardShell::GetInternetOrCDButtonPosition(ShellPoint* out)
{
    if (out)
        *out = {20, -257};
    return out;
}

ShellPoint* CardShell::GetCreditsTextPosition(ShellPoint* out)
{
    if (out)
        *out = {0, 352};
    return out;
}

i32 CardShell::GetSettingsTabView(i32 tab)
{
    // Tabs count from 1 here, so tab 1 gives 3100250 and tab 3 gives 3100252.
    switch (tab) {
    case 1:
        return 3100250;
    case 2:
        return 3100251;
    case 3:
        return 3100252;
    default:
        return 0;
    }
}
