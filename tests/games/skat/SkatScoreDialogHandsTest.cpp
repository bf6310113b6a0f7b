// The score sheet over a table of finished hands, laid into the real room's state while its
// first sheet is open: each report line where its rows put it, the state's texts in order, the
// table of scores, the title and the winner's mark; OK at the end of a game starts the next one
// without asking.
#include "SkatRoomSupport.h"

#include "games/skat/SkatDialogResources.h"
#include "support/ExpectTidy.h"
#include "support/TableTextFit.h"
#include "veklib/vekButton.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr i32 kReportTop = 35;
constexpr i32 kRowHeight = 20;
// West's hand as dealt: with the jack of clubs, one matador.
constexpr const char* kDeclarersHand = "JC 7C 8C 9C AH 7H 8H 9H 7D 8D";

// A finished hand: the contract, declarer and bid, the tricks as "winner: three cards" joined by
// '|', and what the sheet must make of it.
struct Hand {
    const char* what;
    i32 contract;
    int declarer;
    i32 bid;
    const char* tricks;
    i32 multiplier = 1;
    int conceded = -1;
    bool ramschGrand = false;
    // The rows each report line takes, in order.
    std::vector<i32> rows;
    // This hand's points of players 0, 1, 2.
    i32 points[3] = {};
    bool durchmarsch = false;
    bool handGame = false;
    i32 announcements = 0;
};

class SkatScoreSheetHands : public SkatRoomTable {
protected:
    void SetUp() override
    {
        Enter();
        pictures = true;
        ASSERT_TRUE(PlayUntil([] { return ScoreSheetOpen(); }, 200000, 3));
        sheet = skatDialogs->score;
    }

    // The hand laid into the state as it stands at its score, everyone at 100 before it.
    static void Lay(const Hand& h)
    {
        SkatStateRecord& r = R();
        r.contract = h.contract;
        r.declarer = static_cast<i8>(h.declarer);
        r.bid = h.bid;
        r.multiplier = h.multiplier;
        r.concededPlayer = h.conceded;
        r.announcements = static_cast<u8>(h.announcements);
        r.handGame = h.handGame ? 1 : 0;
        r.ramschStage = h.contract == SKATCT_RAMSCH || h.ramschGrand ? RAMSCH_GS_PLAYING : RAMSCH_GS_NONE;
        r.gameStage = SKAT_GS_SCORING;
        r.trickNumber = 1;
        std::fill(std::begin(r.trickWinner), std::end(r.trickWinner), -1);
        for (SkatPlayerRecord& p : r.players) {
            std::fill(std::begin(p.playedCards), std::end(p.playedCards), EMPTY_CARD);
            p.tookRamschSkat = 1;
        }
        skatState->SetSkat(Card("7S"), Card("8S"));
        const std::vector<CardCode> dealt = Cards(kDeclarersHand);
        std::copy(dealt.begin(), dealt.end(), r.players[1].dealtHand);
        std::stringstream tricks(h.tricks);
        for (std::string trick; std::getline(tricks, trick, '|');) {
            const std::vector<CardCode> cards = Cards(trick.substr(2).c_str());
            for (int p = 0; p < SKAT_NUM_PLAYERS; ++p)
                r.players[p].playedCards[r.trickNumber - 1] = cards.at(static_cast<size_t>(p));
            r.trickWinner[r.trickNumber - 1] = trick[0] - '0';
            ++r.trickNumber;
        }
        if (h.conceded == h.declarer)
            skatState->ChooseConcedeContract();
        i32 changes[SKAT_NUM_PLAYERS] = {};
        skatState->ScoreHand(false, nullptr, changes, nullptr);
        for (int p = 0; p < SKAT_NUM_PLAYERS; ++p)
            r.players[p].score = 100 + changes[p];
    }

    static std::string Name(int p) { return GetTableContext().GetPlayerName(SkatState::PlayerToSeat(p)); }

    SkatScoreDialog* sheet = nullptr;
};

