// The human's bid and trump dialogs on the real shell: the spin box's lowest bid, the refusals,
// the status line, the suit keys and the moves they send.
#include "games/pinochle/PinochleBidDialog.h"
#include "games/pinochle/PinochleDialogResources.h"
#include "games/pinochle/PinochleTrumpDialog.h"
#include "games/pinochle/table/PinochleDialogSupport.h"
#include "base/MessageTexts.h"
#include "card/TableText.h"
#include "games/pinochle/PinochleResources.h"
#include "shell/DialogFrame.h"
#include "support/TextFit.h"
#include "veklib/vekSpinBox.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Drives the bid box and the trump dialog with clicks and keys, then reads the outcome from the
// game, the widgets and the messages the host has recorded. Each test deals with DealWithDialogs,
// writes the auction fields it needs into the game by hand, and opens the dialog after that,
// because the opening takes its values from them. The bid box is one object that is hidden and
// shown again, while the pointer to the trump dialog returns to null once a suit is accepted. A
// refusal is recognised by a new message, an open dialog and unchanged auction fields.
struct BidCase {
    const char* name;
    int variant;
    int highBidder;  // -1 at the opening
    int highBid;     // -1: the variant's opening
    // Expected first value and lower limit of the spin box, one step of 10 above the high bid: 250
    // gives 260, and 300 gives 310.
    int startsAt;
    int status;  // 0 empty
};

class PinochleBidBoxTest : public PinochleDialogTest, public testing::WithParamInterface<BidCase> {};

TEST_P(PinochleBidBoxTest, TheBoxStartsAtTheStepAboveTheHighBid)
{
    const BidCase& c = GetParam();
    DealWithDialogs(c.variant);
    game->currentPlayer = 0;
    // An opening row leaves the high bid and bidder as the deal set them; its -1 for the bid is a
    // marker and must not reach the game.
    if (c.highBid != -1) {
        game->highBid = static_cast<i16>(c.highBid);
        game->highBidder = static_cast<i16>(c.highBidder);
    }
    // The bid turn opens the box at the step above the high bid.
    South().bid = static_cast<i16>(game->highBid + 10);
    // Both flags are raised on purpose. The check after the opening then proves that OpenBidDialog
    // cleared them, not that they were false anyway.
    South().passed = South().hasBid = true;
    dialogs->OpenBidDialog();
    Tick();
    PinochleBidDialog& box = *dialogs->bidDialog;
    vekSpinBox& spin = *box.SpinBox();
    EXPECT_TRUE(box.IsOpen());
    EXPECT_EQ(spin.GetValue(), c.startsAt);
    EXPECT_EQ(spin.GetMin(), c.startsAt);
    EXPECT_EQ(spin.GetMax(), 2000);
    EXPECT_FALSE(spin.GetDecrementArrow()->IsEnabled()) << "at the lowest bid";
    EXPECT_FALSE(South().passed || South().hasBid) << "opening the box clears the mover's auction state";
    EXPECT_EQ(std::string(box.Status()->GetText()),
              c.status ? FormatTableText(GetText(c.status), {std::to_string(game->highBid)}) : "");
    // Each click moves the value by 10, so a box that starts at 260 now stands at 280.
    Click(spin.GetIncrementArrow());
    Click(spin.GetIncrementArrow());
    EXPECT_EQ(spin.GetValue(), c.startsAt + 20);
    EXPECT_TRUE(spin.GetDecrementArrow()->IsEnabled());
    // Three clicks down undo two clicks up: from 280 the first two reach 260, and the third must
    // change nothing.
    Click(spin.GetDecrementArrow());
    Click(spin.GetDecrementArrow());
    Click(spin.GetDecrementArrow());
    EXPECT_EQ(spin.GetValue(), c.startsAt) << "never below the lowest bid";
    EXPECT_FALSE(spin.GetDecrementArrow()->IsEnabled());
    // The bid is raised again so that the amount sent differs from the starting value; a box that
    // sent its minimum would fail the check on highBid.
    Click(spin.GetIncrementArrow());
    Click(spin.GetIncrementArrow());
    Tick();
    EXPECT_TRUE(WriteFrame(std::string("pinochle_bid_dialog_") + c.name));
    EXPECT_EQ(textfit::FindOverflowsWhileHovering(&box, "bid dialog"), std::vector<std::string>{});
    // Bid and Pass alike, apart, and as far from the box's sides as from each other.
    const Rect bidRect = box.BidButton()->GetRect(), passRect = box.PassButton()->GetRect();
    EXPECT_EQ(bidRect.right - bidRect.left, passRect.right - passRect.left);
    EXPECT_EQ(bidRect.top, passRect.top);
    EXPECT_GE(passRect.left - bidRect.right, 4) << "the buttons touch";
    EXPECT_EQ(bidRect.left, box.GetWidth() - passRect.right) << "the same margin at both sides";
    Click(box.BidButton());
    EXPECT_FALSE(box.IsOpen()) << "the bid sent closes the box";
    // The same object survives the closing, which is also why the reference box may still be used
    // here.
    EXPECT_EQ(dialogs->bidDialog, &box) << "kept for the next bid";
    EXPECT_EQ(game->highBid, c.startsAt + 20);
    EXPECT_EQ(game->highBidder, 0);
    EXPECT_TRUE(South().hasBid);
}

