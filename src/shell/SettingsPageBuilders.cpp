// The builders of a game's options page: standard controls numbered from the game's own control
// numbers, their state, and the help line for the control under the mouse.
#include "base/MessageTexts.h"
#include "shell/SettingsDialog.h"
#include "base/Assert.h"
#include "veklib/vekButton.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekDropListButton.h"
#include "veklib/vekEvent.h"
#include "veklib/vekGroupBox.h"
#include "veklib/vekRadioButton.h"
#include "veklib/vekSpinBox.h"
#include "veklib/vekView.h"

#include <vector>

namespace {

// Builds a game's options page on the dialog and reads or changes its controls by the game's own
// number n. The add methods derive widget ids from n, create the widgets and hang them on the game
// tab through AddToGamePage. The set, get, enable and disable methods work out the same ids again
// to find them, so this arithmetic is the sole link between n and a widget, and a control has to
// be added before its state is touched. UpdateSettingsHelp uses the ids once more to match table
// rows to the control under the mouse.
constexpr i32 kCheckBoxView = 3300201;
constexpr i32 kRadioButtonView = 3300202;
constexpr i32 kDropListView = 3300209;
constexpr i32 kTextHelpTitle = 10;
constexpr i32 kMaxTextIds = 255;
constexpr i32 kMaxRadioButtons = 99;

void ReportMissingControl() { Assert("false", kSettingsDialogSource, __LINE__); }

}  // namespace

// Gives a number a block of a hundred ids: n * 100 + 50 is the control or group box itself, + 51
// its radio group or help text, + 52 onward its radio buttons. Number 3 thus has 350, 351, and 352
// for button 0. A button of -1 asks for the control itself.
i32 SettingsDialog::GetSettingsControlId(i32 n, i32 button) { return button == -1 ? n * 100 + 50 : n * 100 + 52 + button; }

i32 SettingsDialog::GetSettingsNumberOfControlId(i32 id) { return (id - 50) / 100; }

// Takes button ids: 354 gives (354 - 52) / 100 = 3, and GetSettingsButtonIndexOfId then gives 354
// - 52 - 300 = 2. A control's own id belongs in GetSettingsNumberOfControlId, since 350 would come
// out as 2 here.
i32 SettingsDialog::GetSettingsNumberOfButtonId(i32 id) { return (id - 52) / 100; }

i32 SettingsDialog::GetSettingsButtonIndexOfId(i32 id) { return id - 52 - 100 * GetSettingsNumberOfButtonId(id); }

// Ignores a null feature or a missing tab, so the add methods can pass on a creation result
// unchecked.
void SettingsDialog::AddToGamePage(vekFeature* feature)
{
    if (vekTab* tab = GetPageTab(kGameTab); tab && feature)
        tab->AddPageFeature(feature);
}

void SettingsDialog::AddSettingsGroupBox(i32 n, const char* title, i32 x, i32 y, i32 width, i32 height)
{
    AddToGamePage(AddEtchedGroupBox(nullptr, GetSettingsControlId(n, -1), title ? title : "", 72, width, height, x, y, 2));
}

void SettingsDialog::AddSettingsRadioGroup(i32 n, const char* title, i32 x, i32 y, i32 width, i32 count,
                                           const char* const* labels, i32 secondColumnX)
{
    // With two columns the odd button goes left: five buttons give rows = 3 and a box 3 * 25 + 18
    // = 93 high, with buttons 0 to 2 on the left and 3 and 4 beside the first two.
    const i32 rows = secondColumnX == -1 ? count : (count + 1) / 2;
    AddSettingsGroupBox(n, title, x, y, width, rows * 25 + 18);
    const i32 groupId = n * 100 + 51;
    for (i32 i = 0; i < count; ++i) {
        const bool firstColumn = secondColumnX == -1 || i < rows;
        // secondColumnX is a position on the same scale as x, not an offset from the box.
        const i32 bx = firstColumn ? x + 12 : secondColumnX;
        const i32 by = y + 15 + 25 * (firstColumn ? i : i % rows);
        const i32 id = GetSettingsControlId(n, i);
        AddRadioButton(nullptr, nullptr, id, groupId, kRadioButtonView, bx, by, 1, labels && labels[i] ? labels[i] : "",
                       31, 69, 66, -1, 20, 0);
        AddToGamePage(GetRadioButton(id, groupId));
    }
}

