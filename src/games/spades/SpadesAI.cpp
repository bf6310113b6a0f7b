// The computer player's picture of the table, the estimates every decision shares, and the bid.
#include "games/spades/SpadesAI.h"

#include "games/spades/SpadesState.h"
#include "base/RandomNumbers.h"
#include "base/Assert.h"

#include <algorithm>
#include <cstring>

// Each decision starts in AnalyzeHand, which copies seats, scores, bids, tricks and table cards
// from spadesState into members; the estimates read those members and the hand itself. ChooseBid
// runs it and then EvaluateBid, which tries a blind nil, then a nil, and otherwise adds up
// side-suit and spade tricks and fits the sum to the other bids. Skill moves the thresholds, and
// levels 1 and 2 also blur some answers with random numbers.
SpadesAI* spadesAI = nullptr;

namespace {
constexpr const char* kSource = "card\\spadesai";
}

// Both counters go up before the assertion, which carries the caller's line so that the report
// points at the decision and not here.
void SpadesAI::Fallback(SpadesFallback kind, int line)
{
    ++m_fallbacks[kind];
    ++m_fallbackAssertions;
    Assert("false", kSource, line);
}

int SpadesAI::ChooseBid(int seat, int skillLevel)
{
    AnalyzeHand(seat, skillLevel);
    return EvaluateBid();
}

void SpadesAI::AnalyzeHand(int seat, int skillLevel)
{
    const SpadesState& s = *spadesState;
    const SpadesRecord& r = s.GetRecord();
    me = seat;
    partner = SpadesState::GetPartnerSeat(me);
    // A pointer into the record, not a copy, while suitCount below is a snapshot. Run AnalyzeHand
    // again after a card is played, or the two disagree.
    hand = r.players[me].hand;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        suitCount[suit] = CountInSuit(suit);
    leftOpponent = SpadesState::GetNextPlayer(me);
    rightOpponent = SpadesState::GetNextPlayer(SpadesState::GetPartnerSeat(me));

    ourScore = s.GetTeamScore(me, &ourBags);
    theirScore = s.GetTeamScore(leftOpponent, &theirBags);

    myBid = s.GetBid(me);
    partnerBid = s.GetBid(partner);
    leftBid = s.GetBid(leftOpponent);
    rightBid = s.GetBid(rightOpponent);
    // A seat still to bid adds its -1 to these sums, so they mean something only once all four
    // bids are in.
    ourBid = myBid + partnerBid;
    theirBid = leftBid + rightBid;
    totalBid = ourBid + theirBid;

    myTricks = s.GetTricksWon(me);
    partnerTricks = s.GetTricksWon(partner);
    leftTricks = s.GetTricksWon(leftOpponent);
    rightTricks = s.GetTricksWon(rightOpponent);

    partnerPlay = s.GetPlayerCardPlayed(partner);
    opponent1Play = s.GetPlayerCardPlayed(leftOpponent);
    opponent2Play = s.GetPlayerCardPlayed(rightOpponent);

    leader = s.GetLeader();
    ledSuit = 0;
    ledSuitCount = 0;
    CardCode led = s.GetPlayerCardPlayed(leader);
    if (leader != me && led != EMPTY_CARD) {
        ledSuit = GetSuit(led);
        for (int t = 1; t < r.trickNumber && t <= SPADES_NUM_TRICKS; ++t) {
            const SpadesTrickRecord& tr = r.tricks[t - 1];
            if (tr.leader >= 0 && GetSuit(tr.cards[tr.leader]) == ledSuit)
                ++ledSuitCount;
        }
    }

    std::memset(dealtHand, 0, sizeof dealtHand);
    int n = 0;
    // Earlier tricks fill the front in order of play and the cards still held follow, so dealtHand
    // + (t - 1) is the hand as trick t began. In trick 4, slots 0 to 2 hold what was played and
    // slot 3 starts the present hand.
    for (int t = 1; t < r.trickNumber && t <= SPADES_NUM_TRICKS && n < SPADES_HAND_SIZE; ++t)
        dealtHand[n++] = r.tricks[t - 1].cards[me];
    for (int i = 0; i < SPADES_HAND_SIZE && hand[i] != EMPTY_CARD && n < SPADES_HAND_SIZE; ++i)
        dealtHand[n++] = hand[i];

    skill = s.IsTeamHuman(me) ? 3 : skillLevel;
    yieldToPartner = 0;
}

