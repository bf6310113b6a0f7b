#pragma once
// The solver's viewer at the table: the room with a key hook that reports Ctrl as the scripted
// player holds it, the texts of the next message box answered by its first button, and clicks
// on the step buttons.
#include "SolRoomSupport.h"
#include "shell/vekMessageBox.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/VirtualKeys.h"
#include "veklib/vekText.h"

#include <string>
#include <vector>

// Whether the scripted player holds Ctrl down, as the key hook reports it.
inline bool ctrlHeld = false;

class SolViewerTable : public SolRoomTable {
protected:
    void SetUp() override
    {
        SolRoomTable::SetUp();
        ctrlHeld = false;
        platformHooks.isKeyDown = [](u32 key) { return key == VK_CONTROL && ctrlHeld; };
    }
    void TearDown() override
    {
        platformHooks.isKeyDown = nullptr;
        SolRoomTable::TearDown();
    }
    // The next message box's texts, then its first button pressed.
    void AnswerNextBox()
    {
        Queue([] {});
        Queue([this] {
            auto* box = dynamic_cast<vekMessageBox*>(shell->GetDialog());
            if (!box) {
                ADD_FAILURE() << "no message box is up";
                return;
            }
            std::string texts;
            for (i32 id = 0; id < 4; ++id)
                if (vekText* text = box->GetText(id))
                    texts += std::string(texts.empty() ? "" : " / ") + text->GetText();
            boxes.push_back(texts);
            SetTick(Now() + 40);
            Click(box->GetButton(0));
        });
    }
    // A click on a step button (its upper half: the room's menu tabs cover the lower), past the
    // double-click time of the one before (the clock stands still inside the viewer's loop).
    void ClickButton(i32 x)
    {
        SetTick(Now() + 40);
        Click(x + 35, 440 + 6);
    }
    std::vector<std::string> boxes;
};
