// Memory Match's page of the settings dialog, built control by control: with two players the peek
// option and the target, then always the grid size, the picture set and the card back, and a
// help pane that explains the control under the pointer. The card back applies at once; the
// other options wait for a new game once a card has been turned.
#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "games/memory/MemoryGame.h"
#include "games/memory/MemoryResources.h"
#include "games/memory/MemoryRoom.h"
#include "games/memory/MemorySettings.h"
#include "games/memory/MemorySettingsHelpText.h"
#include "shell/Shell.h"
#include "shell/SettingsDialog.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekGroupBox.h"
#include "veklib/vekRadioButton.h"
#include "veklib/vekTab.h"

#include <algorithm>

namespace {

constexpr i32 kCheckBoxView = 3300201;
constexpr i32 kRadioView = 3300202;
constexpr i32 kGroupFont = 72;
constexpr i32 kGroupIdOffset = 200;  // a radio group's own id: base + 200 + the group

struct RadioGroupPlace {
    i32 firstId;  // from the id base
    i32 count;
};
// Group 2 starts at 7 with 4 buttons, so its last button has the id base + 10 and the group itself
// base + 202. The help pane counts on the same numbers.
constexpr RadioGroupPlace kGroups[4] = {{1, 3}, {4, 3}, {7, 4}, {11, 4}};
constexpr const char* kTargetLabels[3] = {"20", "40", "60"};

// Points into the shell's own settings, so a write through it changes the stored options directly.
// Null without a shell.
u8* Block() { return shell ? shell->GetGameSpecificSettings(MEMORY_GAME_ID) : nullptr; }

vekRadioButtonGroup* Group(SettingsDialog* dialog, i32 idBase, int group)
{
    return dialog->GetRadioButtonGroup(idBase + kGroupIdOffset + group);
}

// The checked button of the group, -1 when the group is missing or none is checked.
i32 Checked(SettingsDialog* dialog, i32 idBase, int group)
{
    vekRadioButtonGroup* g = Group(dialog, idBase, group);
    return g ? g->GetCheckedIndex() : -1;
}

void AddGroupBox(SettingsDialog* dialog, vekTab* tab, i32 id, const char* title, i32 x, i32 y, i32 width, i32 height)
{
    // The box is added to the dialog in either case; a tab also lists it as a feature of its page.
    vekGroupBox* box = dialog->AddEtchedGroupBox(nullptr, id, title, kGroupFont, width, height, x, y, 2);
    if (tab)
        tab->AddPageFeature(box);
}

void AddRadio(SettingsDialog* dialog, vekTab* tab, i32 idBase, int group, int i, const char* label, i32 x, i32 y)
{
    const i32 id = idBase + kGroups[group].firstId + i;
    dialog->AddRadioButton(nullptr, nullptr, id, idBase + kGroupIdOffset + group, kRadioView, x, y, 1, label, 31, 69,
                           66, -1, 20, 0);
    // The button is fetched back by its two ids, since the result of AddRadioButton is not used.
    if (tab)
        tab->AddPageFeature(dialog->GetRadioButton(id, idBase + kGroupIdOffset + group));
}

void CheckGroup(SettingsDialog* dialog, i32 idBase, int group, i32 index)
{
    vekRadioButtonGroup* g = Group(dialog, idBase, group);
    // An index outside the group, such as a stored 3 for the three grids, asserts and leaves the
    // group without a new check.
    if (!g || index < 0 || index >= kGroups[group].count) {
        VEK_ASSERT(false, "card\\Memroom");
        return;
    }
    g->CheckIndex(index);
}

}  // namespace

