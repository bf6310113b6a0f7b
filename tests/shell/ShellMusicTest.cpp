// Which song each room plays: the credits and main-screen songs, the player's track or a random
// one in a game room, silence when music is off or the room asks for it, and the track names.
#include "support/ShellTestSupport.h"
#include "support/SongLog.h"
#include "shell/Startup.h"

#include <set>
#include <string>
#include <vector>

namespace {

// Checks the shell's choice of music through a log that stands in for the sound manager and notes
// each song started and each stop. Entering a room goes through NewRoom and ChangeRoom, and the
// log then shows the old song ending and the new one beginning. The player's settings, the
// program-folder switch and the suppression flag decide whether anything plays. The two flags are
// globals that outlive a test, so the fixture puts them back.
constexpr i32 kMainScreen = 1000;
constexpr i32 kCredits = 1002;
constexpr i32 kExitScreen = 1100;
constexpr i32 kGameRoom = 7;
constexpr i32 kMainScreenSong = 2405010;

// Shared by both room classes because the shell creates the rooms itself, which leaves a test no
// simple way to set a flag on one beforehand.
bool suppressMusic = false;

class ScreenRoom : public Room {
public:
    bool IsMusicSuppressed() override { return suppressMusic; }
};

class GameRoom : public CardRoom {
public:
    bool IsMusicSuppressed() override { return suppressMusic; }
};

// The product's shell whose own screens are plain rooms.
class MusicShell : public TestCardShell {
public:
    Room* CreateRoom(i32 roomNumber) override
    {
        if (roomNumber == kMainScreen || roomNumber == kCredits || roomNumber == kExitScreen) {
            // A ScreenRoom is no card room, so the global must not go on pointing at the table
            // just left.
            cardRoom = nullptr;
            return new ScreenRoom;
        }
        return TestCardShell::CreateRoom(roomNumber);
    }
};

class ShellMusicTest : public ShellTest {
protected:
    ShellMusicTest()
    {
        suppressMusic = false;
        m_songs = new SongLog;
        m_app->SetSoundManager(m_songs);
        m_game = std::make_unique<TestRoomInterface>(ProvisionalGame{"test", 4, 4, {4, 4, 1, 1, 3, 3}, 0, nullptr});
        m_game->makeRoom = [] { return new GameRoom; };
        // Built by hand instead of with MakeShell, so that the shell is a MusicShell.
        m_shell = std::make_unique<MusicShell>();
        m_shell->CopyProductTexts();
        m_shell->Init();
        m_shell->replaced[kGameRoom] = m_game.get();
    }
    ~ShellMusicTest() override
    {
        suppressMusic = false;
        dataInProgramFolder = false;
    }

    // Enters the room and answers what happened to the music on the way in.
    std::vector<std::string> Enter(i32 number)
    {
        // Cleared before the request, so that the stop on leaving the old room is caught too.
        m_songs->log.clear();
        m_shell->NewRoom(number);
        m_shell->ChangeRoom(number);
        return m_songs->log;
    }
    // Looked up afresh on each call, so it stays right after a login or after the shell is
    // replaced.
    GameSettings& Settings() { return *m_shell->GetLoggedInPlayer()->GetGameSettings(); }

