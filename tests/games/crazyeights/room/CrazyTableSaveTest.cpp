// Saving and restoring at the table: a save taken while a card flies holds the record before
// that move and the human is asked again; damaged blocks are refused before anything changes;
// an empty stock saved without reshuffling comes back drawable when the player's own switch is
// on; a restore by the keyboard while the computer players move restores cleanly and leaves
// the keys working.
#include "CrazyRoomTestSupport.h"

#include "games/crazyeights/CrazyResources.h"
#include "shell/Room.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/vekMessageBox.h"
#include "veklib/platform/InputLink.h"
#include "veklib/platform/VirtualKeys.h"
#include "veklib/vekEditBox.h"

#include <cstring>
#include <filesystem>
#include <functional>

namespace {

class CrazyTableSave : public CrazyRoomTest {
protected:
    std::vector<u8> Block()
    {
        std::vector<u8> block(CRAZY_RECORD_SIZE);
        crazyRoom->SaveGame(block.data());
        return block;
    }
};

void PutI32(std::vector<u8>& b, size_t at, i32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<size_t>(i)] = static_cast<u8>(static_cast<u32>(v) >> (8 * i));
}

constexpr i32 kFileMenu = 100001;
constexpr u8 kReturn = 13;

// Return as the window layer hands it on: its key down, the character, and its key up.
void PressReturn()
{
    VWindow* window = shell && shell->pMainPlane ? shell->pMainPlane->GetWindow() : nullptr;
    GetInputLink().NavigationKey(window, VK_RETURN, true, false);
    GetInputLink().Key(window, kReturn, false, false);
    GetInputLink().Key(window, kReturn, false, true);
}

} // namespace

// A save by the keyboard, a card played, and at once File > Restore Game..., Return, and
// Return on the question while the computer players still move, at moments from the card's
// flight to the others' turns: the saved game comes back, the table goes on from it, nothing
// of either dialog is left, and the keys still reach the next dialog.
TEST_F(CrazyTableSave, ARestoreByTheKeyboardWhileTheComputersMoveRestoresAndKeepsTheKeys)
{
    for (const i32 wait : {0, 2, 10, 30, 60, 120, 240}) {
        SCOPED_TRACE("ticks after the card: " + std::to_string(wait));
        StartShell("Ann");
        GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
        settings->showGettingStarted[CRAZY_GAME_ID] = 0;
        m_shell->SaveLoggedInPlayer();
        EnterCrazy();
        ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));

        ChooseFromMenu(kFileMenu, kCmdSaveGame);
        ASSERT_NE(saveRestoreDialog, nullptr);
        for (char c : std::string("Before"))
            Key(static_cast<u8>(c));
        PressReturn();
        ASSERT_EQ(saveRestoreDialog, nullptr) << "saved";
        const std::vector<u8> saved = RecordBytes(S().GetSnapshot());

        Moves moves;
        SouthMoves(moves);
        Ticks(wait);
        ChooseFromMenu(kFileMenu, kCmdRestoreGame);
        ASSERT_NE(saveRestoreDialog, nullptr);
        // The question runs its own loop: the box draws itself, then the second Return.
        std::string question;
        Queue([] {});
        Queue([&question] {
            if (auto* box = dynamic_cast<vekMessageBox*>(shell->GetDialog()))
                question = box->GetText(1)->GetText();
            PressReturn();
        });
        PressReturn();
        EXPECT_EQ(question, GetText(500151));
        EXPECT_EQ(saveRestoreDialog, nullptr);
        EXPECT_EQ(shell->GetDialog(), nullptr);
        EXPECT_EQ(RecordBytes(R()), saved) << "the saved game is at the table";

        // The table goes on from the save at the same table, and the human is asked again.
        ASSERT_TRUE(RunUntil([] { return SouthToMove(); }, 3000));
        EXPECT_EQ(shell->GetCurrentRoomNum(), CRAZY_GAME_ID);
        EXPECT_EQ(shell->GetNewRoomNum(), -1);
        // Letters reach the Save box and Return its OK.
        ChooseFromMenu(kFileMenu, kCmdSaveGame);
        ASSERT_NE(saveRestoreDialog, nullptr);
        for (char c : std::string("After"))
            Key(static_cast<u8>(c));
        EXPECT_STREQ(saveRestoreDialog->GetNameBox()->GetText(), "After");
        PressReturn();
        EXPECT_EQ(saveRestoreDialog, nullptr);
        EXPECT_EQ(shell->GetDialog(), nullptr);
        EXPECT_TRUE(App().queue.empty());
        DeleteShell();
        // The next moment starts with no saves.
        std::filesystem::remove_all(m_folder.File("data/zelbocards/user0"));
    }
}

