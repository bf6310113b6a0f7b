// The review of tricks on the real room: during play the last trick (the table's cards held back
// from a left press under it), after the hand every trick beside the three hands, the arrows
// greyed at the ends, a hand card jumping to its trick, the skat and the hands as dealt while
// the skat button is held, and a conceded hand without tricks.
#include "SkatRoomSupport.h"

#include "card/TableText.h"
#include "games/skat/SkatReviewResources.h"
#include "games/skat/SkatReviewTricksDialog.h"
#include "games/skat/SkatReviewTricksPlayer.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "support/ExpectTidy.h"
#include "support/TableTextFit.h"
#include "veklib/vekEvent.h"
#include "veklib/vekGroupBox.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

namespace {

// Needs the room entered first, since the dialog is reached through skatDisplay.
SkatReviewTricksDialog& Review() { return *skatDisplay->reviewDialog; }

// The cards a review player shows in its hand, left to right or top to bottom.
std::vector<CardCode> HandShown(const SkatReviewTricksPlayer& player)
{
    // Hidden displays are skipped, so the result is empty during play and holds ten cards after
    // the hand. The order is that of handCards, which the card order check below depends on.
    std::vector<CardCode> cards;
    for (const SkatReviewTricksCardDisplay* card : player.handCards)
        if (card->IsVisible())
            cards.push_back(card->GetCard());
    return cards;
}

// Counts the veils laid over cards already played. It says how many there are, not which cards
// they cover.
i32 MarksShown(const SkatReviewTricksPlayer& player)
{
    return static_cast<i32>(std::count_if(std::begin(player.playedMarks), std::end(player.playedMarks),
                                          [](const vekView* mark) { return mark->IsVisible(); }));
}

// Drops the order, because a hand is shown sorted while the tricks give its cards in the order
// played. Duplicates vanish too, so the size of a hand is checked separately where it matters.
std::set<CardCode> AsSet(const std::vector<CardCode>& cards) { return {cards.begin(), cards.end()}; }

class SkatReviewTest : public SkatRoomTable {
protected:
    // Plays to the score sheet of the first hand played out (and, when asked, with the skat taken
    // up in a suit game, Grand or Null); the review opens over it as its review button opens it.
    void FinishAHand(bool skatTaken = false)
    {
        Enter();
        ASSERT_TRUE(PlayUntil(
            [skatTaken] {
                // A conceded hand is passed over because its later tricks were never played. With
                // skatTaken, hand games and Ramsch are passed over as well, so there is a declarer
                // who took up the skat, and the loop plays on through further hands until one
                // fits.
                return ScoreSheetOpen() && skatState->GetConcededPlayer() == -1 &&
                       (!skatTaken || (!skatState->IsHandGame() && skatState->GetContract() != SKATCT_RAMSCH));
            },
            400000, 3))
            << "a hand reaches its score sheet";
    }
    static void OpenAfterHand(bool keepTrick = false)
    {
        // Starts the review directly instead of through the sheet's button, so a test can open it
        // again after changing the state underneath.
        Review().Start(SkatReviewMode::AfterHand, keepTrick);
        ASSERT_TRUE(Review().IsOpen());
    }
    // The picture kept, and the dialog tidy and whole on the table above the menu bar.
    void Look(const std::string& name)
    {
        // The y of 480 is the lower edge of the 640 by 480 window and stands as the limit if the
        // call leaves the point alone.
        ShellPoint bar{0, 480};
        shell->GetMenuBarPosition(&bar);
        EXPECT_GE(Review().GetX(), 0) << name;
        EXPECT_LE(Review().GetX() + Review().GetWidth(), 640) << name;
        EXPECT_GE(Review().GetY(), 0) << name;
        EXPECT_LE(Review().GetY() + Review().GetHeight(), bar.y) << name;
        // Repaints the whole window before the frame is written, so the picture does not depend on
        // what was drawn earlier.
        Window()->UpdateAll();
        Tick();
        EXPECT_TRUE(WriteFrame(name));
        ExpectTidy(&Review(), name, kReviewFrame);
    }
    // Builds a press at the centre of the feature without sending it, so a test can ask whether
    // the feature would take it and leave the game as it is.
    static vekEvent Press(const vekFeature* feature, bool right)
    {
        vekEvent event;
        event.type = kEventButtonDown;
        event.modifiers = right ? kModRightButton : kModLeftButton;
        event.x = (feature->GetRect().left + feature->GetRect().right) / 2;
        event.y = (feature->GetRect().top + feature->GetRect().bottom) / 2;
        return event;
    }
};

TEST_F(SkatReviewTest, DuringPlayTheLastTrickIsShownAndLeftPressesOnTheTableWait)
{
    Enter();
    // South must be on move for one of his cards to be pressable, and from trick 4 on there is a
    // finished trick to show.
    ASSERT_TRUE(PlayUntil(
        [] {
            return SouthToAct() && skatState->GetGameStage() == SKAT_GS_PLAYING && skatState->GetTrickNumber() >= 4 &&
                   skatState->GetContract() != SKATCT_RAMSCH;
        },
        200000, 3));
    ASSERT_TRUE(skatDisplay->reviewButton->IsVisible());
    // The current trick is still open, so the last complete one is the one before: in trick 4 the
    // review shows trick 3.
    const int last = skatState->GetTrickNumber() - 1;

    // South's legal card on the table, pressable before the review opens.
    SkatCardDisplay* card = nullptr;
    // Takes the first card in South's hand that is legal now. Empty slots are passed over, and the
    // loop ends once a card is found.
    for (int slot = 0; !card && slot < SKAT_HAND_SLOTS; ++slot) {
        const CardCode code = skatState->GetHandCard(0, slot);
        if (code != EMPTY_CARD && skatState->IsLegalPlay(0, code))
            card = Shown(code);
    }
    ASSERT_NE(card, nullptr);
    vekEvent left = Press(card, false), right = Press(card, true);
    // The press is accepted before the review opens, so the refusal further down can only come
    // from the review.
    ASSERT_TRUE(card->CanLeftMouseDown(&left));

    Click(skatDisplay->reviewButton);
    ASSERT_TRUE(Review().IsOpen()) << "the table's review button";
    EXPECT_EQ(shell->GetDialog(), &Review());
    EXPECT_FALSE(Review().IsAfterHand());
    EXPECT_EQ(Review().GetShownTrick(), last);
    EXPECT_STREQ(Review().titleText->GetText(), GetText(SKAT_TEXT_LAST_TRICK_TITLE));
    ExpectTitleCentred(&Review(), Review().titleText, kReviewFrame, kReviewFrame + 28, "last trick");
    ExpectLegendInPanel(Review().legend, Review().trickFrame, "last trick");
    for (int p = 0; p < SKAT_NUM_PLAYERS; ++p) {
        const SkatReviewTricksPlayer& player = *Review().players[p];
        EXPECT_EQ(player.trickCard->GetCard(), skatState->GetTrickCard(p, last)) << p;
        // The layout during play has its own table of positions, apart from the one used after the
        // hand.
        EXPECT_EQ(player.trickCard->GetX(), kSkatReviewInPlay[p].trickCard.x) << p;
        EXPECT_EQ(player.trickCard->GetY(), kSkatReviewInPlay[p].trickCard.y) << p;
        // During play the hands must stay hidden, as they would give away the other players'
        // cards.
        EXPECT_TRUE(HandShown(player).empty()) << "no hands during play " << p;
        EXPECT_EQ(MarksShown(player), 0) << p;
        EXPECT_FALSE(player.trickCard->IsClickable()) << p;
    }
    // The casts give the buttons one common pointer type, which the braced list needs.
    for (const vekFeature* hidden : {static_cast<vekFeature*>(Review().previousButton),
                                     static_cast<vekFeature*>(Review().nextButton),
                                     static_cast<vekFeature*>(Review().replayButton),
                                     static_cast<vekFeature*>(Review().originalSkatButton)})
        EXPECT_FALSE(hidden->IsVisible());
    EXPECT_TRUE(Review().ledMark->IsVisible());
    // Searches for the winner's name within the line, so the wording around it may change without
    // breaking the test.
    EXPECT_NE(std::string(Review().infoText->GetText()).find(Review().GetName(skatState->GetTrickWinner(last))),
              std::string::npos);

    EXPECT_FALSE(card->CanLeftMouseDown(&left)) << "a left press waits while the review lies over the table";
    EXPECT_TRUE(card->CanRightMouseDown(&right)) << "a right click is not held back";
    Look("skat-review-in-play");

    Click(Review().doneButton);
    EXPECT_FALSE(Review().IsOpen());
    // The same event is accepted again, so the hold ends with the review and leaves nothing behind
    // on the card.
    EXPECT_TRUE(card->CanLeftMouseDown(&left));

    skatRoom->DoMenuCommand(SKAT_COMMAND_REVIEW, 0);
    EXPECT_TRUE(Review().IsOpen()) << "the menu command";
    Key(13);
    EXPECT_FALSE(Review().IsOpen()) << "Enter is the done button";
}

// With the longest human name every line of the review names him whole: the contract (on a line
// of its own or two), who led and won each trick, and his plate.
TEST_F(SkatReviewTest, TheLongestHumanNameShowsWholeInEveryLineOfTheReview)
{
    FinishAHand();
    // Written straight into the player's settings, cut to PLAYER_NAME_SIZE. It has to happen
    // before the review opens, so that the texts are made with the new name.
    std::snprintf(shell->GetPlayer(0)->GetGameSettings()->name, PLAYER_NAME_SIZE, "%s", kLongHumanName.c_str());
    OpenAfterHand();
    // Shows that the name fitted into the settings whole. If it had been cut there, the searches
    // below would blame the review's lines.
    EXPECT_EQ(Review().GetName(0), kLongHumanName);
    // Without this flag the loop would also pass if no line ever named the player.
    bool named = false;
    for (int t = 1; t <= SKAT_HAND_SIZE; ++t) {
        SCOPED_TRACE(t);
        std::vector<vekText*> texts = {Review().infoText, Review().contractText, Review().players[0]->nameText};
        for (vekText* text : texts) {
            std::string shown = text->GetText();
            // A long line may be broken between the words of the name, so line breaks count as
            // spaces for the search.
            std::replace(shown.begin(), shown.end(), '\n', ' ');
            // The first four letters decide whether a line is about this player. A line with them
            // must hold the full name, which catches a name cut short or broken inside a word.
            if (shown.find(kLongHumanName.substr(0, 4)) == std::string::npos)
                continue;
            named = true;
            EXPECT_NE(shown.find(kLongHumanName), std::string::npos) << text->GetText();
        }
        if (t == 1) {
            Look("skat-review-longest-name");
            EXPECT_TRUE(WriteFrame("skat-review-longest-name", 2));
        } else {
            ExpectTidy(&Review(), "skat-review-longest-name", kReviewFrame);
        }
        // On the tenth trick the arrow is greyed and the click does nothing, so the loop needs no
        // special case for its end.
        Click(Review().nextButton);
    }
    EXPECT_TRUE(named);
}

TEST_F(SkatReviewTest, AfterTheHandTheArrowsStepThroughTheTricksAndGreyAtTheEnds)
{
    FinishAHand();
    OpenAfterHand();
    EXPECT_EQ(shell->GetDialog(), &Review()) << "over the score sheet";
    EXPECT_STREQ(Review().titleText->GetText(), GetText(SKAT_TEXT_REVIEW_TITLE));
    ExpectTitleCentred(&Review(), Review().titleText, kReviewFrame, kReviewFrame + 28, "review");
    ExpectLegendInPanel(Review().legend, Review().trickFrame, "review");
    // Ramsch has no declarer's contract to name, and its own text is checked in the test of the
    // skat button.
    if (skatState->GetContract() != SKATCT_RAMSCH) {
        EXPECT_NE(std::string(Review().contractText->GetText()).find(skatState->GetContractString(true)),
                  std::string::npos);
    }
    EXPECT_TRUE(Review().skatBox->IsVisible());
    for (int i = 0; i < SKAT_SKAT_SIZE; ++i) {
        EXPECT_TRUE(Review().skatCards[i]->IsVisible());
        // After the hand the skat shown is the one at the end of the exchange. The cards first
        // dealt to it appear only while the skat button is held.
        EXPECT_EQ(Review().skatCards[i]->GetCard(), skatState->GetSkat()[i]);
    }

    for (int t = 1; t <= SKAT_HAND_SIZE; ++t) {
        SCOPED_TRACE("trick " + std::to_string(t));
        // An ASSERT, because a missed step would make all the checks below compare with the wrong
        // trick.
        ASSERT_EQ(Review().GetShownTrick(), t);
        // Only the ends are greyed: previous at trick 1 and next at trick 10.
        EXPECT_EQ(Review().previousButton->IsEnabled(), t > 1);
        EXPECT_EQ(Review().nextButton->IsEnabled(), t < SKAT_HAND_SIZE);
        std::vector<CardCode> tricks[SKAT_NUM_PLAYERS];
        for (int p = 0; p < SKAT_NUM_PLAYERS; ++p) {
            const SkatReviewTricksPlayer& player = *Review().players[p];
            EXPECT_EQ(player.trickCard->GetCard(), skatState->GetTrickCard(p, t));
            EXPECT_EQ(player.trickCard->GetX(), kSkatReviewAfterHand[p].trickCard.x);
            const std::vector<CardCode> hand = HandShown(player);
            // All ten cards stay on show at every trick. Those already played are marked, not
            // removed.
            ASSERT_EQ(hand.size(), 10u) << p;
            // Collects the player's card from each of the ten tricks, which together are the hand
            // he played from after any exchange.
            for (int k = 1; k <= SKAT_HAND_SIZE; ++k)
                tricks[p].push_back(skatState->GetTrickCard(p, k));
            EXPECT_EQ(AsSet(hand), AsSet(tricks[p])) << "the cards the player played, " << p;
            // The trick on show is not veiled yet: at trick 4 each hand has three veils, for
            // tricks 1 to 3.
            EXPECT_EQ(MarksShown(player), t - 1) << "one veil for each earlier trick, " << p;
            // 19 apart, across for South, down for the others.
            const TrickReviewPoint first = kSkatReviewFirstHandCard[p];
            // South's third card (k = 2) lies 38 to the right of his first at the same height, and
            // another player's third card lies 38 below his first.
            for (int k = 0; k < SKAT_HAND_SIZE; ++k) {
                EXPECT_EQ(player.handCards[k]->GetX(), first.x + (p == 0 ? 19 * k : 0));
                EXPECT_EQ(player.handCards[k]->GetY(), first.y + (p == 0 ? 0 : 19 * k));
            }
        }
        const int leader = skatState->GetLeader(t), winner = skatState->GetTrickWinner(t);
        const TrickReviewPoint led = kSkatReviewAfterHand[leader].trickCard;
        // The mark sits 34 to the right of the trick card's left edge, level with its top.
        EXPECT_EQ(Review().ledMark->GetX(), led.x + 34);
        EXPECT_EQ(Review().ledMark->GetY(), led.y);
        const TrickReviewPoint won = kSkatReviewAfterHand[winner].trickCard;
        EXPECT_EQ(Review().wonMark->GetX(), won.x + 34);
        // When one player both led and won, the two marks would cover each other, so the won mark
        // moves down by the height of the led mark.
        EXPECT_EQ(Review().wonMark->GetY(), winner == leader ? led.y + Review().ledMark->GetHeight() : won.y);
        const std::string info = Review().infoText->GetText();
        EXPECT_NE(info.find(Review().GetName(leader)), std::string::npos) << info;
        EXPECT_NE(info.find(std::to_string(skatState->GetTrickPoints(t))), std::string::npos) << info;
        if (t == 5) {
            // Stepped to, the trick is drawn as a full repaint draws it: nothing of the last stays.
            Tick();
            // The frame left by stepping is compared with one painted from scratch. A veil or mark
            // of trick 4 that was not erased would make them differ.
            const std::vector<u8> stepped = FrameRgb();
            Window()->UpdateAll();
            Tick();
            EXPECT_TRUE(FrameRgb() == stepped);
        }
        if (t == 1 || t == 5)
            Look("skat-review-after-hand-trick-" + std::to_string(t));
        // The last round clicks with trick 10 on show, where the arrow is greyed, and the check
        // after the loop expects to be still there.
        Click(Review().nextButton);
    }
    ASSERT_EQ(Review().GetShownTrick(), SKAT_HAND_SIZE) << "the greyed next arrow does nothing";
    // Calls the handler itself, past the disabled button, so the dialog's own limit is tested too.
    // Without that limit the review would step to a trick 11 that does not exist.
    Review().OnButtonClicked(SkatReviewTricksDialog::kNextButton);
    EXPECT_EQ(Review().GetShownTrick(), SKAT_HAND_SIZE);
    Review().JumpToTrick(1);
    Review().OnButtonClicked(SkatReviewTricksDialog::kPreviousButton);
    EXPECT_EQ(Review().GetShownTrick(), 1) << "nor the greyed previous arrow";

    // The hands run the way the table lays them out: the card order setting turns them round.
    const bool fromFirst = skatState->GetOption(SKAT_CARD_ORDER_CHOICE);
    std::vector<CardCode> before[SKAT_NUM_PLAYERS];
    for (int p = 0; p < SKAT_NUM_PLAYERS; ++p)
        before[p] = HandShown(*Review().players[p]);
    Set(SKAT_CARD_ORDER_CHOICE, fromFirst ? 0 : 1);
    // The open review takes up the new order only when it shows its trick again.
    Review().ShowTrick(false);
    for (int p = 0; p < SKAT_NUM_PLAYERS; ++p) {
        std::vector<CardCode> turned = HandShown(*Review().players[p]);
        // The same ten cards must run exactly the other way. Here the order counts, so the lists
        // are compared as they stand and not as sets.
        std::reverse(turned.begin(), turned.end());
        EXPECT_EQ(turned, before[p]) << p;
    }

    Click(Review().doneButton);
    EXPECT_FALSE(Review().IsOpen());
    EXPECT_TRUE(ScoreSheetOpen()) << "the score sheet is still there";
}

TEST_F(SkatReviewTest, AHandCardShowsItsTrickTheSkatButtonTheDealAndTheTipTheReplay)
{
    // Asks for a hand whose skat was taken up, because otherwise the skat button checked further
    // down is not offered.
    FinishAHand(true);
    OpenAfterHand();

    // A left click and a right click on hand cards: each shows the trick the card went to.
    for (const auto& [player, trick, right] : {std::tuple{0, 7, false}, std::tuple{2, 3, true}}) {
        const CardCode code = skatState->GetTrickCard(player, trick);
        const SkatReviewTricksCardDisplay* card = nullptr;
        // Finds the display by its card, since a card's place in the hand depends on the sorting
        // and not on the trick it was played to.
        for (const SkatReviewTricksCardDisplay* shown : Review().players[player]->handCards)
            if (shown->IsVisible() && shown->GetCard() == code)
                card = shown;
        ASSERT_NE(card, nullptr) << CardName(code);
        if (right) {
            i32 x, y;
            // Hand cards start 19 apart, across or down, so a point 4 in from the top left corner
            // lies before the next card begins.
            WindowPoint(card, 4, 4, &x, &y);
            Click(x, y, true);
        } else {
            Click(card, 4, 4);
        }
        EXPECT_EQ(Review().GetShownTrick(), trick) << CardName(code);
    }
    // Trick 3 is still on show from the click before, and a trick card must not change it.
    Review().players[1]->trickCard->OnRightClick();
    EXPECT_EQ(Review().GetShownTrick(), 3) << "a trick card belongs to no hand";

    // The tip over replay names the trick it replays from.
    for (const int trick : {1, 3}) {
        Review().JumpToTrick(trick);
        i32 x, y;
        WindowPoint(Review().replayButton, -1, -1, &x, &y);
        MouseMove(x, y);
        const std::string from = trick == 1 ? GetText(SKAT_TEXT_REPLAY_FROM_START)
                                            : FormatTableText(GetText(SKAT_TEXT_REPLAY_FROM_TRICK), {"3"});
        EXPECT_EQ(std::string(Review().tooltip->GetText()), FormatTableText(GetText(SKAT_TEXT_REPLAY_TIP), {from}));
        EXPECT_TRUE(Review().tooltip->IsVisible());
        // The tip hangs directly below the button with their left edges in line.
        EXPECT_EQ(Review().tooltip->GetRect().left, Review().replayButton->GetRect().left);
        EXPECT_EQ(Review().tooltip->GetRect().top, Review().replayButton->GetRect().bottom);
        if (trick == 3)
            Look("skat-review-replay-tip");
        // Moves 100 up, off the button, which must take the tip away without a click.
        MouseMove(x, y - 100);
        EXPECT_FALSE(Review().tooltip->IsVisible());
    }

    // Held: the skat and the hands as dealt; let go: the trick again.
    ASSERT_TRUE(Review().originalSkatButton->IsVisible());
    i32 x, y;
    WindowPoint(Review().originalSkatButton, -1, -1, &x, &y);
    // The button works only while it is held, so the checks up to MouseUp run with it down.
    MouseDown(x, y);
    for (int i = 0; i < SKAT_SKAT_SIZE; ++i)
        EXPECT_EQ(Review().skatCards[i]->GetCard(), skatState->GetOriginalSkat()[i]);
    for (int p = 0; p < SKAT_NUM_PLAYERS; ++p) {
        std::vector<CardCode> dealt;
        for (int i = 0; i < SKAT_HAND_SIZE; ++i)
            dealt.push_back(skatState->GetDealtCard(p, i));
        // Before the exchange the declarer's hand may differ from the one he played, so this is
        // compared with the dealt cards and not with the tricks.
        EXPECT_EQ(AsSet(HandShown(*Review().players[p])), AsSet(dealt)) << p;
    }
    Look("skat-review-as-dealt");
    MouseUp(x, y);
    for (int i = 0; i < SKAT_SKAT_SIZE; ++i)
        EXPECT_EQ(Review().skatCards[i]->GetCard(), skatState->GetSkat()[i]);
    // Taking up the skat changes only the declarer's hand, so his is the one that shows whether
    // letting go brought the played cards back.
    const int declarer = skatState->GetDeclarer();
    std::vector<CardCode> played;
    for (int t = 1; t <= SKAT_HAND_SIZE; ++t)
        played.push_back(skatState->GetTrickCard(declarer, t));
    EXPECT_EQ(AsSet(HandShown(*Review().players[declarer])), AsSet(played));
    ExpectTidyWhileHovering(&Review(), "skat-review-hovered");
}

// The skat button by the kind of hand: not for a hand game, not for a plain Ramsch.
TEST_F(SkatReviewTest, TheSkatButtonIsOfferedUnlessTheHandLeftTheSkatUnseen)
{
    FinishAHand();
    struct Case {
        const char* name;
        i32 contract;
        bool hand;
        i32 ramschVersion;
        bool offered;
    };
    // A hand game never takes up the skat, and in plain Ramsch nobody does, so there is no earlier
    // skat to show. Schieberamsch passes the skat round, so the button is offered although the
    // contract is the same.
    const Case cases[] = {
        {"suit game", SKATCT_HEARTS, false, SKATR_RAMSCH, true},
        {"suit game from hand", SKATCT_HEARTS, true, SKATR_RAMSCH, false},
        {"grand from hand", SKATCT_GRAND, true, SKATR_NONE, false},
        {"null", SKATCT_NULL, false, SKATR_NONE, true},
        {"plain ramsch", SKATCT_RAMSCH, false, SKATR_RAMSCH, false},
        {"schieberamsch", SKATCT_RAMSCH, false, SKATR_SCHIEBERAMSCH, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        skatState->SetRamschVersion(c.ramschVersion);
        // Only the fields that decide about the button are overwritten. The tricks and cards stay
        // those of the hand that was played.
        R().contract = c.contract;
        R().handGame = c.hand ? 1 : 0;
        // Each case opens the review anew, so the button is decided from the fields just set.
        OpenAfterHand();
        EXPECT_EQ(Review().originalSkatButton->IsVisible(), c.offered);
        if (c.contract == SKATCT_RAMSCH) {
            EXPECT_STREQ(Review().contractText->GetText(), GetText(SKAT_TEXT_RAMSCH_REVIEW));
        }
        Click(Review().doneButton);
    }
}

// Given up at the fourth trick: no trick to show, each hand its held cards and those played.
TEST_F(SkatReviewTest, AConcededHandShowsTheHandsWithoutTricksOrMarks)
{
    FinishAHand();
    // The rest of the test needs a declarer and his opponents, which Ramsch does not have.
    ASSERT_NE(skatState->GetContract(), SKATCT_RAMSCH);
    const int declarer = skatState->GetDeclarer();
    // The next player round the table: with player 2 as declarer this is player 0.
    const int opponent = (declarer + 1) % SKAT_NUM_PLAYERS;
    for (const int conceder : {opponent, declarer}) {
        SCOPED_TRACE(conceder == declarer ? "the declarer" : "an opponent");
        // Goes back to the start of the fourth trick, which leaves each player seven cards and
        // three finished tricks. The stage and the conceder are set after it, on top of the record
        // just loaded.
        skatState->LoadTrickRecord(4, false);
        skatState->SetGameStage(SKAT_GS_SCORING);
        skatState->SetConcededPlayer(conceder);
        OpenAfterHand();
        EXPECT_STREQ(Review().trickLabel->GetText(), GetText(SKAT_TEXT_GIVEN_UP));
        EXPECT_FALSE(Review().previousButton->IsEnabled());
        EXPECT_FALSE(Review().nextButton->IsEnabled());
        EXPECT_FALSE(Review().ledMark->IsVisible());
        EXPECT_FALSE(Review().wonMark->IsVisible());
        EXPECT_STREQ(Review().infoText->GetText(), "");
        const std::string contract = Review().contractText->GetText();
        // The contract line names whoever gave up and goes on with a different text for the
        // declarer than for an opponent.
        EXPECT_NE(contract.find(Review().GetName(conceder)), std::string::npos) << contract;
        EXPECT_NE(contract.find(GetText(conceder == declarer ? SKAT_TEXT_DECLARER_GAVE_UP : SKAT_TEXT_OPPONENT_GAVE_UP)),
                  std::string::npos)
            << contract;
        for (int p = 0; p < SKAT_NUM_PLAYERS; ++p) {
            const SkatReviewTricksPlayer& player = *Review().players[p];
            EXPECT_FALSE(player.trickCard->IsVisible()) << p;
            EXPECT_FALSE(player.pointsPlate->IsVisible()) << p;
            EXPECT_EQ(MarksShown(player), 0) << p;
            std::vector<CardCode> held;
            // Reads up to the first empty slot, which relies on the held cards lying together at
            // the front of the hand.
            for (int slot = 0; skatState->GetHandCard(p, slot) != EMPTY_CARD; ++slot)
                held.push_back(skatState->GetHandCard(p, slot));
            // Ten cards less the three played.
            ASSERT_EQ(held.size(), 7u) << p;
            for (int t = 1; t <= 3; ++t)
                held.push_back(skatState->GetTrickCard(p, t));
            // Held and played cards together are the whole hand of ten, so the review still shows
            // everything the player had.
            EXPECT_EQ(AsSet(HandShown(player)), AsSet(held)) << p;
            // A click jumps nowhere.
            player.handCards[0]->OnRightClick();
            EXPECT_EQ(Review().GetShownTrick(), 1);
        }
        if (conceder == opponent)
            Look("skat-review-conceded");
        Click(Review().doneButton);
        // Ends the review of this round before the next conceder loads the fourth trick again.
        skatState->EndReview();
    }
}

}  // namespace
