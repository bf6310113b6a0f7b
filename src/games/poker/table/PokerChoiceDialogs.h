#pragma once
// What the table plays: the casino tournament's prize level and the game browsed for it, and
// the variant a dealer picks for the next hand. The table deals five-card draw only, so nothing
// opens them; each choice is made by its buttons and carried out by the dialog's own call.
#include "games/poker/table/PokerBetDialog.h"
#include "games/poker/table/PokerDeclareDialogs.h"

class vekText;
class PokerTournamentDialog;
class PokerDealersChoiceDialog;

// What the dialogs remember for the rest of the run (nothing is saved).
struct PokerChoiceMemory {
    static inline int nLevel = 1;
    static inline int nGame = 1;
    static inline i16 shDealersChoice = 0;
};

class PokerTournButton : public PokerChoiceButton {
public:
    PokerTournButton(PokerTournamentDialog* owner, int level);
    void Click() override;
    int nLevel;
    PokerTournamentDialog* owner;
};

class PokerLeftButton : public vekButton {
public:
    explicit PokerLeftButton(PokerTournamentDialog* owner) : owner(owner) {}
    void Click() override;
    PokerTournamentDialog* owner;
};

class PokerRightButton : public vekButton {
public:
    explicit PokerRightButton(PokerTournamentDialog* owner) : owner(owner) {}
    void Click() override;
    PokerTournamentDialog* owner;
};

class PokerTournamentDialog : public PokerDialogBox {
public:
    static constexpr int ANSWER_ENTRY = 5;
    static constexpr int LEVELS = 5;

    PokerTournamentDialog() : PokerDialogBox(false) {}
    void Build();
    void Open();
    // Starts the casino tournament of the chosen level; no level, nothing.
    void StartTournament();
    void ShowGameName();
    // The level's chips needed (its prize), 0 for a level without a button.
    static i32 LevelPrize(int level);
    // The tournament game 1..10 a table game choice selects, 0 for none.
    static int GameOfChoice(int choice);
    static std::string GameName(int game);

    PokerTournButton* levelButtons[LEVELS] = {};
    vekText* gameNameText = nullptr;
    PokerLeftButton* leftArrow = nullptr;
    PokerRightButton* rightArrow = nullptr;
    int nRounds = 0;
    int nPrizeLevel = 0;
    int nGameChoice = 1;
    i32 lHumanChips = 0;
};

class PokerDealersChoiceButton : public PokerChoiceButton {
public:
    PokerDealersChoiceButton(PokerDealersChoiceDialog* owner, i16 index);
    void Click() override;
    i16 index;
    PokerDealersChoiceDialog* owner;
};

class PokerDealersChoiceDialog : public PokerDialogBox {
public:
    static constexpr int CHOICES = 15;

    PokerDealersChoiceDialog() : PokerDialogBox(true) {}
    void Build();
    void Open();
    // The chosen variant set on the table (an index outside the list is reported and sets
    // none) and the hand started.
    void DealChosenGame();
    static int VariantOfChoice(i16 index);

    PokerDealersChoiceButton* choiceButtons[CHOICES] = {};
    i16 shChoice = 0;
};
