/*
 * Drives BridgeStateEngine through its states with Advance, StepBack and the choice methods, and
 * compares the state, the recorded counts and the stored records after each stage. A choice moves
 * the engine on from a choose state, and Advance crosses the states between choices, so the
 * helpers below depend on their exact order of calls. BridgeAssertLog collects the text of engine
 * assertions; Take hands the collected texts over and empties the log, so one left unread would
 * turn up in the next check. Longer matches are played by BridgeEngineDriver, whose Forward and
 * Back also replay and undo decisions.
 */
#include "BridgeEngineTestSupport.h"
#include "games/bridge/BridgeTestSupport.h"
#include "games/bridge/model/BridgeRandom.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// What the log holds after one refused step: a single assertion whose expression text is "0".
// Comparing the whole vector also proves that nothing else was reported.
const std::vector<std::string> kCannot = {"0"};

// An engine brought to the first call of a deal of a new simplified rubber, North dealing.
void ToFirstCall(BridgeStateEngine& bse, u32 uDeal = 7)
{
    // Initialize discards whatever the engine held, so the helper may be called on an engine in
    // use. The steps then run Initialized, MatchChoose, RubberBegin, DealBegin, DealChoose,
    // DealChosen, AuctionBegin, AuctionCallChoose. Leaving out one Advance would make the
    // following choice arrive in the wrong state, which the engine reports.
    bse.Initialize();
    bse.Advance();
    bse.MatchChooseSimplifiedRubber(&BridgeSeat::North);
    bse.Advance();
    bse.Advance();
    bse.DealChoose(uDeal);
    bse.Advance();
    bse.Advance();
}

BridgeCall Bid(const BridgeBidOddTricks& level, const BridgeBidDenomination& denomination)
{
    return BridgeCall(BridgeBid(level, denomination));
}

// 1C by North, three passes: the play begins with East on lead.
void ToOpeningLead(BridgeStateEngine& bse)
{
    ToFirstCall(bse);
    bse.AuctionCallChoose(Bid(BridgeBid::OneOddTrick, BridgeBid::ClubsDenomination));
    // A call leaves the engine in AuctionCallEnd, so Advance has to come before the next call, not
    // after it. The third pass therefore still stands in AuctionCallEnd when the loop ends, and
    // the first Advance below leads from there to AuctionEnd.
    for (int i = 0; i < 3; ++i) {
        bse.Advance();
        bse.AuctionCallChoose(BridgeCall(BridgeCall::Pass));
    }
    bse.Advance();  // AuctionEnd
    bse.Advance();  // PlayBegin
    bse.Advance();  // PlayOpeningLeadWait
    bse.Advance();  // PlayOpeningLeadBegin
    bse.Advance();  // PlayOpeningLeadChoose
}

// Picks the same card whenever the position is the same, which keeps the tests repeatable.
// Unplayed cards are numbered from 1, and legality is judged for the seat whose turn it is. A
// default card comes back if no card is legal.
BridgeCard FirstLegal(const BridgeStateEngine& bse)
{
    const BridgePlay& bp = bse.GetCurrentPlay();
    const BridgeHand bh = bp.GetHand(bp.GetCurrentPlaySeat());
    for (i16 sh = 1; sh <= bh.CountUnplayedCards(); ++sh)
        if (bp.IsCardPlayLegal(bh.GetUnplayedCard(sh)))
            return bh.GetUnplayedCard(sh);
    return BridgeCard();
}

