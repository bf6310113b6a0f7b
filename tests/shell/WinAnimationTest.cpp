// The win celebration: each of the fourteen runs to its end and releases the game once, the
// fades, the winner's name, the flying pieces, the stepped card fan, the sounds that play on or
// are cut, the music afterwards, and a click that ends it at once.
#include "support/ShellTestSupport.h"

#include "shell/Room.h"
#include "shell/Startup.h"
#include "shell/WinAnimation.h"
#include "veklib/platform/Song.h"
#include "veklib/platform/Sound.h"
#include "veklib/platform/TSprite.h"
#include "veklib/platform/TexTestData.h"
#include "veklib/platform/null/NullSoundManager.h"
#include "support/SoundTestSupport.h"
#include "veklib/vekCycleLoops.h"
#include "veklib/vekCycleTo.h"
#include "veklib/vekEvent.h"
#include "veklib/vekMotion.h"
#include "veklib/vekPlane.h"
#include "veklib/vekScript.h"
#include "veklib/vekSound.h"
#include "veklib/vekText.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr i32 kGameRoom = 7;
constexpr i32 kOtherGameRoom = 8;
// The song playing before a celebration and the player's fixed track differ, so the log shows
// which of the two came back.
constexpr i32 kPlayedSong = 2405006;
constexpr i32 kFixedTrack = 2405003;
// Font 31 with every character 10 pixels wide: a name of 15 characters is too wide for 130.
constexpr i32 kAdvance = 10;

// Notes every song started and every stop asked of the music; a song counts as playing from
// its start to its stop (the test has no song data).
class SongLog : public NullSoundManager {
public:
    void PlayStream(Song* song) override
    {
        log.push_back(song ? "song " + std::to_string(song->GetNumber()) : "song none");
        // Starting a stream may itself stop the previous one. While this flag is set such a stop
        // is not logged, so "stop" stands for a stop that was asked for.
        m_bStarting = true;
        NullSoundManager::PlayStream(song);
        m_bStarting = false;
        // Set after the base call, because a nested StopStream would have cleared it.
        m_bPlaying = song != nullptr;
    }
    void StopStream() override
    {
        if (!m_bStarting)
            log.push_back("stop");
        NullSoundManager::StopStream();
        m_bPlaying = false;
    }
    bool IsStreamPlaying() override { return m_bPlaying; }
    std::vector<std::string> log;

private:
    bool m_bStarting = false;
    bool m_bPlaying = false;
};

// The game's script waiting for the celebration: counts how often it is released.
class WaitingGame : public vekScript {
public:
    // The celebration lets the game go on by calling Wait on its script, so counting these calls
    // counts the releases.
    void Wait(i32 ticks) override
    {
        ++releases;
        vekScript::Wait(ticks);
    }
    i32 releases = 0;
};

// Takes every press that reaches the main plane.
class ClickCatcher : public vekFeature {
public:
    void OnLeftMouseDown(vekEvent* event) override
    {
        (void)event;
        ++presses;
    }
    i32 presses = 0;
};

// Makes the shell's RunTick public, so the tests can advance the game one frame at a time.
class TickShell : public TestCardShell {
public:
    using vekShell::RunTick;
};

// What one celebration must look like: the number the random generator draws, then its picture,
// sound, cycle speed and position, and which extras it brings.
struct Row {
    i32 index;
    i32 picture;
    i32 sound;
    i32 cycleSpeed;
    i32 x;
    i32 y;
    i32 second;  // 0: none
    bool name;
    bool soundCut;  // by the end: 2400005 cuts its own at cel 56
};

const Row kTable[] = {
    {0, 2400015, 8001, 15, 120, 103, 0, false, false}, {1, 2400010, 8004, 8, 144, 40, 0, true, false},
    {2, 2400014, 8004, 8, 0, 107, 0, false, false},    {3, 2400016, 8002, 15, 136, 156, 0, false, false},
    {4, 2400012, 8005, 8, 165, 0, 0, false, false},    {5, 2400013, 8004, 8, 181, 27, 0, true, false},
    {6, 2400011, 8003, 8, 116, 43, 0, false, false},   {7, 2400009, 8006, 12, 0, 75, 0, false, false},
    {8, 2400000, 8011, 8, 0, 0, 0, false, false},      {9, 2400001, 8008, 8, 0, 0, 2400002, false, true},
    {10, 2400004, 8007, 4, 0, 0, 2400003, false, false}, {11, 2400005, 8012, 8, 0, 0, 2400006, false, true},
    {12, 2400007, 8009, 4, 0, 0, 0, false, false},     {13, 2400008, 8013, 5, 0, 0, 0, false, true},
};

