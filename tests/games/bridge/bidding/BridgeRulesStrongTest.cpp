// The auctions after the strong 2C, the weak twos, 2N, the three-level preempts and 3N, and the
// answers to the ace and king asks: calls and grades on real auctions, a slam bid to seven, the
// ask operations alone, the shapes' clauses as tables, and every line replayed with random hands.
#include "BridgeRuleTestSupport.h"

#include "base/Assert.h"
#include "games/bridge/bidding/BridgeAIRules.h"

#include <cstdio>
#include <map>
#include <set>

namespace {

using namespace bridge_rule_tests;

// A fixed deal for ExpectCases, shared by the test of real auctions and the test of thresholds. It
// holds only inputs and the final result; the rule reached and its raw mark are checked in a test
// with its own row type.
struct Case {
    const char* name;
    // The passes are written out because they decide whose turn it is: after "2C P" South calls,
    // after "2C P 2D P" North does, and the hand must be that player's.
    const char* calls;  // dealer North, East-West passing
    const char* hand;   // the caller's, spades first
    bool vulNS;
    // Needed next to North-South's because the raise of a weak two depends on both sides. With K73
    // in hearts the raise to 3H is chosen when only East-West are vulnerable, and pass when only
    // North-South are.
    bool vulEW;
    int score;             // North-South toward game
    // The text is compared whole, so a changed grade fails the row even when the chosen call stays
    // the same.
    const char* expected;  // the chosen call and the grades IsCallPlausible gives
};

// A wrong result is reported and the remaining rows still run, but a hand without 13 cards ends
// the helper. That fatal check leaves only this function; the calling test continues with its own
// check of the log.
void ExpectCases(const Case* cases, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const Case& c = cases[i];
        const BridgeHand hand = SuitsHand(c.hand);
        ASSERT_EQ(hand.CountCards(), 13) << c.name;
        const auto rubber = RubberOf(c.vulNS, c.vulEW, c.score, 0);
        EXPECT_EQ(ChoiceAndGrades(hand, AuctionOf('N', c.calls), *rubber), c.expected) << c.name;
    }
}

TEST(BridgeRulesStrong, RealAuctionsChooseTheirCalls)
{
    BridgeAssertLog log;
    // In the 2H rows "holding" counts the honour points in the suit: J73 is 1, K73 is 3 and KQ3 is
    // 5. The score rows follow the 100 points for game: 28 balanced HCP bid 3N at 0 (40 + 30 + 30)
    // and 2N at 30 (70 + 30), and a partner's 2H is passed at 40 because 60 + 40 is already
    // enough.
    const Case cases[] = {
        {"2C: 19 HCP asks for aces", "2C P", "AK52 KQ3 AJ4 Q32", false, false, 0, "4N []"},
        {"2C: 7 HCP with a strong club suit still waits", "2C P", "852 3 96 AQJ9742", false, false, 0, "2D []"},
        {"2C: 8 HCP and five hearts holding 3", "2C P", "852 QJ743 K96 Q2", false, false, 0, "2H []"},
        {"2C: 8 HCP with no suit worth showing", "2C P", "852 J7432 K96 A2", false, false, 0, "2N []"},
        {"2C-2D: six diamonds holding 7 after the five clubs fall short", "2C P 2D P", "A K AK8643 AKJ52", false,
         false, 0, "3D []"},
        {"2C-2D: 28 HCP balanced", "2C P 2D P", "AKQ5 AKJ AQ4 KQ2", false, false, 0, "3N []"},
        {"2C-2D: the same at score 30", "2C P 2D P", "AKQ5 AKJ AQ4 KQ2", false, false, 30, "2N []"},
        {"2C-2D-3D-3N-4D: responder goes to five with two diamonds", "2C P 2D P 3D P 3N P 4D P", "9852 J743 96 832",
         false, false, 0, "5D []"},
        {"2C-2D-3D-3N-4D: and passes with one", "2C P 2D P 3D P 3N P 4D P", "98532 J743 6 832", false, false, 0,
         "P []"},
        {"2C-2D-3D-4D: the opener asks with 24 HCP and six diamonds", "2C P 2D P 3D P 4D P", "AK AQ AKJ643 K52",
         false, false, 0, "4N []"},
        {"2C-2D-3D-4D: and bids game with five", "2C P 2D P 3D P 4D P", "AK5 AQ AKJ64 K52", false, false, 0,
         "5D []"},
        {"2H: vulnerable against not, hearts holding 1", "2H P", "K52 J73 Q842 Q52", true, false, 0, "P [3H:1]"},
        {"2H: vulnerable against not, hearts holding 3", "2H P", "K52 K73 Q842 J52", true, false, 0, "P [3H:2]"},
        {"2H: vulnerable against not, hearts holding 5", "2H P", "K52 KQ3 J842 852", true, false, 0, "3H [P:2]"},
        {"2H: not vulnerable against vulnerable, hearts holding 1", "2H P", "K52 J73 Q842 Q52", false, true, 0,
         "3H [P:2]"},
        {"2H: not vulnerable against vulnerable, hearts holding 3", "2H P", "K52 K73 Q842 J52", false, true, 0,
         "3H [P:2]"},
        {"2H: not vulnerable against vulnerable, hearts holding 5", "2H P", "K52 KQ3 J842 852", false, true, 0,
         "3H [P:2]"},
        {"2H: score 40 passes first", "2H P", "AK52 KQ3 AJ84 52", false, false, 40, "P []"},
        {"2H-2N: the club king shows first", "2H P 2N P", "A52 QT9853 4 K32", false, false, 0, "3C []"},
        {"2N: 14 HCP and six good hearts", "2N P", "52 AKJ742 A3 Q52", false, false, 0, "4C []"},
        {"2N: 13 HCP balanced", "2N P", "A52 KJ74 K3 Q852", false, false, 0, "6N []"},
        {"2N-3C: four cards in each major", "2N P 3C P", "AKJ5 KQ42 AQ3 K2", false, false, 0, "3H [3S:1]"},
        {"3C: 19 HCP, three clubs and a void", "3C P", "AKQ52 AKJ42 - Q52", false, false, 0, "5C []"},
        {"3C: the same at score 40 is trimmed", "3C P", "AKQ52 AKJ42 - Q52", false, false, 40, "P [5C:2]"},
        // The opener's calls that need the top of the strong range.
        {"2C-2D-2H-3N: 26 HCP ask", "2C P 2D P 2H P 3N P", "AK2 AKQJ2 AK2 Q2", false, false, 0, "4N []"},
        {"2C-2D-2H-3N: 24 HCP pass", "2C P 2D P 2H P 3N P", "AK2 AKQJ2 AQ2 J2", false, false, 0, "P []"},
        {"2C-2D-2H-4H: 24 HCP and six hearts ask", "2C P 2D P 2H P 4H P", "AK2 AKQJ32 AK2 2", false, false, 0,
         "4N []"},
        {"2C-2D-2H-4H: 24 HCP and five pass", "2C P 2D P 2H P 4H P", "AK2 AKQJ2 AK2 32", false, false, 0, "P []"},
        {"2C-2D-2S-4S: 26 HCP ask", "2C P 2D P 2S P 4S P", "AKQJ2 AK2 AK2 Q2", false, false, 0, "4N []"},
        {"2C-2D-3C-4C: 24 HCP and six clubs ask", "2C P 2D P 3C P 4C P", "AK2 AK2 2 AKQJ32", false, false, 0,
         "4N []"},
        {"2C-2D-3C-4C: 24 HCP and five clubs go to game", "2C P 2D P 3C P 4C P", "AK2 AK2 32 AKQJ2", false, false,
         0, "5C []"},
    };
    // The length is taken from the array itself, so rows can be added or removed without touching
    // a count.
    ExpectCases(cases, std::size(cases));
    EXPECT_TRUE(log.Take().empty());
}

