#pragma once
// When the table shows the human's three buttons: take back the melds of this turn, ask the
// partner before going out, and end the hand at an empty stock. The end-hand button also shows
// when the pile is there but may not be taken, so that the human is never left without a move.
class CanastaState;
class CanastaAI;

// busy: the room's script is running a move.
bool ShowsTakeBackButton(const CanastaState& state, bool busy);
bool ShowsAskPartnerButton(const CanastaState& state, CanastaAI& ai, bool busy);
bool ShowsEndHandButton(const CanastaState& state, bool busy);
