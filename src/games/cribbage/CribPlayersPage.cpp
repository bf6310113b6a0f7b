// Cribbage's extras of the players page: each seat's peg colour and track, the two seats always
// different (choosing the other seat's colour or track swaps them), their help lines, and the
// question before the top seat changes between a person and a computer, which starts a new game.
#include "games/cribbage/CribResources.h"
#include "games/cribbage/CribRoom.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "veklib/vekDropListButton.h"
#include "veklib/vekEvent.h"
#include "veklib/vekText.h"

namespace {

constexpr i32 kDropListView = 3300209;
constexpr i32 kListFont = 31;
constexpr i32 kCaptionFont = 72;

// The controls of seat s: the colour list and its caption, the track list and its caption.
constexpr i32 ColourList(i32 idBase, i32 seat) { return idBase + CRIB_PLAYERS_COLOUR_LIST + seat; }
constexpr i32 TrackList(i32 idBase, i32 seat) { return idBase + CRIB_PLAYERS_TRACK_LIST + seat; }

struct SeatChoice {
    i32 list;     // CRIB_PLAYERS_COLOUR_LIST or CRIB_PLAYERS_TRACK_LIST
    i32 menu;     // the first seat's menu
    i32 item;     // the menus' first item
    i32 caption;  // the caption's text
    i32 dy;       // below the seat's box
};
constexpr SeatChoice kChoices[2] = {
    {CRIB_PLAYERS_COLOUR_LIST, CRIB_MENU_PEG_COLOUR, CRIB_ITEM_RED_PEGS, CRIB_TEXT_PEG_COLOUR_CAPTION, 148},
    {CRIB_PLAYERS_TRACK_LIST, CRIB_MENU_TRACK, CRIB_ITEM_INNER_TRACK, CRIB_TEXT_TRACK_CAPTION, 213},
};

bool IsHumanKind(i32 kind) { return kind == SEAT_KIND_HUMAN_PICTURE || kind == SEAT_KIND_HUMAN_FACE; }

} // namespace

void CribRoom::BuildPlayersPageExtras(vekTab* tab, SettingsDialog* dialog, i32 idBase)
{
    if (!dialog)
        return;
    for (i32 seat = 0; seat < CRIB_NUM_SEATS; ++seat) {
        const Player* copy = dialog->GetSeatCopy(seat);
        const bool seated = copy && !copy->IsEmpty();
        const ShellPoint at = dialog->GetSeatPosition(seat);
        for (const SeatChoice& choice : kChoices) {
            const i32 list = idBase + choice.list + seat;
            const i32 caption = list + 1;
            // The page forgets the old list and caption before they go, or it shows them again
            // after they are deleted.
            if (tab) {
                tab->RemovePageFeature(dialog->GetDropListButton(list));
                tab->RemovePageFeature(dialog->GetText(caption));
            }
            dialog->RemoveDropListButton(nullptr, list);
            dialog->RemoveText(nullptr, caption);
            if (!seated)
                continue;
            const i32 chosen = choice.list == CRIB_PLAYERS_COLOUR_LIST ? m_pegChoice[seat] : m_trackChoice[seat];
            vekDropListButton* button = dialog->AddDropListButton(nullptr, list, kDropListView, at.x + 60,
                                                                  at.y + choice.dy + 22, 1, choice.menu + seat, true,
                                                                  "", kListFont, 69, 66, -1);
            if (button)
                button->ChooseItem(choice.item + chosen, false);
            vekText* text = dialog->AddText(nullptr, caption, ::GetText(choice.caption), kCaptionFont, 180, 20,
                                            at.x + 62, at.y + choice.dy, 3, kAlignLeft | kAlignTop, -1);
            if (tab) {
                tab->AddPageFeature(button);
                tab->AddPageFeature(text);
            }
        }
    }
}

void CribRoom::OnSettingsDropListChosen(SettingsDialog* dialog, i32 idBase, i32 item, i32 id)
{
    if (!dialog)
        return;
    for (const SeatChoice& choice : kChoices) {
        const i32 seat = id - (idBase + choice.list);
        if (seat < 0 || seat >= CRIB_NUM_SEATS || item < choice.item || item > choice.item + 1)
            continue;
        i32* choices = choice.list == CRIB_PLAYERS_COLOUR_LIST ? m_pegChoice : m_trackChoice;
        const i32 former = choices[seat];
        choices[seat] = item - choice.item;
        if (choices[1 - seat] == choices[seat])
            choices[1 - seat] = former;
        // The lists stay and only show the new choices: the chosen list's own item is still being
        // clicked, and a list made anew would delete its menu under that click.
        for (i32 other = 0; other < CRIB_NUM_SEATS; ++other)
            if (vekDropListButton* button = dialog->GetDropListButton(idBase + choice.list + other))
                button->ChooseItem(choice.item + choices[other], false);
        return;
    }
}

void CribRoom::ShowPlayersPageHelp(vekEvent* event, i32 helpText)
{
    if (!settingsDialog || !event)
        return;
    vekText* help = settingsDialog->GetText(helpText);
    if (!help)
        return;
    for (i32 seat = 0; seat < CRIB_NUM_SEATS; ++seat) {
        const struct {
            i32 id, text;
        } lists[2] = {{ColourList(SettingsDialog::kGameIdBase, seat), CRIB_TEXT_HELP_PEG_COLOUR},
                      {TrackList(SettingsDialog::kGameIdBase, seat), CRIB_TEXT_HELP_TRACK}};
        for (const auto& list : lists) {
            vekDropListButton* button = settingsDialog->GetDropListButton(list.id);
            if (button && button->IsVisible() && button->ContainsPoint(event->x, event->y)) {
                help->SetText(::GetText(list.text));
                return;
            }
        }
    }
    help->SetText("");
}

bool CribRoom::CanChangePlayer(i32 seat, Player* player, bool fromSeatMenu)
{
    (void)fromSeatMenu;
    if (settingsDialog || seat != 1)
        return true;
    const Player* now = shell ? shell->GetPlayer(1) : nullptr;
    const bool humanNow = now && IsHumanKind(now->GetGameSettings()->seatKind);
    const bool humanNext = player && IsHumanKind(player->GetGameSettings()->seatKind);
    m_newGameOnPlayerChange = humanNow != humanNext;
    if (!m_newGameOnPlayerChange)
        return true;
    if (ShowMessageBox(::GetText(CRIB_TEXT_CHANGE_PLAYER_QUESTION), ::GetText(CRIB_TEXT_CHANGE_PLAYER_TITLE),
                       MB_OKCANCEL) == IDCANCEL) {
        m_newGameOnPlayerChange = false;
        return false;
    }
    return true;
}

void CribRoom::OnPlayersChanged(bool restart)
{
    if (m_newGameOnPlayerChange) {
        m_newGameOnPlayerChange = false;
        restart = true;
    }
    GameRoom::OnPlayersChanged(restart);
}
