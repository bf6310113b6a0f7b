// The computer player's auction and declaration: the value estimates, the maximum bid, the bid,
// the Ramsch grand bid, the contract, hand or skat, the announcements and giving up.
#include "games/skat/SkatAI.h"

#include "games/skat/SkatState.h"
#include "base/Assert.h"

#include <bit>

namespace {

constexpr const char* kSource = "card\\skatai";
#define AI_ASSERT(cond) VEK_ASSERT(cond, kSource)
constexpr int kSuits[4] = {CLUBS, DIAMONDS, HEARTS, SPADES};

// Dereferences the global without a test, so the state object must exist before the routines here
// are called.
SkatState& State() { return *skatState; }

}  // namespace

// The value is the base times one plus the set flags plus the matadors. With base 12, flags 7 and
// 2 matadors it is 12 * (1 + 3 + 2) = 72. The mask keeps just the six flag bits.
i32 SkatAI::EstimateGameValue(i32 contract, int flags, bool withSkat) const
{
    const int bits = std::popcount(static_cast<unsigned>(flags & 63));
    return State().GetBaseValue(contract) * (1 + bits + State().GetNumMatadors(m_me, contract, withSkat));
}

// The tests are nested, so the result is 0, 1, 7 or 63. The flags are also stored for the seat,
// replacing those of an earlier estimate.
int SkatAI::GetSuitFlags(int suit)
{
    int flags = 0;
    if (IsSuitHandPlayable(suit)) {
        flags = 1;
        if (CanAnnounceSchneiderSuit(suit)) {
            flags |= 2 | 4;
            if (CanAnnounceSchwarzSuit(suit)) {
                flags |= 8 | 16;
                flags |= 32;  // the open test is the Schwarz test
            }
        }
    }
    State().SetPlayerFlag(m_me, static_cast<u8>(flags));
    return flags;
}

// Works like GetSuitFlags, but the open game has its own test here, so 31 is possible as well as
// 0, 1, 7 and 63.
int SkatAI::GetGrandFlags()
{
    int flags = 0;
    if (IsGrandHandPlayable()) {
        flags = 1;
        if (CanAnnounceSchneiderGrand()) {
            flags |= 2 | 4;
            if (CanAnnounceSchwarzGrand()) {
                flags |= 8 | 16;
                if (CanAnnounceOpenGrand())
                    flags |= 32;
            }
        }
    }
    State().SetPlayerFlag(m_me, static_cast<u8>(flags));
    return flags;
}

i32 SkatAI::GrandValue()
{
    const int flags = IsGrandHandPlayable() || State().GetOption(SKAT_ANNOUNCE_WITHOUT_HAND) ? GetGrandFlags() : 0;
    return EstimateGameValue(SKATCT_GRAND, flags, false);
}

i32 SkatAI::SuitValue(int suit)
{
    const int flags = IsSuitHandPlayable(suit) || State().GetOption(SKAT_ANNOUNCE_WITHOUT_HAND) ? GetSuitFlags(suit) : 0;
    return EstimateGameValue(SkatState::GetContractForSuit(suit), flags, false);
}

i32 SkatAI::NullGameValue() const { return SkatState::GetNullValue(IsNullHandPlayable(), IsNullOpenPlayable()); }

// Sets the least jack value and suit strength for a trump game. Skill 3 asks for more than the
// lowest skills do, and relaxes by half a point for a hand rich in jacks and aces, though in the
// auction only while no bid stands.
void SkatAI::Thresholds(bool forBid, float* jackMin, float* suitMin) const
{
    switch (m_skill) {
    case 3:
        if ((!forBid || State().GetBid() == 0) && RichInJacksAndAces()) {
            *jackMin = 3.5f;
            *suitMin = 6.5f;
        } else {
            *jackMin = 4.0f;
            *suitMin = 7.0f;
        }
        break;
    case 2:
        *jackMin = State().GetRamschVersion() == SKATR_NONE ? 3.5f : 3.0f;
        *suitMin = 6.5f;
        break;
    default:
        *jackMin = 3.0f;
        *suitMin = 5.0f;
        break;
    }
}

// Returns the value of the dearest game the hand supports, or 0 when there is none. Grand is tried
// first, and a later candidate must be worth strictly more, so a tie keeps the earlier one.
i32 SkatAI::GetMaxBid()
{
    float jackMin = 0.0f, suitMin = 0.0f;
    Thresholds(true, &jackMin, &suitMin);
    i32 best = 0, contract = SKATCT_NONE;
    if (GetJackValue() >= jackMin) {
        if (IsGrandPlayable()) {
            best = GrandValue();
            contract = SKATCT_GRAND;
            Log("Player %d bids and could choose grand\n", m_me);
        }
        for (int suit : {CLUBS, DIAMONDS, HEARTS, SPADES}) {
            if (!((IsLongTrumpSuit(suit) || GetSuitStrength(suit) >= suitMin) && IsSuitPlayable(suit)))
                continue;
            const i32 v = SuitValue(suit);
            if (v > best) {
                best = v;
                contract = SkatState::GetContractForSuit(suit);
                Log("Player %d bids and could choose suit %d\n", m_me, suit);
            }
        }
    }
    // Null stands outside the jack test above, because a hand with few jacks can still suit it.
    if (IsNullPlayable() && NullGameValue() > best) {
        best = NullGameValue();
        contract = SKATCT_NULL;
        Log("Player %d bids and would choose a null game\n", m_me);
    }
    // Kept for the seat even when it is SKATCT_NONE; DecideGiveUp reads it back as its first
    // candidate.
    State().SetPlayerSortContract(m_me, contract);
    return best;
}

