// The review of tricks in the French Tarot room: during the hand only the last trick taken, from
// the table's button and the menu; after the hand the whole hand from the standings, stepped by
// the arrows and by the cards of the hands, the chien as dealt while its button is held, the
// replay's tip; a replay from a later trick gives the game back byte for byte whether it is
// stopped or played out, a replay from the first trick asks whether to bid again, and nothing of
// a replay counts in the statistics.
#include "TarotRoomTestSupport.h"

#include "card/TableText.h"
#include "games/tarot/TarotReviewDialog.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "base/Rect.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "support/ExpectTidy.h"
#include "support/TableTextFit.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace {

// Drives the review dialog through the room with clicks, menu commands and ticks, and compares
// what it shows with the record and with tarotState. Tests enter the room, play on with PlayUntil
// or OpenWholeHand, move with StepTo and then read the dialog's views. Layout is checked in the
// same runs, by overlap tests and saved pictures. A replay runs in the same record as the game, so
// the replay tests copy the Tarot block first and compare it once the replay has ended.
constexpr i32 kCommandLastTrick = 100032;
constexpr i32 kTarotMenu = 3117001;

// The comparisons are strict: rectangles that only share an edge, such as one ending at x 16 and
// one starting there, do not overlap.
bool Overlap(const Rect& a, const Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

class TarotReviewTest : public TarotRoomTest {
protected:
    static TarotReviewTricksDialog& Review() { return *D().GetReviewDialog(); }
    // True only when the table has settled and waits for a card from South, seat 0. In trick 7
    // that means six tricks are complete.
    static bool SouthToPlayIn(int trick)
    {
        return R().trickNumber == trick && R().phase == TAROT_PHASE_PLAY && R().promptSeat == 0 && Idle() &&
               tarotState->GetNextPlayer() == 0;
    }
    // The condition is tested before each step, so play stops at the first moment it holds. South
    // acts when it can, otherwise one tick goes by. The limit turns a table that never gets there
    // into a false result instead of an endless loop.
    bool PlayUntil(const std::function<bool()>& done, i32 limit = 40000)
    {
        for (i32 i = 0; i < limit; ++i) {
            if (done())
                return true;
            if (!SouthActs(TAROT_PASS, false))
                Tick();
        }
        return done();
    }
    // A hand played out (South passing) with its standings open, and the whole-hand review
    // opened from them.
    void OpenWholeHand(int contract = TAROT_PASS)
    {
        // `contract` is South's bid. The hand is played to its end first because the review button
        // clicked next belongs to the standings.
        ASSERT_TRUE(PlayHand(contract));
        Click(D().GetStandingsDialog()->GetReviewButton());
        Tick();
        ASSERT_TRUE(Review().IsOpen());
        ASSERT_FALSE(Review().IsDuringHand());
    }
    // Clicks an arrow once per trick of distance, for example four times from 1 to 5. `trick` must
    // lie between 1 and TAROT_NUM_TRICKS: the arrows are disabled at the two ends, so the loop
    // would not finish for a number outside them.
    void StepTo(i32 trick)
    {
        while (Review().GetShownTrick() != trick)
            Click(Review().GetShownTrick() < trick ? Review().GetNextButton() : Review().GetPreviousButton());
        Tick();
    }
    std::vector<u8> Statistics()
    {
        // The options fill the front of the settings block; the bytes after them, up to its full
        // size, are returned as a copy that later changes to the block do not touch.
        const u8* block = m_shell->GetGameSpecificSettings(TAROT_GAME_ID);
        return {block + TAROT_OPTIONS_SIZE, block + TAROT_SETTINGS_SIZE};
    }
    // Only visible cards count. The multiset compares hands whatever their order and still notices
    // a card shown twice.
    static std::multiset<CardCode> HandShown(i32 seat)
    {
        std::multiset<CardCode> cards;
        for (i32 k = 0; k < TAROT_HAND_SIZE; ++k)
            if (Review().GetPlayer(seat)->GetHandCard(k)->IsVisible())
                cards.insert(Review().GetPlayer(seat)->GetHandCard(k)->GetCard());
        return cards;
    }
    static std::vector<CardCode> ChienShown()
    {
        // A hidden card gives 0, so the list keeps one entry for each place and a comparison
        // checks the order too.
        std::vector<CardCode> cards;
        for (i32 i = 0; i < TAROT_CHIEN_SIZE; ++i)
            cards.push_back(Review().GetChienCard(i)->IsVisible() ? Review().GetChienCard(i)->GetCard() : 0);
        return cards;
    }
    // Every card's index reads: no plate or mark lies on one, and no card of the trick on the index
    // of one drawn under it. The plates and marks stand clear of each other, of the trick's cards
    // and of the trick panel.
    static void ExpectEveryIndexClear()
    {
        // The 16 by 16 square at a card's top left stands for its index; the rest of a card may be
        // covered.
        const auto corner = [](const vekFeature* card) {
            const Rect& r = card->GetRect();
            return Rect{r.left, r.top, r.left + 16, r.top + 16};
        };
        std::vector<std::pair<std::string, const vekFeature*>> labels, trick, cards;
        for (i32 seat = 0; seat < TAROT_NUM_PLAYERS; ++seat) {
            TarotReviewTricksPlayer* p = Review().GetPlayer(seat);
            const std::string s = " " + std::to_string(seat);
            // The widest worth a card shows, whole on its plate.
            for (const char* worth : {"4.5", "0.5"}) {
                vekText* points = p->GetPointsText();
                // The real text is kept and put back after measuring, so the trial text does not
                // reach later checks or pictures.
                const std::string before = points->GetText();
                points->SetText(FormatTableText(GetText(3117054), {worth}).c_str());
                i32 width = 0, height = 0;
                points->MeasureText(nullptr, &width, &height);
                EXPECT_LE(width, points->GetBoxWidth() - 4) << "points" << s << ": " << points->GetText();
                EXPECT_LE(height, points->GetBoxHeight()) << "points" << s;
                points->SetText(before.c_str());
            }
            labels.push_back({"points" + s, p->GetPointsText()});
            labels.push_back({"name" + s, p->GetNameText()});
            trick.push_back({"trick card" + s, p->GetTrickCard()});
            for (i32 k = 0; k < TAROT_HAND_SIZE; ++k)
                if (p->GetHandCard(k)->IsVisible())
                    cards.push_back({"hand card" + s + "/" + std::to_string(k), p->GetHandCard(k)});
        }
        for (i32 i = 0; i < TAROT_CHIEN_SIZE; ++i)
            if (Review().GetChienCard(i)->IsVisible())
                cards.push_back({"chien card " + std::to_string(i), Review().GetChienCard(i)});
        for (vekView* mark : {Review().GetLeaderMark(), Review().GetWinnerMark()})
            if (mark->IsVisible())
                labels.push_back({mark == Review().GetLeaderMark() ? "leader" : "winner", mark});
        // During the hand the dialog has a single trick to show, so the message names the last one
        // taken.
        const std::string at = " at trick " + std::to_string(Review().IsDuringHand() ? Review().GetLastTrick()
                                                                                    : Review().GetShownTrick());
        for (size_t i = 0; i < labels.size(); ++i) {
            const Rect& label = labels[i].second->GetRect();
            for (size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(Overlap(label, labels[j].second->GetRect())) << labels[i].first << " on " << labels[j].first << at;
            EXPECT_FALSE(Overlap(label, Review().GetTrickPanel()->GetRect())) << labels[i].first << " on the panel" << at;
            for (const auto& [name, card] : trick)
                EXPECT_FALSE(Overlap(label, card->GetRect())) << labels[i].first << " on " << name << at;
            for (const auto& [name, card] : cards)
                EXPECT_FALSE(Overlap(label, corner(card))) << labels[i].first << " on the index of " << name << at;
        }
        // Each pair comes up in both orders, and the priority test keeps the one where `top` is
        // drawn above; it also drops a card paired with itself. The upper card may lie on the
        // lower one, but not on its corner.
        for (const auto& [over, top] : trick)
            for (const auto& [under, below] : trick)
                if (top->GetPriority() > below->GetPriority()) {
                    EXPECT_FALSE(Overlap(top->GetRect(), corner(below))) << over << " on the index of " << under << at;
                }
    }
};

TEST_F(TarotReviewTest, DuringTheHandTheButtonAndTheMenuShowOnlyTheLastTrickWithOkBelow)
{
    Enter(0);
    // In trick 1 nothing has been taken yet, so neither the menu command nor the button is
    // offered.
    ASSERT_TRUE(PlayUntil([] { return SouthToPlayIn(1); }));
    EXPECT_FALSE(tarotRoom->GetMenuItemEnabled(kCommandLastTrick));
    EXPECT_FALSE(D().GetReviewButton()->IsVisible());
    ASSERT_TRUE(PlayUntil([] { return SouthToPlayIn(7); }));
    EXPECT_TRUE(tarotRoom->GetMenuItemEnabled(kCommandLastTrick));

    // Both ways in must lead to the same dialog. The click on OK at the end of a pass closes it,
    // so the second pass opens it anew.
    for (int opener = 0; opener < 2; ++opener) {
        SCOPED_TRACE(opener == 0 ? "the table's button" : "the menu command");
        if (opener == 0)
            Click(D().GetReviewButton());
        else
            tarotRoom->DoMenuCommand(kCommandLastTrick, kTarotMenu);
        Tick();
        ASSERT_TRUE(Review().IsOpen());
        EXPECT_TRUE(Review().IsDuringHand());
        EXPECT_EQ(Review().GetLastTrick(), 6);
        EXPECT_EQ(Review().GetOkButton()->GetRect().left, 217);
        EXPECT_EQ(Review().GetOkButton()->GetRect().top, 238);
        for (vekFeature* hidden : std::initializer_list<vekFeature*>{
                 Review().GetPreviousButton(), Review().GetNextButton(), Review().GetReplayButton(),
                 Review().GetOriginalChienButton(), Review().GetChienCard(0), Review().GetPlayer(0)->GetHandCard(0),
                 Review().GetPlayer(3)->GetHandCard(17)})
            EXPECT_FALSE(hidden->IsVisible());
        // Trick numbers count from 1 and the array from 0, so trick 6 is tricks[5].
        for (i32 seat = 0; seat < TAROT_NUM_PLAYERS; ++seat)
            EXPECT_EQ(Review().GetPlayer(seat)->GetTrickCard()->GetCard(), R().tricks[5].cards[seat]);
        EXPECT_STREQ(Review().GetTrickNumberText()->GetText(), "Trick 6");
        char text[512] = "";
        // GetTrickResult writes its sentence into the buffer, and the dialog must show the same
        // words.
        tarotState->GetTrickResult(6, text);
        EXPECT_STREQ(Review().GetTrickText()->GetText(), text);
        ExpectEveryIndexClear();
        if (opener == 0) {
            EXPECT_TRUE(Screenshot("tarot_review_during_hand"));
            ExpectTidy(&Review(), "tarot_review_during_hand", kReviewFrame);
            ExpectTitleCentred(&Review(), Review().GetTitleText(), kReviewFrame, kReviewFrame + 28, "last trick");
            ExpectLegendInPanel(Review().GetLegend(), Review().GetTrickPanel(), "last trick");
        }
        Click(Review().GetOkButton());
        Tick();
        EXPECT_TRUE(Review().IsClosed());
    }
    ExpectNoAsserts();
}

TEST_F(TarotReviewTest, TheWholeHandStepsByTheArrowsAndByTheCardsOfTheHandsAndHoldsTheChienAsDealt)
{
    Enter(0);
    OpenWholeHand();
    EXPECT_EQ(Review().GetShownTrick(), 1);
    EXPECT_FALSE(Review().GetPreviousButton()->IsEnabled());
    EXPECT_TRUE(Review().GetNextButton()->IsEnabled());
    EXPECT_TRUE(Screenshot("tarot_review_whole_hand"));
    ExpectTidy(&Review(), "tarot_review_whole_hand", kReviewFrame);
    ExpectTitleCentred(&Review(), Review().GetTitleText(), kReviewFrame, kReviewFrame + 28, "whole hand");
    ExpectLegendInPanel(Review().GetLegend(), Review().GetTrickPanel(), "whole hand");
    for (i32 t = 1; t <= TAROT_NUM_TRICKS; ++t) {
        StepTo(t);
        ASSERT_EQ(Review().GetShownTrick(), t);
        ExpectEveryIndexClear();
        // The cards of earlier tricks are dimmed, the others not.
        for (i32 seat = 0; seat < TAROT_NUM_PLAYERS; ++seat)
            for (i32 k = 0; k < TAROT_HAND_SIZE; ++k) {
                // At trick 5, for example, a card played in trick 4 is dimmed and one played in
                // trick 5 is not.
                const CardCode card = Review().GetPlayer(seat)->GetHandCard(k)->GetCard();
                EXPECT_EQ(Review().GetPlayer(seat)->GetPlayedOverlay(k)->IsVisible(),
                          tarotState->GetTrickOfCard(card) < t);
            }
        const i32 leader = R().tricks[t - 1].leader;
        // With a null buffer only the winner is asked for. If the winner also led, both marks
        // belong to one seat and must line up in a row or a column.
        if (tarotState->GetTrickResult(t, nullptr) == leader) {
            const Rect mark = Review().GetLeaderMark()->GetRect(), win = Review().GetWinnerMark()->GetRect();
            EXPECT_TRUE(mark.left == win.left || mark.top == win.top) << "trick " << t;
        }
    }
    EXPECT_FALSE(Review().GetNextButton()->IsEnabled());
    EXPECT_TRUE(Review().GetPreviousButton()->IsEnabled());
    Click(Review().GetNextButton());
    EXPECT_EQ(Review().GetShownTrick(), TAROT_NUM_TRICKS);

    // Any card of a hand, dimmed or not, shows its trick; trick and chien cards do nothing.
    for (i32 seat = 0; seat < TAROT_NUM_PLAYERS; ++seat)
        for (i32 k : {0, 9, 17}) {
            TarotReviewTricksCardDisplay* card = Review().GetPlayer(seat)->GetHandCard(k);
            // The point lies inside the corner that ExpectEveryIndexClear keeps free, where no
            // plate or mark can take the click.
            Click(card, 5, 10);
            Tick();
            EXPECT_EQ(Review().GetShownTrick(), tarotState->GetTrickOfCard(card->GetCard()))
                << "seat " << seat << " card " << k;
        }
    StepTo(4);
    for (vekFeature* still : std::initializer_list<vekFeature*>{Review().GetPlayer(2)->GetTrickCard(),
                                                                Review().GetChienCard(0)}) {
        Click(still, 5, 10);
        Tick();
        EXPECT_EQ(Review().GetShownTrick(), 4);
    }

    // Held, the chien as dealt and the taker's hand at the contract with its discard dimmed.
    const int taker = R().taker;
    // South passed, so another seat has to have taken the contract; the checks below use the taker
    // as an index and need one.
    ASSERT_GE(taker, 0);
    // By now R().chien holds the discard, while originalChien keeps the cards as they were dealt.
    const std::vector<CardCode> discard(R().chien, R().chien + TAROT_CHIEN_SIZE);
    EXPECT_EQ(ChienShown(), discard);
    i32 x, y;
    // The same point serves the press and the release, because the dealt chien shows only while
    // the button is down.
    WindowPoint(Review().GetOriginalChienButton(), -1, -1, &x, &y);
    MouseDown(x, y);
    Tick();
    EXPECT_EQ(ChienShown(), std::vector<CardCode>(R().originalChien, R().originalChien + TAROT_CHIEN_SIZE));
    EXPECT_EQ(HandShown(taker),
              std::multiset<CardCode>(R().takerHandAtContract, R().takerHandAtContract + TAROT_HAND_SIZE));
    for (i32 k = 0; k < TAROT_HAND_SIZE; ++k) {
        const CardCode card = Review().GetPlayer(taker)->GetHandCard(k)->GetCard();
        if (std::count(discard.begin(), discard.end(), card)) {
            EXPECT_TRUE(Review().GetPlayer(taker)->GetPlayedOverlay(k)->IsVisible());
        }
    }
    EXPECT_TRUE(Screenshot("tarot_review_original_chien"));
    ExpectTidy(&Review(), "tarot_review_original_chien", kReviewFrame);
    MouseUp(x, y);
    Tick();
    EXPECT_EQ(ChienShown(), discard);
    // Once the button is released, the taker's hand must again be the cards it played, collected
    // here from the tricks. The discard is in none of them.
    std::multiset<CardCode> played;
    for (const TarotTrickRecord& trick : R().tricks)
        played.insert(trick.cards[taker]);
    EXPECT_EQ(HandShown(taker), played);
    EXPECT_EQ(Review().GetShownTrick(), 4);
    ExpectNoAsserts();
}

// The longest human name as the taker: whole in the contract box of the review.
TEST_F(TarotReviewTest, TheTakersLongestNameShowsWholeInTheContractBox)
{
    Enter(0);
    // The name is set before the hand is played, so the texts made from it use the long form.
    // Garde contre is the highest bid, which makes South the taker.
    std::snprintf(shell->GetPlayer(0)->GetGameSettings()->name, PLAYER_NAME_SIZE, "%s", kLongHumanName.c_str());
    OpenWholeHand(TAROT_GARDE_CONTRE);
    ASSERT_EQ(R().taker, 0);
    const Rect& box = Review().GetContractText(1)->GetRect();
    // The name may use the dialog's width inside the frame and reach down to the bottom of the
    // second contract line.
    const Rect inside = {kReviewFrame, kReviewFrame, Review().GetWidth() - kReviewFrame, box.bottom};
    for (const std::string& finding : NamedTextOverflow(Review().GetContractText(0), kLongHumanName, inside, "the taker"))
        ADD_FAILURE() << finding;
    ExpectTidy(&Review(), "tarot_review_longest_taker", kReviewFrame);
    m_shell->pMainPlane->InvalidateAll();
    Tick();
    EXPECT_TRUE(WriteFrame("tarot_review_longest_taker", 2));
}

TEST_F(TarotReviewTest, TheReplayTipNamesTheTrickShownAndTheTrickShownSurvivesOnlyWhereItShould)
{
    Enter(0);
    OpenWholeHand();
    struct Tip {
        i32 trick;
        const char* from;
    };
    for (const Tip& tip : {Tip{1, "from the start"}, Tip{5, "from trick 5"}}) {
        StepTo(tip.trick);
        i32 x, y;
        WindowPoint(Review().GetReplayButton(), -1, -1, &x, &y);
        MouseMove(x, y);
        Tick();
        ASSERT_TRUE(Review().GetTooltip()->IsVisible());
        EXPECT_EQ(std::string(Review().GetTooltip()->GetText()),
                  FormatTableText(GetText(3100307), {tip.from})) << tip.trick;
        ExpectTidy(&Review(), "tarot_review_tip", kReviewFrame);
        // Sixty pixels higher the mouse is off the button, and the tip must go.
        MouseMove(x, y - 60);
        Tick();
        EXPECT_FALSE(Review().GetTooltip()->IsVisible());
    }
    // OK and open again keeping the trick; from the standings again, the first trick.
    Click(Review().GetOkButton());
    // The second argument asks to keep the trick last shown, which StepTo left at 5. Opening the
    // last-trick view in between, with true as the first argument, must not disturb it. The
    // standings' button opens without keeping, so the review starts again at 1.
    Review().Open(false, true);
    EXPECT_EQ(Review().GetShownTrick(), 5);
    Review().Open(true, false);
    Review().Close();
    Review().Open(false, true);
    EXPECT_EQ(Review().GetShownTrick(), 5);
    Click(Review().GetOkButton());
    Click(D().GetStandingsDialog()->GetReviewButton());
    EXPECT_EQ(Review().GetShownTrick(), 1);
    ExpectNoAsserts();
}

TEST_F(TarotReviewTest, AReplayFromTrickFiveStoppedOrPlayedOutGivesTheGameBackByteForByteAndCountsNothing)
{
    Enter(0);
    OpenWholeHand();
    // Copies are taken because the replay changes the live block. Both passes are measured against
    // the state before the first one.
    const std::vector<u8> before = TarotBlock();
    const std::vector<u8> statistics = Statistics();
    // The first pass breaks off at trick 7, the second goes on to the replay's own standings. Each
    // must bring the review back at trick 5, which is also what lets the second pass step and
    // click again.
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "stopped" : "played out");
        StepTo(5);
        recordedBoxes.clear();
        Click(Review().GetReplayButton());
        Tick();
        EXPECT_TRUE(recordedBoxes.empty()) << "a replay from a later trick asks nothing";
        EXPECT_TRUE(Review().IsClosed());
        EXPECT_FALSE(StandingsOpen());
        ASSERT_TRUE(tarotRoom->IsReplaying());
        EXPECT_EQ(R().trickNumber, 5);
        EXPECT_FALSE(tarotRoom->GetMenuItemEnabled(kCmdSaveGame));
        if (way == 0) {
            ASSERT_TRUE(PlayUntil([] { return SouthToPlayIn(7); }));
            // The answer has to be queued before the command that brings up the question.
            tableBoxAnswers.push_back(IDOK);
            tarotRoom->DoMenuCommand(kCmdStopReplay, kTarotMenu);
        } else {
            ASSERT_TRUE(PlayUntil([] { return D().GetReplayStandingsDialog()->IsOpen() && Idle(); }));
            // Checked while the replay's standings are still open, before the old game comes back
            // and could cover up a count made in between.
            EXPECT_EQ(Statistics(), statistics);
            Click(D().GetReplayStandingsDialog()->GetOkButton());
        }
        Tick();
        EXPECT_FALSE(tarotRoom->IsReplaying());
        EXPECT_EQ(TarotBlock(), before);
        EXPECT_EQ(Statistics(), statistics);
        EXPECT_TRUE(StandingsOpen());
        // The review of the whole hand comes back at the trick it showed.
        ASSERT_TRUE(Review().IsOpen());
        EXPECT_FALSE(Review().IsDuringHand());
        EXPECT_EQ(Review().GetShownTrick(), 5);
    }
    ExpectNoAsserts();
}

