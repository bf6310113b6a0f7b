/*
 * Picks what a computer player says after a game event, and which seat says it. ChooseRemark takes
 * the event code, reads the seat stored with it in the state record, and settles a speaker, a
 * situation and sometimes an alternative; the request is filled in only when it returns true.
 * Within a case, later checks overwrite what earlier ones chose, so their order ranks the remarks.
 * Random draws vary the choice, and two score helpers tell when a seat is far behind or ahead.
 */
#include "games/pitch/PitchAI.h"

#include "base/RandomNumbers.h"
#include "card/TableContext.h"
#include "games/pitch/PitchSpeech.h"
#include "games/pitch/PitchState.h"

namespace {

bool CoinFlip()
{
    int coin = RandomBelow(2);
    return coin == 0;
}

// The first of two situations, or the second when a draw of RandomBelow(2) comes out 0.
int OneOf(int usual, int other)
{
    int coin = RandomBelow(2);
    return coin != 0 ? usual : other;
}

} // namespace

// The nearest rival decides: one seat less than 6 points ahead makes this false. A seat on 3 with
// rivals on 9, 10 and 12 trails everyone; with a rival on 8 the gap is only 5 and it does not.
bool PitchAI::TrailsEveryoneBy6(int seat) const
{
    for (int other = 0; other < PITCH_NUM_PLAYERS; ++other)
        if (other != seat && pitchState->GetScore(other) - pitchState->GetScore(seat) < 6)
            return false;
    return true;
}

// The same test with the subtraction turned round: a seat on 10 leads rivals on 4, 2 and 1, but a
// single rival on 5 spoils it.
bool PitchAI::LeadsEveryoneBy6(int seat) const
{
    for (int other = 0; other < PITCH_NUM_PLAYERS; ++other)
        if (other != seat && pitchState->GetScore(seat) - pitchState->GetScore(other) < 6)
            return false;
    return true;
}

