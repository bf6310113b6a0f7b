/*
 * Moves a game of Hearts forward in small steps over the shared heartsState record. NextAction
 * picks one step, which asks the host to show something or to resume the flow, or else leaves the
 * table waiting for the human. A step that takes several visits, such as a computer seat's turn or
 * the end of a trick, sets a flag before it hands over, so the next visit takes the following
 * part. EndOfHand closes the loop by setting up the next hand or game.
 */
#include "games/hearts/HeartsGame.h"
#include "games/hearts/HeartsResources.h"

#include "card/TableContext.h"
#include "card/TableText.h"
#include "games/hearts/HeartsAI.h"
#include "games/hearts/HeartsHost.h"
#include "games/hearts/HeartsState.h"
#include "base/MessageTexts.h"
#include "shell/SpeechRequest.h"
#include "base/Assert.h"
#include "base/MessageBox.h"

namespace {

constexpr const char* SRC = "card\\heartsgame";
constexpr i32 kClaimPause = 300;

int Delay(int mode) { return GetTableContext().GetPlayDelay(mode); }

}  // namespace

HeartsGame* heartsGame = nullptr;

// Just one of the two calls is made, and either one carries the flow on, so a caller must return
// without resuming it again.
void SpeakHeartsRemark(TableHost& host, int kind, int ticks)
{
    SpeechRequest request;
    if (heartsAI && heartsAI->ChooseRemark(kind, request))
        host.SpeakRemark(request, Delay(2));
    else
        host.Resume(ticks);
}

void HeartsGame::StartNewGame()
{
    m_host.SetReplaying(false);
    heartsState->NewGame();
    NextAction();
}

void HeartsGame::NextAction()
{
    if (!heartsState)
        return;
    m_host.Refresh();
    HeartsState& s = *heartsState;
    const HeartsStateRecord& r = s.GetRecord();
    // The order of these tests matters: a finished hand is caught before any seat is asked to
    // move, and a full trick is cleared before the next player is looked up.
    if (r.trickNumber == 0) {
        // Set before the script starts, so that the next call goes past the deal instead of
        // dealing again.
        heartsState->GetRecord().trickNumber = 1;
        m_host.RunDealScript();
    } else if (r.trickNumber > HEARTS_NUM_TRICKS) {
        EndOfHand();
    } else if (s.IsPassingDone() && !r.passExchanged) {
        PassExchange();
    } else if (s.IsTrickFull()) {
        EndOfTrick();
    } else if (int passer = s.GetNextPasser(); passer != -1) {
        PassTurn(passer);
    } else if (int player = s.GetNextPlayer(); player != -1) {
        PlayTurn(player);
    } else {
        VEK_ASSERT(false, SRC);
    }
}

void HeartsGame::PassTurn(int p)
{
    HeartsStateRecord& r = heartsState->GetRecord();
    // Retaken only while the leader has chosen nothing, so that the copy holds the dealt hands
    // even when a pick or a restore brings the flow back here.
    if (p == r.leader) {
        const u16* pass = r.seats[p].passCards;
        if (pass[0] == EMPTY_CARD && pass[1] == EMPTY_CARD && pass[2] == EMPTY_CARD)
            heartsState->TakeStartOfHandCopy();
    }
    if (heartsState->IsPlayerHuman(p)) {
        m_host.ShowPassPrompt();
        return;
    }
    // A computer seat takes two visits: the first only sets the flag and waits, the second clears
    // it for the next seat and chooses the cards.
    if (!r.passDelayDone) {
        r.passDelayDone = 1;
        m_host.Resume(Delay(2));
        return;
    }
    r.passDelayDone = 0;
    u16 cards[3] = {};
    heartsAI->ChoosePassCards(p, heartsState->GetSkillLevel(), cards);
    for (u16 c : cards)
        heartsState->AddPassCard(p, c);
    r.seats[p].hasPassed = 1;
    m_host.Resume(0);
}

void HeartsGame::PassExchange()
{
    HeartsStateRecord& r = heartsState->GetRecord();
    // Marked first, because NextAction comes back here as long as the flag is clear.
    r.passExchanged = 1;
    // In a hold hand no cards travel and no pass script runs, so the first leader is settled here
    // and the copy is taken again with that leader in it.
    if (r.passDirection == HEARTS_PASS_HOLD) {
        r.leader = static_cast<i8>(heartsState->GetFirstLeader());
        heartsState->TakeStartOfHandCopy();
        m_host.Resume(0);
        return;
    }
    m_host.RunPassScript();
}

