// Trick play: a seat's turn (with the claim offer first), the computer's card with its fallback,
// the rules a card must follow, and the steps that sweep a full trick to its winner and pile it.
#include "games/pinochle/PinochleGame.h"

#include "base/Assert.h"
#include "base/MessageBox.h"
#include "card/TableContext.h"

namespace {

constexpr const char* kSource = "card\\pinochlegame";
constexpr int kLastStockTrick = 12;  // two-hand: any card may be played until the stock is gone
constexpr i32 kTrickPriority = 100;

}  // namespace

// Opens the current seat's turn. A claim that OfferClaim takes up ends the turn before either kind
// of player acts. A deferred computer turn plays nothing yet: it names this same state as the next
// one and waits, so the card comes on a later call without deferral.
void PinochleGame::TrickTurn(bool deferred)
{
    PinochlePlayer* player = CurrentPlayer();
    if (!VEK_ASSERT(player, kSource) || !VEK_ASSERT(player->cardPlayed == NULL, kSource))
        return;
    if (!claimOffered && CanClaim(currentPlayer) && OfferClaim())
        return;
    if (!player->IsHuman()) {
        if (deferred) {
            host.SetNextState(PIN_STATE_TRICK_TURN);
            host.Wait(GetTableContext().GetPlayDelay(2));
        } else {
            ComputerPlay(player);
        }
        return;
    }
    awaitingHuman = true;
    host.EnableSaveCommand(true);
    SetReadyForMessages(true);
}

// Sends the chosen card if it is in the hand and legal; otherwise the first playable card in hand
// order takes its place, so a bad choice does not stall the trick.
void PinochleGame::ComputerPlay(PinochlePlayer* player)
{
    PinochleCard* card = Decisions().ChooseCard(*player);
    if (card != nullptr && player->hand.IndexOf(card) < 0) {
        VEK_ASSERT(false, kSource);
        card = nullptr;
    }
    // IsLegalPlay knows nothing of the stock, so two-hand tricks 1 to 12 must bypass it here; from
    // trick 13 on its rules apply.
    const bool anyCard = GetGameType() == PGT_TWOHANDPINOCHLE && trickNumber <= kLastStockTrick;
    i16 reason = 0;
    if (card == nullptr || (!anyCard && !IsLegalPlay(card, &reason))) {
        if (card != nullptr)
            VEK_ASSERT(false, kSource);
        Watch().Fallback(card != nullptr ? "illegal card" : "no card");
        card = nullptr;
        for (i32 i = 0; i < player->hand.Size() && card == nullptr; ++i)
            if (anyCard || IsLegalPlay(player->hand.CardAt(i), &reason))
                card = player->hand.CardAt(i);
    }
    if (!VEK_ASSERT(card, kSource))
        return;
    SendPlay(card->GetCardByte(), static_cast<u8>(player->hand.IndexOf(card)));
}

// Tests the duties in order: follow suit, head the trick, trump when void, overtrump. The leader
// may play anything. The reason selects the text for ShowIllegalReason and has a meaning only with
// a false result, since 0 also goes with a legal card.
bool PinochleGame::IsLegalPlay(const PinochleCard* card, i16* reason)
{
    *reason = 0;
    if (!VEK_ASSERT(card, kSource) || !VEK_ASSERT(card->owner, kSource))
        return false;
    const PinochlePlayer* owner = card->owner;
    if (owner->seat == leader)
        return true;
    const PinochlePlayer* lead = Player(leader);
    if (!VEK_ASSERT(lead && lead->cardPlayed, kSource))
        return false;
    const int led = lead->cardPlayed->suit;
    const int trump = trumpSuit;
    const PinochleHand& hand = owner->hand;
    const i16 strength = card->GetStrength();
    if (card->suit != led && hand.CountSuit(led) > 0) {
        *reason = 0;
        return false;
    }
    if (card->suit == led) {
        const i16 high = HighestInTrick(led);
        // Two-hand asks for a higher card of the led suit only when trump was led; the other games
        // ask it in every suit.
        const bool heads = GetGameType() != PGT_TWOHANDPINOCHLE || led == trump;
        // Equal strength does not head the trick, hence <=. With high at 5, a hand of strengths 3
        // and 6 may not play the 3; without the 6, or once the trick is trumped, it may.
        if (heads && strength <= high && hand.FindStronger(high, led) != nullptr && !IsTrickTrumped()) {
            *reason = 1;
            return false;
        }
        return true;
    }
    if (card->suit != trump && hand.CountSuit(trump) > 0) {
        *reason = 2;
        return false;
    }
    if (card->suit == trump) {
        const i16 high = HighestInTrick(trump);
        if (strength <= high && hand.FindStronger(high, trump) != nullptr) {
            *reason = 3;
            return false;
        }
    }
    return true;
}

void PinochleGame::ShowIllegalReason(i16 reason)
{
    // The reason is added to the first text id, so the four texts must keep consecutive ids in the
    // order 0 to 3.
    host.DoMessageBox(PIN_TEXT_ILLEGAL_REASON + reason, PIN_TEXT_ILLEGAL_CAPTION, MB_OK);
}

