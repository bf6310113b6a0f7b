/*
 * Draws the state record on the table and turns clicks, drags and buttons into changes of that
 * record. Refresh works from the record alone: it lays out each seat's cards, then sets the pass
 * panel, dealer marker, buttons and hearts marker to match. During the pass, card input edits the
 * passer's chosen cards directly and asks the room to continue; during play a card goes to the
 * room as a script. Init has to run before Refresh and the other table methods, because they use
 * the seat displays, panel and dialogs it creates.
 */
#include "games/hearts/HeartsDisplay.h"
#include "shell/WholeText.h"
#include "games/hearts/HeartsResources.h"

#include "card/TableContext.h"
#include "card/TableText.h"
#include "card/TrickTable.h"
#include "games/hearts/HeartsDialogs.h"
#include "games/hearts/HeartsRoom.h"
#include "games/hearts/HeartsScripts.h"
#include "games/hearts/HeartsState.h"
#include "shell/Character.h"
#include "base/MessageTexts.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "base/MessageBox.h"
#include "base/Assert.h"
#include "veklib/ShellLink.h"
#include "veklib/vekButton.h"
#include "veklib/vekPlane.h"
#include "veklib/vekScript.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <string>

namespace {

constexpr const char* SRC = "card\\heartsdisplay";
// How far above its place in the hand a let-go card must be to count as meant for the table.
constexpr i32 kDropRise = 20;
// Past the state's own reasons (1 to 5): a card let go partly outside the middle.
constexpr int kRefusedOutsideTheMiddle = 6;
constexpr i32 kButtonGap = 4;

// Null while there is no shell, so callers that add views test the result first.
vekPlane* MainPlane() { return shell ? shell->pMainPlane : nullptr; }

bool IsHuman(int seat) { return heartsState && heartsState->IsPlayerHuman(seat); }

void SortHand(int seat)
{
    SortCardsBySuitOrder(heartsState->GetRecord().seats[seat].hand, HEARTS_HAND_SIZE, 3);
}

int PassCardCount(int seat)
{
    // Counts the filled slots wherever they stand, so a gap between them does not matter.
    int n = 0;
    for (u16 c : heartsState->GetRecord().seats[seat].passCards)
        n += c != EMPTY_CARD;
    return n;
}

}  // namespace

HeartsDisplay* heartsDisplay = nullptr;

// ---- Card displays ----

HeartsCardDisplay::HeartsCardDisplay(i32 seat, vekPlane* plane) : HandCardDisplay(seat, kTrickTable, plane) {}

// A missing state or room counts as busy, and the order of the tests keeps a null pointer from
// being used.
bool HeartsCardDisplay::IsTableBusy()
{
    // A step the flow has already scheduled (the exchange after the last pass, say) comes first.
    return !heartsState || !heartsRoom || heartsRoom->IsScriptBusy() || heartsRoom->IsFlowPending();
}

bool HeartsCardDisplay::IsSeatToMove()
{
    const int s = GetSeat();
    // Being the current player is not enough: a seat whose card already lies on the table, or any
    // seat while the trick is full, may not play another.
    return s == heartsState->GetCurrentPlayer() && heartsState->GetPlayerCardPlayed(s) == EMPTY_CARD &&
           !heartsState->IsTrickFull();
}

bool HeartsCardDisplay::IsLegalPlay(CardCode card, int* reason)
{
    return heartsState->IsLegalPlay(GetSeat(), card, reason);
}

void HeartsCardDisplay::PlayCard(CardCode card)
{
    // The record is not changed here; the room runs a script for this seat and card, and without a
    // room the call does nothing.
    if (heartsRoom)
        heartsRoom->RunScript(new HeartsPlayCardScript(GetSeat(), card));
}

void HeartsCardDisplay::RefusePlay(int reason)
{
    if (heartsDisplay)
        heartsDisplay->ShowPlayRefusal(reason);
}

