#pragma once
// The card actor of the older games: one card with a classic rank (1..14) and suit (0 spades,
// 1 clubs, 2 diamonds, 3 hearts), shown face up or as a back, dragged with the left button.
#include "card/ClassicDrag.h"
#include "base/Types.h"
#include "veklib/vekActor.h"

class ZelboCard : public vekActor {
public:
    ZelboCard() = default;
    ~ZelboCard() override = default;

    // Claims right presses without doing anything; the left button drags.
    void HandleEvent(vekEvent* event) override;

    void ShowFace();
    // With "ShowAllHands" on, the face.
    void ShowBack();
    bool IsFaceUp() const { return m_bFaceUp; }
    // Face down, and the game's flag byte cleared.
    void ResetFlags();

    // rank | suit << 4. Setting it also points the face view at that card; the sprite stays.
    u8 GetPackedValue() const;
    void SetPackedValue(u8 value);

    void SetFaceView(i32 view) { m_iFaceView = view; }
    i32 GetFaceView() const { return m_iFaceView; }
    void SetBackView(i32 view) { m_iBackView = view; }
    i32 GetBackView() const { return m_iBackView; }
    void SetHomePriority(i32 priority) { m_iHomePriority = priority; }
    i32 GetHomePriority() const { return m_iHomePriority; }
    void SavePriority() { m_oDrag.savedPriority = GetPriority(); }
    i32 GetSavedPriority() const { return m_oDrag.savedPriority; }
    void SavePosition()
    {
        m_oDrag.savedX = GetX();
        m_oDrag.savedY = GetY();
    }
    i32 GetSavedX() const { return m_oDrag.savedX; }
    i32 GetSavedY() const { return m_oDrag.savedY; }
    bool IsDragging() const { return m_oDrag.dragging; }
    void SetRank(i32 rank) { m_iRank = rank; }
    i32 GetRank() const { return m_iRank; }
    void SetSuit(i32 suit) { m_iSuit = suit; }
    i32 GetSuit() const { return m_iSuit; }
    void SetOwner(i32 owner) { m_iOwner = owner; }
    i32 GetOwner() const { return m_iOwner; }
    void SetFlag(u8 flag) { m_uFlag = flag; }
    u8 GetFlag() const { return m_uFlag; }

protected:
    u8 m_uFlag = 0; // the game's
    ClassicDrag m_oDrag;
    i32 m_iFaceView = 0;
    i32 m_iBackView = 0;
    i32 m_iHomePriority = 0;
    i32 m_iRank = 0;
    i32 m_iSuit = 0;
    i32 m_iOwner = -1;
    bool m_bFaceUp = false;
};
