#pragma once
// The two dialogs of the Pitch table: the bid dialog, in which the human bids, and the standings
// after every hand, which hold the game until OK.
#include "card/TrickStandingsDialog.h"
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

class PitchStandingsDialog : public TrickStandingsDialog {
public:
    static constexpr int kRows = 5;
    static constexpr int kColumns = 8;
    static constexpr int kLines = 26;

    void Build();
    void Show();
    void Hide();

    vekRect* lines[2 * kLines] = {};
    vekRect* coverBar = nullptr;
    vekText* grid[kRows][kColumns] = {};
    vekView* pointMarkers[4] = {};

protected:
    void CloseStandings() override { Hide(); }
};
