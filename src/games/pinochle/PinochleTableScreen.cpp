/*
 * Makes the card actors when a deck first exists and from then on only updates them and the side
 * views, so a replaced deck appears only after ForgetCards has emptied the list.
 */
#include "games/pinochle/PinochleTableScreen.h"

#include "games/pinochle/PinochleGame.h"
#include "veklib/platform/VWindow.h"
#include "veklib/vekPlane.h"

PinochleTableScreen::PinochleTableScreen(PinochleGame& game, PinochleCardChecks& checks, vekPlane* plane)
    : m_game(game), m_checks(checks), m_plane(plane), m_views(plane)
{
}

void PinochleTableScreen::Update()
{
    if (m_cards.empty() && m_game.deck)
        for (i32 i = 0; i < m_game.deck->Size(); ++i)
            m_cards.push_back(std::make_unique<PinochleCardActor>(*m_game.deck->CardAt(i), m_game, m_checks, m_plane));
    for (auto& card : m_cards)
        card->Update();
    m_views.Update(m_game);
}

void PinochleTableScreen::Redraw()
{
    Update();
    if (VWindow* window = m_plane ? m_plane->GetWindow() : nullptr)
        window->UpdateAll();
}

// Compares addresses, because a Pinochle deck holds cards of the same rank and suit more than
// once.
PinochleCardActor* PinochleTableScreen::ActorOf(const PinochleCard* card) const
{
    for (const auto& actor : m_cards)
        if (&actor->Card() == card)
            return actor.get();
    return nullptr;
}
