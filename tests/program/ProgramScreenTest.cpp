// The program's window on screens of other sizes: full screen on a 1920 x 1080 screen without a
// window manager, the picture at a whole scale centred on black.
#include "ProgramDisplay.h"

#include <gtest/gtest.h>

#include <X11/extensions/XTest.h>

#include <chrono>
#include <thread>
#include <utility>

#include <signal.h>

namespace {

// Full screen on a 1920 x 1080 screen without a window manager, by Alt+Enter and from the start:
// the window covers the screen and the table lies in its middle at twice its size, on black;
// Alt+Enter then gives the window back.
TEST(ProgramWindow, FullScreenShowsTheTableAtAWholeScaleCentredOnBlack)
{
    if (!HasXvfb())
        GTEST_SKIP() << "Xvfb is not installed";
    for (const bool fromTheStart : {false, true}) {
        SCOPED_TRACE(fromTheStart ? "from the start" : "by Alt+Enter");
        ProgramOnDisplay program(std::map<std::string, std::string>{{"ZELBO_QUIT_AFTER_TICKS", "3600"}},
                                 fromTheStart ? "[Settings]\nSkipMovie=1\nFullScreen=1\n" : "[Settings]\nSkipMovie=1\n");
        ASSERT_NE(program.window, 0u) << program.Output();
        std::this_thread::sleep_for(std::chrono::milliseconds(900));
        XWindowAttributes attributes;
        ASSERT_TRUE(XGetWindowAttributes(program.display, program.window, &attributes));
        XTestFakeMotionEvent(program.display, -1, attributes.x + attributes.width / 2, attributes.y + 40, 0);
        XSetInputFocus(program.display, program.window, RevertToParent, CurrentTime);
        if (!fromTheStart)
            PressAltEnter(program.display);
        auto sized = [&](int width, int height) {
            return XGetWindowAttributes(program.display, program.window, &attributes) && attributes.width == width &&
                   attributes.height == height;
        };
        ASSERT_TRUE(WaitFor([&] { return sized(1920, 1080); }, 10))
            << attributes.width << "x" << attributes.height << "\n" << program.Output();
        EXPECT_EQ(attributes.x, 0);
        EXPECT_EQ(attributes.y, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(900));
        unsigned long centre = 0, corner = 0;
        ASSERT_TRUE(KeepScreenshot(program, fromTheStart ? "full-screen-at-start.png" : "full-screen-1920x1080.png",
                                   &centre, &corner, 1920, 1080));
        EXPECT_EQ(corner, 0u);
        // The picture's edges: black just outside the 1280 x 960 at (320, 60), the table inside.
        XImage* image = XGetImage(program.display, program.window, 0, 0, 1920, 1080, AllPlanes, ZPixmap);
        ASSERT_NE(image, nullptr);
        auto pixel = [&](int x, int y) { return XGetPixel(image, x, y) & 0xFFFFFF; };
        for (const auto& [x, y] :
             {std::pair{319, 540}, std::pair{1600, 540}, std::pair{960, 59}, std::pair{960, 1020}})
            EXPECT_EQ(pixel(x, y), 0u) << x << "," << y;
        for (const auto& [x, y] :
             {std::pair{321, 540}, std::pair{1598, 540}, std::pair{960, 61}, std::pair{960, 1018}})
            EXPECT_NE(pixel(x, y), 0u) << x << "," << y;
        XDestroyImage(image);
        PressAltEnter(program.display);
        EXPECT_TRUE(WaitFor([&] { return sized(1280, 960); }, 10)) << attributes.width << "x" << attributes.height;
        ::kill(program.pid, SIGKILL);
        int exitCode = -1;
        program.End(10, &exitCode);
    }
}

}  // namespace