// A refused step answers Uninitialized but leaves the current state as it was, so the return value
// and GetCurrentState are checked separately.
TEST(BridgeStateEngine, AdvanceRefusesTheChooseStatesAndTheStart)
{
    BridgeAssertLog log;
    BridgeStateEngine fresh;
    EXPECT_EQ(fresh.Advance(), BridgeState::Uninitialized);
    EXPECT_EQ(log.Take(), kCannot);
    EXPECT_EQ(fresh.StepBack(), BridgeState::Uninitialized);
    EXPECT_EQ(log.Take(), kCannot);

    BridgeStateEngine bse;
    bse.Initialize();
    EXPECT_EQ(bse.StepBack(), BridgeState::Uninitialized);
    EXPECT_EQ(log.Take(), kCannot);
    EXPECT_EQ(bse.GetCurrentState(), BridgeState::Initialized);
    EXPECT_EQ(bse.Advance(), BridgeState::MatchChoose);
    EXPECT_EQ(bse.StepBack(), BridgeState::Initialized);  // no rubber recorded
    // Undoes the step back, so that the engine waits in MatchChoose again for the refusals below.
    bse.Advance();

    // Each choose state: the step is refused and nothing changes.
    EXPECT_EQ(bse.Advance(), BridgeState::Uninitialized);
    EXPECT_EQ(log.Take(), kCannot);
    EXPECT_EQ(bse.GetCurrentState(), BridgeState::MatchChoose);
    bse.MatchChooseRubber(&BridgeSeat::East);
    bse.Advance();
    bse.Advance();
    EXPECT_EQ(bse.Advance(), BridgeState::Uninitialized);
    EXPECT_EQ(bse.GetCurrentState(), BridgeState::DealChoose);
    EXPECT_EQ(log.Take(), kCannot);

    ToFirstCall(bse);
    // A full copy, because comparing the state alone would miss a refused step that had altered
    // the auction or the records.
    const BridgeStateEngine before = bse;
    EXPECT_EQ(bse.Advance(), BridgeState::Uninitialized);
    EXPECT_EQ(log.Take(), kCannot);
    EXPECT_TRUE(bse == before);
    ToOpeningLead(bse);
    EXPECT_EQ(bse.Advance(), BridgeState::Uninitialized);
    EXPECT_EQ(bse.GetCurrentState(), BridgeState::PlayOpeningLeadChoose);
    EXPECT_EQ(log.Take(), kCannot);
    bse.PlayCardChoose(FirstLegal(bse));
    // The lead ends in PlayOpeningLeadEnd; these two steps pass PlayDummyBegin and reach
    // PlayCardChoose, the choose state for the second card of the trick.
    bse.Advance();
    bse.Advance();
    EXPECT_EQ(bse.Advance(), BridgeState::Uninitialized);
    EXPECT_EQ(bse.GetCurrentState(), BridgeState::PlayCardChoose);
    EXPECT_EQ(log.Take(), kCannot);

    // A choice made in the wrong state is reported (and carried on with, as the engine does).
    BridgeStateEngine other;
    other.Initialize();
    other.DealChoose(3);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"*m_pbsCurrentState == BridgeState::DealChoose"});
    EXPECT_TRUE(other.IsDealChoose() == false);
}

