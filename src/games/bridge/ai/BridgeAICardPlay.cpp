/*
 * Picks a card for the hand on turn, or rates a given card, by scoring the hand's unplayed cards.
 * An entry point builds or copies a play situation, marks the legal cards and passes it to
 * EvaluatePlaySituation, which lists test plays, adds up their scores and turns the scores into
 * grades. The array m_nPlayPlausibility carries the result: it first holds legality and later the
 * grades, so the marking must come before the evaluation. In the end one card stands as CORRECT,
 * and GetCorrectCardPlay looks it up.
 */
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAIPlayer.h"
#include "games/bridge/model/BridgeRandom.h"

#include <cstring>

// The caller owns the returned situation and must delete it. It keeps pointers to the play,
// auction, rubber and understanding, so these must outlive it. The memo may be null; it only saves
// working out the shown suits again.
BridgePlayerAIPlaySituation* BridgePlayerAI::MakeFilledPlaySituation(const BridgePlay& bpPlay,
                                                                     const BridgeAuction& baAuction,
                                                                     const BridgeRubber& brRubber,
                                                                     BridgePlayerAI& bpaiOpponentUnderstanding,
                                                                     BridgePlayerAISuitsShownMemo* pMemo)
{
    BridgePlayerAIPlaySituation* pbpaips = new BridgePlayerAIPlaySituation();
    pbpaips->m_pbpPlay = &bpPlay;
    pbpaips->m_pbaAuction = &baAuction;
    pbpaips->m_pbrRubber = &brRubber;
    pbpaips->m_pbpaiOpponentUnderstanding = &bpaiOpponentUnderstanding;
    FillPlaySituation(*pbpaips);
    // A memo that belongs to another player or another auction is neither read nor added to.
    if (pMemo == nullptr || pMemo->pbpaiFiller != this || pMemo->pbaAuction != &baAuction) {
        FillPlaySuitsShown(*pbpaips);
        return pbpaips;
    }
    // Entries are kept per understanding and per side, so declarer and dummy share one entry and
    // the two defenders share another.
    const bool bDeclaring = pbpaips->m_nOwnHand == BRIDGE_DECLARER || pbpaips->m_nOwnHand == DUMMY;
    for (int i = 0; i < pMemo->nCount; ++i) {
        const BridgePlayerAISuitsShownMemo::Entry& e = pMemo->aEntries[i];
        if (e.pbpaiUnderstanding == &bpaiOpponentUnderstanding && e.bDeclaring == bDeclaring) {
            // The byte count comes from the memo's array, so both arrays must keep the same size
            // and layout.
            std::memcpy(pbpaips->m_abSuitShown, e.abSuitShown, sizeof e.abSuitShown);
            return pbpaips;
        }
    }
    FillPlaySuitsShown(*pbpaips);
    // Four entries cover two understandings on both sides. Once they are used up, further results
    // are worked out but not stored.
    if (pMemo->nCount < 4) {
        BridgePlayerAISuitsShownMemo::Entry& e = pMemo->aEntries[pMemo->nCount++];
        e.pbpaiUnderstanding = &bpaiOpponentUnderstanding;
        e.bDeclaring = bDeclaring;
        std::memcpy(e.abSuitShown, pbpaips->m_abSuitShown, sizeof e.abSuitShown);
    }
    return pbpaips;
}

BridgeCard BridgePlayerAI::ChooseCardPlay(const BridgePlay& bpPlay, const BridgeAuction& baAuction,
                                          const BridgeRubber& brRubber, BridgePlayerAI& bpaiOpponentUnderstanding)
{
    BridgePlayerAIPlaySituation* pbpaips = MakeFilledPlaySituation(bpPlay, baAuction, brRubber, bpaiOpponentUnderstanding);
    BridgeCard bcPlay;
    // A last card is forced, so no rating is needed. GetUnplayedCard counts from 1.
    if (pbpaips->m_shTotalCount == 1) {
        bcPlay = pbpaips->m_pbhHands[pbpaips->m_nOwnHand]->GetUnplayedCard(1);
    } else {
        FillSituation(*pbpaips);
        MarkLegalPlays(*pbpaips);
        EvaluatePlaySituation(*pbpaips, false);
        bcPlay = GetCorrectCardPlay(*pbpaips);
    }
    delete pbpaips;
    return bcPlay;
}

