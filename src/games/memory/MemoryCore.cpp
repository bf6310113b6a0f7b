/*
 * Keeps the state of a Memory Match game and judges each card turned. BuildGrid fills the cells
 * from a shuffled deck, and TurnUp then records up to two chosen cells, plus a third when one wild
 * card makes the match. The selection stays set after a match or a miss until the caller clears
 * it, so RemoveSelection has to run before ClearSelection or it finds no cells to take. Save and
 * Restore carry the state to and from the block, but not the selection.
 */
#include "games/memory/MemoryCore.h"

#include "base/Assert.h"
#include "base/RandomNumbers.h"

namespace {

constexpr const char* kSource = "card\\Memgame";

// Four chances in ten.
bool DrawWildChoice()
{
    return RandomRange(1, 10) < 5;
}

}  // namespace

void MemoryCore::NewGame(const MemoryOptions& options)
{
    // Must come before BuildGrid, which sizes the deck through Cards() and so through the options'
    // grid.
    m_options = options;
    m_wildChosen = DrawWildChoice();
    m_notStarted = true;
    m_matches[0] = m_matches[1] = 0;
    m_bonus = m_streak = m_misses = 0;
    m_current = 0;
    m_gridNumber = 1;
    ClearSelection();
    BuildGrid();
    m_starting = 0;
    if (m_options.players == 2)
        m_starting = RandomBelow(2);
    m_current = m_starting;
}

void MemoryCore::NextGrid()
{
    ++m_gridNumber;
    m_starting = 1 - m_starting;
    m_current = m_starting;
    ClearSelection();
    BuildGrid();
    // Drawn after BuildGrid has used the earlier choice. From here m_wildChosen speaks of the grid
    // to come, and only GridHasWildCards tells of the cards lying now.
    m_wildChosen = DrawWildChoice();
}

void MemoryCore::BuildGrid()
{
    const int n = Cards();
    if (m_wildChosen)
        m_wildPicture = RandomRange(MEMORY_WILD_PICTURES[0], MEMORY_WILD_PICTURES[1]);
    std::vector<i32> deck = BuildMemoryDeck(n, m_wildChosen);
    ShuffleMemoryDeck(deck);
    for (int k = 0; k < n; ++k) {
        // Deck order runs backwards over the cells: with n = 20, deck[0] lies in cell 19 and
        // deck[19] in cell 0.
        m_ranks[n - 1 - k] = deck[static_cast<size_t>(k)];
        m_removed[n - 1 - k] = false;
    }
}

int MemoryCore::CardsOnTable() const
{
    int count = 0;
    for (int cell = 0; cell < Cards(); ++cell)
        count += !m_removed[cell];
    return count;
}

bool MemoryCore::GridHasWildCards() const
{
    for (int cell = 0; cell < Cards(); ++cell)
        if (m_ranks[cell] == MEMORY_WILD_RANK)
            return true;
    return false;
}

// Does not look at m_removed. Two cards of a picture leave together, so a picture still on the
// table has its partner there too. With a wild card the pair goes as the chosen card and
// m_partner.
int MemoryCore::FindPartner(int cell) const
{
    // The first in deck order, which runs from the last cell back.
    for (int other = Cards() - 1; other >= 0; --other)
        if (other != cell && m_ranks[other] == m_ranks[cell])
            return other;
    return -1;
}

