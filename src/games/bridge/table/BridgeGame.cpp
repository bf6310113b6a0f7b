/*
 * Stands between the state engine and the table flow: it stores each choice, human or computer,
 * and tells the flow which step comes next. Computer choices are made by a player object created
 * for that one decision, checked against the rules, then submitted as event records;
 * HandleEventRecord turns a record into a stored call or card, or into a deal made in the engine.
 * Seats are never fixed to players: everything is derived from each player's screen position and
 * the position North occupies. The rest settles statistics when a deal is scored or taken back,
 * saves and restores an unfinished rubber, and applies preset hands and dealer.
 */
#include "games/bridge/table/BridgeGame.h"

#include "base/DebugOutput.h"
#include "card/CardCodes.h"
#include "card/PresetKey.h"
#include "card/TableContext.h"
#include "card/TableScript.h"
#include "games/bridge/model/BridgeAssert.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// The skill's lowest value, named as the strength check reports it.
constexpr i32 SKILL_POOR = BRIDGE_SKILL_POOR;

// Entry n belongs to player n, not to a seat code. ReadPresetDeal and GetSummaryText both rely on
// this order, so reordering it would hand the cards to the wrong players.
const char* const kBridgePresetKeys[4] = {"BridgeSouthHand", "BridgeWestHand", "BridgeNorthHand", "BridgeEastHand"};

namespace {

// Holds the game constructed last, without owning it; null when that one is gone.
BridgeGame* g_pBridgeGame = nullptr;
BridgeComputerPlayerFactory g_computerPlayerFactory = nullptr;
BridgePresetReader g_presetReader = nullptr;

// In playing order, so index k is the number of positions a seat lies after North. Both seat
// conversions depend on this order.
const BridgeSeat* const kSeatsFromNorth[4] = {&BridgeSeat::North, &BridgeSeat::East, &BridgeSeat::South,
                                              &BridgeSeat::West};

// The caller owns the result and drops it after one decision, so nothing a player object remembers
// reaches the next call or card.
std::unique_ptr<BridgeComputerPlayer> MakeComputerPlayer(i32 nStrength)
{
    return g_computerPlayerFactory ? g_computerPlayerFactory(nStrength) : MakeBridgeComputerPlayer(nStrength);
}

std::string ReadPreset(const char* pKey) { return g_presetReader ? g_presetReader(pKey) : ReadPresetKey(pKey); }

// A call made of one of the 38 the table knows, tested without touching its fields.
bool IsKnownCall(BridgeCall bc)
{
    // The bound is inclusive. Raw bytes are compared, so a malformed call is turned down before
    // the auction is asked about it.
    for (i32 n = 0; n <= BRIDGE_LAST_CALL_INDEX; ++n) {
        BridgeCall bcKnown;
        BridgeCallFromIndex(n, bcKnown);
        if (bcKnown.GetByte() == bc.GetByte())
            return true;
    }
    return false;
}

// The low four bits hold the rank, 1 to 13, the high four the suit, 1 to 4. 0x2D passes (rank 13,
// suit 2); 0x2E fails on its rank and 0x51 on its suit.
bool IsKnownCard(BridgeCard bc)
{
    const u8 rank = bc.GetByte() & 0x0Fu;
    const u8 suit = bc.GetByte() & 0xF0u;
    return rank >= 1 && rank <= 13 && suit >= 0x10 && suit <= 0x40;
}

// The seat may play the card now: it holds it unplayed and the rules allow it.
bool MayPlay(const BridgePlay& bp, const BridgeSeat& bs, BridgeCard bc)
{
    // The order matters: the hand and the rules are asked only once the byte is known to be a real
    // card.
    return IsKnownCard(bc) && bp.GetHand(bs).ContainsUnplayedCard(bc) && bp.IsCardPlayLegal(bc);
}

// Sorts a copy, so the hand in the play keeps its order. Unplayed cards are numbered from 1. A
// seat to play should have a legal card; if none is found, that is reported and a default card
// returned.
BridgeCard FirstLegalCard(const BridgePlay& bp, const BridgeSeat& bs)
{
    BridgeHand bh = bp.GetHand(bs);
    bh.Sort();
    for (i16 sh = 1; sh <= bh.CountUnplayedCards(); ++sh)
        if (bp.IsCardPlayLegal(bh.GetUnplayedCard(sh)))
            return bh.GetUnplayedCard(sh);
    BRIDGE_GAME_ASSERT(0);
    return BridgeCard();
}

// One word of a preset hand: a rank (2 .. 10 or a rank letter) and then a suit letter C, D, H
// or S. Checked before it is parsed, so a bad word is refused without a report of its own.
bool ReadPresetWord(const std::string& word, BridgeCard& bcOut)
{
    if (word.size() < 2 || word.size() > 3 || std::strchr("CDHS", word.back()) == nullptr)
        return false;
    const std::string rank = word.substr(0, word.size() - 1);
    // Digits may form a rank of two characters, as in 10H, but a letter must stand alone: in 1AS
    // the rank part is "1A", which is neither all digits nor a single letter, so the word is
    // refused.
    const bool digits = rank.find_first_not_of("0123456789") == std::string::npos;
    if (!digits && (rank.size() != 1 || std::strchr("ARKDQCJV", rank[0]) == nullptr))
        return false;
    int nRank = 0;
    int nSuit = 0;
    if (!ParseCard(word.c_str(), 0, &nRank, &nSuit) || nRank < 2 || nRank > 14)
        return false;
    // The parser and BridgeCard number ranks and suits differently, hence the conversion of both.
    bcOut = BridgeCardFromView(BridgeViewRankFromRank(static_cast<i16>(nRank)),
                               BridgeViewSuitFromSuit(static_cast<i16>(nSuit)));
    return true;
}

// Needs exactly 13 words. Repeated cards are not noticed here; ReadPresetDeal looks for them. On
// false, bhOut may already hold the cards read before the bad word.
bool ReadPresetHand(const std::string& text, BridgeHand& bhOut)
{
    size_t start = 0;
    i16 count = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        // Leading, doubled or trailing spaces give an empty word, which is skipped and not
        // counted.
        if (end > start) {
            BridgeCard bc;
            // A fourteenth word is refused before it is parsed, so no more than 13 cards are ever
            // added.
            if (count == 13 || !ReadPresetWord(text.substr(start, end - start), bc))
                return false;
            bhOut.AddCard(bc);
            ++count;
        }
        start = end + 1;
    }
    return count == 13;
}

}  // namespace

