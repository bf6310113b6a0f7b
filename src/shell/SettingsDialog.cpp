// The settings dialog itself: its seat copies, its layout and tabs, OK and Cancel, and its
// opener and closer.
#include "shell/SettingsDialog.h"
#include "shell/DialogFrame.h"

#include "shell/AIBiographyDialog.h"
#include "shell/Character.h"
#include "shell/HumanSettingsDialog.h"
#include "base/MessageTexts.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/ShellDialogs.h"
#include "base/Assert.h"
#include "base/MessageBox.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/Paths.h"
#include "veklib/vekButton.h"
#include "veklib/vekShell.h"

#include <algorithm>

// Set by ShowSettingsDialog. The closer clears it before disposing of the dialog, and the
// destructor clears it when the dialog is deleted some other way.
SettingsDialog* settingsDialog = nullptr;
const char* const kSettingsDialogSource = "card\\shell\\settingsdialog";

namespace {

constexpr i32 kBackground = 3100221;
constexpr i32 kTitleFormat = 500171;
constexpr i32 kRestartQuestion = 500172;
constexpr i32 kRestartCaption = 500173;
constexpr i32 kTextOk = 5;
constexpr i32 kTextCancel = 6;
constexpr i32 kTextGameTab = 98;
constexpr i32 kTextPlayersTab = 88;
constexpr i32 kFirstCharacterItem = 100046;
constexpr i32 kLastCharacterItem = 100070;
constexpr i32 kHumanItem = 100045;
constexpr i32 kTextPlayerFileNotRead = 500322;

}  // namespace

// The checked tab's label is moved by -3 vertically. Check and Uncheck lay the label out again
// after the base call, once IsChecked gives the new state.
void SettingsDialogTab::LayoutLabel()
{
    // Over the opaque part of the cel, as a push button's: the cels place the tab.
    vekButton::LayoutLabel();
    if (IsChecked())
        MoveLabel(0, -3);
}

void SettingsDialogTab::Check()
{
    vekTab::Check();
    LayoutLabel();
    // On a plane that is not a SettingsDialog the cast gives null, and the tab acts as a plain
    // one.
    auto* dialog = dynamic_cast<SettingsDialog*>(m_poPlane);
    if (!dialog || GetId() != SettingsDialog::kPlayersTab)
        return;
    for (i32 seat = 0; seat < dialog->GetNumSeatCopies(); ++seat)
        if (Character* character = dialog->GetSeatCopy(seat)->GetCharacter())
            character->Show(false, 0);
    // With more than four players the page is split into two groups. The loop has just shown the
    // characters of all seats, so the refresh for the current group has to follow it.
    if (dialog->GetPlayerLimits()[LIMIT_PLAYERS_MAX] > 4)
        dialog->RefreshPlayersPage();
}

void SettingsDialogTab::Uncheck()
{
    if (auto* dialog = dynamic_cast<SettingsDialog*>(m_poPlane); dialog && GetId() == SettingsDialog::kPlayersTab)
        for (i32 seat = 0; seat < dialog->GetNumSeatCopies(); ++seat)
            if (Character* character = dialog->GetSeatCopy(seat)->GetCharacter())
                character->Hide(true);
    vekTab::Uncheck();
    LayoutLabel();
}

// The dialog edits copies of the seated players. The table's own players are replaced only in
// Apply, so Cancel can drop the copies without undoing anything at the table.
SettingsDialog::SettingsDialog() : vekDialogBox(true, nullptr)
{
    SetBackgroundView(kBackground, 0);
    if (!shell)
        return;
    shell->StopAllSpeechAndCue();
    shell->GetPlayerLimits(shell->GetCurrentRoomNum(), m_aLimits, -1);
    m_iNumSeats = shell->GetNumSeats();
    // The trailing parentheses set every entry to null, which the destructor and CountPlayers test
    // for.
    m_ppSeatCopies = new Player*[static_cast<size_t>(m_iNumSeats)]();
    m_pSeatPositions = new ShellPoint[static_cast<size_t>(m_iNumSeats)]();
    for (i32 seat = 0; seat < m_iNumSeats; ++seat) {
        m_ppSeatCopies[seat] = shell->CreatePlayer();
        // Copies are kept in page order, so the seated player is looked up through TableSeat.
        Player* seated = shell->GetPlayer(TableSeat(seat));
        if (room)
            room->CopyPlayer(m_ppSeatCopies[seat], seated);
        else if (seated)
            m_ppSeatCopies[seat]->Assign(*seated);
        m_ppSeatCopies[seat]->DeleteCharacter();
    }
}

