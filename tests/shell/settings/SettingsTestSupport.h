#pragma once
// The card shell with the program's packs (so that buttons, lists and figures have their sizes),
// a game of the test's limits in place of Hearts' slot, a logged-in player with a file, and
// mouse clicks and moves handed to the open dialog as events.
#include "shell/CharacterHost.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/SettingsDialog.h"
#include "shell/ShellDialogs.h"
#include "support/FramePng.h"
#include "support/ShellTestSupport.h"
#include "support/TextFit.h"
#include "veklib/platform/FrameBuffer.h"
#include "veklib/platform/VWindow.h"
#include "veklib/vekButton.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekDropListButton.h"
#include "veklib/vekEvent.h"
#include "base/MessageBox.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace settingstest {

constexpr i32 kGame = 7;

inline std::string ProgramFolder()
{
    const char* folder = std::getenv("ZELBO_PROGRAM_DIR");
    return folder ? folder : ".";
}

// A shell screen standing in for the main screen.
class ScreenRoom : public Room {
public:
    bool UsesGameMenuBar() override { return false; }
};

// The shell with its frame at hand and a main screen.
class SettingsShell : public TestCardShell {
public:
    using vekShell::DeleteDisposedPlanes;
    using vekShell::PresentPlanes;
    Room* CreateRoom(i32 roomNumber) override
    {
        if (roomNumber == 1000)
            return new ScreenRoom;
        return TestCardShell::CreateRoom(roomNumber);
    }
};

// A game room whose settings hooks the test sets.
class SettingsRoom : public CardRoom {
public:
    bool CanDiscardGame() override { return canDiscard; }
    void NewGame(bool confirmed) override { newGames.push_back(confirmed); }
    bool DisablesPlayersPage() override { return disablesPlayersPage; }
    bool DisablesGameSettingsPage() override { return disablesGamePage; }
    bool LocksPlayerChoice() override { return locksChoice; }
    bool LocksPlayerCount() override { return locksCount; }
    void BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase) override
    {
        (void)secondTab;
        (void)idBase;
        if (buildPage)
            buildPage(dialog, tab);
    }
    void ApplySettingsPage(SettingsDialog* dialog, i32 idBase) override
    {
        (void)idBase;
        if (applyPage)
            applyPage(dialog);
    }
    bool SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase) override
    {
        (void)idBase;
        return requireNewGame && requireNewGame(dialog);
    }
    void OnSettingsButtonClicked(SettingsDialog*, i32, i32 id) override { gameClicks.push_back(id); }
    void OnSeatCleared(i32 seat) override { clearedSeats.push_back(seat); }
    void OnSettingsDropListChosen(SettingsDialog*, i32, i32 item, i32 id) override { choices.push_back({item, id}); }
    void OnPlayersPageBuilt() override { ++pagesBuilt; }
    void ReleaseSettingsPlayer(Player* player) override { released.push_back(player); }

    bool canDiscard = false;
    bool disablesPlayersPage = false;
    bool disablesGamePage = false;
    bool locksChoice = false;
    bool locksCount = false;
    std::function<void(SettingsDialog*, vekTab*)> buildPage;
    std::function<void(SettingsDialog*)> applyPage;
    std::function<bool(SettingsDialog*)> requireNewGame;
    std::vector<bool> newGames;
    std::vector<i32> gameClicks;
    std::vector<i32> clearedSeats;
    std::vector<std::pair<i32, i32>> choices;
    std::vector<Player*> released;
    i32 pagesBuilt = 0;
};

// The shell's answers, with the situations a character was asked to speak recorded.
class RecordingHost : public CharacterHost {
public:
    bool IsSpeechOn(bool) override { return true; }
    bool IsSituationAvailable(i32 characterId, i32 situation, i32 about) override
    {
        asked.push_back({characterId, situation});
        return CharacterHost::IsSituationAvailable(characterId, situation, about);
    }
    std::vector<std::pair<i32, i32>> asked;
};

// A test game whose block the given function fills, and whose statistics reset is Hearts'
// rule when the test asks for it.
class SettingsGameInterface : public TestRoomInterface {
public:
    SettingsGameInterface(const ProvisionalGame& game, void (*init)(u8*)) : TestRoomInterface(game), m_init(init) {}
    bool InitSettings(u8* block) override
    {
        if (!block || !m_init)
            return TestRoomInterface::InitSettings(block);
        m_init(block);
        return true;
    }
    bool ResetStatistics(u8* block) override
    {
        if (block && resetStatistics)
            resetStatistics(block);
        return block != nullptr;
    }
    void (*resetStatistics)(u8*) = nullptr;

private:
    void (*m_init)(u8*);
};

class SettingsTest : public ShellTest {
protected:
    SettingsTest()
    {
        // The packs open when the resource manager is made: register them, then make it again.
        m_app.reset();
        ResourceManager::AddPrfFolder(ProgramFolder().c_str());
        ResourceManager::AddResourceFolder((ProgramFolder() + "/resource").c_str());
        for (const auto& entry : std::filesystem::directory_iterator(ProgramFolder()))
            if (entry.path().extension() == ".prf")
                ResourceManager::AddPrfName(entry.path().filename().c_str());
        m_app = std::make_unique<ShellTestApplication>(m_folder.File("settings.ini"), 12345);
        m_shell = std::make_unique<SettingsShell>();
        m_shell->CopyProductTexts();
        m_shell->Init();
        SetCharacterHost(&host);
        platformHooks.messageBox = [](const char* text, const char* caption, u32) {
            recordedBoxes.push_back({text ? text : "", caption ? caption : ""});
            return answer;
        };
        answer = IDYES;
    }
    ~SettingsTest() override
    {
        CloseSettingsDialog();
        CloseStatisticsDialog();
        Frame();
        SetCharacterHost(nullptr);
    }

