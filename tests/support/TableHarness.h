#pragma once
// The real card shell headless, for whole-game tests at a table: the program's packs and texts,
// a clock that advances one tick per step, a silent sound output that still ends its sounds, and
// scripted mouse and key input (640 x 480 coordinates) sent through the program's event path.
// Input can also be queued for the program's own modal loops (message boxes, questions): each
// pump of the message loop takes one queued item. Message boxes are recorded and answered from a
// queue of answers, else with their first button. Any frame can be written as a PNG.
#include "support/ShellTestSupport.h"
#include "card/CardCodes.h"
#include "base/MessageBox.h"
#include "veklib/platform/OSHelpers.h"
#include "base/Rect.h"
#include "veklib/InputEvents.h"
#include "shell/vekMessageBox.h"
#include "veklib/platform/FrameBuffer.h"
#include "veklib/platform/Paths.h"
#include "veklib/platform/PngFile.h"
#include "veklib/platform/null/NullSoundManager.h"
#include "veklib/vekButton.h"
#include "veklib/vekFeature.h"
#include "veklib/vekMenu.h"
#include "veklib/vekMenuButton.h"
#include "veklib/vekMenuItem.h"
#include "veklib/vekPlane.h"
#include "veklib/vekText.h"

#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Answers of the recorded message boxes; empty: the first button.
inline std::deque<int> tableBoxAnswers;
// The numbers of the sounds the program asked for, in order.
inline std::vector<i32> tableSounds;

// The test card shell, noting every sound the games ask for.
class TableCardShell : public TestCardShell {
public:
    // The computer seats take these characters in seat order while any is free, as if the
    // player had sat them there; empty: the program picks.
    std::vector<i32> seatedCharacters;
    i32 PickComputerCharacter(i32 seatsToFill) override
    {
        for (i32 id : seatedCharacters)
            if (!IsCharacterSeated(id))
                return id;
        return TestCardShell::PickComputerCharacter(seatsToFill);
    }
    i32 PlaySound(i32 number, vekScript* client, i32 loopCount, i32 volume, i32 pan) override
    {
        tableSounds.push_back(number);
        return TestCardShell::PlaySound(number, client, loopCount, volume, pan);
    }
};

class TableHarnessApplication : public ShellTestApplication {
public:
    using ShellTestApplication::ShellTestApplication;

    void ProcessMessages() override
    {
        ServiceSound();
        if (!queue.empty()) {
            std::function<void()> next = std::move(queue.front());
            queue.pop_front();
            next();
            return;
        }
        ShellTestApplication::ProcessMessages();
    }

    std::deque<std::function<void()>> queue;
};

class TableHarness : public ShellTest {
protected:
    explicit TableHarness(const std::string& settings = "SkipMovie=1\n", i32 seed = 12345) : ShellTest(settings, seed)
    {
        const char* program = std::getenv("ZELBO_PROGRAM_DIR");
        m_programFolder = program ? program : ".";
        SetProgramFolder(m_programFolder.c_str());
        // The fixture's application gives way to one that pumps queued input; its resource
        // manager opens the program's folders and packs as it is made.
        m_app.reset();
        AddProgramResourceTables();
        m_app = std::make_unique<TableHarnessApplication>(m_folder.File("settings.ini"), seed);
        m_app->UseTestClock();
        SetTick(3600);
        m_app->SetSoundManager(new NullSoundManager);
        tableBoxAnswers.clear();
        platformHooks.messageBox = [](const char* text, const char* caption, u32 flags) {
            recordedBoxes.push_back({text ? text : "", caption ? caption : ""});
            if (!tableBoxAnswers.empty()) {
                const int answer = tableBoxAnswers.front();
                tableBoxAnswers.pop_front();
                return answer;
            }
            return (flags & 0xF) == MB_YESNO ? IDYES : IDOK;
        };
    }
    ~TableHarness() override
    {
        if (m_shell)
            DeleteShell();
        SetProgramFolder(nullptr);
    }