    SongLog* m_songs = nullptr;  // owned by the application
    std::unique_ptr<TestRoomInterface> m_game;
};

using Log = std::vector<std::string>;

TEST_F(ShellMusicTest, EachRoomPlaysItsSongOnEntry)
{
    // Before anyone logs in, the main screen stays silent.
    EXPECT_EQ(Enter(kMainScreen), Log());
    EXPECT_FALSE(m_songs->IsStreamPlaying());

    // Leaving a room stops its song; the next room starts its own.
    LogIn();
    // Differs from the main screen's 2405010, so the log tells the player's own track from the
    // shell's song.
    Settings().music = 2405007;
    EXPECT_EQ(Enter(kMainScreen), Log({"stop", "song 2405010"}));
    EXPECT_EQ(Enter(kGameRoom), Log({"stop", "song 2405007"}));
    EXPECT_EQ(Enter(kCredits), Log({"stop", "song 2405010"}));
    // The exit screen has no song, so only the stop on leaving the credits is logged.
    EXPECT_EQ(Enter(kExitScreen), Log({"stop"}));

    // A room with no song of its own keeps what plays.
    m_shell->PlayMusic(2405006);
    m_songs->log.clear();
    m_shell->UpdateMusic();
    EXPECT_EQ(m_songs->log, Log());
}

TEST_F(ShellMusicTest, MusicOffTheDataInTheProgramFolderOrASuppressingRoomStopTheSong)
{
    LogIn();
    Settings().music = 2405003;
    struct Case {
        const char* what;
        u8 musicOn;
        bool programFolder;
        bool suppressed;
        i32 room;
    };
    const Case cases[] = {
        {"music off, game room", 0, false, false, kGameRoom},
        {"music off, main screen", 0, false, false, kMainScreen},
        {"music off, other room", 0, false, false, kExitScreen},
        {"data in the program folder", 1, true, false, kGameRoom},
        {"suppressing game room", 1, false, true, kGameRoom},
        {"suppressing screen", 1, false, true, kCredits},
    };
    for (const Case& c : cases) {
        // All three switches are set back to playing first, so each case fails for its own reason
        // alone.
        Settings().musicOn = 1;
        dataInProgramFolder = false;
        suppressMusic = false;
        Enter(c.room);
        // Started by hand because the exit screen starts no song of its own, and there must be one
        // to stop.
        m_shell->PlayMusic(2405003);
        Settings().musicOn = c.musicOn;
        dataInProgramFolder = c.programFolder;
        suppressMusic = c.suppressed;
        m_songs->log.clear();
        m_shell->UpdateMusic();
        EXPECT_EQ(m_songs->log, Log({"stop"})) << c.what;
        EXPECT_FALSE(m_songs->IsStreamPlaying()) << c.what;
        // Entering the room in that state starts nothing.
        for (const std::string& entry : Enter(c.room))
            EXPECT_EQ(entry, "stop") << c.what;
        EXPECT_FALSE(m_songs->IsStreamPlaying()) << c.what;
    }
}

TEST_F(ShellMusicTest, ARandomChoicePicksAmongTheTracksOnEachEntry)
{
    LogIn();
    // -1 stands for a random track.
    Settings().music = -1;
    std::set<i32> tracks;
    for (i32 i = 0; i < m_shell->GetNumMusicTracks(); ++i)
        tracks.insert(m_shell->GetMusicTrack(i));
    std::set<std::string> played;
    for (i32 i = 0; i < 20; ++i) {
        const Log log = Enter(kGameRoom);
        ASSERT_FALSE(log.empty());
        const std::string& started = log.back();
        // Skips the five characters of "song ", so "song 2405006" gives 2405006. If the last entry
        // were "stop", substr would throw and the test would fail.
        const i32 song = std::stoi(started.substr(5));
        EXPECT_TRUE(tracks.count(song)) << song;
        played.insert(started);
    }
    // Asks for just four different tracks in twenty entries, so that repeated draws don't fail the
    // test by chance.
    EXPECT_GT(played.size(), 3u);
    // The player's choice stays random.
    EXPECT_EQ(Settings().music, -1);
}

TEST_F(ShellMusicTest, MusicIsOnOnlyWithTheSwitchAndSomeTracks)
{
    LogIn();
    Settings().musicOn = 1;
    EXPECT_TRUE(m_shell->IsMusicOn());
    Settings().musicOn = 0;
    EXPECT_FALSE(m_shell->IsMusicOn());

    // A product without tracks has no music whatever the switch says.
    class NoTracks : public MusicShell {
    public:
        i32 GetNumMusicTracks() override { return 0; }
    };
    // Assigning the new shell straight away would construct it while the old one was still alive.
    DeleteShell();
    m_shell = std::make_unique<NoTracks>();
    m_shell->CopyProductTexts();
    m_shell->Init();
    // The new shell has its own players, so Ann's login on the old one doesn't carry over.
    LogIn();
    Settings().musicOn = 1;
    EXPECT_FALSE(m_shell->IsMusicOn());
}

TEST_F(ShellMusicTest, GetMusicOnAnEmptySeatZeroAsserts)
{
    Settings().music = 2405002;
    // Nobody is logged in yet: the setting is still answered, but with an assert.
    EXPECT_EQ(m_shell->GetMusic(), 2405002);
    EXPECT_EQ(Asserts("!IsEmpty()"), 1);
    LogIn();
    Settings().music = 2405002;
    EXPECT_EQ(m_shell->GetMusic(), 2405002);
    // The count runs on from above, so 1 means that the second call added none.
    EXPECT_EQ(Asserts("!IsEmpty()"), 1);
}

TEST_F(ShellMusicTest, PlayAndStopMusicGoToTheSoundManager)
{
    m_shell->PlayMusic(2405016);
    m_shell->StopMusic();
    EXPECT_EQ(m_songs->log, Log({"song 2405016", "stop"}));
}

TEST_F(ShellMusicTest, EveryTrackHasItsNameAndOtherSongsNone)
{
    const struct {
        i32 song;
        const char* name;
    } names[] = {
        {2405000, "Velvet Room"},    {2405001, "Blue Felt"},
        {2405002, "Minuet for the Drawing Room"},
        {2405003, "Harbour Reel"},   {2405004, "Table for Four"},
        {2405005, "Nocturne by Candlelight"},
        {2405006, "Late Hand"},      {2405007, "Country Fair"},
        {2405008, "Ace High"},       {2405010, "The Card Room"},
        {2405015, "Garden Party"},   {2405016, "Sunset Terrace"},
        {2405017, "Hearthside"},
    };
    for (const auto& n : names)
        EXPECT_STREQ(m_shell->GetMusicTrackName(n.song), n.name) << n.song;
    // Covers the tracks the shell offers, so a track added without a name fails here.
    for (i32 i = 0; i < m_shell->GetNumMusicTracks(); ++i)
        EXPECT_NE(m_shell->GetMusicTrackName(m_shell->GetMusicTrack(i)), nullptr) << i;
    EXPECT_EQ(Asserts("false"), 0);

    // The main-screen song is named only by the product's shell.
    EXPECT_EQ(m_shell->Shell::GetMusicTrackName(kMainScreenSong), nullptr);
    EXPECT_EQ(m_shell->GetMusicTrackName(2405009), nullptr);
    EXPECT_EQ(Asserts("false"), 2);
}

}  // namespace
