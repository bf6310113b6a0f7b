// Golf, Eliminator and Aces Up through their rule objects: what their foundations and columns
// take, when a game is stuck, the scores with Eliminator's bonus for empty foundations, Golf's
// six-column deal saved packed and its found deals laid as recorded, and the Aces Up turn.
#include "games/solitaire/rules/AcesUp.h"
#include "games/solitaire/rules/Eliminator.h"
#include "games/solitaire/rules/Golf.h"
#include "games/solitaire/rules/SolRulesHarness.h"

#include "card/CardCodes.h"
#include "card/OldCard.h"
#include "games/solitaire/core/SolSearch.h"
#include "games/solitaire/solver/SolSearchStates.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Sets up small Golf, Eliminator and Aces Up tables and checks what the rule objects accept,
// score, save and call finished. A test makes a game from its id and option bits, then either
// clears the table with Bare and lays cards by hand or deals from a seed. It then acts through
// Click, Drag or StockClick, or asks a pile or the game directly. Hand-laid cards are not moves,
// so score or end checks that depend on moves are started by the test itself. The ace is rank 1 in
// the Golf and Eliminator layouts and 14 in those of Aces Up.
constexpr i32 kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3;
constexpr i32 kGolfHome = Golf::kFoundation;
constexpr i32 kCell = Eliminator::kCell;
constexpr i32 kHome = Eliminator::kFoundation;

using SingleFoundationTest = SolRulesTest;

// Ranks one apart go either way, but king and ace do not join up. Option 2 adds that a king at
// home takes nothing, not even the queen that the plain rules allow, while lower ranks keep their
// neighbours.
TEST_F(SingleFoundationTest, GolfsFoundationTakesNeighboursButNeverKingAndAce)
{
    const struct {
        const char* name;
        i32 options;
        i32 home;  // the foundation's top rank, 0 empty
        i32 card;
        bool taken;
    } cases[] = {
        {"any card on the empty foundation", 0, 0, 9, true},
        {"one up", 0, 6, 7, true},
        {"one down", 0, 6, 5, true},
        {"two apart", 0, 6, 8, false},
        {"an ace on a king", 0, 13, 1, false},
        {"a king on an ace", 0, 1, 13, false},
        {"a queen on a king", 0, 13, 12, true},
        {"nothing on a king with the rule", 2, 13, 12, false},
        {"a jack on a queen with the rule", 2, 12, 11, true},
    };
    for (const auto& c : cases) {
        Make(GOLF_GAME_ID, c.options);
        Bare();
        // A home rank of 0 lays nothing, so that CanAccept is asked of an empty foundation.
        if (c.home)
            Lay(kGolfHome, c.home, kHearts);
        SolCard* card = Lay(0, c.card, kSpades);
        EXPECT_EQ(P(kGolfHome).CanAccept(card), c.taken) << c.name;
        // The click is tried just for accepted cards, and shows that the move finder agrees with
        // CanAccept.
        if (c.taken) {
            Click(card);
            EXPECT_EQ(Top(kGolfHome), card) << c.name << ": a right click plays it";
        }
    }
}

// The queen and the ace on the columns are the two ranks beside a king. The ace is refused in any
// case, so whether play can go on hangs on the queen, which option 2 refuses, and on cards left in
// the stock.
TEST_F(SingleFoundationTest, GolfIsStuckAtOnceWithAKingAtHomeUnderTheRule)
{
    const struct {
        const char* name;
        i32 options;
        i32 stock;
        bool over;
    } cases[] = {
        {"the rule, a king at home, the stock empty", 2, 0, true},
        {"the rule, a king at home, cards in the stock", 2, 3, false},
        {"no rule: the queen may go", 0, 0, false},
    };
    for (const auto& c : cases) {
        Make(GOLF_GAME_ID, c.options);
        Bare();
        Lay(kGolfHome, 13, kHearts);
        Lay(0, 12, kSpades);
        Lay(1, 1, kSpades);
        if (c.stock)
            StockOf(c.stock);
        // No move was made to reach this layout, so the end check is run by calling AfterMove
        // directly.
        game->AfterMove();
        Settle();
        EXPECT_EQ(game->gameOver, c.over) << c.name;
    }
}

