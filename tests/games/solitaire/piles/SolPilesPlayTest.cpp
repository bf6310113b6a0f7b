// The piles of Four Seasons to Colorado, the picture games and RedBlack to Alhambra: what each
// takes and refuses, how its columns step and stack, and the refills they make at once.
#include "base/Assert.h"
#include "games/solitaire/support/SolPilesPlayGame.h"
#include "veklib/vekList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr i32 kClock = 9;
constexpr i32 kEuchreSol = 14;
constexpr i32 kFourSeasons = 18;
constexpr i32 kAcesKings = 35;
constexpr i32 kAlhambra = 36;
constexpr i32 kBatsford = 37;
constexpr i32 kColorado = 38;
constexpr i32 kFortyThieves = 39;
constexpr i32 kMtOlympus = 40;
constexpr i32 kRedBlack = 41;
constexpr i32 kTwoPkSpider = 42;
constexpr i32 kSultan = 43;
constexpr i32 kTerrace = 44;

// Suits: spades 0, clubs 1, diamonds 2, hearts 3.
constexpr i32 S = 0, C = 1, D = 2, H = 3;

// The table helpers of the tests below. Cards are given as rank and suit, with ranks from 1 for
// the ace to 13 for the king.
class SolPilesPlayTest : public SolPilesPlayFixture {
public:
    // A euchre trick: the trump, the player's cards on piles 0 on, the card led (rank 0 none).
    void Trick(i32 trump, const std::vector<std::pair<i32, i32>>& held, std::pair<i32, i32> led)
    {
        // A trump of -1 means that none has been named yet. Each held card gets a pile of its own,
        // so held[1] is the top card of pile 1.
        game->trumpSuit = static_cast<i16>(trump);
        for (size_t i = 0; i < held.size(); ++i)
            Lay(static_cast<i32>(i), {held[i]});
        if (led.first != 0)
            Lay(EuchreSolHand::kLed, {led});
    }
    // Alhambra: the discard pile's top card, and the reserve card offered to it.
    SolCard* OnDiscard(i32 topRank, i32 topSuit, i32 rank, i32 suit)
    {
        // The offered card really lies on a reserve, because the answer depends on where a card
        // comes from: the empty discard pile refuses one from there.
        Lay(9, {{topRank, topSuit}});
        Lay(0, {{rank, suit}});
        return P(0).GetTopCard();
    }
    // The card picked up with the one above it.
    SolCard* Carrying(SolCard* card, SolCard* above)
    {
        // The card gets a list made here by hand, as if the player had picked it up with the card
        // above. DropCarried has to free it after the question is asked.
        card->carried = new vekList;
        card->carried->AddToEnd(above);
        return card;
    }
    // Does nothing for a card without a list, so the loop can call it for every row. The pointer
    // is cleared so that the deck's card does not keep a deleted list.
    static void DropCarried(SolCard* card)
    {
        if (card->carried) {
            card->carried->Release();
            delete card->carried;
            card->carried = nullptr;
        }
    }
};

// One question to one pile. The offered card may be loose or lie on a pile, and that matters:
// several games judge a card by its source and by whether it is the top card there.
struct AcceptCase {
    const char* what;
    i32 game;
    std::function<SolCard*(SolPilesPlayTest&)> setUp;  // lays the piles, answers the offered card
    i32 pile;
    bool accepted;
};

