// The real program played through as a player would, on an X server of its own: Hearts, a hand
// of Spades and a hand of Pitch, South's cards right-clicked from the left and every refusal
// closed with Enter. Nothing reaches stderr but the debug output, and the debug log (switched
// on) holds no resource that failed to load and no assertion. ZELBO_PROGRAM_DIR names the program folder,
// so that scripts/playthrough runs the same tests on the release program (and the whole game of
// Hearts, which ctest leaves out for its length).

// gtest before the X headers, whose macros would clash with its names.
#include <gtest/gtest.h>

#include "ProgramDisplay.h"
#include "PlayerFileBytes.h"
#include "games/hearts/HeartsSettings.h"
#include "shell/Player.h"

#include <X11/extensions/XTest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <set>
#include <vector>

namespace {

// South's hand as the table lays it out: where a full hand starts, the row its cards' tops
// share (above South's own picture), how far the start moves in for each card missing, and the
// cards of a full hand; the cards are 20 pixels apart.
struct HandRow {
    int left, y, shrink, size;
};
constexpr HandRow kTrickHand{185, 300, 9, 13};
constexpr HandRow kPitchHand{157, 320, 9, 6};
constexpr int kCardStep = 20;

// The main screen's buttons of the three games, and the bid controls at the tables.
constexpr int kHeartsButton[2] = {227, 237};
constexpr int kSpadesButton[2] = {354, 323};
constexpr int kPitchButton[2] = {226, 409};
constexpr int kSpadesLook[2] = {264, 259};
constexpr int kSpadesBidThree[2] = {236, 207};
constexpr int kPitchPass[2] = {320, 271};
constexpr i32 kGreenBaize = 2300004;

// Fastest play, the green baize (dark behind the cards), and no getting-started window: the
// tables come up at once.
void QuickPlayer(Player& player)
{
    GameSettings* s = player.GetGameSettings();
    s->playDelay = 0;
    s->background = kGreenBaize;
    for (u8& show : s->showGettingStarted)
        show = 0;
}

// The program at its table, driven through the X server's test extension.
class Table {
public:
    explicit Table(ProgramOnDisplay& program) : m_program(program)
    {
        XWindowAttributes a;
        if (XGetWindowAttributes(program.display, program.window, &a)) {
            m_scale = a.width / 640 > 0 ? a.width / 640 : 1;
            m_width = a.width;
            Window child;
            XTranslateCoordinates(program.display, program.window, DefaultRootWindow(program.display), 0, 0, &m_x,
                                  &m_y, &child);
        }
        Move(320, 20);
        XSetInputFocus(program.display, program.window, RevertToParent, CurrentTime);
        XFlush(program.display);
    }

