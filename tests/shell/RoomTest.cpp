// The room's commands, seat pop-up menus and seat changes, the save command's state, the card
// room's replay look and its idle remark.
#include "shell/Character.h"
#include "shell/SpeechRequest.h"
#include "support/ShellTestSupport.h"
#include "veklib/vekEvent.h"
#include "veklib/vekMenuItem.h"
#include "veklib/vekScript.h"
#include "base/MessageBox.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// A game room that records what the commands ask of it.
class RecordingRoom : public CardRoom {
public:
    // False by default, so a freshly entered room counts as having a game to lose and the commands
    // ask first.
    bool CanDiscardGame() override { return canDiscard; }
    void NewGame(bool confirmed) override { newGames.push_back(confirmed); }
    bool SaveOnlyWhenIdle() override { return saveOnlyWhenIdle; }
    // Null by default: nobody is to move until a test sets a character.
    Character* GetCharacterToMove() override { return toMove; }
    // The flag tells the two kinds of change apart: the tests expect false when a character is
    // swapped and true when a player is removed.
    void OnPlayersChanged(bool restart) override { playerChanges.push_back(restart); }
    void SpeakIdleRemark(const SpeechRequest& request) override { remarks.push_back(request); }

    bool canDiscard = false;
    bool saveOnlyWhenIdle = false;
    Character* toMove = nullptr;
    std::vector<bool> newGames;
    std::vector<bool> playerChanges;
    std::vector<SpeechRequest> remarks;
};

// A shell screen: not a game room, so it asks nothing before a new game or leaving.
class ScreenRoom : public Room {
public:
    void NewGame(bool confirmed) override { newGames.push_back(confirmed); }
    bool UsesGameMenuBar() override { return false; }
    std::vector<bool> newGames;
};

// A script that runs a sub-script while busy is set.
class BusyScript : public vekScript {
public:
    // Does nothing, so the script's state changes just when the test attaches or detaches a
    // sub-script.
    void HandleState() override {}
};

// The same number is the room number, the index into the shell's replaced interfaces and the index
// into a player's playerCount.
constexpr i32 kGame = 7;
constexpr i32 kMainScreen = 1000;

class RoomTest : public ShellTest {
protected:
    // The order matters: UseGame writes into the shell, so the shell is made first, and Ann is
    // seated before a test enters the game.
    RoomTest()
    {
        MakeShell();
        UseGame({4, 4, 1, 1, 3, 3});
        LogIn("Ann");
        // The lambda captures nothing and can still read answer because that is static. Null text
        // is turned into an empty string, since building a std::string from null is undefined.
        platformHooks.messageBox = [](const char* text, const char* caption, u32) {
            recordedBoxes.push_back({text ? text : "", caption ? caption : ""});
            return answer;
        };
        // answer keeps its value from test to test, so a No left by an earlier test is undone
        // here.
        answer = IDYES;
    }

    // limits: players min, max, humans min, max, computers min, max.
    void UseGame(std::vector<i32> limits)
    {
        // The players' minimum and maximum are given twice, as the game's own numbers and as the
        // first two of the six limits, so limits must hold six entries.
        ProvisionalGame game{"test", limits[0], limits[1], {}, 0, nullptr};
        for (int i = 0; i < 6; ++i)
            game.limits[i] = limits[static_cast<size_t>(i)];
        // Assigning a new interface frees the former one, so the shell's entry has to be pointed
        // at the new one straight away.
        m_game = std::make_unique<TestRoomInterface>(game);
        m_game->makeRoom = [] { return new RecordingRoom; };
        m_shell->replaced[kGame] = m_game.get();
    }

    // Returns the room the switch has just made; the cast holds because makeRoom builds a
    // RecordingRoom. Boxes shown on the way in are dropped, so a test counts from its own first
    // command.
    RecordingRoom* EnterGame()
    {
        m_shell->NewRoom(kGame);
        m_shell->ChangeRoom(kGame);
        recordedBoxes.clear();
        return static_cast<RecordingRoom*>(room);
    }

    static int answer;
    std::unique_ptr<TestRoomInterface> m_game;
};

int RoomTest::answer = IDYES;

