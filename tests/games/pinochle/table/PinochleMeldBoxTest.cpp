// The meld box on the real shell's table: finding one kind a press from the selected cards,
// accepting (an empty meld too), the review with OK held until the last meld, the tiles and their
// multipliers, the marks a hovered tile shows, and the two-hand button.
#include "base/MessageTexts.h"
#include "card/TableText.h"
#include "games/pinochle/PinochleDialogResources.h"
#include "games/pinochle/table/PinochleDialogSupport.h"
#include "veklib/vekRectArea.h"
#include "support/TableTextFit.h"
#include "veklib/vekEvent.h"

#include <gtest/gtest.h>

namespace {

// Takes the meld box from its opening to its closing, with the game's meldShowMode as the thread:
// 1 while melds are chosen, 2 during the review, 0 when the box is closed. OpenHumanMeld fills
// South's meld list from the hand, Accept sets didMeld and starts the review, and OK ends it after
// the other three players have sent their melds. Where a test needs a special list, it writes into
// the player and lets the box read it again. This fixture deals team auction; the two-hand tests
// build on PinochleDialogTest and deal for themselves.
class PinochleMeldBoxTest : public PinochleDialogTest {
protected:
    // Team auction, South named hearts and melds first.
    void SouthToMeld()
    {
        DealWithDialogs(PGT_TEAMAUCTION);
        // Trump has to be known before the box opens, because the run and the dix depend on it.
        game->trumpSuit = HEARTS;
        game->trumpChosen = true;
        game->highBidder = 0;
        game->highBid = 250;
        game->currentPlayer = 0;
        // The five hearts make a run for 150 and the spades a marriage for 20. The two tens belong
        // to no meld, and the nines of clubs that fill the hand are no dixes while hearts are
        // trumps.
        GiveHand(South(), {{ACEHIGH, HEARTS}, {TEN, HEARTS}, {KING, HEARTS}, {QUEEN, HEARTS}, {JACK, HEARTS},
                           {KING, SPADES}, {QUEEN, SPADES}, {TEN, CLUBS}, {TEN, DIAMONDS}});
        meldBox->OpenHumanMeld();
        UpdateAll();
    }
    // A left click on each card (the top of the fan, clear of the main screen behind the table).
    void SelectWithClicks(std::initializer_list<std::pair<int, int>> cards)
    {
        for (const auto& [rank, suit] : cards) {
            PinochleCard* card = South().hand.FindCard(rank, suit);
            // A fatal assertion leaves just this helper; the test that called it goes on after it.
            ASSERT_NE(card, nullptr);
            Click(&ActorOf(card), 5, 12);
        }
    }
    // Every other player sends the meld it holds (none).
    void OthersMeld()
    {
        for (int i = 1; i < 4; ++i) {
            game->currentPlayer = static_cast<i16>(i);
            game->SendMeld(game->Player(i));
            meldBox->Update();
            // Until seat 3 has sent its meld, OK must stay disabled. The state after the last one
            // is left to the caller to check.
            if (i < 3) {
                EXPECT_FALSE(meldBox->OkButton().IsEnabled()) << "until the last meld";
            }
        }
        game->currentPlayer = 0;
    }
};

TEST_F(PinochleMeldBoxTest, TheBoxOpensWithEveryMeldOfTheHandAndAcceptSendsThem)
{
    SouthToMeld();
    EXPECT_TRUE(meldBox->IsVisible());
    EXPECT_EQ(game->meldShowMode, 1);
    EXPECT_TRUE(meldBox->FindButton().IsVisible() && meldBox->AcceptButton().IsVisible());
    EXPECT_FALSE(meldBox->OkButton().IsVisible());
    // The run in trumps and the marriage in spades, listed before the player does anything.
    ASSERT_EQ(South().iMeldsInList, 2);
    EXPECT_EQ(South().meldList[0].meldType, mtRun);
    EXPECT_EQ(South().meldList[1].meldType, mtMarriage);
    EXPECT_EQ(South().meldPoints, 170);
    // Listing a meld does not select its cards; the selection belongs to the player's own clicks.
    EXPECT_EQ(South().CountSelected(), 0);
    EXPECT_EQ(std::string(meldBox->Title().GetText()), FormatTableText(GetText(PIN_TEXT_YOUR_MELD), {"170"}));
    EXPECT_TRUE(meldBox->KindTile(0).IsVisible());
    EXPECT_EQ(meldBox->KindTile(0).GetCel(), 8);
    // Suits are numbered from 1 and the pictures from 0, hence the difference of one.
    EXPECT_EQ(meldBox->SymbolTile(0).GetCel(), HEARTS - 1);
    EXPECT_FALSE(meldBox->MultipleTile(0).IsVisible()) << "one copy shows no multiplier";
    EXPECT_EQ(meldBox->KindTile(1).GetCel(), 9);

    // Find says why it finds nothing: no cards selected, or cards that make no meld not shown.
    Click(&meldBox->FindButton());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages.back(), PIN_TEXT_FIND_NOTHING_SELECTED);
    EXPECT_EQ(host.captions.back(), PIN_TEXT_NOT_A_MELD_CAPTION);
    SelectWithClicks({{TEN, CLUBS}, {TEN, DIAMONDS}});
    Key(13);  // Enter is Find while melds are chosen
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages.back(), PIN_TEXT_FIND_NOT_A_MELD);
    // A Find that fails takes nothing away: the two melds and their 170 points, 150 and 20, stay
    // as they were.
    EXPECT_EQ(South().iMeldsInList, 2);
    EXPECT_EQ(South().meldPoints, 170);
    EXPECT_EQ(South().CountSelected(), 0) << "the cards are unselected";
    UpdateAll();
    EXPECT_TRUE(WriteFrame("pinochle_meld_box_entry"));
    // Find and Accept alike, one above the other with a gap.
    const Rect find = meldBox->FindButton().GetRect(), accept = meldBox->AcceptButton().GetRect();
    EXPECT_EQ(find.right - find.left, accept.right - accept.left);
    EXPECT_EQ(find.bottom - find.top, accept.bottom - accept.top);
    EXPECT_EQ(find.left, accept.left);
    EXPECT_GE(accept.top - find.bottom, 4) << "the buttons touch";

    Click(&meldBox->AcceptButton());
    EXPECT_TRUE(South().didMeld);
    EXPECT_EQ(game->meldShowMode, 2);
    EXPECT_EQ(game->meldingPlayer, &South());
    EXPECT_FALSE(meldBox->FindButton().IsVisible() || meldBox->AcceptButton().IsVisible());
    ASSERT_TRUE(meldBox->OkButton().IsVisible());
    // OK appears exactly where Find stood, so the two must not be visible together.
    EXPECT_EQ(meldBox->OkButton().GetX(), meldBox->FindButton().GetX());
    EXPECT_EQ(meldBox->OkButton().GetY(), meldBox->FindButton().GetY());
    EXPECT_FALSE(meldBox->OkButton().IsEnabled());
    EXPECT_EQ(std::string(meldBox->Label().GetText()), GetText(PIN_TEXT_MELD_REVIEW_LABEL));
    // Enter belongs to OK during the review. Since the button is still disabled, the key must do
    // nothing.
    Key(13);
    EXPECT_TRUE(meldBox->IsVisible()) << "OK is disabled before the others have melded";
    OthersMeld();
    EXPECT_TRUE(meldBox->OkButton().IsEnabled());
    UpdateAll();
    EXPECT_TRUE(WriteFrame("pinochle_meld_box_review"));
    // The same key as before, now with the button enabled, closes the box and clears both the mode
    // and the melding player.
    Key(13);
    EXPECT_FALSE(meldBox->IsVisible());
    EXPECT_EQ(game->meldShowMode, 0);
    EXPECT_EQ(game->meldingPlayer, nullptr);
}

