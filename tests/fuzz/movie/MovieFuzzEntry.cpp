// The intro movie on arbitrary bytes: a movie is taken only whole, and then every frame decodes
// to exactly the picture's pixels, every one an index of its palette.
#include "shell/IntroMovie.h"
#include "support/FuzzSupport.h"

#include <string>

namespace {

constexpr i32 kMaxFrames = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MovieFile movie;
    std::string error;
    if (!movie.Parse(data, size, &error))
        return 0;
    const std::size_t pixels = static_cast<std::size_t>(movie.Width()) * static_cast<std::size_t>(movie.Height());
    for (i32 frame = 0; frame < kMaxFrames && movie.DecodeNextFrame(); ++frame) {
        FuzzCheck(movie.Pixels().size() == pixels);
        for (u8 index : movie.Pixels()) {
            FuzzCheck(index < movie.Header().paletteSize);
            movie.PaletteColour(index);
        }
    }
    movie.Rewind();
    FuzzCheck(movie.DecodedFrames() == 0);
    return 0;
}
