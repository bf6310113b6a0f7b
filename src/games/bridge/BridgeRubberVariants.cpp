/*
 * Scores a rubber of four deals, with a bonus for each game made and for a part score on the last
 * deal, and adds two simplified rubbers that take back only deals recorded through the same
 * object. m_shCurrentDealNumber runs from 1 to 5, where 5 means that all four deals are done.
 * m_shGame2Mark holds the first deal of the game in progress; recording and taking back a deal
 * move it, and the score queries read it to know which deals still count toward game. Start must
 * come before the first deal is recorded.
 */
#include "games/bridge/BridgeRubberVariants.h"

#include "games/bridge/BridgeAssert.h"

void BridgeFourDealRubber::Reset()
{
    BridgeRubber::Reset();
    m_shGame1Mark = 10000;
    // The game in progress begins at deal 1 until some deal makes a game.
    m_shGame2Mark = 1;
}

void BridgeFourDealRubber::Start(const BridgeSeat& bsFirstDealer)
{
    BridgeRubber::Start(bsFirstDealer);
    m_shGame1Mark = 10000;
    m_shGame2Mark = 1;
}

void BridgeFourDealRubber::RecordDeal(const BridgeSide& bsDeclarer, const BridgeContract& bcContract, i16 shTricks,
                                      const BridgeHand* const* pbhHonorsCheck, const BridgeSeat* const* pbsHonorsCheck)
{
    BRIDGE_ASSERT(GetRubberStatus() == STARTED);
    // A passed-out deal leaves the deal number, the scores and the honors as they were.
    if (bcContract.GetType() == BridgeContract::NoContract)
        return;  // the same dealer deals again
    RecordHonorsOfHands(bcContract, pbhHonorsCheck, pbsHonorsCheck);
    // Level 3 needs 9 tricks: 7 taken is 2 down, 10 taken is made with 1 overtrick.
    const i16 shNeeded = static_cast<i16>(bcContract.GetBid().GetOddTricks().GetLevel() + 6);
    if (shTricks < shNeeded) {
        RecordUndertricks(bsDeclarer.GetOpposingSide(), bcContract.GetType(), static_cast<i16>(shNeeded - shTricks));
        // A failed contract still uses up a deal, and on the fourth it ends the rubber with no
        // bonus added here.
        if (++m_shCurrentDealNumber == 5)
            SetRubberStatus(FINISHED);
        return;
    }
    RecordMadeContract(bsDeclarer, bcContract, static_cast<i16>(shTricks - shNeeded));
    // Stepped on before the score is read, so from here the deal just played is
    // m_shCurrentDealNumber - 1.
    ++m_shCurrentDealNumber;
    const i32 nTowardGame = GetScoreTowardGame(bsDeclarer);
    if (m_shCurrentDealNumber == 5 && nTowardGame < 100) {
        // The part-score bonus is filed under deal 0, not deal 4, so taking the deal back has to
        // clear both numbers.
        AddScoreRecord(100, bsDeclarer, RUBBER, 0);
        SetRubberStatus(FINISHED);
        return;
    }
    if (nTowardGame >= 100) {
        RecordRubberBonus(bsDeclarer, WasVulnerableAtDeal(static_cast<i16>(m_shCurrentDealNumber - 1), bsDeclarer) ? 500 : 300);
        // The next game starts with the next deal: a game made in deal 2 moves the mark to 3.
        if (m_shCurrentDealNumber != 5)
            m_shGame2Mark = m_shCurrentDealNumber;
        else
            SetRubberStatus(FINISHED);
    }
}

void BridgeFourDealRubber::TakeBackLastDeal()
{
    BRIDGE_ASSERT(GetRubberStatus() != NOTSTARTED);
    if (!BRIDGE_ASSERT(m_shCurrentDealNumber > 1))
        return;  // nothing recorded to take back
    // The bonus under deal 0 was added last, so it must go before the deal's own records are the
    // trailing ones.
    RemoveTrailingRecords(0);
    RemoveTrailingRecords(m_shCurrentDealNumber - 1);
    // Finds the start of the reopened game. Taking back deal 3 when only deal 1 made a game, d
    // starts at 3, steps past deal 2 and stops at 2.
    i16 d = static_cast<i16>(m_shCurrentDealNumber - 1);
    while (d >= 2 && !EitherMadeGame(static_cast<i16>(d - 1)))
        --d;
    m_shGame2Mark = d;
    if (GetRubberStatus() == FINISHED)
        SetRubberStatus(STARTED);
    else if (GetRubberStatus() == ENDEDANDUNFINISHED)
        BRIDGE_ASSERT(0);
    --m_shCurrentDealNumber;
}

void BridgeFourDealRubber::EndRubberUnfinished() { BRIDGE_ASSERT(0); }

void BridgeFourDealRubber::ReopenRubber() { BRIDGE_ASSERT(0); }

bool BridgeFourDealRubber::IsRubberEnded() const { return m_shCurrentDealNumber == 5; }

bool BridgeFourDealRubber::IsRubberFinished() const { return m_shCurrentDealNumber == 5; }

// Nobody is vulnerable on deal 1, both sides are on deal 4, and on deals 2 and 3 only the dealer's
// side is.
bool BridgeFourDealRubber::VulnerableAt(i16 shDealNumber, const BridgeSide& bs) const
{
    if (shDealNumber == 1)
        return false;
    if (shDealNumber == 4)
        return true;
    return GetDealer(shDealNumber).GetSide() == bs;
}

