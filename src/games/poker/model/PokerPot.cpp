/*
 * Keeps the books of one poker hand: what each player has put in, who has folded or is all-in,
 * whose turn it is and how many raises are left. Initialize sizes one array slot per player and
 * opens the pot; after that an ante or betting round is started before its actions are called.
 * Each action works on shCurrentPlayer, changes the shared totals and flags, and then moves the
 * turn. Its result is either the index of the next player to act or a negative code saying that
 * the round or the betting is over. When betting stops because at most one active player remains,
 * ComputeRefund trims the pot to what the others could match.
 */
#include "games/poker/model/PokerPot.h"

#include "base/Assert.h"

#include <algorithm>
#include <new>

namespace {
constexpr const char* kPotSource = "card\\pkrpot";

// A failed allocation is reported with the array's name; the pot then stays closed.
template <class T>
bool FillArray(std::vector<T>& array, size_t count, const T& value, const char* name)
{
    // Only a failed allocation is caught. assign also overwrites whatever an earlier hand left in
    // the array.
    try {
        array.assign(count, value);
        return true;
    } catch (const std::bad_alloc&) {
        Assert(name, kPotSource, __LINE__);
        return false;
    }
}

// Swapping with an empty temporary gives the storage back; clear() would keep the capacity.
template <class T>
void FreeArray(std::vector<T>& array)
{
    std::vector<T>().swap(array);
}
}  // namespace

// Yields the truth of the condition, so it can stand alone as a report or steer an if, as in
// AdvanceToNextBettor.
#define POT_ASSERT(cond) VEK_ASSERT(cond, kPotSource)

PokerPot::~PokerPot() { ReleaseArrays(); }

// Guards the methods that index the arrays or move the turn. The caller passes its own line so
// that the report points there and not here.
bool PokerPot::CheckOpen(int line) const
{
    if (bInitialized)
        return true;
    Assert("bInitialized", kPotSource, line);
    return false;
}

// Range check for an index from outside, 0 to shTotalPlayers - 1. The two texts are parameters
// because callers name the argument differently. After ReleaseArrays the total is 0, so no index
// passes.
bool PokerPot::CheckPlayer(i16 shPlayer, const char* lowText, const char* highText, int line) const
{
    if (shPlayer < 0) {
        Assert(lowText, kPotSource, line);
        return false;
    }
    if (shPlayer >= shTotalPlayers) {
        Assert(highText, kPotSource, line);
        return false;
    }
    return true;
}

