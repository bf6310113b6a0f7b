// The human's four questions at the poker table, answered with the mouse and the keys: the bet
// dialog's chips and limits, the make-play dialog's two layouts and its live buttons, the discard
// dialog's marks and limit, and the ante gate between hands.
#include "PokerRoomTestSupport.h"

#include "base/MessageTexts.h"
#include "games/poker/table/PokerBaseballDialog.h"
#include "games/poker/table/PokerBetDialog.h"
#include "games/poker/table/PokerDeclareDialogs.h"
#include "games/poker/table/PokerHandDialogs.h"
#include "games/poker/table/PokerResources.h"
#include "games/poker/table/PokerTrashDialogs.h"
#include "support/TextFit.h"
#include "veklib/vekRect.h"
#include "veklib/vekView.h"

#include <string>
#include <vector>

namespace {

// A null text item reads as "(none)", so a comparison fails with a readable value instead of
// dereferencing null.
std::string Text(vekText* text) { return text ? text->GetText() : "(none)"; }
// Builds what the bet line shows at a limit: the amount, a space, then the message text of the tag
// in parentheses.
std::string Tagged(const char* money, i32 tag) { return std::string(money) + " (" + GetText(tag) + ")"; }

class PokerDialogsTest : public PokerRoomTest {
protected:
    // Leaves the table with the ante gate waiting, the starting point of the tests below. Eight
    // seats unless the test needs fewer.
    void EnterAtAnte(int players = 8)
    {
        Enter(players);
        ASSERT_TRUE(RunUntil([] { return AnteWaiting(); }, 100));
    }
    // The gate put aside, so that a question alone is on the table.
    void SetAnteAside()
    {
        // The flag goes before the dialog closes: a gate that is closed while still pending opens
        // again on the next tick, and the Tick below would bring it straight back.
        bAntePending = false;
        pokerRoom->GetAnteDialog()->Close();
        Tick();
    }
    // Opens the room's own bet dialog and hands it back by reference. A second call reaches the
    // same object, so a reference kept from an earlier call still shows the reopened dialog.
    BetDialog& OpenBet(i32 chips, i32 minimum, i32 maximum, i32 initial)
    {
        // The room is told to prepare the dialog before its pointer is fetched and dereferenced.
        pokerRoom->PrepareDialog(POKER_DIALOG_BET);
        BetDialog& d = *pokerRoom->GetBetDialog();
        // The bet label is set before each open, so a raise label left by an earlier use does not
        // carry over. A test that wants the raise label sets it after this helper returns.
        d.SetBetLabel();
        d.Open(chips, minimum, maximum, initial);
        Tick();
        return d;
    }
    // Passes its arguments straight to the dialog in the same order. For raiseAmount the cases use
    // -1 where it does not hold the raise back and 0 where no raise can be afforded; highlight is
    // 0 for none or the button 1 to 3 to frame.
    MakePlayDialog& OpenMakePlay(i32 chips, i32 toCall, bool raisePossible, bool checkOrBet, i32 raiseAmount,
                                 bool raiseLabel, bool cannotOpen, i16 highlight)
    {
        pokerRoom->PrepareDialog(POKER_DIALOG_MAKEPLAY);
        MakePlayDialog& d = *pokerRoom->GetMakePlayDialog();
        d.Open(chips, toCall, raisePossible, checkOrBet, raiseAmount, raiseLabel, cannotOpen, highlight);
        Tick();
        return d;
    }
    // Five cards in the human's hand, face up on the table.
    PokerPlayer& DealHumanHand()
    {
        // Shuffled for a new deal first, then five single cards go to seat 0, so the hand has
        // exactly the five cards that the discard dialog's buttons show.
        G().ShuffleForDeal(true);
        PokerPlayer& human = *G().GetPlayer(0);
        for (int k = 0; k < 5; ++k)
            G().DealCards(&human, 1, false, false, 0, false);
        G().ArrangeHands(-1, true);
        human.ShowCards(true);
        // Refreshed once the cards are arranged and face up, because the tests compare the
        // dialog's card buttons with the view and cel of the table's card actors.
        pokerRoom->RefreshDisplay();
        Tick();
        return human;
    }
    // The suggested array holds five flags in hand order, not in button order; null starts with
    // nothing marked.
    DiscardDialog& OpenDiscard(const bool* suggested, int limit = 3)
    {
        pokerRoom->PrepareDialog(POKER_DIALOG_DISCARD);
        DiscardDialog& d = *pokerRoom->GetDiscardDialog();
        d.Open(G().GetPlayer(0), limit, suggested);
        Tick();
        return d;
    }
    // The room keeps one answer entry per dialog kind. Opening a dialog sets its entry to 0, so 0
    // means that nothing has been pressed yet.
    static i16 Answer(int kind) { return pokerRoom->shDialogAnswer[kind]; }
    // Copies the five flags so that one comparison covers the whole set. Flag i belongs to button
    // i, which shows hand position 4 - i, so the order is the reverse of the hand's.
    static std::vector<bool> Marks()
    {
        return std::vector<bool>(pokerRoom->bDiscardMarks, pokerRoom->bDiscardMarks + 5);
    }
    // Each overflowing text becomes a failure of its own, carrying the name given here, and the
    // test goes on.
    void ExpectTidy(vekPlane* dialog, const std::string& name)
    {
        for (const std::string& finding : textfit::FindOverflows(dialog, name))
            ADD_FAILURE() << finding;
    }
};

// ---- Bet ----

TEST_F(PokerDialogsTest, BetChipsKeepToTheLimitsAndTheChipsLeft)
{
    EnterAtAnte();
    SetAnteAside();
    // One input and the state expected right after it. The bet is the bare amount; the tag, when
    // there is one, is added in the loop. A bet of zero reads as an empty string, not as "$0".
    struct Step {
        char how;  // 'L' click, 'R' right click, 'K' key
        int chip;  // chip index, or the key
        const char* bet;
        i32 tag;  // 0 none
        const char* chips;
        // A chip answers with its own face value, whether it was added, taken off or held back by
        // a limit: $500 pressed at 50 answers 500 though the bet grows by 200. A refused Enter
        // leaves the last answer standing.
        i16 answer;
    };
    struct Case {
        const char* name;
        i32 chips, minimum, maximum, initial;
        const char* openBet;
        const char* openChips;
        std::vector<Step> steps;
    };
    // In the first case $1 on an empty bet is under the minimum of 50 and becomes 50, leaving 950;
    // $500 more would make 550 and stops at 250, leaving 750. Taking chips off works the other
    // way: 60 - 5 = 55 stands, but 60 - 25 = 35 is below 50 and clears the bet. With 30 chips the
    // bet stops at 30, which is still under the minimum, so Enter is refused. A maximum of 0 or
    // less sets no limit.
    const std::vector<Case> cases = {
        {"the first chip lifts to the minimum, a large one stops at the maximum", 1000, 50, 250, 0, "", "$1,000",
         {{'L', 0, "$50", POKER_TEXT_AT_MINIMUM, "$950", 1},
          {'L', 4, "$250", POKER_TEXT_AT_MAXIMUM, "$750", 500},
          {'L', 1, "$250", POKER_TEXT_AT_MAXIMUM, "$750", 5},
          {'L', 7, "$250", POKER_TEXT_AT_MAXIMUM, "$750", 25000}}},
        {"a chip off a bet at the minimum clears it", 1000, 50, 250, 0, "", "$1,000",
         {{'L', 0, "$50", POKER_TEXT_AT_MINIMUM, "$950", 1}, {'R', 0, "", 0, "$1,000", 1}}},
        {"off 60: $5 leaves 55, $25 clears", 1000, 50, 250, 60, "$60", "$940",
         {{'R', 1, "$55", 0, "$945", 5}, {'R', 2, "", 0, "$1,000", 25}}},
        {"chips short of the minimum stop at the chips", 30, 50, 250, 0, "", "$30",
         {{'L', 0, "$30", 0, "$0", 1}, {'L', 3, "$30", 0, "$0", 100}, {'K', 13, "$30", 0, "$0", 100}}},
        {"an initial bet above the chips is all of them", 100, 50, 250, 500, "$100", "$0", {}},
        {"no maximum: the chips alone limit", 100000, 50, 0, 0, "", "$100,000",
         {{'L', 7, "$25,000", 0, "$75,000", 25000},
          {'L', 7, "$50,000", 0, "$50,000", 25000},
          {'K', '8', "$75,000", 0, "$25,000", 25000},
          {'K', '8', "$100,000", 0, "$0", 25000},
          {'K', '8', "$100,000", 0, "$0", 25000}}},
        {"a maximum below 0 is none", 3000, 50, -5, 0, "", "$3,000",
         {{'L', 5, "$1,000", 0, "$2,000", 1000}, {'L', 5, "$2,000", 0, "$1,000", 1000}}},
        {"keys: 4 adds $100, $ takes it off, 0 clears", 5000, 50, 2500, 0, "", "$5,000",
         {{'K', '4', "$100", 0, "$4,900", 100},
          {'K', '4', "$200", 0, "$4,800", 100},
          {'K', '$', "$100", 0, "$4,900", 100},
          {'K', '4', "$200", 0, "$4,800", 100},
          {'K', '0', "", 0, "$5,000", -200}}},
        {"the same amount at both limits reads as the maximum", 1000, 100, 100, 0, "", "$1,000",
         {{'L', 2, "$100", POKER_TEXT_AT_MAXIMUM, "$900", 25}}},
    };
    // Taken by reference on purpose: the screenshot below finds the first case by its address,
    // which a copy would not share.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BetDialog& d = OpenBet(c.chips, c.minimum, c.maximum, c.initial);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(Answer(POKER_DIALOG_BET), 0);
        EXPECT_EQ(Text(d.betText), c.openBet);
        EXPECT_EQ(Text(d.chipsText), c.openChips);
        for (const Step& s : c.steps) {
            if (s.how == 'K') {
                // For a key step the chip field holds the key code itself, such as '4' or 13 for
                // Enter.
                Key(static_cast<u8>(s.chip));
            } else {
                i32 x, y;
                WindowPoint(d.chipButtons[s.chip], -1, -1, &x, &y);
                // Left and right steps press the same point; the last argument alone tells them
                // apart.
                Click(x, y, s.how == 'R');
            }
            Tick();
            const std::string bet = s.tag ? Tagged(s.bet, s.tag) : std::string(s.bet);
            EXPECT_EQ(Text(d.betText), bet) << s.how << s.chip;
            EXPECT_EQ(Text(d.chipsText), s.chips) << s.how << s.chip;
            EXPECT_EQ(Answer(POKER_DIALOG_BET), s.answer) << s.how << s.chip;
            // Money moves between the bet and the chips but is not made or lost: the two add up to
            // the opening chips after each step, as 250 + 750 = 1,000 does.
            EXPECT_EQ(d.GetBet() + d.GetChips(), c.chips);
            // OK refused below the minimum: the dialog stays.
            EXPECT_TRUE(d.IsOpen());
        }
        // Measured after the last step, when the texts carry their final amounts and tags.
        ExpectTidy(&d, c.name);
        if (&c == &cases[0]) {
            ASSERT_TRUE(WriteFrame("poker-dialog-bet-at-maximum"));
        }
    }
    // The raise's label, with the largest amounts.
    BetDialog& d = OpenBet(2345678, 50, 0, 0);
    // Set after OpenBet, which puts the bet label in place first.
    d.SetRaiseLabel();
    // Three $25,000 chips without a tick between them must all count: 2,345,678 - 75,000 leaves
    // 2,270,678.
    for (int k = 0; k < 3; ++k)
        Key('8');
    Tick();
    EXPECT_EQ(Text(d.betText), "$75,000");
    EXPECT_EQ(Text(d.chipsText), "$2,270,678");
    EXPECT_EQ(Text(d.modeText), GetText(POKER_TEXT_RAISE_MODE));
    ExpectTidy(&d, "raise");
    ASSERT_TRUE(WriteFrame("poker-dialog-bet-raise"));
    // The list holds the reports made during the test. Comparing with an empty list, rather than
    // asking for its size, prints their texts when it fails.
    EXPECT_EQ(recordedAsserts, std::vector<std::string>{});
}

