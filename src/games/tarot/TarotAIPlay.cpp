// The computer player's card: the single legal card, the Excuse, then the rule set of the seat's
// role and position, and the correction of a choice the rules refuse.
#include "games/tarot/TarotAI.h"

#include "games/tarot/TarotState.h"
#include "base/Assert.h"

namespace {

constexpr const char* kSource = "card\\tarotai";

const TarotRecord& Rec() { return tarotState->GetRecord(); }

// set1 applies when ChooseKeepTable gives 0, set2 otherwise. Each number is the most points on the
// table at which the Excuse is still played.
struct ExcuseLimits {
    int set1[3], set2[3];  // by position 2, 3, 4; -1 never
};
// By trumps held 1, 2, 3, 4 or more.
constexpr ExcuseLimits kExcuseLimits[4] = {
    {{25, 30, 45}, {35, 40, 55}},
    {{15, 20, 35}, {25, 30, 45}},
    {{-1, 10, 25}, {5, 20, 35}},
    {{-1, -1, 15}, {-1, 10, 25}},
};

} // namespace

// Analyse must come first, because SelectCard works entirely from the members it fills. EMPTY_CARD
// tells the caller that no legal card was found.
CardCode TarotAI::ChooseCard(int who, int skill)
{
    Analyse(who, skill);
    const CardCode card = SelectCard();
    if (!IsLegal(card)) {
        Assert("false", kSource, __LINE__);
        return EMPTY_CARD;
    }
    return card;
}

CardCode TarotAI::SelectCard()
{
    const TarotRecord& r = Rec();
    int legal = 0;
    CardCode only = EMPTY_CARD;
    for (int i = 0; i < TAROT_MAX_HAND; ++i)
        if (hand[i] != EMPTY_CARD && IsLegal(hand[i])) {
            ++legal;
            only = hand[i];
        }
    // A forced card is returned before any rule is asked, even if it is the Excuse.
    if (legal == 1)
        return only;
    if (HoldsCard(TAROT_EXCUSE_CARD) && ShouldPlayExcuse())
        return TAROT_EXCUSE_CARD;
    const bool isTaker = team == TAROT_TEAM_TAKER;
    const int pos = TrickPosition();
    CardCode card = EMPTY_CARD;
    // Behind an Excuse lead the second seat sets the suit, so it chooses as if it were leading.
    if (pos == 2 && r.players[leader].cardPlayed == TAROT_EXCUSE_CARD) {
        if (isTaker)
            card = TakerLead();
        else if (leader == taker)
            card = level == 1 ? DefenderLead() : LeadAfterTakerExcuse();
        else
            card = DefenderLead();
    } else if (leader == seat) {
        card = isTaker ? TakerLead() : DefenderLead();
    } else {
        card = isTaker ? TakerFollow() : DefenderFollow();
    }
    int reason = 0;
    if (card != EMPTY_CARD && tarotState->CanPlayCard(seat, card, &reason))
        return card;
    // The rule sets may name a trump that is too low, such as LowestHeld. The nearest higher legal
    // one is taken: 5 chosen, 9 on the table, 8 and 12 held gives the 12.
    if (reason == TAROT_REFUSE_OVERTRUMP) {
        if (GetSuit(card) != TAROT_TRUMPS)
            Assert("GetSuit(card) == TAROT_TRUMPS", kSource, __LINE__);
        for (int rank = GetRank(card) + 1; rank <= 21; ++rank) {
            const CardCode higher = MakeCard(rank, TAROT_TRUMPS);
            if (HoldsCard(higher) && IsLegal(higher)) {
                ++corrections.overtrump;
                return higher;
            }
        }
    }
    // An EMPTY_CARD from the rules ends here too, since reason is still 0 then. The first legal
    // card in hand is played.
    ++corrections.other;
    Assert("false", TAROT_AI_CORRECTION_SOURCE, __LINE__);
    for (int i = 0; i < TAROT_MAX_HAND; ++i)
        if (hand[i] != EMPTY_CARD && IsLegal(hand[i]))
            return hand[i];
    Assert("false", kSource, __LINE__);
    return EMPTY_CARD;
}

bool TarotAI::ShouldPlayExcuse()
{
    if (!HoldsCard(TAROT_EXCUSE_CARD))
        return false;
    const TarotRecord& r = Rec();
    // The second last trick is the latest point at which the Excuse is normally played, as in the
    // last one it is usually lost. It may be held back only if the team has won every trick so
    // far.
    if (r.trickNumber == TAROT_NUM_TRICKS - 1) {
        if (tarotState->GetTeamTricksWon(team) != TAROT_NUM_TRICKS - 2)
            return true;
        CardCode c = EMPTY_CARD;
        for (int i = 0; i < TAROT_MAX_HAND; ++i)
            if (hand[i] != EMPTY_CARD && hand[i] != TAROT_EXCUSE_CARD && IsLegal(hand[i]))
                c = hand[i];
        // Two cards are left, so c is the other one. It is played in place of the Excuse if it
        // wins from the last seat, or if it is the master of its suit; otherwise the Excuse goes.
        if (c == EMPTY_CARD)
            return true;
        if (leader != seat) {
            if (!WinsWithCard(c))
                return true;
            if (TrickPosition() == 4)
                return false;
        }
        return !HeldMatchesLive(1, 1, GetSuit(c));
    }
    if (leader == seat || team != TAROT_TEAM_TAKER)
        return false;
    return TakerExcuseDecision();
}

