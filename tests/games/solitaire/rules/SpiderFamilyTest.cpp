// Spider, the two-pack Spider and Scorpion through their rule objects: runs of king to ace
// leaving the table and coming back in one undo, the stock's turn pointers that live for the
// program's run, piles longer than their saved slots written packed and read back, the scores
// and Scorpion's own rules.
#include "games/solitaire/rules/Scorpion.h"
#include "games/solitaire/rules/SolRulesHarness.h"
#include "games/solitaire/rules/Spider.h"
#include "games/solitaire/rules/TwoPkSpider.h"

#include "base/LittleEndian.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Lays small tables by hand, or deals from a seed, for Spider, the two-pack Spider and Scorpion,
// then clicks, drags, undoes and saves, and checks piles, score and stock. A test calls Make and
// then Bare or Deal before the laying helpers, which work on the current game's deck and piles.
// Each game's turn, which sets the pile where its next stock deal starts, is static and outlives
// the rule object, so the fixture puts it to 0 before a test. Suits here run 0 to 3 from spades to
// hearts, unlike the card codes, which run 1 to 4 from clubs to spades.
constexpr i32 kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3;

class SpiderFamilyTest : public SolRulesTest {
public:
    void SetUp() override
    {
        SolRulesTest::SetUp();
        Spider::SetTurn(0);
        TwoPkSpider::SetTurn(0);
        Scorpion::SetTurn(0);
    }
    // A card of that rank and suit in no pile (two packs hold each twice).
    SolCard* Free(i32 rank, i32 suit)
    {
        // Cards in play are passed over, so with two packs the same rank and suit can be laid
        // twice. Spider and Scorpion have one pack, where a second request for a laid card fails
        // the test.
        for (i32 i = 0; i < game->deck->Size(); ++i) {
            SolCard* card = game->deck->At(i);
            if (card->GetRank() == rank && card->GetSuit() == suit && !card->inPlay)
                return card;
        }
        ADD_FAILURE() << "no free card " << rank << "/" << suit;
        return nullptr;
    }
    SolCard* LayFree(i32 pile, i32 rank, i32 suit, bool faceUp = true)
    {
        SolCard* card = Free(rank, suit);
        card->Show();
        LaySolCard(*game, P(pile), card, faceUp);
        return card;
    }
    // Any card of the rank in no pile, face up.
    SolCard* LayAny(i32 pile, i32 rank)
    {
        // Suits are tried in the order 0 to 3. LayFree then searches again by the rank and suit
        // found, in the same deck order, and so lands on the same card.
        for (i32 suit = 0; suit < 4; ++suit)
            for (i32 i = 0; i < game->deck->Size(); ++i)
                if (SolCard* card = game->deck->At(i); card->GetRank() == rank && card->GetSuit() == suit && !card->inPlay)
                    return LayFree(pile, rank, suit);
        ADD_FAILURE() << "no free card of rank " << rank;
        return nullptr;
    }
    // King down to the rank low, face up, the suits turning with the rank from first.
    void RunDown(i32 pile, i32 low, i32 first = 0)
    {
        // With first 0 the king is 13 % 4 = 1, clubs, the queen 0, spades, and the jack 3, hearts,
        // so neighbours differ in suit. A low of 2 lays twelve cards, one ace short of a full run.
        // Runs with first 0 and first 1 share no card, so one pack is enough for both.
        for (i32 rank = 13; rank >= low; --rank)
            LayFree(pile, rank, (first + rank) % 4);
    }
    // The deck card the stock turns k-th (0 first): the top indexes down, in-play cards passed.
    SolCard* StockCard(i32 k)
    {
        for (i32 i = game->deck->GetTop(); i >= 0; --i) {
            SolCard* card = game->deck->At(i);
            // The in-play test stands first in the condition, so k counts down only on cards the
            // stock still holds.
            if (!card->inPlay && k-- == 0)
                return card;
        }
        ADD_FAILURE() << "the stock holds no card " << k;
        return nullptr;
    }
    // The stock's k-th card made that rank and suit (the two cards swap faces).
    void StockCardIs(i32 k, i32 rank, i32 suit)
    {
        SolCard* wanted = Free(rank, suit);
        SolCard* at = StockCard(k);
        if (!wanted || !at || wanted == at)
            return;
        // Rank, suit and face view are swapped together, so each object stays one whole card and
        // the deck keeps the same set of cards. A pointer taken earlier keeps its place in the
        // deck but may now show another card.
        const i32 r = at->GetRank(), s = at->GetSuit(), view = at->GetFaceView();
        at->SetRank(wanted->GetRank());
        at->SetSuit(wanted->GetSuit());
        at->SetFaceView(wanted->GetFaceView());
        wanted->SetRank(r);
        wanted->SetSuit(s);
        wanted->SetFaceView(view);
    }
    // Static, so it answers for the game made last: 7 piles for Spider and Scorpion, 10 for the
    // two-pack game. A loop over the piles has to come after Make.
    i32 Piles() const { return Solitaire_Game::GetNumHands(); }
};

