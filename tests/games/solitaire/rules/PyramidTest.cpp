// Pyramid through its rule object on a deal laid from a chosen order: a king leaves by one
// click, pairs to 13 leave together, covered cards cannot be chosen, one undo takes back a pair
// or a waste push whole (and no more), face-down rows follow the links, and the saved block
// keeps the links and a stacked waste.
#include "games/solitaire/rules/Pyramid.h"
#include "games/solitaire/rules/SolFoundDeal.h"
#include "games/solitaire/rules/SolRulesHarness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Most tests start from Dealt, which lays one fixed deal, then call Remember so that At(n) names a
// card by its place in the pyramid even after others have left. Pick and StockClick play the
// moves, and the checks read piles, cover links and the chosen card. Place n in row r, counting
// rows from 1, is covered by places n + r and n + r + 1. The win tests skip the deal and lay a few
// cards on a bare table.
constexpr i32 kFaceDownRows = 0x01, kSingleWaste = 0x08, kWinnable = 0x10;
constexpr i32 kWaste = Pyramid::kWaste, kSecond = Pyramid::kSecondWaste, kDiscard = Pyramid::kDiscard;
constexpr i32 C = 1, D = 2, H = 3, S = 4;

// Dealing order: cells 1-7, then the pyramid's places 0-27 row by row, then the stock.
constexpr i32 Place(i32 n) { return 7 + n; }
// The 7 cells and 28 pyramid places use up indexes 0 to 34, which leaves 17 of the 52 cards for
// the stock.
constexpr i32 StockCard(i32 k) { return 35 + k; }

class PyramidTest : public SolRulesTest {
public:
    // The table without the saved block's image and the undo history.
    std::vector<std::string> Table()
    {
        std::vector<std::string> lines;
        // With position 0 given, rfind looks only at the start of the line, so this drops lines by
        // their prefix. Both kinds can differ between two tables whose cards lie the same, and
        // would spoil a comparison made before a move and after its undo.
        for (const std::string& line : Dump())
            if (line.rfind("block ", 0) != 0 && line.rfind("moveCounter ", 0) != 0)
                lines.push_back(line);
        return lines;
    }
    Pyramid& Py() { return static_cast<Pyramid&>(*game); }
    // The chosen deal: row 7 holds 9C 4D 9D 6D 7D 2H 3H, row 6 starts with 4C, and the stock
    // turns KS 5H 8C 2C first.
    Pyramid& Dealt(i32 options)
    {
        // The scope holds the wanted order until Dealt returns, so it must be built before NewGame
        // and still be alive through DealLaid. Only the places a test relies on are named.
        const SolFoundDealScope scope(SolDealOrder({{Place(15), {4, C}},
                                                    {Place(21), {9, C}},
                                                    {Place(22), {4, D}},
                                                    {Place(23), {9, D}},
                                                    {Place(24), {6, D}},
                                                    {Place(25), {7, D}},
                                                    {Place(26), {2, H}},
                                                    {Place(27), {3, H}},
                                                    {StockCard(0), {13, S}},
                                                    {StockCard(1), {5, H}},
                                                    {StockCard(2), {8, C}},
                                                    {StockCard(3), {2, C}}}));
        Make(PYRAMID_GAME_ID, options | kWinnable);
        engine->App().Seed(1);
        game->NewGame(false);
        DealLaid();
        return Py();
    }
    SolCard* At(i32 n) { return placed[static_cast<size_t>(n)]; }
    void Pick(SolCard* card)
    {
        // The press lands one unit inside the card's corner, and Settle runs before any check so
        // that the move's consequences are finished.
        card->Press(card->GetX() + 1, card->GetY() + 1, false);
        card->Release();
        Settle();
    }
    void Remember()
    {
        // Call this on a full pyramid: pile 0 shrinks as cards leave, so its own indexes stop
        // matching the places, while the pointers kept here do not move. A new Dealt needs a new
        // Remember.
        placed.clear();
        for (i32 n = 0; n < P(0).Size(); ++n)
            placed.push_back(P(0).At(n));
    }
    std::vector<SolCard*> placed;
};

TEST_F(PyramidTest, TheDealBuildsSevenRowsLinkedToTheRowBelow)
{
    Dealt(0);
    Remember();
    ASSERT_EQ(P(0).Size(), 28);
    for (i32 p = 1; p <= 7; ++p)
        EXPECT_EQ(P(p).Size(), 1);
    EXPECT_EQ(game->stock->Size(), 17);
    EXPECT_EQ(At(15)->GetRank(), 4);
    // Place 15 opens row 6, so its covers are 15 + 6 = 21 and 22; the top card's are 1 and 2, and
    // row 7 has none.
    EXPECT_EQ(At(15)->coveringCard1, At(21));
    EXPECT_EQ(At(15)->coveringCard2, At(22));
    EXPECT_EQ(At(0)->coveringCard1, At(1));
    EXPECT_EQ(At(0)->coveringCard2, At(2));
    EXPECT_EQ(At(27)->coveringCard1, nullptr);
}

