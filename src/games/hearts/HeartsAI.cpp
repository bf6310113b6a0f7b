// The computer player's card play: a rule tree for leading, following suit and discarding.
#include "games/hearts/HeartsAI.h"

#include "card/CardCodes.h"
#include "games/hearts/HeartsAIFallback.h"
#include "games/hearts/HeartsState.h"
#include "base/Assert.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <utility>

namespace {

constexpr const char* SRC = "card\\heartsai";
constexpr int NO_MODE = -1;

// Compared with whole card codes throughout, because many rules treat this one card apart from the
// other spades.
const u16 QUEEN_OF_SPADES = MakeCard(QUEEN, SPADES);

// Lowest card by rank over the suits in suit-number order, among those the filter accepts.
template <typename Accept> u16 LowestBySuitNumber(const bool mine[5][15], Accept accept)
{
    for (int r = 2; r <= ACEHIGH; ++r)
        for (int s = CLUBS; s <= SPADES; ++s)
            if (mine[s][r] && accept(s, r))
                return MakeCard(r, s);
    return EMPTY_CARD;
}

} // namespace

// ---- The decision ----

u16 HeartsAI::ChooseCard(int p, int skill)
{
    // Analyse fills the hand, count and table fields that the rules read, so it has to run first.
    // The moon tracking for each seat follows it and must precede the rules, which ask heartsState
    // for the moon target: -1 for nobody, p for the player's own attempt, any other seat for a
    // shooter to stop.
    m_skill = skill;
    m_rule = "";
    Analyse(p);
    for (int q = 0; q < HEARTS_NUM_PLAYERS; ++q)
        TrackMoonAnalysed(p, q, skill);

    // The hand is packed from slot 0 and ended by EMPTY_CARD, so an empty second slot means one
    // card is left and there is nothing to decide.
    if (m_hand[1] == EMPTY_CARD) {
        VEK_ASSERT(m_hand[0] != EMPTY_CARD, SRC);
        return Rule("last card", m_hand[0]);
    }
    // Counts the spades below the queen. SpadeDanger uses them as guards, so this comes before
    // either set of features is computed.
    m_lowSpades = 0;
    for (int r = 2; r < QUEEN; ++r)
        m_lowSpades += Mine(SPADES, r);

    u16 choice;
    if (m_cardsOnTable == 0) {
        if (m_trick == 1 && m_twoOfClubsLeads) {
            VEK_ASSERT(MyHandHasCard(TWO, CLUBS), SRC);
            choice = Rule("lead: two of clubs", MakeCard(TWO, CLUBS));
        } else {
            // ChooseLead reads the fields set here, so the two calls keep this order.
            ComputeLeadFeatures();
            choice = ChooseLead();
        }
    } else {
        choice = ChooseFollow();
    }

    // A rule may come up empty or pick a card the table refuses. Either case is reported and falls
    // through to the first legal card in hand order; EMPTY_CARD comes back when no card is legal.
    if (choice == EMPTY_CARD)
        HEARTS_FALLBACK(NoCardChosen);
    else if (!heartsState->IsLegalPlay(p, choice, nullptr))
        HEARTS_FALLBACK(IllegalChoice);
    else
        return choice;
    for (u16 c : m_hand) {
        if (c == EMPTY_CARD)
            break;
        if (heartsState->IsLegalPlay(p, c, nullptr))
            return c;
    }
    HEARTS_FALLBACK(NoLegalCard);
    return EMPTY_CARD;
}

// ---- Leading ----

