// Seeded hands of 2 to 8 players with random stacks and antes, each action drawn among those
// the pot's questions allow: the pot's accounts stay whole after every action, each hand's
// chips all come back (refund plus payouts), and every player is paid what a side-pot division
// worked out here from the contributions alone gives him, odd chips by the order of bets.
#include "games/poker/PokerTestSupport.h"
#include "games/poker/model/PokerPot.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <random>

namespace {
// Showdown draws from this table by index with Below(9) and from the low table with Below(6), so a
// row added or removed needs its bound changed too. With so few values, equal hands turn up often,
// which gives the tie and odd-chip paths plenty of work.
const PokerHandValue kHighValues[] = {
    {NoPair, TenValue},   {NoPair, KingValue},   {NoPair, AceHighValue},
    {OnePair, TenValue},  {OnePair, KingValue},  {OnePair, AceHighValue},
    {TwoPair, TenValue},  {TwoPair, KingValue},  {TwoPair, AceHighValue},
};
// Around the nine-low qualifier: one equal to it (which qualifies), one just above.
const PokerHandValue kLowValues[] = {
    {NoPair, SixValue}, {NoPair, EightValue}, {NoPair, NineValue}, {NoPair, NineValue, FiveValue},
    {NoPair, TenValue}, {OnePair, TwoValue},
};
// Serves as a qualifier: a low of exactly nine still wins, while nine with a five beside it is
// already too high.
const PokerHandValue kNineLow(NoPair, NineValue);

enum class Mode { High, Low, HighLow };

// Lists of players, room for the whole table made once.
std::vector<i16> PlayerList()
{
    // Built by hand because a returned copy of a reserved vector need not keep its capacity. Eight
    // is the most players Deal can draw.
    std::vector<i16> list;
    list.reserve(8);
    return list;
}

// What the run went through, so that a change of the drawing cannot leave a case untried.
struct Coverage {
    // Counted once a hand, when a showdown reaches its second level, however many levels follow.
    int sidePots = 0;
    int refunds = 0;
    int oneLeft = 0;
    // Counts tied levels, not hands, and only those outside high/low play.
    int ties = 0;
    int highLow = 0;
};

// Plays a hand against the pot while keeping its own books of stacks, payments, folds and bet
// order. The pot's answers are compared with these books, so they must be updated from the drawn
// actions and never from what the pot reports.
class PropertyHand {
public:
    // Both references are kept, so the generator and the counters must outlive this object.
    PropertyHand(std::mt19937& random, Coverage& seen) : rng(random), coverage(seen) {}

    // An empty answer when everything held. One object plays every hand, keeping its storage.
    std::string Play(int hand)
    {
        handNumber = hand;
        failure.clear();
        Deal();
        i16 code = AnteRound();
        if (code == PokerPot::ENDOFROUND) {
            const int rounds = 1 + Below(3);
            for (int r = 0; r < rounds && code == PokerPot::ENDOFROUND && failure.empty(); ++r) {
                // One round in twenty is preceded by a player set all in between rounds. That
                // alone can end the betting, which is why the code is looked at again before a
                // round starts.
                if (Below(20) == 0) {
                    code = SetSomeoneAllIn();
                    CheckAccounts(code);
                }
                if (code == PokerPot::ENDOFROUND)
                    code = BettingRound();
            }
        }
        // After a failure the settlement is skipped, since it indexes by players the pot names and
        // would only add errors that follow from the first.
        if (!failure.empty())
            return failure;
        if (code == PokerPot::NOMOREBETTING)
            TakeRefund();
        if (code == PokerPot::ONEPLAYERLEFT) {
            const i16 w = pot.GetLastPlayer();
            Expect(!folded[w], "the last player has not folded");
            // No refund is taken on this path, so refunded is still 0 and the last player collects
            // every ante, bet and call.
            Expect(pot.GetTotalPot() == Sum(paid) - refunded, "the last player's pot is everything put in");
            received[w] += pot.GetTotalPot();
            ++coverage.oneLeft;
        } else if (code == PokerPot::NOMOREBETTING || code == PokerPot::ENDOFROUND) {
            Showdown();
            Expect(!pot.IsInitialized(), "the pot is closed after its showdown");
            // Division works from paid, which still includes any refunded chips. Contributions of
            // 10 and 6 give a level of 4 with one contender, which matches the refund, and a
            // contested level of 12.
            Expect(received == Division(), "each payout is the side-pot division's");
        } else {
            Fail("betting ended with code " + std::to_string(code));
        }
        Expect(Sum(received) == Sum(paid), "refund and payouts are everything put in");
        return failure;
    }

private:
    // Gives 0 to n - 1. n must be above 0, since it is the divisor; callers that pass a list size
    // or a chip count rely on that.
    int Below(int n) { return static_cast<int>(rng() % static_cast<u32>(n)); }
    static i32 Sum(const std::vector<i32>& v) { return std::accumulate(v.begin(), v.end(), 0); }

