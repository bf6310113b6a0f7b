// The Spades table in the room: the layout of a fresh deal and of a shorter hand, the bid panel
// before and after a look, drops and right clicks on the hand, the spade sounds, the fastest
// play speed, and the buttons of the table.
#include "SpadesRoomTestSupport.h"

#include "games/spades/SpadesScripts.h"
#include "games/spades/SpadesText.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "veklib/vekView.h"

namespace {

// Drives the table with clicks and drags and checks the outcome in two places: where the display
// puts its cards and buttons, and what the record holds. Most tests build the shell, enter the
// room and use WaitForHuman to reach South's next decision before they act. Message boxes are
// checked through recordedBoxes and sounds through the shell's list, both of which grow during a
// test, so counts are compared at chosen moments. The two speed tests instead look at the cards'
// motion between ticks, through onTick or a RunUntil condition.
class SpadesTableTest : public SpadesRoomTest {};

TEST_F(SpadesTableTest, AFreshDealLaysOutTheHandsAndTheBidPanelOffersOnlyLookAndBlindNil)
{
    MakeSpadesShell();
    EnterSpades();
    ASSERT_EQ(WaitForHuman(), Turn::Bid);
    EXPECT_EQ(S().GetCurrentBidder(), 0);

    // South: 13 cards from (185, 290), 20 apart; West and East from y 120, 15 apart.
    SpadesPlayerDisplay* south = spadesDisplay->GetPlayer(0);
    // Positions are gathered and sorted first, so the check holds whatever index lies at which
    // place: 185, 205 and so on up to 185 + 20 * 12 = 425.
    std::vector<i32> xs;
    for (i32 i = 0; i < SPADES_HAND_SIZE; ++i) {
        SpadesCardDisplay* card = south->GetHandCard(i);
        ASSERT_TRUE(card->IsVisible());
        EXPECT_EQ(card->GetY(), 290);
        xs.push_back(card->GetX());
        // Not looked at yet: face down.
        EXPECT_EQ(card->GetCard(), HIDDEN_CARD);
    }
    std::sort(xs.begin(), xs.end());
    for (i32 i = 0; i < SPADES_HAND_SIZE; ++i)
        EXPECT_EQ(xs[i], 185 + 20 * i);
    // Seat 1 is the column at x 85 and seat 3 the one at x 500; both run down from 120 to 120 + 15
    // * 12 = 300.
    for (i32 seat : {1, 3}) {
        std::vector<i32> ys;
        for (i32 i = 0; i < SPADES_HAND_SIZE; ++i) {
            SpadesCardDisplay* card = spadesDisplay->GetPlayer(seat)->GetHandCard(i);
            EXPECT_EQ(card->GetX(), seat == 1 ? 85 : 500);
            ys.push_back(card->GetY());
        }
        std::sort(ys.begin(), ys.end());
        for (i32 i = 0; i < SPADES_HAND_SIZE; ++i)
            EXPECT_EQ(ys[i], 120 + 15 * i) << "seat " << seat;
    }

    // A number can't be bid on an unseen hand; only after the look do these buttons open.
    for (i32 bid = 1; bid <= SPADES_HAND_SIZE; ++bid)
        EXPECT_FALSE(Bid().GetNumberButton(bid)->IsEnabled()) << bid;
    EXPECT_TRUE(Bid().GetLookButton()->IsEnabled());
    EXPECT_TRUE(Bid().GetNilButton()->IsEnabled());
    // One button serves both nil bids and its label tells which: text 3104010 before the look,
    // 3104011 after it.
    EXPECT_STREQ(Bid().GetNilButton()->GetLabelText(), GetText(3104010));
    EXPECT_TRUE(Screenshot("spades-fresh-deal"));

    Click(Bid().GetLookButton());
    for (i32 bid = 1; bid <= SPADES_HAND_SIZE; ++bid)
        EXPECT_TRUE(Bid().GetNumberButton(bid)->IsEnabled()) << bid;
    EXPECT_FALSE(Bid().GetLookButton()->IsEnabled());
    EXPECT_STREQ(Bid().GetNilButton()->GetLabelText(), GetText(3104011));
    for (i32 i = 0; i < SPADES_HAND_SIZE; ++i)
        EXPECT_NE(south->GetHandCard(i)->GetCard(), HIDDEN_CARD);
    EXPECT_TRUE(Screenshot("spades-after-look"));
    // Look is the only button pressed so far, so this count has to be taken before the number is
    // clicked.
    EXPECT_EQ(CountSounds(SPADES_SOUND_BUTTON), 1);

    Click(Bid().GetNumberButton(4));
    EXPECT_EQ(R().players[0].bid, 4);
    // The look came before the bid, so the bid isn't blind.
    EXPECT_FALSE(R().players[0].blind);
    EXPECT_FALSE(Bid().IsShown());
}

TEST_F(SpadesTableTest, BlindNilIsTheNilButtonBeforeTheLook)
{
    MakeSpadesShell();
    EnterSpades();
    ASSERT_EQ(WaitForHuman(), Turn::Bid);
    // Clicked directly, because BidByButtons(0) would press Look first and so bid an ordinary nil.
    Click(Bid().GetNilButton());
    // The bid is 0 for either kind of nil; the blind flag is what tells them apart.
    EXPECT_EQ(R().players[0].bid, 0);
    EXPECT_TRUE(R().players[0].blind);
    char line[128];
    // The plaque's expected line is built from the blind bid's message with the bid of 0 filled
    // in.
    FormatMessage(line, sizeof line, 3104056, {0});
    Character* character = m_shell->GetCharacter(0);
    ASSERT_NE(character, nullptr);
    EXPECT_STREQ(character->GetPlaque()->GetSecondLine()->GetText(), line);
}

TEST_F(SpadesTableTest, DropsOutsideThePlayAreaReturnSilentlyIllegalOnesExplainAndLegalOnesPlay)
{
    MakeSpadesShell();
    EnterSpades();
    ASSERT_EQ(WaitForHuman(), Turn::Bid);
    BidByButtons(3);
    // Until South leads a trick with spades unbroken and another suit in hand.
    for (i32 guard = 0; guard < 40; ++guard) {
        Turn turn = WaitForHuman();
        if (turn == Turn::Standings)
            FAIL() << "the hand ended before South had a choice to test";
        ASSERT_EQ(turn, Turn::Play);
        const u16* hand = R().players[0].hand;
        const bool leads = S().GetLeader() == 0;
        const bool spade = CountCardsInSuit(hand, SPADES_HAND_SIZE, SPADES) > 0;
        // The count for suit 0 is taken as that of the whole hand, so with 8 cards of which 3 are
        // spades, 8 > 3 means another suit is held.
        const bool other = CountCardsInSuit(hand, SPADES_HAND_SIZE, 0) > CountCardsInSuit(hand, SPADES_HAND_SIZE, SPADES);
        // All four conditions are needed: South must be leading, hold a spade that may not be led
        // yet, and hold another card that may.
        if (leads && spade && other && !S().AreSpadesBroken(false))
            break;
        PlayFirstLegalCard();
    }
    // The loop can also end by its guard, so the position is confirmed before the drops are tried.
    ASSERT_EQ(S().GetLeader(), 0);
    SpadesPlayerDisplay* south = spadesDisplay->GetPlayer(0);
    CardCode spade = EMPTY_CARD, legal = FirstLegalCard();
    // Keeps the last spade in the hand; any spade would do, since none may be led yet.
    for (u16 c : R().players[0].hand)
        if (c != EMPTY_CARD && GetSuit(c) == SPADES)
            spade = c;
    ASSERT_NE(spade, EMPTY_CARD);
    SpadesCardDisplay* card = south->FindHandCard(legal);
    ASSERT_NE(card, nullptr);
    // The drawing priority is noted along with the place, since a returned card must also lie in
    // its old order among its overlapping neighbours.
    const i32 homeX = card->GetX(), homeY = card->GetY(), homePriority = card->GetPriority();

    // Every edge just outside the area: back home without a word.
    const std::size_t boxes = recordedBoxes.size();
    const i32 w = card->GetWidth(), h = card->GetHeight();
    // Targets for the card's top left corner, each outside by one edge alone. The left and top
    // ones, 144 and 108, are one pixel short of the 145 and 109 accepted below; the other two put
    // the card's right edge at 483 and its bottom edge at 297.
    const i32 places[4][2] = {{144, 150}, {483 - w, 150}, {200, 108}, {200, 297 - h}};
    for (const auto& at : places) {
        Drag(card, at[0], at[1]);
        EXPECT_EQ(card->GetX(), homeX);
        EXPECT_EQ(card->GetY(), homeY);
        EXPECT_EQ(card->GetPriority(), homePriority);
    }
    // No box has been added by the four drops, and the record below shows that no card was played.
    EXPECT_EQ(recordedBoxes.size(), boxes);
    EXPECT_EQ(R().players[0].cardPlayed, EMPTY_CARD);

    // A spade led too early: dropped inside or right-clicked, the reason is shown.
    SpadesCardDisplay* spadeCard = south->FindHandCard(spade);
    ASSERT_NE(spadeCard, nullptr);
    const i32 spadeX = spadeCard->GetX();
    // This point lies well inside the area, so the refusal comes from the rules and not from the
    // place of the drop.
    Drag(spadeCard, 250, 150);
    ASSERT_EQ(recordedBoxes.size(), boxes + 1);
    EXPECT_EQ(recordedBoxes.back().text, GetText(3104001));
    EXPECT_EQ(recordedBoxes.back().caption, GetText(77));
    EXPECT_EQ(spadeCard->GetX(), spadeX);
    RightClick(spadeCard);
    ASSERT_EQ(recordedBoxes.size(), boxes + 2);
    EXPECT_EQ(recordedBoxes.back().text, GetText(3104001));

    // A legal card dropped inside the area plays.
    Drag(card, 145, 109);
    // cardPlayed is emptied again once the trick is over, so a card that has already left the
    // table is found through WasCardPlayed.
    ASSERT_TRUE(RunUntil([&] { return R().players[0].cardPlayed == legal || S().WasCardPlayed(legal); }));
    EXPECT_EQ(recordedBoxes.size(), boxes + 2);
}

TEST_F(SpadesTableTest, NotFollowingSuitIsExplained)
{
    MakeSpadesShell();
    EnterSpades();
    ASSERT_EQ(WaitForHuman(), Turn::Bid);
    BidByButtons(3);
    for (i32 guard = 0; guard < 40; ++guard) {
        ASSERT_EQ(WaitForHuman(), Turn::Play);
        const i32 leader = S().GetLeader();
        if (leader != 0) {
            // When South is to play and another seat led, the leader's card is already on the
            // table and gives the suit to follow.
            const int led = GetSuit(R().players[leader].cardPlayed);
            const u16* hand = R().players[0].hand;
            CardCode offSuit = EMPTY_CARD;
            // The cards left stand at the front of the hand with zeros behind them, so the first
            // zero ends the search.
            for (i32 i = 0; i < SPADES_HAND_SIZE && hand[i]; ++i)
                if (GetSuit(hand[i]) != led)
                    offSuit = hand[i];
            // A refusal needs both kinds of card: without the led suit South may play anything,
            // and without another suit there is nothing wrong to try.
            if (CountCardsInSuit(hand, SPADES_HAND_SIZE, led) > 0 && offSuit != EMPTY_CARD) {
                const std::size_t boxes = recordedBoxes.size();
                RightClick(spadesDisplay->GetPlayer(0)->FindHandCard(offSuit));
                ASSERT_EQ(recordedBoxes.size(), boxes + 1);
                EXPECT_EQ(recordedBoxes.back().text, GetText(3104002));
                // The refused card must not have reached the record.
                EXPECT_EQ(R().players[0].cardPlayed, EMPTY_CARD);
                return;
            }
        }
        PlayFirstLegalCard();
    }
    FAIL() << "South never had to follow suit";
}

TEST_F(SpadesTableTest, ALaterSouthHandIsShiftedRightByNinePixelsAPlayedCard)
{
    MakeSpadesShell();
    EnterSpades();
    ASSERT_EQ(WaitForHuman(), Turn::Bid);
    BidByButtons(3);
    // Six whole turns; the wait after the loop brings South to the seventh trick with seven cards
    // in hand.
    for (i32 played = 0; played < 6; ++played) {
        ASSERT_EQ(WaitForHuman(), Turn::Play);
        PlayFirstLegalCard();
    }
    ASSERT_EQ(WaitForHuman(), Turn::Play);
    SpadesPlayerDisplay* south = spadesDisplay->GetPlayer(0);
    i32 left = 10000, shown = 0;
    for (i32 i = 0; i < SPADES_HAND_SIZE; ++i)
        if (south->GetHandCard(i)->IsVisible()) {
            left = std::min(left, south->GetHandCard(i)->GetX());
            ++shown;
        }
    EXPECT_EQ(shown, 7);
    // Six played cards move the left end by 6 * 9 = 54 pixels, from 185 to 239.
    EXPECT_EQ(left, 185 + 54);
    for (i32 seat : {1, 3}) {
        i32 top = 10000;
        for (i32 i = 0; i < SPADES_HAND_SIZE; ++i)
            if (spadesDisplay->GetPlayer(seat)->GetHandCard(i)->IsVisible())
                top = std::min(top, spadesDisplay->GetPlayer(seat)->GetHandCard(i)->GetY());
        const i32 n = SPADES_HAND_SIZE - 6;
        // With n = 7 the columns start at 120 + 6 * 5 = 150, five pixels lower for each card
        // played.
        EXPECT_EQ(top, 120 + (SPADES_HAND_SIZE - n) * 5) << "seat " << seat;
    }
    EXPECT_TRUE(Screenshot("spades-seven-cards"));
}

TEST_F(SpadesTableTest, AtTheFastestSpeedNothingFliesAndTheFirstSpadeHasItsOwnSound)
{
    MakeSpadesShell(0);
    // No card of the table ever moves: the deal fills the hands, a played card lies on the table
    // at once, and a swept trick is gone at the flow's next step, a tick later.
    bool flew = false;
    i32 sweptTicks = 0;
    // Set before EnterSpades, so that the ticks of the deal are observed too.
    onTick = [&] {
        bool swept = false;
        for (i32 seat = 0; seat < SPADES_NUM_PLAYERS; ++seat) {
            SpadesPlayerDisplay* player = spadesDisplay->GetPlayer(seat);
            flew |= player->GetTableCard()->GetMotion() != nullptr;
            for (i32 i = 0; i < SPADES_HAND_SIZE; ++i)
                flew |= player->GetHandCard(i)->GetMotion() != nullptr;
            // Counts a trick that is still visible while its sweep is under way and the script is
            // idle.
            swept |= R().sweepStep && !spadesRoom->IsScriptBusy() && player->GetTableCard()->IsVisible();
        }
        // Adds at most 1 a tick, however many of the four cards are still visible, so the limit
        // below allows one such tick for each trick.
        sweptTicks += swept;
    };
    EnterSpades();
    ASSERT_TRUE(PlayHand(3));
    // The observer refers to local variables of this test, so it is removed before they go out of
    // scope.
    onTick = nullptr;
    EXPECT_FALSE(flew);
    EXPECT_LE(sweptTicks, SPADES_NUM_TRICKS);
    // Exactly one first spade per hand; all other cards the card sound.
    i32 spadesPlayed = 0;
    // The expected number comes from the tricks actually played, as a hand in which no spade fell
    // must give no first spade sound.
    for (const SpadesTrickRecord& t : R().tricks)
        for (u16 c : t.cards)
            spadesPlayed += GetSuit(c) == SPADES;
    EXPECT_EQ(CountSounds(SPADES_SOUND_FIRST_SPADE), spadesPlayed > 0 ? 1 : 0);
    // The first spade's sound replaces the card sound and isn't added to it: 1 + 51 for the 52
    // cards.
    EXPECT_EQ(CountSounds(SPADES_SOUND_FIRST_SPADE) + CountSounds(SPADES_SOUND_CARD), 52);
    EXPECT_EQ(CountSounds(SPADES_SOUND_SWEEP), 13);
}

TEST_F(SpadesTableTest, AtASlowSpeedTheDealAndThePlaysMoveTheirCards)
{
    MakeSpadesShell(5);
    EnterSpades();
    bool dealFlew = false;
    // RunUntil tests its condition before each tick, so the condition doubles as an observer of
    // every step of the deal.
    ASSERT_TRUE(RunUntil([&] {
        for (i32 seat = 0; seat < SPADES_NUM_PLAYERS; ++seat)
            for (i32 i = 0; i < SPADES_HAND_SIZE; ++i)
                dealFlew |= spadesRoom->IsScriptBusy() && spadesDisplay->GetPlayer(seat)->GetHandCard(i)->GetMotion();
        return Bid().IsShown();
    }));
    // The moving card of the deal is the script's own; the hands' cards stay put.
    EXPECT_FALSE(dealFlew);
    BidByButtons(3);
    // Through the first trick: the computers' cards fly to the table and the trick is swept;
    // South's card flies over the cards left in her hand.
    bool computerFlew = false, swept = false, southFlew = false;
    ASSERT_TRUE(RunUntil([&] {
        for (i32 seat = 1; seat < SPADES_NUM_PLAYERS; ++seat)
            computerFlew |= spadesDisplay->GetPlayer(seat)->GetHandCard(0)->GetMotion() != nullptr;
        SpadesPlayerDisplay* south = spadesDisplay->GetPlayer(0);
        for (i32 i = 0; i < SPADES_HAND_SIZE; ++i) {
            SpadesCardDisplay* moving = south->GetHandCard(i);
            if (!moving->GetMotion())
                continue;
            southFlew = true;
            for (i32 k = 0; k < SPADES_HAND_SIZE; ++k)
                if (k != i && south->GetHandCard(k)->IsVisible()) {
                    // A flying card must be drawn above every card still visible in the hand, or
                    // it would pass beneath its neighbours.
                    EXPECT_GT(moving->GetPriority(), south->GetHandCard(k)->GetPriority()) << k;
                }
        }
        // The sweep step tells this motion from the one that brings a card to the table.
        swept |= R().sweepStep && spadesDisplay->GetPlayer(0)->GetTableCard()->GetMotion() != nullptr;
        // The condition runs again on each tick, so South plays only while idle, on turn and with
        // no card out yet. WaitForHuman isn't used here because it would run ticks that the checks
        // above never see.
        if (S().GetNextToPlay() == 0 && !spadesRoom->IsScriptBusy() && R().players[0].cardPlayed == EMPTY_CARD &&
            S().GetTrickNumber() == 1)
            PlayFirstLegalCard();
        return S().GetTrickNumber() == 2;
    }, 3000));
    EXPECT_TRUE(computerFlew);
    EXPECT_TRUE(southFlew);
    EXPECT_TRUE(swept);
}

TEST_F(SpadesTableTest, TheReviewButtonShowsFromTheSecondTrickAndTheStopReplayButtonOnlyInAReplay)
{
    MakeSpadesShell();
    EnterSpades();
    ASSERT_EQ(WaitForHuman(), Turn::Bid);
    EXPECT_FALSE(spadesDisplay->GetReviewButton()->IsVisible());
    // The menu item is expected to follow the button: off while there is no finished trick to
    // review, on from the second trick.
    EXPECT_FALSE(spadesRoom->GetMenuItemEnabled(100032));
    BidByButtons(3);
    ASSERT_EQ(WaitForHuman(), Turn::Play);
    // Still hidden during the first trick, so the end of the bidding alone doesn't bring it up.
    EXPECT_FALSE(spadesDisplay->GetReviewButton()->IsVisible());
    PlayFirstLegalCard();
    ASSERT_TRUE(RunUntil([&] { return S().GetTrickNumber() == 2; }));
    EXPECT_TRUE(spadesDisplay->GetReviewButton()->IsVisible());
    EXPECT_TRUE(spadesRoom->GetMenuItemEnabled(100032));
    // This is an ordinary hand, so the button that ends a replay stays hidden even though a trick
    // can now be reviewed.
    EXPECT_FALSE(spadesDisplay->GetStopReplayButton()->IsVisible());
    EXPECT_TRUE(spadesDisplay->GetSpadeIndicator()->IsVisible());
}

} // namespace
