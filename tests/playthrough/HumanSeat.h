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
#include "support/TableHarness.h"
#include "veklib/vekButton.h"
#include "veklib/vekMenu.h"
#include "veklib/vekMenuButton.h"
#include "veklib/vekMenuItem.h"
#include "veklib/vekPlane.h"
#include "veklib/vekRadioButton.h"
#include "veklib/vekRoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>
#include <memory>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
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

// The button a player presses to go on in an open box: its OK, else the first other button
// that neither cancels nor leaves.
inline vekButton* GoOnButton(vekPlane* plane)
{
    vekButton* first = nullptr;
    vekList& buttons = plane->GetWidgets(kWidgetButtons);
    for (i32 i = 0; i < buttons.Size(); ++i) {
        auto* button = static_cast<vekButton*>(buttons.At(i));
        if (!button->IsVisible() || !button->IsEnabled() || !button->GetLabel())
            continue;
        const std::string label = button->GetLabelText() ? button->GetLabelText() : "";
        if (label == "OK")
            return button;
        if (!first && label != "Cancel" && label != "Quit" && label != "Exit" && label != "Help" &&
            label != "No" && !label.empty())
            first = button;
    }
    return first;
}
// The table's bar menus, in the bar's order.
inline std::vector<i32> BarMenus()
{
    std::vector<i32> bar;
    for (i32 i = 0; room && i < room->GetMenuBarButtons().Size(); ++i)
        bar.push_back(static_cast<vekMenuButton*>(room->GetMenuBarButtons().At(i))->GetMenuNumber());
    return bar;
}

// The items of a bar menu that show a box to look at (reviews, score sheets, standings, options,
// statistics; with `players`, the players page and the save boxes too), enabled, each with its
// label. Not the items that take a deal back and play it again.
inline std::vector<std::pair<i32, std::string>> ItemsThatShowABox(i32 menuId, bool players = false)
{
    static const char* const kLooks[] = {"Review", "Score", "Standings", "Auction", "Trick", "Bid", "Meld",
                                         "Statistics", "Options", "Getting Started", "Rules", "Settings"};
    static const char* const kAlso[] = {"Players", "Save"};
    vekMenu* menu = room ? room->GetMenu(menuId) : nullptr;
    std::vector<std::pair<i32, std::string>> chosen;
    for (i32 i = 0; menu && i < menu->GetNumItems(); ++i) {
        vekMenuItem* item = menu->GetItem(i);
        const std::string label = item && item->GetLabelText() ? item->GetLabelText() : "";
        const auto named = [&](const char* word) { return label.find(word) != std::string::npos; };
        const bool looks = std::any_of(std::begin(kLooks), std::end(kLooks), named) ||
                           (players && std::any_of(std::begin(kAlso), std::end(kAlso), named));
        if (looks && !named("Again") && item->GetSubmenu() == -1 && item->IsEnabled())
            chosen.emplace_back(item->GetItemId(), label);
    }
    return chosen;
}

// A human-seat case: South seated under the case's name, the play run with the report on, the
// findings and the ends not reached each a failure.
template <class Seat>
void CheckEnd(Seat& seat, i32 game, const char* name, const std::vector<std::string>& ends,
              const std::function<void()>& play)
{
    FindingLog log(kNames[seat.GetParam()]);
    log.game = game;
    SetTextObserver(&log);
    SeatLongNames(seat, kNames[seat.GetParam()]);
    play();
    SetTextObserver(nullptr);
    ExpectWholeAndEnded(log, ends, std::string(name) + "_" + kKeys[seat.GetParam()]);
}

