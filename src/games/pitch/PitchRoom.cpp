#include "games/pitch/PitchRoom.h"

#include "games/pitch/PitchAI.h"
#include "games/pitch/PitchDisplay.h"
#include "games/pitch/PitchGame.h"
#include "games/pitch/PitchSettings.h"
#include "games/pitch/PitchState.h"
#include "shell/GettingStartedDialog.h"
#include "shell/MessageTexts.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "veklib/vekEvent.h"
#include "veklib/vekRadioButton.h"
#include "veklib/vekScript.h"
#include "veklib/vekTab.h"

#include <string>

namespace {

constexpr i32 kPitchTitleItem = 3116000;
constexpr i32 kRadioButtonView = 3300202;
constexpr i32 kTargets[3] = {7, 11, 21};
constexpr i32 kHelpBox = 100;
constexpr i32 kHelpTitle = 10;

void AddToPage(vekTab* tab, vekFeature* feature)
{
    if (tab && feature)
        tab->AddPageFeature(feature);
}

// One radio group of the page: its title and its buttons, in one column or in two.
void AddRadioGroup(SettingsDialog* dialog, vekTab* tab, i32 idBase, i32 group, const char* title, i32 x, i32 y,
                   const std::string* labels, i32 count, i32 secondColumnX)
{
    AddToPage(tab, dialog->AddText(nullptr, idBase + group * 100 + 50, title, 72, 243, 16, x, y, 2,
                                   kAlignLeft | kAlignTop, -1));
    const i32 rows = secondColumnX == -1 ? count : (count + 1) / 2;
    for (i32 i = 0; i < count; ++i) {
        const bool first = secondColumnX == -1 || i < rows;
        const i32 bx = first ? x + 12 : secondColumnX;
        const i32 by = y + 18 + 25 * (first ? i : i % rows);
        const i32 id = PitchSettingsButtonId(idBase, group, i);
        const i32 groupId = PitchSettingsGroupId(idBase, group);
        dialog->AddRadioButton(nullptr, nullptr, id, groupId, kRadioButtonView, bx, by, 1, labels[i].c_str(), 31, 69,
                               66, -1, 20, 0);
        AddToPage(tab, dialog->GetRadioButton(id, groupId));
    }
}

i32 Selection(SettingsDialog* dialog, i32 idBase, i32 group)
{
    vekRadioButtonGroup* g = dialog ? dialog->GetRadioButtonGroup(PitchSettingsGroupId(idBase, group)) : nullptr;
    return g ? g->GetCheckedIndex() : -1;
}

void Select(SettingsDialog* dialog, i32 idBase, i32 group, i32 index)
{
    if (vekRadioButtonGroup* g = dialog->GetRadioButtonGroup(PitchSettingsGroupId(idBase, group)))
        g->CheckIndex(index);
}

struct HelpEntry {
    i32 group, button, text;
};
constexpr HelpEntry kHelp[8] = {{1, 0, 3116022}, {1, 1, 3116023}, {2, 0, 3116024}, {2, 1, 3116025},
                                {2, 2, 3116026}, {3, 0, 3116027}, {3, 1, 3116028}, {3, 2, 3116029}};

}  // namespace

PitchRoom* pitchRoom = nullptr;

PitchRoom::PitchRoom()
{
    pitchState = nullptr;
    pitchRoom = this;
    pitchGame = nullptr;
    pitchAI = nullptr;
    pitchDisplay = nullptr;
}

PitchRoom::~PitchRoom()
{
    pitchRoom = nullptr;
    // The script goes first: an animation it still runs holds card displays of the table.
    SetScript(nullptr);
    delete pitchState;
    delete pitchGame;
    delete pitchAI;
    delete pitchDisplay;
    pitchState = nullptr;
    pitchGame = nullptr;
    pitchAI = nullptr;
    pitchDisplay = nullptr;
}

