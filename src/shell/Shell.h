#pragma once
// The program controller: it owns the seats and their players, decides which room is current,
// makes rooms by number, starts games, registers where resources are found, picks the lines the
// computer characters say and answers the product's questions. The product's `CardShell` gives
// the product's values; this class gives the generic answers.
#include "shell/GameSaver.h"
#include "shell/ShellSaveHost.h"
#include "base/Types.h"
#include "veklib/vekShell.h"

#include <initializer_list>

class Character;
class Player;
class Room;
class RoomInterface;
class vekMenu;
class vekPlane;
class vekScript;
class vekSound;
class vekText;
struct MenuItemRecord;
struct SituationInstance;
struct SituationRecord;
struct SpeechRequest;

constexpr i32 NUM_SHELL_SOUNDS = 10;
constexpr i32 PRODUCT_TEXT_SIZE = 260;
constexpr i32 PLAY_URL_SIZE = 100;
constexpr i32 NUM_PLAYER_LIMITS = 7;

// Player limits of a game: {chosen count, players min, players max, humans min, humans max,
// computers min, computers max}.
enum PlayerLimit : i32 {
    LIMIT_CHOSEN = 0,
    LIMIT_PLAYERS_MIN,
    LIMIT_PLAYERS_MAX,
    LIMIT_HUMANS_MIN,
    LIMIT_HUMANS_MAX,
    LIMIT_COMPUTERS_MIN,
    LIMIT_COMPUTERS_MAX,
};

// One player picture: the views used facing right (first) and left (second).
struct PlayerPictureRecord {
    i32 firstView;
    i32 secondView;
};

struct ShellPoint {
    i32 x;
    i32 y;
};

// A name list: an array of names ending at a null pointer or an empty name; null is empty.
using NameList = const char* const*;

class Shell : public vekShell {
public:
    explicit Shell(i32 width = 640, i32 height = 480);
    ~Shell() override;
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // The engine's questions.
    void Init() override;
    void HandleEvent(vekEvent* event) override;
    const char* GetMessageText(i32 textNumber) override;
    const char* GetKeyName(char key) override;
    const char* GetTitleFormat() override;
    const char* GetQuitMessage() override;
    const char* GetQuitTitle() override;
    void NewRoom(i32 roomNumber) override;
    bool IsSoundOn() override;
    i32 GetMenuItemView(i32 index) override { (void)index; return 0; }
    i32 GetSubMenuItemView(i32 index) override { (void)index; return 0; }
    i32 GetMenuFont() override { return 2; }
    i32 GetMenuPressedFont() override { return 2; }
    i32 GetMenuDisabledFont() override { return 2; }
    i32 GetMenuItemIconView() override { return 3300009; }
    i32 GetMenuItemMarkView() override { return 3300010; }
    void GetDialogShadowColor(i32* r, i32* g, i32* b) override;
    void GetDialogHighlightColor(i32* r, i32* g, i32* b) override;
    void SwitchRoom(i32 roomNumber) override;

    // Start-up and exit.
    virtual bool DeleteGameObjects();
    virtual bool IsMemoryReportWanted();
    virtual void CopyProductTexts();
    virtual bool IsSingleInstance() { return true; }
    virtual bool IsGameCollection() { return true; }
    virtual bool HasIntroMovie() { return true; }
    virtual bool HasOnlinePlay() { return false; }
    virtual bool HasPlaySpeedOption() { return true; }
    virtual bool UsesFirstLookHelpText() { return true; }

    // The games.
    virtual RoomInterface* GetRoomInterface(i32 game) { (void)game; return nullptr; }
    virtual i32 GetNumberOfGames() { return 0; }
    virtual i32 GetNumGameRooms() { return 0; }
    virtual i32 GetSizeOfProductSpecificSettings() { return 0; }
    // -1 = the current room.
    virtual i32 GetGameTextBase(i32 roomNumber) { (void)roomNumber; return 0; }
    virtual Room* CreateRoom(i32 roomNumber);
    virtual i32 GetMinPlayers(i32 game);
    virtual i32 GetMaxPlayers(i32 game);
    virtual i32 GetGameSettingsSize(i32 game);
    virtual int GetNumSeats();

