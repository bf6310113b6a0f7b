// The variant changed while South's Bid box waits: Options > Game Options, another variant, OK,
// Yes to the new game. The new game deals with no box of the old one left on the table, through
// the deal, the dix offer and the others' melds; a new game with an auction opens its own.
#include "games/pinochle/table/PinochleRoomSupport.h"
#include "games/pinochle/PinochleSettingsPage.h"
#include "shell/SettingsDialog.h"
#include "shell/ShellDialogs.h"
#include "veklib/vekRadioButton.h"
#include "veklib/vekSpinBox.h"
#include "veklib/vekText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr i32 kOptionsMenu = 100017;

class PinochleVariantChange : public PinochleRoomTable {
protected:
    static PinochleBidDialog* BidBox() { return Human().dialogs.bidDialog; }
    static bool BidBoxUp() { return BidBox() != nullptr && BidBox()->IsOpen(); }

    // Every box beside the table that is open (a modal dialog is the shell's).
    static std::vector<std::string> OpenBoxes()
    {
        std::vector<std::string> open;
        for (i32 i = 1; i < shell->planes.Size(); ++i) {
            auto* box = dynamic_cast<vekDialogBox*>(static_cast<vekPlane*>(shell->planes.At(i)));
            if (box && !box->IsModal() && box->IsOpen())
                open.push_back(box == BidBox() ? "the Bid box" : "a box at " + std::to_string(box->GetX()) + "," +
                                                                     std::to_string(box->GetY()));
        }
        return open;
    }

    // Options > Game Options, the variant's button, OK and Yes to the new game, as a player does.
    void ChangeVariant(int variant)
    {
        ChooseFromMenu(kOptionsMenu, kCmdGameOptionsPage);
        Tick();
        auto* page = dynamic_cast<SettingsDialog*>(shell->GetDialog());
        ASSERT_NE(page, nullptr);
        const i32 group = PIN_SETTINGS_TYPE * 100 + 51;
        vekRadioButton* button =
            page->GetRadioButton(SettingsDialog::GetSettingsControlId(PIN_SETTINGS_TYPE, variant - 1), group);
        ASSERT_NE(button, nullptr);
        Click(button);
        ASSERT_EQ(page->GetSettingsRadioSelection(PIN_SETTINGS_TYPE), variant - 1);
        ClickInNextBox(0);
        Click(page->GetButton(SettingsDialog::kOkButton));
        EXPECT_NE(clickedBoxText.find("new game"), std::string::npos) << clickedBoxText;
        Tick();
        ASSERT_EQ(shell->GetDialog(), nullptr);
    }
};

// The reported case: in the partnership auction, Four-hand chosen while the Bid box waits.
TEST_F(PinochleVariantChange, ANewGameOfAnotherVariantLeavesNoBoxOfTheOldGame)
{
    EnterProgramTable(PGT_TEAMAUCTION);
    ASSERT_TRUE(RunUntil(BidBoxUp, 20000));
    ChangeVariant(PGT_FOURHANDPINOCHLE);
    ASSERT_EQ(pinochleGame->GetGameType(), PGT_FOURHANDPINOCHLE);
    EXPECT_EQ(OpenBoxes(), std::vector<std::string>{});

    // Through the deal, the dix offer and the melds of the others, up to South's first card:
    // the Bid box never comes back (four-hand has no auction), and the picture shows the table
    // as the player sees it once the melds are down.
    bool pictured = false;
    i32 ticksWithTheBox = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            ticksWithTheBox += BidBoxUp() ? 1 : 0;
            if (!pictured && pinochleGame->meldShowMode == 2) {
                Tick();
                Window()->UpdateAll();
                EXPECT_TRUE(WriteFrame("pinochle-after-variant-change", 2));
                EXPECT_EQ(OpenBoxes(), std::vector<std::string>{});
                pictured = true;
            }
            AnswerSouth();
            return SouthToPlay();
        },
        20000));
    EXPECT_TRUE(pictured);
    EXPECT_EQ(ticksWithTheBox, 0) << "the old Bid box on the new table";
    EXPECT_EQ(OpenBoxes(), std::vector<std::string>{});
    EXPECT_TRUE(recordedAsserts.empty()) << recordedAsserts.front();
}

// And the other way: a new game that has an auction opens its own Bid box when South is to bid,
// with the new game's bid in it.
TEST_F(PinochleVariantChange, TheNewAuctionOpensItsOwnBidBox)
{
    EnterProgramTable(PGT_TEAMAUCTION);
    ASSERT_TRUE(RunUntil(BidBoxUp, 20000));
    ChangeVariant(PGT_DOUBLEPACK);
    EXPECT_EQ(OpenBoxes(), std::vector<std::string>{});
    ASSERT_TRUE(RunUntil(BidBoxUp, 20000));
    EXPECT_GE(BidBox()->SpinBox()->GetValue(), 500) << "the double pack's opening";
}

}  // namespace