// Opens the pot for a new hand. A count of 1 is reported but still gets a pot; a count below 1
// frees the arrays and leaves the pot closed.
void PokerPot::Initialize(i16 shNumberOfPlayers)
{
    POT_ASSERT(shNumberOfPlayers >= 2);
    // Cleared before anything can fail, so an early return never leaves a half-built pot marked as
    // open.
    bInitialized = false;
    if (shNumberOfPlayers < 1) {
        ReleaseArrays();
        return;
    }
    // The arrays keep their storage from hand to hand; only a larger table allocates.
    const size_t n = static_cast<size_t>(shNumberOfPlayers);
    // The chain stops at the first array that fails, leaving later ones at their old size;
    // ReleaseArrays below then drops them all together.
    const bool bMade = FillArray(pbFolded, n, u8{0}, "pbFolded") && FillArray(pbAllIn, n, u8{0}, "pbAllIn") &&
                       FillArray(pbActedThisRound, n, u8{0}, "pbActedThisRound") &&
                       FillArray(pbInShowdownYet, n, u8{0}, "pbInShowdownYet") &&
                       FillArray(pbTieNotificationYet, n, u8{1}, "pbTieNotificationYet") &&
                       FillArray(pbHighWinner, n, u8{0}, "pbHighWinner") &&
                       FillArray(pbLowWinner, n, u8{0}, "pbLowWinner") &&
                       FillArray(plChipsInPot, n, i32{0}, "plChipsInPot") &&
                       FillArray(plBonusChipInterest, n, i32{0}, "plBonusChipInterest") &&
                       FillArray(plShowdownChips, n, i32{0}, "plShowdownChips") &&
                       FillArray(plHighShowdownChips, n, i32{0}, "plHighShowdownChips") &&
                       FillArray(plLowShowdownChips, n, i32{0}, "plLowShowdownChips") &&
                       FillArray(pshLastBetOrRaiseIndex, n, i16{0}, "pshLastBetOrRaiseIndex") &&
                       FillArray(pshTotalBetsOrRaises, n, i16{0}, "pshTotalBetsOrRaises") &&
                       FillArray(pshTotalCalls, n, i16{0}, "pshTotalCalls") &&
                       FillArray(pshTotalChecks, n, i16{0}, "pshTotalChecks") &&
                       FillArray(pshBetsOrRaisesThisRound, n, i16{0}, "pshBetsOrRaisesThisRound") &&
                       FillArray(pshCallsThisRound, n, i16{0}, "pshCallsThisRound") &&
                       FillArray(pshChecksThisRound, n, i16{0}, "pshChecksThisRound") &&
                       FillArray(pphvHigh, n, PokerHandValue(), "pphvHigh") &&
                       FillArray(pphvLow, n, PokerHandValue(), "pphvLow") &&
                       FillArray(pdeclShowdown, n, NODECLARATION, "pdeclShowdown");
    if (!bMade) {
        ReleaseArrays();
        return;
    }
    // Gives every player a distinct starting index below that of any bet. With 4 players these are
    // 0 to 3 and shNextBetOrRaiseIndex starts at 4, so the first bet gets 4, the next bet or raise
    // 5, and the highest index marks the latest one.
    for (i16 p = 0; p < shNumberOfPlayers; ++p)
        pshLastBetOrRaiseIndex[p] = p;

    bInitialized = true;
    shTotalPlayers = shNumberOfPlayers;
    bBettingRoundInProgress = false;
    bAnteRoundInProgress = false;
    bShowdownInProgress = false;
    // What a previous hand left behind must not read as this hand's.
    bHighLowShowdownInProgress = false;
    bHaveShowdownResult = false;
    shCurrentPlayer = 0;
    lTotalPot = 0;
    lTotalBonusChips = 0;
    lCurrentBet = 0;
    lAnteChips = 0;
    lRefundChips = 0;
    // -1 stands for no player, since 0 is a valid index.
    shRefundPlayer = -1;
    lCurrentShowdownLevel = 0;
    lCurrentShowdownBonusLevel = 0;
    shShowdownPlayer = -1;
    shRaisesLeft = 0;
    shNextBetOrRaiseIndex = shTotalPlayers;
}

// Closes the pot. It serves the destructor as well as a refused or failed Initialize, so it must
// cope with arrays that are already empty. An array added to the class has to be added here and in
// Initialize.
void PokerPot::ReleaseArrays()
{
    FreeArray(pbFolded);
    FreeArray(pbAllIn);
    FreeArray(pbActedThisRound);
    FreeArray(pbInShowdownYet);
    FreeArray(pbTieNotificationYet);
    FreeArray(pbHighWinner);
    FreeArray(pbLowWinner);
    FreeArray(plChipsInPot);
    FreeArray(plBonusChipInterest);
    FreeArray(plShowdownChips);
    FreeArray(plHighShowdownChips);
    FreeArray(plLowShowdownChips);
    FreeArray(pshLastBetOrRaiseIndex);
    FreeArray(pshTotalBetsOrRaises);
    FreeArray(pshTotalCalls);
    FreeArray(pshTotalChecks);
    FreeArray(pshBetsOrRaisesThisRound);
    FreeArray(pshCallsThisRound);
    FreeArray(pshChecksThisRound);
    FreeArray(pphvHigh);
    FreeArray(pphvLow);
    FreeArray(pdeclShowdown);
    // Without arrays nothing may index them.
    shTotalPlayers = 0;
    bInitialized = false;
}

// Clears the hand totals only. Chips, folds and all-in flags stay, and the per-round counters are
// cleared by StartBettingRound.
void PokerPot::ResetHandCounters()
{
    if (!CheckOpen(__LINE__))
        return;
    POT_ASSERT(!bBettingRoundInProgress);
    POT_ASSERT(!bAnteRoundInProgress);
    std::fill(pshTotalBetsOrRaises.begin(), pshTotalBetsOrRaises.end(), i16{0});
    std::fill(pshTotalCalls.begin(), pshTotalCalls.end(), i16{0});
    std::fill(pshTotalChecks.begin(), pshTotalChecks.end(), i16{0});
}