TEST_F(CrazyTableSave, ASaveWhileACardFliesRestoresTheMomentBeforeTheMove)
{
    MakeShell(3, Options(1, 100));
    EnterCrazy();
    ASSERT_TRUE(RunUntil([] { return SouthToMove() && FirstLegalCard() != EMPTY_CARD; }));
    const std::vector<u8> beforeMove = RecordBytes(R());
    const CardCode card = FirstLegalCard();
    RightClickShownCard(SouthCard(card));
    Ticks(2);
    ASSERT_TRUE(crazyRoom->IsScriptBusy());
    ASSERT_TRUE(SouthCard(card)->GetMotion() != nullptr) << "the card is in flight";
    const std::vector<u8> saved = Block();
    EXPECT_EQ(saved, RecordBytes(S().GetSnapshot()));
    ASSERT_TRUE(RunUntil([] { return !crazyRoom->IsScriptBusy(); }));
    EXPECT_EQ(S().GetUpcard(), card);

    EXPECT_FALSE(crazyRoom->IsBadSavedGame(saved.data(), CRAZY_RECORD_SIZE));
    crazyRoom->RestoreGame(saved.data(), CRAZY_RECORD_SIZE);
    EXPECT_EQ(RecordBytes(R()), saved);
    EXPECT_EQ(RecordBytes(S().GetSnapshot()), saved);
    EXPECT_FALSE(crazyRoom->IsScriptBusy());
    // South's move is waited for again, its card back in its hand.
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }, 600));
    EXPECT_NE(SouthCard(card), nullptr);
    CrazyEightsSaveBlock now = R(), then{};
    const char* error = nullptr;
    ASSERT_TRUE(ReadCrazyRecord(beforeMove.data(), &then, &error));
    EXPECT_EQ(std::memcmp(now.seats[0].hand, then.seats[0].hand, sizeof then.seats[0].hand), 0);
    EXPECT_EQ(S().GetUpcard(), then.discard[then.discardTop]);
}

TEST_F(CrazyTableSave, DamagedBlocksAreRefusedAndTheTableStaysAsItWas)
{
    MakeShell(0, Options(1, 100));
    EnterCrazy();
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
    const std::vector<u8> good = Block();
    ASSERT_FALSE(crazyRoom->IsBadSavedGame(good.data(), CRAZY_RECORD_SIZE));
    const size_t seats = CRAZY_OFFSET_SEATS, seat1 = seats + CRAZY_SEAT_RECORD_SIZE;
    const struct {
        const char* what;
        std::function<void(std::vector<u8>&)> damage;
    } kinds[] = {
        {"dealer 4", [](std::vector<u8>& b) { PutI32(b, 8, 4); }},
        {"current seat -1", [](std::vector<u8>& b) { PutI32(b, 12, -1); }},
        {"chosen suit 5", [](std::vector<u8>& b) { PutI32(b, 16, 5); }},
        {"penalty 9", [](std::vector<u8>& b) { PutI32(b, 20, 9); }},
        {"direction 2", [](std::vector<u8>& b) { PutI32(b, 24, 2); }},
        {"stock top past the pile", [](std::vector<u8>& b) { PutI32(b, 140, 60); }},
        {"discard top -2", [](std::vector<u8>& b) { PutI32(b, 248, -2); }},
        {"game-end flag 7", [](std::vector<u8>& b) { b[252] = 7; }},
        {"a card code of no suit", [=](std::vector<u8>& b) { b[seats + 1] = 9; }},
        {"a card twice", [=](std::vector<u8>& b) {
             b[seat1] = b[seats];
             b[seat1 + 1] = b[seats + 1];
         }},
        {"a hand with a gap", [=](std::vector<u8>& b) { b[seats] = b[seats + 1] = 0; }},
    };
    const std::vector<u8> table = RecordBytes(R());
    for (const auto& kind : kinds) {
        std::vector<u8> bad = good;
        kind.damage(bad);
        EXPECT_TRUE(crazyRoom->IsBadSavedGame(bad.data(), CRAZY_RECORD_SIZE)) << kind.what;
        EXPECT_EQ(RecordBytes(R()), table) << kind.what;
    }
    EXPECT_TRUE(crazyRoom->IsBadSavedGame(good.data(), CRAZY_RECORD_SIZE - 1));
    EXPECT_TRUE(crazyRoom->IsBadSavedGame(nullptr, CRAZY_RECORD_SIZE));
}

TEST_F(CrazyTableSave, AnEmptyStockSavedWithoutReshufflingIsDrawnFromWhenTheSwitchIsOn)
{
    MakeShell(0, Options(0, 100, false));
    EnterCrazy();
    SouthHoldsOnlyNineOfDiamonds();
    ShrinkStockTo(0);
    CrazyEightsSaveBlock& r = R();
    ASSERT_EQ(CheckCrazyRecord(r), nullptr);
    ASSERT_TRUE(S().MustCurrentPlayerPass());
    S().TakeSnapshot();
    const std::vector<u8> saved = Block();

    CrazyEightsGameSettings options = StoredOptions();
    options.reshuffle = 1;
    options.Store(m_shell->GetGameSpecificSettings(CRAZY_GAME_ID));
    crazyRoom->RestoreGame(saved.data(), CRAZY_RECORD_SIZE);
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }, 600));
    EXPECT_EQ(R().passes, 0) << "South is not made to pass";
    EXPECT_TRUE(crazyDisplay->GetStock()->IsVisible());
    EXPECT_TRUE(crazyDisplay->GetStock()->IsClickable());
    const int discards = S().GetDiscardCount();
    ClickStock();
    ASSERT_TRUE(RunUntil([] { return !crazyRoom->IsScriptBusy(); }));
    // The discards but the upcard became the stock, and South drew its top card.
    EXPECT_EQ(S().CountCards(0), 2);
    EXPECT_EQ(S().GetDiscardCount(), 1);
    EXPECT_EQ(S().GetStockCount(), discards - 2);
}
