// The human-settings dialog (pictures, the extra pictures, faces and their long names, deleted
// faces) and the biography dialog (its paragraphs by character, its greeting and its figure).
#include "SettingsTestSupport.h"

#include "shell/AIBiographyDialog.h"
#include "shell/Character.h"
#include "shell/FaceFiles.h"
#include "shell/FaceMakerFace.h"
#include "shell/HumanSettingsDialog.h"
#include "shell/LoginDialog.h"
#include "veklib/vekRadioButton.h"
#include "veklib/vekText.h"

#include <cstring>

namespace {

using namespace settingstest;

// Drives the human-settings dialog and the biography dialog through clicks and direct calls, then
// reads back what they show. LookTest opens its dialog with a seat's kind, picture and face name
// and works on the global humanSettingsDialog, with face files in the test's own folder.
// BiographyTest owns one dialog at a time and reads host.asked, the pairs of character and remark
// that a figure asked for. Both fixtures choose a game, log in and enter the room before a dialog
// opens.
constexpr i32 kGotClicked = 1049;
constexpr i32 kIntroduceMyself = 1050;

class LookTest : public SettingsTest {
protected:
    LookTest()
    {
        // The folder is set before a dialog can open, so the faces listed are those the test
        // writes itself.
        SetFaceFolder(m_folder.File("faces").c_str());
        std::filesystem::create_directories(m_folder.File("faces"));
        UseGame({2, 4, 1, 1, 1, 3});
        LogInWithFile();
        EnterGame();
    }
    ~LookTest() override
    {
        // The dialog pointer and the offer of extra pictures are not members of the fixture, so
        // both are put back here. An offer left on would make a later test count 90 pictures where
        // it expects 53.
        CloseHumanSettingsDialog();
        OfferExtraPictures(false);
    }
    // The skin number serves as a mark: a test reads it back from the shown face to tell which
    // file was loaded. It is narrowed to i8, so it must lie within -128 to 127. A failed ASSERT
    // leaves just this helper, and the calling test goes on.
    void WriteFace(const char* name, i32 skin)
    {
        FaceData face{};
        face.skinCel = static_cast<i8>(skin);
        ASSERT_TRUE(WriteFaceFile(name, face));
    }
    HumanSettingsDialog* OpenLook(i32 kind, i32 picture, const char* face)
    {
        ShowHumanSettingsDialog(kind, picture, face);
        return humanSettingsDialog;
    }
    static i32 CheckedRadio(HumanSettingsDialog* look)
    {
        return look->GetRadioButtonGroup(HumanSettingsDialog::kRadioGroup)->GetCheckedID();
    }
};

TEST_F(LookTest, APictureSeatOpensOnItsPictureAndTheExtraPicturesExtendTheChoice)
{
    HumanSettingsDialog* look = OpenLook(SEAT_KIND_HUMAN_PICTURE, 7, "");
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->IsPictureMode());
    EXPECT_EQ(CheckedRadio(look), HumanSettingsDialog::kPictureRadio);
    EXPECT_EQ(look->GetScroll()->GetSelection(), 7);
    EXPECT_EQ(look->GetScroll()->GetPictureView(0)->GetView(), shell->GetPlayerPictureView(7, true));
    EXPECT_TRUE(look->GetScroll()->GetPictureView(0)->IsVisible());
    EXPECT_EQ(look->GetScroll()->GetNumItems(), 53);
    OfferExtraPictures(true);
    // The 53 standard pictures have indexes 0 to 52; 37 more bring the count to 90, with indexes
    // 53 to 89. The open dialog takes up the change without being opened again.
    EXPECT_EQ(look->GetScroll()->GetNumItems(), 90);
    // The last standard picture leads on to the first extra one.
    look->GetScroll()->SelectItem(52, true);
    Click(look, look->GetScroll()->GetForwardArrow());
    EXPECT_EQ(look->GetPicture(), 53);
}