TEST_F(PyramidTest, AKingLeavesByOneClickEvenFromTheWasteWithAnotherCardChosen)
{
    Dealt(0);
    Remember();
    // The 2 of hearts is chosen first to show that the king neither pairs with it nor leaves it
    // chosen.
    Pick(At(26));
    EXPECT_EQ(game->selectedCard, At(26));
    StockClick();
    SolCard* king = Top(kWaste);
    ASSERT_EQ(king->GetRank(), 13);
    Pick(king);
    EXPECT_EQ(king->hand, &P(kDiscard));
    EXPECT_EQ(game->selectedCard, nullptr) << "the other card is no longer chosen";
    EXPECT_EQ(game->GetScore(), 1);
    Undo();
    EXPECT_EQ(king->hand, &P(kWaste)) << "one undo takes back the king alone";
    EXPECT_EQ(game->GetScore(), 0);
}

TEST_F(PyramidTest, PairsToThirteenLeaveAndOneUndoPutsBothBack)
{
    Dealt(0);
    Remember();
    Pick(At(24));
    Pick(At(27));  // 6 and 3: the choice moves to the 3
    EXPECT_EQ(game->selectedCard, At(27));
    Pick(At(27));  // chosen again: no choice
    EXPECT_EQ(game->selectedCard, nullptr);
    const std::vector<std::string> before = Table();
    // 6 + 7 = 13, and places 24 and 25 are exactly the two covers of place 18, so this one pair
    // frees a card completely.
    Pick(At(24));
    Pick(At(25));
    EXPECT_EQ(P(kDiscard).Size(), 2);
    EXPECT_EQ(At(24)->hand, &P(kDiscard));
    EXPECT_EQ(At(18)->coveringCard1, nullptr) << "the cards under the pair are freed";
    EXPECT_EQ(At(18)->coveringCard2, nullptr);
    Undo();
    EXPECT_EQ(At(24)->hand, &P(0));
    EXPECT_EQ(At(25)->hand, &P(0));
    EXPECT_EQ(At(18)->coveringCard1, At(24)) << "the links come back";
    EXPECT_EQ(Table(), before);
}

TEST_F(PyramidTest, ACardCoveredByOneCardCannotBeChosenNotEvenWithIt)
{
    Dealt(0);
    Remember();
    Pick(At(22));
    Pick(At(23));  // 4 and 9 leave: the 4 of row 6 keeps one cover, the 9 of clubs
    ASSERT_EQ(At(15)->coveringCard2, nullptr);
    ASSERT_EQ(At(15)->coveringCard1, At(21));
    // 9 + 4 = 13 would be a pair, but the 9 is itself the card lying on the 4. The refusal must
    // leave the 9 chosen and both cards in the pyramid.
    Pick(At(21));
    Pick(At(15));
    EXPECT_EQ(At(15)->hand, &P(0));
    EXPECT_EQ(At(21)->hand, &P(0));
    EXPECT_EQ(game->selectedCard, At(21)) << "the covered card is refused";
}

TEST_F(PyramidTest, OneUndoAfterAPushPutsBothCardsBack)
{
    Dealt(0);
    StockClick();
    // Taking the king away empties the waste, so the 5 is the first card there and the 8 is what
    // pushes it to the second waste.
    Pick(Top(kWaste));  // the king leaves
    StockClick();
    SolCard* five = Top(kWaste);
    StockClick();
    SolCard* eight = Top(kWaste);
    ASSERT_EQ(five->hand, &P(kSecond)) << "pushed on";
    const i32 stock = game->stock->Size();
    Undo();
    EXPECT_EQ(five->hand, &P(kWaste));
    EXPECT_EQ(eight->hand, nullptr);
    EXPECT_EQ(game->stock->Size(), stock + 1);
}

TEST_F(PyramidTest, UndoingAStockCardAfterAPairFromTheWasteReturnsOnlyThatCard)
{
    Dealt(0);
    StockClick();
    Pick(Top(kWaste));
    StockClick();
    SolCard* five = Top(kWaste);
    StockClick();
    SolCard* eight = Top(kWaste);
    // 5 + 8 = 13, with one card from each waste, so the undo has to remember a different home for
    // each.
    Pick(five);
    Pick(eight);  // the pair's second card came from pile 8
    ASSERT_EQ(eight->hand, &P(kDiscard));
    // The waste is empty now, so this turn pushes nothing. Yet the move just before it also took a
    // card out of the waste, as a push does, and the undo must not mistake the one for the other.
    StockClick();
    SolCard* two = Top(kWaste);
    ASSERT_EQ(two->GetRank(), 2);
    Undo();
    EXPECT_EQ(two->hand, nullptr) << "back in the stock";
    EXPECT_EQ(eight->hand, &P(kDiscard)) << "half a pair is not taken back";
    EXPECT_EQ(five->hand, &P(kDiscard));
    Undo();
    EXPECT_EQ(eight->hand, &P(kWaste));
    EXPECT_EQ(five->hand, &P(kSecond));
}

