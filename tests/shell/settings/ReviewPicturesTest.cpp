// Pictures of the dialogs as the program draws them with the built art, kept in the program
// folder's review folder: the settings dialog on each tab, the statistics, the look chooser and a
// biography. Each picture is also checked to show the dialog's background where it belongs.
#include "SettingsTestSupport.h"

#include "games/hearts/HeartsSettings.h"
#include "shell/AIBiographyDialog.h"
#include "shell/FaceFiles.h"
#include "shell/FaceMakerFace.h"
#include "shell/HumanSettingsDialog.h"
#include "shell/MenuRecords.h"
#include "shell/StatisticsDialog.h"
#include "support/TableCoverage.h"
#include "support/TempFolder.h"
#include "veklib/vekText.h"

namespace {

using namespace settingstest;

// Gives the statistics dialog a game to list and four rows to show. The numbers come from the
// player's own settings block, so the picture shows what the fixture stored there.
class ReviewGame : public SettingsGameInterface {
public:
    explicit ReviewGame(const ProvisionalGame& game) : SettingsGameInterface(game, &InitHeartsSettings)
    {
        // SelectStatistics answers to this same id, 3103000, so the two must change together.
        m_entry[0] = {3103000, 3103000, -1, 0};
        m_entry[1] = {-1, 0, -1, 0};
    }
    const MenuItemRecord* GetGamesMenuEntry() override { return m_entry; }
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override
    {
        // The rows are read from the player passed in, not from the one logged in, so each
        // player's block yields his own numbers.
        const HeartsGameSettings s = HeartsGameSettings::Load(player->GetGameBlock(kGame));
        dialog->AddStatisticInt(0, "Games played:", s.gamesPlayed);
        dialog->AddStatisticInt(1, "Games won:", s.gamesWon);
        dialog->AddStatisticInt(2, "Best score:", s.bestScore);
        dialog->AddStatisticInt(3, "Moons shot:", s.moonsShot);
        return true;
    }
    bool SelectStatistics(i32 textId) override
    {
        // The dialog is reached through a global pointer, so a call while none is open answers
        // false, as a foreign id does.
        if (textId != 3103000 || !statisticsDialog)
            return false;
        statisticsDialog->ShowGameStatistics(kGame);
        return true;
    }

private:
    MenuItemRecord m_entry[2];
};

class ReviewPicturesTest : public SettingsTest {
protected:
    ReviewPicturesTest()
    {
        // The block size must be that of Hearts' settings, because HeartsGameSettings is loaded
        // from and stored into this game's block.
        ProvisionalGame game{"test", 2, 4, {2, 4, 1, 1, 1, 3}, HEARTS_SETTINGS_SIZE, nullptr};
        m_review = std::make_unique<ReviewGame>(game);
        m_review->makeRoom = [] { return new SettingsRoom; };
        // The shell gets a plain pointer here. Ownership stays with m_review.
        m_shell->replaced[kGame] = m_review.get();
        Player& ann = LogInWithFile();
        HeartsGameSettings s = HeartsGameSettings::Defaults();
        s.gamesPlayed = 12;
        s.gamesWon = 5;
        s.bestScore = 31;
        s.moonsShot = 2;
        // The figures must be in the block before Save below, or the player's file would lack
        // them.
        s.Store(ann.GetGameBlock(kGame));
        ann.GetGameSettings()->pictureIndex = 4;
        ann.Save();
        m_room = EnterGame();
        // Seat 0 stays with the logged-in player. Characters 0, 1 and 6 then fill seats 1 to 3,
        // which makes four players.
        EmptySeatsFrom(1);
        SeatCharacter(1, 0);
        SeatCharacter(2, 1);
        SeatCharacter(3, 6);
        m_room->SetPicture(2300004);
    }
    // The dialog's background shows at a point inside it that no control covers.
    void ExpectDialogDrawn(vekPlane* dialog, i32 x, i32 y)
    {
        FrameBuffer* frame = shell->pMainPlane->GetWindow()->GetFrameBuffer();
        // A pixel takes four bytes and x and y count from the dialog's corner. With the dialog at
        // (100, 50), the point (300, 370) is read from row 420 at byte 1600.
        const u8* inside = frame->GetRow(dialog->GetY() + y) + 4 * (dialog->GetX() + x);
        // The reference is the window's pixel (2, 2), so the dialog must not reach that corner.
        // Three bytes of each pixel are compared and the fourth is ignored. A point of the dialog
        // that happens to have the corner's colour would fail.
        const u8* outside = frame->GetRow(2) + 4 * 2;
        EXPECT_NE(std::vector<u8>(inside, inside + 3), std::vector<u8>(outside, outside + 3));
    }

