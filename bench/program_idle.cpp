// The real program as a player leaves it: its start-up to the first picture on the screen and
// its exit after the last, and what a still screen costs (the main screen after the intro, a
// Hearts table waiting for the human): processor time of the program and of the X server, the
// pixels and updates that reach the screen, the main thread's wake-ups and the resident memory.
// On an X server of its own (Xvfb, 1920 x 1080: the picture at twice its size), and on SDL's
// dummy drivers for the wake-ups.
//
// ZELBO_BENCH_PROGRAMS="before=PATH,after=PATH" measures several builds in the same run, taking
// turns within each iteration; the counters carry each build's name. Without it, the program
// built next to the benchmark ("program").
#include "support/ObservedProgram.h"
#include "shell/FaceData.h"
#include "shell/GameSettings.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Build {
    std::string label, program;
};

std::string ProgramNextToTheBenchmark()
{
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return "zelbocards";
    path[n] = 0;
    return (fs::path(path).parent_path().parent_path() / "zelbocards").string();
}

std::vector<Build> Builds()
{
    const char* list = std::getenv("ZELBO_BENCH_PROGRAMS");
    if (!list || !*list)
        return {{"program", ProgramNextToTheBenchmark()}};
    std::vector<Build> builds;
    std::stringstream entries(list);
    for (std::string entry; std::getline(entries, entry, ',');)
        if (const size_t equals = entry.find('='); equals != std::string::npos)
            builds.push_back({entry.substr(0, equals), entry.substr(equals + 1)});
    return builds;
}

// A player who has logged in before, and the intro skipped: the log-in asks for nothing but OK.
std::map<std::string, std::string> LoggedInPlayer()
{
    std::ifstream in(std::string(ZELBO_SOURCE_DIR) + "/tests/data/saves/hearts/user0.log", std::ios::binary);
    std::stringstream player;
    player << in.rdbuf();
    return {{"user0.log", player.str()}, {"zelbocards.ini", "[Settings]\nSkipMovie=1\nLastLogin=Ann\n"}};
}

// The same player sitting with a face of the face maker: every feature chosen (piece 1 of each,
// the sprite 1100000 + 10000 feature + 10), saved in the face folder and set as the player's look.
std::map<std::string, std::string> LoggedInPlayerWithMadeFace()
{
    std::map<std::string, std::string> fixture = LoggedInPlayer();
    constexpr char kFaceFile[] = "bench.fac";
    FaceData face{};
    for (i32 feature = 0; feature < NUM_FACIAL_FEATURES; ++feature)
        face.piece[feature] = 1100000 + 10000 * feature + 10;
    face.skinCel = 2;
    u8 bytes[FACE_DATA_SIZE];
    StoreFaceData(face, bytes);
    fixture["faces/" + std::string(kFaceFile)] = std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
    // The settings record follows the file's first size word.
    std::string& player = fixture["user0.log"];
    constexpr size_t kRecord = 4;
    if (player.size() >= kRecord + GAME_SETTINGS_SIZE) {
        const u8 kind[4] = {SEAT_KIND_HUMAN_FACE, 0, 0, 0};
        player.replace(kRecord + offsetof(GameSettings, seatKind), 4, reinterpret_cast<const char*>(kind), 4);
        std::string name(FACE_FILE_NAME_SIZE, '\0');
        name.replace(0, sizeof kFaceFile - 1, kFaceFile);
        player.replace(kRecord + offsetof(GameSettings, faceFile), FACE_FILE_NAME_SIZE, name);
    }
    return fixture;
}

XServer& Display1080()
{
    static XServer server("1920x1080x24");
    return server;
}