TEST_F(SkatScoreSheetHands, EachHandsReportLinesRowsAndScores)
{
    Set(SKAT_ALLOW_SCHENKEN, 1);
    Set(SKAT_ALLOW_KONTRA, 1);
    Set(SKAT_RAMSCH_VERSION, SKATR_RAMSCH);
    const char* won = "1:AS 10S AD|1:10D AC 10C|0:KH QH KD";
    const char* lost = "0:AS 10S AD|0:10D AC 10C|1:KH QH KD";
    // West (player 1) declares with the jack of clubs and the tricks above.
    const std::vector<Hand> hands = {
        {"won", SKATCT_DIAMONDS, 1, 18, won, 1, -1, false, {1, 2, 1, 1, 1, 1}, {0, 18, 0}},
        {"lost", SKATCT_DIAMONDS, 1, 18, lost, 1, -1, false, {1, 2, 1, 1, 1, 1}, {0, -36, 0}},
        {"overbid", SKATCT_CLUBS, 1, 30, won, 1, -1, false, {1, 2, 1, 1, 1, 1}, {0, -72, 0}},
        {"Kontra and Re", SKATCT_CLUBS, 1, 18, won, 4, -1, false, {1, 2, 1, 1, 1, 1}, {0, 96, 0}},
        {"an opponent gives up", SKATCT_CLUBS, 1, 18, "0:AS 10S AD", 1, 0, false, {1, 1, 2, 1, 1, 1, 1}, {0, 24, 0}},
        {"the declarer gives up", SKATCT_NONE, 1, 18, "", 1, 1, false, {1, 1, 1}, {0, -36, 0}},
        {"Null lost", SKATCT_NULL, 1, 23, "0:7C 8C 9C|1:7D 8D 9D", 1, -1, false, {1, 2, 1, 1, 1}, {0, -46, 0}},
        {"Ramsch loser", SKATCT_RAMSCH, 0, 0, "2:AS 10S AD|0:10D AC 10C|1:KH QH KD", 1, -1, false,
         {1, 1, 1, 1, 2, 1}, {0, 0, -32}},
        {"Ramsch tie", SKATCT_RAMSCH, 0, 0, "2:AS 10S 7D|0:AD 10D 7C|1:KH QH KD", 1, -1, false,
         {1, 1, 1, 1, 2, 1}, {-21, 0, -21}},
        {"Durchmarsch", SKATCT_RAMSCH, 0, 0, "1:AS 10S AD|1:10D AC 10C|1:KH QH KD", 1, -1, false,
         {1, 1, 1, 2, 2, 1}, {0, 74, 0}, true},
        {"Ramsch grand", SKATCT_GRAND, 1, 18, won, 1, -1, true, {2, 2, 1, 1, 1}, {0, 48, 0}},
        {"Schneider announced, long lines", SKATCT_DIAMONDS, 1, 18, won, 1, -1, false, {2, 2, 1, 2, 1, 1},
         {0, -90, 0}, false, true, SKATA_SCHNEIDER},
    };
    for (const Hand& h : hands) {
        SCOPED_TRACE(h.what);
        Lay(h);
        std::vector<std::string> report;
        i32 changes[SKAT_NUM_PLAYERS] = {};
        const std::string human = Name(0);
        skatState->ScoreHand(false, &report, changes, human.c_str());
        const size_t sounds = tableSounds.size();
        sheet->Show();
        EXPECT_EQ(tableSounds.size() > sounds && tableSounds.back() == SKAT_SOUND_DURCHMARSCH, h.durchmarsch);

        // The report line for line, each below the last by the rows it takes, the rest hidden.
        ASSERT_EQ(sheet->lineCount, static_cast<i32>(h.rows.size()));
        ASSERT_EQ(report.size(), h.rows.size());
        i32 y = kReportTop;
        for (size_t i = 0; i < sheet->reportLines.size(); ++i) {
            vekText* line = sheet->reportLines[i];
            ASSERT_EQ(line->IsVisible(), i < h.rows.size()) << "line " << i;
            if (i >= h.rows.size())
                continue;
            EXPECT_EQ(line->GetText(), report[i]) << "line " << i;
            EXPECT_EQ(line->GetTop(), y) << "line " << i << ": " << report[i];
            y += kRowHeight * h.rows[i];
        }
        EXPECT_EQ(sheet->nextLineY, y);

        // The table: headings, then each player's name, score before, this hand and total.
        EXPECT_STREQ(sheet->cells[0][0]->GetText(), "");
        EXPECT_STREQ(sheet->cells[0][1]->GetText(), "Before");
        EXPECT_STREQ(sheet->cells[0][2]->GetText(), "This Hand");
        EXPECT_STREQ(sheet->cells[0][3]->GetText(), "Total");
        for (int p = 0; p < SKAT_NUM_PLAYERS; ++p) {
            vekText* const* row = sheet->cells[p + 1];
            EXPECT_EQ(row[0]->GetText(), Name(p));
            EXPECT_STREQ(row[1]->GetText(), "100") << "player " << p;
            EXPECT_EQ(row[2]->GetText(), std::to_string(h.points[p])) << "player " << p;
            EXPECT_EQ(row[3]->GetText(), std::to_string(100 + h.points[p])) << "player " << p;
        }
        EXPECT_STREQ(sheet->GetTitleLine()->GetText(), "Score Sheet");
        EXPECT_FALSE(sheet->GetWinnerMarker()->IsVisible());
        EXPECT_TRUE(sheet->GetReviewButton()->IsVisible());
        ExpectTidy(sheet, h.what);
        Picture("skat-score-sheet-ramsch", h.contract == SKATCT_RAMSCH);
    }
    for (const std::string& assertion : recordedAsserts)
        ADD_FAILURE() << "assertion " << assertion;
}

