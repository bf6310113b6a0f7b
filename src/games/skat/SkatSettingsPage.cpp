/*
 * Builds the Skat page of the settings dialog, fills it from the player's settings block, keeps
 * dependent controls in step with clicks and writes the choices back. The tables of boxes, drop
 * lists and lengths drive both directions, so a control and its field are paired in one place.
 * SkatSettingsRequireNewGame compares the controls with the stored block, so it must run before
 * ApplySkatSettingsPage overwrites that block. Without a shell or dialog these steps do nothing.
 */
#include "games/skat/SkatSettingsPage.h"

#include "card/GameSettingsHelpText.h"
#include "games/skat/SkatRecord.h"
#include "games/skat/SkatResources.h"
#include "games/skat/SkatSettings.h"
#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "veklib/vekTab.h"

namespace {

constexpr const char* kSource = "card\\skatroom";
constexpr i32 kRadioView = 3300202;
constexpr i32 kFont = 31;
constexpr i32 kPlayOptionsTitle = 82;
constexpr i32 kRamschTitle = 3118118;
constexpr i32 kSchiebeLabel = 3118119;
constexpr i32 kSkatToLastTrick = 3118106;

// SkatSettingNeedsNewGame refers to these rows by their position from 0, so adding or moving a row
// means changing its ranges too. In the radio rows the second number is the button's index within
// its group.
constexpr SettingsHelpEntry kHelpRows[] = {
    {SKAT_PAGE_FINISH_EARLY, 0, 'C', 3100300}, {SKAT_PAGE_SCHENKEN, 0, 'C', 3118191},
    {SKAT_PAGE_KONTRA, 0, 'C', 3118192},       {SKAT_PAGE_KONTRA_IF_BID, 0, 'C', 3118193},
    {SKAT_PAGE_ANNOUNCE, 0, 'C', 3118194},     {SKAT_PAGE_KEY_DISPLAY, 0, 'C', 3118195},
    {SKAT_PAGE_CARD_POINTS, 0, 'C', 3118196},  {SKAT_PAGE_HINTS, 0, 'C', 3118197},
    {SKAT_PAGE_RAMSCH, 0, 'R', 3118198},       {SKAT_PAGE_RAMSCH, 1, 'R', 3118199},
    {SKAT_PAGE_RAMSCH, 2, 'R', 3118200},       {SKAT_PAGE_RAMSCH_SKAT, 0, 'R', 3118201},
    {SKAT_PAGE_RAMSCH_SKAT, 1, 'R', 3118202},  {SKAT_PAGE_DURCHMARSCH, 0, 'C', 3118203},
    {SKAT_PAGE_CARD_ORDER, 0, 'D', 3118204},   {SKAT_PAGE_SKILL, 1, 'D', 3118205},
    {SKAT_PAGE_GAME_LENGTH, 2, 'D', 3118206},
};
constexpr i32 kHelpRowCount = static_cast<i32>(sizeof kHelpRows / sizeof kHelpRows[0]);

// The check boxes of the play options and the fields they stand for.
struct BoxField {
    i32 n;
    i32 text;
    i32 x, y;
    SkatSettingsField field;
};
// The page is built, filled and saved from this list. SKAT_PAGE_KONTRA_IF_BID is indented under
// Kontra and is usable only while Kontra is checked, so filling it is a case of its own.
constexpr BoxField kBoxes[] = {
    {SKAT_PAGE_FINISH_EARLY, 3118109, 18, 90, SKAT_ALLOW_FINISH_EARLY},
    {SKAT_PAGE_SCHENKEN, 3118110, 18, 110, SKAT_ALLOW_SCHENKEN},
    {SKAT_PAGE_KONTRA, 3118111, 18, 130, SKAT_ALLOW_KONTRA},
    {SKAT_PAGE_KONTRA_IF_BID, 3118112, 30, 150, SKAT_KONTRA_ONLY_IF_BID},
    {SKAT_PAGE_ANNOUNCE, 3118113, 18, 170, SKAT_ANNOUNCE_WITHOUT_HAND},
    {SKAT_PAGE_KEY_DISPLAY, 3118114, 18, 190, SKAT_SHOW_KEY_DISPLAY},
    {SKAT_PAGE_CARD_POINTS, 3118115, 18, 210, SKAT_SHOW_CARD_POINTS},
    {SKAT_PAGE_HINTS, 3118116, 18, 230, SKAT_SHOW_PLAYING_HINTS},
};

// The drop lists: control, menu, label and its place.
struct DropList {
    i32 n;
    i32 menu;
    i32 label;
    i32 y;
};
constexpr DropList kDropLists[] = {
    {SKAT_PAGE_GAME_LENGTH, 3118009, 3118184, 270},
    {SKAT_PAGE_SKILL, 3118005, 3118185, 300},
    {SKAT_PAGE_CARD_ORDER, 3118002, 3118186, 330},
};

// The game-length items: the game type and the length each stands for.
struct LengthItem {
    i32 item;
    i32 type;
    i32 length;
};
// Read both ways: from stored type and length to the item when the page is filled, and from the
// item back to both when it is saved. A length that isn't listed here can't be shown.
constexpr LengthItem kLengths[] = {
    {SKAT_ITEM_6_HANDS, SKAT_GAMETYPE_HANDS, 6},        {SKAT_ITEM_12_HANDS, SKAT_GAMETYPE_HANDS, 12},
    {SKAT_ITEM_24_HANDS, SKAT_GAMETYPE_HANDS, 24},      {SKAT_ITEM_36_HANDS, SKAT_GAMETYPE_HANDS, 36},
    {SKAT_ITEM_500_POINTS, SKAT_GAMETYPE_POINTS, 500},  {SKAT_ITEM_1000_POINTS, SKAT_GAMETYPE_POINTS, 1000},
};

// Points at the shell's own settings, not a copy, so what ApplySkatSettingsPage writes through it
// is there for later readers. Null without a shell.
u8* Block() { return shell ? shell->GetGameSpecificSettings(SKAT_GAME_ID) : nullptr; }

i32 Setting(const u8* block, SkatSettingsField field) { return GetSkatSetting(block, field); }

void AddRadio(SettingsDialog* dialog, vekTab* tab, i32 n, i32 i, i32 text, i32 x, i32 y)
{
    // Buttons with the same n share this group number, and it is needed again with the id to find
    // the new button for the tab.
    const i32 group = n * 100 + 51;
    const i32 id = SettingsDialog::GetSettingsControlId(n, i);
    dialog->AddRadioButton(nullptr, nullptr, id, group, kRadioView, x, y, 1, ::GetText(text), kFont, 69, 66, -1, 20, 0);
    if (tab)
        tab->AddPageFeature(dialog->GetRadioButton(id, group));
}

void AddLabel(SettingsDialog* dialog, vekTab* tab, i32 id, i32 text, i32 x, i32 y, i32 width, u32 alignment)
{
    vekText* label = dialog->AddText(nullptr, id, ::GetText(text), kFont, width, 16, x, y, 31, alignment, -1);
    if (tab && label)
        tab->AddPageFeature(label);
}

// The item of the game-length list that shows the stored length.
i32 StoredLengthItem(const u8* block)
{
    // Any type other than points counts as hands, and only the length belonging to that type is
    // read. Type hands with 24 stored gives SKAT_ITEM_24_HANDS, whatever SKAT_POINTS_TO_WIN holds.
    const bool points = Setting(block, SKAT_GAME_TYPE) == SKAT_GAMETYPE_POINTS;
    const i32 length = Setting(block, points ? SKAT_POINTS_TO_WIN : SKAT_NUM_HANDS);
    for (const LengthItem& item : kLengths)
        if (item.type == (points ? SKAT_GAMETYPE_POINTS : SKAT_GAMETYPE_HANDS) && item.length == length)
            return item.item;
    Assert("false", kSource, __LINE__);
    // A stored length without an item still needs a selection: 1000 points or 12 hands, by type.
    return points ? SKAT_ITEM_1000_POINTS : SKAT_ITEM_12_HANDS;
}

// These two settings refine Ramsch, so they can be chosen only while some Ramsch version is
// selected.
void EnableRamschChoices(SettingsDialog* dialog, bool enable)
{
    if (enable) {
        dialog->EnableSettingsRadioGroup(SKAT_PAGE_RAMSCH_SKAT);
        dialog->EnableSettingsCheckBox(SKAT_PAGE_DURCHMARSCH);
    } else {
        dialog->DisableSettingsRadioGroup(SKAT_PAGE_RAMSCH_SKAT);
        dialog->DisableSettingsCheckBox(SKAT_PAGE_DURCHMARSCH);
    }
}

// Only ever checks a box, never clears one, so it relies on the boxes being newly added and
// unchecked.
void SetBox(SettingsDialog* dialog, i32 n, bool on)
{
    if (on)
        dialog->CheckSettingsCheckBox(n);
}

}  // namespace

