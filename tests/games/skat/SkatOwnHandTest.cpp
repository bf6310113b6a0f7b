// South's own hand under what the Skat table opens over it late in a hand: with two cards left the
// question whether South claims the rest stands clear of both cards' indices and upper halves, as
// do South's figure and plate. The other dialogs of a hand are walked through by the whole-game test.
#include "SkatRoomSupport.h"

#include "shell/vekMessageBox.h"
#include "support/OwnHandCoverage.h"

#include <sstream>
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

// A Grand's ten tricks, a card each of South, West and East; South holds what the hand has not
// played yet: at every size from the full hand to the last card, with no claim asked, every index
// and the upper half of South's hand show beside the figure and its plate.
TEST_F(SkatOwnHand, EveryHandSizeToTheLastCardLeavesTheIndicesAndUpperHalvesClear)
{
    static const std::vector<std::string> kTricks = {"9C 10C QC", "KC AC 9D", "10D QD KD", "AD 7D 8D", "9H 10H QH",
                                                     "KH AH 9S",  "10S QS KS", "AS JH JD", "JC 7C 7H", "JS 8C 8H"};
    Enter();
    Set(SKAT_ALLOW_FINISH_EARLY, 0);
    ASSERT_TRUE(PlayUntil([] { return SouthToAct() && skatState->GetGameStage() == SKAT_GS_PLAYING; }, 200000, 3));
    OwnHandSizes sizes;
    for (int left = SKAT_HAND_SIZE; left >= 1; --left) {
        const size_t played = static_cast<size_t>(SKAT_HAND_SIZE - left);
        std::vector<std::string> hands(SKAT_NUM_PLAYERS);
        for (size_t t = played; t < kTricks.size(); ++t) {
            std::istringstream cards(kTricks[t]);
            for (std::string& hand : hands) {
                std::string card;
                cards >> card;
                hand += (hand.empty() ? "" : " ") + card;
            }
        }
        const std::vector<std::string> tricks(kTricks.begin(), kTricks.begin() + static_cast<long>(played));
        std::vector<const char*> handTexts, trickTexts;
        for (const std::string& hand : hands)
            handTexts.push_back(hand.c_str());
        for (const std::string& trick : tricks)
            trickTexts.push_back(trick.c_str());
        SouthLeadsAGrand(handTexts, trickTexts, "7S 8S");
        skatDisplay->Refresh(false);
        Tick();
        Window()->UpdateAll();
        sizes.Check("South to lead trick " + std::to_string(played + 1), SouthHand(), kOwnHandHalfCard);
    }
    sizes.ExpectEverySizeSeen(SKAT_HAND_SIZE);
}

}  // namespace
