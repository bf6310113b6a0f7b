// The show of the two hands and the crib, the peg moves that put every score on the board, and
// the end of a game with its statistics.
#include "games/cribbage/CribGame.h"

#include "base/DebugOutput.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "base/RandomNumbers.h"
#include "card/TableContext.h"
#include "card/TableText.h"
#include "games/cribbage/CribResources.h"

#include <cstdlib>

namespace {

// The big-count sound needs more than this, so 18 is the lowest count that plays it.
constexpr i32 kBigCount = 17;
constexpr i32 kQuietPause = 30;
// Games that win a match. One game can add up to 3, so a player on 5 could reach 8; in a match
// PegStep cuts the tally back to this.
constexpr i32 kMatchGames = 7;

TableContext& Table() { return GetTableContext(); }

void AddStatistic(u8* block, CribSettingsField field, i32 amount)
{
    SetCribSetting(block, field, GetCribSetting(block, field) + amount);
}

} // namespace

i32 CribGame::CountShow(bool isCrib)
{
    CribHand& hand = isCrib ? m_crib : Current().Hand();
    // With the quick count on, a hand is counted twice, in the quick steps and again in the pegged
    // show. The starter is already in it the second time, and a sixth card would fail ScoreShow's
    // check for five.
    if (hand.IndexOf(m_starter) < 0)
        hand.Append(m_starter);
    const i32 points = hand.ScoreShow(&m_show);
    if (m_log)
        m_log->OnShow(m_turn, isCrib, hand, points, m_show);
    const CribSettingsField best = isCrib ? CRIB_BEST_CRIB : CRIB_BEST_HAND;
    if (IsHuman(m_turn) && points > GetCribSetting(Settings(), best)) {
        SetCribSetting(Settings(), best, points);
        Table().SaveLoggedInPlayer();
    }
    // A human's own count under muggins waits for Settle, which adds it once the claim is known.
    // In the other cases the score has already risen when the peg starts.
    if (!CountsOwnHand())
        Current().AddScore(points);
    return points;
}

// The first pass counts the non-dealer and leaves m_state on this same step; the second finds
// m_showStage set, switches to the dealer and sends the flow on to the crib. If a count wins the
// game, PegStep later replaces the m_state set here.
void CribGame::ShowHand()
{
    HidePegBubble();
    if (!m_showStage) {
        m_state = kCribShowHand;
        if (Current().isDealer)
            SwitchTurn();
    } else {
        SwitchTurn();
        m_state = kCribShowCrib;
    }
    const i32 points = CountShow(false);
    if (!Current().HasWon())
        m_showStage = true;
    for (CribPlayer& each : m_players)
        each.saidGo = false;
    AfterShow(points, false);
}

void CribGame::ShowCrib()
{
    m_state = kCribDealEnd;
    // The crib turns up only once the dealer's hand is counted.
    ShowCribFaces();
    AfterShow(CountShow(true), true);
}

bool CribGame::CountsOwnHand() const { return IsMugginsOn() && IsHuman(m_turn); }

// A human under muggins is asked for a claim, or has the one already made in the quick count
// applied; otherwise the breakdown opens with the true points. m_claimedPoints is what the peg
// will move, so it stays 0 until a claim is settled.
void CribGame::AfterShow(i32 points, bool isCrib)
{
    m_claimedPoints = points;
    m_host.Refresh();
    if (CountsOwnHand()) {
        m_truePoints = points;
        m_claimedPoints = 0;
        if (!m_quickCount) {
            m_host.OpenMugginsDialog(points, isCrib);
            return;
        }
        // QuickEnd has put curGuess back to 0, so the claims return in the order they were made. A
        // negative entry, or a request past the second, counts as no claim and the true count is
        // used.
        const i32 claim = m_quick.curGuess < 2 ? m_quick.guesses[static_cast<size_t>(m_quick.curGuess++)] : -1;
        SettleClaim(claim < 0 ? points : claim);
        return;
    }
    if (points > kBigCount)
        m_host.PlaySound(CRIB_SOUND_BIG_COUNT, false);
    else if (points == 0)
        m_host.PlaySound(CRIB_SOUND_NOTHING, false);
    OpenScoreDialog(isCrib);
}

void CribGame::OpenScoreDialog(bool isCrib)
{
    if (m_quickCount)
        AcknowledgeHandScore();
    else
        m_host.OpenHandScoreDialog(isCrib, GetHandScoreDialogSize());
}

// The claimer keeps the smaller number. With a true count of 8, a claim of 6 keeps 6 and a claim
// of 10 keeps 8; both callers give the opponent the difference, here 2.
i32 CribGame::Settle(i32 truth, i32 claim)
{
    const i32 kept = std::min(claim, truth);
    Current().AddScore(kept);
    return kept;
}

