/*
 * Draws the whole table from crazyState. Init builds the objects once and hides most of them;
 * after that Refresh sets cards, piles, message, direction and suit choice again from the state,
 * so no game data is kept here. Each CrazyPlayerDisplay does the same for one seat's figure and
 * hand. Input comes back through OnSuitButton, which hands the named suit to crazyGame. StopAll
 * ends the room's flow and the movements still running on the marker and the hand cards.
 */
#include "games/crazyeights/CrazyDisplay.h"

#include "card/RoomFlow.h"
#include "card/TableContext.h"
#include "card/TableLayout.h"
#include "card/TableScript.h"
#include "card/TableText.h"
#include "games/crazyeights/CrazyGame.h"
#include "games/crazyeights/CrazyRoom.h"
#include "games/crazyeights/CrazyStandingsDialog.h"
#include "games/crazyeights/CrazyState.h"
#include "games/crazyeights/CrazyTable.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "veklib/vekButton.h"
#include "veklib/vekPlane.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"

#include <string>

CrazyDisplay* crazyDisplay = nullptr;

namespace {

constexpr const char* kSource = "card\\crazydisplay";

constexpr i32 kHandPriority = 10;
constexpr i32 kRaisedPriority = 501;  // the hand of the human to move, over the others
constexpr i32 kPilePriority = 10;
constexpr i32 kSuitButtonPriority = 1000;
constexpr i32 kMarkerPriority = 1020;
constexpr i32 kMarkerLastCel = 14;
constexpr i32 kMessageFont = 31;
constexpr u8 kSignHitLevel = 10;

vekPlane* MainPlane() { return VEKshell ? VEKshell->pMainPlane : nullptr; }

// The plane is assigned before InitView, and the new object starts hidden, so the caller decides
// when it appears. The caller also owns it: the destructor of CrazyDisplay deletes what is made
// here.
template <class Feature>
Feature* MakeFeature(i32 view, i32 x, i32 y, i32 priority)
{
    Feature* feature = new Feature;
    feature->AssignPlane(MainPlane());
    feature->InitView(view, x, y, priority, -1);
    feature->Hide();
    return feature;
}

bool ShowAllHands() { return shell && shell->GetShowAllHands(); }

i32 MarkerView(int suit)
{
    switch (suit) {
    case CLUBS:
        return CRAZY_VIEW_MARKER_CLUBS;
    case DIAMONDS:
        return CRAZY_VIEW_MARKER_DIAMONDS;
    case HEARTS:
        return CRAZY_VIEW_MARKER_HEARTS;
    default:
        return CRAZY_VIEW_MARKER_SPADES;
    }
}

// The suits of the buttons, in the order of their ids.
constexpr int kButtonSuits[CRAZY_SUIT_BUTTONS] = {SPADES, CLUBS, DIAMONDS, HEARTS};

} // namespace

// One seat.

CrazyPlayerDisplay::~CrazyPlayerDisplay()
{
    for (CrazyClickableCardDisplay*& card : m_apoCards) {
        delete card;
        card = nullptr;
    }
}

// All card objects are made up front and reused: Refresh gives object k the card at index k of the
// hand, so an object does not stand for a fixed card.
void CrazyPlayerDisplay::Init(i32 seat)
{
    m_iSeat = seat;
    for (CrazyClickableCardDisplay*& card : m_apoCards) {
        card = new CrazyClickableCardDisplay(seat, MainPlane());
        card->Hide();
    }
}

// Refresh calls this for its seat, and RefreshCharacters calls it alone when the hands need no
// change. A seat without a character is skipped.
void CrazyPlayerDisplay::PlaceCharacter()
{
    Character* character = shell ? shell->GetCharacter(m_iSeat) : nullptr;
    if (!character)
        return;
    const TableSeatLayout& layout = GetCrazySeatLayout(m_iSeat);
    // A hand down the side of the table runs over its own player's shoulder.
    LaySeatFigureUnderHands(*character, kHandPriority);
    character->SetPosition(layout.characterX, layout.characterY);
    character->Show(false, 0);
    Plaque* plaque = character->GetPlaque();
    vekText* line = plaque ? plaque->GetSecondLine() : nullptr;
    if (!line)
        return;
    std::string text;
    // With no points target the text stays empty, and setting it below clears any score shown
    // earlier.
    if (crazyState->GetPointsToWin() != 0)
        text = FormatTableText(GetText(CRAZY_TEXT_PLAQUE_SCORE), {std::to_string(crazyState->GetScore(m_iSeat))});
    line->SetText(text.c_str());
}

