#pragma once
// The review of the tricks of a French Tarot hand. During the hand it shows the last trick taken;
// after it the whole hand: the four hands of 18 cards with the cards of earlier tricks dimmed,
// any trick by the arrows or by a click on a card of a hand, the taker's contract, the discard
// (the chien as dealt and the taker's hand at the contract while their button is held) and the
// replay of the hand from the trick shown. It reads the current record only; the replay button
// starts a replay.
#include "card/TrickReviewLegend.h"
#include "games/tarot/TarotCardDisplay.h"
#include "games/tarot/TarotRecord.h"
#include "veklib/vekButton.h"
#include "veklib/vekDialogBox.h"
#include "veklib/vekObject.h"

class TarotReviewTricksDialog;
class vekGroupBox;
class vekRect;
class vekText;
class vekView;

// Widget ids of the review.
enum : i32 {
    TAROT_REVIEW_OK = 1,
    TAROT_REVIEW_PREVIOUS = 2,
    TAROT_REVIEW_NEXT = 3,
    TAROT_REVIEW_REPLAY = 4,
};

// A card of the review: it never moves; a click on a card of a hand shows the trick it went to,
// the trick and chien cards (no seat) do nothing.
class TarotReviewTricksCardDisplay : public TarotCardDisplay {
public:
    TarotReviewTricksCardDisplay(i32 seat, TarotReviewTricksDialog* dialog);

    bool IsClickable() override { return true; }
    void OnRightClick() override;
    void OnLeftRelease() override { OnRightClick(); }

private:
    TarotReviewTricksDialog* m_dialog;
};

// Held, the review shows the chien as dealt and the taker's hand at the contract.
class TarotShowOriginalChienButton : public vekButton {
public:
    explicit TarotShowOriginalChienButton(TarotReviewTricksDialog* dialog) : m_dialog(dialog) {}
    void OnLeftMouseDown(vekEvent* event) override;
    void OnLeftMouseUp(vekEvent* event) override;

private:
    TarotReviewTricksDialog* m_dialog;
};

// One seat of the review: its name, its card of the trick shown with what the card is worth and,
// for the whole hand, its 18 cards with those of earlier tricks dimmed.
class TarotReviewTricksPlayer : public vekObject {
public:
    ~TarotReviewTricksPlayer() override;

    void Init(i32 seat, TarotReviewTricksDialog* dialog);
    void Refresh(bool duringHand, i32 trick, bool showOriginalChien);

    TarotReviewTricksCardDisplay* GetHandCard(i32 k) const { return m_handCards[k]; }
    vekView* GetPlayedOverlay(i32 k) const { return m_playedOverlays[k]; }
    TarotReviewTricksCardDisplay* GetTrickCard() const { return m_trickCard; }
    vekText* GetPointsText() const { return m_pointsText; }
    vekText* GetNameText() const { return m_nameText; }

private:
    void ShowHand(i32 trick, bool showOriginalChien);

    TarotReviewTricksCardDisplay* m_handCards[TAROT_HAND_SIZE] = {};
    vekView* m_playedOverlays[TAROT_HAND_SIZE] = {};
    TarotReviewTricksCardDisplay* m_trickCard = nullptr;
    vekView* m_pointsPlate = nullptr;
    vekText* m_pointsText = nullptr;
    vekView* m_namePlate = nullptr;
    vekText* m_nameText = nullptr;
    i32 m_seat = 0;
};

class TarotReviewTricksDialog : public vekDialogBox {
public:
    TarotReviewTricksDialog() : vekDialogBox(true, nullptr) {}
    ~TarotReviewTricksDialog() override;

    // Everything, closed.
    void Init();
    // During the hand the last trick taken; else the whole hand, from the first trick unless it
    // keeps the trick it showed.
    void Open(bool duringHand, bool keepTrick);
    void Refresh(bool showOriginalChien);
    // The whole hand at the trick the card went to.
    void ShowTrickOf(CardCode card);
    void HandleEvent(vekEvent* event) override;
    void OnButtonClicked(i32 id) override;

    bool IsDuringHand() const { return m_duringHand; }
    i32 GetShownTrick() const { return m_shownTrick; }
    i32 GetLastTrick() const { return m_lastTrick; }
    TarotReviewTricksPlayer* GetPlayer(i32 seat) const { return m_players[seat]; }
    TarotReviewTricksCardDisplay* GetChienCard(i32 i) const { return m_chienCards[i]; }
    vekButton* GetOkButton() const { return m_okButton; }
    vekButton* GetReplayButton() const { return m_replayButton; }
    vekButton* GetPreviousButton() const { return m_prevButton; }
    vekButton* GetNextButton() const { return m_nextButton; }
    TarotShowOriginalChienButton* GetOriginalChienButton() const { return m_originalChienButton; }
    vekText* GetTooltip() const { return m_tooltip; }
    vekText* GetTitleText() const { return m_title; }
    vekText* GetTrickNumberText() const { return m_trickNumberText; }
    vekText* GetTrickText() const { return m_trickText; }
    vekText* GetContractText(i32 i) const { return m_contractTexts[i]; }
    vekView* GetTrickPanel() const { return m_trickPanel; }
    vekView* GetLeaderMark() const { return m_leaderMark; }
    vekView* GetWinnerMark() const { return m_winnerMark; }
    const TrickReviewLegend& GetLegend() const { return m_legend; }

private:
    void Replay();
    void PlaceOnTable();
    void ShowWholeHand(bool showOriginalChien);
    void MarkLeaderAndWinner(i32 trick);

    vekButton* m_okButton = nullptr;
    vekButton* m_replayButton = nullptr;
    vekText* m_tooltip = nullptr;
    vekButton* m_prevButton = nullptr;
    vekButton* m_nextButton = nullptr;
    TarotShowOriginalChienButton* m_originalChienButton = nullptr;
    vekText* m_title = nullptr;
    vekText* m_trickNumberText = nullptr;
    vekText* m_trickText = nullptr;
    vekView* m_trickPanel = nullptr;
    vekView* m_leaderMark = nullptr;
    vekView* m_winnerMark = nullptr;
    TrickReviewLegend m_legend;
    vekGroupBox* m_chienBox = nullptr;
    vekGroupBox* m_contractBox = nullptr;
    vekText* m_contractTexts[2] = {};
    // Each line a dark rectangle and a light one a pixel right and down.
    vekRect* m_lines[3][2] = {};
    TarotReviewTricksPlayer* m_players[TAROT_NUM_PLAYERS] = {};
    TarotReviewTricksCardDisplay* m_chienCards[TAROT_CHIEN_SIZE] = {};
    bool m_duringHand = true;
    i32 m_shownTrick = 1;
    i32 m_lastTrick = 1;
};
