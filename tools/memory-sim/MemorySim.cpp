#include "MemorySim.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// More turns than this in one game is a game that does not end.
constexpr int kTurnLimit = 100000;

}  // namespace

MemorySim::MemorySim(const MemoryOptions& options, const int skills[2], i32 seed, SimTranscript& transcript)
    : m_options(options),
      m_transcript(transcript),
      m_random(static_cast<u32>(seed) * 2654435761u + 1u),
      m_players{MemoryStandIn(skills[0], m_random), MemoryStandIn(skills[1], m_random)}
{
}

void MemorySim::Violation(const char* what)
{
    // The count rises before the test, so the first ten violations are printed and later ones are
    // only counted.
    if (++counts.violations <= 10)
        std::printf("memory-sim: violation in game %d grid %d: %s\n", m_game, m_core.GridNumber(), what);
}

void MemorySim::See(int cell)
{
    // A turn's result carries a negative partner when no third card was shown; it must not index
    // the array.
    if (cell >= 0)
        m_lastSeen[cell] = m_turn;
}

void MemorySim::StartGrid()
{
    ++counts.grids;
    m_turn = 0;
    std::fill(std::begin(m_lastSeen), std::end(m_lastSeen), -1);
    m_transcript.Print("grid %d start %d wild %d\ncells", m_core.GridNumber(), m_core.CurrentPlayer(),
                       m_core.GridHasWildCards() ? 1 : 0);
    for (int cell = 0; cell < m_core.Cards(); ++cell)
        m_transcript.Print(" %d", m_core.Rank(cell));
    m_transcript.Print("\n");
    if (m_core.CardsOnTable() != m_core.Cards())
        Violation("a grid dealt with cards missing");
}

void MemorySim::PlayGame(int game)
{
    m_game = game;
    ++counts.games;
    m_core.NewGame(m_options);
    m_ownStreak = m_ownBonus = 0;
    m_transcript.Print("game %d players %d grid %d pictures %d target %d\n", game, m_options.players,
                       m_options.grid, m_options.pictures, m_options.target);
    StartGrid();
    for (int turns = 0; !m_core.IsGameOver(); ++turns) {
        // Giving up here skips EndGame, so the game stays in the games count but adds no score,
        // win or end line.
        if (turns == kTurnLimit) {
            Violation("the game does not end");
            return;
        }
        CheckSaveAndRestore();
        PlayTurn();
        // A finished game leaves before the grid test, so its last turn does not cause another
        // deal.
        if (m_core.IsGameOver())
            break;
        if (m_core.IsGridCleared()) {
            m_core.NextGrid();
            StartGrid();
        }
    }
    EndGame();
}

void MemorySim::PlayTurn()
{
    ++counts.turns;
    ++m_turn;
    const int player = m_core.CurrentPlayer();
    // Both values are taken before any card is turned, because CheckJudgement runs after the
    // second TurnUp and expects the core to have counted the match by then.
    const i32 matchesBefore = m_core.Matches(player);
    const i32 streakBefore = m_ownStreak;
    MemoryStandIn& standIn = m_players[player];
    const int first = standIn.ChooseFirst(m_core, m_lastSeen, m_turn);
    if (first < 0 || !m_core.IsOnTable(first)) {
        Violation("no card to turn on the table");
        return;
    }
    const MemoryTurnResult opened = m_core.TurnUp(first);
    See(first);
    // A lone card is a whole turn without a second choice. It leaves the table, must not raise the
    // match count, and is neither a match nor a miss in the totals.
    if (opened.kind == MemoryTurn::Lone) {
        ++counts.lone;
        m_transcript.Print("turn %d %d\nlone %d\n", player, first, first);
        if (m_core.CardsOnTable() != 1)
            Violation("a lone card among others");
        m_core.RemoveSelection();
        m_core.ClearSelection();
        if (m_core.Matches(player) != matchesBefore)
            Violation("a lone card counted as a match");
        return;
    }
    if (opened.kind != MemoryTurn::First) {
        Violation("the first card was not taken as the first");
        return;
    }
    // ChooseSecond reads the rank of the first card from the core, so it can only run after that
    // card is turned up.
    const int second = standIn.ChooseSecond(m_core, m_lastSeen, m_turn);
    if (second < 0 || second == first || !m_core.IsOnTable(second)) {
        Violation("no second card to turn");
        return;
    }
    const MemoryTurnResult result = m_core.TurnUp(second);
    See(second);
    See(result.partner);
    m_transcript.Print("turn %d %d %d\n", player, first, second);
    // The judgement reads First and Second from the core, so it must come before either branch
    // clears the selection.
    CheckJudgement(result, player, matchesBefore, streakBefore);
    if (result.kind == MemoryTurn::Match) {
        ++counts.matches;
        if (result.partner >= 0)
            m_transcript.Print("match %d partner %d\n", player, result.partner);
        else
            m_transcript.Print("match %d\n", player);
        // The selection says which cards leave the table, so they are removed before it is
        // cleared. NextTurn is called only after a miss, which leaves the turn with a player who
        // matched.
        m_core.RemoveSelection();
        m_core.ClearSelection();
    } else {
        ++counts.misses;
        m_transcript.Print("miss %d\n", player);
        m_core.ClearSelection();
        m_core.NextTurn();
        if (m_options.players == 2 && m_core.CurrentPlayer() == player)
            Violation("a miss kept the turn");
    }
}