void HeartsCardDisplay::OnRightClick()
{
    const int s = GetSeat();
    const u16 c = GetCard();
    // While a seat is passing, a right click toggles the card: one already chosen is taken back,
    // another is added if a slot is free. A fourth card changes nothing, though the sound still
    // plays and the flow still continues.
    if (heartsState->GetNextPasser() != -1) {
        if (!heartsState->IsPassCard(s, c)) {
            if (PassCardCount(s) < 3)
                heartsState->AddPassCard(s, c);
        } else {
            heartsState->RemovePassCard(s, c);
            SortHand(s);
        }
        if (shell)
            shell->PlaySound(HEARTS_SOUND_CARD, nullptr, 0, -1, -1);
        heartsRoom->ContinueAfter(0);
        return;
    }
    HandCardDisplay::OnRightClick();
}

void HeartsCardDisplay::OnLeftRelease()
{
    const int s = GetSeat();
    const u16 c = GetCard();
    const bool inside = IsInsidePlayArea();
    // In the pass the place of release decides. A card dropped inside is chosen if fewer than
    // three are, and a chosen card dropped outside is taken back. The other cases leave the record
    // alone, but the flow continues all the same.
    if (heartsState->GetNextPasser() != -1) {
        const bool chosen = heartsState->IsPassCard(s, c);
        if (inside && !chosen && PassCardCount(s) < 3) {
            heartsState->AddPassCard(s, c);
        } else if (!inside && chosen) {
            heartsState->RemovePassCard(s, c);
            SortHand(s);
        }
        heartsRoom->ContinueAfter(0);
        return;
    }
    // Let go above the hand but not wholly on the table, the card goes back with the word why.
    if (!inside && GetY() + kDropRise <= GetDragStartY()) {
        // With y growing downward, a card picked up at y 400 counts as raised when let go at 380
        // or higher up the screen. At 381 it goes on to the shared handling below.
        ReturnToDragStart();
        if (heartsDisplay)
            heartsDisplay->ShowPlayRefusal(kRefusedOutsideTheMiddle);
        return;
    }
    HandCardDisplay::OnLeftRelease();
}

// ---- Seat layout ----

void HeartsDisplay::GetSeatLayout(int seat, HeartsSeatLayout* out)
{
    static constexpr i32 kPass[4][2] = {{285, 170}, {115, 160}, {290, 55}, {470, 160}};
    // All lookups below use s. Without a state the seat stands for itself, and a number outside 0
    // to 3 becomes 0.
    const int s = heartsState ? heartsState->GetSeatAtPositionQuiet(seat) : (seat >= 0 && seat < 4 ? seat : 0);
    // Fills only the shared part of the layout; the pass place and hand priority are the game's
    // own and must be set separately.
    static_cast<TableSeatLayout&>(*out) = GetTableSeat(kTrickTable, s);
    out->passX = kPass[s][0];
    out->passY = kPass[s][1];
    out->handPriority = s == 0 ? TRICK_SOUTH_HAND_PRIORITY : 0;
    // With all hands on show the side places shift inward: the pass cards of place 1 move from x
    // 115 to 140, those of place 3 from 470 to 440.
    if (GetShowAllHands()) {
        if (s == 1) {
            out->handX += 25;
            out->passX += 25;
        } else if (s == 3) {
            out->passX -= 30;
        }
    }
}

// ---- Player displays ----

HeartsPlayerDisplay::~HeartsPlayerDisplay()
{
    // The seat owns the card displays that Setup creates.
    for (HeartsCardDisplay* card : handCardDisplays)
        delete card;
    for (HeartsCardDisplay* card : passCardDisplays)
        delete card;
    delete tableCardDisplay;
}

// Meant to run once for each object, as a second call would replace the card displays without
// deleting the first ones.
void HeartsPlayerDisplay::Setup(int s)
{
    seat = s;
    HeartsSeatLayout layout;
    HeartsDisplay::GetSeatLayout(s, &layout);
    if (Character* character = shell ? shell->GetCharacter(s) : nullptr) {
        character->SetPriority(100);
        character->SetPosition(layout.characterX, layout.characterY);
    }
    for (HeartsCardDisplay*& card : handCardDisplays)
        card = new HeartsCardDisplay(s);
    for (HeartsCardDisplay*& card : passCardDisplays)
        card = new HeartsCardDisplay(s);
    tableCardDisplay = new HeartsCardDisplay(s);
}

