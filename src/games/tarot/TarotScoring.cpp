// The scoring of a hand (contract, oudlers, chelem, poignees, petit au bout, misères), its score
// lines, and the end of the game.
#include "games/tarot/TarotState.h"

#include "games/tarot/TarotResources.h"
#include "games/tarot/TarotSettings.h"
#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "card/TableContext.h"
#include "card/TableText.h"

#include <string>

namespace {

constexpr const char* kSource = "card\\tarotstate";
constexpr int kBase = 25;
constexpr int kMisereGain = 30;
constexpr int kMisereCost = 10;
constexpr int kPetitAuBout = 10;

enum Line {
    kLineTaker = 0,
    kLineResult = 1,
    kLineHand = 2,
    kLineContract = 3,
    kLineTarget = 4,
    kLinePoints = 5,
    kLineDifference = 6,
    kLineSlam = 7,
    kLineFirstPoignee = 8,
    kLineSecondPoignee = 9,
    kLinePetitAuBout = 10,
    kLineFormula = 11,
    kLineMisere = 12,
};

// The more oudlers the taker's side holds, the fewer points it needs: 56 with none, down to 36
// with all three. A count outside 0 to 3 asserts and falls back to the hardest target.
int TargetFor(int oudlers)
{
    switch (oudlers) {
    case 0: return 56;
    case 1: return 51;
    case 2: return 41;
    case 3: return 36;
    default: Assert("false", kSource, __LINE__); return 56;
    }
}

std::string Number(int value) { return std::to_string(value); }

} // namespace

