#pragma once
// The human's bid in the auction games: a small dialog that stays open beside the table (not
// modal) with the bid in a spin box, Bid and Pass. It only checks the bid and sends it as a move;
// made once a game and closed, not deleted, after each bid.
#include "veklib/vekDialogBox.h"

class PinochleGame;
class vekButton;
class vekSpinBox;
class vekText;

class PinochleBidDialog : public vekDialogBox {
public:
    // The buttons' places, which tell their roles.
    static constexpr i32 kButtonY = 139;
    // Bid and Pass side by side, with as much room between them as beside them.
    static constexpr i32 kBidX = 12;
    static constexpr i32 kPassX = 86;
    static constexpr i32 kMaximum = 2000;
    static constexpr i32 kStep = 10;

    explicit PinochleBidDialog(PinochleGame& game);
    // The picture, its controls and its place beside the table.
    void Build();
    // Opened for the current player: the high bid named, the box from the step above it.
    void ShowForCurrentPlayer();
    void OnButtonClicked(i32 id) override;

    vekSpinBox* SpinBox() const { return m_spin; }
    vekText* Label() const { return m_label; }
    vekText* Status() const { return m_status; }
    vekButton* BidButton() const { return m_buttons[0]; }
    vekButton* PassButton() const { return m_buttons[1]; }

private:
    void Bid(vekButton* button);

    PinochleGame& m_game;
    vekButton* m_buttons[2] = {};
    vekText* m_label = nullptr;
    vekText* m_status = nullptr;
    vekSpinBox* m_spin = nullptr;
    // How far the bid line stands below its place over the status line.
    i32 m_bidLineDrop = 0;
};
