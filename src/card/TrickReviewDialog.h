#pragma once
// The review of tricks of the four-seat trick games. In last-trick mode it shows the trick just
// taken; in browse mode any trick of the finished hand beside the four hands as dealt, the cards
// of earlier tricks marked: a click on a hand card shows the trick it went to, the previous and
// next buttons step through the tricks, and the replay button plays the hand again from the
// trick shown, with the tip of what it does under the mouse. The game answers what its tricks
// hold and how a replay starts; its dialog adds what only it shows.
#include "card/ButtonFonts.h"
#include "card/CardDisplay.h"
#include "card/TrickReviewLayout.h"
#include "card/TrickTable.h"
#include "veklib/vekDialogBox.h"
#include "veklib/vekObject.h"

#include <string>

class TrickReviewDialog;
class vekButton;
class vekRect;
class vekText;
class vekView;

// Widget ids of the review.
enum : i32 {
    kReviewOk = 1,
    kReviewPrevious = 2,
    kReviewNext = 3,
    kReviewReplay = 4,
};

// One seat of the review: its name plate, its card of the trick shown and, browsing, its hand as
// dealt with the cards of earlier tricks marked. The game's player makes its review cards.
class TrickReviewPlayer : public vekObject {
public:
    ~TrickReviewPlayer() override;

    // The hand, the trick card and the name plate, in that order.
    virtual void Build(i32 seat, TrickReviewDialog* dialog);
    void Show(bool lastTrickMode, i32 trick);

    i32 GetSeat() const { return m_iSeat; }
    CardDisplay* GetHandCard(i32 i) const { return m_apoHand[i]; }
    vekView* GetPlayedMarker(i32 i) const { return m_apoMarkers[i]; }
    CardDisplay* GetTrickCard() const { return m_poTrickCard; }
    vekView* GetNamePlate() const { return m_poPlate; }
    vekText* GetName() const { return m_poName; }

protected:
    // A review card of the seat (-1 for the trick card) on the game's own card display.
    virtual CardDisplay* MakeCard(i32 seat, TrickReviewDialog* dialog) = 0;
    void AddHand(i32 seat, TrickReviewDialog* dialog);
    void AddTrickCard(TrickReviewDialog* dialog);
    void AddNamePlate(TrickReviewDialog* dialog);

private:
    void ShowHand(i32 trick, TrickReviewPoint first);

    TrickReviewDialog* m_poDialog = nullptr;
    i32 m_iSeat = 0;
    CardDisplay* m_apoHand[TRICK_HAND_SIZE] = {};
    vekView* m_apoMarkers[TRICK_HAND_SIZE] = {};
    CardDisplay* m_poTrickCard = nullptr;
    vekView* m_poPlate = nullptr;
    vekText* m_poName = nullptr;
};

// What differs in how the games show the review.
struct TrickReviewLook {
    ButtonFonts buttonFonts;  // of the OK and replay buttons
    i32 fromStartText;        // the replay tip's words for the first trick
    i32 suitOrder;            // the hands as dealt are sorted in it
};

class TrickReviewDialog : public vekDialogBox {
public:
    explicit TrickReviewDialog(const TrickReviewLook& look);
    ~TrickReviewDialog() override;

    // The panel, the buttons, the players and what the game adds; closed.
    void Build();
    // Browse mode starts at the first trick unless it keeps the trick it showed.
    void Open(bool lastTrick, bool keepTrick);
    // Lays the dialog out for the trick on show.
    void Layout();
    // Browses to the trick (1 to 13), or to the one the card went to, if it went to one.
    void ShowTrick(i32 trick);
    void ShowTrickOf(CardCode card);
    void HandleEvent(vekEvent* event) override;
    void OnButtonClicked(i32 id) override;

