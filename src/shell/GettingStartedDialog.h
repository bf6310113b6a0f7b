#pragma once
// The introduction to a game that shows when a player enters it (unless he switched it off for
// that game) and from the Game menu: on the left three framed boxes (players, game options,
// help), on the right a heading and bullet points that the game's room writes.
#include "base/Types.h"
#include "veklib/vekDialogBox.h"

class GettingStartedDialog : public vekDialogBox {
public:
    // Ids of the controls.
    enum : i32 {
        kOkButton = 0,
        kLeaveButton = 1,
        kShowCheckBox = 2,
        kPlayersButton = 3,
        kOptionsButton = 4,
        kHelpButton = 5,
    };

    // openedByRoom: the room opened it on entering the game (not the menu).
    explicit GettingStartedDialog(bool openedByRoom);
    ~GettingStartedDialog() override;

    // The fixed left half, then the room's heading and bullets.
    void Build();
    void AddHeading(const char* text);
    // index counts from 0, in order; lines is the height in text lines, 0 measures the text.
    void AddBullet(const char* text, i32 index, i32 lines);
    void OnButtonClicked(i32 id) override;

    bool IsOpenedByRoom() const { return m_bOpenedByRoom; }

private:
    // The check box into the logged-in player's byte for the current game, then his file.
    void StoreShowSwitch();

    bool m_bOpenedByRoom;
};

extern GettingStartedDialog* gettingStartedDialog;
