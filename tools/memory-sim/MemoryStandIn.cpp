#include "MemoryStandIn.h"

namespace {

constexpr int kTurnsRemembered = 3;

}  // namespace

bool MemoryStandIn::Knows(const MemoryCore& core, const int* lastSeen, int turn, int cell) const
{
    if (m_skill == 1 || lastSeen[cell] < 0 || !core.IsOnTable(cell))
        return false;
    // At skill 2 a card seen in turn 4 is still known in turn 7 (7 - 4 = 3) and forgotten in turn
    // 8.
    return m_skill == 3 || turn - lastSeen[cell] <= kTurnsRemembered;
}

template <class Test>
int MemoryStandIn::Pick(const MemoryCore& core, Test test)
{
    int cells[MEMORY_LARGEST_GRID];
    int count = 0;
    for (int cell = 0; cell < core.Cards(); ++cell)
        if (core.IsOnTable(cell) && !core.IsSelected(cell) && test(cell))
            cells[count++] = cell;
    // An empty list returns before the remainder, which would divide by zero, and uses up no draw.
    return count == 0 ? -1 : cells[m_random() % static_cast<unsigned>(count)];
}

int MemoryStandIn::ChooseFirst(const MemoryCore& core, const int* lastSeen, int turn)
{
    auto known = [&](int cell) { return Knows(core, lastSeen, turn, cell); };
    const int pair = Pick(core, [&](int cell) {
        if (!known(cell) || core.Rank(cell) == MEMORY_WILD_RANK)
            return false;
        // Both cards of the pair must be known; one known card alone is no reason to turn it.
        for (int other = 0; other < core.Cards(); ++other)
            if (other != cell && known(other) && core.Rank(other) == core.Rank(cell))
                return true;
        return false;
    });
    if (pair >= 0)
        return pair;
    const int wild = Pick(core, [&](int cell) { return known(cell) && core.Rank(cell) == MEMORY_WILD_RANK; });
    if (wild >= 0)
        return wild;
    const int unknown = Pick(core, [&](int cell) { return !known(cell); });
    return unknown >= 0 ? unknown : Pick(core, [](int) { return true; });
}

int MemoryStandIn::ChooseSecond(const MemoryCore& core, const int* lastSeen, int turn)
{
    auto known = [&](int cell) { return Knows(core, lastSeen, turn, cell); };
    const i32 rank = core.Rank(core.First());
    // A wild card matches whatever is turned next, so no known card is spent on it while unknown
    // ones remain.
    if (rank != MEMORY_WILD_RANK) {
        const int match = Pick(core, [&](int cell) {
            return known(cell) && (core.Rank(cell) == rank || core.Rank(cell) == MEMORY_WILD_RANK);
        });
        if (match >= 0)
            return match;
    }
    const int unknown = Pick(core, [&](int cell) { return !known(cell); });
    return unknown >= 0 ? unknown : Pick(core, [](int) { return true; });
}
