// Whether a character speaks, which situation and line it takes, how the mouth keeps up with the
// voice, and that whoever asked is cued exactly once.
#include "shell/CharacterTestSupport.h"

#include "veklib/vekEvent.h"
#include "veklib/vekPlane.h"
#include "veklib/vekSound.h"

using namespace chartest;

namespace {

constexpr i32 kRosa = 0;
constexpr i32 kSituation = 1000;
constexpr i32 kAlternative = 1001;
constexpr i32 kLine = 19100000;
constexpr i32 kOtherLine = 19100001;
// A refused request hands this number back as its cue, while a line that was played to its end or
// cut short cues 0, so the tests can tell the two apart.
constexpr i32 kCue = 37;

// For each value v of the first draw of RandomBelow(n) after seeding, a seed that gives it.
std::vector<i32> SeedsByDraw(i32 n, i32 drawIndex)
{
    // Zero marks a value that has no seed yet, which is why the search starts at seed 1.
    std::vector<i32> seeds(static_cast<size_t>(n), 0);
    i32 missing = n;
    for (i32 seed = 1; missing > 0 && seed < 1000000; ++seed) {
        // Each seed gets a fresh generator and the draw at drawIndex is the one kept: index 0
        // looks at the first draw after seeding, index 1 at the second.
        Random r(seed);
        u32 value = 0;
        for (i32 i = 0; i <= drawIndex; ++i)
            value = r.GetRandom(static_cast<u32>(n));
        if (seeds[value] == 0) {
            seeds[value] = seed;
            --missing;
        }
    }
    // The search gives up short of a million seeds. A value not reached would keep seed 0 and test
    // the wrong draw, so it is reported here.
    EXPECT_EQ(missing, 0);
    return seeds;
}

class LipSyncTest : public CharacterTest {
protected:
    LipSyncTest()
    {
        AddCharacterArt(kRosa);
        rosa = Make(seat, SEAT_KIND_COMPUTER, kRosa);
        // The click test presses at (110, 110), which has to land on the figure placed here.
        rosa->SetPosition(100, 100);
        rosa->Show(false, 0);
        host.GiveLine(kRosa, kSituation, kLine);
        app.AddSound(kLine, 120);
        // Pairs are picture and ticks. The mouth has 30 ticks of frames under a sound of 120, so a
        // running line stays cuttable after a few ticks.
        app.AddTrack(kLine, Track({{1, 10}, {2, 10}, {3, 10}}));
        app.AddSound(kOtherLine, 120);
        app.AddTrack(kOtherLine, Track({{4, 10}}));
    }

    // An id of -1 means that the request gives no such situation. The defaults therefore ask for
    // the main situation alone.
    SpeechRequest Request(double importance, i32 situation = kSituation, i32 alternative = -1,
                          double probability = 0.0)
    {
        SpeechRequest r;
        r.situation = situation;
        r.alternative = alternative;
        r.alternativeProbability = probability;
        r.importance = importance;
        return r;
    }
    // Whether the character took a line (it asked the shell to pick one).
    bool Speaks(SpeechRequest request, i32 seed)
    {
        // Seeding comes right before the request, so that the draws made by the request are the
        // ones the seed was chosen for.
        Seed(seed);
        host.picked.clear();
        Requester requester;
        rosa->DoLipSyncComplete(&request, &requester, kCue, -1, true);
        // Ends the line without a cue, so the next call starts from silence and the local
        // requester is not left waiting. Whether she spoke is read from the picks, which stopping
        // does not undo.
        rosa->StopSpeech(false);
        return !host.picked.empty();
    }
    CharacterScript* Script() { return rosa->GetScript(); }
    // Runs ticks until the line is over or the limit is reached.
    void TickUntilQuiet(i32 limit = 600)
    {
        // A line just begun stands in its intro before the character counts as talking, so both
        // are checked; otherwise the loop could end before the voice starts. The limit keeps a
        // stuck script from hanging the test.
        for (i32 i = 0; i < limit && (rosa->IsTalking() || Script()->GetValue() == CS_LINE_INTRO); ++i)
            Tick();
    }

    Seat seat;
    Character* rosa = nullptr;
};

}  // namespace

