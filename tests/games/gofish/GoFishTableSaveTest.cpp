// Saving and restoring at the Go Fish table: a game saved while South owes his go fish comes back
// with the bottle flashing and its click resumes the question there; no saving while a move
// script runs; a game saved during the game-over remark is counted once; damaged blocks are
// refused before anything changes.
#include "GoFishTableSupport.h"

#include "base/MessageTexts.h"
#include "support/SaveChoice.h"
#include "shell/Room.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// The number of the text the saver shows when it refuses a saved game; the last test looks it up
// with GetText and compares it with the last message box.
constexpr i32 kCannotRestoreText = 500153;

class GoFishTableSave : public GoFishTableTest {
protected:
    // The table as the room would save it now. The vector starts zeroed, so two blocks of the same
    // table compare equal byte for byte even where SaveGame might write nothing.
    std::vector<u8> Block()
    {
        std::vector<u8> block(GOFISH_RECORD_SIZE);
        goFishRoom->SaveGame(block.data());
        return block;
    }
    // North asks South, who holds no seven: the table waits for South's bottle.
    void NorthAsksSouthForSevens()
    {
        // East and West hold nothing and North holds only sevens, so North can only ask South for
        // a seven. The 12 cards in hands and stock and the 10 books (40 cards) make up the full
        // 52.
        const std::string hands[4] = {"3C 4D", "-", "7D 7H", "-"};
        const int books[4] = {3, 3, 2, 2};
        SetTable(2, GOFISH_GS_ASKING_FOR_CARDS, hands, "3D 3H 3S 4C 4H 4S 7C 7S", books);
        ASSERT_EQ(WaitForSouth(3000), Turn::Bottle);
    }
    bool SaveEnabled() { return goFishRoom->GetMenuItemEnabled(kCmdSaveGame); }
};

TEST_F(GoFishTableSave, SavedWhileSouthOwesHisGoFishTheBottleFlashesAgainAndResumesTheQuestion)
{
    MakeGoFishShell(0, true);
    EnterGoFish();
    ASSERT_EQ(WaitForSouth(), Turn::Ask);
    NorthAsksSouthForSevens();
    EXPECT_TRUE(SaveEnabled());
    const std::vector<u8> saved = Block();
    ASSERT_FALSE(goFishRoom->IsBadSavedGame(saved.data(), GOFISH_RECORD_SIZE));
    // Byte 84 is the low byte of the record's stage; the damage cases below overwrite the same
    // place.
    EXPECT_EQ(saved[84], GOFISH_GS_WAITING_FOR_GO_FISH);

    // South answers; the bottle's animation runs, and no save is offered meanwhile.
    GoFishBottle* bottle = D().GetPlayer(0)->GetBottle();
    PressFeature(bottle, false, -1, -1);
    Ticks(2);
    EXPECT_TRUE(goFishRoom->IsScriptBusy());
    EXPECT_FALSE(SaveEnabled()) << "no saving while a move script runs";
    // Two sevens and the card just fished make three.
    ASSERT_TRUE(RunUntil([&] { return S().GetPlayerHandSize(2) == 3; }, 2000)) << "North fished";

    // The save comes back: the bottle flashes, and its click sends North fishing again.
    goFishRoom->RestoreGame(saved.data(), GOFISH_RECORD_SIZE);
    // Saving again straight after the restore must give the same bytes, so nothing is lost or
    // moved on by restoring.
    EXPECT_EQ(Block(), saved);
    EXPECT_EQ(Stage(), GOFISH_GS_WAITING_FOR_GO_FISH);
    EXPECT_TRUE(bottle->IsFlashing());
    ASSERT_EQ(WaitForSouth(600), Turn::Bottle);
    // The last cel is the lit bottle and the one before it the bottle at rest; the loop only needs
    // to meet both within 40 ticks, in either order.
    const int restCel = bottle->GetLastCel() - 1;
    bool lit = false, rested = false;
    for (int t = 0; t < 40; ++t) {
        lit = lit || bottle->GetCel() == bottle->GetLastCel();
        rested = rested || bottle->GetCel() == restCel;
        Tick();
    }
    EXPECT_TRUE(lit && rested) << "the bottle flashes between rest and lit";
    // The right button this time, where the left one answered before the restore.
    PressFeature(bottle, true, -1, -1);
    Tick();
    EXPECT_FALSE(bottle->IsFlashing());
    EXPECT_EQ(Stage(), GOFISH_GS_GO_FISH) << "the question resumes at its go fish";
    // The restore put North back to two cards, so three again means that the resumed question led
    // to a new catch.
    ASSERT_TRUE(RunUntil([&] { return S().GetPlayerHandSize(2) == 3; }, 2000));
}

TEST_F(GoFishTableSave, AGameSavedDuringTheGameOverRemarkIsCountedOnce)
{
    MakeGoFishShell();
    EnterGoFish();
    ASSERT_EQ(WaitForSouth(), Turn::Ask);
    // West lays down the last book.
    const std::string hands[4] = {"-", "9C 9D 9H 9S", "-", "-"};
    // Twelve books are down and West's four nines make the thirteenth, which ends the game.
    const int books[4] = {4, 3, 3, 2};
    SetTable(1, GOFISH_GS_CHECKING_FOR_BOOKS, hands, "", books);
    ASSERT_TRUE(RunUntil([&] { return Stage() == GOFISH_GS_GAME_OVER; }, 3000));
    // Loads the settings afresh at each call, so it sees the count as stored at that moment.
    const auto played = [&] {
        return GoFishGameSettings::Load(m_shell->GetGameSpecificSettings(GOFISH_GAME_ID)).gamesPlayed;
    };
    // The game is already counted when the remark begins, before the block is taken; running the
    // ending again from that block must not add to it.
    EXPECT_EQ(played(), 1);
    const std::vector<u8> saved = Block();
    ASSERT_FALSE(goFishRoom->IsBadSavedGame(saved.data(), GOFISH_RECORD_SIZE));
    ASSERT_EQ(WaitForSouth(3000), Turn::Standings);
    // WaitForSouth returns as soon as it finds the standings open, so they are closed first and
    // the next wait depends on the restored game reaching them.
    D().GetStandings()->Close();
    goFishRoom->RestoreGame(saved.data(), GOFISH_RECORD_SIZE);
    ASSERT_EQ(WaitForSouth(3000), Turn::Standings);
    EXPECT_EQ(played(), 1);
    EXPECT_EQ(S().GetBooks(0), 4);
}