    void Click(const int at[2], unsigned button = 1) { Click(at[0], at[1], button); }
    void Click(int x, int y, unsigned button = 1)
    {
        Move(x, y);
        Pause(30);
        XTestFakeButtonEvent(m_program.display, button, True, 0);
        XTestFakeButtonEvent(m_program.display, button, False, 0);
        XFlush(m_program.display);
    }
    void Enter() { TypeKeys(m_program.display, "\r"); }
    int Scale() const { return m_scale; }
    static void Pause(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

    // South's cards: the hand's left edge is the first pixel of its row that is not baize (a
    // card's border; its index may be red or black, so whiteness would misplace the edge).
    int HandCount(const HandRow& row) const
    {
        XImage* image = XGetImage(m_program.display, m_program.window, 0, row.y * m_scale, m_width, 1, AllPlanes,
                                  ZPixmap);
        if (!image)
            return 0;
        int count = 0;
        for (int x = row.left - 2; x <= row.left + row.shrink * row.size; ++x) {
            const unsigned long pixel = XGetPixel(image, x * m_scale, 0);
            const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
            if (g <= r + 25 || g <= b + 25) {
                count = row.size - (x - row.left + row.shrink / 2) / row.shrink;
                break;
            }
        }
        XDestroyImage(image);
        return count;
    }

    // The refusal box stands in the middle of the table, just above South's hand, framed in
    // dark wood down both sides.
    bool IsRefusalUp() const
    {
        for (const int x : {193, 446})
            for (const int y : {130, 200, 270}) {
                const unsigned long pixel = TablePixel(m_program, x, y, m_scale);
                const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
                if (!(r < 200 && r > g + 25 && g > b + 15))
                    return false;
            }
        return true;
    }

    // Closes a refusal if one is up, and waits for it to go.
    void CloseRefusal()
    {
        for (int wait = 0; wait < 60 && IsRefusalUp(); ++wait) {
            if (wait % 20 == 0)
                Enter();
            Pause(50);
        }
    }

    // Right-clicks South's cards from the left until the table takes one, closing each refusal;
    // answers whether a card went. A click that brings neither (not South's turn, the table
    // busy) ends the try.
    bool PlayACard(const HandRow& row)
    {
        CloseRefusal();
        const int count = SettledHandCount(row);
        m_trace += " " + std::to_string(count) + ":";
        const int left = row.left + (row.size - count) * row.shrink;
        for (int i = 0; i < count; ++i) {
            Click(left + kCardStep * i + 6, row.y, 3);
            switch (AnswerTo(row, count)) {
            case Answer::Taken:
                m_trace += "t";
                return true;
            case Answer::Refused:
                m_trace += "r";
                CloseRefusal();
                break;
            case Answer::Nothing:
                m_trace += "-";
                return false;
            }
        }
        return false;
    }

    // What South's moves met: each try as the hand's size and, per card clicked, t (taken),
    // r (refused) or - (nothing); the latest tries when there are many.
    std::string Trace() const
    {
        return m_trace.size() > 1500 ? "..." + m_trace.substr(m_trace.size() - 1500) : m_trace;
    }

private:
    void Move(int x, int y)
    {
        XTestFakeMotionEvent(m_program.display, -1, m_x + x * m_scale + m_scale / 2, m_y + y * m_scale + m_scale / 2,
                             0);
        XFlush(m_program.display);
    }

    // The hand as it stands once it has stopped moving (a deal or a pass in flight), with no
    // refusal over it.
    int SettledHandCount(const HandRow& row) const
    {
        int last = -1;
        for (int wait = 0; wait < 30; ++wait) {
            const int now = IsRefusalUp() ? -1 : HandCount(row);
            if (now >= 0 && now == last)
                return now;
            last = now;
            Pause(100);
        }
        return last < 0 ? 0 : last;
    }

    enum class Answer { Taken, Refused, Nothing };

    // A refusal comes up over the hand's row, where its frame could pass for the hand's edge for
    // a moment: a card counts as taken only when the smaller hand is seen twice with no box up.
    Answer AnswerTo(const HandRow& row, int count) const
    {
        int seen = 0;
        for (int wait = 0; wait < 40; ++wait) {
            Pause(50);
            if (IsRefusalUp())
                return Answer::Refused;
            seen = HandCount(row) == count - 1 && !IsRefusalUp() ? seen + 1 : 0;
            if (seen == 2)
                return Answer::Taken;
        }
        return Answer::Nothing;
    }

    ProgramOnDisplay& m_program;
    int m_scale = 1, m_width = 640, m_x = 0, m_y = 0;
    std::string m_trace;
};

// One run of the program, logged in as Ann at the table of the game behind that button.
class PlayThrough {
public:
    PlayThrough(const std::string& playerFile, const int gameButton[2])
        : program({{"ZELBO_QUIT_AFTER_TICKS", "360000"}},
                  "[Settings]\nSkipMovie=1\nDebugStringToFile=1\nLastLogin=Ann\n", {{"user0.log", playerFile}})
    {
        if (!program.window)
            return;
        table = std::make_unique<Table>(program);
        // The log-in lists Ann, chosen: OK, once it is up (a busy machine starts the program
        // late, and an Enter before the dialog would leave it waiting).
        auto dialogUp = [&] { return IsLogInDialogUp(program, table->Scale()); };
        WaitFor(dialogUp, 30);
        Table::Pause(500);
        table->Enter();
        WaitFor([&] { return !dialogUp(); }, 20);
        Table::Pause(1000);
        table->Click(gameButton);
        Table::Pause(2000);
    }
    std::string PlayerFile() const { return ReadFile(program.folder.DataFolder() + "/zelbocards/user0.log"); }
    std::string DebugLog() const { return ReadFile(program.folder.DataFolder() + "/zelbocards/DEBUGLOG.TXT"); }
    // Ends the program as a desktop log-out does, and answers its exit code; how long the end
    // took is printed (the exit benchmark holds the figure that counts).
    int End()
    {
        const auto start = std::chrono::steady_clock::now();
        ::kill(program.pid, SIGTERM);
        int exitCode = -1;
        const bool ended = program.End(30, &exitCode);
        std::cout << "Exit from the table: "
                  << std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()
                  << " ms\n";
        return ended ? exitCode : -1;
    }
    // South takes its turns until it has made that many moves (its cards played, and in Hearts
    // the three passed); bid is what South does whenever no card is taken (bidding, Enter on
    // the standings).
    bool PlayAHand(const HandRow& row, int moves, const std::function<void()>& bid, int seconds)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        int made = 0;
        bool lastCardKept = false;
        while (std::chrono::steady_clock::now() < deadline) {
            if (!lastCardKept && table->HandCount(row) == 1) {
                // South's last card, as the player sees it at the window's scale.
                unsigned long centre = 0, corner = 0;
                lastCardKept = KeepScreenshot(
                    program, std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-last-card.png",
                    &centre, &corner);
            }
            if (made == moves) {
                // The last trick, its talk and the standings.
                Table::Pause(2000);
                std::cout << "South's tries:" << table->Trace() << "\n";
                return true;
            }
            if (table->PlayACard(row))
                ++made;
            else
                bid();
        }
        // Where it stood when the time ran out, kept to show why.
        unsigned long centre = 0, corner = 0;
        KeepScreenshot(program, std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                    "-stuck.png",
                       &centre, &corner);
        ADD_FAILURE() << made << " of " << moves << " moves made; South's tries:" << table->Trace();
        return false;
    }

