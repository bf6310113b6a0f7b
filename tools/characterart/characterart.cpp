// characterart FOLDER [PART COUNT]: draws the computer characters' views (each facing: the still face, the
// mouth shapes, the blinks and the figure; the habits; the intro views), the players' pictures
// and the name plates, and writes them as "<number>.TEX" into FOLDER with the blink and habit
// tracks as "<number>.CDS". With PART and COUNT it draws only every COUNT-th piece of work from
// the PART-th on, so that several runs share the drawing.
#include "Drawing.h"
#include "Looks.h"

#include "shell/CharacterInfo.h"
#include "shell/Shell.h"
#include "veklib/platform/TEX.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kMouthShapes = 8;
constexpr int kHalfEyesCel = 9;
constexpr int kClosedEyesCel = 10;
constexpr int kHabitCels = 6;
constexpr int kPlate = 2300602;
constexpr int kLitPlate = 2300603;
// The character whose lines are spoken from its second view, brought in by its fifth.
constexpr int kCharacterWithIntro = 2;
constexpr int kHost = 22;

std::string folder;

bool WriteBytes(int number, const char* type, const std::vector<uint8_t>& bytes)
{
    const std::string path = folder + "/" + std::to_string(number) + "." + type;
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "characterart: cannot write %s\n", temporary.c_str());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error)
        std::fprintf(stderr, "characterart: cannot write %s\n", path.c_str());
    return !error;
}

bool WriteTex(int number, std::vector<Image> cels)
{
    TEX tex;
    for (Image& cel : cels)
        tex.AddImage(cel.rgba.data(), cel.width, cel.height, kTexModePalette, true, true);
    tex.QuantizeGroup(kTexModePalette);
    std::vector<uint8_t> data(tex.GetDataSize());
    if (tex.WriteData(data.data()) != data.size()) {
        std::fprintf(stderr, "characterart: picture %d does not fit the format\n", number);
        return false;
    }
    return WriteBytes(number, "TEX", data);
}

bool WriteTrack(int number, const std::vector<std::pair<int, int>>& frames)
{
    std::vector<uint8_t> bytes;
    for (const auto& [cel, ticks] : frames) {
        bytes.push_back(static_cast<uint8_t>(cel));
        bytes.push_back(static_cast<uint8_t>(ticks));
    }
    return WriteBytes(number, "CDS", bytes);
}

// The cels of a character's view: the still face, the mouths, the blinks, a smile, the figure.
std::vector<Image> CharacterCels(const Look& look, bool mirrored)
{
    std::vector<Image> cels;
    for (int mouth = 0; mouth <= kMouthShapes; ++mouth)
        cels.push_back(DrawFace(look, FacePose{mouth, Eyes::Open, 1.5, 0}, mirrored));
    cels.push_back(DrawFace(look, FacePose{0, Eyes::Half, 1.5, 0}, mirrored));
    cels.push_back(DrawFace(look, FacePose{0, Eyes::Closed, 1.5, 0}, mirrored));
    cels.push_back(DrawFace(look, FacePose{9, Eyes::Open, 1.5, 1}, mirrored));
    cels.push_back(DrawFigure(look, mirrored));
    return cels;
}

HabitKind KindOf(const std::string& name)
{
    const auto has = [&](const char* word) { return name.find(word) != std::string::npos; };
    if (has("sip") || has("tastes") || has("drink"))
        return HabitKind::Cup;
    if (has("glasses"))
        return HabitKind::Glasses;
    if (has("drum"))
        return HabitKind::Fingers;
    if (has("knit"))
        return HabitKind::Knit;
    if (has("crystal"))
        return HabitKind::Ball;
    if (has("antenna") || has("lights"))
        return HabitKind::Antenna;
    if (has("hat") || has("cap") || has("bows"))
        return HabitKind::Hat;
    if (has("whistle") || has("pipe") || has("spyglass") || has("bubble") || has("stopwatch"))
        return HabitKind::Whistle;
    if (has("looks around"))
        return HabitKind::LookAround;
    return HabitKind::Chin;
}

std::vector<Image> HabitCels(const Look& look, HabitKind kind, bool mirrored)
{
    std::vector<Image> cels;
    for (int c = 0; c < kHabitCels; ++c) {
        const double step = static_cast<double>(c) / (kHabitCels - 1);
        const FacePose face{c >= 3 && kind == HabitKind::Cup ? 6 : 0, Eyes::Open, 1.5, step * 1.5};
        cels.push_back(DrawWhole(look, face, HabitPose{kind, step}, mirrored));
    }
    return cels;
}

// A habit there and back: variant 0 pauses at its height, variant 1 repeats it there.
std::vector<std::pair<int, int>> HabitTrack(int variant)
{
    std::vector<std::pair<int, int>> frames;
    for (int c = 0; c < kHabitCels; ++c)
        frames.push_back({c, 5});
    if (variant == 0) {
        frames.back().second = 40;
    } else {
        for (int i = 0; i < 3; ++i) {
            frames.push_back({kHabitCels - 2, 6});
            frames.push_back({kHabitCels - 1, 6});
        }
    }
    for (int c = kHabitCels - 2; c >= 0; --c)
        frames.push_back({c, 5});
    return frames;
}

