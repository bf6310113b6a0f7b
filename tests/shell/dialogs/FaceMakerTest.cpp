// The face maker over the built face packs: its piece lists from damaged and well-formed ini
// text, new and random faces, saving (also failing to), loading, deleting, paging, nudging, and
// pictures of the editor and of random faces for review.
#include "veklib/platform/AtomicFile.h"
#include "shell/FMResourceManager.h"
#include "shell/FaceFiles.h"
#include "shell/FaceMakerDialog.h"
#include "shell/FaceMakerFace.h"
#include "shell/SaveFaceDialog.h"
#include "shell/ShellDialogs.h"
#include "base/RandomNumbers.h"
#include "base/MessageBox.h"
#include "base/Assert.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/Resource.h"
#include "veklib/platform/FrameBuffer.h"
#include "veklib/platform/Paths.h"
#include "veklib/platform/PngFile.h"
#include "veklib/platform/VWindow.h"
#include "veklib/vekButton.h"
#include "veklib/vekEvent.h"
#include "veklib/vekRoom.h"

#include "support/FramePng.h"
#include "support/ShellTestSupport.h"
#include "support/TextFit.h"

#include <cerrno>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Asking the shell for this room trips its "room" assertion, which the fixture's destructor
// accepts as the one expected report.
constexpr i32 kNoSuchRoom = 1050;

// A resource type is four characters, so the three letters are filled up with a blank.
// AddIniResource files its texts under it.
constexpr u32 kIniType = MakeResourceType('I', 'N', 'I', ' ');

// Answers for the coming message boxes, first in, first out. A test fills it before the action
// that asks; once it is empty, a box is answered with IDOK. It stands outside the fixture because
// the hook that reads it captures nothing.
std::deque<int> boxAnswers;

// The feature buttons are numbered in the order of the features, so a button's id is its feature
// added to the first id. TORSO gives kFirstFeature itself.
i32 FeatureId(i32 feature) { return static_cast<i32>(FaceMakerDialog::kFirstFeature) + feature; }

// The folder and pack tables are static and outlive a fixture, so they are emptied before and
// after each test. Otherwise a test without packs would find those of the test before it.
void ClearTables()
{
    ResourceManager::ClearPrfFolders();
    ResourceManager::ClearResourceFolders();
    ResourceManager::ClearPrfNames();
}

// A variable that is set but empty counts as unset: both give the current folder.
std::string ProgramFolder()
{
    const char* folder = std::getenv("ZELBO_PROGRAM_DIR");
    return folder && *folder ? folder : ".";
}

// A card shell with the user's folder, the program's texts and, when asked, the built face packs.
class FaceMakerFixture : public ::testing::Test {
protected:
    // XDG_DATA_HOME points into the temporary folder, so the user folder of these tests is
    // data/zelbocards below it and the real one stays untouched. Without packs, the face maker has
    // just the pieces that a test writes or adds itself.
    explicit FaceMakerFixture(bool withPacks = true) : m_home("XDG_DATA_HOME", m_folder.File("data").c_str())
    {
        ClearTables();
        if (withPacks) {
            ResourceManager::AddPrfFolder(ProgramFolder().c_str());
            for (const char* pack : {"Zelbo Card Games 5.prf", "fonts.prf", "1000000.prf", "1000001.prf",
                                     "1000002.prf", "1000003.prf", "1000004.prf"})
                ResourceManager::AddPrfName(pack);
        }
        const char* source = std::getenv("ZELBO_SOURCE_DIR");
        // There is no fallback here: without the variable or the strings file the test is marked
        // as failed, though the set-up goes on.
        EXPECT_TRUE(source && LoadStringsFromFile((std::string(source) + "/assets/strings.txt").c_str()));
        m_folder.Write("settings.ini", "[Settings]\nSkipMovie=1\n");
        recordedBoxes.clear();
        recordedAsserts.clear();
        boxAnswers.clear();
        // Stands in for the real message box, which would wait for a user. It records the text and
        // caption, a null one as an empty string, and gives the next answer from the queue.
        platformHooks.messageBox = [](const char* text, const char* caption, u32) {
            recordedBoxes.push_back({text ? text : "", caption ? caption : ""});
            if (boxAnswers.empty())
                return IDOK;
            const int answer = boxAnswers.front();
            boxAnswers.pop_front();
            return answer;
        };
        // Failed assertions are collected here instead of being judged at once. The destructor
        // goes through them at the end.
        SetAssertObserver([](const char* expression, const char*, int) { recordedAsserts.push_back(expression); });
        m_app = std::make_unique<ShellTestApplication>(m_folder.File("settings.ini"), 777);
        m_app->UseTestClock();
        m_shell = std::make_unique<TestCardShell>();
        m_shell->CopyProductTexts();
        m_shell->Init();
        // The tests bring their own room: the shell's first room change makes none (no room has
        // this number) instead of the main screen.
        m_shell->NewRoom(kNoSuchRoom);
        // The folder is named first and created afterwards, because EnsureFaceFolder takes no path
        // and works on the one set before it.
        faces = GetUserFolder() + "faces";
        SetFaceFolder(faces.c_str());
        EnsureFaceFolder();
        // The choice of ini resource is remembered for the whole run. Forgetting it makes each
        // test begin as a fresh start of the program would.
        ResetFaceMakerIniResource();
    }
    ~FaceMakerFixture() override
    {
        // A test may stop at a failed assertion with both dialogs still open, so they are closed
        // here whatever happened. The save dialog goes before the face maker it belongs to.
        CloseSaveFaceDialog();
        CloseFaceMaker();
        Tick();  // disposed dialogs go at the end of a frame
        // The shell without rooms of its own reports each room it cannot make; nothing else.
        for (const std::string& expression : recordedAsserts)
            EXPECT_EQ(expression, "room");
        // Taken down in reverse of the set-up: the shell's objects, then the shell, then the
        // application it runs in.
        m_shell->DeleteGameObjects();
        m_shell.reset();
        m_app.reset();
        // The file operations, the assertion observer and the message box hook are shared by the
        // whole process. They are put back here, so that a test that stops with a failing rename
        // in place does not pass it on to the next.
        ResetAtomicFileOps();
        ResetFaceMakerIniResource();
        SetFaceFolder("");
        SetAssertObserver(nullptr);
        platformHooks.messageBox = nullptr;
        ClearTables();
        FreeStrings();
    }

