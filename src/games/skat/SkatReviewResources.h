#pragma once
// The pictures, texts and places of the Skat review of tricks, named once.
#include "base/Types.h"
#include "card/TrickReviewLayout.h"

constexpr i32 SKAT_VIEW_REVIEW_AFTER_HAND = 3100257;
constexpr i32 SKAT_VIEW_REVIEW_IN_PLAY = 3100270;
constexpr i32 SKAT_VIEW_REVIEW_TRICK_FRAME = 3100101;
constexpr i32 SKAT_VIEW_REVIEW_LED = 3100102;
constexpr i32 SKAT_VIEW_REVIEW_WON = 3100103;
constexpr i32 SKAT_VIEW_REVIEW_NAME_PLATE = 3100104;
constexpr i32 SKAT_VIEW_REVIEW_POINTS_PLATE = 3100105;
constexpr i32 SKAT_VIEW_REVIEW_PLAYED = 3108008;
constexpr i32 SKAT_VIEW_REVIEW_PREVIOUS = 3300205;
constexpr i32 SKAT_VIEW_REVIEW_NEXT = 3300206;

constexpr i32 SKAT_FONT_REVIEW_SMALL = 4;

constexpr i32 SKAT_TEXT_DONE = 500046;
constexpr i32 SKAT_TEXT_REPLAY_CAPTION = 3100302;
constexpr i32 SKAT_TEXT_REPLAY = 3100304;
constexpr i32 SKAT_TEXT_REPLAY_TIP = 3100307;
constexpr i32 SKAT_TEXT_REPLAY_FROM_TRICK = 3100308;
constexpr i32 SKAT_TEXT_REPLAY_FROM_START = 3100309;
constexpr i32 SKAT_TEXT_REPLAY_BID_AGAIN = 3100312;
constexpr i32 SKAT_TEXT_REVIEW_TITLE = 3100356;
constexpr i32 SKAT_TEXT_LAST_TRICK_TITLE = 3100357;
constexpr i32 SKAT_TEXT_TRICK_NUMBER = 3100358;
constexpr i32 SKAT_TEXT_SKAT_BOX = 3118000;
constexpr i32 SKAT_TEXT_OPPONENT_GAVE_UP = 3118004;
constexpr i32 SKAT_TEXT_DECLARER_GAVE_UP = 3118007;
constexpr i32 SKAT_TEXT_GIVEN_UP = 3118008;
constexpr i32 SKAT_TEXT_SAID_KONTRA = 3118011;
constexpr i32 SKAT_TEXT_SAID_RE = 3118012;
constexpr i32 SKAT_TEXT_CONTRACT_CAPTION = 3118021;
constexpr i32 SKAT_TEXT_AS_DEALT = 3118086;
constexpr i32 SKAT_TEXT_RAMSCH_REVIEW = 3118087;
constexpr i32 SKAT_TEXT_LED_BY = 3118089;
constexpr i32 SKAT_TEXT_WON_BY = 3118090;
constexpr i32 SKAT_TEXT_TRICK_POINTS = 3118091;
constexpr i32 SKAT_TEXT_REVIEW_CARD_POINTS = 3118092;

// Each player's places, by player 0, 1, 2, in dialog coordinates.
struct SkatReviewPlaces {
    TrickReviewPoint namePlate;
    TrickReviewPoint trickCard;
};
inline constexpr SkatReviewPlaces kSkatReviewAfterHand[3] = {
    {{210, 385}, {215, 260}},
    {{33, 314}, {132, 218}},
    {{390, 314}, {296, 218}},
};
inline constexpr SkatReviewPlaces kSkatReviewInPlay[3] = {
    {{134, 208}, {140, 130}},
    {{46, 135}, {52, 57}},
    {{220, 135}, {226, 57}},
};
// After the hand the ten cards of each hand, 19 apart: across for player 0, down for the others.
inline constexpr TrickReviewPoint kSkatReviewFirstHandCard[3] = {{127, 347}, {39, 117}, {396, 117}};
constexpr i32 SKAT_REVIEW_HAND_STEP = 19;
// The points plate under a trick card, and the marks beside it.
constexpr TrickReviewPoint SKAT_REVIEW_POINTS_OFFSET{-3, 55};
constexpr TrickReviewPoint SKAT_REVIEW_MARK_OFFSET{34, 0};
