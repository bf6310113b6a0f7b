#include "games/oldmaid/OldMaidHeadless.h"

#include "base/RandomNumbers.h"
#include "card/LogicalDeck.h"
#include "games/oldmaid/OldMaidAI.h"
#include "games/oldmaid/OldMaidDeck.h"
#include "games/oldmaid/OldMaidState.h"
#include "shell/SpeechRequest.h"

OldMaidHeadlessGame::OldMaidHeadlessGame(OldMaidState& state, OldMaidAI& ai, OldMaidPlayObserver* observer)
    : m_state(state), m_ai(ai), m_observer(observer ? observer : &m_silent), m_previousState(oldMaidState),
      m_previousAI(oldMaidAI)
{
    oldMaidState = &state;
    oldMaidAI = &ai;
    state.Reset();
}

OldMaidHeadlessGame::~OldMaidHeadlessGame()
{
    oldMaidState = m_previousState;
    oldMaidAI = m_previousAI;
}

bool OldMaidHeadlessGame::PlayGame()
{
    m_state.NewGame();
    for (int step = 0; step < kMaxSteps; ++step) {
        switch (Step()) {
        case Outcome::Next: break;
        case Outcome::Over: return true;
        case Outcome::Stuck: return false;
        }
    }
    return false;
}

OldMaidHeadlessGame::Outcome OldMaidHeadlessGame::Step()
{
    m_state.TakeSnapshot();
    m_observer->OnStep(m_state.GetSnapshot());
    if (m_state.IsDealPending()) {
        Deal();
        return Outcome::Next;
    }
    if (m_state.IsGameOver()) {
        Remark(OLDMAID_REMARK_TROLL, m_state.GetTrollHolder());
        m_observer->OnGameOver();
        return Outcome::Over;
    }
    if (m_state.IsCurrentPlayerHuman())
        return HumanStep();
    int first = 0, second = 0, slot = 0;
    if (m_state.IsFirstRound() || m_state.HasDrawn()) {
        if (m_state.FindPair(first, second))
            LayDownPair(first, second);
        else
            PassTurn();
    } else if (m_ai.DrawCard(&slot)) {
        Draw(slot, true);
    } else {
        PassTurn();
    }
    return Outcome::Next;
}

OldMaidHeadlessGame::Outcome OldMaidHeadlessGame::HumanStep()
{
    int first = 0, second = 0;
    const bool pair = m_state.FindPair(first, second);
    const bool firstRound = m_state.IsFirstRound();
    // The spoken help, one prompt a step, each once a visit.
    if (pair && !m_state.WasPairPromptGiven())
        m_state.SetPairPromptGiven();
    else if (!firstRound && !m_state.WasDrawPromptGiven())
        m_state.SetDrawPromptGiven();
    const int held = m_state.GetCardCount(OldMaidState::GetPreviousSeat(m_state.GetCurrentPlayer()));
    if (!pair && (firstRound || m_state.HasDrawn() || held == 0)) {
        PassTurn();
        return Outcome::Next;
    }
    // The flow waits for a click, with a word on the few choices first.
    if (held < 4 && m_state.WasDrawPromptGiven())
        Remark(OLDMAID_REMARK_FEW_CHOICES, m_state.GetCurrentPlayer());
    m_state.SetUntouched(false);
    if (pair && (firstRound || m_state.HasDrawn())) {
        LayDownPair(first, second);
        return Outcome::Next;
    }
    if (!firstRound && !m_state.HasDrawn() && held > 0) {
        Draw(RandomBelow(held), false);
        return Outcome::Next;
    }
    return Outcome::Stuck;
}

void OldMaidHeadlessGame::Deal()
{
    LogicalDeck deck;
    deck.Create(DECK_OLDMAID);
    deck.Shuffle(true, nullptr);
    CardCode cards[OLDMAID_DECK_SIZE];
    for (CardCode& card : cards)
        card = deck.DealCard();
    m_observer->OnDeck(cards);
    int seat = OldMaidState::GetNextSeat(m_state.GetDealer());
    for (CardCode card : cards) {
        m_state.DealCard(seat, card);
        seat = OldMaidState::GetNextSeat(seat);
    }
    m_state.EndDeal();
    m_observer->OnDealt();
    m_observer->OnTurn(m_state.GetTurnNumber(), m_state.GetCurrentPlayer());
}

void OldMaidHeadlessGame::LayDownPair(int first, int second)
{
    const int seat = m_state.GetCurrentPlayer();
    const CardCode a = m_state.GetCard(seat, first);
    const CardCode b = m_state.GetCard(seat, second);
    if (!m_state.IsFirstRound()) {
        if (m_state.GetCardCount(seat) == 2)
            Remark(OLDMAID_REMARK_OUT_OF_CARDS, seat);
        else if (m_state.GetTotalCardCount() != 3)
            Remark(OLDMAID_REMARK_PAIR, seat);
    }
    m_state.RemoveCards(seat, first, second);
    m_observer->OnPair(seat, a, b);
}

void OldMaidHeadlessGame::Draw(int slot, bool computerDraws)
{
    const int seat = m_state.GetCurrentPlayer();
    const int neighbour = OldMaidState::GetPreviousSeat(seat);
    const int held = m_state.GetCardCount(neighbour);
    if (computerDraws && held < 4)
        Remark(OLDMAID_REMARK_FEW_CHOICES, seat);
    const CardCode card = m_state.DrawFromNeighbour(slot);
    m_observer->OnDraw(seat, neighbour, card, slot, held);
}

void OldMaidHeadlessGame::PassTurn()
{
    m_state.NextTurn();
    m_observer->OnTurn(m_state.GetTurnNumber(), m_state.GetCurrentPlayer());
}

void OldMaidHeadlessGame::Remark(int kind, int seat)
{
    SpeechRequest request;
    if (m_ai.ChooseRemark(kind, &request, seat))
        m_observer->OnRemark(request);
}
