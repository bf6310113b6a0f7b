// The card play's trials: how many are dealt and kept, their weights, the redeal of the hidden
// cards, which seats are rated and by whom, and the play-out scores.
#include "games/bridge/BridgeAITestSupport.h"

#include "games/bridge/bidding/BridgeAIRules.h"
#include "games/bridge/model/BridgeDeal.h"
#include "games/bridge/model/BridgeRandom.h"

#include <cmath>

namespace {

const BridgeSeat* const kSeats[4] = {&BridgeSeat::North, &BridgeSeat::East, &BridgeSeat::South, &BridgeSeat::West};

// A player whose call ratings follow a script, trial by trial, and that records who it was asked
// about and with which interpreter.
class ScriptedPlayer : public BridgeSAYCPlayerAI {
public:
    explicit ScriptedPlayer(i32 strength) : BridgeSAYCPlayerAI(BridgePlayerAIStrength(strength)) {}
    i32 IsCallPlausible(const BridgeCall& bcCall, const BridgeHand& bhHand, const BridgeAuction& ba,
                        const BridgeRubber& br, BridgePlayerAI& bpaiUnderstanding) override
    {
        calls.push_back({&ba.GetCurrentCallSeat(), &bpaiUnderstanding});
        if (!script.empty()) {
            // The first call rated in each trial carries the trial's rating.
            const size_t trial = (calls.size() - 1) / callsPerTrial;
            return (calls.size() - 1) % callsPerTrial == 0 ? script[trial % script.size()] : CORRECT;
        }
        return BridgeSAYCPlayerAI::IsCallPlausible(bcCall, bhHand, ba, br, bpaiUnderstanding);
    }
    i32 IsLeadPlausible(const BridgeCard& bcLead, const BridgeHand& bhHand, const BridgeAuction& ba,
                        const BridgeRubber& br, BridgePlayerAI& bpaiUnderstanding) override
    {
        leads.push_back(&bpaiUnderstanding);
        return script.empty() ? BridgeSAYCPlayerAI::IsLeadPlausible(bcLead, bhHand, ba, br, bpaiUnderstanding)
                              : CORRECT;
    }
    struct Asked {
        const BridgeSeat* seat;
        BridgePlayerAI* understanding;
    };
    std::vector<i32> script;
    size_t callsPerTrial = 1;
    std::vector<Asked> calls;
    std::vector<BridgePlayerAI*> leads;
};

// A deal North dealt, in play, with the seat to play's situation and its test plays found.
struct TrialFixture : PlayFixture {
    TrialFixture(const char* calls, const char* n, const char* e, const char* s, const char* w)
        : PlayFixture(calls, 'N', n, e, s, w)
    {
    }
    BridgePlayerAIPlaySituation Situation(BridgePlayerAI& filler, BridgePlayerAI& understanding)
    {
        BridgePlayerAIPlaySituation s = PlayFixture::Situation(filler, understanding);
        filler.MarkLegalPlays(s);
        filler.FindLegalPlays(s);
        return s;
    }
};

const char* const kNorth = "AS KS 2S AH 7H 3H 9D 4D KC QC 8C 5C 2C";
const char* const kEast = "QS JS 10S KH QH 2H AD KD QD JD AC 3C 4C";
const char* const kSouth = "9S 8S 7S 6S JH 10H 9H 10D 8D 7D JC 10C 9C";
const char* const kWest = "5S 4S 3S 8H 6H 5H 4H 6D 5D 3D 2D 7C 6C";

TEST(BridgeAITrials, CountsAndWeights)
{
    BridgeAssertLog log;
    const struct {
        i32 strength;
        int dealt, kept;
    } kCounts[] = {{1, 75, 4}, {2, 150, 8}, {3, 300, 15}};
    for (const auto& c : kCounts) {
        BridgeSAYCPlayerAI player{BridgePlayerAIStrength(c.strength)};
        EXPECT_EQ(player.GetTrialCount(), c.dealt);
        EXPECT_EQ(player.GetKeptTrialCount(), c.kept);
    }
    EXPECT_TRUE(log.Take().empty());
    BridgeSAYCPlayerAI strong{BridgePlayerAIStrength(4)};
    EXPECT_EQ(strong.GetTrialCount(), 300);
    EXPECT_EQ(strong.GetKeptTrialCount(), 15);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"m_nStrength <= ADVANCED", "m_nStrength <= ADVANCED"}));

    // The scales, and every weight a kept trial can have, bit for bit.
    EXPECT_EQ(BridgePlayerAI::GetTrialWeightScale(CORRECT), 1.0);
    EXPECT_EQ(BridgePlayerAI::GetTrialWeightScale(2), 1.2);
    EXPECT_EQ(BridgePlayerAI::GetTrialWeightScale(1), 2.5);
    EXPECT_EQ(BridgePlayerAI::GetTrialWeightScale(0), 5.999999999999999);
    const struct {
        int first, trial;
        double weight;
    } kWeights[] = {{3, 3, 1.0},  {3, 2, 0.75},  {3, 1, 0.3},  {3, 0, 0.1},  {2, 2, 0.8999999999999999},
                    {2, 1, 0.36}, {2, 0, 0.12},  {1, 1, 0.75}, {1, 0, 0.25}, {0, 0, 0.6}};
    for (const auto& w : kWeights)
        EXPECT_EQ(BridgePlayerAI::GetTrialWeight(w.trial) * BridgePlayerAI::GetTrialWeightScale(w.first), w.weight)
            << w.first << " " << w.trial;
    EXPECT_EQ(BridgePlayerAI::GetTrialWeight(7), 1.0);
    EXPECT_EQ(BridgePlayerAI::GetTrialWeightScale(-1), 1.0);
}

