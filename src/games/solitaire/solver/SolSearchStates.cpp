#include "games/solitaire/solver/SolSearchStates.h"

#include "games/solitaire/solver/CanfieldSearchState.h"
#include "games/solitaire/solver/EightSearchState.h"
#include "games/solitaire/solver/FourFreeSearchState.h"
#include "games/solitaire/solver/GolfSearchState.h"
#include "games/solitaire/solver/KlondikeSearchState.h"
#include "games/solitaire/solver/PenguinSearchState.h"
#include "games/solitaire/solver/SeahavenSearchState.h"

#include <new>

namespace {

constexpr i32 kCanfield = 8;
constexpr i32 kEight = 12;
constexpr i32 kFreeCell = 17;
constexpr i32 kGolf = 20;
constexpr i32 kKlondike = 21;
constexpr i32 kPenguin = 24;
constexpr i32 kSeaHaven = 28;

SolitaireSearchState* MakeBuiltIn(i32 id)
{
    // A state is large (its position, history and undo copies): a failed allocation keeps the
    // game's ordinary deal.
    switch (id) {
    case kCanfield:
        return new (std::nothrow) CanfieldSearchState;
    case kEight:
        return new (std::nothrow) EightSearchState;
    case kFreeCell:
        return new (std::nothrow) FourFreeSearchState;
    case kGolf:
        return new (std::nothrow) GolfSearchState;
    case kKlondike:
        return new (std::nothrow) KlondikeSearchState;
    case kPenguin:
        return new (std::nothrow) PenguinSearchState;
    case kSeaHaven:
        return new (std::nothrow) SeahavenSearchState;
    default:
        return nullptr;
    }
}

SolSearchStateMaker maker = &MakeBuiltIn;

}  // namespace

SolitaireSearchState* MakeSolSearchState(i32 id) { return maker(id); }

SolSearchStateMaker SetSolSearchStateMaker(SolSearchStateMaker next)
{
    const SolSearchStateMaker before = maker;
    maker = next ? next : &MakeBuiltIn;
    return before;
}
