#pragma once
// Reads a simulator's transcript back against its line format: every line's first word names its
// kind, and each kind has one or more whole-line patterns (regular expressions in which {c}
// stands for one card of the game's notation). A line of an unknown kind, or one that fits none
// of its kind's patterns, is a mismatch.
#include "support/RunTool.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The 52-card notation most simulators write: rank 2..10, J, Q, K, A and the suit letter.
inline constexpr char kTranscriptCard52[] = "(?:10|[2-9JQKA])[CDHS]";

inline std::vector<std::string> TranscriptWords(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

inline std::vector<std::string> ReadTranscriptLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// The first word of a line, "" for an empty one.
inline std::string TranscriptKind(const std::string& line) { return line.substr(0, line.find(' ')); }

class TranscriptFormat {
public:
    // forms: {kind, pattern}; a kind may be given several times for its alternatives.
    TranscriptFormat(const std::string& card, const std::vector<std::pair<std::string, std::string>>& forms)
    {
        for (const auto& [kind, pattern] : forms) {
            std::string expanded = pattern;
            for (size_t at = expanded.find("{c}"); at != std::string::npos; at = expanded.find("{c}", at + card.size()))
                expanded.replace(at, 3, "(?:" + card + ")");
            m_forms[kind].emplace_back(expanded, std::regex::optimize);
        }
    }

    bool Fits(const std::string& line) const
    {
        const auto forms = m_forms.find(TranscriptKind(line));
        if (forms == m_forms.end())
            return false;
        for (const std::regex& form : forms->second)
            if (std::regex_match(line, form))
                return true;
        return false;
    }

    // The lines that fit no form (the first few, with their line numbers), and how many lines of
    // each kind were read.
    struct Reading {
        std::vector<std::string> mismatches;
        long mismatchCount = 0;
        std::map<std::string, long> kinds;
    };
    Reading Read(const std::vector<std::string>& lines) const
    {
        Reading reading;
        for (size_t i = 0; i < lines.size(); ++i) {
            ++reading.kinds[TranscriptKind(lines[i])];
            if (Fits(lines[i]))
                continue;
            if (++reading.mismatchCount <= 10)
                reading.mismatches.push_back(std::to_string(i + 1) + ": " + lines[i]);
        }
        return reading;
    }

private:
    std::map<std::string, std::vector<std::regex>> m_forms;
};

// One simulator run with a transcript: its exit status and the transcript's lines.
struct SimTranscriptRun {
    int status = -1;
    std::vector<std::string> lines;
};

// Runs build/<preset>/tools/<tool> with the arguments and --transcript into the folder; the
// simulator's own output (its summary and debug log) is dropped.
inline SimTranscriptRun RunSimTranscript(const char* tool, const std::string& arguments, const TempFolder& folder,
                                         const std::string& name)
{
    const std::string path = folder.Path() + "/" + name;
    SimTranscriptRun run;
    run.status = RunTool(tool, arguments + " --transcript '" + path + "' > /dev/null").status;
    run.lines = ReadTranscriptLines(path);
    return run;
}

// Runs the simulator once per argument line (a few games each), reads each transcript back and
// expects the run to succeed and every line to fit; returns the transcripts and the kinds seen.
struct SimReadings {
    std::vector<std::vector<std::string>> transcripts;
    std::map<std::string, long> kinds;
};
inline SimReadings ExpectTranscriptsFit(const char* tool, const std::vector<std::string>& runs,
                                        const TranscriptFormat& format)
{
    TempFolder folder;
    SimReadings readings;
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(std::string(tool) + " " + runs[i]);
        SimTranscriptRun run = RunSimTranscript(tool, runs[i], folder, "run" + std::to_string(i) + ".txt");
        EXPECT_EQ(run.status, 0);
        EXPECT_FALSE(run.lines.empty());
        const TranscriptFormat::Reading reading = format.Read(run.lines);
        EXPECT_EQ(reading.mismatchCount, 0) << ::testing::PrintToString(reading.mismatches);
        for (const auto& [kind, n] : reading.kinds)
            readings.kinds[kind] += n;
        readings.transcripts.push_back(std::move(run.lines));
    }
    return readings;
}

// Every kind named was read at least once across the runs.
inline void ExpectKindsSeen(const SimReadings& readings, const std::vector<std::string>& kinds)
{
    for (const std::string& kind : kinds)
        EXPECT_GT(readings.kinds.count(kind), 0u) << "no " << kind << " line";
}