// Six columns of six use 36 cards and leave 52 - 36 = 16 for the stock. The foundation starts
// empty here, and option bit 0 selects this deal.
TEST_F(SingleFoundationTest, GolfsSixColumnDealIsSavedPackedAndComesBack)
{
    Make(GOLF_GAME_ID, 1);
    Deal(3);
    for (i32 c = 0; c < 6; ++c)
        EXPECT_EQ(P(c).Size(), 6) << c;
    EXPECT_EQ(P(6).Size(), 0);
    EXPECT_FALSE(P(6).outlineView && P(6).outlineView->IsVisible()) << "the seventh column shows no outline";
    EXPECT_EQ(game->stock->Size(), 16);
    EXPECT_EQ(game->GetScore(), 0) << "before the first move";
    // The empty foundation takes any card, so this click plays whatever the seed dealt, and 36 - 1
    // = 35 cards remain in the columns.
    Click(Top(0));
    EXPECT_EQ(game->GetScore(), 35) << "the cards left in the columns";
    const std::vector<u8> first = Save();
    EXPECT_FALSE(Bad(first));
    // The pile area packed: six columns, the empty seventh, the foundation, the end mark.
    std::vector<u8> expected;
    // Each pile is written as its size followed by the deck indexes of its cards from the bottom
    // up. After the click that makes 8 sizes and 36 cards, 44 bytes, then the 0xFF end mark; the
    // rest of the 87 bytes is 0xFF as well.
    for (i32 p = 0; p < Golf::kPiles; ++p) {
        expected.push_back(static_cast<u8>(P(p).Size()));
        for (i32 k = 0; k < P(p).Size(); ++k)
            expected.push_back(static_cast<u8>(game->deck->IndexOf(P(p).At(k))));
    }
    expected.push_back(0xFF);
    expected.resize(87, 0xFF);
    EXPECT_EQ(std::vector<u8>(first.begin(), first.begin() + 87), expected);
    // The byte just after the pile area tells the two layouts apart: 1 here, 0 for the
    // seven-column save below.
    EXPECT_EQ(first[87], 1);
    // The piles are noted as deck indexes before the restore, because the restore rebuilds the
    // piles that would otherwise be compared with themselves.
    std::vector<std::vector<i32>> piles(Golf::kPiles);
    for (i32 p = 0; p < Golf::kPiles; ++p)
        for (i32 k = 0; k < P(p).Size(); ++k)
            piles[static_cast<size_t>(p)].push_back(game->deck->IndexOf(P(p).At(k)));
    Restore(first);
    for (i32 p = 0; p < Golf::kPiles; ++p) {
        ASSERT_EQ(P(p).Size(), static_cast<i32>(piles[static_cast<size_t>(p)].size())) << p;
        for (i32 k = 0; k < P(p).Size(); ++k)
            EXPECT_EQ(game->deck->IndexOf(P(p).At(k)), piles[static_cast<size_t>(p)][static_cast<size_t>(k)]);
    }
    const std::vector<u8> second = Save();
    // The common block closes the save, so its time field is found by counting back from the end.
    // Those four bytes may differ between two saves of the same position and are skipped.
    const size_t time = first.size() - SOL_COMMON_SIZE + SOL_COMMON_TIME;
    for (size_t i = 0; i < first.size(); ++i) {
        // The loop stops at the first difference, so one shifted byte does not report a failure
        // for each byte after it.
        if ((i < time || i >= time + 4) && first[i] != second[i]) {
            ADD_FAILURE() << "the second save differs at " << i;
            break;
        }
    }
    // Seven columns of five fit their slots: column by column, then the foundation.
    Make(GOLF_GAME_ID, 0);
    Deal(3);
    const std::vector<u8> plain = Save();
    EXPECT_EQ(plain[87], 0);
    // The plain layout has no sizes: column c owns the five bytes from 5 * c, so card 3 of column
    // 2 is byte 13. The 35 column slots end at byte 34, which puts the foundation at 35.
    for (i32 c = 0; c < 7; ++c)
        for (i32 k = 0; k < 5; ++k)
            EXPECT_EQ(plain[static_cast<size_t>(5 * c + k)], game->deck->IndexOf(P(c).At(k)));
    EXPECT_EQ(plain[35], 0xFF) << "the empty foundation";
}

