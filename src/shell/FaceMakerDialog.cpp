/*
 * Runs the face editor: clicks arrive in OnButtonClicked and OnCheckBoxChanged, which change the
 * current feature, the selected piece or the record in face->data and then refresh the controls
 * that depend on them. Edits set modified, which OnClose consults before closing; a new, loaded or
 * saved face clears it. SaveFace writes the file and then tells either the logged-in player's
 * record or the open dialogs and listeners. ShowFaceMaker creates the single global dialog and
 * builds it before opening it, and CloseFaceMaker gives it up and refreshes the dialogs that list
 * faces.
 */
#include "shell/FaceMakerDialog.h"

#include "shell/HumanSettingsDialog.h"
#include "shell/LoginDialog.h"

#include "shell/FMResourceManager.h"
#include "shell/FaceMakerFace.h"
#include "shell/HelpTopic.h"
#include "base/MessageTexts.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/ShellDialogs.h"
#include "base/RandomNumbers.h"
#include "base/MessageBox.h"
#include "base/Assert.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/vekButton.h"
#include "veklib/vekCycleLoops.h"
#include "veklib/vekProp.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

FaceMakerDialog* faceMakerDialog = nullptr;

namespace {

constexpr const char* kSource = "card\\shell\\facemakerdialog";
constexpr i32 kBackgroundView = 2000017;
constexpr i32 kFeatureButtonView = 2000078;
constexpr i32 kFeatureViewBase = 2000061;
constexpr i32 kPageArrowView = 2000042;
constexpr i32 kFirstSkinView = 2000025;
constexpr i32 kTextAskSave = 500089;
constexpr i32 kTextSaveFailed = 500094;
constexpr i32 kTextNoPieces = 500104;
constexpr i32 kCaptionQuestion = 13;
constexpr i32 kCaptionNotice = 15;
constexpr i32 kProductTitleText = 3100001;

struct ButtonSpec {
    i32 id, view, priority;
};
constexpr ButtonSpec kButtons[] = {{0, 2000035, 2}, {1, 2000036, 2}, {2, 2000003, 2}, {3, 2000059, 2},
                                   {4, 2000016, 3}, {5, 2000021, 4}, {6, 2000005, 5}};
constexpr i32 kNudgeViews[4] = {2000033, 2000020, 2000002, 2000015};
// The navigation codes of the arrow keys: up, right, down, left.
constexpr char kNudgeKeys[4] = {1, 4, 2, 3};
// The features that have a button (one for both eyes, one for both brows), and their cels.
constexpr i32 kFeatureButtons[10] = {TORSO, CLOTHING, HEAD, LEYE, HAIR, NOSE, MOUTH, LBROW, FACIALHAIR, GLASSES};
// Runs parallel to kFeatureButtons and gives the first cel of each button's pair; HAIR, fifth in
// both lists, uses cels 6 and 7.
constexpr i32 kFeatureCels[10] = {0, 2, 4, 10, 6, 12, 14, 8, 18, 16};
// Indexed by feature number, not by button. Both eyes share offset 5 and both brows offset 4, so
// each pair shows one common view.
constexpr i32 kFeatureViewOffsets[NUM_FACIAL_FEATURES] = {0, 1, 2, 5, 5, 3, 6, 7, 4, 4, 9, 8};

std::vector<FaceListener*>& Listeners()
{
    // Built on first use, so a listener may register during static initialisation of another file.
    static std::vector<FaceListener*> listeners;
    return listeners;
}

// Eyes and brows come in pairs that can be placed, moved and removed together; -1 marks a feature
// without a partner.
i32 Partner(i32 feature)
{
    switch (feature) {
    case LEYE: return REYE;
    case REYE: return LEYE;
    case LBROW: return RBROW;
    case RBROW: return LBROW;
    default: return -1;
    }
}

// A face name typed by the user becomes a file in the face folder and nothing else.
bool IsAcceptableFaceName(const char* name)
{
    // At most 20 characters, ".fac" and the zero make 25, so the name below fits FACE_NAME_SIZE
    // and its extension is not cut off.
    if (!name || !name[0] || std::strlen(name) > 20)
        return false;
    // The cast matters: std::iscntrl is undefined for negative values, which a plain char can hold
    // for non-ASCII letters.
    for (const char* p = name; *p; ++p)
        if (std::iscntrl(static_cast<unsigned char>(*p)))
            return false;
    char file[FACE_NAME_SIZE];
    std::snprintf(file, sizeof file, "%s.fac", name);
    return IsValidFaceFileName(file);
}

bool NoSavedFaces()
{
    std::vector<FaceFolderEntry> entries;
    ListFaceFolder(entries);
    // Only a file of exactly the record size counts as a saved face. A folder that cannot be read
    // leaves the list empty and so also answers true.
    for (const FaceFolderEntry& entry : entries)
        if (entry.size == FACE_DATA_SIZE)
            return false;
    return true;
}

}  // namespace