TEST_F(PokerDialogsTest, OkWithoutChipsSaysTheBetOrRaiseNeedsThem)
{
    EnterAtAnte();
    SetAnteAside();
    // The raise goes first, so the second pass also shows that opening for a bet replaces the
    // raise label and its wording.
    for (bool raise : {true, false}) {
        SCOPED_TRACE(raise ? "raise" : "bet");
        BetDialog& d = OpenBet(5000, 50, 2500, 0);
        if (raise)
            d.SetRaiseLabel();
        EXPECT_FALSE(d.IsNeedsChipsShown());
        // With an initial amount of 0 nothing is bet yet, so OK stands below the minimum of 50.
        Click(d.okButton);
        Tick();
        // Refused, and said where the amount stands.
        EXPECT_TRUE(d.IsOpen());
        ASSERT_TRUE(d.IsNeedsChipsShown());
        EXPECT_EQ(Text(d.needsChipsText), GetText(raise ? POKER_TEXT_RAISE_NEEDS_CHIPS : POKER_TEXT_BET_NEEDS_CHIPS));
        // The words and the amount share one place, so one is hidden while the other shows.
        EXPECT_FALSE(d.betText->IsVisible());
        ExpectTidy(&d, raise ? "raise needs chips" : "bet needs chips");
        if (raise) {
            ASSERT_TRUE(WriteFrame("poker-dialog-raise-needs-chips"));
        }
        // A chip puts the amount back in its place; Clear and OK say it again.
        Key('4');
        Tick();
        EXPECT_FALSE(d.IsNeedsChipsShown());
        EXPECT_TRUE(d.betText->IsVisible());
        EXPECT_EQ(Text(d.betText), "$100");
        // Clear brings the bet back to zero and Enter then stands for OK. The words are checked
        // after both keys, so this covers the pair and not Clear by itself.
        Key('0');
        Tick();
        Key(13);
        Tick();
        EXPECT_TRUE(d.IsOpen());
        EXPECT_TRUE(d.IsNeedsChipsShown());
        // Opened again, the dialog starts without the words.
        d.Close();
        // The returned reference is dropped because d is the same dialog.
        OpenBet(5000, 50, 2500, 0);
        EXPECT_FALSE(d.IsNeedsChipsShown());
        d.Close();
    }
    EXPECT_EQ(recordedAsserts, std::vector<std::string>{});
}

