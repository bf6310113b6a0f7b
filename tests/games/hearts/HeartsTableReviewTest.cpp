// The standings after a hand and the review of its tricks: rows by score, the moon, the tie, the
// trick pages, jumping to a card's trick, the passes while Show Pass is held, and a replay that
// gives the real game back.
#include "HeartsTableSupport.h"

#include "base/MessageTexts.h"
#include "support/ExpectTidy.h"
#include "support/TableTextFit.h"
#include "support/TrickReviewCoverage.h"
#include "veklib/vekText.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Widget ids the standings dialog gives its rows.
constexpr i32 kNames = 20, kHand = 30, kTotal = 40, kTitle = 0;

class HeartsTableReview : public HeartsTable {
protected:
    // Works for any dialog derived from vekPlane; the id picks the text widget, for example kHand
    // + 2 for the third row's hand points.
    static std::string Text(vekPlane* dialog, i32 id) { return dialog->GetText(id)->GetText(); }
    // Plays the hand out until the standings open. A failed assertion here ends this helper, not
    // the test that called it, so the test goes on with the failure recorded.
    void ToStandings() { ASSERT_TRUE(PlayUntil([] { return StandingsOpen(); }, 20000, false)); }
};

// Walks the review page by page to trick 13, replays from trick 5 and stops partway. The replay
// runs in the same state record as the real game, so the test copies the record first and compares
// it at the end.
TEST_F(HeartsTableReview, StepThroughTheTricksReplayFromTrickFiveAndStopGivesTheGameBack)
{
    Enter(0);
    ToStandings();
    HeartsStandingsDialog* standings = heartsDisplay->standingsDialog;
    HeartsReviewTricksDialog* review = heartsDisplay->reviewDialog;
    EXPECT_EQ(Text(standings, kTitle), GetText(3103011));
    standings->OnButtonClicked(kStandingsReview);
    ASSERT_TRUE(review->IsOpen());
    EXPECT_EQ(review->GetBrowseTrick(), 1);
    Tick();
    EXPECT_TRUE(WriteFrame("hearts-review"));
    ExpectTidy(review, "hearts-review", kReviewFrame);
    ExpectReviewReadable(*review, "browsing trick 1");
    EXPECT_FALSE(review->GetButton(kReviewPrevious)->IsEnabled());
    // Next is pressed thirteen times from trick 1: twelve presses turn the page and the last one,
    // on trick 13, must leave it where it is.
    for (int t = 1; t <= 13; ++t) {
        EXPECT_EQ(review->GetBrowseTrick(), t);
        EXPECT_EQ(Text(review, 10), FormatTableText(GetText(3100358), {std::to_string(t)}));
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(review->players[s]->GetTrickCard()->GetCard(), Record().tricks[t - 1].cards[s]);
        // The reconstructed hands mark the cards of earlier tricks.
        int marked = 0;
        // Only earlier tricks count as played, not the one on show: trick 1 has no marker, trick 5
        // has four and trick 13 has twelve.
        for (i32 i = 0; i < 13; ++i)
            marked += review->players[0]->GetPlayedMarker(i)->IsVisible();
        EXPECT_EQ(marked, t - 1);
        review->OnButtonClicked(kReviewNext);
    }
    EXPECT_EQ(review->GetBrowseTrick(), 13);
    EXPECT_FALSE(review->GetButton(kReviewNext)->IsEnabled());
    Tick();
    EXPECT_TRUE(WriteFrame("hearts-review-trick-13"));
    ExpectReviewReadable(*review, "browsing trick 13");
    // A card of a reconstructed hand jumps to its trick.
    CardDisplay* card = review->players[2]->GetHandCard(0);
    // The expected page comes from the state rather than from a fixed number, so the check holds
    // whichever card lies first in that hand.
    const int trick = heartsState->GetTrickOfCard(card->GetCard());
    card->OnRightClick();
    EXPECT_EQ(review->GetBrowseTrick(), trick);
    review->players[1]->GetTrickCard()->OnRightClick();
    EXPECT_EQ(review->GetBrowseTrick(), trick) << "a trick card goes nowhere";

    // A copy, not a reference: the replay overwrites the live record, and this is what stopping it
    // must bring back.
    const HeartsStateRecord before = Record();
    review->ShowTrick(5);
    review->OnButtonClicked(kReviewReplay);
    EXPECT_TRUE(heartsRoom->IsReplaying());
    EXPECT_FALSE(review->IsOpen());
    EXPECT_FALSE(standings->IsOpen());
    EXPECT_EQ(Record().trickNumber, 5);
    // The tricks array counts from 0, so trick 5 is entry 4. The replay must start with the seat
    // that led that trick in the real game.
    EXPECT_EQ(Record().leader, before.tricks[4].leader);
    Ticks(2);
    EXPECT_TRUE(heartsDisplay->stopReplayButton->IsVisible());
    // The button stands clear of West's hand and of Last Trick, whole on the table.
    const Rect stop = ScreenRectOf(heartsDisplay->stopReplayButton);
    // Played cards leave hidden displays behind, and those may lie under the button, so just the
    // visible ones are compared.
    for (const HeartsCardDisplay* card : heartsDisplay->playerDisplays[1]->handCardDisplays)
        if (card && card->IsVisible()) {
            EXPECT_TRUE(IsRectEmpty(IntersectRects(stop, ScreenRectOf(card)))) << "a card of West's hand";
        }
    EXPECT_TRUE(IsRectEmpty(IntersectRects(stop, ScreenRectOf(heartsDisplay->lastTrickButton))));
    EXPECT_GE(stop.top, 20);
    EXPECT_GE(stop.left, 20);
    Window()->UpdateAll();
    EXPECT_TRUE(WriteFrame("hearts-stop-replay"));
    // Moves the replay two tricks past its start, so that stopping has real changes to undo.
    ASSERT_TRUE(PlayUntil([] { return Record().trickNumber >= 7; }, 5000, false));

    // The question is the program's own box: Escape, queued for its loop, cancels it.
    Queue([] { Key(27); });
    // The first press is cancelled by the queued Escape, so the replay must still run. The key has
    // to be queued beforehand because this call does not return until the box is answered.
    heartsDisplay->OnButtonClicked(HEARTS_BUTTON_STOP_REPLAY);
    EXPECT_TRUE(heartsRoom->IsReplaying());
    // No key is queued this time, and the replay ends.
    heartsDisplay->OnButtonClicked(HEARTS_BUTTON_STOP_REPLAY);
    EXPECT_FALSE(heartsRoom->IsReplaying());
    // Compares the whole record byte by byte, so a field the replay leaves changed fails here even
    // if no other check looks at it.
    EXPECT_EQ(std::memcmp(&before, &Record(), sizeof before), 0);
    EXPECT_TRUE(standings->IsOpen());
    EXPECT_TRUE(review->IsOpen());
    // The review comes back on the trick the replay started from, not on trick 7, which the replay
    // had reached.
    EXPECT_EQ(review->GetBrowseTrick(), 5);
}

