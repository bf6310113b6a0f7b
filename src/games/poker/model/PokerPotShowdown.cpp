// The showdown of a pot, one contribution level at a time from the highest: the players of the
// level show, the winners are found, and the level's chips (everything above the next lower
// level, folded players' included) are shared, the odd chips by the order stamps.
#include "games/poker/model/PokerPot.h"

#include "base/Assert.h"

#include <algorithm>

namespace {
// Peels a pot down by contribution level and pays each peeled layer to its winners. StartShowdown
// picks the highest level still standing, the Show methods store hands for it, and one of the two
// Determine methods marks the winners, cuts the layer out through TakeLevelPool and fills the
// share arrays. Shown flags and hand values outlive a level, so a player shows once and competes
// in every lower level too. The cut leaves the current level fields as they were, so StartShowdown
// has to run again before the next level. Shares must be read before that, since it clears
// bHaveShowdownResult.
constexpr const char* kPotSource = "card\\pkrpot";
}  // namespace

// The result is used as a condition further down, so this has to remain an expression and not
// become a statement block.
#define POT_ASSERT(cond) VEK_ASSERT(cond, kPotSource)

// Only a pot that fails CheckOpen stops the caller. A showdown that was not started is reported,
// and the caller still goes on.
bool PokerPot::CheckLevel(int line) const
{
    if (!CheckOpen(line))
        return false;
    if (!bShowdownInProgress)
        Assert("bShowdownInProgress", kPotSource, line);
    return true;
}

// An index out of range returns false because it would read outside the arrays. A player who has
// not shown is only reported, and the caller reads that player's entry as it stands.
bool PokerPot::CheckShownPlayer(i16 shShowdownPlayer, int line) const
{
    if (!CheckPlayer(shShowdownPlayer, "shShowdownPlayer >= 0", "shShowdownPlayer < shTotalPlayers", line))
        return false;
    if (!pbInShowdownYet[shShowdownPlayer])
        Assert("pbInShowdownYet[shShowdownPlayer]", kPotSource, line);
    return true;
}

// Both parts must match: with the level at 100 chips and bonus 10, a player at 100 and 0 waits for
// a later level. Once TakeLevelPool has lowered the players' amounts, nobody matches until
// StartShowdown sets the new level.
bool PokerPot::IsOfLevel(i16 p) const
{
    return !pbFolded[p] && plChipsInPot[p] == lCurrentShowdownLevel &&
           plBonusChipInterest[p] == lCurrentShowdownBonusLevel;
}

bool PokerPot::StartShowdown()
{
    if (!CheckOpen(__LINE__))
        return false;
    POT_ASSERT(!bAnteRoundInProgress);
    POT_ASSERT(!bBettingRoundInProgress);
    // The level is the greatest pair of chips and bonus interest among unfolded players, chips
    // compared first. For (50, 0), (100, 0) and (100, 10) it becomes 100 with bonus 10, so only
    // the third player shows at first.
    i32 lLevel = 0;
    i32 lBonusLevel = 0;
    bool bAny = false;
    for (i16 p = 0; p < shTotalPlayers; ++p) {
        if (pbFolded[p])
            continue;
        if (!bAny || plChipsInPot[p] > lLevel ||
            (plChipsInPot[p] == lLevel && plBonusChipInterest[p] > lBonusLevel)) {
            lLevel = plChipsInPot[p];
            lBonusLevel = plBonusChipInterest[p];
            bAny = true;
        }
    }
    // Nothing is left to win, or everybody has folded. Closing the pot here ends the caller's
    // level loop, and getters such as GetTotalPot answer 0 from then on.
    if (lLevel <= 0 && lBonusLevel <= 0) {
        bInitialized = false;
        bShowdownInProgress = false;
        bHaveShowdownResult = false;
        POT_ASSERT(lTotalPot == 0L);
        POT_ASSERT(lTotalBonusChips == 0L);
        return false;
    }
    lCurrentShowdownLevel = lLevel;
    lCurrentShowdownBonusLevel = lBonusLevel;
    bShowdownInProgress = true;
    bHaveShowdownResult = false;
    // Forgets the previous level's first shower, so that GetShowdownPlayer picks a new one from
    // the players of this level.
    shShowdownPlayer = -1;
    return true;
}

