#pragma once
// Euchre Solitaire: hands of euchre against the stock. The player gets five cards and one is
// turned up; the player takes its suit as trump or names another, alone or not, and leads the
// first of five tricks. The opponent's card comes from the stock, turned until one follows or
// trumps. A hand scores 1 or 2 to the player (4 alone) or 2 to the opponents; 10 points end the
// match.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses2.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"
#include "veklib/vekButton.h"
#include "veklib/vekDialogBox.h"
#include "veklib/vekScript.h"

#include <cstddef>

constexpr i32 EUCHRESOL_GAME_ID = 14;
constexpr i32 EUCHRESOL_BLOCK_SIZE = 1344;

class vekCheckBox;
class vekText;
class vekView;
class SolPassTakeOrAloneDialog;
class SolPickTrumpDialog;
class SolEuchreStandingsDialog;

// A card as trick taking sees it: the bowers turned into trumps of rank 20 and 19, aces 14.
struct EuchreTrickCard {
    i32 rank;
    i32 suit;
};

class EuchreSol : public Solitaire_Game {
public:
    static constexpr i32 kHandPiles = 5;
    static constexpr i32 kTurnedUp = 5;
    static constexpr i32 kLed = EuchreSolHand::kLed;
    static constexpr i32 kPlay = EuchreSolHand::kTrick;
    static constexpr i32 kPiles = 8;
    static constexpr i32 kMatchPoints = 9;  // a side over this has won the match
    static constexpr i32 kPauseMs = 500;
    static constexpr i32 kTrumpLabelView = 3100004;
    static constexpr i32 kIndicatorX = 579;
    static constexpr i32 kIndicatorY = 4;

    EuchreSol() = default;
    ~EuchreSol() override;
    EuchreSol(const EuchreSol&) = delete;
    EuchreSol& operator=(const EuchreSol&) = delete;

    void InitGame() override;
    void CreateHands() override;
    bool IsDealFinished(SolHand* hand) override;
    void OnDealDone() override;
    void AfterMove() override;
    i32 GetSaveGameSize() override { return EUCHRESOL_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool IsWon() override { return playerPoints > kMatchPoints; }
    bool IsPlayable(SolCard* card) override;
    i32 GetStandingsValue() override { return opponentPoints; }
    // The match points, which a new hand's set-up does not clear.
    i32 GetScore() override { return playerPoints; }
    bool IsInputBlocked() override { return dragging || Solitaire_Game::IsInputBlocked(); }

    // The dialogs: 1 take it up or pass, 2 name trump, 3 the standings after a hand.
    void OpenDialog(i32 n);
    // Closes dialog n and the higher ones; a chosen trump is shown, a passed card turned down.
    void CloseDialog(i32 n);
    // Plays the turned-up card onto the pile as a stock card is dealt.
    void DealEuchreCard(SolHand* pile, vekScript* script);

    // The other suit of the trump's colour: spades with clubs, diamonds with hearts.
    static i32 PartnerSuit(i32 suit);
    static EuchreTrickCard TrickCard(const SolCard* card, i32 trump);
    // Whether the player's card beats the opponent's, the player having led or not.
    static bool PlayerWinsTrick(const SolCard* player, const SolCard* opponent, i32 trump, bool playerLed);
    // The points a hand makes: to the player (> 0) or to the opponents (< 0).
    static i32 HandPoints(i32 tricks, bool alone);
    // The opponent's turn is over with the card just turned.
    bool OpponentStops();
    // The trick on the table decided: the winner's count and the next lead.
    void ScoreTrick();
    // Whether the hand is over; an empty stock gives the player the cards left in hand.
    bool HandOver();
    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[EUCHRESOL_BLOCK_SIZE] = {};
    SolPiles<EuchreSolHand, kPiles> piles;
    i16 tricksWon = 0;
    i16 playerPoints = 0;
    i16 opponentPoints = 0;
    bool goingAlone = false;
    // No input while the opponent plays.
    bool dragging = false;
    SolPassTakeOrAloneDialog* passTakeDialog = nullptr;
    SolPickTrumpDialog* pickTrumpDialog = nullptr;
    SolEuchreStandingsDialog* euchreStandingsDialog = nullptr;
    vekView* trumpIndicator = nullptr;
    vekView* trumpLabel = nullptr;

private:
    void Collect(SolHand* pile);
    void ShowTrump();
    void EndMatch();
};

Solitaire_Game* MakeEuchreSol();

// The opponent's play: cards turned from the stock onto its pile until one counts.
class SolEuchreScript : public vekScript {
public:
    void HandleState() override;
};

class SolEuchrePassButton : public vekButton {
public:
    explicit SolEuchrePassButton(SolPassTakeOrAloneDialog* owner) : ownerDialog(owner) {}
    void Click() override;
    SolPassTakeOrAloneDialog* ownerDialog;
};

class SolEuchreTakeItUpButton : public vekButton {
public:
    explicit SolEuchreTakeItUpButton(SolPassTakeOrAloneDialog* owner) : ownerDialog(owner) {}
    void Click() override;
    SolPassTakeOrAloneDialog* ownerDialog;
};

class SolSuitTrumpButton : public vekButton {
public:
    void Click() override;
};

class SolEuchreDialogOkayButton : public vekButton {
public:
    void Click() override;
};

class SolPassTakeOrAloneDialog : public vekDialogBox {
public:
    static constexpr i32 kView = 3100267;
    static constexpr i32 kX = 371, kY = 171;
    SolPassTakeOrAloneDialog() : vekDialogBox(false, nullptr) {}
    SolPassTakeOrAloneDialog(const SolPassTakeOrAloneDialog&) = delete;
    SolPassTakeOrAloneDialog& operator=(const SolPassTakeOrAloneDialog&) = delete;
    void Build();
    // The go-alone box read, and unchecked for the next hand.
    bool TakeAlone();