void MemorySim::CheckJudgement(const MemoryTurnResult& result, int player, i32 matchesBefore, i32 streakBefore)
{
    const i32 a = m_core.Rank(m_core.First());
    const i32 b = m_core.Rank(m_core.Second());
    const bool wildA = a == MEMORY_WILD_RANK, wildB = b == MEMORY_WILD_RANK;
    const bool match = wildA || wildB || a == b;
    if ((result.kind == MemoryTurn::Match) != match)
        Violation("a pair judged against the rules");
    if (result.kind != MemoryTurn::Match && result.kind != MemoryTurn::Miss)
        Violation("a second card neither matched nor missed");
    // One wild card with one picture leaves that picture's twin without a mate, so the result must
    // name it: a third cell, still on the table, of the same rank. Two wild cards match without a
    // partner.
    if (match && wildA != wildB) {
        const i32 picture = wildA ? b : a;
        if (result.partner < 0 || m_core.Rank(result.partner) != picture || !m_core.IsOnTable(result.partner) ||
            result.partner == m_core.First() || result.partner == m_core.Second())
            Violation("a wild card without the picture's partner");
    } else if (result.partner >= 0) {
        Violation("a partner without a wild card");
    }
    if (m_core.Matches(player) != matchesBefore + (match ? 1 : 0) ||
        m_core.Matches(1 - player) != (m_options.players == 1 ? 0 : m_core.Matches(1 - player)))
        Violation("the matches counted wrong");
    if (m_options.players == 1) {
        // The third match in a row earns a bonus and starts the streak again, so six in a row give
        // two bonuses (1, 2, 0, 1, 2, 0). A miss sets the streak to 0.
        m_ownStreak = match ? streakBefore + 1 : 0;
        const bool bonus = m_ownStreak == 3;
        if (bonus) {
            m_ownStreak = 0;
            ++m_ownBonus;
            ++counts.bonuses;
        }
        if (result.bonus != bonus || m_core.Streak() != m_ownStreak || m_core.Bonus() != m_ownBonus)
            Violation("a streak or bonus counted wrong");
    } else if (result.bonus || m_core.Bonus() != 0) {
        Violation("a bonus in a two-player game");
    }
}

void MemorySim::CheckSaveAndRestore()
{
    // The room saves only while it waits for a turn: each of those positions must be written, read
    // back as a possible grid, and restored to the same game.
    MemorySaveBlock block;
    m_core.Save(block, m_turn);
    std::vector<u8> bytes(MEMORY_SAVE_SIZE);
    MemorySaveBlock read;
    const char* fault = nullptr;
    if (!WriteMemorySaveBlock(block, bytes.data(), bytes.size()) ||
        !ReadMemorySaveBlock(bytes.data(), bytes.size(), &read, &fault)) {
        // When writing fails the reader does not run and fault is still null, hence the second
        // text.
        Violation(fault ? fault : "a block not written");
        return;
    }
    // The restore is done on a copy, so the game in play is not touched. Saving the copy with the
    // timer value just read makes the two byte blocks comparable in full.
    MemoryCore restored = m_core;
    restored.Restore(read, m_options.players);
    MemorySaveBlock again;
    restored.Save(again, read.timerTicks);
    std::vector<u8> second(MEMORY_SAVE_SIZE);
    WriteMemorySaveBlock(again, second.data(), second.size());
    if (second != bytes)
        Violation("a restored game differs from the saved one");
}

void MemorySim::EndGame()
{
    if (m_options.players == 1) {
        if (m_core.CardsOnTable() != 0)
            Violation("a one-player game ended with cards on the table");
        const i32 score = m_core.OnePlayerScore();
        const i32 w = MemoryWeight(m_options.grid, m_options.pictures);
        // Both sides are doubled to keep half weights whole: a match is worth w, a miss costs w/2
        // and a bonus adds 3w/2. With w = 2, 10 matches, 4 misses and 1 bonus the right side is 40
        // - 8 + 6 = 38, so the score must be 19.
        if (score * 2 != 2 * m_core.Matches(0) * w - m_core.Misses() * w + m_core.Bonus() * 3 * w)
            Violation("the score is not the sheet's sum");
        counts.scoreTotal += score;
        // The first game sets both bounds, since their starting zeros would otherwise pass for
        // scores.
        counts.scoreMin = counts.games == 1 ? score : std::min(counts.scoreMin, score);
        counts.scoreMax = counts.games == 1 ? score : std::max(counts.scoreMax, score);
        m_transcript.Print("end score %d matches %d misses %d bonus %d\n", score, m_core.Matches(0),
                           m_core.Misses(), m_core.Bonus());
        return;
    }
    const i32 target = MemoryTargetMatches(m_options.target);
    const int winner = m_core.Winner();
    // A match adds one to the count and the game ends on reaching the target, so the winner must
    // stand exactly on it and the other player below it.
    if (m_core.Matches(winner) != target || m_core.Matches(1 - winner) >= target)
        Violation("a two-player game ended off the target");
    ++counts.wins[winner];
    m_transcript.Print("end matches %d %d winner %d\n", m_core.Matches(0), m_core.Matches(1), winner);
}
