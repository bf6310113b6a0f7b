#pragma once
#include "Generators.h"

// The Crazy Eights table's own pictures:
//   suitbuttons WxH: four suit buttons (spades, clubs, diamonds, hearts) sharing one placement
//       point, each drawn in its own quarter of the WxH box below and right of it; four cels a
//       button: normal, hover, disabled, pressed (16 cels).
//   suitmarker WxH suit=NAME cels=N: the named suit's badge over the box's lower right corner,
//       growing in from nothing to its full size at the last cel.
//   direction WxH shape=sign|clockwise|anticlockwise at=X,Y: the wooden sign of the turn's
//       direction, or the arrow drawn on it, that far from the placement point.
bool SuitButtonsArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool SuitMarkerArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool DirectionArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