void HeartsGame::PlayTurn(int p)
{
    HeartsStateRecord& r = heartsState->GetRecord();
    // The flag goes up before the question, so a human who declines is not asked again at the next
    // turn. A computer seat only announces its claim and always goes through with it.
    if (!r.claimDone && heartsState->CanClaimRest(p)) {
        r.claimDone = 1;
        bool claim = true;
        if (heartsState->IsPlayerHuman(p)) {
            claim =
                m_host.DoMessageBox(GetText(HEARTS_TEXT_CLAIM_QUESTION), GetText(HEARTS_TEXT_TITLE), MB_YESNO) == IDYES;
        } else {
            const std::string text =
                FormatTableText(GetText(HEARTS_TEXT_CLAIM_ANNOUNCED), {GetTableContext().GetPlayerName(p)});
            m_host.DoMessageBox(text.c_str(), GetText(HEARTS_TEXT_TITLE), MB_OK);
        }
        if (claim) {
            heartsState->ClaimRemainingTricks(p);
            m_host.Refresh();
            m_host.Resume(kClaimPause);
            return;
        }
    }
    // Nothing is resumed here: the flow rests until the human plays a card.
    if (heartsState->IsPlayerHuman(p))
        return;
    if (!r.playDelayDone) {
        r.playDelayDone = 1;
        m_host.Resume(Delay(2));
        return;
    }
    r.playDelayDone = 0;
    const u16 card = heartsAI->ChooseCard(p, heartsState->GetSkillLevel());
    m_host.RunPlayCardScript(p, card);
}

void HeartsGame::EndOfTrick()
{
    HeartsStateRecord& r = heartsState->GetRecord();
    if (!r.trickTalkDone) {
        r.trickTalkDone = 1;
        SpeakHeartsRemark(m_host, HEARTS_REMARK_TRICK_END, Delay(2));
        return;
    }
    if (!r.sweepStarted) {
        r.sweepStarted = 1;
        m_host.RunSweepCardsScript(heartsState->GetCurrentTrickWinner());
        return;
    }
    // The trick is recorded and its winner read before the cards are cleared, as both depend on
    // the cards still lying there. The winner leads the next trick.
    heartsState->RecordTrick();
    r.leader = static_cast<i8>(heartsState->GetCurrentTrickWinner());
    heartsState->ClearCardsPlayed();
    // After the last trick the number exceeds HEARTS_NUM_TRICKS, which sends NextAction to
    // EndOfHand.
    ++r.trickNumber;
    r.trickTalkDone = r.sweepStarted = 0;
    m_host.Resume(0);
}

void HeartsGame::EndOfHand()
{
    HeartsStateRecord& r = heartsState->GetRecord();
    // The flag keeps the hand's points from being added twice, since this method is entered again
    // after the remark, the win animation and the standings.
    if (!r.handScored) {
        r.handScored = 1;
        heartsState->AddHandPointsToScores();
        m_host.Refresh();
        SpeakHeartsRemark(m_host, HEARTS_REMARK_HAND_END, 0);
        return;
    }
    const bool over = heartsState->IsGameOver();
    if (over) {
        if (!r.gameEndHandled && !m_host.IsReplaying()) {
            r.gameEndHandled = 1;
            UpdateStatistics(0);
            if (heartsState->IsWinner(heartsState->GetSeatAtPosition(0))) {
                m_host.PlayWinAnimation();
                return;
            }
        }
    } else if (!r.standingsShown) {
        // Runs before standingsShown is set, so a hand is counted once although the method is
        // entered again after the standings.
        UpdateStatistics(1);
    }
    if (!r.standingsShown) {
        r.standingsShown = 1;
        m_host.ShowStandings();
        return;
    }
    if (over) {
        heartsState->NewGame();
        m_host.SetReplaying(false);
    } else {
        heartsState->NewHand();
        HeartsStateRecord& n = heartsState->GetRecord();
        ++n.handNumber;
        n.dealer = static_cast<i8>(HeartsState::GetNextSeat(n.dealer));
        // The dealer has already moved on by one, so this is the seat after the new dealer.
        n.leader = static_cast<i8>(HeartsState::GetNextSeat(n.dealer));
    }
    HeartsStateRecord& n = heartsState->GetRecord();
    n.passExchanged = n.gameEndHandled = n.handScored = n.standingsShown = 0;
    m_host.Resume(0);
}

void HeartsGame::UpdateStatistics(int kind)
{
    if (m_host.IsReplaying())
        return;
    TableContext& context = GetTableContext();
    u8* block = context.GetGameSpecificSettings(HEARTS_GAME_ID);
    if (!VEK_ASSERT(block != nullptr, SRC))
        return;
    HeartsGameSettings s = HeartsGameSettings::Load(block);
    const int h = heartsState->GetSeatAtPosition(0);
    if (kind == 0) {
        ++s.gamesPlayed;
        if (heartsState->IsWinner(h)) {
            ++s.gamesWon;
            // Lower is better: with a best of 40, a win at 31 stores 31 and a win at 45 changes
            // nothing. A lost game never gets here.
            if (heartsState->GetScore(h) < s.bestScore)
                s.bestScore = heartsState->GetScore(h);
        }
    } else if (heartsState->GetPointsTaken(h) == 26) {
        ++s.moonsShot;
    }
    s.Store(block);
    context.SaveLoggedInPlayer();
}
