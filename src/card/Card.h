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
    CardView* GetView() const { return m_poView; }
    // cel -1 means 0.
    void ShowFace(i32 cel);
    // The back of the current room or player; raised lies at 100, else at 9.
    void ShowBack(bool raised);
    // Clears the flags and the owner.
    void Reset();
    // 1 black (spades, clubs), 2 red.
    i32 GetColor() const { return (m_iSuit == 0 || m_iSuit == 1) ? 1 : 2; }

    void SetViewNumber(i32 view) { m_iFaceView = view; }
    i32 GetViewNumber() const { return m_iFaceView; }
    void SetValueIndex(i32 index) { m_iValueIndex = index; }
    i32 GetValueIndex() const { return m_iValueIndex; }
    void SetSuit(i32 suit) { m_iSuit = suit; }
    i32 GetSuit() const { return m_iSuit; }
    void SetRank(i32 rank) { m_iRank = rank; }
    i32 GetRank() const { return m_iRank; }
    void SetOwner(i32 owner) { m_iOwner = owner; }
    i32 GetOwner() const { return m_iOwner; }

protected:
    CardView* m_poView = nullptr; // owned
    bool m_bFlag1 = false;
    bool m_bFlag2 = false;
    i32 m_iRank = 0;
    i32 m_iSuit = 0;
    i32 m_iFaceView = 0;
    i32 m_iValueIndex = 0; // rank - 1; 13 for an ace counted high
    i32 m_iOwner = -1;
    u8 m_uFlag = 0;
};

// The actor of a Card: dragged like a ZelboCard; a right press throws it to a random place.
class CardView : public vekActor {
public:
    CardView() = default;
    ~CardView() override = default;

    void HandleEvent(vekEvent* event) override;

    void SetCard(Card* card) { m_poCard = card; }
    Card* GetCard() const { return m_poCard; }
    void SetValue(i32 value) { m_iValue = value; }
    i32 GetValue() const { return m_iValue; }
    bool IsDragging() const { return m_oDrag.dragging; }

protected:
    Card* m_poCard = nullptr;
    ClassicDrag m_oDrag;
    i32 m_iValue = 0;
};