TEST(BridgeStateEngine, StepBackThroughTheAuctionAndTheFirstTricks)
{
    BridgeAssertLog log;
    BridgeStateEngine bse;
    ToFirstCall(bse);
    EXPECT_EQ(bse.StepBack(), BridgeState::AuctionBegin);  // no call made yet
    bse.Advance();
    // North passes and East bids 1H, so two calls stand when South is to call. Stepping back to
    // East's AuctionCallChoose must drop the bid and keep the pass, leaving a count of 1.
    bse.AuctionCallChoose(BridgeCall(BridgeCall::Pass));
    bse.Advance();
    bse.AuctionCallChoose(Bid(BridgeBid::OneOddTrick, BridgeBid::HeartsDenomination));
    bse.Advance();
    EXPECT_EQ(bse.GetCurrentAuction().GetCallCount(), 2);
    EXPECT_EQ(bse.StepBack(), BridgeState::AuctionCallEnd);
    EXPECT_EQ(bse.StepBack(), BridgeState::AuctionCallChoose);
    EXPECT_EQ(bse.GetCurrentAuction().GetCallCount(), 1);  // exactly one call taken back
    EXPECT_EQ(bse.StepBack(), BridgeState::AuctionCallEnd);

    ToOpeningLead(bse);
    bse.PlayCardChoose(FirstLegal(bse));
    EXPECT_EQ(bse.GetCurrentState(), BridgeState::PlayOpeningLeadEnd);
    EXPECT_EQ(bse.Advance(), BridgeState::PlayDummyBegin);
    EXPECT_EQ(bse.Advance(), BridgeState::PlayCardChoose);
    EXPECT_EQ(bse.StepBack(), BridgeState::PlayDummyBegin);  // right after the opening lead
    bse.Advance();
    // With the opening lead these three cards fill the first trick. After the third, Advance finds
    // four cards played and goes to PlayTrickEnd instead of another PlayCardChoose.
    for (int i = 0; i < 3; ++i) {
        bse.PlayCardChoose(FirstLegal(bse));
        bse.Advance();
    }
    EXPECT_EQ(bse.GetCurrentState(), BridgeState::PlayTrickEnd);
    EXPECT_EQ(bse.Advance(), BridgeState::PlayTrickBegin);
    EXPECT_EQ(bse.Advance(), BridgeState::PlayCardChoose);
    EXPECT_EQ(bse.StepBack(), BridgeState::PlayTrickBegin);  // at the start of a later trick
    EXPECT_EQ(bse.StepBack(), BridgeState::PlayTrickEnd);
    EXPECT_EQ(bse.StepBack(), BridgeState::PlayCardEnd);
    EXPECT_EQ(bse.StepBack(), BridgeState::PlayCardChoose);
    // The walk went back over the trick's end and into its fourth card, so that card is unplayed
    // again and three remain on the table.
    EXPECT_EQ(bse.GetCurrentPlay().GetPlaysCurrentRound(), 3);
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeStateEngine, DealChoicesAndTheFirstDealer)
{
    BridgeAssertLog log;
    BridgeStateEngine bse;
    ToFirstCall(bse, 12345);
    const BridgeDeal first = bse.GetCurrentDeal();
    bse.StepBack();
    bse.StepBack();
    bse.StepBack();  // DealChosen -> DealChoose, the deal removed
    EXPECT_EQ(bse.GetCurrentState(), BridgeState::DealChoose);
    EXPECT_EQ(bse.GetDealsRecorded(), 0);
    // The same number must deal the same cards again, even though the first deal was removed in
    // between.
    bse.DealChoose(12345);
    EXPECT_TRUE(bse.GetCurrentDeal() == first);
    bse.StepBack();
    // Feeds the deal's own holdings back in, so a deal given by its cards has to equal the one
    // dealt from a number.
    bse.DealChooseFromHoldings(first);
    EXPECT_TRUE(bse.GetCurrentDeal() == first);
    bse.Advance();
    EXPECT_EQ(bse.GetCurrentAuction().GetDealer(), BridgeSeat::North);

    // A fresh engine draws the first dealer from the deal generator.
    BridgeStateEngine fresh;
    fresh.Initialize();
    fresh.Advance();
    // Seeding alike before the test's draw and before the engine's makes both take the first value
    // of the same sequence. The check thus also fails if the engine uses up another random number
    // before it draws the dealer.
    BridgeSrand(99);
    const u32 uDrawn = static_cast<u32>(BridgeRand() % 4);
    BridgeSrand(99);
    fresh.MatchChooseRubber();
    EXPECT_EQ(fresh.GetCurrentRubber().GetFirstDealer(), BridgeSeat::FromSeatCode(uDrawn));

    // After a rubber of several deals the next begins left of that rubber's last dealer.
    BridgeStateEngine played;
    BridgeEngineDriver driver(played, 5);
    driver.types = {BridgeStateEngine::SIMPLIFIEDFOURDEAL};
    // MatchChoose is also passed before the first rubber, so the rubber count is needed to stop at
    // the MatchChoose that follows a finished one.
    while (played.GetRubbersRecorded() < 1 || played.GetCurrentState() != BridgeState::MatchChoose)
        driver.Forward();
    const BridgeRubber& brLast = played.GetCurrentRubber();
    // Worked out before the next choice, since GetCurrentRubber returns the new rubber afterwards.
    // If North dealt the first of four deals, West dealt the fourth, and the seat after West is
    // North again.
    const BridgeSeat& bsNext = brLast.GetDealer(brLast.GetDealsRecorded()).GetNextSeat();
    played.MatchChooseSameType();
    EXPECT_EQ(played.GetCurrentRubber().GetFirstDealer(), bsNext);
    EXPECT_EQ(played.GetCurrentRubberType(), BridgeStateEngine::SIMPLIFIEDFOURDEAL);

    // A rubber that ended before any deal has no last dealer: the dealer is drawn instead of
    // asking that rubber for its deal 0.
    played.StepBack();
    // Adds a rubber record directly, without a state change, so the engine still waits in
    // MatchChoose while its latest rubber has no deals. The const_cast is needed because the
    // engine gives out its current rubber as const.
    played.RecordNewRubber(BridgeStateEngine::RUBBER);
    BridgeRubber& brEmpty = const_cast<BridgeRubber&>(played.GetCurrentRubber());
    brEmpty.Start(BridgeSeat::South);
    brEmpty.EndRubberUnfinished();
    BridgeSrand(4);
    const u32 uDrawnAgain = static_cast<u32>(BridgeRand() % 4);
    BridgeSrand(4);
    played.MatchChooseRubber();
    EXPECT_EQ(played.GetCurrentRubber().GetFirstDealer(), BridgeSeat::FromSeatCode(uDrawnAgain));
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeStateEngine, PassedOutDealsOfEachKindOfRubber)
{
    BridgeAssertLog log;
    struct Case {
        u8 type;
        const BridgeState* begin;
        // A passed-out deal counts as a deal in rubber scoring, so the number moves from 1 to 2. A
        // four-deal rubber deals it again, so the number stays 1.
        i16 dealAfterPassOut;  // the rubber's deal number once the deal is scored
    };
    const Case cases[] = {{BridgeStateEngine::RUBBER, &BridgeState::RubberBegin, 2},
                          {BridgeStateEngine::FOURDEAL, &BridgeState::FourDealRubberBegin, 1},
                          {BridgeStateEngine::SIMPLIFIEDRUBBER, &BridgeState::RubberBegin, 2},
                          {BridgeStateEngine::SIMPLIFIEDFOURDEAL, &BridgeState::FourDealRubberBegin, 1}};
    for (const Case& c : cases) {
        // The cast makes the trace print a number; a u8 would be streamed as a character.
        SCOPED_TRACE(static_cast<int>(c.type));
        BridgeStateEngine bse;
        bse.Initialize();
        bse.Advance();
        BridgeEngineDriver driver(bse, 1);
        driver.types = {c.type};
        // The engine stands in MatchChoose, so this one step makes the choice, and the types list,
        // cut down to one kind, settles which rubber begins.
        driver.Forward();
        EXPECT_EQ(bse.GetCurrentState(), *c.begin);
        EXPECT_EQ(bse.GetCurrentRubberType(), c.type);
        bse.Advance();
        bse.Advance();
        bse.DealChoose(1);
        bse.Advance();
        bse.Advance();
        for (int i = 0; i < 4; ++i) {
            bse.AuctionCallChoose(BridgeCall(BridgeCall::Pass));
            bse.Advance();
        }
        EXPECT_EQ(bse.GetCurrentState(), BridgeState::AuctionPassedOut);
        const BridgeStateEngine before = bse;
        EXPECT_EQ(bse.Advance(), BridgeState::DealBegin);
        EXPECT_EQ(bse.GetCurrentRubber().GetCurrentDealNumber(), c.dealAfterPassOut);
        // The auction of a passed-out deal stays on record, but no play is ever recorded for it.
        // The counts of auctions and plays can therefore differ, and the same number need not mean
        // the same deal in both.
        EXPECT_EQ(bse.GetPlaysRecorded(), 0);
        EXPECT_EQ(bse.GetAuctionsRecorded(), 1);
        const bool bSimplified = c.type == BridgeStateEngine::SIMPLIFIEDRUBBER ||
                                 c.type == BridgeStateEngine::SIMPLIFIEDFOURDEAL;
        if (bSimplified) {
            // The walk never crosses a simplified rubber's DealBegin.
            EXPECT_EQ(bse.StepBack(), BridgeState::DealBegin);
            EXPECT_EQ(log.Take(), kCannot);
        } else {
            EXPECT_EQ(bse.StepBack(), BridgeState::AuctionPassedOut);
            EXPECT_TRUE(bse == before);
            EXPECT_EQ(bse.GetCurrentRubber().GetCurrentDealNumber(), 1);
        }
    }
    EXPECT_TRUE(log.Take().empty());
}