void SetBridgeComputerPlayerFactory(BridgeComputerPlayerFactory factory) { g_computerPlayerFactory = factory; }
void SetBridgePresetReader(BridgePresetReader reader) { g_presetReader = reader; }
BridgeGame* GetBridgeGame() { return g_pBridgeGame; }

BridgeGame::BridgeGame() { g_pBridgeGame = this; }

BridgeGame::~BridgeGame()
{
    // If another game has been constructed since, the pointer is that game's and must stay.
    if (g_pBridgeGame == this)
        g_pBridgeGame = nullptr;
}

// Index, seat and position start out equal, with player 0 as the human. The engine and the chosen
// call and card are left as they are.
void BridgeGame::Init()
{
    m_shNorthPosition = TOP;
    m_bHumanCardAwaited = 0;
    for (i16 sh = 0; sh < 4; ++sh) {
        BridgePlayer& bp = m_apPlayers[sh];
        bp.m_shIndex = sh;
        bp.m_shSeat = sh;
        bp.m_shPosition = sh;
        bp.m_shKind = sh == 0 ? BRIDGE_KIND_HUMAN : BRIDGE_KIND_COMPUTER;
        bp.m_bIsDummy = 0;
    }
    m_bGameChanged = 0;
    m_bDealSummaryShowing = 0;
    m_bReplayDealNumber = 0;
    m_bDealing = 0;
    m_bDealLaidOut = 0;
}

void BridgeGame::Continue(i32 nValue, i32 nTicks)
{
    // Without a flow attached the request is dropped.
    if (m_pFlow)
        m_pFlow->Continue(nValue, nTicks);
}

// ---- seats and positions

