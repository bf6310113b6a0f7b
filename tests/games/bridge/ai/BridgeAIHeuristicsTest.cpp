// The card-play weights of every seat: the shared blocks of terms, and the defenders' and the
// suit contracts' heuristics on positions laid out card set by card set.
#include "games/bridge/BridgeAITestSupport.h"

#include "games/bridge/ai/BridgeAIMeasures.h"
#include "games/bridge/bidding/BridgeAIRules.h"

namespace {

BridgeCardBunch Bunch(const std::string& text)
{
    BridgeCardBunch bcb;
    for (const BridgeCard& card : BridgeCards(text))
        bcb.AddCard(card);
    return bcb;
}

BridgeCard Card(const char* text) { return BridgeCards(text)[0]; }

// A position seen from one hand, its card sets given directly. North declares; the first trick
// went East 2H, South 9H, West 4H, North AH, so each defender's partner played a heart to it.
struct Position {
    // Hand indices: 0 North (declarer), 1 East, 2 South (dummy), 3 West. Trump: a suit code or -1.
    Position(int ownHand, int trump, const char* own, const char* vis, const char* miss, const char* played,
             const char* trick = "", int winner = -1)
    {
        play.Reset();
        play.SetHand(BridgeSeat::North, BridgeHandOf("AH KS 2S 3H 7H 9D 4D KC QC 8C 5C 2C AS"));
        play.SetHand(BridgeSeat::East, BridgeHandOf("2H QS JS 10S KH QH AD KD QD JD AC 3C 4C"));
        play.SetHand(BridgeSeat::South, BridgeHandOf("9H 8S 7S 6S JH 10H 10D 8D 7D JC 10C 9C 9S"));
        play.SetHand(BridgeSeat::West, BridgeHandOf("4H 5S 4S 3S 8H 6H 5H 6D 5D 3D 2D 7C 6C"));
        play.Start(BridgeSeat::East, BridgeBid::NotrumpDenomination);
        for (const char* card : {"2H", "9H", "4H", "AH"})
            play.PlayCard(Card(card));
        const BridgeSeat* const seats[4] = {&BridgeSeat::North, &BridgeSeat::East, &BridgeSeat::South,
                                            &BridgeSeat::West};
        s.m_pbpPlay = &play;
        s.m_pbsSeat = seats[ownHand];
        s.m_nOwnHand = ownHand;
        s.m_nTrumpSuitCode = trump;
        s.m_bcbOwnCards = Bunch(own);
        s.m_bcbDummyOrDeclarerCards = Bunch(vis);
        s.m_bcbMissingCards = Bunch(miss);
        s.m_bcbPlayedCards = Bunch(played) + Bunch(trick);
        const std::vector<BridgeCard> cards = BridgeCards(trick);
        s.m_nPlaySeat = static_cast<i32>(cards.size());
        for (size_t i = 0; i < cards.size(); ++i)
            s.m_bcTrickCards[i] = cards[i];
        s.m_nLedSuitCode = cards.empty() ? -1 : BridgePlayerAI::GetCodeFromSuit(cards[0].GetSuit());
        s.m_nWinningTrickCard = winner;
    }
    // The weights the own hand's heuristic gives the card.
    double Rate(const char* card)
    {
        s.m_dTestPlayScores[0] = 0.0;
        player.RatePlay(s, 0, Card(card));
        return s.m_dTestPlayScores[0];
    }
    BridgePlay play;
    BridgePlayerAIPlaySituation s{};
    BridgeSAYCPlayerAI player{BridgePlayerAIStrength(1)};
};

TEST(BridgeAIHeuristics, MeasuresCountOnlyUnplayedCards)
{
    // With the ace and king gone the queen is the top card; a missing card measures 14.
    Position p(BRIDGE_LEFT_DEFENDER, -1, "QS 2S", "JS", "", "AS KS");
    EXPECT_EQ(BridgeTopOf(p.s, Card("QS")), 1);
    EXPECT_EQ(BridgeTopOfNth(p.s, p.s.m_bcbOwnCards, BridgeCard::SpadesSuit, 2), 11);
    EXPECT_EQ(BridgeTopOfNth(p.s, p.s.m_bcbOwnCards, BridgeCard::SpadesSuit, 3), kBridgeNoCard);
    EXPECT_EQ(BridgeTopOfNth(p.s, p.s.m_bcbMissingCards, BridgeCard::SpadesSuit, 1), kBridgeNoCard);
    int vals[5];
    BridgeFiveValsOf(p.s.m_bcbOwnCards, BridgeCard::SpadesSuit, vals);
    EXPECT_EQ(std::vector<int>(vals, vals + 5), (std::vector<int>{3, 13, 14, 14, 14}));
    EXPECT_TRUE(BridgeIsShortHonour(1, 1));
    EXPECT_TRUE(BridgeIsShortHonour(3, 3));
    EXPECT_FALSE(BridgeIsShortHonour(3, 4));
    EXPECT_FALSE(BridgeIsShortHonour(4, 1));
}

// The shared blocks on one candidate each; with nothing played a card's position is its value.
TEST(BridgeAIHeuristics, SharedBlocks)
{
    Position p(BRIDGE_LEFT_DEFENDER, -1, "AH QH 10H 8H 6H 3H 2H", "", "", "");
    auto measures = [&](const char* card) { return BridgeCandidateMeasures(p.s, Card(card)); };

    // Established suit with the step a: 5.0 when nobody else holds the suit; the step once for
    // the top card, again with the second, a third time or 0.0125 by the third.
    const struct {
        int nPlayed, topOwn2, topOwn3;
        double expected;
    } kEstablished[] = {{6, 2, 3, 5.0 + 0.075}, {5, 2, 4, 0.05 + 0.0125 + 0.2}, {4, 2, 3, 0.075 + 0.2},
                        {3, 9, 3, 0.025 + 0.2}, {3, 2, 5, 0.05}, {0, 9, 9, 0.025}};
    for (const auto& c : kEstablished) {
        double d = 0.0;
        BridgeAddEstablishedSuitTerms(d, measures("AH"), c.nPlayed, c.topOwn2, c.topOwn3, 0.025);
        EXPECT_NEAR(d, c.expected, 1e-12) << c.nPlayed << " " << c.topOwn2 << " " << c.topOwn3;
    }
    double d = 0.0;
    BridgeAddEstablishedSuitTerms(d, measures("QH"), 6, 2, 3, 0.025);
    EXPECT_NEAR(d, 5.0, 1e-12);  // not the top card: the run alone

    // Dummy honours: b unless the dummy holds the two top cards (a suit it lacks gets it); the
    // left-hand spread by the candidate, the right-hand one by the dummy's top card.
    const struct {
        const char* card;
        int topVis1, topVis2;
        bool left;
        double expected;
    } kHonours[] = {
        {"AH", 1, 2, true, 0.12},
        {"AH", 1, 3, true, 0.2 + 0.12},
        {"AH", 14, 14, true, 0.2 + 0.12},
        {"QH", 2, 5, true, 0.2 + 0.03 + 0.006},
        {"QH", 4, 5, true, 0.2 + 0.006},
        {"QH", 2, 5, false, 0.2 + 0.03 + 0.006},
        {"QH", 14, 14, false, 0.2 + 0.21 + 0.006},
    };
    for (const auto& c : kHonours) {
        d = 0.0;
        BridgeAddDummyHonourTerms(d, measures(c.card), c.topVis1, c.topVis2, 0.2, c.left);
        EXPECT_NEAR(d, c.expected, 1e-12) << c.card << " " << c.topVis1 << " " << c.left;
    }
    // Leading high through the dummy's singleton honour costs 0.075 unless the card is lowest.
    Position q(BRIDGE_LEFT_DEFENDER, -1, "QH 3H 2H", "KH", "", "");
    d = 0.0;
    BridgeAddDummyHonourTerms(d, BridgeCandidateMeasures(q.s, Card("QH")), 2, 14, 0.2, true);
    EXPECT_NEAR(d, 0.2 + 0.03 + 0.006 - 0.075, 1e-12);
    d = 0.0;
    BridgeAddDummyHonourTerms(d, BridgeCandidateMeasures(q.s, Card("2H")), 2, 14, 0.2, true);
    EXPECT_NEAR(d, 0.2 + 0.13 + 0.026, 1e-12);

    // The singleton dummy in the second and the third seat.
    d = 0.0;
    EXPECT_FALSE(BridgeAddSecondSeatSingletonDummyTerms(d, measures("QH"), 2, 2, 9));
    EXPECT_FALSE(BridgeAddSecondSeatSingletonDummyTerms(d, measures("QH"), 1, 10, 9));
    EXPECT_EQ(d, 0.0);
    EXPECT_TRUE(BridgeAddSecondSeatSingletonDummyTerms(d, measures("QH"), 1, 4, 9));
    EXPECT_NEAR(d, 3 / 130.0 + 0.375, 1e-12);
    d = 0.0;
    EXPECT_TRUE(BridgeAddSecondSeatSingletonDummyTerms(d, measures("8H"), 1, 4, 9));
    EXPECT_NEAR(d, 7 / 130.0 + 0.25, 1e-12);
    d = 0.0;
    EXPECT_FALSE(BridgeAddThirdSeatSingletonDummyTerms(d, measures("QH"), 4, 6));
    EXPECT_FALSE(BridgeAddThirdSeatSingletonDummyTerms(d, measures("QH"), 14, 14));
    EXPECT_TRUE(BridgeAddThirdSeatSingletonDummyTerms(d, measures("QH"), 4, 14));
    EXPECT_NEAR(d, 3 / 39.0 + 0.65, 1e-12);
    d = 0.0;
    EXPECT_TRUE(BridgeAddThirdSeatSingletonDummyTerms(d, measures("6H"), 4, 14));
    EXPECT_NEAR(d, 9 / 39.0 + 0.3, 1e-12);

    // The beat-dummy ladder: the first test that holds, over the dummy's five values.
    const int kVis[5] = {2, 4, 6, 8, 9};
    const struct {
        const char* card;
        double expected;
    } kBeat[] = {{"3H", 12 / 260.0 + 0.15}, {"2H", 13 / 260.0 + 0.25}, {"AH", 1 / 130.0 + 0.6},
                 {"QH", 3 / 260.0 + 0.55},  {"10H", 5 / 260.0 + 0.5}, {"8H", 7 / 260.0 + 0.45},
                 {"6H", 9 / 130.0 + 0.3}};
    for (const auto& c : kBeat) {
        d = 0.0;
        BridgeAddBeatDummyLadder(d, measures(c.card), 9, kVis);
        EXPECT_NEAR(d, c.expected, 1e-12) << c.card;
    }
    const int kVisFive[5] = {2, 4, 6, 8, 10};
    d = 0.0;
    BridgeAddBeatDummyLadder(d, measures("6H"), 9, kVisFive);
    EXPECT_NEAR(d, 9 / 260.0 + 0.4, 1e-12);

    // The cover ladder: partner's winner against the values still to come.
    const struct {
        const char* card;
        int valWin;
        double expected;
    } kCover[] = {{"AH", 3, 1 / 260.0 + 0.5},  {"10H", 3, 5 / 130.0 + 0.4}, {"QH", 5, 3 / 260.0 + 0.45},
                  {"8H", 5, 7 / 130.0 + 0.35}, {"10H", 7, 5 / 260.0 + 0.4}, {"8H", 9, 7 / 260.0 + 0.35},
                  {"2H", 7, 13 / 130.0 + 0.3}, {"2H", 9, 13 / 130.0 + 0.25}, {"6H", 11, 9 / 260.0 + 0.3},
                  {"2H", 11, 13 / 130.0 + 0.2}};
    for (const auto& c : kCover) {
        d = 0.0;
        BridgeAddCoverLadder(d, measures(c.card), c.valWin, kVisFive, 260.0);
        EXPECT_NEAR(d, c.expected, 1e-12) << c.card << " " << c.valWin;
    }
}

TEST(BridgeAIHeuristics, SuitContractFourthSeat)
{
    BridgeAssertLog log;
    // Spades trumps; West plays fourth. Each case: the trick, its winner, the card, the weight.
    const struct {
        const char* trick;
        int winner;
        const char* card;
        double left, right;
    } kCases[] = {
        {"5D KD 3D", 1, "2S", 13 / 100.0 + 0.15, 13 / 100.0 + 0.15},        // ruffing partner's winner
        {"5D 3S 3D", 1, "2S", 12 / 100.0 + 0.15, 12 / 100.0 + 0.15},
        {"5D 3D 4S", 2, "8S", 7 / 100.0 + 0.75, 7 / 100.0 + 0.75},          // over-ruffing
        {"5D 3D 9S", 2, "8S", 6 / 100.0 + 0.2, 6 / 100.0 + 0.2},
        {"5D 3D KD", 2, "2S", 13 / 100.0 + 0.75, 13 / 100.0 + 0.75},        // ruffing declarer's winner
        {"5D KD 3D", 1, "QD", 2 / 100.0 + 0.8, 2 / 100.0 + 0.8},            // following under partner
        {"3S 5S 4S", 1, "8S", 7 / 100.0 + 0.8, 7 / 100.0 + 0.8},
        {"3S 4S 5S", 2, "8S", 7 / 100.0 + 0.75, 7 / 100.0 + 0.75},          // trumps led
        {"3S 4S 9S", 2, "8S", 6 / 100.0 + 0.55, 6 / 100.0 + 0.55},
        {"5D 3D 4S", 2, "QD", 3 / 50.0 + 0.2, 3 / 100.0 + 0.2},             // an opponent ruffed
        {"5D 3D KD", 2, "QD", 2 / 130.0 + 0.2, 2 / 130.0 + 0.2},
        {"5D 3D 4D", 0, "2D", 10 / 130.0 + 0.2 + 0.1, 10 / 130.0 + 0.2 + 0.1},
        {"5D 3D 4D", 0, "QD", 3 / 100.0 + 0.45, 3 / 100.0 + 0.45},
    };
    for (const auto& c : kCases) {
        for (int own : {BRIDGE_LEFT_DEFENDER, BRIDGE_RIGHT_DEFENDER}) {
            Position p(own, SUITCODE_SPADES, "QD 2D 8S 2S 7C", "", "AD", "", c.trick, c.winner);
            EXPECT_NEAR(p.Rate(c.card), own == BRIDGE_LEFT_DEFENDER ? c.left : c.right, 1e-12) << c.trick << c.card;
        }
    }
    // A discard by the defenders' terms: top/200 + 0.2, with a trump (8 - nOwn)/100, lowest.
    Position p(BRIDGE_RIGHT_DEFENDER, SUITCODE_SPADES, "QD 2D 8S 2S 7C", "", "AD", "", "5H 3H 4H", 0);
    EXPECT_NEAR(p.Rate("7C"), (8 / 200.0 + 0.2) + 7 / 100.0 + 0.25 + 0.05, 1e-12);
    // A seat outside 0..3 is reported and weighed as the fourth.
    Position q(BRIDGE_RIGHT_DEFENDER, SUITCODE_SPADES, "QD 2D 8S 2S 7C", "", "AD", "", "5D KD 3D", 1);
    q.s.m_nPlaySeat = 5;
    EXPECT_NEAR(q.Rate("QD"), 2 / 100.0 + 0.8, 1e-12);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"bpaips.m_nPlaySeat == 3"}));
}

