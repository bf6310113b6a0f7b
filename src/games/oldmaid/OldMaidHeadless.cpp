/*
 * Plays complete games without a display by standing in for the table: each script the flow asks
 * for changes the state at once and then asks for the next step. The host reports what happens to
 * an observer and keeps remarks, highlights and counters in its own fields. OldMaidHeadlessGame
 * puts its own state, AI and flow into the global pointers, steps the host, and makes South's
 * moves as clicks when the flow waits for him.
 */
#include "games/oldmaid/OldMaidHeadless.h"

#include "card/LogicalDeck.h"
#include "games/oldmaid/OldMaidAI.h"
#include "games/oldmaid/OldMaidDeck.h"
#include "games/oldmaid/OldMaidMoves.h"
#include "games/oldmaid/OldMaidState.h"
#include "shell/SpeechRequest.h"

#include <algorithm>

namespace {

constexpr int kAfterMove = 30;

bool IsDisplay(int seat, int display)
{
    return seat >= 0 && seat < OLDMAID_NUM_PLAYERS && display >= 0 && display < OLDMAID_HAND_SIZE;
}

}  // namespace

OldMaidHeadlessHost::OldMaidHeadlessHost(OldMaidPlayObserver* observer) { SetObserver(observer); }

// NextAction takes the snapshot just before it calls this, so the observer sees the position at
// the start of the step.
void OldMaidHeadlessHost::Refresh() { m_observer->OnStep(oldMaidState->GetSnapshot()); }

void OldMaidHeadlessHost::SpeakAside(const SpeechRequest& request)
{
    m_observer->OnRemark(request);
    spoken.push_back(request);
}

void OldMaidHeadlessHost::DealHands()
{
    LogicalDeck deck;
    deck.Create(DECK_OLDMAID);
    deck.Shuffle(true, nullptr);
    // All the cards are drawn before any is dealt, so the observer gets the whole order of the
    // deck first. The 41 cards go round four seats: the seat after the dealer gets 11 and the
    // others 10.
    CardCode cards[OLDMAID_DECK_SIZE];
    for (CardCode& card : cards)
        card = deck.DealCard();
    m_observer->OnDeck(cards);
    int seat = OldMaidState::GetNextSeat(oldMaidState->GetDealer());
    for (CardCode card : cards) {
        oldMaidState->DealCard(seat, card);
        seat = OldMaidState::GetNextSeat(seat);
    }
    // EndDeal may still exchange cards for a preset deal, so the observer is told only afterwards.
    // The first turn is reported here because no PassTurn leads to it.
    oldMaidGame->EndDeal();
    m_observer->OnDealt();
    m_observer->OnTurn(oldMaidState->GetTurnNumber(), oldMaidState->GetCurrentPlayer());
}

// Old Maid plays no card to the table.
void OldMaidHeadlessHost::ApplyPlay(int, CardCode) {}

void OldMaidHeadlessHost::RunPairScript(int first, int second)
{
    pairFirst = first;
    pairSecond = second;
    OldMaidState& s = *oldMaidState;
    const int seat = s.GetCurrentPlayer();
    // The cards and the remark are taken before RemoveCards, while the pair is still in the hand.
    const CardCode a = s.GetCard(seat, first);
    const CardCode b = s.GetCard(seat, second);
    SpeechRequest request;
    if (ChooseOldMaidPairRemark(&request))
        SpeakAside(request);
    s.RemoveCards(seat, first, second);
    for (int i = 0; i < OLDMAID_HAND_SIZE; ++i)
        highlights[seat][i] = false;
    m_observer->OnPair(seat, a, b);
    Resume(kAfterMove);
}

void OldMaidHeadlessHost::RunDrawScript(int display, int slot)
{
    drawDisplay = display;
    drawSlot = slot;
    OldMaidState& s = *oldMaidState;
    const int seat = s.GetCurrentPlayer();
    const int neighbour = OldMaidState::GetPreviousSeat(seat);
    // Counted before the draw, so the observer learns how many cards there were to choose from.
    const int held = s.GetCardCount(neighbour);
    SpeechRequest request;
    if (ChooseOldMaidDrawRemark(&request))
        SpeakAside(request);
    const CardCode card = s.DrawFromNeighbour(slot);
    for (int i = 0; i < OLDMAID_HAND_SIZE; ++i)
        highlights[neighbour][i] = false;
    m_observer->OnDraw(seat, neighbour, card, slot, held);
    Resume(kAfterMove);
}