TEST(BridgeAITrials, KeptTrialsAreTheMostPlausibleInTrialOrder)
{
    BridgeAssertLog log;
    // North declares 1N; East leads and the dummy is to play: the defenders are hidden, and
    // their calls (East's and West's pass) and East's lead are rated.
    TrialFixture f("1N P P P", kNorth, kEast, kSouth, kWest);
    f.Play("2H");
    ScriptedPlayer player(1);
    ScriptedPlayer understanding(1);
    player.callsPerTrial = 2;
    // Only two of 75 trials CORRECT: the list is topped up with 2s, then 1s, in trial order.
    player.script.assign(75, INCORRECT);
    player.script[5] = CORRECT;
    player.script[9] = 1;
    player.script[20] = CORRECT;
    player.script[30] = 1;
    player.script[40] = 2;
    BridgePlayerAIPlaySituation s = f.Situation(player, understanding);
    player.RunVoidTrials(s);
    ASSERT_EQ(s.m_nKeptTrialCount, 4);
    EXPECT_EQ(std::vector<i32>(s.m_pnKeptTrials, s.m_pnKeptTrials + 4), (std::vector<i32>{5, 20, 40, 9}));
    // Both defenders are rated with this player as the interpreter; the lead once per trial.
    ASSERT_EQ(player.calls.size(), 150u);
    for (const auto& asked : player.calls) {
        EXPECT_TRUE(*asked.seat == BridgeSeat::East || *asked.seat == BridgeSeat::West);
        EXPECT_EQ(asked.understanding, &player);
    }
    EXPECT_EQ(player.leads.size(), 75u);
    for (BridgePlayerAI* p : player.leads)
        EXPECT_EQ(p, &player);
    player.FreeVoidTrials(s);
    EXPECT_EQ(s.m_pnKeptTrials, nullptr);
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeAITrials, TheRatedSeatsAndTheirInterpreters)
{
    BridgeAssertLog log;
    // West, the right-hand defender, third to the first trick: North and East are hidden; East's
    // lead is partner's and is rated with the opponent understanding, North's 1N with this player.
    {
        TrialFixture f("1N P P P", kNorth, kEast, kSouth, kWest);
        f.Play("2H 9H");
        ScriptedPlayer player(1);
        ScriptedPlayer understanding(1);
        player.script.assign(1, CORRECT);
        player.callsPerTrial = 2;
        BridgePlayerAIPlaySituation s = f.Situation(player, understanding);
        player.RunVoidTrials(s);
        EXPECT_EQ(player.leads.size(), 75u);
        for (BridgePlayerAI* p : player.leads)
            EXPECT_EQ(p, &understanding);
        for (const auto& asked : player.calls)
            EXPECT_EQ(asked.understanding, *asked.seat == BridgeSeat::East ? &understanding : &player);
        player.FreeVoidTrials(s);
    }
    // East, which led, to play to the second trick: its own lead is not rated.
    {
        TrialFixture f("1N P P P", kNorth, kEast, kSouth, kWest);
        f.Play("KH 9H 4H 3H");
        ScriptedPlayer player(1);
        ScriptedPlayer understanding(1);
        player.script.assign(1, CORRECT);
        player.callsPerTrial = 2;
        BridgePlayerAIPlaySituation s = f.Situation(player, understanding);
        EXPECT_EQ(s.m_nOwnHand, BRIDGE_LEFT_DEFENDER);
        player.RunVoidTrials(s);
        EXPECT_TRUE(player.leads.empty());
        EXPECT_EQ(player.calls.size(), 150u);  // North's 1N and West's pass in every trial
        player.FreeVoidTrials(s);
    }
    EXPECT_TRUE(log.Take().empty());
}

