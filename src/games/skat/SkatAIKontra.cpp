// The computer player's doubling: Kontra by a defender, Re by the declarer.
#include "games/skat/SkatAI.h"

#include "games/skat/SkatState.h"
#include "base/Assert.h"

#include <algorithm>
#include <vector>

namespace {

// Decides whether a seat doubles: a defender's Kontra and the declarer's Re. Both entry points
// call SetPlayer first, since the helpers work from m_me instead of taking a seat. Kontra then
// branches on the contract: a closed Null adds up points for the hand, an open Null compares the
// hands suit by suit, an announced Schwarz looks for a likely trick, and the other games ask for
// broad strength. The contract and the cards come from the shared state through State().
constexpr const char* kSource = "card\\skatai";
#define AI_ASSERT(cond) VEK_ASSERT(cond, kSource)
constexpr int kSuits[4] = {CLUBS, DIAMONDS, HEARTS, SPADES};

// Looks the global up at each call, so skatState must point to a state by then.
SkatState& State() { return *skatState; }

// A player's cards of a suit in Null order, lowest first (the jack counts in its suit).
std::vector<int> NullRanks(int p, int suit)
{
    std::vector<int> ranks;
    for (int i = 0; i < SKAT_HAND_SLOTS; ++i) {
        const CardCode c = State().GetHandCard(p, i);
        if (c != EMPTY_CARD && GetSuit(c) == suit)
            ranks.push_back(GetRank(c));
    }
    std::sort(ranks.begin(), ranks.end());
    return ranks;
}

// The partner's cards of a suit: neither the declarer's, the seat's nor played.
std::vector<int> PartnerNullRanks(int me, int declarer, int suit)
{
    // Found by elimination; going up the ranks leaves the list sorted, which Nth and the
    // comparisons by index need.
    std::vector<int> ranks;
    for (int rank = SEVEN; rank <= ACEHIGH; ++rank) {
        const CardCode c = MakeCard(rank, suit);
        if (State().FindCardInHand(declarer, c) < 0 && State().FindCardInHand(me, c) < 0 &&
            !State().WasCardPlayed(rank, suit))
            ranks.push_back(rank);
    }
    return ranks;
}

// The k-th lowest (0 the lowest); 100 when there is none, so that nothing is below it.
int Nth(const std::vector<int>& ranks, size_t k) { return k < ranks.size() ? ranks[k] : 100; }

}  // namespace

int SkatAI::NullKontraScore() const
{
    int score = 0;
    for (int suit : kSuits) {
        // Short suits and low cards score, at most 4 a suit. A lone seven (4), a void (3), three
        // cards from the eight up (1) and six cards from the nine up (0) make 8, just enough for
        // DecideKontra.
        const int c = CountMySuit(suit, true);
        const bool has7 = MyHandHasCard(SEVEN, suit), has8 = MyHandHasCard(EIGHT, suit);
        if (c == 0)
            score += 3;
        else if (c == 1)
            score += has7 ? 4 : has8 ? 3 : 2;
        else if (c == 2)
            score += has7 ? 3 : has8 ? 2 : 0;
        else
            score += has7 ? 2 : has8 ? 1 : 0;
    }
    return score;
}

bool SkatAI::OpenNullKontra() const
{
    const int declarer = State().GetDeclarer();
    // The seats 0, 1 and 2 add up to 3, so the third seat is what remains: seat 0 against declarer
    // 2 leaves partner 1.
    const int partner = 3 - m_me - declarer;
    const int leader = State().GetLeader(0);
    const bool partnerLast = partner == (leader + 2) % SKAT_NUM_PLAYERS;
    const bool partnerSecond = partner == (leader + 1) % SKAT_NUM_PLAYERS;
    for (int rule = 1; rule <= 4; ++rule) {
        for (int suit : kSuits) {
            const std::vector<int> d = NullRanks(declarer, suit), mine = NullRanks(m_me, suit),
                                   mate = PartnerNullRanks(m_me, declarer, suit);
            // The rules read d[0], so an empty list has to be left out here.
            if (d.empty())
                continue;
            bool yes = false;
            switch (rule) {
            case 1:
                // Each defender who holds the suit must be under the declarer's lowest card, and
                // at least one must hold it. Against his nine, seven and eight pass; a seven with
                // a ten at the partner does not.
                yes = (mine.empty() && Nth(mate, 0) < d[0]) || (Nth(mine, 0) < d[0] && mate.empty()) ||
                      (Nth(mine, 0) < d[0] && Nth(mate, 0) < d[0]);
                break;
            case 2:
                if (d.size() > 1) {
                    // With at most one card here the partner must supply the second: against seven
                    // and jack, the eight here with nine and ten there passes. The size test has
                    // to come before mate[1].
                    if (mine.size() <= 1)
                        yes = mate.size() > 1 && (mine.empty() || mine[0] < d[1]) && mate[1] < d[1];
                    else
                        yes = mine[1] < d[1] && Nth(mate, mate.size() == 1 ? 0 : 1) < d[1];
                }
                break;
            case 3:
                if (mine.size() > 2 && d.size() > 2) {
                    // Stays at 100 and fails the rule unless the partner has enough cards for his
                    // place: two when he plays last, three when second.
                    int mateCard = 100;
                    if (partnerLast && mate.size() >= 2)
                        mateCard = mate[1];
                    else if (partnerSecond && mate.size() > 2)
                        mateCard = mate[2];
                    yes = mine[2] < d[2] && mateCard < d[2];
                }
                break;
            default: yes = mine.size() > 3 && d.size() > 3 && mine[3] < d[3]; break;
            }
            if (yes)
                return true;
        }
    }
    return false;
}