// ---- Turn order ----

bool PokerPot::StepToNextActive()
{
    // k stops short of shTotalPlayers, so the current player is never offered as his own
    // successor. With 4 players and player 2 acting, the order tried is 3, 0, 1. If none is
    // active, shCurrentPlayer stays as it was.
    for (i16 k = 1; k < shTotalPlayers; ++k) {
        const i16 p = static_cast<i16>((shCurrentPlayer + k) % shTotalPlayers);
        if (IsActive(p)) {
            shCurrentPlayer = p;
            return true;
        }
    }
    return false;
}

// When nobody else is active the turn stays with the player who has just paid. PayAnteChips relies
// on this: it finds his acted flag set and ends the round.
i16 PokerPot::AdvanceToNextAntePayer()
{
    StepToNextActive();
    return shCurrentPlayer;
}

// Moves the turn or, if no other player is active, closes the round and says why: ONEPLAYERLEFT
// when the rest have folded, NOMOREBETTING when players remain but cannot bet. Callers pass a
// negative result straight on, so the round must not be ended or refunded a second time.
i16 PokerPot::AdvanceToNextBettor()
{
    if (!CheckOpen(__LINE__))
        return ENDOFROUND;
    if (StepToNextActive())
        return shCurrentPlayer;
    EndBettingRound();
    if (TotalPlayersLeft() <= 1)
        return ONEPLAYERLEFT;
    if (!POT_ASSERT(ActivePlayersLeft() <= 1))
        return ONEPLAYERLEFT;
    ComputeRefund();
    return NOMOREBETTING;
}

// The part of the pot nobody else still in the hand could win goes back to the one who put
// it in: the player not folded with most in the pot, down to the next such player's level.
void PokerPot::ComputeRefund()
{
    // Orders players by chips first and lets the bonus interest decide only between equal chips.
    const auto ahead = [this](i16 p, i16 q) {
        return plChipsInPot[p] > plChipsInPot[q] ||
               (plChipsInPot[p] == plChipsInPot[q] && plBonusChipInterest[p] > plBonusChipInterest[q]);
    };
    i16 shRefund = -1;
    i16 shSecond = -1;
    for (i16 p = 0; p < shTotalPlayers; ++p)
        if (!pbFolded[p] && (shRefund < 0 || ahead(p, shRefund)))
            shRefund = p;
    for (i16 p = 0; p < shTotalPlayers; ++p)
        if (!pbFolded[p] && p != shRefund && (shSecond < 0 || ahead(p, shSecond)))
            shSecond = p;
    // Set even when there is no second player, in which case the refund stays 0 and the pot is
    // untouched.
    shRefundPlayer = shRefund;
    lRefundChips = 0;
    if (shRefund < 0 || shSecond < 0)
        return;

    // Example: A has 100 in the pot, B is all-in with 60 and C folded with 80, a pot of 240. A
    // gets 40 back, which leaves A at 60 and the pot at 200.
    lRefundChips = plChipsInPot[shRefund] - plChipsInPot[shSecond];
    plChipsInPot[shRefund] -= lRefundChips;
    lTotalPot -= lRefundChips;

    // Bonus chips are part of lTotalPot as well as lTotalBonusChips, so both have to drop by the
    // same amount.
    const i32 lBonus = plBonusChipInterest[shRefund] - plBonusChipInterest[shSecond];
    lTotalPot -= lBonus;
    lTotalBonusChips -= lBonus;
    plBonusChipInterest[shRefund] -= lBonus;
    lRefundChips += lBonus;

    // Folded players are cut to the same level, because chips above it could be matched by nobody
    // else still in. In the example C drops from 80 to 60, so the refund grows to 60 and the pot
    // ends at 180, three times 60.
    const i32 lLevel = plChipsInPot[shRefund];
    for (i16 p = 0; p < shTotalPlayers; ++p) {
        if (pbFolded[p] && plChipsInPot[p] > lLevel) {
            const i32 lExcess = plChipsInPot[p] - lLevel;
            lRefundChips += lExcess;
            lTotalPot -= lExcess;
            plChipsInPot[p] = lLevel;
        }
    }
}

// ---- Ante round ----

