// The auction grids: the live one beside the bid box (five rows, scrolling) and the review (seven
// rows, never scrolling), read as a table of cells from engines walked to chosen auctions, the
// cell renderer, the debug line, where the live grid stands, and review pictures of both.
#include "BridgeRoomTestSupport.h"
#include "BridgeTableDialogsTestSupport.h"

#include "base/MessageTexts.h"
#include "games/bridge/table/BridgeAuctionDialog.h"
#include "games/bridge/table/BridgeDialogs.h"
#include "support/TempFolder.h"
#include "veklib/platform/Paths.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// The view number of the club mark; diamonds, hearts and spades follow in that order.
constexpr i32 kSuitMark = 3100005;

// A cell as a token: "" empty, "?" the next-call marker, "P", "X", "XX", "2H", "3NT".
std::string Cell(BridgeAuctionDialog& dialog, i32 r, i32 c)
{
    // The visible text and picture together decide the token. A hidden text means an empty cell,
    // and then the picture must be hidden too, or a stray suit mark would be left on the grid.
    vekText* text = dialog.GetCallText(r, c);
    vekView* picture = dialog.GetSuitPicture(r, c);
    if (!text->IsVisible()) {
        EXPECT_FALSE(picture->IsVisible()) << r << "," << c;
        return "";
    }
    const std::string shown = text->GetText();
    if (picture->IsVisible()) {
        const char suits[] = "CDHS";
        const i32 k = picture->GetView() - kSuitMark;
        EXPECT_TRUE(k >= 0 && k < 4);
        EXPECT_EQ(shown.size(), 5u);
        EXPECT_EQ(shown.substr(1), "    ");
        // A suit bid is the level digit with four blanks, plus the mark. The mask keeps the index
        // inside the array even when the expectation above has failed, since EXPECT_TRUE lets the
        // function go on.
        return shown.substr(0, 1) + suits[k & 3];
    }
    if (shown == GetText(74))
        return "?";
    if (shown == GetText(3111022))
        return "P";
    if (shown == GetText(3111025))
        return "X";
    if (shown == GetText(3111026))
        return "XX";
    // The notrump texts follow the redouble's, one for each level: 3NT is 3111026 + 3 = 3111029.
    for (i32 level = 1; level <= 7; ++level)
        if (shown == GetText(3111026 + level))
            return std::to_string(level) + "NT";
    // An unknown text comes back in brackets, so it matches no expected token and shows up in the
    // failure message.
    return "<" + shown + ">";
}

// The grid's rows, cells joined by '|'.
std::vector<std::string> Rows(BridgeAuctionDialog& dialog)
{
    std::vector<std::string> rows;
    for (i32 r = 0; r < dialog.GetRowCount(); ++r) {
        std::string row;
        // Columns run West, North, East, South. A row without calls reads "|||".
        for (i32 c = 0; c < 4; ++c)
            row += (c ? "|" : "") + Cell(dialog, r, c);
        rows.push_back(row);
    }
    return rows;
}

// Builds a grid on the given game and leaves it closed, so each test decides when it opens and
// what the auction holds by then.
std::unique_ptr<BridgeAuctionDialog> MakeGrid(BridgeGame& game, bool review)
{
    auto dialog = std::make_unique<BridgeAuctionDialog>(game, review);
    dialog->MoveTo(review ? 132 : 191, review ? 72 : 137);
    dialog->Build();
    // The qualified name calls the base class's version, passing by any override in the dialog.
    dialog->vekPlane::Close();
    return dialog;
}

// Twenty-one rising bids without a pass. Dealt by West they fill five rows and put one call in the
// sixth, so the auction is still open and the live grid has one row too many.
const char* const kSixRounds = "1C 1D 1H 1S 1NT 2C 2D 2H 2S 2NT 3C 3D 3H 3S 3NT 4C 4D 4H 4S 4NT 5C";

struct GridCase {
    const char* name;
    char dealer;  // 0: no auction recorded
    const char* calls;
    // Five rows here and seven in the review, so both row counts are checked by the comparison as
    // well.
    std::vector<std::string> live;
    std::vector<std::string> review;
};

