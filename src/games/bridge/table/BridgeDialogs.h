#pragma once
// The Bridge table's two dialogs of this room: the bid box, with which a human makes a call (the
// 35 bids, Pass, and Double or Redouble in one place, above a panel of the calling side's and
// the other side's trick score and vulnerability), and the rubber score sheet, a table with one
// column per partnership that shows the rubber in progress. Both read everything from the state
// engine each time they open or are refreshed.
#include "games/bridge/table/BridgeGame.h"
#include "veklib/vekButton.h"
#include "veklib/vekDialogBox.h"

#include <functional>

class vekText;
class vekView;

constexpr i32 BRIDGE_VIEW_BID_BOX = 3100261;
constexpr i32 BRIDGE_VIEW_BID_BUTTON = 3111000;
constexpr i32 BRIDGE_VIEW_SUIT_MARK = 3100005;  // clubs; diamonds, hearts and spades follow
constexpr i32 BRIDGE_VIEW_SCORE_SHEET = 3100242;
constexpr i32 BRIDGE_VIEW_STAMP = 2300604;
constexpr i32 BRIDGE_CALL_COUNT = BRIDGE_LAST_CALL_INDEX + 1;

class BridgeCallDialog;

class BridgeCallButton : public vekButton {
public:
    BridgeCallButton(i32 nCallIndex, BridgeCallDialog* pBox) : m_nCallIndex(nCallIndex), m_pBox(pBox) {}
    void Click() override;

    i32 m_nCallIndex;
    BridgeCallDialog* m_pBox;
};

class BridgeCallDialog : public vekDialogBox {
public:
    // onCalled runs after the box closed and before the call goes to the controller: the room
    // greys its save command.
    BridgeCallDialog(BridgeGame& game, std::function<void()> onCalled);
    ~BridgeCallDialog() override;

    void Build();
    void Open();
    // A button's click: the call goes to the controller.
    void Call(i32 nCallIndex);

    BridgeCallButton* GetButton(i32 nCallIndex) const { return m_apButtons[nCallIndex]; }
    vekView* GetSuitMark(i32 k) const { return m_apSuitMarks[k]; }
    vekText* GetScoreLabel(i32 n) const { return m_apScoreLabels[n]; }
    vekText* GetScoreValue(i32 n) const { return m_apScoreValues[n]; }

private:
    BridgeGame& m_game;
    std::function<void()> m_onCalled;
    BridgeCallButton* m_apButtons[BRIDGE_CALL_COUNT] = {};
    vekView* m_apSuitMarks[28] = {};
    vekText* m_apScoreLabels[3] = {};
    vekText* m_apScoreValues[3] = {};
};

class BridgeRubberScoreDialog;

class BridgeRubberScoreOkayButton : public vekButton {
public:
    explicit BridgeRubberScoreOkayButton(BridgeRubberScoreDialog* pOwner) : m_pOwner(pOwner) {}
    void Click() override;

private:
    BridgeRubberScoreDialog* m_pOwner;
};

constexpr i32 BRIDGE_SHEET_ROWS = 11;

class BridgeRubberScoreDialog : public vekDialogBox {
public:
    // onResume runs when a sheet opened to let the game go on is closed.
    BridgeRubberScoreDialog(BridgeGame& game, bool bModal, std::function<void()> onResume);
    ~BridgeRubberScoreDialog() override;

    void Build();
    void Open(bool bResume);
    void Close();
    void Refresh();

    bool IsStampShown() const { return m_bStampShown != 0; }
    bool WillResume() const { return m_bResumeOnClose != 0; }
    vekText* GetLabel(i32 row) const { return m_apLabels[row]; }
    vekText* GetValue(i32 column, i32 row) const { return column == 0 ? m_apFirst[row] : m_apSecond[row]; }
    vekText* GetHeader(i32 column) const { return column == 0 ? m_pFirstHeader : m_pSecondHeader; }
    vekText* GetTitleText() const { return m_pTitle; }
    vekView* GetStamp() const { return m_pStamp; }
    vekButton* GetOkay() const { return m_pOkay; }

private:

    BridgeGame& m_game;
    std::function<void()> m_onResume;
    BridgeRubberScoreOkayButton* m_pOkay = nullptr;
    vekText* m_pFirstHeader = nullptr;
    vekText* m_pSecondHeader = nullptr;
    vekText* m_apLabels[BRIDGE_SHEET_ROWS] = {};
    vekText* m_apFirst[BRIDGE_SHEET_ROWS] = {};
    vekText* m_apSecond[BRIDGE_SHEET_ROWS] = {};
    vekView* m_pStamp = nullptr;
    vekText* m_pTitle = nullptr;
    u8 m_bStampShown = 0;
    u8 m_bResumeOnClose = 0;
};

// One call as a cell of an auction grid: its text, and a suit mark shown for a suit bid.
void FormatCall(vekText* pText, vekView* pPicture, BridgeCall bc);
