// Klondike through its rule object: the row-by-row deal, the stock and its redeals per variant,
// the branch-by-branch test of whether a move is left, the offer to finish, the running score,
// and the saved block written, restored, checked and refused when damaged.
#include "games/solitaire/rules/Klondike.h"
#include "games/solitaire/rules/SolRulesHarness.h"

#include "base/LittleEndian.h"
#include "card/CardCodes.h"
#include "card/OldCard.h"
#include "games/solitaire/core/SolSearch.h"
#include "games/solitaire/solver/SolSearchStates.h"
#include "veklib/vekText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Drives Klondike through deals, stock clicks, redeals and saves, once per draw variant where the
// variants differ. Dealt gives a full table from a seed, while Make, Bare and Lay build a small
// one by hand for the questions of whether a move is left and when the finish is offered.
// EmptyStock and PressReset walk the stock through a pass, and the reset button has to be showing
// before it is pressed. The row counter of the deal is static, shared by all game objects, so some
// tests deal several times in one run to catch a leftover value.
constexpr i32 kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3;
// The options are bits: one draw variant at a time, to which kWinnable may be added with an or.
constexpr i32 kDrawThree = 0x01, kDrawOneNoRedeal = 0x02, kDrawOneRedeal = 0x04, kDrawThreeScored = 0x08;
constexpr i32 kWinnable = 0x10;
constexpr i32 kWaste = Klondike::kWaste;

class KlondikeTest : public SolRulesTest {
public:
    Klondike& K() { return static_cast<Klondike&>(*game); }
    Klondike& Dealt(i32 options, u32 seed = 1)
    {
        Make(KLONDIKE_GAME_ID, options);
        Deal(seed);
        return K();
    }
    // Clicks the stock until it is empty.
    void EmptyStock()
    {
        // Twenty-four cards drawn one at a time need 24 clicks, so 30 is enough for each variant;
        // the bound ends the loop if a click draws nothing.
        for (i32 guard = 0; guard < 30 && game->stock->Size() > 0; ++guard)
            StockClick();
    }
    void PressReset()
    {
        // A failure here leaves only this helper, and the calling test goes on without the redeal.
        ASSERT_TRUE(K().ResetShown());
        K().resetButton->Click();
        Settle();
    }
    // Takes the pointers from the bottom card to the top one, so comparing two such lists checks
    // both which cards lie there and their order.
    std::vector<SolCard*> Cards(i32 pile)
    {
        std::vector<SolCard*> cards;
        for (i32 k = 0; k < P(pile).Size(); ++k)
            cards.push_back(P(pile).At(k));
        return cards;
    }
};

TEST_F(KlondikeTest, ThreeSeedsInOneRunDealEachColumnRowByRowWithTwentyFourLeft)
{
    for (u32 seed = 1; seed <= 3; ++seed) {
        Dealt(-1, seed);
        for (i32 i = 0; i < 7; ++i) {
            ASSERT_EQ(P(i).Size(), i + 1) << seed;
            for (i32 k = 0; k < i; ++k)
                EXPECT_FALSE(P(i).At(k)->IsFaceUp()) << seed << " pile " << i;
            EXPECT_TRUE(P(i).GetTopCard()->IsFaceUp());
        }
        // The columns take 1 + 2 + ... + 7 = 28 cards, and 52 - 28 = 24.
        EXPECT_EQ(game->stock->Size(), 24);
        EXPECT_EQ(Klondike::GetRowCounter(), 0) << "the counter is back at 0 after a deal";
        EXPECT_EQ(game->passes, 0);
    }
}

// A search state that wins its first try with the deck of codes 0..51 in dealing order.
class OrderedDeckState : public SolitaireSearchState {
public:
    OrderedDeckState()
    {
        // Code i gets rank i % 13 + 1 and suit i / 13 + 1, so code 0 is rank 1 of suit 1 and code
        // 13 is rank 1 of suit 2.
        for (i32 i = 0; i < 52; ++i)
            recordedDeal[i] = MakeCard(i % 13 + 1, i / 13 + 1);
    }
    bool PlayRandomDeal() override { return true; }
};

// The argument is ignored, so whichever variant is asked for gets the ordered deck.
SolitaireSearchState* MakeOrderedDeckState(i32) { return new OrderedDeckState; }