TEST_F(RoomTest, NewGameAsksOnlyWhenAGameWouldBeLost)
{
    RecordingRoom* game = EnterGame();
    ASSERT_NE(game, nullptr);

    // A card room that cannot discard its game asks; No keeps the game.
    answer = IDNO;
    game->DoMenuCommand(kCmdNewGame, 100001);
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].text, GetText(76));
    EXPECT_EQ(recordedBoxes[0].caption, GetText(500040));
    EXPECT_TRUE(game->newGames.empty());
    answer = IDYES;
    game->DoMenuCommand(kCmdNewGame, 100001);
    // One entry after two commands: the command answered with No never reached NewGame.
    EXPECT_EQ(game->newGames, std::vector<bool>{true});

    // Nothing to lose: no question, and the game is still told it was confirmed.
    recordedBoxes.clear();
    game->canDiscard = true;
    game->DoMenuCommand(kCmdNewGame, 100001);
    EXPECT_TRUE(recordedBoxes.empty());
    EXPECT_EQ(game->newGames, (std::vector<bool>{true, true}));

    // A plain room skips the question and says so. It is the shell's room, made once the game's
    // room is gone: a room made beside it would take the shell's room from it.
    m_shell->ChangeRoom(-1);
    // Construction alone makes this the shell's room, and the command is sent to it directly,
    // without a switch. The false it records means that no confirmation was given.
    ScreenRoom screen;
    screen.DoMenuCommand(kCmdNewGame, 100000);
    EXPECT_TRUE(recordedBoxes.empty());
    EXPECT_EQ(screen.newGames, std::vector<bool>{false});
}

TEST_F(RoomTest, MainScreenAsksOnlyInAGameRoom)
{
    RecordingRoom* game = EnterGame();
    answer = IDNO;
    game->DoMenuCommand(kCmdMainScreen, 100012);
    ASSERT_EQ(recordedBoxes.size(), 1u);
    char title[64] = "";
    m_shell->CopyGameTitle(kGame, title, sizeof title);
    const std::string question = GetText(500041);
    // Puts the title in place of %s, skipping its two characters: a question "Leave %s now?" with
    // the title "X" would give "Leave X now?".
    const std::string expected = question.substr(0, question.find("%s")) + title + question.substr(question.find("%s") + 2);
    EXPECT_EQ(recordedBoxes[0].text, expected);
    EXPECT_EQ(recordedBoxes[0].caption, GetText(500042));
    // -1 means that no room has been requested, so No left the player where he was.
    EXPECT_EQ(m_shell->GetNewRoomNum(), -1);

    answer = IDYES;
    game->DoMenuCommand(kCmdMainScreen, 100012);
    EXPECT_EQ(m_shell->GetNewRoomNum(), kMainScreen);

    // In a shell screen the same command asks nothing.
    recordedBoxes.clear();
    // The room object is still the game's; changing the number the shell holds as current is
    // enough to silence the question, so the check follows that number and not the room's type.
    m_shell->SetCurrentRoomNum(kMainScreen);
    // Clears the request left by the Yes above; otherwise the last check would pass even if the
    // command did nothing.
    m_shell->NewRoom(-1);
    game->DoMenuCommand(kCmdMainScreen, 100011);
    EXPECT_TRUE(recordedBoxes.empty());
    EXPECT_EQ(m_shell->GetNewRoomNum(), kMainScreen);
}

TEST_F(RoomTest, FullScreenItemsSwapWithTheMode)
{
    RecordingRoom* game = EnterGame();
    VWindow* window = application->GetWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->IsFullScreen());
    EXPECT_NE(game->FindMenuItem(kCmdFullScreen), nullptr);
    EXPECT_EQ(game->FindMenuItem(kCmdWindowed), nullptr);

    // The first round uses the two separate commands, the second sends the toggle twice. After
    // each step exactly one of the two menu items may exist.
    for (i32 command : {kCmdFullScreen, kCmdToggleFullScreen}) {
        game->DoMenuCommand(command, 100017);
        EXPECT_TRUE(window->IsFullScreen());
        EXPECT_NE(game->FindMenuItem(kCmdWindowed), nullptr);
        EXPECT_EQ(game->FindMenuItem(kCmdFullScreen), nullptr);
        game->DoMenuCommand(command == kCmdFullScreen ? kCmdWindowed : command, 100017);
        EXPECT_FALSE(window->IsFullScreen());
        EXPECT_NE(game->FindMenuItem(kCmdFullScreen), nullptr);
        EXPECT_EQ(game->FindMenuItem(kCmdWindowed), nullptr);
    }
}

