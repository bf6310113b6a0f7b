#pragma once
// A card shell with the program's packs, a plain shell screen as room 1000 and the test games
// of a test's choice, for driving the shell's dialogs with input events. Message boxes are
// recorded and answered from a queue (OK when it is empty).
#include "support/ShellTestSupport.h"
#include "shell/GameSettings.h"
#include "shell/GettingStartedDialog.h"
#include "shell/LoginDialog.h"
#include "shell/SetupWizardDialog.h"
#include "shell/ShellDialogs.h"
#include "shell/Room.h"
#include "base/MessageBox.h"
#include "support/FramePng.h"
#include "support/TextFit.h"
#include "veklib/platform/FrameBuffer.h"
#include "veklib/platform/VWindow.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/InputEvents.h"
#include "veklib/platform/IniFile.h"
#include "veklib/vekDialogBox.h"
#include "veklib/vekEvent.h"
#include "veklib/vekFeature.h"
#include "veklib/vekMenuItem.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

namespace dialogtest {

inline std::deque<int> answers;

// The shell's screens are not what most of these tests look at: room 1000 is a bare shell room,
// unless a test asks for the program's own main screen (its picture, its buttons and its menus).
class ScreenShell : public TestCardShell {
public:
    explicit ScreenShell(bool mainScreen = false) : m_mainScreen(mainScreen) {}
    Room* CreateRoom(i32 roomNumber) override
    {
        if (roomNumber == GetMainScreenRoomNum() && !m_mainScreen)
            return new Room;
        return TestCardShell::CreateRoom(roomNumber);
    }
    void Tick() { RunTick(); }

private:
    bool m_mainScreen;
};

// A game room whose getting-started text is a heading and two bullets, which counts the closing
// notices and saves nothing of its own.
class GameRoom : public CardRoom {
public:
    void FillGettingStarted(GettingStartedDialog* dialog) override;
    void OnGettingStartedClosed() override { ++closedNotices; }
    bool DisablesGameSettingsPage() override { return disablesOptions; }
    // Saves hold nothing of the room.
    u32 GetSaveGameSize() override { return 0; }

    static inline i32 closedNotices = 0;
    static inline bool disablesOptions = false;
};

class ShellDialogTest : public ShellTest {
protected:
    static constexpr i32 kGame = 7;

    ShellDialogTest()
    {
        StartApplication();
        answers.clear();
        platformHooks.messageBox = [](const char* text, const char* caption, u32) {
            recordedBoxes.push_back({text ? text : "", caption ? caption : ""});
            if (answers.empty())
                return IDOK;
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        };
        game = std::make_unique<TestRoomInterface>(ProvisionalGame{"test", 2, 4, {2, 4, 1, 2, 0, 3}, 0, nullptr});
        game->makeRoom = [] { return new GameRoom; };
        OfferExtraPictures(false);
        GameRoom::closedNotices = 0;
        GameRoom::disablesOptions = false;
        m_shell = std::make_unique<ScreenShell>();
        m_shell->replaced[kGame] = game.get();
        m_shell->CopyProductTexts();
        m_shell->Init();
        Enter(m_shell->GetMainScreenRoomNum());
    }
    ~ShellDialogTest() override;

    // The application over the program's packs; the resource manager takes the pack tables when
    // it is made.
    void StartApplication()
    {
        m_app.reset();
        ClearResourceTables();
        const char* program = std::getenv("ZELBO_PROGRAM_DIR");
        EXPECT_TRUE(program && std::filesystem::exists(std::string(program) + "/fonts.prf"));
        ResourceManager::AddPrfFolder(program ? program : ".");
        ResourceManager::AddResourceFolder((std::string(program ? program : ".") + "/resource").c_str());
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(program ? program : ".", error))
            if (entry.path().extension() == ".prf")
                ResourceManager::AddPrfName(entry.path().filename().c_str());
        m_app = std::make_unique<ShellTestApplication>(m_folder.File("settings.ini"), 12345);
    }

    void Enter(i32 roomNumber)
    {
        m_shell->NewRoom(roomNumber);
        m_shell->ChangeRoom(roomNumber);
    }
    void Tick(i32 count = 1)
    {
        for (i32 i = 0; i < count; ++i)
            static_cast<ScreenShell*>(m_shell.get())->Tick();
    }
    VWindow* Window() const { return m_shell->pMainPlane->GetWindow(); }
    vekPlane* Dialog() const { return m_shell->GetDialog(); }

