/*
 * Two cursors walk a byte buffer, one writing and one reading, and build wide numbers from single
 * bytes, so the format does not depend on the machine's byte order. No types or lengths are
 * stored: reads must follow the order and widths of the writes, and the caller must provide a
 * buffer long enough for them, as the cursors hold no end.
 */
#pragma once
// Little-endian cursors over byte buffers, for records that go to files field by field.
#include "base/Types.h"

#include <cstring>

class LittleEndianWriter {
public:
    explicit LittleEndianWriter(u8* out) : m_p(out) {}
    void U8(u8 v) { *m_p++ = v; }
    void I8(i8 v) { U8(static_cast<u8>(v)); }
    void U32(u32 v)
    {
        // The lowest byte goes first: 0x12345678 is written as 78 56 34 12.
        for (int i = 0; i < 4; ++i)
            U8(static_cast<u8>(v >> (8 * i)));
    }
    void I32(i32 v) { U32(static_cast<u32>(v)); }
    void U64(u64 v)
    {
        for (int i = 0; i < 8; ++i)
            U8(static_cast<u8>(v >> (8 * i)));
    }
    // IEEE 754 binary64, as its bit pattern.
    void F64(double v)
    {
        u64 bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        U64(bits);
    }
    void Bytes(const void* data, size_t n)
    {
        if (n == 0)
            return;  // an empty block may have no storage at all
        std::memcpy(m_p, data, n);
        m_p += n;
    }
    void Zeros(size_t n)
    {
        std::memset(m_p, 0, n);
        m_p += n;
    }

private:
    u8* m_p;
};

class LittleEndianReader {
public:
    explicit LittleEndianReader(const u8* in) : m_p(in) {}
    u8 U8() { return *m_p++; }
    i8 I8() { return static_cast<i8>(U8()); }
    u32 U32()
    {
        u32 v = 0;
        // Each byte is widened before the shift; as a plain int, a high byte shifted by 24 could
        // reach the sign bit.
        for (int i = 0; i < 4; ++i)
            v |= static_cast<u32>(U8()) << (8 * i);
        return v;
    }
    i32 I32() { return static_cast<i32>(U32()); }
    u64 U64()
    {
        u64 v = 0;
        for (int i = 0; i < 8; ++i)
            v |= static_cast<u64>(U8()) << (8 * i);
        return v;
    }
    double F64()
    {
        u64 bits = U64();
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    void Bytes(void* data, size_t n)
    {
        if (n == 0)
            return;
        std::memcpy(data, m_p, n);
        m_p += n;
    }
    void Skip(size_t n) { m_p += n; }

private:
    const u8* m_p;
};
