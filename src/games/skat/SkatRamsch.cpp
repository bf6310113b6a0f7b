/*
 * Works out the result of a finished Ramsch: who has the most card points, who counts as loser,
 * who gets the skat, and what the hand scores. RankedPoints feeds GetRamschRanking, and the loser,
 * the Durchmarsch player, the loser's points and the final score build on that ranking. The hand
 * must be over and the contract a Ramsch, otherwise the ranking fails with -1 and its callers pass
 * on their own failure value. Nothing here changes the state; the two text methods only write to
 * the strings and figures handed in.
 */
#include "games/skat/SkatState.h"

#include "games/skat/SkatResources.h"
#include "games/skat/SkatText.h"

#include <algorithm>

namespace {

// Under m_forceRamschTie each seat starts from this value in place of its own card points.
constexpr int kForcedTiePoints = 40;

}  // namespace

// The skat counts in the ranking only when it goes with the last trick, since only then can it
// change who has the most. Otherwise GetRamschLoserPoints adds it once the loser is known.
int SkatState::RankedPoints(int p) const
{
    int points = m_forceRamschTie ? kForcedTiePoints : GetPointsTakenBy(p, false);
    if (GetOption(SKAT_RAMSCH_SKAT_TO_LAST_TRICK) && m_record.trickWinner[SKAT_HAND_SIZE - 1] == p)
        points += GetSkatPoints();
    return points;
}

// Fills players with the seats that share the highest points, in seat order, and returns how many
// there are. With 50, 50 and 20 points it returns 2 and players starts with 0, 1; entries past the
// count are left unset. Both flag pointers may be null.
int SkatState::GetRamschRanking(int players[SKAT_NUM_PLAYERS], bool* under46, bool* over104) const
{
    if (!SKAT_ASSERT(GetContract() == SKATCT_RAMSCH && IsHandOver()))
        return -1;
    int best = RankedPoints(0);
    for (int p = 1; p < SKAT_NUM_PLAYERS; ++p)
        best = std::max(best, RankedPoints(p));
    int count = 0;
    for (int p = 0; p < SKAT_NUM_PLAYERS; ++p)
        if (RankedPoints(p) == best)
            players[count++] = p;
    if (under46)
        *under46 = best < 46;
    if (over104)
        *over104 = best > 104;
    return count;
}

// Two players without a trick mean that the third took all ten.
bool SkatState::IsDurchmarsch() const
{
    return GetOption(SKAT_RAMSCH_DURCHMARSCH) && GetNumPlayersWithoutTricks() == 2;
}

int SkatState::GetDurchmarschPlayer() const
{
    if (!IsDurchmarsch())
        return -1;
    int ranked[SKAT_NUM_PLAYERS];
    return GetRamschRanking(ranked, nullptr, nullptr) > 0 ? ranked[0] : -1;
}

// Has three kinds of result: a seat, SKAT_NUM_PLAYERS for a tie, and -1 for a Durchmarsch or a
// failed ranking. Check it before using it as an index.
int SkatState::GetRamschLoser() const
{
    if (IsDurchmarsch())
        return -1;
    int ranked[SKAT_NUM_PLAYERS];
    const int count = GetRamschRanking(ranked, nullptr, nullptr);
    if (count < 1)
        return -1;
    return count == 1 ? ranked[0] : SKAT_NUM_PLAYERS;
}

int SkatState::GetRamschSkatReceiver() const
{
    if (GetOption(SKAT_RAMSCH_SKAT_TO_LAST_TRICK))
        return m_record.trickWinner[SKAT_HAND_SIZE - 1];
    return GetRamschLoser();
}

int SkatState::GetRamschLoserPoints() const
{
    if (m_forceRamschTie)
        return kForcedTiePoints;
    int ranked[SKAT_NUM_PLAYERS];
    if (GetRamschRanking(ranked, nullptr, nullptr) < 1)
        return -1;
    const int first = ranked[0];
    int points = GetPointsTakenBy(first, false);
    // With 50 points in tricks and 11 in the skat the loser has 61, but stays at 50 if the skat
    // went to another player with the last trick.
    if (!(GetOption(SKAT_RAMSCH_SKAT_TO_LAST_TRICK) && m_record.trickWinner[SKAT_HAND_SIZE - 1] != first))
        points += GetSkatPoints();
    return points;
}

// Counts cards, not points, because a trick of sevens, eights and nines is worth nothing.
bool SkatState::TookNoTrick(int p) const { return GetCardsTakenBy(p) == 0; }

int SkatState::GetNumPlayersWithoutTricks() const
{
    int n = 0;
    for (int p = 0; p < SKAT_NUM_PLAYERS; ++p)
        n += TookNoTrick(p) ? 1 : 0;
    return n;
}

int SkatState::GetJungfrauFactor() const { return 1 << GetNumPlayersWithoutTricks(); }

