#pragma once
// Where the Tarot review puts its pieces, in dialog coordinates, for Tarot cards of 60 x 95, name
// plates of 90 x 18, points plates of 54 x 16 and marks of 18 x 18. The whole hand's dialog is
// 624 x 440, the last trick's 576 x 300, each with a frame of 8 and a title bar of 28. No plate
// or mark lies over a card's index: each hand card's index shows in the strip the next card
// leaves, the points and marks stand beside the trick's cards, and in the whole hand, where four
// hands of 18 fill the frame, each name plate lies over the lower edge of its hand. All of it
// stays inside the frame's gold rule.
#include "base/Types.h"
#include "card/TrickReviewLayout.h"

struct TarotReviewSeatPlaces {
    TrickReviewPoint plate;
    TrickReviewPoint trickCard;
    TrickReviewPoint points;
    // The first mark beside the trick card, and the second when the seat led and won.
    TrickReviewPoint mark;
    TrickReviewPoint secondMark;
    // The first card of the hand (whole hand only).
    TrickReviewPoint hand;
};

// South and North lay their hands across, West and East down.
constexpr i32 TAROT_REVIEW_ACROSS_STEP = 17;
constexpr i32 TAROT_REVIEW_DOWN_STEP = 16;

// By seat South, West, North, East. The trick's cards overlap like a trick on the table, each
// index clear; the points and marks of each stand in the corner beside it.
inline constexpr TarotReviewSeatPlaces kTarotReviewWholeHand[4] = {
    {{210, 403}, {134, 231}, {196, 284}, {196, 304}, {216, 304}, {80, 328}},
    {{16, 385}, {84, 185}, {80, 284}, {84, 304}, {104, 304}, {16, 40}},
    {{210, 115}, {134, 139}, {80, 141}, {84, 161}, {104, 161}, {80, 40}},
    {{403, 385}, {184, 185}, {196, 141}, {196, 161}, {216, 161}, {433, 40}},
};
inline constexpr TarotReviewSeatPlaces kTarotReviewDuringHand[4] = {
    {{274, 209}, {160, 132}, {222, 185}, {222, 205}, {242, 205}, {}},
    {{16, 126}, {110, 86}, {56, 86}, {90, 104}, {70, 104}, {}},
    {{16, 44}, {160, 40}, {106, 42}, {110, 62}, {130, 62}, {}},
    {{274, 126}, {210, 86}, {274, 86}, {274, 104}, {294, 104}, {}},
};
// Drawn in this order, so that each card's index shows: North, West and East, South.
inline constexpr i32 kTarotReviewTrickPriority[4] = {3, 2, 1, 2};

// The rest of each mode.
struct TarotReviewFrame {
    TrickReviewPoint panel;
    TrickReviewPoint ok;
};
inline constexpr TarotReviewFrame kTarotReviewWholeHandFrame{{252, 141}, {513, 392}};
inline constexpr TarotReviewFrame kTarotReviewDuringHandFrame{{386, 44}, {217, 238}};

// The whole hand's column right of the table: the contract, the chien and their button.
constexpr TrickReviewPoint TAROT_REVIEW_CONTRACT_BOX{506, 48};
constexpr i32 TAROT_REVIEW_CONTRACT_BOX_HEIGHT = 50;
constexpr TrickReviewPoint TAROT_REVIEW_CONTRACT_TEXT{510, 58};
constexpr TrickReviewPoint TAROT_REVIEW_CHIEN_BOX{506, 110};
constexpr i32 TAROT_REVIEW_CHIEN_BOX_HEIGHT = 200;
constexpr TrickReviewPoint TAROT_REVIEW_CHIEN_CARD{525, 124};
constexpr TrickReviewPoint TAROT_REVIEW_ORIGINAL_CHIEN{513, 316};
constexpr i32 TAROT_REVIEW_COLUMN_WIDTH = 99;

// The lines: across above OK during the hand; down between the table and the column, and across
// above OK in the column, for the whole hand.
struct TarotReviewLine {
    TrickReviewPoint at;
    i32 width, height;
};
inline constexpr TarotReviewLine kTarotReviewLines[3] = {
    {{16, 234}, 544, 1},
    {{500, 40}, 1, 384},
    {{506, 384}, 99, 1},
};

// The title sits in the title bar, this far inside the frame's edges.
constexpr i32 TAROT_REVIEW_TITLE_X = 18;
constexpr i32 TAROT_REVIEW_TITLE_Y = 9;