TEST_F(PokerDialogsTest, AHeldChipRepeatsAfterTheDelayAndARightPressActsOnceOnThePress)
{
    EnterAtAnte();
    SetAnteAside();
    BetDialog& d = OpenBet(100000, 50, 0, 0);
    vekButton* hundred = d.chipButtons[3];
    i32 x, y;
    WindowPoint(hundred, -1, -1, &x, &y);
    // Pressed and not released, so the button stays held through the loop below.
    MouseDown(x, y);
    // Collects the tick numbers at which the bet rose, from which the delay and the spacing are
    // read.
    std::vector<int> grew;
    i32 last = d.GetBet();
    // 200 ticks hold exactly three repeats: with the first at 60 the others fall at 126 and 192,
    // and a fourth would wait until 258.
    for (int t = 1; t <= 200; ++t) {
        Tick();
        if (d.GetBet() != last)
            grew.push_back(t);
        last = d.GetBet();
    }
    // The engine's repeat: the delay after the press, then the delay and the rate again.
    ASSERT_FALSE(grew.empty());
    // One tick of leeway for the first repeat; the gaps after it are exact.
    EXPECT_GE(grew[0], 60);
    EXPECT_LE(grew[0], 61);
    // Has to stop the test on a mismatch, since the next lines index the second and third entries.
    ASSERT_EQ(grew.size(), 3u);
    EXPECT_EQ(grew[1] - grew[0], 66);
    EXPECT_EQ(grew[2] - grew[1], 66);
    // Three repeats of $100 and nothing more: the left press itself adds no chip.
    EXPECT_EQ(d.GetBet(), 300);
    MouseUp(x, y);
    Tick();
    EXPECT_EQ(d.GetBet(), 400) << "the release inside adds the chip once more";

    // A right press takes the chip off at once; holding and letting go do nothing more.
    MouseDown(x, y, true);
    // Read before any tick has run, which shows that the press itself took the chip off.
    EXPECT_EQ(d.GetBet(), 300);
    // Longer than the first delay plus one repeat, 61 + 66 = 127 ticks, so a right press that
    // repeated would show up here.
    Ticks(150);
    EXPECT_EQ(d.GetBet(), 300);
    MouseUp(x, y, true);
    Tick();
    EXPECT_EQ(d.GetBet(), 300);
    EXPECT_EQ(Text(d.chipsText), "$99,700");
}

// ---- Make play ----

TEST_F(PokerDialogsTest, MakePlayLaysOutAndEnablesByTheBettingSituation)
{
    EnterAtAnte();
    SetAnteAside();
    // The expected raise states rest on this sum. With $320 and $300 to call, $20 is left, which
    // is under the $50 minimum, so Raise is disabled. A different minimum would change what the
    // cases mean.
    ASSERT_EQ(G().GetLimitMinimumBet() * G().GetChipValue(), 50);
    // The first group is passed to Open as it stands; the second is what the dialog must show for
    // it.
    struct Case {
        const char* name;
        i32 chips, toCall;
        bool raisePossible, checkOrBet;
        i32 raiseAmount;
        // raiseLabel is an input that asks for the word Raise where Open would stand, while
        // raiseLabel2 below is the message tag expected on the button.
        bool raiseLabel, cannotOpen;
        i16 highlight;
        // Expected.
        i32 background, rowY;
        i32 callLabel, raiseLabel2;
        bool raiseEnabled;
        const char* toCallText;
        const char* chipsText;
        // Can differ from the highlight asked for: a suggested raise that is disabled moves the
        // frame to button 1, the call.
        int framed;  // 0 none, else the button 1..3
    };
    // The amount to call is shown no larger than the chips: $500 asked of a player with $200 reads
    // "$200". Raise is off when too little is left after the call, when no raise is possible or
    // when the raise amount is 0; with nothing to call, it is cannotOpen that turns the button
    // off. The case with raiseLabel set shows Check beside Raise.
    const std::vector<Case> cases = {
        {"nothing to call", 5000, 0, false, true, -1, false, false, 0, POKER_VIEW_QUESTION_SHORT, 84, POKER_TEXT_CHECK,
         POKER_TEXT_OPEN, true, "", "$5,000", 0},
        {"cannot open", 5000, 0, false, true, -1, false, true, 0, POKER_VIEW_QUESTION_SHORT, 84, POKER_TEXT_CHECK,
         POKER_TEXT_OPEN, false, "", "$5,000", 0},
        {"$300 to call with $320", 320, 300, true, false, -1, false, false, 0, POKER_VIEW_HAND_QUESTION, 123, POKER_TEXT_CALL,
         POKER_TEXT_RAISE, false, "$300", "$320", 0},
        {"$500 to call with $200", 200, 500, true, false, -1, false, false, 0, POKER_VIEW_HAND_QUESTION, 123, POKER_TEXT_CALL,
         POKER_TEXT_RAISE, false, "$200", "$200", 0},
        {"no check and no raise possible", 5000, 100, false, false, -1, false, false, 0, POKER_VIEW_HAND_QUESTION, 123,
         POKER_TEXT_CALL, POKER_TEXT_RAISE, false, "$100", "$5,000", 0},
        {"a raise possible", 5000, 100, true, false, -1, false, false, 2, POKER_VIEW_HAND_QUESTION, 123, POKER_TEXT_CALL,
         POKER_TEXT_RAISE, true, "$100", "$5,000", 2},
        {"no raise affordable", 5000, 100, true, false, 0, false, false, 0, POKER_VIEW_HAND_QUESTION, 123, POKER_TEXT_CALL,
         POKER_TEXT_RAISE, false, "$100", "$5,000", 0},
        {"the suggested raise disabled frames the call", 320, 300, true, false, -1, false, false, 2, POKER_VIEW_HAND_QUESTION,
         123, POKER_TEXT_CALL, POKER_TEXT_RAISE, false, "$300", "$320", 1},
        {"the fold suggested", 5000, 0, false, true, -1, true, false, 3, POKER_VIEW_QUESTION_SHORT, 84, POKER_TEXT_CHECK,
         POKER_TEXT_RAISE, true, "", "$5,000", 3},
    };
    // A reference is needed here, as the frame's number is worked out from the element's address.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakePlayDialog& d = OpenMakePlay(c.chips, c.toCall, c.raisePossible, c.checkOrBet, c.raiseAmount,
                                         c.raiseLabel, c.cannotOpen, c.highlight);
        EXPECT_EQ(Answer(POKER_DIALOG_MAKEPLAY), 0);
        EXPECT_EQ(d.GetBackgroundViewNumber(), c.background);
        vekButton* buttons[3] = {d.callCheckButton, d.raiseOpenButton, d.foldButton};
        // The columns are the same in both layouts; the row alone moves.
        const i32 xs[3] = {35, 125, 215};
        for (int b = 0; b < 3; ++b) {
            EXPECT_EQ(buttons[b]->GetX(), xs[b]);
            EXPECT_EQ(buttons[b]->GetY(), c.rowY);
            EXPECT_TRUE(buttons[b]->IsVisible());
            // Moved with the button, each label lies where a fresh layout puts it.
            vekText* label = buttons[b]->GetLabel();
            // Read before LayoutLabel runs, because that call places the label anew and would hide
            // a label left behind by the move.
            const i32 left = label->GetLeft(), top = label->GetTop();
            buttons[b]->LayoutLabel();
            EXPECT_EQ(label->GetLeft(), left) << b;
            EXPECT_EQ(label->GetTop(), top) << b;
        }
        EXPECT_STREQ(d.callCheckButton->GetLabelText(), GetText(c.callLabel));
        EXPECT_STREQ(d.raiseOpenButton->GetLabelText(), GetText(c.raiseLabel2));
        EXPECT_EQ(d.raiseOpenButton->IsEnabled(), c.raiseEnabled);
        EXPECT_TRUE(d.callCheckButton->IsEnabled());
        EXPECT_TRUE(d.foldButton->IsEnabled());
        EXPECT_EQ(Text(d.toCallValue), c.toCallText);
        // An empty expected text also means that the amount and its caption are hidden, not merely
        // blank.
        EXPECT_EQ(d.toCallValue->IsVisible(), c.toCallText[0] != 0);
        EXPECT_EQ(d.toCallLabel->IsVisible(), c.toCallText[0] != 0);
        EXPECT_EQ(Text(d.chipsValue), c.chipsText);
        // The dividing lines follow the layout: the upper one shows with the row at 84, the lower
        // one with the row at 123.
        EXPECT_EQ(d.upperLine[0]->IsVisible(), c.rowY == 84);
        EXPECT_EQ(d.lowerLine[0]->IsVisible(), c.rowY == 123);
        EXPECT_EQ(d.highlight->IsVisible(), c.framed != 0);
        if (c.framed) {
            // The frame starts 2 pixels left of and above its button, so around the call button at
            // 35, 123 it stands at 33, 121.
            EXPECT_EQ(d.highlight->GetX(), buttons[c.framed - 1]->GetX() - 2);
            EXPECT_EQ(d.highlight->GetY(), buttons[c.framed - 1]->GetY() - 2);
        }
        EXPECT_EQ(Text(d.potValue), G().GetPotText());
        ExpectTidy(&d, c.name);
        // The index in the vector numbers the frames, so inserting a case renumbers those after
        // it.
        ASSERT_TRUE(WriteFrame(std::string("poker-dialog-make-play-") + std::to_string(&c - cases.data())));
    }

    // Checked here and not at the end, because the pot question below brings a report of its own.
    EXPECT_EQ(recordedAsserts, std::vector<std::string>{});

    // The pot's own question (its amount asked outside a betting round, which the pot reports):
    // no chips, so nothing to call and no chips shown.
    G().thePot.Initialize(8);
    MakePlayDialog& d = *pokerRoom->GetMakePlayDialog();
    d.OpenFromPot();
    Tick();
    EXPECT_EQ(d.GetBackgroundViewNumber(), POKER_VIEW_QUESTION_SHORT);
    EXPECT_EQ(Text(d.chipsValue), "");
    EXPECT_FALSE(d.toCallValue->IsVisible());
    // The unbuilt help button answers 4 and nothing more.
    HelpButton help(&d);
    // Called directly, since this button is made by the test and is not on the dialog to be
    // clicked.
    help.Click();
    EXPECT_EQ(Answer(POKER_DIALOG_MAKEPLAY), 4);
    // Unlike the fold, this answer leaves the dialog open.
    EXPECT_TRUE(d.IsOpen());
}

