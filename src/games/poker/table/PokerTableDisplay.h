#pragma once
// The poker table on the screen, drawn from the game: a card view for each of the deck's 52
// cards (they take no input), the pot's total and its panel, the hands line, the two hint
// lines, the widow's marker, the chip piles and every seat's views.
#include "games/poker/table/PokerSeatDisplay.h"
#include "card/CardDisplay.h"

#include <memory>
#include <vector>

class PokerCard;
class PokerGame;
class PokerPlayer;

// A card on the poker table: shown and moved by the table, never touched by the mouse.
class PokerCardActor : public CardDisplay {
public:
    PokerCardActor();
    bool CanLeftMouseDown(vekEvent*) override { return false; }
    bool CanRightMouseDown(vekEvent*) override { return false; }
    void SetPokerCard(const PokerCard& card);
};

class PokerTableDisplay {
public:
    explicit PokerTableDisplay(const PokerGame& game) : m_game(game) {}
    ~PokerTableDisplay();
    PokerTableDisplay(const PokerTableDisplay&) = delete;
    PokerTableDisplay& operator=(const PokerTableDisplay&) = delete;

    // Makes every view, hidden.
    void Create();
    void RefreshSeat(int seat);
    void RefreshPot();
    void Refresh();

    // The actor that shows this card of the deck: one for each card, whatever the deck's order.
    PokerCardActor* CardActor(const PokerCard* card) const;
    // Every card's flight ended where it is.
    void StopCards();
    PokerSeatDisplay& Seat(int seat) { return m_seats[seat]; }

    vekText* potText = nullptr;
    vekView* potPanel = nullptr;
    vekText* handsText = nullptr;
    vekText* hintText[2] = {nullptr, nullptr};
    vekView* widowMarker = nullptr;
    std::vector<vekView*> chipViews;

private:
    void ShowRow(const PokerPlayer& player, std::vector<bool>& placed);
    // Every card at its row's place; a card in no row of a seat in play is hidden, so the table
    // never shows a thrown card, a folded hand or a card of an earlier hand.
    void SyncCards();
    int CardIndex(const PokerCard* card) const;

    const PokerGame& m_game;
    std::vector<PokerCardActor*> m_cards;
    std::vector<const PokerCard*> m_cardOf; // the card each actor of m_cards shows
    PokerSeatDisplay m_seats[8];
};
