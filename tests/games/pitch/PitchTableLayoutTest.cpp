// The Pitch table at the cards' size, as a player sees it: every index of South's hand shows
// whole, the other hands' visible strips and the plaques' lines are not covered, at the deal, at
// the bid and at a full trick, whose four cards lie apart in the play area. The full trick is
// kept as a picture for review.
#include "PitchTableSupport.h"

#include "support/TableCoverage.h"

#include <array>
#include <vector>

namespace {

class PitchTableLayout : public PitchTable {
protected:
    static std::vector<vekFeature*> Hand(int seat)
    {
        const auto& cards = pitchDisplay->players[seat]->handCards;
        return {std::begin(cards), std::end(cards)};
    }
    static void ExpectReadable(const std::string& when) { ExpectTableReadable(when, Hand); }
    static std::array<vekFeature*, 4> TableCards()
    {
        return FourSeats([](int seat) -> vekFeature* { return pitchDisplay->players[seat]->tableCard; });
    }
};

TEST_F(PitchTableLayout, SouthsIndicesTheOtherHandsAndThePlaquesShowAndATrickLiesApart)
{
    Enter(3);
    ASSERT_TRUE(RunUntil([] { return pitchState->CountCardsInHand(0) == 6 && Idle(); }, 3000));
    ExpectReadable("after the deal");

    ASSERT_TRUE(PlayUntil([] { return BidDialogOpen(); }, 10000));
    Ticks(2);
    ExpectReadable("at the bid");

    ASSERT_TRUE(PlayUntil([] { return AllShown(TableCards()); }, 20000));
    Tick();
    ExpectReadable("at a full trick");
    for (const std::string& line : MisplacedTrickCards(TableCards(), PitchDisplay::GetTableLayout().playArea))
        ADD_FAILURE() << line;
    EXPECT_TRUE(WriteFrame("pitch-full-trick"));
}

}  // namespace
