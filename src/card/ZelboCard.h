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
    bool IsFaceUp() const { return m_faceUp; }
    // Face down, and the game's flag byte cleared.
    void ResetFlags();

    // rank | suit << 4. Setting it also points the face view at that card; the sprite stays.
    u8 GetPackedValue() const;
    void SetPackedValue(u8 value);

    void SetFaceView(i32 view) { m_faceView = view; }
    i32 GetFaceView() const { return m_faceView; }
    void SetBackView(i32 view) { m_backView = view; }
    i32 GetBackView() const { return m_backView; }
    void SetHomePriority(i32 priority) { m_homePriority = priority; }
    i32 GetHomePriority() const { return m_homePriority; }
    void SavePriority() { m_drag.savedPriority = GetPriority(); }
    i32 GetSavedPriority() const { return m_drag.savedPriority; }
    void SavePosition()
    {
        m_drag.savedX = GetX();
        m_drag.savedY = GetY();
    }
    i32 GetSavedX() const { return m_drag.savedX; }
    i32 GetSavedY() const { return m_drag.savedY; }
    bool IsDragging() const { return m_drag.dragging; }
    void SetRank(i32 rank) { m_rank = rank; }
    i32 GetRank() const { return m_rank; }
    void SetSuit(i32 suit) { m_suit = suit; }
    i32 GetSuit() const { return m_suit; }
    void SetOwner(i32 owner) { m_owner = owner; }
    i32 GetOwner() const { return m_owner; }
    void SetFlag(u8 flag) { m_flag = flag; }
    u8 GetFlag() const { return m_flag; }

protected:
    u8 m_flag = 0; // the game's
    ClassicDrag m_drag;
    i32 m_faceView = 0;
    i32 m_backView = 0;
    i32 m_homePriority = 0;
    i32 m_rank = 0;
    i32 m_suit = 0;
    i32 m_owner = -1;
    bool m_faceUp = false;
};
