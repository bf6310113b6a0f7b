// The deal and the hand's flow of five-card draw, state by state, with the betting action steps
// and the human's answers; and the driver that runs them without a screen.
#include "games/poker/table/PokerFlow.h"

#include "base/Assert.h"
#include "base/RandomNumbers.h"
#include "card/TableContext.h"
#include "games/poker/ai/PokerAIDecision.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerGameSource.h"
#include "games/poker/model/PokerHand.h"
#include "games/poker/ai/PokerPlayer.h"

#include <algorithm>

namespace {
constexpr const char* kFlowSource = "card\\pkrflow";
// Answer of a betting step that was run only for its hs.nTalkCode. It is no pot index or pot code,
// and state 10, which asks for dry runs, drops it.
constexpr i16 kDryRun = -99;

// The flow carries on after a report, so a call site that cannot go on normally must pick its own
// fallback state or return.
bool Report(const char* expression, int line)
{
    Assert(expression, kFlowSource, line);
    return false;
}

// Ranks the hand for high: used for the openers rule, the showdown and the choice of remarks. It
// must be taken with the same flags everywhere, or a hand could open by one ranking and be judged
// by another.
PokerHandValue HighValue(const PokerPlayer& p)
{
    PokerHandValue value;
    p.MakePokerHand().Evaluate(value, true, true, true, true, false, false, false);
    return value;
}

// The lowball ranking, which ShowHand gives to the pot in place of HighValue when the low hand
// wins.
PokerHandValue LowValue(const PokerPlayer& p)
{
    PokerHandValue value;
    p.MakePokerHand().Evaluate(value, false, false, true, false, false, false, false);
    return value;
}

// The lowest hand that may open under the openers rule. The tests use less-than, so a pair of
// jacks itself passes and a pair of tens does not.
const PokerHandValue kJacksToOpen{OnePair, JackValue};

// Asked of a seat only when it holds a human, so that a table of computers asks nothing of a
// human it does not have.
bool IsTableHuman(const PokerGame& game, const PokerPlayer& p)
{
    return p.GetPlayerType() == PokerPlayer::HUMANPLAYER && game.IsHumanPlayer(&p);
}

// An all-in player still counts: he can bet no more, but he draws cards and takes part in the
// showdown.
bool InHand(const PokerPlayer& p)
{
    return p.GetPlayerStatus() != PokerPlayer::NOTPLAYING && p.GetPlayerStatus() != PokerPlayer::FOLDED;
}
}  // namespace

void PokerFlowCue::Wait(i32 ticks)
{
    (void)ticks;
    // The wait is not timed here. A talk that asks this script to wait has its cue raised at once,
    // so a state that ends in OnCue does not stall the driver.
    flow.Cue();
}

PokerFlow::PokerFlow(PokerGame& game, PokerComputerPlayer& ai) : game(game), ai(ai), cueScript(*this) {}

PokerPlayer& PokerFlow::Current() const { return *game.GetPlayer(game.GetCurrentPlayer()); }

// A pot index that maps to no seat pays nobody: the finder's answer of seat 0 is not trusted.
PokerPlayer* PokerFlow::SeatOfPot(int potIndex, i32 chips)
{
    // Pot indexes number the players dealt in, not the seats: with seats 0, 2 and 5 in the hand,
    // index 1 is seat 2. Seats left out hold -1, so a negative index must be kept from matching
    // them. The chips argument only tells the listener what went unpaid; callers that merely look
    // up a seat pass 0.
    for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat) {
        PokerPlayer* p = game.GetPlayer(seat);
        if (p && p->GetPotIndex() == potIndex && potIndex >= 0)
            return p;
    }
    game.FindSeatByPotIndex(potIndex);
    if (listener)
        listener->OnUnpaid(potIndex, chips);
    return nullptr;
}

// From the dealer's seat, at least one step, until the seat's player is not out of the hand
// (or, for a betting round without blinds, is active).
void PokerFlow::FirstAfterDealer(bool bActiveOnly)
{
    // The loop is bounded by the number of seats, so a table with no fitting player ends the
    // search instead of circling. Callers that depend on the result check the status themselves,
    // as deal state 6 does.
    game.SetCurrentPlayer(game.GetDealer());
    for (int step = 0; step < PokerPlayer::MAX_POKER_PLAYERS; ++step) {
        const PokerPlayer& p = *game.GetPlayer(game.AdvanceCurrentPlayer());
        if (bActiveOnly ? p.GetPlayerStatus() == PokerPlayer::ACTIVE : p.GetPlayerStatus() != PokerPlayer::NOTPLAYING)
            return;
    }
}

// Bet sizes, like the pot's counts, are in chip units; they are multiplied by GetChipValue before
// they touch a player's money.
i32 PokerFlow::RoundFixedSize() const { return hs.bAfterDraw ? game.GetBetAfterDraw() : game.GetBetBeforeDraw(); }

i32 PokerFlow::RoundMaximum() const
{
    return hs.bAfterDraw ? game.GetLimitMaximumAfterDraw() : game.GetLimitMaximumBeforeDraw();
}

// Asks whether an amount, in chip units, is large enough to remark on. The bar is random, so the
// same pot may pass once and fail the next time. With four dealt in, each draw gives 0 to 7, and
// the amount must exceed 5 to 19 times the maximum after the draw.
bool PokerFlow::PassesBigTest(i32 amount) const
{
    const int n = hs.nPlayersDealtIn;
    const i32 times = RandomBelow(2 * n) + RandomBelow(2 * n) + 5;
    return amount > times * game.GetLimitMaximumAfterDraw();
}

// The counterpart for small pots, measured by the bet before the draw. With four to seven dealt
// in, n / 4 is 1, both draws are 0 and the bar is three bets; with eight it lies between three and
// five.
bool PokerFlow::PassesSmallTest(i32 amount) const
{
    const int n = hs.nPlayersDealtIn;
    const i32 times = RandomBelow(n / 4) + RandomBelow(n / 4) + 3;
    return amount < times * game.GetBetBeforeDraw();
}

// Callers take the player's chips first and tell the pot afterwards, so a listener sees the new
// stack beside a pot that does not yet hold this action. Paid and raise are money, not chip units.
void PokerFlow::Notify(int action, i32 paid, i32 raise, bool allIn)
{
    if (listener)
        listener->OnAction(game.GetCurrentPlayer(), action, paid, raise, allIn);
}

// ---- Betting action steps ----

i16 PokerFlow::CurrentPlayerAntes()
{
    // Takes one ante and returns the pot's answer: the pot index of the next player to ante, or a
    // negative code that deal state 5 sorts out.
    PokerPlayer& p = Current();
    const i32 v = game.GetChipValue();
    const i32 a = game.GetAnte() * hs.nAnteMultiplier;
    // Whole units only: 23 in money at a chip value of 5 is 4 units.
    hs.lPlayerUnits = p.GetChips() / v;
    i16 answer;
    // The test is strict, so a player who holds exactly the ante goes all in with it: an ante of 2
    // and a stack of 2 units takes the other branch.
    if (hs.lPlayerUnits > a) {
        p.SubtractChips(a * v);
        p.ShowChips(false);
        answer = game.thePot.PayAnte();
        game.AddToPot(a * v);
        if (listener)
            listener->OnAnte(game.GetCurrentPlayer(), a * v, false);
    } else {
        const i32 units = hs.lPlayerUnits;
        p.SubtractChips(units * v);
        p.ShowChips(false);
        p.SetPlaque(9, 0);
        p.SetPlayerStatus(PokerPlayer::ALLIN);
        answer = game.thePot.PayPartialAnte(units);
        game.AddToPot(units * v);
        if (listener)
            listener->OnAnte(game.GetCurrentPlayer(), units * v, true);
    }
    return answer;
}

// Pays what the pot asks of the current player, or all he has when that is no more. The return
// value is the pot's answer and decides who moves next.
i16 PokerFlow::CurrentPlayerCalls(bool bDryRun)
{
    PokerPlayer& p = Current();
    const i32 v = game.GetChipValue();
    const i32 c = game.thePot.GetChipsToCall();
    hs.lPlayerUnits = p.GetChips() / v;
    // Set ahead of the dry-run return, because the talk code is what a dry run is made for; no
    // chips, status or pot may change before that return.
    hs.nTalkCode = 3;
    if (bDryRun)
        return kDryRun;
    // Having exactly the amount counts as all in: 6 to call with 6 units left calls with
    // CallAllIn(6).
    if (hs.lPlayerUnits <= c) {
        const i32 units = hs.lPlayerUnits;
        p.SubtractChips(units * v);
        p.ShowChips(false);
        p.SetPlaque(9, 0);
        p.SetPlayerStatus(PokerPlayer::ALLIN);
        Notify(PokerGame::ACTION_CALL, units * v, 0, true);
        const i16 answer = game.thePot.CallAllIn(units);
        game.AddToPot(units * v);
        return answer;
    }
    p.SubtractChips(c * v);
    p.ShowChips(false);
    p.SetPlaque(3, 0);
    Notify(PokerGame::ACTION_CALL, c * v, 0, false);
    const i16 answer = game.thePot.Call();
    game.AddToPot(c * v);
    return answer;
}

