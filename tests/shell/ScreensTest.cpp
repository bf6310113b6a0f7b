// The way in and out: the intro movie file and its room, the credits, the goodbye screen and the
// main screen, driven tick by tick on the null back end.
#include "shell/CreditsRoom.h"
#include "shell/IntroMovie.h"
#include "shell/IntroMovieRoom.h"
#include "shell/LoginDialog.h"
#include "shell/NewPlayerDialog.h"
#include "shell/MainScreenRoom.h"
#include "shell/Startup.h"
#include "support/FramePng.h"
#include "support/ShellTestSupport.h"
#include "veklib/platform/Sound.h"
#include "veklib/platform/SoundOutput.h"
#include "veklib/platform/VWindow.h"
#include "veklib/vekEvent.h"
#include "veklib/vekPlane.h"
#include "veklib/vekRolloverButton.h"
#include "veklib/vekSound.h"
#include "veklib/vekView.h"
#include "base/MessageBox.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A 4 x 2 movie of two frames: the first paints 1 1 1 1 / 2 0 2 0, the second keeps all but
// the last pixel, which becomes 1.
std::vector<u8> SmallMovie()
{
    // Twenty bytes of header: the magic, then little-endian 16-bit width 4, height 2, frame count
    // 2, ticks per frame 3, palette size 3 and flags 0, and four zero bytes. The damage test below
    // addresses these fields by offset, so a change here moves its cases too.
    std::vector<u8> m = {'Z', 'M', 'V', '1', 4, 0, 2, 0, 2, 0, 3, 0, 3, 0, 0, 0, 0, 0, 0, 0};
    const u8 palette[] = {0, 0, 0, 255, 0, 0, 0, 0, 255};
    m.insert(m.end(), palette, palette + 9);
    // The top bits of a code choose what it does and the rest hold the pixel count less one. 0x83
    // is a run of 4 pixels in colour 1, and 0x03 is 4 literal pixels: 2 0 2 0.
    const std::vector<u8> first = {0x83, 1, 0x03, 2, 0, 2, 0};
    // 0xC6 keeps 7 pixels of the frame before, and 0x00 brings one literal pixel, so the two codes
    // cover all 8.
    const std::vector<u8> second = {0xC6, 0x00, 1};
    for (const auto* frame : {&first, &second}) {
        // The frame size is four bytes, low byte first. Writing only the low byte and three zeros
        // works while a frame stays under 256 bytes.
        m.push_back(static_cast<u8>(frame->size()));
        m.insert(m.end(), {0, 0, 0});
        m.insert(m.end(), frame->begin(), frame->end());
    }
    return m;
}

TEST(MovieFile, DecodesRunsLiteralsAndKeptPixelsFrameByFrame)
{
    const std::vector<u8> bytes = SmallMovie();
    MovieFile movie;
    std::string error;
    ASSERT_TRUE(movie.Parse(bytes.data(), bytes.size(), &error)) << error;
    EXPECT_EQ(movie.Width(), 4);
    EXPECT_EQ(movie.FrameCount(), 2);
    // Colour 1 is stored as 255, 0, 0: its first byte ends up lowest in the word, and the top byte
    // is 0xFF.
    EXPECT_EQ(movie.PaletteColour(1), 0xFF0000FFu);
    ASSERT_TRUE(movie.DecodeNextFrame());
    EXPECT_EQ(movie.Pixels(), (std::vector<u8>{1, 1, 1, 1, 2, 0, 2, 0}));
    ASSERT_TRUE(movie.DecodeNextFrame());
    EXPECT_EQ(movie.Pixels(), (std::vector<u8>{1, 1, 1, 1, 2, 0, 2, 1}));
    EXPECT_FALSE(movie.DecodeNextFrame());
    // Frames build on the one before through kept pixels, so going back to the start must also
    // clear the picture to colour 0.
    movie.Rewind();
    EXPECT_EQ(movie.Pixels(), std::vector<u8>(8, 0));
}

