/*
 * Steps a BridgeStateEngine forward and back through its states. Forward starts the engine,
 * advances it, or takes a decision at a choose state, where Draw makes the decision and Apply
 * hands it to the engine. Back undoes one step, and when that step was a decision it moves from
 * m_done to m_redo, from which later calls of Forward take it again before anything new is drawn.
 * The engine belongs to the caller, must outlive the driver and has to be moved by the driver
 * alone, so that the two lists stay in step with it.
 */
#pragma once
// Drives a state engine through whole deals with decisions drawn from a seeded generator, and
// keeps every decision so that a walk back can be replayed.
#include "games/bridge/table/BridgeStateEngine.h"

#include <bit>
#include <random>
#include <vector>

// One decision of a choose state: a match choice (type and first dealer), a deal number, a call
// byte or a card byte.
struct BridgeDecision {
    // A seat code from 0 to 3 for a match choice, the full 32-bit number for a deal, else the byte
    // of the call or card.
    u32 uValue;
    // The rubber type of a match choice; 0 for the other decisions.
    u8 ucExtra;
};

class BridgeEngineDriver {
public:
    explicit BridgeEngineDriver(BridgeStateEngine& bse, u32 seed) : m_bse(bse), m_rng(seed) {}

    // The rubber types the match choices take in turn.
    std::vector<u8> types = {BridgeStateEngine::RUBBER, BridgeStateEngine::FOURDEAL,
                             BridgeStateEngine::SIMPLIFIEDRUBBER, BridgeStateEngine::SIMPLIFIEDFOURDEAL};

    // One forward step: Advance, or a decision (the next one to replay, else a new one).
    void Forward()
    {
        const BridgeState& bs = m_bse.GetCurrentState();
        if (bs == BridgeState::Uninitialized) {
            m_bse.Initialize();
            return;
        }
        if (bs != BridgeState::MatchChoose && bs != BridgeState::DealChoose && !m_bse.IsCallOrCardChoose()) {
            m_bse.Advance();
            return;
        }
        BridgeDecision d;
        // With A, B and C taken, going back over C and B leaves m_redo as C, B, so its back is B,
        // the next one due. A replay draws nothing, so the generator and the rotation of types
        // stay where they were.
        if (!m_redo.empty()) {
            d = m_redo.back();
            m_redo.pop_back();
        } else {
            d = Draw(bs);
        }
        Apply(bs, d);
        m_done.push_back(d);
    }

    // One step back; false where the engine refuses (a simplified rubber's DealBegin, the start).
    bool Back()
    {
        const BridgeState& bs = m_bse.GetCurrentState();
        if (bs == BridgeState::Initialized || (bs == BridgeState::DealBegin && IsSimplifiedNow()))
            return false;
        // The states entered right after a decision. They are tested before StepBack because the
        // question is about the state being left.
        const bool bDecided = bs == BridgeState::RubberBegin || bs == BridgeState::FourDealRubberBegin ||
                              bs == BridgeState::DealChosen || bs == BridgeState::AuctionCallEnd ||
                              bs == BridgeState::PlayOpeningLeadEnd || bs == BridgeState::PlayCardEnd;
        m_bse.StepBack();
        if (bDecided) {
            m_redo.push_back(m_done.back());
            m_done.pop_back();
        }
        return true;
    }

    bool IsSimplifiedNow() const
    {
        const u8 t = m_bse.GetCurrentRubberType();
        return t == BridgeStateEngine::SIMPLIFIEDRUBBER || t == BridgeStateEngine::SIMPLIFIEDFOURDEAL;
    }

    bool HasRedo() const { return !m_redo.empty(); }
    // Gives 0 to n - 1; n must not be 0.
    u32 Below(u32 n) { return static_cast<u32>(m_rng() % n); }
    // Counts the match choices drawn, not those replayed. With the four types above, the sixth
    // draw has index 5 and takes 5 % 4 = 1, FOURDEAL.
    long rubbersChosen = 0;

private:
    BridgeDecision Draw(const BridgeState& bs)
    {
        if (bs == BridgeState::MatchChoose)
            return {Below(4), types[static_cast<size_t>(rubbersChosen++) % types.size()]};
        if (bs == BridgeState::DealChoose)
            return {static_cast<u32>(m_rng()), 0};
        if (bs == BridgeState::AuctionCallChoose)
            return {DrawCall().GetByte(), 0};
        const BridgePlay& bp = m_bse.GetCurrentPlay();
        const BridgeHand& bh = *bp.GetHandPointer(bp.GetCurrentPlaySeat());
        std::vector<BridgeCard> legal;
        // Unplayed cards are numbered from 1. Under the rules of bridge a player with cards left
        // has a legal one, so Below gets a size above 0.
        for (i16 sh = 1; sh <= bh.CountUnplayedCards(); ++sh)
            if (bp.IsCardPlayLegal(bh.GetUnplayedCard(sh)))
                legal.push_back(bh.GetUnplayedCard(sh));
        return {legal[Below(static_cast<u32>(legal.size()))].GetByte(), 0};
    }

