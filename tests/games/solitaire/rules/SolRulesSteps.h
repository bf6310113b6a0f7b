#pragma once
// Steps the rule tests of several games share on top of the harness: a pile's cards in order,
// the stock turned until it is empty, the reset button pressed, a saved block restored on a fresh
// object and saved again, and damaged blocks refused.
#include "games/solitaire/rules/SolRulesHarness.h"

#include <functional>
#include <vector>

class SolRuleStepsTest : public SolRulesTest {
public:
    std::vector<SolCard*> Cards(i32 pile)
    {
        std::vector<SolCard*> cards;
        for (i32 k = 0; k < P(pile).Size(); ++k)
            cards.push_back(P(pile).At(k));
        return cards;
    }
    void EmptyStock()
    {
        for (i32 guard = 0; guard < 60 && game->stock->Size() > 0; ++guard)
            StockClick();
    }
    void PressReset(vekButton* button)
    {
        ASSERT_TRUE(button && button->IsVisible());
        button->Click();
        Settle();
    }
    // Saved, restored on a fresh object (undo greyed there) and saved again: the same bytes but
    // the play time. The first block is answered.
    std::vector<u8> SameAfterRestore(const char* when)
    {
        const std::vector<u8> first = Save();
        EXPECT_FALSE(Bad(first)) << when;
        Restore(first);
        EXPECT_FALSE(table->undoEnabled) << when;
        const std::vector<u8> second = Save();
        const size_t time = first.size() - SOL_COMMON_SIZE + SOL_COMMON_TIME;
        EXPECT_EQ(first.size(), second.size()) << when;
        for (size_t i = 0; i < first.size() && i < second.size(); ++i) {
            if ((i < time || i >= time + 4) && first[i] != second[i]) {
                ADD_FAILURE() << when << " differs at " << i;
                break;
            }
        }
        return first;
    }
    struct Damage {
        const char* name;
        std::function<void(std::vector<u8>&)> apply;
    };
    // The damages common to every rule set's block, given the first slot of a pile that holds
    // two cards or more (its second slot is damaged too).
    static std::vector<Damage> CommonDamages(size_t own, i32 pileSlot, i32 otherPileSlot)
    {
        return {
            {"a byte short", [](std::vector<u8>& b) { b.pop_back(); }},
            {"index 52", [=](std::vector<u8>& b) { b[static_cast<size_t>(pileSlot)] = 52; }},
            {"a card twice",
             [=](std::vector<u8>& b) { b[static_cast<size_t>(pileSlot + 1)] = b[static_cast<size_t>(otherPileSlot)]; }},
            {"a gap in a pile", [=](std::vector<u8>& b) { b[static_cast<size_t>(pileSlot)] = 0xFF; }},
            {"a card in a pile and the stock",
             [=](std::vector<u8>& b) {
                 for (size_t i = 0; i < 52; ++i) {
                     if (!b[own + SOL_COMMON_IN_PLAY + i]) {
                         b[static_cast<size_t>(pileSlot)] = static_cast<u8>(i);
                         return;
                     }
                 }
                 // No card is out of play: one of the pile's cards is said to be.
                 b[own + SOL_COMMON_IN_PLAY + b[static_cast<size_t>(pileSlot)]] = 0;
             }},
        };
    }
    void ExpectRefused(const std::vector<u8>& good, const std::vector<Damage>& damages)
    {
        ASSERT_FALSE(Bad(good));
        for (const Damage& d : damages) {
            std::vector<u8> bad = good;
            d.apply(bad);
            EXPECT_TRUE(Bad(bad)) << d.name;
        }
    }
};