// The first call stands in the dealer's column and the cells before it stay empty: with East
// dealing, 1S is in the third column, South's double in the fourth, and West's redouble opens the
// second row. In the six-round case the live grid drops the row 1C to 1S and ends with 5C and the
// marker, while the review still has a seventh row empty.
const std::vector<GridCase> kGridCases = {
    {"no auction", 0, "", {"|||", "|||", "|||", "|||", "|||"}, {"|||", "|||", "|||", "|||", "|||", "|||", "|||"}},
    {"dealer West, first call top left", 'W', "1H",
     {"1H|?||", "|||", "|||", "|||", "|||"},
     {"1H|?||", "|||", "|||", "|||", "|||", "|||", "|||"}},
    {"dealer South, first row only South's", 'S', "1H",
     {"|||1H", "?|||", "|||", "|||", "|||"},
     {"|||1H", "?|||", "|||", "|||", "|||", "|||", "|||"}},
    {"marker opens the next row", 'W', "P 1D 1S 2C",
     {"P|1D|1S|2C", "?|||", "|||", "|||", "|||"},
     {"P|1D|1S|2C", "?|||", "|||", "|||", "|||", "|||", "|||"}},
    {"finished: no marker, doubles as texts", 'E', "1S X XX P P P",
     {"||1S|X", "XX|P|P|P", "|||", "|||", "|||"},
     {"||1S|X", "XX|P|P|P", "|||", "|||", "|||", "|||", "|||"}},
    {"notrump as a text", 'N', "3NT P P P",
     {"|3NT|P|P", "P|||", "|||", "|||", "|||"},
     {"|3NT|P|P", "P|||", "|||", "|||", "|||", "|||", "|||"}},
    {"six rounds: the live grid scrolls, the review does not", 'W', kSixRounds,
     {"1NT|2C|2D|2H", "2S|2NT|3C|3D", "3H|3S|3NT|4C", "4D|4H|4S|4NT", "5C|?||"},
     {"1C|1D|1H|1S", "1NT|2C|2D|2H", "2S|2NT|3C|3D", "3H|3S|3NT|4C", "4D|4H|4S|4NT", "5C|?||", "|||"}},
};

class BridgeAuctionGrid : public BridgeRoomTest {};

TEST_F(BridgeAuctionGrid, CellsFollowTheDealerTheRoundsAndTheNextCall)
{
    MakeShell();
    for (const GridCase& gc : kGridCases) {
        SCOPED_TRACE(gc.name);
        BridgeGame game;
        if (gc.dealer) {
            // All calls are made before the grids open, so each shows a whole auction from its
            // first display.
            StartEngineAuction(game.bse, SeatNamed(gc.dealer));
            MakeEngineCalls(game.bse, gc.calls);
        }
        auto live = MakeGrid(game, false);
        auto review = MakeGrid(game, true);
        live->Open();
        review->Open();
        EXPECT_EQ(Rows(*live), gc.live);
        EXPECT_EQ(Rows(*review), gc.review);
        const char* heads[4] = {"West", "North", "East", "South"};
        for (i32 c = 0; c < 4; ++c) {
            EXPECT_TRUE(live->GetHeader(c)->IsVisible());
            EXPECT_STREQ(review->GetHeader(c)->GetText(), heads[c]);
        }
        EXPECT_TRUE(review->GetOkay()->IsVisible());
        EXPECT_EQ(live->GetOkay(), nullptr);
        review->vekPlane::Close();
    }
}

TEST_F(BridgeAuctionGrid, DebugLineFollowsTheSwitchAtEachOpen)
{
    MakeShell();
    BridgeGame game;
    StartEngineAuction(game.bse, BridgeSeat::North, 77);
    game.m_uDealNumber = 77;
    for (bool review : {false, true}) {
        auto dialog = MakeGrid(game, review);
        game.m_bShowDebugInfo = 0;
        dialog->Open();
        EXPECT_FALSE(dialog->GetDebugLine()->IsVisible());
        // The switch is changed while the grid is open, and only the second Open is expected to
        // bring the line up.
        game.m_bShowDebugInfo = 1;
        dialog->Open();
        EXPECT_TRUE(dialog->GetDebugLine()->IsVisible());
        EXPECT_STREQ(dialog->GetDebugLine()->GetText(), "Debug: [77]");
        EXPECT_EQ(dialog->GetDebugLine()->GetTop(), review ? 165 : 140);
        dialog->vekPlane::Close();
    }
}

TEST_F(BridgeAuctionGrid, FormatCallWritesOneCell)
{
    MakeShell();
    BridgeGame game;
    auto dialog = MakeGrid(game, false);
    vekText* text = dialog->GetCallText(0, 0);
    vekView* picture = dialog->GetSuitPicture(0, 0);
    struct Row {
        const char* call;
        std::string text;
        i32 view;  // -1: the picture hidden
    };
    // The suits cover all four marks, each as an offset from the club's. The other calls are plain
    // texts and must leave the picture hidden.
    const Row rows[] = {
        {"4H", "4    ", kSuitMark + 2}, {"1C", "1    ", kSuitMark},      {"7D", "7    ", kSuitMark + 1},
        {"2S", "2    ", kSuitMark + 3}, {"3NT", GetText(3111029), -1},   {"P", GetText(3111022), -1},
        {"X", GetText(3111025), -1},    {"XX", GetText(3111026), -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.call);
        // Shown first on purpose: a picture that was already hidden would prove nothing for
        // notrump, pass and the doubles.
        picture->Show();
        FormatCall(text, picture, Call(row.call));
        EXPECT_TRUE(text->IsVisible());
        EXPECT_EQ(std::string(text->GetText()), row.text);
        EXPECT_EQ(picture->IsVisible(), row.view >= 0);
        if (row.view >= 0) {
            EXPECT_EQ(picture->GetView(), row.view);
        }
    }
}