// Fills the score lines and hand scores from the finished hand. Without apply it stops there and
// leaves piles and running scores alone; with apply it also gives the chien to a pile, adds the
// hand to each player's score and sets the talk event. Apply must therefore happen once per hand,
// or the scores are added twice.
void TarotState::ScoreHand(bool apply)
{
    TarotRecord& r = m_current;
    // An empty first character marks a line as unused; the poignee and misère steps below test it
    // to find a free line.
    for (auto& line : r.scoreLines)
        line[0] = 0;
    for (i32& s : r.handScores)
        s = 0;
    if (r.taker == -1 || r.trickNumber < TAROT_HAND_OVER) {
        Assert("false", kSource, __LINE__);
        return;
    }
    const int taker = r.taker;
    const int bid = r.players[taker].bid;
    TableContext& table = GetTableContext();
    auto setLine = [&r](int line, const char* pattern, std::initializer_list<std::string> values) {
        FormatTableText(r.scoreLines[line], TAROT_SCORE_LINE_SIZE, pattern, values);
    };

    if (apply) {
        // On a garde contre the chien counts for the defence, so it goes to the seat after the
        // taker; on any other bid it goes to the taker. This comes before the oudlers and points
        // are counted.
        const int pile = bid == TAROT_GARDE_CONTRE ? GetNextSeat(taker) : taker;
        for (u16 card : r.chien)
            if (card != EMPTY_CARD)
                AddCardToArray(r.players[pile].won, TAROT_DECK_SIZE, card);
    }

    const int oudlers = GetTeamOudlers(TAROT_TEAM_TAKER);
    const int target = TargetFor(oudlers);
    const int points = GetTakerPoints();
    const bool made = points >= target;
    if (made)
        setLine(kLineDifference, GetText(TAROT_TEXT_MADE_BY), {Number(points - target)});
    else
        setLine(kLineDifference, GetText(TAROT_TEXT_FAILED_BY), {Number(target - points)});

    // The difference is never negative; whether the contract was made is applied only when the
    // shares are dealt out.
    const int diff = made ? points - target : target - points;
    int contract = bid;
    // The contract indexes both the multiplier table and the contract names, so a bid out of range
    // is replaced by a prise.
    if (contract < TAROT_PRISE || contract > TAROT_GARDE_CONTRE) {
        Assert("false", kSource, __LINE__);
        contract = TAROT_PRISE;
    }
    static constexpr int kMultiplier[] = {0, 1, 2, 4, 6};
    const int multiplier = kMultiplier[contract];
    setLine(kLineTaker, GetText(TAROT_TEXT_TAKER), {table.GetPlayerName(taker)});
    setLine(kLineResult, GetText(made ? TAROT_TEXT_MADE : TAROT_TEXT_FAILED), {});
    setLine(kLineHand, GetText(TAROT_TEXT_HAND_NUMBER), {Number(r.handNumber)});
    setLine(kLineContract, GetText(TAROT_TEXT_CONTRACT),
            {GetText(TAROT_TEXT_CONTRACT_NAME + contract - 1), Number(oudlers),
             GetText(oudlers == 1 ? TAROT_TEXT_OUDLER : TAROT_TEXT_OUDLERS)});
    setLine(kLineTarget, GetText(TAROT_TEXT_TARGET), {Number(target)});
    if (contract == TAROT_GARDE_CONTRE)
        setLine(kLinePoints, GetText(TAROT_TEXT_POINTS), {Number(points)});
    else
        setLine(kLinePoints, GetText(TAROT_TEXT_POINTS_WITH_CHIEN), {Number(points), Number(GetChienPoints())});

    const bool slam = GetTeamTricksWon(TAROT_TEAM_TAKER) == TAROT_NUM_TRICKS;
    int c = 0;
    if (r.players[taker].slamAnnounced) {
        if (slam) {
            c = 400;
            setLine(kLineSlam, GetText(TAROT_TEXT_SLAM_MADE), {});
        } else {
            // The shares change sign when the contract fails, so the sign here is chosen to cost
            // the taker 200 a defender either way: -200 lowers a win, while +200 enlarges a loss.
            c = made ? -200 : 200;
            setLine(kLineSlam, GetText(TAROT_TEXT_SLAM_FAILED), {Number(c)});
        }
    } else if (slam) {
        c = 200;
        setLine(kLineSlam, GetText(TAROT_TEXT_SLAM_UNANNOUNCED), {});
    }

    int pg = 0;
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat) {
        const int level = r.players[seat].poigneeLevel;
        if (level < 1 || level > 3)
            continue;
        // Levels 1, 2 and 3 add 20, 30 and 40. The sum is not multiplied and goes to the side that
        // wins the contract, whoever declared.
        pg += 10 + 10 * level;
        // There are two poignee lines. A further declaration still counts in the bonus but gets no
        // line.
        const int line = r.scoreLines[kLineFirstPoignee][0] == 0    ? kLineFirstPoignee
                         : r.scoreLines[kLineSecondPoignee][0] == 0 ? kLineSecondPoignee
                                                                    : -1;
        if (line != -1)
            setLine(line, GetText(TAROT_TEXT_POIGNEE + level - 1), {table.GetPlayerName(seat)});
    }

    int pb = 0;
    const int petitTrick = GetTrickOfPetit();
    // The petit scores in the last trick, or in the one before it when the taker's side won every
    // trick and the Excuse was not kept.
    if (petitTrick == TAROT_NUM_TRICKS || (slam && petitTrick == TAROT_NUM_TRICKS - 1 && !r.excuseKept)) {
        const int petitTeam = GetCardWinnerTeam(TAROT_PETIT);
        const int winningTeam = made ? TAROT_TEAM_TAKER : TAROT_TEAM_DEFENCE;
        // The sign is seen from the side that won the contract: if the taker made it but the
        // defence took the petit, the bonus is -10.
        pb = petitTeam == winningTeam ? kPetitAuBout : -kPetitAuBout;
        setLine(kLinePetitAuBout, GetText(TAROT_TEXT_PETIT_AU_BOUT),
                {petitTeam == TAROT_TEAM_TAKER ? table.GetPlayerName(taker) : GetText(TAROT_TEXT_DEFENDERS),
                 Number(pb)});
    }

    // Made by 10 at multiplier 2, with the petit bonus and one level 1 poignee: (10 + 25 + 10) * 2
    // + 20 = 110. The taker then gets 330 and each defender -110.
    const int total = (diff + kBase + pb) * multiplier + pg + c;
    std::string formula = FormatTableText(GetText(TAROT_TEXT_FORMULA), {Number(diff)});
    if (pb > 0)
        formula += " + " + Number(pb);
    else if (pb < 0)
        formula += " - " + Number(-pb);
    formula += FormatTableText(GetText(TAROT_TEXT_FORMULA_TIMES),
                               {Number(multiplier), GetText(TAROT_TEXT_CONTRACT_NAME + contract - TAROT_PRISE)});
    if (pg > 0)
        formula += " + " + Number(pg);
    if (c < 0)
        formula += " - " + Number(-c);
    else if (c > 0)
        formula += " + " + Number(c);
    formula += " = " + Number(total);
    setLine(kLineFormula, "%s", {formula});

    for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat) {
        // The taker settles with three defenders, so the four shares sum to zero.
        const int share = seat == taker ? 3 * total : -total;
        r.handScores[seat] = made ? share : -share;
    }
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat) {
        if (!r.players[seat].misere)
            continue;
        if (r.scoreLines[kLineMisere][0] == 0)
            setLine(kLineMisere, GetText(TAROT_TEXT_MISERE), {});
        // A misère is paid by the other three seats whatever the contract's result, and also sums
        // to zero. With two declared, each declarer nets 30 - 10 = 20 and each other seat -20.
        for (int other = 0; other < TAROT_NUM_PLAYERS; ++other)
            r.handScores[other] += other == seat ? kMisereGain : -kMisereCost;
    }
    if (!apply)
        return;
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat)
        r.players[seat].score += r.handScores[seat];

    // Big means a multiplier above 2, a multiplier of 2 with a poignee, or a difference of at
    // least 22. A narrow result then replaces big or plain, and the end of the game replaces them
    // all.
    const bool big = multiplier > 2 || (multiplier == 2 && pg > 0) || diff >= 22;
    int event = big ? (made ? TAROT_TALK_BIG_MADE : TAROT_TALK_BIG_FAILED) : (made ? TAROT_TALK_MADE : TAROT_TALK_FAILED);
    if (made && diff <= 1)
        event = TAROT_TALK_JUST_MADE;
    else if (!made && diff <= 2)
        event = TAROT_TALK_JUST_FAILED;
    // IsGameOver and GetLeadingPlayer read the running scores, so both must come after this hand
    // has been added.
    const bool over = IsGameOver();
    if (over)
        event = TAROT_TALK_GAME_OVER;
    r.talkEvent = event;
    r.talkSeat = over ? GetLeadingPlayer() : taker;
}

