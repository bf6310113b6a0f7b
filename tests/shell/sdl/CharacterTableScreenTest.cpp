// A table of three computer characters and a picture seat in the real window (on an X server
// when the test runs under Xvfb), with the built art and speech: a character blinks, one runs a
// habit, one speaks a line with its mouth moving, and the plate of the seat to move flashes until
// the turn passes on. A screenshot of the frame is kept in the build folder.
#include "shell/Character.h"
#include "shell/CharacterHost.h"
#include "shell/CharacterInfo.h"
#include "shell/CharacterScript.h"
#include "base/MessageTexts.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "shell/SpeechInstances.h"
#include "veklib/SceneSupport.h"
#include "veklib/platform/FrameBuffer.h"
#include "veklib/platform/Resource.h"
#include "veklib/platform/ResourceManager.h"
#include "veklib/platform/TSprite.h"
#include "veklib/platform/VTimer.h"
#include "veklib/platform/VWindow.h"
#include "veklib/platform/sdl/Application.h"
#include "veklib/vekPlane.h"
#include "veklib/vekRoom.h"

#include <gtest/gtest.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr i32 kPlate = 2300602;
constexpr i32 kPicture = 1012038;
constexpr i32 kGameRoom = 7;

// The room's answers for a game table.
class TableHost : public CharacterHost {
public:
    i32 GetPlayerPictureView(i32, bool) override { return kPicture; }
    bool IsSpeechOn(bool) override { return true; }
    i32 GetChattiness() override { return 5; }
    bool IsGameRoom(i32 room) override { return room == kGameRoom; }
    i32 GetPlaqueView(bool highlighted) override { return highlighted ? kPlate + 1 : kPlate; }
    Character* GetCharacterToMove() override { return toMove; }

    Character* toMove = nullptr;
};

// Views take their sprites from the application's resource manager.
TSprite* GetSprite(ResourceManager* manager, i32 number, const char*)
{
    manager = manager ? manager : application->GetResourceManager();
    Resource* resource = number > 0 ? manager->GetResource(kResourceTypeTEX, static_cast<u32>(number)) : nullptr;
    TSprite* sprite = dynamic_cast<TSprite*>(resource);
    if (resource && !sprite)
        manager->ReleaseResource(resource);
    return sprite;
}

void ReleaseSprite(ResourceManager* manager, TSprite* sprite)
{
    (manager ? manager : application->GetResourceManager())->ReleaseResource(sprite);
}

bool WritePng(const std::string& path, FrameBuffer* frame)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool ok = png && info && setjmp(png_jmpbuf(png)) == 0;
    if (ok) {
        png_init_io(png, file);
        png_set_IHDR(png, info, frame->GetWidth(), frame->GetHeight(), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        std::vector<png_byte> row(static_cast<size_t>(frame->GetWidth()) * 3);
        for (i32 y = 0; y < frame->GetHeight(); ++y) {
            const u8* p = frame->GetRow(y);
            for (i32 x = 0; x < frame->GetWidth(); ++x, p += 4) {
                row[static_cast<size_t>(x) * 3] = p[2];
                row[static_cast<size_t>(x) * 3 + 1] = p[1];
                row[static_cast<size_t>(x) * 3 + 2] = p[0];
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return ok;
}

class CharacterTableScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "runs on an X server (the xvfb entry of this folder)";
        m_folder = std::getenv("ZELBO_PROGRAM_DIR") ? std::getenv("ZELBO_PROGRAM_DIR") : ".";
        ASSERT_TRUE(LoadStringsFromFile((m_folder + "/strings.txt").c_str()));
        ResourceManager::AddResourceFolder((m_folder + "/resource").c_str());
        ResourceManager::AddPrfFolder(m_folder.c_str());
        ResourceManager::AddPrfName("Zelbo Card Games 5.prf");
        ResourceManager::AddPrfName("fonts.prf");
        application = &m_app;
        m_app.Init();
        SetCharacterHost(&m_host);
        SetSpriteSource({&GetSprite, &ReleaseSprite});
        m_shell = new scene::SceneShell;
        m_shell->Init();
        m_shell->SetCurrentRoomNum(kGameRoom);
        m_room = new vekRoom;
        m_room->Init();
        m_room->SetPicture(2300004);
    }
    void TearDown() override
    {
        if (!m_shell)
            return;
        m_characters.clear();
        m_players.clear();
        delete m_shell;
        SetSpriteSource({});
        SetCharacterHost(nullptr);
        m_app.Shutdown();
        application = nullptr;
        ResourceManager::ClearResourceFolders();
        ResourceManager::ClearPrfFolders();
        ResourceManager::ClearPrfNames();
        FreeStrings();
    }

    Character* Seat(i32 kind, i32 id, i32 x, i32 y)
    {
        m_players.push_back(std::make_unique<Player>());
        Player* player = m_players.back().get();
        player->GetGameSettings()->seatKind = kind;
        player->SetCharacter(id);
        std::snprintf(player->GetGameSettings()->name, PLAYER_NAME_SIZE, "%s",
                      id >= 0 ? FindCharacterInfo(id)->displayName : "Sam");
        m_characters.push_back(std::make_unique<Character>());
        Character* c = m_characters.back().get();
        c->Init(player, nullptr, true);
        c->SetPosition(x, y);
        c->Show(false, 0);
        return c;
    }
    u32 Milliseconds() const { return m_app.GetTimer()->GetMilliseconds(); }

    std::string m_folder;
    Application m_app;
    TableHost m_host;
    scene::SceneShell* m_shell = nullptr;
    vekRoom* m_room = nullptr;
    std::vector<std::unique_ptr<Player>> m_players;
    std::vector<std::unique_ptr<Character>> m_characters;
};

}  // namespace

