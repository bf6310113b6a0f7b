// The one-deck stock, reserve and fan games: their deals, foundations, stock cycles, re-deals,
// base ranks, the ends they find and their saved games.
#include "games/solitaire/rules/OpenDeckTestSupport.h"

#include "card/CardCodes.h"
#include "card/OldCard.h"
#include "games/solitaire/rules/Betsy.h"
#include "games/solitaire/rules/Bristol.h"
#include "games/solitaire/rules/Calculation.h"
#include "games/solitaire/rules/Flower.h"
#include "games/solitaire/rules/FourSeasons.h"
#include "games/solitaire/rules/LaBelleLucie.h"
#include "games/solitaire/rules/Shamrock.h"
#include "games/solitaire/rules/Strategy.h"
#include "games/solitaire/solver/SolSearchState.h"

namespace {

// Adds two small lookups to the shared fixture: one finds a card that can still be driven home,
// the other steps the Bristol reserve counter by hand so that the game's own counter can be
// checked against it.
class OneDeckTest : public OpenDeckTest {
public:
    // A card of that rank on no foundation and not one of the cards laid out for good.
    SolCard* Loose(i32 rank, bool (*fixed)(const SolCard*))
    {
        // Scans the deck from index 0 and returns the first match, whatever its suit. The card may
        // still lie on a waste or a heap, so callers that need an unplaced one also test its hand.
        // Null means that the cards of the rank are all home or fixed.
        for (i32 i = 0; i < game->deck->Size(); ++i) {
            SolCard* card = game->deck->At(i);
            if (card->GetRank() == rank && !SolHand::LiesOn(card, SOL_PILE_FOUNDATION) && !fixed(card))
                return card;
        }
        return nullptr;
    }
    // The reserves are numbered from kReserve up to kFoundation - 1, so the step after the last
    // one wraps to the first.
    i32 Next(i32 reserve) { return reserve == Bristol::kFoundation - 1 ? Bristol::kReserve : reserve + 1; }
};

// Gives Calculation's four base cards the same one-argument form as BetsyFixed, so that a plain
// function pointer in a case table, or the one passed to Loose, can stand for either game.
bool CalcBase(const SolCard* card) { return IsSolFixedCard(card, Calculation::kBase, 4); }
bool BetsyFixed(const SolCard* card) { return Betsy::IsFixed(card); }

// Foundation k's ranks after its start, counted apart from the game: start + k, + 2k, ... less 13
// past the king, up to the king.
std::vector<i32> StepSequence(i32 start, i32 step)
{
    // The start itself is left out, because that card is already in place; a start of 13 would
    // give an empty list.
    std::vector<i32> ranks;
    // Taking one off before the modulo and adding it back keeps ranks in 1 to 13, so a king stays
    // 13 and does not become 0. With step 2, 11 gives 12 % 13 + 1 = 13 and 12 gives 13 % 13 + 1 =
    // 1. As 13 is prime, steps 1 to 4 visit each rank, so the loop does reach the king.
    for (i32 r = start; r != 13;) {
        r = (r + step - 1) % 13 + 1;
        ranks.push_back(r);
    }
    return ranks;
}

TEST(OneDeckSequence, StepSequencesEndOnTheirKings)
{
    // Twelve ranks follow a start of 2 by twos, but eleven follow 8 by fours, since the king comes
    // one step sooner there. Both lists are written out by hand so that the helper is not checked
    // by its own arithmetic.
    EXPECT_EQ(StepSequence(2, 2), (std::vector<i32>{4, 6, 8, 10, 12, 1, 3, 5, 7, 9, 11, 13}));
    EXPECT_EQ(StepSequence(8, 4), (std::vector<i32>{12, 3, 7, 11, 2, 6, 10, 1, 5, 9, 13}));
}

// Calculation and Betsy: every foundation driven through its whole sequence by the waste card,
// every other rank refused at each step, the score rising by one a card; a king ends it.
TEST_F(OneDeckTest, StepFoundationsTakeOnlyTheirNextRankToTheKing)
{
    // What differs between the two games. The start score counts the cards already placed by the
    // deal: four bases in Calculation, and four keys plus four foundation cards in Betsy.
    struct Case {
        i32 id;
        i32 waste;
        i32 firstFoundation;
        bool (*fixed)(const SolCard*);
        i32 startScore;
    };
    for (const Case& c : {Case{CALCULATION_GAME_ID, Calculation::kWaste, Calculation::kFoundation, &CalcBase, 4},
                          Case{BETSY_GAME_ID, Betsy::kWaste, Betsy::kFoundation, &BetsyFixed, 8}}) {
        SCOPED_TRACE(c.id);
        Make(c.id, 0);
        Deal(3);
        EXPECT_EQ(game->GetScore(), c.startScore);
        // The deal's table set aside: the foundations hold only Betsy's first cards.
        for (i32 p = 0; p < Solitaire_Game::GetNumHands(); ++p)
            if (P(p).GetLayout() != SOL_PILE_FOUNDATION) {
                EXPECT_EQ(P(p).Size(), 0) << p;
            }
        // With the stock emptied, the rest of the test chooses each card itself. Loose searches
        // the deck and not the stock, so it still finds them.
        game->stock->SetSize(0);
        i32 score = c.startScore;
        for (i32 k = 1; k <= 4; ++k) {
            SolHand& foundation = P(c.firstFoundation + k - 1);
            // Foundation k goes up by k in both games, but Betsy's starts at 2k and Calculation's
            // at k. For k = 3 Betsy goes 6, 9, 12, 2 and on, while Calculation goes 3, 6, 9, 12, 2
            // and on.
            const i32 start = c.id == BETSY_GAME_ID ? 2 * k : k;
            for (i32 wanted : StepSequence(start, k)) {
                // Tries one card of each rank, of whichever suit Loose finds first, so acceptance
                // must depend on rank alone. Ranks with no loose card left are passed over, which
                // leaves fewer refusals to check as the later foundations fill.
                for (i32 r = 1; r <= 13; ++r) {
                    SolCard* card = Loose(r, c.fixed);
                    if (card && !card->hand) {
                        EXPECT_EQ(foundation.CanAccept(card), r == wanted) << "foundation " << k << " rank " << r;
                    }
                }
                SolCard* card = Loose(wanted, c.fixed);
                ASSERT_TRUE(card);
                // There is one card of each rank and suit in the deck, so laying by rank and suit
                // puts this very card on the waste, and the drag below can then use the same
                // pointer.
                Lay(c.waste, card->GetRank(), card->GetSuit());
                ASSERT_TRUE(Drag(card, c.firstFoundation + k - 1)) << k << " " << wanted;
                EXPECT_EQ(game->GetScore(), ++score);
            }
            // After the king the foundation must not start round again, even for the rank that its
            // step would give. On the fourth foundation no loose cards remain, so this loop has
            // nothing left to try.
            for (i32 r = 1; r <= 13; ++r)
                if (SolCard* card = Loose(r, c.fixed); card && !card->hand) {
                    EXPECT_FALSE(foundation.CanAccept(card)) << "past the king";
                }
        }
        // Both games reach 52 by different sums: Calculation has 4 + 4 * 12, Betsy 8 + 4 * 11.
        EXPECT_EQ(game->GetScore(), 52);
        EXPECT_TRUE(game->IsWon());
    }
}

// The fixed cards stay where they were laid: no drag, no click, never dealt by the stock, also
// after Betsy's stock is turned back.
TEST_F(OneDeckTest, FixedCardsAreNeitherDraggedClickedNorDealt)
{
    for (i32 id : {CALCULATION_GAME_ID, BETSY_GAME_ID}) {
        SCOPED_TRACE(id);
        Make(id, 0);
        Deal(5);
        // Both tables hold four entries with a rank, a suit and a position, so one loop can check
        // either game.
        const SolFixedCard* fixed = id == BETSY_GAME_ID ? Betsy::kKeys : Calculation::kBase;
        for (i32 f = 0; f < 4; ++f) {
            SolCard* card = Card(fixed[f].rank, fixed[f].suit);
            // A fixed card belongs to no pile, yet it is visible, face up and in play. Code that
            // takes a null hand to mean that a card is not on the table would get these four
            // wrong.
            EXPECT_EQ(card->hand, nullptr);
            EXPECT_TRUE(card->IsVisible() && card->IsFaceUp() && card->inPlay);
            EXPECT_EQ(card->GetX(), fixed[f].x);
            EXPECT_EQ(card->GetY(), fixed[f].y);
            // The move counter is read before the click and the drag, so that an attempt which is
            // refused but still recorded as a move would show.
            const i32 moves = game->deck->moveCounter;
            Click(card);
            EXPECT_FALSE(Drag(card, id == BETSY_GAME_ID ? Betsy::kFoundation : Calculation::kHeap));
            EXPECT_EQ(game->deck->moveCounter, moves);
            EXPECT_EQ(card->GetX(), fixed[f].x);
        }
        // Betsy leaves 52 - 4 keys - 4 foundation starts = 44 cards for the stock, and Calculation
        // 52 - 4 bases = 48.
        EXPECT_EQ(game->stock->Size(), id == BETSY_GAME_ID ? 44 : 48);
        const i32 waste = id == BETSY_GAME_ID ? Betsy::kWaste : Calculation::kWaste;
        // Betsy's stock is gone through three times, the first deal and two resets, and
        // Calculation's once.
        for (i32 pass = 0; pass < (id == BETSY_GAME_ID ? 3 : 1); ++pass) {
            // The guard of 60 is above the largest stock of 48, so it ends the loop if clicks stop
            // shrinking the stock, where the test would otherwise hang.
            for (i32 guard = 0; guard < 60 && game->stock->Size() > 0; ++guard) {
                StockClick();
                EXPECT_FALSE(id == BETSY_GAME_ID ? BetsyFixed(Top(waste)) : CalcBase(Top(waste)));
                if (id == CALCULATION_GAME_ID) {
                    // The one-card waste empties onto the heaps.
                    const i32 heap = guard % 5;
                    ASSERT_TRUE(Drag(Top(waste), Calculation::kHeap + heap));
                }
            }
            if (id == BETSY_GAME_ID && pass < 2) {
                // The button is expected once the stock has run out. The stock is then reset
                // before the game is told through OnStockReset, and Settle comes before the counts
                // are read.
                ASSERT_TRUE(static_cast<Betsy&>(*game).ResetShown()) << pass;
                game->stock->Reset();
                game->OnStockReset();
                Settle();
                EXPECT_EQ(game->passes, pass + 1);
                EXPECT_EQ(game->stock->Size(), 44);
            }
        }
        if (id == BETSY_GAME_ID) {
            // No card was sent home on the way, so the third pass ends with the whole 44 on the
            // waste again. That proves that neither reset lost or added a card.
            EXPECT_EQ(P(waste).Size(), 44);
            EXPECT_FALSE(static_cast<Betsy&>(*game).ResetShown()) << "no third reset";
        }
    }
}

// Undoing Betsy's stock reset lays the waste back in its order, takes the pass back and offers
// the button again.
TEST_F(OneDeckTest, BetsysResetUndoesWhole)
{
    Make(BETSY_GAME_ID, 0);
    Deal(43);
    for (i32 guard = 0; guard < 60 && game->stock->Size() > 0; ++guard)
        StockClick();
    auto& betsy = static_cast<Betsy&>(*game);
    ASSERT_TRUE(betsy.ResetShown());
    // Taken after the stock has run out and before the reset, so it records the full waste in its
    // order, which a single Undo must bring back.
    const auto before = Layout();
    game->stock->Reset();
    game->OnStockReset();
    Settle();
    EXPECT_EQ(game->passes, 1);
    EXPECT_FALSE(betsy.ResetShown());
    EXPECT_EQ(P(Betsy::kWaste).Size(), 0);
    Undo();
    EXPECT_EQ(Layout(), before);
    EXPECT_EQ(game->passes, 0);
    EXPECT_EQ(game->stock->Size(), 0);
    EXPECT_TRUE(betsy.ResetShown());
}

// The reserve cycle runs on over undos and games: the tenth click's lone card moves it two on.
TEST_F(OneDeckTest, BristolsReserveCycleRunsOnOverUndosAndGames)
{
    Make(BRISTOL_GAME_ID, 0);
    Deal(7);
    // Eight columns of three take 24 cards and leave 28. That is nine clicks of three, one to each
    // reserve, and a tenth click with a single card.
    EXPECT_EQ(game->stock->Size(), 28);
    for (i32 t = 0; t < 8; ++t)
        EXPECT_EQ(P(t).Size(), 3);
    for (i32 click = 0; click < 9; ++click) {
        const i32 first = Bristol::GetReserveCounter();
        StockClick();
        EXPECT_EQ(Bristol::GetReserveCounter(), first) << "a full click goes round once";
    }
    const i32 before = Bristol::GetReserveCounter();
    StockClick();
    EXPECT_EQ(game->stock->Size(), 0);
    // The lone card goes to the reserve that the counter named before the click: nine cards from
    // the full clicks and this one make ten.
    EXPECT_EQ(P(before).Size(), 10);
    EXPECT_EQ(Bristol::GetReserveCounter(), Next(Next(before)));
    Undo();
    EXPECT_EQ(game->stock->Size(), 1);
    EXPECT_EQ(P(before).Size(), 9);
    const i32 again = Bristol::GetReserveCounter();
    // Undo returns the card to the stock but leaves the counter where it was. Dealing the same
    // card again therefore puts it on another reserve, and code that restores the counter on undo
    // would break this.
    EXPECT_EQ(again, Next(Next(before)));
    StockClick();
    EXPECT_EQ(P(again).Size(), 10) << "dealt again two reserves on";
    const i32 nextGame = Bristol::GetReserveCounter();
    Deal(8);
    StockClick();
    EXPECT_EQ(P(nextGame).Size(), 1) << "the next game's first stock card";
}

TEST_F(OneDeckTest, BristolLaysAFoundDealAsRecordedAndNamesItsVariant)
{
    Make(BRISTOL_GAME_ID, 0);
    Deal(9);
    // Fills the recorded deal with an ordered deck, so that each position has a card easy to
    // predict: entry 24 has rank 24 % 13 + 1 = 12 and suit 24 / 13 + 1 = 2.
    SolitaireSearchState state;
    for (i32 i = 0; i < 52; ++i)
        state.recordedDeal[i] = MakeCard(i % 13 + 1, i / 13 + 1);
    // An ordinary new game is started first and the recorded cards are then applied to it;
    // DealLaid comes before any pile is read.
    game->NewGame(true);
    game->ApplyFoundDeal(&state);
    DealLaid();
    auto same = [&](const SolCard* card, i32 i) {
        // Ranks compare directly, but recorded cards number their suits differently from SolCard,
        // so the suit is converted before the comparison.
        return card->GetRank() == GetRank(state.recordedDeal[i]) &&
               card->GetSuit() == OldSuitFromSuit(GetSuit(state.recordedDeal[i]));
    };
    // Round by round over the columns, then the stock in its dealing order.
    for (i32 i = 0; i < 24; ++i)
        EXPECT_TRUE(same(P(i % 8).At(i / 8), i)) << i;
    // The columns used entries 0 to 23, so the stock starts at entry 24. The deck is dealt from
    // its top index down, which places entry i at FullTop() - i.
    for (i32 i = 24; i < 52; ++i)
        EXPECT_TRUE(same(game->deck->At(game->deck->FullTop() - i), i)) << i;
    struct Variant {
        i32 options;
        i32 variant;
    };
    // The variant is 2 when option bit 2 is set and bit 1 is clear. Options 3 has both bits and
    // gives 0, while options 6 adds bit 4 and still gives 2.
    for (const Variant& v : {Variant{0, 0}, Variant{1, 0}, Variant{2, 2}, Variant{3, 0}, Variant{6, 2}}) {
        Make(BRISTOL_GAME_ID, v.options);
        game->InitGame();
        EXPECT_EQ(game->GetSearchVariant(), v.variant) << v.options;
    }
    Make(FOURSEASONS_GAME_ID, 0);
    game->InitGame();
    EXPECT_EQ(game->GetSearchVariant(), 2);
    // Four Seasons: the cross, the foundation's card, then the stock.
    Deal(9);
    game->NewGame(true);
    game->ApplyFoundDeal(&state);
    DealLaid();
    for (i32 i = 0; i < 5; ++i)
        EXPECT_TRUE(same(P(FourSeasons::kCross + i).At(0), i)) << i;
    EXPECT_TRUE(same(P(FourSeasons::kFoundation).At(0), 5));
    // Entry 5 has rank 5 % 13 + 1 = 6, so the recorded card also sets the base rank, replacing
    // whatever the ordinary deal had set.
    EXPECT_EQ(P(FourSeasons::kFoundation).emptyRank, GetRank(state.recordedDeal[5]));
    // Five cross cards and one foundation card come first, so the stock begins at entry 6.
    for (i32 i = 6; i < 52; ++i)
        EXPECT_TRUE(same(game->deck->At(game->deck->FullTop() - i), i)) << i;
}

// An option that shapes the deal deals anew when changed before the first move, and waits for
// the next game after one.
TEST_F(OneDeckTest, DealShapingOptionsDealAnewOnlyBeforeTheFirstMove)
{
    struct Case {
        i32 id;
        i32 from;
        i32 to;
    };
    for (const Case& c : {Case{BRISTOL_GAME_ID, 0, 4}, Case{FOURSEASONS_GAME_ID, 0, 1}, Case{FLOWER_GAME_ID, 0, 1},
                          Case{STRATEGY_GAME_ID, 0, 1}, Case{CALCULATION_GAME_ID, 0, 1}}) {
        Make(c.id, c.from);
        Deal(41);
        EXPECT_TRUE(RedealsOnApply(c.id, c.to)) << c.id;
        // The game is made and dealt afresh because the first half has already applied the changed
        // option.
        Make(c.id, c.from);
        Deal(41);
        // A stock click serves as the first move where there is a stock. The others need a real
        // move: Flower deals all 52 cards to its piles, and Strategy turns its next card when one
        // is placed.
        if (game->stock && game->stock->Size() > 0 && c.id != STRATEGY_GAME_ID)
            StockClick();
        else
            ASSERT_TRUE(MakeAMove()) << c.id;
        EXPECT_FALSE(RedealsOnApply(c.id, c.to)) << c.id << " after a move";
    }
}

TEST_F(OneDeckTest, LaBelleLucieReDealsFanTheCardsInThreesAndClearTheHistory)
{
    for (i32 options : {0, 1}) {
        Make(LABELLELUCIE_GAME_ID, options);
        Deal(11);
        EXPECT_EQ(game->GetScore(), 4);
        for (i32 f = 0; f < 4; ++f) {
            EXPECT_EQ(Top(LaBelleLucie::kFoundation + f)->GetRank(), 1);
            EXPECT_EQ(Top(LaBelleLucie::kFoundation + f)->GetSuit(), f);
        }
        // Sixteen fans of three hold 48 cards, which with the four aces at home makes the full
        // deck.
        EXPECT_EQ(Counts(0, 15), std::vector<i32>(16, 3));
        // Twelve cards home: the forty left fill fourteen fans.
        for (i32 f = 0; f < 4; ++f)
            for (i32 r = 2; r <= 3; ++r)
                LaySolCard(*game, P(LaBelleLucie::kFoundation + f), Card(r, f), true);
        auto& lucie = static_cast<LaBelleLucie&>(*game);
        // The option shortens the game by one re-deal, from three to two.
        const i32 allowed = options ? 2 : 3;
        for (i32 n = 1; n <= allowed; ++n) {
            EXPECT_TRUE(game->IsReDealAvailable());
            EXPECT_TRUE(game->MovesLeft()) << "a re-deal is left";
            game->ReDeal();
            EXPECT_EQ(game->passes, n);
            // The history is empty after a re-deal, yet the game must still count as begun. A
            // moveCounter of zero is therefore no proof that no move was made.
            EXPECT_FALSE(game->NoMovesMade());
            EXPECT_EQ(game->deck->moveCounter, 0);
            std::vector<i32> sizes = Counts(0, 15);
            i32 homed = 0;
            for (i32 f = 0; f < 4; ++f)
                homed += P(LaBelleLucie::kFoundation + f).Size();
            // The fans are left / 3 rounded up, and left - 2 * fans of them hold three cards while
            // the others hold two. With 12 home, left is 40 and fans is 42 / 3 = 14, so 40 - 28 =
            // 12 fans have three and two fans have two. No fan ends up with a single card.
            const i32 left = 52 - homed, fans = (left + 2) / 3;
            for (i32 p = 0; p < 16; ++p)
                EXPECT_EQ(sizes[static_cast<size_t>(p)], p >= fans ? 0 : p < left - 2 * fans ? 3 : 2) << p;
            if (n == 1) {
                EXPECT_EQ(sizes, (std::vector<i32>{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 0, 0}));
            }
            const auto laid = Layout();
            Undo();
            EXPECT_EQ(Layout(), laid) << "nothing to undo after a re-deal";
        }
        EXPECT_FALSE(game->IsReDealAvailable());
        EXPECT_FALSE(lucie.reDealButton->IsVisible());
        const std::vector<u8> block = Save();
        EXPECT_FALSE(Bad(block));
        Restore(block);
        // The pass count has to come back with the block, or a restored game would offer its
        // re-deals over again.
        EXPECT_EQ(game->passes, allowed);
        EXPECT_FALSE(game->IsReDealAvailable()) << "hidden after a restore";
    }
}

TEST_F(OneDeckTest, LaBelleLucieIsNeverLostWhileAReDealIsLeft)
{
    // Fans that take nothing from one another and nothing going home.
    Table(LABELLELUCIE_GAME_ID, 0,
          {{16, 1, kSpades}, {17, 1, kClubs}, {18, 1, kDiamonds}, {19, 1, kHearts}, {0, 9, kSpades}, {1, 5, kHearts}});
    // Three re-deals are allowed under options 0, so counts 0 to 2 keep this stuck table alive and
    // 3 ends it.
    for (i32 passes = 0; passes <= 3; ++passes) {
        game->passes = passes;
        EXPECT_EQ(game->MovesLeft(), passes < 3) << passes;
    }
    // A fan of one to six cards moves its top card; a fan of seven does not count.
    Table(LABELLELUCIE_GAME_ID, 0,
          {{16, 1, kSpades}, {17, 1, kClubs}, {18, 1, kDiamonds}, {19, 1, kHearts}, {0, 9, kSpades}});
    // The re-deals are used up first; with one left, MovesLeft would be true whatever the fans
    // hold.
    game->passes = 3;
    const i32 fillers[][2] = {{13, kClubs}, {11, kHearts}, {9, kDiamonds}, {7, kClubs}, {5, kHearts}, {3, kDiamonds}};
    for (const auto& filler : fillers)
        Lay(1, filler[0], filler[1]);
    // The eight of spades could go on the nine of spades on fan 0. Being the seventh card of its
    // fan is what keeps it from counting.
    Lay(1, 8, kSpades);
    EXPECT_EQ(P(1).Size(), 7);
    EXPECT_FALSE(game->MovesLeft()) << "the mover's own fan holds seven";
}

TEST_F(OneDeckTest, FlowerBedsAndTheBouquetGapsAnUndoRefills)
{
    for (i32 options : {0, 1}) {
        Make(FLOWER_GAME_ID, options);
        Deal(13);
        const i32 bed = options ? 6 : 5;
        EXPECT_EQ(Counts(0, 5), std::vector<i32>(6, bed));
        // The bouquet takes what the six beds leave: 52 - 30 = 22 cards, or 52 - 36 = 16 with the
        // option.
        EXPECT_EQ(P(Flower::kBouquet).Size(), 52 - 6 * bed);
        for (bool restored : {false, true}) {
            if (restored)
                Restore(Save());
            SolHand& bouquet = P(Flower::kBouquet);
            // A card from the middle of the row onto an emptied bed, then undone.
            SolCard* card = bouquet.At(bouquet.Size() / 2);
            // The position is noted as well as the pile, because an undo that put the card at the
            // end of the row would still give it the right hand.
            const i32 x = card->GetX(), y = card->GetY();
            // The bed is cleared directly and not by drags, so the Undo below answers to the one
            // drag alone. In the restored round the bed is already empty and this loop does
            // nothing.
            while (P(0).Size() > 0) {
                SolCard* top = Top(0);
                game->dealing = true;
                P(0).Remove(top);
                top->hand = nullptr;
                top->Hide();
                top->inPlay = false;
                game->dealing = false;
                P(0).RemoveCardOffset();
            }
            ASSERT_TRUE(Drag(card, 0)) << restored;
            Undo();
            EXPECT_EQ(card->hand, &bouquet);
            EXPECT_EQ(card->GetX(), x) << "its own gap, restored " << restored;
            EXPECT_EQ(card->GetY(), y);
        }
    }
}

TEST_F(OneDeckTest, StrategyPlacesEveryCardBeforeAnyGoesHome)
{
    Make(STRATEGY_GAME_ID, 0);
    Deal(17);
    for (i32 f = 0; f < 4; ++f) {
        EXPECT_EQ(P(Strategy::kFoundation + f).Size(), 1);
        EXPECT_EQ(Top(Strategy::kFoundation + f)->GetRank(), 1);
        EXPECT_EQ(Top(Strategy::kFoundation + f)->GetSuit(), f) << "spades, clubs, diamonds, hearts";
    }
    // Four aces on the foundations and one card turned to the waste leave 52 - 5 = 47.
    EXPECT_EQ(game->stock->Size(), 47);
    EXPECT_EQ(game->GetScore(), 4);
    ASSERT_EQ(P(Strategy::kWaste).Size(), 1);
    SolCard* two = Card(2, kSpades);
    // The two of spades fits the ace by rank and suit, so a refusal here comes from the rule that
    // cards must be placed first. The check is skipped if the deal happened to turn up that two.
    for (i32 f = Strategy::kFoundation; f < Strategy::kPiles; ++f)
        if (!two->hand) {
            EXPECT_FALSE(P(f).CanAccept(two));
        }
    // One undo takes back the placement and the card it turned up.
    SolCard* placed = Top(Strategy::kWaste);
    const auto before = Layout();
    const i32 stock = game->stock->Size();
    ASSERT_TRUE(Drag(placed, 0));
    // Placing the waste card turns the next one from the stock without a click, which is why the
    // undo has two things to take back.
    EXPECT_EQ(game->stock->Size(), stock - 1);
    Undo();
    EXPECT_EQ(Layout(), before);
    EXPECT_EQ(game->stock->Size(), stock);
    // The last card on the waste with nothing going home: stuck.
    Table(STRATEGY_GAME_ID, 0,
          {{9, 1, kSpades}, {10, 1, kClubs}, {11, 1, kDiamonds}, {12, 1, kHearts}, {0, 3, kSpades}, {8, 5, kHearts}});
    EXPECT_FALSE(game->MovesLeft());
    // The same table but for the waste card: a two of hearts follows the ace of hearts, where the
    // five had nowhere to go.
    Table(STRATEGY_GAME_ID, 0,
          {{9, 1, kSpades}, {10, 1, kClubs}, {11, 1, kDiamonds}, {12, 1, kHearts}, {0, 3, kSpades}, {8, 2, kHearts}});
    EXPECT_TRUE(game->MovesLeft()) << "the waste card goes home";
}

TEST_F(OneDeckTest, BaseRanksAreSetByTheFirstCardHomeAndSurviveARestore)
{
    Table(SHAMROCK_GAME_ID, 0, {{0, 6, kHearts}, {1, 7, kClubs}, {2, 7, kSpades}, {3, 8, kClubs}, {4, 13, kClubs}});
    ASSERT_TRUE(Drag(Card(7, kClubs), Shamrock::kFoundation));
    // One card on one foundation sets the base for all four, including the three that are still
    // empty.
    for (i32 f = Shamrock::kFoundation; f < Shamrock::kPiles; ++f)
        EXPECT_EQ(P(f).emptyRank, 7);
    EXPECT_FALSE(P(Shamrock::kFoundation + 1).CanAccept(Card(6, kHearts)));
    EXPECT_TRUE(P(Shamrock::kFoundation + 1).CanAccept(Card(7, kSpades)));
    EXPECT_TRUE(P(Shamrock::kFoundation).CanAccept(Card(8, kClubs)));
    // The king of clubs follows the queen; the ace the king, round to the 6.
    EXPECT_FALSE(P(Shamrock::kFoundation).CanAccept(Card(13, kClubs)));
    // Saved before the undo, while one card is home and the base is 7, so that the later restore
    // has to bring the base back from 0.
    const std::vector<u8> kept = Save();
    Undo();
    EXPECT_EQ(P(Shamrock::kFoundation).Size(), 0);
    for (i32 f = Shamrock::kFoundation; f < Shamrock::kPiles; ++f)
        EXPECT_EQ(P(f).emptyRank, 0) << "all four empty frees it";
    Restore(kept);
    // This foundation is empty, so its base cannot be worked out from a card of its own.
    EXPECT_EQ(P(Shamrock::kFoundation + 2).emptyRank, 7) << "kept by a restore";
    EXPECT_EQ(P(Shamrock::kFoundation).Size(), 1);
    Table(SHAMROCK_GAME_ID, 1, {{0, 7, kClubs}, {1, 1, kSpades}});
    EXPECT_FALSE(P(Shamrock::kFoundation).CanAccept(Card(7, kClubs))) << "aces only";
    EXPECT_TRUE(P(Shamrock::kFoundation).CanAccept(Card(1, kSpades)));
    // FourSeasons: a queen dealt to the first foundation.
    Make(FOURSEASONS_GAME_ID, 0);
    Deal(19);
    const i32 base = Top(FourSeasons::kFoundation)->GetRank();
    EXPECT_EQ(game->GetScore(), 1);
    // Five cross cards and one foundation card leave 52 - 6 = 46.
    EXPECT_EQ(game->stock->Size(), 46);
    for (i32 f = FourSeasons::kFoundation; f < FourSeasons::kPiles; ++f)
        EXPECT_EQ(P(f).emptyRank, base);
    Restore(Save());
    for (i32 f = FourSeasons::kFoundation; f < FourSeasons::kPiles; ++f)
        EXPECT_EQ(P(f).emptyRank, base) << "kept by a restore";
}

// The ends each game finds, from its own steps.
TEST_F(OneDeckTest, MovesLeftFollowsEachGamesSteps)
{
    // One laid table and the answer expected of MovesLeft. A passes value of -1 leaves the count
    // as Table set it.
    struct Case {
        const char* what;
        i32 id;
        i32 options;
        std::vector<LaidCard> cards;
        i32 passes;
        bool left;
    };
    // The cases come in near pairs, so that one condition decides each answer. In the first two
    // the eight of clubs fits the nine of clubs, and column 0 holding 13 or 12 cards makes the
    // difference. In Calculation the foundations want 2, 4, 6 and 8 next, so a two continues and a
    // five does not. A Betsy waste of one card gains nothing from being turned back, while two
    // cards do.
    const std::vector<Case> cases = {
        {"Bristol: a 13-card column is not counted", BRISTOL_GAME_ID, 0,
         {{0, 13, kSpades}, {0, 12, kHearts}, {0, 11, kSpades}, {0, 10, kHearts}, {0, 9, kSpades}, {0, 8, kHearts},
          {0, 7, kSpades}, {0, 6, kHearts}, {0, 5, kSpades}, {0, 4, kHearts}, {0, 3, kSpades}, {0, 2, kHearts},
          {0, 9, kClubs}, {1, 8, kClubs}},
         -1, false},
        {"Bristol: a 12-card column is", BRISTOL_GAME_ID, 0,
         {{0, 13, kSpades}, {0, 12, kHearts}, {0, 11, kSpades}, {0, 10, kHearts}, {0, 9, kSpades}, {0, 8, kHearts},
          {0, 7, kSpades}, {0, 6, kHearts}, {0, 5, kSpades}, {0, 4, kHearts}, {0, 3, kSpades}, {0, 9, kClubs},
          {1, 8, kClubs}},
         -1, true},
        {"Bristol: a reserve card goes home", BRISTOL_GAME_ID, 0, {{0, 5, kClubs}, {9, 1, kHearts}}, -1, true},
        {"Betsy: a single waste card with passes left", BETSY_GAME_ID, 0, {{0, 5, kClubs}}, 0, false},
        {"Betsy: two waste cards with a pass left", BETSY_GAME_ID, 0, {{0, 5, kClubs}, {0, 7, kClubs}}, 1, true},
        {"Betsy: two waste cards, no pass left", BETSY_GAME_ID, 0, {{0, 5, kClubs}, {0, 7, kClubs}}, 2, false},
        {"Calculation: an empty stock, a heap card continuing", CALCULATION_GAME_ID, 0, {{0, 2, kHearts}}, -1, true},
        {"Calculation: an empty stock, nothing continuing", CALCULATION_GAME_ID, 0, {{0, 5, kHearts}}, -1, false},
        {"FourSeasons: an empty cross pile and a waste card", FOURSEASONS_GAME_ID, 0,
         {{6, 12, kHearts}, {0, 5, kClubs}, {1, 9, kClubs}, {2, 2, kSpades}, {3, 7, kDiamonds}, {5, 4, kHearts}},
         -1, true},
        {"FourSeasons: a full cross, nothing fitting", FOURSEASONS_GAME_ID, 0,
         {{6, 12, kHearts}, {0, 5, kClubs}, {1, 9, kClubs}, {2, 2, kSpades}, {3, 7, kDiamonds}, {4, 11, kHearts},
          {5, 3, kHearts}},
         -1, false},
        {"Flower: an empty bed keeps it going", FLOWER_GAME_ID, 0, {{0, 5, kClubs}, {1, 9, kClubs}}, -1, true},
        {"Shamrock: fans a rank apart", SHAMROCK_GAME_ID, 1, {{0, 5, kClubs}, {1, 6, kHearts}}, -1, true},
        {"Shamrock: a full fan takes nothing", SHAMROCK_GAME_ID, 1,
         {{0, 8, kClubs}, {1, 9, kHearts}, {1, 11, kHearts}, {1, 6, kHearts}}, -1, false},
    };
    for (const Case& c : cases) {
        Table(c.id, c.options, c.cards);
        // Betsy's foundations want 3, 6, 9 and 12 after these cards, so the fives and sevens on
        // the waste fit none, and the passes and the size of the waste decide.
        if (c.id == BETSY_GAME_ID) {
            // The foundations' first cards, as the deal lays them.
            for (i32 f = 0; f < 4; ++f)
                Lay(Betsy::kFoundation + f, Betsy::kStarts[f].rank, Betsy::kStarts[f].suit);
        }
        if (c.passes >= 0)
            game->passes = c.passes;
        EXPECT_EQ(game->MovesLeft(), c.left) << c.what;
    }
}

TEST_F(OneDeckTest, SavedGamesRoundTripAndDamageIsRefused)
{
    for (i32 id : {STRATEGY_GAME_ID, CALCULATION_GAME_ID, BRISTOL_GAME_ID, FLOWER_GAME_ID, LABELLELUCIE_GAME_ID,
                   SHAMROCK_GAME_ID, FOURSEASONS_GAME_ID, BETSY_GAME_ID}) {
        SCOPED_TRACE(id);
        Make(id, 0);
        Deal(23);
        // Plays up to six moves and then a stock click where there is one, so that the block
        // describes a game under way and not just an opening.
        for (i32 m = 0; m < 6 && MakeAMove(); ++m) {
        }
        if (game->stock && game->stock->Size() > 0 && game->stock->CanDeal())
            StockClick();
        const std::vector<u8> block = Save();
        ASSERT_EQ(block.size(), static_cast<size_t>(GetSolSaveGameSize(id)));
        EXPECT_FALSE(Bad(block));
        // A restore starts the undo history afresh.
        auto table = [&] {
            // The moveCounter lines are dropped from the dump because the counter differs after a
            // restore; the other lines must match exactly.
            std::vector<std::string> lines = Dump();
            lines.erase(std::remove_if(lines.begin(), lines.end(),
                                       [](const std::string& l) { return l.rfind("moveCounter", 0) == 0; }),
                        lines.end());
            return lines;
        };
        const auto dump = table();
        Restore(block);
        EXPECT_EQ(table(), dump);
        EXPECT_EQ(Save(), block);
        // A card twice in the own part.
        std::vector<u8> twice = block;
        const SolBlockLayout* layouts[] = {&kStrategyBlock, &kCalculationBlock, &kBristolBlock, &kFlowerBlock,
                                           &kLaBelleLucieBlock, &kShamrockBlock, &kFourSeasonsBlock, &kBetsyBlock};
        // Finds the block layout of the game under test, which tells where its piles start. A game
        // missing from the list above would stop at the ASSERT.
        const SolBlockLayout* layout = nullptr;
        for (const SolBlockLayout* l : layouts)
            if (l->gameId == id)
                layout = l;
        ASSERT_TRUE(layout);
        // The first card found laid again at the bottom of an empty pile.
        i32 card = -1;
        // The bytes before nextX are searched for a card index, which is below 52; other values,
        // such as the 0xFF of an empty slot, are passed over.
        for (i32 i = 0; i < layout->nextX && card < 0; ++i)
            if (block[static_cast<size_t>(i)] < 52)
                card = block[static_cast<size_t>(i)];
        ASSERT_GE(card, 0);
        bool laid = false;
        // A run whose first slot is 0xFF is an empty pile. Writing the card there repeats it
        // without removing another, so the duplicate is the only change.
        for (i32 r = 0; r < layout->numRuns && !laid; ++r) {
            if (block[static_cast<size_t>(layout->runs[r].offset)] == 0xFF) {
                twice[static_cast<size_t>(layout->runs[r].offset)] = static_cast<u8>(card);
                laid = true;
            }
        }
        // No pile empty: another card's slot takes it.
        for (i32 i = 0; i < layout->nextX && !laid; ++i) {
            // Here the repeated card overwrites a different one, so the block also lacks a card.
            if (block[static_cast<size_t>(i)] < 52 && block[static_cast<size_t>(i)] != card) {
                twice[static_cast<size_t>(i)] = static_cast<u8>(card);
                laid = true;
            }
        }
        EXPECT_TRUE(Bad(twice)) << "a card twice";
    }
    struct Damage {
        const char* what;
        i32 id;
        i32 offset;
        u8 value;
    };
    // Each value lies just outside its range: one pass more than the three or two allowed, a rank
    // past the king, and a base of 0 in a game whose deal always sets one. The untouched block is
    // checked first, so the refusal must come from this byte.
    for (const Damage& d : {Damage{"LaBelleLucie passes 4", LABELLELUCIE_GAME_ID, 324, 4},
                            Damage{"Betsy passes 3", BETSY_GAME_ID, 188, 3},
                            Damage{"Shamrock base 14", SHAMROCK_GAME_ID, 284, 14},
                            Damage{"FourSeasons base 0", FOURSEASONS_GAME_ID, 320, 0}}) {
        Make(d.id, 0);
        Deal(29);
        std::vector<u8> block = Save();
        EXPECT_FALSE(Bad(block)) << d.what;
        block[static_cast<size_t>(d.offset)] = d.value;
        EXPECT_TRUE(Bad(block)) << d.what;
    }
    // FourSeasons' base unlike its foundation's card; Betsy's key card moved into a pile.
    Make(FOURSEASONS_GAME_ID, 0);
    Deal(31);
    std::vector<u8> seasons = Save();
    // Picks the next rank round, a king giving 13 % 13 + 1 = 1. The base stays within 1 to 13, and
    // only the comparison with the foundation's card can refuse it.
    seasons[320] = static_cast<u8>(Top(FourSeasons::kFoundation)->GetRank() % 13 + 1);
    EXPECT_TRUE(Bad(seasons)) << "a base rank unlike the foundation's";
    Make(BETSY_GAME_ID, 0);
    Deal(37);
    std::vector<u8> betsy = Save();
    // Blocks name a card by its index in the deck, so the key's index is looked up and not
    // assumed.
    const i32 key = game->deck->IndexOf(Card(1, kSpades));
    betsy[52] = static_cast<u8>(key);
    EXPECT_TRUE(Bad(betsy)) << "a key card on the waste";
    std::vector<u8> hidden = Save();
    // The visible flags lie in the common part, after the game's own bytes, with one byte for each
    // deck index.
    hidden[static_cast<size_t>(kBetsyBlock.OwnSize() + SOL_COMMON_VISIBLE + key)] = 0;
    EXPECT_TRUE(Bad(hidden)) << "a key card hidden";
    std::vector<u8> start = Save();
    // Exchanges the first cards of two foundations. Each card is still named once, so a check for
    // duplicates would pass this block and the fixed starts have to be checked on their own.
    std::swap(start[0], start[13]);
    EXPECT_TRUE(Bad(start)) << "foundations not starting 2-H, 4-D";
}

}  // namespace
