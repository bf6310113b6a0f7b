// The open-deck games in play: whether a move is left on fixtures built from each game's tests,
// Penguin's base rank (the same deal, the found deal's fourth card, empty columns, the turn from
// king to ace), and the saved game round trip, its own numbers and the damaged blocks refused.
#include "OpenDeckTestSupport.h"

#include "games/solitaire/rules/BakersDozen.h"
#include "games/solitaire/rules/BelCastle.h"
#include "games/solitaire/rules/Eight.h"
#include "games/solitaire/rules/Fortress.h"
#include "games/solitaire/rules/FreeCell.h"
#include "games/solitaire/rules/Penguin.h"
#include "games/solitaire/rules/SeaHaven.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Tests the open-deck games on tables laid card by card and on seeded deals that are then played,
// saved and restored. Tops, Pile and the + operator assemble lists of laid cards, which Table sets
// down as one position before MovesLeft, CanAccept or a drag is tried on it. A table laid this way
// has not been through a deal, so tests that depend on a base rank give it to the foundations
// themselves first. The last two tests work on save blocks: one compares layout, base ranks and
// bytes across a restore, the other damages a copy and expects it refused with the table
// unchanged.
constexpr i32 S = kSpades, C = kClubs, D = kDiamonds, H = kHearts;

using Cards = std::vector<LaidCard>;

// Columns (or rows) from first on, one card each.
Cards Tops(i32 first, const std::vector<std::pair<i32, i32>>& cards)
{
    Cards laid;
    // Pile numbers run on from first, so the length of the list decides which piles stay empty:
    // three cards from pile 8 in FreeCell fill cells 8 to 10 and leave cell 11 free.
    for (size_t k = 0; k < cards.size(); ++k)
        laid.push_back({first + static_cast<i32>(k), cards[k].first, cards[k].second});
    return laid;
}

