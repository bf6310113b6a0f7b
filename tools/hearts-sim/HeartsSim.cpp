#include "HeartsSim.h"

#include "card/CardCodes.h"
#include "veklib/platform/Random.h"
#include "veklib/platform/VApplication.h"
#include "games/hearts/HeartsState.h"
#include "shell/Shell.h"
#include "shell/SpeechRequest.h"
#include "base/RandomNumbers.h"
#include "base/Assert.h"
#include "veklib/platform/OSHelpers.h"

#include <cstdarg>
#include <cstring>

namespace {

// Four computer seats; seats 4 to 7 of the shell's table stay empty.
class SimShell : public Shell {
public:
    SimShell() { InitHeartsSettings(m_settings); }
    bool IsPlayerHuman(int) override { return false; }
    bool IsPlayerAI(int seat) override { return seat >= 0 && seat < HEARTS_NUM_PLAYERS; }
    bool IsPlayerEmpty(int seat) override { return !IsPlayerAI(seat); }
    const char* GetPlayerName(int seat) override
    {
        static const char* names[] = {"South", "West", "North", "East"};
        return IsPlayerAI(seat) ? names[seat] : "";
    }
    int PickRandomComputerSeat() override
    {
        for (int i = 0; i < 1000; ++i) {
            int seat = RandomBelow(GetNumSeats());
            if (IsPlayerAI(seat))
                return seat;
        }
        return -1;
    }
    u8* GetGameSpecificSettings(int game) override
    {
        return game == HEARTS_GAME_ID ? m_settings : nullptr;
    }
    int GetPlayDelay(int) override { return 0; }
    void SpeakLine(const SpeechRequest&) override {}

private:
    u8 m_settings[HEARTS_SETTINGS_SIZE];
};

HeartsSimTotals* g_totals = nullptr;

// The application object as the simulator needs it: only the program's generator.
class SimApplication : public VApplication {
public:
    explicit SimApplication(int seed)
    {
        m_poRandom = new Random(seed);
        m_saved = application;
        application = this;
    }
    ~SimApplication() override
    {
        application = m_saved;
        delete m_poRandom;
    }

private:
    VApplication* m_saved = nullptr;
};

void CountAssertion(const char* expression, const char* source, int line)
{
    if (!g_totals)
        return;
    HeartsFallback kind = HeartsAIReportingFallback();
    if (kind != HeartsFallback::None) {
        g_totals->fallbacks[static_cast<int>(kind)]++;
        return;
    }
    g_totals->otherAssertions++;
    if (g_totals->otherAssertionTexts.size() < 10) {
        char text[256];
        std::snprintf(text, sizeof text, "%s (%s:%d)", expression, source, line);
        g_totals->otherAssertionTexts.push_back(text);
    }
}

std::string CardText(u16 c)
{
    char buf[CARD_TEXT_SIZE];
    GetCardText(buf, GetRank(c), GetSuit(c), false);
    return buf;
}

class Simulator {
public:
    Simulator(const HeartsSimOptions& options, HeartsSimTotals& totals)
        : m_options(options), m_totals(totals)
    {
    }