    // One count is one frame. The clock moves on by 17 before the shell runs, so each frame sees a
    // later time than the one before.
    void Tick(i32 count = 1)
    {
        for (i32 i = 0; i < count; ++i) {
            m_app->clock.Advance(17);
            m_shell->Doit();
        }
    }
    // Puts a face file into the face folder without the face maker, so no listener hears of it and
    // no player record changes. The length is passed along because the record may hold zero bytes,
    // at which a plain C string would end.
    void WriteFaceFile(const std::string& name, const FaceData& data)
    {
        u8 bytes[FACE_DATA_SIZE];
        StoreFaceData(data, bytes);
        m_folder.Write("data/zelbocards/faces/" + name, std::string(reinterpret_cast<char*>(bytes), sizeof bytes));
    }
    bool FaceExists(const std::string& name) const { return std::filesystem::exists(faces + "/" + name); }
    // Gives -1 for a file that is not there. The error code keeps file_size from throwing, so a
    // missing file fails the comparison instead of breaking off the test.
    i64 FaceSize(const std::string& name) const
    {
        std::error_code e;
        const auto size = std::filesystem::file_size(faces + "/" + name, e);
        return e ? -1 : static_cast<i64>(size);
    }
    // Returns the global pointer that ShowFaceMaker sets. It is null when the face maker refuses
    // to open, so tests that depend on the packs check it first.
    FaceMakerDialog* Open()
    {
        ShowFaceMaker(nullptr);
        return faceMakerDialog;
    }
    // A click of the mouse at a point of the dialog, as the window hands it on; the test brings
    // a room that hands on the events.
    void ClickAt(FaceMakerDialog* dialog, i32 x, i32 y)
    {
        for (i32 type : {kEventMouseMove, kEventButtonDown, kEventButtonUp}) {
            vekEvent event;
            event.type = type;
            event.x = dialog->GetX() + x;
            event.y = dialog->GetY() + y;
            event.modifiers = type == kEventMouseMove ? 0 : kModLeftButton;
            // The plane is looked up with window coordinates, and the event is then made relative
            // to the plane found. With the dialog at 100 and x = 20, the lookup uses 120, and a
            // plane at 100 receives 20. The main plane's events keep the window's coordinates.
            event.plane = m_shell->GetEventPlane(event.x, event.y, m_shell->pMainPlane->GetWindow());
            if (event.plane && event.plane != m_shell->pMainPlane) {
                event.x -= event.plane->GetX();
                event.y -= event.plane->GetY();
            }
            m_shell->HandleEvent(&event);
        }
        Tick();
    }
    // Sends the characters straight to the name box, one key press each, so the save dialog must
    // be open. The box itself decides which of them it takes.
    void Type(const char* text)
    {
        for (const char* p = text; *p; ++p) {
            vekEvent event;
            event.type = kEventKeyPress;
            event.keyCode = static_cast<u8>(*p);
            saveFaceDialog->GetNameBox()->HandleEvent(&event);
        }
    }
    // Hands the key directly to one plane, past the shell and the room, so it works without a
    // room.
    void PressKey(vekPlane* plane, u8 key)
    {
        vekEvent event;
        event.type = kEventKeyPress;
        event.keyCode = key;
        event.plane = plane;
        plane->HandleEvent(&event);
    }
    // Resets the shell's own player at the seat and returns it by reference, so seating someone
    // else there later changes the same object. Without a face the seat gets the picture kind and
    // an empty face name.
    Player& SeatHuman(i32 seat, const char* userFile, const char* face)
    {
        Player* player = m_shell->GetPlayer(seat);
        player->Reset(seat, face ? SEAT_KIND_HUMAN_FACE : SEAT_KIND_HUMAN_PICTURE);
        player->SetUserFileName(userFile);
        // A name longer than the field is cut so that its closing zero still fits.
        std::snprintf(player->GetGameSettings()->faceFile, FACE_FILE_NAME_SIZE, "%s", face ? face : "");
        return *player;
    }
    // Collects the message text of each recorded box in the order shown, not the captions.
    std::vector<std::string> Captions() const
    {
        std::vector<std::string> texts;
        for (const RecordedBox& box : recordedBoxes)
            texts.push_back(box.text);
        return texts;
    }

    // Members are built from the top down and destroyed from the bottom up. The environment
    // setting needs the folder's path, so the folder stands first; it also outlasts the shell and
    // the application that use its files.
    TempFolder m_folder;
    ScopedEnv m_home;
    std::unique_ptr<ShellTestApplication> m_app;
    std::unique_ptr<TestCardShell> m_shell;
    std::string faces;
};

// Starts without the face packs, so the piece lists come from what a test writes with WriteIni or
// adds with AddIniResource. The piece numbers can then be small made-up ones.
class FaceIniFixture : public FaceMakerFixture {
protected:
    FaceIniFixture() : FaceMakerFixture(false) {}
    void WriteIni(const std::string& text) { m_folder.Write("data/zelbocards/faces/facemaker.ini", text); }
    // Adds the text as a resource of the running application, where FMResourceManager looks before
    // it turns to the file in the face folder.
    void AddIniResource(u32 number, const std::string& text)
    {
        ResourceManager* manager = application->GetResourceManager();
        manager->AddResource(new Resource(kIniType, number, text.data(), text.size(), manager));
    }
};

}  // namespace

// A torso's value is its own resource number followed by the clothing keys it can wear, singly or
// as ranges. The number is not part of the result: "1100000 1-3 7" gives 1, 2, 3 and 7. What
// cannot be read is passed over, and the references after it still count.
TEST(FaceMakerIniTest, ClothingReferencesSkipWhatIsMalformedAndNeverOverrun)
{
    // One character more than the longest reference that is taken. The case with 48 zeros lies
    // just inside the limit, and is read but names key 0.
    const std::string tooLong(49, '1');
    struct Case {
        std::string value;
        std::vector<i32> keys;
    } cases[] = {
        {"1100000 1-3 7", {1, 2, 3, 7}},
        {"1100000 5", {5}},
        {"1100000", {}},
        {"", {}},
        {"1100000  2 3", {2, 3}},   // the second blank ends an empty token
        {"1100000 2  3", {2, 3}},   // so do two between references: nothing twice
        {"1100000 3-1", {}},        // a reversed range
        {"1100000 1-1", {1}},
        {"1100000,4\t5", {4, 5}},   // any one character after the number, any white space between
        {"1100000 abc 2", {2}},
        {"1100000 1- -3 2-x 4", {4}},
        {"1100000 0 -0 6", {6}},    // no key below 1
        {"1100000 " + tooLong + " 8", {8}},
        {"1100000 " + std::string(48, '0') + " 9", {9}},  // 48 characters fit, but name no key
        {"1100000 99999999999 10", {10}},                 // an overflowing number names none
    };
    // The trace prints the value under test, since a failure in this loop would otherwise not tell
    // which case it came from.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ParseClothingReferences(c.value.c_str()), c.keys);
    }
    // A huge range reads a bounded number of keys.
    EXPECT_EQ(ParseClothingReferences("1 1-200000000").size(), 1000u);
}

