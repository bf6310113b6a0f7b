/*
 * Rates the call codes for one hand and auction and picks the one that ends as CORRECT.
 * MakeRatedSituation measures the hand, fills in the auction and runs EvaluateAuctionSituation,
 * which sets starting grades from legality, lets the routed rule mark its choice, withdraws
 * illegal marks and then makes late corrections. These steps share m_nCallPlausibility and depend
 * on their order. ChooseCall searches the finished grades, while IsCallPlausible reads a single
 * one.
 */
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAIRules.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/model/BridgeLine.h"

namespace {

// These hooks apply to all players in the process, and null means unset. The override replaces the
// normal routing; the observer is called after it.
BridgeSAYCPlayerAI::RuleOverride ruleOverride = nullptr;
BridgeSAYCPlayerAI::RuleOverride routedObserver = nullptr;

bool IsBidCode(int nCallCode) { return nCallCode > CALLCODE_PASS && nCallCode < CALLCODE_DOUBLE; }
// Bid codes run through five denominations per level, starting at 1. Code 18 gives level 17 / 5 +
// 1 = 4 and denomination 17 % 5 + 1 = 3, which is 4H. Both helpers hold only for codes that pass
// IsBidCode.
int LevelOfCode(int nCallCode) { return (nCallCode - 1) / 5 + 1; }
int DenominationOfCode(int nCallCode) { return (nCallCode - 1) % 5 + 1; }

}  // namespace

void BridgeSAYCPlayerAI::SetRuleOverride(RuleOverride pfnRule) { ruleOverride = pfnRule; }
void BridgeSAYCPlayerAI::SetRoutedObserver(RuleOverride pfnObserver) { routedObserver = pfnObserver; }

// The caller must delete the result, which points at the arguments and must not outlive them. The
// hand is measured and the situation filled before the evaluation, which reads the line codes and
// scores.
BridgeSAYCPlayerAIAuctionSituation* BridgeSAYCPlayerAI::MakeRatedSituation(const BridgeHand& bhHand,
                                                                          const BridgeAuction& baAuctionSituation,
                                                                          const BridgeRubber& brRubberSituation,
                                                                          BridgePlayerAI& bpaiOpponentUnderstanding)
{
    BridgeSAYCPlayerAIAuctionSituation* pbsaycpaias = new BridgeSAYCPlayerAIAuctionSituation();
    pbsaycpaias->m_pbhHand = &bhHand;
    pbsaycpaias->m_pbaAuction = &baAuctionSituation;
    pbsaycpaias->m_pbrRubber = &brRubberSituation;
    pbsaycpaias->m_pbpaiOpponentUnderstanding = &bpaiOpponentUnderstanding;
    EvaluateHand(*pbsaycpaias);
    FillSituation(*pbsaycpaias);
    EvaluateAuctionSituation(*pbsaycpaias);
    return pbsaycpaias;
}

BridgeCall BridgeSAYCPlayerAI::ChooseCall(const BridgeHand& bhHand, const BridgeAuction& baAuctionSituation,
                                          const BridgeRubber& brRubberSituation,
                                          BridgePlayerAI& bpaiOpponentUnderstanding)
{
    BridgeSAYCPlayerAIAuctionSituation* pbsaycpaias =
        MakeRatedSituation(bhHand, baAuctionSituation, brRubberSituation, bpaiOpponentUnderstanding);
    i16 shCodeIndex = 0;
    while (shCodeIndex < CALLCODE_COUNT && pbsaycpaias->m_nCallPlausibility[shCodeIndex] != CORRECT)
        ++shCodeIndex;
    delete pbsaycpaias;
    // With no CORRECT call the assertion fires, and Pass is returned where execution goes on.
    if (shCodeIndex == CALLCODE_COUNT) {
        BRIDGE_SAAI_ASSERT(0);
        return BridgeCall(BridgeCall::Pass);
    }
    // When the assertion is evaluated it rates the whole auction a second time, so rules and hooks
    // must give the same answer when asked again.
    BRIDGE_SAAI_ASSERT(IsCallPlausible(GetCallFromCode(shCodeIndex), bhHand, baAuctionSituation, brRubberSituation, bpaiOpponentUnderstanding) == CORRECT);
    return GetCallFromCode(shCodeIndex);
}