const SettingsHelpEntry* GetSkatSettingsHelp(i32* count)
{
    *count = kHelpRowCount;
    return kHelpRows;
}

// Positions in kHelpRows: 1 to 4 are Schenken to announcing without hand, 8 to 13 the Ramsch
// choices, 16 the game length. They cover the same settings that SkatSettingsRequireNewGame
// compares and have to be kept in step with it.
bool SkatSettingNeedsNewGame(i32 row) { return (row >= 1 && row <= 4) || (row >= 8 && row <= 13) || row == 16; }

// Returns the game-length item selected at the start, for a later comparison by
// SkatSettingsRequireNewGame, or 0 when nothing could be built.
i32 BuildSkatSettingsPage(vekTab* tab, SettingsDialog* dialog)
{
    const u8* block = Block();
    if (!dialog || !block)
        return 0;
    dialog->AddSettingsGroupBox(SKAT_PAGE_PLAY_GROUP, ::GetText(kPlayOptionsTitle), 9, 69, 269, 299);
    for (const BoxField& box : kBoxes)
        dialog->AddSettingsCheckBox(box.n, ::GetText(box.text), box.x, box.y);
    for (const DropList& list : kDropLists) {
        // The label spans x 10 to 110 and is aligned right, so its text ends just before the list
        // at 115; the 4 added to y lowers it against the list.
        AddLabel(dialog, tab, -1, list.label, 10, list.y + 4, 100, kAlignRight | kAlignTop);
        dialog->AddSettingsDropList(list.n, list.menu, 115, list.y);
    }
    dialog->AddSettingsGroupBox(SKAT_PAGE_RAMSCH_GROUP, ::GetText(kRamschTitle), 285, 69, 226, 142);
    // The button indexes 0 to 2 are stored unchanged as SKAT_RAMSCH_VERSION, so the order of the
    // buttons must follow the SKATR_ values.
    AddRadio(dialog, tab, SKAT_PAGE_RAMSCH, 0, SKAT_TEXT_NO_CONTRACT, 293, 84);
    AddRadio(dialog, tab, SKAT_PAGE_RAMSCH, 1, SKAT_TEXT_RAMSCH, 293, 101);
    AddRadio(dialog, tab, SKAT_PAGE_RAMSCH, 2, SKAT_TEXT_RAMSCH + 1, 380, 101);
    AddLabel(dialog, tab, SettingsDialog::GetSettingsControlId(SKAT_PAGE_SCHIEBE_LABEL, -1), kSchiebeLabel, 296, 127,
             200, kAlignLeft | kAlignTop);
    AddRadio(dialog, tab, SKAT_PAGE_RAMSCH_SKAT, 0, kSkatToLastTrick, 315, 143);
    AddRadio(dialog, tab, SKAT_PAGE_RAMSCH_SKAT, 1, kSkatToLastTrick + 1, 315, 163);
    dialog->AddSettingsCheckBox(SKAT_PAGE_DURCHMARSCH, ::GetText(3118120), 293, 186);
    dialog->AddSettingsTextBox(SKAT_PAGE_HELP, 285, 232, 226, 7,
                               new GameSettingsHelpText(kHelpRows, kHelpRowCount, SkatSettingNeedsNewGame));

    for (const BoxField& box : kBoxes)
        if (box.n != SKAT_PAGE_KONTRA_IF_BID)
            SetBox(dialog, box.n, Setting(block, box.field) != 0);
    // With Kontra off the dependent box stays unchecked and disabled, even if its stored byte is
    // set.
    if (Setting(block, SKAT_ALLOW_KONTRA))
        SetBox(dialog, SKAT_PAGE_KONTRA_IF_BID, Setting(block, SKAT_KONTRA_ONLY_IF_BID) != 0);
    else
        dialog->DisableSettingsCheckBox(SKAT_PAGE_KONTRA_IF_BID);
    const i32 lengthItem = StoredLengthItem(block);
    dialog->SetSettingsDropListSelection(SKAT_PAGE_GAME_LENGTH, lengthItem);
    const i32 skill = Setting(block, SKAT_SKILL_LEVEL);
    // The skill items must be consecutive and in the order of the skill levels, which count from
    // 1: skill 2 selects SKAT_ITEM_SKILL_POOR + 1, and ApplySkatSettingsPage turns that item back
    // into 2. An unknown skill is shown as average.
    const bool skillKnown = skill >= SKILL_POOR && skill <= SKILL_EXPERT;
    if (!skillKnown)
        Assert("false", kSource, __LINE__);
    dialog->SetSettingsDropListSelection(SKAT_PAGE_SKILL,
                                         skillKnown ? SKAT_ITEM_SKILL_POOR + skill - 1 : SKAT_ITEM_SKILL_AVERAGE);
    dialog->SetSettingsDropListSelection(SKAT_PAGE_CARD_ORDER, Setting(block, SKAT_CARD_ORDER_CHOICE)
                                                                   ? SKAT_ITEM_ORDER_ON
                                                                   : SKAT_ITEM_ORDER_OFF);
    const i32 version = Setting(block, SKAT_RAMSCH_VERSION);
    dialog->SetSettingsRadioSelection(SKAT_PAGE_RAMSCH, version);
    dialog->SetSettingsRadioSelection(SKAT_PAGE_RAMSCH_SKAT, Setting(block, SKAT_RAMSCH_SKAT_TO_LAST_TRICK) ? 1 : 0);
    SetBox(dialog, SKAT_PAGE_DURCHMARSCH, Setting(block, SKAT_RAMSCH_DURCHMARSCH) != 0);
    if (version == SKATR_NONE)
        EnableRamschChoices(dialog, false);
    return lengthItem;
}

