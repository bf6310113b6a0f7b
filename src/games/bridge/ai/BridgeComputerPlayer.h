#pragma once
// What the table asks a computer seat: its call, its opening lead and its card in the play. One
// player is made for one decision at a strength of 1 to 3 and is gone once the decision is in.
// The bidding and the card play each stand behind this interface.
#include "games/bridge/bidding/BridgeAIPlayer.h"
#include "games/bridge/model/BridgeAuction.h"
#include "games/bridge/model/BridgeHand.h"
#include "games/bridge/model/BridgePlay.h"
#include "games/bridge/model/BridgeRubber.h"

#include <memory>

class BridgeComputerPlayer {
public:
    // A strength of 4 or more is reported and played at BEGINNER; below 1 it plays at BEGINNER.
    explicit BridgeComputerPlayer(i32 nStrength);
    virtual ~BridgeComputerPlayer() = default;
    BridgeComputerPlayer(const BridgeComputerPlayer&) = delete;
    BridgeComputerPlayer& operator=(const BridgeComputerPlayer&) = delete;

    // The call for the seat whose turn it is in the auction; bhHand is that seat's 13 cards and
    // model answers for the other seats' bidding. The caller makes it without checking again.
    virtual BridgeCall ChooseCall(const BridgeHand& bhHand, const BridgeAuction& baAuction, const BridgeRubber& brRubber,
                                  BridgeComputerPlayer& model) = 0;
    // One of the opening leader's cards (bhHand, as dealt), played as the opening lead.
    virtual BridgeCard ChooseOpeningLead(const BridgeHand& bhHand, const BridgeAuction& baAuction,
                                         const BridgeRubber& brRubber, BridgeComputerPlayer& model) = 0;
    // The card of the seat whose turn it is in the play, the dummy's when the computer declares.
    virtual BridgeCard ChooseCardPlay(const BridgePlay& bpPlay, const BridgeAuction& baAuction,
                                      const BridgeRubber& brRubber, BridgeComputerPlayer& model) = 0;

    // One of BridgePlayerAIStrength::BEGINNER, INTERMEDIATE and ADVANCED.
    i32 GetStrength() const { return m_nStrength; }

private:
    i32 m_nStrength;
};

// The computer player the table makes for one decision at that strength.
std::unique_ptr<BridgeComputerPlayer> MakeBridgeComputerPlayer(i32 nStrength);
