/*
 * Shows one player's statistics for one game and gathers resets that are written only on OK.
 * Choosing a player loads that file into the single scratch player, and the chosen game's
 * RoomInterface then adds its rows from it. Reset marks the game on the player's list item and
 * clears the rows on show; ApplyResets later turns the marks into saved files, while Cancel drops
 * them with the dialog. OpenStatisticsDialog runs Build once before the first Open, and
 * statisticsDialog holds the one open dialog until it is closed.
 */
#include "shell/StatisticsDialog.h"

#include "shell/DialogFrame.h"
#include "shell/MenuRecords.h"
#include "base/MessageTexts.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/ShellDialogs.h"
#include "base/MessageBox.h"
#include "base/Assert.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/vekDropListButton.h"
#include "veklib/vekText.h"

#include <cstdio>
#include <cstring>

StatisticsDialog* statisticsDialog = nullptr;

namespace {

constexpr const char* kSource = "card\\shell\\statisticsdialog";
constexpr i32 kBackground = 3100215;
constexpr i32 kTextTitle = 500047;
constexpr i32 kTextPlayers = 500048;
constexpr i32 kTextGame = 500049;
constexpr i32 kTextResetQuestion = 500050;
constexpr i32 kTextResetCaption = 500051;
constexpr i32 kTextReset = 500178;
constexpr i32 kTextOk = 5;
constexpr i32 kTextCancel = 6;
constexpr i32 kFirstRowY = 100;
constexpr i32 kRowStep = 20;

i32 NumGames() { return shell ? shell->GetNumGameRooms() : 0; }

// Whether the game has an entry in the games list, which lists those games in game order.
bool IsListedGame(i32 game)
{
    RoomInterface* face = shell ? shell->GetRoomInterface(game) : nullptr;
    return face && face->HasStatistics() && face->GetGamesMenuEntry();
}

}  // namespace

// The empty parentheses after the array zero it, so a new item has no game marked. A negative
// count allocates nothing, and no index then passes the range tests in IsMarked and Mark.
StatisticsPlayersListBoxItem::StatisticsPlayersListBoxItem(i32 numGames)
    : m_pResetMarks(new u8[static_cast<size_t>(numGames > 0 ? numGames : 0)]()), m_iNumGames(numGames)
{
}

StatisticsPlayersListBoxItem::~StatisticsPlayersListBoxItem() { delete[] m_pResetMarks; }

void StatisticsPlayersListBoxItem::SetUserFile(const char* fileName)
{
    // The field takes 12 characters and the ending zero; a longer name is cut, and ApplyResets
    // would then find neither its seat nor its file.
    std::memset(m_szUserFile, 0, sizeof m_szUserFile);
    std::snprintf(m_szUserFile, sizeof m_szUserFile, "%s", fileName ? fileName : "");
}

bool StatisticsPlayersListBoxItem::IsMarked(i32 game) const
{
    // A game out of range reads as unmarked, so the -1 of GetSelectedGame may be passed in.
    return game >= 0 && game < m_iNumGames && m_pResetMarks[game] != 0;
}

void StatisticsPlayersListBoxItem::Mark(i32 game)
{
    if (game >= 0 && game < m_iNumGames)
        m_pResetMarks[game] = 1;
}

void StatisticsPlayersListBox::OnSelectionChanged()
{
    if (GetSelection() >= 0)
        m_poDialog->OnPlayerSelected();
}

StatisticsDialog::StatisticsDialog() : vekDialogBox(true, nullptr) { SetBackgroundView(kBackground, 0); }

StatisticsDialog::~StatisticsDialog()
{
    // CloseStatisticsDialog has already cleared the pointer, and it may by now belong to a newer
    // dialog, which must keep it.
    if (statisticsDialog == this)
        statisticsDialog = nullptr;
}

