// The card shell's tables: the games, rooms by number, texts, characters, looks, the main screen
// and the resource packs it registers.
#include "shell/CreditsRoom.h"
#include "shell/MainScreenRoom.h"
#include "shell/Character.h"
#include "shell/MenuRecords.h"
#include "shell/RoomInterface.h"
#include "shell/Startup.h"
#include "support/ShellTestSupport.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <set>
#include <string>

namespace {

// The value of a key of assets/style.ini, lower case.
std::string StyleSheetValue(const std::string& key)
{
    // The variable names the root of the source tree. Without it the current directory is used, so
    // a run started from that root finds the sheet too. If the file can't be opened the loop body
    // does not run and the result is the empty string.
    const char* source = std::getenv("ZELBO_SOURCE_DIR");
    std::ifstream sheet(std::string(source ? source : ".") + "/assets/style.ini");
    for (std::string line; std::getline(sheet, line);) {
        std::istringstream words(line);
        std::string name, equals, value;
        // Three words parted by white space are needed, so a line written as "name=value" is
        // passed over, and a value of several words gives just its first one. The key is compared
        // with its case.
        if (words >> name >> equals >> value && name == key && equals == "=") {
            // std::tolower is undefined for negative values other than EOF, so the character goes
            // through unsigned char first. Lower case lets the value compare equal to colours
            // printed with %02x.
            for (char& c : value)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return value;
        }
    }
    // A key that is absent and a sheet that can't be read end here alike. Neither can equal a
    // "#rrggbb" colour, so the comparing test fails instead of passing on nothing.
    return "";
}

// The shell is made in the constructor, so it is there before SetUp and the test body run. Google
// Test builds a new fixture for each test, so a room or a player set in one test is not met in the
// next.
class CardShellTest : public ShellTest {
protected:
    CardShellTest() { MakeShell(); }