i32 SkatAI::ChooseBid(int seat, int skill)
{
    SetPlayer(seat, skill);
    const i32 max = GetMaxBid();
    SkatState& s = State();
    if (s.GetGameStage() == SKAT_GS_NO_BIDS_YET)
        return max >= 1 ? SkatState::GetMinBid() : 0;
    // Answering means holding the standing bid, while bidding means naming the next step. At 20 a
    // hand worth 20 can still answer, but must pass when it would have to say 22. Passing is 0.
    const i32 bid = s.IsAnswering(m_me) ? s.GetBid() : SkatState::GetNextBid(s.GetBid());
    if (max < bid || !SkatState::IsLegalBid(bid))
        return 0;
    return bid;
}

bool SkatAI::DecideRamschGrandBid(int seat, int skill)
{
    SetPlayer(seat, skill);
    // Skill 1 needs a jack value of 2.0, skill 2 needs 2.5 and skill 3 needs 3.0.
    const float threshold = static_cast<float>(skill - 1) * 0.5f + 2.0f;
    return GetJackValue() >= threshold && IsGrandPlayable();
}

// Unlike GetMaxBid, this ranks the suits by strength instead of value, since the auction is over
// and the game now has to be won.
i32 SkatAI::ChooseContractType()
{
    SkatState& s = State();
    if (s.GetContract() == SKATCT_RAMSCH)
        return SKATCT_RAMSCH;
    float jackMin = 0.0f, suitMin = 0.0f;
    Thresholds(false, &jackMin, &suitMin);
    float bestStrength = 0.0f;
    i32 bestValue = 0, choice = SKATCT_NONE;
    if (GetJackValue() >= jackMin) {
        if (IsGrandPlayable()) {
            bestValue = GrandValue();
            choice = SKATCT_GRAND;
        }
        for (int suit : {CLUBS, DIAMONDS, HEARTS, SPADES}) {
            const float strength = GetSuitStrength(suit);
            if (!((IsLongTrumpSuit(suit) || strength >= suitMin) && IsSuitPlayable(suit)))
                continue;
            const i32 v = SuitValue(suit);
            // While grand is the choice, a suit must be worth at least as much: against a grand of
            // 48 a suit of 44 is refused however strong. Once a suit has replaced grand, later
            // suits need greater strength and a value that covers the bid.
            if (strength > bestStrength && (choice != SKATCT_GRAND || v >= bestValue) && v >= s.GetBid()) {
                choice = SkatState::GetContractForSuit(suit);
                bestStrength = strength;
                bestValue = v;
            }
        }
    }
    if (IsNullPlayable() && NullGameValue() > bestValue)
        choice = SKATCT_NULL;
    AI_ASSERT(skatState->GetGameStage() >= SKAT_GS_EXCHANGE_SKAT);
    if (choice == SKATCT_NONE) {
        choice = GetPossibleWinningGame();
        Log("Game type = %d, state stage = %d in GetPossibleWinningGame()\n", choice, s.GetGameStage());
    } else {
        Log("Game type = %d, state stage = %d in ChooseContractType()\n", choice, s.GetGameStage());
    }
    const i32 gameType = choice;
    // Finding no contract is accepted only at the skat exchange stage.
    VEK_ASSERT(gameType != SKATCT_NONE ||
                   (gameType == SKATCT_NONE && skatState->GetGameStage() == SKAT_GS_EXCHANGE_SKAT),
               kSource);
    return choice;
}

