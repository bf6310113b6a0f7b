// The computer player's call: ChooseCall and IsCallPlausible over 10,000 positions of auctions
// played out the way the simulator plays them (deals by number, the computer's calls for one
// partnership, random calls for the other), cycled so every kind of line is timed. Its card
// play: ChooseTrialCardPlay, the one evaluation the trials repeat, over every card of deals the
// computer played out, and ChooseOpeningLead over their leads; ChooseCardPlay with its trials at
// the lowest and the highest strength over the same positions, and one whole deal of four
// computer seats at the lowest.
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/model/BridgeAISituation.h"
#include "games/bridge/model/BridgeDeal.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// The hand of the seat about to call and the auction up to, but not including, that call. Both are
// copies, so a position stays as it was while the recorded auction goes on.
struct Position {
    BridgeHand hand;
    BridgeAuction auction;
};

// A pass half the time, else one of the legal doubles and the bids of the two lowest levels.
BridgeCall RandomCall(const BridgeAuction& auction, std::mt19937& random)
{
    if (random() % 2 == 0)
        return BridgeCall(BridgeCall::Pass);
    // Gathers the calls to draw from. The first legal bid met fixes lowestLevel, so the loop
    // relies on bid codes running from low to high. Over 1S the first legal bid is 1N, so levels 1
    // and 2 are offered; over 2S it is 2N, so levels 2 and 3 are.
    std::vector<BridgeCall> offered;
    int lowestLevel = 0;
    for (int code = 1; code < CALLCODE_COUNT; ++code) {
        const BridgeCall call = BridgePlayerAI::GetCallFromCode(code);
        if (!auction.IsCallLegal(call))
            continue;
        if (call.GetType() == BridgeCall::Bid) {
            const int level = call.GetBid().GetOddTricks().GetLevel();
            if (lowestLevel == 0)
                lowestLevel = level;
            if (level > lowestLevel + 1)
                continue;
        }
        offered.push_back(call);
    }
    // The empty check also keeps the remainder from dividing by zero.
    return offered.empty() ? BridgeCall(BridgeCall::Pass) : offered[random() % offered.size()];
}

// Built on the first call and shared by both bidding benchmarks. The generator's fixed seed and
// the deal numbers counted from 1 set up the same sequence on each run of the program.
const std::vector<Position>& Positions()
{
    static const std::vector<Position> positions = [] {
        std::vector<Position> made;
        std::mt19937 random(1);
        BridgeRubber rubber;
        rubber.Start(BridgeSeat::North);
        BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
        for (u32 number = 1; made.size() < 10000; ++number) {
            SeedDeal(number);
            BridgeDeal deal;
            deal.Shuffle();
            BridgeAuction auction;
            // The dealer moves on with the deal number: deal 1 starts at seat code 1, deal 3 at
            // code 3, deal 4 at code 0.
            auction.Reset(BridgeSeat::FromSeatCode(number % 4));
            while (auction.IsAuctionInProgress() && made.size() < 10000) {
                const BridgeSeat& seat = auction.GetCurrentCallSeat();
                const BridgeHand hand = deal.GetHand(seat);
                // Stored before MakeCall, so the auction still waits for this seat's call. The
                // size test in the inner loop stops the recording in mid-auction once 10,000
                // positions are held.
                made.push_back({hand, auction});
                const bool computer = seat.GetSide() == BridgeSide::NorthSouth;
                auction.MakeCall(computer ? player.ChooseCall(hand, auction, rubber, player) : RandomCall(auction, random));
            }
        }
        return made;
    }();
    return positions;
}

// A rubber just started, with no deal recorded. It is static because the card-play models keep its
// address, so it must outlive them.
const BridgeRubber& Rubber()
{
    static const BridgeRubber rubber = [] {
        BridgeRubber made;
        made.Start(BridgeSeat::North);
        return made;
    }();
    return rubber;
}

void BM_BridgeAIChooseCall(benchmark::State& run)
{
    // Fetched ahead of the loop, so that playing out the auctions on first use is not timed.
    const std::vector<Position>& positions = Positions();
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    size_t next = 0;
    for (auto _ : run) {
        const Position& p = positions[next];
        benchmark::DoNotOptimize(player.ChooseCall(p.hand, p.auction, Rubber(), player));
        next = (next + 1) % positions.size();
    }
}
BENCHMARK(BM_BridgeAIChooseCall);

void BM_BridgeAIIsCallPlausible(benchmark::State& run)
{
    const std::vector<Position>& positions = Positions();
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    // The question put is the same for every position, whether a pass is plausible, so only the
    // hand and the auction vary between iterations.
    const BridgeCall pass(BridgeCall::Pass);
    size_t next = 0;
    for (auto _ : run) {
        const Position& p = positions[next];
        benchmark::DoNotOptimize(player.IsCallPlausible(pass, p.hand, p.auction, Rubber(), player));
        next = (next + 1) % positions.size();
    }
}
BENCHMARK(BM_BridgeAIIsCallPlausible);

