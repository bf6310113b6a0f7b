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

    i32 GetSeat() const { return m_seat; }
    CardDisplay* GetHandCard(i32 i) const { return m_hand[i]; }
    vekView* GetPlayedMarker(i32 i) const { return m_markers[i]; }
    CardDisplay* GetTrickCard() const { return m_trickCard; }
    vekView* GetNamePlate() const { return m_plate; }
    vekText* GetName() const { return m_name; }

protected:
    // A review card of the seat (-1 for the trick card) on the game's own card display.
    virtual CardDisplay* MakeCard(i32 seat, TrickReviewDialog* dialog) = 0;
    void AddHand(i32 seat, TrickReviewDialog* dialog);
    void AddTrickCard(TrickReviewDialog* dialog);
    void AddNamePlate(TrickReviewDialog* dialog);

private:
    void ShowHand(i32 trick, TrickReviewPoint first);

    TrickReviewDialog* m_dialog = nullptr;
    i32 m_seat = 0;
    CardDisplay* m_hand[TRICK_HAND_SIZE] = {};
    vekView* m_markers[TRICK_HAND_SIZE] = {};
    CardDisplay* m_trickCard = nullptr;
    vekView* m_plate = nullptr;
    vekText* m_name = nullptr;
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

    bool IsLastTrickMode() const { return m_lastTrickMode; }
    i32 GetBrowseTrick() const { return m_browseTrick; }
    i32 GetShownTrick() const { return m_lastTrickMode ? m_lastTrick : m_browseTrick; }
    TrickReviewPlayer* GetPlayer(i32 seat) const { return m_players[seat]; }
    vekText* GetTooltip() const { return m_tooltip; }
    vekText* GetTrickTitle() const { return m_trickTitle; }
    vekText* GetWinnerText() const { return m_winnerText; }
    vekView* GetLeadMarker() const { return m_leadMarker; }
    vekView* GetWinMarker() const { return m_winMarker; }
    vekView* GetPanel() const { return m_panel; }
    vekText* GetHeading() const { return m_heading; }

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
    virtual void ShowPlayer(TrickReviewPlayer& player, i32 trick) { player.Show(m_lastTrickMode, trick); }
    // Added after the players; laid out after the rest.
    virtual void AddExtras() {}
    virtual void LayoutExtras() {}

private:
    // The players ask the game about the hand.
    friend class TrickReviewPlayer;

    void Replay();
    void PlaceOnTable();

    const TrickReviewLook m_look;
    bool m_lastTrickMode = true;
    i32 m_browseTrick = 1;
    i32 m_lastTrick = 1;
    vekText* m_heading = nullptr;
    vekButton* m_ok = nullptr;
    vekButton* m_replay = nullptr;
    vekText* m_tooltip = nullptr;
    vekView* m_panel = nullptr;
    vekButton* m_previous = nullptr;
    vekButton* m_next = nullptr;
    vekText* m_trickTitle = nullptr;
    vekText* m_winnerText = nullptr;
    vekView* m_leadMarker = nullptr;
    vekView* m_winMarker = nullptr;
    // Across below the last trick, and down beside the browse panel: a dark and a light line.
    vekRect* m_separators[2][2] = {};
    TrickReviewPlayer* m_players[TRICK_TABLE_SEATS] = {};
};

// A card of the review on the game's own card display: it never moves; a click on a hand card
// shows the trick it went to.
template <class GameCard>
class TrickReviewCard : public GameCard {
public:
    TrickReviewCard(i32 seat, TrickReviewDialog* dialog) : GameCard(seat, dialog), m_dialog(dialog)
    {
        this->SetDraggable(false);
    }

    bool IsClickable() override { return true; }
    void OnRightClick() override
    {
        // The trick cards belong to no seat.
        if (this->GetSeat() >= 0 && this->GetCard() != EMPTY_CARD)
            m_dialog->ShowTrickOf(this->GetCard());
    }
    void OnLeftRelease() override { OnRightClick(); }

private:
    TrickReviewDialog* m_dialog;
};
