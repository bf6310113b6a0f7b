/*
 * Stands in for the table by recording what the flow asks and answering at once. Moves resume the
 * flow directly, while the dialogs call back into the game as their OK would. SetGame has to come
 * first: without a game the dialogs are recorded at most and nothing answers them.
 */
#include "games/cribbage/CribHeadless.h"

#include "games/cribbage/CribGame.h"

void CribHeadlessHost::SetGame(CribGame* game)
{
    m_game = game;
    SetFlow(game);
}

void CribHeadlessHost::RunPegMove(int player, int)
{
    pegMovers.push_back(player);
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

namespace {

i32 NextClaim(std::vector<i32>& claims, i32 points)
{
    // Claims are used up from the front, one for each dialog, and the pegged and quick dialogs
    // share the list. With claims 4 and 9 the first dialog gets 4, the second 9 and the third the
    // true count.
    if (claims.empty())
        return points;
    const i32 claim = claims.front();
    claims.erase(claims.begin());
    return claim;
}

} // namespace

void CribHeadlessHost::OpenMugginsDialog(i32 points, bool)
{
    if (m_game)
        m_game->SettleClaim(NextClaim(mugginsClaims, points));
}

void CribHeadlessHost::OpenQuickMugginsDialog(i32 points, bool)
{
    ++quickDialogs;
    if (m_game)
        m_game->SubmitQuickGuess(NextClaim(mugginsClaims, points));
}

void CribHeadlessHost::ShowQuickCounts()
{
    if (m_game)
        quickSummaries.push_back(m_game->GetQuickRows().size());
    Resume(0);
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

bool MakePlainHumanMove(CribGame& game)
{
    CribHand& hand = game.Current().Hand();
    if (game.GetRunningState() == kCribHumanToCrib && game.IsInputOpen()) {
        game.ToggleTray(*hand.At(0));
        game.ToggleTray(*hand.At(1));
        game.ConfirmCrib();
        return true;
    }
    if (game.GetRunningState() != kCribPegTurn || !game.IsHuman(game.GetTurnIndex()))
        return false;
    // Go is tried before the cards. After that the first card that is clickable and that
    // SubmitPlay accepts ends the search; a refused card just moves it on.
    if (game.IsGoEnabled()) {
        game.SubmitGo();
        return true;
    }
    for (i32 i = 0; i < hand.Size(); ++i)
        if (game.IsCardClickable(*hand.At(i)) && game.SubmitPlay(*hand.At(i)))
            return true;
    return false;
}

std::string CribHeadlessHost::ReadPresetKey(const char* key)
{
    const auto found = presets.find(key);
    return found == presets.end() ? std::string() : found->second;
}
