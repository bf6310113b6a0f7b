// Cribbage's pages of the settings dialog at the table: the players page's peg colour and track
// lists of each seat, where taking the other seat's choice swaps the two; the question before the
// top seat changes between a person and a computer; the options' help with its new-game note
// while a game is under way; and the statistics the dialog shows.
#include "CribRoomTestSupport.h"

#include "games/cribbage/CribRoomInterface.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "shell/Room.h"
#include "shell/SettingsDialog.h"
#include "shell/ShellDialogs.h"
#include "shell/StatisticsDialog.h"
#include "support/ExpectTidy.h"
#include "veklib/vekDropListButton.h"
#include "veklib/vekEvent.h"
#include "veklib/vekMenu.h"
#include "veklib/vekMenuItem.h"
#include "veklib/vekRadioButton.h"

#include <functional>
#include <string>

namespace {

constexpr i32 kColourList = SettingsDialog::kGameIdBase + CRIB_PLAYERS_COLOUR_LIST;
constexpr i32 kTrackList = SettingsDialog::kGameIdBase + CRIB_PLAYERS_TRACK_LIST;

class CribRoomSettings : public CribRoomTable {
protected:

    void Review(vekPlane* dialog, const std::string& name)
    {
        ASSERT_NE(dialog, nullptr) << name;
        Ticks(2);
        EXPECT_TRUE(WriteFrame(name));
        ExpectTidyWhileHovering(dialog, name);
    }
    static i32 Chosen(i32 id) { return settingsDialog->GetDropListButton(id)->GetChosenId(); }
    // The list opened with a click on it and the item of its menu that the test picks clicked, as
    // a player chooses; false without such an item.
    bool ChooseFromList(vekDropListButton* list, const std::function<bool(i32)>& wanted)
    {
        Click(list);
        Tick();
        vekMenu* menu = room->GetMenu(list->GetMenuNumber());
        if (!menu || !room->IsMenuOpen(list->GetMenuNumber()))
            return false;
        vekMenuItem* chosen = nullptr;
        for (i32 k = 0; k < menu->GetCastSize(); ++k)
            if (auto* item = dynamic_cast<vekMenuItem*>(menu->GetCast().At(k)); item && wanted(item->GetItemId()))
                chosen = item;
        if (!chosen)
            return false;
        const i32 x = menu->GetX() + chosen->GetLeft() + chosen->GetWidth() / 2;
        const i32 y = menu->GetY() + chosen->GetTop() + chosen->GetHeight() / 2;
        MouseMove(x, y);
        Click(x, y);
        Tick();
        return true;
    }
    // The help line over a radio button of the options page.
    static std::string HoverRadio(SettingsDialog& dialog, i32 n, i32 button)
    {
        vekText* help = dialog.GetText(100 * 100 + 51);
        vekRadioButton* radio = dialog.GetRadioButton(n * 100 + 52 + button, n * 100 + 51);
        vekEvent event;
        event.type = kEventMouseMove;
        event.x = (radio->GetRect().left + radio->GetRect().right) / 2;
        event.y = (radio->GetRect().top + radio->GetRect().bottom) / 2;
        help->HandleEvent(&event);
        return help->GetText();
    }
};

TEST_F(CribRoomSettings, TakingTheOtherSeatsColourOrTrackSwapsThemAndOkKeepsSeatZerosChoice)
{
    Enter(3);
    ASSERT_TRUE(m_shell->GetLoggedInPlayer()->Save());
    SetCribSetting(Block(), CRIB_PEG_COLOUR, 0);
    SetCribSetting(Block(), CRIB_TRACK_SIDE, 1);
    ASSERT_TRUE(RunUntil([] { return cribGame->Player(1).Hand().Size() == 6; }, 3000));
    ShowSettingsDialog(SettingsDialog::kGameTab);
    ASSERT_NE(settingsDialog, nullptr);
    Review(settingsDialog, "settings-crib-options");
    settingsDialog->GetPageTab(SettingsDialog::kPlayersTab)->Check();
    Review(settingsDialog, "settings-crib-players");
    EXPECT_EQ(Chosen(kColourList), CRIB_ITEM_RED_PEGS);
    EXPECT_EQ(Chosen(kColourList + 1), CRIB_ITEM_RED_PEGS + 1);
    EXPECT_EQ(Chosen(kTrackList), CRIB_ITEM_INNER_TRACK + 1);
    EXPECT_EQ(Chosen(kTrackList + 1), CRIB_ITEM_INNER_TRACK);

    // Seat 1 takes seat 0's red: seat 0 takes blue. Then seat 1 takes seat 0's outer track.
    settingsDialog->GetDropListButton(kColourList + 1)->ChooseItem(CRIB_ITEM_RED_PEGS, true);
    EXPECT_EQ(Chosen(kColourList), CRIB_ITEM_RED_PEGS + 1);
    EXPECT_EQ(Chosen(kColourList + 1), CRIB_ITEM_RED_PEGS);
    settingsDialog->GetDropListButton(kTrackList + 1)->ChooseItem(CRIB_ITEM_INNER_TRACK + 1, true);
    EXPECT_EQ(Chosen(kTrackList), CRIB_ITEM_INNER_TRACK);
    EXPECT_EQ(Chosen(kTrackList + 1), CRIB_ITEM_INNER_TRACK + 1);
    // Choosing a seat's own choice again changes nothing.
    settingsDialog->GetDropListButton(kTrackList)->ChooseItem(CRIB_ITEM_INNER_TRACK, true);
    EXPECT_EQ(Chosen(kTrackList + 1), CRIB_ITEM_INNER_TRACK + 1);
    Review(settingsDialog, "settings-crib-players-swapped");

    // The colours and tracks wait for nothing at the start of a game; OK keeps seat 0's choices.
    ASSERT_TRUE(cribGame->IsAtStartOfGame());
    EXPECT_FALSE(cribRoom->SettingsRequireNewGame(settingsDialog, SettingsDialog::kGameIdBase));
    settingsDialog->OnButtonClicked(SettingsDialog::kOkButton);
    Tick();
    EXPECT_EQ(settingsDialog, nullptr);
    EXPECT_EQ(GetCribSetting(Block(), CRIB_PEG_COLOUR), 1);
    EXPECT_EQ(GetCribSetting(Block(), CRIB_TRACK_SIDE), 0);
    // The pegs of the fresh game stand on the new tracks.
    EXPECT_EQ(cribGame->Player(0).GetTrackSide(), 0);
    EXPECT_EQ(cribGame->Player(1).GetTrackSide(), 1);
    EXPECT_EQ(cribGame->Player(1).Peg(0).place.x, GetCribStartHole(1, 0).x);
}

// As a player chooses: the list opened with a click on it and the other seat's colour clicked
// in it. The swap leaves both lists standing (the clicked one was once made anew under its own
// click, its menu deleted while the click was still in it).
TEST_F(CribRoomSettings, AColourClickedInTheOpenListSwapsAndTheListsStay)
{
    Enter(3);
    ASSERT_TRUE(m_shell->GetLoggedInPlayer()->Save());
    SetCribSetting(Block(), CRIB_PEG_COLOUR, 0);
    ASSERT_TRUE(RunUntil([] { return cribGame->Player(1).Hand().Size() == 6; }, 3000));
    ShowSettingsDialog(SettingsDialog::kGameTab);
    ASSERT_NE(settingsDialog, nullptr);
    Ticks(2);
    settingsDialog->GetPageTab(SettingsDialog::kPlayersTab)->Check();
    Ticks(2);
    vekDropListButton* list = settingsDialog->GetDropListButton(kColourList + 1);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(Chosen(kColourList), CRIB_ITEM_RED_PEGS);
    ASSERT_TRUE(ChooseFromList(list, [](i32 item) { return item == CRIB_ITEM_RED_PEGS; }));
    EXPECT_EQ(settingsDialog->GetDropListButton(kColourList + 1), list);
    EXPECT_EQ(Chosen(kColourList), CRIB_ITEM_RED_PEGS + 1);
    EXPECT_EQ(Chosen(kColourList + 1), CRIB_ITEM_RED_PEGS);
    EXPECT_FALSE(room->IsMenuOpen(list->GetMenuNumber()));
    settingsDialog->OnButtonClicked(SettingsDialog::kOkButton);
    Tick();
    EXPECT_EQ(GetCribSetting(Block(), CRIB_PEG_COLOUR), 1);
}

// Another character chosen for the top seat builds the page again, its colour and track lists
// with it; the page shows none of the old lists afterwards (it once kept them and drew them
// after they were deleted, at the next change of tab).
TEST_F(CribRoomSettings, ANewCharacterAtTheTopSeatRebuildsTheListsAndTheTabsChangeCleanly)
{
    Enter(3);
    ASSERT_TRUE(m_shell->GetLoggedInPlayer()->Save());
    ShowSettingsDialog(SettingsDialog::kGameTab);
    ASSERT_NE(settingsDialog, nullptr);
    Ticks(2);
    settingsDialog->GetPageTab(SettingsDialog::kPlayersTab)->Check();
    Ticks(2);
    const i32 before = settingsDialog->GetSeatCopy(1)->GetCharacterId();
    vekDropListButton* seatList = settingsDialog->GetDropListButton(SettingsDialog::kFirstSeatList + 1);
    ASSERT_NE(seatList, nullptr);
    ASSERT_TRUE(ChooseFromList(seatList, [before](i32 item) {
        return item >= kCmdFirstCharacter && item <= kCmdLastCharacter && shell->GetCharacterOfMenuCommand(item) != before;
    }));
    ASSERT_NE(settingsDialog->GetSeatCopy(1)->GetCharacterId(), before);
    ASSERT_NE(settingsDialog->GetDropListButton(kColourList + 1), nullptr);
    Click(settingsDialog->GetPageTab(SettingsDialog::kGameTab));
    Tick();
    Click(settingsDialog->GetPageTab(SettingsDialog::kPlayersTab));
    Tick();
    EXPECT_TRUE(settingsDialog->GetDropListButton(kColourList + 1)->IsVisible());
    settingsDialog->OnButtonClicked(SettingsDialog::kCancelButton);
    Tick();
}

TEST_F(CribRoomSettings, TheTopSeatTurningHumanAsksFirstAndCancelKeepsThePlayer)
{
    Enter(3);
    Player* human = m_shell->GetLoggedInPlayer();
    // Computer to computer asks nothing.
    recordedBoxes.clear();
    EXPECT_TRUE(cribRoom->CanChangePlayer(1, nullptr, true));
    EXPECT_TRUE(recordedBoxes.empty());
    // Seat 0 never asks.
    EXPECT_TRUE(cribRoom->CanChangePlayer(0, human, false));
    EXPECT_TRUE(recordedBoxes.empty());

    tableBoxAnswers = {IDCANCEL};
    EXPECT_FALSE(cribRoom->CanChangePlayer(1, human, false));
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].text, GetText(CRIB_TEXT_CHANGE_PLAYER_QUESTION));
    EXPECT_EQ(recordedBoxes[0].caption, GetText(CRIB_TEXT_CHANGE_PLAYER_TITLE));

    // OK: once the players are in, a new game begins.
    ASSERT_TRUE(RunToSouthCrib());
    const i32 games = cribGame->GetDealNumber();
    ASSERT_EQ(games, 1);
    tableBoxAnswers = {IDOK};
    EXPECT_TRUE(cribRoom->CanChangePlayer(1, human, false));
    cribRoom->OnPlayersChanged(false);
    EXPECT_EQ(cribGame->GetDealNumber(), 0);
    EXPECT_TRUE(RunUntil([] { return cribGame->GetDealNumber() == 1 && cribGame->Player(0).Hand().Size() == 6; },
                         3000));
}