i16 BridgeGame::GetPositionOfSeat(const BridgeSeat& bs) const
{
    if (!BRIDGE_GAME_ASSERT(m_shNorthPosition >= 0 && m_shNorthPosition <= 3))
        return TOP;
    // Counts on from North's position: with North at 2, East (k = 1) is at 3 and South (k = 2) at
    // (2 + 2) % 4 = 0.
    for (i16 k = 0; k < 4; ++k)
        if (bs.GetByte() == kSeatsFromNorth[k]->GetByte())
            return static_cast<i16>((m_shNorthPosition + k) % 4);
    BRIDGE_GAME_ASSERT(0);
    return TOP;
}

const BridgeSeat& BridgeGame::GetSeatAtPosition(i16 shPosition) const
{
    const i16 shNorth = m_shNorthPosition >= 0 && m_shNorthPosition <= 3 ? m_shNorthPosition : LEFT;
    if (shPosition < 0 || shPosition > 3) {
        BRIDGE_GAME_ASSERT(shPosition == LEFT);
        shPosition = LEFT;
    }
    // The inverse of GetPositionOfSeat. Adding 4 keeps the index from going negative: position 0
    // with North at 2 gives (0 - 2 + 4) % 4 = 2, South.
    return *kSeatsFromNorth[(shPosition - shNorth + 4) % 4];
}

// Searches by current position rather than by the stored m_shSeat, so the answer follows
// m_shNorthPosition. The reference is to the live player, not a copy.
BridgePlayer& BridgeGame::GetPlayerAtSeat(const BridgeSeat& bs)
{
    const i16 shPosition = GetPositionOfSeat(bs);
    for (BridgePlayer& bp : m_apPlayers)
        if (bp.m_shPosition == shPosition)
            return bp;
    BRIDGE_GAME_ASSERT(0);
    return m_apPlayers[0];
}

BridgePlayer& BridgeGame::GetPlayer(i16 shIndex)
{
    if (!BRIDGE_GAME_ASSERT(shIndex >= 0 && shIndex <= 3))
        shIndex = 0;
    return m_apPlayers[shIndex];
}

i16 BridgeGame::GetNextPosition(i16 shPosition)
{
    if (!BRIDGE_GAME_ASSERT(shPosition >= 0 && shPosition <= 3))
        return shPosition;
    // Play passes in rising position order, and from 3 back to 0.
    return static_cast<i16>((shPosition + 1) % 4);
}

i16 BridgeGame::GetPlayerIndexAtPosition(i16 shPosition) const
{
    for (i16 sh = 0; sh < 4; ++sh)
        if (m_apPlayers[sh].m_shPosition == shPosition)
            return sh;
    BRIDGE_GAME_ASSERT(false);
    return 0;
}

// The next player is the one at the next position, which need not be the next index. An index out
// of range counts from BOTTOM.
i16 BridgeGame::GetNextPlayerIndex(i16 shIndex) const
{
    const i16 shPosition = shIndex >= 0 && shIndex <= 3 ? m_apPlayers[shIndex].m_shPosition : BOTTOM;
    return GetPlayerIndexAtPosition(GetNextPosition(shPosition));
}

bool BridgeGame::IsHumanPlayer(const BridgePlayer* player)
{
    if (!BRIDGE_GAME_ASSERT(player))
        return false;
    return player->m_shKind == BRIDGE_KIND_HUMAN;
}

const BridgeSeat& BridgeGame::GetSeatOfPlayer(i16 shIndex) const
{
    const i16 shPosition = shIndex >= 0 && shIndex <= 3 ? m_apPlayers[shIndex].m_shPosition : BOTTOM;
    return GetSeatAtPosition(shPosition);
}

// ---- cards

bool BridgeGame::IsCardLegal(BridgeCard bc) const
{
    // Outside the two states that wait for a card nothing is legal, and the current play is not
    // consulted.
    const BridgeState& bs = bse.GetCurrentState();
    if (bs != BridgeState::PlayOpeningLeadChoose && bs != BridgeState::PlayCardChoose)
        return false;
    const BridgePlay& bp = bse.GetCurrentPlay();
    return MayPlay(bp, bp.GetCurrentPlaySeat(), bc);
}

// All three must hold: the flow is idle, no deal is in progress, and a card has been asked for and
// not yet chosen.
bool BridgeGame::IsHumanCardAwaited() const { return !m_bFlowBusy && !m_bDealing && m_bHumanCardAwaited; }

// ---- decisions

