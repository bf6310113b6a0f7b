#include "PinochleFlowSupport.h"

#include "games/pinochle/PinochleSaveBlock.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::vector<u8> Saved(PinochleGame& game)
{
    std::vector<u8> block(PIN_SAVE_BLOCK_SIZE, 0xAA);
    game.GetCurrentState(block.data());
    return block;
}

// A table of the variant with the human at seat 0, played up to the human's card turn of the
// given trick.
struct SavedTable : FlowTable {
    SavedTable(int variant, int trick) : FlowTable(variant)
    {
        context.seats[0] = HeadlessSeat::Human;
        while (RunToHumanCard() && game.trickNumber < trick) {
            PinochlePlayer& human = *game.Player(0);
            PinochleCard* card = choices.ChooseCard(human);
            game.SendPlay(card->GetCardByte(), static_cast<u8>(human.hand.IndexOf(card)));
        }
    }
};

}  // namespace

// A game saved at the human's card turn restores and saves the same bytes; the second copy of a
// card restores to its own deck card; the restored hand plays on to its end.
TEST(PinochleSaveBlock, RoundTrip)
{
    for (int variant = PGT_TEAMAUCTION; variant <= PGT_TWOHANDPINOCHLE; ++variant) {
        std::vector<int> tricks = {1, 6, 11};
        if (variant == PGT_DOUBLEPACK || variant == PGT_TWOHANDPINOCHLE)
            tricks.push_back(15);
        for (int trick : tricks) {
            SCOPED_TRACE(std::to_string(variant) + " trick " + std::to_string(trick));
            SavedTable table(variant, trick);
            ASSERT_TRUE(table.game.awaitingHuman && table.host.saveEnabled);
            const std::vector<u8> block = Saved(table.game);
            EXPECT_TRUE(IsSoundPinochleSaveBlock(block.data(), PIN_SAVE_BLOCK_SIZE, variant));
            for (size_t i = PIN_SAVE_DECK_AT + table.game.GetDeckSize(); i < block.size(); ++i)
                ASSERT_EQ(block[i], 0) << i;

            FlowTable restored(variant, 99);
            restored.context.seats[0] = HeadlessSeat::Human;
            restored.game.RestoreSavedGame(block.data());
            EXPECT_EQ(Saved(restored.game), block);
            std::set<const PinochleCard*> cards;
            int held = 0;
            for (int p = 0; p < restored.game.GetNumberOfPlayers(); ++p) {
                const PinochlePlayer& player = *restored.game.Player(p);
                for (i32 i = 0; i < player.hand.Size(); ++i, ++held)
                    cards.insert(player.hand.CardAt(i));
                if (player.cardPlayed != nullptr && ++held)
                    cards.insert(player.cardPlayed);
            }
            EXPECT_EQ(static_cast<int>(cards.size()), held);
            EXPECT_TRUE(restored.RunToHumanCard());
            EXPECT_TRUE(PinAsserts().empty()) << PinAsserts().front();
        }
    }
}

// A two-hand game saved while the stock lasts restores the turned trump under the stock and the
// stock as it stood; the cards already played are not on the played pile.
TEST(PinochleSaveBlock, TwoHandStock)
{
    SavedTable table(PGT_TWOHANDPINOCHLE, 4);
    ASSERT_GE(table.game.deck->GetTop(), 0);
    const std::vector<u8> block = Saved(table.game);
    FlowTable restored(PGT_TWOHANDPINOCHLE, 7);
    restored.context.seats[0] = HeadlessSeat::Human;
    restored.game.RestoreSavedGame(block.data());
    ASSERT_NE(restored.game.trumpCard, nullptr);
    EXPECT_EQ(restored.game.trumpCard->GetCardByte(), table.game.trumpCard->GetCardByte());
    EXPECT_EQ(restored.game.trumpCard->x, 520);
    EXPECT_EQ(restored.game.trumpCard->y, 140);
    EXPECT_TRUE(restored.game.trumpCard->faceUp);
    EXPECT_TRUE(restored.game.stockShown);
    EXPECT_EQ(restored.game.deck->GetTop(), table.game.deck->GetTop());
    EXPECT_EQ(restored.game.playedPile->Size(), 0);
    EXPECT_EQ(restored.game.trumpSuit, table.game.trumpSuit);
    EXPECT_TRUE(restored.game.trumpIconShown);
}

