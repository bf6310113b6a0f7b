/*
 * Reads a palette movie into memory, checks it whole, and plays it centred on a plane with an
 * optional sound. MovieFile holds the bytes and one picture of palette indexes, which each frame
 * changes in place, so frames must be decoded in order from Rewind on. IntroMovieView owns the
 * movie: Start shows the first frame and notes the time, Doit decodes what has come due, and Draw
 * copies the picture to the frame buffer.
 */
#include "shell/IntroMovie.h"

#include "shell/Shell.h"
#include "veklib/platform/FrameBuffer.h"
#include "veklib/platform/VWindow.h"
#include "veklib/vekPlane.h"
#include "veklib/vekRectArea.h"
#include "veklib/vekShell.h"

#include <cstdio>

namespace {

// The low byte comes first: 0x40, 0x01 gives 0x0140, which is 320.
u16 ReadU16(const u8* p) { return static_cast<u16>(p[0] | (p[1] << 8)); }

u32 ReadU32(const u8* p)
{
    // Each byte is widened before its shift; as a plain int, a high byte of 0x80 or more would run
    // into the sign bit.
    return static_cast<u32>(p[0]) | static_cast<u32>(p[1]) << 8 | static_cast<u32>(p[2]) << 16 |
           static_cast<u32>(p[3]) << 24;
}

}  // namespace

bool MovieFile::Parse(const u8* data, size_t size, std::string* error)
{
    // Empties the frame tables and the header, so that a failed movie has no frames to play.
    auto fail = [&](const char* why) {
        if (error)
            *error = why;
        m_frameOffsets.clear();
        m_frameSizes.clear();
        m_header = {};
        return false;
    };
    if (!data || size < static_cast<size_t>(kMovieHeaderSize))
        return fail("too short for its header");
    if (data[0] != 'Z' || data[1] != 'M' || data[2] != 'V' || data[3] != '1')
        return fail("not a movie file");
    MovieHeader header;
    header.width = ReadU16(data + 4);
    header.height = ReadU16(data + 6);
    header.frameCount = ReadU16(data + 8);
    header.ticksPerFrame = ReadU16(data + 10);
    header.paletteSize = ReadU16(data + 12);
    header.flags = ReadU16(data + 14);
    header.soundNumber = ReadU32(data + 16);
    if (header.width < 1 || header.width > kMaxMovieWidth || header.height < 1 || header.height > kMaxMovieHeight)
        return fail("picture size out of range");
    if (header.frameCount < 1 || header.frameCount > kMaxMovieFrames)
        return fail("frame count out of range");
    // The lower bound also matters to Doit, which divides by this value.
    if (header.ticksPerFrame < 1 || header.ticksPerFrame > 60)
        return fail("frame time out of range");
    if (header.paletteSize < 1 || header.paletteSize > 256)
        return fail("palette size out of range");
    if (header.flags != 0)
        return fail("unknown flags");
    size_t at = kMovieHeaderSize;
    const size_t paletteBytes = static_cast<size_t>(header.paletteSize) * 3;
    // Comparing with what is left, rather than adding to the position, cannot overflow, as the
    // position never passes size.
    if (size - at < paletteBytes)
        return fail("palette cut short");
    // Must be set before the frames are tried, because ApplyFrame takes the picture's palette size
    // from it.
    m_header = header;
    m_palette.assign(header.paletteSize, 0);
    // The file's first byte of a colour ends up lowest: 0x10, 0x20, 0x30 becomes 0xFF302010.
    for (u16 i = 0; i < header.paletteSize; ++i, at += 3)
        m_palette[i] = 0xFF000000u | static_cast<u32>(data[at]) | static_cast<u32>(data[at + 1]) << 8 |
                       static_cast<u32>(data[at + 2]) << 16;
    // The movie keeps its own copy, so the caller's buffer may go after this call.
    m_data.assign(data, data + size);
    m_frameOffsets.clear();
    m_frameSizes.clear();
    // Every frame is decoded once here, so that playing can never meet a bad one.
    std::vector<u8> pixels(static_cast<size_t>(header.width) * header.height, 0);
    // All frames run over the same scratch picture, as they will when played.
    for (u16 frame = 0; frame < header.frameCount; ++frame) {
        if (size - at < 4)
            return fail("frame size cut short");
        const u32 frameSize = ReadU32(m_data.data() + at);
        at += 4;
        if (size - at < frameSize)
            return fail("frame cut short");
        if (!ApplyFrame(m_data.data() + at, frameSize, &pixels))
            return fail("frame codes do not cover the picture");
        m_frameOffsets.push_back(at);
        m_frameSizes.push_back(frameSize);
        at += frameSize;
    }
    if (at != size)
        return fail("bytes after the last frame");
    Rewind();
    return true;
}

