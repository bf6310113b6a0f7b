// The Tarot table drawn from records of every kind of moment: where the hands, the trick cards,
// the badges and the panels lie, what is face up, and review pictures of each phase.
#include "TarotTableSupport.h"

#include "shell/Character.h"
#include "shell/Plaque.h"
#include "support/ExpectTidy.h"
#include "veklib/vekText.h"

namespace {

// Builds game records by hand, has the table drawn from them and checks where cards, badges and
// panels lie, what is visible and which cards are face up. The tests follow one path: Enter()
// opens the room, Deal() and direct writes to R() shape the moment, Show() draws it, and the
// getters of D() are read back. A write to R() therefore has to come before the Show() whose
// result is checked. FanOf() reduces a drawn hand to its two ends and its count, so a layout can
// be compared as a few numbers. WriteFrame() saves pictures at chosen moments for viewing.
class TarotTableLook : public TarotScreenTable {};

// Same table with ShowAllHands=1 in the settings text, which goes to the base constructor and so
// is in place before a test calls Enter().
class TarotTableAllHands : public TarotScreenTable {
protected:
    TarotTableAllHands() : TarotScreenTable("SkipMovie=1\nShowAllHands=1\n") {}
};

// Top-left corners of the first and last visible cards of a hand, and how many are visible. The
// step between cards is not stored but follows from these: (446 - 140) / (18 - 1) = 18 for South's
// dealt hand.
struct Fan {
    i32 firstX, firstY, lastX, lastY;
    int shown;
};

// Walks the slots in order and skips invisible ones, so a gap in the hand does no harm. Without a
// visible card all five numbers stay 0; with one card both ends are the same. It reads the global
// tarotDisplay, so the room must have been entered.
Fan FanOf(int seat)
{
    Fan fan{0, 0, 0, 0, 0};
    TarotPlayerDisplay* p = tarotDisplay->GetSeat(seat);
    for (int k = 0; k < TAROT_MAX_HAND; ++k) {
        const TarotCardDisplay* card = p->GetHandCard(k);
        if (!card->IsVisible())
            continue;
        // A count still at 0 marks the first visible card, which need not be in slot 0; the last
        // position is overwritten by each visible card that follows.
        if (fan.shown == 0) {
            fan.firstX = card->GetRect().left;
            fan.firstY = card->GetRect().top;
        }
        fan.lastX = card->GetRect().left;
        fan.lastY = card->GetRect().top;
        ++fan.shown;
    }
    return fan;
}

TEST_F(TarotTableLook, TheHandsFanFromTheirPlacesByCountWithLaterCardsAbove)
{
    Enter();
    Deal(1);
    R().phase = TAROT_PHASE_BIDDING;
    Show();
    // 18 cards: South from 140 in 18s, North from 246 in 10s, West and East from 120 in 10s.
    const struct {
        int seat;
        Fan fan;
    } dealt[] = {{0, {140, 305, 446, 305, 18}},
                 {1, {70, 120, 70, 290, 18}},
                 {2, {246, 1, 416, 1, 18}},
                 {3, {516, 120, 516, 290, 18}}};
    for (const auto& c : dealt) {
        // Checking both ends together with the count pins the step as well as the place: West runs
        // from 120 to 120 + 17 * 10 = 290 with its x fixed at 70.
        const Fan f = FanOf(c.seat);
        EXPECT_EQ(f.shown, c.fan.shown) << c.seat;
        EXPECT_EQ(f.firstX, c.fan.firstX) << c.seat;
        EXPECT_EQ(f.firstY, c.fan.firstY) << c.seat;
        EXPECT_EQ(f.lastX, c.fan.lastX) << c.seat;
        EXPECT_EQ(f.lastY, c.fan.lastY) << c.seat;
    }
    // Every computer hand is face down; the human's face up, priorities rising along the fan.
    for (int seat = 1; seat < 4; ++seat)
        for (int k = 0; k < TAROT_HAND_SIZE; ++k)
            EXPECT_EQ(D().GetSeat(seat)->GetHandCard(k)->GetCard(), HIDDEN_CARD);
    for (int k = 1; k < TAROT_HAND_SIZE; ++k) {
        const TarotCardDisplay* a = D().GetSeat(0)->GetHandCard(k - 1);
        const TarotCardDisplay* b = D().GetSeat(0)->GetHandCard(k);
        EXPECT_NE(b->GetCard(), HIDDEN_CARD);
        EXPECT_LT(a->GetPriority(), b->GetPriority());
    }

    // 24 cards: the taker South from 132 in 14s to 454; West from 110.
    Contract(0, TAROT_PRISE);
    // The six cards of the chien join the 18 dealt, and the larger hand is drawn with a smaller
    // step: 132 + 23 * 14 = 454, where 18s would have reached 546.
    TakeChien();
    Show();
    Fan south = FanOf(0);
    EXPECT_EQ(south.shown, 24);
    EXPECT_EQ(south.firstX, 132);
    EXPECT_EQ(south.lastX, 454);
    // West gets copies of six of South's cards to reach 24. The duplicates do not matter here, as
    // only the drawing is checked and no card is played.
    for (int i = 0; i < 6; ++i)
        AddCardToArray(R().players[1].hand, TAROT_MAX_HAND, R().players[0].hand[i]);
    Show();
    const Fan west = FanOf(1);
    EXPECT_EQ(west.shown, 24);
    EXPECT_EQ(west.firstY, 110);
    EXPECT_EQ(west.lastY, 110 + 23 * 10);
    // Fewer cards move the fan's start towards the middle: 5 a card across, 8 a card down.
    R().players[2].hand[17] = EMPTY_CARD;
    // East keeps slots 0 to 11, that is 12 cards, six fewer than dealt, so its fan starts at 120 +
    // 30 = 150. North, only one card short, is still expected at 246.
    for (int i = 12; i < 18; ++i)
        R().players[3].hand[i] = EMPTY_CARD;
    Show();
    EXPECT_EQ(FanOf(3).firstY, 120 + 6 * 5);
    EXPECT_EQ(FanOf(2).firstX, 246);
    EXPECT_EQ(tarotAssertsSeen, 0);
}

TEST_F(TarotTableLook, TheDescendingOrderLaysTheLastSortedCardFirstAndStillRisesAlongTheFan)
{
    Enter();
    Deal(1);
    R().phase = TAROT_PHASE_BIDDING;
    // The record is not dealt again between the passes, so only the setting can change which end
    // of the sorted hand is drawn in slot 0: hand[0] ascending, hand[17] descending.
    for (bool ascending : {true, false}) {
        TarotSettings::SetAscendingOrder(ascending);
        Show();
        const TarotRecord& r = R();
        const CardCode first = D().GetSeat(0)->GetHandCard(0)->GetCard();
        EXPECT_EQ(first, ascending ? r.players[0].hand[0] : r.players[0].hand[17]) << ascending;
        for (int k = 1; k < TAROT_HAND_SIZE; ++k)
            EXPECT_LT(D().GetSeat(0)->GetHandCard(k - 1)->GetPriority(), D().GetSeat(0)->GetHandCard(k)->GetPriority());
    }
}

TEST_F(TarotTableAllHands, ShowAllHandsOpensTheComputersHandsInWiderStepsAbove)
{
    Enter();
    Deal(1);
    R().phase = TAROT_PHASE_BIDDING;
    Show();
    const Fan west = FanOf(1), north = FanOf(2);
    // The start moves up by 25 and the step grows from 10 to 20, so West ends at 95 + 340 = 435.
    // North keeps its start at 246 and takes steps of 18, ending at 552.
    EXPECT_EQ(west.firstY, 120 - 25);
    EXPECT_EQ(west.lastY, 120 - 25 + 17 * 20);
    EXPECT_EQ(north.lastX, 246 + 17 * 18);
    for (int seat = 1; seat < 4; ++seat) {
        EXPECT_NE(D().GetSeat(seat)->GetHandCard(0)->GetCard(), HIDDEN_CARD);
        // Only the side hands, West and East, are held to a priority of at least 400; North is
        // left out of this check.
        if (seat != 2) {
            EXPECT_GE(D().GetSeat(seat)->GetHandCard(0)->GetPriority(), 400);
        }
    }
    WriteFrame("tarot_all_hands");
}

TEST_F(TarotTableLook, BadgesStandUnderTheCharacterAndTheContractShowsWhileItMatters)
{
    Enter();
    Deal(1);
    Contract(3, TAROT_GARDE);
    R().players[2].bid = TAROT_PRISE;
    R().phase = TAROT_PHASE_CHIEN_SHOWN;
    R().players[3].poigneeLevel = 2;
    R().players[3].misere = 1;
    R().players[3].slamAnnounced = 1;
    Show();
    TarotPlayerDisplay* east = D().GetSeat(3);
    const TarotSeatLayout place = TarotTestRoom::Layout(3);
    const struct {
        vekView* badge;
        i32 dx;
    } badges[] = {{east->GetPoigneeBadge(), 20}, {east->GetMisereBadge(), 40}, {east->GetSlamBadge(), 60}};
    // All three announcements are set on East at once, so each badge must keep its own place, 20
    // apart in one row, 64 below the character's top.
    for (const auto& b : badges) {
        EXPECT_TRUE(b.badge->IsVisible());
        EXPECT_EQ(b.badge->GetRect().left, place.characterX + b.dx);
        EXPECT_EQ(b.badge->GetRect().top, place.characterY + 64);
    }
    EXPECT_FALSE(D().GetSeat(2)->GetPoigneeBadge()->IsVisible());
    // Before the chien is taken in every bid shows; afterwards only the taker's.
    EXPECT_TRUE(D().GetSeat(2)->GetContractBadge()->IsVisible());
    EXPECT_STREQ(D().GetSeat(2)->GetContractText()->GetText(), GetText(3117024));
    EXPECT_STREQ(D().GetSeat(0)->GetContractText()->GetText(), GetText(3117019));
    // Each bid's ribbon lies off every plate and covers no card of the seat's hand.
    for (int seat = 0; seat < 4; ++seat) {
        const Rect& ribbon = D().GetSeat(seat)->GetContractBadge()->GetRect();
        // Two rectangles overlap only if they do so on both axes. The comparisons are strict, so a
        // ribbon whose right edge equals a plate's left edge merely touches it and passes.
        auto on = [&ribbon](const Rect& r) {
            return ribbon.left < r.right && r.left < ribbon.right && ribbon.top < r.bottom && r.top < ribbon.bottom;
        };
        for (int other = 0; other < 4; ++other)
            EXPECT_FALSE(on(shell->GetCharacter(other)->GetPlaque()->GetRect()))
                << "seat " << seat << ": ribbon " << ribbon.left << "," << ribbon.top << " on the plate of seat " << other;
        // Visibility is tested first, so the rectangle of an undrawn slot cannot fail the check.
        for (int k = 0; k < TAROT_MAX_HAND; ++k)
            EXPECT_FALSE(D().GetSeat(seat)->GetHandCard(k)->IsVisible() && on(D().GetSeat(seat)->GetHandCard(k)->GetRect()))
                << "seat " << seat << ": ribbon on its own hand";
    }
    WriteFrame("tarot_phase3_chien_shown");
    // Only the phase changes. North's prise is still in the record, so its badge has to vanish
    // because of the phase and not for want of a bid.
    R().phase = TAROT_PHASE_TAKE_CHIEN;
    Show();
    EXPECT_FALSE(D().GetSeat(2)->GetContractBadge()->IsVisible());
    EXPECT_TRUE(east->GetContractBadge()->IsVisible());
    EXPECT_STREQ(east->GetContractText()->GetText(), GetText(3117025));
}

TEST_F(TarotTableLook, ReviewPicturesOfTheBiddingTheDiscardAPoigneeThePlayAndTheStandings)
{
    Enter();
    // Phase 2: South to bid, after West's prise.
    Deal(2);
    R().players[1].bid = TAROT_PRISE;
    R().phase = TAROT_PHASE_BIDDING;
    // West's bid is written first, so that the turn has passed to South when the next bidder is
    // asked for; the assertion stops the test if the dialog would not be South's.
    R().promptSeat = tarotState->GetNextBidder();
    ASSERT_EQ(R().promptSeat, 0);
    Show();
    EXPECT_TRUE(D().GetBidDialog()->IsOpen());
    // The bid box stands in the chien's place: the chien's backs step aside while it is open, and
    // no other panel lies under it.
    EXPECT_FALSE(D().GetChienPanel()->GetPanel()->IsVisible());
    EXPECT_FALSE(D().GetChienPanel()->GetCard(0)->IsVisible());
    const TarotBidDialog* bid = D().GetBidDialog();
    const Rect box{bid->GetX(), bid->GetY(), bid->GetX() + bid->GetWidth(), bid->GetY() + bid->GetHeight()};
    // The casts give the list one element type, which the braced list needs even if the panels'
    // own types differ. A hidden panel passes wherever it lies.
    for (const vekFeature* panel : {static_cast<const vekFeature*>(D().GetScorePanel()->GetPanel()),
                                    static_cast<const vekFeature*>(D().GetCardValuePanel()->GetPanel()),
                                    static_cast<const vekFeature*>(D().GetCountPanel()->GetPanel())}) {
        const Rect& r = panel->GetRect();
        EXPECT_FALSE(panel->IsVisible() && r.left < box.right && box.left < r.right && r.top < box.bottom &&
                     box.top < r.bottom);
    }
    WriteFrame("tarot_phase2_bidding");
    ExpectTitleCentred(D().GetBidDialog(), D().GetBidDialog()->GetTitleText(), kDialogInset, kDialogTitleBandEnd, "bid");
    ExpectTidy(D().GetBidDialog(), "tarot_phase2_bidding");
    // The test calls no Show() after this press: the press itself must close the dialog and bring
    // the chien's panel back.
    Click(D().GetBidDialog()->GetOkButton());
    EXPECT_FALSE(D().GetBidDialog()->IsOpen());
    EXPECT_TRUE(D().GetChienPanel()->GetPanel()->IsVisible()) << "the chien is back once South has bid";
    EXPECT_EQ(D().GetChienPanel()->GetCard(0)->GetCard(), HIDDEN_CARD);

    // Phase 5: South discards with the chien in hand; two cards already out.
    Deal(1);
    Contract(0, TAROT_GARDE);
    TakeChien();
    for (int i = 0; i < 2; ++i) {
        // The card is copied before its removal changes the slot, then moved and not duplicated,
        // so that it lies either in the hand or in the chien.
        const CardCode card = R().players[0].hand[i];
        RemoveCardFromArray(R().players[0].hand, TAROT_MAX_HAND, card);
        AddCardToArray(R().chien, TAROT_CHIEN_SIZE, card);
    }
    Show();
    EXPECT_FALSE(D().GetBidDialog()->IsOpen());
    EXPECT_TRUE(D().GetChienPanel()->GetSlamBox()->IsVisible());
    EXPECT_TRUE(D().GetCountPanel()->GetPanel()->IsVisible());
    WriteFrame("tarot_phase5_discard");

    // Phase 8: West shows a double poignee.
    Deal(1);
    Contract(2, TAROT_PRISE);
    // The hand is set before ChoosePoigneeCards() is asked for West's cards. A level 2 poignee
    // shows 13, and West has 14 to offer: 1T to 13T and 1E.
    SetHand(1, "1T 2T 3T 4T 5T 6T 7T 8T 9T 10T 11T 12T 13T 1E RC DC 7H 3S");
    R().phase = TAROT_PHASE_POIGNEE_SHOWN;
    R().poigneeShownSeat = 1;
    R().poigneeShownLevel = 2;
    tarotState->ChoosePoigneeCards(1, 2);
    Show();
    EXPECT_TRUE(D().GetPoigneePanel()->GetPanel()->IsVisible());
    EXPECT_FALSE(D().GetPoigneePanel()->GetCountLine()->IsVisible());
    EXPECT_FALSE(D().GetChienPanel()->GetPanel()->IsVisible());
    WriteFrame("tarot_phase8_poignee");

    // Phase 9: the fourth trick, East led and North and West followed; South to play, the cards
    // that may not follow marked.
    Deal(1);
    Contract(2, TAROT_PRISE);
    R().phase = TAROT_PHASE_PLAY;
    R().trickNumber = 4;
    TarotSettings::SetMarkUnplayable(true);
    SetHand(0, "RH DH 2H 5S 7S 9S VC 1C 4D 8D 10D 3T 15T");
    SetHand(1, "1H 3H 4H 6S 8S 10S CC 2C 3D 9D RD 4T 16T");
    SetHand(2, "5H 6H 7H 1S 2S 3S 4S 5C 6C 7C 5T 6T");
    SetHand(3, "8H 9H 10H VS CS DS 8C 9C 10C 7T 8T 9T");
    R().leader = 3;
    R().players[3].cardPlayed = TarotCard("VH");
    R().players[2].cardPlayed = TarotCard("CH");
    R().players[1].cardPlayed = TarotCard("1H");
    // Writing cardPlayed does not take the card out of a hand. Only West's 1H was also listed in
    // its hand above; VH and CH were left out of East's and North's.
    RemoveCardFromArray(R().players[1].hand, TAROT_MAX_HAND, TarotCard("1H"));
    Show();
    int marked = 0;
    for (int k = 0; k < TAROT_MAX_HAND; ++k)
        marked += D().GetSeat(0)->GetRefusalOverlay(k)->IsVisible();
    // Hearts were led and South holds three, RH, DH and 2H. The other 10 of its 13 cards are
    // marked, the two trumps among them.
    EXPECT_EQ(marked, 10);
    EXPECT_TRUE(D().GetReviewButton()->IsVisible());
    EXPECT_EQ(D().GetSeat(3)->GetTrickCard()->GetRect().left, 356);
    EXPECT_EQ(D().GetSeat(2)->GetTrickCard()->GetRect().top, 103);
    WriteFrame("tarot_phase9_play");

    // Phase 10: the standings of a scored hand.
    R().phase = TAROT_PHASE_END_OF_HAND;
    R().trickNumber = TAROT_HAND_OVER;
    // The record of the phase before is reused and closed by hand, without playing it out. Scoring
    // comes before the drawing and ShowStandings(), so that the dialog opens on a scored hand.
    tarotState->ScoreHand(true);
    Show();
    D().ShowStandings();
    Tick();
    EXPECT_TRUE(D().GetStandingsDialog()->IsOpen());
    WriteFrame("tarot_phase10_standings");
    EXPECT_EQ(tarotAssertsSeen, 0);
}

}  // namespace
