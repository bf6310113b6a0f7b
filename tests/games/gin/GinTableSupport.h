#pragma once
// A Gin table on the headless context, with deals that give each seat named cards.
#include "GinTestSupport.h"
#include "card/HeadlessTable.h"
#include "games/gin/GinTable.h"

#include <gtest/gtest.h>

#include <set>

// The cards named in text, as "AS 10D KH".
inline std::vector<GinCard> GinCards(const char* text)
{
    std::vector<GinCard> cards;
    std::istringstream words(text);
    for (std::string word; words >> word;)
        cards.push_back(GinCardFromText(word));
    return cards;
}

// Deals hands0 and hands1 (ten cards each) and the up card from a deck whose other cards
// follow in suit and rank order.
inline void DealGinHands(GinTable& table, i32 dealer, const char* hand0, const char* hand1, const char* up)
{
    std::vector<GinCard> seats[2] = {GinCards(hand0), GinCards(hand1)};
    const GinCard upCard = GinCardFromText(up);
    std::set<u8> used{upCard.GetPackedValue()};
    for (const auto& seat : seats)
        for (const GinCard& card : seat)
            used.insert(card.GetPackedValue());
    ASSERT_EQ(used.size(), 21u) << "a card named twice";
    GinMove move;
    move.kind = GIN_MOVE_DEAL;
    i32 position = 51;
    for (i32 i = 0; i < 20; ++i)
        move.deal[position--] = seats[(dealer + 1 + i) % 2][i / 2].GetPackedValue();
    move.deal[position--] = upCard.GetPackedValue();
    for (i32 suit = 0; suit < 4; ++suit)
        for (i32 rank = 1; rank <= 13; ++rank) {
            const u8 packed = static_cast<u8>(rank | suit << 4);
            if (!used.count(packed))
                move.deal[position--] = packed;
        }
    table.NewHand();
    table.SetDealer(dealer);
    table.ProcessMove(move);
    table.Deal();
}

// The player to move takes the up card and knocks by discarding it again.
inline bool KnockWithUpCard(GinTable& table)
{
    GinCard* up = table.UpCard();
    table.Draw(0);
    table.Knock();
    table.Discard(up, false);
    return table.CheckKnock();
}

class GinTableTest : public ::testing::Test {
protected:
    GinTableTest() { InitGinSettings(context.Settings()); }

    void SetVariant(u8 variant)
    {
        GinGameSettings s = table.Settings();
        s.variant = variant;
        table.StoreSettings(s);
    }

    HeadlessTableContext context{GIN_GAME_ID, GIN_SETTINGS_SIZE, 11};
    GinTable table;
};
