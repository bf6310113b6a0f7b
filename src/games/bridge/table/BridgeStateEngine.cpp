/*
 * Steps a Bridge match through its states, forwards and backwards, while keeping records of its
 * rubbers, deals, auctions and plays. Advance makes the steps that need no decision; at a choose
 * state the caller must instead use one of the choose methods, which stores the decision and moves
 * on. StepBack undoes one step at a time, removing whatever record the forward step added. Because
 * both directions share the records and the current state, a new forward step needs its reverse in
 * StepBack.
 */
#include "games/bridge/table/BridgeStateEngine.h"

#include "games/bridge/model/BridgeAssert.h"
#include "games/bridge/model/BridgeRandom.h"

namespace {

// ScorePlayedDeal passes this table beside its own array of hands, so both must keep the order
// North, East, South, West.
const BridgeSeat* const kSeats[4] = {&BridgeSeat::North, &BridgeSeat::East, &BridgeSeat::South, &BridgeSeat::West};

bool IsSimplified(u8 ucType)
{
    return ucType == BridgeStateEngine::SIMPLIFIEDRUBBER || ucType == BridgeStateEngine::SIMPLIFIEDFOURDEAL;
}

bool IsFourDealType(u8 ucType)
{
    return ucType == BridgeStateEngine::FOURDEAL || ucType == BridgeStateEngine::SIMPLIFIEDFOURDEAL;
}

}  // namespace

// Puts the engine back to an empty match. The rubbers are deleted one by one, which needs the old
// count, so the counts are zeroed only after the loop.
const BridgeState& BridgeStateEngine::Initialize()
{
    for (u16 us = 0; us < m_usRubbersRecorded; ++us) {
        delete m_ppbrRubberRecorder[us];
        m_ppbrRubberRecorder[us] = nullptr;
    }
    m_usDealsRecorded = m_usAuctionsRecorded = m_usPlaysRecorded = m_usRubbersRecorded = 0;
    SetState(BridgeState::Initialized);
    return GetCurrentState();
}

// The current state is left as it was; only the returned reference says Uninitialized.
const BridgeState& BridgeStateEngine::CannotStep()
{
    BRIDGE_ENGINE_ASSERT(0);
    return BridgeState::Uninitialized;
}