// The rule each of those decisions reached, and what it marked before the driver's trim.
TEST(BridgeRulesStrong, TheRuleMarksBeforeTheTrim)
{
    BridgeAssertLog log;
    // Holds the outcome one step earlier than Case does: the rule's name, its marked call and
    // whether it asked to skip the trim.
    struct RuleCase {
        const char* calls;
        const char* hand;
        int score;
        const char* rule;
        const char* marked;
        bool noTrim;
    };
    // The 3C row shows why this stage is tested apart. The rule marks 5C at score 40 without the
    // flag, and the same deal ends as "P [5C:2]" once the driver has trimmed it.
    const RuleCase cases[] = {
        {"2C P", "AK52 KQ3 AJ4 Q32", 0, "RateLine_2C", "4N", true},
        {"2C P", "852 3 96 AQJ9742", 0, "RateLine_2C", "2D", true},
        {"2C P", "852 QJ743 K96 Q2", 0, "RateLine_2C", "2H", true},
        {"2C P", "852 J7432 K96 A2", 0, "RateLine_2C", "2N", true},
        {"2C P 2D P", "A K AK8643 AKJ52", 0, "RateLine_2C2D", "3D", true},
        {"2C P 2D P", "AKQ5 AKJ AQ4 KQ2", 30, "RateLine_2C2D", "2N", true},
        {"2C P 2D P 2H P", "852 Q743 K96 Q52", 0, "RateLine_2C2D2H", "3H", false},
        {"3C P", "AKQ52 AKJ42 - Q52", 40, "RateLine_3C", "5C", false},
        {"2H P", "K52 KQ3 J842 852", 0, "RateLine_2H", "3H", false},
    };
    for (const RuleCase& c : cases) {
        const BridgeHand hand = SuitsHand(c.hand);
        const auto rubber = RubberOf(false, false, c.score, 0);
        // The watchers are created before the evaluation and live for one row, so each row sees
        // only its own rule and mark.
        RuleWatcher rules;
        MarkWatcher marks;
        const BridgeAuction auction = AuctionOf('N', c.calls);
        FilledSituation filled(hand, auction, *rubber);
        // Calls the evaluation and not ChooseCall, so the rule is recorded once and its mark is
        // read untrimmed.
        filled.player.EvaluateAuctionSituation(filled.situation);
        EXPECT_EQ(RuleWatcher::Callees(), std::vector<std::string>{c.rule}) << c.calls << " " << c.hand;
        // Fatal because element 0 is read on the next line.
        ASSERT_EQ(MarkWatcher::Marked().size(), 1u) << c.calls;
        EXPECT_EQ(CallCodeName(MarkWatcher::Marked()[0]), c.marked) << c.calls << " " << c.hand;
        EXPECT_EQ(MarkWatcher::NoTrim() != 0, c.noTrim) << c.calls << " " << c.hand;
    }
    EXPECT_TRUE(log.Take().empty());
}

