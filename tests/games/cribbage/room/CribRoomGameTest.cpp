// A game from the games menu's entry against the computer: South lays away by right click and by
// drag into the tray, confirms with the tray's OK and with Enter, pegs by right click and by drag
// onto its play area, says go with the Go button; every hand-score panel and the standings are
// answered with their OK; the statistics book the game. Pictures of the crib choice, a bubble, a
// hand-score panel and the standings are kept for review. A game South wins with a dealt 29 every
// deal ends with the celebration, its breakdown as the count's lines, and the statistics.
#include "CribRoomTestSupport.h"

#include "card/TableText.h"
#include "games/cribbage/CribRoomInterface.h"
#include "games/cribbage/CribScoreLines.h"
#include "games/cribbage/CribScripts.h"
#include "base/MessageTexts.h"
#include "shell/ShellDialogs.h"
#include "shell/StatisticsDialog.h"
#include "veklib/vekButton.h"
#include "veklib/vekScript.h"
#include "support/OwnHandCoverage.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <array>
#include <set>
#include <string>
#include <vector>

namespace {

class CribRoomGame : public CribRoomTable {
protected:
    explicit CribRoomGame(const std::string& settings = "SkipMovie=1\n") : CribRoomTable(settings) {}

    // Plays to the standings and answers them: every panel answered with its OK, South's moves
    // made. Notes what went by.
    void PlayToStandings()
    {
        bool standingsAnswered = false;
        for (int tick = 0; tick < 300000 && !standingsAnswered; ++tick) {
            Keep("bubble", cribGame->GetBubble().shown && Idle());
            vekScript* running = cribRoom->IsScriptBusy() ? cribRoom->GetScript()->GetSubScript() : nullptr;
            if (dynamic_cast<MovePegScript*>(running) && running->GetState() == 1) {
                Keep("peg-moving", true);
                ++m_pegFlights;
            }
            if (dynamic_cast<CribCardFlightScript*>(running))
                ++m_cardFlights;
            if (cribGame->GetRunningState() == kCribWinAnimation) {
                m_celebrated = true;
                Keep("celebration", ++m_celebrationTicks == 60);
            }
            if (vekButton* ok = cribDisplay->GetHandScorePanel().ok) {
                Keep("hand-score", true);
                NoteSouthsPanel();
                Click(ok);
                ++m_handScores;
            } else if (vekButton* close = cribDisplay->GetStandingsPanel().ok) {
                Keep("standings", true);
                m_finalScores = {cribGame->Player(0).GetScore(), cribGame->Player(1).GetScore()};
                NoteStandingsMarker();
                Click(close);
                standingsAnswered = true;
            } else if (SouthToMove()) {
                if (cribGame->GetRunningState() == kCribHumanToCrib)
                    LayAway();
                else
                    Peg();
            }
            if (HasFatalFailure())
                return;
            Tick();
        }
        ASSERT_TRUE(standingsAnswered) << "state " << cribGame->GetState() << " running "
                                       << cribGame->GetRunningState() << " input " << cribGame->IsInputOpen()
                                       << " turn " << cribGame->GetTurnIndex() << " busy " << cribRoom->IsScriptBusy()
                                       << " scores " << cribGame->Player(0).GetScore() << "/"
                                       << cribGame->Player(1).GetScore() << " hand scores " << m_handScores;
    }

    // Which row of the standings the winner's marker stands beside: 0 South's, 1 North's.
    void NoteStandingsMarker()
    {
        const CribPanel& standings = cribDisplay->GetStandingsPanel();
        ASSERT_NE(standings.marker, nullptr);
        ASSERT_EQ(standings.lines.size(), 5u);
        for (i32 row = 0; row < 2; ++row) {
            const Rect& score = standings.lines[static_cast<size_t>(2 + 2 * row)]->GetRect();
            if (standings.marker->GetTop() == score.top - 6 && standings.marker->GetLeft() == score.left - 10)
                m_markerRow = row;
        }
    }

    // The first panel of South's hand: its lines and picture, and the count's breakdown.
    void NoteSouthsPanel()
    {
        if (!m_southLines.empty() || cribGame->GetTurnIndex() != 0 || cribGame->GetRunningState() != kCribShowHand)
            return;
        for (vekText* line : cribDisplay->GetHandScorePanel().lines)
            m_southLines.push_back(line->GetText());
        m_southPanelView = cribDisplay->GetHandScorePanel().view->GetView();
        m_southShow = cribGame->GetShowBreakdown();
    }

    void Keep(const char* name, bool now)
    {
        if (now && !m_kept.count(name)) {
            m_kept.insert(name);
            EXPECT_TRUE(WriteFrame(m_picturePrefix + name));
        }
    }

    // Every index of the cards South still holds shows, the first time of each moment and at
    // every size the hand shrinks to.
    void ExpectSouthsHandShown(const char* when)
    {
        const CribHand& hand = cribGame->Player(0).Hand();
        std::vector<vekFeature*> cards;
        for (i32 i = 0; i < hand.Size(); ++i)
            if (!hand.At(i)->inTray && !hand.At(i)->inCrib && !hand.At(i)->played)
                cards.push_back(Shown(hand.At(i)));
        if (!m_handLookedAt.insert(when).second && handSizes.Seen(InDrawingOrder(cards).size()))
            return;
        handSizes.Check(when, cards);
    }