void HeartsAI::ComputeLeadFeatures()
{
    const int p = m_p;
    const int all = m_count[CLUBS] + m_count[DIAMONDS] + m_count[HEARTS] + m_count[SPADES];
    // Holding the queen of spades breaks nothing: with only hearts beside it the queen must lead,
    // as the table's rule says.
    m_canLeadHearts = heartsState->WereHeartsBrokenBefore(m_trick) || m_count[HEARTS] == all;

    // A seat counts as a holder unless it is known to be void or all 13 spades have been played.
    // The loop includes p's own seat.
    int spadeHolders = 0;
    for (int q = 0; q < HEARTS_NUM_PLAYERS; ++q)
        if (!(m_void[q][SPADES] || m_playedCount[SPADES] == 13))
            ++spadeHolders;
    m_spadeDanger = SpadeDanger(spadeHolders);

    // Ties keep the earlier suit of the list, so equal clubs and spades give clubs. Hearts are
    // skipped only while another suit is held, so a hand with cards gets a suit here.
    m_longestSuit = NOSUIT;
    int best = 0;
    for (int s : {CLUBS, DIAMONDS, HEARTS, SPADES}) {
        if (s == HEARTS && !m_canLeadHearts)
            continue;
        if (m_count[s] > best) {
            best = m_count[s];
            m_longestSuit = s;
        }
    }

    // Ascending safety; suits that cannot be led count as lowest of all.
    int key[5] = {};
    // A suit counts when p holds it and may lead it. The others get INT_MIN, which sorts them to
    // the front.
    auto counts = [&](int s) { return m_count[s] > 0 && (s != HEARTS || m_canLeadHearts); };
    for (int s = CLUBS; s <= SPADES; ++s)
        key[s] = counts(s) ? m_safety[s] : INT_MIN;
    int order[4] = {CLUBS, DIAMONDS, HEARTS, SPADES};
    // An exchange sort that does not keep the order of equal keys. Clubs 2, diamonds 2, hearts 5
    // and spades 1 end as spades, diamonds, clubs, hearts.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (key[order[j]] < key[order[i]])
                std::swap(order[i], order[j]);
    for (int i = 0; i < 4; ++i)
        m_safeOrder[i] = order[i];
    // The unleadable suits all lie in front, so the first suit that counts has the lowest m_safety
    // of the leadable ones, and whatever follows it is leadable too. m_nextSafest stays NOSUIT
    // when that suit is the last.
    m_safest = m_nextSafest = NOSUIT;
    for (int i = 0; i < 4; ++i) {
        if (counts(order[i])) {
            m_safest = order[i];
            m_nextSafest = i < 3 ? order[i + 1] : NOSUIT;
            break;
        }
    }

    // Another seat whose moon target is p takes p for a shooter; ChooseMoonLead then plays a
    // different set of rules.
    m_suspectedByOther = false;
    for (int q = 0; q < HEARTS_NUM_PLAYERS; ++q)
        if (q != p && heartsState->GetMoonTarget(q) == p)
            m_suspectedByOther = true;

    m_highestSpade = RankOf(Highest(SPADES));
    // A spade lead cannot win the queen once she has been played or while p's own spades all rank
    // below her.
    const bool spadesSafe = QueenPlayed() || m_highestSpade < QUEEN;
    const bool spadesLeadable = m_count[SPADES] > 0 && spadesSafe;
    // Hearts become the preferred suit, even if spades are longer, when clubs and diamonds are
    // gone and the remaining spades could catch the queen or include her.
    if (m_canLeadHearts && m_count[HEARTS] > 0 && m_count[CLUBS] == 0 && m_count[DIAMONDS] == 0 &&
        !spadesLeadable)
        m_preferredLeadSuit = HEARTS;
    else
        m_preferredLeadSuit = m_longestSuit;

    // Spades are tested first, then clubs, then diamonds. Hearts are left out, so NOSUIT can come
    // out even when p holds the top heart.
    if (spadesSafe && m_count[SPADES] > 0 && OutstandingAbove(SPADES, m_highestSpade) == 0)
        m_sureWinnerSuit = SPADES;
    else if (HoldsTopOfSuit(CLUBS))
        m_sureWinnerSuit = CLUBS;
    else if (HoldsTopOfSuit(DIAMONDS))
        m_sureWinnerSuit = DIAMONDS;
    else
        m_sureWinnerSuit = NOSUIT;

    m_surplusSuit = NOSUIT;
    int bestSurplus = 0;
    for (int s : {CLUBS, DIAMONDS, HEARTS, SPADES}) {
        // Hearts may be the surplus suit only if they can be led and the highest one is a six or
        // lower. The strict comparison below also drops every suit with a surplus of zero or less.
        if (s == HEARTS && !(RankOf(Highest(HEARTS)) < 7 && m_canLeadHearts))
            continue;
        if (s == SPADES && !spadesSafe)
            continue;
        int surplus = Surplus(s);
        if (surplus > bestSurplus) {
            bestSurplus = surplus;
            m_surplusSuit = s;
        }
    }
}

// Whether a top spade of p's risks catching the queen: the outstanding spades shared among the
// seats that may hold spades outnumber p's guards below it.
bool HeartsAI::SpadeDanger(int spadeHolders) const
{
    int honours = Mine(SPADES, QUEEN) + Mine(SPADES, KING) + Mine(SPADES, ACEHIGH);
    int outSpades = Outstanding(SPADES);
    // The cap at outSpades + 1 keeps the divisor in line with the few spades left. With 8 spades
    // out and 4 holders each share is 2: two guards are then in danger, three are not.
    int n = std::min(spadeHolders, outSpades + 1);
    // While p holds the queen, the king and ace serve as guards as well, since they can be played
    // in her place.
    int guards = m_lowSpades + (HoldsQueen() ? Mine(SPADES, KING) + Mine(SPADES, ACEHIGH) : 0);
    return !QueenPlayed() && honours > 0 && n > 0 && outSpades / n >= guards;
}

// The suit's highest card in p's hand has nothing outstanding above it.
bool HeartsAI::HoldsTopOfSuit(int suit) const
{
    return m_count[suit] > 0 && OutstandingAbove(suit, RankOf(Highest(suit))) == 0;
}

int HeartsAI::Surplus(int suit) const
{
    // Compares the cards still out with what p's own cards would draw. With 10 out, 2 held and 4
    // seats to play, the result is 10 - 2 * 4 = 2; with 3 held it drops to -2. A suit p does not
    // hold gives 0.
    int mine = m_count[suit];
    if (mine == 0)
        return 0;
    int out = Outstanding(suit);
    int blocked = 0;
    // A seat is blocked when it has yet to play and can give neither this suit, nor a heart, nor
    // the queen. It draws nothing from the suit and adds no points.
    for (int q = 0; q < HEARTS_NUM_PLAYERS; ++q)
        if (q != m_p && !m_hasPlayed[q] && CannotFollow(q, suit) && CannotFollow(q, HEARTS) &&
            CannotGiveQueen(q))
            ++blocked;
    int m = std::min(out, SeatsToPlay() - blocked);
    return out - mine * m;
}

bool HeartsAI::SafeHigh(int suit) const
{
    // Asks whether enough cards are out for the others to follow suit. With 4 seats to play, no
    // pointless followers and an empty table, 5 must be outstanding, and nobody may be able to
    // throw points on the trick.
    return m_count[suit] > 0 && (suit != HEARTS || m_canLeadHearts) &&
           Outstanding(suit) >= SeatsToPlay() - PointlessFollowers() - CardsOnTable() + 1 &&
           NobodyCanDump(suit);
}

bool HeartsAI::SafeHighQueen(int suit) const
{
    // The stricter form of SafeHigh: while the queen is out, two more cards must be outstanding,
    // so 7 instead of 5 in the same position. Once she has been played both tests agree.
    int margin = QueenPlayed() ? 1 : 3;
    return m_count[suit] > 0 && (suit != HEARTS || m_canLeadHearts) &&
           Outstanding(suit) >= SeatsToPlay() - PointlessFollowers() - CardsOnTable() + margin &&
           NobodyCanDump(suit);
}

