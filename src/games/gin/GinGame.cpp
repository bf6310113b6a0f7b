/*
 * Runs a Gin match as a chain of states. NextAction runs the state held in m_next; ChangeState
 * sets the state to follow, changes the table and hands over to the host for a delay, sound,
 * flight or remark. The human's actions are tested by the Can functions and, except for the knock,
 * go through SendMove, while the computer's choices come from ginAI and are applied to the table
 * directly. m_southHasMove opens the human's turn, and SendMove closes it. ginTable must be set
 * before a match starts, and ginAI before the computer moves.
 */
#include "games/gin/GinGame.h"

#include "base/Assert.h"
#include "base/DebugOutput.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "card/TableContext.h"
#include "card/TableText.h"
#include "games/gin/GinResources.h"
#include "shell/SpeechRequest.h"

#include <algorithm>
#include <string>

GinGame* ginGame = nullptr;

namespace {

constexpr const char* SOURCE = "card\\Gintable";
constexpr i32 HUMAN = 0;
constexpr i32 COMPUTER = 1;
constexpr i32 VOID_STOCK = 2;  // a discard leaving this many or fewer ends the hand unscored

GinTable& Table() { return *ginTable; }

}  // namespace

int GinGame::PlayDelay() const { return GetTableContext().GetPlayDelay(2); }

// The table's humanToMove counts only for the offer and the draw; CanKnock and CanDiscard look at
// m_southHasMove without it.
bool GinGame::HumanToMove() const { return m_southHasMove && Table().CurrentSeat() == HUMAN && Table().humanToMove; }

void GinGame::NewMatch()
{
    m_seatToMove = -1;
    m_southHasMove = false;
    m_pendingDiscard = nullptr;
    m_next = GIN_STATE_NEW_MATCH;
    m_host.Resume(0);
}

void GinGame::NextAction() { ChangeState(m_next); }

void GinGame::Speak(i32 seat, i32 situation, i32 alternative, double probability, double importance, int cue)
{
    SpeechRequest request;
    request.seat = seat;
    request.situation = situation;
    request.alternative = alternative;
    request.alternativeProbability = probability;
    request.importance = importance;
    m_host.SpeakRemark(request, cue);
}

void GinGame::SendMove(const GinMove& move)
{
    GinTable& t = Table();
    // Closed before anything else, so a second click during the flight or sound fails the Can
    // tests.
    m_southHasMove = false;
    switch (move.kind) {
    case GIN_MOVE_DEAL:
        t.ProcessMove(move);
        m_next = GIN_STATE_DEAL;
        m_host.WaitForSound(GIN_SOUND_DEAL);
        break;
    case GIN_MOVE_PASS: {
        // Seat and bothPassed are read before ProcessMove, which may change them. If the other
        // hand has already lost its right to the up card, this is the second pass and play goes on
        // to the ordinary draw.
        const i32 seat = t.CurrentSeat();
        const bool bothPassed = !t.OtherPlayer().hand.mayTakeUpCard;
        m_host.PlaySound(GIN_SOUND_PASS);
        t.ProcessMove(move);
        Passed(seat);
        if (bothPassed)
            m_host.EnablePass(false);
        m_next = bothPassed ? GIN_STATE_DRAW_TURN : GIN_STATE_FIRST_OFFER;
        // Asked after ProcessMove, so it concerns whoever has the turn now: no wait for the human,
        // at least 20 before the computer.
        m_host.Resume(t.CurrentPlayer().IsHuman() ? 0 : std::max(20, PlayDelay()));
        break;
    }
    case GIN_MOVE_DRAW: {
        // Found before the move, since the draw changes the up card or the deck's top. m_next is
        // left as the running state set it: AFTER_FIRST_TAKE after the offer, DISCARD_TURN after a
        // normal draw.
        GinCard* card = move.drawSource == 0 ? t.UpCard() : t.Deck().At(t.Deck().GetTopCard());
        t.ProcessMove(move);
        m_host.PlaySound(GIN_SOUND_TAKE);
        m_host.FlyToHand(t.CurrentSeat(), card);
        break;
    }
    case GIN_MOVE_DISCARD: {
        GinCard* card = t.Deck().FindByPackedValue(move.discard);
        m_host.EnableSave(false);
        m_host.EnableKnock(false);
        t.ProcessMove(move);
        // The flight starts only if the table made this card the new up card; a knocking discard
        // goes face down.
        if (card && t.UpCard() == card)
            m_host.FlyToPile(card, move.knock == 0);
        break;
    }
    default:
        t.ProcessMove(move);
        break;
    }
}

