// The standings after a hand on the real shell: who the result line names and where the marker
// stands, as a table of scores, the four-hand order, and OK going on only after the last trick.
#include "base/MessageTexts.h"
#include "card/TableText.h"
#include "games/pinochle/PinochleDialogResources.h"
#include "games/pinochle/PinochleStandings.h"
#include "games/pinochle/table/PinochleDialogSupport.h"
#include "shell/DialogFrame.h"
#include "shell/WholeText.h"
#include "veklib/vekDialogBox.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "support/TableTextFit.h"
#include "support/TextFit.h"
#include "veklib/vekView.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Scores, a trick number and sometimes a bid are put straight into a dealt game, the standings are
// opened, and their text, marker and closing are checked. Partnership and two-hand games share one
// dialog, while the four-hand game has its own with rows sorted by score. Cases name scores by
// table position, not by seat, so they are converted with GetPlayerAtPosition. Game state and
// names must be set before OpenStandings. The last tests repeat this with very long names and
// check that the text stays inside the frame.
struct StandingsCase {
    const char* name;
    int variant;
    int scores[4];  // game score by table position
    enum Result { GoesOn, SouthSideWins, OtherSideWins, Tie } result;
    int markerRow;  // -1 none
};

class PinochleStandingsTest : public PinochleDialogTest, public testing::WithParamInterface<StandingsCase> {
protected:
    std::string Name(int position) { return PinochleStandingsBase::ShortName(*game, position); }
};

TEST_P(PinochleStandingsTest, ResultLineAndMarker)
{
    const StandingsCase& c = GetParam();
    DealWithDialogs(c.variant);
    // The two-hand game has players at positions 0 and 2 only, so the scores given for 1 and 3 in
    // that case are skipped.
    for (int position : {0, 1, 2, 3})
        if (c.variant != PGT_TWOHANDPINOCHLE || position % 2 == 0)
            game->Player(game->GetPlayerAtPosition(position))->gameScore = static_cast<i16>(c.scores[position]);
    // One past the last trick marks the hand as finished, which lets OK go on to the callback.
    game->trickNumber = static_cast<i16>(game->GetCardsPerHand() + 1);
    // Seat 0 is South, so the bid of 350 must turn up on her side's rows, checked further down.
    game->highBidder = 0;
    game->highBid = 350;
    bool wentOn = false;
    dialogs->OpenStandings([&] { wentOn = true; });
    Tick();
    PinochleStandingsDialog* dialog = dialogs->standingsDialog;
    ASSERT_NE(dialog, nullptr);
    const bool twoHand = c.variant == PGT_TWOHANDPINOCHLE;
    // The default when neither side has won; the branches below replace it for a win or a tie.
    std::string expected = GetText(PIN_TEXT_GAME_GOES_ON);
    // The order of the names matters: South before North, but position 3 before position 1 for the
    // other side. In the two-hand game the opponent is position 2.
    if (c.result == StandingsCase::SouthSideWins)
        expected = twoHand ? FormatTableText(GetText(PIN_TEXT_PLAYER_WINS), {Name(0)})
                           : FormatTableText(GetText(PIN_TEXT_PARTNERS_WIN), {Name(0), Name(2)});
    else if (c.result == StandingsCase::OtherSideWins)
        expected = twoHand ? FormatTableText(GetText(PIN_TEXT_PLAYER_WINS), {Name(2)})
                           : FormatTableText(GetText(PIN_TEXT_PARTNERS_WIN), {Name(3), Name(1)});
    else if (c.result == StandingsCase::Tie)
        expected = GetText(PIN_TEXT_TIE);
    EXPECT_EQ(std::string(dialog->Result()->GetText()), expected);
    vekView* marker = dialog->GetWinnerMarker();
    // A tie and an unfinished game both leave the marker hidden.
    EXPECT_EQ(marker->IsVisible(), c.markerRow != -1);
    if (c.markerRow != -1) {
        // The marker hangs 12 pixels left of and 9 above the winning side's value, so it follows
        // that cell if the layout moves.
        EXPECT_EQ(marker->GetX(), dialog->Value(c.markerRow)->GetLeft() - 12);
        EXPECT_EQ(marker->GetY(), dialog->Value(c.markerRow)->GetTop() - 9);
    }
    if (!twoHand) {
        // Only the buying side's row carries the bid label: row 0 is filled and row 6, for the
        // other side, stays empty.
        EXPECT_EQ(std::string(dialog->Label(0)->GetText()), GetText(PIN_TEXT_BID)) << "South bought the bid";
        EXPECT_EQ(std::string(dialog->Value(0)->GetText()), "350");
        EXPECT_EQ(std::string(dialog->Label(6)->GetText()), "");
    }
    EXPECT_EQ(textfit::FindOverflows(dialog, c.name), std::vector<std::string>{});
    if (std::string(c.name) == "PartnersAt1000" || std::string(c.name) == "TwoHandNorthWins") {
        EXPECT_TRUE(WriteFrame(std::string("pinochle_standings_") + c.name));
    }
    // Enter acts as OK. The dialog pointer is cleared on closing, and the callback has run because
    // the hand is over.
    Key(13);
    Tick();
    EXPECT_EQ(dialogs->standingsDialog, nullptr);
    EXPECT_TRUE(wentOn);
}