// A passed-out fourth deal does not end a four-deal rubber: the same dealer deals it again.
TEST(BridgeStateEngine, APassedOutFourthDealIsDealtAgain)
{
    BridgeAssertLog log;
    BridgeStateEngine bse;
    BridgeEngineDriver driver(bse, 3);
    driver.types = {BridgeStateEngine::FOURDEAL};
    bse.Initialize();
    // The rubber count is tested first, so that GetCurrentRubber is asked only once a rubber
    // exists.
    while (bse.GetRubbersRecorded() == 0 || bse.GetCurrentState() != BridgeState::DealBegin ||
           bse.GetCurrentRubber().GetCurrentDealNumber() != 4)
        driver.Forward();
    const BridgeSeat& dealer = bse.GetCurrentRubber().GetCurrentDealer();
    // Two rounds show that the repeat is not limited to one: each pass-out must lead back to deal
    // 4 with the same dealer and the rubber still running.
    for (int again = 0; again < 2; ++again) {
        bse.Advance();
        bse.DealChoose(static_cast<u32>(40 + again));
        bse.Advance();
        bse.Advance();
        for (int i = 0; i < 4; ++i) {
            bse.AuctionCallChoose(BridgeCall(BridgeCall::Pass));
            bse.Advance();
        }
        EXPECT_EQ(bse.Advance(), BridgeState::DealBegin);
        EXPECT_EQ(bse.GetCurrentRubber().GetCurrentDealNumber(), 4);
        EXPECT_EQ(bse.GetCurrentRubber().GetCurrentDealer(), dealer);
        EXPECT_FALSE(bse.GetCurrentRubber().IsRubberEnded());
    }
    // Back over the second passed-out deal: its auction, not a deal of the rubber, is undone.
    const u16 usRubberWords = bse.GetCurrentRubber().GetScoreCount();
    // The engine stands at the DealBegin after the second pass-out. Since that pass-out added
    // nothing to the rubber, the step back must take nothing away: the deal number stays 4 and the
    // score count is unchanged.
    EXPECT_EQ(bse.StepBack(), BridgeState::AuctionPassedOut);
    EXPECT_EQ(bse.GetCurrentRubber().GetCurrentDealNumber(), 4);
    EXPECT_EQ(bse.GetCurrentRubber().GetScoreCount(), usRubberWords);
    EXPECT_EQ(bse.StepBack(), BridgeState::AuctionCallEnd);
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeStateEngine, RestoreRubberBeginsTheRecordsKind)
{
    BridgeAssertLog log;
    BridgeStateEngine bse;
    ToFirstCall(bse);
    BridgeRubberSave four;
    four.m_nNextDealer = 9;  // one deal played, East to deal: North dealt first
    four.m_nGame1[0] = 60;
    // The caller names no kind of rubber; the engine derives it from the record. The restored
    // rubber replaces the deal in progress, which leaves one rubber and no deals, auctions or
    // plays.
    EXPECT_EQ(bse.RestoreRubber(four), BridgeState::FourDealRubberBegin);
    EXPECT_EQ(bse.GetCurrentRubberType(), BridgeStateEngine::SIMPLIFIEDFOURDEAL);
    EXPECT_EQ(bse.GetRubbersRecorded(), 1);
    EXPECT_EQ(bse.GetDealsRecorded() + bse.GetAuctionsRecorded() + bse.GetPlaysRecorded(), 0);
    EXPECT_EQ(bse.GetCurrentRubber().GetFirstDealer(), BridgeSeat::North);
    EXPECT_EQ(bse.GetCurrentRubber().GetCurrentDealer(), BridgeSeat::East);
    BridgeRubberSave saved;
    // Saving straight after restoring must give the same record, so nothing in it may be lost or
    // normalised on the way through the engine.
    bse.GetRubberSave(saved);
    EXPECT_TRUE(saved == four);

    BridgeRubberSave rubber;
    // Dealer numbers follow the seats from North as 0, so 2 is South. Restoring over the four-deal
    // rubber also shows that the engine changes to the other kind.
    rubber.m_nNextDealer = 2;
    rubber.m_nGame1[0] = 120;
    rubber.m_nGame1[1] = 60;
    rubber.m_nGame2[1] = 30;
    EXPECT_EQ(bse.RestoreRubber(rubber), BridgeState::RubberBegin);
    EXPECT_EQ(bse.GetCurrentRubberType(), BridgeStateEngine::SIMPLIFIEDRUBBER);
    EXPECT_EQ(bse.GetCurrentRubber().GetCurrentDealer(), BridgeSeat::South);
    bse.GetRubberSave(saved);
    EXPECT_TRUE(saved == rubber);
    EXPECT_TRUE(log.Take().empty());
    EXPECT_EQ(bse.Advance(), BridgeState::DealBegin);
}

