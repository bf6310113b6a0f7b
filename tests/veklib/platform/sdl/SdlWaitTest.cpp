// Waiting for events on the dummy driver, which has no wait of its own: the program sleeps until
// the time is up or an event is posted, instead of looking every millisecond.
#include "veklib/platform/sdl/SdlEvents.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

// How often this thread has gone off the processor.
long Switches()
{
    std::ifstream in("/proc/self/task/" + std::to_string(::syscall(SYS_gettid)) + "/status");
    long total = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find("ctxt_switches:") != std::string::npos)
            total += std::atol(line.c_str() + line.find(':') + 1);
    return total;
}

class SdlWaitTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    static void TearDownTestSuite() { SDL_Quit(); }
    void SetUp() override { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

    static SDL_Event UserEvent()
    {
        SDL_Event event{};
        event.type = SDL_USEREVENT;
        return event;
    }
};

TEST_F(SdlWaitTest, AnEmptyQueueIsWaitedForInOneSleep)
{
    const long before = Switches();
    WaitForSdlEvents(300);
    // Looking every millisecond would be some 300 switches.
    EXPECT_LT(Switches() - before, 20);
}

TEST_F(SdlWaitTest, AnEventPostedFromAnotherThreadEndsTheWait)
{
    std::thread poster([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        SDL_Event event = UserEvent();
        PostSdlEvent(event);
    });
    const auto start = std::chrono::steady_clock::now();
    WaitForSdlEvents(20000);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    poster.join();
    EXPECT_LT(seconds, 10.0);
    EXPECT_TRUE(SDL_HasEvent(SDL_USEREVENT));
}

TEST_F(SdlWaitTest, AnEventAlreadyQueuedIsNotWaitedFor)
{
    SDL_Event event = UserEvent();
    SDL_PushEvent(&event);
    const auto start = std::chrono::steady_clock::now();
    WaitForSdlEvents(20000);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 10.0);
}

}  // namespace
