#pragma once
// The two scripts that drive a solitaire table: the room script, whose states are the life of a
// deal (set up, deal, rest after each move, finish a click move, celebrate, end), and the deal
// script, which deals the opening cards one at a time as the room script's sub-script. Both ask
// only the table (SolTable) and the current game, so they run alike on screen and headless.
#include "base/Types.h"
#include "veklib/vekScript.h"

// The room script's states besides those SolTable.h names.
constexpr i32 SOL_SCRIPT_ENTER = 0;
constexpr i32 SOL_SCRIPT_NEW_GAME = 1;
constexpr i32 SOL_SCRIPT_BEFORE_DEAL = 2;
constexpr i32 SOL_SCRIPT_DEAL = 3;
// Ticks between the set-ups on entering and the deal.
constexpr i32 SOL_SCRIPT_SETUP_TICKS = 10;

class RoomSolScript : public vekScript {
public:
    void HandleState() override;
};

// The deal script's states.
constexpr i32 SOL_DEAL_START = 0;
constexpr i32 SOL_DEAL_CARD = 1;
constexpr i32 SOL_DEAL_NEXT = 2;
constexpr i32 SOL_DEAL_DONE = 3;

class SolDealScript : public vekScript {
public:
    SolDealScript();
    ~SolDealScript() override;
    SolDealScript(const SolDealScript&) = delete;
    SolDealScript& operator=(const SolDealScript&) = delete;

    void HandleState() override;
};

// The pile that takes the next dealt card.
extern i32 dealHandIndex;
// The deal in progress, else null.
extern SolDealScript* solDealScript;

// For a rule set whose PrepareDeal lays out its own opening: the deal goes straight to its end.
void SkipSolDealToEnd();
// Whether a rule set asked for the deal's end since the last call (the headless deal has no script).
bool TakeSolDealSkip();
