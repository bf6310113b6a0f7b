/*
 * Lets the player browse pictures or saved faces and hands the choice to the settings dialog on
 * OK. ChooseMode is the centre: it sets the mode, then selects an item in the scroll box, whose
 * OnSelectionChanged writes the choice back into the dialog and draws it. The scroll box asks the
 * dialog for the mode whenever it counts or shows items, so the mode must be right before a
 * selection changes. The radio buttons, the face list's changes and Build all go through
 * ChooseMode.
 */
#include "shell/HumanSettingsDialog.h"
#include "shell/DialogFrame.h"

#include "shell/FaceMakerFace.h"
#include "shell/LoginDialog.h"
#include "base/MessageTexts.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/ShellDialogs.h"
#include "veklib/vekRadioButton.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <cstdio>

HumanSettingsDialog* humanSettingsDialog = nullptr;

namespace {

constexpr i32 kBackground = 3100242;
constexpr i32 kTextTitle = 500115;
constexpr i32 kTextFaceMaker = 500101;
constexpr i32 kTextPicture = 500102;
constexpr i32 kTextFace = 500103;
constexpr i32 kTextOk = 5;
constexpr i32 kTextCancel = 6;
constexpr i32 kPictureX = 43;
constexpr i32 kPictureY = 67;
constexpr i32 kScrollPriority = 1;
constexpr i32 kFacePriority = 10;

}  // namespace

HumanPictureScroll::~HumanPictureScroll()
{
    delete m_poFace;
    m_poFace = nullptr;
}

// The count follows the dialog's mode, so the same scroll box serves both lists. With 12 standard
// and 5 extra pictures it is 17 when the extras are offered, else 12.
i32 HumanPictureScroll::GetNumItems()
{
    if (!m_poDialog->IsPictureMode())
        return faces.GetNumFaces();
    if (!shell)
        return 0;
    return shell->GetNumStandardPictures() + (AreExtraPicturesOffered() ? shell->GetNumExtraPictures() : 0);
}

void HumanPictureScroll::ShowItemInRow(i32 item, i32 row)
{
    (void)row;
    // With one visible item, scrolling to an item is the same as choosing it, so the row does not
    // matter.
    SelectItem(item, true);
}

void HumanPictureScroll::OnSelectionChanged()
{
    const i32 selected = GetSelection();
    // A cleared selection is negative; the dialog then keeps its last choice.
    if (selected < 0)
        return;
    if (m_poDialog->IsPictureMode()) {
        m_poDialog->m_iPicture = static_cast<i8>(selected);
        ShowPicture(selected);
    } else {
        m_poDialog->SetFaceName(faces.GetFaceName(selected));
        ShowFace(selected);
    }
}

void HumanPictureScroll::ShowFace(i32 index)
{
    for (vekView* view : m_apoPictureViews)
        if (view)
            view->Hide();
    // Made on first need, and again after ShowPicture has deleted it.
    if (!m_poFace) {
        m_poFace = new FaceMakerFace;
        m_poFace->Init(m_poPlane, nullptr);
        m_poFace->SetPosition(kPictureX, kPictureY);
        m_poFace->SetPriority(kFacePriority);
    }
    // Kept apart from the name, so that OnCheckBoxChanged can return to this face after a visit to
    // the pictures.
    m_poDialog->m_iFaceIndex = static_cast<i8>(index);
    faces.GetFaceData(index, m_poFace->data);
    if (IsVisible())
        m_poFace->Show();
}

