/*
 * Shows the player's settings as check boxes, sliders and a track list, and writes them back on
 * request. Build creates the controls and then calls ShowCurrent, which copies the settings into
 * them; from there on the controls hold the player's choices until Apply reads them back by id.
 * Most choices go into the logged-in player's GameSettings, while the movie choice goes to the ini
 * file and the shell. The help pane reaches the dialog through the global environmentDialog.
 */
#include "shell/EnvironmentDialog.h"
#include "shell/DialogFrame.h"

#include "shell/GameSettings.h"
#include "base/MessageTexts.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "shell/ShellDialogs.h"
#include "shell/Startup.h"
#include "base/Assert.h"
#include "base/MessageBox.h"
#include "veklib/vekShell.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"
#include "veklib/vekButton.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekSlider.h"

#include <iterator>

// The open dialog, or null. The destructor clears it only while it still points to the dialog
// being destroyed, so a different dialog stored here would be kept.
EnvironmentDialog* environmentDialog = nullptr;

namespace {

constexpr const char* kSource = "card\\shell\\environmentdialog";
constexpr i32 kSettingsNotSavedText = 500324;
constexpr i32 kProductTitleText = 3100001;

// A settings file that cannot be written is told to the player once, the first time his own
// choice is lost.
void ReportUnsavedSettings(VIniFile& ini)
{
    // Taking the failure also decides whether to speak at all, so this must stay ahead of the
    // message.
    if (!ini.TakeWriteFailureToReport())
        return;
    char message[1024];
    FormatTextWithStrings(message, sizeof message, ::GetText(kSettingsNotSavedText), ini.GetFileName());
    ShowMessageBox(message, ::GetText(kProductTitleText), MB_OK);
}
constexpr i32 kDialogPicture = 3100215;
constexpr i32 kCheckPicture = 3300201;
constexpr i32 kMusicListPicture = 3300216;

struct BoxLine {
    i32 id;
    i32 text;
    i32 y;
};
// The order matters twice: ShowCurrent pairs these rows by index with its ticks array, and Build
// takes the last row as the movie box, which it places apart from the others.
constexpr BoxLine kSwitchBoxes[] = {
    {EnvironmentDialog::kSpeechBox, 500052, 57},
    {EnvironmentDialog::kAnimationsBox, 500053, 82},
    {EnvironmentDialog::kMusicBox, 500055, 107},
    {EnvironmentDialog::kSoundBox, 500056, 132},
    {EnvironmentDialog::kMovieBox, 500057, 204},
};

// A slider of 0 to 10 with its caption above and the words of its two ends below it.
void AddSliderWithCaptions(vekPlane* dialog, i32 id, i32 y, i32 caption)
{
    // Three consecutive texts serve one slider: caption 500062 has its end words in 500063 and
    // 500064. The captions use id -1 because nothing looks them up later.
    dialog->AddText(nullptr, -1, ::GetText(caption), 72, 212, 20, 283, y + 2, 2, 0x30, -1);
    dialog->AddText(nullptr, -1, ::GetText(caption + 1), 31, 61, 15, 288, y + 43, 2, 0x11, -1);
    dialog->AddText(nullptr, -1, ::GetText(caption + 2), 31, 100, 15, 392, y + 43, 2, 0x12, -1);
    dialog->AddSlider(nullptr, id, 3300211, 281, y, 1, 3300212, 20, -2, 198, 1, 0, 10);
}

// A missing slider yields the fallback, so Apply keeps the stored value instead of writing a zero.
i32 SliderValue(vekPlane* dialog, i32 id, i32 fallback)
{
    vekSlider* slider = dialog->GetSlider(id);
    return slider ? slider->GetValue() : fallback;
}

}  // namespace

