#pragma once
// The partnerships' score box at the top left of the four-handed tables (picture 3100020 at
// (3, 3), 160 x 84, its gold rule eight pixels in; Canasta's is wider): each partnership's two
// names and its score stand in a row inside the rule, two pixels clear of it.
#include "base/Rect.h"
#include "base/Types.h"

constexpr i32 kTeamScoreBoxX = 3;
constexpr i32 kTeamScoreBoxY = 3;
constexpr i32 kTeamScoreBoxWidth = 160;
// Where the texts of a box that wide may lie, in the table's coordinates.
constexpr Rect TeamScoreTextArea(i32 boxWidth = kTeamScoreBoxWidth)
{
    return {kTeamScoreBoxX + 11, kTeamScoreBoxY + 11, kTeamScoreBoxX + boxWidth - 11, kTeamScoreBoxY + 73};
}
constexpr Rect kTeamScoreTextArea = TeamScoreTextArea();
// The rows' tops and their height: two lines of names.
constexpr i32 kTeamScoreRowY[2] = {kTeamScoreTextArea.top, kTeamScoreTextArea.top + 34};
constexpr i32 kTeamScoreRowHeight = 25;
