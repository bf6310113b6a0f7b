/*
 * Adds the results of a finished hand or game to the statistics and saves the logged-in player.
 * Both functions do nothing during a replay, so watching a hand again counts nothing twice. They
 * read the contract, the declarer and the piles from the live state, so they must run while these
 * still stand as the hand left them.
 */
#include "games/skat/SkatState.h"

#include "card/TableContext.h"

void SkatState::RecordHandStatistics()
{
    if (IsReplaying())
        return;
    SKAT_ASSERT(IsHandOver());
    TableContext& table = GetTableContext();
    const auto human = [&table](int p) { return p >= 0 && table.IsPlayerHuman(PlayerToSeat(p)); };
    if (GetContract() == SKATCT_RAMSCH) {
        if (!IsDurchmarsch() || !human(GetDurchmarschPlayer()))
            return;
        AddStatistic(SKAT_STAT_DURCHMARSCH);
    } else {
        // A hand that somebody conceded counts neither as played nor as won.
        if (!human(GetDeclarer()) || GetConcededPlayer() != -1)
            return;
        // Both must hold: a declarer who wins the play but misses the bid is counted as played,
        // not as won.
        const bool won = DidDeclarerWin(nullptr, nullptr, nullptr, nullptr, nullptr) && IsBidMade(nullptr, nullptr, nullptr);
        const auto count = [this, won](SkatSettingsField played, SkatSettingsField wins) {
            AddStatistic(played);
            if (won)
                AddStatistic(wins);
        };
        const i32 contract = GetContract();
        if (contract == SKATCT_NULL)
            count(SKAT_STAT_NULL_PLAYED, SKAT_STAT_NULL_WON);
        else if (contract == SKATCT_GRAND)
            count(SKAT_STAT_GRAND_PLAYED, SKAT_STAT_GRAND_WON);
        else
            count(SKAT_STAT_SUIT_PLAYED, SKAT_STAT_SUIT_WON);
        // The counts overlap: a Grand played as a hand game adds to both the Grand and the hand
        // figures.
        if (IsHandGame())
            count(SKAT_STAT_HAND_PLAYED, SKAT_STAT_HAND_WON);
        if (contract != SKATCT_NULL) {
            if (IsSchneiderAnnounced())
                count(SKAT_STAT_SCHNEIDER_ANNOUNCED, SKAT_STAT_SCHNEIDER_ANNOUNCED_WON);
            // 90 points count and 89 do not. The result is not asked here, so a hand lost on the
            // bid can still count.
            if (GetPilePoints(SKAT_DECLARER_PILE, true) > 89)
                AddStatistic(SKAT_STAT_SCHNEIDER_MADE);
            if (IsSchwarzAnnounced())
                count(SKAT_STAT_SCHWARZ_ANNOUNCED, SKAT_STAT_SCHWARZ_ANNOUNCED_WON);
            if (IsOpponentPileEmpty())
                AddStatistic(SKAT_STAT_SCHWARZ_MADE);
        }
        if (IsOpenAnnounced())
            count(SKAT_STAT_OPEN_PLAYED, SKAT_STAT_OPEN_WON);
    }
    table.SaveLoggedInPlayer();
}

void SkatState::RecordGameStatistics()
{
    if (IsReplaying())
        return;
    SKAT_ASSERT(IsGameOver());
    AddStatistic(SKAT_STAT_GAMES_PLAYED);
    const int winner = GetGameWinner();
    if (winner >= 0 && GetTableContext().IsPlayerHuman(PlayerToSeat(winner)))
        AddStatistic(SKAT_STAT_GAMES_WON);
    GetTableContext().SaveLoggedInPlayer();
}