i16 PokerFlow::CurrentPlayerBets(bool bDryRun, i32 lBetChips)
{
    PokerPlayer& p = Current();
    const i32 v = game.GetChipValue();
    // A size below 1 means that none was chosen, and the round's fixed bet is used. Games with
    // limit type 0 pass 0 for this reason.
    const i32 b = lBetChips >= 1 ? lBetChips : RoundFixedSize();
    hs.lPlayerUnits = p.GetChips() / v;
    hs.nTalkCode = 4;
    // A stack no larger than the bet goes in whole, so the bet made may be smaller than the one
    // asked for: a bet of 10 from 7 units becomes 7.
    if (hs.lPlayerUnits <= b) {
        if (bDryRun)
            return kDryRun;
        const i32 units = hs.lPlayerUnits;
        p.SubtractChips(units * v);
        p.ShowChips(false);
        p.SetPlaque(9, 0);
        p.SetPlayerStatus(PokerPlayer::ALLIN);
        Notify(PokerGame::ACTION_BET, units * v, 0, true);
        const i16 answer = game.thePot.BetAllIn(units);
        game.AddToPot(units * v);
        return answer;
    }
    // Marks who opened the first round; WinWithoutShowdown shows the winner's cards if he bears
    // this mark.
    if (!hs.bAfterDraw && game.GetJacksToOpen() != 0)
        p.bOpened = true;
    if (bDryRun)
        return kDryRun;
    p.SubtractChips(b * v);
    p.ShowChips(false);
    // In the blinds game forced bets are already in before the draw, and the plaque is the one
    // used for a raise.
    p.SetPlaque(!hs.bAfterDraw && game.GetLimitType() == 0 ? 2 : 1, b * v);
    Notify(PokerGame::ACTION_BET, b * v, 0, false);
    const i16 answer = game.thePot.Bet(b);
    game.AddToPot(b * v);
    return answer;
}

// Raises by the given or fixed size on top of the call. A stack that cannot carry this is settled
// in two steps: first it may become a plain call, then an all-in raise of whatever is left beyond
// the call. With 4 to call, a raise of 10 and 20 units, the player pays 14.
i16 PokerFlow::CurrentPlayerRaises(bool bDryRun, i32 lRaiseChips)
{
    PokerPlayer& p = Current();
    const i32 v = game.GetChipValue();
    const i32 a = lRaiseChips >= 1 ? lRaiseChips : RoundFixedSize();
    const i32 c = game.thePot.GetChipsToCall();
    hs.lPlayerUnits = p.GetChips() / v;
    // Nothing would be left to raise with. The call sets its own talk code, which is why code 6 is
    // assigned only after both redirections.
    if (hs.lPlayerUnits <= c)
        return CurrentPlayerCalls(bDryRun);
    if (hs.lPlayerUnits <= c + a) {
        // For a chosen size, a remainder below the minimum bet is no raise: with 4 to call, 9
        // units and a minimum of 6, the 5 left over are too few and the player just calls. With a
        // minimum of 5 he raises all in by 5.
        if (lRaiseChips >= 1 && hs.lPlayerUnits - c < game.GetLimitMinimumBet())
            return CurrentPlayerCalls(bDryRun);
        hs.nTalkCode = 6;
        if (bDryRun)
            return kDryRun;
        const i32 units = hs.lPlayerUnits;
        p.SubtractChips(units * v);
        p.ShowChips(false);
        p.SetPlaque(9, 0);
        p.SetPlayerStatus(PokerPlayer::ALLIN);
        Notify(PokerGame::ACTION_RAISE, units * v, (units - c) * v, true);
        const i16 answer = game.thePot.RaiseAllIn(units - c);
        game.AddToPot(units * v);
        return answer;
    }
    hs.nTalkCode = 6;
    if (bDryRun)
        return kDryRun;
    p.SubtractChips((c + a) * v);
    p.ShowChips(false);
    p.SetPlaque(2, a * v);
    Notify(PokerGame::ACTION_RAISE, (c + a) * v, a * v, false);
    const i16 answer = game.thePot.Raise(a);
    game.AddToPot((c + a) * v);
    return answer;
}

// The first blind, paid without a choice and so without a dry run. A stack no larger than the
// blind goes all in. The answer names the player after the blind, who is the one to pay the forced
// raise when more than two are in.
i16 PokerFlow::CurrentPlayerForcedBet(i32 lBetChips)
{
    PokerPlayer& p = Current();
    const i32 v = game.GetChipValue();
    hs.lPlayerUnits = p.GetChips() / v;
    if (hs.lPlayerUnits <= lBetChips) {
        const i32 units = hs.lPlayerUnits;
        p.SubtractChips(units * v);
        p.ShowChips(false);
        p.SetPlaque(9, 0);
        p.SetPlayerStatus(PokerPlayer::ALLIN);
        hs.nTalkCode = 7;
        if (listener)
            listener->OnBlind(game.GetCurrentPlayer(), units * v, true);
        const i16 answer = game.thePot.BetAllIn(units);
        game.AddToPot(units * v);
        return answer;
    }
    p.SubtractChips(lBetChips * v);
    p.ShowChips(false);
    p.SetPlaque(6, lBetChips * v);
    hs.nTalkCode = 0;
    if (listener)
        listener->OnBlind(game.GetCurrentPlayer(), lBetChips * v, false);
    const i16 answer = game.thePot.ForcedBet(lBetChips, true);
    game.AddToPot(lBetChips * v);
    return answer;
}

i16 PokerFlow::CurrentPlayerForcedRaise()
{
    PokerPlayer& p = Current();
    const i32 v = game.GetChipValue();
    const i32 c = game.thePot.GetChipsToCall();
    // The forced raise fills the first blind up to the bet before the draw: with 5 to call and a
    // bet of 10, d is 5 and the player pays 10 in all.
    const i32 d = game.GetBetBeforeDraw() - c;
    hs.lPlayerUnits = p.GetChips() / v;
    if (hs.lPlayerUnits <= c + d) {
        const i32 units = hs.lPlayerUnits;
        p.SubtractChips(units * v);
        p.ShowChips(false);
        p.SetPlaque(9, 0);
        p.SetPlayerStatus(PokerPlayer::ALLIN);
        hs.nTalkCode = 7;
        if (listener)
            listener->OnBlind(game.GetCurrentPlayer(), units * v, true);
        // A short stack may not even cover the call. With 5 to call, 4 units make an all-in call,
        // while 7 units make an all-in raise of 2.
        const i16 answer = units <= c ? game.thePot.CallAllIn(units) : game.thePot.RaiseAllIn(units - c);
        game.AddToPot(units * v);
        return answer;
    }
    p.SubtractChips((c + d) * v);
    p.ShowChips(false);
    p.SetPlaque(7, d * v);
    hs.nTalkCode = 0;
    if (listener)
        listener->OnBlind(game.GetCurrentPlayer(), (c + d) * v, false);
    const i16 answer = game.thePot.ForcedRaise(d, true);
    game.AddToPot((c + d) * v);
    return answer;
}

// Gives the raise in money for the fixed-limit question: what remains after the call, but no more
// than the round's bet. With 30 units, 4 to call, a bet of 10 and a chip value of 5 the answer is
// 50; a stack that cannot cover the call gives 0.
i32 PokerFlow::GetCurrentPlayerRaiseLimit()
{
    const i32 v = game.GetChipValue();
    const i32 s = Current().GetChips() / v - game.thePot.GetChipsToCall();
    if (s < 0)
        return 0;
    const i32 fixed = RoundFixedSize();
    return s > fixed ? fixed * v : s * v;
}

// Returns an action code for a computer, 5 when the human at this table must be asked, and 6 when
// the move of another human is awaited. Hand state 5 acts on these codes.
int PokerFlow::ChooseCurrentPlayerAction()
{
    PokerPlayer& p = Current();
    if (p.GetPlayerType() == PokerPlayer::COMPUTERPLAYER) {
        if (p.GetPlayerStatus() != PokerPlayer::ACTIVE)
            Report("player->GetPlayerStatus() == ACTIVE", __LINE__);
        if (game.GetGameNumber() != PokerGame::DRAW_5_CARD)
            Report("pokerGame->GetGameNumber() == DRAW_5_CARD", __LINE__);
        int code;
        if (game.GetHighlowType() == PokerGame::LOW) {
            code = ai.LowballAIChooseAction(!hs.bAfterDraw, hs.nPlayersDealtIn, hs.nPlayersInHand);
        } else {
            code = ai.DrawAIChooseAction(!hs.bAfterDraw, hs.nPlayersDealtIn, hs.nPlayersInHand, hs.nAnteMultiplier);
            // The computer's choice does not settle whether it may open, so a bet on less than a
            // pair of jacks is turned into a check here.
            if (!hs.bAfterDraw && game.GetJacksToOpen() != 0 && code == PokerGame::ACTION_BET &&
                HighValue(p) < kJacksToOpen)
                code = PokerGame::ACTION_CHECK;
        }
        // The size is chosen along with the action and kept on the player; state 5 fetches it from
        // there for the bet or raise.
        if (game.GetLimitType() == 1 && (code == PokerGame::ACTION_BET || code == PokerGame::ACTION_RAISE))
            p.SetDesiredLimitBetOrRaiseChips(p.ChooseLimitBetOrRaiseChips(game.GetLimitMinimumBet(), RoundMaximum()));
        if (listener)
            listener->OnDecision(game.GetCurrentPlayer());
        return code;
    }
    if (p.GetPlayerType() == PokerPlayer::HUMANPLAYER) {
        if (!IsTableHuman(game, p))
            return 6;
        if (p.GetPlayerStatus() != PokerPlayer::ACTIVE)
            Report("player->GetPlayerStatus() == ACTIVE", __LINE__);
        return 5;
    }
    Report("0", __LINE__);
    return PokerGame::ACTION_FOLD;
}

// ---- The human's answers ----

