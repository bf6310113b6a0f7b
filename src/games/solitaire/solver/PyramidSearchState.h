#pragma once
// Pyramid's greedy player: two free cards whose ranks make thirteen leave together, a king alone;
// the pyramid and the row keep fixed places, a removed card leaving its place empty. The one
// player without a bound on turns: only its history's 400 entries stop a long play-out.
#include "games/solitaire/solver/SolSearchState.h"

#include <climits>

// A move of this game also names the place within the pyramid or the row.
struct PyramidMove {
    i32 from = 0;
    i32 to = 0;
    i32 index = 0;
};
static_assert(sizeof(PyramidMove) == 12, "a Pyramid move is three ints");

struct PyramidPosition {
    SolStack stock;
    SolStack pyramid;
    SolStack foundation;
    SolStack flip;
    SolStack waste;
    SolStack reserve;
    PyramidMove moves[SOL_SEARCH_HISTORY];
    i32 numMoves;
    u8 clearAll;
    u8 noReserve;
    u8 singleWaste;
    CardCode dealOrder[52];
};

using PyramidTurn = SolSearchPair<PyramidMove>;

class PyramidSearchState : public SolSearchGame<PyramidSearchState, PyramidPosition, PyramidTurn> {
public:
    static constexpr i32 kStock = 1;
    static constexpr i32 kPyramid = 2;
    static constexpr i32 kFlip = 3;
    static constexpr i32 kWaste = 4;
    static constexpr i32 kReserve = 6;
    static constexpr i32 kFoundation = 7;
    static constexpr i32 kPlaces = 28;
    static constexpr i32 kRowPlaces = 7;
    static constexpr i32 kStuckEntries = 400;
    static constexpr i32 kTurnLimit = INT_MAX;

    void Reset(const CardCode* given);
    void Reset(bool clearAll, bool noReserve, bool singleWaste, const CardCode* given = nullptr);
    void Lay(SolSearchDeck& deck);
    void RecordDeal();
    bool ChooseMove(PyramidTurn& turn);
    void ApplyMove(const PyramidTurn& turn);
    bool IsStuck();
    bool IsWon();

    bool IsExposed(i32 place);
    i32 NumParents(i32 place);
    // The row's places in use: 7, none without the row.
    i32 RowPlaces() const { return state.noReserve ? 0 : kRowPlaces; }

    SolStack* Pile(i32 id);

private:
    bool PyramidEmpty() const;
    bool FindPartner(i32 place, PyramidTurn& turn);
    bool SingleOrPartnerOfTop(i32 id, bool withFlip, PyramidTurn& turn);
    CardCode Take(const PyramidMove& move);
};