MemoryTurnResult MemoryCore::TurnUp(int cell)
{
    MemoryTurnResult result;
    m_notStarted = false;
    if (m_first >= 0 && m_second >= 0) {
        VEK_ASSERT(false, kSource);
        return result;
    }
    if (m_first < 0) {
        m_first = cell;
        result.kind = CardsOnTable() == 1 ? MemoryTurn::Lone : MemoryTurn::First;
        return result;
    }
    m_second = cell;
    const bool firstWild = m_ranks[m_first] == MEMORY_WILD_RANK;
    const bool secondWild = m_ranks[m_second] == MEMORY_WILD_RANK;
    if (!firstWild && !secondWild && m_ranks[m_first] != m_ranks[m_second]) {
        ++m_misses;
        m_streak = 0;
        result.kind = MemoryTurn::Miss;
        return result;
    }
    // Exactly one wild card: the picture's other card must go as well, or it would be left with
    // nothing to match. Two wild cards match each other and need no partner.
    if (firstWild != secondWild) {
        m_partner = FindPartner(firstWild ? m_second : m_first);
        result.partner = m_partner;
    }
    ++m_matches[m_current];
    // The streak is counted for one player alone. The third match in a row gives a bonus and
    // starts again from 0, so six in a row give two.
    if (m_options.players == 1 && ++m_streak == 3) {
        ++m_bonus;
        m_streak = 0;
        result.bonus = true;
    }
    result.kind = MemoryTurn::Match;
    return result;
}

void MemoryCore::ClearSelection()
{
    m_first = m_second = m_partner = -1;
}

void MemoryCore::RemoveSelection()
{
    for (int cell : {m_first, m_second, m_partner})
        if (cell >= 0)
            m_removed[cell] = true;
}

void MemoryCore::NextTurn()
{
    if (m_options.players == 2 && !m_notStarted)
        m_current = 1 - m_current;
}

bool MemoryCore::IsGameOver() const
{
    if (m_options.players == 1)
        return CardsOnTable() == 0;
    const i32 target = MemoryTargetMatches(m_options.target);
    // Equality is enough because TurnUp raises a count by one at a time.
    return m_matches[0] == target || m_matches[1] == target;
}

bool MemoryCore::IsGridCleared() const
{
    return m_options.players == 2 && CardsOnTable() == 0;
}

i32 MemoryCore::OnePlayerScore() const
{
    return MemoryOnePlayerScore(m_options.grid, m_options.pictures, m_matches[0], m_misses, m_bonus);
}

void MemoryCore::Save(MemorySaveBlock& b, i32 timerTicks) const
{
    b = MemorySaveBlock{};
    const int n = Cards();
    for (int k = 0; k < MEMORY_LARGEST_GRID; ++k) {
        // Turned back into deck order, with -1 past the grid, which CheckMemorySaveBlock insists
        // on.
        b.ranks[k] = k < n ? m_ranks[n - 1 - k] : -1;
        b.removed[k] = k < n ? m_removed[n - 1 - k] : -1;
    }
    b.misses = m_misses;
    b.matches[0] = m_matches[0];
    b.matches[1] = m_matches[1];
    b.wildChosen = m_wildChosen;
    b.wildPicture = m_wildPicture;
    b.notStarted = m_notStarted;
    b.timerTicks = timerTicks;
    b.streak = m_streak;
    b.bonus = m_bonus;
    b.players = m_options.players;
    b.gridNumber = m_gridNumber;
    b.currentPlayer = m_current;
    b.grid = m_options.grid;
    b.peek = m_options.peek;
    b.target = static_cast<u8>(m_options.target);
    b.pictures = m_options.pictures;
}

void MemoryCore::Restore(const MemorySaveBlock& b, int players)
{
    m_options.players = players;
    m_options.grid = b.grid;
    m_options.pictures = b.pictures;
    m_options.target = b.target;
    m_options.peek = b.peek != 0;
    const int n = Cards();
    for (int k = 0; k < n; ++k) {
        m_ranks[n - 1 - k] = b.ranks[k];
        m_removed[n - 1 - k] = b.removed[k] == 1;
    }
    m_misses = b.misses;
    m_notStarted = b.notStarted != 0;
    m_wildChosen = b.wildChosen != 0;
    m_wildPicture = b.wildPicture;
    m_streak = b.streak;
    m_bonus = b.bonus;
    m_matches[0] = b.matches[0];
    m_matches[1] = b.matches[1];
    m_current = players == 2 ? b.currentPlayer : 0;
    // The block holds no starting seat, so the player to turn takes that place, and NextGrid gives
    // the next start to the other.
    m_starting = m_current;
    m_gridNumber = b.gridNumber;
    ClearSelection();
}