// Spider and the two-pack game share the run's rules over their own piles.
const i32 kSpiderIds[] = {SPIDER_GAME_ID, TWOPK_SPIDER_GAME_ID};

TEST_F(SpiderFamilyTest, AMixedSuitKingToAceRunLeavesAndOneUndoBringsItBackWithItsMove)
{
    for (const i32 id : kSpiderIds) {
        Make(id);
        Bare();
        // King to two lie here, so the ace dragged from pile 1 is the thirteenth card. The five on
        // pile 2 stays behind, so the table is not bare once the run has gone.
        RunDown(0, 2);
        SolCard* ace = LayFree(1, 1, kHearts);
        LayFree(2, 5, kSpades);
        ASSERT_TRUE(Drag(ace, 0)) << id;
        EXPECT_EQ(P(0).Size(), 0) << id << ": the run left";
        EXPECT_FALSE(ace->IsVisible()) << id;
        EXPECT_EQ(game->score, 13) << id;
        // The field counts the 13 cards removed. GetScore adds the runs still lying on the table,
        // and a lone five is none, so the two agree.
        EXPECT_EQ(game->GetScore(), 13) << id;
        EXPECT_FALSE(game->gameOver) << id;
        Undo();
        EXPECT_EQ(P(0).Size(), 12) << id << ": the thirteen came back and the ace went home";
        ASSERT_EQ(P(1).Size(), 1) << id;
        EXPECT_EQ(P(1).At(0), ace) << id;
        EXPECT_TRUE(ace->IsVisible()) << id;
        EXPECT_EQ(game->score, 0) << id;
        // The undo takes back the removal, the drag that caused it and the move count in one step.
        EXPECT_EQ(game->deck->moveCounter, 0) << id;
        // The same move again takes the run off again.
        ASSERT_TRUE(Drag(ace, 0)) << id;
        EXPECT_EQ(P(0).Size(), 0) << id;
        EXPECT_EQ(game->score, 13) << id;
    }
}

TEST_F(SpiderFamilyTest, TwoRunsLeftByTheLastStockDealComeBackInOneUndo)
{
    for (const i32 id : kSpiderIds) {
        Make(id);
        Bare();
        RunDown(0, 2, 0);
        RunDown(1, 2, 1);
        for (i32 p = 2; p < Piles(); ++p)
            LayAny(p, (const i32[]){9, 11, 6, 4}[p % 4]);
        // As many stock cards as piles, so one click deals one to each and empties the stock. With
        // the turn at 0 the first card goes to pile 0 and the second to pile 1, where the aces are
        // wanted.
        StockOf(Piles());
        StockCardIs(0, 1, kSpades);
        StockCardIs(1, 1, kHearts);
        StockClick();
        EXPECT_EQ(P(0).Size(), 0) << id;
        EXPECT_EQ(P(1).Size(), 0) << id;
        EXPECT_EQ(game->score, 26) << id;
        EXPECT_EQ(game->stock->Size(), 0) << id;
        Undo();
        EXPECT_EQ(P(0).Size(), 12) << id << ": both runs back, the deal taken back";
        EXPECT_EQ(P(1).Size(), 12) << id;
        // The card laid by hand stays, and the one the click dealt has gone back to the stock.
        EXPECT_EQ(P(2).Size(), 1) << id;
        EXPECT_EQ(game->stock->Size(), Piles()) << id;
        EXPECT_EQ(game->score, 0) << id << ": 26 less";
    }
}