    bool IsLastTrickMode() const { return m_bLastTrickMode; }
    i32 GetBrowseTrick() const { return m_iBrowseTrick; }
    i32 GetShownTrick() const { return m_bLastTrickMode ? m_iLastTrick : m_iBrowseTrick; }
    TrickReviewPlayer* GetPlayer(i32 seat) const { return m_apoPlayers[seat]; }
    vekText* GetTooltip() const { return m_poTooltip; }
    vekText* GetTrickTitle() const { return m_poTrickTitle; }
    vekText* GetWinnerText() const { return m_poWinnerText; }
    vekView* GetLeadMarker() const { return m_poLeadMarker; }
    vekView* GetWinMarker() const { return m_poWinMarker; }
    vekView* GetPanel() const { return m_poPanel; }
    vekText* GetHeading() const { return m_poHeading; }

    // The places of the seat's pieces in the mode.
    static const TrickReviewSeatPlaces& GetPlaces(bool lastTrickMode, i32 seat);
    // South and North lay their hands across, West and East down.
    static bool IsAcross(i32 seat) { return seat == 0 || seat == 2; }

protected:
    // The game's answers about the hand of the review (tricks 1 to 13).
    virtual i32 GetTrickNumber() = 0;
    virtual CardCode GetCardPlayed(i32 trick, i32 seat) = 0;
    virtual i32 GetTrickLeader(i32 trick) = 0;
    // The winner of the trick, -1 when none, and the sentence that says what it took.
    virtual i32 GetTrickResult(i32 trick, std::string& sentence) = 0;
    // -1 for a card that went to no trick.
    virtual i32 GetTrickOfCard(CardCode card) = 0;
    virtual bool IsHandFromFirst() = 0;
    // A replay closes the standings under the review before it asks anything.
    virtual void CloseStandings() = 0;
    // The question asked before a replay from the first trick (whether to bid or pass again),
    // 0 for none.
    virtual i32 GetReplayQuestion() = 0;
    // The state goes back to the start of the trick, and to the bids or passes when asked again;
    // the room then replays from there.
    virtual void RewindToTrick(i32 trick, bool again) = 0;
    // The player of a seat, built; the dialog owns it.
    virtual TrickReviewPlayer* MakePlayer(i32 seat) = 0;
    virtual void ShowPlayer(TrickReviewPlayer& player, i32 trick) { player.Show(m_bLastTrickMode, trick); }
    // Added after the players; laid out after the rest.
    virtual void AddExtras() {}
    virtual void LayoutExtras() {}

private:
    // The players ask the game about the hand.
    friend class TrickReviewPlayer;

    void Replay();
    void PlaceOnTable();

    const TrickReviewLook m_oLook;
    bool m_bLastTrickMode = true;
    i32 m_iBrowseTrick = 1;
    i32 m_iLastTrick = 1;
    vekText* m_poHeading = nullptr;
    vekButton* m_poOk = nullptr;
    vekButton* m_poReplay = nullptr;
    vekText* m_poTooltip = nullptr;
    vekView* m_poPanel = nullptr;
    vekButton* m_poPrevious = nullptr;
    vekButton* m_poNext = nullptr;
    vekText* m_poTrickTitle = nullptr;
    vekText* m_poWinnerText = nullptr;
    vekView* m_poLeadMarker = nullptr;
    vekView* m_poWinMarker = nullptr;
    // Across below the last trick, and down beside the browse panel: a dark and a light line.
    vekRect* m_apoSeparators[2][2] = {};
    TrickReviewPlayer* m_apoPlayers[TRICK_TABLE_SEATS] = {};
};

// A card of the review on the game's own card display: it never moves; a click on a hand card
// shows the trick it went to.
template <class GameCard>
class TrickReviewCard : public GameCard {
public:
    TrickReviewCard(i32 seat, TrickReviewDialog* dialog) : GameCard(seat, dialog), m_poDialog(dialog)
    {
        this->SetDraggable(false);
    }

    bool IsClickable() override { return true; }
    void OnRightClick() override
    {
        // The trick cards belong to no seat.
        if (this->GetSeat() >= 0 && this->GetCard() != EMPTY_CARD)
            m_poDialog->ShowTrickOf(this->GetCard());
    }
    void OnLeftRelease() override { OnRightClick(); }

private:
    TrickReviewDialog* m_poDialog;
};
