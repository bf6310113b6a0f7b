// The computer player's play while its own nil is intact. Each side suit is rated by four scores
// that pack several criteria into one integer, most important criterion in the highest bits; the
// suit with the unique best score decides, falling back from one score to the next.
#include "games/spades/SpadesAI.h"
#include "games/spades/SpadesState.h"
#include "base/RandomNumbers.h"
#include "base/Assert.h"

#include <algorithm>
#include <cstring>

namespace {

// Picks cards that should not win a trick. The lead and discard choices rate clubs to hearts
// through ScoreSuits, let PickUniqueBest settle on one suit, and turn it into a card with PickCard
// or a highest or lowest lookup. All of it reads what AnalyzeHand stored, so that must have run
// for the position. Below skill 3 CountError blurs some counts at random, and the same position
// can then score differently on a second call.
constexpr const char* kSource = "card\\spadesai";
// Lies below every real score, all of which are positive, and serves as PickUniqueBest's floor, so
// a suit set to it drops out.
constexpr i32 NOT_A_CANDIDATE = -1000000;
constexpr i64 INVERT_BASE = 2147483647;

i64 Bits(i64 value, int shift) { return value * (i64{1} << shift); }

} // namespace

// Returns the index of the highest score above floor, or -1 when there is none or two share it.
// Scores 5, 5, 7 give the 7, since a new best clears the tie; 7, 7, 5 give -1.
int SpadesAI::PickUniqueBest(i32* scores, int first, int last, i32 floor, bool clearOthers)
{
    int best = -1;
    bool shared = false;
    for (int i = first; i <= last; ++i) {
        if (scores[i] <= floor)
            continue;
        if (best < 0 || scores[i] > scores[best]) {
            best = i;
            shared = false;
        } else if (scores[i] == scores[best]) {
            shared = true;
        }
    }
    if (shared)
        best = -1;
    if (clearOthers)
        for (int i = first; i <= last; ++i)
            if (i != best)
                scores[i] = floor;
    return best;
}

// Makes the lowest score the highest, so that PickUniqueBest can also look for the least.
// INVERT_BASE is the largest i32, so positive scores stay in range, and suits that are out stay
// out.
void SpadesAI::Invert(i32* scores)
{
    for (int suit = CLUBS; suit <= HEARTS; ++suit)
        if (scores[suit] != NOT_A_CANDIDATE)
            scores[suit] = static_cast<i32>(INVERT_BASE - scores[suit]);
}

int SpadesAI::CountError(int count)
{
    if (skill == 1 && RandomBelow(2) == 0)
        count += RandomBelow(5) - 2;
    else if (skill == 2 && RandomBelow(4) == 0)
        count += RandomBelow(3) - 1;
    return std::max(count, 0);
}

CardCode SpadesAI::GetNthHighest(int n, int suit) const
{
    int rank = GetNthHighestRankInSuit(n, hand, SPADES_HAND_SIZE, suit);
    return rank ? MakeCard(rank, suit) : EMPTY_CARD;
}

CardCode SpadesAI::GetNthLowest(int n, int suit) const
{
    int rank = GetNthLowestRankInSuit(n, hand, SPADES_HAND_SIZE, suit);
    return rank ? MakeCard(rank, suit) : EMPTY_CARD;
}

// Place of the card among the suit's unplayed cards, 1 for the highest: with the ace gone, the
// queen is 2 while the king is unplayed. The card must itself be unplayed, or the assertion is
// raised and 0 comes back.
int SpadesAI::GetTopPosition(CardCode card) const
{
    for (int n = 1; n <= 13; ++n) {
        CardCode c = GetNthHighestUnplayed(n, GetSuit(card));
        if (c == EMPTY_CARD)
            break;
        if (c == card)
            return n;
    }
    Assert("false", kSource, __LINE__);
    return 0;
}

CardCode SpadesAI::GetRunTop(CardCode card) const
{
    const int suit = GetSuit(card);
    int n = 1;
    CardCode c;
    while ((c = GetNthLowestUnplayed(n, suit)) != EMPTY_CARD && c != card)
        ++n;
    if (c != card) {
        Assert("false", kSource, __LINE__);
        return card;
    }
    CardCode top = card;
    while (n < 13 && (c = GetNthLowestUnplayed(++n, suit)) != EMPTY_CARD && HoldsCard(c))
        top = c;
    return top;
}

