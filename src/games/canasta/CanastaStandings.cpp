/*
 * Turns the game's record into what the score views print: text for the score box, numbers for the
 * standings' rows and a text id for their title, all read from the state without changing it.
 */
#include "games/canasta/CanastaStandings.h"

#include "base/MessageTexts.h"
#include "games/canasta/CanastaState.h"

std::string FormatCanastaScoreBox(const CanastaState& state, int partnership)
{
    const CanastaRecord& r = state.Current();
    return std::string(GetText(CANASTA_TEXT_SCORE_LABEL)) + " " + std::to_string(r.score[partnership]) + "\n" +
           GetText(CANASTA_TEXT_MELD_LABEL) + " " + std::to_string(state.GetInitialMeldProgress(partnership)) + "/" +
           std::to_string(r.initialMeldMinimum[partnership]);
}

std::array<int, CANASTA_STANDINGS_ROWS> GetCanastaStandingsRows(const CanastaState& state, int partnership)
{
    const CanastaHandScoreItems items = state.GetHandScoreItems(partnership);
    const int hand = state.GetHandScore(partnership);
    const int total = state.Current().score[partnership];
    // The score before the hand is worked back from the total, which must already include the
    // hand: a total of 1500 with a hand of 320 gives 1180.
    return {items.melds, items.hand,  items.mixedCanastas, items.naturalCanastas, items.redThrees, items.goingOut,
            hand,        total - hand, total};
}

i32 GetCanastaStandingsTitle(const CanastaState& state)
{
    if (!state.IsGameOver())
        return CANASTA_TEXT_STANDINGS;
    const int winner = state.GetWinner();
    // A negative winner in a finished game means a tie; partnership 0 is "we".
    return winner < 0 ? CANASTA_TEXT_GAME_TIED : winner == 0 ? CANASTA_TEXT_WE_WON : CANASTA_TEXT_THEY_WON;
}