i32 BridgeGame::HandleEventRecord(const BridgeEventRecord& ber)
{
    // A deal goes into the engine at once. A call or card is just stored here, and the flow is
    // sent to the step that uses it. Other kinds have no effect.
    switch (ber.m_cKind) {
    case BridgeEventRecord::DEAL:
        m_uDealNumber = ber.m_uDealNumber;
        bse.DealChoose(m_uDealNumber);
        Continue(BRIDGE_FLOW_KEEP, 0);
        break;
    case BridgeEventRecord::CALL:
        BridgeCallFromIndex(ber.m_cCallIndex, m_bcChosenCall);
        Continue(BRIDGE_FLOW_MAKE_CALL, 0);
        break;
    case BridgeEventRecord::CARD: {
        m_bcChosenCard = BridgeCardFromView(ber.m_cCardRank, ber.m_cCardSuit);
        // Cleared as soon as a card is chosen, so IsHumanCardAwaited turns false before the flow
        // moves on.
        m_bHumanCardAwaited = 0;
        // Leads and later cards arrive as the same kind of record; the engine's state, not yet
        // advanced, tells them apart.
        const i32 nValue =
            bse.GetCurrentState() == BridgeState::PlayOpeningLeadChoose ? BRIDGE_FLOW_OPENING_LEAD : BRIDGE_FLOW_PLAY_CARD;
        BridgePlayer* pPlayer = m_pCurrentPlayer ? m_pCurrentPlayer : &m_apPlayers[0];
        if (IsHumanPlayer(pPlayer)) {
            if (m_pView)
                m_pView->PutCardOnTrick(pPlayer->m_shIndex, m_bcChosenCard);
            PlayTableSound(BRIDGE_SOUND_HUMAN_CARD);
            Continue(nValue, 0);
        } else if (m_pView) {
            // The next step is named before the card starts moving, so it is in place whenever the
            // cue comes, even during the call below.
            Continue(nValue, BRIDGE_FLOW_ON_CUE);
            m_pView->PlayComputerCard(pPlayer->m_shIndex, m_bcChosenCard);
        } else {
            // With no view there is no motion to wait for, so the flow goes on after 0 ticks.
            PlayTableSound(TABLE_SOUND_PLAY);
            Continue(nValue, 0);
        }
        break;
    }
    default:
        break;
    }
    return 0;
}

// The name comes from the player's screen position, 0 being SOUTH, whatever seat the engine has
// there. A null player or a position out of range gives "Error".
void BridgeGame::GetSeatText(const BridgePlayer* pPlayer, char* pText, size_t size)
{
    static const char* const kNames[4] = {"SOUTH", "WEST", "NORTH", "EAST"};
    const bool bKnown = pPlayer && pPlayer->m_shPosition >= 0 && pPlayer->m_shPosition <= 3;
    std::snprintf(pText, size, "%s", bKnown ? kNames[pPlayer->m_shPosition] : "Error");
}

void BridgeGame::GetEventText(const BridgeEventRecord& ber, char* pText, size_t size) const
{
    if (size == 0)
        return;
    // Leaves an empty string for a kind the switch does not know.
    pText[0] = 0;
    char seat[16];
    // The record carries no player, so the name is that of the player current now. The text must
    // be made before the turn passes on.
    GetSeatText(m_pCurrentPlayer, seat, sizeof seat);
    switch (ber.m_cKind) {
    case BridgeEventRecord::NONE: std::snprintf(pText, size, "NONE"); break;
    case BridgeEventRecord::SEED: std::snprintf(pText, size, "SEEDAI: seed = %hd", static_cast<i16>(ber.m_cComputerSeed)); break;
    case BridgeEventRecord::DEAL: std::snprintf(pText, size, "DEAL: seed = %d", static_cast<i32>(ber.m_uDealNumber)); break;
    case BridgeEventRecord::CALL: std::snprintf(pText, size, "BID: %s: %hd", seat, static_cast<i16>(ber.m_cCallIndex)); break;
    case BridgeEventRecord::CARD: {
        char card[16];
        BridgeCardEventText(BridgeRankFromViewRank(ber.m_cCardRank), BridgeSuitFromViewSuit(ber.m_cCardSuit), card,
                            sizeof card);
        std::snprintf(pText, size, "PLAY: %s: %s", seat, card);
        break;
    }
    default: break;
    }
}

