#pragma once
// The base of every room of the program, as far as the shell needs it so far: the questions the
// shell asks the current room about the game it shows and the seats. The room framework fills
// in the rest (menus, commands, dialogs).
#include "veklib/platform/Types.h"
#include "veklib/vekRoom.h"

class Player;

class Room : public vekRoom {
public:
    // In a game room the seats are filled with the human players' figures and fresh computer
    // characters.
    void Init() override;

    // Whether the current game may be left; the room asks the player when something would be
    // lost.
    virtual bool ConfirmLeaveGame() { return true; }
    virtual void ShowLoginDialog(bool startFlag, bool updateMusic, i32 game, i32 variant, bool seatLogin)
    {
        (void)startFlag;
        (void)updateMusic;
        (void)game;
        (void)variant;
        (void)seatLogin;
    }
    virtual bool ShowsCharacters() { return true; }
    virtual bool HasFixedBackground() { return false; }
    virtual bool HasFixedCardBacks() { return false; }
    // 0: the player's card back applies.
    virtual i32 GetFixedCardBackView() { return 0; }
    virtual i32 GetSeatX(i32 seat) { (void)seat; return 0; }
    virtual i32 GetSeatY(i32 seat) { (void)seat; return 0; }
    virtual bool IsReplaying() { return m_bReplaying; }
    virtual void SetReplaying(bool replaying) { m_bReplaying = replaying; }

    // Moves the empty seats behind the occupied ones, keeping the occupied ones in their order,
    // and renumbers every player's seat.
    static void CompactSeats(Player** players, i32 count);

protected:
    bool m_bReplaying = false;
};
