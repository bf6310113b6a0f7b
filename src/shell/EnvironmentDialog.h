#pragma once
// The environment dialog: speech, animations, music, sound effects and the intro movie, the
// computer characters' chattiness, the play speed and the music track.
#include "shell/AppearanceFrame.h"
#include "shell/HelpGroupBox.h"
#include "veklib/vekDialogBox.h"

// value: the song, -1 for a random track.
using MusicListText = NumberedListText;

class EnvironmentDialogHelpGroupBox : public HelpGroupBox {
public:
    void HandleEvent(vekEvent* event) override;
};

class EnvironmentDialog : public vekDialogBox {
public:
    enum : i32 {
        kSpeechBox = 3,
        kAnimationsBox = 4,
        kMusicBox = 5,
        kSoundBox = 6,
        kMovieBox = 7,
        kChattinessSlider = 9,
        kSpeedSlider = 10,
        ED_LISTBOX_BACKGROUDMUSIC = 11,
    };

    EnvironmentDialog();
    ~EnvironmentDialog() override;

    void Build();
    void ShowCurrent();
    void FillMusicList();
    void Apply();
    void OnButtonClicked(i32 id) override;

    HelpGroupBox* GetHelpPane() const { return m_poHelp; }

private:
    bool IsTicked(i32 id);

    EnvironmentDialogHelpGroupBox* m_poHelp = nullptr;  // owned
};

extern EnvironmentDialog* environmentDialog;