TEST_F(PokerDialogsTest, RaiseAndOpenKeysAnswerOnlyWhileTheButtonIsLive)
{
    // A real hand is played here, so the gate stays up and is answered by the key below.
    EnterAtAnte(2);
    Key('a');
    // The flow must be waiting on this very question: the fold further down has to reach a running
    // hand, not just a dialog.
    ASSERT_TRUE(RunUntil([] { return F().IsWaitingOnHuman() && F().Question().kind == POKER_DIALOG_MAKEPLAY; }, 20000));
    MakePlayDialog& d = *pokerRoom->GetMakePlayDialog();
    ASSERT_TRUE(d.IsOpen());
    // The same question with the raise disabled (a hand that may not open).
    const PokerQuestion q = F().Question();
    // Opened again over the flow's own question with cannotOpen set to true. The flow is still
    // waiting, so a valid key goes on to answer it.
    d.Open(q.chips, q.toCall, q.raisePossible, q.checkOrBetPossible, q.raiseLimit, false, true, 0);
    Tick();
    ASSERT_FALSE(d.raiseOpenButton->IsEnabled());
    // Both cases of the raise and open keys are tried, along with two keys that are chips in the
    // bet dialog. While the button is disabled they must leave the answer at 0.
    for (char key : {'r', 'o', 'R', 'O', '$', '4'}) {
        Key(static_cast<u8>(key));
        Tick();
        EXPECT_TRUE(d.IsOpen()) << key;
        EXPECT_EQ(Answer(POKER_DIALOG_MAKEPLAY), 0) << key;
    }
    // Upper case is the same key; it answers once and the flow goes on.
    Key('F');
    // Read without a tick in between: the key closes the dialog and records the answer at once.
    EXPECT_FALSE(d.IsOpen());
    EXPECT_EQ(Answer(POKER_DIALOG_MAKEPLAY), POKER_ANSWER_FOLD);
    // The answer arrives in the flow's own entry as well as in the room's.
    EXPECT_EQ(F().shDialogAnswer[POKER_DIALOG_MAKEPLAY], POKER_ANSWER_FOLD);
    EXPECT_FALSE(F().IsWaitingOnHuman());
    // A second press finds no dialog.
    Key('F');
    // The fold reaches the player's status while the flow runs on, so it is waited for. This also
    // shows that the second press did no harm to the hand.
    EXPECT_TRUE(RunUntil([] { return G().GetPlayer(0)->GetPlayerStatus() == PokerPlayer::FOLDED; }, 200));
    EXPECT_EQ(recordedAsserts, std::vector<std::string>{});
}

// ---- Discard ----

