// The face maker's piece pages: eight thumbnails a page, page numbers and arrows, and the pair
// frames that pick both eyes or both brows at once. A pair page shows each pair on one tile, and
// a click on either half picks the pair as its frame does: no eye or brow is picked alone.
#include "shell/FMResourceManager.h"
#include "shell/FaceMakerDialog.h"
#include "shell/FaceMakerFace.h"
#include "veklib/vekButton.h"
#include "veklib/vekView.h"

#include <cstdio>

namespace {

constexpr i32 kPieceButtonView = 2000037;
constexpr i32 kPageNumberView = 2000077;
constexpr i32 kFrameView = 2000080;
constexpr i32 kTorsoExtrasView = 2000012;
constexpr i32 kPageNumberFont = 110;

// Two rows of four tiles: slot 5 is the second tile of the lower row, at 48 + 101 = 149 across and
// 103 down.
i32 SlotX(i32 slot) { return 48 + 101 * (slot % 4); }
i32 SlotY(i32 slot) { return slot < 4 ? 18 : 103; }

// A view of ours on the plane: initialised the first time, moved and re-pictured afterwards.
void PlaceView(vekView* view, i32 viewNumber, i32 x, i32 y, i32 priority, i32 id)
{
    if (!view->IsInitialised()) {
        view->InitView(viewNumber, x, y, priority, id);
        return;
    }
    view->SetView(viewNumber);
    view->SetPosition(x, y);
    view->SetPriority(priority);
    view->SetId(id);
}

vekView* ShowView(vekView* view, i32 viewNumber, i32 cel, i32 x, i32 y, i32 priority)
{
    // Thumbnails share the id -1, so none of them carries a piece button's id.
    PlaceView(view, viewNumber, x, y, priority, -1);
    view->SetCel(cel);
    view->Show();
    return view;
}

}  // namespace

PieceSelectButton::~PieceSelectButton()
{
    for (vekView*& view : thumbnails) {
        delete view;
        view = nullptr;
    }
    for (vekView*& view : torsoExtras) {
        delete view;
        view = nullptr;
    }
}

// Takes the thumbnails along, as they are separate views and not part of the button. The torso
// extras are left to HideExtras.
void PieceSelectButton::Hide()
{
    vekRadioButton::Hide();
    for (vekView* view : thumbnails)
        if (view)
            view->Hide();
}

void PieceSelectButton::HideExtras()
{
    for (vekView* view : torsoExtras)
        if (view)
            view->Hide();
}

void PieceSelectButton::Click()
{
    // Not the plane's button click: piece button ids overlap the dialog's own buttons.
    if (m_poDialog->IsPairFeature()) {
        // In pair mode two neighbouring ids share a tile: buttons 6 and 7 both give slot 3.
        m_poDialog->OnFrameClicked(GetId() / 2);
        return;
    }
    // A single piece is marked by its own button, so no frame may stay checked beside it.
    Select();
    if (vekRadioButtonGroup* frames = m_poDialog->GetFrameGroup())
        frames->UncheckAll();
}

// Creates the views on first use and realigns the three thumbnails on later calls. The button must
// already be on its plane and in position, because plane, coordinates and priority are taken from
// it.
void PieceSelectButton::CreateThumbnails()
{
    for (i32 i = 0; i < 3; ++i) {
        if (!thumbnails[i]) {
            thumbnails[i] = new vekView;
            thumbnails[i]->AssignPlane(GetPlane());
            thumbnails[i]->Init();
            thumbnails[i]->Hide();
        }
        thumbnails[i]->SetCel(0);
        thumbnails[i]->SetPosition(GetX() + 1, GetY() + 1);
        // Thumbnail 0 is in front: with the button at priority 2, the three lie at 7, 6 and 5.
        thumbnails[i]->SetPriority(GetPriority() + 5 - i);
    }
    for (vekView*& view : torsoExtras) {
        if (view)
            continue;
        view = new vekView;
        view->AssignPlane(GetPlane());
        view->Init();
        view->Hide();
    }
}

