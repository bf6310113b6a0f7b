// A game room drawn with the program's own pictures and fonts: the menu bar, an open menu and a
// question in the program's message box, written as review/room-message-box.png for a look by eye.
#include "support/FramePng.h"
#include "support/QueuedInput.h"
#include "veklib/platform/FrameBuffer.h"
#include "veklib/platform/VWindow.h"
#include "veklib/vekMenu.h"
#include "base/MessageBox.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

class RoomReviewTest : public ShellTest {
protected:
    RoomReviewTest()
    {
        m_app.reset();
        ResourceManager::AddPrfFolder(Env("ZELBO_PROGRAM_DIR").c_str());
        auto app = std::make_unique<QueuedInputApplication>(m_folder.File("settings.ini"), 12345);
        input = app.get();
        m_app = std::move(app);
        application->GetResourceManager()->OpenPrf("fonts.prf");
        application->GetResourceManager()->OpenPrf("Zelbo Card Games 5.prf");
        game = std::make_unique<TestRoomInterface>(ProvisionalGame{"test", 4, 4, {4, 4, 1, 1, 3, 3}, 0, nullptr});
        game->makeRoom = [] { return new CardRoom; };
        MakeShell();
        m_shell->replaced[7] = game.get();
        LogIn("Ann");
        m_shell->NewRoom(7);
        m_shell->ChangeRoom(7);
    }

    QueuedInputApplication* input = nullptr;
    std::unique_ptr<TestRoomInterface> game;
};

TEST_F(RoomReviewTest, AQuestionOverTheTableWithItsMenuBar)
{
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->GetMenuBarButtons().Size(), 4);
    room->OpenMenuAt(100001, 0, 455, 1, nullptr, 0);
    VWindow* window = application->GetWindow();
    ASSERT_NE(window, nullptr);
    window->UpdateAll();

    const std::string folder = Env("ZELBO_PROGRAM_DIR") + "/review";
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/room-message-box.png";
    bool written = false;
    input->expectsInput = true;
    input->queue.push_back([&] {
        window->UpdateAll();
        written = WriteFramePng(*window->GetFrameBuffer(), path);
    });
    input->QueueKey('y');
    EXPECT_EQ(ShowMessageBox(GetText(76), GetText(500040), MB_YESNO), IDYES);
    input->expectsInput = false;
    EXPECT_TRUE(written) << path;
}

}  // namespace
