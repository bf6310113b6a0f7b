#pragma once
// A test application whose message pump delivers queued input, one item per pump, so a test
// can answer a dialog that runs its own loop. An empty queue while a dialog is up fails the test and
// chooses for it so a forgotten answer cannot hang the run.
#include "support/ShellTestSupport.h"
#include "veklib/InputEvents.h"
#include "veklib/vekPlane.h"
#include "veklib/vekShell.h"

#include <deque>
#include <functional>

class QueuedInputApplication : public ShellTestApplication {
public:
    using ShellTestApplication::ShellTestApplication;

    void ProcessMessages() override
    {
        if (queue.empty()) {
            if (!expectsInput) {
                ShellTestApplication::ProcessMessages();
                return;
            }
            if (!VEKshell || !VEKshell->GetDialog())
                return;
            ADD_FAILURE() << "a dialog waited for input that was never queued";
            if (VEKshell && VEKshell->GetDialog())
                VEKshell->GetDialog()->OnButtonClicked(0);
            return;
        }
        std::function<void()> next = std::move(queue.front());
        queue.pop_front();
        next();
    }

    static VWindow* Window() { return VEKshell && VEKshell->pMainPlane ? VEKshell->pMainPlane->GetWindow() : nullptr; }
    static void PressKey(u8 key)
    {
        // A typed character arrives as a key press between neither down nor up.
        SendKeyEvent(Window(), key, false, false);
    }
    void QueueKey(u8 key)
    {
        queue.push_back([key] { PressKey(key); });
    }

    std::deque<std::function<void()>> queue;
    bool expectsInput = false;
};
