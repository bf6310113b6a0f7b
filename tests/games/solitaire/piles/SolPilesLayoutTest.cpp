// The tables of the games from Clock to Eleven Up as a player sees them before the deal: every
// pile's outline and squared pile inside the table above the menu bar, the stock at its place,
// and no two homes so close that a card dropped on one would go to the other. Each table is
// written to the review folder to be looked at.
#include "games/solitaire/support/SolPilesPlayGame.h"
#include "shell/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

constexpr i32 kCardWidth = 54;
constexpr i32 kCardHeight = 77;
constexpr i32 kTableWidth = 640;
constexpr i32 kMenuBarTop = 455;

struct Game {
    i32 id;
    const char* name;
};
constexpr Game kGames[] = {
    {9, "clock"},        {14, "euchresol"},    {18, "fourseasons"}, {35, "aceskings"},
    {36, "alhambra"},    {37, "batsford"},     {38, "colorado"},    {39, "fortythieves"},
    {40, "mtolympus"},   {41, "redblack"},     {42, "twopkspider"}, {43, "sultan"},
    {44, "terrace"},     {45, "tritowers"},    {48, "taketwo"},     {49, "elevenup"},
};

i32 Overlap(i32 ax, i32 ay, i32 bx, i32 by)
{
    const i32 w = std::min(ax, bx) + kCardWidth - std::max(ax, bx);
    const i32 h = std::min(ay, by) + kCardHeight - std::max(ay, by);
    return w > 0 && h > 0 ? w * h : 0;
}

class SolPilesLayoutTest : public SolPilesPlayFixture {};

TEST_F(SolPilesLayoutTest, EachTableFitsAndEveryHomeIsItsOwnDropTarget)
{
    m_shell->GetLoggedInPlayer()->GetGameSettings()->showGettingStarted[7] = 0;
    EnterRoom(7);
    Ticks(5);
    for (const Game& g : kGames) {
        SCOPED_TRACE(g.name);
        Make(g.id, 24);
        const i32 piles = Solitaire_Game::GetNumHands(g.id);
        for (i32 i = 0; i < piles; ++i) {
            const SolHand& pile = P(i);
            EXPECT_GE(pile.homeX - (pile.stackView ? 7 : 0), 0) << "pile " << i;
            EXPECT_GE(pile.homeY - (pile.stackView ? 4 : 0), 0) << "pile " << i;
            EXPECT_LE(pile.homeX + kCardWidth, kTableWidth) << "pile " << i;
            EXPECT_LE(pile.homeY + kCardHeight, kMenuBarTop) << "pile " << i;
            for (i32 j = 0; j < piles; ++j) {
                if (j == i)
                    continue;
                EXPECT_LT(Overlap(pile.homeX, pile.homeY, P(j).homeX, P(j).homeY), kCardWidth * kCardHeight)
                    << "a card on pile " << i << "'s home goes to pile " << j << " as well";
            }
        }
        if (Solitaire_Game::SolGameHasStock(g.id)) {
            i32 x = 0, y = 0;
            Solitaire_Game::GetStockPlace(g.id, &x, &y);
            EXPECT_GE(x - 10, 0);
            EXPECT_LE(x + kCardWidth + 1, kTableWidth);
            EXPECT_LE(y + kCardHeight + 4, kMenuBarTop);
            ASSERT_NE(game->stock, nullptr);
            EXPECT_TRUE(game->stock->IsVisible());
        }
        // The picture games show their picture dealt; the squared piles show their three
        // thicknesses, face down, as far as the cards go.
        i32 next = 0, shown = 0;
        if (P(0).GetLayout() == SOL_PILE_TABLEAU && P(0).numFaceUp == P(0).capacity && piles == 2)
            for (; next < P(0).capacity; ++next)
                LayCard(0, game->deck->At(next));
        const i32 counts[] = {11, 6, 2};
        for (i32 i = 0; i < piles; ++i) {
            SolHand& pile = P(i);
            if (!pile.stackView)
                continue;
            const i32 count = counts[shown++ % 3];
            if (next + count > game->deck->Size())
                break;
            for (i32 k = 0; k < count; ++k)
                LayCard(i, game->deck->At(next++), false);
            pile.Layout(-1);
        }
        Ticks(2);
        EXPECT_TRUE(WriteFrame(std::string("sol_piles_") + g.name));
    }
}

}  // namespace
