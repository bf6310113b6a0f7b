// Every table played for a good while with the text engine's report on: each game from the deal
// through hands and their ends, the computer playing South's seat for the human so that every
// game runs on by itself, and every box the table opens on the way (standings, score sheets,
// reviews, bids, game over) answered as a player answers it, with a click on its button; also
// the statistics, both settings pages and Getting Started, each chosen from the bar's menus. The
// human is each of the long names below, the computer seats take the characters with the longest
// names. The check fails on every text the engine reports, and on every drawn text that shows
// only the start of the human's name.
#include "games/solitaire/room/SolRoomSupport.h"
#include "support/TableHarness.h"
#include "support/TableTextFit.h"

#include "games/solitaire/core/SolGames.h"
#include "games/solitaire/rules/SolSimRules.h"

#include "card/GameTable.h"
#include "games/GameList.h"
#include "base/MessageTexts.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/GettingStartedDialog.h"
#include "shell/SettingsDialog.h"
#include "shell/StatisticsDialog.h"
#include "veklib/vekTab.h"
#include "veklib/vekTextReport.h"
#include "playthrough/HumanSeat.h"
#include "playthrough/PlayThroughLog.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <cstdio>
#include <cstring>
#include <typeinfo>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace playthrough;

// South's seat played by the computer, the human's name kept on it.
class AutopilotShell : public TableCardShell {
public:
    bool IsPlayerHuman(int seat) override { return seat == 0 ? false : TableCardShell::IsPlayerHuman(seat); }
    bool IsPlayerAI(int seat) override { return seat == 0 ? true : TableCardShell::IsPlayerAI(seat); }
};

struct PlayCase {
    i32 game;
    i32 name;
};

std::string CaseName(const ::testing::TestParamInfo<PlayCase>& info)
{
    const char* keys[] = {"Bartholomaeus", "Olof", "Kunigunde", "MWMW"};
    // In game-id order.
    const char* games[NUM_GAMES] = {"Bridge", "Canasta", "CrazyEights", "Cribbage", "Euchre", "Gin",
                                    "GoFish", "Hearts", "Memory", "OldMaid", "Pinochle", "Pitch",
                                    "Poker", "Skat", "Solitaire", "Spades", "Tarot", "War"};
    return std::string(games[info.param.game]) + "_" + keys[info.param.name];
}

class TextPlayThrough : public TableHarness, public ::testing::WithParamInterface<PlayCase> {
protected:
    void StartAutopilot(const char* human)
    {
        tableSounds.clear();
        m_shell = std::make_unique<AutopilotShell>();
        m_shell->CopyProductTexts();
        m_shell->Init();
        m_shell->doubleClickEnabled = false;
        LogIn(human);
        // The fastest play: more hands and ends in the same ticks.
        m_shell->GetLoggedInPlayer()->GetGameSettings()->playDelay = 0;
        // The computer seats take the longest names first.
        std::vector<i32> ids;
        for (i32 i = 0; i < m_shell->GetNumAICharacters(); ++i)
            ids.push_back(m_shell->GetAICharacterId(i));
        std::stable_sort(ids.begin(), ids.end(), [this](i32 a, i32 b) {
            return std::strlen(m_shell->GetCharacterName(a)) > std::strlen(m_shell->GetCharacterName(b));
        });
        SeatCharacters(ids);
    }

    // The open boxes over the table, last opened first.
    static std::vector<vekPlane*> OpenBoxes()
    {
        std::vector<vekPlane*> boxes;
        for (i32 p = shell->planes.Size() - 1; p >= 0; --p) {
            auto* plane = static_cast<vekPlane*>(shell->planes.At(p));
            if (plane != shell->pMainPlane && plane->IsOpen() &&
                (plane->GetWidgets(kWidgetButtons).Size() > 0 || plane == shell->GetDialog()))
                boxes.push_back(plane);
        }
        return boxes;
    }
    // Plays on for that many ticks, each box that comes up answered after it has been shown a
    // while; the number of boxes answered.
    i32 PlayOn(i32 ticks)
    {
        i32 answered = 0, shown = 0;
        for (i32 t = 0; t < ticks; ++t) {
            Tick();
            const std::vector<vekPlane*> boxes = OpenBoxes();
            shown = boxes.empty() ? 0 : shown + 1;
            if (shown < 40)
                continue;
            for (vekPlane* box : boxes) {
                vekButton* button = GoOnButton(box);
                // A box without a button to go on (a game's end) closes with Enter.
                if (!button && box != shell->GetDialog())
                    continue;
                Picture(ClassName(box));
                if (button)
                    Click(button);
                else
                    Key(13);
                ++answered;
                break;
            }
            shown = 0;
        }
        return answered;
    }
    // Each item of the table's bar menus that shows a box to look at (reviews, score sheets,
    // standings, options), chosen with the mouse, the box shown and answered.
    void OpenEachBoxOfTheMenus()
    {
        for (const i32 menuId : BarMenus()) {
            // A box still up (a game's end, standings) is answered before the bar is used.
            for (i32 wait = 0; wait < 20 && shell->GetDialog(); ++wait)
                PlayOn(45);
            OpenMenu(menuId);
            const std::vector<std::pair<i32, std::string>> chosen = ItemsThatShowABox(menuId);
            room->HideAllMenus();
            Tick();
            for (const auto& [id, label] : chosen) {
                SCOPED_TRACE(label);
                if (!room->GetMenuItemEnabled(id))
                    continue;
                ChooseFromMenu(menuId, id);
                PlayOn(90);
            }
        }
    }
    // The screen at 2x, once for each box, when pictures are kept.
    void Picture(const std::string& what)
    {
        if (m_pictures.empty() || !m_pictured.insert(what).second)
            return;
        Window()->UpdateAll();
        WriteFrame(m_pictures + what, 2);
    }
    static std::string ClassName(const vekPlane* plane)
    {
        std::string name = typeid(*plane).name();
        name.erase(0, name.find_first_not_of("0123456789"));
        return name;
    }
    std::string m_pictures;
    std::set<std::string> m_pictured;

