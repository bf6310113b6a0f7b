/*
 * Offers a list of card backs and a group of radio buttons for the face sets, and stores both
 * choices in the shell on Apply. Build makes the controls and ends in ShowCurrent, which marks the
 * current choices. Until Apply, a click changes only a preview: list selections arrive in
 * OnSelectionChanged, radio buttons in OnButtonClicked. When the room fixes the back, the list and
 * its preview are not built and the back is neither read nor stored.
 */
#include "shell/CardsDialog.h"
#include "shell/DialogFrame.h"

#include "shell/GameSettings.h"
#include "base/MessageTexts.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "shell/ShellDialogs.h"
#include "base/Assert.h"
#include "veklib/vekButton.h"
#include "veklib/vekRadioButton.h"
#include "veklib/vekView.h"

#include <vector>

CardsDialog* cardsDialog = nullptr;

namespace {

constexpr const char* kSource = "card\\shell\\cardsdialog";
constexpr i32 kDialogPicture = 3100246;
constexpr i32 kListPicture = 3300235;
constexpr i32 kRadioPicture = 3300202;
constexpr i32 kFirstFaceHelp = 500015;
constexpr i32 kFaceHelpCount = 6;

bool IsFaceSet(i32 id)
{
    for (i32 k = 0; shell && k < shell->GetNumCardFaces(); ++k)
        if (shell->GetCardFace(k) == id)
            return true;
    return false;
}

}  // namespace

void CardsDialogHelpGroupBox::HandleEvent(vekEvent* event)
{
    CardsDialog* dialog = cardsDialog;
    if (!dialog)
        return;
    vekListBox* list = dialog->GetListBox(CardsDialog::kBackList);
    std::vector<HelpLine> lines = {
        {dialog->GetButton(kAppearanceOk), 500010},
        {dialog->GetButton(kAppearanceCancel), 500011},
        {dialog->GetButton(kAppearanceApply), 500012},
        {list ? list->GetBackground() : nullptr, 500013},
    };
    // Help exists for six sets, texts 500015 to 500020; a set beyond these gets no help line.
    for (i32 k = 0; k < kFaceHelpCount && shell && k < shell->GetNumCardFaces(); ++k)
        lines.push_back({dialog->GetRadioButton(shell->GetCardFace(k), CardsDialog::kFaceGroup), kFirstFaceHelp + k});
    ShowHelpFor(event, FindHelpText(event, lines.data(), static_cast<i32>(lines.size())));
}

CardsDialog::CardsDialog() : vekDialogBox(true, nullptr) { SetBackgroundView(kDialogPicture, 0); }

CardsDialog::~CardsDialog()
{
    // A room's end deletes the dialog planes without closing them.
    if (cardsDialog == this)
        cardsDialog = nullptr;
    delete m_poHelp;
}

// A nonzero view from the room means the back is fixed. Build then leaves out the back controls,
// so ShowCurrent, OnSelectionChanged and Apply ask this before they use them; FillBackList would
// assert on the missing list.
bool CardsDialog::HasFixedBack() const { return room && room->GetFixedCardBackView() != 0; }

void CardsDialog::Build()
{
    AddDialogTitle(this, 0, "Cards");
    AddDialogDivider(this, 337);
    AddAppearanceButtons(this, 166, 349);
    if (!HasFixedBack()) {
        AddText(nullptr, -1, ::GetText(500008), 72, 200, 20, 14, 105, 1, 5, -1);
        AddAppearanceList(this, kBackList, kListPicture, 8, 103, 12, 206, 37, 187, 37, 165);
        AddView(nullptr, kBackPreview, shell ? shell->GetCardBackView() : 0, 278, 106, 1, 0, 255, false);
    }
    AddView(nullptr, kFacePreview, shell ? shell->GetCardFaceSet() : 0, 348, 106, 1, 0, 255, false);
    // AddView has already set the view; this call adds the choice of the last cel for single-view
    // sets.
    ShowFacePreview(shell ? shell->GetCardFaceSet() : 0);
    AddEtchedGroupBox(nullptr, kFaceGroup, ::GetText(500009), 72, 344, 60, 8, 40, 1);
    for (i32 k = 0; shell && k < shell->GetNumCardFaces(); ++k) {
        const i32 set = shell->GetCardFace(k);
        // Sets fill columns of two: k = 3 gives x = 20 + 115 = 135 and y = 53 + 20 = 73. The
        // button's id is the set number itself, which Apply gets back from GetCheckedID.
        AddRadioButton(nullptr, nullptr, set, kFaceGroup, kRadioPicture, 20 + 115 * (k / 2), 53 + 20 * (k % 2), 1,
                       shell->GetCardFaceName(set), 31, 69, 66, -1, 20, 0);
    }
    m_poHelp = new CardsDialogHelpGroupBox;
    m_poHelp->AssignPlane(this);
    m_poHelp->CreateStandard(249, 197, 184, 134, 10, 10, 170, 120);
    ShowCurrent();
}