TEST_F(LookTest, AFaceSeatWhoseFileIsGoneOpensOnTheFirstPicture)
{
    WriteFace("Ann.fac", 2);
    // The picture 5 handed in is not the one shown: a face seat without its file starts from
    // picture 0.
    HumanSettingsDialog* look = OpenLook(SEAT_KIND_HUMAN_FACE, 5, "Gone.fac");
    EXPECT_TRUE(look->IsPictureMode());
    EXPECT_EQ(look->GetKind(), SEAT_KIND_HUMAN_PICTURE);
    EXPECT_EQ(look->GetPicture(), 0);
    EXPECT_EQ(CheckedRadio(look), HumanSettingsDialog::kPictureRadio);

    // Switching to faces shows the saved face; back to pictures returns to the picture shown.
    Click(look, look->GetScroll()->GetForwardArrow());
    Click(look, look->GetScroll()->GetForwardArrow());
    // Two steps on from picture 0. Being different from the opening picture, 2 proves below that
    // the place survives the visit to the faces.
    EXPECT_EQ(look->GetPicture(), 2);
    Click(look, look->GetRadioButton(HumanSettingsDialog::kFaceRadio, HumanSettingsDialog::kRadioGroup));
    EXPECT_FALSE(look->IsPictureMode());
    EXPECT_EQ(look->GetKind(), SEAT_KIND_HUMAN_FACE);
    EXPECT_STREQ(look->GetFaceName(), "Ann.fac");
    ASSERT_NE(look->GetScroll()->GetFace(), nullptr);
    EXPECT_EQ(look->GetScroll()->GetFace()->data.skinCel, 2);
    EXPECT_FALSE(look->GetScroll()->GetPictureView(0)->IsVisible());
    Click(look, look->GetRadioButton(HumanSettingsDialog::kPictureRadio, HumanSettingsDialog::kRadioGroup));
    EXPECT_TRUE(look->IsPictureMode());
    EXPECT_EQ(look->GetPicture(), 2);
    // The scroll holds a face in face mode only, so going back to pictures must leave it null.
    EXPECT_EQ(look->GetScroll()->GetFace(), nullptr);
}

TEST_F(LookTest, ALongHandPlacedFaceNameIsCutNeverOverrun)
{
    const char* longName = "a-face-with-a-long-name.fac";  // 27 characters
    ASSERT_EQ(std::strlen(longName), 27u);
    WriteFace(longName, 1);
    // The seat's name is cut as it comes in, so it names no listed face: pictures are shown.
    HumanSettingsDialog* look = OpenLook(SEAT_KIND_HUMAN_FACE, 0, longName);
    EXPECT_TRUE(look->IsPictureMode());
    // Browsing to the face keeps the cut name inside the field.
    Click(look, look->GetRadioButton(HumanSettingsDialog::kFaceRadio, HumanSettingsDialog::kRadioGroup));
    EXPECT_FALSE(look->IsPictureMode());
    ASSERT_NE(look->GetScroll()->GetFace(), nullptr);
    // Skin 1 shows that the file itself was found and read, although the name kept for the seat is
    // cut.
    EXPECT_EQ(look->GetScroll()->GetFace()->data.skinCel, 1);
    EXPECT_EQ(std::strlen(look->GetFaceName()), 24u);
    // The first 24 of the 27 characters are "a-face-with-a-long-name.", so just the letters of the
    // extension are lost.
    EXPECT_EQ(std::string(look->GetFaceName()), std::string(longName).substr(0, 24));
}

