// A Pinochle card on the table plane of the real shell: its pictures, its mark, and the human's
// mouse on it.
#include "card/CardViews.h"
#include "games/pinochle/PinochleResources.h"
#include "games/pinochle/table/PinochleTableSupport.h"

#include <gtest/gtest.h>

namespace {

// Checks both directions between the game's cards and their actors on the table. Going out, a
// change to a card is seen on its actor after Update: picture, place, priority and mark. Coming
// in, a click or a drag on an actor ends in a played card, a mark, a shown reason or nothing,
// depending on the turn, trump, the meld mode and the answers for legal and mayAct that the tests
// put into checks. Before the mouse is used, the hand is laid out and the actors are updated, so
// that the pointer meets the card where the game has placed it.
TEST_F(PinochleTableTest, CardsShowFacesBacksAndTheMarkWhereTheRulesLaidThem)
{
    Deal(PGT_TEAMAUCTION);
    for (int seat = 0; seat < 4; ++seat) {
        game->Player(seat)->hand.Layout(true);
        for (i32 i = 0; i < game->Player(seat)->hand.Size(); ++i) {
            PinochleCardActor& actor = ActorOf(game->Player(seat)->hand.CardAt(i));
            actor.Update();
            const PinochleCard& card = actor.Card();
            SCOPED_TRACE(seat);
            EXPECT_TRUE(actor.IsVisible());
            EXPECT_EQ(actor.GetView(), seat == 0 ? GetCardViewNumber(MakeCard(card.rank, card.suit), false)
                                                 : shell->GetCardBackView());
            EXPECT_EQ(actor.GetX(), card.x);
            EXPECT_EQ(actor.GetY(), card.y);
            EXPECT_EQ(actor.GetPriority(), card.priority);
            EXPECT_FALSE(actor.Mark().IsVisible());
        }
    }
    PinochleCardActor& marked = SouthCard(4);
    marked.Card().ToggleMark();
    marked.Update();
    EXPECT_TRUE(marked.Mark().IsVisible());
    EXPECT_EQ(marked.Mark().GetView(), PIN_VIEW_SELECTION_MARK);
    EXPECT_EQ(marked.Mark().GetX(), marked.Card().x);
    EXPECT_EQ(marked.Mark().GetY(), marked.Card().y);
    EXPECT_EQ(marked.Mark().GetPriority(), marked.Card().priority + 1);
    EXPECT_EQ(RectWidth(marked.Mark().GetRect()), 54);
    EXPECT_EQ(RectHeight(marked.Mark().GetRect()), 77);
    Tick();
    EXPECT_TRUE(WriteFrame("pinochle_cards_dealt"));
    marked.Card().ToggleMark();
    marked.Update();
    EXPECT_FALSE(marked.Mark().IsVisible());
    // A card the rules hide leaves the table.
    marked.Card().Hide();
    marked.Update();
    EXPECT_FALSE(marked.IsVisible());
}

// How the human acts on a card of South's hand, and what the table is ready for.
struct InputCase {
    const char* name;
    int variant;
    enum Action { RightClick, LeftClick, DropInArea, DropOutside } action;
    bool ready = true;     // trump named, every meld made, South to play
    bool legal = true;     // the trick's rules take the card
    bool mayAct = true;    // a human turn is open, nothing animating
    int meldShowMode = 0;  // 1: meld cards are being chosen
    int trickNumber = 1;
    // What follows.
    bool played = false;
    bool reasonShown = false;
    bool marked = false;
    bool putBack = true;  // a dragged card not played is back where it lay
};

class PinochleCardInputTest : public PinochleTableTest, public testing::WithParamInterface<InputCase> {};

TEST_P(PinochleCardInputTest, HumanCardInput)
{
    const InputCase& c = GetParam();
    Deal(c.variant);
    // Without ReadyToPlay just the turn is given to South; trump and the melds stay as the deal
    // left them.
    if (c.ready)
        ReadyToPlay();
    else
        game->currentPlayer = 0;
    // These two answers stand in for the trick's rules and for the open human turn, so a row can
    // refuse any card without building a trick.
    checks.legal = c.legal;
    checks.mayAct = c.mayAct;
    game->meldShowMode = c.meldShowMode;
    game->trickNumber = static_cast<i16>(c.trickNumber);
    // The layout comes after the state has been set, and UpdateAll then brings the actors to the
    // new places; the positions saved below depend on both.
    South().hand.Layout(true);
    UpdateAll();
    PinochleCardActor& actor = SouthCard(3);
    PinochleCard& card = actor.Card();
    const i32 x = card.x, y = card.y, priority = card.priority;
    switch (c.action) {
    case InputCase::RightClick: RightClickShownCard(&actor); break;
    case InputCase::LeftClick: Click(&actor, 5, 12); break;
    // Both drops use the same x and differ in height: 150 lies inside the play area, 20 outside
    // it.
    case InputCase::DropInArea: DropShownCard(&actor, 250, 150); break;
    case InputCase::DropOutside: DropShownCard(&actor, 250, 20); break;
    }
    // Comparing the two truth values checks both ways: a card that should be played must be, and
    // one that should not must not be.
    EXPECT_EQ(South().cardPlayed == &card, c.played);
    EXPECT_EQ(!checks.shownReasons.empty(), c.reasonShown);
    EXPECT_EQ(card.markShown, c.marked);
    // The shown mark, the selection and the actor's mark picture have to agree, or the player
    // would see a choice other than the one the meld is made from.
    EXPECT_EQ(card.selected, c.marked);
    EXPECT_EQ(actor.Mark().IsVisible(), c.marked);
    EXPECT_FALSE(actor.IsDragging());
    // A played card may leave its place, so the position is compared just for the others. A marked
    // card is among them: marking must not move it.
    if (!c.played && c.putBack) {
        EXPECT_EQ(card.x, x);
        EXPECT_EQ(card.y, y);
        EXPECT_EQ(card.priority, priority);
        EXPECT_EQ(actor.GetX(), x);
        EXPECT_EQ(actor.GetPriority(), priority);
    }
}

// The two-hand rows with an illegal card differ in the trick number. At trick 5 there is still
// stock and the card is played all the same; at trick 13 the twelve draws are over, so it is
// refused with a reason.
INSTANTIATE_TEST_SUITE_P(
    Cases, PinochleCardInputTest,
    testing::Values(
        InputCase{"RightClickPlays", PGT_TEAMAUCTION, InputCase::RightClick, true, true, true, 0, 1, true},
        InputCase{"RightClickRefusedShowsWhy", PGT_TEAMAUCTION, InputCase::RightClick, true, false, true, 0, 1, false,
                  true},
        InputCase{"TwoHandStockTakesAnyCard", PGT_TWOHANDPINOCHLE, InputCase::RightClick, true, false, true, 0, 5,
                  true},
        InputCase{"TwoHandAfterStockRefuses", PGT_TWOHANDPINOCHLE, InputCase::RightClick, true, false, true, 0, 13,
                  false, true},
        InputCase{"TwoHandChoosingMeldNoPlay", PGT_TWOHANDPINOCHLE, InputCase::RightClick, true, true, true, 1, 5},
        InputCase{"DropInPlayAreaPlays", PGT_TEAMPINOCHLE, InputCase::DropInArea, true, true, true, 0, 1, true},
        InputCase{"DropRefusedGoesBack", PGT_TEAMPINOCHLE, InputCase::DropInArea, true, false, true, 0, 1, false,
                  true},
        InputCase{"DropOutsideGoesBack", PGT_TEAMPINOCHLE, InputCase::DropOutside, true, true, true, 0, 1},
        InputCase{"ClickWhileChoosingMeldMarks", PGT_FOURHANDPINOCHLE, InputCase::LeftClick, false, true, true, 1, 1,
                  false, false, true},
        InputCase{"RightClickBeforeMeldNothing", PGT_FOURHANDPINOCHLE, InputCase::RightClick, false, true, true, 0, 1},
        InputCase{"NoHumanTurnNothing", PGT_TEAMAUCTION, InputCase::RightClick, true, true, false, 0, 1},
        InputCase{"NoHumanTurnNoDrag", PGT_TEAMAUCTION, InputCase::DropInArea, true, true, false, 0, 1}),
    [](const testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

TEST_F(PinochleTableTest, OnlyTheHumanOnTurnPlaysAndOnlyAfterTrumpIsNamed)
{
    Deal(PGT_DOUBLEPACK);
    ReadyToPlay();
    // ReadyToPlay has met every other condition, so the missing trump is what stops the click.
    game->trumpChosen = false;
    South().hand.Layout(true);
    UpdateAll();
    RightClickShownCard(&SouthCard(0));
    EXPECT_EQ(South().cardPlayed, nullptr) << "before trump is named";
    game->trumpChosen = true;
    game->currentPlayer = 1;
    RightClickShownCard(&SouthCard(0));
    EXPECT_EQ(South().cardPlayed, nullptr) << "not South's turn";
    // A computer's card takes no input even when shown face up.
    game->currentPlayer = 1;
    PinochlePlayer& west = *game->Player(1);
    west.hand.CardAt(0)->ShowFace();
    ActorOf(west.hand.CardAt(0)).Update();
    Tick();
    RightClickShownCard(&ActorOf(west.hand.CardAt(0)));
    EXPECT_EQ(west.cardPlayed, nullptr);
    // This is the same card that was refused twice above. That it is played now shows that trump
    // and the turn were the reasons, not the card or the place of the click.
    game->currentPlayer = 0;
    RightClickShownCard(&SouthCard(0));
    EXPECT_NE(South().cardPlayed, nullptr);
}

}  // namespace