    // Product texts and numbers.
    virtual const char* GetProductName() { return nullptr; }
    virtual const char* GetProductTitle() { return nullptr; }
    virtual const char* GetWindowTitle() { return nullptr; }
    virtual const char* GetAboutText() { return nullptr; }
    virtual const char* GetPrfName() { return nullptr; }
    // The pack that holds the fonts, named when they cannot be drawn at start-up.
    virtual const char* GetFontPrfName() { return "fonts.prf"; }
    virtual const char* GetIniFileName() { return nullptr; }
    virtual const char* GetDataPackName() { return nullptr; }
    virtual const char* GetWinHelpFileName() { return nullptr; }
    virtual const char* GetMovieFileName() { return nullptr; }
    virtual i32 GetPlaqueBlinkInterval() { return 0; }
    virtual i32 GetRoomChangePicture() { return 0; }
    virtual const char* GetDefaultPlayURL();
    virtual i32 GetAICharacterId(i32 index) { (void)index; return 0; }
    virtual i32 GetNumAICharacters() { return 0; }
    virtual bool UsesSecondEnvironmentHelpText() { return false; }
    virtual i32 GetNumMusicTracks() { return 0; }
    virtual i32 GetMusicTrack(i32 index) { (void)index; return 0; }
    virtual i32 GetCreditsMusic() { return 0; }
    virtual i32 GetMainScreenMusic() { return 0; }

    // Looks.
    virtual i32 GetNumCardBacks() { return 28; }
    virtual i32 GetCardBack(i32 index);
    virtual i32 GetDefaultCardBack() { return 0; }
    // The card framework's own joker views, which the card tests' shells rely on.
    virtual i32 GetJokerViewBase() { return 27300; }
    virtual const char* GetCardBackName(i32 view);
    virtual i32 GetNumCardFaces() { return 6; }
    virtual i32 GetCardFace(i32 index);
    virtual i32 GetDefaultCardFace() { return 0; }
    virtual bool IsSingleViewCardFace(i32 faceSet) { return faceSet >= 3150000; }
    virtual bool HasCardFaceChoice() { return false; }
    virtual const char* GetCardFaceName(i32 faceSet);
    virtual i32 GetNumBackgrounds() { return 27; }
    virtual i32 GetBackground(i32 index);
    virtual i32 GetDefaultBackground() { return 0; }
    virtual i32 GetRandomBackground();
    virtual const char* GetBackgroundName(i32 picture);
    virtual i32 GetBackgroundPreview(i32 picture);
    virtual PlayerPictureRecord* GetPlayerPicture(PlayerPictureRecord* out, i32 index);
    virtual i32 GetNumStandardPictures() { return 53; }
    virtual i32 GetNumExtraPictures() { return 37; }
    virtual i32 GetNumPlayerPictures() { return GetNumStandardPictures() + GetNumExtraPictures(); }

    // Where resources are found.
    virtual NameList GetResourceFolders() { return nullptr; }
    virtual NameList GetPrfFolders() { return nullptr; }
    virtual NameList GetPrfFiles() { return nullptr; }
    virtual void AddResourceFolders();
    virtual void AddPrfFolders();
    virtual void AddPrfFiles();

    // Menus.
    virtual i32 GetGameMenuTextId() { return 0; }
    virtual ShellPoint* GetMenuBarPosition(ShellPoint* out);
    virtual i32 GetMenuBarEntryWidth() { return 0; }
    virtual const MenuItemRecord* GetProductMenuItemDefs() { return nullptr; }
    virtual bool DoProductMenuCommand(i32 item, i32 menu)
    {
        (void)item;
        (void)menu;
        return false;
    }