// A round starts only at a player of the pot; the other conditions are reported and passed over.
bool PokerPot::CheckRoundStart(i16 shInitialPlayer, int line) const
{
    if (!CheckOpen(line))
        return false;
    POT_ASSERT(!bBettingRoundInProgress);
    POT_ASSERT(!bAnteRoundInProgress);
    POT_ASSERT(!bShowdownInProgress);
    POT_ASSERT(ActivePlayersLeft() >= 2);
    if (!CheckPlayer(shInitialPlayer, "shInitialPlayer >= 0", "shInitialPlayer < shTotalPlayers", line))
        return false;
    // Has to follow CheckPlayer, which proves the index fit for the arrays.
    POT_ASSERT(!pbAllIn[shInitialPlayer] && !pbFolded[shInitialPlayer]);
    return true;
}

void PokerPot::StartAnteRound(i32 lAnteChipsIn, i16 shInitialPlayer)
{
    if (!CheckRoundStart(shInitialPlayer, __LINE__))
        return;
    bAnteRoundInProgress = true;
    shCurrentPlayer = shInitialPlayer;
    // Ante and betting rounds share these flags, so each start clears them.
    std::fill(pbActedThisRound.begin(), pbActedThisRound.end(), false);
    lAnteChips = lAnteChipsIn;
}

// Common end of full and partial antes. The acted flag must be set before the turn moves, because
// the round is over as soon as the turn reaches a player who has already paid.
i16 PokerPot::PayAnteChips(i32 lChips, bool bAllIn)
{
    POT_ASSERT(bAnteRoundInProgress);
    POT_ASSERT(!pbActedThisRound[shCurrentPlayer]);
    Pay(lChips);
    pbActedThisRound[shCurrentPlayer] = true;
    if (bAllIn)
        pbAllIn[shCurrentPlayer] = true;
    const i16 shNext = AdvanceToNextAntePayer();
    if (!pbActedThisRound[shNext])
        return shNext;
    bAnteRoundInProgress = false;
    // Partial antes put players all-in, so fewer than two may be left to bet; the unmatched part
    // is then returned at once.
    if (ActivePlayersLeft() > 1)
        return ENDOFROUND;
    ComputeRefund();
    return NOMOREBETTING;
}

i16 PokerPot::PayAnte()
{
    if (!CheckOpen(__LINE__))
        return ENDOFROUND;
    return PayAnteChips(lAnteChips, false);
}

// For a player who goes all-in on the ante. An amount of 0 means the full ante: with an ante of
// 10, passing 4 pays 4 and passing 0 pays 10, and both mark him all-in.
i16 PokerPot::PayPartialAnte(i32 lPartialAnteChips)
{
    if (!CheckOpen(__LINE__))
        return ENDOFROUND;
    POT_ASSERT(lPartialAnteChips >= 0);
    POT_ASSERT(lPartialAnteChips <= lAnteChips);
    return PayAnteChips(lPartialAnteChips == 0 ? lAnteChips : lPartialAnteChips, true);
}

// ---- Betting round ----

void PokerPot::StartBettingRound(i16 shInitialPlayer, i16 shRaisesAllowed)
{
    if (!CheckRoundStart(shInitialPlayer, __LINE__))
        return;
    shRaisesLeft = shRaisesAllowed;
    bBettingRoundInProgress = true;
    shCurrentPlayer = shInitialPlayer;
    // The bet level counts chips for the whole hand, not for this round. If the first player has
    // 10 in from the ante, the round opens at 10, and a bet of 20 lifts the level to 30.
    lCurrentBet = plChipsInPot[shInitialPlayer];
    std::fill(pbActedThisRound.begin(), pbActedThisRound.end(), false);
    std::fill(pshBetsOrRaisesThisRound.begin(), pshBetsOrRaisesThisRound.end(), i16{0});
    std::fill(pshCallsThisRound.begin(), pshCallsThisRound.end(), i16{0});
    std::fill(pshChecksThisRound.begin(), pshChecksThisRound.end(), i16{0});
}

// The total and the player's share must move together. lCurrentBet is left to the caller, since a
// call does not raise it.
void PokerPot::Pay(i32 lChips)
{
    lTotalPot += lChips;
    plChipsInPot[shCurrentPlayer] += lChips;
}