void HumanPictureScroll::ShowPicture(i32 picture)
{
    // Face and picture take the same place in the dialog, so the face must go before a picture is
    // shown.
    delete m_poFace;
    m_poFace = nullptr;
    if (!m_poPlane)
        return;
    // The two views are added once and reused for each later picture; they belong to the plane, so
    // the destructor leaves them alone.
    for (i32 i = 0; i < 2; ++i)
        if (!m_apoPictureViews[i])
            m_apoPictureViews[i] = m_poPlane->AddView(nullptr, i, 0, kPictureX, kPictureY, GetPriority() + 2, 0, 255,
                                                      false);
    m_poDialog->m_iPictureIndex = static_cast<i8>(picture);
    const i32 view = shell ? shell->GetPlayerPictureView(picture, true) : 0;
    vekView* picture0 = m_apoPictureViews[0];
    vekView* picture1 = m_apoPictureViews[1];
    picture0->SetView(view);
    picture0->SetCel(0);
    picture0->SetVisible(IsVisible());
    // A picture with several cels is put together from its first and its last: with last cel 3,
    // the views show cels 0 and 3. With a single cel the second view is hidden, or it would still
    // show the previous picture's part.
    if (picture0->GetLastCel() > 0) {
        picture1->SetView(view);
        picture1->SetCel(picture0->GetLastCel());
        picture1->SetVisible(IsVisible());
    } else {
        picture1->Hide();
    }
}

void HumanPictureScroll::Show()
{
    vekScrollBox::Show();
    // Only what belongs to the current mode comes back; leftovers of the other mode stay hidden.
    if (m_poFace && !m_poDialog->IsPictureMode()) {
        m_poFace->Show();
    } else if (m_apoPictureViews[0] && m_poDialog->IsPictureMode()) {
        m_apoPictureViews[0]->Show();
        if (m_apoPictureViews[0]->GetLastCel() > 0)
            m_apoPictureViews[1]->Show();
    }
}

void HumanPictureScroll::Hide()
{
    vekScrollBox::Hide();
    if (m_poFace)
        m_poFace->Hide();
    for (vekView* view : m_apoPictureViews)
        if (view)
            view->Hide();
}

HumanSettingsDialog::HumanSettingsDialog(i32 kind, i32 picture, const char* faceName)
    : vekDialogBox(true, nullptr), m_iKind(static_cast<i8>(kind)), m_iPicture(static_cast<i8>(picture))
{
    SetBackgroundView(kBackground, 0);
    SetFaceName(faceName);
}

HumanSettingsDialog::~HumanSettingsDialog()
{
    // CloseHumanSettingsDialog has already cleared the pointer by now; the test covers a dialog
    // deleted in another way and spares a newer one.
    if (humanSettingsDialog == this)
        humanSettingsDialog = nullptr;
}

void HumanSettingsDialog::SetFaceName(const char* faceName)
{
    // A hand-placed face file may have a longer name than the field holds: it is cut, never
    // written past the field.
    std::snprintf(m_szFaceName, sizeof m_szFaceName, "%s", faceName ? faceName : "");
}

void HumanSettingsDialog::Build()
{
    AddDialogTitle(this, 0, ::GetText(kTextTitle));
    AddDialogDivider(this, 218);
    AddButton(nullptr, kOkButton, 3300229, 80, 225, 1, ::GetText(kTextOk), 72, 75, 74, -1, 13);
    AddButton(nullptr, kCancelButton, 3300222, 170, 225, 1, ::GetText(kTextCancel), 72, 75, 74, -1, 27);
    AddButton(nullptr, kFaceMakerButton, 3300223, 197, 131, 1, ::GetText(kTextFaceMaker), 72, 75, 74, -1, 0);
    AddRadioButton(nullptr, nullptr, kPictureRadio, kRadioGroup, 3300202, 209, 62, 1, ::GetText(kTextPicture), 31, 69,
                   66, -1, 20, 0);
    AddRadioButton(nullptr, nullptr, kFaceRadio, kRadioGroup, 3300202, 209, 87, 1, ::GetText(kTextFace), 31, 69, 66, -1,
                   20, 0);
    const Player* seat = settingsDialog ? settingsDialog->GetSeatCopy(settingsDialog->GetSelectedSeat()) : nullptr;
    AddText(nullptr, kNameText, seat ? seat->GetGameSettings()->name : "", 31, 153, 17, 17, 48, 2,
            kAlignLeft | kAlignTop, -1);
    // ChooseMode needs a copy: clearing the selection there can run SetFaceName, which would
    // overwrite the very name that was passed in.
    char faceName[kFaceNameSize];
    std::snprintf(faceName, sizeof faceName, "%s", m_szFaceName);
    ChooseMode(m_iKind, m_iPicture, faceName, true);
}