// The quick count runs on the real scores, turn and m_showStage, so all three are saved here for
// QuickEnd to put back.
void CribGame::QuickStart()
{
    DebugPrintf("QuickStart\n");
    m_claimedPoints = 0;
    m_quick = Quick{};
    m_quick.firstCounted = m_showStage;
    m_quick.scores = {Player(0).GetScore(), Player(1).GetScore()};
    m_quick.savedTurn = m_turn;
    HidePegBubble();
}

// Takes the same two passes as ShowHand but leaves a row instead of moving a peg. A winning count
// goes straight to the summary. Where a dialog opens there is no Wait, because SubmitQuickGuess
// resumes the flow.
void CribGame::QuickHandPoints()
{
    DebugPrintf("QuickHandPoints\n");
    if (!m_showStage) {
        m_state = kCribQuickHand;
        if (Current().isDealer)
            SwitchTurn();
    } else {
        SwitchTurn();
        m_state = kCribQuickCrib;
    }
    const i32 points = CountShow(false);
    m_quick.rows.push_back({m_turn, points, false});
    if (Current().HasWon()) {
        m_state = kCribQuickShow;
        Wait(0);
        return;
    }
    m_showStage = true;
    if (CountsOwnHand()) {
        m_quick.truth = points;
        m_host.OpenQuickMugginsDialog(points, false);
        return;
    }
    Wait(0);
}

void CribGame::QuickCribPoints()
{
    DebugPrintf("QuickCribPoints\n");
    m_state = kCribQuickShow;
    ShowCribFaces();
    const i32 points = CountShow(true);
    m_quick.rows.push_back({m_turn, points, true});
    if (CountsOwnHand() && !Current().HasWon()) {
        m_quick.truth = points;
        m_host.OpenQuickMugginsDialog(points, true);
        return;
    }
    Wait(0);
}

// Keeps the claim for the pegged show and also applies it to the scores now, so the next quick
// step's win test sees settled numbers. With a truth of 8 and a claim of 5 the claimer gets 5 and
// the opponent 3, until QuickEnd takes both back.
void CribGame::SubmitQuickGuess(i32 claim)
{
    if (m_quick.curGuess < 2)
        m_quick.guesses[static_cast<size_t>(m_quick.curGuess++)] = claim;
    TellMuggins(m_quick.truth, claim, m_running == kCribQuickCrib);
    Settle(m_quick.truth, claim);
    Other().AddScore(std::abs(claim - m_quick.truth));
    Wait(0);
}

// Has to run before the pegged show, or the same counts would be added twice. The guesses stay
// stored; just the reading position goes back to the first.
void CribGame::QuickEnd()
{
    DebugPrintf("QuickEnd\n");
    m_showStage = m_quick.firstCounted;
    for (i32 i = 0; i < 2; ++i)
        Player(i).SetScore(m_quick.scores[static_cast<size_t>(i)]);
    SetTurn(m_quick.savedTurn);
    m_quick.curGuess = 0;
    m_claimedPoints = 0;
}

// The breakdown holds points, so the lines are worked back from them. Pairs worth 2, 6 or 12 are
// one group of two, three or four cards; 4 and 8 are two groups. Runs worth 6 or 8 are a double
// run, 9 is three runs of three and 12 is four. For 7 7 8 8 9 that is 4 fifteens, 2 pairs and 4
// runs, 10 lines.
i32 CribGame::CountScoreLines() const
{
    i32 lines = m_show.fifteens / 2 + (m_show.flush ? 1 : 0) + (m_show.nobs ? 1 : 0);
    switch (m_show.pairs) {
    case 2: case 6: case 12: lines += 1; break;
    case 4: case 8: lines += 2; break;
    default: break;
    }
    switch (m_show.runs) {
    case 3: case 4: case 5: lines += 1; break;
    case 6: case 8: lines += 2; break;
    case 9: lines += 3; break;
    case 12: lines += 4; break;
    default: break;
    }
    return lines;
}

i32 CribGame::GetHandScoreDialogSize() const
{
    i32 lines = CountScoreLines();
    // A double run of three with its pair is reckoned two lines shorter. 4 6 7 8 8 has 2 fifteens,
    // 1 pair and 2 runs, so 5 lines become 3 and the size is 0 instead of 1.
    if (m_show.pairs == 2 && m_show.runs == 6)
        lines -= 2;
    return lines <= 4 ? 0 : lines <= 7 ? 1 : 2;
}