TEST_F(TarotReviewTest, AReplayFromTheFirstTrickAsksWhetherToBidAgain)
{
    Enter(0);
    OpenWholeHand();
    const int taker = R().taker;
    const int bid = R().players[taker].bid;
    const std::vector<u8> before = TarotBlock();
    // No comes first and keeps the contract; yes goes back to the bidding. Both start from the
    // review at trick 1, which the end of the previous replay has to bring back.
    for (int reply : {IDNO, IDYES}) {
        SCOPED_TRACE(reply == IDYES ? "yes" : "no");
        ASSERT_TRUE(Review().IsOpen());
        ASSERT_EQ(Review().GetShownTrick(), 1);
        recordedBoxes.clear();
        tableBoxAnswers.push_back(reply);
        Click(Review().GetReplayButton());
        // Read right after the click, with no tick between: the question is asked within the click
        // itself.
        ASSERT_EQ(recordedBoxes.size(), 1u);
        EXPECT_EQ(recordedBoxes[0].text, GetText(3100312));
        EXPECT_EQ(recordedBoxes[0].caption, GetText(3100302));
        EXPECT_TRUE(tarotRoom->IsReplaying());
        EXPECT_EQ(R().trickNumber, 1);
        if (reply == IDYES) {
            // From the bidding: no taker and no bid yet.
            EXPECT_EQ(R().taker, -1);
            EXPECT_EQ(R().phase, TAROT_PHASE_BIDDING);
        } else {
            EXPECT_EQ(R().taker, taker);
            EXPECT_EQ(R().players[taker].bid, bid);
        }
        // A few ticks give the replay time to move on, so that stopping it may have changes to
        // undo.
        Ticks(3);
        tableBoxAnswers.push_back(IDOK);
        tarotRoom->DoMenuCommand(kCmdStopReplay, kTarotMenu);
        Tick();
        EXPECT_FALSE(tarotRoom->IsReplaying());
        EXPECT_EQ(TarotBlock(), before);
    }
    ExpectNoAsserts();
}

}  // namespace
