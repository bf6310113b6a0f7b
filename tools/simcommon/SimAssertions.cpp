/*
 * Counts failed assertions during a simulation and separates expected fallbacks from the others.
 * The observer passes each one to the current SimAssertions object, which classifies it at once
 * or, between Hold and Release, keeps it until the caller can judge it. SimFallbacks prints named
 * counts.
 */
#include "SimAssertions.h"

#include "base/Assert.h"

#include <algorithm>

namespace {

// The observer is a plain function without a context argument, so the current object is kept here.
SimAssertions* g_counting = nullptr;

void Observe(const char* expression, const char* source, int line)
{
    if (g_counting)
        g_counting->Count(expression, source, line);
}

}  // namespace

SimAssertions::SimAssertions(Classifier classify) : m_classify(std::move(classify))
{
    g_counting = this;
    SetAssertObserver(Observe);
}

SimAssertions::~SimAssertions()
{
    // Does nothing if a later object has taken over the observer.
    if (g_counting == this) {
        SetAssertObserver(nullptr);
        g_counting = nullptr;
    }
}

void SimAssertions::Count(const char* expression, const char* source, int line)
{
    ++total;
    // Held assertions are in total already, but reach other only through Release.
    if (m_holding)
        m_held.push_back({expression, source, line});
    else if (!m_classify || !m_classify(expression, source, line))
        CountOther(expression, source, line);
}

void SimAssertions::Hold()
{
    m_holding = true;
    m_held.clear();
}

bool SimAssertions::IsHeld(const char* expression) const
{
    return std::any_of(m_held.begin(), m_held.end(), [&](const Held& h) { return h.expression == expression; });
}

void SimAssertions::Release(const std::function<bool(const std::string& expression)>& isFallback)
{
    // Judges by isFallback alone; m_classify is not asked about held assertions.
    m_holding = false;
    for (const Held& h : m_held)
        if (!isFallback(h.expression))
            CountOther(h.expression.c_str(), h.source.c_str(), h.line);
    m_held.clear();
}

void SimAssertions::CountOther(const char* expression, const char* source, int line)
{
    ++other;
    // Only the stored texts are limited; other keeps counting.
    if (otherTexts.size() < kMaxTexts)
        otherTexts.push_back(std::string(expression) + " (" + source + ":" + std::to_string(line) + ")");
}

// Sized from m_names because names has been moved from, so m_names must be declared before
// m_counts.
SimFallbacks::SimFallbacks(std::vector<std::string> names) : m_names(std::move(names)), m_counts(m_names.size()) {}

void SimFallbacks::PrintLine(std::FILE* out) const
{
    std::fprintf(out, "fallbacks");
    for (size_t k = 0; k < m_names.size(); ++k)
        std::fprintf(out, " %s %ld", m_names[k].c_str(), m_counts[k]);
    std::fprintf(out, "\n");
}

void SimFallbacks::PrintTable(std::FILE* out) const
{
    size_t width = 0;
    for (const std::string& name : m_names)
        width = std::max(width, name.size());
    std::fprintf(out, "computer-player fallbacks:\n");
    for (size_t k = 0; k < m_names.size(); ++k)
        std::fprintf(out, "  %-*s %ld\n", static_cast<int>(width + 2), m_names[k].c_str(), m_counts[k]);
}