// Round and hand counters change in step. A delta of -1 lets Wager take back the count for a
// forced bet.
void PokerPot::CountBetOrRaise(i16 shDelta)
{
    pshBetsOrRaisesThisRound[shCurrentPlayer] = static_cast<i16>(pshBetsOrRaisesThisRound[shCurrentPlayer] + shDelta);
    pshTotalBetsOrRaises[shCurrentPlayer] = static_cast<i16>(pshTotalBetsOrRaises[shCurrentPlayer] + shDelta);
}

// Needs a player who owes nothing: his chips then equal lCurrentBet, and adding the same amount to
// both keeps them equal.
void PokerPot::BetEffect(i32 lBetChips, bool bActed, bool bAllIn)
{
    POT_ASSERT(lBetChips > 0);
    POT_ASSERT(IsCheckOrBetPossible());
    pshLastBetOrRaiseIndex[shCurrentPlayer] = shNextBetOrRaiseIndex++;
    Pay(lBetChips);
    lCurrentBet += lBetChips;
    pbActedThisRound[shCurrentPlayer] = bActed;
    pbAllIn[shCurrentPlayer] = pbAllIn[shCurrentPlayer] || bAllIn;
    CountBetOrRaise(1);
}

// lRaiseChips is the amount on top of the call. With 20 to call, a raise of 30 pays 50.
void PokerPot::RaiseEffect(i32 lRaiseChips, bool bActed, bool bAllIn)
{
    POT_ASSERT(lRaiseChips > 0);
    POT_ASSERT(IsRaisePossible());
    pshLastBetOrRaiseIndex[shCurrentPlayer] = shNextBetOrRaiseIndex++;
    // May go below zero, because two last active players can keep raising; IsRaisePossible
    // therefore tests for zero or less.
    --shRaisesLeft;
    // ToCall() must be read before the bet level changes, and the new level is then taken from
    // what the player has in.
    Pay(ToCall() + lRaiseChips);
    lCurrentBet = plChipsInPot[shCurrentPlayer];
    pbActedThisRound[shCurrentPlayer] = bActed;
    pbAllIn[shCurrentPlayer] = pbAllIn[shCurrentPlayer] || bAllIn;
    CountBetOrRaise(1);
}

// After a bet or raise somebody is expected to answer, so a negative code here is reported, though
// still returned.
i16 PokerPot::AfterBetOrRaise()
{
    const i16 shReturn = AdvanceToNextBettor();
    POT_ASSERT(shReturn >= 0);
    return shReturn;
}

i16 PokerPot::Check()
{
    if (!CheckOpen(__LINE__))
        return ENDOFROUND;
    POT_ASSERT(IsCheckOrBetPossible());
    pbActedThisRound[shCurrentPlayer] = true;
    ++pshChecksThisRound[shCurrentPlayer];
    ++pshTotalChecks[shCurrentPlayer];
    const i16 shReturn = AdvanceToNextBettor();
    if (!POT_ASSERT(shReturn >= 0))
        return shReturn;
    // The round ends when the turn comes back to a player who has acted and owes nothing. If three
    // players check in turn, the third check finds the first player's flag set.
    if (pbActedThisRound[shReturn] && plChipsInPot[shReturn] == lCurrentBet) {
        EndBettingRound();
        return ENDOFROUND;
    }
    return shReturn;
}

i16 PokerPot::Wager(bool bRaise, i32 lChips, bool bActed, bool bAllIn, bool bForced)
{
    if (!CheckOpen(__LINE__))
        return ENDOFROUND;
    if (bRaise)
        RaiseEffect(lChips, bActed, bAllIn);
    else
        BetEffect(lChips, bActed, bAllIn);
    // A forced bet or raise (a blind) is not counted as the player's own, though a forced raise
    // uses up a raise; with bStillToAct the player may act on it when the turn comes back.
    if (bForced)
        CountBetOrRaise(-1);
    return AfterBetOrRaise();
}

i16 PokerPot::Bet(i32 lBetChips) { return Wager(false, lBetChips, true, false, false); }

i16 PokerPot::BetAllIn(i32 lBetChips)
{
    // Leaves the acted flag as it was. bInitialized is tested first because this argument is
    // evaluated before Wager checks the pot, and a closed pot has no element to read.
    return Wager(false, lBetChips, bInitialized && pbActedThisRound[shCurrentPlayer], true, false);
}

