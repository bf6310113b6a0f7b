/*
 * Runs the table as a chain of numbered steps, from setting up a match through auction, play and
 * scoring. Enter does the work of one step, and Continue tells the host which step comes next and
 * when to resume. Between steps the dispatcher reads the engine's state and picks the step that
 * handles it; that step usually advances the engine and returns to the dispatcher. Where a person,
 * a sound or an animation must finish first, the next step is named but the flow waits to be
 * resumed. The chosen call or card and the current player are kept in the game object, so later
 * steps rely on earlier ones having set them.
 */
#include "games/bridge/table/BridgeFlow.h"

#include "card/TableScript.h"
#include "games/bridge/model/BridgeAssert.h"
#include "base/MessageTexts.h"
#include "base/RandomNumbers.h"

namespace {

constexpr i32 kDispatch = BRIDGE_FLOW_DISPATCH;
constexpr i32 kTextCaption = 3111020;
constexpr i32 kTextRestoredRubber = 3111109;

// The engine's states in the dispatcher's order and the step each goes to; the scoring check
// stands after the first seven.
struct DispatchRow {
    const BridgeState* pState;
    i32 nStep;
};
const DispatchRow kMatchRows[] = {
    {&BridgeState::Uninitialized, 2}, {&BridgeState::Initialized, 3},          {&BridgeState::MatchChoose, 4},
    {&BridgeState::RubberBegin, 5},   {&BridgeState::RubberEnd, 6},            {&BridgeState::FourDealRubberBegin, 7},
    {&BridgeState::FourDealRubberEnd, 8},
};
// Step numbers absent from both tables, such as 17, 41 or 48, are entered from another step and
// not from an engine state.
const DispatchRow kDealRows[] = {
    {&BridgeState::DealBegin, 9},
    {&BridgeState::DealChoose, 10},
    {&BridgeState::DealChosen, 11},
    {&BridgeState::AuctionBegin, 12},
    {&BridgeState::AuctionCallChoose, 13},
    {&BridgeState::AuctionCallEnd, 20},
    {&BridgeState::AuctionEnd, 21},
    {&BridgeState::AuctionPassedOut, 22},
    {&BridgeState::PlayBegin, 24},
    {&BridgeState::PlayOpeningLeadWait, 25},
    {&BridgeState::PlayOpeningLeadBegin, 26},
    {&BridgeState::PlayOpeningLeadChoose, 27},
    {&BridgeState::PlayOpeningLeadEnd, 31},
    {&BridgeState::PlayDummyBegin, 32},
    {&BridgeState::PlayTrickBegin, 33},
    {&BridgeState::PlayCardChoose, 34},
    {&BridgeState::PlayCardEnd, 38},
    {&BridgeState::PlayTrickEnd, 39},
    {&BridgeState::DealEnd, 40},
};

// A null result has two meanings, told apart by bKnown: true for notrump, false for a denomination
// that matches none of the five.
const BridgeCardSuit* TrumpSuit(const BridgeBidDenomination& bbd, bool& bKnown)
{
    bKnown = true;
    if (bbd == BridgeBid::SpadesDenomination)
        return &BridgeCard::SpadesSuit;
    if (bbd == BridgeBid::HeartsDenomination)
        return &BridgeCard::HeartsSuit;
    if (bbd == BridgeBid::DiamondsDenomination)
        return &BridgeCard::DiamondsSuit;
    if (bbd == BridgeBid::ClubsDenomination)
        return &BridgeCard::ClubsSuit;
    bKnown = bbd == BridgeBid::NotrumpDenomination;
    return nullptr;
}

}  // namespace

// Settings out of range fall back to 0, so a stored player choice of 5 is read as 0. The rest of
// the flow can then compare with 0, 1 and 2 alone. In shWhoPlays, 2 gives all four hands to the
// human, while 0 lets a human dummy play for a computer declarer.
BridgeOptions ReadBridgeOptions()
{
    const BridgeGameSettings bgs = ReadBridgeSettings();
    BridgeOptions options;
    options.bAutoClaim = bgs.m_bAutoClaim != 0;
    options.shWhoPlays = bgs.m_shWhoPlays >= 0 && bgs.m_shWhoPlays <= 2 ? bgs.m_shWhoPlays : 0;
    options.nScoring = bgs.m_nScoring == 0 || bgs.m_nScoring == 1 ? bgs.m_nScoring : 0;
    return options;
}

