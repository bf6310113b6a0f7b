/*
 * Finds the settings control under the pointer and shows its help text, with the control's index
 * doubling as the offset of its message. The dialog is looked up through the pane's plane on each
 * event, so no control pointers are kept between events.
 */
#include "games/memory/MemorySettingsHelpText.h"

#include "base/MessageTexts.h"
#include "card/CardRoom.h"
#include "card/GameSettingsHelpText.h"
#include "games/memory/MemoryGame.h"
#include "games/memory/MemoryResources.h"
#include "shell/SettingsDialog.h"
#include "veklib/vekEvent.h"

#include <cstdio>

namespace {

constexpr int kEntries = 15;
constexpr int kNewGameIndexes = 11;
constexpr i32 kGroupIdOffset = 200;
// Index 0 is the check box; the target buttons are 1 to 3, the grids 4 to 6, the pictures 7 to 10
// and the backs 11 to 14.
constexpr int kFirstButton[4] = {1, 4, 7, 11};
constexpr int kButtons[4] = {3, 3, 4, 4};

}  // namespace

void MemorySettingsHelpText::HandleEvent(vekEvent* event)
{
    auto* dialog = dynamic_cast<SettingsDialog*>(GetPlane());
    if (!dialog || !event)
        return;
    const i32 base = SettingsDialog::kGameIdBase;
    // Controls that are not on the page stay null and are skipped by the search below.
    vekFeature* controls[kEntries] = {};
    if (MemoryGame::GetNumPlayers() == 2)
        controls[0] = dialog->GetCheckBox(base);
    for (int group = 0; group < 4; ++group)
        for (int i = 0; i < kButtons[group]; ++i)
            controls[kFirstButton[group] + i] =
                group == 0 && MemoryGame::GetNumPlayers() != 2
                    ? nullptr
                    : dialog->GetRadioButton(base + kFirstButton[group] + i, base + kGroupIdOffset + group);
    int index = -1;
    for (int i = 0; i < kEntries && index < 0; ++i)
        if (controls[i] && controls[i]->IsVisible() && controls[i]->ContainsEvent(event))
            index = i;
    if (index < 0) {
        // Moving off the controls empties the pane; other events there leave the text as it is.
        if (event->type == kEventMouseMove)
            SetText("");
        return;
    }
    char text[500];
    std::snprintf(text, sizeof text, "%s", ::GetText(MEMORY_TEXT_HELP + index));
    // The card backs, from index 11, get no notice because a new back applies to the running game.
    const i32 font = GameSettingsHelpText::AddNewGameNotice(index < kNewGameIndexes,
                                                             cardRoom && cardRoom->CanDiscardGame(), text, sizeof text);
    GameSettingsHelpText::ShowHelp(this, text, font);
}