SettingsDialog::~SettingsDialog()
{
    if (settingsDialog == this)
        settingsDialog = nullptr;
    for (i32 seat = 0; seat < m_iNumSeats; ++seat) {
        Player* copy = m_ppSeatCopies[seat];
        if (!copy)
            continue;
        // The character is taken off the players tab while it and its owner still exist; deleting
        // the copy comes last.
        if (Character* character = copy->GetCharacter())
            RemoveCharacterFromPage(character, GetPageTab(kPlayersTab));
        copy->FreeSettings();
        delete copy;
    }
    delete[] m_ppSeatCopies;
    delete[] m_pSeatPositions;
    CloseBiography();
}

// Translates a seat's place on the page into its seat at the table, which the room may order
// differently. An answer out of range, such as 5 with four seats, trips the assertion and falls
// back to the page number.
i32 SettingsDialog::TableSeat(i32 pageSeat) const
{
    const i32 seat = room ? room->GetSettingsTableSeat(pageSeat) : pageSeat;
    return VEK_ASSERT(seat >= 0 && seat < m_iNumSeats, kSettingsDialogSource) ? seat : pageSeat;
}

// Returns null for a seat out of range, so callers may pass an index worked out from a control id
// without checking it first.
Player* SettingsDialog::GetSeatCopy(i32 seat) const
{
    return seat >= 0 && seat < m_iNumSeats ? m_ppSeatCopies[seat] : nullptr;
}

vekTab* SettingsDialog::GetPageTab(i32 tab) { return GetTab(tab, kTabGroup); }

void SettingsDialog::Build()
{
    if (room && m_pSeatPositions)
        room->GetSettingsSeatPositions(m_pSeatPositions);

    char title[256] = "";
    char gameTitle[64] = "";
    if (shell)
        shell->CopyGameTitle(shell->GetCurrentRoomNum(), gameTitle, sizeof gameTitle);
    FormatTextWithStrings(title, sizeof title, ::GetText(kTitleFormat), gameTitle);
    AddDialogTitle(this, kTitleText, title);
    AddButton(nullptr, kOkButton, 3300229, 334, 392, 1, ::GetText(kTextOk), 72, 75, 74, -1, 13);
    AddButton(nullptr, kCancelButton, 3300222, 424, 392, 1, ::GetText(kTextCancel), 72, 75, 74, -1, 27);
    AddTab(new SettingsDialogTab, nullptr, kGameTab, kTabGroup, 3100219, 0, 0, 1, ::GetText(kTextGameTab), 72, 75,
           74, -1);
    AddTab(new SettingsDialogTab, nullptr, kPlayersTab, kTabGroup, 3100220, 0, 0, 1, ::GetText(kTextPlayersTab), 72,
           75, 74, -1);
    m_poHelpText = new SettingsHelpText;
    AddText(m_poHelpText, kHelpText, "", 35, 316, 37, 12, 384, 1, kAlignLeft | kAlignVCenter, -1);

    // The room gets both tabs and adds its own controls to them, so the tabs must exist by now.
    // The id base is passed along with the dialog in the later room calls as well.
    if (room)
        room->BuildSettingsPage(GetPageTab(kGameTab), GetPageTab(kPlayersTab), this, kGameIdBase);
    BuildPlayersPage();

    // Tabs are disabled only after both pages have been built.
    if (room && room->DisablesGameSettingsPage())
        GetPageTab(kGameTab)->Disable();
    if (room && room->DisablesPlayersPage())
        GetPageTab(kPlayersTab)->Disable();
}

void SettingsDialog::Open(i32 tab)
{
    vekPlane::Open();
    // A request for the players page falls back to the game page when the room disables the
    // former.
    if (tab == kPlayersTab && room && room->DisablesPlayersPage())
        tab = kGameTab;
    if (vekTabGroup* group = GetTabGroup(kTabGroup)) {
        // A greyed tab is not checked: then no page shows until the other tab is picked.
        group->UncheckAll();
        group->CheckID(tab);
    }
}

// Each occupied seat adds 1; null and empty ones add 0. Four seats with one empty give 3.
i32 SettingsDialog::CountPlayers()
{
    i32 count = 0;
    for (i32 seat = 0; seat < m_iNumSeats; ++seat)
        count += m_ppSeatCopies[seat] && !m_ppSeatCopies[seat]->IsEmpty();
    return count;
}

