// Table talk: whether the last event is worth a remark, who makes it and from which speech
// situation. It reads only the state and the table's seat kinds.
#include "games/crazyeights/CrazyAI.h"

#include "card/TableContext.h"
#include "games/crazyeights/CrazyState.h"
#include "shell/SpeechRequest.h"
#include "base/RandomNumbers.h"

#include <cstdlib>

namespace {

// Speech situations.
constexpr int GENERIC_BAD_FOR_YOU = 1003;
constexpr int GENERIC_I_WON = 1004;
constexpr int GENERIC_YOU_WON = 1005;
constexpr int GENERIC_I_WIN_HAND_BIG = 1016;
constexpr int GENERIC_YOU_WIN_HAND_BIG = 1017;
constexpr int GENERIC_I_WIN_HAND_SMALL = 1018;
constexpr int GENERIC_YOU_WIN_HAND_SMALL = 1019;
constexpr int GENERIC_YOU_MUST_PASS = 1037;
constexpr int CRAZY_EIGHTS_I_DRAW_MANY = 2173;
constexpr int CRAZY_EIGHTS_YOU_DRAW_MANY = 2174;
constexpr int CRAZY_EIGHTS_QUEEN_PLAYED_ON_ME = 2175;
constexpr int CRAZY_EIGHTS_JACK_PLAYED_ON_ME = 2177;
constexpr int CRAZY_EIGHTS_JACK_PLAYED_ON_YOU = 2178;
constexpr int CRAZY_EIGHTS_I_PLAY_KING = 2179;
constexpr int CRAZY_EIGHTS_I_PENALTY_DRAW_TWO = 2180;
constexpr int CRAZY_EIGHTS_I_PENALTY_DRAW_FOUR = 2181;
constexpr int CRAZY_EIGHTS_I_PENALTY_DRAW_SIX = 2182;
constexpr int CRAZY_EIGHTS_I_PENALTY_DRAW_EIGHT = 2183;
constexpr int CRAZY_EIGHTS_YOU_PENALTY_DRAW = 2184;
constexpr int CRAZY_EIGHTS_I_CHOOSE_YELLOW = 2185;
constexpr int CRAZY_EIGHTS_I_CHOOSE_GREEN = 2186;
constexpr int CRAZY_EIGHTS_I_CHOOSE_BLUE = 2187;
constexpr int CRAZY_EIGHTS_I_CHOOSE_RED = 2188;
constexpr int CARD_SHARED_I_PASS = 2249;
constexpr int CARD_SHARED_I_WIN_HAND = 2250;
constexpr int CARD_SHARED_YOU_WIN_HAND = 2251;
constexpr int CARD_SHARED_I_WIN_CLOSE_GAME = 2252;
constexpr int CARD_SHARED_YOU_WIN_CLOSE_GAME = 2253;
constexpr int CARD_SHARED_NEGATIVE = 2269;

// Clubs, diamonds, hearts, spades: the colours the characters call the suits.
constexpr int SUIT_NAMED[SPADES + 1] = {-1, CRAZY_EIGHTS_I_CHOOSE_YELLOW, CRAZY_EIGHTS_I_CHOOSE_BLUE,
                                        CRAZY_EIGHTS_I_CHOOSE_GREEN, CRAZY_EIGHTS_I_CHOOSE_RED};

// A winner's lead under this is a close game.
constexpr int CLOSE_GAME_LEAD = 25;

// The -1 test lets callers pass "no seat" directly: for -1 both this and IsComputer answer false,
// so code that asks one and then the other takes neither branch.
bool IsHuman(int seat) { return seat != -1 && GetTableContext().IsPlayerHuman(seat); }
bool IsComputer(int seat) { return seat != -1 && GetTableContext().IsPlayerAI(seat); }

// A remark being put together. -1 in situation or alternative means none was chosen, so a Remark
// whose two fields are left alone makes ChooseTalk return false.
struct Remark {
    int speaker;
    int situation = -1;
    int alternative = -1;
    double probability = 0.0;
    double importance = 1.0;
};

// The penalty is signed, so its size is looked up: -4 and 4 both give the draw-four remark. A size
// outside the table gives -1, and PenaltyRemark then still has its alternative to offer.
int PenaltySituation(int penalty)
{
    switch (std::abs(penalty)) {
    case 2: return CRAZY_EIGHTS_I_PENALTY_DRAW_TWO;
    case 4: return CRAZY_EIGHTS_I_PENALTY_DRAW_FOUR;
    case 6: return CRAZY_EIGHTS_I_PENALTY_DRAW_SIX;
    case 8: return CRAZY_EIGHTS_I_PENALTY_DRAW_EIGHT;
    case CRAZY_QUEEN_PENALTY: return CRAZY_EIGHTS_QUEEN_PLAYED_ON_ME;
    default: return -1;
    }
}

// A two or the queen of spades left the seat to move unable to answer it.
void PenaltyRemark(const CrazyState& state, int e, Remark& remark)
{
    // The victim is the seat now to move, while e is the seat recorded with the event. The two are
    // kept apart because either may end up as the speaker.
    const int victim = state.GetCurrentSeat();
    // Returning here leaves both situation and alternative at -1, so nothing is said when the seat
    // can still answer or when there is no stock to draw from.
    if (!state.CannotPlay() || state.GetStockCount() == 0)
        return;
    if (IsComputer(victim)) {
        remark.speaker = victim;
        remark.situation = PenaltySituation(state.GetPenalty());
        remark.alternative = CARD_SHARED_NEGATIVE;
        remark.probability = 0.5;
    } else if (IsHuman(victim) && IsComputer(e)) {
        remark.speaker = e;
        // The random draw is made only for the queen's penalty, because the first test
        // short-circuits for the twos. When it gives 0, no situation is set and the computer stays
        // silent, so about half of the queens pass without a remark.
        if (state.GetPenalty() != CRAZY_QUEEN_PENALTY || RandomBelow(2) != 0)
            remark.situation = CRAZY_EIGHTS_YOU_PENALTY_DRAW;
    }
}

// Here e is the winner of the hand. While the game goes on, the points of the hand choose between
// big, normal and small; once it is over, the margin chooses between a close game and a plain win.
// The speaker set by ChooseTalk is kept, so a human's win is commented on by a computer seat.
void HandWonRemark(const CrazyState& state, int e, Remark& remark)
{
    const bool human = IsHuman(e);
    if (!state.IsGameOver()) {
        // The sum runs over all seat numbers, the winner's included. A total of 101 is big, 100
        // and 25 are normal, and 24 is small.
        int total = 0;
        for (int seat = 0; seat < CRAZY_NUM_SEATS; ++seat)
            total += state.GetHandPoints(seat);
        if (total > 100)
            remark.situation = human ? GENERIC_YOU_WIN_HAND_BIG : GENERIC_I_WIN_HAND_BIG;
        else if (total >= 25)
            remark.situation = human ? CARD_SHARED_YOU_WIN_HAND : CARD_SHARED_I_WIN_HAND;
        else
            remark.situation = human ? GENERIC_YOU_WIN_HAND_SMALL : GENERIC_I_WIN_HAND_SMALL;
        return;
    }
    // One near rival is enough to make the game close, even if the others are far behind.
    bool close = false;
    for (int seat = 0; seat < CRAZY_NUM_SEATS; ++seat) {
        if (seat == e || !state.IsOccupied(seat))
            continue;
        // Without a points target there are no scores to compare, so a rival left with a single
        // card counts as close. With a target the lead decides: 100 against 76 is a lead of 24 and
        // close, 100 against 75 is 25 and not.
        if (state.GetPointsToWin() == 0 ? state.CountCards(seat) == 1
                                        : state.GetScore(e) - state.GetScore(seat) < CLOSE_GAME_LEAD)
            close = true;
    }
    if (human)
        remark.situation = close ? CARD_SHARED_YOU_WIN_CLOSE_GAME : GENERIC_YOU_WON;
    else
        remark.situation = close ? CARD_SHARED_I_WIN_CLOSE_GAME : GENERIC_I_WON;
}

} // namespace

