#pragma once
// What the human-seat play-throughs share: South a real human seat under a long name, the
// computer seats taking the characters with the longest names, the findings and the ends not
// reached each a failure, and the table's picture at 2x for the widest name.
#include "playthrough/PlayThroughLog.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "veklib/vekButton.h"
#include "veklib/vekMenu.h"
#include "veklib/vekMenuButton.h"
#include "veklib/vekMenuItem.h"
#include "veklib/vekPlane.h"
#include "veklib/vekRoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>
#include <memory>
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
    // The text engine's report on for the case's name at that game, South logged in under the
    // name and the longest computer names seated; the report goes off with the case, even one
    // that stops early.
    FindingLog& ReportFor(i32 game)
    {
        m_log = std::make_unique<FindingLog>(kNames[this->GetParam()]);
        m_log->game = game;
        SetTextObserver(m_log.get());
        SeatLongNames(*this, kNames[this->GetParam()]);
        return *m_log;
    }
    void TearDown() override
    {
        SetTextObserver(nullptr);
        Table::TearDown();
    }

    // The table at 2x for review, with the widest name.
    void Picture(const char* game, const char* when)
    {
        if (this->GetParam() != 3)
            return;
        this->Window()->UpdateAll();
        this->WriteFrame(std::string("text-human-") + game + "-" + when, 2);
    }

    // Each item of the table's bar menus that opens a box to look at (reviews, score sheets,
    // standings, options, statistics), chosen with the mouse, the box shown a while (and pictured
    // for the widest name) and closed with its button to go on; the labels of the boxes opened.
    std::vector<std::string> OpenEachBoxOfTheMenus(const char* game)
    {
        static const char* const kLooks[] = {"Review", "Score", "Standings", "Auction", "Trick", "Bid", "Meld",
                                             "Statistics", "Options", "Getting Started", "Rules", "Settings",
                                             "Players", "Save"};
        std::vector<std::string> opened;
        std::vector<i32> bar;
        for (i32 i = 0; room && i < room->GetMenuBarButtons().Size(); ++i)
            bar.push_back(static_cast<vekMenuButton*>(room->GetMenuBarButtons().At(i))->GetMenuNumber());
        for (const i32 menuId : bar) {
            this->OpenMenu(menuId);
            std::vector<std::pair<i32, std::string>> chosen;
            vekMenu* menu = room->GetMenu(menuId);
            for (i32 i = 0; menu && i < menu->GetNumItems(); ++i) {
                vekMenuItem* item = menu->GetItem(i);
                const std::string label = item && item->GetLabelText() ? item->GetLabelText() : "";
                // Not the items that take a deal back and play it again.
                if (item && item->GetSubmenu() == -1 && item->IsEnabled() && label.find("Again") == std::string::npos &&
                    std::any_of(std::begin(kLooks), std::end(kLooks),
                                [&](const char* word) { return label.find(word) != std::string::npos; }))
                    chosen.emplace_back(item->GetItemId(), label);
            }
            room->HideAllMenus();
            this->Tick();
            for (const auto& [id, label] : chosen) {
                SCOPED_TRACE(label);
                const std::vector<vekPlane*> before = OpenPlanes();
                this->ChooseFromMenu(menuId, id);
                for (i32 t = 0; t < 40; ++t)
                    this->Tick();
                if (NewBox(before) == nullptr)
                    continue;
                opened.push_back(label);
                std::string name = label;
                name.erase(std::remove_if(name.begin(), name.end(),
                                          [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }),
                           name.end());
                // The pointer over each of its parts, which shows the help a part has.
                vekPlane* box = NewBox(before);
                const vekList& cast = box->GetCast();
                std::vector<std::pair<i32, i32>> points;
                for (i32 i = 0; i < cast.Size(); ++i) {
                    const auto* part = static_cast<const vekFeature*>(cast.At(i));
                    const Rect& r = part->GetRect();
                    if (part->IsVisible() && r.right > r.left && r.bottom > r.top)
                        points.emplace_back(box->GetX() + (r.left + r.right) / 2, box->GetY() + (r.top + r.bottom) / 2);
                }
                for (const auto& [x, y] : points) {
                    this->MouseMove(x, y);
                    this->Tick();
                }
                Picture(game, name.c_str());
                // A box over another (a page of the options) is closed first.
                for (i32 n = 0; n < 4; ++n) {
                    box = NewBox(before);
                    if (!box)
                        break;
                    // A box that would keep or deal something is left with Cancel.
                    if (vekButton* button = GoOnButton(box, label.find("Save") != std::string::npos))
                        this->Click(button);
                    else
                        this->Key(13);
                    for (i32 t = 0; t < 10; ++t)
                        this->Tick();
                }
                EXPECT_EQ(NewBox(before), nullptr) << "the box stayed open";
            }
        }
        return opened;
    }

private:
    std::unique_ptr<FindingLog> m_log;

    // The boxes open over the table, the last opened last.
    static std::vector<vekPlane*> OpenPlanes()
    {
        std::vector<vekPlane*> open;
        for (i32 p = 0; p < shell->planes.Size(); ++p) {
            auto* plane = static_cast<vekPlane*>(shell->planes.At(p));
            if (plane != shell->pMainPlane && plane->IsOpen())
                open.push_back(plane);
        }
        return open;
    }
    // The box last opened that was not open before.
    static vekPlane* NewBox(const std::vector<vekPlane*>& before)
    {
        const std::vector<vekPlane*> now = OpenPlanes();
        for (auto it = now.rbegin(); it != now.rend(); ++it)
            if (std::find(before.begin(), before.end(), *it) == before.end())
                return *it;
        return nullptr;
    }
    // The button a player presses to close a box he only looks at: its OK, else Close or Done;
    // Cancel first when he backs out.
    static vekButton* GoOnButton(vekPlane* plane, bool backOut)
    {
        vekList& buttons = plane->GetWidgets(kWidgetButtons);
        for (const char* wanted : {backOut ? "Cancel" : "OK", "OK", "Close", "Done"})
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
