/*
 * Splits remarks by their delay: zero or more goes to the base host, negative is only recorded.
 */
#include "games/gin/GinHeadless.h"

#include "games/gin/GinTable.h"

void GinHeadlessHost::SpeakRemark(const SpeechRequest& request, int delayTicks)
{
    if (delayTicks >= 0) {
        HeadlessTableHost::SpeakRemark(request, delayTicks);
        return;
    }
    spoken.push_back(request);
}

void GinHeadlessHost::DealHands() { ginTable->Deal(); }
