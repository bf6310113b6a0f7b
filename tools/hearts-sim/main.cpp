// hearts-sim --games N --seed S --skill K [--transcript FILE] [--random-seat SEAT]
// The exit status is 0 when every invariant held and no assertion fired but the computer
// player's documented fallbacks.
#include "HeartsSim.h"

#include "games/hearts/HeartsState.h"

int main(int argc, char** argv)
{
    SimCommandLine line("hearts-sim", HEARTS_NUM_PLAYERS);
    SimTranscript transcript;
    if (int status = line.Start(argc, argv, transcript))
        return status;
    HeartsSimTotals totals;
    SimAssertions assertions([&totals](const char*, const char*, int) { return totals.CountFallback(); });
    RunHeartsSimulation(line.options, transcript, totals);
    const bool ok = transcript.Close() && totals.failureCount == 0 && assertions.other == 0;
    PrintHeartsSimSummary(stdout, line.options, totals, assertions);
    return ok ? 0 : 1;
}