// Makes a choice inside a trial. The model supplies the scores and the shown suits, so neither
// FillSituation nor FillPlaySuitsShown runs again; only the facts of the new play are refilled.
// Trials are turned off, so this choice starts none of its own.
BridgeCard BridgePlayerAI::ChooseTrialCardPlay(const BridgePlay& bpPlay, const BridgePlayerAIPlaySituation& bpaipsModel)
{
    // A shallow copy: the trial arrays stay the model's.
    BridgePlayerAIPlaySituation* pbpaips = new BridgePlayerAIPlaySituation(bpaipsModel);
    pbpaips->m_pbpPlay = &bpPlay;
    FillPlaySituation(*pbpaips);
    BridgeCard bcPlay;
    if (pbpaips->m_shTotalCount == 1) {
        bcPlay = pbpaips->m_pbhHands[pbpaips->m_nOwnHand]->GetUnplayedCard(1);
    } else {
        MarkLegalPlays(*pbpaips);
        EvaluatePlaySituation(*pbpaips, true);
        bcPlay = GetCorrectCardPlay(*pbpaips);
    }
    delete pbpaips;
    return bcPlay;
}

// Grades one card by the heuristics alone, without trials. A card that is not among the unplayed
// ones stays ILLEGAL; when a single card is left, bcCard is taken to be that card.
i32 BridgePlayerAI::IsCardPlayPlausible(const BridgeCard& bcCard, const BridgePlay& bpPlay, const BridgeAuction& baAuction,
                                        const BridgeRubber& brRubber, BridgePlayerAI& bpaiOpponentUnderstanding,
                                        const BridgePlayerAIPlaySituation* pbpaipsSource)
{
    BridgePlayerAIPlaySituation* pbpaips = MakeFilledPlaySituation(
        bpPlay, baAuction, brRubber, bpaiOpponentUnderstanding,
        pbpaipsSource != nullptr ? pbpaipsSource->m_pSuitsShownMemo : nullptr);
    i32 nPlausibility = ILLEGAL;
    if (pbpaips->m_shTotalCount == 1) {
        nPlausibility = CORRECT;
    } else {
        // Scores already worked out for the source are copied, which spares FillSituation for each
        // card asked about.
        if (pbpaipsSource != nullptr)
            CopySituationScores(*pbpaipsSource, *pbpaips);
        else
            FillSituation(*pbpaips);
        MarkLegalPlays(*pbpaips);
        EvaluatePlaySituation(*pbpaips, true);
        const BridgeHand& bh = *pbpaips->m_pbhHands[pbpaips->m_nOwnHand];
        for (i16 sh = pbpaips->m_shTotalCount; sh >= 1; --sh)
            if (bh.GetUnplayedCard(sh) == bcCard) {
                // Cards count from 1 and grades from 0, hence the shift by one.
                nPlausibility = pbpaips->m_nPlayPlausibility[sh - 1];
                break;
            }
    }
    delete pbpaips;
    return nPlausibility;
}

BridgeCard BridgePlayerAI::GetCorrectCardPlay(const BridgePlayerAIPlaySituation& bpaips)
{
    const BridgeHand& bh = *bpaips.m_pbhHands[bpaips.m_nOwnHand];
    const BridgePlayerAIPlaySituation* pbpaips = &bpaips;
    i16 shCardIndex = 0;
    while (shCardIndex < bpaips.m_shTotalCount && bpaips.m_nPlayPlausibility[shCardIndex] != CORRECT)
        ++shCardIndex;
    BRIDGE_PLAI_ASSERT(shCardIndex < pbpaips->m_shTotalCount);
    if (shCardIndex < bpaips.m_shTotalCount)
        return bh.GetUnplayedCard(static_cast<i16>(shCardIndex + 1));
    // Playing the invalid card would corrupt the play: the first legal card stands in.
    for (i16 sh = 1; sh <= bpaips.m_shTotalCount; ++sh)
        if (bpaips.m_pbpPlay->IsCardPlayLegal(bh.GetUnplayedCard(sh)))
            return bh.GetUnplayedCard(sh);
    // Reached only when no unplayed card is legal, which includes an empty hand.
    return BridgeCard();
}

