/*
 * Answers the table's requests without drawing: flights and remarks are recorded and their cues
 * sent before the call returns, so a caller must be ready for a cue while still inside its own
 * request.
 */
#include "games/poker/table/PokerHeadless.h"

#include "games/poker/table/PokerFlow.h"
#include "games/poker/table/PokerResources.h"
#include "games/poker/ai/PokerSeats.h"
#include "games/poker/table/PokerTalk.h"

void PokerHeadlessHost::GetSeatAnchor(int seat, i32* x, i32* y)
{
    *x = GetPokerSeatAnchorX(seat);
    *y = GetPokerSeatAnchorY(seat);
}

void PokerHeadlessHost::FlyCard(const PokerCardFlight& flight)
{
    ++flightCount;
    if (keepFlights)
        flights.push_back(flight);
    CueDealScript();
}

void PokerHeadlessHost::CueDealScript()
{
    ++dealCues;
    if (flow)
        flow->Cue();
}

bool PokerHeadlessHost::CueHandFlowScript()
{
    // A refused cue leaves both the counter and the flow untouched.
    if (!handFlowRunning)
        return false;
    ++handFlowCues;
    if (flow)
        flow->Cue();
    return true;
}

void PokerHeadlessHost::SpeakTalk(const SpeechRequest& request, vekScript* caller)
{
    spoken.push_back(request);
    PokerCharacter::CueAtOnce(caller);
}

std::string PokerHeadlessHost::ReadDebugKey(const char* key)
{
    const auto found = debugKeys.find(key);
    return found == debugKeys.end() ? std::string() : found->second;
}

void PokerHeadlessHost::GetPictureSize(i32 view, i32* width, i32* height)
{
    // The view less the first pile's number is the table index: 31028 gives 2, so 34 x 22. Views
    // outside 31026 to 31033 give 0 x 0.
    const bool bPile = view >= POKER_VIEW_CHIPS_FIRST && view <= POKER_VIEW_CHIPS_LAST;
    *width = bPile ? kPokerChipPileSizes[view - POKER_VIEW_CHIPS_FIRST].width : 0;
    *height = bPile ? kPokerChipPileSizes[view - POKER_VIEW_CHIPS_FIRST].height : 0;
}
