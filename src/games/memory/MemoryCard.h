#pragma once
// A picture card of the grid: it shows its face (a picture of the player's set, or the grid's
// wild picture) or the player's back, turns over in two short steps, and hands a card the player
// turned up to the game. The three flip scripts run on the card itself.
#include "card/CardDisplay.h"
#include "veklib/vekScript.h"

class MemoryCard : public CardDisplay {
public:
    explicit MemoryCard(int cell);

    // A press of either button inside a face-down card that may be turned, while the game waits.
    bool AcceptsEvent(vekEvent* event) override;
    void OnLeftMouseDown(vekEvent* event) override;
    void OnRightMouseDown(vekEvent* event) override { OnLeftMouseDown(event); }
    void OnLeftMouseUp(vekEvent* event) override { (void)event; }
    void OnMouseMove(vekEvent* event) override { (void)event; }
    i32 GetCardViewNumber() override;
    i32 GetCardCelNumber() override;

    // The rank (1 a wild card), the picture set, the wild picture and the back it shows.
    void SetLooks(i32 rank, int pictures, i32 wildPicture, int back);
    void SetBack(int back) { m_back = back; }
    void ShowFace();
    // The back picture, the face-up flag and visibility left alone.
    void ShowBackImage();
    void ShowBack();
    // The half-turned cel of a flip.
    void ShowHalfTurned();
    void SetClickable(bool clickable) { m_clickable = clickable; }
    bool IsClickable() override { return m_clickable; }

    int GetCell() const { return m_cell; }
    i32 GetRank() const { return m_rank; }
    bool IsFaceUp() const { return m_faceUp; }
    bool IsWild() const { return m_rank == 1; }

private:
    int m_cell;
    i32 m_rank = 2;
    int m_pictures = 1;
    i32 m_wildPicture = 18;
    int m_back = 0;
    bool m_faceUp = false;
    bool m_halfTurned = false;
    bool m_clickable = false;
};

// The card turned up by the player, and the partner of a wild card: half turned for four ticks,
// then the face.
class BackToFrontScript : public vekScript {
public:
    void HandleState() override;
};
using WildCardBackToFrontScript = BackToFrontScript;

// A card of a miss going face down: half turned for four ticks, then the back.
class FrontToBackScript : public vekScript {
public:
    void HandleState() override;
};