// With each long name the human types, the review names him whole on his plate (or marked as
// shortened where the plate cannot hold it), clear of the plate's rounded ends, and each trick's
// line draws every letter of it.
TEST_F(HeartsTableReview, TheReviewDrawsEveryLetterOfTheLongestNames)
{
    Enter(0);
    ToStandings();
    HeartsReviewTricksDialog* review = heartsDisplay->reviewDialog;
    heartsDisplay->standingsDialog->OnButtonClicked(kStandingsReview);
    ASSERT_TRUE(review->IsOpen());
    std::vector<std::string> names = kTypedHumanNames;
    names.insert(names.end(), kLongHumanNames.begin(), kLongHumanNames.end());
    // Points into the player's live settings, so writing here renames the human without leaving
    // the dialog. The buffer holds PLAYER_NAME_SIZE bytes including the final zero.
    char* own = shell->GetPlayer(0)->GetGameSettings()->name;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // The name goes in as an argument, not as the format, so a percent sign in it stays plain
        // text; snprintf cuts a name that is too long and still ends it with a zero.
        std::snprintf(own, PLAYER_NAME_SIZE, "%s", name.c_str());
        bool named = false;
        for (i32 t = 1; t <= 13; ++t) {
            // Showing the trick comes after the name is written, so the plate and the trick line
            // are read with the new name in place.
            review->ShowTrick(t);
            vekText* tag = review->players[0]->GetName();
            EXPECT_TRUE(ShowsNameWholeOrMarked(tag->GetText(), name)) << "the plate shows " << tag->GetText();
            for (const std::string& blank : BlankLetters(tag, tag->GetText(), "the plate"))
                ADD_FAILURE() << blank;
            // Inside the plate, a margin in from each rounded end.
            const Rect plate = review->players[0]->GetNamePlate()->GetRect();
            // Five pixels come off the left and right: a plate from 100 to 200 leaves 105 to 195
            // for the name. Top and bottom stay as they are.
            const Rect inner = {plate.left + 5, plate.top, plate.right - 5, plate.bottom};
            for (const std::string& finding : NamedTextOverflow(tag, tag->GetText(), inner, "the plate"))
                ADD_FAILURE() << finding;
            vekText* line = review->GetWinnerText();
            const std::string said = line->GetText();
            for (const std::string& blank : BlankLetters(line, said, "the trick line"))
                ADD_FAILURE() << blank;
            std::vector<std::string> found;
            textfit::CheckText(line, &found);
            for (const std::string& finding : found)
                ADD_FAILURE() << finding;
            // The plate may shorten a name, but a trick line counts here only if it holds the name
            // in full. Lines that do not are still checked for blank letters and overflow above.
            if (said.find(name) == std::string::npos)
                continue;
            named = true;
            // The accented letter is a single byte. Its hex escape ends at the u, which is no hex
            // digit; a letter from a to f in that place would be read as part of the escape.
            if (name == "Bartholom\xE4us W") {
                Tick();
                EXPECT_TRUE(WriteFrame("hearts-review-accented-name", 2));
            }
            if (name == kWidestHumanName) {
                Tick();
                EXPECT_TRUE(WriteFrame("hearts-review-widest-name", 2));
            }
        }
        // Without at least one such line among the thirteen tricks, the checks above would pass
        // without having seen the name drawn there.
        EXPECT_TRUE(named) << "no trick line names the human";
    }
}

