// The piles that judge, place, refill and draw their cards by rules of their own: each game's
// exceptions to the rule codes, Calculation's four counting foundations, the refills that follow
// a move at once (and never an undo), the steps between cards and the drawing order of deep fans.
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/support/SolPilesOnlyGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Suits: spades 0, clubs 1, diamonds 2, hearts 3.
constexpr i32 S = 0, C = 1, D = 2, H = 3;

struct Laid {
    i32 pile;
    i32 rank;
    i32 suit;
};

struct RankSuit {
    i32 rank;
    i32 suit;
};

class SolPileRulesTest : public SolPilesTest {
protected:
    // The card of that rank and suit wherever it lies (one deck).
    SolCard* Find(RankSuit c)
    {
        for (i32 i = 0; i < game->deck->Size(); ++i)
            if (game->deck->At(i)->GetRank() == c.rank && game->deck->At(i)->GetSuit() == c.suit)
                return game->deck->At(i);
        ADD_FAILURE() << "no card " << c.rank << "/" << c.suit;
        return nullptr;
    }
    void LayAll(const std::vector<Laid>& laid)
    {
        for (const Laid& l : laid)
            Lay(l.pile, {{l.rank, l.suit}});
    }
    i32 Count(i32 sound) const
    {
        i32 n = 0;
        for (i32 s : table.sounds)
            n += s == sound ? 1 : 0;
        return n;
    }
};

