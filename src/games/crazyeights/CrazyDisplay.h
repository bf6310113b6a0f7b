#pragma once
// The Crazy Eights table on the room's main plane: each seat's figure, plaque and hand, the stock
// and the discard pile on their plate, the one-line message about the last move, the marker of a
// named suit, the direction sign of the special rules and the four suit buttons a human names a
// suit with. Everything is redrawn from the state's record on every Refresh; the display keeps
// no game data. It also owns the standings dialog.
#include "games/crazyeights/CrazyCards.h"
#include "games/crazyeights/CrazyRecord.h"
#include "games/crazyeights/CrazyResources.h"
#include "veklib/vekObject.h"

class CrazyStandingsDialog;
class vekActor;
class vekButton;
class vekText;
class vekView;

class CrazyPlayerDisplay : public vekObject {
public:
    CrazyPlayerDisplay() = default;
    ~CrazyPlayerDisplay() override;

    void Init(i32 seat);
    void Refresh(bool hideHumanHands);
    void PlaceCharacter();
    // The k-th card display; the last one is the card drawn in flight.
    CrazyClickableCardDisplay* GetCard(i32 k) const { return m_apoCards[k]; }
    void StopCards();

private:
    i32 m_iSeat = 0;
    CrazyClickableCardDisplay* m_apoCards[CRAZY_PILE_SIZE] = {};
};

class CrazyDisplay : public vekObject {
public:
    CrazyDisplay() = default;
    ~CrazyDisplay() override;

    // Made once when the room opens: the title, the table picture and every piece, hidden.
    void Init();
    // As the room redraws it: every human hand face down when several seats are human.
    void Refresh() { Refresh(true); }
    void Refresh(bool hideHumanHands);
    void RefreshCharacters();
    void StopAll();
    void OnSuitButton(i32 id);
    void ShowStandings();
    // The stock and the discard pile as the record holds them.
    void ShowPiles();
    // The suit marker over the discard pile's top card, the suit's view at that cel.
    void PlaceSuitMarker(int suit, i32 cel);

    CrazyPlayerDisplay* GetPlayer(i32 seat) const { return m_apoPlayers[seat]; }
    CrazyStockDisplay* GetStock() const { return m_poStock; }
    CrazyStockDisplay* GetDiscard() const { return m_poDiscard; }
    vekButton* GetSuitButton(i32 i) const { return m_apoSuitButtons[i]; }
    vekActor* GetSuitMarker() const { return m_poMarker; }
    vekView* GetDirectionSign() const { return m_poSign; }
    vekActor* GetArrow() const { return m_poArrow; }
    vekText* GetMessage() const { return m_poMessage; }
    CrazyStandingsDialog* GetStandings() const { return m_poStandings; }

private:
    void ShowMessage();
    void ShowDirection();
    void ShowSuitChoice();

    CrazyPlayerDisplay* m_apoPlayers[CRAZY_NUM_SEATS] = {};
    vekView* m_poPlate = nullptr;
    vekText* m_poMessage = nullptr;
    CrazyStockDisplay* m_poStock = nullptr;
    CrazyStockDisplay* m_poDiscard = nullptr;
    vekButton* m_apoSuitButtons[CRAZY_SUIT_BUTTONS] = {};
    vekActor* m_poMarker = nullptr;
    vekView* m_poSign = nullptr;
    vekActor* m_poArrow = nullptr;
    CrazyStandingsDialog* m_poStandings = nullptr;
};

// The room makes it and keeps it here while it lives.
extern CrazyDisplay* crazyDisplay;
