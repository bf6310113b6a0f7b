// The opening bid: the call and every grade of each position, asked through IsCallPlausible as
// the card-play trials ask, and how often a million dealer hands open each notrump.
#include "games/bridge/BridgeAITestSupport.h"

#include <cstdio>
#include <random>

namespace {

// Checks opening bids in two ways. One test runs a table of named hands and compares one text per
// hand, the chosen call followed by the other rated calls in brackets, as in "1N [1H:2]". The
// other deals a million hands to one dealer, takes the call rated CORRECT for each, and compares
// how often 1N, 2N and 3N come up with expected counts. Both end by asking that the assertion log
// is empty.
struct OpeningCase {
    const char* name;
    const char* cards;
    const char* before;  // the passes before the opening; dealer North
    // Set by side and not by opener. The rows that set a vulnerability open as North, so there
    // nsVulnerable is the opener's own.
    bool nsVulnerable;
    bool ewVulnerable;
    // North-South's score toward game. The row with 20 loses its jump to 4S, because 3S already
    // makes game from there: 20 + 90 is 110.
    int score;
    const char* expected;
};

TEST(BridgeAIOpening, CallsAndGrades)
{
    BridgeAssertLog log;
    // Many rows sit on either side of a limit. At 17 points five hearts with A Q (6 points in the
    // suit) open 1H and with A J (5) open 1N; 20 points open 2C as 5-3-3-2 and 1D as 4-4-3-2;
    // balanced hands of 23, 24 and 28 open 2C around the 3N at 26. When a limit of the opening
    // rule moves, expect one row of such a group to change and its neighbour to stay.
    const OpeningCase cases[] = {
        {"15 HCP, five hearts in a 5-3-3-2", "KS QS 2S 7H 6H 4H 3H 2H AD KD 2D KC 2C", "", false, false, 0, "1N [1H:2]"},
        {"16 HCP, five hearts AKJ", "KS 3S 2S AH KH JH 3H 2H QD 3D 2D KC 2C", "", false, false, 0, "1H [1N:2]"},
        {"17 HCP, five hearts AQ", "AS KS 2S AH QH 4H 3H 2H KD 3D 2D JC 2C", "", false, false, 0, "1H [1N:2]"},
        {"17 HCP, five hearts AJ", "AS KS 2S AH JH 4H 3H 2H KD 3D 2D QC 2C", "", false, false, 0, "1N [1H:2]"},
        {"16 HCP, five spades AQ", "AS QS 4S 3S 2S KH 3H 2H KD 3D 2D AC 2C", "", false, false, 0, "1S [1N:2]"},
        {"16 HCP, five spades AJ", "AS JS 4S 3S 2S KH JH 2H KD 3D 2D AC 2C", "", false, false, 0, "1N [1S:2]"},
        {"15 HCP, five clubs", "QS 2S AH 3H 2H KD QD 2D AC 5C 4C 3C 2C", "", false, false, 0, "1N [1C:1]"},
        {"22 HCP balanced", "AS KS QS AH KH JH 2H KD 3D 2D QC 3C 2C", "", false, false, 0, "2N [2C:1]"},
        {"21 HCP balanced", "AS KS QS AH KH JH 2H KD 3D 2D JC 3C 2C", "", false, false, 0, "2N []"},
        {"21 HCP balanced, five spades", "AS KS QS 3S 2S AH KH QH KD 3D 2D 3C 2C", "", false, false, 0, "2N [1S:1]"},
        {"26 HCP balanced", "AS KS QS AH KH QH 2H AD KD 2D JC 3C 2C", "", false, false, 0, "3N [2C:2]"},
        {"20 HCP, 5-3-3-2", "AS KS QS 3S 2S AH KH 2H KD 3D 2D JC 2C", "", false, false, 0, "2C []"},
        {"20 HCP, 4-4-3-2", "AS KS QS 2S AH KH 3H 2H KD 3D 2D JC 2C", "", false, false, 0, "1D []"},
        {"23 HCP balanced", "AS KS QS AH KH QH 2H KD 3D 2D QC 3C 2C", "", false, false, 0, "2C []"},
        {"24 HCP balanced", "AS KS QS AH KH QH 2H KD 3D 2D KC 3C 2C", "", false, false, 0, "2C []"},
        {"28 HCP balanced", "AS KS QS AH KH QH 2H AD KD 2D KC 3C 2C", "", false, false, 0, "2C []"},
        {"seat 4, seven spades KJ, 7 HCP", "KS JS 6S 5S 4S 3S 2S 3H 2H KD 3D 2D 2C", "P P P", false, false, 0, "2S [P:1]"},
        {"seat 4, seven poor spades", "8S 7S 6S 5S 4S 3S 2S KH 2H KD 3D 2D 2C", "P P P", false, false, 0, "P [2S:1]"},
        {"seat 4, seven spades KJ and four hearts", "KS JS 6S 5S 4S 3S 2S 5H 4H 3H 2H KD 2D", "P P P", false, false, 0,
         "P [2S:2]"},
        {"seat 1, favourable, seven poor hearts, 5 HCP", "KS 3S 2S 8H 7H 6H 5H 4H 3H 2H QD 2D 2C", "", false, true, 0,
         "P [2H:1 3H:2]"},
        {"seat 2, eight spades KQJ, 9 HCP", "KS QS JS 6S 5S 4S 3S 2S 3H 2H KD 2D 2C", "P", false, false, 0,
         "3S [P:2 2S:1]"},
        {"seat 1, eight spades AKQ, 10 HCP", "AS KS QS 6S 5S 4S 3S 2S 3H 2H JD 2D 2C", "", false, false, 0,
         "4S [P:2 1S:1 2S:1 3S:2]"},
        {"the same with 20 toward game", "AS KS QS 6S 5S 4S 3S 2S 3H 2H JD 2D 2C", "", false, false, 20, "3S [P:2 2S:1]"},
        {"seat 1, vulnerable, seven poor diamonds, 6 HCP", "KS 3S 2S 3H 2H 8D 7D 6D 5D 4D 3D 2D KC", "", true, false, 0,
         "P [2D:1 3D:1]"},
        {"seat 3, eight clubs KQJ 10 HCP, neither vulnerable", "3S 2S 3H AD 2D KC QC JC 6C 5C 4C 3C 2C", "P P", false,
         false, 0, "3C [P:2 2C:1]"},
        {"11 HCP, 5-4-3-1", "AS QS 4S 3S 2S KH 4H 3H 2H QD 3D 2D 2C", "", false, false, 0, "1S [P:1]"},
        {"11 HCP, 5-4-2-2", "AS QS 4S 3S 2S KH 4H 3H 2H QD 2D 3C 2C", "", false, false, 0, "P []"},
        {"12 HCP, 4-4-4-1 with both minors", "2S KH QH 3H 2H AD JD 3D 2D QC 4C 3C 2C", "", false, false, 0,
         "1D [P:1 1C:1]"},
        {"third seat, 13 HCP, both majors", "AS KS 3S 2S QH 4H 3H 2H KD 2D JC 3C 2C", "P P", false, false, 0,
         "1S [1C:2 1H:1]"},
        {"third seat, 12 HCP, both majors", "AS KS 3S 2S QH 4H 3H 2H QD 2D JC 3C 2C", "P P", false, false, 0, "P []"},
        {"5-5 in clubs and spades", "AS KS 4S 3S 2S AH 3D 2D KC 5C 4C 3C 2C", "", false, false, 0, "1S [1C:1]"},
        {"six clubs open no weak two", "3S 2S 3H 2H KD 3D 2D AC QC 6C 5C 4C 3C", "", false, false, 0, "P []"},
        {"weak two in diamonds with four spades", "KS 4S 3S 2S 2H AD QD 6D 5D 4D 3D 3C 2C", "", false, false, 0, "P [2D:2]"},
    };
    for (const OpeningCase& c : cases) {
        const BridgeHand hand = BridgeHandOf(c.cards);
        // Catches a mistyped row, such as one with a card left out, before its bid is judged.
        ASSERT_EQ(hand.CountCards(), 13) << c.name;
        const BridgeAuction auction = AuctionOf('N', c.before);
        const auto rubber = RubberOf(c.nsVulnerable, c.ewVulnerable, c.score, 0);
        // North, East, South, West: the seats that open after 0 to 3 passes.
        EXPECT_EQ(ChoiceAndGrades(hand, auction, *rubber), c.expected) << c.name;
    }
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeAIOpening, AMillionDealerHandsOpenNotrumpAsOften)
{
    BridgeAssertLog log;
    std::vector<BridgeCard> deck = FullDeck();
    // The seed is constant, so the counts repeat on a given standard library. Another library may
    // implement std::shuffle differently and deal other hands, which the tolerances below have to
    // absorb.
    std::mt19937 random(7);
    const auto rubber = RubberOf(false, false);
    const BridgeAuction auction = AuctionOf('N', "");
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    // One situation serves the million deals and the test clears nothing in it, so the calls in
    // the loop must replace the grades left from the deal before.
    BridgeSAYCPlayerAIAuctionSituation situation{};
    situation.m_pbaAuction = &auction;
    situation.m_pbrRubber = rubber.get();
    situation.m_pbpaiOpponentUnderstanding = &player;
    long counts[CALLCODE_COUNT] = {};
    for (long n = 0; n < 1000000; ++n) {
        std::shuffle(deck.begin(), deck.end(), random);
        const BridgeHand hand = FirstThirteen(deck);
        // Set before the three calls, because the pointer left from the previous round names a
        // hand that no longer exists.
        situation.m_pbhHand = &hand;
        player.EvaluateHand(situation);
        player.FillSituation(situation);
        player.EvaluateAuctionSituation(situation);
        int chosen = 0;
        // Finds the lowest call code rated CORRECT; the assertion after it stops the run if a hand
        // has none, before the index could pass the end of counts.
        while (chosen < CALLCODE_COUNT && situation.m_nCallPlausibility[chosen] != CORRECT)
            ++chosen;
        ASSERT_LT(chosen, CALLCODE_COUNT);
        ++counts[chosen];
    }
    std::printf("of 1000000 dealer hands: 1N %ld 2N %ld 3N %ld 2C %ld pass %ld\n", counts[CallCodeNamed("1N")],
                counts[CallCodeNamed("2N")], counts[CallCodeNamed("3N")], counts[CallCodeNamed("2C")], counts[0]);
    // The tolerance comes to four standard deviations of a binomial count: for 45713 in a million
    // the root of 1000000 * 0.0457 * 0.9543 is about 209, and four times that 836. For 265 the
    // root is about 16.3, which gives 65.
    EXPECT_NEAR(counts[CallCodeNamed("1N")], 45713, 836);
    EXPECT_NEAR(counts[CallCodeNamed("2N")], 3160, 224);
    EXPECT_NEAR(counts[CallCodeNamed("3N")], 265, 65);
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
