#pragma once
// A Crazy Eights table for the tests: the headless context (computer seats, one options block,
// a seeded generator), the state and the computer player in their globals, an assertion counter,
// and helpers that lay out positions from card texts ("AC 10H 8S"; the ace is rank 1 here).
#include "card/CardCodes.h"
#include "card/HeadlessTable.h"
#include "card/LogicalDeck.h"
#include "games/crazyeights/CrazyAI.h"
#include "games/crazyeights/CrazyState.h"
#include "base/Assert.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

inline int crazyAssertsSeen = 0;
inline std::string crazyLastAssert;

inline std::vector<CardCode> Cards(const char* text)
{
    std::vector<CardCode> cards;
    for (int word = 0;; ++word) {
        int rank = 0, suit = 0;
        ParseCard(text, word, &rank, &suit);
        if (rank == 0)
            break;
        cards.push_back(MakeCard(rank == ACEHIGH ? ACELOW : rank, suit));
    }
    return cards;
}

inline CardCode Card(const char* text) { return Cards(text).at(0); }

inline std::string Text(CardCode card)
{
    char buffer[CARD_TEXT_SIZE];
    GetCardText(buffer, GetRank(card), GetSuit(card), false);
    return buffer;
}

// A deck that deals the given cards in this order, then the rest of the deck in its own order.
inline void StackDeck(LogicalDeck& deck, const std::vector<CardCode>& first)
{
    std::vector<CardCode> order = first;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        for (int rank = ACELOW; rank <= KING; ++rank) {
            const CardCode card = MakeCard(rank, suit);
            bool used = false;
            for (CardCode c : first)
                used = used || c == card;
            if (!used)
                order.push_back(card);
        }
    deck.Create(DECK_52_ACELOW);
    while (!deck.IsEmpty())
        deck.DealCard();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        deck.AddCard(GetRank(*it), GetSuit(*it));
}

class CrazyTable : public ::testing::Test {
public:
    void SetUp() override
    {
        crazyAssertsSeen = 0;
        crazyLastAssert.clear();
        SetAssertObserver([](const char* expression, const char*, int) {
            ++crazyAssertsSeen;
            crazyLastAssert = expression;
        });
        InitCrazySettings(context.Settings());
        context.pickSeats = CRAZY_NUM_SEATS;
        crazyState = &state;
        crazyAI = &ai;
        state.Init();
    }
    void TearDown() override
    {
        SetAssertObserver(nullptr);
        crazyState = nullptr;
        crazyAI = nullptr;
    }

    CrazyEightsSaveBlock& R() { return state.Record(); }
    void Seats(int n)
    {
        for (int seat = 0; seat < CRAZY_NUM_SEATS; ++seat)
            context.seats[seat] = seat < n ? HeadlessSeat::Computer : HeadlessSeat::Empty;
    }
    void Human(int seat) { context.seats[seat] = HeadlessSeat::Human; }
    void Options(int rules, bool reshuffle = false, int points = 0)
    {
        state.SetRules(rules);
        state.SetReshuffle(reshuffle);
        state.SetPointsToWin(points);
    }

    // A hand under way at n seats with empty piles and hands, the given seat to move.
    void Start(int seats, int current)
    {
        Seats(seats);
        state.NewGame();
        R().currentSeat = current;
    }
    void SetHand(int seat, const char* text)
    {
        u16* hand = R().seats[seat].hand;
        std::memset(hand, 0, CRAZY_PILE_SIZE * sizeof(u16));
        int n = 0;
        for (CardCode c : Cards(text))
            hand[n++] = c;
    }
    // Piles from the bottom up: the last card of the discard pile is the upcard.
    void SetStock(const char* text) { SetPile(R().stock, R().stockTop, text); }
    void SetDiscard(const char* text) { SetPile(R().discard, R().discardTop, text); }
    // A stock of n cards that no test position uses (kings and queens of hearts first).
    void SetStockOf(int n)
    {
        static const char* spare = "KH QH JH 10H 9H KD QD JD 10D 9D KC QC";
        std::vector<CardCode> cards = Cards(spare);
        std::memset(R().stock, 0, sizeof R().stock);
        R().stockTop = n - 1;
        for (int i = 0; i < n; ++i)
            R().stock[i] = cards.at(static_cast<size_t>(i));
    }
    std::string Hand(int seat)
    {
        std::string text;
        for (int i = 0; i < state.CountCards(seat); ++i)
            text += (i ? " " : "") + Text(R().seats[seat].hand[i]);
        return text;
    }

    HeadlessTableContext context{CRAZY_GAME_ID, CRAZY_SETTINGS_SIZE, 1};
    CrazyState state;
    CrazyAI ai;

private:
    static void SetPile(u16* pile, i32& top, const char* text)
    {
        std::memset(pile, 0, CRAZY_PILE_SIZE * sizeof(u16));
        top = -1;
        for (CardCode c : Cards(text))
            pile[++top] = c;
    }
};
