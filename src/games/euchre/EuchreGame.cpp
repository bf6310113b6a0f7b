/*
 * Runs a Euchre game as a chain of short steps, from shuffling and bidding through five tricks to
 * the score. A step changes the game's data, names the next state to the host and then resumes it,
 * starts a script or lets a figure talk. The next state must be set before that, since it decides
 * where the chain goes on. When a human has to bid, discard or play, the step returns without
 * resuming and the chain waits for his answer. Computer seats get theirs from the chooser, through
 * the same Submit calls.
 */
#include "games/euchre/EuchreGame.h"

#include "base/Assert.h"
#include "base/RandomNumbers.h"
#include "card/TableContext.h"
#include "games/euchre/EuchreResources.h"

#include <utility>

EuchreOptions EuchreGame::Options() const
{
    return ReadEuchreOptions(GetTableContext().GetGameSpecificSettings(EUCHRE_GAME_ID));
}

bool EuchreGame::IsHuman(int seat) const
{
    return GetTableContext().IsPlayerHuman(seat);
}

int EuchreGame::GetSkill(int seat) const
{
    // A human's partner plays at 3 whatever the skill option says.
    return IsHuman(EuchrePartnerSeat(seat)) ? 3 : Options().skill;
}

bool EuchreGame::IsOnMakingTeam(int seat) const
{
    return maker >= 0 && EuchreTeamOf(seat) == EuchreTeamOf(maker);
}

int EuchreGame::TeamTricks(int seat) const
{
    return players[seat].tricks + players[EuchrePartnerSeat(seat)].tricks;
}

int EuchreGame::GetHandWinner() const
{
    // Returns seat 0 or 1 as the team's representative. Five tricks are played, so three are a
    // majority and the teams cannot tie.
    return TeamTricks(0) >= 3 ? 0 : 1;
}

void EuchreGame::Continue(int state, int ticks)
{
    m_host.SetNextState(state);
    m_host.Resume(ticks);
}

void EuchreGame::AdvanceCurrentPlayer()
{
    current = EuchreNextSeat(current);
    // One extra step is enough, as at most one seat sits out.
    if (current == SitterOut())
        current = EuchreNextSeat(current);
}

void EuchreGame::ShuffleDeck()
{
    for (int pass = 0; pass < 5; ++pass)
        for (int i = 0; i < EUCHRE_DECK_SIZE; ++i)
            std::swap(deck[i], deck[RandomBelow(EUCHRE_DECK_SIZE)]);
    // Cards are taken from the end by lowering top; the entries themselves stay, and the display
    // relies on that to show the deal.
    top = EUCHRE_DECK_SIZE - 1;
}

void EuchreGame::StartHand()
{
    // The deck is refilled just for a new game; later hands shuffle it as it lies. A dealer of -1
    // makes the choice below random instead of passing the deal on.
    if (newGamePending) {
        freshGame = true;
        dealer = -1;
        for (int i = 0; i < EUCHRE_DECK_SIZE; ++i)
            deck[i] = EuchreDeckCard(i);
    }
    ShuffleDeck();
    playedCards.clear();
    trick.ClearCards();
    trick.Reset();
    for (int seat = 0; seat < EUCHRE_SEATS; ++seat) {
        players[seat].seat = seat;
        players[seat].ResetForHand(newGamePending);
    }
    maker = -1;
    trump = EUCHRE_NO_TRUMP;
    upcard = turnedUp = discarded = playedCard = EMPTY_CARD;
    humanMayAct = cardInFlight = gameOver = alone = false;
    round = 1;
    bid = EUCHRE_PASS;
    trickCountsShown = false;
    dealer = EuchreNextSeat(dealer >= 0 ? dealer : RandomBelow(EUCHRE_SEATS));
    // NextBidder advances before it asks, so starting on the dealer gives the first bid to his
    // left.
    current = dealer;
    // Cleared last, because the players' reset above still needs it.
    newGamePending = false;
}

// The deal script: one card at a time from the dealer's left, five rounds of four.
void EuchreGame::Deal()
{
    const int sortOrder = Options().sortOrder;
    int seat = EuchreNextSeat(dealer);
    // The dealer is served last in a round, so when he holds five, all do, and twenty cards have
    // gone. The hands are complete before the script shows anything.
    while (players[dealer].hand.Size() < 5) {
        players[seat].hand.AddCard(deck[top--], EUCHRE_NO_TRUMP, false, sortOrder);
        seat = EuchreNextSeat(seat);
    }
    m_host.SetNextState(EUCHRE_TURN_UP);
    m_host.RunDealScript();
}

void EuchreGame::TurnUpCard()
{
    // Two copies are kept: upcard is emptied when the card leaves the table, while turnedUp still
    // tells its suit.
    upcard = turnedUp = deck[top--];
    Continue(EUCHRE_NEXT_BIDDER, 50);
}

