/*
 * Makes a new solver state for a game id and lets the way it is made be swapped at run time.
 * MakeSolSearchState calls whatever function maker points to, at first MakeBuiltIn, which picks
 * the class by id. SetSolSearchStateMaker changes that pointer for the whole program, so a caller
 * that wants its maker in place only for a while has to hand the returned pointer back afterwards.
 */
#include "games/solitaire/solver/SolSearchStates.h"

#include "games/solitaire/solver/BaronSearchState.h"
#include "games/solitaire/solver/BristolSearchState.h"
#include "games/solitaire/solver/CanfieldSearchState.h"
#include "games/solitaire/solver/ClockSearchState.h"
#include "games/solitaire/solver/EagleSearchState.h"
#include "games/solitaire/solver/EightSearchState.h"
#include "games/solitaire/solver/FourFreeSearchState.h"
#include "games/solitaire/solver/FourSeasonsSearchState.h"
#include "games/solitaire/solver/GolfSearchState.h"
#include "games/solitaire/solver/KlondikeSearchState.h"
#include "games/solitaire/solver/NestorSearchState.h"
#include "games/solitaire/solver/PenguinSearchState.h"
#include "games/solitaire/solver/PyramidSearchState.h"
#include "games/solitaire/solver/SeahavenSearchState.h"

#include <new>

namespace {

// The same numbers select the displays in MakeSolSearchView, so a new game that is to have both
// has to be entered in both places.
constexpr i32 kBaroness = 2;
constexpr i32 kBristol = 6;
constexpr i32 kCanfield = 8;
constexpr i32 kClock = 9;
constexpr i32 kEagle = 11;
constexpr i32 kEight = 12;
constexpr i32 kFreeCell = 17;
constexpr i32 kFourSeasons = 18;
constexpr i32 kGolf = 20;
constexpr i32 kKlondike = 21;
constexpr i32 kNestor = 23;
constexpr i32 kPenguin = 24;
constexpr i32 kPyramid = 26;
constexpr i32 kSeaHaven = 28;

// Null stands for two things, an id without a state and no memory left; the caller can't tell them
// apart.
SolitaireSearchState* MakeBuiltIn(i32 id)
{
    // A state is large (its position, history and undo copies): a failed allocation keeps the
    // game's ordinary deal.
    switch (id) {
    case kBaroness:
        return new (std::nothrow) BaronSearchState;
    case kBristol:
        return new (std::nothrow) BristolSearchState;
    case kCanfield:
        return new (std::nothrow) CanfieldSearchState;
    case kClock:
        return new (std::nothrow) ClockSearchState;
    case kEagle:
        return new (std::nothrow) EagleSearchState;
    case kEight:
        return new (std::nothrow) EightSearchState;
    case kFreeCell:
        return new (std::nothrow) FourFreeSearchState;
    case kFourSeasons:
        return new (std::nothrow) FourSeasonsSearchState;
    case kGolf:
        return new (std::nothrow) GolfSearchState;
    case kKlondike:
        return new (std::nothrow) KlondikeSearchState;
    case kNestor:
        return new (std::nothrow) NestorSearchState;
    case kPenguin:
        return new (std::nothrow) PenguinSearchState;
    case kPyramid:
        return new (std::nothrow) PyramidSearchState;
    case kSeaHaven:
        return new (std::nothrow) SeahavenSearchState;
    default:
        return nullptr;
    }
}

// Never null: it starts at the built-in maker and the setter turns null into it, so
// MakeSolSearchState calls it unchecked.
SolSearchStateMaker maker = &MakeBuiltIn;

}  // namespace

SolitaireSearchState* MakeSolSearchState(i32 id) { return maker(id); }

SolSearchStateMaker SetSolSearchStateMaker(SolSearchStateMaker next)
{
    // Read before the pointer changes; the very first call returns MakeBuiltIn, not null.
    const SolSearchStateMaker before = maker;
    maker = next ? next : &MakeBuiltIn;
    return before;
}