// Cels of the test's pictures: enough for every cel the celebrations reach.
i32 CelsOf(i32 picture)
{
    // The counts follow the tests: one show is watched up to cel 56, another up to cel 79, and the
    // card fan steps through cels 0 to 15. The flying pieces, from 2400017 on, have seven.
    switch (picture) {
    case 2400005: return 60;
    case 2400007: return 80;
    case 2400012: return 16;
    default: return picture >= 2400017 ? 7 : 6;
    }
}

class WinAnimationTest : public ShellTest {
protected:
    WinAnimationTest()
    {
        // From here on time moves with the ticks a test runs, not with the real clock, so tick
        // counts come out exact.
        m_app->UseTestClock();
        m_songs = new SongLog;
        m_app->SetSoundManager(m_songs);
        for (i32 i = 0; i < 2; ++i) {
            auto game = std::make_unique<TestRoomInterface>(ProvisionalGame{"test", 4, 4, {4, 4, 1, 1, 3, 3}, 0, nullptr});
            game->makeRoom = [] { return new CardRoom; };
            m_games.push_back(std::move(game));
        }
        m_shell = std::make_unique<TickShell>();
        m_shell->CopyProductTexts();
        m_shell->Init();
        m_shell->replaced[kGameRoom] = m_games[0].get();
        m_shell->replaced[kOtherGameRoom] = m_games[1].get();
        LogIn("Ann");
        Settings().music = kFixedTrack;
        // A global flag. When it is true no celebration is shown, so it is cleared here and again
        // in the destructor.
        dataInProgramFolder = false;
        AddArt();
        Enter(kGameRoom);
        Tick(3);  // game time away from 0, which means "not waiting"
        m_shell->PlayMusic(kPlayedSong);
        // Drops the entries made by the set-up, so a test sees nothing but what its celebration
        // did to the music.
        m_songs->log.clear();
    }
    ~WinAnimationTest() override { dataInProgramFolder = false; }

    void Enter(i32 number)
    {
        m_shell->NewRoom(number);
        m_shell->ChangeRoom(number);
    }
    // The cast holds because the constructor puts a TickShell into m_shell.
    TickShell& Shell() { return static_cast<TickShell&>(*m_shell); }
    GameSettings& Settings() { return *m_shell->GetLoggedInPlayer()->GetGameSettings(); }
    // Looked up anew on each call, since a click deletes the animation and leaves earlier pointers
    // dangling.
    WinAnimation* Animation() { return room ? room->GetWinAnimation() : nullptr; }

    // Pictures with a few small cels, the celebration sounds (long enough to be still playing
    // when a celebration ends; the test's clock stands still anyway) and font 31, each held
    // once so that entering a room does not purge them.
    void AddArt()
    {
        ResourceManager* manager = application->GetResourceManager();
        for (i32 picture = 2400000; picture <= 2400031; ++picture) {
            std::vector<textest::Cel> cels;
            for (i32 c = 0; c < CelsOf(picture); ++c) {
                textest::Bytes row;
                textest::AddRun(row, 2, 4);
                // Each cel is filled with its own colour, 1 for cel 0 and up to 80 for cel 79,
                // which still fits a byte.
                row.insert(row.end(), 4, static_cast<u8>(1 + c));
                cels.push_back({4, 4, 0, 0, std::vector<textest::Bytes>(4, row)});
            }
            const textest::Bytes tex = textest::MakeTex({cels});
            manager->AddResource(new TSprite(kResourceTypeTEX, static_cast<u32>(picture), tex.data(), tex.size(), manager));
        }
        for (u32 number = 8001; number <= 8013; ++number) {
            const soundtest::Bytes wav = soundtest::Wave(1, 22050, 16, soundtest::LoudMono16(22050));
            auto* sound = new Sound(number, wav.data(), wav.size(), manager);
            manager->AddResource(sound);
        }
        std::vector<textest::Cel> glyphs;
        for (i32 c = 0; c < 191; ++c) {
            textest::Bytes row;
            textest::AddRun(row, 2, kAdvance);
            row.insert(row.end(), kAdvance, static_cast<u8>(1 + c));
            glyphs.push_back({kAdvance, 10, 0, 0, std::vector<textest::Bytes>(10, row)});
        }
        const textest::Bytes font = textest::MakeTex({glyphs});
        // The name's own font and the two smaller ones a long name steps down to, all alike.
        for (const u32 number : {2100031u, 2100104u, 2100026u})
            manager->AddResource(new TSprite(kResourceTypeTEX, number, font.data(), font.size(), manager));
    }

