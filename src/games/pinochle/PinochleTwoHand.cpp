// The two-hand stock phase: after each of the first twelve tricks the winner may exchange the
// dix and meld, then both players draw, the winner first; the loser of the twelfth trick takes
// the turned-up trump. The stock shows thinner as it empties.
#include "games/pinochle/PinochleGame.h"

#include "base/Assert.h"
#include "base/DebugOutput.h"
#include "card/TableContext.h"

namespace {

constexpr const char* kSource = "card\\pinochlegame";
// Two cards a trick play out the 48-card pack in 24 tricks.
constexpr int kTricks = 24;

}  // namespace

bool PinochleGame::TwoHandStockPhase() const
{
    // GetTop falls below 0 once the stock is empty, so 0 still means a card to draw.
    return GetGameType() == PGT_TWOHANDPINOCHLE && deck && deck->GetTop() >= 0;
}

void PinochleGame::PileTwoHandTrick()
{
    PileCards();
    if (trickNumber > kTricks) {
        StandingsStep(0);
        return;
    }
    // The exchange and the meld belong to the stock phase, so an empty stock goes straight to the
    // next action.
    if (deck->GetTop() < 0) {
        Say(PSL_TRICKOVER, PIN_STATE_NEXT_ACTION, 0, -1);
        return;
    }
    // A turned-up nine is itself the dix, so there is no exchange to offer.
    if (saveWinner != nullptr && saveWinner->hand.FindCard(NINE, trumpSuit) != nullptr && trumpCard != nullptr &&
        trumpCard->rank != NINE) {
        OfferTwoHandDix();
        return;
    }
    Say(PSL_TRICKOVER, PIN_STATE_TWO_HAND_MELD, 0, -1);
}

void PinochleGame::MeldAfterTrick()
{
    TwoHandMeld();
    for (int i = 0; i < GetNumberOfPlayers(); ++i)
        players[i]->hand.LayoutWithMelds(true);
}

// A human winner is only asked here; a computer winner melds at once and goes on to the draw.
void PinochleGame::TwoHandMeld()
{
    PinochlePlayer* winner = saveWinner;
    if (!VEK_ASSERT(winner, kSource))
        return;
    if (winner->IsHuman()) {
        OpenTwoHandMeld();
        return;
    }
    Watch().TwoHandMeldStarts(*winner);
    winner->SelectAll(true);
    const int points = ai->FindNextMeld(winner);
    // Must run before meldPoints is replaced: with 40 points melded and 20 found now, the whole
    // list has to score 60, which then becomes the new total.
    VEK_ASSERT(ScoreMeldListForPlayer(saveWinner) == (saveWinner->meldPoints + points), kSource);
    winner->meldPoints = static_cast<i16>(ScoreMeldListForPlayer(winner));
    winner->SelectAll(false);
    winner->hand.LayoutWithMelds(true);
    Watch().TwoHandMelded(*winner, points);
    Say(PSL_MELD, PIN_STATE_DRAW, GetTableContext().GetPlayDelay(2), -1);
}

void PinochleGame::OpenTwoHandMeld()
{
    awaitingHuman = true;
    meldBoxShown = true;
    meldShowMode = 1;
    if (saveWinner != nullptr)
        host.AskHuman(PinochleAsk::TwoHandMeld, saveWinner->seat);
}

void PinochleGame::DrawCard(PinochlePlayer* player, PinochleCard* card)
{
    card->owner = player;
    player->hand.AddSorted(card);
    char text[PIN_LOG_TEXT_SIZE] = {};
    GetCardLogText(card->rank, card->suit, text, sizeof text);
    DebugPrintf("%s picked %s from the deck at %d\n", player->GetName(), text, deck->GetTop());
    // The card already belongs to the hand; cardPlayed only marks it as just drawn, for AfterDraw
    // to watch and clear.
    player->cardPlayed = card;
    card->x = 520;
    card->y = 140;
    // The deck has already given up this card, so in the last round both draws are shown face up.
    if (player->IsHuman() || card == trumpCard || deck->GetTop() < 0)
        card->ShowFace();
    else
        card->ShowBack();
    host.PlaySound(PIN_SOUND_CARD);
    PinSeatLayout layout{};
    player->GetSeatLayout(&layout);
    if (GetTableContext().GetPlayDelay(0) == 0) {
        card->x = layout.characterX;
        card->y = layout.characterY;
    } else {
        host.MoveCard(*card, layout.characterX, layout.characterY, true);
    }
    ShowStock();
}

void PinochleGame::Draw()
{
    host.SetNextState(PIN_STATE_AFTER_DRAW);
    PinochlePlayer* winner = saveWinner;
    if (!VEK_ASSERT(winner, kSource)) {
        host.Wait(0);
        return;
    }
    PinochlePlayer* loser = Player(winner->seat == 0 ? 1 : 0);
    PinochleCard* won = deck->DealPinochleCard();
    if (VEK_ASSERT(won, kSource))
        DrawCard(winner, won);
    // The last stock card goes to the winner and the loser takes the turned trump. The trumpCard
    // pointer is cleared only after both draws, because DrawCard compares against it.
    PinochleCard* lost = deck->GetTop() >= 0 ? deck->DealPinochleCard() : trumpCard;
    if (VEK_ASSERT(lost, kSource))
        DrawCard(loser, lost);
    Watch().Drew(*winner, won, *loser, lost);
    // The turned card now lies in a hand like any other.
    if (lost == trumpCard)
        trumpCard = nullptr;
    if (GetTableContext().GetPlayDelay(0) == 0)
        host.Wait(0);
}

// Names itself as the next state and returns while a drawn card still moves, so that it can run
// again; only when both have arrived are the marks cleared and the hands laid out.
void PinochleGame::AfterDraw()
{
    host.SetNextState(PIN_STATE_AFTER_DRAW);
    for (int i = 0; i < GetNumberOfPlayers(); ++i)
        if (players[i]->cardPlayed != nullptr && host.IsCardMoving(*players[i]->cardPlayed))
            return;
    for (int i = 0; i < GetNumberOfPlayers(); ++i)
        players[i]->ClearCardPlayed();
    host.SetNextState(PIN_STATE_RELAYOUT);
    host.Wait(0);
}

void PinochleGame::RelayoutAfterDraw()
{
    for (int i = 0; i < GetNumberOfPlayers(); ++i) {
        if (deck->GetTop() < 0)
            players[i]->hand.Layout(true);
        else
            players[i]->hand.LayoutWithMelds(true);
    }
    host.SetNextState(PIN_STATE_NEXT_ACTION);
    host.Wait(GetTableContext().GetPlayDelay(2));
}

void PinochleGame::ShowStock()
{
    // The index counts from 0: 10 or more gives the full picture, 5 to 9 the middle one, 1 to 4
    // the low one. At 0 stockShown stays true but the picture is 0.
    const int top = deck->GetTop();
    stockShown = top >= 0;
    stockPicture = top >= 10 ? PIN_VIEW_STOCK : top >= 5 ? PIN_VIEW_STOCK_MIDDLE : top >= 1 ? PIN_VIEW_STOCK_LOW : 0;
}
