/*
 * Runs the SDL application through start, shutdown and restart against temporary folders, and
 * checks its clock, settings file, managers and windows. SetUp writes a template settings file
 * into a program folder, and XDG_DATA_HOME points to a second folder where the user's copy is
 * made. Each test puts its local Application into the global pointer before using it and clears
 * the pointer before the object goes.
 */
#include "veklib/platform/sdl/Application.h"

#include "base/MessageTexts.h"
#include "shell/Startup.h"
#include "support/TempFolder.h"
#include "veklib/platform/EngineGlobals.h"
#include "veklib/platform/Paths.h"
#include "veklib/platform/ResourceManager.h"
#include "veklib/platform/VIniFile.h"
#include "veklib/platform/VTimer.h"
#include "veklib/platform/sdl/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* source = std::getenv("ZELBO_SOURCE_DIR");
        // Stops here when the variable is missing: building a std::string from null is undefined.
        ASSERT_NE(source, nullptr);
        ASSERT_TRUE(LoadStringsFromFile((std::string(source) + "/assets/strings.txt").c_str()));
        m_program.Write("zelbocards.ini", "[Settings]\nSound=On\nListResources=1\n");
        SetProgramFolder(m_program.Path().c_str());
    }
    // Strings, program folder and engine globals belong to the whole process and would carry over
    // into the next test.
    void TearDown() override
    {
        SetProgramFolder(nullptr);
        FreeStrings();
        InitEngineGlobals();
    }

    // m_user must be declared before m_data, whose initialiser asks for its path.
    TempFolder m_program, m_user;
    ScopedEnv m_data{"XDG_DATA_HOME", m_user.Path().c_str()};
};

TEST_F(ApplicationTest, InitMakesTheClockAndTheSettingsFromTheTemplate)
{
    Application app;
    application = &app;
    EXPECT_EQ(app.GetJoystickCount(), 0);  // the test drivers have none
    app.Init();
    ASSERT_NE(app.GetTimer(), nullptr);
    EXPECT_GT(app.GetTimer()->GetTicks(), 0u);
    ASSERT_NE(app.GetIniFile(), nullptr);
    EXPECT_TRUE(m_user.Exists("zelbocards/zelbocards.ini"));
    EXPECT_TRUE(app.GetIniFile()->GetBool("ListResources", false));
    EXPECT_TRUE(resourceSwitches.listResources);
    ASSERT_NE(app.GetResourceManager(), nullptr);
    EXPECT_NE(app.GetSoundManager(), nullptr);

    // The user's own file is never replaced by the template.
    app.GetIniFile()->WriteString("Sound", "Off");
    app.Shutdown();
    EXPECT_EQ(app.GetTimer(), nullptr);
    EXPECT_EQ(app.GetIniFile(), nullptr);
    EXPECT_EQ(app.GetResourceManager(), nullptr);
    EXPECT_EQ(app.GetSoundManager(), nullptr);
    // The template still says Sound=On, so reading Off after this second start shows that the
    // user's file was kept.
    app.Init();
    char value[8];
    app.GetIniFile()->GetString("Sound", "", value, sizeof value);
    EXPECT_STREQ(value, "Off");
    app.Shutdown();
    application = nullptr;
}

// A Gamma that is no colour factor would give every new player one the colours cannot take.
TEST_F(ApplicationTest, AGammaSettingThatIsNoColourFactorGivesTheDefault)
{
    const struct {
        const char* text;
        double factor;
    } cases[] = {{"2.2", 2.2}, {"nan", 1.5}, {"inf", 1.5}, {"0", 1.5}, {"-1", 1.5}, {"1.5x", 1.5}, {"", 1.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Written before Init, so the application finds a user's file already there.
        m_user.Write("zelbocards/zelbocards.ini", std::string("[Settings]\nGamma=") + c.text + "\n");
        Application app;
        application = &app;
        app.Init();
        VWindow* window = app.NewWindow();
        window->Create(640, 480);
        // Checked only once a window has been created, since the new-player default is taken from
        // the setting by then.
        EXPECT_DOUBLE_EQ(displayGamma, c.factor);
        delete window;
        app.Shutdown();
        application = nullptr;
    }
}

TEST_F(ApplicationTest, MakesSdlWindowsAndPumpsAnEmptyQueue)
{
    Application app;
    application = &app;
    // Neither this call nor NewWindow needs Init first.
    app.ProcessMessages();  // nothing waiting: returns at once
    VWindow* window = app.NewWindow();
    EXPECT_NE(dynamic_cast<Window*>(window), nullptr);
    delete window;
    application = nullptr;
}

}  // namespace
