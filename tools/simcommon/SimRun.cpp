/*
 * Holds the run's surroundings: the transcript file, the assertion counter and the loaded message
 * texts, each tied to an object's lifetime. An assertion reaches Observe, which passes it to the
 * SimAssertions that g_counting names.
 */
#include "SimRun.h"

#include "base/MessageTexts.h"
#include "veklib/platform/OSHelpers.h"
#include "base/Assert.h"

namespace {

// Observe receives no object, so this pointer leads it to the counter. The newest SimAssertions
// takes it over.
SimAssertions* g_counting = nullptr;

void Observe(const char* expression, const char* source, int line)
{
    if (g_counting)
        g_counting->Count(expression, source, line);
}

}  // namespace

SimTranscript::~SimTranscript()
{
    if (m_file)
        std::fclose(m_file);
}

bool SimTranscript::Open(const char* program, const char* path)
{
    if (!path)
        return true;
    m_program = program;
    m_path = path;
    m_file = std::fopen(path, "w");
    if (!m_file)
        std::fprintf(stderr, "%s: cannot write %s\n", program, path);
    return m_file != nullptr;
}

bool SimTranscript::Close()
{
    if (!m_file)
        return true;
    const bool ok = !std::ferror(m_file) && std::fclose(m_file) == 0;
    // Cleared so that the destructor does not close the file a second time and later prints do
    // nothing.
    m_file = nullptr;
    if (!ok)
        std::fprintf(stderr, "%s: cannot write %s\n", m_program.c_str(), m_path.c_str());
    return ok;
}

void SimTranscript::Print(const char* format, ...)
{
    if (!m_file)
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(m_file, format, args);
    va_end(args);
}

SimAssertions::SimAssertions(Classifier classify) : m_classify(std::move(classify))
{
    g_counting = this;
    SetAssertObserver(Observe);
}

SimAssertions::~SimAssertions()
{
    // A counter that a newer one has replaced must leave the newer one's observer in place.
    if (g_counting == this) {
        SetAssertObserver(nullptr);
        g_counting = nullptr;
    }
}

void SimAssertions::Count(const char* expression, const char* source, int line)
{
    ++total;
    // A fallback the classifier accepts still counts in total, but not in other.
    if (m_classify && m_classify(expression, source, line))
        return;
    ++other;
    if (otherTexts.size() < kMaxTexts)
        otherTexts.push_back(std::string(expression) + " (" + source + ":" + std::to_string(line) + ")");
}

SimStrings::SimStrings() : m_loaded(LoadStrings()) {}

SimStrings::~SimStrings()
{
    if (m_loaded)
        FreeStrings();
}