// A computer partnering the human plays at 3 whatever the option says. With the option at 2 and
// the human South, North gets 3 while East and West get 2. bActingCounts extends this to the
// human's own seat, for when the computer chooses its card.
i32 BridgeGame::DecisionStrength(const BridgeSeat& bsActing, bool bActingCounts) const
{
    i32 nGenericSkill = ReadBridgeSettings().m_nComputerSkill;
    // The cast is needed because GetPlayerAtSeat is not const; the players are merely read.
    BridgeGame& self = const_cast<BridgeGame&>(*this);
    if (IsHumanPlayer(&self.GetPlayerAtSeat(bsActing.GetPartnerSeat())) ||
        (bActingCounts && IsHumanPlayer(&self.GetPlayerAtSeat(bsActing))))
        nGenericSkill = 3;
    if (nGenericSkill == 3 || nGenericSkill == 2)
        return nGenericSkill;
    // Any other value plays as 1; one above SKILL_POOR is also reported.
    if (nGenericSkill > SKILL_POOR)
        BRIDGE_GAME_ASSERT(nGenericSkill <= SKILL_POOR);
    return 1;
}

// The computer is handed the acting seat's hand, the auction and the rubber. An answer that is
// refused becomes a pass, which is legal at any turn of an auction.
void BridgeGame::DoAICall()
{
    const BridgeAuction& ba = bse.GetCurrentAuction();
    const BridgeSeat& bsActing = ba.GetCurrentCallSeat();
    std::unique_ptr<BridgeComputerPlayer> pPlayer = MakeComputerPlayer(DecisionStrength(bsActing, false));
    BridgeCall bc = pPlayer->ChooseCall(bse.GetCurrentDeal().GetHand(bsActing), ba, bse.GetCurrentRubber(), *pPlayer);
    // The answer is checked before it is made: a refused call would leave the auction stuck.
    if (!IsKnownCall(bc) || !ba.IsCallLegal(bc)) {
        // Counts replaced calls and replaced cards together.
        ++m_nComputerFallbacks;
        DebugPrintf("Bridge: the computer's call 0x%02X is not allowed; it passes\n", bc.GetByte());
        bc = BridgeCall::Pass;
    }
    SubmitEvent(BridgeEventRecord::Call(bc));
}

// Shared last step of the opening lead and of later play. The card is checked against the play's
// current state, so it must be submitted before the turn moves.
void BridgeGame::SubmitComputerCard(BridgeCard bc, const BridgeSeat& bsActing)
{
    const BridgePlay& bp = bse.GetCurrentPlay();
    // A card the seat does not hold, or may not play, would corrupt the play.
    if (!MayPlay(bp, bsActing, bc)) {
        ++m_nComputerFallbacks;
        DebugPrintf("Bridge: the computer's card 0x%02X is not allowed; its first legal card is played\n",
                    bc.GetByte());
        bc = FirstLegalCard(bp, bsActing);
    }
    SubmitEvent(BridgeEventRecord::Card(bc));
}

void BridgeGame::DoAIOpeningLead()
{
    const BridgeAuction& ba = bse.GetCurrentAuction();
    // The seat after declarer leads. This needs a finished auction that has a declarer.
    const BridgeSeat& bsLeader = ba.GetDeclarer().GetNextSeat();
    std::unique_ptr<BridgeComputerPlayer> pPlayer = MakeComputerPlayer(DecisionStrength(bsLeader, false));
    const BridgeCard bc =
        pPlayer->ChooseOpeningLead(bse.GetCurrentDeal().GetHand(bsLeader), ba, bse.GetCurrentRubber(), *pPlayer);
    SubmitComputerCard(bc, bsLeader);
}

void BridgeGame::DoAIPlay()
{
    const BridgePlay& bp = bse.GetCurrentPlay();
    const BridgeSeat& bsActing = bp.GetCurrentPlaySeat();
    // Unlike calls and leads, the acting seat counts too, so a card chosen for the human's own
    // seat is played at strength 3.
    std::unique_ptr<BridgeComputerPlayer> pPlayer = MakeComputerPlayer(DecisionStrength(bsActing, true));
    const BridgeCard bc = pPlayer->ChooseCardPlay(bp, bse.GetCurrentAuction(), bse.GetCurrentRubber(), *pPlayer);
    SubmitComputerCard(bc, bsActing);
}