    // Gives a std::string, so that EXPECT_EQ against a plain character pointer compares the
    // characters and not the addresses.
    std::string Text(i32 number) { return GetText(number); }
};

TEST_F(CardShellTest, EveryGameHasItsIdKeyAndTextBase)
{
    const struct {
        i32 game;
        const char* key;
        i32 textBase;
    } games[] = {{0, "brdg", 3111000},   {1, "cana", 3115000},  {2, "crazy", 3108000}, {3, "crib", 3102000},
                 {4, "euchre", 3107000}, {5, "gin", 3106000},   {6, "gfish", 3114000}, {7, "heart", 3103000},
                 {8, "mem", 3113000},    {9, "oldmd", 3105000}, {10, "pnchl", 3112000}, {11, "pitch", 3116000},
                 {12, "poker", 3110000}, {13, "skat", 3118000}, {14, "sol", 3101000},  {15, "spade", 3104000},
                 {16, "tarot", 3117000}, {17, "war", 3109000}};
    // A wrong count ends the test here, since the rows below are looked up by game number from 0
    // to 17.
    ASSERT_EQ(m_shell->GetNumberOfGames(), 18);
    EXPECT_EQ(m_shell->GetNumGameRooms(), 18);
    for (const auto& g : games) {
        SCOPED_TRACE(g.key);
        RoomInterface* game = m_shell->GetRoomInterface(g.game);
        ASSERT_NE(game, nullptr);
        EXPECT_STREQ(game->GetKeyName(), g.key);
        // Solitaire's help follows the solitaire game chosen: Klondike's page for a new player.
        EXPECT_EQ(m_shell->GetGameTextBase(g.game), g.game == 14 ? 30 : g.textBase);
        // The title is read at the row's own base for game 14 as well, where the help base is 30:
        // its title stays at 3101000.
        EXPECT_EQ(Text(g.textBase), game->GetTitle());
        // The buffer has to hold the longest title with its terminator, because the copy is
        // compared with the whole title and a cut one would fail.
        char title[64];
        m_shell->CopyGameTitle(g.game, title, sizeof title);
        EXPECT_STREQ(title, game->GetTitle());
        // Having no packs can be told in three ways: no list, a list whose first entry is null, or
        // a first entry that is the empty string. The tests stand in this order because each one
        // makes the next dereference valid.
        RoomNameList packs = game->GetPrfFiles();
        EXPECT_TRUE(!packs || !packs[0] || !packs[0][0]) << "no game brings packs of its own";
        // Only a provisional interface is asked for a room, and it must answer null. Any other
        // interface may really build one, and nothing here would delete it.
        if (dynamic_cast<ProvisionalRoomInterface*>(game)) {
            EXPECT_EQ(game->CreateRoom(), nullptr) << "a game's room comes with its own interface";
        }
        // Both calls get a null pointer to fill, so the answer false has to come without writing
        // through it.
        EXPECT_FALSE(game->GetPlayerLimits(nullptr, -1));
        EXPECT_FALSE(game->InitSettings(nullptr));
    }
    EXPECT_EQ(m_shell->GetGameTextBase(7), 3103000);
    EXPECT_EQ(m_shell->GetNumSeats(), 8) << "Poker seats eight";
    // The list is cleared so that the count below covers just the two lookups that follow: room
    // 1000, which is no game, and game 18, one past the last.
    recordedAsserts.clear();
    EXPECT_EQ(m_shell->GetGameTextBase(1000), 0);
    EXPECT_EQ(m_shell->GetRoomInterface(18), nullptr);
    EXPECT_EQ(Asserts("false"), 2);
    // The number -1 stands for the current room, so with room 11 current the answer is that game's
    // base, 3116000.
    m_shell->SetCurrentRoomNum(11);
    EXPECT_EQ(m_shell->GetGameTextBase(-1), 3116000);
}

TEST_F(CardShellTest, TheTrickGamesKeepTheirSettingsBlocks)
{
    // The sizes are written out as numbers, so a change to the size of a settings block shows up
    // here as a failure.
    EXPECT_EQ(m_shell->GetGameSettingsSize(7), 32);
    EXPECT_EQ(m_shell->GetGameSettingsSize(11), 28);
    EXPECT_EQ(m_shell->GetGameSettingsSize(15), 44);
    EXPECT_EQ(m_shell->GetGameSettingsSize(12), 16);
    EXPECT_EQ(m_shell->GetGameSettingsSize(0), 24);
    i32 limits[NUM_PLAYER_LIMITS] = {};
    LogIn("Ann");
    m_shell->GetPlayerLimits(7, limits, -1);
    const i32 hearts[NUM_PLAYER_LIMITS] = {4, 4, 4, 1, 1, 3, 3};
    // The arrays are compared as a whole, so an entry past the seven written values would have to
    // be 0. A failure does not tell which entry differs.
    EXPECT_EQ(std::memcmp(limits, hearts, sizeof limits), 0);
    // The same array is filled again. The call has to overwrite what the first one left, for
    // example 4, 4, 4 with 8, 2, 8.
    m_shell->GetPlayerLimits(12, limits, -1);
    const i32 poker[NUM_PLAYER_LIMITS] = {8, 2, 8, 1, 1, 1, 7};
    EXPECT_EQ(std::memcmp(limits, poker, sizeof limits), 0);
}

TEST_F(CardShellTest, RoomsByNumber)
{
    TestRoomInterface hearts(ProvisionalGame{"heart", 4, 4, {4, 4, 1, 1, 3, 3}, 0, nullptr});
    CardRoom* made = nullptr;
    // The pointer is noted while the room is made, so the test can tell that CreateRoom hands back
    // this very object and not another CardRoom.
    hearts.makeRoom = [&] { return made = new CardRoom; };
    // The shell now holds the address of a local object, so the slot has to be emptied again
    // before this test returns.
    m_shell->replaced[7] = &hearts;

    Room* heartsRoom = m_shell->CreateRoom(7);
    EXPECT_EQ(heartsRoom, made);
    // cardRoom follows the kind of room made last: it points to a game's room or lobby, and it is
    // null after a shell screen or after a number that gives no room.
    EXPECT_EQ(cardRoom, made);
    // CreateRoom passes ownership to its caller, so the test deletes what it gets before it asks
    // for the next room.
    delete heartsRoom;
    // The shell's screens are made by the shell; none of them is a game room.
    for (i32 number : {1000, 1001, 1002, 1100}) {
        Room* screen = m_shell->CreateRoom(number);
        EXPECT_NE(screen, nullptr) << number;
        EXPECT_EQ(cardRoom, nullptr);
        delete screen;
    }
    // The assignment sits inside the cast to keep the pointer for the delete below. The result of
    // the cast is only compared with null, to learn the type of the screen.
    EXPECT_NE(dynamic_cast<MainScreenRoom*>(room = m_shell->CreateRoom(1000)), nullptr);
    delete room;
    EXPECT_NE(dynamic_cast<ExitScreenRoom*>(room = m_shell->CreateRoom(1100)), nullptr);
    delete room;
    // A number no game has is asked of every game: Solitaire makes its lobby for 19.
    Room* lobby = m_shell->CreateRoom(19);
    EXPECT_NE(lobby, nullptr);
    EXPECT_EQ(cardRoom, lobby);
    delete lobby;
    // Neither a game nor the shell has a room for these numbers. The answer is null, and cardRoom
    // must not keep the lobby deleted just before.
    for (i32 number : {20, -5}) {
        EXPECT_EQ(m_shell->CreateRoom(number), nullptr) << number;
        EXPECT_EQ(cardRoom, nullptr);
    }
    m_shell->replaced[7] = nullptr;
}

TEST_F(CardShellTest, ProductTextsAndPacks)
{
    EXPECT_STREQ(productName, Text(3100000).c_str());
    EXPECT_STREQ(productTitle, Text(3100001).c_str());
    EXPECT_STREQ(productWindowTitle, Text(3100002).c_str());
    EXPECT_STREQ(productIniFileName, Text(3100004).c_str());
    EXPECT_STREQ(productHelpFileName, Text(3100005).c_str());
    EXPECT_STREQ(productMovieFileName, Text(3100006).c_str());
    EXPECT_STREQ(productDataPackName, "Zelbo Card Games 5.prf");
    EXPECT_STREQ(m_shell->GetPrfName(), "Zelbo Card Games 5.prf");

    // The folders and packs are compared by index from 0, so entries registered earlier would
    // shift them. The tables are emptied first.
    ClearResourceTables();
    m_shell->AddResourceFolders();
    m_shell->AddPrfFolders();
    m_shell->AddPrfFiles();
    EXPECT_STREQ(ResourceManager::GetResourceFolder(0), ".\\resource");
    EXPECT_STREQ(ResourceManager::GetResourceFolder(1), ".\\");
    // A null at index 2 shows that exactly two folders were registered.
    EXPECT_EQ(ResourceManager::GetResourceFolder(2), nullptr);
    EXPECT_STREQ(ResourceManager::GetPrfFolder(0), ".\\resource");
    EXPECT_STREQ(ResourceManager::GetPrfFolder(1), ".\\");
    EXPECT_EQ(ResourceManager::GetPrfFolder(2), nullptr);
    std::vector<std::string> packs;
    // There is no count to ask for: the list ends at the first null name, which also ends the
    // loop.
    for (i32 i = 0; const char* name = ResourceManager::GetPrfName(i); ++i)
        packs.push_back(name);
    std::vector<std::string> expected = {"optional.prf", "bonus.prf", "fonts.prf", "habits.prf",
                                         "Zelbo Card Games 5.prf"};
    // One pack per computer character, named after the last word of its name.
    for (i32 i = 0; i < m_shell->GetNumAICharacters(); ++i) {
        // The last word starts after the last blank, so "Old Tom" would give "Tom.prf". In a name
        // without a blank rfind returns npos, npos + 1 wraps to 0, and the whole name is used.
        std::string name = m_shell->GetCharacterName(m_shell->GetAICharacterId(i));
        expected.push_back(name.substr(name.rfind(' ') + 1) + ".prf");
    }
    // Comparing the vectors checks the order as well as the names: the fixed packs come first,
    // then the characters in the order of their index.
    EXPECT_EQ(packs, expected);
}

TEST_F(CardShellTest, MessageTextsNameTheProductAndTheCurrentGame)
{
    // The file gives texts 3100001 and 3103000 known words and adds a probe with both marks: %P
    // stands for the product title and %g for the title of the current game.
    m_folder.Write("expand.txt", "PRODUCT_TITLE 3100001 Cards Inc\nHEARTS_TITLE 3103000 Hearts\nPROBE 77 [%P %g]\n");
    ASSERT_TRUE(LoadStringsFromFile(m_folder.File("expand.txt").c_str()));
    // The product strings are copies of texts, so they are taken again once the new title has been
    // loaded.
    m_shell->CopyProductTexts();
    m_shell->SetCurrentRoomNum(1000);
    // Room 1000 is not a game, so %g turns into nothing, while the blank in front of it stays.
    EXPECT_STREQ(GetText(77), "[Cards Inc ]");
    m_shell->SetCurrentRoomNum(7);
    EXPECT_STREQ(GetText(77), "[Cards Inc Hearts]");
}

TEST_F(CardShellTest, ComputerCharacters)
{
    // The ids are not in number order. Index 2 holds id 6, and id 6 must lead back to index 2. Id
    // 11 is left out of the list, which the lookup further down relies on.
    const i32 ids[] = {0, 1, 6, 2, 3, 4, 7, 5, 12, 8, 9, 10};
    ASSERT_EQ(m_shell->GetNumAICharacters(), 12);
    for (i32 i = 0; i < 12; ++i) {
        EXPECT_EQ(m_shell->GetAICharacterId(i), ids[i]);
        EXPECT_EQ(m_shell->GetAICharacterIndex(ids[i]), i);
    }
    recordedAsserts.clear();
    // The two failures differ: a bad index gives -1, but an unknown id gives 0, which is also the
    // proper index of id 0. Only the assertion tells these two apart.
    EXPECT_EQ(m_shell->GetAICharacterId(12), -1);
    EXPECT_EQ(m_shell->GetAICharacterIndex(11), 0);
    EXPECT_EQ(Asserts("false"), 2);
    EXPECT_EQ(m_shell->GetCharacterName(0), Text(2200022));
    EXPECT_EQ(m_shell->GetCharacterName(24), Text(2200065));
    // Ids outside 0 to 24 get an empty string and no assertion, which is why the count checked
    // below is still 2.
    EXPECT_STREQ(m_shell->GetCharacterName(25), "");
    EXPECT_STREQ(m_shell->GetCharacterName(-1), "");
    EXPECT_EQ(Asserts("false"), 2) << "an unnamed id is no fault";
    // The command is 100046 plus the id, so id 24 has 100070, and command 100050 leads back to id
    // 4. The numbers 100045 and 100071 lie just outside that range and give -1.
    EXPECT_EQ(m_shell->GetCharacterMenuCommand(0), 100046);
    EXPECT_EQ(m_shell->GetCharacterMenuCommand(24), 100070);
    EXPECT_EQ(m_shell->GetCharacterMenuCommand(25), -1);
    EXPECT_EQ(m_shell->GetCharacterOfMenuCommand(100050), 4);
    EXPECT_EQ(m_shell->GetCharacterOfMenuCommand(100071), -1);
    EXPECT_EQ(m_shell->GetCharacterOfMenuCommand(100045), -1);
    // Eight bytes leave room for seven characters and the terminator, so a longer name has to be
    // cut to its first seven.
    char name[8];
    m_shell->CopyCharacterName(1, name, sizeof name);
    EXPECT_EQ(std::string(name), Text(2200025).substr(0, 7));
}

TEST_F(CardShellTest, CharacterViewsComeFromTheCharacterTable)
{
    // In a row stand the id, a flag for facing views and the first view. Id 5 has the flag, so its
    // two directions are 4000 and 4001, while id 2 has just 5000. The row with id -1 ends the
    // table.
    const CharacterInfo table[] = {{5, 1, 4000}, {2, 0, 5000}, {-1, 0, 0}};
    // The table put in place is a local array, so the old pointer is kept and set back before the
    // array goes away.
    const CharacterInfo* saved = characterTable;
    characterTable = table;
    EXPECT_EQ(m_shell->GetCharacterIndex(2), 1);
    EXPECT_EQ(m_shell->GetCharacterView(5, true), 4000);
    EXPECT_EQ(m_shell->GetCharacterView(5, false), 4001);
    EXPECT_EQ(m_shell->GetCharacterViewByFacing(2, false), 5000);
    EXPECT_TRUE(m_shell->HasCharacterFacingViews(5));
    EXPECT_FALSE(m_shell->HasCharacterFacingViews(2));
    recordedAsserts.clear();
    // An unknown id falls back to index 0, the first row, and reports one assertion.
    EXPECT_EQ(m_shell->GetCharacterIndex(9), 0);
    EXPECT_EQ(Asserts("false"), 1);
    characterTable = saved;
}

TEST_F(CardShellTest, CardBacksAndTheirNames)
{
    ASSERT_EQ(m_shell->GetNumCardBacks(), 28);
    // The first two backs stand apart. From index 2 on the view is 3100350 plus the index less 2,
    // so index 27 gives 3100350 + 25 = 3100375.
    EXPECT_EQ(m_shell->GetCardBack(0), 3100300);
    EXPECT_EQ(m_shell->GetCardBack(1), 3100301);
    EXPECT_EQ(m_shell->GetCardBack(2), 3100350);
    EXPECT_EQ(m_shell->GetCardBack(27), 3100375);
    // In the rows from 3100350 up the text number is 36 below the view. The 3117050 backs share
    // their names with the plain ones: 3117052 and 3100304 both use text 3100342.
    const struct {
        i32 view;
        i32 text;
    } names[] = {{3100350, 3100314}, {3100362, 3100326}, {3100375, 3100339}, {3100300, 3100340},
                 {3100301, 3100341}, {3100302, 3100346}, {3100303, 3100347}, {3100304, 3100342},
                 {3100307, 3100345}, {3100308, 3100348}, {3100309, 3100349}, {3117050, 3100346},
                 {3117051, 3100347}, {3117052, 3100342}, {3117055, 3100345}, {3117056, 3100348},
                 {3117057, 3100349}};
    for (const auto& n : names) {
        const char* name = m_shell->GetCardBackName(n.view);
        // The null check has to stop the test, because comparing a null pointer with a std::string
        // is undefined.
        ASSERT_NE(name, nullptr) << n.view;
        EXPECT_EQ(name, Text(n.text)) << n.view;
    }
    recordedAsserts.clear();
    // An unknown back has a null name, unlike an unknown character with its empty string. These
    // two lookups and index 28 below make the three assertions.
    EXPECT_EQ(m_shell->GetCardBackName(3100310), nullptr);
    EXPECT_EQ(m_shell->GetCardBackName(3117058), nullptr);
    EXPECT_EQ(m_shell->GetCardBack(28), 0);
    EXPECT_EQ(Asserts("false"), 3);
}

TEST_F(CardShellTest, TheFrenchTarotRoomHasItsOwnBacksAndNoFaceChoice)
{
    Player& ann = LogIn("Ann");
    ann.GetGameSettings()->cardBack = 3100352;
    EXPECT_TRUE(m_shell->HasCardFaceChoice());
    EXPECT_EQ(m_shell->GetCardBackView(), 3100352);
    // Entering room 16 changes the table behind the same calls: eight backs from 3117050 on take
    // the place of the 28.
    m_shell->SetCurrentRoomNum(16);
    EXPECT_EQ(m_shell->GetNumCardBacks(), 8);
    EXPECT_EQ(m_shell->GetCardBack(0), 3117050);
    EXPECT_EQ(m_shell->GetCardBack(7), 3117057);
    EXPECT_FALSE(m_shell->HasCardFaceChoice());
    // The view shown here is the room's own. It is neither Ann's saved 3100352 nor one of the
    // eight backs in the list.
    EXPECT_EQ(m_shell->GetCardBackView(), 3117060);
    m_shell->SetCardBackView(3117053);
    EXPECT_EQ(ann.GetGameSettings()->cardBack, 3100352) << "a back chosen there is not kept";
    recordedAsserts.clear();
    // Index 8 is valid in the usual table of 28 but lies one past the end of this room's eight.
    EXPECT_EQ(m_shell->GetCardBack(8), 0);
    EXPECT_EQ(Asserts("false"), 1);
    // Once another room is current, choosing a back writes to the player's settings again.
    m_shell->SetCurrentRoomNum(7);
    m_shell->SetCardBackView(3100360);
    EXPECT_EQ(ann.GetGameSettings()->cardBack, 3100360);
}

TEST_F(CardShellTest, CardFaces)
{
    const i32 faces[] = {2800, 27694, 3150003, 27127, 3150000, 3150002};
    const i32 names[] = {3100350, 3100351, 3100352, 3100353, 3100354, 3100355};
    ASSERT_EQ(m_shell->GetNumCardFaces(), 6);
    for (i32 i = 0; i < 6; ++i) {
        EXPECT_EQ(m_shell->GetCardFace(i), faces[i]);
        EXPECT_EQ(m_shell->GetCardFaceName(faces[i]), Text(names[i]));
        // The sets numbered from 3150000 up keep their cards as cels of a single view, here
        // 3150003, 3150000 and 3150002.
        EXPECT_EQ(m_shell->IsSingleViewCardFace(faces[i]), faces[i] >= 3150000);
    }
    // Set 3150001 is not among the six on offer, yet it still has a name, the same text as
    // 3150002.
    EXPECT_EQ(m_shell->GetCardFaceName(3150001), Text(3100355));
    recordedAsserts.clear();
    EXPECT_EQ(m_shell->GetCardFaceName(2801), nullptr);
    EXPECT_EQ(m_shell->GetCardFace(6), 0);
    EXPECT_EQ(Asserts("false"), 2);

    Player& ann = LogIn("Ann");
    ann.GetGameSettings()->cardFace = 27127;
    // A room may prescribe its face set. While room 9 is current its 3150000 goes before Ann's
    // 27127, and in room 7 her own choice counts again.
    struct ForcedFaces : TestRoomInterface {
        using TestRoomInterface::TestRoomInterface;
        i32 GetCardFaceStyle() override { return 3150000; }
    } forced(ProvisionalGame{"faces", 4, 4, {4, 4, 1, 1, 3, 3}, 0, nullptr});
    m_shell->replaced[9] = &forced;
    m_shell->SetCurrentRoomNum(9);
    EXPECT_EQ(m_shell->GetEffectiveCardFace(), 3150000);
    m_shell->SetCurrentRoomNum(7);
    EXPECT_EQ(m_shell->GetEffectiveCardFace(), 27127);
    m_shell->replaced[9] = nullptr;
}

TEST_F(CardShellTest, BackgroundsAndPlayerPictures)
{
    ASSERT_EQ(m_shell->GetNumBackgrounds(), 27);
    EXPECT_EQ(m_shell->GetBackground(0), 2300000);
    EXPECT_EQ(m_shell->GetBackground(26), 2300026);
    EXPECT_EQ(m_shell->GetBackground(27), -1);
    EXPECT_EQ(m_shell->GetBackgroundName(2300004), Text(2300004));
    // The preview of a background is numbered 500 above the picture itself.
    EXPECT_EQ(m_shell->GetBackgroundPreview(2300026), 2300526);
    recordedAsserts.clear();
    EXPECT_EQ(m_shell->GetBackgroundName(2300027), nullptr);
    EXPECT_EQ(m_shell->GetBackgroundPreview(2299999), 0);
    EXPECT_EQ(Asserts("false"), 2);

    Player& ann = LogIn("Ann");
    ann.GetGameSettings()->background = 2300011;
    EXPECT_EQ(m_shell->GetBackgroundPicture(), 2300011);
    // While this flag is set the player's choice of 2300011 is passed over and 2300004 is shown.
    // It is cleared again so that the setting counts in the draws below.
    dataInProgramFolder = true;
    EXPECT_EQ(m_shell->GetBackgroundPicture(), 2300004);
    dataInProgramFolder = false;
    // A setting of -1 asks for a random background.
    ann.GetGameSettings()->background = -1;
    std::set<i32> seen;
    for (i32 i = 0; i < 200; ++i) {
        i32 picture = m_shell->GetBackgroundPicture();
        EXPECT_GE(picture, 2300000);
        EXPECT_LE(picture, 2300026);
        seen.insert(picture);
    }
    // Even draws would show nearly all 27 pictures in 200 calls, so more than 10 leaves wide room
    // for chance. A picture picked once and kept would give a single entry and fail.
    EXPECT_GT(seen.size(), 10u) << "a random background on each call";

    const struct {
        i32 index;
        i32 first;
        i32 second;
    } pictures[] = {{0, 1012027, 1012027}, {2, 1012039, 1012040}, {52, 1012065, 1012065},
                    {53, 1012072, 1012072}, {89, 1012165, 1012165}, {90, 0, 0}, {-1, 0, 0}};
    EXPECT_EQ(m_shell->GetNumPlayerPictures(), 90);
    for (const auto& p : pictures) {
        // The record starts with sevens, so the zeros expected for index 90 and -1 show that it
        // was written to and not just left alone. A picture without a second view repeats its
        // first one.
        PlayerPictureRecord record{7, 7};
        m_shell->GetPlayerPicture(&record, p.index);
        EXPECT_EQ(record.firstView, p.first) << p.index;
        EXPECT_EQ(record.secondView, p.second) << p.index;
    }
    EXPECT_EQ(m_shell->GetPlayerPictureView(5, true), 1012003);
    EXPECT_EQ(m_shell->GetPlayerPictureView(5, false), 1012004);
}

TEST_F(CardShellTest, MainScreenButtons)
{
    // The 20 buttons are the 18 games, whose id equals their index, and two more with the ids 2000
    // and 2001.
    ASSERT_EQ(m_shell->GetNumMainScreenButtons(), 20);
    const struct {
        i32 i;
        i32 id;
        i32 cel;
        i32 overlay;
        i32 hover;
        i32 altHover;
    } rows[] = {{0, 0, 10, 1, 8306, 8306},   {2, 2, 30, 3, 83011, 83011}, {13, 13, 34, 4, 8303, 8306},
                {14, 14, 0, 0, 8301, 8301},  {18, 2000, 38, 6, 8308, 8309}, {19, 2001, 36, 5, 8308, 8309}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.i);
        EXPECT_EQ(m_shell->GetMainScreenButtonId(r.i), r.id);
        EXPECT_EQ(m_shell->GetMainScreenButtonCel(r.i), r.cel);
        EXPECT_EQ(m_shell->GetMainScreenButtonOverlayCel(r.i), r.overlay);
        EXPECT_EQ(m_shell->GetMainScreenButtonRolloverSound(r.i), r.hover);
        EXPECT_EQ(m_shell->GetMainScreenButtonAltRolloverSound(r.i), r.altHover);
        EXPECT_EQ(m_shell->GetMainScreenButtonView(r.i), 3100053);
        EXPECT_EQ(m_shell->GetMainScreenButtonPressSound(r.i), 8300);
    }
    for (i32 i = 0; i < 18; ++i)
        EXPECT_EQ(m_shell->GetMainScreenButtonId(i), i) << "the games in id order";
    EXPECT_EQ(m_shell->GetMainScreenButtonId(20), -1);
    EXPECT_EQ(m_shell->GetMainScreenButtonCel(20), -1);
    // The point starts away from 0, 0, so that a call which leaves it untouched for a bad index
    // would be noticed.
    ShellPoint point{9, 9};
    m_shell->GetMainScreenButtonPosition(&point, 20);
    EXPECT_EQ(point.x, 0);
    EXPECT_EQ(point.y, 0);
    EXPECT_EQ(m_shell->GetFaceMakerButtonIndex(), 19);
}

