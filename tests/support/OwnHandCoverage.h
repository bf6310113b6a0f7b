#pragma once
// What the player must see of the own hand fanned along the bottom of any table, whatever the
// table shows or opens over it at that moment (the figure and its plate, a bid box, a question):
// every card's index, 12 x 22 from its top left corner, with nothing but the hand's own cards
// and marks (a selection ring, a glow) over it. Where more must show, `clearDepth` rows of the
// strip each card shows beside the next one (the whole top card) are asked for, from its top
// down: half a card where a figure may stand over the foot of the hand, the whole card where a
// card is told from another of the same index only by its picture (Old Maid's badges). One line
// per failure, each starting with `when`. OwnHandSizes keeps the sizes a game's hand was looked at,
// for a test that must see every size from the full hand down to the last card.
#include "veklib/platform/VWindow.h"
// (before the coverage, whose drawing reaches the window's frame)
#include "support/TableCoverage.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

constexpr i32 kOwnHandHalfCard = 48, kOwnHandWholeCard = 1000;

inline std::vector<std::string> HiddenOwnHandParts(const std::string& when, const std::vector<vekFeature*>& hand,
                                                   i32 clearDepth = 0, const std::vector<vekFeature*>& marks = {})
{
    std::vector<std::string> failures;
    const std::vector<vekFeature*> cards = InDrawingOrder(hand);
    if (cards.empty()) {
        failures.push_back(when + ": no card of the own hand is shown");
        return failures;
    }
    for (const std::string& line : CoveredHandParts(cards, true, marks))
        failures.push_back(when + ", own hand: " + line);
    if (clearDepth <= 0)
        return failures;
    std::set<const vekFeature*> own(cards.begin(), cards.end());
    own.insert(marks.begin(), marks.end());
    for (size_t i = 0; i < cards.size(); ++i) {
        Rect strip = ScreenRectOf(cards[i]);
        strip.bottom = std::min(strip.bottom, strip.top + clearDepth);
        if (i + 1 < cards.size())
            strip.right = std::max(strip.left + 1, std::min(strip.right, ScreenRectOf(cards[i + 1]).left));
        for (const std::string& what : CoveringFeatures(cards[i], strip, own))
            failures.push_back(when + ", own hand: the strip of card " + std::to_string(i) + " at (" +
                               std::to_string(strip.left) + ", " + std::to_string(strip.top) + "): " + what);
    }
    return failures;
}

// Fails the test with each hidden part; answers whether the hand showed whole.
inline bool ExpectOwnHandShown(const std::string& when, const std::vector<vekFeature*>& hand, i32 clearDepth = 0,
                               const std::vector<vekFeature*>& marks = {})
{
    const std::vector<std::string> failures = HiddenOwnHandParts(when, hand, clearDepth, marks);
    for (const std::string& line : failures)
        ADD_FAILURE() << line;
    return failures.empty();
}

// The own hand looked at through a game, at each size it shrinks to: a hand that moves as it
// shrinks may run under the figure only near its end.
class OwnHandSizes {
public:
    bool Check(const std::string& when, const std::vector<vekFeature*>& hand, i32 clearDepth = 0,
               const std::vector<vekFeature*>& marks = {})
    {
        const size_t shown = InDrawingOrder(hand).size();
        m_seen.insert(shown);
        return ExpectOwnHandShown(when + " (" + std::to_string(shown) + " cards)", hand, clearDepth, marks);
    }
    bool Seen(size_t size) const { return m_seen.count(size) != 0; }
    // Fails the test for every size from full down to last that was never looked at.
    void ExpectEverySizeSeen(size_t full, size_t last = 1) const
    {
        for (size_t size = full; size >= last && size > 0; --size)
            if (!Seen(size))
                ADD_FAILURE() << "the own hand was never looked at with " << size << " cards";
    }

private:
    std::set<size_t> m_seen;
};