TEST_F(KlondikeTest, ADealCutShortThenAFoundDealLaysEachCodeWhereTheRowOrderPutsIt)
{
    Make(KLONDIKE_GAME_ID, kDrawThree | kWinnable);
    // Ten cards of a deal, then New Game before the first row is done.
    engine->App().Seed(1);
    game->NewGame(true);
    // The deal is stepped by hand so that it can be left halfway. Ten cards are the seven of the
    // first row and three of the second, which leaves the static row counter off 0 for the next
    // game to cope with.
    game->dealing = true;
    game->PrepareDeal();
    for (i32 i = game->GetFirstDealHand(), n = 0; n < 10; ++n) {
        game->DealOneCard(game->GetHand(i), nullptr);
        i = game->GetNextDealHand(i);
    }
    ASSERT_NE(Klondike::GetRowCounter(), 0) << "the deal stopped mid-row";
    // The maker is shared beyond this game object, so the one found here is put back right after
    // NewGame, before any check can end the test.
    const SolSearchStateMaker before = SetSolSearchStateMaker(&MakeOrderedDeckState);
    game->NewGame(false);
    SetSolSearchStateMaker(before);
    EXPECT_EQ(game->searchTries, 1) << "won on the first try";
    DealLaid();
    // The row order: piles 0-6, 1-6, ..., 6, then the stock from its first turn on.
    std::vector<i32> order;
    // Row 0 gives seven piles, row 1 six, and so on, 28 entries in all; order[7] is pile 1, where
    // the second row starts.
    for (i32 row = 0; row < 7; ++row)
        for (i32 p = row; p < 7; ++p)
            order.push_back(p);
    // Holds for each pile the place of its next card from the bottom. For i = 7 that is place 1 of
    // pile 1, which must hold rank 7 % 13 + 1 = 8 of suit 1.
    std::vector<i32> taken(7, 0);
    for (size_t i = 0; i < order.size(); ++i) {
        SolCard* card = P(order[i]).At(taken[static_cast<size_t>(order[i])]++);
        EXPECT_EQ(card->GetRank(), static_cast<i32>(i % 13 + 1)) << i;
        EXPECT_EQ(SuitFromOldSuit(card->GetSuit()), static_cast<i32>(i / 13 + 1)) << i;
    }
    // Codes 0 to 27 lie in the columns, so one draw of three turns 28, 29 and 30 and leaves 30 on
    // top: rank 5 of suit 3.
    StockClick();
    EXPECT_EQ(Top(kWaste)->GetRank(), 30 % 13 + 1) << "the third card turned is code 30";
    EXPECT_EQ(SuitFromOldSuit(Top(kWaste)->GetSuit()), 30 / 13 + 1);
}

TEST_F(KlondikeTest, WithoutASearchStateTheWinnableDealIsTheOrdinaryShuffle)
{
    for (const bool winnable : {false, true}) {
        Make(KLONDIKE_GAME_ID, kDrawThree | (winnable ? kWinnable : 0));
        engine->App().Seed(5);
        game->NewGame(false);
        std::vector<i32> deck;
        // Suits run from 0 to 3, so rank x 4 + suit is a different number for each card.
        for (i32 i = 0; i < 52; ++i)
            deck.push_back(game->deck->At(i)->GetRank() * 4 + game->deck->At(i)->GetSuit());
        // Static so that it outlives one turn of the loop. The ordinary shuffle has to come first,
        // since it fills the list the winnable one is compared with.
        static std::vector<i32> plain;
        if (!winnable)
            plain = deck;
        else
            EXPECT_EQ(deck, plain);
    }
}

TEST_F(KlondikeTest, TheSearchVariantFollowsTheDrawChoice)
{
    const struct {
        i32 options;
        i32 variant;
        i32 perDeal;
    } cases[] = {{0, 0, 3}, {kDrawThree, 0, 3}, {kDrawOneNoRedeal, 1, 1}, {kDrawOneRedeal, 0, 1}, {kDrawThreeScored, 0, 3}};
    for (const auto& c : cases) {
        Make(KLONDIKE_GAME_ID, c.options);
        game->InitGame();
        EXPECT_EQ(game->GetSearchVariant(), c.variant) << c.options;
        EXPECT_EQ(game->cardsPerDeal, c.perDeal) << c.options;
        // The flag is not the same as drawing three cards: kDrawThreeScored has three per deal
        // too, yet drawThree is false for it.
        EXPECT_EQ(K().drawThree, c.options == 0 || c.options == kDrawThree) << c.options;
    }
}

