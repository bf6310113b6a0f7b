// A human counting his own hand at the table: with muggins on the claim dialog takes two digits
// and nothing else, and each claim is settled with the opponent pegging what was missed or
// claimed too many before the breakdown; with the quick count one short dialog, the summary of
// the three counts and then the pegs one after the other, and a summary of one row when the
// non-dealer goes out with his hand.
#include "CribRoomTestSupport.h"

#include "games/cribbage/CribCountDialogs.h"
#include "card/TableText.h"
#include "shell/vekMessageBox.h"
#include "support/ExpectTidy.h"
#include "support/OwnHandCoverage.h"
#include "support/TableTextFit.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"
#include "veklib/vekButton.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#ifndef VK_BACK
#define VK_BACK 0x08
#endif

namespace {

// South's six cards (the last two laid away) and the starter, the king of hearts, with which
// the four kept count the case's points.
struct CountCase {
    const char* hand;
    i32 truth;
    const char* claim;
    std::vector<std::string> timeline;  // from the claim to North's breakdown
};

const CountCase kCases[] = {
    {"7H 7S 8C 8D QC QD", 12, "12", {"panel", "S+12", "panel"}},
    {"7H 7S 8C 8D QC QD", 12, "8", {"N+4", "panel", "S+8", "panel"}},
    {"5H 10S KC 2D QC QD", 8, "12", {"N+4", "panel", "S+8", "panel"}},
    // Nothing claimed for nothing: no peg moves.
    {"2H 4S 6C 8D QC QD", 0, "0", {"panel", "panel"}},
};

const std::string kPresetCards = "SkipMovie=1\nCribbageUpCard=KH\nCribbageNorthHand=5C 5D 5S JH 10C 10D\n";
const std::string kPreset = kPresetCards + "CribbageDealer=1\n";

class CribRoomCount : public CribRoomTable {
protected:

    explicit CribRoomCount(const std::string& preset = kPreset)
        : CribRoomTable(preset + "CribbageSouthHand=" + kCases[0].hand + "\n")
    {
    }

    void StartWith(CribSettingsField option)
    {
        Enter(3);
        SetCribSetting(Block(), CRIB_MUGGINS, 1);
        SetCribSetting(Block(), option, 1);
        cribGame->SetLog(&m_log);
    }

    // South keeps its first four cards.
    void LayAwayLastTwo()
    {
        CribHand& hand = cribGame->Player(0).Hand();
        std::vector<CribCard*> away;
        for (i32 i = 0; i < hand.Size(); ++i)
            if (hand.At(i)->rank == 12 && hand.At(i)->suit >= 1 && hand.At(i)->suit <= 2)
                away.push_back(hand.At(i));
        ASSERT_EQ(away.size(), 2u);
        for (CribCard* card : away)
            RightClickShownCard(Shown(card));
        Tick();
        Key(13);
        Tick();
    }

    // Runs the table until the count dialog opens; the breakdowns answered on the way.
    MugginsScoreDialog* RunToCountDialog()
    {
        for (int tick = 0; tick < 40000; ++tick) {
            if (MugginsScoreDialog* dialog = cribDisplay->GetCountDialog(); dialog && shell->GetDialog() == dialog)
                return dialog;
            if (vekButton* ok = cribDisplay->GetHandScorePanel().ok) {
                Click(ok);
            } else if (SouthToMove()) {
                if (cribGame->GetRunningState() == kCribHumanToCrib)
                    LayAwayLastTwo();
                else
                    PlainSouthMove();
            }
            if (HasFatalFailure())
                return nullptr;
            Tick();
        }
        return nullptr;
    }

    static void Type(const char* text)
    {
        for (const char* c = text; *c; ++c)
            Key(static_cast<u8>(*c));
    }