// Every row gets a fresh game, lays its own cards and asks CanAccept once; the test makes no move.
// Many rows come in pairs that differ in one thing, so that a wrong answer points at the rule
// concerned.
TEST_F(SolPilesPlayTest, EachPileTakesWhatItsGameAllowsAndNothingElse)
{
    using T = SolPilesPlayTest;
    // The values are captured by copy because the inner function runs long after this call has
    // returned.
    auto loose = [](i32 rank, i32 suit) { return [=](T& t) { return t.Card(rank, suit); }; };
    // The wrap in numbers: a Mt Olympus foundation goes from 12 to 14, which is 1 past the king,
    // so a queen takes the ace. A column steps down by two without a wrap, so 3 takes 1 and an ace
    // takes nothing. In EuchreSol with spades as trump the J of clubs counts as a spade, so a
    // player whose other card is a heart holds no club to follow with. In Colorado piles 21 and 22
    // build up from aces and 25 and 26 down from kings, so a suit may be started once in each
    // direction.
    const AcceptCase cases[] = {
        // Mt Olympus builds in steps of two within a suit, the foundations wrapping past the king.
        {"MtOlympus: J of hearts takes the K of hearts", kMtOlympus,
         [](T& t) { t.Lay(9, {{11, H}}); return t.Card(13, H); }, 9, true},
        {"MtOlympus: J of hearts refuses the Q of hearts", kMtOlympus,
         [](T& t) { t.Lay(9, {{11, H}}); return t.Card(12, H); }, 9, false},
        {"MtOlympus: J of hearts refuses the K of spades", kMtOlympus,
         [](T& t) { t.Lay(9, {{11, H}}); return t.Card(13, S); }, 9, false},
        {"MtOlympus: a Q foundation takes the A past the king", kMtOlympus,
         [](T& t) { t.Lay(17, {{12, D}}); return t.Card(1, D); }, 17, true},
        {"MtOlympus: an empty foundation takes nothing", kMtOlympus, loose(1, S), 10, false},
        {"MtOlympus: a column's 3 of spades takes the A of spades", kMtOlympus,
         [](T& t) { t.Lay(0, {{3, S}}); return t.Card(1, S); }, 0, true},
        {"MtOlympus: a column's 3 of spades refuses the 2 of spades", kMtOlympus,
         [](T& t) { t.Lay(0, {{3, S}}); return t.Card(2, S); }, 0, false},
        {"MtOlympus: nothing goes on an ace", kMtOlympus,
         [](T& t) { t.Lay(0, {{1, S}}); return t.Card(12, S); }, 0, false},
        {"MtOlympus: an empty column takes any card", kMtOlympus, loose(7, D), 1, true},
        {"MtOlympus: a foundation card stays on its foundation", kMtOlympus,
         [](T& t) { t.Lay(9, {{1, C}}); return t.P(9).GetTopCard(); }, 1, false},
        // EuchreSol: follow suit, the left bower counting as a trump.
        {"EuchreSol: with 9 of clubs held, the led club needs it", kEuchreSol,
         [](T& t) { t.Trick(S, {{11, C}, {9, C}}, {10, C}); return t.P(1).GetTopCard(); }, 7, true},
        {"EuchreSol: the J of clubs may still be played as a club when a club is led", kEuchreSol,
         [](T& t) { t.Trick(S, {{11, C}, {9, C}}, {10, C}); return t.P(0).GetTopCard(); }, 7, true},
        {"EuchreSol: a heart is refused while a club is held", kEuchreSol,
         [](T& t) { t.Trick(S, {{9, H}, {9, C}}, {10, C}); return t.P(0).GetTopCard(); }, 7, false},
        {"EuchreSol: the J of clubs follows a spade lead", kEuchreSol,
         [](T& t) { t.Trick(S, {{11, C}, {9, S}}, {10, S}); return t.P(0).GetTopCard(); }, 7, true},
        {"EuchreSol: no club held, the J of clubs may go", kEuchreSol,
         [](T& t) { t.Trick(S, {{11, C}, {9, H}}, {10, C}); return t.P(0).GetTopCard(); }, 7, true},
        {"EuchreSol: no club held, the 9 of hearts may go", kEuchreSol,
         [](T& t) { t.Trick(S, {{11, C}, {9, H}}, {10, C}); return t.P(1).GetTopCard(); }, 7, true},
        {"EuchreSol: the J of clubs led asks for a spade", kEuchreSol,
         [](T& t) { t.Trick(S, {{1, S}, {9, C}}, {11, C}); return t.P(1).GetTopCard(); }, 7, false},
        {"EuchreSol: the J of clubs led takes the A of spades", kEuchreSol,
         [](T& t) { t.Trick(S, {{1, S}, {9, C}}, {11, C}); return t.P(0).GetTopCard(); }, 7, true},
        {"EuchreSol: only the trick pile takes a card", kEuchreSol,
         [](T& t) { t.Trick(S, {{1, S}, {9, C}}, {11, C}); return t.P(0).GetTopCard(); }, 5, false},
        {"EuchreSol: no trump yet, nothing is played", kEuchreSol,
         [](T& t) { t.Trick(-1, {{1, S}}, {9, S}); return t.P(0).GetTopCard(); }, 7, false},
        {"EuchreSol: nothing led and the player not leading", kEuchreSol,
         [](T& t) { t.Trick(S, {{1, S}}, {0, 0}); return t.P(0).GetTopCard(); }, 7, false},
        {"EuchreSol: the player leads any card", kEuchreSol,
         [](T& t) {
             // Rank 0 leaves the trick pile empty. The row before also has nothing led and is
             // refused; here playerLeads makes the difference, and the heart goes although spades
             // are trump.
             t.Trick(S, {{9, H}, {1, S}}, {0, 0});
             t.game->playerLeads = true;
             return t.P(0).GetTopCard();
         },
         7, true},
        // Colorado: one ascending and one descending foundation per suit.
        {"Colorado: the second A of a started suit is refused", kColorado,
         [](T& t) { t.Lay(21, {{1, H}}); return t.Card(1, H); }, 22, false},
        {"Colorado: an A of another suit is taken", kColorado,
         [](T& t) { t.Lay(21, {{1, H}}); return t.Card(1, S); }, 22, true},
        {"Colorado: the descending K of that suit is still taken", kColorado,
         [](T& t) { t.Lay(21, {{1, H}}); return t.Card(13, H); }, 26, true},
        {"Colorado: the second K of a started suit is refused", kColorado,
         [](T& t) { t.Lay(25, {{13, H}}); return t.Card(13, H); }, 26, false},
        // Clock: pile h collects rank h + 1.
        {"Clock: pile 4 takes a five", kClock, [](T& t) { t.Lay(13, {{5, S}}); return t.P(13).GetTopCard(); }, 4,
         true},
        {"Clock: pile 4 refuses a six", kClock, [](T& t) { t.Lay(13, {{6, S}}); return t.P(13).GetTopCard(); }, 4,
         false},
        {"Clock: pile 12 takes a king", kClock, [](T& t) { t.Lay(13, {{13, D}}); return t.P(13).GetTopCard(); },
         12, true},
        {"Clock: pile 12 refuses a queen", kClock,
         [](T& t) { t.Lay(13, {{12, D}}); return t.P(13).GetTopCard(); }, 12, false},
        {"Clock: a king on pile 12 goes nowhere", kClock,
         [](T& t) { t.Lay(12, {{13, D}}); return t.P(12).GetTopCard(); }, 12, false},
        {"Clock: the middle takes nothing", kClock, loose(1, S), 13, false},
        // Alhambra: the reserves give, the discard pile builds up or down in suit, K and A meeting.
        {"Alhambra: a reserve takes nothing", kAlhambra, loose(5, S), 0, false},
        {"Alhambra: the 7 of clubs takes the 6 of clubs", kAlhambra, [](T& t) { return t.OnDiscard(7, C, 6, C); }, 9,
         true},
        {"Alhambra: the 7 of clubs takes the 8 of clubs", kAlhambra, [](T& t) { return t.OnDiscard(7, C, 8, C); }, 9,
         true},
        {"Alhambra: the 7 of clubs refuses the 6 of spades", kAlhambra, [](T& t) { return t.OnDiscard(7, C, 6, S); },
         9, false},
        {"Alhambra: the 7 of clubs refuses the 9 of clubs", kAlhambra, [](T& t) { return t.OnDiscard(7, C, 9, C); },
         9, false},
        {"Alhambra: an A goes on a K", kAlhambra, [](T& t) { return t.OnDiscard(13, D, 1, D); }, 9, true},
        {"Alhambra: a K goes on an A", kAlhambra, [](T& t) { return t.OnDiscard(1, D, 13, D); }, 9, true},
        {"Alhambra: an empty discard pile takes no reserve card", kAlhambra,
         [](T& t) { t.Lay(3, {{6, C}}); return t.P(3).GetTopCard(); }, 9, false},
        // Terrace: nothing moves between columns, and no reserve card goes home, before the first
        // foundation card; the reserve only ever feeds the foundations.
        {"Terrace: column to column waits for a foundation card", kTerrace,
         [](T& t) { t.Lay(0, {{9, H}}); t.Lay(1, {{8, S}}); return t.P(1).GetTopCard(); }, 0, false},
        {"Terrace: column to column once a foundation is started", kTerrace,
         [](T& t) {
             // The same two columns as in the row before, with an 8 of spades that fits the 9 of
             // hearts. The one card on foundation 11 turns the refusal into a yes.
             t.Lay(0, {{9, H}}); t.Lay(1, {{8, S}}); t.Lay(11, {{4, D}});
             return t.P(1).GetTopCard();
         },
         0, true},
        {"Terrace: the reserve's top waits for a foundation card", kTerrace,
         [](T& t) { t.Lay(10, {{9, C}, {4, S}}); return t.P(10).GetTopCard(); }, 12, false},
        {"Terrace: the reserve's top on a foundation of its base rank", kTerrace,
         [](T& t) { t.Lay(11, {{4, D}}); t.Lay(10, {{9, C}, {4, S}}); return t.P(10).GetTopCard(); }, 12, true},
        {"Terrace: the base rank refuses another rank", kTerrace,
         [](T& t) { t.Lay(11, {{4, D}}); t.Lay(10, {{9, C}, {5, S}}); return t.P(10).GetTopCard(); }, 12, false},
        {"Terrace: a reserve card under the top is refused", kTerrace,
         [](T& t) { t.Lay(11, {{4, D}}); t.Lay(10, {{4, S}, {9, C}}); return t.P(10).At(0); }, 12, false},
        {"Terrace: the reserve never feeds a column", kTerrace,
         [](T& t) { t.Lay(11, {{4, D}}); t.Lay(10, {{9, C}}); return t.P(10).GetTopCard(); }, 3, false},
        {"Terrace: the waste takes no column card", kTerrace,
         [](T& t) { t.Lay(11, {{4, D}}); t.Lay(0, {{9, C}}); return t.P(0).GetTopCard(); }, 9, false},
        // Batsford's reserve keeps up to three lone kings.
        {"Batsford: the reserve takes a lone king", kBatsford,
         [](T& t) { t.Lay(0, {{13, S}}); return t.P(0).GetTopCard(); }, 11, true},
        {"Batsford: the reserve refuses a king carrying a queen", kBatsford,
         [](T& t) {
             // The king lies under the queen and is offered as picked up with her, which is what
             // makes him no lone king.
             t.Lay(0, {{13, S}, {12, H}});
             return t.Carrying(t.P(0).At(0), t.P(0).At(1));
         },
         11, false},
        {"Batsford: the reserve refuses a queen", kBatsford,
         [](T& t) { t.Lay(0, {{12, S}}); return t.P(0).GetTopCard(); }, 11, false},
        {"Batsford: the waste takes no column card", kBatsford,
         [](T& t) { t.Lay(0, {{12, S}}); return t.P(0).GetTopCard(); }, 10, false},
        // Aces and Kings: the reserves fill columns only once the stock is out.
        {"AcesKings: a reserve card waits while the stock has cards", kAcesKings,
         [](T& t) { t.Lay(5, {{8, S}}); return t.P(5).GetTopCard(); }, 0, false},
        {"AcesKings: a reserve card fills a column once the stock is out", kAcesKings,
         [](T& t) {
             t.Lay(5, {{8, S}});
             // The game was made with ten stock cards. Emptying the stock is the one thing that
             // differs from the row before.
             t.game->stock->SetSize(0);
             return t.P(5).GetTopCard();
         },
         0, true},
        {"AcesKings: a reserve card under the top is refused", kAcesKings,
         [](T& t) { t.Lay(5, {{1, S}, {8, S}}); return t.P(5).At(0); }, 7, false},
        {"AcesKings: the reserve's top ace goes home", kAcesKings,
         [](T& t) { t.Lay(5, {{8, S}, {1, S}}); return t.P(5).GetTopCard(); }, 7, true},
        {"AcesKings: the waste takes no column card", kAcesKings,
         [](T& t) { t.Lay(0, {{8, S}}); return t.P(0).GetTopCard(); }, 4, false},
        // The waste piles of the other games.
        {"FourSeasons: the waste takes no card of a pile", kFourSeasons,
         [](T& t) { t.Lay(0, {{8, S}}); return t.P(0).GetTopCard(); }, 5, false},
        {"FourSeasons: a waste card under the top is refused", kFourSeasons,
         [](T& t) { t.Lay(5, {{7, S}, {2, D}}); return t.P(5).At(0); }, 0, false},
        {"FourSeasons: the waste's top goes on a column", kFourSeasons,
         [](T& t) { t.Lay(0, {{8, D}}); t.Lay(5, {{2, D}, {7, S}}); return t.P(5).GetTopCard(); }, 0, true},
        {"Sultan: a waste card under the top is refused", kSultan,
         [](T& t) { t.Lay(8, {{7, S}, {2, D}}); return t.P(8).At(0); }, 0, false},
        {"Sultan: the waste's top goes to an empty cell", kSultan,
         [](T& t) { t.Lay(8, {{7, S}, {2, D}}); return t.P(8).GetTopCard(); }, 0, true},
        {"FortyThieves: the waste takes no column card", kFortyThieves,
         [](T& t) { t.Lay(0, {{8, S}}); return t.P(0).GetTopCard(); }, 10, false},
        {"FortyThieves: a waste card under the top is refused", kFortyThieves,
         [](T& t) { t.Lay(10, {{7, S}, {2, D}}); return t.P(10).At(0); }, 0, false},
        {"RedBlack: a waste card under the top is refused", kRedBlack,
         [](T& t) { t.Lay(8, {{7, S}, {2, D}}); return t.P(8).At(0); }, 0, false},
        {"RedBlack: the waste's top goes on a column", kRedBlack,
         [](T& t) { t.Lay(0, {{8, D}}); t.Lay(8, {{2, D}, {7, S}}); return t.P(8).GetTopCard(); }, 0, true},
    };
    for (const AcceptCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Aces and Kings needs a stock that is not empty for its waiting reserve card; the other
        // games are asked with none.
        Make(c.game, c.game == kAcesKings ? 10 : 0);
        SolCard* card = c.setUp(*this);
        // A setUp that finds no card answers null, and asking a pile about that would tell
        // nothing.
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(P(c.pile).CanAccept(card), c.accepted);
        // Done after the question, since the carried cards are part of what the pile judges.
        DropCarried(card);
    }
}