TEST(MovieFile, RefusesEveryDamagedField)
{
    struct Case {
        const char* name;
        size_t at;  // byte to change, or the size to cut to when value < 0
        // Zero or more is the new byte, a negative value cuts the file at that size, and 1000,
        // which no byte can hold, appends one byte.
        int value;
    };
    // The palette follows the 20 header bytes with 3 x 3 bytes, so frame 1 starts at 29. Its size
    // word and 7 bytes of codes put frame 2 at 40.
    const size_t palette = 20, frame1 = 29, frame2 = frame1 + 4 + 7;
    // Rows that work on the codes keep the rest of the file whole. 0x88 runs over 9 pixels where
    // the picture has 8; 0xC5 keeps 6, and with one literal makes only 7; 0x05 asks for 6 literal
    // bytes where one is left. Colour 3 is the first outside a palette of 3, and a frame size of
    // 200 reaches beyond the last 3 bytes.
    const Case cases[] = {
        {"no header", 10, -1},
        {"wrong magic", 3, '2'},
        {"width 0", 4, 0},
        {"width 641", 5, 2},  // 4 + 512
        {"height 0", 6, 0},
        {"no frames", 8, 0},
        {"frame time 0", 10, 0},
        {"frame time 61", 10, 61},
        {"empty palette", 12, 0},
        {"palette of 257", 13, 1},  // 3 + 256
        {"unknown flags", 14, 1},
        {"palette cut short", palette + 5, -1},
        {"frame size cut short", frame1 + 2, -1},
        {"frame cut short", frame1 + 6, -1},
        {"frame larger than the file", frame2, 200},
        {"colour outside the palette", frame1 + 4 + 1, 3},
        {"run past the picture", frame1 + 4, 0x88},
        {"codes that leave pixels out", frame2 + 4, 0xC5},
        {"literal cut at the frame's end", frame2 + 4 + 1, 0x05},
        {"bytes after the last frame", 0, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<u8> bytes = SmallMovie();
        if (c.value == 1000)
            bytes.push_back(0);
        else if (c.value < 0)
            bytes.resize(c.at);
        else
            bytes[c.at] = static_cast<u8>(c.value);
        MovieFile movie;
        std::string error;
        // Parse alone must find the damage, including that inside the frame codes: DecodeNextFrame
        // is not called here, so playback does not have to meet a bad code first.
        EXPECT_FALSE(movie.Parse(bytes.data(), bytes.size(), &error));
        EXPECT_FALSE(error.empty());
        // A refused movie must be left with no frames to play.
        EXPECT_EQ(movie.FrameCount(), 0);
    }
}

TEST(MovieFile, TheBuiltIntroIsWholeAndLastsFiveToTenSeconds)
{
    const char* folder = std::getenv("ZELBO_PROGRAM_DIR");
    // The built files are needed here, so a run without the variable fails instead of passing
    // unchecked.
    ASSERT_NE(folder, nullptr);
    MovieFile movie;
    std::string error;
    ASSERT_TRUE(movie.Load((std::string(folder) + "/intro.zmv").c_str(), &error)) << error;
    // There are 60 ticks to a second, so five to ten seconds are 300 to 600 ticks.
    const i32 ticks = movie.FrameCount() * movie.Header().ticksPerFrame;
    EXPECT_GE(ticks, 5 * 60);
    EXPECT_LE(ticks, 10 * 60);
    EXPECT_NE(movie.Header().soundNumber, 0u);
    // The soundtrack starts with the program: made at the output's own rate and channels, it
    // needs no converting then.
    const std::string sound = std::string(folder) + "/resource/" + std::to_string(movie.Header().soundNumber) + ".WAV";
    std::ifstream in(sound, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty()) << sound;
    Sound soundtrack(movie.Header().soundNumber, bytes.data(), bytes.size(), nullptr);
    EXPECT_EQ(soundtrack.GetRate(), kSoundOutputRate);
    EXPECT_EQ(soundtrack.GetFormat(), kSound16Stereo);
    // The rate counts sample frames a second, so this asks for at least five seconds of sound, the
    // movie's own lower limit.
    EXPECT_GE(soundtrack.GetFrameCount(), 5 * kSoundOutputRate);
    EXPECT_FALSE(movie.Load((std::string(folder) + "/no-such.zmv").c_str(), &error));
}

// A shell with the product's pack and a clock the test moves one tick at a time.
class ScreensTest : public ShellTest {
protected:
    // The settings text reaches the shell through settings.ini, so a derived fixture chooses its
    // way in by passing other text. By default the movie is skipped.
    explicit ScreensTest(const std::string& settings = "SkipMovie=1\n") : ShellTest(settings)
    {
        // The base's application has to go first. Assigning the new one alone would construct it
        // while the old one still existed, as make_unique runs before the old object is released.
        m_app.reset();
        const char* folder = std::getenv("ZELBO_PROGRAM_DIR");
        m_program = folder ? folder : ".";
        // The pack folder and names are registered before the application below is constructed.
        ResourceManager::AddPrfFolder(m_program.c_str());
        ResourceManager::AddPrfName("Zelbo Card Games 5.prf");
        ResourceManager::AddPrfName("fonts.prf");
        m_app = std::make_unique<ShellTestApplication>(m_folder.File("settings.ini"), 12345);
        m_app->UseTestClock();
        // Program files such as the movie are looked up in the test's own folder, not in the
        // product's. A test therefore has no movie until it writes one there. The destructor
        // empties this global again so that the next test does not inherit a folder of this one.
        std::snprintf(programFolder, sizeof programFolder, "%s/", m_folder.Path().c_str());
    }
    ~ScreensTest() override { programFolder[0] = 0; }

    // Runs the shell's cycle for that many ticks.
    void RunTicks(i32 ticks)
    {
        // Stops early once the shell is quitting, so a test may ask for more ticks than the
        // program has left.
        for (i32 i = 0; i < ticks && !m_shell->IsQuitting(); ++i) {
            ++m_tick;
            // A tick lasts 50/3 ms, and adding 2 before dividing rounds up: ticks 1, 2 and 3 fall
            // at 17, 34 and 50 ms. Rounded down, tick 1 would be at 16 ms, before a whole tick had
            // passed.
            m_app->clock.SetMilliseconds((m_tick * 50u + 2u) / 3u);
            m_shell->Doit();
        }
    }
    void Start()
    {
        MakeShell();
        // Counting goes on from the clock's present tick, so time does not jump back when a test
        // starts a second shell. The one tick after it brings up the first room.
        m_tick = m_app->clock.GetTicks();
        RunTicks(1);
    }
    void Enter(i32 number)
    {
        // NewRoom only notes the request, and the change happens in the next cycle of the shell.
        // The ASSERT below leaves just this helper when it fails, not the calling test.
        m_shell->NewRoom(number);
        RunTicks(1);
        ASSERT_EQ(m_shell->GetCurrentRoomNum(), number);
    }
    void Send(i32 type, i32 x = 10, i32 y = 10, u8 key = 0)
    {
        // The event goes straight to the shell without a queue, so its handler has run when Send
        // returns. A room change it asks for still needs RunTicks.
        vekEvent event;
        event.type = type;
        event.x = x;
        event.y = y;
        event.keyCode = key;
        // Only presses and releases carry the left button; moves and keys go out with no
        // modifiers.
        event.modifiers = type == kEventButtonDown || type == kEventButtonUp ? kModLeftButton : 0;
        event.plane = m_shell->pMainPlane;
        m_shell->HandleEvent(&event);
    }
    void CopyIntro() { m_folder.Write("intro.zmv", m_dataOf(m_program + "/intro.zmv")); }
    std::string m_dataOf(const std::string& path)
    {
        std::string bytes;
        std::FILE* file = std::fopen(path.c_str(), "rb");
        char buffer[65536];
        size_t n;
        // Reads piece by piece until nothing more comes. A file that does not open skips the loop
        // and gives an empty string.
        while (file && (n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            bytes.append(buffer, n);
        if (file)
            std::fclose(file);
        return bytes;
    }

    // The screen as it is now, as review/NAME in the program folder.
    void KeepReviewPicture(const std::string& name)
    {
        VWindow* window = application->GetWindow();
        ASSERT_NE(window, nullptr);
        // Everything is drawn anew first, so the frame buffer copied below shows the present state
        // and not what the last tick happened to repaint. The picture is kept for people to look
        // at; only the writing is checked.
        window->UpdateAll();
        std::filesystem::create_directories(m_program + "/review");
        EXPECT_TRUE(WriteFramePng(*window->GetFrameBuffer(), m_program + "/review/" + name));
    }

    // Where the product's packs and movie are read from; m_folder holds the files a single test
    // writes.
    std::string m_program;
    // The tick the clock was last set to. Tests that set the clock themselves leave it unchanged.
    u32 m_tick = 0;
};

class IntroTest : public ScreensTest {
protected:
    IntroTest() : ScreensTest("SkipMovie=0\n") {}
};

TEST_F(IntroTest, WithoutAMovieFileTheMainScreenFollowsAtOnce)
{
    Start();
    // The intro room is entered even without a movie, and it takes a few more ticks to leave it.
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 1001);
    RunTicks(3);
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 1000);
}

TEST_F(IntroTest, AFreshUserClicksThroughTheIntroToTheMainScreenWhereTheLogInAsksForANewPlayer)
{
    CopyIntro();
    Start();
    RunTicks(20);
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 1001);
    Send(kEventButtonDown);
    // The press is not acted on at once but at the room's first poll, about two seconds in.
    // Start's tick, the 20 before the press and these 105 make 126.
    RunTicks(105);
    ASSERT_EQ(m_shell->GetCurrentRoomNum(), 1000);
    ASSERT_NE(mainScreenRoom, nullptr);
    // Nobody is seated and no player file exists yet.
    ASSERT_NE(loginDialog, nullptr);
    EXPECT_TRUE(loginDialog->IsOpen());
    ASSERT_NE(loginDialog->GetNewPlayerDialog(), nullptr);
    EXPECT_TRUE(loginDialog->GetNewPlayerDialog()->IsOpen());
    // Two dialogs are open, and the shell must name the one on top, the new player's, as the
    // current one.
    EXPECT_EQ(m_shell->GetDialog(), loginDialog->GetNewPlayerDialog());
}