void EuchreGame::NextBidder()
{
    current = EuchreNextSeat(current);
    if (IsHuman(current)) {
        m_host.OpenBidDialog(round);
        return;
    }
    bool goAlone = false;
    const int choice = m_chooser.ChooseBid(*this, &goAlone);
    SubmitBid(choice, goAlone);
}

// Expects bid, alone and current to be set. A dealer's pass ends the round: after the first the
// turned-up card goes, after the second the hand is thrown in and the next dealer deals.
void EuchreGame::ApplyBid()
{
    const bool human = IsHuman(current);
    if (human)
        freshGame = false;
    players[current].shownBid = bid;
    if (bid == EUCHRE_PASS) {
        if (current == dealer)
            ++round;
        if (round == 2)
            upcard = EMPTY_CARD;
        if (round == 3) {
            m_host.SetNextState(EUCHRE_START_HAND);
            Talk(13);
            return;
        }
        m_host.SetNextState(EUCHRE_NEXT_BIDDER);
        if (human)
            m_host.Resume(0);
        else
            Talk(6);
        return;
    }
    if (bid == EUCHRE_ORDER_UP)
        freshGame = false;
    // A second-round bid is itself the suit number; an order takes the suit of the turned-up card.
    trump = bid == EUCHRE_ORDER_UP ? EuchreSuitOf(turnedUp) : bid;
    trick.trump = trump;
    maker = current;
    if (!alone) {
        trick.numPlayers = 4;
        // After an order the dealer acts next, to pick up; otherwise the seat to his left leads.
        current = bid == EUCHRE_ORDER_UP ? dealer : EuchreNextSeat(dealer);
        m_host.SetNextState(bid == EUCHRE_ORDER_UP ? EUCHRE_PICK_UP : EUCHRE_START_PLAY);
    } else {
        trick.numPlayers = 3;
        m_host.SetNextState(human ? EUCHRE_SIT_OUT : EUCHRE_ALONE_TALK);
        current = EuchrePartnerSeat(maker);
    }
    if (human) {
        m_host.Resume(0);
    } else if (bid != EUCHRE_ORDER_UP) {
        // The suit picks the phrase: a bid of 2, diamonds, gives 16.
        Talk(14 + bid);
    } else if (maker == dealer) {
        Talk(1);
    } else {
        Talk(EuchrePartnerSeat(maker) == dealer ? 3 : 5);
    }
}

void EuchreGame::SitOutPartner()
{
    current = EuchrePartnerSeat(maker);
    // The dealer still picks up when a lone maker ordered the card, unless he is the sitting
    // partner. With maker 0 and dealer 2 the card is dropped and seat 1 is set to lead.
    if (bid == EUCHRE_ORDER_UP && current != dealer) {
        current = dealer;
        Continue(EUCHRE_PICK_UP, 0);
        return;
    }
    upcard = EMPTY_CARD;
    current = EuchreNextSeat(maker);
    Continue(EUCHRE_START_PLAY, 0);
}

void EuchreGame::DealerTakesUpcard()
{
    // The hand now holds six cards until the discard; upcard is emptied in DiscardCard.
    players[dealer].hand.AddCard(upcard, EUCHRE_NO_TRUMP, false, Options().sortOrder);
    m_host.PlaySound(EUCHRE_SOUND_PLAY);
    if (IsHuman(dealer)) {
        humanMayAct = true;
        m_host.ShowDiscardTray();
        return;
    }
    SubmitDiscard(m_chooser.ChooseDiscard(*this));
}

int EuchreGame::FirstLeader() const
{
    if (!alone)
        return EuchreNextSeat(dealer);
    if (!Options().loneLeadFromDealerLeft)
        return EuchreNextSeat(maker);
    const int left = EuchreNextSeat(dealer);
    // With dealer 1 and maker 0 alone, seat 2 sits out, so the lead passes to seat 3, the dealer's
    // partner.
    return left == SitterOut() ? EuchrePartnerSeat(dealer) : left;
}

void EuchreGame::DiscardCard(CardCode card)
{
    discarded = card;
    upcard = EMPTY_CARD;
    players[dealer].hand.RemoveCard(card);
    current = FirstLeader();
    m_host.SetNextState(EUCHRE_START_PLAY);
    m_host.RunPickUpScript();
}

void EuchreGame::StartPlay()
{
    // SitOutPartner sets the lead to the maker's left, so this option has to be applied again
    // here.
    if (alone && Options().loneLeadFromDealerLeft)
        current = FirstLeader();
    ResumePlay();
}

void EuchreGame::ResumePlay()
{
    const EuchreOptions options = Options();
    // Hands were sorted without a trump until now. The human's is sorted again, since trump is
    // known and may change the order.
    for (int seat = 0; seat < EUCHRE_SEATS; ++seat)
        if (IsHuman(seat) && seat != SitterOut())
            players[seat].hand.Resort(trump, options.sortOrder);
    for (int i = 0, seat = current; i < EUCHRE_SEATS; ++i, seat = EuchreNextSeat(seat))
        orderOfPlay[i] = seat;
    // This also switches the plates to trick counts and hides the sitting partner's hand.
    trickCountsShown = true;
    Continue(EUCHRE_NEXT_PLAY, 0);
}