// North and South bid a grand slam through the four-club asks, East and West passing.
TEST(BridgeRulesStrong, AGrandSlamBidThroughTheFourClubAsks)
{
    BridgeAssertLog log;
    // Static so that the observer can reach it without a capture. A static also outlives the test
    // function, and for that reason it is emptied before use.
    static std::vector<std::string> routes;
    routes.clear();
    SetBridgeRouteObserver([](const BridgeRouteEvent& e) {
        // Other kinds of event are dropped, so every entry in the list stands for one decision
        // about who handles the call.
        if (e.eKind != BridgeRouteEvent::Routed && e.eKind != BridgeRouteEvent::StandIn)
            return;
        std::string text = e.eKind == BridgeRouteEvent::StandIn ? "stand-in " : "";
        // A decision from the default table is recorded by the table's name, whatever its callee
        // is.
        text += std::string(e.szTable) == "default" ? "default" : e.szCallee;
        // The trump is numbered from 1 for clubs to 5 for notrump and zero means none is given. A
        // 4 picks 'S', which gives entries such as "ContinueAfterFourClubAceAnswer S".
        if (e.ucTrump != 0)
            text += std::string(" ") + "CDHSN"[e.ucTrump - 1];
        routes.push_back(text);
    });
    // The counts decide the whole auction. North has two aces and two kings, South has the other
    // two of each. North answers 4C with 4S for two aces, South sees 2 + 2 = 4 and asks with 5C,
    // North shows two kings with 5S, and South again reaches four and bids 7S.
    const BridgeHand north = SuitsHand("J4 KJ73 A63 AK84");
    const BridgeHand south = SuitsHand("AKQ953 AQ K52 32");
    const auto rubber = RubberOf(false, false);
    BridgeAuction auction = AuctionOf('N', "");
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    std::string calls;
    std::vector<std::string> decided;
    // The second condition stops an auction that never ends. It counts characters of the text, not
    // calls; the expected auction stays well under 80.
    while (auction.IsAuctionInProgress() && calls.size() < 80) {
        const BridgeSeat& seat = auction.GetCurrentCallSeat();
        // Stays a pass for East and West, which never consult the player.
        BridgeCall call(BridgeCall::Pass);
        if (seat == BridgeSeat::North || seat == BridgeSeat::South) {
            // Emptied before each decision, so the size checked afterwards belongs to this call
            // alone.
            routes.clear();
            call = player.ChooseCall(seat == BridgeSeat::North ? north : south, auction, *rubber, player);
            // The driver calls the opening rule itself; every later call is routed, and seen
            // twice, since ChooseCall decides and then checks itself.
            if (calls.empty()) {
                EXPECT_TRUE(routes.empty());
                // Written in by hand, since no route event is seen for the opening. The empty list
                // checked just above confirms that no routing took place.
                decided.push_back("RateLine_OPEN");
                calls += CallCodeName(BridgePlayerAI::GetCodeFromCall(call)) + " ";
                auction.MakeCall(call);
                continue;
            }
            // Fatal because both elements are read next. They must be equal: the deciding run and
            // the checking run have to take the same route.
            ASSERT_EQ(routes.size(), 2u) << calls;
            EXPECT_EQ(routes[0], routes[1]);
            decided.push_back(routes[0]);
        }
        calls += CallCodeName(BridgePlayerAI::GetCodeFromCall(call)) + " ";
        auction.MakeCall(call);
    }
    // The observer is set for the whole program, so it has to be removed or the bidding of later
    // tests would go on filling this list.
    SetBridgeRouteObserver(nullptr);
    EXPECT_EQ(calls, "1N P 4C P 4S P 5C P 5S P 7S P P P ");
    const std::vector<std::string> expected = {"RateLine_OPEN",
                                               "RateLine_1N",
                                               "AnswerFourClubAceAsk",
                                               "ContinueAfterFourClubAceAnswer S",
                                               "AnswerFiveClubKingAsk",
                                               "ContinueAfterFiveClubKingAnswer S",
                                               "default"};
    // There are seven entries because North gets a last turn after 7S and West's pass. That final
    // pass comes from the default table.
    EXPECT_EQ(decided, expected);
    const BridgeContract contract = auction.GetContract();
    EXPECT_TRUE(contract.GetBid() == BridgeBid(BridgeBid::SevenOddTricks, BridgeBid::SpadesDenomination));
    // North declares although South bid the slam: the side's first spade bid was North's 4S, made
    // as an answer about aces. Declarer is whoever of the partnership first named the
    // denomination.
    EXPECT_TRUE(auction.GetDeclarer() == BridgeSeat::North);
    EXPECT_TRUE(log.Take().empty());
}

