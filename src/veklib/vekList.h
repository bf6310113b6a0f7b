#pragma once
#include "base/Types.h"
#include "veklib/vekObject.h"

// Ordered array of engine object pointers (casts, planes, widgets, hands). It never owns its
// items: an item must be removed from every list holding it before it is deleted.
class vekList : public vekObject {
public:
    using CompareFunction = int (*)(vekObject* a, vekObject* b);

    vekList();
    ~vekList() override;
    vekList(const vekList&) = delete;
    vekList& operator=(const vekList&) = delete;

    void AddToEnd(vekObject* item);
    void AddToFront(vekObject* item);
    void AddAfter(vekObject* existing, vekObject* item);
    // At index 0..Size(); anything else is ignored.
    void AddAt(i32 index, vekObject* item);
    void Remove(vekObject* item);
    void SetAt(i32 index, vekObject* item);
    void Release();
    void Sort(CompareFunction compare);

    i32 Size() const { return m_iCount; }
    bool IsEmpty() const { return m_iCount == 0; }
    bool Contains(vekObject* item) const { return IndexOf(item) != -1; }
    i32 IndexOf(vekObject* item) const
    {
        for (i32 i = 0; i < m_iCount; ++i)
            if (m_ppItems[i] == item)
                return i;
        return -1;
    }
    vekObject* At(i32 index) const
    {
        return (index >= 0 && index < m_iCount) ? m_ppItems[index] : nullptr;
    }
    i32 Capacity() const { return m_iCapacity; }

private:
    bool GrowTo(i32 capacity);
    void InsertAt(i32 index, vekObject* item);

    i32 m_iCount = 0;
    i32 m_iCapacity = 0;
    vekObject** m_ppItems = nullptr;
};