// A search state that wins at once with a deck of its own order.
class RecordedDeal : public SolitaireSearchState {
public:
    // Rank steps by 5 modulo 13 and suit by 1 modulo 4. As 13 and 4 share no factor, the 52 pairs
    // are all different and form a full deck: i = 0 gives rank 1 suit 1, i = 1 rank 6 suit 2, i =
    // 13 rank 1 suit 2.
    RecordedDeal()
    {
        for (i32 i = 0; i < 52; ++i)
            recordedDeal[i] = MakeCard((i * 5) % 13 + 1, i % 4 + 1);
    }
    bool PlayRandomDeal() override { return true; }
};

// The argument is ignored, so whatever variant is asked for gets the same recorded order.
SolitaireSearchState* MakeRecordedDeal(i32) { return new RecordedDeal; }

TEST_F(SingleFoundationTest, AFoundGolfDealIsLaidCardForCardAsRecorded)
{
    // Bit 2 asks for a found deal; 0x05 adds the six-column bit, so both table shapes are laid
    // from the same record.
    for (const i32 options : {0x04, 0x05}) {
        Make(GOLF_GAME_ID, options);
        engine->App().Seed(2);
        // The maker is shared by the whole program. It is swapped just around NewGame and put back
        // before any assertion can leave the test, or later tests would be dealt this record.
        const SolSearchStateMaker before = SetSolSearchStateMaker(&MakeRecordedDeal);
        game->NewGame(false);
        SetSolSearchStateMaker(before);
        DealLaid();
        // The constructor has no random part, so a second object holds the same order as the one
        // the game used.
        const RecordedDeal record;
        const i32 columns = options & 1 ? 6 : 7, rows = options & 1 ? 6 : 5;
        // The record is laid row by row across the columns. With seven columns, card 9 lies in
        // column 9 % 7 = 2 at depth 9 / 7 = 1.
        for (i32 i = 0; i < columns * rows; ++i) {
            SolCard* card = P(i % columns).At(i / columns);
            EXPECT_EQ(card->GetRank(), GetRank(record.recordedDeal[i])) << options << " card " << i;
            // Card codes and table cards number their suits differently, so the recorded suit is
            // converted before it is compared.
            EXPECT_EQ(card->GetSuit(), OldSuitFromSuit(GetSuit(record.recordedDeal[i]))) << options << " card " << i;
        }
        // The stock goes on where the columns stopped, at record index 35 for seven columns and 36
        // for six.
        StockClick();
        const CardCode next = record.recordedDeal[columns * rows];
        EXPECT_EQ(Top(kGolfHome)->GetRank(), GetRank(next)) << "the stock's first card";
        EXPECT_EQ(Top(kGolfHome)->GetSuit(), OldSuitFromSuit(GetSuit(next)));
    }
    // In these four rows the variant is one more than the number of option bits set: options 1 and
    // 2 both give 2, and 3 gives 3.
    const struct {
        i32 options;
        i32 variant;
    } variants[] = {{0, 1}, {1, 2}, {2, 2}, {3, 3}};
    for (const auto& v : variants) {
        Make(GOLF_GAME_ID, v.options);
        Deal(1);
        EXPECT_EQ(game->GetSearchVariant(), v.variant) << v.options;
    }
}

// Eliminator's columns of thirteen: column c holds the suit c from king to ace, the ace on top.
class EliminatorTest : public SolRulesTest {
public:
    void Columns(i32 options)
    {
        Make(ELIMINATOR_GAME_ID, options);
        Bare();
        for (i32 c = 0; c < 4; ++c)
            for (i32 rank = 13; rank >= 1; --rank)
                Lay(c, rank, c);
    }
};