void CrazyPlayerDisplay::Refresh(bool hideHumanHands)
{
    PlaceCharacter();
    // Everything is hidden first, because a hand may have shrunk: going from 6 cards to 5, the
    // sixth object would otherwise stay on the table.
    for (CrazyClickableCardDisplay* card : m_apoCards)
        card->Hide();
    const CrazyState& s = *crazyState;
    const int n = s.CountCards(m_iSeat);
    const bool human = GetTableContext().IsPlayerHuman(m_iSeat);
    const bool showAll = ShowAllHands();
    const bool handOver = s.IsHandOver();
    const bool severalHumans = s.CountHumanSeats() > 1;
    // With several humans at one screen, only the hand of the one to move is raised and open, and
    // hideHumanHands covers that one too.
    const bool raised = human && severalHumans && !hideHumanHands && s.GetCurrentSeat() == m_iSeat;
    bool faceDown = false;
    // Once the hand is over all cards lie open. Before that a lone human always sees the own hand,
    // several humans see the raised one, and a computer's hand is open only when all hands are
    // shown.
    if (!handOver)
        faceDown = human ? severalHumans && !raised : !showAll;
    for (int k = 0; k < n; ++k) {
        CrazyClickableCardDisplay* card = m_apoCards[k];
        card->SetCard(s.GetHand(m_iSeat)[k]);
        card->SetFaceDown(faceDown);
        // A pressed card keeps its place and priority, so a refresh during a drag does not pull it
        // out of the player's hand.
        if (!card->IsPressed()) {
            i32 x = 0, y = 0;
            GetCrazyCardPosition(m_iSeat, k, n, &x, &y);
            card->SetPosition(x, y);
            // Adding k lets later cards overlap earlier ones. The card at index 3 gets 504 in a
            // raised hand, and 13 in one that is neither raised nor shown through ShowAllHands.
            card->SetPriority(k + (raised ? kRaisedPriority : kHandPriority + (showAll ? kRaisedPriority : 0)));
        }
        card->Show();
    }
}

// Only the motion is dropped; the cards stay where they are until a Refresh places them.
void CrazyPlayerDisplay::StopCards()
{
    for (CrazyClickableCardDisplay* card : m_apoCards)
        card->SetMotion(nullptr);
}

// The whole table.

CrazyDisplay::~CrazyDisplay()
{
    for (CrazyPlayerDisplay*& player : m_apoPlayers) {
        delete player;
        player = nullptr;
    }
    delete m_poStock;
    delete m_poDiscard;
    delete m_poPlate;
    delete m_poMarker;
    delete m_poSign;
    delete m_poArrow;
    // The buttons and the message text were created by the plane, so they are removed through it
    // instead of being deleted like the objects made with new.
    for (vekButton*& button : m_apoSuitButtons) {
        if (button && MainPlane())
            MainPlane()->RemoveButton(button, -1);
        button = nullptr;
    }
    if (m_poMessage && MainPlane())
        MainPlane()->RemoveText(m_poMessage, -1);
    // The dialog is closed before it is deleted, since it may still be open when the table goes
    // away.
    if (m_poStandings)
        m_poStandings->Close();
    delete m_poStandings;
}

