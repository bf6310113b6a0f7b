/*
 * Rates a Pitch hand and turns the rating into a bid. ChooseBid calls Setup first, because many of
 * the other methods read the seat, trump and skill it stores. EvaluateBid then tries each held
 * suit as trump, adds up its chances for high, low, jack and game, and measures the best sum
 * against a row of thresholds for the skill. The chances come from counting deals of the unseen
 * cards with Permutations and Arrangements. Lower skills mix in random draws, both in the bid and
 * in what they seem to know of the other hands.
 */
#include "games/pitch/PitchAI.h"

#include "base/RandomNumbers.h"
#include "base/Assert.h"
#include "card/TableContext.h"
#include "games/pitch/PitchState.h"
#include "base/DebugOutput.h"

PitchAI* pitchAI = nullptr;

namespace {

constexpr const char* SOURCE = "card\\pitchai";

double P(int n, int k) { return PitchAI::Permutations(n, k); }
double A(int n, int a, int b) { return PitchAI::Arrangements(n, a, b); }

// The thresholds of a bid of 2, 3, 4 and 5: the highest bid whose threshold the sum passes.
int BidFromRow(double sum, const double (&row)[4], int upTo)
{
    // 0 stands when no threshold is passed. The rows rise, so the last one passed decides: 2.8
    // against ROW_SKILL3 passes 1.75 and 2.71 but not 3.6 and gives 3.
    int bid = 0;
    for (int i = 0; i < upTo; ++i)
        if (sum > row[i])
            bid = PITCH_MIN_BID + i;
    return bid;
}

constexpr double ROW_SKILL3[4] = {1.75, 2.71, 3.6, 3.97};
constexpr double ROW_SKILL2[4] = {1.8, 2.76, 3.65, 3.95};
constexpr double ROW_SKILL2_RARE[4] = {1.65, 2.55, 3.42, 3.95};
constexpr double ROW_SKILL1[4] = {1.9, 2.86, 3.7, 3.95};
constexpr double ROW_SKILL1_RARE[4] = {1.5, 2.45, 3.3, 3.94};

} // namespace

PitchAI::PitchAI() = default;
PitchAI::~PitchAI() = default;

const CardCode* PitchAI::Hand() const { return pitchState->GetHand(m_seat); }
int PitchAI::HandCount() const { return pitchState->CountCardsInHand(m_seat); }
bool PitchAI::Holds(int rank, int suit) const { return HasCard(Hand(), PITCH_HAND_SIZE, rank, suit); }

int PitchAI::UnheldRanks(int suit, int low, int high) const
{
    int count = 0;
    for (int rank = low; rank <= high; ++rank)
        if (!Holds(rank, suit))
            ++count;
    return count;
}

int PitchAI::ChooseBid(int seat, int skill)
{
    Setup(seat, skill);
    int bid = EvaluateBid();
    if (!pitchState->IsLegalBid(bid)) {
        Assert("IsLegalBid(bid)", SOURCE, __LINE__);
        return PITCH_PASS;
    }
    return bid;
}

void PitchAI::Setup(int seat, int skill)
{
    m_seat = seat;
    m_trump = pitchState->GetTrumpSuit();
    m_skill = UsesTopSkill(seat) ? 3 : skill;
}

// The given skill holds until every seat has bid. After that the other seats are raised to 3
// against a computer bidder but keep their skill against a human one; the bidder's own seat is
// raised only when a human sits there.
bool PitchAI::UsesTopSkill(int seat) const
{
    for (int s = 0; s < PITCH_NUM_PLAYERS; ++s)
        if (pitchState->GetBid(s) == PITCH_NO_BID)
            return false;
    int bidder = pitchState->GetBidWinner();
    if (seat == bidder)
        return GetTableContext().IsPlayerHuman(seat);
    return bidder != -1 && !GetTableContext().IsPlayerHuman(bidder);
}