// The game holds a plain pointer back to this flow until the destructor clears it, so the game
// must still exist at that point.
BridgeFlow::BridgeFlow(BridgeHost& host) : m_host(host), m_game(host.Game()) { m_game.SetFlow(this); }

BridgeFlow::~BridgeFlow() { m_game.SetFlow(nullptr); }

i32 BridgeFlow::Delay(i32 nKind) const { return TablePlayDelay(nKind); }

void BridgeFlow::Start() { Enter(BRIDGE_STEP_START); }

// Two special values switch off one half each: BRIDGE_FLOW_KEEP leaves the next step as it was,
// and BRIDGE_FLOW_ON_CUE schedules no resume, so something else must wake the flow.
void BridgeFlow::Continue(i32 nValue, i32 nTicks)
{
    if (nValue != BRIDGE_FLOW_KEEP) {
        m_nValue = nValue;
        m_host.SetNext(nValue);
    }
    if (nTicks != BRIDGE_FLOW_ON_CUE)
        m_host.Resume(nTicks);
}

// True when the rubber in progress is of a different kind from the one now set, for example a
// four-deal rubber while nScoring is 0. It needs a host that allows the game to be dropped and at
// least one recorded rubber; a rubber of another type never mismatches.
bool BridgeFlow::ScoringMismatch()
{
    if (!m_host.CanDiscardGame() || m_game.bse.GetRubbersRecorded() == 0)
        return false;
    const i32 nScoring = ReadBridgeOptions().nScoring;
    const u8 ucType = m_game.bse.GetCurrentRubberType();
    return (ucType == BridgeStateEngine::SIMPLIFIEDRUBBER && nScoring != 0) ||
           (ucType == BridgeStateEngine::SIMPLIFIEDFOURDEAL && nScoring != 1);
}

void BridgeFlow::Dispatch()
{
    const BridgeState& bs = m_game.bse.GetCurrentState();
    // These states return before the scoring check, so a match being set up or a rubber being
    // opened or closed is not abandoned here.
    for (const DispatchRow& row : kMatchRows)
        if (bs == *row.pState) {
            Continue(row.nStep, 0);
            return;
        }
    // The setting is read afresh on each pass, so a change made during a deal takes effect at the
    // next dispatch. The host's side and the game are both closed before the new match is
    // requested.
    if (ScoringMismatch()) {
        m_host.CloseAll();
        m_game.CloseAll();
        Continue(BRIDGE_FLOW_NEW_MATCH, 0);
        return;
    }
    for (const DispatchRow& row : kDealRows)
        if (bs == *row.pState) {
            Continue(row.nStep, 0);
            return;
        }
    // A state the table does not know: the dispatcher looks again at the next frame.
    Continue(kDispatch, 0);
}

// Declarer and dummy are decided together, since one side plays both hands. With a computer
// declarer and a human dummy, the human plays both when shWhoPlays is 0 and neither when it is 1.
// A human declarer always plays both, and a defender's card belongs to whoever sits there.
bool BridgeFlow::IsHumanToPlay()
{
    const i16 shWhoPlays = ReadBridgeOptions().shWhoPlays;
    if (shWhoPlays == 2)
        return true;
    const BridgeSeat& bsPlay = m_game.bse.GetCurrentPlay().GetCurrentPlaySeat();
    const BridgeSeat& bsDeclarer = m_game.bse.GetCurrentAuction().GetDeclarer();
    const BridgeSeat& bsDummy = bsDeclarer.GetPartnerSeat();
    const bool bHumanDeclarer = BridgeGame::IsHumanPlayer(&m_game.GetPlayerAtSeat(bsDeclarer));
    const bool bHumanDummy = BridgeGame::IsHumanPlayer(&m_game.GetPlayerAtSeat(bsDummy));
    if (bsPlay == bsDummy)
        return bHumanDeclarer || (shWhoPlays == 0 && bHumanDummy);
    if (bsPlay == bsDeclarer)
        return bHumanDeclarer || (shWhoPlays == 0 && bHumanDummy);
    return BridgeGame::IsHumanPlayer(&m_game.GetPlayerAtSeat(bsPlay));
}

