#pragma once
// What a play-through notes while a table is played: every text the engine reports, every drawn
// text that shows only the start of the human's name, and the kinds of end the table told of.
#include "shell/Room.h"
#include "shell/Shell.h"
#include "veklib/vekText.h"
#include "veklib/vekTextReport.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace playthrough {

// Human names of the New Player box's 14 letters (Windows-1252).
const char* const kNames[] = {"Bartholom\xE4us W", "\xD3l\xF6" "f V\xE4\xE4n\xE4nen", "Kunigunde \xD6hrn",
                              "MWMWMWMWMWMWMW"};

// The words of a game's result texts and the kind of end each tells of; "over": the game's end,
// won or lost by whether it names the human; "kept": the loser named (Old Maid's troll).
// The game ids, in the order of the game list.
enum : i32 {
    kBridge = 0, kCanasta = 1, kCrazyEights = 2, kCribbage = 3, kEuchre = 4, kGin = 5, kGoFish = 6, kHearts = 7,
    kMemory = 8, kOldMaid = 9, kPinochle = 10, kPitch = 11, kPoker = 12, kSkat = 13, kSpades = 15, kTarot = 16,
    kWar = 17
};
struct EndText {
    i32 game;
    const char* words;
    const char* kind;
};
const EndText kEndTexts[] = {
    // The score sheet's row of the deal's tricks past the contract, and its title at the end.
    {kBridge, "Overtricks", "made"},
    {kBridge, "Undertricks", "set"},
    {kBridge, "We won!", "won"},
    {kBridge, "They won", "lost"},
    {kBridge, "A tie", "tie"},
    {kCrazyEights, "is out of cards and wins the hand", "hand won"},
    {kCrazyEights, "Nobody can play or draw: the hand is blocked", "blocked"},
    {kCrazyEights, " wins the game!", "over"},
    {kCanasta, "Your side has won the game!", "won"},
    {kCanasta, "The other side has won the game.", "lost"},
    {kCanasta, "The game ended in a tie.", "tie"},
    {kGin, " wins the game!", "over"},
    {kGin, " wins the match!", "over"},
    {kGin, " wins the match!", "match"},
    {kGin, "The match ends in a tie!", "tie"},
    {kGoFish, " wins!", "over"},
    {kGoFish, "It's a tie!", "tie"},
    {kCribbage, " wins the game!", "over"},
    {kEuchre, "Won by ", "over"},
    {kEuchre, "made it", "made"},
    {kEuchre, "euchred", "euchre"},
    {kEuchre, "Euchred: ", "euchre"},
    {kHearts, "Game Over: ", "over"},
    {kHearts, "Game Over: It's a tie!", "tie"},
    {kOldMaid, " keeps the troll", "kept"},
    {kPinochle, " win the game!", "over"},
    {kPitch, " wins the game!", "over"},
    {kSkat, "made the bid", "made"},
    {kSkat, " loses.", "set"},
    {kSkat, " wins the game", "over"},
    {kSkat, "The game ends in a tie", "tie"},
    {kSpades, " made", "made"},
    {kSpades, " set", "set"},
    {kSpades, "Won by ", "over"},
    {kSpades, "ended in a tie", "tie"},
    {kPinochle, " win!", "over"},
    {kPinochle, "The game ends in a tie!", "tie"},
    {kPinochle, "a tie at the top!", "tie"},
    {kTarot, "The contract is made.", "made"},
    {kTarot, "The contract fails.", "set"},
    {kTarot, " wins the game!", "over"},
    {kTarot, "The game ends with the lead shared.", "tie"},
    // Alone the sheet has no winner; with two, it names him.
    {kMemory, "Game Over", "ended"},
    {kMemory, " wins!", "over"},
    {kPoker, "You have won the game!", "won"},
    {kPoker, "You ran out of money.", "lost"},
    // The last hand played with a computer seat richer.
    {kPoker, "Game Over", "lost"},
    {kWar, " has won the war!", "over"},
    {kWar, "The war ends in a draw.", "tie"},
};