bool PinochleGame::MayHumanAct()
{
    if (host.IsAnimating() || !awaitingHuman)
        return false;
    // Until AllMelded is true an awaited answer is accepted whoever is current; afterwards the
    // current seat must be human.
    if (!AllMelded())
        return true;
    const PinochlePlayer* current = CurrentPlayer();
    return current != nullptr && current->IsHuman();
}

// Walks in play order from the leader and stops at the player, so the cards of later seats do not
// count. A leading player has nobody ahead and gets null.
PinochlePlayer* PinochleGame::WinnerBefore(const PinochlePlayer* player) const
{
    PinochlePlayer* winner = Player(leader);
    if (winner == nullptr || winner->cardPlayed == nullptr || winner == player)
        return winner == player ? nullptr : winner;
    int index = leader;
    for (int visit = 1; visit < GetNumberOfPlayers(); ++visit) {
        index = GetNextPlayer(index);
        PinochlePlayer* next = Player(index);
        if (next == player)
            break;
        if (next->cardPlayed != nullptr && Beats(next->cardPlayed, winner->cardPlayed))
            winner = next;
    }
    return winner;
}

bool PinochleGame::PartnerWinning(const PinochlePlayer* player) const
{
    const int type = GetGameType();
    if (type == PGT_FOURHANDPINOCHLE || type == PGT_TWOHANDPINOCHLE || player == nullptr)
        return false;
    const PinochlePlayer* lead = Player(leader);
    const PinochlePlayer* partner = player->GetPartner();
    if (lead == nullptr || lead->cardPlayed == nullptr || partner == nullptr || partner->cardPlayed == nullptr)
        return false;
    const PinochlePlayer* winner = nullptr;
    int index = leader;
    // The player's own card is left out. Play order matters, because the first card found is the
    // one later cards must beat.
    for (int visit = 0; visit < GetNumberOfPlayers(); ++visit, index = GetNextPlayer(index)) {
        const PinochlePlayer* next = Player(index);
        if (next == player || next->cardPlayed == nullptr)
            continue;
        if (winner == nullptr || Beats(next->cardPlayed, winner->cardPlayed))
            winner = next;
    }
    return winner == partner;
}

i16 PinochleGame::HighestInTrick(int suit) const
{
    VEK_ASSERT(!IsTrickFull(), kSource);
    return HighestBefore(suit, -1);
}

bool PinochleGame::IsLeadTrump() const
{
    const PinochlePlayer* lead = Player(leader);
    return lead != nullptr && lead->cardPlayed != nullptr && lead->cardPlayed->suit == trumpSuit;
}

void PinochleGame::SweepTrick()
{
    // Kept beyond this call: the two-hand flow reads saveWinner for the dix, the meld and the
    // draw.
    saveWinner = TrickWinner();
    if (!VEK_ASSERT(saveWinner, kSource))
        return;
    Watch().TrickComplete(*saveWinner);
    previousLeader = leader;
    leader = saveWinner->seat;
    host.SetNextState(PIN_STATE_PILE);
    host.PlaySound(PIN_SOUND_SWEEP);
    const bool atOnce = GetTableContext().GetPlayDelay(0) == 0;
    // The seat whose card passes true to MoveCard: the winner in two-hand, otherwise the seat two
    // places on. The loop compares it with an index into players, so index and seat number must
    // agree.
    const int cue = GetGameType() == PGT_TWOHANDPINOCHLE ? saveWinner->seat
                                                          : GetNextPlayer(GetNextPlayer(saveWinner->seat));
    PinSeatLayout layout{};
    saveWinner->GetSeatLayout(&layout);
    for (int i = 0; i < GetNumberOfPlayers(); ++i) {
        PinochleCard* card = players[i]->cardPlayed;
        if (!VEK_ASSERT(card, kSource))
            continue;
        card->priority = kTrickPriority;
        if (atOnce) {
            card->x = layout.characterX;
            card->y = layout.characterY;
        } else {
            host.MoveCard(*card, layout.characterX, layout.characterY, i == cue);
        }
    }
    // Cards set down at once start no move, so the pile step is asked for here.
    if (atOnce)
        host.Wait(0);
}

void PinochleGame::PileCards()
{
    // SweepTrick has already made the winner the leader, so the winner's card goes on the pile
    // first.
    int index = leader;
    for (int visit = 0; visit < GetNumberOfPlayers(); ++visit, index = GetNextPlayer(index)) {
        PinochlePlayer* player = Player(index);
        PinochleCard* card = player->cardPlayed;
        if (!VEK_ASSERT(card, kSource))
            continue;
        card->Hide();
        playedPile->AddToEnd(card);
        player->ClearCardPlayed();
    }
    ++trickNumber;
}

void PinochleGame::PileTrick()
{
    PileCards();
    // PileCards has already moved trickNumber on: with 12 cards a hand, piling trick 12 makes it
    // 13, and 13 > 12 ends the hand.
    if (trickNumber > GetCardsPerHand()) {
        StandingsStep(0);
        return;
    }
    Say(PSL_TRICKOVER, PIN_STATE_NEXT_ACTION, 0, -1);
}