// One moment of a deal's play, with the contract kept as an index instead of another copy of its
// auction.
struct PlayPosition {
    BridgePlay play;
    int auction;  // index into the contracts below
};

// Sixteen finished auctions, one opening bid and three passes for each dealer, so the dealer is
// declarer. The index is dealer * 4 + contract: index 6 is dealer code 1 in 4S. Recorded positions
// hold these indexes, so the order must not change between recording and use.
const std::vector<BridgeAuction>& Contracts()
{
    static const std::vector<BridgeAuction> contracts = [] {
        std::vector<BridgeAuction> made;
        const char* const kContracts[4][4] = {{"1N", "P", "P", "P"}, {"3N", "P", "P", "P"}, {"4S", "P", "P", "P"},
                                              {"2H", "P", "P", "P"}};
        for (u32 dealer = 0; dealer < 4; ++dealer)
            for (const auto& calls : kContracts) {
                BridgeAuction auction;
                auction.Reset(BridgeSeat::FromSeatCode(dealer));
                for (const char* call : calls) {
                    const std::string text = call;
                    if (text == "P")
                        auction.MakeCall(BridgeCall(BridgeCall::Pass));
                    else
                        for (int code = 1; code <= 35; ++code) {
                            // Finds the bid by trying all 35 codes, seven levels of five
                            // denominations. For "4S" the level must be 4 and the letter at
                            // ToShort() - 1 must be S, which is index 3, so ToShort() must give 4.
                            const BridgeBid bid = BridgePlayerAI::GetCallFromCode(code).GetBid();
                            if (bid.GetOddTricks().GetLevel() == text[0] - '0' &&
                                "CDHSN"[bid.GetDenomination().ToShort() - 1] == text[1])
                                auction.MakeCall(BridgeCall(bid));
                        }
                }
                made.push_back(auction);
            }
        return made;
    }();
    return contracts;
}

// Every card position of 400 deals the computer plays out, and the leads' hands.
struct CardPositions {
    std::vector<PlayPosition> plays;
    // Each leader's full hand with its index into Contracts().
    std::vector<std::pair<BridgeHand, int>> leads;
};

// Played out once, on the first call, and shared by the card benchmarks that cycle through
// recorded positions.
const CardPositions& Cards()
{
    static const CardPositions positions = [] {
        CardPositions made;
        BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
        const BridgeSeat* const seats[4] = {&BridgeSeat::North, &BridgeSeat::East, &BridgeSeat::South, &BridgeSeat::West};
        for (u32 number = 1; number <= 400; ++number) {
            SeedDeal(number);
            BridgeDeal deal;
            deal.Shuffle();
            // Over 400 deals each of the 16 contracts comes up 25 times; deal 1 takes index 1,
            // deal 16 index 0.
            const int a = static_cast<int>(number % Contracts().size());
            const BridgeAuction& auction = Contracts()[a];
            BridgePlay play;
            play.Reset();
            for (const BridgeSeat* seat : seats)
                play.SetHand(*seat, deal.GetHand(*seat));
            const BridgeSeat& leader = auction.GetDeclarer().GetNextSeat();
            play.Start(leader, auction.GetContract().GetBid().GetDenomination());
            // Taken from the deal, so it is the hand before the lead.
            made.leads.push_back({deal.GetHand(leader), a});
            // The lead is played outside the loop, so plays begins with the second card of each
            // deal, at most 51 positions a deal.
            play.PlayCard(player.ChooseOpeningLead(deal.GetHand(leader), auction, Rubber(), player));
            // The weights alone choose the cards here, so that recording 400 deals stays quick.
            while (!play.IsFinished()) {
                // Copied before the card is chosen. The live play changes with every card, which
                // is also why the model below is made anew each time round.
                made.plays.push_back({play, a});
                BridgePlayerAIPlaySituation model{};
                // The pointers are set before the Fill calls, which get nothing but the model to
                // work from.
                model.m_pbpPlay = &play;
                model.m_pbaAuction = &auction;
                model.m_pbrRubber = &Rubber();
                model.m_pbpaiOpponentUnderstanding = &player;
                player.FillPlaySituation(model);
                player.FillPlaySuitsShown(model);
                player.FillSituation(model);
                play.PlayCard(player.ChooseTrialCardPlay(play, model));
            }
        }
        return made;
    }();
    return positions;
}

