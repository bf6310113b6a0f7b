// A hand's card at a table: who may touch it, and what a right click and a release inside and
// outside the play area do with the game's answer to "may it be played".
#include "card/HandCardDisplay.h"
#include "card/HeadlessTable.h"
#include "card/TrickTable.h"
#include "CardScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class GameCard : public HandCardDisplay {
public:
    GameCard(i32 seat, std::string* log) : HandCardDisplay(seat, kTrickTable), m_log(log) {}

    bool busy = false;
    bool toMove = true;
    int refusal = 0;  // 0: the play is legal

protected:
    bool IsTableBusy() override { return busy; }
    bool IsSeatToMove() override { return toMove; }
    bool IsLegalPlay(CardCode card, int* reason) override
    {
        *m_log += "ask" + std::to_string(card) + " ";
        *reason = refusal;
        return refusal == 0;
    }
    void PlayCard(CardCode card) override { *m_log += "play" + std::to_string(card) + " "; }
    void RefusePlay(int reason) override { *m_log += "refuse" + std::to_string(reason) + " "; }

private:
    std::string* m_log;
};

class HandCards : public CardScene {
protected:
    void SetUp() override
    {
        CardScene::SetUp();
        context.seats[1] = HeadlessSeat::Human;
    }
    std::unique_ptr<GameCard> Deal(i32 seat, CardCode card)
    {
        auto display = std::make_unique<GameCard>(seat, &log);
        display->SetCard(card);
        display->SetPosition(250, 380);
        display->SetPriority(3);
        display->Show();
        return display;
    }
    // Drags the card by (10, 10) from its corner so that the corner lands on (x, y).
    void DragTo(i32 x, i32 y)
    {
        LeftDown(260, 390);
        Move(x + 10, y + 10);
        LeftUp(x + 10, y + 10);
    }

    HeadlessTableContext context{0, 0};
    std::string log;
};

const CardCode kCard = MakeCard(2, SPADES);

TEST_F(HandCards, OnlyTheHumanToMoveTouchesACardWhileNoAnimationRuns)
{
    struct Case {
        i32 seat;
        bool busy, toMove, clickable;
    } cases[] = {
        {1, false, true, true},
        {1, true, true, false},
        {1, false, false, false},
        {0, false, true, false},  // a computer's seat
    };
    for (const Case& c : cases) {
        auto card = Deal(c.seat, kCard);
        card->busy = c.busy;
        card->toMove = c.toMove;
        EXPECT_EQ(card->IsClickable(), c.clickable) << c.seat << c.busy << c.toMove;
        EXPECT_EQ(LeftDown(260, 390).claimed, c.clickable);
        LeftUp(260, 390);
    }
}

TEST_F(HandCards, ARightClickPlaysALegalCardAndElseTheGameSaysWhyNot)
{
    auto card = Deal(1, kCard);
    RightDown(260, 390);
    RightUp(260, 390);
    EXPECT_EQ(log, "ask" + std::to_string(kCard) + " play" + std::to_string(kCard) + " ");
    log.clear();
    card->refusal = 2;
    RightDown(260, 390);
    EXPECT_EQ(log, "ask" + std::to_string(kCard) + " refuse2 ");
    EXPECT_EQ(card->GetX(), 250);
}

TEST_F(HandCards, AReleaseInsideThePlayAreaPlaysOrRefusesAndAnyOtherGoesBack)
{
    auto card = Deal(1, kCard);
    DragTo(200, 150);
    EXPECT_EQ(log, "ask" + std::to_string(kCard) + " play" + std::to_string(kCard) + " ");
    // A played card stays where it was dropped until the play moves it.
    EXPECT_EQ(card->GetX(), 200);

    struct Case {
        i32 x, y, refusal;
        std::string log;
    } cases[] = {
        {200, 150, 3, "ask" + std::to_string(kCard) + " refuse3 "},
        {200, 220, 0, ""},  // a 77-pixel card one pixel below the play area: back without asking
        {20, 20, 1, ""},
    };
    for (const Case& c : cases) {
        card = Deal(1, kCard);
        card->refusal = c.refusal;
        log.clear();
        DragTo(c.x, c.y);
        EXPECT_EQ(log, c.log) << c.x << "," << c.y;
        EXPECT_EQ(card->GetX(), 250);
        EXPECT_EQ(card->GetY(), 380);
        EXPECT_EQ(card->GetPriority(), 3);
    }
}

}  // namespace