void AddFaceListener(FaceListener* listener)
{
    // Null and repeated listeners are ignored, so each one is told once per event.
    if (listener && std::find(Listeners().begin(), Listeners().end(), listener) == Listeners().end())
        Listeners().push_back(listener);
}

void RemoveFaceListener(FaceListener* listener)
{
    auto& all = Listeners();
    all.erase(std::remove(all.begin(), all.end(), listener), all.end());
}

void NotifyFaceDeleted(const char* fileName)
{
    if (loginDialog)
        loginDialog->OnFaceDeleted(fileName);
    if (humanSettingsDialog)
        humanSettingsDialog->OnFaceDeleted(fileName);
    // Walks a copy, so a callback may add or remove listeners without upsetting the loop. One
    // removed during the round may still be called and must stay alive until it ends.
    for (FaceListener* listener : std::vector<FaceListener*>(Listeners()))
        listener->OnFaceDeleted(fileName);
}

FaceMakerDialog::FaceMakerDialog(FMResourceManager* manager, const char* name)
    : vekDialogBox(true, nullptr), resources(manager)
{
    SetBackgroundView(kBackgroundView, 0);
    claimsAllEvents = true;
    std::snprintf(faceName, sizeof faceName, "%s", name ? name : "");
}

FaceMakerDialog::~FaceMakerDialog()
{
    // The group gives up its buttons before it is deleted, because pieceButtons owns them and the
    // loop below deletes them.
    if (pieceGroup) {
        pieceGroup->ReleaseAll();
        delete pieceGroup;
    }
    for (PieceSelectButton*& button : pieceButtons) {
        delete button;
        button = nullptr;
    }
    delete featureView;
    delete face;
    delete resources;
    // CloseFaceMaker clears the global before disposing of the dialog, and another editor may have
    // been opened since; only a pointer to this one is reset.
    if (faceMakerDialog == this)
        faceMakerDialog = nullptr;
}

void FaceMakerDialog::BuildControls()
{
    for (const ButtonSpec& spec : kButtons)
        AddButton(nullptr, spec.id, spec.view, 0, 0, spec.priority, "", -1, -1, -1, -1, 0)->SetPixelHitTest(true);
    for (i32 i = 0; i < 2; ++i) {
        vekButton* arrow = AddButton(nullptr, kPreviousPage + i, kPageArrowView, 0, 0, 3, "", -1, -1, -1, -1, 0);
        arrow->SetPixelHitTest(true);
        // The two arrows share a view: the previous-page arrow takes cels 0 to 3, the next-page
        // arrow 4 to 7.
        arrow->SetCels(4 * i, 4 * i + 1, 4 * i + 2, 4 * i + 3);
        arrow->SetRepeat(10, 10);
        pageArrows[i] = arrow;
    }
    for (i32 i = 0; i < 4; ++i) {
        vekButton* nudge =
            AddButton(nullptr, kFirstNudge + i, kNudgeViews[i], 0, 0, 2 + i, "", -1, -1, -1, -1, kNudgeKeys[i]);
        nudge->SetPixelHitTest(true);
        nudge->SetRepeat(10, 10);
        // Nudging needs a movable piece, so the buttons start disabled and UpdateNudgeButtons
        // decides from then on.
        nudge->Disable();
        nudgeButtons[i] = nudge;
    }
    for (i32 i = 0; i < 4; ++i) {
        skinButtons[i] = AddButton(nullptr, kFirstSkin + i, kFirstSkinView + i, 0, 0, 2, "", -1, -1, -1, -1, 0);
        skinButtons[i]->SetPixelHitTest(true);
    }
    featureGroup = new vekRadioButtonGroup;
    AddWidget(kWidgetRadioButtonGroups, featureGroup);
    featureGroup->SetId(kFeatureGroup);
    featureGroup->Init();
    featureGroup->SetPriority(6);
    for (i32 k = 0; k < 10; ++k) {
        auto* button = new vekRadioButton;
        featureGroup->AddButton(button);
        // The id carries the feature number, which OnCheckBoxChanged subtracts out again: HAIR is
        // 17 + 5 = 22.
        button->InitView(kFeatureButtonView, 0, 0, 6, kFirstFeature + kFeatureButtons[k]);
        button->SetPixelHitTest(true);
        const i32 c = kFeatureCels[k];
        button->SetCels(c, c, c, c + 1, c, c, c, c + 1);
        button->Show();
    }
    featureView = new vekProp;
    featureView->AssignPlane(this);
    featureView->InitView(kFeatureViewBase, 0, 0, 9, -1);
    featureView->cycleSpeed = 9;
    featureView->SetCycle(new vekCycleOscillate);
    featureView->Show();
}

