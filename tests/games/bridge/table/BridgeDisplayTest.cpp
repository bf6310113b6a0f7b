// The table's 52 card views on a headless plane: the deck's order for a deal, the deal card by
// card, the hands as they lie, which hands show their faces, and what a click or a drag on a
// card does.
#include "card/CardScene.h"
#include "card/TimedShell.h"
#include "card/HeadlessTable.h"
#include "games/bridge/table/BridgeDealScript.h"
#include "games/bridge/table/BridgeDisplay.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"

#include "games/bridge/BridgeTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The room script's part: counts the steps it is sent to.
class FlowScript : public vekScript {
public:
    void HandleState() override { states.push_back(GetState()); }
    std::vector<i32> states;
};

// Sends the flow's states to the room script, as the room will.
struct ScriptFlow : BridgeFlowEntry {
    // The call is recorded before anything else, so tests see it even with no script attached.
    // BRIDGE_FLOW_KEEP leaves the script's value alone and a negative tick count leaves its wait
    // alone; the two are independent.
    void Continue(i32 nValue, i32 nTicks) override
    {
        calls.push_back({nValue, nTicks});
        if (!script)
            return;
        if (nValue != BRIDGE_FLOW_KEEP)
            script->SetValue(nValue);
        if (nTicks >= 0)
            script->Wait(nTicks);
    }
    vekScript* script = nullptr;
    std::vector<std::pair<i32, i32>> calls;
};

const BridgeSeat* const kNESW[4] = {&BridgeSeat::North, &BridgeSeat::East, &BridgeSeat::South, &BridgeSeat::West};

// Names a card view by converting its view rank and suit to the bridge ones, giving texts such as
// "10S" that the tests compare.
std::string CardText(const BridgeCardActor* pCard)
{
    char text[CARD_TEXT_SIZE];
    GetCardText(text, BridgeRankFromViewRank(pCard->m_shRankValue), BridgeSuitFromViewSuit(pCard->m_shSuitNumber),
                false);
    return text;
}

// Joins game, display and flow script without the room. A test starts a rubber, then either runs
// the animated Deal() or records the deal itself and calls LayOutDeal() for the finished table.
class BridgeTable : public CardScene {
protected:
    void SetUp() override
    {
        CardScene::SetUp();
        // Speed 0 keeps cards from travelling, so positions can be checked without ticking; tests
        // about motion raise it.
        timed.speed = 0;
        timed.soundTicks = 0;
        BridgeGameSettings().Write(context.Settings());
        flow = new FlowScript;
        scene::SceneTest::shell->SetScript(flow);
        entry.script = flow;
        game.SetFlow(&entry);
        game.Init();
        display = std::make_unique<BridgeDisplay>(game);
        display->SetFlowScript(flow);
        context.seats[0] = HeadlessSeat::Human;
    }
    // The display goes first because it was given the flow script, which belongs to the shell and
    // is detached on the next line.
    void TearDown() override
    {
        display.reset();
        scene::SceneTest::shell->SetScript(nullptr);
        CardScene::TearDown();
    }
    // Can be called repeatedly in one test, since it initializes the engine again; it stops where
    // a deal number may be chosen.
    void StartRubber(const BridgeSeat& dealer)
    {
        game.bse.Initialize();
        game.bse.Advance();
        game.bse.MatchChooseSimplifiedRubber(&dealer);
        while (!game.bse.IsDealChoose())
            game.bse.Advance();
    }
    // Deals the number through the deal script, ticking until it is over; the hands' sizes
    // after each tick tell which player got each card.
    std::vector<i16> Deal(u32 number)
    {
        // The engine must know the deal and the deck must be in its order before the deal script
        // starts handing out cards.
        game.HandleEventRecord(BridgeEventRecord::Deal(number));
        display->ArrangeForDeal(number);
        flow->SetValueAndWait(1, -1);
        flow->SetSubScript(new BridgeDealScript);
        std::vector<i16> receivers;
        size_t sizes[4] = {};
        // The limit of 2000 ticks ends the loop if the script never finishes, so the test fails on
        // its results instead of hanging.
        for (int i = 0; i < 2000 && flow->GetSubScript(); ++i) {
            Tick();
            // Compares each hand with the size last seen and notes its player once per new card.
            // If two hands grew in the same tick, they would be noted by player number, not by
            // time.
            for (i16 sh = 0; sh < 4; ++sh)
                for (; sizes[sh] < display->GetHandList(sh).m_cards.size(); ++sizes[sh])
                    receivers.push_back(sh);
        }
        Tick();
        return receivers;
    }
    // Steps the engine through its automatic states and stops at the next call, card or deal
    // choice; it does nothing if one is already pending.
    void Advance()
    {
        while (!game.bse.IsCallOrCardChoose() && !game.bse.IsDealChoose())
            game.bse.Advance();
    }
    std::vector<std::string> Row(i16 player)
    {
        // Sorts a copy, so the order the display keeps for the hand is untouched. Cards sharing an
        // x, as in the side hands, are ordered from top to bottom.
        std::vector<BridgeCardActor*> cards = display->GetHandList(player).m_cards;
        std::sort(cards.begin(), cards.end(), [](auto* a, auto* b) {
            return a->GetX() != b->GetX() ? a->GetX() < b->GetX() : a->GetY() < b->GetY();
        });
        std::vector<std::string> row;
        for (auto* c : cards)
            row.push_back(CardText(c) + "@" + std::to_string(c->GetX()) + "," + std::to_string(c->GetY()));
        return row;
    }