TEST_F(SpiderFamilyTest, OnlyAPileOfExactlyThirteenLeaves)
{
    for (const i32 id : kSpiderIds) {
        Make(id);
        Bare();
        LayFree(0, 7, kSpades);
        // With the seven below, king to two already makes thirteen cards, but no full run. The ace
        // then completes a run that lies on top of a fourteen-card pile.
        RunDown(0, 2);
        SolCard* ace = LayFree(1, 1, kHearts);
        LayFree(2, 5, kSpades);
        ASSERT_TRUE(Drag(ace, 0)) << id;
        EXPECT_EQ(P(0).Size(), 14) << id << ": king to ace on another card stays";
        EXPECT_EQ(game->score, 0) << id;
        // A face-down card in a pile of thirteen keeps it too.
        Make(id);
        Bare();
        // The hidden king gives the pile the right count and the right ranks, so the face-down
        // card is all that keeps it on the table.
        LayFree(0, 13, kSpades, false);
        for (i32 rank = 12; rank >= 2; --rank)
            LayFree(0, rank, rank % 4);
        ace = LayFree(1, 1, kHearts);
        LayFree(2, 5, kSpades);
        ASSERT_TRUE(Drag(ace, 0)) << id;
        EXPECT_EQ(P(0).Size(), 13) << id;
        EXPECT_EQ(game->score, 0) << id;
    }
}

TEST_F(SpiderFamilyTest, AMoveThatCompletesTheLastRunsWayOutIsNotALoss)
{
    for (const i32 id : kSpiderIds) {
        Make(id);
        Bare();
        RunDown(0, 2);
        LayFree(1, 5, kHearts);
        SolCard* ace = LayFree(1, 1, kSpades);
        // Every other pile holds a top no card of the table goes on, and none goes on them.
        const i32 tops[] = {9, 9, 9, 11, 11, 11, 9, 11};
        // The tops are nines and jacks, with the five left on pile 1: no two are a rank apart and
        // the stock is empty, so the emptied pile 0 is the one way on. The suits p % 4 keep clear
        // of the nine of clubs and jack of hearts that the run uses up in a single pack.
        for (i32 p = 2; p < Piles(); ++p)
            LayFree(p, tops[p - 2], p % 4);
        ASSERT_TRUE(Drag(ace, 0)) << id;
        EXPECT_EQ(P(0).Size(), 0) << id;
        EXPECT_FALSE(game->gameOver) << id << ": the emptied pile is a move";
        EXPECT_EQ(ended, 0) << id;
    }
}

TEST_F(SpiderFamilyTest, TheSpiderTurnCarriesIntoTheNextGameAndPastAnUndo)
{
    Make(SPIDER_GAME_ID);
    Deal(1);
    for (i32 k = 0; k < 4; ++k)
        StockClick();
    // The deal takes 21 cards and leaves 31; four clicks deal 28 and leave 3. The turn reads 7,
    // one past the last pile, and the next deal still starts at pile 0.
    EXPECT_EQ(Spider::GetTurn(), 7);
    // The last deal of three goes to 0, 1, 2; undone and clicked again, to 3, 4, 5.
    const std::vector<SolCard*> last = {StockCard(0), StockCard(1), StockCard(2)};
    StockClick();
    for (i32 k = 0; k < 3; ++k)
        EXPECT_EQ(Top(k), last[static_cast<size_t>(k)]) << k;
    EXPECT_EQ(game->stock->Size(), 0);
    Undo();
    EXPECT_EQ(game->stock->Size(), 3);
    EXPECT_EQ(Spider::GetTurn(), 3) << "an undo leaves the turn";
    // Three cards from the deal and four from the full stock rounds; the short fifth round is gone
    // again.
    for (i32 k = 0; k < 3; ++k)
        EXPECT_EQ(P(k).Size(), 3 + 4) << k;
    StockClick();
    for (i32 k = 0; k < 3; ++k)
        EXPECT_EQ(Top(3 + k), last[static_cast<size_t>(k)]) << k;
    EXPECT_EQ(Spider::GetTurn(), 6);
    // A whole game dealt out from pile 0 leaves the next one starting at pile 3.
    Spider::SetTurn(0);
    Deal(2);
    for (i32 k = 0; k < 5; ++k)
        StockClick();
    // The stock's 31 cards go round the seven piles four times with 3 over.
    EXPECT_EQ(Spider::GetTurn(), 3);
    Deal(3);
    // Noted before the click, since StockCard passes over a card once it is in play.
    SolCard* first = StockCard(0);
    StockClick();
    EXPECT_EQ(Top(3), first) << "the next game's first stock card";
}

