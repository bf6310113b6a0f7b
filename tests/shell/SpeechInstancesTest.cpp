// The instance table by the line-number scheme.
#include "shell/SpeechInstances.h"
#include "shell/SpeechSituations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

// Asks for the count first and sizes the buffer to it, so the builder's own return value shows
// whether counting and filling agree.
std::vector<SituationInstance> Rows()
{
    std::vector<SituationInstance> rows(static_cast<size_t>(CountSituationInstances()));
    EXPECT_EQ(BuildSituationInstances(rows.data(), static_cast<i32>(rows.size())), static_cast<i32>(rows.size()));
    return rows;
}

// Searches the situation table by id. An unknown id answers 0, which turns the line range built
// from it into an empty one.
i32 LinesOf(i32 situation)
{
    for (const SituationRecord& r : situationTable)
        if (r.id == situation)
            return r.numLines;
    return 0;
}

}  // namespace

TEST(SpeechInstancesTest, FirstLinesFollowTheSchemeOfBasesAndInstances)
{
    struct Case {
        i32 character;
        i32 base;
    };
    const Case bases[] = {{1, 10000000}, {2, 11000000}, {4, 12000000}, {5, 13000000},  {3, 14000000},  {8, 15000000},
                          {6, 16000000}, {7, 17000000}, {9, 18000000}, {0, 19000000}, {12, 20000000}, {10, 21000000}};
    for (const Case& c : bases)
        EXPECT_EQ(GetSpeechBase(c.character), c.base);
    // Characters 11 and 22 have no base of their own, and 0 is the answer for that.
    EXPECT_EQ(GetSpeechBase(11), 0);
    EXPECT_EQ(GetSpeechBase(22), 0);

    std::map<std::pair<i32, i32>, std::vector<SituationInstance>> byKey;
    for (const SituationInstance& row : Rows())
        byKey[{row.character, row.situation}].push_back(row);
    const auto& good = byKey[{0, 1000}];
    ASSERT_EQ(good.size(), 1u);
    // Base plus 100 times the situation: 19000000 + 100 * 1000 = 19100000.
    EXPECT_EQ(good[0].firstLine, 19100000);
    EXPECT_EQ(good[0].target, -1);
    const auto& ctc = byKey[{0, 1100}];
    ASSERT_EQ(ctc.size(), static_cast<size_t>(CTC_INSTANCES));
    for (i32 n = 0; n < CTC_INSTANCES; ++n) {
        // The 110000 is 100 * 1100, and each further instance moves on by 100 lines, so n = 2
        // starts at 19110200.
        EXPECT_EQ(ctc[static_cast<size_t>(n)].firstLine, 19000000 + 110000 + 100 * n);
        EXPECT_EQ(ctc[static_cast<size_t>(n)].target, GetTalkedAboutCharacter(0, n));
        // Character 0 is the speaker here, and a speaker does not talk about himself.
        EXPECT_NE(ctc[static_cast<size_t>(n)].target, 0);
    }
    // Every speaker has every situation.
    for (i32 id : speakingCharacters)
        for (const SituationRecord& r : situationTable)
            EXPECT_FALSE((byKey[{id, r.id}].empty())) << id << " " << r.name;
}

TEST(SpeechInstancesTest, NoTwoInstancesShareALineNumber)
{
    std::vector<std::pair<i32, i32>> ranges;
    for (const SituationInstance& row : Rows())
        ranges.push_back({row.firstLine, row.firstLine + LinesOf(row.situation)});
    // The ranges are half open, so 20 lines from 19100000 end at 19100020. Once they are sorted,
    // comparing neighbours is enough to find any overlap.
    std::sort(ranges.begin(), ranges.end());
    for (size_t i = 1; i < ranges.size(); ++i)
        EXPECT_LE(ranges[i - 1].second, ranges[i].first) << ranges[i].first;
}

TEST(SpeechInstancesTest, InstallingHandsTheTableToTheShellsSpeech)
{
    // The table pointer and its count are global, so both are put back at the end for the tests
    // that follow.
    SituationInstance* saved = situationInstances;
    const i32 savedCount = numSituationInstances;
    InstallSituationInstances();
    EXPECT_EQ(numSituationInstances, CountSituationInstances());
    ASSERT_NE(situationInstances, nullptr);
    for (i32 i = 0; i < numSituationInstances; ++i)
        for (u8 used : situationInstances[i].used)
            ASSERT_EQ(used, 0);
    SetSituationInstances(saved, savedCount);
}
