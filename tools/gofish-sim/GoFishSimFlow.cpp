// The game flow and the move scripts of the simulator's table, in the table's order.
#include "GoFishSim.h"

#include "base/Assert.h"
#include "card/LogicalDeck.h"
#include "games/gofish/GoFishState.h"
#include "shell/SpeechRequest.h"

#include <vector>

namespace {

// A game that has not ended after this many steps has lost its way.
constexpr long kMaxStepsPerGame = 100000;

} // namespace

bool GoFishSimPond::IsOnScreen(int fish) const { return (goFishState->GetRecord().stockPosition + fish) % 3 != 0; }

bool GoFishSimPond::IsHidden(int fish) const
{
    return !IsOnScreen(fish) && (goFishState->GetRecord().stockPosition + fish) % 2 == 0;
}

int GoFishSimPond::GetX(int fish) const { return 60 + 110 * fish + goFishState->GetRecord().stockPosition * 7 % 50; }

GoFishSim::GoFishSim(SimTranscript& transcript, int skill, int randomSeat, i32 seed)
    : m_transcript(transcript), m_skill(skill), m_randomSeat(randomSeat), m_random(seed)
{
    goFishAI->SetCharacters(&m_characters);
}

bool GoFishSim::Play(int games)
{
    m_gamesToPlay = games;
    StartNewGame();
    long steps = 0;
    long gamesBefore = 0;
    while (!m_finished) {
        if (!m_pending || steps > kMaxStepsPerGame) {
            Violation("the flow stopped");
            return false;
        }
        m_pending = false;
        NextAction();
        CheckCards();
        ++steps;
        if (counts.games != gamesBefore) {
            gamesBefore = counts.games;
            steps = 0;
        }
    }
    return true;
}

void GoFishSim::StartNewGame()
{
    m_winShown = false;
    goFishState->NewGame();
    EndTurn();
    Refresh();
}

void GoFishSim::Refresh() { goFishState->SortHands(); }

void GoFishSim::Speak(int event, int count)
{
    SpeechRequest request;
    if (goFishAI->Talk(event, count, &request))
        ++counts.remarks;
}

void GoFishSim::NextAction()
{
    GoFishState& s = *goFishState;
    s.TakeSnapshot();
    CheckSnapshot();
    Refresh();
    m_pending = true;
    if (s.GetGoFishGameStage() == GOFISH_GS_DEALING) {
        Deal();
        return;
    }
    if (s.IsHandOver()) {
        EndOfGame();
        return;
    }
    switch (s.GetGoFishGameStage()) {
    case GOFISH_GS_DEALT:
        s.SetGoFishGameStage(GOFISH_GS_CHECKING_FOR_BOOKS, true);
        break;
    case GOFISH_GS_CHECKING_FOR_BOOKS:
        CheckForBooks();
        break;
    case GOFISH_GS_ASKING_FOR_CARDS:
        AskForCards();
        break;
    case GOFISH_GS_GO_FISH:
        GoFish();
        break;
    case GOFISH_GS_REFILLING_HAND:
        Refill();
        break;
    case GOFISH_GS_WAITING_FOR_GO_FISH:
        // South clicks its bottle at once.
        AnswerGoFish();
        break;
    default:
        // Fishing and a refilled hand are never the stage between steps.
        Assert("false", "card\\GoFishGame", __LINE__);
        m_pending = false;
        break;
    }
}

void GoFishSim::CheckForBooks()
{
    GoFishState& s = *goFishState;
    int book[4];
    if (s.FindFourOfAKind(&book[0], &book[1], &book[2], &book[3])) {
        LayDownBook(book);
        return;
    }
    const i32 previous = s.GetPreviousGameStage();
    if (s.IsOpeningRound() || previous == GOFISH_GS_HAND_REFILLED ||
        (previous == GOFISH_GS_FISHING && !s.WasLuckyFish()) ||
        (s.GetPlayerHandSize(s.GetCurrentPlayer()) == 0 && !s.StockHasCards())) {
        EndTurn();
        return;
    }
    s.SetGoFishGameStage(GOFISH_GS_ASKING_FOR_CARDS, true);
}