TEST_F(PokerDialogsTest, DiscardMarksUpToTheLimitByClickKeyAndRightPress)
{
    EnterAtAnte();
    SetAnteAside();
    PokerPlayer& human = DealHumanHand();
    DiscardDialog& d = OpenDiscard(nullptr);
    // Button i shows the card at hand position 4 - i.
    for (int i = 0; i < 5; ++i) {
        // View and cel together pick the card's picture, so equal values mean that the button
        // shows the same card as the table.
        PokerCardActor* actor = pokerRoom->GetDisplay()->CardActor(human.GetHand()[static_cast<size_t>(4 - i)]);
        EXPECT_EQ(d.cardButtons[i]->GetView(), actor->GetView()) << i;
        EXPECT_EQ(d.cardButtons[i]->GetCel(), actor->GetCel()) << i;
        // Button 4 is leftmost at 14 and button 0 rightmost at 14 + 61 * 4 = 258, which puts the
        // cards in hand order from left to right.
        EXPECT_EQ(d.cardButtons[i]->GetX(), 14 + 61 * (4 - i));
        EXPECT_EQ(Text(d.cardLabels[i]), GetText(POKER_TEXT_HOLD));
    }
    ASSERT_TRUE(WriteFrame("poker-dialog-discard-open"));
    ExpectTidy(&d, "discard");
    // Takes a hand position counted from the left and clicks the button that shows it, so position
    // 0 is button 4.
    auto clickPosition = [&](int p) { Click(d.cardButtons[4 - p]); Tick(); };
    // Positions 0, 2 and 4 marked; a fourth refused but told.
    clickPosition(0);
    clickPosition(2);
    clickPosition(4);
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, true, false, true}));
    EXPECT_EQ(d.nDiscardCount, 3);
    clickPosition(1);
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, true, false, true}));
    // The answer is the button's number plus one and is written even when the mark is refused:
    // position 1 is button 3, which gives 4.
    EXPECT_EQ(Answer(POKER_DIALOG_DISCARD), 4) << "button 3 shows position 1";
    EXPECT_EQ(Text(d.cardLabels[4]), GetText(POKER_TEXT_DISCARD));
    EXPECT_TRUE(d.discardMarkers[4]->IsVisible());
    ASSERT_TRUE(WriteFrame("poker-dialog-discard-marked"));
    // Unmarking the third card lets the fourth in.
    clickPosition(2);
    // Position 2 was flag 2, now cleared, and position 1 is flag 3. The count goes from 3 to 2 and
    // back to 3.
    clickPosition(1);
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false, true, true}));

    // Keys: "1" is the leftmost card (flag 4), "5" the rightmost (flag 0).
    d.Open(&human, 3, nullptr);
    Tick();
    Key('1');
    Tick();
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false, false, true}));
    Key('5');
    Tick();
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false, false, true}));
    // Key "5" is button 0, so the answer is 0 + 1.
    EXPECT_EQ(Answer(POKER_DIALOG_DISCARD), 1);
    // The same key again takes the mark off; keys toggle as clicks do.
    Key('1');
    Tick();
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false, false, false}));

    // A right press toggles at once; holding it and the release do nothing more.
    i32 x, y;
    WindowPoint(d.cardButtons[2], -1, -1, &x, &y);
    MouseDown(x, y, true);
    // Checked before a tick runs, so the press itself made the mark.
    EXPECT_TRUE(pokerRoom->bDiscardMarks[2]);
    // Held long enough for a repeating button to toggle the mark back.
    Ticks(120);
    MouseUp(x, y, true);
    Tick();
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, true, false, false}));

    // Suggested cards start marked; one more may be marked at a limit of 3.
    const bool suggested[5] = {true, true, false, false, false};
    d.Open(&human, 3, suggested);
    Tick();
    // Suggestions come in hand order and marks in button order: positions 0 and 1 become flags 4
    // and 3.
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false, true, true}));
    EXPECT_EQ(d.nDiscardCount, 2);
    EXPECT_EQ(Text(d.cardLabels[4]), GetText(POKER_TEXT_DISCARD));
    EXPECT_EQ(Text(d.cardLabels[3]), GetText(POKER_TEXT_DISCARD));
    EXPECT_EQ(Text(d.cardLabels[2]), GetText(POKER_TEXT_HOLD));
    // Position 4 takes the last free place, flag 0. The click on position 3 that follows is over
    // the limit and changes nothing but the answer, which becomes 2 for button 1.
    clickPosition(4);
    clickPosition(3);
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false, true, true}));
    EXPECT_EQ(Answer(POKER_DIALOG_DISCARD), 2);
    EXPECT_EQ(recordedAsserts, std::vector<std::string>{});
}

// ---- The ante gate ----

TEST_F(PokerDialogsTest, TwoSeatsRefuseTheSitOutAndDealNothing)
{
    EnterAtAnte(2);
    AnteDialog& d = *pokerRoom->GetAnteDialog();
    ASSERT_TRUE(WriteFrame("poker-dialog-ante"));
    ExpectTidy(&d, "ante");
    EXPECT_TRUE(pokerRoom->GetMenuItemEnabled(100006)) << "saving is open at the ante";
    // Kept to compare with later: a refused sit-out leaves the count alone, and the ante raises it
    // by one.
    const int hands = G().GetHandsPlayed();
    // Emptied first, so the single box expected below can only come from the click on Sit Out.
    recordedBoxes.clear();
    Click(d.sitOutButton);
    Tick();
    // Must hold before the first entry is read.
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].text, GetText(POKER_TEXT_CANNOT_SIT_OUT));
    EXPECT_EQ(recordedBoxes[0].caption, GetText(POKER_TEXT_CANNOT_SIT_OUT_CAPTION));
    EXPECT_TRUE(AnteWaiting());
    EXPECT_EQ(G().GetHandsPlayed(), hands);
    EXPECT_FALSE(F().IsRunning());
    // Gives a deal started by mistake time to show before the hand is looked at.
    Ticks(30);
    EXPECT_EQ(G().GetPlayer(0)->GetHand().size(), 0u) << "nothing is dealt";
    // "a" antes.
    Key('a');
    Tick();
    EXPECT_FALSE(d.IsOpen());
    EXPECT_FALSE(bAntePending);
    // The ante answers 1; sitting out answers 2.
    EXPECT_EQ(Answer(POKER_DIALOG_ANTE), 1);
    EXPECT_EQ(G().GetHandsPlayed(), hands + 1);
    EXPECT_EQ(G().GetPlayer(0)->GetPlayerStatus(), PokerPlayer::ACTIVE);
    EXPECT_FALSE(pokerRoom->GetMenuItemEnabled(100006)) << "no saving during the hand";
    EXPECT_TRUE(F().IsRunning());
}

TEST_F(PokerDialogsTest, ThreeSeatsDealWithoutTheHumanWhoSitsOut)
{
    EnterAtAnte(3);
    AnteDialog& d = *pokerRoom->GetAnteDialog();
    const int hands = G().GetHandsPlayed();
    Key(27);  // Esc sits out
    Tick();
    EXPECT_FALSE(d.IsOpen());
    // With three seats, two players remain without the human, so the sit-out is accepted where a
    // table of two refuses it.
    EXPECT_EQ(Answer(POKER_DIALOG_ANTE), 2);
    EXPECT_EQ(G().GetHandsPlayed(), hands + 1) << "the hand counts";
    EXPECT_EQ(G().GetPlayer(0)->GetPlayerStatus(), PokerPlayer::NOTPLAYING);
    // Waits for the point in the flow where the others hold their five cards; before it, their
    // hands could still be short.
    ASSERT_TRUE(RunUntil([] { return F().RunningScript() == 1; }, 20000));
    EXPECT_EQ(G().GetPlayer(0)->GetHand().size(), 0u);
    EXPECT_EQ(G().GetPlayer(1)->GetHand().size(), 5u);
    // The other seats play the hand out without a question to the human, and the gate opens again
    // for the next one.
    EXPECT_TRUE(PlayToAnte());
    EXPECT_TRUE(d.IsOpen());
    EXPECT_TRUE(pokerRoom->GetMenuItemEnabled(100006));
}

