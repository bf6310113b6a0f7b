// The deals Four Seasons' greedy player wins, laid by the rule object and replayed through it:
// the table's deal is the player's layout card for card, every move of the player is one the
// table takes, and the game ends won.
#include "games/solitaire/rules/FourSeasons.h"
#include "games/solitaire/rules/SolFoundDeal.h"
#include "games/solitaire/rules/SolRulesHarness.h"
#include "games/solitaire/solver/FourSeasonsSearchState.h"

#include "card/OldCard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using FS = FourSeasonsSearchState;

// One move as the table takes it: the stock clicked, or a card dragged onto a table pile.
struct Move {
    CardCode card = EMPTY_CARD;
    i32 pile = -1;
};

struct Won {
    std::vector<CardCode> order;
    std::vector<std::pair<i32, CardCode>> layout;  // table pile, its one dealt card
    std::vector<Move> moves;
};

struct Recorder {
    FS* state = nullptr;
    Won won;
};

// The table's pile of a state's pile: the cross 0-4, the waste 5, the foundations 6-9.
i32 TablePile(i32 id)
{
    if (id >= FS::kFirstHand && id <= FS::kLastHand)
        return FourSeasons::kCross + id - FS::kFirstHand;
    if (id == FS::kFlip)
        return FourSeasons::kWaste;
    return FourSeasons::kFoundation + id - FS::kFirstFoundation;
}

void Watch(void* context, const SolSearchMove& move)
{
    auto& r = *static_cast<Recorder*>(context);
    auto& s = r.state->state;
    if (move.from == 0) {
        r.won = {};
        for (i32 h = 0; h < 5; ++h)
            r.won.layout.push_back({FourSeasons::kCross + h, s.hands[h].cards[0]});
        r.won.layout.push_back({FourSeasons::kFoundation, s.foundations[0].cards[0]});
        return;
    }
    if (move.from == FS::kStock)
        r.won.moves.push_back({});
    else
        r.won.moves.push_back({r.state->Pile(move.from)->Top(), TablePile(move.to)});
}

class FourSeasonsFoundDealsTest : public SolRulesTest {
public:
    static bool Same(const SolCard* card, CardCode code)
    {
        return card && card->GetRank() == GetRank(code) && SuitFromOldSuit(card->GetSuit()) == GetSuit(code);
    }
    SolCard* Find(CardCode code)
    {
        for (i32 i = 0; i < game->deck->Size(); ++i)
            if (Same(game->deck->At(i), code))
                return game->deck->At(i);
        return nullptr;
    }
    // Lays the deal as the search hands it over and plays the player's moves; "" when won.
    std::string Replay(const Won& w)
    {
        const SolFoundDealScope scope(w.order);
        Make(FOURSEASONS_GAME_ID, 1);
        engine->App().Seed(7);
        game->NewGame(false);
        DealLaid();
        for (const auto& [pile, card] : w.layout)
            if (P(pile).Size() != 1 || !Same(P(pile).At(0), card))
                return "pile " + std::to_string(pile) + " is not the player's";
        if (game->stock->Size() != 46)
            return "a stock of " + std::to_string(game->stock->Size());
        i32 n = 0;
        for (const Move& m : w.moves) {
            if (game->gameOver)
                break;
            ++n;
            if (m.pile < 0) {
                StockClick();
                continue;
            }
            SolCard* card = Find(m.card);
            if (!card || !card->hand)
                return "move " + std::to_string(n) + ": no such card";
            if (card->hand == &P(m.pile))
                continue;  // the table played it there itself
            if (card->hand->GetTopCard() != card)
                return "move " + std::to_string(n) + ": the card is not on top";
            if (!Drag(card, m.pile))
                return "move " + std::to_string(n) + ": the table refused it onto pile " + std::to_string(m.pile);
        }
        if (!game->gameOver || !game->IsWon())
            return "not won after " + std::to_string(n) + " moves";
        return {};
    }
};

TEST_F(FourSeasonsFoundDealsTest, WonDealsReplayToTheWinAtTheTable)
{
    auto state = std::make_unique<FS>();
    Recorder recorder;
    recorder.state = state.get();
    state->watcher = &Watch;
    state->watcherContext = &recorder;
    std::vector<Won> won;
    for (i32 i = 0; i < 40000 && won.size() < 200; ++i)
        if (state->PlayRandomDeal()) {
            recorder.won.order.assign(state->recordedDeal, state->recordedDeal + 52);
            won.push_back(recorder.won);
        }
    ASSERT_EQ(won.size(), 200u);
    for (size_t i = 0; i < won.size(); ++i)
        ASSERT_EQ(Replay(won[i]), "") << "deal " << i;
}

}  // namespace