TEST_F(PinochleMeldBoxTest, EveryLineFitsItsPlaceInTheBox)
{
    SouthToMeld();
    // Text has to keep 8 pixels away from each side of the box, so the space tested is 16 narrower
    // and 16 lower than the box.
    Rect inside = meldBox->GetRect();
    inside.left += 8;
    inside.top += 8;
    inside.right -= 8;
    inside.bottom -= 8;
    std::vector<std::string> failures;
    auto add = [&](const std::vector<std::string>& more) { failures.insert(failures.end(), more.begin(), more.end()); };
    for (int text : {PIN_TEXT_MELD_LABEL, PIN_TEXT_TWO_HAND_MELD_LABEL, PIN_TEXT_MELD_REVIEW_LABEL})
        add(TextOverflow(&meldBox->Label(), GetText(text), inside, "label"));
    // The longest hints: four copies of each kind in the longest suit name.
    for (int kind = mtDix; kind < mtLast; ++kind) {
        // The list is emptied for each kind, so the meld just added is at index 0, the one
        // HintText is asked for.
        South().ClearMeldList();
        South().AddMeld(kind, DIAMONDS, false);
        // The count is written directly, which gives the wording for four copies without four
        // calls.
        South().meldList[0].count = 4;
        add(TextOverflow(&meldBox->Hint(), meldBox->HintText(&South(), 0), inside, "hint"));
    }
    add(TextOverflow(&meldBox->Title(), FormatTableText(GetText(PIN_TEXT_COMPUTER_NOT_MELDED), {"Sprocket"}), inside,
                     "title"));
    // A computer's title with the widest character names, fitted as the box fits it: whole.
    const std::vector<std::string> widest = WidestNames(&meldBox->Title());
    for (size_t i = 0, characters = 0; i < widest.size() && characters < 3; ++i) {
        // These titles are spoken about computer players, so the long human name is passed over.
        // It is skipped before the counter goes up and does not use one of the three places.
        if (widest[i] == kLongHumanName)
            continue;
        ++characters;
        for (const std::string& title : {FormatTableText(GetText(PIN_TEXT_COMPUTER_NOT_MELDED), {widest[i]}),
                                         FormatTableText(GetText(PIN_TEXT_COMPUTER_NO_MELD), {widest[i]}),
                                         FormatTableText(GetText(PIN_TEXT_COMPUTER_MELD), {widest[i], "1500"})})
            add(TextOverflow(&meldBox->Title(), title, inside, "title", true));
    }
    // Failures are gathered and compared as one list, so a single run names every text that is too
    // long.
    EXPECT_EQ(failures, std::vector<std::string>{});
}

