#pragma once
// A Canasta table for the tests: the headless context (seat 0 human), the state, an assertion
// counter, and helpers that lay out positions from card texts ("JoC 2S KH KD").
#include "games/canasta/CanastaSettings.h"
#include "games/canasta/CanastaState.h"
#include "base/Assert.h"
#include "card/HeadlessTable.h"
#include "card/LogicalDeck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

inline int canastaAssertsSeen = 0;

inline std::vector<CardCode> Cards(const char* text)
{
    std::vector<CardCode> cards;
    for (int word = 0;; ++word) {
        int rank = 0, suit = 0;
        ParseCard(text, word, &rank, &suit);
        if (rank == 0)
            break;
        cards.push_back(MakeCard(rank, suit));
    }
    return cards;
}

inline CardCode Card(const char* text) { return Cards(text).at(0); }

// Fills a list of capacity n from a card text; the rest is empty.
inline void SetList(CardCode* list, int n, const char* text)
{
    for (int i = 0; i < n; ++i)
        list[i] = EMPTY_CARD;
    int i = 0;
    for (CardCode c : Cards(text))
        list[i++] = c;
}

class CanastaTest : public ::testing::Test {
public:
    void SetUp() override
    {
        context.seats[0] = HeadlessSeat::Human;
        canastaAssertsSeen = 0;
        SetAssertObserver([](const char*, const char*, int) { ++canastaAssertsSeen; });
        state->Init();
    }
    void TearDown() override { SetAssertObserver(nullptr); }

    CanastaRecord& R() { return state->Current(); }
    void Hand(int seat, const char* text) { SetList(R().seats[seat].hand, CANASTA_CARDS, text); }
    void Meld(int partnership, int slot, const char* text) { SetList(R().melds[partnership][slot], CANASTA_SLOT_SIZE, text); }
    void Pile(const char* text) { SetList(R().discardPile, CANASTA_CARDS, text); }
    void Stock(const char* text) { SetList(R().stock, CANASTA_CARDS, text); }
    // Seat 0 to play, the pile and the melds empty, both partnerships without an initial meld.
    void Turn(int seat)
    {
        R().currentSeat = static_cast<i8>(seat);
        R().seats[seat].hasDrawn = 1;
    }

    HeadlessTableContext context{CANASTA_GAME_ID, CANASTA_SETTINGS_SIZE, 1};
    std::unique_ptr<CanastaState> state = std::make_unique<CanastaState>();
};

// A table on which no assertion may be raised.
class CanastaQuietTest : public CanastaTest {
public:
    void TearDown() override
    {
        EXPECT_EQ(canastaAssertsSeen, 0);
        CanastaTest::TearDown();
    }
};

// The deal of a new hand: eleven cards to each seat, the up card turned until it settles, the
// rest to the stock.
inline void DealHand(CanastaState& state)
{
    LogicalDeck deck;
    deck.Create(DECK_CANASTA);
    deck.Shuffle(true, nullptr);
    CanastaRecord& r = state.Current();
    for (int k = 0; k < 11; ++k)
        for (CanastaSeatRecord& seat : r.seats)
            AddCardToArray(seat.hand, CANASTA_CARDS, deck.DealCard());
    for (CanastaSeatRecord& seat : r.seats)
        SortHand(seat.hand, CANASTA_CARDS);
    while (r.upCardSettled == 0)
        state.TurnUpCard(deck.DealCard());
    while (!deck.IsEmpty())
        AddCardToArray(r.stock, CANASTA_CARDS, deck.DealCard());
}

inline bool IsSorted(const CardCode* hand)
{
    // Sorted when no neighbours would swap.
    for (int i = 0; i + 1 < CANASTA_CARDS; ++i) {
        CardCode pair[2] = {hand[i], hand[i + 1]};
        SortHand(pair, 2);
        if (pair[0] != hand[i])
            return false;
    }
    return true;
}