// After a wrong claim the opponent's peg goes first, and EndPegMove opens the breakdown when it is
// down. The claimer's own peg follows from AcknowledgeHandScore.
void CribGame::SettleClaim(i32 claim)
{
    const i32 difference = claim - m_truePoints;
    m_claimedPoints = Settle(m_truePoints, claim);
    if (difference == 0) {
        OpenScoreDialog(m_running == kCribShowCrib);
        return;
    }
    // The quick count told the human when the claim was made.
    if (!m_quickCount)
        TellMuggins(m_truePoints, claim, m_running == kCribShowCrib);
    AnnounceEvent(kCribEventMuggins, false);
    ScorePoints(Other(), std::abs(difference), false, true);
}

void CribGame::TellMuggins(i32 truth, i32 claim, bool isCrib)
{
    if (claim == truth)
        return;
    const std::string text =
        FormatTableText(GetText(claim < truth ? CRIB_TEXT_MUGGINS_SHORT : CRIB_TEXT_MUGGINS_OVER),
                        {std::to_string(claim), GetText(isCrib ? CRIB_TEXT_MUGGINS_CRIB : CRIB_TEXT_MUGGINS_HAND),
                         std::to_string(truth), Table().GetPlayerName(1 - m_turn), std::to_string(std::abs(claim - truth))});
    m_host.DoMessageBox(text.c_str(), GetText(CRIB_TEXT_MUGGINS_OPTION), MB_OK);
}

// A human counting his own hand pegs what the claim settled (nothing for a claim of 0, which
// has no hole to move to); otherwise the count pegs when it has a line.
void CribGame::AcknowledgeHandScore()
{
    const bool pegs = CountsOwnHand() ? m_claimedPoints != 0 : CountScoreLines() >= 1;
    if (pegs) {
        // StartPegMove and not ScorePoints, as CountShow or Settle has already added these points.
        StartPegMove(Current(), m_claimedPoints, false, false);
    } else if (m_host.IsSpeechOn() && !IsHuman(m_turn)) {
        AnnounceEvent(kCribEventNegative, true);
    } else {
        Wait(kQuietPause);
    }
}

i32 CribGame::GetSkunkLevel() const
{
    for (i32 winner = 0; winner < 2; ++winner) {
        if (!Player(winner).HasWon())
            continue;
        // A loser on 60 gives 2, on 61 or 90 gives 1 and on 91 gives 0.
        const i32 loser = Player(1 - winner).GetScore();
        return loser < 61 ? 2 : loser < 91 ? 1 : 0;
    }
    return 0;
}

void CribGame::ScorePoints(CribPlayer& player, i32 points, bool switchTurn, bool afterMuggins)
{
    if (m_log)
        m_log->OnPoints(player.GetPlayerIndex(), points);
    player.AddScore(points);
    StartPegMove(player, points, switchTurn, afterMuggins);
}

void CribGame::StartPegMove(CribPlayer& player, i32 points, bool switchTurn, bool afterMuggins)
{
    m_pegMove = PegMove{true, 0, player.GetPlayerIndex(), points, 0, switchTurn, afterMuggins};
    if (m_log)
        m_log->OnPegMove(player.GetPlayerIndex(), points);
    PegStep();
}

// The peg move's steps: the last-card remark, the peg's flight, the click and a won game (its
// remark, the games-won tally and peg, the skunk remark), then back to the room's steps.
void CribGame::PegStep()
{
    // Each step that hands control away stores the next step number first, because the flow comes
    // back here through a peg move, a Wait or a remark. A remark announced with true takes the
    // place of the Wait.
    PegMove& move = m_pegMove;
    CribPlayer& player = Player(move.player);
    switch (move.step) {
    case 0:
        move.skunk = 0;
        move.step = 1;
        if (m_lastCardPending) {
            m_lastCardPending = false;
            AnnounceEvent(kCribEventLastCard, true);
        } else {
            Wait(0);
        }
        return;
    case 1: {
        move.step = 2;
        const i32 peg = player.GetCurPeg();
        player.MovePeg();
        m_host.RunPegMove(move.player, peg);
        return;
    }
    case 2:
        m_host.PlaySound(CRIB_SOUND_PEG, false);
        if (player.HasWon()) {
            move.step = 3;
            m_wonGame = true;
            ShowCribFaces();
            // A skunk gets its remark in step 4, so this step just waits. Otherwise a gap of 9
            // still counts as close and 10 does not.
            if (GetSkunkLevel() == 0)
                AnnounceEvent(std::abs(Player(0).GetScore() - Player(1).GetScore()) < 10 ? kCribEventCloseGame
                                                                                          : kCribEventGameWon,
                              true);
            else
                Wait(0);
            return;
        }
        EndPegMove();
        return;
    case 3:
        move.skunk = GetSkunkLevel();
        player.gamesWon += 1 + move.skunk;
        if (move.skunk > 0)
            m_host.PlaySound(CRIB_SOUND_SKUNK, false);
        if (IsMatchOn()) {
            if (player.gamesWon >= kMatchGames) {
                player.gamesWon = kMatchGames;
                m_matchWon = true;
            }
            move.step = 4;
            player.GetPegTarget(true);
            player.PlacePeg(CribPlayer::kGamesWonPeg);
            m_host.RunPegMove(move.player, CribPlayer::kGamesWonPeg);
            return;
        }
        move.step = 4;
        Wait(0);
        return;
    case 4:
        move.step = 5;
        if (IsMatchOn())
            m_host.PlaySound(CRIB_SOUND_PEG, false);
        if (move.skunk == 1)
            AnnounceEvent(kCribEventSkunk, true);
        else if (move.skunk == 2)
            AnnounceEvent(kCribEventDoubleSkunk, true);
        else
            Wait(0);
        return;
    default:
        // EndGame credits the game to m_turn, so the turn must be the winner's. It is not when the
        // opponent wins on muggins points during the other player's show.
        if (player.HasWon() && m_turn != move.player)
            SwitchTurn();
        m_state = Player(0).GetScore() < CRIB_WINNING_SCORE ? kCribEndGame : kCribWinAnimation;
        move.active = false;
        Wait(0);
        return;
    }
}

