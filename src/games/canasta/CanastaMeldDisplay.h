#pragma once
// A partnership's rack at the Canasta table: the rack picture, the black-three area, the two
// names and one meld button a slot (black threes, red threes, fours to aces). A button shows its
// meld's size in digits, a caption above it saying what the digits count while the pointer rests
// on a rank's meld, and, while the mouse holds it down, the meld's cards in a panel above it.
#include "games/canasta/CanastaCardDisplay.h"
#include "games/canasta/CanastaRecord.h"
#include "veklib/vekButton.h"
#include "veklib/vekObject.h"

class vekRect;
class vekText;
class vekView;

class CanastaMeldDisplay : public vekButton {
public:
    CanastaMeldDisplay() = default;
    ~CanastaMeldDisplay() override;

    void Init(int partnership, int slot);
    void Show() override;
    void Hide() override;
    void SetState(i32 state) override;
    void Click() override {}
    bool AcceptsEvent(vekEvent* event) override;
    void ShowCards();
    void HideCards();
    void ShowCaption();
    void HideCaption();

    void SetAcceptsInput(bool on) { m_acceptsInput = on; }
    bool AcceptsInput() const { return m_acceptsInput; }
    int GetSlot() const { return m_slot; }
    vekView* GetRankLabel() const { return m_rankLabel; }
    vekView* GetCountView() const { return m_count; }
    vekView* GetWildCountView() const { return m_wildCount; }
    vekView* GetTensView() const { return m_tens; }
    vekRect* GetPanel() const { return m_panel; }
    vekText* GetCaption() const { return m_caption; }
    CanastaCardDisplay* GetCard(int k) const { return m_cards[k]; }

private:
    int m_partnership = 0;
    int m_slot = 0;
    bool m_acceptsInput = true;
    vekView* m_rankLabel = nullptr;
    vekView* m_count = nullptr;
    vekView* m_wildCount = nullptr;
    vekView* m_tens = nullptr;
    vekRect* m_panel = nullptr;
    vekRect* m_topLine = nullptr;
    vekRect* m_leftLine = nullptr;
    vekRect* m_captionBox = nullptr;
    vekText* m_caption = nullptr;
    CanastaCardDisplay* m_cards[CANASTA_SLOT_SIZE] = {};
};

class CanastaMeldRackDisplay : public vekObject {
public:
    CanastaMeldRackDisplay() = default;
    ~CanastaMeldRackDisplay() override;

    void Init(int partnership);
    void Refresh();
    void Hide();

    CanastaMeldDisplay* GetMeld(int slot) const { return m_melds[slot]; }
    vekView* GetRack() const { return m_rack; }
    vekView* GetBlackThreeArea() const { return m_blackThreeArea; }
    vekText* GetNameLine(int i) const { return m_names[i]; }

private:
    int m_partnership = 0;
    CanastaMeldDisplay* m_melds[CANASTA_SLOTS] = {};
    vekView* m_rack = nullptr;
    vekView* m_blackThreeArea = nullptr;
    vekText* m_names[2] = {};
};
