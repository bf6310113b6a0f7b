// The settings dialog's players page: a box per seat with the seat copy's figure and name, the
// list that seats a character or a human, and the remove, look, biography and preferred controls.
#include "shell/AIBiographyDialog.h"
#include "shell/Character.h"
#include "shell/FaceMakerFace.h"
#include "shell/HumanSettingsDialog.h"
#include "base/MessageTexts.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/SettingsDialog.h"
#include "shell/SpeechRequest.h"
#include "shell/WholeText.h"
#include "base/RandomNumbers.h"
#include "base/Assert.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/vekButton.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekDropListButton.h"
#include "veklib/vekEvent.h"
#include "veklib/vekRect.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Shows the dialog's seat copies on the players page and lets the user change them.
// BuildPlayersPage makes the parts that stay, and RefreshPlayersPage brings figures, names, labels
// and buttons into line with the copies; SeatUser and ApplyHumanSettings change a copy and then
// refresh. m_iSelectedSeat carries the seat across to those two, since their callers pass no seat
// number. The limits in m_aLimits decide the list menu, the number of seats, the removal buttons
// and the split into groups. The help methods work backwards, from the control under the mouse to
// a kind and from the kind to a line of text.
constexpr i32 kTextEmptySeat = 500176;
constexpr i32 kTextOccupiedSeat = 500177;
constexpr i32 kTextRemove = 500178;
constexpr i32 kTextLook = 500105;
constexpr i32 kTextBiography = 500174;
constexpr i32 kTextPreferred = 500175;
constexpr i32 kButtonView = 3300200;
// The buttons (70 wide) stand in two columns under the seat's list, the second ending short of
// the page's dividing line.
constexpr i32 kSecondButtonDx = 176;
constexpr i32 kListView = 3300209;
constexpr i32 kCheckBoxView = 3300201;
constexpr i32 kFrameView = 3300232;
constexpr i32 kPreviousGroupView = 3300259;
constexpr i32 kNextGroupView = 3300260;
constexpr i32 kFigurePriority = 5;
constexpr i32 kGotClicked = 1049;
constexpr i32 kIntroduceMyself = 1050;

}  // namespace

void SpeakClickedCharacter(Character* character)
{
    if (!character)
        return;
    SpeechRequest request;
    request.seat = -1;
    request.situation = -1;
    request.alternative = RandomBelow(3) == 0 ? kGotClicked : kIntroduceMyself;
    request.alternativeProbability = 1.0;
    request.importance = 1.0;
    character->DoLipSyncComplete(&request, nullptr, 0, -1, true);
}

// The order of the tests matters: with no computers allowed the list offers the log-in menu even
// when the human limit is 1. Otherwise a limit of one human leaves just the characters, and larger
// limits offer both.
i32 SettingsDialog::GetSeatMenu()
{
    if (m_aLimits[LIMIT_COMPUTERS_MAX] == 0)
        return kSeatMenuLogIn;
    if (m_aLimits[LIMIT_HUMANS_MAX] == 1)
        return kSeatMenuCharacters;
    return kSeatMenuLogInCharacters;
}

void SettingsDialog::AddToPlayersPage(vekFeature* feature)
{
    if (vekTab* tab = GetPageTab(kPlayersTab); tab && feature)
        tab->AddPageFeature(feature);
}

// The widget has to leave the tab's page list before the dialog removes it, or the list would keep
// pointing at it. A widget that is not there is no error, which lets ClearSeatControls run on a
// seat in any state.
void SettingsDialog::RemovePageWidget(vekWidgetKind kind, i32 id)
{
    vekFeature* widget = FindWidget(kind, id);
    if (!widget)
        return;
    if (vekTab* tab = GetPageTab(kPlayersTab))
        tab->RemovePageFeature(widget);
    RemoveWidget(kind, widget, -1);
}