bool HeartsAI::CanCashHearts() const
{
    if (m_count[HEARTS] == 0 || !m_canLeadHearts)
        return false;
    // With the queen still out, a spade in p's hand that can be beaten could lose a later trick,
    // so running the hearts is put off.
    if (!QueenPlayed() && m_count[SPADES] > 0 &&
        OutstandingAbove(SPADES, RankOf(Lowest(SPADES))) > 0)
        return false;
    // The number of other seats that may still hold hearts; the 1 taken off is p. At zero nobody
    // can follow, so every heart p leads wins.
    int divisor = SeatsToPlay() - SeatsUnableToFollow(HEARTS) - 1;
    if (divisor == 0)
        return true;
    // An estimate of the rounds needed to draw the hearts that are out, capped at the hearts p
    // holds. With 7 out among 3 seats that is 7 / 3 + 1 = 3.
    int k = std::min(Outstanding(HEARTS) / divisor + 1, m_count[HEARTS]);
    if (k <= 0)
        return true;
    int kth = GetNthHighestRankInSuit(k, m_hand, HEARTS_HAND_SIZE, HEARTS);
    // If nothing outstanding beats the k-th highest heart, the higher ones win as well, so one
    // test covers all k rounds.
    return OutstandingAbove(HEARTS, kth) == 0;
}

// FollowMode passes modes 5 to 8 on to this method, so the numbers must mean the same in both.
// Mode 14 ignores the suit, which is why its callers pass NOSUIT.
u16 HeartsAI::LeadMode(int suit, int mode) const
{
    switch (mode) {
    case 5:
        return Highest(suit);
    case 6:
        return SecondHighest(suit);
    case 7:
        return Lowest(suit);
    case 8:
        return SecondLowest(suit);
    case 14:
        return AnalysedLead();
    default:
        return EMPTY_CARD;
    }
}

u16 HeartsAI::PickLead(int suit, int first, int second, bool avoidQueen) const
{
    u16 c = LeadMode(suit, first);
    // The second mode steps in when the first finds no card or, with avoidQueen, finds the queen
    // of spades. Its own result is returned unchecked, so the queen can still come back when both
    // modes lead to her.
    if (c == EMPTY_CARD || (avoidQueen && c == QUEEN_OF_SPADES))
        c = second == NO_MODE ? EMPTY_CARD : LeadMode(suit, second);
    return c;
}

u16 HeartsAI::AnalysedLead() const
{
    // Keeps the first card found among equal ranks, so the order of the hand decides ties.
    auto lowestInHandOrder = [&](auto accept) {
        u16 best = EMPTY_CARD;
        for (u16 c : m_hand) {
            if (c == EMPTY_CARD)
                break;
            if (accept(c) && (best == EMPTY_CARD || GetRank(c) < GetRank(best)))
                best = c;
        }
        return best;
    };
    auto anyCard = [](u16) { return true; };
    auto leadable = [&](u16 c) { return GetSuit(c) != HEARTS || m_canLeadHearts; };

    u16 card = lowestInHandOrder(leadable);
    int index = 0;
    // A card with nothing outstanding above it would win the trick if all follow, so the search
    // moves on through the hand from its second slot. It stops at the first leadable card that can
    // be beaten; at the end of the hand it settles for the lowest card of all.
    while (card != EMPTY_CARD && OutstandingAbove(GetSuit(card), GetRank(card)) == 0) {
        ++index;
        while (index < HEARTS_HAND_SIZE && m_hand[index] != EMPTY_CARD && !leadable(m_hand[index]))
            ++index;
        if (index >= HEARTS_HAND_SIZE || m_hand[index] == EMPTY_CARD) {
            card = lowestInHandOrder(anyCard);
            break;
        }
        card = m_hand[index];
    }
    // With king and ace gone, the queen would win her own trick and its 13 points, so a card of
    // another suit is preferred if there is one.
    if (card == QUEEN_OF_SPADES && OutstandingAbove(SPADES, QUEEN) == 0) {
        card = lowestInHandOrder([](u16 c) { return GetSuit(c) != SPADES; });
        if (card == EMPTY_CARD)
            card = lowestInHandOrder(anyCard);
    }
    // The steps above that accept any card may have picked a heart that cannot be led yet; this
    // brings the choice back to another suit.
    if (card != EMPTY_CARD && GetSuit(card) == HEARTS && !m_canLeadHearts)
        card = lowestInHandOrder([](u16 c) { return GetSuit(c) != HEARTS; });
    // The search settles the suit, not the card. If it stops at the nine of clubs and p also holds
    // the four, the four is led.
    return card == EMPTY_CARD ? EMPTY_CARD : Lowest(GetSuit(card));
}