void GoFishSim::AskForCards()
{
    GoFishState& s = *goFishState;
    const int me = s.GetCurrentPlayer();
    const int held = s.GetPlayerHandSize(me);
    if (held == 0) {
        EndTurn();
        return;
    }
    if (!s.HasSeatToAsk()) {
        ++counts.nobodyToAsk;
        m_transcript.Print("noask %d\n", me);
        s.FishUnasked();
        return;
    }
    if (!PlaysAtRandom(me)) {
        goFishAI->ChooseAsk();
    } else {
        // A uniform other seat holding cards, then a uniform card of the hand: the two clicks.
        std::vector<int> seats;
        for (int seat = 0; seat < GOFISH_NUM_PLAYERS; ++seat)
            if (seat != me && s.GetPlayerHandSize(seat) > 0)
                seats.push_back(seat);
        const int seat = seats[m_random.GetRandom(static_cast<u32>(seats.size()))];
        const int index = static_cast<int>(m_random.GetRandom(static_cast<u32>(held)));
        if (me == 0)
            s.SetGameUntouched(false);
        s.SetChosenPlayer(seat);
        Refresh();
        s.SetChosenCardIndex(index);
        Refresh();
    }
    Question();
}

void GoFishSim::GoFish()
{
    GoFishState& s = *goFishState;
    if (!s.StockHasCards()) {
        EndTurn();
        return;
    }
    if (!PlaysAtRandom(s.GetCurrentPlayer()))
        goFishAI->ChooseFish(m_pond);
    s.StartFishing();
    Fish();
}

void GoFishSim::EndOfGame()
{
    GoFishState& s = *goFishState;
    if (s.GetGoFishGameStage() < GOFISH_GS_GAME_OVER) {
        s.SetGoFishGameStage(GOFISH_GS_GAME_OVER, true);
        CountGameEnd();
        Speak(GOFISH_TALK_GAME_OVER);
        return;
    }
    if (!m_winShown) {
        m_winShown = true;
        if (s.IsHumanWinner(false))
            return;  // the win celebration, then the standings
    }
    if (s.GetGoFishGameStage() == GOFISH_GS_GAME_OVER) {
        s.SetGoFishGameStage(GOFISH_GS_STANDINGS, true);
        return;
    }
    if (counts.games >= m_gamesToPlay) {
        m_finished = true;
        return;
    }
    StartNewGame();
}

void GoFishSim::EndTurn()
{
    GoFishState& s = *goFishState;
    s.NextTurn();
    const int seat = s.GetCurrentPlayer();
    ++counts.turns[seat];
    if (s.GetTurnNumber() > 1)
        m_transcript.Print("turn %d %d\n", s.GetTurnNumber(), seat);
    m_pending = true;
    if (s.IsOpeningRound())
        return;
    i32 stage = GOFISH_GS_ASKING_FOR_CARDS;
    if (s.GetPlayerHandSize(seat) == 0 && s.GetCardsInHands() > 0)
        stage = GOFISH_GS_REFILLING_HAND;
    s.SetGoFishGameStage(stage, true);
    s.TakeSnapshot();
    CheckSnapshot();
}

