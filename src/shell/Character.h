#pragma once
// The on-screen figure of one seat's player: a computer character drawn from a face part and a
// figure part that idles, blinks, runs habits and speaks lip-synced lines, or a human's picture
// or face-maker face; with its name plate and its speech sound.
#include "shell/CharacterInfo.h"
#include "base/Types.h"
#include "veklib/vekObject.h"
#include "veklib/vekProp.h"

class Character;
class CharacterScript;
class FaceMakerFace;
class Plaque;
class Player;
class vekEvent;
class vekPlane;
class vekScript;
class vekSound;
struct GameSettings;
struct SpeechRequest;

// One of a character's two pictures; clicks on it go to the current room.
class CharacterPart : public vekProp {
public:
    CharacterPart(Character* owner, vekPlane* plane);
    ~CharacterPart() override = default;

    void OnLeftMouseDown(vekEvent* event) override;
    void OnRightMouseDown(vekEvent* event) override;
    void OnLeftMouseUp(vekEvent* event) override;
    void OnRightMouseUp(vekEvent* event) override;
    // A press on the talking character's figure ends its line first.
    void HandleEvent(vekEvent* event) override;

    Character* GetOwner() const { return m_poOwner; }

private:
    Character* m_poOwner;
};

class Character : public vekObject {
public:
    static constexpr i32 kFaceWidth = 100;
    static constexpr i32 kFaceHeight = 84;
    static constexpr i32 kMaxTrackBytes = 1024;

    Character() = default;
    ~Character() override;
    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;

    // plane: null for the main plane.
    void Init(Player* player, vekPlane* plane, bool showPlaque);
    void SetPosition(i32 x, i32 y);
    void SetPriority(i32 priority);
    // force ends whatever the script was doing (and cues its requester); plaqueView 0 keeps
    // the one remembered.
    void Show(bool force, i32 plaqueView);
    void Hide(bool stopSpeech);
    bool IsOnLeftHalf();
    bool IsOnRightHalf() { return !IsOnLeftHalf(); }
    bool ContainsEvent(vekEvent* event);
    i32 GetX() const;
    i32 GetY() const;
    i32 GetWidth() const { return kFaceWidth; }
    i32 GetHeight() const { return kFaceHeight; }
    i32 GetPriority() const;
    i32 GetPlaqueX();
    i32 GetPlaqueY();
    Plaque* GetPlaque() const { return m_poPlaque; }
    // The figure, the picture or the face is on the screen.
    bool IsShown() const;

    // Speech: whether and what to say, and the playing of one line. The requester is cued
    // once: with cueTicks when no line is spoken, with 0 when the line ends or is cut short.
    // The request is the game's: its situations are remapped on a copy.
    void DoLipSyncComplete(const SpeechRequest* request, vekScript* requester, i32 cueTicks, i32 aboutCharacter,
                           bool flag);
    void PlayLine(i32 lineNumber, vekScript* requester, i32 cueTicks);
    // Animations of the script.
    void DoBlink(i32 variant, vekScript* requester);
    void DoHabit(i32 habitResource, i32 variant, vekScript* requester);
    void StopSpeech(bool cueRequester);
    bool IsTalking() const;
    bool IsBlinking() const;
    bool IsDoingHabit() const;

    Player* GetPlayer() const { return player; }

    // The seat's player, not owned; the rooms read it.
    Player* player = nullptr;
    GameSettings* GetSettings() const;
    i32 GetSeatKind() const;
    bool IsHumanSeat() const;
    bool IsComputerSeat() const;
    i32 GetCharacterId() const;
    CharacterPart* GetFacePart() const { return m_poFacePart; }
    CharacterPart* GetFigurePart() const { return m_poFigurePart; }
    CharacterScript* GetScript() const;
    FaceMakerFace* GetFaceMakerFace() const { return m_poFace; }
    vekSound* GetSpeechSound() const { return m_poSpeechSound; }
    // The view the figure shows now: by character id and facing.
    i32 GetCharacterView();
    void SetMirrored(bool mirrored) { m_bMirrored = mirrored; }
    bool IsMirrored() const { return m_bMirrored; }

private:
    // Copies a track into the script and starts the state; false (nothing started) when the
    // track is longer than the script holds.
    bool StartTrack(i32 trackNumber, i32 state, vekScript* requester);

    CharacterPart* m_poFacePart = nullptr;    // owned
    CharacterPart* m_poFigurePart = nullptr;  // owned; carries the script
    bool m_bMirrored = false;
    FaceMakerFace* m_poFace = nullptr;        // owned
    Plaque* m_poPlaque = nullptr;             // owned
    vekSound* m_poSpeechSound = nullptr;      // owned
    bool m_bShowPlaque = false;
    i32 m_iPlaqueView = 0;
};

// Where characters report their assertions.
extern const char* const kCharacterSource;
