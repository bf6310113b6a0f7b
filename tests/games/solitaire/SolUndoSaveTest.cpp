// Undo gives back one move number whole (a run, a stock deal, a reset); a saved game restores into
// a fresh game object and saves again to the same bytes but its play time; a damaged block is
// refused before anything is changed.
#include "base/LittleEndian.h"
#include "games/solitaire/core/SolRuleSets.h"
#include "games/solitaire/support/SolTestGame.h"
#include "veklib/vekButton.h"
#include "veklib/vekEvent.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Plays a dealt game through moves, stock deals and resets, then either undoes them or writes the
// game into a byte block and reads it back. The fixture's helpers carry the save path: one fills a
// block sized by the game itself, one swaps in a new game object and restores into it, and one
// runs the damage check on a block paired with settings that name a game. Undo is judged by the
// deck's move counter and by where the cards lie. The last tests go through the table of rule
// sets, which outlives a single game, so a replaced row must be put back.
constexpr i32 kSpades = 0, kHearts = 3;

class SolUndoSaveTest : public SolBuiltTest {
protected:
    std::vector<u8> Save(Solitaire_Game& g)
    {
        std::vector<u8> block(static_cast<size_t>(g.GetSaveGameSize()));
        g.SaveGame(block.data());
        return block;
    }
    // Restores into a fresh object, which becomes the game.
    void Restore(const std::vector<u8>& block)
    {
        // A reference to the old game is dead from here on, so tests read through game once they
        // have restored.
        delete game;
        game = new SolTestGame;
        // The global must point to the new object before RestoreGame runs, or code reaching the
        // game through it would find the deleted one.
        solGame = game;
        game->RestoreGame(block.data());
    }
    // All zero bytes except the current game's id, which the check needs to know whose rules and
    // size apply.
    std::vector<u8> Settings(i32 id)
    {
        std::vector<u8> settings(SOL_SETTINGS_SIZE);
        LittleEndianWriter(settings.data() + SOL_OFFSET_CURRENT, 4).I32(id);
        return settings;
    }
    bool Bad(const std::vector<u8>& block, i32 id = 21)
    {
        const std::vector<u8> settings = Settings(id);
        return IsSolSavedGameBad(settings.data(), settings.size(), block.data(), block.size());
    }
    // The common part is the block's last SOL_COMMON_SIZE bytes. It is found from the end because
    // the rule set's region before it differs in length from game to game.
    u8* Common(std::vector<u8>& block) { return block.data() + block.size() - SOL_COMMON_SIZE; }

};

TEST_F(SolUndoSaveTest, AFiveCardDragComesBackInOneStepWithTheCardBelowFaceDown)
{
    SolTestGame& g = Dealt();
    // Pile 6 holds six face-down cards and one face up; a run of five goes on top.
    SolHand* from = g.GetHand(6);
    SolCard* below = from->GetTopCard();
    g.Move(below, SolTestGame::kWaste);  // an ordinary first move, to give the run a face-down base
    SolHand* empty = g.GetHand(0);
    // Pile 0 is emptied so that the run, led by a king, has a place to go.
    g.Move(empty->GetTopCard(), SolTestGame::kWaste);
    ASSERT_EQ(empty->Size(), 0);
    const i32 baseCount = from->Size();
    SolCard* hidden = from->GetTopCard();
    hidden->ShowBack();
    std::vector<SolCard*> run;
    for (const auto& [rank, suit] : std::vector<std::pair<i32, i32>>{{13, kSpades}, {12, kHearts}, {11, kSpades}, {10, kHearts}, {9, kSpades}}) {
        SolCard* card = Find(rank, suit);
        // A card not yet dealt to a pile has no hand to leave.
        if (card->hand)
            card->hand->RemoveCard(card);
        // The flag makes this a dealt card and not a played one; it is cleared again before the
        // real move.
        g.dealing = true;
        from->AddCard(card);
        g.dealing = false;
        card->SetPosition(from->GetNextX(), from->GetNextY());
        card->ShowFace();
        from->AddCardOffset();
        run.push_back(card);
    }
    // Taken after the two setup moves, so the checks below are relative to it.
    const i32 counter = g.deck->moveCounter;
    // Only the king is named, but the four cards on it go along under the same move number.
    g.Move(run[0], 0);
    ASSERT_EQ(empty->Size(), 5);
    EXPECT_EQ(g.deck->moveCounter, counter + 1);
    g.Undo();
    EXPECT_EQ(g.deck->moveCounter, counter);
    // Pile 6 kept six cards after its top card left, so the run must lie at places 6 to 10 again,
    // in its old order.
    ASSERT_EQ(from->Size(), baseCount + 5);
    for (i32 i = 0; i < 5; ++i)
        EXPECT_EQ(from->At(baseCount + i), run[static_cast<size_t>(i)]);
    EXPECT_FALSE(hidden->IsFaceUp());
    EXPECT_EQ(empty->Size(), 0);
}

