// Table talk: whether a computer character comments on the record's pending talk event, who
// speaks, from which speech situation and how importantly. It reads the state and the seat kinds.
#include "games/tarot/TarotAI.h"

#include "games/tarot/TarotState.h"
#include "base/RandomNumbers.h"
#include "card/TableContext.h"
#include "shell/SpeechRequest.h"

namespace {

constexpr int GENERIC_GOOD_FOR_OPPONENT = 1064;
constexpr int GENERIC_VERY_GOOD_FOR_OPPONENT = 1065;
constexpr int GENERIC_GOOD_FOR_PARTNER = 1066;
constexpr int GENERIC_VERY_GOOD_FOR_PARTNER = 1067;
constexpr int GENERIC_POSITIVE_HAPPY = 1068;
constexpr int GENERIC_POSITIVE_ELATION = 1069;
constexpr int GENERIC_NEGATIVE_SAD = 1070;
constexpr int GENERIC_NEGATIVE_DESPAIR = 1071;
constexpr int GENERIC_SO_CLOSE_FRUSTRATED = 1072;
constexpr int GENERIC_SO_CLOSE_RELIEVED = 1073;
constexpr int GENERIC_PASS = 1074;
// The four contract remarks are numbered 2421 to 2424 without a gap, because ChooseTableTalk adds
// the bid's distance from TAROT_PRISE to this base. The bid values must keep the same order, and a
// fifth contract would run into TAROT_CHELEM at 2425.
constexpr int TAROT_PRISE_REMARK = 2421;  // then garde, garde sans, garde contre
constexpr int TAROT_CHELEM = 2425;
constexpr int TAROT_POIGNEE = 2426;
constexpr int TAROT_MISERE = 2427;
// A game won by less than this is a close one.
constexpr int kCloseGame = 65;

bool IsHuman(int seat) { return GetTableContext().IsPlayerHuman(seat); }

// A remark starts out silent: -1 in either speaker or situation makes ChooseTableTalk return
// false.
struct Remark {
    int speaker = -1;
    int situation = -1;
    double importance = 1.0;
};

// The remark on the revealed chien: by the taker's luck, said by the taker when it is a computer
// seat, by another character about a human taker.
int ChienRemark(const CardCode* chien, bool humanTaker)
{
    int o = 0, t = 0;
    for (int i = 0; i < TAROT_CHIEN_SIZE; ++i) {
        o += TarotState::IsOudler(chien[i]);
        t += GetSuit(chien[i]) == TAROT_TRUMPS;
    }
    int k = 0, q = 0, c = 0, j = 0;
    for (int i = 0; i < TAROT_CHIEN_SIZE; ++i) {
        // Trumps are left out here because their ranks could otherwise be taken for kings, queens,
        // knights or jacks.
        if (chien[i] == EMPTY_CARD || GetSuit(chien[i]) > SPADES)
            continue;
        const int rank = GetRank(chien[i]);
        k += rank == TAROT_KING;
        q += rank == TAROT_QUEEN;
        c += rank == TAROT_KNIGHT;
        j += rank == TAROT_JACK;
    }
    // One oudler or four trumps is great. Good needs three trumps with a king or queen, or a
    // single trump with two kings.
    const bool great = o > 0 || t > 3;
    const bool good = (t > 2 && k + q > 0) || (t > 0 && k > 1);
    // A computer character speaks about the human's luck, so a fine chien draws dismay or a nod to
    // the opponent. A poor one draws no remark at all.
    if (humanTaker) {
        if (great)
            return RandomPick(GENERIC_NEGATIVE_DESPAIR, GENERIC_VERY_GOOD_FOR_OPPONENT);
        return good ? RandomPick(GENERIC_NEGATIVE_SAD, GENERIC_GOOD_FOR_OPPONENT) : -1;
    }
    if (great)
        return GENERIC_POSITIVE_ELATION;
    if (good)
        return GENERIC_POSITIVE_HAPPY;
    // Complaints need few court cards, or courts that are mostly low. Two knights and two jacks
    // pass this test, while three knights and one jack end in silence.
    if (!(k + q + c + j <= 3 || j >= 3 || (c + j >= 4 && j >= 2)))
        return -1;
    // With no trump, a king and a knight still give despair (k + q + c is 2), but a king and a
    // queen are excluded here and fall through to the milder sad remark below.
    if (t == 0 && k < 2 && k + q + c < 3 && !(k == 1 && q >= 1))
        return GENERIC_NEGATIVE_DESPAIR;
    if ((t == 0 && k < 2 && k + q < 3) || (t == 1 && k == 0 && q == 0))
        return GENERIC_NEGATIVE_SAD;
    return -1;
}

// Picks its own speaker, unlike the other events, since the tone depends on whether speaker and
// trick winner share a team. A computer winner speaks for itself about two times in three;
// otherwise a random computer seat is drawn.
Remark TrickRemark(int event, int winner)
{
    const TarotState& s = *tarotState;
    Remark remark;
    const bool human = IsHuman(winner);
    if (!human && RandomBelow(3) != 0)
        remark.speaker = winner;
    else
        remark.speaker = GetTableContext().PickRandomComputerSeat();
    // Without a computer seat there is nobody to speak, and -1 must not reach GetTeam.
    if (remark.speaker == -1)
        return remark;
    const bool rich = event == TAROT_TALK_VERY_RICH_TRICK;
    remark.importance = rich ? 0.75 : 0.5;
    if (s.GetTeam(remark.speaker) == s.GetTeam(winner)) {
        if (remark.speaker == winner)
            remark.situation = rich ? GENERIC_POSITIVE_ELATION : GENERIC_POSITIVE_HAPPY;
        else
            remark.situation = rich ? GENERIC_VERY_GOOD_FOR_PARTNER : GENERIC_GOOD_FOR_PARTNER;
    } else if (!human) {
        // Against a computer winner the speaker only laments; the remarks about an opponent's
        // success are kept for human winners, in the branch below.
        remark.situation = rich ? GENERIC_NEGATIVE_DESPAIR : GENERIC_NEGATIVE_SAD;
    } else {
        remark.situation = rich ? RandomPick(GENERIC_VERY_GOOD_FOR_OPPONENT, GENERIC_NEGATIVE_DESPAIR)
                                : RandomPick(GENERIC_GOOD_FOR_OPPONENT, GENERIC_NEGATIVE_SAD);
    }
    return remark;
}

// A computer seat's own remark, or -1 for a human one.
int OwnSeat(int seat, int situation) { return seat != -1 && !IsHuman(seat) ? situation : -1; }

} // namespace

