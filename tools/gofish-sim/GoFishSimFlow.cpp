// The simulator's players and what it notes of the real flow's steps, in the table's order.
#include "GoFishSim.h"

#include "games/gofish/GoFishState.h"

#include <algorithm>

namespace {

// A game that has not ended after this many steps has lost its way.
constexpr long kMaxStepsPerGame = 100000;

} // namespace

// Host and game need each other: the game takes the host in its constructor, and the host receives
// the game through SetFlow afterwards. goFishAI must already point to a live object here.
GoFishSim::GoFishSim(SimTranscript& transcript, int skill, int randomSeat, i32 seed)
    : m_transcript(transcript), m_skill(skill), m_randomSeat(randomSeat), m_random(seed), m_host(*this),
      m_game(m_host)
{
    goFishAI->SetCharacters(&m_characters);
    m_host.SetFlow(&m_game);
    goFishGame = &m_game;
}

GoFishSim::~GoFishSim()
{
    // main clears goFishAI before the simulator is destroyed, so the pointer can be null by now.
    if (goFishAI)
        goFishAI->SetCharacters(nullptr);
    goFishGame = nullptr;
}

// Each round takes the first thing that applies: a step the host has pending, open standings, or a
// move by South. If none applies, the flow is stuck and the run ends with false. Success is
// reported only with the standings open and enough games counted.
bool GoFishSim::Play(int games)
{
    m_gamesToPlay = games;
    m_game.Init();
    m_game.StartNewGame();
    // Notes what StartNewGame left behind before the loop makes its first step.
    NoteStep();
    long steps = 0;
    long gamesBefore = 0;
    while (true) {
        if (m_host.Step()) {
            CheckSnapshot();
            NoteStep();
        } else if (m_host.standingsOpen) {
            if (counts.games >= m_gamesToPlay)
                return true;
            m_host.CloseStandings();
        } else if (!PlayHuman()) {
            Violation("the flow stopped");
            return false;
        }
        // Also runs after South's moves and after closing the standings, not just after host
        // steps.
        CheckCards();
        if (++steps > kMaxStepsPerGame) {
            Violation("the flow stopped");
            return false;
        }
        // A finished game restarts the step count, which makes the limit apply per game however
        // many games are played.
        if (counts.games != gamesBefore) {
            gamesBefore = counts.games;
            steps = 0;
        }
    }
}

// Returns false when South has nothing to do in the present stage; Play then treats the flow as
// stopped.
bool GoFishSim::PlayHuman()
{
    GoFishState& s = *goFishState;
    // In the waiting stage the current player is the seat that asked, while South is the one to
    // answer, so that stage is let through although the current player is not human.
    if (!s.IsCurrentPlayerHuman() && s.GetGoFishGameStage() != GOFISH_GS_WAITING_FOR_GO_FISH)
        return false;
    switch (s.GetGoFishGameStage()) {
    case GOFISH_GS_ASKING_FOR_CARDS: {
        int seat, index;
        ChooseAtRandom(&seat, &index);
        s.SetGameUntouched(false);
        m_game.ChoosePlayer(seat);
        m_game.ChooseCard(index);
        return true;
    }
    case GOFISH_GS_GO_FISH:
        m_game.CatchFish(0);
        return true;
    case GOFISH_GS_WAITING_FOR_GO_FISH:
        // South clicks its bottle at once.
        m_game.AnswerGoFish();
        return true;
    default:
        return false;
    }
}

// Needs at least one other seat with cards and a nonempty hand for the current player, since both
// draws pick from those counts. The index points into the asker's own hand, so the rank asked for
// is one it holds, and a rank held twice is twice as likely. The seat is drawn before the card;
// swapping the draws would change the game a seed produces.
void GoFishSim::ChooseAtRandom(int* seat, int* index)
{
    const GoFishState& s = *goFishState;
    const int me = s.GetCurrentPlayer();
    std::vector<int> seats;
    for (int other = 0; other < GOFISH_NUM_PLAYERS; ++other)
        if (other != me && s.GetPlayerHandSize(other) > 0)
            seats.push_back(other);
    *seat = seats[m_random.GetRandom(static_cast<u32>(seats.size()))];
    *index = static_cast<int>(m_random.GetRandom(static_cast<u32>(s.GetPlayerHandSize(me))));
}