TEST_F(IntroTest, ADamagedMovieTakesTheSameRoad)
{
    // The magic is right, so the fields behind it have to give the file away: the space and the t
    // would make a width of 0x7420, or 29728.
    m_folder.Write("intro.zmv", "ZMV1 this is not a movie");
    Start();
    RunTicks(3);
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 1000);
}

TEST_F(IntroTest, TheMoviePlaysCentredToItsEndThenTheMainScreen)
{
    CopyIntro();
    Start();
    RunTicks(2);
    IntroMovieView* view = GetIntroMovieView();
    ASSERT_NE(view, nullptr);
    const i32 w = view->GetMovie().Width(), h = view->GetMovie().Height();
    // The screen is 640 x 480, so its centre is at 320, 240.
    EXPECT_EQ(view->GetRect().left, 320 - w / 2);
    EXPECT_EQ(view->GetRect().top, 240 - h / 2);
    const i32 length = view->GetMovie().FrameCount() * view->GetMovie().Header().ticksPerFrame;
    // Three ticks have already run, one in Start and two above, so this stops 37 ticks before the
    // movie's end.
    RunTicks(length - 40);
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 1001);
    EXPECT_FALSE(IsIntroMovieDone());
    // Polled every 30 ticks: left at most half a second after the end.
    RunTicks(40 + 35);
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 1000);
    EXPECT_EQ(GetIntroMovieView(), nullptr);
}

