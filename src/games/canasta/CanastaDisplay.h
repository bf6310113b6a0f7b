#pragma once
// The Canasta table on the room's main plane, drawn from the state's record on every Refresh:
// the four seats' figures and hands (the human's in rank columns), both partnerships' racks, the
// stock and the discard pile with its empty outline, the frozen-pile sign, the score box and the
// standings, and the human's three buttons (take back, ask partner, end the hand). It keeps no
// game data of its own besides the open-hands switch and the meld buttons' input flags.
#include "games/canasta/CanastaCardDisplay.h"
#include "games/canasta/CanastaMeldDisplay.h"
#include "games/canasta/CanastaTableLayout.h"
#include "veklib/vekObject.h"

class CanastaScoreDisplay;
class CanastaStandingsDialog;
class vekButton;
class vekView;

constexpr i32 CANASTA_BUTTON_TAKE_BACK = 0;
constexpr i32 CANASTA_BUTTON_END_HAND = 1;
constexpr i32 CANASTA_BUTTON_ASK_PARTNER = 2;

class CanastaPlayerDisplay : public vekObject {
public:
    CanastaPlayerDisplay() = default;
    ~CanastaPlayerDisplay() override;

    void Init(int seat);
    void Refresh();
    void PlaceCharacter();
    void Hide();

    CanastaCardDisplay* GetCard(int k) const { return m_cards[k]; }
    // The display showing the hand's card at that index (the human's hand is shown in order).
    CanastaCardDisplay* FindCard(CardCode card) const;

private:
    int m_seat = 0;
    CanastaCardDisplay* m_cards[CANASTA_CARDS] = {};
};

class CanastaDisplay : public vekObject {
public:
    CanastaDisplay() = default;
    ~CanastaDisplay() override;

    void Init();
    void Refresh();
    void RefreshPlayers();
    // The racks and the score box, for new players at the seats.
    void RefreshNames();
    void ShowStandings();
    void ShowRefusal(int code);
    // Before a new or restored game: the move under way dropped, speech stopped, cards still.
    void Reset();
    void OnButtonClicked(i32 id);
    void EnableMeldDisplays();

    static CanastaHandLayout GetHandLayout(int seat, int cardsInHand);
    static void GetMeldCardPosition(int partnership, int slot, i32* x, i32* y);

    CanastaPlayerDisplay* GetPlayer(int seat) const { return m_players[seat]; }
    CanastaMeldRackDisplay* GetRack(int partnership) const { return m_racks[partnership]; }
    CanastaMeldDisplay* GetMeld(int partnership, int slot) const { return m_racks[partnership]->GetMeld(slot); }
    CanastaStockDisplay* GetStock() const { return m_stock; }
    CanastaDiscardStockDisplay* GetPile() const { return m_pile; }
    CanastaScoreDisplay* GetScore() const { return m_score; }
    CanastaStandingsDialog* GetStandings() const { return m_standings; }
    vekView* GetEmptyPileMarker() const { return m_emptyPile; }
    vekButton* GetButton(i32 id) const;
    vekButton* GetFrozenSign() const { return m_frozenSign; }
    bool OpenHands() const { return m_openHands; }

private:
    CanastaPlayerDisplay* m_players[CANASTA_SEATS] = {};
    CanastaScoreDisplay* m_score = nullptr;
    CanastaStandingsDialog* m_standings = nullptr;
    CanastaStockDisplay* m_stock = nullptr;
    CanastaDiscardStockDisplay* m_pile = nullptr;
    CanastaMeldRackDisplay* m_racks[2] = {};
    vekView* m_emptyPile = nullptr;
    vekButton* m_takeBack = nullptr;
    vekButton* m_askPartner = nullptr;
    vekButton* m_endHand = nullptr;
    vekButton* m_frozenSign = nullptr;
    bool m_openHands = false;
};

// The room makes it and keeps it here while it lives.
extern CanastaDisplay* canastaDisplay;
