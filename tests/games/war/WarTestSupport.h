#pragma once
// A War table for the tests: the headless context (seat 0 human, seat 1 a computer, the other
// seats empty) with the War settings block, the state, an assertion log, and positions set up
// from card texts ("7C 10D AS").
#include "card/CardCodes.h"
#include "card/HeadlessTable.h"
#include "games/war/WarSettings.h"
#include "games/war/WarState.h"
#include "base/Assert.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

inline std::vector<std::string> warAssertions;

inline std::vector<CardCode> WarCards(const char* text)
{
    std::vector<CardCode> cards;
    for (int word = 0;; ++word) {
        int rank = 0, suit = 0;
        ParseCard(text, word, &rank, &suit);
        if (rank == 0)
            return cards;
        cards.push_back(MakeCard(rank, suit));
    }
}

// The cards of a pile as text, blank-separated.
inline std::string WarPileText(const u16* cards, int n)
{
    std::string text;
    for (int i = 0; i < n && cards[i] != EMPTY_CARD; ++i) {
        char card[CARD_TEXT_SIZE];
        GetCardText(card, GetRank(cards[i]), GetSuit(cards[i]), false);
        text += (text.empty() ? "" : " ") + std::string(card);
    }
    return text;
}

class WarTable : public ::testing::Test {
public:
    void SetUp() override
    {
        warAssertions.clear();
        SetAssertObserver([](const char* expression, const char*, int) { warAssertions.push_back(expression); });
        InitWarSettings(context.Settings());
        context.seats[0] = HeadlessSeat::Human;
        for (int seat = 2; seat < HeadlessTableContext::kSeats; ++seat)
            context.seats[seat] = HeadlessSeat::Empty;
    }
    void TearDown() override { SetAssertObserver(nullptr); }

    WarRecord& R() { return state.Record(); }
    std::string Pile(int seat, int type) const
    {
        return WarPileText(state.GetRecord().seats[seat].piles[type], WAR_PILE_SIZE);
    }

    // A round about to begin: the stocks from the texts, nothing on the table.
    void SetStocks(const char* stock0, const char* stock1)
    {
        R() = WarRecord{};
        R().dealCount = 1;
        R().roundNumber = 1;
        const char* texts[WAR_NUM_SEATS] = {stock0, stock1};
        for (int seat = 0; seat < WAR_NUM_SEATS; ++seat) {
            int i = 0;
            for (CardCode c : WarCards(texts[seat]))
                R().seats[seat].piles[WAR_STOCK][i++] = c;
        }
    }

    // One play and what it answered.
    struct Play {
        int seat;
        int winner;
        bool close;
        CardCode card;
        CardCode down[WAR_NUM_SEATS][WAR_MAX_DOWN];
    };
    Play PlayCard()
    {
        Play play{};
        play.seat = state.PlayCard(play.winner, play.close, play.card, play.down);
        return play;
    }

    HeadlessTableContext context{WAR_GAME_ID, WAR_SETTINGS_SIZE, 60};
    WarState state;
};
