#pragma once
// A Pitch table for tests: the headless table with settable human seats, the Pitch block and a
// seeded generator, the state and the computer player installed in their globals, and an
// assertion counter.
#include "card/CardCodes.h"
#include "card/HeadlessTable.h"
#include "games/pitch/PitchAI.h"
#include "games/pitch/PitchSettings.h"
#include "games/pitch/PitchState.h"
#include "base/Assert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

// The random computer-seat pick is always the first computer seat, and counted.
class PitchTestContext : public HeadlessTableContext {
public:
    PitchTestContext() : HeadlessTableContext(PITCH_GAME_ID, PITCH_SETTINGS_SIZE, 12345)
    {
        InitPitchSettings(Settings());
        forcedComputerSeat = 0;
    }
    void SetHuman(int seat, bool human)
    {
        seats[seat] = human ? HeadlessSeat::Human : HeadlessSeat::Computer;
        forcedComputerSeat = -1;  // with no computer seat the pick finds none
        for (int s = 3; s >= 0; --s)
            if (seats[s] == HeadlessSeat::Computer)
                forcedComputerSeat = s;
    }
    int PickRandomComputerSeat() override
    {
        ++randomSeatPicks;
        return HeadlessTableContext::PickRandomComputerSeat();
    }

    int randomSeatPicks = 0;
};

inline int pitchAsserts = 0;
inline std::vector<std::string> pitchAssertExpressions;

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
        if (!out.empty())
            out += ' ';
        out += buffer;
    }
    return out;
}

inline std::string Text(CardCode card) { return Text(&card, 1); }

class PitchTest : public ::testing::Test {
protected:
    PitchTest()
    {
        pitchState = &state;
        pitchAI = &ai;
    }
    ~PitchTest() override
    {
        pitchState = nullptr;
        pitchAI = nullptr;
    }
    void SetUp() override
    {
        pitchAsserts = 0;
        pitchAssertExpressions.clear();
        SetAssertObserver([](const char* expression, const char*, int) {
            ++pitchAsserts;
            pitchAssertExpressions.push_back(expression);
        });
    }
    void TearDown() override { SetAssertObserver(nullptr); }

    PitchStateRecord& R() { return state.Record(); }

    void SetHand(int seat, const std::string& text)
    {
        CardCode* hand = state.GetHand(seat);
        for (int i = 0; i < PITCH_HAND_SIZE; ++i)
            hand[i] = EMPTY_CARD;
        for (CardCode c : Cards(text))
            AddCardToArray(hand, PITCH_HAND_SIZE, c);
    }

    void SetTaken(int seat, const std::string& text)
    {
        CardCode* taken = R().seats[seat].taken;
        for (int i = 0; i < PITCH_TAKEN_SIZE; ++i)
            taken[i] = EMPTY_CARD;
        for (CardCode c : Cards(text))
            AddCardToArray(taken, PITCH_TAKEN_SIZE, c);
    }

    // A fresh hand in the bidding: the given dealer, nothing bid, trick 1, scores kept.
    void StartHand(int dealer)
    {
        R().dealer = static_cast<i8>((dealer + 3) % 4);
        state.NewHand();
        R().trickNumber = 1;
    }

    // Bids for every seat in turn from the dealer's left (-1 leaves a seat to bid).
    void SetBids(int b0, int b1, int b2, int b3)
    {
        int bids[4] = {b0, b1, b2, b3};
        for (int s = 0; s < 4; ++s)
            R().seats[s].bid = static_cast<i8>(bids[s]);
    }

    PitchTestContext table;
    PitchState state;
    PitchAI ai;
};

class PitchAITest : public PitchTest {
protected:
    // Gives the seat the hand and the other seats six cards each from the rest of the deck, so
    // that the unseen counts are those of a real deal.
    void DealAround(int seat, const std::string& hand)
    {
        std::vector<CardCode> mine = Cards(hand);
        SetHand(seat, hand);
        int next = 0;
        for (int s = 0; s < 4; ++s) {
            if (s == seat)
                continue;
            CardCode* h = state.GetHand(s);
            for (int i = 0; i < PITCH_HAND_SIZE; ++i)
                h[i] = EMPTY_CARD;
            for (int i = 0; i < PITCH_HAND_SIZE; ++i) {
                CardCode c;
                do {
                    c = MakeCard(2 + next % 13, 1 + next / 13);
                    ++next;
                } while (std::find(mine.begin(), mine.end(), c) != mine.end());
                h[i] = c;
            }
        }
    }

    // The seat is the first to bid in a fresh hand (dealer the seat before it).
    int FirstBid(int seat, const std::string& hand, int skill)
    {
        StartHand((seat + 3) % 4);
        DealAround(seat, hand);
        return ai.ChooseBid(seat, skill);
    }
};