void EuchreGame::NextPlay()
{
    if (IsHuman(current)) {
        humanMayAct = true;
        return;
    }
    SubmitPlay(m_chooser.ChoosePlay(*this));
}

void EuchreGame::CardArrived()
{
    // The card leaves its flight and joins the trick in the same step, so a refresh shows it once.
    humanMayAct = cardInFlight = false;
    trick.AddCard(playedCard, current, players, GetSkill(current));
    if (trick.IsFull())
        Continue(EUCHRE_COMPLETE_TRICK, GetTableContext().GetPlayDelay(3));
    else
        Continue(EUCHRE_END_TRICK, 0);
}

void EuchreGame::CompleteTrick()
{
    const int winner = trick.lastWinnerSeat;
    // The winner is known from the cards added so far; this call books the trick, and a figure
    // comments on it if it was a deciding one.
    const bool deciding = trick.CompleteTrick(players);
    m_host.SetNextState(EUCHRE_SWEEP);
    if (!deciding) {
        m_host.Resume(0);
        return;
    }
    if (trick.tricksPlayed != 5)
        Talk(IsOnMakingTeam(winner) ? 8 : 9);
    else
        Talk(IsOnMakingTeam(winner) ? 11 : 9);
}

void EuchreGame::Sweep()
{
    const int winner = trick.lastWinnerSeat;
    int sound = EUCHRE_SOUND_PLAY;
    // A team can have five tricks just after the last one, so the march sound comes at the end of
    // a hand.
    if (IsOnMakingTeam(winner) && TeamTricks(winner) == 5)
        sound = IsHuman(winner) || IsHuman(EuchrePartnerSeat(winner)) ? EUCHRE_SOUND_MARCH_HUMAN
                                                                       : EUCHRE_SOUND_MARCH;
    m_host.PlaySound(sound);
    m_host.SetNextState(EUCHRE_END_TRICK);
    m_host.RunSweepCardsScript(winner);
}

void EuchreGame::EndTrick()
{
    // Reached after a single card as well as after a sweep. A full trick is recorded and its
    // winner leads; otherwise the turn moves on.
    if (trick.IsFull()) {
        for (const EuchreTrickCard& played : trick.Cards())
            playedCards.push_back(played.card);
        trick.ClearCards();
        current = trick.lastWinnerSeat;
    } else {
        AdvanceCurrentPlayer();
    }
    Continue(trick.tricksPlayed == 5 ? EUCHRE_SCORE_HAND : EUCHRE_NEXT_PLAY, 0);
}

void EuchreGame::ScoreHand()
{
    const int winner = GetHandWinner();
    const int tricks = TeamTricks(winner);
    const bool makers = IsOnMakingTeam(winner);
    int points = 0;
    // Makers get 1 point for three or four tricks, 2 for five and 4 for five alone; defenders get
    // 2 for three or more.
    if (tricks == 5)
        points = makers && alone ? 4 : 2;
    else if (tricks >= 3)
        points = makers ? 1 : 2;
    else
        VEK_ASSERT(false, "EuchreGame");
    players[winner].AddPoints(players[EuchrePartnerSeat(winner)], points);
    const int target = GetTargetScore();
    const bool southWon = players[0].GetScore(target) >= target;
    gameOver = southWon || players[1].GetScore(target) >= target;
    // A win by West and East also goes to the standings state; gameOver then tells the display to
    // use the win dialog.
    m_host.SetNextState(southWon ? EUCHRE_WIN : EUCHRE_STANDINGS);
    if (gameOver)
        Talk(12);
    else if (alone && !IsHuman(maker))
        Talk(TeamTricks(maker) > 2 ? 20 : 21);
    else if (tricks == 5)
        Talk(10);
    else
        Talk(RandomBelow(2) == 0 ? 19 : 18);
}

void EuchreGame::EndGame()
{
    // Statistics count finished games alone, and a win is counted for South's team. The new game
    // below is prepared in either case.
    if (gameOver) {
        TableContext& context = GetTableContext();
        if (u8* block = context.GetGameSpecificSettings(EUCHRE_GAME_ID)) {
            SetEuchreSetting(block, EUCHRE_GAMES_PLAYED, GetEuchreSetting(block, EUCHRE_GAMES_PLAYED) + 1);
            const int target = GetTargetScore();
            if (players[0].GetScore(target) >= target)
                SetEuchreSetting(block, EUCHRE_GAMES_WON, GetEuchreSetting(block, EUCHRE_GAMES_WON) + 1);
        }
        context.SaveLoggedInPlayer();
    }
    newGamePending = true;
    trickCountsShown = false;
    for (EuchrePlayer& player : players)
        player.shownBid = EUCHRE_NO_BID_SHOWN;
    Continue(EUCHRE_START_HAND, 0);
}
