#pragma once
// A pile of a solitaire game, whose behaviour is set by rule codes: its kind, what may be built
// on its top card, what it takes while empty, how many cards may be picked up from it at once,
// where its cards may go, how many it holds, the rank step and whether ranks wrap. Each game's
// pile class sets the codes for its pile numbers and overrides at most a few operations.
#include "base/Types.h"
#include "card/Hand.h"

class SolCard;
class vekView;

// Pile kinds.
constexpr i32 SOL_PILE_TABLEAU = 0;
constexpr i32 SOL_PILE_FOUNDATION = 1;
constexpr i32 SOL_PILE_DISCARD = 2;
constexpr i32 SOL_PILE_WASTE = 3;
constexpr i32 SOL_PILE_RESERVE = 4;

// The outline of an empty place and the squared-pile images (thick, middle, thin), with the
// images of the other card-face set.
constexpr i32 SOL_VIEW_OUTLINE = 27759;
constexpr i32 SOL_VIEW_PILE_THICK = 27629;
constexpr i32 SOL_VIEW_PILE_MIDDLE = 27630;
constexpr i32 SOL_VIEW_PILE_THIN = 27631;
constexpr i32 SOL_FACE_SET_LARGE = 27127;
constexpr i32 SOL_VIEW_LARGE_PILE_THICK = 27754;
constexpr i32 SOL_VIEW_LARGE_PILE_MIDDLE = 27755;
constexpr i32 SOL_VIEW_LARGE_PILE_THIN = 27756;

struct SolPoint {
    i32 x;
    i32 y;
};

// The squared-pile image for a count of cards, and where the top card lies on it.
i32 SolPileView(i32 count, i32 faceSet);
SolPoint SolPileTopOffset(i32 view);

class SolHand : public Hand {
public:
    SolHand();
    ~SolHand() override;
    SolHand(const SolHand&) = delete;
    SolHand& operator=(const SolHand&) = delete;

    virtual void Init(i32 index) { (void)index; }
    virtual void Setup(bool stackImage, bool outline);
    // Whether the card (with the cards it carries) may be put here; changes nothing.
    virtual bool CanAccept(SolCard* card);
    // The squared pile for count cards, -1 all of them.
    virtual void Layout(i32 count);
    virtual void AddCard(SolCard* card);
    virtual void RemoveCard(SolCard* card);
    virtual void AddCardOffset() { Hand::AddCardOffset(); }
    virtual void RemoveCardOffset() { Hand::RemoveCardOffset(); }
    virtual i32 GetTopPriority() { return Hand::GetTopPriority(); }
    // A pile that places its cards freely answers the next free place; others (-1, -1).
    virtual SolPoint GetNextCardPos() { return {-1, -1}; }
    virtual void LinkCoveredCards(SolCard* card) { (void)card; }
    virtual i32 GetCardPriority(SolCard* card)
    {
        (void)card;
        return 0;
    }
    // A drop this pile won as the best place and then refused; asking CanAccept costs nothing.
    virtual void OnDropRefused(SolCard* card) { (void)card; }

    SolCard* At(i32 i) const;
    SolCard* GetTopCard() const;
    bool CanStartEmpty(SolCard* card) const;
    bool FitsBuildRule(SolCard* below, SolCard* added) const;
    bool IsUpByStep(SolCard* a, SolCard* b) const;
    bool IsDownByStep(SolCard* a, SolCard* b) const;
    static bool IsSameSuit(SolCard* a, SolCard* b);
    static bool IsOtherColor(SolCard* a, SolCard* b);
    bool IsMovableRun(SolCard* card) const;
    bool CanTakeFrom(SolCard* card) const;
    static void SetFoundationBaseRank(SolCard* card);
    // The outline's cel for this pile's kind.
    i32 OutlineCel() const;
    // The priority of a deep fan's top card, two over the card below, so that a long column
    // stays in order above everything laid at the base's count + 5.
    i32 GetDeepFanPriority() const { return 2 * Size() + 5; }
    // Whether the card lies on a pile of that kind, and whether it lies there under the top card.
    static bool LiesOn(const SolCard* card, i32 kind);
    static bool LiesUnderTopOf(const SolCard* card, i32 kind);
    // Moves the card here as a move does: this pile's AddCard, then the RemoveCard of the pile
    // its newest record names.
    void TakeCard(SolCard* card);
    // Moves the next-card place by a step of this pile's own: down for direction 0, right for
    // direction 1 (negative steps go back); other directions stay.
    void StepNextPlace(i32 down, i32 right);

    vekView* stackView = nullptr;
    vekView* outlineView = nullptr;
    bool wrap = false;
    i32 capacity = 0;
    i32 buildRule = 0;
    i32 rankStep = 1;
    i32 emptyRule = 0;
    i32 emptyRank = 0;
    i32 sequenceRule = 0;
    i32 homeX = 0;
    i32 homeY = 0;
    i32 moveOutRule = 0;
    // The opening deal: cards given face down before any face up, cards given face up, and the
    // face-down cards dealt so far.
    i32 numFaceDown = 0;
    i32 numFaceUp = 0;
    i32 dealtFaceDown = 0;

private:
    void TakeCarried(SolCard* card);
};
