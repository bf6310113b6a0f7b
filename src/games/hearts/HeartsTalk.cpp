// Table talk: which computer character says what after a card, a trick or a game.
#include "card/CardCodes.h"
#include "card/TableContext.h"
#include "games/hearts/HeartsAI.h"
#include "games/hearts/HeartsState.h"
#include "shell/SpeechRequest.h"
#include "base/Assert.h"

namespace {

constexpr const char* SRC = "card\\heartsai";
// Differs from -1 on purpose: -2 lets the end of ChooseRemark pick a speaker, while -1 means
// nobody can speak and the remark is dropped.
constexpr int SPEAKER_UNSET = -2;

const u16 QUEEN_OF_SPADES = MakeCard(QUEEN, SPADES);

// The empty test comes first so that GetSuit is not asked about an empty slot.
bool IsHeartCard(u16 c) { return c != EMPTY_CARD && GetSuit(c) == HEARTS; }

} // namespace

// A winning card is certain when nobody still to play can follow its suit, or every card of the
// suit above it lies in completed tricks. Judged from the view of the seat analysed last.
bool HeartsAI::IsCertainWinner(int winner) const
{
    if (winner < 0)
        return false;
    u16 card = heartsState->GetPlayerCardPlayed(winner);
    if (card == EMPTY_CARD)
        return false;
    int suit = GetSuit(card);
    bool nobodyFollows = true;
    // Only seats still to play can clear the flag, so a trick to which all have played makes the
    // winner certain.
    for (int q = 0; q < HEARTS_NUM_PLAYERS; ++q)
        if (!m_hasPlayed[q] && !CannotFollow(q, suit))
            nobodyFollows = false;
    if (nobodyFollows)
        return true;
    // For a queen both king and ace must be gone. An ace skips the loop and is certain at once.
    for (int r = GetRank(card) + 1; r <= ACEHIGH; ++r)
        if (!Played(suit, r))
            return false;
    return true;
}