float SkatAI::DefenceStrength() const
{
    const int trump = SkatState::GetTrumpSuit(State().GetContract());
    // JackBase rates the jacks, so they are taken out of the trump count below. Five trumps with
    // two jacks add 3, a side ace with its ten 1.5 and a void 0.5, together 5 on top of JackBase.
    float strength = JackBase();
    const int trumps = CountMySuit(trump, false);
    strength += static_cast<float>(trumps - CountJacks());
    for (int suit : kSuits) {
        if (suit == trump)
            continue;
        if (MyHandHasCard(ACEHIGH, suit))
            strength += 1.0f;
        // A bare ten gets nothing, since it has to fall when the ace is played.
        if (MyHandHasCard(TEN, suit) && PlainCount(suit) > 1)
            strength += 0.5f;
        if (PlainCount(suit) == 0 && trumps > 3)
            strength += 0.5f;
    }
    return strength;
}

bool SkatAI::PlainKontra() const
{
    const int trumps = CountMySuit(SkatState::GetTrumpSuit(State().GetContract()), false);
    const int jacks = CountJacks();
    // Side aces are not enough by themselves; the hand must also hold two jacks in Grand, or a
    // jack among at least four trumps.
    return DefenceStrength() >= 6.0f &&
           ((State().GetContract() == SKATCT_GRAND && jacks >= 2) || (jacks >= 1 && trumps >= 4));
}

bool SkatAI::AnnouncedKontra() const
{
    const SkatState& s = State();
    const int declarer = s.GetDeclarer();
    const int trump = SkatState::GetTrumpSuit(s.GetContract());
    // An open hand is searched for a gap. Finding none is no refusal: the seat's own trumps are
    // still judged below.
    if (s.IsOpenAnnounced()) {
        const auto declarerHas = [&](int rank, int suit) { return s.FindCardInHand(declarer, MakeCard(rank, suit)) >= 0; };
        for (int suit : kSuits) {
            if (suit == trump)
                continue;
            int n = 0;
            for (int rank : {SEVEN, EIGHT, NINE, TEN, QUEEN, KING, ACEHIGH})
                n += declarerHas(rank, suit);
            if (n == 0)
                continue;
            // The gaps are a missing ace, a ten here with a second card to survive the ace while
            // he has to follow twice, and two or more cards without ten and king.
            if (!declarerHas(ACEHIGH, suit) || (n >= 2 && MyHandHasCard(TEN, suit) && PlainCount(suit) >= 2) ||
                (n >= 2 && !declarerHas(TEN, suit) && !declarerHas(KING, suit)))
                return true;
        }
        if (!declarerHas(JACK, CLUBS) || (!declarerHas(JACK, SPADES) && !declarerHas(JACK, HEARTS)))
            return true;
    }
    const int trumps = CountMySuit(trump, false);
    // Each higher jack asks for one more trump beside the held one: clubs stands alone, spades
    // needs two trumps in all, hearts three, diamonds four.
    return HasJack(CLUBS) || (HasJack(SPADES) && trumps > 1) || (HasJack(HEARTS) && trumps > 2) ||
           (HasJack(DIAMONDS) && trumps > 3) || DefenceStrength() >= 2.0f;
}

bool SkatAI::DecideKontra(int seat, int skill)
{
    SetPlayer(seat, skill);
    const SkatState& s = State();
    const int p = seat;
    AI_ASSERT(skatState->GetDeclarer() != p);
    // Null is settled first because the tests further down count trumps and jacks, which mean
    // nothing there.
    if (s.GetContract() == SKATCT_NULL)
        return s.IsOpenAnnounced() ? OpenNullKontra() : NullKontraScore() >= 8;
    return s.IsAnnounced(SKATA_SCHWARZ) ? AnnouncedKontra() : PlainKontra();
}

bool SkatAI::DecideRe(int seat, int skill)
{
    SetPlayer(seat, skill);
    const SkatState& s = State();
    AI_ASSERT(skatState->GetContract() != SKATCT_RAMSCH);
    // One possible loser is enough to refuse, since a single trick loses a Null.
    if (s.GetContract() == SKATCT_NULL)
        return CountNullLosers() < 1;
    const int trump = SkatState::GetTrumpSuit(s.GetContract());
    // The jack value is needed in both cases; a Grand can then qualify by its tops or, like a suit
    // game, by the strength of its trump suit.
    return GetJackValue() >= 5.0f &&
           ((s.GetContract() == SKATCT_GRAND && TopCount() >= 5.0f) || GetSuitStrength(trump) >= 8.5f);
}
