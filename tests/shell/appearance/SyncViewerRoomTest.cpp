// The lip-sync viewer: the character chosen by "RoomChar", stepping through the characters and
// through situations and lines with the locks, habits and blinks with their variants, what each
// entry plays, and the report of the situations a character has no lines for.
#include "AppearanceTestSupport.h"
#include "shell/Character.h"
#include "shell/CharacterInfo.h"
#include "shell/CharacterScript.h"
#include "shell/SpeechInstances.h"
#include "shell/SpeechSituations.h"
#include "shell/SyncViewerRoom.h"
#include "veklib/platform/Resource.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekRadioButton.h"

#include <vector>

namespace {

using namespace looks;

// Works the viewer through its lists, boxes and button ids, and asks the character's script what
// was played. The room is entered by the first Viewer call and not by the constructor, so a test
// can first swap the character table or the situation instances, both of them globals. A choice in
// the situation list fills the line list, and a choice in the line list plays that entry. The
// destructor puts both tables back.
constexpr i32 kSyncViewer = 1004;
constexpr u32 kTrackType = MakeResourceType('C', 'D', 'S', ' ');

class SyncViewerRoomTest : public LooksTest {
protected:
    explicit SyncViewerRoomTest(const std::string& settings = "SkipMovie=1\n") : LooksTest(settings) {}
    // Tests point these globals at vectors of their own, which are gone by the time this runs, so
    // nothing may read the tables before they are restored.
    ~SyncViewerRoomTest() override
    {
        characterTable = characterInfoTable;
        InstallSituationInstances();
    }
    SyncViewerRoom* Viewer()
    {
        if (!m_entered) {
            Enter(kSyncViewer);
            m_entered = true;
        }
        return dynamic_cast<SyncViewerRoom*>(room);
    }
    void Click(i32 id) { Viewer()->OnButtonClicked(id); }
    // Makes a track of two bytes a frame, the first running 1 to 5 and round again, the second 3
    // throughout. Once released the track counts as unused and a room switch would purge it, so
    // call this after the viewer is entered.
    void AddTrack(u32 number, i32 frames)
    {
        std::vector<u8> bytes;
        for (i32 i = 0; i < frames; ++i) {
            bytes.push_back(static_cast<u8>(1 + i % 5));
            bytes.push_back(3);
        }
        ResourceManager* manager = application->GetResourceManager();
        auto* track = new Resource(kTrackType, number, bytes.data(), bytes.size(), manager);
        manager->AddResource(track);
        manager->ReleaseResource(track);
    }
    CharacterScript* Script() { return Viewer()->GetCharacter()->GetScript(); }
    i32 Selected(vekListBox* list) { return list->GetSelection(); }

    bool m_entered = false;
};

// RoomChar counts from 0, so 2 is the third character. The setting goes in through the constructor
// because it must be there before the room is entered.
class SyncViewerThirdCharacterTest : public SyncViewerRoomTest {
protected:
    SyncViewerThirdCharacterTest() : SyncViewerRoomTest("SkipMovie=1\nRoomChar=2\n") {}
};

// No character has the index 99, so the viewer falls back to index 0.
class SyncViewerBadSettingTest : public SyncViewerRoomTest {
protected:
    SyncViewerBadSettingTest() : SyncViewerRoomTest("SkipMovie=1\nRoomChar=99\n") {}
};

TEST_F(SyncViewerBadSettingTest, ASettingOfNoCharacterShowsTheFirst)
{
    EXPECT_EQ(Viewer()->GetCharacterId(), m_shell->GetAICharacterId(0));
}

TEST_F(SyncViewerThirdCharacterTest, TheSettingPicksTheCharacter)
{
    ASSERT_NE(Viewer(), nullptr);
    EXPECT_EQ(Viewer()->GetCharacterId(), m_shell->GetAICharacterId(2));
    Character* character = Viewer()->GetCharacter();
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->GetX(), 100);
    EXPECT_EQ(character->GetY(), 77);
    EXPECT_FALSE(Viewer()->HasMenuBar());
    EXPECT_EQ(Viewer()->GetModeGroup()->GetCheckedID(), SyncViewerRoom::kSpeechMode);
    EXPECT_TRUE(Viewer()->GetLockCharacterBox()->IsChecked());
    EXPECT_FALSE(Viewer()->GetLockSituationBox()->IsChecked());
}