TEST_F(RoomTest, SaveCommandFollowsReplayAndIdleScript)
{
    RecordingRoom* game = EnterGame();
    ASSERT_NE(game->FindMenuItem(kCmdSaveGame), nullptr);
    // The command's state is brought up to date by Doit, so each change below is followed by a
    // call before it is checked.
    game->Doit();
    EXPECT_TRUE(game->GetMenuItemEnabled(kCmdSaveGame)) << "neither rule: the state is kept";

    game->saveOnlyWhenIdle = true;
    game->Doit();
    EXPECT_FALSE(game->GetMenuItemEnabled(kCmdSaveGame)) << "no room script";
    auto* script = new BusyScript;
    game->SetScript(script);
    game->Doit();
    EXPECT_TRUE(game->GetMenuItemEnabled(kCmdSaveGame)) << "script idle";
    // The sub-script is what makes the script busy; taking it away again further down brings the
    // save command back.
    script->SetSubScript(new BusyScript);
    game->Doit();
    EXPECT_FALSE(game->GetMenuItemEnabled(kCmdSaveGame)) << "script busy";
    script->SetSubScript(nullptr);
    game->Doit();
    EXPECT_TRUE(game->GetMenuItemEnabled(kCmdSaveGame));

    game->SetReplaying(true);
    game->Doit();
    EXPECT_FALSE(game->GetMenuItemEnabled(kCmdSaveGame)) << "replaying wins over an idle script";
    // With the idle rule off as well, the command stays disabled, so replaying is a reason of its
    // own.
    game->saveOnlyWhenIdle = false;
    game->Doit();
    EXPECT_FALSE(game->GetMenuItemEnabled(kCmdSaveGame));
}

TEST_F(RoomTest, ReplayShowsItsBackgroundAndCommands)
{
    RecordingRoom* game = EnterGame();
    const i32 table = game->GetPicture();
    // The table's picture must differ from the replay's, or the checks for switching and switching
    // back would prove nothing.
    ASSERT_NE(table, 3100110);

    // Turning replay off when it was not on keeps the picture; the commands take their states.
    game->SetReplaying(false);
    EXPECT_EQ(game->GetPicture(), table);
    EXPECT_TRUE(game->GetMenuItemEnabled(kCmdBackgrounds));

    game->SetReplaying(true);
    EXPECT_EQ(game->GetPicture(), 3100110);
    EXPECT_FALSE(game->GetMenuItemEnabled(kCmdBackgrounds));
    EXPECT_TRUE(game->IsReplaying());
    game->SetReplaying(false);
    EXPECT_EQ(game->GetPicture(), table);
    EXPECT_TRUE(game->GetMenuItemEnabled(kCmdBackgrounds));
    EXPECT_FALSE(game->IsReplaying());
}

// humans counts Ann, so a value of 4 means three more log in. expected is the number of the menu
// that OpenSeatMenu should return.
struct SeatMenuCase {
    std::vector<i32> limits;  // players min, max, humans min, max, computers min, max
    i32 humans;
    i32 expected;
};

