// The look a player is given in the log-in dialog on the program's main screen, by clicks in its
// list, its picture arrows and the face maker, kept in his file by OK and found again when the
// program starts anew over the same data folder.
#include "shell/dialogs/ShellDialogTestSupport.h"
#include "shell/FMResourceManager.h"
#include "shell/FaceFiles.h"
#include "shell/FaceMakerDialog.h"
#include "shell/FaceMakerFace.h"
#include "shell/MainScreenRoom.h"
#include "shell/Player.h"
#include "shell/SaveFaceDialog.h"
#include "veklib/vekButton.h"
#include "veklib/vekRadioButton.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace dialogtest;

// The longest name a player may have, with letters the New Player box takes (Windows-1252).
constexpr const char* kZoe = "Zo\xEB O'Neil-R\xE9!";
// The main screen's File menu, and a table's Games menu.
constexpr i32 kFileMenu = 100000;
constexpr i32 kTableGamesMenu = 100012;

class LoginLookTest : public ShellDialogTest {
protected:
    LoginLookTest() { ReadFaceMakerPath(nullptr); }
    ~LoginLookTest() override
    {
        CloseSaveFaceDialog();
        CloseFaceMaker();
        SetFaceFolder("");
    }

    // The program starts: a new application and shell over the test's folders, and the main
    // screen, which asks who is playing while nobody is seated.
    void StartProgram()
    {
        DeleteShell();
        OfferExtraPictures(false);
        StartApplication();
        m_shell = std::make_unique<ScreenShell>(true);
        m_shell->replaced[kGame] = game.get();
        m_shell->CopyProductTexts();
        m_shell->Init();
        ReadFaceMakerPath(nullptr);
        Enter(m_shell->GetMainScreenRoomNum());
        Tick();
        ASSERT_NE(loginDialog, nullptr);
    }
    // File > Exit on the main screen, Yes, through the goodbye screen; then the program starts
    // again over the same folders.
    void StartAnew()
    {
        ASSERT_EQ(Dialog(), nullptr);
        answers = {IDYES};
        ChooseFromMenu(kFileMenu, kCmdQuit);
        for (i32 i = 0; i < 1000 && !m_shell->IsQuitting(); ++i)
            Tick();
        ASSERT_TRUE(m_shell->IsQuitting());
        StartProgram();
    }

    void ClickPlayer(const char* name)
    {
        LoginListBox* list = loginDialog->GetPlayerList();
        const i32 index = list->FindItem(name);
        ASSERT_GE(index, 0) << name;
        ASSERT_LT(index, list->GetNumVisibleItems());
        Click(list->GetRow(index));
        ASSERT_EQ(SelectedName(), name);
    }
    std::string SelectedName() const
    {
        LoginListBoxItem* item = loginDialog ? loginDialog->GetSelectedItem() : nullptr;
        return item ? item->GetText() : "";
    }
    i32 CheckedLook() const { return loginDialog->GetRadioButtonGroup(LoginDialog::kLookGroup)->GetCheckedID(); }
    // The picture the chooser shows, -1 when it shows a face.
    i32 PictureShown() const
    {
        vekView* view = loginDialog->GetView(LoginDialog::kPictureView);
        if (!view || !view->IsVisible())
            return -1;
        for (i32 i = 0; i < m_shell->GetNumPlayerPictures(); ++i)
            if (view->GetView() == m_shell->GetPlayerPictureView(i, false))
                return i;
        return -2;
    }
    // The face the chooser shows, "" when it shows a picture.
    std::string FaceShown() const
    {
        LoginPictureScroll* chooser = loginDialog->GetPictureScroll();
        FaceMakerFace* face = chooser->GetFace();
        if (!face || loginDialog->ShowsPictures() || chooser->GetSelection() < 0)
            return "";
        return chooser->GetFaces().GetFaceName(chooser->GetSelection());
    }

