// South's clicks count only once the table hands him the move: a click on the up card while the
// cards are still being dealt, or while North still says he passes it, takes nothing. Taken there,
// the card left the pile behind the flow's back; South's Pass then sent North to draw from an
// empty pile.
#include "GinRoomTestSupport.h"

#include "shell/Character.h"
#include "shell/Room.h"
#include "veklib/vekMenuItem.h"

#include <string>

namespace {

struct EarlyClick {
    const char* name;
    i32 dealer;  // 0: South deals and North is offered the up card first
    bool (*moment)();  // the flow still busy, South not yet to move
};

bool WhileDealing()
{
    return ginTable->Phase() == GIN_PHASE_FIRST_MOVE && ginTable->UpCard() && ginRoom->IsScriptBusy();
}

bool WhileNorthSaysHePasses()
{
    return ginTable->Phase() == GIN_PHASE_FIRST_MOVE && ginTable->CurrentSeat() == 0 &&
           !ginTable->Player(1).hand.mayTakeUpCard && (ginRoom->IsScriptBusy() || ginRoom->IsFlowPending());
}

std::string Presets(i32 dealer)
{
    // North holds nothing the king of hearts could join, so he passes it.
    return "SkipMovie=1\nGinDealer=" + std::to_string(dealer) +
           "\nGinSouthHand=AS 2S 3S 4S 6H 6D 6C 2D 3H 7C\nGinNorthHand=AC 2C 3C 5D 6D 7D 9S 10S 2H 4H"
           "\nGinDrawPile=KH\n";
}

class GinEarlyClickTest : public GinRoomTest, public ::testing::WithParamInterface<EarlyClick> {
protected:
    GinEarlyClickTest() : GinRoomTest(Presets(GetParam().dealer)) {}
};

TEST_P(GinEarlyClickTest, TheUpCardStaysUntilSouthIsOfferedIt)
{
    MakeShell();
    // North's words take their time, as at a table with speech on.
    m_shell->GetLoggedInPlayer()->GetGameSettings()->speechOn = 1;
    m_shell->GetLoggedInPlayer()->GetGameSettings()->chattiness = 2;
    m_shell->GetLoggedInPlayer()->GetGameSettings()->animationsOn = 1;
    EnterGin();
    ASSERT_TRUE(RunUntil(GetParam().moment, 3000)) << "the moment never came";
    GinCard* king = T().UpCard();
    ASSERT_NE(king, nullptr);
    Click(ginDisplay->View(king));
    Tick();
    EXPECT_EQ(T().UpCard(), king) << "taken before South was offered it";
    EXPECT_EQ(T().Player(0).hand.Size(), 10);

    // Offered it, South passes; the hand goes on to South's draw with a card up and none lost.
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
    ASSERT_EQ(T().Phase(), GIN_PHASE_FIRST_MOVE);
    ASSERT_EQ(T().UpCard(), king);
    Click(ginDisplay->PassButton());
    ASSERT_TRUE(RunUntil([] { return SouthToMove() && T().Phase() == GIN_PHASE_DRAW; }));
    EXPECT_NE(T().UpCard(), nullptr);
    EXPECT_EQ(T().Player(0).hand.Size(), 10);
    EXPECT_EQ(T().Player(1).hand.Size(), 10);
}

// Another character chosen for North from his seat menu while South is to move leaves the move
// with South: it once played the flow on past South's turn, and North drew from an empty pile.
TEST_F(GinRoomTest, ANewCharacterForNorthLeavesTheMoveWithSouth)
{
    MakeShell();
    EnterGin();
    for (i32 turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn == 0 ? "at the offer" : "at a draw");
        if (turn == 1) {
            Click(ginDisplay->PassButton());
            ASSERT_TRUE(RunUntil([] { return SouthToMove() && T().Phase() == GIN_PHASE_DRAW; }));
        } else {
            ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
            ASSERT_EQ(T().Phase(), GIN_PHASE_FIRST_MOVE);
        }
        const i32 phase = T().Phase();
        GinCard* up = T().UpCard();
        Character* north = shell->GetCharacter(1);
        ASSERT_NE(north, nullptr);
        const i32 before = north->GetPlayer()->GetCharacterId();
        Click(north->GetFacePart());
        vekMenuItem* item = nullptr;
        for (i32 id = kCmdFirstCharacter; id <= kCmdLastCharacter && !item; ++id)
            if (shell->GetCharacterOfMenuCommand(id) != before)
                item = ginRoom->FindMenuItem(id);
        ASSERT_NE(item, nullptr) << "the seat menu lists no other character";
        Click(item);
        Ticks(120);
        ASSERT_NE(shell->GetCharacter(1)->GetPlayer()->GetCharacterId(), before);
        EXPECT_TRUE(SouthToMove());
        EXPECT_EQ(T().Phase(), phase);
        EXPECT_EQ(T().CurrentSeat(), 0);
        EXPECT_EQ(T().UpCard(), up);
        EXPECT_EQ(T().Player(0).hand.Size(), 10);
        EXPECT_EQ(T().Player(1).hand.Size(), 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Gin, GinEarlyClickTest,
                         ::testing::Values(EarlyClick{"WhileDealing", 1, WhileDealing},
                                           EarlyClick{"WhileNorthSaysHePasses", 0, WhileNorthSaysHePasses}),
                         [](const ::testing::TestParamInfo<EarlyClick>& info) { return info.param.name; });

}  // namespace
