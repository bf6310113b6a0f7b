// The table's deal, play and sweep scripts on tables other than the four-seat one: the deal's
// seat order and packets, the flight of a played card, the sweep's last card, and each handing
// the flow back to the room script when it is over.
#include "card/CardDisplay.h"
#include "card/HeadlessTable.h"
#include "card/TableDealScript.h"
#include "card/TablePlayCardScript.h"
#include "card/TableSweepScript.h"
#include "CardScene.h"
#include "TimedShell.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The room script's part: counts the times the flow is asked for its next step.
class FlowScript : public vekScript {
public:
    void HandleState() override { steps += GetState() == 1; }
    int steps = 0;
};

class TableScripts : public CardScene {
protected:
    void SetUp() override
    {
        CardScene::SetUp();
        flow = new FlowScript;
        scene::SceneTest::shell->SetScript(flow);
        context.seats[1] = HeadlessSeat::Human;
    }
    void TearDown() override
    {
        scene::SceneTest::shell->SetScript(nullptr);
        cards.clear();
        CardScene::TearDown();
    }
    // As the card room runs an animation: the flow waits until the script is over.
    void Run(vekScript* script)
    {
        flow->SetValueAndWait(1, -1);
        flow->SetSubScript(script);
    }
    bool RunUntilOver(i32 limit = 2000)
    {
        for (i32 i = 0; i < limit && flow->GetSubScript(); ++i)
            Tick();
        Tick();
        return !flow->GetSubScript() && flow->steps == 1;
    }
    CardDisplay* Card(CardCode code, i32 x, i32 y, i32 priority)
    {
        cards.push_back(std::make_unique<CardDisplay>(0));
        CardDisplay* card = cards.back().get();
        card->SetCard(code);
        card->SetPosition(x, y);
        card->SetPriority(priority);
        card->Show();
        return card;
    }

    // Made before the scene's engine shell, which stays the one that runs the clock.
    TimedShell timed;
    FlowScript* flow = nullptr;  // owned by the shell
    HeadlessTableContext context{0, 0};
    std::vector<std::unique_ptr<CardDisplay>> cards;
};

// What a deal did, kept by the test: the script is deleted as it ends.
struct DealRecord {
    std::vector<int> seats, indices;
    std::set<CardCode> dealt;
    int ends = 0;
};

// Three seats, dealer 2, two rounds of packets of two.
class PacketDeal : public TableDealScript {
public:
    explicit PacketDeal(DealRecord* record) : TableDealScript({2, 2, 1, 1}), m_record(record) {}

protected:
    int GetDealer() override { return 2; }
    int GetNextSeat(int seat) override { return (seat + 1) % 3; }
    bool IsSoundedCard(int seat, int cardInPacket) override { return seat == 1 && cardInPacket == 1; }
    void GetDealStart(int, i32* x, i32* y) override { *x = *y = 5; }
    void GetDealTarget(int seat, int index, i32* x, i32* y) override
    {
        m_record->indices.push_back(index);
        *x = 100 + 100 * seat;
        *y = 50 + 10 * index;
    }
    void AddDealtCard(int seat, CardCode card) override
    {
        m_record->seats.push_back(seat);
        m_record->dealt.insert(card);
    }
    void ShowDealtCard(int, i32) override {}
    void EndDeal() override { ++m_record->ends; }

private:
    DealRecord* m_record;
};

TEST_F(TableScripts, TheDealGoesRoundFromTheDealersLeftInPacketsUntilEverySeatHasItsRounds)
{
    for (int speed : {6, 0}) {
        timed.speed = speed;
        timed.sounds.clear();
        flow->steps = 0;
        DealRecord record;
        Run(new PacketDeal(&record));
        ASSERT_TRUE(RunUntilOver()) << speed;
        EXPECT_EQ(record.seats, (std::vector<int>{0, 0, 1, 1, 2, 2, 0, 0, 1, 1, 2, 2}));
        if (speed)
            EXPECT_EQ(record.indices, (std::vector<int>{0, 1, 0, 1, 0, 1, 2, 3, 2, 3, 2, 3}));
        else
            EXPECT_TRUE(record.indices.empty()) << "no card flies at speed 0";
        EXPECT_EQ(record.dealt.size(), 12u);
        EXPECT_EQ(record.ends, 1);
        EXPECT_EQ(timed.sounds, (std::vector<i32>{TABLE_SOUND_SHUFFLE, TABLE_SOUND_DEAL, TABLE_SOUND_DEAL}));
    }
}

