/*
 * Draws the game held in oldMaidState on the main plane and passes clicks on the cards and the
 * hints switch to oldMaidGame. Init builds the seats, the standings dialog, the sparkle props, the
 * switch and the prompt. Refresh then redraws each hand from the state, packing the occupied slots
 * into the seat's first displays, so a display's index need not be its card's slot. Reset stops
 * the room's running script and clears what an animation may have left on the cards and props.
 */
#include "games/oldmaid/OldMaidDisplay.h"

#include "base/RandomNumbers.h"
#include "card/CardRoom.h"
#include "base/MessageTexts.h"
#include "card/TableScript.h"
#include "games/oldmaid/OldMaidDeck.h"
#include "games/oldmaid/OldMaidDialogs.h"
#include "games/oldmaid/OldMaidGame.h"
#include "games/oldmaid/OldMaidResources.h"
#include "games/oldmaid/OldMaidScripts.h"
#include "games/oldmaid/OldMaidState.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "veklib/vekEvent.h"
#include "veklib/vekPlane.h"
#include "veklib/vekProp.h"
#include "veklib/vekText.h"

OldMaidDisplay* oldMaidDisplay = nullptr;

namespace {

// By table position: bottom, left, top, right. The start moves in by the shrink for each card
// the hand holds fewer than 13, so that the hand stays centred.
constexpr TableSeatLayout kSeats[OLDMAID_NUM_PLAYERS] = {
    {245, 369, 155, 295, 1, 0, 0, 9, 0},
    {10, 155, 85, 120, 0, 0, 0, 0, 5},
    {155, 10, 230, 15, 1, 0, 0, 0, 0},
    {530, 155, 500, 120, 0, 0, 0, 0, 5},
};
constexpr i32 kCardSteps[OLDMAID_NUM_PLAYERS] = {25, 15, 20, 15};
// Replaces the step of 15 for the two side columns when all hands are shown, so more of each face
// can be seen.
constexpr i32 kSideStepAllShown = 20;
constexpr OldMaidPairPoints kPairPoints[OLDMAID_NUM_PLAYERS] = {
    {260, 200, 340, 200}, {200, 125, 200, 210}, {260, 125, 340, 125}, {415, 125, 415, 210}};
constexpr i32 kCentredCount = 13;
constexpr i32 kDealStep = 10;

constexpr i32 kCharacterPriority = 100;
// The prompt's line between the middle's pairs and the human's hand, clear of the side hands.
constexpr Rect kPromptRect{140, 278, 500, 294};
constexpr i32 kPromptFont = 110;
constexpr i32 kPromptPriority = 90;
constexpr i32 kFadePriority = 200;
constexpr i32 kSwitchX = 565;
constexpr i32 kSwitchY = 30;
constexpr i32 kSwitchPriority = 10;
constexpr i32 kPlaqueFont = 31;

// Null while there is no shell; Init makes the prompt only when there is a plane.
vekPlane* MainPlane() { return shell ? shell->pMainPlane : nullptr; }

bool IsHuman(int seat) { return oldMaidState && oldMaidState->IsPlayerHuman(seat); }

vekProp* MakeFade()
{
    auto* prop = new vekProp;
    prop->AssignPlane(MainPlane());
    prop->InitView(OLDMAID_VIEW_SPARKLE, 0, 0, kFadePriority, -1);
    prop->Hide();
    return prop;
}

void ClearProp(vekProp* prop)
{
    // A fade may have been cut short, so the level goes back to 255 and the cycle is dropped
    // before the prop is used again.
    prop->SetLevel(255);
    prop->SetCycle(nullptr);
    prop->Hide();
}

}  // namespace

const TableSeatLayout& GetOldMaidSeatLayout(int position) { return kSeats[OldMaidState::GetSeatAtPosition(position)]; }

i32 GetOldMaidCardStep(int position, bool showAllHands)
{
    const TableSeatLayout& seat = GetOldMaidSeatLayout(position);
    return !seat.horizontal && showAllHands ? kSideStepAllShown : kCardSteps[OldMaidState::GetSeatAtPosition(position)];
}

OldMaidPairPoints GetOldMaidPairPoints(int position) { return kPairPoints[OldMaidState::GetSeatAtPosition(position)]; }

void GetOldMaidCardPlace(int position, int index, int count, bool showAllHands, i32* x, i32* y)
{
    const TableSeatLayout& seat = GetOldMaidSeatLayout(position);
    // A hand of 10 cards misses 3, so its start moves by three times the shrink. Only the distance
    // along the run depends on the index: with a step of 25, card 2 lies 50 pixels from the start.
    // A count above 13 would move the start the other way.
    const i32 missing = kCentredCount - count;
    const i32 along = index * GetOldMaidCardStep(position, showAllHands);
    *x = seat.handX + missing * seat.shrinkX + (seat.horizontal ? along : 0);
    *y = seat.handY + missing * seat.shrinkY + (seat.horizontal ? 0 : along);
}