TEST_F(LipSyncTest, ChanceToSpeakFollowsChattinessAndImportanceOverEveryDraw)
{
    const std::vector<i32> seeds = SeedsByDraw(256, 0);
    struct Row {
        i32 chattiness;
        i32 talks[5];  // importance 0, 0.25, 0.5, 0.75, 1 (out of 256 draws)
    };
    // The draw that equals the threshold still speaks: a share of 0.25 covers draws 0 to 64, which
    // makes 65, and a share of 0 still covers draw 0. In these rows the share is the importance at
    // chattiness 5, twice it at 10, and twice it less one at 0, kept between 0 and 1. A full share
    // stops at 256, as there are no more draws.
    const Row rows[] = {
        {0, {1, 1, 1, 129, 256}},
        {5, {1, 65, 129, 193, 256}},
        {10, {1, 129, 256, 256, 256}},
    };
    const double importances[5] = {0.0, 0.25, 0.5, 0.75, 1.0};
    for (const Row& row : rows) {
        host.chattiness = row.chattiness;
        for (i32 i = 0; i < 5; ++i) {
            i32 talks = 0;
            i32 highest = -1;
            for (i32 draw = 0; draw < 256; ++draw) {
                if (Speaks(Request(importances[i]), seeds[static_cast<size_t>(draw)])) {
                    ++talks;
                    // Comparing with highest + 1 catches gaps, which the count alone would miss:
                    // 65 scattered draws would give the right total for the wrong rule.
                    EXPECT_EQ(draw, highest + 1) << "speaks for the lowest draws only";
                    highest = draw;
                }
            }
            EXPECT_EQ(talks, row.talks[i]) << "chattiness " << row.chattiness << " importance " << importances[i];
        }
    }
}

TEST_F(LipSyncTest, TheAlternativeIsTakenByItsProbabilityOrWhenTheSituationHasNoLine)
{
    host.GiveLine(kRosa, kAlternative, kOtherLine);
    // The first draw after seeding decides whether she speaks and the second picks between the
    // situations, hence index 1. Importance 1 speaks on every first draw, so only the second
    // matters here.
    const std::vector<i32> seeds = SeedsByDraw(256, 1);
    const auto alternativeCount = [&](double probability) {
        i32 count = 0;
        for (i32 draw = 0; draw < 256; ++draw) {
            EXPECT_TRUE(Speaks(Request(1.0, kSituation, kAlternative, probability), seeds[static_cast<size_t>(draw)]));
            count += host.picked.back() == kAlternative ? 1 : 0;
        }
        return count;
    };
    // The limit is inclusive as in the chance to speak: 0.25 takes draws 0 to 64, and probability
    // 0 still takes draw 0.
    EXPECT_EQ(alternativeCount(0.25), 65);
    EXPECT_EQ(alternativeCount(0.0), 1);
    EXPECT_EQ(alternativeCount(1.0), 256);

    // Without a line for the situation the alternative is taken without a draw.
    host.available.erase({kRosa, kSituation});
    // At probability 0 the draws 200 and 255 would keep the main situation if it had a line, so
    // they show that its absence decides.
    for (i32 draw : {0, 200, 255}) {
        EXPECT_TRUE(Speaks(Request(1.0, kSituation, kAlternative, 0.0), seeds[static_cast<size_t>(draw)]));
        EXPECT_EQ(host.picked.back(), kAlternative);
    }
    // Only one of the two given: that one.
    EXPECT_TRUE(Speaks(Request(1.0, -1, kAlternative), 1));
    EXPECT_EQ(host.picked.back(), kAlternative);
}

TEST_F(LipSyncTest, EveryRefusalCuesTheRequesterOnceWithItsWait)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        SpeechRequest request;
        i32 assertions;
    };
    // The cases reach the character through the speaker variable, captured by reference, so one of
    // them can send its request to a human seat instead.
    Seat human;
    Character* humanCharacter = Make(human, SEAT_KIND_HUMAN_PICTURE);
    Character* speaker = rosa;
    const std::vector<u8> longTrack(1026, 1);
    // The last number is how many assertions the refusal raises: ordinary reasons such as speech
    // being off raise none. At chattiness 0 and importance 0 only draw 0 speaks, so the seed that
    // draws 200 is a refusal.
    const Case cases[] = {
        {"remapped to nothing",
         [&] {
             host.remap = [](i32& s) {
                 const bool changed = s != -1;
                 s = -1;
                 return changed;
             };
         },
         Request(1.0), 0},
        {"human seat", [&] { speaker = humanCharacter; }, Request(1.0), 1},
        {"no situation", [] {}, Request(1.0, -1, -1), 1},
        {"too unimportant", [&] { host.chattiness = 0; Seed(SeedFor({{256, 200}})); }, Request(0.0), 0},
        {"no line available", [&] { host.available.clear(); }, Request(1.0), 0},
        {"no line picked", [&] { host.lines.clear(); }, Request(1.0), 1},
        {"speech off", [&] { host.speechOn = false; }, Request(1.0), 0},
        {"track over 1024 bytes", [&] { app.AddTrack(kOtherLine + 1, longTrack);
                                        host.GiveLine(kRosa, kSituation, kOtherLine + 1); }, Request(1.0), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases change the shared host, so its settings and the line are put back before each
        // arrangement. Doing this after arrange() would wipe out the case.
        host.remap = nullptr;
        host.chattiness = 5;
        host.speechOn = true;
        host.GiveLine(kRosa, kSituation, kLine);
        speaker = rosa;
        c.arrange();
        // Created after the arrangement, so that it counts the assertions of the request itself.
        scene::AssertCounter asserts;
        Requester requester;
        // The request is passed by a pointer that allows changes, while the table is const, so
        // each run hands over a copy.
        SpeechRequest request = c.request;
        speaker->DoLipSyncComplete(&request, &requester, kCue, -1, true);
        EXPECT_EQ(requester.cues, std::vector<i32>{kCue});
        EXPECT_EQ(asserts.Count(), c.assertions);
        EXPECT_FALSE(speaker->IsTalking());
        // Time passes so that a late second cue, or a line that starts after all, would show up in
        // the checks below.
        Tick(300);
        EXPECT_EQ(requester.cues, std::vector<i32>{kCue});
        EXPECT_FALSE(speaker->IsTalking());
    }
}