    // In the face maker, opened from the log-in dialog: a random face, saved under a typed name
    // (the Save box keeps the letters, digits and blanks of it).
    void MakeFace(const char* typed, const char* kept)
    {
        Click(loginDialog->GetButton(LoginDialog::kFaceMakerButton));
        ASSERT_NE(faceMakerDialog, nullptr) << "the face maker's pieces are missing";
        Click(faceMakerDialog->GetButton(FaceMakerDialog::kRandomButton));
        Click(faceMakerDialog->GetButton(FaceMakerDialog::kSaveButton));
        ASSERT_NE(saveFaceDialog, nullptr);
        Type(typed);
        EXPECT_STREQ(saveFaceDialog->GetNameBox()->GetText(), kept);
        Key(13);
        ASSERT_EQ(saveFaceDialog, nullptr) << "saved";
        Tick();
        Click(faceMakerDialog->GetButton(FaceMakerDialog::kCloseButton));
        Tick();
        ASSERT_EQ(faceMakerDialog, nullptr);
        ASSERT_EQ(Dialog(), loginDialog);
    }
    // Each listed player clicked in turn shows his own look, whatever was clicked before.
    struct Look {
        const char* name;
        i32 picture;       // -1: a face
        const char* face;  // "" for a picture
    };
    void ExpectOwnLooks(std::initializer_list<Look> looks)
    {
        for (const Look& look : looks) {
            ClickPlayer(look.name);
            EXPECT_EQ(CheckedLook(), look.picture >= 0 ? LoginDialog::kPicturesRadio : LoginDialog::kFacesRadio)
                << look.name;
            EXPECT_EQ(PictureShown(), look.picture) << look.name;
            EXPECT_EQ(FaceShown(), look.face) << look.name;
            EXPECT_STREQ(loginDialog->GetText(LoginDialog::kNameText)->GetText(), look.name);
        }
    }
    // File > Log In, then new looks for three players, none of them chosen last: Bob makes a
    // face, Cy takes the next picture and Ann the one before hers.
    void GiveThreeLooks()
    {
        ChooseFromMenu(kFileMenu, kCmdLogIn);
        Tick();
        ASSERT_NE(loginDialog, nullptr);
        ClickPlayer("Bob");
        MakeFace("Bob face", "Bob face");
        ClickPlayer("Cy");
        Click(loginDialog->GetPictureScroll()->GetForwardArrow());
        ClickPlayer("Ann");
        Click(loginDialog->GetPictureScroll()->GetBackwardArrow());
    }
    // The file's look, and the seat-0 player's when the program seats him.
    void ExpectFace(const GameSettings& settings, const char* face)
    {
        EXPECT_EQ(settings.seatKind, SEAT_KIND_HUMAN_FACE);
        EXPECT_STREQ(settings.faceFile, face);
    }
};

constexpr const char* kZoeFace = "Zo\xEB face.fac";

// Bob's picture is changed and left, then Zoë makes a face whose name holds her accented letter;
// OK, and the next start shows her with that face and Bob with his new picture, also after other
// players are clicked.
TEST_F(LoginLookTest, AFaceMadeWithAnAccentedNameStaysAfterANewStart)
{
    MakePlayerFile(0, "Ann", 7);
    MakePlayerFile(1, "Bob", 2);
    MakePlayerFile(2, kZoe);
    // Faces made before: the folder is read afresh after the face maker, in its own order.
    ASSERT_TRUE(EnsureFaceFolder());
    for (const char* face : {"Al.fac", "Bea.fac", "Cal.fac", "Dot.fac", "Eve.fac"})
        ASSERT_TRUE(WriteFaceFile(face, FaceData{}));
    StartProgram();
    ClickPlayer("Bob");
    Click(loginDialog->GetPictureScroll()->GetForwardArrow());
    EXPECT_EQ(PictureShown(), 3);
    ClickPlayer(kZoe);
    EXPECT_EQ(PictureShown(), 0);
    MakeFace("Zo\xEB -face!'\xD7", "Zo\xEB face");
    EXPECT_EQ(CheckedLook(), LoginDialog::kFacesRadio);
    EXPECT_EQ(FaceShown(), kZoeFace);
    EXPECT_EQ(SelectedName(), kZoe);
    Click(loginDialog->GetButton(LoginDialog::kOkButton));
    ASSERT_EQ(loginDialog, nullptr);
    ExpectFace(ReadPlayer("user2.log"), kZoeFace);
    EXPECT_EQ(ReadPlayer("user1.log").pictureIndex, 3) << "Bob keeps the picture the dialog showed for him";

    StartAnew();
    EXPECT_EQ(SelectedName(), kZoe);
    EXPECT_EQ(CheckedLook(), LoginDialog::kFacesRadio);
    EXPECT_EQ(FaceShown(), kZoeFace);
    EXPECT_EQ(PictureShown(), -1);
    Snap("login-made-face-accented-name", 2);
    ExpectOwnLooks({{"Bob", 3, ""}, {kZoe, -1, kZoeFace}, {"Ann", 7, ""}, {kZoe, -1, kZoeFace}});
    Click(loginDialog->GetButton(LoginDialog::kOkButton));
    ExpectFace(*m_shell->GetLoggedInPlayer()->GetGameSettings(), kZoeFace);
    ExpectFace(ReadPlayer("user2.log"), kZoeFace);
}