void HeartsPlayerDisplay::StopMotions()
{
    for (HeartsCardDisplay* card : handCardDisplays)
        card->SetMotion(nullptr);
    for (HeartsCardDisplay* card : passCardDisplays)
        card->SetMotion(nullptr);
    tableCardDisplay->SetMotion(nullptr);
}

void HeartsPlayerDisplay::GetDealPosition(i32* x, i32* y, int index)
{
    HeartsSeatLayout layout;
    HeartsDisplay::GetSeatLayout(seat, &layout);
    GetTableDealPoint(kTrickTable, layout, index, x, y);
}

void HeartsPlayerDisplay::Refresh()
{
    const HeartsStateRecord& r = heartsState->GetRecord();
    const HeartsSeatRecord& me = r.seats[seat];
    const bool showAll = heartsDisplay && heartsDisplay->showAllHands;
    HeartsSeatLayout layout;
    HeartsDisplay::GetSeatLayout(seat, &layout);

    Character* character = shell ? shell->GetCharacter(seat) : nullptr;
    if (character)
        character->Show(false, 0);
    // Everything is hidden first and only what the record holds is shown again, so a card that has
    // left the hand or the table needs no handling of its own.
    for (HeartsCardDisplay* card : handCardDisplays)
        card->Hide();
    for (HeartsCardDisplay* card : passCardDisplays)
        card->Hide();
    tableCardDisplay->Hide();
    if (Plaque* plaque = character ? character->GetPlaque() : nullptr)
        if (vekText* line = plaque->GetSecondLine())
            line->SetText(FormatTableText(GetText(HEARTS_TEXT_SCORE_LINE), {std::to_string(me.score)}).c_str());

    // Once the sweep has started the card is no longer drawn at its place, even if the record
    // still names it.
    if (!r.sweepStarted && me.cardPlayed != EMPTY_CARD) {
        tableCardDisplay->SetCard(me.cardPlayed);
        tableCardDisplay->SetFaceDown(false);
        tableCardDisplay->SetPriority(20 + seat);
        tableCardDisplay->SetPosition(layout.tableCardX, layout.tableCardY);
        tableCardDisplay->Show();
    }

    const bool human = IsHuman(seat);
    FannedCard fan[HEARTS_HAND_SIZE];
    const bool fromFirst = heartsState->GetHandOrder();
    const i32 n = FanTableHand(kTrickTable, layout, me.hand, fromFirst, showAll, fan);
    // Only the first n displays get a card; the rest stay hidden from the step above.
    for (i32 k = 0; k < n; ++k) {
        HeartsCardDisplay* card = handCardDisplays[k];
        card->SetCard(fan[k].card);
        card->SetPosition(fan[k].x, fan[k].y);
        card->SetPriority(fan[k].priority + layout.handPriority);
        // Computer hands are face down during the 13 tricks. From trick number 14 the hand is over
        // and whatever is still shown lies face up.
        card->SetFaceDown(!human && !showAll && r.trickNumber < 14);
        card->Show();
    }

    // The chosen cards are laid out beside the seat only after the pass is confirmed. An empty
    // slot takes no room, because the step to the next place is skipped with it: in a horizontal
    // layout from x 285, two cards stand at 285 and 305 whichever slots they fill.
    if (me.hasPassed) {
        i32 x = layout.passX, y = layout.passY;
        for (int i = 0; i < 3; ++i) {
            if (me.passCards[i] == EMPTY_CARD)
                continue;
            HeartsCardDisplay* card = passCardDisplays[i];
            card->SetCard(me.passCards[i]);
            card->SetPosition(x, y);
            card->SetPriority(i + 14);
            card->SetFaceDown(!human && !showAll);
            card->Show();
            if (layout.horizontal)
                x += 20;
            else
                y += 15;
        }
    }
}

