#pragma once
// The plain classic card: rank (1..14), classic suit (0..3) and face view, with an actor made on
// demand to show it (CardView), which the card owns.
#include "card/ClassicDrag.h"
#include "base/Types.h"
#include "veklib/vekActor.h"
#include "veklib/vekObject.h"

class CardView;

class Card : public vekObject {
public:
    Card() = default;
    ~Card() override;
    Card(const Card&) = delete;
    Card& operator=(const Card&) = delete;

    // Makes the view once: hidden, on the face view, cel 0, initialised.
    void CreateView();
    CardView* GetView() const { return m_view; }
    // cel -1 means 0.
    void ShowFace(i32 cel);
    // The back of the current room or player; raised lies at 100, else at 9.
    void ShowBack(bool raised);
    // Clears the flags and the owner.
    void Reset();
    // 1 black (spades, clubs), 2 red.
    i32 GetColor() const { return (m_suit == 0 || m_suit == 1) ? 1 : 2; }

    void SetViewNumber(i32 view) { m_faceView = view; }
    i32 GetViewNumber() const { return m_faceView; }
    void SetValueIndex(i32 index) { m_valueIndex = index; }
    i32 GetValueIndex() const { return m_valueIndex; }
    void SetSuit(i32 suit) { m_suit = suit; }
    i32 GetSuit() const { return m_suit; }
    void SetRank(i32 rank) { m_rank = rank; }
    i32 GetRank() const { return m_rank; }
    void SetOwner(i32 owner) { m_owner = owner; }
    i32 GetOwner() const { return m_owner; }

protected:
    CardView* m_view = nullptr; // owned
    bool m_flag1 = false;
    bool m_flag2 = false;
    i32 m_rank = 0;
    i32 m_suit = 0;
    i32 m_faceView = 0;
    i32 m_valueIndex = 0; // rank - 1; 13 for an ace counted high
    i32 m_owner = -1;
    u8 m_flag = 0;
};

// The actor of a Card: dragged like a ZelboCard; a right press throws it to a random place.
class CardView : public vekActor {
public:
    CardView() = default;
    ~CardView() override = default;

    void HandleEvent(vekEvent* event) override;

    void SetCard(Card* card) { m_card = card; }
    Card* GetCard() const { return m_card; }
    void SetValue(i32 value) { m_value = value; }
    i32 GetValue() const { return m_value; }
    bool IsDragging() const { return m_drag.dragging; }

protected:
    Card* m_card = nullptr;
    ClassicDrag m_drag;
    i32 m_value = 0;
};