TEST_F(IntroTest, AKeyInTheFirstTwoSecondsIsHonouredAtTheFirstPoll)
{
    CopyIntro();
    Start();
    RunTicks(10);
    Send(kEventKeyPress, 0, 0, 'x');
    // Start's tick, 10 and 100 make 111, still before the first poll. The 15 that follow reach
    // 126, which is past it, so the key must have been remembered in between.
    RunTicks(100);
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 1001);
    RunTicks(15);
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 1000);
}

class IntroToCreditsTest : public ScreensTest {
protected:
    IntroToCreditsTest() : ScreensTest("SkipMovie=0\nRoom=1002\n") {}
};

class IntroToNowhereTest : public ScreensTest {
protected:
    IntroToNowhereTest() : ScreensTest("SkipMovie=0\nRoom=5555\n") {}
};

TEST_F(IntroToNowhereTest, ARoomSettingThatNamesNoRoomGivesTheMainScreen)
{
    Start();
    RunTicks(3);
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 1000);
    // The room object has to exist as well, not only the number: a setting that names no room must
    // not leave the shell without one.
    EXPECT_NE(room, nullptr);
}

TEST_F(IntroToCreditsTest, TheSettingRoomNamesTheRoomAfterTheIntro)
{
    CopyIntro();
    Start();
    Send(kEventButtonDown);
    // Together with Start's tick this is 126, enough for the poll that honours the press.
    RunTicks(125);
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 1002);
}

