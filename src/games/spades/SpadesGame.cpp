/*
 * Drives a hand of Spades by reading the state's record on each NextAction call and choosing one
 * stage in a fixed order: deal, scoring after the last trick, settling a full trick, bidding, then
 * play. A stage changes the state or asks the host for a script, remark, panel or dialog, then
 * returns; the next call picks up from the changed record. Multi-pass stages set their step flag
 * before making the request, so the following call takes the next branch.
 */
#include "games/spades/SpadesGame.h"
#include "games/spades/SpadesResources.h"

#include "card/TableContext.h"
#include "games/spades/SpadesAI.h"
#include "games/spades/SpadesState.h"
#include "games/spades/SpadesText.h"
#include "base/MessageTexts.h"
#include "shell/SpeechRequest.h"
#include "base/MessageBox.h"
#include "base/Assert.h"

SpadesGame* spadesGame = nullptr;

namespace {

constexpr const char* kSource = "card\\spadesgame";
// After a claim is played out the table shows it this long before the scoring.
constexpr int CLAIM_PAUSE_TICKS = 300;
// Lies outside the 0 to SPADES_HAND_SIZE range of ordinary bids, so one int can carry both kinds.
constexpr int BLIND_NIL = 100;

constexpr int REMARK_BID = 1;
constexpr int REMARK_TRICK = 3;
constexpr int REMARK_HAND = 4;

} // namespace

// Ticks from the table's delay setting, read afresh on each call, so a changed speed applies from
// the next pause.
int SpadesGame::ThinkingPause() const { return GetTableContext().GetPlayDelay(2); }

void SpadesGame::StartNewGame()
{
    m_host.SetReplaying(false);
    spadesState->NewGame();
    m_host.HideBidPanel();
    NextAction();
}

// Stores the bid in the seat's record. A bid of 4 stores 4 and clears the blind flag; 100 stores 0
// and leaves the flag alone, so the flag must already be set for the bid to count as blind. An
// out-of-range seat or bid changes nothing and does not resume the flow.
void SpadesGame::SetBid(int seat, int bid, bool resume)
{
    if (seat < 0 || seat >= SPADES_NUM_PLAYERS || ((bid < 0 || bid > SPADES_HAND_SIZE) && bid != BLIND_NIL)) {
        Assert("false", kSource, __LINE__);
        return;
    }
    SpadesPlayerRecord& p = spadesState->Record().players[seat];
    if (bid == BLIND_NIL) {
        p.bid = 0;
    } else {
        p.bid = static_cast<i8>(bid);
        p.blind = 0;
    }
    if (resume)
        m_host.Resume(0);
}

void SpadesGame::StartPlayCard(int seat, CardCode card) { m_host.RunPlayCardScript(seat, card); }

int SpadesGame::EndTrick() { return spadesState->EndTrick(); }

// True means the caller must return and wait. The flag lives in the record and flips on each call:
// 0 becomes 1 and waits, then 1 becomes 0 and lets the computer act, which leaves it ready for the
// next computer seat.
bool SpadesGame::TakePause(unsigned char& flag)
{
    // A computer acts on the second call: the first only waits the thinking pause.
    if (!flag) {
        flag = 1;
        m_host.Resume(ThinkingPause());
        return true;
    }
    flag = 0;
    return false;
}

// Takes over the step's continuation: a chosen remark resumes the flow through SpeakRemark, and an
// optional remark that was not chosen resumes it directly. Callers therefore must not call Resume
// as well.
void SpadesGame::Speak(int kind, int seat, bool flag1, bool flag2, bool mustSpeak)
{
    SpeechRequest request;
    if (spadesAI->ChooseRemark(kind, &request, seat, flag1, flag2)) {
        m_host.SpeakRemark(request, ThinkingPause());
    } else if (mustSpeak) {
        Assert("false", kSource, __LINE__);
    } else {
        // With nothing to say after a hand the flow goes straight on; other optional remarks still
        // leave the thinking pause.
        m_host.Resume(kind == REMARK_HAND ? 0 : ThinkingPause());
    }
}

void SpadesGame::NextAction()
{
    SpadesState& s = *spadesState;
    SpadesRecord& r = s.Record();
    m_host.Refresh();
    // Cleared on every step; only Bid and Play set it again, so it stays -1 during deals, trick
    // endings and scoring.
    r.seatToAct = -1;

    // Trick number 0 marks a hand not yet dealt. It becomes 1 before the script starts, so the
    // next call cannot deal a second time.
    if (r.trickNumber == 0) {
        r.trickNumber = 1;
        m_host.RunDealScript();
        return;
    }
    // EndOfTrick counts past the last trick, and that is what brings the flow here.
    if (r.trickNumber > SPADES_NUM_TRICKS) {
        EndOfHand();
        return;
    }
    if (s.IsTrickComplete()) {
        EndOfTrick();
        return;
    }
    int bidder = s.GetCurrentBidder();
    if (bidder != -1)
        Bid(bidder);
    else
        Play();
}

void SpadesGame::Bid(int bidder)
{
    SpadesState& s = *spadesState;
    SpadesRecord& r = s.Record();
    r.seatToAct = bidder;
    if (GetTableContext().IsPlayerHuman(bidder)) {
        m_host.ShowBidPanel(bidder);
        return;
    }
    if (TakePause(r.bidPause))
        return;
    // Passes false for resume because Speak below arranges the next call; resuming here too would
    // ask for it twice.
    SetBid(bidder, spadesAI->ChooseBid(bidder, s.GetSkillLevel()), false);
    Speak(REMARK_BID, bidder, false, false, true);
}

