// The room's debug texts: made in the main plane when their switches are on, deleted with the
// room, and filled by the shell's cycle (frame rate once a second, mouse lines every cycle).
#include "WidgetSupport.h"

#include <cstring>

namespace {

using namespace widgets;

// The switches and the text pointers are globals, so these tests check both what a room puts on
// the plane and what it leaves in the pointers.
class RoomDebugTextTest : public WidgetTest {
protected:
    void AddResources() override { AddLabelFonts({2100027}); }
    void TearDown() override
    {
        // The switches outlive the fixture; left on, they would give the next test's room debug
        // texts.
        engineSwitches = {};
        WidgetTest::TearDown();
    }
    // A new room with the given switches on.
    void Remake(bool frameRate, bool buildVersion, bool mouse)
    {
        engineSwitches.showFrameRate = frameRate;
        engineSwitches.showBuildVersion = buildVersion;
        engineSwitches.showMousePosition = mouse;
        // The switches are set before the new room is built, and the old room goes first, so that
        // clearing its text pointers cannot wipe those of its successor.
        delete room;
        room = new vekRoom;
        room->SetPicture(kBackground);
        room->Init();
    }
    static void ExpectBox(vekText* text, i32 x, i32 y, i32 width, u32 alignment)
    {
        // A failed ASSERT leaves this helper before the null pointer is used, but the calling test
        // carries on.
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetLeft(), x);
        EXPECT_EQ(text->GetTop(), y);
        EXPECT_EQ(text->GetWidth(), width);
        EXPECT_EQ(text->GetHeight(), 15);
        EXPECT_EQ(text->GetPriority(), 9999);
        EXPECT_EQ(text->GetAlignment(), alignment);
        EXPECT_EQ(text->GetId(), -1);
        EXPECT_TRUE(text->IsVisible());
    }
};

TEST_F(RoomDebugTextTest, SwitchesOffMakeNoTexts)
{
    Remake(false, false, false);
    for (vekText* text : {frameRateText, buildVersionText, mouseScreenText, mouseClientText, mouseDialogText})
        EXPECT_EQ(text, nullptr);
}

TEST_F(RoomDebugTextTest, SwitchesOnMakeTheBoxesAndTheRoomDeletesThem)
{
    const i32 castBefore = main->GetCastSize();
    Remake(true, true, true);
    ExpectBox(frameRateText, 0, 0, 100, kAlignHCenter | kAlignVCenter);
    // Three boxes of 90 stand side by side at x = 370, 460 and 550 and end flush with the right
    // border.
    ExpectBox(mouseScreenText, 640 - 270, 480 - 15, 90, kAlignLeft | kAlignVCenter);
    ExpectBox(mouseClientText, 640 - 180, 480 - 15, 90, kAlignLeft | kAlignVCenter);
    ExpectBox(mouseDialogText, 640 - 90, 480 - 15, 90, kAlignLeft | kAlignVCenter);
    ASSERT_NE(buildVersionText, nullptr);
    // The 25 characters are the whole fixed prefix, so what follows "Built: " is not compared.
    EXPECT_EQ(std::strncmp(buildVersionText->GetText(), "Development build\nBuilt: ", 25), 0);
    EXPECT_EQ(buildVersionText->GetLeft() + buildVersionText->GetWidth(), 640);  // flush right
    EXPECT_GT(buildVersionText->GetWidth(), 8);
    EXPECT_EQ(main->GetCastSize(), castBefore + 5);

    delete room;
    room = nullptr;
    for (vekText* text : {frameRateText, buildVersionText, mouseScreenText, mouseClientText, mouseDialogText})
        EXPECT_EQ(text, nullptr);
    EXPECT_EQ(main->GetCastSize(), 0);
    // Puts a live room back, since room has been null since the delete above.
    room = new vekRoom;
    room->Init();
}

TEST_F(RoomDebugTextTest, TheShellFillsTheLines)
{
    Remake(true, false, true);
    // The once-a-second report counts from this tick, so it is set to the present and the later
    // Tick(61) is enough to bring a report.
    lastReportTick = static_cast<i32>(app.clock.GetTicks());  // earlier tests leave their own
    Tick();
    EXPECT_EQ(std::strncmp(mouseScreenText->GetText(), " Screen: ", 9), 0) << mouseScreenText->GetText();
    EXPECT_EQ(std::strncmp(mouseClientText->GetText(), " Client: ", 9), 0);
    EXPECT_EQ(std::strncmp(mouseDialogText->GetText(), " Dialog: ", 9), 0);
    Tick(61);
    const char* line = frameRateText->GetText();
    EXPECT_NE(std::strstr(line, " doits.   ODDR "), nullptr) << line;
    // The box no longer has its initial 100 by 15: it is refitted to the line, 8 pixels wider and
    // 2 higher than the text.
    EXPECT_EQ(frameRateText->GetWidth(), frameRateText->GetSingleLineWidth() + 8);
    EXPECT_EQ(frameRateText->GetHeight(), frameRateText->GetLineHeight() + 2);
}

}  // namespace