// Pictures one catalogue entry on this button. The entry must exist, which ShowPiecePage checks
// first, and the dialog must have a face, since its skin is read here.
void PieceSelectButton::SetPiece(i32 newFeature, i32 newIndex)
{
    feature = static_cast<i8>(newFeature);
    index = newIndex;
    CreateThumbnails();
    FMResourceManager* resources = m_poDialog->GetResources();
    const i32 skin = m_poDialog->GetFace()->GetSkin();
    const i32 r = resources->GetResource(newFeature, newIndex, m_poDialog->GetTorso());
    const i32 views = FaceMakerFace::GetFeaturePropCount(newFeature);
    const i32 x = GetX() + 1, y = GetY() + 1, p = GetPriority();
    // Has to run before the loop below: hair has two views, so thumbnail 2 is hidden here and then
    // shown again as the back hair.
    for (i32 i = views; i < 3; ++i)
        thumbnails[i]->Hide();
    for (i32 i = 0; i < views; ++i) {
        if (i == 1 && newFeature == HAIR) {
            // Back hair uses thumbnail 2 at p + 3 instead of thumbnail 1 at p + 4, which leaves a
            // priority free between it and the front hair for the frame.
            ShowView(thumbnails[2], r, 1, x, y, p + 3);
            thumbnails[1]->Hide();
        } else if (i == 1 && (newFeature == TORSO || newFeature == HEAD)) {
            ShowView(thumbnails[1], r, 4, x, y, p + 4);
        } else if (newFeature == HAIR) {
            ShowView(thumbnails[0], r, 0, x, y, p + 5);
        } else {
            const bool skinned = newFeature == TORSO || newFeature == HEAD;
            // Layers are consecutive views from front to back: a three-view piece shows r, r + 1
            // and r + 2 at p + 5, p + 4 and p + 3. Only the front of a torso or head follows the
            // face's skin.
            ShowView(thumbnails[i], r + i, skinned ? skin : 0, x, y, p + 5 - i);
        }
    }
    // Buttons are reused from one feature to the next, so extras left from a torso page must go.
    if (newFeature != TORSO) {
        HideExtras();
        return;
    }
    ShowView(torsoExtras[0], kTorsoExtrasView, 0, x, GetY(), p + 10);
    ShowView(torsoExtras[1], kTorsoExtrasView, 1, x, GetY(), p + 4);
    // Clothing is looked up for the torso on this tile, not the one the face wears, and lies
    // between the front torso at p + 5 and the first extra at p + 10.
    ShowView(torsoExtras[2], resources->GetResource(CLOTHING, 0, r), 0, x, GetY(), p + 9);
}

// Puts this button's piece on the face and makes its feature the current one. The record is copied
// first, so choosing the piece already worn does not mark the face as modified, while an offset
// clamped by the new piece's size does.
void PieceSelectButton::Select()
{
    FaceMakerFace* face = m_poDialog->GetFace();
    if (!face)
        return;
    const FaceData before = face->data;
    // A hidden first thumbnail means the slot holds no piece, so there is nothing to pick.
    if (thumbnails[0] && thumbnails[0]->IsVisible()) {
        FMResourceManager* resources = m_poDialog->GetResources();
        face->SetFeature(feature, resources->GetResource(feature, index, m_poDialog->GetTorso()));
        if (feature == TORSO)
            face->SetFeature(CLOTHING, resources->GetResource(CLOTHING, 0, face->GetFeatureResource(TORSO)));
        m_poDialog->SetCurrentFeature(feature);
        m_poDialog->SetSelectedPiece(index);
        m_poDialog->UpdateNudgeButtons();
    }
    if (FaceMakerDialog::FaceDataDiffers(before, face->data))
        m_poDialog->SetModified();
}

void FaceMakerDialogPageRadioButton::LayoutLabel()
{
    vekButton::LayoutLabel();
    // Applied on top of the base layout: the label moves by (6, -1) on cel 3 and by (4, -1) on any
    // other cel.
    MoveLabel(GetCel() == 3 ? 6 : 4, -1);
}

void FaceMakerDialog::BuildPageControls()
{
    for (i32 i = 0; i < 10; ++i) {
        char label[8];
        std::snprintf(label, sizeof label, "%d", i + 1);
        auto* button = new FaceMakerDialogPageRadioButton;
        // The id carries the page counted from 0 and the label shows it counted from 1;
        // RenumberPageButtons relies on that.
        pageNumberGroup = AddRadioButton(button, nullptr, kFirstPageNumber + i, kPageNumberGroup, kPageNumberView,
                                         79 + 35 * i, 189, 2, label, kPageNumberFont, kPageNumberFont,
                                         kPageNumberFont, kPageNumberFont, 0, -1);
        button->SetCels(0, 1, 2, 3, 1, 1, 1, 1);
        // A push button's label stands in the middle of the button, not beside it.
        button->SetLabelAlignment(0x30);
        button->LayoutLabel();
    }
    frameGroup = new vekRadioButtonGroup;
    AddWidget(kWidgetRadioButtonGroups, frameGroup);
    frameGroup->SetId(kFrameGroup);
    frameGroup->Init();
    frameGroup->SetPriority(3);
    for (i32 s = 0; s < 8; ++s) {
        auto* frame = new vekRadioButton;
        frameGroup->AddButton(frame);
        // Frames share the tiles of the piece buttons. Priority 3 puts them over the buttons at 2
        // and under the thumbnails, which start at 5.
        frame->InitView(kFrameView, SlotX(s), SlotY(s), 3, kFirstFrame + s);
        frame->SetPixelHitTest(true);
        frame->Show();
    }
    SetFramesCels(face ? face->GetSkin() : 1);
}

