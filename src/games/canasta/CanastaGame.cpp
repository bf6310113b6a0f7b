/*
 * Runs the game as a chain of small steps. NextAction looks at the record, takes the first step
 * that is due and returns; the step starts a script through m_host, or changes m_state and asks
 * the host to resume. What has been done is kept in flags of the record, such as thinkPause and
 * handScored, so a later call goes on from there. Computers choose through m_decisions, whereas
 * for a human PlayTurn returns and the move comes in through methods such as PlayCard and
 * DrawCard.
 */
#include "games/canasta/CanastaGame.h"

#include "games/canasta/CanastaHost.h"
#include "games/canasta/CanastaResources.h"
#include "games/canasta/CanastaSettings.h"
#include "base/Assert.h"
#include "base/LittleEndian.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "card/TableContext.h"
#include "card/TableText.h"
#include "shell/SpeechRequest.h"

#include <string>

namespace {

constexpr const char* kSource = "card\\canastagame";

bool IsHuman(int seat) { return GetTableContext().IsPlayerHuman(seat); }

int ThinkingPause() { return GetTableContext().GetPlayDelay(2); }

// The seat's name in the debug log's lines; a move of no seat (the up card) has none.
const char* TraceSeatName(int seat)
{
    static const char* const names[CANASTA_SEATS] = {"SOUTH", "WEST", "NORTH", "EAST"};
    return seat >= 0 && seat < CANASTA_SEATS ? names[seat] : "";
}

}  // namespace

// For seat 1 and the move DRAW the line reads "DRAW: WEST: " and then the card's text.
void CanastaGame::TraceMove(const char* move, int seat, CardCode card)
{
    char text[CARD_TEXT_SIZE];
    GetCardText(text, GetRank(card), GetSuit(card), false);
    m_host.Trace((std::string(move) + ": " + TraceSeatName(seat) + ": " + text + "\n").c_str());
}

void CanastaGame::NewGame()
{
    m_state.StartNewGame();
    NextAction();
}

bool CanastaGame::PauseFirst()
{
    CanastaRecord& r = m_state.Current();
    // One pause takes two calls. The first sets the flag, asks to be resumed after the delay and
    // returns true, on which the caller must leave without acting; the second clears the flag and
    // returns false.
    if (r.thinkPause == 0) {
        r.thinkPause = 1;
        m_host.Resume(ThinkingPause());
        return true;
    }
    r.thinkPause = 0;
    return false;
}

bool CanastaGame::IsTableEmpty() const
{
    // Cards already melded do not count: empty hands, stock and pile are what call for a deal.
    for (int seat = 0; seat < CANASTA_SEATS; ++seat)
        if (m_state.CountHand(seat) > 0)
            return false;
    return m_state.GetStockCount() == 0 && m_state.GetDiscardCount() == 0;
}

void CanastaGame::NextAction()
{
    CanastaRecord& r = m_state.Current();
    m_host.Refresh();
    // State 2 is set after this pass's Refresh, so the question is offered as talk before
    // AskHumanPartnerIfDue can open its box at a later one.
    if (r.askPartnerState == 1) {
        r.talkSeat = r.currentSeat;
        r.talkEvent = 6;
        r.askPartnerState = 2;
    }
    const int current = r.currentSeat;
    const bool seated = IsRecordSeat(current, CANASTA_SEATS);
    if (seated && IsHuman(current))
        m_host.EnableMeldDisplays();
    // A human in mid-turn is saved as he stood at his draw.
    m_state.SaveCopy() = !seated || !IsHuman(current) || r.seats[current].hasDrawn == 0 ? r : m_state.TurnSnapshot();
    if (r.talkEvent != -1) {
        SpeechRequest request;
        const int event = r.talkEvent;
        // Cleared before the choice, so an event is offered once; when no remark is chosen, the
        // same pass goes on to the game.
        r.talkEvent = -1;
        if (m_decisions.ChooseTableTalk(event, &request)) {
            m_host.SpeakRemark(request, ThinkingPause());
            return;
        }
    }
    r.actingSeat = -1;
    if (IsTableEmpty()) {
        m_host.RunDealScript();
        return;
    }
    // The order from here on matters: owed replacement cards come first, then red threes still in
    // a hand, then the up card, and a normal turn last.
    if (const int seat = m_state.FindSeatToReplaceRedThree(); seat != -1) {
        if (m_state.GetStockCount() == 0) {
            // No card is left to pay the debt, so the flag is cleared; left set, it would bring
            // later passes back to this branch.
            r.seats[seat].mustReplaceRedThree = 0;
            EndHandOnEmptyStock();
        } else {
            r.actingSeat = seat;
            DrawCard(seat);
        }
        return;
    }
    if (const int seat = m_state.FindSeatHoldingRedThree(); seat != -1) {
        r.actingSeat = seat;
        const CardCode diamonds = MakeCard(THREE, DIAMONDS);
        // One red three is played per pass: a hand with both suits plays diamonds first and hearts
        // in a later pass.
        PlayCard(seat, ContainsCard(r.seats[seat].hand, CANASTA_CARDS, diamonds) ? diamonds : MakeCard(THREE, HEARTS));
        return;
    }
    if (r.upCardSettled == 0) {
        TurnUpCard(m_state.GetStockTop());
        return;
    }
    if (seated && m_state.MayPickUpPile(current)) {
        r.actingSeat = current;
        PickUpPile(current);
        return;
    }
    if (m_state.IsHandOver()) {
        EndOfHand();
        return;
    }
    if (!seated) {
        // The steps above can run without a current seat, but a turn cannot.
        Assert("false", kSource, __LINE__);
        return;
    }
    PlayTurn(current);
}