// The cases sit on the edges of the winning score. In Team Auction 1000 wins over 990, and in Team
// Pinochle 999 still goes on; in the double-pack game 3549 goes on and 3550 wins. Reaching the
// score is not enough alone: 1010 each is a tie, and with 1000 against 1040 the higher score wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, PinochleStandingsTest,
    testing::Values(
        StandingsCase{"PartnersAt1000", PGT_TEAMAUCTION, {1000, 990, 1000, 990}, StandingsCase::SouthSideWins, 5},
        StandingsCase{"BothAt1010", PGT_TEAMAUCTION, {1010, 1010, 1010, 1010}, StandingsCase::Tie, -1},
        StandingsCase{"Below1000", PGT_TEAMPINOCHLE, {999, 998, 999, 998}, StandingsCase::GoesOn, -1},
        StandingsCase{"OthersWin", PGT_TEAMAUCTION, {700, 1020, 700, 1020}, StandingsCase::OtherSideWins, 11},
        StandingsCase{"DoublePack3549", PGT_DOUBLEPACK, {3549, 3000, 3549, 3000}, StandingsCase::GoesOn, -1},
        StandingsCase{"DoublePack3550", PGT_DOUBLEPACK, {3550, 3000, 3550, 3000}, StandingsCase::SouthSideWins, 5},
        StandingsCase{"TwoHandNorthWins", PGT_TWOHANDPINOCHLE, {1000, 0, 1040, 0}, StandingsCase::OtherSideWins,
                      10}),
    [](const testing::TestParamInfo<StandingsCase>& info) { return std::string(info.param.name); });

TEST_F(PinochleDialogTest, OkBeforeTheHandsEndOnlyCloses)
{
    DealWithDialogs(PGT_TEAMAUCTION);
    // Trick 5 is well short of the end of the hand, so the standings are only being looked at.
    game->trickNumber = 5;
    bool wentOn = false;
    dialogs->OpenStandings([&] { wentOn = true; });
    Click(dialogs->standingsDialog->GetOkButton());
    Tick();
    EXPECT_EQ(dialogs->standingsDialog, nullptr);
    // The callback must stay unused here, or looking at the scores in mid-hand would move the game
    // on.
    EXPECT_FALSE(wentOn);
}

// One four-hand table of scores. Both scores and order use table positions: scores[2] belongs to
// position 2, and order[0] is the position expected in the top row.
struct FourHandCase {
    const char* name;
    int scores[4];
    int trickNumber;
    int order[4];
    enum Result { GoesOn, Claimed, Wins, TieAtTop } result;
};

class PinochleFourHandStandingsTest : public PinochleDialogTest, public testing::WithParamInterface<FourHandCase> {};