// ---- Pass panel ----

HeartsPassDisplay::~HeartsPassDisplay()
{
    for (HeartsCardDisplay* card : panelCardDisplays)
        delete card;
}

void HeartsPassDisplay::Create()
{
    vekPlane* plane = MainPlane();
    // Without a plane nothing is created, which is why Hide tests each pointer.
    if (!plane)
        return;
    panelView = plane->AddView(nullptr, -1, HEARTS_VIEW_PASS_PANEL, 250, 140, 1, 0, 255, false);
    passButton = plane->AddButton(nullptr, HEARTS_BUTTON_PASS, HEARTS_VIEW_PASS_BUTTON, 250 + 36, 140 + 123, 2, "", -1,
                                  -1, -1, -1, 13);
    promptText = plane->AddText(nullptr, -1, "", kSmallPrintFont, 166, 16, 250 + 7, 140 + 8, 2,
                                kAlignHCenter | kAlignVCenter, -1);
    for (HeartsCardDisplay*& card : panelCardDisplays) {
        // The panel's cards belong to seat 0, the only passer for whom Refresh opens the panel.
        card = new HeartsCardDisplay(0);
        card->SetCard(EMPTY_CARD);
    }
}

void HeartsPassDisplay::Show()
{
    const int p = heartsState->GetNextPasser();
    // The panel serves only the player at position 0. For any other passer, or none, the assertion
    // reports it and the panel is hidden rather than filled with another seat's cards.
    if (!VEK_ASSERT(p == heartsState->GetSeatAtPosition(0), SRC)) {
        Hide();
        return;
    }
    const HeartsSeatRecord& me = heartsState->GetRecord().seats[p];
    int filled = 0;
    for (int i = 0; i < 3; ++i) {
        HeartsCardDisplay* card = panelCardDisplays[i];
        card->SetCard(me.passCards[i]);
        card->SetFaceDown(false);
        if (me.passCards[i] == EMPTY_CARD) {
            card->Hide();
            continue;
        }
        ++filled;
        // Places go by slot, so an empty slot leaves a gap here. With the panel at x 250 the three
        // slots stand at 285, 305 and 325.
        card->SetPosition(panelView->GetX() + 35 + 20 * i, panelView->GetY() + 29);
        card->SetPriority(i + 2);
        card->Show();
    }
    // This is what keeps a pass of fewer than three cards from being confirmed, since the button's
    // handler does not count them again.
    passButton->SetEnabled(filled == 3);
    panelView->Show();
    passButton->Show();
    if (promptText) {
        const std::string prompt = FormatTableText(
            GetText(HEARTS_TEXT_PASS_PROMPT), {GetTableContext().GetPlayerName(heartsState->GetPassTarget(p))});
        promptText->SetText(prompt.c_str());
        promptText->Show();
    }
}

void HeartsPassDisplay::Hide()
{
    // Each part is tested because Init calls this straight after Create, which may have made
    // nothing.
    if (panelView)
        panelView->Hide();
    if (passButton)
        passButton->Hide();
    if (promptText)
        promptText->Hide();
    for (HeartsCardDisplay* card : panelCardDisplays)
        if (card)
            card->Hide();
}

// ---- The table ----

HeartsDisplay::~HeartsDisplay()
{
    for (HeartsPlayerDisplay* display : playerDisplays)
        delete display;
    delete passDisplay;
    delete heartsBrokenView;
    delete standingsDialog;
    delete replayStandingsDialog;
    delete reviewDialog;
}