void PokerFlow::AnswerAnte(bool bAnte)
{
    shDialogAnswer[POKER_DIALOG_ANTE] = bAnte ? 1 : 2;
    // The status is settled before the deal starts, because deal state 0 leaves out whoever is
    // NOTPLAYING. Agreeing to ante does not help a player without enough chips. The hand is
    // counted as played in either case.
    if (PokerPlayer* human = game.GetHumanPlayer())
        human->SetPlayerStatus(bAnte && human->HasEnoughChips() ? PokerPlayer::ACTIVE : PokerPlayer::NOTPLAYING);
    game.SetHandsPlayed(game.GetHandsPlayed() + 1);
    StartDeal();
}

// Sets the driver to the first deal state: nScript is 0 for the deal, 1 for the hand and -1 when
// nothing is left to run. Only the driver's position is reset here; deal state 0 resets the counts
// of the hand.
void PokerFlow::StartDeal()
{
    question = PokerQuestion();
    game.AdjustStakes();
    // A fresh deal script, as the table makes one for every hand.
    nScript = 0;
    nState = 0;
    bCued = false;
}

// The answers share one order: store the answer, clear the question, then cue. The flow already
// stands in the state that reads the answer, and Run refuses to go on while a question is set.
void PokerFlow::AnswerMakePlay(i16 answer)
{
    shDialogAnswer[POKER_DIALOG_MAKEPLAY] = answer;
    question = PokerQuestion();
    Cue();
}

void PokerFlow::AnswerBet(bool bOk, i32 dollars)
{
    shDialogAnswer[POKER_DIALOG_BET] = bOk ? POKER_ANSWER_OK : POKER_ANSWER_CANCEL;
    // Kept in money as the dialog gives it; state 7 converts it to chip units.
    lBetAmount = dollars;
    question = PokerQuestion();
    Cue();
}

void PokerFlow::AnswerDiscards(const bool marks[5])
{
    for (int i = 0; i < 5; ++i)
        bDiscardMarks[i] = marks[i];
    shDialogAnswer[POKER_DIALOG_DISCARD] = 1;
    question = PokerQuestion();
    Cue();
}

// ---- The deal ----

PokerFlowStep PokerFlow::DealState(int state)
{
    // Each call runs one state and returns the next one with its wait. State 0 seats the players,
    // 1 and 2 prepare cards and pot, 3 to 5 collect antes one player at a time, 6 deals one card
    // per visit and 8 ends the deal.
    if (listener)
        listener->OnState(0, state);
    PokerPot& pot = game.thePot;
    switch (state) {
    case 0: {
        game.ClearTable(true);
        hs.bBettingOver = false;
        // The last hand's draw is over: the cards of this deal are no replacements.
        hs.bAfterDraw = false;
        hs.nPlayersDealtIn = hs.nPlayersInHand = 0;
        // Seats taking part get pot indexes in seat order, counted from 0 without gaps, since the
        // pot is set up for nPlayersDealtIn players. A seat that was NOTPLAYING beforehand stays
        // out even with enough chips.
        for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat) {
            PokerPlayer& p = *game.GetPlayer(seat);
            p.bOpened = false;
            if (p.GetPlayerType() != PokerPlayer::EMPTYSEAT && p.HasEnoughChips() &&
                p.GetPlayerStatus() != PokerPlayer::NOTPLAYING) {
                ai.StartHand(seat);
                p.SetPlayerStatus(PokerPlayer::ACTIVE);
                p.SetPotIndex(hs.nPlayersDealtIn);
                p.SetTournamentAttitude();
                p.CountHandDealt();
                ++hs.nPlayersDealtIn;
                ++hs.nPlayersInHand;
            } else {
                p.SetPlayerStatus(PokerPlayer::NOTPLAYING);
                p.SetPotIndex(-1);
            }
        }
        if (hs.nPlayersDealtIn < 2) {
            if (listener)
                listener->OnNoHand();
            // State 8 ends the deal without cards, and hand state 0 makes the same test and goes
            // straight to the end of the hand.
            return PokerFlowStep::After(8, 0);
        }
        if (game.IsCasinoTournamentInProgress()) {
            game.CountTournamentRound();
            game.UpdateTournamentDisplay();
        }
        game.ShowHandsText();
        // Under dealer's choice the deal does not move the dealer on.
        if (game.GetGameChoice() != PokerGame::DEALERS_CHOICE)
            game.AdvanceDealer();
        FirstAfterDealer(false);
        return PokerFlowStep::After(1, 0);
    }
    case 1:
        game.ShowDealerMarker();
        game.ShuffleForDeal(true);
        if (listener)
            listener->OnHandStart();
        return PokerFlowStep::After(2, 90);
    case 2:
        hs.nDealRound = hs.nDealCount = 0;
        // This needs the count from state 0, and it must come before the first ante or blind.
        pot.Initialize(static_cast<i16>(hs.nPlayersDealtIn));
        game.AddToPot(0);
        // Limit type 0 plays with blinds, which hand state 2 collects, so the ante round is passed
        // over.
        return PokerFlowStep::After(game.GetLimitType() == 0 ? 6 : 3, 0);
    case 3:
        hs.nAnteMultiplier = 1;
        if (hs.nPlayersDealtIn < 2)
            return PokerFlowStep::After(6, 0);
        pot.StartAnteRound(game.GetAnte() * hs.nAnteMultiplier, static_cast<i16>(Current().GetPotIndex()));
        return PokerFlowStep::After(4, 0);
    case 4:
        // The ante is taken now, but the answer is judged in state 5, after the pause. If more
        // antes are due, state 5 moves the current player and comes back here.
        hs.nNextPlayer = CurrentPlayerAntes();
        game.PlayChipSound();
        return PokerFlowStep::After(5, 15);
    case 5:
        if (hs.nNextPlayer == PokerPot::ENDOFROUND) {
            FirstAfterDealer(false);
            return PokerFlowStep::After(6, 0);
        }
        if (hs.nNextPlayer == PokerPot::NOMOREBETTING) {
            FirstAfterDealer(false);
            hs.shDealSeat = game.GetCurrentPlayer();
            // When the antes leave no further betting, the pot's refund is returned at once. The
            // hand goes on with cards, and bBettingOver makes hand state 3 skip its rounds.
            const i32 refund = pot.GetRefundChips();
            if (refund > 0) {
                if (PokerPlayer* r = SeatOfPot(pot.GetRefundPlayer(), refund * game.GetChipValue())) {
                    r->AddChips(refund * game.GetChipValue());
                    r->ShowChips(false);
                    if (listener)
                        listener->OnRefund(r->GetSeatNumber(), refund * game.GetChipValue(), false);
                }
                game.ShowPotTotal();
            }
            hs.bBettingOver = true;
            return PokerFlowStep::After(6, 0);
        }
        if (hs.nNextPlayer >= 0) {
            if (PokerPlayer* next = SeatOfPot(hs.nNextPlayer, 0))
                game.SetCurrentPlayer(next->GetSeatNumber());
            return PokerFlowStep::After(4, 0);
        }
        Report("0", __LINE__);
        return PokerFlowStep::After(6, 0);
    case 6: {
        game.ArrangeHands(static_cast<i16>(hs.shDealSeat), true);
        // FirstAfterDealer ends on a player who is out only when it found nobody to deal to; the
        // deal then starts over.
        if (Current().GetPlayerStatus() == PokerPlayer::NOTPLAYING) {
            // Starting over would lose what the players put in: each gets it back first.
            if (pot.IsInitialized())
                for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat) {
                    PokerPlayer& p = *game.GetPlayer(seat);
                    const int index = p.GetPotIndex();
                    if (index < 0)
                        continue;
                    const i32 back = pot.GetChipsInPot(static_cast<i16>(index)) * game.GetChipValue();
                    if (back > 0) {
                        p.AddChips(back);
                        p.ShowChips(false);
                        if (listener)
                            listener->OnRefund(seat, back, true);
                    }
                }
            // Released after the loop, because the refunds are read from the pot.
            pot.ReleaseArrays();
            return PokerFlowStep::After(0, 0);
        }
        PokerPlayer& receiver = Current();
        hs.shDealSeat = game.GetCurrentPlayer();
        DealOne(receiver);
        // Players who went all in on the ante still get their cards; only those out of the hand
        // are passed over.
        for (int step = 0; step < PokerPlayer::MAX_POKER_PLAYERS; ++step)
            if (game.GetPlayer(game.AdvanceCurrentPlayer())->GetPlayerStatus() != PokerPlayer::NOTPLAYING)
                break;
        // With four players the count wraps after each fourth card, and the fifth round is
        // complete after 20 visits; the deal then moves on to state 8.
        if (++hs.nDealCount == hs.nPlayersDealtIn) {
            hs.nDealCount = 0;
            ++hs.nDealRound;
        }
        return PokerFlowStep::OnCue(hs.nDealRound < 5 ? 6 : 8);
    }
    case 8:
        game.ArrangeHands(-1, true);
        return PokerFlowStep::End();
    default:
        return PokerFlowStep::End();
    }
}

// One card to the player, face down; the listener hears of it and of a reshuffle it caused.
void PokerFlow::DealOne(PokerPlayer& receiver)
{
    // The sizes before and after tell whether a card really came. It is read from the front of the
    // hand, and drawGot collects it only during the draw, which is why bAfterDraw must be false
    // while the first five are dealt.
    const size_t before = receiver.GetHand().size();
    const int reshuffles = game.GetReshuffleCount();
    game.DealCards(&receiver, 1, false, false, 0, false);
    if (receiver.GetHand().size() > before && hs.bAfterDraw)
        drawGot.push_back(*receiver.GetHand().front());
    if (!listener)
        return;
    if (receiver.GetHand().size() > before)
        listener->OnDealt(receiver.GetSeatNumber());
    if (game.GetReshuffleCount() != reshuffles)
        listener->OnReshuffle();
}

