// The Bridge table talk as logs of the requests handed to the characters: each call a computer
// makes said as its level and suit, never a human's; the remark on each scored deal by the rule
// that comes first, from the right side's speaker; and a line for every situation named.
#include "card/HeadlessTable.h"
#include "games/bridge/bidding/BridgeAIPlayer.h"
#include "games/bridge/BridgeAuctionTestSupport.h"
#include "games/bridge/table/BridgeHeadless.h"
#include "games/bridge/BridgeTestSupport.h"
#include "shell/SpeechSituations.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Covers the suit names (2228 to 2235), the levels one to seven (2236 to 2242), the pass, and
// notrump, double and redouble (2280 to 2282). The remarks on a deal's result, such as 2266 or
// 2290, lie outside these ranges, so a log that mixes both can be filtered with this test.
bool IsCallSituation(int s) { return (s >= 2228 && s <= 2242) || s == 2249 || (s >= 2280 && s <= 2282); }

// One table with the human in seat 0 and the given rules. The seat and the settings are filled in
// before the host is built, so the host starts with them in place. The host is declared after the
// context and is therefore destroyed before it; keep the two members in this order.
struct TalkTable {
    explicit TalkTable(i32 seed, i16 whoPlays = 0, i32 scoring = 0)
        : context(BRIDGE_GAME_ID, static_cast<int>(BRIDGE_SETTINGS_SIZE), seed)
    {
        context.seats[0] = HeadlessSeat::Human;
        BridgeGameSettings s;
        s.m_nScoring = scoring;
        s.m_shWhoPlays = whoPlays;
        s.Write(context.Settings());
        host = std::make_unique<BridgeHeadless>();
    }
    HeadlessTableContext context;
    std::unique_ptr<BridgeHeadless> host;
};

// ---- the calls

struct CallCase {
    const char* call;
    int level;         // the first request's situation
    int denomination;  // the second's, -1 when the step goes on at once
};

TEST(BridgeTalk, ACallIsSaidAsItsLevelThenItsSuit)
{
    // A level's situation is 2235 plus the level, so 1 gives 2236 and 7 gives 2242. Each suit has
    // two neighbouring numbers, the first for the one level and the second for higher levels: 1S
    // asks for 2228 and 7S for 2229. Notrump is 2280 at either level tried, and pass, double and
    // redouble are complete in one request.
    const CallCase cases[] = {
        {"2H", 2237, 2233}, {"P", 2249, -1},    {"1NT", 2236, 2280}, {"1S", 2236, 2228}, {"1H", 2236, 2232},
        {"1D", 2236, 2234}, {"1C", 2236, 2230}, {"7S", 2242, 2229},  {"3D", 2238, 2235}, {"5C", 2240, 2231},
        {"6NT", 2241, 2280}, {"X", 2281, -1},   {"XX", 2282, -1},
    };
    TalkTable table(7);
    BridgeHeadless& host = *table.host;
    for (const CallCase& cc : cases) {
        SCOPED_TRACE(cc.call);
        host.spoken.clear();
        // The flow is not run here. The two steps are called directly, so the call and the player
        // who made it, which the steps would otherwise find set by the auction, are put in place
        // by hand.
        host.game.m_bcChosenCall = Call(cc.call);
        host.game.m_pCurrentPlayer = &host.game.m_apPlayers[LEFT];
        // Cleared before each step, so that finding it set afterwards proves that this very step
        // asked the flow to wait.
        host.pending = false;
        host.flow.SayCallLevel();
        ASSERT_EQ(host.spoken.size(), 1u);
        EXPECT_TRUE(host.pending);
        host.pending = false;
        host.flow.SayCallDenomination();
        EXPECT_TRUE(host.pending) << "the flow goes on either way";
        // After a pass, double or redouble the second step must add nothing, so the log still
        // holds the single request; after a bid it holds two.
        ASSERT_EQ(host.spoken.size(), cc.denomination < 0 ? 1u : 2u);
        EXPECT_EQ(host.spoken[0].situation, cc.level);
        if (cc.denomination >= 0) {
            EXPECT_EQ(host.spoken[1].situation, cc.denomination);
        }
        for (const SpeechRequest& r : host.spoken) {
            EXPECT_EQ(r.seat, LEFT);
            EXPECT_EQ(r.alternative, -1);
            EXPECT_EQ(r.alternativeProbability, 0.0);
            EXPECT_EQ(r.importance, 1.0);
        }
    }
    // The shell plays a pass as its generic line.
    EXPECT_EQ(RemapSituationId(2249), 1036);
}

