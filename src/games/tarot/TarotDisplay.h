#pragma once
// The French Tarot table on the shell's main plane: each seat's character, hand, trick card and
// badges, the five panels, the bid and declarations dialogs, the two standings dialogs and the
// review of tricks with its button and the button of stopping a replay. It keeps no game data: every
// Refresh lays the whole table out again from the record and the options.
#include "games/tarot/TarotRecord.h"
#include "base/Types.h"
#include "veklib/vekObject.h"

class TarotBidDialog;
class TarotCardDisplay;
class TarotCardValueDisplay;
class TarotChienDisplay;
class TarotCountDisplay;
class TarotDeclarationsDialog;
class TarotPoigneeDisplay;
class TarotReviewTricksDialog;
class TarotScoreDisplay;
class TarotStandingsDialog;
class vekButton;
class vekText;
class vekView;

// The fixed places of a seat.
struct TarotSeatLayout {
    i32 characterX, characterY;
    i32 handX, handY;  // the first card of the hand
    i32 horizontal;    // 1: the hand runs left to right; 0: top to bottom
    i32 trickX, trickY;
};

class TarotPlayerDisplay : public vekObject {
public:
    ~TarotPlayerDisplay() override;

    void Init(int seat);
    void Refresh();
    void ShowCharacter();
    // Where the seat's n-th dealt card lands.
    void GetDealPosition(int n, i32* x, i32* y) const;

    TarotCardDisplay* GetHandCard(int k) const { return m_handCards[k]; }
    vekView* GetRefusalOverlay(int k) const { return m_refusalOverlays[k]; }
    TarotCardDisplay* GetTrickCard() const { return m_trickCard; }
    vekView* GetContractBadge() const { return m_contractBadge; }
    vekText* GetContractText() const { return m_contractText; }
    vekView* GetPoigneeBadge() const { return m_poigneeBadge; }
    vekView* GetMisereBadge() const { return m_misereBadge; }
    vekView* GetSlamBadge() const { return m_slamBadge; }

private:
    // On the plate as it stands now.
    void PlaceContractBadge();

    int m_seat = 0;
    TarotCardDisplay* m_handCards[TAROT_MAX_HAND] = {};
    vekView* m_refusalOverlays[TAROT_MAX_HAND] = {};
    TarotCardDisplay* m_trickCard = nullptr;
    vekView* m_contractBadge = nullptr;
    vekText* m_contractText = nullptr;
    vekView* m_poigneeBadge = nullptr;
    vekView* m_misereBadge = nullptr;
    vekView* m_slamBadge = nullptr;
};

class TarotDisplay : public vekObject {
public:
    ~TarotDisplay() override;

    void Init();
    void Refresh();
    void ShowCharacters();
    void ShowStandings();
    void StopAnimations();
    // A seat outside 0..3 leaves the layout as it is.
    static void GetSeatLayout(int seat, TarotSeatLayout* layout);
    // Why the human's move was refused (a TarotRefusal); other codes show nothing.
    void ShowRefusal(int code);
    // The table's buttons, as the room hands their ids on.
    void OnButton(i32 id);

    TarotPlayerDisplay* GetSeat(int seat) const { return m_seats[seat]; }
    TarotScoreDisplay* GetScorePanel() const { return m_scorePanel; }
    TarotCountDisplay* GetCountPanel() const { return m_countPanel; }
    TarotCardValueDisplay* GetCardValuePanel() const { return m_cardValuePanel; }
    TarotChienDisplay* GetChienPanel() const { return m_chienPanel; }
    TarotPoigneeDisplay* GetPoigneePanel() const { return m_poigneePanel; }
    TarotBidDialog* GetBidDialog() const { return m_bidDialog; }
    TarotDeclarationsDialog* GetDeclarationsDialog() const { return m_declarationsDialog; }
    TarotStandingsDialog* GetStandingsDialog() const { return m_standingsDialog; }
    TarotStandingsDialog* GetReplayStandingsDialog() const { return m_replayStandingsDialog; }
    TarotReviewTricksDialog* GetReviewDialog() const { return m_reviewDialog; }
    vekButton* GetReviewButton() const { return m_reviewButton; }
    vekButton* GetStopReplayButton() const { return m_stopReplayButton; }
    bool GetShowAllHands() const { return m_showAllHands; }

private:
    TarotPlayerDisplay* m_seats[TAROT_NUM_PLAYERS] = {};
    TarotScoreDisplay* m_scorePanel = nullptr;
    TarotCountDisplay* m_countPanel = nullptr;
    TarotCardValueDisplay* m_cardValuePanel = nullptr;
    TarotChienDisplay* m_chienPanel = nullptr;
    TarotPoigneeDisplay* m_poigneePanel = nullptr;
    TarotBidDialog* m_bidDialog = nullptr;
    TarotDeclarationsDialog* m_declarationsDialog = nullptr;
    TarotReviewTricksDialog* m_reviewDialog = nullptr;
    TarotStandingsDialog* m_standingsDialog = nullptr;
    TarotStandingsDialog* m_replayStandingsDialog = nullptr;
    vekButton* m_reviewButton = nullptr;
    vekButton* m_stopReplayButton = nullptr;
    bool m_showAllHands = false;
};

// The room makes it and keeps it here while it lives.
extern TarotDisplay* tarotDisplay;