    TimedShell timed;
    FlowScript* flow = nullptr;  // the shell's
    // Declared before the game, which holds its address, and so destroyed after it.
    ScriptFlow entry;
    HeadlessTableContext context{BRIDGE_GAME_ID, BRIDGE_SETTINGS_SIZE};
    BridgeGame game;
    std::unique_ptr<BridgeDisplay> display;
};

TEST_F(BridgeTable, TheDeckIsArrangedSeatBySeatInDisplayOrder)
{
    EXPECT_EQ(CardText(display->GetDeckCard(0)), "2C");
    EXPECT_EQ(CardText(display->GetDeckCard(51)), "AS");
    display->ArrangeForDeal(1);
    // Seeding and shuffling separately with the same number must give the deal that ArrangeForDeal
    // built from it.
    SeedDeal(1);
    BridgeDeal bd;
    bd.Shuffle();
    std::vector<BridgeCardActor*> first;
    for (int s = 0; s < 4; ++s) {
        const BridgeHand bh = bd.GetSortedHand(*kNESW[s]);
        for (int i = 0; i < 13; ++i) {
            // The deck holds thirteen cards per seat in the order of kNESW, so index 26 is South's
            // first card. GetUnplayedCard counts from 1, hence i + 1.
            EXPECT_TRUE(display->GetDeckCard(13 * s + i)->GetBridgeCard() == bh.GetUnplayedCard(static_cast<i16>(i + 1)))
                << s << " " << i;
        }
    }
    for (int i = 0; i < 52; ++i)
        first.push_back(display->GetDeckCard(i));
    // Arranging again for the same number must keep the very same card objects in place, so
    // pointers are compared, not faces.
    display->ArrangeForDeal(1);
    for (int i = 0; i < 52; ++i)
        EXPECT_EQ(display->GetDeckCard(i), first[static_cast<size_t>(i)]);
}

TEST_F(BridgeTable, TheDealGoesCardByCardFromTheDealersLeft)
{
    StartRubber(BridgeSeat::East);
    const std::vector<i16> receivers = Deal(1);
    ASSERT_EQ(receivers.size(), 52u);
    // East (player 3) deals: South (0) first, East last.
    EXPECT_EQ(receivers.front(), 0);
    EXPECT_EQ(receivers.back(), 3);
    // Player numbers run clockwise from South, so starting at the dealer's left gives 0, 1, 2, 3
    // thirteen times over.
    for (size_t i = 0; i < 52; ++i)
        EXPECT_EQ(receivers[i], static_cast<i16>(i % 4)) << i;
    EXPECT_EQ(std::count(timed.sounds.begin(), timed.sounds.end(), TABLE_SOUND_DEAL), 52);
    for (i16 sh = 0; sh < 4; ++sh) {
        BridgeCardBunch held;
        for (BridgeCardActor* c : display->GetHandList(sh).m_cards) {
            held.AddCard(c->GetBridgeCard());
            EXPECT_EQ(c->m_shOwner, sh);
        }
        // The views are checked against the engine's own hand, with the player number turned into
        // a seat first.
        EXPECT_TRUE(held == game.bse.GetCurrentDeal().GetHand(game.GetSeatOfPlayer(sh)).GetCards()) << sh;
    }
    EXPECT_EQ(game.m_bDealing, 0);
    EXPECT_EQ(game.m_bDealLaidOut, 1);
    EXPECT_EQ(flow->GetValue(), 1);
}

