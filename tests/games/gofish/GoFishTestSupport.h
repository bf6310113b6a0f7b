#pragma once
// A Go Fish table for tests: the headless table with South human and three computer seats, the
// Go Fish block and a seeded generator, the state and the computer player in their globals, and
// the assertions counted.
#include "base/Assert.h"
#include "card/CardCodes.h"
#include "card/HeadlessTable.h"
#include "games/gofish/GoFishAI.h"
#include "games/gofish/GoFishSettings.h"
#include "games/gofish/GoFishState.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> goFishAsserts;

inline void CountGoFishAssert(const char* expression, const char*, int) { goFishAsserts.push_back(expression); }

// "AS" "10D" "2C": a card code from its text.
inline CardCode Card(const std::string& text)
{
    int rank = 0;
    int suit = 0;
    ParseCard(text.c_str(), 0, &rank, &suit);
    return MakeCard(rank, suit);
}

inline std::vector<CardCode> Cards(const std::string& text)
{
    std::vector<CardCode> cards;
    std::istringstream in(text);
    std::string word;
    while (in >> word)
        cards.push_back(Card(word));
    return cards;
}

inline std::string Text(const CardCode* cards, int n)
{
    std::string out;
    for (int i = 0; i < n && cards[i] != EMPTY_CARD; ++i) {
        char buffer[CARD_TEXT_SIZE];
        GetCardText(buffer, GetRank(cards[i]), GetSuit(cards[i]), false);
        out += (out.empty() ? "" : " ") + std::string(buffer);
    }
    return out;
}

class GoFishTable : public ::testing::Test {
protected:
    static constexpr i32 kSeed = 4242;

    GoFishTable() : context(GOFISH_GAME_ID, GOFISH_SETTINGS_SIZE, kSeed)
    {
        InitGoFishSettings(context.Settings());
        context.seats[0] = HeadlessSeat::Human;
        context.pickSeats = GOFISH_NUM_PLAYERS;
        goFishState = &state;
        goFishAI = &ai;
        goFishAsserts.clear();
        SetAssertObserver(CountGoFishAssert);
    }
    ~GoFishTable() override
    {
        SetAssertObserver(nullptr);
        goFishState = nullptr;
        goFishAI = nullptr;
    }

    void SetSkill(int skill) { state.SetSkill(skill); }

    // A dealt game in progress at the given turn: the hands by seat ("-" for none), no stock drawn
    // yet unless said, the current seat and stage.
    void SetHand(int seat, const std::string& cards)
    {
        GoFishSeatRecord& s = state.Record().seats[seat];
        std::fill(std::begin(s.hand), std::end(s.hand), EMPTY_CARD);
        int i = 0;
        for (CardCode c : Cards(cards == "-" ? "" : cards))
            s.hand[i++] = c;
    }
    void SetStock(const std::string& cards, int position)
    {
        GoFishSaveBlock& r = state.Record();
        std::fill(std::begin(r.stock), std::end(r.stock), EMPTY_CARD);
        int i = position;
        for (CardCode c : Cards(cards))
            r.stock[i++] = c;
        r.stockPosition = static_cast<u8>(position);
    }
    void SetTurn(int seat, int turn, i32 stage, i32 previous)
    {
        GoFishSaveBlock& r = state.Record();
        r.currentPlayer = static_cast<i8>(seat);
        r.turnNumber = turn;
        r.stage = stage;
        r.previousStage = previous;
        r.untouched = 0;
        r.chosenPlayer = -1;
        r.chosenCardIndex = -1;
    }
    // The current seat asks the seat for the rank of its card at that index.
    void Choose(int asked, int index)
    {
        state.SetChosenPlayer(asked);
        state.SetChosenCardIndex(index);
    }
    std::string Hand(int seat) const { return Text(state.GetHand(seat), GOFISH_MAX_HAND_SIZE); }

    HeadlessTableContext context;
    GoFishState state;
    GoFishAI ai;
};
