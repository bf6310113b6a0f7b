// Claims against an exhaustive search: in random end positions, whenever the claim is offered,
// every legal way of playing the remaining tricks leaves all of them to the claimer.
#include "SpadesTestSupport.h"

#include "veklib/platform/Random.h"

#include <algorithm>
#include <unordered_set>

namespace {

int CardIndex(CardCode c) { return (GetSuit(c) - 1) * 13 + GetRank(c) - 2; }

// The remaining tricks played out in every legal order. The claimer leads each trick as long as
// it wins; a state is the set of cards still held (one bit a card, each seat its own bits) and
// whether spades are broken.
class ClaimSearch {
public:
    ClaimSearch(const std::vector<CardCode> hands[4], int claimer, bool broken) : m_claimer(claimer)
    {
        for (int seat = 0; seat < 4; ++seat)
            for (CardCode c : hands[seat])
                m_hand[seat] |= u64{1} << CardIndex(c);
        m_broken = broken;
    }
    bool ClaimerWinsAll()
    {
        return Wins(m_hand[0] | m_hand[1] | m_hand[2] | m_hand[3], m_broken);
    }
    long Nodes() const { return m_nodes; }

private:
    static u64 SuitBits(int suit) { return u64{0x1FFF} << (13 * (suit - 1)); }
    static CardCode CardAt(int i) { return MakeCard(i % 13 + 2, i / 13 + 1); }
    bool Wins(u64 cards, bool broken)
    {
        if (cards == 0)
            return true;
        const u64 key = cards | (u64{broken} << 63);
        if (m_good.count(key))
            return true;
        const u64 mine = cards & m_hand[m_claimer];
        const bool onlySpades = (mine & ~SuitBits(SPADES)) == 0;
        for (int i = 0; i < 52; ++i) {
            if (!(mine >> i & 1))
                continue;
            const CardCode lead = CardAt(i);
            if (GetSuit(lead) == SPADES && !broken && !onlySpades)
                continue;
            CardCode trick[4] = {};
            trick[m_claimer] = lead;
            if (!Follow(cards & ~(u64{1} << i), broken, trick, 1))
                return false;
        }
        m_good.insert(key);
        return true;
    }
    bool Follow(u64 cards, bool broken, CardCode trick[4], int played)
    {
        ++m_nodes;
        if (played == 4) {
            int winner = m_claimer;
            const int led = GetSuit(trick[m_claimer]);
            bool spade = false;
            for (int seat = 0; seat < 4; ++seat) {
                const CardCode c = trick[seat], w = trick[winner];
                spade = spade || GetSuit(c) == SPADES;
                if ((GetSuit(c) == SPADES && GetSuit(w) != SPADES) ||
                    (GetSuit(c) == GetSuit(w) && GetRank(c) > GetRank(w) && (GetSuit(c) == led || GetSuit(c) == SPADES)))
                    winner = seat;
            }
            return winner == m_claimer && Wins(cards, broken || spade);
        }
        const int seat = (m_claimer + played) % 4;
        const u64 held = cards & m_hand[seat];
        const u64 followers = held & SuitBits(GetSuit(trick[m_claimer]));
        const u64 choices = followers ? followers : held;
        for (int i = 0; i < 52; ++i) {
            if (!(choices >> i & 1))
                continue;
            trick[seat] = CardAt(i);
            if (!Follow(cards & ~(u64{1} << i), broken, trick, played + 1))
                return false;
        }
        return true;
    }