// ---- The hand's flow: betting ----

void PokerFlow::AskMakePlay()
{
    // Gathers what the play dialog needs. The player's chips and the raise limit are money, while
    // toCall is in chip units. A case that none of the branches below covers keeps the question's
    // default limit.
    PokerPlayer& p = Current();
    PokerPot& pot = game.thePot;
    const i32 v = game.GetChipValue();
    question = PokerQuestion();
    question.kind = POKER_DIALOG_MAKEPLAY;
    question.chips = p.GetChips();
    question.toCall = pot.GetChipsToCall();
    question.raisePossible = pot.IsRaisePossible();
    question.checkOrBetPossible = pot.IsCheckOrBetPossible();
    if (game.GetLimitType() == 0) {
        question.raiseLimit = GetCurrentPlayerRaiseLimit();
        question.fixedBeforeDraw = !hs.bAfterDraw;
    } else if (!hs.bAfterDraw && question.checkOrBetPossible && game.GetJacksToOpen() != 0) {
        question.raiseLimit = -1;
        // The player may still check or fold; the flag tells the dialog that his hand is below a
        // pair of jacks.
        question.cannotOpen = HighValue(p) < kJacksToOpen;
    } else if (!question.checkOrBetPossible && question.toCall >= p.GetChips() / v) {
        // The call takes his whole stack, so there is nothing to raise with: 8 to call with 8
        // units gives 0.
        question.raiseLimit = 0;
    }
}

void PokerFlow::SendBettingMove()
{
    // The move goes through the game, and state 8 reads it back from the player. The moves of
    // another human reach the flow at that same state.
    game.SendAction(1, hs.lBetOrRaiseChips, static_cast<i8>(hs.nAction));
}

// The player leaves the hand first and the pot is told last, since its answer names the next to
// move or says that one player is left. The lowered count is what the computers see in their later
// decisions.
void PokerFlow::ApplyFold()
{
    PokerPlayer& p = Current();
    p.SetPlayerStatus(PokerPlayer::FOLDED);
    p.HideCards(7);
    p.SetPlaque(4, 0);
    game.DiscardFolded(p);
    --hs.nPlayersInHand;
    Notify(PokerGame::ACTION_FOLD, 0, 0, false);
    hs.nNextPlayer = game.thePot.Fold();
}

// Nobody opened under the openers rule: every player gets back what he put in, the pot closes
// and the hand ends without a winner.
void PokerFlow::PassHandIn()
{
    PokerPot& pot = game.thePot;
    for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat) {
        PokerPlayer& p = *game.GetPlayer(seat);
        // Folded players keep their pot index and so get their share back too; only seats that
        // were not dealt in are passed over.
        if (p.GetPotIndex() < 0)
            continue;
        const i32 back = pot.GetChipsInPot(static_cast<i16>(p.GetPotIndex())) * game.GetChipValue();
        if (back <= 0)
            continue;
        p.AddChips(back);
        p.ShowChips(false);
        if (listener)
            listener->OnRefund(seat, back, true);
    }
    // The shares are read from the pot, so it can be released only once they are paid.
    pot.ReleaseArrays();
    game.ShowPotTotal();
    if (listener)
        listener->OnPassedIn();
}