// Makes exactly one step per call. From AuctionBegin, for example, one call reaches
// AuctionCallChoose, and a further one would end in CannotStep until AuctionCallChoose has been
// given a call.
const BridgeState& BridgeStateEngine::Advance()
{
    switch (m_pbsCurrentState->GetByte()) {
    case 0x02:  // Initialized
    case 0x12:  // RubberEnd
    case 0x14:  // FourDealRubberEnd
        SetState(BridgeState::MatchChoose);
        break;
    case 0x11:  // RubberBegin
    case 0x13:  // FourDealRubberBegin
        SetState(BridgeState::DealBegin);
        break;
    case 0xA1:  // DealBegin
        SetState(BridgeState::DealChoose);
        break;
    case 0xA2:  // DealChosen
        // The new record must exist before CurrentAuction is used, or the reset would hit the
        // auction of an earlier deal. The dealer comes from the rubber, which keeps the turn of
        // the deal.
        RecordNewAuction();
        CurrentAuction().Reset(GetCurrentRubber().GetCurrentDealer());
        SetState(BridgeState::AuctionBegin);
        break;
    case 0xA3:  // AuctionBegin
        SetState(BridgeState::AuctionCallChoose);
        break;
    case 0xA4:  // AuctionCallEnd
        // The contract is asked for only once the bidding is over; its type then tells a
        // passed-out deal from one to be played.
        if (GetCurrentAuction().IsAuctionInProgress())
            SetState(BridgeState::AuctionCallChoose);
        else if (GetCurrentAuction().GetContract().GetType() == BridgeContract::NoContract)
            SetState(BridgeState::AuctionPassedOut);
        else
            SetState(BridgeState::AuctionEnd);
        break;
    case 0xA5: {  // AuctionEnd
        RecordNewPlay();
        BridgePlay& bp = CurrentPlay();
        bp.Reset();
        // The play gets its own hands from the deal record, all four before Start.
        for (const BridgeSeat* pbs : kSeats)
            bp.SetHand(*pbs, GetCurrentDeal().GetHand(*pbs));
        const BridgeAuction& ba = GetCurrentAuction();
        // The seat after the declarer leads, so West leads against a contract by South.
        bp.Start(ba.GetDeclarer().GetNextSeat(), ba.GetContract().GetBid().GetDenomination());
        SetState(BridgeState::PlayBegin);
        break;
    }
    case 0xA6:  // AuctionPassedOut
        BRIDGE_ENGINE_ASSERT(GetCurrentAuction().GetContract().GetType() == BridgeContract::NoContract);
        // Nobody declares a passed-out deal, but RecordDeal takes a side, so NorthSouth is given
        // along with zero tricks.
        CurrentRubber().RecordDeal(BridgeSide::NorthSouth, GetCurrentAuction().GetContract(), 0);
        return EndOfDeal();
    case 0xA7:  // PlayBegin
        SetState(BridgeState::PlayOpeningLeadWait);
        break;
    case 0xA8:  // PlayOpeningLeadWait
        SetState(BridgeState::PlayOpeningLeadBegin);
        break;
    case 0xA9:  // PlayOpeningLeadBegin
        SetState(BridgeState::PlayOpeningLeadChoose);
        break;
    case 0xAA:  // PlayOpeningLeadEnd
        SetState(BridgeState::PlayDummyBegin);
        break;
    case 0xAB:  // PlayDummyBegin
    case 0xAC:  // PlayTrickBegin
        SetState(BridgeState::PlayCardChoose);
        break;
    case 0xAD: {  // PlayCardEnd
        const BridgePlay& bp = GetCurrentPlay();
        // The count of cards in the round is back at 0 once a trick is full, so 0 right after a
        // card means the trick has ended. With two cards down the next seat simply chooses.
        if (bp.IsFinished() || bp.GetPlaysCurrentRound() == 0)
            SetState(BridgeState::PlayTrickEnd);
        else if (bp.GetCurrentRound() == 1 && bp.GetPlaysCurrentRound() == 1)
            SetState(BridgeState::PlayDummyBegin);
        else
            SetState(BridgeState::PlayCardChoose);
        break;
    }
    case 0xAE:  // PlayTrickEnd
        if (GetCurrentPlay().IsFinished()) {
            // The score is entered on the way into DealEnd, not out of it; StepBack takes it back
            // when it leaves DealEnd.
            ScorePlayedDeal();
            SetState(BridgeState::DealEnd);
        } else {
            SetState(BridgeState::PlayTrickBegin);
        }
        break;
    case 0xAF:  // DealEnd
        return EndOfDeal();
    default:  // Uninitialized and the choose states
        return CannotStep();
    }
    return GetCurrentState();
}

// Enters the played deal in the rubber, with the hands as the deal record holds them.
void BridgeStateEngine::ScorePlayedDeal()
{
    const BridgeDeal& bd = GetCurrentDeal();
    const BridgeHand bhHands[4] = {bd.GetHand(BridgeSeat::North), bd.GetHand(BridgeSeat::East),
                                   bd.GetHand(BridgeSeat::South), bd.GetHand(BridgeSeat::West)};
    // Each pointer belongs to the seat at the same index in kSeats.
    const BridgeHand* const pbhHands[4] = {&bhHands[0], &bhHands[1], &bhHands[2], &bhHands[3]};
    const BridgeAuction& ba = GetCurrentAuction();
    const BridgeSeat& bsDeclarer = ba.GetDeclarer();
    const BridgePlay& bp = GetCurrentPlay();
    // Declarer and dummy win tricks for one side: 6 by the declarer's hand and 4 by the partner's
    // are reported as 10.
    const i16 shTricks = static_cast<i16>(bp.CountTricksWon(bsDeclarer) + bp.CountTricksWon(bsDeclarer.GetPartnerSeat()));
    CurrentRubber().RecordDeal(bsDeclarer.GetSide(), ba.GetContract(), shTricks, pbhHands, kSeats);
}

