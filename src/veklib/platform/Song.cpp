/*
 * Prepares a "WAV " resource for streaming by narrowing its stream range to the samples and
 * reading their format. Both constructors end in ReadHeader, which needs the stream fields already
 * set. A song that cannot be streamed has its stream closed, so a null stream file is the sign to
 * test for.
 */
#include "veklib/platform/Song.h"

#include "veklib/platform/WaveFile.h"

Song::Song(u32 number, ResourceManager* manager)
    : Resource(MakeResourceType('W', 'A', 'V', ' '), number, manager, kResourceStream)
{
    ReadHeader();
}

Song::Song(u32 number, std::FILE* file, u32 offset, u32 length, bool fileOwned, ResourceManager* manager)
    : Resource(MakeResourceType('W', 'A', 'V', ' '), number, nullptr, 0, manager)
{
    m_streamFile = file;
    m_streamOffset = offset;
    m_streamLength = length;
    m_streamFileOwned = fileOwned;
    ReadHeader();
}

void Song::CloseStream()
{
    // A file that is not owned is shared with other readers and must stay open.
    if (m_streamFile && m_streamFileOwned)
        std::fclose(m_streamFile);
    m_streamFile = nullptr;
    m_streamOffset = 0;
    m_streamLength = 0;
    m_streamFileOwned = false;
}

void Song::ReadHeader()
{
    if (!m_streamFile)
        return;
    // Too short to hold the header and the tail the stream leaves off: nothing to play.
    if (m_streamLength < kLengthCut) {
        // Stopping here also keeps the subtraction below from wrapping under zero.
        CloseStream();
        return;
    }
    // The header is read from the old start, as the offset moves past it first. A resource at 1000
    // of 10046 bytes becomes a stream at 1044 of 10000.
    const u32 resourceStart = m_streamOffset;
    m_streamOffset += kHeaderSkip;
    m_streamLength -= kLengthCut;

    u8 header[36] = {};
    if (std::fseek(m_streamFile, static_cast<long>(resourceStart), SEEK_SET) != 0 ||
        std::fread(header, 1, sizeof header, m_streamFile) != sizeof header) {
        CloseStream();
        return;
    }
    if (ReadLE32(header) != MakeFourCC('R', 'I', 'F', 'F') && ReadLE32(header + 8) != MakeFourCC('W', 'A', 'V', 'E') &&
        ReadLE32(header + 12) != MakeFourCC('f', 'm', 't', ' '))
        return;  // raw data: 8-bit mono at 22050 Hz
    m_uBits = ReadLE16(header + 34);
    m_uChannels = ReadLE16(header + 22);
    m_uRate = ReadLE32(header + 24);
    m_uFlags = m_uBits == 8 ? kFlag8Bit : 0;
    // A header the output cannot stream is a damaged song.
    if ((m_uBits != 8 && m_uBits != 16) || (m_uChannels != 1 && m_uChannels != 2) || m_uRate < 1000 ||
        m_uRate > 192000)
        CloseStream();
}