void StatisticsDialog::Build()
{
    AddDialogTitle(this, kTitleText, ::GetText(kTextTitle));
    AddButton(nullptr, kOkButton, 3300229, 244, 392, 1, ::GetText(kTextOk), 72, 75, 74, -1, 13);
    AddButton(nullptr, kCancelButton, 3300222, 334, 392, 1, ::GetText(kTextCancel), 72, 75, 74, -1, 27);
    AddButton(nullptr, kResetButton, 3300222, 424, 392, 1, ::GetText(kTextReset), 72, 75, 74, -1, 0);
    AddDialogDivider(this, 384);
    AddText(nullptr, -1, ::GetText(kTextPlayers), 72, 200, 25, 21, 34, 2, kAlignLeft | kAlignTop, -1);
    m_poPlayersList = new StatisticsPlayersListBox(this);
    AddListBox(m_poPlayersList, kPlayersList, 3300216, 15, 32, 1, 0, 3300204, 211, 108, 3300203, 211, 22, 3300207, 210,
               38, 88, 210, 39, 16, 67, 7, 24, 200, 16, 6, 31, 69, 66, 0, 0, 0, 3300217);
    vekText* gameCaption =
        AddText(nullptr, -1, ::GetText(kTextGame), 72, 136, 22, 318, 33, 1, kAlignLeft | kAlignTop, -1);
    vekDropListButton* games = AddDropListButton(nullptr, kGamesList, shell ? shell->GetStatisticsView() : 3300209,
                                                 316, 57, 1, kStatisticsGamesMenu, true, "", 31, 69, 66, -1);

    FillPlayersList();
    m_oScratchPlayer.GetGameSettings()->seatKind = SEAT_KIND_EMPTY;
    // Outside a game room the dialog starts with game 0. If the game has no entry in the list, the
    // index is -1 and no choice is made here.
    const i32 current = shell && shell->IsGameRoom(-1) ? shell->GetCurrentRoomNum() : 0;
    const i32 index = GetMenuIndexOfGame(current);
    if (games && index >= 0)
        games->ChooseIndex(index, true);
    // With a single game there is nothing to choose: its title takes the place of the caption and
    // the list is hidden.
    if (NumGames() == 1 && shell) {
        char title[64] = "";
        shell->CopyGameTitle(0, title, sizeof title);
        gameCaption->SetText(title);
        gameCaption->SetPosition(274, 63);
        if (games)
            games->Hide();
    }
    // The game is chosen above, before the player, because OnPlayerSelected asks the games list
    // which game's rows to show. The logged-in player is found by name; if nobody is logged in or
    // the name is not listed, no player is selected here.
    Player* loggedIn = shell ? shell->GetLoggedInPlayer() : nullptr;
    const i32 own = loggedIn ? m_poPlayersList->FindItem(loggedIn->GetGameSettings()->name) : -1;
    if (own >= 0)
        m_poPlayersList->SelectItem(own, true);
}

void StatisticsDialog::FillPlayersList()
{
    for (i32 n = 0; n < MAX_USER_FILES; ++n) {
        char file[USER_FILE_NAME_SIZE];
        std::snprintf(file, sizeof file, "user%d.log", n);
        // A slot that does not load is skipped and the search goes on, so gaps in the numbering do
        // no harm. The scratch player serves to read the names and ends up holding the last file
        // that loaded.
        if (!m_oScratchPlayer.Load(file))
            continue;
        auto* item = new StatisticsPlayersListBoxItem(NumGames());
        item->SetUserFile(file);
        m_poPlayersList->AddItem(item, m_oScratchPlayer.GetGameSettings()->name);
    }
    // After sorting, a row's position no longer tells the file's number, which is why each item
    // carries its own file name.
    m_poPlayersList->Sort();
}

StatisticsPlayersListBoxItem* StatisticsDialog::GetSelectedItem() const
{
    if (!m_poPlayersList || m_poPlayersList->GetSelection() < 0)
        return nullptr;
    // The cast relies on FillPlayersList having added items of this class.
    return static_cast<StatisticsPlayersListBoxItem*>(m_poPlayersList->GetItem(m_poPlayersList->GetSelection()));
}

bool StatisticsDialog::LoadScratch(const char* fileName)
{
    if (m_oScratchPlayer.Load(fileName))
        return true;
    // What the scratch player held before belongs to another file: it is shown and written
    // nowhere.
    ReportUnreadPlayerFile(fileName);
    m_oScratchPlayer.Reset(-1, SEAT_KIND_EMPTY);
    return false;
}

void StatisticsDialog::OnPlayerSelected()
{
    StatisticsPlayersListBoxItem* item = GetSelectedItem();
    if (!item)
        return;
    // Without a readable file the old rows must go, or the previous player's numbers would stand
    // beside the new selection.
    if (!LoadScratch(item->GetUserFile())) {
        RemoveRows();
        return;
    }
    ShowGameStatistics(GetSelectedGame());
}

i32 StatisticsDialog::GetMenuIndexOfGame(i32 game)
{
    if (game < 0 || game >= NumGames() || !IsListedGame(game))
        return -1;
    // Counts the listed games before this one. With games 0 to 3 and game 1 not listed, game 2
    // gets index 1 and game 3 gets index 2.
    i32 index = 0;
    for (i32 g = 0; g < game; ++g)
        index += IsListedGame(g);
    return index;
}