// Every call of the computers, in order, is said; none of the human's (at South, or at every seat
// when the human plays all four hands).
TEST(BridgeTalk, OnlyTheComputersCallsAreAnnounced)
{
    // With 0 the human sits only at the bottom and three computers call; with 2 every hand is the
    // human's and the log must hold no call at all.
    for (i16 whoPlays : {0, 2}) {
        SCOPED_TRACE(whoPlays);
        TalkTable table(31, whoPlays);
        BridgeHeadless& host = *table.host;
        std::mt19937 random(5);
        // The cap is set through the class and not through this table, so it outlasts the table.
        // It is put back to 0, 0 once the auctions have been played.
        BridgePlayerAI::CapTrials(6, 2);
        host.flow.Start();
        // Whole deals are played, cards included, because the next auction only comes after the
        // play. The guard bounds the loop should the fourth auction never be recorded.
        for (int guard = 0; guard < 100000 && host.game.bse.GetAuctionsRecorded() < 4; ++guard) {
            // The flow runs until it needs the human. The test then answers for the human
            // according to the step reached, and a stop at another step fails the test.
            host.RunFlow();
            const i32 state = host.flow.GetState();
            if (state == BRIDGE_STEP_WAIT_CALL) {
                host.game.m_bGameChanged = 1;
                const BridgeAuction& ba = host.game.bse.GetCurrentAuction();
                // A bid now and then, so that the computers have bids to answer.
                BridgeCall bc(BridgeCall::Pass);
                if (random() % 3 == 0)
                    for (i32 n = 3; n <= BRIDGE_LAST_CALL_INDEX; ++n) {
                        // Walks up the call indexes and takes the first legal one, so the human's
                        // bid stays as low as the auction allows. If none is legal, the pass set
                        // above stands.
                        BridgeCall bid;
                        BridgeCallFromIndex(n, bid);
                        if (ba.IsCallLegal(bid)) {
                            bc = bid;
                            break;
                        }
                    }
                host.game.SubmitEvent(BridgeEventRecord::Call(bc));
            } else if (state == BRIDGE_STEP_WAIT_LEAD || state == BRIDGE_STEP_WAIT_CARD) {
                const BridgePlay& bp = host.game.bse.GetCurrentPlay();
                BridgeHand bh = bp.GetHand(bp.GetCurrentPlaySeat());
                // Cards in a hand are counted from 1, so the loop includes the count itself. The
                // first legal card is enough, since only the talk is being tested.
                for (i16 i = 1; i <= bh.CountUnplayedCards(); ++i)
                    if (bp.IsCardPlayLegal(bh.GetUnplayedCard(i))) {
                        host.game.SubmitEvent(BridgeEventRecord::Card(bh.GetUnplayedCard(i)));
                        break;
                    }
            } else {
                FAIL() << "the flow stopped at step " << state;
            }
        }
        BridgePlayerAI::CapTrials(0, 0);
        // The log expected from the recorded auctions. Each call becomes position * 10000 +
        // situation, and a bid is followed by -1 for its suit or notrump. A bid of two hearts from
        // position 1 gives 12237 (10000 + 2235 + 2), then -1. The exact suit situation is left to
        // the test above.
        std::vector<int> expected;
        const BridgeGame& game = host.game;
        for (u16 n = 1; n <= game.bse.GetAuctionsRecorded(); ++n) {
            const BridgeAuction& ba = game.bse.GetRecordedAuction(n);
            for (i16 k = 1; k <= ba.GetCallCount(); ++k) {
                const BridgeCall bc = ba.GetCall(k);
                // The k-th call belongs to the seat k - 1 places after the dealer. Auctions run
                // past four calls, so this relies on the seat code wrapping round: the fifth call
                // is the dealer's again.
                const BridgeSeat& bs = BridgeSeat::FromSeatCode(ba.GetDealer().GetSeatCode() + static_cast<u32>(k - 1));
                if (whoPlays == 2 || game.GetPositionOfSeat(bs) == BOTTOM)
                    continue;
                const int position = game.GetPositionOfSeat(bs);
                expected.push_back(position * 10000 + (bc.GetType() == BridgeCall::Pass       ? 2249
                                                       : bc.GetType() == BridgeCall::Double   ? 2281
                                                       : bc.GetType() == BridgeCall::Redouble ? 2282
                                                                                              : 2235 + bc.GetBid().GetOddTricks().GetLevel()));
                if (bc.GetType() == BridgeCall::Bid)
                    expected.push_back(-1);
            }
        }
        std::vector<int> said;
        // Turns the requests into the same codes as the expected list. Remarks on finished deals
        // are in the same log and are passed over.
        for (const SpeechRequest& r : host.spoken) {
            if (!IsCallSituation(r.situation))
                continue;
            // Past the filter, numbers up to 2235 can only be suits, and 2280 is notrump;
            // everything else opens a call and carries its speaker.
            const bool denomination = r.situation <= 2235 || r.situation == 2280;
            said.push_back(denomination ? -1 : r.seat * 10000 + r.situation);
        }
        EXPECT_EQ(said, expected);
        // Two empty lists would compare equal, so this makes sure the computers really called in
        // the first case and that nothing was expected in the second.
        EXPECT_EQ(expected.empty(), whoPlays == 2);
    }
}

