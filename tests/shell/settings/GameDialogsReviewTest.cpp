// The dialogs a player meets in each built game, with that game's own texts: its getting-started
// dialog, its settings dialog on both tabs and its statistics, written to review/ in the program
// folder; every text of each is checked to fit its box and the dialog's frame.
#include "support/TableHarness.h"
#include "support/TableTextFit.h"
#include "support/TextFit.h"

#include "card/GameTable.h"
#include "games/GameList.h"
#include "games/euchre/EuchreSettings.h"
#include "games/gin/GinSettings.h"
#include "games/solitaire/support/SolTestGame.h"
#include "shell/GameSettings.h"
#include "shell/GettingStartedDialog.h"
#include "shell/RoomInterface.h"
#include "shell/SettingsDialog.h"
#include "shell/ShellDialogs.h"
#include "shell/StatisticsDialog.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace {

class GameDialogsReview : public TableHarness {
protected:
    // The picture of the frontmost dialog, and its texts checked.
    void Review(vekPlane* dialog, const std::string& name)
    {
        ASSERT_NE(dialog, nullptr) << name;
        Ticks(2);
        Window()->UpdateAll();
        EXPECT_TRUE(WriteFrame(name));
        for (const std::string& finding : textfit::FindOverflowsWhileHovering(dialog, name))
            ADD_FAILURE() << finding;
        for (const std::string& finding : textfit::FindOffStyleFrames(dialog, name))
            ADD_FAILURE() << finding;
    }
};

// The statistics page in the house form: each value has its label on its left, and the label
// ends in a colon. The failures name the labels that do not.
std::vector<std::string> LabelsWithoutColon(vekPlane* dialog)
{
    std::vector<vekText*> texts;
    const vekList& cast = dialog->GetCast();
    for (i32 i = 0; i < cast.Size(); ++i)
        if (auto* text = dynamic_cast<vekText*>(static_cast<vekFeature*>(cast.At(i))); text && text->IsVisible())
            texts.push_back(text);
    std::vector<std::string> found;
    for (vekText* value : texts) {
        const std::string v = value->GetText();
        if (v.empty() || !std::isdigit(static_cast<unsigned char>(v[0])))
            continue;
        vekText* label = nullptr;
        for (vekText* t : texts)
            if (t != value && t->GetTop() == value->GetTop() && t->GetLeft() < value->GetLeft() && *t->GetText() &&
                (!label || t->GetLeft() > label->GetLeft()))
                label = t;
        const std::string l = label ? label->GetText() : "";
        if (l.empty() || l.back() != ':')
            found.push_back("the value " + v + " at " + std::to_string(value->GetLeft()) + "," +
                            std::to_string(value->GetTop()) + " has the label \"" + l + "\"");
    }
    return found;
}

// The rows of each column of values follow each other without an empty row between them (a
// heading may stand in a row of its own).
std::vector<std::string> EmptyRows(vekPlane* dialog)
{
    std::vector<vekText*> texts;
    const vekList& cast = dialog->GetCast();
    for (i32 i = 0; i < cast.Size(); ++i)
        if (auto* text = dynamic_cast<vekText*>(static_cast<vekFeature*>(cast.At(i))); text && text->IsVisible())
            texts.push_back(text);
    std::map<i32, std::vector<i32>> columns;  // a column's left edge -> its values' tops
    for (vekText* text : texts)
        if (std::isdigit(static_cast<unsigned char>(*text->GetText())))
            columns[text->GetLeft()].push_back(text->GetTop());
    std::vector<std::string> found;
    for (auto& [left, tops] : columns) {
        std::sort(tops.begin(), tops.end());
        i32 step = 1 << 20;
        for (size_t i = 1; i < tops.size(); ++i)
            step = std::min(step, tops[i] - tops[i - 1]);
        for (size_t i = 1; i < tops.size(); ++i) {
            if (tops[i] - tops[i - 1] <= step)
                continue;
            const bool heading = std::any_of(texts.begin(), texts.end(), [&](vekText* t) {
                return t->GetTop() > tops[i - 1] && t->GetTop() < tops[i] && *t->GetText();
            });
            if (!heading)
                found.push_back("the column at x " + std::to_string(left) + " has an empty row between y " +
                                std::to_string(tops[i - 1]) + " and " + std::to_string(tops[i]));
        }
    }
    return found;
}

