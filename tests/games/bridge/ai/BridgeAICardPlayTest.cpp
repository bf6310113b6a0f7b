// The computer's reading of the auction, its opening leads and its card play: the play
// situation, the test plays, the grading and the notrump weights of the declaring side.
#include "games/bridge/BridgeAITestSupport.h"

#include "games/bridge/ai/BridgeAIMeasures.h"
#include "games/bridge/bidding/BridgeAIRules.h"
#include "games/bridge/model/BridgeDeal.h"
#include "games/bridge/model/BridgeRandom.h"

#include <cmath>

namespace {

const BridgeSeat* const kSeats[4] = {&BridgeSeat::North, &BridgeSeat::East, &BridgeSeat::South, &BridgeSeat::West};

const BridgeCardSuit& SuitNamed(char name)
{
    return name == 'S' ? BridgeCard::SpadesSuit : name == 'H' ? BridgeCard::HeartsSuit
                      : name == 'D' ? BridgeCard::DiamondsSuit : BridgeCard::ClubsSuit;
}

// The suits (of "SHDC") the seat showed, by the one operation or the other.
std::string SuitsShown(BridgeSAYCPlayerAI& player, const BridgeAuction& auction, char seat, bool ex)
{
    std::string shown;
    for (char suit : std::string("SHDC")) {
        const bool b = ex ? player.IsSuitShownBySeatEx(auction, SuitNamed(suit), SeatNamed(seat))
                          : player.IsSuitShownBySeat(auction, SuitNamed(suit), SeatNamed(seat));
        if (b)
            shown += suit;
    }
    return shown;
}

TEST(BridgeAICardPlay, TheAuctionShowsSuitsBySystem)
{
    BridgeAssertLog log;
    BridgeSAYCPlayerAI player{BridgePlayerAIStrength(2)};
    const struct {
        char dealer;
        const char* calls;
        char seat;
        const char* shown;
        const char* shownEx;
    } kCases[] = {
        {'N', "1C P P P", 'N', "C", ""},
        {'N', "2C P 2D P 2S P P P", 'N', "S", ""},          // the 2C opening shows nothing, its rebid does
        {'N', "2C P 2D P P P", 'S', "", ""},                // the waiting 2D, the auction over before the lookahead
        {'N', "1N P 4C P P P", 'S', "", ""},                // the ace ask, nothing after it
        {'N', "1N P 2S P P P", 'S', "", ""},                // no 3C after the 2S
        {'N', "1N P 2D P 2H P P P", 'S', "H", ""},          // a transfer shows the suit above
        {'N', "2N P 3D P 3H P P P", 'S', "H", ""},
        {'N', "3N P 4H P 4S P P P", 'S', "S", ""},
        {'N', "1N P 2S P 3C P P P", 'S', "C", ""},
        {'N', "1N P 2S P 3C P 3D P P P", 'S', "D", ""},
        {'N', "1N P 2S X 3C P P P", 'S', "", ""},           // a double in between
        {'E', "1H 2H P P P", 'S', "S", "S"},                // a cue bid over a major shows the other
        {'E', "1C 2C P P P", 'S', "SH", "SH"},
        {'E', "1H 2N P P P", 'S', "DC", "DC"},
        {'E', "1N 2N P P P", 'S', "DC", "DC"},
        {'N', "1C 1S X P P P", 'S', "H", "H"},              // a negative double
        {'N', "1C 3D X P P P", 'S', "", ""},
        {'N', "1S P 3S P 4N P 5D P 6S P P P", 'N', "S", ""},  // 5D answers the ask
        {'N', "1S P 3S P 4N P 5D P 5H P 6D P P P", 'S', "SD", ""},
        {'N', "1D P 1H P 2D 2S 3S P P P", 'S', "H", ""},    // a bid in the right-hand opponent's suit
        {'N', "2C P 2D P 2N P 3D P 3H P P P", 'S', "H", ""},   // a transfer after 2C-2D-2N
        {'N', "2C P 2D P 2N P 3D P 3H P P P", 'N', "", ""},    // its completion shows nothing
        {'N', "1C P P P", 'E', "", ""},
        {'N', "1C P P P", 'W', "", ""},
    };
    for (const auto& c : kCases) {
        const BridgeAuction auction = AuctionOf(c.dealer, c.calls);
        EXPECT_EQ(SuitsShown(player, auction, c.seat, false), c.shown) << c.calls << " " << c.seat;
        EXPECT_EQ(SuitsShown(player, auction, c.seat, true), c.shownEx) << c.calls << " " << c.seat;
    }
    EXPECT_TRUE(log.Take().empty());
}

// "KS", "10H": a card as the tests write it.
std::string CardName(const BridgeCard& card)
{
    static const char* const ranks[13] = {"A", "K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2"};
    const BridgeCardSuit& suit = card.GetSuit();
    return std::string(ranks[card.GetRank().GetValue() - 1]) + (suit == BridgeCard::SpadesSuit   ? "S"
                                                                : suit == BridgeCard::HeartsSuit ? "H"
                                                                : suit == BridgeCard::DiamondsSuit ? "D"
                                                                                                   : "C");
}

// "KS:3 AD:1": each card the lead rating graded, in the hand's order.
std::string LeadGrades(const BridgeHand& hand, const i32* grades)
{
    std::string text;
    for (i16 i = 1; i <= hand.CountUnplayedCards(); ++i)
        if (grades[i - 1] != INCORRECT)
            text += (text.empty() ? "" : " ") + CardName(hand.GetUnplayedCard(i)) + ":" + std::to_string(grades[i - 1]);
    return text;
}

// The whole lead decision from an auction: the grades, and the card chosen.
std::string LeadOf(const char* hand, char dealer, const char* calls)
{
    BridgeSAYCPlayerAI player{BridgePlayerAIStrength(2)};
    const BridgeHand bh = BridgeHandOf(hand);
    const BridgeAuction auction = AuctionOf(dealer, calls);
    const auto rubber = RubberOf(false, false);
    std::string grades;
    i32 nGrades[13];
    for (i16 i = 1; i <= 13; ++i)
        nGrades[i - 1] = player.IsLeadPlausible(bh.GetUnplayedCard(i), bh, auction, *rubber, player);
    return LeadGrades(bh, nGrades) + " lead " + CardName(player.ChooseOpeningLead(bh, auction, *rubber, player));
}

// A lead situation with the suits shown given by hand ("S0" spades by declarer, "C2" clubs by
// dummy, "H3" hearts by partner, "H3x" hearts by partner in competition).
std::string RatedLeads(const char* hand, const char* trump, const std::string& shown)
{
    BridgeSAYCPlayerAI player{BridgePlayerAIStrength(2)};
    const BridgeHand bh = BridgeHandOf(hand);
    BridgeSAYCPlayerAILeadSituation s{};
    s.m_pbhLeadHand = &bh;
    std::istringstream words(shown);
    std::string word;
    while (words >> word) {
        const int suit = BridgePlayerAI::GetCodeFromSuit(SuitNamed(word[0]));
        if (word.size() == 3)
            s.m_abSuitShownExByPartner[suit] = 1;
        else
            s.m_abSuitShown[suit][word[1] - '0'] = 1;
    }
    const std::string t = trump;
    if (t == "N")
        player.EvaluateNotrumpLeads(s);
    else
        player.EvaluateSuitContractLeads(s, SuitNamed(t[0]).GetDenomination());
    return LeadGrades(bh, s.m_nLeadPlausibility);
}

TEST(BridgeAICardPlay, LeadsAgainstNotrump)
{
    BridgeAssertLog log;
    // Spades 46, diamonds 34 (12 behind), hearts and clubs 30 (16 behind); West's 1N shows nothing.
    EXPECT_EQ(LeadOf("KS QS JS 7S 8H 6H 3H AD 5D 4D 9C 7C 2C", 'N', "P P P 1N P P P"), "KS:3 AD:1 lead KS");
    // A tie goes to the higher suit, the other 2; diamonds 13 behind lead low from three small.
    EXPECT_EQ(RatedLeads("KS 8S 6S 2S KH 8H 6H 3H 5D 4D 2D 9C 7C", "N", ""), "2S:3 3H:2 2D:1");
    // Partner's hearts: +50 shown in competition (over dummy's 1D, which costs diamonds 10), +25 bid.
    EXPECT_EQ(LeadOf("8S 6S 3S 2S 7H 4H 9D 6D 5D 8C 7C 3C 2C", 'E', "1D 1H 1N P P P"), "7H:3 lead 7H");
    EXPECT_EQ(LeadOf("8S 6S 3S 2S 7H 4H 9D 6D 5D 8C 7C 3C 2C", 'S', "1H 1N P P P"), "2S:2 7H:3 2C:2 lead 7H");
    // Declarer's and dummy's suits cost 20 and 10, half of it with the ace and king.
    EXPECT_EQ(RatedLeads("QS JS 7S 2S KH 8H 6H 3H 5D 4D 2D 9C 7C", "N", "S0"), "3H:3 2D:1");
    // Spades 47 - 10 - 5 = 32, 11 behind the hearts.
    EXPECT_EQ(RatedLeads("AS KS 7S 2S KH 8H 6H 3H 5D 4D 2D 9C 7C", "N", "S0 S2"), "2S:1 3H:3 2D:1");
    // Four-card holdings against notrump, and the ace from A Q J 10.
    const struct {
        const char* suit;
        const char* lead;
    } kFours[] = {{"AS KS JS 3S", "KS"}, {"AS QS JS 3S", "QS"}, {"AS JS 10S 9S", "JS"}, {"AS 10S 9S 8S", "10S"},
                  {"KS QS 10S 9S", "QS"}, {"KS JS 10S 9S", "JS"}, {"KS 10S 9S 8S", "10S"}, {"QS 10S 9S 8S", "10S"},
                  {"JS 10S 9S 3S", "JS"}, {"10S 9S 8S 3S", "10S"}, {"AS QS JS 10S", "AS"}, {"KS 9S 5S 3S", "3S"}};
    for (const auto& f : kFours) {
        const std::string hand = std::string(f.suit) + " 8H 6H 3H 2H 7D 5D 4D 9C 7C";
        EXPECT_EQ(RatedLeads(hand.c_str(), "N", "").substr(0, std::string(f.lead).size() + 2), std::string(f.lead) + ":3")
            << f.suit;
    }
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeAICardPlay, LeadsAgainstASuit)
{
    BridgeAssertLog log;
    // A K x x 90 leads the king; the singleton 80 (2); A x x 10 and trumps 20 far behind.
    EXPECT_EQ(RatedLeads("9S 8S 7S 3S 2S AH KH 7H 4H AD 6D 3D 5C", "S", ""), "KH:3 5C:2");
    // The singleton is not reduced when declarer and dummy showed it; A x x leads the ace.
    EXPECT_EQ(RatedLeads("9S 8S 7S 3S 2S 8H 7H 4H 3H AD 6D 3D 5C", "S", "C0 C2"), "5C:3");
    EXPECT_EQ(RatedLeads("9S 8S 7S 3S 2S 8H 7H AD 6D 3D 6C 5C 4C", "S", ""), "3S:1 8H:3 4C:2");
    EXPECT_EQ(RatedLeads("9S 8S 7S 3S 2S 8H 7H AD 6D 3D 6C 5C 4C", "S", "H0 H2 C0 C2"), "3S:3 AD:2");
    // A worthless doubleton 41, five small 38, Q x x 33, trumps 20.
    EXPECT_EQ(RatedLeads("KS JS 3S 7H 4H QD 9D 2D 8C 6C 5C 4C 3C", "S", ""), "3S:1 7H:3 2D:2 4C:2");
    // Declarer's and dummy's suit below 80 costs 40 each; a trump is led when nothing scores more.
    EXPECT_EQ(RatedLeads("KS JS 3S 7H 4H QD 9D 2D 8C 6C 5C 4C 3C", "S", "H0 H2 D0 C2"), "3S:3 4C:1");
    // Partner's suit in competition 100, bid 60.
    EXPECT_EQ(RatedLeads("9S 8S 7S 3S 8H 7H AD 6D 3D 6C 5C 4C 2C", "S", "H3x"), "8H:3");
    EXPECT_EQ(RatedLeads("9S 8S 7S 3S 8H 7H 3H AD 6D 6C 5C 4C 2C", "S", "H3"), "3H:3 2C:1");
    EXPECT_TRUE(log.Take().empty());
}

const char* const kNorth = "AS KS 2S AH 7H 3H 9D 4D KC QC 8C 5C 2C";
const char* const kEast = "QS JS 10S KH QH 2H AD KD QD JD AC 3C 4C";
const char* const kSouth = "9S 8S 7S 6S JH 10H 9H 10D 8D 7D JC 10C 9C";
const char* const kWest = "5S 4S 3S 8H 6H 5H 4H 6D 5D 3D 2D 7C 6C";
const char* const kSouthNoHearts = "9S 8S 7S 6S 5S 4S 3S 10D 8D 7D JC 10C 9C";
const char* const kWestSevenHearts = "JH 10H 9H 8H 6H 5H 4H 6D 5D 3D 2D 7C 6C";
const char* const kSouthOneHeart = "9S 8S 7S 6S 5S 4S 3S JH 10D 8D 7D JC 10C";
const char* const kWestSixHearts = "10H 9H 8H 6H 5H 4H 6D 5D 3D 2D 7C 6C 9C";

// The known voids of a situation, "2H 3S" for the dummy void in hearts and the right-hand
// defender in spades.
std::string KnownVoids(const BridgePlayerAIPlaySituation& s)
{
    std::string text;
    for (int h = 0; h < 4; ++h)
        for (int suit = 3; suit >= 0; --suit)
            if (s.m_abKnownVoids[h][suit])
                text += (text.empty() ? "" : " ") + std::to_string(h) + "CDHS"[suit];
    return text;
}

// A deal in which neither South nor West holds a heart, so both can ruff East's heart lead.
const char* const kRuffNorth = "AS KS 2S AH 8H 7H 6H 5H 4H 3H 9D 4D KC";
const char* const kRuffEast = "KH QH JH 10H 9H 2H AD KD QD JD AC 3C 4C";
const char* const kRuffSouth = "9S 8S 7S 6S 10D 8D 7D JC 10C 9C QC 8C 5C";
const char* const kRuffWest = "QS JS 10S 5S 4S 3S 6D 5D 3D 2D 7C 6C 2C";

TEST(BridgeAICardPlay, ThePlaySituationSeesTheTrick)
{
    BridgeAssertLog log;
    const char* const kDeals[3][4] = {{kNorth, kEast, kSouth, kWest},
                                      {kNorth, kEast, kSouthNoHearts, kWestSevenHearts},
                                      {kRuffNorth, kRuffEast, kRuffSouth, kRuffWest}};
    const struct {
        int deal;
        const char* calls;
        const char* played;
        int ownHand, playSeat, winner, led;
        const char* voids;
    } kCases[] = {
        // North declares: East leads, South is dummy.
        {0, "1N P P P", "", 1, 0, -1, -1, ""},
        {0, "1N P P P", "2H", 2, 1, 0, 2, ""},              // second hand: the lead wins
        {0, "1N P P P", "KH 9H", 3, 2, 0, 2, ""},           // the King over a low card
        {0, "1N P P P", "2H 9H", 3, 2, 1, 2, ""},           // a higher card of the suit
        {1, "1N P P P", "2H 3S", 3, 2, 0, 2, "2H"},         // a discard never wins
        {0, "1N P P P", "AD 7D 2D", 0, 3, 0, 1, ""},
        {0, "1N P P P", "AC 9C 7C", 0, 3, 0, 0, ""},
        {0, "1S P P P", "2H 9H 4H", 0, 3, 1, 2, ""},
        {1, "1S P P P", "2H 3S 9H", 0, 3, 1, 2, "2H"},      // the ruff beats the suit led
        {2, "1S P P P", "2H 6S 10S", 0, 3, 2, 2, "2H 3H"},  // both ruffed: the higher trump
        {2, "1S P P P", "2H 9S 3S", 0, 3, 1, 2, "2H 3H"},
        {0, "1S P P P", "10S 9S", 3, 2, 0, 3, ""},          // a trump lead is lowered too
        {1, "1S P P P", "JS", 2, 1, 0, 3, "2H"},            // West not judged before it plays
        {1, "1S P P P", "JS 3S 9H", 0, 3, 0, 3, "2H 3S"},   // West's discard shows at once
        {1, "1S P P P", "JS 3S 9H AS", 0, 0, -1, -1, "2H 3S"},  // a new trick keeps the voids
        {1, "1S P P P", "", 1, 0, -1, -1, "2H"},            // the dummy's empty suit from trick 1
        {0, "1S P P P", "AD 7D 2D 4D", 1, 0, -1, -1, ""},
    };
    for (const auto& c : kCases) {
        const char* const* hands = kDeals[c.deal];
        PlayFixture f(c.calls, 'N', hands[0], hands[1], hands[2], hands[3]);
        f.Play(c.played);
        const BridgePlayerAIPlaySituation s = f.Situation();
        EXPECT_EQ(s.m_nOwnHand, c.ownHand) << c.played;
        EXPECT_EQ(s.m_nPlaySeat, c.playSeat) << c.played;
        EXPECT_EQ(s.m_nWinningTrickCard, c.winner) << c.played;
        EXPECT_EQ(s.m_nLedSuitCode, c.led) << c.played;
        EXPECT_EQ(KnownVoids(s), c.voids) << c.played;
        EXPECT_EQ(s.m_bcbMissingCards.GetCount() + s.m_bcbPlayedCards.GetCount() + s.m_bcbOwnCards.GetCount() +
                      s.m_bcbDummyOrDeclarerCards.GetCount(),
                  52);
        // The hidden cards are exactly the unplayed cards of the two hands this seat cannot see.
        BridgeCardBunch hidden;
        for (int h = 0; h < 4; ++h)
            if (h != s.m_nOwnHand && h != (s.m_nOwnHand == DUMMY ? BRIDGE_DECLARER : DUMMY))
                hidden += s.m_pbhHands[h]->GetUnplayedCards();
        EXPECT_TRUE(hidden == s.m_bcbMissingCards) << c.played;
    }
    // North declares 1S; South holds no heart. A ruff beats the suit led; a trump lead is
    // lowered too; a hand that ruffed in the current trick is void before the seat to play, and
    // the dummy's empty suit is void from the first trick on.
    for (const char* played : {"", "2H 3S"}) {
        PlayFixture f("1S P P P", 'N', kNorth, kEast, kSouthNoHearts, kWestSevenHearts);
        f.Play(played);
        const BridgePlayerAIPlaySituation s = f.Situation();
        EXPECT_EQ(s.m_abKnownVoids[DUMMY][SUITCODE_HEARTS], 1) << played;
        EXPECT_EQ(s.m_abKnownVoids[BRIDGE_DECLARER][SUITCODE_HEARTS], 0) << played;
    }
    PlayFixture f("1S P P P", 'N', kNorth, kEast, kSouthNoHearts, kWestSevenHearts);
    f.Play("2H 3S 9H");
    BridgePlayerAIPlaySituation s = f.Situation();
    EXPECT_EQ(s.m_nPlaySeat, 3);
    EXPECT_EQ(s.m_nWinningTrickCard, 1);
    EXPECT_EQ(s.m_abKnownVoids[DUMMY][SUITCODE_HEARTS], 1);
    EXPECT_EQ(s.m_abKnownVoids[BRIDGE_LEFT_DEFENDER][SUITCODE_HEARTS], 0);
    PlayFixture t("1S P P P", 'N', kNorth, kEast, kSouthNoHearts, kWestSevenHearts);
    t.Play("JS 3S 9H");
    s = t.Situation();
    EXPECT_EQ(s.m_nWinningTrickCard, 0);
    EXPECT_EQ(s.m_nLedSuitCode, SUITCODE_SPADES);
    EXPECT_EQ(s.m_abKnownVoids[BRIDGE_RIGHT_DEFENDER][SUITCODE_SPADES], 1);
    // The dummy to play sees the declarer's cards.
    PlayFixture d("1N P P P", 'N', kNorth, kEast, kSouth, kWest);
    d.Play("2H");
    s = d.Situation();
    EXPECT_EQ(s.m_nOwnHand, DUMMY);
    EXPECT_TRUE(s.m_bcbDummyOrDeclarerCards == d.play.GetHandPointer(BridgeSeat::North)->GetUnplayedCards());
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeAICardPlay, TestPlaysAndGrades)
{
    BridgeAssertLog log;
    BridgeSAYCPlayerAI player{BridgePlayerAIStrength(2)};
    BridgePlayerAIPlaySituation s{};
    s.m_nOwnHand = 1;
    s.m_shTotalCount = 5;
    const i32 legal[5] = {ILLEGAL, CORRECT, ILLEGAL, CORRECT, ILLEGAL};
    std::copy(legal, legal + 5, s.m_nPlayPlausibility);
    player.FindLegalPlays(s);
    EXPECT_EQ(s.m_shTestPlaySize, 5);
    EXPECT_EQ(s.m_shLegalCount, 2);
    EXPECT_EQ(std::vector<i32>(s.m_nTestPlays, s.m_nTestPlays + 5), (std::vector<i32>{3, 1, 1, 3, 3}));
    s.m_nOwnHand = DUMMY;
    player.FindLegalPlays(s);
    EXPECT_EQ(s.m_shTestPlaySize, 2);
    EXPECT_EQ(std::vector<i32>(s.m_nTestPlays, s.m_nTestPlays + 2), (std::vector<i32>{1, 3}));

    // Equal scores: the later card CORRECT, the earlier 2; the distances 0.1 and 0.3 fall lower.
    const struct {
        double best;
        i32 grade;
    } kGrades[] = {{0.0, 2}, {0.05, 2}, {0.1, 1}, {0.2, 1}, {0.3, 0}};
    for (const auto& g : kGrades) {
        s.m_nOwnHand = 3;
        s.m_shTotalCount = 2;
        s.m_shTestPlaySize = 2;
        s.m_nTestPlays[0] = 0;
        s.m_nTestPlays[1] = 1;
        s.m_dTestPlayScores[0] = 0.0;
        s.m_dTestPlayScores[1] = g.best;
        player.GradeTestPlays(s);
        EXPECT_EQ(s.m_nPlayPlausibility[0], g.grade) << g.best;
        EXPECT_EQ(s.m_nPlayPlausibility[1], CORRECT) << g.best;
    }
    EXPECT_TRUE(log.Take().empty());
}

// The draws of one evaluation without trials of the seat to play: the heuristics' tie noise.
u64 HeuristicDraws(PlayFixture& f)
{
    BridgePlayerAIPlaySituation s = f.Situation();
    f.player.MarkLegalPlays(s);
    const u64 draws = BridgeRandDrawCount();
    f.player.EvaluatePlaySituation(s, true);
    return BridgeRandDrawCount() - draws;
}

TEST(BridgeAICardPlay, OnlyRatedChoicesDrawNoise)
{
    BridgeAssertLog log;
    // East leads a heart against North's 1N: South, the dummy, holds three hearts.
    PlayFixture f("1N P P P", 'N', kNorth, kEast, kSouth, kWest);
    f.Play("2H");
    EXPECT_EQ(HeuristicDraws(f), 3u);  // the dummy's three legal cards
    BridgeCard card = f.player.ChooseCardPlay(f.play, f.auction, *f.rubber, f.player);
    EXPECT_TRUE(f.play.IsCardPlayLegal(card));
    f.Play("9H");
    // West, a defender with four hearts among 13 cards: one draw per test play.
    EXPECT_EQ(HeuristicDraws(f), 13u);
    card = f.player.ChooseCardPlay(f.play, f.auction, *f.rubber, f.player);
    EXPECT_TRUE(f.play.IsCardPlayLegal(card));
    EXPECT_EQ(f.player.IsCardPlayPlausible(BridgeCards("AS")[0], f.play, f.auction, *f.rubber, f.player, nullptr),
              ILLEGAL);
    // The dummy with one legal card, and a hand with one card left, draw nothing.
    PlayFixture g("1N P P P", 'N', kNorth, kEast, kSouthOneHeart, kWestSixHearts);
    g.Play("2H");
    u64 draws = BridgeRandDrawCount();
    EXPECT_EQ(g.player.ChooseCardPlay(g.play, g.auction, *g.rubber, g.player), BridgeCards("JH")[0]);
    EXPECT_EQ(BridgeRandDrawCount(), draws);
    // A defender with one legal card among 13 still rates them all: one draw per test play.
    PlayFixture w("1N P P P", 'W', kNorth, kEast, kSouthOneHeart, kWestSixHearts);
    w.Play("AH 2H");
    EXPECT_EQ(HeuristicDraws(w), 13u);
    // The real decision plays its candidates out in the trials too, drawing for every card there.
    draws = BridgeRandDrawCount();
    EXPECT_EQ(w.player.ChooseCardPlay(w.play, w.auction, *w.rubber, w.player), BridgeCards("JH")[0]);
    EXPECT_GT(BridgeRandDrawCount() - draws, 13u);
    // The last trick: each seat's one card is answered without a draw.
    PlayFixture last("1N P P P", 'N', kNorth, kEast, kSouth, kWest);
    while (last.play.GetHandPointer(last.play.GetCurrentPlaySeat())->CountUnplayedCards() > 1) {
        const BridgeHand& hand = *last.play.GetHandPointer(last.play.GetCurrentPlaySeat());
        for (i16 i = 1; i <= hand.CountUnplayedCards(); ++i) {
            const BridgeCard card = hand.GetUnplayedCard(i);
            if (last.play.IsCardPlayLegal(card)) {
                last.play.PlayCard(card);
                break;
            }
        }
    }
    for (int seat = 0; seat < 4; ++seat) {
        draws = BridgeRandDrawCount();
        const BridgeCard card = last.player.ChooseCardPlay(last.play, last.auction, *last.rubber, last.player);
        EXPECT_EQ(BridgeRandDrawCount(), draws) << seat;
        ASSERT_TRUE(last.play.IsCardPlayLegal(card));
        last.play.PlayCard(card);
    }
    EXPECT_TRUE(last.play.IsFinished());
    EXPECT_TRUE(log.Take().empty());

    // Ratings without a CORRECT card: reported, and the first legal card answers.
    BridgePlayerAIPlaySituation s = f.Situation();
    for (i32& n : s.m_nPlayPlausibility)
        n = 2;
    EXPECT_EQ(f.player.GetCorrectCardPlay(s), BridgeCards("8H")[0]);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"shCardIndex < pbpaips->m_shTotalCount"}));
}

