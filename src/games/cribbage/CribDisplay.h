#pragma once
// The Cribbage table on the room's main plane: the board with both players' pegs, the pack and
// the starter, the two hands, the crib, the cards pegged in their two rows, the crib tray with its
// OK button, the count box, the Go button, the pegging bubble, the colour markers and the two
// characters. Everything is placed from the game object on every Refresh; the display keeps no
// game data. It also shows the hand-score panel and the standings.
#include "card/CardDisplay.h"
#include "games/cribbage/CribBoard.h"
#include "games/cribbage/CribDeck.h"
#include "veklib/vekObject.h"

#include <array>
#include <string>
#include <vector>

struct ShellPoint;
class CribQuickCountsDialog;
class MugginsScoreDialog;
class vekButton;
class vekDialogBox;
class vekText;
class vekView;

// Buttons of the table (their ids reach CribDisplay::OnButtonClicked through the room).
constexpr i32 CRIB_BUTTON_TRAY_OK = 200;
constexpr i32 CRIB_BUTTON_GO = 201;
constexpr i32 CRIB_BUTTON_HAND_SCORE_OK = 202;
constexpr i32 CRIB_BUTTON_STANDINGS_OK = 203;

// A card of the deck on the table; a human's press or drop asks the game object what it does.
class CribCardDisplay : public CardDisplay {
public:
    explicit CribCardDisplay(CribCard* card);

    bool IsClickable() override;
    void OnRightClick() override;
    void OnLeftRelease() override;
    CribCard* GetCribCard() const { return m_cribCard; }

private:
    CribCard* m_cribCard;
};

// The card code a Cribbage card shows.
CardCode CribCardCode(const CribCard& card);

// A line of a panel: its text and its box inside the panel.
struct CribPanelLine {
    std::string text;
    i32 x, y, width, height;
    i32 font;
    u32 alignment;
};

// A panel on the table: its picture, lines of text, an OK button and the standings' marker
// beside the winner's score.
struct CribPanel {
    vekView* view = nullptr;
    std::vector<vekText*> lines;
    vekButton* ok = nullptr;
    vekView* marker = nullptr;
};

class CribDisplay : public vekObject {
public:
    CribDisplay() = default;
    ~CribDisplay() override;

    void Init();
    void Refresh();
    void OnButtonClicked(i32 id);
    // The breakdown of the count just made; its OK lets the game go on.
    void ShowHandScore(bool isCrib, i32 size);
    // The winner and both scores; its OK starts the next game.
    void ShowStandings();
    // A human's own count of the hand or crib (the quick count's shorter dialog with quick),
    // and the quick count's summary; their OK answers the game.
    void OpenCountDialog(i32 points, bool isCrib, bool quick);
    void ShowQuickCounts();
    // An answered dialog leaves its slot.
    void ForgetDialog(const vekDialogBox* dialog);
    // Drops the open panels and dialogs without answering them.
    void CloseDialogs();
    static ShellPoint GetCharacterPlace(i32 seat);
    // Where a peg's picture stands with its foot in the hole.
    static ShellPoint GetPegPoint(const CribHole& hole);

    CribCardDisplay* GetCard(const CribCard* card) const;
    vekButton* GetTrayOk() const { return m_trayOk; }
    vekButton* GetGoButton() const { return m_go; }
    vekText* GetTrayPrompt() const { return m_trayPrompt; }
    vekText* GetCountText() const { return m_countText; }
    const CribPanel& GetHandScorePanel() const { return m_handScore; }
    const CribPanel& GetStandingsPanel() const { return m_standings; }
    MugginsScoreDialog* GetCountDialog() const { return m_countDialog; }
    vekView* GetBoard() const { return m_board; }
    CribQuickCountsDialog* GetQuickCountsDialog() const { return m_quickCounts; }
    vekView* GetPeg(i32 player, i32 peg) const { return m_pegs[player][peg]; }

private:
    void PlaceCharacters();
    void RefreshPegs();
    void RefreshCards();
    void RefreshBubble();
    void RefreshTrayPrompt();
    void RefreshScorePlates();
    void ShowCard(const CribCard* card, i32 x, i32 y, i32 priority, bool faceUp);
    void OpenPanel(CribPanel& panel, i32 view, i32 okId, ShellPoint ok, const std::vector<CribPanelLine>& lines,
                   ShellPoint place);
    std::vector<Rect> CountedCards(bool isCrib) const;
    ShellPoint CountBoxPlace(bool isCrib, ShellPoint usual, i32 width, i32 height) const;
    void ClosePanel(CribPanel& panel);

    std::array<CribCardDisplay*, CribDeck::kSize> m_cards{};
    vekView* m_board = nullptr;
    vekView* m_deckBase = nullptr;
    CardDisplay* m_deckBack = nullptr;
    std::array<std::array<vekView*, 3>, 2> m_pegs{};
    std::array<vekView*, 2> m_markers{};
    vekView* m_tray = nullptr;
    vekButton* m_trayOk = nullptr;
    vekView* m_countBox = nullptr;
    vekText* m_countText = nullptr;
    vekButton* m_go = nullptr;
    vekView* m_trayPromptBox = nullptr;
    vekText* m_trayPrompt = nullptr;
    vekView* m_bubble = nullptr;
    std::array<vekText*, 3> m_bubbleLines{};
    CribPanel m_handScore;
    CribPanel m_standings;
    MugginsScoreDialog* m_countDialog = nullptr;
    CribQuickCountsDialog* m_quickCounts = nullptr;
};

// The room makes it and keeps it here while it lives.
extern CribDisplay* cribDisplay;
