/*
 * Draws a short title film frame by frame, reduces it to one shared palette and packs it into a
 * compact movie file. WriteIntroMovie is the entry for a build: it looks up the file name,
 * compares a stamp of the inputs, and calls MakeIntroMovie when the file has to be made again.
 * MakeIntroMovie keeps all the frames in memory, because the palette must be known before the
 * first pixel can be coded. DrawFrame depends on the time alone, while the coded frames depend on
 * each other and must be read in order.
 */
#include "MovieArt.h"

#include "Canvas.h"
#include "PackBuilder.h"
#include "ScreenArt.h"
#include "veklib/platform/TEX.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr i32 kWidth = 400, kHeight = 300;
constexpr i32 kTicksPerFrame = 5;  // 12 frames a second
// At 5 ticks of a sixtieth second per frame, 96 frames last 8 seconds. The last one is drawn at
// about 7.92 s, just after the fade to black is complete at 7.9 s.
constexpr i32 kFrames = 96;

double Clamp01(double v) { return std::max(0.0, std::min(1.0, v)); }
// Eases in and out between 0 and 1. The clamp lets DrawFrame write each event as (t - start) /
// length: before the start it gives 0, after the end 1, and a quarter of the way about 0.16.
double Ease(double v)
{
    v = Clamp01(v);
    return v * v * (3 - 2 * v);
}

struct Face {
    Colour skin, hair;
    bool glasses;
};

// Paints from back to front: hair behind the head, the head, the hair on top, then eyes, cheeks
// and mouth. All measures except the line widths follow r, which lets a face pop up by growing.
void DrawFace(cairo_t* cr, const Style& style, const Face& face, double x, double y, double r)
{
    cairo_arc(cr, x, y + r * 0.9, r * 1.1, kPi, 2 * kPi);
    SetColour(cr, Darker(face.hair, 0.1));
    cairo_fill(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    SetColour(cr, face.skin);
    cairo_fill(cr);
    cairo_arc(cr, x, y - r * 0.15, r * 1.02, 1.05 * kPi, 1.95 * kPi);
    cairo_close_path(cr);
    SetColour(cr, face.hair);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        const double ex = x + side * r * 0.36, ey = y + r * 0.02;
        cairo_arc(cr, ex, ey, r * 0.17, 0, 2 * kPi);
        SetColour(cr, {1, 1, 1});
        cairo_fill(cr);
        cairo_arc(cr, ex, ey + r * 0.03, r * 0.08, 0, 2 * kPi);
        SetColour(cr, style.Palette("ink"));
        cairo_fill(cr);
        if (face.glasses) {
            // Sets no colour because the ink of the pupil is still the source; the glasses must
            // therefore follow the pupil directly.
            cairo_set_line_width(cr, 1.5);
            cairo_arc(cr, ex, ey, r * 0.24, 0, 2 * kPi);
            cairo_stroke(cr);
        }
        cairo_arc(cr, x + side * r * 0.55, y + r * 0.35, r * 0.14, 0, 2 * kPi);
        SetColour(cr, style.Palette("red"), 0.25);
        cairo_fill(cr);
    }
    cairo_set_line_width(cr, 2);
    SetColour(cr, Darker(style.Palette("red"), 0.2));
    // Angles from 0.15 to 0.85 pi pass through the bottom of the circle, as y grows downwards, and
    // so make a smile.
    cairo_arc(cr, x, y + r * 0.25, r * 0.38, 0.15 * kPi, 0.85 * kPi);
    cairo_stroke(cr);
}

