// The spoken lines the build makes: remarks for every situation, a voice for every speaking
// character, and for every instance its sound and its lip-sync track.
#include "shell/SpeechInstances.h"
#include "shell/SpeechSituations.h"
#include "support/RunTool.h"
#include "support/TempFolder.h"
#include "veklib/platform/Resource.h"
#include "veklib/platform/ResourceManager.h"
#include "veklib/platform/Sound.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

std::string Env(const char* name)
{
    // getenv gives null for an unset variable, and a std::string must not be built from null, so
    // unset reads as empty.
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::vector<unsigned char> ReadBytes(const std::string& path)
{
    // A file that cannot be opened gives an empty vector, which the size checks in
    // ExpectSpokenLine then report.
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Assets() { return Env("ZELBO_SOURCE_DIR") + "/assets/speech/"; }

std::string Arguments(const std::string& extra)
{
    return "--lines '" + Assets() + "lines.txt' --voices '" + Assets() + "voices.txt' " + extra;
}

std::vector<SituationInstance> Instances()
{
    // The count sizes the array first and the same size is passed on as the room to fill, so the
    // two functions have to agree on the number of rows.
    std::vector<SituationInstance> rows(static_cast<size_t>(CountSituationInstances()));
    BuildSituationInstances(rows.data(), static_cast<i32>(rows.size()));
    return rows;
}

// The checks every line's files pass: a sound whose length the track's holds fit into, and a
// track of mouth cels within the character's view.
void ExpectSpokenLine(const std::string& stem)
{
    SCOPED_TRACE(stem);
    const std::vector<unsigned char> sound = ReadBytes(stem + ".CMP");
    const std::vector<unsigned char> track = ReadBytes(stem + ".CDS");
    // These size checks are ASSERTs because the code below indexes header bytes 8 to 11 and the
    // first and last pair of the track; a short file has to end the function here.
    ASSERT_GT(sound.size(), SoundC::kHeaderSize + 1000);
    ASSERT_GE(track.size(), 2u);
    ASSERT_LE(track.size(), 1024u);
    ASSERT_EQ(track.size() % 2, 0u);
    // The decoded length in bytes, low byte first. The top byte is widened to u32 before the
    // shift, as a value of 128 or more would otherwise run into the sign bit of an int.
    const u32 decoded = sound[8] | sound[9] << 8 | sound[10] << 16 | static_cast<u32>(sound[11]) << 24;
    // Two 16-bit samples pack into one byte of the file, an odd last one taking a byte of its own:
    // 44102 decoded bytes are 22051 samples and need 11026 bytes after the header.
    EXPECT_EQ((decoded / 2 + 1) / 2, sound.size() - SoundC::kHeaderSize);
    // Sixty ticks a second at 22050 samples a second, rounded down: 44100 decoded bytes are 22050
    // samples, or 60 ticks.
    const i32 soundTicks = static_cast<i32>(decoded / 2 * 60 / 22050);
    i32 holds = 0;
    for (size_t i = 0; i < track.size(); i += 2) {
        // A track is pairs of bytes. The first holds the mouth cel in its low five bits, 0 to 8,
        // and the view in its top three; the second is how many ticks to hold it. A first byte of
        // 67 is view 2, cel 3.
        EXPECT_LE(track[i] & 31, 8) << "frame " << i / 2;
        EXPECT_EQ(track[i] >> 5, track[0] >> 5) << "one view for the whole line";
        holds += track[i + 1];
    }
    // The slack covers rounding, by one tick over and two under: a sound of 60 ticks accepts holds
    // that add up to 58 through 61.
    EXPECT_LE(holds, soundTicks + 1);
    EXPECT_GE(holds, soundTicks - 2);
    EXPECT_EQ(track[track.size() - 2] & 31, 0) << "the mouth closes at the end";
}

}  // namespace

TEST(SpeechgenTest, EverySituationHasRemarksAndEverySpeakerAVoice)
{
    const ToolRun run = RunTool("speechgen", Arguments("--check"));
    EXPECT_EQ(run.status, 0) << run.out;
    // The tool's printed count is compared with the count compiled into this test, so the two have
    // to be built from the same situation table.
    EXPECT_NE(run.out.find(std::to_string(CountSituationInstances()) + " instances"), std::string::npos) << run.out;
}

TEST(SpeechgenTest, TheBuildGaveEveryInstanceItsSoundAndTrack)
{
    // Reads what the build left in the program's resource folder and runs no tool itself, so the
    // speech files have to be built before this test.
    const std::string folder = Env("ZELBO_PROGRAM_DIR") + "/resource/";
    std::set<i32> speakers;
    i32 checked = 0;
    // Full checks go to situations whose number divides by 97, such as 0, 97 and 194, and to every
    // row with a target other than -1. The existence checks cover all rows.
    for (const SituationInstance& row : Instances()) {
        // A set, so a character counts once however many rows it has; the size at the end then
        // shows whether every speaking character turned up.
        speakers.insert(row.character);
        const std::string stem = folder + std::to_string(row.firstLine);
        ASSERT_TRUE(std::filesystem::exists(stem + ".CMP")) << stem;
        ASSERT_TRUE(std::filesystem::exists(stem + ".CDS")) << stem;
        // Every file is looked at in a handful of instances; the rest only need to be there.
        if (row.situation % 97 == 0 || row.target != -1)
            ExpectSpokenLine(stem);
        ++checked;
    }
    EXPECT_EQ(speakers.size(), static_cast<size_t>(NUM_SPEAKING_CHARACTERS));
    EXPECT_EQ(checked, CountSituationInstances());
}

TEST(SpeechgenTest, AllLinesOfASituationAreMadeAndDiffer)
{
    TempFolder out;
    const ToolRun run =
        RunTool("speechgen", Arguments("--out '" + out.Path() + "' --character 3 --only GENERIC_I_GOT_CLICKED"));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("3 lines"), std::string::npos) << run.out;
    std::set<std::vector<unsigned char>> sounds;
    for (i32 k = 0; k < 3; ++k) {
        // A line's number is the character's base, plus 100 for each situation number, plus the
        // variant. Situation 1049 gives base + 104900 to base + 104902, one for each of the three
        // lines.
        const std::string stem = out.File(std::to_string(GetSpeechBase(3) + 100 * 1049 + k));
        ExpectSpokenLine(stem);
        sounds.insert(ReadBytes(stem + ".CMP"));
    }
    // Equal recordings would fall together in the set and leave fewer than three.
    EXPECT_EQ(sounds.size(), 3u);
}

