// The Spades table at the cards' size, as a player sees it: every index of South's hand shows
// whole, the other hands' visible strips and the plaques' lines are not covered, no card lies
// over the bid panel or its buttons, and the four cards of a full trick lie apart in the play
// area. The full trick is kept as a picture for review.
#include "SpadesRoomTestSupport.h"

#include "card/TrickTable.h"
#include "games/spades/SpadesResources.h"
#include "games/spades/SpadesText.h"
#include "support/TableCoverage.h"
#include "shell/DialogFrame.h"
#include "shell/WholeText.h"
#include "support/TableTextFit.h"

#include <algorithm>
#include <cstdlib>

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

    // The names of each partnership and its score and bags, inside the panel's gold rule with a
    // margin.
    const SpadesScoreDisplay& score = *spadesDisplay->GetScoreDisplay();
    vekText* const names[2] = {score.GetNames(0), score.GetNames(1)};
    vekText* const scores[2] = {score.GetScore(0), score.GetScore(1)};
    for (const std::string& line : TeamScoreBoxOverflow(
             names, scores, {text(3104007, {-999, 19, GetText(3104006)}), text(3104007, {1000, 1, GetText(3104005)})}))
        ADD_FAILURE() << line;
    // The longest names for the review picture.
    const std::vector<std::string> all = PlayerNames();
    const auto longest = std::max_element(all.begin(), all.end(), [](const std::string& a, const std::string& b) {
        return a.size() < b.size();
    });
    shell->SetTwoLineNameTagText(longest->c_str(), longest->c_str(), score.GetNames(1));
    score.GetScore(1)->SetText(text(3104007, {-999, 19, GetText(3104006)}).c_str());
    Window()->UpdateAll();
    EXPECT_TRUE(WriteFrame("spades-score-box-longest"));
}

// A partnership's names too long for the score panel's small print take the smallest print
// before a name is shortened; names the small print holds keep it.
struct TeamNamesCase {
    const char* human;
    i32 font;
};

class SpadesScorePanelNames : public SpadesTableLayout, public ::testing::WithParamInterface<TeamNamesCase> {};

TEST_P(SpadesScorePanelNames, TakeTheSmallestPrintBeforeANameIsShortened)
{
    m_humanName = GetParam().human;
    MakeSpadesShell();
    EnterSpades();
    ASSERT_EQ(WaitForHuman(), Turn::Bid);
    vekText* names = spadesDisplay->GetScoreDisplay()->GetNames(0);
    EXPECT_EQ(names->GetFont(), GetParam().font) << names->GetText();
    // The partner's line whole under the name.
    const std::string tag = names->GetText();
    const std::string partner = shell->GetPlayerName(2);
    EXPECT_EQ(tag.compare(tag.size() - partner.size(), partner.size(), partner), 0) << tag;
}
INSTANTIATE_TEST_SUITE_P(EachName, SpadesScorePanelNames,
                         ::testing::Values(TeamNamesCase{"\xD3l\xF6" "f V\xE4\xE4n\xE4nen", kSmallPrintFont},
                                           TeamNamesCase{"MWMWMWMWMWMWMW", kSmallestPrintFont}));

// The bid box: its title in the title band, the row of numbers and the row of the look and nil
// buttons each centred across the box, inside its gold rule.
TEST_F(SpadesTableLayout, TheBidBoxHasItsTitleInTheBandAndCentredRowsOfButtons)
{
    MakeSpadesShell();
    EnterSpades();
    ASSERT_EQ(WaitForHuman(), Turn::Bid);
    Click(Bid().GetLookButton());
    Tick();
    ASSERT_TRUE(Bid().IsShown());
    const Rect box = Bid().GetPanel()->GetRect();
    const Rect band{box.left + kDialogInset, box.top + kDialogInset, box.right - kDialogInset, box.top + kDialogTitleBandEnd};
    for (const std::string& line : TextOverflow(Bid().GetCaption(), GetText(SPADES_TEXT_BID_CAPTION), band, "the title"))
        ADD_FAILURE() << line;
    EXPECT_TRUE(Bid().GetCaption()->IsVisible());
    const Rect inside{box.left + kDialogInset, band.bottom, box.right - kDialogInset, box.bottom - kDialogInset};
    auto centred = [&](const Rect& row, const char* what) {
        EXPECT_GE(row.left, inside.left) << what;
        EXPECT_LE(row.right, inside.right) << what;
        EXPECT_GE(row.top, inside.top) << what;
        EXPECT_LE(row.bottom, inside.bottom) << what;
        EXPECT_LE(std::abs((row.left - box.left) - (box.right - row.right)), 1) << what << " centred";
    };
    const Rect first = Bid().GetNumberButton(1)->GetRect(), last = Bid().GetNumberButton(SPADES_HAND_SIZE)->GetRect();
    centred(Rect{first.left, first.top, last.right, last.bottom}, "the numbers");
    const Rect look = Bid().GetLookButton()->GetRect(), nil = Bid().GetNilButton()->GetRect();
    centred(Rect{look.left, look.top, nil.right, nil.bottom}, "look and nil");
    EXPECT_GT(nil.left, look.right) << "a gap between look and nil";
    EXPECT_GE(look.top, first.bottom + 8) << "the rows apart";
    Window()->UpdateAll();
    EXPECT_TRUE(WriteFrame("spades-bid-box"));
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