// Starts from an empty remark with a default speaker, lets the event fill it in, and copies it to
// the request only if there is something to say and someone to say it. On false the request is
// left untouched.
bool CrazyAI::ChooseTalk(int event, SpeechRequest* request)
{
    const CrazyState& state = *crazyState;
    const int e = state.GetRecord().talkSeat;
    Remark remark;
    // A computer seat speaks for itself. For a human, or for no seat at all, a random computer
    // seat is picked to comment, and PenaltyRemark may still replace it.
    remark.speaker = IsComputer(e) ? e : GetTableContext().PickRandomComputerSeat();
    const bool stockHolds = state.GetStockCount() > 0;

    switch (event) {
    case CRAZY_TALK_SUIT_NAMED:
        // The range test also guards the index into SUIT_NAMED, which has entries up to SPADES. A
        // suit still to be named falls through without a remark.
        if (!IsHuman(e) && state.GetChosenSuit() >= CLUBS && state.GetChosenSuit() <= SPADES)
            remark.situation = SUIT_NAMED[state.GetChosenSuit()];
        break;
    case CRAZY_TALK_DRAW:
        if (stockHolds) {
            // Only the alternative is set for a single draw. The situation stays -1, which the
            // final test accepts because one of the two is enough.
            remark.alternative = IsHuman(e) ? GENERIC_BAD_FOR_YOU : CARD_SHARED_NEGATIVE;
            remark.probability = 1.0;
            // The same draw weighs four times as much when the seat holds fewer than three cards:
            // 1.0 with two cards, 0.25 with three.
            remark.importance = state.CountCards(e) < 3 ? 1.0 : 0.25;
        }
        break;
    case CRAZY_TALK_MANY_DRAWS:
        if (stockHolds) {
            remark.situation = IsHuman(e) ? CRAZY_EIGHTS_YOU_DRAW_MANY : CRAZY_EIGHTS_I_DRAW_MANY;
            remark.alternative = IsHuman(e) ? GENERIC_BAD_FOR_YOU : CARD_SHARED_NEGATIVE;
            remark.probability = 0.5;
            remark.importance = 0.5;
        }
        break;
    case CRAZY_TALK_TWO:
    case CRAZY_TALK_QUEEN: PenaltyRemark(state, e, remark); break;
    case CRAZY_TALK_JACK:
        // The remarks treat e as the seat the jack was played on: a human is addressed by a
        // computer seat, while a computer complains for itself.
        if (IsHuman(e)) {
            remark.situation = CRAZY_EIGHTS_JACK_PLAYED_ON_YOU;
        } else if (IsComputer(e)) {
            remark.situation = CRAZY_EIGHTS_JACK_PLAYED_ON_ME;
            remark.alternative = CARD_SHARED_NEGATIVE;
            remark.probability = 0.5;
        }
        break;
    case CRAZY_TALK_KING:
        if (IsComputer(e))
            remark.situation = CRAZY_EIGHTS_I_PLAY_KING;
        break;
    case CRAZY_TALK_PASS:
        if (IsHuman(e)) {
            remark.situation = GENERIC_YOU_MUST_PASS;
            remark.alternative = GENERIC_BAD_FOR_YOU;
            remark.probability = 0.2;
        } else if (IsComputer(e)) {
            remark.situation = CARD_SHARED_I_PASS;
        }
        break;
    case CRAZY_TALK_OUT: HandWonRemark(state, e, remark); break;
    default: break;
    }

    // The speaker is tested as well, since the seat picked at the start can be -1 and the request
    // must name a real one.
    if ((remark.situation == -1 && remark.alternative == -1) || remark.speaker == -1)
        return false;
    request->seat = remark.speaker;
    request->situation = remark.situation;
    request->alternative = remark.alternative;
    request->alternativeProbability = remark.probability;
    request->importance = remark.importance;
    return true;
}
