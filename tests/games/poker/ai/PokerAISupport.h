/*
 * Puts a computer player's random draws and table situation under a test's control. A
 * ScriptedRandom installs itself through the random generator hook for its lifetime, so the code
 * under test draws from it without being handed it. AITestRules answers the rule queries from
 * plain fields, which a test may change between two calls on the same player. RecordBytes copies a
 * player's statistics so that two snapshots can be compared.
 */
#pragma once
// The computer player's tests: a generator that answers scripted values first and then a seeded
// sequence, counting its draws, and table rules with a switch for a casino tournament.
#include "base/RandomNumbers.h"
#include "games/poker/ai/PokerPlayer.h"

#include <deque>
#include <random>
#include <vector>

class ScriptedRandom : public RandomGenerator {
public:
    explicit ScriptedRandom(unsigned seed = 7) : engine(seed)
    {
        // The hook takes a lambda without captures, so the object is reached through this static
        // pointer. There is one pointer and one hook, so keep a single instance alive at a time.
        current = this;
        SetRandomGeneratorHook([]() -> RandomGenerator* { return current; });
    }
    ~ScriptedRandom()
    {
        SetRandomGeneratorHook(nullptr);
        current = nullptr;
    }
    u32 GetRandom(u32 limit) override
    {
        ++draws;
        if (!script.empty()) {
            const u32 v = script.front();
            script.pop_front();
            // A scripted value is reduced like a real draw: 7 under a limit of 5 answers 2. A
            // limit of 0 answers 0 but still uses up the value and counts as a draw.
            return limit == 0 ? 0 : v % limit;
        }
        return limit == 0 ? 0 : static_cast<u32>(engine() % limit);
    }
    void Then(std::initializer_list<u32> values) { script.insert(script.end(), values); }

    std::deque<u32> script;
    long draws = 0;

private:
    std::mt19937 engine;
    static inline ScriptedRandom* current = nullptr;
};

struct AITestRules : PokerGameRules {
    bool tournament = false;
    i16 position = 1;
    i32 gap = 0;
    i32 round = 0;
    i32 rounds = 0;
    int gameType = 0;
    int gameNumber = 0;
    void GetTournamentPosition(i16, i16* pshPosition, i32* plGap) const override
    {
        *pshPosition = position;
        *plGap = gap;
    }
    i32 GetTournamentRound() const override { return round; }
    i32 GetTournamentRounds() const override { return rounds; }
    int GetGameType() const override { return gameType; }
    int GetGameNumber() const override { return gameNumber; }
    i32 GetBetAfterDraw() const override { return 500; }
    i32 GetMultiplier() const override { return 1; }
    i32 GetChipValue() const override { return 1; }
    i16 GetWildCardType() const override { return 0; }
    bool IsCasinoTournamentInProgress() const override { return tournament; }
};

// The whole statistics record as bytes, to show what an operation changed.
inline std::vector<u8> RecordBytes(const PokerPlayer& p)
{
    const PokerOpponentStats& stats = p.GetOpponentStats();
    const u8* bytes = reinterpret_cast<const u8*>(&stats);
    return std::vector<u8>(bytes, bytes + sizeof stats);
}
