#pragma once
// A player of Memory Match standing in for a person: at skill 1 it turns face-down cards at
// random, at skill 2 it remembers the cards of the last three turns, at skill 3 every card it has
// seen. Knowing a pair or a wild card it turns that first; otherwise an unknown card, then that
// card's known match or another unknown one. Its draws come from a generator of its own, so the
// game's draws stay those of the room.
#include "games/memory/MemoryCore.h"

#include <random>

class MemoryStandIn {
public:
    MemoryStandIn(int skill, std::mt19937& random) : m_skill(skill), m_random(random) {}

    int ChooseFirst(const MemoryCore& core, const int* lastSeen, int turn);
    int ChooseSecond(const MemoryCore& core, const int* lastSeen, int turn);

private:
    // Seen in a turn it still remembers, and still on the table.
    bool Knows(const MemoryCore& core, const int* lastSeen, int turn, int cell) const;
    // A cell on the table and not turned up this turn that the test accepts, drawn at random.
    template <class Test>
    int Pick(const MemoryCore& core, Test test);

    int m_skill;
    std::mt19937& m_random;
};