// Shared by played and passed-out deals, after RecordDeal has updated the rubber's status. While
// the rubber is still STARTED another deal follows; otherwise its type picks the closing state.
const BridgeState& BridgeStateEngine::EndOfDeal()
{
    if (GetCurrentRubber().GetRubberStatus() == BridgeRubber::STARTED) {
        SetState(BridgeState::DealBegin);
        return GetCurrentState();
    }
    switch (GetCurrentRubberType()) {
    case RUBBER:
    case SIMPLIFIEDRUBBER:
        SetState(BridgeState::RubberEnd);
        return GetCurrentState();
    case FOURDEAL:
    case SIMPLIFIEDFOURDEAL:
        SetState(BridgeState::FourDealRubberEnd);
        return GetCurrentState();
    default:
        return CannotStep();
    }
}

// Mirrors Advance and the choose methods. Where several states lead to the same one, the records
// tell which it was, so they must be looked at before anything is removed.
const BridgeState& BridgeStateEngine::StepBack()
{
    switch (m_pbsCurrentState->GetByte()) {
    case 0xD1:  // MatchChoose
        // MatchChoose follows either Initialized or the end of a rubber; with no rubber recorded
        // it can only be the first.
        if (m_usRubbersRecorded == 0)
            SetState(BridgeState::Initialized);
        else if (IsFourDealType(GetCurrentRubberType()))
            SetState(BridgeState::FourDealRubberEnd);
        else
            SetState(BridgeState::RubberEnd);
        break;
    case 0x11:  // RubberBegin
    case 0x13:  // FourDealRubberBegin
        // Drops the rubber that MatchChooseType recorded, so that the type can be chosen again.
        RemoveLastRubber();
        SetState(BridgeState::MatchChoose);
        break;
    case 0x12:  // RubberEnd
        BRIDGE_ENGINE_ASSERT(!GetCurrentRubber().IsNotBid(GetCurrentRubber().GetDealsRecorded()));
        SetState(BridgeState::DealEnd);
        break;
    case 0x14:  // FourDealRubberEnd
        if (GetCurrentRubber().IsNotBid(GetCurrentRubber().GetDealsRecorded())) {
            CurrentRubber().TakeBackLastDeal();
            SetState(BridgeState::AuctionPassedOut);
        } else {
            SetState(BridgeState::DealEnd);
        }
        break;
    case 0xA1: {  // DealBegin
        const u8 ucType = GetCurrentRubberType();
        if (IsSimplified(ucType)) {
            // A simplified rubber holds only what it may take back: the walk stops here.
            BRIDGE_ENGINE_ASSERT(0);
            break;
        }
        const BridgeRubber& br = GetCurrentRubber();
        // A four-deal rubber keeps no record of a passed-out deal, which is dealt again: the
        // engine's own last auction tells that one (no rubber ends on a passed-out deal).
        if (ucType == FOURDEAL && m_usAuctionsRecorded > 0 &&
            GetCurrentAuction().GetContract().GetType() == BridgeContract::NoContract) {
            // Nothing is taken from the rubber on this path, unlike the IsNotBid branch below,
            // which first takes back the recorded deal.
            SetState(BridgeState::AuctionPassedOut);
        } else if (br.GetDealsRecorded() == 0) {
            // With no deal recorded, DealBegin was reached from the start of the rubber, and the
            // type tells which of the two begin states that was.
            SetState(ucType == RUBBER ? BridgeState::RubberBegin : BridgeState::FourDealRubberBegin);
        } else if (br.IsNotBid(br.GetDealsRecorded())) {
            CurrentRubber().TakeBackLastDeal();
            SetState(BridgeState::AuctionPassedOut);
        } else {
            SetState(BridgeState::DealEnd);
        }
        break;
    }
    case 0xE1:  // DealChoose
        SetState(BridgeState::DealBegin);
        break;
    case 0xA2:  // DealChosen
        // Undoes the RecordNewDeal of BeginDealChoice, whichever way the cards were chosen.
        RemoveLastDeal();
        SetState(BridgeState::DealChoose);
        break;
    case 0xA3:  // AuctionBegin
        RemoveLastAuction();
        SetState(BridgeState::DealChosen);
        break;
    case 0xC1: {  // AuctionCallChoose
        const BridgeAuction& ba = GetCurrentAuction();
        // The dealer calls first, so a dealer without a call means that nobody has called yet.
        // After even one call the step back is to AuctionCallEnd, where the next one removes that
        // call.
        SetState(ba.GetCallCountMadeBySeat(ba.GetDealer()) == 0 ? BridgeState::AuctionBegin : BridgeState::AuctionCallEnd);
        break;
    }
    case 0xA4:  // AuctionCallEnd
        CurrentAuction().TakeBackLastCall();
        SetState(BridgeState::AuctionCallChoose);
        break;
    case 0xA5:  // AuctionEnd
    case 0xA6:  // AuctionPassedOut
        SetState(BridgeState::AuctionCallEnd);
        break;
    case 0xA7:  // PlayBegin
        // Undoes the RecordNewPlay made when AuctionEnd was left; the auction itself stays.
        RemoveLastPlay();
        SetState(BridgeState::AuctionEnd);
        break;
    case 0xA8:  // PlayOpeningLeadWait
        SetState(BridgeState::PlayBegin);
        break;
    case 0xA9:  // PlayOpeningLeadBegin
        SetState(BridgeState::PlayOpeningLeadWait);
        break;
    case 0xC2:  // PlayOpeningLeadChoose
        SetState(BridgeState::PlayOpeningLeadBegin);
        break;
    case 0xAA:  // PlayOpeningLeadEnd
        CurrentPlay().TakeBackLastCard();
        SetState(BridgeState::PlayOpeningLeadChoose);
        break;
    case 0xAB:  // PlayDummyBegin
        SetState(BridgeState::PlayOpeningLeadEnd);
        break;
    case 0xC3: {  // PlayCardChoose
        const BridgePlay& bp = GetCurrentPlay();
        // Three states lead here, and the card count tells them apart: only the opening lead on
        // the table means PlayDummyBegin, an empty table means PlayTrickBegin, and anything else,
        // say two cards, means PlayCardEnd.
        if (bp.GetCurrentRound() == 1 && bp.GetPlaysCurrentRound() == 1)
            SetState(BridgeState::PlayDummyBegin);
        else if (bp.GetPlaysCurrentRound() == 0)
            SetState(BridgeState::PlayTrickBegin);
        else
            SetState(BridgeState::PlayCardEnd);
        break;
    }
    case 0xAC:  // PlayTrickBegin
        SetState(BridgeState::PlayTrickEnd);
        break;
    case 0xAD:  // PlayCardEnd
        // With the card back in place the same seat is to choose again.
        CurrentPlay().TakeBackLastCard();
        SetState(BridgeState::PlayCardChoose);
        break;
    case 0xAE:  // PlayTrickEnd
        SetState(BridgeState::PlayCardEnd);
        break;
    case 0xAF:  // DealEnd
        // Removes the score entered by ScorePlayedDeal. The play record stays, finished, so a
        // following Advance from PlayTrickEnd scores the deal again.
        CurrentRubber().TakeBackLastDeal();
        SetState(BridgeState::PlayTrickEnd);
        break;
    default:  // Uninitialized, Initialized
        return CannotStep();
    }
    return GetCurrentState();
}

