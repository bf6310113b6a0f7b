#include "veklib/platform/List.h"

#include <cstring>
#include <new>

namespace {
constexpr i32 kListGrowth = 10;
}

List::List()
    : m_ppItems(new (std::nothrow) Object*[kListGrowth]()), m_iCapacity(m_ppItems ? kListGrowth : 0)
{
}

List::~List()
{
    DeleteAll();
    delete[] m_ppItems;
}

// On a refused allocation the list keeps its old array and the insertion is dropped.
bool List::Grow()
{
    i32 capacity = m_iCapacity + kListGrowth;
    Object** items = new (std::nothrow) Object*[capacity]();
    if (!items)
        return false;
    if (m_iCount)
        std::memcpy(items, m_ppItems, sizeof(Object*) * m_iCount);
    delete[] m_ppItems;
    m_ppItems = items;
    m_iCapacity = capacity;
    return true;
}

void List::InsertAt(Object* element, i32 index)
{
    if (index < 0 || index > m_iCount)
        return;
    if (m_iCount >= m_iCapacity && !Grow())
        return;
    if (index < m_iCount)
        std::memmove(m_ppItems + index + 1, m_ppItems + index, sizeof(Object*) * (m_iCount - index));
    m_ppItems[index] = element;
    ++m_iCount;
}

// The search is a forward walk: it leaves the forward position on the element found (or at the
// end, or at a null element, which ends it); the backward walk is left alone.
bool List::FindForward(Object* element)
{
    for (m_iForward = 1; m_iForward <= m_iCount; ++m_iForward) {
        Object* item = m_ppItems[m_iForward - 1];
        if (!item)
            return false;
        if (item == element)
            return true;
    }
    m_iForward = m_iCount;
    return false;
}

void List::InsertAfter(Object* existing, Object* element)
{
    if (FindForward(existing))
        InsertAt(element, m_iForward);
}

void List::Remove(Object* element)
{
    if (FindForward(element))
        RemoveAt(m_iForward - 1);
}

void List::RemoveAt(i32 index)
{
    if (index < 0 || index >= m_iCount)
        return;
    --m_iCount;
    if (index < m_iCount)
        std::memmove(m_ppItems + index, m_ppItems + index + 1, sizeof(Object*) * (m_iCount - index));
    m_ppItems[m_iCount] = nullptr;
}

void List::MoveToFront(Object* element)
{
    Remove(element);
    AddToFront(element);
}

void List::DeleteAll()
{
    // Taken out before it is deleted, so a destructor that looks at the list sees it gone.
    while (m_iCount > 0) {
        --m_iCount;
        Object* element = m_ppItems[m_iCount];
        m_ppItems[m_iCount] = nullptr;
        delete element;
    }
}