void PitchRoom::Init()
{
    Room::Init();
    pitchState = new PitchState;
    pitchState->Init();
    pitchGame = new PitchGame;
    pitchGame->Init();
    pitchAI = new PitchAI;
    pitchDisplay = new PitchDisplay;
    pitchDisplay->Init();
    SetScript(new PitchRoomScript);
    GetScript()->CancelWait();
    ShowGettingStarted(false, true);
    pitchGame->NewGame();
}

void PitchRoom::OnButtonClicked(i32 id)
{
    if (pitchDisplay)
        pitchDisplay->OnBidChosen(id);
}

void PitchRoom::DisableCurrentGameMenuItem() { DisableMenuItem(kPitchTitleItem); }

void PitchRoom::RefreshDisplay()
{
    if (pitchDisplay)
        pitchDisplay->Refresh();
}

bool PitchRoom::CanDiscardGame() { return !pitchState || pitchState->IsAtGameStart(); }

void PitchRoom::NewGame(bool confirmed)
{
    (void)confirmed;
    if (pitchDisplay)
        pitchDisplay->Reset();
    if (pitchGame)
        pitchGame->NewGame();
}

u32 PitchRoom::GetSaveGameSize() { return PITCH_STATE_RECORD_SIZE; }

void PitchRoom::SaveGame(u8* state)
{
    if (pitchState && state)
        WritePitchStateRecord(pitchState->Snapshot(), state);
}

bool PitchRoom::IsBadSavedGame(const u8* state, u32 size)
{
    PitchStateRecord record;
    return size != PITCH_STATE_RECORD_SIZE || !ReadPitchStateRecord(state, size, record);
}

void PitchRoom::RestoreGame(const u8* state, u32 size)
{
    // The saver asked IsBadSavedGame first; a record that still fails changes nothing.
    PitchStateRecord record;
    if (!pitchState || IsBadSavedGame(state, size) || !ReadPitchStateRecord(state, size, record))
        return;
    if (pitchDisplay) {
        pitchDisplay->Reset();
        pitchDisplay->HideBidDialog();
    }
    pitchState->RestoreRecord(record);
    ContinueAfter(0);
}

void PitchRoom::BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase)
{
    (void)secondTab;
    if (!dialog || !pitchState)
        return;
    const std::string order[2] = {GetText(89), GetText(90)};
    AddRadioGroup(dialog, tab, idBase, 1, GetText(3116020), 12, 78, order, 2, 136);
    const std::string skill[3] = {GetText(79), GetText(80), GetText(81)};
    AddRadioGroup(dialog, tab, idBase, 2, GetText(78), 266, 78, skill, 3, -1);
    const std::string targets[3] = {"7", "11", "21"};
    AddRadioGroup(dialog, tab, idBase, 3, GetText(3116021), 12, 157, targets, 3, -1);
    AddToPage(tab, dialog->AddText(nullptr, idBase + kHelpBox * 100 + 50, GetText(kHelpTitle), 72, 243, 16, 266, 244,
                                   2, kAlignLeft | kAlignTop, -1));
    AddToPage(tab, dialog->AddText(new PitchSettingsHelpText(dialog, idBase), idBase + kHelpBox * 100 + 51, "", 35,
                                   213, 6 * 16, 281, 262, 3, kAlignLeft | kAlignTop, -1));
    Select(dialog, idBase, 1, pitchState->GetHandOrder() == 0 ? 1 : 0);
    Select(dialog, idBase, 2, pitchState->GetSkillLevel() - 1);
    const int target = pitchState->GetTargetScore();
    Select(dialog, idBase, 3, target == 11 ? 1 : target == 21 ? 2 : 0);
}