// The declaring side's notrump weights, summed as the heuristic adds them, for the seat to play
// or, on the same position, for the other hand of the declaring side.
double Weight(PlayFixture& f, const char* card, int ownHand = -1)
{
    BridgePlayerAIPlaySituation s = f.Situation();
    if (ownHand >= 0)
        s.m_nOwnHand = ownHand;
    s.m_dTestPlayScores[0] = 0.0;
    f.player.RateNotrumpDeclarerPlay(s, 0, BridgeCards(card)[0]);
    return s.m_dTestPlayScores[0];
}

TEST(BridgeAICardPlay, NotrumpWeightsOfTheDeclaringSide)
{
    BridgeAssertLog log;
    // North leads to the second trick after winning the heart lead.
    PlayFixture f("1N P P P", 'N', kNorth, kEast, kSouth, kWest);
    f.Play("2H 9H 4H AH");
    // KC: top 2, topVis1 (JC) 4, topMiss1 1, topMiss2 8, topMiss3 9, 5 + 3 against 5.
    EXPECT_NEAR(Weight(f, "KC"), 0.003 + 0.005 + 0.0005 + 0.008 + 0.0011 + 0.1 + 0.05, 1e-12);
    // AS: top 1 beats topMiss1 3 (0.05 + 0.03), the shorter hand (0.005), 7 against 6.
    EXPECT_NEAR(Weight(f, "AS"), 0.001 + 0.085 + 0.007 + 0.0012 + 0.1 + 0.05, 1e-12);
    // A suit the defenders do not hold: every hidden measure is 14.
    PlayFixture c("1N P P P", 'N', "AC KC QC JC 10C 9C 8C 7C AS KS AH KH AD",
                  "9S 8S 7S 6S 9H 8H 7H 6H 10D 9D 8D 7D 6D", "6C 5C 4C 3C 2C QS JS 10S QH JH 10H QD JD",
                  "5S 4S 3S 2S 5H 4H 3H 2H KD 5D 4D 3D 2D");
    c.Play("9S 10S 2S AS");
    EXPECT_NEAR(Weight(c, "AC"), 0.013 + (0.05 + 0.14) + (0.05 + 0.14 + 0.005) + 0.005 + 0.0005 + 0.013 + 0.0012 + 0.1 +
                                     0.05,
                1e-12);
    // Second seat on the opening heart lead: the dummy's jack (val 4, top 4) with the declarer's
    // ace above every hidden heart.
    PlayFixture h("1N P P P", 'N', kNorth, kEast, kSouth, kWest);
    h.Play("2H");
    EXPECT_NEAR(Weight(h, "JH"), 4 / 100.0 + 0.45, 1e-12);
    // The dummy weighs by val where the declarer would by top: the jack under the queen led,
    // both honours above it gone (val 4, top 1), as the dummy's and as the declarer's card.
    h.Play("9H 4H AH 3H KH 10H 5H QH");
    EXPECT_NEAR(Weight(h, "JH"), 4 / 260.0 + 0.25 + 0.1, 1e-12);
    EXPECT_NEAR(Weight(h, "JH", BRIDGE_DECLARER), 4 / 260.0 + 0.3 + 0.1, 1e-12);
    // Third seat under partner's ace with every hidden club gone: the shorter hand unblocks,
    // a higher club scoring more.
    c.Play("AC 8S");
    EXPECT_NEAR(Weight(c, "6C"), (13 - 8) / 65.0 + 0.75, 1e-12);
    EXPECT_NEAR(Weight(c, "2C"), (13 - 12) / 65.0 + 0.75, 1e-12);
    // A discard: top/100 + 0.2, the lowest 0.25 more, and (8 - nOwn - nVis)/100 below zero for
    // the side's ten spades under the ace.
    PlayFixture x("1N P P P", 'N', kNorth, kEast, kSouthNoHearts, kWestSevenHearts);
    x.Play("2H");
    EXPECT_NEAR(Weight(x, "3S"), (12 / 100.0 + 0.2) + (8 - 7 - 3) / 100.0 + 0.25, 1e-12);
    EXPECT_NEAR(Weight(x, "4S"), (11 / 100.0 + 0.2) + (8 - 7 - 3) / 100.0, 1e-12);
    EXPECT_TRUE(log.Take().empty());
}

