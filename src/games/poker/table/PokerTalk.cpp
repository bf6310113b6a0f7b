// The table talk of the poker seats: which situation each moment names and the swaps the table
// makes before a character speaks.
#include "games/poker/table/PokerTalk.h"

#include "base/Assert.h"
#include "base/RandomNumbers.h"
#include "card/TableContext.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerHost.h"
#include "shell/SpeechRequest.h"
#include "veklib/vekScript.h"

namespace {
constexpr const char* kTalkSource = "card\\pkrtalk";
// Goes with the requests Say makes for its own seat; a seat that speaks instead gets its
// probability from the call.
constexpr double kAlternativeProbability = 0.1;

// Only these four remarks can be replaced by the complaint of a player who is out of chips.
bool IsHandEndRemark(int situation)
{
    return situation == POKER_I_WIN_HAND || situation == POKER_YOU_WIN_HAND ||
           situation == POKER_I_WIN_NO_SHOWDOWN || situation == POKER_YOU_WIN_NO_SHOWDOWN;
}

// Gives the second remark offered beside the first, or -1 when there is none. A win without a
// showdown, for example, may fall back on the ordinary remark for a won hand.
int AlternativeOf(int situation)
{
    switch (situation) {
    case POKER_I_WIN_NO_SHOWDOWN: return POKER_I_WIN_HAND;
    case POKER_YOU_WIN_NO_SHOWDOWN: return POKER_YOU_WIN_HAND;
    case POKER_I_LOSE_WITH_GOOD_HAND: return POKER_SHARED_NEGATIVE;
    default: return -1;
    }
}
}  // namespace

// Lets a waiting script go on when no one will speak; a null caller has nothing to release.
void PokerCharacter::CueAtOnce(vekScript* caller)
{
    if (caller)
        caller->Wait(0);
}

bool PokerCharacter::IsSeatEmpty() const { return GetTableContext().IsPlayerEmpty(nSeat); }

bool PokerCharacter::IsSeatHuman() const { return GetTableContext().IsPlayerHuman(nSeat); }

// Settles who speaks and what is said, then passes one request to the host. The swaps run from the
// strongest claim to the weakest: a broke computer player, a seat well behind, a remark on being
// ahead or behind, and last a plain cheer. Each path ends in either a single SpeakTalk or a single
// CueAtOnce, and a new path must keep to that or the hand waits for a cue that does not come or
// gets two.
void PokerCharacter::Say(vekScript* caller, int situation, double importance) const
{
    // The shell would refuse a seat it does not know without cueing anyone, and the hand would
    // wait on it for ever.
    PokerGame* game = pokerGame;
    if (!VEK_ASSERT(nSeat >= 0 && nSeat < PokerPlayer::MAX_POKER_PLAYERS, kTalkSource) ||
        !VEK_ASSERT(game, kTalkSource)) {
        CueAtOnce(caller);
        return;
    }
    TableContext& context = GetTableContext();
    PokerHost& host = game->GetHost();
    // Makes another seat speak in place of this one. The situation is left at -1, so the remark
    // travels only as the alternative.
    const auto speakInstead = [&](int seat, int alternative, double probability) {
        SpeechRequest request;
        request.seat = seat;
        request.situation = -1;
        request.alternative = alternative;
        request.alternativeProbability = probability;
        request.importance = 1.0;
        host.SpeakTalk(request, caller);
    };

    // A computer player that has just lost its last chip has the last word on the hand.
    if (IsHandEndRemark(situation)) {
        for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat) {
            const PokerPlayer* p = game->GetPlayer(seat);
            // NOTPLAYING seats are passed over, so a player who went broke in an earlier hand and
            // sits out does not complain again. The first match in seat order speaks.
            if (p && p->GetPlayerStatus() != PokerPlayer::NOTPLAYING && !context.IsPlayerHuman(seat) &&
                p->GetChips() == 0) {
                speakInstead(seat, POKER_SHARED_NEGATIVE, 1.0);
                return;
            }
        }
    }
    // A winner who is well ahead says so half the time. If the remark is unchanged, one time in
    // four the first computer seat well behind speaks instead. With no large lead and such a seat
    // present, the chances come to 1/4 for that seat, 3/8 for the plain cheer chosen further down
    // and 3/8 for the winning remark.
    if (situation == POKER_I_WIN_HAND) {
        if (game->IsWellAhead(game->GetPlayer(nSeat)) && RandomBelow(2) != 0)
            situation = POKER_GENERIC_I_AM_AHEAD;
        if (situation == POKER_I_WIN_HAND && RandomBelow(4) == 0) {
            for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat) {
                const PokerPlayer* p = game->GetPlayer(seat);
                if (!p || seat == nSeat || context.IsPlayerHuman(seat))
                    continue;
                const int status = p->GetPlayerStatus();
                // Folded players count too, since they took part in the hand.
                if ((status == PokerPlayer::ACTIVE || status == PokerPlayer::FOLDED) && game->IsWellBehind(p)) {
                    speakInstead(seat, POKER_GENERIC_I_AM_BEHIND, importance);
                    return;
                }
            }
        }
    }
    // Here the standing of seat 0, the human, decides, not that of the speaker. Either swap
    // happens half the time.
    if (situation == POKER_YOU_WIN_HAND) {
        const PokerPlayer* human = game->GetPlayer(0);
        if (game->IsWellAhead(human) && RandomBelow(2) != 0)
            situation = POKER_GENERIC_YOU_ARE_AHEAD;
        if (game->IsWellBehind(human) && RandomBelow(2) != 0)
            situation = POKER_GENERIC_YOU_ARE_BEHIND;
    }
    // Taken after the swaps above but before the cheer below, so it belongs to the remark as it
    // stands here; the ahead and behind remarks have none.
    const int alternative = AlternativeOf(situation);
    if (situation == POKER_I_WIN_HAND && RandomBelow(2) == 0)
        situation = POKER_SHARED_POSITIVE;
    // TalkNothing arrives here with -1, which none of the swaps above touch, so its caller is
    // released without a request to the host.
    if (situation == -1) {
        CueAtOnce(caller);
        return;
    }
    SpeechRequest request;
    request.seat = nSeat;
    request.situation = situation;
    request.alternative = alternative;
    request.alternativeProbability = kAlternativeProbability;
    request.importance = importance;
    host.SpeakTalk(request, caller);
}

