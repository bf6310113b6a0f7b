// The poker deal: cards from the deck and then from the reshuffled discards, each card once at
// every moment; the discards of a move; the deck and dealer presets of the settings file and the
// log of every shuffle; the pot's total and chip piles.
#include "games/poker/PokerGameSupport.h"
#include "games/poker/table/PokerResources.h"
#include "games/poker/ai/PokerSeats.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

namespace {
// Every card the table holds: the hands, the deck from its position, the pile from its counter.
void ExpectEachCardOnce(const PokerTable& table, const char* when)
{
    // One counter for each byte value rather than 52, so a card with an unexpected code is still
    // counted and fails the check below.
    std::array<int, 256> seen{};
    for (int seat = 0; seat < 8; ++seat)
        for (const PokerCard* card : table.game->GetPlayer(seat)->GetHand())
            ++seen[card->GetSuitAndRank()];
    // Cards before the deck position have already been dealt and are counted in a hand or in the
    // pile, so counting starts at the position. With the position at 52 the deck adds nothing.
    const PokerDeck& deck = *table.game->GetDeck();
    for (int i = table.game->GetDeckPosition(); i < deck.Size(); ++i)
        ++seen[deck.GetCard(i)->GetSuitAndRank()];
    // Once the discards are being dealt again, entries before the counter are back in players'
    // hands. Starting at 0 would count those cards twice.
    const auto& pile = table.game->GetDiscardPile();
    for (size_t i = static_cast<size_t>(table.game->GetDiscardPileCounter()); i < pile.size(); ++i)
        ++seen[pile[i]->GetSuitAndRank()];
    int held = 0;
    for (int b = 0; b < 256; ++b) {
        // The high four bits are the suit, 1 to 4, and the low four the rank, 0 to 12, which makes
        // 4 * 13 = 52 codes. Byte 28 (suit 1, rank 12) is a card; byte 29 (rank 13) is not and
        // must be held zero times.
        const bool natural = (b >> 4) >= 1 && (b >> 4) <= 4 && (b & 15) <= 12;
        if (seen[b] != (natural ? 1 : 0)) {
            // Stops at the first wrong byte, so one misplaced card gives one message. The failure
            // is not fatal to the caller, which has to look at HasFailure itself.
            ADD_FAILURE() << when << ": card byte " << b << " held " << seen[b] << " times";
            return;
        }
        held += seen[b];
    }
    EXPECT_EQ(held, 52);
}

// One flag for each of the five positions of a hand; a 1 throws that card, so this throws the
// first, third and fifth.
const i8 kThrowThree[5] = {1, 0, 1, 0, 1};

// The deal of a draw hand as the deal and hand-flow scripts drive it: five rounds of one card
// from the first player after the dealer, then each player in turn throws three and draws three.
void PlayDeal(PokerTable& table, bool checkEveryCard)
{
    PokerGame& game = *table.game;
    // The table is cleared before the shuffle so that the cards of the deal before do not stay in
    // the hands while the deck is dealt again.
    game.ClearTable(true);
    game.ShuffleForDeal(true);
    // Read after the shuffle, which sets the dealer and the first to act, and kept in a local
    // because SetCurrentPlayer below moves the game's own value.
    const int first = game.GetCurrentPlayer();
    for (int round = 0; round < 5; ++round)
        for (int k = 0; k < 8; ++k) {
            // One card for each call: DealCards reports any other count through the assertion
            // numCards == 1. These five rounds take 40 cards and the draws below 8 * 3 = 24, 64 in
            // all, so the last 12 have to come from reshuffled discards.
            game.DealCards(game.GetPlayer((first + k) % 8), 1, false, false, 0, false);
            if (checkEveryCard)
                ExpectEachCardOnce(table, "deal");
        }
    game.ArrangeHands(-1, true);
    for (int k = 0; k < 8; ++k) {
        const int seat = (first + k) % 8;
        // SendMove takes no seat and acts for the current player, so the turn has to be set first.
        game.SetCurrentPlayer(seat);
        game.SendMove(2, kThrowThree);
        if (checkEveryCard)
            ExpectEachCardOnce(table, "discard");
        // The fifth player of the draw is the first to meet an empty deck: 40 cards dealt and 4 *
        // 3 drawn make 52.
        for (int c = 0; c < 3; ++c) {
            game.DealCards(game.GetPlayer(seat), 1, true, false, 0, false);
            if (checkEveryCard)
                ExpectEachCardOnce(table, "draw");
        }
    }
}
}  // namespace