    // Keeps only the first message of a hand, as later ones are usually its consequences.
    void Fail(const std::string& what)
    {
        if (failure.empty())
            failure = "hand " + std::to_string(handNumber) + ": " + what;
    }
    void Expect(bool held, const char* what)
    {
        if (!held)
            Fail(what);
    }

    void Deal()
    {
        // Two to eight players; the lists reserved for eight depend on this upper limit.
        n = static_cast<i16>(2 + Below(7));
        ante = 1 + Below(10);
        stack.assign(n, 0);
        // A quarter of the stacks hold 1 to 12 chips against an ante of 1 to 10, so short antes
        // and early all-ins are common. No stack starts at 0.
        for (i32& s : stack)
            s = Below(4) == 0 ? 1 + Below(12) : 1 + Below(300);
        paid.assign(n, 0);
        received.assign(n, 0);
        folded.assign(n, 0);
        stamp.resize(n);
        // Before anyone bets, the order of bets is the seat order, so the highest seat counts as
        // newest. nextStamp starts at n, which puts every later bet above these.
        for (i16 p = 0; p < n; ++p)
            stamp[p] = p;
        nextStamp = n;
        refunded = 0;
        pot.Initialize(n);
    }

    // The books' side of a payment. It may run before or after the matching pot call, but
    // CheckAccounts must wait until both are done.
    void Pay(i16 p, i32 chips)
    {
        stack[p] -= chips;
        paid[p] += chips;
        Expect(stack[p] >= 0, "a stack went below 0");
    }

    // A code of NOMOREBETTING has taken the refund out already; TakeRefund checks then.
    void CheckAccounts(i16 code = 0)
    {
        i32 inPot = 0;
        // This first balance holds whatever the code, because a refund lowers the contributions
        // and the total together. Only the comparison with the books has to wait for TakeRefund.
        for (i16 p = 0; p < n; ++p)
            inPot += pot.GetChipsInPot(p);
        Expect(pot.GetTotalPot() == inPot + pot.GetTotalBonusChips(), "the total is the contributions plus bonus");
        if (code != PokerPot::NOMOREBETTING)
            Expect(pot.GetTotalPot() == Sum(paid) - refunded, "the total is what was put in less refunds");
    }

    i16 AnteRound()
    {
        pot.StartAnteRound(ante, static_cast<i16>(Below(n)));
        // At most n payments are needed, so the bound stops a pot that never ends its ante round.
        for (int guard = 0; guard <= n; ++guard) {
            const i16 p = pot.GetCurrentPlayer();
            i16 code;
            // A player whose stack equals the ante goes all in with it, so only a larger stack
            // pays the ordinary way.
            if (stack[p] > ante) {
                code = pot.PayAnte();
                Pay(p, ante);
            } else {
                // A partial ante of 0 stands for the whole ante. With a stack of exactly 5 and an
                // ante of 5, both 0 and 5 are tried, and the books take 5 either way.
                code = pot.PayPartialAnte(stack[p] == ante && Below(2) ? 0 : stack[p]);
                Pay(p, stack[p]);
            }
            CheckAccounts(code);
            // Negative codes end the round; any other code is the index of the next player.
            if (code < 0)
                return code;
            Expect(code == pot.GetCurrentPlayer(), "the ante code is the next payer");
        }
        Fail("the ante round did not end");
        return PokerPot::ENDOFROUND;
    }

    std::vector<i16> ActivePlayers() const
    {
        // Asks the pot and not the books, as a player set all in between rounds still has chips in
        // stack.
        std::vector<i16> active = PlayerList();
        for (i16 p = 0; p < n; ++p)
            if (!pot.IsFolded(p) && !pot.IsAllIn(p))
                active.push_back(p);
        return active;
    }

