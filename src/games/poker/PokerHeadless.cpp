/*
 * Stands in for the poker table's host without drawing: seat points come from the shared seat
 * functions, while flights, script cues and remarks are merely counted or stored.
 */
#include "games/poker/PokerHeadless.h"

#include "games/poker/PokerSeats.h"

void PokerHeadlessHost::GetSeatAnchor(int seat, i32* x, i32* y)
{
    *x = GetPokerSeatAnchorX(seat);
    *y = GetPokerSeatAnchorY(seat);
}

void PokerHeadlessHost::FlyCard(const PokerCardFlight& flight)
{
    ++flightCount;
    // The count rises for each flight, even when the flights themselves are not kept.
    if (keepFlights)
        flights.push_back(flight);
    ++dealCues;
}

bool PokerHeadlessHost::CueHandFlowScript()
{
    if (!handFlowRunning)
        return false;
    ++handFlowCues;
    return true;
}

void PokerHeadlessHost::SpeakGameEnd(int seat, bool bIWon, bool bClose)
{
    gameEndRemarks.push_back({seat, bIWon, bClose});
}

std::string PokerHeadlessHost::ReadDebugKey(const char* key)
{
    const auto found = debugKeys.find(key);
    return found == debugKeys.end() ? std::string() : found->second;
}