// A card.

OldMaidCardDisplay::OldMaidCardDisplay(i32 seat, i32 index, vekPlane* plane) : CardDisplay(seat, plane), m_iIndex(index)
{
    SetDraggable(false);
}

// The outline is a view of its own, made on demand by SetHighlight, so the card has to delete it;
// it is still null if no highlight was ever asked for.
OldMaidCardDisplay::~OldMaidCardDisplay() { delete m_poHighlight; }

bool OldMaidCardDisplay::AcceptsEvent(vekEvent* event)
{
    // While the flow is busy the card takes no clicks, so a click cannot change the game in the
    // middle of an animation. Hidden displays, those beyond the hand's count, take none either.
    if (!event || event->claimed || IsHidden() || (oldMaidGame && oldMaidGame->IsBusy()) || !ContainsEvent(event))
        return false;
    return event->type == kEventButtonDown && (event->modifiers & (kModLeftButton | kModRightButton)) != 0;
}

void OldMaidCardDisplay::OnLeftMouseDown(vekEvent* event)
{
    // Claimed even when there is no game to tell, since the other displays skip an event that is
    // already claimed.
    event->claimed = true;
    if (oldMaidGame && oldMaidState)
        oldMaidGame->ClickCard(GetSeat(), m_iIndex);
}

i32 OldMaidCardDisplay::GetCardViewNumber()
{
    // The hidden code is tested before the rank is looked at, because it stands for no animal.
    if (m_card == HIDDEN_CARD)
        return OLDMAID_VIEW_BACK;
    return GetRank(m_card) == OLDMAID_TROLL ? OLDMAID_VIEW_TROLL_CARD : OLDMAID_VIEW_ANIMALS;
}

i32 OldMaidCardDisplay::GetCardCelNumber()
{
    const int rank = GetRank(m_card);
    // The animals share one view with a cel for each rank: rank 1 is cel 0 and rank 10 is cel 9.
    // The back and the troll have views of their own and use cel 0.
    return m_card == HIDDEN_CARD || rank == OLDMAID_TROLL ? 0 : rank - 1;
}

void OldMaidCardDisplay::SetHighlight(bool on)
{
    // The view is made on the first call, even one that switches the highlight off. Refresh
    // therefore calls this only for a card that is selected or already highlighted.
    if (!m_poHighlight) {
        m_poHighlight = new vekView;
        m_poHighlight->AssignPlane(MainPlane());
        m_poHighlight->InitView(OLDMAID_VIEW_HIGHLIGHT, GetX(), GetY(), GetPriority() + OLDMAID_HAND_SIZE, -1);
    }
    if (!on) {
        m_poHighlight->Hide();
        return;
    }
    // Above the rest of the hand, so that the whole card's outline shows where the fan covers it.
    m_poHighlight->SetPosition(GetX(), GetY());
    // Refresh gives the cards priorities from 1 to OLDMAID_HAND_SIZE, so adding the hand size puts
    // the outline above the last card even for the first one. Position and priority are set again
    // each time because the display may have moved since.
    m_poHighlight->SetPriority(GetPriority() + OLDMAID_HAND_SIZE);
    m_poHighlight->Show();
}

bool OldMaidCardDisplay::IsHighlighted() const { return m_poHighlight && !m_poHighlight->IsHidden(); }

void OldMaidCardDisplay::StartFade() { SetCycle(new OldMaidFadeCycle); }

// A seat.

OldMaidPlayerDisplay::~OldMaidPlayerDisplay()
{
    for (OldMaidCardDisplay*& card : m_apoCards) {
        delete card;
        card = nullptr;
    }
}

void OldMaidPlayerDisplay::Init(i32 seat)
{
    m_iSeat = seat;
    PlaceCharacter();
    for (i32 i = 0; i < OLDMAID_HAND_SIZE; ++i) {
        // A second Init keeps the displays already made and only hides them.
        if (!m_apoCards[i])
            m_apoCards[i] = new OldMaidCardDisplay(seat, i, MainPlane());
        m_apoCards[i]->Hide();
    }
}

void OldMaidPlayerDisplay::PlaceCharacter()
{
    // Without a character in the seat there is nothing to place, and the rest of the table still
    // works.
    Character* character = shell ? shell->GetCharacter(m_iSeat) : nullptr;
    if (!character)
        return;
    const TableSeatLayout& layout = GetOldMaidSeatLayout(OldMaidState::GetPositionOfSeat(m_iSeat));
    character->SetPriority(kCharacterPriority);
    character->SetPosition(layout.characterX, layout.characterY);
    if (Plaque* plaque = character->GetPlaque())
        if (vekText* name = plaque->GetNameText())
            name->SetFont(kPlaqueFont);
    character->Show(false, 0);
}

