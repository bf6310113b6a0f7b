// The program's own message box: the buttons each set of flags gives, their keys and answers,
// the room standing still while the box waits, the loop sleeping between ticks and ending when
// the program quits.
#include "shell/vekMessageBox.h"
#include "support/QueuedInput.h"
#include "veklib/platform/QuitSignal.h"
#include "veklib/vekButton.h"
#include "base/MessageBox.h"

#include <csignal>

#include <memory>
#include <string>
#include <vector>

namespace {

// Counts the ticks the room is given, ordinary or behind a dialog.
class CountingRoom : public CardRoom {
public:
    // Both kinds of tick add to the same counter, so the room is caught moving whichever way the
    // box's loop might drive it.
    void Doit() override
    {
        ++ticks;
        CardRoom::Doit();
    }
    void DoitModal() override
    {
        ++ticks;
        CardRoom::DoitModal();
    }
    i32 ticks = 0;
};

// Its wait moves the clock on by the time asked for, and keeps each wait.
class SleepingApplication : public QueuedInputApplication {
public:
    using QueuedInputApplication::QueuedInputApplication;
    // Time moves only by what the loop asks for, so the tests do not really sleep and the recorded
    // waits account for the whole passage of the clock.
    void WaitForMessages(u32 milliseconds) override
    {
        waits.push_back(milliseconds);
        clock.Advance(milliseconds);
    }
    std::vector<u32> waits;
};

class MessageBoxTest : public ShellTest {
protected:
    MessageBoxTest()
    {
        // The old application is destroyed before the new one is built. A plain assignment would
        // have both alive for a moment.
        m_app.reset();
        auto app = std::make_unique<SleepingApplication>(m_folder.File("settings.ini"), 12345);
        app->UseTestClock();
        // The plain pointers are taken before the move below empties the local owner. They stay
        // valid as long as m_app holds the application.
        sleeping = app.get();
        input = app.get();
        m_app = std::move(app);
        // Records any call to the system's box instead of opening one, so a test can prove that
        // the program's own box was used.
        platformHooks.messageBox = [](const char* text, const char* caption, u32) {
            recordedBoxes.push_back({text ? text : "", caption ? caption : ""});
            return -1;
        };
        game = std::make_unique<TestRoomInterface>(ProvisionalGame{"test", 4, 4, {4, 4, 1, 1, 3, 3}, 0, nullptr});
        game->makeRoom = [] { return new CountingRoom; };
        MakeShell();
        // The replacement has to be in place before NewRoom(7), so that room 7 comes from the
        // test's interface and is a CountingRoom.
        m_shell->replaced[7] = game.get();
        LogIn("Ann");
        m_shell->NewRoom(7);
        m_shell->ChangeRoom(7);
        input->expectsInput = true;
    }
    ~MessageBoxTest() override { input->expectsInput = false; }

    // The box's buttons as the key press finds them.
    struct Seen {
        bool secondShown = false;
        std::string first;
        std::string second;
    };

    int Ask(u32 flags, const std::string& keys, Seen* seen = nullptr)
    {
        // The look at the buttons is queued ahead of the keys, so it runs while the box is still
        // open. All input is queued beforehand because ShowMessageBox does not return until it has
        // an answer.
        if (seen)
            input->queue.push_back([seen] {
                auto* box = static_cast<vekMessageBox*>(VEKshell->GetDialog());
                ASSERT_NE(box, nullptr);
                seen->secondShown = box->GetButton(1)->IsVisible();
                seen->first = box->GetButton(0)->GetLabelText();
                seen->second = box->GetButton(1)->GetLabelText();
            });
        for (char key : keys)
            input->QueueKey(static_cast<u8>(key));
        int answer = ShowMessageBox("Really?", "Question", flags);
        // Entries left over mean that the box closed on an earlier key than expected. They are
        // cleared so that they cannot answer the next box.
        EXPECT_TRUE(input->queue.empty()) << "keys left after the box closed";
        input->queue.clear();
        return answer;
    }