// Here the replay runs to its end instead of being stopped. It must close with its own dialog,
// then give back the real game and its standings without counting in the statistics.
TEST_F(HeartsTableReview, AReplayedHandEndsWithItsOwnStandingsAndNoStatistics)
{
    Enter(0);
    ToStandings();
    const HeartsStateRecord before = Record();
    const HeartsGameSettings stats = Options();
    heartsDisplay->reviewDialog->Open(false, false);
    // Starting at trick 12 leaves two tricks to play, which keeps the run short.
    heartsDisplay->reviewDialog->ShowTrick(12);
    heartsDisplay->reviewDialog->OnButtonClicked(kReviewReplay);
    ASSERT_TRUE(PlayUntil([] { return heartsDisplay->replayStandingsDialog->IsOpen(); }, 5000, false));
    HeartsStandingsDialog* replay = heartsDisplay->replayStandingsDialog;
    EXPECT_EQ(Text(replay, kTitle), GetText(3100306));
    EXPECT_FALSE(replay->GetButton(kStandingsReview)->IsVisible());
    EXPECT_STREQ(replay->GetButton(kStandingsOk)->GetLabelText(), GetText(3100305));
    replay->OnButtonClicked(kStandingsOk);
    EXPECT_EQ(std::memcmp(&before, &Record(), sizeof before), 0);
    EXPECT_TRUE(heartsDisplay->standingsDialog->IsOpen());
    EXPECT_EQ(Options().moonsShot, stats.moonsShot);
    EXPECT_EQ(Options().gamesPlayed, stats.gamesPlayed);
}