void BridgeFlow::ChooseCall()
{
    const BridgeSeat& bsCall = m_game.bse.GetCurrentAuction().GetCurrentCallSeat();
    m_game.m_pCurrentPlayer = &m_game.GetPlayerAtSeat(bsCall);
    m_nActiveSeat = m_game.m_pCurrentPlayer->m_shPosition;
    const i16 shWhoPlays = ReadBridgeOptions().shWhoPlays;
    if (BridgeGame::IsHumanPlayer(m_game.m_pCurrentPlayer) || shWhoPlays == 2) {
        const i16 shPosition = m_game.m_pCurrentPlayer->m_shPosition;
        // The flag is true only when the human bids for all four hands and the caller sits at the
        // left or top.
        m_host.ShowBidBox(shWhoPlays == 2 && (shPosition == LEFT || shPosition == TOP));
        Continue(BRIDGE_STEP_WAIT_CALL, 0);
        return;
    }
    // A player who is neither human nor computer is reported, and no further step is requested.
    if (!BRIDGE_ROOM_ASSERT(m_game.m_pCurrentPlayer->m_shKind == BRIDGE_KIND_COMPUTER))
        return;
    Continue(16, Delay(2));
}

// Shared by the opening lead and later cards; the caller supplies the waiting step for a human,
// and the step and delay for a computer. The current player set here is the one TakeChosenCard
// uses.
void BridgeFlow::ChooseCard(i32 nHumanStep, i32 nComputerStep, i32 nComputerTicks)
{
    const BridgeSeat& bsPlay = m_game.bse.GetCurrentPlay().GetCurrentPlaySeat();
    m_game.m_pCurrentPlayer = &m_game.GetPlayerAtSeat(bsPlay);
    m_nActiveSeat = m_game.m_pCurrentPlayer->m_shPosition;
    if (IsHumanToPlay()) {
        m_game.m_bHumanCardAwaited = 1;
        m_nValue = nHumanStep;
        m_host.SetNext(nHumanStep);
        m_host.Resume(0);
        return;
    }
    Continue(nComputerStep, nComputerTicks);
}

// Needs m_bcChosenCard filled in, by the human's choice or the computer's. The host takes the card
// for the current player before the engine records it, then the active seat is cleared until the
// next choice.
void BridgeFlow::TakeChosenCard()
{
    if (m_game.m_pCurrentPlayer)
        m_host.TakeTrickCard(m_game.m_pCurrentPlayer->m_shIndex, m_game.m_bcChosenCard);
    m_game.bse.PlayCardChoose(m_game.m_bcChosenCard);
    m_nActiveSeat = -1;
    Continue(kDispatch, 0);
}

// Tells whether a led card wins against another card, without asking whether that card could
// legally be played. With Hearts as trumps, the Two of Hearts beats the Ace of Spades in either
// role; at notrump, a led Two of Clubs beats the Ace of Diamonds.
bool BridgeFlow::CardBeats(BridgeCard bcLed, BridgeCard bcOther) const
{
    bool bKnown = true;
    const BridgeCardSuit* pTrump = TrumpSuit(m_game.bse.GetCurrentAuction().GetContract().GetBid().GetDenomination(), bKnown);
    // An unknown denomination answers false, which makes IsClaimCertain refuse the claim.
    if (!BRIDGE_ROOM_ASSERT(bKnown))
        return false;
    if (pTrump) {
        const bool bLedTrump = bcLed.GetSuit() == *pTrump;
        const bool bOtherTrump = bcOther.GetSuit() == *pTrump;
        if (bLedTrump && !bOtherTrump)
            return true;
        if (bOtherTrump && !bLedTrump)
            return false;
    }
    // Two trumps, or two plain cards of one suit, get past this test and are compared by rank; an
    // off-suit plain card cannot win.
    if (!(bcLed.GetSuit() == bcOther.GetSuit()))
        return true;
    return bcLed.GetRank() > bcOther.GetRank();
}