// The up card this hand has already refused cannot be taken until another card lies there; the
// test is by address.
bool GinGame::CanTakeUpCard() const
{
    const GinTable& t = Table();
    const i32 phase = t.Phase();
    return HumanToMove() && (phase == GIN_PHASE_FIRST_MOVE || phase == GIN_PHASE_DRAW) && t.UpCard() != nullptr &&
           t.UpCard() != t.Player(HUMAN).hand.refusedUpCard;
}

bool GinGame::CanDraw() const { return HumanToMove() && Table().Phase() == GIN_PHASE_DRAW && Table().StockCount() > 0; }

// Eleven cards means the draw is done and the discard still to come. The deadwood is not tested
// here; CheckKnock does that after the discard.
bool GinGame::CanKnock() const
{
    const GinTable& t = Table();
    const i32 phase = t.Phase();
    return m_southHasMove && t.CurrentSeat() == HUMAN && (phase == GIN_PHASE_FIRST_DISCARD || phase == GIN_PHASE_DISCARD) &&
           !t.IsKnocked() && t.Player(HUMAN).hand.Size() == 11;
}

bool GinGame::CanDiscard(const GinCard* card) const
{
    const GinTable& t = Table();
    const i32 phase = t.Phase();
    return card && m_southHasMove && t.CurrentSeat() == HUMAN && (phase == GIN_PHASE_FIRST_DISCARD || phase == GIN_PHASE_DISCARD) &&
           t.Player(HUMAN).hand.Size() == 11 && t.Player(HUMAN).hand.Cards().IndexOf(card) >= 0;
}

bool GinGame::TakeUpCard()
{
    if (!CanTakeUpCard())
        return false;
    m_host.EnablePass(false);
    GinMove move;
    move.kind = GIN_MOVE_DRAW;
    // Source 0 is the up card, 1 the stock.
    move.drawSource = 0;
    SendMove(move);
    return true;
}

bool GinGame::DrawFromStock()
{
    if (!CanDraw())
        return false;
    GinMove move;
    move.kind = GIN_MOVE_DRAW;
    move.drawSource = 1;
    SendMove(move);
    return true;
}

bool GinGame::Pass()
{
    if (!HumanToMove() || Table().Phase() != GIN_PHASE_FIRST_MOVE)
        return false;
    m_host.EnablePass(false);
    GinMove move;
    move.kind = GIN_MOVE_PASS;
    SendMove(move);
    return true;
}

bool GinGame::Knock()
{
    if (!CanKnock())
        return false;
    m_host.EnableKnock(false);
    // Only marks the table and sends no move: the human keeps the turn and knocks with the next
    // discard, whose move carries the flag.
    Table().Knock();
    m_host.PlaySound(GIN_SOUND_KNOCK);
    return true;
}

bool GinGame::MustDrawFirst() const
{
    const GinTable& t = Table();
    const i32 phase = t.Phase();
    return HumanToMove() && (phase == GIN_PHASE_FIRST_MOVE || phase == GIN_PHASE_DRAW) && t.Player(HUMAN).hand.Size() == 10;
}

