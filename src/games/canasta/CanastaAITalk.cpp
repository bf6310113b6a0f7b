// The table talk: which computer character says what about a talk event of the rules.
#include "games/canasta/CanastaAI.h"

#include "base/RandomNumbers.h"
#include "card/TableContext.h"
#include "shell/SpeechRequest.h"

namespace {

enum CanastaSituation {
    GENERIC_GOOD_FOR_ME = 1000,
    GENERIC_GOOD_FOR_YOU = 1001,
    GENERIC_TIED_GAME = 1022,
    GENERIC_I_AM_LUCKY = 1077,
    GENERIC_YOU_ARE_LUCKY = 1078,
    CANASTA_I_AM_OUT = 2130,
    CANASTA_I_MAKE_CANASTA = 2131,
    CANASTA_I_TAKE_DISCARDS = 2132,
    CANASTA_MAY_I_GO_OUT = 2133,
    CANASTA_NO = 2134,
    CANASTA_YES = 2135,
    CANASTA_YOU_ARE_OUT = 2136,
    CANASTA_YOU_MAKE_CANASTA = 2137,
    CANASTA_YOU_TAKE_DISCARDS = 2138,
    CARD_SHARED_WEPARTNERS_WIN_BIG = 2262,
    CARD_SHARED_WEOPPONENTS_WIN_BIG = 2263,
    CARD_SHARED_WEPARTNERS_WIN_BARELY = 2264,
    CARD_SHARED_WEOPPONENTS_WIN_BARELY = 2265,
    CARD_SHARED_WEPARTNERS_WIN_GAME = 2266,
    CARD_SHARED_WEOPPONENTS_WIN_GAME = 2267,
    CARD_SHARED_POSITIVE = 2268,
};

bool IsHuman(int seat) { return seat >= 0 && GetTableContext().IsPlayerHuman(seat); }

}  // namespace

int CanastaAI::RandomCheer() { return RandomBelow(2) != 0 ? GENERIC_GOOD_FOR_ME : CARD_SHARED_POSITIVE; }

int CanastaAI::Cheer(bool human) { return human ? GENERIC_GOOD_FOR_YOU : RandomCheer(); }

bool CanastaAI::ChooseTableTalk(int event, SpeechRequest* request)
{
    const int s = m_state.Current().talkSeat;
    if (event < 0 || event > CANASTA_LAST_TALK_EVENT || event == 9)
        return false;
    // A canasta made with the last card is drowned by the going out.
    if (event == 5 && (s < 0 || m_state.CountHand(s) == 0))
        return false;
    const bool human = IsHuman(s);
    SpeechRequest r;
    r.seat = s < 0 || human ? GetTableContext().PickRandomComputerSeat() : s;
    r.situation = -1;
    r.alternative = -1;
    r.alternativeProbability = 0.0;
    r.importance = 1.0;
    const bool praise = human && r.seat == 2;
    switch (event) {
    case 0:
        if (human) {
            r.situation = GENERIC_YOU_ARE_LUCKY;
            r.seat = RandomBelow(2) == 0 ? 1 : 3;
        } else {
            r.situation = GENERIC_I_AM_LUCKY;
        }
        r.alternative = Cheer(human);
        r.alternativeProbability = 0.25;
        r.importance = 0.5;
        break;
    case 1:
        r.situation = praise ? CARD_SHARED_POSITIVE : Cheer(human);
        r.importance = s >= 0 && m_state.GetInitialMeldMinimum(GetPartnership(s)) == 120 ? 0.75 : 0.5;
        break;
    case 2:
        r.situation = praise ? CARD_SHARED_POSITIVE : human ? CANASTA_YOU_TAKE_DISCARDS : CANASTA_I_TAKE_DISCARDS;
        r.alternative = Cheer(human);
        r.importance = 0.75;
        break;
    case 3:
    case 4:
        r.situation = praise ? CARD_SHARED_POSITIVE : Cheer(human);
        r.importance = event == 3 ? 0.5 : 0.25;
        break;
    case 5:
    case 10:
        if (praise) {
            r.situation = CARD_SHARED_POSITIVE;
        } else {
            r.situation = event == 5 ? (human ? CANASTA_YOU_MAKE_CANASTA : CANASTA_I_MAKE_CANASTA)
                                     : (human ? CANASTA_YOU_ARE_OUT : CANASTA_I_AM_OUT);
            r.alternativeProbability = 0.25;
        }
        r.alternative = Cheer(human);
        r.importance = event == 5 ? 0.75 : 1.0;
        break;
    case 6: r.situation = CANASTA_MAY_I_GO_OUT; break;
    case 7: r.situation = CANASTA_NO; break;
    case 8: r.situation = CANASTA_YES; break;
    case 11:
        ChooseGameOverTalk(s, r);
        r.alternativeProbability = 0.25;
        break;
    default: return false;
    }
    *request = r;
    return true;
}

// The end of the game by the margin: a tie, a big win, a narrow one or a plain one, said by the
// winners or the losers; the human's side speaks through its computer partner.
void CanastaAI::ChooseGameOverTalk(int seat, SpeechRequest& r)
{
    // Without a seat that went out the scores are read from seat 0's side.
    const int s = seat < 0 ? 0 : seat;
    const int next = GetNextSeat(s);
    const bool computerPair = !IsHuman(s) && !IsHuman(GetPartnerSeat(s));
    const int d = m_state.GetScore(s) - m_state.GetScore(next);
    const int aVoice = IsHuman(s) ? GetPartnerSeat(s) : s;
    const int bVoice = IsHuman(next) ? GetPartnerSeat(next) : next;
    auto bAtRandom = [&] { return RandomBelow(2) == 0 ? GetPartnerSeat(next) : next; };
    // The all-computer side says its line with a random cheer (A as the default speaker, B at
    // random); the other side says its own through its computer voice, "positive" after it.
    auto say = [&](bool aheadIsA, int humanSide, int computerSide) {
        if (computerPair == aheadIsA) {
            // The all-computer side is ahead: the default speaker when it is A, B at random else.
            if (!aheadIsA)
                r.seat = bAtRandom();
            r.situation = computerSide;
            r.alternative = RandomCheer();
        } else {
            r.seat = aheadIsA ? aVoice : bVoice;
            r.situation = humanSide;
            r.alternative = CARD_SHARED_POSITIVE;
        }
    };
    if (d == 0) {
        r.situation = GENERIC_TIED_GAME;
        return;
    }
    const bool aAhead = d > 0;
    if (d >= 1500 || d <= -1500)
        say(aAhead, CARD_SHARED_WEPARTNERS_WIN_BIG, CARD_SHARED_WEOPPONENTS_WIN_BIG);
    else if (d <= 400 && d >= -400)
        say(aAhead, CARD_SHARED_WEPARTNERS_WIN_BARELY, CARD_SHARED_WEOPPONENTS_WIN_BARELY);
    else
        say(aAhead, CARD_SHARED_WEPARTNERS_WIN_GAME, CARD_SHARED_WEOPPONENTS_WIN_GAME);
}