// One frame at t seconds.
void DrawFrame(cairo_t* cr, const Style& style, cairo_surface_t* background, double t)
{
    cairo_set_source_surface(cr, background, 0, 0);
    cairo_paint(cr);
    // The cards: stacked, then fanned open, then lifted away for the faces.
    const char* ranks[] = {"10", "J", "Q", "K", "A"};
    const char suits[] = {'S', 'D', 'C', 'H', 'S'};
    const double open = Ease((t - 1.6) / 1.6), away = Ease((t - 4.6) / 0.9);
    if (t >= 1.2 && away < 1) {
        const double appear = Ease((t - 1.2) / 0.4);
        for (int k = 0; k < 5; ++k) {
            cairo_save(cr);
            // The pivot of the fan rises from y = 380 to 300 as the cards appear, and on to 130 as
            // they leave.
            cairo_translate(cr, kWidth / 2.0, 300 - away * 170 + (1 - appear) * 80);
            cairo_rotate(cr, (k - 2) * 0.3 * open);
            // Moving up after the turn swings the cards around one shared point 120 below their
            // origin. Fully open, the five turns are -0.6, -0.3, 0, 0.3 and 0.6 radians; the other
            // order would spin each card in place.
            cairo_translate(cr, 0, -120);
            // Grouping fades the card as one picture; fading its parts singly would let the lower
            // ones show through.
            cairo_push_group(cr);
            DrawSimpleCard(cr, style, 62, 88, ranks[k], suits[k]);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, appear * (1 - away));
            cairo_restore(cr);
        }
    }
    // The friends at the table, one after another.
    const Face faces[] = {
        {{0.96, 0.80, 0.66}, {0.55, 0.30, 0.12}, false},
        {{0.78, 0.57, 0.40}, {0.12, 0.10, 0.08}, true},
        {{0.98, 0.86, 0.74}, {0.90, 0.72, 0.32}, false},
        {{0.55, 0.38, 0.26}, {0.20, 0.14, 0.10}, false},
    };
    for (int f = 0; f < 4; ++f) {
        // Each face starts 0.35 s after the one before, the last at 5.95 s. Skipping at 0 avoids
        // drawing with an empty radius.
        const double pop = Ease((t - 4.9 - f * 0.35) / 0.35);
        if (pop <= 0)
            continue;
        // The extra size peaks at 12 percent after 0.3 s and is gone after 0.6 s, so the face
        // settles at its plain radius of 30.
        const double bounce = 1 + 0.12 * std::sin(Clamp01((t - 4.9 - f * 0.35) / 0.6) * kPi);
        DrawFace(cr, style, faces[f], 80 + f * 80, 200, 30 * pop * bounce);
    }
    const double words = Ease((t - 6.2) / 0.6);
    if (words > 0) {
        cairo_push_group(cr);
        DrawText(cr, style, "label", 18, "Friends are waiting at the table", kWidth / 2.0, 270,
                 style.Palette("cream"), true);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, words);
    }
    // The title comes first and stays.
    const double title = Ease(t / 1.2);
    cairo_push_group(cr);
    DrawText(cr, style, "title", 38, "Zelbo Card Games", kWidth / 2.0, 62 + (1 - title) * 12,
             style.Palette("gold_light"), true);
    DrawText(cr, style, "label", 15, "Eighteen games at one table", kWidth / 2.0, 88, style.Palette("cream"), true);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, title);
    // Out to black at the end.
    const double fade = Clamp01((t - 7.3) / 0.6);
    if (fade > 0) {
        cairo_set_source_rgba(cr, 0, 0, 0, fade);
        cairo_paint(cr);
    }
}

// Low byte first, whatever the machine. PutU32 builds on it and writes the low half first.
void PutU16(std::vector<u8>* out, u32 v)
{
    out->push_back(static_cast<u8>(v));
    out->push_back(static_cast<u8>(v >> 8));
}

