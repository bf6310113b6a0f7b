// The table talk of the Bridge characters: a computer player's call said aloud (its level, then
// its suit), and one remark on each scored deal from the side it concerns. Each remark is one
// request to a character, whose line's end wakes the flow; when nothing is said the flow goes on
// at once, so it resumes exactly once either way.
#include "games/bridge/table/BridgeFlow.h"

#include "base/RandomNumbers.h"
#include "games/bridge/model/BridgeAssert.h"
#include "shell/SpeechRequest.h"

namespace {

// Three entry points turn a call or a scored deal into a situation number for one character, and
// Say hands it to the host as a speech request. Each of them either speaks or calls Resume itself,
// because the flow waits on this step until one of the two wakes it. The call remarks read the
// game's chosen call and current player; the deal remark reads the state engine's last rubber and
// auction, so the deal must already be scored.
constexpr i32 kSpadeOne = 2228, kSpades = 2229, kClubOne = 2230, kClubs = 2231;
constexpr i32 kHeartOne = 2232, kHearts = 2233, kDiamondOne = 2234, kDiamonds = 2235;
// The levels are consecutive, so SayCallLevel reaches level n as kLevelOne + n - 1: a bid of three
// gives 2238.
constexpr i32 kLevelOne = 2236;  // .. 2242 for seven
constexpr i32 kPass = 2249;
constexpr i32 kTheyPartScore = 2250;
constexpr i32 kWeGame = 2266, kTheyGame = 2267, kPositive = 2268, kNegative = 2269;
constexpr i32 kNotrump = 2280, kDouble = 2281, kRedouble = 2282;
constexpr i32 kTheyRubber = 2283, kWeRubber = 2284;
constexpr i32 kTheyDoubled = 2285, kWeDoubled = 2286, kTheyRedoubled = 2287, kWeRedoubled = 2288;
constexpr i32 kTheySmallSlam = 2289, kWeSmallSlam = 2290, kTheyGrandSlam = 2291, kWeGrandSlam = 2292;
constexpr double kResultAlternative = 0.01;

}  // namespace

void BridgeFlow::Say(i16 shPosition, i32 nSituation, i32 nAlternative, double dProbability, double dImportance)
{
    SpeechRequest request;
    request.seat = BridgeGame::GetShellSeat(shPosition);
    request.situation = nSituation;
    request.alternative = nAlternative;
    request.alternativeProbability = dProbability;
    request.importance = dImportance;
    m_host.SpeakRemark(request, 0);
}

void BridgeFlow::SayCallLevel()
{
    const BridgeCall bc = m_game.m_bcChosenCall;
    const BridgeCallType& bct = bc.GetType();
    // Whatever is not a pass, double or redouble is taken as a bid, and only then is GetBid read.
    const i32 nSituation = bct == BridgeCall::Pass       ? kPass
                           : bct == BridgeCall::Double   ? kDouble
                           : bct == BridgeCall::Redouble ? kRedouble
                                                         : kLevelOne + bc.GetBid().GetOddTricks().GetLevel() - 1;
    // Without a current player there is no seat to speak from. Returning without Resume would
    // leave the flow waiting for a line that never ends.
    if (!BRIDGE_ROOM_ASSERT(m_game.m_pCurrentPlayer)) {
        m_host.Resume(0);
        return;
    }
    Say(m_game.m_pCurrentPlayer->m_shPosition, nSituation, -1, 0.0, 1.0);
}