// Fallback for when the normal tests find nothing. The jack limit drops to 2.0, a count of four
// suit cards and jacks replaces IsSuitPlayable, and null is allowed up to three losers.
i32 SkatAI::GetPossibleWinningGame()
{
    const i32 bid = State().GetBid();
    i32 choice = SKATCT_NONE, bestValue = 0;
    float bestStrength = 0.0f;
    if (GetJackValue() >= 2.0f) {
        if (IsGrandPlayable()) {
            bestValue = GrandValue();
            choice = SKATCT_GRAND;
            Log("Player %d bids and could choose grand\n", m_me);
        }
        for (int suit : {CLUBS, DIAMONDS, HEARTS, SPADES}) {
            const float strength = GetSuitStrength(suit);
            if (!((IsLongTrumpSuit(suit) || strength >= 6.0f) && CountMySuit(suit, false) + CountJacks() >= 4))
                continue;
            const i32 v = SuitValue(suit);
            // Strength decides and value breaks ties. A suit worth more than the bid can displace
            // grand here without matching its value.
            if (v > bid && (strength > bestStrength || (strength == bestStrength && v > bestValue))) {
                choice = SkatState::GetContractForSuit(suit);
                bestStrength = strength;
                bestValue = v;
                Log("Player %d bids and could choose suit %d\n", m_me, suit);
            }
        }
    }
    if (CountNullLosers() <= 3) {
        if (NullGameValue() > bestValue)
            choice = SKATCT_NULL;
        Log("Player %d bids and would choose a null game\n", m_me);
    }
    return choice;
}

i32 SkatAI::ChooseContract(int seat, int skill)
{
    SetPlayer(seat, skill);
    return ChooseContractType();
}

bool SkatAI::DecidePlayHand(int seat, int skill)
{
    SetPlayer(seat, skill);
    const i32 ct = ChooseContractType();
    if (ct >= SKATCT_CLUBS && ct <= SKATCT_DIAMONDS)
        return IsSuitHandPlayable(SkatState::GetTrumpSuit(ct));
    if (ct == SKATCT_GRAND)
        return IsGrandHandPlayable();
    if (ct == SKATCT_NULL)
        return IsNullHandPlayable();
    if (ct == SKATCT_RAMSCH && State().GetRamschVersion() == SKATR_SCHIEBERAMSCH)
        return PassSkatUnseen();
    // Reached when no contract was found, or for a Ramsch in which the skat is not passed on.
    AI_ASSERT(false);
    return false;
}

// Adds up the dangers of a Ramsch hand and passes the skat unseen below 3. One jack with a void
// suit scores 2 - 1 = 1 and passes; one jack with a bare ace and no void scores 2 + 2 = 4 and does
// not.
bool SkatAI::PassSkatUnseen() const
{
    int score = 2 * CountJacks();
    for (int suit : kSuits) {
        const int n = PlainCount(suit);
        if (n > 1 && !MyHandHasCard(SEVEN, suit))
            score += MyHandHasCard(ACEHIGH, suit) + MyHandHasCard(TEN, suit);
        if (n == 1) {
            const int rank = GetHighestRankInSuitInHand(suit, false);
            if (SkatState::GetCardPoints(rank) >= 10)
                score += 2;
            else if (SkatState::GetRankOrder(rank, false) > SkatState::GetRankOrder(EIGHT, false))
                score += 1;
        } else if (n == 0) {
            score -= 1;
        }
        if (MyHandHasCard(SEVEN, suit) && IsDangerousRamschSuit(suit))
            score += 2;
    }
    return score < 3;
}

i32 SkatAI::ChooseAnnouncements(int seat, int skill)
{
    SetPlayer(seat, skill);
    const i32 contract = State().GetContract();
    if (contract >= SKATCT_CLUBS && contract <= SKATCT_DIAMONDS) {
        const int suit = SkatState::GetTrumpSuit(contract);
        if (CanAnnounceSchwarzSuit(suit))
            return SKATA_OPEN;  // the open test is the Schwarz test
        return CanAnnounceSchneiderSuit(suit) ? SKATA_SCHNEIDER : 0;
    }
    if (contract == SKATCT_GRAND) {
        if (CanAnnounceOpenGrand())
            return SKATA_OPEN;
        if (CanAnnounceSchwarzGrand())
            return SKATA_SCHWARZ;
        return CanAnnounceSchneiderGrand() ? SKATA_SCHNEIDER : 0;
    }
    AI_ASSERT(skatState->GetContract() == SKATCT_NULL);
    const i32 code = IsNullOpenPlayable() ? SKATA_OPEN : 0;
    State().SetPlayerFlag(m_me, static_cast<u8>(code));
    return code;
}

bool SkatAI::DecideGiveUp(int seat, int skill)
{
    SetPlayer(seat, skill);
    SkatState& s = State();
    if (!s.CanWarnMatadors() || skill != 3)
        return false;
    // Braced initialisers run left to right, so the stored contract and flags are read before
    // ChooseContractType, whose estimates can overwrite the seat's flags.
    const i32 candidates[2][2] = {{s.GetPlayerSortContract(m_me), s.GetPlayerFlag(m_me)}, {ChooseContractType(), 0}};
    for (const auto& c : candidates) {
        if (c[0] == SKATCT_NONE)
            continue;
        const i32 value = c[0] == SKATCT_NULL ? SkatState::GetNullValue(false, c[1] == 32) : EstimateGameValue(c[0], c[1], true);
        // One candidate that covers the bid is enough to play on. If both are SKATCT_NONE the loop
        // finds nothing and the game is given up.
        if (value >= s.GetBid())
            return false;
    }
    return true;
}