    CribPegLog m_log;
};

TEST_F(CribRoomCount, MugginsClaimsPegTheOpponentFirstAndTheClaimBoxTakesTwoDigits)
{
    StartWith(CRIB_MUGGINS);
    for (size_t c = 0; c < std::size(kCases); ++c) {
        const CountCase& count = kCases[c];
        SCOPED_TRACE(count.hand);
        MugginsScoreDialog* dialog = RunToCountDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetActualPoints(), count.truth);
        EXPECT_FALSE(dialog->IsCrib());
        if (c == 0) {
            EXPECT_TRUE(WriteFrame("crib-muggins"));
            ExpectTidy(dialog, "muggins");
            // Letters change nothing, and OK with an empty box is ignored.
            Type("a-x ");
            EXPECT_STREQ(dialog->box->GetText(), "");
            Click(dialog->ok);
            Tick();
            EXPECT_EQ(shell->GetDialog(), dialog);
            // A third digit is refused; backspace takes one back.
            Type("123");
            EXPECT_STREQ(dialog->box->GetText(), "12");
            SendNavigationKeyEvent(Window(), VK_BACK, false, false);
            EXPECT_STREQ(dialog->box->GetText(), "1");
            Type("2");
        } else {
            Type(count.claim);
        }
        ASSERT_STREQ(dialog->box->GetText(), count.claim);
        if (c + 1 < std::size(kCases))
            application->GetIniFile()->WriteString("CribbageSouthHand", kCases[c + 1].hand);
        std::vector<std::string> timeline;
        m_log.timeline = &timeline;
        if (c % 2 == 0)
            Click(dialog->ok);
        else
            Key(13);
        int panels = 0;
        for (int tick = 0; tick < 20000 && panels < 2; ++tick) {
            if (vekButton* ok = cribDisplay->GetHandScorePanel().ok) {
                timeline.push_back("panel");
                if (++panels == 2)
                    break;
                Click(ok);
            }
            Tick();
        }
        m_log.timeline = nullptr;
        EXPECT_EQ(timeline, count.timeline);
    }
}

TEST_F(CribRoomCount, TheQuickCountAsksOnceSumsUpThreeCountsThenPegsThemInOrder)
{
    StartWith(CRIB_QUICK_COUNT);
    MugginsScoreDialog* dialog = RunToCountDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dynamic_cast<QuickMugginsScoreDialog*>(dialog), nullptr);
    EXPECT_EQ(dialog->GetActualPoints(), 12);
    EXPECT_TRUE(WriteFrame("crib-quick-muggins"));
    ExpectTidy(dialog, "quick muggins");
    Type("12");
    std::vector<std::string> timeline;
    m_log.timeline = &timeline;
    Key(13);
    ASSERT_TRUE(RunUntil([] { return cribDisplay->GetQuickCountsDialog() != nullptr; }, 2000));
    // No peg has moved for the counts yet.
    EXPECT_TRUE(timeline.empty());
    EXPECT_EQ(cribDisplay->GetCountDialog(), nullptr);
    CribQuickCountsDialog* summary = cribDisplay->GetQuickCountsDialog();
    const std::vector<CribGame::QuickRow>& rows = cribGame->GetQuickRows();
    ASSERT_EQ(rows.size(), 3u);
    for (i32 i = 0; i < 3; ++i) {
        const std::string name = shell->GetPlayerName(rows[static_cast<size_t>(i)].player);
        EXPECT_NE(std::string(summary->names[i]->GetText()).find(name), std::string::npos) << i;
        EXPECT_EQ(summary->points[i]->GetText(), std::to_string(rows[static_cast<size_t>(i)].points)) << i;
    }
    EXPECT_EQ(rows[0].player, 0);
    EXPECT_EQ(rows[0].points, 12);
    EXPECT_TRUE(rows[2].isCrib);
    Ticks(2);
    EXPECT_TRUE(WriteFrame("crib-quick-counts"));
    ExpectTidy(summary, "quick counts");
    Click(summary->ok);
    std::vector<std::string> expected;
    for (const CribGame::QuickRow& row : rows)
        if (row.points > 0)
            expected.push_back((row.player == 0 ? "S+" : "N+") + std::to_string(row.points));
    ASSERT_EQ(expected.size(), 3u);
    ASSERT_TRUE(RunUntil([&] { return timeline.size() >= 3 || cribDisplay->GetHandScorePanel().ok; }, 5000));
    RunUntil([] { return cribGame->GetRunningState() == kCribStartDeal; }, 2000);
    m_log.timeline = nullptr;
    EXPECT_EQ(timeline, expected);
    // No breakdown opened in the quick count.
    EXPECT_EQ(cribDisplay->GetHandScorePanel().ok, nullptr);
}

