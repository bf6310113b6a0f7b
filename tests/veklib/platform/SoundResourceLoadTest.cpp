// Sounds and songs found through the resource loader: loose files and packs.
#include "veklib/platform/Song.h"
#include "veklib/platform/SongStream.h"
#include "veklib/platform/Sound.h"

#include <gtest/gtest.h>

#include "support/ResourceFixture.h"
#include "support/SoundTestSupport.h"

namespace {

using namespace soundtest;

std::string Text(const Bytes& b) { return std::string(b.begin(), b.end()); }

class SoundLoad : public ResourceFixture {
protected:
    SoundLoad()
    {
        ResourceManager::AddResourceFolder(Folder("res").c_str());
        ResourceManager::AddPrfFolder(Folder("packs").c_str());
        ResourceManager::AddPrfName("sounds.prf");
    }
};

TEST_F(SoundLoad, SoundsFromLooseFilesAndPacks)
{
    // The compressed sound is 33 bytes: 32 of header with byte 8 set to 4, then one data byte,
    // 0x07. That single byte must give two frames, the first sample being 11.
    Bytes cmp(32, 0);
    cmp[8] = 4;
    cmp.push_back(0x07);
    m_folder.Write("res/8300.WAV", Text(Wave(1, 22050, 8, Bytes(100, 140))));
    WritePack("packs/sounds.prf", {{"WAV ", 8301, Text(Wave(2, 44100, 16, Bytes(400, 1)))}, {"CMP ", 8302, Text(cmp)}});
    StartApplication();

    Sound loose(8300, nullptr);
    EXPECT_EQ(loose.GetFormat(), kSound8Mono);
    EXPECT_EQ(loose.GetFrameCount(), 100u);
    EXPECT_EQ(loose.GetManager(), Manager());
    Sound packed(8301, nullptr);
    EXPECT_EQ(packed.GetFormat(), kSound16Stereo);
    EXPECT_EQ(packed.GetRate(), 44100);
    // 400 data bytes at 2 channels of 2 bytes each make 100 frames.
    EXPECT_EQ(packed.GetFrameCount(), 100u);
    SoundC compressed(8302, nullptr);
    ASSERT_EQ(compressed.GetFrameCount(), 2u);
    EXPECT_EQ(compressed.GetSamples()[0], 11);
    Sound missing(8399, nullptr);
    EXPECT_EQ(missing.GetFormat(), kSoundNone);
    // 8300 exists as a WAV file only, so the compressed class must not pick it up.
    SoundC noCompressed(8300, nullptr);
    EXPECT_EQ(noCompressed.GetData(), nullptr);
}

TEST_F(SoundLoad, SongStreamsFromItsPacksRange)
{
    Bytes song = Wave(2, 22050, 16, Bytes());
    song.resize(44);
    // Each value depends on its position, so a read shifted by a few bytes shows up as a wrong
    // value.
    for (u32 i = 0; i < 70000; ++i)
        song.push_back(static_cast<u8>(i * 13));
    // These two bytes belong to the pack entry, yet the stream length checked below leaves them
    // out.
    song.push_back(0);
    song.push_back(0);
    // The neighbouring entries hold text, which would turn up in the stream if its range began too
    // early or ended too late.
    WritePack("packs/sounds.prf", {{"TEX ", 5, "before"}, {"WAV ", 2405004, Text(song)}, {"WAV ", 2405005, "after"}});
    StartApplication();

    Song streamed(2405004, nullptr);
    ASSERT_NE(streamed.GetStreamFile(), nullptr);
    EXPECT_FALSE(streamed.OwnsStreamFile());  // the pack's shared file
    EXPECT_EQ(streamed.GetStreamLength(), 70000u);
    EXPECT_EQ(streamed.GetBitsPerSample(), 16);
    EXPECT_EQ(streamed.GetChannels(), 2);
    SongStream stream(&streamed);
    stream.Fill();
    // One buffer takes 65536 bytes, so 4464 are left for the second, whose last index, 4463, holds
    // source byte 69999.
    EXPECT_EQ(stream.GetByteCount(0), 65536u);
    EXPECT_EQ(stream.GetByteCount(1), 70000u - 65536u);
    EXPECT_EQ(stream.GetBuffer(0)[1], static_cast<u8>(13));
    EXPECT_EQ(stream.GetBuffer(1)[70000 - 65536 - 1], static_cast<u8>(69999 * 13));

    Song missing(2405006, nullptr);
    EXPECT_EQ(missing.GetStreamFile(), nullptr);
}

}  // namespace
