// A game saved while South's bid, pick-up or contract dialog is open comes back through the
// saver, in the same room and in a room entered afresh from the main screen: the same dialog
// opens again, the hand in the order it was shown, the contract South had chosen checked, and
// the sort button South had checked in the same room (a bid dialog built afresh checks none).
#include "SkatRoomSupport.h"

#include "games/skat/SkatBidDialog.h"
#include "games/skat/SkatContractDialog.h"
#include "games/skat/SkatPickupDialog.h"
#include "support/SaveChoice.h"
#include "veklib/vekRadioButton.h"

#include <array>

namespace {

constexpr i32 kMainScreen = 1000;
constexpr i32 kDiscardQuestion = 500151;

class SkatDialogSave : public SkatRoomTable {
protected:
    static std::array<CardCode, SKAT_HAND_SLOTS> SouthsHand()
    {
        std::array<CardCode, SKAT_HAND_SLOTS> hand{};
        for (int i = 0; i < SKAT_HAND_SLOTS; ++i)
            hand[i] = skatState->GetHandCard(0, i);
        return hand;
    }
    static bool BidOpen() { return skatDialogs->bid && skatDialogs->bid->IsOpen(); }
    static bool PickupOpen() { return skatDialogs->pickup && skatDialogs->pickup->IsOpen(); }
    static bool ContractOpen() { return skatDialogs->contract && skatDialogs->contract->IsOpen(); }
    static vekRadioButton* SortButton(i32 id) { return skatDialogs->bid->GetRadioButton(id, SkatBidDialog::kSortGroup); }
    static vekRadioButton* ContractButton(i32 id)
    {
        return skatDialogs->contract->GetRadioButton(id, SkatContractDialog::kContractGroup);
    }
    // The saver brings the file back; a game under way is given up when it asks.
    void RestoreFile(TestSaveChoice& choice)
    {
        tableBoxAnswers.push_back(IDYES);
        recordedBoxes.clear();
        ASSERT_TRUE(m_shell->GetGameSaver().Restore(choice))
            << (recordedBoxes.empty() ? "" : recordedBoxes.back().text);
        for (const RecordedBox& box : recordedBoxes)
            EXPECT_EQ(box.text, GetText(kDiscardQuestion)) << "only the game under way is asked about";
        Ticks(3);
    }
};

TEST_F(SkatDialogSave, SavedWithADialogOpenTheSameDialogComesBack)
{
    struct Case {
        const char* name;
        i32 stage;
        bool (*open)();
        vekRadioButton* (*sortButtons)(i32 id);
        i32 sortButton;  // the contract South chose in the dialog before saving; 0: none
        bool freshUnchecked;  // a dialog built afresh checks none (the hand keeps the order)
        const char* picture;
    };
    const Case cases[] = {
        {"bid, Grand sort", SKAT_GS_AUCTION_FM, BidOpen, SortButton, 5, true, "skat-restored-bid"},
        {"pick-up", SKAT_GS_PICKUP_SKAT, PickupOpen, nullptr, 0, false, "skat-restored-pickup"},
        {"contract, Null", SKAT_GS_CHOOSE_CONTRACT, ContractOpen, ContractButton, 6, false, "skat-restored-contract"},
        {"contract, Grand", SKAT_GS_CHOOSE_CONTRACT, ContractOpen, ContractButton, 5, false, "skat-restored-contract"},
    };
    Enter();
    m_shell->SaveLoggedInPlayer();
    pictures = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // On to South's dialog: South takes the skat and lays two cards away on the way.
        ASSERT_TRUE(PlayUntil([&c] { return SouthToAct() && skatState->GetGameStage() == c.stage &&
                                            skatState->GetRamschStage() == RAMSCH_GS_NONE && c.open(); },
                              400000));
        if (c.sortButton) {
            Click(c.sortButtons(c.sortButton));
            Tick();
            EXPECT_EQ(skatState->GetSortOrder(), SkatButtonContract(c.sortButton));
        }
        const auto hand = SouthsHand();
        std::vector<u8> saved(skatRoom->GetSaveGameSize());
        skatRoom->SaveGame(saved.data());
        TestSaveChoice choice(c.name);
        ASSERT_TRUE(m_shell->GetGameSaver().Save(choice, nullptr));
        for (const SavedGameEntry& entry : m_shell->GetGameSaver().ListOwnSaves())
            if (entry.description == c.name)
                choice.selected = entry.file;
        ASSERT_FALSE(choice.selected.empty());

        for (const bool afresh : {false, true}) {
            SCOPED_TRACE(afresh ? "from the main screen" : "in the same room");
            if (afresh) {
                EnterRoom(kMainScreen);
                EnterRoom(SKAT_GAME_ID);
                ASSERT_NE(skatRoom, nullptr);
                Ticks(3);
            } else {
                // South answers and the hand moves on before the save is brought back.
                ASSERT_TRUE(PlayUntil([&c] { return !c.open(); }, 2000));
            }
            RestoreFile(choice);
            ASSERT_TRUE(RunUntil([&c] { return c.open(); }, 600));
            EXPECT_EQ(skatState->GetGameStage(), c.stage);
            EXPECT_EQ(SouthsHand(), hand) << "the hand in the order it was shown";
            if (c.sortButton) {
                for (i32 id = 1; id <= 6; ++id)
                    EXPECT_EQ(c.sortButtons(id)->IsChecked(), id == c.sortButton && !(afresh && c.freshUnchecked)) << id;
            }
            std::vector<u8> again(skatRoom->GetSaveGameSize());
            skatRoom->SaveGame(again.data());
            EXPECT_EQ(again, saved);
            Picture(c.picture, true);
        }
        // The next case's dialog comes in a later hand.
        ASSERT_TRUE(PlayUntil([&c] { return !c.open(); }, 2000));
    }
}

}  // namespace
