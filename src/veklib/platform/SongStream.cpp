/*
 * Feeds a song to the output in fixed blocks from one read position that Fill and Refill share.
 * Fill must run first, as Refill accepts only buffers it made. Each block has a byte count, and
 * bytes beyond it are not part of the song.
 */
#include "veklib/platform/SongStream.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "veklib/platform/Song.h"

SongStream::SongStream(Song* song) : m_poSong(song), m_uReadPosition(song->GetStreamStart()) {}

SongStream::~SongStream()
{
    for (u8* block : m_pBlocks)
        delete[] block;
}

u32 SongStream::ReadBlock(i32 index)
{
    std::FILE* file = m_poSong->GetStreamFile();
    // The seek is repeated for each block because other readers may have moved a shared file.
    if (!file || std::fseek(file, static_cast<long>(m_uReadPosition), SEEK_SET) != 0)
        return 0;
    return static_cast<u32>(std::fread(m_pBlocks[index], 1, kBufferSize, file));
}

i32 SongStream::Fill()
{
    const u64 end = static_cast<u64>(m_poSong->GetStreamStart()) + m_poSong->GetStreamLength();
    m_uReadPosition = m_poSong->GetStreamStart();
    for (i32 i = 0; i < kBufferCount; ++i) {
        m_pBlocks[i] = new (std::nothrow) u8[kBufferSize];
        if (!m_pBlocks[i])
            break;
        std::memset(m_pBlocks[i], 0, kBufferSize);
        m_iBuffers = i + 1;
        u64 count = ReadBlock(i);
        // A full read can run past the song into whatever follows in the file, so the count is
        // cut: 100000 bytes fill the buffers with 65536, 34464 and then 0.
        if (m_uReadPosition + count > end)
            count = end > m_uReadPosition ? end - m_uReadPosition : 0;
        m_uCounts[i] = static_cast<u32>(count);
        m_uReadPosition += static_cast<u32>(count);
    }
    return m_iBuffers;
}

void SongStream::Refill(i32 index)
{
    if (index < 0 || index >= m_iBuffers)
        return;
    const u64 start = m_poSong->GetStreamStart();
    const u64 end = start + m_poSong->GetStreamLength();
    const u64 read = ReadBlock(index);
    // A song ending exactly on a block boundary gives one block of count 0 before it starts over.
    if (read < kBufferSize || m_uReadPosition + read > end) {
        m_uCounts[index] = static_cast<u32>(end > m_uReadPosition ? std::min<u64>(read, end - m_uReadPosition) : 0);
        m_uReadPosition = static_cast<u32>(start);
    } else {
        m_uCounts[index] = kBufferSize;
        m_uReadPosition += kBufferSize;
    }
}