TEST_F(PokerDialogsTest, AClearedTableBringsTheWaitingAnteBackOnTheNextTick)
{
    EnterAtAnte(4);
    AnteDialog& d = *pokerRoom->GetAnteDialog();
    // Clearing closes the dialog but keeps the ante pending, and that flag makes the next tick
    // open it again.
    G().ClearTable(true);
    EXPECT_FALSE(d.IsOpen());
    EXPECT_TRUE(bAntePending);
    Tick();
    EXPECT_TRUE(d.IsOpen());
    EXPECT_TRUE(pokerRoom->GetMenuItemEnabled(100006));
    // Enter antes too.
    Key(13);
    Tick();
    EXPECT_FALSE(d.IsOpen());
    EXPECT_EQ(Answer(POKER_DIALOG_ANTE), 1);
    EXPECT_EQ(recordedAsserts, std::vector<std::string>{});
}

// ---- Baseball's match question, made and opened here as nothing at the table opens it ----

TEST_F(PokerDialogsTest, BaseballMatchMarksItsDefaultAndAnswersIntoItsEntry)
{
    EnterAtAnte();
    SetAnteAside();
    // The test owns this dialog, so it has to build and place it before the first open.
    BaseballMatchDialog d;
    d.Build();
    d.Center(0, 0);
    struct Case {
        i16 shDefault;
        bool marked;
        // The marker stands 2 pixels left of and above the button it marks: 6 - 2 = 4 across, with
        // 29 - 2 = 27 for the match and 53 - 2 = 51 for the fold.
        i32 markerX, markerY;
    };
    for (const Case& c : {Case{0, false, 0, 0}, Case{1, true, 4, 27}, Case{2, true, 4, 51}}) {
        SCOPED_TRACE(c.shDefault);
        // A leftover value that Open must overwrite; without it, a 0 from earlier would prove
        // nothing.
        pokerRoom->shDialogAnswer[BaseballMatchDialog::ANSWER_ENTRY] = 7;
        d.Open(c.shDefault);
        Tick();
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(Answer(BaseballMatchDialog::ANSWER_ENTRY), 0) << "each open starts the answer again";
        EXPECT_EQ(d.marker->IsVisible(), c.marked);
        if (c.marked) {
            EXPECT_EQ(d.marker->GetX(), c.markerX);
            EXPECT_EQ(d.marker->GetY(), c.markerY);
        }
        EXPECT_EQ(d.matchButton->GetX(), 6);
        EXPECT_EQ(d.matchButton->GetY(), 29);
        EXPECT_EQ(d.foldButton->GetY(), 53);
        // One frame is enough, and default 2 has the marker showing on the second button.
        if (c.shDefault == 2) {
            for (const std::string& finding : textfit::FindOverflows(&d, "baseball", 2))
                ADD_FAILURE() << finding;
            ASSERT_TRUE(WriteFrame("poker-dialog-baseball"));
        }
        // F answers 2 as a click on the second button does; M answers 1.
        Key(c.shDefault == 1 ? 'm' : 'F');
        EXPECT_FALSE(d.IsOpen());
        EXPECT_EQ(Answer(BaseballMatchDialog::ANSWER_ENTRY), c.shDefault == 1 ? 1 : 2);
    }
    d.Open(0);
    Tick();
    Click(d.foldButton);
    EXPECT_FALSE(d.IsOpen());
    EXPECT_EQ(Answer(BaseballMatchDialog::ANSWER_ENTRY), 2);
    // Answering writes the entry but does not start the flow.
    EXPECT_EQ(F().IsRunning(), false) << "no one is cued";
    EXPECT_EQ(recordedAsserts, std::vector<std::string>{});
    // A default out of range is reported and marks nothing.
    d.Open(3);
    EXPECT_FALSE(d.marker->IsVisible());
    // The list was empty just above, so this one entry belongs to the open with default 3.
    EXPECT_EQ(recordedAsserts.size(), 1u);
    d.Close();
}

// ---- The declarations of a split game, made and opened here as nothing at the table opens them ----

