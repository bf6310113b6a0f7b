#pragma once
// The human high bidder names trump: a modal dialog of four suit buttons (C, D, H and S choose
// their suits) over the reason the bid was taken. Made for each choice; the choice that is
// sent disposes of it.
#include "veklib/vekDialogBox.h"

class PinochleDialogs;
class PinochleGame;
class vekButton;
class vekText;

class PinochleTrumpDialog : public vekDialogBox {
public:
    PinochleTrumpDialog(PinochleGame& game, PinochleDialogs& dialogs);
    // The picture, the suits, the caption (the game's bid caption) and its place.
    void Build();
    void OnButtonClicked(i32 id) override;
    // The suit of a button by where it stands; 0 for no button's place.
    static int SuitAt(i32 x, i32 y);

    vekButton* SuitButton(int suit) const { return suit >= 1 && suit <= 4 ? m_suits[suit - 1] : nullptr; }
    vekText* Caption() const { return m_caption; }

private:
    PinochleGame& m_game;
    PinochleDialogs& m_dialogs;
    vekButton* m_suits[4] = {};
    vekText* m_caption = nullptr;
};