TEST_F(ScreensTest, CreditsStartAt352AndRiseAPixelEveryFiveTicksThenStartAgain)
{
    Start();
    LogIn("Ann");
    Enter(1002);
    vekView* roll = m_shell->pMainPlane->GetView(0);
    ASSERT_NE(roll, nullptr);
    ASSERT_NE(m_shell->pMainPlane->GetView(1), nullptr);
    EXPECT_EQ(m_shell->pMainPlane->GetView(1)->GetPriority(), 11);
    RunTicks(1);
    // The first step only places the roll at its start. From here each 5 ticks bring exactly one
    // step, so 50 ticks move it 10 pixels, from 351 to 341.
    EXPECT_EQ(roll->GetY(), 352);
    RunTicks(5);
    EXPECT_EQ(roll->GetY(), 351);
    RunTicks(50);
    EXPECT_EQ(roll->GetY(), 341);
    // Gone above the top by more than its height: back to the start.
    const i32 height = roll->GetHeight();
    ASSERT_GT(height, 480);
    // Moves the roll to its last position instead of running through the whole text. The next step
    // shows it at -height, and the one after goes back to 352 rather than on to -height - 1.
    creditsY = -height;
    RunTicks(5);
    EXPECT_EQ(roll->GetY(), -height);
    RunTicks(5);
    EXPECT_EQ(roll->GetY(), 352);
    // Brings the text well into the screen for the picture.
    creditsY = 120;
    RunTicks(5);
    KeepReviewPicture("credits.png");
}

TEST_F(ScreensTest, InTheCreditsAPressDoesNothingAndTheReleaseReturnsToTheMainScreen)
{
    Start();
    LogIn("Ann");
    Enter(1002);
    Send(kEventButtonDown);
    // Two ticks would be enough for a room change to take place, so staying in 1002 shows that the
    // press asked for none.
    RunTicks(2);
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 1002);
    Send(kEventButtonUp);
    RunTicks(2);
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 1000);
}

TEST_F(ScreensTest, TheGoodbyeScreenEndsTheProgramAfterFiveSecondsOrAtAPress)
{
    // Both ways out run in one test, which is why the shell is deleted at the end of each pass:
    // the next Start makes a new one.
    for (bool press : {false, true}) {
        SCOPED_TRACE(press ? "a key" : "waits");
        Start();
        Enter(1100);
        EXPECT_EQ(m_shell->pMainPlane->GetBackgroundViewNumber(), 2500000);
        if (!press)
            KeepReviewPicture("goodbye.png");
        // Enter has already spent one tick, so 299 more make the full 300 of five seconds with the
        // program still running. The 3 ticks below carry it over the end, while the key needs only
        // 2.
        RunTicks(press ? 10 : 299);
        EXPECT_FALSE(m_shell->IsQuitting());
        if (press)
            Send(kEventKeyPress, 0, 0, 'q');
        RunTicks(press ? 2 : 3);
        EXPECT_TRUE(m_shell->IsQuitting());
        DeleteShell();
    }
}

TEST_F(ScreensTest, QuittingWithYesLeavesThroughTheGoodbyeScreenForFiveSeconds)
{
    Start();
    LogIn("Ann");
    Enter(1000);
    // Answers Yes to the question and notes what was asked. Null text or caption is stored as an
    // empty string, since a std::string must not be built from a null pointer.
    platformHooks.messageBox = [](const char* text, const char* caption, u32) {
        recordedBoxes.push_back({text ? text : "", caption ? caption : ""});
        return IDYES;
    };
    room->DoMenuCommand(kCmdQuit, 100000);
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].caption, GetText(500033));
    RunTicks(1);
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 1100);
    // The tick that entered the goodbye screen counts as the first of the 300, so the program must
    // still be there after these 299.
    RunTicks(5 * 60 - 1);
    EXPECT_FALSE(m_shell->IsQuitting());
    RunTicks(2);
    EXPECT_TRUE(m_shell->IsQuitting());
}

