/*
 * Plays the host's part without a table: each script is reduced to the calls it owes the game,
 * made at once and in order, followed by a request for the next Step. Remarks, dialogs and replay
 * ends are only recorded in members.
 */
#include "games/skat/SkatHeadless.h"

#include "games/skat/SkatGame.h"
#include "games/skat/SkatState.h"
#include "shell/SpeechRequest.h"

void SkatHeadlessHost::SetGame(SkatGame* game)
{
    m_game = game;
    SetFlow(game);
}

void SkatHeadlessHost::RefreshTable(bool)
{
    SkatState& s = *skatState;
    // While cards are being dealt the hands are left unsorted.
    if (s.GetGameStage() == SKAT_GS_DEAL_CARDS)
        return;
    for (int p = 0; p < SKAT_NUM_PLAYERS; ++p)
        s.SortPlayerHand(p);
}

void SkatHeadlessHost::DealHands()
{
    for (int k = 0; k < SKAT_DECK_SIZE; ++k)
        skatState->DealCard(k);
    if (m_game)
        m_game->EndDeal();
}

// The play-card script's moment: the card already lies in the trick.
void SkatHeadlessHost::ApplyPlay(int, CardCode)
{
    if (m_game)
        m_game->OnCardPlayed();
}

void SkatHeadlessHost::Say(int situation, int player)
{
    SpeechRequest request;
    int wait = 0;
    if (m_game && m_game->ChooseRemark(situation, player, &request, &wait))
        spoken.push_back(request);
}

void SkatHeadlessHost::RunPlayScript(int player, CardCode card, bool saysKontra)
{
    if (saysKontra) {
        Say(8, player);
        PlaySound(3118003);
    }
    RunPlayCardScript(player, card);
}

void SkatHeadlessHost::RunTakeTrickScript()
{
    if (!m_game) {
        Resume(0);
        return;
    }
    m_game->SweepTrick();
    SkatState& s = *skatState;
    // SweepTrick has already advanced the trick number, so the trick just won is one back: after
    // the first trick the number is 1 and the winner is read from 0.
    if (!s.IsGameOver() && !s.IsHandOver())
        Say(9, s.GetTrickWinner(s.GetTrickNumber() - 1));
    if (m_game->EndSweep())
        RunExchangeSkatScript(s.GetSkat()[0], s.GetSkat()[1]);
    else
        Resume(0);
}

void SkatHeadlessHost::RunExchangeSkatScript(CardCode, CardCode)
{
    if (m_game) {
        m_game->BeginExchange();
        SkatState& s = *skatState;
        // Worked out before EndExchange, which may pass the turn on, but after BeginExchange,
        // which may have moved the stage to scoring.
        const bool unseen = s.GetRamschStage() == RAMSCH_GS_EXCHANGE_SKAT && !s.GetTookRamschSkat(s.GetCurrentPlayer());
        if (s.GetGameStage() != SKAT_GS_SCORING && (s.IsHandGame() || unseen))
            Say(5, -1);
        m_game->EndExchange();
    }
    Resume(0);
}

void SkatHeadlessHost::RunDeclareContractScript()
{
    if (m_game) {
        SkatState& s = *skatState;
        // The remarks come before OnContractDeclared, since that makes forehand the current player
        // and -1 would then name the wrong speaker.
        if (s.GetRamschStage() != RAMSCH_GS_GRAND)
            Say(6, -1);
        if (s.GetAnnouncements() != 0)
            Say(7, -1);
        m_game->OnContractDeclared();
    }
    Resume(0);
}

void SkatHeadlessHost::RunFinishEarlyScript(CardCode card1, CardCode card2) { RunExchangeSkatScript(card1, card2); }

void SkatHeadlessHost::RunRamschEffectScript()
{
    PlaySound(4021);
    Resume(0);
}

void SkatHeadlessHost::RunEndGameScript()
{
    Say(11, -1);
    SkatState& s = *skatState;
    const int winner = s.GetGameWinner();
    // A human winner outside a replay gets the animation in place of the immediate Resume.
    if (winner >= 0 && GetTableContext().IsPlayerHuman(SkatState::PlayerToSeat(winner)) && !IsReplaying())
        PlayWinAnimation();
    else
        Resume(0);
}

void SkatHeadlessHost::ShowScoreDialog()
{
    dialog = SkatDialog::Score;
    ++scoreDialogs;
}

// Asks for no further Step, so the flow rests here.
void SkatHeadlessHost::EndReplayAfter(int ticks)
{
    ++replayEnds;
    lastWait = ticks;
}

std::string SkatHeadlessHost::ReadDebugKey(const char* key)
{
    const auto found = debugKeys.find(key);
    return found == debugKeys.end() ? std::string() : found->second;
}