// The player logged in from the menu takes the picture chosen with the arrows, and keeps it.
TEST_F(LoginLookTest, APictureChosenForThePlayerLoggedInStaysAfterANewStart)
{
    MakePlayerFile(0, "Ann", 7);
    MakePlayerFile(1, "Bob", 2);
    StartProgram();
    Click(loginDialog->GetButton(LoginDialog::kOkButton));
    ChooseFromMenu(kFileMenu, kCmdLogIn);
    Tick();
    ASSERT_NE(loginDialog, nullptr);
    ClickPlayer("Bob");
    Click(loginDialog->GetPictureScroll()->GetBackwardArrow());
    ClickPlayer("Ann");
    ClickPlayer("Bob");
    EXPECT_EQ(PictureShown(), 1) << "the choice is kept while other players are clicked";
    Click(loginDialog->GetButton(LoginDialog::kOkButton));
    EXPECT_EQ(ReadPlayer("user1.log").pictureIndex, 1);
    EXPECT_EQ(ReadPlayer("user0.log").pictureIndex, 7);

    StartAnew();
    EXPECT_EQ(SelectedName(), "Bob");
    EXPECT_EQ(PictureShown(), 1);
    ExpectOwnLooks({{"Ann", 7, ""}, {"Bob", 1, ""}});
}

// A player deleted, then Bob and Zoë clicked: each shows his own look, and OK gives Zoë hers,
// which she keeps at the table and after a new start.
TEST_F(LoginLookTest, AfterADeleteEachClickedPlayerShowsHisOwnLookAndKeepsIt)
{
    MakePlayerFile(0, "Ann", 7);
    MakePlayerFile(1, "Bob", 2);
    MakePlayerFile(2, kZoe);
    MakePlayerFile(3, "Cy", 9);
    StartProgram();
    ClickPlayer(kZoe);
    MakeFace("Zoe face", "Zoe face");
    Click(loginDialog->GetButton(LoginDialog::kOkButton));
    StartAnew();
    Click(loginDialog->GetButton(LoginDialog::kOkButton));

    ChooseFromMenu(kFileMenu, kCmdLogIn);
    Tick();
    ASSERT_NE(loginDialog, nullptr);
    ClickPlayer("Cy");
    answers = {IDYES};
    Click(loginDialog->GetButton(LoginDialog::kDeleteButton));
    ASSERT_EQ(loginDialog->GetPlayerList()->FindItem("Cy"), -1);
    ExpectOwnLooks({{"Bob", 2, ""}, {kZoe, -1, "Zoe face.fac"}, {"Ann", 7, ""}, {kZoe, -1, "Zoe face.fac"}});
    Click(loginDialog->GetButton(LoginDialog::kOkButton));
    ExpectFace(*m_shell->GetLoggedInPlayer()->GetGameSettings(), "Zoe face.fac");
    ExpectFace(ReadPlayer("user2.log"), "Zoe face.fac");
    EXPECT_EQ(ReadPlayer("user1.log").pictureIndex, 2);

    // At the table her face stands in for her; leaving it keeps her file as it was.
    vekButton* table = nullptr;
    for (i32 i = 0; i < mainScreenRoom->GetNumButtons(); ++i)
        if (m_shell->GetMainScreenButtonId(i) == kGame)
            table = mainScreenRoom->GetButton(i);
    Click(table);
    Tick(3);
    ASSERT_EQ(m_shell->GetCurrentRoomNum(), kGame);
    if (gettingStartedDialog)
        Click(gettingStartedDialog->GetButton(GettingStartedDialog::kOkButton));
    Tick();
    ExpectFace(*m_shell->GetLoggedInPlayer()->GetGameSettings(), "Zoe face.fac");
    answers = {IDYES};  // leave the game
    ChooseFromMenu(kTableGamesMenu, kCmdMainScreen);
    Tick(3);
    ASSERT_EQ(m_shell->GetCurrentRoomNum(), m_shell->GetMainScreenRoomNum());
    StartAnew();
    EXPECT_EQ(SelectedName(), kZoe);
    EXPECT_EQ(FaceShown(), "Zoe face.fac");
}

// Who Is Playing at start-up with three players; then, logged in as Bob, File > Log In opens on
// Bob, so that OK at once keeps him.
TEST_F(LoginLookTest, FromTheMenuTheDialogOpensOnThePlayerLoggedIn)
{
    MakePlayerFile(0, "Ann", 7);
    MakePlayerFile(1, "Bob", 2);
    MakePlayerFile(2, "Cy", 4);
    StartProgram();
    EXPECT_STREQ(loginDialog->GetText(LoginDialog::kTitleText)->GetText(), GetText(500116));
    Snap("login-who-is-playing-three-players", 2);
    ClickPlayer("Bob");
    Click(loginDialog->GetButton(LoginDialog::kOkButton));
    ASSERT_STREQ(m_shell->GetLoggedInPlayer()->GetGameSettings()->name, "Bob");

    ChooseFromMenu(kFileMenu, kCmdLogIn);
    Tick();
    ASSERT_NE(loginDialog, nullptr);
    EXPECT_EQ(SelectedName(), "Bob");
    EXPECT_STREQ(loginDialog->GetText(LoginDialog::kNameText)->GetText(), "Bob");
    EXPECT_EQ(PictureShown(), 2);
    Click(loginDialog->GetButton(LoginDialog::kOkButton));
    ASSERT_EQ(loginDialog, nullptr);
    EXPECT_STREQ(m_shell->GetLoggedInPlayer()->GetGameSettings()->name, "Bob");
    EXPECT_STREQ(m_shell->GetLoggedInPlayer()->GetUserFileName(), "user1.log");
}

