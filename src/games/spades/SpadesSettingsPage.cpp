// The Spades page of the settings dialog: hand order, skill, claims, play to and lose at, with a
// help pane that explains the control under the mouse. Control n owns the ids n x 100 + idBase
// and up: its group box, its radio group (+1) and the group's buttons (+2 and on).
#include "games/spades/SpadesDisplay.h"
#include "games/spades/SpadesRoom.h"
#include "games/spades/SpadesState.h"
#include "shell/MessageTexts.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/Util.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekEvent.h"
#include "veklib/vekGroupBox.h"
#include "veklib/vekRadioButton.h"
#include "veklib/vekTab.h"

#include <cstdio>

namespace {

constexpr const char* kSource = "card\\spadessettings";

constexpr i32 kHandOrder = 1;
constexpr i32 kSkill = 2;
constexpr i32 kPlayTo = 3;
constexpr i32 kLoseAt = 4;
constexpr i32 kPlayOptions = 7;
constexpr i32 kClaims = 8;
constexpr i32 kHelp = 100;

constexpr i32 kRadioView = 3300202;
constexpr i32 kCheckView = 3300201;
constexpr i32 kTitleFont = 72;
constexpr i32 kLabelFont = 31;
constexpr i32 kPressedFont = 69;
constexpr i32 kDisabledFont = 66;
constexpr i32 kHelpFont = 35;
constexpr i32 kHelpNoticeFont = 65;
constexpr i32 kHelpTitle = 10;
constexpr i32 kNewGameNotice = 83;
constexpr i32 kPriority = 10;

const i32 kPlayToValues[] = {250, 500, 750, 1000};
const i32 kLoseAtValues[] = {-100, -200, -300, -400};

struct HelpRow {
    i32 control;
    i32 button;
    char kind;
    i32 text;
};

const HelpRow kHelpRows[] = {
    {1, 0, 'R', 3104039}, {1, 1, 'R', 3104040}, {2, 0, 'R', 3104041}, {2, 1, 'R', 3104042},
    {2, 2, 'R', 3104043}, {8, 0, 'C', 3100300}, {3, 0, 'R', 3104044}, {3, 1, 'R', 3104045},
    {3, 2, 'R', 3104046}, {3, 3, 'R', 3104047}, {4, 0, 'R', 3104048}, {4, 1, 'R', 3104049},
    {4, 2, 'R', 3104050}, {4, 3, 'R', 3104051},
};
constexpr i32 kHelpRowCount = static_cast<i32>(sizeof kHelpRows / sizeof kHelpRows[0]);
// Rows after this one are the play-to and lose-at buttons, which a game under way cannot take.
constexpr i32 kLastFreeRow = 5;

i32 GroupId(i32 control, i32 idBase) { return control * 100 + idBase; }

void AddToPage(vekTab* tab, vekFeature* feature)
{
    if (tab && feature)
        tab->AddPageFeature(feature);
}

vekGroupBox* AddGroupBox(vekPlane* dialog, vekTab* tab, i32 control, i32 idBase, const char* title, i32 x, i32 y,
                         i32 width, i32 height)
{
    vekGroupBox* box = dialog->AddGroupBox(nullptr, GroupId(control, idBase), title, kTitleFont, width, height, x, y,
                                           kPriority, 242, 246, 252, 112, 158, 196, false);
    AddToPage(tab, box);
    return box;
}

// A titled group of radio buttons, 25 pixels apart; with a second column the later half stands
// at that x.
void AddRadioGroup(vekPlane* dialog, vekTab* tab, i32 control, i32 idBase, const char* title, i32 x, i32 y,
                   i32 width, const char* const* labels, i32 count, i32 secondColumnX)
{
    const i32 firstColumn = secondColumnX >= 0 ? (count + 1) / 2 : count;
    AddGroupBox(dialog, tab, control, idBase, title, x, y, width, firstColumn * 25 + 18);
    const i32 groupId = GroupId(control, idBase) + 1;
    for (i32 i = 0; i < count; ++i) {
        const bool second = i >= firstColumn;
        const i32 bx = second ? secondColumnX : x + 12;
        const i32 by = y + 15 + 25 * (second ? i - firstColumn : i);
        vekRadioButtonGroup* group =
            dialog->AddRadioButton(nullptr, nullptr, groupId + 1 + i, groupId, kRadioView, bx, by, kPriority + 1,
                                   labels[i], kLabelFont, kPressedFont, kDisabledFont, kLabelFont, 20, 0);
        AddToPage(tab, dialog->GetRadioButton(groupId + 1 + i, groupId));
        (void)group;
    }
}

vekRadioButtonGroup* RadioGroup(vekPlane* dialog, i32 control, i32 idBase)
{
    return dialog ? dialog->GetRadioButtonGroup(GroupId(control, idBase) + 1) : nullptr;
}

i32 GetSelection(vekPlane* dialog, i32 control, i32 idBase)
{
    vekRadioButtonGroup* group = RadioGroup(dialog, control, idBase);
    return group ? group->GetCheckedIndex() : -1;
}

void SetSelection(vekPlane* dialog, i32 control, i32 idBase, i32 index)
{
    if (vekRadioButtonGroup* group = RadioGroup(dialog, control, idBase))
        group->CheckIndex(index);
}

i32 IndexOf(const i32* values, i32 count, i32 value)
{
    for (i32 i = 0; i < count; ++i)
        if (values[i] == value)
            return i;
    Assert("false", kSource, __LINE__);
    return 0;
}

u8* SettingsBlock() { return shell ? shell->GetGameSpecificSettings(SPADES_GAME_ID) : nullptr; }

} // namespace

