#pragma once
// One seat of the Skat table: the player's figure and plaque, the hand fanned out in the seat's
// direction, the player's card in the trick, the plaque's second line (bid, role, contract), two
// tags beside the plaque (the seat in the auction or the announcements; Kontra and Re) and, for
// the human, the playing hints over the cards.
#include "base/Types.h"
#include "veklib/vekView.h"

class SkatCardDisplay;
class vekFeature;
class vekEvent;
class vekRect;
class vekText;

// A tag beside a plaque; over an announcement it shows what the declarer announced.
class SkatPlaqueTag : public vekView {
public:
    ~SkatPlaqueTag() override;
    void OnMouseMove(vekEvent* event) override;
    void Init() override;
    using vekView::Init;
    void ShowTooltip();
    void HideTooltip();

    vekRect* tooltipBox = nullptr;
    vekText* tooltipText = nullptr;
};

class SkatPlayerDisplay : public vekObject {
public:
    ~SkatPlayerDisplay() override;

    void Init(int player);
    void Refresh(bool charactersOnly, bool revealHands);
    void UpdatePlaqueText(bool auction);
    void LayOutPlaqueText(bool showContract);
    void UpdateTags();
    // Where hand slot i lies before the hand is centred: the target of a card moving in.
    void GetHandCardPosition(int i, i32* x, i32* y) const;

    int player = 0;
    SkatCardDisplay* handCards[12] = {};
    SkatCardDisplay* trickCard = nullptr;
    vekView* hintViews[10] = {};
    vekText* plaqueTexts[2] = {};
    vekView* contractView = nullptr;
    SkatPlaqueTag* tags[2] = {};

private:
    void LayOutHand(bool revealHands);
    void ShowHint(int n, const SkatCardDisplay* card);
    // The plaque texts, the tags, the contract view and the hints, by one index.
    static constexpr int kParts = 15;
    vekFeature* Part(int i) const;
    // Shows the part at its place, moving it only when it stands elsewhere.
    void Reveal(vekFeature* part, i32 x, i32 y);

    bool m_refreshing = false;
    bool m_revealed[kParts] = {};
};

// A part of the table or a dialog put at its place and shown; a place it already has is left
// alone, so that laying out again redraws only what moves.
void PlaceSkatPart(vekFeature* part, i32 x, i32 y);