TEST_F(CardShellTest, MenusAndMusic)
{
    EXPECT_EQ(m_shell->GetMenuItemView(0), 3300005);
    EXPECT_EQ(m_shell->GetMenuItemView(3), 3300008);
    EXPECT_EQ(m_shell->GetMenuItemView(4), 0);
    EXPECT_EQ(m_shell->GetSubMenuItemView(0), 3300005);
    EXPECT_EQ(m_shell->GetSubMenuItemView(1), 0);
    ShellPoint bar{};
    m_shell->GetMenuBarPosition(&bar);
    EXPECT_EQ(bar.x, 0);
    EXPECT_EQ(bar.y, 455);
    const MenuItemRecord* items = m_shell->GetProductMenuItemDefs();
    ASSERT_NE(items, nullptr);
    // The item with id -1 ends the list, so the product adds two entries to the menu.
    EXPECT_EQ(items[0].id, 3100000);
    EXPECT_EQ(items[0].textId, 600040);
    EXPECT_EQ(items[1].id, 3100001);
    EXPECT_EQ(items[1].textId, 600004);
    EXPECT_EQ(items[1].subMenuId, -1);
    EXPECT_EQ(items[2].id, -1);

    const i32 tracks[] = {2405004, 2405010, 2405003, 2405002, 2405006, 2405005, 2405007,
                          2405008, 2405001, 2405000, 2405015, 2405016, 2405017};
    // The play order does not follow the track numbers, so it is compared entry by entry.
    ASSERT_EQ(m_shell->GetNumMusicTracks(), 13);
    for (i32 i = 0; i < 13; ++i)
        EXPECT_EQ(m_shell->GetMusicTrack(i), tracks[i]);
    recordedAsserts.clear();
    EXPECT_EQ(m_shell->GetMusicTrack(13), 0);
    EXPECT_EQ(Asserts("false"), 1);
}