    i16 SetSomeoneAllIn()
    {
        const std::vector<i16> active = ActivePlayers();
        // The list must not be empty, since its size is the divisor in Below. Play comes here only
        // while the code is ENDOFROUND, when betting can go on.
        return pot.SetAllIn(active[static_cast<size_t>(Below(static_cast<int>(active.size())))]);
    }

    i16 BettingRound()
    {
        const std::vector<i16> active = ActivePlayers();
        Expect(active.size() >= 2, "a betting round starts with two active players");
        // The round opens at a random active player with 0 to 3 raises allowed, so the raise limit
        // is often reached.
        pot.StartBettingRound(active[static_cast<size_t>(Below(static_cast<int>(active.size())))],
                              static_cast<i16>(Below(4)));
        for (int guard = 0; guard < 2000 && failure.empty(); ++guard) {
            // Only the round's first action may become a forced bet, as a blind would.
            const i16 code = Act(pot.GetCurrentPlayer(), guard == 0);
            CheckAccounts(code);
            if (code < 0)
                return code;
            Expect(code == pot.GetCurrentPlayer(), "the action's code is the next player");
        }
        Fail("the betting round did not end");
        return PokerPot::ENDOFROUND;
    }

    i16 Act(i16 p, bool first)
    {
        // The three questions are asked before anything is paid or folded, since any action
        // changes their answers.
        const bool canCheck = pot.IsCheckOrBetPossible();
        const bool canCall = pot.IsCallPossible();
        const bool canRaise = pot.IsRaisePossible();
        Expect(canCheck != canCall, "a player either may check or must call");
        Expect(!pot.IsFolded(p) && !pot.IsAllIn(p) && stack[p] > 0, "the player to act is active with chips");
        // Taken before Pay lowers the stack; the comparisons below decide from it whether an
        // action is all in.
        const i32 s = stack[p];
        const int roll = Below(100);
        if (canCheck) {
            if (roll < 10) {
                folded[p] = 1;
                return pot.Fold();
            }
            if (roll < 55)
                return pot.Check();
            const i32 amount = Below(10) == 0 ? s : 1 + Below(std::min(s, 40));
            // Bets and raises, forced ones included, take a new stamp, while checks and calls do
            // not. The showdown order and the odd chips both follow from this.
            stamp[p] = nextStamp++;
            Pay(p, amount);
            // A small bet can also happen to be the whole stack, so the amount decides and not the
            // draw that produced it.
            if (amount == s)
                return pot.BetAllIn(amount);
            if (first && Below(4) == 0)
                return pot.ForcedBet(amount, Below(2) == 0);
            return pot.Bet(amount);
        }
        const i32 toCall = pot.GetChipsToCall();
        if (roll < 20) {
            folded[p] = 1;
            return pot.Fold();
        }
        // A player who cannot cover the call, or covers it exactly, has nothing to raise with.
        // This also keeps s - toCall at 1 or more for the raise drawn below.
        if (roll < 70 || !canRaise || s <= toCall) {
            if (s > toCall) {
                Pay(p, toCall);
                return pot.Call();
            }
            Pay(p, s);
            // When the stack equals the call, the pot is sometimes given 0. The books record s in
            // both cases, so CheckAccounts demands the same result from either form.
            return pot.CallAllIn(s == toCall && Below(2) ? 0 : s);
        }
        // The pot is told only the part above the call, while the books pay both. With 50 chips
        // and 10 to call, an all-in raise is 40 and the player pays 50.
        const i32 raise = Below(10) == 0 ? s - toCall : 1 + Below(std::min(s - toCall, 40));
        stamp[p] = nextStamp++;
        Pay(p, toCall + raise);
        if (toCall + raise == s)
            return pot.RaiseAllIn(raise);
        if (Below(8) == 0)
            return pot.ForcedRaise(raise, Below(2) == 0);
        return pot.Raise(raise);
    }

    void TakeRefund()
    {
        const i32 chips = pot.GetRefundChips();
        const i16 player = pot.GetRefundPlayer();
        Expect(chips >= 0, "a refund is never negative");
        // The refund player can be named with 0 chips to return, so his index and the counter
        // matter only above 0.
        if (chips > 0) {
            Expect(player >= 0 && player < n && !folded[player], "the refund player is in the hand");
            received[player] += chips;
            refunded += chips;
            ++coverage.refunds;
        }
        // The default code turns on the comparison with the books, which CheckAccounts skipped
        // when the betting stopped.
        CheckAccounts();
    }