// Skill 1 answers by coin toss without looking; skill 2 tosses when a draw below 4 gives 0 and
// otherwise reads what the play has shown, as skill 3 does. Repeated questions can therefore get
// different answers.
bool PitchAI::SeemsVoid(int seat, int suit)
{
    if (IsSkill1()) {
        int flip = RandomBelow(2);
        return flip != 0;
    }
    if (IsSkill2()) {
        int chance = RandomBelow(4);
        if (chance == 0) {
            int flip = RandomBelow(2);
            return flip != 0;
        }
    }
    return pitchState->IsShownVoid(seat, suit);
}

int PitchAI::CountInSuit(int suit) const { return CountCardsInSuit(Hand(), PITCH_HAND_SIZE, suit); }

int PitchAI::CountInRange(int suit, int low, int high) const
{
    return CountCardsInRankRange(Hand(), PITCH_HAND_SIZE, suit, low, high);
}

CardCode PitchAI::GetHighestCard(int seat, int suit) const { return pitchState->GetHighestInHand(seat, suit); }

namespace {

// An empty card passes straight through, which lets the second- and third-highest lookups chain:
// with only king and 9 held they give the 9, then EMPTY_CARD.
CardCode NextLowerHeld(int seat, CardCode card)
{
    if (card == EMPTY_CARD)
        return EMPTY_CARD;
    const CardCode* hand = pitchState->GetHand(seat);
    for (int rank = GetRank(card) - 1; rank >= TWO; --rank)
        if (HasCard(hand, PITCH_HAND_SIZE, rank, GetSuit(card)))
            return MakeCard(rank, GetSuit(card));
    return EMPTY_CARD;
}

CardCode NextHigherHeld(int seat, CardCode card)
{
    if (card == EMPTY_CARD)
        return EMPTY_CARD;
    const CardCode* hand = pitchState->GetHand(seat);
    for (int rank = GetRank(card) + 1; rank <= ACEHIGH; ++rank)
        if (HasCard(hand, PITCH_HAND_SIZE, rank, GetSuit(card)))
            return MakeCard(rank, GetSuit(card));
    return EMPTY_CARD;
}

} // namespace

CardCode PitchAI::GetSecondHighestCard(int seat, int suit) const
{
    return NextLowerHeld(seat, GetHighestCard(seat, suit));
}

CardCode PitchAI::GetThirdHighestCard(int seat, int suit) const
{
    return NextLowerHeld(seat, GetSecondHighestCard(seat, suit));
}

CardCode PitchAI::GetLowestCard(int seat, int suit) const
{
    if (suit < CLUBS || suit > SPADES)
        return EMPTY_CARD;
    const CardCode* hand = pitchState->GetHand(seat);
    for (int rank = TWO; rank <= ACEHIGH; ++rank)
        if (HasCard(hand, PITCH_HAND_SIZE, rank, suit))
            return MakeCard(rank, suit);
    return EMPTY_CARD;
}

CardCode PitchAI::GetSecondLowestCard(int seat, int suit) const
{
    return NextHigherHeld(seat, GetLowestCard(seat, suit));
}

CardCode PitchAI::GetThirdLowestCard(int seat, int suit) const
{
    return NextHigherHeld(seat, GetSecondLowestCard(seat, suit));
}

bool PitchAI::IsLowerCardOut(CardCode card)
{
    int rank = GetRank(card);
    int suit = GetSuit(card);
    bool out = false;
    for (int r = rank - 1; r >= TWO && !out; --r)
        out = pitchState->IsCardOut(MakeCard(r, suit));
    // Nothing lies below a two, so that answer is left alone. For higher ranks the lower skills
    // may replace the finding by a coin toss.
    if (rank > TWO) {
        if (IsSkill1()) {
            int chance = RandomBelow(3);
            if (chance > 0) {
                int flip = RandomBelow(2);
                out = flip != 0;
            }
        } else if (IsSkill2()) {
            int chance = RandomBelow(4);
            if (chance == 0) {
                int flip = RandomBelow(2);
                out = flip != 0;
            }
        }
    }
    return out;
}

double PitchAI::Factorial(int n)
{
    if (n < 0) {
        Assert("n >= 0", SOURCE, __LINE__);
        return -1;
    }
    double f = 1;
    for (int i = 2; i <= n; ++i)
        f *= i;
    return f;
}