int SpadesAI::CountInRange(int suit, int low, int high) const
{
    return CountCardsInRankRange(hand, SPADES_HAND_SIZE, suit, low, high);
}

int SpadesAI::SumRanks(int suit) const { return SumRanksInSuit(hand, SPADES_HAND_SIZE, suit); }

// Stops at the first empty slot, so the hand must stay packed to the front.
bool SpadesAI::HoldsCard(CardCode card) const
{
    for (int i = 0; i < SPADES_HAND_SIZE && hand[i] != EMPTY_CARD; ++i)
        if (hand[i] == card)
            return true;
    return false;
}

int SpadesAI::FindCard(int rank, int suit) const { return FindCardIndex(hand, SPADES_HAND_SIZE, rank, suit); }

// The true answer is that my cards and the played ones make up all 13, such as 4 held and 9
// played. Skill 1 flips a coin instead; skill 2 does so one time in four.
bool SpadesAI::AreOthersOutOfSuit(int suit)
{
    if (skill == 1 || (skill == 2 && RandomBelow(4) == 0))
        return RandomBelow(2) == 0;
    return CountInSuit(suit) + spadesState->CountCardsPlayed(suit) == 13;
}

// One plus the higher cards of the suit still unplayed, my own included: with the ace played and
// king and queen not, the jack stands third. Skill 1 then shifts this by up to 3 either way, skill
// 2 by up to 1.
int SpadesAI::GetCardStanding(CardCode card)
{
    int suit = GetSuit(card), rank = GetRank(card);
    int s = 1;
    bool found = false;
    for (int r = ACEHIGH; r >= TWO; --r) {
        if (r == rank) {
            found = true;
            break;
        }
        if (!spadesState->WasCardPlayed(r, suit))
            ++s;
    }
    if (!found) {
        Assert("false", kSource, __LINE__);
        return s;
    }
    if (skill == 1)
        s = std::clamp(s + 3 - RandomBelow(7), 1, 13);
    else if (skill == 2)
        s = std::clamp(s + 1 - RandomBelow(3), 1, 13);
    return s;
}

// Points the bid would earn if made: 4 gives 40, nil 100, double when blind. A seat still to bid
// (-1) is taken as a bid of 3.
int SpadesAI::BidValue(int bid, bool blind)
{
    int value = bid == -1 ? 30 : bid == 0 ? 100 : 10 * bid;
    return blind ? 2 * value : value;
}

int SpadesAI::EvaluateBid()
{
    if (ShouldBidBlindNil())
        return 100;
    if (ShouldBidNil())
        return 0;

    const double t = SideTricks() + SpadeTricks();
    // The cast cuts the fraction off: 3.75 gives bid 3 and f 0.75, which skill 2 and 3 round up to
    // 4 unless partner bid 5 or more.
    int bid = static_cast<int>(t);
    const double f = t - bid;
    bool rounded = false;
    if (skill >= 2) {
        if (f > 0.5 && partnerBid < 5) {
            ++bid;
            rounded = true;
        }
    } else {
        if (f > 0.5 && RandomBelow(1000) / 1000.0 > f) {
            ++bid;
            rounded = true;
        }
        if (RandomBelow(10) == 0)
            bid += RandomBelow(4) == 0 ? 1 : -1;
    }
    if (skill >= 2 && leftBid != -1) {
        // Bidding last: keep the table's total in reach.
        const int o = leftBid + rightBid + partnerBid;
        // With 10 bid by the others and t = 3.4, bid 3 would make 13; the excess of 0.4 is within
        // 0.6, so it drops to 2. At t = 3.7 the excess is 0.7 and the bid is 3.
        if (o + bid > 12)
            bid = o + t - 13 <= 0.6 ? 12 - o : 13 - o;
        if (o + bid <= 8 && !rounded)
            ++bid;
    }
    // Zero would mean nil, which was refused above; the cut can give zero or less when the others'
    // bids already use up the tricks.
    return std::clamp(bid, 1, SPADES_HAND_SIZE);
}

