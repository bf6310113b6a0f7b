#pragma once
// What Tarot's flow asks of its table beyond every game's requests: the two chien animations,
// a refusal shown to the human, a sound, the review again after a replay, and the debug preset deal's settings keys. The room
// answers on screen; TarotHeadlessHost answers at once.
#include "card/TableHost.h"

#include <string>

class TarotHost : public virtual TableHost {
public:
    // The chien flies into the taker's hand (the flow goes on in phase 5).
    virtual void RunInputChienScript() = 0;
    // A computer taker's discards fly to the chien's place; then FinishChienExchange.
    virtual void RunOutputChienScript() = 0;
    // The human's move was refused with this reason (TarotRefusal).
    virtual void ShowRefusal(int reason) = 0;
    virtual void PlaySound(i32 sound) = 0;
    // A replay has ended: the review of the whole hand opens again at the trick it showed.
    virtual void ReopenReview() = 0;
    // The settings file's value of a debug preset key, empty when it has none.
    virtual std::string ReadPresetKey(const char* key) = 0;
};
