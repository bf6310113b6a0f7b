#pragma once
// The dialogs of the Euchre table: the first round's pass-or-order dialog (not modal: the table
// still sees events, but no card moves while the human bids), the second round's name-trump
// dialog (modal), the standings after every hand and the win dialog after the last.
#include "card/TrickStandingsDialog.h"
#include "base/Types.h"
#include "veklib/vekDialogBox.h"

class EuchreGame;
class vekButton;
class vekCheckBox;
class vekText;

class EuchreOrderDialog : public vekDialogBox {
public:
    static constexpr i32 kPass = 1;
    static constexpr i32 kTakeItUp = 2;

    EuchreOrderDialog() : vekDialogBox(false, nullptr) {}
    void Build(bool dealerBids);
    void OnButtonClicked(i32 id) override;

    vekCheckBox* alone = nullptr;
    vekButton* pass = nullptr;
    vekButton* takeItUp = nullptr;
};

class EuchreTrumpDialog : public vekDialogBox {
public:
    static constexpr i32 kPass = 1;
    static constexpr i32 kFirstSuit = 10;  // then the classic suits in order

    EuchreTrumpDialog() : vekDialogBox(true, nullptr) {}
    // The turned-down suit is greyed, and Pass too for a stuck dealer.
    void Build(int turnedDownSuit, bool passAllowed);
    void OnButtonClicked(i32 id) override;
    // The suit of a button by where it stands.
    static int SuitAt(i32 x, i32 y);

    vekCheckBox* alone = nullptr;
    vekButton* pass = nullptr;
    vekButton* suits[4] = {};
};

class EuchreStandingsDialog : public TrickStandingsDialog {
public:
    void Build();
    void Fill(const EuchreGame& game);

    vekText* cells[3][2] = {};  // tricks, points, score; South-North, West-East
};

class EuchreWinDialog : public TrickStandingsDialog {
public:
    void Build();
    void Fill(const EuchreGame& game);

    vekText* names[2] = {};
    vekText* scores[2] = {};
};