// Two things pick the menu: whether a player may leave and who may take the seat. With four
// seated, a minimum of 4 lets no one go and a minimum of 2 does. At most one human rules out a
// log-in, and at most zero computers rules out the characters. So {2, 4, 1, 1, 1, 3} offers
// removal and characters, 5001.
TEST_F(RoomTest, SeatMenuFollowsTheGamesLimits)
{
    // Four seats are filled in each game.
    const SeatMenuCase cases[] = {
        {{4, 4, 1, 4, 0, 3}, 1, 5003},  // no one may leave: log in, then the characters
        {{4, 4, 1, 1, 3, 3}, 1, 5005},  // one human only: the characters
        {{4, 4, 4, 4, 0, 0}, 4, 5004},  // no computer players
        {{2, 4, 1, 4, 0, 3}, 1, 5000},
        {{2, 4, 1, 1, 1, 3}, 1, 5001},
        {{2, 4, 2, 4, 0, 0}, 4, 5002},
    };
    for (const SeatMenuCase& c : cases) {
        SCOPED_TRACE(c.expected);
        UseGame(c.limits);
        // Asks for four players, so that games with a minimum of 2 also fill four seats and the
        // menu can be opened on seat 3.
        LogIn("Ann").GetGameSettings()->playerCount[kGame] = 4;
        // Humans the game requires sit down before the room is entered.
        for (i32 seat = 1; seat < c.humans; ++seat)
            LogIn(("P" + std::to_string(seat)).c_str(), ("user" + std::to_string(seat) + ".log").c_str(), seat);
        RecordingRoom* game = EnterGame();
        ASSERT_EQ(m_shell->GetNumActivePlayers(), 4);
        EXPECT_EQ(game->OpenSeatMenu(100, 100, m_shell->GetPlayer(3)), c.expected);
        EXPECT_TRUE(game->IsMenuOpen(c.expected));
        EXPECT_EQ(game->GetSeatMenuPlayer(), m_shell->GetPlayer(3));
        // The four menus for games that allow computer players; the item of the first computer
        // character shows whether the list was really built.
        const bool listsCharacters = c.expected == 5000 || c.expected == 5001 || c.expected == 5003 || c.expected == 5005;
        EXPECT_EQ(game->FindMenuItem(kCmdFirstCharacter + m_shell->GetAICharacterId(0)) != nullptr, listsCharacters);
        // The menu was opened for the player in seat 3, so it is closed before that seat is
        // emptied.
        game->HideAllMenus();
        // Leaves Ann alone at the table. Otherwise the three extra humans of one case would still
        // be seated in the next, which may allow a single human.
        for (i32 seat = 1; seat < m_shell->GetNumSeats(); ++seat)
            m_shell->GetPlayer(seat)->Reset(seat, SEAT_KIND_EMPTY);
    }
}

TEST_F(RoomTest, ChoosingACharacterSeatsItAndTheSameOneChangesNothing)
{
    UseGame({2, 4, 1, 1, 1, 3});
    RecordingRoom* game = EnterGame();
    Player* seat2 = m_shell->GetPlayer(2);
    const i32 before = seat2->GetCharacterId();

    game->OpenSeatMenu(10, 10, seat2);
    // The character's id is added to the first command number, so this picks the character already
    // sitting there.
    game->DoMenuCommand(kCmdFirstCharacter + before, kSeatMenuRemoveCharacters);
    EXPECT_EQ(seat2->GetCharacterId(), before);
    EXPECT_TRUE(game->playerChanges.empty());
    // The menu's player is forgotten even though nothing changed.
    EXPECT_EQ(game->GetSeatMenuPlayer(), nullptr);

    i32 other = -1;
    // Stops at the first computer character that has no seat; choosing a seated one would not show
    // a plain swap.
    for (i32 i = 0; i < m_shell->GetNumAICharacters() && other == -1; ++i)
        if (!m_shell->IsCharacterSeated(m_shell->GetAICharacterId(i)))
            other = m_shell->GetAICharacterId(i);
    ASSERT_NE(other, -1);
    game->OpenSeatMenu(10, 10, seat2);
    game->DoMenuCommand(kCmdFirstCharacter + other, kSeatMenuRemoveCharacters);
    EXPECT_EQ(seat2->GetCharacterId(), other);
    EXPECT_TRUE(seat2->IsComputer());
    ASSERT_NE(seat2->GetCharacter(), nullptr);
    EXPECT_EQ(game->playerChanges, std::vector<bool>{false});
}