// Per variant: how often the reset button comes, the passes, the waste laid back in its order
// when a redeal is undone.
TEST_F(KlondikeTest, EachVariantRedealsAsOftenAsItAllows)
{
    const struct {
        i32 options;
        i32 resets;  // the redeals the button offers (3: as many as asked)
    } cases[] = {{kDrawThree, 3}, {kDrawOneNoRedeal, 0}, {kDrawOneRedeal, 1}, {kDrawThreeScored, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        Dealt(c.options);
        // done counts the rounds that had a redeal, presses the clicks on the button. With
        // unlimited redeals each round presses twice, so three rounds end with done 3 and presses
        // 6; with one redeal both end at 1.
        i32 done = 0, presses = 0;
        for (i32 round = 0; round < 3; ++round) {
            EmptyStock();
            if (!K().ResetShown())
                break;
            // Copied before the press, because the redeal empties the waste and the undo has to
            // bring back this very order.
            const std::vector<SolCard*> waste = Cards(kWaste);
            PressReset();
            ++presses;
            EXPECT_EQ(P(kWaste).Size(), 0);
            EXPECT_EQ(game->stock->Size(), static_cast<i32>(waste.size()));
            EXPECT_EQ(game->passes, presses);
            // Undone: the waste lies as it lay, the pass stays counted and the button does not
            // come back for a variant of one redeal.
            Undo();
            EXPECT_EQ(Cards(kWaste), waste);
            EXPECT_EQ(game->passes, presses);
            EXPECT_EQ(K().ResetShown(), c.resets > 1);
            // The undo left the stock empty again, so a second press is needed before the next
            // round has cards to draw.
            if (c.resets > 1) {
                PressReset();
                ++presses;
            }
            ++done;
        }
        EXPECT_EQ(done, c.resets);
    }
}

TEST_F(KlondikeTest, TheScoredVariantShowsTheRunningScoreFromMinusFiftyTwo)
{
    Dealt(kDrawThreeScored);
    EXPECT_EQ(K().RunningScore(), -52);
    EXPECT_STREQ(K().scoreText->GetText(), "Score: -52");
    EXPECT_TRUE(K().scoreText->IsVisible());
    Dealt(kDrawThree);
    EXPECT_FALSE(K().scoreText->IsVisible());
}

// The fixtures of whether a move is left, each on a bare table with an empty stock.
TEST_F(KlondikeTest, MovesLeftCountsOnlyMovesThatChangeSomething)
{
    const struct {
        const char* name;
        i32 options;
        // The layout is a function because the table does not exist yet when the cases are
        // written; it runs after Make and Bare. Cards are laid from the bottom of a pile up.
        std::function<void(KlondikeTest&)> lay;
        bool left;
    } cases[] = {
        {"a king heading its column does not move to an empty one", kDrawOneNoRedeal,
         [](KlondikeTest& t) { t.Lay(0, 13, kSpades); }, false},
        {"a king over a face-down card goes to an empty column", kDrawOneNoRedeal,
         [](KlondikeTest& t) {
             // Moving the king to an empty column lets the face-down 2 be turned, which is what
             // makes this king differ from the one in the case before.
             t.Lay(0, 2, kHearts, false);
             t.Lay(0, 13, kSpades);
         },
         true},
        {"a run whose move uncovers nothing useful does not count", kDrawOneNoRedeal,
         [](KlondikeTest& t) {
             // The 8 could go onto the 9 of clubs, but that would only uncover another black 9,
             // the same position with the nines exchanged.
             t.Lay(0, 9, kSpades);
             t.Lay(0, 8, kHearts);
             t.Lay(1, 9, kClubs);
         },
         false},
        {"a run that uncovers a face-down card counts", kDrawOneNoRedeal,
         [](KlondikeTest& t) {
             // The same move of the 8 now uncovers a face-down card, so it counts.
             t.Lay(0, 5, kSpades, false);
             t.Lay(0, 8, kHearts);
             t.Lay(1, 9, kClubs);
         },
         true},
        {"an ace on a column goes home", kDrawOneNoRedeal, [](KlondikeTest& t) { t.Lay(3, 1, kDiamonds); }, true},
        {"the waste's card goes onto a column", kDrawOneNoRedeal,
         [](KlondikeTest& t) {
             t.Lay(2, 9, kClubs);
             t.Lay(kWaste, 8, kDiamonds);
         },
         true},
        {"draw three: a waste of two cards can still be cycled", kDrawThree,
         [](KlondikeTest& t) {
             // Neither card is an ace or a king and the columns are empty, so nothing can be
             // played from this waste; only going through it again can answer yes.
             t.Lay(kWaste, 4, kClubs);
             t.Lay(kWaste, 9, kClubs);
         },
         true},
        {"draw one without redeal: a waste alone gives nothing", kDrawOneNoRedeal,
         [](KlondikeTest& t) {
             // The same two cards as under draw three, so the different answer comes from the
             // variant alone.
             t.Lay(kWaste, 4, kClubs);
             t.Lay(kWaste, 9, kClubs);
         },
         false},
        {"draw one with a redeal left: the waste counts", kDrawOneRedeal,
         [](KlondikeTest& t) {
             // No pass has been used on this bare table, so the single redeal is still to come.
             t.Lay(kWaste, 4, kClubs);
             t.Lay(kWaste, 9, kClubs);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Make(KLONDIKE_GAME_ID, c.options);
        Bare();
        c.lay(*this);
        EXPECT_EQ(game->MovesLeft(), c.left);
    }
}

// Per variant, on a table where only the waste's two cards are left to play with: the game goes
// on while the stock may be gone through again.
TEST_F(KlondikeTest, AWasteOfTwoCardsKeepsTheGameGoingWhileARedealIsLeft)
{
    const struct {
        i32 options;
        bool lost;
    } cases[] = {{kDrawThree, false}, {kDrawOneNoRedeal, true}, {kDrawOneRedeal, false}, {kDrawThreeScored, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        Make(KLONDIKE_GAME_ID, c.options);
        Bare();
        game->InitGame();
        // The king already heads its column, so it offers no move and the result rests on the
        // waste.
        Lay(0, 13, kSpades);
        Lay(kWaste, 4, kClubs);
        Lay(kWaste, 9, kClubs);
        // The cards were laid directly, so AfterMove is called by hand to make the game judge
        // whether it is lost.
        game->AfterMove();
        EXPECT_EQ(game->gameOver, c.lost);
    }
}

TEST_F(KlondikeTest, AStockWithCardsIsNeverLostWhateverTheTableHolds)
{
    Make(KLONDIKE_GAME_ID, kDrawOneNoRedeal);
    Bare();
    Lay(0, 13, kSpades);
    // The king alone gives no move in this variant, as the case above for MovesLeft shows, so it
    // is the three cards in the stock that keep the game from being lost.
    StockOf(3);
    game->AfterMove();
    EXPECT_FALSE(game->gameOver) << "a stock with cards";
}

TEST_F(KlondikeTest, TheFinishIsOfferedOnceAndYesPlaysToTheWin)
{
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        Make(KLONDIKE_GAME_ID, kDrawThree);
        Bare();
        // Every card face up in the columns, each column one ordered run, and one card on the waste.
        const i32 suits[4] = {kSpades, kHearts, kClubs, kDiamonds};
        // Column s runs from the king down to the ace in suit suits[s]. Only the ace of spades is
        // left out, 51 cards, and it goes on the waste to make the deck complete.
        for (i32 rank = 13; rank >= 1; --rank)
            for (i32 s = 0; s < 4; ++s)
                if (!(rank == 1 && s == 0))
                    Lay(s, rank, suits[(s + rank) % 4 == 0 ? s : s]);
        Lay(kWaste, 1, kSpades);
        Answers().assign({answer});
        Asked().clear();
        // The counter belongs to the fixture and would carry over from the first answer to the
        // second.
        ended = 0;
        // This sends the ace of spades home, and with the waste and stock then empty the game asks
        // its question.
        Click(Top(kWaste));
        ASSERT_EQ(Asked().size(), 1u);
        EXPECT_EQ(Asked()[0], GetText(3101185));
        if (answer == IDYES) {
            EXPECT_TRUE(game->IsWon());
            EXPECT_EQ(ended, 1);
        } else {
            EXPECT_FALSE(game->IsWon());
            // The 2 of spades is on top of column 0 and makes a further move after the refusal;
            // the count of questions must stay at one.
            Click(Top(0));
            EXPECT_EQ(Asked().size(), 1u) << "asked once a deal";
        }
    }
}

TEST_F(KlondikeTest, ASavedGameRestoresOnAFreshObjectAndSavesTheSameBytes)
{
    Dealt(kDrawThree);
    // The common part is the end of the block, so the play time lies at this offset; its four
    // bytes are left out of the comparison below.
    const size_t time = KLONDIKE_BLOCK_SIZE - SOL_COMMON_SIZE + SOL_COMMON_TIME;
    // Saves, restores and saves again, then returns the first block. The game is left as restored,
    // so each later step of the test plays on from a restored table.
    auto same = [&](const char* when) -> std::vector<u8> {
        const std::vector<u8> first = Save();
        EXPECT_FALSE(Bad(first)) << when;
        // The whole table comes back; the undo history (the move counter) starts anew and the
        // play time in the block moves on.
        auto tableNow = [this] {
            std::vector<std::string> lines;
            for (const std::string& line : Dump())
                if (line.rfind("moveCounter ", 0) != 0 && line.rfind("block ", 0) != 0)
                    lines.push_back(line);
            return lines;
        };
        const std::vector<std::string> shown = tableNow();
        Restore(first);
        const std::vector<std::string> restored = tableNow();
        EXPECT_EQ(restored, shown) << when;
        EXPECT_FALSE(table->undoEnabled) << when;
        std::vector<u8> second = Save();
        for (size_t i = 0; i < first.size(); ++i) {
            if ((i < time || i >= time + 4) && first[i] != second[i]) {
                ADD_FAILURE() << when << " differs at " << i;
                break;
            }
        }
        return first;
    };
    same("the opening");
    // Five draws of three take 15 of the 24 cards, so both the stock and the waste hold cards in
    // this save.
    for (i32 k = 0; k < 5; ++k)
        StockClick();
    same("mid-game");
    EmptyStock();
    PressReset();
    const std::vector<u8> redealt = same("after a redeal");
    // Byte 320 of the block holds the passes, and the one redeal must show both there and in the
    // restored game.
    EXPECT_EQ(redealt[320], 1) << "the passes";
    EXPECT_EQ(game->passes, 1);
    // The redeal filled the stock, so the button stays hidden although this variant allows further
    // passes.
    EXPECT_EQ(K().ResetShown(), false);
    // The stock emptied again: the restore shows the button.
    EmptyStock();
    ASSERT_TRUE(K().ResetShown());
    Restore(Save());
    EXPECT_TRUE(K().ResetShown());
}

TEST_F(KlondikeTest, ADamagedBlockIsRefusedBeforeAnythingIsRestored)
{
    Dealt(kDrawThree);
    // One draw of three fills the first three slots of the waste. The slot waste + 3 is then the
    // first free one, and emptying waste + 1 leaves a card lying above a gap.
    StockClick();
    const std::vector<u8> good = Save();
    ASSERT_FALSE(Bad(good));
    // The waste's first slot and the first foundation's.
    const i32 waste = 192, column6 = 172;
    const struct {
        const char* name;
        std::function<void(std::vector<u8>&)> damage;
    } cases[] = {
        {"a byte short", [](std::vector<u8>& b) { b.pop_back(); }},
        {"index 52", [&](std::vector<u8>& b) { b[waste] = 52; }},
        {"a card twice", [&](std::vector<u8>& b) { b[waste + 1] = b[column6]; }},
        {"a card of the stock in a pile", [&](std::vector<u8>& b) {
             for (i32 i = 0; i < 52; ++i) {
                 // A zero in the in-play bytes marks a card still in the stock. The first such
                 // card is written into the waste's free slot, so the pile and the flags
                 // contradict each other.
                 if (!b[KLONDIKE_BLOCK_SIZE - SOL_COMMON_SIZE + SOL_COMMON_IN_PLAY + i]) {
                     b[waste + 3] = static_cast<u8>(i);
                     return;
                 }
             }
         }},
        {"a gap in a pile", [&](std::vector<u8>& b) { b[waste + 1] = 0xFF; }},
        {"passes 128", [](std::vector<u8>& b) { b[320] = 128; }},
        {"a next place out of range", [](std::vector<u8>& b) { LittleEndianWriter(b.data() + 224, 4).I32(5000); }},
    };
    for (const auto& c : cases) {
        // Each case damages a fresh copy, so a refusal comes from that one change and not from an
        // earlier one.
        std::vector<u8> bad = good;
        c.damage(bad);
        EXPECT_TRUE(Bad(bad)) << c.name;
    }
}

}  // namespace