void BridgeFlow::SayCallDenomination()
{
    const BridgeCall bc = m_game.m_bcChosenCall;
    // A pass, double or redouble was said in full by SayCallLevel and has no suit, so this second
    // half ends at once.
    if (bc.GetType() != BridgeCall::Bid || !m_game.m_pCurrentPlayer) {
        m_host.Resume(0);
        return;
    }
    const BridgeBid bb = bc.GetBid();
    // Level one takes the singular line: one spade asks for 2228, two spades for 2229. Notrump has
    // one line for both, and clubs are what remains when the four tests fail.
    const bool bOne = bb.GetOddTricks().GetLevel() == 1;
    const BridgeBidDenomination& bbd = bb.GetDenomination();
    const i32 nSituation = bbd == BridgeBid::NotrumpDenomination    ? kNotrump
                           : bbd == BridgeBid::SpadesDenomination   ? (bOne ? kSpadeOne : kSpades)
                           : bbd == BridgeBid::HeartsDenomination   ? (bOne ? kHeartOne : kHearts)
                           : bbd == BridgeBid::DiamondsDenomination ? (bOne ? kDiamondOne : kDiamonds)
                                                                    : (bOne ? kClubOne : kClubs);
    Say(m_game.m_pCurrentPlayer->m_shPosition, nSituation, -1, 0.0, 1.0);
}