u16 HeartsAI::ChooseLead()
{
    const int p = m_p;
    const int target = heartsState->GetMoonTarget(p);
    // The moon target splits the leads in three: p's own attempt, defence against another shooter,
    // and ordinary play with no shooter.
    if (target == p)
        return ChooseMoonLead();

    const int pref = m_preferredLeadSuit;
    if (target != -1) {
        const int sure = m_sureWinnerSuit;
        // Against a shooter p wants to win tricks. While the queen is out the second highest is
        // led first and the highest serves when it is the suit's single card.
        if (sure != NOSUIT)
            return QueenPlayed()
                       ? Rule("lead defend: sure winner", PickLead(sure, 5))
                       : Rule("lead defend: sure winner, queen out", PickLead(sure, 6, 5));
        const int surplus = m_surplusSuit;
        if (surplus != NOSUIT)
            return SafeHigh(surplus) ? Rule("lead defend: surplus high", PickLead(surplus, 5))
                                     : Rule("lead defend: surplus low", PickLead(surplus, 7));
        if (pref == HEARTS) {
            bool holdsOthers = m_count[CLUBS] + m_count[DIAMONDS] + m_count[SPADES] > 0;
            return holdsOthers ? Rule("lead defend: hearts preferred", PickLead(NOSUIT, 14))
                               : Rule("lead defend: only hearts", PickLead(HEARTS, 7));
        }
        // Asks for the lowest spade when the queen is p's highest one, so that a smaller spade
        // goes out while she stays in hand.
        if (pref == SPADES && m_highestSpade == QUEEN)
            return Rule("lead defend: spades under the queen", PickLead(SPADES, 7, 7, true));
        return SafeHigh(pref) ? Rule("lead defend: preferred high", PickLead(pref, 5))
                              : Rule("lead defend: analysed", PickLead(NOSUIT, 14));
    }

    if (m_surplusSuit != NOSUIT) {
        const int s = m_surplusSuit;
        // Hearts go out low even when a high lead would pass SafeHigh, since each heart trick
        // carries points.
        if (SafeHigh(s))
            return s == HEARTS ? Rule("lead: surplus hearts", Lowest(HEARTS))
                               : Rule("lead: surplus high", Highest(s));
        int lowest = RankOf(Lowest(s));
        // The queen is in another hand and someone may hold a card below p's lowest, so even the
        // low lead could end up winning her.
        bool queenRisk = !QueenPlayed() && !HoldsQueen() && OutstandingBelow(s, lowest) > 0;
        bool highHearts = s == HEARTS && lowest >= 6;
        // The low lead also needs a way to lose, either a card out above it or at least 8 cards of
        // the suit still out. If the conditions fail, the preferred suit below decides.
        if (!queenRisk && !highHearts && (OutstandingAbove(s, lowest) > 0 || Outstanding(s) >= 8))
            return Rule("lead: surplus low", PickLead(s, 7, 7, true));
    }
    if (pref == HEARTS) {
        bool onlyHearts = m_count[CLUBS] + m_count[DIAMONDS] + m_count[SPADES] == 0;
        return onlyHearts ? Rule("lead: only hearts", PickLead(HEARTS, 7))
                          : Rule("lead: hearts preferred", PickLead(NOSUIT, 14));
    }
    // Leads low from spades headed by the queen or better, provided the lowest is under the queen
    // and some outstanding spade can beat it.
    if (pref == SPADES && m_highestSpade > JACK && RankOf(Lowest(SPADES)) < QUEEN &&
        OutstandingAbove(SPADES, RankOf(Lowest(SPADES))) > 0)
        return Rule("lead: spades under", PickLead(SPADES, 7, 7, true));
    // The wider margin of SafeHighQueen is used because a high lead here may have to survive the
    // queen.
    return SafeHighQueen(pref) ? Rule("lead: preferred high", PickLead(pref, 5))
                               : Rule("lead: analysed", PickLead(NOSUIT, 14));
}

u16 HeartsAI::ChooseMoonLead()
{
    // Running winning hearts comes before the other moon leads, but on the first trick it has to
    // wait unless points are allowed there.
    if (CanCashHearts() && (m_pointsOnFirstTrick || m_trick >= 2))
        return Rule("moon lead: cash hearts", Highest(HEARTS));

    if (m_suspectedByOther) {
        // Takes the first suit in safety order that passes SafeHigh and leads its lowest card. If
        // that suit is hearts, the low card comes from the next suit when it is safe too;
        // otherwise the highest heart is led.
        for (int i = 0; i < 4; ++i) {
            int s = m_safeOrder[i];
            if (!SafeHigh(s))
                continue;
            if (s != HEARTS)
                return Rule("moon lead suspected: low of a safe suit", Lowest(s));
            if (i < 3 && SafeHigh(m_safeOrder[i + 1]))
                return Rule("moon lead suspected: low after hearts", Lowest(m_safeOrder[i + 1]));
            return Rule("moon lead suspected: high heart", Highest(HEARTS));
        }
        // The last slot holds the leadable suit with the highest m_safety, because the unleadable
        // ones were sorted to the front.
        return Rule("moon lead suspected: high of the last suit", Highest(m_safeOrder[3]));
    }

    const int a = m_safest;
    const int b = m_nextSafest;
    if (a == HEARTS) {
        if (b != NOSUIT && SafeHigh(b))
            return Rule("moon lead: low after hearts", PickLead(b, 7, 8, true));
        return Rule("moon lead: second heart", PickLead(HEARTS, 6));
    }
    // Modes 7 and 8 give the lowest card, or the second lowest if the lowest is the queen of
    // spades. Modes 5 and 6 do the same from the top.
    if (SafeHigh(a))
        return Rule("moon lead: low of the safest", PickLead(a, 7, 8, true));
    return Rule("moon lead: high of the safest", PickLead(a, 5, 6, true));
}

// ---- Following ----