// Lists are numbered from 1 and end at the first number missing. TORSO jumps from 3 to 5, so 800
// is not read, and HEAD lacks 3, so 40 is not read.
TEST_F(FaceIniFixture, ListsEndAtTheFirstGapAndDamagedValuesAddNothing)
{
    WriteIni("[TORSO]\n1=500 1-2 4\n2=600 3\n3=700\n5=800\n"
             "[CLOTHING]\n1=51\n2=52\n3=53\n4=0\n"
             "[HEAD]\n1=10\n2=20\n4=40\n"
             "[NOSE]\n1=abc\n2=5\n"
             "[LEYE]\n1=31\n[REYE]\n1=41\n");
    FMResourceManager manager;
    EXPECT_TRUE(manager.HasResources());
    EXPECT_EQ(manager.GetResourceCount(TORSO, 0), 3);
    EXPECT_EQ(manager.GetResourceCount(HEAD, 0), 2);
    EXPECT_EQ(manager.GetResourceCount(NOSE, 0), 0);  // the first value reads as 0
    // Torso 500 names the keys 1-2 and 4, which are 51, 52 and 0. The 0 is no piece, so two
    // remain.
    EXPECT_EQ(manager.GetResourceCount(CLOTHING, 500), 2);  // key 4 is 0
    EXPECT_EQ(manager.GetResource(CLOTHING, 1, 500), 52);
    // Torso 600 names just key 3, so its index 0 is 53. Clothes are counted within a torso's own
    // list, not within the [CLOTHING] section.
    EXPECT_EQ(manager.GetResource(CLOTHING, 0, 600), 53);
    // Torso 700 names no keys, so it is a known torso with nothing to wear.
    EXPECT_EQ(manager.GetResourceCount(CLOTHING, 700), 0);
    EXPECT_EQ(manager.GetResourceCount(CLOTHING, 999), 0);  // no such torso
    EXPECT_EQ(manager.GetResource(CLOTHING, 0, 999), -1);
    // HEAD holds 10 and 20, so index 2 is one past its end.
    EXPECT_EQ(manager.GetResource(HEAD, 2, 0), -1);
    EXPECT_EQ(manager.GetResource(HEAD, -1, 0), -1);
    EXPECT_EQ(manager.GetResource(NOSE, 0, 0), -1);
    // An empty list still gives index 0 here. Looking that index up gives -1, as the line above
    // shows, so a caller has to check the resource and not the index.
    EXPECT_EQ(manager.GetRandomIndex(NOSE, 0), 0);
    // The reverse of GetResource: from the piece's number back to its place, which is 1 for the
    // second head. A number that is not listed gives -1.
    EXPECT_EQ(manager.FindResourceIndex(HEAD, 20, 0), 1);
    EXPECT_EQ(manager.FindResourceIndex(HEAD, 30, 0), -1);
    // A feature number without a list, 12 here and -1 below, is answered with -1 as well.
    EXPECT_EQ(manager.FindResourceIndex(12, 10, 0), -1);
    EXPECT_EQ(manager.GetResource(-1, 0, 0), -1);
}

// With neither a resource nor a file there is nothing to choose from. The user gets one message
// box, and faceMakerDialog stays null.
TEST_F(FaceIniFixture, NoListAnywhereRefusesTheFaceMaker)
{
    FMResourceManager manager;
    EXPECT_FALSE(manager.HasResources());
    ShowFaceMaker(nullptr);
    EXPECT_EQ(faceMakerDialog, nullptr);
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].text, GetText(500104));
    EXPECT_EQ(recordedBoxes[0].caption, GetText(3100001));
}

// Three sources offer a different first head: 1 in the file, 8 in resource 1000008 and 5 in
// resource 1000005. The 8 shows that the resources come before the file and 1000008 before
// 1000005.
TEST_F(FaceIniFixture, TheIniResourcesAreTriedInOrderAndCopiedOnceARun)
{
    WriteIni("[HEAD]\n1=1\n");
    AddIniResource(1000008, "[HEAD]\n1=8\n2=88\n");
    AddIniResource(1000005, "[HEAD]\n1=5\n");
    {
        // The block ends this manager before the next one is made. What the second still knows is
        // therefore kept outside the objects.
        FMResourceManager manager;
        EXPECT_EQ(manager.GetResource(HEAD, 0, 0), 8);
        EXPECT_EQ(GetFaceMakerIniResource(), 1000008);
    }
    // The chosen resource has replaced the text that the test had put into the file.
    EXPECT_EQ(m_folder.Read("data/zelbocards/faces/facemaker.ini"), "[HEAD]\n1=8\n2=88\n");
    // A copy changed afterwards is not written again in this run.
    WriteIni("[HEAD]\n1=1\n");
    {
        FMResourceManager manager;
        // Still 8 although the file now says 1: while a resource is in use, the pieces are read
        // from it and not from its copy.
        EXPECT_EQ(manager.GetResource(HEAD, 0, 0), 8);
    }
    EXPECT_EQ(m_folder.Read("data/zelbocards/faces/facemaker.ini"), "[HEAD]\n1=1\n");
}

// 1000009 is added first and still loses, so the order of adding does not decide which resource is
// taken.
TEST_F(FaceIniFixture, ResourceZeroComesFirstThen1000009)
{
    AddIniResource(1000009, "[HEAD]\n1=9\n");
    AddIniResource(0, "[HEAD]\n1=100\n");
    FMResourceManager first;
    EXPECT_EQ(first.GetResource(HEAD, 0, 0), 100);
}

TEST_F(FaceIniFixture, WithoutResourcesTheFileInTheFaceFolderIsRead)
{
    WriteIni("[GLASSES]\n1=77\n");
    FMResourceManager manager;
    EXPECT_EQ(manager.GetResource(GLASSES, 0, 0), 77);
    // The number is 0 when the pieces came from the file.
    EXPECT_EQ(GetFaceMakerIniResource(), 0);
}

// The 115 hair pieces fill 14 pages of eight and leave three for a fifteenth. Pages count from 0
// inside the dialog but from 1 on their labels. The resource numbers repeat after twelve pieces,
// which shows that equal ones are still counted singly.
TEST_F(FaceIniFixture, PagingSlidesTheTenPageNumbersAndStopsAtTheEnds)
{
    std::string ini = "[TORSO]\n1=1100000 1\n[CLOTHING]\n1=1110000\n[HEAD]\n1=1120000\n[HAIR]\n";
    for (i32 i = 1; i <= 115; ++i)
        ini += std::to_string(i) + "=" + std::to_string(1150000 + 10 * (i % 12)) + "\n";
    WriteIni(ini);
    FaceMakerDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // Checking a feature's button is what brings up its page, so the page count below is that of
    // the hair.
    dialog->GetFeatureGroup()->CheckID(FeatureId(HAIR));
    ASSERT_EQ(dialog->GetCurrentFeature(), HAIR);
    EXPECT_EQ(dialog->GetPageCount(), 15);
    // The frames lie between the back of the hair and its front.
    EXPECT_EQ(dialog->GetFrameGroup()->GetButton(0)->GetPriority(), 6);
    EXPECT_EQ(dialog->GetPieceButton(0)->GetThumbnail(2)->GetPriority(), 5);
    EXPECT_EQ(dialog->GetPieceButton(0)->GetThumbnail(0)->GetPriority(), 7);
    vekButton* previous = dialog->GetButton(FaceMakerDialog::kPreviousPage);
    vekButton* next = dialog->GetButton(FaceMakerDialog::kNextPage);
    EXPECT_FALSE(previous->IsEnabled());
    EXPECT_TRUE(next->IsEnabled());
    for (i32 i = 0; i < 10; ++i)
        dialog->OnButtonClicked(FaceMakerDialog::kNextPage);
    // Page 10 is the eleventh. Ten numbers are shown at a time, so the row has slid by one and now
    // reads 2 to 11.
    EXPECT_EQ(dialog->GetPage(), 10);
    vekRadioButtonGroup* numbers = dialog->GetPageNumberGroup();
    for (i32 k = 0; k < 10; ++k) {
        EXPECT_STREQ(numbers->GetButton(k)->GetLabelText(), std::to_string(k + 2).c_str());
        // The ids slide together with the labels: the button that reads "2" has the id of page 1.
        // A click on it can then be turned into a page without knowing how far the row has moved.
        EXPECT_EQ(numbers->GetButton(k)->GetId(), FaceMakerDialog::kFirstPageNumber + 1 + k);
    }
    // The page shown is the last of the row, page 10 in a row that starts at page 1.
    EXPECT_EQ(numbers->GetCheckedIndex(), 9);
    // A page number inside the window keeps the window.
    dialog->OnButtonClicked(FaceMakerDialog::kFirstPageNumber + 3);
    // Page 3 lies within the pages 1 to 10 of the row, so the row still starts with "2".
    EXPECT_EQ(dialog->GetPage(), 3);
    EXPECT_STREQ(numbers->GetButton(0)->GetLabelText(), "2");
    // The last page: three pieces, the rest hidden, and no further page.
    for (i32 i = 0; i < 20; ++i)
        dialog->OnButtonClicked(FaceMakerDialog::kNextPage);
    // From page 3 it takes eleven steps to page 14; the other nine clicks find no further page and
    // change nothing.
    EXPECT_EQ(dialog->GetPage(), 14);
    EXPECT_FALSE(next->IsEnabled());
    // 14 * 8 = 112 pieces lie on the pages before, so the buttons 0 to 2 hold the last three and
    // button 3 is hidden.
    EXPECT_TRUE(dialog->GetPieceButton(2)->IsVisible());
    EXPECT_FALSE(dialog->GetPieceButton(3)->IsVisible());
    EXPECT_STREQ(numbers->GetButton(9)->GetLabelText(), "15");
    for (i32 i = 0; i < 20; ++i)
        dialog->OnButtonClicked(FaceMakerDialog::kPreviousPage);
    EXPECT_EQ(dialog->GetPage(), 0);
    EXPECT_STREQ(numbers->GetButton(0)->GetLabelText(), "1");
    // Leafing through pages does not count as a change to the face.
    EXPECT_FALSE(dialog->IsModified());
}

