// Bridge scoring and the match engine: one deal recorded into a rubber and taken back again, a
// board's duplicate score, a score difference in match points, and one whole deal on the state
// engine (deal number to deal, random calls, 52 stand-in cards, scoring).
#include "games/bridge/ai/BridgeComputerPlayer.h"
#include "games/bridge/model/BridgeDeal.h"
#include "games/bridge/table/BridgeStateEngine.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

// The order matters to RecordDeal, which gets this array beside the hands: entry i here is the
// seat of hand i, so the spades at index 0 are North's.
const BridgeSeat* const kSeats[4] = {&BridgeSeat::North, &BridgeSeat::East, &BridgeSeat::South, &BridgeSeat::West};

// Four odd tricks need 6 + 4 = 10, so the 11 tricks passed with this contract below mean one
// overtrick.
const BridgeContract kFourSpadesDoubled(BridgeContract::Doubled, BridgeBid(BridgeBid::FourOddTricks,
                                                                          BridgeBid::SpadesDenomination));

// 4SX made with an overtrick by North-South, vulnerable, North holding the trump honours.
void BM_BridgeRecordAndTakeBackDeal(benchmark::State& run)
{
    // Each seat holds one suit: North the spades, so all five trump honours.
    static const BridgeCardSuit* const suits[4] = {&BridgeCard::SpadesSuit, &BridgeCard::HeartsSuit,
                                                   &BridgeCard::DiamondsSuit, &BridgeCard::ClubsSuit};
    BridgeHand hands[4];
    // The inner loop has no condition of its own. It tests for the ace after adding the card, so
    // the ace goes in too and each hand gets 13 cards.
    for (int i = 0; i < 4; ++i)
        for (const BridgeCardRank* rank = &BridgeCard::TwoRank;; rank = &rank->GetNextHigher()) {
            hands[i].AddCard(BridgeCard(*rank, *suits[i]));
            if (*rank == BridgeCard::AceRank)
                break;
        }
    const BridgeHand* pbhHands[4] = {&hands[0], &hands[1], &hands[2], &hands[3]};
    BridgeRubber rubber;
    rubber.Start(BridgeSeat::North);
    // 3NT made exactly scores 40 + 30 + 30 = 100 below the line, a game, which is what makes
    // North-South vulnerable for the timed deal. It is recorded once and stays in the rubber
    // throughout the loop.
    rubber.RecordDeal(BridgeSide::NorthSouth,
                      BridgeContract(BridgeContract::Undoubled, BridgeBid(BridgeBid::ThreeOddTricks, BridgeBid::NotrumpDenomination)),
                      9);
    for (auto _ : run) {
        // Doubled spades score 4 x 30 x 2 = 240 below the line, a second game for North-South,
        // which wins a rubber under the usual rules. Taking the deal back puts the rubber at one
        // game again, so each pass records into the same position.
        rubber.RecordDeal(BridgeSide::NorthSouth, kFourSpadesDoubled, 11, pbhHands, kSeats);
        rubber.TakeBackLastDeal();
    }
    benchmark::DoNotOptimize(rubber.GetScoreCount());
}
BENCHMARK(BM_BridgeRecordAndTakeBackDeal);

void BM_BridgeGetBoardScore(benchmark::State& run)
{
    bool vulnerable = false;
    for (auto _ : run) {
        benchmark::DoNotOptimize(GetBoardScore(kFourSpadesDoubled, 11, vulnerable));
        // Alternating the flag times both scales: by duplicate scoring this result is worth 690
        // not vulnerable and 990 vulnerable.
        vulnerable = !vulnerable;
    }
}
BENCHMARK(BM_BridgeGetBoardScore);

void BM_BridgeGetIMPs(benchmark::State& run)
{
    i32 difference = 0;
    for (auto _ : run) {
        benchmark::DoNotOptimize(GetIMPs(difference, 420));
        // The value runs 0, 370, 740 and so on, wrapping from 4810 to 180. As 37 and 500 share no
        // factor, it visits all 500 multiples of 10 below 5000 before repeating, so small and
        // large differences are both timed.
        difference = (difference + 370) % 5000;
    }
}
BENCHMARK(BM_BridgeGetIMPs);