void SettingsDialog::AddSettingsRadioGroupFromTextIds(i32 n, const char* title, i32 x, i32 y, i32 width, i32 count,
                                                      const i32* textNumbers, i32 secondColumnX)
{
    if (count > kMaxTextIds) {
        Assert("false", kSettingsDialogSource, __LINE__);
        count = kMaxTextIds;
    }
    // A negative count must not reach the cast, where it would become a huge size.
    std::vector<const char*> labels(static_cast<size_t>(count > 0 ? count : 0));
    // The leading :: picks the message function; plain GetText is the dialog's lookup of a text
    // widget by id.
    for (i32 i = 0; i < count; ++i)
        labels[static_cast<size_t>(i)] = textNumbers ? ::GetText(textNumbers[i]) : "";
    AddSettingsRadioGroup(n, title, x, y, width, count, labels.data(), secondColumnX);
}

void SettingsDialog::AddSettingsCheckBox(i32 n, const char* label, i32 x, i32 y)
{
    AddToGamePage(AddCheckBox(nullptr, GetSettingsControlId(n, -1), kCheckBoxView, x, y, 2, label ? label : "", 31, 69,
                              66, -1, 20, 0));
}

void SettingsDialog::AddSettingsDropList(i32 n, i32 menuNumber, i32 x, i32 y)
{
    AddToGamePage(AddDropListButton(nullptr, GetSettingsControlId(n, -1), kDropListView, x, y, 2, menuNumber, true, "",
                                    31, 69, 66, -1));
}

void SettingsDialog::AddSettingsTextBox(i32 n, i32 x, i32 y, i32 width, i32 lines, vekText* text)
{
    // The frame is 30 wider than the text, which leaves 15 on either side; three lines make a text
    // 48 high in a frame of 72.
    AddSettingsGroupBox(n, ::GetText(kTextHelpTitle), x, y, width, lines * 16 + 24);
    AddToGamePage(AddText(text, n * 100 + 51, "", 35, width - 30, lines * 16, x + 15, y + 15, 3, kAlignLeft | kAlignTop,
                          -1));
}

void SettingsDialog::SetSettingsDropListSelection(i32 n, i32 itemId)
{
    if (vekDropListButton* list = GetDropListButton(GetSettingsControlId(n, -1)))
        list->ChooseItem(itemId, false);
    else
        ReportMissingControl();
}

i32 SettingsDialog::GetSettingsDropListSelection(i32 n)
{
    if (vekDropListButton* list = GetDropListButton(GetSettingsControlId(n, -1)))
        return list->GetChosenId();
    ReportMissingControl();
    // A missing list answers 0 after the report, which the caller cannot tell from an item with id
    // 0.
    return 0;
}

void SettingsDialog::SetSettingsRadioSelection(i32 n, i32 index)
{
    vekRadioButtonGroup* group = GetRadioButtonGroup(n * 100 + 51);
    if (!group) {
        ReportMissingControl();
        return;
    }
    // A missing group is reported, but a missing or disabled button just leaves the selection as
    // it was. To select an option that will be disabled, select it first.
    vekRadioButton* button = group->GetButton(index);
    if (button && button->IsEnabled())
        group->CheckIndex(index);
}

i32 SettingsDialog::GetSettingsRadioSelection(i32 n)
{
    if (vekRadioButtonGroup* group = GetRadioButtonGroup(n * 100 + 51))
        return group->GetCheckedIndex();
    ReportMissingControl();
    return 0;
}

