// The room template's one order: the room global first, then state, host, flow, computer player,
// display and room script, each Init run as soon as its part is made (only where the part has
// one), the host handed to the flow, the game started last; and on closing the reverse, the
// script first, every global left pointing nowhere.
#include "card/GameRoom.h"
#include "support/ShellTestSupport.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> events;

// A part that notes its making, its Init and its end under its name.
struct Noted {
    explicit Noted(const std::string& part) : name(part) { events.push_back(name); }
    ~Noted() { events.push_back("~" + name); }
    void Init() { events.push_back(name + " Init"); }
    std::string name;
};

class TestRoom;

// Made for another piece, and without an Init of its own: the host for its room, the flow for
// its host.
template <class Piece>
struct MadeFor {
    MadeFor(Piece& piece, const std::string& name) : of(&piece), noted(name) {}
    Piece* of;
    Noted noted;
};

struct TestHost : MadeFor<TestRoom> {
    explicit TestHost(TestRoom& room) : MadeFor(room, "host") {}
};

struct TestState : Noted {
    TestState() : Noted("state") {}
};

struct TestFlow : MadeFor<TestHost> {
    explicit TestFlow(TestHost& host) : MadeFor(host, "flow") {}
};

struct TestAI : Noted {
    TestAI() : Noted("ai") {}
};

struct TestDisplay : Noted {
    TestDisplay() : Noted("display") {}
    void Refresh() {}
};

class TestScript : public vekScript {
public:
    TestScript() { events.push_back("script"); }
    ~TestScript() override { events.push_back("~script"); }
};

TestRoom* testRoom = nullptr;
TestState* testState = nullptr;
TestFlow* testFlow = nullptr;
TestAI* testAI = nullptr;
TestDisplay* testDisplay = nullptr;

constexpr GettingStartedBullet kBullets[] = {{92, 1}};

class TestRoom : public GameRoom<testRoom, testState, testFlow, testAI, testDisplay, TestScript, TestHost> {
public:
    TestRoom() : GameRoom({4, 3103000, 0, kBullets}) {}

protected:
    void StartGame() override
    {
        // Every part is there when the game starts.
        const bool all = testRoom == this && testState && testFlow && testAI && testDisplay && GetScript();
        events.push_back(all ? "start" : "start without every part");
    }
    void ClearTable() override {}
    ShellPoint GetCharacterPlace(i32 seat) override { return {seat, seat}; }
    i32 GetSeatToMove() override { return -1; }
};

class GameRoomTest : public ShellTest {
protected:
    GameRoomTest() { MakeShell(); }
};

TEST_F(GameRoomTest, MakesThePartsInOneOrderAndDeletesThemInTheReverseOne)
{
    events.clear();
    testState = reinterpret_cast<TestState*>(1);  // left over: the room starts from nothing
    auto* room = new TestRoom;
    EXPECT_EQ(testState, nullptr);
    EXPECT_EQ(testRoom, nullptr) << "until the room opens";
    room->Init();
    const std::vector<std::string> made = {"state", "state Init", "host",         "flow",   "ai",
                                           "ai Init", "display", "display Init", "script", "start"};
    EXPECT_EQ(events, made);
    EXPECT_EQ(testRoom, room);
    ASSERT_NE(testFlow, nullptr);
    EXPECT_EQ(testFlow->of->of, room) << "the flow's host is made for the room";

    events.clear();
    delete room;
    const std::vector<std::string> deleted = {"~script", "~display", "~ai", "~flow", "~host", "~state"};
    EXPECT_EQ(events, deleted);
    EXPECT_EQ(testRoom, nullptr);
    EXPECT_EQ(testState, nullptr);
    EXPECT_EQ(testFlow, nullptr);
    EXPECT_EQ(testAI, nullptr);
    EXPECT_EQ(testDisplay, nullptr);
}

}  // namespace