// Pass half the time, else the lowest legal bid: most deals reach a contract and are played.
BridgeCall RandomCall(const BridgeAuction& auction, std::mt19937& rng)
{
    static const BridgeBidOddTricks* const levels[7] = {&BridgeBid::OneOddTrick,  &BridgeBid::TwoOddTricks,
                                                        &BridgeBid::ThreeOddTricks, &BridgeBid::FourOddTricks,
                                                        &BridgeBid::FiveOddTricks, &BridgeBid::SixOddTricks,
                                                        &BridgeBid::SevenOddTricks};
    static const BridgeBidDenomination* const denominations[5] = {
        &BridgeBid::ClubsDenomination, &BridgeBid::DiamondsDenomination, &BridgeBid::HeartsDenomination,
        &BridgeBid::SpadesDenomination, &BridgeBid::NotrumpDenomination};
    if (rng() % 2 == 0)
        return BridgeCall(BridgeCall::Pass);
    // Levels are the outer loop and denominations rise from clubs to notrump, so the first legal
    // bid is also the lowest. Over 1H the first three candidates fail and 1S is returned.
    for (const BridgeBidOddTricks* level : levels)
        for (const BridgeBidDenomination* denomination : denominations) {
            const BridgeCall bid(BridgeBid(*level, *denomination));
            if (auction.IsCallLegal(bid))
                return bid;
        }
    // Reached when no bid is left, as after 7NT.
    return BridgeCall(BridgeCall::Pass);
}

void BM_BridgeEngineDeal(benchmark::State& run)
{
    // The engine outlives the iterations: each one plays a single deal and leaves the engine at
    // DealBegin, with the rubber still running, or at RubberEnd. The branches below bring either
    // state, or a fresh engine, to the next deal.
    BridgeStateEngine engine;
    std::mt19937 rng(1);
    u32 number = 1;
    for (auto _ : run) {
        const BridgeState& state = engine.GetCurrentState();
        // A fresh engine needs Initialize before anything else. The same path starts it over once
        // more than 60000 deals are recorded.
        if (state == BridgeState::Uninitialized || engine.GetDealsRecorded() > 60000) {
            engine.Initialize();
            engine.Advance();
        } else if (state != BridgeState::MatchChoose && state != BridgeState::DealBegin) {
            engine.Advance();  // the rubber's end: on to the next match choice
        }
        if (engine.GetCurrentState() == BridgeState::MatchChoose)
            engine.MatchChooseSimplifiedRubber(&BridgeSeat::North);
        // Skipped in mid-rubber, where the engine already stands at DealBegin and an extra step
        // would carry it past the state the next Advance starts from.
        if (engine.GetCurrentState() != BridgeState::DealBegin)
            engine.Advance();
        engine.Advance();
        engine.DealChoose(number++);
        // The engine says what it waits for: a call, a card, or just another step. A deal passed
        // out has no cards to choose and reaches the end through Advance alone.
        while (engine.GetCurrentState() != BridgeState::DealBegin && engine.GetCurrentState() != BridgeState::RubberEnd) {
            if (engine.GetCurrentState() == BridgeState::AuctionCallChoose) {
                engine.AuctionCallChoose(RandomCall(engine.GetCurrentAuction(), rng));
            } else if (engine.IsCallOrCardChoose()) {
                // A new player is made for every card, so its construction and destruction count
                // in the measured time.
                std::unique_ptr<BridgeComputerPlayer> player = MakeBridgeComputerPlayer(2);
                const BridgePlay& play = engine.GetCurrentPlay();
                engine.PlayCardChoose(player->ChooseCardPlay(play, engine.GetCurrentAuction(), engine.GetCurrentRubber(),
                                                             *player));
            } else {
                engine.Advance();
            }
        }
    }
}
BENCHMARK(BM_BridgeEngineDeal);

}  // namespace

BENCHMARK_MAIN();
