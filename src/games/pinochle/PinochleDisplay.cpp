/*
 * Keeps the table screen and the human's dialogs in step with the game and moves cards by giving
 * their actors a motion. Both parts exist only after Init has found a game and a shell, so the
 * other methods test for them and otherwise do nothing or answer false.
 */
#include "games/pinochle/PinochleDisplay.h"

#include "card/TableContext.h"
#include "games/pinochle/PinochleGame.h"
#include "games/pinochle/PinochleRoom.h"
#include "shell/Shell.h"
#include "veklib/vekMotion.h"

PinochleDisplay* pinochleDisplay = nullptr;

// Runs before the members are destroyed, so the actors can still be reached through m_screen.
PinochleDisplay::~PinochleDisplay() { StopFlights(); }

void PinochleDisplay::Init()
{
    if (pinochleGame && shell) {
        m_screen = std::make_unique<PinochleTableScreen>(*pinochleGame, *pinochleGame, shell->pMainPlane);
        m_human = std::make_unique<PinochleHumanTable>(*pinochleGame, shell->pMainPlane);
    }
}

void PinochleDisplay::Refresh()
{
    if (m_human)
        m_human->Update();
    if (m_screen)
        m_screen->Update();
}

void PinochleDisplay::Redraw()
{
    if (m_human)
        m_human->Update();
    if (m_screen)
        m_screen->Redraw();
}

void PinochleDisplay::ForgetCards()
{
    if (m_screen)
        m_screen->ForgetCards();
}

void PinochleDisplay::Fly(PinochleCard& card, i32 x, i32 y, vekScript* script)
{
    // Refreshed while the card still has its old place, so the actor starts from there. The card
    // itself gets the target at once; only its picture travels.
    Refresh();
    PinochleCardActor* actor = m_screen ? m_screen->ActorOf(&card) : nullptr;
    card.x = x;
    card.y = y;
    if (actor == nullptr) {
        // Without an actor nothing will land, so the script is cued here or it would stay waiting.
        if (script)
            script->Wait(0);
        return;
    }
    actor->moveSpeed = GetTableContext().GetPlayDelay(0);
    actor->SetMotion(new vekMotionTo(script, x, y, false));
}

bool PinochleDisplay::IsFlying(const PinochleCard& card) const
{
    const PinochleCardActor* actor = m_screen ? m_screen->ActorOf(&card) : nullptr;
    return actor != nullptr && actor->GetMotion() != nullptr;
}

void PinochleDisplay::StopFlights()
{
    if (!m_screen || !pinochleGame || !pinochleGame->deck)
        return;
    for (i32 i = 0; i < pinochleGame->deck->Size(); ++i)
        if (PinochleCardActor* actor = m_screen->ActorOf(pinochleGame->deck->CardAt(i)))
            actor->SetMotion(nullptr);
}
