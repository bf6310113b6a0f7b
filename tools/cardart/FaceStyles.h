#pragma once
// The looks of the six face sets and their jokers: stock, inks, index type, pip drawing, how the
// court cards are drawn and with which colours.
#include "Canvas.h"
#include "Suits.h"

namespace cardart {

enum class CourtLook {
    DoubleHeaded, // the traditional mirrored bust
    Portrait,     // one bust in an oval cameo
    Emblem,       // the court's crown, diadem or cap over a large pip
    Flat,         // a mirrored bust of flat shapes, split on the diagonal
};

enum class Border { None, Rule, Ornate };

struct CourtColours {
    Rgb robes[4]; // the robe of suit s is robes[s - 1], its lining robes[s % 4]
    Rgb trim;
    Rgb jewel;
    Rgb skin;
    Rgb hair;
    Rgb beard;
    Rgb line;
    Rgb panel;
    Rgb steel;
};

struct FaceStyle {
    int faceSet;
    Rgb stockTop;
    Rgb stockBottom;
    Rgb outline;
    Rgb ink[5]; // by card-code suit; 0 unused
    Font rankFont;
    Font tenFont;
    double rankSize;  // font size of the corner rank
    double indexPip;  // height of the pip under the corner rank
    bool largeIndex;  // indices in two corners only, big
    SuitLook pips;
    double pipSize;
    double acePip;
    CourtLook court;
    CourtColours colours;
    Border border;
    Rgb borderColour;
};

// The six face sets, and 3150001, which has only its own pair of jokers.
const FaceStyle& StyleOfFaceSet(int faceSet);

} // namespace cardart
