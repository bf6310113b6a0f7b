/*
 * Builds the table's displays once and afterwards brings them into line with the game record. Init
 * creates the seats, panels, dialogs and buttons; Refresh then shows, hides, opens or closes them
 * by phase, options and replay state. It may be called at any time, since dialogs already open are
 * left alone. StopAnimations halts the script, speech and card motions, and is called before a
 * replay is ended and the table refreshed.
 */
#include "games/tarot/TarotDisplay.h"

#include "card/CardRoom.h"
#include "games/tarot/TarotBidDialog.h"
#include "games/tarot/TarotCardDisplay.h"
#include "games/tarot/TarotDeclareDialog.h"
#include "games/tarot/TarotDisplayPlane.h"
#include "games/tarot/TarotDisplayResources.h"
#include "games/tarot/TarotPanels.h"
#include "games/tarot/TarotResources.h"
#include "games/tarot/TarotReviewDialog.h"
#include "games/tarot/TarotSettings.h"
#include "games/tarot/TarotStandings.h"
#include "games/tarot/TarotState.h"
#include "base/MessageTexts.h"
#include "shell/Shell.h"
#include "veklib/vekButton.h"
#include "veklib/vekScript.h"
#include "veklib/vekView.h"

TarotDisplay* tarotDisplay = nullptr;

namespace {

// Seats 0 and 2 have their hands laid out left to right, seats 1 and 3 top to bottom. Seat 0, for
// example, has its first card at 140, 305 and its trick card at 293, 205.
constexpr TarotSeatLayout kSeatLayouts[TAROT_NUM_PLAYERS] = {
    {240, 368, 140, 305, 1, 293, 205},
    {4, 155, 70, 120, 0, 230, 154},
    {161, 3, 246, 1, 1, 293, 103},
    {535, 155, 516, 120, 0, 356, 154},
};

// Takes the pointer by reference so that the member itself becomes null. A part that was never
// made is null already, and deleting null does nothing.
template <class Part>
void Delete(Part*& part)
{
    delete part;
    part = nullptr;
}

template <class Part>
Part* Make()
{
    Part* part = new Part;
    part->Init();
    return part;
}

// Opens the dialog when its wait exists and it is closed; closes it when the wait is gone.
template <class Dialog>
void KeepOpenWhile(Dialog* dialog, bool waiting)
{
    if (!dialog)
        return;
    // An open dialog must not be opened again: the declarations dialog clears its boxes in Open,
    // so every refresh would wipe the player's ticks.
    if (!waiting)
        dialog->Close();
    else if (dialog->IsClosed())
        dialog->Open();
}

}  // namespace

void TarotDisplay::GetSeatLayout(int seat, TarotSeatLayout* layout)
{
    if (seat >= 0 && seat < TAROT_NUM_PLAYERS && layout)
        *layout = kSeatLayouts[seat];
}

// The review and stop buttons came from the main plane's AddButton and are not deleted here.
TarotDisplay::~TarotDisplay()
{
    for (TarotPlayerDisplay*& seat : m_seats)
        Delete(seat);
    Delete(m_scorePanel);
    Delete(m_countPanel);
    Delete(m_cardValuePanel);
    Delete(m_chienPanel);
    Delete(m_poigneePanel);
    Delete(m_bidDialog);
    Delete(m_declarationsDialog);
    Delete(m_reviewDialog);
    Delete(m_standingsDialog);
    Delete(m_replayStandingsDialog);
}

void TarotDisplay::Init()
{
    if (shell)
        shell->SetWindowTitle(::GetText(TAROT_TEXT_TITLE));
    // Read once here; Refresh does not read the shell's setting again.
    m_showAllHands = shell && shell->GetShowAllHands();
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat) {
        m_seats[seat] = new TarotPlayerDisplay;
        m_seats[seat]->Init(seat);
    }
    m_scorePanel = Make<TarotScoreDisplay>();
    m_countPanel = Make<TarotCountDisplay>();
    m_cardValuePanel = Make<TarotCardValueDisplay>();
    m_chienPanel = Make<TarotChienDisplay>();
    m_poigneePanel = Make<TarotPoigneeDisplay>();
    m_bidDialog = Make<TarotBidDialog>();
    m_declarationsDialog = Make<TarotDeclarationsDialog>();
    m_reviewDialog = Make<TarotReviewTricksDialog>();
    // The standings dialogs are set up with Build rather than Init, so Make cannot create them.
    for (TarotStandingsDialog** dialog : {&m_standingsDialog, &m_replayStandingsDialog}) {
        *dialog = new TarotStandingsDialog;
        (*dialog)->Build();
    }
    vekPlane* plane = GetTarotMainPlane();
    // Without a plane both button pointers stay null, which is why Refresh tests them.
    if (!plane)
        return;
    m_reviewButton =
        plane->AddButton(nullptr, TAROT_BUTTON_REVIEW, TAROT_VIEW_REVIEW_BUTTON, 0, 0, 1, nullptr, -1, -1, -1, -1, 0);
    m_stopReplayButton = plane->AddButton(nullptr, TAROT_BUTTON_STOP_REPLAY, TAROT_VIEW_STOP_REPLAY_BUTTON, 0, 0, 1,
                                          nullptr, -1, -1, -1, -1, 0);
    m_reviewButton->Hide();
    m_stopReplayButton->Hide();
}