bool FaceMakerDialog::IsPairFeature() const
{
    return currentFeature == LEYE || currentFeature == REYE || currentFeature == LBROW || currentFeature == RBROW;
}

// Finds where the face's piece stands in the list for the current torso; a feature of -1 means the
// current one. Without a face or a piece the answer is -1, which ShowPiecePage takes as nothing to
// mark.
i32 FaceMakerDialog::FindPieceIndex(i32 feature) const
{
    if (feature == -1)
        feature = currentFeature;
    if (!face || face->GetFeatureResource(feature) == 0)
        return -1;
    return resources->FindResourceIndex(feature, face->GetFeatureResource(feature), GetTorso());
}

// Rounds up: 16 pieces fill 2 pages, 17 need 3, and none gives 0.
i32 FaceMakerDialog::GetPageCount() const { return (resources->GetResourceCount(currentFeature, GetTorso()) + 7) / 8; }

void FaceMakerDialog::UpdatePageArrows()
{
    const i32 pages = GetPageCount();
    if (pageArrows[0])
        pageArrows[0]->SetEnabled(page > 0);
    if (pageArrows[1])
        pageArrows[1]->SetEnabled(page < pages - 1);
}

void FaceMakerDialog::ChangePage(bool next)
{
    // A held arrow repeats its click: never past either end.
    if ((next && page >= GetPageCount() - 1) || (!next && page <= 0))
        return;
    page = static_cast<i8>(page + (next ? 1 : -1));
    UpdatePageArrows();
    // Passing false lets ShowPiecePage move the check to the new page's number button.
    ShowPiecePage(page * 8, false);
}

// Slides the window of ten page numbers just far enough to include the current page. The window's
// position is held only in the button ids: when they cover pages 0 to 9 and page becomes 10, start
// is 1 and the labels run from 2 to 11. A page already inside the window changes nothing.
void FaceMakerDialog::RenumberPageButtons()
{
    if (!pageNumberGroup || pageNumberGroup->Size() < 10)
        return;
    const i32 firstPage = pageNumberGroup->GetButton(0)->GetId() - kFirstPageNumber;
    const i32 lastPage = pageNumberGroup->GetButton(9)->GetId() - kFirstPageNumber;
    i32 start = firstPage;
    if (page > lastPage)
        start = page - 9;
    else if (page < firstPage)
        start = page;
    else
        return;
    for (i32 k = 0; k < 10; ++k) {
        vekRadioButton* button = pageNumberGroup->GetButton(k);
        char label[8];
        std::snprintf(label, sizeof label, "%d", start + 1 + k);
        button->SetId(kFirstPageNumber + start + k);
        button->SetLabelText(label);
        button->LayoutLabel();
    }
}

void FaceMakerDialog::SetupPieceButtons(bool pairMode)
{
    if (!pieceGroup) {
        pieceGroup = new vekRadioButtonGroup;
        pieceGroup->AssignPlane(this);
        pieceGroup->Init();
        pieceGroup->SetId(kPieceGroup);
    }
    // Hidden while the buttons are still members: going from a pair page to a single one, buttons
    // 8 to 15 are not added back and would otherwise stay on screen.
    pieceGroup->Hide();
    pieceGroup->UncheckAll();
    // The group is refilled with 8 or 16 buttons each time. The buttons themselves live on in
    // pieceButtons and are reused.
    pieceGroup->ReleaseAll();
    const i32 count = pairMode ? 16 : 8;
    for (i32 i = 0; i < count; ++i) {
        PieceSelectButton*& button = pieceButtons[i];
        if (!button)
            button = new PieceSelectButton(this);
        pieceGroup->AddButton(button);
        // In pair mode both halves are placed on one tile, and each keeps its own id.
        const i32 slot = pairMode ? i / 2 : i;
        PlaceView(button, kPieceButtonView, SlotX(slot), SlotY(slot), 2, i);
        if (!pairMode)
            button->SetCels(0, 1, 2, 3, 1, 1, 1, 1);
        else if (i % 2 == 0)  // the halves of one tile: the pair's frame shows what is chosen
            button->SetCels(4, 4, 6, 4, 4, 4, 4, 4);
        else
            button->SetCels(8, 8, 10, 8, 8, 8, 8, 8);
        // Comes after PlaceView because the thumbnails copy the button's position and priority.
        button->CreateThumbnails();
    }
    pieceGroup->Show();
}