class MainScreenTest : public ScreensTest {
protected:
    // The centre of button i's picture.
    void CentreOf(i32 index, i32* x, i32* y)
    {
        vekButton* button = mainScreenRoom->GetButton(index);
        *x = (button->GetRect().left + button->GetRect().right) / 2;
        *y = (button->GetRect().top + button->GetRect().bottom) / 2;
    }
};

TEST_F(MainScreenTest, BuildsTwentyButtonsWithTheirCelsAndPictures)
{
    Start();
    LogIn("Ann");
    Enter(1000);
    ASSERT_NE(mainScreenRoom, nullptr);
    ASSERT_EQ(mainScreenRoom->GetNumButtons(), 20);
    for (i32 i = 0; i < 20; ++i) {
        vekButton* button = mainScreenRoom->GetButton(i);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetId(), m_shell->GetMainScreenButtonId(i));
        EXPECT_EQ(button->GetCel(), m_shell->GetMainScreenButtonCel(i));
        // The hover picture is the cel right after the normal one, so the shell's table needs only
        // one cel for each button.
        EXPECT_EQ(button->GetCelOfState(kButtonHover), m_shell->GetMainScreenButtonCel(i) + 1);
        // Only the last two buttons, 18 and 19, are tested against their pixels; the others answer
        // on the whole rectangle.
        EXPECT_EQ(button->GetPixelHitTest(), i >= 18);
        EXPECT_GT(button->GetWidth(), 40) << "each cel places its own button";
    }
    EXPECT_EQ(m_shell->pMainPlane->GetBackgroundViewNumber(), 3100050);
    EXPECT_TRUE(m_shell->pMainPlane->GetView(0)->IsHidden());
    EXPECT_EQ(m_shell->pMainPlane->GetView(1)->GetCel(), 5);
    EXPECT_TRUE(mainScreenRoom->GetOnlinePicture()->IsVisible());
    EXPECT_TRUE(mainScreenRoom->GetFaceMakerHoverPicture()->IsHidden());
    // A last cel of 1 means two pictures, the fewest between which the slideshow can fade.
    EXPECT_GE(mainScreenRoom->GetSlideshowA()->GetLastCel(), 1);
}

TEST_F(MainScreenTest, HoveringHeartsShowsItsHighlightCelAndPlaysItsSoundOnce)
{
    Start();
    LogIn("Ann");
    Enter(1000);
    vekView* highlight = m_shell->pMainPlane->GetView(0);
    // The rollover buttons share one sound object, so its number tells which hover sound was last
    // asked for. Setting it to 0 first makes a new request visible.
    vekSound* sound = vekRolloverButton::GetSharedSound();
    ASSERT_NE(sound, nullptr);
    sound->SetNumber(0);
    i32 x, y;
    CentreOf(7, &x, &y);
    // A point off the buttons, so that the move onto Hearts below really enters the button.
    Send(kEventMouseMove, 5, 470);
    EXPECT_TRUE(highlight->IsHidden());
    EXPECT_EQ(sound->GetNumber(), 0);
    Send(kEventMouseMove, x, y);
    EXPECT_TRUE(highlight->IsVisible());
    EXPECT_EQ(highlight->GetCel(), 1);
    EXPECT_EQ(sound->GetNumber(), 8306);
    EXPECT_EQ(mainScreenRoom->GetButton(7)->GetState(), kButtonHover);
    EXPECT_EQ(mainScreenRoom->GetButton(7)->GetCel(), 7);
    KeepReviewPicture("main-screen-hearts.png");
    // Cleared once more: a second move inside the button, or leaving it, would put a number back
    // if either played the sound.
    sound->SetNumber(0);
    Send(kEventMouseMove, x + 1, y);
    Send(kEventMouseMove, 5, 470);
    EXPECT_TRUE(highlight->IsHidden());
    EXPECT_EQ(sound->GetNumber(), 0) << "moving on and off plays nothing more";
}