// Settles whom the event is about, then the situation, then the speaker. The request is written
// only when true is returned; on false it keeps its old contents.
bool TarotAI::ChooseTableTalk(int event, SpeechRequest* request)
{
    const TarotState& s = *tarotState;
    const TarotRecord& r = s.GetRecord();
    int talker = r.talkSeat;
    // The end of the game concerns the leader, whoever the record's talkSeat names.
    if (event == TAROT_TALK_GAME_OVER)
        talker = s.GetLeadingPlayer();
    // A missing talker counts as human, which also keeps the bid case from indexing players with
    // -1.
    const bool human = talker == -1 || IsHuman(talker);
    Remark remark;
    switch (event) {
    case TAROT_TALK_BID:
        if (!human) {
            const TarotPlayerRecord& p = r.players[talker];
            // An announced slam takes precedence over the contract it came with. Otherwise a garde
            // sans, two steps above prise, gives 2421 + 2 = 2423.
            remark.situation = p.slamAnnounced ? TAROT_CHELEM
                               : p.bid == TAROT_PASS ? GENERIC_PASS
                                                     : TAROT_PRISE_REMARK + p.bid - TAROT_PRISE;
        }
        break;
    case TAROT_TALK_TAKER: remark.situation = ChienRemark(r.chien, human); break;
    case TAROT_TALK_SLAM: remark.situation = OwnSeat(talker, TAROT_CHELEM); break;
    case TAROT_TALK_POIGNEE: remark.situation = OwnSeat(talker, TAROT_POIGNEE); break;
    case TAROT_TALK_MISERE: remark.situation = OwnSeat(talker, TAROT_MISERE); break;
    case TAROT_TALK_RICH_TRICK:
    case TAROT_TALK_VERY_RICH_TRICK: remark = TrickRemark(event, talker); break;
    // The result remarks are mirrored: a computer talker speaks about its own result, while a
    // human's result is judged by a computer character on the other side, so a human's narrow
    // success is frustrating.
    case TAROT_TALK_JUST_MADE: remark.situation = human ? GENERIC_SO_CLOSE_FRUSTRATED : GENERIC_SO_CLOSE_RELIEVED; break;
    case TAROT_TALK_JUST_FAILED: remark.situation = human ? GENERIC_SO_CLOSE_RELIEVED : GENERIC_SO_CLOSE_FRUSTRATED; break;
    case TAROT_TALK_MADE:
        remark.situation = human ? RandomPick(GENERIC_NEGATIVE_SAD, GENERIC_GOOD_FOR_OPPONENT) : GENERIC_POSITIVE_HAPPY;
        break;
    case TAROT_TALK_FAILED: remark.situation = human ? GENERIC_POSITIVE_HAPPY : GENERIC_NEGATIVE_SAD; break;
    case TAROT_TALK_BIG_MADE:
        remark.situation =
            human ? RandomPick(GENERIC_NEGATIVE_DESPAIR, GENERIC_VERY_GOOD_FOR_OPPONENT) : GENERIC_POSITIVE_ELATION;
        break;
    case TAROT_TALK_BIG_FAILED: remark.situation = human ? GENERIC_POSITIVE_ELATION : GENERIC_NEGATIVE_DESPAIR; break;
    case TAROT_TALK_GAME_OVER: {
        if (s.IsLeadTied() || talker == -1)
            break;
        // The margin is the lead over second place: 64 points is still close, 65 is a clear win.
        const int margin = r.players[talker].score - r.players[s.GetSecondPlayer()].score;
        if (margin < kCloseGame)
            remark.situation = human ? GENERIC_SO_CLOSE_FRUSTRATED : GENERIC_SO_CLOSE_RELIEVED;
        else
            remark.situation = human ? RandomPick(GENERIC_NEGATIVE_SAD, GENERIC_NEGATIVE_DESPAIR)
                                     : RandomPick(GENERIC_POSITIVE_HAPPY, GENERIC_POSITIVE_ELATION);
        break;
    }
    default: break;
    }
    const bool trick = event == TAROT_TALK_RICH_TRICK || event == TAROT_TALK_VERY_RICH_TRICK;
    // TrickRemark has already chosen its speaker, and choosing again here could put a partner's
    // words in an opponent's mouth.
    if (!trick && remark.situation != -1)
        remark.speaker = human ? GetTableContext().PickRandomComputerSeat() : talker;
    if (remark.situation == -1 || remark.speaker == -1)
        return false;
    request->seat = remark.speaker;
    request->situation = remark.situation;
    request->alternative = -1;
    request->alternativeProbability = 0.0;
    request->importance = remark.importance;
    return true;
}