    // The program's folders and packs. A shell's end empties these tables, as at the program's
    // exit, so the next shell of the same test is given them again.
    static void AddProgramResourceTables()
    {
        for (const char* folder : {".\\resource", ".\\"}) {
            ResourceManager::AddResourceFolder(folder);
            ResourceManager::AddPrfFolder(folder);
        }
        // The packs of the program folder the tables draw from (the celebrations are in the bonus pack).
        for (const char* pack : {"bonus.prf", "fonts.prf", "Zelbo Card Games 5.prf"})
            ResourceManager::AddPrfName(pack);
        // The face maker's packs, which a made face at a seat draws from.
        for (const char* pack : {"1000000.prf", "1000001.prf", "1000002.prf", "1000003.prf", "1000004.prf"})
            ResourceManager::AddPrfName(pack);
    }
    void DeleteShell()
    {
        ShellTest::DeleteShell();
        AddProgramResourceTables();
    }

    TableHarnessApplication& App() { return static_cast<TableHarnessApplication&>(*m_app); }

    // The shell with the program's resource folders and packs, a logged-in human in seat 0.
    TestCardShell& StartShell(const char* name = "Ann")
    {
        tableSounds.clear();
        m_shell = std::make_unique<TableCardShell>();
        m_shell->CopyProductTexts();
        m_shell->Init();
        // Two scripted presses on one spot within the real double-click time would arrive as a
        // right click, which plays a card.
        m_shell->doubleClickEnabled = false;
        LogIn(m_humanName.empty() ? name : m_humanName.c_str());
        if (m_shellStarted)
            m_shellStarted();
        return *m_shell;
    }
    // A test of a whole table may log in its own human and seat its own characters under a
    // fixture that starts the shell itself.
    std::string m_humanName;
    std::function<void()> m_shellStarted;

    // The characters the next room seats at its computer seats, in seat order.
    void SeatCharacters(const std::vector<i32>& ids) { static_cast<TableCardShell&>(*m_shell).seatedCharacters = ids; }

    // Switches to the room, as the games menu does, and runs the tick that builds it.
    void EnterRoom(i32 number)
    {
        m_shell->NewRoom(number);
        Tick();
    }

    void SetTick(u32 tick) { m_app->clock.SetMilliseconds((tick * 50 + 2) / 3); }
    u32 Now() { return m_app->clock.GetTicks(); }
    // One tick of the program's cycle.
    void Tick()
    {
        SetTick(Now() + 1);
        m_shell->Doit();
    }
    void Ticks(i32 n)
    {
        for (i32 i = 0; i < n; ++i)
            Tick();
    }
    // Ticks until the condition holds (checked before each tick); false after the limit.
    bool RunUntil(const std::function<bool()>& done, i32 limit)
    {
        for (i32 i = 0; i < limit; ++i) {
            if (done())
                return true;
            Tick();
        }
        return done();
    }

    // Plays on until the condition holds: the player's move whenever he is to move, and the box
    // the table shows between hands (`shownBoxOk`: its OK button while it is up, else null)
    // answered once it has been shown a while.
    bool PlayMovesUntil(const std::function<bool()>& done, i32 limit, const std::function<vekButton*()>& shownBoxOk,
                        const std::function<bool()>& toMove, const std::function<void()>& move)
    {
        i32 shown = 0;
        for (i32 i = 0; i < limit; ++i) {
            if (done())
                return true;
            vekButton* ok = shownBoxOk();
            shown = ok ? shown + 1 : 0;
            if (shown > 20) {
                Click(ok);
                shown = 0;
            } else if (!ok && toMove()) {
                move();
            }
            Tick();
        }
        return done();
    }

