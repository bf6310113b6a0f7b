#pragma once
// War's computer player. War has no choices to make, so its only work is the table talk of the
// computer character in seat 1: what it may say when a game ends, a war begins or a battle is won
// by a war or by a hair.
#include "veklib/vekObject.h"

struct SpeechRequest;

// What the remark is about.
constexpr int WAR_REMARK_GAME_OVER = 1;
constexpr int WAR_REMARK_WAR_BEGINS = 2;
constexpr int WAR_REMARK_BATTLE_WON = 3;

// The situations War's remarks ask for.
constexpr int GENERIC_GOOD_FOR_ME = 1000;
constexpr int GENERIC_BAD_FOR_ME = 1002;
constexpr int GENERIC_I_WON = 1004;
constexpr int GENERIC_YOU_WON = 1005;
constexpr int GENERIC_I_AM_AHEAD = 1006;
constexpr int GENERIC_YOU_ARE_AHEAD = 1007;
constexpr int GENERIC_I_AM_BEHIND = 1008;
constexpr int GENERIC_YOU_ARE_BEHIND = 1009;
constexpr int GENERIC_TIED_GAME = 1022;
constexpr int WAR_TIME_FOR_WAR = 2222;
constexpr int WAR_MULTIPLE_WARS = 2223;
constexpr int WAR_I_WIN_WAR = 2224;
constexpr int WAR_YOU_WIN_WAR = 2225;
constexpr int WAR_I_AM_WINNING = 2226;
constexpr int CARD_SHARED_POSITIVE = 2268;
constexpr int CARD_SHARED_NEGATIVE = 2269;

class WarAI : public vekObject {
public:
    ~WarAI() override = default;

    // Fills the request (speaker seat 1) and answers true when seat 1's computer character has
    // something to say: kind 1 the game is over, 2 a war begins (manyCards: a war inside a war),
    // 3 the winner took a battle that a war decided (war) or that was close.
    bool ChooseRemark(int kind, SpeechRequest& request, bool manyCards, int winner, bool war, bool close);
};

extern WarAI* warAI;