TEST_F(SpiderFamilyTest, ARefusedClickMovesTheTurnOnAndAPilePastItsCapacityDealsOn)
{
    Make(TWOPK_SPIDER_GAME_ID);
    Bare();
    // Pile 0 is filled to 25 with deck cards 0 to 24, and the other nine piles get one card each,
    // 25 to 33.
    for (i32 i = 0; i < 25; ++i)
        LaySolCard(*game, P(0), game->deck->At(i), i == 24);
    for (i32 p = 1; p < 10; ++p)
        LaySolCard(*game, P(p), game->deck->At(24 + p), true);
    StockOf(20);
    StockClick();
    EXPECT_EQ(game->stock->Size(), 20) << "refused: pile 0 holds exactly 25";
    EXPECT_EQ(TwoPkSpider::GetTurn(), 1);
    SolCard* first = StockCard(0);
    SolCard* last = StockCard(9);
    // Pile 0 still holds 25 cards, yet this deal goes through: it starts at pile 1, and pile 0
    // takes the tenth and last card.
    StockClick();
    EXPECT_EQ(game->stock->Size(), 10);
    EXPECT_EQ(Top(1), first) << "the deal starts one pile on";
    EXPECT_EQ(Top(0), last);
    EXPECT_EQ(P(0).Size(), 26);
    StockClick();
    EXPECT_EQ(P(0).Size(), 27) << "a pile past 25 stops no deal";
    EXPECT_EQ(game->stock->Size(), 0);
}

TEST_F(SpiderFamilyTest, ScorpionsThreeStockCardsGoToTheNextThreePilesOfItsTurn)
{
    Make(SCORPION_GAME_ID);
    // Set before the deal, which leaves it alone.
    Scorpion::SetTurn(1);
    Deal(1);
    EXPECT_EQ(game->stock->Size(), 3);
    const std::vector<SolCard*> cards = {StockCard(0), StockCard(1), StockCard(2)};
    // The cards land on 1, 2 and 0: Scorpion's turn runs over the first three piles, not all
    // seven, and three steps bring it back to 1.
    StockClick();
    EXPECT_EQ(game->stock->Size(), 0) << "one click";
    EXPECT_EQ(Top(1), cards[0]);
    EXPECT_EQ(Top(2), cards[1]);
    EXPECT_EQ(Top(0), cards[2]);
    EXPECT_EQ(Scorpion::GetTurn(), 1);
}

// The pile area of a packed block: per pile a count, its deck indexes bottom first, then 0xFF.
std::vector<u8> Packed(const std::vector<std::vector<u8>>& piles, i32 area)
{
    // A pile holding card 27 alone becomes the bytes 1, 27, and an empty pile a single 0. What is
    // left of the area is filled with 0xFF up to its full length.
    std::vector<u8> bytes;
    for (const auto& pile : piles) {
        bytes.push_back(static_cast<u8>(pile.size()));
        bytes.insert(bytes.end(), pile.begin(), pile.end());
    }
    bytes.push_back(0xFF);
    bytes.resize(static_cast<size_t>(area), 0xFF);
    return bytes;
}

std::vector<u8> Range(i32 from, i32 to)
{
    // The end is left out: Range(0, 27) is 27 cards, 0 to 26.
    std::vector<u8> out;
    for (i32 i = from; i < to; ++i)
        out.push_back(static_cast<u8>(i));
    return out;
}

