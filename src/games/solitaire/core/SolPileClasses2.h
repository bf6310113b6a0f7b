#pragma once
// The pile classes of games 9, 14, 18, 35-45, 48 and 49. Each fills its piles from its game's
// rows (SolPileTables2.cpp) and overrides only what its game does differently.
#include "games/solitaire/core/SolHand.h"

// A card lying on a waste pile under its top card; a waste offered a card of a tableau pile.
bool SolFailsWasteTop(SolCard* card);
bool SolFailsWasteEntry(const SolHand& pile, SolCard* card);
// The source's top card moves onto the pile as the game's moving card, as a recorded move.
void SolFillFromTop(SolHand& pile, SolHand* source);
bool SolStockHasCards();
// The stock turns its cards onto its target and is redrawn.
void SolTurnStock();

class FourSeasonsHand : public SolHand {
public:
    void Init(i32 index) override;
    bool CanAccept(SolCard* card) override;
};

class EuchreSolHand : public SolHand {
public:
    static constexpr i32 kHandPiles = 5;
    static constexpr i32 kLed = 6;
    static constexpr i32 kTrick = 7;
    void Init(i32 index) override;
    bool CanAccept(SolCard* card) override;
};

class SultanHand : public SolHand {
public:
    void Init(i32 index) override;
    bool CanAccept(SolCard* card) override;
};

class MtOlympusHand : public SolHand {
public:
    static constexpr i32 kCardsPerDeal = 9;
    void Init(i32 index) override;
    bool CanAccept(SolCard* card) override;
    void RemoveCard(SolCard* card) override;
    void AddCardOffset() override;
    void RemoveCardOffset() override;
    i32 GetTopPriority() override { return GetDeepFanPriority(); }
};

class TwoPkSpiderHand : public SolHand {
public:
    void Init(i32 index) override;
    i32 GetTopPriority() override { return GetDeepFanPriority(); }
    void AddCardOffset() override;
    void RemoveCardOffset() override;
};

class ColoradoHand : public SolHand {
public:
    static constexpr i32 kUpFoundations = 21;
    static constexpr i32 kDownFoundations = 25;
    void Init(i32 index) override;
    bool CanAccept(SolCard* card) override;
    void RemoveCard(SolCard* card) override;
};

class TritowerHand : public SolHand {
public:
    void Init(i32 index) override;
    void AddCardOffset() override;
    void RemoveCardOffset() override;
};

// The two picture piles that take cards back: pile 0 puts each returning card on the first free
// slot, drawn at its slot's priority, and the waste keeps only its newest card.
struct SolSlotPicture {
    const SolPoint* slots;
    i32 count;
    // The next-card place after the n-th card, as the deal fills the slots in order.
    void (*step)(Hand& pile, i32 n);
};

class SolSlotPictureHand : public SolHand {
public:
    void AddCard(SolCard* card) override;
    void AddCardOffset() override;
    void RemoveCardOffset() override;
    SolPoint GetNextCardPos() override;
    i32 GetCardPriority(SolCard* card) override;

protected:
    virtual const SolSlotPicture& Picture() const = 0;
    // The cards of pile 0 lying on the two places get the card as first and as second cover.
    void LinkAt(SolCard* card, SolPoint first, SolPoint second);
    i32 SlotOf(SolPoint p) const;
};

class ElevenUpHand : public SolSlotPictureHand {
public:
    void Init(i32 index) override;
    void LinkCoveredCards(SolCard* card) override;

protected:
    const SolSlotPicture& Picture() const override;
};

class TakeTwoHand : public SolSlotPictureHand {
public:
    void Init(i32 index) override;
    void LinkCoveredCards(SolCard* card) override;

protected:
    const SolSlotPicture& Picture() const override;
};

class RedBlackHand : public SolHand {
public:
    static constexpr i32 kWaste = 8;
    void Init(i32 index) override;
    bool CanAccept(SolCard* card) override;
    void RemoveCard(SolCard* card) override;
};

class TerraceHand : public SolHand {
public:
    static constexpr i32 kColumns = 9;
    static constexpr i32 kWaste = 9;
    static constexpr i32 kFirstFoundation = 11;
    void Init(i32 index) override;
    bool CanAccept(SolCard* card) override;
    void AddCard(SolCard* card) override;
    void RemoveCard(SolCard* card) override;
    void AddCardOffset() override;
    void RemoveCardOffset() override;

private:
    static bool FoundationsEmpty();
};

class FortyThievesHand : public SolHand {
public:
    void Init(i32 index) override;
    bool CanAccept(SolCard* card) override;
};

class AcesKingsHand : public SolHand {
public:
    static constexpr i32 kWaste = 4;
    void Init(i32 index) override;
    bool CanAccept(SolCard* card) override;
    void RemoveCard(SolCard* card) override;
};

class BatsfordHand : public SolHand {
public:
    void Init(i32 index) override;
    bool CanAccept(SolCard* card) override;
    void AddCardOffset() override;
    void RemoveCardOffset() override;
    i32 GetTopPriority() override { return GetDeepFanPriority(); }
};

class ClockHand : public SolHand {
public:
    static constexpr i32 kKings = 12;
    static constexpr i32 kMiddle = 13;
    void Init(i32 index) override;
    bool CanAccept(SolCard* card) override;
    void AddCard(SolCard* card) override;
    void RemoveCard(SolCard* card) override;
};

class AlhambraHand : public SolHand {
public:
    void Init(i32 index) override;
    bool CanAccept(SolCard* card) override;
};
