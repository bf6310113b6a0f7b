// South's own hand under what the Skat table opens over it late in a hand: with two cards left the
// question whether South claims the rest stands clear of both cards' indices and upper halves, as
// do South's figure and plate. The other dialogs of a hand are walked through by the whole-game test.
#include "SkatRoomSupport.h"

#include "shell/vekMessageBox.h"

#include <string>
#include <vector>

namespace {

class SkatOwnHand : public SkatRoomTable {
protected:
    // South to lead trick 9 of a Grand with the two top jacks: the rest of the tricks are his.
    static void SouthHoldsTheLastTwoTricks()
    {
        SouthLeadsAGrand({"JC JS", "7C 8C", "7H 8H"},
                         {"9C 10C QC", "KC AC 9D", "10D QD KD", "AD 7D 8D", "9H 10H QH", "KH AH 9S", "10S QS KS",
                          "AS JH JD"},
                         "7S 8S");
    }
};

TEST_F(SkatOwnHand, TheClaimQuestionAndTheFigureLeaveBothLastCardsIndicesClear)
{
    Enter();
    Set(SKAT_ALLOW_FINISH_EARLY, 1);
    ASSERT_TRUE(PlayUntil([] { return SouthToAct() && skatState->GetGameStage() == SKAT_GS_PLAYING; }, 200000, 3));
    SouthHoldsTheLastTwoTricks();
    skatDisplay->Refresh(false);
    Tick();
    ExpectOwnHandShown("two cards left", SouthHand(), kOwnHandHalfCard);

    bool asked = false;
    Queue([] {});  // the box draws itself after this pump
    Queue([this, &asked] {
        auto* box = dynamic_cast<vekMessageBox*>(shell->GetDialog());
        ASSERT_NE(box, nullptr) << "South is asked to claim";
        asked = true;
        Window()->UpdateAll();
        EXPECT_TRUE(WriteFrame("skat-own-hand-claim"));
        EXPECT_EQ(InDrawingOrder(SouthHand()).size(), 2u);
        ExpectOwnHandShown("the claim question", SouthHand(), kOwnHandHalfCard);
        Click(box->GetButton(1));
    });
    skatRoom->ContinueGame(0);
    ASSERT_TRUE(RunUntil([&asked] { return asked; }, 20));
}

}  // namespace
