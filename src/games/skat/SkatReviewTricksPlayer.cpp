/*
 * Lays out one seat of the review from the shared skatState and turns clicks on its hand cards
 * into jumps to a trick. Init creates the views once and must run before Show, which can then be
 * repeated for other tricks. Show places the name, the trick card and its points, then either
 * hides the hand or lets GatherHand collect and sort the cards that ShowHand places and veils. A
 * click runs the other way: the card asks skatState for its trick and passes the number to the
 * dialog.
 */
#include "games/skat/SkatReviewTricksPlayer.h"
#include "shell/WholeText.h"

#include "games/skat/SkatDisplay.h"
#include "games/skat/SkatPlayerDisplay.h"
#include "games/skat/SkatReviewResources.h"
#include "games/skat/SkatReviewTricksDialog.h"
#include "games/skat/SkatState.h"
#include "games/skat/SkatText.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <algorithm>

namespace {

constexpr i32 kPlatePriority = 100;
constexpr i32 kTextAlignment = kAlignHCenter | kAlignVCenter;

// The text box takes the plate's size, at least 1 by 1, and lies one priority above it, 101 over
// 100, so the plate cannot cover its text.
vekText* AddPlateText(SkatReviewTricksDialog* dialog, const vekView* plate)
{
    return dialog->AddText(nullptr, -1, "", kSmallPrintFont, std::max(plate->GetWidth(), 1),
                           std::max(plate->GetHeight(), 1), 0, 0, kPlatePriority + 1, kTextAlignment, -1);
}

}  // namespace

// ---- A card of the review ----

SkatReviewTricksCardDisplay::SkatReviewTricksCardDisplay(i32 seat, SkatReviewTricksDialog* dialog)
    : SkatCardDisplay(seat, dialog), m_dialog(dialog)
{
    owner = seat;
    SetDraggable(false);
}

bool SkatReviewTricksCardDisplay::IsClickable() { return skatState && skatState->GetGameStage() > SKAT_GS_PLAYING; }

void SkatReviewTricksCardDisplay::OnRightClick()
{
    // A trick card has seat -1 and stops here, and so does every card of a conceded hand, which
    // has no trick to jump to.
    if (!skatState || GetSeat() < 0 || GetCard() == EMPTY_CARD || SkatReviewTricksDialog::IsConceded())
        return;
    const int trick = skatState->GetTrickOfCard(GetSeat(), GetCard());
    // Numbers of tricks start at 1; a card without one leaves the review where it is.
    if (trick > 0)
        m_dialog->JumpToTrick(trick);
}

// ---- One player ----

SkatReviewTricksPlayer::~SkatReviewTricksPlayer()
{
    // Only the cards are deleted here; the marks, plates and texts came from the dialog's AddView
    // and AddText.
    for (SkatReviewTricksCardDisplay* card : handCards)
        delete card;
    delete trickCard;
}

void SkatReviewTricksPlayer::Init(i32 player, SkatReviewTricksDialog* dialog)
{
    seat = player;
    m_dialog = dialog;
    for (i32 i = 0; i < SKAT_HAND_SIZE; ++i) {
        handCards[i] = new SkatReviewTricksCardDisplay(player, dialog);
        handCards[i]->Hide();
        playedMarks[i] = dialog->AddView(nullptr, -1, SKAT_VIEW_REVIEW_PLAYED, 0, 0, 1, 0, 255, false);
        playedMarks[i]->Hide();
    }
    // Seat -1 makes OnRightClick ignore this card. Priority 1 keeps it beneath the hand cards,
    // which start at 2.
    trickCard = new SkatReviewTricksCardDisplay(-1, dialog);
    trickCard->SetPriority(1);
    trickCard->Hide();
    pointsPlate = dialog->AddView(nullptr, -1, SKAT_VIEW_REVIEW_POINTS_PLATE, 0, 0, kPlatePriority, 0, 255, false);
    pointsText = AddPlateText(dialog, pointsPlate);
    namePlate = dialog->AddView(nullptr, -1, SKAT_VIEW_REVIEW_NAME_PLATE, 0, 0, kPlatePriority, 0, 255, false);
    nameText = AddPlateText(dialog, namePlate);
}

