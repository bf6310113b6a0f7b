/*
 * Plays Hearts hand by hand against the shared game state and tallies the results.
 * RunHeartsSimulation builds the state, the computer player and the host, publishes the first two
 * through global pointers and then has one Simulator play each game. A hand goes through deal,
 * pass, tricks and scoring in that order, with the host's scripts doing the moves and checks
 * following them. A broken rule is recorded by Fail and play goes on, so one run can report
 * several. All results gather in HeartsSimTotals, which the caller owns and PrintHeartsSimSummary
 * prints afterwards.
 */
#include "HeartsSim.h"

#include "SimRandomSeat.h"
#include "card/CardCodes.h"
#include "card/HeadlessTable.h"
#include "games/hearts/HeartsAI.h"
#include "games/hearts/HeartsGame.h"
#include "games/hearts/HeartsHeadless.h"
#include "games/hearts/HeartsState.h"
#include "shell/SpeechRequest.h"
#include "base/RandomNumbers.h"

#include <cstdarg>
#include <cstring>

namespace {

// Starts at 1 to leave out None, so the name at index i belongs to kind i + 1. CountFallback makes
// the same shift when it counts.
std::vector<std::string> FallbackNames()
{
    std::vector<std::string> names;
    for (int k = 1; k < HEARTS_NUM_FALLBACK_KINDS; ++k)
        names.push_back(GetHeartsFallbackName(static_cast<HeartsFallback>(k)));
    return names;
}

// Binds m_state to *heartsState on construction, so that pointer must be set first and its object
// must outlive the simulator. The one instance serves all games; m_game and m_claimFrom are the
// only values it keeps of its own.
class Simulator {
public:
    Simulator(const SimOptions& options, SimTranscript& transcript, HeartsSimTotals& totals,
              HeartsHeadlessHost& host)
        : m_options(options), m_transcript(transcript), m_totals(totals), m_host(host)
    {
    }

    void PlayGame(int number);

private:
    void PlayHand();
    void Deal();
    void Pass();
    void PlayTricks();
    void ScoreHand();
    void RandomPassCards(int p, u16 cards[3]);
    void Remark(int kind);
    void CheckRemarks(int kind);
    void CheckCards(const char* when);
    void CheckMoonTargets();
    void Fail(const char* format, ...) __attribute__((format(printf, 2, 3)));
    bool IsRandomSeat(int p) const { return p == m_options.randomSeat; }