    // South lays two cards away: the first by right click, the second by drag into the tray.
    void LayAway()
    {
        ExpectSouthsHandShown("the crib choice");
        CribHand& hand = cribGame->Player(0).Hand();
        CribCard* first = hand.At(0);
        CribCard* second = hand.At(1);
        RightClickShownCard(Shown(first));
        Tick();
        EXPECT_TRUE(first->inTray);
        DropShownCard(Shown(second), 292, 190);
        Tick();
        EXPECT_TRUE(second->inTray);
        Keep("choice", true);
        EXPECT_TRUE(cribDisplay->GetTrayOk()->IsEnabled());
        if (m_deals++ % 2 == 0)
            Click(cribDisplay->GetTrayOk());
        else
            Key(13);
        EXPECT_TRUE(RunUntil([&] { return first->inCrib && second->inCrib; }, 600));
    }

    // South's pegging turn: Go when nothing fits, else a fitting card by right click or by drag.
    void Peg()
    {
        const CribHand& held = cribGame->Player(0).Hand();
        i32 left = 0;
        for (i32 i = 0; i < held.Size(); ++i)
            left += !held.At(i)->played && !held.At(i)->inCrib;
        ExpectSouthsHandShown(left > 1 ? "the pegging" : "the pegging's last card");
        CribCard* card = FittingCard();
        if (!card) {
            ASSERT_TRUE(cribDisplay->GetGoButton()->IsVisible());
            ASSERT_TRUE(cribDisplay->GetGoButton()->IsEnabled());
            Click(cribDisplay->GetGoButton());
            ++m_goes;
            return;
        }
        EXPECT_FALSE(cribGame->IsGoEnabled());
        if (m_plays++ % 2 == 0)
            RightClickShownCard(Shown(card));
        else
            DropShownCard(Shown(card), 300, 262);
        Tick();
        EXPECT_TRUE(card->played);
    }

    std::set<std::string> m_kept, m_handLookedAt;
    OwnHandSizes handSizes;
    std::string m_picturePrefix = "crib-";
    int m_handScores = 0;
    int m_pegFlights = 0;
    int m_cardFlights = 0;
    bool m_celebrated = false;
    int m_celebrationTicks = 0;
    std::array<i32, 2> m_finalScores{};
    i32 m_markerRow = -1;
    std::vector<std::string> m_southLines;
    i32 m_southPanelView = 0;
    CribShowBreakdown m_southShow;
    int m_deals = 0;
    int m_plays = 0;
    int m_goes = 0;
};

TEST_F(CribRoomGame, FromTheGamesMenuThroughAWholeGame)
{
    Enter(3);
    ASSERT_NE(cribDisplay, nullptr);
    const i32 playedBefore = GetCribSetting(Block(), CRIB_GAMES_PLAYED);
    PlayToStandings();
    if (HasFatalFailure())
        return;
    EXPECT_GE(m_handScores, 6);
    EXPECT_EQ(m_markerRow, m_finalScores[0] == 121 ? 0 : 1);
    EXPECT_GT(m_plays, 8);
    // The pegs are carried and the cards fly: both take ticks of their own.
    EXPECT_GT(m_pegFlights, 20);
    EXPECT_GT(m_cardFlights, 20);
    EXPECT_EQ(GetCribSetting(Block(), CRIB_GAMES_PLAYED), playedBefore + 1);
    EXPECT_TRUE(cribGame->Player(0).GetScore() == 0 || cribGame->GetGameNumber() == 2);
    // The next game deals on.
    EXPECT_TRUE(RunUntil([] { return cribGame->Player(0).Hand().Size() == 6; }, 2000));
}

// South is dealt the five, five, five and jack of diamonds with two low clubs every deal, and the
// five of diamonds is cut: 29 in every hand wins the game.
class CribRoomSouthWins : public CribRoomGame {
protected:
    CribRoomSouthWins()
        : CribRoomGame("SkipMovie=1\nCribbageSouthHand=AC 2C 5H 5S 5C JD\nCribbageUpCard=5D\nCribbageDealer=1\n")
    {
        m_picturePrefix = "crib-win-";
    }
};

TEST_F(CribRoomSouthWins, TheCelebrationTheStandingsAndTheStatisticsOfAWonGame)
{
    Enter(3);
    PlayToStandings();
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(m_celebrated);
    EXPECT_EQ(m_finalScores[0], 121);
    EXPECT_EQ(m_markerRow, 0);
    // South's 29 as the panel showed it: eight fifteens, four of a kind and his nobs.
    const std::vector<CribScoreLine> expected = CribScoreLines(m_southShow);
    ASSERT_EQ(m_southLines.size(), expected.size() + 1);
    ASSERT_EQ(expected.size(), 10u);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(m_southLines[i + 1], FormatTableText(GetText(expected[i].text), {std::to_string(expected[i].runningTotal)}))
            << i;
    EXPECT_EQ(m_southLines[8], FormatTableText(GetText(CRIB_TEXT_FIFTEEN), {"16"}));
    EXPECT_EQ(m_southLines[10], FormatTableText(GetText(CRIB_TEXT_NOBS), {"29"}));
    EXPECT_EQ(m_southPanelView, CRIB_VIEW_HAND_SCORE + 2);
    EXPECT_EQ(GetCribSetting(Block(), CRIB_GAMES_PLAYED), 1);
    EXPECT_EQ(GetCribSetting(Block(), CRIB_GAMES_WON), 1);
    EXPECT_EQ(GetCribSetting(Block(), CRIB_BEST_HAND), 29);
    ASSERT_TRUE(m_shell->GetLoggedInPlayer()->Save());
    OpenStatisticsDialog();
    ASSERT_NE(statisticsDialog, nullptr);
    Ticks(2);
    EXPECT_TRUE(WriteFrame("crib-statistics-after-a-win"));
    EXPECT_EQ(GetCribStatisticRows(Block())[1].value, "1 (100.00%)");
    CloseStatisticsDialog();
}

} // namespace
