// The human's cards at the Pitch table, the options page, leaving a game, and the statistics a
// game and a hand count.
#include "PitchTableSupport.h"

#include "base/MessageTexts.h"
#include "shell/SettingsDialog.h"
#include "shell/WinAnimation.h"
#include "veklib/vekEvent.h"
#include "veklib/vekText.h"
#include "veklib/vekRadioButton.h"

#include <cstring>

namespace {

// Adds one search to the shared table: it plays South's game on until his hand holds a card he may
// not play, for the test of refused cards.
class PitchTablePlay : public PitchTable {
protected:
    // South to play with a card that is not legal now; false when the game gives none in time.
    bool PlayUntilSouthHoldsAnIllegalCard(CardCode* illegal, int* reason, CardCode* legal)
    {
        // PlayUntil tests this before it makes a move, so on success South is still to play and
        // the out values describe the hand as it stands. They are rewritten at every poll: illegal
        // and reason keep the first refused card, legal ends as the last card allowed. That is why
        // the loop does not stop at the first hit.
        auto found = [&] {
            if (!SouthToPlay())
                return false;
            *illegal = *legal = EMPTY_CARD;
            for (int i = 0; i < PITCH_HAND_SIZE; ++i) {
                const CardCode c = pitchState->GetHand(0)[i];
                int why = 0;
                // Empty slots are skipped, so that an empty one is never reported as the illegal
                // card.
                if (c == EMPTY_CARD)
                    continue;
                if (pitchState->IsLegalPlay(0, c, &why)) {
                    *legal = c;
                } else if (*illegal == EMPTY_CARD) {
                    *illegal = c;
                    *reason = why;
                }
            }
            return *illegal != EMPTY_CARD;
        };
        // PlayUntil closes the standings by itself, so the search may run through several hands
        // before such a card turns up.
        return PlayUntil(found, 100000);
    }
};

TEST_F(PitchTablePlay, AnIllegalCardShowsTheReasonAndADropOutsideThePlayAreaReturns)
{
    Enter(0);
    CardCode illegal = 0, legal = 0;
    int reason = 0;
    ASSERT_TRUE(PlayUntilSouthHoldsAnIllegalCard(&illegal, &reason, &legal));
    // The reason doubles as an offset into the texts: reason 2 is text 3116002. The range check
    // keeps the lookup below within those three messages.
    ASSERT_GE(reason, 1);
    ASSERT_LE(reason, 3);
    const std::string why = GetText(3116000 + reason);

    // A right click on it: the reason, and nothing played.
    recordedBoxes.clear();
    RightClickCard(illegal);
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].text, why);
    EXPECT_EQ(recordedBoxes[0].caption, GetText(77));
    EXPECT_EQ(pitchState->GetTableCard(0), EMPTY_CARD);

    // Dropped on the table: the reason again, and the card goes back to its place.
    PitchCardDisplay* card = SouthCard(illegal);
    const Rect before = card->GetRect();
    // Position and priority are both compared after the drop, because a card back in its place
    // with another priority could lie wrongly over or under its neighbours.
    const i32 priority = card->GetPriority();
    recordedBoxes.clear();
    // SouthPlays drops legal cards at this same point, so it is the card that is refused here and
    // not the place.
    DropCard(illegal, 300, 200);
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].text, why);
    EXPECT_EQ(card->GetRect().left, before.left);
    EXPECT_EQ(card->GetRect().top, before.top);
    EXPECT_EQ(card->GetPriority(), priority);

    // A legal card dropped outside the play area, or only partly inside, returns without a word.
    struct Drop {
        i32 left, top;
    };
    PitchCardDisplay* good = SouthCard(legal);
    const Rect place = good->GetRect();
    const i32 w = place.right - place.left, h = place.bottom - place.top;
    // The pairs sit one pixel past each edge, with a far miss at either end of the list. Left 144
    // is refused while 145 is accepted below; left 482 - w + 1 puts the right edge at 483, and top
    // 310 - h + 1 puts the bottom edge at 311. Each refused drop returns the card to its place, so
    // the same card serves for the whole list.
    const Drop outside[] = {{60, 200}, {144, 200}, {482 - w + 1, 200}, {300, 108}, {300, 310 - h + 1}, {300, 400}};
    for (const Drop& d : outside) {
        recordedBoxes.clear();
        DropCard(legal, d.left, d.top);
        EXPECT_TRUE(recordedBoxes.empty()) << d.left << "," << d.top;
        EXPECT_EQ(pitchState->GetTableCard(0), EMPTY_CARD) << d.left << "," << d.top;
        EXPECT_FALSE(pitchRoom->IsScriptBusy()) << d.left << "," << d.top;
        EXPECT_EQ(good->GetRect().left, place.left) << d.left << "," << d.top;
        EXPECT_EQ(good->GetRect().top, place.top) << d.left << "," << d.top;
    }
    // Just inside every edge: played.
    DropCard(legal, 145, 310 - h);
    // The drop only starts the script; the state is polled for the table card over the next ticks
    // instead of being read at once.
    EXPECT_TRUE(pitchRoom->IsScriptBusy());
    ASSERT_TRUE(RunUntil([] { return pitchState->GetTableCard(0) != EMPTY_CARD; }, 200));
    EXPECT_EQ(pitchState->GetTableCard(0), legal);
}