    ProgramOnDisplay program;
    std::unique_ptr<Table> table;
};

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Every line of the log that tells of a resource that failed to load or an assertion.
std::string Faults(const std::string& log)
{
    std::string faults;
    for (const std::string& line : Lines(log))
        if (line.find("failed to load") != std::string::npos || line.find("Assert") != std::string::npos)
            faults += line + "\n";
    return faults;
}

// The lines of the output that the log does not hold.
std::string LinesNotIn(const std::string& output, const std::string& log)
{
    const std::vector<std::string> logged = Lines(log);
    const std::set<std::string> known(logged.begin(), logged.end());
    std::string others;
    for (const std::string& line : Lines(output))
        if (!known.count(line))
            others += line + "\n";
    return others;
}

// The table as the run ends, kept as an artefact; then the checks of a quiet run. A debug build
// copies its debug output to stderr, so there every line of stderr must be one of the log's;
// ZELBO_QUIET_STDERR=1 (the release program) asks for an empty stderr.
void ExpectQuiet(PlayThrough& run, const std::string& game)
{
    XWindowAttributes a;
    if (XGetWindowAttributes(run.program.display, run.program.window, &a))
        if (XImage* image =
                XGetImage(run.program.display, run.program.window, 0, 0, a.width, a.height, AllPlanes, ZPixmap)) {
            const char* built = std::getenv("ZELBO_PROGRAM_DIR");
            const std::string artefacts = std::string(built ? built : ".") + "/artefacts";
            std::filesystem::create_directories(artefacts);
            EXPECT_TRUE(WritePng(artefacts + "/playthrough-" + game + ".png", image));
            XDestroyImage(image);
        }
    EXPECT_EQ(run.End(), 0) << game;
    const std::string log = run.DebugLog();
    const std::string output = run.program.Output();
    const char* quiet = std::getenv("ZELBO_QUIET_STDERR");
    if (quiet && std::string(quiet) == "1")
        EXPECT_EQ(output, "") << game;
    else
        EXPECT_EQ(LinesNotIn(output, log), "") << game;
    EXPECT_FALSE(log.empty()) << game;
    EXPECT_EQ(Faults(log), "") << game;
}

// The first hand of Hearts: three cards passed and thirteen played.
TEST(ProgramPlayThrough, AHandOfHeartsIsQuiet)
{
    if (!HasXvfb())
        GTEST_SKIP() << "Xvfb is not installed";
    PlayThrough run(NewPlayerFileBytes("Ann", QuickPlayer), kHeartsButton);
    ASSERT_NE(run.table, nullptr) << run.program.Output();
    EXPECT_TRUE(run.PlayAHand(kTrickHand, 3 + kTrickHand.size, [&] { run.table->Enter(); }, 240));
    ExpectQuiet(run, "hearts-hand");
}

// A whole game takes a few minutes: scripts/playthrough runs it (on the release program).
TEST(ProgramPlayThrough, DISABLED_AWholeGameOfHeartsIsQuiet)
{
    if (!HasXvfb())
        GTEST_SKIP() << "Xvfb is not installed";
    PlayThrough run(NewPlayerFileBytes("Ann", QuickPlayer), kHeartsButton);
    ASSERT_NE(run.table, nullptr) << run.program.Output();
    // The player file is written at the end of a game, with the game counted.
    std::string file = run.PlayerFile();
    int played = 0;
    // A game of many hands took nearly eight minutes on the release program.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(15);
    while (played == 0 && std::chrono::steady_clock::now() < deadline) {
        if (!run.table->PlayACard(kTrickHand))
            run.table->Enter();
        if (const std::string now = run.PlayerFile(); now != file) {
            file = now;
            const std::vector<u8> block = GameBlockOf(file, HEARTS_GAME_ID);
            if (!block.empty())
                played = HeartsGameSettings::Load(block.data()).gamesPlayed;
        }
    }
    EXPECT_EQ(played, 1);
    ExpectQuiet(run, "hearts-game");
}

TEST(ProgramPlayThrough, AHandOfSpadesIsQuiet)
{
    if (!HasXvfb())
        GTEST_SKIP() << "Xvfb is not installed";
    PlayThrough run(NewPlayerFileBytes("Ann", QuickPlayer), kSpadesButton);
    ASSERT_NE(run.table, nullptr) << run.program.Output();
    EXPECT_TRUE(run.PlayAHand(kTrickHand, kTrickHand.size, [&] {
        run.table->Click(kSpadesLook);
        Table::Pause(150);
        run.table->Click(kSpadesBidThree);
        Table::Pause(150);
        run.table->Enter();
    }, 240));
    ExpectQuiet(run, "spades-hand");
}

TEST(ProgramPlayThrough, AHandOfPitchIsQuiet)
{
    if (!HasXvfb())
        GTEST_SKIP() << "Xvfb is not installed";
    PlayThrough run(NewPlayerFileBytes("Ann", QuickPlayer), kPitchButton);
    ASSERT_NE(run.table, nullptr) << run.program.Output();
    EXPECT_TRUE(run.PlayAHand(kPitchHand, kPitchHand.size, [&] {
        run.table->Click(kPitchPass);
        Table::Pause(150);
        run.table->Enter();
    }, 240));
    ExpectQuiet(run, "pitch-hand");
}

}  // namespace
