// The chien and poignee panels phase by phase, the corner panels, and the standings after a hand.
#include "TarotTableSupport.h"

#include "card/TableText.h"
#include "games/tarot/TarotDisplayPlane.h"
#include "shell/DialogFrame.h"
#include "support/TableTextFit.h"
#include "veklib/vekText.h"

namespace {

// Puts the Tarot table into a chosen position by writing straight into the game record, then reads
// back what the panels and the standings dialog show. Enter comes first in each test, because the
// room it opens creates the state and the display that the helpers use. Deal starts a new game, so
// bids, phase, scores and hand number are written after it. Show redraws from the record and runs
// a tick, and only then are the widgets compared. The standings tests score a finished hand first,
// open the dialog and tick once before reading its cells.
class TarotTablePanels : public TarotScreenTable {};

// Which of the chien's shown cards are face up, in display order.
std::string ChienFaces()
{
    std::string faces;
    for (int k = 0; k < TAROT_CHIEN_SIZE; ++k) {
        // A card that is not visible adds no character at all, so a hidden panel gives an empty
        // string, while six cards lying face down give "vvvvvv".
        const TarotCardDisplay* card = tarotDisplay->GetChienPanel()->GetCard(k);
        if (card->IsVisible())
            faces += card->GetCard() == HIDDEN_CARD ? 'v' : '^';
    }
    return faces;
}

TEST_F(TarotTablePanels, TheChienShowsItsFacesItsOkAndTheSlamBoxByPhase)
{
    Enter();
    // Each row is one position of the table and what the panel must show there. In the trumps row
    // the chien holds 2H 3H 1T 4T 5S 6S, so only the third and fourth cards face up: "vv^^vv". The
    // two discard rows differ only in the taker: seat 0 sees faces, OK and slam box, seat 2 leaves
    // the backs alone.
    const struct {
        int phase;
        int taker;  // -1: none
        int bid;
        const char* faces;
        bool ok;
        bool slam;
    } cases[] = {
        {TAROT_PHASE_DEAL, -1, 0, "vvvvvv", false, false},
        {TAROT_PHASE_BIDDING, -1, 0, "vvvvvv", false, false},
        {TAROT_PHASE_CHIEN_SHOWN, 2, TAROT_PRISE, "^^^^^^", true, false},
        {TAROT_PHASE_CHIEN_SHOWN, -1, 0, "^^^^^^", false, false},
        {TAROT_PHASE_TAKE_CHIEN, 2, TAROT_GARDE, "^^^^^^", false, false},
        {TAROT_PHASE_DISCARD, 0, TAROT_PRISE, "^^^^^^", true, true},
        {TAROT_PHASE_DISCARD, 2, TAROT_PRISE, "vvvvvv", false, false},
        {TAROT_PHASE_TRUMPS_SHOWN, 2, TAROT_PRISE, "vv^^vv", true, false},
        {TAROT_PHASE_DECLARATIONS, 2, TAROT_PRISE, "", false, false},
    };
    for (const auto& c : cases) {
        Deal(1);
        // Contract makes every other seat pass, so it serves only rows with a taker. Without one
        // the bids are written by hand: four passes when the chien is shown, since the bidding is
        // then over, and no bid yet while dealing or bidding.
        if (c.taker >= 0)
            Contract(c.taker, c.bid);
        else
            for (TarotPlayerRecord& p : R().players)
                p.bid = c.phase == TAROT_PHASE_CHIEN_SHOWN ? TAROT_PASS : TAROT_NO_BID;
        // Fixed for each row, so that the expected faces do not hang on an order stored earlier.
        TarotSettings::SetAscendingOrder(true);
        // A known chien in place of the dealt one, with exactly two trumps among its six cards for
        // the phase that turns up trumps alone.
        const std::vector<CardCode> chien = TarotCards("2H 3H 1T 4T 5S 6S");
        for (int i = 0; i < TAROT_CHIEN_SIZE; ++i)
            R().chien[i] = chien[static_cast<size_t>(i)];
        R().phase = c.phase;
        // A box ticked before must not survive where the box hides.
        D().GetChienPanel()->GetSlamBox()->Check();
        Show();
        TarotChienDisplay* panel = D().GetChienPanel();
        EXPECT_EQ(ChienFaces(), c.faces) << c.phase << " taker " << c.taker;
        EXPECT_EQ(panel->GetOkButton()->IsVisible(), c.ok) << c.phase << " taker " << c.taker;
        EXPECT_EQ(panel->GetSlamBox()->IsVisible(), c.slam) << c.phase << " taker " << c.taker;
        // Only a hidden box is held to being unticked. In the one row that shows it, the tick made
        // above is left unchecked by the test.
        if (!c.slam) {
            EXPECT_FALSE(panel->GetSlamBox()->IsChecked()) << c.phase << " taker " << c.taker;
        }
        // When everybody has passed there is no taker to name, and the panel carries a title of
        // its own.
        if (c.phase == TAROT_PHASE_CHIEN_SHOWN && c.taker == -1) {
            EXPECT_STREQ(panel->GetTitle()->GetText(), GetText(3117053));
        }
        // Compares the phases by their order in the enum: every row but the last lies at or before
        // the trumps phase. A phase added or moved there can change what this line expects.
        EXPECT_EQ(panel->GetPanel()->IsVisible(), c.phase <= TAROT_PHASE_TRUMPS_SHOWN);
    }
    // The cards lie 30 apart from the panel's corner.
    Deal(1);
    R().phase = TAROT_PHASE_BIDDING;
    Show();
    // The left edges run 215, 245, 275 and so on up to 365 for the sixth card.
    for (int k = 0; k < TAROT_CHIEN_SIZE; ++k)
        EXPECT_EQ(D().GetChienPanel()->GetCard(k)->GetRect().left, 195 + 20 + 30 * k);
}

TEST_F(TarotTablePanels, APoigneeSpreadsCloserTheMoreCardsItHasAndOnlyAHumanEditsIt)
{
    Enter();
    // The offset of the first card and the distance between cards for each level. More cards have
    // to fit in the same panel, so the step shrinks from 32 to 24 to 21.
    const struct {
        int level, first, step;
    } levels[] = {{1, 21, 32}, {2, 21, 24}, {3, 17, 21}};
    // South comes last on purpose: the put-back click after the loops needs South's panel on the
    // screen, with the cards of the last level still laid out.
    for (int seat : {1, 0}) {
        for (const auto& l : levels) {
            Deal(1);
            Contract(2, TAROT_PRISE);
            // Eighteen cards, fifteen of them numbered trumps, so that the same hand can serve all
            // three levels.
            SetHand(seat, "1T 2T 3T 4T 5T 6T 7T 8T 9T 10T 11T 12T 13T 14T 15T 1E RC DC");
            R().phase = TAROT_PHASE_POIGNEE_SHOWN;
            R().poigneeShownSeat = seat;
            R().poigneeShownLevel = l.level;
            // Picks the cards from the hand set above, so the hand has to be in place first. Show
            // then finds the shown seat, the level and the cards all agreeing.
            tarotState->ChoosePoigneeCards(seat, l.level);
            Show();
            TarotPoigneeDisplay* panel = D().GetPoigneePanel();
            const int need = TarotState::GetPoigneeSize(l.level);
            int shown = 0;
            for (int k = 0; k < TAROT_POIGNEE_CARDS; ++k)
                if (panel->GetCard(k)->IsVisible()) {
                    // The place follows from the slot number k, not from the count of visible
                    // cards. At level 1 slot 0 lies at 149 and slot 1 at 181.
                    EXPECT_EQ(panel->GetCard(k)->GetRect().left, 128 + l.first + k * l.step) << l.level;
                    ++shown;
                }
            // Without this count a panel showing no cards would pass, since the position check
            // above runs only for visible ones.
            EXPECT_EQ(shown, need) << l.level;
            EXPECT_EQ(panel->GetCountLine()->IsVisible(), seat == 0);
            EXPECT_EQ(panel->GetPutBackButton()->IsVisible(), seat == 0);
            if (seat == 0) {
                // The same number stands twice because the choice is already complete: as many
                // cards laid out as the level needs.
                EXPECT_EQ(std::string(panel->GetCountLine()->GetText()),
                          FormatTableText(GetText(3117041), {std::to_string(need), std::to_string(need)}));
            }
        }
    }
    // South's put-back returns the cards and asks for the declarations again.
    Click(D().GetPoigneePanel()->GetPutBackButton());
    Tick();
    EXPECT_EQ(R().players[0].poigneeCards[0], EMPTY_CARD);
    EXPECT_EQ(R().phase, TAROT_PHASE_DECLARATIONS);
    // Eighteen is the whole hand again, so the put-back neither lost a card nor doubled one.
    EXPECT_EQ(tarotState->CountHand(0), 18);
}

TEST_F(TarotTablePanels, TheCountSitsUnderTheCardValuesAndTheScoresNameTheTaker)
{
    Enter();
    Deal(1);
    // Seat 3 is the last row of the score panel, where a wrong row height shows most: the mark's
    // top is 1 + 8 + 48 = 57.
    Contract(3, TAROT_GARDE);
    R().phase = TAROT_PHASE_PLAY;
    for (bool values : {false, true}) {
        TarotSettings::SetShowCardValues(values);
        Show();
        EXPECT_EQ(D().GetCardValuePanel()->GetPanel()->IsVisible(), values);
        ASSERT_TRUE(D().GetCountPanel()->GetPanel()->IsVisible());
        // The count panel moves up when the card values are off: its top is 54 below them and -2
        // without them.
        EXPECT_EQ(D().GetCountPanel()->GetPanel()->GetRect().top, (values ? 56 : 0) - 2);
    }
    EXPECT_EQ(D().GetScorePanel()->GetTakerMark()->GetRect().top, 1 + 8 + 16 * 3);
    EXPECT_TRUE(D().GetScorePanel()->GetTakerMark()->IsVisible());
    TarotSettings::SetShowCount(false);
    Show();
    EXPECT_FALSE(D().GetCountPanel()->GetPanel()->IsVisible());
    // Before the first deal the hand line is empty.
    R().handNumber = 0;
    Show();
    EXPECT_STREQ(D().GetScorePanel()->GetHandLine()->GetText(), "");
}

class TarotTableStandings : public TarotScreenTable {
protected:
    // A played-out hand by West with a prise, scored.
    void ScoredHand(int handNumber)
    {
        // Deal has to come first, as it starts a new game and would undo the hand number and the
        // trick number written below.
        Deal(1);
        Contract(1, TAROT_PRISE);
        R().handNumber = handNumber;
        R().trickNumber = TAROT_HAND_OVER;
        R().phase = TAROT_PHASE_END_OF_HAND;
        // Shares the whole deck between seats 0 and 1 so that each card lies in exactly one pile:
        // card 5 goes to seat 1 as its third card. Seats 2 and 3 are given none.
        for (int i = 0; i < TAROT_DECK_SIZE; ++i)
            R().players[i % 2].won[i / 2] = R().deck[i];
        // The dealt cards now lie in the won piles, so the hands must be emptied or the same card
        // would be in two places.
        for (TarotPlayerRecord& p : R().players)
            std::memset(p.hand, 0, sizeof p.hand);
    }
    TarotStandingsDialog& Standings() { return *D().GetStandingsDialog(); }
};

TEST_F(TarotTableStandings, TheColumnsAddUpAndThePoigneeLabelShowsOnlyWithAPoignee)
{
    Enter();
    for (int poignee : {0, 2}) {
        ScoredHand(2);
        // Gives the seats -30, 10, 50 and 90 before the hand is scored. The values differ, so a
        // mixed-up row shows, and one is negative. They must be written between the deal and the
        // scoring.
        for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat)
            R().players[seat].score = 40 * seat - 30;
        // The level goes to seat 1, the taker, and has to be there before scoring, which fills the
        // score lines.
        R().players[1].poigneeLevel = poignee;
        tarotState->ScoreHand(true);
        D().ShowStandings();
        Tick();
        ASSERT_TRUE(Standings().IsOpen());
        // Row 0 holds no player, so seat 0 is read from row 1. The columns are the score before,
        // the hand and the new total.
        for (int row = 1; row <= TAROT_NUM_PLAYERS; ++row) {
            const int before = std::atoi(Standings().GetCell(row, 1)->GetText());
            const int hand = std::atoi(Standings().GetCell(row, 2)->GetText());
            const int total = std::atoi(Standings().GetCell(row, 3)->GetText());
            EXPECT_EQ(before, total - hand) << row;
            EXPECT_EQ(total, R().players[row - 1].score);
        }
        // The label belongs to two score lines, and either one having text is enough to need it.
        const bool label = R().scoreLines[8][0] != '\0' || R().scoreLines[9][0] != '\0';
        EXPECT_EQ(label, poignee > 0);
        EXPECT_EQ(Standings().GetPoigneeLabel()->IsVisible(), label);
        EXPECT_STREQ(Standings().GetTitleLine()->GetText(), GetText(3117058));
        EXPECT_FALSE(Standings().GetWinnerMarker()->IsVisible());
        if (poignee)
            WriteFrame("tarot_standings_poignee");
        Standings().Close();
    }
}