    QueuedInputApplication* input = nullptr;
    SleepingApplication* sleeping = nullptr;
    std::unique_ptr<TestRoomInterface> game;
};

TEST_F(MessageBoxTest, EachSetOfFlagsGivesItsButtonsKeysAndAnswers)
{
    // The counting and key tests need a room behind the box, so a failed setup stops here.
    ASSERT_NE(room, nullptr);
    const struct {
        u32 flags;
        const char* keys;
        int answer;
    } cases[] = {
        {4, "\r", IDYES}, {4, "y", IDYES}, {4, "Y", IDYES}, {4, "\x1b", IDNO}, {4, "n", IDNO}, {4, "N", IDNO},
        {4 | 1, "n", IDNO}, {1, "\r", IDOK}, {1, " ", IDOK}, {1, "\x1b", IDCANCEL}, {3, "\x1b", IDCANCEL},
        {0, "\r", IDOK}, {0, " ", IDOK}, {0x30, " ", IDOK},
        // Keys that belong to no button are ignored until one does.
        {0, "\x1bn\r", IDOK}, {1, "yn\x1b", IDCANCEL},
    };
    // The value 4 asks for yes and no even when combined with 1, while 3 lacks it and cancels on
    // Escape like 1. The bits of 0x30 leave the lone OK as it is. In "\x1bn\r" the first two keys
    // are ignored and Return answers.
    for (const auto& c : cases)
        EXPECT_EQ(Ask(c.flags, c.keys), c.answer) << "flags " << c.flags << " keys " << c.keys;
    EXPECT_TRUE(recordedBoxes.empty()) << "the system box was used";
    EXPECT_EQ(VEKshell->GetDialog(), nullptr);
}

TEST_F(MessageBoxTest, ButtonsAndCaptionsFollowTheFlags)
{
    Seen yesNo, okCancel, okAlone;
    Ask(4, "y", &yesNo);
    Ask(1, "\r", &okCancel);
    Ask(0x30, "\r", &okAlone);
    EXPECT_TRUE(yesNo.secondShown);
    EXPECT_EQ(yesNo.first, GetText(19));
    EXPECT_EQ(yesNo.second, GetText(20));
    EXPECT_TRUE(okCancel.secondShown);
    EXPECT_EQ(okCancel.first, GetText(5));
    EXPECT_EQ(okCancel.second, GetText(6));
    EXPECT_FALSE(okAlone.secondShown);
    EXPECT_EQ(okAlone.first, GetText(5));
    // Without this, empty captions would match empty texts and the comparisons above would prove
    // nothing.
    EXPECT_FALSE(std::string(GetText(19)).empty());
}

TEST_F(MessageBoxTest, TheRoomStandsStillWhileTheBoxWaits)
{
    auto* counting = static_cast<CountingRoom*>(room);
    const i32 before = counting->ticks;
    std::vector<i32> seen;
    // Each entry notes the room's count on one pump of the box's loop, so a tick given in the
    // middle shows up as well as one left at the end.
    for (int i = 0; i < 5; ++i)
        input->queue.push_back([&] { seen.push_back(counting->ticks); });
    input->QueueKey('y');
    EXPECT_EQ(ShowMessageBox("Stop?", "Question", 4), IDYES);
    EXPECT_EQ(seen, std::vector<i32>(5, before));
    EXPECT_EQ(counting->ticks, before);
}

TEST_F(MessageBoxTest, TheLoopSleepsUntilTheNextTickBetweenPumps)
{
    // Each pump finds nothing; the fourth brings the answer.
    for (int i = 0; i < 3; ++i)
        input->queue.push_back([] {});
    // Comes on the fourth pump and closes the box, so no fourth wait follows.
    input->QueueKey('y');
    const u32 before = sleeping->clock.GetTicks();
    EXPECT_EQ(ShowMessageBox("Wait?", "Question", MB_YESNO), IDYES);
    // One wait between two pumps, each up to the next tick, never a zero-length spin.
    ASSERT_EQ(sleeping->waits.size(), 3u);
    for (u32 wait : sleeping->waits) {
        EXPECT_GT(wait, 0u);
        EXPECT_LE(wait, 17u);
    }
    // Three waits carry the clock over exactly three ticks, so each ends at the next tick instead
    // of waiting for longer or falling short.
    EXPECT_EQ(sleeping->clock.GetTicks(), before + 3);
}

TEST_F(MessageBoxTest, AQuitEndsTheBoxWithTheAnswerThatChangesNothing)
{
    struct Case {
        const char* name;
        bool signal;  // else the quit-after hook
        u32 flags;
        int answer;
    };
    const Case cases[] = {
        {"a quit signal ends a yes/no box with No", true, MB_YESNO, IDNO},
        {"the quit-after hook counts the box's ticks", false, MB_OKCANCEL, IDCANCEL},
        {"a lone OK answers OK", true, MB_OK, IDOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearQuitSignal();
        // Zero leaves the quit-after hook off, so in the signal cases the signal alone can end the
        // box.
        m_shell->SetQuitAfterTicks(c.signal ? 0 : 2);
        // An empty pump lets the box wait once before the quit arrives, so the quit meets a
        // running loop.
        input->queue.push_back([] {});
        if (c.signal)
            input->queue.push_back([] { std::raise(SIGTERM); });
        else
            input->queue.push_back([] {});
        // The queued raise runs only when the box pumps its input, by which time the handler must
        // be installed: the default action of SIGTERM would end the test program.
        InstallQuitSignalHandlers();
        EXPECT_EQ(ShowMessageBox("Stay?", "Question", c.flags), c.answer);
        EXPECT_TRUE(m_shell->IsQuitting());
        EXPECT_EQ(VEKshell->GetDialog(), nullptr);
        // The quit can close the box with entries still queued, and they must not reach the second
        // box.
        input->queue.clear();
        // Once quitting, a box answers at once and waits for nothing.
        sleeping->waits.clear();
        EXPECT_EQ(ShowMessageBox("Again?", "Question", c.flags), c.answer);
        EXPECT_TRUE(sleeping->waits.empty());
        // The next case starts from a shell that runs.
        ClearQuitSignal();
        // Quitting is not undone on the same shell, so it is replaced. The room interface belongs
        // to the fixture and is plugged into the new shell before the room is made.
        DeleteShell();
        MakeShell();
        m_shell->replaced[7] = game.get();
        LogIn("Ann");
        m_shell->NewRoom(7);
        m_shell->ChangeRoom(7);
    }
    // Signal handlers belong to the whole process, so the default ones are put back for the tests
    // that follow.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
}

TEST_F(MessageBoxTest, ARunThatNamesItsAnswerGetsItWithoutTheBox)
{
    // The value 7 is the number of IDNO, so the answer is read as the code itself and not as a
    // key.
    ScopedEnv answer("ZELBO_MESSAGEBOX_ANSWER", "7");
    // Takes away the fixture's recorder, which would answer -1, so the answer can only come from
    // the environment.
    platformHooks.messageBox = nullptr;
    testing::internal::CaptureStderr();
    EXPECT_EQ(ShowMessageBox("Really?", "Question", MB_YESNO), IDNO);
    const std::string printed = testing::internal::GetCapturedStderr();
    // The question is still printed with its caption, so a run without a box leaves a trace of
    // what was asked.
    EXPECT_NE(printed.find("[Question] Really?"), std::string::npos) << printed;
    EXPECT_TRUE(sleeping->waits.empty());
}

}  // namespace
