#pragma once
// A seat's voice at the poker table: `PokerCharacter`, declared with the seat in ai/PokerPlayer.h,
// and the speech situations below. Each hook names the remark's situation and how much it
// matters; Say swaps in what the table would rather hear (a broke player's complaint, a remark
// on being ahead or behind, a plain cheer) and hands the request to the table. The caller is
// cued exactly once: when the line ends, when the character says nothing, or at once when there
// is nothing to say. A null caller is never cued.
#include "games/poker/ai/PokerPlayer.h"

// The speech situations the table asks for.
constexpr int POKER_GENERIC_I_WON = 1004;
constexpr int POKER_GENERIC_YOU_WON = 1005;
constexpr int POKER_GENERIC_I_AM_AHEAD = 1006;
constexpr int POKER_GENERIC_YOU_ARE_AHEAD = 1007;
constexpr int POKER_GENERIC_I_AM_BEHIND = 1008;
constexpr int POKER_GENERIC_YOU_ARE_BEHIND = 1009;
constexpr int POKER_I_WIN_HAND = 2250;
constexpr int POKER_YOU_WIN_HAND = 2251;
constexpr int POKER_I_WIN_CLOSE_GAME = 2252;
constexpr int POKER_YOU_WIN_CLOSE_GAME = 2253;
constexpr int POKER_SHARED_POSITIVE = 2268;
constexpr int POKER_SHARED_NEGATIVE = 2269;
constexpr int POKER_I_FOLD = 2271;
constexpr int POKER_I_CHECK = 2272;
constexpr int POKER_I_OPEN = 2273;
constexpr int POKER_I_RAISE = 2274;
constexpr int POKER_I_CALL = 2275;
constexpr int POKER_I_WIN_NO_SHOWDOWN = 2276;
constexpr int POKER_YOU_WIN_NO_SHOWDOWN = 2277;
constexpr int POKER_I_LOSE_WITH_GOOD_HAND = 2278;
constexpr int POKER_YOU_LOSE_WITH_GOOD_HAND = 2279;