TEST_F(BridgeTable, CardsTravelOnlyAbovePlaySpeedFour)
{
    // 4 and 5 are the two sides of the limit: at 4 the dealt card has no motion, at 5 it has.
    for (int speed : {0, 4, 5, 9}) {
        timed.speed = speed;
        display->ClearHands();
        StartRubber(BridgeSeat::North);
        game.HandleEventRecord(BridgeEventRecord::Deal(3));
        display->ArrangeForDeal(3);
        display->DealCardTo(2, 3, nullptr);
        BridgeCardActor* card = display->GetDealtCard();
        EXPECT_EQ(card->GetMotion() != nullptr, speed > 4) << speed;
        if (speed > 4) {
            // From North's place, at one step a tick.
            EXPECT_EQ(card->GetX(), 165) << speed;
            EXPECT_EQ(card->moveSpeed, 1);
        }
    }
}

TEST_F(BridgeTable, HandsLieInTheirOrderFromTheirOrigins)
{
    StartRubber(BridgeSeat::North);
    game.HandleEventRecord(BridgeEventRecord::Deal(1));
    display->ArrangeForDeal(1);
    game.bse.Advance();
    display->LayOutDeal(false);
    // Spades, hearts, clubs, diamonds, high to low within each suit. The cards are 20 pixels
    // apart, so the thirteenth lies at 185 + 12 * 20 = 425.
    const std::vector<std::string> south = {"AS@185,300", "10S@205,300", "8S@225,300", "AH@245,300", "QH@265,300",
                                            "8H@285,300", "2H@305,300", "8C@325,300", "2C@345,300", "QD@365,300",
                                            "10D@385,300", "6D@405,300", "4D@425,300"};
    EXPECT_EQ(Row(0), south);
    // Each card above the one before it.
    std::vector<BridgeCardActor*> cards = display->GetHandList(0).m_cards;
    for (size_t i = 1; i < cards.size(); ++i)
        EXPECT_GT(cards[i]->GetPriority(), cards[i - 1]->GetPriority());
    // West runs down in steps of 17.
    EXPECT_EQ(Row(1)[1].substr(Row(1)[1].find('@')), "@110,142");

    BridgeGameSettings s = BridgeGameSettings::Read(context.Settings());
    s.m_bReverseHandOrder = 1;
    s.Write(context.Settings());
    // A written setting shows on the table only once the hands are refreshed.
    display->RefreshHands();
    std::vector<std::string> reversed = Row(0);
    // Only the names before the '@' are compared: the places stay, and the cards swap ends, so
    // place 0 now holds 4D and place 12 holds AS.
    for (size_t i = 0; i < 13; ++i)
        EXPECT_EQ(reversed[i].substr(0, reversed[i].find('@')), south[12 - i].substr(0, south[12 - i].find('@')));

    // Twelve cards start five pixels in at the bottom; the top hand stays at its origin.
    display->GetHandList(0).RemoveCard(display->GetHandList(0).m_cards[0]);
    display->GetHandList(2).RemoveCard(display->GetHandList(2).m_cards[0]);
    display->RefreshHands();
    EXPECT_EQ(Row(0)[0].substr(Row(0)[0].find('@')), "@190,300");
    EXPECT_EQ(Row(2)[0].substr(Row(2)[0].find('@')), "@250,15");

    // With all hands shown, West's second card lies three pixels lower than it did face down, at
    // 145 instead of 142.
    timed.showAllHands = true;
    display->RefreshHands();
    EXPECT_EQ(Row(1)[1].substr(Row(1)[1].find('@')), "@110,145");
}

