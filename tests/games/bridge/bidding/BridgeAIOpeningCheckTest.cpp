// The opening rule against a second reading of it written here from the cards alone (points,
// lengths and shape counted afresh), over random hands in every seat, vulnerability and score.
#include "games/bridge/BridgeAITestSupport.h"

#include <algorithm>
#include <map>
#include <random>

namespace {

// Deals a hundred thousand hands and compares the ratings the player gives its opening calls with
// ratings worked out here by plain tests on the cards. Read turns a hand into suit lengths and
// points. SecondReading turns those, with seat, vulnerability and score, into a map from call name
// to rating, and the test collects the player's positive ratings into a map of the same form. The
// two maps must be equal, so an extra, absent or differently rated call fails as surely as a wrong
// choice.
struct Hand {
    int len[4];  // C D H S
    int pts[4];
    int hcp;
};

Hand Read(const BridgeHand& hand)
{
    Hand h{};
    const BridgeCardSuit* suits[4] = {&BridgeCard::ClubsSuit, &BridgeCard::DiamondsSuit, &BridgeCard::HeartsSuit,
                                      &BridgeCard::SpadesSuit};
    for (int s = 0; s < 4; ++s) {
        const u16 bits = hand.GetCardsInSuit(*suits[s]).GetBits();
        h.len[s] = __builtin_popcount(bits);
        // Ace bit 12, king 11, queen 10, jack 9.
        h.pts[s] = ((bits >> 12) & 1) * 4 + ((bits >> 11) & 1) * 3 + ((bits >> 10) & 1) * 2 + ((bits >> 9) & 1);
        h.hcp += h.pts[s];
    }
    return h;
}

std::string Bid(int level, int suit) { return std::to_string(level) + "CDHSN"[suit]; }

// The grades and the one call the opening rule gives: call name -> rating.
std::map<std::string, int> SecondReading(const Hand& h, int seat, bool vul, bool oppVul, int score)
{
    std::map<std::string, int> r;
    int sorted[4] = {h.len[0], h.len[1], h.len[2], h.len[3]};
    std::sort(sorted, sorted + 4, std::greater<int>());
    const int longest = sorted[0], second = sorted[1], third = sorted[2], shortest = sorted[3];
    // Length counts one for each card past four in the two longest suits, shortness one for each
    // card below three in the other three. A 5-3-3-2 gets 1 + 1 = 2 and a 4-4-3-2 gets 1, so with
    // 20 points the first reaches the 22 that 2C needs and the second stays at 21.
    int dp = std::max(0, longest - 4) + std::max(0, second - 4);
    dp += std::max(0, 3 - shortest) + std::max(0, 3 - third) + std::max(0, 3 - second);
    // Lets through 4-3-3-3, 4-4-3-2 and 5-3-3-2; the test on third turns away 5-4-2-2.
    const bool balanced = longest <= 5 && shortest >= 2 && third >= 3;
    const int C = h.len[0], D = h.len[1], H = h.len[2], S = h.len[3];
    const int hcp = h.hcp;
    // Writes the chosen call last, over a lower rating it may have been given before, and returns
    // a copy of the map.
    auto done = [&](const std::string& call) {
        r[call] = 3;
        return r;
    };

    if (balanced && hcp >= 15 && hcp <= 17) {
        if (C == 5) r["1C"] = 1;
        if (D == 5) r["1D"] = 1;
        bool strongMajor = false;
        if (S == 5) {
            // More than 5 points in the spades, such as A Q, moves the choice from 1N to 1S; A J
            // makes 5 and stays with 1N. Hearts need 8 points in the suit at 16, 6 at 17, and do
            // not displace 1N at 15.
            strongMajor = h.pts[3] > 5;
            if (!strongMajor) r["1S"] = 2;
        } else if (H == 5) {
            strongMajor = (hcp == 16 && h.pts[2] > 7) || (hcp == 17 && h.pts[2] > 5);
            if (!strongMajor) r["1H"] = 2;
        }
        if (!strongMajor) return done("1N");
        // Without a return, the strong major falls through to the suit openings at the end, which
        // choose it as the longest suit and leave 1N rated 2.
        r["1N"] = 2;
    }
    if (balanced && hcp >= 21 && hcp <= 22) {
        for (int s = 0; s < 4; ++s)
            if (h.len[s] == 5) r[Bid(1, s)] = 1;
        if (hcp == 22) r["2C"] = 1;
        return done("2N");
    }
    if (balanced && hcp >= 25 && hcp <= 27) {
        r["2C"] = 2;
        return done("3N");
    }
    // Stands after the balanced ranges, so a 5-3-3-2 with 21 points has already returned 2N
    // although it would count to 23 here.
    if (hcp >= 20 && hcp + dp >= 22) return done("2C");

    const bool preempt = seat <= 3 && ((longest >= 7 && hcp >= 5 && hcp <= 9) || (longest >= 8 && hcp >= 8 && hcp <= 13));
    if (preempt) {
        const int p = S >= 7 ? 3 : H >= 7 ? 2 : D >= 7 ? 1 : 0;
        const bool major = p >= 2;
        const int q = h.pts[p];
        // The jump to game is dropped when three of the suit already completes it: with 10 toward
        // game 3S adds 90 to make 100, and with 40 three of a minor adds 60.
        const bool game = longest >= 8 && q > 7 && !(major ? score >= 10 : score >= 40);
        bool poor = false, weak = false;
        if (vul && !oppVul) { poor = q < 4; weak = q >= 4 && q <= 6; }
        else if (vul && oppVul) { poor = q < 3; weak = q >= 3 && q <= 5; }
        else if (oppVul) { weak = q < 1; }
        else { weak = q < 3; }
        const std::string three = Bid(3, p), top = Bid(major ? 4 : 5, p);
        const int other = p == 3 ? H : S;
        if (poor) {
            // Neither a poor nor a weak suit returns: its ratings stay and the hand goes on to the
            // weak two and one-level tests, which may still end in a pass.
            r[three] = 1;
            if (game) r[top] = 1;
        } else if (weak || (major && other >= 4)) {
            r[three] = 2;
            if (game) r[top] = 2;
        } else if (game) {
            r[Bid(1, p)] = 1;
            r[Bid(2, p)] = 1;
            r[three] = 2;
            r["P"] = 2;
            return done(top);
        } else {
            r[Bid(2, p)] = 1;
            r["P"] = 2;
            return done(three);
        }
    }

    // Clubs have no branch, as 2C is the strong opening. A sound six-card suit returns here even
    // when the hand would meet the opening test below, such as 11 points with a singleton.
    if (longest >= 6 && second < 5 && hcp >= 5 && hcp <= 11) {
        if (S >= 6) {
            if (h.pts[3] < 4) r["2S"] = 1;
            else if (H == 4) r["2S"] = 2;
            else { r["P"] = 1; return done("2S"); }
        } else if (H >= 6) {
            if (h.pts[2] < 4) r["2H"] = 1;
            else if (S == 4) r["2H"] = 2;
            else { r["P"] = 1; return done("2H"); }
        } else if (D >= 6) {
            if (h.pts[1] < 4) r["2D"] = 1;
            else if (S == 4 || H == 4) r["2D"] = 2;
            else { r["P"] = 1; return done("2D"); }
        }
    }

    const bool opens = (hcp >= 13 && hcp <= 21) || (hcp == 12 && (longest >= 5 || shortest <= 1)) ||
                       (hcp == 11 && longest >= 5 && shortest <= 1);
    if (!opens) return done("P");
    if (hcp < 13) r["P"] = 1;

    if (longest >= 5) {
        int top = -1;
        // Walks down from spades, so the highest of equally long suits is chosen and a lower one
        // gets 1: five spades and five clubs give 1S, with 1C rated 1.
        for (int s = 3; s >= 0; --s)
            if (h.len[s] == longest) {
                if (top < 0) top = s;
                else r[Bid(1, s)] = 1;
            }
        return done(Bid(1, top));
    }
    std::string minor = C > D ? "1C" : D > C ? "1D" : C == 3 ? "1C" : "1D";
    if (C == D) r[C == 3 ? "1D" : "1C"] = 1;
    r[minor] = 3;
    if (seat >= 3) {
        if (S == 4) r["1S"] = 1;
        if (H == 4) r["1H"] = 1;
        // With no suit above four and both minors at three or less, the majors hold at least seven
        // cards, so one of them has four, and it must be hearts when spades do not.
        if (hcp <= 13 && C <= 3 && D <= 3) {
            r[minor] = 2;
            r[S == 4 ? "1S" : "1H"] = 3;
        }
    }
    return r;
}

TEST(BridgeAIOpening, AgreesWithASecondReadingOnRandomHands)
{
    BridgeAssertLog log;
    std::vector<BridgeCard> deck = FullDeck();
    std::mt19937 random(11);
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    const int scores[] = {0, 20, 40, 60};
    std::unique_ptr<BridgeRubber> rubbers[2][2][4];
    for (int v = 0; v < 2; ++v)
        for (int o = 0; o < 2; ++o)
            for (int s = 0; s < 4; ++s)
                rubbers[v][o][s] = RubberOf(v == 1, o == 1, scores[s], 0);
    BridgeAuction auctions[4];
    for (int seat = 0; seat < 4; ++seat)
        auctions[seat] = AuctionOf('N', seat == 0 ? "" : seat == 1 ? "P" : seat == 2 ? "P P" : "P P P");
    long preempts = 0;
    for (long n = 0; n < 100000; ++n) {
        std::shuffle(deck.begin(), deck.end(), random);
        if (n % 2 == 1) {
            // Half the hands hold a suit of six to nine cards, so preempts and weak twos are
            // tried often.
            const int suit = static_cast<int>(random() % 4);
            const int length = 6 + static_cast<int>(random() % 4);
            std::stable_partition(deck.begin(), deck.end(), [&, taken = 0](const BridgeCard& card) mutable {
                const bool inSuit = card.GetSuit() == BridgePlayerAI::GetSuitFromCode(suit) && taken < length;
                taken += inSuit ? 1 : 0;
                return inSuit;
            });
            // Mixes what lies behind the chosen cards and leaves those in front. The rest of the
            // hand can bring more of the suit, so length is a minimum.
            std::shuffle(deck.begin() + length, deck.end(), random);
        }
        const BridgeHand hand = FirstThirteen(deck);
        const int seat = static_cast<int>(random() % 4);
        const int v = static_cast<int>(random() % 2), o = static_cast<int>(random() % 2), s = static_cast<int>(random() % 4);
        // Seat n opens after n - 1 passes; North deals, so South's side is North's.
        const bool nsSeat = seat % 2 == 0;
        // The indexes are North-South vulnerable, East-West vulnerable and North-South score. An
        // East or West opener therefore swaps v and o and takes score 0, the same score the second
        // reading is given.
        BridgeRubber& rubber = *rubbers[nsSeat ? v : o][nsSeat ? o : v][nsSeat ? s : 0];
        FilledSituation filled(hand, auctions[seat], rubber);
        filled.player.EvaluateAuctionSituation(filled.situation);
        std::map<std::string, int> got;
        for (int code = 0; code < CALLCODE_COUNT; ++code) {
            const i32 rating = filled.situation.m_nCallPlausibility[code];
            if (rating > 0)
                got[CallCodeName(code)] = rating;
        }
        const std::map<std::string, int> want =
            SecondReading(Read(hand), seat + 1, v == 1, o == 1, nsSeat ? scores[s] : 0);
        ASSERT_EQ(got, want) << BridgeHandText(hand) << " seat " << seat + 1;
        preempts += want.count("3C") + want.count("3D") + want.count("3H") + want.count("3S");
    }
    // Guards against a sample that hardly touches the preempts: a hand counts when a three-level
    // suit call has a rating, chosen or not.
    EXPECT_GT(preempts, 5000);
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
