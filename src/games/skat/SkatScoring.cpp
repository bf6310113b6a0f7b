/*
 * Counts cards and card points from the recorded tricks, decides whether the declarer won, and
 * turns that into a game value and score changes. ScoreHand ties the parts together: a Ramsch goes
 * by its ranking, other contracts through DidDeclarerWin, IsBidMade, GetGameValue and
 * GetHandScore, which rest on the pile counts. Nothing is cached, so each call works from m_record
 * as it stands. ScoreHand changes the scores only when told to apply them, and
 * ChooseConcedeContract overwrites the contract and announcements.
 */
#include "games/skat/SkatState.h"

#include "games/skat/SkatResources.h"
#include "games/skat/SkatText.h"

#include <algorithm>
#include <cstdlib>

// --- Points and piles.

int SkatState::GetCardPoints(int rank)
{
    // Indexed from SEVEN, so the ranks must be consecutive with the ten at its natural place:
    // seven, eight and nine count 0, the ten 10, jack, queen and king 2, 3 and 4, the ace 11. That
    // makes 30 a suit and 120 in the pack, the total used further down.
    static const int kPoints[8] = {0, 0, 0, 10, 2, 3, 4, 11};
    if (!SKAT_ASSERT(rank >= SEVEN && rank <= ACEHIGH))
        return 0;
    return kPoints[rank - SEVEN];
}

int SkatState::GetTrickPoints(int trick) const
{
    SKAT_ASSERT(GetGameStage() >= SKAT_GS_PLAYING);
    // The current trick is allowed and counts the cards already played to it. Trick 0 or one past
    // the hand's last gives 0, which also keeps the index below inside playedCards.
    if (!SKAT_ASSERT(trick <= GetTrickNumber()) || trick < 1 || trick > SKAT_HAND_SIZE)
        return 0;
    int points = 0;
    for (const SkatPlayerRecord& p : m_record.players)
        if (p.playedCards[trick - 1] != EMPTY_CARD)
            points += GetCardPoints(GetRank(p.playedCards[trick - 1]));
    return points;
}

int SkatState::GetSkatPoints() const
{
    int points = 0;
    for (CardCode c : m_record.skat)
        if (c != EMPTY_CARD)
            points += GetCardPoints(GetRank(c));
    return points;
}

// Counts finished tricks only, three cards for each. In trick 4, a player who won tricks 1 and 3
// has 6 cards. Once the trick number has moved past the last trick, the second bound keeps the
// index inside trickWinner.
int SkatState::GetCardsTakenBy(int p) const
{
    int cards = 0;
    for (int t = 1; t < GetTrickNumber() && t <= SKAT_HAND_SIZE; ++t)
        if (m_record.trickWinner[t - 1] == p)
            cards += SKAT_NUM_PLAYERS;
    return cards;
}

// Adds up finished tricks like GetCardsTakenBy, so the trick on the table is not yet in anyone's
// points.
int SkatState::GetPointsTakenBy(int p, bool withSkat) const
{
    int points = withSkat ? GetSkatPoints() : 0;
    for (int t = 1; t < GetTrickNumber() && t <= SKAT_HAND_SIZE; ++t)
        if (m_record.trickWinner[t - 1] == p)
            points += GetTrickPoints(t);
    return points;
}

// Needs a declarer, so it is not for a Ramsch. After an opponent's concession the declarer is
// given the cards the opponents have not taken: with 6 on their pile he has 32 - 6 = 26.
int SkatState::GetPileCardCount(int whichPile) const
{
    SKAT_ASSERT(whichPile == SKAT_DECLARER_PILE || whichPile == SKAT_OPPONENT_PILE);
    SKAT_ASSERT(GetGameStage() >= SKAT_GS_PLAYING);
    SKAT_ASSERT(GetContract() != SKATCT_RAMSCH);
    const int declarer = GetCardsTakenBy(GetDeclarer());
    int opponents = 0;
    for (int p = 0; p < SKAT_NUM_PLAYERS; ++p)
        if (p != GetDeclarer())
            opponents += GetCardsTakenBy(p);
    if (whichPile == SKAT_OPPONENT_PILE)
        return opponents;
    return DidOpponentConcede() ? SKAT_DECK_SIZE - opponents : declarer;
}