TEST_F(CardShellTest, LeavingForTheMainScreenFromTheProductMenu)
{
    m_shell->SetCurrentRoomNum(1002);
    EXPECT_FALSE(m_shell->DoProductMenuCommand(3100001, 100000));
    EXPECT_EQ(m_shell->GetNewRoomNum(), 1000);
    // The first command left a request for room 1000. Changing rooms settles it, so the -1 below
    // shows that command 3100000 asks for no room of its own.
    m_shell->ChangeRoom(1002);
    EXPECT_FALSE(m_shell->DoProductMenuCommand(3100000, 100000));
    EXPECT_EQ(m_shell->GetNewRoomNum(), -1);
}

TEST_F(CardShellTest, TheShellsGenericAnswers)
{
    EXPECT_STREQ(m_shell->GetKeyName(8), Text(500025).c_str());
    EXPECT_STREQ(m_shell->GetKeyName(13), Text(500026).c_str());
    EXPECT_STREQ(m_shell->GetKeyName(27), Text(500027).c_str());
    EXPECT_STREQ(m_shell->GetKeyName(32), Text(500028).c_str());
    EXPECT_STREQ(m_shell->GetKeyName(1), Text(500030).c_str());
    EXPECT_STREQ(m_shell->GetKeyName('A'), "");
    EXPECT_STREQ(m_shell->GetTitleFormat(), Text(500031).c_str());
    EXPECT_STREQ(m_shell->GetQuitMessage(), Text(500032).c_str());
    EXPECT_STREQ(m_shell->GetQuitTitle(), Text(500033).c_str());
    // The etched colours are the style sheet's, as "#rrggbb".
    i32 r = 0, g = 0, b = 0;
    // One '#', six hex digits and the terminator fill the eight bytes exactly, for parts from 0 to
    // 255.
    char colour[8];
    m_shell->GetDialogShadowColor(&r, &g, &b);
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", r, g, b);
    EXPECT_EQ(StyleSheetValue("etch_shadow"), colour);
    m_shell->GetDialogHighlightColor(&r, &g, &b);
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", r, g, b);
    EXPECT_EQ(StyleSheetValue("etch_highlight"), colour);
    EXPECT_EQ(m_shell->GetMenuItemIconView(), 3300009);
    EXPECT_EQ(m_shell->GetMenuItemMarkView(), 3300010);
    EXPECT_EQ(m_shell->GetStatisticsView(), 3300209);
    EXPECT_EQ(m_shell->GetMenuFont(), 31);
    // The qualified call goes past the override, so the base answer of 2 can be seen beside the
    // card shell's 31.
    EXPECT_EQ(m_shell->Shell::GetMenuFont(), 2);
    EXPECT_EQ(m_shell->GetSizeOfProductSpecificSettings(), 1);
}

}  // namespace