// Any mode other than TAROT_END_BY_HANDS is taken as play to a target score, which ends once one
// player reaches it.
bool TarotState::IsGameOver() const
{
    if (TarotSettings::GetGameEndMode() == TAROT_END_BY_HANDS)
        return m_current.handNumber >= TarotSettings::GetNumberOfHands();
    const i32 target = TarotSettings::GetTargetScore();
    for (const TarotPlayerRecord& p : m_current.players)
        if (p.score >= target)
            return true;
    return false;
}

// Only a strictly higher score displaces the best so far, so a tie goes to the lowest seat;
// IsLeadTied tells whether there was one.
int TarotState::GetLeadingPlayer() const
{
    int best = 0;
    for (int seat = 1; seat < TAROT_NUM_PLAYERS; ++seat)
        if (m_current.players[seat].score > m_current.players[best].score)
            best = seat;
    return best;
}

// The best seat other than the leader, again the lowest on a tie. With scores 50, 50, 20, 10 the
// leader is seat 0 and the second is seat 1, although they are level.
int TarotState::GetSecondPlayer() const
{
    const int leader = GetLeadingPlayer();
    int best = -1;
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat)
        if (seat != leader && (best == -1 || m_current.players[seat].score > m_current.players[best].score))
            best = seat;
    return best;
}

bool TarotState::IsLeadTied() const
{
    const int leader = GetLeadingPlayer();
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat)
        if (seat != leader && m_current.players[seat].score == m_current.players[leader].score)
            return true;
    return false;
}