// The bonus shows in GetScore of a won game, while the score field keeps the plain count of cards:
// 52 + 4 * 10 = 92 with four foundations unused.
TEST_F(EliminatorTest, TheWinScoresTenForEachEmptyFoundationOnceEvenPastAnUndo)
{
    // Four foundations of a suit each: 52 and 40.
    Columns(0);
    for (i32 c = 0; c < 4; ++c)
        while (P(c).Size() > 0)
            ASSERT_TRUE(Drag(Top(c), kHome + c)) << c;
    EXPECT_TRUE(game->gameOver);
    EXPECT_EQ(game->score, 52);
    EXPECT_EQ(game->GetScore(), 92);
    // Ctrl+Z on a card takes the last one back; no bonus is left behind.
    Top(kHome + 3)->UndoKey();
    Settle();
    EXPECT_EQ(P(3).Size(), 1);
    // Four foundations are still empty, yet the unwon game reports 51, not 91.
    EXPECT_EQ(game->GetScore(), 51);
    EXPECT_FALSE(game->IsWon());
    ASSERT_TRUE(Drag(Top(3), kHome + 3));
    EXPECT_EQ(game->GetScore(), 92) << "won again";
    // All eight in use: the plain 52.
    Columns(0);
    // Each suit is split over two foundations, ace to seven on the first and eight to king on the
    // second. The eight may start the second because an empty foundation takes it, and none of the
    // eight is left empty for a bonus.
    for (i32 c = 0; c < 4; ++c) {
        for (i32 rank = 1; rank <= 13; ++rank)
            ASSERT_TRUE(Drag(Top(c), kHome + 2 * c + (rank > 7 ? 1 : 0))) << c << " " << rank;
    }
    EXPECT_TRUE(game->gameOver);
    EXPECT_EQ(game->GetScore(), 52);
}

// Unlike Golf, king and ace join in both directions. Option bit 0 demands opposite colours, and
// the last row shows that this covers the wrap too.
TEST_F(EliminatorTest, FoundationsWrapKingAndAceAndTheOptionsChangeTheirRules)
{
    const struct {
        const char* name;
        i32 options;
        i32 homeRank, homeSuit, rank, suit;
        bool taken;
    } cases[] = {
        {"a king on an ace", 0, 1, kSpades, 13, kSpades, true},
        {"an ace on a king", 0, 13, kSpades, 1, kHearts, true},
        {"one up, any colour", 0, 4, kDiamonds, 5, kHearts, true},
        {"two apart", 0, 4, kDiamonds, 6, kHearts, false},
        {"alternating: red on red", 1, 4, kDiamonds, 5, kHearts, false},
        {"alternating: black on red", 1, 4, kDiamonds, 5, kSpades, true},
        {"alternating: the wrap", 1, 13, kClubs, 1, kHearts, true},
    };
    for (const auto& c : cases) {
        Make(ELIMINATOR_GAME_ID, c.options);
        Bare();
        Lay(kHome, c.homeRank, c.homeSuit);
        SolCard* card = Lay(0, c.rank, c.suit);
        EXPECT_EQ(P(kHome).CanAccept(card), c.taken) << c.name;
    }
}