void SettingsDialog::OnButtonClicked(i32 id)
{
    if (id == kOkButton) {
        const i32 count = CountPlayers();
        const i32 active = shell ? shell->GetNumActivePlayers() : count;
        const bool canDiscard = room && room->CanDiscardGame();
        bool restart = false;
        // A changed player count starts a new game without asking if the present one can be
        // discarded. Otherwise, say with 3 chosen and 4 active, the player is asked, and any
        // answer but yes returns to the dialog with the edits kept. Settings that need a new game
        // ask as well, even in a discardable game, when the count is unchanged.
        if (canDiscard && count != active) {
            restart = true;
        } else if (count != active || (room && room->SettingsRequireNewGame(this, kGameIdBase))) {
            if (ShowMessageBox(::GetText(kRestartQuestion), ::GetText(kRestartCaption), MB_YESNO) != IDYES)
                return;
            restart = true;
        }
        Room* gameRoom = room;
        // Apply reads the copies, so it comes before they are released, and the release comes
        // before the dialog that holds them is closed. After that only the local variables are
        // used, because the dialog may be gone when the new game starts.
        Apply();
        ReleaseSeatCopies();
        CloseSettingsDialog();
        if (restart && gameRoom)
            gameRoom->NewGame(true);
        return;
    }
    if (id == kCancelButton) {
        ReleaseSeatCopies();
        CloseSettingsDialog();
        return;
    }
    // Ids above the dialog's own range, and the game button, belong to the room.
    if (id == kGameButton || id > kLastOwnId) {
        if (room)
            room->OnSettingsButtonClicked(this, kGameIdBase, id);
        return;
    }
    // Switching pages is done by the tabs' own Check and Uncheck, so their clicks need nothing
    // here.
    if (id == kGameTab || id == kPlayersTab)
        return;
    if (id >= kFirstSeatList && id < kFirstSeatList + kMaxSeats) {
        // OnDropListChosen learns which item was picked but not for which seat, so the seat is
        // remembered here. An id of kFirstSeatList + 2 selects seat 2.
        m_iSelectedSeat = id - kFirstSeatList;
    } else if (id >= kFirstRemoveButton && id < kFirstRemoveButton + kMaxSeats) {
        ClearSeat(id - kFirstRemoveButton);
        RefreshPlayersPage();
    } else if (id >= kFirstLookButton && id < kFirstLookButton + kMaxSeats) {
        OpenHumanSettings(id - kFirstLookButton);
    } else if (id >= kFirstBiographyButton && id < kFirstBiographyButton + kMaxSeats) {
        OpenBiography(id - kFirstBiographyButton);
    } else if (id >= kFirstPreferredBox && id < kFirstPreferredBox + kMaxSeats) {
        Player* seat = GetSeatCopy(id - kFirstPreferredBox);
        vekCheckBox* box = GetCheckBox(id);
        // The preference is recorded in the copy of page seat 0, whichever seat shows the
        // character.
        if (seat && box && m_ppSeatCopies[0])
            m_ppSeatCopies[0]->SetCharacterPreferred(seat->GetCharacterId(), box->IsChecked());
    } else if (id == kPreviousGroupButton) {
        if (m_iPlayersPage == 1)
            OnGroupButton(0);
    } else if (id == kNextGroupButton) {
        if (m_iPlayersPage == 0)
            OnGroupButton(1);
    }
}

// There are two pages, 0 and 1, and each button is enabled only while there is a page in its
// direction.
void SettingsDialog::OnGroupButton(i32 page)
{
    m_iPlayersPage = page;
    RefreshPlayersPage();
    if (vekButton* previous = GetButton(kPreviousGroupButton))
        previous->SetEnabled(page == 1);
    if (vekButton* next = GetButton(kNextGroupButton))
        next->SetEnabled(page == 0);
}

void SettingsDialog::OnCheckBoxChanged(i32 id)
{
    if (room)
        room->OnSettingsCheckBoxChanged(this, kGameIdBase, id);
}

void SettingsDialog::OnSliderDragged(i32 id)
{
    if (room)
        room->OnSettingsSliderDragged(this, kGameIdBase, id);
}

void SettingsDialog::OnSliderChanged(i32 id)
{
    if (room)
        room->OnSettingsSliderChanged(this, kGameIdBase, id);
}

void SettingsDialog::OnDropListChosen(i32 itemId, i32 buttonId)
{
    if (itemId >= kFirstCharacterItem && itemId <= kLastCharacterItem) {
        const i32 character = shell ? shell->GetCharacterOfMenuCommand(itemId) : -1;
        Player* copy = GetSeatCopy(m_iSelectedSeat);
        // Nothing changes if the item stands for no character, or if the character is not a new
        // one for this seat.
        if (!copy || character < 0 || !IsNewCharacterForSeat(m_iSelectedSeat, character))
            return;
        // The old character is taken off the page while the copy still refers to it, so this has
        // to precede the reset.
        DeleteSeatCharacter(m_iSelectedSeat);
        // A fresh computer seat: nothing of a human who sat here (nor the file) stays.
        copy->Reset(m_iSelectedSeat, SEAT_KIND_COMPUTER);
        copy->SetCharacter(character);
        RefreshPlayersPage();
        return;
    }
    // Choosing a human only opens the login dialog; the copy in the selected seat is not changed
    // here.
    if (itemId == kHumanItem) {
        if (room)
            room->ShowLoginDialog(false, false, -1, -1, false);
        return;
    }
    if (room)
        room->OnSettingsDropListChosen(this, kGameIdBase, itemId, buttonId);
}