int SpadesAI::TimesLed(int suit) const
{
    const SpadesRecord& r = spadesState->GetRecord();
    int n = 0;
    for (int t = 1; t < r.trickNumber && t <= SPADES_NUM_TRICKS; ++t) {
        const SpadesTrickRecord& tr = r.tricks[t - 1];
        n += tr.leader >= 0 && GetSuit(tr.cards[tr.leader]) == suit;
    }
    return n;
}

int SpadesAI::DealtCount(int suit) const { return CountCardsInSuit(dealtHand, SPADES_HAND_SIZE, suit); }

int SpadesAI::TopRun(int suit)
{
    const int mine = CountInSuit(suit);
    int n = 0;
    while (n < mine && GetNthHighest(n + 1, suit) == GetNthHighestUnplayed(n + 1, suit))
        ++n;
    return std::min(CountError(n), mine);
}

int SpadesAI::GetPosition() const
{
    int seat = leader;
    for (int position = 1; position <= SPADES_NUM_PLAYERS; ++position) {
        if (seat == me)
            return position;
        seat = SpadesState::GetNextPlayer(seat);
    }
    Assert("false", kSource, __LINE__);
    return -1;
}

// Pairs my lowest card with the others' lowest, my second with their second and so on; each of
// mine must be the lower. 3 and 6 against 4, 5 and 9 fail, as 6 is not under 5. An empty suit
// passes.
bool SpadesAI::CanStayUnder(int suit, const u16* cards) const
{
    if (!cards)
        cards = hand;
    const int n = CountCardsInSuit(cards, SPADES_HAND_SIZE, suit);
    // The unplayed cards of the suit that others hold, lowest first.
    int others[13];
    int count = 0;
    for (int rank = TWO; rank <= ACEHIGH; ++rank) {
        CardCode c = MakeCard(rank, suit);
        // Tested against the real hand even when cards is a reduced copy, so the card
        // ChooseSafeDuck took out is not mistaken for one of theirs.
        if (!HoldsCard(c) && IsUnplayed(c))
            others[count++] = rank;
    }
    for (int k = 1; k <= n; ++k) {
        int mine = GetNthLowestRankInSuit(k, cards, SPADES_HAND_SIZE, suit);
        int theirs = k <= count ? others[k - 1] : ACEHIGH;
        if (mine >= theirs)
            return false;
    }
    return true;
}

// Finds the lowest card whose loss leaves the rest able to stay under. With 3 and 6 against 4, 5
// and 9, giving up the 3 leaves a 6 above the 4, so the answer is the 6.
CardCode SpadesAI::ChooseSafeDuck(int suit) const
{
    const int n = CountInSuit(suit);
    for (int k = 1; k <= n; ++k) {
        CardCode card = GetNthLowest(k, suit);
        u16 copy[SPADES_HAND_SIZE];
        std::memcpy(copy, hand, sizeof copy);
        RemoveCardFromArray(copy, SPADES_HAND_SIZE, card);
        if (CanStayUnder(suit, copy))
            return card;
    }
    return EMPTY_CARD;
}

// Each step asks for one more card within a higher limit, counted from the lowest unplayed card.
// With all 13 unplayed the limits are 4, 6, 8 and jack: 3, 5 and 9 pass two steps and fail the
// third, giving 2. skipFirst starts at the second step and asks for one card fewer. The run of top
// cards is taken off at the end.
int SpadesAI::CountLowCards(int suit, bool skipFirst)
{
    static const int thresholds[4][4] = {{3, 5, 7, 10}, {2, 4, 7, 9}, {2, 4, 6, 8}, {2, 4, 6, 8}};
    const int* t = thresholds[std::min(TimesLed(suit), 3)];
    int result = 0;
    for (int i = skipFirst ? 1 : 0; i < 4; ++i) {
        CardCode c = GetNthLowestUnplayed(t[i], suit);
        int r = c == EMPTY_CARD ? 0 : GetRank(c);
        int mine = r >= TWO ? CountInRange(suit, TWO, r) : 0;
        if (mine < (skipFirst ? i : i + 1))
            break;
        result = mine;
    }
    return std::max(result - TopRun(suit), 0);
}

