/*
 * Draws the Euchre table from the game object and passes the human's clicks back to it. Init
 * creates the card displays once; Refresh then shows, places or hides them from the current state,
 * so the game or the tray must be changed first and refreshed afterwards. A click on a hand card
 * goes to the discard tray while the human dealer has to discard, and otherwise to the ordinary
 * play handling, which ends in SubmitPlay. A bidding dialog is made anew for a bid, while the
 * standings and win dialogs are built on first use and filled again later.
 */
#include "games/euchre/EuchreDisplay.h"

#include "card/TableText.h"
#include "games/euchre/EuchreDialogs.h"
#include "games/euchre/EuchreGame.h"
#include "games/euchre/EuchreResources.h"
#include "games/euchre/EuchreRoom.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "veklib/vekPlane.h"
#include "veklib/vekScript.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <string>

EuchreDisplay* euchreDisplay = nullptr;

namespace {

vekPlane* MainPlane() { return shell ? shell->pMainPlane : nullptr; }

// Seats 0 South, 1 West, 2 North, 3 East: the figure, the hand's first card and its direction,
// the trick spot. Hands do not move in as they shrink. South's, six cards with the turned-up one,
// lies between the score panel in the corner and South's figure and plate, a little closer.
constexpr TableSeatLayout kEuchreSeats[EUCHRE_SEATS] = {
    {330, 305, 182, 315, 1, 300, 215, 0, 0},
    {10, 155, 85, 155, 0, 230, 165, 0, 0},
    {165, 10, 255, 20, 1, 300, 120, 0, 0},
    {530, 155, 500, 155, 0, 370, 165, 0, 0},
};
constexpr TableLayout kEuchreTable{kEuchreSeats, EUCHRE_SEATS, EUCHRE_HAND_SLOTS, 20, 17, 20, 20, {145, 109, 482, 325}};
constexpr i32 kKittyX = 296, kKittyY = 196;
constexpr i32 kHandStep = 20, kSouthHandStep = 15;

bool IsHumanSeat(int seat) { return shell && shell->IsPlayerHuman(seat); }

// Cards arrive in the deck's order from its top.
bool IsDealtYet(const EuchreGame& game, CardCode card)
{
    // Outside the deal animation dealtShown is -1 and the whole hand counts as dealt.
    if (!euchreDisplay || euchreDisplay->dealtShown < 0)
        return true;
    const CardCode* at = std::find(std::begin(game.deck), std::end(game.deck), card);
    // The deal runs from the end of the deck downwards, so with dealtShown at 3 the last three
    // entries have arrived, and with 0 none. This needs the deck to keep its order after the deal.
    // A card not found in it counts as dealt.
    return at - std::begin(game.deck) >= EUCHRE_DECK_SIZE - euchreDisplay->dealtShown;
}

// The order of the tests decides what the plate says: once play has begun the trick count replaces
// the bid, and before that a lone maker's plate says so instead of naming his suit or order.
std::string PlaqueText(const EuchreGame& game, int seat)
{
    const EuchrePlayer& player = game.players[seat];
    // The partner of a lone hand plays no card; the plate says so for the whole hand.
    if (game.trickCountsShown && game.alone && game.maker >= 0 && seat == EuchrePartnerSeat(game.maker))
        return ::GetText(EUCHRE_TEXT_SITS_OUT);
    if (game.trickCountsShown)
        return FormatTableText(::GetText(EUCHRE_TEXT_TRICKS), {std::to_string(player.tricks)});
    const int bid = player.shownBid;
    if (bid == EUCHRE_NO_BID_SHOWN)
        return "";
    if (game.alone && seat == game.maker)
        return ::GetText(EUCHRE_TEXT_ALONE);
    // Indexed by the bid itself, since a second-round bid is the suit number: 2 gives diamonds.
    static constexpr int kSuitNames[4] = {EUCHRE_TEXT_SPADES, EUCHRE_TEXT_CLUBS, EUCHRE_TEXT_DIAMONDS,
                                          EUCHRE_TEXT_HEARTS};
    if (bid == EUCHRE_PASS)
        return ::GetText(EUCHRE_TEXT_PASS);
    if (bid == EUCHRE_ORDER_UP)
        return ::GetText(seat == game.dealer ? EUCHRE_TEXT_I_PICK_UP : EUCHRE_TEXT_PICK_IT_UP);
    return bid >= 0 && bid < 4 ? ::GetText(kSuitNames[bid]) : "";
}

}  // namespace

// ---- The human's cards ----