    // Sets the seeded generator so that the next celebration is the one of that index.
    void Pick(i32 index)
    {
        // Tries seeds on a generator of its own and gives the first match to the application. This
        // works because the celebration is chosen by the first draw after seeding, so nothing else
        // may draw a number between Pick and PlayWinAnimation.
        for (i32 seed = 1; seed < 100000; ++seed) {
            Random probe(seed);
            if (static_cast<i32>(probe.GetRandom(WinAnimation::kNumCelebrations)) == index) {
                application->GetRandom()->Seed(seed);
                return;
            }
        }
        FAIL() << "no seed picks " << index;
    }
    // The seat is the winner's, and decides whose name the celebration shows.
    void Play(i32 index, i32 seat = 0)
    {
        Pick(index);
        room->PlayWinAnimation(&m_game, seat);
    }
    void Tick(i32 count = 1)
    {
        for (i32 i = 0; i < count; ++i)
            Shell().RunTick();
    }
    // Ticks until the celebration has ended; answers the ticks it took (-1: it never ended).
    i32 RunToEnd(i32 limit = 2000)
    {
        // A deleted animation counts as ended just like one that stopped running. The limit turns
        // a celebration that hangs into a failed test instead of an endless loop.
        for (i32 t = 1; t <= limit; ++t) {
            Tick();
            if (!Animation() || !Animation()->IsRunning())
                return t;
        }
        return -1;
    }
    static bool Playing(const vekSound* sound)
    {
        // A sound without a play handle is not playing. Otherwise one of the manager's channels
        // must still carry the same handle, because a sound can keep its handle after the channel
        // has moved on.
        if (!sound || !sound->GetPlayHandle())
            return false;
        VSoundManager* manager = application->GetSoundManager();
        for (i32 c = 0; c < VSoundManager::kChannelCount; ++c)
            if (manager->GetChannel(c).playHandle == sound->GetPlayHandle())
                return true;
        return false;
    }
    bool RoomSoundPlays() { return Playing(room->GetSoundChannel()); }
    // Sends the press through the shell's own event handling, the way a real click would arrive,
    // and not straight to the animation.
    void Click()
    {
        vekEvent press;
        press.type = kEventButtonDown;
        press.modifiers = kModLeftButton;
        press.x = 300;
        press.y = 300;
        press.plane = m_shell->pMainPlane;
        m_shell->HandleEvent(&press);
    }

    SongLog* m_songs = nullptr;  // owned by the application
    std::vector<std::unique_ptr<TestRoomInterface>> m_games;
    WaitingGame m_game;
};

using Log = std::vector<std::string>;

