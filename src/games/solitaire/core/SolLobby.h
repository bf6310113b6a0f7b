#pragma once
// The solitaire lobby: four buttons (the classic games, the two-deck games, the arcade games and
// the way back to the main screen); a group's button opens a dialog with one button per game of
// the group, and choosing one starts Solitaire with that game.
#include "card/CardRoom.h"
#include "veklib/vekButton.h"
#include "veklib/vekDialogBox.h"

constexpr i32 SOL_LOBBY_GROUPS = 4;
constexpr i32 SOL_LOBBY_BACK = 3;
constexpr i32 SOL_MAX_GROUP_GAMES = 35;

class GameTypeButton : public vekButton {
public:
    explicit GameTypeButton(i32 g) : group(g) {}
    void Click() override;
    // The group's sound once as the pointer comes onto the button, the press's as it is pressed.
    void SetState(i32 state) override;

    i32 group;
};

class GotoGameButton : public vekButton {
public:
    explicit GotoGameButton(i32 id) : gameId(id) {}
    void Click() override;
    void SetState(i32 state) override;

    i32 gameId;
};

class SelectionCancelButton : public vekButton {
public:
    void Click() override;
};

class GameSelectionDialog : public vekDialogBox {
public:
    GameSelectionDialog(i32 group, bool modal);
    ~GameSelectionDialog() override;
    GameSelectionDialog(const GameSelectionDialog&) = delete;
    GameSelectionDialog& operator=(const GameSelectionDialog&) = delete;

    void BuildButtons();
    void ShowDialog();

    i32 group;
    GotoGameButton* gameButtons[SOL_MAX_GROUP_GAMES] = {};
    SelectionCancelButton* cancelButton = nullptr;
};

class Room0Sol : public CardRoom {
public:
    Room0Sol();
    ~Room0Sol() override;
    Room0Sol(const Room0Sol&) = delete;
    Room0Sol& operator=(const Room0Sol&) = delete;

    // Only the engine's room set-up: the lobby has no menu bar, so neither saving nor help.
    void Init() override;
    bool HasMenuBar() override { return false; }
    // The lobby holds no game, so leaving it for a table asks nothing.
    bool CanDiscardGame() override { return true; }
    void OpenSelectionDialog(i32 group);
    void CloseSelectionDialog();

    GameTypeButton* groupButtons[SOL_LOBBY_GROUPS] = {};
};

extern Room0Sol* room0Sol;
extern GameSelectionDialog* selectionDialog;

// The pictures of the lobby and of its dialogs.
constexpr i32 SOL_VIEW_LOBBY = 1001;