TEST_F(EliminatorTest, TheCellTakesACardOnlyByADragAndGivesItOnlyToAFoundation)
{
    for (const bool cell : {false, true}) {
        Make(ELIMINATOR_GAME_ID, cell ? 2 : 0);
        Bare();
        // Every foundation started: a six, nines and jacks.
        Lay(kHome, 6, kSpades);
        // Foundations 1 to 3 show nines and 4 to 7 jacks. The five therefore fits just the six on
        // the first one, and the two fits nowhere.
        for (i32 f = kHome + 1; f < Eliminator::kPiles; ++f)
            Lay(f, f - kHome < 4 ? 9 : 11, (f - kHome) % 4);
        SolCard* five = Lay(0, 5, kHearts);
        SolCard* two = Lay(2, 2, kSpades);
        EXPECT_EQ(P(kCell).outlineView && P(kCell).outlineView->IsVisible(), cell);
        Click(two);
        EXPECT_EQ(two->hand, &P(2)) << "a click does not look for the cell";
        // The same drag is tried with and without the cell, so its result must equal the option.
        EXPECT_EQ(Drag(five, kCell), cell);
        if (!cell)
            continue;
        EXPECT_FALSE(Drag(two, kCell)) << "one card";
        EXPECT_FALSE(Drag(five, 2)) << "not back to a column";
        EXPECT_TRUE(Drag(five, kHome)) << "onto a foundation";
        EXPECT_EQ(P(kCell).Size(), 0);
    }
    // An empty cell alone keeps the game going.
    Make(ELIMINATOR_GAME_ID, 2);
    Bare();
    // With nines and jacks on all eight foundations the lone two cannot be played, so MovesLeft
    // can be true here just because of the empty cell. The same table without the cell, below,
    // must be stuck.
    for (i32 f = kHome; f < Eliminator::kPiles; ++f)
        Lay(f, f - kHome < 4 ? 9 : 11, (f - kHome) % 4);
    Lay(0, 2, kSpades);
    EXPECT_TRUE(game->MovesLeft());
    Make(ELIMINATOR_GAME_ID, 0);
    Bare();
    for (i32 f = kHome; f < Eliminator::kPiles; ++f)
        Lay(f, f - kHome < 4 ? 9 : 11, (f - kHome) % 4);
    Lay(0, 2, kSpades);
    EXPECT_FALSE(game->MovesLeft());
}

class AcesUpTest : public SolRulesTest {
public:
    void SetUp() override
    {
        SolRulesTest::SetUp();
        // The turn is kept in static state, not in the game object, so a value left by one test
        // would reach the next without this reset.
        AcesUp::SetTurn(0);
    }
};

TEST_F(AcesUpTest, TheDiscardTakesOnlyACardUnderAHigherOneOfItsSuitAndTheExtraPileFollowsTheOption)
{
    const struct {
        const char* name;
        i32 options;
        i32 rank, suit;  // the card on column 0
        i32 otherRank, otherSuit;  // column 1's top
        i32 pile;
        bool taken;
    } cases[] = {
        {"a higher card of its suit elsewhere", 0, 7, kHearts, 10, kHearts, AcesUp::kDiscard, true},
        {"a lower card of its suit", 0, 7, kHearts, 5, kHearts, AcesUp::kDiscard, false},
        {"a higher card of another suit", 0, 7, kHearts, 10, kSpades, AcesUp::kDiscard, false},
        {"an ace is never discarded", 0, 14, kHearts, 13, kHearts, AcesUp::kDiscard, false},
        {"a king under the ace of its suit", 0, 13, kHearts, 14, kHearts, AcesUp::kDiscard, true},
        {"the extra pile with bit 0 clear", 0, 7, kHearts, 5, kSpades, AcesUp::kExtra, true},
        {"no extra pile with bit 0 set", 1, 7, kHearts, 5, kSpades, AcesUp::kExtra, false},
        {"an empty column takes any top card", 1, 7, kHearts, 5, kSpades, 2, true},
    };
    for (const auto& c : cases) {
        Make(ACESUP_GAME_ID, c.options);
        Bare();
        // The three under the tested card keeps column 0 from being emptied by the move.
        Lay(0, 3, kClubs);
        SolCard* card = Lay(0, c.rank, c.suit);
        Lay(1, c.otherRank, c.otherSuit);
        EXPECT_EQ(P(c.pile).CanAccept(card), c.taken) << c.name;
        if (c.pile == AcesUp::kDiscard && c.taken) {
            Click(card);
            EXPECT_EQ(Top(AcesUp::kDiscard), card) << c.name << ": a click discards it";
        }
    }
}

