/*
 * Builds the table's displays once and then fits them to canastaState on each Refresh instead of
 * making new ones. CanastaDisplay deletes the seats, racks, piles, score box and standings itself,
 * while the buttons and the empty-pile outline are added to and removed from the main plane. A
 * button click changes the record or calls canastaGame and ends in another Refresh. Refresh is
 * more than drawing: through AskHumanPartnerIfDue it can open a question box.
 */
#include "games/canasta/CanastaDisplay.h"

#include "base/LittleEndian.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "card/CardRoom.h"
#include "card/TableScript.h"
#include "games/canasta/CanastaAI.h"
#include "games/canasta/CanastaGame.h"
#include "games/canasta/CanastaResources.h"
#include "games/canasta/CanastaRoom.h"
#include "games/canasta/CanastaStandingsDialog.h"
#include "games/canasta/CanastaTableButtons.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "veklib/vekButton.h"
#include "veklib/vekPlane.h"
#include "veklib/vekShell.h"
#include "veklib/vekView.h"

CanastaDisplay* canastaDisplay = nullptr;

namespace {

constexpr i32 kCharacterPriority = 100;
constexpr i32 kButtonPriority = 1000;
constexpr i32 kEmptyPileX = 332, kEmptyPileY = 170;
constexpr i32 kEndHandX = 215, kEndHandY = 169;
constexpr i32 kFrozenX = 378, kFrozenY = 168;
constexpr i32 kPilePriority = 2;

// Null without a shell. CanastaDisplay::Init tests it before it calls AddTableButton and the
// seats' Init, which use the plane unchecked.
vekPlane* MainPlane() { return VEKshell ? VEKshell->pMainPlane : nullptr; }

bool IsHuman(int seat) { return shell && shell->IsPlayerHuman(seat); }

bool Busy() { return !canastaRoom || canastaRoom->IsScriptBusy(); }

// A button placed by its picture's own offsets where no place is given.
vekButton* AddTableButton(i32 id, i32 view, i32 x, i32 y, i32 priority)
{
    vekButton* button = MainPlane()->AddButton(nullptr, id, view, x, y, priority, nullptr, -1, -1, -1, -1, 0);
    button->SetDefaultCels();
    button->Hide();
    return button;
}

}  // namespace

// One seat.

CanastaPlayerDisplay::~CanastaPlayerDisplay()
{
    for (CanastaCardDisplay*& card : m_cards) {
        delete card;
        card = nullptr;
    }
}

void CanastaPlayerDisplay::Init(int seat)
{
    m_seat = seat;
    if (Character* character = shell ? shell->GetCharacter(seat) : nullptr) {
        // Only the character's place is read here, so the layout is asked for a hand of 0 cards.
        const CanastaHandLayout layout = CanastaDisplay::GetHandLayout(seat, 0);
        character->SetPriority(kCharacterPriority);
        character->SetPosition(layout.characterX, layout.characterY);
    }
    // One display for each possible hand card is made at once. Refresh reuses them and hides the
    // rest, so GetCard(k) has a display for every k from 0 to CANASTA_CARDS - 1.
    for (CanastaCardDisplay*& card : m_cards) {
        card = new CanastaCardDisplay(seat, MainPlane());
        card->Hide();
    }
}

void CanastaPlayerDisplay::PlaceCharacter()
{
    Character* character = shell ? shell->GetCharacter(m_seat) : nullptr;
    if (!character)
        return;
    const CanastaHandLayout layout = CanastaDisplay::GetHandLayout(m_seat, 0);
    character->SetPriority(kCharacterPriority);
    character->SetPosition(layout.characterX, layout.characterY);
    character->Show(false, 0);
}

void CanastaPlayerDisplay::Hide()
{
    if (Character* character = shell ? shell->GetCharacter(m_seat) : nullptr)
        character->Hide(true);
    for (CanastaCardDisplay* card : m_cards)
        card->Hide();
}

CanastaCardDisplay* CanastaPlayerDisplay::FindCard(CardCode card) const
{
    // A hidden display keeps the code of the card it showed before, so it must not match. Of two
    // equal cards the first one shown is returned.
    for (CanastaCardDisplay* display : m_cards)
        if (display->IsVisible() && display->GetCard() == card)
            return display;
    return nullptr;
}