// Edits the finished hand's record directly and fills the dialog again after each change, so the
// rows and titles can be checked against known scores.
TEST_F(HeartsTableReview, StandingsSortByScoreKeepSeatOrderOnTiesAndShowTheMoon)
{
    Enter(0);
    ToStandings();
    HeartsStandingsDialog* standings = heartsDisplay->standingsDialog;
    // A reference, so the edits below reach the live record that the dialog reads.
    HeartsStateRecord& r = Record();
    // East shot the moon in this hand: every trick was East's.
    for (HeartsTrickRecord& t : r.tricks) {
        // East leads each trick with rank 14 in the suit of the card he had played, or in suit 1
        // if that card has none, so no other card can beat his.
        t.leader = 3;
        t.cards[3] = MakeCard(14, GetSuit(t.cards[3]) ? GetSuit(t.cards[3]) : 1);
    }
    const int scores[4] = {40, 30, 40, 30};
    for (int s = 0; s < 4; ++s)
        r.seats[s].score = scores[s];
    int order[4];
    HeartsStandingsDialog::SortSeatsByScore(order);
    // Scores 40, 30, 40, 30 give the order 1, 3, 0, 2: the 30s come before the 40s, and within
    // each pair the lower seat comes first.
    EXPECT_EQ(order[0], 1);
    EXPECT_EQ(order[1], 3);
    EXPECT_EQ(order[2], 0);
    EXPECT_EQ(order[3], 2);
    standings->Close();
    standings->Fill();
    EXPECT_EQ(Text(standings, kNames), m_shell->GetPlayerName(1));
    EXPECT_EQ(Text(standings, kNames + 2), m_shell->GetPlayerName(0));
    // Checks the setup itself: unless East holds all 26 points, the hand column below says nothing
    // about the moon.
    ASSERT_EQ(heartsState->GetPointsTaken(3), 26);
    // Rows follow the sorted order, so row 1 is East, the shooter, with 0, while rows 0 and 2 are
    // seats 1 and 0 with 26 each.
    EXPECT_EQ(Text(standings, kHand + 1), "0");
    EXPECT_EQ(Text(standings, kHand), "26");
    EXPECT_EQ(Text(standings, kHand + 2), "26");
    EXPECT_EQ(Text(standings, kTotal + 3), "40");

    // The game over with two seats sharing the lowest score: the tie, and no winner picture.
    r.seats[0].score = 100;
    standings->Close();
    standings->Fill();
    EXPECT_EQ(Text(standings, kTitle), GameOverTitle(GetText(3103009)));
    // Seat 1 now stands alone at the lowest score, so the title changes from the tie to naming
    // that seat.
    r.seats[1].score = 20;
    standings->Close();
    standings->Fill();
    EXPECT_EQ(Text(standings, kTitle),
              GameOverTitle(FormatTableText(GetText(3103010), {m_shell->GetPlayerName(1)})));
}