// Legal cards all start as CORRECT. FindLegalPlays reads that mark as "legal", and GradeTestPlays
// then lowers all but the best, so the array must not be read as a result in between.
void BridgePlayerAI::MarkLegalPlays(BridgePlayerAIPlaySituation& bpaips)
{
    const BridgeHand& bh = *bpaips.m_pbhHands[bpaips.m_nOwnHand];
    bool abLegal[13];
    // The play is asked for the whole hand at once; if it returns false, the cards are asked about
    // one by one.
    if (bpaips.m_pbpPlay->GetUnplayedCardsLegal(&bh, bpaips.m_shTotalCount, abLegal)) {
        for (i16 sh = 0; sh < bpaips.m_shTotalCount; ++sh)
            bpaips.m_nPlayPlausibility[sh] = abLegal[sh] ? CORRECT : ILLEGAL;
        return;
    }
    for (i16 sh = 1; sh <= bpaips.m_shTotalCount; ++sh)
        bpaips.m_nPlayPlausibility[sh - 1] = bpaips.m_pbpPlay->IsCardPlayLegal(bh.GetUnplayedCard(sh)) ? CORRECT : ILLEGAL;
}

// Lists the card indices to be scored. The dummy gets one slot for each legal card, while other
// hands get one slot for each unplayed card, so the same card can fill several slots.
void BridgePlayerAI::FindLegalPlays(BridgePlayerAIPlaySituation& bpaips)
{
    bpaips.m_shTestPlaySize = bpaips.m_shTotalCount;
    bpaips.m_shLegalCount = 0;
    i16 shLastLegalPlayIndex = -1;
    for (i16 sh = 0; sh < bpaips.m_shTotalCount; ++sh)
        if (bpaips.m_nPlayPlausibility[sh] == CORRECT) {
            ++bpaips.m_shLegalCount;
            shLastLegalPlayIndex = sh;
        }
    BRIDGE_PLAI_ASSERT(shLastLegalPlayIndex != -1);
    if (bpaips.m_nOwnHand == DUMMY) {
        i16 shTemp = 0;
        for (i16 sh = 0; sh < bpaips.m_shTotalCount; ++sh)
            if (bpaips.m_nPlayPlausibility[sh] == CORRECT) {
                BRIDGE_PLAI_ASSERT(shTemp < bpaips.m_shTestPlaySize);
                bpaips.m_nTestPlays[shTemp++] = sh;
            }
        bpaips.m_shTestPlaySize = bpaips.m_shLegalCount;
        return;
    }
    // An illegal card's test play evaluates the nearest legal card before it again.
    i32 nRunning = shLastLegalPlayIndex < 0 ? 0 : shLastLegalPlayIndex;
    // Slots before the first legal card take the last legal one. With five cards, of which 1 and 3
    // are legal, the slots become 3, 1, 1, 3, 3.
    for (i16 sh = 0; sh < bpaips.m_shTotalCount; ++sh) {
        if (bpaips.m_nPlayPlausibility[sh] == CORRECT)
            nRunning = sh;
        bpaips.m_nTestPlays[sh] = nRunning;
    }
}

void BridgePlayerAI::EvaluatePlaySituation(BridgePlayerAIPlaySituation& bpaips, bool bNoTrials)
{
    FindLegalPlays(bpaips);
    // The single legal card already carries the only CORRECT mark, so scoring could change
    // nothing.
    if (bpaips.m_nOwnHand == DUMMY && bpaips.m_shLegalCount == 1) {
        BRIDGE_PLAI_ASSERT(bpaips.m_shTestPlaySize == 1);
        return;
    }
    ApplyPlayHeuristics(bpaips);
    // The trials must be scored before they are freed, and grading has to wait until the totals
    // are complete.
    if (!bNoTrials) {
        RunVoidTrials(bpaips);
        ScoreTestPlaysInTrials(bpaips);
        FreeVoidTrials(bpaips);
    }
    GradeTestPlays(bpaips);
    BRIDGE_PLAI_ASSERT(AssertCorrectPlayCount(bpaips) == 1);
}

