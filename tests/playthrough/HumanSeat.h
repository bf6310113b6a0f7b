#pragma once
// What the human-seat play-throughs share: South a real human seat under a long name, the
// computer seats taking the characters with the longest names, the findings and the ends not
// reached each a failure, and the table's picture at 2x for the widest name.
#include "playthrough/PlayThroughLog.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace playthrough {

const char* const kKeys[] = {"Bartholomaeus", "Olof", "Kunigunde", "MWMW"};
inline std::string KeyName(const ::testing::TestParamInfo<i32>& info) { return kKeys[info.param]; }

// The human logged in under that name and the longest computer names seated, for a fixture that
// starts the shell itself.
template <class Table>
void SeatLongNames(Table& table, const std::string& human)
{
    table.m_humanName = human;
    table.m_shellStarted = [&table] {
        std::vector<i32> ids;
        for (i32 i = 0; i < shell->GetNumAICharacters(); ++i)
            ids.push_back(shell->GetAICharacterId(i));
        std::stable_sort(ids.begin(), ids.end(), [](i32 a, i32 b) {
            return std::strlen(shell->GetCharacterName(a)) > std::strlen(shell->GetCharacterName(b));
        });
        table.SeatCharacters(ids);
        // The fastest play the player can choose.
        shell->GetLoggedInPlayer()->GetGameSettings()->playDelay = 0;
    };
}

// The findings and the ends not reached, each a failure.
inline void ExpectWholeAndEnded(const FindingLog& log, const std::vector<std::string>& ends, const std::string& name)
{
    std::string seen;
    for (const std::string& kind : log.EndsSeen())
        seen += " [" + kind + "]";
    std::printf("ENDS %s:%s\n", name.c_str(), seen.c_str());
    for (const std::string& kind : ends)
        EXPECT_TRUE(log.EndsSeen().count(kind)) << "the table never reached the end: " << kind;
    for (const std::string& line : log.Found())
        ADD_FAILURE() << line;
}

// A table's fixture with South a human seat under the case's name.
template <class Table>
class HumanSeat : public Table, public ::testing::WithParamInterface<i32> {
public:
    using Table::m_humanName;
    using Table::m_shellStarted;
    using Table::SeatCharacters;
    // A table of a chosen deal: the fixture's own settings and seed.
    template <class... Args>
    explicit HumanSeat(Args&&... args) : Table(std::forward<Args>(args)...)
    {
    }

protected:
    // The table played under the case's name with the report on until it has told of each of
    // the ends (or for that many steps), the player's own choices made first; then the findings
    // and the ends not reached, each a failure, and the table's picture.
    void PlayToTheEnds(i32 game, const char* table, const char* when, const std::vector<std::string>& ends, i32 limit,
                       const std::function<void()>& choices = {})
    {
        FindingLog log(kNames[this->GetParam()]);
        log.game = game;
        SetTextObserver(&log);
        SeatLongNames(*this, kNames[this->GetParam()]);
        this->Enter(0);
        if (choices)
            choices();
        this->PlayUntil(
            [&] {
                return std::all_of(ends.begin(), ends.end(), [&](const std::string& end) { return log.EndsSeen().count(end) > 0; });
            },
            limit);
        Picture(table, when);
        SetTextObserver(nullptr);
        ExpectWholeAndEnded(log, ends, std::string(table) + "_" + when + "_" + kKeys[this->GetParam()]);
    }
    // The table at 2x for review, with the widest name.
    void Picture(const char* game, const char* when)
    {
        if (this->GetParam() != 3)
            return;
        this->Window()->UpdateAll();
        this->WriteFrame(std::string("text-human-") + game + "-" + when, 2);
    }
};

}  // namespace playthrough
