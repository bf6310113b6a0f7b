// Speech situations: the table of situations, the card shell's remapping, and the choice of a
// line that the character has not said since its last round and whose lip-sync track exists.
#include "shell/SpeechRequest.h"
#include "shell/SpeechSituations.h"
#include "support/ShellTestSupport.h"

#include <cstring>
#include <map>
#include <set>

namespace {

// Line numbers: the character's base plus 100 times the situation.
constexpr i32 kRosaBase = 19000000;   // character 0
constexpr i32 kDukeBase = 10000000;  // character 1
constexpr i32 kGusBase = 11000000;   // character 2

// For example, situation 1022 of character 0 starts at 19000000 + 102200 = 19102200.
i32 FirstLine(i32 base, i32 situation) { return base + 100 * situation; }

// Gives the shell a small instance table and a folder of track files. The tests steer which lines
// can be said by which files exist, and read the marks in the table to see what was said.
class SpeechSituationTest : public ShellTest {
protected:
    SpeechSituationTest()
    {
        MakeShell();
        ann = &LogIn("Ann");
        // Writing a placeholder makes the folder exist before it is registered as a resource
        // folder. The tracks follow later.
        m_folder.Write("res/.keep", "");
        ResourceManager::AddResourceFolder(m_folder.File("res").c_str());
        // The columns are the speaker, the character spoken about (-1 for nobody), the situation,
        // the first line number and the marks of lines already said.
        instances[0] = {0, -1, 1000, FirstLine(kRosaBase, 1000), {}};  // 20 lines, 6 extra once lowered
        instances[1] = {0, -1, 1022, FirstLine(kRosaBase, 1022), {}};  // 3 lines
        instances[2] = {0, -1, 1016, FirstLine(kRosaBase, 1016), {}};  // 5 lines
        instances[3] = {1, -1, 1000, FirstLine(kDukeBase, 1000), {}};
        instances[4] = {2, -1, 1000, FirstLine(kGusBase, 1000), {}};
        instances[5] = {0, 6, 1100, FirstLine(kRosaBase, 1100), {}};   // about character 6
        SetSituationInstances(instances, 6);
        m_shell->CheckSituationTables();
        for (i32 i = 0; i < 20; ++i)
            AddTrack(FirstLine(kRosaBase, 1000) + i);
        for (i32 i = 0; i < 3; ++i)
            AddTrack(FirstLine(kRosaBase, 1022) + i);
        // Offset 2 is left out on purpose: the situation has five lines but tracks for four.
        for (i32 i : {0, 1, 3, 4})
            AddTrack(FirstLine(kRosaBase, 1016) + i);
        // Duke has only one of the extra lines; Gus none at all.
        AddTrack(FirstLine(kDukeBase, 1000) + 15);
        AddTrack(FirstLine(kRosaBase, 1100));
    }
    // The shell works on this fixture's own array, so the table has to be detached before the
    // array goes away.
    ~SpeechSituationTest() override { SetSituationInstances(nullptr, 0); }

    // The content is no real track. What counts for these tests is that a file named after the
    // line number exists.
    void AddTrack(i32 line) { m_folder.Write("res/" + std::to_string(line) + ".CDS", "lip-sync track"); }