TEST_F(CribRoomCount, ANonDealerWhoGoesOutWithHisHandEndsTheSummaryAtOneRow)
{
    Enter(3);
    SetCribSetting(Block(), CRIB_QUICK_COUNT, 1);
    // After the pegging South stands eleven or fewer points from home: its 12 wins the game.
    bool nearlyHome = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (CribQuickCountsDialog* summary = cribDisplay->GetQuickCountsDialog())
                return shell->GetDialog() == summary;
            if (!nearlyHome && cribGame->GetState() == kCribPeggingDone) {
                nearlyHome = true;
                cribGame->Player(0).SetScore(std::max(cribGame->Player(0).GetScore(), 110));
            }
            if (vekButton* ok = cribDisplay->GetHandScorePanel().ok)
                Click(ok);
            else if (SouthToMove() && cribGame->GetRunningState() == kCribHumanToCrib)
                LayAwayLastTwo();
            else if (SouthToMove())
                PlainSouthMove();
            return false;
        },
        40000));
    const std::vector<CribGame::QuickRow>& rows = cribGame->GetQuickRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].player, 0);
    EXPECT_EQ(rows[0].points, 12);
    CribQuickCountsDialog* summary = cribDisplay->GetQuickCountsDialog();
    EXPECT_STREQ(summary->names[1]->GetText(), "");
    EXPECT_STREQ(summary->points[2]->GetText(), "");
    Click(summary->ok);
    ASSERT_TRUE(RunUntil([] { return cribDisplay->GetStandingsPanel().ok != nullptr; }, 5000));
    EXPECT_EQ(cribGame->Player(0).GetScore(), 121);
}

// A claim short of the truth: the muggins box says what was missed; its lines break evenly (no
// line of a sentence holds a lone word), inside the box. The count dialog stands clear of the
// board.
TEST_F(CribRoomCount, TheMugginsBoxBreaksItsSentencesEvenlyAndTheCountBoxClearsTheBoard)
{
    StartWith(CRIB_MUGGINS);
    MugginsScoreDialog* dialog = RunToCountDialog();
    ASSERT_NE(dialog, nullptr);
    const Rect board = cribDisplay->GetBoard()->GetRect();
    const Rect box{dialog->GetX(), dialog->GetY(), dialog->GetX() + dialog->GetWidth(), dialog->GetY() + dialog->GetHeight()};
    EXPECT_FALSE(box.left < board.right && board.left < box.right && box.top < board.bottom && board.top < box.bottom)
        << "the count box " << box.left << "," << box.top << "-" << box.right << "," << box.bottom << " over the board "
        << board.left << "," << board.top << "-" << board.right << "," << board.bottom;
    EXPECT_TRUE(WriteFrame("crib-count-box"));
    Type("8");
    // The box is modal: it is read, pictured and answered from inside its own loop.
    bool seen = false;
    Queue([] {});
    Queue([&] {
        auto* muggins = dynamic_cast<vekMessageBox*>(shell->GetDialog());
        if (!muggins) {
            ADD_FAILURE() << "no muggins box";
            return;
        }
        seen = true;
        vekText* text = muggins->GetText(1);
        const std::string shown = text->GetText();
        // The message shown, and both messages at their longest: two-digit counts, the crib, the
        // longest name.
        std::string longest;
        for (const std::string& name : CharacterNames())
            longest = name.size() > longest.size() ? name : longest;
        std::vector<std::string> messages = {shown};
        for (i32 id : {3102080, 3102081})
            messages.push_back(FormatTableText(GetText(id), {"29", GetText(3102023), "24", longest, "5"}));
        for (const std::string& message : messages) {
            text->SetText(message.c_str());
            for (i32 start = 0; start < static_cast<i32>(message.size());) {
                i32 from = 0, to = 0, width = 0;
                text->GetLineExtent(start, &from, &to, &width);
                std::string line = message.substr(static_cast<size_t>(from), static_cast<size_t>(to - from));
                while (!line.empty() && (line.back() == '\n' || line.back() == ' '))
                    line.pop_back();
                EXPECT_NE(line.find(' '), std::string::npos) << "a lone word on a line: \"" << line << "\" of " << message;
                if (to <= start)
                    break;
                start = to;
            }
            ExpectTidy(muggins, "muggins box");
        }
        text->SetText(shown.c_str());
        ExpectTidy(muggins, "muggins box");
        Window()->UpdateAll();
        EXPECT_TRUE(WriteFrame("crib-muggins-box"));
        Click(muggins->GetButton(0));
    });
    Click(dialog->ok);
    for (int tick = 0; tick < 400 && !seen; ++tick)
        Tick();
    EXPECT_TRUE(seen);
}

// Every count a human makes himself: his hand as non-dealer and as dealer, his crib, with the
// quick count's shorter box too, and at one screen the top player's hand and crib. While the box
// is open every card of what is counted (the hand's row or the crib, and the starter) shows
// whole, the box's texts fit, and it stays off the board.
struct CountBoxCase {
    const char* name;
    i32 dealer;
    bool quick;
    bool twoHumans;
    std::vector<std::pair<i32, bool>> counts;  // who counts, and whether the crib, box by box
};

void PrintTo(const CountBoxCase& c, std::ostream* out) { *out << c.name; }

