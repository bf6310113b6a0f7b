#include "CrazySim.h"

#include "card/LogicalDeck.h"
#include "shell/SpeechRequest.h"

#include <string>
#include <vector>

namespace {

const char SUIT_LETTERS[] = " CDHS";

std::string CardText(CardCode card)
{
    char text[CARD_TEXT_SIZE];
    GetCardText(text, GetRank(card), GetSuit(card), false);
    return text;
}

// The random seat's generator: seeded from the run's seed, apart from the program's.
i32 SecondSeed(i32 seed) { return static_cast<i32>(static_cast<u32>(seed) + 1u); }

} // namespace

CrazySim::CrazySim(const CrazySimOptions& options, SimTranscript& transcript)
    : referee(options.rules), m_options(options), m_out(transcript), m_random(SecondSeed(options.seed))
{
}

void CrazySim::Run()
{
    crazyState = &m_state;
    crazyAI = &m_ai;
    m_state.Init();
    m_state.NewGame();
    const CrazyRules& rules = m_options.rules;
    for (int game = 1; game <= m_options.games; ++game) {
        m_out.Print("game %d seats %d rules %d points %d reshuffle %d skill %d\n", game, rules.seats, rules.rules,
                    rules.points, rules.reshuffle ? 1 : 0, m_state.GetSkill());
        m_stopped = false;
        while (Step()) {
        }
        ++counts.games;
        // The flow starts the next game itself; a game stopped in a loop is ended here.
        if (m_stopped)
            m_state.NewGame();
    }
    crazyState = nullptr;
    crazyAI = nullptr;
}

bool CrazySim::Step()
{
    CrazyEightsSaveBlock& r = m_state.Record();
    if (r.talkEvent != CRAZY_TALK_NONE) {
        SpeechRequest request;
        const bool speaks = m_ai.ChooseTalk(r.talkEvent, &request);
        r.talkEvent = CRAZY_TALK_NONE;
        if (speaks) {
            ++counts.remarks;
            return true;
        }
    }
    m_state.TakeSnapshot();
    referee.SavedRecord(m_state.GetSnapshot());
    r.turnSeat = -1;
    if (m_state.IsDealPending()) {
        Deal();
        return true;
    }
    if (!m_state.IsHandOver()) {
        const int seat = r.currentSeat;
        r.turnSeat = seat;
        if (m_state.MustCurrentPlayerPass()) {
            Pass(seat);
        } else if (r.penalty > 0) {
            Draw(seat);
        } else if (!r.pause) {
            r.pause = 1;  // the computer's pause before it acts
        } else {
            r.pause = 0;
            Decide(seat);
        }
        return !m_stopped;
    }
    // No seat is human: nobody's statistics to record and no celebration.
    if (m_state.IsGameOver() && !r.gameEndRecorded)
        r.gameEndRecorded = 1;
    if (!r.resultsShown) {
        r.resultsShown = 1;
        return true;
    }
    r.gameEndRecorded = r.resultsShown = 0;
    m_state.NewHand();
    ++r.handNumber;
    if (m_state.IsGameOver()) {
        m_state.NewGame();
        return false;
    }
    return true;
}

void CrazySim::Deal()
{
    LogicalDeck deck;
    CrazyState::ShuffleDeck(deck);
    std::vector<CardCode> order;
    for (LogicalDeck copy = deck; !copy.IsEmpty();)
        order.push_back(copy.DealCard());
    m_state.Deal(deck);
    ++counts.hands;
    m_moves = 0;
    const CrazyEightsSaveBlock& r = m_state.GetRecord();
    m_out.Print("hand %d dealer %d\n", r.handNumber, r.dealer);
    PrintCards("deck", order.data(), static_cast<int>(order.size()));
    for (int seat = 0; seat < m_options.rules.seats; ++seat) {
        const std::string head = "deal " + std::to_string(seat);
        PrintCards(head.c_str(), r.seats[seat].hand, m_state.CountCards(seat));
    }
    m_out.Print("upcard %s\n", CardText(m_state.GetUpcard()).c_str());
    referee.AfterDeal(r, order);
}

