// One seat of the Tarot table: its character with the contract badge, its hand fanned from the
// record, its card on the trick and the badges of its declarations.
#include "games/tarot/TarotDisplay.h"

#include "card/CardRoom.h"
#include "card/MoveFeature.h"
#include "card/TableLayout.h"
#include "games/tarot/TarotCardDisplay.h"
#include "games/tarot/TarotDisplayPlane.h"
#include "games/tarot/TarotDisplayResources.h"
#include "games/tarot/TarotSettings.h"
#include "games/tarot/TarotState.h"
#include "base/MessageTexts.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

namespace {

constexpr i32 kHandPriority = 10;
// Base for the side hands when all hands are shown, which lifts them above the badges at 200.
constexpr i32 kAllShownPriority = 400;
constexpr i32 kBadgePriority = 200;
constexpr i32 kBadgeDy = 64;

Character* CharacterOf(int seat) { return shell ? shell->GetCharacter(seat) : nullptr; }

}  // namespace

// Frees the card displays that Init made with new. The loop variable is a reference to the
// pointer, so the array entry itself is cleared. The badges and overlays were made through the
// plane and are not deleted here.
TarotPlayerDisplay::~TarotPlayerDisplay()
{
    for (TarotCardDisplay*& card : m_handCards) {
        delete card;
        card = nullptr;
    }
    delete m_trickCard;
    m_trickCard = nullptr;
}

// Builds all the seat's features once, hidden; Refresh later only moves, shows and hides them.
// Call it once per object, since it overwrites the card pointers without freeing earlier ones.
void TarotPlayerDisplay::Init(int seat)
{
    m_seat = seat;
    TarotSeatLayout layout{};
    TarotDisplay::GetSeatLayout(seat, &layout);
    Character* character = CharacterOf(seat);
    if (character) {
        // The foot of the own hand reaches down over the player's own look.
        LaySeatFigureUnderHands(*character, kHandPriority);
        character->SetPosition(layout.characterX, layout.characterY);
    }
    vekPlane* plane = GetTarotMainPlane();
    for (int k = 0; k < TAROT_MAX_HAND; ++k) {
        m_handCards[k] = new TarotCardDisplay(seat, plane);
        m_handCards[k]->Hide();
        // The position and priority are only placeholders: Refresh sets both from the card the
        // overlay marks.
        m_refusalOverlays[k] = AddTarotView(plane, TAROT_VIEW_REFUSAL, 0, 0, 1);
        if (m_refusalOverlays[k])
            m_refusalOverlays[k]->Hide();
    }
    m_trickCard = new TarotCardDisplay(seat, plane);
    m_trickCard->Hide();
    Plaque* plaque = character ? character->GetPlaque() : nullptr;
    // The badge lies 100 above the character's plaque, or at 100 without one, and its text one
    // step higher so that the ribbon never covers it.
    m_contractBadge = AddTarotView(plane, TAROT_VIEW_CONTRACT_BADGE, 0, 0, (plaque ? plaque->GetPriority() : 0) + 100);
    if (m_contractBadge)
        m_contractText = AddTarotText(plane, "", TAROT_FONT_LABEL, m_contractBadge->GetWidth(),
                                      m_contractBadge->GetHeight(), 0, 0, m_contractBadge->GetPriority() + 1,
                                      kAlignHCenter | kAlignVCenter);
    PlaceContractBadge();
    m_poigneeBadge = AddTarotView(plane, TAROT_VIEW_POIGNEE_BADGE, 0, 0, kBadgePriority);
    m_misereBadge = AddTarotView(plane, TAROT_VIEW_MISERE_BADGE, 0, 0, kBadgePriority);
    m_slamBadge = AddTarotView(plane, TAROT_VIEW_SLAM_BADGE, 0, 0, kBadgePriority);
    // Nothing shows before the first refresh.
    for (vekFeature* feature : {static_cast<vekFeature*>(m_contractBadge), static_cast<vekFeature*>(m_contractText),
                                static_cast<vekFeature*>(m_poigneeBadge), static_cast<vekFeature*>(m_misereBadge),
                                static_cast<vekFeature*>(m_slamBadge)})
        if (feature)
            feature->Hide();
}

