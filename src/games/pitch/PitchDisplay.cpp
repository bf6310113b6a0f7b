/*
 * Draws the Pitch table from the game state and passes the human's bids and plays on to pitchGame.
 * PitchDisplay::Init creates the seats, the score box and the dialogs, and must run before
 * Refresh, Reset or the dialog calls, which use them unchecked. Refresh hides each seat's cards
 * and places them anew from pitchState. Positions come from constant tables, which GetSeatLayout
 * adjusts when every hand is shown. A card or bid button chosen by the human ends in PitchGame,
 * which moves the game on.
 */
#include "games/pitch/PitchDisplay.h"
#include "shell/WholeText.h"
#include "games/pitch/PitchResources.h"

#include "card/TableText.h"
#include "games/pitch/PitchDialogs.h"
#include "games/pitch/PitchGame.h"
#include "games/pitch/PitchRoom.h"
#include "games/pitch/PitchScripts.h"
#include "games/pitch/PitchState.h"
#include "shell/Character.h"
#include "base/MessageTexts.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "base/MessageBox.h"
#include "veklib/ShellLink.h"
#include "veklib/vekPlane.h"
#include "veklib/vekScript.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <string>

namespace {

constexpr const char* SRC = "card\\pitchdisplay";

vekPlane* MainPlane() { return shell ? shell->pMainPlane : nullptr; }

bool IsHuman(int seat) { return shell && shell->IsPlayerHuman(seat); }

// The Pitch table: hands of six, with places of its own for South, the hands' starts and the
// table cards, and a play area reaching lower than the other trick tables'. South's full hand
// ends where South's figure and plate begin, and moves in away from them.
constexpr TableSeatLayout kPitchSeats[PITCH_NUM_PLAYERS] = {
    {330, 305, 157, 315, 1, 300, 215, 9, 0},
    {10, 155, 85, 147, 0, 230, 165, 0, 5},
    {165, 10, 260, 15, 1, 300, 120, 0, 0},
    {530, 155, 500, 147, 0, 370, 165, 0, 5},
};
constexpr TableLayout kPitchTable{kPitchSeats, PITCH_NUM_PLAYERS, PITCH_HAND_SIZE, 20, 15, 20, 10,
                                  {145, 109, 482, 310}};
// Where each seat's taken cards start, as x and y in seat order: South, West, North, East.
constexpr i32 kTakenPoint[PITCH_NUM_PLAYERS][2] = {{210, 295}, {110, 145}, {275, 15}, {486, 145}};
// The side hands move inwards while every hand is shown face up; West's, longer then, rises to
// end above South's row.
constexpr i32 kAllShownShiftX[PITCH_NUM_PLAYERS] = {0, 25, 0, -24};
constexpr i32 kAllShownShiftY[PITCH_NUM_PLAYERS] = {0, -28, 0, 0};

}  // namespace

PitchDisplay* pitchDisplay = nullptr;

// ---- The human's cards ----

PitchCardDisplay::PitchCardDisplay(i32 seat, vekPlane* plane) : HandCardDisplay(seat, kPitchTable, plane) {}

// A missing state or room counts as busy. The two queries below read pitchState unchecked, so they
// need it to exist.
bool PitchCardDisplay::IsTableBusy() { return !pitchState || !pitchRoom || pitchRoom->IsScriptBusy(); }

bool PitchCardDisplay::IsSeatToMove()
{
    const int s = GetSeat();
    // All four conditions matter: the seat's own empty table place stops a second card in the same
    // trick, and a full trick must be cleared before anyone plays again. PitchGame sets the
    // current player to -1 between turns, which shuts out clicks then.
    return s == pitchState->GetCurrentPlayer() && pitchState->GetTableCard(s) == EMPTY_CARD &&
           pitchState->IsBiddingOver() && !pitchState->IsTrickFull();
}

bool PitchCardDisplay::IsLegalPlay(CardCode card, int* reason)
{
    return pitchState->IsLegalPlay(GetSeat(), card, reason);
}

void PitchCardDisplay::PlayCard(CardCode card)
{
    // This only hands the card to the game, which starts the play script; the state is not changed
    // here.
    if (pitchGame)
        pitchGame->StartPlayCard(GetSeat(), card);
}

void PitchCardDisplay::RefusePlay(int reason)
{
    if (pitchDisplay)
        pitchDisplay->ShowIllegalPlayMessage(reason);
}

// ---- Seats ----

const TableLayout& PitchDisplay::GetTableLayout() { return kPitchTable; }