// ---- the deal's result

// A deal in which one seat holds every top card: it takes every trick it can lead to.
BridgeDeal TopCardsTo(const BridgeSeat& strong)
{
    // The first hand holds the four top spades and the three top cards of each other suit, so each
    // of its cards beats every card the others hold in that suit. It can follow to any opening
    // lead and win. At notrump it then keeps the lead for all 13 tricks, which is what lets a 7NT
    // contract succeed with simple play.
    const char* texts[4] = {"AS KS QS JS AH KH QH AD KD QD AC KC QC", "10S 9S 8S JH 10H 9H JD 10D 9D JC 10C 9C 8C",
                            "7S 6S 5S 8H 7H 6H 8D 7D 6D 7C 6C 5C 4C", "4S 3S 2S 5H 4H 3H 2H 5D 4D 3D 2D 3C 2C"};
    BridgeHand hands[4];
    const BridgeHand* pHands[4];
    const BridgeSeat* pSeats[4];
    const BridgeSeat* seat = &strong;
    // The hands go round the table from the strong seat, so the strongest text always lands on the
    // seat asked for.
    for (int n = 0; n < 4; ++n, seat = &seat->GetNextSeat()) {
        for (const BridgeCard& bc : BridgeCards(texts[n]))
            hands[n].AddCard(bc);
        pHands[n] = &hands[n];
        pSeats[n] = seat;
    }
    BridgeDeal deal;
    deal.SetHands(pHands, pSeats);
    return deal;
}

