/*
 * Draws one card with its selection mark and turns mouse events on it into marks, drags and plays.
 * The card object holds position, priority and face, and Update copies them to the screen, so each
 * change to the card here is followed by Update. A press starts a drag or plays at once; a release
 * over the play area tries the play, and a refused card goes back to where the drag began. Plays
 * leave as moves through the game.
 */
#include "games/pinochle/PinochleCardActor.h"

#include "card/CardCodes.h"
#include "card/CardViews.h"
#include "games/pinochle/PinochleCardChecks.h"
#include "games/pinochle/PinochleGame.h"
#include "games/pinochle/PinochleResources.h"
#include "shell/Shell.h"
#include "veklib/vekEvent.h"

namespace {

// The stock phase of the two-hand game, when any card may be played.
constexpr int kTwoHandStockTricks = 12;

}  // namespace

PinochleCardActor::PinochleCardActor(PinochleCard& card, PinochleGame& game, PinochleCardChecks& checks,
                                     vekPlane* plane)
    : m_card(card), m_game(game), m_checks(checks)
{
    Hide();
    AssignPlane(plane);
    SetView(GetCardViewNumber(MakeCard(card.rank, card.suit), false));
    vekProp::Init();
    m_mark.Hide();
    m_mark.AssignPlane(plane);
    m_mark.SetView(PIN_VIEW_SELECTION_MARK);
    m_mark.Init();
    Update();
}

PinochleCardActor::~PinochleCardActor() = default;

// Each property is set only when it differs, which spares needless changes to the view. The mark
// gets the card's priority plus 1 so that it lies directly over its card.
void PinochleCardActor::Update()
{
    if (!m_card.shown) {
        Hide();
        m_mark.Hide();
        return;
    }
    const CardCode code = MakeCard(m_card.rank, m_card.suit);
    const i32 view = m_card.faceUp ? GetCardViewNumber(code, false) : shell->GetCardBackView();
    const i32 cel = m_card.faceUp ? GetCardCelNumber(code) : 0;
    if (GetView() != view)
        SetView(view);
    if (GetCel() != cel)
        SetCel(cel);
    // A flying card follows its motion to the place the card already holds.
    if (GetMotion() == nullptr && (GetX() != m_card.x || GetY() != m_card.y))
        SetPosition(m_card.x, m_card.y);
    if (GetPriority() != m_card.priority)
        SetPriority(m_card.priority);
    Show();
    if (m_card.markShown) {
        m_mark.SetPosition(m_card.x, m_card.y);
        m_mark.SetPriority(m_card.priority + 1);
        m_mark.Show();
    } else {
        m_mark.Hide();
    }
}

// Before all have melded any human's card may react, once trump is chosen in an auction game.
// Afterwards it must be the current player's, unless this is the two-hand game or meldShowMode is
// 2. An owner whose card already lies in the trick is shut out, as is everyone while the trick is
// full.
bool PinochleCardActor::MayAct() const
{
    const PinochlePlayer* owner = m_card.owner;
    if (!m_checks.MayHumanAct() || owner == nullptr || owner->cardPlayed != nullptr || m_game.IsTrickFull() ||
        !m_game.PlayerIsHumanAtThisGame(owner))
        return false;
    if (!m_game.trumpChosen && m_game.IsAuctionGame())
        return false;
    return !m_game.AllMelded() || m_game.GetGameType() == PGT_TWOHANDPINOCHLE || owner == m_game.CurrentPlayer() ||
           m_game.meldShowMode == 2;
}

void PinochleCardActor::HandleEvent(vekEvent* event)
{
    // Mouse moves pass even when claimed, so a drag keeps following the pointer across other
    // objects.
    if (event->claimed && event->type != kEventMouseMove)
        return;
    const bool onCard = ContainsEvent(event);
    // Claimed even if the card may not act, so that a press on it does not reach what handles the
    // event later.
    if (event->type == kEventButtonDown && onCard)
        event->claimed = true;
    if (!MayAct())
        return;
    switch (event->type) {
    case kEventButtonDown:
        if (onCard && m_card.owner == m_game.CurrentPlayer())
            PressedOn(event);
        break;
    case kEventMouseMove:
        if (m_drag.dragging) {
            // The offset keeps the grabbed point under the pointer: a card at x 100 pressed at 130
            // has offset 30, and a pointer at 200 puts it at 170.
            m_card.x = event->x - m_drag.offsetX;
            m_card.y = event->y - m_drag.offsetY;
            Update();
        }
        break;
    case kEventButtonUp: Released(event); break;
    default: break;
    }
}

// The right button plays without a drag, but not while melds are being chosen. The left button
// toggles the mark during meld selection and otherwise starts a drag, saving place and priority
// first because dragging overwrites them in the card itself.
void PinochleCardActor::PressedOn(vekEvent* event)
{
    const bool twoHand = m_game.GetGameType() == PGT_TWOHANDPINOCHLE;
    if ((event->modifiers & kModRightButton) && !m_drag.dragging) {
        if ((!m_game.AllMelded() && !twoHand) || (twoHand && m_game.meldShowMode == 1))
            return;
        TryPlay();
    } else if ((event->modifiers & kModLeftButton) && !m_drag.dragging) {
        if (!m_game.AllMelded() && m_game.meldShowMode == 1) {
            m_card.ToggleMark();
            Update();
            return;
        }
        m_drag.dragging = true;
        m_drag.offsetX = event->x - m_card.x;
        m_drag.offsetY = event->y - m_card.y;
        m_drag.savedX = m_card.x;
        m_drag.savedY = m_card.y;
        m_drag.savedPriority = m_card.priority;
        m_card.priority = kPinDragPriority;
        Update();
    }
}

void PinochleCardActor::Released(vekEvent* event)
{
    if (!(event->modifiers & kModLeftButton) || !m_drag.dragging)
        return;
    event->claimed = true;
    m_drag.dragging = false;
    if (!ContainsEvent(event))
        return;
    // The order of the test matters: a card dropped outside the play area goes back without
    // TryPlay, so no message about an illegal play appears.
    if (!PinochleGame::IsInPlayArea(m_card) || !TryPlay())
        PutBack();
}

// In the two-hand game any card passes up to and including trick 12; from trick 13 the legal check
// decides. True means the move was sent, false that the reason was shown and the card is still
// where it was dropped.
bool PinochleCardActor::TryPlay()
{
    i16 reason = 0;
    if (m_checks.IsLegalPlay(&m_card, &reason) ||
        (m_game.GetGameType() == PGT_TWOHANDPINOCHLE && m_game.trickNumber <= kTwoHandStockTricks)) {
        SendPlay();
        return true;
    }
    m_checks.ShowIllegalReason(reason);
    return false;
}

void PinochleCardActor::SendPlay()
{
    // Needs an owner, which MayAct has checked before any event leads here. The index is the
    // card's present place in that hand, sent along with its card byte.
    const i32 index = m_card.owner->hand.IndexOf(&m_card);
    m_game.SendPlay(m_card.GetCardByte(), static_cast<u8>(index));
}

void PinochleCardActor::PutBack()
{
    m_card.x = m_drag.savedX;
    m_card.y = m_drag.savedY;
    m_card.priority = m_drag.savedPriority;
    Update();
}