TEST(SpeechgenTest, TheProgramLoadsTheLinesFromItsResourceFolder)
{
    TempFolder out;
    ASSERT_EQ(RunTool("speechgen", Arguments("--out '" + out.Path() + "' --character 0 --only GENERIC_I_WON "
                                                 "--per-instance 1"))
                  .status,
              0);
    const u32 line = static_cast<u32>(GetSpeechBase(0) + 100 * 1004);
    // The folder list belongs to the class, not to one manager, so it is emptied first to make the
    // temporary folder the only one searched, and again at the end so that later tests do not look
    // there.
    ResourceManager::ClearResourceFolders();
    ResourceManager::AddResourceFolder(out.Path().c_str());
    {
        // The inner block ends the manager, and the sound that was handed its address, before the
        // folder list is cleared.
        ResourceManager manager("");
        Resource* track = manager.GetResource(MakeResourceType('C', 'D', 'S', ' '), line);
        ASSERT_NE(track, nullptr);
        EXPECT_EQ(track->GetSize(), ReadBytes(out.File(std::to_string(line) + ".CDS")).size());
        manager.ReleaseResource(track);
        // A line not spoken of its own shares the instance's first recording.
        Resource* shared = manager.GetResource(MakeResourceType('C', 'D', 'S', ' '), line + 1);
        ASSERT_NE(shared, nullptr);
        EXPECT_EQ(shared->GetSize(), ReadBytes(out.File(std::to_string(line) + ".CDS")).size());
        manager.ReleaseResource(shared);
        EXPECT_EQ(ReadBytes(out.File(std::to_string(line + 1) + ".CMP")),
                  ReadBytes(out.File(std::to_string(line) + ".CMP")));

        const std::vector<unsigned char> bytes = ReadBytes(out.File(std::to_string(line) + ".CMP"));
        // The bytes are declared before the sound and so outlive it, whether or not it keeps the
        // pointer it is given.
        SoundC sound(line, bytes.data(), bytes.size(), &manager);
        EXPECT_EQ(sound.GetFormat(), kSound16Mono);
        // More than a quarter of a second at 22050 frames a second: 22050 / 4 is 5512 frames.
        EXPECT_GT(sound.GetFrameCount(), 22050u / 4);
    }
    ResourceManager::ClearResourceFolders();
}