TEST_F(AcesUpTest, FourAcesAndAnEmptyStockWinWithFiftyTwo)
{
    Make(ACESUP_GAME_ID);
    Bare();
    // Four aces and the king of clubs are held back, which leaves 52 - 5 = 47 cards for the
    // discard.
    for (i32 i = 0, laid = 0; i < 52 && laid < 47; ++i) {
        SolCard* card = game->deck->At(i);
        if (card->GetRank() == 14 || (card->GetRank() == 13 && card->GetSuit() == kClubs))
            continue;
        LaySolCard(*game, P(AcesUp::kDiscard), card, true);
        ++laid;
    }
    // The cards laid by hand scored nothing, so the score is set to match the pile before the last
    // discard is played.
    game->score = P(AcesUp::kDiscard).Size();
    Lay(0, 14, kSpades);
    SolCard* king = Lay(0, 13, kClubs);
    Lay(1, 14, kHearts);
    Lay(2, 14, kDiamonds);
    Lay(3, 14, kClubs);
    // The ace of clubs on column 3 lets the king go. That uncovers the ace of spades, leaving one
    // ace in each column.
    Click(king);
    EXPECT_EQ(Top(AcesUp::kDiscard), king);
    EXPECT_TRUE(game->gameOver);
    EXPECT_TRUE(game->IsWon());
    EXPECT_EQ(game->GetScore(), 52);
}

TEST_F(AcesUpTest, ARefusedClickOnAFullFirstColumnMovesTheTurnOn)
{
    Make(ACESUP_GAME_ID);
    Bare();
    // Thirteen cards fill column 0, where the turn stands. The other columns take the next deck
    // cards, indexes 13 to 15, so no card is laid twice.
    for (i32 i = 0; i < 13; ++i)
        LaySolCard(*game, P(0), game->deck->At(i), true);
    for (i32 c = 1; c < 4; ++c)
        LaySolCard(*game, P(c), game->deck->At(12 + c), true);
    StockOf(8);
    StockClick();
    EXPECT_EQ(game->stock->Size(), 8) << "refused";
    EXPECT_EQ(AcesUp::GetTurn(), 1);
    // With the turn now on column 1 the click is accepted: the stock drops from 8 to 4 and column
    // 1 grows from one card to two.
    StockClick();
    EXPECT_EQ(game->stock->Size(), 4);
    EXPECT_EQ(P(1).Size(), 2);
    EXPECT_EQ(AcesUp::GetTurn(), 1);
}

TEST_F(AcesUpTest, TheStuckTestFollowsItsSteps)
{
    const struct {
        const char* name;
        i32 options;
        // Each inner list is one column from the bottom up, so its last pair is the top card, and
        // an empty list is an empty column.
        std::vector<std::vector<std::pair<i32, i32>>> columns;
        bool left;
    } cases[] = {
        {"the extra pile has room", 0, {{{2, kHearts}}, {{3, kSpades}}, {{4, kClubs}}, {{5, kDiamonds}}}, true},
        {"four tops of four suits", 1, {{{2, kHearts}}, {{3, kSpades}}, {{4, kClubs}}, {{5, kDiamonds}}}, false},
        {"two tops of a suit", 1, {{{2, kHearts}}, {{3, kHearts}}, {{4, kClubs}}, {{5, kDiamonds}}}, true},
        {"an empty column and a column of two", 1, {{{2, kHearts}, {6, kClubs}}, {{3, kSpades}}, {{5, kDiamonds}}, {}}, true},
        {"an empty column, all columns of one", 1, {{{2, kHearts}}, {{3, kSpades}}, {{5, kDiamonds}}, {}}, false},
    };
    // A gap helps just when some column has a second card to uncover. In the fourth row the six of
    // clubs can move off the two, while in the last row moving a lone card would merely shift the
    // gap.
    for (const auto& c : cases) {
        Make(ACESUP_GAME_ID, c.options);
        Bare();
        for (size_t p = 0; p < c.columns.size(); ++p)
            for (const auto& [rank, suit] : c.columns[p])
                Lay(static_cast<i32>(p), rank, suit);
        EXPECT_EQ(game->MovesLeft(), c.left) << c.name;
    }
}

}  // namespace