    void Showdown()
    {
        const int roll = Below(10);
        // Eight showdowns in ten are high only, one low only and one high/low; half of the
        // high/low ones use declarations.
        mode = roll == 0 ? Mode::HighLow : roll == 1 ? Mode::Low : Mode::High;
        const bool declaring = mode == Mode::HighLow && Below(2) == 0;
        // With declarations every low qualifies; without them the nine-low qualifier is used half
        // the time.
        qualifier = declaring || Below(2) ? kGreatestLowValue : kNineLow;
        high.resize(n);
        low.resize(n);
        decl.assign(n, NODECLARATION);
        for (i16 p = 0; p < n; ++p) {
            high[p] = kHighValues[Below(9)];
            low[p] = kLowValues[Below(6)];
            if (declaring)
                decl[p] = static_cast<PokerDeclaration>(Below(4));
        }
        coverage.highLow += mode == Mode::HighLow;
        std::vector<u8> shown(n, 0);
        // Each successful StartShowdown opens one level of the pot, highest first, and the loop
        // ends when none is left.
        for (int levels = 0; pot.StartShowdown(); ++levels) {
            coverage.sidePots += levels == 1;
            if (levels > n) {
                Fail("the showdown did not end");
                return;
            }
            const i32 before = pot.GetTotalPot();
            const std::vector<i16> order = ShowLevel(shown);
            if (!failure.empty())
                return;
            // The highest contribution still in the pot among players not folded. It is read
            // before PayLevel, which takes the level's chips out.
            i32 level = 0;
            for (i16 p = 0; p < n; ++p)
                if (!folded[p])
                    level = std::max(level, pot.GetChipsInPot(p));
            Expect(order == ExpectedOrder(level, shown), "the players show in stamp order");
            // Marked only after the comparison, as ExpectedOrder must see who had shown before
            // this level began.
            for (const i16 p : order)
                shown[p] = 1;
            const i32 payouts = PayLevel();
            Expect(before - pot.GetTotalPot() == payouts, "a level's pool is its payouts");
        }
    }

    std::vector<i16> ShowLevel(const std::vector<u8>& shown)
    {
        std::vector<i16> order = PlayerList();
        for (i16 p = pot.GetShowdownPlayer(); p >= 0; p = pot.GetShowdownPlayer()) {
            // Checked before the hand is shown, so a pot that names the same player again ends the
            // loop here.
            if (order.size() > static_cast<size_t>(n) || folded[p] || shown[p] ||
                std::find(order.begin(), order.end(), p) != order.end()) {
                Fail("a player is asked to show who may not");
                return order;
            }
            order.push_back(p);
            if (mode == Mode::HighLow)
                pot.ShowHighLowHand(p, high[p], low[p], decl[p]);
            else
                pot.ShowHand(p, mode == Mode::High ? high[p] : low[p]);
        }
        return order;
    }

    // At the level of contribution L: the level's player with the newest stamp first when he
    // has not shown yet, then the walk upward from him to those who have not.
    std::vector<i16> ExpectedOrder(i32 level, const std::vector<u8>& shown) const
    {
        // The newest bettor is picked even if he showed at a higher level, because the walk still
        // starts from his seat. With four players and seat 2 already shown, the order is 3, 0, 1.
        i16 first = -1;
        for (i16 p = 0; p < n; ++p)
            if (!folded[p] && paid[p] >= level && (first < 0 || stamp[p] > stamp[first]))
                first = p;
        std::vector<i16> order = PlayerList();
        if (first < 0)
            return order;
        if (!shown[first])
            order.push_back(first);
        for (i16 k = 1; k < n; ++k) {
            const i16 p = static_cast<i16>((first + k) % n);
            if (!folded[p] && paid[p] >= level && !shown[p])
                order.push_back(p);
        }
        return order;
    }