void OnSkatSettingsControlClicked(SettingsDialog* dialog, i32 id)
{
    if (!dialog)
        return;
    const i32 n = SettingsDialog::GetSettingsNumberOfControlId(id);
    // A check box has the control id with index -1, while radio buttons use 0 and up. That is why
    // the Kontra box is matched by its whole id, and a Ramsch click by its number n with the -1 id
    // left out.
    if (id == SettingsDialog::GetSettingsControlId(SKAT_PAGE_KONTRA, -1)) {
        if (dialog->IsSettingsCheckBoxChecked(SKAT_PAGE_KONTRA)) {
            dialog->EnableSettingsCheckBox(SKAT_PAGE_KONTRA_IF_BID);
        } else {
            // Unchecked before it is disabled, because ApplySkatSettingsPage reads this box
            // whether or not it is enabled, and a condition on Kontra would otherwise be saved
            // with Kontra off.
            if (dialog->IsSettingsCheckBoxChecked(SKAT_PAGE_KONTRA_IF_BID))
                if (vekCheckBox* box = dialog->GetCheckBox(SettingsDialog::GetSettingsControlId(SKAT_PAGE_KONTRA_IF_BID, -1)))
                    box->Uncheck();
            dialog->DisableSettingsCheckBox(SKAT_PAGE_KONTRA_IF_BID);
        }
    } else if (n == SKAT_PAGE_RAMSCH && id != SettingsDialog::GetSettingsControlId(SKAT_PAGE_RAMSCH, -1)) {
        EnableRamschChoices(dialog, dialog->GetSettingsRadioSelection(SKAT_PAGE_RAMSCH) != SKATR_NONE);
    }
}