// Requires each card of the leader to beat each unplayed card of the other three hands, so the
// order of leads cannot matter. The partner counts too: a leader's King fails against the
// partner's Ace of that suit. With five cards in each hand this takes up to 5 * 15 = 75
// comparisons.
bool BridgeFlow::IsClaimCertain() const
{
    const BridgePlay& bp = m_game.bse.GetCurrentPlay();
    const BridgeSeat& bsLeader = bp.GetCurrentPlaySeat();
    const BridgeHand bhLeader = bp.GetHand(bsLeader);
    const BridgeSeat* others[3] = {&bsLeader.GetNextSeat(), &bsLeader.GetPartnerSeat(), &bsLeader.GetPreviousSeat()};
    for (i16 i = 1; i <= bhLeader.CountUnplayedCards(); ++i)
        for (const BridgeSeat* pbs : others) {
            const BridgeHand bh = bp.GetHand(*pbs);
            for (i16 j = 1; j <= bh.CountUnplayedCards(); ++j)
                if (!CardBeats(bhLeader.GetUnplayedCard(i), bh.GetUnplayedCard(j)))
                    return false;
        }
    return true;
}

// Offers a claim only between tricks, in rounds 2 to 12, and at most once a deal. True means the
// remaining cards have already been played through the engine, so the caller must not ask for a
// card.
bool BridgeFlow::TryClaim()
{
    const BridgeOptions options = ReadBridgeOptions();
    const BridgePlay& bp = m_game.bse.GetCurrentPlay();
    if (!options.bAutoClaim || options.shWhoPlays == 2 || m_bClaimOffered || bp.GetCurrentRound() == 1 ||
        bp.GetCurrentRound() == 13 || bp.GetPlaysCurrentRound() != 0)
        return false;
    const BridgeSeat& bsLeader = bp.GetCurrentPlaySeat();
    const BridgeSeat& bsDeclarer = m_game.bse.GetCurrentAuction().GetDeclarer();
    const BridgeSeat& bsDummy = bsDeclarer.GetPartnerSeat();
    const bool bHumanLeader = BridgeGame::IsHumanPlayer(&m_game.GetPlayerAtSeat(bsLeader));
    const bool bHumanDeclarer = BridgeGame::IsHumanPlayer(&m_game.GetPlayerAtSeat(bsDeclarer));
    const bool bHumanDummy = BridgeGame::IsHumanPlayer(&m_game.GetPlayerAtSeat(bsDummy));
    // A human in the leading seat is asked, as is one who plays that hand as declarer or dummy;
    // otherwise the computer's claim is announced and carried out without a question.
    const bool bHumanAnswers = bHumanLeader ||
                               (bsLeader == bsDummy && (bHumanDeclarer || (options.shWhoPlays == 0 && bHumanDummy))) ||
                               (bsLeader == bsDeclarer && options.shWhoPlays == 0 && bHumanDummy);
    if (!IsClaimCertain())
        return false;
    // Set before the question, so a refusal lasts for the rest of the deal. An uncertain claim
    // returns earlier and is tested again at the next trick.
    m_bClaimOffered = 1;
    if (bHumanAnswers) {
        if (!m_host.AskClaim())
            return false;
    } else {
        m_host.TellClaim(m_host.GetPlayerName(BridgeGame::GetShellSeat(m_game.GetPlayerAtSeat(bsLeader).m_shPosition)));
    }
    PlayOutClaim();
    ++m_nClaims;
    return true;
}

