// The debug deal and the move log: named cards change places with the cards where they are
// wanted, so no card is ever in two places; a key with a bad word or a repeated card is ignored.
#include "EuchreTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Every card of the pack once among the hands and the undealt cards.
void ExpectEveryCardOnce(const EuchreGame& game)
{
    std::vector<CardCode> all;
    for (const EuchrePlayer& player : game.players)
        all.insert(all.end(), player.hand.Cards().begin(), player.hand.Cards().end());
    all.insert(all.end(), game.deck, game.deck + game.top + 1);
    std::sort(all.begin(), all.end());
    ASSERT_EQ(all.size(), 24u);
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    // The deck too holds each card once.
    std::vector<CardCode> deck(game.deck, game.deck + EUCHRE_DECK_SIZE);
    std::sort(deck.begin(), deck.end());
    EXPECT_EQ(deck, all);
}

struct PresetCase {
    const char* south;
    const char* pile;
    int dealer;
    bool southApplied;
    bool pileApplied;
};

TEST(EuchrePresetDeal, NamedCardsSwapIntoPlaceAndBadKeysAreIgnored)
{
    const PresetCase cases[] = {
        {"JH JD AH KH QH", "9S 10S JS QS", 2, true, true},
        {"JH JD AH KH", "9S 10S JS QS", 1, false, true},     // four cards
        {"JH JD AH KH 8H", "", 3, false, false},             // no eight in the pack
        {"JH JD AH KH JH", "9S 10S JS 9S", 0, false, false}, // a card twice
        {"jh JD AH KH QH", "9S 10S JS QS AS", 4, false, false},
    };
    for (const PresetCase& c : cases) {
        EuchreTable table;
        RunEuchreState(table.game, table.host, EUCHRE_START_HAND);
        const int dealerBefore = table.game.dealer;
        table.game.Deal();
        const std::vector<CardCode> southBefore = table.game.players[0].hand.Cards();
        const std::string hands[4] = {c.south, "", "", ""};
        table.game.ApplyPresetHands(hands, c.pile, c.dealer);
        ExpectEveryCardOnce(table.game);
        std::vector<CardCode> south = table.game.players[0].hand.Cards();
        std::sort(south.begin(), south.end());
        if (c.southApplied) {
            std::vector<CardCode> wanted = Cards(c.south);
            std::sort(wanted.begin(), wanted.end());
            EXPECT_EQ(south, wanted) << c.south;
        } else {
            EXPECT_EQ(table.game.players[0].hand.Cards(), southBefore) << c.south;
        }
        if (c.pileApplied) {
            EXPECT_EQ(table.game.deck[table.game.top], Card("9S"));
            EXPECT_EQ(table.game.deck[table.game.top - 3], Card("QS"));
        }
        EXPECT_EQ(table.game.dealer, c.dealer >= 0 && c.dealer < 4 ? c.dealer : dealerBefore) << c.south;
    }
}

TEST(EuchreMoveLog, EachKindAsALine)
{
    EuchreMove move;
    const struct {
        u8 kind;
        std::vector<u8> data;
        const char* line;
    } cases[] = {
        {EUCHRE_MOVE_NONE, {}, "NONE"},
        {EUCHRE_MOVE_SEEDAI, {7}, "SEEDAI: seed = 7"},
        {EUCHRE_MOVE_DEAL, {9, 10, 11, 12, 13}, "DEAL: card1 = 9, card2 = 10, card3 = 11, card4 = 12, ..."},
        {EUCHRE_MOVE_CHOOSETRUMP, {0xFF, 0}, "CHOOSETRUMP: theBid = -1, alone = 0."},
        {EUCHRE_MOVE_CHOOSETRUMP, {4, 1}, "CHOOSETRUMP: theBid = 4, alone = 1."},
        {EUCHRE_MOVE_DISCARD, {0x3B}, "DISCARD: cardIndex = 59"},
        {EUCHRE_MOVE_PLAY, {0x1E}, "PLAY: cardIndex = 30"},
        {6, {1}, ""},
    };
    for (const auto& c : cases) {
        move = EuchreMove{};
        move.kind = c.kind;
        for (u8 b : c.data)
            move.data[move.count++] = b;
        EXPECT_EQ(DescribeEuchreMove(move), c.line);
    }
}

}  // namespace