TEST_F(LipSyncTest, ALineOfExactly1024BytesIsPlayed)
{
    // Two bytes make a frame, so 1024 bytes are 512 frames and still accepted. The refused track
    // in the test above is one frame longer, at 1026.
    std::vector<u8> track;
    for (i32 i = 0; i < 512; ++i) {
        track.push_back(static_cast<u8>(1 + i % 8));
        track.push_back(0);
    }
    app.AddTrack(kOtherLine + 2, track);
    Requester requester;
    rosa->PlayLine(kOtherLine + 2, &requester, kCue);
    EXPECT_EQ(Script()->GetFrameCount(), 512);
    EXPECT_EQ(Script()->GetValue(), CS_LINE_INTRO);
    EXPECT_TRUE(requester.cues.empty());
}

TEST_F(LipSyncTest, ASpokenLineCuesItsRequesterOnceWhenItEndsAndABlinkFollows)
{
    Requester requester;
    SpeechRequest request = Request(1.0);
    rosa->DoLipSyncComplete(&request, &requester, kCue, -1, true);
    EXPECT_TRUE(requester.cues.empty());
    Tick();
    EXPECT_TRUE(rosa->IsTalking());
    TickUntilQuiet();
    // The cue is 0 and not kCue: the requester was kept waiting for the real line, so no wait is
    // left to hand back.
    EXPECT_EQ(requester.cues, std::vector<i32>{0});
    EXPECT_EQ(Script()->GetState(), CS_BLINK);
    EXPECT_EQ(Script()->GetValue(), CS_BLINK_FRAME);
    Tick(600);
    EXPECT_EQ(requester.cues, std::vector<i32>{0});
}

