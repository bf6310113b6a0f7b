// The move operations: what the deal, refill, book, question and fishing scripts change in the
// record, with every stage change as the scripts make it.
#include "games/gofish/GoFishState.h"

#include "base/Assert.h"
#include "card/LogicalDeck.h"
#include "games/gofish/GoFishAI.h"

namespace {

constexpr const char* kSource = "card\\GoFishState";

} // namespace

// The number of cards already in the hands picks the seat, so no separate counter is kept. With
// dealer 2 the first card goes to seat 3, the second to seat 0, and the twentieth (2 + 1 + 19 =
// 22, 22 % 4 = 2) to the dealer.
int GoFishState::DealCard(LogicalDeck& deck)
{
    const int dealt = GetCardsInHands();
    VEK_ASSERT(dealt < GOFISH_DEAL_SIZE, kSource);
    const int seat = (m_current.dealer + 1 + dealt) % GOFISH_NUM_PLAYERS;
    AddCardToArray(m_current.seats[seat].hand, GOFISH_MAX_HAND_SIZE, deck.DealCard());
    return seat;
}

void GoFishState::FinishDeal(LogicalDeck& deck)
{
    for (int i = 0; i < GOFISH_STOCK_SIZE; ++i)
        AddCardToArray(m_current.stock, GOFISH_STOCK_SIZE, deck.DealCard());
    m_current.stockPosition = 0;
    SetGoFishGameStage(GOFISH_GS_DEALT, true);
}

CardCode GoFishState::RefillCard()
{
    const CardCode card = DrawFromStock();
    AddCardToArray(m_current.seats[m_current.currentPlayer].hand, GOFISH_MAX_HAND_SIZE, card);
    return card;
}

// A refill outside GOFISH_GS_REFILLING_HAND steps through GOFISH_GS_HAND_REFILLED first. The
// second change must follow at once, because the record check refuses that value as a current
// stage.
void GoFishState::FinishRefill()
{
    if (m_current.stage != GOFISH_GS_REFILLING_HAND)
        SetGoFishGameStage(GOFISH_GS_HAND_REFILLED, true);
    SetGoFishGameStage(GOFISH_GS_CHECKING_FOR_BOOKS, true);
}

// Returns true when the book emptied the hand after the opening round. The stage is then left as
// it was, and the caller has to deal with the empty hand.
bool GoFishState::LayDownBook(int i1, int i2, int i3, int i4)
{
    const int seat = m_current.currentPlayer;
    ++m_current.seats[seat].books;
    // The rank is read before RemoveCards, while i1 still points at a card of the book.
    if (goFishAI)
        goFishAI->RecordBook(GetRank(GetHandCard(seat, i1)));
    RemoveCards(seat, i1, i2, i3, i4);
    if (IsOpeningRound())
        return false;
    if (GetPlayerHandSize(seat) == 0)
        return true;
    if (m_current.previousStage == GOFISH_GS_FISHING && !WasLuckyFish())
        SetGoFishGameStage(GOFISH_GS_CHECKING_FOR_BOOKS, false);  // the turn ends after the books
    else
        SetGoFishGameStage(GOFISH_GS_ASKING_FOR_CARDS, true);
    return false;
}

// Returns how many cards changed hands and copies them to given, whose unused slots stay
// EMPTY_CARD. The cards are in no hand until TakeCards adds them to the asker's.
int GoFishState::AskForCards(CardCode given[3])
{
    given[0] = given[1] = given[2] = EMPTY_CARD;
    const int asked = m_current.chosenPlayer;
    if (!IsSeat(asked, __LINE__))
        return 0;
    const int rank = GetChosenRank();
    int indices[3];
    const int count = FindCardsOfRank(asked, rank, &indices[0], &indices[1], &indices[2]);
    if (goFishAI)
        goFishAI->RecordAsk(asked, m_current.currentPlayer, rank);
    // A human who has none must answer, so the stage waits for that; for a computer seat the stage
    // stays unchanged here.
    if (count == 0) {
        if (IsSeatHuman(asked))
            SetGoFishGameStage(GOFISH_GS_WAITING_FOR_GO_FISH, true);
        return 0;
    }
    // Copied out first, since the indices mean nothing once the cards are removed.
    for (int k = 0; k < count; ++k)
        given[k] = m_current.seats[asked].hand[indices[k]];
    RemoveCards(asked, indices[0], indices[1], indices[2], -1);
    return count;
}

void GoFishState::TakeCards(const CardCode given[3])
{
    AddCards(m_current.currentPlayer, given[0], given[1], given[2]);
    m_current.chosenPlayer = -1;
    m_current.chosenCardIndex = -1;
    SetGoFishGameStage(GOFISH_GS_CHECKING_FOR_BOOKS, true);
}

void GoFishState::SayGoFish() { SetGoFishGameStage(GOFISH_GS_GO_FISH, true); }

bool GoFishState::HasSeatToAsk() const
{
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; ++seat)
        if (seat != m_current.currentPlayer && GetPlayerHandSize(seat) > 0)
            return true;
    return false;
}

void GoFishState::FishUnasked()
{
    m_current.chosenPlayer = -1;
    m_current.chosenCardIndex = -1;
    SetGoFishGameStage(GOFISH_GS_GO_FISH, true);
}

void GoFishState::StartFishing() { SetGoFishGameStage(GOFISH_GS_FISHING, true); }

// Must run before KeepCatch, which clears the choice the catch is compared with. The stored result
// later tells LayDownBook whether the turn goes on.
bool GoFishState::JudgeCatch(CardCode card)
{
    const bool lucky = GetRank(card) == GetChosenRank();
    SetLuckyFish(lucky);
    return lucky;
}

void GoFishState::KeepCatch(CardCode card)
{
    m_current.chosenCardIndex = -1;
    m_current.chosenPlayer = -1;
    AddCards(m_current.currentPlayer, card, EMPTY_CARD, EMPTY_CARD);
    if (goFishAI)
        goFishAI->RecordDraw(m_current.currentPlayer);
    SetGoFishGameStage(GOFISH_GS_CHECKING_FOR_BOOKS, true);
}