i16 PokerPot::ForcedBet(i32 lBetChips, bool bStillToAct) { return Wager(false, lBetChips, !bStillToAct, false, true); }

// Pays exactly what is owed. The turn passes on if the next player has not acted or still owes
// chips; otherwise this call completes the round.
i16 PokerPot::Call()
{
    if (!CheckOpen(__LINE__))
        return ENDOFROUND;
    POT_ASSERT(IsCallPossible());
    Pay(ToCall());
    pbActedThisRound[shCurrentPlayer] = true;
    ++pshCallsThisRound[shCurrentPlayer];
    ++pshTotalCalls[shCurrentPlayer];
    const i16 shNext = AdvanceToNextBettor();
    if (shNext < 0)
        return shNext;
    if (!pbActedThisRound[shNext] || plChipsInPot[shNext] != lCurrentBet)
        return shNext;
    EndBettingRound();
    if (ActivePlayersLeft() != 1)
        return ENDOFROUND;
    ComputeRefund();
    POT_ASSERT(GetRefundChips() == 0L);
    return NOMOREBETTING;
}

// A short call leaves lCurrentBet alone. If A bets 50 and B calls all-in with 30, A owes nothing
// and is the only active player, so betting stops and ComputeRefund returns 20 to A.
i16 PokerPot::CallAllIn(i32 lCallChips)
{
    if (!CheckOpen(__LINE__))
        return ENDOFROUND;
    POT_ASSERT(IsCallPossible());
    // 0 stands for the whole amount owed, for a player whose last chips just cover the call.
    Pay(lCallChips == 0 ? ToCall() : lCallChips);
    pbAllIn[shCurrentPlayer] = true;
    ++pshCallsThisRound[shCurrentPlayer];
    ++pshTotalCalls[shCurrentPlayer];
    const i16 shNext = AdvanceToNextBettor();
    if (shNext < 0)
        return shNext;
    if (plChipsInPot[shNext] != lCurrentBet)
        return shNext;
    // Tested before the acted flag: a lone active player who owes nothing has nobody left to bet
    // against, so he gets no turn even if he has not acted yet.
    if (ActivePlayersLeft() < 2) {
        EndBettingRound();
        ComputeRefund();
        return NOMOREBETTING;
    }
    if (!pbActedThisRound[shNext])
        return shNext;
    EndBettingRound();
    return ENDOFROUND;
}

i16 PokerPot::Raise(i32 lRaiseChips) { return Wager(true, lRaiseChips, true, false, false); }

i16 PokerPot::RaiseAllIn(i32 lRaiseChips) { return Wager(true, lRaiseChips, true, true, false); }

i16 PokerPot::ForcedRaise(i32 lRaiseChips, bool bStillToAct)
{
    return Wager(true, lRaiseChips, !bStillToAct, false, true);
}

i16 PokerPot::Fold()
{
    if (!CheckOpen(__LINE__))
        return ENDOFROUND;
    POT_ASSERT(bBettingRoundInProgress);
    // Must come before the turn moves, because AdvanceToNextBettor counts the players not folded
    // to choose its result.
    pbFolded[shCurrentPlayer] = true;
    const i16 shNext = AdvanceToNextBettor();
    if (shNext < 0)
        return shNext;
    if (TotalPlayersLeft() == 1) {
        EndBettingRound();
        return ONEPLAYERLEFT;
    }
    // A last active player who still owes chips must get his turn to call or fold. If he owes
    // nothing, the others still in are all-in and betting is over.
    const bool bOwes = plChipsInPot[shNext] != lCurrentBet;
    if (ActivePlayersLeft() < 2) {
        if (bOwes)
            return shNext;
        EndBettingRound();
        ComputeRefund();
        return NOMOREBETTING;
    }
    if (!pbActedThisRound[shNext] || bOwes)
        return shNext;
    EndBettingRound();
    return ENDOFROUND;
}

// Sets the flag for any player, without moving the turn, ending a round or working out a refund;
// Fold does those for the current player.
void PokerPot::MarkFolded(i16 shPlayer)
{
    if (!CheckOpen(__LINE__) || !CheckPlayer(shPlayer, "shPlayer >= 0", "shPlayer < shTotalPlayers", __LINE__))
        return;
    pbFolded[shPlayer] = true;
}

