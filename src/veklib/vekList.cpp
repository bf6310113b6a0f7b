/*
 * Keeps object pointers packed in one heap array that doubles when it fills. The four adding
 * methods end in InsertAt, which grows the array and opens a gap, while Remove closes the gap it
 * leaves. Slots from m_iCount upward hold null, and SetAt relies on that when it writes beyond the
 * end.
 */
#include "veklib/vekList.h"

#include <cstdint>
#include <cstring>
#include <new>

namespace {
constexpr i32 kInitialCapacity = 32;
}

vekList::vekList() { GrowTo(kInitialCapacity); }

vekList::~vekList() { delete[] m_ppItems; }

// On a refused allocation the list keeps its old array and the caller drops the insertion.
bool vekList::GrowTo(i32 capacity)
{
    vekObject** items = new (std::nothrow) vekObject*[capacity]();
    if (!items)
        return false;
    // The new array starts zeroed, so the slots after the copied items are null. The requested
    // capacity must be at least m_iCount.
    if (m_iCount)
        std::memcpy(items, m_ppItems, sizeof(vekObject*) * m_iCount);
    delete[] m_ppItems;
    m_ppItems = items;
    m_iCapacity = capacity;
    return true;
}

void vekList::InsertAt(i32 index, vekObject* item)
{
    // The capacity is still 0 if the constructor's allocation was refused, and doubling 0 would
    // never grow the array.
    if (m_iCount >= m_iCapacity && !GrowTo(m_iCapacity ? m_iCapacity * 2 : kInitialCapacity))
        return;
    if (index < m_iCount)
        std::memmove(m_ppItems + index + 1, m_ppItems + index, sizeof(vekObject*) * (m_iCount - index));
    m_ppItems[index] = item;
    ++m_iCount;
}

void vekList::AddToEnd(vekObject* item) { InsertAt(m_iCount, item); }

void vekList::AddToFront(vekObject* item) { InsertAt(0, item); }

void vekList::AddAt(i32 index, vekObject* item)
{
    if (index >= 0 && index <= m_iCount)
        InsertAt(index, item);
}

void vekList::AddAfter(vekObject* existing, vekObject* item)
{
    i32 index = IndexOf(existing);
    if (index != -1)
        InsertAt(index + 1, item);
}

void vekList::Remove(vekObject* item)
{
    i32 index = IndexOf(item);
    if (index == -1)
        return;
    --m_iCount;
    std::memmove(m_ppItems + index, m_ppItems + index + 1, sizeof(vekObject*) * (m_iCount - index));
    // The shift leaves the last pointer standing twice, so the old end slot is cleared.
    m_ppItems[m_iCount] = nullptr;
}

// A negative index has no slot and is ignored.
void vekList::SetAt(i32 index, vekObject* item)
{
    if (index < 0)
        return;
    if (index >= m_iCapacity) {
        // Doubling in 64 bits cannot wrap before the INT32_MAX check. From capacity 32, index 100
        // leads to 64 and then 128.
        i64 capacity = m_iCapacity ? m_iCapacity : kInitialCapacity;
        while (index >= capacity)
            capacity *= 2;
        if (capacity > INT32_MAX || !GrowTo(static_cast<i32>(capacity)))
            return;
    }
    m_ppItems[index] = item;
    // Setting index 5 in a list of two makes the size 6, with null in slots 2 to 4.
    if (index >= m_iCount)
        m_iCount = index + 1;
}

void vekList::Release()
{
    if (m_iCount)
        std::memset(m_ppItems, 0, sizeof(vekObject*) * m_iCount);
    m_iCount = 0;
}

// Stable bubble sort: only a pair that compares greater is swapped.
void vekList::Sort(CompareFunction compare)
{
    for (i32 i = 0; i < m_iCount; ++i) {
        for (i32 j = 0; j < m_iCount - 1 - i; ++j) {
            if (compare(m_ppItems[j], m_ppItems[j + 1]) > 0) {
                vekObject* swap = m_ppItems[j];
                m_ppItems[j] = m_ppItems[j + 1];
                m_ppItems[j + 1] = swap;
            }
        }
    }
}
