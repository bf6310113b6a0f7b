// The bid dialog's buttons by the bids made so far, the standings' markers and cover bar, and the
// statistics rows.
#include "PitchTableSupport.h"

#include "games/pitch/PitchRoomInterface.h"
#include "card/TableText.h"
#include "shell/Character.h"
#include "base/MessageTexts.h"
#include "shell/DialogFrame.h"
#include "shell/GameSettings.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "support/TableTextFit.h"
#include "veklib/vekRect.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <cstdio>
#include <cstring>

namespace {

// A plate's words for a bid: Pass and Smudge by name, the others by number.
std::string PlaqueBid(int bid)
{
    if (bid == PITCH_PASS)
        return GetText(3116032);
    if (bid == PITCH_SMUDGE)
        return GetText(3116033);
    // PITCH_NO_BID has no branch of its own and would be formatted as a number, so callers rule it
    // out before asking for a plate's words.
    return FormatTableText(GetText(3116004), {std::to_string(bid)});
}

// The helpers work on the global shell, pitchState and pitchDisplay, so a test must enter the room
// before it uses them.
class PitchDialogs : public PitchTable {
protected:
    static std::string PlateLine(int seat)
    {
        return shell->GetCharacter(seat)->GetPlaque()->GetSecondLine()->GetText();
    }
    // The room at the human's first bid, with the deal done.
    void EnterAtFirstBid()
    {
        Enter(0);
        ASSERT_TRUE(RunUntil([] { return BidDialogOpen(); }, 5000));
    }

    // The bidding set by hand: the dealer and the bids of the seats before South.
    void SetBids(int dealer, std::initializer_list<int> bids)
    {
        // Hidden first, so that a dialog found open afterwards was opened by the ShowBidDialog
        // call below for the bids set here.
        BidDialog()->Hide();
        PitchStateRecord& r = Record();
        r.dealer = static_cast<i8>(dealer);
        for (PitchSeatRecord& s : r.seats)
            s.bid = PITCH_NO_BID;
        // The seat after the dealer bids first. With dealer 2 and the bids {4}, seat 3 gets the 4
        // and the turn passes to seat 0.
        int seat = (dealer + 1) % 4;
        for (int bid : bids) {
            r.seats[seat].bid = static_cast<i8>(bid);
            seat = (seat + 1) % 4;
        }
        // Holds only if the dealer and the number of bids bring the turn round to South: dealer 3
        // needs none, dealer 2 one, dealer 1 two, dealer 0 three.
        ASSERT_EQ(pitchState->GetCurrentPlayer(), 0);
        pitchDisplay->ShowBidDialog();
    }

