// The hand analysis against the true least deadwood of random ten-card hands: it never finds
// less than is possible, and how often it leaves more is printed (the analysis is the game's
// rule of play, not an optimal solver).
#include "card/HeadlessTable.h"
#include "games/gin/GinHand.h"
#include "games/gin/GinSettings.h"
#include "veklib/platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Every set (three or four of a rank) and run (three or more in a row of a suit) of the hand as a
// mask of its cards.
std::vector<u32> Melds(const std::vector<GinCard>& cards)
{
    std::vector<u32> melds;
    const u32 n = static_cast<u32>(cards.size());
    for (i32 rank = 1; rank <= 13; ++rank) {
        u32 all = 0;
        for (u32 k = 0; k < n; ++k)
            if (cards[k].rank == rank)
                all |= 1u << k;
        const int count = __builtin_popcount(all);
        if (count == 4)
            melds.push_back(all);
        if (count == 4)
            for (u32 k = 0; k < n; ++k)
                if (all & (1u << k))
                    melds.push_back(all & ~(1u << k));
        if (count == 3)
            melds.push_back(all);
    }
    for (i32 suit = 0; suit < 4; ++suit) {
        i32 at[14];
        for (i32& a : at)
            a = -1;
        for (u32 k = 0; k < n; ++k)
            if (cards[k].suit == suit)
                at[cards[k].rank] = static_cast<i32>(k);
        for (i32 low = 1; low <= 11; ++low) {
            u32 run = 0;
            for (i32 high = low; high <= 13 && at[high] >= 0; ++high) {
                run |= 1u << at[high];
                if (high - low >= 2)
                    melds.push_back(run);
            }
        }
    }
    return melds;
}

i32 LeastDeadwood(const std::vector<GinCard>& cards)
{
    const std::vector<u32> melds = Melds(cards);
    i32 best = 1000;
    // Every union of disjoint melds.
    std::vector<u32> todo{0};
    std::vector<bool> visited(1u << cards.size(), false);
    while (!todo.empty()) {
        const u32 used = todo.back();
        todo.pop_back();
        if (visited[used])
            continue;
        visited[used] = true;
        i32 deadwood = 0;
        for (size_t k = 0; k < cards.size(); ++k)
            if (!(used & (1u << k)))
                deadwood += cards[k].DeadwoodValue();
        best = std::min(best, deadwood);
        for (u32 meld : melds)
            if (!(meld & used))
                todo.push_back(used | meld);
    }
    return best;
}

}  // namespace

TEST(GinAnalyzeRate, NeverBelowTheLeastDeadwoodAndHowOftenAbove)
{
    HeadlessTableContext context(GIN_GAME_ID, GIN_SETTINGS_SIZE, 7);
    InitGinSettings(context.Settings());
    Random random(7);
    constexpr int HANDS = 100000;
    int above = 0;
    for (int h = 0; h < HANDS; ++h) {
        std::vector<u8> deck;
        for (u8 suit = 0; suit < 4; ++suit)
            for (u8 rank = 1; rank <= 13; ++rank)
                deck.push_back(static_cast<u8>(rank | suit << 4));
        for (int i = 51; i > 0; --i)
            std::swap(deck[i], deck[random.GetRandom(static_cast<u32>(i + 1))]);
        std::vector<GinCard> cards(10);
        GinHand hand;
        for (int i = 0; i < 10; ++i) {
            cards[i].SetPackedValue(deck[i]);
            hand.AddCard(&cards[i]);
        }
        const i32 found = hand.Analyze();
        const i32 least = LeastDeadwood(cards);
        ASSERT_GE(found, least) << "hand " << h;
        above += found > least;
    }
    std::printf("Analyze left more deadwood than the least in %d of %d hands (%.3f%%)\n", above, HANDS,
                100.0 * above / HANDS);
}