// One deal to its end: the strong hand, the declarer's contract (empty: passed out) and its
// doubling (0, 1 doubled, 2 redoubled), each seat playing its first legal card.
void PlayDeal(BridgeStateEngine& bse, char strong, char declarer, const std::string& contract, int doubling = 0)
{
    if (bse.GetCurrentState() == BridgeState::Uninitialized)
        bse.Initialize();
    // Brings the engine to the next deal, whether the match has just been chosen or an earlier
    // deal has just ended. The function returns nothing because ASSERT_LT needs that; a failure
    // leaves only this function, not the test that called it.
    for (int guard = 0; bse.GetCurrentState() != BridgeState::DealChoose; ++guard) {
        ASSERT_LT(guard, 100) << "no next deal";
        bse.Advance();
    }
    bse.DealChooseFromHoldings(TopCardsTo(SeatNamed(strong)));
    while (bse.GetCurrentState() != BridgeState::AuctionCallChoose)
        bse.Advance();
    std::vector<std::string> calls;
    if (contract.empty()) {
        calls = {"P", "P", "P", "P"};
    } else {
        // Passes fill the seats from the first caller up to the declarer. With North to call first
        // and South to declare 1C doubled, the calls are P P 1C X P P P.
        for (const BridgeSeat* s = &bse.GetCurrentAuction().GetCurrentCallSeat(); *s != SeatNamed(declarer);
             s = &s->GetNextSeat())
            calls.push_back("P");
        calls.push_back(contract);
        // The double comes from the seat after the declarer, an opponent, and the redouble from
        // the seat after that, the declarer's partner, so both are legal.
        if (doubling >= 1)
            calls.push_back("X");
        if (doubling >= 2)
            calls.push_back("XX");
        calls.insert(calls.end(), {"P", "P", "P"});
    }
    for (const std::string& c : calls) {
        ASSERT_EQ(bse.GetCurrentState(), BridgeState::AuctionCallChoose) << c;
        bse.AuctionCallChoose(Call(c));
        // Stops at the next call, at the opening lead, or where an auction without a contract
        // leads. Without the last two states the loop would run past the end of a passed-out deal.
        while (bse.GetCurrentState() != BridgeState::AuctionCallChoose && bse.GetCurrentState() != BridgeState::PlayOpeningLeadChoose &&
               bse.GetCurrentState() != BridgeState::DealEnd && bse.GetCurrentState() != BridgeState::AuctionPassedOut)
            bse.Advance();
    }
    // A passed-out deal is scored as it ends, without a play.
    if (bse.GetCurrentState() == BridgeState::AuctionPassedOut) {
        bse.Advance();
        return;
    }
    for (int guard = 0; bse.GetCurrentState() != BridgeState::DealEnd; ++guard) {
        ASSERT_LT(guard, 1000) << "the deal does not end";
        if (bse.GetCurrentState() == BridgeState::PlayOpeningLeadChoose || bse.GetCurrentState() == BridgeState::PlayCardChoose) {
            const BridgePlay& bp = bse.GetCurrentPlay();
            const BridgeHand bh = bp.GetHand(bp.GetCurrentPlaySeat());
            for (i16 i = 1; i <= bh.CountUnplayedCards(); ++i)
                if (bp.IsCardPlayLegal(bh.GetUnplayedCard(i))) {
                    // One card for each turn of the outer loop. The seat to play can change after
                    // it, so the hand is fetched afresh next time.
                    bse.PlayCardChoose(bh.GetUnplayedCard(i));
                    break;
                }
        } else {
            bse.Advance();
        }
    }
}

struct Deal {
    // The strong seat decides who takes the tricks, the declarer who needs them. The same side for
    // both makes the contract; 'W' strong with 'S' declaring defeats it.
    char strong, declarer;
    std::string contract;
    int doubling;
};

struct ResultCase {
    const char* name;
    i32 scoring;
    std::vector<Deal> deals;
    // -2 stands for a rule with two forms, of which either is accepted; the alternative below uses
    // it in the same way.
    int situation;  // -1: nothing said
    int alternative;
    std::set<int> speakers;  // the screen positions that may speak
};

// The human is at the bottom, so the partner is at the top and the opponents are left and right.
const std::set<int> kPartner = {TOP};
const std::set<int> kOpponents = {LEFT, RIGHT};