void HeartsAI::ComputeFollowFeatures()
{
    const int p = m_p;
    const int L = m_ledSuit;
    m_ledCount = m_count[L];
    m_cardsAbove = 0;
    for (int r = m_tableHigh + 1; r <= ACEHIGH; ++r)
        m_cardsAbove += Mine(L, r);
    // Together with m_cardsAbove this tells ChooseFollowSuit which of its three parts applies: all
    // cards below the table's highest, all above, or some of each. Both are zero when p is void.
    m_cardsBelow = m_ledCount - m_cardsAbove;

    m_forcedWin = false;
    if (m_ledCount > 0) {
        int lowest = RankOf(Lowest(L));
        // Requires that even p's lowest card of the suit beats the table, so ducking is already
        // impossible.
        m_forcedWin = lowest > m_tableHigh &&
                      (OutstandingAbove(L, lowest) == 0 || SeatsUnableToFollow(L) == SeatsToPlay());
    }

    m_fallbackDiscardSuit = NOSUIT;
    int bestShed = INT_MIN;
    for (int s : {CLUBS, DIAMONDS, HEARTS, SPADES}) {
        if (m_count[s] == 0)
            continue;
        int score = ShedScore(s);
        // A tie goes to the later suit, unlike in the search for the longest suit. Starting from
        // INT_MIN lets a score of 0 count, so a hand with cards always yields a suit.
        if (score >= bestShed) {
            bestShed = score;
            m_fallbackDiscardSuit = s;
        }
    }
    // DumpValue reads this score and m_spadeDanger, so both must be set before the discard suit is
    // chosen below.
    m_heartsShedScore = ShedScore(HEARTS);

    // Starts at 1 for p itself, then adds the seats still to play that may hold spades. The seats
    // that have already played no longer matter for this trick.
    int spadeHolders = 1;
    for (int q = 0; q < HEARTS_NUM_PLAYERS; ++q)
        if (q != p && !m_hasPlayed[q] && !CannotFollow(q, SPADES))
            ++spadeHolders;
    m_spadeDanger = SpadeDanger(spadeHolders);

    const int target = heartsState->GetMoonTarget(p);
    if (target == p) {
        m_discardSuit = NOSUIT;
        // In p's own moon attempt the hearts are kept: the discard comes from the other suit with
        // the lowest m_safety, and from hearts only if nothing else is left.
        for (int s : {SPADES, CLUBS, DIAMONDS})
            if (m_count[s] > 0 &&
                (m_discardSuit == NOSUIT || m_safety[s] < m_safety[m_discardSuit]))
                m_discardSuit = s;
        if (m_discardSuit == NOSUIT)
            m_discardSuit = HEARTS;
    } else {
        m_discardSuit = NOSUIT;
        int bestDump = 0;
        for (int s : {HEARTS, SPADES}) {
            int dump = DumpValue(s);
            if (dump == 0 || dump <= bestDump)
                continue;
            // Another seat is on its way to the moon and fewer than 5 hearts out can beat p's best
            // one, which may be needed to stop it. Leaving the loop skips spades as well, so the
            // fallback suit is used.
            if (s == HEARTS && (m_pointsOnFirstTrick || m_trick >= 2) && MoonOnTrack() &&
                MoonCandidate() != p && OutstandingAbove(HEARTS, RankOf(Highest(HEARTS))) < 5)
                break;
            bestDump = dump;
            m_discardSuit = s;
        }
        if (m_discardSuit == NOSUIT)
            m_discardSuit = m_fallbackDiscardSuit;
    }

    m_shooterMayTake =
        target != -1 && target != p &&
        (!CannotFollow(target, L) || OutstandingAbove(L, m_tableHigh) > m_cardsAbove);
    m_isLast = SeatsToPlay() == 1;
    // Skill 3 asks for a flat 6 outstanding cards. Otherwise one per useful seat is enough, so 3
    // seats to play with no pointless follower need 3. For the last seat winning counts as safe
    // whatever is outstanding.
    int needed = m_skill == 3 ? 6 : SeatsToPlay() - PointlessFollowers();
    m_safeToWin = m_isLast || (NobodyCanDump(L) && Outstanding(L) >= needed);

    m_longestSuit = NOSUIT;
    int best = 0;
    for (int s : {CLUBS, DIAMONDS, HEARTS, SPADES}) {
        if (m_count[s] > best) {
            best = m_count[s];
            m_longestSuit = s;
        }
    }

    // Stays true when p plays last, as no seat is left to disprove it. It is also true when no
    // card of the led suit is outstanding, whatever is known of the single seats.
    m_allLaterVoid = true;
    for (int q = 0; q < HEARTS_NUM_PLAYERS; ++q)
        if (q != p && !m_hasPlayed[q] && !CannotFollow(q, L))
            m_allLaterVoid = false;
    if (Outstanding(L) == 0)
        m_allLaterVoid = true;

    // Means that p can throw a card that carries no points. Two spades are enough even with the
    // queen, because one of them is not her.
    m_hasSafeDiscard = m_count[CLUBS] > 0 || m_count[DIAMONDS] > 0 || m_count[SPADES] >= 2 ||
                       (m_count[SPADES] == 1 && !HoldsQueen());
    m_shooterPlayed = target != -1 && m_hasPlayed[target];
    m_highestBeatable = m_ledCount > 0 && OutstandingAbove(L, RankOf(Highest(L))) > 0;
}

int HeartsAI::ShedScore(int suit) const
{
    if (m_count[suit] == 0)
        return 0;
    // The other seats still to play, leaving out those with nothing to give. The score measures
    // how far p's lowest four cards sit above the cards these seats could play.
    int o = SeatsToPlay() - 1 - PointlessFollowers();
    int score = 0;
    int k = 0;
    for (int r = 2; r <= ACEHIGH && k < 4; ++r) {
        if (!Mine(suit, r))
            continue;
        ++k;
        int x = OutstandingBelow(suit, r);
        if (k == 1) {
            if (x >= o)
                score = x - o + 1;
        } else {
            // The k-th card needs more than k * o outstanding cards below it to score. With o = 3,
            // a lowest card with 4 below scores 4 - 3 + 1 = 2; a second card with 9 below gives t
            // = 2 and adds 3, so the total is 5.
            int t = x - 1 - k * o;
            if (t >= 0)
                score += t + 1;
        }
    }
    // A score of 1 is too slight to matter and is treated as no need to shed.
    return score == 1 ? 0 : score;
}

int HeartsAI::DumpValue(int suit) const
{
    // No dump from a suit that p does not hold, from spades in danger, from hearts that ShedScore
    // wants rid of one by one, or when a seat that still has points to give cannot follow.
    if (m_count[suit] == 0 || (suit == SPADES && m_spadeDanger) ||
        (suit == HEARTS && m_heartsShedScore != 0) ||
        SeatsUnableToFollow(suit) > PointlessFollowers())
        return 0;
    int o = SeatsToPlay() - PointlessFollowers();
    // Cards of the led suit already on the table are added to the total, since they belong to the
    // same round.
    int total = Outstanding(suit) + (suit == m_ledSuit ? m_tableCount[suit] : 0);
    // Testing o first keeps the division from running with zero. With 10 cards in total and o = 3,
    // holding 2 gives 10 - 6 = 4, while holding 4 exceeds 10 / 3 = 3 and gives 0.
    if (o > 1 && m_count[suit] <= total / o)
        return total - m_count[suit] * o;
    return 0;
}