void TarotDisplay::Refresh()
{
    // The score panel is made after the seats, so a non-null pointer also tells that all seats
    // exist. A refresh before Init does nothing.
    if (!tarotState || !m_scorePanel)
        return;
    const TarotRecord& r = tarotState->GetRecord();
    const int phase = r.phase;
    for (TarotPlayerDisplay* seat : m_seats)
        seat->Refresh();
    m_scorePanel->Refresh();
    if (cardRoom) {
        if (r.dealer == -1)
            cardRoom->HideSeatMarker();
        else
            cardRoom->ShowSeatMarker(r.dealer);
    }
    if (TarotSettings::GetShowCardValues())
        m_cardValuePanel->Show();
    else
        m_cardValuePanel->Hide();
    // There is nothing to count until someone has taken. The card value panel is passed along, so
    // its own visibility has to be settled first, as above.
    if (TarotSettings::GetShowCount() && r.taker != -1)
        m_countPanel->Show(*m_cardValuePanel);
    else
        m_countPanel->Hide();
    int bidder = -1;
    if (phase == TAROT_PHASE_BIDDING)
        bidder = tarotState->GetNextBidder();
    // Being next to bid is not enough: the record's promptSeat must name the same seat, so the
    // dialog waits until the flow has reached its prompt.
    KeepOpenWhile(m_bidDialog, bidder != -1 && IsTarotSeatHuman(bidder) && bidder == r.promptSeat);
    m_chienPanel->Refresh();
    KeepOpenWhile(m_declarationsDialog,
                  phase == TAROT_PHASE_DECLARATIONS && IsTarotSeatHuman(tarotState->GetNextDeclarer()));
    if (phase == TAROT_PHASE_POIGNEE_SHOWN)
        m_poigneePanel->Show();
    else
        m_poigneePanel->Hide();
    // From trick 2 on there is at least one finished trick to look back at. The button and the
    // menu item follow the same condition.
    const bool review = r.trickNumber >= 2;
    if (m_reviewButton)
        m_reviewButton->SetVisible(review);
    if (cardRoom) {
        if (review)
            cardRoom->EnableMenuItem(TAROT_COMMAND_LAST_TRICK, true);
        else
            cardRoom->DisableMenuItem(TAROT_COMMAND_LAST_TRICK);
    }
    if (m_stopReplayButton)
        m_stopReplayButton->SetVisible(cardRoom && cardRoom->IsReplaying());
}

void TarotDisplay::ShowCharacters()
{
    for (TarotPlayerDisplay* seat : m_seats)
        if (seat)
            seat->ShowCharacter();
}

void TarotDisplay::ShowStandings()
{
    // A replay has its own dialog, so updating its standings leaves those of the real game alone.
    TarotStandingsDialog* dialog = cardRoom && cardRoom->IsReplaying() ? m_replayStandingsDialog : m_standingsDialog;
    if (dialog)
        dialog->Update();
}

// Needs the seats and the chien panel, so it may run only after Init.
void TarotDisplay::StopAnimations()
{
    if (vekScript* script = cardRoom ? cardRoom->GetScript() : nullptr) {
        // The sub-script is dropped only while the script is busy, but a pending wait is cancelled
        // in either case.
        if (cardRoom->IsScriptBusy())
            script->SetSubScript(nullptr);
        script->CancelWait();
    }
    if (shell)
        shell->StopAllSpeech();
    for (TarotPlayerDisplay* seat : m_seats) {
        // Goes through every hand slot, not just those that hold a card, so no motion is left
        // running.
        for (int k = 0; k < TAROT_MAX_HAND; ++k)
            seat->GetHandCard(k)->SetMotion(nullptr);
        seat->GetTrickCard()->SetMotion(nullptr);
    }
    for (int k = 0; k < TAROT_CHIEN_SIZE; ++k)
        m_chienPanel->GetCard(k)->SetMotion(nullptr);
}
