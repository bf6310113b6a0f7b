/*
 * Walks the hands of a 52-card deck by index and tallies what the evaluator says about them. A
 * single enumerator rebuilds one hand in place and passes it to a visitor, so a visitor must not
 * keep a reference to it. CountPokerHands tallies draw indices or categories and turns them into
 * text lines, while CountPokerLookUpMismatches values the same hand along two routes and counts
 * the differences.
 */
#include "games/poker/model/PokerCount.h"

#include "games/poker/model/PokerHand.h"

#include <map>

namespace {
// The categories in the order the lines list them; the royal flush is its own line.
const char* const kCategoryNames[] = {"nopair",   "pair",   "fourflush", "twopair",   "trips",
                                      "straight", "dog",    "tiger",     "flush",     "fullhouse",
                                      "quads",    "straightflush", "royal", "dogflush", "tigerflush",
                                      "five"};

int CategoryLine(const PokerHandValue& v)
{
    if (v.ucCategoryAndStrength == RoyalFlush.ucCategory)
        return 12;
    const int category = v.ucCategoryAndStrength >> 4;  // 1 .. 15
    return category <= 12 ? category - 1 : category;
}

// Index 0 gives rank 0 with suit 0x10, and index 51 gives rank 12 with suit 0x40.
PokerCard CardOf(int index)
{
    return PokerCard(PokerCardRank{static_cast<u8>(index / 4)}, PokerCardSuit{static_cast<u8>(0x10 * (1 + index % 4))});
}

// Calls visit for every hand of `size` cards of the 52, reusing one hand.
template <typename Visit>
void EveryHand(int size, Visit visit)
{
    PokerHand hand;
    // Holds strictly ascending card indices, so a set of cards comes up once; size may be at most
    // 7.
    int c[7];
    int depth = 0;
    c[0] = -1;
    while (depth >= 0) {
        ++c[depth];
        // Leaves room for the cards still to pick: with five cards the first index stops at 47,
        // since 48 to 51 must follow it.
        if (c[depth] > 52 - (size - depth)) {
            --depth;
            continue;
        }
        if (depth + 1 < size) {
            c[depth + 1] = c[depth];
            ++depth;
            continue;
        }
        hand.Clear();
        for (int i = 0; i < size; ++i)
            hand.AddCard(CardOf(c[i]));
        visit(hand);
    }
}
}  // namespace

std::vector<std::string> CountPokerHands(PokerCountKind kind)
{
    std::vector<std::string> lines;
    long total = 0;
    if (kind == PokerCountKind::Draw) {
        // A map, because the drawing index may be -1. Each hand adds two entries, so the index
        // lines sum to twice the total.
        std::map<int, long> counts;
        EveryHand(5, [&](const PokerHand& hand) {
            ++counts[hand.GetDrawHandIndex()];
            const i16 drawing = hand.GetDrawingHandIndex();
            ++counts[drawing];
            ++total;
        });
        for (int i = 0; i < DRAWNUMBEROFINDICES; ++i)
            lines.push_back("index " + std::to_string(i) + " " + std::to_string(counts[i]));
        lines.push_back("index -1 " + std::to_string(counts[-1]));
        lines.push_back("total " + std::to_string(total));
        return lines;
    }
    long categories[16] = {};
    // One bit per possible key: the category byte sits above sixteen bits of kickers, which makes
    // 24 bits.
    std::vector<bool> seen(1u << 24, false);
    long distinct = 0;
    const bool high = kind != PokerCountKind::Low;
    EveryHand(kind == PokerCountKind::Seven ? 7 : 5, [&](const PokerHand& hand) {
        PokerHandValue v;
        if (high)
            hand.Evaluate(v, true, true, true, true, false, false, false);
        else
            hand.Evaluate(v, false, false, true, false, false, false, false);
        ++categories[CategoryLine(v)];
        const u32 packed = (static_cast<u32>(v.ucCategoryAndStrength) << 16) | v.usKickers;
        if (!seen[packed]) {
            seen[packed] = true;
            ++distinct;
        }
        ++total;
    });
    for (int i = 0; i < 16; ++i)
        lines.push_back(std::string(kCategoryNames[i]) + " " + std::to_string(categories[i]));
    lines.push_back("distinct " + std::to_string(distinct));
    lines.push_back("total " + std::to_string(total));
    return lines;
}

long CountPokerLookUpMismatches(int cards)
{
    long mismatches = 0;
    EveryHand(cards, [&](const PokerHand& hand) {
        PokerHandValue looked;
        PokerHandValue stepped;
        hand.Evaluate(looked, true, true, true, true, false, false, false);
        hand.EvaluateBySteps(stepped, true, true, true, true, false, false, false);
        if (looked.ucCategoryAndStrength != stepped.ucCategoryAndStrength || looked.usKickers != stepped.usKickers)
            ++mismatches;
    });
    return mismatches;
}
