#pragma once
// The settings dialog: the game's options page (tab 3), which the room fills with the page
// builders below, and the players page (tab 4), which seats computer characters and humans. The
// dialog works on copies of the seated players; nothing reaches the seats, the game's settings
// or the player files before OK (except that seating a human saves that human's file at once).
#include "shell/Shell.h"
#include "base/Types.h"
#include "veklib/vekDialogBox.h"
#include "veklib/vekTab.h"
#include "veklib/vekText.h"

class AIBiographyDialog;
class Character;
class Player;
class vekEvent;

// One row of a game's help table for its options page. kind: 'C' check box, 'R' radio button
// (button is its index), 'S' spin box, 'B' push button, 'V' view, 'D' drop-down list.
struct SettingsHelpEntry {
    i32 n;
    i32 button;
    char kind;
    i32 text;  // message number of the help line
};

// The same with the help line itself.
struct SettingsHelpStringEntry {
    i32 n;
    i32 button;
    char kind;
    const char* text;
};

class SettingsDialogTab : public vekTab {
public:
    void LayoutLabel() override;
    // Tab 4 also shows the seat copies' figures.
    void Check() override;
    // Tab 4 also hides the figures and stops their speech.
    void Uncheck() override;
};

// The dialog's help line: what the players-page control under the mouse does.
class SettingsHelpText : public vekText {
public:
    void HandleEvent(vekEvent* event) override;
};

class SettingsDialog : public vekDialogBox {
public:
    // Ids of the dialog's own controls; the game's controls start at kGameIdBase.
    enum : i32 {
        kOkButton = 0,
        kCancelButton = 1,
        kGameButton = 2,
        kGameTab = 3,
        kPlayersTab = 4,
        kTabGroup = 0,
        kTitleText = -1,
        kFirstSeatList = 5,
        kFirstRemoveButton = 13,
        kFirstLookButton = 21,
        kFirstBiographyButton = 29,
        kFirstPreferredBox = 37,
        kHelpText = 47,  // the help line's text id, which the room's players-page help receives
        kPreviousGroupButton = 45,
        kNextGroupButton = 46,
        kLastOwnId = 46,
        kGameIdBase = 50,
        kMaxSeats = 8,
    };

    SettingsDialog();
    ~SettingsDialog() override;

    void Build();
    void Open(i32 tab);
    i32 CountPlayers();
    void Apply();
    void ReleaseSeatCopies();

    void HandleEvent(vekEvent* event) override;
    void OnButtonClicked(i32 id) override;
    void OnCheckBoxChanged(i32 id) override;
    void OnSliderDragged(i32 id) override;
    void OnSliderChanged(i32 id) override;
    void OnDropListChosen(i32 itemId, i32 buttonId) override;

    // Page builders for the game's options page (tab 3). n is the game's control number.
    void AddSettingsGroupBox(i32 n, const char* title, i32 x, i32 y, i32 width, i32 height);
    void AddSettingsRadioGroup(i32 n, const char* title, i32 x, i32 y, i32 width, i32 count,
                               const char* const* labels, i32 secondColumnX);
    void AddSettingsRadioGroupFromTextIds(i32 n, const char* title, i32 x, i32 y, i32 width, i32 count,
                                          const i32* textNumbers, i32 secondColumnX);
    void AddSettingsCheckBox(i32 n, const char* label, i32 x, i32 y);
    void AddSettingsDropList(i32 n, i32 menuNumber, i32 x, i32 y);
    // text: the game's help-text object (the dialog takes it over), or null for a plain text.
    void AddSettingsTextBox(i32 n, i32 x, i32 y, i32 width, i32 lines, vekText* text);

    void SetSettingsDropListSelection(i32 n, i32 itemId);
    i32 GetSettingsDropListSelection(i32 n);
    void SetSettingsRadioSelection(i32 n, i32 index);
    i32 GetSettingsRadioSelection(i32 n);
    void CheckSettingsCheckBox(i32 n);
    bool IsSettingsCheckBoxChecked(i32 n);
    void EnableSettingsCheckBox(i32 n);
    void DisableSettingsCheckBox(i32 n);
    void EnableSettingsRadioGroup(i32 n);
    void DisableSettingsRadioGroup(i32 n);
    void EnableSettingsRadioButton(i32 n, i32 i);
    void DisableSettingsRadioButton(i32 n, i32 i);