// States 0 to 3 prepare a round, 4 to 12 take one player's action after another, and 13 and 14
// close the round. States 15 to 26 are the draw, after which 26 goes back to 3 for the second
// round; bAfterDraw tells the two apart. State 27 passes the hand in, 35 to 37 pay out level by
// level, 38 pays a lone survivor, and 39 to 44 bring remarks and the end.
PokerFlowStep PokerFlow::HandState(int state)
{
    if (listener)
        listener->OnState(1, state);
    PokerPot& pot = game.thePot;
    const i32 v = game.GetChipValue();
    // Type 1 lets players choose their sizes. Otherwise the betting steps get 0 and use the
    // round's fixed bet.
    const bool bLimit = game.GetLimitType() == 1;
    switch (state) {
    case 0:
        if (hs.nPlayersDealtIn < 2)
            return PokerFlowStep::After(44, 0);
        hs.bAfterDraw = false;
        if (game.GetGameNumber() == PokerGame::DRAW_5_CARD)
            for (int i = 0; i < PokerPlayer::MAX_POKER_PLAYERS; ++i) {
                // Each occupied seat, playing or not, records the hand for the active players, so
                // that its counts of their habits match the showdowns and uncontested wins
                // recorded later.
                PokerPlayer& pi = *game.GetPlayer(i);
                if (pi.GetPlayerType() == PokerPlayer::EMPTYSEAT)
                    continue;
                for (int j = 0; j < PokerPlayer::MAX_POKER_PLAYERS; ++j)
                    if (game.GetPlayer(j)->GetPlayerStatus() == PokerPlayer::ACTIVE)
                        pi.CountDrawHandDealt(static_cast<i16>(j), static_cast<i16>(hs.nPlayersDealtIn));
            }
        return PokerFlowStep::After(1, 4);
    case 1:
        for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat) {
            PokerPlayer& p = *game.GetPlayer(seat);
            if (p.GetPlayerType() == PokerPlayer::EMPTYSEAT || p.GetPlayerStatus() == PokerPlayer::NOTPLAYING)
                continue;
            p.SortCards();
            // Arranging is kept to the human's own cards, unless the table shows all hands.
            if (IsTableHuman(game, p) || game.bShowAllHands)
                p.ArrangeCards(true);
        }
        return PokerFlowStep::After(game.GetLimitType() == 0 ? 2 : 3, 4);
    case 2: {
        FirstAfterDealer(false);
        pot.StartBettingRound(static_cast<i16>(Current().GetPotIndex()),
                              static_cast<i16>(3 + (hs.nPlayersDealtIn > 2 ? 1 : 0)));
        hs.bNobodyOpened = true;
        if (listener)
            listener->OnRoundStart(1, game.GetCurrentPlayer());
        // Two players have one blind of the full bet. With more, the first pays the small blind
        // and the next raises it to the full bet.
        if (hs.nPlayersDealtIn == 2) {
            hs.nNextPlayer = CurrentPlayerForcedBet(game.GetBetBeforeDraw());
            game.PlayChipSound();
        } else {
            hs.nNextPlayer = CurrentPlayerForcedBet(game.GetSmallBlind());
            game.PlayChipSound();
            if (hs.nNextPlayer < 0) {
                Report("nNextPlayer >= 0", __LINE__);
            } else {
                // The forced raise acts on the current player, so the turn must move on first.
                if (PokerPlayer* next = SeatOfPot(hs.nNextPlayer, 0))
                    game.SetCurrentPlayer(next->GetSeatNumber());
                hs.nNextPlayer = CurrentPlayerForcedRaise();
                game.PlayChipSound();
            }
        }
        // Normal betting starts with the player after the blinds. If the blinds left no further
        // betting, state 13 returns what is over.
        if (hs.nNextPlayer >= 0) {
            if (PokerPlayer* next = SeatOfPot(hs.nNextPlayer, 0))
                game.SetCurrentPlayer(next->GetSeatNumber());
            return PokerFlowStep::After(4, 0);
        }
        if (hs.nNextPlayer == PokerPot::NOMOREBETTING) {
            if (listener)
                listener->OnRoundEnd(1, PokerPot::NOMOREBETTING);
            return PokerFlowStep::After(13, 0);
        }
        Report("0", __LINE__);
        return PokerFlowStep::After(13, 0);
    }
    case 3:
        hs.bNobodyOpened = true;
        // When a round is skipped the listener gets the negative round number and no seat, and
        // state 14 decides what follows.
        if (hs.bBettingOver) {
            if (listener)
                listener->OnRoundStart(hs.bAfterDraw ? -2 : -1, -1);
            return PokerFlowStep::After(14, 30);
        }
        // The first bettor must be active; an all-in player is passed over.
        FirstAfterDealer(true);
        pot.StartBettingRound(static_cast<i16>(Current().GetPotIndex()), 3);
        if (listener)
            listener->OnRoundStart(hs.bAfterDraw ? 2 : 1, game.GetCurrentPlayer());
        return PokerFlowStep::After(4, 0);
    case 4: {
        nSeatToMove = game.GetCurrentPlayer();
        const bool bHuman = IsTableHuman(game, Current());
        if (!bHuman)
            Current().SetPlaque(99, 0);
        // The pause is for the other players only; the human at the table is asked at once.
        return PokerFlowStep::After(5, bHuman ? 0 : GetTableContext().GetPlayDelay(2));
    }
    case 5: {
        // Set when the human cancelled the bet dialog: he gets the play question again without a
        // fresh choice.
        if (hs.bResumeAction) {
            hs.bResumeAction = false;
            hs.nAction = 5;
        } else {
            hs.nAction = ChooseCurrentPlayerAction();
        }
        if (hs.nAction == 5) {
            AskMakePlay();
            return PokerFlowStep::OnCue(6);
        }
        if (hs.nAction == 6)
            return PokerFlowStep::OnCue(8);
        if (bLimit && (hs.nAction == PokerGame::ACTION_BET || hs.nAction == PokerGame::ACTION_RAISE)) {
            hs.lBetOrRaiseChips = Current().GetDesiredLimitBetOrRaiseChips();
            // A computer with less than the minimum bet cannot open the betting and checks
            // instead. A raise is left alone, since CurrentPlayerRaises deals with short stacks
            // itself.
            if (hs.nAction == PokerGame::ACTION_BET && Current().GetChips() / v < game.GetLimitMinimumBet())
                hs.nAction = PokerGame::ACTION_CHECK;
        }
        return PokerFlowStep::After(10, 0);
    }
    // The dialog has one button for bet or raise and one for check or call; whether anyone has bet
    // yet decides which action is meant.
    case 6: {
        const i16 answer = shDialogAnswer[POKER_DIALOG_MAKEPLAY];
        if (answer == POKER_ANSWER_BETRAISE) {
            hs.nAction = pot.IsCheckOrBetPossible() ? PokerGame::ACTION_BET : PokerGame::ACTION_RAISE;
            // A chosen size needs a second question, so the move is not sent yet; state 7 sends
            // it. With fixed sizes it goes out at once.
            if (bLimit) {
                PokerPlayer& p = Current();
                question = PokerQuestion();
                question.kind = POKER_DIALOG_BET;
                question.minimum = game.GetLimitMinimumBet() * v;
                question.maximum = RoundMaximum() * v;
                if (pot.IsCallPossible()) {
                    if (!pot.IsRaisePossible())
                        Report("pokerGame->thePot.IsRaisePossible()", __LINE__);
                    question.raiseMode = true;
                    // Only what is left after the call can go into a raise: 200 in money with 6 to
                    // call at a chip value of 5 leaves 170.
                    question.available = p.GetChips() - pot.GetChipsToCall() * v;
                } else {
                    question.available = p.GetChips();
                }
                return PokerFlowStep::OnCue(7);
            }
        } else if (answer == POKER_ANSWER_CHECKCALL) {
            hs.nAction = pot.IsCheckOrBetPossible() ? PokerGame::ACTION_CHECK : PokerGame::ACTION_CALL;
        } else if (answer == POKER_ANSWER_FOLD) {
            hs.nAction = PokerGame::ACTION_FOLD;
        } else {
            Report("0", __LINE__);
            // An unknown answer plays no move; the flow waits here for another.
            return PokerFlowStep::OnCue(6);
        }
        SendBettingMove();
        return PokerFlowStep::OnCue(8);
    }
    case 7: {
        const i16 answer = shDialogAnswer[POKER_DIALOG_BET];
        if (answer == POKER_ANSWER_OK) {
            if (bLimit)
                hs.lBetOrRaiseChips = lBetAmount / v;
            question = PokerQuestion();
            SendBettingMove();
            return PokerFlowStep::OnCue(8);
        }
        question = PokerQuestion();
        if (answer == POKER_ANSWER_CANCEL) {
            // Cancelling takes back the choice to bet, not just the size, so state 5 puts the
            // first question again.
            hs.bResumeAction = true;
            return PokerFlowStep::After(5, 0);
        }
        Report("false", __LINE__);
        return PokerFlowStep::OnCue(7);
    }
    case 8: {
        PokerPlayer& p = Current();
        // A seat that is empty by the time its move is due folds.
        if (p.GetPlayerType() == PokerPlayer::EMPTYSEAT) {
            hs.nAction = PokerGame::ACTION_FOLD;
            hs.lBetOrRaiseChips = 0;
        } else {
            hs.nAction = p.cMoveAction;
            if (bLimit && (hs.nAction == PokerGame::ACTION_BET || hs.nAction == PokerGame::ACTION_RAISE))
                hs.lBetOrRaiseChips = p.lMoveChips;
        }
        p.HidePlaque();
        // Human moves go straight to state 11; the spoken lines of state 10 belong to the
        // computers.
        return PokerFlowStep::After(11, 0);
    }
    // The computer speaks before it acts. The dry runs set the talk code for the coming action
    // without moving chips, and the cue at the end of the talk leads to state 11.
    case 10: {
        PokerPlayer& p = Current();
        PokerCharacter& who = p.character;
        switch (hs.nAction) {
        case PokerGame::ACTION_CHECK: hs.nTalkCode = 2; who.TalkAfterCheck(&cueScript); break;
        case PokerGame::ACTION_FOLD: {
            hs.nTalkCode = 1;
            if (PassesBigTest(pot.GetTotalPot()))
                who.TalkAfterFoldBigPot(&cueScript);
            else
                who.TalkAfterFold(&cueScript);
            break;
        }
        case PokerGame::ACTION_BET:
            CurrentPlayerBets(true, bLimit ? hs.lBetOrRaiseChips : 0);
            who.TalkAfterOpen(&cueScript);
            break;
        case PokerGame::ACTION_CALL:
            CurrentPlayerCalls(true);
            who.TalkAfterCall(&cueScript);
            break;
        case PokerGame::ACTION_RAISE:
            CurrentPlayerRaises(true, bLimit ? hs.lBetOrRaiseChips : 0);
            who.TalkAfterRaise(&cueScript);
            break;
        default: Report("0", __LINE__); return PokerFlowStep::After(11, 0);
        }
        return PokerFlowStep::OnCue(11);
    }
    // Here the action takes effect. The pot's answer is kept in nNextPlayer and read by state 12
    // after the pause.
    case 11: {
        PokerPlayer& p = Current();
        switch (hs.nAction) {
        case PokerGame::ACTION_CHECK:
            Notify(PokerGame::ACTION_CHECK, 0, 0, false);
            hs.nNextPlayer = pot.Check();
            p.SetPlaque(5, 0);
            break;
        case PokerGame::ACTION_BET:
            hs.nNextPlayer = CurrentPlayerBets(false, bLimit ? hs.lBetOrRaiseChips : 0);
            // A bet counts as opening; without one, state 14 may pass the hand in under the
            // openers rule.
            hs.bNobodyOpened = false;
            game.PlayChipSound();
            break;
        case PokerGame::ACTION_CALL:
            hs.nNextPlayer = CurrentPlayerCalls(false);
            game.PlayChipSound();
            break;
        case PokerGame::ACTION_RAISE:
            hs.nNextPlayer = CurrentPlayerRaises(false, bLimit ? hs.lBetOrRaiseChips : 0);
            game.PlayChipSound();
            break;
        case PokerGame::ACTION_FOLD:
            // An emptied seat has no cards to hide or discard, so the pot merely moves on to the
            // next bettor.
            if (p.GetPlayerType() == PokerPlayer::EMPTYSEAT)
                hs.nNextPlayer = pot.AdvanceToNextBettor();
            else
                ApplyFold();
            break;
        default: Report("0", __LINE__); break;
        }
        return PokerFlowStep::After(12, 20);
    }
    // Sorts the pot's answer: round over, one player left, no more betting possible, or else the
    // pot index of the next player, who starts again at state 4.
    case 12: {
        const int round = hs.bAfterDraw ? 2 : 1;
        if (hs.nNextPlayer == PokerPot::ENDOFROUND) {
            if (listener)
                listener->OnRoundEnd(round, 0);
            return PokerFlowStep::After(14, 0);
        }
        if (hs.nNextPlayer == PokerPot::ONEPLAYERLEFT) {
            if (listener)
                listener->OnRoundEnd(round, PokerPot::ONEPLAYERLEFT);
            return PokerFlowStep::After(38, 0);
        }
        if (hs.nNextPlayer == PokerPot::NOMOREBETTING) {
            if (listener)
                listener->OnRoundEnd(round, PokerPot::NOMOREBETTING);
            return PokerFlowStep::After(13, 0);
        }
        if (PokerPlayer* next = SeatOfPot(hs.nNextPlayer, 0))
            game.SetCurrentPlayer(next->GetSeatNumber());
        return PokerFlowStep::After(4, 0);
    }
    // Money that the pot does not need goes back to its owner before any showdown. From here on
    // the hand has no more betting, so after the draw state 3 skips the second round.
    case 13: {
        const i32 refund = pot.GetRefundChips();
        if (refund > 0) {
            if (PokerPlayer* r = SeatOfPot(pot.GetRefundPlayer(), refund * v)) {
                r->AddChips(refund * v);
                r->ShowChips(false);
                if (listener)
                    listener->OnRefund(r->GetSeatNumber(), refund * v, false);
            }
            game.ShowPotTotal();
        }
        hs.bBettingOver = true;
        return PokerFlowStep::After(14, 4);
    }
    case 14:
        if (!hs.bAfterDraw) {
            // If betting was over from the start, nobody had a chance to open, and the hand is
            // played out instead of being passed in.
            if (!hs.bBettingOver && game.GetJacksToOpen() != 0 && hs.bNobodyOpened)
                return PokerFlowStep::After(27, 60);
            return PokerFlowStep::After(15, 60);
        }
        // Only the first level may bring a remark on a big or small pot; state 37 clears the flag
        // after it.
        hs.bFirstPayoutLevel = true;
        return PokerFlowStep::After(35, 60);

    // ---- The draw ----
    case 15: {
        for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat) {
            game.GetPlayer(seat)->HidePlaque();
            // -1 stands for a draw that has not taken place yet; state 22 treats it as no
            // replacements.
            game.GetPlayer(seat)->lDiscardCount = -1;
        }
        // Set before the first replacement is dealt, since DealOne records cards only while it
        // holds, and the sizes of the next round depend on it.
        hs.bAfterDraw = true;
        // The draw runs from the player after the dealer round to the dealer, who comes last even
        // when others before him have folded. Reaching the dealer while he is out means that
        // nobody in the hand was found.
        game.SetCurrentPlayer(game.GetDealer());
        for (int step = 0; step < PokerPlayer::MAX_POKER_PLAYERS; ++step) {
            game.AdvanceCurrentPlayer();
            if (InHand(Current()))
                break;
            if (game.GetCurrentPlayer() == game.GetDealer()) {
                Report("pokerGame->GetCurrentPlayer() != pokerGame->GetDealer()", __LINE__);
                break;
            }
        }
        return PokerFlowStep::After(17, 0);
    }
    // Both kinds of human come here once their discards are in. A seat emptied meanwhile draws
    // nothing and is folded in the pot.
    case 16: {
        PokerPlayer& p = Current();
        if (p.GetPlayerType() == PokerPlayer::EMPTYSEAT) {
            p.lDiscardCount = 0;
            pot.Fold();
        }
        return PokerFlowStep::After(22, 0);
    }
    case 17: {
        PokerPlayer& p = Current();
        nSeatToMove = game.GetCurrentPlayer();
        // These belong to one player's draw and must be empty before his discards are noted.
        hs.nReplacementsDealt = 0;
        drawThrown.clear();
        drawGot.clear();
        // Sends the player to his kind of draw: the table's human is asked and continues at 21,
        // another human is awaited at 16, and a computer chooses at 18. Whoever is out of the hand
        // is passed over.
        if (InHand(p) && IsTableHuman(game, p)) {
            for (bool& b : hs.bDiscard)
                b = false;
            question = PokerQuestion();
            question.kind = POKER_DIALOG_DISCARD;
            question.maxDiscards = 3;
            return PokerFlowStep::OnCue(21);
        }
        if (InHand(p) && p.GetPlayerType() == PokerPlayer::HUMANPLAYER) {
            p.SetPlaque(99, 0);
            return PokerFlowStep::OnCue(16);
        }
        if (InHand(p) && p.GetPlayerType() == PokerPlayer::COMPUTERPLAYER)
            return PokerFlowStep::After(18, 0);
        // The dealer draws last, so the draw is over when his turn is past, even if he has folded.
        if (game.GetCurrentPlayer() == game.GetDealer())
            return PokerFlowStep::After(26, 0);
        game.AdvanceCurrentPlayer();
        return PokerFlowStep::After(17, 0);
    }
    case 18:
        Current().lDiscardCount = 0;
        ChooseComputerDiscards();
        return PokerFlowStep::After(19, GetTableContext().GetPlayDelay(2));
    case 19: {
        PokerPlayer& p = Current();
        const i32 count = p.lDiscardCount;
        // A remark comes only on an unusual count, such as 0, 1 or 4, and not in lowball. The
        // dealer stays silent too; his draw is the last. WhineAtHumanDraw uses the same
        // conditions.
        if (game.GetHighlowType() == PokerGame::LOW || count == 2 || count == 3 ||
            game.GetCurrentPlayer() == game.GetDealer())
            return PokerFlowStep::After(20, 0);
        p.character.TalkNothing(&cueScript);
        return PokerFlowStep::OnCue(20);
    }
    case 20: {
        PokerPlayer& p = Current();
        // Goes from the last position down, because removing a card shifts those behind it: with 1
        // and 3 marked, removing 3 first leaves 1 in its place.
        for (int i = 4; i >= 0; --i) {
            if (!hs.bDiscard[i] || i >= static_cast<int>(p.GetHand().size()))
                continue;
            PokerCard* card = p.GetHand()[static_cast<size_t>(i)];
            // Inserting at the front undoes the backward order, so the listener gets the cards by
            // rising position.
            drawThrown.insert(drawThrown.begin(), *card);
            game.DiscardCard(card);
            p.RemoveCard(i);
        }
        p.ShowCards(false);
        return PokerFlowStep::After(22, 4);
    }
    case 21: {
        shDialogAnswer[POKER_DIALOG_DISCARD] = 0;
        PokerPlayer& p = Current();
        i8 marks[5] = {0, 0, 0, 0, 0};
        int thrown = 0;
        for (int i = 0; i < 5; ++i) {
            // The dialog lets three go at most; a fourth mark is not sent.
            if (!bDiscardMarks[i] || thrown == 3)
                continue;
            // The human's marks count from the other end of the hand: marks 0 and 3 mean positions
            // 4 and 1. The cards are copied before the move is sent, while they are still in the
            // hand.
            const int position = 4 - i;
            if (position < static_cast<int>(p.GetHand().size()))
                drawThrown.push_back(*p.GetHand()[static_cast<size_t>(position)]);
            marks[i] = 1;
            ++thrown;
        }
        game.SendMove(2, marks);
        return PokerFlowStep::OnCue(16);
    }
    // Runs once per replacement. With two thrown, the first visit deals one and returns here, the
    // second deals the other and leads to 23. With none thrown it goes on to 23 without waiting
    // for a cue.
    case 22: {
        PokerPlayer& p = Current();
        game.ArrangeHands(static_cast<i16>(game.GetCurrentPlayer()), true);
        if (p.GetPlayerType() == PokerPlayer::EMPTYSEAT) {
            p.HideAll(7);
            p.SetPlaque(4, 0);
        } else {
            // The plaque carries the number of cards drawn on top of 100; the clamp turns -1 into
            // 0.
            p.SetPlaque(100 + std::max<i32>(p.lDiscardCount, 0), 0);
        }
        if (hs.nReplacementsDealt < p.lDiscardCount) {
            ++hs.nReplacementsDealt;
            DealOne(p);
            return PokerFlowStep::OnCue(hs.nReplacementsDealt < p.lDiscardCount ? 22 : 23);
        }
        return PokerFlowStep::After(23, 4);
    }
    case 23: {
        PokerPlayer& p = Current();
        game.ArrangeHands(static_cast<i16>(game.GetCurrentPlayer()), true);
        hs.pDrawer = &p;
        p.SortCards();
        const bool bHuman = IsTableHuman(game, p);
        if ((bHuman && (p.GetPlayerStatus() == PokerPlayer::ACTIVE || p.GetPlayerStatus() == PokerPlayer::ALLIN)) ||
            game.bShowAllHands)
            p.ArrangeCards(true);
        // The cards are shown face up only to their owner at this table, or when all hands are
        // open.
        p.ShowCards(bHuman || game.bShowAllHands);
        if (listener)
            listener->OnDraw(game.GetCurrentPlayer(), drawThrown, drawGot);
        if (bHuman && p.GetPlayerStatus() == PokerPlayer::ACTIVE && game.GetHighlowType() != PokerGame::LOW)
            return PokerFlowStep::After(24, 0);
        return PokerFlowStep::After(25, 0);
    }
    case 24: {
        bool bSpoke = false;
        WhineAtHumanDraw(&cueScript, &bSpoke);
        // A cue is awaited only if somebody speaks; with nobody speaking, none would come.
        return bSpoke ? PokerFlowStep::OnCue(25) : PokerFlowStep::After(25, 0);
    }
    case 25:
        if (game.GetCurrentPlayer() == game.GetDealer())
            return PokerFlowStep::After(26, 4);
        game.AdvanceCurrentPlayer();
        return PokerFlowStep::After(17, 4);
    case 26:
        nSeatToMove = -1;
        // Back to the start of a round, now with bAfterDraw set, which gives the second round's
        // sizes and leads from 14 to the showdown.
        return PokerFlowStep::After(3, 30);
    case 27:
        // Nobody opened: the hand is passed in.
        PassHandIn();
        return PokerFlowStep::After(44, 0);

    // ---- Showdown and payout ----
    case 35:
        nSeatToMove = -1;
        for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat)
            game.GetPlayer(seat)->HidePlaque();
        // Each pass handles one level of the pot. As long as StartShowdown finds another, states
        // 36 and 37 show and pay it; after the last one the remarks follow.
        return pot.StartShowdown() ? PokerFlowStep::After(36, 0) : PokerFlowStep::After(39, 0);
    case 36: {
        const i16 shower = pot.GetShowdownPlayer();
        if (shower == PokerPot::ENDOFROUND)
            return PokerFlowStep::After(37, 10);
        // One hand per visit. Each shown value must be in the pot before state 37 determines the
        // winners.
        ShowHand(shower);
        return PokerFlowStep::After(36, 30);
    }
    case 37:
        if (game.GetHighlowType() == 2)
            PayHighLowLevel();
        else
            PayLevel();
        hs.bFirstPayoutLevel = false;
        return PokerFlowStep::After(35, 30);
    case 38:
        WinWithoutShowdown();
        return PokerFlowStep::After(39, 45);
    case 39:
        return EndOfHandRemark();
    case 40: {
        // The winner's congratulator is drawn among the computer seats rather than by retrying
        // for ever.
        std::vector<int> computers;
        for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat)
            if (game.GetPlayer(seat)->GetPlayerType() == PokerPlayer::COMPUTERPLAYER)
                computers.push_back(seat);
        bool bSpoke = false;
        // A human winner is congratulated by a random computer half of the time; another winner
        // speaks for himself one time in three.
        if (hs.nTournamentWinner >= 0 && game.GetPlayer(hs.nTournamentWinner) &&
            IsTableHuman(game, *game.GetPlayer(hs.nTournamentWinner))) {
            if (!computers.empty()) {
                const int seat = computers[static_cast<size_t>(RandomBelow(static_cast<i32>(computers.size())))];
                if (RandomBelow(2) != 0) {
                    game.GetPlayer(seat)->character.TalkNothing(&cueScript);
                    bSpoke = true;
                }
            }
        } else if (hs.nTournamentWinner >= 0 && RandomBelow(3) == 0) {
            game.GetPlayer(hs.nTournamentWinner)->character.TalkNothing(&cueScript);
            bSpoke = true;
        }
        return bSpoke ? PokerFlowStep::OnCue(43) : PokerFlowStep::After(43, 0);
    }
    case 41:
        nSeatToMove = -1;
        return PokerFlowStep::After(42, 60);
    case 42:
        return PokerFlowStep::After(44, 0);
    case 43:
        // Nothing else cues the end of a tournament: the hand goes on to its end at once.
        return PokerFlowStep::After(44, 0);
    case 44:
        nSeatToMove = -1;
        if (listener)
            listener->OnHandEnd();
        return PokerFlowStep::End();
    default:
        Report("false", __LINE__);
        // An unknown state ends the hand rather than leaving the driver without a way on.
        return PokerFlowStep::After(44, 0);
    }
}

