/*
 * Plays whole games without a screen, writes a transcript of them and has the referee check each
 * deal, move and hand's end. Run points the program's globals at this object's own state, AI and
 * game, and PlayGame then steps the flow. What happens in the flow arrives through the host
 * methods, which print it, count it and pass the record to the referee. AfterMove decides whether
 * the hand has ended or has gone on too long.
 */
#include "CrazySim.h"

#include "card/LogicalDeck.h"

#include <string>
#include <vector>

namespace {

// Indexed by suit from 1 to 4; the blank at 0 stands in for a suit out of range.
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

CrazySimGame::CrazySimGame(CrazyHost& host, int randomSeat, i32 seed)
    : CrazyGame(host), m_randomSeat(randomSeat), m_random(SecondSeed(seed))
{
}

// The random seat picks from its own generator, so its choices take no numbers from the program's.
// EMPTY_CARD as the answer means a draw.
CardCode CrazySimGame::ChooseCard(int seat, int skill)
{
    if (seat != m_randomSeat)
        return CrazyGame::ChooseCard(seat, skill);
    // A uniform legal card; a draw only with none.
    const CrazyState& s = *crazyState;
    std::vector<CardCode> legal;
    for (int i = 0; i < s.CountCards(seat); ++i)
        if (s.IsLegalPlay(s.GetHand(seat)[i]))
            legal.push_back(s.GetHand(seat)[i]);
    return legal.empty() ? EMPTY_CARD : legal[m_random.GetRandom(static_cast<u32>(legal.size()))];
}

int CrazySimGame::ChooseSuit(int seat, int skill)
{
    if (seat != m_randomSeat)
        return CrazyGame::ChooseSuit(seat, skill);
    // Moves the random 0 to 3 up to the suits' 1 to 4.
    return static_cast<int>(m_random.GetRandom(4)) + 1;
}

CrazySim::CrazySim(const CrazySimOptions& options, SimTranscript& transcript)
    : referee(options.rules), m_options(options), m_out(transcript),
      m_game(*this, options.randomSeat, options.seed)
{
    SetFlow(&m_game);
}

void CrazySim::Run()
{
    // The globals must be set before Init and the flow run, and are cleared at the end so that
    // they don't point into this object after it is gone.
    crazyState = &m_state;
    crazyAI = &m_ai;
    crazyGame = &m_game;
    m_state.Init();
    m_state.NewGame();
    const CrazyRules& rules = m_options.rules;
    for (int game = 1; game <= m_options.games; ++game) {
        m_out.Print("game %d seats %d rules %d points %d reshuffle %d skill %d\n", game, rules.seats, rules.rules,
                    rules.points, rules.reshuffle ? 1 : 0, m_state.GetSkill());
        PlayGame();
        ++counts.games;
        // The flow starts the next game itself; a game stopped in a loop is ended here.
        if (m_stopped)
            m_state.NewGame();
    }
    crazyState = nullptr;
    crazyAI = nullptr;
    crazyGame = nullptr;
}

void CrazySim::PlayGame()
{
    m_stopped = false;
    // The flow starts the next game by itself, so a changed game number is the sign that this one
    // is over.
    const int number = m_state.GetRecord().gameNumber;
    Resume(0);
    while (!m_stopped && m_state.GetRecord().gameNumber == number) {
        // After a step that ran, the snapshot is tested as a saved game. Without one, open
        // standings are closed to let the flow continue.
        if (Step())
            referee.SavedRecord(m_state.GetSnapshot());
        else if (standingsOpen)
            CloseStandings();
        else
            break;  // nobody to wait for: a human seat would be
    }
}

// Nothing is spoken; the flow is resumed after the same delay so that it doesn't wait for a voice.
void CrazySim::SpeakRemark(const SpeechRequest&, int delayTicks)
{
    ++counts.remarks;
    Resume(delayTicks);
}

void CrazySim::Dealt(const std::vector<CardCode>& deck)
{
    ++counts.hands;
    // The move count is per hand, so the loop limit in AfterMove starts afresh with each deal.
    m_moves = 0;
    const CrazyEightsSaveBlock& r = m_state.GetRecord();
    m_out.Print("hand %d dealer %d\n", r.handNumber, r.dealer);
    PrintCards("deck", deck.data(), static_cast<int>(deck.size()));
    for (int seat = 0; seat < m_options.rules.seats; ++seat) {
        const std::string head = "deal " + std::to_string(seat);
        PrintCards(head.c_str(), r.seats[seat].hand, m_state.CountCards(seat));
    }
    m_out.Print("upcard %s\n", CardText(m_state.GetUpcard()).c_str());
    referee.AfterDeal(r, deck);
}

void CrazySim::BeforeMove() { referee.Before(m_state.GetRecord()); }

// An EMPTY_CARD in card marks a draw, and drawn then holds the card taken. The referee compares
// with the copy that BeforeMove gave it.
void CrazySim::Moved(int seat, CardCode card, CardCode drawn)
{
    const CrazyEightsSaveBlock& r = m_state.GetRecord();
    if (card == EMPTY_CARD) {
        m_out.Print("draw %d %s\n", seat, CardText(drawn).c_str());
        referee.AfterDraw(r, drawn);
        return;
    }
    m_out.Print("play %d %s\n", seat, CardText(card).c_str());
    counts.specials += r.special;
    referee.AfterPlay(r, card);
}

void CrazySim::RunChooseSuitScript(int seat, int suit)
{
    // The flow named the suit in the step whose snapshot holds the record before it.
    referee.Before(m_state.GetSnapshot());
    m_out.Print("suit %d %c\n", seat, SUIT_LETTERS[suit >= CLUBS && suit <= SPADES ? suit : 0]);
    referee.AfterSuit(m_state.GetRecord(), suit);
    AfterMove();
    CrazyHeadlessHost::RunChooseSuitScript(seat, suit);
}

void CrazySim::ShowPass(int seat, int ticks)
{
    // The pass is already in the record by now, so the copy from before it comes from the
    // snapshot.
    referee.Before(m_state.GetSnapshot());
    m_out.Print("pass %d\n", seat);
    referee.AfterPass(m_state.GetRecord());
    AfterMove();
    CrazyHeadlessHost::ShowPass(seat, ticks);
}

void CrazySim::AfterMove()
{
    const bool over = m_state.IsHandOver();
    referee.AfterMove(m_state.GetRecord(), over);
    ++m_moves;
    // The hand's end is tested first, so a hand that ends exactly on the limit is scored and not
    // counted as a loop.
    if (over) {
        EndHand();
    } else if (m_moves >= kLoopMoves) {
        m_out.Print("loop moves %d\n", m_moves);
        ++counts.loops;
        m_stopped = true;
    }
}

void CrazySim::Reshuffled()
{
    ++counts.reshuffles;
    // Printed from the bottom of the stock up, so the next card to be drawn stands last.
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
        // The hand's gain is the difference of the two scores: 40 before and 103 now prints 63.
        added += " " + std::to_string(r.seats[seat].score - r.seats[seat].previousScore);
        totals += " " + std::to_string(r.seats[seat].score);
    }
    m_out.Print("score%s totals%s\n", added.c_str(), totals.c_str());
    const int gameWinner = m_state.GetGameWinner();
    referee.AfterHand(r, gameWinner);
    // A winner of -1 means that no seat has won yet and the game goes on with another hand.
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