// A play-out score with the real hidden hands as the one kept trial.
std::vector<double> PlayOutScores(const char* calls, const char* played)
{
    TrialFixture f(calls, "AS KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S", "AH KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H",
                   "AD KD QD JD 10D 9D 8D 7D 6D 5D 4D 3D 2D", "AC KC QC JC 10C 9C 8C 7C 6C 5C 4C 3C 2C");
    f.Play(played);
    BridgeSAYCPlayerAI player{BridgePlayerAIStrength(1)};
    BridgePlayerAIPlaySituation s = f.Situation(player, player);
    const int hidden[4][2] = {{1, 3}, {0, 3}, {3, 1}, {0, 1}};
    const BridgeSeat* seat = &f.auction.GetDeclarer();
    const BridgeSeat* bySeat[4];
    for (int h = 0; h < 4; ++h, seat = &seat->GetNextSeat())
        bySeat[h] = seat;
    s.m_nTrialCount = 1;
    s.m_nKeptTrialCount = 1;
    s.m_pbhwvFirstHiddenHands = new BridgeHandWithVoids[1];
    s.m_pbhwvSecondHiddenHands = new BridgeHandWithVoids[1];
    s.m_pnTrialPlausibilities = new i32[1]{CORRECT};
    s.m_pnKeptTrials = new i32[1]{0};
    s.m_pbhwvFirstHiddenHands[0] = BridgeHandWithVoids(*f.play.GetHandPointer(*bySeat[hidden[s.m_nOwnHand][0]]));
    s.m_pbhwvSecondHiddenHands[0] = BridgeHandWithVoids(*f.play.GetHandPointer(*bySeat[hidden[s.m_nOwnHand][1]]));
    for (double& d : s.m_dTestPlayScores)
        d = 0.0;
    player.ScoreTestPlaysInTrials(s);
    player.FreeVoidTrials(s);
    return std::vector<double>(s.m_dTestPlayScores, s.m_dTestPlayScores + s.m_shTestPlaySize);
}

TEST(BridgeAITrials, PlayOutsScoreTheContract)
{
    BridgeAssertLog log;
    // North holds every spade: in 7S it ruffs the heart lead and takes all 13 tricks, exactly
    // the contract; in 1N East's hearts take all 13.
    for (double d : PlayOutScores("7S P P P", "2H 2D 2C"))
        EXPECT_NEAR(d, 0.5 + 1.3, 1e-12);  // declaring, made with exactly 13
    for (double d : PlayOutScores("7S P P P", "2H 2D"))
        EXPECT_NEAR(d, 0.0, 1e-12);  // West defending: nothing beaten, no trick
    for (double d : PlayOutScores("1N P P P", "2H 2D"))
        EXPECT_NEAR(d, 0.5 + 1.3, 1e-12);  // defending, beaten
    for (double d : PlayOutScores("1N P P P", "2H 2D 2C"))
        EXPECT_NEAR(d, 0.0, 1e-12);
    EXPECT_TRUE(log.Take().empty());
}

// The trial hands of one decision before any rating, as a real decision deals them.
void DealTrials(BridgePlayerAI& player, BridgePlayerAIPlaySituation& s, int trials, int first, int second)
{
    s.m_nTrialCount = trials;
    s.m_pbhwvFirstHiddenHands = new BridgeHandWithVoids[trials];
    s.m_pbhwvSecondHiddenHands = new BridgeHandWithVoids[trials];
    for (int t = 0; t < trials; ++t) {
        s.m_pbhwvFirstHiddenHands[t] = BridgeHandWithVoids(*s.m_pbhHands[first]);
        s.m_pbhwvSecondHiddenHands[t] = BridgeHandWithVoids(*s.m_pbhHands[second]);
    }
    player.SetTrialVoids(s);
    for (int t = 0; t < trials; ++t)
        s.m_pbhwvFirstHiddenHands[t].RedealUnplayedCards(s.m_pbhwvSecondHiddenHands[t]);
}