i32 BridgeSAYCPlayerAI::IsCallPlausible(const BridgeCall& bcCall, const BridgeHand& bhHand,
                                        const BridgeAuction& baAuctionSituation,
                                        const BridgeRubber& brRubberSituation,
                                        BridgePlayerAI& bpaiOpponentUnderstanding)
{
    BridgeSAYCPlayerAIAuctionSituation* pbsaycpaias =
        MakeRatedSituation(bhHand, baAuctionSituation, brRubberSituation, bpaiOpponentUnderstanding);
    const i16 shCode = GetCodeFromCall(bcCall);
    // A call whose code falls outside the table is reported as ILLEGAL instead of indexing past
    // the array.
    const i32 nRating =
        shCode >= 0 && shCode < CALLCODE_COUNT ? pbsaycpaias->m_nCallPlausibility[shCode] : ILLEGAL;
    delete pbsaycpaias;
    return nRating;
}

// Sends the situation to the rules for its line. The later dispatchers report whether they took
// the line, and the next is asked only after a false, so their order decides who gets it; the last
// one is the catch-all. An override bypasses all of this.
void BridgeSAYCPlayerAI::RouteSituation(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    if (ruleOverride != nullptr) {
        ruleOverride(bsaycpaias);
        return;
    }
    if (bsaycpaias.m_uLineCode == LINE_OPEN) {
        if (bsaycpaias.m_uOpposingLineCode == LINE_OPEN)
            RateLine_OPEN(bsaycpaias);
        else
            DispatchLine_OPEN(bsaycpaias);
    } else if (bsaycpaias.m_uLineCode == LINE_Pa) {
        DispatchLine_Pa(bsaycpaias);
    } else if (!DispatchContestedAuction(bsaycpaias) && !DispatchMajorOpeningAuction(bsaycpaias) &&
               !DispatchMinorOpeningAuction(bsaycpaias)) {
        DispatchNotrumpAndHigherOpeningAuction(bsaycpaias);
    }
}

void BridgeSAYCPlayerAI::EvaluateAuctionSituation(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeAuction& ba = *bsaycpaias.m_pbaAuction;
    bool bLegal[CALLCODE_COUNT];
    // Legal calls start as INCORRECT, so a rule needs to touch only the calls it favours. Legality
    // is also kept apart in bLegal because a rule may overwrite an ILLEGAL mark.
    for (int nCode = 0; nCode < CALLCODE_COUNT; ++nCode) {
        bLegal[nCode] = ba.IsCallLegal(GetCallFromCode(nCode));
        bsaycpaias.m_nCallPlausibility[nCode] = bLegal[nCode] ? INCORRECT : ILLEGAL;
    }
    // Cleared before the routing, so that only a value set after this point can hold off the trim.
    bsaycpaias.m_bNoTrim = 0;

    // An overflowed line has no rule; every other line reaches exactly one.
    if (bsaycpaias.m_uLineCode == LINE_OVERFLOWED)
        bsaycpaias.m_nCallPlausibility[CALLCODE_PASS] = CORRECT;
    else
        RouteSituation(bsaycpaias);
    // The observer sees the rule's marks before illegal ones are withdrawn and before any trim or
    // double.
    if (routedObserver != nullptr)
        routedObserver(bsaycpaias);

    // Rules may mark a call the auction no longer allows. If 2H is marked CORRECT over a contract
    // of 2S, it goes back to ILLEGAL and Pass becomes CORRECT; lower grades on illegal calls are
    // simply dropped.
    for (int nCode = 0; nCode < CALLCODE_COUNT; ++nCode) {
        if (bLegal[nCode] || bsaycpaias.m_nCallPlausibility[nCode] == ILLEGAL)
            continue;
        if (bsaycpaias.m_nCallPlausibility[nCode] == CORRECT)
            bsaycpaias.m_nCallPlausibility[CALLCODE_PASS] = CORRECT;
        bsaycpaias.m_nCallPlausibility[nCode] = ILLEGAL;
    }

    // The two corrections exclude each other, since one needs the own side to have bid last and
    // the other needs the opposite.
    if (bsaycpaias.m_bNoTrim == 0 && bsaycpaias.m_uLineCode != LINE_OPEN && bsaycpaias.m_bOwnSideBidLast == 1)
        TrimRaiseToGame(bsaycpaias);
    if (bsaycpaias.m_uLineCode != LINE_OPEN && bsaycpaias.m_bOwnSideBidLast == 0)
        DoubleOpponentsSlam(bsaycpaias);
    BRIDGE_SAAI_ASSERT(AssertCorrectCallCount(bsaycpaias) == 1);
}