void GinGame::RefuseEarlyDiscard()
{
    // Callers may ask after a failed discard whatever the reason; only a draw still owed brings up
    // the box.
    if (!MustDrawFirst())
        return;
    const bool offer = Table().Phase() == GIN_PHASE_FIRST_MOVE;
    m_host.DoMessageBox(GetText(offer ? GIN_TEXT_TAKE_OR_PASS : GIN_TEXT_DRAW_FIRST), GetText(GIN_TEXT_TITLE), MB_OK);
}

bool GinGame::Discard(GinCard* card)
{
    if (!CanDiscard(card))
        return false;
    GinMove move;
    move.kind = GIN_MOVE_DISCARD;
    move.discard = card->GetPackedValue();
    move.knock = Table().IsKnocked() ? 1 : 0;
    SendMove(move);
    return true;
}

void GinGame::ComputerFirstMove()
{
    GinTable& t = Table();
    GinHand& hand = t.CurrentPlayer().hand;
    if (ginAI->TakesUpCard(t, t.CurrentSeat(), true)) {
        m_host.EnablePass(false);
        GinCard* up = t.UpCard();
        t.Draw(0);
        up->Log(1);
        m_host.PlaySound(GIN_SOUND_TAKE);
        m_host.FlyToHand(t.CurrentSeat(), up);
        return;
    }
    // Read before Pass, as in SendMove. The hand was also bound before it, so refusedUpCard is set
    // on the passing seat's hand even if the turn moves on.
    const bool bothPassed = !t.OtherPlayer().hand.mayTakeUpCard;
    GinCard* up = t.UpCard();
    const i32 seat = t.CurrentSeat();
    t.Pass();
    hand.refusedUpCard = up;
    Passed(seat);
    if (bothPassed)
        m_host.EnablePass(false);
    m_next = bothPassed ? GIN_STATE_DRAW_TURN : GIN_STATE_FIRST_OFFER;
    Speak(seat, GIN_SAY_I_PASS, -1, 0.0, 1.0, 0);
}

void GinGame::ComputerDraw()
{
    GinTable& t = Table();
    const bool fromPile = ginAI->TakesUpCard(t, t.CurrentSeat(), false);
    GinCard* card = fromPile ? t.UpCard() : t.Deck().At(t.Deck().GetTopCard());
    t.Draw(fromPile ? 0 : 1);
    card->Log(1);
    m_host.PlaySound(GIN_SOUND_TAKE);
    m_host.FlyToHand(t.CurrentSeat(), card);
}

void GinGame::ComputerDiscard()
{
    GinTable& t = Table();
    const GinDiscardChoice choice = ginAI->ChooseDiscard(t, t.CurrentSeat());
    // Only chosen here. The card leaves the hand in the next state, after the delay or after the
    // knock's sound and remark.
    m_pendingDiscard = choice.card;
    if (choice.knock) {
        t.Knock();
        // CheckKnock accepts a computer knock on this flag without regard to its own test.
        t.computerKnocked = true;
        m_host.PlaySound(GIN_SOUND_KNOCK);
        if (choice.gin)
            m_host.Resume(30);
        else
            Speak(t.CurrentSeat(), GIN_SAY_I_KNOCK, -1, 0.0, 0.5, 30);
        return;
    }
    m_host.Resume(std::max(20, PlayDelay()));
}

void GinGame::PlayPendingDiscard()
{
    GinTable& t = Table();
    GinCard* card = m_pendingDiscard;
    m_pendingDiscard = nullptr;
    // With no card waiting, the step goes straight on. That happens after the human's discard in
    // DISCARD_TURN, which leaves m_next at COMPUTER_DISCARD.
    if (!card || t.CurrentPlayer().hand.Cards().IndexOf(card) < 0) {
        m_host.Resume(0);
        return;
    }
    const bool faceUp = !t.IsKnocked();
    t.Discard(card, faceUp);
    m_host.EnableKnock(false);
    m_host.FlyToPile(card, faceUp);
}

