// Saving and restoring a game through the room's commands and the shell's own saver: the save
// dialog writes the room's state with the seats and options, the restore dialog lists it and the
// room gets its state back; a state the room refuses changes nothing.
#include "shell/SaveRestoreDialog.h"
#include "support/ShellTestSupport.h"
#include "veklib/vekEditBox.h"
#include "base/MessageBox.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

// A game whose whole state is four bytes.
class StateRoom : public CardRoom {
public:
    u32 GetSaveGameSize() override { return 4; }
    void SaveGame(u8* out) override { std::memcpy(out, state, 4); }
    bool IsBadSavedGame(const u8* in, u32 size) override { return size != 4 || in[0] == 0xFF; }
    void RestoreGame(const u8* in, u32 size) override
    {
        ASSERT_EQ(size, 4u);
        std::memcpy(state, in, 4);
        ++restores;
    }
    u8 state[4] = {1, 2, 3, 4};
    i32 restores = 0;
};

constexpr i32 kHearts = 7;

class RoomSaveTest : public ShellTest {
protected:
    RoomSaveTest()
    {
        MakeShell();
        game = std::make_unique<TestRoomInterface>(ProvisionalGame{"heart", 4, 4, {4, 4, 1, 1, 3, 3}, 0, nullptr});
        game->makeRoom = [] { return new StateRoom; };
        m_shell->replaced[kHearts] = game.get();
        LogIn("Ann");
        m_shell->SaveLoggedInPlayer();  // a save's human seat must have its player file
        // Yes to "the game in progress will be lost".
        platformHooks.messageBox = [](const char* text, const char* caption, u32) {
            recordedBoxes.push_back({text ? text : "", caption ? caption : ""});
            return IDYES;
        };
        m_shell->NewRoom(kHearts);
        m_shell->ChangeRoom(kHearts);
    }
    ~RoomSaveTest() override { CloseSaveRestoreDialog(); }

    StateRoom* Room() { return static_cast<StateRoom*>(room); }

    void SaveAs(const char* description)
    {
        room->DoMenuCommand(kCmdSaveGame, 100001);
        ASSERT_NE(saveRestoreDialog, nullptr);
        ASSERT_TRUE(saveRestoreDialog->IsSaveMode());
        saveRestoreDialog->GetNameBox()->SetText(description);
        saveRestoreDialog->OnButtonClicked(SaveRestoreDialog::kOkButton);
        EXPECT_EQ(saveRestoreDialog, nullptr);
    }

    std::unique_ptr<TestRoomInterface> game;
};

TEST_F(RoomSaveTest, ASavedGameComesBackThroughTheRestoreCommand)
{
    SaveAs("First hand");
    EXPECT_TRUE(UserFileExists("user0/heart0.sav"));

    Room()->state[0] = 9;
    recordedBoxes.clear();
    room->DoMenuCommand(kCmdRestoreGame, 100001);
    ASSERT_NE(saveRestoreDialog, nullptr);
    ASSERT_FALSE(saveRestoreDialog->IsSaveMode());
    ASSERT_NE(saveRestoreDialog->GetSelectedFile(), nullptr);
    saveRestoreDialog->OnButtonClicked(SaveRestoreDialog::kOkButton);
    EXPECT_EQ(Room()->restores, 1);
    ASSERT_EQ(recordedBoxes.size(), 1u) << "only the question before the game in progress is lost";
    EXPECT_EQ(std::vector<u8>(Room()->state, Room()->state + 4), (std::vector<u8>{1, 2, 3, 4}));
}

// The game comes back at the table it was saved at, whatever background the table has now.
TEST_F(RoomSaveTest, ARestoreBringsBackTheBackgroundTheGameWasSavedAt)
{
    const i32 saved = m_shell->GetBackground(3), other = m_shell->GetBackground(5);
    room->SetPicture(saved);
    SaveAs("At the table");
    room->SetPicture(other);
    room->DoMenuCommand(kCmdRestoreGame, 100001);
    ASSERT_NE(saveRestoreDialog, nullptr);
    saveRestoreDialog->OnButtonClicked(SaveRestoreDialog::kOkButton);
    EXPECT_EQ(Room()->restores, 1);
    EXPECT_EQ(room->GetPicture(), saved);

    // A replay shows its own picture; the table's is the one kept.
    Room()->SetReplaying(true);
    EXPECT_NE(room->GetPicture(), saved);
    EXPECT_EQ(Room()->GetTableBackground(), saved);
    Room()->SetReplaying(false);
}

TEST_F(RoomSaveTest, AStateTheRoomRefusesIsNotApplied)
{
    Room()->state[0] = 0xFF;
    SaveAs("Broken");
    Room()->state[0] = 7;
    room->DoMenuCommand(kCmdRestoreGame, 100001);
    ASSERT_NE(saveRestoreDialog, nullptr);
    recordedBoxes.clear();
    saveRestoreDialog->OnButtonClicked(SaveRestoreDialog::kOkButton);
    EXPECT_EQ(Room()->restores, 0);
    EXPECT_EQ(Room()->state[0], 7);
    ASSERT_EQ(recordedBoxes.size(), 2u) << "the question, then the refusal";
    EXPECT_EQ(recordedBoxes[1].text, GetText(500153));
}

TEST_F(RoomSaveTest, NoSavesShowsTheNoticeAndOpensNothing)
{
    recordedBoxes.clear();
    room->DoMenuCommand(kCmdRestoreGame, 100001);
    EXPECT_EQ(saveRestoreDialog, nullptr);
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].text, GetText(500159));
}

}  // namespace
