/*
 * Runs the program's flow from start-up to exit. Init fills the seats with empty players, reads
 * the ini switches, makes the sound channels and asks for the first room. StartGame and ChooseGame
 * lead to NewRoom, and SwitchRoom replaces the global room with one made by CreateRoom. The
 * globals shell and room can both be null, so the free functions test them before use. Many
 * virtual answers here are neutral defaults for a product's shell to override.
 */
#include "shell/Shell.h"

#include "shell/CreditsRoom.h"
#include "shell/DialogStyle.h"
#include "shell/InternetOrCDRoom.h"
#include "shell/IntroMovieRoom.h"
#include "shell/MainScreenRoom.h"
#include "base/MessageTexts.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"
#include "shell/SpeechInstances.h"
#include "base/MessageBox.h"
#include "base/Assert.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/ResourceManager.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"
#include "veklib/platform/VWindow.h"
#include "veklib/vekEvent.h"
#include "veklib/vekMenu.h"
#include "veklib/vekPlane.h"
#include "veklib/vekRolloverButton.h"
#include "veklib/vekSound.h"

#include <cstdio>
#include <cstring>

Shell* shell = nullptr;
Room* room = nullptr;

char productIniFileName[PRODUCT_TEXT_SIZE] = "";
char productName[PRODUCT_TEXT_SIZE] = "";
char productTitle[PRODUCT_TEXT_SIZE] = "";
char productWindowTitle[PRODUCT_TEXT_SIZE] = "";
char productDataPackName[PRODUCT_TEXT_SIZE] = "";
char productHelpFileName[PRODUCT_TEXT_SIZE] = "";
char productMovieFileName[PRODUCT_TEXT_SIZE] = "";

namespace {

constexpr const char* kSource = "card\\shell\\shell";
constexpr i32 kMainScreenRoom = 1000;
constexpr i32 kIntroMovieRoom = 1001;
constexpr i32 kCreditsRoom = 1002;
constexpr i32 kExitScreenRoom = 1100;
constexpr i32 kSyncViewerRoom = 1004;
constexpr i32 kTooFewHumansText = 93;
constexpr i32 kTooFewHumansCaption = 94;
constexpr i32 kFileMenu = 100000;
constexpr i32 kQuitItem = 100002;
constexpr i32 kSyncViewerItem = 100010;

// A null text becomes an empty string, and a text longer than 259 characters is cut to fit with
// its terminator.
void CopyProductText(char* buffer, const char* text)
{
    std::snprintf(buffer, PRODUCT_TEXT_SIZE, "%s", text ? text : "");
}

const char* ProductTitleForTexts() { return productTitle; }

// The title of the game whose room is current, for the %g of message texts.
const char* CurrentGameTitle()
{
    // Here -1 stands for the current room, so on the main screen the answer is null and no
    // interface is looked up.
    if (!shell || !shell->IsGameRoom(-1))
        return nullptr;
    RoomInterface* game = shell->GetRoomInterface(shell->GetCurrentRoomNum());
    return game ? game->GetTitle() : nullptr;
}

ShellPoint* SetPoint(ShellPoint* out, i32 x, i32 y)
{
    if (out) {
        out->x = x;
        out->y = y;
    }
    return out;
}

}  // namespace

Shell::Shell(i32 width, i32 height) : vekShell(width, height)
{
    SetGameTitleHook(CurrentGameTitle);
    InstallSituationInstances();
    CheckSituationTables();
}

Shell::~Shell()
{
    // With -1 the switch ends with room null and makes no new room. It comes first, while the
    // sounds and players still exist.
    Shell::SwitchRoom(-1);
    for (vekSound*& sound : m_apoSounds) {
        delete sound;
        sound = nullptr;
    }
    // The players were deleted at exit by DeleteGameObjects; a shell that never got there
    // still leaves nothing behind.
    for (i32 i = 0; i < m_iNumPlayers; ++i)
        delete players[i];
    delete[] players;
    players = nullptr;
    m_iNumPlayers = 0;
    ResourceManager::ClearPrfFolders();
    ResourceManager::ClearResourceFolders();
    ResourceManager::ClearPrfNames();
    SetGameTitleHook(nullptr);
    SetProductTitleHook(nullptr);
    if (shell == this)
        shell = nullptr;
}