// The clothes are looked up with the torso's resource number because each torso has its own list
// of them. Torsos and heads have one list each, so the last argument is 0 for them.
TEST_F(FaceMakerFixture, ANewFaceHasTheFirstTorsoClothesAndHeadAndNothingElse)
{
    FaceMakerDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    FMResourceManager* pieces = dialog->GetResources();
    FaceMakerFace* face = dialog->GetFace();
    const i32 torso = pieces->GetResource(TORSO, 0, 0);
    EXPECT_EQ(face->GetFeatureResource(TORSO), torso);
    EXPECT_EQ(face->GetFeatureResource(CLOTHING), pieces->GetResource(CLOTHING, 0, torso));
    EXPECT_EQ(face->GetFeatureResource(HEAD), pieces->GetResource(HEAD, 0, 0));
    // 0 in a feature means that the face has no such piece.
    for (i32 f = LEYE; f < NUM_FACIAL_FEATURES; ++f)
        EXPECT_EQ(face->GetFeatureResource(f), 0) << f;
    EXPECT_EQ(face->GetSkin(), 1);
    EXPECT_EQ(dialog->GetCurrentFeature(), TORSO);
    EXPECT_EQ(dialog->GetFeatureGroup()->GetCheckedID(), FaceMakerDialog::kFirstFeature);
    // All four arrows are off while the torso is the current feature.
    for (i32 i = 0; i < 4; ++i)
        EXPECT_FALSE(dialog->GetButton(FaceMakerDialog::kFirstNudge + i)->IsEnabled());
    EXPECT_FALSE(dialog->IsModified());
    // Every torso thumbnail shows the torso's first clothes over it.
    PieceSelectButton* second = dialog->GetPieceButton(1);
    ASSERT_TRUE(second->GetTorsoExtra(2)->IsVisible());
    // The inner call finds the second torso's number and the outer one the first clothes in that
    // torso's list. The thumbnail has to use its own torso's clothes, not those the face is
    // wearing.
    EXPECT_EQ(second->GetTorsoExtra(2)->GetView(), pieces->GetResource(CLOTHING, 0, pieces->GetResource(TORSO, 1, 0)));
    // Choosing that torso brings its first clothes.
    second->Click();
    EXPECT_EQ(face->GetFeatureResource(TORSO), pieces->GetResource(TORSO, 1, 0));
    // The clothes change with the torso, since the old ones need not be in the new torso's list.
    EXPECT_EQ(face->GetFeatureResource(CLOTHING), pieces->GetResource(CLOTHING, 0, pieces->GetResource(TORSO, 1, 0)));
    EXPECT_TRUE(dialog->IsModified());
}

// Repeats the random face 2000 times and checks two kinds of rule: pairs and clothes must fit in
// every run, while beards and glasses are counted and judged by their share.
TEST_F(FaceMakerFixture, RandomFacesHaveFacialHairAndGlassesHalfTheTimeAndMatchedEyes)
{
    FaceMakerDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    FMResourceManager* pieces = dialog->GetResources();
    FaceMakerFace* face = dialog->GetFace();
    const i32 runs = 2000;
    i32 beards = 0, glasses = 0;
    for (i32 i = 0; i < runs; ++i) {
        dialog->Randomise();
        beards += face->GetFeatureResource(FACIALHAIR) != 0;
        glasses += face->GetFeatureResource(GLASSES) != 0;
        // Left and right eyes lie in separate lists with numbers of their own. A matching pair is
        // one that has the same place in both lists, so places are compared and not numbers.
        const i32 left = pieces->FindResourceIndex(LEYE, face->GetFeatureResource(LEYE), 0);
        // Rules out -1 first; otherwise two eyes that are both missing from their lists would pass
        // as a pair.
        ASSERT_GE(left, 0);
        ASSERT_EQ(pieces->FindResourceIndex(REYE, face->GetFeatureResource(REYE), 0), left);
        ASSERT_EQ(pieces->FindResourceIndex(LBROW, face->GetFeatureResource(LBROW), 0),
                  pieces->FindResourceIndex(RBROW, face->GetFeatureResource(RBROW), 0));
        // The clothes have to come from the list of the torso they are drawn on.
        ASSERT_GE(pieces->FindResourceIndex(CLOTHING, face->GetFeatureResource(CLOTHING), face->GetFeatureResource(TORSO)), 0);
        ASSERT_TRUE(dialog->IsModified());
    }
    // A tolerance of 0.03 accepts between 940 and 1060 beards in the 2000 faces.
    EXPECT_NEAR(beards / static_cast<double>(runs), 0.5, 0.03);
    EXPECT_NEAR(glasses / static_cast<double>(runs), 0.5, 0.03);
}

// First moves a nose up to its limit and presses the arrow once more, then moves and removes a
// pair of eyes.
TEST_F(FaceMakerFixture, ANudgeAtTheBoxEdgeChangesNothing)
{
    FaceMakerDialog* dialog = Open();
    FaceMakerFace* face = dialog->GetFace();
    dialog->GetFeatureGroup()->CheckID(FeatureId(NOSE));
    dialog->GetPieceButton(0)->Click();
    ASSERT_EQ(face->GetFeatureResource(NOSE), dialog->GetResources()->GetResource(NOSE, 0, 0));
    ASSERT_TRUE(dialog->GetButton(FaceMakerDialog::kFirstNudge)->IsEnabled());
    // Up until the edge, then once more.
    i32 steps = 0;
    // The limit of 200 steps ends the loop even if CanMove were to go on saying yes.
    while (dialog->CanMove(0) && steps < 200) {
        dialog->OnButtonClicked(FaceMakerDialog::kFirstNudge);
        ++steps;
    }
    // Without at least one real step, the edge reached below would prove nothing.
    ASSERT_GT(steps, 0);
    EXPECT_EQ(face->GetYOffset(NOSE), face->GetMinYOffset(NOSE));
    // Saving clears the modified mark that the steps above have set. If the mark is still clear
    // after the next press, that press changed nothing.
    dialog->SaveFace("Nose");
    ASSERT_FALSE(dialog->IsModified());
    const FaceData before = face->data;
    dialog->OnButtonClicked(FaceMakerDialog::kFirstNudge);
    EXPECT_FALSE(FaceMakerDialog::FaceDataDiffers(before, face->data));
    EXPECT_FALSE(dialog->IsModified());
    // With both eyes chosen by their frame, the arrows move both, tested on the one nearer the edge.
    dialog->GetFeatureGroup()->CheckID(FeatureId(LEYE));
    vekRadioButton* frame = dialog->GetFrameGroup()->GetButton(0);
    ASSERT_TRUE(frame->IsVisible() && frame->IsEnabled());
    frame->Toggle();
    frame->Click();
    ASSERT_TRUE(dialog->IsPairSelected());
    EXPECT_EQ(dialog->GetCurrentFeature(), LEYE);
    // The second arrow moves to the right. The frame has chosen the pair, so one press gives both
    // eyes an offset of 1.
    dialog->OnButtonClicked(FaceMakerDialog::kFirstNudge + 1);
    EXPECT_EQ(face->GetXOffset(LEYE), 1);
    EXPECT_EQ(face->GetXOffset(REYE), 1);
    // Removing an eye removes both.
    dialog->OnButtonClicked(FaceMakerDialog::kRemoveButton);
    EXPECT_EQ(face->GetFeatureResource(LEYE), 0);
    EXPECT_EQ(face->GetFeatureResource(REYE), 0);
}