// A situation with the given aces and kings, for the ask operations alone.
struct AskBench {
    // The counts are written straight into the situation after it is filled, so a test can ask for
    // any number of aces or kings without composing a hand that holds them.
    AskBench(int aces, int kings) : filled(hand, auction, *rubber)
    {
        filled.situation.m_nAces = aces;
        filled.situation.m_nKings = kings;
        // Puts every call in the same state first, so that a CORRECT found later can come only
        // from the operation under test.
        for (int code = 0; code < CALLCODE_COUNT; ++code)
            filled.situation.m_nCallPlausibility[code] = INCORRECT;
    }
    std::string Marked() const
    {
        // Lists every marked call in code order, so an operation that marks two calls, or none,
        // gives a text that matches no single expected call.
        std::string text;
        for (int code = 0; code < CALLCODE_COUNT; ++code)
            if (filled.situation.m_nCallPlausibility[code] == CORRECT)
                text += (text.empty() ? "" : " ") + CallCodeName(code);
        return text;
    }
    // Has no ace or king of its own, so nothing in the cards competes with the counts set by the
    // constructor.
    const BridgeHand hand = SuitsHand("5432 5432 5432 5");
    const BridgeAuction auction = AuctionOf('N', "1N P 4N P");
    const std::unique_ptr<BridgeRubber> rubber = RubberOf(false, false);
    // Must stay the last member. Members are built in the order they are declared, and this one is
    // built from hand, auction and rubber; placed above them it would use objects that do not
    // exist yet.
    FilledSituation filled;
};

const BridgeBidDenomination& Denomination(char c)
{
    // The position in the text plus one is the denomination number: 'S' is found at 3 and gives 4.
    // Only the letters C, D, H, S and N may be passed, as the result of find is not checked.
    return BridgeDenominationOf(static_cast<int>(std::string("CDHSN").find(c)) + 1);
}