void SpadesRoom::BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase)
{
    (void)secondTab;
    const u8* block = SettingsBlock();
    if (!dialog || !block)
        return;
    const char* order[] = {GetText(89), GetText(90)};
    AddRadioGroup(dialog, tab, kHandOrder, idBase, GetText(3104018), 12, 78, 243, order, 2, 136);
    const char* skill[] = {GetText(79), GetText(80), GetText(81)};
    AddRadioGroup(dialog, tab, kSkill, idBase, GetText(78), 266, 78, 243, skill, 3, -1);
    const char* playTo[] = {"250", "500", "750", "1000"};
    AddRadioGroup(dialog, tab, kPlayTo, idBase, GetText(3104019), 12, 208, 243, playTo, 4, 136);
    const char* loseAt[] = {"-100", "-200", "-300", "-400"};
    AddRadioGroup(dialog, tab, kLoseAt, idBase, GetText(3104020), 12, 297, 243, loseAt, 4, 136);
    AddGroupBox(dialog, tab, kPlayOptions, idBase, GetText(82), 12, 143, 243, 43);
    vekCheckBox* claims = dialog->AddCheckBox(nullptr, GroupId(kClaims, idBase), kCheckView, 18, 158, kPriority + 1,
                                              GetText(3104021), kLabelFont, kPressedFont, kDisabledFont, kLabelFont,
                                              20, 0);
    AddToPage(tab, claims);

    // The help pane: a box titled "Help" with the text in it, six lines high.
    constexpr i32 helpX = 266, helpY = 245, helpWidth = 243, lines = 6, lineHeight = 15;
    AddGroupBox(dialog, tab, kHelp, idBase, GetText(kHelpTitle), helpX, helpY, helpWidth, lines * lineHeight + 24);
    auto* help = new SpadesSettingsHelpText;
    help->dialog = dialog;
    help->idBase = idBase;
    dialog->AddText(help, GroupId(kHelp, idBase) + 1, "", kHelpFont, helpWidth - 16, lines * lineHeight, helpX + 8,
                    helpY + 18, kPriority + 1, 5, lineHeight);
    AddToPage(tab, help);

    SetSelection(dialog, kHandOrder, idBase, GetSpadesSetting(block, SPADES_HAND_ORDER) == 1 ? 0 : 1);
    i32 skillLevel = GetSpadesSetting(block, SPADES_SKILL);
    SetSelection(dialog, kSkill, idBase, skillLevel >= 1 && skillLevel <= 3 ? skillLevel - 1 : 1);
    SetSelection(dialog, kPlayTo, idBase, IndexOf(kPlayToValues, 4, GetSpadesSetting(block, SPADES_PLAY_TO)));
    SetSelection(dialog, kLoseAt, idBase, IndexOf(kLoseAtValues, 4, GetSpadesSetting(block, SPADES_LOSE_AT)));
    if (claims && GetSpadesSetting(block, SPADES_CLAIMS_ALLOWED) != 0)
        claims->Check();
}