TEST_F(SpiderFamilyTest, LongPilesAreSavedPackedAndComeBackWithNoCardLost)
{
    const struct {
        i32 id;
        i32 area;
        std::vector<std::vector<u8>> piles;
        i32 stock;
    } cases[] = {
        {SPIDER_GAME_ID, 175, {Range(0, 27), {27}, {}, {28}, {}, {}, {29}}, 22},
        {SCORPION_GAME_ID, 154, {Range(0, 24), Range(24, 29), Range(29, 34), Range(34, 39), Range(39, 44),
                                 Range(44, 48), Range(48, 52)}, 0},
    };
    // Spider's first pile has 27 cards for 25 slots and Scorpion's 24 for 22, so neither fits slot
    // by slot. The areas are 7 x 25 = 175 and 7 x 22 = 154 bytes. Piles and stock use up the pack,
    // for Spider 27 + 3 + 22 = 52.
    for (const auto& c : cases) {
        Make(c.id);
        Bare();
        for (size_t p = 0; p < c.piles.size(); ++p)
            for (size_t k = 0; k < c.piles[p].size(); ++k)
                LaySolCard(*game, P(static_cast<i32>(p)), game->deck->At(c.piles[p][k]), k + 1 == c.piles[p].size());
        if (c.stock > 0)
            StockOf(c.stock);
        game->deck->moveCounter = 3;
        const std::vector<u8> first = Save();
        EXPECT_FALSE(Bad(first)) << c.id;
        EXPECT_EQ(std::vector<u8>(first.begin(), first.begin() + c.area), Packed(c.piles, c.area)) << c.id;
        EXPECT_EQ(first[static_cast<size_t>(c.area)], 1) << c.id << ": the packed mark";
        Restore(first);
        for (size_t p = 0; p < c.piles.size(); ++p) {
            ASSERT_EQ(P(static_cast<i32>(p)).Size(), static_cast<i32>(c.piles[p].size())) << c.id << " pile " << p;
            for (size_t k = 0; k < c.piles[p].size(); ++k)
                EXPECT_EQ(P(static_cast<i32>(p)).At(static_cast<i32>(k)), game->deck->At(c.piles[p][k]));
        }
        const std::vector<u8> second = Save();
        // The common part closes the block. Its four bytes of play time are left out of the
        // comparison, because the clock may differ between the two saves.
        const size_t time = first.size() - SOL_COMMON_SIZE + SOL_COMMON_TIME;
        for (size_t i = 0; i < first.size(); ++i) {
            if ((i < time || i >= time + 4) && first[i] != second[i]) {
                ADD_FAILURE() << c.id << ": the second save differs at " << i;
                break;
            }
        }
    }
}

TEST_F(SpiderFamilyTest, ABlockWithoutLongPilesKeepsTheSlotBySlotLayout)
{
    for (const i32 id : {SPIDER_GAME_ID, TWOPK_SPIDER_GAME_ID, SCORPION_GAME_ID}) {
        Make(id);
        Deal(4);
        StockClick();
        const i32 slots = id == SCORPION_GAME_ID ? 22 : 25;
        const i32 area = slots * Piles();
        const std::vector<u8> block = Save();
        EXPECT_FALSE(Bad(block)) << id;
        for (i32 p = 0; p < Piles(); ++p) {
            for (i32 k = 0; k < slots; ++k) {
                // A pile owns a fixed stretch of slots: card k of pile p lies at p * slots + k as
                // its deck index, with 0xFF where there is no card.
                const u8 expected = k < P(p).Size() ? static_cast<u8>(game->deck->IndexOf(P(p).At(k))) : 0xFF;
                ASSERT_EQ(block[static_cast<size_t>(p * slots + k)], expected) << id << " pile " << p << " slot " << k;
            }
        }
        // This is the byte that holds 1 in a packed block; 0 here means the slot form.
        EXPECT_EQ(block[static_cast<size_t>(area)], 0) << id << ": the padding";
        // The next x of each pile starts at the following multiple of 4: 175 goes on to 176, 250
        // to 252 and 154 to 156.
        const i32 nextX = area + (id == TWOPK_SPIDER_GAME_ID ? 2 : id == SCORPION_GAME_ID ? 2 : 1);
        for (i32 p = 0; p < Piles(); ++p)
            EXPECT_EQ(LittleEndianReader(block.data() + nextX + 4 * p, 4).I32(), P(p).GetNextX()) << id << " " << p;
    }
}