void TarotPlayerDisplay::PlaceContractBadge()
{
    // The seat test guards the index into kRibbons below.
    if (!m_contractBadge || !m_contractText || m_seat < 0 || m_seat >= TAROT_NUM_PLAYERS)
        return;
    // Each bid's ribbon lies on open table at the foot of its seat's hand (South's beside its
    // figure): on a plate it hid the name's second line, and the table has no other room that
    // every hand, plate, score box, the bid box, the chien and the trick leave free while all four
    // bids show.
    static constexpr struct {
        i32 x, y;
    } kRibbons[TAROT_NUM_PLAYERS] = {{346, 420}, {13, 438}, {372, 99}, {544, 438}};
    const i32 x = kRibbons[m_seat].x;
    const i32 y = kRibbons[m_seat].y;
    // Leaves a ribbon that is already in place alone, as a move would redraw it.
    if (m_contractBadge->GetRect().left == x && m_contractBadge->GetRect().top == y)
        return;
    m_contractBadge->SetPosition(x, y);
    // The text box has the ribbon's size but sits slightly up and left: seat 0's ribbon at 346,420
    // puts its text at 345,418.
    m_contractText->SetPosition(x - 1, y - 2);
}

// Gives the spot for the n-th card dealt to this seat. Seat 2 spreads to the right and seats 1 and
// 3 downwards, 10 pixels a card, so n = 5 lands 50 pixels along; seat 0 collects every card at one
// spot, its character's x and its hand's y.
void TarotPlayerDisplay::GetDealPosition(int n, i32* x, i32* y) const
{
    TarotSeatLayout layout{};
    TarotDisplay::GetSeatLayout(m_seat, &layout);
    *x = layout.handX;
    *y = layout.handY;
    if (m_seat == 0)
        *x = layout.characterX;
    else if (m_seat == 2)
        *x += 10 * n;
    else
        *y += 10 * n;
}

void TarotPlayerDisplay::ShowCharacter()
{
    if (Character* character = CharacterOf(m_seat)) {
        LaySeatFigureUnderHands(*character, kHandPriority);
        character->Show(false, 0);
    }
    if (!tarotState || !m_poigneeBadge)
        return;
    const TarotRecord& r = tarotState->GetRecord();
    const TarotPlayerRecord& p = r.players[m_seat];
    // Zero means there is no bid to show. A pass has its own text id, while the real bids use
    // consecutive ids starting with prise at TAROT_TEXT_BID_NAME.
    i32 name = 0;
    if (p.bid == TAROT_PASS)
        name = TAROT_TEXT_BID_NAME_PASS;
    else if (p.bid >= TAROT_PRISE && p.bid <= TAROT_GARDE_CONTRE)
        name = TAROT_TEXT_BID_NAME + p.bid - TAROT_PRISE;
    // Every seat's bid shows until the chien is taken; from that phase on only the taker's stays.
    const bool contract = name != 0 && (r.phase < TAROT_PHASE_TAKE_CHIEN || m_seat == r.taker);
    if (contract)
        PlaceContractBadge();
    if (m_contractBadge && m_contractText) {
        m_contractBadge->SetVisible(contract);
        m_contractText->SetVisible(contract);
        if (contract)
            m_contractText->SetText(::GetText(name));
    }
    TarotSeatLayout layout{};
    TarotDisplay::GetSeatLayout(m_seat, &layout);
    const i32 y = layout.characterY + kBadgeDy;
    // Each badge has a fixed offset, so one that is hidden leaves a gap and the others do not
    // shift.
    const struct {
        vekView* badge;
        bool shown;
        i32 dx;
    } badges[] = {{m_poigneeBadge, p.poigneeLevel >= 1, 20}, {m_misereBadge, p.misere != 0, 40},
                  {m_slamBadge, p.slamAnnounced != 0, 60}};
    m_poigneeBadge->SetView(TAROT_VIEW_POIGNEE_BADGE);
    for (const auto& b : badges) {
        b.badge->SetVisible(b.shown);
        if (b.shown)
            b.badge->SetPosition(layout.characterX + b.dx, y);
    }
}

