// Seeded random input at every table of the real shell, with the program's whole data (packs and
// the loose speech, sound and art beside it), its own clock and a fresh user folder: clicks,
// double clicks, drags, bursts of clicks, keys and menu commands, most of them aimed at what the
// screen shows at that moment, sent through the program's event path and into its own modal
// loops. A run fails on a sanitizer report, an assertion, a fault line in the debug log, a line
// on stderr that is not debug output, and a table that stops while a computer player is to act.
// The same table and seed give the same run, so every failure names what replays it.
//
// ctest runs every table with the fixed seeds and with every seed kept in
// tests/data/monkey/seeds; scripts/monkey runs new seeds for longer.
#include "support/TableHarness.h"

#include "card/CardDisplay.h"
#include "card/CardRoom.h"
#include "card/Card.h"
#include "card/ZelboCard.h"
#include "games/solitaire/core/SolGames.h"
#include "games/solitaire/core/SolLobby.h"
#include "games/solitaire/core/SolRoom.h"
#include "shell/Character.h"
#include "shell/LoginDialog.h"
#include "shell/NewPlayerDialog.h"
#include "shell/SetupWizardDialog.h"
#include "shell/MainScreenRoom.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "veklib/platform/VirtualKeys.h"
#include "veklib/vekMenu.h"
#include "veklib/vekMenuItem.h"
#include "veklib/vekText.h"

#include <fcntl.h>
#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <typeinfo>
#include <string>
#include <vector>