double PitchAI::Permutations(int n, int k)
{
    if (n < 0 || k < 0 || k > n) {
        Assert("n >= 0 && k >= 0 && k <= n", SOURCE, __LINE__);
        return -1;
    }
    double p = 1;
    for (int i = 0; i < k; ++i)
        p *= n - i;
    return p;
}

double PitchAI::Arrangements(int n, int a, int b)
{
    if (n < 0 || a < 0 || b < 0 || a > n || b > n) {
        Assert("n >= 0 && a <= n && b <= n", SOURCE, __LINE__);
        return -1;
    }
    // With a + b equal to n this counts choices: 6, 4, 2 gives 15. The estimates also pass a + b
    // of 5, where the sixth place goes to one particular card: 6, 3, 2 gives 60.
    return Factorial(n) / (Factorial(a) * Factorial(b));
}

// The chance that none of k given cards lies with an opponent who may hold the suit. Own cards and
// those of seats shown void leave the unseen pool. At the deal, with 6 cards in each of four
// hands, 46 are unseen and 18 are with opponents, so one card gives 28/46, about 0.61. The pool
// less k must not fall below withOpponents, or Permutations reports it.
double PitchAI::ProbNoneWithOpponents(int k, int suit) const
{
    int unseen = 52 - pitchState->CountAllCardsPlayed();
    int withOpponents = 0;
    for (int s = 0; s < PITCH_NUM_PLAYERS; ++s) {
        int held = pitchState->CountCardsInHand(s);
        bool mayHold = s != m_seat && (suit == NOSUIT || !pitchState->IsShownVoid(s, suit));
        if (mayHold)
            withOpponents += held;
        else
            unseen -= held;
    }
    return Permutations(unseen - k, withOpponents) / Permutations(unseen, withOpponents);
}

double PitchAI::ProbHighest(CardCode card) const
{
    // Every higher rank counts as lying elsewhere, so this fits the hand's highest card of the
    // suit: an ace gives 1, a king at the deal about 0.61.
    return ProbNoneWithOpponents(ACEHIGH - GetRank(card), GetSuit(card));
}

double PitchAI::ProbLowest(CardCode card) const { return ProbNoneWithOpponents(GetRank(card) - TWO, GetSuit(card)); }

bool PitchAI::IsThreat(int seat) const
{
    int target = pitchState->GetTargetScore();
    int score = pitchState->GetScore(seat);
    if (target - score < 4)
        return true;
    if (!IsSkill3())
        return false;
    int lead = score - pitchState->GetScore(m_seat);
    // Fewer than 4 to go was settled above, so the last clause adds one case: exactly 4 to go with
    // a lead of 3 over this seat.
    return lead > 3 || (lead > 2 && target - score < 5);
}

// The chance that no opponent holds as many of the suit's higher cards as this hand holds cards of
// the suit. The three opponents' counts are a, b and c, each below n. EvaluateBid multiplies by
// ProbLowest to allow for the lower cards.
double PitchAI::EstimateLowByLength(CardCode lowest) const
{
    int n = CountInSuit(GetSuit(lowest));
    // Unheld cards above the lowest: with 5, 9 and king, 10 are unheld and 3 lie below the 5, so x
    // is 7.
    int x = (13 - n) - (GetRank(lowest) - TWO);
    double sum = 0;
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b)
            for (int c = 0; c < n; ++c) {
                int k = a + b + c;
                if (k > x)
                    continue;
                sum += P(x, k) * P(46 - x, 18 - k) * A(6, 6 - a, a) * A(6, 6 - b, b) * A(6, 6 - c, c);
            }
    return sum / P(46, 18);
}