TEST_F(PitchTablePlay, CardsTakeNoClickWhileItIsNotSouthsTurnToPlay)
{
    Enter(0);
    ASSERT_TRUE(RunUntil([] { return BidDialogOpen(); }, 5000));
    // During the bidding the cards are shown but cannot be played.
    for (PitchCardDisplay* card : pitchDisplay->players[0]->handCards)
        EXPECT_FALSE(card->IsClickable());
    ClickBid(0);
    ASSERT_TRUE(PlayUntil([] { return SouthToPlay(); }, 20000));
    // Only visible displays are checked here, since a slot without a card to show need not take
    // clicks. The loop during the bidding covers every slot.
    for (PitchCardDisplay* card : pitchDisplay->players[0]->handCards)
        if (card->IsVisible()) {
            EXPECT_TRUE(card->IsClickable());
        }
    // The computer seats' cards never are, and show their backs.
    for (int seat = 1; seat < 4; ++seat)
        for (PitchCardDisplay* card : pitchDisplay->players[seat]->handCards)
            if (card->IsVisible()) {
                EXPECT_FALSE(card->IsClickable());
                // The display itself holds the hidden code, so a computer seat's real card can't
                // be read from it.
                EXPECT_EQ(card->GetCard(), HIDDEN_CARD);
            }
}

TEST_F(PitchTablePlay, LeavingBeforeTheFirstBidAsksNothingAfterItTheGameCounts)
{
    Enter(0);
    ASSERT_TRUE(RunUntil([] { return BidDialogOpen(); }, 5000));
    EXPECT_TRUE(pitchRoom->CanDiscardGame());
    ClickBid(0);
    EXPECT_FALSE(pitchRoom->CanDiscardGame());
    // A new game from the menu starts afresh: a new deal, the bid dialog again.
    const i32 games = Record().gamesStarted;
    pitchRoom->NewGame(true);
    // The count rises inside NewGame, before any tick runs; the deal and the bid dialog need the
    // ticks that follow.
    EXPECT_EQ(Record().gamesStarted, games + 1);
    ASSERT_TRUE(RunUntil([] { return BidDialogOpen(); }, 5000));
    EXPECT_TRUE(pitchRoom->CanDiscardGame());
}