void GinGame::EndWithoutScore()
{
    HandVoided();
    m_host.DoMessageBox(GetText(GIN_TEXT_VOID_HAND), GetText(GIN_TEXT_STANDARD), MB_OK);
    m_seatToMove = -1;
    m_host.HideTable();
    m_next = GIN_STATE_NEW_HAND;
}

void GinGame::AfterDiscard()
{
    GinTable& t = Table();
    DebugPrintf(" >> After discard, stock size is %i.\n", t.StockCount());
    // With 3 cards left play goes on; with 2 the hand is void.
    if (t.StockCount() <= VOID_STOCK) {
        EndWithoutScore();
        return;
    }
    t.NextPlayer();
    m_next = GIN_STATE_DRAW_TURN;
}

void GinGame::CheckKnock()
{
    GinTable& t = Table();
    const i32 knocker = t.CurrentSeat();
    const bool stands = t.CheckKnock();
    // m_next is already SCORE here, so preparing the score is all that is left for a valid knock.
    if (t.computerKnocked || (t.IsKnocked() && stands)) {
        t.PrepareScoring();
        return;
    }
    const i32 deadwood = t.CurrentPlayer().hand.GetDeadwood();
    KnockRefused(knocker, deadwood);
    char text[256];
    FormatTableText(text, sizeof text, GetText(GIN_TEXT_BAD_KNOCK),
                    {std::to_string(t.KnockLimit()), std::to_string(deadwood)});
    m_host.DoMessageBox(text, GetText(GIN_TEXT_STANDARD), MB_OK);
    // A refused knock becomes an ordinary discard: the melds are cleared, the face-down card is
    // turned up and the turn passes on, with the stock limit tested as in AfterDiscard.
    t.CurrentPlayer().hand.ClearMeldLists();
    m_host.TurnUpCardFaceUp();
    m_host.EnableSave(false);
    if (t.StockCount() <= VOID_STOCK) {
        EndWithoutScore();
        return;
    }
    t.NextPlayer();
    m_next = GIN_STATE_DRAW_TURN;
}