u16 HeartsAI::FollowMode(int suit, int mode) const
{
    switch (mode) {
    case 0:
        return Highest(HEARTS);
    case 1:
        // In spades this is the highest card under the queen, so she, the king and the ace stay
        // out of it. EMPTY_CARD tells PickFollow to try the second mode.
        if (suit == SPADES) {
            for (int r = JACK; r >= 2; --r)
                if (Mine(SPADES, r))
                    return MakeCard(r, SPADES);
            return EMPTY_CARD;
        }
        return Highest(suit);
    case 2:
        return LowestBySuitNumber(
            m_mine, [](int s, int r) { return s != HEARTS && !(s == SPADES && r == QUEEN); });
    case 3:
        return HoldsQueen() ? QUEEN_OF_SPADES : Highest(HEARTS);
    case 4:
        if (HoldsQueen())
            return QUEEN_OF_SPADES;
        HEARTS_FALLBACK(MissingQueen);
        return EMPTY_CARD;
    case 5:
    case 6:
    case 7:
    case 8:
        return LeadMode(suit, mode);
    case 9:
        return HoldsQueen() ? QUEEN_OF_SPADES : Highest(SPADES);
    case 10:
        // The cheapest card that beats the table. The callers use it where p holds cards both
        // above and below the table's highest, so a miss is reported.
        for (int r = m_tableHigh + 1; r <= ACEHIGH; ++r)
            if (Mine(suit, r))
                return MakeCard(r, suit);
        HEARTS_FALLBACK(MissingCardAbove);
        return EMPTY_CARD;
    case 11:
        // The highest card that still loses to the table, which gets rid of as much rank as
        // possible without taking the trick.
        for (int r = m_tableHigh - 1; r >= 2; --r)
            if (Mine(suit, r))
                return MakeCard(r, suit);
        HEARTS_FALLBACK(MissingCardBelow);
        return EMPTY_CARD;
    case 12:
        // The lowest card that is sure to win. Finding none is normal here, so nothing is reported
        // and the callers name a second mode.
        for (int r = 2; r <= ACEHIGH; ++r)
            if (Mine(suit, r) && SureWinner(r, suit))
                return MakeCard(r, suit);
        return EMPTY_CARD;
    case 13: {
        u16 c = LowestBySuitNumber(m_mine, [](int, int) { return true; });
        if (c == EMPTY_CARD)
            HEARTS_FALLBACK(MissingLowestCard);
        return c;
    }
    default:
        return EMPTY_CARD;
    }
}

u16 HeartsAI::PickFollow(int suit, int first, int second) const
{
    u16 c = FollowMode(suit, first);
    // Giving a second mode also means avoiding the queen of spades: if the first mode finds her,
    // the second decides. Callers that want her out leave the second mode away or return her
    // directly.
    if (second != NO_MODE && (c == EMPTY_CARD || c == QUEEN_OF_SPADES))
        c = FollowMode(suit, second);
    return c;
}

u16 HeartsAI::ChooseFollow()
{
    VEK_ASSERT(heartsState->GetPlayerCardPlayed(heartsState->GetLeader()) != EMPTY_CARD, SRC);
    // Both branches depend on these fields, so they are computed before the split. A void in the
    // led suit sends the play to the discard rules.
    ComputeFollowFeatures();
    return m_ledCount == 0 ? ChooseDiscard() : ChooseFollowSuit();
}