    static VWindow* Window() { return shell && shell->pMainPlane ? shell->pMainPlane->GetWindow() : nullptr; }
    // Mouse input in the window's 640 x 480 coordinates, handed to the program at once.
    static void MouseMove(i32 x, i32 y) { SendMouseMoveEvent(x, y); }
    static void MouseDown(i32 x, i32 y, bool right = false)
    {
        SendMouseMoveEvent(x, y);
        SendMouseButtonEvent(Window(), x, y, right, true);
    }
    static void MouseUp(i32 x, i32 y, bool right = false) { SendMouseButtonEvent(Window(), x, y, right, false); }
    static void Click(i32 x, i32 y, bool right = false)
    {
        MouseDown(x, y, right);
        MouseUp(x, y, right);
    }
    // Presses at (x1, y1), moves in a few steps to (x2, y2) and releases there.
    static void Drag(i32 x1, i32 y1, i32 x2, i32 y2)
    {
        MouseDown(x1, y1);
        for (i32 i = 1; i <= 4; ++i)
            SendMouseMoveEvent(x1 + (x2 - x1) * i / 4, y1 + (y2 - y1) * i / 4);
        MouseUp(x2, y2);
    }
    static void Key(u8 key) { SendKeyEvent(Window(), key, false, false); }

    // A point of a card of a fanned hand that no later-laid card covers.
    static void GrabPoint(const vekFeature* card, i32* x, i32* y)
    {
        *x = card->GetRect().left + 5;
        *y = card->GetRect().top + 12;
    }
    static void RightClickShownCard(const vekFeature* card)
    {
        i32 x, y;
        GrabPoint(card, &x, &y);
        Click(x, y, true);
    }
    // Drags the card so that its top left corner lands at (left, top).
    static void DropShownCard(const vekFeature* card, i32 left, i32 top)
    {
        i32 x, y;
        GrabPoint(card, &x, &y);
        Drag(x, y, left + (x - card->GetRect().left), top + (y - card->GetRect().top));
    }
    static std::string CardName(CardCode card)
    {
        char text[CARD_TEXT_SIZE] = "";
        GetCardText(text, GetRank(card), GetSuit(card), false);
        return text;
    }
    // Input for the program's own loops: one item for each pump of its message loop.
    void Queue(std::function<void()> input) { App().queue.push_back(std::move(input)); }

    // The frame as the window last showed it, RGB; empty without a frame.
    static std::vector<u8> FrameRgb()
    {
        VWindow* window = Window();
        FrameBuffer* frame = window ? window->GetFrameBuffer() : nullptr;
        if (!frame)
            return {};
        std::vector<u8> rgb;
        rgb.reserve(static_cast<size_t>(frame->GetWidth()) * frame->GetHeight() * 3);
        for (i32 y = 0; y < frame->GetHeight(); ++y) {
            const u8* row = frame->GetRow(y);
            for (i32 x = 0; x < frame->GetWidth(); ++x)
                rgb.insert(rgb.end(), {row[x * 4 + 2], row[x * 4 + 1], row[x * 4]});
        }
        return rgb;
    }

    // The frame as the window last showed it, written to <build>/review/<name>.png; a scale of
    // 2 writes it as a player sees it in a doubled window.
    bool WriteFrame(const std::string& name, int scale = 1)
    {
        VWindow* window = Window();
        FrameBuffer* frame = window ? window->GetFrameBuffer() : nullptr;
        if (!frame || scale < 1)
            return false;
        const std::string folder = m_programFolder + "/review";
        std::filesystem::create_directories(folder);
        const i32 w = frame->GetWidth(), h = frame->GetHeight();
        std::vector<u8> rgb = FrameRgb();
        if (scale > 1) {
            std::vector<u8> big(static_cast<size_t>(w * scale) * static_cast<size_t>(h * scale) * 3);
            for (i32 y = 0; y < h * scale; ++y)
                for (i32 x = 0; x < w * scale; ++x)
                    for (int k = 0; k < 3; ++k)
                        big[(static_cast<size_t>(y) * static_cast<size_t>(w * scale) + static_cast<size_t>(x)) * 3 + static_cast<size_t>(k)] =
                            rgb[(static_cast<size_t>(y / scale) * static_cast<size_t>(w) + static_cast<size_t>(x / scale)) * 3 + static_cast<size_t>(k)];
            rgb.swap(big);
        }
        return WritePngFile(folder + "/" + name + ".png", rgb.data(), w * scale, h * scale, 3);
    }

