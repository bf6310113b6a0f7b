/*
 * Moves fixed-width values in and out of a byte buffer and tests values read back. Both cursors
 * claim bytes through their Take, which checks the space, hands out the position and moves on. The
 * first failure clears m_ok for good, so a caller may run through a whole record and test Ok()
 * once at the end.
 */
#include "base/LittleEndian.h"

#include <cstring>

u8* LittleEndianWriter::Take(size_t n)
{
    // Subtracting keeps a huge n from wrapping the test, since m_pos never exceeds m_size.
    if (!m_ok || n > m_size - m_pos) {
        m_ok = false;
        return nullptr;
    }
    if (n == 0)
        return m_p;  // may be null: an empty block needs no storage
    u8* at = m_p + m_pos;
    m_pos += n;
    return at;
}

void LittleEndianWriter::Put(u64 v, size_t n)
{
    // Shifting makes the order independent of the host: 0x1234 in two bytes goes out as 34 12.
    if (u8* at = Take(n))
        for (size_t i = 0; i < n; ++i)
            at[i] = static_cast<u8>(v >> (8 * i));
}

void LittleEndianWriter::F64(double v)
{
    u64 bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    U64(bits);
}

void LittleEndianWriter::Bytes(const void* data, size_t n)
{
    if (u8* at = Take(n); at && n > 0)
        std::memcpy(at, data, n);
}

void LittleEndianWriter::Zeros(size_t n)
{
    if (u8* at = Take(n); at && n > 0)
        std::memset(at, 0, n);
}

const u8* LittleEndianReader::Take(size_t n)
{
    if (!m_ok || n > m_size - m_pos) {
        m_ok = false;
        return nullptr;
    }
    if (n == 0)
        return m_p;
    const u8* at = m_p + m_pos;
    m_pos += n;
    return at;
}

u64 LittleEndianReader::Get(size_t n)
{
    u64 v = 0;
    if (const u8* at = Take(n))
        for (size_t i = 0; i < n; ++i)
            v |= static_cast<u64>(at[i]) << (8 * i);
    return v;
}

double LittleEndianReader::F64()
{
    u64 bits = U64();
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

void LittleEndianReader::Bytes(void* data, size_t n)
{
    // An empty read ends here, so data may be null.
    if (n == 0)
        return;
    const u8* at = Take(n);
    if (at)
        std::memcpy(data, at, n);
    else
        std::memset(data, 0, n);
}

void LittleEndianReader::Skip(size_t n) { Take(n); }

// A bad byte such as 2 is still returned; only Ok() shows the failure.
u8 LittleEndianReader::Flag()
{
    u8 v = U8();
    Expect(IsRecordFlag(v));
    return v;
}

bool LittleEndianReader::Expect(bool condition)
{
    if (!condition)
        m_ok = false;
    return condition;
}

bool IsRecordSeat(i32 value, i32 seatCount) { return value >= 0 && value < seatCount; }

bool IsRecordSeatOrNone(i32 value, i32 seatCount)
{
    return value == -1 || IsRecordSeat(value, seatCount);
}

bool IsRecordFlag(u8 value) { return value <= 1; }

bool IsRecordCard(u16 code)
{
    // 0x020E splits into rank 14 and suit 2, which passes.
    const int rank = code & 0xFF;
    const int suit = code >> 8;
    return rank >= 2 && rank <= 14 && suit >= 1 && suit <= 5;
}

bool IsRecordStandardCard(u16 code) { return IsRecordCard(code) && (code >> 8) <= 4; }

bool AreRecordCardsOrEmpty(const u16* cards, i32 n, RecordCardTest isCard)
{
    for (i32 i = 0; i < n; ++i)
        if (cards[i] != 0 && !isCard(cards[i]))
            return false;
    return true;
}

bool AreRecordCardsPacked(const u16* cards, i32 n, RecordCardTest isCard)
{
    // Once a 0 is met, a later card fails: {0x0102, 0, 0x0103} is refused, {0x0102, 0, 0} passes.
    bool ended = false;
    for (i32 i = 0; i < n; ++i) {
        if (cards[i] == 0)
            ended = true;
        else if (ended || !isCard(cards[i]))
            return false;
    }
    return true;
}

bool RecordCardTally::Add(u16 code)
{
    if (code == 0)
        return true;
    // The code is its own index; 65,536 bits cover every u16.
    if (!m_isCard(code) || m_seen[code])
        return false;
    m_seen[code] = true;
    return true;
}

bool RecordCardTally::AddAll(const u16* cards, i32 n)
{
    for (i32 i = 0; i < n; ++i)
        if (!Add(cards[i]))
            return false;
    return true;
}