u16 HeartsAI::ChooseFollowSuit()
{
    const int L = m_ledSuit;
    const int t = heartsState->GetMoonTarget(m_p);
    const int P = m_pointsOnTable;
    const bool Q = HoldsQueen();
    const bool spadesQ = L == SPADES && Q;
    const bool lastOrVoid = m_isLast || m_allLaterVoid;
    const u16 QS = QUEEN_OF_SPADES;

    if (m_ledCount == 1)
        return Rule("follow: single card", PickFollow(L, 5));
    // The king or ace on the table takes the queen away from p. This comes before the moon cases
    // and so applies to a shooter too, up to trick 10.
    if (L == SPADES && m_trick <= 10 && m_tableHigh > QUEEN && Q)
        return Rule("follow: queen under a top spade", QS);

    // Every card of the suit loses to the table, so the question is what to shed and who gets it.
    if (m_ledCount == m_cardsBelow) {
        if (t == m_p) {
            // A shooter loses nothing in a trick without points, so the low card goes and the high
            // ones stay for later tricks.
            if (P == 0)
                return Rule("below, moon: clean", PickFollow(L, 7, 8));
            return spadesQ ? Rule("below, moon: queen", QS)
                           : Rule("below, moon: high", PickFollow(L, 5));
        }
        if (t == -1)
            return spadesQ ? Rule("below: queen", QS) : Rule("below: high", PickFollow(L, 5));
        if (P > 0) {
            // The shooter is taking the points, so p keeps its highest card, and the second mode
            // avoids adding the queen to that trick.
            if (m_winningSeat == t)
                return Rule("below, shooter wins points: second high", PickFollow(L, 6, 7));
            return spadesQ ? Rule("below, points: queen", QS)
                           : Rule("below, points: high", PickFollow(L, 5));
        }
        if (m_winningSeat != t) {
            if (spadesQ)
                return Rule("below, clean: queen", QS);
            return L == HEARTS ? Rule("below, clean: high heart", PickFollow(HEARTS, 5))
                               : Rule("below, clean: second high", PickFollow(L, 6, 5));
        }
        // The queen goes to the shooter only when the spade guards no longer protect her.
        if (spadesQ && m_spadeDanger)
            return Rule("below, shooter wins clean: queen", QS);
        return Rule("below, shooter wins clean: second high", PickFollow(L, 6, 5));
    }

    // Every card of the suit beats the table as it stands, so p can lose only to a seat that plays
    // later.
    if (m_ledCount == m_cardsAbove) {
        if (t == m_p) {
            // Nobody behind p can beat a card of the suit, so the lowest one wins as surely as the
            // highest.
            if (lastOrVoid)
                return Rule("above, moon: last or void", PickFollow(L, 7, 8));
            if (!m_safeToWin)
                return Rule("above, moon: unsafe", PickFollow(L, 12, 5));
            if (P > 0)
                return Rule("above, moon: points", PickFollow(L, 12, 5));
            return Rule("above, moon: low", PickFollow(L, 7, 8));
        }
        if (t == -1) {
            if (P > 0) {
                // With points on the table the low card leaves later seats a chance to beat it. If
                // that hope is gone, the highest card is the better one to lose.
                if (!lastOrVoid)
                    return m_forcedWin ? Rule("above, points: forced", PickFollow(L, 5, 6))
                                       : Rule("above, points: low", PickFollow(L, 7, 8));
                return Rule("above, points: last or void", PickFollow(L, 5, 6));
            }
            if (lastOrVoid)
                return Rule("above, clean: last or void", PickFollow(L, 5, 6));
            if (!m_safeToWin)
                return Rule("above, clean: unsafe", PickFollow(L, 7, 8));
            // In spades the highest card under the queen is played, and the highest of all if p
            // has nothing under her.
            return L == SPADES
                       ? Rule("above, clean: spade under the queen", PickFollow(SPADES, 1, 5))
                       : Rule("above, clean: high", PickFollow(L, 5, 6));
        }
        if (m_shooterPlayed) {
            if (P > 0)
                return lastOrVoid ? Rule("above, shooter played, points: last or void",
                                         PickFollow(L, 5, 6))
                                  : Rule("above, shooter played, points: low", PickFollow(L, 7, 8));
            if (!m_safeToWin)
                return Rule("above, shooter played, clean: unsafe", PickFollow(L, 7, 8));
            return L == SPADES
                       ? Rule("above, shooter played, clean: low spade", PickFollow(SPADES, 7, 8))
                       : Rule("above, shooter played, clean: high", PickFollow(L, 5));
        }
        if (P > 0) {
            // No outstanding card beats p's highest, so the second highest goes first and the sure
            // winner is kept against the shooter.
            if (!m_highestBeatable)
                return Rule("above, shooter to play, points: unbeatable", PickFollow(L, 6, 5));
            // More than 12 points from at most three cards must include the queen. If the shooter
            // has already taken 10 points or more, p goes high to keep her from that seat;
            // otherwise it plays low.
            if (P > 12)
                return m_pointsTaken[t] > 9
                           ? Rule("above, shooter to play, queen: high", PickFollow(L, 5))
                           : Rule("above, shooter to play, queen: low", PickFollow(L, 7));
            return Rule("above, shooter to play, points: low", PickFollow(L, 7, 8));
        }
        if (!m_highestBeatable)
            return Rule("above, shooter to play, clean: unbeatable", PickFollow(L, 6, 5));
        if (L != SPADES) {
            if (m_safeToWin)
                return Rule("above, shooter to play, clean: safe", PickFollow(L, 6));
            if (!QueenPlayed() && !Q)
                return Rule("above, shooter to play, clean: queen out", PickFollow(L, 7));
            return Rule("above, shooter to play, clean: high", PickFollow(L, 5));
        }
        if (QueenPlayed())
            return Rule("above, shooter to play, spades: queen gone", PickFollow(SPADES, 5));
        return Q ? Rule("above, shooter to play, spades: holding the queen",
                        PickFollow(SPADES, 12, 5))
                 : Rule("above, shooter to play, spades: under the queen",
                        PickFollow(SPADES, 1, 7));
    }

    // Some cards of the led suit below the table's highest and some above.
    if (t == m_p) {
        // On a clean trick the shooter gives up a low card if winning is safe, and otherwise wins
        // as cheaply as possible.
        if (P == 0)
            return m_safeToWin ? Rule("mixed, moon, clean: safe", PickFollow(L, 7, 8))
                               : Rule("mixed, moon, clean: win", PickFollow(L, 10, 5));
        return lastOrVoid ? Rule("mixed, moon, points: last or void", PickFollow(L, 10))
                          : Rule("mixed, moon, points: sure winner", PickFollow(L, 12, 5));
    }
    if (t == -1) {
        if (P > 0) {
            bool kingOrAce = Mine(SPADES, KING) || Mine(SPADES, ACEHIGH);
            // Playing last with a bare king or ace, p takes a few points now instead of risking
            // the queen later, when fewer than two low spades are left to duck with.
            if (L == SPADES && m_isLast && kingOrAce && !Q && m_lowSpades < 2 && P < 13 &&
                !QueenPlayed())
                return Rule("mixed, points: unload a top spade", PickFollow(SPADES, 5, 6));
            return Rule("mixed, points: duck", PickFollow(L, 11));
        }
        if (!m_safeToWin)
            return Rule("mixed, clean: unsafe", PickFollow(L, 11));
        if (!lastOrVoid) {
            if (L != SPADES)
                return Rule("mixed, clean: high", PickFollow(L, 5, 6));
            // With the king or ace on the table the queen can be given away; without her p ducks
            // with its best lower spade.
            if (m_tableHigh > QUEEN)
                return Q ? Rule("mixed, clean: queen under a top spade", QS)
                         : Rule("mixed, clean: duck the top spade", PickFollow(SPADES, 11));
            return Rule("mixed, clean: spade under the queen", PickFollow(SPADES, 1, 5));
        }
        if (L == SPADES && m_tableHigh > QUEEN && Q)
            return Rule("mixed, clean, last or void: queen", QS);
        return Rule("mixed, clean, last or void: high", PickFollow(L, 5, 6));
    }
    if (m_shooterPlayed) {
        // If the shooter holds the trick, p takes it with the cheapest winner. If another seat
        // holds it, p stays under, as the trick already escapes the shooter.
        if (P == 0)
            return m_winningSeat == t
                       ? Rule("mixed, shooter played, clean: beat the shooter",
                              PickFollow(L, 10, 11))
                       : Rule("mixed, shooter played, clean: duck", PickFollow(L, 11, 10));
        if (P <= 12)
            return m_winningSeat == t
                       ? Rule("mixed, shooter played, points: beat the shooter", PickFollow(L, 10))
                       : Rule("mixed, shooter played, points: duck", PickFollow(L, 11));
        // Once all 26 points are out, no later trick can cost anything or stop the shooter, so p
        // takes this one.
        return m_pointsPlayed == 26
                   ? Rule("mixed, shooter played, queen: all played", PickFollow(L, 10))
                   : Rule("mixed, shooter played, queen: duck", PickFollow(L, 11));
    }
    if (P == 0)
        return Rule("mixed, shooter to play, clean: duck", PickFollow(L, 11, 7));
    // With 24 or more points out there is little left to fear from winning, and the shooter has
    // yet to play, so the highest card goes in.
    if (m_pointsPlayed > 23)
        return Rule("mixed, shooter to play: most points out", PickFollow(L, 5));
    if (P > 12)
        return m_pointsPlayed > 24 ? Rule("mixed, shooter to play, queen: high", PickFollow(L, 5))
                                   : Rule("mixed, shooter to play, queen: duck", PickFollow(L, 11));
    // Some outstanding card can beat p's highest, so p looks for a sure winner and falls back to
    // the highest.
    if (m_highestBeatable)
        return Rule("mixed, shooter to play, points: sure winner", PickFollow(L, 12, 5));
    return Rule("mixed, shooter to play, points: second high", PickFollow(L, 6, 5));
}

