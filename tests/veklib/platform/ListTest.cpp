/*
 * Builds lists of tagged elements and compares the tags read back with expected vectors. Elements
 * are mostly allocated with new, because a list deletes what it still holds when it dies; one
 * taken out with Remove or RemoveAt is the test's to delete. Tags reads by index, while the two
 * walk helpers move positions kept inside the list, which is why they need it non-const.
 */
#include "veklib/platform/List.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records the order in which elements die.
std::vector<i32>* deathLog = nullptr;

class Tracked : public Object {
public:
    explicit Tracked(i32 tag) : m_tag(tag) {}
    ~Tracked() override
    {
        // The log is null except in the deletion order test, so elements of other tests die
        // unrecorded.
        if (deathLog)
            deathLog->push_back(m_tag);
    }
    i32 m_tag;
};

// Each element must be a non-null Tracked: the cast is unchecked and its result is dereferenced.
std::vector<i32> Tags(const List& list)
{
    std::vector<i32> tags;
    for (i32 i = 0; i < list.Count(); ++i)
        tags.push_back(static_cast<Tracked*>(list.At(i))->m_tag);
    return tags;
}

std::vector<i32> ForwardWalk(List& list)
{
    std::vector<i32> tags;
    for (Object* o = list.First(); o; o = list.Next())
        tags.push_back(static_cast<Tracked*>(o)->m_tag);
    return tags;
}

std::vector<i32> BackwardWalk(List& list)
{
    std::vector<i32> tags;
    for (Object* o = list.Last(); o; o = list.Prev())
        tags.push_back(static_cast<Tracked*>(o)->m_tag);
    return tags;
}

}  // namespace

TEST(Object, IdsCountUpAndAliveCountReturns)
{
    // The counters are global and earlier tests may have moved them, so everything is compared
    // with their starting values.
    i32 created = objectsCreated;
    i32 alive = objectsAlive;
    i32 lastId = 0;
    for (int i = 0; i < 10; ++i) {
        Object o;
        EXPECT_EQ(o.GetObjectID(), created + i + 1);
        lastId = o.GetObjectID();
    }
    EXPECT_EQ(objectsAlive, alive);
    EXPECT_EQ(objectsCreated, created + 10);
    Object next;
    // IDs of dead objects are not reused: with 40 created before, the loop hands out 41 to 50 and
    // this one gets 51.
    EXPECT_EQ(next.GetObjectID(), lastId + 1);
}

TEST(List, InsertionsKeepOrderAcrossGrowth)
{
    List list;
    std::vector<i32> expected;
    for (i32 i = 0; i < 25; ++i) {
        list.Add(new Tracked(i));
        expected.push_back(i);
    }
    list.AddToFront(new Tracked(100));
    expected.insert(expected.begin(), 100);
    // The list now starts 100, 0, 1, 2, 3, 4, so index 5 puts 101 between 3 and 4.
    list.InsertAt(new Tracked(101), 5);
    expected.insert(expected.begin() + 5, 101);
    // An index equal to the count is still valid and appends.
    list.InsertAt(new Tracked(102), list.Count());
    expected.push_back(102);
    EXPECT_EQ(Tags(list), expected);
    EXPECT_EQ(list.Count(), 28);

    // Outside 0 .. count: nothing is stored.
    Tracked outside(999);
    list.InsertAt(&outside, -1);
    list.InsertAt(&outside, list.Count() + 1);
    EXPECT_EQ(list.Count(), 28);
}

TEST(List, AtOutsideRangeIsNull)
{
    List list;
    EXPECT_EQ(list.At(0), nullptr);
    list.Add(new Tracked(1));
    EXPECT_EQ(list.At(-1), nullptr);
    EXPECT_EQ(list.At(1), nullptr);
    EXPECT_NE(list.At(0), nullptr);
}

