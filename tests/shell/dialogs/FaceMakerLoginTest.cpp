// The face maker opened over the log-in dialog: a saved face joins the dialog's catalogue and
// becomes the chosen look; a deleted one leaves it.
#include "shell/FMResourceManager.h"
#include "shell/FaceFiles.h"
#include "shell/FaceMakerDialog.h"
#include "shell/LoginDialog.h"
#include "shell/dialogs/ShellDialogTestSupport.h"

namespace {

using namespace dialogtest;

class FaceMakerLoginTest : public ShellDialogTest {
protected:
    FaceMakerLoginTest() { SetFaceFolder(m_folder.File("faces").c_str()); }
    ~FaceMakerLoginTest() override { SetFaceFolder(""); }
};

TEST_F(FaceMakerLoginTest, TheLogInDialogHearsOfSavedAndDeletedFaces)
{
    MakePlayerFile(0, "Ann");
    OpenLoginDialog(false, false, -1, -1, false);
    ASSERT_NE(loginDialog, nullptr);
    ShowFaceMaker(nullptr);
    if (!faceMakerDialog)
        GTEST_SKIP() << "the face pieces are not in the program folder";
    ASSERT_TRUE(faceMakerDialog->SaveFace("Zed"));
    ASSERT_NE(loginDialog->GetPictureScroll(), nullptr);
    EXPECT_TRUE(loginDialog->GetPictureScroll()->GetFaces().HasFace("Zed.fac"));

    NotifyFaceDeleted("Zed.fac");
    EXPECT_FALSE(loginDialog->GetPictureScroll()->GetFaces().HasFace("Zed.fac"));
    CloseFaceMaker();
    CloseLoginDialog();
    Tick();
}

}  // namespace
