/*
 * Lets the player choose a background from a numbered list and stores the choice on Apply. Build
 * lays out the controls and ends in ShowCurrent, which fills the list and then selects the stored
 * number. Selecting an entry changes the preview and the name; the settings stay untouched until
 * Apply writes them, saves the player and tells the room. The global backgroundsDialog points at
 * the open dialog, and the help box reaches the controls through it.
 */
#include "shell/BackgroundsDialog.h"
#include "shell/DialogFrame.h"

#include "shell/GameSettings.h"
#include "base/MessageTexts.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "shell/ShellDialogs.h"
#include "shell/Startup.h"
#include "base/Assert.h"
#include "veklib/vekButton.h"
#include "veklib/vekView.h"

#include <iterator>

BackgroundsDialog* backgroundsDialog = nullptr;

namespace {

constexpr const char* kSource = "card\\shell\\backgroundsdialog";
constexpr i32 kDialogPicture = 3100245;
constexpr i32 kListPicture = 3300235;
constexpr i32 kFramePicture = 3300244;
constexpr i32 kRandomPreview = 2300598;
constexpr i32 kRandom = -1;

}  // namespace

void BackgroundsDialogHelpGroupBox::HandleEvent(vekEvent* event)
{
    BackgroundsDialog* dialog = backgroundsDialog;
    if (!dialog)
        return;
    vekListBox* list = dialog->GetListBox(BackgroundsDialog::kList);
    const HelpLine lines[] = {
        {dialog->GetButton(kAppearanceOk), 500003},
        {dialog->GetButton(kAppearanceCancel), 500004},
        {dialog->GetButton(kAppearanceApply), 500005},
        {list ? list->GetBackground() : nullptr, 500006},
    };
    ShowHelpFor(event, FindHelpText(event, lines, static_cast<i32>(std::size(lines))));
}

BackgroundsDialog::BackgroundsDialog() : vekDialogBox(true, nullptr) { SetBackgroundView(kDialogPicture, 0); }

BackgroundsDialog::~BackgroundsDialog()
{
    // A room's end deletes the dialog planes without closing them.
    if (backgroundsDialog == this)
        backgroundsDialog = nullptr;
    delete m_poHelp;
}

void BackgroundsDialog::Build()
{
    AddDialogTitle(this, 0, ::GetText(500000));
    AddDialogDivider(this, 344);
    AddAppearanceButtons(this, 284, 352);
    AddText(nullptr, -1, ::GetText(500001), 72, 200, 20, 25, 58, 1, 5, -1);
    AddAppearanceList(this, kList, kListPicture, 19, 56, 12, 206, 37, 187, 37, 165);
    // The preview starts with the first background's small picture, which stays when the stored
    // choice matches no entry.
    const i32 first = shell ? shell->GetBackground(0) : 0;
    // kPreview and kList are both 0 without clashing: one is looked up with GetView, the other
    // with GetListBox.
    AddView(nullptr, kPreview, shell ? shell->GetBackgroundPreview(first) : 0, 307, 59, 2, 0, 255, false);
    AddView(nullptr, -1, kFramePicture, 300, 35, 1, 0, 255, false);
    AddText(nullptr, kNameText, "", 31, 215, 17, 307, 40, 3, 5, -1);
    m_poHelp = new BackgroundsDialogHelpGroupBox;
    m_poHelp->AssignPlane(this);
    m_poHelp->CreateStandard(293, 251, 244, 84, 10, 10, 230, 71);
    ShowCurrent();
}

// The list is filled first because the stored number is looked up among its entries. With
// dataInProgramFolder set, the list is disabled once the selection has been made.
void BackgroundsDialog::ShowCurrent()
{
    FillList();
    SelectCurrent();
    if (dataInProgramFolder)
        if (vekListBox* list = GetListBox(kList))
            list->Disable();
}

void BackgroundsDialog::FillList()
{
    vekListBox* list = GetListBox(kList);
    if (!list) {
        Assert("GetListBox(0)", kSource, __LINE__);
        return;
    }
    // Both callbacks use shell unchecked; a null shell gives a count of 0, so there is no index to
    // ask them about.
    FillNumberedList(
        list, shell ? shell->GetNumBackgrounds() : 0, [](i32 i) { return shell->GetBackground(i); },
        [](i32 picture) { return shell->GetBackgroundName(picture); }, ::GetText(500002));
}

void BackgroundsDialog::SelectCurrent()
{
    if (GameSettings* settings = LoggedInSettings())
        SelectNumber(GetListBox(kList), settings->background);
}

void BackgroundsDialog::OnSelectionChanged(i32 id)
{
    (void)id;
    vekListBox* list = GetListBox(kList);
    if (!list || list->GetSelection() < 0)
        return;
    // -1 stands for the random entry, which has no picture of its own and gets kRandomPreview;
    // other numbers are looked up in the shell.
    const i32 picture = GetSelectedNumber(list, kRandom);
    if (vekView* preview = GetView(kPreview))
        preview->SetView(picture == kRandom ? kRandomPreview : shell->GetBackgroundPreview(picture));
    SetTextString(kNameText, list->GetItem(list->GetSelection())->GetText());
}

void BackgroundsDialog::Apply()
{
    GameSettings* settings = LoggedInSettings();
    if (!settings)
        return;
    // The old number serves twice: as the fallback when nothing is selected, and to tell whether
    // the room needs to hear of a change. Picking 7 over a stored 7 still saves the player but
    // leaves the room alone.
    const i32 before = settings->background;
    // With nothing selected the stored choice stays.
    settings->background = GetSelectedNumber(GetListBox(kList), before);
    shell->SaveLoggedInPlayer();
    if (settings->background != before && room)
        room->OnBackgroundChanged();
}

void BackgroundsDialog::OnButtonClicked(i32 id)
{
    DoAppearanceButton(id, [this] { Apply(); }, [] { CloseBackgroundsDialog(); });
}

void ShowBackgroundsDialog() { OpenSingleDialog(backgroundsDialog); }

void CloseBackgroundsDialog() { DisposeSingleDialog(backgroundsDialog); }
