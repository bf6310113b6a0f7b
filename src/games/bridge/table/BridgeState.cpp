/*
 * Defines the state constants that BridgeStateEngine steps through. Advance and StepBack switch on
 * the bytes as literals, so a value changed here must be changed in their case labels too. The
 * constexpr constructor lets the constants be set before any code runs.
 */
#include "games/bridge/table/BridgeState.h"

const BridgeState BridgeState::Uninitialized(0x01);
const BridgeState BridgeState::Initialized(0x02);
const BridgeState BridgeState::RubberBegin(0x11);
const BridgeState BridgeState::RubberEnd(0x12);
const BridgeState BridgeState::FourDealRubberBegin(0x13);
const BridgeState BridgeState::FourDealRubberEnd(0x14);
const BridgeState BridgeState::DealBegin(0xA1);
const BridgeState BridgeState::DealChosen(0xA2);
const BridgeState BridgeState::AuctionBegin(0xA3);
const BridgeState BridgeState::AuctionCallEnd(0xA4);
const BridgeState BridgeState::AuctionEnd(0xA5);
const BridgeState BridgeState::AuctionPassedOut(0xA6);
const BridgeState BridgeState::PlayBegin(0xA7);
const BridgeState BridgeState::PlayOpeningLeadWait(0xA8);
const BridgeState BridgeState::PlayOpeningLeadBegin(0xA9);
const BridgeState BridgeState::PlayOpeningLeadEnd(0xAA);
const BridgeState BridgeState::PlayDummyBegin(0xAB);
const BridgeState BridgeState::PlayTrickBegin(0xAC);
const BridgeState BridgeState::PlayCardEnd(0xAD);
const BridgeState BridgeState::PlayTrickEnd(0xAE);
const BridgeState BridgeState::DealEnd(0xAF);
// From here down are the choose states: Advance cannot leave them, and the engine's matching
// choose method must supply the decision.
const BridgeState BridgeState::AuctionCallChoose(0xC1);
const BridgeState BridgeState::PlayOpeningLeadChoose(0xC2);
const BridgeState BridgeState::PlayCardChoose(0xC3);
const BridgeState BridgeState::MatchChoose(0xD1);
const BridgeState BridgeState::DealChoose(0xE1);