// Every card and lead of 10,000 deals: the play situation adds up, the leads grade one card
// CORRECT and at most three others, and the heuristics' card is legal, with exactly one card
// rated CORRECT (a count other than one is reported).
TEST(BridgeAICardPlay, WholeDealsPlayLegallyAndTheSituationAddsUp)
{
    BridgeAssertLog log;
    const char* const contracts[8] = {"1N P P P", "3N P P P", "4S P P P", "2H P P P",
                                      "5D P P P", "3C P P P", "6N P P P", "4H P P P"};
    for (u32 number = 1; number <= 10000; ++number) {
        SeedDeal(number * 7919u);
        BridgeDeal deal;
        deal.Shuffle();
        const BridgeAuction auction = AuctionOf("NESW"[number % 4], contracts[number % 8]);
        const auto rubber = RubberOf(false, false);
        BridgeSAYCPlayerAI player{BridgePlayerAIStrength(2)};
        BridgePlay play;
        play.Reset();
        for (const BridgeSeat* seat : kSeats)
            play.SetHand(*seat, deal.GetHand(*seat));
        const BridgeSeat& leader = auction.GetDeclarer().GetNextSeat();
        play.Start(leader, auction.GetContract().GetBid().GetDenomination());
        const BridgeCard lead = player.ChooseOpeningLead(deal.GetHand(leader), auction, *rubber, player);
        ASSERT_TRUE(deal.GetHand(leader).ContainsCard(lead));
        // One card CORRECT, at most three others graded; a card not held is ILLEGAL.
        const BridgeHand leaderHand = deal.GetHand(leader);
        int correct = 0, graded = 0;
        for (i16 i = 1; i <= 13; ++i) {
            const i32 n = player.IsLeadPlausible(leaderHand.GetUnplayedCard(i), leaderHand, auction, *rubber, player);
            correct += n == CORRECT ? 1 : 0;
            graded += n == 1 || n == 2 ? 1 : 0;
        }
        ASSERT_EQ(correct, 1) << number;
        ASSERT_LE(graded, 3) << number;
        ASSERT_EQ(player.IsLeadPlausible(lead, leaderHand, auction, *rubber, player), CORRECT);
        const BridgeHand other = deal.GetHand(leader.GetNextSeat());
        ASSERT_EQ(player.IsLeadPlausible(other.GetUnplayedCard(1), leaderHand, auction, *rubber, player), ILLEGAL);
        play.PlayCard(lead);
        while (!play.IsFinished()) {
            BridgePlayerAIPlaySituation s{};
            s.m_pbpPlay = &play;
            s.m_pbaAuction = &auction;
            player.FillPlaySituation(s);
            BridgeCardBunch hidden;
            for (int h = 0; h < 4; ++h)
                if (h != s.m_nOwnHand && h != (s.m_nOwnHand == DUMMY ? 0 : 2))
                    hidden += s.m_pbhHands[h]->GetUnplayedCards();
            ASSERT_TRUE(hidden == s.m_bcbMissingCards) << number;
            for (int h = 0; h < 4; ++h)
                for (int suit = 0; suit < 4; ++suit) {
                    if (s.m_abKnownVoids[h][suit]) {
                        ASSERT_EQ(s.m_pbhHands[h]->CountUnplayedCardsInSuit(BridgePlayerAI::GetSuitFromCode(suit)), 0);
                    }
                }
            if (s.m_nPlaySeat > 0) {
                // The winner so far by the laws: the highest trump, else the highest of the suit led.
                int best = 0;
                for (int i = 1; i < s.m_nPlaySeat; ++i) {
                    const BridgeCard& c = s.m_bcTrickCards[i];
                    const BridgeCard& w = s.m_bcTrickCards[best];
                    const bool cTrump = BridgePlayerAI::GetCodeFromSuit(c.GetSuit()) == s.m_nTrumpSuitCode;
                    const bool wTrump = BridgePlayerAI::GetCodeFromSuit(w.GetSuit()) == s.m_nTrumpSuitCode;
                    if ((cTrump && !wTrump) || (c.GetSuit() == w.GetSuit() && w.GetRank() < c.GetRank()))
                        best = i;
                }
                ASSERT_EQ(s.m_nWinningTrickCard, best) << number;
            }
            // The heuristics alone, as the trials' play-outs choose; whole decisions with their
            // trials are played below.
            s.m_pbrRubber = rubber.get();
            s.m_pbpaiOpponentUnderstanding = &player;
            player.FillPlaySuitsShown(s);
            player.FillSituation(s);
            const BridgeCard card = player.ChooseTrialCardPlay(play, s);
            ASSERT_TRUE(play.GetHandPointer(play.GetCurrentPlaySeat())->ContainsUnplayedCard(card));
            ASSERT_TRUE(play.IsCardPlayLegal(card));
            play.PlayCard(card);
        }
        int tricks = 0;
        for (const BridgeSeat* seat : kSeats)
            tricks += play.CountTricksWon(*seat);
        ASSERT_EQ(tricks, 13);
    }
    EXPECT_TRUE(log.Take().empty());
}