// The score lines of This Hand stay inside the sheet's gold rule with a margin on both sides: a
// two-digit hand number at the right end of the first row among them.
TEST_F(TarotTableStandings, TheScoreLinesOfATwoDigitHandKeepTheirMargins)
{
    Enter();
    ScoredHand(12);
    tarotState->ScoreHand(true);
    D().ShowStandings();
    Tick();
    ASSERT_TRUE(Standings().IsOpen());
    // Two more pixels are taken off at the left and right than at the top and bottom, which is the
    // margin the text must keep from the rule.
    const Rect inside{kDialogInset + 2, kDialogInset, Standings().GetWidth() - kDialogInset - 2,
                      Standings().GetHeight() - kDialogInset};
    std::vector<std::string> failures;
    for (int i = 0; i < TAROT_SCORE_LINES; ++i) {
        vekText* line = Standings().GetScoreLine(i);
        const std::string text = line->GetText();
        if (text.empty())
            continue;
        const std::vector<std::string> more = TextOverflow(line, text, inside, "score line " + std::to_string(i));
        failures.insert(failures.end(), more.begin(), more.end());
    }
    // The hand line is measured a second time with 99 in place of the 12 on screen, without
    // changing the shown text.
    const std::vector<std::string> hand =
        TextOverflow(Standings().GetScoreLine(2), FormatTableText(GetText(3117028), {"99"}), inside, "hand line");
    failures.insert(failures.end(), hand.begin(), hand.end());
    // Comparing the whole list lets one run report every line that overflows, not just the first.
    EXPECT_EQ(failures, std::vector<std::string>{});
    EXPECT_EQ(std::string(Standings().GetScoreLine(2)->GetText()), FormatTableText(GetText(3117028), {"12"}));
    Window()->UpdateAll();
    EXPECT_TRUE(WriteFrame("tarot_standings_hand_12"));
    Standings().Close();
}