    // The shell's screens.
    virtual i32 GetMainScreenRoomNum() { return 1000; }
    virtual i32 GetNumMainScreenButtons() { return 0; }
    virtual i32 GetMainScreenButtonView(i32 i) { (void)i; return 0; }
    virtual i32 GetMainScreenButtonCel(i32 i) { (void)i; return 0; }
    virtual i32 GetMainScreenButtonId(i32 i) { (void)i; return 0; }
    virtual i32 GetMainScreenButtonRolloverSound(i32 i) { (void)i; return 0; }
    virtual i32 GetMainScreenButtonAltRolloverSound(i32 i) { (void)i; return 0; }
    virtual i32 GetMainScreenButtonPressSound(i32 i) { (void)i; return 0; }
    virtual ShellPoint* GetMainScreenButtonPosition(ShellPoint* out, i32 i);
    virtual i32 GetMainScreenPicture() { return 0; }
    virtual i32 GetMainScreenOverlayView() { return 0; }
    virtual i32 GetMainScreenButtonOverlayCel(i32 i) { (void)i; return 0; }
    virtual i32 GetMainScreenDecorView() { return 0; }
    virtual ShellPoint* GetMainScreenDecorPosition(ShellPoint* out);
    virtual i32 GetMainScreenDecorPriority() { return 0; }
    virtual i32 GetMainScreenBackdropView() { return 0; }
    virtual i32 GetFaceMakerButtonIndex();
    virtual i32 GetOnlineAnimationView() { return 0; }
    virtual bool IsOnlineAnimationCycling() { return true; }
    virtual ShellPoint* GetOnlineAnimationPosition(ShellPoint* out);
    virtual i32 GetOnlineAnimationPriority() { return 0; }
    virtual i32 GetInternetOrCDPicture() { return 0; }
    virtual i32 GetInternetOrCDMusic() { return 0; }
    virtual i32 GetInternetOrCDButtonView() { return 0; }
    virtual i32 GetInternetOrCDOverlayView() { return 0; }
    virtual ShellPoint* GetInternetOrCDButtonPosition(ShellPoint* out);
    virtual i32 GetInternetOrCDButton2View() { return 0; }
    virtual i32 GetInternetOrCDPressSound() { return 0; }
    virtual i32 GetInternetOrCDRolloverSound() { return 0; }
    virtual i32 GetInternetOrCDAltRolloverSound() { return 0; }
    virtual i32 GetCreditsPicture() { return 0; }
    virtual i32 GetCreditsView() { return 0; }
    virtual i32 GetCreditsOverlayView() { return 0; }
    virtual ShellPoint* GetCreditsTextPosition(ShellPoint* out);
    virtual i32 GetCreditsScrollStep() { return 0; }
    virtual i32 GetCreditsScrollDelay() { return 0; }
    virtual i32 GetAboutPicture() { return 0; }
    virtual ShellPoint* GetAboutOrigin(ShellPoint* out);
    virtual i32 GetGettingStartedView() { return 0; }
    virtual i32 GetGettingStartedView2() { return 0; }
    virtual i32 GetNumSetupWizardPages() { return 0; }
    virtual i32 GetSettingsTabView(i32 tab) { (void)tab; return 0; }
    virtual i32 GetExitScreenDelay() { return 0; }

    // Players and games.
    virtual Player* CreatePlayer();
    virtual void InitGameSettings(i32 game, u8* block);
    virtual void ResetGameStatistics(i32 game, u8* block);
    virtual void CopyGameSettings(i32 game, u8* block);
    virtual void StartGame(i32 game, i32 variant);
    // At most size - 1 characters, always terminated.
    virtual void CopyGameTitle(i32 game, char* buffer, i32 size);
    // -1 = the current room.
    virtual bool IsGameRoom(i32 roomNumber);
    virtual void ChooseGame(i32 roomNumber);
    virtual void RemoveComputerPlayers();
    virtual i32 FillSeats();
    // Occupied seats move to the front in their order.
    void CompactPlayers();
    virtual bool LocksLoginButtons() { return false; }
    virtual void GetPlayerLimits(i32 game, i32* limits, i32 variant);
    virtual bool IsNameInUse(Player* player);
    virtual i32 PickComputerCharacter(i32 seatsToFill);
    virtual i32 GetForcedComputerCharacter() { return -1; }
    virtual bool RemapSituation(SpeechRequest* request)
    {
        (void)request;
        return false;
    }
    virtual bool RemapAlternativeSituation(SpeechRequest* request)
    {
        (void)request;
        return false;
    }

    // The logged-in player's looks.
    virtual i32 GetCardBackView();
    virtual void SetCardBackView(i32 view);
    virtual i32 GetCardFaceSet();
    virtual void SetCardFaceSet(i32 faceSet);
    virtual i32 GetBackgroundPicture();
    virtual bool IgnoresSpeechSwitch(i32 characterId)
    {
        (void)characterId;
        return false;
    }

