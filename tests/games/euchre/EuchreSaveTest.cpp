// Saving and restoring Euchre at the table: the game saved while South is to play comes back
// with the trick's cards at their players' spots, a second save is the same bytes, a lone hand
// keeps its three-player trick and the partner's cards, and a damaged block is refused with the
// message and the table left as it was.
#include "EuchreTableSupport.h"
#include "games/euchre/EuchreSaveBlock.h"

#include <algorithm>
#include <vector>

namespace {

class EuchreSave : public EuchreRoomTable {
protected:
    explicit EuchreSave(const std::string& settings = "SkipMovie=1\n") : EuchreRoomTable(settings) {}
    std::vector<u8> Save()
    {
        std::vector<u8> block(EUCHRE_SAVE_BLOCK_SIZE);
        euchreRoom->SaveGame(block.data());
        return block;
    }
    // Plays until South is to play with the condition holding.
    void PlayToSouth(const std::function<bool()>& also)
    {
        ASSERT_TRUE(PlayUntil([&] { return SouthToPlay() && also(); }, 200000));
    }
};

TEST_F(EuchreSave, TwoCardsInTheTrickComeBackAtTheSpotsOfTheTwoPlayersBeforeSouth)
{
    Enter(0);
    PlayToSouth([] { return Game().trick.Count() == 2 && !Game().alone; });
    EXPECT_TRUE(euchreRoom->CanSaveNow());
    const std::vector<u8> saved = Save();
    const std::vector<EuchreTrickCard> trick = Game().trick.Cards();
    const std::vector<CardCode> hand = Game().players[0].hand.Cards();
    ASSERT_FALSE(euchreRoom->IsBadSavedGame(saved.data(), EUCHRE_SAVE_BLOCK_SIZE));

    // Play on a little, then restore.
    PlayUntil([] { return Game().trick.Count() == 0 && SouthToPlay(); }, 20000);
    euchreRoom->RestoreGame(saved.data(), EUCHRE_SAVE_BLOCK_SIZE);
    Tick();
    ASSERT_EQ(Game().trick.Count(), 2);
    EXPECT_EQ(Game().trick.Cards()[0].seat, 2);
    EXPECT_EQ(Game().trick.Cards()[1].seat, 3);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Game().trick.Cards()[i].card, trick[i].card);
        const TableSeatLayout spot = EuchreDisplay::GetSeatLayout(trick[i].seat);
        CardDisplay* shown = euchreDisplay->GetTrickCard(trick[i].seat);
        EXPECT_TRUE(shown->IsVisible());
        EXPECT_EQ(shown->GetX(), spot.tableCardX);
        EXPECT_EQ(shown->GetY(), spot.tableCardY);
    }
    EXPECT_EQ(Game().players[0].hand.Size(), static_cast<int>(hand.size()));
    ASSERT_TRUE(RunUntil([] { return SouthToPlay(); }, 200));
    EXPECT_EQ(Save(), saved);
    EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
}

TEST_F(EuchreSave, DamagedBlocksAreRefusedAndTheTableStaysAsItWas)
{
    Enter(0);
    PlayToSouth([] { return true; });
    const std::vector<u8> saved = Save();
    namespace O = EuchreSaveOffset;
    struct Damage {
        u32 offset;
        u8 value;
        const char* what;
    };
    const Damage damages[] = {
        {O::kDeck, 0x48, "a rank of 8"},          {O::kDeck + 1, saved[O::kDeck], "a deck card twice"},
        {O::kHands, 30, "a card index past the deck"}, {O::kFlags, 2, "a flag of 2"},
        {O::kCurrent, 4, "a seat of 4"},          {O::kMaker, 0xFF, "no maker"},
        {O::kTrickRecord + 9, 5, "five players"}, {O::kTarget, 3, "a target choice of 3"},
        {O::kTricks, 5, "tricks not adding up"},  {O::kPlayed + 20, 0, "a 21st played card"},
    };
    const std::vector<CardCode> hand = Game().players[0].hand.Cards();
    for (const Damage& d : damages) {
        std::vector<u8> bad = saved;
        bad[d.offset] = d.value;
        EXPECT_TRUE(euchreRoom->IsBadSavedGame(bad.data(), EUCHRE_SAVE_BLOCK_SIZE)) << d.what;
        euchreRoom->RestoreGame(bad.data(), EUCHRE_SAVE_BLOCK_SIZE);
        EXPECT_EQ(Game().players[0].hand.Cards(), hand) << d.what;
    }
    EXPECT_TRUE(euchreRoom->IsBadSavedGame(saved.data(), EUCHRE_SAVE_BLOCK_SIZE - 1));
    EXPECT_EQ(Save(), saved);
}

// East, the dealer, holds the five top hearts and goes alone: West sits out.
class EuchreSaveLone : public EuchreSave {
protected:
    EuchreSaveLone()
        : EuchreSave("SkipMovie=1\n"
                     "EuchreSouthHand=AS KS AC KC AD\n"
                     "EuchreWestHand=JS QS 9C 10C 9D\n"
                     "EuchreNorthHand=JC QC 10D QD KD\n"
                     "EuchreEastHand=JH JD AH KH QH\n"
                     "EuchreDrawPile=9H 10H 9S 10S\n"
                     "EuchreDealer=3\n")
    {
    }
};

TEST_F(EuchreSaveLone, ALoneHandComesBackWithItsThreePlayerTrickAndThePartnersCards)
{
    Enter(0);
    PlayToSouth([] { return Game().alone && Game().trick.Count() == 1; });
    ASSERT_EQ(Game().maker, 3);
    ASSERT_EQ(Game().SitterOut(), 1);
    const std::vector<u8> saved = Save();
    const std::vector<CardCode> west = Game().players[1].hand.Cards();
    const CardCode led = Game().trick.Cards()[0].card;
    const char* error = "";
    ASSERT_TRUE(CheckEuchreSaveBlock(saved.data(), &error)) << error;
    PlayUntil([] { return Game().trick.Count() == 0 && SouthToPlay(); }, 20000);
    euchreRoom->RestoreGame(saved.data(), EUCHRE_SAVE_BLOCK_SIZE);
    Tick();
    EXPECT_TRUE(Game().alone);
    EXPECT_EQ(Game().trick.numPlayers, 3);
    ASSERT_EQ(Game().trick.Count(), 1);
    EXPECT_EQ(Game().trick.Cards()[0].card, led);
    EXPECT_EQ(Game().trick.Cards()[0].seat, 3);
    EXPECT_EQ(Game().players[1].hand.Cards(), west);
    EXPECT_EQ(Game().players[1].hand.Size(), 5);
    // The turn never reaches the partner who sits out: South, North, then East leads again.
    ASSERT_TRUE(RunUntil([] { return SouthToPlay(); }, 200));
    EXPECT_EQ(Save(), saved);
    std::vector<int> turns;
    ASSERT_TRUE(PlayUntil(
        [&] {
            if (Game().current >= 0 && (turns.empty() || turns.back() != Game().current))
                turns.push_back(Game().current);
            return Game().trick.tricksPlayed == 5 || !Game().alone;
        },
        20000));
    EXPECT_EQ(std::count(turns.begin(), turns.end(), 1), 0);
    EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
}

}  // namespace