TEST_F(CharacterTableScreenTest, CharactersBlinkRunHabitsSpeakAndThePlateOfTheSeatToMoveFlashes)
{
    Character* rosa = Seat(SEAT_KIND_COMPUTER, 0, 80, 150);         // West: blinks
    Character* gus = Seat(SEAT_KIND_COMPUTER, 2, 270, 40);          // North: speaks
    Character* luna = Seat(SEAT_KIND_COMPUTER, 12, 460, 150);       // East: a habit
    Character* human = Seat(SEAT_KIND_HUMAN_PICTURE, -1, 270, 330); // South: a picture
    m_host.toMove = luna;
    ASSERT_NE(rosa->GetFigurePart()->GetSprite(), nullptr) << "the built art is in " << m_folder << "/resource";
    EXPECT_EQ(rosa->GetFigurePart()->GetLastCel(), 12);
    const i32 line = GetSpeechBase(2) + 100 * 1050;  // GENERIC_I_INTRODUCE_MYSELF
    const CharacterHabit& habit = FindCharacterInfo(12)->habits[0];

    std::set<i32> rosaCels, gusMouths, humanCels;
    std::set<bool> lunaPlate;
    bool habitSeen = false, plateStopped = true, shot = false;
    const u32 start = Milliseconds();
    bool lineStarted = false, habitStarted = false, turnPassed = false;
    for (u32 now = start; now - start < 6500; now = Milliseconds()) {
        const u32 t = now - start;
        if (!lineStarted && t > 300) {
            gus->PlayLine(line, nullptr, 0);
            lineStarted = true;
        }
        if (!habitStarted && t > 800) {
            luna->DoHabit(habit.resource, 0, nullptr);
            habitStarted = true;
        }
        if (!turnPassed && t > 4500) {
            m_host.toMove = human;
            turnPassed = true;
        }
        m_shell->Doit();
        rosaCels.insert(rosa->GetFacePart()->GetCel());
        humanCels.insert(human->GetFacePart()->GetCel());
        if (gus->IsTalking() && gus->GetFacePart()->IsVisible())
            gusMouths.insert(gus->GetFacePart()->GetCel());
        habitSeen = habitSeen || luna->IsDoingHabit();
        if (!turnPassed)
            lunaPlate.insert(luna->GetPlaque()->IsHighlighted());
        else if (t > 4600)
            plateStopped = plateStopped && !luna->GetPlaque()->IsHighlighted();
        if (!shot && luna->IsDoingHabit() && gus->IsTalking() && gusMouths.size() > 2) {
            std::filesystem::create_directories(m_folder + "/screenshots");
            EXPECT_TRUE(WritePng(m_folder + "/screenshots/character-table.png",
                                 m_shell->pMainPlane->GetWindow()->GetFrameBuffer()));
            shot = true;
        }
    }
    EXPECT_TRUE(rosaCels.count(10)) << "the eyes closed in a blink within six seconds";
    EXPECT_TRUE(habitSeen);
    EXPECT_GE(gusMouths.size(), 4u) << "the mouth moved through several shapes";
    EXPECT_EQ(lunaPlate, (std::set<bool>{false, true}));
    EXPECT_TRUE(plateStopped);
    EXPECT_EQ(luna->GetPlaque()->GetView(), kPlate);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(human->GetFacePart()->IsVisible());
}
