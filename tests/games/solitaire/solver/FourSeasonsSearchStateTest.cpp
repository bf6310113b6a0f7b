// Four Seasons' greedy player on hand-laid positions with scripted coins, and its play-outs over
// seeded decks.
#include "SolverSupport.h"
#include "games/solitaire/solver/FourSeasonsSearchState.h"
#include "games/solitaire/solver/SolSearchStates.h"

#include <memory>

using namespace solver_test;

namespace {

using FS = FourSeasonsSearchState;
using FourSeasonsSearchTest = SolverTest;

// A fresh state with every pile empty and the given base rank.
std::unique_ptr<FS> Empty(i32 baseRank)
{
    auto k = std::make_unique<FS>();
    k->Reset();
    ClearPiles(*k, 1, FS::kLastPile);
    // Set by hand, since with the foundations empty there is no card to take the base rank from.
    k->state.baseRank = baseRank;
    return k;
}

TEST_F(FourSeasonsSearchTest, DealsFiveCardsAFoundationCardAndRecordsTheStockFromItsTop)
{
    auto k = std::make_unique<FS>();
    CardCode order[52];
    // Runs through the ranks suit by suit, so order[5] is the six of suit 1, which makes the base
    // rank 6, and order[51] is the king of suit 4.
    for (i32 i = 0; i < 52; ++i)
        order[i] = MakeCard(i % 13 + 1, i / 13 + 1);
    k->Reset(order);
    for (i32 h = 0; h < 5; ++h) {
        EXPECT_EQ(k->state.hands[h].Size(), 1) << h;
        EXPECT_EQ(k->state.hands[h].cards[0], order[h]) << h;
    }
    EXPECT_EQ(k->state.foundations[0].Top(), order[5]);
    EXPECT_EQ(k->state.baseRank, GetRank(order[5]));
    // 52 cards less five on the cross and one on the foundation leave 46.
    EXPECT_EQ(k->state.stock.Size(), 46);
    EXPECT_EQ(k->state.stock.Top(), order[51]) << "the deck's last card lies on top of the stock";
    for (i32 i = 0; i < 46; ++i)
        EXPECT_EQ(k->state.stock.faceUp[i], 1) << i;
    k->RecordDeal();
    for (i32 i = 0; i < 5; ++i)
        EXPECT_EQ(k->state.dealOrder[i], k->state.hands[i].cards[0]) << i;
    EXPECT_EQ(k->state.dealOrder[5], k->state.foundations[0].cards[0]);
    // The stock is recorded in the order it will be turned, the reverse of how it is stored: entry
    // 6 is cards[45], which is order[51], and entry 51 is cards[0], which is order[6].
    for (i32 i = 0; i < 46; ++i)
        EXPECT_EQ(k->state.dealOrder[6 + i], k->state.stock.cards[45 - i]) << i;
    EXPECT_TRUE(HoldsEveryCardOnce(*k, 1, FS::kLastPile));
    EXPECT_TRUE(asserts.empty());
}

TEST_F(FourSeasonsSearchTest, FoundationsFromAQueenWrapRoundAndAKingLiesOnAnAce)
{
    auto k = Empty(12);
    const i32 f = FS::kFirstFoundation;
    EXPECT_TRUE(k->CanPlayOnFoundation(C("QD"), f + 1)) << "an empty foundation takes the base rank";
    EXPECT_FALSE(k->CanPlayOnFoundation(C("KD"), f + 1));
    EXPECT_FALSE(k->CanPlayOnFoundation(C("AD"), f + 1));
    LayPile(*k, f, "QS");
    const char* climb[] = {"KS", "AS", "2S", "3S", "4S", "5S", "6S", "7S", "8S", "9S", "TS", "JS"};
    std::string laid = "QS";
    // Each card is tested against the pile as it stands and then laid, so the next test sees a
    // foundation one card higher. The steps that matter most are KS on QS and AS on KS, where the
    // rank wraps.
    for (const char* card : climb) {
        EXPECT_TRUE(k->CanPlayOnFoundation(C(card), f)) << card;
        EXPECT_FALSE(k->CanPlayOnFoundation(C((std::string(1, card[0]) + "H").c_str()), f)) << "in suit only";
        laid += std::string(" ") + card;
        LayPile(*k, f, laid);
    }
    EXPECT_EQ(k->state.foundations[0].Size(), 13);
    EXPECT_FALSE(k->CanPlayOnFoundation(C("QH"), f));
    // The cross builds down regardless of suit, a king on an ace; an empty pile takes any card.
    EXPECT_TRUE(FS::FollowsOnHand(C("KH"), C("AS")));
    EXPECT_TRUE(FS::FollowsOnHand(C("8H"), C("9H")));
    EXPECT_TRUE(FS::FollowsOnHand(C("8C"), C("9H")));
    EXPECT_FALSE(FS::FollowsOnHand(C("AS"), C("KH")));
    EXPECT_FALSE(FS::FollowsOnHand(C("9C"), C("8H")));
    EXPECT_TRUE(k->CanPlaceOnHand(C("5D"), FS::kFirstHand));
    // The wrap works one way on the cross: an ace takes a king, but not the two that would build
    // upward.
    LayPile(*k, FS::kFirstHand, "AC");
    EXPECT_TRUE(k->CanPlaceOnHand(C("KD"), FS::kFirstHand));
    EXPECT_FALSE(k->CanPlaceOnHand(C("2D"), FS::kFirstHand));
}

TEST_F(FourSeasonsSearchTest, TheRulesTakeTheirTurnsInOrderWithACoinEachChoiceAndEachSource)
{
    // Piles are written bottom card first. The count of coins drawn is checked as well as the
    // move, because a rule that draws one coin too many shifts every later choice even when this
    // move comes out the same.
    struct Case {
        const char* name;
        std::vector<i32> coins;
        const char* flip;
        const char* stock;
        const char* hands[5];
        i32 from, to;
        i32 coinsDrawn;
    };
    // Base rank 5, foundation 0 holds 5S 6S; the other foundations are empty.
    const Case cases[] = {
        {"a coin of 1 turns early onto an empty flip", {1}, "", "2D", {"7S", "", "", "", ""}, FS::kStock, FS::kFlip, 1},
        {"a coin of 1 turns nothing while the flip holds cards", {1}, "7S", "2D", {"", "", "", "", ""}, FS::kFlip,
         FS::kFirstFoundation, 1},
        {"the flip home before the cross", {0}, "7S", "", {"5H", "", "", "", ""}, FS::kFlip, FS::kFirstFoundation, 1},
        {"the cross home, the last pile first", {0}, "", "", {"5H", "", "", "", "5D"}, FS::kLastHand,
         FS::kFirstFoundation + 1, 1},
        {"the flip onto the first pile that takes it", {0}, "8C", "", {"TD", "9H", "9D", "", ""}, FS::kFlip,
         FS::kFirstHand + 1, 1},
        {"an empty pile takes the flip when nothing earlier does", {0}, "8C", "", {"TD", "JH", "", "QD", "KH"},
         FS::kFlip, FS::kFirstHand + 2, 1},
        // Pile 4's 9H lies on the 7S, which goes home: a coin of 1 scans the targets upward.
        {"a useful move, targets upward", {0, 1}, "", "", {"TD", "2C", "TC", "3C", "7S 9H"}, FS::kLastHand,
         FS::kFirstHand, 2},
        {"a useful move, targets downward", {0, 0}, "", "", {"TD", "2C", "TC", "3C", "7S 9H"}, FS::kLastHand,
         FS::kFirstHand + 2, 2},
        // Nothing useful: every source draws its coin, then the stock turns.
        {"the stock last, after a coin for each source", {0}, "", "2D", {"TD", "9H", "", "", ""}, FS::kStock, FS::kFlip,
         6},
    };
    // With 5S 6S down, the 7S and any other five can go home. In the useful-move cases the 9H fits
    // the TD on pile 0 and the TC on pile 2, so the scan direction alone decides. The last case
    // draws six coins, one for the early turn and one for each of the five piles, the empty ones
    // included.
    for (const Case& c : cases) {
        auto k = Empty(5);
        LayPile(*k, FS::kFirstFoundation, "5S 6S");
        LayPile(*k, FS::kFlip, c.flip);
        LayPile(*k, FS::kStock, c.stock);
        for (i32 h = 0; h < 5; ++h)
            LayPile(*k, FS::kFirstHand + h, c.hands[h]);
        // The script, its read position and the counter are all started afresh, otherwise a case
        // would read on from the coins of the one before and its count would include theirs.
        coins = c.coins;
        coinAt = 0;
        coinsFlipped = 0;
        SolSearchMove m;
        ASSERT_TRUE(k->ChooseMove(m)) << c.name;
        EXPECT_EQ(m.from, c.from) << c.name;
        EXPECT_EQ(m.to, c.to) << c.name;
        EXPECT_EQ(coinsFlipped, c.coinsDrawn) << c.name;
        EXPECT_FALSE(k->IsStuck()) << c.name;
    }
    EXPECT_TRUE(asserts.empty());
}

TEST_F(FourSeasonsSearchTest, APilesOnlyCardNeverMovesAndAnEmptyPileTakesACrossCardOnlyToFreeOneForHome)
{
    auto k = Empty(5);
    LayPile(*k, FS::kFirstFoundation, "5S 6S");
    LayPile(*k, FS::kFirstHand, "TD");
    LayPile(*k, FS::kFirstHand + 1, "9H");
    // MovableCard only says that the card fits; whether the move gains anything is left to
    // IsUsefulHandMove. The 9H fits on the TD, yet moving a pile's only card is turned down.
    EXPECT_EQ(k->MovableCard(FS::kFirstHand + 1, FS::kFirstHand), C("9H"));
    EXPECT_FALSE(k->IsUsefulHandMove(FS::kFirstHand + 1, FS::kFirstHand)) << "nothing lies under it";
    EXPECT_FALSE(k->IsUsefulHandMove(FS::kFirstHand + 1, FS::kFirstHand + 2)) << "nor into an empty pile";
    EXPECT_EQ(k->MovableCard(FS::kFirstHand, FS::kFirstHand + 1), EMPTY_CARD) << "a ten does not go on a nine";
    SolSearchMove m;
    // The flip is empty too, so the 9H onto the TD is the one move that fits, and it does not
    // count.
    EXPECT_TRUE(k->IsStuck()) << "the stock gone, nothing useful";
    EXPECT_FALSE(k->ChooseMove(m));
    // A card over one that goes home moves even into an empty pile.
    LayPile(*k, FS::kFirstHand + 3, "7S 2C");
    // Foundation 0 stands at 6S, so lifting the 2C frees the 7S to go home. That gain is what
    // justifies filling an empty pile.
    EXPECT_TRUE(k->IsUsefulHandMove(FS::kFirstHand + 3, FS::kFirstHand + 2));
    EXPECT_FALSE(k->IsStuck());
    // Piles 2 and 4 are both empty. A coin of 0 scans the targets downward, so pile 4 is met
    // first.
    coins = {0, 0, 0};
    ASSERT_TRUE(k->ChooseMove(m));
    EXPECT_EQ(m.from, FS::kFirstHand + 3);
    EXPECT_EQ(m.to, FS::kLastHand) << "downward from the last pile: the first empty one met";
    k->ApplyMove(m);
    EXPECT_EQ(PileText(*k, FS::kLastHand), "2C");
    EXPECT_EQ(PileText(*k, FS::kFirstHand + 3), "7S");
    EXPECT_TRUE(asserts.empty());
}

TEST_F(FourSeasonsSearchTest, TheStockGoesThroughOnceAndTheGameIsLostWithCardsOnTheFlip)
{
    // The base rank is 5 and no foundation is started, so the 2D and 3D cannot go home. Nor do
    // they fit on a ten or a jack, and no pile is empty to take them. The tens would fit on the
    // JS, but each is its pile's only card.
    auto k = Empty(5);
    LayPile(*k, FS::kStock, "2D 3D");
    LayPile(*k, FS::kFirstHand, "TD");
    LayPile(*k, FS::kFirstHand + 1, "TH");
    LayPile(*k, FS::kFirstHand + 2, "TC");
    LayPile(*k, FS::kFirstHand + 3, "TS");
    LayPile(*k, FS::kFirstHand + 4, "JS");
    EXPECT_FALSE(k->IsStuck()) << "a position with stock cards is never stuck";
    SolSearchMove m;
    for (i32 turn = 0; turn < 2; ++turn) {
        ASSERT_TRUE(k->ChooseMove(m));
        EXPECT_EQ(m.from, FS::kStock);
        k->ApplyMove(m);
    }
    // The 3D was on top of the stock, so it is turned first and ends up below the 2D.
    EXPECT_EQ(PileText(*k, FS::kFlip), "3D 2D");
    EXPECT_TRUE(k->IsStuck()) << "no redeal";
    EXPECT_FALSE(k->ChooseMove(m));
    EXPECT_FALSE(k->IsWon());
    // The history bounds a play-out at 400 entries whatever is left.
    LayPile(*k, FS::kStock, "4D");
    // The entry count is forced to the limit while a stock card is still there to turn, which
    // shows that the limit overrides the rule that stock cards keep a game alive.
    k->state.numMoves = FS::kStuckEntries;
    EXPECT_TRUE(k->IsStuck());
    EXPECT_TRUE(asserts.empty());
}

TEST_F(FourSeasonsSearchTest, MovesTheGameDoesNotKnowAreRefused)
{
    auto k = Empty(5);
    LayPile(*k, FS::kStock, "2D");
    LayPile(*k, FS::kFirstHand, "9D");
    LayPile(*k, FS::kFirstHand + 1, "8D");
    // The expected text is the asserted expression itself, so rewording a check in ApplyMove means
    // changing this table too. The 9D onto the 8D is refused because the cross builds down, not
    // up.
    const struct {
        SolSearchMove move;
        const char* expression;
    } cases[] = {{{FS::kStock, FS::kFirstHand}, "false"},
                 {{FS::kFirstHand, FS::kFirstHand}, "move->from != move->to"},
                 {{FS::kFirstHand, FS::kFirstHand + 1}, "false"},
                 {{FS::kFirstFoundation, FS::kFirstHand}, "false"},
                 {{FS::kFlip, FS::kStock}, "false"},
                 {{12, FS::kFirstHand}, "false"}};
    for (const auto& c : cases) {
        asserts.clear();
        k->ApplyMove(c.move);
        // The failed assertion is collected and the test goes on. Exactly one is expected for each
        // bad move, and the piles are compared afterwards to see that a refusal changes nothing.
        ASSERT_EQ(asserts.size(), 1u) << c.move.from << "->" << c.move.to;
        EXPECT_EQ(asserts[0], c.expression);
    }
    EXPECT_EQ(PileText(*k, FS::kStock), "2D");
    EXPECT_EQ(PileText(*k, FS::kFirstHand), "9D");
    EXPECT_EQ(PileText(*k, FS::kFirstHand + 1), "8D");
    // The same two cards the right way round, to show that the refusals came from the moves and
    // not from the position.
    k->ApplyMove({FS::kFirstHand + 1, FS::kFirstHand});
    EXPECT_EQ(PileText(*k, FS::kFirstHand), "9D 8D");
}

TEST_F(FourSeasonsSearchTest, TheWonPositionHasEveryPileButTheFoundationsEmpty)
{
    auto k = Empty(1);
    const char* suits = "CDHS";
    for (i32 f = 0; f < 4; ++f) {
        std::string climb;
        // The std::string at the left makes each + append a character; two bare chars added
        // together would give a number instead.
        for (const char* r = "A23456789TJQ"; *r; ++r)
            climb += std::string(climb.empty() ? "" : " ") + *r + suits[f];
        LayPile(*k, FS::kFirstFoundation + f, climb);
    }
    EXPECT_FALSE(k->IsWon());
    LayPile(*k, FS::kFirstHand + 2, "KS");
    LayPile(*k, FS::kFlip, "KH");
    SolSearchMove m;
    // Both kings can go home at once. The flip is tried before the cross, so the KH goes first.
    ASSERT_TRUE(k->ChooseMove(m));
    EXPECT_EQ(m.from, FS::kFlip);
    k->ApplyMove(m);
    ASSERT_TRUE(k->ChooseMove(m));
    EXPECT_EQ(m.from, FS::kFirstHand + 2);
    EXPECT_EQ(m.to, FS::kLastPile);
    k->ApplyMove(m);
    // The KC and KD were never laid in this position, so the club and diamond foundations stop at
    // the queen until they are laid whole below.
    EXPECT_FALSE(k->IsWon()) << "two kings still out";
    LayPile(*k, FS::kFirstFoundation, "AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC");
    LayPile(*k, FS::kFirstFoundation + 1, "AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD");
    EXPECT_TRUE(k->IsWon());
    EXPECT_TRUE(asserts.empty());
}

TEST_F(FourSeasonsSearchTest, SeededPlayOutsKeepEveryCardFaceUpAndWinSomeDeals)
{
    // Takes the scripted coin away, so the play-outs flip real ones.
    SetSolSearchCoin(nullptr);
    std::unique_ptr<SolitaireSearchState> made(MakeSolSearchState(18));
    // The maker's pointer is owned by made; k only borrows it to reach the members of the concrete
    // type.
    auto* k = dynamic_cast<FS*>(made.get());
    ASSERT_NE(k, nullptr);
    Seed(1);
    // Both generators are seeded so that a run can be repeated. The sequence of rand differs
    // between C libraries, which is why the number of wins is held only to wide bounds.
    std::srand(1);
    i32 won = 0, gaveUp = 0;
    for (i32 d = 0; d < 1000; ++d) {
        const bool result = k->PlayRandomDeal();
        won += result ? 1 : 0;
        ASSERT_NE(k->lastEnd, SolPlayOutEnd::NoMove);
        ASSERT_TRUE(HoldsEveryCardOnce(*k, 1, FS::kLastPile));
        for (i32 id = 1; id <= FS::kLastPile; ++id)
            for (i32 i = 0; i < k->Pile(id)->Size(); ++i)
                ASSERT_EQ(k->Pile(id)->faceUp[i], 1) << id;
        gaveUp += k->lastEnd == SolPlayOutEnd::GaveUp ? 1 : 0;
        // Giving up has one cause, the turn limit, so such a play-out must have used exactly 200
        // turns.
        if (k->lastEnd == SolPlayOutEnd::GaveUp) {
            EXPECT_EQ(k->lastTurns, 200);
        }
        if (result) {
            EXPECT_EQ(k->state.stock.Size(), 0);
            // A win is useful only with the deal that led to it, so the recorded deal must match
            // the order kept in the state, all of it.
            EXPECT_EQ(std::memcmp(k->recordedDeal, k->state.dealOrder, sizeof k->recordedDeal), 0);
        }
    }
    std::printf("four seasons: %d of 1000 won, %d gave up\n", won, gaveUp);
    EXPECT_GE(won, 1);
    EXPECT_LE(won, 900);
    EXPECT_TRUE(asserts.empty());
}

}  // namespace
