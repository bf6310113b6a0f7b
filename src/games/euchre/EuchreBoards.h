#pragma once
// The small boards of the Euchre table on the main plane: the discard tray a human dealer lays
// the card to discard in, the scoreboard at the bottom left (trump, the makers, the tricks of the
// hand) and the score display at the top left (both teams' names and scores).
#include "card/CardCodes.h"
#include "base/Types.h"

#include <string>

class CardDisplay;
class EuchreGame;
class vekButton;
class vekText;
class vekView;

// The tray's OK button on the main plane.
constexpr i32 EUCHRE_BUTTON_TRAY_OK = 27198;

class EuchreDiscardTray {
public:
    static constexpr i32 kX = 227, kY = 145;
    static constexpr i32 kDropX = 285, kDropY = 180;
    static constexpr i32 kWidth = 148, kHeight = 154;

    void Init();
    void Show();
    void Hide();
    bool IsShown() const { return m_shown; }
    bool Contains(i32 x, i32 y) const;
    // The card goes into the tray (the OK button wakes) or leaves it (the table puts it back).
    void AddCard(CardDisplay* card);
    void RemoveCard();
    CardCode GetCard() const { return m_card; }
    vekButton* GetOkButton() const { return m_ok; }
    vekText* GetTitle() const { return m_title; }

private:
    vekView* m_view = nullptr;  // owned by the plane
    vekButton* m_ok = nullptr;  // owned by the plane
    vekText* m_title = nullptr; // owned by the plane
    CardCode m_card = EMPTY_CARD;
    bool m_shown = false;
};

// The score board's status line: while the hand is played, who made trump (or goes alone);
// after its fifth trick, whether the makers made it, marched or were euchred.
std::string EuchreMakerStatus(int maker, bool alone, int tricksPlayed, int makersTricks);

class EuchreScoreBoard {
public:
    void Init();
    void Hide();
    // With trump, the makers (or the lone player) and the tricks of each side.
    void Show(const EuchreGame& game);
    static void GetPlace(i32* x, i32* y);

    vekView* board = nullptr;
    vekView* icon = nullptr;
    vekText* maker = nullptr;
    vekText* headers[2] = {};
    vekText* tricks[2] = {};  // the makers', the defenders'
};

class EuchreScoreDisplay {
public:
    void Init();
    // The names and scores.
    void Update(const EuchreGame& game);
    vekView* GetPanel() const { return m_panel; }
    vekText* GetNames(int row) const { return m_names[row]; }
    vekText* GetScore(int row) const { return m_scores[row]; }

private:
    vekView* m_panel = nullptr;
    vekText* m_names[2] = {};
    vekText* m_scores[2] = {};
};