void EnvironmentDialogHelpGroupBox::HandleEvent(vekEvent* event)
{
    EnvironmentDialog* dialog = environmentDialog;
    if (!dialog)
        return;
    // The table is rebuilt for each event from the dialog's current controls, so no control
    // pointers are kept between events.
    const HelpLine lines[] = {
        {dialog->GetButton(kAppearanceOk), 500071},
        {dialog->GetButton(kAppearanceCancel), 500072},
        {dialog->GetCheckBox(EnvironmentDialog::kSpeechBox), 500074},
        {dialog->GetCheckBox(EnvironmentDialog::kAnimationsBox), 500075},
        {dialog->GetCheckBox(EnvironmentDialog::kMusicBox), 500076},
        {dialog->GetCheckBox(EnvironmentDialog::kSoundBox), 500078},
        {dialog->GetCheckBox(EnvironmentDialog::kMovieBox), 500081},
        {dialog->GetSlider(EnvironmentDialog::kChattinessSlider), 500083},
        {dialog->GetSlider(EnvironmentDialog::kSpeedSlider), 500084},
        {dialog->GetListBox(EnvironmentDialog::ED_LISTBOX_BACKGROUDMUSIC),
         shell && shell->UsesSecondEnvironmentHelpText() ? 500085 : 500086},
    };
    ShowHelpFor(event, FindHelpText(event, lines, static_cast<i32>(std::size(lines))));
}

EnvironmentDialog::EnvironmentDialog() : vekDialogBox(true, nullptr) { SetBackgroundView(kDialogPicture, 0); }

EnvironmentDialog::~EnvironmentDialog()
{
    // A room's end deletes the dialog planes without closing them.
    if (environmentDialog == this)
        environmentDialog = nullptr;
    delete m_poHelp;
}

void EnvironmentDialog::Build()
{
    DrawEtchedVLine(259, 35, 342);
    AddDialogDivider(this, 384);
    AddDialogTitle(this, -1, ::GetText(500059));
    AddAppearanceButtons(this, 244, 392);
    for (const BoxLine& box : kSwitchBoxes) {
        if (box.id == kMovieBox)
            continue;
        AddCheckBox(nullptr, box.id, kCheckPicture, 14, box.y, 1, ::GetText(box.text), 31, 69, 66, -1, 20, 0);
    }
    AddEtchedGroupBox(nullptr, -1, ::GetText(500060), 72, 243, 117, 9, 44, 1);
    AddEtchedGroupBox(nullptr, -1, ::GetText(500061), 72, 243, 47, 9, 189, 1);
    const BoxLine& movie = kSwitchBoxes[std::size(kSwitchBoxes) - 1];
    AddCheckBox(nullptr, movie.id, kCheckPicture, 14, movie.y, 1, ::GetText(movie.text), 31, 69, 66, -1, 20, 0);
    AddSliderWithCaptions(this, kChattinessSlider, 44, 500062);
    AddSliderWithCaptions(this, kSpeedSlider, 125, 500065);
    AddText(nullptr, -1, ::GetText(500068), 72, 200, 20, 281, 213, 1, 5, -1);
    AddAppearanceList(this, ED_LISTBOX_BACKGROUDMUSIC, kMusicListPicture, 275, 211, 6, 108, 38, 88, 39, 67);
    m_poHelp = new EnvironmentDialogHelpGroupBox;
    m_poHelp->AssignPlane(this);
    m_poHelp->CreateStandard(9, 284, 243, 83, 10, 10, 227, 71);
    // Must come last, since it finds the controls by id and passes over those that do not exist
    // yet.
    ShowCurrent();
}

void EnvironmentDialog::FillMusicList()
{
    vekListBox* list = GetListBox(ED_LISTBOX_BACKGROUDMUSIC);
    if (!list) {
        Assert("GetListBox(ED_LISTBOX_BACKGROUDMUSIC)", kSource, __LINE__);
        return;
    }
    // Entries carry song numbers, not row positions, which is why ShowCurrent and Apply go through
    // SelectNumber and GetSelectedNumber.
    FillNumberedList(
        list, shell ? shell->GetNumMusicTracks() : 0, [](i32 i) { return shell->GetMusicTrack(i); },
        [](i32 song) { return shell->GetMusicTrackName(song); }, ::GetText(500002));
}