// Refreshing runs again and again, so an existing button is kept rather than doubled. It also
// keeps its old place, text and enabled state; the arguments count just when the button is made.
void SettingsDialog::MakeButtonIfMissing(i32 id, i32 view, i32 x, i32 y, i32 text)
{
    if (GetButton(id))
        return;
    AddToPlayersPage(AddButton(nullptr, id, view, x, y, 1, ::GetText(text), 72, 75, 74, -1, 0));
}

void SettingsDialog::BuildPlayersPage()
{
    // Eight is a hard limit because the id ranges are eight wide: remove buttons run from 13 to
    // 20, and a ninth would get 21, the first look button.
    const i32 seats = std::min({m_aLimits[LIMIT_PLAYERS_MAX], m_iNumSeats, static_cast<i32>(kMaxSeats)});
    for (i32 seat = 0; seat < seats; ++seat) {
        const ShellPoint& at = m_pSeatPositions[seat];
        vekDropListButton* list = AddDropListButton(nullptr, kFirstSeatList + seat, kListView, at.x + 105, at.y, 1,
                                                    GetSeatMenu(), false, "", 31, 69, 66, -1);
        AddToPlayersPage(list);
        // The first seat's occupant cannot be changed from the list; RefreshPlayersPage likewise
        // gives this seat no remove button.
        if (seat == 0 && list)
            list->Disable();
        // The name text and, later, the frame view both use the bare seat number as id; they are
        // widgets of different kinds.
        AddToPlayersPage(AddText(nullptr, seat, "", 31, 105, 15, at.x + 2, at.y + 87, 2, kAlignLeft | kAlignTop, -1));
    }
    if (HasSeatGroups()) {
        // Inside the frame, above the dialog's line at 384 and the help line under it.
        AddToPlayersPage(AddButton(nullptr, kPreviousGroupButton, kPreviousGroupView, 47, 358, 1, "", -1, -1, -1, -1, 0));
        AddToPlayersPage(AddButton(nullptr, kNextGroupButton, kNextGroupView, 12, 358, 1, "", -1, -1, -1, -1, 0));
        // The page opens on the first group, so there is nothing to go back to. Being disabled
        // also keeps the button out of the help line.
        GetButton(kPreviousGroupButton)->Disable();
    }
    // A rectangle one pixel wide or high serves as a line. Each divider is a shadow line plus a
    // highlight line shifted by one pixel right and down, which gives the etched look.
    auto line = [this](i32 w, i32 h, i32 x, i32 y, i32 priority, const u8* colour) {
        AddToPlayersPage(AddRect(nullptr, -1, w, h, x, y, priority, colour[0], colour[1], colour[2], 0, 0, 0));
    };
    const vekEtchedColours etched = GetDialogEtchedColours();
    line(1, 305, 260, 64, 3, etched.shadow);
    line(1, 305, 261, 65, 1, etched.highlight);
    if (m_aLimits[LIMIT_PLAYERS_MAX] > 2) {
        line(500, 1, 9, 209, 4, etched.shadow);
        line(500, 1, 10, 210, 2, etched.highlight);
    }
    RefreshPlayersPage();
}

// Leaves the seat's list and name text alone: those are made once in BuildPlayersPage, while
// everything removed here is made again by a refresh when the seat needs it.
void SettingsDialog::ClearSeatControls(i32 seat)
{
    RemovePageWidget(kWidgetButtons, kFirstRemoveButton + seat);
    RemovePageWidget(kWidgetButtons, kFirstLookButton + seat);
    RemovePageWidget(kWidgetButtons, kFirstBiographyButton + seat);
    RemovePageWidget(kWidgetCheckBoxes, kFirstPreferredBox + seat);
    RemovePageWidget(kWidgetViews, seat);
}