namespace {

constexpr i32 kTicksPerSecond = 60;
// A table that shows no change for this long while a computer player is to act has stopped.
constexpr i32 kStallTicks = 90 * kTicksPerSecond;
// Inputs sent inside one modal loop before it counts as one that never ends.
constexpr i32 kModalPumpLimit = 20 * 60 * kTicksPerSecond;
constexpr i32 kDefaultTicks = 150 * kTicksPerSecond;
constexpr u32 kCiSeeds[] = {1, 2, 3};

struct Table {
    std::string name;
    i32 game;
    i32 solGroup;  // Solitaire's group of games in its lobby; -1 elsewhere
};

const std::vector<Table>& Tables()
{
    // Game ids in the game list's order.
    static const std::vector<Table> tables = {
        {"bridge", 0, -1},   {"canasta", 1, -1},   {"crazyeights", 2, -1}, {"cribbage", 3, -1},
        {"euchre", 4, -1},   {"gin", 5, -1},       {"gofish", 6, -1},      {"hearts", 7, -1},
        {"memory", 8, -1},   {"oldmaid", 9, -1},   {"pinochle", 10, -1},   {"pitch", 11, -1},
        {"poker", 12, -1},   {"skat", 13, -1},     {"spades", 15, -1},     {"tarot", 16, -1},
        {"war", 17, -1},
        {"solitaire_classic", 14, SOL_GROUP_CLASSIC},
        {"solitaire_twodecks", 14, SOL_GROUP_TWO_DECKS},
        {"solitaire_arcade", 14, SOL_GROUP_ARCADE},
    };
    return tables;
}

const Table* FindTable(const std::string& name)
{
    for (const Table& table : Tables())
        if (table.name == name)
            return &table;
    return nullptr;
}

struct Case {
    std::string table;
    u32 seed;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.table << " seed " << c.seed; }

// The kept seeds: "table seed" a line, # starts a comment.
std::vector<Case> KeptSeeds()
{
    std::vector<Case> kept;
    std::ifstream in(ZELBO_MONKEY_SEEDS);
    std::string line;
    while (std::getline(in, line)) {
        if (const size_t hash = line.find('#'); hash != std::string::npos)
            line.resize(hash);
        std::istringstream words(line);
        Case c;
        if (words >> c.table >> c.seed && FindTable(c.table))
            kept.push_back(c);
    }
    return kept;
}

std::vector<Case> CiCases()
{
    std::vector<Case> cases;
    std::set<std::pair<std::string, u32>> seen;
    for (const Table& table : Tables())
        for (u32 seed : kCiSeeds)
            if (seen.insert({table.name, seed}).second)
                cases.push_back({table.name, seed});
    for (const Case& c : KeptSeeds())
        if (seen.insert({c.table, c.seed}).second)
            cases.push_back(c);
    return cases;
}

i32 EnvInt(const char* name, i32 fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

std::string ReadFrom(const std::string& path, size_t offset)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    in.seekg(static_cast<std::streamoff>(offset));
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// What a failure tells, also from the sanitizers' last breath.
struct Where {
    std::string table;
    u32 seed = 0;
    i32 tick = 0;
    int stderrFd = -1;  // the real stderr, while the run's output goes to a file
    std::string capturePath;
};
Where where;

std::string ReplayLine()
{
    char line[512];
    std::snprintf(line, sizeof line,
                  "replay: ZELBO_MONKEY_TABLE=%s ZELBO_MONKEY_SEED=%u ZELBO_MONKEY_TICKS=%d "
                  "build/dev/tests/test_monkey --gtest_also_run_disabled_tests --gtest_filter=Monkey.DISABLED_Replay\n"
                  "keep it: add \"%s %u\" to tests/data/monkey/seeds\n",
                  where.table.c_str(), where.seed, where.tick + 1, where.table.c_str(), where.seed);
    return line;
}

void WriteToRealStderr(const std::string& text)
{
    const int fd = where.stderrFd >= 0 ? where.stderrFd : 2;
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
}

// A sanitizer's report ends the process: the report (in the captured output) and the replay go
// to the real stderr first.
void OnSanitizerDeath()
{
    if (where.stderrFd < 0)
        return;
    const std::string captured = ReadFrom(where.capturePath, 0);
    // The report is the end of the captured output; the debug lines before it are left out.
    size_t from = captured.rfind("=================================================================");
    if (from == std::string::npos)
        from = captured.size() > 20000 ? captured.size() - 20000 : 0;
    char head[256];
    std::snprintf(head, sizeof head, "\nmonkey: sanitizer report at %s, seed %u, tick %d\n", where.table.c_str(),
                  where.seed, where.tick);
    WriteToRealStderr(head + captured.substr(from) + ReplayLine());
}

class MonkeyApplication;
MonkeyApplication* monkeyApp = nullptr;

class Monkey;

// Each pump of the message loop is where input arrives. The first pump after the program's
// tick is its own; every further one is a modal loop waiting, and moves the clock on by a tick,
// as the real clock would while the player reads the box.
class MonkeyApplication : public ShellTestApplication {
public:
    using ShellTestApplication::ShellTestApplication;
    void ProcessMessages() override;
    void Advance() { clock.SetMilliseconds(MillisecondsOf(++ticks)); }
    static u32 MillisecondsOf(i32 tick) { return static_cast<u32>((static_cast<i64>(tick) * 50 + 2) / 3); }

    Monkey* monkey = nullptr;
    i32 ticks = 3600;
    i32 pumpsSinceTick = 0;
    i32 modalPumps = 0;
};

class Monkey : public TableHarness {
public:
    Monkey(const Table& table, u32 seed, i32 ticks)
        : TableHarness("SkipMovie=1\nDebugStringToFile=1\n", static_cast<i32>(seed)),
          m_table(table), m_seed(seed), m_ticks(ticks), m_rng(seed),
          m_runtime("XDG_RUNTIME_DIR", m_folder.File("runtime").c_str())
    {
        std::filesystem::create_directories(m_folder.File("runtime"));
        // The harness's application gives way to one whose message pump takes the random input.
        m_app.reset();
        AddProgramResourceTables();
        m_app = std::make_unique<MonkeyApplication>(m_folder.File("settings.ini"), static_cast<i32>(seed));
        monkeyApp = &App();
        App().monkey = this;
        m_app->UseTestClock();
        App().clock.SetMilliseconds(MonkeyApplication::MillisecondsOf(App().ticks));
        m_app->SetSoundManager(new NullSoundManager);
        // The program's clock is the one that times double clicks and pauses.
        platformHooks.milliseconds = [] { return monkeyApp ? monkeyApp->clock.GetMilliseconds() : 0u; };
        platformHooks.startOpener = [](const char*) { return true; };
        // A system box (the program's last resort) is answered at random, and noted.
        platformHooks.messageBox = [](const char* text, const char* caption, u32 flags) {
            recordedBoxes.push_back({text ? text : "", caption ? caption : ""});
            const bool two = (flags & 0xF) == MB_YESNO || (flags & 0xF) == MB_OKCANCEL;
            if (!two || !monkeyApp || !monkeyApp->monkey)
                return IDOK;
            const bool first = monkeyApp->monkey->Chance(50);
            if ((flags & 0xF) == MB_YESNO)
                return first ? IDYES : IDNO;
            return first ? IDOK : IDCANCEL;
        };
        SetAssertObserver([](const char* expression, const char* source, int line) {
            recordedAsserts.push_back(std::string(expression) + " (" + source + ":" + std::to_string(line) + ")");
        });
        RoomSolTable::sleep = [](u32 milliseconds) {
            if (monkeyApp)
                monkeyApp->clock.Advance(milliseconds);
        };
        where.table = table.name;
        where.seed = seed;
        where.tick = 0;
        CaptureStderr();
    }
    ~Monkey() override
    {
        if (m_shell)
            DeleteShell();
        RestoreStderr();
        RoomSolTable::sleep = &SleepMs;
        platformHooks.milliseconds = nullptr;
        platformHooks.startOpener = nullptr;
        App().monkey = nullptr;
        monkeyApp = nullptr;
    }
    void TestBody() override {}

    MonkeyApplication& App() { return static_cast<MonkeyApplication&>(*m_app); }

    bool Chance(i32 percent) { return Below(100) < static_cast<u32>(percent); }
    u32 Below(u32 n) { return n ? static_cast<u32>(m_rng() % n) : 0; }

    // The whole run; false with the failure told.
    bool Run()
    {
        StartProgram();
        for (m_tick = 0; m_tick < m_ticks && !m_failed; ++m_tick) {
            where.tick = m_tick;
            App().modalPumps = 0;
            Step();
            if (m_shell->IsQuitting()) {
                // The player quit (the log-in box cancelled, say): he starts the program again,
                // over the same user folder.
                if (m_trace)
                    std::printf("monkey: tick %d: the program quit and starts again\n", m_tick);
                ++m_restarts;
                m_steps.clear();
                DeleteShell();
                StartProgram();
            }
            CheckAfterTick();
        }
        CheckAsserts();
        CheckOutput();
        std::printf("monkey: %s seed %u: %d ticks (%d s), %d at the table, %d for the table to move (still for %d at "
                    "most); %d inputs, the table entered %d times, %d restarts%s\n",
                    m_table.name.c_str(), m_seed, m_tick, m_tick / kTicksPerSecond, m_tableTicks, m_toMoveTicks,
                    m_longestStill,
                    m_actions, m_entries, m_restarts,
                    m_findings.empty() ? "" : ", FAILED");
        if (m_findings.empty())
            return true;
        std::string all;
        for (const std::string& finding : m_findings)
            all += finding + "\n";
        where.tick = m_firstTick;
        ADD_FAILURE() << all << ReplayLine();
        return false;
    }

    // The shell at the main screen, which asks for a player: a new one made with his name typed
    // and the setup wizard done at the first start, the one listed at a restart, then OK.
    void StartProgram()
    {
        tableSounds.clear();
        App().monkey = nullptr;
        m_shell = std::make_unique<TableCardShell>();
        m_shell->CopyProductTexts();
        m_shell->Init();
        m_shell->NewRoom(kMainScreenRoom);
        Step();
        if (loginDialog && loginDialog->GetNewPlayerDialog()) {
            for (const char* c = kLongName; *c; ++c)
                Key(static_cast<u8>(*c));
            Key(13);
            Step();
        }
        if (setupWizardDialog) {
            Click(setupWizardDialog->GetButton(SetupWizardDialog::kDoneButton));
            Step();
        }
        if (loginDialog) {
            Click(loginDialog->GetButton(LoginDialog::kOkButton));
            Step();
        }
        Player* player = m_shell->GetLoggedInPlayer();
        if (!player || !player->IsHuman())
            Note("no player is logged in after the log-in box");
        m_shell->doubleClickEnabled = true;
        App().monkey = this;
    }
    void Step()
    {
        App().pumpsSinceTick = 0;
        App().Advance();
        m_shell->Doit();
    }

    // One pump of the message loop: the next step of the input under way, or a new input.
    void Pump()
    {
        if (m_failed)
            return;
        if (App().modalPumps > kModalPumpLimit) {
            // The loop would go on for ever: the run ends here, the process with it.
            Fail("a modal loop did not end in " + std::to_string(kModalPumpLimit / kTicksPerSecond) + " s of input");
            where.tick = m_tick;
            std::printf("%s", ReplayLine().c_str());
            std::fflush(stdout);
            std::_Exit(1);
        }
        if (!m_steps.empty()) {
            std::function<void()> step = std::move(m_steps.front());
            m_steps.pop_front();
            step();
            return;
        }
        if (m_wait > 0) {
            --m_wait;
            return;
        }
        NextInput();
        m_wait = static_cast<i32>(Below(12));
    }

private:
    static constexpr const char* kLongName = "Maximilianus W";
    static constexpr i32 kMainScreenRoom = 1000;
    // The bar's menus, and the one that leads back to the main screen.
    static constexpr i32 kFirstMenu = 100000;
    static constexpr i32 kLastMenu = 100040;
    static constexpr i32 kGamesMenu = 100012;

    struct Target {
        Rect rect;  // window coordinates, inside the window
        vekFeature* feature;
    };

    // What the player can point at now: the visible features of the open planes, from the modal
    // dialog up when one is open.
    std::vector<Target> Targets()
    {
        std::vector<Target> targets;
        if (!shell)
            return targets;
        i32 lowest = 0;
        if (vekPlane* dialog = shell->GetDialog())
            for (i32 i = 0; i < shell->GetPlaneCount(); ++i)
                if (shell->GetPlane(i) == dialog)
                    lowest = i;
        for (i32 i = lowest; i < shell->GetPlaneCount(); ++i) {
            vekPlane* plane = shell->GetPlane(i);
            if (!plane || !plane->IsOpen() || plane->IsDisposed())
                continue;
            const vekList& cast = plane->GetCast();
            for (i32 k = 0; k < cast.Size(); ++k) {
                auto* feature = static_cast<vekFeature*>(cast.At(k));
                if (!feature || feature->IsHidden())
                    continue;
                // The player's Quit is not sought: it ends the run.
                if (auto* item = dynamic_cast<vekMenuItem*>(feature); item && item->GetItemId() == kCmdQuit)
                    continue;
                Rect r = feature->GetRect();
                r.left += plane->GetX();
                r.right += plane->GetX();
                r.top += plane->GetY();
                r.bottom += plane->GetY();
                r.left = std::max(r.left, 0);
                r.top = std::max(r.top, 0);
                r.right = std::min(r.right, 640);
                r.bottom = std::min(r.bottom, 480);
                if (r.right - r.left < 1 || r.bottom - r.top < 1)
                    continue;
                targets.push_back({r, feature});
            }
        }
        return targets;
    }

    void PointIn(const Rect& r, i32* x, i32* y)
    {
        *x = r.left + static_cast<i32>(Below(static_cast<u32>(r.right - r.left)));
        *y = r.top + static_cast<i32>(Below(static_cast<u32>(r.bottom - r.top)));
    }

    // A point on something shown (mostly) or anywhere.
    void AimedPoint(i32* x, i32* y, i32 aimPercent = 85)
    {
        const std::vector<Target> targets = Targets();
        if (!targets.empty() && Chance(aimPercent)) {
            PointIn(targets[Below(static_cast<u32>(targets.size()))].rect, x, y);
            return;
        }
        *x = static_cast<i32>(Below(640));
        *y = static_cast<i32>(Below(480));
    }

    // ZELBO_MONKEY_TRACE=1 prints each input with its tick and what lies under it.
    void Trace(const char* what, i32 x, i32 y)
    {
        if (!m_trace)
            return;
        std::string under;
        const std::vector<Target> targets = Targets();
        for (auto t = targets.rbegin(); t != targets.rend(); ++t)
            if (x >= t->rect.left && x < t->rect.right && y >= t->rect.top && y < t->rect.bottom) {
                under = typeid(*t->feature).name();
                break;
            }
        std::printf("monkey: tick %d room %d%s: %s at (%d, %d) %s\n", m_tick, shell ? shell->GetCurrentRoomNum() : -1,
                    shell && shell->GetDialog() ? " dialog" : "", what, x, y, under.c_str());
    }
    void TraceKey(const char* what, u32 key)
    {
        if (m_trace)
            std::printf("monkey: tick %d room %d%s: %s %u\n", m_tick, shell ? shell->GetCurrentRoomNum() : -1,
                        shell && shell->GetDialog() ? " dialog" : "", what, key);
    }

    // The step runs at a later pump; the window is looked up then, as the input arrives.
    void Later(std::function<void()> step) { m_steps.push_back(std::move(step)); }

    void ClickAt(i32 x, i32 y, bool right = false)
    {
        Trace(right ? "right click" : "click", x, y);
        MouseDown(x, y, right);
        MouseUp(x, y, right);
        ++m_actions;
    }

    void ClickFeature(const vekFeature* feature)
    {
        i32 x, y;
        WindowPoint(feature, -1, -1, &x, &y);
        MouseMove(x, y);
        ClickAt(x, y);
    }

    // At the main screen and in the Solitaire lobby the player mostly heads for the table.
    bool HeadForTheTable()
    {
        if (!shell)
            return false;
        if (mainScreenRoom && shell->GetCurrentRoomNum() == kMainScreenRoom && !shell->GetDialog() && Chance(60)) {
            for (i32 i = 0; i < mainScreenRoom->GetNumButtons(); ++i)
                if (vekButton* button = mainScreenRoom->GetButton(i); button && button->GetId() == m_table.game) {
                    i32 x, y;
                    WindowPoint(button, -1, -1, &x, &y);
                    MouseMove(x, y);
                    Later([this, x, y] { ClickAt(x, y); });
                    ++m_entries;
                    return true;
                }
        }
        // At another game's table (the games menu led there) he soon heads back.
        if (shell->IsGameRoom(shell->GetCurrentRoomNum()) && shell->GetCurrentRoomNum() != m_table.game && Chance(5) &&
            MenuCommand(kGamesMenu, kCmdMainScreen))
            return true;
        if (room0Sol && m_table.solGroup >= 0 && Chance(60)) {
            if (selectionDialog && shell->GetDialog() == selectionDialog) {
                std::vector<vekButton*> games;
                for (GotoGameButton* button : selectionDialog->gameButtons)
                    if (button && button->IsVisible())
                        games.push_back(button);
                if (!games.empty()) {
                    ClickFeature(games[Below(static_cast<u32>(games.size()))]);
                    return true;
                }
            } else if (!shell->GetDialog() && room0Sol->groupButtons[m_table.solGroup]) {
                ClickFeature(room0Sol->groupButtons[m_table.solGroup]);
                return true;
            }
        }
        return false;
    }

    // Boxes that have stood for a while (one over another counts as one) are closed as a player
    // closes them: Escape, later Return.
    bool LeaveALongDialog()
    {
        vekPlane* dialog = shell ? shell->GetDialog() : nullptr;
        if (!dialog || m_dialogSince < 0)
            m_dialogSince = dialog ? App().ticks : -1;
        if (!dialog || App().ticks - m_dialogSince < 10 * kTicksPerSecond || !Chance(25))
            return false;
        const u8 key = App().ticks - m_dialogSince > 30 * kTicksPerSecond && Chance(50) ? 13 : 27;
        TraceKey("key", key);
        Key(key);
        ++m_actions;
        return true;
    }

    void NextInput()
    {
        if (HeadForTheTable() || LeaveALongDialog())
            return;
        const u32 pick = Below(100);
        i32 x, y;
        if (pick < 30) {  // a click on something shown
            AimedPoint(&x, &y);
            ClickAt(x, y);
        } else if (pick < 38) {  // a right click
            AimedPoint(&x, &y);
            ClickAt(x, y, true);
        } else if (pick < 46) {  // a double click
            AimedPoint(&x, &y);
            ClickAt(x, y);
            Later([this, x, y] { ClickAt(x, y); });
        } else if (pick < 54) {  // a drag from one thing to another, or anywhere
            AimedPoint(&x, &y);
            i32 tx, ty;
            AimedPoint(&tx, &ty, 70);
            Trace("drag from", x, y);
            MouseDown(x, y);
            const i32 steps = 2 + static_cast<i32>(Below(6));
            for (i32 i = 1; i <= steps; ++i)
                Later([x, y, tx, ty, i, steps] { MouseMove(x + (tx - x) * i / steps, y + (ty - y) * i / steps); });
            Later([this, tx, ty] {
                Trace("drag to", tx, ty);
                MouseUp(tx, ty);
                ++m_actions;
            });
        } else if (pick < 59) {  // a burst of fast clicks, on one thing or wandering
            AimedPoint(&x, &y);
            const bool wander = Chance(40);
            const i32 count = 3 + static_cast<i32>(Below(8));
            for (i32 i = 0; i < count; ++i)
                Later([this, x, y, wander] {
                    i32 cx = x, cy = y;
                    if (wander)
                        AimedPoint(&cx, &cy);
                    ClickAt(cx, cy, Chance(15));
                });
        } else if (pick < 66) {  // a click anywhere
            ClickAt(static_cast<i32>(Below(640)), static_cast<i32>(Below(480)), Chance(25));
        } else if (pick < 71) {  // the pointer moves over something and rests
            AimedPoint(&x, &y);
            Trace("move", x, y);
            MouseMove(x, y);
            m_wait = static_cast<i32>(Below(60));
        } else if (pick < 85) {
            Keys();
        } else if (pick < 93) {
            MenuCommand();
        } else {  // the player watches for a while
            m_wait = 30 + static_cast<i32>(Below(150));
        }
    }

    void Keys()
    {
        static const u8 kCommon[] = {13, 13, 13, 27, 27, 32, 32, 9};
        static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789 ";
        // The menu shortcuts (Ctrl+letter), all but Ctrl+Q.
        static const u8 kShortcuts[] = {14, 19, 15, 18, 8, 1, 2, 3, 4, 5, 6, 7, 12, 16, 20, 23, 26};
        static const u32 kNavigation[] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_HOME, VK_END, VK_PRIOR, VK_NEXT,
                                          VK_BACK, VK_DELETE, VK_F1};
        const u32 pick = Below(100);
        if (pick < 55) {
            const u8 key = kCommon[Below(sizeof kCommon)];
            TraceKey("key", key);
            Key(key);
        } else if (pick < 80) {
            const i32 count = 1 + static_cast<i32>(Below(6));
            for (i32 i = 0; i < count; ++i) {
                const u8 letter = static_cast<u8>(kLetters[Below(sizeof kLetters - 1)]);
                Later([this, letter] {
                    TraceKey("key", letter);
                    Key(letter);
                });
            }
        } else if (pick < 90) {
            const u8 key = kShortcuts[Below(sizeof kShortcuts)];
            TraceKey("control key", key);
            Key(key);
        } else {
            const u32 key = kNavigation[Below(sizeof kNavigation / sizeof kNavigation[0])];
            TraceKey("navigation key", key);
            SendNavigationKeyEvent(Window(), key, true, false);
        }
        ++m_actions;
    }

    // A command of the menu bar as a player gives it: the menu opened with a click on its
    // button, then a click on one of its items (that command, or any).
    bool MenuCommand(i32 menuId = -1, i32 command = -1)
    {
        if (!room || shell->GetDialog())
            return false;
        std::vector<vekFeature*> buttons;
        for (i32 menu = kFirstMenu; menu <= kLastMenu; ++menu)
            if (menuId < 0 || menu == menuId)
                if (vekFeature* button = room->GetMenuButton(menu); button && button->IsVisible())
                    buttons.push_back(button);
        if (buttons.empty())
            return false;
        ClickFeature(buttons[Below(static_cast<u32>(buttons.size()))]);
        Later([] {});
        Later([this, command] {
            if (!room)
                return;
            std::vector<vekMenuItem*> items;
            vekList& open = room->GetOpenMenus();
            for (i32 m = 0; m < open.Size(); ++m) {
                auto* menu = dynamic_cast<vekMenu*>(open.At(m));
                if (!menu)
                    continue;
                const vekList& cast = menu->GetCast();
                for (i32 k = 0; k < cast.Size(); ++k)
                    if (auto* item = dynamic_cast<vekMenuItem*>(cast.At(k));
                        item && item->IsVisible() && !item->IsSeparator() && item->GetItemId() != kCmdQuit &&
                        (command < 0 || item->GetItemId() == command))
                        items.push_back(item);
            }
            if (items.empty())
                return;
            vekMenuItem* item = items[Below(static_cast<u32>(items.size()))];
            const i32 x = item->GetMenu()->GetX() + item->GetLeft() + item->GetWidth() / 2;
            const i32 y = item->GetMenu()->GetY() + item->GetTop() + item->GetHeight() / 2;
            MouseMove(x, y);
            ClickAt(x, y);
        });
        return true;
    }

    // What changes while a game goes on: its cards and whose turn it is. (Texts change under the
    // pointer alone, with the help line and the tooltips.)
    u64 TableSignature()
    {
        u64 h = 1469598103934665603ull;
        auto mix = [&h](u64 v) {
            h ^= v;
            h *= 1099511628211ull;
        };
        mix(reinterpret_cast<uintptr_t>(room ? room->GetCharacterToMove() : nullptr));
        for (i32 i = 0; i < shell->GetPlaneCount(); ++i) {
            vekPlane* plane = shell->GetPlane(i);
            if (!plane || !plane->IsOpen())
                continue;
            const vekList& cast = plane->GetCast();
            mix(static_cast<u64>(cast.Size()));
            for (i32 k = 0; k < cast.Size(); ++k) {
                auto* feature = static_cast<vekFeature*>(cast.At(k));
                if (!feature)
                    continue;
                if (dynamic_cast<CardView*>(feature) || dynamic_cast<ZelboCard*>(feature) ||
                    dynamic_cast<CardDisplay*>(feature)) {
                    const Rect& r = feature->GetRect();
                    mix(static_cast<u64>(r.left) << 32 | static_cast<u32>(r.top));
                    mix(feature->IsHidden());
                }
            }
        }
        return h;
    }

    // The menus shown now (the room keeps the others, closed).
    static i32 MenusShown()
    {
        i32 shown = 0;
        if (room)
            for (i32 m = 0; m < room->GetOpenMenus().Size(); ++m)
                if (auto* menu = dynamic_cast<vekMenu*>(room->GetOpenMenus().At(m)); menu && menu->IsOpen())
                    ++shown;
        return shown;
    }

    enum class TableNow { kToMove, kHeldUp, kWaitsForThePlayer };
    // The table is to move by itself when a computer player is to act, or no one is (a deal, a
    // trick swept, a remark), at a table of the game with a computer player; a box or a menu
    // holds it up for as long as it is shown.
    TableNow TableState()
    {
        if (!room || !cardRoom || !shell->IsGameRoom(shell->GetCurrentRoomNum()))
            return TableNow::kWaitsForThePlayer;
        // Without a computer player (Solitaire) the table waits for the player alone.
        bool computers = false;
        for (i32 seat = 0; seat < 8; ++seat)
            if (Player* seated = shell->GetPlayer(seat); seated && seated->IsComputer())
                computers = true;
        if (!computers)
            return TableNow::kWaitsForThePlayer;
        if (shell->GetDialog() || MenusShown() > 0)
            return TableNow::kHeldUp;
        Character* toMove = room->GetCharacterToMove();
        Player* player = toMove ? toMove->GetPlayer() : nullptr;
        return !player || player->IsComputer() ? TableNow::kToMove : TableNow::kWaitsForThePlayer;
    }

    void CheckAfterTick()
    {
        CheckAsserts();
        if (m_failed)
            return;
        if (shell->GetCurrentRoomNum() == m_table.game)
            ++m_tableTicks;
        if (m_trace && m_tick % 300 == 0) {
            Character* toMove = room ? room->GetCharacterToMove() : nullptr;
            std::printf("monkey: tick %d room %d: dialog %s, %d menus open, to move: %s\n", m_tick,
                        shell->GetCurrentRoomNum(), shell->GetDialog() ? typeid(*shell->GetDialog()).name() : "none",
                        MenusShown(),
                        !toMove ? "nobody" : toMove->GetPlayer() && toMove->GetPlayer()->IsComputer() ? "a computer" : "a human");
        }
        switch (TableState()) {
        case TableNow::kToMove: {
            ++m_toMoveTicks;
            const u64 signature = TableSignature();
            if (signature != m_signature) {
                m_signature = signature;
                m_stillTicks = 0;
            } else if (m_longestStill = std::max(m_longestStill, ++m_stillTicks); m_stillTicks > kStallTicks) {
                Fail("the table stopped: no one or a computer player was to act and nothing changed for " +
                     std::to_string(kStallTicks / kTicksPerSecond) + " s");
                return;
            }
            break;
        }
        case TableNow::kHeldUp:
            break;
        case TableNow::kWaitsForThePlayer:
            m_stillTicks = 0;
            break;
        }
        if (m_tick % kTicksPerSecond == 0)
            CheckOutput();
    }

    void CheckAsserts()
    {
        for (const std::string& expression : recordedAsserts)
            Note("assertion: " + expression);
        recordedAsserts.clear();
    }

    // New stderr lines must all be debug output (a debug build copies it there), and the debug
    // log must hold no fault.
    void CheckOutput()
    {
        std::fflush(stderr);
        const std::string output = ReadFrom(where.capturePath, m_stderrSeen);
        const size_t complete = output.rfind('\n');
        if (complete == std::string::npos)
            return;
        m_stderrSeen += complete + 1;
        const std::string log = ReadFrom(m_folder.File("data") + "/zelbocards/DEBUGLOG.TXT", m_logSeen);
        std::set<std::string> logged;
        for (const std::string& line : Lines(log)) {
            logged.insert(line);
            // Its assertion lines are the ones the observer has noted already.
            if (line.find("failed to load") != std::string::npos) {
                Note("the debug log says: " + line);
            }
        }
        for (const std::string& line : Lines(output.substr(0, complete + 1)))
            if (!line.empty() && !logged.count(line) && !m_loggedBefore.count(line))
                Note("stderr says: " + line);
        m_loggedBefore.insert(logged.begin(), logged.end());
        m_logSeen += log.size();
    }

    // An assertion or a stray line is noted and the run goes on (it may find more); a stopped
    // table ends it. Each finding is told once, with the tick it was first seen.
    void Note(const std::string& what, bool ending = false)
    {
        if (ending)
            m_failed = true;
        if (!m_seenFindings.insert(what).second)
            return;
        char head[256];
        std::snprintf(head, sizeof head, "monkey: FAILED at %s, seed %u, tick %d: ", m_table.name.c_str(), m_seed,
                      m_tick);
        if (m_findings.empty())
            m_firstTick = m_tick;
        m_findings.push_back(head + what);
        std::printf("%s%s\n", head, what.c_str());
        std::fflush(stdout);
    }
    void Fail(const std::string& what) { Note(what, true); }

    void CaptureStderr()
    {
        where.capturePath = m_folder.File("stderr.txt");
        std::fflush(stderr);
        const int file = ::open(where.capturePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (file < 0)
            return;
        where.stderrFd = ::dup(2);
        ::dup2(file, 2);
        ::close(file);
        __sanitizer_set_death_callback(OnSanitizerDeath);
    }
    void RestoreStderr()
    {
        if (where.stderrFd < 0)
            return;
        std::fflush(stderr);
        ::dup2(where.stderrFd, 2);
        ::close(where.stderrFd);
        where.stderrFd = -1;
        __sanitizer_set_death_callback(nullptr);
    }

    Table m_table;
    u32 m_seed;
    i32 m_ticks;
    std::mt19937 m_rng;
    ScopedEnv m_runtime;
    bool m_trace = std::getenv("ZELBO_MONKEY_TRACE") != nullptr;
    i32 m_tick = 0;
    std::deque<std::function<void()>> m_steps;
    i32 m_wait = 0;
    i32 m_actions = 0;
    i32 m_entries = 0;
    i32 m_restarts = 0;
    i32 m_dialogSince = -1;
    i32 m_tableTicks = 0;
    i32 m_toMoveTicks = 0;
    bool m_failed = false;  // the run cannot go on
    std::vector<std::string> m_findings;
    std::set<std::string> m_seenFindings;
    i32 m_firstTick = 0;
    u64 m_signature = 0;
    i32 m_stillTicks = 0;
    i32 m_longestStill = 0;
    size_t m_stderrSeen = 0;
    size_t m_logSeen = 0;
    std::set<std::string> m_loggedBefore;
};

void MonkeyApplication::ProcessMessages()
{
    ServiceSound();
    if (pumpsSinceTick++ > 0) {
        Advance();
        ++modalPumps;
        where.tick = ticks;
    }
    if (monkey)
        monkey->Pump();
}

void RunCase(const std::string& name, u32 seed, i32 ticks)
{
    const Table* table = FindTable(name);
    ASSERT_NE(table, nullptr) << "no table " << name;
    Monkey monkey(*table, seed, ticks);
    EXPECT_TRUE(monkey.Run());
}

class MonkeyRun : public ::testing::TestWithParam<Case> {};

TEST_P(MonkeyRun, SendsRandomInput)
{
    RunCase(GetParam().table, GetParam().seed, EnvInt("ZELBO_MONKEY_TICKS", kDefaultTicks));
}

INSTANTIATE_TEST_SUITE_P(Tables, MonkeyRun, ::testing::ValuesIn(CiCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return info.param.table + "_seed" + std::to_string(info.param.seed);
                         });

// One table and seed from the environment: scripts/monkey's runs and the replay of a failure.
TEST(Monkey, DISABLED_Replay)
{
    const char* table = std::getenv("ZELBO_MONKEY_TABLE");
    ASSERT_NE(table, nullptr) << "ZELBO_MONKEY_TABLE names the table";
    RunCase(table, static_cast<u32>(EnvInt("ZELBO_MONKEY_SEED", 1)), EnvInt("ZELBO_MONKEY_TICKS", kDefaultTicks));
}

}  // namespace
