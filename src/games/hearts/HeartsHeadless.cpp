/*
 * Plays the host's part without animation: each script applies its change to heartsState at once
 * and then resumes the flow, directly or through the remark.
 */
#include "games/hearts/HeartsHeadless.h"

#include "games/hearts/HeartsAI.h"
#include "games/hearts/HeartsGame.h"
#include "games/hearts/HeartsState.h"

void HeartsHeadlessHost::RunPlayCardScript(int seat, CardCode card)
{
    ApplyPlay(seat, card);
    SpeakHeartsRemark(*this, HEARTS_REMARK_CARD_PLAYED, 0);
}

void HeartsHeadlessHost::RunPassScript()
{
    heartsState->ExchangePassCards();
    // Asked after the exchange, once the cards have changed hands.
    heartsState->GetRecord().leader = static_cast<i8>(heartsState->GetFirstLeader());
    Resume(0);
}

void HeartsHeadlessHost::DealHands() { HeartsState::DealShuffledHand(heartsState->GetRecord()); }

void HeartsHeadlessHost::ApplyPlay(int seat, CardCode card) { heartsState->PlayCard(seat, card); }
