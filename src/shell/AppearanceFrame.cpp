/*
 * Supplies the buttons, lists, help lookup and settings access that the appearance dialogs share.
 * FillNumberedList stores a number in each entry, and GetSelectedNumber and SelectNumber cast the
 * items back to read it, so those two may only be given lists whose items are all
 * NumberedListText.
 */
#include "shell/AppearanceFrame.h"

#include "base/MessageTexts.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "base/Assert.h"
#include "veklib/vekButton.h"
#include "veklib/vekFeature.h"
#include "veklib/vekPlane.h"

namespace {

// Indexed by button id, so the order must follow the ids.
constexpr i32 kButtonTexts[3] = {5, 6, 7};
constexpr i32 kButtonStep = 90;
constexpr i32 kOkView = 3300229;
constexpr i32 kOtherView = 3300222;

}  // namespace

void AddAppearanceButtons(vekPlane* dialog, i32 x, i32 y)
{
    // The id is also the column: with x at 20 the buttons stand at 20, 110 and 200.
    for (i32 id = kAppearanceOk; id <= kAppearanceApply; ++id)
        dialog->AddButton(nullptr, id, id == kAppearanceOk ? kOkView : kOtherView, x + kButtonStep * id, y, 1,
                          GetText(kButtonTexts[id]), 72, 75, 74, -1, 0);
    dialog->GetButton(kAppearanceOk)->SetHotkey(13);
    dialog->GetButton(kAppearanceCancel)->SetHotkey(27);
}

vekListBox* AddAppearanceList(vekPlane* dialog, i32 id, i32 picture, i32 x, i32 y, i32 rows, i32 forwardY,
                              i32 thumbStart, i32 thumbEnd, i32 trackY, i32 trackHeight)
{
    // Row size and the rest of the look are fixed here, so a change reaches every list made
    // through this function.
    return dialog->AddListBox(nullptr, id, picture, x, y, 1, 0, 3300204, 211, forwardY, 3300203, 211, 22, 3300207,
                              210, thumbStart, thumbEnd, 210, trackY, 16, trackHeight, 7, 24, 200, 16, rows, 31, 69,
                              66, 0, 0, 0, 3300217);
}

namespace {

void AddNumberedEntry(vekListBox* list, const char* text, i32 value)
{
    auto* entry = new NumberedListText;
    entry->value = value;
    list->AddItem(entry, text ? text : "");
}

}  // namespace

void FillNumberedList(vekListBox* list, i32 count, const std::function<i32(i32)>& numberAt,
                      const std::function<const char*(i32)>& nameOf, const char* last)
{
    list->RemoveAllItems();
    for (i32 i = 0; i < count; ++i) {
        const i32 number = numberAt(i);
        AddNumberedEntry(list, nameOf(number), number);
    }
    // Sorting has to come before the last entry is added, or that entry would be filed among the
    // names.
    list->Sort();
    if (last)
        AddNumberedEntry(list, last, -1);
}

i32 GetSelectedNumber(vekListBox* list, i32 fallback)
{
    const i32 selection = list ? list->GetSelection() : -1;
    if (selection < 0 || selection >= list->GetNumItems())
        return fallback;
    return static_cast<NumberedListText*>(list->GetItem(selection))->value;
}

void SelectNumber(vekListBox* list, i32 value)
{
    if (!list)
        return;
    for (i32 i = 0; i < list->GetNumItems(); ++i) {
        if (static_cast<NumberedListText*>(list->GetItem(i))->value == value) {
            list->SelectItem(i, true);
            return;
        }
    }
    // Otherwise an earlier selection would remain, and GetSelectedNumber would return its number.
    list->ClearSelection();
}

i32 FindHelpText(vekEvent* event, const HelpLine* lines, i32 count)
{
    for (i32 i = 0; i < count; ++i)
        if (lines[i].control && lines[i].control->ContainsEvent(event))
            return lines[i].text;
    return 0;
}

GameSettings* LoggedInSettings()
{
    Player* player = shell ? shell->GetLoggedInPlayer() : nullptr;
    if (!player)
        return nullptr;
    if (player->IsEmpty())
        Assert("!IsEmpty()", "card\\shell\\player", __LINE__);
    return player->GetGameSettings();
}
