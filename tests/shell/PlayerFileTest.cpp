// Player files: the bytes a save writes, loading them back, a game's block an older version left
// empty, refusing damaged files, fields brought into range, and keeping the old file when a save
// fails or a damaged one is in the way.
#include "games/bridge/table/BridgeSettings.h"
#include "games/canasta/CanastaRecord.h"
#include "games/canasta/CanastaSettings.h"
#include "games/crazyeights/CrazySettings.h"
#include "games/cribbage/CribSettings.h"
#include "games/euchre/EuchreSettings.h"
#include "games/gin/GinSettings.h"
#include "games/gofish/GoFishSettings.h"
#include "games/hearts/HeartsSettings.h"
#include "games/memory/MemorySettings.h"
#include "games/oldmaid/OldMaidRecord.h"
#include "games/oldmaid/OldMaidSettings.h"
#include "games/pinochle/PinochleSettings.h"
#include "games/pitch/PitchSettings.h"
#include "games/poker/table/PokerSettings.h"
#include "games/skat/SkatSettings.h"
#include "games/solitaire/core/SolSettings.h"
#include "games/spades/SpadesRecord.h"
#include "games/tarot/TarotRecord.h"
#include "games/tarot/TarotSettings.h"
#include "games/war/WarSettings.h"
#include "veklib/platform/AtomicFile.h"
#include "support/ShellTestSupport.h"
#include "veklib/platform/VWindow.h"

#include <cmath>
#include <cstring>
#include <limits>

#include <sys/stat.h>

