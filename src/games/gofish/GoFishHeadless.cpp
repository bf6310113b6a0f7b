/*
 * Carries out each Go Fish move script at once on goFishState. A script changes the state, sorts
 * the hands so that hand indices follow the sorted order, notes remarks through Speak, tells the
 * listener hooks and finishes in EndScript, which returns control to the flow. The pond's answers
 * are computed from the stock position alone, so the same record gives the same fish.
 */
#include "games/gofish/GoFishHeadless.h"

#include "base/Assert.h"
#include "card/LogicalDeck.h"
#include "games/gofish/GoFishGame.h"
#include "games/gofish/GoFishState.h"

namespace {

constexpr const char* kSource = "card\\GoFishHeadless";

int StockPosition() { return goFishState->GetRecord().stockPosition; }

} // namespace

// At stock position 20 the five fish give 20 to 24, so fish 1 and 4 are off screen; of these only
// fish 4, with the even sum 24, is also hidden. At least three of the five are on screen at any
// position.
bool GoFishHeadlessPond::IsOnScreen(int fish) const { return (StockPosition() + fish) % 3 != 0; }

bool GoFishHeadlessPond::IsHidden(int fish) const { return !IsOnScreen(fish) && (StockPosition() + fish) % 2 == 0; }

// The product is taken before the remainder: at position 20, 140 % 50 shifts every fish by 40,
// putting fish 2 at 320. The fish stay 110 apart.
int GoFishHeadlessPond::GetX(int fish) const { return 60 + 110 * fish + StockPosition() * 7 % 50; }

void GoFishHeadlessHost::Refresh() { goFishState->SortHands(); }

void GoFishHeadlessHost::Speak(int event, int count)
{
    SpeechRequest request;
    if (goFishAI->Talk(event, count, &request))
        spoken.push_back(request);
}

// Clears the flag CatchFish sets before resuming, so the next step does not start with the table
// refusing clicks.
void GoFishHeadlessHost::EndScript()
{
    if (goFishGame)
        goFishGame->SetBusy(false);
    Resume(0);
}

void GoFishHeadlessHost::ResetTable()
{
    flashingBottle = -1;
    if (goFishGame)
        goFishGame->SetBusy(false);
}

void GoFishHeadlessHost::DealHands()
{
    GoFishState& s = *goFishState;
    LogicalDeck deck;
    deck.Create(DECK_52_ACEHIGH);
    deck.Shuffle(true, nullptr);
    // Dealing out a copy lists all 52 cards for the listener while the shuffled deck stays whole
    // for the real deal.
    LogicalDeck copy = deck;
    CardCode order[52];
    for (CardCode& card : order)
        card = copy.DealCard();
    for (int k = 0; k < GOFISH_DEAL_SIZE; ++k) {
        s.DealCard(deck);
        s.SortHands();
    }
    s.FinishDeal(deck);
    if (goFishGame)
        goFishGame->ApplyPresetDeal();
    s.SortHands();
    OnDeal(order);
}

void GoFishHeadlessHost::ApplyPlay(int, CardCode) { Assert("false", kSource, __LINE__); }

void GoFishHeadlessHost::RunBookScript(const int indices[4])
{
    GoFishState& s = *goFishState;
    const int seat = s.GetCurrentPlayer();
    // The rank is read first, because the indices no longer fit the hand once the book is laid
    // down.
    OnBook(seat, GetRank(s.GetHandCard(seat, indices[0])));
    const bool refill = s.LayDownBook(indices[0], indices[1], indices[2], indices[3]);
    s.SortHands();
    if (refill) {
        // Refill ends the script itself, so returning here keeps EndScript to one call.
        Refill();
        return;
    }
    if (s.GetPlayerHandSize(seat) > 0)
        Speak(GOFISH_TALK_BOOK);
    EndScript();
}

void GoFishHeadlessHost::RunAskScript()
{
    GoFishState& s = *goFishState;
    if (s.GetPlayerHandSize(s.GetCurrentPlayer()) == 0) {
        Refill();
        return;
    }
    OnAsk();
    if (!s.IsCurrentPlayerHuman()) {
        Speak(GOFISH_TALK_ADDRESS);
        Speak(GOFISH_TALK_NAME_RANK);
    }
    // Three is enough: the asker holds at least one of the four cards of the rank.
    CardCode given[3];
    const int count = s.AskForCards(given);
    s.SortHands();
    if (count == 0) {
        // The human's bottle answers with the flow's next step; a computer at once.
        if (s.IsSeatHuman(s.GetChosenPlayer())) {
            flashingBottle = s.GetChosenPlayer();
            EndScript();
        } else {
            RunGoFishAnswer();
        }
        return;
    }
    Speak(GOFISH_TALK_HAND_OVER, count);
    s.TakeCards(given);
    s.SortHands();
    OnGive(given);
    EndScript();
}

void GoFishHeadlessHost::RunGoFishAnswer()
{
    GoFishState& s = *goFishState;
    // Kept before SayGoFish, so the listener hears the right seat even if the state drops the
    // choice.
    const int asked = s.GetChosenPlayer();
    flashingBottle = -1;
    s.SayGoFish();
    s.SortHands();
    Speak(GOFISH_TALK_GO_FISH);
    OnGoFish(asked);
    EndScript();
}

void GoFishHeadlessHost::RunFishScript(int fish)
{
    (void)fish;
    GoFishState& s = *goFishState;
    const int seat = s.GetCurrentPlayer();
    const CardCode card = s.DrawFromStock();
    const bool lucky = s.JudgeCatch(card);
    if (lucky)
        Speak(GOFISH_TALK_LUCKY);
    s.KeepCatch(card);
    s.SortHands();
    OnFish(seat, card, lucky);
    EndScript();
}

void GoFishHeadlessHost::RunRefillScript() { Refill(); }

// Draws until the hand size is reached or the stock runs out. With 3 cards left, n ends at 3 and
// the rest of drawn stays zeroed; with none, FinishRefill still runs so the flow can move on.
void GoFishHeadlessHost::Refill()
{
    GoFishState& s = *goFishState;
    CardCode drawn[GOFISH_HAND_SIZE] = {};
    int n = 0;
    while (n < GOFISH_HAND_SIZE && s.StockHasCards()) {
        drawn[n++] = s.RefillCard();
        s.SortHands();
    }
    s.FinishRefill();
    s.SortHands();
    OnRefill(s.GetCurrentPlayer(), drawn, n);
    EndScript();
}