// Who sees which hand, by who plays and the human's part in the deal.
TEST_F(BridgeTable, TheFaceUpRule)
{
    StartRubber(BridgeSeat::North);
    game.HandleEventRecord(BridgeEventRecord::Deal(1));
    display->ArrangeForDeal(1);
    game.bse.Advance();
    display->LayOutDeal(false);
    // The role is that of the human side's South player; the label set below turns it into the
    // seat of the dummy.
    enum Role { Declarer, Dummy, Defender };
    struct Case {
        i16 whoPlays;
        Role role;
        bool showAll;
        const char* faces;  // South, West, North, East: U up, D down
    } cases[] = {
        {0, Declarer, false, "UDUD"}, {0, Dummy, false, "UDUD"},  {0, Defender, false, "UDDU"},
        {1, Declarer, false, "UDUD"}, {1, Dummy, false, "UDDD"},  {1, Defender, false, "UDDU"},
        {2, Declarer, false, "UUUU"}, {2, Dummy, false, "UUUU"},  {2, Defender, false, "UUUU"},
        {0, Dummy, true, "UUUU"},     {1, Defender, true, "UUUU"},
    };
    for (const Case& c : cases) {
        BridgeGameSettings s = BridgeGameSettings::Read(context.Settings());
        s.m_shWhoPlays = c.whoPlays;
        s.Write(context.Settings());
        timed.showAllHands = c.showAll;
        // Clears the label left by the previous case, so that a single hand is marked as dummy.
        for (i16 sh = 0; sh < 4; ++sh)
            display->ShowDummyLabel(sh, false);
        // The dummy: North when South declares, South when North declares, East when West does.
        display->ShowDummyLabel(c.role == Declarer ? 2 : c.role == Dummy ? 0 : 3, true);
        // No call has been made in this test, so the label alone tells the display who is dummy.
        // With setting 1 and South as dummy just South is face up; with setting 0 North is as
        // well.
        display->RefreshHandFaces();
        std::string faces;
        for (i16 sh = 0; sh < 4; ++sh) {
            // One face-down card is enough to make the whole hand count as D.
            bool up = true;
            for (BridgeCardActor* card : display->GetHandList(sh).m_cards)
                up = up && card->m_bFaceUp;
            faces += up ? 'U' : 'D';
        }
        EXPECT_EQ(faces, c.faces) << c.whoPlays << " " << c.role << " " << c.showAll;
    }
}

class BridgeTableClicks : public BridgeTable {
protected:
    // North declares one spade; East leads its first card; South is to follow.
    void SouthToFollow()
    {
        StartRubber(BridgeSeat::North);
        game.HandleEventRecord(BridgeEventRecord::Deal(1));
        display->ArrangeForDeal(1);
        Advance();
        display->LayOutDeal(false);
        display->RefreshHandFaces();
        // North deals and so calls first; the three passes that follow close the auction and leave
        // the lead to East, player 3.
        game.bse.AuctionCallChoose(BridgeCall(BridgeBid(BridgeBid::OneOddTrick, BridgeBid::SpadesDenomination)));
        for (int i = 0; i < 3; ++i) {
            Advance();
            game.bse.AuctionCallChoose(BridgeCall(BridgeCall::Pass));
        }
        Advance();
        game.m_pCurrentPlayer = &game.GetPlayer(3);
        // The computer leaves its lead in m_bcChosenCard; the engine learns of it only through
        // PlayCardChoose.
        game.DoAIOpeningLead();
        game.bse.PlayCardChoose(game.m_bcChosenCard);
        Advance();
        game.m_pCurrentPlayer = &game.GetPlayer(0);
        // Set by hand because no room script runs here; without it South's cards ignore clicks.
        game.m_bHumanCardAwaited = 1;
        // Drops what the opening lead produced, so the tests see just the results of their own
        // clicks.
        entry.calls.clear();
        timed.sounds.clear();
    }
    // Returns the first card of South's hand with the wanted legality against the card led, or
    // nullptr if there is none.
    BridgeCardActor* SouthCard(bool legal)
    {
        for (BridgeCardActor* card : display->GetHandList(0).m_cards)
            if (game.IsCardLegal(card->GetBridgeCard()) == legal)
                return card;
        return nullptr;
    }
    // The point of a card's left part that no card in front of it covers.
    static std::pair<i32, i32> Grab(const BridgeCardActor* card) { return {card->GetX() + 5, card->GetY() + 40}; }
};