// Brings the seat's features in line with the record. It can be called at any time after Init, and
// it also sorts the hand in the record.
void TarotPlayerDisplay::Refresh()
{
    if (!tarotState || !m_trickCard)
        return;
    // Only what changes is hidden, moved or shown: each of those redraws its place.
    ShowCharacter();

    TarotRecord& r = tarotState->Record();
    TarotPlayerRecord& p = r.players[m_seat];
    TarotSeatLayout layout{};
    TarotDisplay::GetSeatLayout(m_seat, &layout);
    if (p.cardPlayed != EMPTY_CARD) {
        m_trickCard->SetCard(p.cardPlayed);
        MoveFeature(m_trickCard, layout.trickX, layout.trickY);
        m_trickCard->Show();
    } else {
        m_trickCard->Hide();
    }

    const bool showAll = tarotDisplay && tarotDisplay->GetShowAllHands();
    const int count = CountTarotCardsInSuit(p.hand, TAROT_MAX_HAND, 0);
    i32 x = layout.handX, y = layout.handY, base = kHandPriority;
    if (m_seat == 1 || m_seat == 3) {
        // Each card short of a full hand moves the fan 5 pixels down, half the closed spacing of
        // 10, which keeps it centred. Above a full hand the term turns negative and the 20 below
        // offsets part of it: six extra cards give -30 + 20, so 10 up.
        y += (TAROT_HAND_SIZE - count) * 5;
        if (showAll) {
            base = kAllShownPriority;
            y -= 25;
        }
        if (count > TAROT_HAND_SIZE)
            y += 20;
    } else if (m_seat == 0) {
        // The same for seat 0 along x: six extra cards give -48 + 40, so 8 to the left.
        x += (TAROT_HAND_SIZE - count) * 8;
        if (count > TAROT_HAND_SIZE)
            x += 40;
    }
    // This reorders the record's own hand, and the slot numbers used below rely on that order.
    SortCardsBySuitOrder(p.hand, TAROT_MAX_HAND, TAROT_SUIT_ORDER);
    const bool ascending = TarotSettings::GetAscendingOrder();
    // Computer hands turn face up by themselves once the trick number has passed the last trick.
    const bool faceDown = !IsTarotSeatHuman(m_seat) && !showAll && r.trickNumber <= TAROT_NUM_TRICKS;
    const bool markRefusals = TarotSettings::GetMarkUnplayable() && r.phase == TAROT_PHASE_PLAY;
    int k = 0;
    for (int i = 0; i < TAROT_MAX_HAND; ++i) {
        // Descending order walks the same sorted slots from the end. Empty slots are skipped, and
        // k advances only for real cards, so the displays stay packed from 0.
        const int slot = ascending ? i : TAROT_MAX_HAND - 1 - i;
        const CardCode card = p.hand[slot];
        if (card == EMPTY_CARD)
            continue;
        TarotCardDisplay* display = m_handCards[k];
        display->SetCard(faceDown ? HIDDEN_CARD : card);
        MoveFeature(display, x, y);
        if (layout.horizontal) {
            // Cards lie 18 apart when readable and 10 when closed; a hand holding more than the
            // usual number narrows this to 14 or 6.
            x += m_seat == 0 || showAll ? 18 : 10;
            if (count > TAROT_HAND_SIZE)
                x -= 4;
        } else {
            y += showAll ? 20 : 10;
        }
        // Steps of two leave a free priority above each card for its refusal overlay. With base
        // 10, ascending slots 0 and 1 get 11 and 13; in descending order the last two slots get 12
        // and 14. Either way a later card covers the one before it.
        display->SetPriority(ascending ? base + 1 + 2 * slot : base + 2 * (TAROT_MAX_HAND - slot));
        display->Show();
        int reason = 0;
        vekView* overlay = m_refusalOverlays[k];
        // Only the verdict counts here; the reason is discarded. The overlay is placed after the
        // card because it copies the card's position and priority.
        if (markRefusals && overlay && display->IsClickable() && !tarotState->CanPlayCard(m_seat, card, &reason)) {
            overlay->SetPriority(display->GetPriority() + 1);
            MoveFeature(overlay, display->GetRect().left, display->GetRect().top);
            overlay->Show();
        } else if (overlay) {
            overlay->Hide();
        }
        ++k;
    }
    // k continues from the cards just placed, so displays left over from a larger hand disappear.
    for (; k < TAROT_MAX_HAND; ++k) {
        m_handCards[k]->Hide();
        if (m_refusalOverlays[k])
            m_refusalOverlays[k]->Hide();
    }
}
