#pragma once
// Runs the real program in a program folder of its own, with its own user and runtime folders,
// and collects its exit code and output.
#include <map>
#include <string>
#include <vector>

struct ProgramRun {
    int exitCode = -1;
    bool timedOut = false;
    std::string output;  // standard output and standard error together
};

class ProgramFolder {
public:
    // withStrings false leaves strings.txt out.
    explicit ProgramFolder(bool withStrings = true);
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    bool IsReady() const { return m_ready; }
    const std::string& Path() const { return m_root; }
    std::string Program() const { return m_program + "/zelbocards"; }
    std::string RuntimeFolder() const { return m_root + "/runtime"; }
    std::string DataFolder() const { return m_root + "/data"; }

    // Starts the program; the environment gets these entries on top of the test's own.
    int Start(const std::map<std::string, std::string>& env, const std::string& outputFile) const;
    // Waits for a started program; false when it did not end within the time.
    static bool Wait(int pid, int seconds, int* exitCode);
    ProgramRun Run(const std::map<std::string, std::string>& env, int seconds = 60) const;

private:
    std::string m_root;
    std::string m_program;
    bool m_ready = false;
};

std::string ReadFile(const std::string& path);