// Saves a face as "Ann", loads it back, and then saves a different one as "ann". The player at
// seat 0 starts without a face, so the name in the record comes from the save.
TEST_F(FaceMakerFixture, SavingWritesTheFaceAndAskesBeforeReplacingOneOfTheSameNameInAnyCase)
{
    Player& player = SeatHuman(0, "user0.log", nullptr);
    FaceMakerDialog* dialog = Open();
    dialog->Randomise();
    // A copy, because the face in the dialog is reset and loaded again before the comparison.
    const FaceData made = dialog->GetFace()->data;
    dialog->OnButtonClicked(FaceMakerDialog::kSaveButton);
    ASSERT_NE(saveFaceDialog, nullptr);
    Type("Ann");
    PressKey(saveFaceDialog, 13);  // Enter presses OK
    EXPECT_EQ(saveFaceDialog, nullptr);
    EXPECT_EQ(FaceSize("Ann.fac"), FACE_DATA_SIZE);
    EXPECT_STREQ(player.GetGameSettings()->faceFile, "Ann.fac");
    EXPECT_FALSE(dialog->IsModified());

    // The saved face loads back into a new face just as it was made.
    dialog->NewFace();
    // With false the name is given without its ending, and "Ann" finds Ann.fac.
    ASSERT_TRUE(dialog->LoadFaceFile("Ann", false));
    EXPECT_FALSE(FaceMakerDialog::FaceDataDiffers(dialog->GetFace()->data, made));
    FaceData read{};
    // Reads the file past the dialog, so the comparison below is with what is on the disk.
    ASSERT_TRUE(ReadFaceFile("Ann.fac", read));
    EXPECT_FALSE(FaceMakerDialog::FaceDataDiffers(read, made));

    // "ann" asks first, then replaces Ann.fac and writes no second file.
    dialog->SetSkinColour(3);
    dialog->OnButtonClicked(FaceMakerDialog::kSaveButton);
    Type("-.a/n\x01n");  // only the letters are typed
    EXPECT_STREQ(saveFaceDialog->GetName(), "ann");
    saveFaceDialog->OnButtonClicked(SaveFaceDialog::kOkButton);
    ASSERT_NE(saveFaceDialog, nullptr);
    SaveOverDialog* question = saveFaceDialog->GetSaveOver();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->GetPreview()->IsVisible());  // the face that would be replaced
    question->OnButtonClicked(SaveOverDialog::kOkButton);
    EXPECT_EQ(saveFaceDialog, nullptr);
    // On a file system that tells upper from lower case, a second file would show up here.
    EXPECT_FALSE(FaceExists("ann.fac"));
    ASSERT_TRUE(ReadFaceFile("Ann.fac", read));
    // The new skin in the file with the old name shows that Ann.fac was overwritten and kept its
    // spelling.
    EXPECT_EQ(read.skinCel, 3);
    EXPECT_STREQ(player.GetGameSettings()->faceFile, "Ann.fac");

    // Typing a listed name in another case selects nothing; its exact name selects it.
    dialog->OnButtonClicked(FaceMakerDialog::kSaveButton);
    Type("Ann");
    EXPECT_EQ(saveFaceDialog->GetList()->GetSelection(), 0);
    saveFaceDialog->OnButtonClicked(SaveFaceDialog::kCancelButton);
    // The question before replacing is a dialog of its own, so no message box has appeared in the
    // whole test.
    EXPECT_TRUE(recordedBoxes.empty());
}

// The file one level above the face folder exists and has the size of a face. Loading it through
// ".." therefore fails because of the name and not for want of a file.
TEST_F(FaceMakerFixture, FaceNamesThatLeaveTheFaceFolderAreRefused)
{
    m_folder.Write("data/zelbocards/evil.fac", std::string(FACE_DATA_SIZE, '\x01'));
    FaceMakerDialog* dialog = Open();
    const FaceData before = dialog->GetFace()->data;
    // With true the name is a whole file name. Both kinds of slash are refused, and so is "..",
    // which has none.
    for (const char* name : {"../evil.fac", "..", "a/b.fac", "a\\b.fac"})
        EXPECT_FALSE(dialog->LoadFaceFile(name, true)) << name;
    EXPECT_FALSE(dialog->LoadFaceFile("../evil", false));
    EXPECT_FALSE(FaceMakerDialog::FaceDataDiffers(before, dialog->GetFace()->data));
    // Besides names with folder parts, a control character and an empty name are refused. Each
    // refusal shows exactly one box, which is why the record is cleared for every name.
    for (const char* name : {"../x", "a/b", "..", "tab\there", ""}) {
        recordedBoxes.clear();
        EXPECT_FALSE(dialog->SaveFace(name)) << name;
        EXPECT_EQ(recordedBoxes.size(), 1u);
    }
    // This is where "../x" would have ended up.
    EXPECT_FALSE(std::filesystem::exists(m_folder.File("data/zelbocards/x.fac")));
    // A player file's face name with a folder part shows no face.
    FaceMakerFace face;
    EXPECT_FALSE(face.Load("../evil.fac"));
}

// Goes on from a failed save to a successful one in the same dialogs, so it also checks what they
// keep in between: the typed name and the wish to close.
TEST_F(FaceMakerFixture, AFailedSaveKeepsBothDialogsOpenAndTheFaceUnsaved)
{
    Player& player = SeatHuman(0, "user0.log", nullptr);
    FaceMakerDialog* dialog = Open();
    dialog->Randomise();
    ASSERT_TRUE(dialog->IsModified());
    // Closing asks whether to save first; Yes opens the save dialog.
    boxAnswers = {IDYES};
    dialog->OnButtonClicked(FaceMakerDialog::kCloseButton);
    ASSERT_NE(saveFaceDialog, nullptr);
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].text, GetText(500089));
    recordedBoxes.clear();
    // The save now fails at the rename that should put the file in place, as it would with a disk
    // error.
    atomicFileOps.rename = [](const char*, const char*) {
        errno = EIO;
        return -1;
    };
    Type("Bea");
    saveFaceDialog->OnButtonClicked(SaveFaceDialog::kOkButton);
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].text, GetText(500094));
    EXPECT_NE(saveFaceDialog, nullptr);
    // The same dialog as before, not a new one: the wish to close waits until the save has
    // succeeded.
    EXPECT_EQ(faceMakerDialog, dialog);
    EXPECT_TRUE(dialog->IsModified());
    EXPECT_FALSE(FaceExists("Bea.fac"));
    // The player record gets the name only once the file is written, so it does not point to a
    // face that is missing.
    EXPECT_STREQ(player.GetGameSettings()->faceFile, "");
    // Put right, the same OK saves, and the face maker closes after it as asked.
    ResetAtomicFileOps();
    // Nothing is typed again: the name box has kept "Bea" through the failure.
    saveFaceDialog->OnButtonClicked(SaveFaceDialog::kOkButton);
    EXPECT_EQ(saveFaceDialog, nullptr);
    EXPECT_EQ(faceMakerDialog, nullptr);
    EXPECT_EQ(FaceSize("Bea.fac"), FACE_DATA_SIZE);
}