TEST_F(PitchTablePlay, TheTargetAsksForANewGameHandOrderAndSkillApplyAtOnce)
{
    Enter(0);
    ASSERT_TRUE(RunUntil([] { return BidDialogOpen(); }, 5000));
    SettingsDialog dialog;
    pitchRoom->BuildSettingsPage(nullptr, nullptr, &dialog, SettingsDialog::kGameIdBase);
    // Ids are built from the group number: group 3 is 351 and its buttons start at 352, so the
    // third button is 354.
    auto group = [&](int n) { return dialog.GetRadioButtonGroup(n * 100 + 51); };
    ASSERT_NE(group(1), nullptr);
    ASSERT_NE(group(2), nullptr);
    ASSERT_NE(group(3), nullptr);
    // The defaults: hand order 0 (the second button), skill 2, a target of 11.
    EXPECT_EQ(group(1)->GetCheckedIndex(), 1);
    EXPECT_EQ(group(2)->GetCheckedIndex(), 1);
    EXPECT_EQ(group(3)->GetCheckedIndex(), 1);

    // Before the human's first bid nothing asks.
    group(3)->CheckIndex(2);
    // Nothing is applied between these three questions. The same changed target gives no before
    // South's bid and yes after it, and checking the stored target again gives no.
    EXPECT_FALSE(pitchRoom->SettingsRequireNewGame(&dialog, SettingsDialog::kGameIdBase));
    ClickBid(0);
    EXPECT_TRUE(pitchRoom->SettingsRequireNewGame(&dialog, SettingsDialog::kGameIdBase));
    group(3)->CheckIndex(1);
    EXPECT_FALSE(pitchRoom->SettingsRequireNewGame(&dialog, SettingsDialog::kGameIdBase));

    // Hand order and skill change at once, and the hand is laid out the other way round.
    Ticks(1);
    const CardCode firstShown = pitchDisplay->players[0]->handCards[0]->GetCard();
    group(1)->CheckIndex(0);
    group(2)->CheckIndex(2);
    EXPECT_FALSE(pitchRoom->SettingsRequireNewGame(&dialog, SettingsDialog::kGameIdBase));
    pitchRoom->ApplySettingsPage(&dialog, SettingsDialog::kGameIdBase);
    EXPECT_EQ(Options().handOrder, 1);
    EXPECT_EQ(Options().skillLevel, 3);
    EXPECT_EQ(Options().targetScore, 11);
    // After South's bid the script may still be moving the table, so the layout is compared only
    // when it is at rest. With hand order 1 the first display shows the first card of the state's
    // hand.
    if (!pitchRoom->IsScriptBusy()) {
        EXPECT_EQ(pitchDisplay->players[0]->handCards[0]->GetCard(), pitchState->GetHand(0)[0]);
        EXPECT_NE(pitchDisplay->players[0]->handCards[0]->GetCard(), firstShown);
    }
    group(3)->CheckIndex(0);
    // Applying stores the target even in the middle of a game; whether to ask for a new one is
    // left to SettingsRequireNewGame.
    pitchRoom->ApplySettingsPage(&dialog, SettingsDialog::kGameIdBase);
    EXPECT_EQ(Options().targetScore, 7);

    // The help line follows the mouse; over a target it adds that the change waits for a new game.
    settingsDialog = &dialog;
    vekText* help = dialog.GetText(100 * 100 + 51);
    ASSERT_NE(help, nullptr);
    // Sends the help line a mouse move at the centre of a button. The text is returned as a copy,
    // so a later hover can't change a value already taken.
    auto hover = [&](int n, int button) {
        vekRadioButton* radio = dialog.GetRadioButton(n * 100 + 52 + button, n * 100 + 51);
        vekEvent event;
        event.type = kEventMouseMove;
        event.x = (radio->GetRect().left + radio->GetRect().right) / 2;
        event.y = (radio->GetRect().top + radio->GetRect().bottom) / 2;
        help->HandleEvent(&event);
        return std::string(help->GetText());
    };
    EXPECT_EQ(hover(1, 1), GetText(3116023));
    EXPECT_EQ(help->GetFont(), 35);
    EXPECT_EQ(hover(2, 0), GetText(3116024));
    EXPECT_EQ(hover(3, 2), std::string(GetText(3116029)) + GetText(83));
    EXPECT_EQ(help->GetFont(), 65);
    // The dialog lives on this test's stack, so the global pointer must not outlast it.
    settingsDialog = nullptr;
}