TEST(PokerDeal, EveryCardOnceOverManyDeals)
{
    // Collects the expressions of failed game assertions until Take returns them, so that the test
    // can judge them after the loop.
    PokerAssertions asserts;
    PokerTable table(8, 2024);
    // Shuffles may write the deck order to stderr; capturing it keeps ten thousand deals out of
    // the test output.
    testing::internal::CaptureStderr();
    for (int deal = 0; deal < 10000; ++deal) {
        PlayDeal(table, true);
        // ExpectEachCardOnce does not stop the test, so the loop ends here after the first bad
        // deal instead of repeating the failure in those that follow.
        if (HasFailure())
            break;
        // Three thrown and three drawn bring each hand back to five, including the hands filled
        // from the reshuffled pile.
        for (int seat = 0; seat < 8; ++seat)
            ASSERT_EQ(table.Seat(seat).GetHand().size(), 5u);
    }
    testing::internal::GetCapturedStderr();
    // The one report a reshuffle may make is a single card left to shuffle.
    const std::vector<std::string> reported = asserts.Take();
    for (const std::string& expression : reported)
        EXPECT_EQ(expression, "limit");
}

TEST(PokerDeal, TheFiftyThirdCardComesFromTheReshuffledPile)
{
    PokerTable table(8, 77);
    PokerGame& game = *table.game;
    testing::internal::CaptureStderr();
    game.ClearTable(true);
    game.ShuffleForDeal(true);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(table.host.sounds, std::vector<i32>{POKER_SOUND_SHUFFLE});
    const int first = game.GetCurrentPlayer();
    // The five rounds of eight written as one loop: k from 0 to 39 passes each seat five times.
    for (int k = 0; k < 40; ++k)
        game.DealCards(game.GetPlayer((first + k) % 8), 1, false, false, 0, false);
    // Four players throw three and draw three: the deck's last card is the 52nd.
    for (int k = 0; k < 4; ++k) {
        game.SetCurrentPlayer((first + k) % 8);
        game.SendMove(2, kThrowThree);
        for (int c = 0; c < 3; ++c)
            game.DealCards(game.GetPlayer((first + k) % 8), 1, false, false, 0, false);
    }
    // 40 cards dealt and 12 drawn use up the deck. The pile's size at its reshuffle is the 4 * 3 =
    // 12 cards thrown so far.
    EXPECT_EQ(game.GetDeckPosition(), 52);
    EXPECT_EQ(game.GetDiscardPileDealtSize(), 12);
    ASSERT_GE(table.host.sounds.size(), 2u);
    // The shuffle sound comes straight after the 52nd deal sound: the pile is reshuffled when the
    // last deck card leaves, not when the next card is asked for.
    EXPECT_EQ(table.host.sounds.back(), POKER_SOUND_SHUFFLE);
    EXPECT_EQ(table.host.sounds[table.host.sounds.size() - 2], POKER_SOUND_DEAL);
    EXPECT_EQ(std::count(table.host.sounds.begin(), table.host.sounds.end(), POKER_SOUND_DEAL), 52);

    const int next = (first + 4) % 8;
    game.SetCurrentPlayer(next);
    game.SendMove(2, kThrowThree);
    // Taken before the deal, as the next card must be the pile's entry 0. The three cards just
    // thrown do not displace it.
    const PokerCard* top = game.GetDiscardPile()[0];
    game.DealCards(game.GetPlayer(next), 1, false, false, 0, false);
    // A drawn card enters the hand at index 0, ahead of the two that were kept.
    EXPECT_EQ(game.GetPlayer(next)->GetHand()[0], top);
    EXPECT_EQ(game.GetDiscardPileCounter(), 1);
    EXPECT_EQ(table.host.sounds.back(), POKER_SOUND_DEAL);

    // The flight starts at the dealer's plaque and ends at the row's far end.
    const PokerCardFlight& flight = table.host.flights.back();
    EXPECT_EQ(flight.card, top);
    EXPECT_EQ(flight.fromX, GetPokerSeatAnchorX(game.GetDealer()));
    // Two cards were kept, so the new one flies to the third place of the row, two steps of 13 to
    // the right of the row's start.
    EXPECT_EQ(flight.toX, game.GetPlayer(next)->nCardX + 13 * 2);
    EXPECT_EQ(flight.toY, game.GetPlayer(next)->nCardY);
    EXPECT_FALSE(flight.faceUp);
}