// The title names what Accept credits, found by the box itself.
TEST_F(PinochleMeldBoxTest, TheTitleNamesTheMeldTheHandHoldsOrThatItHoldsNone)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> cards;
        int points;
    };
    // Points with hearts as trumps: a dix is 10, so two give 20. The queen of spades counts twice
    // in the third row, 40 with the jack of diamonds and 20 with her king, together 60. In the
    // last row the nine is a club and earns nothing.
    const Case cases[] = {
        {"the dix alone", {{NINE, HEARTS}, {TEN, CLUBS}, {ACEHIGH, SPADES}}, 10},
        {"two dixes", {{NINE, HEARTS}, {NINE, HEARTS}, {TEN, CLUBS}}, 20},
        {"a pinochle and a marriage", {{QUEEN, SPADES}, {JACK, DIAMONDS}, {KING, SPADES}}, 60},
        {"no meld", {{NINE, CLUBS}, {TEN, CLUBS}, {ACEHIGH, SPADES}}, 0},
    };
    SouthToMeld();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The box is still open, at first from SouthToMeld and later from the review of the
        // previous row. Clearing both fields and calling Update closes it, so that each row starts
        // with a fresh opening.
        game->meldBoxShown = false;
        game->meldShowMode = 0;
        meldBox->Update();
        // What the previous row credited is removed; otherwise its melds and its didMeld would be
        // carried into this hand.
        South().ClearMeldList();
        South().meldPoints = 0;
        South().didMeld = false;
        GiveHand(South(), c.cards);
        meldBox->OpenHumanMeld();
        UpdateAll();
        EXPECT_EQ(South().meldPoints, c.points);
        EXPECT_EQ(std::string(meldBox->Title().GetText()),
                  c.points != 0 ? FormatTableText(GetText(PIN_TEXT_YOUR_MELD), {std::to_string(c.points)})
                                : std::string(GetText(PIN_TEXT_YOU_NO_MELD)));
        // Accept is pressed in the row without a meld as well: sending nothing still counts as
        // having melded and leads to the review.
        Click(&meldBox->AcceptButton());
        EXPECT_TRUE(South().didMeld);
        EXPECT_EQ(South().meldPoints, c.points) << "Accept credits what the title says";
        EXPECT_EQ(game->meldShowMode, 2);
    }
}

