/*
 * Lets a maintainer browse and play one computer character's speech, habits and blinks. Init
 * builds the controls, then calls FillSituationList, which refills the left list and, through
 * FillReportList and FillLineList, the other two. Choosing a row on the left refills the right
 * list, and choosing a row there plays it through PlaySelected. The rows carry nothing but text:
 * their numbers, read together with the checked mode, index the character's tables, so filling and
 * playing must agree on the order.
 */
#include "shell/SyncViewerRoom.h"

#include "shell/Character.h"
#include "shell/CharacterInfo.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/SpeechRequest.h"
#include "shell/SpeechSituations.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"
#include "veklib/vekButton.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekPlane.h"
#include "veklib/vekRadioButton.h"
#include "veklib/vekShell.h"

#include <cstdio>
#include <string>

namespace {

constexpr i32 kRoomPicture = 2300004;
constexpr i32 kListPicture = 3300237;
constexpr i32 kButtonPicture = 3300222;
constexpr i32 kRadioPicture = 3300202;
constexpr i32 kCheckPicture = 3300201;
constexpr i32 kFont = 4;
constexpr i32 kModeGroup = 0;

// Null until the shell exists. Init tests the result before building, and the Add helpers below
// rely on that test, so call them after it.
vekPlane* MainPlane() { return VEKshell ? VEKshell->pMainPlane : nullptr; }

// A template so that the caller gets back the type it passed in, and Init can store the result
// without a cast.
template <typename List>
List* AddViewerList(List* list, i32 x, i32 y)
{
    MainPlane()->AddListBox(list, 0, kListPicture, x, y, 1, 0, 3300204, 287, 206, 3300203, 287, 24, 3300207, 285, 38,
                            186, 285, 38, 15, 186, 7, 24, 275, 15, 13, kFont, kFont, kFont, 200, 200, 200, 0);
    return list;
}

vekCheckBox* AddViewerCheckBox(i32 y, const char* label)
{
    return MainPlane()->AddCheckBox(nullptr, -1, kCheckPicture, 200, y, 2, label, kFont, kFont, kFont, -1, 20, 0);
}

void AddGreyRect(i32 x, i32 y, i32 width, i32 height)
{
    MainPlane()->AddRect(nullptr, -1, width, height, x, y, 1, 200, 200, 200, 200, 200, 200);
}

const char* SituationName(i32 situation)
{
    // Falls back to an empty name, so that the caller can build a std::string without a null
    // check.
    SituationRecord* record = shell ? shell->GetSituation(situation) : nullptr;
    return record ? record->name : "";
}

// An optional situation counts as covered even when the character has no instance of it, which
// keeps it out of the report. The record must not be null.
bool HasLinesFor(i32 characterId, const SituationRecord* record)
{
    return record->optional || shell->FindSituationInstance(characterId, record->id, -1);
}

}  // namespace

void SituationListBox::OnSelectionChanged()
{
    // The base class gets the change before the room does, because FillLineList reads the
    // selection back from this list.
    vekListBox::OnSelectionChanged();
    m_poRoom->FillLineList();
}

void SituationInstanceListBox::OnSelectionChanged()
{
    vekListBox::OnSelectionChanged();
    // The row in this list is half of the choice: PlaySelected takes the situation from the left
    // list.
    m_poRoom->PlaySelected();
}

SyncViewerRoom::SyncViewerRoom() { SetPicture(kRoomPicture); }

SyncViewerRoom::~SyncViewerRoom()
{
    // Null when Init returned before creating the player; deleting null does nothing.
    delete m_poPlayer;
    m_poPlayer = nullptr;
}

