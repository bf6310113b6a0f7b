// Klondike played to a win at the table by the mouse: a found deal chosen from the main screen
// through the lobby, runs dragged, cards right-clicked home, the stock turned and turned back, a
// move undone, a game saved mid-way and restored to the same table, a damaged save refused with
// its file kept, and the finish taken.
#include "SolRoomSupport.h"
#include "games/solitaire/core/SolDump.h"
#include "games/solitaire/core/SolSave.h"
#include "games/solitaire/core/SolSearch.h"
#include "games/solitaire/core/SolSimulator.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/Klondike.h"
#include "games/solitaire/solver/SolSearchStates.h"
#include "support/SaveChoice.h"
#include "veklib/vekButton.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr i32 kCannotRestoreText = 500153;
constexpr i32 kFinishQuestion = 3101185;

// The won game's deal order and its moves, as the simulator wrote them.
struct WonGame {
    std::vector<std::string> order;
    std::vector<std::vector<std::string>> moves;  // each line's words; "finish yes" included
};

WonGame ReadWonGame()
{
    WonGame won;
    const char* root = std::getenv("ZELBO_TEST_DATA");
    std::ifstream in(std::string(root ? root : ".") + "/sol/klondike-won.txt");
    for (std::string text; std::getline(in, text);) {
        std::istringstream line(text);
        std::vector<std::string> words;
        for (std::string word; line >> word;)
            words.push_back(word);
        if (!words.empty() && words[0] == "dealorder")
            won.order.assign(words.begin() + 1, words.end());
        else if (!words.empty())
            won.moves.push_back(words);
    }
    return won;
}

CardCode CodeOf(const std::string& text)
{
    static const char* const kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    static const char kSuits[] = "CDHS";
    for (i32 r = 0; r < 13; ++r)
        if (text.compare(0, text.size() - 1, kRanks[r]) == 0)
            for (i32 s = 0; s < 4; ++s)
                if (text.back() == kSuits[s])
                    return MakeCard(r + 1, s + 1);
    return EMPTY_CARD;
}

// The search finds the won game's deal on its first try.
std::vector<std::string> foundOrder;

class FoundDealState : public SolitaireSearchState {
public:
    FoundDealState()
    {
        for (size_t i = 0; i < foundOrder.size() && i < 52; ++i)
            recordedDeal[i] = CodeOf(foundOrder[i]);
    }
    bool PlayRandomDeal() override { return true; }
};

SolitaireSearchState* MakeFoundDealState(i32) { return new FoundDealState; }

class SolKlondikeTable : public SolRoomTable {
protected:
    void SetUp() override
    {
        SolRoomTable::SetUp();
        m_sleep = RoomSolTable::sleep;
        RoomSolTable::sleep = [](u32) {};
        m_maker = SetSolSearchStateMaker(&MakeFoundDealState);
    }
    void TearDown() override
    {
        SetSolSearchStateMaker(m_maker);
        RoomSolTable::sleep = m_sleep;
        SolRoomTable::TearDown();
    }
    // The table as the dump writes it, without what a restore starts anew.
    static std::vector<std::string> Table()
    {
        std::vector<std::string> lines;
        for (const std::string& line : SolDumpLines(*solGame, {}))
            if (line.rfind("moveCounter ", 0) != 0 && line.rfind("block ", 0) != 0)
                lines.push_back(line);
        return lines;
    }
    static SolCard* CardAt(const std::string& place)
    {
        const size_t colon = place.find(':');
        SolHand* pile = solGame->GetHand(SolPileFromName(*solGame, place.substr(0, colon)));
        const i32 k = std::atoi(place.c_str() + colon + 1);
        return pile && k < pile->Size() ? pile->At(k) : nullptr;
    }
    // One move line made with the mouse; false when the table did not do it (the card not where
    // the line sends it, unless the finish then took it home).
    bool Play(const std::vector<std::string>& move, bool finished = false)
    {
        const std::string& kind = move[2];
        if (kind == "drag" || kind == "click") {
            SolCard* card = CardAt(move[3]);
            if (!card || SolSimCardText(card) != move[6]) {
                ADD_FAILURE() << "not at " << move[3] << ": " << move[6];
                return false;
            }
            if (kind == "click") {
                RightClickShownCard(card);
            } else {
                SolHand* to = solGame->GetHand(SolPileFromName(*solGame, move[5]));
                const SolCard* top = to->GetTopCard();
                const bool fanned = to->GetLayout() == SOL_PILE_TABLEAU && top;
                DropShownCard(card, top ? top->GetX() : to->homeX, top ? top->GetY() + (fanned ? 17 : 0) : to->homeY);
            }
            if (!RunUntil([finished] { return Resting() || (finished && solGame->gameOver); }, 400))
                return false;
            return finished || SolPileName(*solGame, card->hand->GetHandNumber()) == move[5];
        }
        if (kind == "stock")
            Click(solGame->stock);
        else if (kind == "reset")
            Click(static_cast<Klondike*>(solGame)->resetButton);
        else
            return false;
        return RunUntil(Resting, 400);
    }

    void (*m_sleep)(u32) = nullptr;
    SolSearchStateMaker m_maker = nullptr;
};