TEST_F(BridgeAuctionGrid, FormatCallCutsALongTextToNineteenCharacters)
{
    MakeShell();
    TempFolder folder;
    const std::string path = folder.File("strings.txt");
    {
        // The program's texts with Pass made 25 characters long.
        std::ifstream in(GetProgramFolder() + "strings.txt");
        ASSERT_TRUE(in.good());
        // The output stream lives in this inner block, so it is closed and its contents are on
        // disk before the file is loaded below.
        std::ofstream out(path);
        std::string line;
        while (std::getline(in, line))
            out << (line.rfind("BRIDGE_PASS ", 0) == 0 ? "BRIDGE_PASS 3111022 ABCDEFGHIJKLMNOPQRSTUVWXY" : line) << "\n";
    }
    ASSERT_TRUE(LoadStringsFromFile(path.c_str()));
    BridgeGame game;
    auto dialog = MakeGrid(game, false);
    FormatCall(dialog->GetCallText(0, 0), dialog->GetSuitPicture(0, 0), Call("P"));
    // Copied into a string before the program's own texts are loaded again. They are shared by the
    // whole process, so they are restored before the result is compared.
    const std::string shown = dialog->GetCallText(0, 0)->GetText();
    ASSERT_TRUE(LoadStrings());
    // A to S is nineteen letters; the remaining six of the twenty-five are cut.
    EXPECT_EQ(shown, "ABCDEFGHIJKLMNOPQRS");
}

class BridgeAuctionGridAtTable : public BridgeRoomTest {};

// The live grid stands beside the box in use; both grids over a six-round auction as pictures.
TEST_F(BridgeAuctionGridAtTable, LiveGridBesideTheBoxAndPictures)
{
    MakeShell();
    EnterBridge();
    ASSERT_NE(WaitForHuman(), Turn::Timeout);
    // The flow waits on South's box; the grid has been opened with the auction.
    BridgeAuctionDialog* live = Host().GetAuctionDialog(false, false);
    ASSERT_NE(live, nullptr);
    EXPECT_TRUE(live->IsOpen());
    EXPECT_EQ(live->GetX(), 191);
    EXPECT_EQ(live->GetY(), 137);
    // The two bid boxes put the grid in different places. Going to one and back to the other shows
    // that the grid follows each change and is not just placed once.
    Host().ShowBidBox(true);
    EXPECT_EQ(live->GetX(), 136);
    EXPECT_EQ(live->GetY(), 115);
    Host().CloseBidBox(true);
    Host().ShowBidBox(false);
    EXPECT_EQ(live->GetX(), 191);
    EXPECT_EQ(live->GetY(), 137);
    Tick();
    EXPECT_TRUE(WriteFrame("bridge_auction_live_first_call"));

    BridgeStateEngine engine;
    StartEngineAuction(engine, BridgeSeat::West);
    MakeEngineCalls(engine, kSixRounds);
    // Replaces the running game's engine with one walked separately to six rounds, which saves
    // playing there through the flow. From here on the table's own auction is gone.
    bridgeGame->bse = engine;
    bridgeGame->m_bShowDebugInfo = 1;
    Host().ShowAuction(true);
    Tick();
    EXPECT_TRUE(WriteFrame("bridge_auction_live_six_rounds"));
    Host().CloseBidBox(false);
    // The review is opened through the room's menu command, the way a player reaches it, and must
    // stand at its own place whatever the live grid did.
    bridgeRoom->DoMenuCommand(3111002, 0);
    BridgeAuctionDialog* review = Host().GetAuctionDialog(true, false);
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(review->IsOpen());
    EXPECT_EQ(review->GetX(), 132);
    EXPECT_EQ(review->GetY(), 72);
    Tick();
    EXPECT_TRUE(WriteFrame("bridge_auction_review_six_rounds"));
    // 13 is the Enter key, which has to close the review.
    Key(13);
    Tick();
    EXPECT_FALSE(review->IsOpen());
    bridgeGame->m_bShowDebugInfo = 0;
}

}  // namespace
