#pragma once
#include "veklib/platform/Object.h"
#include "base/Types.h"

// Owning list of platform objects with a built-in cursor: one forward and one backward walk.
// Elements are deleted by the list (destructor, DeleteAll); Remove only takes them out.
class List : public Object {
public:
    List();
    ~List() override;
    List(const List&) = delete;
    List& operator=(const List&) = delete;

    void Add(Object* element) { InsertAt(element, m_iCount); }
    void InsertAt(Object* element, i32 index);
    void AddToFront(Object* element) { InsertAt(element, 0); }
    void InsertAfter(Object* existing, Object* element);
    void Remove(Object* element);
    void RemoveAt(i32 index);
    void MoveToFront(Object* element);
    void DeleteAll();

    Object* At(i32 index) const
    {
        return (index >= 0 && index < m_iCount) ? m_ppItems[index] : nullptr;
    }
    i32 Count() const { return m_iCount; }

    Object* First()
    {
        m_iForward = 1;
        m_iBackward = 0;
        return At(0);
    }
    Object* Next() { return m_iForward < m_iCount ? At(m_iForward++) : nullptr; }
    Object* Last()
    {
        m_iBackward = m_iCount - 1;
        return At(m_iBackward);
    }
    Object* Prev() { return m_iBackward > 0 ? At(--m_iBackward) : nullptr; }

private:
    bool Grow();
    bool FindForward(Object* element);

    i32 m_iCount = 0;
    Object** m_ppItems = nullptr;
    i32 m_iCapacity = 0;
    i32 m_iForward = 0;   // 1-based position of the forward walk
    i32 m_iBackward = 0;  // 0-based index of the backward walk
};
