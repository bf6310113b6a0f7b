// Clock's piles played through 100,000 seeded deals by the only play the game has: the face-up
// card goes to its rank's hour and out of play, that hour's next card comes up, and a king goes
// to the kings pile, bringing the next stock card to the middle. A deal is won with all 48 other
// cards out before the fourth king; that happens once in 13 deals.
#include "games/solitaire/support/SolPilesPlayGame.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

constexpr i32 kClock = 9;
constexpr i32 kHours = 12;

class SolClockDealsTest : public SolPilesPlayFixture {
public:
    // The deck in a new order, every card back out of play and every pile empty.
    void Shuffle(std::mt19937& random, std::vector<SolCard*>& cards)
    {
        for (i32 i = static_cast<i32>(cards.size()) - 1; i > 0; --i)
            std::swap(cards[static_cast<size_t>(i)], cards[random() % static_cast<u32>(i + 1)]);
        for (size_t i = 0; i < cards.size(); ++i) {
            SolCard* card = cards[i];
            card->inPlay = false;
            card->hand = nullptr;
            game->deck->SetAt(static_cast<i32>(i), card);
        }
        for (SolHand* pile : game->piles) {
            pile->Release();
            pile->SetNextX(pile->homeX);
            pile->SetNextY(pile->homeY);
        }
        game->deck->SetTop(game->deck->Size() - 1);
        game->stock->SetSize(3);
    }
    // Four cards face down to each hour, one face up to the middle; three stay in the stock.
    void Deal()
    {
        for (i32 pass = 0; pass < 4; ++pass)
            for (i32 hour = 0; hour < kHours; ++hour)
                LayCard(hour, static_cast<SolCard*>(game->deck->DealCard()), false);
        LayCard(ClockHand::kMiddle, static_cast<SolCard*>(game->deck->DealCard()), true);
    }
    // The card goes out of play from the top of its hour, and the hour's next card comes up.
    void TakeOut(SolCard* card)
    {
        SolHand* hour = card->hand;
        card->PushHistory();
        hour->RemoveCard(card);
        card->Hide();
        card->hand = nullptr;
    }
    // Plays the deal out; true when won.
    bool Play()
    {
        i32 out = 0;
        SolCard* card = P(ClockHand::kMiddle).GetTopCard();
        while (card && P(ClockHand::kKings).Size() < 4) {
            if (card->GetRank() == 13) {
                Move(card, ClockHand::kKings);
                card = P(ClockHand::kMiddle).GetTopCard();
                continue;
            }
            const i32 hour = card->GetRank() - 1;
            if (card->hand != &P(hour))
                Move(card, hour);
            TakeOut(card);
            ++out;
            card = P(hour).GetTopCard();
            if (card && !card->IsFaceUp())
                return false;
        }
        return out == 48;
    }
};

TEST_F(SolClockDealsTest, OneDealIn13IsWonOverAHundredThousandDeals)
{
    Make(kClock, 3, 1);
    G().target = [this] { return &P(ClockHand::kMiddle); };
    std::vector<SolCard*> cards;
    for (i32 i = 0; i < game->deck->Size(); ++i)
        cards.push_back(game->deck->At(i));
    std::mt19937 random(20261228);
    i32 won = 0;
    constexpr i32 kDeals = 100000;
    // No frame is drawn between the deals, so the window keeps no account of what to redraw, and
    // the squared-pile pictures (which decide nothing here) are left out.
    for (SolHand* pile : game->piles) {
        delete pile->stackView;
        pile->stackView = nullptr;
    }
    VWindow* window = Window();
    if (window)
        window->Hide();
    for (i32 deal = 0; deal < kDeals; ++deal) {
        Shuffle(random, cards);
        Deal();
        won += Play() ? 1 : 0;
    }
    if (window)
        window->Show();
    std::cout << "Clock: " << won << " of " << kDeals << " deals won\n";
    // 1/13 of the deals, within three standard deviations.
    EXPECT_GE(won, 7440);
    EXPECT_LE(won, 7945);
}

}  // namespace