TEST_F(SolPilesPlayTest, ClockTakesThePlayedCardOutOfTheHourWithoutShowingTheNext)
{
    Make(kClock, 3);
    // Neither card belongs on pile 4, which collects fives. The two can go to pile 1, which
    // collects rank 1 + 1.
    LayDown(4, {{9, S}, {2, C}});
    SolCard* two = P(4).GetTopCard();
    // Only the top card is turned up, so the 9 under it is still face down when the 2 leaves.
    two->ShowFace();
    Move(two, 1);
    EXPECT_EQ(two->hand, &P(1));
    EXPECT_FALSE(P(4).GetTopCard()->IsFaceUp()) << "a card leaving its dealt pile keeps the next hidden";
    // A card of the pile's own rank leaving it (out of play) shows the next.
    Lay(4, {{5, H}});
    // The 9 was left face down by the first move. The 5 is pile 4's own rank and goes to no other
    // pile, and its leaving turns the 9 up.
    P(4).RemoveCard(P(4).GetTopCard());
    EXPECT_TRUE(P(4).GetTopCard()->IsFaceUp());
}

// The k-th card of a deep fan is drawn at 2k + 5; elsewhere at k + 5.
TEST_F(SolPilesPlayTest, DeepFansDrawTheirTenthCardAtPriority25)
{
    // The first entry names the pair type and the bare braces after it take the same one.
    for (auto [game, expected] : {std::pair{kMtOlympus, 25}, {kTwoPkSpider, 25}, {kBatsford, 25}, {kRedBlack, 15}}) {
        SCOPED_TRACE(game);
        Make(game);
        // King down to four makes ten cards, odd ranks in spades and even ones in hearts. The
        // tenth gives 2 * 10 + 5 = 25 in a deep fan and 10 + 5 = 15 in RedBlack.
        for (i32 rank = 13; rank > 3; --rank)
            Lay(0, {{rank, rank % 2 ? S : H}});
        EXPECT_EQ(P(0).GetTopCard()->GetPriority(), expected);
    }
}