TEST_F(SyncViewerRoomTest, PrevOnTheFirstCharacterGoesToTheLastAndNextComesBack)
{
    ASSERT_EQ(Viewer()->GetCharacterId(), m_shell->GetAICharacterId(0));
    // Stepping wraps round: before index 0 comes 11, the last of twelve.
    Click(SyncViewerRoom::kPrevCharacter);
    EXPECT_EQ(Viewer()->GetCharacterId(), m_shell->GetAICharacterId(11));
    // The figure shown is the new character's.
    const CharacterInfo* last = FindCharacterInfo(m_shell->GetAICharacterId(11));
    ASSERT_NE(last, nullptr);
    const i32 view = Viewer()->GetCharacter()->GetFigurePart()->GetView();
    EXPECT_TRUE(view == last->viewBase || view == last->viewBase + 1) << view;
    Click(SyncViewerRoom::kNextCharacter);
    EXPECT_EQ(Viewer()->GetCharacterId(), m_shell->GetAICharacterId(0));
    Click(SyncViewerRoom::kNextCharacter);
    EXPECT_EQ(Viewer()->GetCharacterId(), m_shell->GetAICharacterId(1));
    // The situation list belongs to the character shown.
    const std::vector<std::string> texts = Texts(Viewer()->GetSituationList());
    ASSERT_FALSE(texts.empty());
    // Row numbers and a character's instance numbers run alike, so row 0 is instance 0.
    const SituationInstance* first = m_shell->GetCharacterInstance(Viewer()->GetCharacterId(), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(texts[0], m_shell->GetSituation(first->situation)->name);
}

TEST_F(SyncViewerRoomTest, AHabitWithThreeVariantsListsThemAndPlaysTheRightTrack)
{
    std::vector<CharacterInfo> table;
    for (const CharacterInfo* info = characterInfoTable;; ++info) {
        // Pushed before the test, so that the closing entry with id -1 is copied too and the table
        // still has an end.
        table.push_back(*info);
        if (info->id == -1)
            break;
    }
    table[0].habits[0].variants = 3;
    // Set before the first Viewer call, which enters the room with this table.
    characterTable = table.data();
    ASSERT_EQ(Viewer()->GetCharacterId(), table[0].id);
    // Made after the room switch, which purges unused resources.
    const i32 habit = table[0].habits[0].resource;
    // The tracks get 4, 5 and 6 frames, so the frame count tells which variant is playing.
    for (i32 v = 0; v < 3; ++v)
        AddTrack(static_cast<u32>(habit + v), 4 + v);
    Viewer()->GetModeGroup()->CheckID(SyncViewerRoom::kHabitsMode);
    Click(SyncViewerRoom::kHabitsMode);
    EXPECT_EQ(Texts(Viewer()->GetSituationList()).front(), table[0].habits[0].name);
    Viewer()->GetSituationList()->SelectItem(0, true);
    EXPECT_EQ(Texts(Viewer()->GetLineList()), (std::vector<std::string>{"0", "1", "2"}));
    Viewer()->GetLineList()->SelectItem(2, true);
    // The view number stays that of the habit whatever the variant; variant 2 shows in the 4 + 2 =
    // 6 frames.
    EXPECT_EQ(Script()->GetHabitView(), habit);
    EXPECT_EQ(Script()->GetFrameCount(), 6);
    Viewer()->GetLineList()->SelectItem(0, true);
    EXPECT_EQ(Script()->GetFrameCount(), 4);

    // Blinks: one entry, a line per blink variant.
    Viewer()->GetModeGroup()->CheckID(SyncViewerRoom::kBlinksMode);
    Click(SyncViewerRoom::kBlinksMode);
    EXPECT_EQ(Texts(Viewer()->GetSituationList()), (std::vector<std::string>{"<blinks>"}));
    Viewer()->GetSituationList()->SelectItem(0, true);
    EXPECT_EQ(Texts(Viewer()->GetLineList()).size(), static_cast<size_t>(table[0].blinkVariants));
}

TEST_F(SyncViewerRoomTest, NextLineWithTheLocksReplaysOrMovesOnToTheNextSituation)
{
    SituationListBox* situations = Viewer()->GetSituationList();
    SituationInstanceListBox* lines = Viewer()->GetLineList();
    // A situation with more than one line.
    i32 s = 0;
    // Stops with s on the first such situation and its lines listed. If there is none, the check
    // after the loop ends the test.
    while (s < situations->GetNumItems()) {
        situations->SelectItem(s, true);
        if (lines->GetNumItems() > 1)
            break;
        ++s;
    }
    ASSERT_GT(lines->GetNumItems(), 1);
    const i32 last = lines->GetNumItems() - 1;
    const SituationInstance* instance = m_shell->GetCharacterInstance(Viewer()->GetCharacterId(), s);
    lines->SelectItem(last, true);
    // Lines of a situation are numbered on from firstLine, so the row is the offset.
    EXPECT_EQ(Script()->GetLineNumber(), instance->firstLine + last);

    // Both locks on: round to line 0 of the same situation, which plays.
    Viewer()->GetLockSituationBox()->Check();
    Click(SyncViewerRoom::kNextLine);
    EXPECT_EQ(Selected(situations), s);
    EXPECT_EQ(Selected(lines), 0);
    EXPECT_EQ(Script()->GetLineNumber(), instance->firstLine);

    // Prev on line 0 goes to the last line again.
    Click(SyncViewerRoom::kPrevLine);
    EXPECT_EQ(Selected(lines), last);

    // Lock situation off: the next situation's line 0.
    Viewer()->GetLockSituationBox()->Uncheck();
    // The step before left the last line selected, which is where Next has to leave the situation.
    Click(SyncViewerRoom::kNextLine);
    EXPECT_EQ(Selected(situations), s + 1);
    EXPECT_EQ(Selected(lines), 0);
    const SituationInstance* next = m_shell->GetCharacterInstance(Viewer()->GetCharacterId(), s + 1);
    EXPECT_EQ(Script()->GetLineNumber(), next->firstLine);

    // Lock character off too: the next character, on the situation of the same name.
    const std::string name = situations->GetItem(s + 1)->GetText();
    // Selecting the last line again makes Next run off the end.
    lines->SelectItem(lines->GetNumItems() - 1, true);
    Viewer()->GetLockSituationBox()->Check();
    Viewer()->GetLockCharacterBox()->Uncheck();
    Click(SyncViewerRoom::kNextLine);
    EXPECT_EQ(Viewer()->GetCharacterId(), m_shell->GetAICharacterId(1));
    ASSERT_GE(Selected(situations), 0);
    EXPECT_EQ(situations->GetItem(Selected(situations))->GetText(), name);
    EXPECT_EQ(Selected(lines), 0);
}

TEST_F(SyncViewerRoomTest, TheReverseBoxMirrorsTheCharacterAtOnce)
{
    EXPECT_FALSE(Viewer()->GetCharacter()->IsMirrored());
    Viewer()->GetReverseBox()->Check();
    // No button is meant by -1: the call gives the viewer the chance to read the box.
    Click(-1);
    EXPECT_TRUE(Viewer()->GetCharacter()->IsMirrored());
}

TEST_F(SyncViewerRoomTest, TheReportListsASituationTheCharacterLacks)
{
    // Every situation of the first character but one that every character must have.
    const i32 id = m_shell->GetAICharacterId(0);
    const i32 lacking = 1049;  // GENERIC_I_GOT_CLICKED
    ASSERT_FALSE(m_shell->GetSituation(lacking)->optional);
    std::vector<SituationInstance> instances;
    for (i32 i = 0; i < numSituationInstances; ++i)
        if (situationInstances[i].character == id && situationInstances[i].situation != lacking)
            instances.push_back(situationInstances[i]);
    // Must come before the first Viewer call below, so that the room opens on the shortened table.
    SetSituationInstances(instances.data(), static_cast<i32>(instances.size()));

    const std::vector<std::string> report = Texts(Viewer()->GetReportList());
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report[0], "Missing:GENERIC_I_GOT_CLICKED");
    // rfind with position 0 is a starts-with test: the report may hold lines of other kinds, but
    // no other missing situation.
    for (const std::string& line : report)
        EXPECT_TRUE(line.rfind("Missing:", 0) != 0 || line == report[0]) << line;
    // Put back while the vector is still alive.
    InstallSituationInstances();
}

TEST_F(SyncViewerRoomTest, OverTheRealCharactersNothingIsMissing)
{
    // One full round: after the last character Next comes back to the first.
    for (i32 i = 0; i < m_shell->GetNumAICharacters(); ++i) {
        EXPECT_EQ(Texts(Viewer()->GetReportList()), std::vector<std::string>()) << Viewer()->GetCharacterId();
        // Every instance is listed, and its lines are there.
        EXPECT_GT(Viewer()->GetSituationList()->GetNumItems(), 0);
        Click(SyncViewerRoom::kNextCharacter);
    }
    // The exit leads to the main screen.
    Click(SyncViewerRoom::kExitButton);
    EXPECT_EQ(shell->GetNewRoomNum(), kMainScreen);
}

}  // namespace
