#pragma once
// The standings at the end of every hand, and the review of tricks: the last trick, or any trick
// of the finished hand with the hands as dealt, from which the hand can be replayed.
#include "card/TrickReviewDialog.h"
#include "card/TrickStandingsDialog.h"
#include "games/hearts/HeartsDisplay.h"
#include "veklib/vekButton.h"

class vekText;
class vekView;
class HeartsReviewTricksDialog;

class HeartsStandingsDialog : public TrickStandingsDialog {
public:
    void Build();
    void Fill();
    // Seats by ascending score; equal scores keep seat order.
    static void SortSeatsByScore(int order[4]);

protected:
    void EndReplay() override;
    void OpenReview() override;
};

class HeartsShowPassButton : public vekButton {
public:
    explicit HeartsShowPassButton(HeartsReviewTricksDialog* dialog) : m_dialog(dialog) {}
    void OnLeftMouseDown(vekEvent* event) override;
    void OnLeftMouseUp(vekEvent* event) override;

private:
    HeartsReviewTricksDialog* m_dialog;
};

class HeartsReviewTricksCardDisplay : public TrickReviewCard<HeartsCardDisplay> {
public:
    using TrickReviewCard::TrickReviewCard;
};

// A seat of the review with the points of its trick card and the three cards it passed.
class HeartsReviewTricksPlayer : public TrickReviewPlayer {
public:
    ~HeartsReviewTricksPlayer() override;
    void Build(i32 seat, TrickReviewDialog* dialog) override;
    // With showPass, the cards the seat passed in place of its trick card and its points.
    void Show(bool lastTrickMode, i32 trick, bool showPass);
    void ShowPassCards();
    void HidePassCards();

    HeartsReviewTricksCardDisplay* passCards[3] = {};
    vekView* pointsBadge = nullptr;
    vekText* pointsText = nullptr;

protected:
    CardDisplay* MakeCard(i32 seat, TrickReviewDialog* dialog) override;
};

class HeartsReviewTricksDialog : public TrickReviewDialog {
public:
    HeartsReviewTricksDialog();
    // The trick on show, or while Show Pass is held the cards each seat passed.
    void Fill(bool showPass);

    HeartsReviewTricksPlayer* players[4] = {};
    HeartsShowPassButton* showPassButton = nullptr;

protected:
    i32 GetTrickNumber() override;
    CardCode GetCardPlayed(i32 trick, i32 seat) override;
    i32 GetTrickLeader(i32 trick) override;
    i32 GetTrickResult(i32 trick, std::string& sentence) override;
    i32 GetTrickOfCard(CardCode card) override;
    bool IsHandFromFirst() override;
    void CloseStandings() override;
    // Whether to pass again, when the hand passed.
    i32 GetReplayQuestion() override;
    void RewindToTrick(i32 trick, bool again) override;
    TrickReviewPlayer* MakePlayer(i32 seat) override;
    void ShowPlayer(TrickReviewPlayer& player, i32 trick) override;
    // The line of the pass and the Show Pass button.
    void AddExtras() override;
    void LayoutExtras() override;

private:
    bool m_showPass = false;  // while Fill(true) lays the dialog out
};

// Widget ids of the dialogs, beside the review's own.
enum : i32 {
    kStandingsOk = 0,
    kStandingsReview = 2,
    kReviewShowPass = 5,
};
