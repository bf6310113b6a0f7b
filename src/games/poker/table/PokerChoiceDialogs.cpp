/*
 * Offers a tournament level and game, or a variant for the next hand, and passes the result to the
 * table's game. Build creates the buttons and must run before Open, which uses them without a
 * check. A click only changes the owning dialog's fields; StartTournament and DealChosenGame later
 * read those fields and call the PokerGame reached through pokerRoom. Both also store the choice
 * in PokerChoiceMemory, from which the next Open takes its starting selection.
 */
#include "games/poker/table/PokerChoiceDialogs.h"

#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerResources.h"
#include "games/poker/table/PokerRoom.h"
#include "veklib/platform/VirtualKeys.h"
#include "veklib/vekText.h"

namespace {
constexpr const char* kSource = "card\\PKRDLOG";

// One tournament button: its place and width, the chips needed for it, and the rounds and stakes
// its tournament is started with.
struct LevelRow {
    int level;
    i32 x, y, width;
    i32 prize;
    int rounds, stakes;
};
// Rows must rise in both level and prize, because Open walks them from the end to find the highest
// one allowed. The level numbers skip 4, so a level is not an index into this table.
constexpr LevelRow kLevels[PokerTournamentDialog::LEVELS] = {
    {1, 20, 110, 253, 1000, 16, 3},     {2, 20, 145, 267, 5000, 16, 5},  {3, 20, 180, 290, 25000, 16, 7},
    {5, 20, 215, 306, 100000, 16, 9}, {6, 20, 250, 320, 500000, 32, 10},
};

// Searches by level number and gives null for one without a row, such as 0 or 4.
const LevelRow* FindLevel(int level)
{
    for (const LevelRow& row : kLevels)
        if (row.level == level)
            return &row;
    return nullptr;
}

// Index is the game number less one. The empty slot belongs to game 6, whose name GameName takes
// from the message texts before it would reach this table.
constexpr const char* kGameNames[10] = {"Texas Hold'em", "Omaha Hold'em", "Omaha Hold'em Hi-Lo", "7 Card Stud",
                                        "7 Card Stud Hi-Lo", nullptr, "Cincinnati", "Criss Cross", "Murder",
                                        "Dealer's Choice"};

// The order is that of the buttons on the dialog; the values are what SetGame is given.
constexpr int kDealersChoiceVariants[PokerDealersChoiceDialog::CHOICES] = {7, 8, 9, 20, 21, 15, 10, 11,
                                                                           17, 19, 18, 16, 12, 13, 14};

// The shown name, kept for the text as the dialog module's buffer.
std::string gameNameBuffer;

// Null while there is no room, so callers test the result.
PokerGame* TableGame() { return pokerRoom ? pokerRoom->GetGame() : nullptr; }
}  // namespace

// ---- Tournament ----

PokerTournButton::PokerTournButton(PokerTournamentDialog* owner, int level) : nLevel(level), owner(owner)
{
    SetCels(0, 1, 1, 0);
}

// Acts as one of a group: it marks itself, stores its level and unmarks the others. A level
// outside the known ones is stored as 1.
void PokerTournButton::Click()
{
    SetChosen(true);
    owner->nPrizeLevel = nLevel == 2 || nLevel == 3 || nLevel == 5 || nLevel == 6 ? nLevel : 1;
    for (PokerTournButton* other : owner->levelButtons)
        if (other && other != this)
            other->SetChosen(false);
}

// Steps back through games 1 to 10 and goes round from 1 to 10.
void PokerLeftButton::Click()
{
    owner->nGameChoice = owner->nGameChoice <= 1 ? 10 : owner->nGameChoice - 1;
    owner->ShowGameName();
}

// Steps forward and goes round from 10 to 1.
void PokerRightButton::Click()
{
    owner->nGameChoice = owner->nGameChoice >= 10 ? 1 : owner->nGameChoice + 1;
    owner->ShowGameName();
}