bool WriteCharacter(const CharacterInfo& info)
{
    const Look look = CharacterLook(info.id);
    bool ok = WriteTex(info.viewBase, CharacterCels(look, false));
    if (info.facingViews == 1)
        ok = ok && WriteTex(info.viewBase + 1, CharacterCels(look, true));
    if (info.id == kCharacterWithIntro) {
        // Spoken from a view without the pipe; the pipe comes out of the mouth before a line.
        Look talking = look;
        talking.pipe = false;
        ok = ok && WriteTex(info.viewBase + 1, CharacterCels(talking, false));
        std::vector<Image> intro;
        for (int c = 0; c < 4; ++c)
            intro.push_back(DrawWhole(c == 0 ? look : talking, FacePose{},
                                      HabitPose{HabitKind::Whistle, 1.0 - c / 3.0}, false));
        ok = ok && WriteTex(info.viewBase + 4, intro);
    }
    if (info.id == kHost)
        ok = ok && WriteTex(info.viewBase + 2, {DrawWhole(look, FacePose{9, Eyes::Open, 0, 2},
                                                          HabitPose{HabitKind::Whistle, 0.6}, false)});
    // Blinks: once, and twice in a row.
    ok = ok && WriteTrack(info.viewBase, {{kHalfEyesCel, 3}, {kClosedEyesCel, 4}, {kHalfEyesCel, 3}});
    ok = ok && WriteTrack(info.viewBase + 1, {{kHalfEyesCel, 2}, {kClosedEyesCel, 3}, {kHalfEyesCel, 2}, {0, 5},
                                              {kHalfEyesCel, 2}, {kClosedEyesCel, 3}, {kHalfEyesCel, 2}});
    for (int h = 0; h < GetNumHabits(info.id); ++h) {
        const CharacterHabit& habit = info.habits[h];
        const HabitKind kind = KindOf(habit.name);
        ok = ok && WriteTex(habit.resource, HabitCels(look, kind, false));
        if (info.facingViews == 1)
            ok = ok && WriteTex(habit.resource + 1, HabitCels(look, kind, true));
        for (int v = 0; v < habit.variants; ++v)
            ok = ok && WriteTrack(habit.resource + v, HabitTrack(v));
    }
    return ok;
}

// The players' pictures: the standard ones, then the extra ones.
std::vector<int> PictureNumbers()
{
    std::vector<int> numbers;
    const std::pair<int, int> ranges[] = {{1012001, 1012085}, {1012087, 1012087}, {1012089, 1012093},
                                          {1012099, 1012101}, {1012104, 1012104}, {1012111, 1012111},
                                          {1012153, 1012160}, {1012162, 1012165}};
    for (const auto& [first, last] : ranges)
        for (int n = first; n <= last; ++n)
            numbers.push_back(n);
    return numbers;
}

// The records of the players' pictures, as the program pairs their views.
std::vector<PlayerPictureRecord> PictureRecords()
{
    Shell shell(640, 480);
    std::vector<PlayerPictureRecord> records(static_cast<size_t>(shell.GetNumPlayerPictures()));
    for (size_t i = 0; i < records.size(); ++i)
        shell.GetPlayerPicture(&records[i], static_cast<i32>(i));
    return records;
}

// Cel 0 the still portrait, cels 1 to 8 its idle looks, the last cel the frame in front.
bool WritePicture(const std::vector<PlayerPictureRecord>& records, int number)
{
    const PictureArt art = PictureOfView(records, number);
    const FacePose poses[] = {
        {0, Eyes::Open, 0, 0},   {0, Eyes::Half, 0, 0}, {0, Eyes::Closed, 0, 0}, {9, Eyes::Open, 0, 1},
        {0, Eyes::Open, -2.5, 0}, {0, Eyes::Open, 2.5, 0}, {0, Eyes::Open, 0, 2.5}, {9, Eyes::Wink, 0, 1},
        {2, Eyes::Open, 0, 1},
    };
    std::vector<Image> cels;
    for (const FacePose& pose : poses)
        cels.push_back(DrawPortrait(art.look, pose, art.mirrored));
    cels.push_back(DrawPictureFrame());
    return WriteTex(number, cels);
}

}  // namespace

int main(int argc, char** argv)
{
    const int part = argc == 4 ? std::atoi(argv[2]) : 0;
    const int count = argc == 4 ? std::atoi(argv[3]) : 1;
    if ((argc != 2 && argc != 4) || count < 1 || part < 0 || part >= count) {
        std::fprintf(stderr, "usage: characterart FOLDER [PART COUNT]\n");
        return 2;
    }
    folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The work in one list: the characters, the pictures, the plates.
    std::vector<std::function<bool()>> work;
    for (const CharacterInfo* info = characterTable; info->id != -1; ++info)
        work.push_back([info] { return WriteCharacter(*info); });
    const std::vector<PlayerPictureRecord> records = PictureRecords();
    for (int number : PictureNumbers())
        work.push_back([&records, number] { return WritePicture(records, number); });
    work.push_back([] { return WriteTex(kPlate, {DrawPlate(false)}) && WriteTex(kLitPlate, {DrawPlate(true)}); });
    int done = 0;
    for (size_t i = static_cast<size_t>(part); i < work.size(); i += static_cast<size_t>(count), ++done)
        if (!work[i]())
            return 1;
    std::printf("characterart: part %d of %d, %d pieces\n", part + 1, count, done);
    return 0;
}
