// A poker seat as data: starting chips by the stakes, the chip text, the seat's points by the
// table's half, the sort with and without wild cards, the places and faces of its cards, tags
// and markers.
#include "games/poker/PokerGameSupport.h"
#include "base/MessageTexts.h"
#include "card/HeadlessTable.h"
#include "card/TableText.h"
#include "games/poker/ai/PokerPlayer.h"
#include "games/poker/ai/PokerSeats.h"

namespace {
struct TestRules : PokerGameRules {
    i32 betAfterDraw = 500;
    i32 multiplier = 1;
    i32 chipValue = 1;
    i16 wild = 0;
    i32 GetBetAfterDraw() const override { return betAfterDraw; }
    i32 GetMultiplier() const override { return multiplier; }
    i32 GetChipValue() const override { return chipValue; }
    i16 GetWildCardType() const override { return wild; }
};

// The cards of a text, owned by the test as the deck owns them at the table.
struct Row {
    // DealTo hands out addresses into this hand, so a Row must outlive the player's use of its
    // cards.
    explicit Row(const char* text) : cards(PokerHandFrom(text)) {}
    PokerHand cards;
    void DealTo(PokerPlayer& player, bool faceUp = true)
    {
        // Each dealt card goes to the front of the row, so dealing from the last card back leaves
        // the row reading as the text does.
        for (int i = cards.GetSize() - 1; i >= 0; --i)
            player.DealCard(&cards.ppcCardsInHand[i], faceUp, false);
    }
};

std::string RanksOf(const PokerPlayer& player)
{
    std::string out;
    for (const PokerCard* card : player.GetHand()) {
        out += out.empty() ? "" : " ";
        // The rank is an index from 0 for the deuce to 12 for the ace. The suit sits in the high
        // four bits, so it is shifted down before the lookup, and clubs come out as 1.
        out += "23456789TJQKA"[card->GetRank().ucRank];
        out += "?CDHS"[card->GetSuit().ucSuit >> 4];
    }
    return out;
}
}  // namespace

TEST(PokerPlayer, StartingChipsByTheStakes)
{
    TestRules rules;
    PokerPlayer human(rules);
    EXPECT_EQ(human.GetPlayerType(), PokerPlayer::HUMANPLAYER);
    EXPECT_EQ(human.GetPlayerStatus(), PokerPlayer::ACTIVE);
    EXPECT_EQ(human.GetPotIndex(), -1);
    EXPECT_EQ(human.GetSeatNumber(), 1);
    human.SetPlayerType(PokerPlayer::HUMANPLAYER);
    EXPECT_EQ(human.GetChips(), 5000);

    // The bet after the draw over the multiplier picks the rung.
    const struct {
        i32 bet, multiplier, chips;
    } kLadder[] = {{500, 1, 5000},  {2000, 4, 5000},  {199, 1, 1000},    {50, 1, 1000},     {49, 1, 200},
                   {1000, 1, 25000}, {4000, 1, 100000}, {20000, 1, 500000}, {80000, 4, 500000}, {300, 2, 1000}};
    // The quotient decides, not the bet alone: 2000 / 4 = 500 gives 5000 chips just as 500 / 1
    // does, and 300 / 2 = 150 lands on the 1000 rung. The pair 50 and 49 pins the edge between
    // 1000 and 200.
    for (const auto& rung : kLadder) {
        rules.betAfterDraw = rung.bet;
        rules.multiplier = rung.multiplier;
        PokerPlayer computer(rules);
        // An odd amount set beforehand proves that becoming a computer player overwrites the
        // chips. Emptying the seat afterwards leaves them alone.
        computer.SetChips(7);
        computer.SetPlayerType(PokerPlayer::COMPUTERPLAYER);
        EXPECT_EQ(computer.GetChips(), rung.chips) << rung.bet << " / " << rung.multiplier;
        computer.SetPlayerType(PokerPlayer::EMPTYSEAT);
        EXPECT_EQ(computer.GetChips(), rung.chips);
    }

    // With a chip value of 5, a player holding exactly 5 still has enough, and one holding 4 does
    // not. The status follows when UpdateStatusFromChips is called.
    rules.chipValue = 5;
    PokerPlayer player(rules);
    player.SetChips(5);
    EXPECT_TRUE(player.HasEnoughChips());
    player.UpdateStatusFromChips();
    EXPECT_EQ(player.GetPlayerStatus(), PokerPlayer::ACTIVE);
    EXPECT_EQ(player.SubtractChips(1), 4);
    EXPECT_FALSE(player.HasEnoughChips());
    player.UpdateStatusFromChips();
    EXPECT_EQ(player.GetPlayerStatus(), PokerPlayer::NOTPLAYING);
    EXPECT_EQ(player.AddChips(96), 100);
    // The seat now holds 100 chips, well above the chip value, yet an empty seat stays out of
    // play.
    player.SetPlayerType(PokerPlayer::EMPTYSEAT);
    player.UpdateStatusFromChips();
    EXPECT_EQ(player.GetPlayerStatus(), PokerPlayer::NOTPLAYING);
    EXPECT_EQ(player.AddAltChips(30), 30);
    // The alternative chips are a plain balance that may go below zero: 30 - 40 = -10.
    EXPECT_EQ(player.SubtractAltChips(40), -10);
    player.CountHandDealt();
    player.CountHandDealt();
    EXPECT_EQ(player.GetHandsDealt(), 2);
    // Setting the player up again starts the count of dealt hands from zero.
    player.SetupPlayer(false);
    EXPECT_EQ(player.GetHandsDealt(), 0);
}