void OldMaidHeadlessHost::RunHandDoneScript()
{
    SpeechRequest request;
    if (oldMaidAI->ChooseRemark(OLDMAID_REMARK_TROLL, &request, oldMaidState->GetTrollHolder()))
        SpeakAside(request);
    ++trollChanges;
    m_observer->OnGameOver();
    Resume(0);
}

bool OldMaidHeadlessHost::IsHighlighted(int seat, int display)
{
    // A place off the table is never highlighted, and SetHighlight ignores it.
    return IsDisplay(seat, display) && highlights[seat][display];
}

void OldMaidHeadlessHost::SetHighlight(int seat, int display, bool on)
{
    if (IsDisplay(seat, display))
        highlights[seat][display] = on;
}

void OldMaidHeadlessHost::ResetTable()
{
    ++resets;
    // A step still waiting from the old game is dropped; the flow asks for a new one after the
    // reset.
    pending = false;
    standingsOpen = false;
    for (auto& seat : highlights)
        std::fill(std::begin(seat), std::end(seat), false);
}

void OldMaidHeadlessHost::TurnPassed()
{
    m_observer->OnTurn(oldMaidState->GetTurnNumber(), oldMaidState->GetCurrentPlayer());
}

OldMaidHeadlessGame::OldMaidHeadlessGame(OldMaidState& state, OldMaidAI& ai, OldMaidPlayObserver* observer)
    : m_state(state), m_host(observer), m_flow(m_host), m_previousState(oldMaidState), m_previousAI(oldMaidAI),
      m_previousFlow(oldMaidGame)
{
    // The old pointers were saved in the initialiser list. The new ones must be set before Init,
    // which resets the state through the global pointer.
    oldMaidState = &state;
    oldMaidAI = &ai;
    oldMaidGame = &m_flow;
    m_host.SetFlow(&m_flow);
    m_flow.Init();
}

OldMaidHeadlessGame::~OldMaidHeadlessGame()
{
    // The earlier pointers come back, so games that overlap must be destroyed in the reverse order
    // of their making.
    oldMaidState = m_previousState;
    oldMaidAI = m_previousAI;
    oldMaidGame = m_previousFlow;
}

bool OldMaidHeadlessGame::PlayGame()
{
    // Only the first call starts a game. Later calls go on from the closed standings, after which
    // the flow begins the next game itself.
    if (!m_started) {
        m_started = true;
        m_flow.StartNewGame();
    }
    for (int step = 0; step < kMaxSteps; ++step) {
        // While the host has a step to run, South is not asked. When it has none, either the
        // standings are open or the flow waits for his click. The limit on steps ends a game that
        // would not finish.
        if (m_host.Step())
            continue;
        if (m_host.standingsOpen) {
            m_host.CloseStandings();
            return true;
        }
        if (!MoveSouth())
            return false;
    }
    return false;
}

bool OldMaidHeadlessGame::MoveSouth()
{
    OldMaidState& s = m_state;
    if (!s.IsCurrentPlayerHuman() || s.IsDealPending() || s.IsGameOver())
        return false;
    const int seat = s.GetCurrentPlayer();
    int first = 0, second = 0;
    // The same rule as for the computer: pairs in the first round or after a draw, otherwise a
    // draw, here from the neighbour's first display.
    if ((s.IsFirstRound() || s.HasDrawn()) && s.FindPair(first, second)) {
        m_flow.ClickCard(seat, first);
        m_flow.ClickCard(seat, second);
        return m_host.pending;
    }
    const int neighbour = OldMaidState::GetPreviousSeat(seat);
    if (s.IsFirstRound() || s.HasDrawn() || s.GetCardCount(neighbour) == 0)
        return false;
    m_flow.ClickCard(neighbour, 0);
    // A step now pending shows that the clicks were taken. If not, PlayGame gives up instead of
    // clicking again.
    return m_host.pending;
}