void SettingsDialog::CheckSettingsCheckBox(i32 n)
{
    if (vekCheckBox* box = GetCheckBox(GetSettingsControlId(n, -1)))
        box->Check();
    else
        ReportMissingControl();
}

bool SettingsDialog::IsSettingsCheckBoxChecked(i32 n)
{
    if (vekCheckBox* box = GetCheckBox(GetSettingsControlId(n, -1)))
        return box->IsChecked();
    ReportMissingControl();
    return false;
}

void SettingsDialog::EnableSettingsCheckBox(i32 n)
{
    if (vekCheckBox* box = GetCheckBox(GetSettingsControlId(n, -1)))
        box->Enable();
    else
        ReportMissingControl();
}

void SettingsDialog::DisableSettingsCheckBox(i32 n)
{
    if (vekCheckBox* box = GetCheckBox(GetSettingsControlId(n, -1)))
        box->Disable();
    else
        ReportMissingControl();
}

void SettingsDialog::EnableSettingsRadioGroup(i32 n)
{
    // Buttons are found by consecutive ids from 0, so the first gap ends the walk. An unknown n
    // therefore does nothing and is not reported, unlike the check box methods.
    for (i32 i = 0; i < kMaxRadioButtons; ++i) {
        vekRadioButton* button = GetRadioButton(GetSettingsControlId(n, i), n * 100 + 51);
        if (!button)
            return;
        button->Enable();
    }
}

void SettingsDialog::DisableSettingsRadioGroup(i32 n)
{
    for (i32 i = 0; i < kMaxRadioButtons; ++i) {
        vekRadioButton* button = GetRadioButton(GetSettingsControlId(n, i), n * 100 + 51);
        if (!button)
            return;
        button->Disable();
    }
}

void SettingsDialog::EnableSettingsRadioButton(i32 n, i32 i)
{
    if (vekRadioButton* button = GetRadioButton(GetSettingsControlId(n, i), n * 100 + 51))
        button->Enable();
}

void SettingsDialog::DisableSettingsRadioButton(i32 n, i32 i)
{
    if (vekRadioButton* button = GetRadioButton(GetSettingsControlId(n, i), n * 100 + 51))
        button->Disable();
}

i32 SettingsDialog::UpdateSettingsHelp(vekText* helpText, vekEvent* event, const SettingsHelpStringEntry* entries,
                                       i32 count, const SettingsHelpEntry* numberedEntries)
{
    if (!settingsDialog || !event)
        return -1;
    for (i32 i = 0; i < count; ++i) {
        // numberedEntries wins when both tables are given, and count must be the length of the
        // table in use. The other table is then not read and may be null.
        const i32 n = numberedEntries ? numberedEntries[i].n : entries[i].n;
        const i32 button = numberedEntries ? numberedEntries[i].button : entries[i].button;
        const char kind = numberedEntries ? numberedEntries[i].kind : entries[i].kind;
        const i32 id = GetSettingsControlId(n, -1);
        vekFeature* control = nullptr;
        switch (kind) {
        case 'C':
            control = GetCheckBox(id);
            break;
        case 'R':
            control = GetRadioButton(GetSettingsControlId(n, button), n * 100 + 51);
            break;
        case 'S':
            control = GetSpinBox(id);
            break;
        case 'B':
            control = GetButton(id);
            break;
        case 'V':
            control = GetView(id);
            break;
        case 'D':
            control = GetDropListButton(id);
            break;
        default:
            break;
        }
        // Rows whose control is not on the page, or whose kind is unknown, are passed over. Where
        // controls overlap, the earlier row wins.
        if (!control || !control->ContainsEvent(event))
            continue;
        if (helpText)
            helpText->SetText(numberedEntries ? ::GetText(numberedEntries[i].text) : entries[i].text);
        return i;
    }
    // Other events, such as a click on empty ground, leave the line standing.
    if (event->type == kEventMouseMove && helpText)
        helpText->SetText("");
    return -1;
}
