/*
 * Judges candidate cards by sampling hidden hands and playing each kept sample to the end.
 * RunVoidTrials allocates, deals, rates and selects the trials, ScoreTestPlaysInTrials adds their
 * weighted results to the candidates' scores, and FreeVoidTrials releases the arrays; they must
 * run in that order on one situation whose hands and known voids are already filled. The trial
 * arrays in the situation carry the data between these steps. The trial caps and the observer are
 * shared by all players.
 */
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAIPlayer.h"

#include <initializer_list>

// The look ahead of a real card decision: imagined deals of the cards the seat to play cannot
// see, the ones that best explain the auction and the play kept, and every candidate card played
// out in each of them.

namespace {

BridgePlayerAI::KeptTrialObserver keptTrialObserver = nullptr;

// The scales lift the first kept trial's weight to 1.0, 0.9, 0.75 or 0.6.
const double kScaleOfTwo = 0.9 / 0.75;
// Each divisor repeats the weight GetTrialWeight gives for that plausibility, so the two must
// change together: 0.3 times 2.5 gives 0.75.
const double kScaleOfOne = 0.75 / 0.3;
const double kScaleOfZero = 0.6 / 0.1;

// The hand indices of the two hidden hands; any own hand but 0, 1 and 3 is the dummy's view.
void HiddenHands(int nOwnHand, int& nFirst, int& nSecond)
{
    // The order of the pair matters: the first hand goes with m_pbhwvFirstHiddenHands and the
    // second with m_pbhwvSecondHiddenHands wherever trials are dealt, checked, rated or played.
    if (nOwnHand == BRIDGE_DECLARER) {
        nFirst = BRIDGE_LEFT_DEFENDER;
        nSecond = BRIDGE_RIGHT_DEFENDER;
    } else if (nOwnHand == BRIDGE_LEFT_DEFENDER) {
        nFirst = BRIDGE_DECLARER;
        nSecond = BRIDGE_RIGHT_DEFENDER;
    } else if (nOwnHand == BRIDGE_RIGHT_DEFENDER) {
        nFirst = BRIDGE_DECLARER;
        nSecond = BRIDGE_LEFT_DEFENDER;
    } else {
        nFirst = BRIDGE_RIGHT_DEFENDER;
        nSecond = BRIDGE_LEFT_DEFENDER;
    }
}

// Hand indices count seats onward from the declarer, so 0 is the declarer and 2 the dummy.
const BridgeSeat& SeatOfHand(const BridgePlayerAIPlaySituation& bpaips, int nHand)
{
    const BridgeSeat* pbs = &bpaips.m_pbaAuction->GetDeclarer();
    for (int i = 0; i < nHand; ++i)
        pbs = &pbs->GetNextSeat();
    return *pbs;
}

}  // namespace

namespace {

// A headless test of the table's flow plays hundreds of deals: it may cap the trials (0: none).
int trialCap = 0;
int keptTrialCap = 0;

}  // namespace

// A cap can only lower the count for the player's strength; zero or less switches it off. The kept
// count should not exceed the trial count, or the selection in RunVoidTrials runs out of trials
// and meets its assertion.
void BridgePlayerAI::CapTrials(int nTrials, int nKept)
{
    trialCap = nTrials;
    keptTrialCap = nKept;
}

int BridgePlayerAI::GetTrialCount() const
{
    const i32 nStrength = m_bpaisStrength.GetValue();
    const int n = nStrength == BridgePlayerAIStrength::BEGINNER       ? 75
                  : nStrength == BridgePlayerAIStrength::INTERMEDIATE ? 150
                                                                      : 300;
    return trialCap > 0 && trialCap < n ? trialCap : n;
}

int BridgePlayerAI::GetKeptTrialCount() const
{
    const i32 nStrength = m_bpaisStrength.GetValue();
    const int n = nStrength == BridgePlayerAIStrength::BEGINNER       ? 4
                  : nStrength == BridgePlayerAIStrength::INTERMEDIATE ? 8
                                                                      : 15;
    return keptTrialCap > 0 && keptTrialCap < n ? keptTrialCap : n;
}

// Plausibilities other than 0, 1 and 2 weigh 1.0.
double BridgePlayerAI::GetTrialWeight(int nPlausibility)
{
    return nPlausibility == 2 ? 0.75 : nPlausibility == 1 ? 0.3 : nPlausibility == 0 ? 0.1 : 1.0;
}