TEST_P(PinochleFourHandStandingsTest, RowsByScoreAndTheResult)
{
    const FourHandCase& c = GetParam();
    DealWithDialogs(PGT_FOURHANDPINOCHLE);
    for (int position = 0; position < 4; ++position)
        game->Player(game->GetPlayerAtPosition(position))->gameScore = static_cast<i16>(c.scores[position]);
    // Each player has 12 cards, so 13 is a hand played to its end, and the cases use 14 for one
    // ended by a claim.
    game->trickNumber = static_cast<i16>(c.trickNumber);
    dialogs->OpenStandings([] {});
    Tick();
    // The four-hand game opens this dialog, held in its own pointer, and not standingsDialog.
    PinochleFourHandStandingsDialog* dialog = dialogs->fourHandStandingsDialog;
    ASSERT_NE(dialog, nullptr);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(dialog->RowPositions()[row], c.order[row]) << row;
    std::string expected;
    // GameOverTitle is applied only to the two results that end the game, a win and a tie at the
    // top.
    switch (c.result) {
    case FourHandCase::GoesOn: expected = GetText(PIN_TEXT_FOUR_GOES_ON); break;
    case FourHandCase::Claimed: expected = GetText(PIN_TEXT_FOUR_CLAIMED); break;
    case FourHandCase::Wins:
        expected = GameOverTitle(
            FormatTableText(GetText(PIN_TEXT_FOUR_WINS), {PinochleStandingsBase::ShortName(*game, c.order[0])}));
        break;
    case FourHandCase::TieAtTop: expected = GameOverTitle(GetText(PIN_TEXT_FOUR_TIE)); break;
    }
    EXPECT_EQ(std::string(dialog->Result()->GetText()), expected);
    // Shown for a single winner only; a tie at the top ends the game without it.
    EXPECT_EQ(dialog->GetWinnerMarker()->IsVisible(), c.result == FourHandCase::Wins);
    EXPECT_EQ(textfit::FindOverflows(dialog, c.name), std::vector<std::string>{});
    if (c.result == FourHandCase::Wins) {
        // Fixed numbers will do, since the winner stands in the top row whichever position he sits
        // at.
        EXPECT_EQ(dialog->GetWinnerMarker()->GetX(), 247);
        EXPECT_EQ(dialog->GetWinnerMarker()->GetY(), 72);
        EXPECT_TRUE(WriteFrame("pinochle_standings_four_hand"));
    }
}

// Equal scores keep the order of their positions: with 500, 700, 700, 300 the rows are 1, 2, 0, 3.
// In EastWins two players have reached 1000, and 1060 beats 1000, so position 3 is first and wins
// alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, PinochleFourHandStandingsTest,
    testing::Values(FourHandCase{"Sorted", {500, 700, 700, 300}, 13, {1, 2, 0, 3}, FourHandCase::GoesOn},
                    FourHandCase{"AfterAClaim", {500, 700, 700, 300}, 14, {1, 2, 0, 3}, FourHandCase::Claimed},
                    FourHandCase{"TopTwoAt1020", {1020, 400, 1020, 300}, 13, {0, 2, 1, 3}, FourHandCase::TieAtTop},
                    FourHandCase{"EastWins", {900, 400, 1000, 1060}, 13, {3, 2, 0, 1}, FourHandCase::Wins}),
    [](const testing::TestParamInfo<FourHandCase>& info) { return std::string(info.param.name); });

// South a long human name (the longest, and the widest the New Player box takes) and his partner
// the widest character, South's side winning: the result line and the four-hand rows name them
// whole, and nothing leaves the frame.
class PinochleLongNamesTest : public PinochleDialogTest,
                              public testing::WithParamInterface<std::tuple<int, std::string>> {};