bool BridgeFourDealRubber::WasVulnerableAtDeal(i16 shDealNumber, const BridgeSide& bs) const
{
    BRIDGE_ASSERT(GetRubberStatus() != NOTSTARTED);
    BRIDGE_ASSERT(shDealNumber >= 1);
    BRIDGE_ASSERT(shDealNumber <= 4);
    return VulnerableAt(shDealNumber, bs);
}

bool BridgeFourDealRubber::IsVulnerable(const BridgeSide& bs) const
{
    BRIDGE_ASSERT(GetRubberStatus() != NOTSTARTED);
    // After the fourth deal there is no current deal to ask about; WasVulnerableAtDeal still
    // answers for the played ones.
    BRIDGE_ASSERT(m_shCurrentDealNumber < 5);
    return VulnerableAt(m_shCurrentDealNumber, bs);
}

i32 BridgeFourDealRubber::GetGameScore(i16 shGameNumber, const BridgeSide& bs) const
{
    BRIDGE_ASSERT(GetRubberStatus() != NOTSTARTED);
    if (!BRIDGE_ASSERT(shGameNumber >= 1) || !BRIDGE_ASSERT(shGameNumber <= 4))
        return 0;
    // A deal not yet played gets 0 as its last deal, a range that ends before it starts.
    return SumTrickScores(shGameNumber, shGameNumber < m_shCurrentDealNumber ? shGameNumber : 0, bs);
}

i32 BridgeFourDealRubber::GetScoreBeforeDeal(i16 shDealNumber, const BridgeSide& bs) const
{
    BRIDGE_ASSERT(GetRubberStatus() != NOTSTARTED);
    BRIDGE_ASSERT(shDealNumber >= 1);
    BRIDGE_ASSERT(shDealNumber <= 4);
    // With the mark at 2, deal 4 sums deals 2 and 3, and deal 2 itself gets an empty range.
    if (shDealNumber >= m_shGame2Mark)
        return SumTrickScores(m_shGame2Mark, shDealNumber - 1, bs);
    // From here the deal lies before the mark. The mark is at most 4, so only deals 1, 2 and 3 can
    // get this far.
    if (shDealNumber == 1)
        return 0;
    if (shDealNumber == 2)
        return EitherMadeGame(1) ? 0 : GetDealTrickScore(1, bs);
    BRIDGE_ASSERT(shDealNumber == 3);
    // The game deal n belongs to starts after the last deal before it that made a game.
    i16 shFirst = shDealNumber;
    while (shFirst >= 2 && !EitherMadeGame(static_cast<i16>(shFirst - 1)))
        --shFirst;
    return SumTrickScores(shFirst, shDealNumber - 1, bs);
}

bool BridgeFourDealRubber::IsNotBid(i16) const { return false; }

bool BridgeFourDealRubber::DidDealMakeGame(i16 shDealNumber, const BridgeSide& bs) const
{
    BRIDGE_ASSERT(shDealNumber <= 4);
    // A rubber bonus under the deal's own number is the sign of a game; the part-score bonus,
    // filed under deal 0, is not.
    return GetDealRubberScore(shDealNumber, bs) > 0;
}

i32 BridgeFourDealRubber::GetGamesWon(const BridgeSide& bs) const
{
    BRIDGE_ASSERT(GetRubberStatus() != NOTSTARTED);
    i32 nGames = 0;
    for (i16 d = 1; d < m_shCurrentDealNumber; ++d)
        if (DidDealMakeGame(d, bs))
            ++nGames;
    return nGames;
}

void BridgeSimplifiedRubber::RecordDeal(const BridgeSide& bsDeclarer, const BridgeContract& bcContract, i16 shTricks,
                                        const BridgeHand* const* pbhHonorsCheck, const BridgeSeat* const* pbsHonorsCheck)
{
    ++m_shUndoableDeals;
    BridgeRubber::RecordDeal(bsDeclarer, bcContract, shTricks, pbhHonorsCheck, pbsHonorsCheck);
}

void BridgeSimplifiedRubber::TakeBackLastDeal()
{
    // A deal rebuilt from a saved record was never recorded here: there is nothing to take back.
    if (m_shUndoableDeals <= 0) {
        BRIDGE_ASSERT(0);
        return;
    }
    --m_shUndoableDeals;
    BridgeRubber::TakeBackLastDeal();
}

void BridgeSimplifiedFourDealRubber::RecordDeal(const BridgeSide& bsDeclarer, const BridgeContract& bcContract,
                                                i16 shTricks, const BridgeHand* const* pbhHonorsCheck,
                                                const BridgeSeat* const* pbsHonorsCheck)
{
    // The base class records nothing for a passed-out deal, so counting it would allow one
    // take-back too many.
    if (bcContract.GetType() != BridgeContract::NoContract)
        ++m_shUndoableDeals;
    BridgeFourDealRubber::RecordDeal(bsDeclarer, bcContract, shTricks, pbhHonorsCheck, pbsHonorsCheck);
}

void BridgeSimplifiedFourDealRubber::TakeBackLastDeal()
{
    if (m_shUndoableDeals <= 0) {
        BRIDGE_ASSERT(0);
        return;
    }
    --m_shUndoableDeals;
    BridgeFourDealRubber::TakeBackLastDeal();
}
