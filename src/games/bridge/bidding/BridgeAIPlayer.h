#pragma once
// The Bridge computer player's abstract base: its strength and the questions the table and the
// card play put to a player. A player object lives for one decision and keeps nothing else.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/model/BridgeAISituation.h"

class BridgePlayerAIStrength {
public:
    static constexpr i32 BEGINNER = 1;
    static constexpr i32 INTERMEDIATE = 2;
    static constexpr i32 ADVANCED = 3;

    explicit BridgePlayerAIStrength(i32 nStrength) : m_nStrength(nStrength) {}
    ~BridgePlayerAIStrength() = default;

    // A value outside 1..3 is reported and answered unchanged.
    i32 GetValue() const;

private:
    i32 m_nStrength;
};

struct BridgePlayerAISituation;
struct BridgeSAYCPlayerAIAuctionSituation;
struct BridgeSAYCPlayerAILeadSituation;
struct BridgePlayerAIPlaySituation;
struct BridgePlayerAISuitsShownMemo;
class BridgePlay;

class BridgePlayerAI {
public:
    explicit BridgePlayerAI(BridgePlayerAIStrength bpaisStrength) : m_bpaisStrength(bpaisStrength) {}
    virtual ~BridgePlayerAI() = default;

    virtual BridgeCall ChooseCall(const BridgeHand& bhHand, const BridgeAuction& baAuctionSituation,
                                  const BridgeRubber& brRubberSituation,
                                  BridgePlayerAI& bpaiOpponentUnderstanding) = 0;
    virtual BridgeCard ChooseOpeningLead(const BridgeHand& bhHand, const BridgeAuction& baAuctionSituation,
                                         const BridgeRubber& brRubberSituation,
                                         BridgePlayerAI& bpaiOpponentUnderstanding) = 0;
    virtual bool IsSuitShownBySeat(const BridgeAuction& baAuctionSituation, const BridgeCardSuit& bcsSuit,
                                   const BridgeSeat& bsSeat) = 0;
    virtual bool IsSuitShownBySeatEx(const BridgeAuction& baAuctionSituation, const BridgeCardSuit& bcsSuit,
                                     const BridgeSeat& bsSeat) = 0;
    virtual i32 IsCallPlausible(const BridgeCall& bcCall, const BridgeHand& bhHand,
                                const BridgeAuction& baAuctionSituation, const BridgeRubber& brRubberSituation,
                                BridgePlayerAI& bpaiOpponentUnderstanding) = 0;
    virtual i32 IsLeadPlausible(const BridgeCard& bcLead, const BridgeHand& bhHand,
                                const BridgeAuction& baAuctionSituation, const BridgeRubber& brRubberSituation,
                                BridgePlayerAI& bpaiOpponentUnderstanding) = 0;

    const BridgePlayerAIStrength& GetStrength() const { return m_bpaisStrength; }