// The chance of scoring low with a lower card, L, held by an opponent. That opponent has k of the
// m unheld ranks between L and the own highest, and the other two hold nothing above that highest
// or below L. The factor (1 - sub) takes off the cases where a second opponent has a card between
// the own top ranks.
double PitchAI::EstimateLowCapture(CardCode lowest) const
{
    int suit = GetSuit(lowest);
    int r = GetRank(lowest);
    int n = CountInSuit(suit);
    int h1 = GetRank(GetHighestCard(m_seat, suit));
    int h2 = GetRank(GetSecondHighestCard(m_seat, suit));
    int h3 = GetRank(GetThirdHighestCard(m_seat, suit));
    double total = 0;
    for (int k = 0; k < n; ++k) {
        double sub = 0;
        for (int L = TWO; L < r; ++L) {
            int m = UnheldRanks(suit, L + 1, h1 - 1);
            // The count m cannot grow as L rises, so no later L can fit k either.
            if (k > m)
                break;
            if (k > 0) {
                sub = 0;
                // Declared outside the loop because the k > 1 term reads it afterwards, when it
                // has reached h1.
                int v = h2 + 1;
                for (; v < h1; ++v) {
                    int t = UnheldRanks(suit, L + 1, v - 1) - k;
                    for (int q = 1; q <= 5 && q <= t; ++q)
                        sub += 2 * P(t, q) * P(n + 27, 5 - q) * P(34 - (14 - h1) - (v - h2) - (L - 2), 6)
                               * A(6, 5 - q, q) / P(40, 12);
                }
                if (k > 1) {
                    for (int w = h3 + 1; w < h2; ++w) {
                        int t = UnheldRanks(suit, L + 1, w - 1) - k;
                        for (int q = 2; q <= 5 && q <= t; ++q)
                            sub += 2 * P(t, q) * P(n + 27, 5 - q)
                                   * P(34 - (14 - h1) - (v - h2) - (w - h3) - (L - 2), 6) * A(6, 5 - q, q)
                                   / P(40, 12);
                    }
                }
            }
            // The n + 33 is the number of unseen cards outside the suit: 46 less 13 - n, so 36
            // with three held.
            total += 3 * P(m, k) * P(n + 33, 5 - k) * A(6, 5 - k, k) * P(40 - (14 - h1) - (L - 2), 12) * (1 - sub)
                     / P(46, 18);
        }
    }
    return total;
}

// One less the chance that an opponent holds a queen, king or ace missing here together with at
// least n - 1 lower cards: with three in the suit, an opponent with fewer than two lower cards is
// no danger to the jack. EvaluateBid asks only when the jack is held.
double PitchAI::EstimateJack(int suit) const
{
    int n = CountInSuit(suit);
    double sum = 0;
    int m = 0;
    for (int J = QUEEN; J <= ACEHIGH; ++J) {
        if (Holds(J, suit))
            continue;
        m += (ACEHIGH - J + 1) - UnheldRanks(suit, J, ACEHIGH);
        int t = UnheldRanks(suit, TWO, J - 1);
        for (int q = n - 1; q <= 5 && q <= t; ++q)
            sum += 3 * P(t, q) * P(n + 33, 5 - q) * P(40 - (14 - J) + m, 12) * A(6, 5 - q, q) / P(46, 18);
    }
    return 1 - sum;
}

// The chance that the highest card is the top one out, plus, when the second highest is at least a
// ten, the chance that it holds up too. Ace and king give 1 + 1, so the result can pass 1.
double PitchAI::EstimateGameInSuit(int suit, int count) const
{
    double base = ProbHighest(GetHighestCard(m_seat, suit));
    int h1 = GetRank(GetHighestCard(m_seat, suit));
    int h2 = GetRank(GetSecondHighestCard(m_seat, suit));
    if (h2 < TEN || count <= 1)
        return base;
    double sum = 0;
    for (int v = h2 + 1; v <= ACEHIGH; ++v) {
        if (Holds(v, suit))
            continue;
        int t = UnheldRanks(suit, TWO, v - 1);
        // Minus the number of unseen cards above v, which the other two opponents must not hold.
        // With ace and jack held, a queen leaves the king and gives -1.
        int d = v > h1 ? -(14 - v) : -(14 - h1) - (h1 - 1 - v);
        for (int q = 1; q <= 5 && q <= t; ++q)
            sum += 3 * P(t, q) * P(count + 33, 5 - q) * A(6, 5 - q, q) * P(d + 40, 12) / P(46, 18);
    }
    return base + (1 - sum);
}