TEST(PokerDeal, DiscardsAndMoves)
{
    PokerTable table(3, 5);
    PokerGame& game = *table.game;
    testing::internal::CaptureStderr();
    game.ShuffleForDeal(true);
    testing::internal::GetCapturedStderr();
    for (int k = 0; k < 5; ++k)
        game.DealCards(game.GetPlayer(1), 1, false, false, 0, false);
    game.ArrangeHands(1, false);
    // A copy of the hand as it was dealt, since the discard below changes the player's own list
    // and the checks need the old order.
    const std::vector<PokerCard*> dealt = table.Seat(1).GetHand();
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(table.Seat(1).GetCardPlace(k).priority, 50 + k);

    game.SetCurrentPlayer(1);
    const i8 flags[5] = {1, 0, 1, 0, 0};
    game.SendMove(2, flags);
    EXPECT_EQ(table.Seat(1).lDiscardCount, 2);
    // Flags run against the hand's order: flag i stands for hand index 4 - i. Flags 0 and 2
    // therefore throw dealt[4] and dealt[2], in that order on the pile, and the kept cards hold
    // their order.
    EXPECT_EQ(game.GetDiscardPile(), (std::vector<PokerCard*>{dealt[4], dealt[2]}));
    EXPECT_EQ(table.Seat(1).GetHand(), (std::vector<PokerCard*>{dealt[0], dealt[1], dealt[3]}));
    EXPECT_FALSE(table.Seat(1).GetCardPlace(0).faceUp);  // a computer's cards stay face down
    EXPECT_EQ(table.host.handFlowCues, 1);

    // An action: the amount low byte first, the code last.
    game.SendAction(1, 70000, PokerGame::ACTION_RAISE);
    EXPECT_EQ(table.Seat(1).cMoveAction, PokerGame::ACTION_RAISE);
    EXPECT_EQ(table.Seat(1).lMoveChips, 70000);
    EXPECT_EQ(table.host.handFlowCues, 2);
    // A negative amount fills all four bytes, so this checks that the sign survives the split and
    // the joining.
    game.SendAction(1, -3, PokerGame::ACTION_BET);
    EXPECT_EQ(table.Seat(1).lMoveChips, -3);
    game.SendMoveByte(7, 1);  // an unknown kind changes nothing
    EXPECT_EQ(table.host.handFlowCues, 3);

    PokerAssertions asserts;
    // With no hand flow to cue, the action must still be stored on the seat; only the cue is
    // reported.
    table.host.handFlowRunning = false;
    game.SendAction(1, 0, PokerGame::ACTION_CHECK);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"roomPoker->script->script"});
    EXPECT_EQ(table.Seat(1).cMoveAction, PokerGame::ACTION_CHECK);

    // Builds a move byte by byte in the layout SendAction uses, so FormatMove is tested apart from
    // sending. The amount is made unsigned before the shifts so that a negative one is split by
    // its bit pattern.
    const auto action = [](i32 amount, i8 code) {
        PokerMove move;
        move.kind = 1;
        const u32 bits = static_cast<u32>(amount);
        for (int i = 0; i < 4; ++i)
            move.data[i] = static_cast<i8>(bits >> (8 * i));
        move.data[4] = code;
        return move;
    };
    EXPECT_EQ(PokerGame::FormatMove(action(0, 0)), "FOLD");
    EXPECT_EQ(PokerGame::FormatMove(action(0, 1)), "CHECK");
    // 250 is stored as the signed byte -6, so the bytes must be joined as unsigned values for the
    // text to read 250. The amount is printed for a bet or a raise only.
    EXPECT_EQ(PokerGame::FormatMove(action(250, 2)), "BET: 250");
    EXPECT_EQ(PokerGame::FormatMove(action(0, 3)), "CALL");
    EXPECT_EQ(PokerGame::FormatMove(action(70000, 4)), "RAISE: 70000");
    EXPECT_EQ(PokerGame::FormatMove(action(1, 9)), "UNKNOWN");
    // Discard bytes are printed as the signed numbers they hold, not reduced to yes or no, so -1
    // stays -1.
    PokerMove discard;
    discard.kind = 2;
    discard.data[0] = 1;
    discard.data[3] = -1;
    EXPECT_EQ(PokerGame::FormatMove(discard),
              "DISCARD: card1 = 1, card2 = 0, card3 = 0, card4 = -1, card5 = 0");

    // The human's row is shown face up after the draw; an empty seat takes no card.
    game.SetCurrentPlayer(0);
    // Switched on again, or the next move would add its own report to the list checked at the end
    // of the test.
    table.host.handFlowRunning = true;
    for (int k = 0; k < 5; ++k)
        game.DealCards(game.GetPlayer(0), 1, false, false, 0, false);
    const i8 none[5] = {0, 0, 0, 0, 0};
    game.SendMove(2, none);
    EXPECT_EQ(table.Seat(0).lDiscardCount, 0);
    EXPECT_TRUE(table.Seat(0).GetCardPlace(4).faceUp);
    // An empty seat uses up no card but still gives the deal cue, so whoever waits for that cue
    // can go on to the next seat.
    const int position = game.GetDeckPosition();
    const int cues = table.host.dealCues;
    game.DealCards(game.GetPlayer(5), 1, false, false, 0, false);
    EXPECT_EQ(game.GetDeckPosition(), position);
    EXPECT_EQ(table.host.dealCues, cues + 1);
    EXPECT_TRUE(table.Seat(5).GetHand().empty());
    game.DealCards(game.GetPlayer(0), 2, false, false, 0, false);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"numCards == 1"});
}