namespace {

// Offsets in the file: the record follows its size word.
constexpr size_t kRecord = 4;
constexpr size_t kProductSizeWord = kRecord + GAME_SETTINGS_SIZE;
constexpr size_t kFirstBlockSizeWord = kProductSizeWord + 4 + 1;

u32 U32At(const std::string& bytes, size_t at)
{
    u32 v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<u32>(static_cast<u8>(bytes.at(at + i))) << (8 * i);
    return v;
}

void PutU32(std::string& bytes, size_t at, u32 v)
{
    for (int i = 0; i < 4; ++i)
        bytes.at(at + i) = static_cast<char>(v >> (8 * i));
}

double F64At(const std::string& bytes, size_t at)
{
    u64 bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<u64>(static_cast<u8>(bytes.at(at + i))) << (8 * i);
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// Where game g's size word lies in a file whose blocks have the given sizes.
size_t BlockSizeWordAt(const std::vector<u32>& sizes, i32 game)
{
    size_t at = kFirstBlockSizeWord;
    for (i32 g = 0; g < game; ++g)
        at += 4 + sizes[g];
    return at;
}

std::vector<u32> ProductBlockSizes()
{
    std::vector<u32> sizes(NUM_GAMES, 0);
    sizes[BRIDGE_GAME_ID] = BRIDGE_SETTINGS_SIZE;
    sizes[CANASTA_GAME_ID] = CANASTA_SETTINGS_SIZE;
    sizes[2] = CRAZY_SETTINGS_SIZE;
    sizes[CRIB_GAME_ID] = CRIB_SETTINGS_SIZE;
    sizes[GIN_GAME_ID] = GIN_SETTINGS_SIZE;
    sizes[EUCHRE_GAME_ID] = EUCHRE_SETTINGS_SIZE;
    sizes[6] = GOFISH_SETTINGS_SIZE;
    sizes[7] = HEARTS_SETTINGS_SIZE;
    sizes[MEMORY_GAME_ID] = MEMORY_SETTINGS_SIZE;
    sizes[OLDMAID_GAME_ID] = OLDMAID_SETTINGS_SIZE;
    sizes[PINOCHLE_GAME_ID] = PINOCHLE_SETTINGS_SIZE;
    sizes[11] = PITCH_SETTINGS_SIZE;
    sizes[POKER_GAME_ID] = POKER_SETTINGS_SIZE;
    sizes[SKAT_GAME_ID] = SKAT_SETTINGS_SIZE;
    sizes[SOL_GAME_ID] = SOL_SETTINGS_SIZE;
    sizes[15] = SPADES_SETTINGS_SIZE;
    sizes[TAROT_GAME_ID] = TAROT_SETTINGS_SIZE;
    sizes[17] = WAR_SETTINGS_SIZE;
    return sizes;
}

ino_t Inode(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

class PlayerFileTest : public ShellTest {
protected:
    void TearDown() override { ResetAtomicFileOps(); }

    std::string SavedNewPlayer()
    {
        MakeShell();
        Player& ann = LogIn("Ann", "user3.log");
        EXPECT_TRUE(ann.Save());
        return ReadUserFile("user3.log");
    }

    std::string UserPath(const std::string& name) const { return m_folder.File("data/" + UserFile(name)); }
};

TEST_F(PlayerFileTest, NewPlayerIsWrittenFieldByFieldAtItsOffsets)
{
    std::string file = SavedNewPlayer();
    const std::vector<u32> sizes = ProductBlockSizes();
    size_t expectedSize = kFirstBlockSizeWord;
    for (u32 size : sizes)
        expectedSize += 4 + size;
    ASSERT_EQ(file.size(), expectedSize);

    EXPECT_EQ(U32At(file, 0), 864u);
    EXPECT_EQ(U32At(file, kRecord + 0), 2u);  // a human with a picture
    EXPECT_EQ(file.substr(kRecord + 4, 4), std::string("Ann\0", 4));
    EXPECT_EQ(file.substr(kRecord + 20, 28), std::string(28, '\0'));
    EXPECT_EQ(U32At(file, kRecord + 48), 0u);
    EXPECT_EQ(file.substr(kRecord + 52, 4), std::string("\x01\x01\x01\x03", 4));
    EXPECT_EQ(F64At(file, kRecord + 56), 1.0);  // no window: the engine's factor
    EXPECT_EQ(file.at(kRecord + 64), 5);
    for (i32 game = 0; game < 256; ++game) {
        // Each game's fewest players: Memory Match and Solitaire 1, the two-handed games 2, Skat 3,
        // Poker 8, the rest 4.
        static const i8 fewest[NUM_GAMES] = {4, 4, 4, 2, 4, 2, 4, 4, 1, 4, 4, 4, 8, 3, 1, 4, 4, 2};
        i32 expectedCount = game < NUM_GAMES ? fewest[game] : 0;
        EXPECT_EQ(file.at(kRecord + 65 + game), expectedCount) << "player count of game " << game;
        EXPECT_EQ(file.at(kRecord + 321 + game), 0) << "preference " << game;
        EXPECT_EQ(file.at(kRecord + 584 + game), game < NUM_GAMES ? 1 : 0) << "getting started " << game;
    }
    EXPECT_EQ(file.at(kRecord + 577), 1);
    EXPECT_EQ(file.substr(kRecord + 578, 2), std::string(2, '\0'));
    EXPECT_EQ(U32At(file, kRecord + 580), 2405004u);
    EXPECT_EQ(U32At(file, kRecord + 840), 3100361u);
    EXPECT_EQ(U32At(file, kRecord + 844), 2800u);
    EXPECT_EQ(U32At(file, kRecord + 848), 0xFFFFFFFFu);
    EXPECT_EQ(file.substr(kRecord + 852, 12), std::string(12, '\0'));

    EXPECT_EQ(U32At(file, kProductSizeWord), 1u);
    u8 hearts[HEARTS_SETTINGS_SIZE] = {};
    InitHeartsSettings(hearts);
    for (i32 game = 0; game < NUM_GAMES; ++game) {
        size_t at = BlockSizeWordAt(sizes, game);
        EXPECT_EQ(U32At(file, at), sizes[game]) << "size word of game " << game;
        if (game == 7) {
            EXPECT_EQ(file.substr(at + 4, sizes[game]), std::string(reinterpret_cast<char*>(hearts), sizeof hearts));
        }
    }
}

TEST_F(PlayerFileTest, ColourFactorFollowsTheDisplayOnceAWindowHasReadIt)
{
    double saved = displayGamma;
    displayGamma = 1.5;
    std::string file = SavedNewPlayer();
    displayGamma = saved;
    EXPECT_EQ(F64At(file, kRecord + 56), 1.5);
}

TEST_F(PlayerFileTest, SaveLoadSaveIsByteIdenticalAndLoadingDoesNotRewrite)
{
    std::string first = SavedNewPlayer();
    Player& ann = *m_shell->GetLoggedInPlayer();
    ann.GetGameSettings()->chattiness = 9;
    ann.GetGameSettings()->preferredCharacter[4] = 1;
    std::snprintf(ann.GetGameSettings()->faceFile, FACE_FILE_NAME_SIZE, "%s", "smiley.fac");
    ann.GetGameBlock(11)[3] = 0x5A;
    ASSERT_TRUE(ann.Save());
    std::string saved = ReadUserFile("user3.log");
    ino_t before = Inode(UserPath("user3.log"));

    Player copy;
    ASSERT_TRUE(copy.Load("user3.log"));
    EXPECT_EQ(Inode(UserPath("user3.log")), before) << "a sound file is not rewritten";
    EXPECT_STREQ(copy.GetGameSettings()->name, "Ann");
    EXPECT_STREQ(copy.GetGameSettings()->faceFile, "smiley.fac");
    EXPECT_EQ(copy.GetGameBlock(11)[3], 0x5A);
    ASSERT_TRUE(copy.Save());
    EXPECT_EQ(ReadUserFile("user3.log"), saved);
    EXPECT_NE(saved, first);
}

TEST_F(PlayerFileTest, AGameBlockAnOlderVersionLeftEmptyTakesItsDefaultsAndTheFileGetsTheBlock)
{
    std::string file = SavedNewPlayer();
    std::vector<u32> sizes = ProductBlockSizes();
    // Pitch's stored options differ from its defaults, so that reading them as stored shows.
    size_t pitchAt = BlockSizeWordAt(sizes, 11) + 4;
    file[pitchAt + 2] = 0x33;
    // Written before the program held Hearts: its block is empty.
    size_t heartsAt = BlockSizeWordAt(sizes, 7);
    PutU32(file, heartsAt, 0);
    file.erase(heartsAt + 4, HEARTS_SETTINGS_SIZE);
    WriteUserFile("user3.log", file);

    Player loaded;
    ASSERT_TRUE(loaded.Load("user3.log"));
    u8 hearts[HEARTS_SETTINGS_SIZE] = {};
    InitHeartsSettings(hearts);
    EXPECT_EQ(std::memcmp(loaded.GetGameBlock(7), hearts, sizeof hearts), 0);
    EXPECT_EQ(loaded.GetGameBlock(11)[2], 0x33);
    EXPECT_STREQ(loaded.GetGameSettings()->name, "Ann");
    std::string upgraded = ReadUserFile("user3.log");
    EXPECT_EQ(upgraded.size(), file.size() + HEARTS_SETTINGS_SIZE);
    EXPECT_EQ(U32At(upgraded, heartsAt), HEARTS_SETTINGS_SIZE);
    EXPECT_TRUE(recordedBoxes.empty());
}

// Damage of every kind: each file is either refused with the message and kept byte for byte,
// or loads with its fields in range; none is written over.
TEST_F(PlayerFileTest, DamagedFilesAreRefusedWithAMessageAndLeftAsTheyAre)
{
    const std::string good = SavedNewPlayer();
    const std::vector<u32> sizes = ProductBlockSizes();
    struct Damage {
        std::string what;
        std::function<void(std::string&)> apply;
    };
    std::vector<Damage> damages = {
        {"record size word past the end", [](std::string& f) { PutU32(f, 0, 0xFFFFFFF0u); }},
        {"name not terminated", [](std::string& f) { f.replace(kRecord + 4, 16, std::string(16, 'A')); }},
        {"face file not terminated", [](std::string& f) { f.replace(kRecord + 20, 28, std::string(28, 'F')); }},
        {"unknown seat kind", [](std::string& f) { PutU32(f, kRecord, 9); }},
        {"4 KB of trailing bytes", [](std::string& f) { f.append(4096, '\x5A'); }},
        {"one trailing byte", [](std::string& f) { f.push_back('\0'); }},
        // A record of another size, the rest of the file as it was.
        {"record 8 bytes longer",
         [](std::string& f) {
             PutU32(f, 0, GAME_SETTINGS_SIZE + 8);
             f.insert(kProductSizeWord, std::string(8, '\x11'));
         }},
        // A game's block longer than the game uses.
        {"Hearts' block 4 bytes longer",
         [&](std::string& f) {
             const size_t at = BlockSizeWordAt(sizes, 7);
             PutU32(f, at, HEARTS_SETTINGS_SIZE + 4);
             f.insert(at + 4, 4, '\x77');
         }},
    };
    // Cut at ten lengths, from inside the first size word to one byte short.
    for (size_t length : {size_t{0} + 3, kRecord, kRecord + 400, kProductSizeWord + 2, kFirstBlockSizeWord,
                          BlockSizeWordAt(sizes, 7) + 4 + HEARTS_SETTINGS_SIZE / 2, BlockSizeWordAt(sizes, 11) + 2,
                          BlockSizeWordAt(sizes, 15) + 4, BlockSizeWordAt(sizes, 17), good.size() - 1})
        damages.push_back({"cut to " + std::to_string(length), [length](std::string& f) { f.resize(length); }});
    // Every size word zeroed and enlarged; a game not built yet has no block to lose, so its
    // zeroed word leaves the file as it was.
    std::vector<std::pair<std::string, size_t>> words = {{"record", 0}, {"product", kProductSizeWord}};
    for (i32 game = 0; game < NUM_GAMES; ++game)
        words.push_back({"game " + std::to_string(game), BlockSizeWordAt(sizes, game)});
    for (const auto& [name, word] : words) {
        const size_t at = word;  // clang 14 cannot capture a structured binding
        if (U32At(good, at) != 0)
            damages.push_back({name + " size word zeroed", [at](std::string& f) { PutU32(f, at, 0); }});
        damages.push_back({name + " size word enlarged", [at](std::string& f) { PutU32(f, at, U32At(f, at) + 1); }});
    }

    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        std::string bad = good;
        damage.apply(bad);
        WriteUserFile("user5.log", bad);
        recordedBoxes.clear();

        Player player;
        player.Reset(2, SEAT_KIND_HUMAN_PICTURE);
        std::snprintf(player.GetGameSettings()->name, PLAYER_NAME_SIZE, "%s", "Before");
        EXPECT_FALSE(player.Load("user5.log"));
        EXPECT_STREQ(player.GetGameSettings()->name, "Before");
        EXPECT_STREQ(player.GetUserFileName(), "");
        ASSERT_EQ(recordedBoxes.size(), 1u);
        EXPECT_NE(recordedBoxes[0].text.find("user5.log"), std::string::npos) << recordedBoxes[0].text;
        EXPECT_EQ(ReadUserFile("user5.log"), bad);
    }
}

TEST_F(PlayerFileTest, FieldsOutOfRangeLoadWithTheirDefaultsAndTheFileIsNotRewritten)
{
    const std::string good = SavedNewPlayer();
    struct Field {
        const char* what;
        size_t at;     // in the file
        u32 value;
        int bytes;
        std::function<bool(const GameSettings&)> inRange;
    };
    const Field fields[] = {
        {"picture past the pictures", kRecord + 48, 5000, 4, [](const GameSettings& s) { return s.pictureIndex == 0; }},
        {"negative picture", kRecord + 48, 0xFFFFFFFFu, 4, [](const GameSettings& s) { return s.pictureIndex == 0; }},
        {"play delay 99", kRecord + 55, 99, 1, [](const GameSettings& s) { return s.playDelay == 3; }},
        {"play delay -1", kRecord + 55, 0xFF, 1, [](const GameSettings& s) { return s.playDelay == 3; }},
        {"chattiness 11", kRecord + 64, 11, 1, [](const GameSettings& s) { return s.chattiness == 5; }},
        {"Hearts for 9 players", kRecord + 65 + 7, 9, 1, [](const GameSettings& s) { return s.playerCount[7] == 4; }},
        {"Cribbage for no one", kRecord + 65 + 3, 0, 1, [](const GameSettings& s) { return s.playerCount[3] == 2; }},
        {"a count past the games", kRecord + 65 + 200, 7, 1, [](const GameSettings& s) { return s.playerCount[200] == 0; }},
        {"sound switch 7", kRecord + 53, 7, 1, [](const GameSettings& s) { return s.soundOn == 1; }},
        {"unknown song", kRecord + 580, 12345, 4, [](const GameSettings& s) { return s.music == 2405004; }},
        {"unknown card back", kRecord + 840, 77, 4, [](const GameSettings& s) { return s.cardBack == 3100361; }},
        {"unknown face set", kRecord + 844, 1, 4, [](const GameSettings& s) { return s.cardFace == 2800; }},
        {"unknown background", kRecord + 848, 42, 4, [](const GameSettings& s) { return s.background == -1; }},
        {"getting-started byte 2", kRecord + 584 + 11, 2, 1,
         [](const GameSettings& s) { return s.showGettingStarted[11] == 1; }},
        {"preference of no character", kRecord + 321 + 255, 1, 1,
         [](const GameSettings& s) { return s.preferredCharacter[255] == 0; }},
    };
    for (const Field& field : fields) {
        SCOPED_TRACE(field.what);
        std::string file = good;
        for (int i = 0; i < field.bytes; ++i)
            file[field.at + i] = static_cast<char>(field.value >> (8 * i));
        WriteUserFile("user5.log", file);
        ino_t before = Inode(UserPath("user5.log"));
        recordedBoxes.clear();
        Player player;
        ASSERT_TRUE(player.Load("user5.log"));
        EXPECT_TRUE(field.inRange(*player.GetGameSettings()));
        EXPECT_STREQ(player.GetGameSettings()->name, "Ann");
        EXPECT_TRUE(recordedBoxes.empty());
        EXPECT_EQ(Inode(UserPath("user5.log")), before);
        EXPECT_EQ(ReadUserFile("user5.log"), file);
    }
    // A colour factor that is not a number, or none the colours can take, is the display's.
    for (double factor : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -2.0, 0.0,
                          1e300}) {
        SCOPED_TRACE(factor);
        std::string file = good;
        u64 bits = 0;
        std::memcpy(&bits, &factor, sizeof bits);
        for (int i = 0; i < 8; ++i)
            file[kRecord + 56 + i] = static_cast<char>(bits >> (8 * i));
        WriteUserFile("user5.log", file);
        Player player;
        ASSERT_TRUE(player.Load("user5.log"));
        EXPECT_EQ(player.GetGameSettings()->colorFactor, displayGamma);
        EXPECT_EQ(ReadUserFile("user5.log"), file);
    }
}

TEST_F(PlayerFileTest, ANewFileInTheWayOfADamagedOneKeepsItUnderTheDamagedSuffix)
{
    std::string damaged = SavedNewPlayer();
    damaged.resize(900);
    WriteUserFile("user3.log", damaged);
    Player& ann = *m_shell->GetLoggedInPlayer();
    ASSERT_TRUE(ann.Save());
    EXPECT_EQ(ReadUserFile("user3.log.damaged"), damaged);
    Player copy;
    EXPECT_TRUE(copy.Load("user3.log"));
    // A second damaged file of that name keeps the first copy too.
    WriteUserFile("user3.log", "junk");
    ASSERT_TRUE(ann.Save());
    EXPECT_EQ(ReadUserFile("user3.log.damaged"), damaged);
    EXPECT_EQ(ReadUserFile("user3.log.damaged2"), "junk");
    // A sound file is written over as always, with no copy.
    ASSERT_TRUE(ann.Save());
    EXPECT_FALSE(UserFileExists("user3.log.damaged3"));
}

TEST_F(PlayerFileTest, AnEmptyFileIsDeletedAndAMissingOneLeavesThePlayerAsItWas)
{
    MakeShell();
    WriteUserFile("user6.log", "");
    Player player;
    player.Reset(1, SEAT_KIND_HUMAN_PICTURE);
    EXPECT_FALSE(player.Load("user6.log"));
    EXPECT_FALSE(UserFileExists("user6.log"));
    EXPECT_FALSE(player.Load("user7.log"));
    EXPECT_EQ(player.GetGameSettings()->seatKind, SEAT_KIND_HUMAN_PICTURE);
    EXPECT_TRUE(recordedBoxes.empty());
}

TEST_F(PlayerFileTest, AFailedSaveAnswersFalseAndKeepsThePreviousFile)
{
    const std::string previous = SavedNewPlayer();
    Player& ann = *m_shell->GetLoggedInPlayer();
    ann.GetGameSettings()->chattiness = 1;
    struct Fault {
        const char* what;
        void (*install)();
    };
    const Fault faults[] = {
        {"write", [] { atomicFileOps.write = [](const void*, size_t, size_t, std::FILE*) -> size_t { return 0; }; }},
        {"flush", [] { atomicFileOps.flush = [](std::FILE*) { return -1; }; }},
        {"rename", [] { atomicFileOps.rename = [](const char*, const char*) { return -1; }; }},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        recordedBoxes.clear();
        fault.install();
        EXPECT_FALSE(ann.Save());
        ResetAtomicFileOps();
        EXPECT_EQ(ReadUserFile("user3.log"), previous);
        ASSERT_EQ(recordedBoxes.size(), 1u);
        EXPECT_NE(recordedBoxes[0].text.find("user3.log"), std::string::npos);
    }
    EXPECT_TRUE(ann.Save());
    EXPECT_NE(ReadUserFile("user3.log"), previous);
}

TEST_F(PlayerFileTest, OnlyUserFileNamesAreLoadedOrSaved)
{
    for (const char* good : {"user0.log", "user9.log", "user10.log", "user99.log"})
        EXPECT_TRUE(Player::IsUserFileName(good)) << good;
    for (const char* bad : {"", "user.log", "user100.log", "user07.log", "user-1.log", "user1.log.bak", "user1.logx",
                            "../user1.log", "sub/user1.log", "User1.log", "user1.LOG"})
        EXPECT_FALSE(Player::IsUserFileName(bad)) << bad;
    MakeShell();
    Player player;
    player.Reset(0, SEAT_KIND_HUMAN_PICTURE);
    EXPECT_FALSE(player.Load("../user1.log"));
    player.SetUserFileName("../x.log");
    EXPECT_FALSE(player.Save());
    EXPECT_FALSE(m_folder.Exists("data/x.log"));
}

TEST_F(PlayerFileTest, FindUserFileMatchesTheExactName)
{
    MakeShell();
    LogIn("Walter", "user4.log").Save();
    LogIn("Ann", "user12.log").Save();
    char found[USER_FILE_NAME_SIZE] = "junk";
    EXPECT_TRUE(FindUserFile("Ann", found));
    EXPECT_STREQ(found, "user12.log");
    EXPECT_FALSE(FindUserFile("ann", found));
    EXPECT_STREQ(found, "");
    EXPECT_FALSE(FindUserFile(nullptr, found));
}

}  // namespace
