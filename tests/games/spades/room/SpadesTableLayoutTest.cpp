// The Spades table at the cards' size, as a player sees it: every index of South's hand shows
// whole, the other hands' visible strips and the plaques' lines are not covered, no card lies
// over the bid panel or its buttons, and the four cards of a full trick lie apart in the play
// area. The full trick is kept as a picture for review.
#include "SpadesRoomTestSupport.h"

#include "card/TrickTable.h"
#include "games/spades/SpadesText.h"
#include "support/TableCoverage.h"
#include "support/TableTextFit.h"

#include <array>
#include <vector>

namespace {

class SpadesTableLayout : public SpadesRoomTest {
protected:
    static std::vector<vekFeature*> Hand(int seat)
    {
        std::vector<vekFeature*> cards;
        for (i32 i = 0; i < SPADES_HAND_SIZE; ++i)
            cards.push_back(spadesDisplay->GetPlayer(seat)->GetHandCard(i));
        return cards;
    }
    static void ExpectReadable(const std::string& when) { ExpectTableReadable(when, Hand); }
    static std::array<vekFeature*, 4> TableCards()
    {
        return FourSeats([](int seat) -> vekFeature* { return spadesDisplay->GetPlayer(seat)->GetTableCard(); });
    }
};

TEST_F(SpadesTableLayout, ThePlatesAndTheScorePanelHoldTheirLongestTextsWithAMargin)
{
    MakeSpadesShell();
    EnterSpades();
    ASSERT_EQ(WaitForHuman(), Turn::Bid);
    auto text = [](i32 number, std::initializer_list<TextArg> args) {
        char out[128];
        FormatMessage(out, sizeof out, number, args);
        return std::string(out);
    };
    for (const std::string& line : PlaqueTextOverflow({text(3104003, {13, "", 13}), text(3104055, {13}),
                                                       text(3104056, {13})}))
        ADD_FAILURE() << line;

    // The names of each partnership and its score and bags, inside the panel's frame (4) with a
    // margin (2).
    const SpadesScoreDisplay& score = *spadesDisplay->GetScoreDisplay();
    const Rect frame = score.GetPanel()->GetRect();
    const Rect inside{frame.left + 6, frame.top + 6, frame.right - 6, frame.bottom - 6};
    const std::vector<std::string> names = CharacterNames();
    for (i32 team = 0; team < 2; ++team) {
        for (size_t a = 0; a < names.size(); ++a) {
            const std::string& partner = names[(a + 1) % names.size()];
            shell->SetTwoLineNameTagText(names[a].c_str(), partner.c_str(), score.GetNames(team));
            for (const std::string& line :
                 TextOverflow(score.GetNames(team), score.GetNames(team)->GetText(), inside, "the names"))
                ADD_FAILURE() << line;
        }
        for (const std::string& value : {text(3104007, {-999, 19, GetText(3104006)}),
                                         text(3104007, {1000, 1, GetText(3104005)})})
            for (const std::string& line : TextOverflow(score.GetScore(team), value, inside, "the score"))
                ADD_FAILURE() << line;
    }
}

TEST_F(SpadesTableLayout, SouthsIndicesTheOtherHandsThePlaquesAndTheBidButtonsShowAndATrickLiesApart)
{
    MakeSpadesShell();
    EnterSpades();
    ASSERT_EQ(WaitForHuman(), Turn::Bid);
    ExpectReadable("after the deal");
    Click(Bid().GetLookButton());
    Tick();
    ExpectReadable("at the bid");
    // No card lies over the panel or its buttons: its frame ends before East's hand begins.
    std::vector<vekFeature*> buttons = {Bid().GetPanel(), Bid().GetLookButton(), Bid().GetNilButton()};
    for (i32 bid = 1; bid <= SPADES_HAND_SIZE; ++bid)
        buttons.push_back(Bid().GetNumberButton(bid));
    for (vekFeature* button : buttons)
        for (int seat = 0; seat < 4; ++seat)
            for (vekFeature* card : InDrawingOrder(Hand(seat)))
                EXPECT_FALSE(Overlap(card, button)) << Describe(button) << " under a card of seat " << seat;

    bool seen = false;
    onTick = [&] {
        if (seen || !AllShown(TableCards()))
            return;
        seen = true;
        ExpectReadable("at a full trick");
        for (const std::string& line : MisplacedTrickCards(TableCards(),     kTrickTable.playArea))
            ADD_FAILURE() << line;
        EXPECT_TRUE(WriteFrame("spades-full-trick"));
    };
    Click(Bid().GetNumberButton(3));
    ASSERT_TRUE(PlayHand());
    EXPECT_TRUE(seen);
}

}  // namespace