void PutU32(std::vector<u8>* out, u32 v)
{
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

// The codes that turn previous into current.
std::vector<u8> EncodeFrame(const std::vector<u8>& previous, const std::vector<u8>& current)
{
    // Three codes share one byte by range: 0xC0 up skips 1 to 64 unchanged pixels, 0x80 up repeats
    // the next byte up to 64 times, and below 0x80 come 1 to 128 literal bytes. Turning 0 0 0 0 0
    // 0 into 0 0 7 7 7 5 gives C1, 82 07, 00 05. The previous frame must be at least as long as
    // the current one.
    std::vector<u8> codes;
    const size_t n = current.size();
    size_t i = 0;
    while (i < n) {
        size_t same = 0;
        while (i + same < n && same < 64 && current[i + same] == previous[i + same])
            ++same;
        if (same > 0) {
            codes.push_back(static_cast<u8>(0xC0 + same - 1));
            i += same;
            continue;
        }
        size_t run = 1;
        while (i + run < n && run < 64 && current[i + run] == current[i])
            ++run;
        if (run >= 3) {
            codes.push_back(static_cast<u8>(0x80 + run - 1));
            codes.push_back(current[i]);
            i += run;
            continue;
        }
        // Literals until a skip or a run of three would pay.
        size_t count = 0;
        while (i + count < n && count < 128 && current[i + count] != previous[i + count] &&
               !(i + count + 2 < n && current[i + count] == current[i + count + 1] &&
                 current[i + count] == current[i + count + 2]))
            ++count;
        // Each turn of the loop has to use up at least one pixel, or it would not end.
        if (count == 0)
            count = 1;
        codes.push_back(static_cast<u8>(count - 1));
        codes.insert(codes.end(), current.begin() + static_cast<long>(i), current.begin() + static_cast<long>(i + count));
        i += count;
    }
    return codes;
}

}  // namespace

bool MakeIntroMovie(const Style& style, u32 soundNumber, std::vector<u8>* bytes, std::string* error)
{
    // Built once and shared by the frames, then released as soon as the last is drawn.
    cairo_surface_t* background = MakeFeltTexture(style, kWidth, kHeight, style.Palette("felt_dark"), 3100006);
    std::vector<Image> frames;
    for (i32 f = 0; f < kFrames; ++f) {
        Canvas canvas(kWidth, kHeight);
        DrawFrame(canvas.Cr(), style, background, f * kTicksPerFrame / 60.0);
        frames.push_back(canvas.ToImage());
    }
    cairo_surface_destroy(background);

    // One palette for the whole movie.
    std::vector<u32> histogram(64 * 64 * 32, 0);
    // Counts colours at 6 bits of red, 6 of green and 5 of blue. White lands in 63 * 2048 + 63 *
    // 32 + 31 = 131071, the last slot of the table.
    for (const Image& frame : frames)
        for (size_t p = 0; p + 3 < frame.rgba.size(); p += 4)
            ++histogram[(frame.rgba[p] >> 2) * 2048 + (frame.rgba[p + 1] >> 2) * 32 + (frame.rgba[p + 2] >> 3)];
    TexPaletteEntry palette[256];
    const i32 colours = TEX::MedianCut(palette, histogram.data());
    // Pixels are stored as one byte, so more than 256 entries could not be addressed.
    if (colours < 1 || colours > 256) {
        *error = "intro movie: no palette";
        return false;
    }
    // Remembers the answer for each exact colour, so the search through the palette runs once per
    // distinct colour instead of once per pixel.
    std::map<u32, u8> nearest;
    auto indexOf = [&](u8 r, u8 g, u8 b) {
        const u32 key = static_cast<u32>(r) << 16 | static_cast<u32>(g) << 8 | b;
        auto found = nearest.find(key);
        if (found != nearest.end())
            return found->second;
        i32 best = 0, bestDistance = 1 << 30;
        for (i32 c = 0; c < colours; ++c) {
            const i32 dr = palette[c].red - r, dg = palette[c].green - g, db = palette[c].blue - b;
            // Weighted squared distance in which green counts most. Its largest value, 9 * 255 *
            // 255 = 585225, lies well below the starting bound, and on a tie the lower index
            // stays.
            const i32 distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = c;
            }
        }
        return nearest[key] = static_cast<u8>(best);
    };

    bytes->clear();
    for (char c : std::string("ZMV1"))
        bytes->push_back(static_cast<u8>(c));
    // The order and widths of these fields are the file format: 20 bytes with the four letters,
    // then three bytes per colour, then the frames. A reader has to match any change.
    PutU16(bytes, kWidth);
    PutU16(bytes, kHeight);
    PutU16(bytes, kFrames);
    PutU16(bytes, kTicksPerFrame);
    PutU16(bytes, static_cast<u32>(colours));
    PutU16(bytes, 0);
    PutU32(bytes, soundNumber);
    for (i32 c = 0; c < colours; ++c) {
        bytes->push_back(palette[c].red);
        bytes->push_back(palette[c].green);
        bytes->push_back(palette[c].blue);
    }
    // The first frame is coded against a picture of index 0 throughout, so a decoder must start
    // from the same.
    std::vector<u8> previous(static_cast<size_t>(kWidth) * kHeight, 0), current(previous.size());
    for (const Image& frame : frames) {
        for (size_t p = 0; p < current.size(); ++p)
            current[p] = indexOf(frame.rgba[p * 4], frame.rgba[p * 4 + 1], frame.rgba[p * 4 + 2]);
        const std::vector<u8> codes = EncodeFrame(previous, current);
        // The length in front lets a reader find the end of a frame without decoding it.
        PutU32(bytes, static_cast<u32>(codes.size()));
        bytes->insert(bytes->end(), codes.begin(), codes.end());
        previous.swap(current);
    }
    return true;
}

