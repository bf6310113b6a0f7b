#include "games/solitaire/solver/SolSearchStates.h"

namespace {

SolitaireSearchState* MakeNone(i32) { return nullptr; }

SolSearchStateMaker maker = &MakeNone;

}  // namespace

SolitaireSearchState* MakeSolSearchState(i32 id) { return maker(id); }

SolSearchStateMaker SetSolSearchStateMaker(SolSearchStateMaker next)
{
    const SolSearchStateMaker before = maker;
    maker = next ? next : &MakeNone;
    return before;
}
