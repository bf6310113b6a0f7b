// The Pinochle room on screen: the deal animation, South's cards through the mouse with the
// rules' answers, whole hands on the room script, and saving through the shell's saver.
#include "games/pinochle/table/PinochleRoomSupport.h"

#include "base/MessageTexts.h"
#include "games/pinochle/PinochleSaveBlock.h"
#include "shell/SaveRestoreDialog.h"
#include "veklib/vekEditBox.h"

#include <gtest/gtest.h>

namespace {

std::vector<u8> Saved()
{
    std::vector<u8> block(PIN_SAVE_BLOCK_SIZE);
    pinochleRoom->SaveGame(block.data());
    return block;
}

// At play speed 0 the deal gives one card every two ticks, from the player after the dealer
// round the table, so the dealer gets every fourth card, the last one included.
TEST_F(PinochleRoomTable, DealAtSpeedZero)
{
    Enter(PGT_TEAMAUCTION, 0);
    ASSERT_TRUE(RunUntil([] { return pinochleRoom->IsScriptBusy(); }, 600));
    std::vector<int> receivers;
    std::vector<int> sizes(4, 0);
    u32 lastCardTick = 0;
    std::vector<u32> gaps;
    while (pinochleRoom->IsScriptBusy() && receivers.size() < 60) {
        Tick();
        for (int p = 0; p < 4; ++p) {
            const int size = pinochleGame->Player(p)->hand.Size();
            if (size > sizes[static_cast<size_t>(p)]) {
                receivers.push_back(p);
                if (lastCardTick != 0)
                    gaps.push_back(Now() - lastCardTick);
                lastCardTick = Now();
            }
            sizes[static_cast<size_t>(p)] = size;
        }
    }
    ASSERT_EQ(receivers.size(), 48u);
    for (u32 gap : gaps)
        EXPECT_EQ(gap, 2u);
    for (size_t k = 0; k < receivers.size(); ++k)
        EXPECT_EQ(receivers[k] == pinochleGame->dealer, (k + 1) % 4 == 0) << k;
    EXPECT_TRUE(WriteFrame("pinochle_room_dealt"));
}

// South's card: a right click plays a legal card and names the rule an illegal one breaks; a
// drop wholly inside the play area plays, a pixel outside goes back without a word.
TEST_F(PinochleRoomTable, SouthsCardsThroughTheMouse)
{
    Enter(PGT_FOURHANDPINOCHLE, 0);
    PinochleGame& game = *pinochleGame;
    // South follows a trick led by the player before her.
    ASSERT_TRUE(RunUntil(
        [&] {
            AnswerSouth();
            return SouthToPlay() && game.leader != 0;
        },
        40000));
    PinochlePlayer& south = *game.Player(0);
    PinochleCard* legal = nullptr;
    PinochleCard* illegal = nullptr;
    i16 reason = 0;
    for (i32 i = 0; i < south.hand.Size(); ++i) {
        PinochleCard* card = south.hand.CardAt(i);
        (game.IsLegalPlay(card, &reason) ? legal : illegal) = card;
    }
    ASSERT_NE(legal, nullptr);
    PinochleTableScreen& screen = *pinochleDisplay->Screen();
    if (illegal != nullptr) {
        game.IsLegalPlay(illegal, &reason);
        recordedBoxes.clear();
        RightClickShownCard(screen.ActorOf(illegal));
        Tick();
        ASSERT_EQ(recordedBoxes.size(), 1u);
        EXPECT_EQ(recordedBoxes[0].text, GetText(3112055 + reason));
        EXPECT_EQ(recordedBoxes[0].caption, GetText(77));
        EXPECT_EQ(south.cardPlayed, nullptr);
    }
    // One pixel past the right edge: back into the hand, nothing said.
    recordedBoxes.clear();
    const i32 homeX = legal->x;
    DropShownCard(screen.ActorOf(legal), 482 - 54 + 1, 150);
    Tick();
    EXPECT_EQ(south.cardPlayed, nullptr);
    EXPECT_EQ(legal->x, homeX);
    EXPECT_TRUE(recordedBoxes.empty());
    DropShownCard(screen.ActorOf(legal), 482 - 54, 150);
    Tick();
    EXPECT_EQ(south.cardPlayed, legal);
    EXPECT_TRUE(game.humanMoved);
    EXPECT_FALSE(pinochleRoom->CanDiscardGame());
}

// Whole hands of every variant on the room script with speech off, South answered through the
// dialogs: every remark still moves the script on, the standings come after the hand,
// nothing asserts.
class PinochleRoomHands : public PinochleRoomTable, public ::testing::WithParamInterface<int> {};

TEST_P(PinochleRoomHands, AHandToTheStandings)
{
    const int variant = GetParam();
    Enter(variant, 0, false);
    ASSERT_TRUE(RunUntil(
        [] {
            if (pinochleRoom->Host()->StandingsShown())
                return true;
            if (!AnswerSouth() && SouthToPlay())
                PlaySouthCard();
            return false;
        },
        20000));
    EXPECT_GT(pinochleGame->trickNumber, pinochleGame->GetCardsPerHand());
    EXPECT_EQ(pinochleRoom->GetPartner(1), PinIsPartnership(variant) ? 3 : -1);
    EXPECT_TRUE(WriteFrame("pinochle_room_hand_end_" + std::to_string(variant)));
    EXPECT_TRUE(recordedAsserts.empty()) << recordedAsserts.front();
    // The standings' OK deals the next hand.
    ASSERT_TRUE(PressStandingsOk());
    EXPECT_TRUE(RunUntil([] { return pinochleGame->handNumber == 2 && pinochleGame->trickNumber == 1; }, 2000));
}

INSTANTIATE_TEST_SUITE_P(Variants, PinochleRoomHands, ::testing::Values(1, 2, 3, 4, 5));

class PinochleRoomSave : public PinochleRoomTable {
protected:
    void SaveAs(const char* description)
    {
        pinochleRoom->DoMenuCommand(kCmdSaveGame, 100001);
        ASSERT_NE(saveRestoreDialog, nullptr);
        saveRestoreDialog->GetNameBox()->SetText(description);
        saveRestoreDialog->OnButtonClicked(SaveRestoreDialog::kOkButton);
        ASSERT_EQ(saveRestoreDialog, nullptr);
    }
    void Restore()
    {
        pinochleRoom->DoMenuCommand(kCmdRestoreGame, 100001);
        ASSERT_NE(saveRestoreDialog, nullptr);
        saveRestoreDialog->OnButtonClicked(SaveRestoreDialog::kOkButton);
        Tick();
    }
};

// Through the shell's saver: a game saved at South's card turn comes back and saves the same
// bytes; a damaged state or options that do not fit it are refused with the saver's message and
// the table stays as it was.
TEST_F(PinochleRoomSave, SavedAtSouthsCardTurn)
{
    Enter(PGT_TEAMAUCTION, 0);
    ASSERT_TRUE(RunToSouthCard());
    ASSERT_TRUE(pinochleRoom->GetMenuItemEnabled(kCmdSaveGame));
    const std::vector<u8> block = Saved();
    SaveAs("South to play");
    const std::string file = ReadUserFile("user0/pnchl0.sav");
    ASSERT_GE(file.size(), PIN_SAVE_BLOCK_SIZE);
    // Play on, then come back.
    PinochleCard* card = pinochleGame->Player(0)->hand.CardAt(0);
    for (i32 i = 0; i < pinochleGame->Player(0)->hand.Size(); ++i) {
        i16 reason = 0;
        if (pinochleGame->IsLegalPlay(pinochleGame->Player(0)->hand.CardAt(i), &reason))
            card = pinochleGame->Player(0)->hand.CardAt(i);
    }
    RightClickShownCard(pinochleDisplay->Screen()->ActorOf(card));
    Tick();
    ASSERT_NE(Saved(), block);
    Restore();
    EXPECT_EQ(Saved(), block);
    EXPECT_TRUE(RunToSouthCard());

    const size_t state = file.size() - PIN_SAVE_BLOCK_SIZE;
    const size_t options = state - 4 - PINOCHLE_SETTINGS_SIZE;
    struct Damage {
        const char* what;
        size_t at;
        u8 value;
    };
    const Damage damages[] = {
        {"dealer 5", state + 0, 5},
        {"trick 40", state + 6, 40},
        {"saveWinner 7", state + 528, 7},
        {"double-pack options over a 48-card block", options + 4, PGT_DOUBLEPACK},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        std::string bad = file;
        bad[d.at] = static_cast<char>(d.value);
        WriteUserFile("user0/pnchl0.sav", bad);
        const std::vector<u8> before = Saved();
        recordedBoxes.clear();
        Restore();
        ASSERT_FALSE(recordedBoxes.empty());
        EXPECT_EQ(recordedBoxes.back().text, GetText(500153));
        EXPECT_EQ(Saved(), before);
    }
}

}  // namespace
