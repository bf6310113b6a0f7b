#pragma once
#include "Generators.h"

// The poker table's pictures:
//   pokerchips WxH stacks=N chips=M colour=NAME: N short stacks of up to M chips each, of that
//       colour with cream edge marks, gathered in the box's lower middle.
//   pokerpanel WxH: the cream, gold-ruled panel behind the pot's total and the hands line.
//   pokerplaque WxH side=left|right: a seat's action plaque, its rounded end away from the table.
//   pokertag WxH cels=N: a small tab laid over a card, one colour a cel (gold, red, cream).
//   pokerchipbutton DxD at=X,Y value=TEXT colour=NAME edge=NAME ink=NAME: one chip of the bet
//       dialog, placed at (X, Y) on the dialog by its margins; four cels (normal, pressed,
//       disabled, hover).
bool PokerChipButtonArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
//   pokerlabels WxH [dialog options] labels="X,Y,TEXT|...": a dialog panel with words drawn on it,
//       each centred on X at the baseline Y.
//   pokerway WxH text=TEXT: a way of declaring both halves, 2 cels (not available, available).
bool PokerLabelsArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool PokerWayArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool PokerChipsArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool PokerPanelArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool PokerPlaqueArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool PokerTagArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
