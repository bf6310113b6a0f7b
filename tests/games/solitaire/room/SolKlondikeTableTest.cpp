// Klondike played to a win at the table by the mouse: a found deal chosen from the main screen
// through the lobby, runs dragged, cards right-clicked home, the stock turned and turned back, a
// move undone, a game saved mid-way and restored to the same table, a damaged save refused with
// its file kept, and the finish taken. Canfield alike to its first refill, which one undo takes
// back with the move that emptied the column.
#include "SolRoomSupport.h"
#include "games/solitaire/core/SolDump.h"
#include "games/solitaire/core/SolSave.h"
#include "games/solitaire/core/SolSearch.h"
#include "games/solitaire/core/SolSimulator.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/Canfield.h"
#include "games/solitaire/rules/FreeCell.h"
#include "games/solitaire/rules/Klondike.h"
#include "games/solitaire/solver/FourFreeSearchState.h"
#include "games/solitaire/solver/KlondikeSearchState.h"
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

// A game's deal order and its moves, as the simulator wrote them.
struct WonGame {
    std::vector<std::string> order;
    std::vector<std::vector<std::string>> moves;  // each line's words; "finish yes" included
};

WonGame ReadWonGame(const char* name = "klondike-won.txt")
{
    WonGame won;
    const char* root = std::getenv("ZELBO_TEST_DATA");
    std::ifstream in(std::string(root ? root : ".") + "/sol/" + name);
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

// A game's own greedy player, remembering the deal it found when the search deletes it.
CardCode lastFound[52] = {};
i32 statesMade = 0;

template <class State>
class Remembering : public State {
public:
    Remembering() { ++statesMade; }
    ~Remembering() override { std::memcpy(lastFound, this->recordedDeal, sizeof lastFound); }
};

SolitaireSearchState* MakeRememberingState(i32 id)
{
    if (id == KLONDIKE_GAME_ID)
        return new Remembering<KlondikeSearchState>;
    if (id == FREECELL_GAME_ID)
        return new Remembering<FourFreeSearchState>;
    return nullptr;
}

std::string TextOf(CardCode card)
{
    static const char* const kRanks[] = {"?", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    static const char kSuits[] = "?CDHS";
    return std::string(kRanks[GetRank(card)]) + kSuits[GetSuit(card)];
}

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
            Click(Solitaire_Game::GameId() == CANFIELD_GAME_ID ? static_cast<Canfield*>(solGame)->reset.button
                                                               : static_cast<Klondike*>(solGame)->resetButton);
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

// A found Canfield deal by the mouse up to its first refill: the stock turned and turned back,
// cards right-clicked, a run dragged off the column it empties; the reserve's card refills it,
// and one undo takes back both moves.
TEST_F(SolKlondikeTable, ACanfieldDealIsPlayedByTheMouseToItsFirstRefillAndOneUndoTakesBothBack)
{
    const WonGame played = ReadWonGame("canfield-refill.txt");
    ASSERT_EQ(played.order.size(), 52u);
    ASSERT_FALSE(played.moves.empty());
    foundOrder = played.order;
    Start();
    // Ten cards in the reserve, any run moves, winnable deals on.
    SetSolOption(CANFIELD_GAME_ID, 0, false);
    SetSolOption(CANFIELD_GAME_ID, 1, false);
    SetSolOption(CANFIELD_GAME_ID, 2, true);
    m_shell->ChooseGame(SOL_GAME_ID);
    ASSERT_TRUE(RunUntil([] { return room0Sol != nullptr; }, 200));
    Click(room0Sol->groupButtons[0]);
    ASSERT_TRUE(RunUntil([] { return selectionDialog != nullptr; }, 20));
    Click(selectionDialog->gameButtons[CANFIELD_GAME_ID]);
    ASSERT_TRUE(RunUntil([] { return roomSol != nullptr && solGame != nullptr; }, 200));
    ASSERT_TRUE(RunUntil(Resting, 600));
    ASSERT_EQ(Solitaire_Game::GameId(), CANFIELD_GAME_ID);
    // The found deal: a card on each column, the base card, then the reserve.
    ASSERT_EQ(SolSimCardText(solGame->GetHand(0)->GetTopCard()), played.order[0]);
    ASSERT_EQ(SolSimCardText(solGame->GetHand(Canfield::kFoundation)->GetTopCard()), played.order[4]);
    ASSERT_EQ(solGame->GetHand(Canfield::kReserve)->Size(), 10);
    ASSERT_EQ(SolSimCardText(solGame->GetHand(Canfield::kReserve)->GetTopCard()), played.order[14]);
    Ticks(2);
    WriteFrame("sol_canfield_found_deal");

    i32 clicks = 0, stocks = 0, resets = 0;
    bool saved = false;
    for (size_t m = 0; m + 1 < played.moves.size(); ++m) {
        const std::vector<std::string>& move = played.moves[m];
        SCOPED_TRACE(m);
        ASSERT_GE(move.size(), 3u);
        ASSERT_TRUE(Play(move)) << move[0] << " " << move[1] << " " << move[2];
        clicks += move[2] == "click";
        stocks += move[2] == "stock";
        resets += move[2] == "reset";
        if (!saved && resets > 0) {
            Ticks(2);
            WriteFrame("sol_canfield_mid_game");
            TestSaveChoice choice("canfield mid-game");
            ASSERT_TRUE(m_shell->GetGameSaver().Save(choice, nullptr));
            const std::string file = SavedFile();
            ASSERT_FALSE(file.empty());
            choice.selected =
                std::filesystem::path(file).lexically_relative(m_folder.File("data") + "/zelbocards").string();
            const std::vector<std::string> table = Table();
            // A copy whose base rank is past the king is refused, the table and the file kept.
            std::ifstream in(file, std::ios::binary);
            const std::vector<char> good{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            in.close();
            std::vector<char> bad = good;
            bad[bad.size() - static_cast<size_t>(CANFIELD_BLOCK_SIZE) + 260] = 14;
            std::ofstream(file, std::ios::binary | std::ios::trunc).write(bad.data(), static_cast<std::streamsize>(bad.size()));
            const Solitaire_Game* game = solGame;
            recordedBoxes.clear();
            EXPECT_FALSE(m_shell->GetGameSaver().Restore(choice));
            ASSERT_FALSE(recordedBoxes.empty());
            EXPECT_EQ(recordedBoxes.back().text, GetText(kCannotRestoreText));
            EXPECT_EQ(solGame, game);
            EXPECT_EQ(Table(), table);
            EXPECT_TRUE(std::filesystem::exists(file)) << "the file is kept";
            std::ofstream(file, std::ios::binary | std::ios::trunc).write(good.data(), static_cast<std::streamsize>(good.size()));
            ASSERT_TRUE(m_shell->GetGameSaver().Restore(choice));
            ASSERT_TRUE(RunUntil(Resting, 200));
            EXPECT_NE(solGame, game);
            EXPECT_EQ(Table(), table);
            saved = true;
        }
    }
    EXPECT_GT(clicks, 0);
    EXPECT_GT(stocks, 0);
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(saved);

    // The last move drags a run off the column it empties; the reserve's top card refills it.
    const std::vector<std::string>& last = played.moves.back();
    ASSERT_EQ(last[2], "drag");
    ASSERT_EQ(last[3].substr(last[3].find(':')), ":0");
    ASSERT_GT(std::atoi(last[4].c_str()), 1);
    SolHand& column = *solGame->GetHand(SolPileFromName(*solGame, last[3].substr(0, last[3].find(':'))));
    SolHand& reserve = *solGame->GetHand(Canfield::kReserve);
    const std::vector<std::string> before = Table();
    const i32 reserveBefore = reserve.Size();
    const std::string refill = SolSimCardText(reserve.GetTopCard());
    const i32 counter = solGame->deck->moveCounter;
    ASSERT_TRUE(Play(last));
    ASSERT_EQ(column.Size(), 1);
    EXPECT_EQ(SolSimCardText(column.GetTopCard()), refill);
    EXPECT_EQ(reserve.Size(), reserveBefore - 1);
    EXPECT_EQ(solGame->deck->moveCounter, counter + 2) << "the refill is a move of its own";
    Ticks(2);
    WriteFrame("sol_canfield_refilled");
    Click(solGame->undoButton);
    ASSERT_TRUE(RunUntil(Resting, 400));
    EXPECT_EQ(Table(), before) << "one undo takes back the refill and the run";
    EXPECT_EQ(solGame->deck->moveCounter, counter);
    ASSERT_TRUE(Play(last));
    EXPECT_EQ(SolSimCardText(column.GetTopCard()), refill);
    EXPECT_FALSE(solGame->gameOver);
}

TEST_F(SolKlondikeTable, TheSolverFindsAWinnableDealAndTheTableLaysItCardForCard)
{
    SetSolSearchStateMaker(&MakeRememberingState);
    statesMade = 0;
    Start();
    // Draw one with one redeal, winnable deals on.
    for (i32 bit = 0; bit < 4; ++bit)
        SetSolOption(KLONDIKE_GAME_ID, bit, bit == 2);
    SetSolOption(KLONDIKE_GAME_ID, 4, true);
    m_shell->ChooseGame(SOL_GAME_ID);
    ASSERT_TRUE(RunUntil([] { return room0Sol != nullptr; }, 200));
    Click(room0Sol->groupButtons[0]);
    ASSERT_TRUE(RunUntil([] { return selectionDialog != nullptr; }, 20));
    Click(selectionDialog->gameButtons[KLONDIKE_GAME_ID]);
    ASSERT_TRUE(RunUntil([] { return roomSol != nullptr && solGame != nullptr; }, 200));
    ASSERT_TRUE(RunUntil(Resting, 600));
    EXPECT_EQ(statesMade, 1);
    EXPECT_GE(solGame->searchTries, 1);
    // Dealt row by row from the found order, the rest the stock from its top.
    i32 n = 0;
    for (i32 row = 0; row < 7; ++row)
        for (i32 pile = row; pile < 7; ++pile) {
            const std::string text = SolSimCardText(solGame->GetHand(pile)->At(row));
            EXPECT_EQ(text.substr(text[0] == '#' ? 1 : 0), TextOf(lastFound[n++])) << "pile " << pile << " row " << row;
        }
    std::istringstream stock(SolStockText(*solGame));
    i32 size = 0;
    stock >> size;
    EXPECT_EQ(size, 24);
    for (std::string word; stock >> word;)
        EXPECT_EQ(word, TextOf(lastFound[n++]));
    EXPECT_EQ(n, 52);
    Ticks(2);
    WriteFrame("sol_klondike_solver_deal");
}

TEST_F(SolKlondikeTable, TheSolverFindsAWinnableFreeCellDealAndTheTableLaysItCardForCard)
{
    SetSolSearchStateMaker(&MakeRememberingState);
    statesMade = 0;
    Start();
    SetSolOption(FREECELL_GAME_ID, 0, true);
    m_shell->ChooseGame(SOL_GAME_ID);
    ASSERT_TRUE(RunUntil([] { return room0Sol != nullptr; }, 200));
    Click(room0Sol->groupButtons[0]);
    ASSERT_TRUE(RunUntil([] { return selectionDialog != nullptr; }, 20));
    Click(selectionDialog->gameButtons[FREECELL_GAME_ID]);
    ASSERT_TRUE(RunUntil([] { return roomSol != nullptr && solGame != nullptr; }, 200));
    ASSERT_TRUE(RunUntil(Resting, 3000));
    EXPECT_EQ(statesMade, 1);
    EXPECT_GE(solGame->searchTries, 1);
    // Dealt row by row across the eight columns from the found order.
    i32 n = 0;
    for (i32 row = 0; row < 7; ++row)
        for (i32 column = 0; column < 8 && n < 52; ++column)
            if (row < solGame->GetHand(column)->Size()) {
                EXPECT_EQ(SolSimCardText(solGame->GetHand(column)->At(row)), TextOf(lastFound[n++]))
                    << "column " << column << " row " << row;
            }
    EXPECT_EQ(n, 52);
    Ticks(2);
    WriteFrame("sol_freecell_solver_deal");
}

}  // namespace
