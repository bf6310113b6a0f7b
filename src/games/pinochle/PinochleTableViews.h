#pragma once
// What the Pinochle table shows beside the hands, on the table plane: the trump icon in its
// frame, the two-hand stock, and the partnership games' score panel with the team names and
// scores and the high bid marked. Each shows what the game last decided.
#include "base/Types.h"
#include "veklib/vekRect.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

class PinochleGame;
class vekPlane;

class PinochleTableViews {
public:
    // Joins the plane with everything hidden.
    explicit PinochleTableViews(vekPlane* plane);
    PinochleTableViews(const PinochleTableViews&) = delete;
    PinochleTableViews& operator=(const PinochleTableViews&) = delete;

    void Update(const PinochleGame& game);

    const vekView& TrumpIcon() const { return m_trumpIcon; }
    const vekView& TrumpFrame() const { return m_trumpFrame; }
    const vekView& Stock() const { return m_stock; }
    const vekView& StockBack() const { return m_stockBack; }
    const vekView& ScorePanel() const { return m_panel; }
    // Team 0 names, team 0 score, team 1 names, team 1 score.
    vekText& PanelText(int index) { return m_panelTexts[index]; }
    vekText& BidText() { return m_bidText; }
    const vekRect& BidderMarker() const { return m_bidderMarker; }
    const vekRect& BidMarker() const { return m_bidMarker; }

private:
    vekView m_trumpIcon;
    vekView m_trumpFrame;
    vekView m_stock;
    vekView m_stockBack;
    vekView m_panel;
    vekText m_panelTexts[4];
    vekText m_bidText;
    vekRect m_bidderMarker;
    vekRect m_bidMarker;
};
