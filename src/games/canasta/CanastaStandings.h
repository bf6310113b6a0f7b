#pragma once
// What the score box and the standings show of the game: each partnership's score with the
// progress of its first meld, the nine rows of a hand's result and the standings' title.
#include "games/canasta/CanastaResources.h"

#include <array>
#include <string>

class CanastaState;

constexpr int CANASTA_STANDINGS_ROWS = 9;

// The score box's text of a partnership, each line labelled: its score, then its first meld's
// progress over the minimum ("Meld 30/50" while melding, "Meld 50/50" once made).
std::string FormatCanastaScoreBox(const CanastaState& state, int partnership);
// Rows 1 to 9 (index 0 to 8): melds, hand, mixed and natural canastas, red threes, going out,
// the hand's score, the score before it and the total.
std::array<int, CANASTA_STANDINGS_ROWS> GetCanastaStandingsRows(const CanastaState& state, int partnership);
// The standings' title: the hand's, or at the game's end the tie or the winning side.
i32 GetCanastaStandingsTitle(const CanastaState& state);