TEST_F(SolUndoSaveTest, AStockDealAndAResetComeBackWhole)
{
    SolTestGame& g = Dealt();
    SolHand& waste = *g.GetHand(SolTestGame::kWaste);
    g.stock->DealCards();
    ASSERT_EQ(waste.Size(), 3);
    // The cards are noted before the undo, because the waste is empty afterwards and could not
    // name them.
    std::vector<SolCard*> turned = {waste.At(0), waste.At(1), waste.At(2)};
    g.Undo();
    EXPECT_EQ(g.stock->Size(), 24);
    EXPECT_EQ(waste.Size(), 0);
    for (SolCard* card : turned) {
        EXPECT_FALSE(card->IsVisible());
        EXPECT_FALSE(card->IsFaceUp());
        EXPECT_FALSE(card->inPlay);
    }
    // Eight deals of three turn all 24 stock cards.
    for (i32 i = 0; i < 8; ++i)
        g.stock->DealCards();
    ASSERT_EQ(waste.Size(), 24);
    std::vector<SolCard*> waste24;
    for (i32 i = 0; i < waste.Size(); ++i)
        waste24.push_back(waste.At(i));
    g.stock->Reset();
    ASSERT_EQ(g.stock->Size(), 24);
    ASSERT_EQ(waste.Size(), 0);
    g.Undo();
    EXPECT_EQ(waste.Size(), 24);
    EXPECT_EQ(g.stock->Size(), 0);
    // The waste comes back in the order it lay, its last-turned card on top.
    for (i32 i = 0; i < waste.Size() && i < 24; ++i)
        EXPECT_EQ(waste.At(i), waste24[static_cast<size_t>(i)]) << i;
}

TEST_F(SolUndoSaveTest, UndoingTheFirstMoveGreysUndoAndAtZeroChangesNothing)
{
    SolTestGame& g = Dealt();
    g.stock->DealCards();
    g.AfterMove();
    EXPECT_TRUE(table.undoEnabled);
    EXPECT_TRUE(g.undoButton->IsEnabled());
    g.Undo();
    EXPECT_FALSE(table.undoEnabled);
    EXPECT_FALSE(g.undoButton->IsEnabled());
    EXPECT_EQ(g.deck->moveCounter, 0);
    std::vector<std::pair<i32, i32>> places;
    for (i32 i = 0; i < g.deck->Size(); ++i)
        places.emplace_back(g.deck->At(i)->GetX(), g.deck->At(i)->GetOwner());
    // The counter is already 0, so this undo must leave each card's x and owner as just noted.
    g.Undo();
    EXPECT_EQ(g.deck->moveCounter, 0);
    for (i32 i = 0; i < g.deck->Size(); ++i)
        EXPECT_EQ(places[static_cast<size_t>(i)], std::make_pair(g.deck->At(i)->GetX(), g.deck->At(i)->GetOwner()));
}