    // 0 clubs, 1 diamonds, 2 hearts, 3 spades; anything else is reported and gives clubs.
    static const BridgeCardSuit& GetSuitFromCode(int nSuitCode)
    {
        BRIDGE_PLAI_ASSERT(nSuitCode >= 0);
        BRIDGE_PLAI_ASSERT(nSuitCode < 4);
        switch (nSuitCode) {
        case 1: return BridgeCard::DiamondsSuit;
        case 2: return BridgeCard::HeartsSuit;
        case 3: return BridgeCard::SpadesSuit;
        default: return BridgeCard::ClubsSuit;
        }
    }
    static i16 GetCodeFromCall(const BridgeCall& bcCall)
    {
        // A bid's byte holds its level and denomination nibbles; only other bytes take the
        // checked way.
        const u8 byte = bcCall.GetByte();
        const int level = byte >> 4, denomination = byte & 0x0F;
        if (level >= 1 && level <= 7 && denomination >= 1 && denomination <= 5)
            return static_cast<i16>(5 * (level - 1) + denomination);
        const BridgeCallType& bct = bcCall.GetType();
        if (bct == BridgeCall::Pass)
            return CALLCODE_PASS;
        if (bct == BridgeCall::Double)
            return CALLCODE_DOUBLE;
        if (bct == BridgeCall::Redouble)
            return CALLCODE_REDOUBLE;
        const BridgeBid bb = bcCall.GetBid();
        return static_cast<i16>(5 * (bb.GetOddTricks().GetLevel() - 1) + bb.GetDenomination().ToShort());
    }
    // A code outside 0..37 is reported and gives Pass.
    static BridgeCall GetCallFromCode(int nCallCode)
    {
        BRIDGE_PLAI_ASSERT(nCallCode >= 0);
        BRIDGE_PLAI_ASSERT(nCallCode < CALLCODE_COUNT);
        if (nCallCode == CALLCODE_PASS)
            return BridgeCall(BridgeCall::Pass);
        if (nCallCode == CALLCODE_DOUBLE)
            return BridgeCall(BridgeCall::Double);
        if (nCallCode == CALLCODE_REDOUBLE)
            return BridgeCall(BridgeCall::Redouble);
        if (nCallCode < 0 || nCallCode >= CALLCODE_COUNT) {
            BRIDGE_PLAI_ASSERT(0);
            return BridgeCall(BridgeCall::Pass);
        }
        return BridgeCall(
            BridgeBid(BridgeBid::LevelOf((nCallCode - 1) / 5 + 1), BridgeBid::DenominationOf((nCallCode - 1) % 5 + 1)));
    }

    // Spades 3, hearts 2, diamonds 1, anything else 0.
    static i16 GetCodeFromSuit(const BridgeCardSuit& bcsSuit)
    {
        if (bcsSuit == BridgeCard::SpadesSuit)
            return 3;
        if (bcsSuit == BridgeCard::HeartsSuit)
            return 2;
        if (bcsSuit == BridgeCard::DiamondsSuit)
            return 1;
        return 0;
    }

    // Vulnerability and scores toward game of the seat's side and the other.
    void FillSituation(BridgePlayerAISituation& bpais);
    // The seat to call, its position from the dealer, the doubling flags and both line codes.
    void FillAuctionSituation(BridgeSAYCPlayerAIAuctionSituation& bpaias);

    // The card play. Each decision rates every unplayed card of the seat to play and answers
    // the one rated CORRECT.
    BridgeCard ChooseCardPlay(const BridgePlay& bpPlay, const BridgeAuction& baAuction, const BridgeRubber& brRubber,
                              BridgePlayerAI& bpaiOpponentUnderstanding);
    // The same choice without trials, on a play the model situation's trials imagined.
    BridgeCard ChooseTrialCardPlay(const BridgePlay& bpPlay, const BridgePlayerAIPlaySituation& bpaipsModel);
    i32 IsCardPlayPlausible(const BridgeCard& bcCard, const BridgePlay& bpPlay, const BridgeAuction& baAuction,
                            const BridgeRubber& brRubber, BridgePlayerAI& bpaiOpponentUnderstanding,
                            const BridgePlayerAIPlaySituation* pbpaipsSource);
    void EvaluatePlaySituation(BridgePlayerAIPlaySituation& bpaips, bool bNoTrials);
    void MarkLegalPlays(BridgePlayerAIPlaySituation& bpaips);
    void FindLegalPlays(BridgePlayerAIPlaySituation& bpaips);
    void ApplyPlayHeuristics(BridgePlayerAIPlaySituation& bpaips);
    void GradeTestPlays(BridgePlayerAIPlaySituation& bpaips);
    i16 AssertCorrectPlayCount(const BridgePlayerAIPlaySituation& bpaips);
    // The first unplayed card rated CORRECT; when none is, reported, and the first legal card.
    BridgeCard GetCorrectCardPlay(const BridgePlayerAIPlaySituation& bpaips);

