// Switching rooms: what happens in which order when the shell leaves a room and builds the
// next, which room comes first, and the settings the shell reads at initialisation.
#include "shell/BackgroundsDialog.h"
#include "shell/CardsDialog.h"
#include "shell/EnvironmentDialog.h"
#include "shell/GettingStartedDialog.h"
#include "shell/LoginDialog.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/SettingsDialog.h"
#include "shell/SetupWizardDialog.h"
#include "shell/ShellDialogs.h"
#include "shell/StatisticsDialog.h"
#include "support/ShellTestSupport.h"
#include "veklib/vekEvent.h"
#include "veklib/vekFeature.h"
#include "veklib/vekPlane.h"

#include <string>
#include <vector>

namespace {

// Shared by ColourProbe and LoggingRoom, so one list shows the relative order of colour update,
// destruction, building and initialisation. It outlives each test, which is why the fixture clears
// it.
std::vector<std::string> switchLog;

// Gives null before the shell or its main plane exists, so the room's constructor and destructor
// must both allow for that. The cast relies on the test platform's window being a NullWindow.
NullWindow* MainWindow()
{
    return shell && shell->pMainPlane ? static_cast<NullWindow*>(shell->pMainPlane->GetWindow()) : nullptr;
}

// A feature in the main plane that sees the colour update.
class ColourProbe : public vekFeature {
public:
    void RemapColors(double factor, i32 second) override
    {
        (void)second;
        // to_string writes six decimals, so a factor of 1.25 gives "1.250000" and the first four
        // characters give "1.25".
        switchLog.push_back("colours " + std::to_string(factor).substr(0, 4));
    }
};

// A game room that notes what the screen looks like while it is built, and when it goes.
class LoggingRoom : public CardRoom {
public:
    // Runs inside ChangeRoom, so what it logs is the screen at the moment the new room is being
    // built, before Init.
    LoggingRoom()
    {
        NullWindow* window = MainWindow();
        bool wholeWindow = false;
        // Without a window the loop gets an empty vector and wholeWindow stays false. One
        // presented rectangle covering all 640 by 480 is enough; several partial ones that add up
        // to it do not count.
        for (const Rect& r : window ? window->GetPresented() : std::vector<Rect>())
            wholeWindow |= r.left == 0 && r.top == 0 && r.right == 640 && r.bottom == 480;
        switchLog.push_back("building, picture " + std::to_string(shell->pMainPlane->GetBackgroundViewNumber()) +
                            (wholeWindow ? ", on screen" : ", not shown"));
    }
    // The count shows whether pending rectangles were dealt with before the old room went. 99
    // marks a missing window, so it can't be mistaken for the expected 0.
    ~LoggingRoom() override
    {
        NullWindow* window = MainWindow();
        switchLog.push_back("old room deleted, dirty " +
                            std::to_string(window ? window->GetDirtyRects().Count() : 99));
    }
    void Init() override
    {
        // The base goes first, so "init" is logged once the card room's own initialisation has
        // finished.
        CardRoom::Init();
        switchLog.push_back("init");
    }
};

class RoomSwitchTest : public ShellTest {
protected:
    // The default settings skip the movie; a derived fixture passes its own text, which has to be
    // in place before a test calls MakeShell.
    explicit RoomSwitchTest(const std::string& settings = "SkipMovie=1\n") : ShellTest(settings)
    {
        switchLog.clear();
        for (i32 i = 0; i < 2; ++i) {
            games[i] = std::make_unique<TestRoomInterface>(ProvisionalGame{"test", 4, 4, {4, 4, 1, 1, 3, 3}, 0, nullptr});
            games[i]->makeRoom = [] { return new LoggingRoom; };
        }
    }
    // Needs a shell, so it is called after MakeShell and before the first EnterRoom. Two numbers
    // are replaced so that a switch from 7 to 11 has a logging room on both sides.
    void Replace()
    {
        m_shell->replaced[7] = games[0].get();
        m_shell->replaced[11] = games[1].get();
    }

    // Requests the room and makes the switch at once, so a test sees the finished result when this
    // returns.
    void EnterRoom(i32 number)
    {
        m_shell->NewRoom(number);
        m_shell->ChangeRoom(number);
    }

