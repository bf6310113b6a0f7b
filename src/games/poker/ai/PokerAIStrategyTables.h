#pragma once
// What every strategy initialiser shares: the strategy id to its column of a table (0 draws an
// id, one outside 1..10 is reported and stores nothing), storing a column into the block's
// members in order, and a trace of the set-up calls for the simulator and the tests.
#include "base/Types.h"

#include <cstddef>

// The column 0..9 of an id, or -1 after reporting one out of range.
int StrategyColumn(i16 shStrategyID);

template <std::size_t N>
void StoreColumn(i16* const (&members)[N], const i16 (&values)[N][10], int column)
{
    for (std::size_t m = 0; m < N; ++m)
        *members[m] = values[m][column];
}

// Each initialiser and seat reset names itself to the trace while one is set.
using PokerSetupTrace = void (*)(const char* operation);
void SetPokerSetupTrace(PokerSetupTrace trace);
void TraceSetup(const char* operation);

// An initialiser's common part: its trace, the id's column, and the column stored into the
// block's members. Answers the column, -1 when nothing was stored.
template <std::size_t N>
int InitStrategyBlock(const char* operation, i16 shStrategyID, i16* const (&members)[N], const i16 (&values)[N][10])
{
    TraceSetup(operation);
    const int column = StrategyColumn(shStrategyID);
    if (column >= 0)
        StoreColumn(members, values, column);
    return column;
}