    // A point of a feature in the window: its middle, or (dx, dy) from its top left corner.
    static void WindowPoint(const vekFeature* feature, i32 dx, i32 dy, i32* x, i32* y)
    {
        const Rect& r = feature->GetRect();
        const vekPlane* plane = feature->GetPlane();
        *x = (dx < 0 ? (r.left + r.right) / 2 : r.left + dx) + (plane ? plane->GetX() : 0);
        *y = (dy < 0 ? (r.top + r.bottom) / 2 : r.top + dy) + (plane ? plane->GetY() : 0);
    }
    // A click on the feature at that point, the mouse moved there first.
    static void Click(const vekFeature* feature, i32 dx = -1, i32 dy = -1)
    {
        i32 x, y;
        WindowPoint(feature, dx, dy, &x, &y);
        Click(x, y);
    }

    // A menu of the bar opened as a player opens it, with a click on its button.
    void OpenMenu(i32 menu)
    {
        auto* bar = static_cast<vekMenuButton*>(room->GetMenuButton(menu));
        ASSERT_NE(bar, nullptr) << "menu " << menu;
        Click(bar->GetScreenX() + 10, bar->GetScreenY() + 10);
        Tick();
        ASSERT_TRUE(room->IsMenuOpen(menu)) << "menu " << menu;
    }
    // An item of a bar menu chosen with the mouse: the menu opened, the pointer over the item, a
    // click on it.
    void ChooseFromMenu(i32 menu, i32 item)
    {
        OpenMenu(menu);
        ChooseMenuItem(item);
    }
    // An item of the menu that is open (a bar menu or a pop-up) chosen with the mouse.
    void ChooseMenuItem(i32 item)
    {
        vekMenuItem* entry = room->FindMenuItem(item);
        ASSERT_NE(entry, nullptr) << "item " << item;
        const i32 x = entry->GetMenu()->GetX() + entry->GetLeft() + entry->GetWidth() / 2;
        const i32 y = entry->GetMenu()->GetY() + entry->GetTop() + entry->GetHeight() / 2;
        MouseMove(x, y);
        Click(x, y);
    }

    // The program's next message box as a player answers it: once the box is drawn, a click on
    // its first button (OK, Yes) or its second (Cancel, No). Its message is kept.
    void ClickInNextBox(i32 button)
    {
        clickedBoxText.clear();
        Queue([] {});  // the box draws itself after this pump
        Queue([this, button] {
            auto* box = dynamic_cast<vekMessageBox*>(shell->GetDialog());
            if (!box) {
                ADD_FAILURE() << "no message box is up";
                return;
            }
            clickedBoxText = box->GetText(1)->GetText();
            Click(box->GetButton(button));
        });
    }
    std::string clickedBoxText;

    // Whether the window's planes paint every pixel of it: the frame is wiped with two colours in
    // turn and drawn again over each, and the two pictures must agree. Where nothing paints,
    // whatever was shown before (a closed box, a tooltip) stays on the screen.
    static bool RepaintCoversTheWindow()
    {
        VWindow* window = Window();
        FrameBuffer* frame = window ? window->GetFrameBuffer() : nullptr;
        if (!frame)
            return false;
        std::vector<u8> pictures[2];
        for (int i = 0; i < 2; ++i) {
            for (i32 y = 0; y < frame->GetHeight(); ++y)
                std::memset(frame->GetRow(y), i ? 0xFF : 0x00, static_cast<size_t>(frame->GetWidth()) * 4);
            window->InvalidateAll();
            window->UpdateDirtyRects();
            pictures[i] = FrameRgb();
        }
        return pictures[0] == pictures[1];
    }

    std::string m_programFolder;
};
