/*
 * Tracks, per seat and rank, what play has revealed, and picks a computer seat's question from it.
 * The Record methods change the entries as questions, draws and books happen. ChooseAsk weighs the
 * ranks in its own hand against them, within the limit of MemorySpan, and stores its choice in
 * goFishState, so earlier events must have been recorded first. ChooseFish uses only the pond and
 * chance.
 */
#include "games/gofish/GoFishAI.h"

#include "base/Assert.h"
#include "base/RandomNumbers.h"
#include "card/CardCodes.h"
#include "games/gofish/GoFishState.h"

#include <cstring>

GoFishAI* goFishAI = nullptr;

namespace {

constexpr const char* kSource = "card\\GoFishAI";

// A memory entry: 0 nothing known; above 0 the turn (its low 8 bits) at which the seat asked for
// the rank; -1 known to hold none; -k known to hold none and fished k - 1 times since.
constexpr i8 HOLDS_NONE = -1;

// Move values, best last.
constexpr int VALUE_NONE = 0;
constexpr int VALUE_FISHED_SINCE = 3;
constexpr int VALUE_UNKNOWN = 4;
constexpr int VALUE_MY_RANK = 5;
constexpr int VALUE_KNOWN = 6;

} // namespace

void GoFishAI::ForgetAll() { std::memset(m_memory, 0, sizeof m_memory); }

bool GoFishAI::IsEntry(int seat, int rank, int line) const
{
    if (seat >= 0 && seat < GOFISH_NUM_PLAYERS && rank >= TWO && rank <= ACEHIGH)
        return true;
    Assert("seat and rank of the memory", kSource, line);
    return false;
}

i8 GoFishAI::GetMemory(int seat, int rank) const
{
    return IsEntry(seat, rank, __LINE__) ? m_memory[seat][rank - TWO] : 0;
}

// The asked seat ends up without the rank whether it handed cards over or had none, while the
// asker must hold it to ask. A negative giver leaves only the asker's entry to set.
void GoFishAI::RecordAsk(int giver, int asker, int rank)
{
    if (giver >= 0 && IsEntry(giver, rank, __LINE__))
        m_memory[giver][rank - TWO] = HOLDS_NONE;
    if (IsEntry(asker, rank, __LINE__))
        m_memory[asker][rank - TWO] = static_cast<i8>(goFishState->GetTurnNumber());
}

void GoFishAI::RecordDraw(int seat)
{
    if (!IsEntry(seat, TWO, __LINE__))
        return;
    // The drawn card may be of a rank the seat was known to lack, so -1 becomes -2, then -3.
    // Unknown and asked-for entries stay as they are.
    for (i8& entry : m_memory[seat])
        if (entry < 0)
            entry = static_cast<i8>(entry - 1);
}

void GoFishAI::RecordBook(int rank)
{
    if (!VEK_ASSERT(rank >= TWO && rank <= ACEHIGH, kSource))
        return;
    for (auto& seat : m_memory)
        seat[rank - TWO] = HOLDS_NONE;
}

// The number of turns a question is remembered: at skill 1 a rank asked for on turn 10 still
// counts on turn 13, as 10 + 4 > 13, but not on turn 14.
int GoFishAI::MemorySpan(int skill)
{
    switch (skill) {
    case 1: return 4;
    case 2: return 9;
    default: return 100;
    }
}

void GoFishAI::ChooseAsk()
{
    GoFishState& s = *goFishState;
    const int me = s.GetCurrentPlayer();
    const int handSize = s.GetPlayerHandSize(me);
    if (!VEK_ASSERT(!s.IsCurrentPlayerHuman() && handSize > 0, kSource))
        return;
    const int skill = s.GetSkill();
    const int span = MemorySpan(skill);
    const int turn = s.GetTurnNumber();

    int seats[GOFISH_NUM_PLAYERS];
    int n = 0;
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; ++seat)
        if (seat != me && s.GetPlayerHandSize(seat) > 0)
            seats[n++] = seat;
    if (!VEK_ASSERT(n > 0, kSource))
        return;
    int candidates[GOFISH_NUM_PLAYERS];
    const int r = RandomBelow(n);
    for (int i = 0; i < n; ++i)
        candidates[i] = seats[(r + i) % n];

    const CardCode* hand = s.GetHand(me);
    const int start = RandomBelow(handSize);
    int bestValue = VALUE_NONE;
    int bestIndex = -1;
    int bestPlayer = -1;
    i8 bestCount = -1;
    int lastRank = 0;
    for (int i = 0; i < handSize; ++i) {
        const int index = (start + i) % handSize;
        const int rank = GetRank(hand[index]);
        // Skips a rank just weighed, which relies on equal ranks lying side by side in the hand.
        if (rank == lastRank)
            continue;
        lastRank = rank;
        const i8 mine = m_memory[me][rank - TWO];
        for (int k = 0; k < n; ++k) {
            const int p = candidates[k];
            const i8 m = m_memory[p][rank - TWO];
            int value = VALUE_NONE;
            if (m > 0 && m + span > turn) {
                value = VALUE_KNOWN;
            } else if (skill != 1 && bestValue < VALUE_KNOWN && mine > 0 && (m == 0 || m < HOLDS_NONE)) {
                // An unknown seat counts by its hand size, the others by their draws since: an
                // entry of -3 gives 2. More cards mean a better chance of the rank.
                const i8 count = static_cast<i8>(m == 0 ? s.GetPlayerHandSize(p) : -m - 1);
                if (count >= bestCount) {
                    bestCount = count;
                    value = VALUE_MY_RANK;
                }
            } else if (bestValue < VALUE_MY_RANK && m == 0) {
                value = VALUE_UNKNOWN;
            } else if (bestValue < VALUE_UNKNOWN && m < HOLDS_NONE) {
                value = VALUE_FISHED_SINCE;
            }
            // With >= a later pair wins a tie, so the random starting points decide among equals.
            // The first pair also sets bestIndex at VALUE_NONE, so a card is chosen even when no
            // seat looks promising.
            if (value >= bestValue) {
                bestValue = value;
                bestIndex = index;
                bestPlayer = p;
            }
        }
    }
    if (bestValue == VALUE_NONE)
        bestPlayer = candidates[RandomBelow(n)];
    s.SetChosenCardIndex(bestIndex);
    s.SetChosenPlayer(bestPlayer);
}

int GoFishAI::ChooseFish(const GoFishPond& pond)
{
    int r = RandomBelow(4);
    int chosen = -1;
    for (int k = 0; k < 4; ++k) {
        // Tries fish 0..3 from a random start and keeps the last one on screen, unless one between
        // x 201 and 349 ends the search early.
        r = r == 3 ? 0 : r + 1;
        if (!pond.IsOnScreen(r))
            continue;
        chosen = r;
        if (pond.GetX(r) > 200 && pond.GetX(r) < 350)
            break;
    }
    if (chosen == -1 && pond.IsOnScreen(4))
        chosen = 4;
    if (chosen != -1)
        return chosen;
    // With none on screen, walks round to a fish that isn't hidden and gives up after five steps,
    // which lead back to the start.
    int i = r;
    for (int tries = 0; tries < GOFISH_NUM_FISH && pond.IsHidden(i); ++tries)
        i = i == GOFISH_NUM_FISH - 1 ? 0 : i + 1;
    return i;
}
