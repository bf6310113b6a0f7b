#pragma once
#include "base/Types.h"

class Song;

// The read side of a streamed song: eight 64 KB buffers filled from the song's file, refilled one
// at a time as the output finishes each, going back to the song's start after its end so that the
// song repeats without end. The file is read on the program's thread only.
class SongStream {
public:
    static constexpr i32 kBufferCount = 8;
    static constexpr u32 kBufferSize = 0x10000;

    explicit SongStream(Song* song);  // not owned; must have a stream file
    ~SongStream();
    SongStream(const SongStream&) = delete;
    SongStream& operator=(const SongStream&) = delete;

    // Allocates the buffers and reads the song's first bytes into them in order; a buffer that
    // could not be allocated ends the setup there. Answers the number of buffers made.
    i32 Fill();
    // Reads the next block into buffer index after the output has finished with it.
    void Refill(i32 index);

    i32 GetBufferCount() const { return m_iBuffers; }
    const u8* GetBuffer(i32 index) const { return m_pBlocks[index]; }
    u32 GetByteCount(i32 index) const { return m_uCounts[index]; }
    u32 GetReadPosition() const { return m_uReadPosition; }

private:
    u32 ReadBlock(i32 index);

    Song* m_poSong;
    u8* m_pBlocks[kBufferCount] = {};
    u32 m_uCounts[kBufferCount] = {};
    i32 m_iBuffers = 0;
    u32 m_uReadPosition = 0;
};