// Cases set their usual successor first; the human branches and helpers such as EndWithoutScore
// then overwrite it, so the assignment must stay ahead of them.
void GinGame::ChangeState(i32 state)
{
    GinTable& t = Table();
    switch (state) {
    case GIN_STATE_NEW_MATCH: {
        m_next = GIN_STATE_NEW_HAND;
        m_host.EnableSave(false);
        t.NewMatch();
        t.ResetGameScores();
        t.SetPhase(GIN_PHASE_DEAL);
        GinMove move;
        move.kind = GIN_MOVE_NEW_GAME;
        move.variant = t.Settings().variant;
        SendMove(move);
        m_host.Refresh();
        m_host.Resume(0);
        break;
    }
    case GIN_STATE_NEW_HAND: {
        m_next = GIN_STATE_DEAL;
        m_host.EnableSave(false);
        m_host.EnableKnock(false);
        t.NewHand();
        GinMove move;
        move.kind = GIN_MOVE_DEAL;
        // The move carries the whole deck in deal order, as NewHand left it.
        for (i32 i = 0; i < GinDeck::SIZE; ++i)
            move.deal[i] = t.Deck().At(i)->GetPackedValue();
        m_host.HideTable();
        SendMove(move);
        break;
    }
    case GIN_STATE_DEAL:
        m_next = GIN_STATE_FIRST_OFFER;
        t.SetPhase(GIN_PHASE_DEAL);
        m_host.RunDealScript();
        break;
    case GIN_STATE_FIRST_OFFER:
        m_next = GIN_STATE_COMPUTER_FIRST_MOVE;
        t.SetPhase(GIN_PHASE_FIRST_MOVE);
        m_seatToMove = t.CurrentSeat();
        if (t.CurrentPlayer().IsHuman()) {
            m_host.EnableSave(true);
            t.humanToMove = true;
            m_southHasMove = true;
            m_host.EnablePass(true);
            // Used when the human takes the card; a pass sets its own successor in SendMove.
            m_next = GIN_STATE_AFTER_FIRST_TAKE;
        } else {
            m_host.Resume(std::max(60, PlayDelay()));
        }
        m_host.Refresh();
        break;
    case GIN_STATE_COMPUTER_FIRST_MOVE:
        m_next = GIN_STATE_AFTER_FIRST_TAKE;
        ComputerFirstMove();
        break;
    case GIN_STATE_AFTER_FIRST_TAKE:
        m_next = GIN_STATE_COMPUTER_FIRST_DISCARD;
        t.SetPhase(GIN_PHASE_FIRST_DISCARD);
        m_host.Refresh();
        if (t.CurrentPlayer().IsHuman()) {
            m_southHasMove = true;
            m_host.EnableKnock(true);
            m_next = GIN_STATE_AFTER_FIRST_DISCARD;
        } else {
            ComputerDiscard();
        }
        break;
    case GIN_STATE_COMPUTER_FIRST_DISCARD:
    case GIN_STATE_COMPUTER_DISCARD:
        // Relies on the state numbers: each computer discard must be followed directly by its
        // after-discard state.
        m_next = state + 1;
        PlayPendingDiscard();
        break;
    case GIN_STATE_AFTER_FIRST_DISCARD:
        m_next = GIN_STATE_DRAW_TURN;
        m_host.Refresh();
        // A knock keeps the turn with the knocker, because CheckKnock reads the current seat.
        if (t.IsKnocked()) {
            m_next = GIN_STATE_KNOCK_CHECK;
        } else {
            t.NextPlayer();
        }
        m_host.Resume(std::max(20, PlayDelay()));
        break;
    case GIN_STATE_DRAW_TURN:
        m_next = GIN_STATE_AFTER_COMPUTER_DRAW;
        t.SetPhase(GIN_PHASE_DRAW);
        m_seatToMove = t.CurrentSeat();
        if (t.CurrentPlayer().IsHuman()) {
            m_host.EnableSave(true);
            t.humanToMove = true;
            m_southHasMove = true;
            // Skips AFTER_COMPUTER_DRAW, which holds the computer's pause or remark.
            m_next = GIN_STATE_DISCARD_TURN;
            m_host.Refresh();
        } else {
            ComputerDraw();
        }
        break;
    case GIN_STATE_AFTER_COMPUTER_DRAW:
        m_next = GIN_STATE_DISCARD_TURN;
        m_host.Refresh();
        if (t.LastDrawFromStock() == 0 && !t.CurrentPlayer().IsHuman())
            Speak(t.CurrentSeat(), GIN_SAY_I_TAKE_DISCARD, GIN_SAY_POSITIVE, 0.5, 0.5, 30);
        else
            m_host.Resume(PlayDelay());
        break;
    case GIN_STATE_DISCARD_TURN:
        m_next = GIN_STATE_COMPUTER_DISCARD;
        t.SetPhase(GIN_PHASE_DISCARD);
        m_host.Refresh();
        if (t.CurrentPlayer().IsHuman()) {
            if (t.LastDrawFromStock() == 0 && !t.OtherPlayer().IsHuman()) {
                SpeechRequest request;
                request.seat = t.OtherPlayer().seat;
                request.situation = GIN_SAY_YOU_TAKE_DISCARD;
                // The human's discard drives the next state here, not this remark, which has cue
                // -1 where the others pass 0 or 30.
                m_host.SpeakRemark(request, -1);
            }
            m_southHasMove = true;
            m_host.EnableKnock(true);
        } else {
            ComputerDiscard();
        }
        break;
    case GIN_STATE_AFTER_DISCARD:
        m_next = GIN_STATE_KNOCK_CHECK;
        m_host.Refresh();
        // AfterDiscard replaces m_next with DRAW_TURN or NEW_HAND; a knock keeps KNOCK_CHECK. It
        // may also pass the turn, so the wait below is for the new current seat.
        if (!t.IsKnocked())
            AfterDiscard();
        m_host.Resume(t.CurrentSeat() == HUMAN ? 0 : std::max(20, PlayDelay()));
        break;
    case GIN_STATE_KNOCK_CHECK:
        m_next = GIN_STATE_SCORE;
        CheckKnock();
        m_host.Refresh();
        m_host.Resume(0);
        break;
    case GIN_STATE_SCORE: {
        m_next = GIN_STATE_GAME_END_REMARK;
        m_seatToMove = -1;
        DebugPrintf("Score hand here.\n");
        // The display lays out melds only while the table is hidden, so this goes first.
        m_host.HideTable();
        const GinRemark remark = t.ScoreHand();
        m_host.ShowMelds();
        Speak(COMPUTER, remark.situation, remark.alternative, remark.alternativeProbability, remark.importance, 0);
        break;
    }
    case GIN_STATE_GAME_END_REMARK:
        m_next = GIN_STATE_WIN_ANIMATION;
        if (t.GameWinner() == COMPUTER)
            Speak(COMPUTER, GIN_SAY_I_WON, -1, 0.0, 1.0, 0);
        else if (t.GameWinner() == HUMAN)
            Speak(COMPUTER, GIN_SAY_YOU_WON, -1, 0.0, 1.0, 0);
        else
            m_host.Resume(0);
        break;
    case GIN_STATE_WIN_ANIMATION:
        m_next = GIN_STATE_SCORE_SHEET;
        if (t.GameWinner() == HUMAN && t.Settings().matchKind != GIN_MATCH_GAMES)
            m_host.PlayWinAnimation();
        else
            m_host.Resume(0);
        break;
    case GIN_STATE_SCORE_SHEET:
        m_next = GIN_STATE_NEXT;
        m_host.ShowStandings();
        break;
    case GIN_STATE_NEXT:
        t.SetCurrentSeat(t.Dealer());
        if (!t.IsMatchOver()) {
            // Recorded before ResetGameScores. When only the hand is over, the game scores are
            // kept and go on into the next hand.
            t.RecordStatistics(false);
            if (t.IsGameOver())
                t.ResetGameScores();
            m_next = GIN_STATE_NEW_HAND;
        } else {
            t.RecordStatistics(true);
            m_host.HideTable();
            m_next = GIN_STATE_NEW_MATCH;
        }
        m_host.Resume(0);
        break;
    default:
        VEK_ASSERT(false, SOURCE);
        break;
    }
}