TEST_F(GameDialogsReview, EachBuiltGamesGettingStartedSettingsAndStatistics)
{
    StartShell();
    // Ann has her player file, as after the log-in.
    ASSERT_TRUE(m_shell->GetLoggedInPlayer()->Save());
    // Solitaire's room is reviewed with the tests' rule set playing Klondike.
    const SolRuleSetRow klondike =
        SetSolRuleSetRow(21, {[]() -> Solitaire_Game* { return new SolTestGame; }, &SolTestGame::IsSoundRegion});
    SetSolGameType(21);
    i32 built = 0;
    for (const GameListEntry& entry : gameList) {
        if (!IsAtTheTable(entry))
            continue;
        ++built;
        const i32 game = entry.gameId;
        const std::string name = gameTable[game].roomInterface->GetKeyName();
        SCOPED_TRACE(name);
        m_shell->GetLoggedInPlayer()->GetGameSettings()->showGettingStarted[game] = 1;
        EnterRoom(game);
        Ticks(5);
        Review(gettingStartedDialog, "getting-started-" + name);
        CloseGettingStartedDialog();
        Tick();

        ShowSettingsDialog(SettingsDialog::kGameTab);
        Review(settingsDialog, "settings-" + name + "-options");
        ASSERT_NE(settingsDialog, nullptr);
        settingsDialog->GetPageTab(SettingsDialog::kPlayersTab)->Check();
        Review(settingsDialog, "settings-" + name + "-players");
        CloseSettingsDialog();
        Tick();

        OpenStatisticsDialog();
        Review(statisticsDialog, "statistics-" + name);
        for (const std::string& finding : LabelsWithoutColon(statisticsDialog))
            ADD_FAILURE() << "statistics-" << name << ": " << finding;
        for (const std::string& finding : EmptyRows(statisticsDialog))
            ADD_FAILURE() << "statistics-" << name << ": " << finding;
        CloseStatisticsDialog();
        Tick();
    }
    SetSolRuleSetRow(21, klondike);
    EXPECT_EQ(built, 18);
}

// The bullets of one getting-started dialog, in order.
std::vector<std::string> Bullets()
{
    std::vector<std::string> bullets;
    for (i32 i = 0; gettingStartedDialog && gettingStartedDialog->GetText(i); ++i)
        bullets.push_back(gettingStartedDialog->GetText(i)->GetText());
    return bullets;
}

std::string Joined(const std::vector<std::string>& texts)
{
    std::string all;
    for (const std::string& text : texts)
        all += text + "\n";
    return all;
}

// Gin's introduction says the rules the player chose: the knock limit of the variant and the
// match's length, never a fixed one.
TEST_F(GameDialogsReview, GinsGettingStartedNamesTheChosenRules)
{
    StartShell();
    const struct {
        u8 variant;
        u8 matchKind;
        u8 games;
        i32 target;
        std::vector<std::string> said;
        std::vector<std::string> notSaid;
    } cases[] = {
        {1, GIN_MATCH_POINTS, 5, 500, {"10 or less", "the match to 500 points"}, {"up card sets"}},
        {1, GIN_MATCH_POINTS, 5, 1000, {"the match to 1000 points"}, {"500", "up card sets"}},
        {2, GIN_MATCH_GAMES, 7, 500, {"up card sets the knock limit", "after 7 games"}, {"10 or less", "500"}},
        {1, GIN_MATCH_GAMES, 3, 300, {"10 or less", "after 3 games"}, {"300"}},
    };
    for (const auto& c : cases) {
        u8* block = m_shell->GetLoggedInPlayer()->GetGameBlock(GIN_GAME_ID);
        GinGameSettings settings = GinGameSettings::Load(block);
        settings.variant = c.variant;
        settings.matchKind = c.matchKind;
        settings.games = c.games;
        settings.target = c.target;
        settings.Store(block);
        m_shell->GetLoggedInPlayer()->GetGameSettings()->showGettingStarted[GIN_GAME_ID] = 1;
        EnterRoom(GIN_GAME_ID);
        Ticks(2);
        ASSERT_NE(gettingStartedDialog, nullptr);
        const std::string all = Joined(Bullets());
        for (const std::string& text : c.said)
            EXPECT_NE(all.find(text), std::string::npos) << text << " in " << all;
        for (const std::string& text : c.notSaid)
            EXPECT_EQ(all.find(text), std::string::npos) << text << " in " << all;
        Review(gettingStartedDialog, "getting-started-gin-" + std::to_string(c.variant) + "-" +
                                         std::to_string(c.matchKind) + "-" + std::to_string(c.games));
        CloseGettingStartedDialog();
        EnterRoom(m_shell->GetMainScreenRoomNum());
    }
}