// A dealer given by the caller wins; otherwise the deal passes on from the previous rubber, and
// failing that it is drawn at random.
const BridgeSeat& BridgeStateEngine::ChooseFirstDealer(const BridgeSeat* pbsFirstDealer) const
{
    if (pbsFirstDealer)
        return *pbsFirstDealer;
    // MatchChooseType has already recorded the new rubber when this runs, so the count includes
    // it. Rubbers are numbered from 1: with two recorded, number 1 is the previous one. If East
    // dealt its last deal, South starts the new rubber.
    if (m_usDealsRecorded > 1 && m_usRubbersRecorded > 1) {
        const BridgeRubber& brPrevious = GetRecordedRubber(static_cast<u16>(m_usRubbersRecorded - 1));
        // A rubber that ended before any deal has no last dealer to follow: draw one instead.
        if (brPrevious.GetDealsRecorded() > 0)
            return brPrevious.GetDealer(brPrevious.GetDealsRecorded()).GetNextSeat();
    }
    return BridgeSeat::FromSeatCode(static_cast<u32>(BridgeRand() % 4));
}

// Common to the four types. The rubber is recorded first, since CurrentRubber and
// ChooseFirstDealer both count on it being there.
const BridgeState& BridgeStateEngine::MatchChooseType(u8 ucType, const BridgeSeat* pbsFirstDealer)
{
    BRIDGE_ENGINE_ASSERT(*m_pbsCurrentState == BridgeState::MatchChoose);
    RecordNewRubber(ucType);
    BridgeRubber& br = CurrentRubber();
    br.Reset();
    br.Start(ChooseFirstDealer(pbsFirstDealer));
    // The simplified types share the begin states of the full ones, so code that must tell them
    // apart has to ask for the rubber type.
    SetState(IsFourDealType(ucType) ? BridgeState::FourDealRubberBegin : BridgeState::RubberBegin);
    return GetCurrentState();
}