TEST_P(PinochleLongNamesTest, TheResultAndTheRowsShowThemWhole)
{
    const int variant = std::get<0>(GetParam());
    const std::string& human = std::get<1>(GetParam());
    const bool four = variant == PGT_FOURHANDPINOCHLE;
    DealWithDialogs(variant);
    std::vector<std::string> names = {human};
    {
        // A throwaway dialog with the same background gives a title line to measure names on. Its
        // block ends before the real standings open.
        vekDialogBox probe(true, nullptr);
        probe.SetBackgroundView(four ? PIN_VIEW_FOUR_HAND_STANDINGS : PIN_VIEW_STANDINGS, 0);
        // Adds up to three names after the human's and skips his own, so no name is there twice.
        // Four are needed, as nameAt reads up to names[3].
        for (const std::string& name : WidestNames(AddDialogTitle(&probe, -1, "")))
            if (name != human && names.size() < 4)
                names.push_back(name);
    }
    // By table position: South, then his partner North, then West and East.
    auto nameAt = [&](int position) -> const std::string& {
        // Swaps the middle two: position 2 takes names[1] and position 1 takes names[2], while 0
        // and 3 keep their own index. The partner thus gets the first of the names found.
        return names[position == 2 ? 1 : position == 1 ? 2 : position];
    };
    for (int position = 0; position < 4; ++position) {
        const int seat = game->GetPlayerAtPosition(position);
        // Written before the standings open, and cut to PLAYER_NAME_SIZE with its ending zero if
        // it is too long.
        std::snprintf(shell->GetPlayer(seat)->GetGameSettings()->name, PLAYER_NAME_SIZE, "%s", nameAt(position).c_str());
        // Four-handed, South alone has 1100; in the partnership game North has it too. The others
        // stay at 500, so the result line is sure to be a win that names South.
        game->Player(seat)->gameScore = static_cast<i16>(position == 0 || (!four && position == 2) ? 1100 : 500);
    }
    game->trickNumber = static_cast<i16>(game->GetCardsPerHand() + 1);
    game->highBidder = 0;
    game->highBid = 350;
    dialogs->OpenStandings([] {});
    Tick();
    // Both arms are cast to the shared base, because the conditional operator needs one common
    // type for two different dialogs.
    TrickStandingsDialog* dialog = four ? static_cast<TrickStandingsDialog*>(dialogs->fourHandStandingsDialog)
                                        : static_cast<TrickStandingsDialog*>(dialogs->standingsDialog);
    ASSERT_NE(dialog, nullptr);
    const Rect inside = {kDialogInset, kDialogInset, dialog->GetWidth() - kDialogInset,
                         dialog->GetHeight() - kDialogInset};
    // names[0] is South and names[1] is North, so this matches the pairing made by nameAt.
    const std::string result =
        four ? GameOverTitle(FormatTableText(GetText(PIN_TEXT_FOUR_WINS), {names[0]}))
             : FormatTableText(GetText(PIN_TEXT_PARTNERS_WIN), {names[0], names[1]});
    // Adds a failure for each finding without stopping, so one run reports them all.
    for (const std::string& finding : NamedTextOverflow(dialog->GetTitleLine(), result, inside, "the result"))
        ADD_FAILURE() << finding;
    // The condition on four ends the loop at once in the partnership game, where the four-hand
    // dialog is not the one in use.
    for (int row = 0; four && row < 4; ++row) {
        // Rows are sorted by score, so the name is looked up through the row's table position and
        // not by the row number.
        const std::string& name = nameAt(dialogs->fourHandStandingsDialog->RowPositions()[row]);
        vekText* cell = dialogs->fourHandStandingsDialog->Name(row);
        // The widest name the New Player box takes is more than a row's cell holds in the
        // smallest print: it shows as many of its letters as fit there, and the mark.
        if (name == kWidestHumanName) {
            const std::string shown = cell->GetText();
            EXPECT_EQ(shown, ShortenedToBox(cell, name)) << "a row's name";
            EXPECT_EQ(cell->GetFont(), kSmallestPrintFont) << "a row's name";
            // Sets a floor on the shortening: at least ten wide letters and the mark must remain,
            // so a cell that shows almost nothing fails.
            EXPECT_GE(shown.size(), std::string("MWMWMWMWMW").size() + std::strlen(kShortenedMark)) << shown;
            // The check for the whole name below cannot hold for a shortened one, so this row ends
            // here.
            continue;
        }
        for (const std::string& finding : NamedTextOverflow(cell, name, inside, "a row's name"))
            ADD_FAILURE() << finding;
    }
    EXPECT_EQ(textfit::FindOverflows(dialog, four ? "four-hand" : "partners"), std::vector<std::string>{});
    // Redraws the window so that the picture written next shows the finished dialog.
    Window()->UpdateAll();
    if (human == kLongHumanName) {
        EXPECT_TRUE(WriteFrame(four ? "pinochle_standings_four_hand_longest_names" : "pinochle_standings_partners_longest_names", 2));
    }
}

// Two games with two names each make four runs, two of which write a picture.
INSTANTIATE_TEST_SUITE_P(Variants, PinochleLongNamesTest,
                         testing::Combine(testing::Values(PGT_TEAMAUCTION, PGT_FOURHANDPINOCHLE),
                                          testing::Values(kLongHumanName, kWidestHumanName)));

}  // namespace
