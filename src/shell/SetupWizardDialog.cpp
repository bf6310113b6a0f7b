/*
 * Keeps at most one wizard dialog, reached through the global setupWizardDialog. ShowSetupWizard
 * constructs, builds, centres and opens it; the shell supplies the pages' controls, while the
 * dialog itself tracks only the page number. Back and Next move that number and have the shell
 * show the matching tab. Done has the shell apply the controls to the player, saves him, brings
 * the music into line and closes. Build has to run before Open, because ShowPage works on the
 * controls that Build adds.
 */
#include "shell/SetupWizardDialog.h"
#include "shell/DialogFrame.h"

#include "base/MessageTexts.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/ShellDialogs.h"
#include "veklib/vekButton.h"
#include "veklib/vekEvent.h"
#include "veklib/vekText.h"

SetupWizardDialog* setupWizardDialog = nullptr;

namespace {

constexpr i32 kBackground = 3100241;
constexpr i32 kTextTitle = 500043;
constexpr i32 kTextBack = 500044;
constexpr i32 kTextNext = 500045;
constexpr i32 kTextDone = 500046;

i32 NumPages() { return shell ? shell->GetNumSetupWizardPages() : 0; }

}  // namespace

SetupWizardDialog::SetupWizardDialog(Player* player)
    : vekDialogBox(true, nullptr), m_poPlayer(player ? player : (shell ? shell->GetLoggedInPlayer() : nullptr))
{
    SetBackgroundView(kBackground, 0);
}

SetupWizardDialog::~SetupWizardDialog()
{
    // A room's end deletes the dialog planes without closing them.
    if (setupWizardDialog == this)
        setupWizardDialog = nullptr;
}

void SetupWizardDialog::Build()
{
    AddDialogTitle(this, kTitleText, ::GetText(kTextTitle));
    vekButton* back =
        AddButton(nullptr, kBackButton, 3300222, 214, 383, 1, ::GetText(kTextBack), 72, 75, 74, -1, kNavLeft);
    AddButton(nullptr, kNextButton, 3300222, 304, 383, 1, ::GetText(kTextNext), 72, 75, 74, -1, kNavRight);
    AddButton(nullptr, kDoneButton, 3300229, 394, 383, 1, ::GetText(kTextDone), 72, 75, 74, -1, 13);
    if (back)
        back->Disable();
    // The page controls are made once, with ids from 3 up because the buttons hold 0 to 2.
    // ShowSettingsTab later picks the tab to show.
    if (shell)
        shell->BuildSettingsPage(this, kFirstPageControl, m_poPlayer);
}

void SetupWizardDialog::Open()
{
    vekPlane::Open();
    ShowPage();
}

void SetupWizardDialog::ShowPage()
{
    if (shell)
        shell->ShowSettingsTab(this, m_nPage, kFirstPageControl);
}

void SetupWizardDialog::OnButtonClicked(i32 id)
{
    vekButton* back = GetButton(kBackButton);
    vekButton* next = GetButton(kNextButton);
    switch (id) {
    case kBackButton:
        if (m_nPage <= 0)
            return;
        --m_nPage;
        if (m_nPage == 0 && back)
            back->Disable();
        if (next && !next->IsEnabled())
            next->Enable();
        ShowPage();
        break;
    case kNextButton:
        // Pages count from 0. With three pages Next goes 0, 1, 2 and is disabled on reaching 2; a
        // click that still arrives stops here, since 2 >= 3 - 1.
        if (m_nPage >= NumPages() - 1)
            return;
        ++m_nPage;
        if (m_nPage == NumPages() - 1 && next)
            next->Disable();
        if (back && !back->IsEnabled())
            back->Enable();
        ShowPage();
        break;
    case kDoneButton:
        Finish();
        break;
    default:
        break;
    }
}

void SetupWizardDialog::Finish()
{
    if (!shell || !m_poPlayer) {
        CloseSetupWizard();
        return;
    }
    // Read before the settings are applied: applying may change the very switch this is compared
    // with below.
    const bool musicWasOn = shell->IsMusicOn();
    shell->ApplySettingsPage(this, kFirstPageControl, m_poPlayer);
    m_poPlayer->Save();
    // A player made in the log-in dialog is not the one whose music plays.
    const bool musicOn = m_poPlayer->GetGameSettings()->musicOn != 0;
    if (!IsLoginDialogOpen() && musicOn != musicWasOn) {
        if (musicOn)
            shell->UpdateMusic();
        else
            shell->StopMusic();
    }
    // Disposes of this dialog, so it comes last and no member is touched after it.
    CloseSetupWizard();
}

void ShowSetupWizard(Player* player)
{
    if (NumPages() == 0)
        return;
    // A wizard that already exists keeps its player and page; the argument counts only when a new
    // one is made.
    if (!setupWizardDialog) {
        Player* edited = player ? player : (shell ? shell->GetLoggedInPlayer() : nullptr);
        // Done saves into the player's file: a seat without one has nothing to set up.
        if (!edited || !Player::IsUserFileName(edited->GetUserFileName()))
            return;
        setupWizardDialog = new SetupWizardDialog(edited);
        setupWizardDialog->Build();
        setupWizardDialog->Center(0, 0);
    }
    setupWizardDialog->Open();
}

void CloseSetupWizard()
{
    if (!setupWizardDialog)
        return;
    setupWizardDialog->Dispose();
    // The next ShowSetupWizard therefore makes a fresh dialog that starts at page 0.
    setupWizardDialog = nullptr;
}