TEST_F(PinochleMeldBoxTest, MultipliersShowFromTwoCopies)
{
    SouthToMeld();
    PinochlePlayer& west = *game->Player(1);
    west.ClearMeldList();
    // Three equal melds share one entry with a count of three. The tiles are therefore marriage,
    // pinochle and aces, and the fourth stays hidden.
    west.AddMeld(mtMarriage, CLUBS, true);
    west.AddMeld(mtMarriage, CLUBS, true);
    west.AddMeld(mtMarriage, CLUBS, true);
    west.AddMeld(mtPinochle, NOSUIT, true);
    west.AddMeld(mtAcesAround, NOSUIT, true);
    // The tiles are filled directly from West's list, so no review has to be started for this
    // check.
    meldBox->FillTiles(&west);
    EXPECT_EQ(meldBox->MultipleTile(0).GetCel(), 14) << "three copies";
    EXPECT_TRUE(meldBox->MultipleTile(0).IsVisible());
    EXPECT_EQ(meldBox->KindTile(1).GetCel(), 11);
    EXPECT_FALSE(meldBox->SymbolTile(1).IsVisible()) << "the pinochle has no symbol";
    EXPECT_FALSE(meldBox->MultipleTile(1).IsVisible());
    EXPECT_EQ(meldBox->KindTile(2).GetCel(), 10);
    EXPECT_EQ(meldBox->SymbolTile(2).GetCel(), 4) << "aces";
    EXPECT_FALSE(meldBox->KindTile(3).IsVisible());
}

TEST_F(PinochleMeldBoxTest, HoveringARoyalMarriageBesideARunMarksTheSecondPair)
{
    SouthToMeld();
    GiveHand(South(), {{ACEHIGH, HEARTS}, {TEN, HEARTS}, {KING, HEARTS}, {KING, HEARTS}, {QUEEN, HEARTS},
                       {QUEEN, HEARTS}, {JACK, HEARTS}});
    // Every heart is flagged as used by the run, both kings and both queens included. The flag
    // alone cannot tell the pairs apart, so the hover has to leave out the pair that the run
    // needs.
    for (i32 i = 0; i < South().hand.Size(); ++i)
        if (South().hand.CardAt(i)->suit == HEARTS)
            South().hand.CardAt(i)->SetUsed(SEQUENCE);
    South().ClearMeldList();
    // The order of the calls fixes the tiles: the run becomes tile 0, the royal marriage tile 1,
    // which is the one hovered below.
    South().AddMeld(mtRun, HEARTS, true);
    South().AddMeld(mtRoyalMarriage, HEARTS, true);
    South().didMeld = true;
    // The review state is set by hand in place of pressing Accept, which keeps the list made
    // above; Update then shows it.
    game->meldShowMode = 2;
    game->meldingPlayer = &South();
    meldBox->Update();
    ASSERT_TRUE(meldBox->KindTile(1).IsVisible());
    i32 x, y;
    WindowPoint(&meldBox->KindTile(1), -1, -1, &x, &y);
    MouseMove(x, y);
    // Both lists are filled in hand order, so index 0 is the pair counted to the run and index 1
    // the free one.
    std::vector<PinochleCard*> kings, queens;
    for (i32 i = 0; i < South().hand.Size(); ++i) {
        PinochleCard* card = South().hand.CardAt(i);
        if (card->Is(KING, HEARTS))
            kings.push_back(card);
        if (card->Is(QUEEN, HEARTS))
            queens.push_back(card);
    }
    ASSERT_EQ(kings.size(), 2u);
    EXPECT_FALSE(kings[0]->markShown || queens[0]->markShown) << "the pair the run holds";
    EXPECT_TRUE(kings[1]->markShown && queens[1]->markShown);
    // The texts are found by adding to a base number: the kind of meld, the count of 1 and the
    // suit. The 40 is the value of one royal marriage.
    EXPECT_EQ(std::string(meldBox->Hint().GetText()),
              FormatTableText(GetText(PIN_TEXT_MELD_HINT + mtRoyalMarriage),
                              {GetText(PIN_TEXT_COUNT_WORD + 1), GetText(PIN_TEXT_SUIT_NAME + HEARTS), "40",
                               GetText(PIN_TEXT_TOGETHER_WORD + 1)}));
    UpdateAll();
    EXPECT_TRUE(WriteFrame("pinochle_meld_box_hover"));
    // Off the tiles the marks go.
    MouseMove(20, 200);
    EXPECT_FALSE(kings[1]->markShown || queens[1]->markShown);
    EXPECT_EQ(std::string(meldBox->Hint().GetText()), "");
}