bool SpadesAI::PlayedBefore(CardCode first, CardCode second) const
{
    const SpadesRecord& r = spadesState->GetRecord();
    int t1 = spadesState->GetTrickOfCard(first, false), t2 = spadesState->GetTrickOfCard(second, false);
    if (t1 < 1 || t2 < 1 || t1 >= r.trickNumber || t2 >= r.trickNumber)
        return false;
    if (t1 != t2)
        return t1 < t2;
    const SpadesTrickRecord& tr = r.tricks[t1 - 1];
    for (int i = 0; i < SPADES_NUM_PLAYERS; ++i) {
        CardCode c = tr.cards[(tr.leader + i) % SPADES_NUM_PLAYERS];
        if (c == first)
            return true;
        if (c == second)
            return false;
    }
    return false;
}

bool SpadesAI::WasBossWhenPlayed(CardCode card) const
{
    const int suit = GetSuit(card);
    for (int rank = GetRank(card) + 1; rank <= ACEHIGH; ++rank)
        if (!PlayedBefore(MakeCard(rank, suit), card))
            return false;
    return true;
}

int SpadesAI::GetShownSafeRank(int suit) const
{
    if (myBid != 0 || suit == SPADES) {
        Assert("false", kSource, __LINE__);
        return -1;
    }
    const SpadesRecord& r = spadesState->GetRecord();
    int result = -1;
    for (int t = 1; t < r.trickNumber && t <= SPADES_NUM_TRICKS; ++t) {
        const SpadesTrickRecord& tr = r.tricks[t - 1];
        const CardCode m = tr.cards[me];
        if (tr.leader == me || tr.leader < 0 || GetSuit(m) != suit)
            continue;
        // My highest card of the suit as the trick began: the hand as dealt less the cards
        // played in the earlier tricks.
        const int top = GetNthHighestRankInSuit(1, dealtHand + (t - 1), SPADES_HAND_SIZE - (t - 1), suit);
        const int rm = GetRank(m);
        const CardCode led = tr.cards[tr.leader];
        if (GetSuit(led) == suit) {
            bool stopped = false;
            for (int seat = tr.leader; seat != me && !stopped; seat = SpadesState::GetNextPlayer(seat)) {
                const CardCode c = tr.cards[seat];
                const int cs = GetSuit(c);
                if (cs != suit && cs != SPADES)
                    continue;
                // A card of the suit played ahead of me counts only if nothing higher was left or,
                // once a rank is found, if it is no lower than that rank and above my card. A
                // spade skips this test.
                if (cs == suit && !WasBossWhenPlayed(c) &&
                    (result == -1 || GetRank(c) < result || GetRank(c) <= rm))
                    continue;
                if (result != -1 && rm > result)
                    continue;
                if (rm < top)
                    stopped = true;
            }
            if (stopped)
                result = rm;
        } else if ((result == -1 || rm <= result) && rm < top) {
            result = rm;
        }
    }
    return result;
}

CardCode SpadesAI::PickCard(int method, int suit)
{
    switch (method) {
    case 1: return GetNthHighest(1, suit);
    case 2: return GetNthLowest(1, suit);
    // The highest card that does not win as the table stands: under a winning ten, 4, 9 and K give
    // the 9. If every card would win, the lowest.
    case 7:
        for (int rank = ACEHIGH; rank >= TWO; --rank)
            if (HoldsCard(rank, suit) && !WouldWin(me, MakeCard(rank, suit)))
                return MakeCard(rank, suit);
        return PickCard(2, suit);
    // Leading, the lowest card goes, or its equal from the top of the run. Following, the duck
    // that keeps the rest low is used only if it does not win now.
    case 8: {
        if (leader == me)
            return GetRunTop(GetNthLowest(1, suit));
        CardCode c = ChooseSafeDuck(suit);
        if (c == EMPTY_CARD || WouldWin(me, c))
            return PickCard(7, suit);
        return c;
    }
    default: Assert("false", kSource, __LINE__); return EMPTY_CARD;
    }
}

// ---------------------------------------------------------------------------------------------
// Scores

