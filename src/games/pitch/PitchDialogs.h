#pragma once
// The two dialogs of the Pitch table: the bid dialog, in which the human bids, and the standings
// after every hand, which hold the game until OK.
#include "base/Types.h"
#include "veklib/vekDialogBox.h"

class vekButton;
class vekRect;
class vekText;
class vekView;

class PitchBidDialog : public vekDialogBox {
public:
    PitchBidDialog() : vekDialogBox(false, nullptr) {}
    void Build();
    void Show();
    void Hide();

    vekButton* bidButtons[4] = {};
    vekButton* passButton = nullptr;
    vekButton* smudgeButton = nullptr;
};

class PitchStandingsDialog : public vekDialogBox {
public:
    static constexpr int kRows = 5;
    static constexpr int kColumns = 8;
    static constexpr int kLines = 26;

    PitchStandingsDialog() : vekDialogBox(true, nullptr) {}
    void Build();
    void Show();
    void Hide();
    void OnButtonClicked(i32 id) override;

    vekButton* okButton = nullptr;
    vekRect* lines[2 * kLines] = {};
    vekRect* coverBar = nullptr;
    vekText* grid[kRows][kColumns] = {};
    vekView* pointMarkers[4] = {};
    vekView* winnerMarker = nullptr;
    vekText* title = nullptr;
};