void ApplySkatSettingsPage(SettingsDialog* dialog)
{
    u8* block = Block();
    if (!dialog || !block)
        return;
    for (const BoxField& box : kBoxes)
        SetSkatSetting(block, box.field, dialog->IsSettingsCheckBoxChecked(box.n) ? 1 : 0);
    const i32 lengthItem = dialog->GetSettingsDropListSelection(SKAT_PAGE_GAME_LENGTH);
    bool known = false;
    // Only the length that goes with the chosen type is written. Choosing 500 points sets the type
    // and SKAT_POINTS_TO_WIN and leaves the number of hands as it was; an unknown item leaves all
    // three fields alone.
    for (const LengthItem& item : kLengths)
        if (item.item == lengthItem) {
            known = true;
            SetSkatSetting(block, SKAT_GAME_TYPE, item.type);
            SetSkatSetting(block, item.type == SKAT_GAMETYPE_POINTS ? SKAT_POINTS_TO_WIN : SKAT_NUM_HANDS, item.length);
        }
    if (!known)
        Assert("false", kSource, __LINE__);
    const i32 skillItem = dialog->GetSettingsDropListSelection(SKAT_PAGE_SKILL);
    i32 skill = skillItem - SKAT_ITEM_SKILL_POOR + 1;
    // Replaced by average so that a level out of range never reaches the block.
    if (skill < SKILL_POOR || skill > SKILL_EXPERT) {
        Assert("false", kSource, __LINE__);
        skill = SKILL_AVERAGE;
    }
    SetSkatSetting(block, SKAT_SKILL_LEVEL, skill);
    SetSkatSetting(block, SKAT_CARD_ORDER_CHOICE,
                   dialog->GetSettingsDropListSelection(SKAT_PAGE_CARD_ORDER) == SKAT_ITEM_ORDER_ON ? 1 : 0);
    const i32 version = dialog->GetSettingsRadioSelection(SKAT_PAGE_RAMSCH);
    // A selection outside the known versions, such as no button at all, keeps the stored version.
    if (version >= SKATR_NONE && version <= SKATR_SCHIEBERAMSCH)
        SetSkatSetting(block, SKAT_RAMSCH_VERSION, version);
    SetSkatSetting(block, SKAT_RAMSCH_SKAT_TO_LAST_TRICK,
                   dialog->GetSettingsRadioSelection(SKAT_PAGE_RAMSCH_SKAT) == 1 ? 1 : 0);
    SetSkatSetting(block, SKAT_RAMSCH_DURCHMARSCH, dialog->IsSettingsCheckBoxChecked(SKAT_PAGE_DURCHMARSCH) ? 1 : 0);
    // Saved once, after all fields have been written to the block.
    if (shell)
        shell->SaveLoggedInPlayer();
}

