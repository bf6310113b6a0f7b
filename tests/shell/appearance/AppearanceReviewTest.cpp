// Each appearance dialog and the two rooms drawn with the program's own art, written to review/
// in the program folder for a look by eye.
#include "AppearanceTestSupport.h"
#include "shell/BackgroundsDialog.h"
#include "shell/CardsDialog.h"
#include "shell/EnvironmentDialog.h"
#include "shell/ShellDialogs.h"
#include "shell/SyncViewerRoom.h"
#include "veklib/vekButton.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekRadioButton.h"

namespace {

using namespace looks;

class AppearanceReviewTest : public LooksTest {};

// A failed ASSERT inside WriteReview ends only that call, so the later pictures are still written.
TEST_F(AppearanceReviewTest, TheDialogsOverAGameTable)
{
    // Must be set before the dialog opens, which selects the stored choice: 2300006 shows preview
    // 2300506.
    Settings().background = 2300006;
    Settings().cardBack = 3100352;
    Settings().cardFace = 3150000;
    Settings().music = 2405003;
    Enter(kGameRoom);

    ShowBackgroundsDialog();
    ASSERT_NE(backgroundsDialog, nullptr);
    // Only hovers, so the help line shows in the picture and nothing is applied.
    MoveOnto(backgroundsDialog->GetButton(kAppearanceApply));
    WriteReview("appearance-backgrounds");
    CloseBackgroundsDialog();

    ShowCardsDialog();
    ASSERT_NE(cardsDialog, nullptr);
    MoveOnto(cardsDialog->GetRadioButton(3150000, CardsDialog::kFaceGroup));
    WriteReview("appearance-cards");
    CloseCardsDialog();

    ShowEnvironmentDialog();
    ASSERT_NE(environmentDialog, nullptr);
    MoveOnto(environmentDialog->GetCheckBox(EnvironmentDialog::kSpeechBox));
    WriteReview("appearance-environment");
    CloseEnvironmentDialog();
    // The earlier closes get their ticks from the next WriteReview; this last one has none after
    // it.
    Tick();
}

TEST_F(AppearanceReviewTest, TheRooms)
{
    Enter(1003);
    WriteReview("internet-or-disc-room");
    Enter(1004);
    // The cast gives null if room 1004 is of another type, and the assert then stops before the
    // list is used.
    auto* viewer = dynamic_cast<SyncViewerRoom*>(room);
    ASSERT_NE(viewer, nullptr);
    viewer->GetSituationList()->SelectItem(0, true);
    WriteReview("sync-viewer-room");
}

}  // namespace