TEST_F(RoomTest, RemovingAPlayerAsksCompactsAndStoresTheCount)
{
    UseGame({2, 4, 1, 1, 1, 3});
    LogIn("Ann").GetGameSettings()->playerCount[kGame] = 4;
    RecordingRoom* game = EnterGame();
    ASSERT_EQ(m_shell->GetNumActivePlayers(), 4);
    // Remembered from seat 3, because after seat 2 is removed this character is expected there.
    const i32 third = m_shell->GetPlayer(3)->GetCharacterId();

    answer = IDNO;
    game->OpenSeatMenu(10, 10, m_shell->GetPlayer(2));
    game->DoMenuCommand(kCmdRemovePlayer, kSeatMenuRemoveCharacters);
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].text, GetText(500144));
    EXPECT_EQ(recordedBoxes[0].caption, GetText(12));
    EXPECT_EQ(m_shell->GetNumActivePlayers(), 4);
    // Answering No also ends the menu's hold on the player, so the menu is opened again for the
    // second attempt.
    EXPECT_EQ(game->GetSeatMenuPlayer(), nullptr);

    answer = IDYES;
    game->OpenSeatMenu(10, 10, m_shell->GetPlayer(2));
    game->DoMenuCommand(kCmdRemovePlayer, kSeatMenuRemoveCharacters);
    EXPECT_EQ(m_shell->GetNumActivePlayers(), 3);
    EXPECT_EQ(m_shell->GetPlayer(2)->GetCharacterId(), third) << "the later player moved up";
    // The moved player must carry its new seat number, not the 3 it had before.
    EXPECT_EQ(m_shell->GetPlayer(2)->GetSeat(), 2);
    EXPECT_TRUE(m_shell->GetPlayer(3)->IsEmpty());
    EXPECT_EQ(game->playerChanges, std::vector<bool>{true});

    // A separate Player loaded from Ann's file shows that the count of 3 was written to disk and
    // not just kept in memory.
    Player stored;
    ASSERT_TRUE(stored.Load("user0.log"));
    EXPECT_EQ(stored.GetGameSettings()->playerCount[kGame], 3);
}

TEST_F(RoomTest, AClickBesideAFigureOpensNoSeatMenu)
{
    RecordingRoom* game = EnterGame();
    Character* computer = m_shell->GetCharacter(1);
    ASSERT_NE(computer, nullptr);
    vekEvent click;
    click.type = kEventButtonUp;

    // Outside the figure, or no figure at all: nothing.
    click.x = computer->GetX() - 50;
    click.y = computer->GetY() - 50;
    // Checks the premise: if the figure reached 50 pixels up and left of its position, the click
    // would hit it and the test would mean nothing.
    ASSERT_FALSE(computer->ContainsEvent(&click));
    game->OnCharacterLeftMouseUp(&click, computer);
    game->OnCharacterLeftMouseUp(&click, nullptr);
    EXPECT_EQ(game->GetSeatMenuPlayer(), nullptr);
    EXPECT_FALSE(game->IsMenuOpen(kSeatMenuLogInCharacters));
}

// The idle remark's clocks, set by the test.
u32 testMilliseconds = 0;
std::tm testTime{};
// Plain functions, since CardRoom keeps its clocks as function pointers; they read the variables
// that the tests move.
u32 TestMilliseconds() { return testMilliseconds; }
std::tm TestLocalTime() { return testTime; }

class IdleRemarkTest : public RoomTest {
protected:
    IdleRemarkTest()
    {
        CardRoom::milliseconds = TestMilliseconds;
        CardRoom::localTime = TestLocalTime;
        // The time starts at 1000 and moves just when a test adds to it, so the limits can be
        // checked to the millisecond.
        testMilliseconds = 1000;
        testTime = {};
        // At 16 o'clock no time-of-day remark applies, which leaves the day of the week: 1042 + 2
        // for weekday 2.
        testTime.tm_hour = 16;
        testTime.tm_wday = 2;
    }
    ~IdleRemarkTest() override
    {
        // The clocks are static members of CardRoom, so without this later tests would go on using
        // the fake time.
        CardRoom::milliseconds = savedMilliseconds;
        CardRoom::localTime = savedLocalTime;
    }
    // Default member initialisers run before the constructor's body, so these two hold the clocks
    // as they were before the fakes went in.
    u32 (*savedMilliseconds)() = CardRoom::milliseconds;
    std::tm (*savedLocalTime)() = CardRoom::localTime;
};

