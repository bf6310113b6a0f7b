#pragma once
// The discard tray in the middle of the table: shown while the human declarer lays two cards
// away into the new skat (or passes the skat on in a Schieberamsch), with a caption and an OK
// button. Its cards are the state's no more until OK makes them the skat.
#include "card/CardCodes.h"
#include "base/Rect.h"
#include "base/Types.h"
#include "veklib/vekView.h"

class SkatCardDisplay;
class vekButton;
class vekText;

class SkatTray : public vekView {
public:
    // The button and the caption belong to the main plane.
    void Init() override;
    void Show() override;
    void Hide() override;
    // The OK button (the room hands button 100 on during the exchange).
    void OnButton(i32 id);
    // From the owner's hand into the tray, or back into the declarer's hand.
    void AddCard(SkatCardDisplay* card);
    void RemoveCard(SkatCardDisplay* card);
    int GetNumberCardsInTray() const;
    static void GetCardPosition(int index, i32* x, i32* y);
    // Where the tray lies; a card dropped wholly inside goes into it.
    static Rect GetArea();
    // Both places emptied.
    void Clear();

    vekButton* okButton = nullptr;
    vekText* title = nullptr;
    SkatCardDisplay* cardDisplays[2] = {};
    CardCode cards[2] = {};

private:
    void ShowParts(bool shown);
};