TEST_F(PokerDialogsTest, DeclareHighLowOrBothByTheWayAndTheNamesFollow)
{
    EnterAtAnte();
    SetAnteAside();
    PokerDeclareHiLoDialog d;
    d.Build();
    d.Center(0, 0);
    // Three pairs, each a high value followed by a low one: 0 and 1 for a plain high or low
    // declaration, 2 and 3 for both by way 1, 4 and 5 for both by way 2. The values differ, so a
    // name on the seat tells which of them was used.
    const PokerHandValue values[6] = {
        PokerHandValue(Flush, AceHighValue),       PokerHandValue(NoPair, SevenValue, FiveValue, FourValue, ThreeValue, TwoValue),
        PokerHandValue(Straight, TenValue),        PokerHandValue(NoPair, EightValue, SixValue, FourValue, ThreeValue, AceLowValue),
        PokerHandValue(ThreeOfAKind, KingValue),   PokerHandValue(NoPair, NineValue, SevenValue, FiveValue, ThreeValue, TwoValue),
    };
    // The same seat number is passed to Open, which shows the names there.
    PokerPlayer& p = *G().GetPlayer(2);
    // Hides both names before opening, so a name seen afterwards was put there by this open and
    // not by the step before. The status says which ways are possible: 1 for way 1, 2 for way 2, 3
    // for both.
    auto open = [&](i16 shDefault, i16 status, bool show) {
        p.HideHandName();
        p.HideSecondHandName();
        d.Open(shDefault, status, show, 2, values[0], values[1], values[2], values[3], values[4], values[5]);
        Tick();
    };
    // Buttons count from 1: high, low, both, way 1, way 2. A chosen button wears cel 2 in its
    // normal state.
    auto chosen = [&](int button) { return d.declareButtons[button - 1]->GetCelOfState(0) == 2; };
    // Takes indexes into the values above, with -1 for a name that must not be shown.
    auto names = [&](int high, int low) {
        EXPECT_EQ(p.IsHandNameShown(), high >= 0);
        EXPECT_EQ(p.IsSecondHandNameShown(), low >= 0);
        // Another seat names the same value the same way.
        PokerPlayer& other = *G().GetPlayer(3);
        if (high >= 0) {
            // The high name goes by category alone, so seat 3 is given the same category and the
            // two texts are compared.
            other.ShowHighHandName(values[high].GetCategory());
            EXPECT_EQ(p.GetHandName(false), other.GetHandName(false));
            other.HideHandName();
        }
        if (low >= 0) {
            EXPECT_EQ(p.GetHandName(true), PokerPlayer::LowHandName(values[low]));
        }
    };

    // No default: high chosen, no marker.
    open(0, 3, true);
    EXPECT_EQ(Answer(PokerDeclareHiLoDialog::ANSWER_ENTRY), 0);
    // High is chosen on the screen while the answer entry is still 0: a choice is not yet an
    // answer.
    EXPECT_EQ(d.shDeclaration, 1);
    EXPECT_TRUE(chosen(1));
    EXPECT_FALSE(chosen(3));
    EXPECT_FALSE(d.markers[0]->IsVisible());
    EXPECT_FALSE(d.markers[1]->IsVisible());
    names(0, -1);

    // Default 4 with only way 1: both, way 1, buttons 3 and 4 chosen and marked.
    open(4, 1, true);
    EXPECT_EQ(d.shDeclaration, 3);
    EXPECT_EQ(d.shWay, 1);
    EXPECT_TRUE(chosen(3));
    EXPECT_TRUE(chosen(4));
    EXPECT_FALSE(chosen(1));
    // Both markers must show before their places are compared: one frames "both", the other the
    // way.
    ASSERT_TRUE(d.markers[0]->IsVisible() && d.markers[1]->IsVisible());
    EXPECT_EQ(d.markers[0]->GetX(), 9 - 2);
    EXPECT_EQ(d.markers[0]->GetY(), 71 - 2);
    EXPECT_EQ(d.markers[1]->GetX(), 33 - 2);
    EXPECT_EQ(d.markers[1]->GetY(), 168 - 2);
    EXPECT_FALSE(d.declareButtons[4]->IsEnabled());
    EXPECT_FALSE(d.wayPictures[1]->IsEnabled());
    // A way's picture shows cel 0 when the way is impossible and cel 1 when it can be chosen.
    EXPECT_EQ(d.wayPictures[1]->GetCel(), 0);
    EXPECT_EQ(d.wayPictures[0]->GetCel(), 1);
    names(2, 3);
    for (const std::string& finding : textfit::FindOverflows(&d, "declare", 2))
        ADD_FAILURE() << finding;
    ASSERT_TRUE(WriteFrame("poker-dialog-declare"));

    // Only way 2: way 1's button and picture are disabled, its picture on cel 0.
    open(2, 2, true);
    EXPECT_EQ(d.shWay, 2);
    // Way 2 is set because it is the one possible way, even though the default declares low and
    // uses no way.
    EXPECT_EQ(d.shDeclaration, 2);
    EXPECT_FALSE(d.declareButtons[3]->IsEnabled());
    EXPECT_FALSE(d.wayPictures[0]->IsEnabled());
    EXPECT_EQ(d.wayPictures[0]->GetCel(), 0);
    EXPECT_EQ(d.wayPictures[1]->GetCel(), 1);
    names(-1, 1);

    // Both ways: way 2 chosen by its picture, then "both" keeps way 2.
    open(1, 3, true);
    // Picking a way declares both as well; the default was high alone.
    Click(d.wayPictures[1]);
    EXPECT_EQ(d.shDeclaration, 3);
    EXPECT_EQ(d.shWay, 2);
    EXPECT_TRUE(chosen(5));
    EXPECT_FALSE(chosen(4));
    names(4, 5);
    Key('h');
    // Declaring high drops "both" but keeps the way, so the click further down returns to way 2
    // and its names.
    EXPECT_EQ(d.shDeclaration, 1);
    EXPECT_FALSE(chosen(3));
    // The stretched button takes a click over its words, after its cel has changed.
    i32 x, y;
    // A point 70 across lies near the right end of the 80-wide button, which a narrower hit area
    // would miss.
    WindowPoint(d.declareButtons[2], 70, 7, &x, &y);
    EXPECT_EQ(d.declareButtons[2]->GetRect().right - d.declareButtons[2]->GetRect().left, 80);
    Click(x, y);
    EXPECT_EQ(d.shDeclaration, 3);
    EXPECT_EQ(d.shWay, 2);
    names(4, 5);
    Key('4');
    EXPECT_EQ(d.shWay, 1);
    names(2, 3);

    // Without the show flag no name on the seat changes.
    open(2, 3, false);
    EXPECT_FALSE(p.IsHandNameShown());
    EXPECT_FALSE(p.IsSecondHandNameShown());
    Key('P');
    EXPECT_FALSE(p.IsHandNameShown());
    // The key still changes the declaration; the flag governs nothing but the names.
    EXPECT_EQ(d.shDeclaration, 3);
    EXPECT_EQ(recordedAsserts, std::vector<std::string>{});
    // A way default that is not possible is reported, and the dialog goes on.
    open(5, 1, false);
    EXPECT_EQ(recordedAsserts.size(), 1u);
    d.Close();
    // Emptied so that the checks on the simple dialog start from no reports.
    recordedAsserts.clear();

    PokerSimpleDeclareHiLoDialog simple;
    simple.Build();
    simple.Center(0, 0);
    simple.Open(2);
    Tick();
    EXPECT_EQ(simple.shDeclaration, 2);
    // The same convention as in the larger dialog: cel 2 for the chosen button, 0 for the other.
    EXPECT_EQ(simple.buttons[1]->GetCelOfState(0), 2);
    EXPECT_EQ(simple.buttons[0]->GetCelOfState(0), 0);
    EXPECT_EQ(Answer(PokerSimpleDeclareHiLoDialog::ANSWER_ENTRY), 0);
    for (const std::string& finding : textfit::FindOverflows(&simple, "simple declare", 2))
        ADD_FAILURE() << finding;
    ASSERT_TRUE(WriteFrame("poker-dialog-simple-declare"));
    Click(simple.buttons[0]);
    EXPECT_EQ(simple.shDeclaration, 1);
    EXPECT_EQ(simple.buttons[0]->GetCelOfState(0), 2);
    EXPECT_EQ(simple.buttons[1]->GetCelOfState(0), 0);
    EXPECT_EQ(recordedAsserts, std::vector<std::string>{});
    simple.Open(0);
    // This dialog has no "no default" state: 0, which the larger one takes as high, is reported
    // here.
    EXPECT_EQ(recordedAsserts.size(), 1u);
    simple.Close();
}

// ---- Pass The Trash, made and opened here as nothing at the table opens it ----

TEST_F(PokerDialogsTest, TrashPassMarksAnyNumberAndWarnsUnlessThree)
{
    EnterAtAnte();
    SetAnteAside();
    TrashPassDialog d;
    d.Build();
    d.Center(0, 0);
    // Without a player, the seven buttons show the placeholder card.
    d.ShowCards(nullptr);
    d.Open(nullptr);
    Tick();
    EXPECT_EQ(Answer(TrashPassDialog::ANSWER_ENTRY), 0);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Text(d.labels[i]), GetText(POKER_TEXT_HOLD)) << i;
        EXPECT_EQ(d.cardButtons[i]->GetView(), POKER_VIEW_TRASH_CARD);
        // One above its own card, so the marker is drawn over it.
        EXPECT_EQ(d.markers[i]->GetPriority(), d.cardButtons[i]->GetPriority() + 1);
    }
    // Three card positions, not one flag per card as the discard dialog takes.
    const int picks[3] = {0, 3, 6};
    d.Open(picks);
    Tick();
    EXPECT_EQ(d.shPassCount, 3);
    EXPECT_EQ(Text(d.labels[3]), "Pass");
    EXPECT_TRUE(d.markers[6]->IsVisible());
    recordedBoxes.clear();
    // Called directly; with exactly three cards marked it stays silent.
    d.CheckPassCount();
    EXPECT_TRUE(recordedBoxes.empty());
    for (const std::string& finding : textfit::FindOverflows(&d, "trash pass"))
        ADD_FAILURE() << finding;
    ASSERT_TRUE(WriteFrame("poker-dialog-trash-pass"));
    // A fourth mark is allowed, and then warned of.
    Key('2');
    // Key "2" marks the card at index 1, on top of 0, 3 and 6.
    EXPECT_EQ(d.shPassCount, 4);
    d.CheckPassCount();
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].text, "You need to select exactly 3 cards to pass.");
    EXPECT_EQ(recordedBoxes[0].caption, "Pass 3 Cards");
    // Unmarked again, a card reads "Hold".
    Click(d.cardButtons[0]);
    EXPECT_EQ(Text(d.labels[0]), "Hold");
    EXPECT_FALSE(d.markers[0]->IsVisible());
    EXPECT_EQ(d.shPassCount, 3);
    // A hand's cards on the buttons in hand order, the placeholder past its last card.
    PokerPlayer& human = DealHumanHand();
    d.ShowCards(&human);
    for (int i = 0; i < 7; ++i) {
        // Buttons run in hand order here, not reversed as in the discard dialog. The test on i
        // comes first because the hand holds five cards, so indexes 5 and 6 must not reach it.
        const i32 view = i < 5 ? pokerRoom->GetDisplay()->CardActor(human.GetHand()[static_cast<size_t>(i)])->GetView()
                               : POKER_VIEW_TRASH_CARD;
        EXPECT_EQ(d.cardButtons[i]->GetView(), view) << i;
    }
    d.Close();
}

