#pragma once
// The round of the five arcade games: how many rounds a game has, the total that earns the last
// one, the total that wins, the round's number at each new deal and the end of a round.
#include "base/Types.h"

class Solitaire_Game;

struct SolArcadeRound {
    i32 id;
    i32 regularRounds;  // played in every game
    i32 maxRounds;      // the extra one follows when the total reached the threshold
    i32 threshold;
    i32 winningTotal;
    bool wonInAnyRound;  // the winning total wins from the first round on

    // The next deal's round: the one after the last regular round only at the threshold, and
    // round 1 of a new game after the last; a new game starts from a total of 0.
    void Advance(Solitaire_Game& game) const;
    bool IsWon(const Solitaire_Game& game) const;
    // The round's score and time bonus added to the total; the game ends after its last round,
    // short of the threshold, or on a quit; the clock stops and the room shows the win or the end.
    void End(Solitaire_Game& game, bool quit) const;
};

// The round of an arcade game's id; null for any other id.
const SolArcadeRound* FindSolArcadeRound(i32 id);

constexpr i32 SOL_SOUND_TOWER_FIRST = 7009;
constexpr i32 SOL_SOUND_ARCADE_PLAY = 7014;
constexpr i32 SOL_SOUND_ARCADE_REFUSED = 7008;
