// The real program's start-up time and its processor use while the screen stands still.
// Each run gets its own runtime and user folders; headless on SDL's dummy drivers, and on an X
// server (Xvfb) when one can be started.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string ProgramPath()
{
    char path[4096];
    ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return "zelbocards";
    path[n] = 0;
    return (fs::path(path).parent_path().parent_path() / "zelbocards").string();
}

struct RunResult {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    int exitCode = -1;
};

RunResult RunProgram(const std::vector<std::string>& extraEnv)
{
    RunResult result;
    std::string folder = (fs::temp_directory_path() / "zelbo-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data()))
        return result;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "XDG_", 4) != 0 && std::strncmp(*e, "SDL_", 4) != 0 && std::strncmp(*e, "DISPLAY=", 8) != 0)
            env.push_back(*e);
    env.push_back("XDG_RUNTIME_DIR=" + folder);
    env.push_back("XDG_DATA_HOME=" + folder);
    for (const std::string& e : extraEnv)
        env.push_back(e);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = ProgramPath();
    char* argv[] = {program.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()) == 0) {
        int status = 0;
        rusage usage{};
        ::wait4(pid, &status, 0, &usage);
        result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        result.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
                            usage.ru_stime.tv_usec / 1e6;
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return result;
}

// An X server for the runs that want a real display; empty when Xvfb cannot start.
class XServer {
public:
    XServer()
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        std::string fd = std::to_string(fds[1]);
        char program[] = "Xvfb", displayfd[] = "-displayfd", screen[] = "-screen", zero[] = "0",
             mode[] = "1920x1080x24", nolisten[] = "-nolisten", tcp[] = "tcp";
        char* argv[] = {program, displayfd, fd.data(), screen, zero, mode, nolisten, tcp, nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&m_pid, program, &actions, nullptr, argv, environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        // The number comes with a line feed, maybe in a write of its own: the pipe stays open
        // until it has come.
        char number[16] = {};
        size_t n = 0;
        while (m_pid > 0 && n < sizeof number - 1 && !std::strchr(number, '\n')) {
            ssize_t got = ::read(fds[0], number + n, sizeof number - 1 - n);
            if (got <= 0)
                break;
            n += static_cast<size_t>(got);
        }
        if (std::strchr(number, '\n'))
            m_display = ":" + std::to_string(std::atoi(number));
        ::close(fds[0]);
    }
    ~XServer()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    const std::string& Display() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

XServer& SharedXServer()
{
    static XServer server;
    return server;
}

std::vector<std::string> DisplayEnv(bool onX)
{
    if (!onX)
        return {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    return {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "DISPLAY=" + SharedXServer().Display()};
}

// Start-up to the first presented frame: the program ends in order right after its first tick,
// so the time also holds the tear-down and is an upper bound.
void BM_StartupToFirstFrame(benchmark::State& state)
{
    const bool onX = state.range(0) != 0;
    if (onX && SharedXServer().Display().empty()) {
        state.SkipWithError("Xvfb could not start");
        return;
    }
    std::vector<std::string> env = DisplayEnv(onX);
    env.push_back("ZELBO_QUIT_AFTER_TICKS=1");
    for (auto _ : state) {
        RunResult run = RunProgram(env);
        if (run.exitCode != 0) {
            state.SkipWithError("the program did not end with 0");
            return;
        }
        state.SetIterationTime(run.wallSeconds);
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Processor use of an unchanging screen, in percent of one core: a run of five seconds less a
// run of one tick, so that start-up and tear-down drop out.
void BM_IdleProcessorUse(benchmark::State& state)
{
    const bool onX = state.range(0) != 0;
    if (onX && SharedXServer().Display().empty()) {
        state.SkipWithError("Xvfb could not start");
        return;
    }
    std::vector<std::string> shortEnv = DisplayEnv(onX), longEnv = DisplayEnv(onX);
    shortEnv.push_back("ZELBO_QUIT_AFTER_TICKS=1");
    longEnv.push_back("ZELBO_QUIT_AFTER_TICKS=300");
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        RunResult brief = RunProgram(shortEnv);
        RunResult run = RunProgram(longEnv);
        if (run.exitCode != 0 || brief.exitCode != 0) {
            state.SkipWithError("the program did not end with 0");
            return;
        }
        cpu += run.cpuSeconds - brief.cpuSeconds;
        wall += run.wallSeconds - brief.wallSeconds;
        state.SetIterationTime(run.wallSeconds);
    }
    state.counters["idle_cpu_percent"] = wall > 0 ? 100.0 * cpu / wall : 0;
}
BENCHMARK(BM_IdleProcessorUse)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