TEST_F(PinochleMeldBoxTest, ThePointerOverAPlayersCardsShowsThatPlayersMelds)
{
    SouthToMeld();
    Click(&meldBox->AcceptButton());
    PinochlePlayer& west = *game->Player(1);
    // This fills West's list but not his points. The box therefore shows the marriage on tile 0
    // while the title, which goes by the points, still says that he has no meld.
    west.AddMeld(mtMarriage, CLUBS, true);
    west.didMeld = true;
    west.hand.Layout(true);
    UpdateAll();
    i32 x, y;
    GrabPoint(&ActorOf(west.hand.CardAt(0)), &x, &y);
    MouseMove(x, y);
    // Accept had made South the melding player; moving the pointer is enough to change it, without
    // a click.
    EXPECT_EQ(game->meldingPlayer, &west);
    EXPECT_EQ(meldBox->KindTile(0).GetCel(), 9);
    EXPECT_EQ(std::string(meldBox->Title().GetText()),
              FormatTableText(GetText(PIN_TEXT_COMPUTER_NO_MELD), {west.GetName()}));
}

// In review the side seats' melds lie clear of the box and of their portraits and plates.
TEST_F(PinochleMeldBoxTest, TheSideSeatsMeldsShowClearOfTheBoxAndThePortraits)
{
    SouthToMeld();
    Click(&meldBox->AcceptButton());
    // Both hands are rich in melds so that the layout needs much room. The first has four aces,
    // two marriages and a pinochle; the second has a run in hearts, two marriages and the dix.
    const std::vector<std::pair<int, int>> hands[2] = {
        {{ACEHIGH, CLUBS}, {ACEHIGH, DIAMONDS}, {ACEHIGH, HEARTS}, {ACEHIGH, SPADES}, {KING, CLUBS}, {QUEEN, CLUBS},
         {QUEEN, SPADES}, {JACK, DIAMONDS}, {KING, DIAMONDS}, {QUEEN, DIAMONDS}},
        {{ACEHIGH, HEARTS}, {TEN, HEARTS}, {KING, HEARTS}, {QUEEN, HEARTS}, {JACK, HEARTS}, {KING, SPADES},
         {QUEEN, SPADES}, {NINE, HEARTS}, {KING, CLUBS}, {QUEEN, CLUBS}}};
    // Edges that just touch do not overlap: a rectangle ending at 100 and another starting at 100
    // are clear of each other.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    for (int seat : {1, 3}) {
        SCOPED_TRACE(seat);
        PinochlePlayer& side = *game->Player(seat);
        ASSERT_EQ(side.position, seat);
        // Whole-number division picks the hand: seat 1 gives index 0 and seat 3 gives index 1.
        GiveHand(side, hands[seat / 2]);
        side.ClearMeldList();
        // ComputeMeld has to run before LayoutMeldsOnly, since it forms the groups by which the
        // cards are laid out.
        game->ai->ComputeMeld(&side);
        ASSERT_GE(side.hand.meldGroupCount, 3);
        side.didMeld = true;
        side.hand.LayoutMeldsOnly();
        UpdateAll();
        Character* figure = shell->GetCharacter(seat);
        ASSERT_NE(figure, nullptr);
        const Rect portrait{figure->GetX(), figure->GetY(), figure->GetX() + figure->GetWidth(),
                            figure->GetY() + figure->GetHeight()};
        const Rect plate = figure->GetPlaque()->GetRect();
        int shown = 0;
        for (i32 i = 0; i < side.hand.Size(); ++i) {
            const PinochleCard* card = side.hand.CardAt(i);
            // Group 0 means that the card is in no meld, so its place does not matter here.
            if (card->meldGroup == 0)
                continue;
            ++shown;
            const Rect r = ActorOf(card).GetRect();
            EXPECT_FALSE(overlap(r, meldBox->GetRect())) << "under the meld box " << r.left << "," << r.top << " box " << meldBox->GetRect().left << "," << meldBox->GetRect().top << "," << meldBox->GetRect().right << "," << meldBox->GetRect().bottom;
            EXPECT_FALSE(overlap(r, portrait)) << "over the portrait";
            EXPECT_FALSE(overlap(r, plate)) << "over the plate";
            EXPECT_TRUE(r.left >= 18 && r.right <= 622 && r.bottom <= 455) << "over the table's rim";
        }
        // Guards the loop above: if hardly any card belonged to a group, the overlap checks would
        // pass without having tested anything.
        EXPECT_GE(shown, 7);
    }
    UpdateAll();
    EXPECT_TRUE(WriteFrame("pinochle_meld_box_side_melds"));
}

