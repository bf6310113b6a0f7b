#pragma once
// What a finished solitaire game shows: the result panel at the bottom of the table (title, score,
// play time) and the dialog that offers the next game: New Deal, Same Deal or Cancel.
#include "base/Types.h"
#include "veklib/vekDialogBox.h"
#include "veklib/vekView.h"

class Solitaire_Game;
class vekButton;
class vekText;

constexpr i32 SOL_VIEW_SCORE_PANEL = 3101002;
constexpr i32 SOL_VIEW_SCORE_PANEL_TITLED = 3101003;
constexpr i32 SOL_VIEW_NEW_GAME_DIALOG = 3100264;

class SolScoreDisplay : public vekView {
public:
    SolScoreDisplay() = default;
    ~SolScoreDisplay() override;
    SolScoreDisplay(const SolScoreDisplay&) = delete;
    SolScoreDisplay& operator=(const SolScoreDisplay&) = delete;

    void Init() override;
    void Hide() override;
    void ShowResults(const char* title, const char* scoreText, const char* detailText);

    vekText* scoreLine = nullptr;
    vekText* detailLine = nullptr;
    vekText* resultTitle = nullptr;
};

class SolNewGameDialog : public vekDialogBox {
public:
    static constexpr i32 kNewDeal = 1000;
    static constexpr i32 kSameDeal = 1001;
    static constexpr i32 kCancel = 1002;

    SolNewGameDialog(Solitaire_Game& game, bool modal);
    void Build();
    void OnButtonClicked(i32 id) override;

    vekText* title = nullptr;
    vekButton* newDeal = nullptr;
    vekButton* sameDeal = nullptr;
    vekButton* cancel = nullptr;

private:
    Solitaire_Game& m_game;
};