// The cases pin the order of the rules. A won rubber comes before a slam (6NT that wins it gives
// 2284, not 2290), a slam before a double (6S doubled gives 2289), and a made double before game
// or part score. The declaring side speaks on its own contract, made or defeated, but the winners
// speak on a finished match: in the last case our 1C fails and the opponents talk.
const std::vector<ResultCase> kResults = {
    {"rubber won by a slam", 0, {{'S', 'S', "3NT", 0}, {'S', 'S', "6NT", 0}}, 2284, 2266, kPartner},
    {"rubber won by them", 0, {{'E', 'E', "3NT", 0}, {'E', 'E', "4S", 0}}, 2283, 2267, kOpponents},
    {"our small slam", 0, {{'N', 'N', "6H", 0}}, 2290, 2266, kPartner},
    {"their grand slam", 0, {{'W', 'W', "7NT", 0}}, 2291, 2267, kOpponents},
    {"their doubled small slam", 0, {{'E', 'E', "6S", 1}}, 2289, 2267, kOpponents},
    {"our doubled part score made", 0, {{'S', 'S', "1C", 1}}, 2286, 2268, kPartner},
    {"their redoubled part score made", 0, {{'W', 'W', "1D", 2}}, 2287, 2268, kOpponents},
    {"our game", 0, {{'S', 'S', "4H", 0}}, 2266, 2266, kPartner},
    {"their game", 0, {{'E', 'E', "5C", 0}}, 2267, -2, kOpponents},
    {"our part score", 0, {{'S', 'S', "2S", 0}}, 2268, 2268, kPartner},
    {"their part score", 0, {{'E', 'E', "1NT", 0}}, -2, 2268, kOpponents},
    {"our doubled contract defeated", 0, {{'W', 'S', "2C", 1}}, 2269, 2269, kPartner},
    {"their contract defeated", 0, {{'S', 'E', "3D", 0}}, 2269, 2269, kOpponents},
    {"passed out", 0, {{'S', 'S', "2S", 0}, {'S', 'S', "", 0}}, -1, -1, {}},
    {"four deals: two games mid-match are no rubber", 1, {{'S', 'S', "3NT", 0}, {'S', 'S', "3NT", 0}}, 2266, 2266,
     kPartner},
    {"four deals: won on the totals at the fourth", 1,
     {{'S', 'S', "3NT", 0}, {'S', 'S', "3NT", 0}, {'S', 'S', "1C", 0}, {'S', 'S', "1C", 0}}, 2284, 2266, kPartner},
    {"four deals: lost on the totals, our contract down", 1,
     {{'E', 'E', "3NT", 0}, {'E', 'E', "3NT", 0}, {'E', 'E', "1C", 0}, {'W', 'S', "1C", 0}}, 2283, 2267, kOpponents},
};

TEST(BridgeTalk, TheFirstRuleThatFitsSpeaksOnTheResult)
{
    for (const ResultCase& rc : kResults) {
        SCOPED_TRACE(rc.name);
        // Speaker and form may depend on chance, so each case is repeated with twelve seeds. Every
        // draw must fall within what is allowed; no particular draw is required to turn up.
        for (i32 seed = 1; seed <= 12; ++seed) {
            TalkTable table(seed, 0, rc.scoring);
            BridgeHeadless& host = *table.host;
            BridgeStateEngine& bse = host.game.bse;
            bse.Initialize();
            while (bse.GetCurrentState() != BridgeState::MatchChoose)
                bse.Advance();
            // The match form is chosen on the engine directly, because the flow that would
            // normally do it is not run. It has to agree with the scoring given to the table.
            if (rc.scoring == 1)
                bse.MatchChooseSimplifiedFourDeal(&BridgeSeat::North);
            else
                bse.MatchChooseSimplifiedRubber(&BridgeSeat::North);
            for (const Deal& d : rc.deals)
                PlayDeal(bse, d.strong, d.declarer, d.contract, d.doubling);
            host.pending = false;
            host.spoken.clear();
            host.flow.SayDealResult();
            // The step must ask the flow to wait even when nothing is said, as after a passed-out
            // deal.
            EXPECT_TRUE(host.pending);
            if (rc.situation == -1) {
                EXPECT_TRUE(host.spoken.empty());
                continue;
            }
            ASSERT_EQ(host.spoken.size(), 1u);
            const SpeechRequest& r = host.spoken[0];
            // -2: either of the rule's two forms, drawn at random.
            if (rc.situation != -2) {
                EXPECT_EQ(r.situation, rc.situation);
            } else {
                EXPECT_TRUE(r.situation == 2250 || r.situation == 2268) << r.situation;
            }
            if (rc.alternative != -2) {
                EXPECT_EQ(r.alternative, rc.alternative);
            } else {
                EXPECT_TRUE(r.alternative == 2267 || r.alternative == 2268) << r.alternative;
            }
            EXPECT_EQ(r.alternativeProbability, 0.01);
            EXPECT_EQ(r.importance, 1.0);
            EXPECT_TRUE(rc.speakers.count(r.seat)) << "seat " << r.seat;
        }
    }
}