// The rows cover an opening, a bid from seat 1, a bid from the partner in seat 2, who has a text
// of his own, and a variant with a higher opening. The row's name becomes part of the test's name,
// so it has to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PinochleBidBoxTest,
    testing::Values(BidCase{"TeamAuctionOpening", PGT_TEAMAUCTION, -1, -1, 100, 0},
                    BidCase{"AfterABidOf250", PGT_TEAMAUCTION, 1, 250, 260, PIN_TEXT_HIGH_BID},
                    BidCase{"PartnerHolds300", PGT_TEAMAUCTION, 2, 300, 310, PIN_TEXT_PARTNER_HIGH},
                    BidCase{"DoublePackOpening", PGT_DOUBLEPACK, -1, -1, 500, 0}),
    [](const testing::TestParamInfo<BidCase>& info) { return std::string(info.param.name); });

// The player who speaks first has no high bid to read: the box shows no empty line then, its
// bid line standing in the middle between the title and the rule; once a bid is named the line
// is back above the status line. Each opening lays the box out afresh.
TEST_F(PinochleDialogTest, WithNoBidYetTheBoxLeavesNoEmptyLine)
{
    DealWithDialogs(PGT_TEAMAUCTION);
    game->currentPlayer = 0;
    // Height of the rule in the same coordinates as the rectangles below. It is a plain number
    // here, so it has to follow if the rule in the box is moved.
    const i32 rule = 133;
    // All three passes use the same box. The third repeats the opening after the status line has
    // been in use, so a bid line that did not move back to the middle would be caught.
    for (const bool opening : {true, false, true}) {
        SCOPED_TRACE(opening ? "opening" : "after a bid of 250");
        game->highBidder = static_cast<i16>(opening ? -1 : 1);
        // 90 lies one step under the opening, so the bid set below comes to 100; after 250 it
        // comes to 260.
        game->highBid = static_cast<i16>(opening ? 90 : 250);
        South().bid = static_cast<i16>(game->highBid + 10);
        dialogs->OpenBidDialog();
        Tick();
        PinochleBidDialog& box = *dialogs->bidDialog;
        const Rect spin = box.SpinBox()->GetBackground()->GetRect();
        const Rect status = box.Status()->GetRect();
        if (opening) {
            EXPECT_STREQ(box.Status()->GetText(), "");
            const i32 above = spin.top - kDialogTitleBandEnd;
            const i32 below = rule - spin.bottom;
            // Two pixels of difference are allowed: gaps of 30 and 32 pass, 30 and 33 do not.
            EXPECT_LE(std::abs(above - below), 2) << "above " << above << ", below " << below;
            EXPECT_TRUE(WriteFrame("pinochle_bid_dialog_first_to_speak", 2));
        } else {
            EXPECT_EQ(std::string(box.Status()->GetText()),
                      FormatTableText(GetText(PIN_TEXT_HIGH_BID), {std::to_string(250)}));
            EXPECT_LE(spin.bottom, status.top) << "the bid line above the status line";
            EXPECT_LE(status.bottom, rule);
        }
        // "Your bid:" stays beside the spin box, on its line.
        const Rect label = box.Label()->GetRect();
        EXPECT_GE(label.top, spin.top);
        EXPECT_LE(label.bottom, spin.bottom);
        EXPECT_EQ(textfit::FindOverflowsWhileHovering(&box, "bid dialog"), std::vector<std::string>{});
        // Pass closes the box without naming a bid, which leaves it ready to be opened by the next
        // round of the loop.
        Click(box.PassButton());
        EXPECT_FALSE(box.IsOpen());
    }
}

TEST_F(PinochleDialogTest, PassSendsNothingAndKeepsTheHighBidAsTheMoversBid)
{
    DealWithDialogs(PGT_TEAMAUCTION);
    game->currentPlayer = 0;
    game->highBid = 250;
    game->highBidder = 1;
    South().bid = 260;
    dialogs->OpenBidDialog();
    Click(dialogs->bidDialog->PassButton());
    EXPECT_TRUE(South().passed);
    EXPECT_FALSE(South().hasBid);
    // The 260 that the box was opened with is given up, and the mover's bid falls back to the
    // standing 250.
    EXPECT_EQ(South().bid, 250);
    EXPECT_EQ(game->highBid, 250);
    EXPECT_EQ(game->highBidder, 1);
    EXPECT_FALSE(dialogs->bidDialog->IsOpen());
}