TEST_F(FaceMakerFixture, AnEmptyNameOrNothingToLoadOnlyTellsSo)
{
    // A face file whose name does not fit the player record is not offered.
    WriteFaceFile("ThisNameIsMuchTooLongToFit.fac", FaceData{});
    FaceMakerDialog* dialog = Open();
    // The file above is the only one in the folder. As it is not offered, the list would be empty,
    // so a message comes up and the dialog does not open.
    dialog->OnButtonClicked(FaceMakerDialog::kLoadButton);
    EXPECT_EQ(saveFaceDialog, nullptr);
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].text, GetText(500091));
    dialog->OnButtonClicked(FaceMakerDialog::kSaveButton);
    // OK with nothing typed shows a message and leaves the dialog open for a name.
    saveFaceDialog->OnButtonClicked(SaveFaceDialog::kOkButton);
    // The record was not cleared, so the box about loading is still the first and this one the
    // second.
    ASSERT_EQ(recordedBoxes.size(), 2u);
    EXPECT_EQ(recordedBoxes[1].text, GetText(500092));
    EXPECT_EQ(recordedBoxes[1].caption, GetText(500093));
    EXPECT_NE(saveFaceDialog, nullptr);
}

// Goes through three cases in turn: Cat.fac belongs to a player at the table and is refused,
// Dan.fac belongs to two stored players and is asked about twice, and in the end Cat.fac belongs
// to nobody and is asked about once.
TEST_F(FaceMakerFixture, DeletingAFaceInUseAsksOrRefuses)
{
    FaceData data{};
    data.skinCel = 2;
    WriteFaceFile("Cat.fac", data);
    WriteFaceFile("Dan.fac", data);
    SeatHuman(1, "user1.log", "Cat.fac");
    // Two player files of other players use Dan.fac.
    for (const char* file : {"user5.log", "user7.log"}) {
        // Seat 2 serves just to write the two player files. It is given to a third player without
        // a face afterwards, so that Dan.fac is then named in files but not at the table.
        Player& p = SeatHuman(2, file, "Dan.fac");
        ASSERT_TRUE(p.Save());
    }
    SeatHuman(2, "user2.log", nullptr);
    Open();
    ShowSaveFaceDialog(false);
    ASSERT_NE(saveFaceDialog, nullptr);
    SavedFacesListBox* list = saveFaceDialog->GetList();
    ASSERT_EQ(list->GetNumItems(), 2);
    EXPECT_STREQ(list->GetItem(0)->GetText(), "Cat");

    list->SelectItem(0, true);
    saveFaceDialog->OnButtonClicked(SaveFaceDialog::kDeleteButton);
    // One box and no queued answer: this is a refusal, not a question.
    EXPECT_EQ(Captions(), std::vector<std::string>{GetText(500096)});
    EXPECT_TRUE(FaceExists("Cat.fac"));

    recordedBoxes.clear();
    list->SelectItem(1, true);
    // There is one question for each player file that names the face. A single No, here to the
    // second, is enough to keep it.
    boxAnswers = {IDYES, IDNO};
    saveFaceDialog->OnButtonClicked(SaveFaceDialog::kDeleteButton);
    EXPECT_EQ(Captions(), (std::vector<std::string>{GetText(500098), GetText(500098)}));
    EXPECT_TRUE(FaceExists("Dan.fac"));

    recordedBoxes.clear();
    boxAnswers = {IDYES, IDYES};
    // Dan.fac is still selected from before, and this time both questions are answered with Yes.
    saveFaceDialog->OnButtonClicked(SaveFaceDialog::kDeleteButton);
    EXPECT_EQ(recordedBoxes.size(), 2u);
    EXPECT_FALSE(FaceExists("Dan.fac"));
    EXPECT_EQ(list->GetNumItems(), 1);

    // A face nobody uses asks once; deleting the last one hides the preview and Delete.
    SeatHuman(1, "user1.log", nullptr);
    // Seat 1 no longer names Cat.fac, so the same face that was refused above can now go.
    recordedBoxes.clear();
    boxAnswers = {IDYES};
    list->SelectItem(0, true);
    saveFaceDialog->OnButtonClicked(SaveFaceDialog::kDeleteButton);
    EXPECT_EQ(Captions(), std::vector<std::string>{GetText(500099)});
    EXPECT_FALSE(FaceExists("Cat.fac"));
    EXPECT_TRUE(saveFaceDialog->GetPreview()->IsHidden());
    EXPECT_FALSE(saveFaceDialog->GetButton(SaveFaceDialog::kDeleteButton)->IsEnabled());
}