TEST(PokerPlayer, ChipText)
{
    // The broke seat's word comes from the program's texts.
    LoadSourceTexts();
    HeadlessTableContext context(12, 16);
    // Seat 2 is emptied in the shell's table for the unseated player at the end of this test,
    // whose own type is left as constructed.
    context.seats[2] = HeadlessSeat::Empty;
    TestRules rules;
    const struct {
        i32 chips;
        bool broke;
        std::string text;
    } kTexts[] = {
        {999, false, "$999"},   {1000, false, "$1,000"}, {1005, false, "$1,005"}, {12005, false, "$12,005"},
        {1000000, false, "$1,000,000"}, {2345678, false, "$2,345,678"}, {0, false, "$0"},
        {0, true, GetText(3110037)}, {-1, false, "???"}, {-1, true, "???"}, {7, true, "$7"},
    };
    for (const auto& row : kTexts) {
        PokerPlayer player(rules);
        player.SetSeatNumber(1);
        player.SetChips(row.chips);
        player.ShowChips(row.broke);
        EXPECT_EQ(player.GetChipsText(), row.text) << row.chips;
        EXPECT_TRUE(player.IsChipsShown());
    }
    // The formatter itself accepts a negative amount, so the question marks of the rows above come
    // from the player's chip text and not from here.
    EXPECT_EQ(FormatTableMoney(-5000), "$-5000");

    // An empty seat, or one whose shell player is empty: the text is emptied and left as it was.
    PokerPlayer empty(rules);
    empty.SetSeatNumber(1);
    // The first call, made while the seat is taken, turns the text on. The second, on the empty
    // seat, clears the string but does not touch the shown flag, which therefore stays true.
    empty.ShowChips(false);
    empty.SetPlayerType(PokerPlayer::EMPTYSEAT);
    empty.ShowChips(false);
    EXPECT_EQ(empty.GetChipsText(), "");
    EXPECT_TRUE(empty.IsChipsShown());
    PokerPlayer unseated(rules);
    unseated.SetSeatNumber(2);
    // This player's chips were not shown before, so the flag left as it was is false here.
    unseated.RefreshChips();
    EXPECT_EQ(unseated.GetChipsText(), "");
    EXPECT_FALSE(unseated.IsChipsShown());
}

