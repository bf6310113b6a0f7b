// The cards dialog: the backs sorted by name with the current one chosen, the face sets as radio
// buttons with a preview (the last cel of a single-view set), a room with a fixed back, and what
// applying stores and tells the room.
#include "AppearanceTestSupport.h"
#include "shell/CardsDialog.h"
#include "shell/ShellDialogs.h"
#include "veklib/vekRadioButton.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <strings.h>

namespace {

using namespace looks;

class CardsDialogTest : public LooksTest {
protected:
    CardsDialogTest() { Enter(kGameRoom); }
    ~CardsDialogTest() override
    {
        CloseCardsDialog();
        Tick();
    }
    CardsDialog* Open()
    {
        ShowCardsDialog();
        return cardsDialog;
    }
    vekListBox* Backs() { return cardsDialog->GetListBox(CardsDialog::kBackList); }
    vekView* FacePreview() { return cardsDialog->GetView(CardsDialog::kFacePreview); }
    vekRadioButtonGroup* Faces() { return cardsDialog->GetRadioButtonGroup(CardsDialog::kFaceGroup); }
    void SelectBack(i32 back)
    {
        for (i32 i = 0; i < Backs()->GetNumItems(); ++i)
            if (static_cast<CardBacksListText*>(Backs()->GetItem(i))->value == back)
                Backs()->SelectItem(i, true);
    }
};

TEST_F(CardsDialogTest, BacksSortedWithTheCurrentOneAndItsPreview)
{
    Settings().cardBack = 3100355;
    Settings().cardFace = 27694;
    Open();
    const std::vector<std::string> texts = Texts(Backs());
    ASSERT_EQ(texts.size(), 28u);
    EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end(), [](const std::string& a, const std::string& b) {
        return strcasecmp(a.c_str(), b.c_str()) < 0;
    }));
    ASSERT_GE(Backs()->GetSelection(), 0);
    EXPECT_EQ(static_cast<CardBacksListText*>(Backs()->GetItem(Backs()->GetSelection()))->value, 3100355);
    EXPECT_EQ(cardsDialog->GetView(CardsDialog::kBackPreview)->GetView(), 3100355);
    SelectBack(3100300);
    EXPECT_EQ(cardsDialog->GetView(CardsDialog::kBackPreview)->GetView(), 3100300);

    // One radio button per face set, the stored one on, its picture in the preview.
    for (i32 k = 0; k < 6; ++k)
        EXPECT_NE(cardsDialog->GetRadioButton(shell->GetCardFace(k), CardsDialog::kFaceGroup), nullptr) << k;
    EXPECT_EQ(Faces()->GetCheckedID(), 27694);
    EXPECT_EQ(FacePreview()->GetView(), 27694);
    EXPECT_EQ(FacePreview()->GetCel(), 0);
}

TEST_F(CardsDialogTest, ASingleViewFaceSetShowsItsLastCel)
{
    Settings().cardFace = 3150000;
    Open();
    ASSERT_GT(FacePreview()->GetLastCel(), 0) << "the single-view set's picture has more than one cel";
    EXPECT_EQ(FacePreview()->GetCel(), FacePreview()->GetLastCel());

    // Clicking another set shows it; a multi-view set starts at its first cel.
    ClickOn(cardsDialog->GetRadioButton(2800, CardsDialog::kFaceGroup));
    EXPECT_EQ(Faces()->GetCheckedID(), 2800);
    EXPECT_EQ(FacePreview()->GetView(), 2800);
    EXPECT_EQ(FacePreview()->GetCel(), 0);
    ClickOn(cardsDialog->GetRadioButton(3150002, CardsDialog::kFaceGroup));
    EXPECT_EQ(FacePreview()->GetView(), 3150002);
    EXPECT_EQ(FacePreview()->GetCel(), FacePreview()->GetLastCel());
    EXPECT_GT(FacePreview()->GetCel(), 0);

    cardsDialog->OnButtonClicked(kAppearanceOk);
    EXPECT_EQ(Settings().cardFace, 3150002);
    EXPECT_EQ(Saved().cardFace, 3150002);
    EXPECT_EQ(cardsDialog, nullptr);
}

TEST_F(CardsDialogTest, ARoomWithAFixedBackShowsOnlyTheFaceSets)
{
    answers.fixedBack = 3100301;
    Settings().cardBack = 3100360;
    Settings().cardFace = 2800;
    Open();
    EXPECT_EQ(Backs(), nullptr);
    EXPECT_EQ(cardsDialog->GetView(CardsDialog::kBackPreview), nullptr);
    ASSERT_NE(FacePreview(), nullptr);
    ASSERT_NE(Faces(), nullptr);
    EXPECT_EQ(Faces()->Size(), 6);

    Faces()->CheckID(27127);
    cardsDialog->OnButtonClicked(kAppearanceApply);
    EXPECT_EQ(Settings().cardFace, 27127);
    EXPECT_EQ(Settings().cardBack, 3100360);
    // The room is told at every apply, changed or not.
    cardsDialog->OnButtonClicked(kAppearanceApply);
    EXPECT_EQ(answers.cardBacksChanged, 2);
}

TEST_F(CardsDialogTest, ApplyingWithNothingChosenKeepsTheStoredValues)
{
    Settings().cardBack = 1234;  // no back of the list
    Settings().cardFace = 4321;  // no face set
    Open();
    EXPECT_EQ(Backs()->GetSelection(), -1);
    EXPECT_EQ(Faces()->GetCheckedID(), -1);
    cardsDialog->OnButtonClicked(kAppearanceOk);
    EXPECT_EQ(Settings().cardBack, 1234);
    EXPECT_EQ(Settings().cardFace, 4321);
    EXPECT_EQ(answers.cardBacksChanged, 1);

    // Cancel stores nothing and tells no one.
    Open();
    SelectBack(3100301);
    Faces()->CheckID(2800);
    cardsDialog->OnButtonClicked(kAppearanceCancel);
    EXPECT_EQ(Settings().cardBack, 1234);
    EXPECT_EQ(answers.cardBacksChanged, 1);
}

TEST_F(CardsDialogTest, TheHelpLineNamesEachFaceSet)
{
    Open();
    auto help = [] { return std::string(cardsDialog->GetHelpPane()->GetHelpText()->GetText()); };
    MoveOnto(cardsDialog->GetButton(kAppearanceApply));
    EXPECT_EQ(help(), GetText(500012));
    MoveOnto(Backs()->GetBackground());
    EXPECT_EQ(help(), GetText(500013));
    for (i32 k = 0; k < 6; ++k) {
        MoveOnto(cardsDialog->GetRadioButton(shell->GetCardFace(k), CardsDialog::kFaceGroup));
        EXPECT_EQ(help(), GetText(500015 + k)) << k;
    }
}

}  // namespace