    i32 PayLevel()
    {
        i32 payouts = 0;
        if (mode == Mode::HighLow) {
            pot.DetermineHighLowWinners(qualifier);
            // The halves are collected separately, so a player who wins both is paid twice, once
            // from each.
            for (const bool half : {true, false}) {
                for (i16 w = pot.GetNextHighLowWinner(half); w >= 0; w = pot.GetNextHighLowWinner(half)) {
                    received[w] += pot.GetHighLowShowdownChips(w, half);
                    payouts += pot.GetHighLowShowdownChips(w, half);
                }
            }
            return payouts;
        }
        // Answers the sole winner's index, or TIE, after which the winners have to be fetched one
        // by one.
        const i16 w = pot.DetermineWinners(mode == Mode::High);
        if (w >= 0) {
            received[w] += pot.GetShowdownChips(w);
            return pot.GetShowdownChips(w);
        }
        Expect(w == PokerPot::TIE, "a level has a winner or a tie");
        ++coverage.ties;
        for (i16 t = pot.GetNextTiedWinner(); t >= 0; t = pot.GetNextTiedWinner()) {
            received[t] += pot.GetShowdownChips(t);
            payouts += pot.GetShowdownChips(t);
        }
        return payouts;
    }

    // ---- The division worked out from the contributions ----

    void Share(std::vector<i32>& out, i32 chips, const std::vector<i16>& winners) const
    {
        if (winners.empty())
            return;
        // The whole remainder goes to the winner with the newest stamp. Eleven chips among three
        // give 3 each and 2 more to him.
        i16 newest = winners[0];
        for (const i16 w : winners) {
            out[w] += chips / static_cast<i32>(winners.size());
            if (stamp[w] > stamp[newest])
                newest = w;
        }
        out[newest] += chips % static_cast<i32>(winners.size());
    }

    std::vector<i32> Division()
    {
        std::vector<i32> out(n, 0);
        std::vector<i32> levels;
        levels.reserve(8);
        for (i16 p = 0; p < n; ++p)
            if (!folded[p])
                levels.push_back(paid[p]);
        // Distinct contributions of the players still in, highest first. If A put in 10, B 6 and C
        // 8 before folding, the levels are 10 and 6. The first pool is 4 from A and 2 from C, the
        // second 6 from each, and 6 + 18 is the 24 put in.
        std::sort(levels.rbegin(), levels.rend());
        levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
        // Working copies, as DivideHighLow spoils the hands of players who fail a double
        // declaration, and that loss carries down to the lower levels.
        std::vector<PokerHandValue> hv = high;
        std::vector<PokerHandValue> lv = low;
        for (size_t j = 0; j < levels.size(); ++j) {
            // The top level has no ceiling, so chips a folded player put in above the highest
            // remaining contribution still land in a pool.
            const i32 top = j == 0 ? std::numeric_limits<i32>::max() : levels[j];
            const i32 next = j + 1 < levels.size() ? levels[j + 1] : 0;
            i32 pool = 0;
            std::vector<i16> contenders = PlayerList();
            for (i16 p = 0; p < n; ++p) {
                pool += std::max(0, std::min(paid[p], top) - next);
                if (!folded[p] && paid[p] >= levels[j])
                    contenders.push_back(p);
            }
            // A lone contender takes the pool without comparing hands, so neither a qualifier nor
            // a declaration can cost him it.
            if (contenders.size() == 1) {
                out[contenders[0]] += pool;
                continue;
            }
            if (mode != Mode::HighLow) {
                const std::vector<PokerHandValue>& v = mode == Mode::High ? high : low;
                PokerHandValue best = v[contenders[0]];
                for (const i16 p : contenders)
                    if (mode == Mode::High ? v[p] > best : v[p] < best)
                        best = v[p];
                std::vector<i16> winners = PlayerList();
                for (const i16 p : contenders)
                    if (v[p] == best)
                        winners.push_back(p);
                Share(out, pool, winners);
                continue;
            }
            DivideHighLow(out, pool, contenders, hv, lv);
        }
        return out;
    }