// The marks are positions in the hand as they stand, without the reversal that state 21 applies to
// the human's. lDiscardCount must match the number of marks, since state 22 deals that many
// replacements.
void PokerFlow::ChooseComputerDiscards()
{
    bool marks[5] = {false, false, false, false, false};
    if (game.GetHighlowType() == PokerGame::LOW)
        ai.LowballAIChooseDiscards(marks, hs.nPlayersInHand);
    else
        ai.DrawAIChooseDiscards(marks, hs.nPlayersInHand);
    PokerPlayer& p = Current();
    p.lDiscardCount = 0;
    for (int i = 0; i < 5; ++i) {
        hs.bDiscard[i] = marks[i];
        if (marks[i])
            ++p.lDiscardCount;
    }
}

void PokerFlow::WhineAtHumanDraw(vekScript* caller, bool* bSpoke)
{
    const PokerPlayer& human = Current();
    const i32 count = human.lDiscardCount;
    if (human.GetPlayerStatus() != PokerPlayer::ACTIVE || game.GetHighlowType() == PokerGame::LOW ||
        count == 2 || count == 3 || game.GetCurrentPlayer() == game.GetDealer())
        return;
    // Only computers still active complain, and one of them is drawn at random. The caller starts
    // bSpoke as false; it changes only when a line is really begun.
    std::vector<int> active;
    for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat) {
        const PokerPlayer& p = *game.GetPlayer(seat);
        if (p.GetPlayerType() == PokerPlayer::COMPUTERPLAYER && p.GetPlayerStatus() == PokerPlayer::ACTIVE)
            active.push_back(seat);
    }
    if (active.empty())
        return;
    const int whiner = active[static_cast<size_t>(RandomBelow(static_cast<i32>(active.size())))];
    game.GetPlayer(whiner)->character.TalkNothing(caller);
    *bSpoke = true;
}