// Chosen from the first kept trial and then applied to all of them. If the best is rated 1, the
// scale is 2.5, so trials rated 1 weigh 0.75 and those rated 0 weigh 0.25.
double BridgePlayerAI::GetTrialWeightScale(int nPlausibility)
{
    return nPlausibility == 2 ? kScaleOfTwo : nPlausibility == 1 ? kScaleOfOne : nPlausibility == 0 ? kScaleOfZero : 1.0;
}

// Allocates new arrays without releasing earlier ones, so FreeVoidTrials must come between two
// runs on the same situation.
void BridgePlayerAI::RunVoidTrials(BridgePlayerAIPlaySituation& bpaips)
{
    bpaips.m_nTrialCount = GetTrialCount();
    bpaips.m_nKeptTrialCount = GetKeptTrialCount();
    bpaips.m_pbhwvFirstHiddenHands = new BridgeHandWithVoids[bpaips.m_nTrialCount];
    bpaips.m_pbhwvSecondHiddenHands = new BridgeHandWithVoids[bpaips.m_nTrialCount];
    bpaips.m_pnTrialPlausibilities = new i32[bpaips.m_nTrialCount];
    bpaips.m_pnKeptTrials = new i32[bpaips.m_nKeptTrialCount];
    bpaips.m_pSuitsShownMemo = new BridgePlayerAISuitsShownMemo{this, bpaips.m_pbaAuction, {}, 0};
    int nFirst, nSecond;
    HiddenHands(bpaips.m_nOwnHand, nFirst, nSecond);
    for (int t = 0; t < bpaips.m_nTrialCount; ++t) {
        // Each trial begins as a copy of the two hidden hands, so their unplayed cards are exactly
        // those the redeal has to share out.
        bpaips.m_pbhwvFirstHiddenHands[t] = BridgeHandWithVoids(*bpaips.m_pbhHands[nFirst]);
        bpaips.m_pbhwvSecondHiddenHands[t] = BridgeHandWithVoids(*bpaips.m_pbhHands[nSecond]);
        bpaips.m_pnTrialPlausibilities[t] = CORRECT;
    }
    // The voids must be marked before the redeal below, so that the hands carry them when their
    // cards are dealt.
    SetTrialVoids(bpaips);
    // The check of every trial after each redeal, kept as a count of the wrong ones: a redeal
    // changes only its own trial.
    int nWrongTrials = 0;
    for (int t = 0; t < bpaips.m_nTrialCount; ++t)
        nWrongTrials += IsVoidTrialCorrect(bpaips, t) ? 0 : 1;
    for (int nTemp = 0; nTemp < bpaips.m_nTrialCount; ++nTemp) {
        // The trial's old verdict leaves the count before the redeal and the new one enters after
        // it. For 300 trials that takes 900 checks in all, where checking every trial after each
        // redeal would take 90,000.
        nWrongTrials -= IsVoidTrialCorrect(bpaips, nTemp) ? 0 : 1;
        bpaips.m_pbhwvFirstHiddenHands[nTemp].RedealUnplayedCards(bpaips.m_pbhwvSecondHiddenHands[nTemp]);
        nWrongTrials += IsVoidTrialCorrect(bpaips, nTemp) ? 0 : 1;
        BRIDGE_PLAI_ASSERT(nWrongTrials == 0);
        RateVoidTrial(bpaips, nTemp);
        BRIDGE_PLAI_ASSERT(bpaips.m_pnTrialPlausibilities[nTemp] != ILLEGAL);
    }

    // The most plausible trials, ties in trial order.
    int nKept = 0;
    // Goes down one plausibility at a time, so the first kept trial has the best rating, which
    // ScoreTestPlaysInTrials relies on for its scale. With 15 wanted, 10 rated CORRECT and 8 one
    // step lower, it keeps the 10 and the first 5 of the 8.
    for (i32 nCurrentPlausibility = CORRECT; nKept < bpaips.m_nKeptTrialCount; --nCurrentPlausibility) {
        BRIDGE_PLAI_ASSERT(nCurrentPlausibility >= INCORRECT);
        if (nCurrentPlausibility < INCORRECT)
            break;
        for (int t = 0; t < bpaips.m_nTrialCount && nKept < bpaips.m_nKeptTrialCount; ++t)
            if (bpaips.m_pnTrialPlausibilities[t] == nCurrentPlausibility)
                bpaips.m_pnKeptTrials[nKept++] = t;
    }
    // Only trials that were kept are played out.
    bpaips.m_nKeptTrialCount = nKept;
    // Reports the rating of each kept trial, best first, once the selection is final.
    if (keptTrialObserver != nullptr)
        for (int j = 0; j < nKept; ++j)
            keptTrialObserver(bpaips.m_pnTrialPlausibilities[bpaips.m_pnKeptTrials[j]]);
}

