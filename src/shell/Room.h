#pragma once
// The base of every room of the program. The shell screens derive from it directly, every game
// room through CardRoom. It gives each room its menu bar and menus (looked up in the games'
// tables first, then the card shell's, then the shell's own), the command dispatcher, the
// dialog openers, the seat pop-up menu, plaque placement, the win celebration, and the hooks
// through which the shell, its dialogs and the saved games ask the room about its game.
#include "shell/GameSaver.h"
#include "shell/MenuRecords.h"
#include "base/Types.h"
#include "veklib/vekRoom.h"

class AboutDialog;
class Character;
class GettingStartedDialog;
class Plaque;
struct ShellPoint;
class Player;
class SettingsDialog;
class vekEvent;
class vekPlane;
class vekSound;
class vekTab;
class WinAnimation;

// Seat pop-up menus, by what the clicked seat allows.
enum : i32 {
    kSeatMenuRemoveLogInCharacters = 5000,
    kSeatMenuRemoveCharacters = 5001,
    kSeatMenuRemoveLogIn = 5002,
    kSeatMenuLogInCharacters = 5003,
    kSeatMenuLogIn = 5004,
    kSeatMenuCharacters = 5005,
    kStatisticsGamesMenu = 5006,
};

// Shell commands.
enum : i32 {
    kCmdQuit = 100002,
    kCmdStatistics = 100004,
    kCmdLogIn = 100005,
    kCmdSaveGame = 100006,
    kCmdRestoreGame = 100007,
    kCmdNewGame = 100008,
    kCmdSyncViewer = 100010,
    kCmdPlayOnline = 100013,
    kCmdFaceMaker = 100014,
    kCmdMainScreen = 100015,
    kCmdEnvironment = 100018,
    kCmdPlayersPage = 100019,
    kCmdGameOptionsPage = 100020,
    kCmdFullScreen = 100021,
    kCmdWindowed = 100022,
    kCmdBackgrounds = 100023,
    kCmdCardBacks = 100024,
    kCmdStopReplay = 100034,
    kCmdHelp = 100035,
    kCmdGameHelp = 100038,
    kCmdGettingStarted = 100039,
    kCmdSetupWizard = 100040,
    kCmdCredits = 100041,
    kCmdAbout = 100042,
    kCmdWebSite = 100043,
    kCmdRemovePlayer = 100044,
    kCmdSeatLogIn = 100045,
    kCmdFirstCharacter = 100046,
    kCmdLastCharacter = 100070,
    kCmdToggleFullScreen = -100,  // Alt+Enter
};

class Room : public vekRoom, public SavedGameRoom {
public:
    Room();
    ~Room() override;

    // vekRoom's operations.
    void Init() override;
    void HandleEvent(vekEvent* event) override;
    void Doit() override;
    // While a modal dialog runs: each seated character's figure script advances one step.
    void DoitModal() override;
    bool HasMenuBar() override { return true; }
    bool CreateMenus() override;
    bool InitMenu(vekMenu* menu, i32 menuId) override;
    bool GetMenuBar(i32* x, i32* y, vekMenuBarEntry** table) override;
    bool GetSubMenu(i32 menuId, vekMenuBarEntry* entry) override;
    bool GetMenuDef(i32 menuId, vekMenuDef* definition) override;
    bool GetMenuItemDef(i32 itemId, vekMenuItemDef* item) override;
    void DoMenuCommand(i32 commandId, i32 menuId) override;

    // The table of the bar: the games' or the shell screens'.
    virtual bool GetMenuBarRecords(i32* x, i32* y, const MenuBarRecord** table);
    virtual bool GetSubMenuRecord(i32 menuId, const MenuBarRecord** out);
    virtual void DisableCurrentGameMenuItem() {}
    virtual bool SaveOnlyWhenIdle() { return false; }
    virtual bool UsesGameMenuBar() { return true; }
    virtual void RefreshDisplay() {}
    // Whether leaving the current game loses nothing.
    bool CanDiscardGame() override { return false; }
    virtual void NewGame(bool confirmed) { (void)confirmed; }
    bool HasFixedSaveSize() override { return true; }
    u32 GetSaveGameSize() override;
    void SaveGame(u8* state) override { (void)state; }
    void RestoreGame(const u8* state, u32 size) override
    {
        (void)state;
        (void)size;
    }
    virtual void OnEnvironmentChanged() {}
    virtual bool ShowsCharacters() { return true; }
    virtual bool SkipsNewGameQuestion() { return true; }
    // A room that wants silence: the shell's music stops while it is current.
    virtual bool IsMusicSuppressed() { return false; }
    virtual bool DisablesGameSettingsPage() { return false; }
    virtual bool DisablesPlayersPage() { return false; }

