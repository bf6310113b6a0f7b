// Saving and restoring at the Skat table: a game saved in the sixth trick comes back byte for
// byte and goes on with the player to move; damaged blocks are refused with the shell's message
// and change nothing; cards lying in the tray are saved back into the exchanging hand; and no
// save is offered while a hand's score is still to be booked.
#include "SkatRoomSupport.h"

#include "support/SaveChoice.h"

#include <filesystem>
#include <fstream>

namespace {

constexpr i32 kCannotRestoreText = 500153;

class SkatRoomSave : public SkatRoomTable {
protected:
    static std::vector<u8> Block()
    {
        std::vector<u8> block(skatRoom->GetSaveGameSize());
        skatRoom->SaveGame(block.data());
        return block;
    }
    static void WriteFile(const std::string& file, const std::vector<u8>& bytes)
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static std::vector<u8> ReadFile(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(SkatRoomSave, SavedInTheSixthTrickItComesBackByteForByteAndPlayGoesOn)
{
    Enter(0);
    // A computer player's step comes next: saving is open between the animations.
    ASSERT_TRUE(PlayUntil([] { return skatState->GetGameStage() == SKAT_GS_PLAYING && skatState->GetTrickNumber() == 6 &&
                                      !skatRoom->IsBusy() && skatState->GetCurrentPlayer() != 0; },
                          60000));
    EXPECT_EQ(skatRoom->GetSaveGameSize(), 6624u);
    const std::vector<u8> saved = Block();
    ASSERT_EQ(saved.size(), 6624u);
    EXPECT_FALSE(skatRoom->IsBadSavedGame(saved.data(), 6624));
    const int toMove = skatState->GetCurrentPlayer();

    ASSERT_TRUE(PlayUntil([] { return skatState->GetTrickNumber() >= 8 || skatState->GetGameStage() != SKAT_GS_PLAYING; },
                          20000));
    skatRoom->RestoreGame(saved.data(), 6624);
    EXPECT_EQ(Block(), saved) << "the restored table saves the same bytes";
    EXPECT_EQ(skatState->GetTrickNumber(), 6);
    EXPECT_EQ(skatState->GetCurrentPlayer(), toMove);
    // The player to move plays at once: a card of theirs is on its way or in the trick.
    ASSERT_TRUE(RunUntil([toMove] { return SkatCurrentTrickCard(toMove) != EMPTY_CARD; }, 600));
    // The trick snapshots came back with it: the fifth trick's start is what was saved.
    for (int trick = 1; trick <= 6; ++trick) {
        std::vector<u8> snapshot(SKAT_STATE_RECORD_SIZE);
        WriteSkatStateRecord(skatState->GetTrickRecord(trick), snapshot.data());
        const size_t at = SKAT_STATE_RECORD_SIZE * (2 + trick - 1);
        EXPECT_TRUE(std::equal(snapshot.begin(), snapshot.end(), saved.begin() + static_cast<long>(at))) << trick;
    }
}

TEST_F(SkatRoomSave, DamagedBlocksAreRefusedWithTheMessageAndTheTableStaysAsItWas)
{
    Enter(0);
    ASSERT_TRUE(PlayUntil([] { return skatState->GetGameStage() == SKAT_GS_PLAYING && skatState->GetTrickNumber() >= 3 &&
                                      SouthToAct(); },
                          60000));
    const std::vector<u8> good = Block();
    struct Damage {
        const char* what;
        std::function<void(std::vector<u8>&)> apply;
    };
    const Damage damages[] = {
        {"a card twice",
         [](std::vector<u8>& b) {
             const size_t west = SKAT_OFFSET_PLAYERS + SKAT_PLAYER_RECORD_SIZE, south = SKAT_OFFSET_PLAYERS;
             b[south] = b[west];
             b[south + 1] = b[west + 1];
         }},
        {"stage 11", [](std::vector<u8>& b) { b[SKAT_OFFSET_GAME_STAGE] = 11; }},
        {"6623 bytes", [](std::vector<u8>& b) { b.pop_back(); }},
    };
    for (const Damage& damage : damages) {
        std::vector<u8> bad = good;
        damage.apply(bad);
        EXPECT_TRUE(skatRoom->IsBadSavedGame(bad.data(), static_cast<u32>(bad.size()))) << damage.what;
    }

    // Through the shell's saver: the refusal, and the table as it was.
    m_shell->SaveLoggedInPlayer();
    TestSaveChoice choice("table");
    ASSERT_TRUE(m_shell->GetGameSaver().Save(choice, nullptr));
    const std::string file = FindSavedGameFile(m_folder.File("data"));
    ASSERT_FALSE(file.empty());
    for (const Damage& damage : damages) {
        std::vector<u8> bytes = ReadFile(file);
        ASSERT_GT(bytes.size(), good.size());
        std::vector<u8> state(bytes.end() - static_cast<long>(good.size()), bytes.end());
        ASSERT_EQ(state, good);
        damage.apply(state);
        bytes.resize(bytes.size() - good.size());
        bytes.insert(bytes.end(), state.begin(), state.end());
        WriteFile(file + ".keep", ReadFile(file));
        WriteFile(file, bytes);
        recordedBoxes.clear();
        choice.selected = std::filesystem::path(file).lexically_relative(m_folder.File("data") + "/zelbocards").string();
        EXPECT_FALSE(m_shell->GetGameSaver().Restore(choice)) << damage.what;
        ASSERT_FALSE(recordedBoxes.empty()) << damage.what;
        EXPECT_EQ(recordedBoxes.back().text, GetText(kCannotRestoreText)) << damage.what;
        EXPECT_EQ(Block(), good) << damage.what;
        WriteFile(file, ReadFile(file + ".keep"));
    }
}

TEST_F(SkatRoomSave, CardsInTheTrayAreSavedInTheHandAndNoSaveSkipsAScore)
{
    Enter(0);
    // South wins the auction whenever asked; the first time the tray opens, two cards go in.
    ASSERT_TRUE(PlayUntil([] { return skatState->GetGameStage() == SKAT_GS_EXCHANGE_SKAT && SouthToAct() &&
                                      skatState->GetDeclarer() == 0 && skatDisplay->tray->IsVisible(); },
                          200000));
    RightClickShownCard(Shown(skatState->GetHandCard(0, 0)));
    Tick();
    Tick();
    ASSERT_EQ(skatDisplay->tray->GetNumberCardsInTray(), 1);
    ASSERT_EQ(skatState->GetPlayerHandSize(0), 11);
    const std::vector<u8> saved = Block();
    EXPECT_FALSE(skatRoom->IsBadSavedGame(saved.data(), 6624));
    skatRoom->RestoreGame(saved.data(), 6624);
    Ticks(3);
    EXPECT_EQ(skatState->GetPlayerHandSize(0), 12) << "the tray's card is back in the hand";
    EXPECT_EQ(skatDisplay->tray->GetNumberCardsInTray(), 0);
    EXPECT_EQ(skatState->GetGameStage(), SKAT_GS_EXCHANGE_SKAT);
    EXPECT_TRUE(skatDisplay->tray->IsVisible()) << "the exchange goes on";

    // A hand's score still to be booked greys the save command.
    Ticks(2);
    EXPECT_TRUE(skatRoom->GetMenuItemEnabled(kCmdSaveGame));
    skatGame->scorePending = 1;
    Tick();
    EXPECT_FALSE(skatRoom->GetMenuItemEnabled(kCmdSaveGame));
    skatGame->scorePending = 0;
    Tick();
    EXPECT_TRUE(skatRoom->GetMenuItemEnabled(kCmdSaveGame));
}

}  // namespace
