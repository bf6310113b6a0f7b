#pragma once
// The computer's pegging choice: immediate points first, then a look-ahead through the cards the
// opponent could answer with, and fixed penalties and bonuses when nothing scores.
#include "games/cribbage/CribPlayer.h"
#include "games/cribbage/CribTrick.h"

struct CribPegView {
    CribTrick* trick;
    const CribPlayer* opponent;
    i32 starterRank;
    i32 skill;
};

// The card to play at the trick's count, none when no card fits (the flow says go). The hand's
// played cards end behind the unplayed ones and each unplayed card's playable flag is set.
CribCard* ChoosePeggingCard(CribPlayer& player, const CribPegView& view);