EuchreCardDisplay::EuchreCardDisplay(i32 seat) : HandCardDisplay(seat, kEuchreTable, MainPlane()) {}

// The game raises humanMayAct while it waits for the human's card or discard, so at other times
// his clicks are refused here. The null tests come first because the later ones use both pointers.
bool EuchreCardDisplay::IsTableBusy()
{
    return !euchreGame || !euchreRoom || euchreRoom->IsScriptBusy() || euchreGame->cardInFlight ||
           !euchreGame->humanMayAct;
}

bool EuchreCardDisplay::IsSeatToMove()
{
    // Testing the hand as well refuses a display whose card has already left it.
    return GetSeat() == euchreGame->current && euchreGame->players[GetSeat()].hand.Holds(GetCard());
}

bool EuchreCardDisplay::IsLegalPlay(CardCode card, int* reason)
{
    *reason = 0;
    // Following suit is the one rule that can refuse a card, so no reason is passed on and
    // RefusePlay ignores its argument.
    return euchreGame->trick.IsLegalPlay(card, euchreGame->players[GetSeat()].hand);
}

void EuchreCardDisplay::PlayCard(CardCode card)
{
    // The game takes a place in the hand, not a card code.
    euchreGame->SubmitPlay(euchreGame->players[GetSeat()].hand.IndexOf(card));
}

void EuchreCardDisplay::RefusePlay(int) { euchreDisplay->ShowMessage(EUCHRE_TEXT_MUST_FOLLOW); }

void EuchreCardDisplay::OnRightClick()
{
    // The discard has to be tested first: humanMayAct is set and the dealer is current then too,
    // so the base class could take the click for a play.
    if (euchreDisplay && euchreDisplay->IsDiscarding())
        euchreDisplay->OnDiscardClick(this, false);
    else
        HandCardDisplay::OnRightClick();
}

void EuchreCardDisplay::OnLeftRelease()
{
    if (euchreDisplay && euchreDisplay->IsDiscarding())
        euchreDisplay->OnDiscardClick(this, true);
    else
        HandCardDisplay::OnLeftRelease();
}

// ---- The table ----

const TableLayout& EuchreDisplay::GetTableLayout() { return kEuchreTable; }

TableSeatLayout EuchreDisplay::GetSeatLayout(int seat) { return GetTableSeat(kEuchreTable, seat); }

EuchreDisplay::~EuchreDisplay()
{
    for (auto& hand : hands)
        for (EuchreCardDisplay* card : hand)
            delete card;
    for (CardDisplay* card : trickCards)
        delete card;
    delete upcard;
    // A bidding dialog is disposed of rather than deleted here, unlike the two dialogs below,
    // which this object owns.
    CloseBidDialog();
    delete standings;
    delete winDialog;
}

void EuchreDisplay::Init()
{
    if (shell)
        shell->SetWindowTitle(::GetText(EUCHRE_TEXT_TITLE));
    // Without a shell the plane is null; the card displays are still created, but kitty stays
    // null, which is why Refresh tests it.
    vekPlane* plane = MainPlane();
    for (int seat = 0; seat < EUCHRE_SEATS; ++seat) {
        for (EuchreCardDisplay*& card : hands[seat])
            card = new EuchreCardDisplay(seat);
        trickCards[seat] = new CardDisplay(seat, plane);
    }
    upcard = new CardDisplay(0, plane);
    if (plane) {
        kitty = plane->AddView(nullptr, -1, EUCHRE_VIEW_KITTY, kKittyX, kKittyY, 1, 0, 255, false);
        kitty->Hide();
    }
    tray.Init();
    scoreBoard.Init();
    scoreDisplay.Init();
}

CardDisplay* EuchreDisplay::GetHandCard(int seat, int index)
{
    // An index outside the table gives null, so callers can probe without checking the range
    // themselves.
    return seat >= 0 && seat < EUCHRE_SEATS && index >= 0 && index < EUCHRE_HAND_SLOTS ? hands[seat][index] : nullptr;
}

void EuchreDisplay::RefreshPlaques()
{
    if (!euchreGame || !shell)
        return;
    for (int seat = 0; seat < EUCHRE_SEATS; ++seat) {
        Character* character = shell->GetCharacter(seat);
        if (!character)
            continue;
        const TableSeatLayout layout = GetSeatLayout(seat);
        character->SetPriority(100);
        character->SetPosition(layout.characterX, layout.characterY);
        character->Show(false, 0);
        Plaque* plaque = character->GetPlaque();
        // A figure without a plate, or a plate without a second line, is still placed; just its
        // text is left out.
        if (vekText* line = plaque ? plaque->GetSecondLine() : nullptr)
            line->SetText(PlaqueText(*euchreGame, seat).c_str());
    }
}