i32 SpadesAI::ScoreFirstNilLead(int suit)
{
    const int n = CountInSuit(suit);
    if (suit == SPADES || n == 0)
        return NOT_A_CANDIDATE;
    const int h = GetRank(GetNthHighest(1, suit));
    i64 score = NOT_A_CANDIDATE;
    if (n == 1 && h <= 10) {
        score = Bits(15 - h, 20);
        if (h >= 8) {
            bool shortSide = false;
            for (int other = CLUBS; other <= HEARTS; ++other)
                if (other != suit && CountInSuit(other) < 3)
                    shortSide = true;
            // Moves a singleton of 8 to 10 down to the doubletons' scale: a 9 falls from 6291456
            // to 454656. 61440 is 15 shifted by 12, above the 13 a doubleton's second card can add
            // there, so it still beats a doubleton with the same top.
            if (shortSide || DealtLength(SPADES) == 1)
                score = Bits(15 - h, 16) + 61440;
        }
    } else if (n == 2 && h <= 10) {
        const int second = GetRank(GetNthHighest(2, suit));
        if (second <= 6)
            score = Bits(15 - h, 16) + Bits(15 - second, 12);
    }
    if (score >= 4096)
        score += suit;
    return static_cast<i32>(score);
}

// The rows run from highest to lowest priority and the first match wins. partnerTest 0 wants
// partner void in the suit and in spades, 1 wants partner not void in the suit, 2 takes either.
// Suits of four or more cards match no row.
i32 SpadesAI::ScoreDangerRule(int suit)
{
    struct Row {
        int partnerTest, length, top, priority;
    };
    static const Row rows[] = {
        {0, 1, 1, 108}, {0, 1, 2, 105}, {1, 1, 1, 102}, {1, 1, 2, 99}, {2, 1, 1, 96}, {2, 1, 2, 93},
        {0, 2, 1, 90},  {0, 2, 2, 87},  {0, 1, 3, 84},  {0, 1, 4, 81}, {1, 1, 3, 78}, {1, 1, 4, 75},
        {1, 2, 1, 72},  {1, 2, 2, 69},  {2, 1, 3, 66},  {2, 1, 4, 63}, {2, 2, 1, 60}, {2, 2, 2, 57},
        {0, 2, 3, 54},  {0, 2, 4, 51},  {1, 2, 3, 48},  {1, 2, 4, 45}, {2, 2, 3, 42}, {2, 2, 4, 39},
        {0, 3, 1, 36},  {0, 3, 2, 30},  {1, 3, 1, 24},  {1, 3, 2, 18}, {2, 3, 1, 12}, {2, 3, 2, 6},
    };
    const int n = CountInSuit(suit);
    if (suit == SPADES || n == 0)
        return NOT_A_CANDIDATE;
    int priority = -1;
    for (const Row& row : rows) {
        if (row.length != n || !HoldsTopCard(1, row.top, suit))
            continue;
        bool partnerOk = row.partnerTest == 2 ||
                         (row.partnerTest == 0 ? IsVoid(partner, suit) && IsVoid(partner, SPADES)
                                               : !IsVoid(partner, suit));
        if (partnerOk) {
            priority = row.priority;
            break;
        }
    }
    if (priority < 0)
        return NOT_A_CANDIDATE;
    i64 score = Bits(priority, 23) + Bits(4 - CountLowCards(suit, false), 20) + Bits(14 - DealtLength(suit), 16);
    if (n == 1) {
        score += suit;
    } else {
        const int p1 = GetTopPosition(GetNthHighest(1, suit));
        const int p2 = GetTopPosition(GetNthHighest(2, suit));
        if (p1 < 3 && p2 - p1 < 3)
            score += Bits(14 - p2, 12);
        score += Bits(14 - p2, 8) + suit;
    }
    return static_cast<i32>(score);
}

