// The tick timeline of a two-player grid with the peek: the sound and 60 ticks, the deal and 30,
// the peek picture 180 and 20 more, the faces for the peek time, then play; the blackout of the
// third grid; the match and no-match pauses and the fade step at play delays 0 and 3; the reduced
// banners without the product's data.
#include "MemoryRoomSupport.h"

#include "base/MessageTexts.h"
#include "veklib/platform/StartupFindings.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <map>

namespace {

class MemoryRoomTimeline : public MemoryRoomTable {
protected:
    // The tick each room-script state first ran at from now on, until the table waits for a card.
    std::map<i32, u32> StatesUntilPlay(i32 limit = 5000)
    {
        std::map<i32, u32> at;
        i32 last = -2;
        for (i32 i = 0; i < limit && !WaitsForCard(); ++i) {
            Tick();
            const i32 state = RoomScript()->GetState();
            if (state != last && !at.count(state))
                at[state] = Now();
            last = state;
            if (vekScript* sub = RoomScript()->GetSubScript()) {
                const i32 key = 100 + sub->GetState();
                if (dynamic_cast<PeekScreenScript*>(sub) && !at.count(key))
                    at[key] = Now();
            }
        }
        return at;
    }
    void TearDown() override { dataInProgramFolder = false; }
};

TEST_F(MemoryRoomTimeline, AGridOfTwoPlayersWithThePeekKeepsItsTicks)
{
    Enter(2);
    std::map<i32, u32> at = StatesUntilPlay();
    ASSERT_TRUE(WaitsForCard());
    EXPECT_EQ(at[MEMORY_ROOM_TIMER_RESET] - at[MEMORY_ROOM_GRID_SOUND], 60u);
    EXPECT_EQ(at[MEMORY_ROOM_GRID_START] - at[MEMORY_ROOM_DEAL], 30u);
    // The peek script: its picture 180 ticks, then 20 more before the faces.
    EXPECT_EQ(at[101] - at[100], 180u);
    EXPECT_EQ(at[MEMORY_ROOM_PEEK] - at[101], 20u + 1);
    EXPECT_EQ(at[MEMORY_ROOM_FACES_DOWN] - at[MEMORY_ROOM_PEEK], 300u) << "the peek time of grid 1";
    EXPECT_NE(std::find(tableSounds.begin(), tableSounds.end(), MEMORY_SOUND_GRID_START), tableSounds.end());
    EXPECT_NE(std::find(tableSounds.begin(), tableSounds.end(), MEMORY_SOUND_FACES_DOWN), tableSounds.end());

    // Grid 3 blacks out: the picture fades in 25 levels a frame to 250, then plays its cels.
    ASSERT_TRUE(PlayUntil([] { return dynamic_cast<BlackOutScript*>(RoomScript()->GetSubScript()) != nullptr; },
                          200000));
    EXPECT_EQ(Core().GridNumber(), 3);
    auto* blackout = static_cast<BlackOutScript*>(RoomScript()->GetSubScript());
    std::vector<i32> levels;
    for (i32 i = 0; i < 14; ++i) {
        Tick();
        if (blackout->GetPicture())
            levels.push_back(blackout->GetPicture()->GetLevel());
    }
    ASSERT_GE(levels.size(), 12u);
    for (size_t i = 0; i + 1 < 11; ++i)
        EXPECT_EQ(levels[i], static_cast<i32>(std::min<size_t>(25 * i, 250))) << i;
    EXPECT_EQ(levels.back(), 250) << "never opaque";
    EXPECT_FALSE(memoryRoom->GetTimer()->running);
    ASSERT_TRUE(RunUntil(WaitsForCard, 2000));
    EXPECT_TRUE(memoryRoom->GetTimer()->running) << "the blackout starts the clock as it ends";
}

TEST_F(MemoryRoomTimeline, MatchAndMissPausesFollowThePlayDelay)
{
    for (i32 delay : {0, 3}) {
        SCOPED_TRACE(delay);
        Enter(1, delay);
        ASSERT_TRUE(RunUntil(WaitsForCard, 2000));
        // A miss: both cards stay up 10d + 60 ticks.
        const int first = FirstOnTable();
        int other = first + 1;
        while (Core().Rank(other) == Core().Rank(first) || Core().Rank(other) == MEMORY_WILD_RANK ||
               Core().Rank(first) == MEMORY_WILD_RANK)
            ++other;
        TurnCell(first);
        TurnCell(other);
        ASSERT_NE(dynamic_cast<NoMatchScript*>(RoomScript()->GetSubScript()), nullptr);
        Tick();
        const u32 shown = Now();
        ASSERT_TRUE(RunUntil([] { return RoomScript()->GetSubScript() && RoomScript()->GetSubScript()->GetState() == 1; },
                             500));
        EXPECT_EQ(Now() - shown, static_cast<u32>(10 * delay + 60));
        ASSERT_TRUE(RunUntil(WaitsForCard, 500));

        // A match: 9d + 30 ticks, then the cards fade by 15 - d levels a frame.
        const int a = FirstOnTable();
        const int b = PartnerOf(a);
        TurnCell(a);
        TurnCell(b);
        ASSERT_NE(dynamic_cast<MatchScript*>(RoomScript()->GetSubScript()), nullptr);
        Tick();
        const u32 up = Now();
        ASSERT_TRUE(RunUntil([] { return RoomScript()->GetSubScript() && RoomScript()->GetSubScript()->GetState() == 1; },
                             500));
        EXPECT_EQ(Now() - up, static_cast<u32>(9 * delay + 30));
        EXPECT_EQ(memoryGame->GetCard(a)->GetLevel(), 255 - (15 - delay));
        Tick();
        EXPECT_EQ(memoryGame->GetCard(a)->GetLevel(), 255 - 2 * (15 - delay));
        EXPECT_EQ(memoryGame->GetCard(b)->GetLevel(), memoryGame->GetCard(a)->GetLevel());
        ASSERT_TRUE(RunUntil(WaitsForCard, 500));
        EXPECT_TRUE(memoryGame->GetCard(a)->IsHidden());
        EXPECT_EQ(memoryGame->GetCard(a)->GetLevel(), 255);
        DeleteShell();
    }
}

TEST_F(MemoryRoomTimeline, WithoutTheProductsDataTheBannerSaysWhatThePicturesWouldShow)
{
    dataInProgramFolder = true;
    Enter(2);
    MemoryPlayerStart* banner = memoryRoom->GetPlayerStart();
    ASSERT_TRUE(RunUntil([] { return RoomScript()->GetState() == MEMORY_ROOM_GRID_START; }, 2000));
    const u32 shown = Now();
    Tick();
    EXPECT_FALSE(RoomScript()->GetSubScript()) << "no peek picture";
    EXPECT_TRUE(banner->GetSecondLine()->IsVisible());
    EXPECT_STREQ(banner->GetSecondLine()->GetText(), GetText(MEMORY_TEXT_BANNER_PEEK));
    EXPECT_EQ(banner->GetBackdrop()->GetY(), -158);
    WriteFrame("memory_reduced_banner_peek");
    ASSERT_TRUE(RunUntil([] { return RoomScript()->GetState() == MEMORY_ROOM_PEEK; }, 400));
    EXPECT_EQ(Now() - shown, 180u);
    ASSERT_TRUE(PlayUntil([] { return Core().GridNumber() == 3 && RoomScript()->GetState() == MEMORY_ROOM_PEEK; },
                          200000));
    Tick();
    EXPECT_STREQ(banner->GetSecondLine()->GetText(), GetText(MEMORY_TEXT_BANNER_BLACKOUT));
    EXPECT_TRUE(banner->GetSecondLine()->IsVisible());
    EXPECT_FALSE(RoomScript()->GetSubScript()) << "no blackout picture";
    WriteFrame("memory_reduced_banner_blackout");
    ASSERT_TRUE(RunUntil(WaitsForCard, 400));
    EXPECT_FALSE(memoryRoom->GetTimer()->running) << "this path starts no clock";
}

}  // namespace