    // Spells the usable buttons in a fixed order, so one string compare checks the whole dialog:
    // "34SP" means 3, 4, smudge and pass. A button counts only if it is both visible and enabled.
    static std::string Enabled()
    {
        std::string out;
        PitchBidDialog* d = BidDialog();
        // The button for a bid sits at index bid - 1. Index 0 is left out here; the test of the
        // enabled bids checks it separately.
        for (int i = 1; i < 4; ++i)
            if (d->bidButtons[i]->IsVisible() && d->bidButtons[i]->IsEnabled())
                out += std::to_string(i + 1);
        if (d->smudgeButton->IsVisible() && d->smudgeButton->IsEnabled())
            out += "S";
        if (d->passButton->IsVisible() && d->passButton->IsEnabled())
            out += "P";
        return out;
    }
};

TEST_F(PitchDialogs, TheBidDialogEnablesOnlyTheBidsAboveTheHighBid)
{
    EnterAtFirstBid();
    struct Case {
        const char* name;
        int dealer;
        std::vector<int> before;
        bool dealerCanMatch;
        const char* enabled;
    };
    // The bids in each row start at the seat after the dealer, and 0 is a pass. In "a dealer may
    // match" South deals and faces a 3, so 3 stays enabled; in "only the dealer matches" the
    // option is on but seat 1 deals, so South needs a 4. A bid of 4 still leaves the smudge.
    const Case cases[] = {
        {"first to bid", 3, {}, false, "234SP"},
        {"after passes", 1, {0, 0}, false, "234SP"},
        {"after a bid of 2", 1, {2, 0}, false, "34SP"},
        {"after a bid of 3", 1, {0, 3}, false, "4SP"},
        {"after a bid of 4", 2, {4}, false, "SP"},
        {"a dealer may match", 0, {0, 3, 0}, true, "34SP"},
        {"only the dealer matches", 1, {3, 0}, true, "4SP"},
        {"a dealer without the option", 0, {0, 3, 0}, false, "4SP"},
    };
    for (const Case& c : cases) {
        // Set for every case, since the option would otherwise carry over from the case before.
        pitchState->SetDealerCanMatch(c.dealerCanMatch);
        PitchStateRecord& r = Record();
        BidDialog()->Hide();
        r.dealer = static_cast<i8>(c.dealer);
        for (PitchSeatRecord& s : r.seats)
            s.bid = PITCH_NO_BID;
        // The same walk as in SetBids, written out because a vector cannot be passed as its
        // initializer_list.
        int seat = (c.dealer + 1) % 4;
        for (int bid : c.before) {
            r.seats[seat].bid = static_cast<i8>(bid);
            seat = (seat + 1) % 4;
        }
        ASSERT_EQ(pitchState->GetCurrentPlayer(), 0) << c.name;
        pitchDisplay->ShowBidDialog();
        EXPECT_TRUE(BidDialogOpen()) << c.name;
        EXPECT_EQ(Enabled(), c.enabled) << c.name;
        // The button "1" stands outside the dialog and is never shown.
        EXPECT_FALSE(BidDialog()->bidButtons[0]->IsVisible()) << c.name;
        EXPECT_LT(BidDialog()->bidButtons[0]->GetRect().left, 0) << c.name;
    }
    pitchState->SetDealerCanMatch(false);
}

TEST_F(PitchDialogs, ABidClickedInTheDialogIsMadeAndTheDialogCloses)
{
    EnterAtFirstBid();
    const int high = pitchState->GetHighBid();
    // Picks a call that is above whatever the computer seats have bid: a high bid below 2 gives 2,
    // a 3 gives 4, and a 4 gives 5, which is the smudge button.
    const int bid = high < 2 ? 2 : high < 4 ? high + 1 : 5;
    ClickBid(bid);
    EXPECT_FALSE(BidDialogOpen());
    EXPECT_EQ(Record().seats[0].bid, bid);
    // A disabled button does nothing: the dialog again, at a high bid of 4.
    Tick();
    SetBids(2, {4});
    ClickBid(3);
    EXPECT_TRUE(BidDialogOpen());
    EXPECT_EQ(Record().seats[0].bid, PITCH_NO_BID);
    // The pass shows that the dialog still takes a click after the disabled button was tried.
    ClickBid(0);
    EXPECT_FALSE(BidDialogOpen());
    EXPECT_EQ(Record().seats[0].bid, PITCH_PASS);
    EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
}

TEST_F(PitchDialogs, ASmudgeEndsTheBiddingAndThePlaquesCountTheTricks)
{
    EnterAtFirstBid();
    Character* south = shell->GetCharacter(0);
    ASSERT_NE(south, nullptr);
    ClickBid(5);
    EXPECT_TRUE(pitchState->IsBiddingOver());
    EXPECT_EQ(pitchState->GetBidWinner(), 0);
    // The pitch: South leads, trump is set; the trump symbol shows only now.
    EXPECT_FALSE(pitchDisplay->trumpView->IsVisible());
    ASSERT_TRUE(PlayUntil([] { return pitchState->GetTrumpSuit() != 0 && Idle(); }, 3000));
    pitchDisplay->Refresh();
    EXPECT_TRUE(pitchDisplay->trumpView->IsVisible());
    // The four trump pictures are numbered in suit order from 3100000, and suits count from 1,
    // hence the minus one.
    EXPECT_EQ(pitchDisplay->trumpView->GetView(), 3100000 + pitchState->GetTrumpSuit() - 1);
    const std::string bidLine = GetText(3116033);
    // The bid winner's plate keeps the bid and has the trick count appended to it; the other
    // seats' plates hold a trick count alone, from a different text.
    EXPECT_EQ(south->GetPlaque()->GetSecondLine()->GetText(),
              bidLine + FormatTableText(GetText(3116005), {std::to_string(pitchState->GetTricksWon(0))}));
    EXPECT_EQ(shell->GetCharacter(1)->GetPlaque()->GetSecondLine()->GetText(),
              FormatTableText(GetText(3116006), {std::to_string(pitchState->GetTricksWon(1))}));
}

TEST_F(PitchDialogs, PlaquesShowEveryCallUntilTheFirstCardThenTheBiddersOnly)
{
    EnterAtFirstBid();
    for (int seat = 0; seat < 4; ++seat) {
        const int bid = pitchState->GetBid(seat);
        // Seats that bid after South have not called yet, and their plates must be empty.
        EXPECT_EQ(PlateLine(seat), bid == PITCH_NO_BID ? "" : PlaqueBid(bid)) << seat;
    }
    ClickBid(0);
    ASSERT_TRUE(RunUntil([] { return pitchState->GetTrumpSuit() != NOSUIT && Idle(); }, 3000));
    pitchDisplay->Refresh();
    const int bidder = pitchState->GetBidWinner();
    for (int seat = 0; seat < 4; ++seat) {
        if (seat == bidder) {
            // rfind with position 0 tests for a prefix: the bidder's plate must begin with the bid
            // but may go on with a trick count.
            EXPECT_EQ(PlateLine(seat).rfind(PlaqueBid(pitchState->GetBid(seat)), 0), 0u);
        } else if (pitchState->GetHighBid() != PITCH_SMUDGE) {
            // Checked only without a smudge, because under a smudge the other seats' plates count
            // their tricks.
            EXPECT_EQ(PlateLine(seat), "") << seat;
        }
    }
}

// Three auctions, South bidding as the computer player would: every call is on its caller's
// plate from the tick after it is made until the first card is pitched, the passes after South's
// among them; so the four calls say that the auction is over.
TEST_F(PitchDialogs, EveryCallShowsOnItsCallersPlateUntilTheFirstCard)
{
    Enter(3);
    int auctions = 0, wholeAuctions = 0, wholeTicks = 0;
    int before[4] = {PITCH_NO_BID, PITCH_NO_BID, PITCH_NO_BID, PITCH_NO_BID};
    bool pictured = false;
    // The tick limit ends the loop if the room gets stuck; the counts after the loop then fail.
    // Each pass makes South's move if one is due, runs one tick, and only then looks at the
    // plates.
    for (int i = 0; i < 40000 && auctions < 3; ++i) {
        if (BidDialogOpen() && Idle()) {
            SouthBids();
        } else if (StandingsOpen() && Idle()) {
            Key(13);
        } else if (SouthToPlay()) {
            SouthPlays(false);
        }
        Tick();
        const bool auction = pitchState->GetTrumpSuit() == NOSUIT && Record().trickNumber >= 1;
        int calls = 0;
        for (int seat = 0; seat < 4; ++seat) {
            const int bid = pitchState->GetBid(seat);
            calls += bid != PITCH_NO_BID;
            // A call the tick before is on the plate now.
            if (auction && bid != PITCH_NO_BID && bid == before[seat]) {
                EXPECT_EQ(PlateLine(seat), PlaqueBid(bid)) << "auction " << auctions << ", seat " << seat;
            }
            // Outside an auction the memory is cleared, so a call left from the last hand cannot
            // pass for one already seen on the tick before.
            before[seat] = auction ? bid : PITCH_NO_BID;
        }
        if (auction && calls == 4 && pitchState->IsBiddingOver()) {
            // Counts the ticks during which all four calls stand and no trump is set. An auction
            // that is over with fewer than four calls never gets here and is not one of the three.
            ++wholeTicks;
            // The tenth tick is the last one the minimum below guarantees, so the picture is taken
            // while the finished auction must still be showing.
            if (!pictured && wholeTicks == 10) {
                pictured = true;
                EXPECT_TRUE(WriteFrame("pitch-auction-over"));
            }
        } else if (wholeTicks > 0) {
            // A player has time to read the whole auction.
            EXPECT_GE(wholeTicks, 10) << "auction " << auctions;
            ++wholeAuctions;
            ++auctions;
            wholeTicks = 0;
        }
    }
    EXPECT_EQ(auctions, 3);
    EXPECT_EQ(wholeAuctions, 3);
}

// The standings after a hand scored by hand: who took which point, and what the game's end
// left uncounted.
class PitchStandings : public PitchDialogs {
protected:
    // Writes a finished hand straight into the record and shows the standings without playing it.
    // Each point takes the seat that won it, or -1 for nobody; the scores are the totals as shown,
    // with the hand already counted.
    void Score(int high, int low, int jack, int game, std::initializer_list<int> scores, int bidder = 1, int bid = 2)
    {
        PitchStateRecord& r = Record();
        r.trickNumber = 7;
        r.trumpSuit = SPADES;
        r.highWinner = high;
        r.lowWinner = low;
        r.jackWinner = jack;
        r.gamePointWinner = game;
        for (int seat = 0; seat < 4; ++seat) {
            r.seats[seat].bid = static_cast<i8>(seat == bidder ? bid : 0);
            // An initializer_list has no index operator, hence begin(). The list must hold four
            // scores, one per seat.
            r.seats[seat].score = static_cast<i8>(scores.begin()[seat]);
            std::memset(r.seats[seat].hand, 0, sizeof r.seats[seat].hand);
            r.seats[seat].tableCard = 0;
        }
        pitchDisplay->ShowStandings();
    }
    // Row 0 holds the headings and row seat + 1 a player. Column 0 is the name, 1 the bid, 6 the
    // points of the hand and 7 the score.
    static vekText* Cell(int row, int col) { return Standings()->grid[row][col]; }
};

TEST_F(PitchStandings, TheCoverBarCoversThePointsNotCountedAfterTheWinningPoint)
{
    EnterAtFirstBid();
    BidDialog()->Hide();
    struct Case {
        const char* name;
        int high, low, jack, game;
        std::vector<int> scores;
        bool shown;
        i32 x, width;
    };
    // The bar's right edge stays at 272 and its left edge moves 32 further for each point counted:
    // 157 + 115, 189 + 83, 221 + 51. An undealt jack alone brings no bar: in the last row the game
    // point went to the winner, so nothing is left uncounted.
    const Case cases[] = {
        {"no winner yet", 0, -1, -1, -1, {3, 2, 1, 0}, false, 0, 0},
        {"all points counted", 0, 1, 2, 3, {11, 2, 1, 1}, false, 0, 0},
        {"won on high", 0, -1, -1, -1, {11, 2, 1, 0}, true, 157, 115},
        {"won on low", 0, 1, -1, -1, {2, 11, 1, 0}, true, 189, 83},
        {"won on jack", 0, 1, 2, -1, {2, 3, 11, 0}, true, 221, 51},
        {"jack not dealt, game counted", 0, 1, -1, 3, {2, 3, 1, 11}, false, 0, 0},
    };
    for (const Case& c : cases) {
        Score(c.high, c.low, c.jack, c.game, {c.scores[0], c.scores[1], c.scores[2], c.scores[3]});
        EXPECT_TRUE(StandingsOpen()) << c.name;
        vekRect* bar = Standings()->coverBar;
        EXPECT_EQ(bar->IsVisible(), c.shown) << c.name;
        if (c.shown) {
            EXPECT_EQ(bar->GetRect().left, c.x) << c.name;
            EXPECT_EQ(bar->GetRect().right - bar->GetRect().left, c.width) << c.name;
        }
        // The markers of the points won, each in its winner's row.
        const int winners[4] = {c.high, c.low, c.jack, c.game};
        for (int i = 0; i < 4; ++i) {
            vekView* marker = Standings()->pointMarkers[i];
            EXPECT_EQ(marker->IsVisible(), winners[i] != -1) << c.name << " point " << i;
            if (winners[i] != -1) {
                // The winner's row is seat + 1 because of the headings, and the marker sits one
                // pixel below the top of that row.
                EXPECT_EQ(marker->GetTop(), Cell(winners[i] + 1, 0)->GetTop() + 1) << c.name;
            }
        }
        const int winner = pitchState->GetGameWinner();
        EXPECT_EQ(Standings()->GetWinnerMarker()->IsVisible(), winner != -1) << c.name;
        EXPECT_EQ(std::string(Standings()->GetTitleLine()->GetText()),
                  winner == -1 ? std::string(GetText(3116016))
                               : FormatTableText(GetText(3116015), {shell->GetPlayerName(winner)}))
            << c.name;
        // Closed before the next case, so that its StandingsOpen check sees a fresh opening.
        Standings()->Hide();
    }
}

TEST_F(PitchStandings, RowsShowTheBidderTheHandPointsAndTheScoresAndOkGoesOn)
{
    EnterAtFirstBid();
    BidDialog()->Hide();
    // West bid 3 and took only high: set, so -3 in the points column.
    Score(1, 2, -1, 2, {0, -3, 2, 0}, 1, 3);
    EXPECT_EQ(std::string(Cell(2, 1)->GetText()), "3");
    EXPECT_EQ(std::string(Cell(1, 1)->GetText()), "");
    EXPECT_EQ(std::string(Cell(2, 6)->GetText()), "-3");
    // North took low and game, two points, and did not bid, so they count as they are.
    EXPECT_EQ(std::string(Cell(3, 6)->GetText()), "2");
    EXPECT_EQ(std::string(Cell(3, 7)->GetText()), "2");
    for (int col = 1; col < 8; ++col)
        EXPECT_EQ(std::string(Cell(0, col)->GetText()), GetText(3116008 + col - 1)) << col;
    EXPECT_EQ(std::string(Cell(1, 0)->GetText()), shell->GetPlayerName(0));
    // The game waits for OK.
    pitchRoom->GetScript()->CancelWait();
    // With the script's wait cancelled, time alone must not close the standings.
    Ticks(20);
    EXPECT_TRUE(StandingsOpen());
    Key(13);
    EXPECT_FALSE(StandingsOpen());
    EXPECT_FALSE(Standings()->GetOkButton()->IsVisible());
    // The wait was cancelled above, so a wake tick here comes from OK setting the script going
    // again.
    EXPECT_NE(pitchRoom->GetScript()->GetWakeTick(), 0);
}

// The longest human name winning: whole in the title and in its row, both inside the frame.
TEST_F(PitchStandings, TheLongestNameShowsWholeInTheTitleAndItsRow)
{
    EnterAtFirstBid();
    BidDialog()->Hide();
    // The name goes in before Score, which opens the standings with the texts to be measured.
    std::snprintf(shell->GetPlayer(0)->GetGameSettings()->name, PLAYER_NAME_SIZE, "%s", kLongHumanName.c_str());
    Score(0, 1, 2, 3, {11, 2, 1, 1});
    ASSERT_TRUE(StandingsOpen());
    const Rect inside = {kDialogInset, kDialogInset, Standings()->GetWidth() - kDialogInset,
                         Standings()->GetHeight() - kDialogInset};
    // Each finding is a non-fatal failure, so the row and the title are both reported and the
    // picture is still written.
    for (const std::string& finding : NamedTextOverflow(Cell(1, 0), kLongHumanName, inside, "South's row"))
        ADD_FAILURE() << finding;
    for (const std::string& finding : NamedTextOverflow(Standings()->GetTitleLine(),
                                                        FormatTableText(GetText(3116015), {kLongHumanName}), inside,
                                                        "the title"))
        ADD_FAILURE() << finding;
    Window()->UpdateAll();
    EXPECT_TRUE(WriteFrame("pitch_standings_longest_name", 2));
}

TEST(PitchStatisticsRows, NoShareBeforeTheFirstGameThenTwoDecimals)
{
    struct Case {
        i32 played, won, moonBids, moonsMade;
        const char* playedText;
        const char* wonText;
    };
    // The share depends on games played, not won: 0 played gives a bare "0" with nothing to divide
    // by, while 0 won of 7 gives "0 (0.00%)". One of three rounds to 33.33%.
    const Case cases[] = {
        {0, 0, 0, 0, "0", "0"},
        {3, 1, 2, 1, "3", "1 (33.33%)"},
        {4, 4, 0, 0, "4", "4 (100.00%)"},
        {7, 0, 1, 0, "7", "0 (0.00%)"},
    };
    for (const Case& c : cases) {
        PitchGameSettings s = PitchGameSettings::Defaults();
        s.gamesPlayed = c.played;
        s.gamesWon = c.won;
        s.moonBids = c.moonBids;
        s.moonsMade = c.moonsMade;
        PitchStatisticRow rows[4];
        GetPitchStatisticRows(s, rows);
        EXPECT_EQ(rows[0].label, 95);
        EXPECT_EQ(rows[0].value, c.playedText);
        EXPECT_EQ(rows[1].label, 96);
        EXPECT_EQ(rows[1].value, c.wonText);
        EXPECT_EQ(rows[2].label, 3116018);
        EXPECT_EQ(rows[2].value, std::to_string(c.moonBids));
        EXPECT_EQ(rows[3].label, 3116019);
        EXPECT_EQ(rows[3].value, std::to_string(c.moonsMade));
    }
}

}  // namespace