TEST_F(HeartsTableReview, ShowPassHeldShowsTheCardsEachSeatPassedAndReleasingGivesTheTrickBack)
{
    // Widget ids the review gives its pass line and its lead and win markers.
    constexpr i32 kPassLine = 12, kLeadMarker = 21, kWinnerMarker = 22;
    // Each seat's first pass card, the others 17 pixels across (South, North) or 23 down.
    constexpr i32 kPassAt[4][2] = {{159, 229}, {102, 176}, {193, 147}, {284, 176}};
    Enter(0);
    ToStandings();
    const int direction = heartsState->GetPassDirection();
    // A hand without passing would leave no cards to compare, so the test stops here in that case.
    ASSERT_NE(direction, HEARTS_PASS_HOLD);
    HeartsReviewTricksDialog* review = heartsDisplay->reviewDialog;
    Click(heartsDisplay->standingsDialog->GetButton(kStandingsReview));
    ASSERT_TRUE(review->IsOpen());
    vekButton* showPass = review->GetButton(kReviewShowPass);
    ASSERT_TRUE(showPass->IsVisible());
    i32 x, y;
    WindowPoint(showPass, -1, -1, &x, &y);

    // The button is held rather than clicked, because the passes show only until it is released;
    // the checks up to MouseUp run with it down.
    MouseDown(x, y);
    Tick();
    EXPECT_TRUE(WriteFrame("hearts-review-show-pass"));
    ExpectReviewReadable(*review, "showing the passes");
    EXPECT_EQ(review->GetText(kPassLine)->GetText(), FormatTableText(GetText(3103015), {GetText(3103016 + direction)}));
    EXPECT_TRUE(review->GetText(kPassLine)->IsVisible());
    EXPECT_FALSE(review->GetView(kLeadMarker)->IsVisible());
    EXPECT_FALSE(review->GetView(kWinnerMarker)->IsVisible());
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        HeartsReviewTricksPlayer* seat = review->players[s];
        EXPECT_FALSE(seat->GetTrickCard()->IsVisible());
        EXPECT_FALSE(seat->pointsBadge->IsVisible());
        EXPECT_FALSE(seat->pointsText->IsVisible());
        // Seats 0 and 2, South and North, lay their cards in a row; seats 1 and 3 lay them in a
        // column.
        const bool across = s % 2 == 0;
        for (int i = 0; i < 3; ++i) {
            const HeartsReviewTricksCardDisplay* card = seat->passCards[i];
            const u16 passed = Record().passedCards[s][i];
            ASSERT_NE(passed, EMPTY_CARD);
            EXPECT_EQ(card->GetCard(), passed);
            EXPECT_TRUE(card->IsVisible());
            EXPECT_FALSE(card->IsFaceDown());
            // For example, South's third card is at x 159 + 34 = 193 and y 229, and West's third
            // is at x 102 and y 176 + 46 = 222.
            EXPECT_EQ(card->GetX(), kPassAt[s][0] + (across ? 17 * i : 0));
            EXPECT_EQ(card->GetY(), kPassAt[s][1] + (across ? 0 : 23 * i));
            // Priorities run 2, 4, 6 in pass order, which fixes how the three overlapping cards
            // stack.
            EXPECT_EQ(card->GetPriority(), 2 * i + 2);
            // A card the seat gave away: the seat it went to played it.
            const int trick = heartsState->GetTrickOfCard(passed);
            // Must stop the test on failure: a trick below 1 would make the next line read before
            // the start of the array.
            ASSERT_GE(trick, 1) << CardName(passed);
            EXPECT_EQ(Record().tricks[trick - 1].cards[heartsState->GetPassTarget(s)], passed) << CardName(passed);
        }
    }

    // Released at the same point where it was pressed, so the button gets both halves of the
    // click.
    MouseUp(x, y);
    Tick();
    EXPECT_FALSE(review->GetText(kPassLine)->IsVisible());
    EXPECT_TRUE(review->GetView(kLeadMarker)->IsVisible());
    for (HeartsReviewTricksPlayer* seat : review->players) {
        EXPECT_TRUE(seat->GetTrickCard()->IsVisible());
        EXPECT_TRUE(seat->pointsBadge->IsVisible());
        for (const HeartsReviewTricksCardDisplay* card : seat->passCards)
            EXPECT_FALSE(card->IsVisible());
    }

    // A hand without passing has no passes to show.
    Record().passDirection = HEARTS_PASS_HOLD;
    // Filling again makes the dialog take up the changed pass direction.
    review->Fill(false);
    EXPECT_FALSE(showPass->IsVisible());
}

TEST_F(HeartsTableReview, TheLastTrickButtonShowsTheTrickJustTaken)
{
    Enter(0);
    EXPECT_FALSE(heartsDisplay->lastTrickButton->IsVisible());
    // With trick 5 under way, the last complete trick is 4, which is entry 3 of the record and the
    // one the dialog must show.
    ASSERT_TRUE(PlayUntil([] { return Record().trickNumber == 5 && SouthToAct(); }, 20000));
    EXPECT_TRUE(heartsDisplay->lastTrickButton->IsVisible());
    heartsDisplay->OnButtonClicked(HEARTS_BUTTON_LAST_TRICK);
    HeartsReviewTricksDialog* review = heartsDisplay->reviewDialog;
    ASSERT_TRUE(review->IsOpen());
    EXPECT_TRUE(review->IsLastTrickMode());
    EXPECT_EQ(review->GetShownTrick(), 4);
    EXPECT_FALSE(review->GetButton(kReviewReplay)->IsVisible());
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(review->players[s]->GetTrickCard()->GetCard(), Record().tricks[3].cards[s]);
    Tick();
    EXPECT_TRUE(WriteFrame("hearts-review-last-trick"));
    ExpectReviewReadable(*review, "the last trick");
    // Enter closes the dialog in this mode.
    Key(13);
    EXPECT_FALSE(review->IsOpen());
}

}  // namespace