TEST_F(SolPilesPlayTest, ColumnsCloseUpAsTheyGrowAndStepBackExactly)
{
    struct Case {
        i32 game;
        i32 cards;
        // Entry k is the distance from card k to card k + 1 counted from 0, so a column of n cards
        // has n - 1 entries.
        std::vector<i32> gaps;  // the gap above card k + 1 (k from 1), as far as listed
    };
    // Nine gaps of 16, ten of 4 and two of 1: the 22nd card lies 144 + 40 + 2 = 186 below the
    // first.
    const std::vector<i32> olympus = {16, 16, 16, 16, 16, 16, 16, 16, 16, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 1, 1};
    // Nine gaps of 16 and three of 3, so the 13th card lies 153 below the first.
    const std::vector<i32> terrace = {16, 16, 16, 16, 16, 16, 16, 16, 16, 3, 3, 3};
    // Batsford's columns do not close up within 13 cards: the gap stays 14, which makes 168 in
    // all.
    const std::vector<i32> batsford(12, 14);
    for (const Case& c : {Case{kMtOlympus, 22, olympus}, Case{kTerrace, 13, terrace}, Case{kBatsford, 13, batsford}}) {
        SCOPED_TRACE(c.game);
        Make(c.game, 0);
        // The cards come in deck order, whatever their rank, because the gaps depend on how many
        // cards lie there.
        for (i32 i = 0; i < c.cards; ++i)
            LayCard(0, game->deck->At(i));
        for (size_t k = 0; k < c.gaps.size(); ++k)
            EXPECT_EQ(P(0).At(static_cast<i32>(k) + 1)->GetY() - P(0).At(static_cast<i32>(k))->GetY(), c.gaps[k])
                << "above card " << k + 2;
        // Taking cards off puts the next place back where each of them lay.
        for (i32 n = c.cards - 1; n >= 1; --n) {
            SolCard* top = P(0).GetTopCard();
            // Read before the card leaves. A fixed step back would miss the place where the gap
            // changes: in Mt Olympus card 11 lies 4 below card 10, but card 10 lies 16 below card
            // 9.
            const i32 y = top->GetY();
            P(0).RemoveCard(top);
            EXPECT_EQ(P(0).GetNextY(), y) << "after taking card " << n + 1;
        }
    }
}

