/*
 * Carries out in the tarot record, within a single call, what each table script would leave
 * behind, then calls Resume(0) from the script methods so that the flow goes on without waiting.
 */
#include "games/tarot/TarotHeadless.h"

#include "games/tarot/TarotGame.h"
#include "games/tarot/TarotState.h"

void TarotHeadlessHost::SetGame(TarotGame* game)
{
    m_game = game;
    SetFlow(game);
}

void TarotHeadlessHost::DealHands()
{
    tarotState->DistributeDeck();
    // Read after the deal and before the sort, so hands changed by the preset are sorted too.
    if (m_game)
        m_game->ReadPresetDeal();
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat)
        tarotState->SortHand(seat);
}

void TarotHeadlessHost::ApplyPlay(int seat, CardCode card) { tarotState->PlayCard(seat, card); }

void TarotHeadlessHost::RunSweepCardsScript(int)
{
    // The remark is asked for while the trick's cards and number still stand in the record.
    SpeechRequest request;
    if (m_game && m_game->TakeTrickRemark(&request))
        spoken.push_back(request);
    TarotRecord& r = tarotState->Record();
    tarotState->ClearCardsPlayed();
    r.trickNumber += 1;
    r.trickCollected = 0;
    Resume(0);
}

void TarotHeadlessHost::RunInputChienScript()
{
    TarotRecord& r = tarotState->Record();
    for (u16& card : r.chien) {
        if (card != EMPTY_CARD)
            AddCardToArray(r.players[r.taker].hand, TAROT_MAX_HAND, card);
        // Emptied once the card has moved, so it never lies both in the chien and in the taker's
        // hand.
        card = EMPTY_CARD;
    }
    tarotState->SortHand(r.taker);
    r.phase = TAROT_PHASE_DISCARD;
    Resume(0);
}

void TarotHeadlessHost::RunOutputChienScript()
{
    if (m_game)
        m_game->FinishChienExchange();
    Resume(0);
}

std::string TarotHeadlessHost::ReadPresetKey(const char* key)
{
    const auto found = presetKeys.find(key);
    return found == presetKeys.end() ? std::string() : found->second;
}