    // The bar menu that holds that item, or -1: each menu opened with a click and looked at.
    i32 BarMenuHolding(i32 item)
    {
        i32 holding = -1;
        for (i32 i = 0; room && holding == -1 && i < room->GetMenuBarButtons().Size(); ++i) {
            const i32 menuId = static_cast<vekMenuButton*>(room->GetMenuBarButtons().At(i))->GetMenuNumber();
            OpenMenu(menuId);
            vekMenu* menu = room->GetMenu(menuId);
            for (i32 j = 0; menu && j < menu->GetNumItems(); ++j)
                if (menu->GetItem(j) && menu->GetItem(j)->GetItemId() == item)
                    holding = menuId;
            room->HideAllMenus();
            Tick();
        }
        return holding;
    }
    // The shell's boxes as a player opens them: the item chosen with the mouse from the bar menu
    // that holds it, the box shown a while, then closed with its OK.
    void OpenTheShellsBoxesFromTheBar()
    {
        struct ShellBox {
            i32 item;
            const char* what;
            vekPlane* (*box)();
            i32 page;  // the settings page the box shows, else -1
        };
        const ShellBox boxes[] = {
            {kCmdStatistics, "Statistics", [] { return static_cast<vekPlane*>(statisticsDialog); }, -1},
            {kCmdPlayersPage, "Players", [] { return static_cast<vekPlane*>(settingsDialog); }, SettingsDialog::kPlayersTab},
            {kCmdGameOptionsPage, "GameOptions", [] { return static_cast<vekPlane*>(settingsDialog); },
             SettingsDialog::kGameTab},
            {kCmdGettingStarted, "GettingStarted", [] { return static_cast<vekPlane*>(gettingStartedDialog); }, -1},
        };
        for (const ShellBox& b : boxes) {
            SCOPED_TRACE(b.what);
            // A box still up (a game's end, standings) is answered before the bar is used.
            for (i32 wait = 0; wait < 20 && shell->GetDialog(); ++wait)
                PlayOn(45);
            const i32 menu = BarMenuHolding(b.item);
            if (menu == -1) {
                ADD_FAILURE() << "no menu of the bar holds the item";
                continue;
            }
            ChooseFromMenu(menu, b.item);
            RunUntil([&] { return b.box() && b.box()->IsOpen(); }, 30);
            vekPlane* box = b.box();
            if (!box || !box->IsOpen()) {
                ADD_FAILURE() << "the item opened no box";
                continue;
            }
            if (b.page >= 0) {
                vekTabGroup* tabs = box->GetTabGroup(SettingsDialog::kTabGroup);
                vekTab* tab = tabs ? tabs->FindTab(b.page) : nullptr;
                EXPECT_TRUE(tab && tab->IsChecked()) << "the box shows another page";
            }
            Ticks(40);
            Picture(b.what);
            // The shell's boxes number their OK 0.
            vekButton* ok = box->GetButton(0);
            if (!ok || !ok->IsVisible() || !ok->IsEnabled()) {
                ADD_FAILURE() << "the box has no OK to close it with";
                continue;
            }
            Click(ok);
            RunUntil([&] { return !b.box() || !b.box()->IsOpen(); }, 30);
            EXPECT_FALSE(b.box() && b.box()->IsOpen()) << "OK left the box open";
        }
    }
};