// Each case: the game and its rule options, the cards laid first, a card (where it lies, else
// loose) offered to a pile, and whether the pile takes it.
TEST_F(SolPileRulesTest, EachGamesOwnAcceptanceTakesWhatItsRulesSay)
{
    struct Case {
        const char* what;
        i32 game;
        u32 options;
        std::vector<Laid> laid;
        RankSuit card;
        i32 target;
        bool accepted;
        i32 stock = -1;  // a stock of that many cards, turning onto the game's waste
    };
    constexpr u32 kOpt0 = 1u << 0, kOpt1 = 1u << 1;
    const Case cases[] = {
        // Aces Up: ranks run up to the ace (14).
        {"Aces Up: pile 4 takes any card while its option is off", 0, 0, {{0, 5, S}}, {5, S}, 4, true},
        {"Aces Up: pile 4 takes nothing with its option on", 0, kOpt0, {{0, 5, S}}, {5, S}, 4, false},
        {"Aces Up: the foundation takes a card outranked in its suit", 0, 0, {{0, 5, S}, {1, 9, S}}, {5, S}, 5, true},
        {"Aces Up: a higher card of another suit does not count", 0, 0, {{0, 5, S}, {1, 9, C}}, {5, S}, 5, false},
        {"Aces Up: nothing outranks an ace", 0, 0, {{0, 14, S}, {1, 13, S}}, {14, S}, 5, false},
        {"Aces Up: an empty column takes any card", 0, 0, {{0, 5, S}}, {5, S}, 1, true},
        {"Aces Up: a column holding a card takes nothing", 0, 0, {{0, 5, S}, {1, 9, C}}, {5, S}, 1, false},
        // Bowling: the triangle's pins and the two frames.
        {"Bowling: a pin takes its bottom card's rank", 5, 0, {{3, 7, S}}, {7, C}, 3, true},
        {"Bowling: a pin refuses another rank", 5, 0, {{3, 7, S}}, {8, C}, 3, false},
        {"Bowling: an empty pin between lower and higher pins takes the card", 5, 0, {{0, 3, S}, {9, 10, S}}, {6, C}, 5,
         true},
        {"Bowling: an empty pin refuses a card below a lower pin", 5, 0, {{0, 8, S}}, {6, C}, 5, false},
        {"Bowling: an empty pin refuses a card above a higher pin", 5, 0, {{9, 4, S}}, {6, C}, 5, false},
        {"Bowling: the first frame takes a card", 5, 0, {}, {2, S}, 11, true},
        {"Bowling: the second frame waits for the first to fill", 5, 0, {{11, 2, S}, {11, 3, S}}, {5, S}, 12, false},
        {"Bowling: the second frame takes a card once the first is full", 5, 0, {{11, 2, S}, {11, 3, S}, {11, 4, S}},
         {5, S}, 12, true},
        {"Bowling: the bowler's card takes nothing", 5, 0, {}, {5, S}, 10, false},
        // Bristol, Canfield, Eagle, Klondike: a buried card of a stock-fed pile is not free.
        {"Bristol: a waste's top card goes on a column", 6, 0, {{0, 6, C}, {8, 9, H}, {8, 5, S}}, {5, S}, 0, true},
        {"Bristol: a waste card under another is refused", 6, 0, {{0, 6, C}, {8, 5, S}, {8, 9, H}}, {5, S}, 0, false},
        {"Canfield: the waste takes no card from a pile", 8, 0, {{0, 5, S}}, {5, S}, 4, false},
        {"Canfield: a waste card under another is refused", 8, 0, {{0, 6, H}, {4, 5, S}, {4, 9, D}}, {5, S}, 0, false},
        {"Canfield: a reserve card under another is refused", 8, 0, {{0, 6, H}, {5, 5, S}, {5, 9, D}}, {5, S}, 0, false},
        {"Canfield: the reserve's top card goes on a column", 8, 0, {{0, 6, H}, {5, 9, D}, {5, 5, S}}, {5, S}, 0, true},
        {"Canfield: columns wrap, a king goes on an ace", 8, 0, {{0, 1, H}}, {13, S}, 0, true},
        {"Eagle: the waste takes no card from a pile", 11, 0, {{0, 5, S}}, {5, S}, 8, false},
        {"Eagle: a reserve card under another is refused", 11, 0, {{9, 5, S}, {9, 9, D}}, {5, S}, 10, false},
        {"Eagle: the reserve's top card starts a foundation", 11, 0, {{9, 5, S}, {9, 9, D}}, {9, D}, 10, true},
        {"Klondike: a discard card under another is refused", 21, 0, {{0, 8, S}, {11, 7, H}, {11, 2, C}}, {7, H}, 0,
         false},
        {"Klondike: the discard's top card goes by the build rule", 21, 0, {{0, 8, S}, {11, 2, C}, {11, 7, H}}, {7, H},
         0, true},
        // Rule options read by the piles.
        {"Eliminator: the reserve takes nothing while option 1 is off", 13, 0, {}, {5, S}, 4, false},
        {"Eliminator: with option 1 an empty reserve takes any card", 13, kOpt1, {}, {5, S}, 4, true},
        {"Eliminator: with option 1 a full reserve refuses", 13, kOpt1, {{4, 9, D}}, {5, S}, 4, false},
        {"Golf: with option 1 nothing goes on a king", 20, kOpt1, {{7, 13, S}, {0, 12, H}}, {12, H}, 7, false},
        {"Golf: without it a queen goes on a king", 20, 0, {{7, 13, S}, {0, 12, H}}, {12, H}, 7, true},
        {"Golf: without wrap an ace does not go on a king", 20, 0, {{7, 13, S}, {0, 1, H}}, {1, H}, 7, false},
        {"Penguin: with option 0 an empty column takes the rank below the base", 24, kOpt0, {{14, 5, S}}, {4, H}, 0,
         true},
        {"Penguin: with option 0 an empty column refuses other ranks", 24, kOpt0, {{14, 5, S}}, {6, H}, 0, false},
        {"Penguin: with option 0 the rank below the base is refused from a foundation", 24, kOpt0,
         {{14, 5, S}, {15, 4, H}}, {4, H}, 0, false},
        {"Penguin: below an ace base comes a king", 24, kOpt0, {{14, 1, S}}, {13, H}, 0, true},
        {"Penguin: without option 0 an empty column takes any card", 24, 0, {{14, 5, S}}, {6, H}, 0, true},
        // Strategy: the foundations and column moves wait for stock and waste to be played out.
        {"Strategy: a waste card goes to a column while the stock holds cards", 32, 0, {{8, 5, S}}, {5, S}, 0, true,
         24},
        {"Strategy: no foundation takes a card while the stock holds cards", 32, 0, {{0, 1, S}}, {1, S}, 9, false, 24},
        {"Strategy: no foundation takes a card while the waste holds one", 32, 0, {{0, 1, S}, {8, 9, D}}, {1, S}, 9,
         false, 0},
        {"Strategy: with stock and waste empty a foundation takes a column's card", 32, 0, {{0, 1, S}}, {1, S}, 9,
         true, 0},
        // Slide: an empty place takes the waste's card and nothing else.
        {"Slide: an empty place takes the waste's card", 30, 0, {{24, 5, S}}, {5, S}, 0, true},
        {"Slide: an occupied place takes nothing", 30, 0, {{0, 9, D}, {24, 5, S}}, {5, S}, 0, false},
        {"Slide: a card from another place is refused", 30, 0, {{0, 9, D}}, {9, D}, 1, false},
        {"Slide: a card on no pile is refused", 30, 0, {}, {9, D}, 1, false},
        // Zip: a column may not pass 21 with the waste's card.
        {"Zip: 10 and 7 refuse a 5 from the waste", 47, 0, {{0, 10, S}, {0, 7, H}, {4, 5, C}}, {5, C}, 0, false},
        {"Zip: 10 and 7 take a 4 from the waste", 47, 0, {{0, 10, S}, {0, 7, H}, {4, 4, C}}, {4, C}, 0, true},
        {"Zip: a king counts 10 and an ace 1", 47, 0, {{0, 13, S}, {0, 12, H}, {4, 1, C}}, {1, C}, 0, true},
        {"Zip: a card from elsewhere is judged by the rule codes alone", 47, 0, {{0, 10, S}, {0, 7, H}}, {9, D}, 0,
         true},
        // Betsy: foundation k counts on in steps of k.
        {"Betsy: foundation 3 on a queen takes a 2", 4, 0, {{3, 12, S}}, {2, H}, 3, true},
        {"Betsy: foundation 1 on a king is complete", 4, 0, {{1, 13, S}}, {1, H}, 1, false},
        {"Betsy: foundation 2 holding its 4 takes a 6", 4, 0, {{2, 4, S}}, {6, H}, 2, true},
        {"Betsy: foundation 2 holding its 4 refuses a 5", 4, 0, {{2, 4, S}}, {5, H}, 2, false},
        {"Betsy: an empty foundation 3 counts from 3", 4, 0, {}, {6, H}, 3, true},
        {"Betsy: a waste card under another is refused", 4, 0, {{0, 6, H}, {0, 9, C}, {2, 4, S}}, {6, H}, 2, false},
        {"Betsy: a foundation's card is refused", 4, 0, {{2, 4, S}, {3, 6, C}}, {6, C}, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make(c.game, c.options);
        if (c.stock >= 0) {
            AddStock(8, 24);
            game->stock->SetSize(c.stock);
        }
        LayAll(c.laid);
        SolCard* card = Find(c.card);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(P(c.target).CanAccept(card), c.accepted);
    }
    EXPECT_TRUE(recordedAsserts.empty());
}

TEST_F(SolPileRulesTest, CalculationsFoundationsCountInStepsOfOneToFourAndStopAtTheKing)
{
    // From empty: foundation 6 counts 2..K, 7 by twos, 8 by threes, 9 by fours, all past the king.
    const std::vector<i32> runs[4] = {
        {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
        {4, 6, 8, 10, 12, 1, 3, 5, 7, 9, 11, 13},
        {6, 9, 12, 2, 5, 8, 11, 1, 4, 7, 10, 13},
        {8, 12, 3, 7, 11, 2, 6, 10, 1, 5, 9, 13},
    };
    for (i32 f = 0; f < 4; ++f) {
        SCOPED_TRACE("foundation " + std::to_string(6 + f));
        Make(7);
        SolHand& pile = P(6 + f);
        for (size_t step = 0; step <= runs[f].size(); ++step) {
            for (i32 rank = 1; rank <= 13; ++rank) {
                const bool wanted = step < runs[f].size() && rank == runs[f][step];
                SolCard* loose = Card(rank, wanted ? S : H);
                ASSERT_NE(loose, nullptr);
                EXPECT_EQ(pile.CanAccept(loose), wanted) << "step " << step << " rank " << rank;
            }
            if (step < runs[f].size())
                Lay(6 + f, {{runs[f][step], S}});
        }
        EXPECT_EQ(pile.Size(), 12);
    }
    // A column takes a card of the waste but not one of another column; a foundation's card
    // goes nowhere.
    Make(7);
    Lay(5, {{9, D}});
    Lay(0, {{4, C}});
    Lay(7, {{2, H}});
    EXPECT_TRUE(P(1).CanAccept(P(5).GetTopCard()));
    EXPECT_FALSE(P(1).CanAccept(P(0).GetTopCard()));
    EXPECT_FALSE(P(1).CanAccept(P(7).GetTopCard()));
    EXPECT_FALSE(P(6).CanAccept(P(7).GetTopCard()));
}

// Each refill: the move that empties a pile, then at once the pile it refills takes a card, with
// the sound; undone, the refill comes back off and nothing is refilled again.
TEST_F(SolPileRulesTest, EachRefillFollowsItsMoveAtOnceAndNeverAnUndo)
{
    struct Case {
        const char* what;
        i32 game;
        std::vector<Laid> laid;
        RankSuit moved;
        i32 target;
        i32 refilled;       // the pile that takes a card at once
        i32 stockTarget;    // -1: no stock
        bool movesLeft;
        bool refills;
        i32 sound;          // 0: none
    };
    const Case cases[] = {
        {"Canfield: the reserve fills an emptied column", 8, {{0, 5, S}, {5, 9, D}, {5, 13, C}}, {5, S}, 6, 0, -1, true,
         true, SOL_SOUND_CARD},
        {"Eagle: the reserve fills an emptied column", 11, {{0, 5, S}, {9, 9, D}, {9, 13, C}}, {5, S}, 10, 0, -1, true,
         true, SOL_SOUND_CARD},
        {"Crib Square: the stock turns its next card at once", 10, {{16, 5, S}}, {5, S}, 0, 16, 16, true, true, 0},
        {"Poker Square: the stock turns its next card while there are moves", 25, {{25, 5, S}}, {5, S}, 0, 25, 25, true,
         true, 0},
        {"Poker Square: no turn once the game has no moves", 25, {{25, 5, S}}, {5, S}, 0, 25, 25, false, false, 0},
        {"Slide: the stock turns its next card at once", 30, {{24, 5, S}}, {5, S}, 0, 24, 24, true, true,
         SOL_SOUND_CARD},
        {"Strategy: the stock turns its next card at once", 32, {{8, 5, S}}, {5, S}, 0, 8, 8, true, true,
         SOL_SOUND_CARD},
        {"Zip: the stock turns its next card while there are moves", 47, {{4, 5, S}}, {5, S}, 0, 4, 4, true, true,
         SOL_SOUND_CARD},
        {"Zip: no turn once the game has no moves", 47, {{4, 5, S}}, {5, S}, 0, 4, 4, false, false, 0},
        {"Fun: the stock turns its next card while there are moves", 46, {{5, 5, S}}, {5, S}, 0, 5, 5, true, true,
         SOL_SOUND_CARD},
        {"Fun: no turn once the game has no moves", 46, {{5, 5, S}}, {5, S}, 0, 5, 5, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make(c.game);
        game->movesLeft = c.movesLeft;
        if (c.stockTarget >= 0)
            AddStock(c.stockTarget, 10);
        LayAll(c.laid);
        SolCard* moved = Find(c.moved);
        ASSERT_NE(moved, nullptr);
        const i32 sizeBefore = P(c.refilled).Size() - (moved->hand == &P(c.refilled) ? 1 : 0);
        table.sounds.clear();
        Move(moved, c.target);
        EXPECT_EQ(moved->hand, &P(c.target));
        EXPECT_EQ(P(c.refilled).Size(), sizeBefore + (c.refills ? 1 : 0));
        if (c.stockTarget >= 0) {
            EXPECT_EQ(game->stock->Size(), c.refills ? 9 : 10);
        }
        if (c.sound != 0)
            EXPECT_EQ(Count(c.sound), c.refills ? 1 : 0);
        else
            EXPECT_TRUE(table.sounds.empty());
        if (!c.refills)
            continue;
        // Undone: the refilling card goes back, then the moved one, and nothing is dealt or
        // refilled meanwhile.
        UndoLast();
        UndoLast();
        EXPECT_EQ(P(c.refilled).Size(), sizeBefore + (moved->hand == &P(c.refilled) ? 1 : 0));
        if (c.stockTarget >= 0) {
            EXPECT_EQ(game->stock->Size(), 10);
            EXPECT_EQ(P(c.stockTarget).GetTopCard(), moved);
            EXPECT_EQ(P(c.stockTarget).Size(), 1);
        } else {
            EXPECT_EQ(P(c.refilled).GetTopCard(), moved);
            EXPECT_EQ(Find({13, C})->hand, &P(c.laid.back().pile)) << "back on the reserve";
        }
    }
}

TEST_F(SolPileRulesTest, ZipCountsABustOnARefusedDropAndNeverOnAQuestion)
{
    SolPilesOnlyGame& g = Make(47);
    Lay(0, {{10, S}, {7, H}});
    Lay(4, {{5, C}, {4, C}});
    SolCard* five = P(4).At(0);
    SolCard* four = P(4).At(1);
    table.sounds.clear();
    for (i32 i = 0; i < 3; ++i)
        EXPECT_FALSE(P(0).CanAccept(five));
    EXPECT_EQ(g.bustCount, 0);
    EXPECT_TRUE(table.sounds.empty());
    // Dropped over the column's top card.
    const SolCard* top = P(0).GetTopCard();
    five->SetPosition(top->GetX() + 2, top->GetY() + 3);
    EXPECT_FALSE(g.DropOnBestHand(five));
    EXPECT_EQ(g.bustCount, 1);
    EXPECT_EQ(Count(7008), 1);
    four->SetPosition(top->GetX() + 2, top->GetY() + 3);
    EXPECT_TRUE(g.DropOnBestHand(four));
    EXPECT_EQ(four->hand, &P(0));
    EXPECT_EQ(g.bustCount, 1);
    // A refusal of another kind is no bust: a column holding 13 cards is full.
    EXPECT_EQ(Count(7008), 1);
}

TEST_F(SolPileRulesTest, WhatTheCardsItTakesSetOff)
{
    // Fun: the card that makes 21 plays 7004, also when an undo makes it.
    Make(46);
    Lay(0, {{10, S}});
    table.sounds.clear();
    Move(Card(1, H), 0);
    EXPECT_EQ(Count(7004), 1);
    Move(Card(5, H), 1);
    EXPECT_EQ(Count(7004), 1);

    // Fortress and Shamrock: the first foundation card fixes every foundation's base rank.
    for (auto [id, foundation] : {std::pair{16, 10}, std::pair{29, 18}}) {
        SCOPED_TRACE(id);
        Make(id);
        Move(Card(5, S), foundation);
        for (i32 f = foundation; f < foundation + 4; ++f)
            EXPECT_EQ(P(f).emptyRank, 5);
        EXPECT_TRUE(P(foundation + 1).CanAccept(Card(5, H)));
        EXPECT_FALSE(P(foundation + 1).CanAccept(Card(6, H)));
        // A card coming back in an undo fixes nothing.
        Make(id);
        game->undoing = true;
        P(foundation).AddCard(Card(7, S));
        game->undoing = false;
        EXPECT_EQ(P(foundation + 2).emptyRank, 0);
    }

    // Nestor: every card the foundation takes in play asks for the after-move step.
    Make(23);
    table.state = -1;
    Lay(16, {{5, S}});
    EXPECT_EQ(table.state, -1) << "not while dealing";
    Move(Card(5, H), 16);
    EXPECT_EQ(table.state, SOL_SCRIPT_IDLE);
    EXPECT_EQ(table.wait, 0);

    // Triplets: only the winning card does.
    SolPilesOnlyGame& t = Make(33);
    table.state = -1;
    Move(Card(5, H), 18);
    EXPECT_EQ(table.state, -1);
    t.won = true;
    Move(Card(6, H), 18);
    EXPECT_EQ(table.state, SOL_SCRIPT_IDLE);
    EXPECT_EQ(table.wait, 0);
}

TEST_F(SolPileRulesTest, PyramidsWastePassesItsCardOnUnlessItKeepsThemAll)
{
    // Option 3 off: the waste keeps one card, the older goes to the discard pile.
    Make(26);
    Move(Card(5, S), 8);
    Move(Card(6, S), 8);
    EXPECT_EQ(P(8).Size(), 1);
    EXPECT_EQ(P(8).GetTopCard(), Find({6, S}));
    ASSERT_EQ(P(9).Size(), 1);
    EXPECT_EQ(P(9).GetTopCard(), Find({5, S}));
    // Option 3 on: the waste keeps every card on its squared pile; a selected top card is let go.
    SolPilesOnlyGame& g = Make(26, 1u << 3);
    ASSERT_NE(P(8).stackView, nullptr);
    Move(Card(5, S), 8);
    g.selectedCard = Find({5, S});
    Move(Card(6, S), 8);
    EXPECT_EQ(P(8).Size(), 2);
    EXPECT_EQ(P(9).Size(), 0);
    EXPECT_EQ(g.selectedCard, nullptr);

    // The 28 cards of the pyramid: seven rows of 1 to 7, 60 apart, from its home.
    Make(26);
    for (i32 k = 0; k < 28; ++k)
        Lay(0, {{k % 13 + 1, k / 13}});
    const struct {
        i32 card, x, y;
    } places[] = {{0, 251, 26}, {1, 221, 61}, {2, 281, 61}, {3, 191, 91}, {5, 311, 91}, {6, 161, 121},
                  {10, 131, 151}, {15, 101, 181}, {20, 401, 181}, {21, 71, 211}, {27, 431, 211}};
    for (const auto& p : places) {
        EXPECT_EQ(P(0).At(p.card)->GetX(), p.x) << "card " << p.card;
        EXPECT_EQ(P(0).At(p.card)->GetY(), p.y) << "card " << p.card;
    }
    // A card taken from the pyramid and undone lies where it lay, at its old priority.
    SolCard* apex = P(0).At(0);
    apex->SetPriority(6);
    Move(apex, 10);
    EXPECT_EQ(apex->GetX(), P(10).homeX);
    EXPECT_EQ(game->score, 1);
    UndoLast();
    EXPECT_EQ(apex->hand, &P(0));
    EXPECT_EQ(apex->GetX(), 251);
    EXPECT_EQ(apex->GetY(), 26);
    EXPECT_EQ(apex->GetPriority(), 6);
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(P(10).Size(), 0);
}

TEST_F(SolPileRulesTest, PyramidsFoundationAsksForTheAfterMoveStepWhenItsPairsComeOut)
{
    SolPilesOnlyGame& g = Make(26);
    AddStock(8, 0);
    table.state = -1;
    Move(Card(13, S), 10);  // a king alone: no card that is not a king, an even count
    EXPECT_EQ(table.state, SOL_SCRIPT_IDLE);
    table.state = -1;
    Move(Card(5, S), 10);
    EXPECT_EQ(table.state, -1) << "one card left of a pair";
    Move(Card(8, S), 10);
    EXPECT_EQ(table.state, SOL_SCRIPT_IDLE);
    table.state = -1;
    g.stock->SetSize(3);
    Move(Card(4, H), 10);
    Move(Card(9, H), 10);
    EXPECT_EQ(table.state, -1) << "not while the stock holds cards";
    g.won = true;
    Move(Card(1, H), 10);
    EXPECT_EQ(table.state, SOL_SCRIPT_IDLE) << "a won game";
}

TEST_F(SolPileRulesTest, PokerSquaresWorkPileKeepsDescendingRanks)
{
    Make(25);
    auto* pile = static_cast<PokrSquareHand*>(&P(26));
    for (RankSuit c : {RankSuit{7, S}, {9, S}, {3, S}, {9, H}, {12, S}, {1, S}, {7, H}})
        pile->InsertByRank(Card(c.rank, c.suit));
    std::vector<i32> ranks;
    for (i32 i = 0; i < pile->Size(); ++i)
        ranks.push_back(pile->At(i)->GetRank());
    EXPECT_EQ(ranks, (std::vector<i32>{12, 9, 9, 7, 7, 3, 1}));
    pile->Release();
}

// The place each card of a fan steps on to, and the drawing order of each game's fans.
TEST_F(SolPileRulesTest, FansStepAndDrawAsTheirGamesHaveThem)
{
    struct Case {
        const char* what;
        i32 game;
        i32 pile;
        i32 dx;  // each card's step from the one before
        i32 dy;
    };
    const Case steps[] = {
        {"Fortress: rows step 12 to the right", 16, 0, 12, 0},
        {"Gaps: rows step 30 to the right", 19, 0, 30, 0},
        {"La Belle Lucie: fans step 15 down", 22, 0, 0, 15},
        {"Pyramid: the discard pile steps 12 down", 26, 9, 0, 12},
        {"Pyramid: a reserve steps 15 down", 26, 1, 0, 15},
        {"Shamrock: fans step 12 to the right", 29, 0, 12, 0},
        {"Triplets: fans step 12 to the right", 33, 0, 12, 0},
        {"Slide: the discard row steps 12 to the right", 30, 25, 12, 0},
        {"Bowling: the frames step 17 down", 5, 11, 0, 17},
        {"Bowling: a pin keeps its cards on one spot", 5, 3, 0, 0},
        {"Klondike: columns step 17 down", 21, 0, 0, 17},
        {"Bel Castle: rows step 20 to the right", 3, 0, 20, 0},
    };
    for (const Case& c : steps) {
        SCOPED_TRACE(c.what);
        Make(c.game);
        SolHand& pile = P(c.pile);
        for (i32 k = 0; k < 3; ++k) {
            SolCard* card = Card(k + 2, S);
            pile.AddCard(card);
            EXPECT_EQ(card->GetX(), pile.homeX + k * c.dx);
            EXPECT_EQ(card->GetY(), pile.homeY + k * c.dy);
        }
        // Taking the top card back steps the next place back, except Gaps, whose rule set
        // places a rebuilt row itself (the step back stays the plain 20).
        pile.RemoveCard(pile.GetTopCard());
        const i32 back = c.game == 19 ? 20 : c.dx;
        EXPECT_EQ(pile.GetNextX(), pile.homeX + 3 * c.dx - back);
        EXPECT_EQ(pile.GetNextY(), pile.homeY + 2 * c.dy);
        pile.Release();
    }

    // The tenth card of a deep fan is drawn at 25, elsewhere at 15.
    const struct {
        const char* what;
        i32 game;
        i32 pile;
        i32 priority;
    } tenth[] = {{"Scorpion", 27, 0, 25}, {"Spider", 31, 0, 25}, {"Yukon", 34, 0, 25}, {"Klondike", 21, 0, 25},
                 {"Canfield", 8, 0, 25},  {"Penguin", 24, 0, 25}, {"Flower", 15, 0, 25}, {"Sea Haven", 28, 0, 15},
                 {"FreeCell", 17, 0, 15}, {"Eight", 12, 0, 15}};
    for (const auto& t : tenth) {
        SCOPED_TRACE(t.what);
        Make(t.game);
        SolCard* card = nullptr;
        for (i32 k = 0; k < 10; ++k) {
            card = Card(k + 1, k % 2 ? H : S);
            P(t.pile).capacity = 30;
            P(t.pile).AddCard(card);
        }
        EXPECT_EQ(card->GetPriority(), t.priority);
        P(t.pile).Release();
    }

    // Gaps: an empty row draws its first card at 5. Slide: the five foundation rows overlap,
    // each over the row above.
    Make(19);
    EXPECT_EQ(P(0).GetTopPriority(), 5);
    Make(30);
    EXPECT_EQ(P(26).GetTopPriority(), 5 + 260);
    EXPECT_EQ(P(30).GetTopPriority(), 5 + 300);
    EXPECT_EQ(P(24).GetTopPriority(), 5);
}

}  // namespace