void PokerCharacter::TalkAfterFold(vekScript* caller) const { Say(caller, POKER_I_FOLD, 0.25); }
void PokerCharacter::TalkAfterFoldBigPot(vekScript* caller) const { Say(caller, POKER_I_FOLD, 0.75); }
void PokerCharacter::TalkAfterCheck(vekScript* caller) const { Say(caller, POKER_I_CHECK, 0.25); }
void PokerCharacter::TalkAfterCall(vekScript* caller) const { Say(caller, POKER_I_CALL, 0.75); }
void PokerCharacter::TalkAfterOpen(vekScript* caller) const { Say(caller, POKER_I_OPEN, 1.0); }
void PokerCharacter::TalkAfterRaise(vekScript* caller) const { Say(caller, POKER_I_RAISE, 1.0); }
void PokerCharacter::TalkIWinHand(vekScript* caller) const { Say(caller, POKER_I_WIN_HAND, 1.0); }
void PokerCharacter::TalkIWinNoShowdown(vekScript* caller) const { Say(caller, POKER_I_WIN_NO_SHOWDOWN, 1.0); }
void PokerCharacter::TalkYouWinHand(vekScript* caller) const { Say(caller, POKER_YOU_WIN_HAND, 1.0); }
void PokerCharacter::TalkYouWinNoShowdown(vekScript* caller) const { Say(caller, POKER_YOU_WIN_NO_SHOWDOWN, 1.0); }
void PokerCharacter::TalkILoseWithGoodHand(vekScript* caller) const { Say(caller, POKER_I_LOSE_WITH_GOOD_HAND, 1.0); }
void PokerCharacter::TalkNothing(vekScript* caller, double importance) const { Say(caller, -1, importance); }

// Seat 0's cards are judged as they lie, folded or not.
void PokerCharacter::TalkIWinHandOrGoodLoser(vekScript* caller) const
{
    // Stays the winner's own remark when there is no game or no seat 0 to judge.
    int situation = POKER_I_WIN_HAND;
    if (const PokerPlayer* human = pokerGame ? pokerGame->GetPlayer(0) : nullptr) {
        PokerHandValue value;
        human->MakePokerHand().Evaluate(value, true, true, true, true, false, false, false);
        // Relies on the hand categories being numbered by strength: a flush passes, three of a
        // kind does not. The sympathetic remark is not one of the hand-end remarks, so Say makes
        // none of its swaps for it.
        if (value.GetCategory() >= Straight)
            situation = POKER_YOU_LOSE_WITH_GOOD_HAND;
    }
    Say(caller, situation, 1.0);
}

void PokerCharacter::TalkIWonGame(vekScript* caller, bool bClose) const
{
    Say(caller, bClose ? POKER_I_WIN_CLOSE_GAME : POKER_GENERIC_I_WON, 1.0);
}

void PokerCharacter::TalkYouWonGame(vekScript* caller, bool bClose) const
{
    Say(caller, bClose ? POKER_YOU_WIN_CLOSE_GAME : POKER_GENERIC_YOU_WON, 1.0);
}
