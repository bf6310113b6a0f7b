#pragma once

// What a game's table-talk chooser asks the shell to have a seat's character say.
struct SpeechRequest {
    int seat = 0;
    int situation = -1;    // situation id, -1 = none
    int alternative = -1;  // a second situation id, -1 = none
    double alternativeProbability = 0.0;
    double importance = 0.5;
};