TEST_F(SpiderFamilyTest, ADamagedPackedBlockIsRefused)
{
    Make(SPIDER_GAME_ID);
    Bare();
    for (i32 i = 0; i < 27; ++i)
        LaySolCard(*game, P(0), game->deck->At(i), true);
    StockOf(25);
    const std::vector<u8> good = Save();
    // The undamaged block has to be accepted, and packed, or the refusals below would prove
    // nothing.
    ASSERT_FALSE(Bad(good));
    ASSERT_EQ(good[175], 1);
    // The good block has the count 27 at byte 0, the indexes 0 to 26 at 1 to 27, six zero counts
    // at 28 to 33, the end mark at 34 and the form mark at 175. So 180 at byte 0 or 200 at byte 28
    // runs past the area, and copying byte 1 to byte 2 names card 0 twice. Read as slots, the same
    // bytes would also hold card 0 more than once.
    const struct {
        const char* name;
        std::function<void(std::vector<u8>&)> damage;
    } cases[] = {
        {"a count past the area", [](std::vector<u8>& b) { b[28] = 200; }},
        {"the first count past the area", [](std::vector<u8>& b) { b[0] = 180; }},
        {"a card twice", [](std::vector<u8>& b) { b[2] = b[1]; }},
        {"no end mark", [](std::vector<u8>& b) {
             // The end mark lies at 1 + 27 + 6 = 34, and zeros from there to the end of the area
             // leave no 0xFF to stop at.
             for (i32 i = 34; i < 175; ++i)
                 b[static_cast<size_t>(i)] = 0;
         }},
        {"an index past the deck", [](std::vector<u8>& b) { b[5] = 60; }},
        {"a mark neither 0 nor 1", [](std::vector<u8>& b) { b[175] = 2; }},
        {"the slot form over packed bytes", [](std::vector<u8>& b) { b[175] = 0; }},
    };
    for (const auto& c : cases) {
        std::vector<u8> bad = good;
        c.damage(bad);
        EXPECT_TRUE(Bad(bad)) << c.name;
    }
}

TEST_F(SpiderFamilyTest, ScoresCountTheirRuns)
{
    // The third field is the count of cards already removed, the fourth the score wanted. The
    // first row gives 13 + 3 + 2 = 18; in the last, 6S and 5H differ in suit, so 5H-4H alone
    // counts, for 2.
    const struct {
        i32 id;
        std::vector<std::vector<std::pair<i32, i32>>> piles;  // rank, suit; a negative rank face down
        i32 removed;
        i32 score;
    } cases[] = {
        // 6-5-4 three, 9-8 two, removed runs on top.
        {SPIDER_GAME_ID, {{{-7, kHearts}, {6, kSpades}, {5, kHearts}, {4, kClubs}}, {{9, kClubs}, {8, kDiamonds}}}, 13, 18},
        {SPIDER_GAME_ID, {{{4, kClubs}}, {{3, kHearts}, {9, kSpades}}}, 0, 0},
        // A face-down card breaks the run.
        {TWOPK_SPIDER_GAME_ID, {{{6, kSpades}, {5, kHearts}, {-4, kClubs}, {3, kClubs}}}, 26, 28},
        // Scorpion: same suit only, 6S-5S two; 9H-8H-7H three.
        {SCORPION_GAME_ID, {{{6, kSpades}, {5, kSpades}, {4, kHearts}}, {{9, kHearts}, {8, kHearts}, {7, kHearts}}}, 0, 5},
        {SCORPION_GAME_ID, {{{6, kSpades}, {5, kHearts}, {4, kHearts}}}, 0, 2},
    };
    for (const auto& c : cases) {
        Make(c.id);
        Bare();
        for (size_t p = 0; p < c.piles.size(); ++p)
            for (const auto& [rank, suit] : c.piles[p])
                LayFree(static_cast<i32>(p), rank < 0 ? -rank : rank, suit, rank > 0);
        game->score = c.removed;
        EXPECT_EQ(game->GetScore(), 0) << c.id << ": before the first move";
        // The table has had no move, so GetScore would go on answering 0; ending the game makes it
        // count the runs.
        game->gameOver = true;
        EXPECT_EQ(game->GetScore(), c.score) << c.id;
    }
}

TEST_F(SpiderFamilyTest, ScorpionsRules)
{
    Make(SCORPION_GAME_ID);
    Bare();
    SolCard* ace = LayFree(0, 1, kHearts);
    SolCard* king = LayFree(1, 13, kHearts);
    SolCard* otherKing = LayFree(2, 13, kSpades);
    LayFree(3, 10, kClubs);
    SolCard* nine = LayFree(4, 9, kClubs);
    LayFree(4, 2, kDiamonds);
    LayFree(4, 7, kSpades);
    EXPECT_TRUE(P(0).CanAccept(king)) << "a king on the ace of its suit";
    EXPECT_FALSE(P(0).CanAccept(otherKing)) << "not of another suit";
    (void)ace;
    // The nine in the middle goes with the two cards on it, in sequence or not.
    ASSERT_TRUE(Drag(nine, 3));
    EXPECT_EQ(P(3).Size(), 4);
    EXPECT_EQ(P(4).Size(), 0);
    // Piles 4, 5 and 6 are empty by now, yet the answer is pile 0 with the ace of hearts.
    EXPECT_EQ(game->FindTableauFor(king), 0) << "a click finds the ace";
}

