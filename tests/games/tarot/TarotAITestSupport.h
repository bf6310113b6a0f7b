#pragma once
// The Tarot test table with a computer player, positions set from card texts, and counts of the
// player's choices over many draws.
#include "TarotTestSupport.h"
#include "games/tarot/TarotAI.h"

#include <algorithm>
#include <set>
#include <string>

class TarotAITable : public TarotTable {
public:
    // A hand dealt by the dealer and under way in the given trick, seat `taker` taking with bid.
    void StartPlay(int dealer, int taker, int bid, int trick)
    {
        StartHand(dealer);
        R().trickNumber = trick;
        if (taker != -1) {
            R().taker = taker;
            R().players[taker].bid = static_cast<i8>(bid);
        }
    }
    // A completed trick: its leader and the cards by seat.
    void SetTrick(int trick, int leader, const char* s0, const char* s1, const char* s2, const char* s3)
    {
        TarotTrickRecord& t = R().tricks[trick - 1];
        t.leader = leader;
        const char* texts[4] = {s0, s1, s2, s3};
        for (int seat = 0; seat < 4; ++seat)
            t.cards[seat] = TarotCard(texts[seat]);
    }
    void SetChien(const char* text)
    {
        std::memset(R().chien, 0, sizeof R().chien);
        int n = 0;
        for (CardCode c : TarotCards(text))
            R().chien[n++] = c;
    }
    static std::set<CardCode> CardSet(const char* text)
    {
        const std::vector<CardCode> cards = TarotCards(text);
        return {cards.begin(), cards.end()};
    }
    static std::set<CardCode> CardSet(const CardCode* cards, int n)
    {
        std::set<CardCode> set;
        for (int i = 0; i < n; ++i)
            if (cards[i] != EMPTY_CARD)
                set.insert(cards[i]);
        return set;
    }
    // How often the decision gives the value over n draws.
    template <class Decide>
    static int Count(int n, int value, Decide decide)
    {
        int hits = 0;
        for (int i = 0; i < n; ++i)
            hits += decide() == value;
        return hits;
    }

    TarotAI ai;
};

// Binomial bounds: the count of n draws of chance p lies within 4.5 standard deviations.
#define EXPECT_BINOMIAL(count, n, p)                                                          \
    do {                                                                                      \
        const double mean_ = (n) * (p);                                                       \
        const double spread_ = 4.5 * std::sqrt((n) * (p) * (1 - (p)));                        \
        EXPECT_GE((count), mean_ - spread_);                                                  \
        EXPECT_LE((count), mean_ + spread_);                                                  \
    } while (false)