i32 SpadesAI::ScoreExposure(int suit)
{
    const int n = CountInSuit(suit);
    if (suit == SPADES || n == 0)
        return NOT_A_CANDIDATE;
    const int d0 = CountLowCards(suit, false), d1 = CountLowCards(suit, true);
    i64 score;
    // Both branches share one scale, as bit 27 is worth two of bit 26: d0 = 1 with d1 = 2 gives
    // 25, d0 = 0 with d1 = 2 gives 2 * 12 = 24. Fewer low cards mean more exposure.
    if (d1 <= d0 + 1)
        score = Bits(2 * (14 - d0) - 1, 26) + Bits(14 - d1, 22);
    else
        score = Bits(14 - d1, 27) + Bits(14 - d0, 22);
    score += Bits(14 - GetTopPosition(GetNthHighest(1, suit)), 18);
    score += Bits(14 - DealtLength(suit), 14);
    score += Bits(14 - n, 10);
    if (n >= 2)
        score += Bits(14 - GetTopPosition(GetNthHighest(2, suit)), 6);
    if (n >= 3)
        score += 4 * (14 - GetTopPosition(GetNthHighest(3, suit)));
    return static_cast<i32>(score + suit);
}

i32 SpadesAI::ScoreLongSuit(int suit)
{
    const int n = CountInSuit(suit);
    if (suit == SPADES || n == 0)
        return NOT_A_CANDIDATE;
    const int d = CountLowCards(suit, false);
    const int k = d + TimesLed(suit);
    const int m = DealtCount(suit);
    i64 score;
    // A suit with only low cards comes out on top; below that, length as dealt is weighed with k,
    // the low cards plus the times led. Six dealt, one low and one lead give k = 2 and 1 << 28.
    if (d == n)
        score = i64{1} << 30;
    else if (m >= 9)
        score = i64{1} << 29;
    else if (k >= 1 && m >= 8)
        score = i64{1} << 29;
    else if (k >= 2 && m >= 6)
        score = i64{1} << 28;
    else if (k >= 2 && m == 5)
        score = i64{1} << 27;
    else if (k < 3)
        score = NOT_A_CANDIDATE;
    else if (m == 3 || m == 4)
        score = n == 3 ? i64{1} << 25 : i64{1} << 26;
    else
        score = NOT_A_CANDIDATE;
    if (score < (i64{1} << 25))
        return static_cast<i32>(score);
    if (d != n)
        score += Bits(k, 18);
    score += Bits(m, 14) + Bits(n, 10) + Bits(GetTopPosition(GetNthHighest(1, suit)), 6);
    if (n >= 2)
        score += 4 * GetTopPosition(GetNthHighest(2, suit));
    return static_cast<i32>(score + suit);
}

i32 SpadesAI::ScoreSafeLead(int suit)
{
    const int n = CountInSuit(suit);
    if (suit == SPADES || n == 0 || !CanStayUnder(suit, nullptr))
        return NOT_A_CANDIDATE;
    const int safe = GetShownSafeRank(suit);
    if (safe != -1) {
        int j = 0;
        CardCode c;
        // j counts the unplayed cards up to the safe rank; the fewer, the better. Even j = 13
        // scores 2 << 27, more than the branch below can reach, so a suit with a shown rank comes
        // first.
        while (j < 13 && (c = GetNthLowestUnplayed(j + 1, suit)) != EMPTY_CARD && GetRank(c) <= safe)
            ++j;
        return static_cast<i32>(Bits(15 - j, 27) + suit);
    }
    i64 score = i64{1} << 24;
    const CardCode duck = ChooseSafeDuck(suit);
    if (duck == EMPTY_CARD)
        score += i64{1} << 23;
    score += Bits(14 - (duck == EMPTY_CARD ? 0 : GetTopPosition(duck)), 19);
    if (n >= UnplayedCount(suit) - n)
        score += i64{1} << 18;
    score += Bits(n, 14);
    return static_cast<i32>(score + suit);
}

// Slot 0 is left alone, so the caller sets it. High means dangerous in a and b, and good to lead
// in c and d.
void SpadesAI::ScoreSuits(i32 a[4], i32 b[4], i32 c[4], i32 d[4])
{
    for (int suit = CLUBS; suit <= HEARTS; ++suit) {
        a[suit] = ScoreDangerRule(suit);
        b[suit] = ScoreExposure(suit);
        c[suit] = ScoreLongSuit(suit);
        d[suit] = ScoreSafeLead(suit);
    }
}

// ---------------------------------------------------------------------------------------------
// Decisions

