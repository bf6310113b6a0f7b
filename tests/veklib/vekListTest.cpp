/*
 * Checks an array of object pointers that grows by doubling: its order, its null gaps, its sort
 * and who owns the items. Each test owns the items it adds, so the list only borrows them. Several
 * cases read the list back through Contents and compare addresses rather than keys. The last case
 * is separate: it looks up a font row and counts assertion reports through a file-level counter.
 */
#include "veklib/vekList.h"
#include "veklib/FTFontInfo.h"
#include "base/Assert.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Item : vekObject {
    Item(int k, int t = 0) : key(k), tag(t) {}
    int key;
    // Tells items with equal keys apart, which the sort test needs to see their order.
    int tag;
};

int CompareKeys(vekObject* a, vekObject* b)
{
    return static_cast<Item*>(a)->key - static_cast<Item*>(b)->key;
}

std::vector<vekObject*> Contents(const vekList& list)
{
    std::vector<vekObject*> out;
    for (i32 i = 0; i < list.Size(); ++i)
        out.push_back(list.At(i));
    return out;
}

int assertCount = 0;
void CountAssert(const char*, const char*, int) { ++assertCount; }

}  // namespace

TEST(vekList, CapacityDoublesAndReleaseKeepsIt)
{
    // One item more than the first capacity of 32, so the last append forces a doubling to 64. The
    // vector is filled beforehand because growing it later would move the items and leave the list
    // with dangling pointers.
    std::vector<Item> items(33, Item(0));
    vekList list;
    EXPECT_EQ(list.Capacity(), 32);
    EXPECT_TRUE(list.IsEmpty());
    for (Item& it : items)
        list.AddToEnd(&it);
    EXPECT_EQ(list.Size(), 33);
    EXPECT_EQ(list.Capacity(), 64);
    EXPECT_EQ(list.At(32), &items[32]);
    list.Release();
    EXPECT_EQ(list.Size(), 0);
    EXPECT_EQ(list.Capacity(), 64);
    // Index 0 is past the count now, so the bounds check alone could give this null.
    EXPECT_EQ(list.At(0), nullptr);
    // Released slots are null again: a later SetAt beyond the count exposes no stale pointer.
    list.SetAt(3, &items[0]);
    EXPECT_EQ(Contents(list), (std::vector<vekObject*>{nullptr, nullptr, nullptr, &items[0]}));
}

TEST(vekList, InsertionsAndRemovals)
{
    Item a(1), b(2), c(3), d(4), absent(9);
    vekList list;
    list.AddToEnd(&a);
    list.AddToEnd(&b);
    list.AddToFront(&c);
    list.AddAfter(&a, &d);
    // An anchor that is not in the list makes the call do nothing, so d appears once below.
    list.AddAfter(&absent, &d);
    EXPECT_EQ(Contents(list), (std::vector<vekObject*>{&c, &a, &d, &b}));
    EXPECT_EQ(list.IndexOf(&d), 2);
    EXPECT_EQ(list.IndexOf(&absent), -1);
    EXPECT_TRUE(list.Contains(&b));
    EXPECT_FALSE(list.Contains(&absent));

    list.AddToEnd(&a);  // held twice now
    list.Remove(&a);    // only the first goes
    EXPECT_EQ(Contents(list), (std::vector<vekObject*>{&c, &d, &b, &a}));
    list.Remove(&absent);
    EXPECT_EQ(list.Size(), 4);
    EXPECT_EQ(list.At(-1), nullptr);
    EXPECT_EQ(list.At(4), nullptr);
}

TEST(vekList, SetAtAppendsOrLeavesNullGaps)
{
    Item a(1), b(2), c(3);
    vekList list;
    list.AddToEnd(&a);
    list.SetAt(list.Size(), &b);
    EXPECT_EQ(Contents(list), (std::vector<vekObject*>{&a, &b}));
    // The count is 2, so this writes index 5: slots 2 to 4 become null and the count becomes 6.
    list.SetAt(list.Size() + 3, &c);
    EXPECT_EQ(Contents(list), (std::vector<vekObject*>{&a, &b, nullptr, nullptr, nullptr, &c}));
    list.SetAt(0, &c);
    EXPECT_EQ(list.At(0), &c);
    EXPECT_EQ(list.Size(), 6);

    list.SetAt(100, &a);  // grows by doubling until the index fits
    // Index 100 needs 101 slots: 32 doubles to 64, then to 128.
    EXPECT_EQ(list.Capacity(), 128);
    EXPECT_EQ(list.Size(), 101);
    EXPECT_EQ(list.At(100), &a);
    EXPECT_EQ(list.At(99), nullptr);

    list.SetAt(-1, &a);
    EXPECT_EQ(list.Size(), 101);
}

TEST(vekList, SortIsStable)
{
    // Tags number the items in insertion order, so a stable sort must leave key 3 with tags 0, 2,
    // 5 and key 1 with 1, 4.
    std::vector<Item> items{{3, 0}, {1, 1}, {3, 2}, {2, 3}, {1, 4}, {3, 5}, {0, 6}};
    vekList list;
    for (Item& it : items)
        list.AddToEnd(&it);
    list.Sort(CompareKeys);
    std::vector<std::pair<int, int>> got;
    for (i32 i = 0; i < list.Size(); ++i) {
        auto* it = static_cast<Item*>(list.At(i));
        got.emplace_back(it->key, it->tag);
    }
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{0, 6}, {1, 1}, {1, 4}, {2, 3}, {3, 0}, {3, 2}, {3, 5}}));

    vekList empty;
    empty.Sort(CompareKeys);
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(vekList, DestructorLeavesItemsAlive)
{
    auto* held = new Item(5);
    {
        vekList list;
        list.AddToEnd(held);
    }
    // The list is gone here; had it deleted its item, this read and the delete below would touch
    // freed memory.
    EXPECT_EQ(held->key, 5);
    delete held;
}

TEST(FTFontInfo, UnknownIdAnswersEndRowAndAsserts)
{
    assertCount = 0;
    SetAssertObserver(CountAssert);
    FTFontInfo info = GetFTFontInfo(3);
    // Detached before the checks, so that later assertions are not counted.
    SetAssertObserver(nullptr);
    EXPECT_EQ(info.iFTInfoID, -1);
    EXPECT_EQ(assertCount, 1);
}
