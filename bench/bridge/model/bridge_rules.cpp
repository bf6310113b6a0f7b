// Bridge rule work the computer player repeats within one decision: the legality of one call
// in a running auction, the legality of one card, a card played and taken back, and one redeal
// of the two hidden hands.
#include "games/bridge/model/BridgeAuction.h"
#include "games/bridge/model/BridgeDeal.h"
#include "games/bridge/model/BridgePlay.h"
#include "games/bridge/model/BridgeRandom.h"

#include <benchmark/benchmark.h>

namespace {

const BridgeSeat* const kSeats[4] = {&BridgeSeat::North, &BridgeSeat::East, &BridgeSeat::South, &BridgeSeat::West};

// Seeding has to come before Shuffle, since the seed is how the number picks the deal.
BridgeDeal DealNumber(u32 number)
{
    SeedDeal(number);
    BridgeDeal deal;
    deal.Shuffle();
    return deal;
}

// Deal 1 with South to lead against a heart contract, one trick and one card played.
BridgePlay RunningPlay()
{
    const BridgeDeal deal = DealNumber(1);
    BridgePlay play;
    play.Reset();
    for (const BridgeSeat* seat : kSeats)
        play.SetHand(*seat, deal.GetHand(*seat));
    play.Start(BridgeSeat::South, BridgeBid::HeartsDenomination);
    // Four cards complete the first trick and the fifth leads the second, so the seat left to play
    // has a led suit to follow. The hand is fetched anew for each card because the turn moves on.
    for (int card = 0; card < 5; ++card) {
        const BridgeHand& hand = *play.GetHandPointer(play.GetCurrentPlaySeat());
        // Unplayed cards count from 1, so the bound is inclusive. The break keeps a seat to one
        // card and ends the walk over a hand that PlayCard has just changed.
        for (i16 i = 1; i <= hand.CountUnplayedCards(); ++i)
            if (play.IsCardPlayLegal(hand.GetUnplayedCard(i))) {
                play.PlayCard(hand.GetUnplayedCard(i));
                break;
            }
    }
    return play;
}

void BM_BridgeIsCallLegal(benchmark::State& run)
{
    BridgeAuction auction;
    auction.Reset(BridgeSeat::North);
    auction.MakeCall(BridgeCall(BridgeBid(BridgeBid::OneOddTrick, BridgeBid::HeartsDenomination)));
    auction.MakeCall(BridgeCall(BridgeCall::Pass));
    auction.MakeCall(BridgeCall(BridgeBid(BridgeBid::OneOddTrick, BridgeBid::SpadesDenomination)));
    // After 1H by North and 1S by South it is West's turn, and the last bid is an opponent's, so
    // the double is legal.
    const BridgeCall doubleCall(BridgeCall::Double);
    for (auto _ : run)
        benchmark::DoNotOptimize(auction.IsCallLegal(doubleCall));
}
BENCHMARK(BM_BridgeIsCallLegal);

void BM_BridgeIsCardPlayLegal(benchmark::State& run)
{
    const BridgePlay play = RunningPlay();
    const BridgeHand& hand = *play.GetHandPointer(play.GetCurrentPlaySeat());
    const BridgeCard card = hand.GetUnplayedCard(hand.CountUnplayedCards());
    for (auto _ : run)
        benchmark::DoNotOptimize(play.IsCardPlayLegal(card));
}
BENCHMARK(BM_BridgeIsCardPlayLegal);

void BM_BridgePlayAndTakeBack(benchmark::State& run)
{
    BridgePlay play = RunningPlay();
    const BridgeHand& hand = *play.GetHandPointer(play.GetCurrentPlaySeat());
    BridgeCard card;
    // Without a break the last legal card wins. At least one is found, as a hand that cannot
    // follow suit may play anything.
    for (i16 i = 1; i <= hand.CountUnplayedCards(); ++i)
        if (play.IsCardPlayLegal(hand.GetUnplayedCard(i)))
            card = hand.GetUnplayedCard(i);
    for (auto _ : run) {
        // Each pass must leave the play as it found it, or the same card could not be played again
        // in the next one.
        play.PlayCard(card);
        play.TakeBackLastCard();
        benchmark::DoNotOptimize(play);
    }
}
BENCHMARK(BM_BridgePlayAndTakeBack);

void BM_BridgeRedealHiddenHands(benchmark::State& run)
{
    const BridgeDeal deal = DealNumber(1);
    BridgeHandWithVoids east(deal.GetHand(BridgeSeat::East));
    BridgeHandWithVoids west(deal.GetHand(BridgeSeat::West));
    // Seeded once, outside the loop: a run repeats the same sequence of redeals, while each pass
    // redeals the hands the previous one left.
    BridgeSrand(12345);
    for (auto _ : run) {
        east.RedealUnplayedCards(west);
        benchmark::DoNotOptimize(east);
    }
}
BENCHMARK(BM_BridgeRedealHiddenHands);

}  // namespace

BENCHMARK_MAIN();