namespace {

// A game that takes the statistics ids it is given.
class StatisticsGame : public TestRoomInterface {
public:
    // The log is held by reference and shared by several games, so the vector has to outlive them.
    StatisticsGame(i32 takes, std::vector<i32>& seen)
        : TestRoomInterface(ProvisionalGame{"stats", 4, 4, {4, 4, 1, 1, 3, 3}, 0, nullptr}), m_iTakes(takes),
          m_seen(seen)
    {
    }
    bool SelectStatistics(i32 textId) override { return Offer(textId); }
    bool OnStatisticsSpinBoxChanged(i32 id) override { return Offer(id); }
    bool OnStatisticsCheckBoxChanged(i32 id) override { return Offer(id); }

private:
    bool Offer(i32 id)
    {
        // What is logged is the game's own number and not the id offered. The log therefore tells
        // which games were asked, and in what order.
        m_seen.push_back(m_iTakes);
        return id == m_iTakes;
    }
    i32 m_iTakes;
    std::vector<i32>& m_seen;
};

TEST_F(CardShellTest, StatisticsAreOfferedInGameOrderUntilOneTakesThem)
{
    std::vector<i32> seen;
    StatisticsGame first(10, seen), second(20, seen), third(30, seen);
    m_shell->replaced[2] = &first;
    m_shell->replaced[5] = &second;
    m_shell->replaced[9] = &third;
    // The first game refuses 20 and the second takes it, so the third is not asked and 30 stays
    // out of the log. Other games leave no mark there.
    m_shell->SelectStatistics(20);
    EXPECT_EQ(seen, (std::vector<i32>{10, 20}));
    seen.clear();
    // Nobody takes 99, so the offer passes through all three.
    m_shell->OnStatisticsSpinBoxChanged(99);
    EXPECT_EQ(seen, (std::vector<i32>{10, 20, 30}));
    seen.clear();
    // A check box comes with its game number, so only game 9 is asked, even though it does not
    // take id 1.
    m_shell->OnStatisticsCheckBoxChanged(1, 9);
    EXPECT_EQ(seen, (std::vector<i32>{30}));
    // The three games are locals, so their slots are emptied before they are destroyed.
    for (i32 game : {2, 5, 9})
        m_shell->replaced[game] = nullptr;
}

}  // namespace