// The first matching rule wins, so their order decides which remark is heard: finished rubber,
// slam, doubled, redoubled, game, part score, failed contract. True means all three outputs are
// set; on false they keep the caller's values.
bool BridgeFlow::ChooseDealResult(i16& shSpeaker, i32& nSituation, i32& nAlternative)
{
    const BridgeStateEngine& bse = m_game.bse;
    // The current rubber, auction and deal are the last records, so each list must hold one before
    // it is read. The rubber needs a scored deal too, because its deal count serves as the deal
    // number below.
    if (!BRIDGE_GAME_ASSERT(bse.GetRubbersRecorded() > 0 && bse.GetAuctionsRecorded() > 0 &&
                            bse.GetDealsRecorded() > 0 && bse.GetCurrentRubber().GetDealsRecorded() > 0))
        return false;
    if (ReadBridgeOptions().shWhoPlays == 2)
        return false;
    const BridgeRubber& br = bse.GetCurrentRubber();
    const BridgeAuction& ba = bse.GetCurrentAuction();
    const BridgeSide& bsOurs = m_game.GetSeatAtPosition(BOTTOM).GetSide();
    const BridgeSide& bsTheirs = m_game.GetSeatAtPosition(RIGHT).GetSide();
    const BridgeContract contract = ba.GetContract();
    const bool bContract = contract.GetType() != BridgeContract::NoContract;
    // With no contract nobody declared: their speaker is one of the two opponents.
    const bool bTheyDeclared = bContract && ba.GetDeclarer().GetSide() == bsTheirs;
    const i16 shOurSpeaker = TOP;
    // One draw in three picks LEFT or the declarer's partner, the others RIGHT or the declarer.
    // LEFT and RIGHT also serve when our side declared.
    auto theirSpeaker = [&]() -> i16 {
        const bool bFirst = RandomBelow(3) == 0;
        if (!bTheyDeclared)
            return bFirst ? LEFT : RIGHT;
        const BridgeSeat& bsDeclarer = ba.GetDeclarer();
        return m_game.GetPositionOfSeat(bFirst ? bsDeclarer.GetPartnerSeat() : bsDeclarer);
    };
    auto say = [&](i16 shPosition, i32 nMain, i32 nAlt) {
        shSpeaker = shPosition;
        nSituation = nMain;
        nAlternative = nAlt;
        return true;
    };

    // The rubber's winner: only once it is over, and in four-deal scoring by the totals alone
    // (two games made there do not end it).
    const bool bFourDeal = bse.GetCurrentRubberType() == BridgeStateEngine::SIMPLIFIEDFOURDEAL ||
                           bse.GetCurrentRubberType() == BridgeStateEngine::FOURDEAL;
    if (br.IsRubberFinished()) {
        // Equal totals match neither test, and outside four-deal scoring neither does a side with
        // two games but the lower total. Both cases go on to the rules for the deal.
        const i32 nOurTotal = br.GetTotalScore(bsOurs), nTheirTotal = br.GetTotalScore(bsTheirs);
        if ((bFourDeal || br.GetGamesWon(bsOurs) == 2) && nOurTotal > nTheirTotal)
            return say(shOurSpeaker, kWeRubber, kWeGame);
        if ((bFourDeal || br.GetGamesWon(bsTheirs) == 2) && nOurTotal < nTheirTotal)
            return say(theirSpeaker(), kTheyRubber, kTheyGame);
    }
    if (!bContract)
        return false;
    const i16 n = br.GetDealsRecorded();
    const i32 nOurTricks = br.GetDealTrickScore(n, bsOurs), nTheirTricks = br.GetDealTrickScore(n, bsTheirs);
    // Only the declaring side can earn trick points, and only by making the contract, so a sum of
    // zero means it failed.
    const bool bMade = nOurTricks + nTheirTricks > 0;
    const i32 nLevel = contract.GetBid().GetOddTricks().GetLevel();
    // Slams come before the doubled rules: six spades doubled and made gets the small slam remark.
    if (bMade && (nLevel == 6 || nLevel == 7)) {
        if (nOurTricks > 0)
            return say(shOurSpeaker, nLevel == 6 ? kWeSmallSlam : kWeGrandSlam, kWeGame);
        return say(theirSpeaker(), nLevel == 6 ? kTheySmallSlam : kTheyGrandSlam, kTheyGame);
    }
    // Two spades doubled and made scores 120 trick points, enough for a game, yet it is remarked
    // on as doubled because this test comes first. A doubled contract that fails drops to the last
    // rules.
    if (bMade && contract.GetType() == BridgeContract::Doubled)
        return nOurTricks > 0 ? say(shOurSpeaker, kWeDoubled, kPositive) : say(theirSpeaker(), kTheyDoubled, kPositive);
    if (bMade && contract.GetType() == BridgeContract::Redoubled)
        return nOurTricks > 0 ? say(shOurSpeaker, kWeRedoubled, kPositive)
                              : say(theirSpeaker(), kTheyRedoubled, kPositive);
    const BridgeSeat& bsDeclarer = ba.GetDeclarer();
    const i16 shDeclarer = m_game.GetPositionOfSeat(bsDeclarer);
    const i16 shDummy = m_game.GetPositionOfSeat(bsDeclarer.GetPartnerSeat());
    if (br.DidDealMakeGame(n, bsOurs))
        return say(shOurSpeaker, kWeGame, kWeGame);
    if (br.DidDealMakeGame(n, bsTheirs)) {
        if (RandomBelow(3) == 0)
            return say(shDummy, kTheyGame, kPositive);
        return say(shDeclarer, kTheyGame, kTheyGame);
    }
    if (nOurTricks > 0)
        return say(shOurSpeaker, kPositive, kPositive);
    if (nTheirTricks > 0) {
        // The two draws give three equal shares: a third to the dummy, then the remaining two
        // thirds split evenly between the declarer's two lines.
        if (RandomBelow(3) == 0)
            return say(shDummy, kPositive, kPositive);
        if (RandomBelow(2) == 0)
            return say(shDeclarer, kTheyPartScore, kPositive);
        return say(shDeclarer, kPositive, kPositive);
    }
    // Neither side has trick points here, so the contract failed and the remark goes to the side
    // that declared it.
    if (bsDeclarer.GetSide() == bsOurs)
        return say(shOurSpeaker, kNegative, kNegative);
    return say(theirSpeaker(), kNegative, kNegative);
}

void BridgeFlow::SayDealResult()
{
    i16 shSpeaker = -1;
    i32 nSituation = -1, nAlternative = -1;
    if (!ChooseDealResult(shSpeaker, nSituation, nAlternative)) {
        m_host.Resume(0);
        return;
    }
    // The call remarks pass -1 with probability 0.0; this one offers a real alternative, at 0.01.
    Say(shSpeaker, nSituation, nAlternative, kResultAlternative, 1.0);
}