void MemoryRoom::BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase)
{
    (void)secondTab;
    const u8* block = Block();
    if (!dialog || !block)
        return;
    // Kept so that SettingsRequireNewGame can later tell whether the number of players in the
    // dialog has changed since the page was built.
    m_playersOnPage = MemoryGame::GetNumPlayers();
    const bool two = m_playersOnPage == 2;
    if (two) {
        AddGroupBox(dialog, tab, 0, ::GetText(MEMORY_TEXT_PLAY_OPTIONS), 12, 74, 243, 43);
        vekCheckBox* peek = dialog->AddCheckBox(nullptr, idBase, kCheckBoxView, 18, 93, 2, ::GetText(MEMORY_TEXT_PEEK),
                                                31, 69, 66, -1, 20, 0);
        if (tab)
            tab->AddPageFeature(peek);
        AddGroupBox(dialog, tab, 0, ::GetText(MEMORY_TEXT_TARGET), 12, 142, 243, 43);
        for (int i = 0; i < 3; ++i)
            AddRadio(dialog, tab, idBase, 0, i, kTargetLabels[i], 26 + 77 * i, 158);
    }
    // With one player the grid and the pictures move up into the two-player groups' place.
    const i32 dy = two ? 0 : 78 - 206;
    // For one player dy is -128, which puts this box at y 78, level with the card backs on the
    // right.
    AddGroupBox(dialog, tab, 0, ::GetText(MEMORY_TEXT_GRID), 12, 206 + dy, 243, 43);
    for (int i = 0; i < MEMORY_NUM_GRID_SIZES; ++i) {
        static constexpr const char* kGridLabels[MEMORY_NUM_GRID_SIZES] = {"4x4", "6x4", "6x6"};
        AddRadio(dialog, tab, idBase, 1, i, kGridLabels[i], 26 + 77 * i, 221 + dy);
    }
    AddGroupBox(dialog, tab, 0, ::GetText(MEMORY_TEXT_PICTURES), 12, 272 + dy, 243, 93);
    // Two columns of two, filled downward: set 1 lies below set 0, and set 3 comes to x 26 + 119 =
    // 145 and 30 below set 2.
    for (int i = 0; i < MEMORY_NUM_PICTURE_SETS; ++i)
        AddRadio(dialog, tab, idBase, 2, i, ::GetText(MEMORY_TEXT_PICTURE_SET + i), 26 + 119 * (i / 2),
                 295 + dy + 30 * (i % 2));
    AddGroupBox(dialog, tab, 0, ::GetText(MEMORY_TEXT_BACKS), 266, 78, 243, 118);
    for (int i = 0; i < MEMORY_NUM_BACKS; ++i)
        AddRadio(dialog, tab, idBase, 3, i, ::GetText(MEMORY_TEXT_CARD_BACK + i), 280, 93 + 25 * i);
    // The ids base + 100 and base + 101 lie between the buttons, which end at base + 14, and the
    // groups, which start at base + 200.
    AddGroupBox(dialog, tab, idBase + 100, ::GetText(MEMORY_TEXT_HELP_TITLE), 266, 244, 243, 121);
    vekText* help = dialog->AddText(new MemorySettingsHelpText, idBase + 101, "", 35, 231, 101, 275, 254, 3,
                                    kAlignLeft | kAlignTop, -1);
    if (tab)
        tab->AddPageFeature(help);

    // The stored options are shown after the controls exist, because the check box and the groups
    // are looked up in the dialog by id.
    if (two) {
        if (GetMemorySetting(block, MEMORY_PEEK) != 0)
            if (vekCheckBox* peek = dialog->GetCheckBox(idBase))
                peek->Check();
        CheckGroup(dialog, idBase, 0, GetMemorySetting(block, MEMORY_TARGET));
    }
    CheckGroup(dialog, idBase, 1, GetMemorySetting(block, MEMORY_GRID));
    CheckGroup(dialog, idBase, 2, GetMemorySetting(block, MEMORY_PICTURES));
    CheckGroup(dialog, idBase, 3, GetMemorySetting(block, MEMORY_BACK));
}

// Compares the controls with the stored options, so it must run before those are overwritten. A
// changed card back is left out, as it needs no new game.
bool MemoryRoom::SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase)
{
    const u8* block = Block();
    // A game that can be discarded is replaced without asking, so no change counts as requiring a
    // new one.
    if (!dialog || !block || CanDiscardGame())
        return false;
    const int players = dialog->CountPlayers();
    if (players == 2) {
        const vekCheckBox* peek = dialog->GetCheckBox(idBase);
        if (peek && peek->IsChecked() != (GetMemorySetting(block, MEMORY_PEEK) != 0))
            return true;
        // Checked gives -1 for a missing group or one with nothing checked, and that does not
        // count as a change.
        const i32 target = Checked(dialog, idBase, 0);
        if (target >= 0 && target != GetMemorySetting(block, MEMORY_TARGET))
            return true;
    }
    const i32 grid = Checked(dialog, idBase, 1);
    const i32 pictures = Checked(dialog, idBase, 2);
    // A different number of players is enough by itself, even with the same grid and pictures.
    return (grid >= 0 && grid != GetMemorySetting(block, MEMORY_GRID)) ||
           (pictures >= 0 && pictures != GetMemorySetting(block, MEMORY_PICTURES)) || players != m_playersOnPage;
}

// Stores the page's options, then does one of three things: starts a new game if the current one
// can be discarded, leaves the table alone if a new game is required, or brings the running game
// up to date.
void MemoryRoom::ApplySettingsPage(SettingsDialog* dialog, i32 idBase)
{
    u8* block = Block();
    if (!dialog || !block)
        return;
    // Worked out before anything is stored. After the writes below the controls and the block
    // would agree and no change would be found, and the next line would hide a changed number of
    // players.
    const bool newGame = SettingsRequireNewGame(dialog, idBase);
    m_playersOnPage = MemoryGame::GetNumPlayers();
    // Only the controls on the page are read; an option without one keeps its value.
    if (const vekCheckBox* peek = dialog->GetCheckBox(idBase))
        SetMemorySetting(block, MEMORY_PEEK, peek->IsChecked() ? 1 : 0);
    // The group exists on a two-player page. With nothing checked, the -1 becomes 0, the first
    // target.
    if (Group(dialog, idBase, 0))
        SetMemorySetting(block, MEMORY_TARGET, std::max<i32>(Checked(dialog, idBase, 0), 0));
    // The old back is remembered here because the loop below may overwrite it, and the end of the
    // method needs both.
    const i32 back = GetMemorySetting(block, MEMORY_BACK);
    // In the order of groups 1 to 3, so group 2 writes MEMORY_PICTURES through fields[1].
    const MemorySettingsField fields[3] = {MEMORY_GRID, MEMORY_PICTURES, MEMORY_BACK};
    for (int group = 1; group <= 3; ++group) {
        const i32 checked = Checked(dialog, idBase, group);
        if (checked >= 0)
            SetMemorySetting(block, fields[group - 1], checked);
    }
    // Asked after the options are stored, so the block already holds them when the new game
    // starts.
    if (CanDiscardGame()) {
        NewGame(false);
        return;
    }
    // The changes stay in the block, and the game in progress keeps its cards and players.
    if (newGame || !m_game)
        return;
    m_game->SetUpPlayers();
    // The backs are applied again just when the stored choice differs from the one remembered
    // above.
    if (GetMemorySetting(block, MEMORY_BACK) != back)
        m_game->ApplyCardBack();
}
