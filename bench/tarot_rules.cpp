// One French Tarot hand on the headless table, from the deal to the scores: the flow, the rules
// and the scoring, with every seat choosing at random among what the rules allow.
#include "games/tarot/TarotDecisions.h"
#include "games/tarot/TarotGame.h"
#include "games/tarot/TarotHeadless.h"
#include "games/tarot/TarotSettings.h"
#include "games/tarot/TarotState.h"
#include "base/RandomNumbers.h"
#include "support/TarotBench.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Each choice is drawn from what tarotState allows at that moment, so the global must be set
// before a hand is played.
class RandomSeats : public TarotDecisions {
public:
    int ChooseBid(int, int) override
    {
        // 0 passes and a higher number goes that many steps above the highest bid. Two steps below
        // TAROT_GARDE_CONTRE the draw is from 0 to 2; at TAROT_GARDE_CONTRE only the pass is left.
        const int highest = tarotState->GetHighestBid(nullptr);
        const int choice = RandomBelow(TAROT_GARDE_CONTRE - highest + 1);
        return choice == 0 ? TAROT_PASS : highest + choice;
    }
    void DiscardChien(int seat, int) override
    {
        // One card at a time, because each transfer changes the hand and the chien that the next
        // card is judged by.
        for (int placed = 0; placed < TAROT_CHIEN_SIZE; ++placed) {
            const TarotRecord& r = tarotState->GetRecord();
            const CardCode card = Pick(r.players[seat].hand, [&](CardCode c) {
                int reason = 0;
                return tarotState->CanDiscardCard(c, r.chien, r.players[seat].hand, &reason, false);
            });
            tarotGame->TransferChienCard(card, false);
        }
    }
    void MakeDeclarations(int seat, int) override
    {
        // The added 1 makes the highest level held possible too; 0 declares nothing and needs no
        // cards.
        const int level = RandomBelow(tarotState->GetPoigneeLevelHeld(seat) + 1);
        tarotState->SetPoigneeLevel(seat, level);
        if (level > 0)
            tarotState->ChoosePoigneeCards(seat, level);
    }
    CardCode ChooseCard(int seat, int) override
    {
        return Pick(tarotState->GetRecord().players[seat].hand, [seat](CardCode c) {
            int reason = 0;
            return tarotState->CanPlayCard(seat, c, &reason);
        });
    }
    bool ChooseTableTalk(int, SpeechRequest*) override { return false; }

private:
    // The hand ends at its first EMPTY_CARD or at TAROT_MAX_HAND. With no legal card the answer is
    // EMPTY_CARD, and no number is drawn.
    template <typename Legal>
    CardCode Pick(const u16* hand, Legal legal)
    {
        std::vector<CardCode> cards;
        for (int i = 0; i < TAROT_MAX_HAND && hand[i] != EMPTY_CARD; ++i)
            if (legal(hand[i]))
                cards.push_back(hand[i]);
        return cards.empty() ? EMPTY_CARD : cards[RandomBelow(static_cast<int>(cards.size()))];
    }
};

// The setup stays outside the timed loop. All iterations play on in one game, so each times a new
// hand, not the same one again.
void BM_RandomSeatHand(benchmark::State& run)
{
    HeadlessTableContext context{TAROT_GAME_ID, TAROT_SETTINGS_SIZE, 1};
    InitTarotSettings(context.Settings());
    TarotHeadlessHost host;
    context.host = &host;
    RandomSeats seats;
    TarotState state;
    TarotGame game(host, seats);
    host.SetGame(&game);
    tarotState = &state;
    tarotGame = &game;
    state.Init();
    state.NewGame();
    for (auto _ : run) {
        // One hand: the deal (and any redeal) to the standings, which then deal the next.
        PlayTarotHand(host, game);
    }
    // Both globals point to locals of this function and must not outlive them.
    tarotState = nullptr;
    tarotGame = nullptr;
}
BENCHMARK(BM_RandomSeatHand)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
