/*
 * Runs the texdump program as a child process and checks its listing, its exit codes and the PNG
 * files it writes. One test reads stored fixtures; the other builds a small texture with TEX,
 * saves it, has the tool dump it and reads the picture back through libpng to compare pixels. The
 * program and the fixtures are found through two environment variables, which must both be set
 * before the tests start.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "veklib/platform/TEX.h"

namespace {

std::string Tool() { return std::string(std::getenv("ZELBO_PROGRAM_DIR")) + "/tools/texdump"; }
std::string Fixture(const char* name) { return std::string(std::getenv("ZELBO_TEST_DATA")) + "/tex/" + name; }

// Runs the tool with fixed arguments (paths of our own, no shell characters) and collects stdout.
int RunTool(const std::string& arguments, std::string& output)
{
    // Standard error is dropped, so the output holds only the listing. Text is appended to the
    // caller's string, which should start empty.
    FILE* pipe = popen((Tool() + " " + arguments + " 2>/dev/null").c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[512];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    // pclose returns a wait status, not the exit code. A child ended by a signal gives -1, which
    // no exit code can equal.
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<u8> ReadPng(const std::string& path, u32& width, u32& height)
{
    // libpng's simplified reader wants a zeroed struct with the version set before the first call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    std::vector<u8> pixels;
    // On failure the vector is empty and width and height keep the caller's values, so the caller
    // sets them to 0 beforehand.
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return pixels;
    // The format is chosen before the buffer is sized, because PNG_IMAGE_SIZE depends on it: 3 x 1
    // pixels in RGBA take 12 bytes.
    image.format = PNG_FORMAT_RGBA;
    pixels.resize(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    width = image.width;
    height = image.height;
    return pixels;
}

} // namespace

TEST(Texdump, ListsLoopsCelsAndRunKinds)
{
    std::string out;
    EXPECT_EQ(RunTool(Fixture("valid_mixed.tex"), out), 0);
    EXPECT_NE(out.find("2 loops"), std::string::npos) << out;
    EXPECT_NE(out.find("cel 0: 36 x 3, offset (-2, 4)"), std::string::npos) << out;
    EXPECT_NE(out.find("repeat (8): 3 runs, 36 px"), std::string::npos) << out;
    EXPECT_NE(out.find("direct-repeat (136)"), std::string::npos) << out;

    std::string damaged;
    // Exit codes tell the cases apart: 0 for a listing, 1 for a damaged file, 2 for a call without
    // arguments.
    EXPECT_EQ(RunTool(Fixture("long_run.tex"), damaged), 1);
    std::string usage;
    EXPECT_EQ(RunTool("", usage), 2);
}

TEST(Texdump, WritesEachCelAsPng)
{
    // A built image with a translucent pixel, written out and dumped.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("texdump-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // Three pixels: opaque, fully clear and half translucent. The same bytes are expected back, so
    // the trip through the palette must lose neither colour nor alpha.
    std::vector<u8> rgba = {200, 10, 20, 255, 0, 0, 0, 0, 30, 40, 250, 128};
    TEX tex;
    tex.AddImage(rgba.data(), 3, 1, kTexModePalette, false, false);
    tex.QuantizeGroup(kTexModePalette);
    // Sized only after quantizing, and WriteData must then report exactly this many bytes.
    std::vector<u8> data(tex.GetDataSize());
    ASSERT_EQ(tex.WriteData(data.data()), data.size());
    const std::string file = (dir / "built.tex").string();
    FILE* f = std::fopen(file.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(data.data(), 1, data.size(), f);
    std::fclose(f);

    std::string out;
    ASSERT_EQ(RunTool(file + " --png " + (dir / "cel").string(), out), 0) << out;
    u32 w = 0, h = 0;
    // The argument after --png is a prefix; the tool adds two indexes, both 0 for the single image
    // here.
    const std::vector<u8> png = ReadPng((dir / "cel-0-0.png").string(), w, h);
    ASSERT_EQ(w, 3u);
    ASSERT_EQ(h, 1u);
    EXPECT_EQ(png, (std::vector<u8>{200, 10, 20, 255, 0, 0, 0, 0, 30, 40, 250, 128}));
    std::filesystem::remove_all(dir);
}