// Rebuilds the seats from the copies and can be called after any change to them. The steps depend
// on their order: occupants first, then the group that is out of view, then the room's locks and
// extras, and hiding last.
void SettingsDialog::RefreshPlayersPage()
{
    // All figures go first and are made anew below, so none is left over from an earlier occupant
    // or group.
    for (i32 seat = 0; seat < m_iNumSeats; ++seat)
        DeleteSeatCharacter(seat);
    if (room && room->CompactsSeats())
        Room::CompactSeats(m_ppSeatCopies, m_iNumSeats);

    const i32 seats = std::min({m_aLimits[LIMIT_PLAYERS_MAX], m_iNumSeats, static_cast<i32>(kMaxSeats)});
    // Counted after the compaction, and used for both the remove buttons and the group buttons.
    const i32 count = CountPlayers();
    for (i32 seat = 0; seat < seats; ++seat) {
        Player* copy = m_ppSeatCopies[seat];
        const i32 x = m_pSeatPositions[seat].x;
        const i32 y = m_pSeatPositions[seat].y;
        vekDropListButton* list = GetDropListButton(kFirstSeatList + seat);
        // Look and biography exclude each other, so each branch also removes what the other kind
        // of occupant left behind. The first seat has no remove button, so its look button takes
        // that place at x + 105; on other seats it stands at x + 176, just past a 70 wide button.
        if (copy->IsHuman()) {
            MakeButtonIfMissing(kFirstLookButton + seat, kButtonView, seat == 0 ? x + 105 : x + kSecondButtonDx, y + 30,
                                kTextLook);
            RemovePageWidget(kWidgetButtons, kFirstBiographyButton + seat);
            RemovePageWidget(kWidgetCheckBoxes, kFirstPreferredBox + seat);
        } else if (copy->IsComputer()) {
            MakeButtonIfMissing(kFirstBiographyButton + seat, kButtonView, x + kSecondButtonDx, y + 30, kTextBiography);
            RemovePageWidget(kWidgetButtons, kFirstLookButton + seat);
            if (!GetCheckBox(kFirstPreferredBox + seat))
                AddToPlayersPage(AddCheckBox(nullptr, kFirstPreferredBox + seat, kCheckBoxView, x, y + 110, 1,
                                             ::GetText(kTextPreferred), 31, 69, 66, -1, 20, 0));
        }
        // An empty seat keeps nothing but its list, relabelled, and skips the figure and name
        // below.
        if (copy->IsEmpty()) {
            SetTextString(seat, "");
            if (list)
                list->SetLabelText(::GetText(kTextEmptySeat));
            ClearSeatControls(seat);
            continue;
        }
        if (!GetView(seat))
            AddToPlayersPage(AddView(nullptr, seat, kFrameView, x - 1, y - 1, 1, 0, 255, false));
        copy->CreateCharacter(copy->IsComputer() ? copy->GetCharacterId() : -1, this, false);
        // The seat keeps its name and buttons even when no figure could be made.
        if (Character* character = copy->GetCharacter()) {
            AddCharacterToPage(character, GetPageTab(kPlayersTab));
            character->Show(false, 0);
            character->SetPosition(x, y);
            // A made face takes the priorities under its figure's: all of them above the
            // page's frames and texts.
            character->SetPriority(kFigurePriority + FaceMakerFace::GetLayerCount());
        }
        if (vekText* name = GetText(seat)) {
            // One line under the figure: a long name steps down to the small print first.
            SetTextWhole(name, copy->GetGameSettings()->name, {31, kSmallPrintFont, kSmallestPrintFont});
            name->SetPosition(x + 2, y + 87);
        }
        // The label is more than decoration: GetPlayersPageHelpKind compares it with the
        // empty-seat text to tell a free seat from a taken one.
        if (list)
            list->SetLabelText(::GetText(kTextOccupiedSeat));
        // The preferences belong to the player in the first seat, whichever computer seat the box
        // stands on. With that seat empty the box is unchecked.
        if (vekCheckBox* box = GetCheckBox(kFirstPreferredBox + seat)) {
            const bool preferred = m_ppSeatCopies[0] && !m_ppSeatCopies[0]->IsEmpty() &&
                                   m_ppSeatCopies[0]->IsCharacterPreferred(copy->GetCharacterId());
            if (preferred)
                box->Check();
            else
                box->Uncheck();
        }
        // Removal is offered while it leaves enough players: with a minimum of 2 and three seated,
        // seats 1 and 2 have the button, and the refresh after one removal takes it from the
        // remaining seat.
        if (count > m_aLimits[LIMIT_PLAYERS_MIN] && seat != 0)
            MakeButtonIfMissing(kFirstRemoveButton + seat, kButtonView, x + 105, y + 30, kTextRemove);
        else
            RemovePageWidget(kWidgetButtons, kFirstRemoveButton + seat);
    }

    if (HasSeatGroups()) {
        // The fifth seat is the first of the second group, so with fewer than four players there
        // is no call to turn the page.
        for (i32 id : {kPreviousGroupButton, kNextGroupButton})
            if (vekButton* button = GetButton(id))
                button->SetVisible(count >= 4);
        for (i32 seat = 0; seat < seats; ++seat) {
            vekDropListButton* list = GetDropListButton(kFirstSeatList + seat);
            // Seats 0 to 3 are group 0 and seats 4 to 7 group 1. Seats of the other group were
            // filled by the loop above and are stripped again here; their copies stay as they are,
            // so turning the page and refreshing brings them back.
            if (seat / 4 == m_iPlayersPage) {
                if (list)
                    list->Show();
                continue;
            }
            // The list is hidden and not removed, because a refresh does not make lists.
            if (list)
                list->Hide();
            DeleteSeatCharacter(seat);
            SetTextString(seat, "");
            ClearSeatControls(seat);
        }
    }
    // Applied after the seat loop, since a remove button made there has not been disabled yet. A
    // locked count stops removals; a locked choice stops the lists as well.
    const bool lockCount = room && room->LocksPlayerCount();
    const bool lockChoice = room && room->LocksPlayerChoice();
    for (i32 seat = 0; seat < seats; ++seat) {
        if (vekButton* remove = GetButton(kFirstRemoveButton + seat); remove && (lockCount || lockChoice))
            remove->Disable();
        if (vekDropListButton* list = GetDropListButton(kFirstSeatList + seat); list && lockChoice)
            list->Disable();
    }
    // Runs on each refresh, not just the first. It comes before the hiding below, so whatever the
    // room adds to the tab is hidden too. The id base of 50 keeps the room's controls clear of the
    // dialog's own, which end at 47 with the help line.
    if (room) {
        room->BuildPlayersPageExtras(GetPageTab(kPlayersTab), this, kGameIdBase);
        room->OnPlayersPageBuilt();
    }
    // Controls made while the other page shows stay out of sight until the tab is picked.
    vekTab* tab = GetPageTab(kPlayersTab);
    vekTabGroup* group = GetTabGroup(kTabGroup);
    // While no tab is picked yet, the checked index is negative and nothing is hidden.
    if (tab && !tab->IsChecked() && group && group->GetCheckedIndex() >= 0)
        HidePlayersPageContents();
}