TEST_F(SpiderFamilyTest, ScorpionsStuckTestCountsAnyKingForAnEmptyPile)
{
    const struct {
        const char* name;
        i32 options;
        bool faceDownKing;
        bool left;
    } cases[] = {
        {"an empty pile, any card", 0, false, true},
        {"kings only, a face-down king", 2, true, true},
        {"kings only, no king", 2, false, false},
    };
    // Make writes the option byte into the fixture's settings and leaves it there when given none,
    // so the two tables after the loop are still made with the last case's 2.
    for (const auto& c : cases) {
        Make(SCORPION_GAME_ID, c.options);
        Bare();
        // No card laid here is the next lower one of its suit to another pile's top, and pile 6
        // stays empty, so the answer hangs on the empty pile alone. The hidden king counts even
        // with the nine lying on it.
        LayFree(0, 5, kHearts);
        if (c.faceDownKing)
            LayFree(1, 13, kClubs, false);
        LayFree(1, 9, kClubs);
        LayFree(2, 2, kSpades);
        LayFree(3, 7, kDiamonds);
        LayFree(4, 11, kHearts);
        LayFree(5, 11, kSpades);
        EXPECT_EQ(game->MovesLeft(), c.left) << c.name;
    }
    // A fourteen-card pile with a whole suit on top blocks the win.
    Make(SCORPION_GAME_ID);
    Bare();
    LayFree(0, 5, kHearts);
    for (i32 rank = 13; rank >= 1; --rank)
        LayFree(0, rank, kSpades);
    EXPECT_FALSE(game->IsWon());
    Make(SCORPION_GAME_ID);
    Bare();
    // One suit in a pile of its own is enough for the win here; the empty piles do not count
    // against it.
    for (i32 rank = 13; rank >= 1; --rank)
        LayFree(3, rank, kSpades);
    EXPECT_TRUE(game->IsWon());
}

// An option changed before the first move: a deal-shaping one starts the game over (the room
// script's new-game state, 1), Scorpion's kings-only rule takes effect on the dealt table; after a
// move neither touches the game.
TEST_F(SpiderFamilyTest, AnOptionChangedBeforeTheFirstMoveRedealsOrChangesTheRuleAtOnce)
{
    const struct {
        const char* name;
        i32 id;
        i32 options;
        bool moved;
        bool redealt;
        i32 emptyRule;  // Scorpion's, -1 not looked at
    } cases[] = {
        {"Spider's four cards", SPIDER_GAME_ID, 1, false, true, -1},
        {"Spider's four cards after a move", SPIDER_GAME_ID, 1, true, false, -1},
        {"Scorpion's face-down cards", SCORPION_GAME_ID, 1, false, true, -1},
        {"Scorpion's kings only", SCORPION_GAME_ID, 2, false, false, 2},
        {"Scorpion's kings only after a move", SCORPION_GAME_ID, 2, true, false, 4},
    };
    for (const auto& c : cases) {
        // The 0 is written out for each case, because the case before has changed the byte in the
        // same settings.
        Make(c.id, 0);
        Deal(2);
        if (c.moved) {
            StockClick();
            ASSERT_FALSE(game->NoMovesMade()) << c.name;
        }
        // The byte changes under a game already dealt, and RefreshHands is the call that takes it
        // up. The requests are cleared in between, so a 1 found at the back comes from that call.
        context->Settings()[SOL_OFFSET_OPTIONS + c.id] = static_cast<u8>(c.options);
        table->pending.clear();
        game->RefreshHands();
        const bool redealt = !table->pending.empty() && table->pending.back() == 1;
        EXPECT_EQ(redealt, c.redealt) << c.name;
        // A table dealt under option 0 has the rule 4 and kings only is 2, checked on each pile. A
        // wanted value of -1 stops the loop before its first step.
        for (i32 p = 0; c.emptyRule >= 0 && p < Piles(); ++p)
            EXPECT_EQ(P(p).emptyRule, c.emptyRule) << c.name << " " << p;
    }
}

}  // namespace