// The order matters: the player and its character come first, then the lists and the mode group,
// and the filling last. Without a main plane or a shell the control pointers stay null, which the
// fill methods and OnButtonClicked test for.
void SyncViewerRoom::Init()
{
    Room::Init();
    vekPlane* plane = MainPlane();
    if (!plane || !shell)
        return;
    // The setting comes from outside: an index the product does not have shows the first one.
    VIniFile* ini = application ? application->GetIniFile() : nullptr;
    m_iCharacterIndex = ini ? ini->GetInt("RoomChar", 0) : 0;
    if (m_iCharacterIndex < 0 || m_iCharacterIndex >= shell->GetNumAICharacters())
        m_iCharacterIndex = 0;
    m_poPlayer = shell->CreatePlayer();
    m_poPlayer->CreateCharacter(shell->GetAICharacterId(m_iCharacterIndex), plane, true);
    if (Character* character = GetCharacter()) {
        character->SetPosition(100, 77);
        character->SetPriority(1);
        character->Show(false, 0);
    }

    m_poSituations = AddViewerList(new SituationListBox(this), 10, 240);
    m_poLines = AddViewerList(new SituationInstanceListBox(this), 325, 240);
    const struct {
        i32 id, x, y, priority;
        const char* label;
    } buttons[] = {
        {kExitButton, 5, 4, 1, "Exit"},        {kPrevCharacter, 18, 160, 1, "Prev"}, {kNextCharacter, 183, 160, 1, "Next"},
        {kPrevLine, 350, 235, 10, "Prev"},     {kPlayLine, 437, 235, 10, "Play"},    {kNextLine, 523, 235, 10, "Next"},
    };
    // The ids are the ones OnButtonClicked switches on.
    for (const auto& b : buttons)
        plane->AddButton(nullptr, b.id, kButtonPicture, b.x, b.y, b.priority, b.label, kFont, kFont, kFont, -1, 0);
    AddGreyRect(20, 60, 70, 70);
    const struct {
        i32 id, y;
        const char* label;
    } modes[] = {{kSpeechMode, 64, "speech"}, {kHabitsMode, 84, "habits"}, {kBlinksMode, 104, "blinks"}};
    // The three buttons share one group, and the call returns a group pointer, so keeping the last
    // result is enough for GetMode.
    for (const auto& m : modes)
        m_poModes = plane->AddRadioButton(nullptr, nullptr, m.id, kModeGroup, kRadioPicture, 25, m.y, 2, m.label,
                                          kFont, kFont, kFont, -1, 20, 0);
    m_poModes->CheckID(kSpeechMode);
    AddGreyRect(195, 40, 125, 84);
    m_poReverse = AddViewerCheckBox(49, "reverse East/West");
    m_poLockSituation = AddViewerCheckBox(77, "lock situation");
    m_poLockCharacter = AddViewerCheckBox(105, "lock character");
    // Starts locked, so stepping past the last line stays with the same character until the box is
    // cleared.
    m_poLockCharacter->Check();
    m_poReport = AddViewerList(new vekListBox, 325, 0);
    FillSituationList();
}

Character* SyncViewerRoom::GetCharacter() { return m_poPlayer ? m_poPlayer->GetCharacter() : nullptr; }

i32 SyncViewerRoom::GetCharacterId() { return m_poPlayer ? m_poPlayer->GetCharacterId() : -1; }

i32 SyncViewerRoom::GetMode() { return m_poModes ? m_poModes->GetCheckedID() : kSpeechMode; }

// Call this after changing the character or the mode: the rows of the lists mean something else
// from then on.
void SyncViewerRoom::FillSituationList()
{
    if (!m_poSituations || !shell)
        return;
    m_poSituations->RemoveAllItems();
    const i32 id = GetCharacterId();
    switch (GetMode()) {
    case kSpeechMode:
        // Rows keep the order of the instance table, less the other characters' entries, and
        // FillLineList and PlaySelected pass the row number to GetCharacterInstance. If the
        // character's entries are at 2, 5 and 9, row 1 stands for entry 5. Sorting or skipping
        // rows here would break that match.
        for (i32 i = 0; i < numSituationInstances; ++i) {
            const SituationInstance& instance = situationInstances[i];
            if (instance.character != id)
                continue;
            std::string text = SituationName(instance.situation);
            // With a target the row reads "situation: target", which tells apart instances that
            // differ in the target alone. StepCharacterKeepingSituation compares this whole text.
            if (instance.target != -1) {
                char name[64];
                shell->CopyCharacterName(instance.target, name, sizeof name);
                text += std::string(": ") + name;
            }
            m_poSituations->AddItem(nullptr, text.c_str());
        }
        break;
    case kHabitsMode:
        if (const CharacterInfo* info = FindCharacterInfo(id))
            for (i32 i = 0; i < GetNumHabits(id); ++i)
                m_poSituations->AddItem(nullptr, info->habits[i].name);
        break;
    case kBlinksMode:
        // A single row, needed because FillLineList and PlaySelected do nothing without a choice
        // on the left. Its number is not used in this mode.
        m_poSituations->AddItem(nullptr, "<blinks>");
        break;
    default:
        break;
    }
    FillReportList();
    FillLineList();
}