// Needs a partner bid above nil already made, then compares both teams' scores as if the bids were
// made, with 30 standing for my own.
bool SpadesAI::ShouldBidBlindNil()
{
    if (partnerBid == -1 || partnerBid == 0)
        return false;
    const SpadesState& s = *spadesState;
    const int p = s.GetPlayTo();
    const int theirProjected = theirScore + BidValue(leftBid, s.IsBlind(leftOpponent)) +
                               BidValue(rightBid, s.IsBlind(rightOpponent));
    const int ourProjected = ourScore + 30 + BidValue(partnerBid, s.IsBlind(partner));
    // For a target of 500, their 3 bags and our 4 ask for at least 516 on their side and at most
    // 438 on ours.
    if (skill == 1)
        return theirProjected >= p + 10 + 2 * theirBags && ourProjected <= p - 50 - 2 * (10 - ourBags);
    if (leftBid == 0 || rightBid == 0)
        return false;
    return theirProjected >= p && leftBid + rightBid + std::max(partnerBid, 0) >= 10 && theirBags <= 8 &&
           ourProjected <= p - 20;
}

bool SpadesAI::ShouldBidNil()
{
    const int p = spadesState->GetPlayTo();
    const int spades = suitCount[SPADES];
    if (skill >= 2) {
        if (ourScore >= p - 50 && theirScore < p - 200)
            return false;
        if (partnerBid == 0)
            return false;
    }
    if (CountInRange(SPADES, JACK, ACEHIGH) > 0)
        return false;
    if (spades > (skill == 1 ? 4 : 3))
        return false;
    if (skill == 3) {
        if (spades == 3 && CountInRange(SPADES, TWO, FIVE) < 2)
            return false;
        if (SumRanks(SPADES) > 18)
            return false;
    } else if (SumRanks(SPADES) > (skill == 2 ? 25 : 26)) {
        return false;
    }
    if (spades > 0) {
        if (skill == 3 && CountInRange(SPADES, TWO, FIVE) == 0)
            return false;
        if (skill == 2 && CountInRange(SPADES, TWO, SIX) == 0)
            return false;
    }

    // Ruffing value against the danger of the side suits.
    double ruff = 0.0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        int n = suitCount[suit];
        if (n == 0)
            ruff += 2.0;
        else if (n == 1)
            ruff += suit == SPADES ? 1.0 : 1.5;
        else if (n == 2 && suit != SPADES)
            ruff += 1.0;
    }
    int danger = 0;
    for (int suit = CLUBS; suit <= HEARTS; ++suit) {
        int n = suitCount[suit];
        if (n < 2 || n > 5)
            continue;
        if (CountInRange(suit, TWO, SEVEN) == 0)
            return false;
        int h = CountInRange(suit, partnerBid < 4 ? TEN : JACK, ACEHIGH);
        if (n == 5 && h > 0)
            --h;
        if (h > 0 && CountInRange(suit, TWO, FIVE) == 0)
            return false;
        if (HoldsCard(ACEHIGH, suit) && CountInRange(suit, TWO, TEN) < 2)
            return false;
        danger += h;
    }
    if (partnerBid > 4 && danger > 0)
        --danger;
    // Skill 1 forgives one more: ruff 1.5 against danger 2 refuses the nil at skill 2 and 3, but
    // passes at skill 1 as 2.5 against 2.
    if (skill >= 2 ? ruff < danger : ruff + 1.0 < danger)
        return false;

    for (int suit = CLUBS; suit <= HEARTS; ++suit) {
        int n = suitCount[suit];
        if (n >= 6 && CountInRange(suit, TWO, NINE) < 3)
            return false;
        if (skill == 1 && n >= 7 && CountInRange(suit, TWO, TEN) < 2)
            return false;
        if (n == 1) {
            int rank = GetNthHighestRankInSuit(1, hand, SPADES_HAND_SIZE, suit);
            if (rank >= QUEEN)
                return false;
            bool tenOrJack = rank == TEN || rank == JACK;
            if (skill == 3 && tenOrJack && partnerBid < 5)
                return false;
            if (skill == 2 && tenOrJack && partnerBid < 6)
                return false;
            if (skill == 1 && rank == JACK)
                return false;
        }
    }
    return !(skill == 1 && RandomBelow(5) == 0);
}