void EnvironmentDialog::ShowCurrent()
{
    FillMusicList();
    if (!shell)
        return;
    // Same order as kSwitchBoxes. The last one is inverted: the shell keeps "skip the movie", the
    // box says "play it".
    const bool ticks[] = {shell->IsSpeechOn(false), shell->AreAnimationsOn(), shell->IsMusicOn(), shell->IsSoundOn(),
                          !shell->IsSkipMovie()};
    for (size_t i = 0; i < std::size(kSwitchBoxes); ++i) {
        vekCheckBox* box = GetCheckBox(kSwitchBoxes[i].id);
        if (box && ticks[i])
            box->Check();
        else if (box)
            box->Uncheck();
    }
    GameSettings* settings = LoggedInSettings();
    vekListBox* list = GetListBox(ED_LISTBOX_BACKGROUDMUSIC);
    if (settings)
        SelectNumber(list, settings->music);
    if (vekSlider* slider = GetSlider(kChattinessSlider))
        slider->SetValue(shell->GetChattiness(), true);
    // The slider shows speed but the setting is a delay, so the scale is reversed: a delay of 3
    // puts the slider at 7, and Apply turns 7 back into 3. With nobody logged in, the shell's
    // delay is shown.
    if (vekSlider* slider = GetSlider(kSpeedSlider))
        slider->SetValue(10 - (settings ? settings->playDelay : shell->GetPlayDelay(0)), true);
    // Apply makes no exception for disabled boxes and stores whatever they report, so they must
    // have been given their ticks above.
    if (dataInProgramFolder) {
        for (i32 id : {kSpeechBox, kAnimationsBox, kMusicBox})
            if (vekCheckBox* box = GetCheckBox(id))
                box->Disable();
    }
    // The track can be changed only inside a game that plays music.
    const bool musicChoice = !dataInProgramFolder && shell->IsGameRoom(-1) && !(room && room->IsMusicSuppressed());
    if (list && !musicChoice)
        list->Disable();
}

bool EnvironmentDialog::IsTicked(i32 id)
{
    vekCheckBox* box = GetCheckBox(id);
    return box && box->IsChecked();
}

void EnvironmentDialog::Apply()
{
    // Without a logged-in player nothing is applied, not even the movie choice, which is not part
    // of his settings.
    GameSettings* settings = LoggedInSettings();
    if (!settings || !shell)
        return;
    // Both old values are taken before the settings are overwritten, because the music decision
    // below compares them with the new state.
    const bool musicWasOn = shell->IsMusicOn();
    const i32 trackBefore = settings->music;
    settings->speechOn = IsTicked(kSpeechBox) ? 1 : 0;
    settings->animationsOn = IsTicked(kAnimationsBox) ? 1 : 0;
    settings->musicOn = IsTicked(kMusicBox) ? 1 : 0;
    settings->soundOn = IsTicked(kSoundBox) ? 1 : 0;
    // With nothing selected the stored track stays.
    settings->music = GetSelectedNumber(GetListBox(ED_LISTBOX_BACKGROUDMUSIC), trackBefore);
    settings->chattiness = static_cast<i8>(SliderValue(this, kChattinessSlider, settings->chattiness));
    // The fallback is reversed as well, so that a missing slider gives the old delay back: for 3,
    // 10 - (10 - 3) = 3. Slider values of 0 to 10 fit the i8.
    settings->playDelay = static_cast<i8>(10 - SliderValue(this, kSpeedSlider, 10 - settings->playDelay));

    const bool movie = IsTicked(kMovieBox);
    // Stored as "skip", so a ticked box writes 0. The shell is told afterwards even when the write
    // fails, so the choice still holds for this run.
    if (VIniFile* ini = application ? application->GetIniFile() : nullptr)
        if (!ini->WriteInt("SkipMovie", movie ? 0 : 1))
            ReportUnsavedSettings(*ini);
    shell->SetSkipMovie(!movie);

    const bool musicOn = shell->IsMusicOn();
    // On the main screen only switching music on or off matters, and a new track alone changes
    // nothing there. In other rooms the music is updated when the track differs, when music has
    // just been switched on, and whenever it is now off.
    if (shell->IsCurrentRoom(shell->GetMainScreenRoomNum())) {
        if (musicOn != musicWasOn)
            shell->UpdateMusic();
    } else {
        if (trackBefore != shell->GetMusic() || (!musicWasOn && musicOn))
            shell->UpdateMusic();
        if (!musicOn)
            shell->UpdateMusic();
    }
    shell->SaveLoggedInPlayer();
    // Told last, so the room finds the new settings in place and the music already updated.
    if (room)
        room->OnEnvironmentChanged();
}

void EnvironmentDialog::OnButtonClicked(i32 id)
{
    // Until Apply runs, the dialog has only read the settings, so closing it without Apply leaves
    // them as they were.
    DoAppearanceButton(id, [this] { Apply(); }, [] { CloseEnvironmentDialog(); });
}

void ShowEnvironmentDialog() { OpenSingleDialog(environmentDialog); }

void CloseEnvironmentDialog() { DisposeSingleDialog(environmentDialog); }
