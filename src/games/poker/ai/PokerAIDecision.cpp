/*
 * Chooses a computer seat's betting action in draw and lowball poker. One decision routine serves
 * both games, with a table of member pointers and one flag standing for what differs between them.
 * A decision picks a hand index, turns it into a win chance from the others' bets, calls, checks
 * and discards, and follows a numbered plan that is kept in the seat's state and lasts from one
 * decision to the next. The state belongs to whichever seat is current in the game, so the seat
 * number is checked before that state or the player is touched. StartHand must be called for a
 * seat before each new hand, or old plans and factors carry over.
 */
#include "games/poker/ai/PokerAIDecision.h"

#include "base/Assert.h"
#include "base/RandomNumbers.h"
#include "games/poker/ai/PokerPlayer.h"
#include "games/poker/model/PokerPot.h"

#include <cstdio>

namespace {
constexpr const char* kDrawAISource = "card\\pkrdrwai";

// Results that feed one formula are drawn into separate locals throughout, because C++ leaves the
// order of operands such as R(a) - R(b) open and the same random sequence could then give other
// decisions.
i32 R(i32 n) { return RandomBelow(n); }
}  // namespace

// What differs between the draw and the lowball decision: their block's accessors.
struct PokerComputerPlayer::Variant {
    // Selects the game wherever swapping an accessor is not enough: the hand index, the win
    // chance, the bet chance, the early opening and the indices of the strongest hands.
    bool bDraw;
    // Pointers to member functions, called on the current player as (me.*v.looseness)(), so that
    // each seat answers with its own character.
    i16 (PokerPlayer::*looseness)() const;
    i16 (PokerPlayer::*callNoise)() const;
    i16 (PokerPlayer::*keepCallingChance)() const;
    i16 (PokerPlayer::*reraiseChance)() const;
    i16 (PokerPlayer::*calmDownChance)() const;
    i16 (PokerPlayer::*bluffiness)() const;
    i16 (PokerPlayer::*betFear)() const;
    i16 (PokerPlayer::*checkBluffWeight)() const;
    i16 (PokerPlayer::*raiseThreshold)(i16) const;
    i16 (PokerPlayer::*thresholdJitter)() const;
};

namespace {
// Declared here because the plan and action methods use them before their definitions at the end.
const PokerComputerPlayer::Variant* DrawVariant();
const PokerComputerPlayer::Variant* LowballVariant();
}  // namespace

// Gives the current seat, or -1 after reporting an index outside the table. Callers test for the
// negative result and leave with a neutral answer (fold, 0, no change) before they index the
// seats.
int PokerComputerPlayer::CurrentSeat() const
{
    const int seat = game.GetCurrentPlayer();
    if (seat < 0) {
        Assert("pokerGame->GetCurrentPlayer() >= 0", kDrawAISource, __LINE__);
        return -1;
    }
    if (seat >= PokerPlayer::MAX_POKER_PLAYERS) {
        Assert("pokerGame->GetCurrentPlayer() < PokerPlayer::MAX_POKER_PLAYERS", kDrawAISource, __LINE__);
        return -1;
    }
    return seat;
}

// Indexes without a range check, so CurrentSeat must have succeeded first.
DrawAISeatState& PokerComputerPlayer::MyState() { return seats[game.GetCurrentPlayer()]; }

// Writes one line, such as "# ai 2 round 1 index 14 drawing 0 chance 0.4500 plan 3 ...". The
// chance is rounded to four decimals, and snprintf would cut a line too long for the buffer
// instead of overrunning it.
std::string FormatDecisionRecord(const DrawAIDecisionRecord& record)
{
    char line[160];
    std::snprintf(line, sizeof line, "# ai %d round %d index %d drawing %d chance %.4f plan %d action %d aggr %d",
                  record.seat, record.round, record.handIndex, record.drawing ? 1 : 0, record.winChance, record.plan,
                  record.action, record.aggressiveness);
    return line;
}

// Dereferences the game's pointer directly, so it too relies on a valid current seat.
PokerPlayer& PokerComputerPlayer::Me() const { return *game.GetPlayer(game.GetCurrentPlayer()); }

void PokerComputerPlayer::SetAggressiveness(i16 shAggressiveness)
{
    Me().SetLimitBetOrRaiseAggressiveness(shAggressiveness);
}

// Round 0 matches neither betting round (1 or 2), which forces the seat's next decision to assess
// its hand afresh. Without it, a hand that ended before the draw would leave round 1 standing, and
// the next hand would start with the old index and plan. The other fields can stay, as that first
// assessment before the draw rewrites the factors, the boost and the plan.
void PokerComputerPlayer::StartHand(int seat)
{
    if (seat >= 0 && seat < PokerPlayer::MAX_POKER_PLAYERS)
        seats[seat].shDecisionRound = 0;
}

