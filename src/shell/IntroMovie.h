#pragma once
// The intro movie: our own small file format and its player.
//
// A movie file, all numbers little-endian:
//   header (20 bytes): "ZMV1", u16 width (1..640), u16 height (1..480), u16 frame count
//       (1..kMaxMovieFrames), u16 ticks per frame (1..60), u16 palette size (1..256), u16 flags
//       (0), u32 sound number (0: silent; the sound resource played with the first frame)
//   palette: palette size entries of red, green, blue
//   frames, one after the other: u32 byte count, then that many bytes of drawing codes that
//       change the previous frame (all palette index 0 before the first) into this one:
//         0x00..0x7F n: n + 1 literal palette indices follow
//         0x80..0xBF n: one palette index follows, repeated (n & 0x3F) + 1 times
//         0xC0..0xFF n: (n & 0x3F) + 1 pixels stay as they were
//       A frame's codes cover exactly width x height pixels, row after row, and end with it.
#include "base/Types.h"
#include "veklib/vekProp.h"

#include <string>
#include <vector>

constexpr i32 kMovieHeaderSize = 20;
constexpr i32 kMaxMovieWidth = 640;
constexpr i32 kMaxMovieHeight = 480;
constexpr i32 kMaxMovieFrames = 3600;
// No real intro comes near it; a larger file is refused without being read.
constexpr i64 kMaxMovieFileSize = 64 * 1024 * 1024;

struct MovieHeader {
    u16 width = 0;
    u16 height = 0;
    u16 frameCount = 0;
    u16 ticksPerFrame = 0;
    u16 paletteSize = 0;
    u16 flags = 0;
    u32 soundNumber = 0;
};

// A movie read whole into memory and checked: every frame decodes to exactly its pixels.
class MovieFile {
public:
    // False, with the reason, for bytes that are no whole, sound movie.
    bool Parse(const u8* data, size_t size, std::string* error);
    bool Load(const char* path, std::string* error);

    const MovieHeader& Header() const { return m_header; }
    i32 Width() const { return m_header.width; }
    i32 Height() const { return m_header.height; }
    i32 FrameCount() const { return m_header.frameCount; }
    // 0xAABBGGRR, opaque.
    u32 PaletteColour(i32 index) const { return m_palette[static_cast<size_t>(index)]; }

    // Back to the all-index-0 picture before the first frame.
    void Rewind();
    // Applies the next frame's codes; false after the last frame.
    bool DecodeNextFrame();
    // Frames decoded since the rewind.
    i32 DecodedFrames() const { return m_iNextFrame; }
    const std::vector<u8>& Pixels() const { return m_pixels; }

private:
    // The codes of one frame onto pixels; false when they do not cover them exactly.
    bool ApplyFrame(const u8* codes, size_t size, std::vector<u8>* pixels) const;

    MovieHeader m_header;
    std::vector<u32> m_palette;
    std::vector<u8> m_data;
    std::vector<size_t> m_frameOffsets;  // of each frame's codes in m_data
    std::vector<u32> m_frameSizes;
    std::vector<u8> m_pixels;
    i32 m_iNextFrame = 0;
};

// The movie drawn centred in its plane, one frame per its ticks, from the tick it starts.
class IntroMovieView : public vekProp {
public:
    explicit IntroMovieView(MovieFile* movie);  // owned
    ~IntroMovieView() override;

    // Places it centred in a plane of that size and starts the clock and the sound.
    void Start(i32 planeWidth, i32 planeHeight);
    void Doit() override;
    void Draw(const Rect& update) override;
    bool ContainsPoint(i32 x, i32 y) override
    {
        (void)x;
        (void)y;
        return false;
    }
    // The last frame has been shown for its full time.
    bool IsDone() const { return m_bDone; }
    const MovieFile& GetMovie() const { return *m_poMovie; }

private:
    MovieFile* m_poMovie;
    i32 m_iStartTick = 0;
    bool m_bStarted = false;
    bool m_bDone = false;
    i32 m_iSound = 0;
};