TEST_F(WinAnimationTest, EachCelebrationShowsItsPictureAndExtrasThenEndsAndReleasesTheGameOnce)
{
    for (const Row& row : kTable) {
        SCOPED_TRACE("celebration " + std::to_string(row.index));
        // The same game script serves all rows, so its count starts again for each.
        m_game.releases = 0;
        Play(row.index);
        WinAnimation* animation = Animation();
        ASSERT_NE(animation, nullptr);
        EXPECT_TRUE(animation->IsRunning());
        EXPECT_EQ(animation->GetPicture(), row.picture);
        EXPECT_EQ(animation->GetView(), row.picture);
        EXPECT_EQ(animation->GetSound(), row.sound);
        EXPECT_EQ(animation->cycleSpeed, row.cycleSpeed);
        EXPECT_EQ(animation->GetX(), row.x);
        EXPECT_EQ(animation->GetY(), row.y);
        EXPECT_EQ(animation->GetPriority(), 2000);
        EXPECT_EQ(animation->GetLevel(), 255);
        EXPECT_EQ(animation->GetCel(), 0);
        EXPECT_EQ(animation->GetPlane(), m_shell->pMainPlane);
        EXPECT_TRUE(m_shell->pMainPlane->IsInCast(animation));
        EXPECT_STREQ(animation->GetWinnerName(), "Ann");
        EXPECT_EQ(m_songs->log, Log({"stop"})) << "the music stops for the celebration";
        // The song is remembered at the start, since by the end the stopped music could no longer
        // tell which it was.
        EXPECT_EQ(animation->GetPreviousSong(), kPlayedSong);

        vekProp* second = animation->GetSecondPicture();
        // Both ways round: a missing second picture fails, and so does one that the row does not
        // name.
        ASSERT_EQ(second != nullptr, row.second != 0);
        if (second) {
            EXPECT_EQ(second->GetView(), row.second);
            EXPECT_EQ(second->GetX(), 0);
            EXPECT_EQ(second->GetY(), 0);
            EXPECT_TRUE(second->IsVisible());
            // The picture itself has priority 2000, so 2400003 lies behind it and the other second
            // pictures lie in front.
            EXPECT_EQ(second->GetPriority(), row.second == 2400003 ? 1999 : 2001);
            // The three kinds exclude each other: a still picture has no cycle at all, and the two
            // casts tell an endless cycle from one that stops at the last cel. Casting a null
            // cycle simply gives null.
            const bool still = second->GetCycle() == nullptr;
            const bool loops = dynamic_cast<vekCycleForward*>(second->GetCycle()) != nullptr;
            const bool toEnd = dynamic_cast<vekCycleForwardToEnd*>(second->GetCycle()) != nullptr;
            EXPECT_EQ(still, row.second == 2400003);
            EXPECT_EQ(loops, row.second == 2400002);
            EXPECT_EQ(toEnd, row.second == 2400006);
        }
        vekText* name = animation->GetNameText();
        ASSERT_EQ(name != nullptr, row.name);
        if (name) {
            EXPECT_STREQ(name->GetText(), "Ann");
            EXPECT_EQ(name->GetFont(), 31);
            EXPECT_EQ(name->GetBoxWidth(), 130);
            EXPECT_EQ(name->GetBoxHeight(), 15);
            EXPECT_EQ(name->GetPriority(), 2001);
            EXPECT_EQ(name->GetAlignment(), kAlignHCenter | kAlignVCenter);
            EXPECT_EQ(name->GetLeft(), row.picture == 2400013 ? 258 : 260);
            EXPECT_EQ(name->GetTop(), row.picture == 2400013 ? 352 : 220);
            // One of the two name pictures shows the name from the start, the other keeps it
            // hidden until its cycle is over.
            EXPECT_EQ(name->IsVisible(), row.picture == 2400013);
            EXPECT_TRUE(animation->IsVisible());
        }

        // The celebration's sound starts on the room's channel on the first frames.
        Tick(3);
        EXPECT_TRUE(RoomSoundPlays());
        ASSERT_GT(RunToEnd(), 0);
        EXPECT_EQ(m_game.releases, 1);
        EXPECT_EQ(vekScript::PendingFrees(), 0) << "the dropped script is freed by the end of the frame";
        // A click deletes the animation, but a normal end leaves it with the room. That is why the
        // pointer can still be read below.
        EXPECT_EQ(room->GetWinAnimation(), animation) << "a normal end keeps the object";
        EXPECT_TRUE(animation->IsHidden());
        EXPECT_EQ(animation->GetScript(), nullptr);
        EXPECT_EQ(animation->GetCycle(), nullptr);
        EXPECT_EQ(animation->GetNameText(), nullptr);
        EXPECT_EQ(animation->GetSecondPicture(), nullptr);
        // The extras are gone although the animation itself remains, and asking for a piece then
        // gives null.
        for (i32 i = 0; i < WinAnimation::kNumPieces; ++i)
            EXPECT_EQ(animation->GetPiece(i), nullptr);
        EXPECT_EQ(animation->GetOwnSound(), nullptr);
        EXPECT_EQ(RoomSoundPlays(), !row.soundCut) << "most sounds play out; two are cut";
        // The fixed track comes back, not the song that was playing, because the fixture sets it
        // as the player's choice.
        EXPECT_EQ(m_songs->log, Log({"stop", "song 2405003"}));

        // Nothing more happens to the game afterwards.
        Tick(10);
        EXPECT_EQ(m_game.releases, 1);
        // Brings sound and music back to the state the next row expects. The log is cleared last
        // because PlayMusic writes to it too.
        room->GetSoundChannel()->Stop(false);
        m_shell->PlayMusic(kPlayedSong);
        m_songs->log.clear();
    }
}

TEST_F(WinAnimationTest, ACelebrationThatCyclesToItsEndEndsRightAfterItsLastCelWithoutAFade)
{
    // This celebration has six cels, a cycle speed of 8 and no second picture or name, so its
    // length is easy to calculate.
    Play(8);
    WinAnimation* animation = Animation();
    i32 lastCelTick = -1;
    for (i32 t = 0; t < 200 && lastCelTick < 0; ++t) {
        Tick();
        EXPECT_EQ(animation->GetLevel(), 255);
        if (animation->GetCel() == animation->GetLastCel())
            lastCelTick = t;
    }
    ASSERT_GE(lastCelTick, 0);
    // The frame after the last cel appears takes the cue, the next one ends it.
    EXPECT_EQ(animation->GetCel(), 5);
    // Counted from 0: the cel changes five times, 8 ticks apart, so cel 5 appears at tick 40.
    EXPECT_EQ(lastCelTick, 8 * 5);
    // Two single ticks on purpose. The first must leave the show running and the game waiting, the
    // second ends it.
    Tick();
    EXPECT_TRUE(animation->IsRunning());
    EXPECT_EQ(m_game.releases, 0);
    Tick();
    EXPECT_FALSE(animation->IsRunning());
    EXPECT_EQ(animation->GetLevel(), 255);
    EXPECT_EQ(m_game.releases, 1);
}

