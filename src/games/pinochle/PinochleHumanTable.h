#pragma once
// What the human at the Pinochle table answers through: the bid and trump dialogs, the meld box
// and the standings, opened when the table asks and brought in line with the game whenever the
// table is drawn again. Lives as long as the table it stands on, shorter than the game.
#include "games/pinochle/PinochleDialogs.h"
#include "games/pinochle/PinochleHost.h"
#include "games/pinochle/PinochleMeldBox.h"

#include <functional>

class PinochleGame;
class vekPlane;

class PinochleHumanTable {
public:
    PinochleHumanTable(PinochleGame& game, vekPlane* plane) : dialogs(game), meldBox(game, plane) {}

    // The human's bid, trump or meld is asked for.
    void Ask(PinochleAsk what);
    // The standings of the hand; ok runs when OK closes them after the hand's last trick.
    void ShowStandings(std::function<void()> ok) { dialogs.OpenStandings(std::move(ok)); }
    void Update() { meldBox.Update(); }

    PinochleDialogs dialogs;
    PinochleMeldBox meldBox;
};