const BridgeState& BridgeStateEngine::MatchChooseRubber(const BridgeSeat* pbsFirstDealer)
{
    return MatchChooseType(RUBBER, pbsFirstDealer);
}

const BridgeState& BridgeStateEngine::MatchChooseSimplifiedRubber(const BridgeSeat* pbsFirstDealer)
{
    return MatchChooseType(SIMPLIFIEDRUBBER, pbsFirstDealer);
}

const BridgeState& BridgeStateEngine::MatchChooseFourDeal(const BridgeSeat* pbsFirstDealer)
{
    return MatchChooseType(FOURDEAL, pbsFirstDealer);
}

const BridgeState& BridgeStateEngine::MatchChooseSimplifiedFourDeal(const BridgeSeat* pbsFirstDealer)
{
    return MatchChooseType(SIMPLIFIEDFOURDEAL, pbsFirstDealer);
}

// Reads the type of the current rubber, so at least one must have been recorded. No dealer is
// passed on, which leaves the choice to ChooseFirstDealer.
const BridgeState& BridgeStateEngine::MatchChooseSameType()
{
    BRIDGE_ENGINE_ASSERT(*m_pbsCurrentState == BridgeState::MatchChoose);
    switch (GetCurrentRubberType()) {
    case RUBBER:
        return MatchChooseRubber();
    case SIMPLIFIEDRUBBER:
        return MatchChooseSimplifiedRubber();
    case SIMPLIFIEDFOURDEAL:
        return MatchChooseSimplifiedFourDeal();
    default:
        BRIDGE_ENGINE_ASSERT(GetCurrentRubberType() == FOURDEAL);
        return MatchChooseFourDeal();
    }
}

// Records the deal and already moves to DealChosen before any cards are set; each caller must fill
// CurrentDeal before it returns.
const BridgeState& BridgeStateEngine::BeginDealChoice()
{
    BRIDGE_ENGINE_ASSERT(*m_pbsCurrentState == BridgeState::DealChoose);
    RecordNewDeal();
    SetState(BridgeState::DealChosen);
    return GetCurrentState();
}

const BridgeState& BridgeStateEngine::DealChooseAsSeeded()
{
    BeginDealChoice();
    // No seed is set here, so the cards depend on whatever seeding came before the call.
    CurrentDeal().Shuffle();
    return GetCurrentState();
}

const BridgeState& BridgeStateEngine::DealChooseNew(u32& uDealNumber)
{
    BeginDealChoice();
    // The number has to be made before the shuffle, just as DealChoose seeds before it.
    uDealNumber = MakeDealSeed();
    CurrentDeal().Shuffle();
    return GetCurrentState();
}

const BridgeState& BridgeStateEngine::DealChoose(u32 uDealNumber)
{
    BeginDealChoice();
    SeedDeal(uDealNumber);
    CurrentDeal().Shuffle();
    return GetCurrentState();
}

const BridgeState& BridgeStateEngine::DealChooseFromHoldings(const BridgeDeal& bdHoldings)
{
    BeginDealChoice();
    // The given cards replace the new record's contents, and no shuffle may follow.
    CurrentDeal() = bdHoldings;
    return GetCurrentState();
}