    Player* ann = nullptr;
    SituationInstance instances[6];
};

TEST_F(SpeechSituationTest, NoLineRepeatsWithinARound)
{
    const i32 first = FirstLine(kRosaBase, 1022);
    std::set<i32> round;
    // Three picks filling a set with three members means that none of them repeated.
    for (i32 pick = 0; pick < 3; ++pick)
        round.insert(m_shell->PickSituationLine(0, 1022, -1));
    EXPECT_EQ(round, (std::set<i32>{first, first + 1, first + 2}));
    i32 fourth = m_shell->PickSituationLine(0, 1022, -1);
    EXPECT_TRUE(round.count(fourth)) << "the fourth choice starts a new round";
    // Marks are indexed by the line's offset from the first line. The pick that opens the new
    // round is marked in it.
    EXPECT_EQ(instances[1].used[fourth - first], 1);
}

TEST_F(SpeechSituationTest, ChattinessDecidesWhetherTheExtraLinesAreSaid)
{
    // Of the 20 lines the last 6 are extra, which leaves the offsets 0 to 13 for a character of
    // chattiness 0.
    const i32 first = FirstLine(kRosaBase, 1000);
    EXPECT_EQ(m_shell->GetSituation(1000)->extraLines, 6);
    for (i8 chattiness : {i8(0), i8(10)}) {
        SCOPED_TRACE(int(chattiness));
        ann->GetGameSettings()->chattiness = chattiness;
        // Clears the marks of the previous pass, so both settings start with a fresh round.
        std::memset(instances[0].used, 0, sizeof instances[0].used);
        std::map<i32, i32> said;
        // 1400 picks come to 100 for each of 14 lines or 70 for each of 20, enough for every
        // permitted line to turn up.
        for (i32 pick = 0; pick < 1400; ++pick)
            ++said[m_shell->PickSituationLine(0, 1000, -1) - first];
        // The map is ordered, so its first and last keys are the lowest and highest offsets said.
        // Together with the size they show there is no gap: 14 different offsets from 0 to 13 must
        // be all of them.
        EXPECT_EQ(said.begin()->first, 0);
        if (chattiness == 0) {
            EXPECT_EQ(said.size(), 14u);
            EXPECT_EQ(said.rbegin()->first, 13);
        } else {
            EXPECT_EQ(said.size(), 20u);
            EXPECT_EQ(said.rbegin()->first, 19);
        }
    }
}

TEST_F(SpeechSituationTest, ALineWithoutItsTrackIsNeverChosen)
{
    const i32 first = FirstLine(kRosaBase, 1016);
    std::set<i32> round;
    for (i32 pick = 0; pick < 4; ++pick)
        round.insert(m_shell->PickSituationLine(0, 1016, -1) - first);
    EXPECT_EQ(round, (std::set<i32>{0, 1, 3, 4})) << "a round ends after the four lines that exist";
    // Sixty more picks are fifteen further rounds of four, so the missing line gets many chances
    // to slip in.
    for (i32 pick = 0; pick < 60; ++pick)
        EXPECT_NE(m_shell->PickSituationLine(0, 1016, -1), first + 2);
    EXPECT_FALSE(m_shell->IsLineAvailable(first + 2));
    EXPECT_TRUE(m_shell->IsLineAvailable(first + 3));
}

TEST_F(SpeechSituationTest, OnlyAnExtraLineAtHandIsStillSaidAndNoLineAtAllAnswersNone)
{
    // Chattiness 0 normally leaves extra lines out, but offset 15 is the one line Duke has a track
    // for. It is chosen each time, even though it was said just before.
    ann->GetGameSettings()->chattiness = 0;
    EXPECT_TRUE(m_shell->IsSituationAvailable(1, 1000, -1));
    for (i32 pick = 0; pick < 5; ++pick)
        EXPECT_EQ(m_shell->PickSituationLine(1, 1000, -1), FirstLine(kDukeBase, 1000) + 15);
    // Gus has an instance in the table but no track, so an instance alone does not make a
    // situation available.
    EXPECT_FALSE(m_shell->IsSituationAvailable(2, 1000, -1));
    EXPECT_EQ(m_shell->PickSituationLine(2, 1000, -1), -1);
}

TEST_F(SpeechSituationTest, InstancesAreFoundByCharacterSituationAndTarget)
{
    // A target of -1 in the search accepts an instance about anyone, here the one about character
    // 6. A definite target has to match.
    EXPECT_EQ(m_shell->FindSituationInstance(0, 1100, -1), &instances[5]);
    EXPECT_EQ(m_shell->FindSituationInstance(0, 1100, 6), &instances[5]);
    EXPECT_EQ(m_shell->FindSituationInstance(0, 1100, 7), nullptr);
    EXPECT_EQ(m_shell->FindSituationInstance(3, 1000, -1), nullptr);
    // The second argument counts within the character's own rows: row 0 of character 1 is the
    // fourth entry of the whole table.
    EXPECT_EQ(m_shell->GetCharacterInstance(0, 2), &instances[2]);
    EXPECT_EQ(m_shell->GetCharacterInstance(1, 0), &instances[3]);
    // Cleared here so that the four asserts counted below come from the next three calls, which
    // means at least one of them reports more than once.
    recordedAsserts.clear();
    EXPECT_EQ(m_shell->GetCharacterInstance(1, 1), nullptr);
    EXPECT_EQ(m_shell->PickSituationLine(3, 1000, -1), -1);
    EXPECT_EQ(m_shell->PickSituationLine(0, 999, -1), -1);
    EXPECT_EQ(Asserts("false"), 4);
}

TEST_F(SpeechSituationTest, TheCardShellRemapsGenericRemarksToItsOwn)
{
    const struct {
        i32 from;
        i32 to;
    } cases[] = {{1051, 2244}, {1055, 2240}, {1059, 2236}, {1060, 2229}, {1061, 2233}, {1062, 2235},
                 {1063, 2231}, {1064, 1001}, {1065, 1001}, {1066, 1075}, {1067, 1075}, {1068, 1075},
                 {1069, 1075}, {1070, 1076}, {1071, 1076}, {1072, 2253}, {1073, 2252}, {1074, 1036},
                 {2249, 1036}, {1000, 1000}, {1050, 1050}, {1075, 1075}, {-1, -1}};
    // Each pair is tried on the situation and on the alternative. The result tells whether the
    // number changed, so the pairs with equal numbers must answer false and leave the request
    // alone.
    for (const auto& c : cases) {
        SpeechRequest request;
        request.situation = c.from;
        request.alternative = c.from;
        EXPECT_EQ(m_shell->RemapSituation(&request), c.from != c.to) << c.from;
        EXPECT_EQ(request.situation, c.to);
        EXPECT_EQ(m_shell->RemapAlternativeSituation(&request), c.from != c.to);
        EXPECT_EQ(request.alternative, c.to);
    }
    SpeechRequest request;
    request.situation = 1066;
    // The qualified call bypasses the card shell's override and runs the base version directly.
    EXPECT_FALSE(m_shell->Shell::RemapSituation(&request)) << "the generic shell remaps nothing";
    EXPECT_EQ(request.situation, 1066);
}

TEST_F(SpeechSituationTest, TheTableHoldsEverySituation)
{
    std::set<i32> ids;
    i32 optional = 0;
    for (const SituationRecord& record : situationTable) {
        SCOPED_TRACE(record.id);
        // Inserting into a set fails for an id that is already there, which is how a duplicate row
        // shows up.
        EXPECT_TRUE(ids.insert(record.id).second);
        EXPECT_GE(record.id, 1000);
        EXPECT_LE(record.id, 2465);
        EXPECT_GE(record.numLines, 1);
        EXPECT_LE(record.numLines, MAX_SITUATION_LINES);
        EXPECT_LT(std::strlen(record.name), static_cast<size_t>(SITUATION_NAME_SIZE));
        // The flag is 0 or 1 in effect, so the sum is the number of optional situations.
        optional += record.optional;
    }
    EXPECT_EQ(ids.size(), 322u);
    EXPECT_EQ(optional, 60);
    const SituationRecord& first = situationTable[0];
    EXPECT_EQ(first.id, 1000);
    EXPECT_STREQ(first.name, "GENERIC_GOOD_FOR_ME");
    const SituationRecord& last = situationTable[NUM_SITUATIONS - 1];
    EXPECT_EQ(last.id, 2465);
    EXPECT_STREQ(last.name, "SKAT_I_SAY_RE");
    SituationRecord* queen = m_shell->GetSituation(2167);
    ASSERT_NE(queen, nullptr);
    EXPECT_STREQ(queen->name, "HEARTS_I_TAKE_QUEEN");
    EXPECT_EQ(queen->numLines, 2);
    EXPECT_EQ(queen->optional, 1);
    SituationRecord* late = m_shell->GetSituation(1040);
    ASSERT_NE(late, nullptr);
    EXPECT_STREQ(late->name, "GENERIC_IT_IS_LATE");
    // The ids have gaps: 1079 lies between the first and last id, yet no record has it and the
    // lookup answers null.
    EXPECT_EQ(m_shell->GetSituation(1079), nullptr);
}

TEST_F(SpeechSituationTest, ASpeechRequestForASeatThatDoesNotExistIsReported)
{
    SpeechRequest request;
    request.seat = 8;
    request.situation = 1000;
    recordedAsserts.clear();
    m_shell->SpeakLine(request);
    EXPECT_EQ(Asserts("false"), 1);
    // Seat 2 exists, so nothing is reported for it and the count stays at 1.
    request.seat = 2;
    m_shell->SpeakLine(request);  // an empty seat has no figure to speak
    EXPECT_EQ(Asserts("false"), 1);
}

}  // namespace
