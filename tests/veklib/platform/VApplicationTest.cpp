/*
 * Checks what starting an application sets up and what shutting it down takes away: the switches
 * read from the settings, the random source and the list of resource managers. StartApplication
 * comes from the fixture and takes the settings as text. The switches are globals, so tests put
 * them back with InitEngineGlobals.
 */
#include "veklib/platform/VApplication.h"

#include "support/ResourceFixture.h"
#include "veklib/platform/DrawSwitches.h"
#include "veklib/platform/List.h"
#include "veklib/platform/Random.h"

#include <gtest/gtest.h>

namespace {

using VApplicationTest = ResourceFixture;

TEST_F(VApplicationTest, InitReadsTheSwitchesAndMakesTheEngineObjects)
{
    struct Case {
        const char* settings;
        ResourceSwitches expected;
        bool dirtyRects;
    };
    // The second row turns each value of the first around, so a switch that isn't read from the
    // settings fails in one of the two rounds.
    const Case cases[] = {
        {"", {false, true, false}, false},
        {"LookInPrfsOnly=1\nListPrfsFound=0\nListResources=1\nShowDirtyRects=1\n", {true, false, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        StartApplication(c.settings);
        EXPECT_EQ(resourceSwitches.lookInPrfsOnly, c.expected.lookInPrfsOnly);
        EXPECT_EQ(resourceSwitches.listPrfsFound, c.expected.listPrfsFound);
        EXPECT_EQ(resourceSwitches.listResources, c.expected.listResources);
        EXPECT_EQ(ShowDirtyRects(), c.dirtyRects);
        ASSERT_NE(application->GetRandom(), nullptr);
        ASSERT_NE(application->GetResourceManagers(), nullptr);
        ASSERT_NE(Manager(), nullptr);
        EXPECT_EQ(Manager()->GetPackName(), nullptr);
        // The main manager put itself on the list.
        EXPECT_EQ(application->GetResourceManagers()->Count(), 1);
        EXPECT_EQ(application->GetResourceManagers()->At(0), Manager());

        application->Shutdown();
        EXPECT_EQ(application->GetRandom(), nullptr);
        EXPECT_EQ(application->GetResourceManager(), nullptr);
        EXPECT_EQ(application->GetResourceManagers(), nullptr);
        // Shutdown is checked for the objects only. The switches of this round are reset here,
        // before the next one starts.
        InitEngineGlobals();
    }
}

TEST_F(VApplicationTest, EngineGlobalsStartAtTheirDefaults)
{
    // Each global first gets a value other than its default, or the checks below could pass
    // without InitEngineGlobals doing anything. The limit goes back to 32 * 1024 * 1024.
    mediaDriveLetter = 'E';
    dataInProgramFolder = true;
    resourceMemoryLimit = 5;
    resourceSwitches.listPrfsFound = false;
    SetShowColoredAlpha(true);
    InitEngineGlobals();
    EXPECT_EQ(mediaDriveLetter, 0);
    EXPECT_FALSE(dataInProgramFolder);
    EXPECT_EQ(resourceMemoryLimit, 33554432);
    EXPECT_TRUE(resourceSwitches.listPrfsFound);
    EXPECT_FALSE(ShowColoredAlpha());
}

TEST_F(VApplicationTest, ManagersLeaveTheListWhenDeleted)
{
    StartApplication();
    // A plain pointer, because the list deletes managers that are still on it; a second owner that
    // outlived the list would delete them again.
    auto* named = new ResourceManager("faces");
    EXPECT_EQ(application->GetResourceManagers()->Count(), 2);
    delete named;
    EXPECT_EQ(application->GetResourceManagers()->Count(), 1);
    // One left behind at the end is deleted with the list.
    new ResourceManager("habits.prf");
}

}  // namespace