// Stores a single call. Whether the auction goes on, ends or is passed out is settled by the next
// Advance.
const BridgeState& BridgeStateEngine::AuctionCallChoose(BridgeCall bcCall)
{
    BRIDGE_ENGINE_ASSERT(*m_pbsCurrentState == BridgeState::AuctionCallChoose);
    CurrentAuction().MakeCall(bcCall);
    SetState(BridgeState::AuctionCallEnd);
    return GetCurrentState();
}

const BridgeState& BridgeStateEngine::PlayCardChoose(BridgeCard bcCard)
{
    BRIDGE_ENGINE_ASSERT((*m_pbsCurrentState == BridgeState::PlayCardChoose) || (*m_pbsCurrentState == BridgeState::PlayOpeningLeadChoose));
    const bool bOpeningLead = *m_pbsCurrentState == BridgeState::PlayOpeningLeadChoose;
    CurrentPlay().PlayCard(bcCard);
    // The opening lead has an end state of its own because Advance goes from there to the dummy,
    // not to the next card.
    SetState(bOpeningLead ? BridgeState::PlayOpeningLeadEnd : BridgeState::PlayCardEnd);
    return GetCurrentState();
}

// Rebuilds a saved rubber by walking the ordinary steps from an empty engine, so all earlier
// records are lost. It ends at the rubber's begin state, and the next Advance leads to DealBegin.
// The rubber is of a simplified type, so StepBack will not go back past DealBegin.
const BridgeState& BridgeStateEngine::RestoreRubber(const BridgeRubberSave& brsSave)
{
    Initialize();
    BRIDGE_ENGINE_ASSERT(*m_pbsCurrentState == BridgeState::Initialized);
    Advance();
    BRIDGE_ENGINE_ASSERT(*m_pbsCurrentState == BridgeState::MatchChoose);
    if (brsSave.IsFourDeal()) {
        MatchChooseSimplifiedFourDeal();
        BRIDGE_ENGINE_ASSERT(*m_pbsCurrentState == BridgeState::FourDealRubberBegin);
        BRIDGE_ENGINE_ASSERT(GetCurrentRubberType() == SIMPLIFIEDFOURDEAL);
        // The static_cast does no check of its own; it relies on the simplified type chosen just
        // above. RestoreSave comes last because MatchChooseType resets and starts the rubber,
        // which would otherwise overwrite what was loaded.
        static_cast<BridgeSimplifiedFourDealRubber&>(CurrentRubber()).RestoreSave(brsSave);
    } else {
        MatchChooseSimplifiedRubber();
        BRIDGE_ENGINE_ASSERT(*m_pbsCurrentState == BridgeState::RubberBegin);
        BRIDGE_ENGINE_ASSERT(GetCurrentRubberType() == SIMPLIFIEDRUBBER);
        static_cast<BridgeSimplifiedRubber&>(CurrentRubber()).RestoreSave(brsSave);
    }
    return GetCurrentState();
}

// Like the two queries below, it may be asked only after Initialize.
bool BridgeStateEngine::IsMatchChoose() const
{
    BRIDGE_ENGINE_ASSERT(GetCurrentState() != BridgeState::Uninitialized);
    return GetCurrentState() == BridgeState::MatchChoose;
}

bool BridgeStateEngine::IsDealChoose() const
{
    BRIDGE_ENGINE_ASSERT(GetCurrentState() != BridgeState::Uninitialized);
    return GetCurrentState() == BridgeState::DealChoose;
}

// True for the three states in which a seat must decide. The first two card or call choices differ
// from MatchChoose and DealChoose, which concern the whole table and give false here.
bool BridgeStateEngine::IsCallOrCardChoose() const
{
    BRIDGE_ENGINE_ASSERT(GetCurrentState() != BridgeState::Uninitialized);
    const BridgeState& bs = GetCurrentState();
    return bs == BridgeState::AuctionCallChoose || bs == BridgeState::PlayOpeningLeadChoose ||
           bs == BridgeState::PlayCardChoose;
}