// Plays the rest of the deal through the engine, trick by trick, so that its records are complete.
// It relies on IsClaimCertain: the leader wins each trick and therefore leads the next. The
// leader's card count is taken once at the start, while the other hands are fetched again for each
// play.
void BridgeFlow::PlayOutClaim()
{
    BridgeStateEngine& bse = m_game.bse;
    const BridgeSeat& bsLeader = bse.GetCurrentPlay().GetCurrentPlaySeat();
    BridgeHand bhLeader = bse.GetCurrentPlay().GetHand(bsLeader);
    bhLeader.Sort();
    const i16 shCards = bhLeader.CountUnplayedCards();
    for (i16 i = 1; i <= shCards && bse.GetCurrentState() == BridgeState::PlayCardChoose; ++i) {
        BridgeCard bcLed = bhLeader.GetUnplayedCard(i);
        for (i16 k = 0; k < 4 && bse.GetCurrentState() == BridgeState::PlayCardChoose; ++k) {
            const BridgePlay& bp = bse.GetCurrentPlay();
            const BridgeSeat& bsPlay = bp.GetCurrentPlaySeat();
            BridgeCard bc = bcLed;
            if (k > 0) {
                BridgeHand bh = bp.GetHand(bsPlay);
                bh.Sort();
                if (!BRIDGE_ROOM_ASSERT(bh.CountUnplayedCards() > 0))
                    return;
                // The first card of the sorted hand is the discard, replaced by the first card of
                // the led suit if there is one, as bridge requires players to follow suit.
                bc = bh.GetUnplayedCard(1);
                for (i16 j = 1; j <= bh.CountUnplayedCards(); ++j)
                    if (bh.GetUnplayedCard(j).GetSuit() == bcLed.GetSuit()) {
                        bc = bh.GetUnplayedCard(j);
                        break;
                    }
            }
            m_game.m_bcChosenCard = bc;
            bse.PlayCardChoose(bc);
            // Carries the engine over the states between cards and tricks that normally have steps
            // of their own, stopping at the next choice or the end of the deal. No pause or sweep
            // takes place.
            while (bse.GetCurrentState() != BridgeState::PlayCardChoose && bse.GetCurrentState() != BridgeState::DealEnd)
                bse.Advance();
        }
    }
    m_host.ClearClaimedCards();
    m_host.UpdatePlaySummary();
}

