#pragma once
// Runs one of the built tools (build/<preset>/tools/NAME) with its output and error text caught.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

struct ToolRun {
    int status = -1;  // the exit code, -1 when the tool did not run or did not exit
    std::string out;
};

// The arguments go to the shell as they stand: quote paths.
inline ToolRun RunTool(const char* tool, const std::string& arguments)
{
    const char* folder = std::getenv("ZELBO_PROGRAM_DIR");
    std::string command = "'" + std::string(folder ? folder : ".") + "/tools/" + tool + "' " + arguments + " 2>&1";
    ToolRun run;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[512];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, n);
    int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