TEST_F(WinAnimationTest, TheRosetteShowsTheNameOnlyAfterItsCycleThenFadesWithIt)
{
    Play(1);
    WinAnimation* animation = Animation();
    vekText* name = animation->GetNameText();
    ASSERT_NE(name, nullptr);
    i32 cycleEnd = -1;
    i32 shownAt = -1;
    std::vector<std::pair<i32, i32>> levels;  // picture and name levels, one entry per change
    for (i32 t = 0; t < 1000 && animation->IsRunning(); ++t) {
        Tick();
        if (cycleEnd < 0 && animation->GetCycle() == nullptr)
            cycleEnd = t;
        if (shownAt < 0 && name->IsVisible())
            shownAt = t;
        if (shownAt < 0) {
            // Until the name appears, the picture stands on its last cel exactly when its cycle is
            // gone. Neither may come before the other.
            EXPECT_EQ(animation->GetCel() == animation->GetLastCel(), cycleEnd >= 0);
        }
        if (!animation->IsRunning())
            break;
        const std::pair<i32, i32> now{animation->GetLevel(), name->GetDrawLevel()};
        // Keeps one entry for each change, so a step that lasts several ticks appears once in the
        // list.
        if (levels.empty() || levels.back() != now) {
            levels.push_back(now);
            if (now.first < 255) {
                EXPECT_GE(t - shownAt, 200) << "the name stands 200 ticks before the fade";
            }
        }
    }
    EXPECT_EQ(shownAt, cycleEnd + 1);
    // Five steps of 50 lead from 255 to 5. Picture and name share each entry, so one lagging
    // behind the other would add a pair of unequal levels.
    EXPECT_EQ(levels, (std::vector<std::pair<i32, i32>>{{255, 255}, {205, 205}, {155, 155}, {105, 105}, {55, 55}, {5, 5}}));
    EXPECT_FALSE(animation->IsRunning());
    EXPECT_EQ(m_game.releases, 1);
}

TEST_F(WinAnimationTest, FadesStepByFiftyEveryFewTicksAndThenEnd)
{
    struct Case {
        i32 index;
        i32 interval;
    };
    // Two celebrations that cycle, the one with flying pieces and the stepped card fan, each with
    // the ticks between its fade steps.
    for (const Case c : {Case{0, 2}, Case{6, 2}, Case{3, 5}, Case{4, 2}}) {
        SCOPED_TRACE("celebration " + std::to_string(c.index));
        m_game.releases = 0;
        Play(c.index);
        WinAnimation* animation = Animation();
        std::vector<i32> levels;
        std::vector<i32> at;
        i32 t = 0;
        for (; t < 3000 && animation->IsRunning(); ++t) {
            Tick();
            if (!animation->IsRunning())
                break;
            if (levels.empty() || levels.back() != animation->GetLevel()) {
                levels.push_back(animation->GetLevel());
                at.push_back(t);
            }
        }
        EXPECT_EQ(levels, (std::vector<i32>{255, 205, 155, 105, 55, 5}));
        // Starts at 2 because the gap between the first two entries is the show itself, not a fade
        // step.
        for (size_t i = 2; i < at.size(); ++i)
            EXPECT_EQ(at[i] - at[i - 1], c.interval) << i;
        // At level 5 the cycled and pieces machines take one more wait to reach their end; the
        // stepped one ends at once.
        EXPECT_EQ(t - at.back(), c.index == 4 ? c.interval : 2 * c.interval) << "the end follows the last step";
        EXPECT_EQ(m_game.releases, 1);
    }
}

TEST_F(WinAnimationTest, AClickDuringTheFadeStopsTheSoundRestoresTheMusicAndReleasesTheGameOnce)
{
    // Covers the whole 640 by 480 screen, so the click finds it wherever it lands.
    ClickCatcher catcher;
    catcher.SetSize(640, 480);
    catcher.Init();
    catcher.Show();
    struct Case {
        i32 music;
        Log songs;
    };
    // A choice of -1 means random music and brings back the song from before. A fixed track is
    // played whatever was playing.
    for (const Case& c : {Case{-1, {"stop", "song 2405006"}}, Case{kFixedTrack, {"stop", "song 2405003"}}}) {
        SCOPED_TRACE(c.music);
        Settings().music = c.music;
        m_game.releases = 0;
        catcher.presses = 0;
        Play(0);
        WinAnimation* animation = Animation();
        // Stops on the first tick of the fade, while the script still has steps ahead of it that
        // the click must cancel.
        while (animation->GetLevel() == 255)
            Tick();
        EXPECT_TRUE(RoomSoundPlays());
        Click();
        // The local pointer is dangling from here on, so the room is asked instead.
        EXPECT_EQ(room->GetWinAnimation(), nullptr) << "a click deletes the animation";
        EXPECT_FALSE(RoomSoundPlays());
        EXPECT_EQ(m_songs->log, c.songs);
        EXPECT_EQ(m_game.releases, 1);
        EXPECT_EQ(catcher.presses, 1) << "the click still reaches the room's planes";
        // Gives any leftover step of the cancelled script time to run. It must not release the
        // game a second time.
        Tick(20);
        EXPECT_EQ(m_game.releases, 1);
        // The next celebration makes a new object.
        Play(0);
        EXPECT_NE(room->GetWinAnimation(), nullptr);
        ASSERT_GT(RunToEnd(), 0);
        // One release came from the click, the other from the second celebration's normal end.
        EXPECT_EQ(m_game.releases, 2);
        m_shell->PlayMusic(kPlayedSong);
        m_songs->log.clear();
    }
}