TEST(List, InsertAfterRemoveAndMoveToFront)
{
    List list;
    Tracked* a = new Tracked(1);
    Tracked* b = new Tracked(2);
    Tracked* c = new Tracked(3);
    list.Add(a);
    list.Add(b);
    list.InsertAfter(a, c);
    EXPECT_EQ(Tags(list), (std::vector<i32>{1, 3, 2}));

    Tracked absent(9);
    list.MoveToFront(b);
    EXPECT_EQ(Tags(list), (std::vector<i32>{2, 1, 3}));

    // Remove hands the element back alive; the test still reads the list before deleting it.
    list.Remove(a);
    EXPECT_EQ(Tags(list), (std::vector<i32>{2, 3}));
    delete a;
    list.Remove(&absent);
    EXPECT_EQ(list.Count(), 2);

    list.RemoveAt(5);
    list.RemoveAt(-1);
    EXPECT_EQ(list.Count(), 2);
    // Index 0 is b here, which has to be deleted by hand once it is out of the list.
    list.RemoveAt(0);
    delete b;
    EXPECT_EQ(Tags(list), (std::vector<i32>{3}));
}

TEST(List, InsertAfterAbsentDoesNotTakeTheElement)
{
    List list;
    list.Add(new Tracked(1));
    Tracked absent(9);
    Tracked loose(10);
    // With no anchor found nothing is stored. A stored stack object would be deleted by the list's
    // destructor.
    list.InsertAfter(&absent, &loose);
    EXPECT_EQ(Tags(list), (std::vector<i32>{1}));
}

TEST(List, WalksKeepSeparatePositions)
{
    List list;
    for (i32 i = 1; i <= 4; ++i)
        list.Add(new Tracked(i));
    EXPECT_EQ(ForwardWalk(list), (std::vector<i32>{1, 2, 3, 4}));
    EXPECT_EQ(BackwardWalk(list), (std::vector<i32>{4, 3, 2, 1}));

    // Interleaved: the backward walk does not disturb the forward one.
    EXPECT_EQ(static_cast<Tracked*>(list.First())->m_tag, 1);
    EXPECT_EQ(static_cast<Tracked*>(list.Last())->m_tag, 4);
    EXPECT_EQ(static_cast<Tracked*>(list.Next())->m_tag, 2);
    EXPECT_EQ(static_cast<Tracked*>(list.Prev())->m_tag, 3);
    EXPECT_EQ(static_cast<Tracked*>(list.Next())->m_tag, 3);

    List empty;
    EXPECT_EQ(empty.First(), nullptr);
    EXPECT_EQ(empty.Next(), nullptr);
    EXPECT_EQ(empty.Last(), nullptr);
    EXPECT_EQ(empty.Prev(), nullptr);
}

TEST(List, RemoveDuringBackwardWalkKeepsTheWalk)
{
    List list;
    for (i32 i = 1; i <= 5; ++i)
        list.Add(new Tracked(i));
    std::vector<i32> seen;
    for (Object* o = list.Last(); o; o = list.Prev()) {
        auto* t = static_cast<Tracked*>(o);
        seen.push_back(t->m_tag);
        if (t->m_tag % 2 == 0) {
            // Taking 4 out of index 3 moves 5 down, but 3 stays at index 2 and comes next. The
            // element is deleted before Prev runs, so Prev must not touch it.
            list.Remove(t);
            delete t;
        }
    }
    EXPECT_EQ(seen, (std::vector<i32>{5, 4, 3, 2, 1}));
    EXPECT_EQ(Tags(list), (std::vector<i32>{1, 3, 5}));
}

TEST(List, NullElementEndsWalkEarly)
{
    List list;
    list.Add(new Tracked(1));
    list.Add(nullptr);
    list.Add(new Tracked(3));
    // The walks stop at a null return, so a null element looks like the end from either side.
    EXPECT_EQ(ForwardWalk(list), (std::vector<i32>{1}));
    EXPECT_EQ(BackwardWalk(list), (std::vector<i32>{3}));
}

TEST(List, DeleteAllDeletesLastFirstAndLeavesUsableList)
{
    std::vector<i32> deaths;
    deathLog = &deaths;
    {
        List list;
        for (i32 i = 1; i <= 12; ++i)
            list.Add(new Tracked(i));
        list.DeleteAll();
        EXPECT_EQ(list.Count(), 0);
        EXPECT_EQ(deaths, (std::vector<i32>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
        // Cleared so that the destructor's deletions are checked on their own.
        deaths.clear();
        list.Add(new Tracked(20));
        list.Add(new Tracked(21));
    }
    // The destructor deletes what is left, last first.
    EXPECT_EQ(deaths, (std::vector<i32>{21, 20}));
    // The log points at a local vector; left set, later elements would write to it after its
    // death.
    deathLog = nullptr;
}
