// The board as drawn: every hole of the pegs' hole table, the start holes and the match holes lie
// on a drilled hole of the board's picture, so that a peg stands where the board shows a hole.
#include "CribRoomTestSupport.h"

#include "games/cribbage/CribBoard.h"
#include "veklib/vekView.h"

#include <string>
#include <vector>

namespace {

class CribRoomBoard : public CribRoomTable {};

TEST_F(CribRoomBoard, EveryHoleOfTheTableIsADrilledHoleOfThePicture)
{
    Enter(3);
    for (i32 player = 0; player < 2; ++player)
        for (i32 peg = 0; peg < CribPlayer::kNumPegs; ++peg)
            cribDisplay->GetPeg(player, peg)->Hide();
    Ticks(2);
    Window()->UpdateAll();
    const std::vector<u8> frame = FrameRgb();
    ASSERT_EQ(frame.size(), 640u * 480u * 3u);
    // A drilled hole is near black; the wood around it is not.
    auto dark = [&frame](const CribHole& at) {
        const size_t i = (static_cast<size_t>(at.y) * 640 + static_cast<size_t>(at.x)) * 3;
        return frame[i] < 70 && frame[i + 1] < 60 && frame[i + 2] < 50;
    };
    std::vector<std::string> misses;
    auto check = [&](const CribHole& at, const std::string& name) {
        if (!dark(at))
            misses.push_back(name + " at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")");
    };
    for (i32 track = 0; track < 2; ++track) {
        for (i32 hole = 1; hole <= CRIB_HOLES; ++hole)
            check(GetCribHole(track, hole), "track " + std::to_string(track) + " hole " + std::to_string(hole));
        for (i32 peg = 0; peg < CribPlayer::kNumPegs; ++peg)
            check(GetCribStartHole(track, peg), "track " + std::to_string(track) + " start " + std::to_string(peg));
        for (i32 won = 1; won <= 7; ++won)
            check(GetCribMatchHole(track, won), "track " + std::to_string(track) + " match " + std::to_string(won));
    }
    // Between two holes of a group lies wood.
    EXPECT_FALSE(dark({507, 319}));
    EXPECT_TRUE(misses.empty()) << testing::PrintToString(misses);
}

} // namespace