TEST_F(WinAnimationTest, TheMusicAfterwardsFollowsThePlayersChoice)
{
    struct Case {
        const char* what;
        u8 musicOn;
        i32 choice;
        bool songPlaying;
        Log expected;
    };
    // With the music switched off the choice does not matter: the stop is logged and nothing is
    // started afterwards.
    const Case cases[] = {
        {"fixed track", 1, kFixedTrack, true, {"stop", "song 2405003"}},
        {"random: the song before", 1, -1, true, {"stop", "song 2405006"}},
        {"music off", 0, -1, true, {"stop"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings().musicOn = c.musicOn;
        Settings().music = c.choice;
        m_shell->PlayMusic(kPlayedSong);
        m_songs->log.clear();
        Play(8);
        ASSERT_GT(RunToEnd(), 0);
        EXPECT_EQ(m_songs->log, c.expected);
    }

    // Random without a song before: the shell picks one anew.
    Settings().musicOn = 1;
    Settings().music = -1;
    m_shell->StopMusic();
    m_songs->log.clear();
    Play(8);
    // With no song playing at the start, -1 is remembered, which leaves the celebration nothing to
    // bring back.
    EXPECT_EQ(Animation()->GetPreviousSong(), -1);
    ASSERT_GT(RunToEnd(), 0);
    ASSERT_EQ(m_songs->log.size(), 2u);
    EXPECT_EQ(m_songs->log[0], "stop");
    // The song is random, so just the beginning of its entry is checked. Searching backwards from
    // position 0 finds a match at the very start or none.
    EXPECT_EQ(m_songs->log[1].rfind("song 24050", 0), 0u) << m_songs->log[1];
    EXPECT_EQ(Asserts("!IsEmpty()"), 0);

    // Nobody logged in: reading the seat's music choice is reported, and the music goes on.
    m_shell->GetLoggedInPlayer()->Reset(0, SEAT_KIND_EMPTY);
    Settings().music = -1;
    m_shell->PlayMusic(kPlayedSong);
    m_songs->log.clear();
    Play(8);
    ASSERT_GT(RunToEnd(), 0);
    // The empty seat is reported once, and the song from before is played again as if the choice
    // were random.
    EXPECT_EQ(Asserts("!IsEmpty()"), 1);
    EXPECT_EQ(m_songs->log, Log({"stop", "song 2405006"}));
}

TEST_F(WinAnimationTest, WithoutAnimationsTheGameGoesOnAtOnce)
{
    for (const bool programFolder : {false, true}) {
        // Two separate reasons to skip the show, each tested alone: first the player's setting is
        // off, then the setting is on but the data lies in the program folder.
        Settings().animationsOn = programFolder ? 1 : 0;
        dataInProgramFolder = programFolder;
        m_game.releases = 0;
        room->PlayWinAnimation(&m_game, 0);
        // No tick has run since the call, so the release happens inside PlayWinAnimation itself.
        EXPECT_EQ(m_game.releases, 1);
        EXPECT_EQ(room->GetWinAnimation(), nullptr);
        EXPECT_TRUE(m_songs->log.empty()) << "the music goes on";
    }
    // A game without a waiting script is fine too.
    room->PlayWinAnimation(nullptr, 0);
    EXPECT_EQ(room->GetWinAnimation(), nullptr);
}

TEST_F(WinAnimationTest, ALongWinnerNameIsShortenedFromTheEndToFitItsBoxAndMarkedSo)
{
    // The long name sits in seat 2 while Ann keeps seat 0, so the text also proves that the name
    // comes from the seat passed in.
    LogIn("Bartholomew Fitzwilliam Smythe", "user1.log", 2);
    for (const i32 index : {1, 5}) {
        Play(index, 2);
        vekText* name = Animation()->GetNameText();
        ASSERT_NE(name, nullptr);
        const std::string shown = name->GetText();
        EXPECT_LT(name->GetSingleLineWidth(), 130);
        // In every font it steps down to the name is too wide for the box: as much as fits,
        // eleven characters of 10 pixels with the mark, and the mark says it is shortened.
        EXPECT_EQ(shown, "Bartholo...");
        // Ends this celebration at once, so that the next one starts with a new object.
        Click();
    }
    // A short name stays whole.
    LogIn("Bo", "user1.log", 2);
    Play(5, 2);
    EXPECT_STREQ(Animation()->GetNameText()->GetText(), "Bo");
}

TEST_F(WinAnimationTest, TheCardFanStepsThroughItsCelsHoldsAndFades)
{
    Play(4);
    WinAnimation* animation = Animation();
    // The first tick starts the sound but keeps the picture hidden, so the fan is heard before it
    // is seen.
    Tick();  // state 0
    EXPECT_TRUE(animation->IsHidden());
    EXPECT_TRUE(RoomSoundPlays());
    std::vector<std::pair<i32, i32>> cels;  // cel and tick, each time the cel changes or appears
    i32 end = -1;
    for (i32 t = 0; t < 1000 && end < 0; ++t) {
        Tick();
        if (!animation->IsRunning())
            end = t;
        // Ticks with a hidden picture are left out, so the first entry is the moment the fan
        // appears.
        if (!animation->IsRunning() || animation->IsHidden())
            continue;
        if (cels.empty() || cels.back().first != animation->GetCel())
            cels.push_back({animation->GetCel(), t});
    }
    ASSERT_EQ(cels.size(), 16u);
    for (i32 i = 0; i < 16; ++i)
        EXPECT_EQ(cels[i].first, i);
    // The loop counts from 0, so 29 is its thirtieth tick.
    EXPECT_EQ(cels[0].second, 29);  // after 30 ticks hidden
    // Cels follow each other every 2 ticks except for a pause of 60 before cel 8. The last cel
    // therefore appears at 29 + 14 * 2 + 60 = 117.
    for (i32 i = 1; i < 16; ++i)
        EXPECT_EQ(cels[i].second - cels[i - 1].second, i == 8 ? 60 : 2) << i;
    // 120 ticks on the last cel, five fade steps of 2 ticks, then the end.
    EXPECT_EQ(end - cels[15].second, 120 + 5 * 2);
    EXPECT_EQ(m_game.releases, 1);
}

TEST_F(WinAnimationTest, ThePiecesRiseFromBelowTheScreenAndTheLastOneEndsTheShow)
{
    Play(3);
    WinAnimation* animation = Animation();
    Tick();  // state 0: the pieces are made
    for (i32 i = 0; i < WinAnimation::kNumPieces; ++i) {
        SCOPED_TRACE(i);
        vekActor* piece = animation->GetPiece(i);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->GetView(), 2400017 + i);
        EXPECT_GE(piece->GetX(), 211);
        EXPECT_LE(piece->GetX(), 249);
        EXPECT_GE(piece->GetY(), 480);
        // Later pieces may start further down: piece 0 exactly at 480, piece 1 down to 516, each
        // further one up to 36 pixels lower.
        EXPECT_LE(piece->GetY(), 480 + i * 4 * 9);
        EXPECT_GE(piece->GetPriority(), 1990);
        EXPECT_LE(piece->GetPriority(), 2009);
        EXPECT_TRUE(piece->IsVisible());
        EXPECT_EQ(piece->stepSize, 40);
        EXPECT_LT(piece->cycleSpeed, 15);
        EXPECT_LE(piece->GetCel(), 6);
        EXPECT_NE(dynamic_cast<vekCycleOscillate*>(piece->GetCycle()), nullptr);
        // The pieces are only placed on this tick. They get their motion in the next state.
        EXPECT_EQ(piece->GetMotion(), nullptr);
    }
    Tick(2);  // state 1: they fly
    EXPECT_TRUE(RoomSoundPlays());
    EXPECT_NE(dynamic_cast<vekCycleForward*>(animation->GetCycle()), nullptr);
    for (i32 i = 0; i < WinAnimation::kNumPieces; ++i) {
        vekMotion* motion = animation->GetPiece(i)->GetMotion();
        ASSERT_NE(motion, nullptr) << i;
        // The goal lies above the top of the screen, so a piece crosses it completely.
        EXPECT_EQ(motion->GetGoalY(), -100);
        EXPECT_LT(motion->GetGoalX(), 640);
        const i32 speed = animation->GetPiece(i)->moveSpeed;
        if (i < WinAnimation::kNumPieces - 1) {
            EXPECT_GE(speed, 4) << i;
            EXPECT_LE(speed, 7) << i;
        } else {
            // The last piece has its own fixed speed, outside the range the others are given, and
            // its arrival is what starts the fade.
            EXPECT_EQ(speed, 12);
        }
    }
    // The fade begins only when the last piece has arrived, and takes every piece along.
    vekActor* last = animation->GetPiece(WinAnimation::kNumPieces - 1);
    // Leaves the loop when the fade begins or when the show ends. The check after it makes sure it
    // was the fade.
    while (animation->IsRunning() && animation->GetLevel() == 255)
        Tick();
    ASSERT_TRUE(animation->IsRunning());
    EXPECT_EQ(last->GetY(), -100);
    EXPECT_EQ(last->GetMotion(), nullptr);
    EXPECT_EQ(animation->GetLevel(), 205);
    // Every piece has taken its first fade step on the same tick as the picture.
    for (i32 i = 0; i < WinAnimation::kNumPieces; ++i)
        EXPECT_EQ(animation->GetPiece(i)->GetLevel(), 205) << i;
    ASSERT_GT(RunToEnd(), 0);
    EXPECT_EQ(m_game.releases, 1);
    // The pieces are removed at the end, so the pointer to the last one may not be used any more.
    EXPECT_EQ(animation->GetPiece(0), nullptr);
}

TEST_F(WinAnimationTest, TheFireworksShowLoopsItsOwnSoundOnItsCelsAndTheSpiralCutsTheRoomsSound)
{
    Play(12);
    WinAnimation* animation = Animation();
    std::map<i32, bool> ownSoundAt;
    // The picture has 80 cels, so this watches the show until it reaches the last one, number 79.
    while (animation->IsRunning() && animation->GetCel() < 79) {
        Tick();
        // Later ticks overwrite earlier ones, so what is kept is the state at the end of each cel.
        ownSoundAt[animation->GetCel()] = Playing(animation->GetOwnSound());
    }
    for (const auto& [cel, playing] : ownSoundAt)
        EXPECT_EQ(playing, (cel >= 1 && cel < 28) || (cel >= 52 && cel < 76)) << cel;
    // The sound object outlives its silence on the last cels and goes when the celebration ends.
    ASSERT_NE(animation->GetOwnSound(), nullptr);
    EXPECT_EQ(animation->GetOwnSound()->GetNumber(), 8010);
    ASSERT_GT(RunToEnd(), 0);
    EXPECT_EQ(animation->GetOwnSound(), nullptr);

    Play(11);
    while (animation->IsRunning() && animation->GetCel() < 56) {
        Tick();
        if (animation->GetCel() < 56) {
            EXPECT_TRUE(RoomSoundPlays()) << animation->GetCel();
        }
    }
    EXPECT_FALSE(RoomSoundPlays());
    ASSERT_GT(RunToEnd(), 0);
    // One release for each of the two celebrations played here.
    EXPECT_EQ(m_game.releases, 2);
}

TEST_F(WinAnimationTest, LeavingTheRoomDuringACelebrationDeletesItWithoutReleasingTheGame)
{
    Play(12);
    Tick(10);
    // Makes sure that the celebration is in full swing, with a sound of its own, when the room
    // goes.
    ASSERT_TRUE(Playing(Animation()->GetOwnSound()));
    Enter(kOtherGameRoom);
    EXPECT_EQ(m_game.releases, 0);
    // Further ticks would bring out a release that was merely delayed.
    Tick(5);
    EXPECT_EQ(m_game.releases, 0);
}

TEST_F(WinAnimationTest, AGameDeletedDuringTheCelebrationIsNotReleased)
{
    for (bool byClick : {false, true}) {
        SCOPED_TRACE(byClick ? "ended by a click" : "played to its end");
        Pick(0);
        // Created on its own, unlike the fixture's script, because it has to be deleted while the
        // celebration still refers to it.
        auto* game = new WaitingGame;
        room->PlayWinAnimation(game, 0);
        Tick(10);
        ASSERT_TRUE(Animation()->IsRunning());
        delete game;
        if (byClick)
            Click();
        else
            ASSERT_GT(RunToEnd(), 0);
        // There is no count left to check. The test passes if ending the show and the ticks after
        // it do not touch the deleted script.
        Tick(5);
    }
}

TEST_F(WinAnimationTest, StoppingAFinishedCelebrationChangesNothing)
{
    Play(9);
    ASSERT_GT(RunToEnd(), 0);
    m_shell->PlayMusic(kPlayedSong);
    // The room's channel now plays a sound that has nothing to do with the celebration, though it
    // is the channel the celebration used.
    room->GetSoundChannel()->Play(8003);
    m_songs->log.clear();
    // The room still holds the finished animation, so this call does find one. It has to notice
    // that the show is over and leave music, sound and game alone.
    room->StopWinAnimation(false);
    EXPECT_TRUE(m_songs->log.empty());
    EXPECT_TRUE(RoomSoundPlays()) << "another sound on the room's channel plays on";
    EXPECT_EQ(m_game.releases, 1);
}

}  // namespace
