#pragma once
// One seat of the Gin table: its hand and every score figure of the hand, game and match.
#include "games/gin/GinHand.h"

struct GinPlayer {
    explicit GinPlayer(i32 seatNumber) : hand(seatNumber), isComputer(seatNumber == 1), seat(seatNumber) {}

    void ResetHandScores()
    {
        wonHand = 0;
        layOffPoints = deadwoodPoints = handPoints = ginBonus = undercutBonus = spadeDouble = handTotal = 0;
    }
    void ResetGameScores() { gameScore = boxes = boxBonus = gameBonus = shutoutBonus = gameTotal = 0; }
    bool IsHuman() const { return isComputer == 0; }

    GinHand hand;
    u8 wonHand = 0;
    i32 layOffPoints = 0;
    i32 deadwoodPoints = 0;
    i32 handPoints = 0;
    i32 ginBonus = 0;
    i32 undercutBonus = 0;
    i32 spadeDouble = 0;
    i32 handTotal = 0;
    i32 gameScore = 0;
    i32 boxes = 0;
    i32 boxBonus = 0;
    i32 gameBonus = 0;
    i32 shutoutBonus = 0;
    i32 gameTotal = 0;
    i32 matchTotal = 0;
    i32 gamesWon = 0;
    i32 isComputer;
    i32 seat;
};