TEST_F(GoFishTableSave, DamagedBlocksAreRefusedAndTheTableStaysAsItWas)
{
    MakeGoFishShell();
    EnterGoFish();
    ASSERT_EQ(WaitForSouth(), Turn::Ask);
    NorthAsksSouthForSevens();
    const std::vector<u8> good = Block();
    ASSERT_FALSE(goFishRoom->IsBadSavedGame(good.data(), GOFISH_RECORD_SIZE));
    // The bytes are good here, so the refusal can rest on the size alone.
    EXPECT_TRUE(goFishRoom->IsBadSavedGame(good.data(), GOFISH_RECORD_SIZE - 1));
    // The seats start at byte 94 and take 82 bytes each, with the cards as pairs of rank and suit
    // and the books at byte 80 of the seat. North is seat 2, so his begins at 94 + 164 = 258.
    const size_t south = 94, north = 94 + 2 * 82;
    // Bytes written over a good block at an offset. North holds two cards, so chosen index 2 is
    // just past his hand, and north + 4 is his first free slot, which leaves no gap before the
    // doubled card. A fourth book for South makes 11 books, or 44 cards, and with the 12 others 56
    // instead of 52.
    struct Damage {
        const char* what;
        size_t offset;
        std::vector<u8> bytes;
    } cases[] = {
        {"turn number below 0", 8, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"untouched flag 2", 12, {2}},
        {"dealer seat 4", 13, {4}},
        {"current seat -1", 14, {0xFF}},
        {"North asks itself", 15, {2}},
        {"chosen card past North's hand", 16, {2}},
        {"stock position 33", 82, {33}},
        {"stage 7, only ever the previous one", 84, {7, 0, 0, 0}},
        {"stage 11", 84, {11, 0, 0, 0}},
        {"a card of rank 15 in South's hand", south, {15, 1}},
        {"a card of suit 5", south, {3, 5}},
        {"South's three of clubs also in North's hand", north + 4, {3, 1}},
        {"a gap in South's hand", south, {0, 0}},
        {"books 14", south + 80, {14}},
        {"one book too many", south + 80, {4}},
    };
    for (const Damage& d : cases) {
        // Each case starts from the good block, so damages do not add up and every refusal belongs
        // to its own case.
        std::vector<u8> bad = good;
        std::copy(d.bytes.begin(), d.bytes.end(), bad.begin() + static_cast<std::ptrdiff_t>(d.offset));
        EXPECT_TRUE(goFishRoom->IsBadSavedGame(bad.data(), GOFISH_RECORD_SIZE)) << d.what;
        // Handed to the room anyway, it changes nothing.
        goFishRoom->RestoreGame(bad.data(), GOFISH_RECORD_SIZE);
        EXPECT_EQ(Block(), good) << d.what;
        EXPECT_EQ(Stage(), GOFISH_GS_WAITING_FOR_GO_FISH) << d.what;
    }
    EXPECT_TRUE(D().GetPlayer(0)->GetBottle()->IsFlashing());
    // Drops whatever assertions the refused restores recorded before the part with the saver
    // begins.
    recordedAsserts.clear();

    // Through the saver: refused with its message, the table as it was.
    m_shell->SaveLoggedInPlayer();
    TestSaveChoice choice("pond");
    ASSERT_TRUE(m_shell->GetGameSaver().Save(choice, nullptr));
    std::string file;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder.File("data")))
        if (entry.path().extension() == ".sav")
            file = entry.path().string();
    ASSERT_FALSE(file.empty());
    std::vector<u8> bytes;
    {
        // The inner scope closes the file before it is opened again for writing.
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(bytes.size(), size_t{GOFISH_RECORD_SIZE});
    // The record is the tail of the file, so its stage lies 84 bytes after size -
    // GOFISH_RECORD_SIZE. Stage 11 is one of the values refused above, and the file keeps its
    // length.
    bytes[bytes.size() - GOFISH_RECORD_SIZE + 84] = 11;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const std::vector<u8> table = Block();
    // Emptied so that the last box found afterwards comes from this restore.
    recordedBoxes.clear();
    tableBoxAnswers = {IDYES};
    choice.selected = std::filesystem::path(file).lexically_relative(m_folder.File("data") + "/zelbocards").string();
    EXPECT_FALSE(m_shell->GetGameSaver().Restore(choice));
    ASSERT_FALSE(recordedBoxes.empty());
    EXPECT_EQ(recordedBoxes.back().text, GetText(kCannotRestoreText));
    EXPECT_EQ(Block(), table);
    EXPECT_EQ(Stage(), GOFISH_GS_WAITING_FOR_GO_FISH);
    EXPECT_TRUE(D().GetPlayer(0)->GetBottle()->IsFlashing());
}

} // namespace