namespace {
// The seats other than the player's that are still active in the hand, in seat order.
template <typename Step>
void ForOtherActiveSeats(const PokerAITable& game, int mySeat, Step step)
{
    // Empty seats are skipped, and step ends the walk early by returning false.
    for (int s = 0; s < PokerPlayer::MAX_POKER_PLAYERS; ++s) {
        if (s == mySeat)
            continue;
        const PokerPlayer* p = game.GetPlayer(s);
        if (p != nullptr && p->GetPlayerStatus() == PokerPlayer::ACTIVE)
            if (!step(s, *p))
                return;
    }
}

i16 PotIndex(const PokerPlayer& p) { return static_cast<i16>(p.GetPotIndex()); }
}  // namespace

// Asks for exactly one check from each other active seat, so a seat with none or two makes it
// false. With no other active seat it is true.
bool PokerComputerPlayer::HaveAllOthersCheckedOnce() const
{
    bool bAll = true;
    ForOtherActiveSeats(game, game.GetCurrentPlayer(), [&](int, const PokerPlayer& p) {
        if (game.GetPot().GetChecksThisRound(PotIndex(p)) != 1)
            bAll = false;
        return bAll;
    });
    return bAll;
}

namespace {
// A per-hand factor on the win chance, base + four draws of 0..spread - 1 in hundredths, and a
// factor of 0.25..1.75 on each opponent seat's uncontested-win rate.
void RollHandFactors(DrawAISeatState& st, i32 base, i32 spread)
{
    // Summing four draws makes middle values commoner than extreme ones, which a single wide draw
    // would not.
    const i32 c1 = R(spread);
    const i32 c2 = R(spread);
    const i32 c3 = R(spread);
    const i32 c4 = R(spread);
    st.dblChanceFactor = (base + c1 + c2 + c3 + c4) * 0.01;
    for (double& jitter : st.dblOpponentJitter) {
        const i32 j1 = R(51);
        const i32 j2 = R(51);
        const i32 j3 = R(51);
        jitter = (25 + j1 + j2 + j3) * 0.01;
    }
}
}  // namespace

// Hundredths from 60 to 60 + 4 x 20 = 140, so the factor runs from 0.60 to 1.40 around 1.00.
void PokerComputerPlayer::RollDrawHandFactors()
{
    if (CurrentSeat() >= 0)
        RollHandFactors(MyState(), 60, 21);
}

// A narrower roll than for draw: 80 to 80 + 4 x 10 = 120 hundredths, or 0.80 to 1.20.
void PokerComputerPlayer::RollLowballHandFactors()
{
    if (CurrentSeat() >= 0)
        RollHandFactors(MyState(), 80, 11);
}

namespace {
// The five counts of an opponent's threat, reported when negative.
void CheckCounts(i32 shCurrentBets, i32 shCurrentCalls, i32 shCurrentChecks, i32 shOldBets, i32 shOldCalls)
{
    VEK_ASSERT(shCurrentBets >= 0, kDrawAISource);
    VEK_ASSERT(shCurrentCalls >= 0, kDrawAISource);
    VEK_ASSERT(shCurrentChecks >= 0, kDrawAISource);
    VEK_ASSERT(shOldBets >= 0, kDrawAISource);
    VEK_ASSERT(shOldCalls >= 0, kDrawAISource);
}
}  // namespace

namespace {
// The hand's table strength t, times for each other active seat the factor its threat leaves:
// 1 - (1 - t) x threat, or t alone when the seat's uncontested-win rate (times its jitter) passes
// the limit, as his betting is not believed then. A hand played as a draw takes t whatever the
// others did; the per-hand factor applies last.
template <typename Rate, typename Threat, typename Beaten>
double CombineOpponents(const PokerAITable& game, int mySeat, const DrawAISeatState& st, double t, double L, Rate rate,
                        Threat threat, Beaten beaten)
{
    // With t = 0.8 and a threat of 1.5 a seat leaves 1 - 0.2 x 1.5 = 0.7, and two such seats leave
    // 0.49. A threat of exactly 1 leaves t itself.
    double P = 1.0;
    ForOtherActiveSeats(game, mySeat, [&](int s, const PokerPlayer& opp) {
        const double u = rate(static_cast<i16>(s)) * st.dblOpponentJitter[s];
        // A large threat can push the factor below zero: t = 0.5 and a threat of 3 give -0.5.
        const double F = u > L ? t : 1 - (1 - t) * threat(opp);
        P *= F;
        // Clamped after each seat, since two negative factors would otherwise multiply to a
        // positive chance.
        if (P < 0.0)
            P = 0.0;
        // Comes after the factor, so it also overrules a seat whose betting was not believed.
        if (beaten(opp))
            P = 0.0;
        return true;
    });
    // Replaces the whole product, a zero from the test above included.
    if (st.bDrawingHand)
        P = t;
    // The result is not capped at 1: 0.9 with a factor of 1.4 gives 1.26. It serves for comparison
    // with limits and is not a strict probability.
    return P * st.dblChanceFactor;
}
}  // namespace