void CrazySim::Decide(int seat)
{
    const bool random = seat == m_options.randomSeat;
    if (m_state.GetChosenSuit() == ANY_SUIT) {
        NameSuit(seat, random ? static_cast<int>(m_random.GetRandom(4)) + 1 : m_ai.ChooseSuit(seat, m_state.GetSkill()));
        return;
    }
    CardCode card = EMPTY_CARD;
    if (random) {
        // A uniform legal card; a draw only with none.
        std::vector<CardCode> legal;
        for (int i = 0; i < m_state.CountCards(seat); ++i)
            if (m_state.IsLegalPlay(m_state.GetHand(seat)[i]))
                legal.push_back(m_state.GetHand(seat)[i]);
        if (!legal.empty())
            card = legal[m_random.GetRandom(static_cast<u32>(legal.size()))];
    } else {
        card = m_ai.ChooseCard(seat, m_state.GetSkill());
    }
    if (card == EMPTY_CARD)
        Draw(seat);
    else
        Play(seat, card);
}

void CrazySim::Draw(int seat)
{
    if (m_state.GetStockCount() == 0)
        Reshuffle();
    referee.Before(m_state.GetRecord());
    const CardCode card = m_state.DrawCard();
    m_out.Print("draw %d %s\n", seat, CardText(card).c_str());
    referee.AfterDraw(m_state.GetRecord(), card);
    AfterMove(true);
}

void CrazySim::Play(int seat, CardCode card)
{
    referee.Before(m_state.GetRecord());
    m_state.PlayCard(card);
    m_out.Print("play %d %s\n", seat, CardText(card).c_str());
    counts.specials += m_state.GetRecord().special;
    referee.AfterPlay(m_state.GetRecord(), card);
    AfterMove(true);
}

void CrazySim::NameSuit(int seat, int suit)
{
    referee.Before(m_state.GetRecord());
    m_state.ChooseSuit(suit);
    m_out.Print("suit %d %c\n", seat, SUIT_LETTERS[suit >= CLUBS && suit <= SPADES ? suit : 0]);
    referee.AfterSuit(m_state.GetRecord(), suit);
    AfterMove(false);
}

void CrazySim::Pass(int seat)
{
    referee.Before(m_state.GetRecord());
    m_state.Pass();
    m_out.Print("pass %d\n", seat);
    referee.AfterPass(m_state.GetRecord());
    AfterMove(false);
}

void CrazySim::AfterMove(bool reshuffleAfter)
{
    if (reshuffleAfter)
        Reshuffle();
    const bool over = m_state.IsHandOver();
    referee.AfterMove(m_state.GetRecord(), over);
    ++m_moves;
    if (over) {
        EndHand();
    } else if (m_moves >= kLoopMoves) {
        m_out.Print("loop moves %d\n", m_moves);
        ++counts.loops;
        m_stopped = true;
    }
}

void CrazySim::Reshuffle()
{
    if (!m_state.ReshuffleDiscards())
        return;
    ++counts.reshuffles;
    PrintCards("reshuffle", m_state.GetRecord().stock, m_state.GetStockCount());
}

void CrazySim::EndHand()
{
    const CrazyEightsSaveBlock& r = m_state.GetRecord();
    const int winner = m_state.GetHandWinner();
    if (winner == -1) {
        ++counts.blocked;
        m_out.Print("blocked\n");
    } else {
        m_out.Print("out %d\n", winner);
    }
    std::string added, totals;
    for (int seat = 0; seat < m_options.rules.seats; ++seat) {
        added += " " + std::to_string(r.seats[seat].score - r.seats[seat].previousScore);
        totals += " " + std::to_string(r.seats[seat].score);
    }
    m_out.Print("score%s totals%s\n", added.c_str(), totals.c_str());
    const int gameWinner = m_state.GetGameWinner();
    referee.AfterHand(r, gameWinner);
    if (gameWinner != -1) {
        ++counts.won[gameWinner];
        m_out.Print("end winner %d\n", gameWinner);
    }
}

void CrazySim::PrintCards(const char* head, const u16* cards, int n)
{
    std::string line = head;
    for (int i = 0; i < n; ++i)
        line += " " + CardText(cards[i]);
    m_out.Print("%s\n", line.c_str());
}