// This assigns the starting scores, while the rating methods only add to them, so it must come
// first. The noise lies between 0 and -0.0000099, far below the 0.1 step used in grading. One
// number is drawn per slot, so a change in the number of slots shifts the later random sequence.
void BridgePlayerAI::ApplyPlayHeuristics(BridgePlayerAIPlaySituation& bpaips)
{
    // The noise only breaks ties; it comes from the deal generator so that a deal number and
    // the players' choices replay alike.
    for (i16 i = 0; i < bpaips.m_shTestPlaySize; ++i)
        bpaips.m_dTestPlayScores[i] = (BridgeRand() % 100) * -1e-07;
    const BridgeHand& bh = *bpaips.m_pbhHands[bpaips.m_nOwnHand];
    for (int i = 0; i < bpaips.m_shTestPlaySize; ++i)
        RatePlay(bpaips, i, bh.GetUnplayedCard(static_cast<i16>(bpaips.m_nTestPlays[i] + 1)));
}

// Declarer and dummy share one set of weights, since one side plays both hands. A trump code of -1
// means notrump.
void BridgePlayerAI::RatePlay(BridgePlayerAIPlaySituation& bpaips, int nTestPlay, const BridgeCard& bcCard)
{
    const bool bNotrump = bpaips.m_nTrumpSuitCode == -1;
    if (bpaips.m_nOwnHand == BRIDGE_DECLARER || bpaips.m_nOwnHand == DUMMY) {
        if (bNotrump)
            RateNotrumpDeclarerPlay(bpaips, nTestPlay, bcCard);
        else
            RateTrumpDeclarerPlay(bpaips, nTestPlay, bcCard);
    } else if (bpaips.m_nOwnHand == BRIDGE_LEFT_DEFENDER) {
        if (bNotrump)
            RateNotrumpLeftDefenderPlay(bpaips, nTestPlay, bcCard);
        else
            RateTrumpLeftDefenderPlay(bpaips, nTestPlay, bcCard);
    } else if (bNotrump) {
        RateNotrumpRightDefenderPlay(bpaips, nTestPlay, bcCard);
    } else {
        RateTrumpRightDefenderPlay(bpaips, nTestPlay, bcCard);
    }
}

void BridgePlayerAI::GradeTestPlays(BridgePlayerAIPlaySituation& bpaips)
{
    if (bpaips.m_shTestPlaySize <= 0)
        return;
    int nBest = 0;
    for (int i = 1; i < bpaips.m_shTestPlaySize; ++i)
        if (bpaips.m_dTestPlayScores[i] >= bpaips.m_dTestPlayScores[nBest])
            nBest = i;
    for (int i = 0; i < bpaips.m_shTestPlaySize; ++i) {
        if (i == nBest)
            continue;
        const double d = bpaips.m_dTestPlayScores[nBest] - bpaips.m_dTestPlayScores[i];
        bpaips.m_nPlayPlausibility[bpaips.m_nTestPlays[i]] = d < 0.1 ? 2 : d < 0.3 ? 1 : INCORRECT;
    }
    // This is written after the loop because another slot may hold the same card and have just
    // given it a lower grade.
    bpaips.m_nPlayPlausibility[bpaips.m_nTestPlays[nBest]] = CORRECT;
}

i16 BridgePlayerAI::AssertCorrectPlayCount(const BridgePlayerAIPlaySituation& bpaips)
{
    i16 shCount = 0;
    for (i16 sh = 0; sh < bpaips.m_shTotalCount; ++sh)
        if (bpaips.m_nPlayPlausibility[sh] == CORRECT)
            ++shCount;
    return shCount;
}