TEST_F(BridgeTableClicks, ARightClickOnALegalCardPlaysItAtOnce)
{
    SouthToFollow();
    BridgeCardActor* card = SouthCard(true);
    ASSERT_NE(card, nullptr);
    const auto [x, y] = Grab(card);
    RightDown(x, y);
    RightUp(x, y);
    EXPECT_TRUE(game.m_bcChosenCard == card->GetBridgeCard());
    // Playing asks the flow for the card step with a wait of 0 ticks.
    EXPECT_EQ(entry.calls.back(), std::make_pair(BRIDGE_FLOW_PLAY_CARD, 0));
    EXPECT_EQ(card->GetX(), 300);
    EXPECT_EQ(card->GetY(), 215);
    EXPECT_EQ(timed.sounds, std::vector<i32>{BRIDGE_SOUND_HUMAN_CARD});
    // Lowered by the play, so a further click cannot play a second card to the same turn.
    EXPECT_EQ(game.m_bHumanCardAwaited, 0);
}

std::vector<std::string> g_boxes;
// Stands in for the real box: it notes caption and text and answers OK at once, so the test never
// waits for a user.
int RecordBox(void*, const char* text, const char* caption, u32)
{
    g_boxes.push_back(std::string(caption) + ": " + text);
    return IDOK;
}

TEST_F(BridgeTableClicks, AnIllegalCardIsRefusedOnARightClickAndADropOnTheTable)
{
    SouthToFollow();
    BridgeCardActor* card = SouthCard(false);
    ASSERT_NE(card, nullptr);
    g_boxes.clear();
    SetMessageBoxHook(RecordBox);
    const i32 startX = card->GetX();
    auto [x, y] = Grab(card);
    RightDown(x, y);
    RightUp(x, y);
    // Dropped on the middle of the table, and then on its edge, outside the play area.
    LeftDown(x, y);
    // The pointer keeps its offset within the card, here 5 and 40, so moving it to 255, 190 puts
    // the card's corner at 250, 150.
    Move(250 + (x - startX), 150 + (y - card->GetY()));
    LeftUp(250 + (x - startX), 190);
    // The card has gone back to its place in the hand, so the grab point is taken afresh.
    auto [x2, y2] = Grab(card);
    LeftDown(x2, y2);
    Move(20 + (x2 - startX), 20);
    LeftUp(20 + (x2 - startX), 20);
    SetMessageBoxHook(nullptr);
    const std::string refusal = std::string(GetText(BRIDGE_TEXT_CAPTION)) + ": " + GetText(BRIDGE_TEXT_ILLEGAL_CARD);
    // Two boxes for three attempts: the right click and the drop on the middle are refused aloud,
    // the drop on the edge just returns the card.
    EXPECT_EQ(g_boxes, (std::vector<std::string>{refusal, refusal}));
    EXPECT_TRUE(entry.calls.empty());
    EXPECT_EQ(card->GetX(), startX);
}

TEST_F(BridgeTableClicks, ADragPlaysOnlyWhenTheCardLiesWhollyInThePlayArea)
{
    // The corners include the limits. A card 54 wide and 77 high may span 145 to 482 and 109 to
    // 296; its left side at 482 - 54 = 428 still plays, and 429 does not.
    struct Case {
        i32 left, top;
        bool plays;
    } cases[] = {
        {145, 109, true}, {482 - 54, 296 - 77, true}, {144, 150, false},
        {483 - 54, 150, false}, {200, 108, false}, {200, 297 - 77, false},
    };
    for (const Case& c : cases) {
        // Every case needs a fresh turn, since a successful drop uses up the awaited card.
        SouthToFollow();
        BridgeCardActor* card = SouthCard(true);
        const i32 startX = card->GetX();
        const i32 startPriority = card->GetPriority();
        const auto [x, y] = Grab(card);
        LeftDown(x, y);
        Move(c.left + (x - startX), c.top + (y - card->GetY()));
        LeftUp(c.left + (x - startX), c.top + 40);
        EXPECT_EQ(!entry.calls.empty(), c.plays) << c.left << "," << c.top;
        if (!c.plays) {
            EXPECT_EQ(card->GetX(), startX);
            // The card must also return to its depth in the hand, or it would overlap its
            // neighbours wrongly.
            EXPECT_EQ(card->GetPriority(), startPriority);
        }
        display->ClearHands();
    }
}

