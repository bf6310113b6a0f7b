#pragma once
// Room 1000, the main screen: a picture button for each game, one for online play and one for
// the face maker, a highlight picture whose cel follows the button under the pointer, and a
// picture that cross-fades through its cels. Every number that shapes it comes from the
// product's shell.
#include "shell/Room.h"
#include "veklib/vekRolloverButton.h"

class vekProp;
class vekView;

class MainScreenRoom : public Room {
public:
    MainScreenRoom();
    ~MainScreenRoom() override;

    void Init() override;
    void Doit() override;
    void OnButtonClicked(i32 id) override;
    bool HasMenuBar() override;
    bool UsesGameMenuBar() override { return false; }
    bool CanDiscardGame() override { return true; }

    // One cross-fade step of the slideshow, by the platform's milliseconds.
    void StepSlideshow();

    i32 GetNumButtons() const { return m_iNumButtons; }
    vekButton* GetButton(i32 index) const;
    // The index of the button in the room's array, -1 when it is none of them.
    i32 FindButtonIndex(const vekButton* button) const;
    vekProp* GetOnlinePicture() const { return m_poOnlinePicture; }
    vekView* GetFaceMakerHoverPicture() const { return m_poFaceMakerHover; }
    vekView* GetSlideshowA() const { return m_poSlideA; }
    vekView* GetSlideshowB() const { return m_poSlideB; }
    i32 GetCelA() const { return m_iCelA; }
    i32 GetCelB() const { return m_iCelB; }
    i32 GetSlideshowStart() const { return m_iSlideStart; }

private:
    vekButton** m_apoButtons = nullptr;  // the array is owned, the buttons are the plane's
    i32 m_iNumButtons = 0;
    vekProp* m_poOnlinePicture = nullptr;
    vekView* m_poFaceMakerHover = nullptr;
    vekView* m_poSlideA = nullptr;
    vekView* m_poSlideB = nullptr;
    i32 m_iCelA = 0;
    i32 m_iCelB = 0;
    i32 m_iSlideStart = 0;
};

class MainScreenRoomButton : public vekRolloverButton {
public:
    MainScreenRoomButton(i32 pressSound, i32 hoverSound, i32 alternateHoverSound)
        : vekRolloverButton(pressSound, hoverSound, alternateHoverSound)
    {
    }
    ~MainScreenRoomButton() override = default;

    void HandleEvent(vekEvent* event) override;
    void SetState(i32 state) override;
};

// The main screen while one exists.
extern MainScreenRoom* mainScreenRoom;
