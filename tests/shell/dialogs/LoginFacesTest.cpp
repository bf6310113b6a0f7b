// The log-in dialog's faces: choosing a saved face, the way to the face maker when there is
// none, the dialog's return afterwards, and the face maker's notices of saved and deleted faces.
#include "shell/dialogs/ShellDialogTestSupport.h"
#include "shell/FaceFiles.h"
#include "shell/FaceMakerFace.h"
#include "shell/Player.h"
#include "veklib/vekRadioButton.h"
#include "veklib/vekView.h"

namespace {

using namespace dialogtest;

class LoginFacesTest : public ShellDialogTest {
protected:
    LoginFacesTest()
    {
        SetFaceFolder(faces.Path().c_str());
        MakePlayerFile(0, "Ann", 3);
    }
    ~LoginFacesTest() override { SetFaceFolder(""); }

    void SaveFace(const char* name)
    {
        FaceData face{};
        face.skinCel = 1;
        ASSERT_TRUE(WriteFaceFile(name, face));
    }
    // As the face maker's closing does it.
    void LeaveFaceMaker(bool noFaces)
    {
        if (Dialog() != loginDialog)
            CloseFaceMaker();
        RefreshLoginDialog(noFaces);
    }
    vekRadioButtonGroup* Looks() const { return loginDialog->GetRadioButtonGroup(LoginDialog::kLookGroup); }
    vekRadioButton* Radio(i32 id) const { return loginDialog->GetRadioButton(id, LoginDialog::kLookGroup); }

    TempFolder faces;
};

TEST_F(LoginFacesTest, ChoosingASavedFaceShowsItAndOkWritesItIntoThePlayersFile)
{
    SaveFace("Bea.fac");
    SaveFace("Cal.fac");
    room->ShowLoginDialog(false, true, -1, -1, false);
    LoginPictureScroll* chooser = loginDialog->GetPictureScroll();
    EXPECT_EQ(Looks()->GetCheckedID(), LoginDialog::kPicturesRadio);
    EXPECT_EQ(chooser->GetNumItems(), 53);
    Click(Radio(LoginDialog::kFacesRadio));
    EXPECT_FALSE(loginDialog->ShowsPictures());
    EXPECT_EQ(chooser->GetNumItems(), 2);
    ASSERT_NE(chooser->GetFace(), nullptr);
    EXPECT_EQ(chooser->GetFace()->data.skinCel, 1);
    EXPECT_FALSE(loginDialog->GetView(LoginDialog::kPictureView)->IsVisible());
    LoginListBoxItem* ann = loginDialog->GetSelectedItem();
    EXPECT_EQ(ann->kind, SEAT_KIND_HUMAN_FACE);
    const std::string first = ann->faceName;
    Click(chooser->GetForwardArrow());
    EXPECT_NE(std::string(ann->faceName), first);
    EXPECT_EQ(loginDialog->GetLastFaceIndex(), 1);

    // Back to pictures: the picture last shown, not picture 0.
    Click(Radio(LoginDialog::kPicturesRadio));
    EXPECT_EQ(ann->kind, SEAT_KIND_HUMAN_PICTURE);
    EXPECT_EQ(chooser->GetSelection(), 3);
    EXPECT_EQ(chooser->GetFace(), nullptr);
    Click(Radio(LoginDialog::kFacesRadio));
    EXPECT_EQ(chooser->GetSelection(), 1);
    const std::string chosen = ann->faceName;

    Key(13);
    const GameSettings saved = ReadPlayer("user0.log");
    EXPECT_EQ(saved.seatKind, SEAT_KIND_HUMAN_FACE);
    EXPECT_EQ(std::string(saved.faceFile), chosen);
}

TEST_F(LoginFacesTest, WithNoFaceSavedTheFacesButtonLeadsToTheFaceMakerAndBack)
{
    room->ShowLoginDialog(false, true, -1, -1, false);
    LoginDialog* dialog = loginDialog;
    Click(Radio(LoginDialog::kFacesRadio));
    EXPECT_EQ(loginDialog, dialog) << "kept while the face maker is open";
    // Hidden behind the face maker, or back at once when the face maker could not open.
    EXPECT_EQ(dialog->IsOpen(), Dialog() == dialog);
    // The face maker closes with still no face: the dialog is back with pictures on.
    LeaveFaceMaker(true);
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_EQ(Looks()->GetCheckedID(), LoginDialog::kPicturesRadio);
    EXPECT_TRUE(dialog->ShowsPictures());
    EXPECT_EQ(dialog->GetSelectedItem()->kind, SEAT_KIND_HUMAN_PICTURE);
    EXPECT_EQ(dialog->GetPictureScroll()->GetSelection(), 3);
}

TEST_F(LoginFacesTest, AFaceDeletedInTheFaceMakerMovesTheChoiceBackOrToPictures)
{
    SaveFace("Bea.fac");
    SaveFace("Cal.fac");
    SaveFace("Dot.fac");
    room->ShowLoginDialog(false, true, -1, -1, false);
    Click(Radio(LoginDialog::kFacesRadio));
    LoginPictureScroll* chooser = loginDialog->GetPictureScroll();
    chooser->SelectItem(1, true);
    const std::string second = chooser->GetFaces().GetFaceName(1);
    const std::string third = chooser->GetFaces().GetFaceName(2);
    const std::string first = chooser->GetFaces().GetFaceName(0);
    ASSERT_EQ(loginDialog->GetLastFaceIndex(), 1);

    // A face after the one shown changes nothing.
    loginDialog->OnFaceDeleted(third.c_str());
    EXPECT_EQ(loginDialog->GetLastFaceIndex(), 1);
    EXPECT_EQ(std::string(loginDialog->GetSelectedItem()->faceName), second);
    // The one shown: the one before it.
    loginDialog->OnFaceDeleted(second.c_str());
    EXPECT_EQ(loginDialog->GetLastFaceIndex(), 0);
    EXPECT_EQ(std::string(loginDialog->GetSelectedItem()->faceName), first);
    // The last one: pictures again, from picture 0.
    loginDialog->OnFaceDeleted(first.c_str());
    EXPECT_TRUE(loginDialog->ShowsPictures());
    EXPECT_EQ(Looks()->GetCheckedID(), LoginDialog::kPicturesRadio);
    EXPECT_EQ(loginDialog->GetSelectedItem()->picture, 0);

    // A saved face is listed and chosen.
    SaveFace("Eve.fac");
    loginDialog->OnFaceSaved("Eve.fac");
    EXPECT_EQ(Looks()->GetCheckedID(), LoginDialog::kFacesRadio);
    EXPECT_STREQ(loginDialog->GetSelectedItem()->faceName, "Eve.fac");
}

TEST_F(LoginFacesTest, APlayerWhoseFaceIsGoneIsShownWithTheFirstPicture)
{
    Player ann;
    ASSERT_TRUE(ann.Load("user0.log"));
    ann.GetGameSettings()->seatKind = SEAT_KIND_HUMAN_FACE;
    std::snprintf(ann.GetGameSettings()->faceFile, FACE_FILE_NAME_SIZE, "%s", "Gone.fac");
    ASSERT_TRUE(ann.Save());
    room->ShowLoginDialog(false, true, -1, -1, false);
    EXPECT_EQ(loginDialog->GetSelectedItem()->kind, SEAT_KIND_HUMAN_PICTURE);
    EXPECT_EQ(loginDialog->GetPictureScroll()->GetSelection(), 0);
    EXPECT_EQ(Looks()->GetCheckedID(), LoginDialog::kPicturesRadio);
}

}  // namespace