TEST(PokerDeal, PresetDeckAndDealer)
{
    PokerTable table(4, 31);
    PokerGame& game = *table.game;
    testing::internal::CaptureStderr();
    game.ShuffleForDeal(true);
    std::string log = testing::internal::GetCapturedStderr();
    const std::string order = game.DeckOrderText();
#ifndef NDEBUG
    // The log must carry the order and the dealer in the very form of the two settings keys. It is
    // looked for in debug builds only.
    EXPECT_NE(log.find("\nSUMMARY: POKER DECK ORDER:\nPokerDeck=" + order + "\nPokerDealer=" +
                       std::to_string(game.GetDealer()) + "\n\n"),
              std::string::npos)
        << log;
#endif
    // The logged line written back as the key deals that order at the next shuffle.
    table.host.debugKeys["PokerDeck"] = order;
    testing::internal::CaptureStderr();
    game.ShuffleForDeal(true);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(game.DeckOrderText(), order);
    EXPECT_EQ(game.GetDeckPosition(), 0);

    // Every hand from seat 3, whatever the rotation; the first to act is the next seat.
    table.host.debugKeys["PokerDealer"] = "3";
    for (int hand = 0; hand < 3; ++hand) {
        // The rotation is moved on before each shuffle, so a dealer of 3 every time can only come
        // from the key.
        game.AdvanceDealer();
        testing::internal::CaptureStderr();
        game.ShuffleForDeal(true);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(game.GetDealer(), 3);
        // Only seats 0 to 3 are taken, so the turn after seat 3 wraps round to 0.
        EXPECT_EQ(game.GetCurrentPlayer(), 0);
        EXPECT_EQ(table.host.dealerMarkerSeat, 3);
    }
    table.host.debugKeys["PokerDealer"] = "1";
    testing::internal::CaptureStderr();
    game.ShuffleForDeal(true);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(game.GetCurrentPlayer(), 2);

    // Damaged keys are ignored, each with one line of the log.
    std::string twice = order;
    // The order ends with a space, so the search starts at size - 2 to find the space before the
    // last word. That word is replaced by the first one, which leaves 52 words with one card named
    // twice and one absent.
    twice.replace(twice.rfind(' ', twice.size() - 2) + 1, std::string::npos, order.substr(0, order.find(' ') + 1));
    std::string badWord = "1X " + order.substr(order.find(' ') + 1);
    // The same cut without a replacement leaves 51 words, each a good card.
    std::string short51 = order.substr(0, order.rfind(' ', order.size() - 2) + 1);
    const struct {
        const char* key;
        std::string value;
        const char* line;
    } kBad[] = {
        {"PokerDeck", short51, "PokerDeck ignored"},
        {"PokerDeck", twice, "PokerDeck ignored"},
        {"PokerDeck", badWord, "PokerDeck ignored"},
        {"PokerDealer", "9", "PokerDealer ignored"},
        {"PokerDealer", "6", "PokerDealer ignored"},  // an empty seat
        {"PokerDealer", "2x", "PokerDealer ignored"},
    };
    PokerAssertions asserts;
    for (const auto& bad : kBad) {
        // Only the key under test may be present, or the key of the row before would add its own
        // log line.
        table.host.debugKeys.clear();
        table.host.debugKeys[bad.key] = bad.value;
        // Seat 1 is taken and is not named by any row, so a dealer key that was wrongly obeyed
        // would show.
        game.SetDealer(1);
        const std::string before = game.DeckOrderText();
        testing::internal::CaptureStderr();
        // Passing false leaves the deck in its order, so a changed order afterwards would mean
        // that part of the bad preset was applied.
        game.ShuffleForDeal(false);
        log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(game.DeckOrderText(), before) << bad.value;
        EXPECT_EQ(game.GetDealer(), 1) << bad.value;
#ifndef NDEBUG
        const size_t at = log.find(bad.line);
        EXPECT_NE(at, std::string::npos) << log;
        // Searches on from behind the line just found, so a second ignored message for the same
        // key fails.
        EXPECT_EQ(log.find(" ignored", at + std::string(bad.line).size()), std::string::npos) << log;
#endif
    }
    // The word the card parser cannot read is its own report.
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"FALSE"});
}

