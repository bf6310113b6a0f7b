// Saving at the table and coming back: during the crib choice with one card in the tray and
// during the pegging, the restored table shows what was saved and the game goes on from there;
// a damaged block is refused before anything changes.
#include "CribRoomTestSupport.h"

#include "veklib/vekText.h"

#include <vector>

namespace {

class CribRoomSave : public CribRoomTable {
protected:
    std::vector<u8> Save()
    {
        std::vector<u8> block(cribRoom->GetSaveGameSize());
        cribRoom->SaveGame(block.data());
        return block;
    }

    void Restore(const std::vector<u8>& block)
    {
        ASSERT_FALSE(cribRoom->IsBadSavedGame(block.data(), static_cast<u32>(block.size())));
        cribRoom->RestoreGame(block.data(), static_cast<u32>(block.size()));
        ASSERT_TRUE(RunUntil([] { return SouthToMove(); }, 3000));
    }

    // Runs to South's next move of the kind; the computer's and the dialogs' turns go by.
    bool RunToSouth(i32 state)
    {
        return RunUntil(
            [state] {
                if (vekButton* ok = cribDisplay->GetHandScorePanel().ok)
                    Click(ok);
                return SouthToMove() && cribGame->GetRunningState() == state;
            },
            20000);
    }
};

TEST_F(CribRoomSave, TheCribChoiceComesBackWithItsTrayCard)
{
    Enter(3);
    ASSERT_TRUE(RunToSouth(kCribHumanToCrib));
    CribCard* first = cribGame->Player(0).Hand().At(2);
    RightClickShownCard(Shown(first));
    Tick();
    ASSERT_TRUE(first->inTray);
    const std::vector<u8> block = Save();
    RightClickShownCard(Shown(cribGame->Player(0).Hand().At(0)));
    Tick();
    ASSERT_EQ(cribGame->GetTrayCount(), 2);

    Restore(block);
    EXPECT_EQ(cribGame->GetRunningState(), kCribHumanToCrib);
    EXPECT_EQ(cribGame->GetTrayCount(), 1);
    EXPECT_FALSE(cribDisplay->GetTrayOk()->IsEnabled());
    CribCard* trayed = nullptr;
    for (i32 i = 0; i < cribGame->Player(0).Hand().Size(); ++i)
        if (cribGame->Player(0).Hand().At(i)->inTray)
            trayed = cribGame->Player(0).Hand().At(i);
    ASSERT_NE(trayed, nullptr);
    EXPECT_EQ(trayed->rank * 4 + trayed->suit, first->rank * 4 + first->suit);
    EXPECT_EQ(Shown(trayed)->GetLeft(), 277);
    EXPECT_EQ(Shown(trayed)->GetTop(), 190);
    EXPECT_TRUE(WriteFrame("crib-restored-tray"));
    // The choice goes on from there.
    RightClickShownCard(Shown(cribGame->Player(0).Hand().At(trayed == cribGame->Player(0).Hand().At(0) ? 1 : 0)));
    Tick();
    Key(13);
    EXPECT_TRUE(RunUntil([] { return cribGame->Crib().Size() == 4; }, 3000));
}

TEST_F(CribRoomSave, ThePeggingComesBackWithItsCountAndRows)
{
    Enter(3);
    ASSERT_TRUE(RunToSouth(kCribHumanToCrib));
    RightClickShownCard(Shown(cribGame->Player(0).Hand().At(0)));
    RightClickShownCard(Shown(cribGame->Player(0).Hand().At(1)));
    Tick();
    Key(13);
    ASSERT_TRUE(RunUntil([] { return SouthToMove() && !cribGame->Pegged().empty(); }, 20000) ||
                RunUntil([] { return SouthToMove() && cribGame->GetRunningState() == kCribPegTurn; }, 20000));
    const i32 count = cribGame->Trick().GetCount();
    const size_t pegged = cribGame->Pegged().size();
    const std::string countText = cribDisplay->GetCountText()->GetText();
    const std::array<i32, 2> scores{cribGame->Player(0).GetScore(), cribGame->Player(1).GetScore()};
    const std::vector<u8> block = Save();
    if (CribCard* card = FittingCard()) {
        RightClickShownCard(Shown(card));
        Tick();
    }

    Restore(block);
    EXPECT_EQ(cribGame->GetRunningState(), kCribPegTurn);
    EXPECT_EQ(cribGame->Trick().GetCount(), count);
    EXPECT_EQ(cribGame->Pegged().size(), pegged);
    EXPECT_EQ(cribDisplay->GetCountText()->GetText(), countText);
    EXPECT_EQ(cribGame->Player(0).GetScore(), scores[0]);
    EXPECT_EQ(cribGame->Player(1).GetScore(), scores[1]);
    for (const CribCard* card : cribGame->Pegged())
        EXPECT_TRUE(Shown(card)->IsVisible());
    EXPECT_TRUE(WriteFrame("crib-restored-pegging"));
}

TEST_F(CribRoomSave, ADamagedBlockIsRefusedAndTheTableStays)
{
    Enter(3);
    ASSERT_TRUE(RunToSouth(kCribHumanToCrib));
    std::vector<u8> block = Save();
    const i32 size = static_cast<i32>(block.size());
    // Two places of the packed deck hold the same card.
    block[13] = block[12];
    EXPECT_TRUE(cribRoom->IsBadSavedGame(block.data(), static_cast<u32>(size)));
    EXPECT_TRUE(cribRoom->IsBadSavedGame(block.data(), static_cast<u32>(size - 1)));
    EXPECT_TRUE(cribRoom->IsBadSavedGame(nullptr, static_cast<u32>(size)));
    EXPECT_EQ(cribGame->GetRunningState(), kCribHumanToCrib);
    EXPECT_EQ(cribGame->Player(0).Hand().Size(), 6);
}

} // namespace
