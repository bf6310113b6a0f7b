// The question the automatic mover asks most: may this card (with the cards above it) go on that
// pile. One pass asks every pile of a mid-game two-deck table of 19 piles about every face-up card.
#include "support/TableBench.h"
#include "games/solitaire/support/SolTestGame.h"

#include "veklib/vekList.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Forty Thieves' shape: ten tableau columns, eight foundations and a waste, 104 cards.
class TwoDeckTable : public SolCoreTest {
public:
    TwoDeckTable()
    {
        SetUp();
        SetSolGameType(39);
        game = new SolTestGame;
        solGame = game;
        for (i32 i = 0; i < 19; ++i) {
            SolHand* pile = new SolHand;
            game->piles.push_back(pile);
            pile->SetHandNumber(i);
            pile->SetLayout(i < 10 ? SOL_PILE_TABLEAU : i < 18 ? SOL_PILE_FOUNDATION : SOL_PILE_WASTE);
            pile->capacity = i < 10 ? 104 : i < 18 ? 13 : 104;
            pile->buildRule = i < 10 ? 5 : i < 18 ? 4 : 0;
            pile->emptyRule = i < 10 ? 4 : i < 18 ? 1 : 0;
            pile->sequenceRule = i < 10 ? 2 : 0;
            pile->moveOutRule = i < 18 && i >= 10 ? 2 : 0;
        }
        // The deck unshuffled, from its bottom: the aces, twos and threes on the foundations
        // (two of each suit), every eleventh other card on the waste and the rest over the
        // columns in turn; only each column's last three cards face up.
        game->dealing = true;
        i32 next = 0;
        for (i32 i = game->deck->Size() - 1; i >= 0; --i) {
            SolCard* card = game->deck->At(i);
            SolHand* pile = nullptr;
            if (card->GetRank() <= 3) {
                SolHand* first = game->piles[10 + 2 * card->GetSuit()];
                pile = first->Size() < 3 ? first : game->piles[11 + 2 * card->GetSuit()];
            } else {
                pile = ++next % 11 == 0 ? game->piles[18] : game->piles[next % 10];
            }
            pile->AddCard(card);
            card->ShowFace();
        }
        game->dealing = false;
        for (SolHand* pile : game->piles)
            for (i32 i = 0; i < pile->Size(); ++i)
                if (pile->GetLayout() == SOL_PILE_TABLEAU && i + 3 < pile->Size())
                    pile->At(i)->ShowBack();
        for (SolHand* pile : game->piles)
            for (i32 i = 0; i < pile->Size(); ++i)
                if (pile->At(i)->IsFaceUp())
                    faceUp.push_back(pile->At(i));
    }
    void TestBody() override {}

    std::vector<SolCard*> faceUp;
};

void BM_CanAcceptEveryPileForEveryFaceUpCard(benchmark::State& run)
{
    TwoDeckTable& table = SharedBenchTable<TwoDeckTable>();
    SolTestGame& game = *static_cast<SolTestGame*>(solGame);
    // Each card carries the cards above it, as a drag would.
    std::vector<vekList*> lists;
    for (SolCard* card : table.faceUp) {
        const i32 at = card->IndexInHand();
        vekList* above = nullptr;
        for (i32 i = at + 1; i < card->hand->Size(); ++i) {
            if (!above)
                above = new vekList;
            above->AddToEnd(card->hand->At(i));
        }
        lists.push_back(above);
    }
    i32 accepted = 0;
    for (auto _ : run) {
        for (size_t c = 0; c < table.faceUp.size(); ++c) {
            SolCard* card = table.faceUp[c];
            card->carried = lists[c];
            for (SolHand* pile : game.piles)
                accepted += pile->CanAccept(card);
            card->carried = nullptr;
        }
        benchmark::DoNotOptimize(accepted);
    }
    run.counters["cards"] = static_cast<double>(table.faceUp.size());
    run.counters["piles"] = static_cast<double>(game.piles.size());
    for (vekList* list : lists)
        delete list;
}
BENCHMARK(BM_CanAcceptEveryPileForEveryFaceUpCard)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { RunTableBenchmarks(argc, argv); }