// The newest bettor or raiser of the level shows first (the highest index when nobody of the
// level bet or raised), then the walk upward; players shown at a higher level are passed over.
i16 PokerPot::GetShowdownPlayer()
{
    if (!CheckLevel(__LINE__))
        return ENDOFROUND;
    // The first shower is chosen once per level and kept as the fixed start of the walk. The
    // member does not move as hands are shown, so asking again without recording a hand returns
    // the same player.
    if (shShowdownPlayer < 0) {
        for (i16 p = 0; p < shTotalPlayers; ++p) {
            if (IsOfLevel(p) &&
                (shShowdownPlayer < 0 || pshLastBetOrRaiseIndex[p] > pshLastBetOrRaiseIndex[shShowdownPlayer]))
                shShowdownPlayer = p;
        }
        if (shShowdownPlayer < 0)
            return ENDOFROUND;
    }
    if (!pbInShowdownYet[shShowdownPlayer])
        return shShowdownPlayer;
    // The walk wraps round from the first shower: with four players and a start at 2 the order is
    // 2, 3, 0, 1.
    for (i16 k = 1; k < shTotalPlayers; ++k) {
        const i16 p = static_cast<i16>((shShowdownPlayer + k) % shTotalPlayers);
        if (IsOfLevel(p) && !pbInShowdownYet[p])
            return p;
    }
    return ENDOFROUND;
}

void PokerPot::ShowHand(i16 shShowdownPlayer, PokerHandValue phv)
{
    if (!CheckLevel(__LINE__) ||
        !CheckPlayer(shShowdownPlayer, "shShowdownPlayer >= 0", "shShowdownPlayer < shTotalPlayers", __LINE__))
        return;
    // One value goes into both the high and the low array, so DetermineWinners can later be asked
    // for either direction.
    RecordShow(shShowdownPlayer, phv, phv, NODECLARATION);
    POT_ASSERT(plBonusChipInterest[shShowdownPlayer] == lCurrentShowdownBonusLevel);
}

void PokerPot::ShowHighLowHand(i16 shShowdownPlayer, PokerHandValue phvHigh, PokerHandValue phvLow,
                               PokerDeclaration decl)
{
    if (!CheckLevel(__LINE__) ||
        !CheckPlayer(shShowdownPlayer, "shShowdownPlayer >= 0", "shShowdownPlayer < shTotalPlayers", __LINE__))
        return;
    RecordShow(shShowdownPlayer, phvHigh, phvLow, decl);
}

void PokerPot::RecordShow(i16 shShowdownPlayer, PokerHandValue phvHigh, PokerHandValue phvLow, PokerDeclaration decl)
{
    // These checks report but do not stop the store, so a second show by the same player replaces
    // the first hand.
    POT_ASSERT(!pbFolded[shShowdownPlayer]);
    POT_ASSERT(!pbInShowdownYet[shShowdownPlayer]);
    POT_ASSERT(plChipsInPot[shShowdownPlayer] == lCurrentShowdownLevel);
    pbInShowdownYet[shShowdownPlayer] = true;
    pphvHigh[shShowdownPlayer] = phvHigh;
    pphvLow[shShowdownPlayer] = phvLow;
    pdeclShowdown[shShowdownPlayer] = decl;
}

// Everything above the next lower level leaves the pot, from every player; the players of the
// level then stand at the next level, which they play too with the hands they have shown.
i32 PokerPot::TakeLevelPool()
{
    // Both stay 0 when every unfolded player has shown, and the cut then empties the pot. Example:
    // players at 100, 100 and 40, and one folded at 70. The next level is 40 and the pool is 60 +
    // 60 + 30 = 150; the following cut takes 4 * 40 = 160.
    i32 lNextLevel = 0;
    i32 lNextBonus = 0;
    for (i16 p = 0; p < shTotalPlayers; ++p) {
        if (!pbFolded[p] && !pbInShowdownYet[p] &&
            (plChipsInPot[p] > lNextLevel || plBonusChipInterest[p] > lNextBonus)) {
            lNextLevel = plChipsInPot[p];
            lNextBonus = plBonusChipInterest[p];
        }
    }
    // The bonus difference enters the pool once, not once per player, because the interest is a
    // claim on shared chips. The bonus total must be reduced here, while lPool holds bonus chips
    // alone.
    i32 lPool = lCurrentShowdownBonusLevel - lNextBonus;
    lTotalPot -= lPool;
    lTotalBonusChips -= lPool;
    for (i16 p = 0; p < shTotalPlayers; ++p) {
        // SharePool adds to these arrays, so the amounts of the level before must go first or they
        // would be paid again.
        if (pbInShowdownYet[p]) {
            plShowdownChips[p] = 0;
            plHighShowdownChips[p] = 0;
            plLowShowdownChips[p] = 0;
        }
        // Folded players are cut as well: they cannot win, but their chips above the next level
        // belong to this pool.
        if (plChipsInPot[p] > lNextLevel) {
            const i32 lExcess = plChipsInPot[p] - lNextLevel;
            lPool += lExcess;
            lTotalPot -= lExcess;
            plChipsInPot[p] = lNextLevel;
        }
        if (!pbFolded[p] && plBonusChipInterest[p] > lNextBonus)
            plBonusChipInterest[p] = lNextBonus;
    }
    return lPool;
}

