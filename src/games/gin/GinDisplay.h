#pragma once
// The Gin table on the room's main plane: a card display for each of the deck's 52 cards, the
// stock, the knock and pass buttons and the status panel beside the table. Refresh places every
// card from the table as it stands (the human's hand in the order the human arranged it, when
// manual arrangement is on), except the one in flight; the display keeps no game data.
#include "card/CardDisplay.h"
#include "card/StockDisplay.h"
#include "games/gin/GinTable.h"
#include "veklib/vekObject.h"

#include <array>
#include <set>
#include <vector>

class GinScoreSheet;
class vekButton;
class vekText;
class vekView;

constexpr i32 GIN_BUTTON_KNOCK = 1000;
constexpr i32 GIN_BUTTON_PASS = 1001;

class GinCardView : public CardDisplay {
public:
    explicit GinCardView(i32 index);

    bool IsClickable() override;
    void OnRightClick() override;
    void OnLeftMouseDown(vekEvent* event) override;
    void OnLeftMouseUp(vekEvent* event) override;
    void OnMouseMove(vekEvent* event) override;
    void OnLeftRelease() override;

    GinCard* Card() const;
    // The card's code for its picture.
    void ShowCard(bool faceUp);

private:
    i32 m_index;
    bool m_releasedInside = false;
    i32 m_releaseX = 0;
    bool m_rearranging = false;
};

class GinStockView : public StockDisplay {
public:
    void OnRightMouseDown(vekEvent* event) override { OnLeftMouseDown(event); }
    void OnRightMouseUp(vekEvent* event) override { OnLeftMouseUp(event); }
    bool IsClickable() override;
    void OnClick() override;
};

class GinDisplay : public vekObject {
public:
    static constexpr i32 SOUTH_X = 205, SOUTH_Y = 300, NORTH_X = 240, NORTH_Y = 15, STEP = 15;
    static constexpr i32 PILE_X = 350, PILE_Y = 150, STOCK_X = 240, STOCK_Y = 150;
    static constexpr i32 SPREAD_X = 120, SPREAD_STEP = 40;

    GinDisplay() = default;
    ~GinDisplay() override;

    void Init();
    void Refresh();
    void StopAll();

    GinCardView* View(const GinCard* card) const;
    // Where the seat's k-th card lies in its hand.
    void HandSlot(i32 seat, i32 k, i32* x, i32* y) const;
    // The human's cards in the order they are shown.
    const std::vector<GinCard*>& SouthOrder();
    i32 SouthSlot(const GinCard* card);
    // Back to rank order (manual arrangement switched).
    void ResetSouthOrder() { m_southOrder.clear(); }

    // A card left out of Refresh (in flight, being dealt) until it is let go.
    void HoldBack(const GinCard* card) { m_heldBack.insert(card); }
    void LetGo(const GinCard* card) { m_heldBack.erase(card); }
    void SetTableShown(bool shown) { m_tableShown = shown; }
    void SetMeldsShown(bool shown) { m_meldsShown = shown; }
    void SetFaceDownDiscard(const GinCard* card) { m_faceDownDiscard = card; }

    // Manual arrangement: the hand spread at x = 120 + 40 k (the held card between the others
    // under the pointer), closed again, and a card moved to its new place.
    void Spread(const GinCard* held, i32 x);
    void CloseSpread();
    bool IsSpread() const { return m_spread; }
    void MoveCardTo(GinCard* card, i32 x);
    // Every frame: spread while Shift is held for the human to move.
    void Doit();

    void EnableKnock(bool on);
    void EnablePass(bool on);
    vekButton* KnockButton() const { return m_knock; }
    vekButton* PassButton() const { return m_pass; }
    GinStockView* Stock() const { return m_stock; }
    void OnButton(i32 id);

    void ShowScoreSheet();
    GinScoreSheet* ScoreSheet() const { return m_sheet; }
    void UpdateStatus();
    vekText* UpCardText() const { return m_upCardText; }
    vekText* KnockText() const { return m_knockText; }
    vekView* UpCardPanel() const { return m_upCardPanel; }
    vekView* SuitIcon() const { return m_suitIcon; }
    vekText* MatchScore(i32 seat) const { return m_scores[seat]; }
    vekText* MatchName(i32 seat) const { return m_names[seat]; }
    vekView* MatchPanel() const { return m_panel; }

private:
    void UpdatePlates();
    void PlaceHand(i32 seat);
    void PlaceMelds(i32 seat);
    void SyncSouthOrder();
    void BuildStatus();

    std::array<GinCardView*, GinDeck::SIZE> m_cards{};
    GinStockView* m_stock = nullptr;
    vekButton* m_knock = nullptr;
    vekButton* m_pass = nullptr;
    GinScoreSheet* m_sheet = nullptr;
    vekView* m_panel = nullptr;
    vekText* m_header = nullptr;
    vekText* m_names[2] = {};
    vekText* m_scores[2] = {};
    vekView* m_upCardPanel = nullptr;
    vekText* m_upCardText = nullptr;
    vekText* m_knockText = nullptr;
    vekView* m_suitIcon = nullptr;
    std::vector<GinCard*> m_southOrder;
    std::set<const GinCard*> m_heldBack;
    const GinCard* m_faceDownDiscard = nullptr;
    bool m_tableShown = false;
    bool m_meldsShown = false;
    bool m_spread = false;
};

// The card code of a Gin card, for its picture.
CardCode GinCardCode(const GinCard& card);

// The room makes it and keeps it here while it lives.
extern GinDisplay* ginDisplay;
