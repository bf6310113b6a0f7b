// Pictures of the log-in, new-player, setup-wizard and getting-started dialogs as the program
// draws them, written to the program folder's review folder for looking at.
#include "shell/dialogs/ShellDialogTestSupport.h"
#include "veklib/platform/FrameBuffer.h"
#include "veklib/platform/PngFile.h"
#include "veklib/platform/VWindow.h"
#include "veklib/vekButton.h"
#include "veklib/vekRoom.h"

#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

using namespace dialogtest;

class DialogReviewTest : public ShellDialogTest {
protected:
    void Snap(const char* name)
    {
        Tick();
        Window()->UpdateAll();
        const FrameBuffer* frame = Window()->GetFrameBuffer();
        ASSERT_NE(frame, nullptr);
        std::vector<u8> rgb(static_cast<size_t>(frame->GetWidth()) * frame->GetHeight() * 3);
        bool drawn = false;
        for (i32 y = 0; y < frame->GetHeight(); ++y) {
            const u8* p = frame->GetRow(y);
            for (i32 x = 0; x < frame->GetWidth(); ++x) {
                u8* out = &rgb[(static_cast<size_t>(y) * frame->GetWidth() + x) * 3];
                out[0] = p[x * 4 + 2];
                out[1] = p[x * 4 + 1];
                out[2] = p[x * 4];
                drawn |= out[0] || out[1] || out[2];
            }
        }
        EXPECT_TRUE(drawn) << name;
        const char* program = std::getenv("ZELBO_PROGRAM_DIR");
        const std::string folder = std::string(program ? program : ".") + "/review";
        std::filesystem::create_directories(folder);
        const std::string path = folder + "/" + name + ".png";
        EXPECT_TRUE(WritePngFile(path, rgb.data(), frame->GetWidth(), frame->GetHeight(), 3));
        std::printf("Review picture: %s\n", path.c_str());
    }
};

TEST_F(DialogReviewTest, TheDialogsOfTheWayIn)
{
    room->SetPicture(m_shell->GetMainScreenPicture());
    room->ShowLoginDialog(true, false, -1, -1, false);
    Snap("login-new-player");
    Type("Ann");
    Key(13);
    ASSERT_NE(setupWizardDialog, nullptr);
    Snap("setup-wizard-1");
    Click(setupWizardDialog->GetButton(SetupWizardDialog::kNextButton));
    Snap("setup-wizard-2");
    Click(setupWizardDialog->GetButton(SetupWizardDialog::kNextButton));
    Snap("setup-wizard-3");
    Key(13);
    MakePlayerFile(1, "Bob", 5);
    MakePlayerFile(2, "Carla", 12);
    CloseLoginDialog();
    Tick();
    room->ShowLoginDialog(true, false, -1, -1, false);
    i32 x, y;
    Middle(loginDialog->GetButton(LoginDialog::kOkButton), &x, &y);
    MoveTo(x, y);
    Snap("login");
    Key(13);

    Enter(kGame);
    room->SetPicture(m_shell->GetBackground(4));
    room->ShowGettingStarted(false, true);
    ASSERT_NE(gettingStartedDialog, nullptr);
    Snap("getting-started");
}

}  // namespace