i32 PokerTournamentDialog::LevelPrize(int level)
{
    const LevelRow* row = FindLevel(level);
    return row ? row->prize : 0;
}

// Two runs of table choices lead to the same six games: 0 to 5 and 7 to 12 both become 1 to 6, so
// 2 and 9 each give 3. Choice 6 belongs to neither and gives 0.
int PokerTournamentDialog::GameOfChoice(int choice)
{
    if (choice >= 0 && choice <= 5)
        return choice + 1;
    if (choice >= 7 && choice <= 12)
        return choice - 6;
    switch (choice) {
    case 20: return 7;
    case 21: return 8;
    case 18: return 9;
    case 23: return 10;
    default: return 0;
    }
}

std::string PokerTournamentDialog::GameName(int game)
{
    // Has to come before the table lookup, since a string cannot be built from the null entry.
    if (game == 6)
        return ::GetText(POKER_TEXT_VARIANT_DRAW);
    return game >= 1 && game <= 10 ? kGameNames[game - 1] : "";
}

void PokerTournamentDialog::Build()
{
    for (int i = 0; i < LEVELS; ++i) {
        const LevelRow& row = kLevels[i];
        auto* button = new PokerTournButton(this, row.level);
        AddButton(button, -1, POKER_VIEW_CHOICE, row.x, row.y, 1, nullptr, -1, -1, -1, -1, 0);
        // Buttons stay hidden from here until Open shows them.
        button->Hide();
        // The whole stretched button takes the click, whatever its cel.
        button->SetFixedWidth(row.width);
        levelButtons[i] = button;
    }
    gameNameText = AddText(nullptr, -1, "", 31, 266, 18, 37, 35, 1, 0x30, -1);
    leftArrow = new PokerLeftButton(this);
    AddButton(leftArrow, -1, POKER_VIEW_TOURNAMENT_LEFT, 261, 56, 1, nullptr, -1, -1, -1, -1,
              static_cast<char>(VK_LEFT));
    rightArrow = new PokerRightButton(this);
    AddButton(rightArrow, -1, POKER_VIEW_TOURNAMENT_RIGHT, 285, 56, 1, nullptr, -1, -1, -1, -1,
              static_cast<char>(VK_RIGHT));
    for (vekButton* arrow : {static_cast<vekButton*>(leftArrow), static_cast<vekButton*>(rightArrow)}) {
        arrow->Hide();
        arrow->Enable();
    }
}

void PokerTournamentDialog::Open()
{
    lHumanChips = 0;
    PokerGame* game = TableGame();
    // Takes the chips of the first human seat; without a game or a human they stay 0 and no level
    // is open.
    if (game)
        for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat)
            if (game->GetPlayer(seat)->GetPlayerType() == PokerPlayer::HUMANPLAYER) {
                lHumanChips = game->GetPlayer(seat)->GetChips();
                break;
            }
    // Walk down from the remembered level to the first the chips reach.
    int level = 0;
    // With level 3 remembered and 6000 chips, levels 6 and 5 are too high, level 3 needs 25000,
    // and level 2 with 5000 is taken. Under 1000 chips no row fits and the level stays 0.
    for (int i = LEVELS - 1; i >= 0; --i)
        if (kLevels[i].level <= PokerChoiceMemory::nLevel && lHumanChips >= kLevels[i].prize) {
            level = kLevels[i].level;
            break;
        }
    for (int i = 0; i < LEVELS; ++i) {
        levelButtons[i]->SetChosen(false);
        levelButtons[i]->SetEnabled(lHumanChips >= kLevels[i].prize);
    }
    // Cleared before the click, so when no level is within reach StartTournament finds no row and
    // does nothing.
    nPrizeLevel = 0;
    for (int i = 0; i < LEVELS; ++i)
        if (level != 0 && kLevels[i].level == level)
            levelButtons[i]->Click();
    if (i16* entry = PokerDialogAnswer(ANSWER_ENTRY))
        *entry = 0;
    // The table's own game choice goes first; the remembered game is used when that choice maps to
    // none.
    const int chosen = game ? GameOfChoice(game->GetGameChoice()) : 0;
    nGameChoice = chosen != 0 ? chosen : PokerChoiceMemory::nGame;
    ShowGameName();
    vekPlane::Open();
    for (PokerTournButton* button : levelButtons)
        button->Show();
    leftArrow->Show();
    rightArrow->Show();
    gameNameText->Show();
}