    // Input as the window layer delivers it, in window coordinates.
    void MoveTo(i32 x, i32 y) { SendMouseMoveEvent(x, y); }
    void ClickAt(i32 x, i32 y)
    {
        SendMouseMoveEvent(x, y);
        SendMouseButtonEvent(Window(), x, y, false, true);
        SendMouseButtonEvent(Window(), x, y, false, false);
    }
    // The middle of a feature of a dialog.
    static void Middle(vekFeature* feature, i32* x, i32* y)
    {
        vekPlane* plane = feature->GetPlane();
        *x = plane->GetX() + feature->GetLeft() + feature->GetWidth() / 2;
        *y = plane->GetY() + feature->GetTop() + feature->GetHeight() / 2;
    }
    void Click(vekFeature* feature)
    {
        ASSERT_NE(feature, nullptr);
        i32 x, y;
        Middle(feature, &x, &y);
        ClickAt(x, y);
    }
    void Type(const char* text)
    {
        for (const char* p = text; *p; ++p)
            SendKeyEvent(Window(), static_cast<u8>(*p), false, false);
    }
    void Key(u8 key) { SendKeyEvent(Window(), key, false, false); }
    void NavigationKey(u32 virtualKey) { SendNavigationKeyEvent(Window(), virtualKey, false, false); }
    // An item of a bar menu chosen as a player chooses it: a click on the bar's button, the
    // pointer over the item, a click on it.
    void ChooseFromMenu(i32 menu, i32 item)
    {
        vekFeature* bar = room->GetMenuButton(menu);
        ASSERT_NE(bar, nullptr) << "menu " << menu;
        Click(bar);
        Tick();
        ASSERT_TRUE(room->IsMenuOpen(menu)) << "menu " << menu;
        vekMenuItem* entry = room->FindMenuItem(item);
        ASSERT_NE(entry, nullptr) << "item " << item;
        Click(entry);
    }

    // A player file as the new-player dialog makes it, with a name and a picture.
    void MakePlayerFile(i32 number, const char* name, i32 picture = 0)
    {
        Player player;
        player.Reset(0, SEAT_KIND_HUMAN_PICTURE);
        std::snprintf(player.GetGameSettings()->name, PLAYER_NAME_SIZE, "%s", name);
        player.GetGameSettings()->pictureIndex = picture;
        player.SetUserFileName(("user" + std::to_string(number) + ".log").c_str());
        ASSERT_TRUE(player.Save());
    }
    // The record of a player file as it stands on the disk.
    GameSettings ReadPlayer(const std::string& fileName)
    {
        Player player;
        player.Load(fileName.c_str());
        return *player.GetGameSettings();
    }
    std::string Setting(const char* key)
    {
        char value[64] = "";
        IniFile ini(m_folder.File("settings.ini").c_str(), "Settings");
        ini.GetString(key, "", value, sizeof value);
        return value;
    }
    std::string UserPath(const std::string& name) const { return m_folder.File("data/" + UserFile(name)); }
    bool BoxShown(i32 text) const
    {
        for (const RecordedBox& box : recordedBoxes)
            if (box.text == GetText(text))
                return true;
        return false;
    }

    // The picture of the screen, written to the program folder's review folder (a scale of 2 as a
    // player sees it in a doubled window), and every text of the frontmost dialog checked to fit.
    void Snap(const char* name, int scale = 1)
    {
        Tick();
        Window()->UpdateAll();
        const FrameBuffer* frame = Window()->GetFrameBuffer();
        ASSERT_NE(frame, nullptr);
        const char* program = std::getenv("ZELBO_PROGRAM_DIR");
        const std::string folder = std::string(program ? program : ".") + "/review";
        std::filesystem::create_directories(folder);
        const std::string path = folder + "/" + name + ".png";
        EXPECT_TRUE(WriteFramePng(*frame, path, scale));
        std::printf("Review picture: %s\n", path.c_str());
        ASSERT_NE(Dialog(), nullptr) << name;
        for (const std::string& finding : textfit::FindOverflowsWhileHovering(Dialog(), name))
            ADD_FAILURE() << finding;
    }

    std::unique_ptr<TestRoomInterface> game;
};

inline void GameRoom::FillGettingStarted(GettingStartedDialog* dialog)
{
    dialog->AddHeading(GetText(92));
    dialog->AddBullet("The first point of this game, long enough to take more than one line of the list.", 0, 0);
    dialog->AddBullet("The second point.", 1, 2);
}

inline ShellDialogTest::~ShellDialogTest()
{
    CloseSetupWizard();
    CloseLoginDialog();
    CloseGettingStartedDialog();
    Tick();
}

}  // namespace dialogtest
