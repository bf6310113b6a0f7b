#pragma once
// The card of every solitaire game and the deck that makes a game's cards. A card keeps its own
// history of moves for undo (newest first), knows the pile that holds it and carries the cards
// picked up with it; its presses, drags, drops and Ctrl+Z become the game's operations.
#include "base/Types.h"
#include "card/Deck.h"
#include "card/ZelboCard.h"

class SolHand;
class vekList;
class vekView;

constexpr i32 SOL_HISTORY_SIZE = 500;

// One move of one card.
struct SolMoveRecord {
    i32 moveNumber = -1;  // -1: an empty record
    i32 fromHand = -1;    // -1: it came out of the stock
    bool belowWasFaceDown = false;
    bool wasFaceDown = false;
    bool carriedOthers = false;
    bool chainMark = false;
};

class SolCard : public ZelboCard {
public:
    SolCard() = default;
    ~SolCard() override;
    SolCard(const SolCard&) = delete;
    SolCard& operator=(const SolCard&) = delete;

    void Init() override;
    void HandleEvent(vekEvent* event) override;

    // The steps of an event, for the event handler and for callers with a point of their own.
    void Press(i32 x, i32 y, bool right);
    void Release();
    void MoveTo(i32 x, i32 y);
    void UndoKey();

    void ResetHistory();
    // Records the move the card is about to make; its pile is still the one it leaves.
    void PushHistory();
    // Reverts the newest record.
    void UndoMove();
    // The start of a drag, with the cards above; false when the pile's rules keep the card.
    bool PickUp(i32 x, i32 y);
    // Whether the pile's rules let the card be lifted with the cards above it (a face-down card
    // only as its pile's top card).
    bool CanPickUp();
    // Pyramid: the card is back in the layout, under the cards dealt over it that lie there.
    void RelinkCovers();
    // 1 black (spades, clubs), 2 red.
    i32 GetColor() const { return m_suit <= 1 ? 1 : 2; }
    void ShowHighlight();
    void HideHighlight();

    const SolMoveRecord& Newest() const { return history[0]; }
    i32 IndexInHand() const;

    SolHand* hand = nullptr;
    vekList* carried = nullptr;
    SolCard* coveringCard1 = nullptr;
    SolCard* coveringCard2 = nullptr;
    SolCard* dealtCoveringCard1 = nullptr;
    SolCard* dealtCoveringCard2 = nullptr;
    vekView* highlight = nullptr;
    SolMoveRecord history[SOL_HISTORY_SIZE];
    i32 dealtX = 0;
    i32 dealtY = 0;
    i32 dealtPriority = 0;
    bool inPlay = false;
    bool beingDragged = false;

private:
    i32 m_dragDx = 0;
    i32 m_dragDy = 0;
};

class Solitaire_Deck : public ZelboDeck {
public:
    explicit Solitaire_Deck(bool acesHigh);
    ~Solitaire_Deck() override;
    Solitaire_Deck(const Solitaire_Deck&) = delete;
    Solitaire_Deck& operator=(const Solitaire_Deck&) = delete;

    SolCard* At(i32 i) const;
    // The index a full stock deals from: 103 with two decks, 51 otherwise.
    i32 FullTop() const { return Size() - 1; }

    // The number the next recorded move gets.
    i32 moveCounter = 0;
};