// withSkat adds the skat to the pile asked for, except for the declarer after an opponent's
// concession. He then gets the rest of the 120 points, so opponents with 30 leave him 90 whatever
// withSkat says.
int SkatState::GetPilePoints(int whichPile, bool withSkat) const
{
    SKAT_ASSERT(whichPile == SKAT_DECLARER_PILE || whichPile == SKAT_OPPONENT_PILE);
    SKAT_ASSERT(GetGameStage() >= SKAT_GS_PLAYING);
    SKAT_ASSERT(GetContract() != SKATCT_RAMSCH);
    int opponents = 0;
    for (int p = 0; p < SKAT_NUM_PLAYERS; ++p)
        if (p != GetDeclarer())
            opponents += GetPointsTakenBy(p, false);
    if (whichPile == SKAT_OPPONENT_PILE)
        return opponents + (withSkat ? GetSkatPoints() : 0);
    // After a concession the skat is already among what the opponents do not hold.
    if (DidOpponentConcede())
        return 120 - opponents;
    return GetPointsTakenBy(GetDeclarer(), withSkat);
}

// The trick in which the hand was decided: at scoring the trick number has moved past it.
int SkatState::TrickOfLoss() const
{
    return GetGameStage() >= SKAT_GS_SCORING ? GetTrickNumber() - 1 : GetTrickNumber();
}

// --- Winning and the game value.

