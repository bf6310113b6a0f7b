// The character's side of table talk: whether to speak at all, which situation and line, and
// the start of the line on the character's script.
#include "shell/Character.h"
#include "shell/CharacterHost.h"
#include "shell/CharacterScript.h"
#include "base/DebugOutput.h"
#include "shell/SpeechRequest.h"
#include "base/RandomNumbers.h"
#include "base/Assert.h"
#include "veklib/vekScript.h"

namespace {

constexpr i32 kDraws = 256;
constexpr double kNeutralImportance = 0.5;

// Lets a waiting script go on when nothing is spoken; a null requester means nobody is waiting.
void CueRequester(vekScript* requester, i32 ticks)
{
    if (requester)
        requester->Wait(ticks);
}

// The chattiness ratio moved towards never (importance below 0.5) or always (above).
double AttitudeRatio(i32 chattiness, double importance)
{
    // Chattiness runs on a scale of ten, so 5 gives 0.5. Importance 0.25 halves that to 0.25, and
    // 0.75 closes half the gap to 1, giving 0.75. Importance 0.5 leaves the ratio as it is, while
    // 0 and 1 take it to 0 and 1.
    double ratio = chattiness / 10.0;
    DebugPrintf("     attitudeRatio: %f\t importance: %f\n", ratio, importance);
    if (importance <= kNeutralImportance) {
        const double d = (kNeutralImportance - importance) / kNeutralImportance;
        ratio = ratio - ratio * d;
        DebugPrintf("     decrement ratio: %f\t decremented attitudeRatio: %f\n", d, ratio);
    } else {
        const double d = (importance - kNeutralImportance) / kNeutralImportance;
        ratio = ratio + (1 - ratio) * d;
        DebugPrintf("     increment ratio: %f\t incremented attitudeRatio: %f\n", d, ratio);
    }
    return ratio;
}

}  // namespace

// Filters a request step by step: remapping, the chance to speak, the choice of situation, then
// the line. Each early exit cues the requester, because a script waiting on it would otherwise not
// be told to go on; past the last test PlayLine takes over that duty.
void Character::DoLipSyncComplete(const SpeechRequest* gameRequest, vekScript* requester, i32 cueTicks,
                                  i32 aboutCharacter, bool flag)
{
    (void)flag;
    if (!VEK_ASSERT(gameRequest, kCharacterSource)) {
        CueRequester(requester, cueTicks);
        return;
    }
    SpeechRequest copy = *gameRequest;
    SpeechRequest* request = &copy;
    CharacterHost* host = GetCharacterHost();
    const bool remapped = host->RemapSituation(request);
    // Works on the result of the first remapping, so the order of the two calls matters.
    const bool remappedAlternative = host->RemapAlternativeSituation(request);
    // A remapping that empties both situations is a normal way to silence a line. The same
    // emptiness without a remapping is a caller's error and asserts below.
    if ((remapped || remappedAlternative) && request->situation == -1 && request->alternative == -1) {
        CueRequester(requester, cueTicks);
        return;
    }
    if (IsHumanSeat() || (request->situation == -1 && request->alternative == -1)) {
        Assert("false", kCharacterSource, __LINE__);
        CueRequester(requester, cueTicks);
        return;
    }

    const double ratio = AttitudeRatio(host->GetChattiness(), request->importance);
    // At ratio 0.5 the limit is 128, so draws 129 to 255 stay silent; at ratio 1 no draw exceeds
    // 256.
    if (ratio * kDraws < RandomBelow(kDraws)) {
        DebugPrintf("DoLipSyncComplete() exit early based on line importance.\n");
        CueRequester(requester, cueTicks);
        return;
    }

    const i32 id = GetCharacterId();
    i32 situation = request->situation;
    if (request->alternative != -1) {
        // The draw is made only when the main situation is set and available; otherwise the
        // alternative is taken outright.
        if (request->situation == -1 || !host->IsSituationAvailable(id, request->situation, -1) ||
            static_cast<double>(RandomBelow(kDraws)) / kDraws <= request->alternativeProbability)
            situation = request->alternative;
    }
    if (!host->IsSituationAvailable(id, situation, aboutCharacter)) {
        DebugPrintf("DoLipSyncComplete() exit early because no line is available.\n");
        CueRequester(requester, cueTicks);
        return;
    }
    const i32 line = host->PickSituationLine(id, situation, aboutCharacter);
    // Availability was confirmed just above, so a missing line here asserts instead of leaving
    // quietly.
    if (line == -1) {
        Assert("false", kCharacterSource, __LINE__);
        CueRequester(requester, cueTicks);
        return;
    }
    PlayLine(line, requester, cueTicks);
}

void Character::PlayLine(i32 lineNumber, vekScript* requester, i32 cueTicks)
{
    CharacterHost* host = GetCharacterHost();
    const i32 id = GetCharacterId();
    CharacterScript* script = GetScript();
    if ((host->IsSpeechOn(false) || host->IgnoresSpeechSwitch(id)) && script && IsComputerSeat()) {
        // Must come before StartTrack: the forced Show ends the previous activity and cues its
        // requester, and done afterwards it would end the new line.
        Show(true, 0);
        // A track too long to play counts as no line spoken, so the requester still goes on.
        if (!StartTrack(lineNumber, CS_LINE_INTRO, requester)) {
            CueRequester(requester, cueTicks);
            return;
        }
        // StartSound reads this number once the intro is over, so it has to be set before the
        // script gets that far.
        script->SetLineNumber(lineNumber);
        return;
    }
    // Switched-off speech is an ordinary silent exit; only a missing script or a human seat
    // asserts. The requester is cued in either case.
    if (!script || IsHumanSeat())
        Assert("false", kCharacterSource, __LINE__);
    CueRequester(requester, cueTicks);
}
