#pragma once
// One player of the Skat review of tricks: the name plate, the card played to the trick shown
// with its points, and after the hand the ten cards of the hand, those of earlier tricks veiled.
// The review's cards never move; after the hand a click on a hand card shows the trick it went to.
#include "games/skat/SkatCardDisplay.h"
#include "games/skat/SkatRecord.h"
#include "veklib/vekObject.h"

class SkatReviewTricksDialog;
class vekText;
class vekView;

class SkatReviewTricksCardDisplay : public SkatCardDisplay {
public:
    // Seat -1 for a trick card, which belongs to nobody's hand.
    SkatReviewTricksCardDisplay(i32 seat, SkatReviewTricksDialog* dialog);

    // Only after the hand.
    bool IsClickable() override;
    void OnRightClick() override;
    void OnLeftRelease() override { OnRightClick(); }

private:
    SkatReviewTricksDialog* m_dialog;
};

class SkatReviewTricksPlayer : public vekObject {
public:
    ~SkatReviewTricksPlayer() override;

    void Init(i32 seat, SkatReviewTricksDialog* dialog);
    void Show(bool afterHand, i32 trick, bool showDealt);

    SkatReviewTricksCardDisplay* handCards[SKAT_HAND_SIZE] = {};
    vekView* playedMarks[SKAT_HAND_SIZE] = {};
    SkatReviewTricksCardDisplay* trickCard = nullptr;
    vekView* pointsPlate = nullptr;
    vekText* pointsText = nullptr;
    vekView* namePlate = nullptr;
    vekText* nameText = nullptr;
    i32 seat = 0;

private:
    // The ten cards of the hand in the order they are laid out, first at the left or top.
    void GatherHand(bool showDealt, CardCode cards[SKAT_HAND_SIZE]) const;
    void ShowHand(i32 trick, bool showDealt);
    void HideHand();

    SkatReviewTricksDialog* m_dialog = nullptr;
};
