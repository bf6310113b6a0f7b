// The piles of games 0-8, 10-13, 15-17, 19-34, 46 and 47: their rows and their classes' makers.
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/core/SolPileRow.h"
#include "games/solitaire/core/SolPileRowWords.h"

#include <iterator>

namespace {

using namespace SolPileRowWords;

// first, last, kind, x, y, fan, dealt down, up, capacity, build, empty, empty rank, sequence,
// move-out, wrap, pile image, outline [, rank step, face-down step, capacity step, image option]
constexpr SolPileRow kAcesUp[] = {
    {0, 3, T, E(183, 256, 329, 402), E(87), DOWN, 0, 1, 13, 0, 4, 0, 0, 0, N, N, Y},
    {4, 4, D, E(91), E(231), DOWN, 0, 1, 5, 10, 4, 0, 0, 2, Y, N, Y},
    {5, 5, F, E(492), E(127), STACKED, 0, 0, 52, 10, 4, 0, 0, 2, Y, Y, Y},
};

// Thirteen columns of one hidden and three open cards use the whole deck: 13 x 4 = 52. They need
// two rows because each half has its own y, and because a place list holds ten values at most.
// Column 9 is offset 2 of the second row, so it stands at 217, 213.
constexpr SolPileRow kBakersDozen[] = {
    {0, 6, T, E(73, 133, 194, 253, 314, 373, 434), E(11), DOWN, 1, 3, 11, 2, 0, 0, 0, 0, N, N, N},
    {7, 12, T, E(97, 156, 217, 277, 337, 397), E(213), DOWN, 1, 3, 11, 2, 0, 0, 0, 0, N, N, N},
    {13, 16, F, E(512), E(11, 112, 213, 314), STACKED, 0, 0, 13, 4, 1, 0, 0, 2, N, Y, Y},
};

// The move-out rule of the columns is left to the game's own moves; 0 keeps auto-moves open.
constexpr SolPileRow kBaroness[] = {
    {0, 4, T, E(37, 110, 183, 256, 329), E(102), DOWN, 0, 1, 13, 0, 4, 0, 0, 0, N, N, Y},
    {5, 5, F, E(492), E(10), STACKED, 0, 0, 52, 10, 4, 0, 0, 2, Y, Y, Y},
    {6, 7, T, E(402, 475), E(102), DOWN, 0, 1, 1, 0, 4, 0, 0, 0, N, N, Y},
};

// The eight side piles take 8 x 6 = 48 cards and the four foundations open with one each, which
// makes 52. All three rows share one list of heights, so piles 1, 5 and 9 lie level at y 118.
constexpr SolPileRow kBelCastle[] = {
    {0, 3, T, E(92), E(26, 118, 215, 314), RIGHT, 0, 6, 13, 2, 2, 0, 0, 0, N, N, Y},
    {4, 7, T, E(393), E(26, 118, 215, 314), RIGHT, 0, 6, 13, 2, 2, 0, 0, 0, N, N, Y},
    {8, 11, F, E(319), E(26, 118, 215, 314), STACKED, 0, 1, 13, 1, 1, 0, 0, 2, N, Y, Y},
};

// Nothing is dealt from these rows; all five piles start empty. The foundations' numbers 1 to 4
// also serve as their building steps, so they cannot be shifted to make room for another pile.
constexpr SolPileRow kBetsy[] = {
    {0, 0, W, E(193), E(173), STACKED, 0, 0, 52, 10, 4, 0, 0, 0, N, Y, Y},
    {1, 4, F, E(467), E(20, 111, 202, 293), STACKED, 0, 0, 13, 1, 4, 0, 0, 2, Y, Y, Y},
};

// The ten pins from the bottom row up, then the bowler's card and the two frames.
constexpr SolPileRow kBowling[] = {
    {0, 0, T, E(200), E(270), STACKED, 0, 0, 4, 0, 4, 0, 0, 2, N, N, Y},
    {1, 2, T, E(165, 235), E(186), STACKED, 0, 0, 4, 0, 4, 0, 0, 2, N, N, Y},
    {3, 5, T, E(131, 201, 271), E(102), STACKED, 0, 0, 4, 0, 4, 0, 0, 2, N, N, Y},
    {6, 9, T, E(98, 168, 238, 308), E(19), STACKED, 0, 0, 4, 0, 4, 0, 0, 2, N, N, Y},
    {10, 10, W, E(405), E(55), STACKED, 0, 0, 1, 0, 4, 0, 0, 0, N, N, Y},
    {11, 12, F, E(41), E(120, 243), DOWN, 0, 0, 3, 10, 4, 0, 0, 2, N, N, Y},
};

// The columns take 8 x 3 = 24 cards, while the three waste piles and the foundations start empty.
constexpr SolPileRow kBristol[] = {
    {0, 7, T, E(60, 118, 176, 234, 293, 351, 410, 468), E(22), DOWN, 0, 3, 15, 2, 0, 0, 0, 0, N, N, Y},
    {8, 10, W, E(213, 284, 358), E(310), STACKED, 0, 0, 13, 0, 4, 0, 0, 0, N, Y, Y},
    {11, 14, F, E(528), E(22, 113, 204, 295), STACKED, 0, 0, 13, 1, 1, 0, 0, 2, N, Y, Y},
};

// The five columns take 5 x 3 = 15 cards. The foundation step is worked out from the pile number,
// k - 5, so pile 6 counts by 1 and pile 9 by 4; renumbering the rows would change the game.
constexpr SolPileRow kCalculation[] = {
    {0, 4, T, E(119, 188, 257, 326, 396), E(20), DOWN, 0, 3, 18, 10, 4, 0, 0, 1, N, N, Y},
    {5, 5, W, E(43), E(173), STACKED, 0, 0, 1, 10, 4, 0, 0, 0, N, N, Y},
    {6, 9, F, E(467), E(20, 111, 202, 293), STACKED, 0, 0, 13, 1, 4, 0, 0, 2, Y, Y, Y},
};

// The deal lays out 4 + 10 + 1 = 15 cards. Foundation 6 has a row to itself because it alone
// starts with a card: the face-up count has no per-pile step, so piles that differ in it cannot
// share a row.
constexpr SolPileRow kCanfield[] = {
    {0, 3, T, E(268, 342, 419, 496), E(138), DOWN, 0, 1, 15, 7, 4, 0, 2, 0, Y, N, Y},
    {4, 4, W, E(185), E(268), STACKED, 0, 0, 52, 10, 4, 0, 0, 0, Y, Y, Y},
    {5, 5, R, E(152), E(139), STACKED, 9, 1, 13, 0, 4, 0, 0, 0, N, Y, N},
    {6, 6, F, E(268), E(36), STACKED, 0, 1, 13, 4, 3, 0, 0, 2, Y, Y, Y},
    {7, 9, F, E(342, 419, 496), E(36), STACKED, 0, 0, 13, 4, 3, 0, 0, 2, Y, Y, Y},
};

// Both lists are read through the pile's offset, left to right and then down. Pile 6 takes column
// 6 mod 4 = 2 and row 6 div 4 = 1, which puts it at 216, 161.
constexpr SolPileRow kCribSquare[] = {
    {0, 15, T, SolByColumn(100, 158, 216, 274), SolByRow(80, 161, 242, 323), DOWN, 0, 0, 1, 10, 4, 0, 0, 2, N, N, Y},
    {16, 16, W, E(422), E(98), STACKED, 0, 0, 1, 10, 4, 0, 0, 0, N, N, Y},
    {17, 17, D, E(464), E(224), DOWN, 0, 0, 4, 10, 4, 0, 0, 2, N, N, Y},
};

// The x and y lists of the columns run in parallel and must stay the same length. The heights fall
// from 131 to 163 and rise again, so the eight columns form an arc; pile 3, for one, starts at
// 258, 163.
constexpr SolPileRow kEagle[] = {
    {0, 7, T, E(74, 136, 197, 258, 323, 384, 446, 508), E(131, 140, 151, 163, 163, 151, 140, 131), DOWN, 0, 1, 3, 5, 4, 0,
     1, 0, Y, N, Y},
    {8, 8, W, E(161), E(290), STACKED, 0, 0, 52, 10, 4, 0, 0, 0, Y, Y, Y},
    {9, 9, R, E(286), E(297), STACKED, 14, 0, 17, 0, 4, 0, 0, 0, N, Y, N},
    {10, 13, F, E(167, 250, 333, 416), E(35), STACKED, 0, 1, 13, 4, 3, 0, 0, 2, Y, Y, Y},
};

constexpr SolPileRow kEight[] = {
    {0, 3, T, E(48, 106, 164, 222), E(39), DOWN, 0, 7, 11, 5, 4, 0, 0, 0, N, N, Y},
    {4, 7, T, E(280, 338, 396, 454), E(39), DOWN, 0, 6, 11, 5, 4, 0, 0, 0, N, N, Y},
    {8, 11, R, E(48, 106, 164, 222), E(285), STACKED, 0, 1, 1, 10, 4, 0, 0, 0, Y, N, Y},
    {12, 15, R, E(280, 338, 396, 454), E(285), STACKED, 0, 0, 1, 10, 4, 0, 0, 0, Y, N, Y},
    {16, 19, F, E(520), E(39, 121, 203, 285), STACKED, 0, 0, 13, 4, 1, 0, 0, 2, Y, Y, Y},
};

// The four columns hold the whole deck, 4 x 13 = 52, and are full from the start. The foundations
// stand two abreast, written out pile by pile: pile 7 is offset 2 and so lies at 419, 125, below
// pile 5.
constexpr SolPileRow kEliminator[] = {
    {0, 3, T, E(86, 157, 228, 299), E(40), DOWN, 0, 13, 13, 0, 0, 0, 0, 1, N, N, N},
    {4, 4, R, E(191), E(337), STACKED, 0, 0, 1, 10, 0, 0, 0, 1, Y, N, Y},
    {5, 12, F, E(419, 495, 419, 495, 419, 495, 419, 495), E(40, 40, 125, 125, 210, 210, 295, 295), STACKED, 0, 0, 52, 3,
     4, 0, 0, 2, Y, Y, Y},
};

// Six columns of five cards and a reserve of 22 use the whole deck: 30 + 22 = 52. The reserve is
// dealt to its full capacity.
constexpr SolPileRow kFlower[] = {
    {0, 5, T, E(91, 157, 223, 290, 356, 422), E(26), DOWN, 0, 5, 14, 2, 4, 0, 0, 0, Y, N, Y},
    {6, 6, R, E(5), E(300), RIGHT, 0, 22, 22, 0, 4, 0, 0, 0, N, N, N},
    {7, 10, F, E(496), E(26, 115, 205, 295), STACKED, 0, 0, 13, 4, 1, 0, 0, 2, N, Y, Y},
};

// Piles 0 and 5 get six cards and the other eight get five: 12 + 40 = 52. Pile 0 also starts 12 to
// the left of the piles below it, which is one card step, so its sixth card ends level with their
// fifth.
constexpr SolPileRow kFortress[] = {
    {0, 0, T, E(122), E(9), RIGHT, 0, 6, 13, 3, 4, 0, 0, 0, Y, N, Y},
    {1, 4, T, E(134), E(88, 167, 246, 325), RIGHT, 0, 5, 13, 3, 4, 0, 0, 0, Y, N, Y},
    {5, 5, T, E(408), E(9), RIGHT, 0, 6, 13, 3, 4, 0, 0, 0, Y, N, Y},
    {6, 9, T, E(408), E(88, 167, 246, 325), RIGHT, 0, 5, 13, 3, 4, 0, 0, 0, Y, N, Y},
    {10, 13, F, E(340), E(23, 117, 213, 307), STACKED, 0, 0, 13, 4, 3, 0, 0, 2, Y, Y, Y},
};

// Four columns of seven and four of six use the whole deck: 28 + 24 = 52. The single-card reserves
// and the foundations above them therefore start empty.
constexpr SolPileRow kFreeCell[] = {
    {0, 3, T, E(60, 118, 176, 234), E(130), DOWN, 0, 7, 18, 7, 4, 0, 0, 0, N, N, Y},
    {4, 7, T, E(293, 351, 410, 468), E(130), DOWN, 0, 6, 18, 7, 4, 0, 0, 0, N, N, Y},
    {8, 11, R, E(60, 118, 176, 234), E(20), DOWN, 0, 0, 1, 10, 4, 0, 0, 0, N, N, Y},
    {12, 15, F, E(293, 351, 410, 468), E(20), STACKED, 0, 0, 13, 4, 1, 0, 0, 2, N, Y, Y},
};

// The four piles are the whole layout: 4 x 13 = 52 cards, with every pile dealt to its capacity.
// No row covers a pile number above 3, so setting one up is reported.
constexpr SolPileRow kGaps[] = {
    {0, 3, T, E(61), E(34, 119, 204, 287), RIGHT, 0, 13, 13, 10, 4, 0, 0, 0, N, N, N},
};

// The columns take 7 x 5 = 35 cards. Their capacity equals the deal, so they start full, while the
// single foundation has room for a whole deck.
constexpr SolPileRow kGolf[] = {
    {0, 6, T, E(99, 163, 227, 291, 355, 419, 483), E(72), DOWN, 0, 5, 5, 0, 0, 0, 0, 1, Y, N, Y},
    {7, 7, F, E(296), E(296), STACKED, 0, 0, 52, 3, 4, 0, 0, 2, N, Y, Y},
};

// Column i is dealt i cards face down and holds up to 13 + i.
constexpr SolPileRow kKlondike[] = {
    {0, 6, T, E(140, 202, 263, 325, 386, 448, 509), E(18), DOWN, 0, 1, 13, 7, 2, 0, 2, 0, N, N, Y, 1, 1, 1},
    {7, 10, F, E(73), E(18, 113, 208, 303), STACKED, 0, 0, 13, 4, 1, 0, 0, 2, N, Y, Y},
    {11, 11, D, E(245), E(302), STACKED, 0, 0, 24, 10, 4, 0, 0, 0, N, Y, Y},
};

// Sixteen piles do not fit one list of ten places, so they are split into two lines that share
// their x values. Pile 8 + i lies straight below pile i, 158 lower.
constexpr SolPileRow kLaBelleLucie[] = {
    {0, 7, T, E(59, 117, 175, 234, 292, 350, 409, 467), E(35), DOWN, 0, 3, 7, 5, 0, 0, 0, 0, N, N, N},
    {8, 15, T, E(59, 117, 175, 234, 292, 350, 409, 467), E(193), DOWN, 0, 3, 7, 5, 0, 0, 0, 0, N, N, N},
    {16, 19, F, E(528), E(35, 113, 192, 271), STACKED, 0, 0, 13, 4, 0, 0, 0, 2, N, Y, Y},
};

// The columns take 6 x 7 = 42 cards and the ten reserves one each, which uses the whole deck. The
// second line of reserves repeats the x values of the first, so pile 11 lies straight below pile
// 6.
constexpr SolPileRow kNestor[] = {
    {0, 5, T, E(134, 207, 280, 353, 426, 499), E(20), DOWN, 0, 7, 8, 0, 0, 0, 0, 1, N, N, N},
    {6, 10, R, E(175, 247, 319, 391, 463), E(222), DOWN, 0, 1, 1, 0, 0, 0, 0, 1, N, N, N},
    {11, 15, R, E(175, 247, 319, 391, 463), E(306), DOWN, 0, 1, 1, 0, 0, 0, 0, 1, N, N, N},
    {16, 16, F, E(85), E(246), STACKED, 0, 0, 52, 10, 4, 0, 0, 2, N, Y, Y},
};

// The columns take 7 x 7 = 49 cards and three foundations open with one each, making 52. The
// fourth foundation starts empty, which is why it has its own row although its rules are the same.
constexpr SolPileRow kPenguin[] = {
    {0, 6, T, E(147, 210, 273, 336, 399, 462, 525), E(14), DOWN, 0, 7, 18, 5, 4, 0, 1, 0, Y, N, Y},
    {7, 13, R, E(147, 210, 273, 336, 399, 462, 525), E(310), DOWN, 0, 0, 1, 10, 4, 0, 0, 0, N, N, Y},
    {14, 16, F, E(60), E(35, 118, 201), STACKED, 0, 1, 13, 4, 3, 0, 0, 2, Y, Y, Y},
    {17, 17, F, E(60), E(284), STACKED, 0, 0, 13, 4, 3, 0, 0, 2, Y, Y, Y},
};

// Pile 13 of the five-wide square takes column 13 mod 5 = 3 and row 13 div 5 = 2, so it lies at
// 265, 168. Dropping a value from the x list would change the row division as well as the columns.
constexpr SolPileRow kPokerSquare[] = {
    {0, 24, T, SolByColumn(70, 135, 200, 265, 330), SolByRow(10, 89, 168, 247, 326), DOWN, 0, 0, 1, 10, 4, 0, 0, 2, N, N,
     Y},
    {25, 25, W, E(422), E(105), STACKED, 0, 0, 1, 10, 4, 0, 0, 0, N, N, Y},
    {26, 26, D, E(464), E(220), DOWN, 0, 0, 5, 10, 4, 0, 0, 2, N, N, Y},
};

// The rule set judges every move itself: no build, empty or move-out rule is set. The waste
// shows a squared pile only while it keeps all its cards (option 3).
constexpr SolPileRow kPyramid[] = {
    {0, 0, T, E(251), E(26), PYRAMID, 0, 28, 28, NS, NS, 0, 0, NS, N, N, N},
    {1, 7, R, E(65, 127, 189, 251, 313, 375, 437), E(310), DOWN, 0, 1, 1, NS, NS, 0, 0, NS, N, N, N},
    {8, 8, W, E(527), E(19), STACKED, 0, 0, 24, NS, NS, 0, 0, NS, N, N, Y, 1, 0, 0, 3},
    {9, 9, D, E(527), E(109), DOWN, 0, 0, 23, NS, NS, 0, 0, NS, N, N, Y},
    {10, 10, F, E(58), E(54), STACKED, 0, 0, 52, NS, NS, 0, 0, NS, N, Y, Y},
};

// Every column gets seven cards, 49 in all; the first four have two of them face down, so the
// change in both counts needs a second row. There is no foundation row, so piles 0 to 6 are all
// the game can set up.
constexpr SolPileRow kScorpion[] = {
    {0, 3, T, E(146, 207, 269, 330), E(13), DOWN, 2, 5, 24, 5, 4, 0, 3, 0, Y, N, Y},
    {4, 6, T, E(392, 454, 515), E(13), DOWN, 0, 7, 24, 5, 4, 0, 3, 0, Y, N, Y},
};

// The columns take 10 x 5 = 50 cards. Their x list fills all ten places a list can hold, so one
// more column would fail the static_assert in SolEach and need a row of its own.
constexpr SolPileRow kSeaHaven[] = {
    {0, 9, T, E(35, 93, 151, 209, 268, 326, 385, 443, 501, 559), E(130), DOWN, 0, 5, 18, 5, 2, 0, 0, 0, N, N, Y},
    {10, 13, R, E(209, 268, 326, 385), E(20), DOWN, 0, 0, 1, 10, 4, 0, 0, 0, N, N, Y},
    {14, 17, F, E(35, 93, 501, 559), E(20), STACKED, 0, 0, 13, 4, 1, 0, 0, 2, N, Y, Y},
};

// Seventeen piles of three and one of a single card use the whole deck: 51 + 1 = 52. Pile 13
// continues the line of piles 9 to 12 at y 193, but its shorter deal keeps it in a separate row.
// Each pile's capacity is three, so of these only pile 13 starts with room.
constexpr SolPileRow kShamrock[] = {
    {0, 3, T, E(30, 125, 220, 315), E(29), RIGHT, 0, 3, 3, 3, 0, 0, 0, 0, Y, N, N},
    {4, 8, T, E(30, 125, 220, 315, 410), E(111), RIGHT, 0, 3, 3, 3, 0, 0, 0, 0, Y, N, N},
    {9, 12, T, E(30, 125, 220, 315), E(193), RIGHT, 0, 3, 3, 3, 0, 0, 0, 0, Y, N, N},
    {13, 13, T, E(410), E(193), RIGHT, 0, 1, 3, 3, 0, 0, 0, 0, Y, N, N},
    {14, 17, T, E(30, 125, 220, 315), E(275), RIGHT, 0, 3, 3, 3, 0, 0, 0, 0, Y, N, N},
    {18, 21, F, E(519), E(29, 111, 193, 275), STACKED, 0, 0, 13, 4, 3, 0, 0, 2, Y, Y, Y},
};

// The grid is four lines of six single-card piles, 24 cards in all. Pile i + 6 lies straight below
// pile i, as the lines share their x values. The five foundations overlap, since each starts only
// 20 below the last.
constexpr SolPileRow kSlide[] = {
    {0, 5, T, E(78, 137, 197, 257, 317, 377), E(6), STACKED, 0, 1, 1, 10, 4, 0, 0, 2, N, N, Y},
    {6, 11, T, E(78, 137, 197, 257, 317, 377), E(86), STACKED, 0, 1, 1, 10, 4, 0, 0, 2, N, N, Y},
    {12, 17, T, E(78, 137, 197, 257, 317, 377), E(166), STACKED, 0, 1, 1, 10, 4, 0, 0, 2, N, N, Y},
    {18, 23, T, E(78, 137, 197, 257, 317, 377), E(245), STACKED, 0, 1, 1, 10, 4, 0, 0, 2, N, N, Y},
    {24, 24, W, E(475), E(313), STACKED, 0, 0, 1, 10, 4, 0, 0, 0, N, N, Y},
    {25, 25, D, E(67), E(325), RIGHT, 0, 0, 52, 10, 4, 0, 0, 2, N, N, N},
    {26, 30, F, E(475), E(11, 31, 51, 71, 91), RIGHT, 0, 0, 9, 0, 0, 0, 0, 2, N, N, N},
};

// One row is the whole game: 7 x (2 + 1) = 21 cards are dealt, with one card of each column face
// up.
constexpr SolPileRow kSpider[] = {
    {0, 6, T, E(129, 192, 255, 318, 381, 445, 508), E(19), DOWN, 2, 1, 25, 2, 4, 0, 1, 0, N, N, Y},
};

// The columns start empty; only the four foundations are dealt to, one card each.
constexpr SolPileRow kStrategy[] = {
    {0, 7, T, E(78, 139, 201, 262, 324, 385, 447, 508), E(20), DOWN, 0, 0, 13, 10, 4, 0, 0, 1, Y, N, Y},
    {8, 8, W, E(338), E(303), STACKED, 0, 0, 1, 10, 4, 0, 0, 0, N, N, Y},
    {9, 12, F, E(92, 162, 434, 506), E(303), STACKED, 0, 1, 13, 4, 4, 0, 0, 2, N, Y, Y},
};

// Sixteen piles of three and two of two use the whole deck: 48 + 4 = 52. Piles 11 and 17 end the
// second and third lines and have their own rows because of the shorter deal; their capacity is
// still three.
constexpr SolPileRow kTriplets[] = {
    {0, 5, T, E(20, 105, 190, 275, 360, 445), E(43), RIGHT, 0, 3, 3, 0, 0, 0, 0, 1, N, N, N},
    {6, 10, T, E(20, 105, 190, 275, 360), E(154), RIGHT, 0, 3, 3, 0, 0, 0, 0, 1, N, N, N},
    {11, 11, T, E(445), E(154), RIGHT, 0, 2, 3, 0, 0, 0, 0, 1, N, N, N},
    {12, 16, T, E(20, 105, 190, 275, 360), E(265), RIGHT, 0, 3, 3, 0, 0, 0, 0, 1, N, N, N},
    {17, 17, T, E(445), E(265), RIGHT, 0, 2, 3, 0, 0, 0, 0, 1, N, N, N},
    {18, 18, F, E(540), E(154), STACKED, 0, 0, 52, 10, 4, 0, 0, 2, N, Y, Y},
};

// Column i past the first is dealt i cards face down.
constexpr SolPileRow kYukon[] = {
    {0, 0, T, E(71), E(21), DOWN, 0, 1, 22, 8, 2, 0, 3, 0, N, N, Y},
    {1, 6, T, E(133, 195, 257, 319, 381, 443), E(21), DOWN, 1, 5, 22, 8, 2, 0, 3, 0, N, N, Y, 1, 1, 0},
    {7, 10, F, E(531), E(38, 121, 204, 287), STACKED, 0, 0, 13, 4, 1, 0, 0, 2, N, Y, Y},
};

// Five columns open with one card each. The waste comes right after them as pile 5, so adding a
// column would renumber it and the discard pile.
constexpr SolPileRow kFun[] = {
    {0, 4, T, E(147, 220, 293, 366, 439), E(135), DOWN, 0, 1, 13, 10, 4, 0, 0, 2, N, N, Y},
    {5, 5, W, E(310), E(340), STACKED, 0, 0, 1, 10, 4, 0, 0, 0, N, N, Y},
    {6, 6, D, E(390), E(340), DOWN, 0, 0, 1, 10, 4, 0, 0, 2, N, N, Y},
};

// With one column fewer than kFun, the waste is pile 4 and the discard pile is 5; the pile numbers
// of the two games are not interchangeable.
constexpr SolPileRow kZip[] = {
    {0, 3, T, E(183, 256, 329, 402), E(135), DOWN, 0, 1, 13, 10, 4, 0, 0, 2, N, N, Y},
    {4, 4, W, E(310), E(320), STACKED, 0, 0, 1, 10, 4, 0, 0, 0, N, N, Y},
    {5, 5, D, E(390), E(320), DOWN, 0, 0, 3, 10, 4, 0, 0, 2, N, N, Y},
};

// Binds a game's id to its rows and its pile class. Taking the array by reference lets the
// compiler deduce the row count, so adding a row to a table needs no count kept in step.
template <class Pile, size_t Rows>
constexpr SolPileGame Game(i32 id, const SolPileRow (&rows)[Rows])
{
    // Only the address of the maker is stored; no pile is created until MakeSolPile calls it. The
    // row pointer stays valid because the tables have static storage.
    return {id, rows, static_cast<i32>(Rows), &MakeSolPileOf<Pile>};
}

// Entries are found by comparing ids, not by position, so the gaps at 9, 14 and 18 are harmless
// and the order is free. An id must appear once only, because the search stops at the first match
// and a later duplicate would never be reached.
constexpr SolPileGame kGames[] = {
    Game<AcesUpHand>(0, kAcesUp),
    Game<BakersHand>(1, kBakersDozen),
    Game<BaronessHand>(2, kBaroness),
    Game<BelCastleHand>(3, kBelCastle),
    Game<BetsyHand>(4, kBetsy),
    Game<BowlingHand>(5, kBowling),
    Game<BristolHand>(6, kBristol),
    Game<CalcHand>(7, kCalculation),
    Game<CanfieldHand>(8, kCanfield),
    Game<CribSquareHand>(10, kCribSquare),
    Game<EagleHand>(11, kEagle),
    Game<EightHand>(12, kEight),
    Game<EliminatorHand>(13, kEliminator),
    Game<FlowerHand>(15, kFlower),
    Game<FortressHand>(16, kFortress),
    Game<FreeCellHand>(17, kFreeCell),
    Game<GapsHand>(19, kGaps),
    Game<GolfHand>(20, kGolf),
    Game<KlonHand>(21, kKlondike),
    Game<LaBelleHand>(22, kLaBelleLucie),
    Game<NestorHand>(23, kNestor),
    Game<PenguinHand>(24, kPenguin),
    Game<PokrSquareHand>(25, kPokerSquare),
    Game<PyramidHand>(26, kPyramid),
    Game<ScorpionHand>(27, kScorpion),
    Game<SeaHavenHand>(28, kSeaHaven),
    Game<ShamrockHand>(29, kShamrock),
    Game<SlideHand>(30, kSlide),
    Game<SpiderHand>(31, kSpider),
    Game<StrategyHand>(32, kStrategy),
    Game<TripletsHand>(33, kTriplets),
    Game<YukonHand>(34, kYukon),
    Game<FunHand>(46, kFun),
    Game<ZipHand>(47, kZip),
};

}  // namespace

// Gives other source files their way to the list, which is private to this one. The result is a
// view of the static array: copying it copies no entries, and nothing has to be freed.
SolPileGameList GetSolPileGamesFirst() { return {kGames, static_cast<i32>(std::size(kGames))}; }