    std::unique_ptr<TestRoomInterface> games[2];
};

TEST_F(RoomSwitchTest, ColoursThenDirtyRectanglesThenTheChangePictureWhileTheRoomIsBuilt)
{
    MakeShell();
    Replace();
    Player& ann = LogIn("Ann");
    ann.GetGameSettings()->colorFactor = 1.25;
    EnterRoom(7);
    ASSERT_NE(room, nullptr);
    auto* probe = new ColourProbe;
    // The probe has to be in the main plane to be reached by the colour update that the switch
    // causes.
    probe->SetPlane(m_shell->pMainPlane);
    probe->Init();
    MainWindow()->ClearPresented();
    // A pending rectangle gives "dirty 0" in the old room's log line a meaning: something was
    // there to be cleared before the room was deleted.
    MainWindow()->AddDirtyRect({10, 10, 50, 50});
    // Drops the entries made by building room 7, so the list starts with the switch to 11.
    switchLog.clear();

    EnterRoom(11);
    const std::vector<std::string> expected = {
        "colours 1.25",
        "old room deleted, dirty 0",
        "building, picture 3100400, on screen",
        "init",
    };
    EXPECT_EQ(switchLog, expected);
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 11);
    EXPECT_EQ(m_shell->GetPrevRoomNum(), 7);
}