TEST_F(CribRoomSettings, TheFirstDealerMugginsAndMatchCarryTheNewGameNoteOnceTheGameIsUnderWay)
{
    Enter(3);
    auto notes = [this] {
        SettingsDialog dialog;
        cribRoom->BuildSettingsPage(nullptr, nullptr, &dialog, SettingsDialog::kGameIdBase);
        settingsDialog = &dialog;
        std::string found;
        for (const auto& [n, button] : {std::pair{2, 0}, {2, 2}, {1, 0}, {3, 1}}) {
            const std::string text = HoverRadio(dialog, n, button);
            found += text.find(GetText(83)) != std::string::npos ? "L" : "-";
        }
        settingsDialog = nullptr;
        return found;
    };
    // Before the first deal is out nothing is locked.
    ASSERT_TRUE(cribGame->IsAtStartOfGame() && !cribGame->IsDealFinished());
    EXPECT_EQ(notes(), "----");
    // The crib choice of the first deal: the first dealer waits for a new game.
    ASSERT_TRUE(RunToSouthCrib());
    EXPECT_EQ(notes(), "LL--");
    // The first dealer's note shows in the notice font.
    SettingsDialog dialog;
    cribRoom->BuildSettingsPage(nullptr, nullptr, &dialog, SettingsDialog::kGameIdBase);
    settingsDialog = &dialog;
    HoverRadio(dialog, 2, 1);
    EXPECT_EQ(dialog.GetText(100 * 100 + 51)->GetFont(), 65);
    HoverRadio(dialog, 3, 1);
    EXPECT_EQ(dialog.GetText(100 * 100 + 51)->GetFont(), 35);
    settingsDialog = nullptr;
}