TEST(PokerPlayer, SeatPointsByTheTablesHalf)
{
    TestRules rules;
    PokerPlayer left(rules);
    left.SetSeatNumber(0);
    EXPECT_EQ(left.nSeatX, 321);  // seat 0 stands just right of the middle
    left.SetSeatNumber(2);
    EXPECT_EQ(left.nSeatX, 14);
    EXPECT_EQ(left.nSeatY, 150);
    // On this side the cards stand at the anchor plus 86 across and minus 79 down: 100 + 86 = 186,
    // 200 - 79 = 121. The markers start 90 to the right of the anchor and step back by 20.
    left.PlaceFromAnchor(100, 200);
    EXPECT_EQ(left.nCardX, 186);
    EXPECT_EQ(left.nCardY, 121);
    EXPECT_EQ(left.nNameX[0], 202);
    EXPECT_EQ(left.nNameY[0], 206);
    EXPECT_EQ(left.nNameX[1], 202);
    EXPECT_EQ(left.nNameY[1], 206);
    EXPECT_EQ(left.nMarkerX[0], 190);
    EXPECT_EQ(left.nMarkerX[1], 170);
    EXPECT_EQ(left.nMarkerX[2], 150);
    EXPECT_EQ(left.nMarkerY[2], 195);

    PokerPlayer right(rules);
    right.SetSeatNumber(0);
    // On the other side the cards go to the left of the anchor, 400 - 75 = 325, and the markers
    // run outwards from 395 in steps of +20. The vertical offsets are the same on both sides: 380
    // - 79 = 301.
    right.PlaceFromAnchor(400, 380);
    EXPECT_EQ(right.nCardX, 325);
    EXPECT_EQ(right.nCardY, 301);
    EXPECT_EQ(right.nNameX[0], 311);
    EXPECT_EQ(right.nNameY[0], 386);
    EXPECT_EQ(right.nMarkerX[0], 395);
    EXPECT_EQ(right.nMarkerX[1], 415);
    EXPECT_EQ(right.nMarkerX[2], 435);
    EXPECT_EQ(right.nMarkerY[0], 375);

    PokerPlayer dealer(rules);
    // Seat -1 is accepted and has a place of its own; its x equals that of table entry 8.
    dealer.SetSeatNumber(-1);
    EXPECT_EQ(dealer.nSeatX, 119);
    EXPECT_EQ(dealer.nSeatY, 105);
    EXPECT_EQ(GetPokerSeatX(8), 119);
    EXPECT_EQ(GetPokerSeatY(7), 290);
}

TEST(PokerPlayer, SortWithAndWithoutWildCards)
{
    TestRules rules;
    // Wild cards sort behind the others, keeping rank order among themselves. With wild type 1 the
    // 5C comes before 3S 9D 9S, and with type 2 the QS moves past the ace while the QH stays in
    // its rank's place.
    const struct {
        const char* dealt;
        i16 wild;
        const char* sorted;
    } kSorts[] = {
        {"9S 2H 9D 5C 3S", 0, "2H 3S 5C 9D 9S"},
        {"9S 2H 9D 5C 3S", 1, "2H 5C 3S 9D 9S"},
        {"QS KH QH 2D AC", 2, "2D QH KH AC QS"},
        {"QS KH QH 2D AC", 0, "2D QH QS KH AC"},
        {"AS KS QS JS TS", 0, "TS JS QS KS AS"},
        {"3C", 1, "3C"},
    };
    for (const auto& c : kSorts) {
        rules.wild = c.wild;
        PokerPlayer player(rules);
        Row row(c.dealt);
        row.DealTo(player);
        EXPECT_EQ(RanksOf(player), c.dealt);
        player.SortCards();
        EXPECT_EQ(RanksOf(player), c.sorted) << c.dealt << " wild " << c.wild;
    }
}

