#pragma once
// The Pinochle table on its plane: an actor for every card of the game's deck and the views
// beside the hands, brought in line with the game on demand. A new deck gets new actors; the
// game's host tells it to forget the cards before a deck is deleted. It lives shorter than the
// game it shows.
#include "games/pinochle/PinochleCardActor.h"
#include "games/pinochle/PinochleTableViews.h"

#include <memory>
#include <vector>

class PinochleCard;
class PinochleCardChecks;
class PinochleGame;
class vekPlane;

class PinochleTableScreen {
public:
    PinochleTableScreen(PinochleGame& game, PinochleCardChecks& checks, vekPlane* plane);

    void Update();
    // Update, then the whole window drawn at once.
    void Redraw();
    void ForgetCards() { m_cards.clear(); }
    // None for a card without an actor yet.
    PinochleCardActor* ActorOf(const PinochleCard* card) const;
    PinochleTableViews& Views() { return m_views; }

private:
    PinochleGame& m_game;
    PinochleCardChecks& m_checks;
    vekPlane* m_plane;
    std::vector<std::unique_ptr<PinochleCardActor>> m_cards;
    PinochleTableViews m_views;
};