TEST(BridgeTalk, NothingIsSaidWhileTheHumanPlaysAllFourHands)
{
    TalkTable table(3, 2);
    BridgeHeadless& host = *table.host;
    BridgeStateEngine& bse = host.game.bse;
    bse.Initialize();
    while (bse.GetCurrentState() != BridgeState::MatchChoose)
        bse.Advance();
    bse.MatchChooseSimplifiedRubber(&BridgeSeat::North);
    // A small slam by the human's side, which would bring a remark from the partner if computers
    // were playing.
    PlayDeal(bse, 'S', 'S', "6NT");
    host.pending = false;
    host.flow.SayDealResult();
    EXPECT_TRUE(host.pending);
    EXPECT_TRUE(host.spoken.empty());
}

// Each situation the table names has a line in the characters' script.
TEST(BridgeTalk, EverySituationHasALine)
{
    const char* source = std::getenv("ZELBO_SOURCE_DIR");
    // Checked before use, since building a string from a null pointer is undefined. Without the
    // variable the test fails; it is not skipped.
    ASSERT_NE(source, nullptr);
    std::ifstream in(std::string(source) + "/assets/speech/lines.txt");
    ASSERT_TRUE(in.good());
    std::map<std::string, std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        // The name ends at the first colon, so the text itself may contain more. A leading '=' is
        // dropped: "=NAME: text" is stored under NAME. If a name occurs twice, the later line
        // wins.
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::string name = line.substr(0, colon);
        if (!name.empty() && name[0] == '=')
            name.erase(0, 1);
        lines[name] = line.substr(colon + 1);
    }
    const char* names[] = {
        "CARD_SHARED_SPADE", "CARD_SHARED_SPADES", "CARD_SHARED_CLUB", "CARD_SHARED_CLUBS", "CARD_SHARED_HEART",
        "CARD_SHARED_HEARTS", "CARD_SHARED_DIAMOND", "CARD_SHARED_DIAMONDS", "CARD_SHARED_ONE", "CARD_SHARED_TWO",
        "CARD_SHARED_THREE", "CARD_SHARED_FOUR", "CARD_SHARED_FIVE", "CARD_SHARED_SIX", "CARD_SHARED_SEVEN",
        "GENERIC_I_PASS", "CARD_SHARED_I_WIN_HAND", "CARD_SHARED_WEPARTNERS_WIN_GAME",
        "CARD_SHARED_WEOPPONENTS_WIN_GAME", "CARD_SHARED_POSITIVE", "CARD_SHARED_NEGATIVE", "BRIDGE_NOTRUMP",
        "BRIDGE_DOUBLE", "BRIDGE_REDOUBLE", "BRIDGE_WEOPPONENTS_WIN_RUBBER", "BRIDGE_WEPARTNERS_WIN_RUBBER",
        "BRIDGE_WEOPPONENTS_MAKE_DOUBLED", "BRIDGE_WEPARTNERS_MAKE_DOUBLED", "BRIDGE_WEOPPONENTS_MAKE_REDOUBLED",
        "BRIDGE_WEPARTNERS_MAKE_REDOUBLED", "BRIDGE_WEOPPONENTS_MAKE_SMALL_SLAM", "BRIDGE_WEPARTNERS_MAKE_SMALL_SLAM",
        "BRIDGE_WEOPPONENTS_MAKE_GRAND_SLAM", "BRIDGE_WEPARTNERS_MAKE_GRAND_SLAM",
    };
    for (const char* name : names) {
        auto it = lines.find(name);
        ASSERT_TRUE(it != lines.end()) << name;
        // A text of nothing but spaces and slashes counts as missing.
        EXPECT_NE(it->second.find_first_not_of(" /"), std::string::npos) << name;
    }
}

}  // namespace
