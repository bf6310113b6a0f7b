/*
 * Deals and plays straight on the shared state with no animation, so the record is already changed
 * when either call returns.
 */
#include "games/pitch/PitchHeadless.h"

#include "card/LogicalDeck.h"
#include "games/pitch/PitchGame.h"
#include "games/pitch/PitchState.h"

void PitchHeadlessHost::DealHands()
{
    PitchStateRecord& r = pitchState->Record();
    LogicalDeck deck;
    deck.Create(DECK_52_ACEHIGH);
    deck.Shuffle(true, nullptr);
    int seat = r.dealer;
    for (int round = 0; round < 2; ++round)
        for (int packet = 0; packet < PITCH_NUM_PLAYERS; ++packet) {
            // The seat advances before its packet, so the dealer is not served first; two rounds
            // of three give six cards.
            seat = PitchState::GetNextSeat(seat);
            for (int card = 0; card < 3; ++card)
                AddCardToArray(r.seats[seat].hand, PITCH_HAND_SIZE, deck.DealCard());
        }
    if (pitchGame)
        pitchGame->ApplyPresetDeal();
    // Sorting comes last because the preset deal may have replaced cards.
    for (int s = 0; s < PITCH_NUM_PLAYERS; ++s)
        pitchState->SortHand(r.seats[s].hand, PITCH_HAND_SIZE, s);
}

void PitchHeadlessHost::ApplyPlay(int seat, CardCode card) { pitchState->PlayCard(seat, card); }