const CountBoxCase kCountBoxCases[] = {
    {"NorthDeals", 1, false, false, {{0, false}}},
    {"SouthDeals", 0, false, false, {{0, false}, {0, true}}},
    {"QuickNorthDeals", 1, true, false, {{0, false}}},
    {"QuickSouthDeals", 0, true, false, {{0, false}, {0, true}}},
    {"TwoHumansNorthDeals", 1, false, true, {{0, false}, {1, false}, {1, true}}},
};

class CribRoomCountBox : public CribRoomCount, public testing::WithParamInterface<CountBoxCase> {
protected:
    CribRoomCountBox() : CribRoomCount(kPresetCards + "CribbageDealer=" + std::to_string(GetParam().dealer) + "\n") {}

    // Runs the table until a count box opens, each human making plain moves and every breakdown
    // and summary answered on the way.
    MugginsScoreDialog* RunToCountBox()
    {
        for (int tick = 0; tick < 60000; ++tick) {
            if (MugginsScoreDialog* dialog = cribDisplay->GetCountDialog(); dialog && shell->GetDialog() == dialog)
                return dialog;
            if (vekButton* ok = cribDisplay->GetHandScorePanel().ok)
                Click(ok);
            else if (CribQuickCountsDialog* summary = cribDisplay->GetQuickCountsDialog();
                     summary && shell->GetDialog() == summary)
                Click(summary->ok);
            else
                for (i32 player = 0; player < 2; ++player)
                    if (ToMove(player))
                        PlainMove(player, 4);
            if (HasFatalFailure())
                return nullptr;
            Tick();
        }
        return nullptr;
    }

    // The cards the box's count takes in besides the starter, as the table shows them: the
    // counter's row or the crib (which holds the starter too while it is counted).
    static std::vector<vekFeature*> Counted(bool isCrib)
    {
        std::vector<vekFeature*> cards;
        if (isCrib) {
            const CribHand& crib = cribGame->Crib();
            for (i32 k = 0; k < crib.Size(); ++k)
                if (crib.At(k) != cribGame->GetStarter())
                    cards.push_back(Shown(crib.At(k)));
        } else {
            for (const CribCard* card : cribGame->Pegged())
                if (card->owner == cribGame->GetTurnIndex())
                    cards.push_back(Shown(card));
        }
        return cards;
    }
};

TEST_P(CribRoomCountBox, EveryCardCountedShowsWholeBesideTheCountBox)
{
    const CountBoxCase& c = GetParam();
    Enter(3, c.twoHumans);
    SetCribSetting(Block(), CRIB_MUGGINS, 1);
    SetCribSetting(Block(), CRIB_QUICK_COUNT, c.quick ? 1 : 0);
    for (size_t n = 0; n < c.counts.size(); ++n) {
        const auto [player, isCrib] = c.counts[n];
        const std::string when = std::string(c.name) + ", box " + std::to_string(n) + (isCrib ? " (crib)" : " (hand)");
        SCOPED_TRACE(when);
        MugginsScoreDialog* dialog = RunToCountBox();
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dynamic_cast<QuickMugginsScoreDialog*>(dialog) != nullptr, c.quick);
        ASSERT_EQ(cribGame->GetTurnIndex(), player);
        ASSERT_EQ(dialog->IsCrib(), isCrib);
        Window()->UpdateAll();
        ExpectTidy(dialog, when);
        const std::vector<vekFeature*> cards = Counted(isCrib);
        EXPECT_EQ(InDrawingOrder(cards).size(), 4u);
        ExpectOwnHandShown(when, cards, kOwnHandWholeCard);
        ExpectOwnHandShown(when + ", the starter", {Shown(cribGame->GetStarter())}, kOwnHandWholeCard);
        const Rect board = cribDisplay->GetBoard()->GetRect();
        EXPECT_LE(dialog->GetX() + dialog->GetWidth(), board.left) << "the count box over the board";
        EXPECT_GE(dialog->GetY(), 0);
        EXPECT_LE(dialog->GetY() + dialog->GetHeight(), 480);
        EXPECT_TRUE(WriteFrame("crib-count-box-" + std::string(c.name) + "-" + std::to_string(n), 2));
        Type(std::to_string(dialog->GetActualPoints()).c_str());
        Key(13);
        Tick();
    }
}

INSTANTIATE_TEST_SUITE_P(EachCount, CribRoomCountBox, testing::ValuesIn(kCountBoxCases),
                         [](const testing::TestParamInfo<CountBoxCase>& info) { return std::string(info.param.name); });

} // namespace
