#pragma once
// A card shell on the null back end for tests: its own user folder (player files), settings
// file and resource folder, the program's texts, a seeded generator, and room interfaces and
// rooms that a test can put in place of the game table's. Message boxes and assertions are
// recorded instead of shown.
#include "card/CardRoom.h"
#include "card/CardShell.h"
#include "card/GameTable.h"
#include "card/ProvisionalRoomInterface.h"
#include "games/GameList.h"
#include "base/MessageTexts.h"
#include "shell/Player.h"
#include "shell/vekMessageBox.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"
#include "support/TempFolder.h"
#include "veklib/platform/IniFile.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/Random.h"
#include "veklib/platform/ResourceManager.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VSoundManager.h"
#include "veklib/platform/null/NullTimer.h"
#include "veklib/platform/null/NullWindow.h"
#include "base/Assert.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct RecordedBox {
    std::string text;
    std::string caption;
};

inline std::vector<RecordedBox> recordedBoxes;
inline std::vector<std::string> recordedAsserts;

class ShellTestApplication : public VApplication {
public:
    ShellTestApplication(const std::string& settingsPath, i32 seed)
    {
        m_poSettingsFile = new IniFile(settingsPath.c_str(), "Settings");
        application = this;
        Init();
        delete m_poRandom;
        m_poRandom = new Random(seed);
    }
    ~ShellTestApplication() override
    {
        delete m_poSoundManager;  // before the resources it holds uses of
        m_poSoundManager = nullptr;
        m_poTimer = nullptr;
        Shutdown();
        delete m_poSettingsFile;
        m_poSettingsFile = nullptr;
        application = nullptr;
    }
    ShellTestApplication(const ShellTestApplication&) = delete;
    ShellTestApplication& operator=(const ShellTestApplication&) = delete;

    VWindow* NewWindow() override { return new NullWindow; }
    bool DeliversInput() override { return true; }
    // The program's message box is answered as the system box would be: through the test's
    // message-box hook, which records it.
    void ProcessMessages() override
    {
        auto* box = VEKshell ? dynamic_cast<vekMessageBox*>(VEKshell->GetDialog()) : nullptr;
        if (!box || box->done)
            return;
        vekText* title = box->GetText(0);
        vekText* message = box->GetText(1);
        box->result = SystemMessageBox(message ? message->GetText() : "", title ? title->GetText() : "",
                                       box->secondResult == IDNO ? MB_YESNO : MB_OK);
        box->done = true;
    }

    // A sound output (owned from here on) and a clock that stands still until the test sets it.
    void SetSoundManager(VSoundManager* manager)
    {
        delete m_poSoundManager;
        m_poSoundManager = manager;
    }
    void UseTestClock() { m_poTimer = &clock; }

    NullTimer clock;
};

// The program's card shell with some of its games replaced by a test's interfaces.
class TestCardShell : public CardShell {
public:
    TestCardShell() : CardShell(gameList)
    {
        shell = this;
        cardShell = this;
    }
    RoomInterface* GetRoomInterface(i32 game) override
    {
        if (game >= 0 && game < NUM_GAMES && replaced[game])
            return replaced[game];
        return CardShell::GetRoomInterface(game);
    }
    // Deletes no test interface: the test owns them.
    bool DeleteGameObjects() override
    {
        for (RoomInterface*& game : replaced)
            game = nullptr;
        return CardShell::DeleteGameObjects();
    }
    RoomInterface* replaced[NUM_GAMES] = {};
};

// A game interface whose limits, block and room the test sets.
class TestRoomInterface : public ProvisionalRoomInterface {
public:
    explicit TestRoomInterface(const ProvisionalGame& game, i32 textBase = 3103000)
        : ProvisionalRoomInterface(game, textBase)
    {
    }
    CardRoom* CreateRoom() override { return makeRoom ? makeRoom() : nullptr; }
    bool InitSettings(u8* block) override
    {
        if (!block)
            return false;
        for (i32 i = 0; i < GetSizeOfSettings(); ++i)
            block[i] = static_cast<u8>(fill + i);
        return true;
    }