void CrazyDisplay::Init()
{
    if (shell)
        shell->SetWindowTitle(GetText(crazyState->GetRules() == 1 ? CRAZY_TEXT_SPECIAL_RULES : CRAZY_TEXT_TITLE));
    if (crazyRoom)
        crazyRoom->SetPicture(CRAZY_VIEW_TABLE);
    for (i32 seat = 0; seat < CRAZY_NUM_SEATS; ++seat) {
        m_apoPlayers[seat] = new CrazyPlayerDisplay;
        m_apoPlayers[seat]->Init(seat);
    }
    vekPlane* plane = MainPlane();
    // The seats are made before this test, but everything below needs the plane. That is why the
    // Show methods check a pointer before they draw.
    if (!plane)
        return;
    for (i32 i = 0; i < CRAZY_SUIT_BUTTONS; ++i) {
        // The ids run on from CRAZY_BUTTON_SPADES in the order of kButtonSuits, and OnSuitButton
        // relies on this to get the index back.
        vekButton* button = plane->AddButton(nullptr, CRAZY_BUTTON_SPADES + i, CRAZY_VIEW_SUIT_BUTTONS, 0, 0,
                                             kSuitButtonPriority, nullptr, -1, -1, -1, -1, 0);
        // Each button owns four consecutive cels in the shared view: button 2 uses 8 to 11, passed
        // as 8, 11, 10, 9.
        button->SetCels(4 * i, 4 * i + 3, 4 * i + 2, 4 * i + 1);
        button->SetPixelHitTest(true);
        button->Hide();
        m_apoSuitButtons[i] = button;
    }
    m_poMarker = MakeFeature<vekActor>(CRAZY_VIEW_MARKER_SPADES, 0, 0, kMarkerPriority);
    // The flag tells the two piles apart: true makes the stock, which can be clicked to draw, and
    // false the discard pile.
    m_poStock = new CrazyStockDisplay(true);
    m_poDiscard = new CrazyStockDisplay(false);
    for (CrazyStockDisplay* pile : {m_poStock, m_poDiscard}) {
        pile->AssignPlane(plane);
        pile->Init();
        pile->SetPriority(kPilePriority);
        pile->Hide();
    }
    m_poPlate = MakeFeature<vekView>(CRAZY_VIEW_PLATE, CRAZY_PLATE_X, CRAZY_PLATE_Y, 0);
    m_poPlate->Show();
    m_poMessage = plane->AddText(nullptr, -1, "", kMessageFont, 250, 32, CRAZY_PLATE_X + 12, CRAZY_PLATE_Y + 3, 1,
                                 kAlignHCenter | kAlignVCenter, -1);
    m_poSign = MakeFeature<vekView>(CRAZY_VIEW_DIRECTION_SIGN, 0, 0, 0);
    m_poSign->SetPixelHitTest(true);
    m_poSign->SetHitLevel(kSignHitLevel);
    m_poArrow = MakeFeature<vekActor>(CRAZY_VIEW_ARROW, 0, 0, 1);
    m_poStandings = new CrazyStandingsDialog;
    m_poStandings->Setup();
}

void CrazyDisplay::Refresh(bool hideHumanHands)
{
    if (!crazyState)
        return;
    if (shell)
        shell->SetWindowTitle(GetText(crazyState->GetRules() == 1 ? CRAZY_TEXT_SPECIAL_RULES : CRAZY_TEXT_TITLE));
    for (CrazyPlayerDisplay* player : m_apoPlayers)
        player->Refresh(hideHumanHands);
    if (crazyRoom)
        crazyRoom->HideSeatMarker();
    ShowMessage();
    // The piles come before the suit choice, because the buttons and the marker are placed on the
    // discard pile's top card, whose position follows from the pile.
    ShowPiles();
    ShowDirection();
    ShowSuitChoice();
}

void CrazyDisplay::ShowMessage()
{
    if (!m_poMessage)
        return;
    const CrazyState& s = *crazyState;
    const int message = s.GetRecord().moveMessage;
    std::string text;
    // These messages map straight to consecutive texts. CRAZY_MESSAGE_OUT is left out of the range
    // because its text needs the winner's name.
    if (message >= CRAZY_MESSAGE_EIGHT && message < CRAZY_MESSAGE_OUT) {
        text = GetText(CRAZY_TEXT_MOVE_MESSAGES + message);
    } else if (message == CRAZY_MESSAGE_OUT) {
        if (s.IsHandOver() && s.GetHandWinner() != -1)
            text = FormatTableText(GetText(CRAZY_TEXT_HAND_WON), {GetTableContext().GetPlayerName(s.GetHandWinner())});
        else
            Assert("false", kSource, __LINE__);
    } else if (message == CRAZY_MESSAGE_BLOCKED) {
        text = GetText(CRAZY_TEXT_BLOCKED);
    } else if (message != CRAZY_MESSAGE_NONE) {
        Assert("false", kSource, __LINE__);
    }
    // CRAZY_MESSAGE_NONE arrives here with an empty text, which wipes the previous message off the
    // plate.
    m_poMessage->SetText(text.c_str());
    m_poMessage->Show();
}