TEST_F(PinochleDialogTest, TwoHandButtonWithNothingSelectedAcceptsNoMeld)
{
    DealWithDialogs(PGT_TWOHANDPINOCHLE);
    game->currentPlayer = 0;
    // The points are remembered before the box opens, because accepting no meld must leave them as
    // they are, whatever they were.
    const i16 before = South().meldPoints;
    meldBox->OpenTwoHandMeld();
    UpdateAll();
    EXPECT_TRUE(meldBox->TwoHandButton().IsVisible());
    EXPECT_FALSE(meldBox->FindButton().IsVisible() || meldBox->AcceptButton().IsVisible());
    EXPECT_EQ(std::string(meldBox->Label().GetText()), GetText(PIN_TEXT_TWO_HAND_MELD_LABEL));
    EXPECT_TRUE(game->awaitingHuman);
    Tick();
    EXPECT_TRUE(WriteFrame("pinochle_meld_box_two_hand"));
    Click(&meldBox->TwoHandButton());
    EXPECT_EQ(South().meldPoints, before);
    EXPECT_FALSE(meldBox->IsVisible());
    EXPECT_EQ(game->meldShowMode, 0);
    // The wait for the human ends together with the box, and the next state is asked for without
    // delay; if the flag stayed set, the game would go on waiting for a player who has finished.
    EXPECT_FALSE(game->awaitingHuman);
    EXPECT_EQ(host.nextState, 6);
    EXPECT_EQ(host.lastWait, 0);
}

// Two-hand's box shows the melds laid down so far this hand, and says when there are none yet.
TEST_F(PinochleDialogTest, TwoHandBoxShowsTheMeldsSoFar)
{
    DealWithDialogs(PGT_TWOHANDPINOCHLE);
    game->currentPlayer = 0;
    South().ClearMeldList();
    South().meldPoints = 0;
    meldBox->OpenTwoHandMeld();
    UpdateAll();
    EXPECT_EQ(std::string(meldBox->Title().GetText()), GetText(PIN_TEXT_YOU_NOT_MELDED));
    EXPECT_FALSE(meldBox->KindTile(0).IsVisible());
    // The first box is closed through the game and Update lets it vanish, so the second opening
    // has to build its title and tiles anew.
    game->CloseMeldBox();
    meldBox->Update();

    South().AddMeld(mtMarriage, CLUBS, true);
    South().AddMeld(mtPinochle, NOSUIT, true);
    // The points are set to match the list by hand: 20 for the marriage in clubs, which are taken
    // as a plain suit, and 40 for the pinochle.
    South().meldPoints = 60;
    meldBox->OpenTwoHandMeld();
    UpdateAll();
    EXPECT_EQ(std::string(meldBox->Title().GetText()), FormatTableText(GetText(PIN_TEXT_YOUR_MELD), {"60"}));
    ASSERT_TRUE(meldBox->KindTile(0).IsVisible() && meldBox->KindTile(1).IsVisible());
    EXPECT_EQ(meldBox->KindTile(0).GetCel(), 9) << "the marriage";
    EXPECT_EQ(meldBox->SymbolTile(0).GetCel(), CLUBS - 1);
    EXPECT_EQ(meldBox->KindTile(1).GetCel(), 11) << "the pinochle";
    EXPECT_FALSE(meldBox->KindTile(2).IsVisible());
    Tick();
    EXPECT_TRUE(WriteFrame("pinochle_meld_box_two_hand_tiles"));
}

TEST_F(PinochleDialogTest, TwoHandSelectionThatIsNoMeldIsUnselectedAndTheBoxStays)
{
    DealWithDialogs(PGT_TWOHANDPINOCHLE);
    game->currentPlayer = 0;
    game->trumpSuit = SPADES;
    GiveHand(South(), {{ACEHIGH, CLUBS}, {TEN, DIAMONDS}});
    meldBox->OpenTwoHandMeld();
    // The last card is marked directly, without the mouse. With spades as trumps none of the cards
    // given here is a meld by itself, so it does not matter which one sorting has put last.
    South().hand.CardAt(South().hand.Size() - 1)->SetMarked(true);
    Click(&meldBox->TwoHandButton());
    EXPECT_TRUE(meldBox->IsVisible());
    EXPECT_EQ(South().CountSelected(), 0);
    // The mode is still 1, so the player can select other cards at once, without the box being
    // opened again.
    EXPECT_EQ(game->meldShowMode, 1);
    ASSERT_EQ(host.messages.size(), 1u) << "the refusal says why";
    EXPECT_EQ(host.messages.back(), PIN_TEXT_TWO_HAND_NOT_A_MELD);
}

}  // namespace
