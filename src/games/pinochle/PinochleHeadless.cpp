/*
 * Keeps the game going from two flags: dealPending, set when the deal animation is asked for, and
 * pending, set by a wait. Step uses up one of them per call, and Run repeats Step until neither is
 * set. Dealing ends with a zero wait, so the state after a deal is run by the next step.
 */
#include "games/pinochle/PinochleHeadless.h"

#include "base/MessageBox.h"
#include "games/pinochle/PinochleScriptStates.h"

int HeadlessPinochleHost::DoMessageBox(int text, int caption, u32 flags)
{
    // The callback runs before the box is recorded, so it finds the lists without this entry.
    if (onMessage)
        onMessage();
    messages.push_back(text);
    captions.push_back(caption);
    // The whole flags value is compared, so a Yes/No box with further flags added gets IDOK.
    return flags == MB_YESNO ? yesNoAnswer : IDOK;
}

int HeadlessPinochleHost::DoMessageText(const char* text, int caption, u32 flags)
{
    if (onMessage)
        onMessage();
    messageTexts.push_back(text);
    captions.push_back(caption);
    return flags == MB_YESNO ? yesNoAnswer : IDOK;
}

void HeadlessPinochleHost::SpeakRemark(const SpeechRequest& request, bool cue)
{
    spoken.push_back(request);
    if (cue)
        Wait(0);
}

bool HeadlessPinochleHost::Step(PinochleGame& game)
{
    // A deal goes before a pending state, which stays pending for the following step.
    if (dealPending) {
        dealPending = false;
        DealHeadless(game);
        return true;
    }
    if (!pending)
        return false;
    // Cleared before the state runs, because the state may wait again and that new wait must
    // survive.
    pending = false;
    RunPinochleState(game, nextState);
    return true;
}

int HeadlessPinochleHost::Run(PinochleGame& game, int maxSteps)
{
    int steps = 0;
    while (steps < maxSteps && Step(game))
        ++steps;
    return steps;
}

void HeadlessPinochleHost::CloseStandings(PinochleGame& game)
{
    standingsOpen = false;
    game.StandingsStep(3);
}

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
    game.PrepareDeal();
    dealing->DealCardTo(game.Player(receiver));
    while (game.MoreCardsToDeal()) {
        receiver = game.GetNextPlayer(receiver);
        dealing->DealCardTo(game.Player(receiver));
    }
    game.FinishDeal();
    game.host.SetNextState(PIN_STATE_NEXT_ACTION);
    game.host.Wait(0);
}

void StartHeadlessHand(PinochleGame& game)
{
    game.trickNumber = 0;
    game.DealOrEndTrick(true);
    DealHeadless(game);
}
