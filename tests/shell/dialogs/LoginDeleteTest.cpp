// Deleting players in File > Log In... on the real main screen: a deleted player is gone from
// the disk, the seats, the panel and every later write, at the table and when quitting, and a
// new start lists exactly the players that remain.
#include "support/TableHarness.h"
#include "games/crazyeights/CrazyRecord.h"
#include "games/hearts/HeartsSettings.h"
#include "shell/Character.h"
#include "shell/GettingStartedDialog.h"
#include "shell/LoginDialog.h"
#include "shell/MainScreenRoom.h"
#include "shell/NewPlayerDialog.h"
#include "shell/Room.h"
#include "shell/SetupWizardDialog.h"
#include "shell/ShellDialogs.h"
#include "veklib/vekListBox.h"
#include "veklib/vekView.h"
#include "veklib/platform/TSprite.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr i32 kMainScreen = 1000;
constexpr i32 kShellFileMenu = 100000;
constexpr i32 kTableFileMenu = 100001;
constexpr i32 kTitleWhoIsPlaying = 500116;
constexpr i32 kTitleLogIn = 500117;
constexpr i32 kDeleteQuestion = 500127;
constexpr i32 kQuitCaption = 500033;
constexpr i32 kCancelLabel = 6;
constexpr i32 kExitLabel = 14;

class LoginDeleteTest : public TableHarness {
protected:
    struct Someone {
        const char* name;
        i32 picture;
    };

    // A player file as the new-player dialog and the look chooser leave it; the speech switch
    // stands for the player's own settings.
    static void MakePlayerFile(i32 number, const Someone& who)
    {
        Player player;
        player.Reset(0, SEAT_KIND_HUMAN_PICTURE);
        std::snprintf(player.GetGameSettings()->name, PLAYER_NAME_SIZE, "%s", who.name);
        player.GetGameSettings()->pictureIndex = who.picture;
        player.GetGameSettings()->speechOn = 0;
        player.SetUserFileName(("user" + std::to_string(number) + ".log").c_str());
        ASSERT_TRUE(player.Save());
    }

    // The program as it starts: the shell with nobody seated, then (once the test has made its
    // player files) the main screen, which asks who is playing.
    void MakeProgramShell()
    {
        m_shell = std::make_unique<TableCardShell>();
        m_shell->CopyProductTexts();
        m_shell->Init();
        m_shell->doubleClickEnabled = false;
    }
    void StartProgram()
    {
        if (!m_shell)
            MakeProgramShell();
        EnterRoom(kMainScreen);
        Tick();
    }