// ---- the end of a deal and of a rubber

void BridgeGame::UpdateStatistics(bool bUndo)
{
    // Works on the last recorded deal, so an undo must run while that deal is still in the rubber.
    // A deal scored 420 to 0 for us adds 420 to the net points, and its undo subtracts the same
    // 420.
    BridgeGameSettings bgs = ReadBridgeSettings();
    if (bgs.m_shWhoPlays == 2 || bse.GetRubbersRecorded() == 0)
        return;
    const BridgeRubber& br = bse.GetCurrentRubber();
    const BridgeSide& bsOurs = GetSeatAtPosition(BOTTOM).GetSide();
    const BridgeSide& bsTheirs = GetSeatAtPosition(RIGHT).GetSide();
    const i16 shDeal = br.GetDealsRecorded();
    if (shDeal < 1)
        return;
    const i32 nSign = bUndo ? -1 : 1;
    bgs.m_nNetPoints += nSign * (br.GetDealScore(shDeal, bsOurs) - br.GetDealScore(shDeal, bsTheirs));
    // Written before the rubber is looked at, so the points are kept when the rubber goes on.
    WriteBridgeSettings(bgs);
    GetTableContext().SaveLoggedInPlayer();
    if (!br.IsRubberFinished())
        return;
    // The whole rubber decides, not its last deal: a four-deal match is won on its totals.
    const i32 nOurs = br.GetTotalScore(bsOurs);
    const i32 nTheirs = br.GetTotalScore(bsTheirs);
    // Equal totals change neither count. With bUndo the sign is -1, which takes back the win or
    // loss this deal brought.
    if (nOurs > nTheirs)
        bgs.m_nRubbersWon += nSign;
    else if (nTheirs > nOurs)
        bgs.m_nRubbersLost += nSign;
    WriteBridgeSettings(bgs);
    GetTableContext().SaveLoggedInPlayer();
}

// Each path must let the flow go on: either Continue is called here, or the view plays the win
// animation and going on is left to it. In a rubber both conditions count: two games won with a
// total of 900 against 1000 is no win.
void BridgeGame::CelebrateRubber()
{
    if (!BRIDGE_GAME_ASSERT(bse.GetRubbersRecorded() > 0)) {
        Continue(BRIDGE_FLOW_KEEP, 0);
        return;
    }
    const BridgeRubber& br = bse.GetCurrentRubber();
    if (ReadBridgeSettings().m_shWhoPlays == 2 || !br.IsRubberEnded()) {
        Continue(BRIDGE_FLOW_KEEP, 0);
        return;
    }
    const BridgeSide& bsOurs = GetSeatAtPosition(BOTTOM).GetSide();
    const BridgeSide& bsTheirs = GetSeatAtPosition(RIGHT).GetSide();
    const u8 ucType = bse.GetCurrentRubberType();
    const bool bFourDeal = ucType == BridgeStateEngine::FOURDEAL || ucType == BridgeStateEngine::SIMPLIFIEDFOURDEAL;
    // Four-deal scoring is decided by the totals alone; a rubber also by its two games.
    const bool bWon = br.GetTotalScore(bsTheirs) < br.GetTotalScore(bsOurs) && (bFourDeal || br.GetGamesWon(bsOurs) == 2);
    if (bWon && m_pView) {
        m_pView->PlayWinAnimation(GetPlayerIndexAtPosition(BOTTOM));
        return;
    }
    // Reached with a win only when there is no view, so this counts the celebrations nobody saw.
    if (bWon)
        ++m_nCelebrations;
    Continue(BRIDGE_FLOW_KEEP, 0);
}

// ---- saved game

void BridgeGame::CloseAll()
{
    // Does not touch m_bDealSummaryShowing; NewGame and ReadSavedGame clear it themselves.
    m_bDealing = 0;
    m_bDealLaidOut = 0;
    m_bHumanCardAwaited = 0;
}