void BridgePlayerAI::SetKeptTrialObserver(KeptTrialObserver pfnObserver) { keptTrialObserver = pfnObserver; }

// Marks each void a hidden hand has shown on that hand in every trial.
void BridgePlayerAI::SetTrialVoids(BridgePlayerAIPlaySituation& bpaips)
{
    int anHidden[2];
    HiddenHands(bpaips.m_nOwnHand, anHidden[0], anHidden[1]);
    BridgeHandWithVoids* apbhwv[2] = {bpaips.m_pbhwvFirstHiddenHands, bpaips.m_pbhwvSecondHiddenHands};
    for (int h = 0; h < 2; ++h)
        for (int nSuit = 0; nSuit < 4; ++nSuit)
            if (bpaips.m_abKnownVoids[anHidden[h]][nSuit])
                for (int t = 0; t < bpaips.m_nTrialCount; ++t)
                    apbhwv[h][t].SetVoid(GetSuitFromCode(nSuit), true);
}

// Checks every trial and answers false at the first wrong one; with no trials the answer is true.
bool BridgePlayerAI::AssertCorrectVoidTrials(const BridgePlayerAIPlaySituation& bpaips)
{
    for (int t = 0; t < bpaips.m_nTrialCount; ++t)
        if (!IsVoidTrialCorrect(bpaips, t))
            return false;
    return true;
}

bool BridgePlayerAI::IsVoidTrialCorrect(const BridgePlayerAIPlaySituation& bpaips, int nTrial)
{
    int anHidden[2];
    HiddenHands(bpaips.m_nOwnHand, anHidden[0], anHidden[1]);
    const BridgeHandWithVoids* apbhwv[2] = {bpaips.m_pbhwvFirstHiddenHands, bpaips.m_pbhwvSecondHiddenHands};
    // Only unplayed cards count, because a hand may have played cards of the suit before it ran
    // out.
    for (int h = 0; h < 2; ++h)
        for (int nSuit = 0; nSuit < 4; ++nSuit)
            if (bpaips.m_abKnownVoids[anHidden[h]][nSuit] &&
                apbhwv[h][nTrial].CountUnplayedCardsInSuit(GetSuitFromCode(nSuit)) > 0)
                return false;
    return true;
}