i32 StatisticsDialog::GetSelectedGame()
{
    vekDropListButton* games = GetDropListButton(kGamesList);
    const i32 index = games ? games->GetChosenIndex() : -1;
    // A lone game counts as selected even when the list has no choice to offer.
    if (index < 0)
        return NumGames() == 1 ? 0 : -1;
    // The reverse of GetMenuIndexOfGame. The count moves on only for listed games, because &&
    // stops before seen++ otherwise: with game 1 not listed, index 1 passes game 0, skips game 1
    // and answers game 2.
    for (i32 game = 0, seen = 0; game < NumGames(); ++game)
        if (IsListedGame(game) && seen++ == index)
            return game;
    return -1;
}

void StatisticsDialog::RemoveRows()
{
    // Starts at 1 to spare the title, which is text 0. Row r uses texts 2r + 1 and 2r + 2, so rows
    // 0 to 48 are removed whole; row 49 would leave its value, text 100, behind.
    for (i32 id = 1; id <= kLastRowText; ++id)
        RemoveText(nullptr, id);
    RemoveRadioButtonGroup(nullptr, 0);
    // The ids removed here differ from the dialog's own: the players list is list box 0 and the
    // games list is drop list 3, so both stay.
    RemoveListBox(nullptr, 1);
    RemoveDropListButton(nullptr, 4);
    RemoveSpinBox(nullptr, 0);
    RemoveSpinBox(nullptr, 1);
    for (i32 id = 0; id <= 4; ++id)
        RemoveGroupBox(nullptr, id);
}

void StatisticsDialog::ShowGameStatistics(i32 game)
{
    if (game < 0) {
        Assert("false", kSource, __LINE__);
        return;
    }
    if (!shell || !shell->IsValidGame(game))
        return;
    RemoveRows();
    // While the game fills its page, changes of check boxes and spin boxes are not passed to the
    // shell; they come from the filling and not from the user.
    m_bRowsReady = 0;
    if (RoomInterface* face = shell->GetRoomInterface(game))
        face->FillStatistics(this, &m_oScratchPlayer);
    m_bRowsReady = 1;
    const i32 selected = GetSelectedGame();
    // A marked reset is not in the file yet, so the rows just filled may show the old numbers and
    // are cleared again. This keeps the mark visible when the user leaves a player and comes back.
    if (StatisticsPlayersListBoxItem* item = GetSelectedItem(); item && item->IsMarked(selected))
        ClearGameStatistics(selected);
}

void StatisticsDialog::ClearGameStatistics(i32 game)
{
    if (game < 0) {
        Assert("false", kSource, __LINE__);
        return;
    }
    if (!shell || !shell->IsValidGame(game))
        return;
    // Only the game knows how its page is laid out, so it does the clearing. No file is saved
    // here.
    if (RoomInterface* face = shell->GetRoomInterface(game))
        face->ClearStatistics(this);
}

void StatisticsDialog::AddStatistic(i32 row, const char* label, const char* value)
{
    if (!label || !value) {
        Assert("false", kSource, __LINE__);
        return;
    }
    // Row 2 lies at y = 100 + 20 * 2 = 140 and uses text 5 for the label and text 6 for the value.
    const i32 y = kFirstRowY + kRowStep * row;
    AddText(nullptr, row * 2 + 1, label, 31, 145, 15, 275, y, 1, kAlignLeft | kAlignTop, -1);
    AddText(nullptr, row * 2 + 2, value, 31, 120, 15, 420, y, 1, kAlignLeft | kAlignTop, -1);
}

void StatisticsDialog::AddStatisticInt(i32 row, const char* label, i32 value)
{
    if (!label) {
        Assert("false", kSource, __LINE__);
        return;
    }
    // Enough for the longest i32, -2147483648, which takes 11 characters and the ending zero.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    AddStatistic(row, label, text);
}

