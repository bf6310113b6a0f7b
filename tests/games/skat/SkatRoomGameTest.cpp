// Whole hands at the Skat table as a player meets them: the room entered from the games menu,
// South playing through the flow's operations, the tray, right clicks and drags, the computer
// players by the program. Every hand reaches its score, the stages change only as the stage
// machine allows, and nothing asserts. The deal, the exchange, a trick with the hints on and the
// table after a sweep are kept as pictures.
#include "SkatRoomSupport.h"

namespace {

class SkatRoomGame : public SkatRoomTable {};

TEST_F(SkatRoomGame, TwoHundredHandsEachReachTheirScoreAlongTheStageMachine)
{
    Enter(0);
    Set(SKAT_SHOW_PLAYING_HINTS, 1);
    Set(SKAT_RAMSCH_VERSION, SKATR_SCHIEBERAMSCH);
    Set(SKAT_ALLOW_KONTRA, 1);
    pictures = true;
    bool swept = false;
    const auto moments = [&] {
        Picture("skat-game-after-deal", skatState->GetGameStage() == SKAT_GS_AUCTION_FM && Idle());
        if (skatState->GetGameStage() == SKAT_GS_PLAYING && skatState->GetTrickNumber() == 2 && Idle() && !swept) {
            swept = true;
            Picture("skat-game-after-sweep", true);
        }
        return handsScored >= 200;
    };
    ASSERT_TRUE(PlayUntil(moments, 400000, 3)) << handsScored << " hands scored of " << handsDealt;
    // The 200th score sheet's next hand has just been dealt.
    EXPECT_EQ(handsDealt, handsScored + 1) << "every hand dealt reached its score";
    for (const std::string& assertion : recordedAsserts)
        ADD_FAILURE() << "assertion " << assertion;
    EXPECT_EQ(skatAI->illegalCards, 0);
}

}  // namespace
