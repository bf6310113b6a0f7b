// The Skat scripts' timing at play speeds 0, 3 and 5: the pause before a trick is swept, the deal
// card by card two ticks apart without a flight up to speed 4 (each packet sounding at its start),
// the flights' speeds, no flight of a played card at speed 0, and a computer's Kontra: the
// remark first, then the tag and the doubling sound, then the card's sound and flight.
#include "SkatRoomSupport.h"

#include "shell/Character.h"

#include <algorithm>

namespace {

class SkatRoomTiming : public SkatRoomTable {
protected:
    template <class Script>
    static Script* RunningAs() { return dynamic_cast<Script*>(Running()); }
    static int Count(i32 sound) { return static_cast<int>(std::count(tableSounds.begin(), tableSounds.end(), sound)); }
    void ExpectTrickTiming(i32 speed);
};

TEST_F(SkatRoomTiming, TheDealAtEachSpeedCardByCardOrInFlightWithThePacketSounds)
{
    for (i32 speed : {0, 3, 5}) {
        SCOPED_TRACE(speed);
        Enter(speed);
        SkatDealScript* deal = RunningAs<SkatDealScript>();
        ASSERT_NE(deal, nullptr) << "the deal runs first";
        EXPECT_EQ(deal->movingCard->moveSpeed, speed > 4 ? 1 : 0);
        // The cards land one by one (the script counts them), after the pause and the shuffle.
        std::vector<u32> landed;
        int dealt = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                SkatDealScript* running = RunningAs<SkatDealScript>();
                const int now = running ? running->dealt : SKAT_DECK_SIZE;
                if (now > dealt) {
                    dealt = now;
                    landed.push_back(Now());
                }
                return skatState->GetGameStage() != SKAT_GS_DEAL_CARDS;
            },
            6000));
        ASSERT_GE(landed.size(), 31u);
        if (speed <= 4) {
            // Two ticks a card, the skat's two included.
            for (size_t i = 1; i + 1 < landed.size(); ++i)
                EXPECT_EQ(landed[i] - landed[i - 1], 2u) << "card " << i;
        } else {
            EXPECT_GT(landed.back() - landed.front(), 31u * 2u) << "the cards fly";
        }
        // Every card of the first packet sounds, then the first card of each later one.
        EXPECT_EQ(Count(TABLE_SOUND_DEAL), 3 + 9);
        EXPECT_EQ(Count(TABLE_SOUND_SHUFFLE), 1);
        DeleteShell();
    }
}

// One table a speed: the pause before the sweep, the played card's flight and the sweep's.
void SkatRoomTiming::ExpectTrickTiming(i32 speed)
{
    Enter(speed);
    // A computer's card leaves its hand: in flight, or at speed 0 drawn in the trick at once.
    ASSERT_TRUE(PlayUntil([] { return RunningAs<SkatPlayCardScript>() && RunningAs<SkatPlayCardScript>()->seat != 0 &&
                                      RunningAs<SkatPlayCardScript>()->GetState() == 1; },
                          60000));
    SkatCardDisplay* flying = RunningAs<SkatPlayCardScript>()->cardDisplay;
    if (speed == 0) {
        EXPECT_TRUE(!flying || !flying->GetMotion()) << "no flight at speed 0";
    } else {
        ASSERT_NE(flying, nullptr);
        EXPECT_NE(flying->GetMotion(), nullptr);
        EXPECT_EQ(flying->moveSpeed, speed / 2 + 1);
    }
    // The trick stays in view max(15 v, 45) ticks before it is swept.
    ASSERT_TRUE(PlayUntil([] { return RunningAs<SkatTakeTrickScript>() != nullptr; }, 60000));
    const int trick = skatState->GetTrickNumber();
    const u32 start = Now();
    ASSERT_TRUE(RunUntil([trick] { return skatState->GetTrickNumber() > trick; }, 400));
    const u32 pause = Now() - start;
    const u32 expected = static_cast<u32>(std::max(15 * speed, 45));
    EXPECT_GE(pause, expected);
    EXPECT_LE(pause, expected + 2);
    ASSERT_TRUE(RunUntil([] { return RunningAs<SkatTakeTrickScript>()->GetState() == 3; }, 400));
    for (SkatCardDisplay* card : RunningAs<SkatTakeTrickScript>()->trickCards) {
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->moveSpeed, speed + 1) << "the sweep flies even at speed 0";
    }
}

TEST_F(SkatRoomTiming, TheTrickPauseAndTheFlightsAtSpeed0) { ExpectTrickTiming(0); }
TEST_F(SkatRoomTiming, TheTrickPauseAndTheFlightsAtSpeed3) { ExpectTrickTiming(3); }
TEST_F(SkatRoomTiming, TheTrickPauseAndTheFlightsAtSpeed5) { ExpectTrickTiming(5); }

TEST_F(SkatRoomTiming, AComputersKontraIsSaidThenTaggedAndSoundedBeforeItsCardIsPlayed)
{
    Enter(3, true);
    Set(SKAT_ALLOW_KONTRA, 1);
    // A computer defender is about to play its first card; it doubles with it.
    ASSERT_TRUE(PlayUntil([] { const int p = skatState->GetCurrentPlayer();
                               return skatState->GetGameStage() == SKAT_GS_PLAYING && !skatRoom->IsBusy() && p != 0 &&
                                      p != skatState->GetDeclarer() && skatState->GetTrickNumber() == 1 &&
                                      skatState->GetContract() != SKATCT_RAMSCH; },
                          300000));
    const int p = skatState->GetCurrentPlayer();
    skatRoom->GetScript()->CancelWait();
    const CardCode card = skatAI->ChooseCard(p, skatState->GetSkillLevel());
    skatState->SetMultiplier(2);
    skatState->SetDoubledInTrick(p, 1);
    ASSERT_TRUE(skatState->PlayCard(p, card));
    tableSounds.clear();
    skatRoom->RunScript(new SkatPlayCardScript(p, card, nullptr, true));
    SkatPlaqueTag* kontra = skatDisplay->seatDisplays[skatState->GetDeclarer()]->tags[1];
    Character* west = shell->GetCharacter(SkatState::PlayerToSeat(p));
    ASSERT_NE(west, nullptr);
    // Until the doubling sound the tag waits; when it sounds, the doubler has finished the remark and
    // the tag shows; the card's sound comes after.
    bool taggedEarly = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            taggedEarly |= tableSounds.empty() && kontra->IsVisible();
            return !tableSounds.empty();
        },
        2000));
    EXPECT_FALSE(taggedEarly);
    EXPECT_FALSE(west->IsTalking());
    ASSERT_GE(tableSounds.size(), 2u);
    EXPECT_EQ(tableSounds[0], SKAT_SOUND_DOUBLED);
    EXPECT_EQ(tableSounds[1], TABLE_SOUND_PLAY);
    EXPECT_TRUE(kontra->IsVisible());
    EXPECT_EQ(kontra->GetView(), SKAT_VIEW_TAG_KONTRA);
    ASSERT_TRUE(RunUntil([] { return Running() == nullptr; }, 600));
    EXPECT_EQ(skatState->GetTrickCard(p, 0), card);
}

}  // namespace