void SyncViewerRoom::FillLineList()
{
    if (!m_poLines || !m_poSituations || !shell)
        return;
    // Cleared before the selection is tested, so that with nothing chosen on the left no old lines
    // remain.
    m_poLines->RemoveAllItems();
    const i32 selected = m_poSituations->GetSelection();
    if (selected < 0)
        return;
    const i32 id = GetCharacterId();
    const CharacterInfo* info = FindCharacterInfo(id);
    char text[48];
    // Row i shows the number i, the same number PlaySelected hands on as the variant.
    auto addNumbers = [&](i32 count) {
        for (i32 i = 0; i < count; ++i) {
            std::snprintf(text, sizeof text, "%d", i);
            m_poLines->AddItem(nullptr, text);
        }
    };
    switch (GetMode()) {
    case kSpeechMode: {
        SituationInstance* instance = shell->GetCharacterInstance(id, selected);
        SituationRecord* record = instance ? shell->GetSituation(instance->situation) : nullptr;
        for (i32 i = 0; record && i < record->numLines && i < MAX_SITUATION_LINES; ++i) {
            std::snprintf(text, sizeof text, "%d%s", i,
                          shell->IsLineAvailable(instance->firstLine + i) ? "" : " [missing line]");
            m_poLines->AddItem(nullptr, text);
        }
        break;
    }
    case kHabitsMode:
        if (info && selected < GetNumHabits(id))
            addNumbers(info->habits[selected].variants);
        break;
    case kBlinksMode:
        if (info)
            addNumbers(info->blinkVariants);
        break;
    default:
        break;
    }
}

// Goes through the whole situation table whatever the mode. If the character lacks A, the rows are
// "Missing:A", then "  Remap:B" when A is remapped to B, then "  Miss:B" when B is lacking too.
// One remapping is followed, not a chain.
void SyncViewerRoom::FillReportList()
{
    if (!m_poReport || !shell)
        return;
    m_poReport->RemoveAllItems();
    const i32 id = GetCharacterId();
    char text[96];
    for (const SituationRecord& record : situationTable) {
        if (record.id == -1 || HasLinesFor(id, &record))
            continue;
        std::snprintf(text, sizeof text, "Missing:%s", record.name);
        m_poReport->AddItem(nullptr, text);
        SpeechRequest request;
        request.seat = 0;
        request.situation = record.id;
        if (!shell->RemapSituation(&request))
            continue;
        // RemapSituation leaves its answer in the request, so the new situation is read from
        // there.
        SituationRecord* remapped = shell->GetSituation(request.situation);
        if (!remapped)
            continue;
        std::snprintf(text, sizeof text, "  Remap:%s", remapped->name);
        m_poReport->AddItem(nullptr, text);
        if (!HasLinesFor(id, remapped)) {
            std::snprintf(text, sizeof text, "  Miss:%s", remapped->name);
            m_poReport->AddItem(nullptr, text);
        }
    }
}

