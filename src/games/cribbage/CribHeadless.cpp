#include "games/cribbage/CribHeadless.h"

#include "games/cribbage/CribGame.h"

void CribHeadlessHost::SetGame(CribGame* game)
{
    m_game = game;
    SetFlow(game);
}

void CribHeadlessHost::RunPegMove(int, int)
{
    ++pegMoves;
    Resume(0);
}

void CribHeadlessHost::RunPlayToRow(int, const CribCard*) { Resume(0); }

void CribHeadlessHost::RunCardToCrib(int, int) { Resume(0); }

void CribHeadlessHost::OpenHandScoreDialog(bool, int size)
{
    dialogSizes.push_back(size);
    if (m_game)
        m_game->AcknowledgeHandScore();
}

void CribHeadlessHost::PlaySound(i32 number, bool resumeAfter)
{
    sounds.push_back(number);
    if (resumeAfter)
        Resume(0);
}

void CribHeadlessHost::DealHands()
{
    if (m_game)
        m_game->DealAll();
}