// The order matters: the controls come first because NewFace refreshes them, and the face must
// exist because NewFace returns at once without one. A named file is loaded over the new face, so
// if it cannot be read the default face remains.
void FaceMakerDialog::Build()
{
    SetTitleBarHeight(0);
    BuildControls();
    BuildPageControls();
    if (!face) {
        face = new FaceMakerFace;
        face->Init(this, nullptr);
        face->SetPosition(kFaceX, kFaceY);
        face->SetPriority(kFacePriority);
    }
    NewFace();
    if (faceName[0])
        LoadFaceFile(faceName, true);
}

void FaceMakerDialog::Open()
{
    vekPlane::Open();
    if (face)
        face->Show();
}

// Lets the face go ahead of the dialog itself. The pointer is reset because the editing methods
// test it and the destructor deletes it again.
void FaceMakerDialog::DeleteFace()
{
    delete face;
    face = nullptr;
}

i32 FaceMakerDialog::GetTorso() const { return face ? face->GetFeatureResource(TORSO) : 0; }

void FaceMakerDialog::OnButtonClicked(i32 id)
{
    // Each page holds eight pieces: id 31 is page 2, which begins at piece 16.
    if (id >= kFirstPageNumber && id <= kLastPageNumber) {
        page = static_cast<i8>(id - kFirstPageNumber);
        ShowPiecePage((id - kFirstPageNumber) * 8, true);
        return;
    }
    if (id >= kFirstFrame && id <= kLastFrame) {
        OnFrameClicked(id - kFirstFrame);
        return;
    }
    switch (id) {
    case kRandomButton: Randomise(); break;
    case kRemoveButton: RemovePiece(); break;
    case kNewButton: NewFace(); break;
    case kHelpButton: ShowHelpTopic(kHelpTopic); break;
    case kLoadButton: ShowSaveFaceDialog(false); break;
    case kSaveButton: ShowSaveFaceDialog(true); break;
    case kCloseButton: OnClose(); break;
    case kPreviousPage: ChangePage(false); break;
    case kNextPage: ChangePage(true); break;
    default:
        if (id >= kFirstNudge && id < kFirstNudge + 4)
            Nudge(id - kFirstNudge);
        else if (id >= kFirstSkin && id < kFirstSkin + 4)
            SetSkinColour(id - kFirstSkin);
        break;
    }
}

void FaceMakerDialog::OnCheckBoxChanged(i32 id)
{
    // Acts only on the button the group now reports as checked; a change reported for one that has
    // lost its check is ignored.
    if (id >= kFirstFeature && id < kFirstPageNumber && featureGroup && featureGroup->GetCheckedID() == id)
        SelectFeature(id - kFirstFeature);
}

// Makes f the feature being edited. currentFeature has to be settled first, since the selected
// piece is looked up from it, and the nudge buttons and the page shown follow from that piece.
void FaceMakerDialog::SelectFeature(i32 f)
{
    if (!VEK_ASSERT(f >= 0 && f < NUM_FACIAL_FEATURES, kSource) || !face)
        return;
    if (featureView)
        featureView->SetView(kFeatureViewBase + kFeatureViewOffsets[f]);
    if (frameGroup)
        frameGroup->UncheckAll();
    // One button serves both eyes, so the left eye is chosen unless only the right one is on the
    // face; the brows work alike. REYE or RBROW passed in leaves currentFeature unchanged.
    if (f == LEYE)
        currentFeature = face->GetFeatureResource(LEYE) == 0 && face->GetFeatureResource(REYE) != 0 ? REYE : LEYE;
    else if (f == LBROW)
        currentFeature =
            face->GetFeatureResource(LBROW) == 0 && face->GetFeatureResource(RBROW) != 0 ? RBROW : LBROW;
    else if (f != REYE && f != RBROW)
        currentFeature = f;
    // Frames are only offered for the features that can be edited as a pair.
    if (frameGroup) {
        if (f == LEYE || f == LBROW)
            frameGroup->EnableAll();
        else
            frameGroup->DisableAll();
    }
    selectedPiece = FindPieceIndex(currentFeature);
    UpdateNudgeButtons();
    // Integer division rounds down to the start of the page: piece 19 opens the page at 16. With
    // no piece found, the first page is shown.
    ShowPiecePage(selectedPiece < 0 ? 0 : selectedPiece / 8 * 8, false);
}

