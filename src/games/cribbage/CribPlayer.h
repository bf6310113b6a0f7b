#pragma once
// One of the two players of a Cribbage game: its hand, its score, its flags in the deal and its
// pegs on the board, where the back scoring peg always jumps over the front one.
#include "games/cribbage/CribBoard.h"
#include "games/cribbage/CribHand.h"

#include <algorithm>
#include <array>

struct CribPeg {
    i32 value = 0;  // score - 1 once moved there; 0 as well in the start hole
    CribHole place{};
    i32 priority = 0;
};

constexpr i32 CRIB_WINNING_SCORE = 121;

// 0 none, 1 skunk (the loser below 91), 2 double skunk (below 61).
i32 CribSkunkLevel(i32 loserScore);

class CribPlayer {
public:
    enum PegIndex { kPeg0, kPeg1, kGamesWonPeg, kNumPegs };

    // trackSideOfPlayer0 comes from the settings; player 1 takes the other track.
    void Init(i32 playerIndex, i32 trackSideOfPlayer0);
    void UpdateTrackSide(i32 trackSideOfPlayer0);
    void ResetForNewGame(bool matchOn, i32 trackSideOfPlayer0);
    void ResetPegs(bool matchOn, i32 trackSideOfPlayer0);
    // Puts a peg where its value says; a restored score of 1 or more shows peg 0 of value 0 in
    // hole 1.
    void PlacePeg(i32 peg);

    // Points added, the score stopping at 121.
    void AddScore(i32 points) { m_score = std::min(m_score + points, CRIB_WINNING_SCORE); }
    void SetScore(i32 score) { m_score = score; }
    i32 GetScore() const { return m_score; }
    bool HasWon() const { return m_score >= CRIB_WINNING_SCORE; }
    // The back peg jumps to the hole of the score, and the other peg is the back one.
    void MovePeg();
    // The hole of the score for the moving scoring peg, or the games-won peg's match hole; the
    // peg's value follows.
    CribHole GetPegTarget(bool gamesWonPeg);
    void UpdatePegPriorities();
    bool IsPegOnMiddleStretch(i32 peg) const;
    bool IsPegOnLeftTrack(i32 peg) const;

    // A saved game's pegs: the scoring peg to move next and each peg's hole value and priority
    // (player 1's pegs stand on the other track).
    void RestorePegs(i32 curPeg, i32 trackSideOfPlayer0, const std::array<u8, 4>& values,
                     const std::array<u8, 4>& priorities);

    bool HasPlayableCard(i32 count) const;
    bool CountUnplayedCards();
    i32 GetUnplayedCount() const { return m_unplayedCount; }
    // 1: the higher of the two crib indexes; anything else the lower.
    i32 GetCribPassCard(i32 which) const;

    CribHand& Hand() { return m_hand; }
    const CribHand& Hand() const { return m_hand; }
    const CribPeg& Peg(i32 peg) const { return m_pegs[static_cast<size_t>(peg)]; }
    i32 GetPlayerIndex() const { return m_playerIndex; }
    i32 GetSeat() const { return m_seat; }
    i32 GetTrackSide() const { return m_trackSide; }
    i32 GetCurPeg() const { return m_curPeg; }

    bool isDealer = false;
    bool saidGo = false;
    bool cribDone = false;
    i32 gamesWon = 0;
    i32 cribPassCard1 = -1;
    i32 cribPassCard2 = -1;
    i32 cribPassRank1 = 0;
    i32 cribPassRank2 = 0;

private:
    CribPeg& PegAt(i32 peg) { return m_pegs[static_cast<size_t>(peg)]; }

    i32 m_playerIndex = 0;
    std::array<CribPeg, kNumPegs> m_pegs{};
    CribHand m_hand;
    i32 m_unplayedCount = 0;
    i32 m_curPeg = 0;
    i32 m_trackSide = 0;
    i32 m_seat = 0;
    i32 m_score = 0;
};