CardCode SpadesAI::ChooseNilLead()
{
    if (CountCardsInSuit(hand, SPADES_HAND_SIZE, 0) == SPADES_HAND_SIZE) {
        i32 first[4] = {NOT_A_CANDIDATE, 0, 0, 0};
        for (int suit = CLUBS; suit <= HEARTS; ++suit)
            first[suit] = ScoreFirstNilLead(suit);
        int suit = PickUniqueBest(first, CLUBS, HEARTS, NOT_A_CANDIDATE, true);
        if (suit > 0)
            return GetNthLowest(1, suit);
    }
    return ChooseNilLeadBySuits();
}

CardCode SpadesAI::ChooseNilFollow()
{
    const int led = ledSuit;
    if (CountInSuit(led) == 0) {
        // Fewer spades than cards in all means something else can be thrown; with only spades
        // left, the highest that does not win goes.
        if (CountInSuit(SPADES) < CountCardsInSuit(hand, SPADES_HAND_SIZE, 0))
            return ChooseNilDiscard();
        return PickCard(7, SPADES);
    }
    const CardCode duck = PickCard(8, led);
    // Nobody plays after me and even the duck wins, so the highest card goes: 9 and K over an 8
    // give the K.
    if (GetPosition() == 4 && WouldWin(me, duck))
        return GetNthHighest(1, led);
    return duck;
}

// Tries the safe suits first, then the long ones, then the least exposed suit that no danger rule
// names, and last the least dangerous. The suit number in each score rules out ties, and each held
// side suit has an exposure score, so the fallback is reached only with no side suit in hand.
CardCode SpadesAI::ChooseNilLeadBySuits()
{
    i32 a[4], b[4], c[4], d[4];
    a[0] = b[0] = c[0] = d[0] = NOT_A_CANDIDATE;
    ScoreSuits(a, b, c, d);
    int suit = PickUniqueBest(d, CLUBS, HEARTS, NOT_A_CANDIDATE, false);
    if (suit > 0)
        return PickCard(8, suit);
    suit = PickUniqueBest(c, CLUBS, HEARTS, NOT_A_CANDIDATE, false);
    if (suit > 0)
        return GetNthLowest(1, suit);
    Invert(b);
    while ((suit = PickUniqueBest(b, CLUBS, HEARTS, NOT_A_CANDIDATE, false)) > 0) {
        if (a[suit] == NOT_A_CANDIDATE)
            return GetNthLowest(1, suit);
        b[suit] = NOT_A_CANDIDATE;
    }
    Invert(a);
    suit = PickUniqueBest(a, CLUBS, HEARTS, NOT_A_CANDIDATE, false);
    if (suit > 0)
        return GetNthLowest(1, suit);
    Fallback(SPADES_FALLBACK_NIL_LEAD_NONE, __LINE__);
    return EMPTY_CARD;
}

// The reverse of the lead: throws from the most dangerous suit, then the most exposed, passing
// over suits that are safe or long enough to keep.
CardCode SpadesAI::ChooseNilDiscard()
{
    i32 a[4], b[4], c[4], d[4];
    a[0] = b[0] = c[0] = d[0] = NOT_A_CANDIDATE;
    ScoreSuits(a, b, c, d);
    int suit;
    for (i32* scores : {a, b}) {
        while ((suit = PickUniqueBest(scores, CLUBS, HEARTS, NOT_A_CANDIDATE, false)) > 0) {
            if (d[suit] == NOT_A_CANDIDATE && c[suit] == NOT_A_CANDIDATE)
                return GetNthHighest(1, suit);
            scores[suit] = NOT_A_CANDIDATE;
        }
    }
    // Inverted, the weakest long suit comes first, and after it the weakest safe one, so good
    // suits are broken up last.
    Invert(c);
    while ((suit = PickUniqueBest(c, CLUBS, HEARTS, NOT_A_CANDIDATE, false)) > 0) {
        if (d[suit] == NOT_A_CANDIDATE)
            return GetNthHighest(1, suit);
        c[suit] = NOT_A_CANDIDATE;
    }
    Invert(d);
    suit = PickUniqueBest(d, CLUBS, HEARTS, NOT_A_CANDIDATE, false);
    if (suit > 0) {
        CardCode duck = ChooseSafeDuck(suit);
        return duck != EMPTY_CARD ? duck : GetNthHighest(1, suit);
    }
    Fallback(SPADES_FALLBACK_NIL_DISCARD_NONE, __LINE__);
    return EMPTY_CARD;
}