TEST(BridgeStateEngine, RecordersGrowByThirtyTwoAndLeaveRemovedRecordsForReuse)
{
    BridgeAssertLog log;
    BridgeStateEngine bse;
    BridgeEngineDriver driver(bse, 11);
    bse.Initialize();
    std::vector<BridgeDeal> deals;
    std::vector<BridgeAuction> auctions;
    std::vector<BridgePlay> plays;
    // A recorder has room for 32 records before it grows, so the 33rd play forces the first
    // growth, and 70 plays pass the second limit at 64. Deals and auctions number at least as many
    // as plays, so their recorders have grown too.
    while (bse.GetPlaysRecorded() < 33)
        driver.Forward();
    while (bse.GetCurrentState() != BridgeState::DealBegin && bse.GetCurrentState() != BridgeState::MatchChoose)
        driver.Forward();
    for (u16 us = 1; us <= 32; ++us) {
        // Copied by value, so that the later comparison does not depend on storage the recorders
        // may replace when they grow.
        deals.push_back(bse.GetRecordedDeal(us));
        auctions.push_back(bse.GetRecordedAuction(us));
        plays.push_back(bse.GetRecordedPlay(us));
    }
    // Played on to past 64 deals: the first 32 of each recorder are kept through both growths.
    while (bse.GetPlaysRecorded() < 70)
        driver.Forward();
    for (u16 us = 1; us <= 32; ++us) {
        EXPECT_TRUE(bse.GetRecordedDeal(us) == deals[us - 1]);
        EXPECT_TRUE(bse.GetRecordedAuction(us) == auctions[us - 1]);
        EXPECT_TRUE(bse.GetRecordedPlay(us) == plays[us - 1]);
    }
    EXPECT_TRUE(log.Take().empty());

    // A removed record stays behind and is the new record until the engine fills it.
    const u16 usDeals = bse.GetDealsRecorded();
    const BridgeDeal last = bse.GetCurrentDeal();
    bse.RemoveLastDeal();
    bse.RecordNewDeal();
    EXPECT_EQ(bse.GetDealsRecorded(), usDeals);
    EXPECT_TRUE(bse.GetCurrentDeal() == last);

    // Records are numbered from 1, so the count itself is the number of the latest one. Comparing
    // addresses proves that both calls return the same object and not merely an equal one.
    EXPECT_EQ(&bse.GetRecordedRubber(bse.GetRubbersRecorded()), &bse.GetCurrentRubber());
    // One past the last record: the range check is logged, yet the call still returns, so its
    // result is left unused.
    bse.GetRecordedRubber(static_cast<u16>(bse.GetRubbersRecorded() + 1));
    EXPECT_EQ(log.Take(), std::vector<std::string>{"usGet <= m_usRubbersRecorded"});

    // A copy holds rubbers of its source's classes; an initialised engine records afresh.
    const BridgeStateEngine copy = bse;
    EXPECT_TRUE(copy == bse);
    for (u16 us = 1; us <= copy.GetRubbersRecorded(); ++us) {
        // typeid on the dereferenced pointer gives the object's run-time class. A copy that kept
        // just the base part of each rubber would show BridgeRubber here for all four kinds.
        const BridgeRubber* pbr = &copy.GetRecordedRubber(us);
        switch (copy.GetRecordedRubberType(us)) {
        case BridgeStateEngine::RUBBER: EXPECT_EQ(typeid(*pbr), typeid(BridgeRubber)); break;
        case BridgeStateEngine::FOURDEAL: EXPECT_EQ(typeid(*pbr), typeid(BridgeFourDealRubber)); break;
        case BridgeStateEngine::SIMPLIFIEDRUBBER: EXPECT_EQ(typeid(*pbr), typeid(BridgeSimplifiedRubber)); break;
        default: EXPECT_EQ(typeid(*pbr), typeid(BridgeSimplifiedFourDealRubber)); break;
        }
    }
    bse.Initialize();
    // One sum of four unsigned counts, which is 0 only if every recorder is empty.
    EXPECT_EQ(bse.GetDealsRecorded() + bse.GetAuctionsRecorded() + bse.GetPlaysRecorded() + bse.GetRubbersRecorded(), 0);
    bse.RemoveLastPlay();
    EXPECT_EQ(log.Take(), std::vector<std::string>{"m_usPlaysRecorded > 0x0u"});
    bse.GetCurrentDeal();
    EXPECT_EQ(log.Take(), std::vector<std::string>{"m_usDealsRecorded > 0"});
}