PitchSeatLayout PitchDisplay::GetSeatLayout(int seat)
{
    // Before pitchDisplay exists the setting itself is asked; afterwards the display's own flag
    // counts.
    const bool all = pitchDisplay ? pitchDisplay->showAllHands : GetShowAllHands();
    // A seat out of range is given South's layout, which keeps the table lookups within bounds.
    const int s = seat >= 0 && seat < PITCH_NUM_PLAYERS ? seat : 0;
    PitchSeatLayout layout{GetTableSeat(kPitchTable, s), kTakenPoint[s][0], kTakenPoint[s][1]};
    if (all) {
        // Only the hand moves; the figure, table card and taken cards keep their places. West goes
        // 25 right and 28 up, East 24 left.
        layout.handX += kAllShownShiftX[s];
        layout.handY += kAllShownShiftY[s];
    }
    return layout;
}

void PitchDisplay::GetDealTarget(int seat, int index, i32* x, i32* y)
{
    // Going through GetSeatLayout makes dealt cards fly to the shifted place when every hand is
    // shown, where Refresh will draw them.
    GetTableDealPoint(kPitchTable, GetSeatLayout(seat), index, x, y);
}

// The card displays belong to the seat, since Init creates them with new. Deleting null pointers
// is harmless, so a seat whose Init has not run can be destroyed too.
PitchPlayerDisplay::~PitchPlayerDisplay()
{
    for (PitchCardDisplay* card : handCards)
        delete card;
    delete tableCard;
    for (PitchTakenCardDisplay* card : takenCards)
        delete card;
}

void PitchPlayerDisplay::Init(int s)
{
    seat = s;
    vekPlane* plane = MainPlane();
    for (PitchCardDisplay*& card : handCards)
        card = new PitchCardDisplay(s, plane);
    tableCard = new PitchCardDisplay(s, plane);
    for (PitchTakenCardDisplay*& card : takenCards)
        card = new PitchTakenCardDisplay(s, plane);
}

void PitchPlayerDisplay::StopMotions()
{
    for (PitchCardDisplay* card : handCards)
        card->SetMotion(nullptr);
    tableCard->SetMotion(nullptr);
}

// Runs on its own as well as from Refresh, so a name plate can be brought up to date without
// redrawing the cards. It does nothing without a shell, a character or a state.
void PitchPlayerDisplay::RefreshCharacter()
{
    Character* character = shell ? shell->GetCharacter(seat) : nullptr;
    if (!character || !pitchState)
        return;
    const PitchSeatLayout layout = PitchDisplay::GetSeatLayout(seat);
    character->SetPriority(100);
    character->SetPosition(layout.characterX, layout.characterY);
    character->Show(false, 0);
    Plaque* plaque = character->GetPlaque();
    vekText* line = plaque ? plaque->GetSecondLine() : nullptr;
    if (!line)
        return;
    const PitchState& s = *pitchState;
    const int bid = s.GetBid(seat);
    std::string text;
    // Every call stays on its caller's plate until the first card is pitched, so that the last
    // passes say that the auction is over; then only the bidder's stays.
    const bool auctionShown = !s.IsBiddingOver() || s.GetTrumpSuit() == NOSUIT;
    if (bid != PITCH_NO_BID && (auctionShown || s.GetBidWinner() == seat))
        text = bid == PITCH_PASS     ? std::string(GetText(PITCH_TEXT_PLAQUE_PASS))
               : bid == PITCH_SMUDGE ? std::string(GetText(PITCH_TEXT_PLAQUE_SMUDGE))
                                     : FormatTableText(GetText(PITCH_TEXT_PLAQUE_BID), {std::to_string(bid)});
    // In a smudge hand the trick count is added to every plate once trump is known. For the bidder
    // it follows the bid text; for the others the text is still empty here, so the count stands
    // alone.
    if (s.IsBiddingOver() && s.GetHighBid() == PITCH_SMUDGE && s.GetTrumpSuit() != 0) {
        const std::string tricks = std::to_string(s.GetTricksWon(seat));
        text += FormatTableText(
            GetText(s.GetBidWinner() == seat ? PITCH_TEXT_PLAQUE_BIDDER_TRICKS : PITCH_TEXT_PLAQUE_OTHER_TRICKS),
            {tricks});
    }
    // The line is set even when the text is empty, which wipes a call left from earlier.
    line->SetText(text.c_str());
}