TEST_F(TarotTableStandings, TheLastHandNamesTheWinnerOrTheTieAndOkStartsAgain)
{
    Enter();
    TarotSettings::SetGameEndMode(TAROT_END_BY_HANDS);
    TarotSettings::SetNumberOfHands(8);
    for (bool tie : {false, true}) {
        ScoredHand(8);
        tarotState->ScoreHand(true);
        // Written after the scoring, which would otherwise add the hand's points and spoil the
        // exact tie at 300.
        R().players[0].score = 300;
        R().players[2].score = tie ? 300 : 100;
        D().ShowStandings();
        Tick();
        ASSERT_TRUE(tarotState->IsGameOver());
        if (tie) {
            EXPECT_STREQ(Standings().GetTitleLine()->GetText(), GetText(3117056));
            EXPECT_FALSE(Standings().GetWinnerMarker()->IsVisible());
        } else {
            EXPECT_EQ(std::string(Standings().GetTitleLine()->GetText()),
                      FormatTableText(GetText(3117057), {GetTarotPlayerName(0)}));
            EXPECT_TRUE(Standings().GetWinnerMarker()->IsVisible());
            // Row 1 and column 3 are South's total. The marker must lie in the right half of that
            // cell, not past its edge, and on its middle line.
            const Rect& cell = Standings().GetCell(1, 3)->GetRect();
            const Rect& marker = Standings().GetWinnerMarker()->GetRect();
            EXPECT_GT(marker.left, (cell.left + cell.right) / 2);
            EXPECT_LE(marker.right, cell.right);
            EXPECT_EQ((marker.top + marker.bottom) / 2, (cell.top + cell.bottom) / 2);
            WriteFrame("tarot_standings_winner");
        }
        Standings().Close();
    }
    // OK after the last hand: a new game, dealt.
    const int games = R().gamesStarted;
    // The tied game of the last pass is still over, so OK here has to lead to a new game and not
    // to a ninth hand.
    D().ShowStandings();
    Tick();
    Click(Standings().GetOkButton());
    Ticks(3);
    EXPECT_FALSE(Standings().IsOpen());
    EXPECT_EQ(R().gamesStarted, games + 1);
    EXPECT_EQ(R().handNumber, 1);
    EXPECT_EQ(tarotState->CountHand(0), 18);
    // OK after another hand: the next hand.
    ScoredHand(3);
    tarotState->ScoreHand(true);
    D().ShowStandings();
    Tick();
    Click(Standings().GetOkButton());
    Ticks(3);
    EXPECT_EQ(R().handNumber, 4);
    EXPECT_EQ(tarotState->CountHand(0), 18);
}