void Shell::CopyProductTexts()
{
    CopyProductText(productIniFileName, GetIniFileName());
    CopyProductText(productName, GetProductName());
    CopyProductText(productTitle, GetProductTitle());
    CopyProductText(productWindowTitle, GetWindowTitle());
    CopyProductText(productDataPackName, GetDataPackName());
    CopyProductText(productHelpFileName, GetWinHelpFileName());
    CopyProductText(productMovieFileName, GetMovieFileName());
    // Set after the copies, so the hook finds productTitle already filled.
    SetProductTitleHook(ProductTitleForTexts);
}

void Shell::Init()
{
    // The player record keeps one byte per game and per computer character.
    VEK_ASSERT(GetNumberOfGames() < MAX_POSSIBLE_GAMES, kSource);
    VEK_ASSERT(GetNumAICharacters() < MAX_POSSIBLE_CHARACTERS, kSource);
    vekShell::Init();
    // The array is made once and starts with null entries, so the delete in the seat loop below
    // does nothing the first time. A repeated Init keeps the array and replaces the players in it.
    if (!players) {
        m_iNumPlayers = GetNumSeats();
        players = new Player*[static_cast<size_t>(m_iNumPlayers)]();
    }
    VIniFile* ini = application ? application->GetIniFile() : nullptr;
    // Cleared first, so a missing ini file and an empty entry both end in the default URL below.
    m_szPlayURL[0] = 0;
    if (ini)
        ini->GetString("PlayURL", "", m_szPlayURL, sizeof m_szPlayURL);
    if (m_szPlayURL[0] == 0)
        std::snprintf(m_szPlayURL, sizeof m_szPlayURL, "%s", GetDefaultPlayURL());
    m_bSkipMovie = ini && ini->GetInt("SkipMovie", 0) != 0;
    m_bSpecialDebugMode = ini && ini->GetInt("SpecialDebugMode", 0) != 0;
    m_bShowAllHands = ini && ini->GetInt("ShowAllHands", 0) != 0;
    // Without an ini file this switch is on, while the three above are off.
    m_bInternetOrCDRoom = !ini || ini->GetInt("InternetOrCDRoom", 1) != 0;
    for (i32 seat = 0; seat < m_iNumPlayers; ++seat) {
        delete players[seat];
        players[seat] = CreatePlayer();
        players[seat]->Reset(seat, SEAT_KIND_EMPTY);
    }
    ResourceManager* manager = application ? application->GetResourceManager() : nullptr;
    for (vekSound*& sound : m_apoSounds) {
        delete sound;
        sound = new vekSound(manager);
    }
    // Comes last, so that the first room finds players, sounds and switches ready. The movie needs
    // both conditions: SkipMovie=1 or a product without a movie leads straight to the main screen.
    NewRoom(!m_bSkipMovie && HasIntroMovie() ? kIntroMovieRoom : GetMainScreenRoomNum());
}

Room* Shell::CreateRoom(i32 roomNumber)
{
    // The games' rooms and the solitaire lobby are made by the product's shell.
    switch (roomNumber) {
    case kMainScreenRoom:
        return new MainScreenRoom;
    case kIntroMovieRoom:
        return new IntroMovieRoom;
    case kCreditsRoom:
        return new CreditsRoom;
    case kExitScreenRoom:
        return new ExitScreenRoom;
    default:
        return CreateInternetOrSyncRoom(roomNumber);
    }
}

void Shell::NewRoom(i32 roomNumber)
{
    // Seat 0 is null before Init has filled the seats and again after DeleteGameObjects; then
    // there are no computer players to remove.
    if (players && players[0])
        RemoveComputerPlayers();
    vekShell::NewRoom(roomNumber);
}

void Shell::SwitchRoom(i32 roomNumber)
{
    if (room)
        UpdateColors(GetColorFactor());
    VWindow* window = application ? application->GetWindow() : nullptr;
    if (window)
        window->ClearDirtyRects();
    vekShell::SwitchRoom(roomNumber);
    // Cleared before the new room is made, so code that runs during its construction sees no
    // current room instead of the old one. Init is called only after room points to the new
    // object.
    room = nullptr;
    if (roomNumber == -1)
        return;
    i32 picture = GetRoomChangePicture();
    if (picture != 0 && pMainPlane) {
        // Shown while the new room is built.
        pMainPlane->Open();
        pMainPlane->SetBackgroundView(picture, 0);
        if (VWindow* planeWindow = pMainPlane->GetWindow())
            planeWindow->UpdateAll();
    }
    // Switched off before the room is created, so its constructor and Init already find the music
    // setting off.
    if (roomNumber == kSyncViewerRoom && GetLoggedInPlayer())
        GetLoggedInPlayer()->GetGameSettings()->musicOn = 0;
    room = CreateRoom(roomNumber);
    // CreateRoom found nothing for this number: the failure is reported and room stays null, which
    // is why users of room test it.
    if (!room) {
        Assert("room", kSource, __LINE__);
        return;
    }
    room->Init();
}