// Needs an existing pitchState, which PitchDisplay::Refresh has checked before calling. All cards
// are hidden first and only those in use shown again, so a hand that has shrunk leaves no old
// cards behind.
void PitchPlayerDisplay::Refresh()
{
    RefreshCharacter();
    const PitchState& s = *pitchState;
    const PitchStateRecord& r = s.Record();
    const PitchSeatRecord& me = r.seats[seat];
    const bool showAll = pitchDisplay && pitchDisplay->showAllHands;
    const PitchSeatLayout layout = PitchDisplay::GetSeatLayout(seat);

    for (PitchCardDisplay* card : handCards)
        card->Hide();
    tableCard->Hide();
    if (me.tableCard != EMPTY_CARD) {
        tableCard->SetCard(me.tableCard);
        tableCard->SetFaceDown(false);
        tableCard->SetPriority(20 + seat);
        tableCard->SetPosition(layout.tableCardX, layout.tableCardY);
        tableCard->Show();
    }

    const bool fromFirst = s.GetHandOrder() != 0;
    const bool faceDown = !IsHuman(seat) && !showAll;
    FannedCard fan[PITCH_HAND_SIZE];
    // The fan returns how many cards it placed, and entry k goes to handCards[k]; the displays
    // from n on stay hidden.
    const i32 n = FanTableHand(kPitchTable, layout, me.hand, fromFirst, showAll, fan);
    for (i32 k = 0; k < n; ++k) {
        PitchCardDisplay* card = handCards[k];
        // A face-down display is given HIDDEN_CARD in place of the real code, so it does not hold
        // what the computer seat has.
        card->SetCard(faceDown ? HIDDEN_CARD : fan[k].card);
        card->SetFaceDown(faceDown);
        card->SetPosition(fan[k].x, fan[k].y);
        card->SetPriority(fan[k].priority);
        card->Show();
    }

    for (PitchTakenCardDisplay* card : takenCards)
        card->Hide();
    if (!s.IsHandOver())
        return;
    CardCode* taken = pitchState->Record().seats[seat].taken;
    // This sorts the state's own array in place, so drawing a finished hand also changes the order
    // of the taken cards in the record.
    SortCardsBySuitOrder(taken, PITCH_TAKEN_SIZE, s.GetTrumpSuit());
    const int count = s.CountCardsTaken(seat);
    int k = 0;
    for (int step = 0; step < PITCH_TAKEN_SIZE; ++step) {
        // The hand order setting also decides from which end the sorted cards are read. Empty
        // slots are skipped without advancing k, so the cards lie without gaps and use the
        // displays from 0 up.
        const int slot = fromFirst ? step : PITCH_TAKEN_SIZE - 1 - step;
        if (taken[slot] == EMPTY_CARD)
            continue;
        i32 tx = layout.takenX, ty = layout.takenY;
        // South and North lay rows of 8: card k = 9 falls in the second row, 15 right and 20 down
        // from the start.
        if (seat == 0 || seat == 2) {
            tx += 15 * (k % 8);
            ty += 20 * (k / 8);
        } else if (seat == 1 || count >= 13) {
            tx += 15 * (k / 12);
            ty += 20 * (k % 12);
        } else {
            // East's single column stands 15 further right, where its second column would be. With
            // 12 cards at most, k % 12 is simply k.
            tx += 15;
            ty += 20 * (k % 12);
        }
        PitchTakenCardDisplay* card = takenCards[k];
        card->SetCard(taken[slot]);
        card->SetFaceDown(false);
        card->SetPosition(tx, ty);
        // Rising priorities follow the laying order, because neighbouring cards overlap.
        card->SetPriority(k + 20);
        card->Show();
        ++k;
    }
}

// ---- Score box ----

void PitchScoreDisplay::Init()
{
    vekPlane* plane = MainPlane();
    // Without a plane the background stays null, and Refresh takes that as the sign that there are
    // no texts to fill.
    if (!plane)
        return;
    background = plane->AddView(nullptr, -1, PITCH_VIEW_SCORE_BOX, 3, 3, 1, 0, 255, false);
    for (int i = 0; i < PITCH_NUM_PLAYERS; ++i) {
        names[i] = plane->AddText(nullptr, -1, "", kSmallPrintFont, 88, 15, 13, 16 * i + 9, 10, kAlignLeft | kAlignVCenter, 12);
        scores[i] = plane->AddText(nullptr, -1, "", 4, 35, 15, 120, 16 * i + 9, 10, kAlignLeft | kAlignVCenter, 12);
    }
}

void PitchScoreDisplay::Refresh()
{
    if (!background || !pitchState)
        return;
    background->Show();
    for (int i = 0; i < PITCH_NUM_PLAYERS; ++i) {
        SetTextWhole(names[i], shell ? shell->GetPlayerName(i) : "", {names[i]->GetFont(), kSmallPrintFont});
        scores[i]->SetNumber(pitchState->GetScore(i));
        names[i]->Show();
        scores[i]->Show();
    }
}

// ---- The table ----

PitchDisplay::~PitchDisplay()
{
    for (PitchPlayerDisplay* display : players)
        delete display;
    delete scoreDisplay;
    delete bidDialog;
    delete standingsDialog;
}

