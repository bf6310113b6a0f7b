#pragma once
// What the poker game asks of its table beyond every game's requests: a dealt card's flight (the
// flow goes on when it lands), the seats and the pot drawn again from the model, the table's
// sounds, the dealer marker, the room's poker dialogs and scripts, and the debug keys of the
// settings file. The room answers on screen; PokerHeadlessHost answers at once.
#include "card/TableHost.h"

#include <string>

class PokerCard;
class vekScript;

// A card on its way from the deal origin to its place in a row.
struct PokerCardFlight {
    int seat = 0;  // -1 the table's own row
    const PokerCard* card = nullptr;
    i32 fromX = 0;
    i32 fromY = 0;
    i32 toX = 0;
    i32 toY = 0;
    bool faceUp = false;
    // Ticks per step of the card's motion.
    int speed = 0;
};

class PokerHost : public virtual TableHost {
public:
    // The point a seat's cards, texts and markers are laid out from: where its character's
    // plaque stands when the character sits at the seat point.
    virtual void GetSeatAnchor(int seat, i32* x, i32* y) = 0;
    // The dealer character's plaque point, where dealt cards start.
    virtual void GetPlaquePoint(int seat, i32* x, i32* y) = 0;

    // The card flies; its arrival cues the running script. With no card to fly (an empty seat)
    // the script is cued at once.
    virtual void FlyCard(const PokerCardFlight& flight) = 0;
    virtual void CueDealScript() = 0;
    // The hand-flow script is cued; false when no script runs.
    virtual bool CueHandFlowScript() = 0;
    // The room script goes to that state when its running script cues it.
    virtual void SetRoomScriptValue(int value) = 0;

    // A seat (-1 the table's own row) or the pot area drawn again from the model.
    virtual void RefreshSeat(int seat) = 0;
    virtual void RefreshPot() = 0;
    virtual void PlaySound(i32 sound) = 0;
    // The size of a picture the table places by its size (a chip pile); 0 x 0 for none.
    virtual void GetPictureSize(i32 view, i32* width, i32* height) = 0;
    virtual void ShowDealerMarker(int seat) = 0;
    virtual void HideDealerMarker() = 0;

    // The ante dialog is put up and awaited; the room's dialogs are closed.
    virtual void OpenAnteDialog() = 0;
    virtual void CloseDialogs() = 0;
    // The running script removed, every character silent, every card at rest.
    virtual void StopAll() = 0;
    // A character's remark; the caller (when there is one) is cued once, when the line ends or
    // the character says nothing.
    virtual void SpeakTalk(const SpeechRequest& request, vekScript* caller) = 0;
    // The script that waits on the game-end remark; null when none runs.
    virtual vekScript* GetRoomScript() = 0;

    // The settings file's value of a debug key, empty when it has none.
    virtual std::string ReadDebugKey(const char* key) = 0;
};