// Each winner an equal share; what does not divide goes to the winner with the newest stamp.
void PokerPot::SharePool(i32 lChips, const PokerPot::Flags& pbMarks, bool bWinnerMark, i16 shWinners,
                         std::vector<i32>& plChips)
{
    // Guards the division and remainder below against zero winners.
    if (shWinners <= 0)
        return;
    i16 shOddTo = -1;
    for (i16 p = 0; p < shTotalPlayers; ++p) {
        if (pbMarks[p] != bWinnerMark)
            continue;
        // A pool of 100 among three winners gives 33 each, and the remaining chip makes it 34 for
        // the newest stamp.
        plChips[p] += lChips / shWinners;
        if (shOddTo < 0 || pshLastBetOrRaiseIndex[p] > pshLastBetOrRaiseIndex[shOddTo])
            shOddTo = p;
    }
    if (shOddTo >= 0)
        plChips[shOddTo] += lChips % shWinners;
}

i16 PokerPot::DetermineWinners(bool bHigh)
{
    if (!CheckLevel(__LINE__))
        return ENDOFROUND;
    POT_ASSERT(GetShowdownPlayer() == ENDOFROUND);
    bHighLowShowdownInProgress = false;
    // True means nothing to announce. With a single winner all flags stay true, and
    // GetNextTiedWinner answers ENDOFROUND at once.
    std::fill(pbTieNotificationYet.begin(), pbTieNotificationYet.end(), true);

    const std::vector<PokerHandValue>& pphv = bHigh ? pphvHigh : pphvLow;
    PokerHandValue phvBest = bHigh ? kLeastHighValue : kGreatestLowValue;
    i16 shFirstWinningIndex = -1;
    i16 shNumberOfWinners = 0;
    for (i16 p = 0; p < shTotalPlayers; ++p) {
        if (!IsOfLevel(p))
            continue;
        // The test for a first player lets a hand win even when it only equals the starting value;
        // without it a level of such hands would have no winner.
        if (shFirstWinningIndex < 0 || (bHigh ? pphv[p] > phvBest : pphv[p] < phvBest)) {
            phvBest = pphv[p];
            shNumberOfWinners = 1;
            shFirstWinningIndex = p;
        } else if (pphv[p] == phvBest) {
            ++shNumberOfWinners;
        }
    }
    // Without a winner the level stays whole rather than losing its chips.
    if (!POT_ASSERT(shFirstWinningIndex >= 0) || !POT_ASSERT(shNumberOfWinners >= 0))
        return ENDOFROUND;
    // The tied winners are found before the cut moves them to the next level.
    if (shNumberOfWinners > 1)
        for (i16 p = 0; p < shTotalPlayers; ++p)
            if (IsOfLevel(p) && pphv[p] == phvBest)
                pbTieNotificationYet[p] = false;

    // From here IsOfLevel no longer matches the players just compared, so anything that needs the
    // level must be worked out above this line.
    const i32 lPool = TakeLevelPool();
    bHaveShowdownResult = true;
    if (shNumberOfWinners == 1) {
        plShowdownChips[shFirstWinningIndex] = lPool;
        return shFirstWinningIndex;
    }
    SharePool(lPool, pbTieNotificationYet, false, shNumberOfWinners, plShowdownChips);
    return TIE;
}

void PokerPot::FindHighLowBests(PokerHandValue phvLowQualifier, PokerHandValue& phvBestHigh,
                                PokerHandValue& phvBestLow) const
{
    phvBestHigh = kLeastHighValue;
    // Starting from the qualifier sets the limit for the low half. A low equal to it still matches
    // and can win; if all lows are worse, nobody matches and the low half has no winner.
    phvBestLow = phvLowQualifier;
    for (i16 p = 0; p < shTotalPlayers; ++p) {
        // Counts everyone who has shown, at this level or a higher one, since those players have
        // been cut down to this level.
        if (!IsParticipant(p))
            continue;
        if (pdeclShowdown[p] != DECLARELOW && pphvHigh[p] > phvBestHigh)
            phvBestHigh = pphvHigh[p];
        if (pdeclShowdown[p] != DECLAREHIGH && pphvLow[p] < phvBestLow)
            phvBestLow = pphvLow[p];
    }
}