TEST(PokerDeal, PotTotalAndChipPiles)
{
    // Amounts on both sides of the steps: 24 still shows 31027 and 25 already 31028. From 25000 up
    // the last picture is used.
    const struct {
        int dollars;
        i32 view;
    } kViews[] = {{1, 31026},    {4, 31026},     {5, 31027},     {24, 31027},    {25, 31028},
                  {99, 31028},   {100, 31029},   {499, 31029},   {500, 31030},   {999, 31030},
                  {1000, 31031}, {4999, 31031},  {5000, 31032},  {24999, 31032}, {25000, 31033}};
    for (const auto& row : kViews)
        EXPECT_EQ(PokerGame::ChipPileView(row.dollars), row.view) << row.dollars;

    PokerTable table(8, 3);
    PokerGame& game = *table.game;
    game.thePot.Initialize(8);
    game.thePot.SetTotalPot(12345);
    // One more than the fifty piles there is room for; the last is dropped without a new entry.
    for (int i = 0; i < 51; ++i)
        game.AddToPot(100 + i);
    EXPECT_EQ(game.GetChipPileCount(), 50);
    // The text shows the pot's own total. The amounts added as piles come to 6375 and do not enter
    // into it.
    EXPECT_EQ(game.GetPotText(), "$12,345");
    EXPECT_TRUE(game.IsPotTextShown());
    EXPECT_TRUE(game.IsPotPanelShown());
    for (int i = 0; i < 50; ++i) {
        const PokerChipPile& pile = game.GetChipPiles()[static_cast<size_t>(i)];
        EXPECT_EQ(pile.priority, i + 2);
        // The size table starts at the first chip picture, so 31029 reads entry 31029 -
        // POKER_VIEW_CHIPS_FIRST. The size is taken off the right and bottom limits to keep the
        // whole picture inside the area.
        const PokerPictureSize size = kPokerChipPileSizes[pile.view - POKER_VIEW_CHIPS_FIRST];
        EXPECT_TRUE(pile.x >= 275 && pile.x <= 358 - size.width) << pile.x;
        EXPECT_TRUE(pile.y >= 193 && pile.y <= 276 - size.height) << pile.y;
    }
    game.AddToPot(0);
    EXPECT_EQ(game.GetChipPileCount(), 50);
    game.PlayChipSound();
    EXPECT_EQ(table.host.sounds.back(), POKER_SOUND_CHIPS);
    game.ClearPotDisplay();
    EXPECT_EQ(game.GetChipPileCount(), 0);
    // Clearing sets the count to 0 and hides the entries, which can still be read; the next pile
    // takes entry 0 again.
    EXPECT_FALSE(game.GetChipPiles()[0].shown);
    EXPECT_FALSE(game.IsPotTextShown());
    EXPECT_FALSE(game.IsPotPanelShown());
    game.AddToPot(30);
    EXPECT_EQ(game.GetChipPiles()[0].view, 31028);
    EXPECT_TRUE(game.GetChipPiles()[0].shown);

    // The spread layout keeps away from its last three places and plays no chip sound.
    game.SetSpreadChipLayout();
    const size_t sounds = table.host.sounds.size();
    game.PlayChipSound();
    EXPECT_EQ(table.host.sounds.size(), sounds);
    for (int i = 0; i < 10; ++i)
        game.AddToPot(10);
    // Entry 0 still holds the pile of 30 from before the change of layout, so the ten new ones are
    // entries 1 to 10. Their view is 0, which has no place in the size table, so only the corner
    // is checked.
    for (int i = 1; i <= 10; ++i) {
        const PokerChipPile& pile = game.GetChipPiles()[static_cast<size_t>(i)];
        EXPECT_EQ(pile.view, 0);
        EXPECT_TRUE(pile.x >= 208 && pile.x <= 499) << pile.x;
        EXPECT_TRUE(pile.y >= 140 && pile.y <= 313) << pile.y;
    }

    game.ShowHints();
    EXPECT_TRUE(game.AreHintsShown());
    game.HideHints();
    EXPECT_FALSE(game.AreHintsShown());
}