void BM_BridgeAIChooseTrialCardPlay(benchmark::State& run)
{
    const CardPositions& positions = Cards();
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    // The model situations as the real decision fills them, made before the timing.
    std::vector<BridgePlayerAIPlaySituation> models(positions.plays.size());
    for (size_t i = 0; i < models.size(); ++i) {
        BridgePlayerAIPlaySituation& m = models[i];
        m = BridgePlayerAIPlaySituation();
        // Points into the static recorded positions, so the address holds for as long as the model
        // does. The model must belong to the same position as the play passed with it in the timed
        // loop.
        m.m_pbpPlay = &positions.plays[i].play;
        m.m_pbaAuction = &Contracts()[positions.plays[i].auction];
        m.m_pbrRubber = &Rubber();
        m.m_pbpaiOpponentUnderstanding = &player;
        player.FillPlaySituation(m);
        player.FillPlaySuitsShown(m);
        player.FillSituation(m);
    }
    size_t next = 0;
    for (auto _ : run) {
        benchmark::DoNotOptimize(player.ChooseTrialCardPlay(positions.plays[next].play, models[next]));
        next = (next + 1) % models.size();
    }
}
BENCHMARK(BM_BridgeAIChooseTrialCardPlay);

void BM_BridgeAIChooseOpeningLead(benchmark::State& run)
{
    const CardPositions& positions = Cards();
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    size_t next = 0;
    for (auto _ : run) {
        const auto& lead = positions.leads[next];
        benchmark::DoNotOptimize(player.ChooseOpeningLead(lead.first, Contracts()[lead.second], Rubber(), player));
        next = (next + 1) % positions.leads.size();
    }
}
BENCHMARK(BM_BridgeAIChooseOpeningLead);

// A real card decision with its trials; positions step by a prime so that each run meets every
// trick and seat.
void ChooseCardPlayAt(benchmark::State& run, i32 strength)
{
    const CardPositions& positions = Cards();
    // The outer braces matter: with parentheses this would declare a function taking a parameter
    // named strength, not make a player.
    BridgeSAYCPlayerAI player{BridgePlayerAIStrength(strength)};
    size_t next = 0;
    for (auto _ : run) {
        const PlayPosition& p = positions.plays[next];
        benchmark::DoNotOptimize(player.ChooseCardPlay(p.play, Contracts()[p.auction], Rubber(), player));
        // Where deals give 51 positions each, a step of 97 is one deal and 46 cards, so successive
        // decisions come from different deals and different points of play. If the count is no
        // multiple of 97, every position is met before one repeats.
        next = (next + 97) % positions.plays.size();
    }
}

void BM_BridgeAIChooseCardPlayBeginner(benchmark::State& run) { ChooseCardPlayAt(run, BridgePlayerAIStrength::BEGINNER); }
BENCHMARK(BM_BridgeAIChooseCardPlayBeginner)->Unit(benchmark::kMillisecond);

void BM_BridgeAIChooseCardPlayAdvanced(benchmark::State& run) { ChooseCardPlayAt(run, BridgePlayerAIStrength::ADVANCED); }
BENCHMARK(BM_BridgeAIChooseCardPlayAdvanced)->Unit(benchmark::kMillisecond);

// The lead and the 51 cards after it, every seat the computer at the lowest strength.
void BM_BridgeAIWholeDealBeginner(benchmark::State& run)
{
    BridgeSAYCPlayerAI player{BridgePlayerAIStrength(BridgePlayerAIStrength::BEGINNER)};
    const BridgeSeat* const seats[4] = {&BridgeSeat::North, &BridgeSeat::East, &BridgeSeat::South, &BridgeSeat::West};
    // Kept outside the loop, so each iteration plays the next deal and the reported time is an
    // average over different deals and contracts. How many deals that covers depends on the
    // iteration count.
    u32 number = 1;
    for (auto _ : run) {
        // Seeding, shuffling and setting up the hands are inside the timed loop and count toward
        // the result along with the card decisions.
        SeedDeal(number);
        BridgeDeal deal;
        deal.Shuffle();
        const BridgeAuction& auction = Contracts()[number % Contracts().size()];
        BridgePlay play;
        play.Reset();
        for (const BridgeSeat* seat : seats)
            play.SetHand(*seat, deal.GetHand(*seat));
        const BridgeSeat& leader = auction.GetDeclarer().GetNextSeat();
        play.Start(leader, auction.GetContract().GetBid().GetDenomination());
        play.PlayCard(player.ChooseOpeningLead(deal.GetHand(leader), auction, Rubber(), player));
        // One player object decides for all four seats, declarer's side and defenders alike.
        while (!play.IsFinished())
            play.PlayCard(player.ChooseCardPlay(play, auction, Rubber(), player));
        benchmark::DoNotOptimize(play);
        ++number;
    }
}
BENCHMARK(BM_BridgeAIWholeDealBeginner)->Unit(benchmark::kMillisecond);

}  // namespace

// Defines main, which has to be in the global namespace, so it comes after the unnamed one is
// closed.
BENCHMARK_MAIN();
