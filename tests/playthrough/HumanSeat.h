#pragma once
// What the human-seat play-throughs share: South a real human seat under a long name, the
// computer seats taking the characters with the longest names, the findings and the ends not
// reached each a failure, and the table's picture at 2x for the widest name.
#include "playthrough/PlayThroughLog.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/SettingsDialog.h"
#include "veklib/vekMenu.h"
#include "veklib/vekMenuButton.h"
#include "veklib/vekMenuItem.h"
#include "veklib/vekRadioButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace playthrough {

const char* const kKeys[] = {"Bartholomaeus", "Olof", "Kunigunde", "MWMW"};
inline std::string KeyName(const ::testing::TestParamInfo<i32>& info) { return kKeys[info.param]; }

// The human logged in under that name and the longest computer names seated, for a fixture that
// starts the shell itself.
template <class Table>
void SeatLongNames(Table& table, const std::string& human)
{
    table.m_humanName = human;
    table.m_shellStarted = [&table] {
        std::vector<i32> ids;
        for (i32 i = 0; i < shell->GetNumAICharacters(); ++i)
            ids.push_back(shell->GetAICharacterId(i));
        std::stable_sort(ids.begin(), ids.end(), [](i32 a, i32 b) {
            return std::strlen(shell->GetCharacterName(a)) > std::strlen(shell->GetCharacterName(b));
        });
        table.SeatCharacters(ids);
        // The fastest play the player can choose.
        shell->GetLoggedInPlayer()->GetGameSettings()->playDelay = 0;
    };
}

// The findings and the ends not reached, each a failure.
inline void ExpectWholeAndEnded(const FindingLog& log, const std::vector<std::string>& ends, const std::string& name)
{
    std::string seen;
    for (const std::string& kind : log.EndsSeen())
        seen += " [" + kind + "]";
    std::printf("ENDS %s:%s\n", name.c_str(), seen.c_str());
    for (const std::string& kind : ends)
        EXPECT_TRUE(log.EndsSeen().count(kind)) << "the table never reached the end: " << kind;
    for (const std::string& line : log.Found())
        ADD_FAILURE() << line;
}

// A table's fixture with South a human seat under the case's name.
template <class Table>
class HumanSeat : public Table, public ::testing::WithParamInterface<i32> {
public:
    using Table::m_humanName;
    using Table::m_shellStarted;
    using Table::SeatCharacters;

protected:
    // The table at 2x for review, with the widest name.
    void Picture(const char* game, const char* when)
    {
        if (this->GetParam() != 3)
            return;
        this->Window()->UpdateAll();
        this->WriteFrame(std::string("text-human-") + game + "-" + when, 2);
    }

    // A button of the game's own options page chosen as a player chooses it: Options > the
    // game's page, the button of the group, OK (and Yes when a new game is asked for).
    void ChooseGameOption(i32 group, i32 button)
    {
        vekMenuItem* item = room->FindMenuItem(kCmdGameOptionsPage);
        ASSERT_NE(item, nullptr);
        this->ChooseFromMenu(item->GetMenu()->GetMenuId(), kCmdGameOptionsPage);
        this->Ticks(2);
        auto* page = dynamic_cast<SettingsDialog*>(shell->GetDialog());
        ASSERT_NE(page, nullptr);
        vekRadioButton* radio = page->GetRadioButton(SettingsDialog::GetSettingsControlId(group, button), group * 100 + 51);
        ASSERT_NE(radio, nullptr);
        this->Click(radio);
        ASSERT_EQ(page->GetSettingsRadioSelection(group), button);
        this->Click(page->GetButton(SettingsDialog::kOkButton));
        this->Ticks(2);
    }

    // Each item of the table's bar menus that shows a box to look at, chosen with the mouse while
    // South is the human's seat; the box shown a while, then closed with its OK (or Close,
    // Cancel, Done), else with Enter.
    void OpenEachBoxOfTheMenus()
    {
        static const char* const kLooks[] = {"Review", "Score", "Standings", "Auction", "Trick", "Bid", "Meld",
                                             "Statistics", "Options", "Getting Started", "Rules", "Settings"};
        std::vector<std::pair<i32, i32>> chosen;
        for (i32 i = 0; room && i < room->GetMenuBarButtons().Size(); ++i) {
            const i32 menuId = static_cast<vekMenuButton*>(room->GetMenuBarButtons().At(i))->GetMenuNumber();
            vekMenu* menu = room->GetMenu(menuId);
            for (i32 k = 0; menu && k < menu->GetNumItems(); ++k) {
                vekMenuItem* item = menu->GetItem(k);
                const std::string label = item && item->GetLabelText() ? item->GetLabelText() : "";
                const bool looks = std::any_of(std::begin(kLooks), std::end(kLooks), [&](const char* word) {
                    return label.find(word) != std::string::npos;
                });
                if (looks && item->GetSubmenu() == -1)
                    chosen.emplace_back(menuId, item->GetItemId());
            }
        }
        for (const auto& [menuId, id] : chosen) {
            if (!room->GetMenuItemEnabled(id))
                continue;
            std::vector<vekPlane*> before = OpenPlanes();
            this->ChooseFromMenu(menuId, id);
            this->Ticks(30);
            for (vekPlane* box : OpenPlanes()) {
                if (std::find(before.begin(), before.end(), box) != before.end())
                    continue;
                if (vekButton* button = CloseButton(box))
                    this->Click(button);
                else
                    this->Key(13);
                this->Ticks(10);
                break;
            }
        }
    }

private:
    static std::vector<vekPlane*> OpenPlanes()
    {
        std::vector<vekPlane*> open;
        for (i32 p = shell->planes.Size() - 1; p >= 0; --p) {
            auto* plane = static_cast<vekPlane*>(shell->planes.At(p));
            if (plane != shell->pMainPlane && plane->IsOpen())
                open.push_back(plane);
        }
        return open;
    }
    static vekButton* CloseButton(vekPlane* plane)
    {
        vekList& buttons = plane->GetWidgets(kWidgetButtons);
        for (const char* wanted : {"OK", "Close", "Done", "Cancel"})
            for (i32 i = 0; i < buttons.Size(); ++i) {
                auto* button = static_cast<vekButton*>(buttons.At(i));
                if (button->IsVisible() && button->IsEnabled() && button->GetLabelText() &&
                    std::string(button->GetLabelText()) == wanted)
                    return button;
            }
        return nullptr;
    }
};

}  // namespace playthrough