TEST_F(SolKlondikeTable, AFoundDealIsPlayedByTheMouseThroughSaveUndoAndTheFinishToTheWin)
{
    const WonGame won = ReadWonGame();
    ASSERT_EQ(won.order.size(), 52u);
    ASSERT_GT(won.moves.size(), 50u);
    foundOrder = won.order;
    Start();
    // Draw three, winnable deals on.
    for (i32 bit = 0; bit < 4; ++bit)
        SetSolOption(KLONDIKE_GAME_ID, bit, bit == 0);
    SetSolOption(KLONDIKE_GAME_ID, 4, true);
    m_shell->ChooseGame(SOL_GAME_ID);
    ASSERT_TRUE(RunUntil([] { return room0Sol != nullptr; }, 200));
    Click(room0Sol->groupButtons[0]);
    ASSERT_TRUE(RunUntil([] { return selectionDialog != nullptr; }, 20));
    Click(selectionDialog->gameButtons[KLONDIKE_GAME_ID]);
    ASSERT_TRUE(RunUntil([] { return roomSol != nullptr && solGame != nullptr; }, 200));
    ASSERT_TRUE(RunUntil(Resting, 600));
    // The found deal, row by row: its first card heads the first column.
    ASSERT_EQ(SolSimCardText(solGame->GetHand(0)->GetTopCard()), won.order[0]);
    ASSERT_EQ(SolSimCardText(solGame->GetHand(6)->GetTopCard()), won.order[27]);
    Ticks(2);
    WriteFrame("sol_klondike_found_deal");

    i32 runs = 0, clicks = 0, stocks = 0, resets = 0, finishes = 0;
    bool undone = false, saved = false;
    recordedBoxes.clear();
    for (size_t m = 0; m < won.moves.size(); ++m) {
        const std::vector<std::string>& move = won.moves[m];
        if (move[0] == "finish") {
            ++finishes;
            continue;
        }
        SCOPED_TRACE(m);
        ASSERT_GE(move.size(), 3u);
        // The move the finish is offered after: yes.
        const bool finishing = m + 1 < won.moves.size() && won.moves[m + 1][0] == "finish";
        if (finishing)
            tableBoxAnswers.push_back(IDYES);
        const std::vector<std::string> before = Table();
        ASSERT_TRUE(Play(move, finishing)) << move[0] << " " << move[1] << " " << move[2];
        runs += move[2] == "drag" && std::atoi(move[4].c_str()) > 1;
        clicks += move[2] == "click";
        stocks += move[2] == "stock";
        resets += move[2] == "reset";
        if (!undone && move[2] == "drag" && std::atoi(move[4].c_str()) > 1) {
            // The run taken back with the Undo button, and moved again.
            Click(solGame->undoButton);
            ASSERT_TRUE(RunUntil(Resting, 400));
            EXPECT_EQ(Table(), before);
            ASSERT_TRUE(Play(move));
            undone = true;
        }
        if (!saved && m >= won.moves.size() / 2) {
            Ticks(2);
            WriteFrame("sol_klondike_mid_game");
            TestSaveChoice choice("klondike mid-game");
            ASSERT_TRUE(m_shell->GetGameSaver().Save(choice, nullptr));
            const std::string file = SavedFile();
            ASSERT_FALSE(file.empty());
            choice.selected =
                std::filesystem::path(file).lexically_relative(m_folder.File("data") + "/zelbocards").string();
            const std::vector<std::string> table = Table();
            // A damaged copy (a card slot past the deck in the waste's run) is refused, the table
            // and the file left as they were.
            std::ifstream in(file, std::ios::binary);
            const std::vector<char> good{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            in.close();
            std::vector<char> bad = good;
            const size_t block = bad.size() - static_cast<size_t>(KLONDIKE_BLOCK_SIZE);
            bad[block + 192] = 52;
            std::ofstream(file, std::ios::binary | std::ios::trunc).write(bad.data(), static_cast<std::streamsize>(bad.size()));
            const Solitaire_Game* game = solGame;
            recordedBoxes.clear();
            EXPECT_FALSE(m_shell->GetGameSaver().Restore(choice));
            ASSERT_FALSE(recordedBoxes.empty());
            EXPECT_EQ(recordedBoxes.back().text, GetText(kCannotRestoreText));
            EXPECT_EQ(solGame, game);
            EXPECT_EQ(Table(), table);
            EXPECT_TRUE(std::filesystem::exists(file)) << "the file is kept";
            // The good save restores the same table on a fresh game.
            std::ofstream(file, std::ios::binary | std::ios::trunc).write(good.data(), static_cast<std::streamsize>(good.size()));
            ASSERT_TRUE(m_shell->GetGameSaver().Restore(choice));
            ASSERT_TRUE(RunUntil(Resting, 200));
            EXPECT_NE(solGame, game);
            EXPECT_EQ(Table(), table);
            saved = true;
        }
    }
    EXPECT_GT(runs, 0);
    EXPECT_GT(clicks, 0);
    EXPECT_GT(stocks, 0);
    EXPECT_GT(resets, 0);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(undone);
    EXPECT_TRUE(saved);
    // The finish was offered once and taken: every card is home and the game is won.
    i32 asked = 0;
    for (const auto& box : recordedBoxes)
        asked += box.text == GetText(kFinishQuestion);
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(RunUntil([] { return solGame->gameOver && Script()->GetState() == SOL_SCRIPT_END; }, 2000));
    EXPECT_TRUE(solGame->IsWon());
    for (i32 f = Klondike::kFoundation; f < Klondike::kWaste; ++f)
        EXPECT_EQ(solGame->GetHand(f)->Size(), 13);
    Ticks(5);
    WriteFrame("sol_klondike_won");
}

}  // namespace