    void DivideHighLow(std::vector<i32>& out, i32 pool, const std::vector<i16>& in, std::vector<PokerHandValue>& hv,
                       std::vector<PokerHandValue>& lv)
    {
        PokerHandValue bestH, bestL;
        // The low search starts from the qualifier and moves only to something lower. A hand equal
        // to it can therefore still win, and if all lows are above it none matches.
        const auto bests = [&] {
            bestH = kLeastHighValue;
            bestL = qualifier;
            for (const i16 p : in) {
                if (decl[p] != DECLARELOW && hv[p] > bestH)
                    bestH = hv[p];
                if (decl[p] != DECLAREHIGH && lv[p] < bestL)
                    bestL = lv[p];
            }
        };
        bests();
        const auto both = std::count_if(in.begin(), in.end(), [&](i16 p) { return decl[p] == DECLAREBOTH; });
        // A player who declared both must hold or share the best hand each way, or he loses both.
        // The bests are then found again without his hands. When everyone declared both, nobody is
        // struck out here.
        if (both > 0 && both < static_cast<long>(in.size())) {
            for (const i16 p : in) {
                if (decl[p] == DECLAREBOTH && (hv[p] != bestH || lv[p] != bestL)) {
                    hv[p] = kLeastHighValue;
                    lv[p] = kGreatestLowValue;
                }
            }
            bests();
        }
        std::vector<i16> highs = PlayerList();
        std::vector<i16> lows = PlayerList();
        for (const i16 p : in) {
            const bool wonBoth = hv[p] == bestH && lv[p] == bestL;
            // A player without a declaration passes both tests, so undeclared hands compete for
            // either half.
            if (decl[p] == DECLAREBOTH ? wonBoth : decl[p] != DECLARELOW && hv[p] == bestH)
                highs.push_back(p);
            if (decl[p] == DECLAREBOTH ? wonBoth : decl[p] != DECLAREHIGH && lv[p] == bestL)
                lows.push_back(p);
        }
        // Happens when everyone declared both and no one is best both ways; the halves then go to
        // the best high and the best low.
        if (highs.empty() && lows.empty()) {
            for (const i16 p : in) {
                if (decl[p] == DECLAREBOTH && hv[p] == bestH)
                    highs.push_back(p);
                if (decl[p] == DECLAREBOTH && lv[p] == bestL)
                    lows.push_back(p);
            }
        }
        Expect(!highs.empty() || !lows.empty(), "a high/low level has a winner");
        if (lows.empty() || highs.empty()) {
            Share(out, pool, lows.empty() ? highs : lows);
            return;
        }
        // The lows get equal shares of their half, and what does not divide is set aside as odd. A
        // pool of 27 with two lows gives half 13 and odd 2, so 6 to each low and 15 to the highs.
        const i32 half = pool / 2;
        const i32 odd = pool % 2 + half % static_cast<i32>(lows.size());
        for (const i16 p : lows)
            out[p] += half / static_cast<i32>(lows.size());
        // With a single low and several highs the odd chip goes to the low: 25 chips give him 13
        // and two highs 6 each.
        if (highs.size() > 1 && lows.size() == 1) {
            out[lows[0]] += odd;
            Share(out, half, highs);
        } else {
            Share(out, half + odd, highs);
        }
    }

    std::mt19937& rng;
    Coverage& coverage;
    int handNumber = 0;
    PokerPot pot;
    i16 n = 0;
    i32 ante = 0;
    i32 refunded = 0;
    i16 nextStamp = 0;
    // paid is never reduced by a refund; that goes into received and refunded, so the sums of paid
    // and received must agree at the end of a hand.
    std::vector<i32> stack, paid, received;
    std::vector<u8> folded;
    std::vector<i16> stamp;
    Mode mode = Mode::High;
    PokerHandValue qualifier;
    std::vector<PokerHandValue> high, low;
    std::vector<PokerDeclaration> decl;
    std::string failure;
};
}  // namespace

TEST(PokerPotProperty, SeededHandsKeepEveryChip)
{
    PokerAssertions asserts;
    // The fixed seed makes the hand number in a failure message enough to find the same hand again
    // in the same build.
    std::mt19937 rng(84u);
    Coverage seen;
    PropertyHand run(rng, seen);
    for (int hand = 0; hand < 200000; ++hand) {
        ASSERT_EQ(run.Play(hand), "");
        const std::vector<std::string> reported = asserts.Take();
        // The pot's own assertions are taken after each hand, so a report is tied to the hand that
        // caused it. The message, with its reported[0], is built only when the list is not empty.
        ASSERT_TRUE(reported.empty()) << "hand " << hand << ": " << reported[0];
    }
    // Each case has to come up in more than one hand in twenty on average, so a change in the
    // drawing that starves one fails here.
    EXPECT_GT(seen.sidePots, 10000);
    EXPECT_GT(seen.refunds, 10000);
    EXPECT_GT(seen.oneLeft, 10000);
    EXPECT_GT(seen.ties, 10000);
    EXPECT_GT(seen.highLow, 10000);
}