TEST_F(SolUndoSaveTest, CtrlZAfterAStuckEndLetsPlayGoOn)
{
    SolTestGame& g = Dealt();
    g.stock->DealCards();
    // An empty stock together with no moves left is what lets AfterMove end the game.
    g.stock->SetSize(0);
    g.movesLeft = false;
    g.AfterMove();
    ASSERT_TRUE(g.gameOver);
    ASSERT_EQ(table.state, SOL_SCRIPT_END);
    SolCard* card = g.GetHand(SolTestGame::kWaste)->GetTopCard();
    vekEvent key;
    key.type = kEventKeyPress;
    // Ctrl+Z arrives as control code 26, Z being the 26th letter.
    key.keyCode = 26;
    card->HandleEvent(&key);
    EXPECT_FALSE(g.gameOver);
    EXPECT_EQ(table.state, SOL_SCRIPT_IDLE);
    EXPECT_FALSE(g.IsInputBlocked());
    EXPECT_EQ(g.GetHand(SolTestGame::kWaste)->Size(), 0);
    // With nothing left to undo the key changes nothing, not even an ended game.
    g.gameOver = true;
    table.state = SOL_SCRIPT_END;
    // The waste is empty after the undo, so the key goes to a card of pile 0 instead.
    g.GetHand(0)->GetTopCard()->HandleEvent(&key);
    EXPECT_TRUE(g.gameOver);
    EXPECT_EQ(table.state, SOL_SCRIPT_END);
}

TEST_F(SolUndoSaveTest, ARestoredGameSavesTheSameBytesButItsPlayTime)
{
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved);
        SolTestGame& g = Dealt();
        if (moved)
            g.stock->DealCards();
        Ticks(30);
        std::vector<u8> first = Save(g);
        const u8* common = Common(first);
        EXPECT_EQ(common[SOL_COMMON_NO_MOVES], moved ? 0 : 1);
        // The top is an index from 0: 24 stock cards give 23, and after a deal of three, 21 cards
        // give 20.
        EXPECT_EQ(static_cast<i8>(common[SOL_COMMON_TOP]), moved ? 20 : 23);
        EXPECT_EQ(common[SOL_COMMON_STOCK], moved ? 21 : 24);
        const i32 time = LittleEndianReader(common + SOL_COMMON_TIME, 4).I32();
        EXPECT_GE(time, 30);
        EXPECT_FALSE(Bad(first));

        Restore(first);
        EXPECT_EQ(game->NoMovesMade(), !moved);
        // The undo history does not come back with the game, though whether a move was made does.
        EXPECT_EQ(game->deck->moveCounter, 0);
        EXPECT_EQ(table.state, SOL_SCRIPT_IDLE);
        EXPECT_EQ(game->stock->Size(), moved ? 21 : 24);
        Ticks(12);
        std::vector<u8> second = Save(*game);
        ASSERT_EQ(second.size(), first.size());
        // The play time's offset in the whole block; the bytes before it must match exactly.
        const size_t time0 = first.size() - SOL_COMMON_SIZE + SOL_COMMON_TIME;
        for (size_t i = 0; i < time0; ++i) {
            EXPECT_EQ(first[i], second[i]) << "offset " << i;
        }
        // Restoring and saving add no time of their own: a game saved at 30 and played 12 ticks
        // more saves 42.
        EXPECT_EQ(LittleEndianReader(Common(second) + SOL_COMMON_TIME, 4).I32(), time + 12);
    }
}

TEST_F(SolUndoSaveTest, ScoresPastAByteAndBelowZeroAreKept)
{
    for (const i32 score : {-52, 150, 70000}) {
        SCOPED_TRACE(score);
        SolTestGame& g = Dealt();
        g.score = score;
        std::vector<u8> block = Save(g);
        // The byte holds just the low eight bits: -52 gives 204 and 70000 gives 112. The restored
        // score must therefore come from a wider value.
        EXPECT_EQ(Common(block)[SOL_COMMON_SCORE], static_cast<u8>(score));
        Restore(block);
        EXPECT_EQ(game->score, score);
    }
}