bool Shell::IsGameRoom(i32 roomNumber)
{
    if (roomNumber == -1)
        roomNumber = GetCurrentRoomNum();
    // With 20 game rooms, 0 to 19 pass unless one is the main screen, and 20 fails. If the current
    // room is itself -1, the lower bound rejects it.
    return roomNumber != GetMainScreenRoomNum() && roomNumber >= 0 && roomNumber < GetNumGameRooms();
}

// Has no lower bound of its own; StartGame tests game >= 0 before calling it.
bool Shell::IsValidGame(i32 game) { return game != GetMainScreenRoomNum() && game < GetNumGameRooms(); }

bool Shell::IsCurrentRoom(i32 roomNumber) { return GetCurrentRoomNum() == roomNumber; }

void Shell::StartGame(i32 game, i32 variant)
{
    if (room && !room->ConfirmLeaveGame())
        return;
    // Stays null for the main screen and other rooms that are not games; those skip the player
    // checks and go directly to NewRoom.
    RoomInterface* gameInterface = game >= 0 && IsValidGame(game) ? GetRoomInterface(game) : nullptr;
    if (gameInterface) {
        i32 limits[NUM_PLAYER_LIMITS] = {};
        gameInterface->GetPlayerLimits(limits, variant);
        i32 humans = GetNumHumanPlayers();
        // Too few humans: the game does not start now. The log-in dialog receives the game and
        // variant along with the request.
        if (humans < limits[LIMIT_HUMANS_MIN]) {
            ShowMessageBox(GetText(kTooFewHumansText), GetText(kTooFewHumansCaption), MB_OK);
            if (room)
                room->ShowLoginDialog(false, false, game, variant, false);
            return;
        }
        if (humans > limits[LIMIT_HUMANS_MAX]) {
            // Everyone after the last human the game takes leaves the table.
            i32 firstToEmpty = 0;
            // Stops one seat past the last human allowed. With human, computer, human, human and a
            // maximum of 2, the count reaches 2 at seat 2 and firstToEmpty ends at 3, so only seat
            // 3 is emptied. Computer players beyond that point are emptied as well.
            for (i32 counted = 0; firstToEmpty < m_iNumPlayers && counted < limits[LIMIT_HUMANS_MAX];
                 ++firstToEmpty)
                if (IsPlayerHuman(firstToEmpty))
                    ++counted;
            for (i32 seat = firstToEmpty; seat < m_iNumPlayers; ++seat)
                players[seat]->Reset(seat, SEAT_KIND_EMPTY);
        }
        // Selected before NewRoom, so the variant is settled when the game's room is built.
        gameInterface->SelectVariant(game, variant);
    }
    NewRoom(game);
}

void Shell::ChooseGame(i32 roomNumber)
{
    if (!IsGameRoom(roomNumber)) {
        NewRoom(roomNumber);
        return;
    }
    RoomInterface* game = GetRoomInterface(roomNumber);
    // A variation dialog that opens takes over the choice, and nothing starts here. Without one
    // the game starts at once with variant -1.
    if (!game || !game->ShowVariationDialog())
        StartGame(roomNumber, -1);
}

void Shell::HandleEvent(vekEvent* event)
{
    // Acts on the key's release, so holding it down does not flip the mode repeatedly. The event
    // is still passed to the base class afterwards.
    if (event->type == kEventKeyUp && event->keyCode == 'w' &&
        (event->modifiers & (kModControl | kModNavigation)) != 0) {
        m_bAlternateMode = !m_bAlternateMode;
        // The engine's copy must follow the member. The menu is updated last because it reads the
        // new mode through IsAlternateMode.
        shellAlternateMode = m_bAlternateMode;
        UpdateAlternateModeMenu();
    }
    vekShell::HandleEvent(event);
}

bool Shell::DeleteGameObjects()
{
    for (i32 seat = 0; seat < m_iNumPlayers; ++seat) {
        delete players[seat];
        // The array itself is left to the destructor; a null entry makes its second delete a no-op
        // and tells NewRoom to leave the seats alone.
        players[seat] = nullptr;
    }
    for (i32 game = 0; game < GetNumberOfGames(); ++game)
        delete GetRoomInterface(game);
    return true;
}

bool Shell::IsMemoryReportWanted() { return engineSwitches.showMemoryStats; }

