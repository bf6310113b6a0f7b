#pragma once
// The developers' lip-sync viewer: one computer character on the screen, its speech situations,
// habits or blinks in one list, their lines or variants in another, each played on request, and
// a report of the situations the character has no lines for.
#include "shell/Room.h"
#include "base/Types.h"
#include "veklib/vekListBox.h"

class Character;
class Player;
class SyncViewerRoom;
class vekCheckBox;
class vekRadioButtonGroup;

// The left list: choosing a situation lists its lines.
class SituationListBox : public vekListBox {
public:
    explicit SituationListBox(SyncViewerRoom* owner) : m_poRoom(owner) {}
    i32 GetNumVisibleItems() override { return 13; }
    void OnSelectionChanged() override;

private:
    SyncViewerRoom* m_poRoom;
};

// The right list: choosing a line plays it.
class SituationInstanceListBox : public vekListBox {
public:
    explicit SituationInstanceListBox(SyncViewerRoom* owner) : m_poRoom(owner) {}
    i32 GetNumVisibleItems() override { return 13; }
    void OnSelectionChanged() override;

private:
    SyncViewerRoom* m_poRoom;
};

class SyncViewerRoom : public Room {
public:
    enum : i32 {
        kExitButton = 0,
        kPrevCharacter = 1,
        kNextCharacter = 2,
        kPrevLine = 3,
        kPlayLine = 4,
        kNextLine = 5,
        kSpeechMode = 6,
        kHabitsMode = 7,
        kBlinksMode = 8,
    };

    SyncViewerRoom();
    ~SyncViewerRoom() override;

    void Init() override;
    void OnButtonClicked(i32 id) override;
    bool HasMenuBar() override { return false; }

    void FillSituationList();
    void FillLineList();
    void FillReportList();
    // The line, habit variant or blink chosen in the line list, when a situation is chosen.
    void PlaySelected();

    i32 GetMode();
    i32 GetCharacterId();
    Character* GetCharacter();
    SituationListBox* GetSituationList() const { return m_poSituations; }
    SituationInstanceListBox* GetLineList() const { return m_poLines; }
    vekListBox* GetReportList() const { return m_poReport; }
    vekCheckBox* GetReverseBox() const { return m_poReverse; }
    vekCheckBox* GetLockSituationBox() const { return m_poLockSituation; }
    vekCheckBox* GetLockCharacterBox() const { return m_poLockCharacter; }
    vekRadioButtonGroup* GetModeGroup() const { return m_poModes; }

private:
    // The previous (-1) or next (+1) computer character, wrapping round.
    void StepCharacter(i32 step);
    // The same, keeping the chosen situation when the new character has one of the same text.
    void StepCharacterKeepingSituation(i32 step);
    void StepLine(bool forward);

    SituationListBox* m_poSituations = nullptr;
    SituationInstanceListBox* m_poLines = nullptr;
    vekListBox* m_poReport = nullptr;
    vekCheckBox* m_poReverse = nullptr;
    vekCheckBox* m_poLockSituation = nullptr;
    vekCheckBox* m_poLockCharacter = nullptr;
    vekRadioButtonGroup* m_poModes = nullptr;
    Player* m_poPlayer = nullptr;  // owned
    i32 m_iCharacterIndex = 0;
};
