#pragma once
// The product's shell with the program's own pictures, a logged-in player, a game room that
// counts what the looks dialogs tell it, plain rooms for the main screen, a log of the songs and
// mouse and key input as the window delivers it.
#include "support/FramePng.h"
#include "support/ShellTestSupport.h"
#include "support/SongLog.h"
#include "support/TextFit.h"
#include "shell/Startup.h"
#include "veklib/InputEvents.h"
#include "veklib/vekFeature.h"
#include "veklib/vekPlane.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace looks {

constexpr i32 kMainScreen = 1000;
constexpr i32 kGameRoom = 7;

// What the game room answers and what it was told.
struct RoomAnswers {
    i32 fixedBack = 0;
    bool suppressMusic = false;
    i32 backgroundChanged = 0;
    i32 cardBacksChanged = 0;
    i32 environmentChanged = 0;
};
inline RoomAnswers answers;

class LooksRoom : public CardRoom {
public:
    i32 GetFixedCardBackView() override { return answers.fixedBack; }
    bool HasFixedCardBacks() override { return answers.fixedBack != 0; }
    bool IsMusicSuppressed() override { return answers.suppressMusic; }
    void OnBackgroundChanged() override
    {
        ++answers.backgroundChanged;
        CardRoom::OnBackgroundChanged();
    }
    void OnCardBacksChanged() override { ++answers.cardBacksChanged; }
    void OnEnvironmentChanged() override { ++answers.environmentChanged; }
};

// The shell's own screens not made here are plain rooms.
class LooksShell : public TestCardShell {
public:
    Room* CreateRoom(i32 roomNumber) override
    {
        if (roomNumber == kMainScreen) {
            cardRoom = nullptr;
            return new Room;
        }
        return TestCardShell::CreateRoom(roomNumber);
    }
};

inline std::string ProgramFolder()
{
    const char* dir = std::getenv("ZELBO_PROGRAM_DIR");
    return dir ? dir : ".";
}

class LooksTest : public ShellTest {
protected:
    explicit LooksTest(const std::string& settings = "SkipMovie=1\n") : ShellTest(settings)
    {
        answers = {};
        m_app->UseTestClock();
        m_songs = new SongLog;
        m_app->SetSoundManager(m_songs);
        m_game = std::make_unique<TestRoomInterface>(ProvisionalGame{"test", 4, 4, {4, 4, 1, 1, 3, 3}, 0, nullptr});
        m_game->makeRoom = [] { return new LooksRoom; };
        m_shell = std::make_unique<LooksShell>();
        m_shell->CopyProductTexts();
        m_shell->Init();
        m_shell->replaced[kGameRoom] = m_game.get();
        // The program's own pictures and fonts, so that every control has its size.
        ResourceManager::AddResourceFolder((ProgramFolder() + "/resource/").c_str());
        ResourceManager::AddPrfFolder(ProgramFolder().c_str());
        application->GetResourceManager()->OpenPrf("fonts.prf");
        application->GetResourceManager()->OpenPrf("Zelbo Card Games 5.prf");
        LogIn();
    }
    ~LooksTest() override
    {
        dataInProgramFolder = false;
        answers = {};
    }

    void Enter(i32 number)
    {
        m_shell->NewRoom(number);
        m_shell->ChangeRoom(number);
        m_songs->log.clear();
    }
    void Tick(i32 count = 1)
    {
        for (i32 i = 0; i < count; ++i) {
            const u32 tick = m_app->clock.GetTicks() + 1;
            m_app->clock.SetMilliseconds((tick * 50u + 2u) / 3u);
            m_shell->Doit();
        }
    }
    GameSettings& Settings() { return *m_shell->GetLoggedInPlayer()->GetGameSettings(); }
    // The logged-in player as its file holds it.
    GameSettings Saved()
    {
        Player player;
        EXPECT_TRUE(player.Load("user0.log"));
        return *player.GetGameSettings();
    }
    std::string Setting(const char* key)
    {
        char value[64] = "";
        application->GetIniFile()->GetString(key, "", value, sizeof value);
        return value;
    }

    // Input in main-plane coordinates, as the window hands it on.
    static VWindow* Window() { return shell->pMainPlane->GetWindow(); }
    void MoveTo(i32 x, i32 y) { SendMouseMoveEvent(x, y); }
    void Click(i32 x, i32 y)
    {
        MoveTo(x, y);
        SendMouseButtonEvent(Window(), x, y, false, true);
        SendMouseButtonEvent(Window(), x, y, false, false);
    }
    // A point inside the feature, in main-plane coordinates.
    void MoveOnto(vekFeature* feature)
    {
        vekPlane* plane = feature->GetPlane();
        MoveTo(plane->GetX() + feature->GetLeft() + feature->GetWidth() / 2,
               plane->GetY() + feature->GetTop() + feature->GetHeight() / 2);
    }
    // At (dx, dy) inside the feature; -1 for its middle.
    void ClickOn(vekFeature* feature, i32 dx = -1, i32 dy = -1)
    {
        vekPlane* plane = feature->GetPlane();
        Click(plane->GetX() + feature->GetLeft() + (dx < 0 ? feature->GetWidth() / 2 : dx),
              plane->GetY() + feature->GetTop() + (dy < 0 ? feature->GetHeight() / 2 : dy));
    }
    void MoveOnto(vekFeature* feature, i32 dx, i32 dy)
    {
        vekPlane* plane = feature->GetPlane();
        MoveTo(plane->GetX() + feature->GetLeft() + dx, plane->GetY() + feature->GetTop() + dy);
    }
    void PressKey(u8 key) { SendKeyEvent(Window(), key, false, false); }

    // The screen as it is now, drawn and written to review/NAME.png in the program folder.
    void WriteReview(const std::string& name)
    {
        Tick(2);
        Window()->UpdateAll();
        const std::string folder = ProgramFolder() + "/review";
        std::filesystem::create_directories(folder);
        const std::string path = folder + "/" + name + ".png";
        ASSERT_TRUE(WriteFramePng(*Window()->GetFrameBuffer(), path)) << path;
        EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
        // Every text of the frontmost dialog fits.
        if (vekPlane* dialog = m_shell->GetDialog())
            for (const std::string& finding : textfit::FindOverflowsWhileHovering(dialog, name))
                ADD_FAILURE() << finding;
    }

    SongLog* m_songs = nullptr;  // owned by the application
    std::unique_ptr<TestRoomInterface> m_game;
};

// The texts of a list's entries in order.
template <typename List>
std::vector<std::string> Texts(List* list)
{
    std::vector<std::string> texts;
    for (i32 i = 0; list && i < list->GetNumItems(); ++i)
        texts.push_back(list->GetItem(i)->GetText());
    return texts;
}

}  // namespace looks
