#pragma once
// The Spades table on the room's main plane: the seats' characters with their plaques, the fanned
// hands, the cards on the table, the partnerships' score panel, the spade indicator, the bid panel
// of a human bidder and the buttons of the last-trick review and of stopping a replay. Everything
// is redrawn from the state's current record on every Refresh; the display keeps no game data.
// It also owns the two standings dialogs and the review-of-tricks dialog.
#include "card/HandCardDisplay.h"
#include "card/TableLayout.h"
#include "games/spades/SpadesRecord.h"
#include "base/Types.h"
#include "veklib/vekObject.h"

class SpadesReviewTricksDialog;
class SpadesStandingsDialog;
class vekButton;
class vekPlane;
class vekText;
class vekView;

// Buttons of the table (their ids reach SpadesDisplay::OnButtonClicked through the room).
constexpr i32 SPADES_BUTTON_NIL = 0;
constexpr i32 SPADES_BUTTON_LOOK = 100;
constexpr i32 SPADES_BUTTON_REVIEW = 103;
constexpr i32 SPADES_BUTTON_STOP_REPLAY = 104;

class SpadesCardDisplay : public HandCardDisplay {
public:
    SpadesCardDisplay(i32 seat, vekPlane* plane);
    ~SpadesCardDisplay() override = default;

protected:
    bool IsTableBusy() override;
    bool IsSeatToMove() override;
    bool IsLegalPlay(CardCode card, int* reason) override;
    void PlayCard(CardCode card) override;
    void RefusePlay(int reason) override;
};

class SpadesPlayerDisplay : public vekObject {
public:
    SpadesPlayerDisplay() = default;
    ~SpadesPlayerDisplay() override;

    void Init(i32 seat);
    void Refresh();
    void RefreshPlaque();

    SpadesCardDisplay* GetHandCard(i32 index) const { return m_apoHand[index]; }
    SpadesCardDisplay* GetTableCard() const { return m_poTable; }
    // The hand card display showing the card; null when none does.
    SpadesCardDisplay* FindHandCard(CardCode card) const;

private:
    i32 m_iSeat = 0;
    SpadesCardDisplay* m_apoHand[SPADES_HAND_SIZE] = {};
    SpadesCardDisplay* m_poTable = nullptr;
};

class SpadesScoreDisplay : public vekObject {
public:
    SpadesScoreDisplay() = default;
    ~SpadesScoreDisplay() override;

    void Init();
    void Refresh();

    vekView* GetPanel() const { return m_poPanel; }
    vekText* GetNames(i32 team) const { return m_apoNames[team]; }
    vekText* GetScore(i32 team) const { return m_apoScore[team]; }

private:
    vekView* m_poPanel = nullptr;
    vekText* m_apoNames[2] = {};
    vekText* m_apoScore[2] = {};
};

class SpadesBidDisplay : public vekObject {
public:
    SpadesBidDisplay() = default;
    ~SpadesBidDisplay() override;

    void Init();
    void Show();
    void Hide();

    vekView* GetPanel() const { return m_poPanel; }
    vekButton* GetNumberButton(i32 bid) const { return m_apoNumbers[bid - 1]; }
    vekButton* GetLookButton() const { return m_poLook; }
    vekButton* GetNilButton() const { return m_poNil; }
    bool IsShown() const;

private:
    vekView* m_poPanel = nullptr;
    vekButton* m_apoNumbers[SPADES_HAND_SIZE] = {};
    vekButton* m_poLook = nullptr;
    vekButton* m_poNil = nullptr;
    vekText* m_poCaption = nullptr;
};

class SpadesDisplay : public vekObject {
public:
    SpadesDisplay() = default;
    ~SpadesDisplay() override;

    void Init();
    void Refresh();
    void RefreshPlaques();
    void ShowStandings();
    void ShowBidPanel();
    void HideBidPanel();
    void ShowIllegalPlay(i32 reason);
    void StopAnimations();
    void OnButtonClicked(i32 id);
    // The table's place of the seat; a seat outside 0..3 is reported and answers South's.
    static TableSeatLayout GetSeatLayout(i32 seat);

    SpadesPlayerDisplay* GetPlayer(i32 seat) const { return m_apoPlayers[seat]; }
    SpadesScoreDisplay* GetScoreDisplay() const { return m_poScore; }
    SpadesBidDisplay* GetBidDisplay() const { return m_poBid; }
    vekView* GetSpadeIndicator() const { return m_poSpadeIndicator; }
    vekButton* GetReviewButton() const { return m_poReviewButton; }
    vekButton* GetStopReplayButton() const { return m_poStopReplayButton; }
    SpadesStandingsDialog* GetStandings(i32 which) const { return which == 1 ? m_poStandings1 : m_poStandings2; }
    SpadesReviewTricksDialog* GetReview() const { return m_poReview; }
    bool GetShowAllHands() const { return m_bShowAllHands; }

    // Ends a replay: the real hand comes back with its standings and the review where it was.
    void EndReplay();

private:
    SpadesPlayerDisplay* m_apoPlayers[SPADES_NUM_PLAYERS] = {};
    SpadesScoreDisplay* m_poScore = nullptr;
    SpadesBidDisplay* m_poBid = nullptr;
    vekView* m_poSpadeIndicator = nullptr;
    SpadesStandingsDialog* m_poStandings1 = nullptr;
    SpadesStandingsDialog* m_poStandings2 = nullptr;
    vekButton* m_poReviewButton = nullptr;
    SpadesReviewTricksDialog* m_poReview = nullptr;
    vekButton* m_poStopReplayButton = nullptr;
    bool m_bShowAllHands = false;
};

// The room makes it and keeps it here while it lives.
extern SpadesDisplay* spadesDisplay;
