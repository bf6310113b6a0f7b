#pragma once
// What the games played by choosing cards share: the frame that marks a chosen card, the step
// that lays chosen cards off onto the discard pile one move each, and the undo command's state
// after such a step.
#include "base/Types.h"

class SolCard;
class SolHand;
class Solitaire_Game;
class vekView;

constexpr i32 SOL_VIEW_SELECTION = 3100012;
constexpr i32 SOL_SELECTION_PRIORITY = 200;

// The frame's view, made hidden, at the given priority.
vekView* MakeSolSelectionFrame(i32 priority);
// The frame moved onto the card and shown; priority -1 keeps the frame's own, 0 puts it just
// above the card.
void FrameSolCard(vekView* frame, const SolCard* card, i32 priority = -1);
void HideSolFrame(vekView* frame);
void DeleteSolFrame(vekView*& frame);
// The card laid onto the pile as a move of its own (the pile adds it, then its pile gives it up).
void LaySolCardOff(SolHand& onto, SolCard* card);
// The undo command and button open while a move of this deal can be taken back.
void RefreshSolUndo(Solitaire_Game& game);
// Whether the card is its pile's top card.
bool IsSolTopCard(const SolCard* card);