// A table's fixture with South a human seat under the case's name.
template <class Table>
class HumanSeat : public Table, public ::testing::WithParamInterface<i32> {
public:
    // A fixture's own settings (preset deals) or seed.
    using Table::Table;
    using Table::m_humanName;
    using Table::m_shellStarted;
    using Table::SeatCharacters;

protected:
    // The table played under the case's name with the report on until it has told of each of
    // the ends (or for that many steps), the player's own choices made first; then the findings
    // and the ends not reached, each a failure, and the table's picture.
    void PlayToTheEnds(i32 game, const char* table, const char* when, const std::vector<std::string>& ends, i32 limit,
                       const std::function<void()>& choices = {})
    {
        FindingLog log(kNames[this->GetParam()]);
        log.game = game;
        SetTextObserver(&log);
        SeatLongNames(*this, kNames[this->GetParam()]);
        this->Enter(0);
        if (choices)
            choices();
        this->PlayUntil(
            [&] {
                return std::all_of(ends.begin(), ends.end(), [&](const std::string& end) { return log.EndsSeen().count(end) > 0; });
            },
            limit);
        Picture(table, when);
        SetTextObserver(nullptr);
        ExpectWholeAndEnded(log, ends, std::string(table) + "_" + when + "_" + kKeys[this->GetParam()]);
    }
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
    // standings, options, statistics, the players page, the save boxes), chosen with the mouse,
    // the box shown a while with the pointer over each of its parts (and pictured for the widest
    // name), then closed as a player closes a box he only looks at; the labels of the boxes
    // opened. playOn, where given, plays the table on for that many ticks as the fixture plays it
    // (the human's turns among them); else the clock just runs.
    std::vector<std::string> OpenEachBoxOfTheMenus(const char* game, const std::function<void(i32)>& playOn = {})
    {
        const auto run = [&](i32 ticks) {
            if (playOn)
                playOn(ticks);
            else
                this->Ticks(ticks);
        };
        std::vector<std::string> opened;
        CloseOpenBoxes();
        for (const i32 menuId : BarMenus()) {
            this->OpenMenu(menuId);
            const std::vector<std::pair<i32, std::string>> chosen = ItemsThatShowABox(menuId, true);
            room->HideAllMenus();
            run(1);
            for (const auto& [id, label] : chosen) {
                SCOPED_TRACE(label);
                if (!room->GetMenuItemEnabled(id))
                    continue;
                const std::vector<vekPlane*> before = OpenPlanes();
                this->ChooseFromMenu(menuId, id);
                run(40);
                vekPlane* box = NewBox(before);
                if (!box)
                    continue;
                opened.push_back(label);
                std::string name = label;
                name.erase(std::remove_if(name.begin(), name.end(),
                                          [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }),
                           name.end());
                // The pointer over each of its parts, which shows the help a part has.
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
                    if (vekButton* button = CloseButton(box, label.find("Save") != std::string::npos))
                        this->Click(button);
                    else
                        this->Key(13);
                    this->Ticks(10);
                }
                EXPECT_EQ(NewBox(before), nullptr) << "the box stayed open";
            }
        }
        return opened;
    }
    // Each box over the table closed with its OK, else its first button that neither cancels
    // nor leaves, else Enter; false when one stays open.
    bool CloseOpenBoxes()
    {
        for (i32 round = 0; round < 6; ++round) {
            const std::vector<vekPlane*> open = OpenPlanes();
            vekPlane* box = nullptr;
            for (auto it = open.rbegin(); it != open.rend() && !box; ++it)
                if ((*it)->GetWidgets(kWidgetButtons).Size() > 0 || *it == shell->GetDialog())
                    box = *it;
            if (!box)
                return true;
            if (vekButton* go = GoOnButton(box))
                this->Click(go);
            else
                this->Key(13);
            this->Ticks(30);
        }
        return false;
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
    // The button a player presses to close a box he only looks at: its OK, else Close or Done,
    // else the box's own button to go on (Getting Started's Play); Cancel first when he backs out.
    static vekButton* CloseButton(vekPlane* plane, bool backOut)
    {
        vekList& buttons = plane->GetWidgets(kWidgetButtons);
        for (const char* wanted : {backOut ? "Cancel" : "OK", "OK", "Close", "Done"})
            for (i32 i = 0; i < buttons.Size(); ++i) {
                auto* button = static_cast<vekButton*>(buttons.At(i));
                if (button->IsVisible() && button->IsEnabled() && button->GetLabelText() &&
                    std::string(button->GetLabelText()) == wanted)
                    return button;
            }
        return backOut ? nullptr : GoOnButton(plane);
    }
};

}  // namespace playthrough