    std::unique_ptr<ReviewGame> m_review;
    SettingsRoom* m_room = nullptr;
};

// Writes a face file, makes it the player's look and checks on the players' page that nothing
// covers a visible part of the face.
TEST_F(ReviewPicturesTest, AMadeFaceOnThePlayersPageShowsWholeOverItsFrame)
{
    TempFolder faces;
    SetFaceFolder(faces.Path().c_str());
    FaceData face{};
    // Each feature has its own range of 10000 ids: feature 0 gets 1100010, feature 3 gets 1130010.
    for (i32 feature = 0; feature < NUM_FACIAL_FEATURES; ++feature)
        face.piece[feature] = 1100000 + 10000 * feature + 10;
    face.skinCel = 2;
    ASSERT_TRUE(WriteFaceFile("Ann.fac", face));
    GameSettings* ann = m_shell->GetLoggedInPlayer()->GetGameSettings();
    ann->seatKind = SEAT_KIND_HUMAN_FACE;
    std::snprintf(ann->faceFile, sizeof ann->faceFile, "Ann.fac");
    // The page shows each seat as its player's file has it.
    ASSERT_TRUE(m_shell->GetLoggedInPlayer()->Save());

    ShowSettingsDialog(3);
    ASSERT_NE(settingsDialog, nullptr);
    Click(settingsDialog, settingsDialog->GetPageTab(SettingsDialog::kPlayersTab));
    Frame();
    std::set<const vekFeature*> parts;
    const vekList& cast = settingsDialog->GetCast();
    // The cast mixes all kinds of features. The cast to FacialFeature gives null for the others,
    // and hidden parts are skipped because they cannot be seen to be covered.
    for (i32 i = 0; i < cast.Size(); ++i)
        if (auto* part = dynamic_cast<FacialFeature*>(static_cast<vekFeature*>(cast.At(i))); part && part->IsVisible())
            parts.insert(part);
    // Without this lower bound the loop below would pass on an empty set, with no face drawn at
    // all.
    EXPECT_GE(parts.size(), 20u);
    for (const vekFeature* part : parts)
        for (const std::string& over : CoveringFeatures(const_cast<vekFeature*>(part), ScreenRectOf(part), parts))
            ADD_FAILURE() << Describe(part) << " lies under " << over;
    WriteReviewPicture("settings-players-face.png", 2);
    SetFaceFolder("");
}

TEST_F(ReviewPicturesTest, SettingsDialogOnBothTabs)
{
    static const char* const passing[] = {"Left, right, across", "Left, right, across, keep", "No passing"};
    static const char* const skill[] = {"Beginner", "Player", "Expert"};
    // The page builder must be in place before ShowSettingsDialog, which runs it. The label arrays
    // are static, so the lambda can use them without capturing.
    m_room->buildPage = [](SettingsDialog* dialog, vekTab*) {
        dialog->AddSettingsRadioGroup(1, "Passing", 12, 78, 230, 3, passing, -1);
        dialog->AddSettingsRadioGroup(2, "Skill", 262, 78, 246, 3, skill, -1);
        dialog->AddSettingsCheckBox(10, "Allow claims", 24, 200);
        dialog->AddSettingsCheckBox(11, "Sort my hand from low to high", 24, 225);
        dialog->AddSettingsTextBox(100, 262, 190, 246, 4, nullptr);
        dialog->SetSettingsRadioSelection(1, 1);
        dialog->SetSettingsRadioSelection(2, 1);
        dialog->CheckSettingsCheckBox(10);
        // 10051 is the text inside text box 100: 100 * 100 + 51.
        dialog->SetTextString(10051, "Choose how the cards are passed before each hand.");
    };
    ShowSettingsDialog(3);
    ASSERT_NE(settingsDialog, nullptr);
    WriteReviewPicture("settings-options.png");
    ExpectDialogDrawn(settingsDialog, 300, 370);
    Click(settingsDialog, settingsDialog->GetPageTab(SettingsDialog::kPlayersTab));
    MoveTo(settingsDialog, settingsDialog->GetButton(SettingsDialog::kFirstRemoveButton + 1)->GetLeft() + 4,
           settingsDialog->GetButton(SettingsDialog::kFirstRemoveButton + 1)->GetTop() + 4);
    WriteReviewPicture("settings-players.png");
    ExpectDialogDrawn(settingsDialog, 300, 370);

    Click(settingsDialog, settingsDialog->GetButton(SettingsDialog::kFirstLookButton));
    ASSERT_NE(humanSettingsDialog, nullptr);
    WriteReviewPicture("settings-look.png");
    ExpectDialogDrawn(humanSettingsDialog, 300, 200);
    // The look dialog is cancelled and a frame run before the next click, so that the biography
    // button is pressed on the settings dialog itself.
    Click(humanSettingsDialog, humanSettingsDialog->GetButton(HumanSettingsDialog::kCancelButton));
    Frame();

    // Box 2 holds a computer player, seated by the fixture, so there is a biography to open.
    Click(settingsDialog, settingsDialog->GetButton(SettingsDialog::kFirstBiographyButton + 2));
    ASSERT_NE(settingsDialog->GetBiography(), nullptr);
    WriteReviewPicture("biography.png");
    ExpectDialogDrawn(settingsDialog->GetBiography(), 300, 200);
}

TEST_F(ReviewPicturesTest, StatisticsDialog)
{
    // Two more player files give the dialog other players besides the logged-in one.
    WritePlayerFile("Bob", "user1.log");
    WritePlayerFile("Carol", "user2.log");
    OpenStatisticsDialog();
    ASSERT_NE(statisticsDialog, nullptr);
    EXPECT_EQ(statisticsDialog->GetSelectedGame(), kGame);
    WriteReviewPicture("statistics.png");
    ExpectDialogDrawn(statisticsDialog, 300, 370);
}

}  // namespace