// Builds each opponent's threat from 1 upwards: bets, calls and few discarded cards add their
// weights, checks take away. The hand index and the drawing flag are read from the seat's state,
// so they must be set before the call, and nPlayers must not be 0 because the limit is divided by
// it.
double PokerComputerPlayer::EstimateDrawWinChance(bool bBeforeDraw, int nPlayers)
{
    const int mySeat = CurrentSeat();
    if (mySeat < 0)
        return 0.0;
    const PokerPlayer& me = Me();
    const DrawAISeatState& st = seats[mySeat];
    const PokerPot& pot = game.GetPot();
    // Strengths are kept in thousandths: 750 becomes 0.75.
    const double t = me.GetDrawHandStrength(st.shCurrentHandIndex) / 1000.0;
    const double L = me.GetDrawUncontestedWinLimit() / nPlayers;
    const bool mine = me.bOpened;
    auto rate = [&](i16 s) { return me.GetDrawUncontestedWinRate(s, static_cast<i16>(nPlayers)); };
    auto threat = [&](const PokerPlayer& opp) {
        const i16 k = PotIndex(opp);
        i32 cb, cc, ob, oc;
        if (bBeforeDraw) {
            // Before the draw there is no earlier round, so all bets and calls count as current
            // ones.
            cb = pot.GetTotalBetsOrRaises(k);
            cc = pot.GetTotalCalls(k);
            ob = oc = 0;
        } else {
            // After the draw this round's actions count double, and the earlier round is what
            // remains of the totals when this round is taken off.
            cb = 2 * pot.GetBetsOrRaisesThisRound(k);
            cc = 2 * pot.GetCallsThisRound(k);
            ob = pot.GetTotalBetsOrRaises(k) - pot.GetBetsOrRaisesThisRound(k);
            oc = pot.GetTotalCalls(k) - pot.GetCallsThisRound(k);
        }
        // Actions against a player who opened weigh twice as much. After the draw this comes on
        // top of the doubling above, so one bet counts as four.
        if (mine) {
            cb *= 2;
            cc *= 2;
        }
        // Checks lower the threat only before the draw, and only for a seat that has neither bet
        // nor called so far.
        const i32 ck = bBeforeDraw && cb == 0 && cc == 0 ? pot.GetTotalChecks(k) : 0;
        double dw = 0.0;
        if (!bBeforeDraw) {
            // Any other discard count adds no weight.
            switch (opp.lDiscardCount) {
            case 0: dw = me.GetDrawStandPatWeight(); break;
            case 1: dw = me.GetDrawOneCardWeight(); break;
            case 2: dw = me.GetDrawTwoCardWeight(); break;
            case 3: dw = me.GetDrawThreeCardWeight(); break;
            default: break;
            }
        }
        CheckCounts(cb, cc, ck, ob, oc);
        double T = 1.0 + ob * me.GetDrawOldBetWeight() + oc * me.GetDrawOldCallWeight() +
                   cb * me.GetDrawCurrentBetWeight() + cc * me.GetDrawCurrentCallWeight();
        T -= ck * me.GetDrawLooseness() / 100.0;
        T += dw;
        // Having opened adds the three-card weight in either round, besides the weight for the
        // cards actually discarded.
        if (opp.bOpened)
            T += me.GetDrawThreeCardWeight();
        return T;
    };
    // An opener holds at least jacks; after the draw a made hand below queens cannot beat him.
    auto beaten = [&](const PokerPlayer& opp) {
        return !bBeforeDraw && opp.bOpened && st.shCurrentHandIndex < 15;
    };
    return CombineOpponents(game, mySeat, st, t, L, rate, threat, beaten);
}