    vekCheckBox* aloneBox = nullptr;
    vekText* titleText = nullptr;
    SolEuchrePassButton* passButton = nullptr;
    SolEuchreTakeItUpButton* takeButton = nullptr;
};

class SolPickTrumpDialog : public vekDialogBox {
public:
    static constexpr i32 kView = 3100264;
    static constexpr i32 kX = 360, kY = 40;
    SolPickTrumpDialog() : vekDialogBox(true, nullptr) {}
    SolPickTrumpDialog(const SolPickTrumpDialog&) = delete;
    SolPickTrumpDialog& operator=(const SolPickTrumpDialog&) = delete;
    void Build();
    // The buttons by suit (the plane's widgets); each names the suit of its image.

    vekText* titleText = nullptr;
    SolSuitTrumpButton* suitButtons[4] = {};
};

class SolEuchreStandingsDialog : public vekDialogBox {
public:
    static constexpr i32 kView = 3100243;
    SolEuchreStandingsDialog() : vekDialogBox(true, nullptr) {}
    SolEuchreStandingsDialog(const SolEuchreStandingsDialog&) = delete;
    SolEuchreStandingsDialog& operator=(const SolEuchreStandingsDialog&) = delete;
    void Build();
    void Fill(i32 tricks, bool alone, i32 player, i32 opponents);
    // The six values as shown: tricks, points this hand, match points; the player's row first.
    const char* ValueText(i32 i);

    SolEuchreDialogOkayButton* okButton = nullptr;
    vekText* titleText = nullptr;
    vekText* headings[3] = {};
    vekText* rowLabels[2] = {};
    vekText* values[6] = {};
};

inline constexpr SolBlockLayout kEuchreSolBlock = {
    EUCHRESOL_GAME_ID,
    EUCHRESOL_BLOCK_SIZE,
    24,
    EuchreSol::kPiles,
    8,
    {{2, 1, 0}, {3, 1, 1}, {4, 1, 2}, {5, 1, 3}, {6, 1, 4}, {0, 1, 5}, {1, 1, 6}, {7, 1, 7}},
    {0, 1, 2, 3, 4, 5, 6, 7},
    8,
    40,
    6,
    {{72, 2, true, 0, 3},
     {74, 2, true, 0, 5},
     {76, 2, true, 0, 13},
     {78, 2, true, 0, 13},
     {80, 1, false, 0, 1},
     {81, 1, false, 0, 1}},
};
static_assert(IsTiledSolBlock(kEuchreSolBlock));
static_assert(kEuchreSolBlock.OwnSize() == 84);
