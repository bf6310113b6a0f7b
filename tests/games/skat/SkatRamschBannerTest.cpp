// The Ramsch banner on the real room: when everyone passes and the hand becomes a Ramsch, the
// flow's next step fades the banner in over about 52 steps of 2 ticks and out again, the
// contract panel turning to the Ramsch while it is fully drawn; the room is busy meanwhile and
// the flow goes on after. With animations off only its sound plays.
#include "SkatRoomSupport.h"

#include "games/skat/SkatKeyDisplay.h"
#include "games/skat/SkatPanelsResources.h"
#include "games/skat/SkatRamschEffectScript.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <vector>

namespace {

class SkatRamschBanner : public SkatRoomTable {
protected:
    static bool BannerRuns() { return dynamic_cast<SkatRamschEffectScript*>(Running()) != nullptr; }
    void Run(bool animations);
};

}  // namespace

void SkatRamschBanner::Run(bool animations)
{
    {
        Enter();
        Set(SKAT_RAMSCH_VERSION, SKATR_RAMSCH);
        Set(SKAT_SHOW_KEY_DISPLAY, 1);
        skatGame->forceRamsch = 1;
        shell->GetLoggedInPlayer()->GetGameSettings()->animationsOn = animations ? 1 : 0;
        SkatKeyDisplay& key = *skatDisplay->keyDisplay;
        vekView& banner = *key.ramschBanner;

        // South passes too: the hand becomes a Ramsch and the banner is next.
        bool passed = false;
        for (int i = 0; i < 20000 && !BannerRuns() && skatState->GetContract() != SKATCT_RAMSCH; ++i) {
            const i32 stage = skatState->GetGameStage();
            if (SouthToAct() && stage >= SKAT_GS_AUCTION_FM && stage <= SKAT_GS_NO_BIDS_YET) {
                skatGame->HumanPass();
                passed = true;
            }
            Tick();
        }
        ASSERT_TRUE(passed);
        ASSERT_EQ(skatState->GetContract(), SKATCT_RAMSCH);
        // The flow's step after the auction's pause starts the banner.
        for (int i = 0; i < 1000 && skatGame->ramschEffectPending; ++i)
            Tick();
        ASSERT_FALSE(skatGame->ramschEffectPending);
        tableSounds.clear();
        std::vector<int> levels;  // each change of the banner's level while it is shown
        int ticks = 0, turnedAt = -1;
        bool busy = true;
        for (; ticks < 400 && BannerRuns(); ++ticks) {
            Tick();
            if (banner.IsVisible() && (levels.empty() || levels.back() != banner.GetLevel()))
                levels.push_back(banner.GetLevel());
            if (turnedAt < 0 && key.ramschText->IsVisible()) {
                turnedAt = static_cast<int>(levels.size());
                Window()->UpdateAll();
                EXPECT_TRUE(WriteFrame("skat-ramsch-banner"));
            }
            busy = busy && (!BannerRuns() || skatRoom->IsBusy());
        }
        // The flow's next step.
        Tick();
        Tick();
        EXPECT_EQ(std::count(tableSounds.begin(), tableSounds.end(), SKAT_SOUND_RAMSCH), 1);
        EXPECT_FALSE(banner.IsVisible());
        EXPECT_FALSE(skatRoom->IsBusy() && skatGame->animating) << "the animation flag is cleared";
        EXPECT_TRUE(key.ramschText->IsVisible()) << "the panel shows the Ramsch";
        EXPECT_STREQ(key.ramschText->GetText(), GetText(SKAT_TEXT_RAMSCH_PLAY_PHASE));
        RecordProperty("ticks", ticks);
        if (!animations) {
            EXPECT_TRUE(levels.empty()) << "no banner without animations";
            EXPECT_LE(ticks, 3);
            return;
        }
        std::vector<int> expected;
        for (int level = 0; level <= 250; level += 10)
            expected.push_back(level);
        for (int level = 240; level >= 0; level -= 10)
            expected.push_back(level);
        EXPECT_EQ(levels, expected);
        EXPECT_EQ(turnedAt, 26) << "the panel turns while the banner is fully drawn (level 250)";
        EXPECT_GE(ticks, 102);
        EXPECT_LE(ticks, 106);
        EXPECT_TRUE(busy) << "the room is busy while the banner runs";
    }
}

TEST_F(SkatRamschBanner, FadesInTurnsThePanelAndFadesOut) { Run(true); }

TEST_F(SkatRamschBanner, WithoutAnimationsOnlyItsSoundPlays) { Run(false); }