// With a part score, lowers a raise of the own contract to the cheapest level that still completes
// the 100 points for game. With 40 points, a contract of 1H and a chosen 4H, the result is 2H.
void BridgeSAYCPlayerAI::TrimRaiseToGame(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const i32 nScore = bsaycpaias.m_nOwnScoreTowardGame;
    if (nScore == 0)
        return;
    // The search below has no bound of its own and relies on there being one CORRECT call.
    if (AssertCorrectCallCount(bsaycpaias) != 1)
        return;
    int nChosen = 0;
    while (bsaycpaias.m_nCallPlausibility[nChosen] != CORRECT)
        ++nChosen;
    if (!IsBidCode(nChosen))
        return;

    const BridgeContract bcContract = bsaycpaias.m_pbaAuction->GetContract();
    if (bcContract.GetType() == BridgeContract::NoContract)
        return;
    const bool bDoubled = bcContract.GetType() == BridgeContract::Doubled;
    const bool bRedoubled = bcContract.GetType() == BridgeContract::Redoubled;
    BRIDGE_SAAI_ASSERT(bDoubled == bsaycpaias.m_bDoubled);
    BRIDGE_SAAI_ASSERT(bRedoubled == bsaycpaias.m_bRedoubled);

    const BridgeBid bbContract = bcContract.GetBid();
    const int nDenomination = DenominationOfCode(nChosen);
    if (nDenomination != bbContract.GetDenomination().ToShort())
        return;
    const i32 nLevel = bbContract.GetOddTricks().GetLevel();
    const i32 nRaiseLevel = LevelOfCode(nChosen);
    const i32 nMultiplier = bDoubled ? 2 : bRedoubled ? 4 : 1;
    const bool bNotrump = nDenomination == BRIDGE_NOTRUMP;
    const bool bMinor = nDenomination == BRIDGE_CLUBS || nDenomination == BRIDGE_DIAMONDS;

    // Raises to a slam or beyond game level are the rule's own business.
    const i32 nHighestTrimmed = bNotrump ? 3 : bMinor ? 5 : 4;
    if (nRaiseLevel > nHighestTrimmed)
        return;
    const i32 nFirstTrick = bNotrump ? 40 : bMinor ? 20 : 30;
    const i32 nLaterTrick = bMinor ? 20 : 30;
    const i32 nContractValue = nScore + nMultiplier * nFirstTrick + nMultiplier * (nLevel - 1) * nLaterTrick;
    // The present contract already completes game, so raising gains nothing. A score of 40 with 2H
    // gives 40 + 30 + 30 = 100, and 40 with 1S doubled gives 40 + 60 = 100.
    if (nContractValue >= 100) {
        BridgeGradeCall(bsaycpaias, nChosen, 2);
        BridgeMarkCall(bsaycpaias, CALLCODE_PASS);
        return;
    }

    // A new bid cancels a double, so the raise is valued at undoubled trick scores.
    const i32 nUndoubled = nScore + nFirstTrick + (nLevel - 1) * nLaterTrick;
    const i32 nStep = nLaterTrick;
    i32 nJump = nRaiseLevel - nLevel;
    // A raise that falls short of game has nothing to spare and stands as the rule chose it.
    if (nUndoubled + nJump * nStep < 100)
        return;
    int nTarget = nChosen;
    for (;;) {
        // Stops once one level less would miss 100. In the 1H example the base is 70: 4H makes 160
        // and 3H makes 130, so both step down, while 2H makes exactly 100 and stays.
        if (nUndoubled + nJump * nStep < nStep + 100)
            return;
        BridgeGradeCall(bsaycpaias, nTarget, 2);
        --nJump;
        if (nJump == 0) {
            BridgeMarkCall(bsaycpaias, CALLCODE_PASS);
            return;
        }
        const i32 nNewLevel = nLevel + nJump;
        // The new level lies above the contract's, so it is at least 2, and below a raise of at
        // most 5, so it is at most 4.
        if (nNewLevel < 2 || nNewLevel > 4) {
            BRIDGE_SAAI_ASSERT(0);
            return;
        }
        nTarget = BridgeBidCode(nNewLevel, nDenomination);
        BridgeMarkCall(bsaycpaias, nTarget);
    }
}