void GoFishSim::Deal()
{
    GoFishState& s = *goFishState;
    LogicalDeck deck;
    deck.Create(DECK_52_ACEHIGH);
    deck.Shuffle(true, nullptr);
    LogicalDeck copy = deck;
    CardCode order[52];
    for (CardCode& c : order)
        c = copy.DealCard();
    m_transcript.Print("game %u skill %d\ndealer %d\ndeck %s\n", s.GetGameNumber(), m_skill, s.GetDealer(),
          CardsText(order, 52).c_str());
    CardCode dealt[GOFISH_NUM_PLAYERS][GOFISH_HAND_SIZE] = {};
    for (int k = 0; k < GOFISH_DEAL_SIZE; ++k) {
        dealt[s.DealCard(deck)][k / GOFISH_NUM_PLAYERS] = order[k];
        Refresh();
    }
    s.FinishDeal(deck);
    Refresh();
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; ++seat)
        m_transcript.Print("deal %d %s\n", seat, CardsText(dealt[seat], GOFISH_HAND_SIZE).c_str());
    m_transcript.Print("stock %s\nturn 1 %d\n", CardsText(s.GetStock(), GOFISH_STOCK_SIZE).c_str(), s.GetCurrentPlayer());
    std::fill(std::begin(m_booksSeen), std::end(m_booksSeen), 0);
    std::fill(std::begin(m_booked), std::end(m_booked), false);
}

void GoFishSim::LayDownBook(const int indices[4])
{
    GoFishState& s = *goFishState;
    const int seat = s.GetCurrentPlayer();
    const int rank = GetRank(s.GetHandCard(seat, indices[0]));
    m_transcript.Print("book %d %s\n", seat, RankText(rank).c_str());
    ++m_booksSeen[seat];
    m_booked[rank] = true;
    const bool refill = s.LayDownBook(indices[0], indices[1], indices[2], indices[3]);
    Refresh();
    if (refill)
        Refill();
    else if (s.GetPlayerHandSize(seat) > 0)
        Speak(GOFISH_TALK_BOOK);
}

void GoFishSim::Question()
{
    GoFishState& s = *goFishState;
    CheckQuestion();
    const int asker = s.GetCurrentPlayer();
    const int asked = s.GetChosenPlayer();
    m_transcript.Print("ask %d %d %s\n", asker, asked, RankText(s.GetChosenRank()).c_str());
    Refresh();
    if (!s.IsSeatHuman(asker)) {
        Speak(GOFISH_TALK_ADDRESS);
        Speak(GOFISH_TALK_NAME_RANK);
    }
    CardCode given[3];
    const int count = s.AskForCards(given);
    if (count == 0) {
        // A computer answers at once; the human's bottle comes with the next step.
        if (!s.IsSeatHuman(asked))
            AnswerGoFish();
        return;
    }
    Refresh();
    Speak(GOFISH_TALK_HAND_OVER, count);
    s.TakeCards(given);
    Refresh();
    m_transcript.Print("give %d %d %s\n", asked, asker, CardsText(given, 3).c_str());
}

void GoFishSim::AnswerGoFish()
{
    GoFishState& s = *goFishState;
    const int asked = s.GetChosenPlayer();
    s.SayGoFish();
    Refresh();
    Speak(GOFISH_TALK_GO_FISH);
    m_transcript.Print("gofish %d\n", asked);
}

void GoFishSim::Fish()
{
    GoFishState& s = *goFishState;
    const int seat = s.GetCurrentPlayer();
    const CardCode card = s.DrawFromStock();
    const bool lucky = s.JudgeCatch(card);
    if (lucky)
        Speak(GOFISH_TALK_LUCKY);
    s.KeepCatch(card);
    Refresh();
    m_transcript.Print("fish %d %s %s\n", seat, CardsText(&card, 1).c_str(), lucky ? "lucky" : "unlucky");
}

void GoFishSim::Refill()
{
    GoFishState& s = *goFishState;
    CardCode drawn[GOFISH_HAND_SIZE] = {};
    int n = 0;
    while (n < GOFISH_HAND_SIZE && s.StockHasCards()) {
        drawn[n++] = s.RefillCard();
        Refresh();
    }
    s.FinishRefill();
    Refresh();
    m_transcript.Print("refill %d %s\n", s.GetCurrentPlayer(), n ? CardsText(drawn, n).c_str() : "-");
}