TEST(BridgeStateEngine, RubberSaveOnlyOfARunningSimplifiedRubber)
{
    BridgeAssertLog log;
    BridgeStateEngine bse;
    bse.Initialize();
    bse.Advance();
    bse.MatchChooseRubber(&BridgeSeat::West);
    BridgeRubberSave brs;
    // An ordinary rubber has no such save, so the request is reported. The step back below then
    // withdraws this rubber, letting a simplified one be chosen from MatchChoose.
    bse.GetRubberSave(brs);
    EXPECT_EQ(log.Take(), std::vector<std::string>{
                              "(GetCurrentRubberType() == SIMPLIFIEDRUBBER) || (GetCurrentRubberType() == SIMPLIFIEDFOURDEAL)"});
    bse.StepBack();
    bse.MatchChooseSimplifiedRubber(&BridgeSeat::West);
    bse.GetRubberSave(brs);
    EXPECT_EQ(brs.m_nNextDealer, 3);
    // Changes the dealer of the rubber already running: the saved number goes from 3, West, to 0,
    // North.
    bse.SetDealerByPlayer(2);  // the player at the top: North
    bse.GetRubberSave(brs);
    EXPECT_EQ(brs.m_nNextDealer, 0);
    EXPECT_TRUE(log.Take().empty());
}