// The lowball counterpart, without the doublings and without special treatment of an opener.
// bProjected is used while choosing between a made hand and a draw: it moves this round's bets and
// calls to the old weights and adds the discard weight even before the draw.
double PokerComputerPlayer::EstimateLowballWinChance(bool bBeforeDraw, int nPlayers, bool bProjected)
{
    const int mySeat = CurrentSeat();
    if (mySeat < 0)
        return 0.0;
    const PokerPlayer& me = Me();
    const DrawAISeatState& st = seats[mySeat];
    const PokerPot& pot = game.GetPot();
    const double t = me.GetLowballHandStrength(st.shCurrentHandIndex) / 1000.0;
    const double L = me.GetLowballUncontestedWinLimit() / nPlayers;
    auto rate = [&](i16 s) { return me.GetLowballUncontestedWinRate(s, static_cast<i16>(nPlayers)); };
    auto threat = [&](const PokerPlayer& opp) {
        const i16 k = PotIndex(opp);
        i32 cb, cc, ob, oc, ck;
        if (bBeforeDraw) {
            cb = pot.GetTotalBetsOrRaises(k);
            cc = pot.GetTotalCalls(k);
            ob = oc = 0;
            // Worked out before the projection clears cb and cc. After that step the test for no
            // bets and no calls would hold for every seat.
            ck = cb == 0 && cc == 0 ? pot.GetTotalChecks(k) : 0;
        } else {
            cb = pot.GetBetsOrRaisesThisRound(k);
            cc = pot.GetCallsThisRound(k);
            ob = pot.GetTotalBetsOrRaises(k) - cb;
            oc = pot.GetTotalCalls(k) - cc;
            ck = cb == 0 && cc == 0 ? pot.GetChecksThisRound(k) : 0;
        }
        double dw = 0.0;
        if (bProjected) {
            // The discard choice weighs this round's actions as earlier ones.
            ob = cb;
            oc = cc;
            // Cleared only once both counts have been copied, so that no action is weighed twice.
            cb = cc = 0;
            dw = opp.lDiscardCount == 1   ? me.GetLowballOneCardWeight()
                 : opp.lDiscardCount >= 2 ? me.GetLowballTwoOrMoreCardWeight()
                                          : me.GetLowballStandPatWeight();
        } else if (!bBeforeDraw) {
            if (opp.lDiscardCount == 0)
                dw = me.GetLowballStandPatWeight();
            else if (opp.lDiscardCount == 1)
                dw = me.GetLowballOneCardWeight();
            else if (opp.lDiscardCount >= 2)
                dw = me.GetLowballTwoOrMoreCardWeight();
        }
        CheckCounts(cb, cc, ck, ob, oc);
        double T = 1.0 + ob * me.GetLowballOldBetWeight() + oc * me.GetLowballOldCallWeight() +
                   cb * me.GetLowballCurrentBetWeight() + cc * me.GetLowballCurrentCallWeight();
        T -= ck * me.GetLowballLooseness() / 35.0;
        T += dw;
        return T;
    };
    // Lowball has no opener rule, so no opponent can force the chance to zero.
    return CombineOpponents(game, mySeat, st, t, L, rate, threat, [](const PokerPlayer&) { return false; });
}

// Decides whether the seat values its hand as it stands or as the hand it hopes to draw.
void PokerComputerPlayer::ChooseDrawHandIndex(bool bBeforeDraw, int nPlayers)
{
    const int mySeat = CurrentSeat();
    if (mySeat < 0)
        return;
    DrawAISeatState& st = seats[mySeat];
    const PokerHand hand = Me().MakePokerHand();
    // Index and flag are stored before the estimate below, which reads both. A drawing flag left
    // from earlier would make it return the plain strength and ignore the opponents.
    st.shCurrentHandIndex = hand.GetDrawHandIndex();
    st.bDrawingHand = false;
    // After the draw the cards are final, so only the made hand counts.
    if (!bBeforeDraw)
        return;
    const i16 d = hand.GetDrawingHandIndex();
    if (d < 0)
        return;
    const double c = EstimateDrawWinChance(true, nPlayers);
    // The draw's bare strength is set against the made hand's chance, with the others' actions
    // already in it. A draw of strength 400 (0.40) replaces a made hand whose chance has sunk to
    // 0.35.
    if (Me().GetDrawHandStrength(d) / 1000.0 > c) {
        st.shCurrentHandIndex = d;
        st.bDrawingHand = true;
    }
}

void PokerComputerPlayer::ChooseLowballHandIndex(bool bBeforeDraw, int nPlayers)
{
    const int mySeat = CurrentSeat();
    if (mySeat < 0)
        return;
    DrawAISeatState& st = seats[mySeat];
    const PokerPlayer& me = Me();
    const PokerHand hand = me.MakePokerHand();
    st.shCurrentHandIndex = hand.GetLowballHandIndex();
    st.bDrawingHand = false;
    if (!bBeforeDraw)
        return;
    // The strongest draw; on equal strength the one of fewer cards.
    const i16 draws[3] = {hand.GetLowballDrawOneIndex(), hand.GetLowballDrawTwoIndex(),
                          hand.GetLowballDrawThreeIndex()};
    // A negative index marks a draw the hand does not offer. The strict comparison keeps the
    // earlier entry on a tie, which is why the array runs from one card to three.
    i16 best = -1;
    for (const i16 d : draws)
        if (d >= 0 && (best < 0 || me.GetLowballHandStrength(d) > me.GetLowballHandStrength(best)))
            best = d;
    if (best < 0)
        return;
    const double c = EstimateLowballWinChance(true, nPlayers, true);
    // Below a chance of 0.2 the draw is taken even when it is weaker: strength 150 (0.15) wins
    // over an estimate of 0.18.
    if (me.GetLowballHandStrength(best) / 1000.0 > c || c < 0.2) {
        st.shCurrentHandIndex = best;
        st.bDrawingHand = true;
    }
}