void BridgeGame::NewGame()
{
    CloseAll();
    // The end-of-deal sheet is gone with the deal; a later redeal must not take the deal out of
    // the statistics again.
    m_bDealSummaryShowing = 0;
    Continue(BRIDGE_FLOW_NEW_MATCH, 0);
}

// Saves an unfinished rubber of one of the two simplified types. Otherwise the save is blanked, so
// that an earlier one does not linger in m_brsSaved.
void BridgeGame::WriteSavedGame()
{
    // The engine is asked for a rubber type only if a rubber is recorded; the test below guards
    // its calls in the same way.
    const u8 ucType = bse.GetRubbersRecorded() > 0 ? bse.GetCurrentRubberType() : 0;
    if (bse.GetRubbersRecorded() > 0 && !bse.GetCurrentRubber().IsRubberEnded() &&
        (ucType == BridgeStateEngine::SIMPLIFIEDRUBBER || ucType == BridgeStateEngine::SIMPLIFIEDFOURDEAL)) {
        bse.GetRubberSave(m_brsSaved);
        return;
    }
    BRIDGE_GAME_ASSERT(0);
    m_brsSaved = BridgeRubberSave();
}

// m_brsSaved must be filled beforehand. The table's flags are cleared first, then the rubber
// restored, and last the dispatcher picks the step from the engine's new state.
void BridgeGame::ReadSavedGame()
{
    CloseAll();
    m_bDealSummaryShowing = 0;
    m_bGameChanged = 1;
    bse.RestoreRubber(m_brsSaved);
    Continue(BRIDGE_FLOW_DISPATCH, 0);
}

// ---- debug hooks

bool BridgeGame::ReadPresetDeal(BridgeDeal& bdOut) const
{
    // All four hands or none. With no preset at all the answer is a silent false; if just South's
    // is given, West's count is 0 instead of 13 and the whole set is refused with a message.
    std::string texts[4];
    bool bAny = false;
    for (int n = 0; n < 4; ++n) {
        texts[n] = ReadPreset(kBridgePresetKeys[n]);
        bAny = bAny || texts[n].find_first_not_of(' ') != std::string::npos;
    }
    if (!bAny)
        return false;
    BridgeHand bhHands[4];
    BridgeCardBunch bcbSeen;
    for (int n = 0; n < 4; ++n) {
        if (!ReadPresetHand(texts[n], bhHands[n])) {
            DebugPrintf("Bridge: %s is not 13 cards such as AS or 10H; the preset hands are ignored\n", kBridgePresetKeys[n]);
            return false;
        }
        const BridgeCardBunch bcb = bhHands[n].GetCards();
        // A count below 13 means a repeat within the hand. The double difference is the overlap
        // with earlier hands: if AS and KS are seen and this hand has KS and QS, the inner
        // difference leaves AS and the outer one KS, a repeat.
        if (bcb.GetCount() != 13 || !(bcbSeen - (bcbSeen - bcb)).IsEmpty()) {
            DebugPrintf("Bridge: %s repeats a card; the preset hands are ignored\n", kBridgePresetKeys[n]);
            return false;
        }
        bcbSeen += bcb;
    }
    const BridgeHand* pbhHands[4];
    const BridgeSeat* pbsSeats[4];
    for (i16 n = 0; n < 4; ++n) {
        pbhHands[n] = &bhHands[n];
        // Hand n goes to the seat where player n now sits, so the preset follows the players'
        // positions.
        pbsSeats[n] = &GetSeatOfPlayer(n);
    }
    bdOut.SetHands(pbhHands, pbsSeats);
    return true;
}