TEST_F(SolUndoSaveTest, DamagedBlocksAreRefused)
{
    SolTestGame& g = Dealt();
    g.stock->DealCards();
    const std::vector<u8> good = Save(g);
    ASSERT_FALSE(Bad(good));
    struct Case {
        const char* what;
        void (*damage)(u8* common);
    };
    // A card's byte has its suit in the high four bits and its rank in the low four. Deck indexes
    // end at 51, so top 52 is the first one out of range.
    const Case cases[] = {
        {"a card twice", [](u8* c) { c[SOL_COMMON_VALUES + 1] = c[SOL_COMMON_VALUES]; }},
        {"rank 15", [](u8* c) { c[SOL_COMMON_VALUES] = static_cast<u8>((c[SOL_COMMON_VALUES] & 0xF0) | 15); }},
        {"suit 4", [](u8* c) { c[SOL_COMMON_VALUES] = static_cast<u8>((c[SOL_COMMON_VALUES] & 0x0F) | 4 << 4); }},
        {"top 52", [](u8* c) { c[SOL_COMMON_TOP] = 52; }},
        {"stock 60 of 52", [](u8* c) { c[SOL_COMMON_STOCK] = 60; }},
        {"flag 2", [](u8* c) { c[SOL_COMMON_VISIBLE + 3] = 2; }},
        {"a card past the deck", [](u8* c) { c[SOL_COMMON_VALUES + 60] = 1; }},
        {"win flag 2", [](u8* c) { c[SOL_COMMON_WIN] = 2; }},
    };
    for (const Case& c : cases) {
        // A new copy for each case, so that one kind of damage alone causes the refusal.
        std::vector<u8> block = good;
        c.damage(Common(block));
        EXPECT_TRUE(Bad(block)) << c.what;
    }
    std::vector<u8> shorter(good.begin(), good.end() - 1);
    EXPECT_TRUE(Bad(shorter)) << "size - 1";
    std::vector<u8> twice = good;
    // The common part stays intact here, so the refusal has to come from the rule set's own check.
    twice[1] = twice[0];
    EXPECT_TRUE(Bad(twice)) << "the rule set's region";
    // Game ids run from 0 to 49; these two are the nearest outside.
    EXPECT_TRUE(Bad(good, 50));
    EXPECT_TRUE(Bad(good, -1));
    // Every game's rules are built: one taken away stands for a game without them.
    const SolRuleSetRow built14 = SetSolRuleSetRow(14, {});
    EXPECT_TRUE(Bad(good, 14)) << "an unbuilt id";
    // The row is put back because later checks and tests use the same table.
    SetSolRuleSetRow(14, built14);
    // Game 17 has no stock: a stock count there is damage.
    const SolRuleSetRow was17 = SetSolRuleSetRow(17, {[]() -> Solitaire_Game* { return nullptr; },
                                                      [](const u8*, size_t) { return true; }});
    std::vector<u8> block17(static_cast<size_t>(GetSolSaveGameSize(17)));
    std::copy(good.end() - SOL_COMMON_SIZE, good.end(), block17.end() - SOL_COMMON_SIZE);
    Common(block17)[SOL_COMMON_STOCK] = 0;
    // Passing with stock 0 first shows that the count of 5 below is the sole reason for refusal.
    EXPECT_FALSE(Bad(block17, 17));
    Common(block17)[SOL_COMMON_STOCK] = 5;
    EXPECT_TRUE(Bad(block17, 17)) << "stock 5 in game 17";
    SetSolRuleSetRow(17, was17);
}

TEST_F(SolUndoSaveTest, EveryBuiltRuleSetSavesItsGamesBlockSize)
{
    EXPECT_EQ(GetSolSaveGameSize(0), 1420);
    EXPECT_EQ(GetSolSaveGameSize(41), 2404);
    EXPECT_EQ(GetSolSaveGameSize(49), 1604);
    EXPECT_EQ(GetSolSaveGameSize(50), 0);
    for (i32 id = 0; id < SOL_NUM_GAMES; ++id) {
        if (!HasSolRuleSet(id))
            continue;
        // The type is set before the object is made, so both agree on which game is current.
        SetSolGameType(id);
        Solitaire_Game* made = MakeSolRuleSet(id);
        ASSERT_TRUE(made) << id;
        // The object's size is what Save allocates, while the other is looked up by id without a
        // game; a mismatch would make the two disagree about a block's length.
        EXPECT_EQ(made->GetSaveGameSize(), GetSolSaveGameSize(id)) << id;
        delete made;
    }
}

}  // namespace
