#pragma once
// A French Tarot card on the table: in a hand, on the trick, in the chien or in a shown poignee.
// Whether the human may press it and what a right click or a drop does depend only on the phase
// and the record at that moment; every action hands the flow back its next step.
#include "card/CardDisplay.h"

class TarotCardDisplay : public CardDisplay {
public:
    // seat: the owning seat of a hand or trick card, -1 for a card of a panel.
    explicit TarotCardDisplay(i32 seat, vekPlane* plane = nullptr) : CardDisplay(seat, plane) {}
    ~TarotCardDisplay() override = default;

    bool IsClickable() override;
    void OnRightClick() override;
    void OnLeftRelease() override;
    i32 GetCardViewNumber() override;
    i32 GetCardCelNumber() override;

    // The cel of a card on the Tarot sheet.
    static i32 GetTarotCel(CardCode card);
    // The rectangle a released card must lie in, whole, to be played.
    static bool IsInsidePlayArea(const Rect& card);
    // A drop in the discard or a poignee: above this line it goes in, below it stays out.
    static constexpr i32 kDropLine = 100;
};