// Reads the rows according to the current mode, which works because the mode buttons refill the
// lists. Nothing is played while either list is without a choice.
void SyncViewerRoom::PlaySelected()
{
    Character* character = GetCharacter();
    const i32 situation = m_poSituations ? m_poSituations->GetSelection() : -1;
    const i32 line = m_poLines ? m_poLines->GetSelection() : -1;
    if (!character || situation < 0 || line < 0 || !shell)
        return;
    const i32 id = GetCharacterId();
    switch (GetMode()) {
    case kSpeechMode:
        if (SituationInstance* instance = shell->GetCharacterInstance(id, situation))
            character->PlayLine(instance->firstLine + line, nullptr, 0);
        break;
    case kHabitsMode:
        if (const CharacterInfo* info = FindCharacterInfo(id); info && situation < GetNumHabits(id))
            character->DoHabit(info->habits[situation].resource, line, nullptr);
        break;
    case kBlinksMode:
        character->DoBlink(line, nullptr);
        break;
    default:
        break;
    }
}

void SyncViewerRoom::StepCharacter(i32 step)
{
    const i32 count = shell ? shell->GetNumAICharacters() : 0;
    if (count <= 0 || !m_poPlayer)
        return;
    // In C++ the remainder of a negative number is negative, hence the added count: with 5
    // characters, stepping back from 0 gives -1, then 4.
    m_iCharacterIndex = ((m_iCharacterIndex + step) % count + count) % count;
    m_poPlayer->SetCharacter(shell->GetAICharacterId(m_iCharacterIndex));
    if (Character* character = GetCharacter())
        character->Show(false, 0);
    FillSituationList();
}

void SyncViewerRoom::StepCharacterKeepingSituation(i32 step)
{
    const i32 selected = m_poSituations->GetSelection();
    // Copied into a string of its own, since StepCharacter removes the items and the text could go
    // with them.
    const std::string text = selected >= 0 ? m_poSituations->GetItem(selected)->GetText() : "";
    StepCharacter(step);
    const i32 same = m_poSituations->FindItem(text.c_str());
    if (same >= 0)
        m_poSituations->SelectItem(same, true);
}

void SyncViewerRoom::StepLine(bool forward)
{
    const i32 situation = m_poSituations->GetSelection();
    const i32 line = m_poLines->GetSelection();
    const i32 lines = m_poLines->GetNumItems();
    const i32 end = forward ? lines - 1 : 0;
    if (lines > 0 && line == end) {
        if (!m_poLockSituation->IsChecked()) {
            const i32 next = situation + (forward ? 1 : -1);
            if (next >= 0 && next < m_poSituations->GetNumItems())
                m_poSituations->SelectItem(next, true);
        }
        if (!m_poLockCharacter->IsChecked())
            StepCharacterKeepingSituation(forward ? 1 : -1);
        // Counted again, because the steps above may have refilled the list with a different
        // number of lines. Going back lands on the new last line.
        const i32 count = m_poLines->GetNumItems();
        if (count > 0)
            m_poLines->SelectItem(forward ? 0 : count - 1, true);
    } else if (line >= 0 && line < lines) {
        // Stays in range, as the end in the direction of travel was dealt with above.
        m_poLines->SelectItem(line + (forward ? 1 : -1), true);
    }
}

void SyncViewerRoom::OnButtonClicked(i32 id)
{
    // The left list stands for the rest: Init creates it together with the other controls, so the
    // line list and the lock boxes need no test in the steps below.
    if (!shell || !m_poSituations)
        return;
    switch (id) {
    case kExitButton:
        shell->NewRoom(shell->GetMainScreenRoomNum());
        break;
    case kPrevCharacter:
        StepCharacter(-1);
        break;
    case kNextCharacter:
        StepCharacter(1);
        break;
    case kPrevLine:
        StepLine(false);
        break;
    case kPlayLine:
        if (m_poLines->GetSelection() != -1)
            PlaySelected();
        break;
    case kNextLine:
        StepLine(true);
        break;
    // The group holds the new mode and GetMode reads it from there, so one case serves the three
    // buttons.
    case kSpeechMode:
    case kHabitsMode:
    case kBlinksMode:
        FillSituationList();
        break;
    default:
        break;
    }
    // Done after the switch, whatever the id, so that a character just stepped to also takes the
    // state of the reverse box.
    if (Character* character = GetCharacter()) {
        character->SetMirrored(m_poReverse && m_poReverse->IsChecked());
        character->Show(false, 0);
    }
}