void FaceMakerDialog::UpdateNudgeButtons()
{
    // Torso and clothing stay where they are, and a feature without a piece has nothing to move.
    const bool enabled = currentFeature != TORSO && currentFeature != CLOTHING && selectedPiece != -1;
    for (vekButton* button : nudgeButtons)
        if (button)
            button->SetEnabled(enabled);
}

// Directions are 0 up, 1 right, 2 down and 3 left. Right and down count as positive, so y offsets
// grow downwards.
void FaceMakerDialog::Nudge(i32 direction)
{
    if (!face || currentFeature == TORSO || currentFeature == CLOTHING)
        return;
    const FaceData before = face->data;
    if (CanMove(direction)) {
        const bool horizontal = direction == 1 || direction == 3;
        const bool positive = direction == 1 || direction == 2;
        face->NudgeFeature(currentFeature, horizontal, positive);
        // Both halves of a pair take the same step, after CanMove has tested the one that leads.
        const i32 partner = Partner(currentFeature);
        if (IsPairSelected() && partner >= 0)
            face->NudgeFeature(partner, horizontal, positive);
    }
    // Comparing the records rather than counting clicks means that a step refused at the limit
    // does not mark the face as modified.
    if (FaceDataDiffers(before, face->data))
        modified = 1;
}

// Tells whether one more pixel in this direction stays within the feature's limits, which are
// inclusive.
bool FaceMakerDialog::CanMove(i32 direction) const
{
    if (!face)
        return false;
    i32 f = currentFeature;
    const i32 partner = Partner(f);
    // For a pair, the half further along in the direction of travel is tested, since it meets its
    // limit first. Moving up with f at y -3 and its partner at -5, the partner is tested; if its
    // minimum is -5, the step to -6 is refused and neither half moves.
    if (IsPairSelected() && partner >= 0) {
        const i32 fx = face->GetXOffset(f), fy = face->GetYOffset(f);
        const i32 px = face->GetXOffset(partner), py = face->GetYOffset(partner);
        if ((direction == 0 && py < fy) || (direction == 1 && fx <= px) || (direction == 2 && py > fy) ||
            (direction == 3 && px < fx))
            f = partner;
    }
    switch (direction) {
    case 0: return face->GetYOffset(f) - 1 >= face->GetMinYOffset(f);
    case 1: return face->GetXOffset(f) + 1 <= face->GetMaxXOffset(f);
    case 2: return face->GetYOffset(f) + 1 <= face->GetMaxYOffset(f);
    case 3: return face->GetXOffset(f) - 1 >= face->GetMinXOffset(f);
    default: return false;
    }
}

bool FaceMakerDialog::IsPairSelected() const
{
    // A checked thumbnail means that a single piece is being edited, so it overrules any checked
    // frame.
    if (pieceGroup && pieceGroup->GetCheckedButton())
        return false;
    vekRadioButton* frame = frameGroup ? frameGroup->GetCheckedButton() : nullptr;
    return frame && frame->IsVisible() && frame->IsEnabled();
}

void FaceMakerDialog::RemovePiece()
{
    if (!face)
        return;
    const FaceData before = face->data;
    const i32 f = currentFeature;
    // A face keeps a torso, clothing and a head, so removing one of these puts the first piece of
    // its list back instead of leaving it empty.
    if (f == TORSO || f == CLOTHING || f == HEAD) {
        if (pieceGroup) {
            if (pieceGroup->GetCheckedID() < 8)
                pieceGroup->CheckID(0);
            else
                pieceGroup->UncheckAll();
        }
        face->SetFeature(f, resources->GetResource(f, 0, GetTorso()));
        selectedPiece = 0;
    } else {
        face->SetFeature(f, 0);
        if (frameGroup)
            frameGroup->UncheckAll();
        if (pieceGroup)
            pieceGroup->UncheckAll();
        selectedPiece = -1;
    }
    // Removing an eye or brow takes its partner along, even when only one of the two was being
    // edited.
    if (Partner(f) >= 0)
        face->SetFeature(Partner(f), 0);
    if (FaceDataDiffers(before, face->data))
        modified = 1;
    UpdateNudgeButtons();
}