// Hides the features listed on the tab and then the figures themselves. Without a tab the first
// loop is skipped and the figures are still hidden.
void SettingsDialog::HidePlayersPageContents()
{
    vekTab* tab = GetPageTab(kPlayersTab);
    const vekList* features = tab ? tab->GetPageFeatures() : nullptr;
    for (i32 i = 0; features && i < features->Size(); ++i)
        static_cast<vekFeature*>(features->At(i))->Hide();
    for (i32 seat = 0; seat < m_iNumSeats; ++seat)
        if (Character* character = m_ppSeatCopies[seat]->GetCharacter())
            character->Hide(true);
}

// A figure is not one feature but several: face, figure and, for a human with a made face, the
// props that exist. Each has to be on the page list to follow the tab.
void SettingsDialog::AddCharacterToPage(Character* character, vekTab* tab)
{
    if (!character || !tab)
        return;
    tab->AddPageFeature(character->GetFacePart());
    tab->AddPageFeature(character->GetFigurePart());
    if (FaceMakerFace* face = character->GetFaceMakerFace(); face && character->IsHumanSeat())
        for (i32 i = 0; i < FaceMakerFace::kNumProps; ++i)
            if (face->GetProp(i))
                tab->AddPageFeature(face->GetProp(i));
}

void SettingsDialog::RemoveCharacterFromPage(Character* character, vekTab* tab)
{
    if (!character || !tab)
        return;
    tab->RemovePageFeature(character->GetFacePart());
    tab->RemovePageFeature(character->GetFigurePart());
    // Unlike adding, this does not ask whether the seat is human, so the props come off even if
    // the seat has changed since. The character must still have its face and props at this point,
    // as they are read from it.
    if (FaceMakerFace* face = character->GetFaceMakerFace())
        for (i32 i = 0; i < FaceMakerFace::kNumProps; ++i)
            if (face->GetProp(i))
                tab->RemovePageFeature(face->GetProp(i));
}