TEST(BridgeAIHeuristics, NotrumpDefenders)
{
    BridgeAssertLog log;
    // Leading a suit only the left-hand defender still holds: 5.0 and the step three times.
    Position run(BRIDGE_LEFT_DEFENDER, -1, "5S 4S 3S 2S AH", "KH QH", "JH 10H", "AS KS QS JS 10S 9S 8S 7S 6S");
    EXPECT_NEAR(run.Rate("5S"), 44 / 500.0 + 0.13 + 0.04 + 5.0 + 0.075 + 0.2 + 0.12, 1e-12);

    // The right-hand defender: partner's opening-lead suit (hearts) that partner also showed,
    // against the same holding in diamonds.
    Position r(BRIDGE_RIGHT_DEFENDER, -1, "KH 5H KD 5D", "QH 4H QD 4D", "JH 3H JD 3D", "");
    r.s.m_abSuitShown[SUITCODE_HEARTS][BRIDGE_LEFT_DEFENDER] = 1;
    EXPECT_NEAR(r.Rate("KH") - r.Rate("KD"), 0.3 + 0.2, 1e-12);
    r.s.m_abSuitShown[SUITCODE_HEARTS][BRIDGE_LEFT_DEFENDER] = 0;
    EXPECT_NEAR(r.Rate("KH") - r.Rate("KD"), 0.2, 1e-12);
    // The left-hand defender's partner is West; its hearts count only when shown.
    Position l(BRIDGE_LEFT_DEFENDER, -1, "KH 5H KD 5D", "QH 4H QD 4D", "JH 3H JD 3D", "");
    EXPECT_NEAR(l.Rate("KH") - l.Rate("KD"), 0.0, 1e-12);
    l.s.m_abSuitShown[SUITCODE_HEARTS][BRIDGE_RIGHT_DEFENDER] = 1;
    EXPECT_NEAR(l.Rate("KH") - l.Rate("KD"), 0.3, 1e-12);

    // The dummy's 0.2: not where it holds the two top cards; a suit it lacks gets it.
    Position g(BRIDGE_LEFT_DEFENDER, -1, "5H 5D 5C", "AH KH AD QD", "QH KD AC KC", "");
    double dHearts = 0.0, dDiamonds = 0.0, dClubs = 0.0;
    BridgeAddDummyHonourTerms(dHearts, BridgeCandidateMeasures(g.s, Card("5H")), 1, 2, 0.2, true);
    BridgeAddDummyHonourTerms(dDiamonds, BridgeCandidateMeasures(g.s, Card("5D")), 1, 3, 0.2, true);
    BridgeAddDummyHonourTerms(dClubs, BridgeCandidateMeasures(g.s, Card("5C")), 14, 14, 0.2, true);
    EXPECT_NEAR(dHearts, 10 * 0.002, 1e-12);
    EXPECT_NEAR(dDiamonds, 0.2 + 10 * 0.002, 1e-12);
    EXPECT_NEAR(dClubs, 0.2 + 10 * 0.002, 1e-12);

    // Third seat under partner's club with the dummy void in clubs: top/100 + 0.5.
    Position t(BRIDGE_LEFT_DEFENDER, -1, "KC 3C 8D", "AH KH", "AC QC", "", "7C 2C", 0);
    EXPECT_NEAR(t.Rate("3C"), 11 / 100.0 + 0.5, 1e-12);
    EXPECT_NEAR(t.Rate("KC"), 2 / 100.0 + 0.5, 1e-12);
    // A discard there: top/200 + 0.2, nOwn/200, and 0.05 unless a short honour.
    EXPECT_NEAR(t.Rate("8D"), (7 / 200.0 + 0.2) + 1 / 200.0 + 0.25 + 0.05, 1e-12);

    // The right-hand defender over the dummy's winner weighs against the hidden cards by 300.
    Position o(BRIDGE_RIGHT_DEFENDER, -1, "KD 3D", "", "JD 5D", "", "2D QD", 1);
    EXPECT_NEAR(o.Rate("KD"), 2 / 300.0 + 0.65, 1e-12);
    EXPECT_NEAR(o.Rate("3D"), 11 / 130.0 + 0.05 + 0.1, 1e-12);
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeAIHeuristics, SuitContractDeclarer)
{
    BridgeAssertLog log;
    // With the defenders out of trumps a side-suit lead gets 0.5 in place of 0.05 + 0.1 + 0.1;
    // a defender known void in the suit (with trumps left) takes its 0.1 away.
    Position out(BRIDGE_DECLARER, SUITCODE_SPADES, "AS 5D 4D", "KS 3D", "KD QD", "");
    Position in(BRIDGE_DECLARER, SUITCODE_SPADES, "AS 5D 4D", "KS 3D", "KD QD 2S", "");
    EXPECT_NEAR(out.Rate("5D") - in.Rate("5D"), 0.5 - 0.25, 1e-12);
    in.s.m_abKnownVoids[BRIDGE_RIGHT_DEFENDER][SUITCODE_DIAMONDS] = 1;
    EXPECT_NEAR(out.Rate("5D") - in.Rate("5D"), 0.5 - 0.15, 1e-12);
    in.s.m_abKnownVoids[BRIDGE_RIGHT_DEFENDER][SUITCODE_SPADES] = 1;
    EXPECT_NEAR(out.Rate("5D") - in.Rate("5D"), 0.5 - 0.25, 1e-12);

    // The top trump led while a defender holds one: (13 - top) x 0.001 + 0.4 among its terms;
    // once they hold none, the side-length terms instead.
    Position trump(BRIDGE_DECLARER, SUITCODE_SPADES, "AS", "", "KS", "");
    EXPECT_NEAR(trump.Rate("AS"), 0.412 + 0.02 + 21 / 500.0 + 0.012 + 0.04, 1e-12);
    Position drawn(BRIDGE_DECLARER, SUITCODE_SPADES, "AS", "", "", "");
    EXPECT_NEAR(drawn.Rate("AS"), 0.001 + 0.19 + 21 / 500.0 + 0.012 + 0.04, 1e-12);

    // Third seat after the second hand ruffed a heart: top/50 + 0.15, the lowest most.
    Position ruffed(DUMMY, SUITCODE_SPADES, "KH 3H", "QH", "AH 6S", "", "5H 2S", 1);
    EXPECT_NEAR(ruffed.Rate("3H"), 11 / 50.0 + 0.15, 1e-12);
    EXPECT_NEAR(ruffed.Rate("KH"), 2 / 50.0 + 0.15, 1e-12);

    // Second seat: the dummy divides by 150 where the declarer divides by 260.
    Position second(DUMMY, SUITCODE_SPADES, "KD 4D", "AD 5D", "QD 2D", "", "3D", 0);
    EXPECT_NEAR(second.Rate("KD"), 2 / 150.0 + 0.4, 1e-12);
    second.s.m_nOwnHand = BRIDGE_DECLARER;
    EXPECT_NEAR(second.Rate("KD"), 2 / 260.0 + 0.45, 1e-12);
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeAIHeuristics, SuitContractDefenders)
{
    BridgeAssertLog log;
    // The defenders' run counts only once declarer has shown out of trumps and the dummy has none.
    Position run(BRIDGE_LEFT_DEFENDER, SUITCODE_SPADES, "5C 4C 3C 2C", "AD", "KD", "AC KC QC JC 10C 9C 8C 7C 6C");
    const double before = run.Rate("5C");
    run.s.m_abKnownVoids[BRIDGE_DECLARER][SUITCODE_SPADES] = 1;
    EXPECT_NEAR(run.Rate("5C") - before, 5.0 + 0.15, 1e-12);

    // A suit the dummy lacks while it holds trumps loses the 0.4.
    Position ruff(BRIDGE_RIGHT_DEFENDER, SUITCODE_SPADES, "5C 4C", "AD", "KD", "");
    Position ruffTrump(BRIDGE_RIGHT_DEFENDER, SUITCODE_SPADES, "5C 4C", "AD 2S", "KD", "");
    EXPECT_NEAR(ruff.Rate("5C") - ruffTrump.Rate("5C"), 0.4, 1e-12);
    // A suit declarer showed out of, with trumps left, loses the 0.3.
    ruff.s.m_abKnownVoids[BRIDGE_DECLARER][SUITCODE_CLUBS] = 1;
    EXPECT_NEAR(ruffTrump.Rate("5C") - ruff.Rate("5C"), 0.3 - 0.4, 1e-12);
    // Partner's first-trick suit when it showed nothing: 0.2; a trump lead gets none of step 1.
    Position hearts(BRIDGE_RIGHT_DEFENDER, SUITCODE_SPADES, "KH 5H KD 5D", "QH 4H QD 4D", "JH 3H JD 3D", "");
    EXPECT_NEAR(hearts.Rate("KH") - hearts.Rate("KD"), 0.2, 1e-12);

    // The right-hand defender over the dummy's winner: 260 on the first line, 300 below.
    Position o(BRIDGE_RIGHT_DEFENDER, SUITCODE_SPADES, "KD 9D 3D", "", "JD 10D 5D", "", "2D QD", 1);
    EXPECT_NEAR(o.Rate("KD"), 2 / 260.0 + 0.65, 1e-12);
    Position o2(BRIDGE_RIGHT_DEFENDER, SUITCODE_SPADES, "KD 9D 3D", "", "AD 10D 5D", "", "2D QD", 1);
    EXPECT_NEAR(o2.Rate("KD"), 2 / 300.0 + 0.6, 1e-12);

    // Second seat, left-hand defender: the dummy will ruff, so every heart gets top/130 + 0.4.
    Position lead(BRIDGE_LEFT_DEFENDER, SUITCODE_SPADES, "KH 3H", "5S", "QH", "", "7H", 0);
    EXPECT_NEAR(lead.Rate("3H"), 11 / 130.0 + 0.4, 1e-12);
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
