#pragma once
// What one poker seat shows, drawn from its PokerPlayer: the chip count under the character,
// the action plaque and its two lines, the hand names, the showdown and win markers, and the
// tags laid over its cards. The views are made once and only moved, shown and hidden after.
#include "base/Types.h"

// The human's cards lie this far above their places' priorities: over the portrait, which the
// hand reaches into, and below the plates and plaques; the tags laid on the cards rise with them.
// The other seats' cards keep their places under their characters.
constexpr i16 kPokerSeatCardLift = 150;

class PokerPlayer;
class vekText;
class vekView;

class PokerSeatDisplay {
public:
    PokerSeatDisplay() = default;
    ~PokerSeatDisplay();
    PokerSeatDisplay(const PokerSeatDisplay&) = delete;
    PokerSeatDisplay& operator=(const PokerSeatDisplay&) = delete;

    // Makes the views for the player's seat, hidden.
    void Create(const PokerPlayer& player);
    // Every view placed, filled, shown or hidden as the player's state says.
    void Update(const PokerPlayer& player);

    vekText* chipsText = nullptr;
    vekView* plaqueView = nullptr;
    vekText* plaqueText[2] = {nullptr, nullptr};
    vekText* handNameText = nullptr;
    vekText* secondHandNameText = nullptr;
    vekView* markers[3] = {nullptr, nullptr, nullptr};
    vekView* cardTags[2] = {nullptr, nullptr};
    vekView* cardTags2[2] = {nullptr, nullptr};
    vekView* holeTags[3] = {nullptr, nullptr, nullptr};

private:
    // The plaque last drawn: a new one puts its first line back in the seat's own font.
    u32 m_plaqueSerial = 0;
};