void CanastaGame::PlayTurn(int s)
{
    CanastaRecord& r = m_state.Current();
    const CanastaSeatRecord& seat = r.seats[s];
    const bool human = IsHuman(s);
    const int skill = m_state.GetSkillLevel(s);
    if (seat.hasDrawn != 0) {
        if (!human && seat.askedPartner == 0 && m_decisions.WantsToAskPartner(s, skill)) {
            r.actingSeat = s;
            if (!PauseFirst())
                AskPartner(s, true);
            return;
        }
        // An answer of -1 is still pending, so the turn does not go on to melding until 0 or 1 is
        // stored.
        if (seat.askedPartner != 0 && seat.partnerAnswer == -1) {
            AnswerForPartner(s, GetPartnerSeat(s));
            return;
        }
        r.actingSeat = s;
        if (human || PauseFirst())
            return;
        CanastaMeldPlan plan;
        const CardCode discard = m_decisions.ChooseMeldsAndDiscard(s, &plan, skill);
        PlaySequence(s, plan, discard);
        return;
    }
    r.actingSeat = s;
    // For a human the chain stops here with no resume; a click on a pile starts the next step.
    if (human || PauseFirst())
        return;
    CanastaMeldPlan plan;
    // With no stock there is no card to draw, so the choice is between taking the pile and ending
    // the hand.
    if (m_state.GetStockCount() == 0) {
        if (m_decisions.WantsDiscardPileAtEmptyStock(s, &plan, skill))
            TakeDiscardPileWithPlan(s, plan);
        else
            EndHandOnEmptyStock();
    } else if (m_decisions.WantsDiscardPile(s, &plan, skill)) {
        TakeDiscardPileWithPlan(s, plan);
    } else {
        DrawCard(s);
    }
}

// The partner answers the seat's question: a human through the display, a computer after its
// pause (shown in boxes when speech is off).
void CanastaGame::AnswerForPartner(int s, int partner)
{
    CanastaRecord& r = m_state.Current();
    r.actingSeat = partner;
    // A human's answer comes in through AskHumanPartnerIfDue.
    if (IsHuman(partner))
        return;
    const bool speech = m_host.IsSpeechOn();
    // The question box belongs to the pausing call, the answer to the one after it.
    if (PauseFirst()) {
        if (!IsHuman(s) && !speech)
            ShowBox(CANASTA_TEXT_MAY_I_GO_OUT, CANASTA_TEXT_QUESTION_CAPTION, s);
        return;
    }
    const bool yes = m_decisions.AnswerPartner(partner, m_state.GetSkillLevel(s));
    AnswerPartner(partner, yes ? 1 : 0);
    if (!speech)
        ShowBox(yes ? CANASTA_TEXT_ANSWER_YES : CANASTA_TEXT_ANSWER_NO, CANASTA_TEXT_ANSWER_CAPTION, partner);
}

// The texts hold no conversion: the speaker's name leads the text.
void CanastaGame::ShowBox(int text, int caption, int seat)
{
    const std::string body = std::string(GetTableContext().GetPlayerName(seat)) + ": " + GetText(text);
    m_host.DoMessageBox(body.c_str(), GetText(caption), MB_OK);
}