TEST_F(MainScreenTest, TheRoundButtonsAnswerOnlyOnTheirPictureAndTheFaceMakerShowsItsHoverPicture)
{
    Start();
    LogIn("Ann");
    Enter(1000);
    vekButton* faceMaker = mainScreenRoom->GetButton(19);
    vekButton* bridge = mainScreenRoom->GetButton(0);
    vekView* hover = mainScreenRoom->GetFaceMakerHoverPicture();
    const Rect round = faceMaker->GetRect(), plain = bridge->GetRect();
    // The rounded end leaves the rectangle's corner transparent.
    Send(kEventMouseMove, round.left + 1, round.top + 1);
    EXPECT_EQ(faceMaker->GetState(), kButtonNormal);
    EXPECT_TRUE(hover->IsHidden());
    // The centre is opaque, so here the same button must answer. Its hover picture appears
    // together with the shared highlight in view 0.
    Send(kEventMouseMove, (round.left + round.right) / 2, (round.top + round.bottom) / 2);
    EXPECT_EQ(faceMaker->GetState(), kButtonHover);
    EXPECT_TRUE(hover->IsVisible());
    EXPECT_EQ(m_shell->pMainPlane->GetView(0)->GetCel(), 5);
    // A game button answers on its whole rectangle, corner included.
    Send(kEventMouseMove, plain.left, plain.top);
    EXPECT_EQ(bridge->GetState(), kButtonHover);
    // No move to empty ground lies between the two buttons: entering one must itself return the
    // other to normal.
    EXPECT_EQ(faceMaker->GetState(), kButtonNormal);
    EXPECT_TRUE(hover->IsHidden());
}

TEST_F(MainScreenTest, TheAlternateModePlaysSkatsAlternateHoverSound)
{
    Start();
    LogIn("Ann");
    Enter(1000);
    // The mode is a global, so it is on just for the one move and off again before the checks. A
    // failing check then cannot leave it set for later tests.
    shellAlternateMode = true;
    i32 x, y;
    CentreOf(13, &x, &y);
    Send(kEventMouseMove, x, y);
    shellAlternateMode = false;
    EXPECT_EQ(vekRolloverButton::GetSharedSound()->GetNumber(), 8306);
    EXPECT_EQ(m_shell->pMainPlane->GetView(0)->GetCel(), 4);
}

TEST_F(MainScreenTest, AClickOnHeartsWithAHumanSeatedEntersTheGame)
{
    Start();
    LogIn("Ann");
    Enter(1000);
    i32 x, y;
    CentreOf(7, &x, &y);
    Send(kEventMouseMove, x, y);
    Send(kEventButtonDown, x, y);
    Send(kEventButtonUp, x, y);
    // The release has already asked for room 7, the same number as the button, but the main screen
    // stays current until the next tick.
    EXPECT_EQ(m_shell->GetNewRoomNum(), 7);
    EXPECT_TRUE(recordedBoxes.empty());
    RunTicks(1);
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 7);
    // The global pointer must be cleared with the room, or it would go on naming a screen that has
    // been left.
    EXPECT_EQ(mainScreenRoom, nullptr);
}

TEST_F(MainScreenTest, WithNobodySeatedAGameAsksForPlayersAndStays)
{
    Start();
    Enter(1000);
    // Calls the click handler directly instead of sending mouse events, so the check depends only
    // on what the room does when nobody is seated.
    mainScreenRoom->OnButtonClicked(7);
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].text, GetText(93));
    EXPECT_EQ(recordedBoxes[0].caption, GetText(94));
    // Had the click asked for a room as well, it would have been entered by now.
    RunTicks(2);
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 1000);
}

TEST_F(MainScreenTest, TheSlideshowHoldsEachCelThenFadesIntoTheNext)
{
    Start();
    LogIn("Ann");
    Enter(1000);
    MainScreenRoom& screen = *mainScreenRoom;
    vekView& a = *screen.GetSlideshowA();
    vekView& b = *screen.GetSlideshowB();
    const i32 last = a.GetLastCel();
    const i32 start = screen.GetSlideshowStart();
    ASSERT_NE(start, 0) << "the first step records the start";
    // One moment of the cycle in milliseconds after its start, with the level and cel each of the
    // two pictures must have then.
    struct Step {
        i32 t;
        u8 levelA, levelB;
        i32 celA, celB;
    };
    // Mid-fade the levels stand at the last 68 ms step: 1420 ms is 1360, 3460 ms is 3400.
    const Step steps[] = {
        {500, 255, 0, 0, 1},        {1020, 255, 0, 0, 1}, {1420, 170, 85, 0, 1},
        {2040, 0, 255, 0, 1},       {2500, 0, 255, 2 > last ? 0 : 2, 1},
        {3460, 85, 170, 2 > last ? 0 : 2, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.t);
        m_app->clock.SetMilliseconds(static_cast<u32>(start + s.t));
        screen.StepSlideshow();
        EXPECT_EQ(a.GetLevel(), s.levelA);
        EXPECT_EQ(b.GetLevel(), s.levelB);
        EXPECT_EQ(screen.GetCelA(), s.celA);
        EXPECT_EQ(screen.GetCelB(), s.celB);
    }
    m_app->clock.SetMilliseconds(static_cast<u32>(start + 4100));
    screen.StepSlideshow();
    // The new cycle counts from the step that noticed the end, not from the exact 4080 ms, so the
    // 20 ms of delay are not made up.
    EXPECT_EQ(screen.GetSlideshowStart(), start + 4100);
}