double SpadesAI::SideTricks()
{
    double tricks = 0.0;
    double kingWeight = -1.0; // the weight of the last king met
    for (int suit = CLUBS; suit <= HEARTS; ++suit) {
        const int n = suitCount[suit];
        const bool ace = HoldsCard(ACEHIGH, suit);
        const bool king = HoldsCard(KING, suit);
        const bool queen = HoldsCard(QUEEN, suit);
        if (ace)
            tricks += 1.0;
        if (king) {
            double w;
            if (skill == 3)
                w = n < 7 ? 1.0 : 0.5;
            else if (skill == 2)
                w = n <= 5 ? 1.0 : 0.75;
            else
                w = n < 8 ? 1.0 : 0.5;
            kingWeight = w;
            if (ace) {
                tricks += w;
            } else if (queen) {
                if (skill >= 2 || (n == 2 && RandomBelow(2) != 0))
                    tricks += w;
            } else if (n == 2) {
                tricks += (skill == 3 ? 0.8 : skill == 2 ? 0.75 : 0.5) * w;
            } else if (n >= 3) {
                tricks += w;
            }
        }
        if (skill == 1 && queen && n >= 3 && RandomBelow(2) != 0)
            tricks += kingWeight / 2;
    }
    return tricks;
}

// Uses suitCount, so AnalyzeHand comes first. Side suits of 4, 3 and 2 are balanced; 5, 2 and 2
// are so only at skill 1.
bool SpadesAI::IsBalanced() const
{
    int doubletons = 0;
    for (int suit = CLUBS; suit <= HEARTS; ++suit) {
        if (suitCount[suit] < 2)
            return false;
        doubletons += suitCount[suit] == 2;
    }
    return doubletons <= (skill == 1 ? 2 : 1);
}

// Honours first, then length beyond the third spade. Skill 3 with A, Q, 9, 5, 3 in an unbalanced
// hand: ace 1 and queen 1, plus 5 - 3, gives 4; a balanced hand would lose 0.35 of that.
double SpadesAI::SpadeTricks()
{
    const int s = suitCount[SPADES];
    const bool balanced = IsBalanced();
    const bool ace = HoldsCard(ACEHIGH, SPADES), king = HoldsCard(KING, SPADES);
    const bool queen = HoldsCard(QUEEN, SPADES), jack = HoldsCard(JACK, SPADES);
    double tricks = 0.0;
    if (s <= 1) {
        tricks = (balanced ? ace : ace || king) ? 1.0 : 0.0;
    } else {
        tricks = ace + king;
        if (queen)
            tricks += skill == 3 && (ace || king) ? 1.0 : 0.75;
        if (!balanced && jack) {
            if (skill == 3)
                tricks += queen || king || ace ? 0.75 : 0.5;
            else if (skill == 2)
                tricks += 0.5;
        }
    }
    if (s > 3) {
        tricks += s - (skill == 3 ? 3.0 : skill == 2 ? 3.15 : 3.5);
        if (balanced)
            tricks -= skill == 1 ? 0.5 : 0.35;
        if (CountInRange(SPADES, TEN, ACEHIGH) < 2)
            tricks -= 0.5;
        tricks = std::max(tricks, 0.0);
    }
    if (skill >= 2 && tricks < 1.0 && !balanced && s > 1)
        tricks = 1.0;
    // Honours and length can count a card twice: A, K, Q, J unbalanced at skill 3 comes to 4.75,
    // but four spades win at most 4.
    return std::min(tricks, static_cast<double>(s));
}