void CanastaGame::EndOfHand()
{
    CanastaRecord& r = m_state.Current();
    // A finished game with winner 0 takes four calls: score the hand, record the result and play
    // the win animation, show the standings, then clear the flags and start anew. Any other result
    // reaches the standings on the second call.
    if (r.handScored == 0) {
        r.handScored = 1;
        m_state.ScoreHand();
        m_host.Refresh();
        m_host.Resume(0);
        return;
    }
    if (m_state.IsGameOver() && r.statsRecorded == 0) {
        r.statsRecorded = 1;
        RecordGameResult(0);
        if (m_state.GetWinner() == 0) {
            m_host.PlayWinAnimation();
            return;
        }
    }
    if (r.standingsShown == 0) {
        r.standingsShown = 1;
        m_host.ShowStandings();
        return;
    }
    r.standingsShown = 0;
    r.statsRecorded = 0;
    r.handScored = 0;
    if (m_state.IsGameOver())
        m_state.StartNewGame();
    else
        m_state.StartNewHand();
    m_host.Resume(0);
}

void CanastaGame::AskPartner(int seat, bool value)
{
    m_state.SetAskedPartner(seat, value);
    m_host.Resume(0);
}

void CanastaGame::AskHumanPartnerIfDue()
{
    CanastaRecord& r = m_state.Current();
    const int asker = 2;
    const int current = r.currentSeat;
    if (!IsRecordSeat(current, CANASTA_SEATS) || !IsHuman(GetPartnerSeat(current)) || r.askPartnerState != 2 ||
        r.seats[asker].askedPartner == 0 || r.seats[asker].partnerAnswer != -1)
        return;
    // Cleared first: the box is asked once however often the table is redrawn behind it.
    r.askPartnerState = 0;
    const std::string text =
        FormatTableText(GetText(CANASTA_TEXT_PARTNER_ASKS), {GetTableContext().GetPlayerName(asker)});
    // The box is answered before this returns, so the partner's reply is stored in the same call.
    const bool yes = m_host.DoMessageBox(text.c_str(), GetText(CANASTA_TEXT_MAY_I_GO_OUT), MB_YESNO) == IDYES;
    AnswerPartner(GetPartnerSeat(current), yes ? 1 : 0);
}

void CanastaGame::AnswerPartner(int seat, int answer)
{
    // The seat passed in is the one that answers, not the one that asked.
    m_state.SetPartnerAnswer(seat, answer);
    m_host.Resume(0);
}

void CanastaGame::PlayCard(int seat, CardCode card)
{
    TraceMove("PLAY", seat, card);
    // The script is given no slot, unlike PlayCardToMeldNow, where the drop has already chosen
    // one.
    m_host.RunPlayCardScript(seat, card);
}

void CanastaGame::PlayCardToMeldNow(int seat, CardCode card, int slot)
{
    TraceMove("PLAY", seat, card);
    m_host.PlaySound(CANASTA_SOUND_PLAY);
    // The card was dragged to its place by hand, so the state changes at once without a script and
    // the game resumes with no delay; DiscardNow works the same way.
    m_state.PlayCardToMeld(seat, card, slot);
    m_host.Resume(0);
}

void CanastaGame::DiscardNow(int seat, CardCode card)
{
    TraceMove("DISCARD", seat, card);
    m_host.PlaySound(CANASTA_SOUND_PLAY);
    m_state.Discard(seat, card);
    m_host.Resume(0);
}

void CanastaGame::TakeDiscardPile(int seat)
{
    TraceMove("PLAY DISCARD", seat, m_state.GetDiscardTop());
    m_host.RunTakePileScript(seat, m_state.GetDiscardTop());
}

void CanastaGame::PlaySequence(int seat, const CanastaMeldPlan& plan, CardCode discard)
{
    m_host.RunPlaySequenceScript(seat, plan, discard);
}

void CanastaGame::DrawCard(int seat)
{
    TraceMove("DRAW", seat, m_state.GetStockTop());
    // NextAction and PlayTurn come here only with cards left in the stock.
    m_host.RunDrawCardScript(seat, m_state.GetStockTop());
}

void CanastaGame::TakeDiscardPileWithPlan(int seat, const CanastaMeldPlan& plan)
{
    TraceMove("PLAY DISCARD", seat, m_state.GetDiscardTop());
    m_host.RunTakePileWithPlanScript(seat, m_state.GetDiscardTop(), plan);
}

void CanastaGame::PickUpPile(int seat) { m_host.RunPickUpPileScript(seat); }

void CanastaGame::TurnUpCard(CardCode card)
{
    TraceMove("DISCARD", -1, card);
    m_host.RunTurnUpScript(card);
}

void CanastaGame::EndHandOnEmptyStock()
{
    // Nothing is scored here: the flag is set, and EndOfHand runs once a later NextAction finds
    // IsHandOver true.
    m_state.Current().handEndedByStock = 1;
    m_host.Resume(0);
}

void CanastaGame::RecordGameResult(int seat) { RecordCanastaGameResult(seat, m_state.IsAhead(seat)); }