TEST_F(PinochleDialogTest, RefusedBidsLeaveTheBoxOpenAndSendNothing)
{
    DealWithDialogs(PGT_DOUBLEPACK);
    game->currentPlayer = 0;
    // King and queen are of different suits, and GiveHand turns the rest into nines of clubs, so
    // there is no marriage anywhere in the hand.
    GiveHand(South(), {{KING, HEARTS}, {QUEEN, SPADES}, {ACEHIGH, CLUBS}});
    South().bid = 500;
    dialogs->OpenBidDialog();
    PinochleBidDialog& box = *dialogs->bidDialog;
    Click(box.BidButton());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], PIN_TEXT_NO_MARRIAGE_BID) << "double pack needs a marriage to bid";
    EXPECT_TRUE(box.IsOpen());
    EXPECT_EQ(game->highBidder, -1);
    // A bid equal to the high bid.
    GiveHand(South(), {{KING, HEARTS}, {QUEEN, HEARTS}});
    // The arrows stop at the lowest bid, so an equal bid can be tried here only through SetValue.
    // The refusal shows that the amount is checked when Bid is pressed and not just by the arrows.
    box.SpinBox()->SetValue(game->highBid);
    Click(box.BidButton());
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1], PIN_TEXT_BID_REFUSED);
    EXPECT_TRUE(box.IsOpen());
    EXPECT_EQ(game->highBidder, -1);
    // With the marriage the bid goes.
    box.SpinBox()->SetValue(500);
    Click(box.BidButton());
    EXPECT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(game->highBid, 500);
    EXPECT_FALSE(box.IsOpen());
}

struct TrumpKeyCase {
    char key;
    int suit;
};

class PinochleTrumpKeyTest : public PinochleDialogTest, public testing::WithParamInterface<TrumpKeyCase> {};

TEST_P(PinochleTrumpKeyTest, EachLetterNamesItsOwnSuit)
{
    DealWithDialogs(PGT_TEAMAUCTION);
    game->highBidder = 0;
    game->highBid = 250;
    game->currentPlayer = 0;
    // The caption is a text number kept in the game; the dialog turns it into words, which the
    // hearts row compares.
    game->bidCaption = PIN_TEXT_BID_STANDS;
    dialogs->OpenTrumpDialog();
    Tick();
    PinochleTrumpDialog* dialog = dialogs->trumpDialog;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(shell->GetDialog(), dialog) << "modal";
    // Asking for the suit at a button's own corner must give that button's suit, so the drawn
    // places and the hit test cannot drift apart.
    EXPECT_EQ(PinochleTrumpDialog::SuitAt(dialog->SuitButton(GetParam().suit)->GetX(),
                                          dialog->SuitButton(GetParam().suit)->GetY()),
              GetParam().suit);
    // The caption, the picture and the text fit do not depend on the key, so one of the four rows
    // is enough to check them.
    if (GetParam().suit == HEARTS) {
        EXPECT_EQ(std::string(dialog->Caption()->GetText()), GetText(PIN_TEXT_BID_STANDS));
        EXPECT_TRUE(WriteFrame("pinochle_trump_dialog"));
        EXPECT_EQ(textfit::FindOverflowsWhileHovering(dialog, "trump dialog"), std::vector<std::string>{});
    }
    Key(static_cast<u8>(GetParam().key));
    Tick();
    // The key has closed the dialog, so the local pointer is not used from here on.
    EXPECT_EQ(dialogs->trumpDialog, nullptr);
    EXPECT_TRUE(game->trumpChosen);
    EXPECT_EQ(game->trumpSuit, GetParam().suit);
}

// Three small letters and one capital, so a key handler that took letters of one case alone would
// fail a row.
INSTANTIATE_TEST_SUITE_P(Keys, PinochleTrumpKeyTest,
                         testing::Values(TrumpKeyCase{'c', CLUBS}, TrumpKeyCase{'d', DIAMONDS},
                                         TrumpKeyCase{'h', HEARTS}, TrumpKeyCase{'S', SPADES}));

TEST_F(PinochleDialogTest, DoublePackTrumpNeedsItsMarriage)
{
    DealWithDialogs(PGT_DOUBLEPACK);
    game->highBidder = 0;
    game->highBid = 500;
    game->currentPlayer = 0;
    // Hearts have king and queen, spades the king alone: one suit can be accepted and one must be
    // refused.
    GiveHand(South(), {{KING, HEARTS}, {QUEEN, HEARTS}, {KING, SPADES}});
    dialogs->OpenTrumpDialog();
    Tick();
    PinochleTrumpDialog* dialog = dialogs->trumpDialog;
    Click(dialog->SuitButton(SPADES));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], PIN_TEXT_NO_MARRIAGE_TRUMP);
    EXPECT_EQ(dialogs->trumpDialog, dialog) << "open for another choice";
    EXPECT_FALSE(game->trumpChosen);
    // The refusal left the dialog open, so the pointer fetched before it is still good for a
    // second choice.
    Click(dialog->SuitButton(HEARTS));
    EXPECT_EQ(dialogs->trumpDialog, nullptr);
    EXPECT_TRUE(game->trumpChosen);
    EXPECT_EQ(game->trumpSuit, HEARTS);
}

}  // namespace
