#pragma once
// The standings at the end of every hand, and the review of tricks: the last trick, or any trick
// of the finished hand with the hands as dealt, from which the hand can be replayed.
#include "games/hearts/HeartsDisplay.h"
#include "veklib/vekButton.h"
#include "veklib/vekDialogBox.h"

class vekText;
class HeartsReviewTricksDialog;

class HeartsStandingsDialog : public vekDialogBox {
public:
    HeartsStandingsDialog() : vekDialogBox(true, nullptr) {}
    void Build();
    void Fill();
    void OnButtonClicked(i32 id) override;
    // Seats by ascending score; equal scores keep seat order.
    static void SortSeatsByScore(int order[4]);
};

class HeartsReviewTricksCardDisplay : public HeartsCardDisplay {
public:
    HeartsReviewTricksCardDisplay(i32 seat, HeartsReviewTricksDialog* dialog);
    bool IsClickable() override { return true; }
    void OnRightClick() override { JumpToTrick(); }
    void OnLeftRelease() override { JumpToTrick(); }

private:
    void JumpToTrick();
    HeartsReviewTricksDialog* m_poDialog;
};

class HeartsShowPassButton : public vekButton {
public:
    explicit HeartsShowPassButton(HeartsReviewTricksDialog* dialog) : m_poDialog(dialog) {}
    void OnLeftMouseDown(vekEvent* event) override;
    void OnLeftMouseUp(vekEvent* event) override;

private:
    HeartsReviewTricksDialog* m_poDialog;
};

class HeartsReviewTricksPlayer : public vekObject {
public:
    void Build(int seat, HeartsReviewTricksDialog* dialog);
    void Show(bool lastTrickMode, int trick, bool showPass);
    void ShowPassCards();
    void HidePassCards();

    int seat = 0;
    HeartsReviewTricksDialog* dialog = nullptr;
    HeartsReviewTricksCardDisplay* passCards[3] = {};
    HeartsReviewTricksCardDisplay* handCards[13] = {};
    vekView* playedMarkers[13] = {};
    HeartsReviewTricksCardDisplay* trickCard = nullptr;
    vekView* pointsBadge = nullptr;
    vekText* pointsText = nullptr;
    vekView* namePlate = nullptr;
    vekText* nameText = nullptr;
};

class HeartsReviewTricksDialog : public vekDialogBox {
public:
    HeartsReviewTricksDialog() : vekDialogBox(true, nullptr) {}
    ~HeartsReviewTricksDialog() override;
    void Build();
    void Open(bool lastTrickMode, bool keepTrick);
    void Fill(bool showPass);
    void HandleEvent(vekEvent* event) override;
    void OnButtonClicked(i32 id) override;

    bool lastTrickMode = true;
    int reviewTrick = 1;
    int lastTrick = 1;
    HeartsReviewTricksPlayer* players[4] = {};
    HeartsShowPassButton* showPassButton = nullptr;
};

// Widget ids of the dialogs.
enum : i32 {
    kStandingsOk = 0,
    kStandingsReview = 2,
    kReviewOk = 1,
    kReviewPrevious = 2,
    kReviewNext = 3,
    kReviewReplay = 4,
    kReviewShowPass = 5,
};
