// The about dialog: its layout follows the about text's length, and Enter closes it.
#include "shell/AboutDialog.h"
#include "base/MessageTexts.h"
#include "veklib/vekButton.h"
#include "veklib/vekRect.h"

#include "veklib/WidgetSupport.h"

#include <cstdlib>

namespace {

using namespace widgets;

// Dialogs come from Make, their sprites and label fonts from AddResources, and their fixed texts
// from the program's strings file, which SetUp loads. The tests compare those texts with GetText
// of the same number rather than with words of their own, so a change of wording does not break
// them.
class AboutDialogTest : public WidgetTestT<WidgetShell, RecordingRoom> {
protected:
    void AddResources() override
    {
        // Font 31 is 6 pixels a character: 30 characters to a line of 180.
        AddLabelFonts({2100031, 2100072, 2100073, 2100074, 2100075});
        AddSprite(3100244, scene::MakeSprite({{{288, 216, 0, 0, scene::Solid(200)}}}));
        AddSprite(3100271, scene::MakeSprite({{{90, 120, 0, 0, scene::Solid(120)}}}));
        AddSprite(3300229, MakeFramedCels(4, 80, 24, 0, 10));
    }
    void SetUp() override
    {
        WidgetTestT::SetUp();
        const char* source = std::getenv("ZELBO_SOURCE_DIR");
        // Without the variable, the root is this source file's path cut at its last "/tests/":
        // /work/tests/shell/dialogs/AboutDialogTest.cpp gives /work.
        std::string root = source ? source : std::string(__FILE__).substr(0, std::string(__FILE__).rfind("/tests/"));
        LoadStringsFromFile((root + "/assets/strings.txt").c_str());
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the strings were loaded after the base set-up, so they go
        // before the base tear-down.
        FreeStrings();
        WidgetTestT::TearDown();
    }

    // The caller owns the dialog. It is built and centred but not opened, so a test that leaves it
    // closed deletes it itself.
    AboutDialog* Make(const char* about, i32 ox = 0, i32 oy = 0)
    {
        auto* dialog = new AboutDialog;
        dialog->Build({ox, oy, 3100271, about});
        dialog->Center(0, 0);
        return dialog;
    }
};

// At 30 characters a line, the 19 characters of the first text fit on one line. The 72 of the
// second break after "to" and after "of", which makes three.
TEST_F(AboutDialogTest, TheLinesBelowTheAboutTextMoveWithItsLength)
{
    AboutDialog* one = Make("A short about text.");
    AboutDialog* three = Make("An about text long enough to wrap onto three lines of thirty characters.");
    const i32 lineHeight = 14;  // font 31's
    vekText* oneText = one->GetText(AboutDialog::kAboutText);
    vekText* threeText = three->GetText(AboutDialog::kAboutText);
    EXPECT_EQ(oneText->CountLines(), 1);
    // An assertion rather than an expectation, because the positions checked further down are
    // worked out from three lines.
    ASSERT_EQ(threeText->CountLines(), 3);
    EXPECT_EQ(threeText->GetBoxHeight(), threeText->GetTextHeight());  // as high as the text
    EXPECT_GT(threeText->GetBoxHeight(), oneText->GetBoxHeight());
    for (AboutDialog* d : {one, three}) {
        EXPECT_EQ(d->GetText(AboutDialog::kAboutText)->GetLeft(), 92);
        EXPECT_EQ(d->GetText(AboutDialog::kAboutText)->GetTop(), 50);
        EXPECT_STREQ(d->GetText(AboutDialog::kTitleText)->GetText(), GetText(4));
        EXPECT_EQ(d->GetText(AboutDialog::kTitleText)->GetLeft(), 14);
        // The button stays at the bottom, centred.
        vekButton* ok = d->GetButton(AboutDialog::kOkButton);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->GetX(), 102);
        EXPECT_EQ(ok->GetY(), 179);
        EXPECT_EQ(ok->GetCel(), 0);
    }
    EXPECT_EQ(one->GetText(AboutDialog::kFirstLine)->GetTop(), 70);
    EXPECT_EQ(one->GetText(AboutDialog::kSecondLine)->GetTop(), 90);
    // Two lines more than the short text push both lines down by 2 * 14 = 28: from 70 to 98 and
    // from 90 to 118.
    EXPECT_EQ(three->GetText(AboutDialog::kFirstLine)->GetTop(), 70 + 2 * lineHeight);
    EXPECT_EQ(three->GetText(AboutDialog::kSecondLine)->GetTop(), 90 + 2 * lineHeight);
    EXPECT_STREQ(three->GetText(AboutDialog::kFirstLine)->GetText(), GetText(2));
    EXPECT_STREQ(three->GetText(AboutDialog::kSecondLine)->GetText(), GetText(3));

    // The origin moves the texts that hang from it, not the title or the button.
    AboutDialog* moved = Make("A short about text.", 10, 4);
    // The origin (10, 4) is added to the places found above: 92 + 10 = 102 across, and 70 + 4 = 74
    // down for the first line.
    EXPECT_EQ(moved->GetText(AboutDialog::kAboutText)->GetLeft(), 102);
    EXPECT_EQ(moved->GetText(AboutDialog::kFirstLine)->GetTop(), 74);
    EXPECT_EQ(moved->GetText(AboutDialog::kTitleText)->GetLeft(), 14);
    EXPECT_EQ(moved->GetButton(AboutDialog::kOkButton)->GetX(), 102);
    for (AboutDialog* d : {one, three, moved})
        delete d;
}

TEST_F(AboutDialogTest, EnterClosesIt)
{
    AboutDialog* dialog = Make("About.");
    int closed = 0;
    // With onClose set, the handler has to dispose of the dialog, as a room would. The count shows
    // that one key press calls it once.
    dialog->onClose = [&] {
        ++closed;
        dialog->Dispose();
    };
    dialog->Open();
    ASSERT_EQ(shell->GetDialog(), dialog);
    Send(kEventKeyPress, 0, 0, kModControl, 13);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(dialog->IsDisposed());
    // Disposing only marks the dialog. The shell lets go of it in the next frame, so its pointer
    // is checked after a tick.
    Tick();
    EXPECT_EQ(shell->GetDialog(), nullptr);

    // Without a room to close it, it disposes of itself.
    AboutDialog* plain = Make("About.");
    plain->Open();
    // No onClose is set here, so the OK button takes the other way and the dialog disposes of
    // itself.
    plain->OnButtonClicked(AboutDialog::kOkButton);
    EXPECT_TRUE(plain->IsDisposed());
    Tick();
}

}  // namespace