// At the end of the game the title names the winner and his total is marked, or the title says
// the game is tied; OK then starts the next game at once, with no question.
TEST_F(SkatScoreSheetHands, GameOverNamesTheWinnerAndOkStartsANewGameUnasked)
{
    struct Case {
        i32 scores[3];
        int winner;
    };
    // The tie first, with no mark to stand over the table's lines; the human's win last, for the
    // picture.
    for (const Case& c : {Case{{120, 120, 80}, -1}, Case{{50, 120, 80}, 1}, Case{{300, 120, 80}, 0}}) {
        R().handNumber = skatState->GetNumHands() + 1;
        for (int p = 0; p < SKAT_NUM_PLAYERS; ++p)
            R().players[p].score = c.scores[p];
        ASSERT_TRUE(skatState->IsGameOver());
        sheet->Show();
        vekView* mark = sheet->GetWinnerMarker();
        if (c.winner < 0) {
            EXPECT_STREQ(sheet->GetTitleLine()->GetText(), "The game ends in a tie");
            EXPECT_FALSE(mark->IsVisible());
            ExpectTidy(sheet, "skat-score-sheet-tie");
            continue;
        }
        EXPECT_EQ(sheet->GetTitleLine()->GetText(), Name(c.winner) + " wins the game");
        // Beside the winner's total, on its row, inside the sheet.
        ASSERT_TRUE(mark->IsVisible());
        const Rect& total = sheet->cells[c.winner + 1][3]->GetRect();
        EXPECT_EQ(mark->GetTop() + mark->GetHeight() / 2, (total.top + total.bottom) / 2);
        EXPECT_GT(mark->GetLeft(), (total.left + total.right) / 2);
        EXPECT_LT(mark->GetLeft() + mark->GetWidth(), sheet->GetWidth() - kDialogInset);
    }
    Window()->UpdateAll();
    EXPECT_TRUE(WriteFrame("skat-score-sheet-game-over"));

    const size_t boxes = recordedBoxes.size();
    const i32 game = skatState->GetGameNumber();
    Click(sheet->GetOkButton());
    EXPECT_FALSE(sheet->IsOpen());
    EXPECT_FALSE(sheet->GetWinnerMarker()->IsVisible());
    ASSERT_TRUE(RunUntil([&] { return skatState->GetGameNumber() != game && skatState->GetGameStage() > SKAT_GS_DEAL_CARDS; }, 3000));
    EXPECT_EQ(recordedBoxes.size(), boxes) << "no question";
    for (int p = 0; p < SKAT_NUM_PLAYERS; ++p)
        EXPECT_EQ(skatState->GetScore(p), 0);
}