class FakePlay : public TablePlayCardScript {
public:
    FakePlay(int seat, CardCode card, std::vector<CardDisplay*> hand, std::string* log, i32 instantTicks)
        : TablePlayCardScript(seat, card, {instantTicks, 100, "test"}), m_hand(std::move(hand)), m_log(log)
    {
    }

protected:
    void PlayCardSound() override { *m_log += "sound "; }
    CardDisplay* GetHandCard(int index) override
    {
        return index < static_cast<int>(m_hand.size()) ? m_hand[static_cast<size_t>(index)] : nullptr;
    }
    void GetTableCardPoint(i32* x, i32* y) override
    {
        *x = 300;
        *y = 200;
    }
    void ApplyPlay() override { *m_log += "apply "; }

private:
    std::vector<CardDisplay*> m_hand;
    std::string* m_log;
};

TEST_F(TableScripts, APlayedCardFliesToTheTableBeforeThePlayIsApplied)
{
    const CardCode two = MakeCard(2, SPADES), king = MakeCard(KING, HEARTS);
    std::string log;
    // A computer's seat: its first display turns face up with the card and rises above the table.
    CardDisplay* back = Card(HIDDEN_CARD, 40, 40, 3);
    back->SetFaceDown(true);
    Run(new FakePlay(0, king, {back, Card(HIDDEN_CARD, 40, 55, 4)}, &log, 1));
    Tick();
    EXPECT_EQ(log, "sound ");
    EXPECT_EQ(back->GetCard(), king);
    EXPECT_FALSE(back->IsFaceDown());
    EXPECT_EQ(back->GetPriority(), 100);
    ASSERT_TRUE(RunUntilOver());
    EXPECT_EQ(log, "sound apply ");
    EXPECT_EQ(back->GetX(), 300);
    EXPECT_EQ(back->GetY(), 200);

    // The human's seat: the display that shows the card goes.
    log.clear();
    flow->steps = 0;
    CardDisplay* first = Card(two, 40, 300, 1);
    CardDisplay* second = Card(king, 60, 300, 2);
    Run(new FakePlay(1, king, {first, second}, &log, 1));
    ASSERT_TRUE(RunUntilOver());
    EXPECT_EQ(second->GetX(), 300);
    EXPECT_EQ(first->GetX(), 40);

    // At speed 0 nothing moves.
    timed.speed = 0;
    log.clear();
    flow->steps = 0;
    CardDisplay* still = Card(two, 80, 300, 1);
    Run(new FakePlay(1, two, {still}, &log, TABLE_AT_ONCE));
    Tick();
    EXPECT_EQ(log, "sound apply ");
    EXPECT_EQ(flow->GetSubScript(), nullptr);
    EXPECT_EQ(still->GetX(), 80);
}

// Six seats; the winner is seat 1, so seat 4 sits across.
class SixSweep : public TableSweepScript {
public:
    SixSweep(std::vector<CardDisplay*> table, i32 instantTicks)
        : TableSweepScript(1, {6, instantTicks}), m_table(std::move(table))
    {
    }

protected:
    CardDisplay* GetTableCard(int seat) override { return m_table[static_cast<size_t>(seat)]; }
    int GetAcrossSeat() override { return (m_winner + 3) % 6; }
    void GetSweepTarget(i32* x, i32* y) override
    {
        *x = 20;
        *y = 30;
    }

private:
    std::vector<CardDisplay*> m_table;
};

TEST_F(TableScripts, TheSweepEndsWhenTheCardFromAcrossTheTableArrives)
{
    for (int speed : {3, 0}) {
        timed.speed = speed;
        timed.sounds.clear();
        flow->steps = 0;
        cards.clear();
        std::vector<CardDisplay*> table;
        for (i32 s = 0; s < 6; ++s)
            table.push_back(Card(MakeCard(2 + s, HEARTS), 200 + 20 * s, 150 + (s == 4 ? 200 : 0), 20 + s));
        table[2] = nullptr;  // a seat without a card display
        Run(new SixSweep(table, 1));
        ASSERT_TRUE(RunUntilOver()) << speed;
        EXPECT_EQ(timed.sounds, std::vector<i32>{TABLE_SOUND_SWEEP});
        EXPECT_EQ(table[4]->GetX(), 20);
        EXPECT_EQ(table[4]->GetY(), 30);
        for (CardDisplay* card : table)
            EXPECT_TRUE(speed != 0 || !card || card->GetX() == 20) << "at speed 0 every card is put there";
    }
}

}  // namespace
