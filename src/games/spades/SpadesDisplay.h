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

    SpadesCardDisplay* GetHandCard(i32 index) const { return m_hand[index]; }
    SpadesCardDisplay* GetTableCard() const { return m_table; }
    // The hand card display showing the card; null when none does.
    SpadesCardDisplay* FindHandCard(CardCode card) const;

private:
    i32 m_seat = 0;
    SpadesCardDisplay* m_hand[SPADES_HAND_SIZE] = {};
    SpadesCardDisplay* m_table = nullptr;
};

class SpadesScoreDisplay : public vekObject {
public:
    SpadesScoreDisplay() = default;
    ~SpadesScoreDisplay() override;

    void Init();
    void Refresh();

    vekView* GetPanel() const { return m_panel; }
    vekText* GetNames(i32 team) const { return m_names[team]; }
    vekText* GetScore(i32 team) const { return m_score[team]; }

private:
    vekView* m_panel = nullptr;
    vekText* m_names[2] = {};
    vekText* m_score[2] = {};
};

class SpadesBidDisplay : public vekObject {
public:
    SpadesBidDisplay() = default;
    ~SpadesBidDisplay() override;

    void Init();
    void Show();
    void Hide();

    vekView* GetPanel() const { return m_panel; }
    vekButton* GetNumberButton(i32 bid) const { return m_numbers[bid - 1]; }
    vekButton* GetLookButton() const { return m_look; }
    vekButton* GetNilButton() const { return m_nil; }
    vekText* GetCaption() const { return m_caption; }
    bool IsShown() const;

private:
    vekView* m_panel = nullptr;
    vekButton* m_numbers[SPADES_HAND_SIZE] = {};
    vekButton* m_look = nullptr;
    vekButton* m_nil = nullptr;
    vekText* m_caption = nullptr;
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

    SpadesPlayerDisplay* GetPlayer(i32 seat) const { return m_players[seat]; }
    SpadesScoreDisplay* GetScoreDisplay() const { return m_score; }
    SpadesBidDisplay* GetBidDisplay() const { return m_bid; }
    vekView* GetSpadeIndicator() const { return m_spadeIndicator; }
    vekButton* GetReviewButton() const { return m_reviewButton; }
    vekButton* GetStopReplayButton() const { return m_stopReplayButton; }
    SpadesStandingsDialog* GetStandings(i32 which) const { return which == 1 ? m_standings1 : m_standings2; }
    SpadesReviewTricksDialog* GetReview() const { return m_review; }
    bool GetShowAllHands() const { return m_showAllHands; }

    // Ends a replay: the real hand comes back with its standings and the review where it was.
    void EndReplay();

private:
    SpadesPlayerDisplay* m_players[SPADES_NUM_PLAYERS] = {};
    SpadesScoreDisplay* m_score = nullptr;
    SpadesBidDisplay* m_bid = nullptr;
    vekView* m_spadeIndicator = nullptr;
    SpadesStandingsDialog* m_standings1 = nullptr;
    SpadesStandingsDialog* m_standings2 = nullptr;
    vekButton* m_reviewButton = nullptr;
    SpadesReviewTricksDialog* m_review = nullptr;
    vekButton* m_stopReplayButton = nullptr;
    bool m_showAllHands = false;
};

// The room makes it and keeps it here while it lives.
extern SpadesDisplay* spadesDisplay;