bool SkatSettingsRequireNewGame(SettingsDialog* dialog, i32 gameLengthItem, bool canDiscard)
{
    const u8* block = Block();
    // With canDiscard set the answer is false, whatever has changed.
    if (!dialog || !block || canDiscard)
        return false;
    // Compares as yes or no, so any stored value other than 0 equals a checked box.
    const auto differs = [&](i32 n, SkatSettingsField field) {
        return dialog->IsSettingsCheckBoxChecked(n) != (Setting(block, field) != 0);
    };
    // True at the first difference in a setting that affects the rules or length of play. Skill,
    // card order, finishing early and the three display options are left out, so changing them
    // never asks for a new game. The length is compared by item: 6 hands at the start and 12 now
    // gives true.
    return differs(SKAT_PAGE_SCHENKEN, SKAT_ALLOW_SCHENKEN) || differs(SKAT_PAGE_KONTRA, SKAT_ALLOW_KONTRA) ||
           differs(SKAT_PAGE_KONTRA_IF_BID, SKAT_KONTRA_ONLY_IF_BID) ||
           differs(SKAT_PAGE_ANNOUNCE, SKAT_ANNOUNCE_WITHOUT_HAND) ||
           dialog->GetSettingsDropListSelection(SKAT_PAGE_GAME_LENGTH) != gameLengthItem ||
           dialog->GetSettingsRadioSelection(SKAT_PAGE_RAMSCH) != Setting(block, SKAT_RAMSCH_VERSION) ||
           (dialog->GetSettingsRadioSelection(SKAT_PAGE_RAMSCH_SKAT) == 1) !=
               (Setting(block, SKAT_RAMSCH_SKAT_TO_LAST_TRICK) != 0) ||
           differs(SKAT_PAGE_DURCHMARSCH, SKAT_RAMSCH_DURCHMARSCH);
}