// Damaged blocks are refused whole: seats, trick, deck index, cards the deck cannot give, meld
// lists, the winner, and a double-pack block that holds a 48-card deck.
TEST(PinochleSaveBlock, DamagedBlocksAreRefused)
{
    SavedTable table(PGT_TEAMAUCTION, 3);
    const std::vector<u8> good = Saved(table.game);
    ASSERT_TRUE(IsSoundPinochleSaveBlock(good.data(), PIN_SAVE_BLOCK_SIZE, PGT_TEAMAUCTION));
    const size_t south = PIN_SAVE_PLAYERS_AT;
    const size_t west = PIN_SAVE_PLAYERS_AT + PIN_SAVE_PLAYER_SIZE;
    const u8 aceOfSpades = PinCardByte(ACEHIGH, SPADES);
    struct Case {
        const char* what;
        std::function<void(std::vector<u8>&)> damage;
        int variant;
    };
    const Case cases[] = {
        {"dealer 5", [](std::vector<u8>& b) { b[0] = 5; }, PGT_TEAMAUCTION},
        {"trick 40", [](std::vector<u8>& b) { b[6] = 40; }, PGT_TEAMAUCTION},
        {"next-card index 90", [](std::vector<u8>& b) { b[7] = 90; }, PGT_TEAMAUCTION},
        {"a rank-8 deck byte", [](std::vector<u8>& b) { b[PIN_SAVE_DECK_AT + 3] = PinCardByte(8, HEARTS); }, PGT_TEAMAUCTION},
        {"three aces of spades",
         [&](std::vector<u8>& b) {
             b[south + PIN_SAVE_HAND_AT] = aceOfSpades;
             b[south + PIN_SAVE_HAND_AT + 1] = aceOfSpades;
             b[west + PIN_SAVE_HAND_AT] = aceOfSpades;
         },
         PGT_TEAMAUCTION},
        {"a hand byte with no free card",
         [&](std::vector<u8>& b) {
             for (size_t p = 0; p < 4; ++p)
                 b[PIN_SAVE_PLAYERS_AT + PIN_SAVE_PLAYER_SIZE * p + PIN_SAVE_HAND_AT] = PinCardByte(NINE, CLUBS);
         },
         PGT_TEAMAUCTION},
        {"iMeldsInList 13", [&](std::vector<u8>& b) { b[south + PIN_SAVE_MELDS_AT] = 13; }, PGT_TEAMAUCTION},
        {"meld kind 12", [&](std::vector<u8>& b) { b[south + PIN_SAVE_MELDS_AT + 1 + 3] = 12; }, PGT_TEAMAUCTION},
        {"saveWinner 7", [](std::vector<u8>& b) { b[528] = 7; }, PGT_TEAMAUCTION},
        {"a flag of 2", [&](std::vector<u8>& b) { b[south + PIN_SAVE_FLAGS_AT] = 2; }, PGT_TEAMAUCTION},
        {"type-2 options with a 48-card block", [](std::vector<u8>&) {}, PGT_DOUBLEPACK},
        {"a two-hand block under four-seat options",
         [](std::vector<u8>& b) { b[PIN_SAVE_PLAYERS_AT + PIN_SAVE_PLAYER_SIZE] = 2; }, PGT_TEAMAUCTION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<u8> block = good;
        c.damage(block);
        EXPECT_FALSE(IsSoundPinochleSaveBlock(block.data(), PIN_SAVE_BLOCK_SIZE, c.variant));
    }
    EXPECT_FALSE(IsSoundPinochleSaveBlock(good.data(), PIN_SAVE_BLOCK_SIZE - 1, PGT_TEAMAUCTION));
}
