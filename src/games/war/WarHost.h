#pragma once
// What the War flow asks of its table beyond every game's: the play-a-card script for a play the
// state has already made, the player blocks the statistics go into (one for each human seat),
// and the preset hands of the settings file.
#include "card/TableHost.h"
#include "games/war/WarRecord.h"

#include <string>

// One card played and what it decided, as WarState::PlayCard answered.
struct WarPlay {
    int seat = 0;
    int winner = -1;
    bool close = false;
    CardCode card = 0;
    CardCode warCards[WAR_NUM_SEATS][WAR_MAX_DOWN] = {};
};

class WarHost : public virtual TableHost {
public:
    // Animates the play; the flow goes on when it ends.
    virtual void RunWarPlayScript(const WarPlay& play) = 0;
    // The War block of the seat's player, nullptr when there is none; and writing its file.
    virtual u8* GetSeatBlock(int seat) = 0;
    virtual void SaveSeatPlayer(int seat) = 0;
    // The settings file's value of the key, empty when there is none.
    virtual std::string ReadPresetKey(const char* key) = 0;
};
