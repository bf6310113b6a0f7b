#pragma once
// The product's shell: the eighteen games of the game table, the product's texts and packs, its
// twelve computer characters, music tracks, main screen and menus. It adds no data of its own.
#include "card/ShellTableContext.h"
#include "shell/Shell.h"

class CardRoom;
struct GameListEntry;

class CardShell : public Shell {
public:
    // The games of the table, NUM_GAMES of them in id order.
    explicit CardShell(const GameListEntry* games);
    ~CardShell() override;

    bool DeleteGameObjects() override;
    Room* CreateRoom(i32 roomNumber) override;
    RoomInterface* GetRoomInterface(i32 game) override;
    i32 GetNumberOfGames() override;
    i32 GetNumGameRooms() override;
    i32 GetGameTextBase(i32 roomNumber) override;
    i32 GetSizeOfProductSpecificSettings() override { return 1; }

    const char* GetProductName() override;
    const char* GetProductTitle() override;
    const char* GetWindowTitle() override;
    const char* GetAboutText() override;
    const char* GetIniFileName() override;
    const char* GetWinHelpFileName() override;
    const char* GetMovieFileName() override;
    const char* GetPrfName() override;
    const char* GetDataPackName() override { return GetPrfName(); }
    NameList GetResourceFolders() override;
    NameList GetPrfFolders() override;
    NameList GetPrfFiles() override;

    bool IsGameCollection() override { return true; }
    bool HasIntroMovie() override { return true; }
    bool HasOnlinePlay() override { return true; }
    bool UsesFirstLookHelpText() override { return true; }
    i32 GetPlaqueBlinkInterval() override { return 500; }
    i32 GetRoomChangePicture() override { return 3100400; }
    i32 GetExitScreenDelay() override { return 5; }

    i32 GetNumAICharacters() override;
    i32 GetAICharacterId(i32 index) override;
    i32 GetForcedComputerCharacter() override { return -1; }
    bool RemapSituation(SpeechRequest* request) override;
    bool RemapAlternativeSituation(SpeechRequest* request) override;

    i32 GetNumMusicTracks() override;
    i32 GetMusicTrack(i32 index) override;
    i32 GetCreditsMusic() override { return 2405010; }
    i32 GetMainScreenMusic() override { return 2405010; }
    const char* GetMusicTrackName(i32 song) override;
    // A sound counts as activity for the current card room's idle remark.
    i32 PlaySound(i32 number, vekScript* client, i32 loopCount, i32 volume, i32 pan) override;

    i32 GetNumCardBacks() override;
    i32 GetCardBack(i32 index) override;
    bool HasCardFaceChoice() override;
    i32 GetCardBackView() override;
    void SetCardBackView(i32 view) override;
    i32 GetDefaultCardBack() override { return 3100361; }
    i32 GetJokerViewBase() override { return 27300; }
    i32 GetDefaultCardFace() override { return 2800; }
    i32 GetDefaultBackground() override { return 2300004; }

    // In a game room the view menu offers the backgrounds and card backs the room lets change.
    bool InitMenu(vekMenu* menu, i32 menuId) override;
    i32 GetMenuItemView(i32 index) override;
    i32 GetSubMenuItemView(i32 index) override;
    i32 GetMenuFont() override { return 31; }
    i32 GetMenuPressedFont() override { return 69; }
    i32 GetMenuDisabledFont() override { return 66; }
    i32 GetGameMenuTextId() override { return 3300003; }
    ShellPoint* GetMenuBarPosition(ShellPoint* out) override;
    i32 GetMenuBarEntryWidth() override { return 85; }
    const MenuItemRecord* GetProductMenuItemDefs() override;
    bool DoProductMenuCommand(i32 item, i32 menu) override;

    i32 GetMainScreenPicture() override { return 3100050; }
    i32 GetMainScreenOverlayView() override { return 3100051; }
    i32 GetMainScreenDecorView() override { return 3100054; }
    i32 GetMainScreenDecorPriority() override { return 6; }
    i32 GetMainScreenBackdropView() override { return 0; }
    i32 GetOnlineAnimationView() override { return 3100052; }
    bool IsOnlineAnimationCycling() override { return false; }
    i32 GetOnlineAnimationPriority() override { return 0; }
    i32 GetNumMainScreenButtons() override;
    i32 GetMainScreenButtonView(i32 i) override;
    i32 GetMainScreenButtonCel(i32 i) override;
    i32 GetMainScreenButtonId(i32 i) override;
    i32 GetMainScreenButtonRolloverSound(i32 i) override;
    i32 GetMainScreenButtonAltRolloverSound(i32 i) override;
    i32 GetMainScreenButtonPressSound(i32 i) override;
    i32 GetMainScreenButtonOverlayCel(i32 i) override;

    i32 GetInternetOrCDPicture() override { return 25400; }
    i32 GetInternetOrCDMusic() override { return 0; }
    i32 GetInternetOrCDButtonView() override { return 25348; }
    i32 GetInternetOrCDOverlayView() override { return 8047; }
    ShellPoint* GetInternetOrCDButtonPosition(ShellPoint* out) override;
    i32 GetInternetOrCDButton2View() override { return 25347; }
    i32 GetCreditsPicture() override { return 2403; }
    i32 GetCreditsView() override { return 2406; }
    i32 GetCreditsOverlayView() override { return 2404; }
    ShellPoint* GetCreditsTextPosition(ShellPoint* out) override;
    i32 GetCreditsScrollStep() override { return 1; }
    i32 GetCreditsScrollDelay() override { return 5; }
    i32 GetAboutPicture() override { return 3100271; }
    i32 GetGettingStartedView() override { return 3100247; }
    i32 GetGettingStartedView2() override { return 3100248; }
    i32 GetNumSetupWizardPages() override { return 3; }
    // The setup wizard's three pages: speech and chattiness, animations and music, a closing
    // page. Check boxes take the ids firstCheckBoxId to firstCheckBoxId + 2, the slider id 0.
    void BuildSettingsPage(vekPlane* plane, i32 firstCheckBoxId, Player* player) override;
    void ShowSettingsTab(vekPlane* plane, i32 tab, i32 firstCheckBoxId) override;
    void ApplySettingsPage(vekPlane* plane, i32 firstCheckBoxId, Player* player) override;
    i32 GetSettingsTabView(i32 tab) override;

private:
    // The table layer asks the shell through it while the shell lives.
    ShellTableContext m_tableContext;
};

// The one card shell, the same object as `shell`.
extern CardShell* cardShell;

// The list of games the program's shell is made with; the program installs it before start-up.
void InstallGameList(const GameListEntry* games);
// Makes the card shell of the installed list and keeps it as `cardShell` and `shell`.
CardShell* CreateShell();