u16 HeartsAI::ChooseDiscard()
{
    const int p = m_p;
    const int t = heartsState->GetMoonTarget(p);
    const bool Q = HoldsQueen();
    const u16 QS = QUEEN_OF_SPADES;

    // A shooter lets a trick without points go and throws a low card that carries none, which
    // saves the hearts.
    if (t == p && m_pointsOnTable == 0 && m_hasSafeDiscard)
        return Rule("discard, moon: low of the discard suit", PickFollow(m_discardSuit, 7));

    if (t == -1) {
        // Points may not be thrown on this first trick, so the highest card of the longest other
        // suit goes. The second mode replaces the queen of spades if she is that highest card.
        if (m_trick == 1 && !m_pointsOnFirstTrick) {
            int suit = NOSUIT;
            int best = 0;
            for (int s : {CLUBS, DIAMONDS, SPADES}) {
                if (m_count[s] > best) {
                    best = m_count[s];
                    suit = s;
                }
            }
            return suit == NOSUIT
                       ? Rule("discard, first trick: only hearts", PickFollow(HEARTS, 5))
                       : Rule("discard, first trick: longest suit", PickFollow(suit, 5, 6));
        }
        // The order here is by cost: first the 13 points of the queen, then a spade honour that
        // could catch her, then hearts.
        if (Q)
            return Rule("discard: queen", QS);
        if (m_spadeDanger)
            return Rule("discard: spade danger", PickFollow(SPADES, 9));
        const int candidate = MoonCandidate();
        const bool otherMoon = MoonOnTrack() && candidate != p;
        // With another seat on its way to the moon and more than two hearts in hand, p keeps its
        // highest heart as a stopper and throws the second highest.
        if (m_heartsShedScore != 0)
            return otherMoon && m_count[HEARTS] > 2
                       ? Rule("discard: shed hearts, moon on track", PickFollow(HEARTS, 6, 0))
                       : Rule("discard: shed hearts", PickFollow(HEARTS, 0));
        if (m_discardSuit == HEARTS && otherMoon)
            return OutstandingAbove(HEARTS, RankOf(Highest(HEARTS))) > 4
                       ? Rule("discard: hearts, moon on track", PickFollow(HEARTS, 5))
                       : Rule("discard: hearts, moon on track, few above",
                              PickFollow(HEARTS, 6, 5));
        // The trick is going to somebody other than the likely shooter, so a heart given here
        // spoils the attempt.
        if (candidate != -1 && candidate != m_winningSeat && m_count[HEARTS] > 0)
            return Rule("discard: hearts past the candidate", PickFollow(HEARTS, 0));
        return Rule("discard: discard suit", PickFollow(m_discardSuit, 5));
    }

    if (!m_shooterPlayed) {
        // Points are thrown only if the shooter, still to play, is not expected to take the trick.
        // Otherwise a card of the longest suit goes.
        if (!m_shooterMayTake) {
            if (Q)
                return Rule("discard, shooter to play: queen", QS);
            if (m_count[HEARTS] > 0)
                return Rule("discard, shooter to play: high heart", PickFollow(HEARTS, 0));
        }
        return Rule("discard, shooter to play: longest suit", PickFollow(m_longestSuit, 6));
    }

    // The shooter holds the trick, so p throws from its longest suit instead of aiming for points.
    if (t == m_winningSeat) {
        if (!QueenPlayed() && m_longestSuit == SPADES && m_count[SPADES] == 1 &&
            m_pointsTaken[t] == 13)
            return Rule("discard, shooter winning: lowest card", PickFollow(NOSUIT, 13));
        return Rule("discard, shooter winning: longest suit", PickFollow(m_longestSuit, 6, 5));
    }
    if (m_spadeDanger)
        return Rule("discard, shooter losing: spade danger", PickFollow(SPADES, 9));
    // A single heart in another seat's tricks already defeats the moon, so it is given before the
    // costlier queen.
    if (m_count[HEARTS] > 0)
        return Rule("discard, shooter losing: high heart", PickFollow(HEARTS, 0));
    if (Q)
        return Rule("discard, shooter losing: queen", QS);
    return Rule("discard, shooter losing: fallback suit", PickFollow(m_fallbackDiscardSuit, 5));
}
