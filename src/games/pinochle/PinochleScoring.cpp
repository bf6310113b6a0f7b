// The hand's end: each player's hand score with the bidder's set, the game scores, the game's
// end with its winner or tie and the statistics, and the standings' four steps.
#include "games/pinochle/PinochleGame.h"

#include "base/Assert.h"
#include "card/TableContext.h"

namespace {

constexpr const char* kSource = "card\\pinochlegame";

}  // namespace

// Works in three passes whose order matters: every hand score, then the bidder's set, which
// compares and replaces those scores, then the addition to the game scores. Because the last pass
// adds, the method must run once for each hand.
void PinochleGame::ScoreHand()
{
    const int type = GetGameType();
    const int count = GetNumberOfPlayers();
    for (int i = 0; i < count; ++i) {
        PinochlePlayer* player = players[i].get();
        if (PinIsPartnership(type)) {
            const PinochlePlayer* partner = player->GetPartner();
            // A side needs at least one counter for its melds to score. With 22 counters and melds
            // of 15 and 4, each partner gets 41.
            player->handScore = player->counters < 1
                                    ? static_cast<i16>(0)
                                    : static_cast<i16>(player->counters + player->meldPoints +
                                                       (partner != nullptr ? partner->meldPoints : 0));
        } else if (player->counters > 0) {
            player->handScore = static_cast<i16>(player->counters + player->meldPoints);
        }
    }
    PinochlePlayer* bidder = Player(highBidder);
    // Reaching the bid exactly is enough. A bid of 30 with a hand score of 28 turns both partners'
    // scores into -30, and with 30 both stand.
    if (IsAuctionGame() && bidder != nullptr && bidder->handScore < bidder->bid) {
        const i16 set = static_cast<i16>(-bidder->bid);
        bidder->handScore = set;
        if (PinochlePlayer* partner = bidder->GetPartner())
            partner->handScore = set;
    }
    for (int i = 0; i < count; ++i)
        players[i]->gameScore = static_cast<i16>(players[i]->gameScore + players[i]->handScore);
}

bool PinochleGame::IsGameOver() const
{
    // The test is strictly greater, so the double pack ends at 3550 and the other variants at
    // 1000.
    const int limit = GetGameType() == PGT_DOUBLEPACK ? 3549 : 999;
    for (int i = 0; i < GetNumberOfPlayers(); ++i)
        if (players[i]->gameScore > limit)
            return true;
    return false;
}

// Step 0 scores the hand and goes to step 2, or through GameOver to step 1 when somebody has
// reached the target. Step 1 may play the win animation before step 2 shows the standings. Step 3
// starts the next hand or a new game.
void PinochleGame::StandingsStep(int step)
{
    const int type = GetGameType();
    switch (step) {
    case 0:
        trumpIconShown = trumpFrameShown = false;
        dealer = GetNextPlayer(dealer);
        playedPile->RemoveAll();
        ScoreHand();
        UpdateScoreDisplays();
        RecordStatistics(false, false);
        Watch().HandScored();
        if (IsGameOver()) {
            GameOver();
            return;
        }
        Say(PSL_HANDOVER, -1, 0, -1);
        StandingsStep(2);
        return;
    case 1: {
        // The scores by table position: two-hand's players sit at 0 and 2.
        i16 s[4] = {};
        if (type == PGT_TWOHANDPINOCHLE) {
            s[0] = players[GetPlayerAtPosition(0)]->gameScore;
            s[1] = players[GetPlayerAtPosition(2)]->gameScore;
        } else {
            for (int p = 0; p < 4; ++p)
                s[p] = players[GetPlayerAtPosition(p)]->gameScore;
        }
        // In the partnership games position 1 stands for the whole other side, and in two-hand
        // s[1] is the opponent, so one comparison serves both. A tie plays no animation.
        const bool southAhead = type == PGT_FOURHANDPINOCHLE ? s[0] > s[1] && s[0] > s[2] && s[0] > s[3] : s[1] < s[0];
        if (southAhead) {
            host.SetNextState(PIN_STATE_STANDINGS_2);
            host.PlayWinAnimation();
            return;
        }
        StandingsStep(2);
        return;
    }
    case 2: host.ShowStandings(); return;
    case 3:
        // The game scores are unchanged since step 0, so asking again gives the same answer.
        if (IsGameOver()) {
            StartNewGame();
        } else {
            ++handNumber;
            trickNumber = 0;
            highBid = OpeningHighBid();
            highBidder = -1;
            trumpChosen = false;
            // The last hand's bid is no longer marked in the score panel.
            scorePanel.bidShown = false;
            host.SetNextState(PIN_STATE_DEAL_OR_END_TRICK);
            host.Wait(GetTableContext().GetPlayDelay(2));
        }
        showAllHands = host.ShowAllHands();
        trumpIconShown = trumpFrameShown = stockShown = false;
        return;
    default: VEK_ASSERT(false, kSource); return;
    }
}

void PinochleGame::GameOver()
{
    const bool partnership = PinIsPartnership(GetGameType());
    int winner = 0;
    // Strictly greater keeps the lowest seat among equal scores.
    for (int i = 1; i < GetNumberOfPlayers(); ++i)
        if (players[i]->gameScore > players[winner]->gameScore)
            winner = i;
    bool tie = false;
    const PinochlePlayer* named = players[winner].get();
    for (int i = 0; i < GetNumberOfPlayers(); ++i) {
        const PinochlePlayer* other = players[i].get();
        // A partner's equal score is the same side's score and makes no tie.
        if (other == named || (partnership && other == named->GetPartner()) || other->gameScore != named->gameScore)
            continue;
        tie = true;
        // In a tie the first non-human rival found is named instead. If seats 0 and 2 tie and seat
        // 2 is not human, the winner becomes 2 and the remark gets 102.
        if (!other->IsHuman()) {
            winner = i;
            break;
        }
    }
    RecordStatistics(true, players[winner]->IsHuman() && !tie);
    Watch().GameOver(winner, tie);
    Say(PSL_GAMEOVER, PIN_STATE_STANDINGS_1, 0, tie ? winner + 100 : winner);
}

// A finished game leads to two calls: step 0 counts the hand with played false, then GameOver
// counts the game with played true. Without a settings block the counts are skipped, but the
// player is still saved.
void PinochleGame::RecordStatistics(bool played, bool won)
{
    TableContext& context = GetTableContext();
    if (u8* block = context.GetGameSpecificSettings(PINOCHLE_GAME_ID)) {
        if (!played)
            SetPinochleSetting(block, PIN_HANDS_FINISHED, GetPinochleSetting(block, PIN_HANDS_FINISHED) + 1);
        if (played)
            SetPinochleSetting(block, PIN_GAMES_PLAYED, GetPinochleSetting(block, PIN_GAMES_PLAYED) + 1);
        if (played && won)
            SetPinochleSetting(block, PIN_GAMES_WON, GetPinochleSetting(block, PIN_GAMES_WON) + 1);
    }
    context.SaveLoggedInPlayer();
}