// Walks the editor through its states and writes a picture of each into the review folder. The
// rules it checks along the way are mostly about texts that do not fit.
TEST_F(FaceMakerFixture, PicturesOfTheEditorAndOfTwelveRandomFaces)
{
    const std::string out = ProgramFolder() + "/review";
    std::filesystem::create_directories(out);
    FrameBuffer* frame = m_shell->pMainPlane->GetWindow()->GetFrameBuffer();
    ASSERT_NE(frame, nullptr);
    // Writes what the window shows at the moment, so a frame has to run after a change before this
    // is called. With a dialog given, each text that does not fit is reported as a failure of its
    // own; null skips that check.
    auto save = [&](const std::string& name, vekPlane* dialog) {
        EXPECT_TRUE(WriteFramePng(*frame, out + "/" + name));
        if (dialog)
            for (const std::string& finding : textfit::FindOverflowsWhileHovering(dialog, name))
                ADD_FAILURE() << finding;
    };
    Tick();
    auto* table = new vekRoom;  // the shell's from now on
    table->SetPicture(2300004);
    table->Init();
    FaceMakerDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // A dialog without its background picture is the sign that the packs were not found, and the
    // message then names the folder searched.
    ASSERT_NE(dialog->GetBackgroundView()->GetSprite(), nullptr) << "the face packs are built into " << ProgramFolder();
    dialog->Randomise();
    dialog->GetFeatureGroup()->CheckID(FeatureId(HAIR));
    // Marks the whole window to be drawn again, so that the first picture does not hold leftovers.
    m_shell->pMainPlane->InvalidateAll();
    Tick(3);
    save("face-maker.png", dialog);
    dialog->GetFeatureGroup()->CheckID(FeatureId(LEYE));
    Tick(2);
    save("face-maker-eyes.png", dialog);
    ASSERT_TRUE(dialog->SaveFace("Ann"));
    dialog->OnButtonClicked(FaceMakerDialog::kSaveButton);
    ASSERT_NE(saveFaceDialog, nullptr);
    Type("Bo");
    Tick(2);
    save("save-face.png", saveFaceDialog);
    // "Ann" was saved above, so OK with this name has to ask before replacing it. SetText replaces
    // the "Bo" that was typed for the picture before.
    saveFaceDialog->GetNameBox()->SetText("Ann");
    saveFaceDialog->OnButtonClicked(SaveFaceDialog::kOkButton);
    ASSERT_NE(saveFaceDialog, nullptr);
    ASSERT_NE(saveFaceDialog->GetSaveOver(), nullptr);
    Tick(2);
    save("save-face-replace.png", saveFaceDialog->GetSaveOver());
    CloseSaveFaceDialog();
    Tick();
    // False opens the dialog for loading and deleting instead of saving.
    ShowSaveFaceDialog(false);
    ASSERT_NE(saveFaceDialog, nullptr);
    Tick(2);
    save("load-face.png", saveFaceDialog);
    CloseSaveFaceDialog();
    CloseFaceMaker();
    Tick();

    // Twelve random faces on the table, four by three.
    vekDialogBox sheetPlane(false, nullptr);
    sheetPlane.SetBackgroundView(2300004, 0);
    sheetPlane.Open();
    std::vector<std::unique_ptr<FaceMakerFace>> sheet;
    FMResourceManager pieces;
    for (i32 i = 0; i < 12; ++i) {
        auto face = std::make_unique<FaceMakerFace>();
        face->Init(&sheetPlane, nullptr);
        // Four columns 150 apart and three rows 140 apart. Face 5 is in column 1 and row 1, at 45
        // + 150 = 195 and 50 + 140 = 190.
        face->SetPosition(45 + 150 * (i % 4), 50 + 140 * (i / 4));
        face->data.skinCel = static_cast<i8>(RandomBelow(4));
        // The torso has to be chosen first, because the clothes are looked up with the torso
        // already in the face.
        for (i32 f = 0; f < NUM_FACIAL_FEATURES; ++f) {
            // The right eye and brow are skipped because the left ones bring them along. Beard and
            // glasses are left out when the draw from two gives 1, which is half the time.
            if (f == REYE || f == RBROW || ((f == FACIALHAIR || f == GLASSES) && RandomBelow(2)))
                continue;
            const i32 index = pieces.GetRandomIndex(f, face->data.piece[TORSO]);
            face->data.piece[f] = pieces.GetResource(f, index, face->data.piece[TORSO]);
            // The right piece is the feature after the left one. Taking it at the same index makes
            // a matching pair.
            if (f == LEYE || f == LBROW)
                face->data.piece[f + 1] = pieces.GetResource(f + 1, index, 0);
        }
        face->Show();
        EXPECT_TRUE(face->IsVisible());
        sheet.push_back(std::move(face));
    }
    sheetPlane.InvalidateAll();
    Tick(2);
    save("random-faces.png", nullptr);
    // The faces were set up on this plane, so they are destroyed before it closes.
    sheet.clear();
    sheetPlane.Close();
}

namespace {

// Keeps the file names it is told about in the order they arrive, so a test can check both which
// faces were reported and how often.
struct RecordingListener : FaceListener {
    void OnFaceSaved(const char* fileName) override { saved.push_back(fileName); }
    void OnFaceDeleted(const char* fileName) override { deleted.push_back(fileName); }
    std::vector<std::string> saved, deleted;
};

}  // namespace

// Saving without a listener writes the name into the player's record, as the saving test shows.
// With one registered, the listener is told instead and the record stays empty.
TEST_F(FaceMakerFixture, TheDialogsThatListFacesHearOfSavesAndDeletesInsteadOfThePlayerRecord)
{
    Player& player = SeatHuman(0, "user0.log", nullptr);
    RecordingListener listener;
    AddFaceListener(&listener);
    FaceMakerDialog* dialog = Open();
    dialog->Randomise();
    ASSERT_TRUE(dialog->SaveFace("Eve"));
    EXPECT_EQ(listener.saved, std::vector<std::string>{"Eve.fac"});
    EXPECT_STREQ(player.GetGameSettings()->faceFile, "");
    ShowSaveFaceDialog(false);
    ASSERT_NE(saveFaceDialog, nullptr);
    boxAnswers = {IDYES};
    // No entry is selected first: Eve is the only face, and Delete acts on it as the dialog opens.
    // Nobody's record names it, so one Yes is enough.
    saveFaceDialog->OnButtonClicked(SaveFaceDialog::kDeleteButton);
    EXPECT_EQ(listener.deleted, std::vector<std::string>{"Eve.fac"});
    // The listener is a local of this test, and the fixture still closes dialogs after it is gone,
    // so it must not stay registered.
    RemoveFaceListener(&listener);
}

