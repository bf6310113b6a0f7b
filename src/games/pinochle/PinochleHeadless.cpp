#include "games/pinochle/PinochleHeadless.h"

void HeadlessPinochleHost::MoveCard(PinochleCard& card, i32 x, i32 y, bool wakeScript)
{
    card.x = x;
    card.y = y;
    if (wakeScript)
        Wait(0);
}

void HeadlessPinochleHost::PlaceCharacter(int seat, i32 x, i32 y)
{
    if (HasCharacter(seat)) {
        characters[seat].x = x;
        characters[seat].y = y;
    }
}

void HeadlessPinochleHost::ShowCharacter(int seat, bool shown)
{
    if (HasCharacter(seat))
        characters[seat].shown = shown;
}

bool HeadlessPinochleHost::GetPlaquePoint(int seat, i32* x, i32* y)
{
    if (!HasCharacter(seat))
        return false;
    *x = characters[seat].x;
    *y = characters[seat].y + kPlaqueBelow;
    return true;
}

void DealHeadless(PinochleGame& game)
{
    PinochlePlayer* dealing = game.Player(game.dealer);
    int receiver = game.GetNextPlayer(game.dealer);
    const int size = game.GetDeckSize();
    for (i32 i = 0; i < size && i < game.deck->Size(); ++i) {
        PinochleCard* card = game.deck->CardAt(i);
        card->Hide();
        card->priority = size - i;
        card->owner = nullptr;
    }
    dealing->DealCardTo(game.Player(receiver));
    while (game.MoreCardsToDeal()) {
        receiver = game.GetNextPlayer(receiver);
        dealing->DealCardTo(game.Player(receiver));
    }
    game.Player(0)->hand.Layout(true);
    game.host.SetNextState(PIN_STATE_NEXT_ACTION);
    game.host.Wait(0);
}

void StartHeadlessHand(PinochleGame& game)
{
    game.trickNumber = 0;
    game.DealOrEndTrick(true);
    DealHeadless(game);
}