TEST(BridgeRulesStrong, TheAskOperationsAlone)
{
    BridgeAssertLog log;
    using Answer = void (BridgeSAYCPlayerAI::*)(BridgeSAYCPlayerAIAuctionSituation&);
    // Each row names an operation and its replies for counts 0 to 4. The replies climb one step
    // for each card from the cheapest: two aces give 5H after the ace ask and 4S after the
    // four-club ask. Four cards share the reply of none, and the asker has to tell them apart by
    // the asker's own holding.
    const struct {
        Answer answer;
        // Chooses which count the loop varies; the other one stays at 0.
        bool kings;
        const char* calls;  // for counts 0 .. 4
    } answers[] = {
        {&BridgeSAYCPlayerAI::AnswerAceAsk, false, "5C 5D 5H 5S 5C"},
        {&BridgeSAYCPlayerAI::AnswerKingAsk, true, "6C 6D 6H 6S 6C"},
        {&BridgeSAYCPlayerAI::AnswerFourClubAceAsk, false, "4D 4H 4S 4N 4D"},
        {&BridgeSAYCPlayerAI::AnswerFiveClubKingAsk, true, "5D 5H 5S 5N 5D"},
    };
    for (const auto& a : answers) {
        std::string calls;
        for (int count = 0; count <= 4; ++count) {
            // A new bench for each count, as a call marked for the previous count would otherwise
            // appear in the next text.
            AskBench bench(a.kings ? 0 : count, a.kings ? count : 0);
            (bench.filled.player.*a.answer)(bench.filled.situation);
            calls += (count == 0 ? "" : " ") + bench.Marked();
        }
        EXPECT_EQ(calls, a.calls);
    }

    using Continue = void (BridgeSAYCPlayerAI::*)(BridgeSAYCPlayerAIAuctionSituation&, const BridgeBidDenomination&,
                                                   const BridgeBidDenomination&);
    // The asker adds its own count to the one shown and goes on only when the sum is four. No ace
    // opposite 5C means partner has all four, hence 5N; one ace opposite 5C means partner has
    // none, hence 6S. After 4N, which shows three, two own aces do not give four either, and the
    // operation stops at 6D.
    const struct {
        const char* name;
        Continue cont;
        int aces, kings;
        // The answer is given only by its denomination, since the operation implies the level: 'S'
        // stands for 4S after the four-club ask, for 5S after the five-club ask and for 6S after
        // the king ask.
        char agreed, answer;
        const char* marked;
    } continuations[] = {
        {"no ace after 5C: partner holds four", &BridgeSAYCPlayerAI::ContinueAfterAceAnswer, 0, 0, 'S', 'C', "5N"},
        {"one ace after 5C", &BridgeSAYCPlayerAI::ContinueAfterAceAnswer, 1, 0, 'S', 'C', "6S"},
        {"one ace after 5C, notrump agreed", &BridgeSAYCPlayerAI::ContinueAfterAceAnswer, 1, 0, 'N', 'C', "6N"},
        {"two aces after 5H", &BridgeSAYCPlayerAI::ContinueAfterAceAnswer, 2, 0, 'H', 'H', "5N"},
        {"two aces after 4S", &BridgeSAYCPlayerAI::ContinueAfterFourClubAceAnswer, 2, 0, 'D', 'S', "5C"},
        {"two aces after 4N", &BridgeSAYCPlayerAI::ContinueAfterFourClubAceAnswer, 2, 0, 'D', 'N', "6D"},
        {"three kings after 5D: none shown", &BridgeSAYCPlayerAI::ContinueAfterFiveClubKingAnswer, 0, 0, 'H', 'D',
         "7H"},
        {"one king after 5H", &BridgeSAYCPlayerAI::ContinueAfterFiveClubKingAnswer, 0, 1, 'H', 'H', "6H"},
        {"notrump, all kings", &BridgeSAYCPlayerAI::ContinueAfterKingAnswer, 0, 1, 'N', 'S', "7N"},
        {"notrump, one short", &BridgeSAYCPlayerAI::ContinueAfterKingAnswer, 0, 0, 'N', 'S', "6N"},
    };
    for (const auto& c : continuations) {
        AskBench bench(c.aces, c.kings);
        (bench.filled.player.*c.cont)(bench.filled.situation, Denomination(c.agreed), Denomination(c.answer));
        EXPECT_EQ(bench.Marked(), c.marked) << c.name;
    }

    // After the king ask over the whole table: agreed suit by answer by own kings 0 .. 4.
    const std::map<std::string, std::string> kingTable = {
        {"CC", "7C P P P 7C"}, {"CD", "7C 7C 7C 7C 7C"}, {"CH", "7C 7C 7C 7C 7C"}, {"CS", "7C 7C 7C 7C 7C"},
        {"DC", "7D 6D 6D 6D 7D"}, {"DD", "P P P 7D P"}, {"DH", "7D 7D 7D 7D 7D"}, {"DS", "7D 7D 7D 7D 7D"},
        {"HC", "7H 6H 6H 6H 7H"}, {"HD", "6H 6H 6H 7H 6H"}, {"HH", "P P 7H P P"}, {"HS", "7H 7H 7H 7H 7H"},
        {"SC", "7S 6S 6S 6S 7S"}, {"SD", "6S 6S 6S 7S 6S"}, {"SH", "6S 6S 7S 6S 6S"}, {"SS", "P 7S P P P"},
        {"NC", "7N 6N 6N 6N 7N"}, {"ND", "6N 6N 6N 7N 6N"}, {"NH", "6N 6N 7N 6N 6N"}, {"NS", "6N 7N 6N 6N 6N"},
    };
    // The tables follow one pattern. Seven is bid when shown and own kings make four: answer C
    // pairs with own 0 or 4, D with 3, H with 2, S with 1. Otherwise six of the agreed suit is
    // bid, or pass if the answer is already that bid, as in "HH". When the answer ranks above the
    // agreed suit, six can no longer be bid, so "CD" and "DH" go to seven with any count.
    for (const auto& [pair, expected] : kingTable) {
        std::string calls;
        for (int kings = 0; kings <= 4; ++kings) {
            AskBench bench(0, kings);
            bench.filled.player.ContinueAfterKingAnswer(bench.filled.situation, Denomination(pair[0]),
                                                        Denomination(pair[1]));
            calls += (kings == 0 ? "" : " ") + bench.Marked();
        }
        EXPECT_EQ(calls, expected) << "agreed " << pair[0] << " answer 6" << pair[1];
    }
    // Checked here, ahead of the deliberately wrong answer below, so that the single report
    // expected at the end can come only from that answer.
    EXPECT_TRUE(log.Take().empty());

    // An answer outside the family is reported and counts as nothing shown.
    AskBench bench(1, 0);
    // No ace reply after 4N is in notrump, so the operation counts it as zero: one own ace plus
    // none is short of four, and the mark is 6S.
    bench.filled.player.ContinueAfterAceAnswer(bench.filled.situation, Denomination('S'), Denomination('N'));
    EXPECT_EQ(bench.Marked(), "6S");
    const std::vector<std::string> reports = log.Take();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "0");
}

