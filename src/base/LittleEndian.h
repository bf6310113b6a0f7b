#pragma once
// Little-endian cursors over byte buffers of a known size, for records that go to files field by
// field, and the checks a restore makes on the fields it read. A cursor that would run past the
// end stops there: from then on it writes nothing, every read answers 0, and Ok() is false.
#include "base/Types.h"

#include <bitset>
#include <cstddef>

class LittleEndianWriter {
public:
    // No storage holds no bytes, whatever size comes with it.
    LittleEndianWriter(u8* out, size_t size) : m_p(out), m_size(out ? size : 0) {}
    void U8(u8 v) { Put(v, 1); }
    void I8(i8 v) { U8(static_cast<u8>(v)); }
    void U16(u16 v) { Put(v, 2); }
    void I16(i16 v) { U16(static_cast<u16>(v)); }
    void U32(u32 v) { Put(v, 4); }
    void I32(i32 v) { U32(static_cast<u32>(v)); }
    void U64(u64 v) { Put(v, 8); }
    // IEEE 754 binary64, as its bit pattern.
    void F64(double v);
    void Bytes(const void* data, size_t n);
    void Zeros(size_t n);

    size_t Position() const { return m_pos; }
    bool Ok() const { return m_ok; }

private:
    // A field is written whole or, when it does not fit, not at all.
    void Put(u64 v, size_t n);
    u8* Take(size_t n);

    u8* m_p;
    size_t m_size;
    size_t m_pos = 0;
    bool m_ok = true;
};

class LittleEndianReader {
public:
    // No data holds no bytes, whatever size comes with it: every read stops and answers 0.
    LittleEndianReader(const u8* in, size_t size) : m_p(in), m_size(in ? size : 0) {}
    u8 U8() { return static_cast<u8>(Get(1)); }
    i8 I8() { return static_cast<i8>(U8()); }
    u16 U16() { return static_cast<u16>(Get(2)); }
    i16 I16() { return static_cast<i16>(U16()); }
    u32 U32() { return static_cast<u32>(Get(4)); }
    i32 I32() { return static_cast<i32>(U32()); }
    u64 U64() { return Get(8); }
    double F64();
    void Bytes(void* data, size_t n);  // zeros once the reader has stopped
    void Skip(size_t n);
    // A byte that must be 0 or 1.
    u8 Flag();
    // A check on what was read: false stops the reader as running past the end does.
    bool Expect(bool condition);

    size_t Position() const { return m_pos; }
    size_t Remaining() const { return m_ok ? m_size - m_pos : 0; }
    bool Ok() const { return m_ok; }

private:
    u64 Get(size_t n);
    const u8* Take(size_t n);

    const u8* m_p;
    size_t m_size;
    size_t m_pos = 0;
    bool m_ok = true;
};

bool IsRecordSeat(i32 value, i32 seatCount);        // 0 .. seatCount - 1
bool IsRecordSeatOrNone(i32 value, i32 seatCount);  // -1 (no seat) as well
bool IsRecordFlag(u8 value);                         // 0 or 1

// A card code as records hold it: rank 2..14 in the low byte, suit 1..5 in the high byte. 0 is
// the empty slot and no card. A game whose deck is narrower or wider passes its own test.
using RecordCardTest = bool (*)(u16 code);
bool IsRecordCard(u16 code);
// A card of the standard 52-card deck: suits 1..4.
bool IsRecordStandardCard(u16 code);
// Every code a card or the empty slot.
bool AreRecordCardsOrEmpty(const u16* cards, i32 n, RecordCardTest isCard = IsRecordCard);
// The same, packed from the front: no card after the first empty slot.
bool AreRecordCardsPacked(const u16* cards, i32 n, RecordCardTest isCard = IsRecordCard);

// Marks each card a record holds once: a card seen twice, or one that fails the test, fails.
// Empty slots pass and are not marked.
class RecordCardTally {
public:
    explicit RecordCardTally(RecordCardTest isCard = IsRecordCard) : m_isCard(isCard) {}
    bool Add(u16 code);
    bool AddAll(const u16* cards, i32 n);

private:
    RecordCardTest m_isCard;
    std::bitset<65536> m_seen;
};