// Empties the copy and tells the room last, when the copy already reads as empty. The page is not
// refreshed; that is left to the caller.
void SettingsDialog::ClearSeat(i32 seat)
{
    Player* copy = GetSeatCopy(seat);
    if (!copy)
        return;
    DeleteSeatCharacter(seat);
    copy->Reset(seat, SEAT_KIND_EMPTY);
    if (room)
        room->OnSeatCleared(seat);
}

// False when the seat already holds this very computer character, and also when there is no such
// seat. A human or an empty seat counts as new for any character.
bool SettingsDialog::IsNewCharacterForSeat(i32 seat, i32 characterId)
{
    Player* copy = GetSeatCopy(seat);
    return copy && !(copy->IsComputer() && copy->GetCharacterId() == characterId);
}

void SettingsDialog::OpenHumanSettings(i32 seat)
{
    Player* copy = GetSeatCopy(seat);
    if (!copy)
        return;
    // Remembered because ApplyHumanSettings later receives the chosen look without a seat.
    m_iSelectedSeat = seat;
    if (!VEK_ASSERT(!copy->IsEmpty(), "shell\\player"))
        return;
    const GameSettings* settings = copy->GetGameSettings();
    ShowHumanSettingsDialog(settings->seatKind, settings->pictureIndex, settings->faceFile);
}

void SettingsDialog::OpenBiography(i32 seat)
{
    Player* copy = GetSeatCopy(seat);
    if (!copy)
        return;
    // An open biography is shown again as it is, for the character it was made with; seat matters
    // when a new one is made. CloseBiography has to come first to switch characters.
    if (!m_poBiography) {
        m_poBiography = new AIBiographyDialog(copy->GetCharacterId(), this);
        m_poBiography->Build();
        m_poBiography->Center(0, 0);
    }
    m_poBiography->Open();
}

void SettingsDialog::CloseBiography()
{
    if (!m_poBiography)
        return;
    m_poBiography->ReleaseOwner();
    m_poBiography->Dispose();
    // Clearing the pointer makes the next OpenBiography build a new dialog for its own seat.
    m_poBiography = nullptr;
}

void SettingsDialog::SeatUser(const char* userFile, i32 kind, i32 picture, const char* faceName)
{
    Player* copy = GetSeatCopy(m_iSelectedSeat);
    if (!copy || !userFile)
        return;
    // Called directly because ClearSeat, which also does this, is skipped for an empty seat.
    DeleteSeatCharacter(m_iSelectedSeat);
    if (!copy->IsEmpty())
        ClearSeat(m_iSelectedSeat);
    // A file that cannot be read is not written over with what the copy held before.
    if (copy->Load(userFile)) {
        // Load replaces the copy's settings, so the chosen look must be written after it; the save
        // then puts that look into the player's file.
        GameSettings* settings = copy->GetGameSettings();
        settings->seatKind = kind;
        settings->pictureIndex = picture;
        std::snprintf(settings->faceFile, sizeof settings->faceFile, "%s", faceName ? faceName : "");
        copy->Save();
        CopyLookToNamesakes(copy);
    } else {
        ReportUnreadPlayerFile(userFile);
        // Leaves the seat empty whatever the failed load put into the copy.
        copy->Reset(m_iSelectedSeat, SEAT_KIND_EMPTY);
    }
    m_iSelectedSeat = -1;
    RefreshPlayersPage();
}

