// Each built game's table as its piles lay it out, written for review: outlines of the empty
// places, squared piles where a pile has one, a card on each place without either, and the stock.
// Every place lies on the table above the menu bar, and a card laid on a place overlaps that
// place more than any other (a dropped card goes to the place it overlaps most).
#include "games/solitaire/core/SolGames.h"
#include "games/solitaire/support/SolGameKey.h"
#include "games/solitaire/support/SolPilesOnlyGame.h"
#include "shell/Player.h"
#include "veklib/vekFeature.h"
#include "veklib/vekPlane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr i32 kCardWidth = 54;
constexpr i32 kCardHeight = 77;
constexpr i32 kTableWidth = 640;
constexpr i32 kMenuBarTop = 455;

i32 Overlap(i32 x1, i32 y1, i32 x2, i32 y2)
{
    const i32 w = std::min(x1, x2) + kCardWidth - std::max(x1, x2);
    const i32 h = std::min(y1, y2) + kCardHeight - std::max(y1, y2);
    return w > 0 && h > 0 ? w * h : 0;
}

class SolPileLayoutTest : public SolPilesTest {};

TEST_F(SolPileLayoutTest, EveryPlaceLiesOnTheTableAndTakesTheCardsLaidOnIt)
{
    for (i32 id = 0; id < SOL_NUM_GAMES; ++id) {
        if (!FindSolPileGame(id))
            continue;
        SolPilesOnlyGame& g = Make(id);
        for (i32 i = 0; i < Solitaire_Game::GetNumHands(id); ++i) {
            const SolHand& pile = *g.GetHand(i);
            EXPECT_GE(pile.homeX, 0) << "game " << id << " pile " << i;
            EXPECT_GE(pile.homeY, 0) << "game " << id << " pile " << i;
            EXPECT_LE(pile.homeX + kCardWidth, kTableWidth) << "game " << id << " pile " << i;
            EXPECT_LE(pile.homeY + kCardHeight, kMenuBarTop) << "game " << id << " pile " << i;
            for (i32 j = 0; j < Solitaire_Game::GetNumHands(id); ++j) {
                const SolHand& other = *g.GetHand(j);
                if (j == i)
                    continue;
                EXPECT_LT(Overlap(pile.homeX, pile.homeY, other.homeX, other.homeY), kCardWidth * kCardHeight)
                    << "game " << id << ": a card on pile " << i << " overlaps pile " << j << " as much";
            }
        }
        if (Solitaire_Game::SolGameHasStock(id)) {
            i32 x = 0, y = 0;
            Solitaire_Game::GetStockPlace(id, &x, &y);
            EXPECT_TRUE(x >= 0 && y >= 0 && x + kCardWidth <= kTableWidth && y + kCardHeight <= kMenuBarTop)
                << "game " << id << " stock";
        }
    }
}

TEST_F(SolPileLayoutTest, EachGamesTableIsWrittenForReview)
{
    m_shell->GetLoggedInPlayer()->GetGameSettings()->showGettingStarted[7] = 0;
    EnterRoom(7);  // a table's background
    Ticks(5);
    // The room's own seats, names and hands leave the felt to the piles; the menu bar stays.
    std::vector<vekFeature*> room;
    const vekList& cast = m_shell->pMainPlane->GetCast();
    for (i32 i = 0; i < cast.Size(); ++i)
        if (auto* feature = static_cast<vekFeature*>(cast.At(i)); feature->GetRect().top < kMenuBarTop)
            room.push_back(feature);
    auto hideRoom = [&room] {
        for (vekFeature* feature : room)
            feature->Hide();
    };
    for (i32 id = 0; id < SOL_NUM_GAMES; ++id) {
        if (!FindSolPileGame(id))
            continue;
        SCOPED_TRACE(GetSolGameName(id));
        SolPilesOnlyGame& g = Make(id);
        for (i32 i = 0; i < Solitaire_Game::GetNumHands(id); ++i) {
            SolHand& pile = P(i);
            const i32 count = pile.stackView ? 11 : !pile.outlineView ? 1 : 0;
            for (i32 k = 0; k < count && g.deck->GetTop() >= 0; ++k) {
                SolCard* card = g.deck->At(g.deck->GetTop());
                g.deck->SetTop(g.deck->GetTop() - 1);
                g.dealing = true;
                pile.AddCard(card);
                g.dealing = false;
                card->SetPosition(pile.homeX, pile.homeY);
                card->ShowFace();
            }
            pile.Layout(-1);
        }
        if (Solitaire_Game::SolGameHasStock(id)) {
            AddStock(-1, 24);
            g.stock->Redraw();
        }
        hideRoom();
        Ticks(2);
        EXPECT_TRUE(WriteFrame("sol-piles-" + SolGameKey(id)));
        delete game;
        game = nullptr;
        solGame = nullptr;
        Ticks(1);
    }
}

}  // namespace