// Euchre's introduction tells the dealer how the card he gives away goes into the tray: by a
// drag or a right click, as the tray takes it, and OK.
TEST_F(GameDialogsReview, EuchresGettingStartedSaysHowTheDiscardGoesIntoTheTray)
{
    StartShell();
    m_shell->GetLoggedInPlayer()->GetGameSettings()->showGettingStarted[EUCHRE_GAME_ID] = 1;
    EnterRoom(EUCHRE_GAME_ID);
    Ticks(2);
    ASSERT_NE(gettingStartedDialog, nullptr);
    const std::string all = Joined(Bullets());
    for (const char* said : {"tray", "drag", "right-click", "OK"})
        EXPECT_NE(all.find(said), std::string::npos) << said << " in: " << all;
    Review(gettingStartedDialog, "getting-started-euchre-tray");
    EXPECT_TRUE(WriteFrame("getting-started-euchre-tray", 2));
}

// The players page names each seat on one line under its figure: the typed long names whole, the
// widest shortened visibly, every letter drawn.
TEST_F(GameDialogsReview, ThePlayersPageNamesTheSeatsWholeOrMarked)
{
    std::vector<std::string> names = kTypedHumanNames;
    names.insert(names.end(), kLongHumanNames.begin(), kLongHumanNames.end());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        StartShell(name.c_str());
        // The player has his file, as after the log-in.
        ASSERT_TRUE(m_shell->GetLoggedInPlayer()->Save());
        m_shell->GetLoggedInPlayer()->GetGameSettings()->showGettingStarted[EUCHRE_GAME_ID] = 0;
        EnterRoom(EUCHRE_GAME_ID);
        Ticks(2);
        ShowSettingsDialog(SettingsDialog::kGameTab);
        ASSERT_NE(settingsDialog, nullptr);
        settingsDialog->GetPageTab(SettingsDialog::kPlayersTab)->Check();
        Ticks(2);
        // The seat's name under the human's figure.
        vekText* seat = nullptr;
        const vekList& cast = settingsDialog->GetCast();
        for (i32 i = 0; i < cast.Size() && !seat; ++i)
            if (auto* text = dynamic_cast<vekText*>(static_cast<vekFeature*>(cast.At(i)));
                text && text->IsVisible() && std::string(text->GetText()).rfind(name.substr(0, 4), 0) == 0)
                seat = text;
        ASSERT_NE(seat, nullptr) << "no text names the human";
        EXPECT_TRUE(ShowsNameWholeOrMarked(seat->GetText(), name)) << "the page shows " << seat->GetText();
        if (name != kWidestHumanName) {
            EXPECT_EQ(std::string(seat->GetText()), name);
        }
        for (const std::string& blank : BlankLetters(seat, seat->GetText(), "the seat's name"))
            ADD_FAILURE() << blank;
        Review(settingsDialog, "settings-euchre-players-long-name");
        if (name == kWidestHumanName) {
            EXPECT_TRUE(WriteFrame("settings-euchre-players-widest-name", 2));
        }
        CloseSettingsDialog();
        Tick();
        DeleteShell();
    }
}

// Canasta's introduction names the button that asks the partner by the label it carries.
TEST_F(GameDialogsReview, CanastasGettingStartedNamesTheAskPartnerButton)
{
    StartShell();
    m_shell->GetLoggedInPlayer()->GetGameSettings()->showGettingStarted[1] = 1;
    EnterRoom(1);
    Ticks(2);
    ASSERT_NE(gettingStartedDialog, nullptr);
    const std::string all = Joined(Bullets());
    EXPECT_NE(all.find("Ask Partner"), std::string::npos) << all;
    EXPECT_EQ(all.find("question button"), std::string::npos) << all;
}

}  // namespace