    const SimOptions& m_options;
    SimTranscript& m_transcript;
    HeartsSimTotals& m_totals;
    HeartsHeadlessHost& m_host;
    HeartsState& m_state = *heartsState;
    int m_game = 0;
    int m_claimFrom = 0; // first claimed trick of the hand, 0 without a claim
};

// Counts every failure but stores the text of the first ten only. The game and hand number go in
// front, and a message too long for the buffer is cut off.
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

void Simulator::PlayGame(int number)
{
    m_game = number;
    m_transcript.Print("game %d\n", number);
    m_state.NewGame();
    int hands = 0;
    while (true) {
        PlayHand();
        ++hands;
        if (m_state.IsGameOver())
            break;
        // The next hand, as the flow starts it after the standings.
        HeartsStateRecord& r = m_state.GetRecord();
        // The dealer has to move on before the leader is set, because the leader is the seat after
        // the new dealer. The flags cleared last belong to the hand just finished; a leftover
        // claim or score mark would carry over into the next one.
        m_state.NewHand();
        r.handNumber++;
        r.dealer = static_cast<i8>(HeartsState::GetNextSeat(r.dealer));
        r.leader = static_cast<i8>(HeartsState::GetNextSeat(r.dealer));
        r.passExchanged = r.gameEndHandled = r.handScored = r.standingsShown = 0;
    }
    std::string winners;
    for (int p = 0; p < HEARTS_NUM_PLAYERS; ++p) {
        // More than one seat can be a winner, and each gets a win, so the wins may add up to more
        // than the games.
        if (m_state.IsWinner(p)) {
            winners += (winners.empty() ? "" : " ") + std::to_string(p);
            m_totals.wins[p]++;
        }
    }
    if (winners.empty())
        Fail("the game is over without a winner");
    m_transcript.Print("end winners %s\n", winners.c_str());
    m_totals.games++;
    m_totals.hands += hands;
}

void Simulator::PlayHand()
{
    const HeartsStateRecord& r = m_state.GetRecord();
    // Must be reset before the first CheckCards of the hand, which would otherwise count tricks by
    // the previous hand's claim.
    m_claimFrom = 0;
    // A score of 100 or more ends the game, so no seat may have reached it when a hand starts.
    for (int p = 0; p < HEARTS_NUM_PLAYERS; ++p)
        if (r.seats[p].score >= 100)
            Fail("a hand starts although seat %d has %d points", p, r.seats[p].score);
    m_transcript.Print("hand %d dealer %d pass %d\n", r.handNumber, r.dealer, r.passDirection);
    Deal();
    CheckCards("after the deal");
    Pass();
    PlayTricks();
    ScoreHand();
}

void Simulator::Deal()
{
    const HeartsStateRecord& r = m_state.GetRecord();
    m_host.RunDealScript();
    for (int p = 0; p < HEARTS_NUM_PLAYERS; ++p)
        m_transcript.Deal(p, r.seats[p].hand, HEARTS_HAND_SIZE);
}

// Draws three different cards from a copy, leaving the real hand as it is. With 13 cards the draws
// are below 13, 12 and 11, which relies on RemoveCardFromArray keeping the remaining cards at the
// front.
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
    // Goes on until GetNextPasser returns -1. Each seat's choice is stored in its passCards and
    // the exchange waits until all choices are made, so no seat chooses with received cards in its
    // hand.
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
        m_transcript.Print("pass %d%s\n", p, SimCardList(cards, 3).c_str());
        // Cards set aside count as a place of their own, so this catches a passed card that also
        // stayed in the hand or vanished from both.
        CheckCards("after a pass choice");
        CheckMoonTargets();
    }
    r.passExchanged = 1;
    // Without an exchange the first leader can be settled at once, and the copy of the hands is
    // taken after that. Otherwise the host's script carries out the exchange.
    if (r.passDirection == HEARTS_PASS_HOLD) {
        r.leader = static_cast<i8>(m_state.GetFirstLeader());
        m_state.TakeStartOfHandCopy();
    } else {
        m_host.RunPassScript();
        CheckCards("after the exchange");
    }
}

void Simulator::Remark(int kind)
{
    SpeakHeartsRemark(m_host, kind, 0);
    CheckRemarks(kind);
}

// The remark the table was just asked to speak, if any.
void Simulator::CheckRemarks(int kind)
{
    for (const SpeechRequest& request : m_host.spoken) {
        m_totals.remarks++;
        if (request.seat < 0 || request.seat >= HEARTS_NUM_PLAYERS || request.situation < 1000)
            Fail("remark of kind %d with seat %d, situation %d", kind, request.seat, request.situation);
    }
    // Emptied after checking, so that a remark is not counted again at the next call.
    m_host.spoken.clear();
}