// Performs one step and arranges what follows. Settings are read again at each entry, so a change
// applies from the next step. A case that does not call Continue depends on the host, the game or
// the player to resume the flow.
void BridgeFlow::Enter(i32 nState)
{
    m_nState = nState;
    if (m_pTrace)
        m_pTrace->push_back(nState);
    BridgeStateEngine& bse = m_game.bse;
    const BridgeOptions options = ReadBridgeOptions();
    switch (nState) {
    case 0:
        m_host.EnableSave(false);
        m_host.RefreshScoreSheets();
        Continue(kDispatch, 10);
        break;
    case 1:
        Dispatch();
        break;
    case 2:
        bse.Initialize();
        Continue(kDispatch, 0);
        break;
    case 3:
    case 6:
    case 8:
        bse.Advance();
        Continue(kDispatch, 0);
        break;
    case 4: {
        // A new match starts from a randomly drawn dealer, whichever kind of rubber is set.
        const BridgeSeat& bsDealer = BridgeSeat::FromSeatCode(static_cast<u32>(RandomBelow(4)));
        if (options.nScoring == 1)
            bse.MatchChooseSimplifiedFourDeal(&bsDealer);
        else
            bse.MatchChooseSimplifiedRubber(&bsDealer);
        m_host.RefreshScoreSheets();
        m_host.HideDealerMarker();
        Continue(kDispatch, 0);
        break;
    }
    case 5:
    case 7:
        m_game.m_bGameChanged = 0;
        bse.Advance();
        m_host.EnableSave(true);
        Continue(kDispatch, 0);
        break;
    case 9:
        // Last deal's marks go first: a claim may be offered again and nobody is dummy until step
        // 32.
        m_bClaimOffered = 0;
        for (BridgePlayer& bp : m_game.m_apPlayers)
            bp.m_bIsDummy = 0;
        m_host.ResetForDeal();
        m_host.ShowDealerMarker(m_game.GetPlayerAtSeat(bse.GetCurrentRubber().GetCurrentDealer()).m_shIndex);
        bse.Advance();
        m_host.ShowAuction(false);
        Continue(kDispatch, 0);
        break;
    case 10:
        if (m_bTellRestoredRubber) {
            m_bTellRestoredRubber = 0;
            m_host.DoMessageBox(GetText(kTextRestoredRubber), GetText(kTextCaption), 0);
        }
        // A replay uses the deal number already stored and goes straight to dealing, while a new
        // deal plays the shuffle sound first. The flag is cleared at once, so it covers one deal.
        if (m_game.m_bReplayDealNumber) {
            m_game.m_bReplayDealNumber = 0;
            bse.DealChoose(m_game.m_uDealNumber);
            Continue(BRIDGE_STEP_DEAL, 0);
        } else {
            bse.DealChooseNew(m_game.m_uDealNumber);
            // The dealing step is named but no resume is requested here, so the cards wait for the
            // shuffle sound's side to wake the flow.
            m_nValue = BRIDGE_STEP_DEAL;
            m_host.SetNext(BRIDGE_STEP_DEAL);
            m_host.PlayShuffleSound();
        }
        break;
    case 11:
        for (i16 sh = 0; sh < 4; ++sh)
            if (BridgeGame::IsHumanPlayer(&m_game.m_apPlayers[sh]) || options.shWhoPlays == 2)
                m_host.ShowHandFaces(sh);
        bse.Advance();
        Continue(kDispatch, 0);
        break;
    case 12:
        bse.Advance();
        m_host.ShowAuction(true);
        BRIDGE_ROOM_ASSERT(bse.GetCurrentAuction().GetDealer() == bse.GetCurrentRubber().GetCurrentDealer());
        Continue(kDispatch, 0);
        break;
    case 13:
        ChooseCall();
        break;
    case 14:
    case 28:
    case 35:
        // Waiting steps: they do nothing, and the flow stays here until a call or card arrives
        // from outside.
        break;
    case 15:
        // Only a computer's call is said aloud; with all four hands the human made it.
        if (m_game.m_pCurrentPlayer && !BridgeGame::IsHumanPlayer(m_game.m_pCurrentPlayer) && options.shWhoPlays != 2)
            Continue(17, Delay(3));
        else
            Continue(19, 0);
        break;
    case 16:
        m_game.DoAICall();
        break;
    case 17:
        // The next step is named before speech starts, so a cue that comes at once already finds
        // step 18. Step 18 does the same for step 19.
        Continue(18, BRIDGE_FLOW_ON_CUE);
        SayCallLevel();
        break;
    case 18:
        Continue(19, BRIDGE_FLOW_ON_CUE);
        SayCallDenomination();
        break;
    case 19:
        // The engine learns of the call only now, after any spoken parts, so the dispatcher cannot
        // move on to the next caller early.
        bse.AuctionCallChoose(m_game.m_bcChosenCall);
        m_nActiveSeat = -1;
        Continue(kDispatch, 0);
        break;
    case 20:
        m_host.ShowAuction(true);
        bse.Advance();
        Continue(kDispatch, 0);
        break;
    case 21:
        bse.Advance();
        Continue(kDispatch, Delay(3));
        break;
    case 22:
        // The engine moves on before the pause, but the hands stay in view until step 23 clears
        // them; the dispatcher then follows whatever state was reached.
        bse.Advance();
        Continue(23, Delay(3));
        break;
    case 23:
        m_host.ClearHands();
        Continue(kDispatch, 0);
        break;
    case 24:
        bse.Advance();
        m_host.ShowPlaySummary(true);
        m_host.UpdatePlaySummary();
        m_host.ShowAuction(false);
        Continue(kDispatch, 0);
        break;
    case 25:
    case 26:
    case 33:
    case 38:
        // Only a new trick forgets the previous trick's cards; the other three states just advance
        // the engine.
        if (nState == 33) {
            m_host.ForgetTrickCards();
        }
        bse.Advance();
        Continue(kDispatch, 0);
        break;
    case 27:
        // A computer's opening lead gets a delay, whereas its later cards, from step 34, follow
        // without one.
        ChooseCard(BRIDGE_STEP_WAIT_LEAD, 29, Delay(2));
        break;
    case 29:
        m_game.DoAIOpeningLead();
        break;
    case 30:
    case 37:
        TakeChosenCard();
        break;
    case 31:
        bse.Advance();
        Continue(kDispatch, Delay(3));
        break;
    case 32: {
        const BridgeSeat& bsDeclarer = bse.GetCurrentAuction().GetDeclarer();
        BridgePlayer& dummy = m_game.GetPlayerAtSeat(bsDeclarer.GetPartnerSeat());
        BridgePlayer& declarer = m_game.GetPlayerAtSeat(bsDeclarer);
        dummy.m_bIsDummy = 1;
        // A human dummy who plays for declarer must see both hands, so declarer's index is passed
        // as well; otherwise -1 means that only dummy is shown.
        const bool bDeclarerShown = options.shWhoPlays == 0 && BridgeGame::IsHumanPlayer(&dummy);
        m_host.ShowDummy(dummy.m_shIndex, bDeclarerShown ? declarer.m_shIndex : -1);
        bse.Advance();
        Continue(kDispatch, 0);
        break;
    }
    case 34:
        m_game.m_pCurrentPlayer = &m_game.GetPlayerAtSeat(bse.GetCurrentPlay().GetCurrentPlaySeat());
        m_nActiveSeat = m_game.m_pCurrentPlayer->m_shPosition;
        // After a claim the engine has left this state, so the dispatcher must look again in place
        // of a card being chosen.
        if (TryClaim()) {
            m_nActiveSeat = -1;
            Continue(kDispatch, 0);
            break;
        }
        ChooseCard(BRIDGE_STEP_WAIT_CARD, 36, 0);
        break;
    case 36:
        m_game.DoAIPlay();
        break;
    case 39:
        // The summary is refreshed after the engine closes the trick, and the delay keeps the four
        // cards in view before the sweep.
        bse.Advance();
        m_host.UpdatePlaySummary();
        Continue(BRIDGE_STEP_SWEEP, Delay(3));
        break;
    case 40:
        Continue(41, 0);
        break;
    case 41:
        m_host.LayOutDeal();
        Continue(42, BRIDGE_FLOW_ON_CUE);
        SayDealResult();
        break;
    case 42:
        // Named before the celebration begins, for the same reason as in step 17; step 43 then
        // waits for its end.
        m_nValue = 43;
        m_host.SetNext(43);
        m_game.CelebrateRubber();
        break;
    case 43:
        m_nValue = BRIDGE_STEP_DEAL_SHEET;
        m_host.SetNext(BRIDGE_STEP_DEAL_SHEET);
        m_game.UpdateStatistics(false);
        // Stays set while the score sheet is up; step 44 clears it and only then moves the engine
        // past the deal.
        m_game.m_bDealSummaryShowing = 1;
        // Once the rubber has ended, saving is left as it stands.
        if (!bse.GetCurrentRubber().IsRubberEnded())
            m_host.EnableSave(true);
        m_host.ShowScoreSheet();
        break;
    case 44:
        m_game.m_bDealSummaryShowing = 0;
        bse.Advance();
        Continue(kDispatch, 0);
        break;
    case 46:
        // Marked before the first card moves. No next step is named here, so the dealing itself
        // has to lead the flow onward.
        m_game.m_bDealing = 1;
        m_host.DealCards(m_game.m_uDealNumber);
        break;
    case 47:
        m_nValue = 48;
        // The trick is hidden in step 48, once the sweep has resumed the flow, so its cards stay
        // visible as they travel.
        m_host.SetNext(48);
        m_host.SweepTrick();
        break;
    case 48:
        m_host.HideTrick();
        Continue(kDispatch, 0);
        break;
    default:
        // A number without a case is reported, and nothing is scheduled after it.
        BRIDGE_ROOM_ASSERT(false);
        break;
    }
}