    // Passes half the time, else a legal double, redouble or one of the two lowest legal levels.
    BridgeCall DrawCall()
    {
        const BridgeAuction& ba = m_bse.GetCurrentAuction();
        if (Below(2) == 0)
            return BridgeCall(BridgeCall::Pass);
        std::vector<BridgeCall> legal;
        for (const BridgeCallType* t : {&BridgeCall::Double, &BridgeCall::Redouble})
            if (ba.IsCallLegal(BridgeCall(*t)))
                legal.push_back(BridgeCall(*t));
        const BridgeBidOddTricks* levels[7] = {&BridgeBid::OneOddTrick,  &BridgeBid::TwoOddTricks,
                                               &BridgeBid::ThreeOddTricks, &BridgeBid::FourOddTricks,
                                               &BridgeBid::FiveOddTricks, &BridgeBid::SixOddTricks,
                                               &BridgeBid::SevenOddTricks};
        const BridgeBidDenomination* denominations[5] = {&BridgeBid::ClubsDenomination, &BridgeBid::DiamondsDenomination,
                                                         &BridgeBid::HeartsDenomination, &BridgeBid::SpadesDenomination,
                                                         &BridgeBid::NotrumpDenomination};
        // Index of the lowest level with a legal bid, 0 being the one level. It stays -1 when no
        // bid is legal, as after seven no trump, and the second loop then does not run.
        int lowest = -1;
        for (int l = 0; l < 7 && lowest < 0; ++l)
            for (const BridgeBidDenomination* d : denominations)
                if (ba.IsCallLegal(BridgeCall(BridgeBid(*levels[l], *d))))
                    lowest = l;
        // After one heart, for example, lowest is 0 and the list gets one spade, one no trump and
        // the five bids of the two level.
        for (int l = lowest; l >= 0 && l < 7 && l <= lowest + 1; ++l)
            for (const BridgeBidDenomination* d : denominations)
                if (ba.IsCallLegal(BridgeCall(BridgeBid(*levels[l], *d))))
                    legal.push_back(BridgeCall(BridgeBid(*levels[l], *d)));
        return legal.empty() ? BridgeCall(BridgeCall::Pass) : legal[Below(static_cast<u32>(legal.size()))];
    }

    void Apply(const BridgeState& bs, const BridgeDecision& d)
    {
        if (bs == BridgeState::MatchChoose) {
            const BridgeSeat* pbs = &BridgeSeat::FromSeatCode(d.uValue);
            switch (d.ucExtra) {
            case BridgeStateEngine::RUBBER: m_bse.MatchChooseRubber(pbs); break;
            case BridgeStateEngine::FOURDEAL: m_bse.MatchChooseFourDeal(pbs); break;
            case BridgeStateEngine::SIMPLIFIEDRUBBER: m_bse.MatchChooseSimplifiedRubber(pbs); break;
            default: m_bse.MatchChooseSimplifiedFourDeal(pbs); break;
            }
        } else if (bs == BridgeState::DealChoose) {
            m_bse.DealChoose(d.uValue);
        } else if (bs == BridgeState::AuctionCallChoose) {
            // Turns the byte taken by GetByte back into a call; bit_cast compiles only while a
            // call is a trivially copyable type of one byte.
            m_bse.AuctionCallChoose(std::bit_cast<BridgeCall>(static_cast<u8>(d.uValue)));
        } else {
            m_bse.PlayCardChoose(std::bit_cast<BridgeCard>(static_cast<u8>(d.uValue)));
        }
    }

    BridgeStateEngine& m_bse;
    std::mt19937 m_rng;
    std::vector<BridgeDecision> m_done, m_redo;
};
