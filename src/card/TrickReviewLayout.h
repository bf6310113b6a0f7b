#pragma once
// Where the review of tricks puts each seat's pieces, for cards of 54 x 77, plates of 90 x 18,
// markers of 18 x 18 and labels of 48 x 16, in dialog coordinates. Browse mode's dialog is
// 624 x 440, last-trick mode's 576 x 300, each with a frame of 8 and a title bar of 28. Nothing
// lies over another piece: the plates, markers and labels beside the cards, each card's index
// in the strip the next card leaves, and all of it inside the frame's gold rule.
#include "base/Types.h"

struct TrickReviewPoint {
    i32 x, y;
};

// One seat's places in one mode; browse mode alone shows the hand and the passed cards.
struct TrickReviewSeatPlaces {
    TrickReviewPoint plate;
    TrickReviewPoint trickCard;
    // The first marker of the seat's trick card, and where a second one (its card led and won)
    // stands from it.
    TrickReviewPoint marker;
    TrickReviewPoint secondMarker;
    // A game's label of the trick card (Hearts: its points).
    TrickReviewPoint label;
    TrickReviewPoint hand;
    TrickReviewPoint passed;
};

// Across (South, North) a card shows its 17 pixels; down (West, East) 23, an index and a margin.
constexpr i32 TRICK_REVIEW_ACROSS_STEP = 17;
constexpr i32 TRICK_REVIEW_DOWN_STEP = 23;
// The played mark of a hand card lies in the strip the next card leaves, clear of the index.
constexpr TrickReviewPoint TRICK_REVIEW_MARK_ACROSS{2, 26};
constexpr TrickReviewPoint TRICK_REVIEW_MARK_DOWN{16, 4};

// By seat South, West, North, East.
inline constexpr TrickReviewSeatPlaces kTrickReviewBrowse[4] = {
    {{175, 393}, {193, 229}, {173, 268}, {0, 20}, {249, 290}, {91, 312}, {159, 229}},
    {{20, 402}, {102, 188}, {80, 188}, {0, 20}, {105, 269}, {20, 44}, {102, 176}},
    {{175, 125}, {193, 147}, {249, 147}, {0, 20}, {143, 147}, {91, 44}, {193, 147}},
    {{330, 402}, {284, 188}, {340, 188}, {0, 20}, {287, 269}, {366, 44}, {284, 176}},
};
inline constexpr TrickReviewSeatPlaces kTrickReviewLast[4] = {
    {{228, 190}, {172, 132}, {152, 191}, {-20, 0}, {228, 210}, {}, {}},
    {{16, 118}, {110, 88}, {88, 88}, {-20, 0}, {113, 167}, {}, {}},
    {{76, 46}, {172, 44}, {228, 44}, {20, 0}, {118, 66}, {}, {}},
    {{290, 118}, {234, 88}, {290, 88}, {20, 0}, {237, 167}, {}, {}},
};

// The rest of each mode: the trick panel, the OK button and the dividing line (browse: down
// between the table and the panel; last trick: across above OK).
struct TrickReviewFrame {
    TrickReviewPoint panel;
    TrickReviewPoint ok;
    TrickReviewPoint line;
    i32 lineLength;
};
inline constexpr TrickReviewFrame kTrickReviewBrowseFrame{{436, 44}, {520, 390}, {428, 40}, 384};
inline constexpr TrickReviewFrame kTrickReviewLastFrame{{388, 44}, {246, 242}, {14, 234}, 548};

// The title sits in the title bar, this far inside the frame's edges.
constexpr i32 TRICK_REVIEW_TITLE_X = 18;
constexpr i32 TRICK_REVIEW_TITLE_Y = 9;
