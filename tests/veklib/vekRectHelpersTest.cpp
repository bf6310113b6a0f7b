/*
 * Checks rectangle subtraction against pieces worked out by hand, then the blank state of a new
 * event and the key code mapping. Each subtraction case is compared exactly, order included, and
 * where the rectangles overlap the areas are added up as a second check.
 */
#include "veklib/vekEvent.h"
#include "veklib/vekRectHelpers.h"

#include <gtest/gtest.h>

#include <vector>

inline bool operator==(const Rect& a, const Rect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

namespace {

// Four slots are enough: what is left of a is at most a strip above b, one to its left, one to its
// right and one below, in that order.
std::vector<Rect> Subtract(const Rect& a, const Rect& b)
{
    Rect out[4];
    i32 n = SubtractRect(a, b, out);
    return std::vector<Rect>(out, out + n);
}

// Widened before multiplying, so the product is formed in 64 bits.
i64 Area(const Rect& r) { return static_cast<i64>(RectWidth(r)) * RectHeight(r); }

TEST(SubtractRect, PiecesInOrderCoveringTheRest)
{
    struct Case {
        Rect a, b;
        std::vector<Rect> pieces;
    };
    // In the first case the pieces cover 3000 + 800 + 1600 + 3000 = 8400, and the 40 x 40 overlap
    // brings that to 10000, the area of a.
    const std::vector<Case> cases = {
        {{0, 0, 100, 100}, {20, 30, 60, 70},
         {{0, 0, 100, 30}, {0, 30, 20, 70}, {60, 30, 100, 70}, {0, 70, 100, 100}}},
        {{0, 0, 10, 10}, {20, 20, 30, 30}, {}},  // apart
        {{0, 0, 10, 10}, {0, 0, 10, 10}, {}},    // covered
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {}},   // touching edges do not overlap
        {{0, 0, 100, 100}, {-10, -10, 50, 110}, {{50, 0, 100, 100}}},
        {{0, 0, 100, 100}, {0, 50, 100, 200}, {{0, 0, 100, 50}}},
        {{10, 10, 20, 20}, {0, 0, 100, 15}, {{10, 15, 20, 20}}},
    };
    for (const Case& c : cases) {
        const std::vector<Rect> got = Subtract(c.a, c.b);
        EXPECT_EQ(got, c.pieces);
        // The pieces and the overlap add up to a.
        i64 sum = 0;
        for (const Rect& p : got)
            sum += Area(p);
        const Rect o{std::max(c.a.left, c.b.left), std::max(c.a.top, c.b.top), std::min(c.a.right, c.b.right),
                         std::min(c.a.bottom, c.b.bottom)};
        // Rectangles that are apart also give no pieces, just as a covered one does, so the sum
        // would be 0 and not the area of a. A caller must test for overlap first to tell the two
        // apart.
        if (!IsRectEmpty(o)) {
            EXPECT_EQ(sum + Area(o), Area(c.a));
        }
    }
}

TEST(vekEvent, StartsEmptyAndPassesKeyCodesThrough)
{
    vekEvent event;
    EXPECT_FALSE(event.claimed);
    EXPECT_EQ(event.x, 0);
    EXPECT_EQ(event.y, 0);
    EXPECT_EQ(event.wheelDelta, 0);
    EXPECT_EQ(event.keyCode, 0);
    EXPECT_EQ(event.type, 0);
    EXPECT_EQ(event.modifiers, 0);
    EXPECT_EQ(event.plane, nullptr);
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(TranslateKeyCode(static_cast<u8>(c)), c);
}

}  // namespace