// Puts a player all-in between rounds. If that leaves exactly one active player, no further
// betting can follow and the refund is worked out here.
i16 PokerPot::SetAllIn(i16 shAllInPlayer)
{
    if (!CheckOpen(__LINE__))
        return ENDOFROUND;
    POT_ASSERT(!bBettingRoundInProgress);
    POT_ASSERT(!bAnteRoundInProgress);
    if (!CheckPlayer(shAllInPlayer, "shAllInPlayer >= 0", "shAllInPlayer < shTotalPlayers", __LINE__))
        return ENDOFROUND;
    POT_ASSERT(!pbAllIn[shAllInPlayer]);
    POT_ASSERT(!pbFolded[shAllInPlayer]);
    POT_ASSERT(ActivePlayersLeft() >= 2);
    pbAllIn[shAllInPlayer] = true;
    if (ActivePlayersLeft() != 1)
        return ENDOFROUND;
    ComputeRefund();
    return NOMOREBETTING;
}

// The pot grows once, but each active player is credited with the full amount as interest. A bonus
// of 30 with three active players adds 30 to the pot and 30 to each interest, so the interests do
// not add up to the bonus.
void PokerPot::AddBonusChips(i32 lBonusChips)
{
    if (!CheckOpen(__LINE__))
        return;
    POT_ASSERT(!bBettingRoundInProgress);
    POT_ASSERT(!bAnteRoundInProgress);
    POT_ASSERT(lBonusChips>0L);
    POT_ASSERT(ActivePlayersLeft() >= 2);
    lTotalPot += lBonusChips;
    lTotalBonusChips += lBonusChips;
    for (i16 p = 0; p < shTotalPlayers; ++p)
        if (IsActive(p))
            plBonusChipInterest[p] += lBonusChips;
}

// ---- Questions ----

bool PokerPot::IsCheckOrBetPossible() const
{
    if (!CheckOpen(__LINE__))
        return false;
    return bBettingRoundInProgress && ToCall() == 0;
}

bool PokerPot::IsCallPossible() const
{
    if (!CheckOpen(__LINE__))
        return false;
    return bBettingRoundInProgress && ToCall() > 0;
}

// Once the raises are used up, raising stays open only between the last two active players.
bool PokerPot::IsRaisePossible() const
{
    if (!CheckOpen(__LINE__))
        return false;
    // With nothing to call the move would be a bet, not a raise.
    if (!bBettingRoundInProgress || ToCall() <= 0)
        return false;
    const i16 shActive = ActivePlayersLeft();
    if (shRaisesLeft <= 0 && shActive > 2)
        return false;
    // A raise needs at least one other active player who could answer it.
    return shActive > 1;
}

i32 PokerPot::GetChipsToCall() const
{
    if (!CheckOpen(__LINE__))
        return 0;
    POT_ASSERT(bBettingRoundInProgress);
    return ToCall();
}

// Overwrites the total without touching the players' shares; a closed pot ignores the call without
// a report.
void PokerPot::SetTotalPot(i32 lTotal)
{
    if (bInitialized)
        lTotalPot = lTotal;
}

void PokerPot::SetCurrentBet(i32 lBet)
{
    if (CheckOpen(__LINE__) && POT_ASSERT(bBettingRoundInProgress))
        lCurrentBet = lBet;
}

i32 PokerPot::GetChipsInPot(i16 shPlayer) const
{
    // -1 is taken as no player and gives 0 without a report, so it has to be tested before
    // CheckPlayer, which would report it.
    if (!bInitialized || shPlayer == -1 ||
        !CheckPlayer(shPlayer, "shPlayer >= 0", "shPlayer < shTotalPlayers", __LINE__))
        return 0;
    return plChipsInPot[shPlayer];
}

// Does not adjust lTotalPot; a caller who needs the two to agree must set both.
void PokerPot::SetChipsInPot(i16 shPlayer, i32 lChips)
{
    if (!bInitialized || shPlayer == -1 ||
        !CheckPlayer(shPlayer, "shPlayer >= 0", "shPlayer < shTotalPlayers", __LINE__))
        return;
    plChipsInPot[shPlayer] = lChips;
}