void CardsDialog::ShowCurrent()
{
    if (!HasFixedBack()) {
        FillBackList();
        SelectCurrentBack();
    }
    GameSettings* settings = LoggedInSettings();
    vekRadioButtonGroup* group = GetRadioButtonGroup(kFaceGroup);
    if (settings && group)
        group->CheckID(settings->cardFace);
}

void CardsDialog::FillBackList()
{
    vekListBox* list = GetListBox(kBackList);
    if (!list) {
        Assert("GetListBox(0)", kSource, __LINE__);
        return;
    }
    FillNumberedList(
        list, shell ? shell->GetNumCardBacks() : 0, [](i32 i) { return shell->GetCardBack(i); },
        [](i32 back) { return shell->GetCardBackName(back); }, nullptr);
}

void CardsDialog::SelectCurrentBack()
{
    if (shell)
        SelectNumber(GetListBox(kBackList), shell->GetCardBackView());
}

void CardsDialog::ShowFacePreview(i32 faceSet)
{
    vekView* preview = GetView(kFacePreview);
    if (!preview)
        return;
    preview->SetView(faceSet);
    if (shell && shell->IsSingleViewCardFace(faceSet))
        preview->SetCel(preview->GetLastCel());
}

void CardsDialog::OnSelectionChanged(i32 id)
{
    (void)id;
    vekListBox* list = GetListBox(kBackList);
    if (HasFixedBack() || !list || list->GetSelection() < 0)
        return;
    // The view now shown is the fallback, so the preview stays as it is when the list yields no
    // number.
    if (vekView* preview = GetView(kBackPreview))
        preview->SetView(GetSelectedNumber(list, preview->GetView()));
}

void CardsDialog::Apply()
{
    if (!shell)
        return;
    if (!HasFixedBack()) {
        // With nothing selected the stored back stays.
        const i32 back = GetSelectedNumber(GetListBox(kBackList), 0);
        // 0 is the fallback for no selection, so it must not reach SetCardBackView.
        if (back != 0)
            shell->SetCardBackView(back);
    }
    vekRadioButtonGroup* group = GetRadioButtonGroup(kFaceGroup);
    // -1 means there is no set to store, as when the group is missing; the shell then keeps the
    // one it has.
    const i32 faceSet = group ? group->GetCheckedID() : -1;
    if (faceSet != -1)
        shell->SetCardFaceSet(faceSet);
    shell->SaveLoggedInPlayer();
    // Unlike the backgrounds dialog, this tells the room on each Apply, whether or not a choice
    // changed.
    if (room)
        room->OnCardBacksChanged();
}

void CardsDialog::OnButtonClicked(i32 id)
{
    // Radio buttons report here too, with the set number as their id. A known set changes only the
    // preview; storing it waits for Apply.
    if (id != kAppearanceOk && id != kAppearanceCancel && id != kAppearanceApply) {
        if (IsFaceSet(id))
            ShowFacePreview(id);
        return;
    }
    DoAppearanceButton(id, [this] { Apply(); }, [] { CloseCardsDialog(); });
}

void ShowCardsDialog() { OpenSingleDialog(cardsDialog); }

void CloseCardsDialog() { DisposeSingleDialog(cardsDialog); }