TEST_F(LipSyncTest, EveryWayOfCuttingALineShortCuesItsRequesterOnce)
{
    struct Case {
        const char* name;
        std::function<void(Requester& second)> cut;
        std::vector<i32> cues;
    };
    // Only the stop that is told not to cue leaves the list empty. The other ways of cutting a
    // line report 0, the same as a line that ends by itself.
    const Case cases[] = {
        {"stop with cue", [&](Requester&) { rosa->StopSpeech(true); }, {0}},
        {"stop without cue", [&](Requester&) { rosa->StopSpeech(false); }, {}},
        {"forced show", [&](Requester&) { rosa->Show(true, 0); }, {0}},
        {"hide stopping speech", [&](Requester&) { rosa->Hide(true); }, {0}},
        {"a new line", [&](Requester& second) { rosa->PlayLine(kOtherLine, &second, kCue); }, {0}},
        {"a click on the figure",
         [&](Requester&) {
             vekEvent press;
             press.type = kEventButtonDown;
             press.modifiers = kModLeftButton;
             press.x = 110;
             press.y = 110;
             shell->pMainPlane->HandleEvent(&press);
         },
         {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One of the cases hides the character, so she is shown again before the next line is
        // played.
        rosa->Show(true, 0);
        Requester first;
        Requester second;
        rosa->PlayLine(kLine, &first, kCue);
        // A few ticks take the script out of its intro, so that the cut meets a voice that is
        // running.
        Tick(3);
        ASSERT_TRUE(rosa->IsTalking());
        c.cut(second);
        EXPECT_EQ(first.cues, c.cues);
        // Cutting again, and the rest of the line's time, cue the first requester no more.
        rosa->StopSpeech(true);
        rosa->Show(true, 0);
        Tick(300);
        EXPECT_EQ(first.cues, c.cues);
        // The second requester has a line in one case only, and the StopSpeech(true) above ends
        // that line and cues it. The name is turned into a string because comparing two char
        // pointers would not compare their text.
        EXPECT_EQ(second.cues.size(), std::string(c.name) == "a new line" ? 1u : 0u);
    }
}

TEST_F(LipSyncTest, ARequesterDeletedWhileTheLineIsSpokenIsNeverCued)
{
    struct Case {
        const char* name;
        std::function<void()> after;
    };
    const Case cases[] = {
        {"the line ends by itself", [] {}},
        {"stop with cue", [&] { rosa->StopSpeech(true); }},
        {"forced show", [&] { rosa->Show(true, 0); }},
        {"hide stopping speech", [&] { rosa->Hide(true); }},
        {"a new line", [&] { rosa->PlayLine(kOtherLine, nullptr, kCue); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rosa->Show(true, 0);
        // Allocated by hand so that it can be destroyed while the script still refers to it.
        auto* requester = new Requester;
        rosa->PlayLine(kLine, requester, kCue);
        Tick(3);
        ASSERT_TRUE(rosa->IsTalking());
        delete requester;
        // Destroying the requester clears the script's reference to it. Without that, each of the
        // endings below would cue an object that no longer exists.
        EXPECT_EQ(Script()->GetRequester(), nullptr);
        c.after();
        Tick(300);
        EXPECT_FALSE(rosa->IsTalking());
    }
}

TEST_F(LipSyncTest, ANewRequestThatStopsEarlyLeavesTheRunningLineAlone)
{
    Requester first;
    rosa->PlayLine(kLine, &first, kCue);
    Tick(3);
    ASSERT_TRUE(rosa->IsTalking());
    Requester second;
    SpeechRequest request = Request(1.0);
    // Cleared once the first line is running, so only the new request is refused. The refusal has
    // to come before the old line is stopped, since a line that does start cuts the old one.
    host.available.clear();
    rosa->DoLipSyncComplete(&request, &second, kCue, -1, true);
    EXPECT_EQ(second.cues, std::vector<i32>{kCue});
    EXPECT_TRUE(first.cues.empty());
    EXPECT_TRUE(rosa->IsTalking());
}

// The mouth is timed by ticks since the voice began: frames of 10, 10 and 10 ticks.
class LipSyncDriftTest : public LipSyncTest {
protected:
    // Starts the voice at tick t and shows the first frame at once.
    void StartAt(u32 t)
    {
        rosa->PlayLine(kLine, &requester, kCue);
        app.SetTick(t);
        // The states are entered by hand instead of through ticks, so the voice begins at exactly
        // t and the first frame shows with no delay to allow for.
        Script()->ChangeState(CS_START_SOUND);
        ASSERT_EQ(rosa->GetSpeechSound()->GetStartTick(), static_cast<i32>(t));
        Script()->ChangeState(CS_LINE_FRAME);
        ASSERT_EQ(Hold(), 10);
    }
    // The next frame's step at tick t.
    void StepAt(u32 t)
    {
        // The clock is set first, because the step compares it with the start of the voice to work
        // out the hold.
        app.SetTick(t);
        Script()->ChangeState(CS_LINE_FRAME);
    }
    // Ticks from now until the script wakes, that is, how long the current frame will stay.
    i32 Hold() const { return rosa->GetScript()->GetWakeTick() - VEKshell->GetTime(); }

    Requester requester;
};

TEST_F(LipSyncDriftTest, AMouthAheadOfTheVoiceHoldsItsFrameLonger)
{
    const u32 t = 1000;
    StartAt(t);
    StepAt(t + 4);
    EXPECT_EQ(Script()->GetFrameIndex(), 2);
    // The second frame is due 10 ticks into the voice but shown at 4, so it is 6 early. Held for
    // 16 it ends at 20, just when the third is due.
    EXPECT_EQ(Hold(), 10 + 6);
    EXPECT_EQ(rosa->GetFacePart()->GetCel(), 2);
}

TEST_F(LipSyncDriftTest, TheLeadIsHeldForAtMostFifteenTicks)
{
    const u32 t = 1000;
    StartAt(t);
    StepAt(t);  // the second frame is due at 10; the voice has not moved on
    EXPECT_EQ(Hold(), 10 + 10);
    StepAt(t + 1);  // the third is due at 20, 19 ahead
    // The full lead would give 10 + 19 = 29; the cap makes it 25.
    EXPECT_EQ(Hold(), 10 + 15);
}

TEST_F(LipSyncDriftTest, AMouthFarBehindCatchesUpWithinTheSameTick)
{
    const u32 t = 1000;
    StartAt(t);
    StepAt(t + 27);
    // The second frame would hold 10 - 17 = -7: far behind, so the third is shown at once and
    // holds 10 - 7.
    EXPECT_EQ(Script()->GetFrameIndex(), 3);
    EXPECT_EQ(rosa->GetFacePart()->GetCel(), 3);
    // The third frame is due at 20 and shown at 27, so it keeps 3 of its 10 ticks and ends at 30,
    // back in step with the voice.
    EXPECT_EQ(Hold(), 3);
    EXPECT_EQ(Script()->GetValue(), CS_LINE_FRAME);
}

TEST_F(LipSyncDriftTest, ACorrectedHoldOfMinusFourWaitsForTheNextTick)
{
    const u32 t = 1000;
    StartAt(t);
    // The second frame is 14 late, which leaves 10 - 14 = -4. Unlike the -7 in the test above this
    // does not skip on: the frame is shown and its hold becomes 0.
    StepAt(t + 24);
    EXPECT_EQ(Script()->GetFrameIndex(), 2);
    EXPECT_EQ(rosa->GetFacePart()->GetCel(), 2);
    EXPECT_EQ(Hold(), 0);
    // Stands for the script's next wake, with the clock unmoved. The third frame is then 4 late
    // and holds 10 - 4 = 6.
    StepAt(t + 24);
    EXPECT_EQ(Script()->GetFrameIndex(), 3);
    EXPECT_EQ(Hold(), 6);
}

TEST_F(LipSyncDriftTest, CatchingUpStopsAtTheEndOfTheFrames)
{
    const u32 t = 1000;
    StartAt(t);
    // Both remaining frames are far behind, at 10 - 70 = -60 and 10 - 60 = -50. Skipping on must
    // stop after the third, because there is no fourth to read, and go to the outro.
    StepAt(t + 80);
    EXPECT_EQ(Script()->GetFrameIndex(), 3);
    EXPECT_EQ(Script()->GetValue(), CS_LINE_OUTRO);
    EXPECT_EQ(Hold(), 0);
}

TEST_F(LipSyncDriftTest, AVoiceThatHasEndedEndsTheLine)
{
    const u32 t = 1000;
    StartAt(t);
    // The voice ends while two frames are left. The step must leave for the outro without showing
    // them, so the index stays at 1.
    rosa->GetSpeechSound()->Stop(false);
    StepAt(t + 1);
    EXPECT_EQ(Script()->GetFrameIndex(), 1);
    EXPECT_EQ(Script()->GetValue(), CS_LINE_OUTRO);
}

TEST_F(LipSyncTest, APictureCodeChoosesTheViewOffsetAndTheFaceCel)
{
    // The one code sets two things: 0x45 gives cel 5 in the view two past the character's own.
    // Face and figure both take that view, the figure with its last cel.
    app.AddTrack(kOtherLine + 3, Track({{0x45, 10}}));
    app.AddSound(kOtherLine + 3, 60);
    Requester requester;
    rosa->PlayLine(kOtherLine + 3, &requester, kCue);
    Script()->ChangeState(CS_START_SOUND);
    Script()->ChangeState(CS_LINE_FRAME);
    const i32 view = rosa->GetCharacterView() + 2;
    EXPECT_EQ(rosa->GetFacePart()->GetView(), view);
    EXPECT_EQ(rosa->GetFacePart()->GetCel(), 5);
    EXPECT_TRUE(rosa->GetFacePart()->IsVisible());
    EXPECT_EQ(rosa->GetFigurePart()->GetView(), view);
    EXPECT_EQ(rosa->GetFigurePart()->GetCel(), kCharacterCels - 1);
}

TEST_F(LipSyncTest, ALineWithoutATrackIsSpokenWithAStillMouthForTheSoundsLength)
{
    app.AddSound(kOtherLine + 5, 40);
    Requester requester;
    rosa->PlayLine(kOtherLine + 5, &requester, kCue);
    Script()->ChangeState(CS_START_SOUND);
    // With no track there are no frames to step through, so starting the sound goes straight to
    // the end state, which waits out the voice.
    EXPECT_EQ(Script()->GetValue(), CS_LINE_END);
    const vekSound* voice = rosa->GetSpeechSound();
    EXPECT_GE(voice->GetEndTick() - voice->GetStartTick(), 40);
    // The wait is compared with the voice's own start and end, as its length in ticks may come out
    // above the 40 given.
    EXPECT_EQ(Script()->GetWakeTick() - VEKshell->GetTime(), voice->GetEndTick() - voice->GetStartTick());
}