    // Computer characters.
    virtual i32 GetCharacterMenuCommand(i32 characterId);
    virtual i32 GetCharacterOfMenuCommand(i32 command);
    // At most size - 1 characters, always terminated.
    virtual void CopyCharacterName(i32 characterId, char* buffer, i32 size);
    virtual const char* GetCharacterName(i32 characterId);
    // The text number of the character's display name; 0 for none.
    i32 GetCharacterNameText(i32 characterId);

    // The product's pages of the setup wizard.
    virtual void BuildSettingsPage(vekPlane* plane, i32 firstCheckBoxId, Player* player)
    {
        (void)plane;
        (void)firstCheckBoxId;
        (void)player;
    }
    virtual void ShowSettingsTab(vekPlane* plane, i32 tab, i32 firstCheckBoxId)
    {
        (void)plane;
        (void)tab;
        (void)firstCheckBoxId;
    }
    virtual void OnSettingsPageControl(vekPlane* plane, i32 controlId)
    {
        (void)plane;
        (void)controlId;
    }
    virtual void ApplySettingsPage(vekPlane* plane, i32 firstCheckBoxId, Player* player)
    {
        (void)plane;
        (void)firstCheckBoxId;
        (void)player;
    }

    // The statistics dialog.
    virtual i32 GetStatisticsView() { return 3300209; }
    virtual void SelectStatistics(i32 textId);
    virtual void OnStatisticsCheckBoxChanged(i32 id, i32 game);
    virtual void OnStatisticsSpinBoxChanged(i32 id);

    // Rooms.
    bool IsValidGame(i32 game);
    bool IsCurrentRoom(i32 roomNumber);

    // Seats. Seat numbers run from 0 to GetNumSeats() - 1; a bad one is reported.
    Player* GetPlayer(i32 seat);
    void ResetAllSeats();
    i32 GetNumActivePlayers();
    i32 GetNumHumanPlayers();
    bool HasNoHumanPlayers();
    virtual bool IsPlayerEmpty(int seat);
    virtual bool IsPlayerHuman(int seat);
    virtual bool IsPlayerAI(int seat);
    virtual const char* GetPlayerName(int seat);
    Character* GetCharacter(i32 seat);
    bool IsCharacterSeated(i32 characterId);
    bool IsHumanNameSeated(const char* name);
    i32 FindHumanSeatByName(const char* name);
    // Every seat of the human who lives in that player file is emptied; the number of seats
    // emptied. A deleted player sits nowhere, so nothing writes his file again.
    i32 UnseatUser(const char* userFile);
    virtual int PickRandomComputerSeat();
    void StopAllSpeech();
    // The name with the marker on the name line and the text on the second line; when the
    // marker does not fit beside the name, it leads the second line.
    void SetNameTagText(const char* name, const char* text, vekText* nameText, vekText* secondText);
    // The same on one two-line text object.
    void SetTwoLineNameTagText(const char* name, const char* secondLine, vekText* text);
    // The same in the first of `fonts` (largest first) that draws every letter of both lines and
    // holds both names whole; else in the smallest that draws them, shortened as above.
    void SetTwoLineNameTagWhole(const char* name, const char* secondLine, vekText* text,
                                std::initializer_list<i32> fonts);
    void StopAllSpeechAndCue();

    // The logged-in player (seat 0) and its switches.
    Player* GetLoggedInPlayer();
    virtual void SaveLoggedInPlayer();
    bool AreAnimationsOn();
    // effective: also off when the speech, which lies on the disc, is not at hand.
    bool IsSpeechOn(bool effective);
    virtual int GetChattiness();
    virtual int GetPlayDelay(int mode);
    double GetColorFactor();
    bool GetShowGettingStarted(i32 game);
    // -1 = the current room.
    virtual u8* GetGameSpecificSettings(int game);
    void InitGameBlock(i32 game, u8* block);

    // Speech.
    // The seat's character decides whether and what to say; the client is cued at the line's end
    // or when nothing is said.
    void SpeakLine(const SpeechRequest* request, vekScript* client, i32 cueValue, bool flag);
    // A request without a client to cue.
    virtual void SpeakLine(const SpeechRequest& request);
    SituationRecord* GetSituation(i32 situation);
    SituationInstance* FindSituationInstance(i32 characterId, i32 situation, i32 target);
    SituationInstance* GetCharacterInstance(i32 characterId, i32 n);
    virtual bool IsLineAvailable(i32 line);
    bool IsSituationAvailable(i32 characterId, i32 situation, i32 target);
    i32 PickSituationLine(i32 characterId, i32 situation, i32 target);
    void CheckSituationTables();

