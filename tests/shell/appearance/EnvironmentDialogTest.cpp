// The environment dialog: the switches, sliders and music list as stored, what applying writes
// (the player's record, "SkipMovie", the play delay), and the music rules of the main screen
// and the game rooms.
#include "AppearanceTestSupport.h"
#include "shell/EnvironmentDialog.h"
#include "shell/ShellDialogs.h"
#include "veklib/platform/AtomicFile.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekSlider.h"

namespace {

using namespace looks;
using Log = std::vector<std::string>;

// Stores settings, opens the dialog over a room, works its controls and then checks the player's
// record, the settings file, the shell's flag and the log of song calls. The constructor enters no
// room: each test calls Enter itself, because the music rules depend on the room. Values set
// through Settings() before Open are the ones the controls show. Pressing Apply keeps the dialog
// open for the next step, while OK closes it and clears the global pointer the helpers read
// through.
class EnvironmentDialogTest : public LooksTest {
protected:
    ~EnvironmentDialogTest() override
    {
        // Also runs after a test has closed the dialog with OK, so it must cope with no dialog
        // being open.
        CloseEnvironmentDialog();
        Tick();
    }
    EnvironmentDialog* Open()
    {
        ShowEnvironmentDialog();
        return environmentDialog;
    }
    vekCheckBox* Box(i32 id) { return environmentDialog->GetCheckBox(id); }
    vekSlider* Slider(i32 id) { return environmentDialog->GetSlider(id); }
    vekListBox* Music() { return environmentDialog->GetListBox(EnvironmentDialog::ED_LISTBOX_BACKGROUDMUSIC); }
    void SetBox(i32 id, bool on) { on ? Box(id)->Check() : Box(id)->Uncheck(); }
    // Matches the song's number, not its row, since the rows are sorted by name. A number the list
    // lacks leaves the selection as it was.
    void SelectSong(i32 song)
    {
        for (i32 i = 0; i < Music()->GetNumItems(); ++i)
            if (static_cast<MusicListText*>(Music()->GetItem(i))->value == song)
                Music()->SelectItem(i, true);
    }
    // Empties the log first, so the answer holds only what this one apply did to the music. An
    // empty answer means the song was left alone.
    Log ApplyAndLog()
    {
        m_songs->log.clear();
        environmentDialog->OnButtonClicked(kAppearanceApply);
        return m_songs->log;
    }
};

TEST_F(EnvironmentDialogTest, TheControlsShowTheStoredValues)
{
    Enter(kGameRoom);
    Settings().speechOn = 1;
    Settings().animationsOn = 0;
    Settings().musicOn = 1;
    Settings().soundOn = 0;
    Settings().chattiness = 8;
    Settings().playDelay = 3;
    Settings().music = 2405016;
    Open();
    EXPECT_TRUE(Box(EnvironmentDialog::kSpeechBox)->IsChecked());
    EXPECT_FALSE(Box(EnvironmentDialog::kAnimationsBox)->IsChecked());
    EXPECT_TRUE(Box(EnvironmentDialog::kMusicBox)->IsChecked());
    EXPECT_FALSE(Box(EnvironmentDialog::kSoundBox)->IsChecked());
    EXPECT_FALSE(Box(EnvironmentDialog::kMovieBox)->IsChecked());  // SkipMovie=1
    EXPECT_EQ(Slider(EnvironmentDialog::kChattinessSlider)->GetValue(), 8);
    // The slider shows speed, the record holds a delay, so one is ten less the other: 10 - 3 = 7.
    EXPECT_EQ(Slider(EnvironmentDialog::kSpeedSlider)->GetValue(), 7);
    // Thirteen songs by name, the random choice last; the stored one selected.
    const std::vector<std::string> texts = Texts(Music());
    ASSERT_EQ(texts.size(), 14u);
    EXPECT_EQ(texts.back(), GetText(500002));
    // A selection of -1 would turn into a huge index in the cast below, so stop here instead.
    ASSERT_GE(Music()->GetSelection(), 0);
    // The name's text number is one below the song's own: song 2405016 is called by text 2405015.
    EXPECT_EQ(texts[static_cast<size_t>(Music()->GetSelection())], GetText(2405015));
    for (i32 id : {3, 4, 5, 6, 7})
        EXPECT_TRUE(Box(id)->IsEnabled()) << id;
    EXPECT_TRUE(Music()->IsEnabled());
}

TEST_F(EnvironmentDialogTest, ApplyingWritesTheSwitchesSlidersAndTheMovieSetting)
{
    Enter(kGameRoom);
    Open();
    SetBox(EnvironmentDialog::kSpeechBox, false);
    SetBox(EnvironmentDialog::kAnimationsBox, true);
    SetBox(EnvironmentDialog::kSoundBox, true);
    Slider(EnvironmentDialog::kChattinessSlider)->SetValue(2, true);
    // Both ends of the slider and one value between: the delay is 10 less the slider, so 6 gives
    // 4.
    const struct {
        i32 slider;
        i32 delay;
    } speeds[] = {{10, 0}, {0, 10}, {6, 4}};
    for (const auto& s : speeds) {
        Slider(EnvironmentDialog::kSpeedSlider)->SetValue(s.slider, true);
        environmentDialog->OnButtonClicked(kAppearanceApply);
        EXPECT_EQ(Settings().playDelay, s.delay) << s.slider;
        EXPECT_EQ(Saved().playDelay, s.delay) << s.slider;
    }
    EXPECT_EQ(Settings().speechOn, 0);
    EXPECT_EQ(Settings().animationsOn, 1);
    EXPECT_EQ(Settings().soundOn, 1);
    EXPECT_EQ(Settings().chattiness, 2);
    // One call for each of the three applies in the loop.
    EXPECT_EQ(answers.environmentChanged, 3);

    // The movie box: unticked writes SkipMovie=1, ticked 0, and the shell's flag follows.
    SetBox(EnvironmentDialog::kMovieBox, true);
    environmentDialog->OnButtonClicked(kAppearanceApply);
    EXPECT_EQ(Setting("SkipMovie"), "0");
    EXPECT_FALSE(m_shell->IsSkipMovie());
    SetBox(EnvironmentDialog::kMovieBox, false);
    // OK stores like Apply and then closes, which is why the dialog pointer is null below.
    environmentDialog->OnButtonClicked(kAppearanceOk);
    EXPECT_EQ(Setting("SkipMovie"), "1");
    EXPECT_TRUE(m_shell->IsSkipMovie());
    EXPECT_EQ(environmentDialog, nullptr);
}

// A settings file that cannot be written: the player is told once, naming the file, and the
// choice still holds for the run.
TEST_F(EnvironmentDialogTest, ASettingThatCannotBeWrittenIsToldOnce)
{
    Enter(kGameRoom);
    // Every rename now fails, so a changed setting never reaches the file. The override is global
    // and stays until ResetAtomicFileOps.
    atomicFileOps.rename = [](const char*, const char*) { return -1; };
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) {
        Open();
        // Ticked, unticked, ticked: the choice differs from the round before, so that each OK has
        // something new to store.
        SetBox(EnvironmentDialog::kMovieBox, i % 2 == 0);
        environmentDialog->OnButtonClicked(kAppearanceOk);
    }
    const std::string log = testing::internal::GetCapturedStderr();
    ResetAtomicFileOps();
    // The file still has its starting value, while the shell's flag follows the last round, which
    // ticked the box.
    EXPECT_EQ(Setting("SkipMovie"), "1");
    EXPECT_FALSE(m_shell->IsSkipMovie());
    size_t boxes = 0;
    // Each matching box adds one, so a second notice would make the sum 2.
    for (const RecordedBox& box : recordedBoxes)
        boxes += box.text.find("could not be written to " + std::string(application->GetIniFile()->GetFileName())) !=
                 std::string::npos;
    EXPECT_EQ(boxes, 1u);
    size_t lines = 0;
    // Searches on from one past the last hit, to count how often the line was printed.
    for (size_t at = log.find("could not be written; changed settings are not kept"); at != std::string::npos;
         at = log.find("could not be written; changed settings are not kept", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << log;
}

TEST_F(EnvironmentDialogTest, InTheMainScreenTheListIsGreyedAndOnlyOnOrOffRestartsTheSong)
{
    Settings().musicOn = 1;
    Settings().music = 2405001;
    Enter(kMainScreen);
    Open();
    EXPECT_FALSE(Music()->IsEnabled());
    // Nothing changed: the song plays on.
    EXPECT_EQ(ApplyAndLog(), Log());
    SetBox(EnvironmentDialog::kMusicBox, false);
    EXPECT_EQ(ApplyAndLog(), Log({"stop"}));
    SetBox(EnvironmentDialog::kMusicBox, true);
    // The main screen plays its own song, not the player's stored 2405001.
    EXPECT_EQ(ApplyAndLog(), Log({"song 2405010"}));
}

TEST_F(EnvironmentDialogTest, InAGameANewTrackOrMusicTurnedOnRestartsAndMusicOffStops)
{
    Settings().musicOn = 1;
    Settings().music = 2405001;
    Enter(kGameRoom);
    Open();
    ASSERT_TRUE(Music()->IsEnabled());
    EXPECT_EQ(ApplyAndLog(), Log());
    SelectSong(2405007);
    EXPECT_EQ(ApplyAndLog(), Log({"song 2405007"}));
    EXPECT_EQ(Settings().music, 2405007);
    SetBox(EnvironmentDialog::kMusicBox, false);
    EXPECT_EQ(ApplyAndLog(), Log({"stop"}));
    SetBox(EnvironmentDialog::kMusicBox, true);
    // The track chosen in the earlier step survives the stop, so the same one comes back.
    EXPECT_EQ(ApplyAndLog(), Log({"song 2405007"}));
    EXPECT_EQ(Saved().musicOn, 1);
}

TEST_F(EnvironmentDialogTest, AGameRoomThatWantsSilenceGreysTheListAndNoChoiceKeepsTheTrack)
{
    answers.suppressMusic = true;
    Enter(kGameRoom);
    Settings().music = 2405099;  // a song the list does not hold
    Open();
    EXPECT_FALSE(Music()->IsEnabled());
    EXPECT_EQ(Music()->GetSelection(), -1);
    environmentDialog->OnButtonClicked(kAppearanceOk);
    // With no row selected there is nothing to store, so the unknown number survives OK.
    EXPECT_EQ(Settings().music, 2405099);
}

TEST_F(EnvironmentDialogTest, TheSpeechBoxShowsTheStoredSwitchAndTheHelpLine)
{
    Enter(kGameRoom);
    Settings().speechOn = 1;
    Open();
    auto help = [] { return std::string(environmentDialog->GetHelpPane()->GetHelpText()->GetText()); };
    const struct {
        vekFeature* control;
        i32 text;
    } cases[] = {
        {environmentDialog->GetButton(kAppearanceOk), 500071},
        {environmentDialog->GetButton(kAppearanceCancel), 500072},
        {Box(EnvironmentDialog::kSpeechBox), 500074},
        {Box(EnvironmentDialog::kMovieBox), 500081},
    };
    for (const auto& c : cases) {
        MoveOnto(c.control);
        EXPECT_EQ(help(), GetText(c.text)) << c.text;
    }
    // The sliders' grooves and the music list's whole picture.
    MoveOnto(Slider(EnvironmentDialog::kSpeedSlider)->GetRuler(), 100, 29);
    EXPECT_EQ(help(), GetText(500084));
    MoveOnto(Slider(EnvironmentDialog::kChattinessSlider)->GetRuler(), 60, 29);
    EXPECT_EQ(help(), GetText(500083));
    MoveOnto(Music()->GetBackground());
    EXPECT_EQ(help(), GetText(500086));
    // The Apply button has no help of its own: moving onto it clears the line.
    MoveOnto(environmentDialog->GetButton(kAppearanceApply));
    // The list's help was showing just before, so an empty line proves it was cleared.
    EXPECT_EQ(help(), "");
}

}  // namespace
