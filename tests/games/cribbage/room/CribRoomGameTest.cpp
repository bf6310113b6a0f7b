// A game from the games menu's entry against the computer: South lays away by right click and by
// drag into the tray, confirms with the tray's OK and with Enter, pegs by right click and by drag
// onto its play area, says go with the Go button; every hand-score panel and the standings are
// answered with their OK; the statistics book the game. Pictures of the crib choice, a bubble, a
// hand-score panel and the standings are kept for review.
#include "CribRoomTestSupport.h"

#include "games/cribbage/CribScripts.h"
#include "veklib/vekButton.h"
#include "veklib/vekScript.h"

#include <set>

namespace {

class CribRoomGame : public CribRoomTable {
protected:
    void Keep(const char* name, bool now)
    {
        if (now && !m_kept.count(name)) {
            m_kept.insert(name);
            EXPECT_TRUE(WriteFrame(name));
        }
    }

    // South lays two cards away: the first by right click, the second by drag into the tray.
    void LayAway()
    {
        CribHand& hand = cribGame->Player(0).Hand();
        CribCard* first = hand.At(0);
        CribCard* second = hand.At(1);
        RightClickShownCard(Shown(first));
        Tick();
        EXPECT_TRUE(first->inTray);
        DropShownCard(Shown(second), 292, 190);
        Tick();
        EXPECT_TRUE(second->inTray);
        Keep("crib-choice", true);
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

    std::set<std::string> m_kept;
    int m_deals = 0;
    int m_plays = 0;
    int m_goes = 0;
};

TEST_F(CribRoomGame, FromTheGamesMenuThroughAWholeGame)
{
    Enter(3);
    ASSERT_NE(cribDisplay, nullptr);
    const i32 playedBefore = GetCribSetting(Block(), CRIB_GAMES_PLAYED);
    bool standingsAnswered = false;
    int handScores = 0;
    int pegFlights = 0;
    int cardFlights = 0;
    for (int tick = 0; tick < 300000 && !standingsAnswered; ++tick) {
        Keep("crib-bubble", cribGame->GetBubble().shown && Idle());
        vekScript* running = cribRoom->IsScriptBusy() ? cribRoom->GetScript()->GetSubScript() : nullptr;
        if (dynamic_cast<MovePegScript*>(running) && running->GetState() == 1) {
            Keep("crib-peg-moving", true);
            ++pegFlights;
        }
        if (dynamic_cast<CribCardFlightScript*>(running))
            ++cardFlights;
        if (vekButton* ok = cribDisplay->GetHandScorePanel().ok) {
            Keep("crib-hand-score", true);
            Click(ok);
            ++handScores;
        } else if (vekButton* close = cribDisplay->GetStandingsPanel().ok) {
            Keep("crib-standings", true);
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
    ASSERT_TRUE(standingsAnswered) << "state " << cribGame->GetState() << " running " << cribGame->GetRunningState()
                                   << " input " << cribGame->IsInputOpen() << " turn " << cribGame->GetTurnIndex()
                                   << " busy " << cribRoom->IsScriptBusy() << " scores " << cribGame->Player(0).GetScore()
                                   << "/" << cribGame->Player(1).GetScore() << " hand scores " << handScores;
    EXPECT_GE(handScores, 6);
    EXPECT_GT(m_plays, 8);
    // The pegs are carried and the cards fly: both take ticks of their own.
    EXPECT_GT(pegFlights, 20);
    EXPECT_GT(cardFlights, 20);
    EXPECT_EQ(GetCribSetting(Block(), CRIB_GAMES_PLAYED), playedBefore + 1);
    EXPECT_TRUE(cribGame->Player(0).GetScore() == 0 || cribGame->GetGameNumber() == 2);
    // The next game deals on.
    EXPECT_TRUE(RunUntil([] { return cribGame->Player(0).Hand().Size() == 6; }, 2000));
}

} // namespace