// Turns up one hand, names it and gives its value to the pot, which compares these values later.
// The ranking must fit the variant: the low one for lowball, the high one otherwise.
void PokerFlow::ShowHand(int potIndex)
{
    PokerPlayer* p = SeatOfPot(potIndex, 0);
    if (!p)
        return;
    if (p->GetPlayerStatus() == PokerPlayer::FOLDED || p->GetPlayerStatus() == PokerPlayer::NOTPLAYING)
        Report("player status", __LINE__);
    p->SortAndShowCards();
    if (game.GetGameNumber() != PokerGame::DRAW_5_CARD) {
        Report("0", __LINE__);
        return;
    }
    if (game.GetHighlowType() == PokerGame::LOW) {
        const PokerHandValue value = LowValue(*p);
        p->ShowLowHandName(value);
        game.thePot.ShowHand(static_cast<i16>(potIndex), value);
    } else {
        const PokerHandValue value = HighValue(*p);
        p->ShowHighHandName(value.GetCategory());
        game.thePot.ShowHand(static_cast<i16>(potIndex), value);
        // Each occupied seat notes that this player's hand was seen at a showdown; the notes are
        // kept in high games only.
        for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat) {
            PokerPlayer& watcher = *game.GetPlayer(seat);
            if (watcher.GetPlayerType() != PokerPlayer::EMPTYSEAT)
                watcher.CountDrawObservation(static_cast<i16>(p->GetSeatNumber()),
                                             static_cast<i16>(hs.nPlayersDealtIn));
        }
    }
    if (listener)
        listener->OnShow(p->GetSeatNumber());
}

bool PokerFlow::IsGoodHand(const PokerPlayer& p) const
{
    // A straight or better counts only half of the time, so two calls for the same hand may
    // differ.
    return HighValue(p).GetCategory() >= Straight && RandomBelow(2) == 0;
}

void PokerFlow::SetSizeTalk(i32 amount, int plainCode)
{
    // The big test comes first, and since each test draws at random, an amount is tested anew each
    // time. Later levels get the plain code.
    if (hs.bFirstPayoutLevel && PassesBigTest(amount))
        hs.nTalkCode = 11;
    else if (hs.bFirstPayoutLevel && PassesSmallTest(amount))
        hs.nTalkCode = 10;
    else
        hs.nTalkCode = plainCode;
}

// The first computer winner of a tie talks; each later one takes over on a coin.
void PokerFlow::PayTiedTalker(PokerPlayer& winner, bool* bComputerSeen)
{
    // With three tied computers the first keeps the word with chance 1/4, the second has it with
    // 1/4 and the third with 1/2. Human winners do not change the talker.
    if (winner.GetPlayerType() != PokerPlayer::COMPUTERPLAYER)
        return;
    if (!*bComputerSeen) {
        *bComputerSeen = true;
        hs.nTalker = winner.GetSeatNumber();
        hs.nTalkCode = 13;
    } else if (RandomBelow(2) == 0) {
        hs.nTalker = winner.GetSeatNumber();
    }
}

void PokerFlow::PayLevel()
{
    PokerPot& pot = game.thePot;
    const i32 v = game.GetChipValue();
    const i16 w = pot.DetermineWinners(game.GetHighlowType() != PokerGame::LOW);
    if (listener)
        listener->OnLevel({});
    if (w == PokerPot::TIE) {
        // Cleared before the winners are paid: if no computer is among them, code 0 stays and no
        // remark is made.
        hs.nTalkCode = 0;
        hs.nTalker = -1;
        bool bComputerSeen = false;
        // The pot hands out the tied winners one by one, each with its own share, until it answers
        // with a negative code.
        for (i16 t = pot.GetNextTiedWinner(); t != PokerPot::ENDOFROUND && t >= 0; t = pot.GetNextTiedWinner()) {
            const i32 chips = pot.GetShowdownChips(t) * v;
            PokerPlayer* p = SeatOfPot(t, chips);
            if (!p)
                continue;
            p->AddChips(chips);
            p->ShowChips(false);
            p->ShowShowdownMarker();
            if (listener)
                listener->OnWin(p->GetSeatNumber(), chips, false);
            PayTiedTalker(*p, &bComputerSeen);
        }
        return;
    }
    if (w < 0) {
        Report("shWinner >= 0", __LINE__);
        return;
    }
    const i32 units = pot.GetShowdownChips(w);
    PokerPlayer* p = SeatOfPot(w, units * v);
    if (!p)
        return;
    p->AddChips(units * v);
    p->ShowChips(false);
    p->ShowShowdownMarker();
    if (listener)
        listener->OnWin(p->GetSeatNumber(), units * v, false);
    // A later level overwrites this, so the remark belongs to the winner of the last level paid.
    hs.nTalker = p->GetSeatNumber();
    SetSizeTalk(units, 8);
}

// Built for a high-low variant; none of the table's variants splits its pots.
void PokerFlow::PayHighLowLevel()
{
    PokerPot& pot = game.thePot;
    const i32 v = game.GetChipValue();
    const PokerHandValue qualifier = game.GetHighLowQualifier() == 1 ? PokerHandValue(NoPair, NineValue)
                                                                     : PokerHandValue(FiveOfAKind, AceHighValue);
    pot.DetermineHighLowWinners(qualifier);
    const i16 hw = pot.GetHighLowWinner(true);
    const i16 lw = pot.GetHighLowWinner(false);
    if (listener)
        listener->OnLevel({});
    if (hw == PokerPot::NOWINNER && lw == PokerPot::NOWINNER) {
        Report("(shHighWinner!=PokerPot::NOWINNER) || (shLowWinner!=PokerPot::NOWINNER)", __LINE__);
        return;
    }
    // Pays one player his share of one half. It returns null when the index has no seat, and
    // callers must test that before naming a talker.
    const auto pay = [&](i16 index, bool bHigh) -> PokerPlayer* {
        const i32 chips = pot.GetHighLowShowdownChips(index, bHigh) * v;
        PokerPlayer* p = SeatOfPot(index, chips);
        if (!p)
            return nullptr;
        p->AddChips(chips);
        p->ShowChips(false);
        if (bHigh)
            p->ShowHighWinMarker();
        else
            p->ShowLowWinMarker(0);
        if (listener)
            listener->OnWin(p->GetSeatNumber(), chips, false);
        return p;
    };
    if (hw == PokerPot::TIE) {
        bool bComputerSeen = false;
        hs.nTalkCode = 0;
        for (i16 t = pot.GetNextHighLowWinner(true); t >= 0; t = pot.GetNextHighLowWinner(true))
            if (PokerPlayer* p = pay(t, true); p && lw == PokerPot::NOWINNER)
                PayTiedTalker(*p, &bComputerSeen);
    } else if (hw >= 0) {
        const i32 units = pot.GetHighLowShowdownChips(hw, true);
        PokerPlayer* high = pay(hw, true);
        // The half that has the only winners decides the remark. With a low winner as well, the
        // codes below tell a shared pot from one taken whole.
        if (lw == PokerPot::NOWINNER) {
            if (high) {
                hs.nTalker = high->GetSeatNumber();
                SetSizeTalk(units, 8);
            }
        } else if (lw == PokerPot::TIE) {
            hs.nTalkCode = 0;
        } else if (lw == hw) {
            // The same player won both halves; each half is paid on its own, the low one further
            // down.
            hs.nTalkCode = 14;
            if (high)
                hs.nTalker = high->GetSeatNumber();
        } else {
            hs.nTalkCode = 15;
            PokerPlayer* low = nullptr;
            // Looked up without SeatOfPot, which would tell the listener of an unpaid sum although
            // this is only about who talks.
            for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat)
                if (game.GetPlayer(seat)->GetPotIndex() == lw)
                    low = game.GetPlayer(seat);
            const bool bHighComputer = high && high->GetPlayerType() == PokerPlayer::COMPUTERPLAYER;
            const bool bLowComputer = low && low->GetPlayerType() == PokerPlayer::COMPUTERPLAYER;
            // Of two computer winners a coin picks the talker; a single computer talks in any
            // case, and two others leave no remark.
            if (bHighComputer && bLowComputer)
                hs.nTalker = RandomBelow(2) == 0 ? high->GetSeatNumber() : low->GetSeatNumber();
            else if (bHighComputer)
                hs.nTalker = high->GetSeatNumber();
            else if (bLowComputer)
                hs.nTalker = low->GetSeatNumber();
            else
                hs.nTalkCode = 0;
        }
    } else if (hw != PokerPot::NOWINNER) {
        Report("shHighWinner >= 0", __LINE__);
    }
    if (lw == PokerPot::TIE) {
        bool bComputerSeen = false;
        for (i16 t = pot.GetNextHighLowWinner(false); t >= 0; t = pot.GetNextHighLowWinner(false))
            if (PokerPlayer* p = pay(t, false); p && hw == PokerPot::NOWINNER)
                PayTiedTalker(*p, &bComputerSeen);
    } else if (lw >= 0) {
        const i32 units = pot.GetHighLowShowdownChips(lw, false);
        PokerPlayer* low = pay(lw, false);
        // When there is a high winner too, the remark has been settled above and must not be
        // overwritten.
        if (hw == PokerPot::NOWINNER && low) {
            hs.nTalker = low->GetSeatNumber();
            SetSizeTalk(units, 8);
        }
    } else if (lw != PokerPot::NOWINNER) {
        Report("shLowWinner >= 0", __LINE__);
    }
}

