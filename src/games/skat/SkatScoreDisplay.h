#pragma once
// The score panel at the top left of the Skat table: the three players with their scores, in
// play also the card points taken so far, and under them the hand counter. Made once; every
// refresh fills, moves, shows and hides its texts.
#include "games/skat/SkatRecord.h"
#include "veklib/vekObject.h"

class vekText;
class vekView;

class SkatScoreDisplay : public vekObject {
public:
    ~SkatScoreDisplay() override = default;
    void Init();
    void Refresh();

    vekView* background = nullptr;
    vekText* names[SKAT_NUM_PLAYERS] = {};
    vekText* scores[SKAT_NUM_PLAYERS] = {};
    vekText* points[SKAT_NUM_PLAYERS] = {};
    vekText* footer = nullptr;
    vekText* pointsHeading = nullptr;
    vekText* nameHeading = nullptr;
    vekText* scoreHeading = nullptr;
};