// Picks at most one remark for the event. The branches choose the situation and, where the default
// does not fit, the speaker; the end of the method settles the speaker and fills the request. On
// false the request is untouched. Analyse overwrites the analysis members, so afterwards they
// reflect the seat analysed last.
bool HeartsAI::ChooseRemark(int kind, SpeechRequest& request)
{
    HeartsState& st = *heartsState;
    int speaker = SPEAKER_UNSET;
    // The seat the remark is about. It decides the speaker when a branch leaves that unset, so
    // such a branch must set it first.
    int concerned = -1;
    int situation = -1;
    int alternative = -1;
    const int skill = st.GetSkillLevel();
    // "a / b": a when the seat is a computer, b when it is human.
    auto pair = [&](int seat, int computerSituation, int humanSituation) {
        return st.IsPlayerHuman(seat) ? humanSituation : computerSituation;
    };

    if (kind == HEARTS_REMARK_CARD_PLAYED) {
        const int leader = st.GetLeader();
        const int x = st.GetLastPlayer();
        const u16 c = st.GetPlayerCardPlayed(x);
        const u16 led = st.GetPlayerCardPlayed(leader);
        if (c == EMPTY_CARD || led == EMPTY_CARD) {
            VEK_ASSERT(false, SRC);
            return false;
        }
        concerned = x;
        // Must run before m_pointsTaken is read and before IsCertainWinner is asked.
        Analyse(x);
        const int ledSuit = GetSuit(led);
        const int trick = st.GetTrickNumber();
        // Counts the seats that already have points. With two or more, nobody can shoot the moon
        // any longer.
        int scorers = 0;
        for (int q = 0; q < HEARTS_NUM_PLAYERS; ++q)
            scorers += m_pointsTaken[q] > 0;
        if (c == QUEEN_OF_SPADES) {
            situation = pair(x, HEARTS_I_PLAY_QUEEN, HEARTS_YOU_PLAY_QUEEN);
        } else {
            if (IsHeartCard(c)) {
                if (!st.WereHeartsBrokenBefore(trick)) {
                    int heartsOnTable = 0;
                    for (int q = 0; q < HEARTS_NUM_PLAYERS; ++q)
                        heartsOnTable += IsHeartCard(st.GetPlayerCardPlayed(q));
                    // The count includes the card just played, so 1 means it is the first heart of
                    // the trick. A second heart makes it 2 and is not announced as breaking
                    // hearts.
                    if (x == leader || heartsOnTable == 1)
                        situation = pair(x, HEARTS_I_BREAK_HEARTS, HEARTS_YOU_BREAK_HEARTS);
                } else if (ledSuit != HEARTS && !st.WasKnownVoidByTrick(trick - 1, x, ledSuit) &&
                           st.CountPlayedInSuit(ledSuit) < 8 && scorers > 1 && !st.IsTrickFull()) {
                    // Reached by a heart thrown on another suit after hearts were broken, from a
                    // seat not known to be void before this trick, while someone still has to
                    // play.
                    const int w = st.GetCurrentTrickWinner();
                    if (st.IsPlayerHuman(x) && st.IsPlayerAI(w)) {
                        // The computer seat about to take the heart is the one speaking, so
                        // certainty is judged from its view, not from x's.
                        Analyse(w);
                        if (IsCertainWinner(w)) {
                            speaker = w;
                            situation = HEARTS_I_GET_STUCK_WITH_HEART;
                            alternative = CARD_SHARED_NEGATIVE;
                        }
                    } else if (!st.IsPlayerHuman(x) && st.IsPlayerHuman(w) && skill == 3 &&
                               IsCertainWinner(w)) {
                        // Here x speaks, so the analysis made for x above still serves, and the
                        // unset speaker later resolves to x.
                        situation = HEARTS_YOU_GET_STUCK_WITH_MY_HEART;
                        alternative = GENERIC_GOOD_FOR_ME;
                    }
                }
            }
            // With exactly one scoring seat a moon shot is still possible and points may be
            // welcome, so these remarks about good or bad luck are held back.
            if (situation == -1 && (scorers == 0 || scorers > 1)) {
                const bool highSpade =
                    c == MakeCard(KING, SPADES) || c == MakeCard(ACEHIGH, SPADES);
                // Throwing the king or ace of spades on another suit while the queen is still out
                // is good for its owner: that card can no longer be forced to capture her.
                if (ledSuit != SPADES && highSpade && !st.HasCardBeenPlayed(QUEEN, SPADES)) {
                    situation = pair(x, GENERIC_GOOD_FOR_ME, GENERIC_GOOD_FOR_YOU);
                } else if (IsHeartCard(c) && !st.IsTrickFull() && skill == 3) {
                    const int w = st.GetCurrentTrickWinner();
                    if (st.IsPlayerAI(w)) {
                        Analyse(w);
                        if (IsCertainWinner(w)) {
                            VEK_ASSERT(w != -1 && heartsState->IsPlayerAI(w), SRC);
                            speaker = w;
                            situation = CARD_SHARED_NEGATIVE;
                        }
                    }
                }
            }
        }
    } else if (kind == HEARTS_REMARK_TRICK_END) {
        // The cards must still be on the table, so ask for this remark before they are cleared.
        if (st.GetPlayerCardPlayed(st.GetLeader()) == EMPTY_CARD) {
            VEK_ASSERT(false, SRC);
            return false;
        }
        const int w = st.GetCurrentTrickWinner();
        if (w == -1) {
            VEK_ASSERT(false, SRC);
            return false;
        }
        concerned = w;
        Analyse(w);
        // P is the value of this trick, T the winner's total including it, and O what the other
        // three took earlier. A winner with 4 points taking 3 more gives P = 3 and T = 7.
        const int P = m_pointsOnTable;
        const int T = m_pointsTaken[w] + P;
        int O = 0;
        for (int q = 0; q < HEARTS_NUM_PLAYERS; ++q)
            if (q != w)
                O += m_pointsTaken[q];
        if (P == 0)
            return false;
        // All thirteen hearts and the queen of spades make 13 + 13 = 26.
        if (T == 26) {
            situation = pair(w, HEARTS_I_SHOOT_MOON, HEARTS_YOU_SHOOT_MOON);
        } else {
            // Equal only if the winner had no points before this trick, which is when it can spoil
            // another seat's moon shot.
            if (P == T) {
                const bool queenOut = !QueenPlayed();
                auto pointTest = [&](int s) {
                    return m_pointsTaken[s] >= 20 || (m_pointsTaken[s] > 7 && queenOut);
                };
                bool blocked = false;
                // O equal to one seat's points means that seat held all of them. With 21 points at
                // s and one heart going to w, P = T = 1 and O = 21, so the shot is blocked.
                // Between two computer seats it passes without this remark.
                for (int s = 0; s < HEARTS_NUM_PLAYERS; ++s)
                    if (pointTest(s) && (st.IsPlayerHuman(s) || st.IsPlayerHuman(w)) &&
                        O == m_pointsTaken[s])
                        blocked = true;
                if (blocked) {
                    // The search stops at seat 3 without testing it; since blocked proved that
                    // some seat passes, it must then be that one.
                    int s2 = 0;
                    while (s2 < HEARTS_NUM_PLAYERS - 1 && !pointTest(s2))
                        ++s2;
                    if (st.IsPlayerHuman(s2)) {
                        const bool winnerIsHuman = st.IsPlayerHuman(w);
                        // s2 had points before the trick and w had none, so they are different
                        // seats; with one human at the table, w is a computer.
                        VEK_ASSERT(!winnerIsHuman, SRC);
                        speaker = w;
                        situation = HEARTS_YOUR_SHOT_BLOCKED;
                        alternative = CARD_SHARED_POSITIVE;
                    } else {
                        speaker = s2;
                        situation = HEARTS_MY_SHOT_BLOCKED;
                        alternative = CARD_SHARED_NEGATIVE;
                    }
                }
            }
            // Hearts alone give at most 4 points in a trick, so 13 or more means the queen is in
            // it. A speaker chosen above is kept.
            if (P >= 13) {
                // Needs all points so far and at least 17 of them: the queen, a heart with her and
                // 3 earlier points are enough, one fewer is not.
                if (O == 0 && T > 16) {
                    situation =
                        pair(w, HEARTS_I_TAKE_QUEEN_MIGHT_SHOOT, HEARTS_YOU_TAKE_QUEEN_MIGHT_SHOOT);
                } else {
                    situation = pair(w, HEARTS_I_TAKE_QUEEN, HEARTS_YOU_TAKE_QUEEN);
                    alternative = pair(w, CARD_SHARED_NEGATIVE, GENERIC_BAD_FOR_YOU);
                }
            } else if (O > 0 && P > 2) {
                situation = pair(w, CARD_SHARED_NEGATIVE, GENERIC_BAD_FOR_YOU);
            }
        }
    } else if (kind == HEARTS_REMARK_HAND_END) {
        if (!st.IsGameOver())
            return false;
        if (st.IsTie()) {
            // If no computer seat is among the winners this stays -1 and nothing is said. Among
            // several, the highest seat speaks.
            speaker = -1;
            for (int q = 0; q < HEARTS_NUM_PLAYERS; ++q)
                if (st.IsWinner(q) && st.IsPlayerAI(q))
                    speaker = q;
            situation = GENERIC_TIED_GAME;
        } else {
            // Seat 3 is taken without a test, which relies on a finished game without a tie having
            // a winner.
            int w = 0;
            while (w < HEARTS_NUM_PLAYERS - 1 && !st.IsWinner(w))
                ++w;
            if (st.IsPlayerHuman(w)) {
                speaker = GetTableContext().PickRandomComputerSeat();
                situation = GENERIC_YOU_WON;
            } else {
                speaker = w;
                situation = GENERIC_I_WON;
            }
        }
    }

    if (situation == -1)
        return false;
    if (speaker == SPEAKER_UNSET) {
        if (!st.IsPlayerHuman(concerned))
            speaker = concerned;
        else
            speaker = GetTableContext().PickRandomComputerSeat();
    }
    if (speaker < 0)
        return false;
    const int characterToSpeak = speaker;
    VEK_ASSERT(!heartsState->IsPlayerHuman(characterToSpeak), SRC);
    request.seat = speaker;
    request.situation = situation;
    request.alternative = alternative;
    request.alternativeProbability = 0.5;
    request.importance = 1.0;
    return true;
}