void OldMaidPlayerDisplay::Refresh(bool charactersOnly)
{
    PlaceCharacter();
    if (charactersOnly || !oldMaidState || !oldMaidDisplay)
        return;
    const OldMaidState& s = *oldMaidState;
    // All displays are hidden first, so those past the hand's present count stay hidden when the
    // loop below has shown the others.
    for (OldMaidCardDisplay* card : m_apoCards) {
        card->SetLevel(255);
        card->Hide();
    }
    const bool showAll = oldMaidDisplay->GetShowAllHands();
    // The computer players' cards turn face up once the flow has marked the end of the game, or
    // from the start when all hands are shown.
    const bool faceDown = !IsHuman(m_iSeat) && !showAll && !(oldMaidGame && oldMaidGame->HasGameEndStarted());
    const bool humanToMove = s.IsCurrentPlayerHuman() && s.GetCurrentPlayer() == m_iSeat;
    const int position = OldMaidState::GetPositionOfSeat(m_iSeat);
    const int count = s.GetCardCount(m_iSeat);
    int j = 0;
    // k runs over the slots of the hand and j over the displays. With cards in slots 0, 3 and 4,
    // displays 0, 1 and 2 show them side by side, with no gap where a card has gone.
    for (int k = 0; k < OLDMAID_HAND_SIZE; ++k) {
        const CardCode code = s.GetCard(m_iSeat, k);
        if (code == EMPTY_CARD)
            continue;
        OldMaidCardDisplay* card = m_apoCards[j];
        i32 x = 0, y = 0;
        GetOldMaidCardPlace(position, j, count, showAll, &x, &y);
        card->SetCard(faceDown ? HIDDEN_CARD : code);
        card->SetPosition(x, y);
        // The priority follows the slot, so each card lies over the one before it.
        card->SetPriority(k + 1);
        // A selection is kept by slot without a seat, so it is shown only in the hand of the human
        // whose turn it is; in other hands the same slot number must not light up.
        if (card->IsHighlighted() || s.IsSelected(k))
            card->SetHighlight(humanToMove && s.IsSelected(k));
        card->Show();
        ++j;
    }
}

void OldMaidPlayerDisplay::GetDealPosition(i32 n, i32* x, i32* y) const
{
    // Cards being dealt lie 10 pixels apart from the layout's start, without the centring of
    // GetOldMaidCardPlace, as the hand is not complete yet.
    const TableSeatLayout& layout = GetOldMaidSeatLayout(OldMaidState::GetPositionOfSeat(m_iSeat));
    *x = layout.handX + (layout.horizontal ? n * kDealStep : 0);
    *y = layout.handY + (layout.horizontal ? 0 : n * kDealStep);
}

void OldMaidPlayerDisplay::ChangeToTroll(vekScript* caller)
{
    if (!caller)
        return;
    // The change runs inside the caller's script, so a call without a caller does nothing.
    caller->SetSubScript(new OldMaidChangeToTrollScript(m_iSeat));
    caller->Wait(0);
}

// The hints switch.

bool OldMaidTutorialSwitch::AcceptsEvent(vekEvent* event)
{
    // Only the left button works here, and unlike a card the switch does not ask whether the flow
    // is busy.
    return event && !event->claimed && event->type == kEventButtonDown && (event->modifiers & kModLeftButton) &&
           ContainsEvent(event);
}

void OldMaidTutorialSwitch::OnLeftMouseDown(vekEvent* event)
{
    event->claimed = true;
    if (oldMaidGame && oldMaidState)
        oldMaidGame->ToggleHints();
}

void OldMaidTutorialSwitch::Show()
{
    // The setting is read at each Show, so a Refresh after a toggle is enough to change the
    // picture.
    SetCel(OldMaidGame::AreHintsOn() ? OLDMAID_SWITCH_ON : OLDMAID_SWITCH_OFF);
    vekView::Show();
}

// The table.

OldMaidDisplay::~OldMaidDisplay()
{
    for (OldMaidPlayerDisplay*& player : m_apoPlayers) {
        delete player;
        player = nullptr;
    }
    // The prompt is not deleted with these: it came from the plane's AddText, while the others
    // were made with new.
    delete m_poStandings;
    delete m_poFadeA;
    delete m_poFadeB;
    delete m_poSwitch;
}

