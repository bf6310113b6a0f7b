#pragma once
// What the human-seat play-throughs share: South a real human seat under a long name, the
// computer seats taking the characters with the longest names, the findings and the ends not
// reached each a failure, and the table's picture at 2x for the widest name.
#include "playthrough/PlayThroughLog.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/SettingsDialog.h"
#include "shell/WholeText.h"
#include "veklib/vekButton.h"
#include "veklib/vekMenu.h"
#include "veklib/vekMenuButton.h"
#include "veklib/vekMenuItem.h"
#include "veklib/vekRadioButton.h"
#include "veklib/vekRoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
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

// Whether a text shows the wording whole, or its first letters followed by the mark that says it
// is shortened.
inline bool WholeOrMarked(const std::string& shown, const std::string& whole)
{
    const std::string mark = kShortenedMark;
    if (shown == whole)
        return true;
    const size_t kept = shown.size() > mark.size() ? shown.size() - mark.size() : 0;
    return kept > 0 && shown.compare(kept, mark.size(), mark) == 0 && whole.compare(0, kept, shown, 0, kept) == 0;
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
    // A fixture's own seed or preset settings, where the case gives them.
    using Table::Table;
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
    // game's page, the button of the group, OK.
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

    // Each item of the table's bar menus that opens a box to look at (reviews, score sheets,
    // standings, options, statistics), chosen with the mouse while South is the human's seat; the
    // box shown a while (a picture of it for the widest name) and closed with its OK, else with
    // Enter. playOn plays the table on for that many ticks as the fixture plays it.
    void OpenEachBoxOfTheMenus(const char* game, const std::function<void(i32)>& playOn)
    {
        static const char* const kLooks[] = {"Review", "Score", "Standings", "Auction", "Trick", "Bid", "Meld",
                                             "Statistics", "Options", "Getting Started", "Rules", "Settings"};
        std::vector<i32> bar;
        for (i32 i = 0; i < room->GetMenuBarButtons().Size(); ++i)
            bar.push_back(static_cast<vekMenuButton*>(room->GetMenuBarButtons().At(i))->GetMenuNumber());
        i32 opened = 0;
        for (const i32 menuId : bar) {
            this->OpenMenu(menuId);
            std::vector<i32> chosen;
            vekMenu* menu = room->GetMenu(menuId);
            for (i32 i = 0; menu && i < menu->GetNumItems(); ++i) {
                vekMenuItem* item = menu->GetItem(i);
                const std::string label = item && item->GetLabelText() ? item->GetLabelText() : "";
                if (item && item->GetSubmenu() == -1 && item->IsEnabled() &&
                    std::any_of(std::begin(kLooks), std::end(kLooks),
                                [&](const char* word) { return label.find(word) != std::string::npos; }))
                    chosen.push_back(item->GetItemId());
            }
            room->HideAllMenus();
            playOn(1);
            for (const i32 id : chosen) {
                if (!room->GetMenuItemEnabled(id))
                    continue;
                this->ChooseFromMenu(menuId, id);
                playOn(40);
                Picture(game, ("Menu" + std::to_string(opened++)).c_str());
                CloseTheBoxOnTop();
                playOn(20);
            }
        }
    }

private:
    // The box opened last over the table closed with its OK, else with Enter.
    static void CloseTheBoxOnTop()
    {
        for (i32 p = shell->planes.Size() - 1; p >= 0; --p) {
            auto* plane = static_cast<vekPlane*>(shell->planes.At(p));
            if (plane == shell->pMainPlane || !plane->IsOpen())
                continue;
            vekList& buttons = plane->GetWidgets(kWidgetButtons);
            for (i32 i = 0; i < buttons.Size(); ++i) {
                auto* button = static_cast<vekButton*>(buttons.At(i));
                if (button->IsVisible() && button->IsEnabled() && button->GetLabelText() &&
                    std::string(button->GetLabelText()) == "OK") {
                    Table::Click(button);
                    return;
                }
            }
        }
        if (shell->GetDialog())
            Table::Key(13);
    }
};

}  // namespace playthrough