TEST_F(LookTest, DeletedFacesKeepTheShownFaceOrFallBackToPictures)
{
    WriteFace("A.fac", 1);
    WriteFace("B.fac", 2);
    WriteFace("C.fac", 3);
    // The catalogue lists the folder in its own order.
    FaceSettings listed;
    ASSERT_EQ(listed.GetNumFaces(), 3);
    // The names are copied because they are compared after deletions. The test works by position,
    // since which of the three files comes first is up to the catalogue.
    const std::string first = listed.GetFaceName(0), second = listed.GetFaceName(1), third = listed.GetFaceName(2);

    // The second shown, the first deleted: the same face, now at position 0.
    HumanSettingsDialog* look = OpenLook(SEAT_KIND_HUMAN_FACE, 0, second.c_str());
    ASSERT_EQ(look->GetFaceIndex(), 1);
    look->OnFaceDeleted(first.c_str());
    EXPECT_EQ(look->GetFaceName(), second);
    EXPECT_EQ(look->GetFaceIndex(), 0);
    EXPECT_EQ(look->GetScroll()->GetSelection(), 0);
    CloseHumanSettingsDialog();
    Frame();

    // The last one shown and deleted: the new last one is shown.
    WriteFace(first.c_str(), 1);
    FaceSettings again;
    const std::string last = again.GetFaceName(2), before = again.GetFaceName(1);
    look = OpenLook(SEAT_KIND_HUMAN_FACE, 0, last.c_str());
    ASSERT_EQ(look->GetFaceIndex(), 2);
    look->OnFaceDeleted(last.c_str());
    EXPECT_EQ(look->GetFaceName(), before);
    EXPECT_EQ(look->GetFaceIndex(), 1);

    // No face left: pictures, from the first.
    while (look->GetScroll()->faces.GetNumFaces() > 0)
        look->OnFaceDeleted(look->GetScroll()->faces.GetFaceName(0));
    EXPECT_TRUE(look->IsPictureMode());
    EXPECT_EQ(look->GetPicture(), 0);
    EXPECT_EQ(CheckedRadio(look), HumanSettingsDialog::kPictureRadio);
}

TEST_F(LookTest, TheFaceMakerClosingSendsTheDialogBackToPicturesWhenNoFaceIsLeft)
{
    HumanSettingsDialog* look = OpenLook(SEAT_KIND_HUMAN_PICTURE, 4, "");
    Click(look, look->GetButton(HumanSettingsDialog::kFaceMakerButton));
    EXPECT_FALSE(look->IsOpen());
    // The face maker button closes the dialog without destroying it: the global pointer still
    // holds the same object, and the refresh opens that object again.
    EXPECT_EQ(humanSettingsDialog, look);
    RefreshHumanSettingsDialog(true);
    EXPECT_TRUE(look->IsOpen());
    EXPECT_EQ(CheckedRadio(look), HumanSettingsDialog::kPictureRadio);
    EXPECT_TRUE(look->IsPictureMode());
}

class BiographyTest : public SettingsTest {
protected:
    BiographyTest()
    {
        UseGame({2, 4, 1, 1, 1, 3});
        LogInWithFile();
        EnterGame();
    }
    // The new dialog is constructed before the assignment destroys the old one. A test that calls
    // this in a loop resets m_dialog first, so that two dialogs never exist together.
    AIBiographyDialog* Make(i32 character)
    {
        m_dialog = std::make_unique<AIBiographyDialog>(character);
        m_dialog->Build();
        m_dialog->Center(0, 0);
        m_dialog->Open();
        return m_dialog.get();
    }
    ~BiographyTest() override
    {
        m_dialog.reset();
    }
    std::unique_ptr<AIBiographyDialog> m_dialog;
};

TEST_F(BiographyTest, EveryCharacterHasItsParagraphsAndGreets)
{
    for (i32 id = 0; id <= 20; ++id) {
        SCOPED_TRACE(id);
        BiographyLayout layout;
        ASSERT_TRUE(GetBiographyLayout(id, &layout));
        // A paragraph equal to text 1 counts as missing, so the check compares with that text
        // instead of looking for null.
        EXPECT_STRNE(GetText(layout.firstText), GetText(1)) << "no text for " << layout.firstText;
        // A second text number of 0 means that the character has one paragraph.
        if (layout.secondText) {
            EXPECT_STRNE(GetText(layout.secondText), GetText(1)) << "no text for " << layout.secondText;
        }
    }
    for (i32 id : {0, 6, 14, 17}) {
        SCOPED_TRACE(id);
        // Cleared before the dialog opens, so that the front entry is the greeting made by this
        // opening.
        host.asked.clear();
        AIBiographyDialog* dialog = Make(id);
        BiographyLayout layout;
        GetBiographyLayout(id, &layout);
        ASSERT_NE(dialog->GetText(AIBiographyDialog::kFirstText), nullptr);
        EXPECT_STREQ(dialog->GetText(AIBiographyDialog::kFirstText)->GetText(), GetText(layout.firstText));
        EXPECT_EQ(dialog->GetText(AIBiographyDialog::kFirstText)->GetLeft(), 131);
        // Characters 14 and 17 have a single paragraph and so no second text control; 0 and 6
        // stand for those with two.
        EXPECT_EQ(dialog->GetText(AIBiographyDialog::kSecondText) != nullptr, id != 14 && id != 17);
        Character* figure = dialog->GetFigurePlayer().GetCharacter();
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->GetX(), 13);
        EXPECT_EQ(figure->GetY(), 55);
        EXPECT_EQ(dialog->GetFigurePlayer().GetCharacterId(), id);
        ASSERT_FALSE(host.asked.empty());
        EXPECT_EQ(host.asked.front(), std::make_pair(id, kIntroduceMyself));
        m_dialog.reset();
    }
}