// Random matches of the four kinds of rubber: every walk back followed by the same decisions
// rebuilds the engine it left, and no walk crosses a simplified rubber's DealBegin.
TEST(BridgeStateEngine, SoakOfWalksBackAndForth)
{
    BridgeAssertLog log;
    BridgeStateEngine bse;
    BridgeEngineDriver driver(bse, 2026);
    // Starts with the state before the first step, which the loop would otherwise miss because it
    // notes states after a move.
    std::set<u8> visited = {bse.GetCurrentState().GetByte()};
    long walks = 0, refused = 0, crossedDealBegin = 0;
    while (driver.rubbersChosen < 2000) {
        driver.Forward();
        visited.insert(bse.GetCurrentState().GetByte());
        // A new match every 4 rubbers keeps each copy small.
        if (bse.GetCurrentState() == BridgeState::MatchChoose && bse.GetRubbersRecorded() >= 4) {
            bse.Initialize();
            visited.insert(bse.GetCurrentState().GetByte());
        }
        // No new walk begins while decisions are left to replay. Otherwise about one forward step
        // in 150 starts one, and the draw is skipped while a replay is pending.
        if (driver.HasRedo() || driver.Below(150) != 0)
            continue;
        const BridgeStateEngine snapshot = bse;
        const u32 uSteps = 1 + driver.Below(120);
        u32 uBack = 0;
        while (uBack < uSteps && driver.Back()) {
            ++uBack;
            // These two states close a deal, so reaching one backwards means the walk has entered
            // a deal that was already over.
            if (bse.GetCurrentState() == BridgeState::AuctionPassedOut ||
                bse.GetCurrentState() == BridgeState::DealEnd)
                ++crossedDealBegin;
            visited.insert(bse.GetCurrentState().GetByte());
        }
        // Back gave up before the wanted number of steps. At a DealBegin the engine is then asked
        // directly: it must stay there, log exactly one refusal and remain equal to the copy taken
        // just before.
        if (uBack < uSteps) {
            ++refused;
            if (bse.GetCurrentState() == BridgeState::DealBegin) {
                const BridgeStateEngine here = bse;
                EXPECT_EQ(bse.StepBack(), BridgeState::DealBegin);
                ASSERT_EQ(log.Take(), kCannot);
                ASSERT_TRUE(bse == here);
            }
        }
        // Replays as many steps as were really taken back. If 120 were wanted and Back stopped
        // after 17, then 17 forward steps must restore the snapshot.
        for (u32 u = 0; u < uBack; ++u)
            driver.Forward();
        ++walks;
        // ASSERT ends the test at the first mismatch, because each later walk would start from an
        // engine that is already wrong.
        ASSERT_TRUE(bse == snapshot) << "walk " << walks << " of " << uBack << " steps";
        ASSERT_TRUE(log.Take().empty());
    }
    EXPECT_EQ(visited.size(), 26u);
    // The lower limits keep the soak from passing without having tested much: enough walks,
    // refusals and returns into finished deals must have happened.
    EXPECT_GT(walks, 500);
    EXPECT_GT(refused, 100);
    EXPECT_GT(crossedDealBegin, 100);
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
