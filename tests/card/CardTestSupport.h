#pragma once
// Shared pieces of the card tests.
#include "card/LogicalDeck.h"
#include "base/Assert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Counts the assertions reported while a test runs and keeps the last expression.
inline int assertsSeen = 0;
inline std::string lastAssertExpression;

class AssertCounting : public ::testing::Test {
protected:
    void SetUp() override
    {
        assertsSeen = 0;
        lastAssertExpression.clear();
        SetAssertObserver([](const char* expression, const char*, int) {
            ++assertsSeen;
            lastAssertExpression = expression;
        });
    }
    void TearDown() override { SetAssertObserver(nullptr); }
};

// Deals until the deck is empty; the order is the dealing order.
inline std::vector<CardCode> DealAll(LogicalDeck& deck)
{
    std::vector<CardCode> dealt;
    while (!deck.IsEmpty())
        dealt.push_back(deck.DealCard());
    return dealt;
}