TEST_F(CribRoomSettings, TheStatisticsShowTheSharesOfGamesAndMatchesWon)
{
    Enter(3);
    SetCribSetting(Block(), CRIB_GAMES_PLAYED, 4);
    SetCribSetting(Block(), CRIB_GAMES_WON, 3);
    SetCribSetting(Block(), CRIB_BEST_HAND, 24);
    SetCribSetting(Block(), CRIB_MATCHES_PLAYED, 0);
    ASSERT_TRUE(m_shell->GetLoggedInPlayer()->Save());
    OpenStatisticsDialog();
    Review(statisticsDialog, "statistics-crib");
    const std::vector<CribStatisticRow> rows = GetCribStatisticRows(Block());
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[1].value, "3 (75.00%)");
    EXPECT_EQ(rows[2].value, "24");
    EXPECT_EQ(rows[6].value, "");
    CloseStatisticsDialog();
    SetCribSetting(Block(), CRIB_GAMES_PLAYED, 0);
    SetCribSetting(Block(), CRIB_GAMES_WON, 0);
    SetCribSetting(Block(), CRIB_MATCHES_PLAYED, 3);
    SetCribSetting(Block(), CRIB_MATCHES_WON, 1);
    const std::vector<CribStatisticRow> fresh = GetCribStatisticRows(Block());
    EXPECT_EQ(fresh[1].value, "0");
    EXPECT_EQ(fresh[6].value, "33.33%");
}

} // namespace