// Looks for a reason to bet or raise. On success it stores a plan and returns true. Otherwise the
// old plan stays and the caller calls or checks. Plans 3 to 5 rest on the real win chance or its
// limits, 8 to 10 are the bluffs of the same three sizes.
bool PokerComputerPlayer::ChooseRaisePlan(const Variant& v, int nPlayersInHand)
{
    const int mySeat = CurrentSeat();
    if (mySeat < 0)
        return false;
    const PokerPlayer& me = Me();
    DrawAISeatState& st = seats[mySeat];
    i32 K = 0;
    // Counts the others' checks this round, but one bet or raise voids the count. The walk must
    // stop there, or seats further on would add their checks to the zero.
    ForOtherActiveSeats(game, mySeat, [&](int, const PokerPlayer& p) {
        if (game.GetPot().GetBetsOrRaisesThisRound(PotIndex(p)) > 0) {
            K = 0;
            return false;
        }
        K += game.GetPot().GetChecksThisRound(PotIndex(p));
        return true;
    });
    const i32 r = R((me.*v.checkBluffWeight)() + 1);
    const i32 boost = st.shBluffBoost + K * r;
    // Only the part of the boost above 10 counts, in hundredths: 25 adds 0.15, while 8 or a
    // negative boost adds nothing. A bluff chance is therefore never below the real one.
    const double bluffChance = boost > 10 ? st.dblWinChance + (boost - 10) / 100.0 : st.dblWinChance;
    const i16 t3 = (me.*v.raiseThreshold)(3);
    const i16 t2 = (me.*v.raiseThreshold)(2);
    const i16 t1 = (me.*v.raiseThreshold)(1);
    const i16 j = (me.*v.thresholdJitter)();
    const i32 o1 = R(j);
    const i32 o2 = R(j);
    // An even share of the pot among the players, shifted by two draws that cancel on average.
    // With four players and draws of 10 and 0 it is 1.10 / 4 = 0.275.
    const double o = (1.0 + o1 / 100.0 - o2 / 100.0) / nPlayersInHand;
    // Threshold in hundredths plus that share: 20 with four players and no jitter gives 0.20 +
    // 0.25 = 0.45.
    const double limit3 = t3 / 100.0 + o;
    const double limit2 = t2 / 100.0 + o;
    const double limit1 = t1 / 100.0 + o;
    // The order decides. A bluff flag outranks the next smaller real plan, so with bStandPatBluff
    // set a chance between limit2 and limit3 gives plan 10, not 4. The boosted chance is tried
    // only when the real one has reached no limit.
    i16 plan = 0;
    if (st.dblWinChance > limit3)
        plan = 5;
    else if (st.bStandPatBluff)
        plan = 10;
    else if (st.dblWinChance > limit2)
        plan = 4;
    else if (st.bOneCardBluff)
        plan = 9;
    else if (st.dblWinChance > limit1)
        plan = 3;
    else if (bluffChance > limit3)
        plan = 10;
    else if (bluffChance > limit2)
        plan = 9;
    else if (bluffChance > limit1)
        plan = 8;
    if (plan == 0)
        return false;
    st.shPlan = plan;
    return true;
}

bool PokerComputerPlayer::ChooseDrawRaisePlan(int nPlayersInHand)
{
    return ChooseRaisePlan(*DrawVariant(), nPlayersInHand);
}

bool PokerComputerPlayer::ChooseLowballRaisePlan(int nPlayersInHand)
{
    return ChooseRaisePlan(*LowballVariant(), nPlayersInHand);
}

// Adjusts the player's percentage for a raise of this size to the situation: up when nobody has
// bet after the draw, down with more players in the hand and more raises of his own.
i16 PokerComputerPlayer::GetDrawBetChance(bool bBeforeDraw, i16 shMagnitude, int nPlayersInHand)
{
    if (CurrentSeat() < 0)
        return 0;
    const PokerPlayer& me = Me();
    i32 c = me.GetDrawRaiseChance(shMagnitude);
    // Zero for two players when this one has not yet bet, so that case is never cut.
    const i32 k = game.GetPot().GetBetsOrRaisesThisRound(PotIndex(me)) + nPlayersInHand - 2;
    if (!bBeforeDraw) {
        // Closes half the gap to 100: 40 becomes 70.
        if (game.GetPot().IsCheckOrBetPossible())
            c = c + (100 - c) / 2;
        else if (k == 1)
            c = 2 * c / 3;
        else if (k == 2)
            c = c / 2;
        else if (k == 3)
            c = c / 3;
        else if (k > 3)
            c = c / 4;
    } else if (k == 2) {
        // Before the draw the cuts start one step later than after it, so k = 1 leaves the chance
        // alone. Integer division rounds down: 50 becomes 33.
        c = 2 * c / 3;
    } else if (k == 3) {
        c = c / 2;
    } else if (k > 3) {
        c = c / 3;
    }
    return static_cast<i16>(c);
}

// Unlike draw, lowball makes no cut for players or raises. It has only the increase for an unbet
// pot after the draw.
i16 PokerComputerPlayer::GetLowballBetChance(bool bBeforeDraw, i16 shMagnitude)
{
    if (CurrentSeat() < 0)
        return 0;
    i32 c = Me().GetLowballRaiseChance(shMagnitude);
    if (!bBeforeDraw && game.GetPot().IsCheckOrBetPossible())
        c = c + (100 - c) / 2;
    return static_cast<i16>(c);
}

