// The deals the Pyramid, Clock, Nestor and Baroness players win, laid by the rule objects and
// replayed through them: the table's deal is the player's layout card for card, every turn of
// the player is one the table takes, and the game ends won. The games follow one another in one
// process, so a Baroness deal also comes after others have moved its stock round.
#include "games/solitaire/rules/Baroness.h"
#include "games/solitaire/rules/Clock.h"
#include "games/solitaire/rules/Nestor.h"
#include "games/solitaire/rules/Pyramid.h"
#include "games/solitaire/rules/SolFoundDeal.h"
#include "games/solitaire/rules/SolRulesHarness.h"
#include "games/solitaire/solver/BaronSearchState.h"
#include "games/solitaire/solver/ClockSearchState.h"
#include "games/solitaire/solver/NestorSearchState.h"
#include "games/solitaire/solver/PyramidSearchState.h"

#include "card/OldCard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Bits : SolSearchRules {
    u32 bits = 0;
    bool GetSearchFlag(i32 n) override { return (bits >> n) & 1u; }
};

// One turn of a player as the table takes it: cards chosen in turn, or the stock clicked.
struct Turn {
    std::vector<CardCode> cards;
    i32 stockClicks = 0;
    bool rightClick = false;
};

// A won deal: its order, the layout the player dealt (table pile, its cards bottom first), turns.
struct Won {
    std::vector<CardCode> order;
    std::vector<std::pair<i32, std::vector<CardCode>>> layout;
    std::vector<Turn> turns;
};

template <class S>
struct Recorder {
    S* state = nullptr;
    Won won;
};

std::vector<CardCode> Cards(const SolStack& pile, i32 places = 0)
{
    std::vector<CardCode> cards;
    for (i32 i = 0; i < (places ? places : pile.Size()); ++i)
        if (pile.cards[i])
            cards.push_back(pile.cards[i]);
    return cards;
}

// What each player's turn is at the table, and the layout it dealt.
void Note(Recorder<PyramidSearchState>& r, bool layout)
{
    using P = PyramidSearchState;
    auto& s = r.state->state;
    if (layout) {
        r.won.layout.push_back({Pyramid::kPyramid, Cards(s.pyramid, P::kPlaces)});
        for (i32 p = 0; p < r.state->RowPlaces(); ++p)
            r.won.layout.push_back({1 + p, {s.reserve.cards[p]}});
        return;
    }
    const PyramidTurn& t = r.state->turn;
    Turn turn;
    if (t.move1.from == P::kStock) {
        turn.stockClicks = 1;
    } else {
        for (const PyramidMove* m : {&t.move1, &t.move2})
            if (m->from == P::kPyramid)
                turn.cards.push_back(s.pyramid.cards[m->index]);
            else if (m->from == P::kReserve)
                turn.cards.push_back(s.reserve.cards[m->index]);
            else if (m->from)
                turn.cards.push_back(r.state->Pile(m->from)->Top());
    }
    r.won.turns.push_back(turn);
}

void Note(Recorder<ClockSearchState>& r, bool layout)
{
    using CL = ClockSearchState;
    if (layout) {
        for (i32 k = 0; k < 12; ++k)
            r.won.layout.push_back({k, Cards(r.state->state.hands[k])});
        return;
    }
    // The table turns the centre cards itself.
    const SolSearchMove& m = r.state->turn;
    if (m.from == CL::kStock)
        return;
    Turn turn;
    turn.cards.push_back(r.state->Pile(m.from)->Top());
    turn.rightClick = true;
    r.won.turns.push_back(turn);
}

void Note(Recorder<NestorSearchState>& r, bool layout)
{
    auto& s = r.state->state;
    if (layout) {
        for (i32 k = 0; k < 6; ++k)
            r.won.layout.push_back({k, Cards(s.hands[k])});
        for (i32 k = 0; k < (s.smallReserve ? 4 : 10); ++k)
            r.won.layout.push_back({6 + k, Cards(s.reserves[k])});
        return;
    }
    const NestorTurn& t = r.state->turn;
    r.won.turns.push_back({{r.state->Pile(t.move1.from)->Top(), r.state->Pile(t.move2.from)->Top()}, 0, false});
}

void Note(Recorder<BaronSearchState>& r, bool layout)
{
    using B = BaronSearchState;
    if (layout) {
        for (i32 k = 0; k < 5; ++k)
            r.won.layout.push_back({k, Cards(r.state->state.hands[k])});
        return;
    }
    const BaronTurn& t = r.state->turn;
    Turn turn;
    if (t.move1.from == B::kStock) {
        // The last deal of seven is the table's two clicks.
        turn.stockClicks = r.state->state.stock.Size() == 7 ? 2 : 1;
    } else {
        turn.cards.push_back(r.state->Pile(t.move1.from)->Top());
        if (t.move2.from)
            turn.cards.push_back(r.state->Pile(t.move2.from)->Top());
    }
    r.won.turns.push_back(turn);
}

template <class S>
void Watch(void* context, const SolSearchMove& move)
{
    auto& r = *static_cast<Recorder<S>*>(context);
    if (move.from == 0) {
        r.won = {};
        Note(r, true);
        return;
    }
    Note(r, false);
}