TEST(PokerPlayer, CardPlacesAndFaces)
{
    PokerAssertions asserts;
    TestRules rules;
    PokerPlayer player(rules);
    player.SetSeatNumber(0);
    player.PlaceFromAnchor(400, 380);
    Row row("9S 2H 9D 5C 3S");
    // Face and visibility are separate: a card dealt face down is still shown.
    row.DealTo(player, false);
    EXPECT_FALSE(player.GetCardPlace(0).faceUp);
    EXPECT_TRUE(player.GetCardPlace(0).shown);

    player.ShowCards(true);
    for (int i = 0; i < 5; ++i) {
        // Neighbouring cards overlap at a step of 13, so the fifth stands at 325 + 52 = 377. The
        // priority rises with the index, which puts each card above the one to its left. Face-up
        // rows start at 99 and face-down rows at 8.
        EXPECT_EQ(player.GetCardPlace(i).x, 325 + 13 * i);
        EXPECT_EQ(player.GetCardPlace(i).y, 301);
        EXPECT_EQ(player.GetCardPlace(i).priority, 99 + i);
        EXPECT_TRUE(player.GetCardPlace(i).faceUp);
    }
    player.ShowCards(false);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(player.GetCardPlace(i).priority, 8 + i);
        EXPECT_FALSE(player.GetCardPlace(i).faceUp);
    }
    // Sorting carries each card's face with it; laying out turns them up.
    player.SortAndShowCards();
    EXPECT_EQ(RanksOf(player), "2H 3S 5C 9D 9S");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(player.GetCardPlace(i).x, 325 + 13 * i);
        EXPECT_EQ(player.GetCardPlace(i).priority, 99 + i);
        EXPECT_TRUE(player.GetCardPlace(i).faceUp);
    }

    // Tags: the cards the hand holds, from the front of the row.
    player.TagCards(PokerHandFrom("9S 2H"), 0);
    EXPECT_TRUE(player.GetCardTag(0).shown);
    EXPECT_EQ(player.GetCardTag(0).x, 325);
    EXPECT_EQ(player.GetCardTag(0).y, 301 + 21);
    EXPECT_EQ(player.GetCardTag(0).cel, 2);
    EXPECT_EQ(player.GetCardTag(1).x, 325 + 13 * 4);
    // Kind 2 fills a second set of tags with its own picture, placed 16 lower than the first set:
    // 37 against 21 below the card's top.
    player.TagCards(PokerHandFrom("5C"), 2);
    EXPECT_EQ(player.GetCardTag2(0).y, 301 + 37);
    EXPECT_EQ(player.GetCardTag2(0).cel, 1);
    EXPECT_TRUE(asserts.Take().empty());
    // Three matching cards are one more than this kind has tags for, which raises the assertion.
    // The hole tags of kind 3 hold three, so there it takes a fourth match. Take empties the list,
    // so each check sees just its own failures.
    player.TagCards(PokerHandFrom("9S 2H 3S"), 1);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"shTagToUse < MAX_TAGS"});
    player.TagCards(PokerHandFrom("9S 2H 3S 5C"), 3);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"shTagToUse < MAX_HOLE_TAGS"});
    EXPECT_TRUE(player.GetHoleTag(2).shown);
    // A kind outside 0 to 3 reaches the plain failing assertion.
    player.TagCards(PokerHandFrom("9S"), 4);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"0"});

    // Hiding seven cards of a row of five hides the five and the tags.
    player.HideCards(7);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(player.GetCardPlace(i).shown);
    EXPECT_FALSE(player.GetCardTag(0).shown);
    EXPECT_FALSE(player.GetCardTag2(0).shown);
    EXPECT_FALSE(player.GetHoleTag(0).shown);
    EXPECT_TRUE(asserts.Take().empty());

    // The higher index goes first, so that index 2 still means the 5C when it is removed.
    player.RemoveCard(4);
    player.RemoveCard(2);
    EXPECT_EQ(RanksOf(player), "2H 3S 9D");
    player.ClearCards();
    EXPECT_TRUE(player.GetHand().empty());
}