void CrazyDisplay::ShowPiles()
{
    if (!m_poStock)
        return;
    const CrazyState& s = *crazyState;
    m_poStock->SetPosition(CRAZY_STOCK_X, CRAZY_STOCK_Y);
    m_poDiscard->SetPosition(CRAZY_DISCARD_X, CRAZY_DISCARD_Y);
    // An empty stock with discards to reshuffle stays to be clicked: the draw reshuffles first.
    const int stock = s.GetStockCount() > 0 || s.GetDrawableCount() == 0 ? s.GetStockCount() : 1;
    // With no stock but 5 drawable cards the pile is shown as 1 card; with nothing drawable either
    // it is shown as 0.
    m_poStock->SetStock(stock, HIDDEN_CARD);
    m_poDiscard->SetStock(s.GetDiscardCount(), s.GetUpcard());
}

void CrazyDisplay::ShowDirection()
{
    if (!m_poSign)
        return;
    // The direction can change only under rules 1, so the sign and arrow are hidden under any
    // other.
    if (crazyState->GetRules() != 1) {
        m_poSign->Hide();
        m_poArrow->Hide();
        return;
    }
    // The direction, 0 or 1, is added to the view number, so the two arrow views must stay next to
    // each other.
    m_poArrow->SetView(CRAZY_VIEW_ARROW + crazyState->GetDirection());
    m_poSign->Show();
    m_poArrow->Show();
}

void CrazyDisplay::ShowSuitChoice()
{
    // Testing the marker covers the buttons and the discard pile as well, since Init makes them
    // all after the same plane check.
    if (!m_poMarker)
        return;
    const CrazyState& s = *crazyState;
    // The buttons appear only when a human has to name the suit; a computer seat's choice goes on
    // without them.
    const bool naming = s.GetChosenSuit() == ANY_SUIT && s.IsCurrentPlayerHuman();
    for (vekButton* button : m_apoSuitButtons) {
        // All four buttons get the same position on the top card, so it is their pictures, with
        // the pixel hit test set in Init, that separate the clicks.
        button->SetPosition(m_poDiscard->GetTopCardX(), m_poDiscard->GetTopCardY());
        button->SetVisible(naming);
    }
    m_poMarker->Hide();
    const int suit = s.GetChosenSuit();
    if (suit >= CLUBS && suit <= SPADES)
        PlaceSuitMarker(suit, kMarkerLastCel);
}

// One actor serves all four suits, so its view is set again each time, before the cel that is
// counted within that view. ShowSuitChoice passes the last cel to show the marker at rest.
void CrazyDisplay::PlaceSuitMarker(int suit, i32 cel)
{
    m_poMarker->SetLevel(255);
    m_poMarker->SetView(MarkerView(suit));
    m_poMarker->SetCel(cel);
    m_poMarker->SetPosition(m_poDiscard->GetTopCardX(), m_poDiscard->GetTopCardY());
    m_poMarker->Show();
}

void CrazyDisplay::RefreshCharacters()
{
    for (CrazyPlayerDisplay* player : m_apoPlayers)
        player->PlaceCharacter();
}

void CrazyDisplay::StopAll()
{
    if (crazyRoom)
        StopRoomFlow(*crazyRoom);
    if (m_poMarker)
        m_poMarker->SetCycle(nullptr);
    for (CrazyPlayerDisplay* player : m_apoPlayers)
        player->StopCards();
}

void CrazyDisplay::OnSuitButton(i32 id)
{
    const i32 index = id - CRAZY_BUTTON_SPADES;
    // A click counts only while a suit is still to be named, so a late one cannot change a choice
    // already made.
    if (index < 0 || index >= CRAZY_SUIT_BUTTONS || !crazyState || crazyState->GetChosenSuit() != ANY_SUIT)
        return;
    PlayTableSound(CRAZY_SOUND_SUIT_BUTTON);
    // The buttons go before the game step starts, since no Refresh need happen in between to hide
    // them.
    for (vekButton* button : m_apoSuitButtons)
        button->Hide();
    // The suit is looked up because the buttons are not in suit order: index 0 is spades and index
    // 1 clubs.
    crazyGame->ChooseSuitStep(crazyState->GetCurrentSeat(), kButtonSuits[index]);
}

void CrazyDisplay::ShowStandings()
{
    if (m_poStandings)
        m_poStandings->ShowStandings();
}
