/*
 * Picks what the computer character in seat 1 says about a finished game, a new war or a won
 * battle. The kind of event and the record's result settle two remark codes, a situation and an
 * alternative, where -1 means none. They go into the caller's request with a probability and an
 * importance. If both codes stay at -1, the answer is false and the request is left as it was.
 */
#include "games/war/WarAI.h"

#include "card/TableContext.h"
#include "games/war/WarState.h"
#include "shell/SpeechRequest.h"
#include "base/RandomNumbers.h"

WarAI* warAI = nullptr;

namespace {

constexpr int kTalker = 1;
// A stock this big is well ahead.
constexpr int kManyCards = 35;

// The close-battle remark on the lead of the seat holding many cards.
void RemarkOnTheLead(int winner, int stockSeat, int heads, int tails, int& situation, int& alternative)
{
    // The draw comes before the other tests, so each call uses up one random number whoever won. A
    // stock passes only from 36 cards up, and two stocks of one 52-card pack can't both hold that
    // many, so the second call for a battle never overwrites the first.
    const int chance = RandomBelow(10);
    if (chance != 0 || winner != kTalker || warState->CountCards(stockSeat, WAR_STOCK) <= kManyCards)
        return;
    const int coin = RandomBelow(2);
    situation = coin != 0 ? heads : tails;
    alternative = WAR_I_AM_WINNING;
}

} // namespace

bool WarAI::ChooseRemark(int kind, SpeechRequest& request, bool manyCards, int winner, bool war, bool close)
{
    if (!GetTableContext().IsPlayerAI(kTalker) || !warState)
        return false;
    int situation = -1;
    int alternative = -1;
    double probability = 0.5;
    double importance = 1.0;
    const WarRecord& r = warState->GetRecord();
    if (kind == WAR_REMARK_GAME_OVER) {
        if (r.result == WAR_DRAWN)
            alternative = GENERIC_TIED_GAME;
        else if (warState->DidHumanWin())
            alternative = GENERIC_YOU_WON;
        else
            alternative = GENERIC_I_WON;
    } else if (kind == WAR_REMARK_WAR_BEGINS) {
        situation = WAR_TIME_FOR_WAR;
        if (manyCards) {
            const int coin = RandomBelow(2);
            if (coin != 0)
                situation = WAR_MULTIPLE_WARS;
        }
    } else if (kind == WAR_REMARK_BATTLE_WON && war) {
        situation = winner == kTalker ? WAR_I_WIN_WAR : WAR_YOU_WIN_WAR;
        alternative = winner == kTalker ? CARD_SHARED_POSITIVE : CARD_SHARED_NEGATIVE;
        probability = 0.1;
    } else if (kind == WAR_REMARK_BATTLE_WON) {
        importance = 0.5;
        if (close) {
            RemarkOnTheLead(winner, 1, GENERIC_I_AM_AHEAD, GENERIC_YOU_ARE_BEHIND, situation, alternative);
            RemarkOnTheLead(winner, 0, GENERIC_YOU_ARE_AHEAD, GENERIC_I_AM_BEHIND, situation, alternative);
            if (situation == -1) {
                const bool first = RandomBelow(2) != 0;
                if (winner == kTalker)
                    alternative = first ? GENERIC_GOOD_FOR_ME : CARD_SHARED_POSITIVE;
                else
                    alternative = first ? GENERIC_BAD_FOR_ME : CARD_SHARED_NEGATIVE;
            }
        }
    }
    // Reached with both at -1 by a battle won without a war that wasn't close, or by an unknown
    // kind.
    if (situation == -1 && alternative == -1)
        return false;
    request.seat = kTalker;
    request.situation = situation;
    request.alternative = alternative;
    request.alternativeProbability = probability;
    request.importance = importance;
    return true;
}
