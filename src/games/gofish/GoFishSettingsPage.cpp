// The Go Fish page of the settings dialog: the computer players' skill, with a help pane that
// explains the skill under the mouse.
#include "games/gofish/GoFishResources.h"
#include "games/gofish/GoFishRoom.h"
#include "base/MessageTexts.h"
#include "shell/SettingsDialog.h"
#include "veklib/vekEvent.h"
#include "veklib/vekGroupBox.h"
#include "veklib/vekRadioButton.h"
#include "veklib/vekTab.h"

namespace {

constexpr i32 kSkillGroup = 0;
constexpr i32 kHelpBox = 1;
constexpr i32 kSkillTitle = 78;
constexpr i32 kHelpTitle = 10;
constexpr i32 kTitleFont = 72;
constexpr i32 kSkillLabels[3] = {79, 80, 81};
constexpr i32 kSkillHelp[3] = {GOFISH_TEXT_HELP_POOR, GOFISH_TEXT_HELP_AVERAGE, GOFISH_TEXT_HELP_EXPERT};

// The base of the page's ids while the page lives (the dialog hands it to Build and Apply).
i32 pageIdBase = SettingsDialog::kGameIdBase;

// Both the help pane and the skill frame are made here; a null tab still gets the box made, only
// without adding it to the page.
vekGroupBox* AddGroupBox(SettingsDialog* dialog, vekTab* tab, i32 id, i32 title, i32 width, i32 height, i32 x, i32 y)
{
    vekGroupBox* box =
        dialog->AddEtchedGroupBox(nullptr, id, GetText(title), kTitleFont, width, height, x, y, 2);
    if (tab && box)
        tab->AddPageFeature(box);
    return box;
}

} // namespace

void GoFishRoom::BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase)
{
    (void)secondTab;
    if (!dialog || !goFishState)
        return;
    // The help text's HandleEvent works out the button ids from this base, so it is stored before
    // the buttons and the help text are made.
    pageIdBase = idBase;
    AddGroupBox(dialog, tab, kSkillGroup, kSkillTitle, 243, 109, 12, 74);
    vekRadioButtonGroup* group = nullptr;
    for (i32 i = 0; i < 3; ++i) {
        // Each call gets the group the last one returned, which joins the three buttons into one
        // group. Their ids run from idBase to idBase + 2 and their y from 97 through 127 to 157.
        group = dialog->AddRadioButton(nullptr, group, idBase + i, kSkillGroup, GOFISH_VIEW_RADIO_BUTTON, 26, 97 + 30 * i, 1,
                                       GetText(kSkillLabels[i]), 31, 69, 66, -1, 20, 0);
        if (tab)
            tab->AddPageFeature(dialog->GetRadioButton(idBase + i, kSkillGroup));
    }
    if (group) {
        group->SetPriority(1);
        // Skills count from 1 and buttons from 0, so SKILL_AVERAGE (2) checks index 1;
        // ApplySettingsPage adds the 1 back.
        group->CheckIndex(goFishState->GetSkill() - 1);
    }
    AddGroupBox(dialog, tab, kHelpBox, kHelpTitle, 243, 121, 266, 244);
    vekText* help = dialog->AddText(new GoFishSettingsHelpText, idBase + 1, "", 35, 231, 101, 273, 254, 3, 5, -1);
    if (tab && help)
        tab->AddPageFeature(help);
}

void GoFishRoom::ApplySettingsPage(SettingsDialog* dialog, i32 idBase)
{
    (void)idBase;
    vekRadioButtonGroup* group = dialog ? dialog->GetRadioButtonGroup(kSkillGroup) : nullptr;
    // -1 stands for no dialog, no group or nothing checked, and fails the range test below.
    const i32 checked = group ? group->GetCheckedIndex() : -1;
    // With no skill checked the stored one stays.
    if (goFishState && checked >= 0 && checked < 3)
        goFishState->SetSkill(checked + 1);
    if (goFishGame && !goFishGame->IsBusy())
        RefreshDisplay();
    else
        OnPlayersChanged(false);
}

void GoFishSettingsHelpText::HandleEvent(vekEvent* event)
{
    if (!settingsDialog)
        return;
    for (i32 i = 0; i < 3; ++i) {
        // The ids must match those given in BuildSettingsPage, with the skill frame's id as the
        // group.
        vekRadioButton* button = settingsDialog->GetRadioButton(pageIdBase + i, kSkillGroup);
        if (button && button->ContainsEvent(event)) {
            SetText(::GetText(kSkillHelp[i]));
            return;
        }
    }
    // Reached only when no button contains the event. Other event types leave the last help text
    // standing.
    if (event->type == kEventMouseMove)
        SetText("");
}