void OldMaidDisplay::Init()
{
    if (shell)
        shell->SetWindowTitle(GetText(OLDMAID_TEXT_TITLE));
    if (cardRoom)
        cardRoom->SetPicture(OLDMAID_VIEW_TABLE);
    // The global function, not the member of the same name. The answer is kept until the next
    // Init, so all hands are drawn by the same rule in between.
    m_bShowAllHands = ::GetShowAllHands();
    for (i32 seat = 0; seat < OLDMAID_NUM_PLAYERS; ++seat) {
        if (!m_apoPlayers[seat])
            m_apoPlayers[seat] = new OldMaidPlayerDisplay;
        m_apoPlayers[seat]->Init(seat);
    }
    // The objects below are made only if they are still missing, so Init can run again without
    // making a second set.
    if (!m_poStandings) {
        m_poStandings = new OldMaidStandingsDialog;
        m_poStandings->Build();
        m_poStandings->Close();
    }
    if (!m_poFadeA)
        m_poFadeA = MakeFade();
    if (!m_poFadeB)
        m_poFadeB = MakeFade();
    if (!m_poSwitch) {
        m_poSwitch = new OldMaidTutorialSwitch;
        m_poSwitch->AssignPlane(MainPlane());
        m_poSwitch->InitView(OLDMAID_VIEW_HINTS_SWITCH, kSwitchX, kSwitchY, kSwitchPriority, -1);
    }
    m_poSwitch->Show();
    if (!m_poPrompt && MainPlane()) {
        m_poPrompt = MainPlane()->AddText(nullptr, -1, "", kPromptFont, kPromptRect.right - kPromptRect.left,
                                          kPromptRect.bottom - kPromptRect.top, kPromptRect.left, kPromptRect.top,
                                          kPromptPriority, kAlignHCenter | kAlignVCenter, -1);
        m_poPrompt->Hide();
    }
}

void OldMaidDisplay::ShowPrompt(const std::string& text)
{
    if (!m_poPrompt)
        return;
    m_poPrompt->SetText(text.c_str());
    m_poPrompt->SetVisible(!text.empty());
}

OldMaidCardDisplay* OldMaidDisplay::GetCard(i32 seat, i32 index) const
{
    // Any seat or index out of range, or a seat not yet built, gives null, so callers must test
    // the result.
    if (seat < 0 || seat >= OLDMAID_NUM_PLAYERS || index < 0 || index >= OLDMAID_HAND_SIZE || !m_apoPlayers[seat])
        return nullptr;
    return m_apoPlayers[seat]->GetCard(index);
}

void OldMaidDisplay::Refresh()
{
    for (OldMaidPlayerDisplay* player : m_apoPlayers)
        if (player)
            player->Refresh(false);
    if (cardRoom && oldMaidState) {
        // A negative dealer means that there is none, and the marker is hidden.
        if (oldMaidState->GetDealer() >= 0)
            cardRoom->ShowSeatMarker(oldMaidState->GetDealer());
        else
            cardRoom->HideSeatMarker();
    }
    if (m_poSwitch)
        m_poSwitch->Show();
}

void OldMaidDisplay::PlaceCharacters()
{
    // Only the characters move; the cards stay as they were last drawn.
    for (OldMaidPlayerDisplay* player : m_apoPlayers)
        if (player)
            player->Refresh(true);
}

void OldMaidDisplay::Reset()
{
    ShowPrompt("");
    if (cardRoom && cardRoom->GetScript()) {
        // The sub-script holds the running animation. It is dropped before the wait is cancelled,
        // so the room's script is left with neither.
        vekScript* script = cardRoom->GetScript();
        if (script->GetSubScript())
            script->SetSubScript(nullptr);
        script->CancelWait();
    }
    // This also clears the busy flag, which would otherwise keep the cards from taking clicks
    // after an animation that was cut off.
    if (oldMaidGame)
        oldMaidGame->ClearFlags();
    for (OldMaidPlayerDisplay* player : m_apoPlayers)
        for (i32 i = 0; player && i < OLDMAID_HAND_SIZE; ++i) {
            OldMaidCardDisplay* card = player->GetCard(i);
            ClearProp(card);
            // Without this a card stopped in flight would go on moving after the reset.
            card->SetMotion(nullptr);
            card->SetHighlight(false);
        }
    for (vekProp* fade : {m_poFadeA, m_poFadeB})
        if (fade)
            ClearProp(fade);
}

void OldMaidDisplay::ShowStandings()
{
    if (m_poStandings)
        m_poStandings->ShowResult();
}

void OldMaidDisplay::PlayCardSound(CardCode card, vekScript* client)
{
    const int rank = GetRank(card);
    // The animals' sounds are numbered by rank from 1, so the cat uses the base plus 1. The troll
    // has two sounds of its own, one of which is picked at random.
    i32 sound = OLDMAID_SOUND_ANIMALS + rank;
    if (rank == OLDMAID_TROLL)
        sound = OLDMAID_SOUND_TROLL_CARD + RandomBelow(2);
    PlayTableSound(sound, client);
}