void PokerTournamentDialog::ShowGameName()
{
    gameNameBuffer = GameName(nGameChoice);
    if (gameNameText)
        gameNameText->SetText(gameNameBuffer.c_str());
}

void PokerTournamentDialog::StartTournament()
{
    const LevelRow* row = FindLevel(nPrizeLevel);
    PokerGame* game = TableGame();
    if (!row || !game)
        return;
    nRounds = row->rounds;
    // Remembered only at the start of a tournament, so browsing and leaving does not alter the
    // next opening's selection.
    PokerChoiceMemory::nLevel = nPrizeLevel;
    PokerChoiceMemory::nGame = nGameChoice;
    const int gameNumber = game->GetGameNumber();
    const int emptySeats = gameNumber == 1 || gameNumber == 7 || game->GetGameChoice() == PokerGame::DEALERS_CHOICE ? 1 : 0;
    game->StartCasinoTournament(nRounds, row->prize, emptySeats);
    game->SetMultiplier(1);
    game->SetStakes(row->stakes);
}

// ---- Dealer's choice ----

PokerDealersChoiceButton::PokerDealersChoiceButton(PokerDealersChoiceDialog* owner, i16 index)
    : index(index), owner(owner)
{
    SetCels(0, 1, 1, 0);
}

// All buttons are unmarked first, this one included, so its own mark must come last.
void PokerDealersChoiceButton::Click()
{
    owner->shChoice = index;
    for (PokerDealersChoiceButton* button : owner->choiceButtons)
        if (button)
            button->SetChosen(false);
    SetChosen(true);
}

// Index 3 gives variant 20; an index outside the list gives -1, which DealChosenGame tests for.
int PokerDealersChoiceDialog::VariantOfChoice(i16 index)
{
    return index >= 0 && index < CHOICES ? kDealersChoiceVariants[index] : -1;
}

void PokerDealersChoiceDialog::Build()
{
    SetBackgroundView(POKER_VIEW_DEALERS_CHOICE, 0);
    for (int i = 0; i < CHOICES; ++i) {
        auto* button = new PokerDealersChoiceButton(this, static_cast<i16>(i));
        AddButton(button, -1, POKER_VIEW_CHOICE, 13, 34 + 16 * i, 1, nullptr, -1, -1, -1, -1, 0);
        button->Hide();
        button->SetFixedWidth(150);
        choiceButtons[i] = button;
    }
}

// The remembered button is clicked rather than just marked, so shChoice and the mark agree from
// the start.
void PokerDealersChoiceDialog::Open()
{
    const i16 remembered = PokerChoiceMemory::shDealersChoice;
    if (remembered >= 0 && remembered < CHOICES)
        choiceButtons[remembered]->Click();
    vekPlane::Open();
    for (PokerDealersChoiceButton* button : choiceButtons)
        button->Show();
}

void PokerDealersChoiceDialog::DealChosenGame()
{
    PokerGame* game = TableGame();
    const int variant = VariantOfChoice(shChoice);
    if (variant < 0)
        Assert("0", kSource, __LINE__);
    else if (game)
        game->SetGame(variant);
    // Stored even when the index had no variant; the range test in Open keeps such a value from
    // being used as an index.
    PokerChoiceMemory::shDealersChoice = shChoice;
    if (game)
        game->StartHand();
}