bool TarotAI::TakerExcuseDecision()
{
    const int t = trumps;
    const int pos = TrickPosition();
    const int p = TrickPoints();
    // Lowers the limits by 5 for each seat still to play, because more points may yet fall: 10 at
    // second seat, 5 at third, 0 at fourth.
    const int late = 5 * (4 - pos);
    if (t == 0 && !CanWinTrick())
        return true;
    if (ledSuit == TAROT_TRUMPS) {
        if (!CanWinTrick())
            return true;
        // The trick can be won and holds the Petit, so the taker goes after it instead of ducking.
        if (petitInTrick)
            return false;
        if (!HoldsCard(TAROT_PETIT)) {
            const CardCode lead = TakerTrumpLead();
            if (lead != EMPTY_CARD && WinsWithCard(lead))
                return false;
        }
        const int draw1 = ChooseKeepTable(cardsSinceDeal);
        if (draw1 != 0 && p <= 45 - late)
            return true;
        const int draw2 = ChooseKeepTable(cardsSinceDeal);
        if (draw2 == 0) {
            const int w = GetRank(PickCard(11, 0, TAROT_TRUMPS));
            // True if even the cheapest winner is one of the three best live trumps. At third seat
            // the Excuse then goes on up to 20 points, up to 30 with fewer than four trumps, and
            // up to 40 with fewer than three.
            if (GetRank(NthLiveCard(3, TAROT_TRUMPS)) <= w) {
                if (p <= 25 - late || (t < 4 && p <= 35 - late))
                    return true;
                if (t < 3 && pos != 2 && p <= 45 - late)
                    return true;
            }
        }
        return false;
    }
    if (ledSuit < CLUBS || ledSuit > SPADES)
        return false;
    const int led = ledSuit;
    if (voidCount[TAROT_TRUMPS] == 3) {
        // With the king on the table, a held queen and jack are the best live cards yet cannot
        // win. The Excuse keeps them for later.
        if (!CanWinTrick() && CountMasters(led) == CountHeld(led))
            return true;
        // Without a trump the taker reaches here holding a winner of the led suit: the limit of
        // three or more trumps serves.
        const int limit = t == 1 ? 35 : t == 2 ? 25 : 15;
        if (p <= limit - late)
            return true;
    }
    if (CountHeld(led) == 0) {
        if (p <= 5 * (pos - 1)) {
            if (IsOnlyTrumpsAndExcuse())
                return true;
            // At fourth seat the loop does not run, so this stays true and a cheap trick of up to
            // 15 points gets the Excuse.
            bool allVoid = true;
            const TarotRecord& r = Rec();
            for (int s = TarotState::GetNextSeat(seat); s != leader; s = TarotState::GetNextSeat(s)) {
                if (r.players[s].cardPlayed != EMPTY_CARD)
                    Assert("tarotState->GetPlayerCardPlayed(p) == EMPTY_CARD", kSource, __LINE__);
                allVoid = allVoid && IsVoidEstimate(s, led);
            }
            if (allVoid)
                return true;
        }
        if (t == 0)
            Assert("false", kSource, __LINE__);
        // Two trumps at third seat read a limit of 20 from set1 or 30 from set2. Four or more
        // share the last row.
        const ExcuseLimits& row = kExcuseLimits[t == 0 || t >= 4 ? 3 : t - 1];
        if (pos >= 2 && ChooseKeepTable(cardsSinceDeal) == 0) {
            const int limit = row.set1[pos - 2];
            if (limit == -1)
                return false;
            if (p <= limit)
                return true;
        }
        // Reached also when set1 was tried and the trick was worth too much; ChooseKeepTable is
        // then asked once more.
        if (pos >= 2 && ChooseKeepTable(cardsSinceDeal) != 0) {
            const int limit = row.set2[pos - 2];
            if (limit == -1)
                return false;
            if (p <= limit)
                return true;
        }
        return false;
    }
    const int draw1 = ChooseKeepTable(cardsSinceDeal);
    const int draw2 = ChooseKeepTable(cardsSinceDeal);
    // Saves a lone knight, queen or king that is the best live card but is beaten by the table,
    // provided the suit is estimated short.
    if (draw1 == 0 && draw2 == 0 && CountHeld(led) == 1 && HeldMatchesLive(1, 1, led) && !CanWinTrick() &&
        GetRank(HighestHeld(led)) > TAROT_JACK) {
        const int estimate = EstimatedSuitCount(led);
        if (estimate < 2 || (estimate == 2 && Rec().players[seat].bid < TAROT_GARDE_SANS))
            return true;
    }
    return false;
}
