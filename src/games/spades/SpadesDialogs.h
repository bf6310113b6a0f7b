#pragma once
// The two modal dialogs of the Spades table. The standings show both partnerships' scoring sheet
// after every hand and, at the end of a game, who won; the review of tricks shows one trick of
// the current hand, and in browse mode the four hands as dealt, so the player can step through
// the tricks and replay the hand from the trick shown.
#include "games/spades/SpadesDisplay.h"
#include "games/spades/SpadesRecord.h"
#include "base/Types.h"
#include "veklib/vekDialogBox.h"

class vekButton;
class vekGroupBox;
class vekRect;
class vekText;
class vekView;
class SpadesReviewTricksDialog;

class SpadesStandingsDialog : public vekDialogBox {
public:
    SpadesStandingsDialog() : vekDialogBox(true, nullptr) {}
    ~SpadesStandingsDialog() override = default;

    void Build();
    void Show();
    void OnButtonClicked(i32 id) override;

    vekButton* GetOkButton() const { return m_poOk; }
    vekButton* GetReviewButton() const { return m_poReview; }
    vekText* GetLine(i32 team, i32 i) const { return m_apoLines[team][i]; }
    vekText* GetValue(i32 team, i32 i) const { return m_apoValues[team][i]; }
    vekView* GetWinnerMarker() const { return m_poWinnerMarker; }
    vekView* GetReplayNotice() const { return m_poReplayNotice; }
    vekText* GetStatus() const { return m_poStatus; }
    vekGroupBox* GetGroup(i32 team) const { return m_apoGroups[team]; }

private:
    vekButton* m_poOk = nullptr;
    vekButton* m_poReview = nullptr;
    vekGroupBox* m_apoGroups[2] = {};
    vekText* m_apoLines[2][SPADES_SCORE_LINES] = {};
    vekText* m_apoValues[2][SPADES_SCORE_LINES] = {};
    vekView* m_poWinnerMarker = nullptr;
    vekView* m_poReplayNotice = nullptr;
    vekText* m_poStatus = nullptr;
};

// A card of the review: it never moves; a click on a hand card shows the trick it went to.
class SpadesReviewTricksCardDisplay : public SpadesCardDisplay {
public:
    SpadesReviewTricksCardDisplay(i32 seat, SpadesReviewTricksDialog* dialog);
    ~SpadesReviewTricksCardDisplay() override = default;

    bool IsClickable() override { return true; }
    void OnRightClick() override;
    void OnLeftRelease() override { OnRightClick(); }

private:
    SpadesReviewTricksDialog* m_poDialog;
};

class SpadesReviewTricksPlayer : public vekObject {
public:
    SpadesReviewTricksPlayer() = default;
    ~SpadesReviewTricksPlayer() override;

    void Build(i32 seat, SpadesReviewTricksDialog* dialog);
    void Layout(i32 mode, i32 trick);

    SpadesReviewTricksCardDisplay* GetHandCard(i32 i) const { return m_apoHand[i]; }
    vekView* GetPlayedMarker(i32 i) const { return m_apoMarkers[i]; }
    SpadesCardDisplay* GetTrickCard() const { return m_poTrickCard; }
    vekView* GetNamePlate() const { return m_poPlate; }

private:
    SpadesReviewTricksCardDisplay* m_apoHand[SPADES_HAND_SIZE] = {};
    vekView* m_apoMarkers[SPADES_HAND_SIZE] = {};
    SpadesReviewTricksCardDisplay* m_poTrickCard = nullptr;
    vekView* m_poPlate = nullptr;
    vekText* m_poName = nullptr;
    i32 m_iSeat = 0;
};

constexpr i32 SPADES_REVIEW_BROWSE = 0;
constexpr i32 SPADES_REVIEW_LAST_TRICK = 1;

class SpadesReviewTricksDialog : public vekDialogBox {
public:
    SpadesReviewTricksDialog() : vekDialogBox(true, nullptr) {}
    ~SpadesReviewTricksDialog() override;

    void Build();
    void Open(i32 mode, bool keepTrick);
    void Layout();
    void HandleEvent(vekEvent* event) override;
    void OnButtonClicked(i32 id) override;
    // A hand card of the browse mode was clicked: its trick is shown.
    void ShowTrickOf(i32 seat, CardCode card);

    i32 GetMode() const { return m_iMode; }
    i32 GetBrowseTrick() const { return m_iBrowseTrick; }
    // The trick on show in either mode.
    i32 GetShownTrick() const { return m_iMode == SPADES_REVIEW_BROWSE ? m_iBrowseTrick : m_iLastTrick; }
    vekButton* GetButton(i32 id) const;
    vekText* GetTooltip() const { return m_poTooltip; }
    vekText* GetTrickTitle() const { return m_poTrickTitle; }
    vekText* GetWinnerText() const { return m_poWinnerText; }
    vekView* GetLeadMarker() const { return m_poLeadMarker; }
    vekView* GetWinMarker() const { return m_poWinMarker; }
    SpadesReviewTricksPlayer* GetPlayer(i32 seat) const { return m_apoPlayers[seat]; }

private:
    vekButton* m_poOk = nullptr;
    vekButton* m_poReplay = nullptr;
    vekText* m_poTooltip = nullptr;
    vekButton* m_poPrevious = nullptr;
    vekButton* m_poNext = nullptr;
    vekText* m_poTrickTitle = nullptr;
    vekText* m_poWinnerText = nullptr;
    vekView* m_poTrickPanel = nullptr;
    vekView* m_poLeadMarker = nullptr;
    vekView* m_poWinMarker = nullptr;
    vekRect* m_apoSeparators[2][2] = {};
    SpadesReviewTricksPlayer* m_apoPlayers[SPADES_NUM_PLAYERS] = {};
    i32 m_iMode = SPADES_REVIEW_BROWSE;
    i32 m_iBrowseTrick = 1;
    i32 m_iLastTrick = 1;
};