int PokerComputerPlayer::DrawAIChooseAction(bool bBeforeDraw, int nPlayersDealtIn, int nPlayersInHand,
                                            int nAnteMultiplier)
{
    return ChooseAction(*DrawVariant(), bBeforeDraw, nPlayersDealtIn, nPlayersInHand, nAnteMultiplier);
}

int PokerComputerPlayer::LowballAIChooseAction(bool bBeforeDraw, int nPlayersDealtIn, int nPlayersInHand)
{
    // The multiplier matters only to the early opening in draw, so 1 is neutral here.
    return ChooseAction(*LowballVariant(), bBeforeDraw, nPlayersDealtIn, nPlayersInHand, 1);
}

// Wraps the decision to record it. The record is filled afterwards, so its plan is the one left
// for the next turn: a raise made under plan 7 may be logged with plan 5. The aggressiveness is
// whatever was last set, as a call or check need not set one.
int PokerComputerPlayer::ChooseAction(const Variant& v, bool bBeforeDraw, int nPlayersDealtIn, int nPlayersInHand,
                                      int nAnteMultiplier)
{
    const int mySeat = CurrentSeat();
    if (mySeat < 0)
        return FOLD;
    const int action = Decide(v, bBeforeDraw, nPlayersDealtIn, nPlayersInHand, nAnteMultiplier);
    const DrawAISeatState& st = seats[mySeat];
    lastDecision.seat = mySeat;
    lastDecision.round = bBeforeDraw ? 1 : 2;
    lastDecision.handIndex = st.shCurrentHandIndex;
    lastDecision.drawing = st.bDrawingHand;
    lastDecision.winChance = st.dblWinChance;
    lastDecision.plan = st.shPlan;
    lastDecision.action = action;
    lastDecision.aggressiveness = Me().shLimitBetOrRaiseAggressiveness;
    return action;
}

