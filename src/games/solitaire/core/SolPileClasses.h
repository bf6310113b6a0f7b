#pragma once
// The pile classes of games 0-8, 10-13, 15-17, 19-34, 46 and 47. Each fills its piles from its
// game's rows (SolPileTables.cpp) and overrides only what its game does differently.
#include "games/solitaire/core/SolHand.h"

// Game 0: pile 4 and the foundation judge by their own rules.
class AcesUpHand : public SolHand {
public:
    void Init(i32 index) override;
    bool CanAccept(SolCard* card) override;
    // One of piles 0-3 shows a higher card of the card's suit.
    bool HasHigherOfSuit(SolCard* card) const;
};

class BakersHand : public SolHand {
public:
    void Init(i32 index) override;
};

class BelCastleHand : public SolHand {
public:
    void Init(i32 index) override;
};

// Game 5: the triangle of pins is knocked down in rank order.
class BowlingHand : public SolHand {
public:
    void Init(i32 index) override;
    bool CanAccept(SolCard* card) override;
    void AddCardOffset() override;
};

class BristolHand : public SolHand {
public:
    void Init(i32 index) override;
    bool CanAccept(SolCard* card) override;
};

// Game 7: foundation k (6-9) counts up in steps of k - 5, from its step.
class CalcHand : public SolHand {
public:
    void Init(i32 index) override;
    bool CanAccept(SolCard* card) override;
    // The step of a foundation, 0 for the other piles.
    static i32 FoundationStep(i32 handNumber);
};

// Games 8 and 11: the reserve refills an emptied column at once.
class CanfieldHand : public SolHand {
public:
    void Init(i32 index) override;
    bool CanAccept(SolCard* card) override;
    void RemoveCard(SolCard* card) override;
    i32 GetTopPriority() override { return GetDeepFanPriority(); }
};

class CribSquareHand : public SolHand {
public:
    void Init(i32 index) override;
    void RemoveCard(SolCard* card) override;
};

class EagleHand : public SolHand {
public:
    void Init(i32 index) override;
    bool CanAccept(SolCard* card) override;
    void RemoveCard(SolCard* card) override;
    i32 GetTopPriority() override { return GetDeepFanPriority(); }
};

class EightHand : public SolHand {
public:
    void Init(i32 index) override;
};

class EliminatorHand : public SolHand {
public:
    void Init(i32 index) override;
    bool CanAccept(SolCard* card) override;
};

class FlowerHand : public SolHand {
public:
    void Init(i32 index) override;
    i32 GetTopPriority() override { return GetDeepFanPriority(); }
};

// Game 16: the first foundation card fixes every foundation's base; rows step 12 to the right.
class FortressHand : public SolHand {
public:
    void Init(i32 index) override;
    void AddCard(SolCard* card) override;
    void AddCardOffset() override;
    void RemoveCardOffset() override;
};

class FreeCellHand : public SolHand {
public:
    void Init(i32 index) override;
};

// Game 19: a row of 13 places 30 apart.
class GapsHand : public SolHand {
public:
    void Init(i32 index) override;
    void AddCardOffset() override;
    i32 GetTopPriority() override { return GetDeepFanPriority(); }
};

class GolfHand : public SolHand {
public:
    void Init(i32 index) override;
    bool CanAccept(SolCard* card) override;
};

class KlonHand : public SolHand {
public:
    void Init(i32 index) override;
    bool CanAccept(SolCard* card) override;
    i32 GetTopPriority() override { return GetDeepFanPriority(); }
};

class LaBelleHand : public SolHand {
public:
    void Init(i32 index) override;
    void AddCardOffset() override;
    void RemoveCardOffset() override;
};

// Game 23: every card the foundation takes in play asks for the after-move step.
class NestorHand : public SolHand {
public:
    void Init(i32 index) override;
    void AddCard(SolCard* card) override;
};

class PenguinHand : public SolHand {
public:
    void Init(i32 index) override;
    bool CanAccept(SolCard* card) override;
    i32 GetTopPriority() override { return GetDeepFanPriority(); }
};

class PokrSquareHand : public SolHand {
public:
    void Init(i32 index) override;
    void RemoveCard(SolCard* card) override;
    // Keeps a work pile in descending rank order.
    void InsertByRank(SolCard* card);
};

// Game 26: pile 0 lays the pyramid's seven rows; the waste passes its old card on.
class PyramidHand : public SolHand {
public:
    void Init(i32 index) override;
    void AddCard(SolCard* card) override;
    void RemoveCard(SolCard* card) override;
    void AddCardOffset() override;
    void RemoveCardOffset() override;
    // The next place on pile 0 for its card count.
    void PlacePyramidCard();
    // A foundation of an empty stock holding an even number of cards other than kings.
    bool IsPairCountEven() const;
};

class ScorpionHand : public SolHand {
public:
    void Init(i32 index) override;
    i32 GetTopPriority() override { return GetDeepFanPriority(); }
};

class SeaHavenHand : public SolHand {
public:
    void Init(i32 index) override;
};

class ShamrockHand : public SolHand {
public:
    void Init(i32 index) override;
    void AddCard(SolCard* card) override;
    void AddCardOffset() override;
    void RemoveCardOffset() override;
};

class SlideHand : public SolHand {
public:
    void Init(i32 index) override;
    bool CanAccept(SolCard* card) override;
    void RemoveCard(SolCard* card) override;
    void AddCardOffset() override;
    void RemoveCardOffset() override;
    i32 GetTopPriority() override;
};

class SpiderHand : public SolHand {
public:
    void Init(i32 index) override;
    i32 GetTopPriority() override { return GetDeepFanPriority(); }
};

class StrategyHand : public SolHand {
public:
    void Init(i32 index) override;
    bool CanAccept(SolCard* card) override;
    void RemoveCard(SolCard* card) override;
};

class TripletsHand : public SolHand {
public:
    void Init(i32 index) override;
    void AddCard(SolCard* card) override;
    void AddCardOffset() override;
    void RemoveCardOffset() override;
};

class YukonHand : public SolHand {
public:
    void Init(i32 index) override;
    i32 GetTopPriority() override { return GetDeepFanPriority(); }
};

// Game 47: a column may not pass 21; a drop that would costs a bust.
class ZipHand : public SolHand {
public:
    void Init(i32 index) override;
    bool CanAccept(SolCard* card) override;
    void RemoveCard(SolCard* card) override;
    void OnDropRefused(SolCard* card) override;
    // The card from the waste would take this column past 21.
    bool WouldBust(SolCard* card) const;
};

class FunHand : public SolHand {
public:
    void Init(i32 index) override;
    void AddCard(SolCard* card) override;
    void RemoveCard(SolCard* card) override;
};

class BaronessHand : public SolHand {
public:
    void Init(i32 index) override;
};

// Game 4: foundation k builds in steps of k.
class BetsyHand : public SolHand {
public:
    void Init(i32 index) override;
    bool CanAccept(SolCard* card) override;
};