// On a closed pot the answer is false with no report, unlike ReadCounter, which reports it. A bad
// index is reported with the getter's line.
bool PokerPot::ReadFlag(const PokerPot::Flags& pbFlags, i16 shPlayer, int line) const
{
    if (!bInitialized || !CheckPlayer(shPlayer, "shPlayer >= 0", "shPlayer < shTotalPlayers", line))
        return false;
    return pbFlags[shPlayer];
}

bool PokerPot::HasActedThisRound(i16 shPlayer) const { return ReadFlag(pbActedThisRound, shPlayer, __LINE__); }
bool PokerPot::IsFolded(i16 shPlayer) const { return ReadFlag(pbFolded, shPlayer, __LINE__); }
bool PokerPot::IsAllIn(i16 shPlayer) const { return ReadFlag(pbAllIn, shPlayer, __LINE__); }

i16 PokerPot::ActivePlayersLeft() const
{
    if (!CheckOpen(__LINE__))
        return 0;
    i16 shCount = 0;
    for (i16 p = 0; p < shTotalPlayers; ++p)
        shCount = static_cast<i16>(shCount + IsActive(p));
    return shCount;
}

i16 PokerPot::TotalPlayersLeft() const
{
    if (!CheckOpen(__LINE__))
        return 0;
    i16 shCount = 0;
    for (i16 p = 0; p < shTotalPlayers; ++p)
        shCount = static_cast<i16>(shCount + !pbFolded[p]);
    return shCount;
}

// Shared by the counter getters. bThisRound marks counters meant to be read during a betting
// round; outside one the read is reported but still returns the stored value.
i16 PokerPot::ReadCounter(const std::vector<i16>& pshCounts, i16 shPlayer, bool bThisRound, int line) const
{
    if (!CheckOpen(line))
        return 0;
    if (bThisRound)
        POT_ASSERT(bBettingRoundInProgress);
    if (!CheckPlayer(shPlayer, "shPlayer >= 0", "shPlayer < shTotalPlayers", line))
        return 0;
    return pshCounts[shPlayer];
}

i16 PokerPot::GetBetsOrRaisesThisRound(i16 shPlayer) const
{
    return ReadCounter(pshBetsOrRaisesThisRound, shPlayer, true, __LINE__);
}
i16 PokerPot::GetCallsThisRound(i16 shPlayer) const
{
    return ReadCounter(pshCallsThisRound, shPlayer, true, __LINE__);
}
i16 PokerPot::GetChecksThisRound(i16 shPlayer) const
{
    return ReadCounter(pshChecksThisRound, shPlayer, true, __LINE__);
}
i16 PokerPot::GetTotalBetsOrRaises(i16 shPlayer) const
{
    return ReadCounter(pshTotalBetsOrRaises, shPlayer, false, __LINE__);
}
i16 PokerPot::GetTotalCalls(i16 shPlayer) const { return ReadCounter(pshTotalCalls, shPlayer, false, __LINE__); }
i16 PokerPot::GetTotalChecks(i16 shPlayer) const { return ReadCounter(pshTotalChecks, shPlayer, false, __LINE__); }

// Returns what ComputeRefund stored and works out nothing itself, so it is meant for use once
// betting has stopped with at least two players not folded.
i32 PokerPot::GetRefundChips() const
{
    if (!CheckOpen(__LINE__))
        return 0;
    POT_ASSERT(ActivePlayersLeft() <= 1);
    POT_ASSERT(TotalPlayersLeft() > 1);
    return lRefundChips;
}

// Gives -1 if no refund has been worked out since Initialize.
i16 PokerPot::GetRefundPlayer() const
{
    if (!CheckOpen(__LINE__))
        return 0;
    POT_ASSERT(ActivePlayersLeft() <= 1);
    POT_ASSERT(TotalPlayersLeft() > 1);
    return shRefundPlayer;
}

// Meant for a hand that ended with ONEPLAYERLEFT. The search goes by the folded flag alone, so an
// all-in player is found too.
i16 PokerPot::GetLastPlayer() const
{
    if (!CheckOpen(__LINE__))
        return 0;
    POT_ASSERT(TotalPlayersLeft() == 1);
    POT_ASSERT(!bBettingRoundInProgress && !bAnteRoundInProgress);
    for (i16 p = 0; p < shTotalPlayers; ++p)
        if (!pbFolded[p])
            return p;
    return 0;
}
