/*
 * Keeps an arcade game's round number and running total by the limits in a constant row found by
 * id. End adds a round's points and settles whether the game is over; Advance works from the round
 * and total that End left. Both live in the game, so the rows stay unchanged.
 */
#include "games/solitaire/rules/SolArcadeRound.h"

#include "games/solitaire/core/SolArcade.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolTable.h"
#include "veklib/vekProp.h"

namespace {

constexpr SolArcadeRound kRounds[] = {
    {45, 2, 3, 50000, 75000, false},  {49, 2, 3, 80000, 120000, false}, {48, 2, 3, 80000, 120000, true},
    {47, 3, 4, 30000, 40000, false},  {46, 3, 4, 120000, 160000, false},
};

}  // namespace

const SolArcadeRound* FindSolArcadeRound(i32 id)
{
    for (const SolArcadeRound& r : kRounds)
        if (r.id == id)
            return &r;
    return nullptr;
}

void SolArcadeRound::Advance(Solitaire_Game& game) const
{
    ++game.round;
    if (game.round == regularRounds + 1 && game.totalScore < threshold)
        game.round = 1;
    // With 3 rounds at most, round 3 steps to 4 and wraps to 1, which clears the total below.
    if (game.round > maxRounds)
        game.round = 1;
    if (game.round == 1)
        game.totalScore = 0;
}

bool SolArcadeRound::IsWon(const Solitaire_Game& game) const
{
    return game.totalScore >= winningTotal && (wonInAnyRound || game.round == maxRounds);
}

void SolArcadeRound::End(Solitaire_Game& game, bool quit) const
{
    GetSolTable().StopSound(SOL_SOUND_TEN_SECONDS);
    game.totalScore += game.GetRoundScore();
    game.totalScore += game.GetTimeBonus();
    if ((game.round == regularRounds && game.totalScore < threshold) || game.round == maxRounds || quit) {
        // Jumping to the last round makes the next Advance wrap to round 1, and meets the round
        // condition in IsWon.
        game.round = maxRounds;
        game.gameOver = true;
    }
    // A game ended before its last round shows the round it ended in, as its standings do.
    game.ShowArcadeRound();
    if (game.clockView)
        game.clockView->SetCycle(nullptr);
    GetSolTable().SetScriptState(game.IsWon() ? SOL_SCRIPT_CELEBRATE : SOL_SCRIPT_END, 0);
}