void PokerPot::DetermineHighLowWinners(PokerHandValue phvLowQualifier)
{
    if (!CheckLevel(__LINE__))
        return;
    POT_ASSERT(GetShowdownPlayer() == ENDOFROUND);
    bHaveShowdownResult = true;
    std::fill(pbHighWinner.begin(), pbHighWinner.end(), false);
    std::fill(pbLowWinner.begin(), pbLowWinner.end(), false);

    PokerHandValue phvBestHigh;
    PokerHandValue phvBestLow;
    FindHighLowBests(phvLowQualifier, phvBestHigh, phvBestLow);
    i16 shParticipants = 0;
    i16 shBothDeclarers = 0;
    for (i16 p = 0; p < shTotalPlayers; ++p) {
        if (IsParticipant(p)) {
            ++shParticipants;
            shBothDeclarers = static_cast<i16>(shBothDeclarers + (pdeclShowdown[p] == DECLAREBOTH));
        }
    }
    // Declaring both halves and not being best in both loses this level and every lower one.
    if (shBothDeclarers > 0 && shBothDeclarers < shParticipants) {
        // All are judged against the same first bests. If A has the best high but not the best
        // low, and B the best low but only the second high, both lose their hands, even if B would
        // lead both halves without A.
        for (i16 p = 0; p < shTotalPlayers; ++p) {
            if (IsParticipant(p) && pdeclShowdown[p] == DECLAREBOTH &&
                (pphvHigh[p] != phvBestHigh || pphvLow[p] != phvBestLow)) {
                pphvHigh[p] = kLeastHighValue;
                pphvLow[p] = kGreatestLowValue;
            }
        }
        // The old bests may belong to hands just wiped, so they are searched again; otherwise no
        // remaining player might match them.
        FindHighLowBests(phvLowQualifier, phvBestHigh, phvBestLow);
    }

    i16 shHighWinners = 0;
    i16 shLowWinners = 0;
    i16 shLastHighWinner = -1;
    i16 shLastLowWinner = -1;
    for (i16 p = 0; p < shTotalPlayers; ++p) {
        if (!IsParticipant(p))
            continue;
        const PokerDeclaration decl = pdeclShowdown[p];
        const bool bBestHigh = pphvHigh[p] == phvBestHigh;
        const bool bBestLow = pphvLow[p] == phvBestLow;
        // A player who declared both gets the same answer for each half, so it is both or neither,
        // and a tie counts as best. Without a declaration the halves are judged separately.
        const bool bHigh = decl == DECLAREBOTH ? bBestHigh && bBestLow : bBestHigh && decl != DECLARELOW;
        const bool bLow = decl == DECLAREBOTH ? bBestHigh && bBestLow : bBestLow && decl != DECLAREHIGH;
        pbHighWinner[p] = bHigh;
        pbLowWinner[p] = bLow;
        if (bHigh) {
            ++shHighWinners;
            shLastHighWinner = p;
        }
        if (bLow) {
            ++shLowWinners;
            shLastLowWinner = p;
        }
    }
    bHighLowShowdownInProgress = true;

    if (shHighWinners == 0 && shLowWinners == 0) {
        // Everybody declared both halves and nobody won both: each half to its best declarer.
        for (i16 p = 0; p < shTotalPlayers; ++p) {
            if (!IsParticipant(p) || pdeclShowdown[p] != DECLAREBOTH)
                continue;
            if (pphvHigh[p] == phvBestHigh) {
                pbHighWinner[p] = true;
                ++shHighWinners;
                shLastHighWinner = p;
            }
            if (pphvLow[p] == phvBestLow) {
                pbLowWinner[p] = true;
                ++shLowWinners;
                shLastLowWinner = p;
            }
        }
        POT_ASSERT(shHighWinners>0);
        POT_ASSERT(shLowWinners>0);
    }
    if (shHighWinners == 0 && shLowWinners == 0) {
        // Declarations left no winner at all (every low declared failed to qualify): the level
        // goes to the best high hand shown rather than staying in a pot nobody can win.
        PokerHandValue phvTop = kLeastHighValue;
        // Declarations are ignored here, so even a player who declared low can take the level with
        // the high hand.
        for (i16 p = 0; p < shTotalPlayers; ++p)
            if (IsParticipant(p) && pphvHigh[p] > phvTop)
                phvTop = pphvHigh[p];
        for (i16 p = 0; p < shTotalPlayers; ++p) {
            if (IsParticipant(p) && pphvHigh[p] == phvTop) {
                pbHighWinner[p] = true;
                ++shHighWinners;
                shLastHighWinner = p;
            }
        }
    }
    if (!POT_ASSERT(shLastHighWinner >= 0 || shLastLowWinner >= 0))
        return;

    const i32 lPool = TakeLevelPool();
    // With no low winner the high side takes the whole pool, not half of it; the next branch does
    // the same for the low side.
    if (shLowWinners == 0) {
        SharePool(lPool, pbHighWinner, true, shHighWinners, plHighShowdownChips);
        return;
    }
    if (shHighWinners == 0) {
        SharePool(lPool, pbLowWinner, true, shLowWinners, plLowShowdownChips);
        return;
    }
    const i32 lHalf = lPool / 2;
    // Gathers the chip lost in halving and what the low half leaves over among its winners. A pool
    // of 103 with one high and two low winners gives halves of 51 and odd chips 1 + 1: each low
    // gets 25 and the high 53.
    const i32 lOdd = lPool % 2 + lHalf % shLowWinners;
    for (i16 p = 0; p < shTotalPlayers; ++p)
        if (pbLowWinner[p])
            plLowShowdownChips[p] += lHalf / shLowWinners;
    i32 lHighHalf = lHalf;
    // A sole low winner facing several high winners takes the odd chip: a pool of 101 gives the
    // low 51 and two highs 25 each. In all other cases the odd chips join the high half, where
    // SharePool divides them.
    if (shHighWinners > 1 && shLowWinners == 1)
        plLowShowdownChips[shLastLowWinner] += lOdd;
    else
        lHighHalf += lOdd;
    SharePool(lHighHalf, pbHighWinner, true, shHighWinners, plHighShowdownChips);
}