    int m_claimer;
    u64 m_hand[4] = {};
    bool m_broken = false;
    long m_nodes = 0;
    std::unordered_set<u64> m_good;
};

// Strength for the biased deals: spades above everything, then rank.
int Strength(CardCode c) { return (GetSuit(c) == SPADES ? 100 : 0) + GetRank(c); }

class SpadesClaimSearch : public SpadesTable {
public:
    // A random position with `left` tricks to play: hands of `left` cards, the other cards in the
    // completed tricks. With `favour` the leader gets the strongest of the cards still held.
    void RandomPosition(Random& random, int left, bool favour, std::vector<CardCode> hands[4])
    {
        StartHand(0);
        SetBids(3, 3, 3, 4);
        CardCode deck[52];
        for (int i = 0; i < 52; ++i)
            deck[i] = MakeCard(i % 13 + 2, i / 13 + 1);
        for (int i = 51; i > 0; --i)
            std::swap(deck[i], deck[random.GetRandom(static_cast<u32>(i + 1))]);
        const int leader = static_cast<int>(random.GetRandom(4));
        std::vector<CardCode> held(deck, deck + 4 * left);
        if (favour)
            std::sort(held.begin(), held.end(), [](CardCode a, CardCode b) { return Strength(a) > Strength(b); });
        for (int seat = 0; seat < 4; ++seat)
            hands[seat].clear();
        for (int i = 0; i < 4 * left; ++i) {
            // Favoured: the leader takes the first `left` cards, the others the rest in turn.
            const int seat = favour ? (i < left ? leader : (leader + 1 + (i - left) % 3) % 4) : i % 4;
            hands[seat].push_back(held[i]);
        }
        for (int t = 0; t < 13 - left; ++t) {
            SpadesTrickRecord& tr = R().tricks[t];
            tr.leader = 0;
            for (int seat = 0; seat < 4; ++seat)
                tr.cards[seat] = deck[4 * left + 4 * t + seat];
        }
        R().trickNumber = static_cast<i8>(14 - left);
        R().leader = static_cast<i8>(leader);
        for (int seat = 0; seat < 4; ++seat) {
            u16* hand = R().players[seat].hand;
            std::memset(hand, 0, SPADES_HAND_SIZE * sizeof(u16));
            std::copy(hands[seat].begin(), hands[seat].end(), hand);
            SortCards(hand, SPADES_HAND_SIZE);
        }
    }
};

} // namespace

TEST_F(SpadesClaimSearch, AnOfferedClaimWinsEveryRemainingTrick)
{
    Random random(2024);
    int offered = 0, refused = 0, refusedButLosable = 0;
    long nodes = 0;
    // Mostly up to four tricks left, every tenth position five (the search grows fast).
    for (int n = 0; n < 600; ++n) {
        const int left = n % 10 == 9 ? 5 : 1 + static_cast<int>(random.GetRandom(4));
        std::vector<CardCode> hands[4];
        RandomPosition(random, left, n % 2 == 0, hands);
        const int leader = R().leader;
        const bool claim = state.CanClaim(leader);
        if (left == 1) {
            EXPECT_FALSE(claim) << "a claim in trick 13";
        }
        ClaimSearch search(hands, leader, state.AreSpadesBroken(false));
        const bool wins = search.ClaimerWinsAll();
        nodes += search.Nodes();
        if (claim) {
            ++offered;
            EXPECT_TRUE(wins) << "position " << n;
        } else {
            ++refused;
            refusedButLosable += !wins;
        }
    }
    // The positions reach both sides of the rule, and the search does find lost tricks.
    EXPECT_GT(offered, 100);
    EXPECT_GT(refusedButLosable, 100);
    EXPECT_GT(nodes, 10000);
    EXPECT_EQ(spadesAssertsSeen, 0);
}

TEST_F(SpadesClaimSearch, NoClaimBeforeTheSixthTrick)
{
    Random random(77);
    for (int n = 0; n < 200; ++n) {
        const int left = 9 + static_cast<int>(random.GetRandom(5)); // tricks 1 to 5
        std::vector<CardCode> hands[4];
        RandomPosition(random, left, true, hands);
        EXPECT_FALSE(state.CanClaim(R().leader)) << "trick " << int(R().trickNumber);
    }
    // The same hand of all the winners one trick later may claim.
    SuitPerSeat(5);
    EXPECT_TRUE(state.CanClaim(3));
    SuitPerSeat(4);
    EXPECT_FALSE(state.CanClaim(3));
}
