#pragma once
// The assertions a simulator run raises: the computer player's documented fallbacks, counted
// by kind, apart from every other assertion, which fails the run.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// Counts every assertion while it lives. The classifier answers true for a fallback the game
// counts itself; every other one is counted here, the first few kept as texts.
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

    // For a computer player whose fallback shows only in all that one decision raised: from
    // Hold() on the assertions wait, and Release() counts those isFallback refuses as others.
    void Hold();
    bool IsHeld(const char* expression) const;
    void Release(const std::function<bool(const std::string& expression)>& isFallback);

private:
    struct Held {
        std::string expression, source;
        int line;
    };
    void CountOther(const char* expression, const char* source, int line);

    Classifier m_classify;
    bool m_holding = false;
    std::vector<Held> m_held;
};

// The fallbacks by kind, in the order the summary lists them.
class SimFallbacks {
public:
    explicit SimFallbacks(std::vector<std::string> names);

    void Count(int kind, long n = 1) { m_counts[kind] += n; }
    long operator[](int kind) const { return m_counts[kind]; }

    // "fallbacks NAME COUNT NAME COUNT..."
    void PrintLine(std::FILE* out) const;
    // "computer-player fallbacks:", then a line a kind, the counts in one column.
    void PrintTable(std::FILE* out) const;

private:
    std::vector<std::string> m_names;
    std::vector<long> m_counts;
};
