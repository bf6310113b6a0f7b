/*
 * Builds a throwaway program folder from the build's files, starts the program there with a
 * layered environment, and waits for it under a time limit. Run does Start, Wait and the reading
 * of the output in one go; a caller that must act while the program runs uses Start and Wait
 * itself. Removing the folder does not end the program, so each pid from Start has to go to Wait
 * first.
 */
#include "ProgramHarness.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string BuiltProgramFolder()
{
    const char* dir = std::getenv("ZELBO_PROGRAM_DIR");
    return dir ? dir : ".";
}

// A hard link fails across file systems or when the target exists; then the file is copied. A
// linked file shares its content with the build's, so writing into it in place would change the
// build.
bool LinkOrCopy(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    fs::create_hard_link(from, to, error);
    if (!error)
        return true;
    return fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
}

}  // namespace

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ProgramFolder::ProgramFolder(bool withStrings)
{
    const fs::path built = BuiltProgramFolder();
    std::error_code error;
    fs::create_directories(built / "testruns", error);
    std::string pattern = (built / "testruns" / "run-XXXXXX").string();
    // mkdtemp fills in the X's in place, so pattern then names a new folder that no other run
    // shares.
    if (!::mkdtemp(pattern.data()))
        return;
    // Set only once the folder exists, so the destructor never deletes something this object did
    // not make.
    m_root = pattern;
    // The program folder sits one level down, so that its parent holds no strings.txt either.
    m_program = m_root + "/program";
    fs::create_directories(m_program, error);
    fs::create_directories(RuntimeFolder(), error);
    fs::create_directories(DataFolder(), error);
    if (!LinkOrCopy(built / "zelbocards", fs::path(m_program) / "zelbocards"))
        return;
    if (withStrings && !LinkOrCopy(built / "strings.txt", fs::path(m_program) / "strings.txt"))
        return;
    // The rest of the program's data, as far as the build has made it.
    for (const auto& entry : fs::directory_iterator(built, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && (entry.path().extension() == ".prf" || entry.path().extension() == ".ini" ||
                                      entry.path().extension() == ".zmv"))
            LinkOrCopy(entry.path(), fs::path(m_program) / name);
    }
    // The loose resources (the characters' lines and pictures), shared with the build.
    if (fs::is_directory(built / "resource"))
        fs::create_directory_symlink(fs::absolute(built / "resource"), fs::path(m_program) / "resource", error);
    // The help pages, copied: the program opens only files that really lie in its own folder.
    if (fs::is_directory(built / "help"))
        fs::copy(built / "help", fs::path(m_program) / "help", fs::copy_options::recursive, error);
    // A build without this pack gets an empty one, so the file is there in either case.
    const fs::path pack = fs::path(m_program) / "Zelbo Card Games 5.prf";
    if (!fs::exists(pack))
        std::ofstream(pack, std::ios::binary);
    m_ready = true;
}

ProgramFolder::~ProgramFolder()
{
    if (m_root.empty())
        return;
    std::error_code ignored;
    // remove_all does not follow links: the resource link goes, the build's folder behind it
    // stays.
    fs::remove_all(m_root, ignored);
}

int ProgramFolder::Start(const std::map<std::string, std::string>& env, const std::string& outputFile) const
{
    // Three layers, later ones winning: the test's own environment, the run's private folders,
    // then the caller's entries.
    std::map<std::string, std::string> all;
    for (char** e = environ; *e; ++e) {
        const char* eq = std::strchr(*e, '=');
        if (eq)
            all[std::string(*e, static_cast<size_t>(eq - *e))] = eq + 1;
    }
    all["XDG_RUNTIME_DIR"] = RuntimeFolder();
    all["XDG_DATA_HOME"] = DataFolder();
    for (const auto& [key, value] : env)
        all[key] = value;
    std::vector<std::string> strings;
    for (const auto& [key, value] : all)
        strings.push_back(key + "=" + value);
    // These pointers lead into strings, which must not grow or change from here until the spawn.
    std::vector<char*> envp;
    for (std::string& s : strings)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Sharing one open file, and so one write position, keeps the two streams from overwriting
    // each other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::string program = Program();
    char* argv[] = {program.data(), nullptr};
    pid_t pid = -1;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// The pid must be a child not yet waited for, and it is used up either way: on a timeout the
// program is killed and reaped, and exitCode stays as it was. An exit with 3 gives 3; an end by
// signal 6 gives 128 + 6 = 134.
bool ProgramFolder::Wait(int pid, int seconds, int* exitCode)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return false;
}

ProgramRun ProgramFolder::Run(const std::map<std::string, std::string>& env, int seconds) const
{
    ProgramRun run;
    const std::string output = m_root + "/output.txt";
    int pid = Start(env, output);
    // A failed start shows as exit code -1 with timedOut false and no output.
    if (pid < 0)
        return run;
    run.timedOut = !Wait(pid, seconds, &run.exitCode);
    // Read only after the program has ended, and after a timeout too, so a failing test can print
    // what it wrote.
    run.output = ReadFile(output);
    return run;
}