void CanastaPlayerDisplay::Refresh()
{
    PlaceCharacter();
    if (!canastaState || !canastaDisplay) {
        for (CanastaCardDisplay* card : m_cards)
            card->Hide();
        return;
    }
    const CanastaState& s = *canastaState;
    const CardCode* hand = s.Seat(m_seat).hand;
    const int n = s.CountHand(m_seat);
    const bool open = canastaDisplay->OpenHands();
    bool takingPile = false;
    // At the end of a hand, a single seat still taking the pile keeps the hands from being turned
    // up, unless they are open anyway.
    for (int seat = 0; seat < CANASTA_SEATS; ++seat)
        takingPile |= s.Seat(seat).takingPile != 0;
    const bool facesShown = m_seat != 0 && ((s.IsHandOver() && !takingPile) || open);
    CanastaCardPlace places[CANASTA_CARDS];
    const int placed = LayOutCanastaHand(m_seat, hand, n, open, facesShown, places);
    // Seat 0 gives false for both flags and so lies face up. A computer at seat 2 in mid-hand has
    // facesShown false and faceDown true; with open hands the two swap.
    const bool faceDown = m_seat != 0 && !IsHuman(m_seat) && !facesShown;
    for (int k = 0; k < placed; ++k) {
        CanastaCardDisplay* card = m_cards[k];
        // A place names the hand entry it belongs to, so display k need not show hand[k].
        card->SetCard(hand[places[k].index]);
        card->SetFaceDown(faceDown);
        card->SetPriority(places[k].priority);
        card->SetPosition(places[k].x, places[k].y);
        card->Show();
    }
    // The displays past the hand's last card; those before it were just placed and shown.
    for (int k = placed; k < CANASTA_CARDS; ++k)
        if (m_cards[k]->IsVisible())
            m_cards[k]->Hide();
}

// The table.

CanastaDisplay::~CanastaDisplay()
{
    for (CanastaPlayerDisplay*& player : m_players) {
        delete player;
        player = nullptr;
    }
    delete m_score;
    if (m_standings && m_standings->IsOpen())
        m_standings->Close();
    delete m_standings;
    delete m_stock;
    delete m_pile;
    for (CanastaMeldRackDisplay*& rack : m_racks) {
        delete rack;
        rack = nullptr;
    }
    // The outline and the buttons were added through the plane and are taken out through it; with
    // no plane left there is nothing to take them from.
    vekPlane* plane = MainPlane();
    if (!plane)
        return;
    if (m_emptyPile)
        plane->RemoveView(m_emptyPile, -1);
    for (vekButton* button : {m_takeBack, m_askPartner, m_endHand, m_frozenSign})
        if (button)
            plane->RemoveButton(button, -1);
}

void CanastaDisplay::Init()
{
    vekPlane* plane = MainPlane();
    if (!plane)
        return;
    if (shell)
        shell->SetWindowTitle(GetText(CANASTA_TEXT_TITLE));
    // Read before the seats are made, since their Init reaches GetHandLayout, which consults the
    // switch once canastaDisplay is set.
    m_openHands = GetShowAllHands();
    for (int seat = 0; seat < CANASTA_SEATS; ++seat) {
        m_players[seat] = new CanastaPlayerDisplay;
        m_players[seat]->Init(seat);
    }
    for (int p = 0; p < 2; ++p) {
        m_racks[p] = new CanastaMeldRackDisplay;
        m_racks[p]->Init(p);
    }
    m_score = new CanastaScoreDisplay;
    m_score->Init();
    m_standings = new CanastaStandingsDialog;
    m_standings->Build();
    m_standings->Close();
    m_stock = new CanastaStockDisplay;
    m_stock->AssignPlane(plane);
    m_stock->Init();
    m_stock->Hide();
    m_pile = new CanastaDiscardStockDisplay;
    m_pile->AssignPlane(plane);
    m_pile->Init();
    m_pile->Hide();
    m_emptyPile = plane->AddView(nullptr, -1, CANASTA_VIEW_EMPTY_PILE, kEmptyPileX, kEmptyPileY, kPilePriority, 0, 255,
                                 false);
    m_emptyPile->Hide();
    m_takeBack = AddTableButton(CANASTA_BUTTON_TAKE_BACK, CANASTA_VIEW_TAKE_BACK, 0, 0, kButtonPriority);
    m_askPartner = AddTableButton(CANASTA_BUTTON_ASK_PARTNER, CANASTA_VIEW_ASK_PARTNER, 0, 0, kButtonPriority);
    m_endHand = AddTableButton(CANASTA_BUTTON_END_HAND, CANASTA_VIEW_END_HAND, kEndHandX, kEndHandY, kButtonPriority);
    // A sign in the form of a button: id -1 matches none of the three button ids, and it is
    // disabled after it is made.
    m_frozenSign = AddTableButton(-1, CANASTA_VIEW_FROZEN, kFrozenX, kFrozenY, 10);
    m_frozenSign->Disable();
}

vekButton* CanastaDisplay::GetButton(i32 id) const
{
    // Any id other than the two tested gives the ask-partner button, so an unknown id does not
    // show up as null.
    return id == CANASTA_BUTTON_TAKE_BACK ? m_takeBack : id == CANASTA_BUTTON_END_HAND ? m_endHand : m_askPartner;
}

CanastaHandLayout CanastaDisplay::GetHandLayout(int seat, int cardsInHand)
{
    // Static, and usable before the display exists: the hands then count as closed.
    return GetCanastaHandLayout(seat, cardsInHand, canastaDisplay && canastaDisplay->OpenHands());
}

void CanastaDisplay::GetMeldCardPosition(int partnership, int slot, i32* x, i32* y)
{
    const CanastaMeldPosition place = GetCanastaMeldPosition(partnership, slot);
    *x = place.x;
    *y = place.y;
}

