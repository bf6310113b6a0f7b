#pragma once
// The key to the game along the top of the Skat table: the card points (top right), the order
// of trumps and of plain suits for the contract in force (the legend), and the contract panel
// with the contract values, or in a Ramsch the phase and its multiplier. Made once; every show
// fills, moves, shows and hides its parts, which are held here and never looked up by id (the
// legend, the panel lines and the Ramsch text share ids).
#include "base/Types.h"
#include "veklib/vekObject.h"

#include <vector>

class vekFeature;
class vekText;
class vekView;

class SkatKeyDisplay : public vekObject {
public:
    static constexpr int kLegendSize = 20;
    static constexpr int kPanelSize = 8;

    ~SkatKeyDisplay() override = default;
    void Init();
    void Show();
    void Hide();
    void ShowPointTable();
    void ShowTrumpOrder();
    void ShowContractPanel();
    // The Ramsch panel in a Ramsch hand; false when the contract panel is to be shown instead.
    bool ShowRamschPanel();
    // One legend entry at x: the rank after a dash when dash is set, and the suit symbol of the
    // contract code unless it is 0.
    void AddLegendCard(int rank, i32 contract, i32 x, i32 y, bool dash);

    int legendViewsUsed = 0;
    int legendTextsUsed = 0;
    vekView* background = nullptr;
    // The legend's, the point table's and the contract panel's frames.
    vekView* frames[3] = {};
    vekText* pointTableTitle = nullptr;
    vekText* trumpsLabel = nullptr;
    vekText* suitsLabel = nullptr;
    vekText* panelTitle = nullptr;
    vekText* pointColumns[3] = {};
    vekText* legendTexts[kLegendSize] = {};
    vekView* legendSuitViews[kLegendSize] = {};
    vekText* panelLines[2] = {};
    vekText* ramschText = nullptr;
    vekText* panelTexts[kPanelSize] = {};
    vekView* panelSuitViews[kPanelSize] = {};
    vekView* ramschBanner = nullptr;
    vekView* multiplierView = nullptr;

private:
    void LayOutLegend(i32 order);
    void LayOutContractPanel();
    // A part of the contract or Ramsch panel put up by this showing.
    void PutPanelPart(vekFeature* part, i32 x, i32 y);

    std::vector<vekFeature*> m_panelShown;
};