// Pays the whole pot to the last player left, with no hands compared. The total is in chip units
// for the size tests and becomes money only for the payment.
void PokerFlow::WinWithoutShowdown()
{
    PokerPot& pot = game.thePot;
    const i32 v = game.GetChipValue();
    const i16 w = pot.GetLastPlayer();
    const i32 total = pot.GetTotalPot();
    PokerPlayer* p = SeatOfPot(w, total * v);
    if (!p)
        return;
    // Under the openers rule a winner who opened must show his cards, though nobody called him.
    if (game.GetJacksToOpen() != 0 && p->bOpened)
        p->SortAndShowCards();
    p->ShowShowdownMarker();
    if (game.GetGameNumber() == PokerGame::DRAW_5_CARD)
        for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat) {
            PokerPlayer& watcher = *game.GetPlayer(seat);
            if (watcher.GetPlayerType() != PokerPlayer::EMPTYSEAT)
                watcher.CountDrawUncontestedWin(static_cast<i16>(p->GetSeatNumber()),
                                                static_cast<i16>(hs.nPlayersDealtIn));
        }
    p->AddChips(total * v);
    p->ShowChips(false);
    if (listener)
        listener->OnWin(p->GetSeatNumber(), total * v, true);
    if (PassesBigTest(total))
        hs.nTalkCode = 11;
    else if (PassesSmallTest(total))
        hs.nTalkCode = 10;
    else
        hs.nTalkCode = 12;
    // The talker may be human; EndOfHandRemark then lets a computer answer him.
    hs.nTalker = p->GetSeatNumber();
}

PokerFlowStep PokerFlow::EndOfHandRemark()
{
    const auto talkerIsComputer = [&] {
        return hs.nTalker >= 0 && hs.nTalker < PokerPlayer::MAX_POKER_PLAYERS &&
               game.GetPlayer(hs.nTalker)->GetPlayerType() == PokerPlayer::COMPUTERPLAYER;
    };
    if (game.IsCasinoTournamentInProgress()) {
        i16 place = 0;
        i32 chips = 0;
        hs.nTournamentWinner = game.CheckTournamentEnd(&place, &chips);
        // A decided tournament replaces the usual remark with the congratulations of state 40.
        if (hs.nTournamentWinner >= 0)
            return PokerFlowStep::After(40, 0);
        const int c = hs.nTalkCode;
        if (talkerIsComputer() && (c == 8 || (c >= 10 && c <= 15))) {
            i16 position = 0;
            i32 gap = 0;
            game.GetTournamentPosition(static_cast<i16>(hs.nTalker), &position, &gap);
            // A winner who leads the tournament with a negative gap speaks of that half of the
            // time instead of the hand.
            if (position == 1 && gap < 0 && RandomBelow(2) == 0)
                hs.nTalkCode = 9;
        }
    }
    // The two ways on must not be mixed up: a cue may be awaited only where a talk was started
    // with the cue script, otherwise nothing would raise it.
    const PokerFlowStep wait1 = PokerFlowStep::After(41, 1);
    const PokerFlowStep cue = PokerFlowStep::OnCue(41);
    if (hs.nTalkCode == 0)
        return wait1;
    if (hs.nTalker < 0 || hs.nTalker >= PokerPlayer::MAX_POKER_PLAYERS)
        return wait1;
    PokerPlayer& talker = *game.GetPlayer(hs.nTalker);
    if (hs.nTalkCode == 9) {
        talker.character.TalkNothing(&cueScript);
        return cue;
    }
    if (talker.GetPlayerType() == PokerPlayer::COMPUTERPLAYER) {
        switch (hs.nTalkCode) {
        case 8:
        case 10:
        case 11:
            if (IsGoodHand(talker))
                talker.character.TalkIWinHandOrGoodLoser(&cueScript);
            else
                talker.character.TalkIWinHand(&cueScript);
            return cue;
        case 12: talker.character.TalkIWinNoShowdown(&cueScript); return cue;
        case 13:
        case 14:
        case 15: talker.character.TalkNothing(&cueScript); return cue;
        default: return wait1;
        }
    }
    // Only the human at this table is answered by a computer; a win by another human passes
    // without a remark.
    if (!IsTableHuman(game, talker))
        return wait1;
    std::vector<PokerPlayer*> active, any;
    for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat) {
        PokerPlayer* p = game.GetPlayer(seat);
        if (p->GetPlayerType() != PokerPlayer::COMPUTERPLAYER)
            continue;
        any.push_back(p);
        if (p->GetPlayerStatus() == PokerPlayer::ACTIVE)
            active.push_back(p);
    }
    // Speakers still active at the end are preferred, as they lost at the showdown; any computer
    // stands in when there is none.
    PokerPlayer* a = active.empty() ? nullptr : active[static_cast<size_t>(RandomBelow(static_cast<i32>(active.size())))];
    if (any.empty()) {
        hs.nTalkCode = 0;
        return wait1;
    }
    PokerPlayer* c = any[static_cast<size_t>(RandomBelow(static_cast<i32>(any.size())))];
    switch (hs.nTalkCode) {
    case 8:
    case 10:
    case 11:
        if (a && IsGoodHand(*a))
            a->character.TalkILoseWithGoodHand(&cueScript);
        else
            (a ? a : c)->character.TalkYouWinHand(&cueScript);
        return cue;
    // After a win without a showdown the others have folded, so the speaker comes from all
    // computers.
    case 12: c->character.TalkYouWinNoShowdown(&cueScript); return cue;
    case 14: (a ? a : c)->character.TalkNothing(&cueScript); return cue;
    default: return wait1;
    }
}

// ---- The headless driver ----

PokerFlowStep PokerFlow::Step()
{
    // Runs a single state for a caller that does its own waiting. Unlike Run it does not look at
    // questions or missing cues: when the step says cue, the caller must see to it that the cue
    // has come before stepping again.
    if (nScript < 0)
        return PokerFlowStep::End();
    bCued = false;
    const PokerFlowStep step = nScript == 0 ? DealState(nState) : HandState(nState);
    lTicks += step.ticks;
    if (step.end) {
        // The end of the deal leads into the hand, and the end of the hand leaves nothing to run.
        nScript = nScript == 0 ? 1 : -1;
        nState = 0;
        return step;
    }
    nState = step.next;
    return step;
}

bool PokerFlow::Run()
{
    // Every cue a state raises is answered within it; a cue wait with nothing raised and no
    // question put is a stall.
    for (int guard = 0; guard < 100000 && nScript >= 0; ++guard) {
        // False means that an answer is needed. The caller gives it through one of the Answer
        // methods and calls Run again, which resumes at the stored state. True means the hand is
        // over or has stalled.
        if (question.kind != 0)
            return false;
        bCued = false;
        const PokerFlowStep step = nScript == 0 ? DealState(nState) : HandState(nState);
        lTicks += step.ticks;
        if (step.end) {
            if (nScript == 0) {
                nScript = 1;
                nState = 0;
                continue;
            }
            nScript = -1;
            return true;
        }
        // Stored before the cue is looked at, so that a return for a question below resumes in the
        // state that reads the answer.
        nState = step.next;
        if (step.cue && !bCued) {
            if (question.kind != 0)
                return false;
            ++lStalls;
            nScript = -1;
            return true;
        }
    }
    // The step limit was used up without an end; this is counted as a stall as well.
    if (nScript >= 0)
        ++lStalls;
    nScript = -1;
    return true;
}