// Each refill happens at once outside an undo, and never while one runs.
TEST_F(SolPilesPlayTest, EmptiedColumnsRefillAtOnceButNotWhileUndoing)
{
    struct Case {
        const char* what;
        i32 game;
        // Makes the game as well as laying the cards, because it runs twice for each case: once
        // for the move and once for the undo.
        std::function<void(SolPilesPlayTest&)> setUp;  // lays the table
        i32 column;                                    // the pile that empties
        i32 to;                                        // where its card goes
        std::function<void(SolPilesPlayTest&)> check;  // after the move
    };
    // Sets where the game sends a stock card: to the first empty column. The columns are searched
    // when the game asks and not when the table is laid, as the column empties only with the move.
    // With none empty the answer is null.
    auto firstEmptyColumn = [](SolPilesPlayTest& t, i32 columns) {
        t.G().target = [&t, columns]() -> SolHand* {
            for (i32 i = 0; i < columns; ++i)
                if (t.P(i).Size() == 0)
                    return &t.P(i);
            return nullptr;
        };
    };
    const Case cases[] = {
        {"MtOlympus: one stock card, then nine a turn again", kMtOlympus,
         [&](SolPilesPlayTest& t) {
             // Twenty stock cards, nine a turn.
             t.Make(kMtOlympus, 20, 9);
             firstEmptyColumn(t, 9);
             // The 5 of spades on column 3 goes on the 7 of spades on column 4, two ranks lower in
             // the same suit. Kings fill the other columns, so column 3 is the one left empty.
             for (i32 i = 0; i < 9; ++i)
                 t.Lay(i, {i == 3 ? std::pair{5, S} : i == 4 ? std::pair{7, S} : std::pair{13, i % 4}});
         },
         3, 4,
         [](SolPilesPlayTest& t) {
             EXPECT_EQ(t.P(3).Size(), 1);
             // A full turn of nine would have left 11. The two checks after this show that the
             // number for a turn is back at nine once the single card is out.
             EXPECT_EQ(t.game->stock->Size(), 19);
             EXPECT_EQ(t.game->cardsPerDeal, 9);
             EXPECT_EQ(t.game->stock->GetNumCardsToGet(), 9);
         }},
        {"Colorado: the stock fills the emptied column", kColorado,
         [&](SolPilesPlayTest& t) {
             t.Make(kColorado, 20, 1);
             firstEmptyColumn(t, 20);
             // Ranks 2 to 6 on columns 1 to 19, as 2 + 19 / 4 is 6, so no other column is empty
             // and the refill has one place to go. The ace on column 0 then leaves for foundation
             // 21.
             for (i32 i = 1; i < 20; ++i)
                 t.Lay(i, {{2 + i / 4, i % 4}});
             t.Lay(0, {{1, H}});
         },
         0, 21,
         [](SolPilesPlayTest& t) {
             EXPECT_EQ(t.P(0).Size(), 1);
             EXPECT_EQ(t.game->stock->Size(), 19);
         }},
        {"RedBlack: the waste's top fills the column", kRedBlack,
         [](SolPilesPlayTest& t) {
             t.Make(kRedBlack, 20, 1);
             // A turned stock card goes to the waste, pile 8, and not straight to the column.
             t.G().target = [&t] { return &t.P(8); };
             t.Lay(8, {{5, D}, {9, C}});
             t.Lay(0, {{1, H}});
         },
         0, 9,
         [](SolPilesPlayTest& t) {
             ASSERT_EQ(t.P(0).Size(), 1);
             // The 9 was the waste's top card; the 5 of diamonds under it stays.
             EXPECT_EQ(t.P(0).At(0)->GetRank(), 9);
             EXPECT_EQ(t.P(8).Size(), 1);
             // The waste had a card to give, so the stock is not touched.
             EXPECT_EQ(t.game->stock->Size(), 20);
         }},
        {"RedBlack: with the waste empty the stock turns first", kRedBlack,
         [](SolPilesPlayTest& t) {
             t.Make(kRedBlack, 20, 1);
             t.G().target = [&t] { return &t.P(8); };
             // Pile 8 is left empty, so the stock has to turn a card onto it before the column can
             // be filled.
             t.Lay(0, {{1, H}});
         },
         0, 9,
         [](SolPilesPlayTest& t) {
             EXPECT_EQ(t.P(0).Size(), 1);
             // The turned card passes through the waste: the stock is one down, the waste is empty
             // again and the column holds the card.
             EXPECT_EQ(t.P(8).Size(), 0);
             EXPECT_EQ(t.game->stock->Size(), 19);
         }},
        {"Terrace: every empty column fills in order", kTerrace,
         [](SolPilesPlayTest& t) {
             t.Make(kTerrace, 20, 1);
             t.G().target = [&t] { return &t.P(9); };
             // The waste gives from the top, so the order is 7, 6, 5.
             t.Lay(9, {{5, D}, {6, C}, {7, H}});
             // Column 2 is empty from the start. The 4 on column 0 opens foundation 11, and its
             // leaving makes the second gap, while the queens keep the other columns filled.
             for (i32 i = 0; i < 9; ++i)
                 if (i != 2)
                     t.Lay(i, {{i == 0 ? 4 : 12, i % 4}});
         },
         0, 11,
         [](SolPilesPlayTest& t) {
             ASSERT_EQ(t.P(0).Size(), 1);
             ASSERT_EQ(t.P(2).Size(), 1);
             // Column 0 is filled first with the 7 and column 2 next with the 6, although column 2
             // had been empty for longer. The 5 is left on the waste.
             EXPECT_EQ(t.P(0).At(0)->GetRank(), 7);
             EXPECT_EQ(t.P(2).At(0)->GetRank(), 6);
             EXPECT_EQ(t.P(9).Size(), 1);
         }},
        {"AcesKings: the stock turns and the waste's card fills the column", kAcesKings,
         [](SolPilesPlayTest& t) {
             t.Make(kAcesKings, 20, 1);
             t.G().target = [&t] { return &t.P(4); };
             // The waste, pile 4, gets no card here, so the refill has to start from the stock.
             t.Lay(0, {{1, H}});
         },
         0, 7,
         [](SolPilesPlayTest& t) {
             EXPECT_EQ(t.P(0).Size(), 1);
             EXPECT_EQ(t.P(4).Size(), 0);
             EXPECT_EQ(t.game->stock->Size(), 19);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp(*this);
        SolCard* card = P(c.column).GetTopCard();
        // Checked first, so that a table laid wrongly is reported as such and not as a missing
        // refill.
        ASSERT_TRUE(P(c.to).CanAccept(card));
        Move(card, c.to);
        c.check(*this);
        // The sound is looked for among all that were played, because its place in the list is not
        // part of the rule.
        EXPECT_NE(std::find(table.sounds.begin(), table.sounds.end(), SOL_SOUND_CARD), table.sounds.end());
        // The waste's card moves as the game's moving card.
        if (c.game != kMtOlympus && c.game != kColorado) {
            // In the three games that fill from the waste the filling card has to be known as the
            // moving one and already lie on a column. Mt Olympus and Colorado fill from the stock,
            // so the check leaves them out.
            ASSERT_NE(game->movingCard, nullptr);
            EXPECT_TRUE(SolHand::LiesOn(game->movingCard, SOL_PILE_TABLEAU));
        }

        // Undone, the column empties again and stays so.
        c.setUp(*this);
        SolCard* again = P(c.column).GetTopCard();
        // Taken after the table is laid anew, since the first half of the case has used up cards.
        const i32 stock = game->stock->Size();
        game->undoing = true;
        // The card is taken off directly, without a move to another pile, so the column empties
        // while the flag is set and a refill would show at once in the three checks below.
        P(c.column).RemoveCard(again);
        game->undoing = false;
        EXPECT_EQ(P(c.column).Size(), 0);
        EXPECT_EQ(game->stock->Size(), stock);
        // The list has to be empty here although the first half played a sound: the second setUp
        // made a new game, and the undo adds no sound to it.
        EXPECT_TRUE(table.sounds.empty());
    }
}

TEST_F(SolPilesPlayTest, TheRefillsStopWhenNothingIsLeftToGive)
{
    // RedBlack with waste and stock both empty.
    Make(kRedBlack, 20, 1);
    G().target = [this] { return &P(8); };
    // The waste was left empty too, so neither source has a card and the column has to stay empty.
    game->stock->SetSize(0);
    Lay(0, {{1, H}});
    Move(P(0).GetTopCard(), 9);
    EXPECT_EQ(P(0).Size(), 0);
    // Mt Olympus with an empty stock keeps its nine a turn.
    Make(kMtOlympus, 0, 9);
    Lay(0, {{5, S}});
    // A 5 on the 7 of the same suit is a legal move that empties column 0, as in the refill case,
    // but here the game was made with no stock.
    Lay(1, {{7, S}});
    Move(P(0).GetTopCard(), 1);
    EXPECT_EQ(P(0).Size(), 0);
}

TEST_F(SolPilesPlayTest, AKingOnClocksKingsPileBringsTheNextStockCardToTheMiddle)
{
    Make(kClock, 3, 1);
    // Stock cards go to pile 13, the middle, which the king is about to leave empty.
    G().target = [this] { return &P(13); };
    Lay(13, {{13, S}});
    SolCard* king = P(13).GetTopCard();
    // Noted before the move, because the move itself deals this card.
    SolCard* next = NextStockCard();
    // Pile 12 collects rank 12 + 1, the king.
    Move(king, 12);
    EXPECT_EQ(king->hand, &P(12));
    ASSERT_EQ(P(13).Size(), 1);
    EXPECT_EQ(P(13).At(0), next);
    // One of the three stock cards was used.
    EXPECT_EQ(game->stock->Size(), 2);
    EXPECT_NE(std::find(table.sounds.begin(), table.sounds.end(), SOL_SOUND_CARD), table.sounds.end());
    // A king dealt to the kings pile brings nothing.
    Lay(12, {{13, H}});
    // The second king was laid on pile 12 without coming from the middle, so the stock and the
    // middle stay as they were.
    EXPECT_EQ(game->stock->Size(), 2);
    EXPECT_EQ(P(13).Size(), 1);
}

}  // namespace