void GinGame::Restored()
{
    GinTable& t = Table();
    const bool human = t.CurrentPlayer().IsHuman();
    // A card chosen earlier belongs to the hand before the restore.
    m_pendingDiscard = nullptr;
    m_seatToMove = t.CurrentSeat();
    m_southHasMove = human;
    m_host.EnableKnock(false);
    m_host.EnablePass(false);
    // The state that belongs to this phase is taken as already run, so m_next is the one after the
    // human's action, and no Resume is called: the game waits for that action.
    switch (t.Phase()) {
    case GIN_PHASE_FIRST_MOVE:
        m_next = GIN_STATE_AFTER_FIRST_TAKE;
        m_host.EnablePass(true);
        break;
    case GIN_PHASE_FIRST_DISCARD:
        m_next = GIN_STATE_AFTER_FIRST_DISCARD;
        m_host.EnableKnock(human);
        break;
    case GIN_PHASE_DRAW:
        m_next = GIN_STATE_DISCARD_TURN;
        t.humanToMove = human;
        break;
    case GIN_PHASE_DISCARD:
        m_next = GIN_STATE_AFTER_DISCARD;
        m_host.EnableKnock(human);
        break;
    default:
        VEK_ASSERT(false, SOURCE);
        break;
    }
    // Saving is on only in the human's turn, as in FIRST_OFFER and DRAW_TURN.
    m_host.EnableSave(human);
    m_host.Refresh();
}