    static i32 GetSettingsControlId(i32 n, i32 button);
    static i32 GetSettingsNumberOfControlId(i32 id);
    static i32 GetSettingsNumberOfButtonId(i32 id);
    static i32 GetSettingsButtonIndexOfId(i32 id);

    // The help line of the first table row whose control holds the event's point; answers that
    // row, or -1 (a mouse move over no control empties the line).
    i32 UpdateSettingsHelp(vekText* helpText, vekEvent* event, const SettingsHelpStringEntry* entries, i32 count,
                           const SettingsHelpEntry* numberedEntries);

    // The players page (tab 4).
    void BuildPlayersPage();
    void RefreshPlayersPage();
    void AddCharacterToPage(Character* character, vekTab* tab);
    void RemoveCharacterFromPage(Character* character, vekTab* tab);
    void ClearSeat(i32 seat);
    void OpenHumanSettings(i32 seat);
    void OpenBiography(i32 seat);
    void CloseBiography();
    // From the log-in dialog: the chosen human takes the selected seat.
    void SeatUser(const char* userFile, i32 kind, i32 picture, const char* faceName);
    // From the human-settings dialog; kind -1: cancelled.
    void ApplyHumanSettings(i32 kind, i32 picture, const char* faceName);
    bool IsSeatedHumanName(const char* name);
    bool IsNewCharacterForSeat(i32 seat, i32 characterId);
    i32 GetSeatMenu();
    // The help line's kind of players-page control under the event, -1 when none.
    i32 GetPlayersPageHelpKind(vekEvent* event);
    const char* GetPlayersPageHelpText(i32 kind, i32* font);

    Player* GetSeatCopy(i32 seat) const;
    i32 GetNumSeatCopies() const { return m_iNumSeats; }
    i32 GetSelectedSeat() const { return m_iSelectedSeat; }
    void SetSelectedSeat(i32 seat) { m_iSelectedSeat = seat; }
    i32 GetPlayersPageGroup() const { return m_iPlayersPage; }
    const i32* GetPlayerLimits() const { return m_aLimits; }
    const ShellPoint& GetSeatPosition(i32 seat) const { return m_pSeatPositions[seat]; }
    AIBiographyDialog* GetBiography() const { return m_poBiography; }
    // The biography is deleted by someone else (the room's end): it is not disposed again.
    void ForgetBiography(const AIBiographyDialog* biography)
    {
        if (m_poBiography == biography)
            m_poBiography = nullptr;
    }
    SettingsHelpText* GetHelpText() const { return m_poHelpText; }
    vekTab* GetPageTab(i32 tab);

private:
    void RemovePageWidget(vekWidgetKind kind, i32 id);
    void HidePlayersPageContents();
    void ClearSeatControls(i32 seat);
    void MakeButtonIfMissing(i32 id, i32 view, i32 x, i32 y, i32 text);
    void DeleteSeatCharacter(i32 seat);
    // The table seat behind a seat copy (the room's mapping of the seat boxes).
    i32 TableSeat(i32 pageSeat) const;
    // Every other human copy of the same name takes this copy's look.
    void CopyLookToNamesakes(Player* copy);
    void OnGroupButton(i32 page);
    void SpeakOnClick(vekEvent* event);
    // Games of more than four seats show them in two groups of four.
    bool HasSeatGroups() const { return m_aLimits[LIMIT_PLAYERS_MAX] > 4; }
    void AddToGamePage(vekFeature* feature);
    void AddToPlayersPage(vekFeature* feature);
    vekFeature* FindGameControl(vekWidgetKind kind, i32 id);

    Player** m_ppSeatCopies = nullptr;         // owned, one per seat
    ShellPoint* m_pSeatPositions = nullptr;    // owned, one per seat
    i32 m_iNumSeats = 0;
    i32 m_iSelectedSeat = -1;
    i32 m_iPlayersPage = 0;
    i32 m_aLimits[NUM_PLAYER_LIMITS] = {};
    AIBiographyDialog* m_poBiography = nullptr;  // owned while open
    SettingsHelpText* m_poHelpText = nullptr;  // one of the plane's texts
};

// The open settings dialog, null when none is open.
extern SettingsDialog* settingsDialog;

// Where the dialog reports its assertions.
extern const char* const kSettingsDialogSource;

// A player file that could not be read: a damaged one was reported as it was read, a missing
// one is reported here.
void ReportUnreadPlayerFile(const char* fileName);

// The character-click remark of the players page and the biography: the introduction two times
// in three, else the remark for being clicked.
void SpeakClickedCharacter(Character* character);