TEST(PokerPlayer, StudAndBoardLayouts)
{
    TestRules rules;
    PokerPlayer player(rules);
    player.SetSeatNumber(2);
    player.PlaceFromAnchor(100, 200);
    Row row("2S 3S 4S 5S 6S 7S 8S");
    row.DealTo(player);
    // In a seven-card row the first two and the last are the down cards, giving dduuuud. The first
    // flag set to true turns the last one up for the player as well.
    player.ArrangeStudCards(false, false);
    const std::string faces = [&] {
        std::string f;
        for (int i = 0; i < 7; ++i)
            f += player.GetCardPlace(i).faceUp ? 'u' : 'd';
        return f;
    }();
    EXPECT_EQ(faces, "dduuuud");
    player.ArrangeStudCards(true, false);
    EXPECT_TRUE(player.GetCardPlace(6).faceUp);
    // The third hole tag sits on the seventh card, six steps of 13 along and 2 further in: 186 +
    // 78 + 2 = 266.
    EXPECT_EQ(player.GetHoleTag(2).x, 186 + 13 * 6 + 2);
    EXPECT_EQ(player.GetHoleTag(2).y, 121 + 23);
    EXPECT_TRUE(player.GetHoleTag(1).shown);
    // The second flag takes the hole tags away again.
    player.ArrangeStudCards(true, true);
    EXPECT_FALSE(player.GetHoleTag(0).shown);

    // The first two cards stay at the seat, face down when the flag is false. The cards from index
    // 2 on form a row of their own starting at 205, so index 4 is two steps in, at 205 + 26 = 231.
    player.ArrangeBoardCards(false);
    EXPECT_EQ(player.GetCardPlace(1).x, 186 + 13);
    EXPECT_FALSE(player.GetCardPlace(1).faceUp);
    EXPECT_EQ(player.GetCardPlace(2).x, 205);
    EXPECT_EQ(player.GetCardPlace(2).y, 201);
    EXPECT_EQ(player.GetCardPlace(4).x, 205 + 26);
    EXPECT_TRUE(player.GetCardPlace(4).faceUp);
    EXPECT_EQ(player.GetCardPlace(6).priority, 103);
}

TEST(PokerPlayer, MarkersAndTheWholeSeat)
{
    PokerAssertions asserts;
    HeadlessTableContext context(12, 16);
    TestRules rules;
    PokerPlayer player(rules);
    player.SetSeatNumber(1);
    player.ShowAll();
    EXPECT_TRUE(player.IsPlaqueShown());
    // The 5,000 chips are those the constructor gave, as no type or amount has been set here.
    EXPECT_EQ(player.GetChipsText(), "$5,000");
    EXPECT_TRUE(player.IsChipsShown());
    player.ShowShowdownMarker();
    player.ShowHighWinMarker();
    // The type chooses the picture: 0 uses the low marker's view, while 3 borrows the high
    // marker's.
    player.ShowLowWinMarker(0);
    EXPECT_EQ(player.GetLowWinMarkerView(), PokerPlayer::LOW_WIN_MARKER_VIEW);
    player.ShowLowWinMarker(3);
    EXPECT_EQ(player.GetLowWinMarkerView(), PokerPlayer::HIGH_WIN_MARKER_VIEW);
    EXPECT_TRUE(asserts.Take().empty());
    // The valid types end at 4 and start at 0, and each bound has its own assertion, so the two
    // bad calls leave two different texts in call order.
    player.ShowLowWinMarker(5);
    player.ShowLowWinMarker(-1);
    EXPECT_EQ(asserts.Take(), (std::vector<std::string>{"shType <= 4", "shType >= 0"}));
    Row row("AS KS");
    row.DealTo(player);
    // The count may exceed the cards held: seven are asked for, two are in the row, and no
    // assertion follows.
    player.HideAll(7);
    EXPECT_FALSE(player.IsPlaqueShown());
    EXPECT_FALSE(player.IsChipsShown());
    EXPECT_FALSE(player.IsShowdownMarkerShown());
    EXPECT_FALSE(player.IsLowWinMarkerShown());
    EXPECT_FALSE(player.IsHighWinMarkerShown());
    EXPECT_FALSE(player.GetCardPlace(1).shown);
    EXPECT_TRUE(asserts.Take().empty());
}