void SettingsDialog::Apply()
{
    if (!shell)
        return;
    // The room takes what it needs from the players page before the characters are removed from it
    // below.
    if (room)
        room->ApplyPlayersPage(GetPageTab(kPlayersTab), this, kGameIdBase);
    for (i32 seat = 0; seat < m_iNumSeats; ++seat) {
        // Page and table seats may be numbered differently, but the loop covers all of both, so no
        // translation is needed.
        DeleteSeatCharacter(seat);
        if (Player* seated = shell->GetPlayer(seat))
            seated->DeleteCharacter();
    }
    const i32 game = shell->GetCurrentRoomNum();
    // Copies beyond the game's maximum are not seated. With six seats and a maximum of 4, page
    // seats 0 to 3 go to the table, and the table seats of pages 4 and 5 are reset to empty.
    const i32 maxPlayers = std::min(shell->GetMaxPlayers(game), m_iNumSeats);
    for (i32 seat = 0; seat < maxPlayers; ++seat) {
        Player* copy = m_ppSeatCopies[seat];
        copy->SaveIfHuman();
        if (room)
            room->SetSeatPlayer(TableSeat(seat), copy);
    }
    // The lower bound of 0 keeps a negative maximum from giving a negative seat index.
    for (i32 seat = std::max(maxPlayers, 0); seat < m_iNumSeats; ++seat)
        if (Player* seated = shell->GetPlayer(TableSeat(seat)))
            seated->Reset(TableSeat(seat), SEAT_KIND_EMPTY);
    // Counted after the seats have been filled and emptied above, so the new number of players is
    // stored. The range test protects the array index.
    if (Player* loggedIn = shell->GetLoggedInPlayer(); loggedIn && game >= 0 && game < MAX_POSSIBLE_GAMES)
        loggedIn->GetGameSettings()->playerCount[game] = static_cast<i8>(shell->GetNumActivePlayers());
    if (room)
        room->ApplySettingsPage(this, kGameIdBase);
    // Saved last, so that the player count and changes made by the room's settings page are
    // included.
    shell->SaveLoggedInPlayer();
}

// OK and Cancel both call this before closing, while the copies still exist. Without a room there
// is nothing to hand back, and the destructor deals with the copies alone.
void SettingsDialog::ReleaseSeatCopies()
{
    if (!room)
        return;
    for (i32 seat = 0; seat < m_iNumSeats; ++seat)
        room->ReleaseSettingsPlayer(m_ppSeatCopies[seat]);
}

// Does nothing for a seat out of range or without a character, so it can be called for any seat.
void SettingsDialog::DeleteSeatCharacter(i32 seat)
{
    Player* copy = GetSeatCopy(seat);
    if (!copy || !copy->GetCharacter())
        return;
    RemoveCharacterFromPage(copy->GetCharacter(), GetPageTab(kPlayersTab));
    copy->DeleteCharacter();
}

// An open dialog is reused with its edits and merely switched to the requested page.
void ShowSettingsDialog(i32 page)
{
    if (!settingsDialog) {
        settingsDialog = new SettingsDialog;
        settingsDialog->Build();
        settingsDialog->Center(0, 0);
    }
    settingsDialog->Open(page);
}

void CloseSettingsDialog()
{
    if (!settingsDialog)
        return;
    SettingsDialog* dialog = settingsDialog;
    // Cleared before anything is closed, so a nested call returns at once and IsSettingsDialogOpen
    // already answers false. The rest works through the local pointer.
    settingsDialog = nullptr;
    CloseHumanSettingsDialog();
    dialog->CloseBiography();
    dialog->Dispose();
    if (IsGettingStartedOpen())
        OpenGettingStartedDialog(false);
}

bool IsSettingsDialogOpen() { return settingsDialog != nullptr; }

void ReportUnreadPlayerFile(const char* fileName)
{
    // Speaks up only for a file that exists; a missing one is passed over in silence.
    if (!fileName || FileExists(ResolveWritePath(fileName).c_str()))
        return;
    char message[512];
    FormatTextWithStrings(message, sizeof message, ::GetText(kTextPlayerFileNotRead), fileName);
    ShowMessageBox(message, productTitle[0] ? productTitle : ::GetText(3100001), MB_OK);
}

// Without an open settings dialog the user is not seated and the call has no effect.
void SeatUserInSettingsDialog(const char* userFile, i32 kind, i32 picture, const char* faceName)
{
    if (settingsDialog)
        settingsDialog->SeatUser(userFile, kind, picture, faceName);
}
