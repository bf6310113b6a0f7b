#pragma once
// The room script's states as the game runs them: each state runs one step of the hand, which
// sets the next state and its wait. The on-screen room script and the headless host both
// dispatch through here; state 0, the making of the game, is the room's own.
class PinochleGame;

void RunPinochleState(PinochleGame& game, int state);