i32 PokerPot::GetShowdownChips(i16 shShowdownPlayer) const
{
    if (!CheckLevel(__LINE__))
        return 0;
    POT_ASSERT(bHaveShowdownResult);
    POT_ASSERT(!bHighLowShowdownInProgress);
    if (!CheckShownPlayer(shShowdownPlayer, __LINE__))
        return 0;
    return plShowdownChips[shShowdownPlayer];
}

// Each call uses up one flag and returns the tied winners in index order, so the list can be
// walked once per result.
i16 PokerPot::GetNextTiedWinner()
{
    if (!CheckLevel(__LINE__))
        return ENDOFROUND;
    POT_ASSERT(bHaveShowdownResult);
    POT_ASSERT(!bHighLowShowdownInProgress);
    for (i16 p = 0; p < shTotalPlayers; ++p) {
        if (!pbTieNotificationYet[p]) {
            pbTieNotificationYet[p] = true;
            return p;
        }
    }
    return ENDOFROUND;
}

// Reads the marks that GetNextHighLowWinner clears, so it has to be asked first: after one of two
// tied winners has been taken, it would name the other instead of answering TIE.
i16 PokerPot::GetHighLowWinner(bool bHigh) const
{
    if (!CheckLevel(__LINE__))
        return NOWINNER;
    POT_ASSERT(bHaveShowdownResult);
    POT_ASSERT(bHighLowShowdownInProgress);
    const PokerPot::Flags& pbMarks = bHigh ? pbHighWinner : pbLowWinner;
    i16 shWinner = NOWINNER;
    for (i16 p = 0; p < shTotalPlayers; ++p) {
        if (IsParticipant(p) && pbMarks[p]) {
            if (shWinner != NOWINNER)
                return TIE;
            shWinner = p;
        }
    }
    return shWinner;
}

i16 PokerPot::GetNextHighLowWinner(bool bHigh)
{
    if (!CheckLevel(__LINE__))
        return ENDOFROUND;
    POT_ASSERT(bHaveShowdownResult);
    POT_ASSERT(bHighLowShowdownInProgress);
    Flags& pbMarks = bHigh ? pbHighWinner : pbLowWinner;
    for (i16 p = 0; p < shTotalPlayers; ++p) {
        if (IsParticipant(p) && pbMarks[p]) {
            // Clearing the mark moves the walk on. The chips are kept in their own arrays, so the
            // player's share can still be read afterwards.
            pbMarks[p] = false;
            return p;
        }
    }
    return ENDOFROUND;
}

// The halves are stored apart, so a player who won both collects the sum of two calls, one for
// each value of bHigh.
i32 PokerPot::GetHighLowShowdownChips(i16 shShowdownPlayer, bool bHigh) const
{
    if (!CheckLevel(__LINE__))
        return 0;
    POT_ASSERT(bHaveShowdownResult);
    POT_ASSERT(bHighLowShowdownInProgress);
    if (!CheckShownPlayer(shShowdownPlayer, __LINE__))
        return 0;
    return bHigh ? plHighShowdownChips[shShowdownPlayer] : plLowShowdownChips[shShowdownPlayer];
}