bool SkatState::DidDeclarerWin(std::string* line1, std::string* line2, bool* close, bool* clear,
                               const char* humanName) const
{
    // A concession can settle the hand early, so a finished hand is demanded only without one.
    // Each of the four result pointers may be null.
    if (!DidOpponentConcede())
        SKAT_ASSERT(IsHandOver());
    const std::string name = PlayerName(GetDeclarer(), humanName);
    std::string first, second;
    bool isClose = false, isClear = false, won = false;
    const i32 contract = GetContract();
    // Settles contracts that hang on taking no trick or every trick. Only a loss can be close or
    // clear: close when it came in trick 9 or later, clear when it came in trick 1 or 2.
    const auto byTricks = [&](bool wonByTricks, i32 winText, i32 lossText) {
        won = wonByTricks;
        first = SkatText(SKAT_TEXT_TRICKS_RESULT, {name, GetText(won ? winText : lossText), name,
                                               GetText(won ? SKAT_TEXT_WINS : SKAT_TEXT_LOSES)});
        isClose = !won && TrickOfLoss() > 8;
        isClear = !won && TrickOfLoss() < 3;
    };
    if (contract == SKATCT_RAMSCH || contract == SKATCT_NONE) {
        SKAT_ASSERT(false);
    } else if (DidOpponentConcede()) {
        won = true;
        if (contract == SKATCT_NULL || IsSchwarzAnnounced()) {
            first = SkatText(SKAT_TEXT_GAME_GIVEN, {name});
        } else {
            // The declarer is credited with what the opponents lack, but at least the 61 he needs:
            // opponents with 70 points leave 50, which is raised to 61, while opponents with 20
            // leave 100. An announced schneider sets the figure to 90.
            int points = std::max(120 - GetPilePoints(SKAT_OPPONENT_PILE, false), 61);
            if (IsSchneiderAnnounced())
                points = 90;
            first = SkatText(SKAT_TEXT_GIVEN_POINTS, {name, SkatNumber(points)}) + "\n" +
                    SkatText(SKAT_TEXT_GIVEN_GOAL, {SkatNumber(IsSchneiderAnnounced() ? 90 : 61)});
            second = SkatText(SKAT_TEXT_GAME_GIVEN, {name});
            if (points >= 90)
                second += std::string(GetText(SKAT_TEXT_OPPONENTS_SCHNEIDER)) +
                          (GetPileCardCount(SKAT_OPPONENT_PILE) > 0 ? "!" : GetText(SKAT_TEXT_SCHWARZ_MADE));
        }
    } else if (contract == SKATCT_NULL) {
        // A null is won only while the declarer's pile is empty.
        byTricks(IsDeclarerPileEmpty(), SKAT_TEXT_NO_TRICK, SKAT_TEXT_TOOK_TRICK);
    } else if (GetAnnouncements() == 0 || GetAnnouncements() == SKATA_SCHNEIDER) {
        // The pile is counted without the skat because the text shows both parts: 55 in tricks and
        // 8 in the skat make 63, enough for 61 but not for an announced schneider's 90.
        const int own = GetPilePoints(SKAT_DECLARER_PILE, false), skat = GetSkatPoints(), sum = own + skat;
        const int goal = IsSchneiderAnnounced() ? 90 : 61;
        won = sum >= goal;
        // Close means at most 5 points from the goal, so 56 to 66 when the goal is 61.
        isClose = std::abs(sum - goal) < 6;
        // For a goal of 61, clear means 26 or less, or 96 or more; for 90 it means 70 or less, or
        // 110 or more.
        isClear = std::abs(sum - goal) >= (goal == 90 ? 20 : 35);
        first = SkatText(SKAT_TEXT_CARD_POINTS, {name, SkatNumber(own), SkatNumber(skat), SkatNumber(sum)}) + "\n" + SkatText(SKAT_TEXT_GOAL, {SkatNumber(goal)});
        second = SkatText(SKAT_TEXT_CARD_RESULT, {name, GetText(won ? SKAT_TEXT_WINS : SKAT_TEXT_LOSES)});
        if (sum >= 90)
            second += std::string(GetText(SKAT_TEXT_OPPONENTS_SCHNEIDER)) +
                      (IsOpponentPileEmpty() ? GetText(SKAT_TEXT_SCHWARZ_MADE) : "!");
        else if (GetPilePoints(SKAT_OPPONENT_PILE, false) >= 90)
            second += std::string(GetText(SKAT_TEXT_DECLARER_SCHNEIDER)) +
                      (IsDeclarerPileEmpty() ? GetText(SKAT_TEXT_SCHWARZ_MADE) : "!");
    } else if (GetAnnouncements() == SKATA_SCHWARZ || GetAnnouncements() == SKATA_OPEN) {
        // An announced schwarz or open game needs all the tricks, so card points play no part.
        byTricks(IsOpponentPileEmpty(), SKAT_TEXT_ALL_TRICKS, SKAT_TEXT_NOT_ALL_TRICKS);
    } else {
        SKAT_ASSERT(GetAnnouncements() != SKATA_NULL_OPEN);
    }
    if (line1)
        *line1 = first;
    if (line2)
        *line2 = second;
    if (close)
        *close = isClose;
    if (clear)
        *clear = isClear;
    return won;
}

i32 SkatState::GetNullValue(bool hand, bool open)
{
    // The first index is the hand game, the second the open one: a null played open from the hand
    // is worth 59.
    static const i32 kValues[2][2] = {{23, 46}, {35, 59}};
    return kValues[hand ? 1 : 0][open ? 1 : 0];
}

i32 SkatState::GetBaseValue(i32 type) const
{
    // SKATCT_NONE asks for the contract being played.
    if (type == SKATCT_NONE)
        type = GetContract();
    if (type == SKATCT_NULL)
        return GetNullValue(IsHandGame(), IsOpenAnnounced());
    if (!SKAT_ASSERT(type > SKATCT_NULL))
        return 0;
    // Clubs, spades, hearts, diamonds and grand, in the order of the contract constants, which
    // must stay consecutive.
    static const i32 kBase[] = {12, 11, 10, 9, 24};
    return type <= SKATCT_GRAND ? kBase[type - SKATCT_CLUBS] : 0;
}