// What tens in the hand add to the game estimate of trump suit s, before it is scaled.
double PitchAI::SuitGameBonus(int s) const
{
    int cs = CountInSuit(s);
    double game = 0;
    for (int t = CLUBS; t <= SPADES; ++t) {
        int ct = CountInSuit(t);
        if (ct == 0 || !Holds(TEN, t))
            continue;
        if (t == s) {
            // Starts as the trumps beside the ten, then loses the chance that the lowest card is
            // the low, and a share for a jack in a short suit. Ace, king and ten give 2 and earn
            // 1; jack and ten alone give 0 and earn nothing.
            double d = cs - 1;
            CardCode lowest = GetLowestCard(m_seat, s);
            if (GetRank(lowest) < TEN)
                d -= ProbLowest(lowest);
            if (Holds(JACK, s)) {
                if (cs == 2)
                    d -= 1;
                else if (cs == 3)
                    d -= 0.5;
                else if (cs == 4)
                    d -= 0.1;
            }
            if (d >= 2)
                game += 1;
            else if (d >= 1.8)
                game += 0.75;
            else if (d >= 1)
                game += 0.5;
            else if (d >= 0.5)
                game += 0.25;
        } else if (cs != 1) {
            if (ct == 1) {
                if (cs > 2)
                    game += 0.15;
            } else if (ct == 2) {
                for (int rank = JACK; rank <= ACEHIGH; ++rank)
                    game += Holds(rank, t) ? 0.5 : 0.25;
            } else {
                game += 0.75;
            }
        }
    }
    return game;
}