// Finds out what a step changed by comparing game, turn and stage with the values kept from the
// last call, so it must run after each host step.
void GoFishSim::NoteStep()
{
    const GoFishState& s = *goFishState;
    counts.remarks += static_cast<long>(m_host.spoken.size());
    m_host.spoken.clear();
    if (s.GetGameNumber() != m_lastGame || s.GetTurnNumber() != m_lastTurn) {
        // A new game rearms the end count. Without m_counted, a game that stays in the game-over
        // stage for several steps would be counted again each time.
        if (s.GetGameNumber() != m_lastGame)
            m_counted = false;
        m_lastGame = s.GetGameNumber();
        m_lastTurn = s.GetTurnNumber();
        ++counts.turns[s.GetCurrentPlayer()];
        // OnDeal has already printed turn 1; it is still included in counts.turns above.
        if (s.GetTurnNumber() > 1)
            m_transcript.Print("turn %d %d\n", s.GetTurnNumber(), s.GetCurrentPlayer());
    }
    const i32 stage = s.GetGoFishGameStage();
    // Reaching the fishing stage with no chosen player means that no question was asked. The stage
    // comparison counts this once on entry.
    if (stage != m_lastStage && stage == GOFISH_GS_GO_FISH && s.GetChosenPlayer() == -1) {
        ++counts.nobodyToAsk;
        m_transcript.Print("noask %d\n", s.GetCurrentPlayer());
    }
    if (stage == GOFISH_GS_GAME_OVER && !m_counted) {
        m_counted = true;
        CountGameEnd();
    }
    // Updated last, because the test for a newly entered stage needs the old value.
    m_lastStage = stage;
}

// A seat that plays at random writes its choice straight into the state; the others use the
// headless host's choice.
void GoFishSimHost::ChooseAsk()
{
    if (!m_sim.PlaysAtRandom(goFishState->GetCurrentPlayer())) {
        GoFishHeadlessHost::ChooseAsk();
        return;
    }
    int seat, index;
    m_sim.ChooseAtRandom(&seat, &index);
    goFishState->SetChosenPlayer(seat);
    goFishState->SetChosenCardIndex(index);
}

int GoFishSimHost::ChooseFish()
{
    return m_sim.PlaysAtRandom(goFishState->GetCurrentPlayer()) ? 0 : GoFishHeadlessHost::ChooseFish();
}

void GoFishSimHost::OnDeal(const CardCode order[52])
{
    const GoFishState& s = *goFishState;
    SimTranscript& t = m_sim.m_transcript;
    t.Print("game %u skill %d\ndealer %d\ndeck %s\n", s.GetGameNumber(), m_sim.m_skill, s.GetDealer(),
            GoFishSim::CardsText(order, 52).c_str());
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; ++seat) {
        CardCode dealt[GOFISH_HAND_SIZE];
        // Works out each hand from the deck order, not from the dealt record. With dealer 0, seat
        // 1 has offset (1 - 0 + 3) % 4 = 0 and gets cards 0, 4, 8 and so on, while the dealer has
        // offset 3 and is served last. The + 3 also keeps the offset from going negative: seat 0
        // with dealer 3 gives 0.
        for (int round = 0; round < GOFISH_HAND_SIZE; ++round)
            dealt[round] = order[round * GOFISH_NUM_PLAYERS + (seat - s.GetDealer() + 3) % GOFISH_NUM_PLAYERS];
        t.Print("deal %d %s\n", seat, GoFishSim::CardsText(dealt, GOFISH_HAND_SIZE).c_str());
    }
    t.Print("stock %s\nturn 1 %d\n", GoFishSim::CardsText(s.GetStock(), GOFISH_STOCK_SIZE).c_str(), s.GetCurrentPlayer());
    // The tallies belong to one game. A rank left booked from the last game would make CheckCards
    // count its cards twice.
    std::fill(std::begin(m_sim.m_booksSeen), std::end(m_sim.m_booksSeen), 0);
    std::fill(std::begin(m_sim.m_booked), std::end(m_sim.m_booked), false);
}

// Feeds the tallies that CheckCards and CountGameEnd hold against the state.
void GoFishSimHost::OnBook(int seat, int rank)
{
    m_sim.m_transcript.Print("book %d %s\n", seat, GoFishSim::RankText(rank).c_str());
    ++m_sim.m_booksSeen[seat];
    m_sim.m_booked[rank] = true;
}

void GoFishSimHost::OnAsk()
{
    const GoFishState& s = *goFishState;
    m_sim.CheckQuestion();
    // Kept for OnGive, which is told the cards but not the seat that gives them.
    m_sim.m_asked = s.GetChosenPlayer();
    m_sim.m_transcript.Print("ask %d %d %s\n", s.GetCurrentPlayer(), s.GetChosenPlayer(),
                             GoFishSim::RankText(s.GetChosenRank()).c_str());
}

void GoFishSimHost::OnGive(const CardCode given[3])
{
    m_sim.m_transcript.Print("give %d %d %s\n", m_sim.m_asked, goFishState->GetCurrentPlayer(),
                             GoFishSim::CardsText(given, 3).c_str());
}

void GoFishSimHost::OnGoFish(int asked) { m_sim.m_transcript.Print("gofish %d\n", asked); }

void GoFishSimHost::OnFish(int seat, CardCode card, bool lucky)
{
    m_sim.m_transcript.Print("fish %d %s %s\n", seat, GoFishSim::CardsText(&card, 1).c_str(), lucky ? "lucky" : "unlucky");
}

void GoFishSimHost::OnRefill(int seat, const CardCode* drawn, int n)
{
    // A refill that draws nothing prints a dash, so the line still has its last field.
    m_sim.m_transcript.Print("refill %d %s\n", seat, n ? GoFishSim::CardsText(drawn, n).c_str() : "-");
}