// Runs each build once per iteration, in turns that swap from one iteration to the next; each
// run adds its figures, and the counters hold their averages under the build's name.
void ForEachBuild(benchmark::State& state,
                  const std::function<bool(const Build&, std::map<std::string, double>*, std::string*)>& run)
{
    const std::vector<Build> builds = Builds();
    std::map<std::string, double> sums;
    int iteration = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        for (size_t i = 0; i < builds.size(); ++i) {
            const Build& build = builds[iteration % 2 ? builds.size() - 1 - i : i];
            std::map<std::string, double> figures;
            std::string error;
            if (!run(build, &figures, &error)) {
                state.SkipWithError((build.label + ": " + error).c_str());
                return;
            }
            for (const auto& [name, value] : figures)
                sums[build.label + "_" + name] += value;
        }
        ++iteration;
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    for (const auto& [name, sum] : sums)
        state.counters[name] = sum / iteration;
}

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// From the start to the first picture on the screen (a first start: the intro), and to the end
// of the process from the close of the window a second into the intro (which ends the program
// without a question), the close sent as a picture of the movie arrives.
void BM_StartupAndExit(benchmark::State& state)
{
    if (!Display1080().IsUp()) {
        state.SkipWithError("Xvfb could not start");
        return;
    }
    ForEachBuild(state, [](const Build& build, std::map<std::string, double>* figures, std::string* error) {
        ObservedProgram program(build.program, Display1080().Display(), {}, {});
        if (!program.WatchUntil([&] { return program.Seen().count > 0; }, 30)) {
            *error = "no picture";
            return false;
        }
        (*figures)["first_frame_ms"] = Milliseconds(program.Seen().first - program.Started());
        (*figures)["first_frame_cpu_ms"] = program.CpuAtFirstPresent() * 1000;
        program.Watch(1);
        const long pictures = program.Seen().count;
        program.WatchUntil([&] { return program.Seen().count > pictures; }, 5);
        const Clock::time_point closed = Clock::now();
        program.Close();
        program.WatchUntil([] { return false; }, 30);
        if (program.ExitCode() != 0) {
            *error = "the program did not end with 0 when its window closed";
            return false;
        }
        (*figures)["exit_ms"] = Milliseconds(program.Ended() - closed);
        (*figures)["exit_after_last_frame_ms"] = Milliseconds(program.Ended() - program.Seen().last);
        return true;
    });
}
BENCHMARK(BM_StartupAndExit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

constexpr double kSettleSeconds = 3;
// Two whole cycles of the main screen's slideshow.
constexpr double kMeasureSeconds = 8.16;

// The still screen's figures over kMeasureSeconds, once the scene is reached and settled.
bool MeasureStill(ObservedProgram& program, pid_t xserver, std::map<std::string, double>* figures)
{
    program.Watch(kSettleSeconds);
    if (!program.IsRunning())
        return false;
    const double cpu = ProcessCpuSeconds(program.Pid()), xcpu = xserver > 0 ? ProcessCpuSeconds(xserver) : 0;
    const long switches = MainThreadSwitches(program.Pid());
    program.ResetPresents();
    const Clock::time_point start = Clock::now();
    program.Watch(kMeasureSeconds);
    if (!program.IsRunning())
        return false;
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    (*figures)["cpu_pct"] = 100 * (ProcessCpuSeconds(program.Pid()) - cpu) / seconds;
    if (xserver > 0) {
        (*figures)["xserver_cpu_pct"] = 100 * (ProcessCpuSeconds(xserver) - xcpu) / seconds;
        (*figures)["pixels_per_s"] = program.Seen().pixels / seconds;
        (*figures)["updates_per_s"] = program.Seen().count / seconds;
    }
    (*figures)["wakeups_per_s"] = (MainThreadSwitches(program.Pid()) - switches) / seconds;
    (*figures)["rss_mb"] = ResidentMiB(program.Pid());
    return true;
}

// The main screen once the player has logged in (OK on the log-in box); with table, the Hearts
// table after a click on its button, the cards dealt and the human to pass.
bool RunStill(const Build& build, bool table, std::map<std::string, double>* figures, std::string* error,
              const std::map<std::string, std::string>& player = LoggedInPlayer())
{
    ObservedProgram program(build.program, Display1080().Display(), player, {});
    if (!program.WatchUntil([&] { return program.Seen().count > 0; }, 30)) {
        *error = "no window";
        return false;
    }
    program.Watch(1.5);
    program.PressReturn();
    program.Watch(1.5);
    if (table) {
        program.Click(225, 236);
        if (!program.WatchUntil([&] { return program.Title().find("Hearts") != std::string::npos; }, 30)) {
            *error = "no Hearts table";
            return false;
        }
        program.Watch(6);
    }
    if (!MeasureStill(program, Display1080().Pid(), figures)) {
        *error = "the program ended";
        return false;
    }
    return true;
}

void BM_StillMainScreen(benchmark::State& state)
{
    if (!Display1080().IsUp()) {
        state.SkipWithError("Xvfb could not start");
        return;
    }
    ForEachBuild(state, [](const Build& build, std::map<std::string, double>* figures, std::string* error) {
        return RunStill(build, false, figures, error);
    });
}
BENCHMARK(BM_StillMainScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_StillHeartsTable(benchmark::State& state)
{
    if (!Display1080().IsUp()) {
        state.SkipWithError("Xvfb could not start");
        return;
    }
    ForEachBuild(state, [](const Build& build, std::map<std::string, double>* figures, std::string* error) {
        return RunStill(build, true, figures, error);
    });
}
BENCHMARK(BM_StillHeartsTable)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// The same table with the player's made face at the bottom seat, behind the hand.
void BM_StillHeartsTableWithMadeFace(benchmark::State& state)
{
    if (!Display1080().IsUp()) {
        state.SkipWithError("Xvfb could not start");
        return;
    }
    const std::map<std::string, std::string> player = LoggedInPlayerWithMadeFace();
    ForEachBuild(state, [&](const Build& build, std::map<std::string, double>* figures, std::string* error) {
        return RunStill(build, true, figures, error, player);
    });
}
BENCHMARK(BM_StillHeartsTableWithMadeFace)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// Solitaire from the main screen: its button (the grid's third column, third row) opens the
// lobby, where the program waits for the player until a rule set deals a table.
constexpr int kSolitaireButtonX = 344, kSolitaireButtonY = 280;

void BM_StillSolitaireTable(benchmark::State& state)
{
    if (!Display1080().IsUp()) {
        state.SkipWithError("Xvfb could not start");
        return;
    }
    ForEachBuild(state, [](const Build& build, std::map<std::string, double>* figures, std::string* error) {
        ObservedProgram program(build.program, Display1080().Display(), LoggedInPlayer(), {});
        if (!program.WatchUntil([&] { return program.Seen().count > 0; }, 30)) {
            *error = "no window";
            return false;
        }
        program.Watch(1.5);
        program.PressReturn();
        program.Watch(1.5);
        program.Click(kSolitaireButtonX, kSolitaireButtonY);
        program.Watch(4);
        if (!MeasureStill(program, Display1080().Pid(), figures)) {
            *error = "the program ended";
            return false;
        }
        return true;
    });
}
BENCHMARK(BM_StillSolitaireTable)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// The tables a still screen and an exit are measured at: one of each kind, entered by its
// button on the main screen (the centre of the button, in the 640 x 480 picture).
// A game of several forms asks which first: variantX, variantY is its form's button, else 0.
struct TableKind {
    const char* title;
    int x, y;
    int variantX, variantY;
};
constexpr TableKind kTables[] = {
    {"Hearts", 216, 237, 0, 0},         {"Canasta", 88, 237, 0, 0}, {"Pinochle", 216, 366, 411, 256},
    {"French Tarot", 344, 366, 0, 0}, {"Skat", 344, 237, 0, 0},        {"Poker", 344, 194, 0, 0},
    {"Bridge", 88, 194, 0, 0},        {"Euchre", 88, 366, 0, 0},  {"Go Fish", 216, 194, 0, 0},
    {"Crazy Eights", 88, 281, 0, 0},
};

// Logged in and at the table, its getting-started window (if any) closed and the deal over.
bool EnterTable(ObservedProgram& program, const TableKind& table, std::string* error)
{
    if (!program.WatchUntil([&] { return program.Seen().count > 0; }, 30)) {
        *error = "no window";
        return false;
    }
    program.Watch(1.5);
    program.PressReturn();
    program.Watch(1.5);
    program.Click(table.x, table.y);
    if (table.variantX != 0) {
        program.Watch(2);
        program.Click(table.variantX, table.variantY);
    }
    if (!program.WatchUntil([&] { return program.Title().find(table.title) != std::string::npos; }, 30)) {
        *error = std::string("no ") + table.title + " table";
        return false;
    }
    program.Watch(3);
    program.PressReturn();
    program.Watch(3);
    return true;
}

// Each build at the table of the benchmark's argument, then run with the program there.
void ForEachBuildAtTable(benchmark::State& state,
                         const std::function<bool(ObservedProgram&, std::map<std::string, double>*, std::string*)>& run)
{
    if (!Display1080().IsUp()) {
        state.SkipWithError("Xvfb could not start");
        return;
    }
    const TableKind& table = kTables[state.range(0)];
    state.SetLabel(table.title);
    ForEachBuild(state, [&](const Build& build, std::map<std::string, double>* figures, std::string* error) {
        ObservedProgram program(build.program, Display1080().Display(), LoggedInPlayer(), {});
        return EnterTable(program, table, error) && run(program, figures, error);
    });
}

void BM_StillTable(benchmark::State& state)
{
    ForEachBuildAtTable(state, [](ObservedProgram& program, std::map<std::string, double>* figures, std::string* error) {
        if (!MeasureStill(program, Display1080().Pid(), figures)) {
            *error = "the program ended";
            return false;
        }
        return true;
    });
}
BENCHMARK(BM_StillTable)->DenseRange(0, 9)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Leaving the program from a table as a player does: the window's close, Yes to the question,
// then a key on the goodbye screen (which otherwise stays its five seconds), and the time from
// that key to the end of the process: what the player waits for once nothing is left to see.
void BM_ExitFromTable(benchmark::State& state)
{
    ForEachBuildAtTable(state, [](ObservedProgram& program, std::map<std::string, double>* figures, std::string* error) {
        program.Close();
        program.Watch(1);
        program.PressReturn();
        program.Watch(1);
        const Clock::time_point key = Clock::now();
        program.PressReturn();
        program.WatchUntil([] { return false; }, 30);
        if (program.IsRunning() || program.ExitCode() != 0) {
            *error = program.IsRunning() ? "the program still ran 30 s after the goodbye"
                                         : "the program ended with " + std::to_string(program.ExitCode());
            return false;
        }
        (*figures)["exit_ms"] = Milliseconds(program.Ended() - key);
        return true;
    });
}
BENCHMARK(BM_ExitFromTable)->DenseRange(0, 9)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// The dummy drivers: no display and no input, so the log-in box waits over the main screen.
void BM_StillDummyDrivers(benchmark::State& state)
{
    ForEachBuild(state, [](const Build& build, std::map<std::string, double>* figures, std::string* error) {
        ObservedProgram program(build.program, "", LoggedInPlayer(), {});
        if (!MeasureStill(program, -1, figures)) {
            *error = "the program ended";
            return false;
        }
        return true;
    });
}
BENCHMARK(BM_StillDummyDrivers)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