// The numbered steps run in order, and each either returns an action or passes on to the next. The
// seat must have been checked already, as ChooseAction does.
int PokerComputerPlayer::Decide(const Variant& v, bool bBeforeDraw, int nPlayersDealtIn, int nPlayersInHand,
                                int nAnteMultiplier)
{
    const int mySeat = CurrentSeat();
    PokerPlayer& me = Me();
    DrawAISeatState& st = seats[mySeat];
    const PokerPot& pot = game.GetPot();
    const i16 round = bBeforeDraw ? 1 : 2;
    auto chooseIndex = [&] {
        if (v.bDraw)
            ChooseDrawHandIndex(bBeforeDraw, nPlayersInHand);
        else
            ChooseLowballHandIndex(bBeforeDraw, nPlayersInHand);
    };
    // Uses the number of players dealt in, where the choice of index uses those still in the hand.
    auto estimate = [&] {
        return v.bDraw ? EstimateDrawWinChance(bBeforeDraw, nPlayersDealtIn)
                       : EstimateLowballWinChance(bBeforeDraw, nPlayersDealtIn, false);
    };

    // 1. A fresh assessment at the seat's first decision of the round.
    if (st.shDecisionRound != round) {
        // Rolled first, because choosing the index already estimates a chance with these factors.
        // They then hold for the whole hand and are not rolled again after the draw.
        if (bBeforeDraw) {
            if (v.bDraw)
                RollDrawHandFactors();
            else
                RollLowballHandFactors();
        }
        chooseIndex();
        i32 S = 0;
        ForOtherActiveSeats(game, mySeat, [&](int, const PokerPlayer& p) {
            S += pot.GetTotalBetsOrRaises(PotIndex(p));
            return true;
        });
        // The boost is a random swing around zero, less a penalty for the others' bets. With up
        // 15, down 3, two bets and fear 2 it is 15 - 3 - 4 = 8.
        if (bBeforeDraw) {
            const i16 b = (me.*v.bluffiness)();
            const i32 up = R(b);
            const i32 down = R(b);
            const i32 fear = R((me.*v.betFear)() + 1);
            st.shBluffBoost = static_cast<i16>(up - down - S * fear);
        } else {
            // Carries the first round's boost on. S covers the whole hand, so bets made before the
            // draw weigh again here.
            const i32 fear = R((me.*v.betFear)() + 1);
            st.shBluffBoost = static_cast<i16>(st.shBluffBoost - S * fear);
        }
        st.shDecisionRound = round;
        st.shPlanPlayersInHand = static_cast<i16>(nPlayersInHand);
        // Must follow the choice of index, on which it depends.
        st.dblWinChance = estimate();
        st.shPlan = 1;
        const i16 idx = st.shCurrentHandIndex;
        if (v.bDraw) {
            // Index 28 gets plan 6, and 27 and 26 get plan 7. Index 25 gets it four times in five
            // and 24 three times in five. The random number is drawn only for those last two.
            if (idx == 28)
                st.shPlan = 6;
            else if (idx == 27 || idx == 26)
                st.shPlan = 7;
            else if (idx == 25 && R(5) < 4)
                st.shPlan = 7;
            else if (idx == 24 && R(5) < 3)
                st.shPlan = 7;
        } else {
            // The same scheme on the lowball scale, with plan 7 at 80, 70 and 50 percent for
            // indices 38, 37 and 36.
            if (idx == 41)
                st.shPlan = 6;
            else if (idx == 40 || idx == 39)
                st.shPlan = 7;
            else if (idx == 38 && R(10) < 8)
                st.shPlan = 7;
            else if (idx == 37 && R(10) < 7)
                st.shPlan = 7;
            else if (idx == 36 && R(10) < 5)
                st.shPlan = 7;
        }
    } else if (st.shPlanPlayersInHand != nPlayersInHand && st.shPlan != 6 && st.shPlan != 7 && st.shPlan != 2) {
        // 2. Somebody left the hand: the plan is made anew.
        st.shPlanPlayersInHand = static_cast<i16>(nPlayersInHand);
        // The factors and the bluff boost stay as rolled. Plans 2, 6 and 7 do not come here and
        // survive a player's leaving.
        chooseIndex();
        st.dblWinChance = estimate();
        st.shPlan = 1;
    } else {
        // Index and plan stand, but the chance follows what the others have done since.
        st.dblWinChance = estimate();
    }

    // 3. Opening at once when the ante has been multiplied.
    if (v.bDraw && bBeforeDraw && nAnteMultiplier > 1 && pot.IsCheckOrBetPossible() && st.shCurrentHandIndex >= 14 &&
        st.shCurrentHandIndex <= 28) {
        // Each pass is one more try at opening. A multiplier of 3 with six players dealt in gives
        // k = 1 to 3, and at an open chance of 30 percent three tries succeed about 66 times in
        // 100.
        for (int k = 1; k < nAnteMultiplier + (8 - nPlayersDealtIn) / 2; ++k) {
            const i32 r = R(100);
            if (r < me.GetDrawOpenChance()) {
                SetAggressiveness(static_cast<i16>(R(3) + 1));
                return BET;
            }
        }
    }

    // 4, 5. The two plans of the strongest hands.
    if (st.shPlan == 6 || st.shPlan == 7) {
        const i32 checkOneIn = st.shPlan == 6 ? 8 : 5;
        SetAggressiveness(3);
        // When all others have checked once it bets without drawing a number. Otherwise it checks
        // one time in eight or five to hide its strength.
        if (pot.IsCheckOrBetPossible())
            return !HaveAllOthersCheckedOnce() && R(checkOneIn) == 0 ? CHECK : BET;
        if (!pot.IsRaisePossible())
            return CALL;
        if (st.shPlan == 7) {
            // Twice in a row: the second draw only after the first held.
            const i32 r1 = R(100);
            // Both draws must hold, so a chance of 40 percent moves to plan 5 only 16 times in
            // 100. The raise below is made either way; the change shows at the next decision.
            if (r1 < (me.*v.reraiseChance)()) {
                const i32 r2 = R(100);
                if (r2 < (me.*v.reraiseChance)())
                    st.shPlan = 5;
            }
        }
        return RAISE;
    }

    // 6. Normal play by the win chance.
    if (st.shPlan == 1) {
        if (pot.IsCallPossible()) {
            const i32 lTotal = pot.GetTotalPot();
            // A call follows chips put in; a pot of nothing leaves no odds to weigh.
            if (lTotal <= 0)
                return FOLD;
            const i32 lToCall = pot.GetChipsToCall();
            // Win chance against the price of calling: 10 chips into a pot of 40 cost 0.25, so a
            // chance of 0.30 gives q = 1.2. Above 1 the call pays on average.
            const double q = st.dblWinChance / (static_cast<double>(lToCall) / lTotal);
            const i32 noise = (me.*v.callNoise)();
            // From 1 up to the number of opponents, so the noise can grow with a fuller table.
            const i32 spread = R(nPlayersInHand - 1) + 1;
            i32 n = noise * spread;
            if (bBeforeDraw && game.GetLimitType() != 1)
                n = 0;
            const i32 m1 = R(n);
            const i32 m2 = R(n);
            const i32 m3 = R(n);
            // Two draws up and one down lean towards a higher bar, which makes the seat a little
            // more cautious than the bare odds.
            i32 m = m1 + m2 - m3;
            if (bBeforeDraw) {
                // Looseness lowers the bar before the draw, and under limit type 0 it is drawn
                // again, once more still when the price is no higher than one bet.
                m -= R((me.*v.looseness)());
                if (game.GetLimitType() == 0) {
                    if (lToCall <= game.GetBetBeforeDraw())
                        m -= R((me.*v.looseness)());
                    m -= R((me.*v.looseness)() / 2);
                }
            }
            // Keeps the bar at 1 - 19 / 20 = 0.05 or higher, so a hand with no chance at all still
            // folds.
            if (m < -19)
                m = -19;
            // With m = 6 the bar is 1.3 and q = 1.2 folds; with m = 2 it is 1.1 and the hand plays
            // on.
            if (q <= 1.0 + m / 20.0)
                return FOLD;
            if (!(v.bDraw ? ChooseDrawRaisePlan(nPlayersInHand) : ChooseLowballRaisePlan(nPlayersInHand))) {
                // Plan 2 skips the odds in later decisions and goes straight to the passive
                // ending, until the calm-down draw there restores plan 1. If a raise plan was
                // found instead, control falls through to step 7.
                if (R(100) < (me.*v.keepCallingChance)())
                    st.shPlan = 2;
                return CALL;
            }
        } else if (!(v.bDraw ? ChooseDrawRaisePlan(nPlayersInHand) : ChooseLowballRaisePlan(nPlayersInHand))) {
            return CHECK;
        }
    }

    // 7. The raising plans, with a real hand and as bluffs.
    if ((st.shPlan >= 3 && st.shPlan <= 5) || (st.shPlan >= 8 && st.shPlan <= 10)) {
        // Plans 3, 4, 5 and 8, 9, 10 both map to sizes 1, 2, 3. The plan equals bluffPlan only
        // during a bluff.
        const i16 magnitude = static_cast<i16>(st.shPlan >= 8 ? st.shPlan - 7 : st.shPlan - 2);
        const i16 bluffPlan = static_cast<i16>(magnitude + 7);
        // One size lower on the real side: plan 4 leads to 3 and plan 3 to the calling plan 2. A
        // bluff crosses over as well, so 10 leads to 4.
        const i16 nextPlan = static_cast<i16>(magnitude + 1);
        const i32 r = R(100);
        const i16 chance = v.bDraw ? GetDrawBetChance(bBeforeDraw, magnitude, nPlayersInHand)
                                   : GetLowballBetChance(bBeforeDraw, magnitude);
        if (r < chance) {
            SetAggressiveness(magnitude);
            // With neither a bet nor a raise open, a bluff has nothing left but a call, so it
            // gives up.
            if (!pot.IsCheckOrBetPossible() && !pot.IsRaisePossible() && st.shPlan == bluffPlan)
                return FOLD;
            if (R(100) < (me.*v.reraiseChance)())
                st.shPlan = nextPlan;
            else if (R(100) < (me.*v.calmDownChance)())
                st.shPlan = 1;
            if (pot.IsCheckOrBetPossible())
                return BET;
            if (pot.IsRaisePossible() && R(3) != 0)
                return RAISE;
            // Reached when a raise is barred or the one-in-three draw declined it. The plan is
            // read after its possible change above, so a bluff that has just moved on calls, as
            // does one of size 3.
            if (magnitude <= 2 && st.shPlan == bluffPlan)
                return FOLD;
            return CALL;
        }
    }

    // 8. The passive ending.
    if (!pot.IsCheckOrBetPossible() && st.shPlan >= 8 && st.shPlan <= 10)
        return FOLD;
    // Plan 2 and raising plans whose bet chance failed arrive here. A real raising plan is kept
    // for the next turn unless this draw resets it.
    if (R(100) < (me.*v.calmDownChance)())
        st.shPlan = 1;
    return pot.IsCheckOrBetPossible() ? CHECK : CALL;
}