// A dialog left open goes with its room, and so does the shell's pointer to it: entering the
// room again and opening the dialog once more finds no dangling one.
TEST_F(RoomSwitchTest, EveryDialogLeftOpenIsForgottenWithItsRoom)
{
    MakeShell();
    Replace();
    LogIn("Ann");
    // The lambdas capture nothing and so convert to plain function pointers. The dialog is fetched
    // through a function because its global changes during the test; a pointer stored in the table
    // would keep the old value.
    struct Case {
        const char* name;
        void (*open)();
        vekPlane* (*global)();
    };
    const Case cases[] = {
        {"getting started", [] { OpenGettingStartedDialog(true); }, []() -> vekPlane* { return gettingStartedDialog; }},
        {"environment", ShowEnvironmentDialog, []() -> vekPlane* { return environmentDialog; }},
        {"backgrounds", ShowBackgroundsDialog, []() -> vekPlane* { return backgroundsDialog; }},
        {"cards", ShowCardsDialog, []() -> vekPlane* { return cardsDialog; }},
        {"save", [] { ShowSaveRestoreDialog(true); }, []() -> vekPlane* { return saveRestoreDialog; }},
        {"setup wizard", [] { ShowSetupWizard(nullptr); }, []() -> vekPlane* { return setupWizardDialog; }},
        {"settings", [] { ShowSettingsDialog(4); }, []() -> vekPlane* { return settingsDialog; }},
        {"statistics", OpenStatisticsDialog, []() -> vekPlane* { return statisticsDialog; }},
        {"log-in", [] { OpenLoginDialog(false, false, -1, -1, false); }, []() -> vekPlane* { return loginDialog; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterRoom(7);
        c.open();
        ASSERT_NE(c.global(), nullptr);
        // The dialog is still open at this switch; closing it first would not test that leaving
        // the room clears the global.
        EnterRoom(11);
        EXPECT_EQ(c.global(), nullptr);
        EnterRoom(7);
        // The second dialog stays open, so the next case starts by entering 7 from 7 with a dialog
        // still up.
        c.open();
        ASSERT_NE(c.global(), nullptr);
        EXPECT_TRUE(c.global()->IsOpen());
    }
}

TEST_F(RoomSwitchTest, ARoomNumberThatMakesNoRoomLeavesNoneAndIsReported)
{
    MakeShell();
    Replace();
    LogIn("Ann");
    EnterRoom(7);
    // Clears what earlier steps recorded, so the single "room" assertion counted below belongs to
    // the request for 1050.
    recordedAsserts.clear();
    EnterRoom(1050);
    EXPECT_EQ(room, nullptr);
    EXPECT_EQ(cardRoom, nullptr);
    EXPECT_EQ(Asserts("room"), 1);
    // A failed switch must not block the next one: the shell goes from having no room to a working
    // one.
    EnterRoom(11);
    EXPECT_NE(room, nullptr);
}

TEST_F(RoomSwitchTest, TheLipSyncViewerTurnsTheMusicOffForGood)
{
    MakeShell();
    Player& ann = LogIn("Ann");
    EnterRoom(1004);
    // The player's own setting is changed, not just the sound, so it is still 0 after moving on to
    // room 1000.
    EXPECT_EQ(ann.GetGameSettings()->musicOn, 0);
    EnterRoom(1000);
    EXPECT_EQ(ann.GetGameSettings()->musicOn, 0);
}

TEST_F(RoomSwitchTest, InitialisationMakesTheSeatsAndAsksForTheMainScreen)
{
    MakeShell();
    EXPECT_TRUE(m_shell->IsSkipMovie());
    EXPECT_EQ(m_shell->GetNewRoomNum(), 1000);
    EXPECT_EQ(m_shell->GetNumSeats(), 8);
    // The seat objects exist before anyone logs in; an unused seat is an empty player that knows
    // its number, not a null pointer.
    for (i32 seat = 0; seat < 8; ++seat) {
        ASSERT_NE(m_shell->GetPlayer(seat), nullptr);
        EXPECT_TRUE(m_shell->IsPlayerEmpty(seat));
        EXPECT_EQ(m_shell->GetPlayer(seat)->GetSeat(), seat);
    }
    for (i32 i = 0; i < NUM_SHELL_SOUNDS; ++i)
        EXPECT_NE(m_shell->GetShellSound(i), nullptr) << i;
    // NUM_SHELL_SOUNDS is one past the last valid index and must give null.
    EXPECT_EQ(m_shell->GetShellSound(NUM_SHELL_SOUNDS), nullptr);
    EXPECT_STREQ(m_shell->GetPlayURL(), GetText(500195));
    EXPECT_FALSE(m_shell->GetShowAllHands());
    EXPECT_FALSE(GetShowAllHands());
}

class FirstRoomTest : public RoomSwitchTest {
protected:
    // Leaves SkipMovie out and sets ShowAllHands to 7, so the tests also show that a value other
    // than 1 switches it on.
    FirstRoomTest() : RoomSwitchTest("PlayURL=https://cards.example.org/\nShowAllHands=7\nSpecialDebugMode=1\n") {}
};

TEST_F(FirstRoomTest, WithoutSkipMovieTheIntroMovieComesFirst)
{
    MakeShell();
    EXPECT_FALSE(m_shell->IsSkipMovie());
    EXPECT_EQ(m_shell->GetNewRoomNum(), 1001);
    EXPECT_STREQ(m_shell->GetPlayURL(), "https://cards.example.org/");
    EXPECT_TRUE(GetShowAllHands());
}

TEST_F(FirstRoomTest, ControlWOnKeyUpTogglesTheAlternateMode)
{
    MakeShell();
    // The setting in the fixture does not activate the mode by itself; it is off until the key has
    // been used.
    EXPECT_FALSE(IsSpecialDebugModeActive());
    vekEvent event;
    event.type = kEventKeyUp;
    event.keyCode = 'w';
    event.modifiers = kModControl;
    m_shell->HandleEvent(&event);
    EXPECT_TRUE(m_shell->IsAlternateMode());
    EXPECT_TRUE(IsSpecialDebugModeActive());
    event.type = kEventKeyDown;
    m_shell->HandleEvent(&event);
    EXPECT_TRUE(m_shell->IsAlternateMode()) << "only the key-up counts";
    event.type = kEventKeyUp;
    event.modifiers = kModShift;
    m_shell->HandleEvent(&event);
    EXPECT_TRUE(m_shell->IsAlternateMode()) << "without control it is an ordinary key";
    // kModNavigation is accepted as kModControl was, and this second accepted key-up turns the
    // mode off again.
    event.modifiers = kModNavigation;
    m_shell->HandleEvent(&event);
    EXPECT_FALSE(m_shell->IsAlternateMode());
}

TEST_F(RoomSwitchTest, GameRoomsAreTheGamesNumbers)
{
    MakeShell(false);
    const struct {
        i32 number;
        bool gameRoom;
    } cases[] = {{0, true}, {7, true}, {17, true}, {18, false}, {19, false}, {1000, false}, {1002, false}, {-3, false}};
    // The cases sit on the edges: 17 is the last game room and 18 the first number that is not
    // one.
    for (const auto& c : cases)
        EXPECT_EQ(m_shell->IsGameRoom(c.number), c.gameRoom) << c.number;
    // With 12 as the current room, -1 stands for that room, while -3 in the table above is simply
    // not a game room.
    m_shell->SetCurrentRoomNum(12);
    EXPECT_TRUE(m_shell->IsGameRoom(-1));
    EXPECT_TRUE(m_shell->IsCurrentRoom(12));
    EXPECT_TRUE(m_shell->IsValidGame(17));
    EXPECT_FALSE(m_shell->IsValidGame(18));
    EXPECT_FALSE(m_shell->IsValidGame(1000));
}

TEST_F(RoomSwitchTest, ExitDeletesThePlayersAndTheGamesInterfaces)
{
    MakeShell();
    EXPECT_TRUE(m_shell->DeleteGameObjects());
    for (i32 seat = 0; seat < 8; ++seat)
        EXPECT_EQ(m_shell->GetPlayer(seat), nullptr);
    // The table is global and outlives the shell, so its interface pointers must be null here or a
    // later shell would find stale ones.
    for (const GameTableEntry& entry : gameTable)
        EXPECT_EQ(entry.roomInterface, nullptr);
    m_shell.reset();
    EXPECT_EQ(shell, nullptr);
    EXPECT_EQ(cardShell, nullptr);
    // A new shell finds its games again.
    MakeShell(false);
    EXPECT_NE(m_shell->GetRoomInterface(3), nullptr);
}

}  // namespace
