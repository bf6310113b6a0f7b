#pragma once
// The choice between the games on this computer and play on the Internet: two picture buttons,
// an animation and a box that, unticked when the room ends, turns the screen off for good.
#include "shell/Room.h"
#include "base/Types.h"

class vekCheckBox;

class InternetOrCDRoom : public Room {
public:
    enum : i32 {
        kGamesButton = 0,
        kInternetButton = 1,
        kShowAgainBox = 2,
        kAnimation = 0,
    };

    InternetOrCDRoom();
    // With the box unticked, "InternetOrCDRoom" becomes 0 in the settings and in the shell.
    ~InternetOrCDRoom() override;

    void Init() override;
    void OnButtonClicked(i32 id) override;
    bool HasMenuBar() override { return false; }
    bool UsesGameMenuBar() override { return false; }

    vekCheckBox* GetCheckBox() const { return m_poCheckBox; }

private:
    vekCheckBox* m_poCheckBox = nullptr;  // one of the main plane's check boxes
};

// The rooms of this kind the shell makes by number: 1003 this room, 1004 the lip-sync viewer;
// null for any other number.
Room* CreateInternetOrSyncRoom(i32 roomNumber);
