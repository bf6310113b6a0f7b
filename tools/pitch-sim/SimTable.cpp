/*
 * Follows the game flow through the host's scripts, writes the transcript and recomputes each
 * trick and hand from the record to compare with what the game decided. A deal stores the scores,
 * each play notes the trick's leader, and the sweep and the scoring check build on those.
 * AfterStep must run after each step of the flow, since it finds redeals, newly scored hands and
 * new assertions. Differences go to Violation, which counts them and lets play go on.
 */
#include "SimTable.h"

namespace {

const char SUIT_LETTERS[] = " CDHS";

} // namespace

std::string SeatText(int seat) { return seat < 0 ? "-" : std::to_string(seat); }

// Both arguments are kept as references, so the transcript and the assertion log must outlive the
// table.
SimTable::SimTable(SimTranscript& transcript, const SimAssertions& assertions)
    : transcript(transcript), m_assertions(assertions)
{
}

void SimTable::RunDealScript()
{
    PitchHeadlessHost::RunDealScript();
    const PitchStateRecord& r = pitchState->Record();
    ++counts.hands;
    transcript.Print("hand %d dealer %d\n", r.handNumber, r.dealer);
    for (int s = 0; s < PITCH_NUM_PLAYERS; ++s) {
        transcript.Deal(s, r.seats[s].hand, PITCH_HAND_SIZE);
        // The base for CheckScore, which adds its own count of the hand's points to these.
        m_scoreBefore[s] = r.seats[s].score;
    }
    m_handChecked = false;
}

void SimTable::RunPlayCardScript(int seat, CardCode card)
{
    const PitchStateRecord& r = pitchState->Record();
    // Noted before the base class handles the card; the sweep uses it for the led suit and the
    // order of the trick.
    m_trickLeader = r.leader;
    if (card == EMPTY_CARD || !pitchState->IsLegalPlay(seat, card, nullptr))
        Violation("seat " + std::to_string(seat) + " plays " + SimCardText(card));
    const bool pitch = r.trumpSuit == NOSUIT;
    PitchHeadlessHost::RunPlayCardScript(seat, card);
    // Printed when trump was unset before the base call and is set after it, that is, on the play
    // that fixed it.
    if (pitch && r.trumpSuit != NOSUIT)
        transcript.Print("trump %c\n", SUIT_LETTERS[r.trumpSuit]);
}

void SimTable::RunSweepCardsScript(int winner)
{
    const PitchStateRecord& r = pitchState->Record();
    if (winner != ExpectedTrickWinner())
        Violation("trick won by " + std::to_string(winner) + ", expected " + std::to_string(ExpectedTrickWinner()));
    // Indexed by seat, not by order of play; the leader is passed along so that the transcript can
    // tell the order. It is filled before the base class sweeps the cards.
    CardCode table[PITCH_NUM_PLAYERS];
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; ++seat)
        table[seat] = r.seats[seat].tableCard;
    transcript.Trick(r.trickNumber, m_trickLeader, table, PITCH_NUM_PLAYERS, winner);
    PitchHeadlessHost::RunSweepCardsScript(winner);
}

void SimTable::SpeakRemark(const SpeechRequest&, int delayTicks)
{
    ++remarks;
    Resume(delayTicks);
}

void SimTable::CheckBid(int seat, int bid)
{
    if (!(bid == PITCH_PASS || (bid >= PITCH_MIN_BID && bid <= PITCH_SMUDGE)) || !pitchState->IsLegalBid(bid))
        Violation("seat " + std::to_string(seat) + " bid " + std::to_string(bid));
    transcript.Print("bid %d %d\n", seat, bid);
}

void SimTable::AfterStep()
{
    const PitchStateRecord& r = pitchState->Record();
    if (r.lastEvent == PITCH_EVENT_ALL_PASSED) {
        ++counts.redeals;
        transcript.Print("redeal\n");
    }
    // The flag keeps one hand from being checked and counted again on later steps; the next deal
    // clears it.
    if (r.handScored && !m_handChecked) {
        m_handChecked = true;
        CheckScore();
    }
    // The assertions counted since the last step, noted with the problems; only the first few
    // have their text kept, which is all the notes take.
    for (; m_othersNoted < m_assertions.other; ++m_othersNoted)
        if (counts.notes.size() < 10 && static_cast<size_t>(m_othersNoted) < m_assertions.otherTexts.size())
            counts.notes.push_back("assertion " + m_assertions.otherTexts[m_othersNoted]);
}

void SimTable::Violation(const std::string& what)
{
    ++counts.violations;
    // The +1 names the game in progress, which counts.games does not yet include. Ten notes are
    // kept, though each violation is counted.
    if (counts.notes.size() < 10)
        counts.notes.push_back("game " + std::to_string(counts.games + 1) + " hand "
                               + std::to_string(pitchState->Record().handNumber) + ": " + what);
}

// The trick's winner by the plain rule: the highest trump, else the highest card of the led suit.
int SimTable::ExpectedTrickWinner() const
{
    const PitchStateRecord& r = pitchState->Record();
    int led = GetSuit(r.seats[m_trickLeader].tableCard);
    int best = -1;
    int bestKey = -1;
    for (int s = 0; s < PITCH_NUM_PLAYERS; ++s) {
        CardCode c = r.seats[s].tableCard;
        // Trumps score 100 plus their rank, so a trump 3 at 103 beats rank 13 of the led suit at
        // 13. A card of neither suit gets -1 and cannot win.
        int key = GetSuit(c) == r.trumpSuit ? 100 + GetRank(c) : GetSuit(c) == led ? GetRank(c) : -1;
        if (key > bestKey) {
            bestKey = key;
            best = s;
        }
    }
    return best;
}