    // limits: players min, max, humans min, max, computers min, max.
    void UseGame(std::vector<i32> limits, i32 settingsSize = 32, void (*init)(u8*) = nullptr)
    {
        ProvisionalGame game{"test", limits[0], limits[1], {}, settingsSize, init};
        for (int i = 0; i < 6; ++i)
            game.limits[i] = limits[static_cast<size_t>(i)];
        m_game = std::make_unique<SettingsGameInterface>(game, init);
        m_game->makeRoom = [] { return new SettingsRoom; };
        m_shell->replaced[kGame] = m_game.get();
    }

    SettingsRoom* EnterGame()
    {
        m_shell->NewRoom(kGame);
        m_shell->ChangeRoom(kGame);
        recordedBoxes.clear();
        return static_cast<SettingsRoom*>(room);
    }

    void EnterMainScreen()
    {
        m_shell->NewRoom(1000);
        m_shell->ChangeRoom(1000);
        recordedBoxes.clear();
    }

    // Every seat from the given one on emptied.
    void EmptySeatsFrom(i32 first)
    {
        for (i32 seat = first; seat < m_shell->GetNumSeats(); ++seat)
            m_shell->GetPlayer(seat)->Reset(seat, SEAT_KIND_EMPTY);
    }

    // The logged-in player, with its file written.
    Player& LogInWithFile(const char* name = "Ann", const char* file = "user0.log", i32 seat = 0)
    {
        Player& player = LogIn(name, file, seat);
        for (i32 game = 0; game < m_shell->GetNumGameRooms(); ++game)
            player.SetDefaultGameSettings(game);
        EXPECT_TRUE(player.Save());
        return player;
    }
    // A computer character in a seat.
    void SeatCharacter(i32 seat, i32 characterId)
    {
        Player* player = m_shell->GetPlayer(seat);
        player->Reset(seat, SEAT_KIND_EMPTY);
        player->SetCharacter(characterId);
        player->GetGameSettings()->seatKind = SEAT_KIND_COMPUTER;
    }
    // A human's file that is not seated.
    void WritePlayerFile(const char* name, const char* file)
    {
        Player player;
        player.Reset(1, SEAT_KIND_HUMAN_PICTURE);
        std::snprintf(player.GetGameSettings()->name, PLAYER_NAME_SIZE, "%s", name);
        player.SetUserFileName(file);
        ASSERT_TRUE(player.Save());
    }

    // One frame of the shell: disposed planes go, the planes are drawn.
    void Frame()
    {
        auto* shell = static_cast<SettingsShell*>(m_shell.get());
        shell->DeleteDisposedPlanes();
    }

    // Mouse events at a point of the dialog, in its coordinates.
    static void Send(vekPlane* plane, i32 type, i32 x, i32 y, i32 modifiers = kModLeftButton)
    {
        vekEvent event;
        event.type = type;
        event.x = x;
        event.y = y;
        event.modifiers = modifiers;
        event.plane = plane;
        plane->HandleEvent(&event);
    }
    static void ClickAt(vekPlane* plane, i32 x, i32 y)
    {
        Send(plane, kEventButtonDown, x, y);
        Send(plane, kEventButtonUp, x, y);
    }
    // A click in the middle of the feature's rectangle.
    static void Click(vekPlane* plane, vekFeature* feature)
    {
        ASSERT_NE(feature, nullptr);
        ASSERT_GT(feature->GetWidth(), 0) << "the feature has no picture";
        ClickAt(plane, feature->GetLeft() + feature->GetWidth() / 2, feature->GetTop() + feature->GetHeight() / 2);
    }
    static void MoveTo(vekPlane* plane, i32 x, i32 y) { Send(plane, kEventMouseMove, x, y, 0); }

    static std::string FileBytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::string UserFileBytes(const std::string& name) const { return FileBytes(m_folder.File("data/zelbocards/" + name)); }

    // The whole frame as a PNG in the program folder's review folder.
    // The picture of the screen, and every text of the frontmost dialog checked to fit.
    void WriteReviewPicture(const std::string& name, i32 scale = 1)
    {
        auto* shell = static_cast<SettingsShell*>(m_shell.get());
        for (i32 i = 0; i < shell->GetPlaneCount(); ++i)
            shell->GetPlane(i)->InvalidateAll();
        shell->PresentPlanes();
        FrameBuffer* frame = shell->pMainPlane->GetWindow()->GetFrameBuffer();
        ASSERT_NE(frame, nullptr);
        const std::string folder = ProgramFolder() + "/review";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(WriteFramePng(*frame, folder + "/" + name, scale));
        ASSERT_NE(shell->GetDialog(), nullptr) << name;
        for (const std::string& finding : textfit::FindOverflowsWhileHovering(shell->GetDialog(), name))
            ADD_FAILURE() << finding;
    }

    inline static int answer = IDYES;
    RecordingHost host;
    std::unique_ptr<SettingsGameInterface> m_game;
};

}  // namespace settingstest
