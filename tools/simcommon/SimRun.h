#pragma once
// What every simulator run needs around the game: the message texts, the transcript file, and
// the assertions counted, the documented computer-player fallbacks apart from any other.
#include <cstdarg>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// The transcript file, when one was asked for. Writing to a closed one does nothing.
class SimTranscript {
public:
    ~SimTranscript();
    // False, with a message on stderr, when the file cannot be made.
    bool Open(const char* program, const char* path);
    // False, with a message on stderr, when the file could not be written whole.
    bool Close();
    std::FILE* File() const { return m_file; }
    bool IsOpen() const { return m_file != nullptr; }
    void Print(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    std::FILE* m_file = nullptr;
    std::string m_program, m_path;
};

// Counts every assertion while it lives. The classifier answers true for a fallback the game
// counts itself; every other assertion is counted here, the first few kept as texts.
class SimAssertions {
public:
    using Classifier = std::function<bool(const char* expression, const char* source, int line)>;
    explicit SimAssertions(Classifier classify = {});
    ~SimAssertions();
    SimAssertions(const SimAssertions&) = delete;
    SimAssertions& operator=(const SimAssertions&) = delete;

    long total = 0;
    long other = 0;
    std::vector<std::string> otherTexts;  // "expression (source:line)", the first kMaxTexts

    static constexpr size_t kMaxTexts = 10;

    void Count(const char* expression, const char* source, int line);

private:
    Classifier m_classify;
};

// The message texts from the program folder, loaded while it lives.
class SimStrings {
public:
    SimStrings();
    ~SimStrings();
    bool Loaded() const { return m_loaded; }

private:
    bool m_loaded;
};