bool MovieFile::Load(const char* path, std::string* error)
{
    std::FILE* file = path && *path ? std::fopen(path, "rb") : nullptr;
    if (!file) {
        if (error)
            *error = "cannot be opened";
        return false;
    }
    std::vector<u8> bytes;
    bool tooLarge = false;
    u8 buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        // Tested before the block is added, so the buffer never grows past the limit.
        if (bytes.size() + n > static_cast<size_t>(kMaxMovieFileSize)) {
            tooLarge = true;
            break;
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    const bool readError = std::ferror(file) != 0;
    std::fclose(file);
    if (tooLarge || readError) {
        if (error)
            *error = tooLarge ? "too large" : "cannot be read";
        return false;
    }
    return Parse(bytes.data(), bytes.size(), error);
}

// Codes below 0x80 copy the next code + 1 indexes; 0x80 to 0xBF repeat one index; 0xC0 and up
// leave pixels as the last frame had them. The latter two count (code & 0x3F) + 1 pixels. So 0x02
// 5 6 7 writes three pixels, 0x83 9 writes four nines, and 0xC9 skips ten.
bool MovieFile::ApplyFrame(const u8* codes, size_t size, std::vector<u8>* pixels) const
{
    const size_t total = pixels->size();
    const u16 colours = m_header.paletteSize;
    size_t at = 0, pixel = 0;
    while (at < size) {
        const u8 code = codes[at++];
        const size_t count = code < 0x80 ? static_cast<size_t>(code) + 1 : static_cast<size_t>(code & 0x3F) + 1;
        // No code may reach past the end of the picture.
        if (total - pixel < count)
            return false;
        if (code < 0x80) {
            if (size - at < count)
                return false;
            for (size_t i = 0; i < count; ++i) {
                if (codes[at + i] >= colours)
                    return false;
                (*pixels)[pixel + i] = codes[at + i];
            }
            at += count;
        } else if (code < 0xC0) {
            if (at >= size || codes[at] >= colours)
                return false;
            for (size_t i = 0; i < count; ++i)
                (*pixels)[pixel + i] = codes[at];
            ++at;
        }
        pixel += count;
    }
    // A frame must account for every pixel, skipped ones included, so an empty frame fails.
    return pixel == total;
}

void MovieFile::Rewind()
{
    m_pixels.assign(static_cast<size_t>(m_header.width) * m_header.height, 0);
    m_iNextFrame = 0;
}

bool MovieFile::DecodeNextFrame()
{
    if (m_iNextFrame >= static_cast<i32>(m_frameOffsets.size()))
        return false;
    const size_t frame = static_cast<size_t>(m_iNextFrame++);
    return ApplyFrame(m_data.data() + m_frameOffsets[frame], m_frameSizes[frame], &m_pixels);
}

IntroMovieView::IntroMovieView(MovieFile* movie) : m_poMovie(movie) {}

IntroMovieView::~IntroMovieView()
{
    if (m_iSound != 0 && shell)
        shell->StopSound(m_iSound, false);
    delete m_poMovie;
}

void IntroMovieView::Start(i32 planeWidth, i32 planeHeight)
{
    m_poMovie->Rewind();
    // The first frame is ready at once, without waiting for Doit.
    m_poMovie->DecodeNextFrame();
    vekView::SetPosition(planeWidth / 2 - m_poMovie->Width() / 2, planeHeight / 2 - m_poMovie->Height() / 2);
    vekFeature::SetSize(m_poMovie->Width(), m_poMovie->Height());
    m_iStartTick = VEKshell ? VEKshell->GetTime() : 0;
    m_bStarted = true;
    m_bDone = false;
    m_iSound = static_cast<i32>(m_poMovie->Header().soundNumber);
    if (m_iSound != 0 && shell)
        shell->PlaySound(m_iSound, nullptr, 0, -1, -1);
    Invalidate();
}

void IntroMovieView::Doit()
{
    vekProp::Doit();
    if (!m_bStarted || m_bDone || !VEKshell)
        return;
    const i32 elapsed = VEKshell->GetTime() - m_iStartTick;
    const i32 frames = m_poMovie->FrameCount();
    // The first frame is due from the start: at 6 ticks a frame, 13 elapsed ticks give 13 / 6 + 1
    // = 3 frames. A movie of 10 frames is done at tick 60, after its last frame has had its full
    // time.
    const i32 due = elapsed / m_poMovie->Header().ticksPerFrame + 1;
    if (due > frames) {
        m_bDone = true;
        return;
    }
    bool changed = false;
    // A late call catches up by decoding each frame in between, since a frame builds on the one
    // before; only the last is drawn.
    while (m_poMovie->DecodedFrames() < due && m_poMovie->DecodeNextFrame())
        changed = true;
    if (changed)
        Invalidate();
}

void IntroMovieView::Draw(const Rect& update)
{
    if (!m_bStarted || !m_poPlane || IsHidden())
        return;
    VWindow* window = m_poPlane->GetWindow();
    FrameBuffer* frame = window ? window->GetFrameBuffer() : nullptr;
    if (!frame || frame->GetBytesPerPixel() != 4)
        return;
    // Only the part of the movie inside the update area is drawn; both are in plane coordinates,
    // and the plane's position is added to reach the screen.
    const Rect area = IntersectRects(m_rRect, update);
    if (IsRectEmpty(area))
        return;
    const i32 width = m_poMovie->Width();
    const std::vector<u8>& pixels = m_poMovie->Pixels();
    for (i32 y = area.top; y < area.bottom; ++y) {
        const i32 screenY = y + m_poPlane->GetY();
        if (screenY < 0 || screenY >= frame->GetHeight())
            continue;
        // Movie rows count from the view's own top, so a partial update still starts at the right
        // row.
        const u8* source = pixels.data() + static_cast<size_t>(y - m_rRect.top) * width;
        u8* row = frame->GetRow(screenY);
        for (i32 x = area.left; x < area.right; ++x) {
            const i32 screenX = x + m_poPlane->GetX();
            if (screenX < 0 || screenX >= frame->GetWidth())
                continue;
            MixPixel(row + screenX * 4, m_poMovie->PaletteColour(source[x - m_rRect.left]), kMixBlend);
        }
    }
}