// The shapes' clauses where their thresholds lie: the weak two's raise by vulnerability and
// the opened suit's points, the new suits, the feature, the rebids over a new suit and the
// preempts' responses.
TEST(BridgeRulesStrong, TheShapesAtTheirThresholds)
{
    BridgeAssertLog log;
    // Three spades holding 0 .. 5 points, 8 HCP in all: the raise of 2S by vulnerability.
    const char* const spades[] = {"432 K32 Q432 K32", "J32 K32 Q432 Q32", "Q32 K32 J432 Q32",
                                  "K32 Q32 J432 Q32", "A32 Q32 J432 Q32", "AJ2 Q32 5432 Q32"};
    // The position in grades is the number of honour points in spades. When only North-South are
    // vulnerable, pass leads up to 4 points and 3S takes over at 5; the grade of 3S rises from 1
    // to 2 at 2 points. With both sides vulnerable that rise comes at 1 point. With neither, 3S is
    // chosen from 1 point on, and when only East-West are vulnerable it is always chosen.
    const struct {
        bool vulNS, vulEW;
        const char* grades[6];
    } raises[] = {
        {true, false, {"P [3S:1]", "P [3S:1]", "P [3S:2]", "P [3S:2]", "P [3S:2]", "3S [P:2]"}},
        {true, true, {"P [3S:1]", "P [3S:2]", "P [3S:2]", "P [3S:2]", "P [3S:2]", "3S [P:2]"}},
        {false, true, {"3S [P:2]", "3S [P:2]", "3S [P:2]", "3S [P:2]", "3S [P:2]", "3S [P:2]"}},
        {false, false, {"P [3S:2]", "3S [P:2]", "3S [P:2]", "3S [P:2]", "3S [P:2]", "3S [P:2]"}},
    };
    // All 4 x 6 combinations are bid, and the message prints vulnerability and points because
    // these rows have no names.
    for (const auto& r : raises)
        for (int points = 0; points <= 5; ++points) {
            const BridgeHand hand = SuitsHand(spades[points]);
            ASSERT_EQ(hand.CountCards(), 13);
            const auto rubber = RubberOf(r.vulNS, r.vulEW);
            EXPECT_EQ(ChoiceAndGrades(hand, AuctionOf('N', "2S P"), *rubber), r.grades[points])
                << "vul " << r.vulNS << r.vulEW << " spade points " << points;
        }
    // Neighbouring rows often sit on the two sides of one limit. After 2H-3C-4C, A2 Q2 Q432 AQ432
    // is 14 HCP and passes, while changing a queen into a king gives 15 and bids 5C. After 2S-3H
    // two hearts pass at score 10, since 3 x 30 + 10 = 100 is already game, and bid 3N at 0.
    const Case cases[] = {
        {"2D: score 60 passes", "2D P", "AK52 KQ3 AJ84 52", false, false, 60, "P []"},
        {"2D: 20 HCP and four diamonds", "2D P", "AK52 KQ3 AJ84 K2", false, false, 0, "5D []"},
        {"2D: 16 HCP stopped everywhere", "2D P", "K52 KQ3 32 AKJ32", false, false, 0, "3N []"},
        {"2D: the same at score 30", "2D P", "K52 KQ3 32 AKJ32", false, false, 30, "2N []"},
        {"2D: 18 HCP with a hole", "2D P", "432 KQ3 A2 AKQ32", false, false, 0, "2N []"},
        {"2D: 12 HCP and five good hearts", "2D P", "432 AKQ32 32 K32", false, false, 0, "2H []"},
        {"2D: 12 HCP and six clubs holding 9", "2D P", "32 K32 2 AKQ5432", false, false, 0, "3C []"},
        {"2D: 12 HCP and nothing to show", "2D P", "AQ32 K32 32 K432", false, false, 0, "P []"},
        {"2S: 14 HCP, five hearts holding 5, six clubs holding 9", "2S P", "- KQ432 32 AKQ432", false, false, 0,
         "3C []"},
        {"2S: 12 HCP, five hearts holding 9", "2S P", "2 AKQ32 32 K5432", false, false, 0, "3H []"},
        {"2H-2N: 7 HCP repeats the suit", "2H P 2N P", "A52 QT9853 4 J32", false, false, 0, "3H []"},
        {"2H-2N: the spade ace with three", "2H P 2N P", "A52 QT9853 4 QJ2", false, false, 0, "3S []"},
        {"2H-2N: no ace or king outside", "2H P 2N P", "Q52 KQT985 4 Q32", false, false, 0, "3N []"},
        {"2D-2N: clubs, hearts, spades tested", "2D P 2N P", "32 K32 KQ9853 K2", false, false, 0, "3H []"},
        {"2H-2S: minimum with three spades", "2H P 2S P", "K52 QJ9853 4 J32", false, false, 0, "3S []"},
        {"2H-2S: minimum with two", "2H P 2S P", "K5 QJ9853 432 J2", false, false, 0, "3H []"},
        {"2H-2S: maximum with three spades", "2H P 2S P", "K52 KQ9853 4 K32", false, false, 0, "4S []"},
        {"2H-2S: maximum with two", "2H P 2S P", "K5 KQ9853 432 K2", false, false, 0, "2N []"},
        {"2S-3H: two hearts at score 10 pass", "2S P 3H P", "KQ9853 J2 K42 32", false, false, 10, "P []"},
        {"2S-3H: the same at score 0", "2S P 3H P", "KQ9853 J2 K42 32", false, false, 0, "3N []"},
        {"2H-3C: a minimum with two clubs at score 30 rebids hearts", "2H P 3C P", "Q2 KQ9853 J42 52", false, false, 30, "3H []"},
        {"2H-3C: minimum with three clubs passes", "2H P 3C P", "2 KQ9853 J42 532", false, false, 0, "P []"},
        {"2H-3C-3N: 16 HCP and two hearts", "2H P 3C P 3N P", "A2 K2 K432 AQ432", false, false, 0, "4H []"},
        {"2H-3C-4C: 14 HCP", "2H P 3C P 4C P", "A2 Q2 Q432 AQ432", false, false, 0, "P []"},
        {"2H-3C-4C: 15 HCP", "2H P 3C P 4C P", "A2 K2 Q432 AQ432", false, false, 0, "5C []"},
        {"3H: 15 HCP, six spades, one heart", "3H P", "AKQ432 2 K32 K32", false, false, 0, "3S []"},
        {"3H: the same with two hearts", "3H P", "AKQ432 32 K32 K2", false, false, 0, "P []"},
        {"3S: 16 HCP, two spades, no void, score 10", "3S P", "32 AK32 K32 AQ32", false, false, 10, "P []"},
        {"3S: the same at score 0", "3S P", "32 AK32 K32 AQ32", false, false, 0, "P []"},
        {"3S: 18 HCP stopped everywhere", "3S P", "2 AK32 KQ32 AQ32", false, false, 0, "3N []"},
        {"3N: 12 HCP", "3N P", "A32 K32 Q432 K32", false, false, 0, "7N []"},
        {"3N: both majors and 3 HCP", "3N P", "K432 J432 32 432", false, false, 0, "4C []"},
        {"3N-4C: four cards in each major", "3N P 4C P", "AKJ5 KQ42 AQ3 A2", false, false, 0, "4H [4S:1]"},
        {"2N: 12 HCP", "2N P", "A32 K32 Q432 K32", false, false, 0, "4N []"},
        {"2N: five hearts holding 5", "2N P", "432 AQ432 32 432", false, false, 0, "3D []"},
        {"2N: four spades and 5 HCP", "2N P", "KQ32 432 432 432", false, false, 0, "3C []"},
        {"2N: 4 HCP", "2N P", "K432 432 432 J32", false, false, 0, "P []"},
    };
    ExpectCases(cases, std::size(cases));
    EXPECT_TRUE(log.Take().empty());
}