void HeartsDisplay::Init()
{
    if (shell)
        shell->SetWindowTitle(GetText(HEARTS_TEXT_TITLE));
    showAllHands = GetShowAllHands();
    // The seat displays, the panel and the dialogs are created without a test for earlier ones, so
    // Init is to run once for each display.
    for (int s = 0; s < HEARTS_NUM_PLAYERS; ++s) {
        playerDisplays[s] = new HeartsPlayerDisplay;
        playerDisplays[s]->Setup(s);
    }
    passDisplay = new HeartsPassDisplay;
    passDisplay->Create();
    passDisplay->Hide();
    heartsBrokenView = new vekView;
    heartsBrokenView->AssignPlane(MainPlane());
    heartsBrokenView->InitView(HEARTS_VIEW_HEARTS_BROKEN, 578, 4, 1, -1);
    heartsBrokenView->Hide();
    standingsDialog = new HeartsStandingsDialog;
    standingsDialog->Build();
    standingsDialog->Close();
    // A replay has standings of its own, so filling them leaves the dialog of the hand really
    // played untouched.
    replayStandingsDialog = new HeartsStandingsDialog;
    replayStandingsDialog->Build();
    replayStandingsDialog->Close();
    reviewDialog = new HeartsReviewTricksDialog;
    reviewDialog->Build();
    if (vekPlane* plane = MainPlane()) {
        lastTrickButton = plane->AddButton(nullptr, HEARTS_BUTTON_LAST_TRICK, HEARTS_VIEW_LAST_TRICK_BUTTON, 0, 0, 1,
                                           "", -1, -1, -1, -1, 0);
        stopReplayButton = plane->AddButton(nullptr, HEARTS_BUTTON_STOP_REPLAY, HEARTS_VIEW_STOP_REPLAY_BUTTON, 0, 0, 1,
                                            "", -1, -1, -1, -1, 0);
        // West's hand starts where the button's own place is: it stands above Last Trick instead.
        if (stopReplayButton && lastTrickButton) {
            // The top edge wanted is worked out first, then the button is moved by the difference,
            // because its position need not equal the edge of its rectangle. With Last Trick's top
            // at 400 and a height of 30, the target is 400 - 4 - 30 = 366; a button now at top 380
            // moves up by 14.
            const i32 top = lastTrickButton->GetRect().top - kButtonGap - RectHeight(stopReplayButton->GetRect());
            stopReplayButton->SetPosition(stopReplayButton->GetX(),
                                          stopReplayButton->GetY() + top - stopReplayButton->GetRect().top);
        }
    }
}

void HeartsDisplay::Refresh()
{
    if (!heartsState)
        return;
    const HeartsStateRecord& r = heartsState->GetRecord();
    for (HeartsPlayerDisplay* display : playerDisplays)
        display->Refresh();
    if (heartsRoom) {
        // A dealer of -1 means there is none yet, so no seat is marked.
        if (r.dealer == -1)
            heartsRoom->HideSeatMarker();
        else
            heartsRoom->ShowSeatMarker(r.dealer);
    }
    // When another seat is passing, or nobody is, the panel is closed.
    if (heartsState->GetNextPasser() == 0)
        passDisplay->Show();
    else
        passDisplay->Hide();
    // During trick 1 no trick has been completed, so there is nothing to look back at; the button
    // and the menu item follow the same test.
    const bool lastTrick = r.trickNumber > 1;
    if (lastTrickButton)
        lastTrickButton->SetVisible(lastTrick);
    if (heartsRoom)
        heartsRoom->EnableMenuItem(HEARTS_COMMAND_LAST_TRICK, lastTrick);
    if (stopReplayButton)
        stopReplayButton->SetVisible(heartsRoom && heartsRoom->IsReplaying());
    // The hearts marker belongs to card play only: it is hidden until the passed cards have been
    // exchanged and again after the last trick. Its second picture stands for broken hearts.
    if (r.trickNumber >= 1 && r.trickNumber <= HEARTS_NUM_TRICKS && heartsState->IsPassingDone() && r.passExchanged) {
        heartsBrokenView->SetCel(heartsState->AreHeartsBroken(true) ? 1 : 0);
        heartsBrokenView->Show();
    } else {
        heartsBrokenView->Hide();
    }
}

void HeartsDisplay::ShowPassPrompt() { passDisplay->Show(); }

