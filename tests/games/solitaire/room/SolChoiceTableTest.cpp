// Pyramid and Gaps played at the table by the mouse from the main screen through the lobby: a
// found Pyramid deal taken apart in pairs and a king, the stock turned and a push undone, saved
// and restored, a damaged save refused with its file kept; a Gaps deal with a fill and a re-deal.
#include "SolRoomSupport.h"
#include "games/solitaire/core/SolDump.h"
#include "games/solitaire/core/SolSave.h"
#include "games/solitaire/core/SolSimulator.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/Gaps.h"
#include "games/solitaire/rules/Pyramid.h"
#include "games/solitaire/rules/SolFoundDeal.h"
#include "games/solitaire/rules/SolSimRules.h"
#include "support/SaveChoice.h"
#include "veklib/vekButton.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr i32 kCannotRestoreText = 500153;
constexpr i32 C = 1, D = 2, H = 3, S = 4;

class SolChoiceTable : public SolRoomTable {
protected:
    void SetUp() override
    {
        SolRoomTable::SetUp();
        m_sleep = RoomSolTable::sleep;
        RoomSolTable::sleep = [](u32) {};
    }
    void TearDown() override
    {
        RoomSolTable::sleep = m_sleep;
        SolRoomTable::TearDown();
    }
    static std::vector<std::string> Table()
    {
        std::vector<std::string> lines;
        for (const std::string& line : SolDumpLines(*solGame, {}))
            if (line.rfind("moveCounter ", 0) != 0 && line.rfind("block ", 0) != 0)
                lines.push_back(line);
        return lines;
    }
    void EnterFromLobby(i32 id)
    {
        m_shell->ChooseGame(SOL_GAME_ID);
        ASSERT_TRUE(RunUntil([] { return room0Sol != nullptr; }, 200));
        Click(room0Sol->groupButtons[0]);
        ASSERT_TRUE(RunUntil([] { return selectionDialog != nullptr; }, 20));
        Click(selectionDialog->gameButtons[id]);
        ASSERT_TRUE(RunUntil([] { return roomSol != nullptr && solGame != nullptr; }, 200));
        ASSERT_TRUE(RunUntil(Resting, 600));
    }
    // A card chosen by a left click on a part of it no later card covers.
    void Choose(const SolCard* card)
    {
        Click(card, 8, 10);
        ASSERT_TRUE(RunUntil(Resting, 200));
    }
    void (*m_sleep)(u32) = nullptr;
};