// The openings whose uncontested auctions these rules and ask operations decide.
bool IsLineOfTheseRules(const std::string& line)
{
    // 2C is taken only as the whole line, so its continuations do not come in by prefix. Of these
    // only the ones through 2D are accepted, by the first entry of the list below.
    if (line == "2C")
        return true;
    // The remaining openings bring in all their continuations: "2H" accepts "2H" itself as well as
    // "2H2N" and "2H3C4C".
    for (const char* opening : {"2C2D", "2D", "2H", "2S", "2N", "3C", "3D", "3H", "3S", "3N"})
        if (line.rfind(opening, 0) == 0)
            return true;
    return false;
}

// Tells the two kinds of callee apart by the start of the name. An operation added under a
// different prefix would be dropped from the lines collected below.
bool IsAskOperation(const std::string& callee)
{
    return callee.rfind("Answer", 0) == 0 || callee.rfind("ContinueAfter", 0) == 0;
}

// Every line the uncontested tables route to one of these rules or ask operations.
std::vector<std::pair<std::string, const BridgeRoute*>> LinesOfTheseRules()
{
    // The second member points into the route table instead of copying the entry, so a caller can
    // read the kind as well as the callee's name.
    std::vector<std::pair<std::string, const BridgeRoute*>> lines;
    for (const BridgeRouteTable* table : {&GetBridgeRoutesMinor(), &GetBridgeRoutesMajor(), &GetBridgeRoutesHigher()})
        for (std::size_t i = 0; i < table->nCount; ++i) {
            const BridgeRouteEntry& e = table->pEntries[i];
            const std::string line = BridgeLineText(e.uKey);
            const std::string callee = e.brRoute.szCallee;
            // Lines that the tables settle with a plain pass have no rule to test, so they are
            // skipped together with lines outside this set.
            if (e.brRoute.eKind == BridgeRouteKind::Pass || !IsLineOfTheseRules(line))
                continue;
            if (callee.rfind("RateLine_", 0) == 0 || IsAskOperation(callee))
                lines.emplace_back(line, &e.brRoute);
        }
    return lines;
}

TEST(BridgeRulesStrong, EveryRuleIsEnteredAndRouted)
{
    std::set<std::string> rules;
    // Kept apart from the rules because the same operation can serve many lines. As a set it
    // counts each one once, and the total of eight equals the four answers and four continuations
    // tested on their own above.
    std::set<std::string> asks;
    for (const auto& [line, route] : LinesOfTheseRules()) {
        const std::string callee = route->szCallee;
        EXPECT_TRUE(BridgeRuleBook::IsEntered(route->szCallee)) << line << " " << callee;
        // Only a rule's name has to spell its line. An ask operation is named for what it does, so
        // no such comparison is possible.
        if (!IsAskOperation(callee)) {
            EXPECT_EQ(callee, "RateLine_" + line);
        }
        (IsAskOperation(callee) ? asks : rules).insert(callee);
    }
    // 35 after 2C, 46 after the weak twos, 27 after 2N, the preempts and 3N.
    EXPECT_EQ(rules.size(), 108u);
    EXPECT_EQ(asks.size(), 8u);
}

// The auction that reaches a line, East-West passing throughout, dealer North.
BridgeAuction LineAuction(const std::string& line) { return AuctionOf('N', AuctionText(line)); }