TEST(BridgeAITrials, RedealsKeepTheKnownVoids)
{
    BridgeAssertLog log;
    const int hidden[4][2] = {{1, 3}, {0, 3}, {3, 1}, {0, 1}};
    int decisions = 0, voidHands = 0;
    for (u32 number = 1; decisions < 10000; ++number) {
        SeedDeal(number * 6151u);
        BridgeDeal deal;
        deal.Shuffle();
        const BridgeAuction auction = AuctionOf('N', number % 2 ? "4H P P P" : "3N P P P");
        const auto rubber = RubberOf(false, false);
        BridgeSAYCPlayerAI player{BridgePlayerAIStrength(1)};
        BridgePlay play;
        play.Reset();
        for (const BridgeSeat* seat : kSeats)
            play.SetHand(*seat, deal.GetHand(*seat));
        play.Start(BridgeSeat::East, auction.GetContract().GetBid().GetDenomination());
        play.PlayCard(player.ChooseOpeningLead(deal.GetHand(BridgeSeat::East), auction, *rubber, player));
        while (!play.IsFinished()) {
            BridgePlayerAIPlaySituation s{};
            s.m_pbpPlay = &play;
            s.m_pbaAuction = &auction;
            s.m_pbrRubber = rubber.get();
            s.m_pbpaiOpponentUnderstanding = &player;
            player.FillPlaySituation(s);
            player.FillPlaySuitsShown(s);
            player.FillSituation(s);
            DealTrials(player, s, 3, hidden[s.m_nOwnHand][0], hidden[s.m_nOwnHand][1]);
            ASSERT_TRUE(player.AssertCorrectVoidTrials(s)) << number;
            for (int h = 0; h < 2; ++h)
                if (s.m_abKnownVoids[hidden[s.m_nOwnHand][h]][SUITCODE_HEARTS]) {
                    ++voidHands;
                    const BridgeHandWithVoids* hands = h == 0 ? s.m_pbhwvFirstHiddenHands : s.m_pbhwvSecondHiddenHands;
                    for (int t = 0; t < 3; ++t)
                        ASSERT_EQ(hands[t].CountUnplayedCardsInSuit(BridgeCard::HeartsSuit), 0);
                }
            player.FreeVoidTrials(s);
            ++decisions;
            play.PlayCard(player.ChooseTrialCardPlay(play, s));
        }
    }
    EXPECT_GT(voidHands, 1000);
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeAITrials, RedealsAreUniform)
{
    BridgeAssertLog log;
    // North declares 4H and wins East's club lead, every hand following: North leads to the
    // second trick, East and West hidden with 12 cards each and no void, East holding all five
    // spades the declaring side lacks.
    TrialFixture f("4H P P P", "AS KS QS JS AH 2H 3H 4H 2D 3D 4D 5D AC", "10S 9S 8S 7S 6S 9H 10D JD QD 2C 3C 4C 5C",
                   "5S 4S 3S 2S 5H 6H 7H 8H 6D 7D 8D 9D KC", "10H JH QH KH KD AD 6C 7C 8C 9C 10C JC QC");
    f.Play("2C KC 6C AC");
    BridgeSAYCPlayerAI player{BridgePlayerAIStrength(1)};
    BridgePlayerAIPlaySituation s = f.Situation(player, player);
    ASSERT_EQ(s.m_nOwnHand, BRIDGE_DECLARER);
    ASSERT_EQ(s.m_nPlaySeat, 0);
    const int trials = 100000;
    int splits[6] = {};
    double kept = 0.0, keptSquares = 0.0;
    int realBack = 0;
    const BridgeHand& real = *s.m_pbhHands[BRIDGE_LEFT_DEFENDER];
    for (int t = 0; t < trials; t += 1000) {
        DealTrials(player, s, 1000, BRIDGE_LEFT_DEFENDER, BRIDGE_RIGHT_DEFENDER);
        for (int i = 0; i < 1000; ++i) {
            const BridgeHandWithVoids& first = s.m_pbhwvFirstHiddenHands[i];
            ASSERT_EQ(first.CountUnplayedCards(), 12);
            ++splits[first.CountUnplayedCardsInSuit(BridgeCard::SpadesSuit)];
            int same = 0;
            for (i16 c = 1; c <= real.CountUnplayedCards(); ++c)
                same += first.ContainsUnplayedCard(real.GetUnplayedCard(c)) ? 1 : 0;
            kept += same;
            keptSquares += same * double(same);
            realBack += same == 12 ? 1 : 0;
        }
        player.FreeVoidTrials(s);
    }
    // The splits of five cards between two hands of 12 from 24, each within four standard errors.
    const struct {
        int high;
        double p;
    } kSplits[] = {{3, 0.6832}, {4, 0.2795}, {5, 0.0373}};
    for (const auto& c : kSplits) {
        const double seen = double(splits[c.high] + splits[5 - c.high]) / trials;
        EXPECT_NEAR(seen, c.p, 4 * std::sqrt(c.p * (1 - c.p) / trials)) << c.high;
    }
    const double mean = kept / trials;
    const double sd = std::sqrt(keptSquares / trials - mean * mean);
    EXPECT_NEAR(mean, 6.0, 0.02);
    EXPECT_NEAR(sd, 1.25, 0.02);
    EXPECT_LE(realBack, 2);
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
