// The Pitch table at the cards' size, as a player sees it: every index of South's hand shows
// whole, the other hands' visible strips and the plaques' lines are not covered, at the deal, at
// the bid and at a full trick, whose four cards lie apart in the play area. The full trick is
// kept as a picture for review.
#include "PitchTableSupport.h"

#include "card/TableText.h"
#include "support/TableCoverage.h"
#include "support/TableTextFit.h"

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

TEST_F(PitchTableLayout, ThePlatesAndTheScoreBoxHoldTheirLongestTextsWithAMargin)
{
    Enter(3);
    ASSERT_TRUE(RunUntil([] { return pitchState->CountCardsInHand(0) == 6 && Idle(); }, 3000));
    const std::string smudge = GetText(3116033);
    for (const std::string& line : PlaqueTextOverflow({GetText(3116032), FormatTableText(GetText(3116004), {"4"}),
                                                       smudge + FormatTableText(GetText(3116005), {"6"}),
                                                       FormatTableText(GetText(3116006), {"6"})}))
        ADD_FAILURE() << line;
    // The box's border is 2 wide; a margin of 2 inside it.
    const PitchScoreDisplay& box = *pitchDisplay->scoreDisplay;
    const Rect frame = box.background->GetRect();
    const Rect inside{frame.left + 4, frame.top + 4, frame.right - 4, frame.bottom - 4};
    for (int seat = 0; seat < 4; ++seat) {
        for (const std::string& name : PlayerNames())
            for (const std::string& line : TextOverflow(box.names[seat], name, inside, "a name", true))
                ADD_FAILURE() << line;
        for (const std::string& line : TextOverflow(box.scores[seat], "-10", inside, "a score"))
            ADD_FAILURE() << line;
    }
}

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