void SkatReviewTricksPlayer::Show(bool afterHand, i32 trick, bool showDealt)
{
    const SkatReviewPlaces& places = (afterHand ? kSkatReviewAfterHand : kSkatReviewInPlay)[seat];
    PlaceSkatPart(namePlate, places.namePlate.x, places.namePlate.y);
    SetTextWhole(nameText, m_dialog->GetName(seat).c_str(), {kSmallPrintFont, kSmallestPrintFont});
    PlaceSkatPart(nameText, places.namePlate.x, places.namePlate.y);

    // The same views serve every hand, so what an earlier review left showing has to be hidden.
    if (SkatReviewTricksDialog::IsConceded()) {
        trickCard->Hide();
        pointsPlate->Hide();
        pointsText->Hide();
    } else {
        const CardCode card = skatState->GetTrickCard(seat, trick);
        trickCard->SetCard(card);
        trickCard->SetFaceDown(false);
        PlaceSkatPart(trickCard, places.trickCard.x, places.trickCard.y);
        const i32 x = places.trickCard.x + SKAT_REVIEW_POINTS_OFFSET.x;
        const i32 y = places.trickCard.y + SKAT_REVIEW_POINTS_OFFSET.y;
        PlaceSkatPart(pointsPlate, x, y);
        // An empty card has no rank to look up and counts 0.
        const int points = card != EMPTY_CARD ? SkatState::GetCardPoints(GetRank(card)) : 0;
        pointsText->SetText(SkatText(SKAT_TEXT_REVIEW_CARD_POINTS, {SkatNumber(points)}).c_str());
        PlaceSkatPart(pointsText, x, y);
    }
    if (afterHand)
        ShowHand(trick, showDealt);
    else
        HideHand();
}

void SkatReviewTricksPlayer::GatherHand(bool showDealt, CardCode cards[SKAT_HAND_SIZE]) const
{
    const SkatState& s = *skatState;
    // At trick number 4, played is 3: places 0 to 2 take the cards of tricks 1 to 3, and places 3
    // to 9 take hand slots 0 to 6.
    const int played = s.GetTrickNumber() - 1;
    if (!SkatReviewTricksDialog::IsConceded() || showDealt) {
        for (int i = 0; i < SKAT_HAND_SIZE; ++i) {
            if (showDealt)
                cards[i] = s.GetDealtCard(seat, i);
            else
                cards[i] = i < played ? s.GetTrickCard(seat, i + 1) : s.GetHandCard(seat, i - played);
        }
    } else {
        // The cards still held come first, then those played, trick by trick.
        int n = 0;
        // Stops at the first empty slot, so the held cards must lie in the slots without gaps.
        for (int slot = 0; n < SKAT_HAND_SIZE && slot < SKAT_HAND_SLOTS && s.GetHandCard(seat, slot) != EMPTY_CARD; ++slot)
            cards[n++] = s.GetHandCard(seat, slot);
        // With 7 cards held, tricks 1 to 3 supply the other three. The test of t keeps the lookup
        // from going past the last trick.
        for (int t = 1; n < SKAT_HAND_SIZE; ++t) {
            const CardCode card = t <= SKAT_HAND_SIZE ? s.GetTrickCard(seat, t) : EMPTY_CARD;
            if (card == EMPTY_CARD) {
                SKAT_DISPLAY_ASSERT(false);
                break;
            }
            cards[n++] = card;
        }
        // The caller's array arrives uninitialised, so places left over must be emptied; ShowHand
        // hides them.
        std::fill(cards + n, cards + SKAT_HAND_SIZE, EMPTY_CARD);
    }
    SkatState::SortCards(cards, SKAT_HAND_SIZE, s.GetContract());
    if (!s.GetOption(SKAT_CARD_ORDER_CHOICE))
        std::reverse(cards, cards + SKAT_HAND_SIZE);
}

void SkatReviewTricksPlayer::ShowHand(i32 trick, bool showDealt)
{
    CardCode cards[SKAT_HAND_SIZE];
    GatherHand(showDealt, cards);
    const TrickReviewPoint first = kSkatReviewFirstHandCard[seat];
    // Seat 0's hand runs across and the others run down, so card k lies k steps from the first
    // along one axis only.
    const bool across = seat == 0;
    for (i32 k = 0; k < SKAT_HAND_SIZE; ++k) {
        SkatReviewTricksCardDisplay* card = handCards[k];
        vekView* mark = playedMarks[k];
        if (cards[k] == EMPTY_CARD) {
            card->Hide();
            mark->Hide();
            continue;
        }
        const i32 x = first.x + (across ? SKAT_REVIEW_HAND_STEP * k : 0);
        const i32 y = first.y + (across ? 0 : SKAT_REVIEW_HAND_STEP * k);
        // Each card over the one before, so that every index shows.
        const i32 priority = 2 * k + 2;
        card->SetCard(cards[k]);
        card->SetFaceDown(false);
        // Cards take the even priorities 2 to 20 and their veils 3 to 21: each veil covers its own
        // card, stays under the next one, and all remain below the plates at 100.
        if (card->GetPriority() != priority)
            card->SetPriority(priority);
        PlaceSkatPart(card, x, y);
        const int cardTrick = skatState->GetTrickOfCard(seat, cards[k]);
        // With trick 4 shown, the cards of tricks 1 to 3 are veiled; those of trick 4 or later, or
        // of no trick, are not.
        if (cardTrick > 0 && cardTrick < trick) {
            if (mark->GetPriority() != priority + 1)
                mark->SetPriority(priority + 1);
            PlaceSkatPart(mark, x, y);
        } else {
            mark->Hide();
        }
    }
}

void SkatReviewTricksPlayer::HideHand()
{
    for (i32 k = 0; k < SKAT_HAND_SIZE; ++k) {
        handCards[k]->Hide();
        playedMarks[k]->Hide();
    }
}