// Whole decisions with their trials, at each strength: every card legal, 13 tricks, no report.
TEST(BridgeAICardPlay, WholeDealsWithTrialsPlayLegally)
{
    BridgeAssertLog log;
    const char* const contracts[4] = {"3N P P P", "4S P P P", "2H P P P", "5D P P P"};
    for (u32 number = 1; number <= 4; ++number) {
        SeedDeal(number * 104729u);
        BridgeDeal deal;
        deal.Shuffle();
        const BridgeAuction auction = AuctionOf("NESW"[number % 4], contracts[number % 4]);
        const auto rubber = RubberOf(false, false);
        BridgeSAYCPlayerAI player{BridgePlayerAIStrength(number == 4 ? 2 : 1)};
        BridgePlay play;
        play.Reset();
        for (const BridgeSeat* seat : kSeats)
            play.SetHand(*seat, deal.GetHand(*seat));
        const BridgeSeat& leader = auction.GetDeclarer().GetNextSeat();
        play.Start(leader, auction.GetContract().GetBid().GetDenomination());
        play.PlayCard(player.ChooseOpeningLead(deal.GetHand(leader), auction, *rubber, player));
        while (!play.IsFinished()) {
            const BridgeCard card = player.ChooseCardPlay(play, auction, *rubber, player);
            ASSERT_TRUE(play.IsCardPlayLegal(card)) << number;
            play.PlayCard(card);
        }
        int tricks = 0;
        for (const BridgeSeat* seat : kSeats)
            tricks += play.CountTricksWon(*seat);
        ASSERT_EQ(tricks, 13);
    }
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