void EuchreDisplay::Refresh()
{
    if (!euchreGame)
        return;
    const EuchreGame& game = *euchreGame;
    const bool showAll = GetShowAllHands();
    RefreshPlaques();
    for (int seat = 0; seat < EUCHRE_SEATS; ++seat) {
        const TableSeatLayout layout = GetSeatLayout(seat);
        const EuchreHand& hand = game.players[seat].hand;
        const bool faceDown = !IsHumanSeat(seat) && !showAll;
        // The partner's hand stays visible during the bidding and the pick-up, and goes once play
        // starts and the trick counts appear.
        const bool sittingOut = seat == game.SitterOut() && game.trickCountsShown;
        for (int i = 0; i < EUCHRE_HAND_SLOTS; ++i) {
            EuchreCardDisplay* card = hands[seat][i];
            // Hides slots beyond the hand's size, a sitting-out hand and cards the deal animation
            // has not brought yet. The size test must stand first, as GetCard(i) needs a valid
            // index.
            if (i >= hand.Size() || sittingOut || !IsDealtYet(game, hand.GetCard(i))) {
                card->Hide();
                continue;
            }
            const CardCode code = hand.GetCard(i);
            card->SetCard(faceDown ? HIDDEN_CARD : code);
            card->SetFaceDown(faceDown);
            card->SetPriority(i + 1);
            // The chosen discard stays in the hand until OK is pressed, so it is drawn here as a
            // hand card moved onto the tray, above the hand (1 to 6) and the trick cards (10).
            if (code == tray.GetCard() && tray.IsShown()) {
                card->SetPriority(11);
                card->SetPosition(EuchreDiscardTray::kDropX, EuchreDiscardTray::kDropY);
            } else {
                // The step is 15 across for South, 20 across for North and 17 down for West and
                // East, so South's sixth card lies 75 to the right of his first.
                card->SetPosition(layout.handX + (layout.horizontal ? (seat == 0 ? kSouthHandStep : kHandStep) * i : 0),
                                  layout.handY + (layout.horizontal ? 0 : 17 * i));
            }
            card->Show();
        }
        // All four spots are cleared here and the occupied ones shown again below, so a swept
        // trick leaves nothing behind.
        trickCards[seat]->Hide();
    }
    auto showAtSpot = [this](int seat, CardCode code) {
        CardDisplay* card = trickCards[seat];
        const TableSeatLayout layout = GetSeatLayout(seat);
        card->SetCard(code);
        card->SetFaceDown(false);
        card->SetPriority(10);
        card->SetPosition(layout.tableCardX, layout.tableCardY);
        card->Show();
    };
    for (const EuchreTrickCard& played : game.trick.Cards())
        showAtSpot(played.seat, played.card);
    // The card just played lies at its spot until it joins the trick.
    if (game.cardInFlight && game.current >= 0)
        showAtSpot(game.current, game.playedCard);
    // A maker hides the card at once, although game.upcard keeps its value until the dealer has
    // discarded.
    const bool upShown = game.upcard != EMPTY_CARD && game.maker < 0 && game.round == 1;
    if (upShown) {
        upcard->SetCard(game.upcard);
        upcard->SetFaceDown(false);
        upcard->SetPriority(2);
        upcard->SetPosition(kUpcardX, kUpcardY);
        upcard->Show();
    } else {
        upcard->Hide();
    }
    if (kitty) {
        if (upShown) {
            kitty->SetView(shell && shell->GetCardFaceSet() == 27127 ? EUCHRE_VIEW_KITTY_OTHER_FACES : EUCHRE_VIEW_KITTY);
            kitty->Show();
        } else {
            kitty->Hide();
        }
    }
    if (euchreRoom) {
        if (game.dealer >= 0)
            euchreRoom->ShowSeatMarker(game.dealer);
        else
            euchreRoom->HideSeatMarker();
    }
    scoreBoard.Show(game);
    scoreDisplay.Update(game);
}