    // The names in the player files of the user's folder, sorted.
    std::vector<std::string> NamesOnDisk()
    {
        std::vector<std::string> names;
        for (i32 n = 0; n < MAX_USER_FILES; ++n) {
            const std::string file = "user" + std::to_string(n) + ".log";
            Player player;
            if (UserFileExists(file) && player.Load(file.c_str()))
                names.push_back(player.GetGameSettings()->name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::vector<std::string> Listed()
    {
        std::vector<std::string> names;
        LoginListBox* list = loginDialog ? loginDialog->GetPlayerList() : nullptr;
        for (i32 i = 0; list && i < list->GetNumItems(); ++i)
            names.push_back(list->GetItem(i)->GetText());
        return names;
    }
    static std::vector<std::string> SeatedHumans()
    {
        std::vector<std::string> names;
        for (i32 seat = 0; seat < shell->GetNumSeats(); ++seat)
            if (Player* player = shell->GetPlayer(seat); player && player->IsHuman())
                names.push_back(player->GetGameSettings()->name);
        return names;
    }

    // A click on the row of the list that shows that name.
    void ClickPlayer(const char* name)
    {
        LoginListBox* list = loginDialog->GetPlayerList();
        const i32 index = list->FindItem(name);
        ASSERT_GE(index, 0) << name;
        Click(list->GetRow(index));
        Tick();
    }
    void ClickLogin(i32 button)
    {
        Click(loginDialog->GetButton(button));
        Tick();
    }
    void Type(const char* text)
    {
        for (const char* p = text; *p; ++p)
            Key(static_cast<u8>(*p));
    }
    // The main screen's button of a game.
    static vekButton* GameButton(i32 game)
    {
        for (i32 i = 0; mainScreenRoom && i < mainScreenRoom->GetNumButtons(); ++i)
            if (shell->GetMainScreenButtonId(i) == game)
                return mainScreenRoom->GetButton(i);
        return nullptr;
    }
    // The look the panel shows: the picture's view, or 0 without one.
    static i32 PanelPicture()
    {
        vekView* view = loginDialog ? loginDialog->GetView(LoginDialog::kPictureView) : nullptr;
        return view && !view->IsHidden() ? view->GetView() : 0;
    }
    static std::string PanelName()
    {
        vekText* text = loginDialog ? loginDialog->GetText(LoginDialog::kNameText) : nullptr;
        return text ? text->GetText() : "";
    }
    // A game's button on the main screen, past the Getting Started box, into the first hand.
    void PlayGame(i32 game)
    {
        Click(GameButton(game));
        Ticks(3);
        ASSERT_EQ(m_shell->GetCurrentRoomNum(), game);
        if (gettingStartedDialog) {
            Click(gettingStartedDialog->GetButton(GettingStartedDialog::kOkButton));
            Tick();
        }
        Ticks(200);
    }
    // "Log In a Player..." in the pop-up menu of a click on a computer's figure.
    void LogInAPlayerAtTheTable()
    {
        Character* figure = nullptr;
        for (i32 seat = 1; !figure && seat < m_shell->GetNumSeats(); ++seat)
            if (m_shell->GetPlayer(seat)->IsComputer())
                figure = m_shell->GetPlayer(seat)->GetCharacter();
        ASSERT_NE(figure, nullptr);
        Click(figure->GetX() + figure->GetWidth() / 2, figure->GetY() + figure->GetHeight() / 2);
        Tick();
        ChooseMenuItem(kCmdSeatLogIn);
        Tick();
    }
    // Who sits where, and the figure each one has.
    std::vector<std::pair<std::string, const Character*>> Seats()
    {
        std::vector<std::pair<std::string, const Character*>> seats;
        for (i32 seat = 0; seat < m_shell->GetNumSeats(); ++seat) {
            Player* player = m_shell->GetPlayer(seat);
            seats.emplace_back(player->GetGameSettings()->name, player->GetCharacter());
        }
        return seats;
    }
    static bool BoxWithCaption(i32 caption)
    {
        return std::any_of(recordedBoxes.begin(), recordedBoxes.end(),
                           [caption](const RecordedBox& box) { return box.caption == GetText(caption); });
    }
};

// The logged-in player alone, the logged-in player among three, and another player: each deleted
// with the mouse in File > Log In..., then whoever is left (or a new player) plays Hearts and
// quits; the deleted player never comes back. At a table the log-in dialog of a seat offers no
// seated player, so only another player can be deleted there, and the hand goes on untouched.
TEST_F(LoginDeleteTest, ADeletedPlayerIsGoneFromTheDiskTheSeatsThePanelAndEveryLaterWrite)
{
    struct Case {
        const char* title;
        std::vector<Someone> players;  // in the files user0.log, user1.log, ...
        const char* deleted;
        std::vector<std::string> remaining;  // listed after the delete, item 0 selected
        bool loggedInDeleted;
        const char* playsHearts;  // logged in at the end; typed as a new player when not listed
        i32 table = -1;           // the game Ann plays when the player is deleted
    };
    const Case cases[] = {
        {"alone", {{"Ann", 7}}, "Ann", {}, true, "Princess Zelbo"},
        {"among-three", {{"Ann", 7}, {"Bob", 3}, {"Cy", 11}}, "Ann", {"Bob", "Cy"}, true, "Bob"},
        {"another", {{"Ann", 7}, {"Bob", 3}, {"Cy", 11}}, "Bob", {"Ann", "Cy"}, false, "Ann"},
        {"another-at-table", {{"Ann", 7}, {"Bob", 3}, {"Cy", 11}}, "Bob", {"Cy"}, false, "Ann", CRAZY_GAME_ID},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        std::filesystem::remove_all(m_folder.File("data"));
        MakeProgramShell();
        for (size_t i = 0; i < c.players.size(); ++i)
            MakePlayerFile(static_cast<i32>(i), c.players[i]);
        IniFile(m_folder.File("settings.ini").c_str(), "Settings").WriteString("LastLogin", "");

        // Ann logs in at the start.
        StartProgram();
        ASSERT_NE(loginDialog, nullptr);
        ClickPlayer("Ann");
        ClickLogin(LoginDialog::kOkButton);
        ASSERT_EQ(loginDialog, nullptr);
        ASSERT_STREQ(m_shell->GetLoggedInPlayer()->GetGameSettings()->name, "Ann");
        const bool atTable = c.table >= 0;
        const Room* tableRoom = nullptr;
        std::vector<std::pair<std::string, const Character*>> seatsBefore;
        if (atTable) {
            PlayGame(c.table);
            tableRoom = room;
            seatsBefore = Seats();
            ASSERT_NE(seatsBefore[0].second, nullptr);
            // A seat's "Log In a Player...": everyone but the seated players is offered.
            LogInAPlayerAtTheTable();
            ASSERT_NE(loginDialog, nullptr);
            EXPECT_EQ(Listed(), (std::vector<std::string>{"Bob", "Cy"}));
        } else {
            // File > Log In...
            ChooseFromMenu(kShellFileMenu, kCmdLogIn);
            Tick();
            ASSERT_NE(loginDialog, nullptr);
        }
        // A click on the player, Delete, Yes.
        ClickPlayer(c.deleted);
        recordedBoxes.clear();
        tableBoxAnswers = {IDYES};
        ClickLogin(LoginDialog::kDeleteButton);
        ASSERT_EQ(recordedBoxes.size(), 1u);
        EXPECT_EQ(recordedBoxes[0].text, GetText(kDeleteQuestion));

        std::vector<std::string> onDisk = c.remaining;
        if (!c.loggedInDeleted)
            onDisk = {"Ann", "Cy"};
        EXPECT_EQ(NamesOnDisk(), onDisk);
        EXPECT_EQ(Listed(), c.remaining);
        const std::vector<std::string> seated =
            c.loggedInDeleted ? std::vector<std::string>{} : std::vector<std::string>{"Ann"};
        EXPECT_EQ(SeatedHumans(), seated);
        ASSERT_NE(loginDialog, nullptr);
        const std::string shown = c.remaining.empty() ? "" : c.remaining[0];
        EXPECT_EQ(PanelName(), shown);
        const i32 shownPicture = c.remaining.empty() ? 0 : shown == "Ann" ? 7 : shown == "Bob" ? 3 : 11;
        EXPECT_EQ(PanelPicture(), m_shell->GetPlayerPictureView(shownPicture, false));
        // With nobody logged in the dialog asks as at a first start; otherwise it stays as it was.
        EXPECT_STREQ(loginDialog->GetText(LoginDialog::kTitleText)->GetText(),
                     GetText(c.loggedInDeleted || atTable ? kTitleWhoIsPlaying : kTitleLogIn));
        EXPECT_STREQ(loginDialog->GetButton(LoginDialog::kCancelButton)->GetLabelText(),
                     GetText(c.loggedInDeleted ? kExitLabel : kCancelLabel));
        if (!c.loggedInDeleted) {
            const GameSettings* ann = m_shell->GetLoggedInPlayer()->GetGameSettings();
            EXPECT_EQ(ann->pictureIndex, 7);
            EXPECT_EQ(ann->speechOn, 0);
        }

        NewPlayerDialog* newPlayer = loginDialog->GetNewPlayerDialog();
        EXPECT_EQ(newPlayer != nullptr, c.remaining.empty());
        Tick();
        WriteFrame(std::string("login-delete-") + c.title, 2);

        if (c.loggedInDeleted) {
            // Cancel (now Exit) asks the first start's quit question; No keeps the dialogs over
            // the main screen, so no game can be chosen until someone logs in.
            recordedBoxes.clear();
            tableBoxAnswers = {IDNO};
            if (newPlayer) {
                EXPECT_STREQ(newPlayer->GetButton(NewPlayerDialog::kCancelButton)->GetLabelText(),
                             GetText(kExitLabel));
                Click(newPlayer->GetButton(NewPlayerDialog::kCancelButton));
            } else {
                Click(loginDialog->GetButton(LoginDialog::kCancelButton));
            }
            Tick();
            EXPECT_TRUE(BoxWithCaption(kQuitCaption));
            EXPECT_FALSE(m_shell->IsLeaving());
            ASSERT_NE(loginDialog, nullptr);
            EXPECT_EQ(loginDialog->GetNewPlayerDialog(), newPlayer);
            EXPECT_EQ(m_shell->GetDialog(), newPlayer ? static_cast<vekPlane*>(newPlayer) : loginDialog);
            EXPECT_EQ(m_shell->GetCurrentRoomNum(), kMainScreen);
            EXPECT_TRUE(SeatedHumans().empty());
        } else {
            ClickLogin(LoginDialog::kCancelButton);
            EXPECT_EQ(loginDialog, nullptr);
        }
        if (atTable) {
            Ticks(3);
            EXPECT_EQ(room, tableRoom);
            EXPECT_EQ(m_shell->GetCurrentRoomNum(), c.table);
            EXPECT_EQ(Seats(), seatsBefore);
            EXPECT_EQ(NamesOnDisk(), onDisk);
            WriteFrame(std::string("login-delete-") + c.title + "-hand-goes-on", 2);
        }

        if (loginDialog && loginDialog->GetNewPlayerDialog()) {
            Type(c.playsHearts);
            Key(13);
            Tick();
            // Made outside a game: the setup wizard comes first.
            ASSERT_NE(setupWizardDialog, nullptr);
            Click(setupWizardDialog->GetButton(SetupWizardDialog::kDoneButton));
            Tick();
        }
        if (loginDialog) {
            ClickPlayer(c.playsHearts);
            ClickLogin(LoginDialog::kOkButton);
        }
        ASSERT_EQ(loginDialog, nullptr);
        EXPECT_EQ(SeatedHumans(), std::vector<std::string>{c.playsHearts});

        // Hearts > Play: the table seats only the players that exist; then File > Exit, Yes.
        if (!atTable)
            PlayGame(HEARTS_GAME_ID);
        for (i32 seat = 0; seat < m_shell->GetNumSeats(); ++seat)
            EXPECT_STRNE(m_shell->GetPlayer(seat)->GetGameSettings()->name, c.deleted) << seat;
        tableBoxAnswers.clear();  // every question answered Yes
        ChooseFromMenu(kTableFileMenu, kCmdQuit);
        EXPECT_TRUE(RunUntil([this] { return m_shell->IsQuitting(); }, 2000));
        std::vector<std::string> remaining = onDisk;
        if (std::find(remaining.begin(), remaining.end(), c.playsHearts) == remaining.end())
            remaining.push_back(c.playsHearts);
        std::sort(remaining.begin(), remaining.end());
        EXPECT_EQ(NamesOnDisk(), remaining);
        DeleteShell();

        // A new start from the same folder lists exactly the players that remain.
        StartProgram();
        ASSERT_NE(loginDialog, nullptr);
        EXPECT_EQ(Listed(), remaining);
        // The new start finds the program's pictures as the first one did.
        const vekView* look = loginDialog->GetView(LoginDialog::kPictureView);
        ASSERT_NE(look, nullptr);
        EXPECT_TRUE(look->GetSprite() && look->GetSprite()->GetNumLoops() > 0) << look->GetView();
        CloseLoginDialog();
        Tick();
        DeleteShell();
    }
}

}  // namespace