i32 SkatState::GetGameValue(std::string* valueLine, SkatScoreFigures* figures) const
{
    // Before the hand is over 1000 is returned and neither valueLine nor figures is written.
    if (!SKAT_ASSERT(IsHandOver()))
        return 1000;
    const i32 contract = GetContract();
    // A null has a fixed value; matadors and levels do not enter into it.
    if (contract == SKATCT_NULL) {
        const i32 value = GetNullValue(IsHandGame(), IsOpenAnnounced());
        if (valueLine)
            *valueLine = SkatText(SKAT_TEXT_GAME_VALUE, {SkatNumber(value)}) + ".";
        if (figures) {
            figures->baseValue = value;
            figures->gameValue = value;
        }
        return value;
    }
    const int declarer = GetDeclarer();
    const int m = GetNumMatadors(declarer, contract, true);
    const bool without = LacksClubJack(declarer, true);
    std::string explanation = "(" + std::string(GetText(without ? SKAT_TEXT_WITHOUT : SKAT_TEXT_WITH)) + " " + SkatNumber(m);
    i32 steps[5] = {};
    // The level is the matadors plus one for the game, then one or two for each extra. Clubs with
    // 2, played from the hand and with schneider made, reach 3 + 1 + 1 = 5, and 5 * 12 = 60. Each
    // branch below must raise level by what it puts in steps, so that the steps add up to the
    // level.
    i32 level = m + 1;
    steps[0] = level;
    explanation += SkatText(SKAT_TEXT_LEVEL_GAME, {SkatNumber(level)});
    if (IsHandGame()) {
        steps[1] = 1;
        explanation += SkatText(SKAT_TEXT_LEVEL_HAND, {SkatNumber(++level)});
    }
    // An announcement counts two steps without a look at the piles; a schneider made unannounced
    // counts one, whichever side was held below 31 points.
    if (IsSchneiderAnnounced()) {
        steps[2] = 2;
        explanation += SkatText(SKAT_TEXT_LEVEL_SCHNEIDER_ANNOUNCED, {SkatNumber(level + 1), SkatNumber(level + 2)});
        level += 2;
    } else if (GetPilePoints(SKAT_DECLARER_PILE, true) > 89 || GetPilePoints(SKAT_OPPONENT_PILE, false) > 89) {
        steps[2] = 1;
        explanation += SkatText(SKAT_TEXT_LEVEL_SCHNEIDER, {SkatNumber(++level)});
    }
    if (IsSchwarzAnnounced()) {
        steps[3] = 2;
        explanation += SkatText(SKAT_TEXT_LEVEL_SCHWARZ_ANNOUNCED, {SkatNumber(level + 1), SkatNumber(level + 2)});
        level += 2;
    } else if (IsOpponentPileEmpty() || IsDeclarerPileEmpty()) {
        steps[3] = 1;
        explanation += SkatText(SKAT_TEXT_LEVEL_SCHWARZ, {SkatNumber(++level)});
    }
    if (IsOpenAnnounced()) {
        steps[4] = 1;
        explanation += SkatText(SKAT_TEXT_LEVEL_OPEN, {SkatNumber(++level)});
    }
    const i32 base = GetBaseValue(contract);
    const i32 value = level * base;
    explanation += SkatText(SKAT_TEXT_LEVEL_TIMES, {GetContractName(contract)});
    if (valueLine)
        *valueLine = SkatText(SKAT_TEXT_GAME_VALUE, {SkatNumber(value)}) + " " + explanation;
    if (figures) {
        figures->matadors = m;
        figures->withMatadors = !without;
        std::copy(steps, steps + 5, figures->levelSteps);
        figures->level = level;
        figures->baseValue = base;
        figures->gameValue = value;
    }
    return value;
}

// Compares the bid with the full game value, so the hand must be over. A bid of 48 on a game worth
// 36 is overbid and fails, unless an opponent conceded, which makes the bid good in any case.
bool SkatState::IsBidMade(std::string* valueLine, std::string* bidLine, const char* humanName) const
{
    const i32 value = GetGameValue(valueLine);
    const std::string name = PlayerName(GetDeclarer(), humanName);
    if (bidLine)
        *bidLine = SkatText(SKAT_TEXT_BID_LINE,
                        {name, SkatNumber(GetBid()), SkatNumber(value), name,
                         GetText(GetBid() > value ? SKAT_TEXT_OVERBID : SKAT_TEXT_BID_MADE)});
    return GetBid() <= value || DidOpponentConcede();
}

