// A game saved while South's pick-up or contract dialog is open comes back through the saver, in
// the same room and in a room entered afresh from the main screen: the same dialog opens again,
// the hand in the order it was shown, and the contract dialog with the contract South had
// chosen checked.
#include "SkatRoomSupport.h"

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
    static bool PickupOpen() { return skatDialogs->pickup && skatDialogs->pickup->IsOpen(); }
    static bool ContractOpen() { return skatDialogs->contract && skatDialogs->contract->IsOpen(); }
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

TEST_F(SkatDialogSave, SavedWithThePickupOrContractDialogOpenTheSameDialogComesBack)
{
    struct Case {
        const char* name;
        i32 stage;
        bool (*open)();
        i32 sortButton;  // the contract South chose in the dialog before saving; 0: none
    };
    const Case cases[] = {
        {"pick-up", SKAT_GS_PICKUP_SKAT, PickupOpen, 0},
        {"contract, Null", SKAT_GS_CHOOSE_CONTRACT, ContractOpen, 6},
        {"contract, Grand", SKAT_GS_CHOOSE_CONTRACT, ContractOpen, 5},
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
            Click(ContractButton(c.sortButton));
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
                    EXPECT_EQ(ContractButton(id)->IsChecked(), id == c.sortButton) << id;
                EXPECT_TRUE(skatDialogs->contract->playButton->IsEnabled());
            }
            std::vector<u8> again(skatRoom->GetSaveGameSize());
            skatRoom->SaveGame(again.data());
            EXPECT_EQ(again, saved);
            Picture(std::string("skat-restored-") + (c.stage == SKAT_GS_PICKUP_SKAT ? "pickup" : "contract"), true);
        }
        // The next case's dialog comes in a later hand.
        ASSERT_TRUE(PlayUntil([&c] { return !c.open(); }, 2000));
    }
}

}  // namespace