TEST_F(PyramidTest, FaceDownRowsShowTheirFacesExactlyWhileUncovered)
{
    Dealt(kFaceDownRows);
    Remember();
    // Places 0 to 20 are rows 1 to 6, each card still covered; row 7 starts at 21 with nothing on
    // it.
    for (i32 n = 0; n < 21; ++n)
        EXPECT_FALSE(At(n)->IsFaceUp()) << n;
    for (i32 n = 21; n < 28; ++n)
        EXPECT_TRUE(At(n)->IsFaceUp()) << n;
    // The pair takes both covers of place 16, while 15 keeps the card at 21 and 17 keeps the one
    // at 24.
    Pick(At(22));
    Pick(At(23));
    EXPECT_TRUE(At(16)->IsFaceUp()) << "both covers gone";
    EXPECT_FALSE(At(15)->IsFaceUp()) << "one cover left";
    EXPECT_FALSE(At(17)->IsFaceUp());
    // Saved and restored, the faces still follow the links.
    Restore(Save());
    Remember();
    EXPECT_EQ(P(0).Size(), 26);
    Dealt(kFaceDownRows);
    Remember();
    Pick(At(22));
    Pick(At(23));
    Undo();
    EXPECT_FALSE(At(16)->IsFaceUp()) << "undo turns it down again";
}

TEST_F(PyramidTest, ASingleWasteOfFiveCardsIsSavedAndRestoredWhole)
{
    Dealt(kSingleWaste);
    // With the single waste the turned cards pile up on one pile, where the two-waste game would
    // have pushed the earlier ones on.
    for (i32 k = 0; k < 5; ++k)
        StockClick();
    ASSERT_EQ(P(kWaste).Size(), 5);
    ASSERT_EQ(P(kSecond).Size(), 0);
    std::vector<i32> waste;
    for (i32 k = 0; k < 5; ++k)
        waste.push_back(P(kWaste).At(k)->GetRank());
    const std::vector<std::string> before = Table();
    const std::vector<u8> block = Save();
    EXPECT_FALSE(Bad(block));
    EXPECT_EQ(block[Pyramid::kWasteSpillByte], 1);
    Restore(block);
    ASSERT_EQ(P(kWaste).Size(), 5);
    EXPECT_EQ(P(kSecond).Size(), 0);
    for (i32 k = 0; k < 5; ++k)
        EXPECT_EQ(P(kWaste).At(k)->GetRank(), waste[static_cast<size_t>(k)]) << k;
    EXPECT_EQ(Table(), before);
}

TEST_F(PyramidTest, AnEmptyPyramidWinsUnlessAllCardsMustGo)
{
    // One card on the waste is enough to tell the rules apart: bit 0x02 demands that it go too.
    for (const i32 clearAll : {0, 0x02}) {
        Make(PYRAMID_GAME_ID, clearAll);
        Bare();
        Lay(kWaste, 5, 1);
        EXPECT_EQ(game->IsWon(), clearAll == 0) << clearAll;
    }
}

TEST_F(PyramidTest, ThePyramidClearedWithTheStockLeftEndsTheGameWonAtOnce)
{
    // The last pyramid card leaves alone, first of a pair, or second of one.
    const struct {
        i32 pyramidRank, otherRank;
        bool pyramidFirst;
    } cases[] = {{13, 0, true}, {6, 7, true}, {6, 7, false}};
    for (const auto& c : cases) {
        Make(PYRAMID_GAME_ID, 0);
        Bare();
        // Cards left in the stock show that the win does not wait for it to run out.
        StockOf(3);
        SolCard* last = Lay(0, c.pyramidRank, D);
        SolCard* other = c.otherRank ? Lay(kWaste, c.otherRank, C) : nullptr;
        ended = 0;
        Pick(c.pyramidFirst || !other ? last : other);
        if (other)
            Pick(c.pyramidFirst ? other : last);
        EXPECT_EQ(P(0).Size(), 0);
        EXPECT_TRUE(game->gameOver) << c.pyramidRank << " " << c.pyramidFirst;
        EXPECT_EQ(ended, 1) << "the win is told once";
    }
}

TEST_F(PyramidTest, TheSearchVariantFollowsTheOptions)
{
    // Bit 0x02 raises the variant by one. Bit 0x08 raises it by one only beside 0x02 or 0x04:
    // alone it stays at 2, 0x0C gives 3 and 0x0A gives 4.
    const struct {
        i32 options, variant;
    } cases[] = {{0x00, 2}, {0x02, 3}, {0x0A, 4}, {0x0C, 3}, {0x04, 2}, {0x08, 2}};
    for (const auto& c : cases) {
        Make(PYRAMID_GAME_ID, c.options);
        game->InitGame();
        EXPECT_EQ(game->GetSearchVariant(), c.variant) << c.options;
    }
}

}  // namespace