TEST_F(TarotTableStandings, TheStopReplayButtonAsksAndOnOkBringsTheRealGameBackWithItsStandings)
{
    Enter();
    ScoredHand(2);
    tarotState->ScoreHand(true);
    // Copies of the whole record: this one is what the table must return to, and the next is
    // turned back to the first trick as the start of the replay.
    const TarotRecord real = R();
    TarotRecord start = real;
    start.trickNumber = 1;
    start.phase = TAROT_PHASE_DEAL;
    tarotState->SetRecords(real, start);
    tarotState->ReplayToTrick(1, true);
    // The room keeps this flag apart from the record, so moving the record to a trick does not set
    // it.
    cardRoom->SetReplaying(true);
    Show();
    ASSERT_TRUE(D().GetStopReplayButton()->IsVisible());
    const TarotRecord replayed = R();
    // Cancel goes first, since OK ends the replay and leaves no button to press.
    for (int answer : {IDCANCEL, IDOK}) {
        recordedBoxes.clear();
        // The answer must be queued before the click, because the question is asked and answered
        // within it.
        tableBoxAnswers.push_back(answer);
        Click(D().GetStopReplayButton());
        ASSERT_EQ(recordedBoxes.size(), 1u);
        EXPECT_EQ(recordedBoxes[0].text, GetText(3100311));
        EXPECT_EQ(recordedBoxes[0].caption, GetText(3100302));
        if (answer == IDCANCEL) {
            // Nothing changed: the replay goes on from where it stood.
            EXPECT_TRUE(cardRoom->IsReplaying());
            // A comparison of bytes covers the full record, so any field touched by the cancelled
            // question would show.
            EXPECT_EQ(std::memcmp(&R(), &replayed, sizeof replayed), 0);
        }
    }
    Tick();
    EXPECT_FALSE(cardRoom->IsReplaying());
    EXPECT_EQ(std::memcmp(&R().players, &real.players, sizeof real.players), 0);
    EXPECT_EQ(R().handNumber, real.handNumber);
    EXPECT_TRUE(Standings().IsOpen());
    EXPECT_FALSE(D().GetStopReplayButton()->IsVisible());
}

TEST_F(TarotTableStandings, AReplayedHandOffersOnlyTheWayBack)
{
    Enter();
    ScoredHand(2);
    tarotState->ScoreHand(true);
    // Set only after the scoring: with the flag on, the same ShowStandings call opens the replay
    // dialog instead of the usual one.
    cardRoom->SetReplaying(true);
    D().ShowStandings();
    Tick();
    TarotStandingsDialog& replay = *D().GetReplayStandingsDialog();
    ASSERT_TRUE(replay.IsOpen());
    EXPECT_FALSE(Standings().IsOpen());
    EXPECT_FALSE(replay.GetReviewButton()->IsVisible());
    EXPECT_STREQ(replay.GetOkButton()->GetLabel()->GetText(), GetText(3100305));
    EXPECT_TRUE(replay.GetReplayNotice()->IsVisible());
    WriteFrame("tarot_standings_replay");
    cardRoom->SetReplaying(false);
    replay.Close();
}

}  // namespace