void SpadesRoom::ApplySettingsPage(SettingsDialog* dialog, i32 idBase)
{
    u8* block = SettingsBlock();
    if (!dialog || !block)
        return;
    SetSpadesSetting(block, SPADES_HAND_ORDER, GetSelection(dialog, kHandOrder, idBase) == 0 ? 1 : 0);
    const i32 skill = GetSelection(dialog, kSkill, idBase);
    if (skill >= 0)
        SetSpadesSetting(block, SPADES_SKILL, skill + 1);
    if (vekCheckBox* claims = dialog->GetCheckBox(GroupId(kClaims, idBase)))
        SetSpadesSetting(block, SPADES_CLAIMS_ALLOWED, claims->IsChecked() ? 1 : 0);
    const i32 playTo = GetSelection(dialog, kPlayTo, idBase);
    if (playTo >= 0 && playTo < 4)
        SetSpadesSetting(block, SPADES_PLAY_TO, kPlayToValues[playTo]);
    else
        Assert("false", kSource, __LINE__);
    const i32 loseAt = GetSelection(dialog, kLoseAt, idBase);
    if (loseAt >= 0 && loseAt < 4)
        SetSpadesSetting(block, SPADES_LOSE_AT, kLoseAtValues[loseAt]);
    else
        Assert("false", kSource, __LINE__);
    if (!IsScriptBusy())
        RefreshDisplay();
    else if (spadesDisplay)
        spadesDisplay->RefreshPlaques();
}

bool SpadesRoom::SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase)
{
    if (CanDiscardGame())
        return false;
    const u8* block = SettingsBlock();
    if (!dialog || !block)
        return false;
    const i32 playTo = GetSelection(dialog, kPlayTo, idBase);
    const i32 loseAt = GetSelection(dialog, kLoseAt, idBase);
    return (playTo >= 0 && playTo < 4 && kPlayToValues[playTo] != GetSpadesSetting(block, SPADES_PLAY_TO)) ||
           (loseAt >= 0 && loseAt < 4 && kLoseAtValues[loseAt] != GetSpadesSetting(block, SPADES_LOSE_AT));
}

i32 SpadesSettingsHelpText::FindHelpRow(vekPlane* dialog, i32 idBase, i32 x, i32 y)
{
    if (!dialog)
        return -1;
    for (i32 row = 0; row < kHelpRowCount; ++row) {
        const HelpRow& h = kHelpRows[row];
        vekFeature* control = nullptr;
        if (h.kind == 'R')
            control = dialog->GetRadioButton(GroupId(h.control, idBase) + 2 + h.button, GroupId(h.control, idBase) + 1);
        else
            control = dialog->GetCheckBox(GroupId(h.control, idBase));
        if (control && control->IsVisible() && control->ContainsPoint(x, y))
            return row;
    }
    return -1;
}

i32 SpadesSettingsHelpText::FormatHelp(i32 row, bool canDiscard, char* out, i32 size)
{
    if (row < 0 || row >= kHelpRowCount) {
        std::snprintf(out, static_cast<size_t>(size), "%s", "");
        return kHelpFont;
    }
    if (row > kLastFreeRow && !canDiscard) {
        std::snprintf(out, static_cast<size_t>(size), "%s%s", ::GetText(kHelpRows[row].text), ::GetText(kNewGameNotice));
        return kHelpNoticeFont;
    }
    std::snprintf(out, static_cast<size_t>(size), "%s", ::GetText(kHelpRows[row].text));
    return kHelpFont;
}

void SpadesSettingsHelpText::HandleEvent(vekEvent* event)
{
    vekText::HandleEvent(event);
    if (!event || event->type != kEventMouseMove || !IsVisible())
        return;
    const i32 row = FindHelpRow(dialog, idBase, event->x, event->y);
    char text[1024];
    const bool canDiscard = !spadesRoom || spadesRoom->CanDiscardGame();
    const i32 font = FormatHelp(row, canDiscard, text, sizeof text);
    SetFont(font);
    SetText(text);
}