// Each round either closes a full trick, settles a claim or plays one card. The loop ends after
// the last trick or at a claim, which disposes of all remaining tricks at once.
void Simulator::PlayTricks()
{
    HeartsStateRecord& r = m_state.GetRecord();
    const int skill = m_state.GetSkillLevel();
    while (r.trickNumber <= HEARTS_NUM_TRICKS) {
        int p = m_state.GetNextPlayer();
        // No next player means that the trick is full. The remark, the winner and the copy of the
        // played cards all need the cards still on the table, so they come before
        // ClearCardsPlayed.
        if (p == -1) {
            Remark(HEARTS_REMARK_TRICK_END);
            int winner = m_state.GetCurrentTrickWinner();
            u16 played[HEARTS_NUM_PLAYERS];
            for (int q = 0; q < HEARTS_NUM_PLAYERS; ++q)
                played[q] = r.seats[q].cardPlayed;
            m_transcript.Trick(r.trickNumber, r.leader, played, HEARTS_NUM_PLAYERS, winner);
            m_state.RecordTrick();
            // Changed only after the transcript and RecordTrick are done, as until then r.leader
            // names the seat that led this trick.
            r.leader = static_cast<i8>(winner);
            m_state.ClearCardsPlayed();
            // CheckCards counts recorded tricks below trickNumber. After trick 1 the number must
            // be 2, or the four cards just cleared from the table would be missing from the count.
            r.trickNumber++;
            CheckCards("after a trick");
            continue;
        }
        // claimDone allows one claim per hand. The trick number is saved before
        // ClaimRemainingTricks fills in the rest.
        if (!r.claimDone && m_state.CanClaimRest(p)) {
            r.claimDone = 1;
            m_claimFrom = r.trickNumber;
            m_transcript.Print("claim %d from %d\n", p, m_claimFrom);
            m_state.ClaimRemainingTricks(p);
            // The claimant must win every trick filled in, judged afresh from each trick's leader
            // and cards.
            for (int t = m_claimFrom; t <= HEARTS_NUM_TRICKS; ++t) {
                const HeartsTrickRecord& rec = r.tricks[t - 1];
                m_transcript.Trick(t, rec.leader, rec.cards, HEARTS_NUM_PLAYERS,
                                   m_state.GetTrickWinner(rec.leader, rec.cards));
                if (m_state.GetTrickWinner(rec.leader, rec.cards) != p)
                    Fail("claimed trick %d not won by the claimant %d", t, p);
            }
            CheckCards("after a claim");
            break;
        }
        u16 card = IsRandomSeat(p) ? SimRandomLegalCard(
                                         m_state.GetHand(p), HEARTS_HAND_SIZE,
                                         [&](u16 c) { return m_state.IsLegalPlay(p, c, nullptr); }, RandomBelow)
                                   : heartsAI->ChooseCard(p, skill);
        // The rules are asked again about the chosen card, whether it came from the computer
        // player or the random choice.
        int reason = 0;
        if (card == EMPTY_CARD || !m_state.IsLegalPlay(p, card, &reason))
            Fail("seat %d plays %04x, refused with reason %d", p, card, reason);
        m_host.RunPlayCardScript(p, card);
        // Checks what the play script left in the host's list; unlike Remark, it asks for no new
        // remark.
        CheckRemarks(HEARTS_REMARK_CARD_PLAYED);
        CheckCards("after a play");
        CheckMoonTargets();
    }
}

// Compares two separate sums: the points lying in the tricks and the change in the scores. The old
// scores must be saved before AddHandPointsToScores changes them.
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
    // Thirteen hearts at 1 point and the queen of spades at 13 make 26 in each hand.
    if (sumTaken != 26)
        Fail("the tricks hold %d points", sumTaken);
    int shooter = m_state.AddHandPointsToScores();
    r.handScored = 1;
    if (shooter != -1) {
        m_totals.moons++;
        m_transcript.Print("moon %d\n", shooter);
    }
    int added[HEARTS_NUM_PLAYERS];
    int sumAdded = 0;
    for (int p = 0; p < HEARTS_NUM_PLAYERS; ++p) {
        added[p] = r.seats[p].score - before[p];
        sumAdded += added[p];
        m_totals.pointsAdded[p] += added[p];
    }
    // When one seat takes all 26 points, the other three get 26 each, 78 together, and the shooter
    // adds 0. In other hands the points added equal the 26 taken.
    if (sumAdded != (shooter == -1 ? 26 : 78))
        Fail("the points added sum to %d (moon %d)", sumAdded, shooter);
    m_transcript.Print("score %d %d %d %d totals %d %d %d %d\n", added[0], added[1], added[2], added[3],
          r.seats[0].score, r.seats[1].score, r.seats[2].score, r.seats[3].score);
    Remark(HEARTS_REMARK_HAND_END);
}