// Turns a chosen Pass into a double when the opponents have reached a slam and the hand holds
// enough against it. It relies on illegal marks having been withdrawn already, because it reads
// the contract from them.
void BridgeSAYCPlayerAI::DoubleOpponentsSlam(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const i32* pnRated = bsaycpaias.m_nCallPlausibility;
    if (pnRated[CALLCODE_DOUBLE] == ILLEGAL || pnRated[CALLCODE_PASS] != CORRECT)
        return;
    // A bid is illegal exactly when it does not rank above the contract, so the lowest legal
    // bid tells the contract.
    struct SlamRow {
        int nContract;
        int nSuitCode;  // -1: count aces
        i32 nAbove;
    };
    // The holding must exceed nAbove: one ace against 7NT, two against 6NT, 4 points in the trump
    // suit against a grand slam in that suit and 7 against a small slam.
    static const SlamRow kRows[] = {
        {BridgeBidCode(7, BRIDGE_NOTRUMP), -1, 0},
        {BridgeBidCode(6, BRIDGE_NOTRUMP), -1, 1},
        {BridgeBidCode(7, BRIDGE_SPADES), SUITCODE_SPADES, 3},
        {BridgeBidCode(7, BRIDGE_HEARTS), SUITCODE_HEARTS, 3},
        {BridgeBidCode(7, BRIDGE_DIAMONDS), SUITCODE_DIAMONDS, 3},
        {BridgeBidCode(7, BRIDGE_CLUBS), SUITCODE_CLUBS, 3},
        {BridgeBidCode(6, BRIDGE_SPADES), SUITCODE_SPADES, 6},
        {BridgeBidCode(6, BRIDGE_HEARTS), SUITCODE_HEARTS, 6},
        {BridgeBidCode(6, BRIDGE_DIAMONDS), SUITCODE_DIAMONDS, 6},
        {BridgeBidCode(6, BRIDGE_CLUBS), SUITCODE_CLUBS, 6},
    };
    for (const SlamRow& row : kRows) {
        // For 7NT the next code is no longer a bid, so that row is tested on its own code alone.
        // Below slam level 6C is still legal and no row matches.
        const bool bIsContract = pnRated[row.nContract] == ILLEGAL &&
                                 (row.nContract == BridgeBidCode(7, BRIDGE_NOTRUMP) ||
                                  pnRated[row.nContract + 1] != ILLEGAL);
        if (!bIsContract)
            continue;
        const i32 nHolding = row.nSuitCode < 0 ? bsaycpaias.m_nAces : BridgeSuitPoints(bsaycpaias, row.nSuitCode);
        if (nHolding > row.nAbove) {
            // Pass is lowered before Double is marked, which keeps a single CORRECT call.
            BridgeGradeCall(bsaycpaias, CALLCODE_PASS, 2);
            BridgeMarkCall(bsaycpaias, CALLCODE_DOUBLE);
        }
        // Only one row can be the contract, so the search ends here whether or not the hand
        // doubles.
        return;
    }
}

// Only counts; the callers compare the result with 1.
i16 BridgeSAYCPlayerAI::AssertCorrectCallCount(const BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    i16 shCount = 0;
    for (int nCode = 0; nCode < CALLCODE_COUNT; ++nCode)
        if (bsaycpaias.m_nCallPlausibility[nCode] == CORRECT)
            ++shCount;
    return shCount;
}