bool PitchAI::ChooseRemark(int event, SpeechRequest& request)
{
    const int e = pitchState->Record().lastEventSeat;
    const bool eIsSeat = e >= 0 && e < PITCH_NUM_PLAYERS;
    // The range test comes first, so the table is asked about a seat only when the index is valid.
    const bool human = eIsSeat && GetTableContext().IsPlayerHuman(e);
    int speaker = eIsSeat && !human ? e : GetTableContext().PickRandomComputerSeat();
    // -1 stands for nothing to say; a case that breaks early leaves it so, and the method returns
    // false.
    int situation = -1;
    int alternative = -1;
    double alternativeProbability = 0;
    double importance = 1.0;

    switch (event) {
    case PITCH_EVENT_BID:
        if (!eIsSeat || human)
            break;
        switch (pitchState->GetBid(e)) {
        case PITCH_PASS: situation = CARD_SHARED_I_PASS; break;
        case 2: situation = CARD_SHARED_TWO; break;
        case 3: situation = CARD_SHARED_THREE; break;
        case 4: situation = CARD_SHARED_FOUR; break;
        case PITCH_SMUDGE: situation = PITCH_I_BID_SMUDGE; break;
        default: break;
        }
        break;
    case PITCH_EVENT_ALL_PASSED:
        situation = CARD_SHARED_NO_BID_REDEAL;
        break;
    case PITCH_EVENT_TRUMP_SET:
        if (!eIsSeat || human)
            break;
        // The suit comes from the AI's own m_trump and not from the state, so it must be up to
        // date when this event is handled.
        switch (m_trump) {
        case CLUBS: situation = CARD_SHARED_CLUBS; break;
        case DIAMONDS: situation = CARD_SHARED_DIAMONDS; break;
        case HEARTS: situation = CARD_SHARED_HEARTS; break;
        case SPADES: situation = CARD_SHARED_SPADES; break;
        default: break;
        }
        importance = 0.5;
        break;
    case PITCH_EVENT_BIDDER_SET:
        if (!eIsSeat)
            break;
        situation = human ? GENERIC_YOU_GET_SET : GENERIC_I_GET_SET;
        alternative = human ? GENERIC_BAD_FOR_YOU : OneOf(GENERIC_BAD_FOR_ME, CARD_SHARED_NEGATIVE);
        alternativeProbability = 0.5;
        for (int i = 0; i < PITCH_NUM_PLAYERS; ++i) {
            if (i == e || pitchState->GetHandPoints(i) < 3 || GetTableContext().IsPlayerHuman(i))
                continue;
            // Each computer seat with 3 or more hand points draws its own coin, and a later
            // success replaces an earlier one. If seats 1 and 3 both succeed, seat 3 speaks.
            if (CoinFlip()) {
                situation = GENERIC_MY_MANY_POINTS_FOR_ROUND;
                alternativeProbability = 0;
                speaker = i;
            }
        }
        if (TrailsEveryoneBy6(e)) {
            int chance = RandomBelow(3);
            if (chance == 0) {
                situation = human ? GENERIC_YOU_ARE_BEHIND : GENERIC_I_AM_BEHIND;
                alternativeProbability = 0;
            }
        }
        break;
    case PITCH_EVENT_BIDDER_MADE:
        if (!eIsSeat)
            break;
        situation = human ? GENERIC_YOU_MAKE_BID : GENERIC_I_MAKE_BID;
        alternative = human ? GENERIC_GOOD_FOR_YOU : OneOf(GENERIC_GOOD_FOR_ME, CARD_SHARED_POSITIVE);
        alternativeProbability = 0.5;
        // Meant for a low bid that brought in 4 points. The coin is drawn last, only when both
        // tests hold.
        if (pitchState->GetBid(e) < 4 && pitchState->GetHandPoints(e) == 4 && CoinFlip()) {
            situation = human ? GENERIC_YOUR_MANY_POINTS_FOR_ROUND : GENERIC_MY_MANY_POINTS_FOR_ROUND;
            alternativeProbability = 0;
        }
        if (LeadsEveryoneBy6(e)) {
            int chance = RandomBelow(3);
            if (chance == 0) {
                situation = human ? GENERIC_YOU_ARE_AHEAD : GENERIC_I_AM_AHEAD;
                alternativeProbability = 0;
            }
        }
        break;
    case PITCH_EVENT_TRICK_WON: {
        if (!eIsSeat)
            break;
        // Without a point card on the table the situation stays -1, so such a trick passes in
        // silence unless the smudge check below applies.
        if (pitchState->IsPointCardOnTable()) {
            situation = human ? GENERIC_GOOD_FOR_YOU : OneOf(GENERIC_GOOD_FOR_ME, CARD_SHARED_POSITIVE);
            importance = pitchState->AreTwoPointCardsOnTable() ? 0.75 : 0.25;
        }
        int bidder = pitchState->GetBidWinner();
        PitchStateRecord& record = pitchState->Record();
        // A smudge bidder losing a trick outranks the point card remark and lifts the importance
        // back to 1.0. While remarkMade stays set, further lost tricks bring no repeat.
        if (record.remarkMade == 0 && bidder != -1 && bidder != e && pitchState->GetBid(bidder) == PITCH_SMUDGE) {
            record.remarkMade = 1;
            if (GetTableContext().IsPlayerHuman(bidder)) {
                // The winner speaks for a human bidder; a human winner leaves it to a computer.
                if (!human)
                    speaker = e;
                situation = GENERIC_BAD_FOR_YOU;
            } else {
                speaker = bidder;
                situation = OneOf(GENERIC_BAD_FOR_ME, CARD_SHARED_NEGATIVE);
            }
            importance = 1.0;
        }
        break;
    }
    case PITCH_EVENT_GAME_WON: {
        if (!eIsSeat)
            break;
        situation = human ? GENERIC_YOU_WON : GENERIC_I_WON;
        int target = pitchState->GetTargetScore();
        for (int i = 0; i < PITCH_NUM_PLAYERS; ++i)
            if (i != e && target - pitchState->GetScore(i) < 3 && CoinFlip())
                situation = human ? CARD_SHARED_YOU_WIN_CLOSE_GAME : CARD_SHARED_I_WIN_CLOSE_GAME;
        break;
    }
    default:
        break;
    }

    // No remark without a situation, nor without a computer seat to speak it.
    if (situation == -1 || speaker < 0)
        return false;
    request.seat = speaker;
    request.situation = situation;
    request.alternative = alternative;
    request.alternativeProbability = alternativeProbability;
    request.importance = importance;
    return true;
}