    void PlayGame(int number);

private:
    void PlayHand();
    void Deal();
    void Pass();
    void PlayTricks();
    void ScoreHand();
    u16 RandomLegalCard(int p);
    void RandomPassCards(int p, u16 cards[3]);
    void Remark(int kind);
    void CheckCards(const char* when);
    void CheckMoonTargets();
    void Fail(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Write(const char* format, ...) __attribute__((format(printf, 2, 3)));
    std::string Cards(const u16* cards, int n) const;
    bool IsRandomSeat(int p) const { return p == m_options.randomSeat; }

    const HeartsSimOptions& m_options;
    HeartsSimTotals& m_totals;
    HeartsState& m_state = *heartsState;
    int m_game = 0;
    int m_claimFrom = 0; // first claimed trick of the hand, 0 without a claim
};

void Simulator::Fail(const char* format, ...)
{
    m_totals.failureCount++;
    if (m_totals.failures.size() >= 10)
        return;
    char text[512];
    int n = std::snprintf(text, sizeof text, "game %d hand %d: ", m_game, m_state.GetHandNumber());
    va_list args;
    va_start(args, format);
    std::vsnprintf(text + n, sizeof text - n, format, args);
    va_end(args);
    m_totals.failures.push_back(text);
}

void Simulator::Write(const char* format, ...)
{
    if (!m_options.transcript)
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(m_options.transcript, format, args);
    va_end(args);
}

std::string Simulator::Cards(const u16* cards, int n) const
{
    std::string s;
    for (int i = 0; i < n && cards[i] != EMPTY_CARD; ++i) {
        if (!s.empty())
            s += ' ';
        s += CardText(cards[i]);
    }
    return s;
}

void Simulator::PlayGame(int number)
{
    m_game = number;
    Write("game %d\n", number);
    m_state.NewGame();
    int hands = 0;
    while (true) {
        PlayHand();
        ++hands;
        if (m_state.IsGameOver())
            break;
        // The next hand, as the flow starts it after the standings.
        HeartsStateRecord& r = m_state.GetRecord();
        m_state.NewHand();
        r.handNumber++;
        r.dealer = static_cast<i8>(HeartsState::GetNextSeat(r.dealer));
        r.leader = static_cast<i8>(HeartsState::GetNextSeat(r.dealer));
        r.passExchanged = r.gameEndHandled = r.handScored = r.standingsShown = 0;
    }
    std::string winners;
    for (int p = 0; p < HEARTS_NUM_PLAYERS; ++p) {
        if (m_state.IsWinner(p)) {
            winners += (winners.empty() ? "" : " ") + std::to_string(p);
            m_totals.wins[p]++;
        }
    }
    if (winners.empty())
        Fail("the game is over without a winner");
    Write("end winners %s\n", winners.c_str());
    m_totals.games++;
    m_totals.hands += hands;
}

void Simulator::PlayHand()
{
    const HeartsStateRecord& r = m_state.GetRecord();
    m_claimFrom = 0;
    for (int p = 0; p < HEARTS_NUM_PLAYERS; ++p)
        if (r.seats[p].score >= 100)
            Fail("a hand starts although seat %d has %d points", p, r.seats[p].score);
    Write("hand %d dealer %d pass %d\n", r.handNumber, r.dealer, r.passDirection);
    Deal();
    CheckCards("after the deal");
    Pass();
    PlayTricks();
    ScoreHand();
}

// As the deal script deals: from the seat after the dealer, one card at a time, the dealer last.
void Simulator::Deal()
{
    HeartsStateRecord& r = m_state.GetRecord();
    HeartsState::DealShuffledHand(r);
    for (int p = 0; p < HEARTS_NUM_PLAYERS; ++p)
        Write("deal %d %s\n", p, Cards(r.seats[p].hand, HEARTS_HAND_SIZE).c_str());
}

void Simulator::RandomPassCards(int p, u16 cards[3])
{
    u16 hand[HEARTS_HAND_SIZE];
    std::memcpy(hand, m_state.GetHand(p), sizeof hand);
    int n = CountCardsInSuit(hand, HEARTS_HAND_SIZE, NOSUIT);
    for (int k = 0; k < 3; ++k) {
        u16 c = hand[RandomBelow(n - k)];
        cards[k] = c;
        RemoveCardFromArray(hand, HEARTS_HAND_SIZE, c);
    }
}

void Simulator::Pass()
{
    HeartsStateRecord& r = m_state.GetRecord();
    const int skill = m_state.GetSkillLevel();
    for (int p = m_state.GetNextPasser(); p != -1; p = m_state.GetNextPasser()) {
        if (p == r.leader)
            m_state.TakeStartOfHandCopy();
        u16 cards[3];
        if (IsRandomSeat(p))
            RandomPassCards(p, cards);
        else
            heartsAI->ChoosePassCards(p, skill, cards);
        for (u16 c : cards)
            m_state.AddPassCard(p, c);
        r.seats[p].hasPassed = 1;
        Write("pass %d %s\n", p, Cards(cards, 3).c_str());
        CheckCards("after a pass choice");
        CheckMoonTargets();
    }
    r.passExchanged = 1;
    if (r.passDirection == HEARTS_PASS_HOLD) {
        r.leader = static_cast<i8>(m_state.GetFirstLeader());
        m_state.TakeStartOfHandCopy();
    } else {
        m_state.ExchangePassCards();
        r.leader = static_cast<i8>(m_state.GetFirstLeader());
        CheckCards("after the exchange");
    }
}

u16 Simulator::RandomLegalCard(int p)
{
    u16 legal[HEARTS_HAND_SIZE];
    int n = 0;
    for (int i = 0; i < HEARTS_HAND_SIZE; ++i) {
        u16 c = m_state.GetPlayerCard(p, i);
        if (c == EMPTY_CARD)
            break;
        if (m_state.IsLegalPlay(p, c, nullptr))
            legal[n++] = c;
    }
    return n ? legal[RandomBelow(n)] : EMPTY_CARD;
}

void Simulator::Remark(int kind)
{
    SpeechRequest request;
    if (!heartsAI->ChooseRemark(kind, request))
        return;
    m_totals.remarks++;
    if (request.seat < 0 || request.seat >= HEARTS_NUM_PLAYERS || request.situation < 1000)
        Fail("remark of kind %d with seat %d, situation %d", kind, request.seat, request.situation);
}

void Simulator::PlayTricks()
{
    HeartsStateRecord& r = m_state.GetRecord();
    const int skill = m_state.GetSkillLevel();
    while (r.trickNumber <= HEARTS_NUM_TRICKS) {
        int p = m_state.GetNextPlayer();
        if (p == -1) {
            Remark(HEARTS_REMARK_TRICK_END);
            int winner = m_state.GetCurrentTrickWinner();
            Write("trick %d", r.trickNumber);
            for (int i = 0; i < HEARTS_NUM_PLAYERS; ++i) {
                int q = (r.leader + i) % HEARTS_NUM_PLAYERS;
                Write(" %d:%s", q, CardText(r.seats[q].cardPlayed).c_str());
            }
            Write(" won %d\n", winner);
            m_state.RecordTrick();
            r.leader = static_cast<i8>(winner);
            m_state.ClearCardsPlayed();
            r.trickNumber++;
            CheckCards("after a trick");
            continue;
        }
        if (!r.claimDone && m_state.CanClaimRest(p)) {
            r.claimDone = 1;
            m_claimFrom = r.trickNumber;
            Write("claim %d from %d\n", p, m_claimFrom);
            m_state.ClaimRemainingTricks(p);
            for (int t = m_claimFrom; t <= HEARTS_NUM_TRICKS; ++t) {
                const HeartsTrickRecord& rec = r.tricks[t - 1];
                Write("trick %d", t);
                for (int i = 0; i < HEARTS_NUM_PLAYERS; ++i) {
                    int q = (rec.leader + i) % HEARTS_NUM_PLAYERS;
                    Write(" %d:%s", q, CardText(rec.cards[q]).c_str());
                }
                Write(" won %d\n", m_state.GetTrickWinner(rec.leader, rec.cards));
                if (m_state.GetTrickWinner(rec.leader, rec.cards) != p)
                    Fail("claimed trick %d not won by the claimant %d", t, p);
            }
            CheckCards("after a claim");
            break;
        }
        u16 card = IsRandomSeat(p) ? RandomLegalCard(p) : heartsAI->ChooseCard(p, skill);
        int reason = 0;
        if (card == EMPTY_CARD || !m_state.IsLegalPlay(p, card, &reason))
            Fail("seat %d plays %04x, refused with reason %d", p, card, reason);
        m_state.PlayCard(p, card);
        Remark(HEARTS_REMARK_CARD_PLAYED);
        CheckCards("after a play");
        CheckMoonTargets();
    }
}

void Simulator::ScoreHand()
{
    HeartsStateRecord& r = m_state.GetRecord();
    int before[HEARTS_NUM_PLAYERS];
    int taken[HEARTS_NUM_PLAYERS];
    int sumTaken = 0;
    for (int p = 0; p < HEARTS_NUM_PLAYERS; ++p) {
        before[p] = r.seats[p].score;
        taken[p] = m_state.GetPointsTaken(p);
        sumTaken += taken[p];
        m_totals.pointsTaken[p] += taken[p];
    }
    if (sumTaken != 26)
        Fail("the tricks hold %d points", sumTaken);
    int shooter = m_state.AddHandPointsToScores();
    r.handScored = 1;
    if (shooter != -1) {
        m_totals.moons++;
        Write("moon %d\n", shooter);
    }
    int added[HEARTS_NUM_PLAYERS];
    int sumAdded = 0;
    for (int p = 0; p < HEARTS_NUM_PLAYERS; ++p) {
        added[p] = r.seats[p].score - before[p];
        sumAdded += added[p];
        m_totals.pointsAdded[p] += added[p];
    }
    if (sumAdded != (shooter == -1 ? 26 : 78))
        Fail("the points added sum to %d (moon %d)", sumAdded, shooter);
    Write("score %d %d %d %d totals %d %d %d %d\n", added[0], added[1], added[2], added[3],
          r.seats[0].score, r.seats[1].score, r.seats[2].score, r.seats[3].score);
    Remark(HEARTS_REMARK_HAND_END);
}

// Every card lies in exactly one place; after a claim the claimed tricks repeat the hands.
void Simulator::CheckCards(const char* when)
{
    const HeartsStateRecord& r = m_state.GetRecord();
    int seen[5][15] = {};
    auto count = [&](u16 c) {
        if (c == EMPTY_CARD)
            return;
        int s = GetSuit(c), k = GetRank(c);
        if (s < CLUBS || s > SPADES || k < TWO || k > ACEHIGH) {
            Fail("%s: a card code %04x", when, c);
            return;
        }
        seen[s][k]++;
    };
    for (const HeartsSeatRecord& s : r.seats) {
        for (u16 c : s.hand)
            count(c);
        for (u16 c : s.passCards)
            count(c);
        count(s.cardPlayed);
    }
    const int lastPlayed = m_claimFrom ? m_claimFrom - 1 : r.trickNumber - 1;
    for (int t = 1; t <= lastPlayed && t <= HEARTS_NUM_TRICKS; ++t)
        for (u16 c : r.tricks[t - 1].cards)
            count(c);
    bool complete = r.trickNumber >= 1;
    for (int s = CLUBS; s <= SPADES; ++s)
        for (int k = TWO; k <= ACEHIGH; ++k)
            if (seen[s][k] != (complete ? 1 : 0))
                Fail("%s: %s is in %d places", when, CardText(MakeCard(k, s)).c_str(), seen[s][k]);
    if (m_claimFrom) {
        int inClaim[5][15] = {};
        for (int t = m_claimFrom; t <= HEARTS_NUM_TRICKS; ++t)
            for (u16 c : r.tricks[t - 1].cards)
                if (c != EMPTY_CARD)
                    inClaim[GetSuit(c)][GetRank(c)]++;
        for (const HeartsSeatRecord& s : r.seats)
            for (u16 c : s.hand)
                if (c != EMPTY_CARD)
                    inClaim[GetSuit(c)][GetRank(c)]--;
        for (int s = CLUBS; s <= SPADES; ++s)
            for (int k = TWO; k <= ACEHIGH; ++k)
                if (inClaim[s][k] != 0)
                    Fail("%s: %s differs between the claimed tricks and the hands", when,
                         CardText(MakeCard(k, s)).c_str());
    }
}

void Simulator::CheckMoonTargets()
{
    const int skill = m_state.GetSkillLevel();
    for (int p = 0; p < HEARTS_NUM_PLAYERS; ++p) {
        int target = m_state.GetMoonTarget(p);
        if (skill == 1 && target != -1)
            Fail("skill 1: seat %d suspects seat %d", p, target);
        if (skill == 2 && target == p)
            Fail("skill 2: seat %d tries to shoot the moon", p);
    }
}

} // namespace

bool RunHeartsSimulation(const HeartsSimOptions& options, HeartsSimTotals& totals)
{
    SimShell simShell;
    Shell* savedShell = shell;
    shell = &simShell;
    HeartsState state;
    HeartsAI ai;
    heartsState = &state;
    heartsAI = &ai;
    g_totals = &totals;
    SetAssertObserver(CountAssertion);

    SimApplication app(options.seed);
    state.Init();
    state.SetSkillLevel(options.skill);
    Simulator sim(options, totals);
    for (int g = 1; g <= options.games; ++g)
        sim.PlayGame(g);

    SetAssertObserver(nullptr);
    g_totals = nullptr;
    heartsAI = nullptr;
    heartsState = nullptr;
    shell = savedShell;
    return totals.failureCount == 0 && totals.otherAssertions == 0;
}

void PrintHeartsSimSummary(std::FILE* out, const HeartsSimOptions& options,
                           const HeartsSimTotals& totals)
{
    std::fprintf(out, "games %ld  hands %ld  moons shot %ld  skill %d  seed %d", totals.games,
                 totals.hands, totals.moons, options.skill, options.seed);
    if (options.randomSeat >= 0)
        std::fprintf(out, "  random seat %d", options.randomSeat);
    std::fprintf(out, "\n");
    double hands = totals.hands ? static_cast<double>(totals.hands) : 1.0;
    std::fprintf(out, "seat  points/hand (taken)  points/hand (added)  games won\n");
    for (int p = 0; p < HEARTS_NUM_PLAYERS; ++p)
        std::fprintf(out, "%4d  %19.3f  %19.3f  %9ld%s\n", p, totals.pointsTaken[p] / hands,
                     totals.pointsAdded[p] / hands, totals.wins[p],
                     p == options.randomSeat ? "  (random)" : "");
    std::fprintf(out, "remarks chosen %ld\n", totals.remarks);
    std::fprintf(out, "computer-player fallbacks:\n");
    for (int k = 1; k < HEARTS_NUM_FALLBACK_KINDS; ++k)
        std::fprintf(out, "  %-36s %ld\n", GetHeartsFallbackName(static_cast<HeartsFallback>(k)),
                     totals.fallbacks[k]);
    std::fprintf(out, "other assertions %ld\n", totals.otherAssertions);
    for (const std::string& s : totals.otherAssertionTexts)
        std::fprintf(out, "  %s\n", s.c_str());
    std::fprintf(out, "broken invariants %ld\n", totals.failureCount);
    for (const std::string& s : totals.failures)
        std::fprintf(out, "  %s\n", s.c_str());
}