void BridgeGame::ApplyPresetDealer()
{
    const std::string text = ReadPreset("BridgeDealer");
    if (text.empty())
        return;
    char* pEnd = nullptr;
    const long nDealer = std::strtol(text.c_str(), &pEnd, 10);
    // The whole text must be a number from -1 to 3, so "2x" is refused. -1 is valid and leaves the
    // dealer alone.
    if (pEnd == text.c_str() || *pEnd != 0 || nDealer < -1 || nDealer > 3) {
        DebugPrintf("Bridge: BridgeDealer=%s names no player; it is ignored\n", text.c_str());
        return;
    }
    if (nDealer == -1 || bse.GetRubbersRecorded() == 0)
        return;
    // The rubber keeps its first dealer; the one that gives the named seat for this deal.
    const BridgeRubber& br = bse.GetCurrentRubber();
    const u32 uWanted = GetSeatOfPlayer(static_cast<i16>(nDealer)).GetSeatCode();
    // Counts back one seat for each deal already passed. For seat code 2 on deal 4: (2 + 16384 -
    // 3) % 4 = 3, and three deals on from 3 is 2 again. The added 16384 is a multiple of 4, so it
    // keeps the sum positive without changing the remainder.
    const u32 uFirst = (uWanted + 4 * 4096 - static_cast<u32>(br.GetCurrentDealNumber() - 1)) % 4;
    const BridgeSeat& bsFirst = BridgeSeat::FromSeatCode(uFirst);
    // The engine takes the first dealer as a player index, so the seat is translated back.
    for (i16 sh = 0; sh < 4; ++sh)
        if (GetSeatOfPlayer(sh) == bsFirst)
            bse.SetDealerByPlayer(sh);
    // The marker goes to the dealer of this deal, not to the rubber's first dealer set above.
    if (m_pView)
        m_pView->ShowDealerMarker(static_cast<i16>(nDealer));
}

// The hands come first, then the dealer, and the summary last, so the log shows the deal as it
// will be played.
void BridgeGame::ApplyPresetsAndLogSummary()
{
    BridgeDeal bdPreset;
    if (ReadPresetDeal(bdPreset) && bse.GetCurrentState() == BridgeState::DealChosen) {
        // The engine deals the preset too, so that legality and the computer see these cards.
        bse.StepBack();
        // Follows the step back because the engine has already chosen a deal in this state.
        bse.DealChooseFromHoldings(bdPreset);
        if (m_pView)
            m_pView->ShowPresetHands();
    }
    ApplyPresetDealer();
    const std::string summary = GetSummaryText();
    size_t start = 0;
    // Logs line by line. Every summary line ends in a newline, so the search always finds one; an
    // empty summary logs nothing.
    while (start < summary.size()) {
        const size_t end = summary.find('\n', start);
        DebugPrintf("%s\n", summary.substr(start, end - start).c_str());
        start = end + 1;
    }
}

// Gives an empty text until both a rubber and a deal are recorded. The hand and dealer lines carry
// the names under which the presets are read.
std::string BridgeGame::GetSummaryText() const
{
    if (bse.GetRubbersRecorded() == 0 || bse.GetDealsRecorded() == 0)
        return {};
    const BridgeRubber& br = bse.GetCurrentRubber();
    char line[128];
    std::string text;
    std::snprintf(line, sizeof line, "SUMMARY: NS TOTAL TRICK SCORE: %d\n", br.GetTotalTrickScore(BridgeSide::NorthSouth));
    text += line;
    std::snprintf(line, sizeof line, "SUMMARY: EW TOTAL TRICK SCORE: %d\n", br.GetTotalTrickScore(BridgeSide::EastWest));
    text += line;
    text += "SUMMARY: HANDS:\n";
    for (i16 n = 0; n < 4; ++n) {
        text += kBridgePresetKeys[n];
        text += "=";
        // The hand list's order: the display order reversed.
        const BridgeHand bh = bse.GetCurrentDeal().GetSortedHand(GetSeatOfPlayer(n));
        // Unplayed cards are numbered from 1, so the count itself is the first index and 1 the
        // last.
        for (i16 sh = bh.CountUnplayedCards(); sh >= 1; --sh) {
            const BridgeCard bc = bh.GetUnplayedCard(sh);
            char card[CARD_TEXT_SIZE];
            GetCardText(card, BridgeRankFromViewRank(bc.GetRank().GetValue()),
                        BridgeSuitFromViewSuit(bc.GetSuit().ToShort()), false);
            text += card;
            text += " ";
        }
        text += "\n";
    }
    // The dealer is given as a player index, the same numbering ApplyPresetDealer accepts.
    i16 shDealer = 0;
    for (i16 sh = 0; sh < 4; ++sh)
        if (GetSeatOfPlayer(sh) == br.GetCurrentDealer())
            shDealer = sh;
    std::snprintf(line, sizeof line, "BridgeDealer=%d\n", shDealer);
    text += line;
    return text;
}