const char* Shell::GetMessageText(i32 textNumber) { return GetText(textNumber); }

const char* Shell::GetKeyName(char key)
{
    // The cases are ASCII codes, such as 8 for backspace, 13 for Enter, 27 for Escape and 32 for
    // space. A key not listed gives an empty string, not null.
    switch (key) {
    case 8:
        return GetText(500025);
    case 13:
        return GetText(500026);
    case 27:
        return GetText(500027);
    case 32:
        return GetText(500028);
    case 1:
        return GetText(500030);
    default:
        return "";
    }
}

const char* Shell::GetTitleFormat() { return IsGameCollection() ? GetText(500031) : "%s%s"; }

const char* Shell::GetQuitMessage() { return GetText(500032); }

const char* Shell::GetQuitTitle() { return GetText(500033); }

// The three pointers must be valid, since unlike SetPoint this writes without testing for null.
void Shell::GetDialogShadowColor(i32* r, i32* g, i32* b)
{
    *r = kDialogEtchShadow[0];
    *g = kDialogEtchShadow[1];
    *b = kDialogEtchShadow[2];
}

void Shell::GetDialogHighlightColor(i32* r, i32* g, i32* b)
{
    *r = kDialogEtchHighlight[0];
    *g = kDialogEtchHighlight[1];
    *b = kDialogEtchHighlight[2];
}

const char* Shell::GetDefaultPlayURL() { return GetText(500195); }

void Shell::CopyGameTitle(i32 game, char* buffer, i32 size)
{
    if (!buffer || size <= 0)
        return;
    RoomInterface* gameInterface = GetRoomInterface(game);
    // An unknown game gives an empty title. With size 5, "Hearts" is stored as "Hear" and a
    // terminator.
    std::snprintf(buffer, static_cast<size_t>(size), "%s", gameInterface ? gameInterface->GetTitle() : "");
}

// This and the position getters below answer the origin until a product overrides them. They
// return the caller's own pointer, so a null one comes back as null.
ShellPoint* Shell::GetMenuBarPosition(ShellPoint* out) { return SetPoint(out, 0, 0); }

ShellPoint* Shell::GetMainScreenButtonPosition(ShellPoint* out, i32 i)
{
    (void)i;
    return SetPoint(out, 0, 0);
}

ShellPoint* Shell::GetMainScreenDecorPosition(ShellPoint* out) { return SetPoint(out, 0, 0); }

ShellPoint* Shell::GetOnlineAnimationPosition(ShellPoint* out) { return SetPoint(out, 0, 0); }

ShellPoint* Shell::GetInternetOrCDButtonPosition(ShellPoint* out) { return SetPoint(out, 0, 0); }

ShellPoint* Shell::GetCreditsTextPosition(ShellPoint* out) { return SetPoint(out, 0, 0); }

ShellPoint* Shell::GetAboutOrigin(ShellPoint* out) { return SetPoint(out, 0, 0); }

i32 Shell::GetFaceMakerButtonIndex()
{
    // Searches by id, so a product may order its buttons freely. The fallback 0 is also the index
    // of the first button.
    for (i32 i = 0; i < GetNumMainScreenButtons(); ++i)
        if (GetMainScreenButtonId(i) == 2001)
            return i;
    return 0;
}

vekSound* Shell::GetShellSound(i32 index) const
{
    // Within the range the answer is still null until Init has made the channels.
    return index >= 0 && index < NUM_SHELL_SOUNDS ? m_apoSounds[index] : nullptr;
}

bool Shell::IsCurrentRoomReplaying() { return room && room->IsReplaying(); }

void UpdateAlternateModeMenu()
{
    vekMenu* menu = room ? room->GetMenu(kFileMenu) : nullptr;
    if (!menu || !shell)
        return;
    // The two calls mirror each other, so leaving the mode reverses what entering it did. Call
    // this after the flag has changed, and with a room whose file menu exists; otherwise it does
    // nothing.
    if (shell->IsAlternateMode())
        menu->UpdateItem(kSyncViewerItem, kQuitItem);
    else
        menu->UpdateItem(kQuitItem, kSyncViewerItem);
}

// Needs both the SpecialDebugMode ini switch, read at Init, and the alternate mode, toggled by key
// while running.
bool IsSpecialDebugModeActive() { return shell && shell->IsAlternateMode() && shell->IsSpecialDebugMode(); }

// Asks the virtual method, so a product's override decides; without a shell the answer is false.
bool GetShowAllHands() { return shell && shell->GetShowAllHands(); }