i32 SkatState::GetHandScore(bool won, bool made) const
{
    SKAT_ASSERT(IsHandOver());
    // An overbid game is lost at the smallest multiple of the base value that covers the bid,
    // doubled: a bid of 50 in clubs gives (50 + 11) / 12 = 5, so 60, and a score of -120. This
    // comes before won is looked at, so enough card points do not save it.
    if (!made) {
        const i32 base = GetBaseValue(GetContract());
        // Guards the division below, as GetBaseValue gives 0 for a contract it has no value for.
        if (base <= 0)
            return 0;
        return (GetBid() + base - 1) / base * base * -2;
    }
    const i32 value = GetGameValue(nullptr);
    return won ? value : value * -2;
}

// Scores the finished hand and, as asked, writes the report, the changes and the figures; lines,
// changes and figures may each be null. The strings' order is relied on by the score dialog, which
// assigns rows to them one by one.
void SkatState::ScoreHand(bool apply, std::vector<std::string>* lines, i32 changes[SKAT_NUM_PLAYERS],
                          const char* humanName, SkatScoreFigures* figures)
{
    SkatScoreFigures own;
    // The figures are always collected, in a local when the caller wants none, because the score
    // changes are kept in them until the end.
    SkatScoreFigures& f = figures ? *figures : own;
    f = SkatScoreFigures{};
    // The outputs are emptied before the check for a finished hand, so a call that fails it leaves
    // no old results behind.
    if (lines) {
        lines->clear();
        SKAT_ASSERT(humanName);
    }
    if (changes)
        std::fill(changes, changes + SKAT_NUM_PLAYERS, 0);
    if (!SKAT_ASSERT(IsHandOver()))
        return;
    std::vector<std::string> sheet;
    if (GetContract() == SKATCT_RAMSCH) {
        int ranked[SKAT_NUM_PLAYERS];
        const int count = GetRamschRanking(ranked, nullptr, nullptr);
        std::string first = GetText(SKAT_TEXT_RAMSCH_LINE);
        if (IsDurchmarsch()) {
            first += SkatText(SKAT_TEXT_OUTCOME, {PlayerName(GetDurchmarschPlayer(), humanName), GetText(SKAT_TEXT_WINS)});
        } else if (count == 1) {
            first += SkatText(SKAT_TEXT_OUTCOME, {PlayerName(ranked[0], humanName), GetText(SKAT_TEXT_LOSES)});
        } else {
            std::string names;
            for (int i = 0; i < count; ++i)
                names += (i ? ", " : "") + PlayerName(ranked[i], humanName);
            first += ".  " + names + " " + GetText(SKAT_TEXT_LOSES) + ".";
        }
        sheet.push_back(first);
        for (int p = 0; p < SKAT_NUM_PLAYERS; ++p) {
            std::string line;
            GetRamschPlayerLine(p, &line, humanName);
            sheet.push_back(line);
        }
        std::string line5, line6;
        const i32 change = GetRamschScore(&line5, &line6, humanName, &f);
        sheet.push_back(line5);
        sheet.push_back(line6);
        // The ranked players, those tied included, each get the same change; the others keep 0.
        for (int i = 0; i < count; ++i)
            f.changes[ranked[i]] = change;
    } else {
        const int declarer = GetDeclarer();
        const std::string name = PlayerName(declarer, humanName);
        const bool declarerConceded = DidDeclarerConcede();
        // The two result lines, the game value and the bid line, in that order. After the
        // declarer's concession they stay empty and won and made stay false, so GetHandScore
        // charges him by his bid.
        std::string outcome[4];
        bool won = false, made = false;
        if (!declarerConceded) {
            won = DidDeclarerWin(&outcome[0], &outcome[1], nullptr, nullptr, humanName);
            made = IsBidMade(&outcome[2], &outcome[3], humanName);
            GetGameValue(nullptr, &f);
        }
        std::string first = SkatText(SKAT_TEXT_PLAYED, {name, GetContractString(true)});
        // Drops trailing blanks so that the outcome joins on directly. For a string of blanks
        // only, npos + 1 wraps to 0 and the whole string is erased.
        first.erase(first.find_last_not_of(' ') + 1);
        first += SkatText(SKAT_TEXT_OUTCOME, {name, GetText(won && made ? SKAT_TEXT_WINS : SKAT_TEXT_LOSES)});
        sheet.push_back(first);
        if (DidOpponentConcede())
            sheet.push_back(SkatText(SKAT_TEXT_OPPONENT_CONCEDED, {PlayerName(GetConcededPlayer(), humanName)}));
        if (declarerConceded)
            sheet.push_back(SkatText(SKAT_TEXT_DECLARER_CONCEDED, {name}));
        const bool ramschGrand = GetRamschStage() >= RAMSCH_GS_GRAND;
        // The bid line is left out for a grand played in a Ramsch round.
        for (int i = 0; i < 4 && !declarerConceded; ++i)
            if (!outcome[i].empty() && !(i == 3 && ramschGrand))
                sheet.push_back(outcome[i]);
        i32 score = GetHandScore(won, made);
        // GetHandScore doubles a loss on both of its paths, so halving it gives back the single
        // value for the text: -72 is shown as 36, then as lost double.
        const bool doubled = !won || !made;
        std::string line;
        if (doubled) {
            line = SkatText(SKAT_TEXT_SCORE, {name, GetText(SKAT_TEXT_LOSES), SkatNumber(score / -2)}) +
                   GetText(SKAT_TEXT_LOST_DOUBLE);
        } else {
            line = SkatText(SKAT_TEXT_SCORE, {name, GetText(SKAT_TEXT_GAINS), SkatNumber(score)});
        }
        // Kontra doubles the score and re doubles it again. A loss of 72 under both goes from -72
        // to -144 to -288, and the line ends in 288.
        const i32 multiplier = GetMultiplier();
        if (multiplier > 1) {
            line += GetText(SKAT_TEXT_KONTRA);
            score *= 2;
        }
        if (multiplier > 2) {
            line += GetText(SKAT_TEXT_RE);
            score *= 2;
        }
        // The line says "loses", so the sum it ends in is the points lost, not the negative change.
        line += doubled || multiplier > 1 ? SkatText(SKAT_TEXT_FINAL_SCORE, {SkatNumber(doubled ? -score : score)})
                                          : std::string(".");
        sheet.push_back(line);
        f.won = won;
        f.made = made;
        // Only the declarer's score moves; the opponents' changes stay 0.
        f.changes[declarer] = score;
    }
    // changes is filled whether or not the scores are applied. With apply each call adds the hand
    // again, so it belongs to one call per hand.
    for (int p = 0; p < SKAT_NUM_PLAYERS; ++p) {
        if (changes)
            changes[p] = f.changes[p];
        if (apply)
            m_record.players[p].score += f.changes[p];
    }
    if (lines)
        *lines = sheet;
}

