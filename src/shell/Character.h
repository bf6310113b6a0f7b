#pragma once
// A seat's figure on the table, as far as the shell needs it so far: where it stands, whether it
// shows and whether it talks. The characters' own work (faces, habits, lip-synced speech and the
// character table) comes with the characters.
#include "veklib/platform/Types.h"
#include "veklib/vekObject.h"

class Player;
class Plaque;
class vekPlane;
class vekScript;
struct SpeechRequest;

// One computer character's record in the character table.
struct CharacterInfo {
    i32 id;             // -1 ends the table
    i32 facingViews;    // 1: a separate view for each facing
    i32 viewBase;
};

// The character table, ended by a record with id -1; empty until the characters bring theirs.
extern const CharacterInfo* characterTable;

class Character : public vekObject {
public:
    Character() = default;
    ~Character() override = default;
    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;

    virtual void Init(Player* player, vekPlane* plane, bool showPlaque);
    virtual void SetPosition(i32 x, i32 y);
    virtual void Show(bool force, i32 plaqueView);
    virtual void Hide(bool stopSpeech);
    virtual bool IsTalking() { return false; }
    virtual void StopSpeech(bool cueCaller) { (void)cueCaller; }
    // Decides whether and what to say; the client is cued with the cue value when done.
    virtual void DoLipSyncComplete(const SpeechRequest* request, vekScript* client, i32 cueValue, i32 target,
                                   bool flag);
    virtual Plaque* GetPlaque() { return nullptr; }
    i32 GetX() const { return m_iX; }
    i32 GetY() const { return m_iY; }
    bool IsShown() const { return m_bShown; }

    Player* player = nullptr;

protected:
    vekPlane* m_poPlane = nullptr;
    i32 m_iX = 0;
    i32 m_iY = 0;
    bool m_bShown = false;
};