TEST_F(MainScreenTest, TheSlideshowFadesInFifteenStepsASecond)
{
    Start();
    LogIn("Ann");
    Enter(1000);
    MainScreenRoom& screen = *mainScreenRoom;
    const vekView& a = *screen.GetSlideshowA();
    const vekView& b = *screen.GetSlideshowB();
    const i32 start = screen.GetSlideshowStart();
    // Each fade, stepped every millisecond: the same second from one picture to the other, in
    // 15 changes of 17 levels.
    for (const i32 fadeStart : {1020, 3060}) {
        SCOPED_TRACE(fadeStart);
        i32 changes = 0;
        u8 previous = a.GetLevel();
        for (i32 t = fadeStart; t <= fadeStart + 1020; ++t) {
            m_app->clock.SetMilliseconds(static_cast<u32>(start + t));
            screen.StepSlideshow();
            // The two levels must add up to full at each millisecond, or the picture would darken
            // or brighten during the fade.
            EXPECT_EQ(a.GetLevel() + b.GetLevel(), 255) << t;
            if (a.GetLevel() != previous) {
                // Fifteen changes of 17 make exactly 255, so the fade ends full without a smaller
                // last step.
                EXPECT_EQ(std::abs(a.GetLevel() - previous), 17) << t;
                ++changes;
            }
            previous = a.GetLevel();
        }
        EXPECT_EQ(changes, 15);
        EXPECT_EQ(a.GetLevel(), fadeStart == 1020 ? 0 : 255);
    }
}

}  // namespace

TEST_F(MainScreenTest, WhileNobodyMovesOnlyTheSlideshowsStepsArePresented)
{
    Start();
    LogIn("Ann");
    Enter(1000);
    // Lets the repainting caused by entering the room pass before presents are counted.
    RunTicks(30);
    auto* window = static_cast<NullWindow*>(m_shell->pMainPlane->GetWindow());
    // Two whole slideshow cycles of 4080 ms; every present is the slideshow's 176 x 128.
    std::vector<i32> presentingTicks;
    std::vector<Rect> areas;
    // A cycle of 4080 ms is 244.8 ticks and so takes 245, since it restarts on a tick. Two of them
    // are the 490 run here.
    for (i32 tick = 0; tick < 490; ++tick) {
        // Emptied before each tick, so the areas read below belong to that tick alone.
        window->ClearPresented();
        RunTicks(1);
        for (const Rect& r : window->GetPresented()) {
            EXPECT_EQ(RectWidth(r), 176) << tick;
            EXPECT_EQ(RectHeight(r), 128) << tick;
            // The first area seen sets the place, and all later ones must lie at the same corner.
            EXPECT_TRUE(areas.empty() || (r.left == areas[0].left && r.top == areas[0].top)) << tick;
            areas.push_back(r);
        }
        if (!window->GetPresented().empty())
            presentingTicks.push_back(tick);
    }
    // Two fades of 15 steps each cycle, and never more than 15 presents in a second.
    EXPECT_EQ(presentingTicks.size(), 60u);
    // Entries 15 apart are the same step in two neighbouring fades, about 2040 ms or 122 ticks
    // from each other, well beyond the 60 ticks of a second asked for.
    for (size_t i = 15; i < presentingTicks.size(); ++i)
        EXPECT_GE(presentingTicks[i] - presentingTicks[i - 15], 60) << presentingTicks[i];
}