void HumanSettingsDialog::Open()
{
    vekPlane::Open();
    if (m_poScroll)
        m_poScroll->Show();
    // The face mode cannot stand without a saved face, for example when the player comes back from
    // the face maker without one. The flag of CheckRadio is not set here, so OnCheckBoxChanged may
    // switch the mode.
    vekRadioButtonGroup* group = GetRadioButtonGroup(kRadioGroup);
    if (m_poScroll && m_poScroll->faces.GetNumFaces() == 0 && group && group->GetCheckedID() == kFaceRadio)
        group->CheckID(kPictureRadio);
}

void HumanSettingsDialog::CheckRadio(i32 id)
{
    // While the flag is set, OnCheckBoxChanged ignores the change; otherwise checking a button
    // from ChooseMode would start ChooseMode again.
    m_bChangingMode = 1;
    if (vekRadioButtonGroup* group = GetRadioButtonGroup(kRadioGroup))
        group->CheckID(id);
    m_bChangingMode = 0;
}

// Brings kind, radio button and scroll box into line. checkRadio is false when the call comes from
// the radio button itself, which is already checked.
void HumanSettingsDialog::ChooseMode(i32 kind, i32 picture, const char* faceName, bool checkRadio)
{
    if (!m_poScroll) {
        m_poScroll = new HumanPictureScroll(this);
        AddScrollBox(m_poScroll, 0, 3300218, 15, 43, kScrollPriority, 1, 3300206, 138, 113, 3300205, 4, 113, 3300208,
                     112, 18, 118, 20, 112, 116, 16);
    }
    // A face that is no longer in the list, or was never loaded, falls back to the first picture.
    if (kind == SEAT_KIND_HUMAN_FACE && !m_poScroll->faces.HasFace(faceName)) {
        kind = SEAT_KIND_HUMAN_PICTURE;
        picture = 0;
    }
    m_iKind = static_cast<i8>(kind);
    // The mode first: clearing the selection shows the first visible item again, in this mode.
    m_bPictureMode = kind == SEAT_KIND_HUMAN_FACE ? 0 : 1;
    m_poScroll->ClearSelection();
    if (kind == SEAT_KIND_HUMAN_FACE) {
        SetFaceName(faceName);
        if (checkRadio)
            CheckRadio(kFaceRadio);
        // The selection ends on the named face, whatever item was shown while it was cleared.
        m_poScroll->SelectItem(m_poScroll->faces.FindFace(faceName), true);
        return;
    }
    // Tested only now because GetNumItems counts pictures only once the mode is set. With 20
    // pictures, 0 to 19 stay and 20 becomes 0.
    if (picture < 0 || picture >= m_poScroll->GetNumItems())
        picture = 0;
    m_iPicture = static_cast<i8>(picture);
    if (checkRadio)
        CheckRadio(kPictureRadio);
    m_poScroll->SelectItem(picture, true);
}

void HumanSettingsDialog::AddFace(const char* fileName)
{
    if (!m_poScroll || !fileName)
        return;
    m_poScroll->faces.AddFaceFromFile(fileName);
    // If the file did not make it into the list, ChooseMode ends on the first picture instead.
    ChooseMode(SEAT_KIND_HUMAN_FACE, 0, fileName, true);
}