void HeartsDisplay::HidePassPrompt() { passDisplay->Hide(); }

void HeartsDisplay::ShowStandings()
{
    // The same test that shows the Stop Replay button picks the dialog, so a replayed hand never
    // fills the real hand's standings from here.
    if (heartsRoom && heartsRoom->IsReplaying())
        replayStandingsDialog->Fill();
    else
        standingsDialog->Fill();
}

void HeartsDisplay::ShowPlayRefusal(int reason)
{
    if (reason == kRefusedOutsideTheMiddle) {
        DoMessageBox(nullptr, GetText(HEARTS_TEXT_DROP_IN_MIDDLE), GetText(HEARTS_TEXT_NOT_ALLOWED), 0);
        return;
    }
    // Any other number is dropped without a message, which keeps the sum below within the five
    // refusal texts.
    if (reason < 1 || reason > 5)
        return;
    // The texts for reasons 1 to 5 must follow the title's id directly and in that order: reason 3
    // shows the text at HEARTS_TEXT_TITLE + 3.
    DoMessageBox(nullptr, GetText(HEARTS_TEXT_TITLE + reason), GetText(HEARTS_TEXT_NOT_ALLOWED), 0);
}

void HeartsDisplay::StopAnimations()
{
    // The room's script itself stays in place; only its sub-script and its wait are dropped. Card
    // motions are cleared afterwards, on the panel and at every seat.
    if (vekScript* script = heartsRoom ? heartsRoom->GetScript() : nullptr) {
        if (script->GetSubScript())
            script->SetSubScript(nullptr);
        script->CancelWait();
    }
    if (shell)
        shell->StopAllSpeech();
    for (HeartsCardDisplay* card : passDisplay->panelCardDisplays)
        card->SetMotion(nullptr);
    for (HeartsPlayerDisplay* display : playerDisplays)
        display->StopMotions();
}

void HeartsDisplay::Reset()
{
    // Motions and speech are stopped before the dialogs close. All three dialogs must exist, so
    // Init has to come first.
    StopAnimations();
    standingsDialog->Close();
    replayStandingsDialog->Close();
    reviewDialog->Close();
}

void HeartsDisplay::OnButtonClicked(i32 id)
{
    switch (id) {
    case HEARTS_BUTTON_LAST_TRICK:
        // Matches Refresh, which shows the button only from trick 2 on. The result is not tested,
        // so the review opens either way.
        VEK_ASSERT(heartsState->GetTrickNumber() >= 2, SRC);
        reviewDialog->Open(true, false);
        break;
    case HEARTS_BUTTON_PASS: {
        const int p = heartsState->GetNextPasser();
        if (!VEK_ASSERT(p != -1, SRC))
            return;
        // Confirming only sets the flag; the exchange is left to the flow, which is asked to
        // continue at once. Refresh then lays the cards out beside the seat, as it does for any
        // seat with this flag.
        heartsState->GetRecord().seats[p].hasPassed = 1;
        if (shell)
            shell->PlaySound(HEARTS_SOUND_PASS, nullptr, 0, -1, -1);
        heartsRoom->ContinueAfter(0);
        break;
    }
    case HEARTS_BUTTON_STOP_REPLAY:
        // Cancel leaves the replay running with nothing changed.
        if (ShowMessageBox(GetText(HEARTS_TEXT_STOP_REPLAY_QUESTION), GetText(HEARTS_TEXT_REPLAY_CAPTION),
                           MB_OKCANCEL) == IDCANCEL)
            return;
        // The order matters: motions stop before the state under them changes, and both the replay
        // flag and the review end before Refresh, so that it hides the Stop Replay button and
        // draws the state left by EndReview. The real standings are filled after that, and the
        // review opens last.
        StopAnimations();
        heartsRoom->SetReplaying(false);
        heartsState->EndReview();
        Refresh();
        standingsDialog->Fill();
        reviewDialog->Open(false, true);
        break;
    default:
        break;
    }
}