void CribGame::EndPegMove()
{
    // A copy, since OpenScoreDialog below can lead through AcknowledgeHandScore to a new
    // StartPegMove that overwrites m_pegMove. For the same reason active is cleared first: done
    // last, it would switch off the new move.
    PegMove move = m_pegMove;
    m_pegMove.active = false;
    bool spoke = false;
    if (!move.afterMuggins) {
        const i32 gap = std::abs(Player(0).GetScore() - Player(1).GetScore());
        if (!IsHuman(move.player) && move.points >= 12) {
            AnnounceEvent(kCribEventPositive, true);
            spoke = true;
        } else if (gap > 29 && RandomBelow(5) < 3) {
            AnnounceEvent(RandomBelow(2) == 0 ? kCribEventAhead : kCribEventBehind, true);
            spoke = true;
        }
    }
    // After the opponent's muggins peg the flow waits on the breakdown, whose OK goes on.
    if (!spoke && !move.afterMuggins)
        Wait(0);
    if (move.switchTurn)
        SwitchTurn();
    m_host.Refresh();
    if (move.afterMuggins)
        OpenScoreDialog(m_running == kCribShowCrib);
}

// A game nobody has won is dropped after a question, which force skips, and leaves the statistics
// alone. For a won game m_turn must already be the winner.
void CribGame::EndGame(bool force)
{
    if (!m_wonGame) {
        if (!force && m_host.DoMessageBox(GetText(CRIB_TEXT_END_GAME_QUESTION), GetText(CRIB_TEXT_TITLE), MB_YESNO) != IDYES)
            return;
        m_state = kCribNewGamePause;
        // The old deal's questions go with it: no crib tray or Go waits through the pause.
        m_inputOpen = false;
        m_trayShown = false;
        m_goShown = m_goEnabled = false;
        m_host.Refresh();
        for (CribPlayer& player : m_players)
            player.gamesWon = 0;
        m_firstDealOfGame = true;
        m_dealNumber = 0;
        m_pegMove.active = false;
        Wait(0);
        return;
    }
    ++m_gameNumber;
    u8* block = Settings();
    AddStatistic(block, CRIB_GAMES_PLAYED, 1);
    if (IsHuman(m_turn))
        AddStatistic(block, CRIB_GAMES_WON, 1);
    if (Current().gamesWon >= kMatchGames) {
        if (IsMatchOn())
            AddStatistic(block, CRIB_MATCHES_PLAYED, 1);
        for (CribPlayer& player : m_players)
            player.gamesWon = 0;
    }
    // The games tally may just have been zeroed, so the match win is taken from the flag PegStep
    // set.
    if (IsMatchOn() && m_matchWon) {
        if (IsHuman(m_turn))
            AddStatistic(block, CRIB_MATCHES_WON, 1);
        m_matchWon = false;
    }
    const i32 skunk = GetSkunkLevel();
    if (skunk == 1)
        AddStatistic(block, CRIB_SKUNKS, 1);
    else if (skunk == 2)
        AddStatistic(block, CRIB_DOUBLE_SKUNKS, 1);
    Table().SaveLoggedInPlayer();
    if (m_log)
        m_log->OnGameOver(m_turn, skunk);
    m_firstDealOfGame = true;
    m_dealNumber = 0;
    m_pegMove.active = false;
    m_state = kCribStartDeal;
    // No Wait follows, so the flow stands until CloseStandings resumes it.
    m_host.ShowStandings();
}

void CribGame::CloseStandings()
{
    m_state = kCribStartDeal;
    Wait(0);
}