// The rating is the lowest answer over every call, the opening lead and every later card of the
// two hidden seats: one call rated 2 and one card rated 1 make the trial a 1. The auction and the
// play are replayed from the start, so each action is judged on what had happened before it.
void BridgePlayerAI::RateVoidTrial(BridgePlayerAIPlaySituation& bpaips, int nTrial)
{
    BRIDGE_PLAI_ASSERT(nTrial >= 0 && nTrial < bpaips.m_nTrialCount);
    if (nTrial < 0 || nTrial >= bpaips.m_nTrialCount)
        return;
    int nFirst, nSecond;
    HiddenHands(bpaips.m_nOwnHand, nFirst, nSecond);
    const BridgeSeat& bsFirst = SeatOfHand(bpaips, nFirst);
    const BridgeSeat& bsSecond = SeatOfHand(bpaips, nSecond);
    const BridgeHand& bhFirst = bpaips.m_pbhwvFirstHiddenHands[nTrial];
    const BridgeHand& bhSecond = bpaips.m_pbhwvSecondHiddenHands[nTrial];
    const BridgeSeat& bsToPlay = *bpaips.m_pbsSeat;
    const BridgeAuction& baReal = *bpaips.m_pbaAuction;
    const BridgePlay& bpReal = *bpaips.m_pbpPlay;
    const BridgeRubber& brRubber = *bpaips.m_pbrRubber;

    // The interpreter of a rated seat's opponents.
    auto understanding = [&](const BridgeSeat& bsRated) -> BridgePlayerAI& {
        // The partner's opponents are the other side, so their understanding applies; for a hidden
        // opponent, this player's side does the reading.
        return bsRated == bsToPlay.GetPartnerSeat() ? *bpaips.m_pbpaiOpponentUnderstanding : *this;
    };
    const BridgeHand* pbhTrialHand = nullptr;
    // Also sets pbhTrialHand, which is therefore valid only right after a call that answered true,
    // until the next call.
    auto isHidden = [&](const BridgeSeat& bs) {
        pbhTrialHand = bs == bsFirst ? &bhFirst : bs == bsSecond ? &bhSecond : nullptr;
        return pbhTrialHand != nullptr;
    };
    // A reference into the situation's array, so each lowering is stored at once.
    i32& nPlausibility = bpaips.m_pnTrialPlausibilities[nTrial];
    nPlausibility = CORRECT;
    const int nIndex = nTrial;
    auto lower = [&](i32 nAnswer) {
        if (nAnswer < nPlausibility) {
            nPlausibility = nAnswer;
            BRIDGE_PLAI_ASSERT(bpaips.m_pnTrialPlausibilities[nIndex] != ILLEGAL);
        }
    };

    BridgeAuction baReplay;
    baReplay.Reset(baReal.GetDealer());
    for (i16 sh = 1; sh <= baReal.GetCallCount(); ++sh) {
        const BridgeCall bcCall = baReal.GetCall(sh);
        const BridgeSeat& bsCaller = baReplay.GetCurrentCallSeat();
        // The call is rated before it enters the replay; otherwise it would be judged as part of
        // its own history.
        if (isHidden(bsCaller))
            lower(IsCallPlausible(bcCall, *pbhTrialHand, baReplay, brRubber, understanding(bsCaller)));
        baReplay.MakeCall(bcCall);
    }

    if (bpaips.m_nOwnHand != BRIDGE_DECLARER && bpaips.m_nOwnHand != BRIDGE_LEFT_DEFENDER &&
        bpaips.m_nOwnHand != BRIDGE_RIGHT_DEFENDER)
        BRIDGE_PLAI_ASSERT(bpaips.m_nOwnHand == DUMMY);
    BridgePlay bpReplay;
    bpReplay.Reset();
    for (const BridgeSeat* pbs : {&BridgeSeat::North, &BridgeSeat::East, &BridgeSeat::South, &BridgeSeat::West}) {
        BridgeHand bh = isHidden(*pbs) ? *pbhTrialHand : *bpReal.GetHandPointer(*pbs);
        // The hands carry the cards played so far; these must be back in hand before the play can
        // be replayed from the first trick.
        bh.RestoreAllCards();
        bpReplay.SetHand(*pbs, bh);
    }
    const BridgeSeat& bsLeader = baReal.GetDeclarer().GetNextSeat();
    bpReplay.Start(bsLeader, bpReal.GetTrump());

    // The opening lead has its own plausibility check, so it is handled before the loop. It must
    // already have been made in the real play.
    const BridgeCard bcLead = bpReal.GetCardPlayed(1, bsLeader);
    if (isHidden(bsLeader))
        lower(IsLeadPlausible(bcLead, *bpReplay.GetHandPointer(bsLeader), baReal, brRubber, understanding(bsLeader)));
    bpReplay.PlayCard(bcLead);

    const i16 shRealRound = bpReal.GetCurrentRound();
    const i16 shRealPlays = bpReal.GetPlaysCurrentRound();
    for (int nGuard = 0; nGuard < 52 && !bpReplay.IsFinished(); ++nGuard) {
        const i16 shRound = bpReplay.GetCurrentRound();
        // Stops where the real play stands: with two cards down in round 5, it replays four full
        // rounds and those two cards.
        if (shRound > shRealRound || (shRound == shRealRound && bpReplay.GetPlaysCurrentRound() >= shRealPlays))
            break;
        const BridgeSeat& bsPlayer = bpReplay.GetCurrentPlaySeat();
        const BridgeCard bcCard = bpReal.GetCardPlayed(shRound, bsPlayer);
        if (isHidden(bsPlayer))
            lower(IsCardPlayPlausible(bcCard, bpReplay, baReal, brRubber, understanding(bsPlayer), &bpaips));
        bpReplay.PlayCard(bcCard);
    }
}