TEST_F(BridgeTableClicks, NoCardAnswersWhenNoHumanCardIsAwaited)
{
    SouthToFollow();
    game.m_bHumanCardAwaited = 0;
    BridgeCardActor* south = SouthCard(true);
    auto [x, y] = Grab(south);
    vekEvent e = RightDown(x, y);
    RightUp(x, y);
    EXPECT_TRUE(entry.calls.empty());
    // Nor while the deal runs.
    game.m_bHumanCardAwaited = 1;
    // The card is awaited again here, so the running deal alone has to block the click.
    game.m_bDealing = 1;
    RightDown(x, y);
    RightUp(x, y);
    EXPECT_TRUE(entry.calls.empty());
    game.m_bDealing = 0;
    // A press on a computer's card is taken and does nothing.
    BridgeCardActor* west = display->GetHandList(1).m_cards.back();
    e = LeftDown(west->GetX() + 5, west->GetY() + 5);
    EXPECT_TRUE(e.claimed);
    LeftUp(west->GetX() + 5, west->GetY() + 5);
    EXPECT_TRUE(entry.calls.empty());
}

TEST_F(BridgeTableClicks, ComputerCardsTravelAndTheTrickIsSweptToItsWinner)
{
    // Set before the auction and lead, so East's card is already played at a speed where cards
    // travel.
    timed.speed = 6;
    SouthToFollow();
    // South's card, then West's and North's by the computer.
    game.SubmitEvent(BridgeEventRecord::Card(SouthCard(true)->GetBridgeCard()));
    game.bse.PlayCardChoose(game.m_bcChosenCard);
    Advance();
    game.m_pCurrentPlayer = &game.GetPlayer(1);
    timed.sounds.clear();
    game.DoAIPlay();
    BridgeCardActor* west = display->GetTrickCard(1);
    ASSERT_NE(west, nullptr);
    // The view starts moving as soon as the computer has chosen, before the engine is given the
    // card.
    EXPECT_NE(west->GetMotion(), nullptr);
    EXPECT_EQ(west->moveSpeed, 6);
    EXPECT_EQ(timed.sounds, std::vector<i32>{TABLE_SOUND_PLAY});
    for (int i = 0; i < 200 && west->GetMotion(); ++i)
        Tick();
    EXPECT_EQ(west->GetX(), 230);
    EXPECT_EQ(west->GetY(), 165);
    game.bse.PlayCardChoose(game.m_bcChosenCard);
    Advance();
    game.m_pCurrentPlayer = &game.GetPlayer(2);
    game.DoAIPlay();
    game.bse.PlayCardChoose(game.m_bcChosenCard);
    Advance();
    // Stops at the end of the trick, before the engine moves on from it, or at a pending choice if
    // that comes first.
    while (game.bse.GetCurrentState() != BridgeState::PlayTrickEnd && !game.bse.IsCallOrCardChoose())
        game.bse.Advance();
    // Lets North's card finish its way, so that the sweep starts from a settled trick.
    for (int i = 0; i < 200; ++i)
        Tick();
    // At speed 1 cards do not travel, so the swept trick is expected at the winner's place without
    // another tick.
    timed.speed = 1;
    display->SweepTrick();
    const i16 winner = display->GetTrickWinnerPlayer();
    const TableSeatLayout& seat = GetTableSeat(kBridgeTable, winner);
    // All four cards gather at one point, the character position of the winner's seat, whoever
    // played them.
    for (i16 sh = 0; sh < 4; ++sh) {
        EXPECT_EQ(display->GetTrickCard(sh)->GetX(), seat.characterX);
        EXPECT_EQ(display->GetTrickCard(sh)->GetY(), seat.characterY);
    }
    // The sweep must also send the script on to the step that hides the trick.
    EXPECT_EQ(flow->GetValue(), BRIDGE_FLOW_HIDE_TRICK);
}

}  // namespace