TEST_F(PokerDialogsTest, TrashDiscardsTwoThenOrdersFiveInTwoPhases)
{
    EnterAtAnte();
    SetAnteAside();
    TrashDiscardDialog d;
    d.Build();
    d.Center(0, 0);
    d.ShowCards(nullptr);
    // With no defaults the dialog starts in its discard phase with nothing marked.
    d.Open(nullptr, nullptr);
    Tick();
    EXPECT_EQ(d.GetBackgroundViewNumber(), POKER_VIEW_TRASH_DISCARD);
    EXPECT_FALSE(d.nextButton->IsEnabled());
    EXPECT_FALSE(d.backButton->IsEnabled());
    EXPECT_EQ(d.nextButton->GetView(), POKER_VIEW_TRASH_NEXT);
    // Two discards enable Next, a third disables it, back to two enables it.
    Click(d.cardButtons[1]);
    // Key "5" is the card at index 4, the second discard beside index 1.
    Key('5');
    EXPECT_TRUE(d.nextButton->IsEnabled());
    Click(d.cardButtons[6]);
    EXPECT_FALSE(d.nextButton->IsEnabled());
    // A second click takes the third mark off, and the count is two again.
    Click(d.cardButtons[6]);
    EXPECT_TRUE(d.nextButton->IsEnabled());
    EXPECT_EQ(Text(d.labels[4]), "Discard");
    for (const std::string& finding : textfit::FindOverflows(&d, "trash discard"))
        ADD_FAILURE() << finding;
    ASSERT_TRUE(WriteFrame("poker-dialog-trash-discard"));
    // The order phase: numbers 1 to 5, Next only after the fifth.
    Key('n');
    EXPECT_FALSE(d.bDiscarding);
    EXPECT_EQ(d.GetBackgroundViewNumber(), POKER_VIEW_TRASH_ORDER);
    EXPECT_EQ(d.nextButton->GetView(), POKER_VIEW_TRASH_DONE);
    EXPECT_FALSE(d.nextButton->IsEnabled());
    EXPECT_TRUE(d.backButton->IsEnabled());
    // The order of the clicks gives the numbers: card 0 gets 1, card 2 gets 2 and card 3 gets 3.
    for (int i : {0, 2, 3}) {
        Click(d.cardButtons[i]);
    }
    Click(d.cardButtons[1]);  // a discard takes no number
    Click(d.cardButtons[0]);  // nor a numbered card
    EXPECT_EQ(d.shCurrentOrder, 3);
    EXPECT_EQ(d.markers[0]->GetView(), POKER_VIEW_TRASH_ORDER_FIRST);
    // Back after three numbers: the numbers go, the discards stay, Next is live again.
    Key('b');
    EXPECT_TRUE(d.bDiscarding);
    EXPECT_EQ(d.GetBackgroundViewNumber(), POKER_VIEW_TRASH_DISCARD);
    EXPECT_TRUE(d.nextButton->IsEnabled());
    EXPECT_EQ(d.nextButton->GetView(), POKER_VIEW_TRASH_NEXT);
    EXPECT_FALSE(d.backButton->IsEnabled());
    // -1 stands for a card without a number.
    EXPECT_EQ(d.shOrder[0], -1);
    EXPECT_FALSE(d.markers[0]->IsVisible());
    EXPECT_TRUE(d.bDiscarded[1] && d.bDiscarded[4]);
    EXPECT_TRUE(d.markers[1]->IsVisible());
    Click(d.nextButton);
    // Clicked from right to left, so card 0 comes last and must wear the fifth number's view,
    // FIRST + 4. Cards 1 and 4 are left out, being the discards.
    for (int i : {6, 5, 3, 2, 0}) {
        Click(d.cardButtons[i]);
    }
    EXPECT_EQ(d.markers[0]->GetView(), POKER_VIEW_TRASH_ORDER_FIRST + 4);
    EXPECT_TRUE(d.nextButton->IsEnabled());
    ASSERT_TRUE(WriteFrame("poker-dialog-trash-order"));
    // Clear in the order phase takes only the numbers.
    Key('c');
    // The discard marks and their words outlive the clear, while Next waits for five new numbers.
    EXPECT_EQ(d.shCurrentOrder, 0);
    EXPECT_FALSE(d.nextButton->IsEnabled());
    EXPECT_TRUE(d.markers[1]->IsVisible());
    EXPECT_EQ(Text(d.labels[1]), "Discard");
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(d.shOrder[i], -1) << i;
    EXPECT_EQ(recordedAsserts, std::vector<std::string>{});

    // Defaults replayed: discards 2 and 5, the others in their positions; Done ends it.
    const bool discards[7] = {false, true, false, false, true, false, false};
    // Positions count from 0 and are indexed by card: card 2 goes first and card 0 last. The
    // discards at 1 and 4 carry -1.
    const i16 order[7] = {4, -1, 0, 1, -1, 2, 3};
    // With both defaults given, the dialog opens in the order phase with the five numbers in
    // place, so Done is live at once.
    d.Open(discards, order);
    Tick();
    EXPECT_FALSE(d.bDiscarding);
    EXPECT_EQ(d.shCurrentOrder, 5);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(d.shOrder[i], order[i]) << i;
    EXPECT_TRUE(d.nextButton->IsEnabled());
    Key('d');
    EXPECT_FALSE(d.IsOpen());
    EXPECT_EQ(Answer(TrashDiscardDialog::ANSWER_ENTRY), POKER_ANSWER_OK);
    EXPECT_EQ(recordedAsserts, std::vector<std::string>{});
    // Default discards without positions are reported and nothing is replayed.
    d.Open(discards, nullptr);
    EXPECT_EQ(recordedAsserts.size(), 1u);
    // No discard is taken over either: the defaults count as a pair.
    EXPECT_EQ(d.shDiscardCount, 0);
    d.Close();
}

} // namespace