void SettingsDialog::ApplyHumanSettings(i32 kind, i32 picture, const char* faceName)
{
    Player* copy = GetSeatCopy(m_iSelectedSeat);
    // A cancel changes no copy and keeps the selected seat, but the dialog is still closed and the
    // page refreshed. Nothing is saved here: the new look stays in the copies.
    if (kind != -1 && copy) {
        GameSettings* settings = copy->GetGameSettings();
        settings->seatKind = kind;
        settings->pictureIndex = picture;
        // A human shown by a picture has no made face, so a face name passed along with that kind
        // is dropped.
        std::snprintf(settings->faceFile, sizeof settings->faceFile, "%s",
                      kind == SEAT_KIND_HUMAN_PICTURE || !faceName ? "" : faceName);
        CopyLookToNamesakes(copy);
        m_iSelectedSeat = -1;
    }
    CloseHumanSettingsDialog();
    RefreshPlayersPage();
}

void SettingsDialog::CopyLookToNamesakes(Player* copy)
{
    const GameSettings* settings = copy->GetGameSettings();
    for (i32 seat = 0; seat < m_iNumSeats; ++seat) {
        GameSettings* other = m_ppSeatCopies[seat]->GetGameSettings();
        // Namesakes are found by an exact comparison, so "Ann" and "ann" are different players.
        // Skipping the copy itself also keeps snprintf below from reading and writing the same
        // buffer.
        if (m_ppSeatCopies[seat] == copy || !m_ppSeatCopies[seat]->IsHuman() ||
            std::strcmp(other->name, settings->name) != 0)
            continue;
        other->seatKind = settings->seatKind;
        other->pictureIndex = settings->pictureIndex;
        std::snprintf(other->faceFile, sizeof other->faceFile, "%s", settings->faceFile);
    }
}

// Uses the same exact comparison as CopyLookToNamesakes; a computer character with the same name
// does not count.
bool SettingsDialog::IsSeatedHumanName(const char* name)
{
    if (!name)
        return false;
    for (i32 seat = 0; seat < m_iNumSeats; ++seat)
        if (m_ppSeatCopies[seat]->IsHuman() && std::strcmp(m_ppSeatCopies[seat]->GetGameSettings()->name, name) == 0)
            return true;
    return false;
}

void SettingsDialog::HandleEvent(vekEvent* event)
{
    // The dialog's controls get the event first. A button press is then also tried on the computer
    // figures, and the first one shown under the mouse speaks; human figures do not react.
    vekDialogBox::HandleEvent(event);
    if (!event || event->type != kEventButtonDown)
        return;
    for (i32 seat = 0; seat < m_iNumSeats; ++seat) {
        Player* copy = m_ppSeatCopies[seat];
        Character* character = copy->IsComputer() ? copy->GetCharacter() : nullptr;
        if (character && character->IsShown() && character->ContainsEvent(event)) {
            SpeakClickedCharacter(character);
            return;
        }
    }
}