// Counts the players who did not take the skat, for Schieberamsch only; elsewhere 0 keeps
// GetSchiebeFactor at 1.
int SkatState::GetRamschNumSkatPasses() const
{
    if (GetRamschVersion() != SKATR_SCHIEBERAMSCH)
        return 0;
    int n = 0;
    for (const SkatPlayerRecord& p : m_record.players)
        n += p.tookRamschSkat ? 0 : 1;
    return n;
}

int SkatState::GetSchiebeFactor() const { return 1 << GetRamschNumSkatPasses(); }

void SkatState::GetRamschPlayerLine(int p, std::string* line, const char* humanName) const
{
    if (!SKAT_ASSERT(line != nullptr))
        return;
    const std::string name = PlayerName(p, humanName);
    *line = SkatText(SKAT_TEXT_RAMSCH_PLAYER, {name, SkatNumber(GetPointsTakenBy(p, false))});
    const int receiver = GetRamschSkatReceiver();
    bool tiedLoser = false;
    // A tie names no single receiver, so the skat is mentioned in the line of each tied player.
    if (receiver == SKAT_NUM_PLAYERS) {
        int ranked[SKAT_NUM_PLAYERS];
        const int count = GetRamschRanking(ranked, nullptr, nullptr);
        for (int i = 0; i < count; ++i)
            tiedLoser = tiedLoser || ranked[i] == p;
    }
    if (receiver == p || tiedLoser)
        *line += SkatText(SKAT_TEXT_RAMSCH_SKAT, {SkatNumber(GetSkatPoints())});
    *line += ".";
    if (TookNoTrick(p))
        *line += SkatText(SKAT_TEXT_RAMSCH_JUNGFRAU, {name});
}

// Returns the points as a loss, below zero, or as a gain for a Durchmarsch. For example, 61 points
// with one trickless player and two passes give 61 * 2 * 4 = 488, returned as -488. A failed
// ranking returns 0 and leaves the strings and figures untouched.
i32 SkatState::GetRamschScore(std::string* line1, std::string* line2, const char* humanName,
                              SkatScoreFigures* figures) const
{
    if (!SKAT_ASSERT(line1 != nullptr && line2 != nullptr))
        return 0;
    int ranked[SKAT_NUM_PLAYERS];
    const int count = GetRamschRanking(ranked, nullptr, nullptr);
    if (count < 1)
        return 0;
    const bool durchmarsch = IsDurchmarsch();
    const bool tie = !durchmarsch && count > 1;
    const std::string name = PlayerName(ranked[0], humanName);
    if (tie) {
        std::string names;
        for (int i = 0; i < count; ++i)
            names += (i ? ", " : "") + PlayerName(ranked[i], humanName);
        *line1 = names + " " + GetText(SKAT_TEXT_RAMSCH_TIE) + ".";
    } else {
        *line1 = FormatTableText("%s %s!", {name, GetText(durchmarsch ? SKAT_TEXT_DURCHMARSCH : SKAT_TEXT_RAMSCH_LOSER)});
        if (durchmarsch)
            *line1 += SkatText(SKAT_TEXT_DURCHMARSCH_BY, {name});
    }
    i32 points = GetRamschLoserPoints();
    // Kept before the factors are applied, because the figures report points and factors
    // separately.
    const i32 loserPoints = points;
    *line2 = SkatText(SKAT_TEXT_RAMSCH_POINTS, {tie ? std::string(GetText(SKAT_TEXT_TIED_PLAYERS)) : name,
                                            GetText(durchmarsch ? SKAT_TEXT_GAINS : SKAT_TEXT_LOSES), SkatNumber(points)});
    bool factor = false;
    const int trickless = GetNumPlayersWithoutTricks();
    int jungfrau = 1, schiebe = 1;
    // In a Durchmarsch the two trickless players are what makes the win, so they don't double it
    // as well; the passes below still do.
    if (trickless > 0 && !durchmarsch) {
        jungfrau = GetJungfrauFactor();
        points *= jungfrau;
        *line2 += SkatText(trickless == 2 ? SKAT_TEXT_TWO_JUNGFRAU : SKAT_TEXT_ONE_JUNGFRAU, {SkatNumber(jungfrau)});
        factor = true;
    }
    const int passes = GetRamschNumSkatPasses();
    if (passes > 0) {
        schiebe = GetSchiebeFactor();
        points *= schiebe;
        *line2 += SkatText(passes == 1 ? SKAT_TEXT_ONE_PASS : SKAT_TEXT_PASSES, {SkatNumber(schiebe)});
        factor = true;
    }
    *line2 += factor ? SkatText(SKAT_TEXT_FINAL_SCORE, {SkatNumber(points)}) : std::string(".");
    if (figures) {
        std::copy(ranked, ranked + count, figures->ranking);
        figures->rankedCount = count;
        figures->loserPoints = loserPoints;
        figures->jungfrauFactor = jungfrau;
        figures->schiebeFactor = schiebe;
    }
    return durchmarsch ? points : -points;
}