TEST_F(SolChoiceTable, APyramidDealIsPlayedByTheMouseSavedAndRestored)
{
    // Row 7 holds 9C 4D 9D 6D 7D 2H 3H (places 21-27, dealt after the seven cells); the stock turns
    // KS 5H 8C first.
    const SolFoundDealScope scope(SolDealOrder({{7 + 21, {9, C}},
                                                {7 + 22, {4, D}},
                                                {7 + 23, {9, D}},
                                                {7 + 24, {6, D}},
                                                {7 + 25, {7, D}},
                                                {7 + 26, {2, H}},
                                                {7 + 27, {3, H}},
                                                {35, {13, S}},
                                                {36, {5, H}},
                                                {37, {8, C}}}));
    Start();
    SetSolOption(PYRAMID_GAME_ID, 4, true);
    EnterFromLobby(PYRAMID_GAME_ID);
    SolHand* pyramid = solGame->GetHand(Pyramid::kPyramid);
    ASSERT_EQ(pyramid->Size(), 28);
    std::vector<SolCard*> placed;
    for (i32 n = 0; n < 28; ++n)
        placed.push_back(pyramid->At(n));
    ASSERT_EQ(SolSimCardText(placed[24]), "6D");
    Ticks(2);
    WriteFrame("sol_pyramid_dealt");

    // A pair of the bottom row.
    Choose(placed[24]);
    EXPECT_EQ(solGame->selectedCard, placed[24]);
    Choose(placed[25]);
    SolHand* discard = solGame->GetHand(Pyramid::kDiscard);
    EXPECT_EQ(discard->Size(), 2);
    // A card chosen, the stock turned: the king leaves by one click all the same.
    Choose(placed[26]);
    Click(solGame->stock);
    ASSERT_TRUE(RunUntil(Resting, 200));
    SolCard* king = solGame->GetHand(Pyramid::kWaste)->GetTopCard();
    ASSERT_EQ(SolSimCardText(king), "KS");
    Ticks(2);
    WriteFrame("sol_pyramid_selected");
    Choose(king);
    EXPECT_EQ(king->hand, discard);
    // Two more turns push the 5 on; one undo brings both back.
    Click(solGame->stock);
    ASSERT_TRUE(RunUntil(Resting, 200));
    const std::vector<std::string> before = Table();
    Click(solGame->stock);
    ASSERT_TRUE(RunUntil(Resting, 200));
    ASSERT_EQ(solGame->GetHand(Pyramid::kSecondWaste)->Size(), 1);
    Click(solGame->undoButton);
    ASSERT_TRUE(RunUntil(Resting, 200));
    EXPECT_EQ(Table(), before);

    // Saved, a damaged copy refused with the file kept, the good one restored to the same table.
    TestSaveChoice choice("pyramid mid-game");
    ASSERT_TRUE(m_shell->GetGameSaver().Save(choice, nullptr));
    const std::string file = SavedFile();
    ASSERT_FALSE(file.empty());
    choice.selected = std::filesystem::path(file).lexically_relative(m_folder.File("data") + "/zelbocards").string();
    const std::vector<std::string> table = Table();
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> good{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    std::vector<char> bad = good;
    // The first pyramid card's live left link made unlike the one it was dealt.
    const size_t block = bad.size() - static_cast<size_t>(PYRAMID_BLOCK_SIZE);
    const i32 first = solGame->deck->IndexOf(placed[0]);
    bad[block + static_cast<size_t>(first)] = bad[block + 52 + static_cast<size_t>(first)];
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bad.data(), static_cast<std::streamsize>(bad.size()));
    const Solitaire_Game* game = solGame;
    recordedBoxes.clear();
    EXPECT_FALSE(m_shell->GetGameSaver().Restore(choice));
    ASSERT_FALSE(recordedBoxes.empty());
    EXPECT_EQ(recordedBoxes.back().text, GetText(kCannotRestoreText));
    EXPECT_EQ(solGame, game);
    EXPECT_EQ(Table(), table);
    EXPECT_TRUE(std::filesystem::exists(file));
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(good.data(), static_cast<std::streamsize>(good.size()));
    ASSERT_TRUE(m_shell->GetGameSaver().Restore(choice));
    ASSERT_TRUE(RunUntil(Resting, 200));
    EXPECT_NE(solGame, game);
    EXPECT_EQ(Table(), table);
}

TEST_F(SolChoiceTable, AGapsDealTakesAFillAndARedealByTheMouse)
{
    Start();
    SetSolOption(GAPS_GAME_ID, 1, true);
    EnterFromLobby(GAPS_GAME_ID);
    auto& gaps = static_cast<Gaps&>(*solGame);
    for (i32 r = 0; r < 4; ++r)
        ASSERT_EQ(solGame->GetHand(r)->Size(), 13);
    Ticks(2);
    WriteFrame("sol_gaps_dealt");
    // The first fill the simulator's mover sees.
    SolCard* card = nullptr;
    SolCard* gap = nullptr;
    for (i32 gr = 0; gr < 4 && !card; ++gr)
        for (i32 gc = 0; gc < 13 && !card; ++gc)
            for (i32 r = 0; r < 4 && !card && Gaps::IsGap(solGame->GetHand(gr)->At(gc)); ++r)
                for (i32 c = 0; c < 13 && !card; ++c)
                    if (gaps.CanFillGap(solGame->GetHand(r)->At(c), solGame->GetHand(gr)->At(gc))) {
                        card = solGame->GetHand(r)->At(c);
                        gap = solGame->GetHand(gr)->At(gc);
                    }
    if (card) {
        SolHand* row = gap->hand;
        Choose(card);
        EXPECT_EQ(solGame->selectedCard, card);
        Ticks(2);
        WriteFrame("sol_gaps_selected");
        Choose(gap);
        EXPECT_EQ(card->hand, row);
    }
    ASSERT_TRUE(gaps.reDealButton && gaps.reDealButton->IsVisible());
    Click(gaps.reDealButton);
    ASSERT_TRUE(RunUntil(Resting, 200));
    EXPECT_EQ(solGame->passes, 1);
    for (i32 r = 0; r < 4; ++r) {
        ASSERT_EQ(solGame->GetHand(r)->Size(), 13);
        EXPECT_EQ(solGame->GetHand(r)->At(0)->GetRank(), 2);
    }
    EXPECT_FALSE(solGame->undoButton->IsEnabled());
    Ticks(2);
    WriteFrame("sol_gaps_redealt");
}

}  // namespace