    // Looks of the current room.
    virtual i32 GetEffectiveCardFace();
    i32 GetPlayerPictureView(i32 index, bool facing);
    i32 GetCharacterIndex(i32 characterId);
    i32 GetCharacterView(i32 characterId, bool facing);
    i32 GetCharacterViewByFacing(i32 characterId, bool facing);
    bool HasCharacterFacingViews(i32 characterId);
    i32 GetAICharacterIndex(i32 characterId);

    // Settings read at initialisation.
    const char* GetPlayURL() const { return m_szPlayURL; }
    bool IsSkipMovie() const { return m_bSkipMovie; }
    void SetSkipMovie(bool skip) { m_bSkipMovie = skip; }
    // The "InternetOrCDRoom" setting; the Internet-or-disc room clears it.
    bool IsInternetOrCDRoomOn() const { return m_bInternetOrCDRoom; }
    void ClearInternetOrCDRoom() { m_bInternetOrCDRoom = false; }
    bool IsAlternateMode() const { return m_bAlternateMode; }
    bool IsSpecialDebugMode() const { return m_bSpecialDebugMode; }
    virtual bool GetShowAllHands() { return m_bShowAllHands; }

    // Saving and restoring the game in progress.
    GameSaver& GetGameSaver() { return m_oGameSaver; }

    // The shell's sound channels, made by Init; null outside 0 to 9.
    vekSound* GetShellSound(i32 index) const;

    // Sound effects on the first free channel; with all busy, channel 0 is cut off. Answers the
    // ticks until the sound ends, as vekSound::Play.
    virtual i32 PlaySound(i32 number, vekScript* client, i32 loopCount, i32 volume, i32 pan);
    // Only the first channel still playing that number.
    void StopSound(i32 number, bool cue);
    void StopAllSounds(bool cue);

    // Music.
    void PlayMusic(i32 song);
    void StopMusic();
    bool IsMusicOn();
    // The logged-in player's song, or a random track for the random choice.
    i32 GetMusic();
    // The song the current room calls for, or silence; other rooms keep what plays.
    void UpdateMusic();
    // A message text; null for a song without a name.
    virtual const char* GetMusicTrackName(i32 song);

    // What games ask of the current room.
    virtual bool IsCurrentRoomReplaying();
    virtual bool IsSettingsDialogOpen();

protected:
    // The game's interface; a game outside the table is reported and answers null.
    RoomInterface* GetKnownGame(i32 game);
    // The game's interface when the game is valid and the block is given, else null.
    RoomInterface* GetGameOfBlock(i32 game, u8* block);

    ShellSaveHost m_oSaveHost{this};
    GameSaver m_oGameSaver{&m_oSaveHost};
    Player** players = nullptr;                     // owned, one per seat
    i32 m_iNumPlayers = 0;                          // entries of players
    vekSound* m_apoSounds[NUM_SHELL_SOUNDS] = {};   // owned
    char m_szPlayURL[PLAY_URL_SIZE] = "";
    bool m_bSkipMovie = false;
    bool m_bSpecialDebugMode = false;
    bool m_bShowAllHands = false;
    bool m_bAlternateMode = false;
    bool m_bInternetOrCDRoom = true;
};

extern Shell* shell;
// The current room, null while there is none.
extern Room* room;

// The product texts, copied once by Shell::CopyProductTexts.
extern char productIniFileName[PRODUCT_TEXT_SIZE];
extern char productName[PRODUCT_TEXT_SIZE];
extern char productTitle[PRODUCT_TEXT_SIZE];
extern char productWindowTitle[PRODUCT_TEXT_SIZE];
extern char productDataPackName[PRODUCT_TEXT_SIZE];
extern char productHelpFileName[PRODUCT_TEXT_SIZE];
extern char productMovieFileName[PRODUCT_TEXT_SIZE];

// The quit item of menu 100000 names the lip-sync viewer while the alternate mode is on.
void UpdateAlternateModeMenu();
bool IsSpecialDebugModeActive();
bool GetShowAllHands();

// The first of "user0.log" .. "user99.log" that holds a player with exactly that name.
bool FindUserFile(const char* name, char* fileName);