// Picks the contract whose loss fits the bid best, by trying each and asking GetHandScore for an
// overbid game. The aim is twice the bid: for 20, spades would cost 44, but hearts cost exactly 40
// and are kept.
void SkatState::ChooseConcedeContract()
{
    SKAT_ASSERT(GetGameStage() == SKAT_GS_SCORING);
    SKAT_ASSERT(GetRamschStage() == RAMSCH_GS_NONE);
    // Cleared before the trials, because an open announcement would change the value of a null.
    SetAnnouncements(0);
    const i32 target = -2 * GetBid();
    i32 best = SKATCT_NONE, bestScore = 0;
    for (i32 contract : {SKATCT_NULL, SKATCT_CLUBS, SKATCT_SPADES, SKATCT_HEARTS, SKATCT_DIAMONDS, SKATCT_GRAND}) {
        SetContract(contract);
        const i32 score = GetHandScore(false, false);
        // Returning here leaves the contract just tried in place.
        if (score == target)
            return;
        // Without an exact fit the smallest loss wins, and on a tie the one tried first: for a bid
        // of 59, clubs and hearts both cost 120, and clubs stay.
        if (best == SKATCT_NONE || score > bestScore) {
            best = contract;
            bestScore = score;
        }
    }
    SKAT_ASSERT(best != SKATCT_NONE);
    // The loop has left the last contract tried in the record, so the best one must be set again.
    SetContract(best);
}