    void FillLeadSeat(BridgeSAYCPlayerAILeadSituation& bsaycpails);
    void FillLeadSuitsShown(BridgeSAYCPlayerAILeadSituation& bsaycpails);
    void CopySituationScores(const BridgePlayerAISituation& bpaisSource, BridgePlayerAISituation& bpaisTarget);
    void FillPlaySituation(BridgePlayerAIPlaySituation& bpaips);
    void FillPlaySuitsShown(BridgePlayerAIPlaySituation& bpaips);

    // The trials: imagined deals of the hidden cards, the most plausible of them kept, and
    // every test play played out in each kept one.
    void RunVoidTrials(BridgePlayerAIPlaySituation& bpaips);
    void ScoreTestPlaysInTrials(BridgePlayerAIPlaySituation& bpaips);
    void FreeVoidTrials(BridgePlayerAIPlaySituation& bpaips);
    int GetTrialCount() const;
    // Caps every player's trials and kept trials for the run (0, 0: the strength's own counts);
    // for tests that play many whole deals headless.
    static void CapTrials(int nTrials, int nKept);
    int GetKeptTrialCount() const;
    void SetTrialVoids(BridgePlayerAIPlaySituation& bpaips);
    // False when a hidden hand of any trial holds a card of a suit it is known void in.
    bool AssertCorrectVoidTrials(const BridgePlayerAIPlaySituation& bpaips);
    // The same of one trial.
    static bool IsVoidTrialCorrect(const BridgePlayerAIPlaySituation& bpaips, int nTrial);
    // How well trial nTrial explains the auction and the play: the lowest rating of the hidden
    // seats' calls, lead and cards on its hands.
    void RateVoidTrial(BridgePlayerAIPlaySituation& bpaips, int nTrial);
    // Plays the card, then the rest of the deal without trials; answers the declaring side's tricks.
    i16 PlayOutTrial(const BridgePlayerAIPlaySituation& bpaips, BridgePlay& bpTrial, const BridgeCard& bcCard);
    static double GetTrialWeight(int nPlausibility);
    static double GetTrialWeightScale(int nPlausibility);
    // Sees the plausibility of each trial a real decision keeps; the simulator counts them.
    using KeptTrialObserver = void (*)(i32 nPlausibility);
    static void SetKeptTrialObserver(KeptTrialObserver pfnObserver);

    // The heuristics: each adds its weights to the score of test play nTestPlay. RatePlay runs
    // the one for the contract and the own hand.
    void RatePlay(BridgePlayerAIPlaySituation& bpaips, int nTestPlay, const BridgeCard& bcCard);
    void RateNotrumpDeclarerPlay(BridgePlayerAIPlaySituation& bpaips, int nTestPlay, const BridgeCard& bcCard);
    void RateNotrumpLeftDefenderPlay(BridgePlayerAIPlaySituation& bpaips, int nTestPlay, const BridgeCard& bcCard);
    void RateNotrumpRightDefenderPlay(BridgePlayerAIPlaySituation& bpaips, int nTestPlay, const BridgeCard& bcCard);
    void RateTrumpDeclarerPlay(BridgePlayerAIPlaySituation& bpaips, int nTestPlay, const BridgeCard& bcCard);
    void RateTrumpLeftDefenderPlay(BridgePlayerAIPlaySituation& bpaips, int nTestPlay, const BridgeCard& bcCard);
    void RateTrumpRightDefenderPlay(BridgePlayerAIPlaySituation& bpaips, int nTestPlay, const BridgeCard& bcCard);

protected:
    BridgePlayerAIStrength m_bpaisStrength;

private:
    // A play situation on the heap with the play, the auction and the suits shown filled; the
    // caller deletes it.
    // With a memo of this player's for the auction, the suits shown come from it when it holds them.
    BridgePlayerAIPlaySituation* MakeFilledPlaySituation(const BridgePlay& bpPlay, const BridgeAuction& baAuction,
                                                         const BridgeRubber& brRubber,
                                                         BridgePlayerAI& bpaiOpponentUnderstanding,
                                                         BridgePlayerAISuitsShownMemo* pMemo = nullptr);
};
