// The Hearts table at the cards' size, as a player sees it: every index of South's hand shows
// whole, the other hands' visible strips, the passed cards and the plaques' lines are not
// covered, and the four cards of a full trick lie apart in the play area. The full trick is kept
// as a picture for review.
#include "HeartsTableSupport.h"

#include "support/TableCoverage.h"
#include "support/TableTextFit.h"

#include <array>
#include <vector>

namespace {

class HeartsTableLayout : public HeartsTable {
protected:
    static std::vector<vekFeature*> Hand(int seat)
    {
        const auto& cards = heartsDisplay->playerDisplays[seat]->handCardDisplays;
        return {std::begin(cards), std::end(cards)};
    }
    static std::vector<vekFeature*> Passed(int seat)
    {
        const auto& cards = heartsDisplay->playerDisplays[seat]->passCardDisplays;
        return {std::begin(cards), std::end(cards)};
    }
    static void ExpectReadable(const std::string& when) { ExpectTableReadable(when, Hand, Passed); }
    static std::array<vekFeature*, 4> TableCards()
    {
        return FourSeats([](int seat) -> vekFeature* { return heartsDisplay->playerDisplays[seat]->tableCardDisplay; });
    }
};

TEST_F(HeartsTableLayout, ThePlatesHoldEveryNameAndTheLongestScoreWithAMargin)
{
    Enter(0);
    ASSERT_TRUE(RunUntil([] { return heartsState->GetHand(0)[12] != EMPTY_CARD && !heartsRoom->IsScriptBusy(); },
                         3000));
    for (const std::string& line : PlaqueTextOverflow({FormatTableText(GetText(3103006), {"125"})}))
        ADD_FAILURE() << line;
}

TEST_F(HeartsTableLayout, SouthsIndicesTheOtherHandsThePassedCardsAndThePlaquesShowAndATrickLiesApart)
{
    Enter(0);
    ASSERT_TRUE(RunUntil([] { return heartsState->GetHand(0)[12] != EMPTY_CARD && !heartsRoom->IsScriptBusy(); },
                         3000));
    ExpectReadable("after the deal");

    ASSERT_TRUE(PlayUntil([] { return SouthToAct() && heartsState->GetNextPasser() == 0; }, 3000));
    for (int i = 0; i < 2; ++i) {
        RightClickCard(heartsState->GetHand(0)[0]);
        Ticks(2);
    }
    ExpectReadable("at the pass");

    ASSERT_TRUE(PlayUntil([] { return AllShown(TableCards()); }, 5000));
    Tick();
    ExpectReadable("at a full trick");
    for (const std::string& line : MisplacedTrickCards(TableCards(), kTrickTable.playArea))
        ADD_FAILURE() << line;
    EXPECT_TRUE(WriteFrame("hearts-full-trick"));
}

}  // namespace