TEST_F(IdleRemarkTest, AComputerSpeaksAfterAMinuteOfAHumanWaiting)
{
    RecordingRoom* game = EnterGame();
    // Seat 0 is Ann, so the game is waiting for a human.
    game->toMove = m_shell->GetCharacter(0);
    ASSERT_NE(game->toMove, nullptr);
    game->NoteActivity();

    // One millisecond short of the minute: the timer started at 1000 and it is now 60999. The
    // remark is due at 61000.
    testMilliseconds += 59999;
    game->Doit();
    EXPECT_TRUE(game->remarks.empty());

    // A mouse move does not count as touching the game.
    vekEvent move;
    move.type = kEventMouseMove;
    game->HandleEvent(&move);
    testMilliseconds += 1;
    game->Doit();
    ASSERT_EQ(game->remarks.size(), 1u);
    const SpeechRequest& remark = game->remarks[0];
    EXPECT_TRUE(m_shell->IsPlayerAI(remark.seat));
    EXPECT_EQ(remark.situation, 1042 + 2);
    EXPECT_EQ(remark.alternative, -1);
    EXPECT_DOUBLE_EQ(remark.importance, 0.5);

    // The timer starts again; a key press postpones the next one.
    testMilliseconds += 30000;
    vekEvent key;
    key.type = kEventKeyPress;
    game->HandleEvent(&key);
    testMilliseconds += 59999;
    game->Doit();
    EXPECT_EQ(game->remarks.size(), 1u);
    testMilliseconds += 1;
    game->Doit();
    EXPECT_EQ(game->remarks.size(), 2u);

    // A computer to move keeps the timer fresh.
    game->toMove = m_shell->GetCharacter(1);
    // Two minutes pass with a computer to move, and that one Doit restarts the timer. When it is
    // the human's turn again, the old wait does not count.
    testMilliseconds += 120000;
    game->Doit();
    game->toMove = m_shell->GetCharacter(0);
    game->Doit();
    EXPECT_EQ(game->remarks.size(), 2u);
}

TEST_F(IdleRemarkTest, TheTimeOfDayOrTheDayOfTheWeek)
{
    RecordingRoom* game = EnterGame();
    const struct {
        int hour;
        i32 timeSituation;  // -1: only the day of the week
    } cases[] = {
        {22, 1040}, {23, 1040}, {0, 1040}, {3, 1040}, {5, 1039}, {9, 1039}, {12, 1041},
        {4, -1},    {10, -1},   {11, -1},  {13, -1},  {16, -1},  {21, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hour);
        testTime.tm_hour = c.hour;
        testTime.tm_wday = 2;
        i32 ofTime = 0, ofDay = 0;
        // The choice between time and day is random, so it is drawn 300 times. Weekday 2 makes
        // 1044 the day's remark at every hour; a situation other than these two is a failure.
        for (int i = 0; i < 300; ++i) {
            const i32 situation = game->PickIdleSituation();
            if (situation == 1044)
                ++ofDay;
            else if (situation == c.timeSituation)
                ++ofTime;
            else
                ADD_FAILURE() << "situation " << situation;
        }
        if (c.timeSituation == -1) {
            EXPECT_EQ(ofDay, 300);
        } else {
            // The bounds lie around 100 of 300, one draw in three for the day. With independent
            // draws the standard deviation is about 8, so chance rarely strays 40 from the middle.
            EXPECT_GT(ofDay, 60);
            EXPECT_LT(ofDay, 140);
        }
    }
    // Hour 16 has no remark of its own, so one draw per day is enough: Sunday, 0, gives 1042 and
    // Saturday, 6, gives 1048.
    for (int day = 0; day < 7; ++day) {
        testTime.tm_hour = 16;
        testTime.tm_wday = day;
        EXPECT_EQ(game->PickIdleSituation(), 1042 + day);
    }
}

TEST_F(IdleRemarkTest, NoComputerAtTheTableMeansNoRemark)
{
    // No computer is required and the stored count is 1, so Ann sits alone and nobody could speak.
    UseGame({1, 4, 1, 4, 0, 3});
    LogIn("Ann").GetGameSettings()->playerCount[kGame] = 1;
    RecordingRoom* game = EnterGame();
    ASSERT_EQ(m_shell->GetNumActivePlayers(), 1);
    game->toMove = m_shell->GetCharacter(0);
    testMilliseconds += 61000;
    game->Doit();
    EXPECT_TRUE(game->remarks.empty());
    // The timer restarts though nothing was said, so the next attempt is a full minute away and
    // not on the following Doit.
    EXPECT_EQ(game->GetLastInputTime(), testMilliseconds) << "the timer starts again";
}

}  // namespace
