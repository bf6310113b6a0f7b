// A whole game of Hearts at the table with the real SDL sound output on its dummy driver (the
// ctest environment sets SDL_AUDIODRIVER=dummy): every wait on a sound ends and the game reaches
// its end, as it does on the silent output of the other tests.
#include "../HeartsTableSupport.h"

#include "veklib/platform/sdl/SoundManager.h"

namespace {

class HeartsSdlAudio : public HeartsTable {
protected:
    HeartsSdlAudio() { m_app->SetSoundManager(new SoundManager); }
};

TEST_F(HeartsSdlAudio, AGameFinishesWithTheDummyAudioDriver)
{
    Enter(0);
    // Near the end already, so that a hand or two ends the game.
    for (HeartsSeatRecord& seat : Record().seats)
        seat.score = 85;
    const i32 gamesBefore = Options().gamesPlayed;
    ASSERT_TRUE(PlayUntil([&] { return Options().gamesPlayed == gamesBefore + 1; }, 100000, true, 5))
        << "hand " << Record().handNumber;
    EXPECT_TRUE(heartsState->IsGameOver());
}

TEST_F(HeartsSdlAudio, WithSoundEffectsOffTheDealDoesNotWaitForTheShuffle)
{
    StartShell();
    GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
    settings->soundOn = 0;
    settings->speechOn = 0;
    settings->showGettingStarted[HEARTS_GAME_ID] = 0;
    EnterRoom(HEARTS_GAME_ID);
    ASSERT_NE(heartsState, nullptr);
    // The deal's first wait of 60 ticks, then the cards one by one with 2 ticks between.
    ASSERT_TRUE(RunUntil([] { return heartsState->GetHand(0)[12] != EMPTY_CARD; }, 60 + 52 * 3 + 30));
}

}  // namespace