TEST_P(TextPlayThrough, EveryTextAtTheTableAndInItsBoxesShowsWhole)
{
    const PlayCase c = GetParam();
    const std::string human = kNames[c.name];
    FindingLog log(human);
    log.game = c.game;
    SetTextObserver(&log);
    StartAutopilot(human.c_str());
    // The widest name's pictures are kept for review.
    if (c.name == 3)
        m_pictures = "text-" + CaseName({c, 0}) + "-";
    EnterRoom(c.game);
    const i32 answered = PlayOn(9000);
    Picture("table");
    OpenEachBoxOfTheMenus();
    OpenTheShellsBoxesFromTheBar();
    SetTextObserver(nullptr);
    EXPECT_GT(answered, 0) << "no box came up at the table";
    std::string seen;
    for (const std::string& kind : log.EndsSeen())
        seen += " [" + kind + "]";
    std::printf("ENDS %s:%s\n", CaseName({c, 0}).c_str(), seen.c_str());
    for (const std::string& kind : ExpectedEnds(c.game))
        EXPECT_TRUE(log.EndsSeen().count(kind)) << "the table never reached the end: " << kind;
    for (const std::string& line : log.Found())
        ADD_FAILURE() << line;
}

std::vector<PlayCase> AllCases()
{
    std::vector<PlayCase> cases;
    for (const GameListEntry& entry : gameList)
        if (IsAtTheTable(entry))
            for (i32 n = 0; n < 4; ++n)
                cases.push_back({entry.gameId, n});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EachTable, TextPlayThrough, ::testing::ValuesIn(AllCases()), CaseName);

// The Solitaire lobby and its games: Bowling, the arcade games and classic ones, chosen in the
// lobby and played by the simulator's mover through the mouse to the game's end, its result
// display answered.
struct SolCase {
    i32 id;
    i32 name;
};

class SolTextPlayThrough : public SolRoomTable, public ::testing::WithParamInterface<SolCase> {};

TEST_P(SolTextPlayThrough, EveryTextOfTheLobbyAndTheGameShowsWhole)
{
    const SolCase c = GetParam();
    const std::string human = kNames[c.name];
    FindingLog log(human);
    SetTextObserver(&log);
    StartShell(human.c_str());
    m_shell->GetLoggedInPlayer()->GetGameSettings()->playDelay = 0;
    m_shell->GetLoggedInPlayer()->GetGameSettings()->showGettingStarted[SOL_GAME_ID] = 0;
    Tick();
    m_shell->ChooseGame(SOL_GAME_ID);
    ASSERT_TRUE(RunUntil([] { return room0Sol != nullptr; }, 200));
    Ticks(30);
    Click(room0Sol->groupButtons[GetSolGameGroup(c.id)]);
    ASSERT_TRUE(RunUntil([] { return selectionDialog != nullptr; }, 20));
    Ticks(30);
    i32 first = 0, last = 0;
    GetSolGameGroupRange(GetSolGameGroup(c.id), &first, &last);
    Click(selectionDialog->gameButtons[c.id - first]);
    ASSERT_TRUE(RunUntil([] { return roomSol != nullptr && solGame != nullptr; }, 200));
    ASSERT_TRUE(RunUntil(Resting, 600));
    const SolSimRuleSet rules = SolSimRulesOf(c.id);
    std::mt19937 mover(7);
    const bool arcade = IsArcadeSolGame(c.id);
    i32 moves = 0;
    for (i32 m = 0; m < 1500 && !solGame->gameOver; ++m) {
        if (shell->GetDialog()) {
            Ticks(30);
            if (auto* dialog = shell->GetDialog())
                for (i32 i = 0; i < dialog->GetWidgets(kWidgetButtons).Size(); ++i) {
                    auto* button = static_cast<vekButton*>(dialog->GetWidgets(kWidgetButtons).At(i));
                    if (button->IsVisible() && button->IsEnabled()) {
                        Click(button);
                        break;
                    }
                }
            continue;
        }
        if (!MakeAMoverMove(rules, mover))
            break;
        ++moves;
        RunUntil([] { return Resting() || solGame->gameOver || shell->GetDialog(); }, arcade ? 30 : 400);
    }
    Ticks(120);
    SetTextObserver(nullptr);
    EXPECT_GT(moves, 10) << "the game was hardly played";
    for (const std::string& line : log.Found())
        ADD_FAILURE() << line;
}

std::vector<SolCase> SolCases()
{
    // Bowling, Klondike, Four Seasons, Scorpion, Spider, Two-Pack Spider and the five arcade games.
    std::vector<i32> ids = {SOL_GAME_BOWLING, SOL_GAME_KLONDIKE, 18, 27, 31, 42};
    i32 first = 0, last = 0;
    GetSolGameGroupRange(SOL_GROUP_ARCADE, &first, &last);
    for (i32 id = first; id <= last; ++id)
        ids.push_back(id);
    std::vector<SolCase> cases;
    for (i32 id : ids)
        for (i32 n = 0; n < 4; ++n)
            cases.push_back({id, n});
    return cases;
}

std::string SolCaseName(const ::testing::TestParamInfo<SolCase>& info)
{
    const char* keys[] = {"Bartholomaeus", "Olof", "Kunigunde", "MWMW"};
    return "game" + std::to_string(info.param.id) + "_" + keys[info.param.name];
}

INSTANTIATE_TEST_SUITE_P(EachSolitaire, SolTextPlayThrough, ::testing::ValuesIn(SolCases()), SolCaseName);

}  // namespace