// Looks given to players who are not the one OKed: a made face for Bob, another picture for Cy
// and for Ann, who is logged in; OK on Dee. Each keeps his look after a new start, and the
// file of a player whose look did not change is not written.
TEST_F(LoginLookTest, ALookGivenToAPlayerWhoIsNotChosenIsKeptAfterANewStart)
{
    MakePlayerFile(0, "Ann", 7);
    MakePlayerFile(1, "Bob", 2);
    MakePlayerFile(2, "Cy", 4);
    MakePlayerFile(3, "Dee", 1);
    MakePlayerFile(4, "Eli", 3);
    StartProgram();
    Click(loginDialog->GetButton(LoginDialog::kOkButton));
    ASSERT_STREQ(m_shell->GetLoggedInPlayer()->GetGameSettings()->name, "Ann");
    const auto eliWritten = std::filesystem::last_write_time(UserPath("user4.log"));

    ASSERT_NO_FATAL_FAILURE(GiveThreeLooks());
    ClickPlayer("Eli");
    ClickPlayer("Dee");
    Click(loginDialog->GetButton(LoginDialog::kOkButton));
    ASSERT_EQ(loginDialog, nullptr);
    EXPECT_STREQ(m_shell->GetLoggedInPlayer()->GetGameSettings()->name, "Dee");
    ExpectFace(ReadPlayer("user1.log"), "Bob face.fac");
    EXPECT_EQ(ReadPlayer("user2.log").pictureIndex, 5);
    EXPECT_EQ(ReadPlayer("user0.log").pictureIndex, 6);
    EXPECT_EQ(ReadPlayer("user3.log").pictureIndex, 1);
    EXPECT_EQ(std::filesystem::last_write_time(UserPath("user4.log")), eliWritten) << "Eli's look did not change";

    StartAnew();
    ExpectOwnLooks({{"Bob", -1, "Bob face.fac"}, {"Cy", 5, ""}, {"Ann", 6, ""}, {"Dee", 1, ""}, {"Eli", 3, ""}});
    ClickPlayer("Bob");
    Click(loginDialog->GetButton(LoginDialog::kOkButton));
    ExpectFace(*m_shell->GetLoggedInPlayer()->GetGameSettings(), "Bob face.fac");
}

// Looks changed for several players, a made face among them, then Cancel: no file is written and
// the next opening, and the next start, show every player as before.
TEST_F(LoginLookTest, CancelKeepsNoLookForAnyone)
{
    MakePlayerFile(0, "Ann", 7);
    MakePlayerFile(1, "Bob", 2);
    MakePlayerFile(2, "Cy", 4);
    StartProgram();
    Click(loginDialog->GetButton(LoginDialog::kOkButton));
    std::vector<std::filesystem::file_time_type> written;
    for (const char* file : {"user0.log", "user1.log", "user2.log"})
        written.push_back(std::filesystem::last_write_time(UserPath(file)));

    ASSERT_NO_FATAL_FAILURE(GiveThreeLooks());
    Click(loginDialog->GetButton(LoginDialog::kCancelButton));
    ASSERT_EQ(loginDialog, nullptr);
    i32 n = 0;
    for (const char* file : {"user0.log", "user1.log", "user2.log"})
        EXPECT_EQ(std::filesystem::last_write_time(UserPath(file)), written[static_cast<size_t>(n++)]) << file;
    EXPECT_EQ(m_shell->GetLoggedInPlayer()->GetGameSettings()->pictureIndex, 7);

    ChooseFromMenu(kFileMenu, kCmdLogIn);
    Tick();
    ASSERT_NE(loginDialog, nullptr);
    ExpectOwnLooks({{"Bob", 2, ""}, {"Cy", 4, ""}, {"Ann", 7, ""}});
    Click(loginDialog->GetButton(LoginDialog::kCancelButton));
    StartAnew();
    ExpectOwnLooks({{"Bob", 2, ""}, {"Cy", 4, ""}, {"Ann", 7, ""}});
}

}  // namespace