void FaceMakerDialog::SetFramesCels(i32 k)
{
    if (!frameGroup)
        return;
    // The view holds four skins for each of three looks: skin 2 uses cel 2, cel 10 and cel 6. k
    // must therefore stay within 0 to 3.
    for (i32 i = 0; i < frameGroup->Size(); ++i)
        frameGroup->GetButton(i)->SetCels(k, k, k, k + 8, k + 4, k + 4, k + 4, k + 4);
}

void FaceMakerDialog::SetSkinColour(i32 k)
{
    if (!face)
        return;
    // Has to be compared before SetSkin stores the new value. Passing the skin the face already
    // has leaves modified alone but still refreshes the controls, which LoadFaceFile relies on.
    if (face->GetSkin() != k)
        modified = 1;
    face->SetSkin(k);
    for (i32 i = 0; i < 4; ++i) {
        if (!skinButtons[i])
            continue;
        if (i == k)
            skinButtons[i]->SetCels(3, 4, 3, 5);
        else
            skinButtons[i]->SetCels(0, 1, 0, 2);
    }
    SetFramesCels(k);
    UpdatePieceSkins();
}

void FaceMakerDialog::NewFace()
{
    if (!face)
        return;
    face->Clear();
    // The torso is chosen first because the clothing list depends on it.
    const i32 torso = resources->GetResource(TORSO, 0, 0);
    face->SetFeature(TORSO, torso);
    face->SetFeature(CLOTHING, resources->GetResource(CLOTHING, 0, torso));
    face->SetFeature(HEAD, resources->GetResource(HEAD, 0, 0));
    if (featureGroup)
        featureGroup->CheckID(kFirstFeature + static_cast<i32>(TORSO));
    SelectFeature(TORSO);
    SetSkinColour(1);
    // Comes last, because SetSkinColour may just have set the flag; a fresh face has nothing worth
    // saving.
    modified = 0;
}

void FaceMakerDialog::Randomise()
{
    if (!face)
        return;
    NewFace();
    // Set after NewFace, which clears it: a random face is worth asking about on closing.
    modified = 1;
    const i32 skin = RandomBelow(4);
    for (i32 f = 0; f < NUM_FACIAL_FEATURES; ++f) {
        // The right eye and brow are skipped here, as they are filled in together with the left
        // ones.
        if (f == REYE || f == RBROW)
            continue;
        // Drawn for every feature that gets this far, but it matters only to facial hair and
        // glasses, which are left out unless the draw is 0.
        const i32 draw = RandomBelow(2);
        if ((f == FACIALHAIR || f == GLASSES) && draw != 0)
            continue;
        // Read afresh on each pass: feature 0 replaces the torso, and the clothing that follows
        // must be picked from the new torso's list.
        const i32 torso = GetTorso();
        const i32 index = resources->GetRandomIndex(f, torso);
        face->SetFeature(f, resources->GetResource(f, index, torso));
        // Using the same index for the partner gives matching eyes or brows.
        if (f == LEYE || f == LBROW)
            face->SetFeature(Partner(f), resources->GetResource(Partner(f), index, torso));
    }
    ShowPiecePage(-1, false);
    SetSkinColour(skin);
}

// Answering yes leaves the editor open for the save dialog and records in closeAfterSave that it
// is to close afterwards. Any other answer closes it and drops the changes.
void FaceMakerDialog::OnClose()
{
    if (modified) {
        if (ShowMessageBox(::GetText(kTextAskSave), ::GetText(kCaptionQuestion), MB_YESNO) == IDYES) {
            closeAfterSave = 1;
            ShowSaveFaceDialog(true);
            return;
        }
    }
    CloseFaceMaker();
}