TEST_F(PitchTablePlay, StatisticsCountAGameOnceAndSmudgesPerHand)
{
    Enter(0);
    ASSERT_TRUE(RunUntil([] { return BidDialogOpen(); }, 5000));
    BidDialog()->Hide();
    // One call of RecordStatistics: the state to set up, then the four counters expected from
    // zero. Kind -1 counts a hand, 0 a finished game, and 2 changes nothing.
    struct Case {
        const char* name;
        int kind;
        int southBid;
        int southTricks;
        int southScore;
        int otherScore;
        i32 played, won, moonBids, moonsMade;
    };
    // A smudge is a bid of 5 that needs all six tricks. It adds to moonsMade only when South began
    // the hand at 0: a score of 5 afterwards counts, while 8 means he began at 3 and counts as a
    // bid alone.
    const Case cases[] = {
        {"a hand without a smudge", -1, 3, 6, 5, 0, 0, 0, 0, 0},
        {"a smudge made from nothing", -1, 5, 6, 5, 0, 0, 0, 1, 1},
        {"a smudge made from a score", -1, 5, 6, 8, 0, 0, 0, 1, 0},
        {"a smudge set", -1, 5, 5, -5, 0, 0, 0, 1, 0},
        {"a game South won", 0, 0, 0, 11, 3, 1, 1, 0, 0},
        {"a game South lost", 0, 0, 0, 3, 11, 1, 0, 0, 0},
        {"any other kind", 2, 5, 6, 5, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        PitchGameSettings zero = Options();
        zero.gamesPlayed = zero.gamesWon = zero.moonBids = zero.moonsMade = 0;
        SetOptions(zero);
        PitchStateRecord& r = Record();
        for (PitchSeatRecord& s : r.seats) {
            // The taken cards must be cleared for each case: the set smudge writes 20 cards, and
            // the last 4 of the 24 from the case before would otherwise remain as a sixth trick.
            std::memset(s.taken, 0, sizeof s.taken);
            std::memset(s.hand, 0, sizeof s.hand);
            s.bid = 0;
            s.score = static_cast<i8>(c.otherScore);
        }
        // Follows the loop because that gave every seat, South included, the other score.
        r.seats[0].bid = static_cast<i8>(c.southBid);
        r.seats[0].score = static_cast<i8>(c.southScore);
        // Four cards a trick, all different: i = 17 gives rank 6 of suit 2.
        for (int i = 0; i < 4 * c.southTricks; ++i)
            r.seats[0].taken[i] = MakeCard(2 + i % 13, 1 + i / 13);
        pitchGame->RecordStatistics(c.kind);
        const PitchGameSettings s = Options();
        EXPECT_EQ(s.gamesPlayed, c.played) << c.name;
        EXPECT_EQ(s.gamesWon, c.won) << c.name;
        EXPECT_EQ(s.moonBids, c.moonBids) << c.name;
        EXPECT_EQ(s.moonsMade, c.moonsMade) << c.name;
    }
}

}  // namespace

namespace {

class PitchGameEnd : public PitchTable {};

// Writes a finished hand straight into the record and lets the room go on from there, first with
// seat 1 as winner and then with South.
TEST_F(PitchGameEnd, OnlyAWinBySouthIsCelebratedAndTheGameCountsOnce)
{
    Enter(0);
    ASSERT_TRUE(RunUntil([] { return BidDialogOpen(); }, 5000));
    BidDialog()->Hide();
    for (int winner : {1, 0}) {
        PitchGameSettings zero = Options();
        zero.gamesPlayed = zero.gamesWon = 0;
        SetOptions(zero);
        // A hand over and scored, one seat past the target.
        PitchStateRecord& r = Record();
        for (PitchSeatRecord& s : r.seats) {
            std::memset(s.hand, 0, sizeof s.hand);
            s.tableCard = 0;
            s.bid = 0;
            s.score = 3;
        }
        r.seats[(winner + 1) % 4].bid = 2;
        r.seats[winner].score = 11;
        // One past the six tricks of a hand.
        r.trickNumber = 7;
        r.handScored = 1;
        // Both rounds share one record, so marks left by the first would carry over into the
        // second.
        r.gameOverHandled = r.standingsShown = 0;
        r.lastEvent = PITCH_EVENT_NONE;
        pitchRoom->ContinueAfter(0);
        Ticks(2);
        EXPECT_EQ(Options().gamesPlayed, 1) << winner;
        EXPECT_EQ(Options().gamesWon, winner == 0 ? 1 : 0) << winner;
        WinAnimation* party = pitchRoom->GetWinAnimation();
        // There may be no animation object at all, which counts as no celebration.
        const bool celebrating = party && party->IsRunning();
        EXPECT_EQ(celebrating, winner == 0) << winner;
        // After a loss the standings are open within two ticks; after South's win they must still
        // be closed here.
        EXPECT_EQ(StandingsOpen(), winner != 0) << winner;
        // The standings come after the celebration; the game is counted only once.
        ASSERT_TRUE(RunUntil([] { return StandingsOpen(); }, 3000)) << winner;
        EXPECT_EQ(Options().gamesPlayed, 1) << winner;
        Standings()->Hide();
        // Ends the script's wait from this round, so that it does not reach into the next one.
        pitchRoom->GetScript()->CancelWait();
    }
}

}  // namespace
