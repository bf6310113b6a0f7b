#pragma once
// The two sheets of the players' money: the game-over dialog, with the reason the game ended and
// each player's final chips, whose OK starts the next game; and the standings, with the hand
// count, the bet limits and the chips, closed by their own OK button. Both list the seats by
// PokerGame::GetStandingsOrder.
#include "veklib/vekButton.h"
#include "veklib/vekDialogBox.h"

class PokerGame;
class PokerTableDialogs;
class vekGroupBox;
class vekText;

class PokerGameOverDialog : public vekDialogBox {
public:
    static constexpr i32 OK_BUTTON = 1;

    explicit PokerGameOverDialog(PokerGame& game);
    ~PokerGameOverDialog() override;

    void Fill();
    void Open();
    void Close();
    // Any button: the sheet closes, and a game that is still over starts again.
    void OnButtonClicked(i32 id) override;

    // The layout's row by the occupied seats: 0 for two, up to 6 for eight.
    int GetBackgroundIndex() const { return nBackground; }

    vekButton* okButton = nullptr;
    vekText* messageText = nullptr;
    vekText* nameTexts[8] = {};
    vekText* chipTexts[8] = {};

private:
    PokerGame& m_game;
    int nBackground = 0;
};

class PokerStandingsOKButton : public vekButton {
public:
    explicit PokerStandingsOKButton(PokerTableDialogs& owner) : m_owner(owner) {}
    ~PokerStandingsOKButton() override = default;
    void Click() override;

private:
    PokerTableDialogs& m_owner;
};

class PokerStandingsDialog : public vekDialogBox {
public:
    explicit PokerStandingsDialog(PokerTableDialogs& owner, bool modal = true);
    ~PokerStandingsDialog() override;

    void Fill(const PokerGame& game);
    // The title (when one is given) over the sheet, and every line shown.
    void Open(const char* title);

    PokerStandingsOKButton* okButton = nullptr;
    vekGroupBox* groupBox = nullptr;
    vekText* infoLines[4] = {};
    vekText* rows[8] = {};

private:
    PokerTableDialogs& m_owner;
};

// What the room keeps of the two sheets while the game lives.
class PokerTableDialogs {
public:
    explicit PokerTableDialogs(PokerGame& game) : m_game(game) {}
    ~PokerTableDialogs();
    PokerTableDialogs(const PokerTableDialogs&) = delete;
    PokerTableDialogs& operator=(const PokerTableDialogs&) = delete;

    // The end of a game: any earlier sheet deleted, a new one made, filled and opened.
    PokerGameOverDialog* ShowGameOver();
    // Nothing at the table opens the standings; they are made, filled and opened here.
    PokerStandingsDialog* ShowStandings();
    // The standings' OK: the sheet goes (the engine deletes it after the frame), and a game that
    // is over starts again.
    void CloseStandings();

    PokerGame& GetGame() const { return m_game; }
    PokerGameOverDialog* GetGameOver() const { return m_gameOver; }
    PokerStandingsDialog* GetStandings() const { return m_standings; }

private:
    PokerGame& m_game;
    PokerGameOverDialog* m_gameOver = nullptr;
    PokerStandingsDialog* m_standings = nullptr;
};
