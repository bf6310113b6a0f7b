// The piles of games 9, 14, 18, 35-45, 48 and 49: their rows and their classes' makers.
#include "games/solitaire/core/SolPileClasses2.h"
#include "games/solitaire/core/SolPileRow.h"
#include "games/solitaire/core/SolPileRowWords.h"

#include <iterator>

namespace {

using namespace SolPileRowWords;

// first, last, kind, x, y, fan, dealt down, up, capacity, build, empty, empty rank, sequence,
// move-out, wrap, pile image, outline [, rank step, face-down step, capacity step, image option]

// The hours round the dial, from one o'clock to twelve, then the kings and the middle. The empty
// rules 10 and 13 take nothing; the class judges every card itself.
constexpr SolPileRow kClock[] = {
    {0, 9, T, E(366, 432, 463, 432, 366, 293, 220, 154, 123, 154), E(26, 79, 172, 265, 318, 335, 318, 265, 172, 79),
     STACKED, 4, 0, 13, 10, 10, 0, 0, 0, N, Y, Y},
    {10, 11, T, E(220, 293), E(26, 9), STACKED, 4, 0, 13, 10, 10, 0, 0, 0, N, Y, Y},
    {12, 12, D, E(37), E(155), DOWN, 0, 1, 4, 0, 13, 0, 0, 2, N, N, Y},
    {13, 13, W, E(333), E(172), STACKED, 0, 0, 1, 10, 10, 0, 0, 0, N, Y, Y},
};

// The player's five cards, the kitty and the led card, and the trick.
constexpr SolPileRow kEuchreSol[] = {
    {0, 4, T, E(180, 250, 320, 390, 460), E(300), STACKED, 0, 1, 1, 10, 10, 0, 0, 1, Y, N, Y},
    {5, 5, W, E(160), E(50), STACKED, 0, 0, 1, 10, 4, 0, 0, 2, Y, Y, Y},
    {6, 6, W, E(320), E(50), STACKED, 0, 0, 52, 10, 4, 0, 0, 2, Y, Y, Y},
    {7, 7, F, E(320), E(200), DOWN, 0, 0, 1, 10, 4, 0, 0, 2, N, N, Y},
};

constexpr SolPileRow kFourSeasons[] = {
    {0, 0, T, E(300), E(100), STACKED, 0, 1, 15, 2, 4, 0, 0, 0, Y, N, Y},
    {1, 3, T, E(200, 300, 400), E(200), STACKED, 0, 1, 15, 2, 4, 0, 0, 0, Y, N, Y},
    {4, 4, T, E(300), E(300), STACKED, 0, 1, 15, 2, 4, 0, 0, 0, Y, N, Y},
    {5, 5, W, E(95), E(200), STACKED, 0, 0, 52, 10, 4, 0, 0, 0, Y, Y, Y},
    {6, 6, F, E(200), E(100), STACKED, 0, 1, 13, 4, 3, 0, 0, 2, Y, Y, Y},
    {7, 7, F, E(400), E(100), STACKED, 0, 0, 13, 4, 3, 0, 0, 2, Y, Y, Y},
    {8, 9, F, E(200, 400), E(300), STACKED, 0, 0, 13, 4, 3, 0, 0, 2, Y, Y, Y},
};

constexpr SolPileRow kAcesKings[] = {
    {0, 3, T, E(335, 400, 465, 530), E(250), DOWN, 0, 1, 1, 5, 4, 0, 0, 0, N, N, Y},
    {4, 4, W, E(140), E(250), STACKED, 0, 0, 104, 10, 4, 0, 0, 0, Y, Y, Y},
    {5, 6, R, E(5, 330), E(50), RIGHT, 0, 11, 13, 0, 4, 0, 0, 1, N, N, N},
    {7, 10, F, E(45, 110, 175, 240), E(150), STACKED, 0, 1, 13, 1, 1, 0, 0, 1, N, Y, Y},
    {11, 14, F, E(335, 400, 465, 530), E(150), STACKED, 0, 1, 13, 2, 2, 0, 0, 1, N, Y, Y},
};

constexpr SolPileRow kAlhambra[] = {
    {0, 7, R, E(80, 145, 210, 275, 340, 405, 470, 535), E(180), STACKED, 0, 1, 4, 10, 4, 0, 0, 0, Y, N, Y},
    {8, 8, W, E(140), E(300), STACKED, 0, 0, 1, 0, 4, 0, 0, 0, N, N, Y},
    {9, 9, D, E(220), E(300), STACKED, 0, 0, 104, 10, 4, 0, 0, 0, Y, Y, Y},
    {10, 13, F, E(80, 145, 210, 275), E(60), STACKED, 0, 0, 13, 4, 1, 0, 0, 2, N, Y, Y},
    {14, 17, F, E(340, 405, 470, 535), E(60), STACKED, 0, 0, 13, 5, 2, 0, 0, 2, N, Y, Y},
};

// Column i is dealt i cards face down and holds 13 + i.
constexpr SolPileRow kBatsford[] = {
    {0, 9, T, E(22, 82, 142, 202, 262, 322, 382, 442, 502, 562), E(10), DOWN, 0, 1, 13, 7, 2, 0, 2, 0, N, N, Y, 1, 1,
     1},
    {10, 10, W, E(22), E(329), STACKED, 0, 0, 49, 10, 4, 0, 0, 0, N, Y, Y},
    {11, 11, R, E(82), E(329), STACKED, 0, 1, 3, 10, 2, 0, 0, 0, N, N, Y},
    {12, 19, F, E(142, 202, 262, 322, 382, 442, 502, 562), E(329), STACKED, 0, 0, 13, 4, 1, 0, 0, 2, N, Y, Y},
};

constexpr SolPileRow kColorado[] = {
    {0, 9, T, E(70, 127, 184, 241, 298, 355, 412, 469, 526, 583), E(180), STACKED, 0, 1, 100, 10, 4, 0, 0, 1, N, N, Y},
    {10, 19, T, E(70, 127, 184, 241, 298, 355, 412, 469, 526, 583), E(300), STACKED, 0, 1, 100, 10, 4, 0, 0, 1, N, N,
     Y},
    {20, 20, W, E(7), E(173), DOWN, 0, 0, 1, 0, 4, 0, 0, 0, N, N, Y},
    {21, 24, F, E(70, 127, 184, 241), E(50), STACKED, 0, 0, 13, 4, 1, 0, 0, 2, N, Y, Y},
    // 4 pixels left of the columns above: a thick pile's top card lies 4 pixels right.
    {25, 28, F, E(408, 465, 522, 579), E(50), STACKED, 0, 0, 13, 5, 2, 0, 0, 2, N, Y, Y},
};

constexpr SolPileRow kFortyThieves[] = {
    {0, 9, T, E(70, 127, 184, 241, 298, 355, 412, 469, 526, 583), E(120), DOWN, 0, 0, 15, 5, 4, 0, 0, 0, N, N, Y},
    {10, 10, W, E(8), E(173), STACKED, 0, 0, 104, 10, 4, 0, 0, 0, Y, Y, Y},
    {11, 18, F, E(127, 184, 241, 298, 355, 412, 469, 526), E(20), STACKED, 0, 1, 13, 4, 1, 0, 0, 2, Y, Y, Y},
};

// Both the columns and the foundations move two ranks at a time within a suit.
constexpr SolPileRow kMtOlympus[] = {
    {0, 8, T, E(90, 147, 204, 261, 318, 375, 432, 489, 546), E(180), DOWN, 0, 1, 30, 5, 4, 0, 2, 1, N, N, Y, 2},
    {9, 16, F, E(90, 147, 204, 261, 318, 375, 432, 489), E(15), STACKED, 0, 0, 7, 4, 1, 0, 0, 2, Y, Y, Y, 2},
    {17, 24, F, E(90, 147, 204, 261, 318, 375, 432, 489), E(95), STACKED, 0, 0, 6, 4, 4, 0, 0, 2, Y, Y, Y, 2},
};

constexpr SolPileRow kRedBlack[] = {
    {0, 7, T, E(90, 150, 210, 270, 330, 390, 450, 510), E(160), DOWN, 0, 1, 100, 7, 4, 0, 0, 0, N, N, Y},
    {8, 8, W, E(18), E(173), STACKED, 0, 0, 100, 0, 4, 0, 0, 0, N, Y, Y},
    {9, 16, F, E(90, 150, 210, 270, 330, 390, 450, 510), E(45), STACKED, 0, 0, 13, 6, 1, 0, 0, 2, N, Y, Y},
};

constexpr SolPileRow kTwoPkSpider[] = {
    {0, 3, T, E(60, 117, 174, 231), E(19), DOWN, 5, 1, 25, 2, 4, 0, 1, 0, N, N, Y},
    {4, 9, T, E(288, 345, 402, 459, 516, 573), E(19), DOWN, 4, 1, 25, 2, 4, 0, 1, 0, N, N, Y},
};

// The cells round the four middle piles of two decks' foundations.
constexpr SolPileRow kSultan[] = {
    {0, 3, T, E(125), E(50, 140, 230, 320), DOWN, 0, 1, 1, 10, 4, 0, 0, 1, N, N, Y},
    {4, 7, T, E(445), E(50, 140, 230, 320), DOWN, 0, 1, 1, 10, 4, 0, 0, 1, N, N, Y},
    {8, 8, W, E(37), E(173), STACKED, 0, 1, 104, 10, 4, 0, 0, 0, Y, Y, Y},
    {9, 9, F, E(285), E(185), STACKED, 0, 0, 1, 1, 4, 0, 0, 2, Y, Y, Y},
    {10, 12, F, E(215), E(95, 185, 275), STACKED, 0, 0, 13, 4, 4, 0, 0, 2, Y, Y, Y},
    {13, 14, F, E(285), E(95, 275), STACKED, 0, 0, 13, 4, 4, 0, 0, 2, Y, Y, Y},
    {15, 17, F, E(355), E(95, 185, 275), STACKED, 0, 0, 13, 4, 4, 0, 0, 2, Y, Y, Y},
};

// The reserve of eleven lies fanned to the right above the foundations.
constexpr SolPileRow kTerrace[] = {
    {0, 8, T, E(80, 140, 200, 260, 320, 380, 440, 500, 560), E(189), DOWN, 0, 1, 15, 7, 4, 0, 0, 0, Y, N, Y},
    {9, 9, W, E(10), E(173), STACKED, 0, 0, 104, 10, 4, 0, 0, 0, Y, Y, Y},
    {10, 10, R, E(200), E(15), RIGHT, 0, 11, 11, 0, 4, 0, 0, 0, N, N, N},
    {11, 18, F, E(80, 140, 200, 260, 380, 440, 500, 560), E(102), STACKED, 0, 1, 13, 6, 3, 0, 0, 2, Y, Y, Y},
};

// The picture piles take no card through the rules; their games move the cards themselves.
constexpr SolPileRow kTritowers[] = {
    {0, 0, T, E(110), E(120), SLOTS, 0, 28, 28, 0, 0, 0, 0, 0, N, N, N},
    {1, 1, W, E(330), E(320), STACKED, 0, 0, 52, 0, 0, 0, 0, 0, N, Y, Y},
};

constexpr SolPileRow kTakeTwo[] = {
    {0, 0, T, E(143), E(91), SLOTS, 0, 33, 33, 0, 0, 0, 0, 0, N, N, N},
    {1, 1, W, E(330), E(341), STACKED, 0, 0, 2, 0, 0, 0, 0, 0, N, Y, Y},
};

constexpr SolPileRow kElevenUp[] = {
    {0, 0, T, E(290), E(89), SLOTS, 0, 22, 22, 0, 0, 0, 0, 0, N, N, N},
    {1, 1, W, E(330), E(320), STACKED, 0, 0, 2, 0, 0, 0, 0, 0, N, Y, Y},
};

template <class Pile, size_t Rows>
constexpr SolPileGame Game(i32 id, const SolPileRow (&rows)[Rows])
{
    return {id, rows, static_cast<i32>(Rows), &MakeSolPileOf<Pile>};
}

constexpr SolPileGame kGames[] = {
    Game<ClockHand>(9, kClock),
    Game<EuchreSolHand>(14, kEuchreSol),
    Game<FourSeasonsHand>(18, kFourSeasons),
    Game<AcesKingsHand>(35, kAcesKings),
    Game<AlhambraHand>(36, kAlhambra),
    Game<BatsfordHand>(37, kBatsford),
    Game<ColoradoHand>(38, kColorado),
    Game<FortyThievesHand>(39, kFortyThieves),
    Game<MtOlympusHand>(40, kMtOlympus),
    Game<RedBlackHand>(41, kRedBlack),
    Game<TwoPkSpiderHand>(42, kTwoPkSpider),
    Game<SultanHand>(43, kSultan),
    Game<TerraceHand>(44, kTerrace),
    Game<TritowerHand>(45, kTritowers),
    Game<TakeTwoHand>(48, kTakeTwo),
    Game<ElevenUpHand>(49, kElevenUp),
};

}  // namespace

SolPileGameList GetSolPileGamesSecond() { return {kGames, static_cast<i32>(std::size(kGames))}; }