void PitchDisplay::Init()
{
    if (shell)
        shell->SetWindowTitle(GetText(PITCH_TEXT_TITLE));
    // The flag is read before the seats are made and is what later layouts and face-up drawing go
    // by.
    showAllHands = GetShowAllHands();
    for (int s = 0; s < PITCH_NUM_PLAYERS; ++s) {
        players[s] = new PitchPlayerDisplay;
        players[s]->Init(s);
    }
    // Without a main plane both trump views stay null, and Refresh stops before using them.
    if (vekPlane* plane = MainPlane()) {
        trumpView = plane->AddView(nullptr, -1, PITCH_VIEW_FIRST_TRUMP, 579, 4, 1, 0, 255, false);
        trumpView->Hide();
        trumpFrameView = plane->AddView(nullptr, -1, PITCH_VIEW_TRUMP_FRAME, 0, 0, 1, 0, 255, false);
        trumpFrameView->Hide();
    }
    scoreDisplay = new PitchScoreDisplay;
    scoreDisplay->Init();
    bidDialog = new PitchBidDialog;
    bidDialog->Build();
    // Both dialogs are hidden right after Build, whose buttons Hide works on; they appear when the
    // game asks for them.
    bidDialog->Hide();
    standingsDialog = new PitchStandingsDialog;
    standingsDialog->Build();
    standingsDialog->Hide();
}

void PitchDisplay::Refresh()
{
    if (!pitchState)
        return;
    for (PitchPlayerDisplay* display : players)
        display->Refresh();
    if (pitchRoom) {
        // No dealer is chosen while this is -1, so the seat marker has nowhere to stand.
        if (pitchState->GetDealer() == -1)
            pitchRoom->HideSeatMarker();
        else
            pitchRoom->ShowSeatMarker(pitchState->GetDealer());
    }
    scoreDisplay->Refresh();
    const int trump = pitchState->GetTrumpSuit();
    if (!trumpView || !trumpFrameView)
        return;
    if (trump < CLUBS || trump > SPADES) {
        trumpView->Hide();
        trumpFrameView->Hide();
        return;
    }
    // Trump 1 gives the first view and trump 3 the one two further on, so the trump views must be
    // numbered in suit order without gaps.
    trumpView->SetView(PITCH_VIEW_FIRST_TRUMP + trump - 1);
    trumpView->Show();
    trumpFrameView->Show();
}

void PitchDisplay::RefreshCharacters()
{
    for (PitchPlayerDisplay* display : players)
        display->RefreshCharacter();
}

void PitchDisplay::Reset()
{
    if (vekScript* script = pitchRoom ? pitchRoom->GetScript() : nullptr) {
        // The sub-script is dropped only while the script is busy, but a pending wait is cancelled
        // either way, so it cannot move the new game on.
        if (pitchRoom->IsScriptBusy())
            script->SetSubScript(nullptr);
        script->CancelWait();
    }
    if (shell)
        shell->StopAllSpeech();
    for (PitchPlayerDisplay* display : players)
        display->StopMotions();
    // A game shown afresh leaves no standings of the old one waiting for OK.
    standingsDialog->Hide();
}

void PitchDisplay::ShowBidDialog() { bidDialog->Show(); }

void PitchDisplay::HideBidDialog() { bidDialog->Hide(); }

void PitchDisplay::ShowStandings() { standingsDialog->Show(); }

void PitchDisplay::OnBidChosen(i32 id)
{
    // Only the open bid dialog's buttons make bids; other buttons of the table pass by.
    if (id < PITCH_BUTTON_SMUDGE || id > 4 || !bidDialog->IsOpen() || !pitchState || !pitchGame)
        return;
    if (shell)
        shell->PlaySound(PITCH_SOUND_BID, nullptr, 0, -1, -1);
    // The seat is read before the bid is applied, because NextAction sets the current player back
    // to -1.
    const int seat = pitchState->GetCurrentPlayer();
    // Apart from Smudge, the button id is used as the bid itself, so id 0 goes on as bid 0 for a
    // pass.
    const int bid = id == PITCH_BUTTON_SMUDGE ? PITCH_SMUDGE : id;
    pitchGame->ApplyBid(seat, bid);
    // The dialog closes before the game moves on: NextAction may ask for the bid panel again for
    // another human, and hiding it afterwards would close that one.
    bidDialog->Hide();
    pitchGame->NextAction();
    Refresh();
}

void PitchDisplay::ShowIllegalPlayMessage(int reason)
{
    if (reason < 1 || reason > 3)
        return;
    // The three texts must follow one another in reason order: reason 1 gives
    // PITCH_TEXT_ILLEGAL_FOLLOW itself, reason 3 the text two further on.
    DoMessageBox(nullptr, GetText(PITCH_TEXT_ILLEGAL_FOLLOW + reason - 1), GetText(PITCH_TEXT_NOT_ALLOWED), MB_OK);
}