Cards operator+(Cards a, const Cards& b)
{
    // The left side is taken by value, so shared sets such as freeTops are not altered. Order
    // matters, because a card listed later lies higher in its pile: freeTops followed by Tops(7,
    // {{2, S}}) puts the two on top of the king in column 7.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A pile of n cards, none of them in ranks or suits listed elsewhere in a fixture: the hearts
// from rank first up.
Cards Pile(i32 pile, i32 n, i32 first, i32 suit = H)
{
    Cards laid;
    // Ranks rise towards the top and are not capped, so the caller keeps first + n - 1 within 13.
    // Pile(12, 9, 2, S) gives the two to the ten of spades, and the jack added after it makes a
    // column of ten.
    for (i32 k = 0; k < n; ++k)
        laid.push_back({pile, first + k, suit});
    return laid;
}

// One table and the answer expected from MovesLeft. The base rank comes last with a default, so
// that games without one can leave it out; the name appears only in the failure message.
struct Fixture {
    const char* name;
    i32 id;
    i32 options;
    Cards cards;
    bool movesLeft;
    i32 baseRank = 0;
};

TEST_F(OpenDeckTest, MovesLeftFollowsEachGamesStepsOnStuckAndLiveTables)
{
    // Black tops that never meet one another; red cell cards that fit none of them.
    const Cards freeTops = Tops(0, {{9, S}, {9, C}, {7, S}, {7, C}, {6, S}, {11, S}, {11, C}, {13, S}});
    // Sea Haven builds in suit by one rank, so odd ranks of two suits never fit one another, and
    // the even hearts used in the cells find no column of their suit.
    const Cards seaTops = Tops(0, {{3, S}, {5, S}, {7, S}, {9, S}, {11, S}, {3, C}, {5, C}, {7, C}, {9, C}, {11, C}});
    // Eight builds in suit as well: odd black tops for its eight columns.
    const Cards eightTops = Tops(0, {{3, S}, {5, S}, {7, S}, {9, S}, {3, C}, {5, C}, {7, C}, {9, C}});
    // These fill all eight cells, piles 8 to 15. With one fewer, a free cell alone would be a move
    // and hide what a fixture asks about.
    const Cards eightCells = Tops(8, {{2, H}, {4, H}, {6, H}, {8, H}, {2, D}, {4, D}, {6, D}, {8, D}});
    // Nine cards for ten rows, so row 9 is left empty unless a fixture fills it. Fortress rows
    // take a neighbour in either direction, in any suit, and king and ace are neighbours; hence
    // the gaps of two and no king beside the ace.
    const Cards fortTops = Tops(0, {{1, C}, {3, C}, {5, C}, {7, C}, {9, C}, {3, S}, {5, S}, {7, S}, {9, S}});
    // Thirteen tops for thirteen columns. Suit does not matter to Baker's Dozen columns, so only
    // the ranks keep these apart, and without an ace nothing can start a foundation.
    const Cards bakerTops = Tops(0, {{3, S}, {3, C}, {3, D}, {3, H}, {5, S}, {5, C}, {5, D}, {5, H}, {7, S}, {7, C},
                                     {7, D}, {7, H}, {9, S}});
    // With every ace home the foundations wait for twos. The fours and sixes that the fixtures put
    // in the rows can neither go there nor onto each other.
    const Cards castleHome = Tops(8, {{1, S}, {1, C}, {1, D}, {1, H}});
    // Used with the five of hearts home and base rank 5, so no five is here to start another
    // foundation, and no six of hearts to follow the first.
    const Cards penguinTops = Tops(0, {{3, S}, {7, S}, {11, S}, {3, C}, {7, C}, {11, C}, {9, D}});
    // The six is a diamond because the six of hearts would go home on the five. The four of hearts
    // is why the restricted fixtures list their own cells: under base 5 a four may enter an empty
    // column.
    const Cards penguinCells = Tops(7, {{2, H}, {4, H}, {6, D}, {8, H}, {10, H}, {12, H}, {2, D}});
    // Many entries come in pairs that differ in one point, with opposite answers: a column of
    // eleven or of ten in Baker's Dozen, a king present or not beside an empty row, an eight or a
    // four of diamonds in a Penguin cell. In the Penguin run fixture it is the nine at the foot of
    // the run that fits the ten of clubs, not the seven on top. A card may occur twice, as the
    // five of spades does in Eight's column of eleven; these tables are only asked for moves,
    // never saved.
    const Fixture fixtures[] = {
        {"FreeCell: cells full, nothing fits", FREECELL_GAME_ID, 0, freeTops + Tops(8, {{2, H}, {3, S}, {4, S}, {5, C}}),
         false},
        {"FreeCell: a cell free", FREECELL_GAME_ID, 0, freeTops + Tops(8, {{2, H}, {3, S}, {4, S}}), true},
        {"FreeCell: an ace in a cell", FREECELL_GAME_ID, 0, freeTops + Tops(8, {{2, H}, {3, S}, {4, S}, {1, D}}),
         true},
        {"FreeCell: an empty column", FREECELL_GAME_ID, 0,
         Tops(0, {{9, S}, {9, C}, {7, S}, {7, C}, {6, S}, {11, S}, {11, C}}) + Tops(8, {{2, H}, {3, S}, {4, S}, {5, C}}),
         true},
        {"FreeCell: two tops a rank apart in other colours", FREECELL_GAME_ID, 0,
         Tops(0, {{9, S}, {9, C}, {7, S}, {7, C}, {6, S}, {11, S}, {11, C}, {8, H}}) +
             Tops(8, {{2, H}, {3, S}, {4, S}, {5, C}}),
         true},
        {"FreeCell: a top card home", FREECELL_GAME_ID, 0,
         freeTops + Tops(8, {{2, H}, {3, S}, {4, S}, {5, C}}) + Tops(12, {{1, S}}) + Tops(7, {{2, S}}), true},
        {"SeaHaven: cells full, nothing fits", SEAHAVEN_GAME_ID, 0, seaTops + Tops(10, {{2, H}, {4, H}, {6, H}, {8, H}}),
         false},
        {"SeaHaven: an empty column and no king", SEAHAVEN_GAME_ID, 0,
         Tops(0, {{3, S}, {5, S}, {7, S}, {9, S}, {11, S}, {3, C}, {5, C}, {7, C}, {9, C}}) +
             Tops(10, {{2, H}, {4, H}, {6, H}, {8, H}}),
         false},
        {"SeaHaven: a lone king beside an empty column", SEAHAVEN_GAME_ID, 0,
         Tops(0, {{3, S}, {5, S}, {7, S}, {9, S}, {11, S}, {3, C}, {5, C}, {7, C}, {13, C}}) +
             Tops(10, {{2, H}, {4, H}, {6, H}, {8, H}}),
         true},
        {"SeaHaven: two tops of a suit a rank apart", SEAHAVEN_GAME_ID, 0,
         Tops(0, {{3, S}, {5, S}, {7, S}, {9, S}, {11, S}, {3, C}, {5, C}, {7, C}, {9, C}, {10, C}}) +
             Tops(10, {{2, H}, {4, H}, {6, H}, {8, H}}),
         true},
        {"SeaHaven: a red six of another suit on a red seven", SEAHAVEN_GAME_ID, 0,
         seaTops + Tops(10, {{2, H}, {4, H}, {6, D}, {8, H}}) + Cards{{3, 7, H}}, false},
        {"Eight: cells full, nothing fits", EIGHT_GAME_ID, 0, eightTops + eightCells, false},
        {"Eight: onto a column of eleven", EIGHT_GAME_ID, 0,
         Pile(0, 10, 1, S) + Cards{{0, 11, S}} + Tops(1, {{5, S}, {7, S}, {3, C}, {5, C}, {7, C}, {9, C}, {11, C}}) +
             Tops(8, {{2, H}, {4, H}, {6, H}, {8, H}, {2, D}, {4, D}, {6, D}, {10, S}}),
         true},
        {"Eight: kings only, an empty column and no king", EIGHT_GAME_ID, 1,
         Tops(0, {{3, S}, {5, S}, {7, S}, {9, S}, {3, C}, {5, C}, {7, C}}) + eightCells, false},
        {"Eight: any card, an empty column", EIGHT_GAME_ID, 0,
         Tops(0, {{3, S}, {5, S}, {7, S}, {9, S}, {3, C}, {5, C}, {7, C}}) + eightCells, true},
        {"Eight: kings only, a king on top", EIGHT_GAME_ID, 1,
         Tops(0, {{3, S}, {5, S}, {7, S}, {9, S}, {3, C}, {5, C}, {13, C}}) + eightCells, true},
        {"Fortress: kings only, an empty row, no king", FORTRESS_GAME_ID, 2, fortTops + Tops(10, {{11, H}}), false, 11},
        {"Fortress: kings only, an empty row, a king on top", FORTRESS_GAME_ID, 2,
         Tops(0, {{3, C}, {5, C}, {7, C}, {9, C}, {3, S}, {5, S}, {7, S}, {9, S}, {13, S}}) + Tops(10, {{11, H}}), true,
         11},
        {"Fortress: any card into an empty row", FORTRESS_GAME_ID, 0, fortTops + Tops(10, {{11, H}}), true, 11},
        {"Fortress: onto a row of thirteen", FORTRESS_GAME_ID, 0,
         Pile(9, 12, 1, D) + Cards{{9, 13, D}} + fortTops + Tops(10, {{11, H}}), true, 11},
        {"Fortress: an ace after the king at home", FORTRESS_GAME_ID, 0,
         Tops(0, {{3, C}, {5, C}, {7, C}, {9, C}, {3, S}, {5, S}, {7, S}, {9, S}, {1, H}, {11, C}}) +
             Cards{{10, 12, H}, {10, 13, H}},
         true, 12},
        {"BakersDozen: nothing fits", BAKERSDOZEN_GAME_ID, 0, bakerTops, false},
        {"BakersDozen: empty columns play no part", BAKERSDOZEN_GAME_ID, 0,
         Tops(0, {{3, S}, {3, C}, {3, D}, {3, H}, {5, S}, {5, C}, {5, D}, {5, H}, {7, S}, {7, C}, {7, D}}), false},
        {"BakersDozen: not onto a column of eleven", BAKERSDOZEN_GAME_ID, 0,
         Pile(12, 10, 1, S) + Cards{{12, 11, S}} + Tops(0, {{3, C}, {3, D}, {3, H}, {10, H}}), false},
        {"BakersDozen: onto a column of ten", BAKERSDOZEN_GAME_ID, 0,
         Pile(12, 9, 2, S) + Cards{{12, 11, S}} + Tops(0, {{3, C}, {3, D}, {3, H}, {10, H}}), true},
        {"BakersDozen: an ace on top", BAKERSDOZEN_GAME_ID, 0, bakerTops + Cards{{4, 1, H}}, true},
        {"BelCastle: nothing fits", BELCASTLE_GAME_ID, 0,
         castleHome + Tops(0, {{4, S}, {4, C}, {4, D}, {4, H}, {6, S}, {6, C}, {6, D}, {6, H}}), false},
        {"BelCastle: an empty row and no king", BELCASTLE_GAME_ID, 0,
         castleHome + Tops(0, {{4, S}, {4, C}, {4, D}, {4, H}, {6, S}, {6, C}, {6, D}}), false},
        {"BelCastle: an empty row and a king", BELCASTLE_GAME_ID, 0,
         castleHome + Tops(0, {{4, S}, {4, C}, {4, D}, {4, H}, {6, S}, {6, C}, {13, D}}), true},
        {"BelCastle: a two home on any ace", BELCASTLE_GAME_ID, 0,
         Tops(8, {{1, S}, {1, C}, {1, D}}) + Tops(0, {{4, S}, {4, C}, {4, D}, {4, H}, {6, S}, {6, C}, {6, D}, {2, H}}),
         true},
        {"BelCastle: in suit, no two home", BELCASTLE_GAME_ID, 1,
         Tops(8, {{1, S}, {1, C}, {1, D}}) + Tops(0, {{4, S}, {4, C}, {4, D}, {4, H}, {6, S}, {6, C}, {6, D}, {2, H}}),
         false},
        {"Penguin: cells full, nothing fits", PENGUIN_GAME_ID, 0,
         Tops(14, {{5, H}}) + penguinTops + penguinCells, false, 5},
        {"Penguin: a run of a suit onto its next card, cells full", PENGUIN_GAME_ID, 0,
         Tops(14, {{5, H}}) + Cards{{0, 10, S}, {1, 9, C}, {1, 8, C}, {1, 7, C}} +
             Tops(2, {{3, S}, {7, S}, {11, S}, {3, C}, {10, C}}) + penguinCells,
         true, 5},
        {"Penguin: a king from a cell onto an ace", PENGUIN_GAME_ID, 0,
         Tops(14, {{5, H}}) + Tops(0, {{1, S}, {7, S}, {11, S}, {3, C}, {7, C}, {11, C}, {9, D}}) +
             Tops(7, {{2, H}, {4, H}, {6, H}, {8, H}, {10, H}, {12, H}, {13, S}}),
         true, 5},
        {"Penguin: the foundation's next card", PENGUIN_GAME_ID, 0,
         Tops(14, {{5, H}}) + Tops(0, {{3, S}, {7, S}, {11, S}, {3, C}, {7, C}, {11, C}, {6, H}}) + penguinCells, true,
         5},
        {"Penguin: restricted, an empty column, no four", PENGUIN_GAME_ID, 1,
         Tops(14, {{5, H}}) + Tops(0, {{3, S}, {7, S}, {11, S}, {3, C}, {7, C}, {11, C}}) +
             Tops(7, {{2, H}, {8, D}, {6, D}, {8, H}, {10, H}, {12, H}, {2, D}}),
         false, 5},
        {"Penguin: restricted, an empty column and a four in a cell", PENGUIN_GAME_ID, 1,
         Tops(14, {{5, H}}) + Tops(0, {{3, S}, {7, S}, {11, S}, {3, C}, {7, C}, {11, C}}) +
             Tops(7, {{2, H}, {4, D}, {6, D}, {8, H}, {10, H}, {12, H}, {2, D}}),
         true, 5},
    };
    for (const Fixture& f : fixtures) {
        Table(f.id, f.options, f.cards);
        // Done after Table, so that the fixture's rank is the one in force when MovesLeft runs.
        // Empty foundations need it too: with base 11 in Fortress, it is a jack that starts the
        // next one.
        for (i32 p = 0; p < Solitaire_Game::GetNumHands(); ++p)
            if (P(p).GetLayout() == SOL_PILE_FOUNDATION)
                P(p).emptyRank = f.baseRank;
        EXPECT_EQ(game->MovesLeft(), f.movesLeft) << f.name;
    }
}

class PenguinTest : public OpenDeckTest {
public:
    // A deck from index 0: ace to king of spades, clubs, diamonds, hearts.
    void OrderBySuit()
    {
        std::vector<std::pair<i32, i32>> cards;
        // Index 0 is the ace of spades, 13 the ace of clubs, 26 the ace of diamonds and 39 the ace
        // of hearts; index 51 is the king of hearts.
        for (i32 i = 0; i < 52; ++i)
            cards.emplace_back(i % 13 + 1, i / 13);
        OrderDeck(cards);
    }
};

// The second deal is given no seed, so an equal layout can only come from the game repeating the
// deal it already had. The flag is set before NewGame for that reason.
TEST_F(PenguinTest, TheSameDealLaysTheSameTable)
{
    for (i32 options : {0, 2}) {
        Make(PENGUIN_GAME_ID, options);
        Deal(5);
        const auto first = Layout();
        game->sameDeal = true;
        game->NewGame(true);
        DealLaid();
        EXPECT_EQ(Layout(), first) << options;
    }
}

TEST_F(PenguinTest, AFoundDealTakesDeckCardZerosRankAndRotatesTheFourthToColumnZero)
{
    // Deck card zero is the ace of spades, so aces are the base. Foundations 14, 15 and 16 receive
    // those from indices 26, 13 and 0, and the one from index 39 heads column 0 when bit 2 is set.
    // A column0 of -1 means that its place is not checked.
    const struct {
        i32 options;
        i32 f14, f15, f16, column0;  // suits
    } cases[] = {{0x06, D, C, S, H}, {0x04, D, C, S, -1}};
    for (const auto& c : cases) {
        Make(PENGUIN_GAME_ID, c.options);
        game->NewGame(true);
        // The order has to be set between NewGame and DealLaid, so that the cards are laid from
        // this deck.
        OrderBySuit();
        DealLaid();
        EXPECT_EQ(P(14).At(0)->GetRank(), 1);
        EXPECT_EQ(P(14).At(0)->GetSuit(), c.f14);
        EXPECT_EQ(P(15).At(0)->GetSuit(), c.f15);
        EXPECT_EQ(P(16).At(0)->GetSuit(), c.f16);
        if (c.column0 >= 0) {
            EXPECT_EQ(P(0).At(0)->GetRank(), 1);
            EXPECT_EQ(P(0).At(0)->GetSuit(), c.column0);
        }
    }
}

TEST_F(PenguinTest, TheRestrictionLetsOnlyTheRankBelowTheBaseIntoAnEmptyColumn)
{
    // With base 5 only a four may enter; with base 1 the rank below turns the corner to the king,
    // 13. A taken of 0 stands for no restriction, where every rank tried is accepted.
    const struct {
        i32 options;
        i32 base;
        i32 taken;
    } cases[] = {{1, 5, 4}, {1, 1, 13}, {0, 5, 0}};
    for (const auto& c : cases) {
        Table(PENGUIN_GAME_ID, c.options, {{14, c.base, H}});
        SolHand::SetFoundationBaseRank(P(14).At(0));
        for (i32 rank = 2; rank <= 13; ++rank) {
            SolCard* card = Lay(7, rank, S);
            EXPECT_EQ(P(0).CanAccept(card), c.taken == 0 || rank == c.taken)
                << "base " << c.base << " rank " << rank;
            // The candidate is taken out of cell 7 again, so that each rank is tried from a cell
            // holding just that card.
            P(7).RemoveCard(card);
        }
    }
}

TEST_F(PenguinTest, AQueenBasedFoundationRunsKingAceTwo)
{
    // Column 0 holds the two with the ace on top. The ace is refused while the queen is uppermost
    // at home; once the king is there, ace and two follow in turn.
    Table(PENGUIN_GAME_ID, 0, {{14, 12, H}, {0, 2, H}, {0, 1, H}, {1, 13, H}});
    SolHand::SetFoundationBaseRank(P(14).At(0));
    EXPECT_FALSE(P(14).CanAccept(Top(0)));
    ASSERT_TRUE(Drag(Top(1), 14));
    ASSERT_TRUE(Drag(Top(0), 14));
    ASSERT_TRUE(Drag(Top(0), 14));
    EXPECT_EQ(P(14).Size(), 4);
    // Three cards were dragged home, one point each; the queen was laid by hand and adds nothing.
    EXPECT_EQ(game->score, 3);
    // A king goes onto an ace of its suit in a column.
    Table(PENGUIN_GAME_ID, 0, {{14, 5, D}, {0, 1, S}, {1, 13, S}});
    SolHand::SetFoundationBaseRank(P(14).At(0));
    EXPECT_TRUE(Drag(Top(1), 0));
}

TEST_F(PenguinTest, AWholeRunMovesAsOneAndCannotBeSplit)
{
    Table(PENGUIN_GAME_ID, 0, {{14, 5, D}, {0, 10, S}, {1, 9, S}, {1, 8, S}, {1, 7, S}});
    SolHand::SetFoundationBaseRank(P(14).At(0));
    // Cells 7 to 13 get the two to the eight of hearts, so none is free. The nine, eight and seven
    // must therefore move as one unit, without cells to pass through.
    for (i32 cell = 7; cell < 14; ++cell)
        Lay(cell, cell - 5, H);
    EXPECT_FALSE(Drag(P(1).At(1), 0)) << "the middle of a run stays";
    EXPECT_TRUE(Drag(P(1).At(0), 0));
    EXPECT_EQ(P(0).Size(), 4);
    EXPECT_EQ(P(1).Size(), 0);
}

struct SavedGame {
    i32 id;
    i32 options;
};

// One entry for each game, several with options set, so that the round trip also covers tables
// dealt under other rules.
const SavedGame kSavedGames[] = {
    {FREECELL_GAME_ID, 0}, {SEAHAVEN_GAME_ID, 0}, {BAKERSDOZEN_GAME_ID, 1}, {PENGUIN_GAME_ID, 2},
    {EIGHT_GAME_ID, 3},    {BELCASTLE_GAME_ID, 1}, {FORTRESS_GAME_ID, 0},
};

TEST_F(OpenDeckTest, ASavedGameRestoresOnAFreshObjectAndSavesTheSameBytes)
{
    for (const SavedGame& s : kSavedGames) {
        SCOPED_TRACE(testing::Message() << "game " << s.id);
        Make(s.id, s.options);
        Deal(2);
        // Any card may start a foundation while nothing is home, so this drag fixes the base rank
        // that is checked below in byte 296.
        if (s.id == FORTRESS_GAME_ID) {
            ASSERT_TRUE(Drag(Top(3), 12));
        }
        // The result is ignored on purpose: a deal may run out of moves before the fourth, and the
        // table reached is still worth saving.
        for (i32 k = 0; k < 4; ++k)
            MakeAMove();
        // The common block is the last SOL_COMMON_SIZE bytes of the save, so this is the offset of
        // its time field. Those four bytes are left out of the comparison.
        const size_t time = static_cast<size_t>(game->GetSaveGameSize() - SOL_COMMON_SIZE + SOL_COMMON_TIME);
        const std::vector<u8> first = Save();
        EXPECT_FALSE(Bad(first));
        const auto layout = Layout();
        std::vector<i32> bases;
        for (i32 p = 0; p < Solitaire_Game::GetNumHands(); ++p)
            bases.push_back(P(p).emptyRank);
        Restore(first);
        EXPECT_EQ(Layout(), layout);
        std::vector<i32> restored;
        for (i32 p = 0; p < Solitaire_Game::GetNumHands(); ++p)
            restored.push_back(P(p).emptyRank);
        EXPECT_EQ(restored, bases) << "the base ranks";
        const std::vector<u8> second = Save();
        // An assertion, not an expectation, because the loop below indexes second by the length of
        // first.
        ASSERT_EQ(second.size(), first.size());
        for (size_t i = 0; i < first.size(); ++i)
            if ((i < time || i >= time + 4) && first[i] != second[i]) {
                ADD_FAILURE() << "differs at " << i;
                break;
            }
        if (s.id == PENGUIN_GAME_ID) {
            // Byte 332 holds Penguin's base rank, which must agree with the bottom card of
            // foundation 14 and with all four foundations after the restore.
            EXPECT_EQ(first[332], P(14).At(0)->GetRank());
            for (i32 f = 14; f < 18; ++f)
                EXPECT_EQ(P(f).emptyRank, first[332]);
        }
        if (s.id == FORTRESS_GAME_ID) {
            EXPECT_EQ(first[296], P(12).At(0)->GetRank());
            for (i32 f = 10; f < 14; ++f)
                EXPECT_EQ(P(f).emptyRank, first[296]);
        }
    }
    // A Fortress deal with nothing home saves no base rank.
    Make(FORTRESS_GAME_ID, 0);
    Deal(3);
    // Zero stands for no base rank yet; it is valid only while the foundations are empty, as the
    // damaged Fortress blocks show.
    EXPECT_EQ(Save()[296], 0);
}

TEST_F(OpenDeckTest, ADamagedBlockIsRefusedAndTheTableIsLeftAsItWas)
{
    // Each entry alters a copy of a good block. The expression b % 13 + 1 always yields another
    // valid rank, 5 becoming 6 and 13 becoming 1, so the refusal has to come from comparing it
    // with the cards and not from a range check.
    const struct {
        const char* name;
        i32 id;
        std::function<void(std::vector<u8>&)> damage;
    } cases[] = {
        {"FreeCell: a cell slot of 60", FREECELL_GAME_ID, [](std::vector<u8>& b) { b[144] = 60; }},
        {"FreeCell: a byte short", FREECELL_GAME_ID, [](std::vector<u8>& b) { b.pop_back(); }},
        {"SeaHaven: a cell card twice", SEAHAVEN_GAME_ID, [](std::vector<u8>& b) { b[181] = b[180]; }},
        {"Penguin: a base rank unlike the foundations'", PENGUIN_GAME_ID,
         [](std::vector<u8>& b) { b[332] = static_cast<u8>(b[332] % 13 + 1); }},
        {"Penguin: no base rank", PENGUIN_GAME_ID, [](std::vector<u8>& b) { b[332] = 0; }},
        {"Penguin: foundation 16 emptied", PENGUIN_GAME_ID,
         [](std::vector<u8>& b) { std::swap(b[26], b[52 + 17]); }},
        {"BelCastle: a foundation without its ace", BELCASTLE_GAME_ID,
         [](std::vector<u8>& b) { std::swap(b[0], b[52]); }},
        {"Fortress: a base rank unlike a foundation's bottom card", FORTRESS_GAME_ID,
         [](std::vector<u8>& b) { b[296] = static_cast<u8>(b[296] % 13 + 1); }},
        {"Fortress: no base rank with a card home", FORTRESS_GAME_ID, [](std::vector<u8>& b) { b[296] = 0; }},
        {"Eight: a next place out of range", EIGHT_GAME_ID,
         [](std::vector<u8>& b) { b[148 + 3] = 0x7F; }},
        {"BakersDozen: a column of twelve", BAKERSDOZEN_GAME_ID,
         [](std::vector<u8>& b) {
             // Column 0's slots filled from the other columns' bottom cards.
             for (i32 k = 4; k < 11; ++k)
                 b[static_cast<size_t>(52 + k)] = b[static_cast<size_t>(52 + 11 * k)];
         }},
    };
    for (const auto& c : cases) {
        Make(c.id, -1);
        Deal(4);
        // A card must be home first, or the saved base rank would be 0 already and the case that
        // clears it would change nothing.
        if (c.id == FORTRESS_GAME_ID) {
            ASSERT_TRUE(Drag(Top(3), 10));
        }
        const std::vector<u8> good = Save();
        // The undamaged block has to pass first; otherwise the refusal below would prove nothing
        // about the damage.
        ASSERT_FALSE(Bad(good)) << c.name;
        std::vector<u8> bad = good;
        c.damage(bad);
        EXPECT_TRUE(Bad(bad)) << c.name;
        // Saving again and comparing the whole block shows that the refused one left no trace on
        // the table.
        EXPECT_EQ(Save(), good) << c.name << ": the table is unchanged";
    }
}

}  // namespace