// The kinds of end each game's play-through reaches with every name (the computer playing South
// decides won or lost).
inline std::vector<std::string> ExpectedEnds(i32 game)
{
    switch (game) {
    case kCrazyEights: return {"hand won", "blocked"};
    case kEuchre: return {"made", "won", "lost"};
    case kOldMaid:
    case kPinochle:
    case kPitch: return {"lost"};
    case kSkat:
    case kSpades: return {"made", "set"};
    default: return {};
    }
}

// Every finding once, in the order found.
class FindingLog : public vekTextObserver {
public:
    explicit FindingLog(std::string human) : m_human(std::move(human)) {}
    void TextFound(const vekTextFinding& finding) override { Add(DescribeTextFinding(finding)); }
    // A text that shows the human's name starts with its first four letters.
    void TextDrawn(vekText* text) override
    {
        std::string said = text->GetText();
        std::replace(said.begin(), said.end(), '\n', ' ');
        if (m_drawn.insert(said).second)
            NoteEnd(said);
        // A partner's name after the marker is never shortened.
        if (said.compare(0, 2, "& ") == 0 && said.size() > 5 && said.compare(said.size() - 3, 3, "...") == 0)
            Add("a partner's name shortened: \"" + said + "\", font " + std::to_string(text->GetFont()));
        const std::string start = m_human.substr(0, 3);
        for (size_t at = said.find(start); at != std::string::npos; at = said.find(start, at + 1)) {
            if (said.compare(at, m_human.size(), m_human) == 0)
                continue;
            // Only the start of a word: "Bar" inside another word is not the name.
            if (at > 0 && std::isalpha(static_cast<unsigned char>(said[at - 1])))
                continue;
            const size_t end = said.find_first_of(" .,:!", at);
            const std::string word = said.substr(at, end == std::string::npos ? std::string::npos : end - at);
            if (m_human.compare(0, word.size(), word) != 0)
                continue;
            // Shortened with a mark that says so.
            if (end != std::string::npos && said.compare(end, 3, "...") == 0)
                continue;
            Add("the name shortened: \"" + said + "\" for \"" + m_human + "\", font " +
                std::to_string(text->GetFont()) + ", room " + std::to_string(shell ? shell->GetCurrentRoomNum() : -1));
        }
    }
    const std::vector<std::string>& Found() const { return m_found; }
    const std::set<std::string>& EndsSeen() const { return m_ends; }
    i32 game = -1;

private:
    // The kind of end a text tells of, by the words the game's result texts use.
    void NoteEnd(const std::string& said)
    {
        // A tie told in a game-over text is neither won nor lost.
        const bool tie = std::any_of(std::begin(kEndTexts), std::end(kEndTexts), [&](const EndText& end) {
            return end.game == game && std::string(end.kind) == "tie" && said.find(end.words) != std::string::npos;
        });
        for (const EndText& end : kEndTexts) {
            // A statistics label ("Nils made:") tells of no end.
            if (end.game != game || said.find(end.words) == std::string::npos || said.back() == ':')
                continue;
            std::string kind = end.kind;
            // A game's end: won when it names the human (or his side), else lost.
            if (kind == "over" && tie)
                continue;
            if (kind == "over")
                kind = said.find(m_human) != std::string::npos || said.find("South-North") != std::string::npos
                           ? "won"
                           : "lost";
            if (kind == "kept")
                kind = said.find(m_human) != std::string::npos ? "lost" : "won";
            m_ends.insert(kind);
        }
    }
    void Add(const std::string& line)
    {
        if (m_seen.insert(line).second)
            m_found.push_back(line);
    }
    std::string m_human;
    std::set<std::string> m_seen;
    std::set<std::string> m_drawn;
    std::set<std::string> m_ends;
    std::vector<std::string> m_found;
};

}  // namespace playthrough
