#pragma once
// The program controller, as far as the layers built so far need it. The shell proper fills
// this in; games reach it through the global `shell`, and tests install a double.
#include "veklib/platform/Types.h"

struct SpeechRequest;

class Shell {
public:
    virtual ~Shell() = default;

    // Seats and players. A bad seat is reported through the assertion handler.
    virtual int GetNumSeats() { return 8; }
    virtual bool IsPlayerHuman(int seat) = 0;
    virtual bool IsPlayerAI(int seat) = 0;
    virtual bool IsPlayerEmpty(int seat) = 0;
    virtual const char* GetPlayerName(int seat) = 0;
    virtual int PickRandomComputerSeat() = 0;

    // The logged-in player's settings block of a game.
    virtual u8* GetGameSpecificSettings(int game) = 0;

    // Logged-in player's table settings.
    virtual int GetChattiness() { return 5; }
    virtual int GetPlayDelay(int mode) = 0;

    // Table talk: the seat's character decides whether and what to say.
    virtual void SpeakLine(const SpeechRequest& request) = 0;

    // Games add the questions they need below, one per line.
    virtual bool IsCurrentRoomReplaying() { return false; } // Room::IsReplaying of the current room
    virtual bool IsSettingsDialogOpen() { return false; }   // the settings dialog exists
    virtual void SaveLoggedInPlayer() {}                    // writes the logged-in player's file
    virtual i32 GetCardBackView() { return 3100361; }        // the room's fixed back, else the player's
    virtual i32 GetCardFaceSet() { return 2800; }            // the logged-in player's face set
    virtual i32 GetEffectiveCardFace() { return GetCardFaceSet(); } // the room's forced face set, else the player's
    virtual bool IsSingleViewCardFace(i32 faceSet) { return faceSet >= 3150000; } // the whole deck in one view
    virtual i32 GetJokerViewBase() { return 27300; }         // the first joker view
    virtual bool GetShowAllHands() { return false; }         // the debug switch "ShowAllHands"
};

extern Shell* shell;