// A pair page offers a pair on each tile, and a click anywhere on the tile picks both: no face
// gets odd eyes by a click on one half.
TEST_F(FaceMakerFixture, EyesArePickedAsAPairAndRemovedTogether)
{
    Tick();  // the shell's first room change, which has no room to make here
    (new vekRoom)->Init();  // the shell's from now on; it hands on the events
    FaceMakerDialog* dialog = Open();
    FMResourceManager* pieces = dialog->GetResources();
    FaceMakerFace* face = dialog->GetFace();
    dialog->GetFeatureGroup()->CheckID(FeatureId(LEYE));
    ASSERT_EQ(dialog->GetCurrentFeature(), LEYE);
    Tick();
    // Eight eyes make one page: both arrows off, one page number.
    ASSERT_EQ(pieces->GetResourceCount(LEYE, 0), 8);
    EXPECT_FALSE(dialog->GetButton(FaceMakerDialog::kPreviousPage)->IsEnabled());
    EXPECT_FALSE(dialog->GetButton(FaceMakerDialog::kNextPage)->IsEnabled());
    EXPECT_TRUE(dialog->GetPageNumberGroup()->GetButton(0)->IsVisible());
    EXPECT_FALSE(dialog->GetPageNumberGroup()->GetButton(1)->IsVisible());
    // Every slot offers a left and a right eye from the same place in the lists.
    for (i32 s = 0; s < 8; ++s) {
        // On a pair page two neighbouring buttons share a tile: slot 3 has the left eye in button
        // 6 and the right one in button 7.
        EXPECT_EQ(dialog->GetPieceButton(2 * s)->feature, LEYE);
        EXPECT_EQ(dialog->GetPieceButton(2 * s + 1)->feature, REYE);
        // The index is the place in the eye list and not the button's number, so both halves of a
        // slot have the same one.
        EXPECT_EQ(dialog->GetPieceButton(2 * s + 1)->index, s);
        EXPECT_EQ(dialog->GetPieceButton(2 * s + 1)->GetThumbnail(0)->GetView(), pieces->GetResource(REYE, s, 0));
    }
    // A click on either half of a tile, or on its rim, sets both eyes of that place; its frame
    // marks the pair, and the arrows then move both.
    struct Case {
        // The slot expected and the point to click, counted from the dialog's corner.
        i32 slot, x, y;
    };
    // Tiles stand four to a row, 101 apart from x = 48 and 85 apart from y = 18. Slot 6 is column
    // 2 of row 1, at 48 + 202 = 250 and 18 + 85 = 103. The three points are in the left half, in
    // the right half and on the rim.
    for (const Case& c : {Case{1, 149 + 20, 18 + 40}, Case{6, 250 + 80, 103 + 60}, Case{3, 351 + 2, 18 + 42}}) {
        SCOPED_TRACE(c.slot);
        ClickAt(dialog, c.x, c.y);
        EXPECT_EQ(face->GetFeatureResource(LEYE), pieces->GetResource(LEYE, c.slot, 0));
        EXPECT_EQ(face->GetFeatureResource(REYE), pieces->GetResource(REYE, c.slot, 0));
        EXPECT_EQ(dialog->GetCurrentFeature(), LEYE);
        // No single piece is checked when a pair is chosen; the frame alone marks it.
        EXPECT_EQ(dialog->GetPieceGroup()->GetCheckedID(), -1);
        EXPECT_EQ(dialog->GetFrameGroup()->GetCheckedID(), FaceMakerDialog::kFirstFrame + c.slot);
        EXPECT_TRUE(dialog->IsPairSelected());
    }
    EXPECT_TRUE(dialog->IsModified());
    // Coming back to the page marks the face's pair; a face with only a right eye edits the
    // right eye, and its frame marks the place.
    face->SetFeature(LEYE, 0);
    face->SetFeature(REYE, pieces->GetResource(REYE, 3, 0));
    // Goes to another feature and back, because the page works out what to mark when it is opened.
    dialog->GetFeatureGroup()->CheckID(FeatureId(HAIR));
    dialog->GetFeatureGroup()->CheckID(FeatureId(LEYE));
    EXPECT_EQ(dialog->GetCurrentFeature(), REYE);
    EXPECT_EQ(dialog->GetSelectedPiece(), 3);
    EXPECT_EQ(dialog->GetFrameGroup()->GetCheckedID(), FaceMakerDialog::kFirstFrame + 3);
    // On a page of single pieces the frames take no clicks inside their rim.
    dialog->GetFeatureGroup()->CheckID(FeatureId(NOSE));
    Tick();
    // Slot 1 again, now near the middle of the tile, where the piece has to get the click and not
    // the frame around it.
    ClickAt(dialog, 149 + 50, 18 + 42);
    EXPECT_EQ(face->GetFeatureResource(NOSE), pieces->GetResource(NOSE, 1, 0));
    EXPECT_EQ(dialog->GetPieceGroup()->GetCheckedID(), 1);
    // Removing the head gives the first head back; removing an absent piece changes nothing.
    dialog->GetFeatureGroup()->CheckID(FeatureId(HEAD));
    dialog->GetPieceButton(4)->Click();
    ASSERT_EQ(face->GetFeatureResource(HEAD), pieces->GetResource(HEAD, 4, 0));
    dialog->OnButtonClicked(FaceMakerDialog::kRemoveButton);
    EXPECT_EQ(face->GetFeatureResource(HEAD), pieces->GetResource(HEAD, 0, 0));
    // Saving clears the modified mark, so that the press of Remove below can be judged by it
    // alone.
    ASSERT_TRUE(dialog->SaveFace("Head"));
    dialog->GetFeatureGroup()->CheckID(FeatureId(GLASSES));
    // The face has no glasses, so there is nothing to take away.
    dialog->OnButtonClicked(FaceMakerDialog::kRemoveButton);
    EXPECT_FALSE(dialog->IsModified());
}

// Closes the face maker three times: answering No, answering Yes and then cancelling the save, and
// without any change.
TEST_F(FaceMakerFixture, ClosingAChangedFaceAsksAndCancellingTheSaveStillCloses)
{
    FaceMakerDialog* dialog = Open();
    dialog->OnButtonClicked(FaceMakerDialog::kFirstSkin + 2);
    ASSERT_TRUE(dialog->IsModified());
    boxAnswers = {IDNO};
    dialog->OnButtonClicked(FaceMakerDialog::kCloseButton);
    // No closes without saving, and one box was all it took.
    EXPECT_EQ(faceMakerDialog, nullptr);
    EXPECT_EQ(recordedBoxes.size(), 1u);
    // Lets the closed dialog go at the end of a frame before a new one is opened.
    Tick();
    dialog = Open();
    dialog->OnButtonClicked(FaceMakerDialog::kRandomButton);
    boxAnswers = {IDYES};
    dialog->OnButtonClicked(FaceMakerDialog::kCloseButton);
    ASSERT_NE(saveFaceDialog, nullptr);
    // Cancel gives up the save but not the closing: the face maker goes as well, and the random
    // face with it.
    saveFaceDialog->OnButtonClicked(SaveFaceDialog::kCancelButton);
    EXPECT_EQ(saveFaceDialog, nullptr);
    EXPECT_EQ(faceMakerDialog, nullptr);
    Tick();
    // An unchanged face closes at once.
    recordedBoxes.clear();
    Open()->OnButtonClicked(FaceMakerDialog::kCloseButton);
    EXPECT_EQ(faceMakerDialog, nullptr);
    EXPECT_TRUE(recordedBoxes.empty());
}

TEST_F(FaceMakerFixture, ClicksReachThePieceUnderThePointerThroughItsThumbnails)
{
    Tick();  // the shell's first room change, which has no room to make here
    (new vekRoom)->Init();  // the shell's from now on; it hands on the events
    // The room hands on the events. Without one the clicks below would reach nothing, so this is
    // checked before them.
    ASSERT_NE(currentRoom, nullptr);
    FaceMakerDialog* dialog = Open();
    Tick();
    // Slot 5 of the torso page, in the middle of its torso picture.
    ClickAt(dialog, 48 + 101 + 50, 103 + 75);
    // Slot 5 is column 1 of row 1, so its tile starts at x = 48 + 101 = 149 and y = 103.
    EXPECT_EQ(dialog->GetFace()->GetFeatureResource(TORSO), dialog->GetResources()->GetResource(TORSO, 5, 0));
    EXPECT_EQ(dialog->GetPieceGroup()->GetCheckedID(), 5);
    // The feature buttons along the bottom: the fifth is the hair.
    ClickAt(dialog, 10 + 44 * 4 + 21, 216 + 13);
    // The feature buttons start at x = 10 and are 44 apart, so the fifth begins at 186 and the
    // click at 207 falls on it.
    EXPECT_EQ(dialog->GetCurrentFeature(), HAIR);
}

// Runs the start-up step twice with the same settings, first without the list in the configured
// folder and then with it.
TEST_F(FaceIniFixture, StartUpRegistersTheFacePacksAndTheFaceFolderWhenItHoldsTheList)
{
    m_folder.Write("start.ini", "[Settings]\nFaceMakerPath=" + m_folder.File("myfaces") + "\n");
    IniFile settings(m_folder.File("start.ini").c_str(), "Settings");
    // Empties the tables again, so that what is found in them afterwards was put there by
    // InitFaceMaker.
    ClearTables();
    InitFaceMaker(&settings);
    // The configured folder becomes the face folder even while it holds no list; what waits for
    // the list is its entry among the pack folders.
    EXPECT_EQ(std::string(GetFaceFolder()), m_folder.File("myfaces"));
    EXPECT_EQ(ResourceManager::GetPrfFolder(0), nullptr);  // no list there yet
    for (i32 i = 0; i < 10; ++i)
        EXPECT_STREQ(ResourceManager::GetPrfName(i), ("100000" + std::to_string(i) + ".prf").c_str());
    m_folder.Write("myfaces/facemaker.ini", "[HEAD]\n1=5\n");
    // Without this, the pack names of the first call would still be in the table when the second
    // one runs.
    ClearTables();
    InitFaceMaker(&settings);
    EXPECT_STREQ(ResourceManager::GetPrfFolder(0), m_folder.File("myfaces").c_str());
}