TEST_F(BiographyTest, EveryParagraphFitsItsPlace)
{
    for (i32 id = 0; id <= 20; ++id) {
        SCOPED_TRACE(id);
        AIBiographyDialog* dialog = Make(id);
        BiographyLayout layout;
        ASSERT_TRUE(GetBiographyLayout(id, &layout));
        vekText* first = dialog->GetText(AIBiographyDialog::kFirstText);
        ASSERT_NE(first, nullptr);
        // The first paragraph starts at y 43 and a line takes 13 pixels: 10 lines would end at 43
        // + 130 = 173. That end must pass neither the paragraph's own height nor the top of the
        // second one.
        const i32 firstBottom = 43 + first->CountLines() * 13;
        EXPECT_LE(firstBottom, 43 + layout.firstHeight) << first->CountLines() << " lines";
        if (vekText* second = dialog->GetText(AIBiographyDialog::kSecondText)) {
            EXPECT_LE(firstBottom, layout.secondY) << first->CountLines() << " lines";
            EXPECT_LE(second->CountLines() * 13, layout.secondHeight) << second->CountLines() << " lines";
        }
        m_dialog.reset();
    }
}

TEST_F(BiographyTest, AnUnknownCharacterAssertsAndStillShowsTitleOkAndFigure)
{
    recordedAsserts.clear();
    // 21 is one past the last character, 20. The list of asserts is emptied first, so the count
    // below belongs to this dialog.
    AIBiographyDialog* dialog = Make(21);
    EXPECT_GE(Asserts("false"), 1);
    EXPECT_EQ(dialog->GetText(AIBiographyDialog::kFirstText), nullptr);
    EXPECT_STREQ(dialog->GetText(AIBiographyDialog::kTitleText)->GetText(), GetText(2200000));
    EXPECT_NE(dialog->GetButton(AIBiographyDialog::kOkButton), nullptr);
    EXPECT_NE(dialog->GetFigurePlayer().GetCharacter(), nullptr);
}

TEST_F(BiographyTest, ClicksOnTheFigureSpeakTheClickRemarks)
{
    AIBiographyDialog* dialog = Make(1);
    Character* figure = dialog->GetFigurePlayer().GetCharacter();
    i32 introductions = 0, clicks = 0;
    // Emptying the list on each pass keeps the opening greeting and earlier clicks out of the
    // count; the front entry is then the answer to this click.
    for (int i = 0; i < 30; ++i) {
        host.asked.clear();
        ClickAt(dialog, figure->GetX() + 50, figure->GetY() + 40);
        ASSERT_FALSE(host.asked.empty());
        introductions += host.asked.front().second == kIntroduceMyself;
        clicks += host.asked.front().second == kGotClicked;
    }
    // A sum of 30 means that no click led to a third remark. Introductions must be the more
    // frequent, at least 16 of the 30, yet the other remark has to turn up at least once.
    EXPECT_EQ(introductions + clicks, 30);
    EXPECT_GT(introductions, clicks);
    EXPECT_GT(clicks, 0);
    // A click beside the figure says nothing.
    host.asked.clear();
    ClickAt(dialog, 250, 30);
    EXPECT_TRUE(host.asked.empty());
}

}  // namespace