int PitchAI::EvaluateBid()
{
    m_preferredSuit[m_seat] = 0;
    // Worked out once over all suits, since it does not depend on which of them is tried as trump.
    double gameAll = 0;
    for (int t = CLUBS; t <= SPADES; ++t) {
        int ct = CountInSuit(t);
        if (ct == 0)
            continue;
        double g = EstimateGameInSuit(t, ct);
        DebugPrintf("suit for game: %f, suit: %d, player: %d\n", g, t, m_seat);
        gameAll += g;
    }

    // Indexed by suit code, so slot 0 stays unused and a suit not held starts at 0.
    double sum[5] = {};
    for (int s = CLUBS; s <= SPADES; ++s) {
        int cs = CountInSuit(s);
        if (cs == 0)
            continue;
        CardCode lowest = GetLowestCard(m_seat, s);
        double high = ProbHighest(GetHighestCard(m_seat, s));
        double low1 = EstimateLowByLength(lowest) * ProbLowest(lowest);
        double low2 = EstimateLowCapture(lowest);
        // Two ways to score low are added: the own lowest card is the lowest out, or a lower one
        // is captured. Both are estimates, so the sum is capped at 1.
        double low = low1 + low2;
        if (low > 1)
            low = 1;
        double jack = Holds(JACK, s) ? EstimateJack(s) : 0;
        // Example: 2.0 over all suits, 1 for a third trump and a bonus of 0.5 make 3.5, and 3.5 /
        // 5 gives 0.7.
        double game = gameAll;
        if (cs > 2)
            game += cs - 2;
        game += SuitGameBonus(s);
        game /= 5;
        if (game > 1)
            game = 1;
        if ((IsSkill2() || IsSkill3()) && cs == 1)
            game *= 0.67;
        sum[s] = high + low + jack + game;
        DebugPrintf("low1 prob: %f, suit: %d, player: %d\n", low1, s, m_seat);
        DebugPrintf("low2 prob: %f, suit: %d, player: %d\n", low2, s, m_seat);
        DebugPrintf("jack prob: %f, suit: %d, player: %d\n", jack, s, m_seat);
        DebugPrintf("high prob: %f, suit: %d, player: %d\n", high, s, m_seat);
        DebugPrintf("low prob: %f, suit: %d, player: %d\n", low, s, m_seat);
        DebugPrintf("game prob: %f, suit: %d, player: %d\n", game, s, m_seat);
    }

    int best = 0;
    double bestSum = 0;
    for (int s = CLUBS; s <= SPADES; ++s) {
        int cs = CountInSuit(s);
        // The limit drops with length: three cards headed by a jack lose 0.2 when the lowest is
        // under a 7, four when it is under a 6.
        if ((IsSkill2() || IsSkill3()) && GetRank(GetHighestCard(m_seat, s)) == JACK
            && GetRank(GetLowestCard(m_seat, s)) < TEN - cs)
            sum[s] -= 0.2;
        DebugPrintf("Bid Sum: %f, suit: %d, player: %d\n", sum[s], s, m_seat);
        if (sum[s] > 0 && sum[s] > bestSum) {
            bestSum = sum[s];
            best = s;
        }
    }
    m_preferredSuit[m_seat] = best;
    double B = bestSum;

    // Suits held whose highest card lies below the given rank, and those headed by exactly it.
    auto suitsHeadedBelow = [&](int rank) {
        int count = 0;
        for (int s = CLUBS; s <= SPADES; ++s)
            if (CountInSuit(s) > 0 && GetRank(GetHighestCard(m_seat, s)) < rank)
                ++count;
        return count;
    };
    auto suitsHeadedBy = [&](int rank) {
        int count = 0;
        for (int s = CLUBS; s <= SPADES; ++s)
            if (CountInSuit(s) > 0 && GetRank(GetHighestCard(m_seat, s)) == rank)
                ++count;
        return count;
    };

    int bid = 0;
    if (IsSkill3()) {
        bid = BidFromRow(B, ROW_SKILL3, 4);
        // The top bid needs an ace at the head of every suit held; otherwise it falls to 4.
        if (bid == PITCH_SMUDGE && suitsHeadedBelow(ACEHIGH) > 0)
            bid = 4;
    } else if (IsSkill2()) {
        bid = BidFromRow(B, ROW_SKILL2, 3);
        int rare = RandomBelow(25);
        if (rare == 0) {
            int raised = BidFromRow(B, ROW_SKILL2_RARE, 3);
            if (raised > bid)
                bid = raised;
        }
        if (B > ROW_SKILL2[3]) {
            bid = PITCH_SMUDGE;
            // Looser than skill 3: one suit headed by a king is allowed, but two such suits or a
            // lower head bring the bid down to 4.
            if (suitsHeadedBelow(KING) > 0 || suitsHeadedBy(KING) >= 2)
                bid = 4;
        }
    } else if (IsSkill1()) {
        bid = BidFromRow(B, ROW_SKILL1, 4);
        int rare = RandomBelow(9);
        if (rare == 0) {
            int raised = BidFromRow(B, ROW_SKILL1_RARE, 4);
            if (raised > bid)
                bid = raised;
        } else {
            // Skill 1 also underbids at times: a 3 becomes a 2, and a 2 becomes a pass.
            int drop = RandomBelow(5);
            if (drop == 0) {
                --bid;
                if (bid < PITCH_MIN_BID)
                    bid = PITCH_PASS;
            }
        }
    }

    if (!pitchState->IsLegalBid(bid))
        bid = PITCH_PASS;
    if (IsSkill1())
        return bid;

    if (!pitchState->IsLegalBid(PITCH_PASS)) {
        int high = pitchState->GetHighBid();
        int winner = pitchState->GetBidWinner();
        bool threat = winner != -1 && IsThreat(winner);
        if (high == 2 && threat) {
            if (B > 2.65) {
                bid = 3;
            } else if (B > 2.5) {
                int chance = RandomBelow(3);
                if (chance == 0)
                    bid = 3;
            }
        } else if (high == 3 && threat && B > 3.5) {
            bid = 4;
        } else if (high == 4 && IsSkill3() && threat && B > 3.95) {
            bid = suitsHeadedBelow(ACEHIGH) > 0 ? PITCH_PASS : PITCH_SMUDGE;
        }
    }

    bool lastToSpeak = true;
    for (int s = 0; s < PITCH_NUM_PLAYERS; ++s)
        if (s != m_seat && pitchState->GetBid(s) == PITCH_NO_BID)
            lastToSpeak = false;
    // Nobody is left to outbid the last seat, so it takes the lowest legal bid: a hand worth 4
    // bids 3 if 3 is legal and 2 is not.
    if (lastToSpeak && bid > PITCH_MIN_BID) {
        for (int smaller = PITCH_MIN_BID; smaller < bid; ++smaller)
            if (pitchState->IsLegalBid(smaller)) {
                bid = smaller;
                break;
            }
    }
    return bid;
}