void EuchreDisplay::Reset()
{
    // The running script is stopped before motions and dialogs are cleared, so that it cannot
    // carry on with the old game's steps while the table is reset.
    if (vekScript* script = euchreRoom ? euchreRoom->GetScript() : nullptr) {
        if (euchreRoom->IsScriptBusy())
            script->SetSubScript(nullptr);
        script->CancelWait();
    }
    if (shell)
        shell->StopAllSpeech();
    for (auto& hand : hands)
        for (EuchreCardDisplay* card : hand)
            card->SetMotion(nullptr);
    for (CardDisplay* card : trickCards)
        card->SetMotion(nullptr);
    tray.Hide();
    // Leaving a deal half shown would keep cards of the new or restored hand hidden.
    dealtShown = -1;
    CloseBidDialog();
    // The two result dialogs are closed but kept, and ShowStandings fills them again.
    if (standings)
        standings->Close();
    if (winDialog)
        winDialog->Close();
}

bool EuchreDisplay::IsDiscarding() const
{
    // All the conditions are needed: humanMayAct is also set when the human has to play a card,
    // and the tray alone does not tell whose turn it is.
    return tray.IsShown() && euchreGame && euchreGame->humanMayAct && euchreGame->current == euchreGame->dealer;
}

void EuchreDisplay::ShowDiscardTray()
{
    tray.Show();
    Refresh();
}

void EuchreDisplay::OnDiscardClick(EuchreCardDisplay* card, bool dropped)
{
    // Taken before the tray changes, since both branches ask whether this card was in it at the
    // start.
    const bool marked = card->GetCard() == tray.GetCard();
    if (dropped) {
        // A drag that began on the tray's card takes it out unless it lands in the tray again; a
        // drop on the empty tray lays the card in; anything else goes back.
        const bool onTray = tray.Contains(card->GetX() + card->GetWidth() / 2, card->GetY() + card->GetHeight() / 2);
        if (marked && !onTray)
            tray.RemoveCard();
        else if (!marked && onTray && tray.GetCard() == EMPTY_CARD)
            tray.AddCard(card);
        // Refreshing in all cases also snaps a card dropped elsewhere back to its place in the
        // hand.
        Refresh();
        return;
    }
    // A right click toggles: it takes the marked card out, lays a card into an empty tray, and
    // refuses a second one until the first is removed.
    if (marked)
        tray.RemoveCard();
    else if (tray.GetCard() == EMPTY_CARD)
        tray.AddCard(card);
    else
        ShowMessage(EUCHRE_TEXT_ONE_DISCARD);
    Refresh();
}

void EuchreDisplay::OnTrayOk()
{
    if (!IsDiscarding() || tray.GetCard() == EMPTY_CARD)
        return;
    // The card is read before the tray is hidden, and the tray is hidden before the game gets the
    // discard, so discarding has ended when the game moves on.
    const CardCode card = tray.GetCard();
    tray.Hide();
    euchreGame->SubmitDiscard(euchreGame->players[euchreGame->dealer].hand.IndexOf(card));
    Refresh();
}

void EuchreDisplay::ShowMessage(int textId)
{
    ShowMessageBox(::GetText(textId), ::GetText(EUCHRE_CAPTION), MB_OK);
}

void EuchreDisplay::OpenBidDialog(int kind)
{
    // Closing first keeps at most one bidding dialog on the table.
    CloseBidDialog();
    if (!euchreGame)
        return;
    const EuchreGame& game = *euchreGame;
    if (kind == 1) {
        auto* dialog = new EuchreOrderDialog;
        dialog->Build(game.current == game.dealer);
        bidDialog = dialog;
    } else {
        auto* dialog = new EuchreTrumpDialog;
        // Under stickTheDealer the dealer may not pass in the second round, so his Pass button is
        // greyed.
        const bool stuck = game.current == game.dealer && game.Options().stickTheDealer;
        // The suit comes from turnedUp because upcard is already empty in the second round.
        dialog->Build(EuchreSuitOf(game.turnedUp), !stuck);
        bidDialog = dialog;
    }
    bidDialog->Open();
}

void EuchreDisplay::CloseBidDialog()
{
    // Needs bidDialog to be null or a live dialog, as IsOpen is called on it. The pointer is
    // dropped in either case, so a later Close does nothing.
    if (bidDialog && bidDialog->IsOpen())
        bidDialog->Dispose();
    bidDialog = nullptr;
}

void EuchreDisplay::ShowStandings()
{
    if (!euchreGame)
        return;
    // Once the game is over the win dialog takes the place of the standings, whichever team won.
    if (euchreGame->gameOver) {
        if (!winDialog) {
            winDialog = new EuchreWinDialog;
            winDialog->Build();
        }
        winDialog->Fill(*euchreGame);
        return;
    }
    if (!standings) {
        standings = new EuchreStandingsDialog;
        standings->Build();
    }
    standings->Fill(*euchreGame);
    scoreDisplay.Update(*euchreGame);
}