void StatisticsDialog::AddStatisticIntAt(i32 row, const char* label, i32 value, i32 labelWidth)
{
    if (!label) {
        Assert("false", kSource, __LINE__);
        return;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    AddStatisticAt(row, label, text, labelWidth);
}

void StatisticsDialog::AddStatisticDoubleAt(i32 row, const char* label, double value, i32 labelWidth)
{
    if (!label) {
        Assert("false", kSource, __LINE__);
        return;
    }
    char text[64];
    // Two decimals in every case: 2 is shown as 2.00.
    std::snprintf(text, sizeof text, "%.2lf", value);
    AddStatisticAt(row, label, text, labelWidth);
}

void StatisticsDialog::AddStatisticAt(i32 row, const char* label, const char* value, i32 labelWidth)
{
    const i32 y = kFirstRowY + kRowStep * row;
    AddText(nullptr, row * 2 + 1, label, 31, labelWidth, 15, 260, y, 1, kAlignLeft | kAlignTop, -1);
    // The value starts 25 past the label's right edge. A labelWidth of 200 puts the label at 260
    // to 460 and the value at 485, 150 wide. The width must be above 50, or nothing is left for
    // the value.
    AddText(nullptr, row * 2 + 2, value, 31, labelWidth - 50, 15, labelWidth + 285, y, 1, kAlignLeft | kAlignTop, -1);
}

void StatisticsDialog::OnButtonClicked(i32 id)
{
    switch (id) {
    case kOkButton:
        ApplyResets();
        break;
    case kCancelButton:
        CloseStatisticsDialog();
        break;
    case kResetButton:
        ResetSelected();
        break;
    default:
        break;
    }
}

void StatisticsDialog::OnCheckBoxChanged(i32 id)
{
    if (m_bRowsReady && shell)
        shell->OnStatisticsCheckBoxChanged(id, GetSelectedGame());
}

void StatisticsDialog::OnSpinBoxChanged(i32 id)
{
    if (m_bRowsReady && shell)
        shell->OnStatisticsSpinBoxChanged(id);
}

void StatisticsDialog::OnDropListChosen(i32 itemId, i32 buttonId)
{
    // The games list, or a list of the game's own page (Solitaire's groups).
    (void)buttonId;
    // The item id alone tells the shell what was chosen, so one path serves both kinds of list.
    if (shell)
        shell->SelectStatistics(itemId);
}

void StatisticsDialog::ResetSelected()
{
    if (ShowMessageBox(::GetText(kTextResetQuestion), ::GetText(kTextResetCaption), MB_YESNO) != IDYES)
        return;
    StatisticsPlayersListBoxItem* item = GetSelectedItem();
    if (!item)
        return;
    const i32 game = GetSelectedGame();
    // The mark stays with the item when another player or game is chosen, so several resets can be
    // gathered before OK.
    item->Mark(game);
    ClearGameStatistics(game);
}

void StatisticsDialog::ApplyResets()
{
    // Each marked pair of player and game is reset and saved by itself. Without a shell nothing is
    // written, but the dialog still closes.
    for (i32 i = 0; shell && i < m_poPlayersList->GetNumItems(); ++i) {
        auto* item = static_cast<StatisticsPlayersListBoxItem*>(m_poPlayersList->GetItem(i));
        for (i32 game = 0; game < NumGames(); ++game) {
            if (!item->IsMarked(game))
                continue;
            Player* seated = nullptr;
            for (i32 seat = 0; seat < shell->GetNumSeats() && !seated; ++seat) {
                Player* player = shell->GetPlayer(seat);
                // The file name ties a seat to a list item. A seated player has to be reset in
                // memory, since saving that player later could otherwise bring the old numbers
                // back.
                if (player && player->IsHuman() && std::strcmp(player->GetUserFileName(), item->GetUserFile()) == 0)
                    seated = player;
            }
            // The seat's own record is the one the running game uses.
            Player* target = seated;
            // The file is read afresh for each marked game. As every reset is saved before the
            // next load, a player with two marked games keeps both resets. A file that cannot be
            // read is reported and its reset passed over.
            if (!target && LoadScratch(item->GetUserFile()))
                target = &m_oScratchPlayer;
            if (!target)
                continue;
            shell->ResetGameStatistics(game, target->GetGameBlock(game));
            target->Save();
        }
    }
    CloseStatisticsDialog();
}

void OpenStatisticsDialog()
{
    // A call while the dialog is open keeps it, with its marks and selection, and only opens it
    // again.
    if (!statisticsDialog) {
        statisticsDialog = new StatisticsDialog;
        statisticsDialog->Build();
        statisticsDialog->Center(0, 0);
    }
    statisticsDialog->Open();
}

void CloseStatisticsDialog()
{
    if (!statisticsDialog)
        return;
    StatisticsDialog* dialog = statisticsDialog;
    // Cleared before Dispose, so code that runs during the disposal finds no open dialog. Cancel
    // and ApplyResets get here from inside the dialog itself, so they must not touch its members
    // afterwards.
    statisticsDialog = nullptr;
    dialog->Dispose();
}