    std::function<CardRoom*()> makeRoom;
    u8 fill = 0x40;
};

class ShellTest : public ::testing::Test {
protected:
    explicit ShellTest(const std::string& settings = "SkipMovie=1\n", i32 seed = 12345)
        : m_home("XDG_DATA_HOME", m_folder.File("data").c_str())
    {
        ClearResourceTables();
        const char* source = std::getenv("ZELBO_SOURCE_DIR");
        EXPECT_TRUE(source && LoadStringsFromFile((std::string(source) + "/assets/strings.txt").c_str()));
        m_folder.Write("settings.ini", "[Settings]\n" + settings);
        recordedBoxes.clear();
        recordedAsserts.clear();
        platformHooks.messageBox = [](const char* text, const char* caption, u32) {
            recordedBoxes.push_back({text ? text : "", caption ? caption : ""});
            return IDOK;
        };
        SetAssertObserver([](const char* expression, const char*, int) { recordedAsserts.push_back(expression); });
        m_app = std::make_unique<ShellTestApplication>(m_folder.File("settings.ini"), seed);
    }
    ~ShellTest() override
    {
        if (m_shell)
            DeleteShell();
        m_app.reset();
        SetAssertObserver(nullptr);
        platformHooks.messageBox = nullptr;
        ClearResourceTables();
        FreeStrings();
    }

    static void ClearResourceTables()
    {
        ResourceManager::ClearPrfFolders();
        ResourceManager::ClearResourceFolders();
        ResourceManager::ClearPrfNames();
    }

    // Makes the card shell; with init, also its seats and players.
    TestCardShell& MakeShell(bool init = true)
    {
        m_shell = std::make_unique<TestCardShell>();
        m_shell->CopyProductTexts();
        if (init)
            m_shell->Init();
        return *m_shell;
    }
    void DeleteShell()
    {
        m_shell->DeleteGameObjects();
        m_shell.reset();
    }

    // A human in seat 0 with a player file name.
    Player& LogIn(const char* name = "Ann", const char* fileName = "user0.log", i32 seat = 0)
    {
        Player* player = m_shell->GetPlayer(seat);
        player->Reset(seat, SEAT_KIND_HUMAN_PICTURE);
        std::snprintf(player->GetGameSettings()->name, PLAYER_NAME_SIZE, "%s", name);
        player->SetUserFileName(fileName);
        return *player;
    }

    // A player file of the user's folder.
    std::string UserFile(const std::string& name) const { return "zelbocards/" + name; }
    std::string ReadUserFile(const std::string& name) const { return m_dataFolder().Read(UserFile(name)); }
    void WriteUserFile(const std::string& name, const std::string& bytes) const
    {
        m_dataFolder().Write(UserFile(name), bytes);
    }
    bool UserFileExists(const std::string& name) const { return m_dataFolder().Exists(UserFile(name)); }

    i32 Asserts(const std::string& expression) const
    {
        i32 count = 0;
        for (const std::string& seen : recordedAsserts)
            count += seen == expression;
        return count;
    }

    TempFolder m_folder;
    ScopedEnv m_home;
    std::unique_ptr<ShellTestApplication> m_app;
    std::unique_ptr<TestCardShell> m_shell;

private:
    // The data folder seen as a TempFolder-like reader over m_folder's "data" folder.
    struct DataFolder {
        const TempFolder& folder;
        std::string Read(const std::string& name) const { return folder.Read("data/" + name); }
        void Write(const std::string& name, const std::string& bytes) const { folder.Write("data/" + name, bytes); }
        bool Exists(const std::string& name) const { return folder.Exists("data/" + name); }
    };
    DataFolder m_dataFolder() const { return {m_folder}; }
};