void PitchRoom::ApplySettingsPage(SettingsDialog* dialog, i32 idBase)
{
    if (!pitchState)
        return;
    const i32 order = Selection(dialog, idBase, 1);
    const i32 skill = Selection(dialog, idBase, 2);
    const i32 target = Selection(dialog, idBase, 3);
    if (order >= 0)
        pitchState->SetHandOrder(order == 0 ? 1 : 0);
    if (skill >= 0 && skill <= 2)
        pitchState->SetSkillLevel(skill + 1);
    if (target >= 0 && target <= 2)
        pitchState->SetTargetScore(kTargets[target]);
    if (!IsScriptBusy())
        RefreshDisplay();
    else if (pitchDisplay)
        pitchDisplay->RefreshCharacters();
}

bool PitchRoom::SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase)
{
    if (CanDiscardGame() || !pitchState)
        return false;
    const i32 target = Selection(dialog, idBase, 3);
    return target >= 0 && target <= 2 && kTargets[target] != pitchState->GetTargetScore();
}

void PitchRoom::OnCardBacksChanged()
{
    if (!IsScriptBusy())
        RefreshDisplay();
}

void PitchRoom::OnPlayersChanged(bool restart)
{
    if (restart) {
        NewGame(false);
        return;
    }
    if (pitchDisplay)
        pitchDisplay->RefreshCharacters();
    if (!IsScriptBusy())
        ContinueAfter(0);
}

void PitchRoom::FillGettingStarted(GettingStartedDialog* dialog)
{
    if (!dialog)
        return;
    dialog->AddHeading(GetText(92));
    dialog->AddBullet(GetText(3116030), 0, 3);
    dialog->AddBullet(GetText(3116031), 1, 4);
}

i32 PitchRoom::GetSeatX(i32 seat)
{
    return seat >= 0 && seat < PITCH_NUM_PLAYERS ? PitchDisplay::GetSeatLayout(seat).characterX : 0;
}

i32 PitchRoom::GetSeatY(i32 seat)
{
    return seat >= 0 && seat < PITCH_NUM_PLAYERS ? PitchDisplay::GetSeatLayout(seat).characterY : 0;
}

bool PitchRoom::IsAtStartOfHand()
{
    if (!pitchState || !CanDiscardGame())
        return false;
    return pitchState->CountCardsInHand(0) == PITCH_HAND_SIZE && pitchState->GetDealer() == 3 &&
           pitchState->GetBid(0) == PITCH_NO_BID;
}

Character* PitchRoom::GetCharacterToMove()
{
    if (!pitchState || IsScriptBusy() || !shell)
        return nullptr;
    const int current = pitchState->Record().currentPlayer;
    return current >= 0 && current < PITCH_NUM_PLAYERS ? shell->GetCharacter(current) : nullptr;
}

void PitchRoom::ContinueAfter(i32 ticks)
{
    if (vekScript* script = GetScript())
        script->SetValueAndWait(1, ticks);
}

void PitchRoom::RunScript(vekScript* script)
{
    vekScript* own = GetScript();
    if (!own) {
        delete script;
        return;
    }
    own->SetValueAndWait(1, -1);
    own->SetSubScript(script);
}

void PitchSettingsHelpText::HandleEvent(vekEvent* event)
{
    vekText::HandleEvent(event);
    if (!event || event->type != kEventMouseMove || !m_poDialog)
        return;
    for (i32 i = 0; i < 8; ++i) {
        const HelpEntry& e = kHelp[i];
        vekRadioButton* button = m_poDialog->GetRadioButton(PitchSettingsButtonId(m_iIdBase, e.group, e.button),
                                                            PitchSettingsGroupId(m_iIdBase, e.group));
        if (!button || !button->IsVisible() || !button->ContainsPoint(event->x, event->y))
            continue;
        std::string text = ::GetText(e.text);
        i32 font = 35;
        // The target score of a game under way changes only with a new game.
        if (i >= 5 && pitchRoom && !pitchRoom->CanDiscardGame()) {
            text += ::GetText(83);
            font = 65;
        }
        SetFont(font);
        SetText(text.c_str());
        return;
    }
}