// The four points counted from the cards each seat took, in the order high, low, jack, game.
void SimTable::ExpectedPoints(int points[4]) const
{
    const PitchStateRecord& r = pitchState->Record();
    int trump = r.trumpSuit;
    // Starting ranks outside the real range let the first trump set both high and low.
    int high = -1, low = -1, jack = -1, highRank = 0, lowRank = 99;
    int game[PITCH_NUM_PLAYERS] = {};
    for (int s = 0; s < PITCH_NUM_PLAYERS; ++s)
        for (CardCode c : r.seats[s].taken) {
            if (c == EMPTY_CARD)
                continue;
            int rank = GetRank(c);
            static const int value[15] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 1, 2, 3, 4};
            // Added before the suit is tested, because the game point counts cards of all suits.
            game[s] += value[rank];
            if (GetSuit(c) != trump)
                continue;
            if (rank > highRank) {
                highRank = rank;
                high = s;
            }
            if (rank < lowRank) {
                lowRank = rank;
                low = s;
            }
            if (rank == JACK)
                jack = s;
        }
    int best = -1, bestSeat = -1, ties = 0;
    for (int s = 0; s < PITCH_NUM_PLAYERS; ++s) {
        if (game[s] > best) {
            best = game[s];
            bestSeat = s;
            // A higher count wipes out a tie below it: 8, 8, 15, 2 gives the point to seat 2, but
            // 8, 15, 15, 2 gives it to nobody.
            ties = 0;
        } else if (game[s] == best) {
            ++ties;
        }
    }
    points[0] = high;
    points[1] = low;
    points[2] = jack;
    points[3] = ties ? -1 : bestSeat;
}

// The hand just scored, against the scores it was dealt with.
void SimTable::CheckScore()
{
    const PitchStateRecord& r = pitchState->Record();
    const int* before = m_scoreBefore;
    int bidder = pitchState->GetBidWinner();
    int bid = bidder >= 0 ? r.seats[bidder].bid : 0;
    int tricks = bidder >= 0 ? pitchState->GetTricksWon(bidder) : 0;

    // The same scoring, counted apart.
    int points[4];
    ExpectedPoints(points);
    int won = 0;
    for (int p : points)
        if (p == bidder)
            ++won;
    // A smudge is made with all four points and every trick; any other bid needs at least as many
    // points as were bid. With no bidder the bid is 0 and cannot be set.
    bool set = bid == PITCH_SMUDGE ? !(won == 4 && tricks == PITCH_NUM_TRICKS) : won < bid;
    int expected[PITCH_NUM_PLAYERS];
    for (int s = 0; s < PITCH_NUM_PLAYERS; ++s)
        expected[s] = before[s];
    // A bidder on 5 who bid 3 and took just high and jack is set and drops to 2. Those two points
    // are skipped below, though fields still names the seat, while the other seats keep theirs.
    if (set)
        expected[bidder] -= bid;
    int target = pitchState->GetTargetScore();
    int fields[4] = {-1, -1, -1, -1};
    bool reached = false;
    for (int p = 0; p < 4 && !reached; ++p) {
        fields[p] = points[p];
        if (points[p] == -1 || (set && points[p] == bidder))
            continue;
        // Reaching the target ends the count, and points not yet handed out stay -1 in fields. The
        // record has to show the same.
        reached = ++expected[points[p]] >= target;
    }
    // The fifth point of a made smudge, given when the first four did not already reach the
    // target.
    if (!reached && bid == PITCH_SMUDGE && !set)
        ++expected[bidder];
    const i32 stored[4] = {r.highWinner, r.lowWinner, r.jackWinner, r.gamePointWinner};
    for (int p = 0; p < 4; ++p)
        if (stored[p] != fields[p])
            Violation("point " + std::to_string(p) + " stored " + std::to_string(stored[p]) + ", expected "
                      + std::to_string(fields[p]));
    for (int s = 0; s < PITCH_NUM_PLAYERS; ++s)
        if (r.seats[s].score != expected[s])
            Violation("seat " + std::to_string(s) + " score " + std::to_string(r.seats[s].score) + ", expected "
                      + std::to_string(expected[s]));
    if (set)
        ++counts.bidsSet;
    else
        ++counts.bidsMade;

    transcript.Print("points high %s low %s jack %s game %s\n", SeatText(r.highWinner).c_str(),
                     SeatText(r.lowWinner).c_str(), SeatText(r.jackWinner).c_str(),
                     SeatText(r.gamePointWinner).c_str());
    transcript.Print("score");
    for (int s = 0; s < PITCH_NUM_PLAYERS; ++s)
        transcript.Print(" %d", r.seats[s].score - before[s]);
    transcript.Print(" totals");
    for (int s = 0; s < PITCH_NUM_PLAYERS; ++s)
        transcript.Print(" %d", r.seats[s].score);
    transcript.Print("\n");
}