void SpadesGame::Play()
{
    SpadesState& s = *spadesState;
    SpadesRecord& r = s.Record();
    const int p = s.GetNextToPlay();
    if (p == -1) {
        Assert("false", kSource, __LINE__);
        return;
    }
    r.seatToAct = p;
    const bool human = GetTableContext().IsPlayerHuman(p);
    // The offer is marked before the message box opens, so a human who declines is not asked again
    // while the flag stays set. A computer seat only announces its claim, which always goes ahead.
    if (!r.claimOffered && s.CanClaim(p)) {
        r.claimOffered = 1;
        bool claim = true;
        char text[256];
        if (human) {
            claim =
                m_host.DoMessageBox(GetText(SPADES_TEXT_CLAIM_QUESTION), GetText(SPADES_TEXT_TITLE), MB_YESNO) == IDYES;
        } else {
            FormatMessage(text, sizeof text, SPADES_TEXT_CLAIM_ANNOUNCED, {GetTableContext().GetPlayerName(p)});
            m_host.DoMessageBox(text, GetText(SPADES_TEXT_TITLE), MB_OK);
        }
        if (claim) {
            s.PlayOutClaim(p);
            m_host.Refresh();
            m_host.Resume(CLAIM_PAUSE_TICKS);
            return;
        }
    }
    if (human)
        return; // the human plays through the table
    if (TakePause(r.playPause))
        return;
    StartPlayCard(p, spadesAI->ChooseCard(p, s.GetSkillLevel()));
}

// Takes three passes: a remark while the cards still lie on the table, then the winner's sweep,
// then clearing the cards and counting the trick. Both step flags are reset last, ready for the
// next trick.
void SpadesGame::EndOfTrick()
{
    SpadesState& s = *spadesState;
    SpadesRecord& r = s.Record();
    if (!r.trickTalkStep) {
        r.trickTalkStep = 1;
        Speak(REMARK_TRICK, s.GetCurrentPlayer(), false, false, false);
        return;
    }
    if (!r.sweepStep) {
        r.sweepStep = 1;
        const int winner = EndTrick();
        if (winner != -1)
            m_host.RunSweepCardsScript(winner);
        return;
    }
    s.ClearCardsPlayed();
    ++r.trickNumber;
    m_host.Refresh();
    r.trickTalkStep = 0;
    r.sweepStep = 0;
    m_host.Resume(0);
}

void SpadesGame::EndOfHand()
{
    SpadesState& s = *spadesState;
    SpadesRecord& r = s.Record();
    if (!r.scoringStep) {
        r.scoringStep = 1;
        // Team 0 is seats 0 and 2, team 1 is seats 3 and 1. The two results are handed to the
        // remark chooser below.
        const bool down0 = s.ScoreHand(0, 2, r.scoreLines[0], r.scoreValues[0]);
        const bool down1 = s.ScoreHand(3, 1, r.scoreLines[1], r.scoreValues[1]);
        m_host.Refresh();
        Speak(REMARK_HAND, s.GetCurrentPlayer(), down0, down1, false);
        return;
    }
    if (!s.IsGameOver()) {
        if (!r.standingsStep) {
            r.standingsStep = 1;
            UpdateStatistics(1);
            m_host.ShowStandings();
            return;
        }
        NextHand();
        return;
    }
    // A replayed game skips both the statistics and the celebration. After a win the celebration
    // ends this pass and the standings follow on the next; after a loss the standings open in the
    // same pass.
    if (!r.gameEndStep && !m_host.IsReplaying()) {
        r.gameEndStep = 1;
        UpdateStatistics(0);
        if (s.IsTeamAhead(0)) {
            m_host.PlayWinAnimation();
            return;
        }
    }
    if (!r.standingsStep) {
        r.standingsStep = 1;
        m_host.ShowStandings();
        return;
    }
    m_host.SetReplaying(false);
    // A new game starts at its first hand with the dealer NewGame drew.
    s.NewGame();
    m_host.Resume(0);
}

// Clears the end-of-hand flags so the new hand can be scored and shown. The dealer moves on first
// because the leader is the seat after the new dealer.
void SpadesGame::NextHand()
{
    SpadesRecord& r = spadesState->Record();
    r.standingsStep = 0;
    r.scoringStep = 0;
    r.gameEndStep = 0;
    r.dealer = static_cast<i8>(SpadesState::GetNextPlayer(r.dealer));
    r.leader = static_cast<i8>(SpadesState::GetNextPlayer(r.dealer));
    spadesState->NewHand();
    ++r.handNumber;
    m_host.Resume(0);
}

// Counts only for seat 0 and its team. A replay neither changes the counters nor saves the player.
void SpadesGame::UpdateStatistics(int kind)
{
    if (m_host.IsReplaying())
        return;
    SpadesState& s = *spadesState;
    if (kind == 0) {
        s.SetGamesPlayed(s.GetGamesPlayed() + 1);
        if (s.IsTeamAhead(0))
            s.SetGamesWon(s.GetGamesWon() + 1);
    } else if (s.GetBid(0) == 0) {
        const bool made = s.GetTricksWon(0) == 0;
        // Blind and plain nils both have a stored bid of 0, so only the blind flag tells them
        // apart. Either is made when seat 0 took no tricks.
        if (s.IsBlind(0)) {
            s.SetBlindNilBids(s.GetBlindNilBids() + 1);
            if (made)
                s.SetBlindNilsMade(s.GetBlindNilsMade() + 1);
        } else {
            s.SetNilBids(s.GetNilBids() + 1);
            if (made)
                s.SetNilsMade(s.GetNilsMade() + 1);
        }
    }
    GetTableContext().SaveLoggedInPlayer();
}
