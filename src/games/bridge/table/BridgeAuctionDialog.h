#pragma once
// The auction of the current deal as a grid: one column per seat (West, North, East, South),
// one row per round of calls, the dealer's first call in the dealer's column of the first row
// and a marker where the next call goes. The live grid (five rows, scrolling so the last rounds
// stay in view) stands beside the bid box while the auction runs; the review (seven rows, never
// scrolling, with an OK button) opens from the Bridge menu. Both read the auction afresh each
// time they open and keep no copy of it.
#include "games/bridge/table/BridgeGame.h"
#include "veklib/vekButton.h"
#include "veklib/vekDialogBox.h"

class vekText;
class vekView;

constexpr i32 BRIDGE_VIEW_AUCTION_REVIEW = 3100268;
// The live grid and the summary have pictures of their own, fitted to the table: the other
// games' panels of the same sizes would run into the bid box, the hands and the labels.
constexpr i32 BRIDGE_VIEW_AUCTION_LIVE = 3111007;
constexpr i32 BRIDGE_VIEW_PLAY_SUMMARY = 3111006;
constexpr i32 BRIDGE_AUCTION_MAX_ROWS = 7;

class BridgeAuctionDialog;

class BridgeAuctionOkayButton : public vekButton {
public:
    explicit BridgeAuctionOkayButton(BridgeAuctionDialog* pOwner) : m_pOwner(pOwner) {}
    void Click() override;

private:
    BridgeAuctionDialog* m_pOwner;
};

class BridgeAuctionDialog : public vekDialogBox {
public:
    // bReview: the modal seven-row review with its OK button; otherwise the live grid.
    BridgeAuctionDialog(BridgeGame& game, bool bReview);
    ~BridgeAuctionDialog() override;

    // Once, after the dialog has been placed: the background and every widget, hidden.
    void Build();
    // Opens the plane and fills the grid from the current auction.
    void Open();

    i32 GetRowCount() const { return m_nRowCount; }
    bool IsReview() const { return m_bReview != 0; }
    // Row r, column c (West 0, North 1, East 2, South 3).
    vekText* GetCallText(i32 r, i32 c) const { return m_apCallTexts[r][c]; }
    vekView* GetSuitPicture(i32 r, i32 c) const { return m_apSuitPictures[r][c]; }
    vekText* GetHeader(i32 c) const { return m_apHeaders[c]; }
    vekText* GetDebugLine() const { return m_pDebugLine; }
    vekButton* GetOkay() const { return m_pOkay; }

private:
    BridgeGame& m_game;
    i32 m_nRowCount;
    u8 m_bScrolls;
    u8 m_bReview;
    vekText* m_apHeaders[4] = {};
    vekView* m_apSuitPictures[BRIDGE_AUCTION_MAX_ROWS][4] = {};
    vekText* m_apCallTexts[BRIDGE_AUCTION_MAX_ROWS][4] = {};
    vekText* m_pDebugLine = nullptr;
    BridgeAuctionOkayButton* m_pOkay = nullptr;
};

// The small panel in the table's top left corner while the cards are played: the contract, its
// double, the declarer and the tricks each side has won so far.
class BridgePlaySummaryDialog : public vekDialogBox {
public:
    BridgePlaySummaryDialog(BridgeGame& game, bool bModal);
    ~BridgePlaySummaryDialog() override;

    // Once, right after construction: every text and the suit mark, hidden.
    void Build();
    // Shows the plane with its texts as last updated; the debug line's visibility is fixed here.
    void Open();
    // Refills every text from the current auction and play.
    void Update();

    vekText* GetContractText() const { return m_pContract; }
    vekText* GetDoubleText() const { return m_pDoubleDeclarer; }
    vekView* GetSuitMark() const { return m_pSuitMark; }
    vekText* GetDeclaringTricks() const { return m_pDeclaringTricks; }
    vekText* GetDefendingTricks() const { return m_pDefendingTricks; }
    vekText* GetDeclaringLabel() const { return m_pDeclaringLabel; }
    vekText* GetDefendingLabel() const { return m_pDefendingLabel; }
    vekText* GetDebugLine() const { return m_pDebugLine; }
    bool HasSuitContract() const { return m_bSuitContract; }

private:
    BridgeGame& m_game;
    bool m_bSuitContract = true;
    vekText* m_pContract = nullptr;
    vekText* m_pDoubleDeclarer = nullptr;
    vekView* m_pSuitMark = nullptr;
    vekText* m_pDeclaringLabel = nullptr;
    vekText* m_pDeclaringTricks = nullptr;
    vekText* m_pDefendingLabel = nullptr;
    vekText* m_pDefendingTricks = nullptr;
    vekText* m_pDebugLine = nullptr;
};