// Adds to each candidate's score the weighted average result over the kept trials, on top of any
// terms already there.
void BridgePlayerAI::ScoreTestPlaysInTrials(BridgePlayerAIPlaySituation& bpaips)
{
    const int n = bpaips.m_nKeptTrialCount;
    if (n <= 0 || bpaips.m_pnKeptTrials == nullptr)
        return;
    const double dScale = GetTrialWeightScale(bpaips.m_pnTrialPlausibilities[bpaips.m_pnKeptTrials[0]]);
    int nFirst, nSecond;
    HiddenHands(bpaips.m_nOwnHand, nFirst, nSecond);
    const BridgeSeat& bsFirst = SeatOfHand(bpaips, nFirst);
    const BridgeSeat& bsSecond = SeatOfHand(bpaips, nSecond);
    const bool bDeclaring = bpaips.m_nOwnHand == BRIDGE_DECLARER || bpaips.m_nOwnHand == DUMMY;
    const BridgeHand& bhOwn = *bpaips.m_pbhHands[bpaips.m_nOwnHand];
    for (int i = 0; i < bpaips.m_shTestPlaySize; ++i) {
        // m_nTestPlays counts unplayed cards from 0, GetUnplayedCard from 1.
        const BridgeCard bcCard = bhOwn.GetUnplayedCard(static_cast<i16>(bpaips.m_nTestPlays[i] + 1));
        double dSum = 0.0;
        for (int j = 0; j < n; ++j) {
            const int nTrial = bpaips.m_pnKeptTrials[j];
            const double w = GetTrialWeight(bpaips.m_pnTrialPlausibilities[nTrial]) * dScale;
            // A fresh copy for each candidate and trial keeps the real play untouched and lets
            // every candidate start from the same position.
            BridgePlay bpTrial = *bpaips.m_pbpPlay;
            bpTrial.ReplaceHands(bsFirst, bpaips.m_pbhwvFirstHiddenHands[nTrial], bsSecond,
                                 bpaips.m_pbhwvSecondHiddenHands[nTrial]);
            const i16 shTricks = PlayOutTrial(bpaips, bpTrial, bcCard);
            if (bDeclaring) {
                // Making the contract is worth as much as five tricks. With nine tricks needed,
                // ten trials and weight 1, nine tricks add 0.05 + 0.09 = 0.14 and eight add only
                // 0.08. For defenders, eight declarer tricks add 0.05 + 0.05 = 0.1.
                if (shTricks >= bpaips.m_nContractTricks)
                    dSum += (0.5 / n) * w;
                dSum += ((shTricks / 10.0) / n) * w;
            } else {
                if (shTricks < bpaips.m_nContractTricks)
                    dSum += (0.5 / n) * w;
                dSum += (((13 - shTricks) / 10.0) / n) * w;
            }
        }
        bpaips.m_dTestPlayScores[i] += dSum;
    }
}

// Plays the candidate, then lets ChooseTrialCardPlay pick for all four hands to the end. It
// changes bpTrial and returns the declaring side's tricks, whichever side is to play.
i16 BridgePlayerAI::PlayOutTrial(const BridgePlayerAIPlaySituation& bpaips, BridgePlay& bpTrial, const BridgeCard& bcCard)
{
    bpTrial.PlayCard(bcCard);
    // A card the play refused would repeat forever; 52 cards bound any deal.
    for (int nGuard = 0; nGuard < 52 && !bpTrial.IsFinished(); ++nGuard)
        bpTrial.PlayCard(ChooseTrialCardPlay(bpTrial, bpaips));
    // The first leader sits between the declarer and the dummy, so the neighbours' tricks are the
    // declaring side's.
    const BridgeSeat& bsLeader = bpTrial.GetTrickLead(1);
    return static_cast<i16>(bpTrial.CountTricksWon(bsLeader.GetNextSeat()) +
                            bpTrial.CountTricksWon(bsLeader.GetPreviousSeat()));
}

void BridgePlayerAI::FreeVoidTrials(BridgePlayerAIPlaySituation& bpaips)
{
    delete[] bpaips.m_pbhwvFirstHiddenHands;
    delete[] bpaips.m_pbhwvSecondHiddenHands;
    delete[] bpaips.m_pnTrialPlausibilities;
    delete[] bpaips.m_pnKeptTrials;
    delete bpaips.m_pSuitsShownMemo;
    // Clearing the pointers makes a second call harmless, and the null m_pnKeptTrials makes
    // ScoreTestPlaysInTrials return at once.
    bpaips.m_pbhwvFirstHiddenHands = nullptr;
    bpaips.m_pbhwvSecondHiddenHands = nullptr;
    bpaips.m_pnTrialPlausibilities = nullptr;
    bpaips.m_pnKeptTrials = nullptr;
    bpaips.m_pSuitsShownMemo = nullptr;
}
