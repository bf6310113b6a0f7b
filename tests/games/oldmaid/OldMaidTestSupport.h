#pragma once
// An Old Maid table for the tests: South human and three computer seats at a seeded headless
// context, the state and the computer player in their globals, an assertion counter, and hands
// set and read as card texts ("Cat1 Troll1 Dog3").
#include "base/Assert.h"
#include "card/HeadlessTable.h"
#include "games/oldmaid/OldMaidAI.h"
#include "games/oldmaid/OldMaidDeck.h"
#include "games/oldmaid/OldMaidState.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

inline int oldMaidAssertsSeen = 0;
inline std::string oldMaidLastAssert;

// The card of a text such as "Cat2" or "Troll1" (0 for a text that names none).
inline CardCode OldMaidCard(const std::string& text)
{
    for (int entry = 0; entry <= OLDMAID_ANIMALS; ++entry) {
        const std::string name = OldMaidAnimalNames[entry];
        if (text.size() == name.size() + 1 && text.compare(0, name.size(), name) == 0) {
            const int rank = entry == OLDMAID_ANIMALS ? OLDMAID_TROLL : entry + 1;
            return MakeCard(rank, text.back() - '0');
        }
    }
    return EMPTY_CARD;
}

inline std::vector<CardCode> OldMaidCards(const char* text)
{
    std::vector<CardCode> cards;
    std::istringstream words(text);
    for (std::string word; words >> word;)
        cards.push_back(OldMaidCard(word));
    return cards;
}

class OldMaidTable : public ::testing::Test {
public:
    void SetUp() override
    {
        oldMaidAssertsSeen = 0;
        oldMaidLastAssert.clear();
        SetAssertObserver([](const char* expression, const char*, int) {
            ++oldMaidAssertsSeen;
            oldMaidLastAssert = expression;
        });
        context.seats[0] = HeadlessSeat::Human;
        context.pickSeats = OLDMAID_NUM_PLAYERS;
        oldMaidState = &state;
        oldMaidAI = &ai;
    }
    void TearDown() override
    {
        SetAssertObserver(nullptr);
        oldMaidState = nullptr;
        oldMaidAI = nullptr;
    }

    OldMaidRecord& R() { return state.Record(); }
    // A later turn of the seat: the deal done, nothing drawn yet, the given hands.
    void LaterTurn(int seat, const char* south, const char* west, const char* north, const char* east)
    {
        state.NewGame();
        state.EndDeal();
        R().turnNumber = 9;
        R().currentPlayer = static_cast<i8>(seat);
        const char* hands[OLDMAID_NUM_PLAYERS] = {south, west, north, east};
        for (int s = 0; s < OLDMAID_NUM_PLAYERS; ++s)
            SetHand(s, hands[s]);
    }
    void SetHand(int seat, const char* text)
    {
        u16* hand = R().hands[seat];
        std::memset(hand, 0, OLDMAID_HAND_SIZE * sizeof(u16));
        int n = 0;
        for (CardCode card : OldMaidCards(text))
            hand[n++] = card;
    }
    // The seat's slots as card texts, "-" for an empty slot before a later card.
    std::string HandText(int seat)
    {
        std::string text, gaps;
        for (int i = 0; i < OLDMAID_HAND_SIZE; ++i) {
            const CardCode card = R().hands[seat][i];
            if (card == EMPTY_CARD) {
                gaps += " -";
                continue;
            }
            text += gaps + " " + GetOldMaidCardText(card);
            gaps.clear();
        }
        return text.empty() ? text : text.substr(1);
    }

    HeadlessTableContext context{OLDMAID_GAME_ID, 0, 7};
    OldMaidState state;
    OldMaidAI ai;
};