// Every card lies in exactly one place; after a claim the claimed tricks repeat the hands.
void Simulator::CheckCards(const char* when)
{
    const HeartsStateRecord& r = m_state.GetRecord();
    int seen[5][15] = {};
    auto count = [&](u16 c) {
        // Hands, passed cards and table slots may be partly empty, so an empty slot is passed over
        // and not treated as a bad code.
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
    // Claimed tricks are left out because their cards still lie in the hands. With a claim from
    // trick 9, tricks 1 to 8 count. Without a claim, the current trick is left out, since its
    // cards are counted through cardPlayed.
    const int lastPlayed = m_claimFrom ? m_claimFrom - 1 : r.trickNumber - 1;
    for (int t = 1; t <= lastPlayed && t <= HEARTS_NUM_TRICKS; ++t)
        for (u16 c : r.tricks[t - 1].cards)
            count(c);
    // While the trick number is still below 1, no card may be anywhere, so the expected count is 0
    // instead of 1.
    bool complete = r.trickNumber >= 1;
    for (int s = CLUBS; s <= SPADES; ++s)
        for (int k = TWO; k <= ACEHIGH; ++k)
            if (seen[s][k] != (complete ? 1 : 0))
                Fail("%s: %s is in %d places", when, SimCardText(MakeCard(k, s)).c_str(), seen[s][k]);
    if (m_claimFrom) {
        // Claimed tricks add one for each card and hands take one away, so all entries must end at
        // 0. A card held but missing from the claimed tricks leaves -1, and one claimed but not
        // held leaves 1.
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
                         SimCardText(MakeCard(k, s)).c_str());
    }
}

// A target of -1 means no suspicion, and a seat's own number means that it tries to shoot the moon
// itself. Skill 1 may have no target at all, skill 2 may suspect others but not try itself, and
// other skills are not restricted here.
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

HeartsSimTotals::HeartsSimTotals() : fallbacks(FallbackNames()) {}

// Has to be called while the assertion is being raised, as it asks the computer player which
// fallback it is reporting at that moment. False leaves the assertion to be counted among the
// others, which make the run fail.
bool HeartsSimTotals::CountFallback()
{
    HeartsFallback kind = HeartsAIReportingFallback();
    if (kind == HeartsFallback::None)
        return false;
    fallbacks.Count(static_cast<int>(kind) - 1);
    return true;
}

void RunHeartsSimulation(const SimOptions& options, SimTranscript& transcript, HeartsSimTotals& totals)
{
    HeadlessTableContext table(HEARTS_GAME_ID, HEARTS_SETTINGS_SIZE, options.seed);
    InitHeartsSettings(table.Settings());
    HeartsState state;
    HeartsAI ai;
    HeartsHeadlessHost host;
    table.host = &host;
    // Both pointers must be set before the Simulator is built, because its constructor
    // dereferences heartsState. They are cleared at the end since they point to locals of this
    // function.
    heartsState = &state;
    heartsAI = &ai;

    state.Init();
    state.SetSkillLevel(options.skill);
    Simulator sim(options, transcript, totals, host);
    for (int g = 1; g <= options.games; ++g)
        sim.PlayGame(g);

    heartsAI = nullptr;
    heartsState = nullptr;
}

void PrintHeartsSimSummary(std::FILE* out, const SimOptions& options, const HeartsSimTotals& totals,
                           const SimAssertions& assertions)
{
    std::fprintf(out, "games %ld  hands %ld  moons shot %ld  skill %d  seed %d", totals.games,
                 totals.hands, totals.moons, options.skill, options.seed);
    if (options.randomSeat >= 0)
        std::fprintf(out, "  random seat %d", options.randomSeat);
    std::fprintf(out, "\n");
    // A run without hands divides by 1, so the averages print as zero. Over two hands with one
    // moon shot, the four averages of points added sum to (26 + 78) / 2 = 52, those of points
    // taken to 26.
    double hands = totals.hands ? static_cast<double>(totals.hands) : 1.0;
    std::fprintf(out, "seat  points/hand (taken)  points/hand (added)  games won\n");
    for (int p = 0; p < HEARTS_NUM_PLAYERS; ++p)
        std::fprintf(out, "%4d  %19.3f  %19.3f  %9ld%s\n", p, totals.pointsTaken[p] / hands,
                     totals.pointsAdded[p] / hands, totals.wins[p],
                     p == options.randomSeat ? "  (random)" : "");
    std::fprintf(out, "remarks chosen %ld\n", totals.remarks);
    totals.fallbacks.PrintTable(out);
    std::fprintf(out, "other assertions %ld\n", assertions.other);
    for (const std::string& s : assertions.otherTexts)
        std::fprintf(out, "  %s\n", s.c_str());
    std::fprintf(out, "broken invariants %ld\n", totals.failureCount);
    for (const std::string& s : totals.failures)
        std::fprintf(out, "  %s\n", s.c_str());
}