// The first `count` won deals of the player under the rule bits.
template <class S>
std::vector<Won> WonDeals(u32 bits, i32 count, i32 tries)
{
    Bits rules;
    rules.bits = bits;
    auto state = std::make_unique<S>();
    Recorder<S> recorder;
    recorder.state = state.get();
    state->rules = &rules;
    state->watcher = &Watch<S>;
    state->watcherContext = &recorder;
    std::vector<Won> won;
    for (i32 i = 0; i < tries && static_cast<i32>(won.size()) < count; ++i)
        if (state->PlayRandomDeal()) {
            recorder.won.order.assign(state->recordedDeal, state->recordedDeal + 52);
            won.push_back(recorder.won);
        }
    return won;
}

class SolverFoundDealsTest : public SolRulesTest {
public:
    static bool Same(const SolCard* card, CardCode code)
    {
        return card && card->GetRank() == GetRank(code) && SuitFromOldSuit(card->GetSuit()) == GetSuit(code);
    }
    SolCard* Find(CardCode code)
    {
        for (i32 i = 0; i < game->deck->Size(); ++i)
            if (Same(game->deck->At(i), code))
                return game->deck->At(i);
        return nullptr;
    }
    void Pick(SolCard* card)
    {
        card->Press(card->GetX() + 1, card->GetY() + 1, false);
        card->Release();
        Settle();
    }
    // Lays the deal as the search hands it over and plays the player's turns; "" when won.
    std::string Replay(i32 id, i32 options, const Won& w)
    {
        const SolFoundDealScope scope(w.order);
        Make(id, options);
        engine->App().Seed(7);
        game->NewGame(false);
        DealLaid();
        for (const auto& [pile, cards] : w.layout) {
            SolHand& hand = P(pile);
            if (hand.Size() != static_cast<i32>(cards.size()))
                return "pile " + std::to_string(pile) + " holds " + std::to_string(hand.Size()) + " cards";
            for (size_t i = 0; i < cards.size(); ++i)
                if (!Same(hand.At(static_cast<i32>(i)), cards[i]))
                    return "pile " + std::to_string(pile) + " differs at " + std::to_string(i);
        }
        i32 n = 0;
        for (const Turn& t : w.turns) {
            // A table that ends a won game by itself makes the player's last turns needless.
            if (game->gameOver)
                break;
            ++n;
            for (i32 c = 0; c < t.stockClicks; ++c)
                StockClick();
            for (CardCode code : t.cards) {
                SolCard* card = Find(code);
                if (!card || !card->hand)
                    return "turn " + std::to_string(n) + ": no such card";
                if (t.rightClick)
                    Click(card);
                else
                    Pick(card);
            }
        }
        if (!game->gameOver || !game->IsWon())
            return "not won after " + std::to_string(n) + " turns";
        return {};
    }
    template <class S>
    void Check(i32 id, u32 bits, i32 winnableBit, i32 count, i32 tries)
    {
        const std::vector<Won> won = WonDeals<S>(bits, count, tries);
        EXPECT_EQ(static_cast<i32>(won.size()), count) << "game " << id << " options " << bits;
        for (size_t i = 0; i < won.size(); ++i) {
            const std::string fault = Replay(id, static_cast<i32>(bits | (1u << winnableBit)), won[i]);
            ASSERT_EQ(fault, "") << "game " << id << " options " << bits << " deal " << i;
        }
    }
};

TEST_F(SolverFoundDealsTest, ClockDealsReplayToTheWin) { Check<ClockSearchState>(CLOCK_GAME_ID, 0, 0, 200, 20000); }

TEST_F(SolverFoundDealsTest, NestorDealsReplayToTheWinUnderEitherReserve)
{
    Check<NestorSearchState>(NESTOR_GAME_ID, 0, 1, 200, 40000);
    // The small reserve wins about one deal in 1,700.
    Check<NestorSearchState>(NESTOR_GAME_ID, 1, 1, 5, 40000);
}

TEST_F(SolverFoundDealsTest, PyramidDealsReplayToTheWinUnderItsOptions)
{
    // Rule bits 1 (every card), 2 (no row), 3 (one waste); the rarer sets with fewer deals, and
    // all three together, which the player hardly ever wins, left out.
    const struct {
        u32 bits;
        i32 count;
    } sets[] = {{0x0, 200}, {0x2, 200}, {0x8, 200}, {0x4, 30}, {0x6, 10}, {0xA, 10}, {0xC, 10}};
    for (const auto& set : sets)
        Check<PyramidSearchState>(PYRAMID_GAME_ID, set.bits, 4, set.count, 40000);
}

TEST_F(SolverFoundDealsTest, BaronessDealsReplayToTheWinAfterOtherGames)
{
    Make(BARONESS_GAME_ID);
    Deal(3);
    for (i32 click = 0; click < 10; ++click)
        StockClick();
    ASSERT_NE(Baroness::GetCycle(), 0) << "the dealt-out stock moved the run-long column";
    Check<BaronSearchState>(BARONESS_GAME_ID, 0, 0, 200, 60000);
}

}  // namespace