// Fills the eight tiles starting at entry first; -1 opens the page that holds the face's own
// piece. With fromPageButton set, page and the checked number are left alone, so the caller must
// have set page already.
void FaceMakerDialog::ShowPiecePage(i32 first, bool fromPageButton)
{
    if (!face)
        return;
    const bool pairMode = IsPairFeature();
    SetupPieceButtons(pairMode);
    if (frameGroup) {
        frameGroup->UncheckAll();
        // Hair frames go between the two hair layers: with the button at 2, front hair is at 7,
        // the frame at 6 and back hair at 5.
        for (i32 s = 0; s < frameGroup->Size(); ++s)
            frameGroup->GetButton(s)->SetPriority(currentFeature == HAIR ? 6 : 3);
    }
    const i32 own = FindPieceIndex(-1);
    // Rounds down to the start of a page: entry 13 opens the page that starts at 8.
    if (first == -1)
        first = own >= 0 ? own / 8 * 8 : 0;
    const i32 pages = GetPageCount();
    if (pageNumberGroup)
        for (i32 i = 0; i < pageNumberGroup->Size(); ++i) {
            if (i < pages)
                pageNumberGroup->GetButton(i)->Show();
            else
                pageNumberGroup->GetButton(i)->Hide();
        }
    if (!fromPageButton) {
        if (pageNumberGroup)
            pageNumberGroup->UncheckAll();
        page = static_cast<i8>(first / 8);
        // The ids must be renumbered before CheckID, or a page outside the old window would have
        // no button to check.
        RenumberPageButtons();
        if (pageNumberGroup)
            pageNumberGroup->CheckID(kFirstPageNumber + page);
    }
    UpdatePageArrows();
    const i32 torso = GetTorso();
    auto frame = [this](i32 s) { return frameGroup ? frameGroup->GetButton(s) : nullptr; };
    auto showFrame = [&](i32 s, bool show) {
        if (vekRadioButton* f = frame(s)) {
            if (show)
                f->Show();
            else
                f->Hide();
        }
    };
    for (i32 s = 0; s < 8; ++s) {
        const i32 p = first + s;
        if (!pairMode) {
            if (resources->GetResource(currentFeature, p, torso) == -1) {
                pieceButtons[s]->Hide();
                showFrame(s, false);
                continue;
            }
            pieceButtons[s]->SetPiece(currentFeature, p);
            if (p == own)
                pieceGroup->CheckID(s);
            // Torsos and heads go without frames.
            showFrame(s, currentFeature != TORSO && currentFeature != HEAD);
            continue;
        }
        // Either half of a pair leads to the left one; the right one is the next feature number.
        // Both halves show the same entry p.
        const i32 left = currentFeature == LEYE || currentFeature == REYE ? LEYE : LBROW;
        if (resources->GetResource(left, p, torso) == -1) {
            pieceButtons[2 * s]->Hide();
            pieceButtons[2 * s + 1]->Hide();
            showFrame(s, false);
            continue;
        }
        pieceButtons[2 * s]->SetPiece(left, p);
        pieceButtons[2 * s + 1]->SetPiece(left + 1, p);
        showFrame(s, true);
        // Here own belongs to the current feature, so the frame follows that half even when the
        // face's other half uses a different entry.
        if (p == own && frameGroup)
            frameGroup->CheckID(kFirstFrame + s);
    }
    // Also reaches buttons that got no SetPiece call on this page, such as empty slots.
    if (currentFeature != TORSO)
        for (PieceSelectButton* button : pieceButtons)
            if (button)
                button->HideExtras();
}

// Recolours the page on show without rebuilding it. Only thumbnail 0 follows the skin, and eight
// buttons are enough because torso and head are not pair features.
void FaceMakerDialog::UpdatePieceSkins()
{
    if (!face || (currentFeature != TORSO && currentFeature != HEAD))
        return;
    for (i32 i = 0; i < 8; ++i)
        if (pieceButtons[i] && pieceButtons[i]->GetThumbnail(0) && pieceButtons[i]->GetThumbnail(0)->IsVisible())
            pieceButtons[i]->GetThumbnail(0)->SetCel(face->GetSkin());
}

void FaceMakerDialog::OnFrameClicked(i32 slot)
{
    // The range test comes first because slot is used as an index. Checking the second half is
    // enough: SetupPieceButtons creates the first half before it.
    if (slot < 0 || slot >= 8 || !IsPairFeature() || !pieceButtons[2 * slot + 1] || !pieceGroup)
        return;
    pieceGroup->UncheckAll();
    // The left half is selected last, so it ends up as the current feature. Each Select changes
    // just one of the two features.
    pieceButtons[2 * slot + 1]->Select();
    pieceButtons[2 * slot]->Select();
    if (frameGroup)
        frameGroup->CheckID(kFirstFrame + slot);
}