void HumanSettingsDialog::OnFaceDeleted(const char* fileName)
{
    if (!m_poScroll || !fileName)
        return;
    FaceSettings& faces = m_poScroll->faces;
    // The position must be looked up before the deletion, after which the name is no longer found.
    const i32 removed = faces.FindFace(fileName);
    faces.DeleteFace(fileName);
    if (faces.GetNumFaces() == 0) {
        ChooseMode(SEAT_KIND_HUMAN_PICTURE, 0, "", true);
        return;
    }
    // Faces behind the deleted one move up by one: with face 3 current and face 1 deleted, the
    // same face is now number 2. If the current face itself goes, the one before it is taken, or
    // the new first one when it was number 0.
    if (removed >= 0 && m_iFaceIndex >= removed && m_iFaceIndex != 0)
        --m_iFaceIndex;
    if (m_iFaceIndex >= faces.GetNumFaces())
        m_iFaceIndex = static_cast<i8>(faces.GetNumFaces() - 1);
    ChooseMode(SEAT_KIND_HUMAN_FACE, 0, faces.GetFaceName(m_iFaceIndex), true);
}

void HumanSettingsDialog::OnButtonClicked(i32 id)
{
    switch (id) {
    case kOkButton:
    case kCancelButton:
        if (settingsDialog) {
            if (id == kOkButton)
                settingsDialog->ApplyHumanSettings(m_iKind, m_iPicture, m_szFaceName);
            else
                settingsDialog->ApplyHumanSettings(-1, -1, "");
        } else {
            CloseHumanSettingsDialog();
        }
        break;
    case kFaceMakerButton:
        // The global pointer is left set, so that RefreshHumanSettingsDialog can open this dialog
        // again afterwards.
        Close();
        ShowFaceMaker(nullptr);
        break;
    default:
        break;
    }
}

void HumanSettingsDialog::OnCheckBoxChanged(i32 id)
{
    if (m_bChangingMode || (id != kPictureRadio && id != kFaceRadio) || !m_poScroll)
        return;
    vekRadioButtonGroup* group = GetRadioButtonGroup(kRadioGroup);
    // Only the button that now holds the check acts; a report from the one that lost it is
    // dropped.
    if (!group || group->GetCheckedID() != id)
        return;
    m_poScroll->ClearSelection();
    if (id == kPictureRadio) {
        // Goes back to the picture last shown, as ShowPicture noted it.
        ChooseMode(SEAT_KIND_HUMAN_PICTURE, m_iPictureIndex, "", false);
        return;
    }
    // With nothing to browse, the player is sent to make a face first. The radio button stays on
    // faces until Open finds the list still empty.
    if (m_poScroll->faces.GetNumFaces() == 0) {
        Close();
        ShowFaceMaker(nullptr);
        return;
    }
    if (m_iFaceIndex >= m_poScroll->faces.GetNumFaces())
        m_iFaceIndex = 0;
    ChooseMode(SEAT_KIND_HUMAN_FACE, 0, m_poScroll->faces.GetFaceName(m_iFaceIndex), false);
}

// The arguments count only when the dialog is made; one that already exists opens with the choice
// it holds.
void ShowHumanSettingsDialog(i32 kind, i32 picture, const char* faceName)
{
    if (!humanSettingsDialog) {
        humanSettingsDialog = new HumanSettingsDialog(kind, picture, faceName);
        humanSettingsDialog->Build();
        humanSettingsDialog->Center(0, 0);
    }
    humanSettingsDialog->Open();
}

void CloseHumanSettingsDialog()
{
    if (!humanSettingsDialog)
        return;
    HumanSettingsDialog* dialog = humanSettingsDialog;
    // Cleared before the disposal, so that code asking meanwhile finds no dialog.
    humanSettingsDialog = nullptr;
    dialog->Dispose();
}

bool IsHumanSettingsDialogOpen() { return humanSettingsDialog != nullptr; }

void RefreshHumanSettingsDialog(bool noSavedFaces)
{
    if (!humanSettingsDialog)
        return;
    // Moves off the faces before opening, since there are none left to show.
    if (noSavedFaces)
        if (vekRadioButtonGroup* group = humanSettingsDialog->GetRadioButtonGroup(HumanSettingsDialog::kRadioGroup))
            group->CheckID(HumanSettingsDialog::kPictureRadio);
    humanSettingsDialog->Open();
}