    // The settings dialog's game page and players page.
    virtual void BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase)
    {
        (void)tab;
        (void)secondTab;
        (void)dialog;
        (void)idBase;
    }
    virtual void OnSettingsButtonClicked(SettingsDialog* dialog, i32 idBase, i32 id) { Ignore(dialog, idBase, id); }
    virtual void OnSettingsCheckBoxChanged(SettingsDialog* dialog, i32 idBase, i32 id) { Ignore(dialog, idBase, id); }
    virtual void OnSettingsSliderDragged(SettingsDialog* dialog, i32 idBase, i32 id) { Ignore(dialog, idBase, id); }
    virtual void OnSettingsSliderChanged(SettingsDialog* dialog, i32 idBase, i32 id) { Ignore(dialog, idBase, id); }
    virtual void OnSettingsDropListChosen(SettingsDialog* dialog, i32 idBase, i32 item, i32 id)
    {
        (void)item;
        Ignore(dialog, idBase, id);
    }
    virtual void ApplySettingsPage(SettingsDialog* dialog, i32 idBase) { Ignore(dialog, idBase, 0); }
    virtual bool SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase)
    {
        Ignore(dialog, idBase, 0);
        return false;
    }
    virtual void BuildPlayersPageExtras(vekTab* tab, SettingsDialog* dialog, i32 idBase)
    {
        (void)tab;
        Ignore(dialog, idBase, 0);
    }
    virtual void OnSeatCleared(i32 seat) { (void)seat; }
    virtual void OnPlayersPageBuilt() {}
    // One {x, y} per seat: the seat boxes of the players page.
    virtual void GetSettingsSeatPositions(ShellPoint* points);
    // The table seat that a seat box of the players page stands for: a table that leaves a seat
    // empty between its players (Skat's top) shows them in its first boxes all the same. A
    // one-to-one mapping of all the shell's seats.
    virtual i32 GetSettingsTableSeat(i32 pageSeat) { return pageSeat; }
    virtual void OnGettingStartedClosed() {}
    virtual void ShowPlayersPageHelp(vekEvent* event, i32 helpText)
    {
        (void)event;
        (void)helpText;
    }
    virtual bool LocksPlayerChoice() { return false; }
    virtual bool LocksPlayerCount() { return false; }
    virtual void ApplyPlayersPage(vekTab* tab, SettingsDialog* dialog, i32 idBase)
    {
        (void)tab;
        Ignore(dialog, idBase, 0);
    }

    // Looks.
    virtual void OnBackgroundChanged();
    virtual bool HasFixedBackground() { return false; }
    virtual void OnCardBacksChanged() {}
    virtual bool HasFixedCardBacks() { return false; }

    // The seats' figures and plaques.
    virtual void OnCharacterLeftMouseDown(vekEvent* event, Character* character)
    {
        (void)event;
        (void)character;
    }
    virtual void OnCharacterLeftMouseUp(vekEvent* event, Character* character);
    virtual void OnCharacterRightMouseDown(vekEvent* event, Character* character)
    {
        (void)event;
        (void)character;
    }
    virtual void OnCharacterRightMouseUp(vekEvent* event, Character* character)
    {
        (void)event;
        (void)character;
    }
    virtual void OnPlaqueLeftMouseUp(vekEvent* event, Player* player)
    {
        (void)event;
        (void)player;
    }
    virtual bool CanShowSeatMenu(Character* character)
    {
        (void)character;
        return true;
    }
    virtual bool ConfirmsPlayerChange() { return !CanDiscardGame(); }
    virtual bool CompactsSeats() { return true; }
    virtual bool CanChangePlayer(i32 seat, Player* player, bool fromSeatMenu)
    {
        (void)seat;
        (void)player;
        (void)fromSeatMenu;
        return true;
    }
    virtual void OnPlayersChanged(bool restart) { (void)restart; }
    virtual void ChooseSeatCharacter(i32 characterId);
    virtual void SetSeatPlayer(i32 seat, Player* player);
    virtual void CopyPlayer(Player* to, const Player* from);
    virtual void CopyPlayerToSeat(i32 seat, const Player* from);
    virtual void ReleaseSettingsPlayer(Player* player) { (void)player; }
    virtual void FillGettingStarted(GettingStartedDialog* dialog) { (void)dialog; }
    // The text beside Getting Started's Options button, for a game whose page sets no rules;
    // 0 keeps the shell's own.
    virtual i32 GetGettingStartedOptionsText() { return 0; }

    // Questions and dialogs.
    virtual bool ConfirmLeaveGame();
    virtual void ShowLoginDialog(bool startFlag, bool updateMusic, i32 game, i32 variant, bool seatLogin);
    // Without force, only when the logged-in player's getting-started switch of the game is on.
    virtual bool ShowGettingStarted(bool force, bool openedByRoom);
    virtual void CloseGettingStarted();
    virtual void ShowStatistics();
    virtual void EndGame() {}

    // Plaques.
    virtual i32 GetPlaqueView(bool highlighted);
    virtual i32 GetPlaqueNameFont() { return 31; }
    virtual i32 GetPlaqueSecondLineFont() { return 31; }
    virtual void PositionPlaque(Plaque* plaque, Character* character);
    // The lowest row a message box over the room may reach; the picture's height when the whole
    // room may be covered.
    virtual i32 GetMessageBoxBottom() { return 480; }
    virtual void PositionPlaqueName(Plaque* plaque, Character* character);
    virtual void PositionPlaqueSecondLine(Plaque* plaque, Character* character);
    // 0: no marker.
    virtual i32 GetPlaqueMarkerView(i32 roomNum, Player* player, i32* cel, i32* dy, i32* dx, i32* w)
    {
        (void)roomNum;
        (void)player;
        (void)cel;
        (void)dy;
        (void)dx;
        (void)w;
        return 0;
    }
    virtual i32 GetSeatX(i32 seat) { (void)seat; return 0; }
    virtual i32 GetSeatY(i32 seat) { (void)seat; return 0; }

    // The game's state, for the shell and the saved games.
    bool IsBadSavedGame(const u8* state, u32 size) override
    {
        (void)state;
        (void)size;
        return false;
    }
    virtual bool IsAtStartOfHand() { return false; }
    virtual Character* GetCharacterToMove() { return nullptr; }
    // 0: the player's card back applies.
    virtual i32 GetFixedCardBackView() { return 0; }
    virtual i32 GetPartner(i32 seat) { (void)seat; return -1; }
    virtual bool IsReplaying() { return m_bReplaying; }
    void SetReplaying(bool on) override { m_bReplaying = on; }
    virtual void ShowPrompt(i32 kind, i32 id, i32 x, i32 y, i32 a, i32 b)
    {
        (void)kind;
        (void)id;
        (void)x;
        (void)y;
        (void)a;
        (void)b;
    }
    virtual void ShowSeatPrompt(i32 seat) { (void)seat; }
    virtual i32 GetPromptAt(i32 a, i32 b, i32 c)
    {
        (void)a;
        (void)b;
        (void)c;
        return 0;
    }
    virtual i32 GetSeatPrompt(i32 seat) { (void)seat; return 0; }

    // Operations the games and the shell call.
    void EnableSaveCommand(bool enable);
    // True while the room's script runs a sub-script; games test it before acting on input.
    bool IsScriptBusy();
    void EmptyHook(bool flag) { (void)flag; }
    // Occupied seats move to the front in their order; every player's seat is renumbered.
    static void CompactSeats(Player** players, i32 count);
    void RemoveSeatPlayer();
    // The pop-up menu of a seat at (x, y); answers the menu id.
    i32 OpenSeatMenu(i32 x, i32 y, Player* player);
    Player* GetSeatMenuPlayer() const { return m_poSeatMenuPlayer; }
    void ClearSeatMenuPlayer() { m_poSeatMenuPlayer = nullptr; }
    // The player logged in from a seat's pop-up takes that seat.
    void SeatLoggedInPlayer(Player* player);
    void ShowAboutDialog();
    void CloseAboutDialog();
    AboutDialog* GetAboutDialog() const { return m_poAboutDialog; }
    // The game asks for a celebration of the seat's win; the caller script is cued when it ends.
    void PlayWinAnimation(vekScript* caller, i32 seat);
    void StopWinAnimation(bool discard) override;
    WinAnimation* GetWinAnimation() const { return m_poWinAnimation; }
    vekSound* GetSoundChannel() const { return m_poSound; }

protected:
    static void Ignore(SettingsDialog* dialog, i32 idBase, i32 id)
    {
        (void)dialog;
        (void)idBase;
        (void)id;
    }

    AboutDialog* m_poAboutDialog = nullptr;
    WinAnimation* m_poWinAnimation = nullptr;
    Player* m_poSeatMenuPlayer = nullptr;
    vekSound* m_poSound = nullptr;
    bool m_bReplaying = false;

private:
    vekMenuBarEntry m_aBar[8];
};

// The current room of the program's shell; null while none or while the shell's room is not a
// Room.
extern Room* room;