void CanastaDisplay::Refresh()
{
    if (!canastaState || !MainPlane())
        return;
    CanastaState& s = *canastaState;
    const CanastaRecord& r = s.Current();
    const int pile = s.GetDiscardCount();
    for (CanastaPlayerDisplay* player : m_players)
        player->Refresh();
    for (CanastaMeldRackDisplay* rack : m_racks)
        rack->Refresh();
    if (canastaRoom) {
        if (IsRecordSeat(r.dealer, CANASTA_SEATS))
            canastaRoom->ShowSeatMarker(r.dealer);
        else
            canastaRoom->HideSeatMarker();
    }
    // Taken once, so that the three buttons are judged by the same answer.
    const bool busy = Busy();
    m_takeBack->SetVisible(ShowsTakeBackButton(s, busy));
    m_askPartner->SetVisible(canastaAI && ShowsAskPartnerButton(s, *canastaAI, busy));
    m_endHand->SetVisible(ShowsEndHandButton(s, busy));
    // May hold up the redraw with a yes-no box when a partner's question is due; the score and the
    // piles below are drawn after the answer.
    if (canastaGame)
        canastaGame->AskHumanPartnerIfDue();
    m_score->Refresh();
    m_emptyPile->Hide();
    m_stock->SetPosition(CANASTA_STOCK_X, CANASTA_STOCK_Y);
    m_stock->SetPriority(1);
    m_stock->SetStock(s.GetStockCount(), HIDDEN_CARD);
    m_pile->SetPriority(kPilePriority);
    m_pile->SetPosition(CANASTA_PILE_X, CANASTA_PILE_Y);
    // The top card is asked for only when the pile has one.
    m_pile->SetStock(pile, pile > 0 ? s.GetDiscardTop() : EMPTY_CARD);
    if (pile == 0 && !s.IsNothingAtStake())
        m_emptyPile->Show();
    m_frozenSign->SetVisible(s.IsPileFrozen());
}

void CanastaDisplay::RefreshPlayers()
{
    // Moves and shows the characters alone; the hands stay as the last Refresh left them.
    for (CanastaPlayerDisplay* player : m_players)
        player->PlaceCharacter();
}

void CanastaDisplay::RefreshNames()
{
    for (CanastaMeldRackDisplay* rack : m_racks)
        rack->Refresh();
    m_score->Refresh();
}

void CanastaDisplay::ShowStandings()
{
    if (m_standings)
        m_standings->Fill();
}

void CanastaDisplay::ShowRefusal(int code)
{
    // Codes start at 1: code 1 reads box 0, and CANASTA_LAST_REFUSAL is still valid. Code 0, the
    // value the callers start from, shows nothing.
    if (code < 1 || code > CANASTA_LAST_REFUSAL)
        return;
    const CanastaRefusalBox& box = CANASTA_REFUSAL_BOXES[code - 1];
    ShowMessageBox(GetText(box.text), GetText(box.caption), MB_OK);
}

void CanastaDisplay::Reset()
{
    if (canastaRoom)
        if (vekScript* script = canastaRoom->GetScript()) {
            // The sub-script goes first and the wait after it, so that neither a half-played move
            // nor its pause carries over into the next game.
            if (script->GetSubScript())
                script->SetSubScript(nullptr);
            script->CancelWait();
        }
    if (shell)
        shell->StopAllSpeech();
    // Runs over the hidden displays too, so no motion is left on a card that is shown later.
    for (CanastaPlayerDisplay* player : m_players)
        for (int k = 0; k < CANASTA_CARDS; ++k)
            player->GetCard(k)->SetMotion(nullptr);
    m_pile->SetMotion(nullptr);
    if (CardDisplay* top = m_pile->GetTopCard())
        top->SetMotion(nullptr);
    if (m_standings && m_standings->IsOpen())
        m_standings->Close();
}

void CanastaDisplay::OnButtonClicked(i32 id)
{
    if (!canastaState || !canastaRoom)
        return;
    PlayTableSound(CANASTA_SOUND_BUTTON);
    CanastaRecord& r = canastaState->Current();
    if (id == CANASTA_BUTTON_TAKE_BACK) {
        // This branch resumes no script itself; the Refresh at the end is what shows the restored
        // turn.
        canastaState->RestoreTurnSnapshot();
    } else if (id == CANASTA_BUTTON_END_HAND) {
        // The same flag that CanastaGame::EndHandOnEmptyStock sets for a computer; the room is
        // then told to go on without delay.
        r.handEndedByStock = 1;
        canastaRoom->ContinueAfter(0);
    } else if (id == CANASTA_BUTTON_ASK_PARTNER && canastaGame && IsRecordSeat(r.currentSeat, CANASTA_SEATS)) {
        canastaGame->AskPartner(r.currentSeat, true);
    }
    Refresh();
}

void CanastaDisplay::EnableMeldDisplays()
{
    // Undoes HighlightMelds, which switches off the input of the button under a dragged card.
    // Which button that was is not recorded, so every slot of both racks is switched on.
    for (CanastaMeldRackDisplay* rack : m_racks)
        for (int slot = CANASTA_BLACK_THREE_SLOT; slot < CANASTA_SLOTS; ++slot)
            rack->GetMeld(slot)->SetAcceptsInput(true);
}