// Collects the controls that exist now and answers the kind of the first one under the event, so
// the order of collection settles overlaps. The numbers are shared with the switch in
// GetPlayersPageHelpText: 0 and 1 are OK and Cancel, 2, 3 and 8 the lists of a free, a taken and
// the first seat, 4 to 7 look, remove, biography and preferred, 9 and 10 the group buttons. Change
// both places together.
i32 SettingsDialog::GetPlayersPageHelpKind(vekEvent* event)
{
    struct Candidate {
        vekFeature* control;
        i32 kind;
    };
    std::vector<Candidate> controls;
    controls.push_back({GetButton(kOkButton), 0});
    controls.push_back({GetButton(kCancelButton), 1});
    for (i32 seat = 0; seat < kMaxSeats; ++seat)
        if (vekDropListButton* list = GetDropListButton(kFirstSeatList + seat))
            controls.push_back({list, seat == 0 ? 8 : std::strcmp(list->GetLabelText(), ::GetText(kTextEmptySeat)) == 0 ? 2 : 3});
    for (i32 first : {kFirstLookButton, kFirstRemoveButton, kFirstBiographyButton}) {
        const i32 kind = first == kFirstLookButton ? 4 : first == kFirstRemoveButton ? 5 : 6;
        for (i32 seat = 0; seat < kMaxSeats; ++seat)
            if (vekButton* button = GetButton(first + seat))
                controls.push_back({button, kind});
    }
    for (i32 seat = 0; seat < kMaxSeats; ++seat)
        if (vekCheckBox* box = GetCheckBox(kFirstPreferredBox + seat))
            controls.push_back({box, 7});
    // The group buttons must be enabled to give help. Other controls are not asked, so the first
    // seat's list has its own kind although it is disabled.
    if (vekButton* previous = GetButton(kPreviousGroupButton); previous && previous->IsEnabled())
        controls.push_back({previous, 9});
    if (vekButton* next = GetButton(kNextGroupButton); next && next->IsEnabled())
        controls.push_back({next, 10});
    for (const Candidate& candidate : controls)
        if (candidate.control && candidate.control->ContainsEvent(event))
            return candidate.kind;
    return -1;
}

// font must not be null: it is set on every path, to 35 unless the first seat's line in a game
// collection needs 65.
const char* SettingsDialog::GetPlayersPageHelpText(i32 kind, i32* font)
{
    *font = 35;
    switch (kind) {
    case 0:
        return ::GetText(500179);
    case 1:
        return ::GetText(500180);
    case 2:
        return ::GetText(500181);
    case 3:
        // What can replace the occupant depends on the limits: four humans and no computers give
        // 500183, four humans with computers 500184.
        if (m_aLimits[LIMIT_HUMANS_MAX] == 1)
            return ::GetText(500182);
        return ::GetText(m_aLimits[LIMIT_COMPUTERS_MAX] == 0 ? 500183 : 500184);
    case 4:
        return ::GetText(500185);
    case 5:
        return ::GetText(500186);
    case 6:
        return ::GetText(500187);
    case 7:
        return ::GetText(500188);
    case 8:
        if (shell && shell->IsGameCollection()) {
            *font = 65;
            return ::GetText(500189);
        }
        return "";
    // Reached by the group buttons, kinds 9 and 10, which share one line.
    default:
        return ::GetText(500191);
    }
}

void SettingsHelpText::HandleEvent(vekEvent* event)
{
    SettingsDialog* dialog = settingsDialog;
    // Acts just when this text stands on the dialog that is open now, since the kinds are looked
    // up in that dialog.
    if (!dialog || !event || dialog != m_poPlane)
        return;
    const i32 kind = dialog->GetPlayersPageHelpKind(event);
    if (kind < 0) {
        if (event->type == kEventMouseMove) {
            // Emptied before the room is asked, so that a line the room writes for its own
            // controls is not wiped again.
            SetText("");
            if (room)
                room->ShowPlayersPageHelp(event, SettingsDialog::kHelpText);
        }
        return;
    }
    i32 font = 35;
    const char* line = dialog->GetPlayersPageHelpText(kind, &font);
    // The font is set each time because the line before may have used the other one.
    SetFont(font, -1, 0x010101);
    SetText(line);
}