// A refused name, a folder that cannot be provided and a failed write all end in the same message,
// with modified untouched. Others are told only once the file has been written.
bool FaceMakerDialog::SaveFace(const char* name)
{
    if (!face)
        return false;
    char fileName[FACE_NAME_SIZE] = "";
    bool written = false;
    if (IsAcceptableFaceName(name)) {
        std::snprintf(fileName, sizeof fileName, "%s.fac", name);
        // Saving over a face whose name differs only in case keeps the existing file's spelling.
        const std::string existing = FindFaceFilePath(fileName);
        const size_t slash = existing.rfind('/');
        // FindFaceFilePath returns a path even when there is no such file, hence the second test.
        // With "Bob.fac" in the folder, saving as "bob" writes "Bob.fac" instead of creating a
        // second file.
        if (slash != std::string::npos && FaceFileExists(fileName))
            std::snprintf(fileName, sizeof fileName, "%s", existing.c_str() + slash + 1);
        written = EnsureFaceFolder() && WriteFaceFile(fileName, face->data);
    }
    if (!written) {
        // The face stays as it is, unsaved, so the user may try another name or folder.
        ShowMessageBox(::GetText(kTextSaveFailed), ::GetText(kCaptionNotice), MB_OK);
        return false;
    }
    // With no dialog or listener waiting for the face, it belongs to the logged-in player, whose
    // record is updated and saved directly.
    if (Listeners().empty() && !IsLoginDialogOpen() && !IsHumanSettingsDialogOpen()) {
        Player* player = shell ? shell->GetLoggedInPlayer() : nullptr;
        // Nobody logged in (no player file): there is no record to tell.
        if (player && Player::IsUserFileName(player->GetUserFileName())) {
            std::snprintf(player->GetGameSettings()->faceFile, FACE_FILE_NAME_SIZE, "%s", fileName);
            shell->SaveLoggedInPlayer();
        }
    } else {
        // The open dialog that asked for the face takes it as its player's look.
        if (loginDialog)
            loginDialog->OnFaceSaved(fileName);
        if (humanSettingsDialog)
            humanSettingsDialog->AddFace(fileName);
        for (FaceListener* listener : std::vector<FaceListener*>(Listeners()))
            listener->OnFaceSaved(fileName);
    }
    modified = 0;
    return true;
}

bool FaceMakerDialog::LoadFaceFile(const char* name, bool withExtension)
{
    if (!face || !name)
        return false;
    // Four bytes more than a valid name needs, so that an overlong name still shows as too long in
    // the length test below instead of being cut to one that would pass.
    char fileName[FACE_NAME_SIZE + 4];
    std::snprintf(fileName, sizeof fileName, withExtension ? "%s" : "%s.fac", name);
    // Reading into a copy leaves the face on screen untouched if the file is refused.
    FaceData loaded = face->data;
    if (std::strlen(fileName) >= FACE_NAME_SIZE || !ReadFaceFile(fileName, loaded))
        return false;
    face->data = loaded;
    // The selected piece, page and nudge buttons still describe the old face, so they are worked
    // out again from the loaded data.
    SelectFeature(currentFeature);
    face->Show();
    SetSkinColour(face->GetSkin());
    modified = 0;
    return true;
}

// Compares field by field because memcmp would also take in the reserved bytes, and a difference
// there is not an edit.
bool FaceMakerDialog::FaceDataDiffers(const FaceData& a, const FaceData& b)
{
    if (a.skinCel != b.skinCel)
        return true;
    for (i32 f = 0; f < NUM_FACIAL_FEATURES; ++f)
        if (a.piece[f] != b.piece[f] || a.xOffset[f] != b.xOffset[f] || a.yOffset[f] != b.yOffset[f])
            return true;
    return false;
}

void ShowFaceMaker(const char* faceName)
{
    auto* manager = new FMResourceManager;
    // Without any pieces there is nothing to edit, so the check comes before a dialog is made.
    if (!manager->HasResources()) {
        ShowMessageBox(::GetText(kTextNoPieces), ::GetText(kProductTitleText), MB_OK);
        delete manager;
        return;
    }
    if (!faceMakerDialog) {
        // The dialog takes the manager over and deletes it in its destructor. If an editor is
        // already there, the new manager is deleted instead and faceName is ignored.
        faceMakerDialog = new FaceMakerDialog(manager, faceName);
        // The editor fills the screen: it is not centred.
        faceMakerDialog->Build();
    } else {
        delete manager;
    }
    faceMakerDialog->Open();
}

void CloseFaceMaker()
{
    if (!faceMakerDialog)
        return;
    FaceMakerDialog* dialog = faceMakerDialog;
    // The global is cleared before the dialog is taken down, so code that runs meanwhile finds no
    // editor, and the destructor leaves the pointer alone.
    faceMakerDialog = nullptr;
    dialog->DeleteFace();
    dialog->Dispose();
    // The folder is read again now, so that both dialogs hear of faces saved or deleted while the
    // editor was open.
    const bool noSavedFaces = NoSavedFaces();
    RefreshLoginDialog(noSavedFaces);
    RefreshHumanSettingsDialog(noSavedFaces);
}