TEST(PokerDeal, WidowCards)
{
    PokerTable table(2, 8);
    PokerGame& game = *table.game;
    // The widow is a player without a seat, its seat number being -1, which is the condition
    // DealToWidow checks.
    PokerPlayer* widow = game.GetWidow();
    PokerAssertions asserts;
    for (int k = 0; k < 4; ++k)
        game.DealToWidow(widow);
    EXPECT_EQ(widow->GetHand().size(), 4u);
    EXPECT_EQ(widow->GetCardPlace(0).x, widow->nCardX + 26);
    EXPECT_EQ(widow->GetCardPlace(0).priority, 103);
    EXPECT_EQ(widow->GetCardPlace(3).y, widow->nCardY - 29);
    game.SetWidowSplitPosition(2);
    EXPECT_TRUE(game.IsWidowMarkerShown());
    // The marker for split position 2 stands at 218, 13.
    EXPECT_EQ(game.GetWidowMarkerX(), 119 + 86 + 13);
    EXPECT_EQ(game.GetWidowMarkerY(), 105 - 92);
    PokerCardSuit suit;
    EXPECT_TRUE(game.GetWidowSplitSuit(&suit));
    // The split position is an index into the widow's hand: position 2 asks about its third card.
    EXPECT_EQ(suit, widow->GetHand()[2]->GetSuit());
    // Ranks count from 0 for the deuce, so the eight is 6.
    EXPECT_EQ(game.IsWidowSplitEightOrHigher(), widow->GetHand()[2]->GetRank().ucRank >= 6);
    EXPECT_TRUE(asserts.Take().empty());
    game.DealToWidow(game.GetPlayer(1));
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"dealToPlayer->GetSeatNumber() == -1"});
    // The widow's cards and marker go even when the table is cleared with false.
    game.ClearTable(false);
    EXPECT_FALSE(game.IsWidowMarkerShown());
    EXPECT_TRUE(widow->GetHand().empty());
}