namespace {
const PokerComputerPlayer::Variant* DrawVariant()
{
    // The initialisers fill the fields by position. Most share one type, so two swapped lines
    // would still compile and quietly exchange traits; a new field needs its entry at the same
    // place in both tables.
    static const PokerComputerPlayer::Variant v{
        true,
        &PokerPlayer::GetDrawLooseness,
        &PokerPlayer::GetDrawCallNoise,
        &PokerPlayer::GetDrawKeepCallingChance,
        &PokerPlayer::GetDrawReraiseChance,
        &PokerPlayer::GetDrawCalmDownChance,
        &PokerPlayer::GetDrawBluffiness,
        &PokerPlayer::GetDrawBetFear,
        &PokerPlayer::GetDrawCheckBluffWeight,
        &PokerPlayer::GetDrawRaiseThreshold,
        &PokerPlayer::GetDrawThresholdJitter,
    };
    return &v;
}

const PokerComputerPlayer::Variant* LowballVariant()
{
    // Built once, on first use, like the draw table, so the returned pointer stays valid until the
    // program ends.
    static const PokerComputerPlayer::Variant v{
        false,
        &PokerPlayer::GetLowballLooseness,
        &PokerPlayer::GetLowballCallNoise,
        &PokerPlayer::GetLowballKeepCallingChance,
        &PokerPlayer::GetLowballReraiseChance,
        &PokerPlayer::GetLowballCalmDownChance,
        &PokerPlayer::GetLowballBluffiness,
        &PokerPlayer::GetLowballBetFear,
        &PokerPlayer::GetLowballCheckBluffWeight,
        &PokerPlayer::GetLowballRaiseThreshold,
        &PokerPlayer::GetLowballThresholdJitter,
    };
    return &v;
}
}  // namespace