namespace {

// The sound played with the movie (a sound effect of assets/sounds/effects.txt).
constexpr u32 kIntroSound = 8320;

std::string MovieFileName(const std::string& stringsPath)
{
    std::string text;
    if (!ReadFile(stringsPath, &text))
        return "";
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string name, number, file;
        // Matches a line by its second word and takes the third as the file name, which therefore
        // ends at the first blank. The first match wins.
        if (words >> name >> number && number == "3100006" && words >> file)
            return file;
    }
    return "";
}

}  // namespace

bool WriteIntroMovie(const Style& style, const std::string& builderHash, const std::string& stringsPath,
                     const std::string& outFolder, const std::string& cacheFolder, bool force, std::string* error)
{
    const std::string name = MovieFileName(stringsPath);
    // The name is joined to both the output and the cache folder, so one with a slash is refused
    // like a missing one.
    if (name.empty() || name.find('/') != std::string::npos) {
        *error = "text 3100006 (the intro movie's file name) is missing from " + stringsPath;
        return false;
    }
    const std::string path = outFolder + "/" + name, stampPath = cacheFolder + "/" + name + ".inputs";
    // Covers what the movie is made from: the builder, the style and the sound number. A change in
    // any of them makes the stamp differ and the movie is drawn again.
    const std::string inputs = HashBytes(builderHash + "\n" + style.Text() + "\n" + std::to_string(kIntroSound));
    std::string stamp;
    if (!force && ReadFile(stampPath, &stamp) && stamp == inputs && std::filesystem::exists(path)) {
        std::printf("assetgen: %s is up to date\n", name.c_str());
        return true;
    }
    std::vector<u8> bytes;
    if (!MakeIntroMovie(style, kIntroSound, &bytes, error))
        return false;
    // The movie goes to a side file first, so a failed write leaves the existing one as it was.
    // The block below closes the stream before the copy reads it.
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary);
        if (!out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())) ||
            !out.flush()) {
            *error = "cannot write " + temporary;
            return false;
        }
    }
    bool changed = false;
    if (!CopyIfDifferent(temporary, path, &changed)) {
        *error = "cannot replace " + path;
        return false;
    }
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    // Written last: a failure above leaves the old stamp in place, and the next run tries again.
    std::ofstream(stampPath, std::ios::binary) << inputs;
    std::printf("assetgen: %s %s (%zu bytes)\n", name.c_str(), changed ? "written" : "unchanged", bytes.size());
    return true;
}