// With the longest names at the table each report line shows whole (its rows follow the lines it
// wraps to, however long the names make it) and each name of the table shows whole or marked as
// shortened, every letter drawn.
TEST_F(SkatScoreSheetHands, TheReportAndTheTableHoldTheLongestNames)
{
    Set(SKAT_ALLOW_KONTRA, 1);
    const char* won = "1:AS 10S AD|1:10D AC 10C|0:KH QH KD";
    const char* lost = "0:AS 10S AD|0:10D AC 10C|1:KH QH KD";
    const std::vector<Hand> hands = {
        {"won", SKATCT_DIAMONDS, 1, 18, won, 1, -1, false, {}, {}},
        {"lost", SKATCT_DIAMONDS, 1, 18, lost, 1, -1, false, {}, {}},
        {"overbid", SKATCT_CLUBS, 1, 30, won, 1, -1, false, {}, {}},
        {"Kontra and Re", SKATCT_CLUBS, 1, 18, won, 4, -1, false, {}, {}},
        {"an opponent gives up", SKATCT_CLUBS, 1, 18, "0:AS 10S AD", 1, 0, false, {}, {}},
        {"Schneider announced", SKATCT_DIAMONDS, 1, 18, won, 1, -1, false, {}, {}, false, true, SKATA_SCHNEIDER},
        {"Ramsch", SKATCT_RAMSCH, 0, 0, "2:AS 10S AD|0:10D AC 10C|1:KH QH KD", 1, -1, false, {}, {}},
    };
    std::vector<std::string> names = kTypedHumanNames;
    names.insert(names.end(), kLongHumanNames.begin(), kLongHumanNames.end());
    const std::vector<std::string> widest = WidestNames(sheet->reportLines[1]);
    names.push_back(widest.front());
    for (const std::string& name : names) {
        // Every seat takes the name, the human's and the declarer's among them.
        for (int p = 0; p < SKAT_NUM_PLAYERS; ++p)
            std::snprintf(shell->GetPlayer(SkatState::PlayerToSeat(p))->GetGameSettings()->name, PLAYER_NAME_SIZE,
                          "%s", (p == 2 ? widest.front() : name).c_str());
        for (const Hand& h : hands) {
            const std::string what = name + ", " + h.what;
            SCOPED_TRACE(what);
            Lay(h);
            sheet->Show();
            std::vector<std::string> report;
            i32 changes[SKAT_NUM_PLAYERS] = {};
            skatState->ScoreHand(false, &report, changes, Name(0).c_str());
            ASSERT_EQ(sheet->lineCount, static_cast<i32>(report.size()));
            for (i32 i = 0; i < sheet->lineCount; ++i) {
                vekText* line = sheet->reportLines[static_cast<size_t>(i)];
                EXPECT_EQ(line->GetText(), report[static_cast<size_t>(i)]) << "line " << i;
                for (const std::string& blank : BlankLetters(line, report[static_cast<size_t>(i)], "line"))
                    ADD_FAILURE() << blank;
                if (i > 0) {
                    vekText* above = sheet->reportLines[static_cast<size_t>(i - 1)];
                    EXPECT_GE(line->GetTop(), above->GetTop() + above->GetBoxHeight()) << "line " << i;
                }
            }
            EXPECT_LE(sheet->nextLineY, sheet->cells[0][0]->GetTop()) << "the report runs into the table";
            for (int p = 0; p < SKAT_NUM_PLAYERS; ++p) {
                vekText* cell = sheet->cells[p + 1][0];
                EXPECT_TRUE(ShowsNameWholeOrMarked(cell->GetText(), Name(p))) << cell->GetText() << " for " << Name(p);
                for (const std::string& blank : BlankLetters(cell, cell->GetText(), "the name cell"))
                    ADD_FAILURE() << blank;
            }
            ExpectTidy(sheet, what);
            if (name == "Bartholom\xE4us W" && h.contract == SKATCT_CLUBS && h.bid == 30) {
                Window()->UpdateAll();
                EXPECT_TRUE(WriteFrame("skat-score-sheet-long-names", 2));
            }
            if (name == kWidestHumanName && h.multiplier == 4) {
                Window()->UpdateAll();
                EXPECT_TRUE(WriteFrame("skat-score-sheet-widest-name", 2));
            }
        }
    }
}

// More lines than the sheet holds are refused with the assertion, and the sheet goes on.
TEST_F(SkatScoreSheetHands, AnEleventhLineIsRefused)
{
    for (i32 i = sheet->lineCount; i < SKAT_NUM_SCORE_LINES; ++i)
        sheet->AddLine("line", 1);
    const i32 bottom = sheet->nextLineY;
    recordedAsserts.clear();
    sheet->AddLine("one too many", 1);
    ASSERT_EQ(recordedAsserts.size(), 1u);
    EXPECT_NE(recordedAsserts[0].find("lineCount >= 0 && lineCount < SKAT_NUM_SCORE_LINES"), std::string::npos);
    EXPECT_EQ(sheet->lineCount, SKAT_NUM_SCORE_LINES);
    EXPECT_EQ(sheet->nextLineY, bottom);
}

}  // namespace

namespace {

// A replayed hand's sheet says so in its title beside the replay mark, offers no review, and its
// OK ends the replay; the real hand's sheet after it looks as before.
TEST_F(SkatScoreSheetHands, AReplayedHandsSheetSaysSoAndOffersNoReview)
{
    for (const bool replaying : {true, false}) {
        SCOPED_TRACE(replaying);
        skatRoom->SetReplaying(replaying);
        sheet->Show();
        EXPECT_EQ(sheet->GetReviewButton()->IsVisible(), !replaying);
        EXPECT_STREQ(sheet->GetOkButton()->GetLabelText(), replaying ? "End Replay" : "OK");
        EXPECT_STREQ(sheet->GetTitleLine()->GetText(), replaying ? "This hand was a replay." : "Score Sheet");
        EXPECT_EQ(sheet->GetReplayNotice()->IsVisible(), replaying);
        if (replaying) {
            EXPECT_EQ(sheet->GetReplayNotice()->GetLeft(), 84);
            EXPECT_EQ(sheet->GetReplayNotice()->GetTop(), 84);
        }
    }
}

}  // namespace