// The first two rules set the no-trim flag on every path and no other rule of these sets it.
TEST(BridgeRulesStrong, OnlyTheFirstTwoCallsAfter2CSkipTheTrim)
{
    BridgeAssertLog log;
    std::mt19937 random(17);
    // Each rule is run for its first line only. The insertion comes last in the condition, so a
    // name is remembered only after the checks on kind and prefix have accepted it.
    std::set<std::string> seen;
    for (const auto& [line, route] : LinesOfTheseRules()) {
        const std::string rule = route->szCallee;
        if (route->eKind != BridgeRouteKind::Rule || rule.rfind("RateLine_", 0) != 0 || !seen.insert(rule).second)
            continue;
        const BridgeAuction auction = LineAuction(line);
        // Expected for the rule as a whole, not for single calls: these two rules must set the
        // flag on every deal, and the others on none.
        const bool flagged = rule == "RateLine_2C" || rule == "RateLine_2C2D";
        for (int i = 0; i < 300; ++i) {
            u8 noTrim = 0;
            const int marked = RunRuleAlone(rule, RandomHand(random), auction, RandomRubber(random), noTrim);
            // A negative value means the rule did not mark exactly one call, so the flag would say
            // nothing about a definite decision.
            ASSERT_GE(marked, 0) << rule << " marked no single call";
            ASSERT_EQ(noTrim != 0, flagged) << rule;
        }
    }
    EXPECT_TRUE(log.Take().empty());
}

// Each line bid with random hands through the whole driver: its rule or ask operation decides,
// one legal call is chosen, nothing asserts, and a rule that tests the hand reaches more than one
// call.
TEST(BridgeRulesStrong, EveryLineReplaysWithRandomHands)
{
    BridgeAssertLog log;
    // The rules that always make one call, and those whose other call needs 23 or 25 points, which
    // random hands seldom hold (the real auctions above reach it).
    const std::set<std::string> singleCall = {"RateLine_2C2D2H3H", "RateLine_2C2D2S3S", "RateLine_2N3D",
                                              "RateLine_2N3H",     "RateLine_3N4D",     "RateLine_3N4H"};
    // These are excused only from the count of different calls at the end; legality, routing and
    // the single mark are still checked on every deal.
    const std::set<std::string> strongOnly = {"RateLine_2C2D2H3N", "RateLine_2C2D2H4H", "RateLine_2C2D2S4S",
                                              "RateLine_2C2D3C4C", "RateLine_2C2D3D4D"};
    std::mt19937 random(9);
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    // Collected by callee and judged after all lines have been played, so deals from several lines
    // that share a callee count together.
    std::map<std::string, std::set<int>> marked;
    for (const auto& [line, route] : LinesOfTheseRules()) {
        const BridgeAuction auction = LineAuction(line);
        const std::string callee = route->szCallee;
        // Ask operations need few deals because their variety is not judged below; here they have
        // to be routed, mark one call and stay legal. Their replies are checked for every count in
        // the test of the operations alone.
        const int hands = IsAskOperation(callee) ? 20 : 400;
        for (int i = 0; i < hands; ++i) {
            const BridgeHand hand = RandomHand(random);
            RuleWatcher rules;
            MarkWatcher marks;
            const BridgeCall call = player.ChooseCall(hand, auction, RandomRubber(random), player);
            // Two entries, since ChooseCall runs the callee once to decide and once to check
            // itself. Both must be the one the table names for this line.
            ASSERT_EQ(RuleWatcher::Callees(), std::vector<std::string>(2, callee)) << line;
            ASSERT_EQ(MarkWatcher::Marked().size(), 1u) << line;
            marked[callee].insert(MarkWatcher::Marked()[0]);
            EXPECT_TRUE(auction.IsCallLegal(call)) << line;
        }
    }
    for (const auto& [callee, calls] : marked) {
        // Skipped before the comparison below, which would otherwise require at least two calls
        // from them.
        if (IsAskOperation(callee) || strongOnly.count(callee) != 0)
            continue;
        // A listed rule must give one call throughout, though not necessarily a pass, so only the
        // number of calls is compared.
        if (singleCall.count(callee) != 0)
            EXPECT_EQ(calls.size(), 1u) << callee;
        else
            EXPECT_GE(calls.size(), 2u) << callee;
    }
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace

namespace {

// Names are resolved once by where their text lies; a caller's own buffer that later holds
// another name must resolve that name, not the one it held before.
TEST(BridgeRulesStrong, ANameIsResolvedByItsTextNotOnlyWhereItLies)
{
    // The same buffer is filled three times, so every lookup passes the same address with a
    // different text. It has to be a writable array for that; string literals would each have a
    // fixed text.
    char name[40];
    std::snprintf(name, sizeof name, "%s", "RateLine_2C");
    EXPECT_TRUE(BridgeRuleBook::IsEntered(name));
    // A lookup that remembered only the address would still find RateLine_2C here and return true.
    std::snprintf(name, sizeof name, "%s", "RateLine_NoSuchLine");
    EXPECT_FALSE(BridgeRuleBook::IsEntered(name));
    // Goes back to an entered name, so that a remembered failure for this address would be noticed
    // as well as a remembered success.
    std::snprintf(name, sizeof name, "%s", "ContinueAfterAceAnswer");
    EXPECT_TRUE(BridgeRuleBook::IsEntered(name));
}

}  // namespace
